#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcFacadeTypes.h"
#include "platform/corelib/RMutex.h"
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QString>

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mivarex_export.h"

namespace slothjson {
struct PelmarkShareReq_t;
}

namespace Zq::RDaveVOPresenter {

class RShareAudioRelay;

// Carries a meeting from entry to exit: starts and joins through the facade,
// and reports every start or join to the engine's callback exactly once (a
// refusal at once, an accepted request when the facade confirms the room),
// then the leave and the end. Keeps the roster of the meeting.
//
// Without a meeting window yet, tips go to the trace log only.
class MIVAREX_EXPORT RMainScreenBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RMainScreenBusiness(QObject *parent = nullptr);
    ~RMainScreenBusiness() override;

    void init(std::shared_ptr<Param> param) override;
    void setConfiguration(zqpaas::Configuration configuration) override;
    void startMeeting(const std::string &token, const std::string &roomId, std::uint64_t userId,
                      RFacadeRoomConfiguration &config) override;
    void joinMeeting(const std::string &token, const std::string &roomId, std::uint64_t userId,
                     RFacadeRoomConfiguration &config) override;
    void leaveMeeting() override;
    void endMeeting() override;

    // The password question, answered within the call (the service's
    // answer may take seconds: never on the GUI thread).
    bool getHavePwd(const std::string &token, const std::string &roomId);
    // The same question asked without waiting (on a thread of the
    // facade's): the call returns at once and then gets the question's
    // result and the flag on the GUI thread, unless the user moved on
    // meanwhile (another start or join, a leave or an end): only the latest
    // entry continues.
    void askHavePwd(const std::string &token, const std::string &roomId,
                    std::function<void(const RFacadeResult &result, bool hasPwd)> then);

    // Where the rejoin settings are kept; empty: config/davevo.ini in the
    // application folder.
    void setSettingsPath(const QString &iniPath) { m_settingsPath = iniPath; }
    // The random extra added to the rejoin interval, in whole seconds from
    // min to max; tests choose it.
    void setRandomSeconds(std::function<int(int min, int max)> pick) { m_randomSeconds = pick; }

    // The tip a refused start or join shows.
    static QString tipFor(bool start, const RFacadeResult &result);
    // The refusal a join whose password window was closed without one is
    // answered with: the service's code for a join without the meeting's
    // password.
    static constexpr int kNoPasswordCode = 40005;
    // The refusal a join that waited for its password question or its
    // password is answered with when the user's next request replaced it.
    static RFacadeResult replacedJoin();

    // The participants of the current meeting (not the local user).
    std::vector<RFacadeUserInfo> roster() const { return m_roster; }

public Q_SLOTS:
    void slot_RoomJoinConfirm(Zq::RDaveVOPresenter::RFacadeResult result,
                              Zq::RDaveVOPresenter::RFacadeRoomInfo room);
    void slot_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_RoomEndConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_UserJoinConfirm(Zq::RDaveVOPresenter::RFacadeUserInfo user);
    void slot_UserLeaveConfirm(qint64 userId);
    void doJoinMeeting(std::string token, std::string roomId, std::uint64_t userId,
                       Zq::RDaveVOPresenter::RFacadeRoomConfiguration config);
    // The password the window asked for: the join waiting for it goes on.
    void slot_enterPwdConfirm(const std::string &pwd);
    // The password window closed without one: the join waiting for it is
    // given up and answered as refused.
    void slot_enterPwdCancel();

    // Room events.
    void slot_RoomReConnectConfirm(int state);
    void slot_RoomStateConfirm(Zq::RDaveVOPresenter::RFacadeResult result, int roomState);
    void slot_PushServerMgr(const std::string &message);
    void slot_PushServerIsConnected(bool connected);
    void slot_ChairTransferConfirm(int newUserId, int oldUserId);
    void slot_userVideoStateUpdate(qint64 userId, int videoState);
    // The own camera button's change, as the video presenter made it: the
    // window shows it, with no word of the host.
    void slot_ownVideoStateChanged(qint64 userId, int videoState);

