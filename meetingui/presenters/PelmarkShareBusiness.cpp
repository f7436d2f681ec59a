#include "meetingui/presenters/PelmarkShareBusiness.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "screencapture/PelmarkCaptureV2.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <cstdint>
#include <cstring>
#include <utility>

namespace Zq::RDaveVOPresenter {

PelmarkShareBusiness::PelmarkShareBusiness(QObject *parent)
    : RBusinessBase(parent)
{
    qRegisterMetaType<RShareRequest>();
}

PelmarkShareBusiness::~PelmarkShareBusiness()
{
    releaseShareReports();
}

void PelmarkShareBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    if (!m_param)
        return;
    m_root = m_param->rtcRoot;
    if (m_param->roomControlMgr)
        m_localUserId = m_param->roomControlMgr->getUserId(rudvane::eRUserIdType(4));
    if (m_roomCallBack) {
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
                &PelmarkShareBusiness::slot_RoomJoinConfirm, Qt::QueuedConnection);
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
                &PelmarkShareBusiness::slot_RoomLeaveConfirm, Qt::QueuedConnection);
    }
    connectRoomStates(m_roomCallBack);
    connectShareWindow(m_param->shareControlView);
    connectShareBar(m_param->shareControlView);
    connectShareView(m_param->meetingShareView);
    connectShareMediaView(m_param->meetingShareView);
    connectShareReports();
}

bool PelmarkShareBusiness::screenFor(int screenId, int screens, int &index, bool &mainScreen)
{
    index = 0;
    mainScreen = screenId == 10001;
    if (screenId >= 10001 && screenId <= 10003)
        index = screenId - 10001;
    // A screen the machine does not have cannot be shared (nor placed on).
    return index < screens;
}

bool PelmarkShareBusiness::isBlack(const unsigned char *argb, int width, int height, int threshold)
{
    if (!argb || width <= 0 || height <= 0)
        return true;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // 32-bit ARGB in memory order B, G, R, A.
    const auto bright = [argb, threshold](std::size_t i) {
        const unsigned char *p = argb + 4 * i;
        return p[0] > threshold || p[1] > threshold || p[2] > threshold;
    };
    std::size_t i = 0;
    if (threshold >= 0 && threshold <= 127) {
        // A dark picture is read whole on every frame: blocks of pixels at a
        // time, in a loop the compiler vectorises. A byte b is above t when
        // its top bit is set or when (b & 0x7f) + (127 - t) reaches it (no
        // carry leaves the byte); the alpha byte is masked off.
        const std::uint32_t low = 0x7f7f7f7fu;
        const std::uint32_t add = std::uint32_t(127 - threshold) * 0x01010101u;
        const unsigned char colourBytes[4] = {0x80, 0x80, 0x80, 0x00};
        std::uint32_t colour;
        std::memcpy(&colour, colourBytes, sizeof colour);
        constexpr std::size_t kBlock = 64;
        for (; i + kBlock <= pixels; i += kBlock) {
            std::uint32_t any = 0;
            for (std::size_t j = 0; j < kBlock; ++j) {
                std::uint32_t w;
                std::memcpy(&w, argb + 4 * (i + j), sizeof w);
                any |= ((w & low) + add) | w;
            }
            if (any & colour)
                return false;
        }
    }
    for (; i < pixels; ++i)
        if (bright(i))
            return false;
    return true;
}

void PelmarkShareBusiness::slot_RoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo room)
{
    m_inMeeting = result.bSuccess && !room.isWaitArea;
    m_joinedAsAudience = result.bSuccess && room.isAudience;
    if (m_param && m_param->roomControlMgr)
        m_localUserId = m_param->roomControlMgr->getUserId(rudvane::eRUserIdType(4));
    if (m_joinedAsAudience)
        showRunningCascadedShare();
}

