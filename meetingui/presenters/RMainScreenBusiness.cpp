#include "meetingui/presenters/RMainScreenBusiness.h"

#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "messages/PelmarkShareReq_t.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"

#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"

#include <algorithm>

namespace Zq::RDaveVOPresenter {

namespace {

zqpaas::RResult toResult(const RFacadeResult &r)
{
    zqpaas::RResult out;
    out.bSuccess = r.bSuccess;
    out.iErrorCode = r.iErrorCode;
    out.strErrorReason = r.strErrorReason;
    return out;
}

} // namespace

RMainScreenBusiness::RMainScreenBusiness(QObject *parent)
    : RBusinessBase(parent)
    , m_pwdMailbox(std::make_shared<PwdMailbox>())
{
    Zq::RMutexLocker lock(m_pwdMailbox->lock);
    m_pwdMailbox->target = this;
}

RMainScreenBusiness::~RMainScreenBusiness()
{
    // A question under way on the facade's thread posts nowhere from now
    // on; an answer already posted to us goes with us.
    Zq::RMutexLocker lock(m_pwdMailbox->lock);
    m_pwdMailbox->target = nullptr;
}

void RMainScreenBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    connectViews();
    connectParticipantChair();
    connectCompanionViews();
    connectFeatures();
    connectAnnotationMark();
    connectShareStates();
    connectRoomReports();
    connectShareAudio();
    connectInvitations();
    connectWaitArea();
    connectRoomNotices();
    if (m_param && m_param->mainWindowView) {
        m_enterPwd = m_param->mainWindowView->signal_enterPwdConfirm.connect(
            [this](const std::string &pwd) { slot_enterPwdConfirm(pwd); });
        m_enterPwdCancel = m_param->mainWindowView->signal_enterPwdCancel.connect(
            [this] { slot_enterPwdCancel(); });
    }
    if (!m_roomCallBack)
        return;
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
            &RMainScreenBusiness::slot_RoomJoinConfirm, Qt::QueuedConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomReConnectConfirm, this,
            &RMainScreenBusiness::slot_RoomReConnectConfirm, Qt::QueuedConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
            &RMainScreenBusiness::slot_RoomLeaveConfirm, Qt::QueuedConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomStateConfirm, this,
            &RMainScreenBusiness::slot_RoomStateConfirm, Qt::QueuedConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomEndConfirm, this,
            &RMainScreenBusiness::slot_RoomEndConfirm, Qt::QueuedConnection);
    // The roster follows the adapter's reports as it delivers them, in their
    // order, each joined, left or cleared at once: a queued hop per member
    // (a posted event and a wake of the GUI thread each) was a large part of
    // a large room's joins. The entry and the leave clear it from here too,
    // so that a member reported after them is never cleared by their queued
    // handling.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
            [this](const RFacadeResult &result, const RFacadeRoomInfo &room) {
                if (result.bSuccess && !room.isWaitArea)
                    clearRoster();
            });
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
            [this] { clearRoster(); });
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserJoinConfirm, this,
            &RMainScreenBusiness::slot_UserJoinConfirm);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserLeaveConfirm, this,
            &RMainScreenBusiness::slot_UserLeaveConfirm);
}

void RMainScreenBusiness::setConfiguration(zqpaas::Configuration configuration)
{
    m_configuration = configuration;
}

QString RMainScreenBusiness::tipFor(bool start, const RFacadeResult &result)
{
    switch (result.iErrorCode) {
    case 1:
        return tr("Token Null");
    case 2:
        return tr("meeting ID Null");
    case 4:
        return tr("In the meeting");
    case -13:
        return tr("The host has prevented participants from initiating desktop sharing");
    default:
        break;
    }
    if (result.strErrorReason.empty())
        return start ? tr("Starting a meeting Fails") : tr("Joining a Conference Fails");
    return QString::fromStdString(result.strErrorReason);
}

void RMainScreenBusiness::showTip(const QString &tip)
{
    if (tip.isEmpty())
        return;
    rtraceLog(2, "RMainScreenBusiness: tip \"{0}\"", tip.toStdString());
    if (m_param && m_param->mainWindowView)
        m_param->mainWindowView->showShowTipWidget(tip.toStdString());
}

