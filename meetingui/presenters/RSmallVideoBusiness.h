#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "rtcbusiness/facade/LurmontCallBack.h"

#include <boost/signals2/connection.hpp>

#include <vector>

#include "mivarex_export.h"

class RIChatView;
class RIMainWindowView;
class RISmallVideoView;

namespace rudvane {
class LurmontMgr;
}

namespace Zq::RDaveVOPresenter {

// The layout manager's report of its video windows as a Qt signal: the
// library calls it on a thread of its own; receivers connect queued.
class MIVAREX_EXPORT RRtcLayoutCallBack : public QObject, public rudvane::LurmontCallBack
{
    Q_OBJECT
public:
    explicit RRtcLayoutCallBack(QObject *parent = nullptr);
    ~RRtcLayoutCallBack() override;
    void onWindowsChannelCountChanged(int count) override;

Q_SIGNALS:
    void sign_windowsChannelCountChanged(int channelCount);
};

// The floating small-video window's presenter: shows and hides it on the
// main window's request, closes it when the meeting is left or ended, and
// hands every change of the layout's video-channel count to the window, the
// main window and the chat window. GUI thread.
class MIVAREX_EXPORT RSmallVideoBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RSmallVideoBusiness(QObject *parent = nullptr);
    ~RSmallVideoBusiness() override;

    void init(std::shared_ptr<Param> param) override;
    RRtcLayoutCallBack *layoutCallBack() const { return m_layoutCallBack.get(); }

public Q_SLOTS:
    void slot_windowsChannelCountChanged(int channelCount);
    void slot_LeaveMeet();
    void slot_EndMeet();
    void slot_show();
    void slot_hide();

private:
    RISmallVideoView *m_smallVideoView = nullptr;
    RIMainWindowView *m_mainWindowView = nullptr;
    RIChatView *m_chatView = nullptr;
    rudvane::LurmontMgr *m_layoutMgr = nullptr;
    std::unique_ptr<RRtcLayoutCallBack> m_layoutCallBack;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

} // namespace Zq::RDaveVOPresenter
