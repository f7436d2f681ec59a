#include "qtcore/views/RILayoutView.h"

RILayoutView::RILayoutView() = default;
RILayoutView::~RILayoutView() = default;
