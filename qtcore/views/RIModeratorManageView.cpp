#include "qtcore/views/RIModeratorManageView.h"

RIModeratorManageView::RIModeratorManageView() = default;
RIModeratorManageView::~RIModeratorManageView() = default;
