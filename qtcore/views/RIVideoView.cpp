/*
 * Compiles the camera view's defaulted constructor and destructor in one place.
 */
#include "qtcore/views/RIVideoView.h"

RIVideoView::RIVideoView() = default;
RIVideoView::~RIVideoView() = default;