void PelmarkShareBusiness::slot_RoomLeaveConfirm(RFacadeResult)
{
    // Out of the meeting first: the stop below then leaves the meeting
    // window hidden, as the leave closes it.
    m_inMeeting = false;
    // A share still running ends with the meeting: its capture stops and
    // its windows (bar, frame, annotation canvas and tools, countdown) go,
    // or they would stay over the screen with nothing behind them.
    RIMeetingShareControlView *bar = m_param ? m_param->shareControlView : nullptr;
    if (m_sharing.load() || (bar && bar->isShareing()))
        slot_stopShare();
    m_sharing = false;
    // Nothing of this meeting's sharing is left for the next: the share
    // window's countdown and unread mark, the share chooser and its choice.
    if (bar) {
        bar->hideAllWidget();
        bar->resetData();
    }
    if (RIMeetingShareView *view = m_param ? m_param->meetingShareView : nullptr) {
        view->hideShareWidgets();
        view->resetApplyShareWidget();
    }
}

void PelmarkShareBusiness::slot_updateHandle(quint64 handle)
{
    m_appliedWindow = handle;
}

void PelmarkShareBusiness::slot_startShare(RShareRequest request)
{
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    if (!share)
        return;
    const int screens = m_screenCount >= 0 ? m_screenCount : QGuiApplication::screens().size();
    int index = 0;
    bool mainScreen = false;
    if (!screenFor(request.screenId, screens, index, mainScreen)) {
        rtraceLog(2, "PelmarkShareBusiness::slot_startShare refused: no screen {0} of {1}",
                  request.screenId, screens);
        if (m_param->mainWindowView)
            m_param->mainWindowView->showShowTipWidget(
                tr("The screen to share is not available").toStdString());
        return;
    }
    rudvane::RScreenConfig config;
    share->getScreenConfig(config);
    config.avType = request.avType;
    config.sharedAudio = request.sharedAudio != 0;
    const rudvane::RResult result = share->startScreen(request.shareName == "video", config);
    if (result.bSuccess) {
        m_request = request;
        m_requestConfirmed = false;
        m_requestPending = true;
        if (m_param->mainWindowView)
            m_param->mainWindowView->onReplyStartShare();
    }
    rtraceLog(2, "PelmarkShareBusiness::slot_startShare sharename =  {0}", request.shareName);
}

void PelmarkShareBusiness::slot_ScreenShareStartConfirm(RFacadeResult result)
{
    if (!m_param)
        return;
    if (!result.bSuccess) {
        // The engine answers one start on two of its callbacks: the refusal
        // is shown once, and the request is gone, so that no later
        // confirmation or capture change acts on it.
        if (!m_requestPending)
            return;
        m_requestPending = false;
        m_request = RShareRequest();
        m_requestConfirmed = false;
        rtraceLog(2, "PelmarkShareBusiness::slot_ScreenShareStartConfirm refused, code {0}",
                  result.iErrorCode);
        // The service's own word for a refusal is shown as it is.
        static const std::string kRefused = "\xe6\x8b\x92\xe7\xbb\x9d";
        if (m_param->mainWindowView)
            m_param->mainWindowView->showShowTipWidget(
                result.strErrorReason == kRefused ? kRefused : tr("share refused").toStdString());
        return;
    }
    // The engine answers one start on two of its callbacks, and both reach
    // us: the bar, the window and a media file start once per request, and
    // only for a request still waiting (not one refused or stopped).
    if (m_requestConfirmed || !m_requestPending)
        return;
    m_requestConfirmed = true;
    m_requestPending = false;
    const int screens = m_screenCount >= 0 ? m_screenCount : QGuiApplication::screens().size();
    int index = 0;
    bool mainScreen = false;
    if (!screenFor(m_request.screenId, screens, index, mainScreen)) {
        // The screen went away between the request and the confirmation.
        slot_stopShare();
        return;
    }
    QRect rect(0, 0, 1920, 1080);
    const QList<QScreen *> all = QGuiApplication::screens();
    if (index < all.size())
        rect = all.at(index)->geometry();
    showShareWindow(rect, mainScreen);
    // A media file that does not play ends the share it was for.
    if (m_request.shareName == "video" && !startMediaShare())
        return;
    // A screen or a window is captured from here on; frames count only once
    // the share runs.
    m_sharing = true;
    if (m_request.shareName != "video" && !startCapture(index)) {
        if (m_sharing.load())
            onCaptureFailed();
        return;
    }
    if (m_param->mainWindowView) {
        m_param->mainWindowView->showCtrPTZAbnormalTip(5, 0);
        m_param->mainWindowView->rtc_hide();
        m_mainWindowHidden = true;
    }
}

