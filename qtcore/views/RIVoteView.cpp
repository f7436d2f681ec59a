/*
 * Compiles the vote view's defaulted constructor and destructor in one place.
 */
#include "qtcore/views/RIVoteView.h"

RIVoteView::RIVoteView() = default;
RIVoteView::~RIVoteView() = default;