    // Window requests. Chair transfer, removal, focus lock and camera
    // control are sent only by the chair or a co-host; the service still
    // decides.
    void slot_transferMaster(int newUserId);
    void slot_dropUser(int userId);
    void slot_setLockFocusVideo(const rudvane::RUserVideoInfo &video, bool lock);
    void slot_reqVideoControl(unsigned long long userId, int op);
    void slot_getShareWaterMark(bool &waterMark, int &userId);
    void slot_getIsSharing(bool &sharing, int &userId);

private:
    void noteEntry(std::uint64_t userId, const RFacadeRoomConfiguration &config);
    void connectViews();
    // The context menu: the layout manager names the participant under a
    // point of the window's video (RMainScreenContextMenu.cpp).
    void connectContextMenu(RIMainWindowView *window);
    // The chair's caption (RMainScreenSubtitle.cpp): the window's start and
    // stop go to the room, a refusal becomes a tip, and the room's
    // confirmations (ours and another chair's) come back to the window.
    void connectSubtitle(RIMainWindowView *window);
    // A refused caption was shown at once by the window: it goes back to
    // what the room last confirmed.
    void restoreConfirmedCaption();
    bool m_captionRunning = false;
    rudvane::RSubtitleInfo m_confirmedCaption;
    // The push server's messages and the sign-in state asked after a join
    // (RMainScreenFeatures.cpp).
    void connectFeatures();
    void applyRejoinSettings();
    bool isChairOrCoHost() const;
    int localUserId() const;
    void transfer(int newUserId);
    // The participants panel's hand-over of the chair and its roll-call
    // question.
    void connectParticipantChair();
    void reportFailure(const RFacadeResult &result, const std::string &roomId);
    // The start itself, after an open join was given up: a start held back
    // by a leave comes here again, giving up nothing newer.
    void beginStart(const std::string &token, const std::string &roomId, std::uint64_t userId,
                    RFacadeRoomConfiguration &config);
    void showTip(const QString &tip);

    std::string m_token;
    std::string m_roomId;
    std::uint64_t m_userId = 0;
    RFacadeRoomConfiguration m_roomConfig;
    zqpaas::Configuration m_configuration;
    std::vector<RFacadeUserInfo> m_roster;
    // The position of each member in m_roster, so that a join of a large
    // room does not scan it.
    std::unordered_map<std::int64_t, std::size_t> m_rosterIndex;
    void addToRoster(const RFacadeUserInfo &user);
    void removeFromRoster(std::int64_t userId);
    void clearRoster();
    // The joins since the roster was last noted on the error stream: a
    // burst of them is noted once, when it has been handled.
    int m_joinsToNote = 0;
    std::int64_t m_lastJoined = 0;
    void noteRoster();
    // A leave or end the facade took and has not confirmed yet: the library
    // is still leaving, so entries made meanwhile wait for its confirmation
    // and then run in the order they came.
    bool m_leaving = false;
    std::deque<std::function<void()>> m_afterLeave;
    // The own camera as the window last showed it (device state, -1 not yet
    // known), GUI thread. The call server sends the own button's change
    // back as the same command the host's operation is, so only a report
    // that changes what the window shows is the host's.
    int m_ownCamera = -1;
    // A join waiting for its password question's answer or, once the
    // answer said so, for the password the user types. The user's next
    // request (a start, a join, a leave, an end) gives it up: the host, which
    // waits for one answer per join, is then told it was not made. GUI
    // thread only.
    struct OpenJoin
    {
        std::uint64_t ticket = 0;
        std::string roomId;
        bool askingUser = false;
    };
    std::optional<OpenJoin> m_openJoin;
    // Counts the joins that asked the question: an answer with an older
    // ticket is void. GUI thread only.
    std::uint64_t m_pwdTicket = 0;
    // Gives up the open join, if any, and answers it to the host as refused
    // with result.
    void giveUpOpenJoin(const RFacadeResult &result);
    // Where a question's thread posts its answer: to us while we exist (the
    // destructor clears it), so that nothing waits for a question.
    struct PwdMailbox
    {
        Zq::RMutex lock;
        RMainScreenBusiness *target ZQ_GUARDED_BY(lock) = nullptr;
    };
    const std::shared_ptr<PwdMailbox> m_pwdMailbox;
    boost::signals2::scoped_connection m_enterPwd;
    boost::signals2::scoped_connection m_enterPwdCancel;
    QString m_settingsPath;
    std::function<int(int, int)> m_randomSeconds;

