#include "meetingui/presenters/RScreenControlBusiness.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"

#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/views/QZuvidScreenSignals.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIRenderView.h"
#include "render/RAbstractRender.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace Zq::RDaveVOPresenter {

RMeetingGeometrySink::~RMeetingGeometrySink() = default;

RScreenControlBusiness::RScreenControlBusiness(const QString &configDir, QObject *parent)
    : RBusinessBase(parent)
    , m_configDir(configDir.isEmpty() ? QString::fromStdString(Zq::RApp::appDir()) + "/config"
                                      : configDir)
{}

RScreenControlBusiness::~RScreenControlBusiness() = default;

void RScreenControlBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    if (m_roomCallBack) {
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
                &RScreenControlBusiness::slot_RoomJoinConfirm, Qt::QueuedConnection);
        // The meeting's terminal list: the layout engine learns the screens
        // in use and starts laying them out.
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
                &RScreenControlBusiness::slot_UserListConfirm, Qt::QueuedConnection);
    }
    if (m_param && m_param->mainWindowView)
        keepConnection(m_param->mainWindowView->signal_audienceSizeChanged.connect(
            [this](int w, int h, int pri) { slot_audienceSizeChanged(w, h, pri); }));
    // A monitor plugged in or out: the meeting's screens are laid out again
    // (and a share of one's own ends).
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::screenAdded, this,
                [this] { slot_screenCountChanged(int(QGuiApplication::screens().size())); });
        connect(app, &QGuiApplication::screenRemoved, this, [this](QScreen *gone) {
            // The screen may still be listed while it goes.
            const QList<QScreen *> screens = QGuiApplication::screens();
            slot_screenCountChanged(int(screens.size()) - (screens.contains(gone) ? 1 : 0));
        });
    }
}

void RScreenControlBusiness::slot_screenCountChanged(int count)
{
    rtraceLog(2, "RScreenControlBusiness::slot_screenCountChanged::count{0}", count);
    const RDaveVOContext &context = RDaveVOContext::instance();
    if (!context.isInMeeting()) {
        rtraceLog(2, "RScreenControlBusiness::slot_screenCountChanged return: not in meetting");
        return;
    }
    // Who shares, when somebody does.
    const std::int64_t sharer = context.shareState() != 0 ? context.sharerUserId() : 0;
    slot_screen_count_changed(count, context.localUserId(), sharer > 0 ? sharer : 0);
    if (context.isLocalInWaitGroup()) {
        rtraceLog(2, "RScreenControlBusiness::slot_screenCountChanged return: in WaitGroup");
        return;
    }
    // The count of the join holds; only the showing is done again, once the
    // desktop has settled.
    QTimer::singleShot(kRelayoutDelayMs, this, [this] { initWidget(); });
}

void RScreenControlBusiness::registerScreen(const RMeetingScreen &screen)
{
    if (m_screens.count(screen.pri))
        return;
    for (RIRenderView *view : screen.views)
        if (view && view->screenSignals())
            connect(view->screenSignals(), &QZuvidScreenSignals::signal_sizeChanged, this,
                    &RScreenControlBusiness::slot_widgetSizeChanged);
    m_screens[screen.pri] = screen;
}

int RScreenControlBusiness::screenCountFor(int monitors, int screens, const QString &maxCount)
{
    bool ok = false;
    int max = maxCount.trimmed().toInt(&ok);
    // A malformed limit would hide every window: it counts as the default.
    if (!ok || max < 1)
        max = 1;
    int count = std::min(monitors, max);
    count = std::min(count, screens);
    return std::max(0, count);
}

void RScreenControlBusiness::initScreenCount()
{
    const int monitors = m_monitors ? m_monitors() : QGuiApplication::screens().size();
    Wendrill::RIniSettings s(m_configDir + "/zqapp.ini");
    s.setIniCodec("UTF-8");
    const QString max = s.value("screen/maxcount", "1").toString();
    m_screenCount = screenCountFor(monitors, int(m_screens.size()), max);
    // The window's title says "main screen" when the meeting spans more.
    RDaveVOMeetingData::instance()->setScreenCount(m_screenCount);
    rtraceLog(2, "RScreenControlBusiness::initScreenCount {0} of {1} monitors", m_screenCount,
              monitors);
}

int RScreenControlBusiness::readSelectShowType()
{
    Wendrill::RIniSettings s(m_configDir + "/davevo.ini");
    s.setIniCodec("UTF-8");
    const QVariant stored = s.value("/render/selectshowtype");
    m_selectShowType = stored.toInt();
    // Written back, so that the file holds the type in use (0 where the key
    // was missing or unreadable); a file that holds it already is left as it
    // stands: rewritten at every join, it was read again by every reader
    // that keeps what it read until the file changes.
    if (stored.toString() != QString::number(m_selectShowType))
        s.setValue("/render/selectshowtype", m_selectShowType);
    return m_selectShowType;
}

void RScreenControlBusiness::slot_RoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo)
{
    if (!result.bSuccess)
        return;
    initScreenCount();
    initWidget();
}

