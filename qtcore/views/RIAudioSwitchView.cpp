/*
 * Keeps construction and destruction, including that of the signal member, out of line.
 */
#include "qtcore/views/RIAudioSwitchView.h"

RIAudioSwitchView::RIAudioSwitchView() = default;
RIAudioSwitchView::~RIAudioSwitchView() = default;
