/*
 * Defines only the special members; the screen and renderer operations stay pure virtual.
 */
#include "qtcore/views/RIRenderView.h"

RIRenderView::RIRenderView() = default;
RIRenderView::~RIRenderView() = default;