void RMainScreenBusiness::reportFailure(const RFacadeResult &result, const std::string &roomId)
{
    // Every refused start or join is reported, whatever its code: the host
    // waits for exactly one answer per request.
    zqpaas::RRoomInfo room;
    room.roomId = roomId;
    answerEntry(toResult(result), room);
}

bool RMainScreenBusiness::getHavePwd(const std::string &token, const std::string &roomId)
{
    bool hasPwd = false;
    if (m_rtcEngine)
        m_rtcEngine->getHavePwd(token, roomId, hasPwd);
    return hasPwd;
}

void RMainScreenBusiness::askHavePwd(const std::string &token, const std::string &roomId,
                                     std::function<void(const RFacadeResult &, bool)> then)
{
    // The join stays open until its answer: the user's next request gives
    // it up.
    giveUpOpenJoin(replacedJoin());
    const std::uint64_t ticket = ++m_pwdTicket;
    m_openJoin = OpenJoin{ticket, roomId, false};
    const auto answered = [ticket, roomId, then](RMainScreenBusiness *self,
                                                 const RFacadeResult &result, bool hasPwd) {
        if (!self->m_openJoin || self->m_openJoin->ticket != ticket) {
            // Given up (and answered to the host) when the user moved on.
            rtraceLog(2,
                      "RMainScreenBusiness: the password answer for {0} dropped, the user "
                      "moved on",
                      roomId);
            return;
        }
        then(result, hasPwd);
    };
    if (!m_rtcEngine) {
        answered(this, RFacadeResult(), false);
        return;
    }
    const std::shared_ptr<PwdMailbox> mailbox = m_pwdMailbox;
    m_rtcEngine->askHavePwd(
        token, roomId, [mailbox, answered](const RFacadeResult &result, bool hasPwd) {
            Zq::RMutexLocker lock(mailbox->lock);
            RMainScreenBusiness *self = mailbox->target;
            if (!self)
                return;
            QMetaObject::invokeMethod(
                self, [self, answered, result, hasPwd] { answered(self, result, hasPwd); },
                Qt::QueuedConnection);
        });
}

RFacadeResult RMainScreenBusiness::replacedJoin()
{
    RFacadeResult r;
    r.bSuccess = false;
    r.iErrorCode = -1;
    r.strErrorReason = tr("The join was replaced by a later request").toStdString();
    return r;
}

void RMainScreenBusiness::giveUpOpenJoin(const RFacadeResult &result)
{
    if (!m_openJoin)
        return;
    const std::string roomId = m_openJoin->roomId;
    rtraceLog(2, "RMainScreenBusiness: the join of {0} is given up ({1}), code {2}", roomId,
              m_openJoin->askingUser ? "its password was asked" : "its question was open",
              result.iErrorCode);
    const bool askingUser = m_openJoin->askingUser;
    m_openJoin.reset();
    // Its password window goes with it, and what was typed there.
    if (askingUser && m_param && m_param->mainWindowView)
        m_param->mainWindowView->hideEnterPwdWidget();
    reportFailure(result, roomId);
}

void RMainScreenBusiness::noteEntry(std::uint64_t userId, const RFacadeRoomConfiguration &config)
{
    // The views ask the shared records who entered and on what screen.
    RDaveVOMeetingData::instance()->setUserId(userId);
    RDaveVOContext::instance().setProScreen(config.isProScreen);
}

void RMainScreenBusiness::startMeeting(const std::string &token, const std::string &roomId,
                                       std::uint64_t userId, RFacadeRoomConfiguration &config)
{
    giveUpOpenJoin(replacedJoin());
    m_entryOpen = true;
    m_entryCancelled = false;
    stopSpeakerTest();
    beginStart(token, roomId, userId, config);
}

