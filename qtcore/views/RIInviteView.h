#pragma once

#include <boost/signals2/signal.hpp>

#include "qtcore/views/RIView.h"
#include "wendrill_export.h"

// The invitation button and its menu.
class WENDRILL_EXPORT RIInviteView : public RIView
{
public:
    RIInviteView();
    ~RIInviteView() override;

    virtual void updateInviteForChair(int newChairUserId) = 0;
    virtual void setInviteButtonVisible(bool visible) = 0;
    virtual void updateInviteForCoHost() = 0;

    // The index of the chosen menu entry.
    boost::signals2::signal<void(int)> signal_inviteItemClicked;
};
