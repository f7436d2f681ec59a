#include "meetingui/presenters/RSmallVideoBusiness.h"

#include "meetingui/presenters/RRenderBusiness.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"

namespace Zq::RDaveVOPresenter {

RRtcLayoutCallBack::RRtcLayoutCallBack(QObject *parent)
    : QObject(parent)
{}

RRtcLayoutCallBack::~RRtcLayoutCallBack() = default;

void RRtcLayoutCallBack::onWindowsChannelCountChanged(int count)
{
    emit sign_windowsChannelCountChanged(count);
}

RSmallVideoBusiness::RSmallVideoBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RSmallVideoBusiness::~RSmallVideoBusiness()
{
    // The library must not report to an adapter that is about to go.
    if (m_layoutMgr && m_layoutMgr->getCallBack() == m_layoutCallBack.get())
        m_layoutMgr->setCallBack(nullptr);
}

void RSmallVideoBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(param);
    if (!m_param)
        return;
    m_smallVideoView = m_param->smallVideoView;
    m_mainWindowView = m_param->mainWindowView;
    if (m_param->rtcRoot)
        m_layoutMgr = m_param->rtcRoot->getLayoutMgr();
    if (m_layoutMgr && !m_layoutMgr->getCallBack()) {
        m_layoutCallBack = std::make_unique<RRtcLayoutCallBack>();
        connect(m_layoutCallBack.get(), &RRtcLayoutCallBack::sign_windowsChannelCountChanged, this,
                &RSmallVideoBusiness::slot_windowsChannelCountChanged, Qt::QueuedConnection);
        m_layoutMgr->setCallBack(m_layoutCallBack.get());
    }
    if (RIMainWindowView *window = m_mainWindowView) {
        m_connections.emplace_back(window->signal_leaveMeet.connect([this] { slot_LeaveMeet(); }));
        m_connections.emplace_back(window->signal_endMeet.connect([this] { slot_EndMeet(); }));
        m_connections.emplace_back(window->signal_smallVideoShow.connect([this] { slot_show(); }));
        m_connections.emplace_back(window->signal_smallVideoHide.connect([this] { slot_hide(); }));
    }
    m_chatView = m_param->chatView;
}

void RSmallVideoBusiness::followStripOf(RRenderBusiness *render)
{
    if (!render)
        return;
    connect(render, &RRenderBusiness::stripRectanglesChanged, this,
            &RSmallVideoBusiness::slot_stripRectanglesChanged);
    m_stripRectangles = render->stripRectangles();
}

int RSmallVideoBusiness::shownCount() const
{
    if (m_stripRectangles < 0 || ownIsAudience())
        return m_libraryCount;
    // The rectangles the window draws, whatever the library counts: it counts
    // the windows of its own speaker layout (also where the meeting window's
    // video area draws them, and none in the lecture layout), while the
    // window's height is to fit every tile it holds. Neither report waits
    // for the other, nor for the share's state.
    return m_stripRectangles;
}

void RSmallVideoBusiness::slot_windowsChannelCountChanged(int channelCount)
{
    m_libraryCount = channelCount;
    if (m_smallVideoView)
        m_smallVideoView->updateRectCout(shownCount());
    if (m_mainWindowView)
        m_mainWindowView->updateSmallVideoVisibleState();
    if (m_chatView)
        m_chatView->activateChatWindow();
}

void RSmallVideoBusiness::slot_stripRectanglesChanged(int count)
{
    m_stripRectangles = count;
    // The audience's window shows a share, whatever the strip holds.
    if (ownIsAudience())
        return;
    if (m_smallVideoView)
        m_smallVideoView->updateRectCout(shownCount());
    if (m_mainWindowView)
        m_mainWindowView->updateSmallVideoVisibleState();
}

void RSmallVideoBusiness::slot_LeaveMeet()
{
    if (m_smallVideoView)
        m_smallVideoView->closeSmallVideoWidget();
}

void RSmallVideoBusiness::slot_EndMeet()
{
    if (m_smallVideoView)
        m_smallVideoView->closeSmallVideoWidget();
}

void RSmallVideoBusiness::slot_show()
{
    if (m_smallVideoView)
        m_smallVideoView->showSmallVideoWidget();
}

void RSmallVideoBusiness::slot_hide()
{
    if (m_smallVideoView)
        m_smallVideoView->hideSmallVideoWidget();
}

} // namespace Zq::RDaveVOPresenter