void RMainScreenBusiness::stopSpeakerTest()
{
    // The meeting takes the speaker: a test sound still playing from the
    // settings stops first.
    RIDeviceSettingView *settings = m_param ? m_param->deviceSettingView : nullptr;
    if (!settings)
        return;
    bool testing = false;
    settings->signal_isAudioOutputTest(testing);
    if (!testing)
        return;
    rtraceLog(2, "RMainScreenBusiness: the speaker test stops for the meeting");
    settings->signal_testAudioOutputDevice(std::string(), std::string(), false);
}

void RMainScreenBusiness::beginStart(const std::string &token, const std::string &roomId,
                                     std::uint64_t userId, RFacadeRoomConfiguration &config)
{
    m_token = token;
    m_roomId = roomId;
    m_userId = userId;
    m_roomConfig = config;
    noteEntry(userId, config);
    if (!m_rtcEngine)
        return;
    if (m_leaving) {
        rtraceLog(2, "RMainScreenBusiness: start of {0} waits for the leave", roomId);
        RFacadeRoomConfiguration kept = config;
        m_afterLeave.push_back([this, token, roomId, userId, kept]() mutable {
            beginStart(token, roomId, userId, kept);
        });
        return;
    }
    const RFacadeResult result = m_rtcEngine->startRoom(token, roomId, config);
    if (!result.bSuccess) {
        showTip(tipFor(true, result));
        reportFailure(result, roomId);
        return;
    }
    // A projection's window says what it is for, not which room.
    if (RDaveVOContext::instance().isProScreen() && m_param && m_param->mainWindowView)
        m_param->mainWindowView->setScreenTilte(tr("屏幕共享中......"));
}

void RMainScreenBusiness::joinMeeting(const std::string &token, const std::string &roomId,
                                      std::uint64_t userId, RFacadeRoomConfiguration &config)
{
    // A join asked while another one waits for its question or its password
    // replaces it.
    giveUpOpenJoin(replacedJoin());
    m_entryOpen = true;
    m_entryCancelled = false;
    stopSpeakerTest();
    const bool same = isInMeeting() && token == m_token &&
                      (roomId == m_roomId || m_roomId.empty()) && userId == m_userId;
    m_token = token;
    m_roomId = roomId;
    m_userId = userId;
    m_roomConfig = config;
    noteEntry(userId, config);
    // Without a meeting window there is nobody to ask for a missing
    // password, and a password given or a rejoin of the same meeting needs
    // no question, nor does a join without a login or a room (refused at
    // once): the join goes on and the service judges it.
    if (same || !config.roomPwd.empty() || !m_param || !m_param->mainWindowView || !m_rtcEngine ||
        token.empty() || roomId.empty()) {
        doJoinMeeting(token, roomId, userId, config);
        return;
    }
    // A join the facade would refuse now (another one under way) is refused
    // now, not after a question that could wait seconds for the service.
    const RFacadeResult refusal = m_rtcEngine->canEnter();
    if (!refusal.bSuccess) {
        doJoinMeeting(token, roomId, userId, config);
        return;
    }
    const RFacadeRoomConfiguration kept = config;
    askHavePwd(token, roomId,
               [this, token, roomId, userId, kept](const RFacadeResult &result, bool hasPwd) {
                   if (!result.bSuccess) {
                       // The question failed (the service not reached, an answer not
                       // understood): a meeting without a password must stay joinable,
                       // so the join goes on without one and the service judges it; its
                       // answer is the join's one report.
                       rtraceLog(3,
                                 "RMainScreenBusiness: the password question for {0} failed, "
                                 "code {1}; joining without a password",
                                 roomId, result.iErrorCode);
                   } else if (hasPwd && m_param && m_param->mainWindowView) {
                       // The join stays open: the password the user types goes on
                       // with it, the window's cancel gives it up.
                       m_openJoin->askingUser = true;
                       rtraceLog(2, "RMainScreenBusiness: meeting {0} asks for its password",
                                 roomId);
                       // Also on the error stream, which the meeting program's host
                       // keeps in its log.
                       qInfo("join: meeting %s waits for its password", roomId.c_str());
                       // The host holds its time-out for the join while the user
                       // decides.
                       if (m_param->engineCallBack)
                           m_param->engineCallBack->joinMeetingWaitingCallback(true);
                       m_param->mainWindowView->showEnterPwdWidget();
                       return;
                   }
                   m_openJoin.reset();
                   doJoinMeeting(token, roomId, userId, kept);
               });
}

