#pragma once

#include "messages/RParticipant_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RTaskThread.h"
#include "platform/corelib/RThreadChecker.h"
#include "platform/plugincore/RAccountInfo.h"
#include "platform/plugincore/RoomConfiguration.h"

#include <QColor>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cadrimo_export.h"

class QJsonObject;
class QString;
class QWidget;
class RDaveVOClientChannel;
class RDaveVOClientService;
class VideoClientCallBack;
struct RResult;
struct RRoomInfo;

// The process-wide meeting client. A join or start goes to the meeting
// program (Jolvern, beside this program): the first one starts it, sends it
// the login as "initialize" and the account name as "setAccount", then the
// request; later ones reuse the running program (and send the set-up again
// only when the login changed). A join or start of the meeting that runs
// brings it to the front and asks nothing. Its replies come back as callbacks on the
// GUI thread: the join result (exactly one per join or start: a program that
// does not start, ends, or stays silent past the join time-out answers a
// failed join), the leave and end results. A program that ends outside a
// join reports ipcNotStartCallback, or a failed leave during a meeting.
//
// The login record's fields travel as: appId, suid (userId), nickname
// (userName), serverAddress (domains), proxyAddress (proxyDomains), token,
// proCompanyId (proxyCompanyId), version (appVer), systemInfo (appendInfo),
// sameDomain (bUserProDomain: the service is reached through the proxy
// address, which the login record's same-domain flag says), hasEdgeGroup
// and isSupportServer6; clientType is 0.
//
// The has-password question asks the service directly, on the client's
// worker thread, through the service the program's set-up hands down
// (setService: the REST client's, which lives in a layer above this one).
// Everything else it keeps as told and answers the state questions from
// that. Every call is recorded (secrets left out), so
// the shell's command handling can be checked against it.
class CADRIMO_EXPORT RDaveVOClient
{
public:
    static RDaveVOClient *getInstance();
    // Ends and frees the client; getInstance afterwards makes a new one.
    static void destoryVideoClient();
    // What the client asks of the service, for every client of the process
    // (one made after destoryVideoClient too); without one a question is
    // answered 503 and asks nothing. A question already asked keeps the
    // service it was asked of.
    static void setService(std::shared_ptr<RDaveVOClientService> service);
    static std::shared_ptr<RDaveVOClientService> service();

    void setCallBack(VideoClientCallBack *callback);
    VideoClientCallBack *callBack() const;

    // Both are answered later through the callback (on the client's worker
    // thread), with the login information's token; 0 when the request is
    // queued, -1 when there is no meeting number.
    int joinMeeting(const std::string &meetNumber, const RoomConfiguration &config);
    int startMeeting(const std::string &meetNumber, const RoomConfiguration &config);
    void setLoginInfo(const RAccountInfo &account);
    void setAccountName(const std::string &name);
    void setTranscriptionDisplay(const std::string &text);
    bool isMeetingRunning() const;
    void leaveMeeting();
    void logoutNotice();
    void reset(int a, int b, int c, int d, int e);
    std::string getConferenceID() const;
    // Whether the conference needs a password, as the service answers (the
    // token stays unrecorded). Waits for the service (at most the REST
    // client's time-out); outcome, when given, receives the service's error
    // (bSuccess false and false returned) or success.
    bool getHasPwd(const std::string &token, const std::string &conferenceId,
                   RResult *outcome = nullptr);
    // The same question without waiting: `answered` gets whether the meeting has a password and
    // the outcome, on the client's worker thread (not at all when the client ends first). False
    // when the client is ending and nothing was asked.
    bool askHasPwd(const std::string &token, const std::string &conferenceId,
                   std::function<void(bool hasPwd, const RResult &outcome)> answered);
    void changeVideoFontSize(int size);
    void changeVideoFontColor(const QColor &color);
    void changeVideoBackgroundColor(const QColor &color);
    void setRoomPollDurationTime(int milliseconds);
    // The meeting's state flag (true until the meeting driver says more).
    bool getMeetingState() const;
    void showSettingPage(int x, int y, int width, int height, bool visible);
    // Invites terminals into the running meeting (mode 0, 1 or 2; the
    // invitation kinds as numbers).
    void invite(const std::vector<slothjson::RParticipant_t> &participants, int mode,
                const std::vector<int> &types);

    // What the meeting driver reports of the service's push channel: a message, handed to the
    // callback's pushServerRecvMsgCallback (its answer; false without a callback), and a request
    // for the invitation widget. Called on the driver's thread; the text stays unrecorded.
    bool pushChannelMessage(const std::string &text);
    void inviteWidgetRequest(const std::string &request);

    // State the meeting driver sets (and tests set in its place).
    void setMeetingRunning(bool running, const std::string &conferenceId = std::string());
    void setMeetingState(bool state);

    // The meeting program: "<program folder>/Jolvern" unless set.
    void setProgramPath(const std::string &path);
    std::string programPath() const;
    // A join the program leaves unanswered this long fails (60 s).
    void setJoinTimeoutMs(int milliseconds);
    // The running meeting program's process id, 0 when none runs (GUI
    // thread).
    qint64 meetingProgramPid() const;

    // The room id and configuration of the last join or start.
    std::string lastRoomId() const;
    RoomConfiguration lastRoom() const;
    // Joins the last meeting that ran (its join or start answered as
    // entered) again, with the configuration it was entered with (after the
    // meeting program ended by itself in it); -1 when none ran under the
    // present login.
    int rejoinLastMeeting();

