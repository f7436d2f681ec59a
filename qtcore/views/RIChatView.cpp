/*
 * Constructor and destructor live here so the signal members are built in one place.
 */
#include "qtcore/views/RIChatView.h"

RIChatView::RIChatView() = default;
RIChatView::~RIChatView() = default;