void RMainScreenBusiness::slot_enterPwdConfirm(const std::string &pwd)
{
    if (!m_openJoin || !m_openJoin->askingUser) {
        // A window left from a join the user has moved on from.
        rtraceLog(2, "RMainScreenBusiness: a password with no join waiting for it dropped");
        return;
    }
    m_openJoin.reset();
    // The join goes on to the service: the host's time-out runs again.
    if (m_param && m_param->engineCallBack)
        m_param->engineCallBack->joinMeetingWaitingCallback(false);
    m_roomConfig.roomPwd = pwd;
    doJoinMeeting(m_token, m_roomId, m_userId, m_roomConfig);
}

void RMainScreenBusiness::slot_enterPwdCancel()
{
    if (!m_openJoin || !m_openJoin->askingUser)
        return;
    // The host hears the join's end as a join without the meeting's password
    // would be answered by the service.
    RFacadeResult cancelled;
    cancelled.bSuccess = false;
    cancelled.iErrorCode = kNoPasswordCode;
    cancelled.strErrorReason = tr("No meeting password was entered").toStdString();
    giveUpOpenJoin(cancelled);
}

void RMainScreenBusiness::doJoinMeeting(std::string token, std::string roomId, std::uint64_t userId,
                                        RFacadeRoomConfiguration config)
{
    if (!m_rtcEngine)
        return;
    if (m_leaving) {
        rtraceLog(2, "RMainScreenBusiness: join of {0} waits for the leave", roomId);
        m_afterLeave.push_back([this, token, roomId, userId, config] {
            doJoinMeeting(token, roomId, userId, config);
        });
        return;
    }
    const RFacadeResult result = m_rtcEngine->joinRoom(token, roomId, config);
    if (!result.bSuccess) {
        showTip(tipFor(false, result));
        reportFailure(result, roomId);
    }
}

void RMainScreenBusiness::slot_RoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo room)
{
    if (m_entryCancelled) {
        // The entry the user gave up: a refusal says nothing more, and a
        // room the library took before the Cancel reached it is left again
        // without being shown.
        rtraceLog(2, "RMainScreenBusiness: the cancelled entry of {0} answered {1}", room.roomId,
                  result.bSuccess);
        if (!result.bSuccess)
            return;
        if (room.isWaitArea) {
            leaveWaitingRoom();
        } else if (m_rtcEngine) {
            const RFacadeResult left = m_rtcEngine->leaveRoom();
            m_leaving = m_leaving || left.bSuccess;
        }
        if (RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr)
            window->hideMainWidget(true);
        return;
    }
    if (result.bSuccess && room.isWaitArea) {
        // The admission (or refusal) that follows is the join's answer;
        // meanwhile the entrant's window says that he waits, and where.
        rtraceLog(2, "RMainScreenBusiness: waiting to be let into {0}", room.roomId);
        if (RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr) {
            window->showTransitionPage(RIMainWindowView::ePage_Wait, rudvane::eRoomState(0));
            window->enterWaitGroup(room.roomName, room.roomId);
        }
        // However long the chair takes, the join is not lost: the host holds
        // its time-out until the answer.
        if (m_param && m_param->engineCallBack)
            m_param->engineCallBack->joinMeetingWaitingCallback(true);
        return;
    }
    // Joined: the microphone button's device menu starts from the meeting's
    // devices, which its later device notices are told against (the last
    // speaker gone, another default).
    if (result.bSuccess) {
        if (RIAudioView *audio = m_param ? m_param->audioView : nullptr) {
            // An audience member only listens: the microphone button is a
            // speaker indicator.
            if (room.isAudience)
                audio->showSpeakerOnly(false);
            audio->setDisconnectAudioVisible(!room.isAudience);
            audio->updateAudioDevices();
        }
        // A projection's window shows its share, not the meeting's controls.
        RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
        if (window && !m_roomConfig.isProScreen)
            showJoinedRoom(*window, room);
    }
    if (result.bSuccess && m_roomConfig.isProScreen && m_proScreenRequest && m_param &&
        m_param->meetingShareView) {
        // A projection's entry: the share it was joined for starts now.
        m_param->meetingShareView->signal_startShare(*m_proScreenRequest);
    }
    if (!result.bSuccess) {
        QString tip = QString::fromStdString(result.strErrorReason);
        if (tip.isEmpty())
            tip = tr("network anomaly");
        if (result.iErrorCode == -13)
            tip = tr("The host has prevented participants from initiating desktop sharing");
        showTip(tip);
    }
    zqpaas::RRoomInfo info;
    info.roomId = room.roomId;
    info.confId = room.confId;
    info.roomName = room.roomName;
    info.startTime = room.startTime;
    info.endTime = room.endTime;
    info.companyId = room.companyId;
    info.isAudience = room.isAudience;
    info.isWaitArea = room.isWaitArea;
    info.userId = room.userId;
    info.bHaveEncrypt = room.isEncrypted;
    answerEntry(toResult(result), info);
}

