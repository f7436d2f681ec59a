#include "qtcore/views/RIMeetingShareView.h"

RIMeetingShareView::RIMeetingShareView() = default;
RIMeetingShareView::~RIMeetingShareView() = default;

void RIMeetingShareView::setWaterMarkBoxVisible(bool) {}
