/*
 * Compiles the defaulted constructor and destructor once, outside the including files.
 */
#include "qtcore/views/RIRealtimesubtitleView.h"

RIRealtimesubtitleView::RIRealtimesubtitleView() = default;
RIRealtimesubtitleView::~RIRealtimesubtitleView() = default;
