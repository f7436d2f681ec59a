#pragma once

#include <boost/signals2/signal.hpp>

#include <QString>

#include <string>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

// The live-subtitle panel, its button and its permission panel. Subtitle
// text and speaker names from the service are shown as plain text.
class WENDRILL_EXPORT RIRealtimesubtitleView : public RIView
{
public:
    RIRealtimesubtitleView();
    ~RIRealtimesubtitleView() override;

    virtual void hideRealtimesubtitleMenu() = 0;
    virtual void moveWithMainWindow(int x, int y) = 0;
    virtual void closeSubTitle() = 0;
    virtual bool isSubTitleOpen() = 0;
    virtual void hideSubTitleWidget() = 0;
    virtual void showSubTitleWidget() = 0;
    virtual void upRoomDetailInfo(rudvane::RRoomDetailInfo &detail) = 0;
    virtual void onChairTransfer(int newChairUserId) = 0;
    virtual void closeSubTitleAndMenu() = 0;
    virtual void changeRealTimeSubtitleLimit(int limit) = 0;
    virtual void insertSubtitle(QString json) = 0;
    virtual void onTransEnable(int state, int errorCode, std::string reason) = 0;
    virtual bool isSubTitleVisible() = 0;
    virtual void updateSubtitleForCoHost() = 0;

    boost::signals2::signal<void(bool &)> signal_getIsChair;
    boost::signals2::signal<void(std::string)> signal_showTip;
    // Who may use subtitles: 1 hosts only, 2 everyone.
    boost::signals2::signal<void(int)> signal_setRealTimeSubTitleLimit;
    // Subtitles on (1) or off (2).
    boost::signals2::signal<void(int)> signal_setTransEnable;
};