void RMainScreenBusiness::showJoinedRoom(RIMainWindowView &window, const RFacadeRoomInfo &room)
{
    if (room.isAudience) {
        // The audience's page (RAudientBusiness turns to it) has no top-bar
        // buttons to light, and its title names the room.
        window.updateLocalStyleState(zqview::eMainTopBar_AllOff);
        setWindowTitleFor(room.roomId, room.roomName, room.isEncrypted);
    } else {
        window.setControBarVisible(true);
        RIMeetingShareControlView *bar = m_param->shareControlView;
        if (!RDaveVOContext::instance().isAudioConnected() && bar) {
            bar->setAudioBtnVisible(false);
            bar->setDisconnectAudioBtnVisible(true);
        }
    }
    // The noise suppression the settings chose is given to the meeting's
    // audio again.
    if (rudvane::RAudioDeviceMgr *audio = m_param->audioDeviceMgr)
        audio->setAudioNsStatus(audio->getAudioNsStatus());
    window.setSmallVideoWidgetInit(true);
}

void RMainScreenBusiness::leaveMeeting()
{
    giveUpOpenJoin(replacedJoin());
    // A room still reconnecting (the attempts running, or used up and the
    // user not back) is the user's meeting all the same: the leave ends the
    // attempts and the host hears it as any leave, or its program would
    // wait for an answer that never comes.
    if (!isInMeeting() && RDaveVOContext::instance().isReconnecting()) {
        leaveReconnectingRoom();
        return;
    }
    if (!isInMeeting()) {
        rtraceLog(2, "RMainScreenBusiness::leaveMeeting not is InMeeting");
        return;
    }
    const RFacadeResult result = m_rtcEngine->leaveRoom();
    m_leaving = m_leaving || result.bSuccess;
    if (!result.bSuccess)
        showTip(result.strErrorReason.empty() ? tr("Failed to leave the meeting")
                                              : QString::fromStdString(result.strErrorReason));
}

void RMainScreenBusiness::leaveReconnectingRoom()
{
    if (!m_rtcEngine)
        return;
    // The room leaves its channel and ends the attempts; with no call to
    // leave, nothing confirms it later, so the leave is complete here: the
    // window goes and the host hears that the user left.
    const RFacadeResult result = m_rtcEngine->leaveRoom();
    rtraceLog(2, "RMainScreenBusiness::leaveMeeting while the room reconnects: {0} {1}",
              result.bSuccess, result.iErrorCode);
    if (result.bSuccess) {
        m_leaving = true;
        return;
    }
    if (RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr) {
        window->setIsAudience(false);
        window->hideMainWidget(true);
    }
    slot_RoomLeaveConfirm(RFacadeResult{true, 0, std::string()});
}

void RMainScreenBusiness::endMeeting()
{
    giveUpOpenJoin(replacedJoin());
    if (!isInMeeting()) {
        showTip(tr("Failed to End a Meeting"));
        return;
    }
    const RFacadeResult result = m_rtcEngine->endRoom();
    m_leaving = m_leaving || result.bSuccess;
    if (!result.bSuccess)
        showTip(result.strErrorReason.empty() ? tr("Failed to End a Meeting")
                                              : QString::fromStdString(result.strErrorReason));
}

