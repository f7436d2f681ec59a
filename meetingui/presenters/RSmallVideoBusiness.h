#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "rtcbusiness/meeting/facade/LurmontCallBack.h"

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

class RRenderBusiness;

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
// main window and the chat window. Once a render presenter reports the
// rectangles the window draws, the window is handed those instead of the
// library's count: the library counts the strip of its speaker layout also
// when the meeting window's video area draws it (the window would stand
// there empty), none in the lecture layout, and nothing of a layout that is
// not its own (the window would stay away, or be too short for its tiles).
// GUI thread.
class MIVAREX_EXPORT RSmallVideoBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RSmallVideoBusiness(QObject *parent = nullptr);
    ~RSmallVideoBusiness() override;

    void init(std::shared_ptr<Param> param) override;
    RRtcLayoutCallBack *layoutCallBack() const { return m_layoutCallBack.get(); }
    // The render presenter that binds the window's rectangles: from now on
    // the count handed follows them.
    void followStripOf(RRenderBusiness *render);

public Q_SLOTS:
    void slot_windowsChannelCountChanged(int channelCount);
    // How many rectangles the window draws after a layout.
    void slot_stripRectanglesChanged(int count);
    void slot_LeaveMeet();
    void slot_EndMeet();
    void slot_show();
    void slot_hide();

private:
    // The window's own rectangles once they are known, else the library's
    // count (the audience's window shows a share instead, with the library's
    // count).
    int shownCount() const;

    RISmallVideoView *m_smallVideoView = nullptr;
    RIMainWindowView *m_mainWindowView = nullptr;
    RIChatView *m_chatView = nullptr;
    rudvane::LurmontMgr *m_layoutMgr = nullptr;
    std::unique_ptr<RRtcLayoutCallBack> m_layoutCallBack;
    std::vector<boost::signals2::scoped_connection> m_connections;
    int m_libraryCount = 0;
    // -1 until a render presenter reports.
    int m_stripRectangles = -1;
};

} // namespace Zq::RDaveVOPresenter
