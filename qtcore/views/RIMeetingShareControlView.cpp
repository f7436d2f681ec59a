#include "qtcore/views/RIMeetingShareControlView.h"

RIMeetingShareControlView::RIMeetingShareControlView() = default;
RIMeetingShareControlView::~RIMeetingShareControlView() = default;