    RAccountInfo loginInfo() const;
    std::string accountName() const;
    // The sound device the live player plays on: "/audio/outputName" of
    // "davevo.ini" in the configuration folder, "default" (the system's own
    // device) when it is not set. Read afresh on every call.
    std::string audioOutputName() const;
    // The recorded calls, oldest first: "joinMeeting 123", "leaveMeeting" …
    // Only the newest are kept, as the client lives as long as the process:
    // when full, the oldest quarter is dropped at once.
    static constexpr size_t kCallLogLimit = 4096;
    std::vector<std::string> calls() const;
    void clearCalls();

    // The device-detection page. The device-detection plug-in registers how
    // to make it (its wizard over the plug-in bus); the first call on the GUI
    // thread makes it, later calls answer the same page, which the client
    // owns. Null without a maker, off the GUI thread, or when the maker made
    // none (the next call asks again).
    using DevicePageMaker = std::function<QWidget *()>;
    void setDevicePageMaker(DevicePageMaker maker);
    QWidget *deviceDetectionWidget();

private:
    RDaveVOClient();
    ~RDaveVOClient();
    void record(std::string call) ZQ_REQUIRES(m_mutex);
    // Queues work for the worker thread, starting it on first use; false
    // once the client is ending.
    bool post(std::function<void()> task) ZQ_EXCLUDES(m_mutex);
    // Hands a join or start to the meeting program (on the GUI thread).
    int enterMeeting(bool start, const std::string &meetNumber, const RoomConfiguration &config)
        ZQ_EXCLUDES(m_mutex);
    // The replies of the meeting program, on the GUI thread.
    void onReply(const QString &type, const QJsonObject &content) ZQ_EXCLUDES(m_mutex);
    void onProgramEnded(int code) ZQ_EXCLUDES(m_mutex);
    // Answers the waiting join the reply names (by its room number), else
    // the oldest one.
    void answerJoin(const RResult &result, const RRoomInfo *room) ZQ_EXCLUDES(m_mutex);
    // Asks the meeting program to bring the meeting it runs to the front.
    void showRunningMeeting(bool start, const std::string &conferenceId) ZQ_EXCLUDES(m_mutex);
    // Fails every join still waiting (the program went silent or ended).
    void failWaitingJoins(const RResult &result) ZQ_EXCLUDES(m_mutex);
    // Runs fn on the GUI thread (at once when already there).
    void onGui(std::function<void()> fn);
    // Hands a request to the meeting program when one runs (none is started
    // for it).
    void toRunningProgram(const QString &payload);

    // The GUI thread drives the client; the worker thread (and the meeting
    // driver) reports from its own.
    mutable Zq::RMutex m_mutex;
    VideoClientCallBack *m_callback ZQ_GUARDED_BY(m_mutex) = nullptr;
    // The calls to a callback under way, by thread. No lock is held while a
    // callback runs, so that it may itself set another callback or join
    // another meeting (an accepted invitation does); setCallBack waits until
    // no other thread is still calling the callback it replaces.
    struct CallUnderWay
    {
        std::thread::id thread;
        VideoClientCallBack *callback = nullptr;
    };
    std::vector<CallUnderWay> m_callsUnderWay ZQ_GUARDED_BY(m_mutex);
    std::condition_variable m_callEnded;
    // The present callback, its call registered as under way (null: none,
    // nothing registered). The scope ends the call.
    VideoClientCallBack *beginCall() ZQ_REQUIRES(m_mutex);
    void endCall(VideoClientCallBack *callback) ZQ_EXCLUDES(m_mutex);
    class CallScope;
    // The worker thread: the client's end stops it and does not wait for it
    // (an exchange under way ends within the REST client's time-out by
    // itself, and its answer is dropped); the thread is joined off the
    // caller's thread (at the latest as the process ends).
    Zq::RTaskThread m_worker;
    RAccountInfo m_account ZQ_GUARDED_BY(m_mutex);
    // Counts the logouts, so that work begun under an earlier login is known.
    std::uint64_t m_login ZQ_GUARDED_BY(m_mutex) = 0;
    std::string m_accountName ZQ_GUARDED_BY(m_mutex);
    std::string m_transcription ZQ_GUARDED_BY(m_mutex);
    bool m_running ZQ_GUARDED_BY(m_mutex) = false;
    std::string m_conferenceId ZQ_GUARDED_BY(m_mutex);
    std::vector<std::string> m_calls ZQ_GUARDED_BY(m_mutex);
    bool m_meetingState ZQ_GUARDED_BY(m_mutex) = true;
    std::string m_lastRoomId ZQ_GUARDED_BY(m_mutex);
    RoomConfiguration m_lastRoom ZQ_GUARDED_BY(m_mutex);
    // The last meeting that ran, its configuration and its login.
    std::string m_ranRoomId ZQ_GUARDED_BY(m_mutex);
    RoomConfiguration m_ranRoom ZQ_GUARDED_BY(m_mutex);
    std::uint64_t m_ranLogin ZQ_GUARDED_BY(m_mutex) = 0;
    // The joins and starts waiting for their answers, oldest first: each
    // gets exactly one.
    struct PendingJoin
    {
        bool start = false;
        std::string number;
        std::uint64_t login = 0;
        RoomConfiguration config;
    };
    std::deque<PendingJoin> m_pendingJoins ZQ_GUARDED_BY(m_mutex);
    std::string m_programPath ZQ_GUARDED_BY(m_mutex);
    // Made with the client; lives on the GUI thread (null without an
    // application object).
    RDaveVOClientChannel *const m_channel;
    // The device page and its maker belong to the GUI thread (the calls
    // refuse any other).
    void destroyDevicePage();
    Zq::RThreadChecker m_pageThread;
    DevicePageMaker m_devicePageMaker ZQ_GUARDED_BY(m_pageThread);
    QPointer<QWidget> m_devicePage ZQ_GUARDED_BY(m_pageThread);
};
