/*
 * Holds the out-of-line constructor and destructor; the view's other methods are pure virtual.
 */
#include "qtcore/views/RIAudientView.h"

RIAudientView::RIAudientView() = default;
RIAudientView::~RIAudientView() = default;