void PelmarkShareBusiness::slot_stopShare()
{
    rtraceLog(2, "PelmarkShareBusiness::slot_stopShare");
    m_sharing = false;
    m_request = RShareRequest();
    m_requestConfirmed = false;
    m_requestPending = false;
    stopCapture();
    if (!m_param)
        return;
    if (m_param->screenShareMgr)
        m_param->screenShareMgr->stopScreen();
    if (RIMeetingShareControlView *bar = m_param->shareControlView) {
        bar->stopShare();
        bar->rtc_hide();
        bar->clear();
    }
    if (RIMainWindowView *window = m_param->mainWindowView) {
        window->updateAnnotationMarkStatus(false);
        // The window hidden for the share comes back on the primary screen,
        // shown by the program itself: nothing else (a window manager's task
        // list, the home window) brings it back. A stop before the window
        // was hidden, or after the meeting ended, leaves it as it is.
        if (std::exchange(m_mainWindowHidden, false) && m_inMeeting.load()) {
            const QScreen *primary = QGuiApplication::primaryScreen();
            const QRect screen = primary ? primary->geometry() : QRect(0, 0, 1920, 1080);
            window->rtc_show(0, 0, screen.width(), screen.height());
        }
        window->onReplyStopShare();
    }
}

void PelmarkShareBusiness::dumpFrame(const unsigned char *argb, int width, int height,
                                     std::uint64_t count)
{
#ifndef NDEBUG
    // A debugging aid only: the captured screen is private, so it goes to a
    // folder of the user's own, readable by nobody else.
    const QString folder = Wendrill::getUserPath() + "/capture-dump";
    QDir().mkpath(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QImage image(argb, width, height, QImage::Format_ARGB32);
    image.save(folder + QString("/testCapterure_%1.png").arg(count));
#else
    (void)argb;
    (void)width;
    (void)height;
    (void)count;
#endif
}

namespace {
bool isPowerOfTwo(std::uint64_t n)
{
    return n != 0 && (n & (n - 1)) == 0;
}
} // namespace

void PelmarkShareBusiness::onCapturedImage(const unsigned char *argb, int width, int height,
                                           int size)
{
    // One frame after another: nothing here is logged per frame; frames
    // left out (short or black) are logged at the 1st, 2nd, 4th, 8th ... one.
    if (!m_sharing.load() || !m_inMeeting.load())
        return;
    if (width < 1 || height < 1)
        return;
    const std::uint64_t count = ++m_frameCount;
    if (!argb)
        return;
    // A buffer shorter than its picture would be read past its end.
    if (size < 0 || std::int64_t(size) < std::int64_t(width) * height * 4) {
        if (isPowerOfTwo(++m_skippedFrames))
            rtraceLog(
                2, "RShareMeetingBusiness: frame of {0} bytes for {1}x{2} dropped ({3} left out)",
                size, width, height, m_skippedFrames.load());
        return;
    }
    if (isBlack(argb, width, height)) {
        if (isPowerOfTwo(++m_skippedFrames))
            rtraceLog(2,
                      "RShareMeetingBusiness::slot_onCaptrueImageRecieved  image is black!  return "
                      "({0} left out)",
                      m_skippedFrames.load());
        return;
    }
    static const bool dump = qEnvironmentVariableIsSet("QUENLOR_DUMP_CAPTURE");
    if (dump && count % 5 == 0)
        dumpFrame(argb, width, height, count);
    handOver(argb, width, height);
}

} // namespace Zq::RDaveVOPresenter
