#pragma once

#include <boost/signals2/signal.hpp>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

// The cloud-record button of the tool bar with its result tip and notice.
// Failure reasons are shown as plain text.
class WENDRILL_EXPORT RIRecordView : public RIView
{
public:
    enum eRecordState { eRecord_Start = 0, eRecord_Stop = 1 };

    RIRecordView();
    ~RIRecordView() override;

    virtual void setRecordState(bool recording, bool hostRights) = 0;
    virtual void setRecordButtonVisible(bool visible) = 0;
    virtual void hideRecordMenus() = 0;
    virtual void resetRecordRequest() = 0;
    virtual void onRecordResult(rudvane::RResult result) = 0;
    virtual void showRecordingNotice() = 0;

    boost::signals2::signal<void(RIRecordView::eRecordState)> signal_recordState;
    boost::signals2::signal<void(bool &)> signal_getIsChair;
    boost::signals2::signal<void(rudvane::RRoomInfo &)> signal_getRoomInfo;
    boost::signals2::signal<void()> signal_recordClicked;
};