    // The participants' camera control (RMainScreenParticipantCamera.cpp):
    // its requests go to the room, the answers back to the participants.
    void connectParticipantCamera(RIMainWindowView *window);
    std::vector<boost::signals2::scoped_connection> m_participantCamera;

    // Another participant's share (RMainScreenShareStates.cpp): the
    // watermark and the annotation marks follow who shares.
public Q_SLOTS:
    void slot_OtherShareStateChanged(int userId, int state);

private:
    void connectShareStates();

    // The room's permission to mark a share (RMainScreenAnnotationMark.cpp):
    // the window and the share bar offer or withdraw the marks.
public Q_SLOTS:
    void slot_AnnotationMarkChanged(bool allowMark);

private:
    void connectAnnotationMark();

    // A video picked in the participants panel ends the window's camera
    // control (RMainScreenLayoutChange.cpp).
    void connectParticipantLayoutChange(RIMainWindowView *window);
    boost::signals2::scoped_connection m_participantLayout;

    // The video watermark (RMainScreenWaterMarks.cpp): the window's request
    // for the company's setting is answered from the room-control manager,
    // and the roster's arrival shows the watermarks.
    void connectWaterMarks(RIMainWindowView *window);
    void fetchVideoWaterMark();
    // The settings file's camera mirrors, given to the current camera once
    // the roster has arrived.
    void applyCameraMirrors();
    // A speaker test of the settings stopped before a start or join.
    void stopSpeakerTest();
    // The meeting window once a join is confirmed: the audience's or a
    // participant's controls.
    void showJoinedRoom(RIMainWindowView &window, const RFacadeRoomInfo &room);

public Q_SLOTS:
    void slot_WaterMarksOnRoster();

private:
    // The room's chair-transfer report (RMainScreenChairTransfer.cpp): the
    // window shows each change of chair once, whether the local user's
    // request or the room's report tells it first.
    void connectChairTransfer();
    bool firstShowingOfChairChange(int newUserId, int oldUserId);
    std::optional<std::pair<int, int>> m_shownChairChange;

    // The current speaker (RMainScreenSpeaker.cpp): named on the small-video
    // strip in the lecture layouts, else by the window's speaker label,
    // while the speaker's microphone is open.
    void connectSpeaker();
    // The type of the layout shown now (the library's lecture styles read
    // 100); 0 without one.
    int currentLayoutType() const;

public Q_SLOTS:
    void slot_UserSpeakConfirm(qint64 userId, QString userName);

    // The room's other reports (RMainScreenRoomReports.cpp): the push
    // server's connection, the audience's applications, the roll call, the
    // meeting's reminder and a participant's camera-control power.
    void slot_RollCallStateChange(const rudvane::RResult &result, bool started);

private:
    void connectRoomReports();
    // The shared media's sound: the share adapter's requests for it are
    // answered on the adapter's thread from blocks the share view filled on
    // the GUI thread.
    void connectShareAudio();
    RShareAudioRelay *m_shareAudio = nullptr;

public Q_SLOTS:
    // An invitation the incoming-call window accepted: the other meeting is
    // joined with this account (a number "room@company" names its company).
    void slot_inviteJoinMeetting(const rudvane::RRoomConfiguration &invited,
                                 const std::string &conferenceId);

private:
    // The incoming-call window (the device-setting view's): its answers, and
    // the meeting's join and leave that mark it.
    void connectInvitations();

public Q_SLOTS:
    // The meeting skin changed: the placeholder pictures and every view
    // take the new one.
    void slot_changeMeetSkin();
    // The share chooser's choice of a client that enters a meeting to
    // project a screen: the meeting is joined, the share follows the entry.
    void slot_joinMeetingByProScreen(const slothjson::PelmarkShareReq_t &request);

private:
    // The window's remaining requests and questions, the share bar's, and
    // the other views' notices that the window answers
    // (RMainScreenWindowRequests.cpp).
    void connectWindowRequests(RIMainWindowView *window);
    void connectCompanionViews();
    // Ends the local user's own share (also any share while the room
    // reconnects).
    void stopLocalShare();
    // A leave asked by the window itself (a projection's end).
    void leaveRoomFromWindow();
    // The host's leave of a room that lost its call and has not got it
    // back.
    void leaveReconnectingRoom();
    void leaveWaitingRoom();
    void joinFromReminder(const rudvane::PelmarkRemindInfo &remind);
    // The projection a pro-screen entry starts once the room confirms it.
    std::shared_ptr<slothjson::PelmarkShareReq_t> m_proScreenRequest;