void RMainScreenBusiness::slot_RoomLeaveConfirm(RFacadeResult result)
{
    // An annotation over a share ends first: its canvas and tools are
    // windows of their own, which would stay over the screen.
    if (m_param && m_param->shareControlView)
        m_param->shareControlView->closeMark();
    if (RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr) {
        if (m_param->shareControlView)
            m_param->shareControlView->slot_stop_share();
        // Whoever asked for the leave, the meeting's window and the windows
        // of its panels go, emptied for the next meeting.
        resetViews(true, true);
        if (!result.bSuccess)
            window->showShowTipWidgetDependMain(result.strErrorReason);
        window->resetData(true);
        window->hideMainWidget(true);
        rudvane::RRScreenShareMgr *share = m_param->screenShareMgr;
        if (result.bSuccess && share && share->getShareState() != 0) {
            rudvane::RScreenConfig config;
            share->getScreenConfig(config);
            if (config.isWaterMark)
                window->hideWaterMarkWidget();
        }
    }
    if (m_param && m_param->engineCallBack)
        m_param->engineCallBack->leaveMeetingCallback(toResult(result));
    m_leaving = false;
    std::deque<std::function<void()>> waiting;
    waiting.swap(m_afterLeave);
    for (std::function<void()> &entry : waiting)
        entry();
}

void RMainScreenBusiness::slot_RoomEndConfirm(RFacadeResult result)
{
    if (m_param && m_param->engineCallBack)
        m_param->engineCallBack->endMeetingCallback(toResult(result));
}

void RMainScreenBusiness::addToRoster(const RFacadeUserInfo &user)
{
    // A member who joins again moves to the end, as a new join.
    removeFromRoster(user.userId);
    m_rosterIndex.emplace(user.userId, m_roster.size());
    m_roster.push_back(user);
}

void RMainScreenBusiness::removeFromRoster(std::int64_t userId)
{
    const auto found = m_rosterIndex.find(userId);
    if (found == m_rosterIndex.end())
        return;
    const std::size_t at = found->second;
    m_rosterIndex.erase(found);
    m_roster.erase(m_roster.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < m_roster.size(); ++i)
        m_rosterIndex[m_roster[i].userId] = i;
}

void RMainScreenBusiness::clearRoster()
{
    m_roster.clear();
    m_rosterIndex.clear();
}

void RMainScreenBusiness::slot_UserJoinConfirm(RFacadeUserInfo user)
{
    // The trace notes the roster with the burst, as the error stream does:
    // each member's join has its own line from the room adapter already.
    addToRoster(user);
    m_lastJoined = user.userId;
    if (m_joinsToNote++ == 0)
        QMetaObject::invokeMethod(this, &RMainScreenBusiness::noteRoster, Qt::QueuedConnection);
}

void RMainScreenBusiness::noteRoster()
{
    // Also on the error stream, which the meeting program's host keeps in
    // its log: the roster is seen there while there is no meeting window.
    // Once the joins handed over together are in: a line (and a write) per
    // member of a large room cost more than everything else its join does.
    const int joined = std::exchange(m_joinsToNote, 0);
    if (joined == 1) {
        qInfo("roster: user %lld joined, %d in the roster", static_cast<long long>(m_lastJoined),
              static_cast<int>(m_roster.size()));
        rtraceLog(2, "RMainScreenBusiness: user {0} joined, {1} in the roster", m_lastJoined,
                  m_roster.size());
    } else if (joined > 1) {
        qInfo("roster: %d users joined, %d in the roster", joined,
              static_cast<int>(m_roster.size()));
        rtraceLog(2, "RMainScreenBusiness: {0} users joined, {1} in the roster", joined,
                  m_roster.size());
    }
}

void RMainScreenBusiness::slot_UserLeaveConfirm(qint64 userId)
{
    removeFromRoster(userId);
    rtraceLog(2, "RMainScreenBusiness: user {0} left, {1} in the roster", userId, m_roster.size());
}

} // namespace Zq::RDaveVOPresenter
