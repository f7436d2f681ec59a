/*
 * Compiles the construction and destruction of the many signal members once, here.
 */
#include "qtcore/views/RIAudioView.h"

RIAudioView::RIAudioView() = default;
RIAudioView::~RIAudioView() = default;