    // The window's own leave and end, and the joining page's Cancel
    // (RMainScreenEntryExit.cpp).
public Q_SLOTS:
    // The leave panel's leave: the own share ends and the device-setting
    // views forget the room before the room is left.
    void slot_LeaveMeet();
    // The leave panel's end: the own share ends before the room is ended.
    void slot_EndMeet();
    // The joining page's Cancel: the entry under way is given up. The host
    // hears its join answered as not made; a room the library still enters
    // is left as soon as it confirms it.
    void slot_cancelWaitToRoom();

public:
    // The code the host's join is answered with when the user cancelled it.
    static constexpr int kJoinCancelledCode = -2;

private:
    void connectEntryAndExit(RIMainWindowView *window);
    // Every answer to the host's start or join goes through here: the one
    // for an entry the user cancelled was sent already.
    void answerEntry(const zqpaas::RResult &result, const zqpaas::RRoomInfo &room);
    // A start or join taken by the facade whose answer the host waits for.
    bool m_entryOpen = false;
    // The entry the user cancelled, until the next start or join; its late
    // answers from the facade are not passed on.
    bool m_entryCancelled = false;

    // The local user's and the others' moves into and out of the waiting
    // area, the roster's arrival, and renames (RMainScreenWaitArea.cpp).
public Q_SLOTS:
    void slot_participantEvent(const Zq::RDaveVOPresenter::RParticipantEvent &event);
    void slot_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_UserChangeNameConfirm(int userId, const std::string &userName);

    // The role and request notices (RMainScreenRoomNotices.cpp).
    void slot_UserToCoHostConfirm(int op, std::uint64_t userId, bool showNotice);
    void slot_UserReplyHandUpConfirm(int userId, bool agree);
    void slot_onRoomModeConfirm(int roomMode);

private:
    void connectRoomNotices();
    // The share bar's buttons for the local user's role now: the chair's or
    // a co-host's (privileged), or a participant's.
    // withRecord: the bar's record button follows the role too (a change of
    // chair; a co-host's record button is the record view's).
    void updateShareBarForRole(bool privileged, bool withRecord = false);
    // A whiteboard the local user shares covers the window: the components'
    // pages come back above it for the controls a new role brings.
    void raiseComponentsOverOwnWhiteBoard(RIMainWindowView *window);
    void connectWaitArea();
    void onUserJoinWaitArea(int userId);
    void onUserLeaveWaitArea(int userId);
    void onUserFromWaitAreaToRoom(int userId);
    bool isLocalUser(std::int64_t userId) const;
    // The views put back as before a meeting: the window (hidden when
    // asked, its data reset, fully when asked) and the panels of the
    // participants, the layout, the share, the chat, the votes, the sign-in,
    // the statistics, the microphone, the subtitles and the audio switch.
    void resetViews(bool hideWindow, bool full);
    // The window's title for a room: its name (elided) and number, marked
    // as the main screen when the meeting uses more than one.
    void setWindowTitleFor(const std::string &roomId, const std::string &roomName, bool encrypted);
};

} // namespace Zq::RDaveVOPresenter