void RScreenControlBusiness::initWidget()
{
    rtraceLog(2, "RScreenControlBusiness::initWidget");
    const int showType = readSelectShowType();
    const bool sharing =
        m_localSharing ? m_localSharing() : RDaveVOContext::instance().isLocalSharer();
    showScreensByCount(sharing, showType);
}

void RScreenControlBusiness::applyShowType(const RMeetingScreen &screen, int showType)
{
    RIRenderView *first = screen.views.empty() ? nullptr : screen.views.front();
    if (first && first->render())
        first->render()->changeSelectShowType(showType);
}

void RScreenControlBusiness::showScreenViews(const RMeetingScreen &screen, int x)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    for (size_t i = 0; i < screen.views.size(); ++i) {
        if (room && i == 1) {
            rudvane::RRoomInfo info;
            room->getRoomInfo(info);
            // Audience members and waiting users get no small-video view.
            if (info.isAudience || info.isWaitArea)
                continue;
        }
        if (screen.views[i])
            screen.views[i]->rtc_show(x, 0, kScreenWidth, kScreenHeight);
    }
}

void RScreenControlBusiness::hideAllScreens()
{
    for (const auto &entry : m_screens)
        for (RIRenderView *view : entry.second.views)
            if (view)
                view->rtc_hide();
    if (m_shareView)
        m_shareView->rtc_hide();
}

void RScreenControlBusiness::showScreensByCount(bool sharing, int showType)
{
    if (m_screenCount == 0) {
        hideAllScreens();
        return;
    }
    for (const auto &entry : m_screens) {
        const RMeetingScreen &screen = entry.second;
        const int pri = entry.first;
        auto hide = [&] {
            if (!screen.views.empty() && screen.views.front())
                screen.views.front()->rtc_hide();
        };
        auto show = [&](int x) {
            showScreenViews(screen, x);
            applyShowType(screen, showType);
        };
        switch (m_screenCount) {
        case 1:
            if (pri == 0 && !sharing)
                show(0);
            else
                hide();
            break;
        case 2:
            if (pri == 2)
                hide();
            else if (pri == 1)
                sharing ? hide() : show(kScreenWidth);
            else if (pri == 0)
                show(0);
            else
                show(sharing ? 0 : kScreenWidth);
            break;
        case 3:
            if (!sharing)
                show(0);
            break;
        default:
            break;
        }
    }
}

void RScreenControlBusiness::setWindowsInfo()
{
    rudvane::RVideoStreamMgr *streams = m_param ? m_param->videoStreamMgr : nullptr;
    if (!streams) {
        rtraceLog(2, "RScreenControlBusiness::setWindowsInfo m_pVideoStreamMgr is null");
        return;
    }
    std::list<rudvane::RScreenSetting> list;
    int i = 0;
    for (const auto &entry : m_screens) {
        if (i++ >= m_screenCount)
            break;
        rudvane::RScreenSetting setting;
        setting.screenId = entry.second.screenId;
        setting.visible = true;
        list.push_back(setting);
    }
    streams->setScreens(list);
}

void RScreenControlBusiness::slot_UserListConfirm(RFacadeResult result)
{
    if (!result.bSuccess) {
        rtraceLog(2, "RScreenControlBusiness::slot_UserListConfirm bSuccess false");
        return;
    }
    setWindowsInfo();
    if (m_param && m_param->videoStreamMgr)
        m_param->videoStreamMgr->screensFinished();
    else
        rtraceLog(2, "RScreenControlBusiness::slot_UserListConfirm m_pVideoStreamMgr is null");
}

void RScreenControlBusiness::slot_widgetSizeChanged(int width, int height)
{
    const QObject *from = sender();
    for (const auto &entry : m_screens) {
        const std::vector<RIRenderView *> &views = entry.second.views;
        for (size_t i = 0; i < views.size(); ++i) {
            if (!views[i] || views[i]->screenSignals() != from)
                continue;
            rtraceLog(
                2,
                "RScreenControlBusiness::slot_widgetSizeChanged iIdex {0}, width {1}, height {2}",
                i, width, height);
            // Each screen's views belong to that screen's display mode.
            if (m_geometry)
                m_geometry->setGeometry(kFirstMode + entry.first, int(i), width, height);
            break;
        }
    }
}

void RScreenControlBusiness::slot_audienceSizeChanged(int width, int height, int pri)
{
    if (m_geometry)
        m_geometry->setGeometry(kFirstMode, pri, width, height);
}

void RScreenControlBusiness::slot_screen_count_changed(int monitors, std::int64_t localId,
                                                       std::int64_t shareId)
{
    rtraceLog(
        2,
        "RScreenControlBusiness::slot_screen_count_changed::localId{0}, shareId{1}, screenCount{2}",
        localId, shareId, monitors);
    if (shareId == 0 || !m_param)
        return;
    if (shareId == localId) {
        if (m_param->shareControlView) {
            m_param->shareControlView->slot_stop_share();
            // A special terminal is told why its share ended in its own
            // words.
            m_param->shareControlView->showSpeicalTip(
                m_localSpecial ? m_localSpecial()
                               : RDaveVOContext::instance().isLocalSpecialType());
        }
    } else if (m_param->mainWindowView) {
        m_param->mainWindowView->setCurrentStateResiveShare(monitors == 1);
    }
}

} // namespace Zq::RDaveVOPresenter
