/*
 * Holds the out-of-line constructor and destructor that implementing views call.
 */
#include "qtcore/views/RIInviteView.h"

RIInviteView::RIInviteView() = default;
RIInviteView::~RIInviteView() = default;
