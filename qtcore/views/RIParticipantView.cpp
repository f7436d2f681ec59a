#include "qtcore/views/RIParticipantView.h"

RIParticipantView::RIParticipantView() = default;
RIParticipantView::~RIParticipantView() = default;
