#pragma once

#include <boost/signals2/signal.hpp>

#include "qtcore/views/RIView.h"
#include "wendrill_export.h"

// The audience member's button to ask to become a guest, with its tip.
class WENDRILL_EXPORT RIAudientView : public RIView
{
public:
    RIAudientView();
    ~RIAudientView() override;

    virtual void setUpToGuestEnabled(bool enabled) = 0;
    // 0 pending, 1 back to normal; other values change nothing.
    virtual void setUpToGuestState(int state) = 0;
    virtual void resetUpToGuestApply(bool unused) = 0;
    virtual void hideUpToGuestTip() = 0;
    virtual bool isUpToGuestTipVisible() = 0;
    virtual bool isUpToGuestApplying() = 0;

    // Ask (true) or withdraw the request (false).
    boost::signals2::signal<void(bool)> signal_askForGuest;
};
