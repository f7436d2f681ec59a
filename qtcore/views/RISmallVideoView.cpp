/*
 * Compiles the defaulted constructor and destructor once; window handling stays pure virtual.
 */
#include "qtcore/views/RISmallVideoView.h"

RISmallVideoView::RISmallVideoView() = default;
RISmallVideoView::~RISmallVideoView() = default;
