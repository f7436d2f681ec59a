#pragma once

#include <boost/signals2/signal.hpp>

#include <string>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

// The vote panel and its button. The panel loads the vote-creation address
// only when RVotePageAddress accepts it (https on the configured service
// host).
class WENDRILL_EXPORT RIVoteView : public RIView
{
public:
    RIVoteView();
    ~RIVoteView() override;

    virtual void updateVoteChairPower(int newChairUserId) = 0;
    virtual void updateVoteCoHostPower() = 0;
    virtual void onCreateVoteUrl(rudvane::RResult result, std::string &url) = 0;
    virtual void onVoteList(rudvane::RResult result, rudvane::RVoteList &list) = 0;
    virtual void onVoteStatusChange(rudvane::RVoteStatusChangeInfo &info) = 0;
    virtual void hideVoteWidget() = 0;

    boost::signals2::signal<void()> signal_createVoteUrl;
    boost::signals2::signal<void()> signal_updateVoteList;
};
