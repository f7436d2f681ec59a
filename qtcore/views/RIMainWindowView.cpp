#include "qtcore/views/RIMainWindowView.h"

RIMainWindowView::RIMainWindowView() = default;
RIMainWindowView::~RIMainWindowView() = default;
