/*
 * Defines constructor and destructor out of line, which anchors the vtable here.
 */
#include "qtcore/views/RIApplicationView.h"

RIApplicationView::RIApplicationView() = default;
RIApplicationView::~RIApplicationView() = default;
