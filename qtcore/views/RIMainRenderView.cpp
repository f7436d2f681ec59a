#include "qtcore/views/RIMainRenderView.h"

RIMainRenderView::RIMainRenderView() = default;
RIMainRenderView::~RIMainRenderView() = default;
