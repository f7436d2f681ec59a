#pragma once

#include "quenlorservicelib_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/service/RPublisherKey.h"
#include "platform/service/RServiceIdentity.h"
#include "platform/service/RServiceSeed.h"

#include "platform/http/HttpServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class RPushServer;

namespace rlocalservice {
// What a poll page shows of a poll (RLocalServiceVotePages.cpp).
struct PollShown;
} // namespace rlocalservice

// A local stand-in for the cloud service, for tests and demonstrations on one
// machine: the REST operations the client calls, over HTTPS with a CA of its
// own, and a push websocket; all from the seed data, kept in memory (nothing
// the clients change is written back). Every operation answers HTTP 200 with
// JSON of the kinds the client's readers expect, except a malformed body
// (400) and an unknown path (404). Requests are served on the HTTP server's
// threads; the push endpoint lives on the thread that calls start().
class QUENLORSERVICELIB_EXPORT RLocalService : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString dataDir;      // keeps the CA ("ca.pem", "ca-key.pem")
        QString seedPath;     // the seed file
        quint16 port = 0;     // REST port, 0 for an ephemeral one
        quint16 pushPort = 0; // push port, 0 for an ephemeral one
        // The newest client version the version check answers. Empty: the
        // seed's "versionNum" when it names one, else this build's own
        // version, so that a client of the same build is offered nothing.
        QString offeredVersion;
        // Where the update publisher's key pair is kept (RPublisherKey);
        // empty: the data folder. The service program keeps it beside its
        // seed.
        QString publisherKeyDir;
    };

    explicit RLocalService(QObject *parent = nullptr);
    ~RLocalService() override;

    // Reads the seed, makes or loads the TLS identity and starts both
    // endpoints; false with a reason otherwise.
    bool start(const Options &options, QString &error);
    bool start(const Options &options, const RServiceSeed &seed, QString &error);
    void stop();

    QString address() const;     // "https://127.0.0.1:<port>"
    QString pushAddress() const; // "wss://127.0.0.1:<port>/"
    QString caFile() const;
    // The public key the offered packages are signed for (a PEM file).
    QString publisherKeyFile() const { return m_publisher.publicKeyFile(); }
    const RServiceSeed &seed() const { return m_seed; }
    Zq::Http::HttpServer *http() { return m_http.get(); }
    RPushServer *push() { return m_push; }

    // The answer to one request; what the HTTP routes run.
    Zq::Http::HttpResponse handle(const Zq::Http::HttpRequest &request);

    // The user a login token belongs to, 0 when none.
    std::int64_t userOfToken(const QString &token) const;

    struct Call;
    using Handler = std::function<Zq::Http::HttpResponse(Call &)>;

private:
    void addRoutes();
    void route(const char *path, bool needsLogin, Handler handler);
    // The user a logged-in operation is asked for: the login of the
    // request's Authorization header, or of its "token" without one.
    std::int64_t callerOf(const Call &call) const;

    // The operations addRoutes lists, by the file of their area.
    // ---- version, login and user (RLocalServiceUser.cpp) ----
    Zq::Http::HttpResponse serviceVersion(Call &call);
    Zq::Http::HttpResponse login(Call &call, const char *companyKey);
    Zq::Http::HttpResponse sendSmsCode(Call &call);
    Zq::Http::HttpResponse checkCertCode(Call &call);
    Zq::Http::HttpResponse updateUser(Call &call);
    Zq::Http::HttpResponse resetPassword(Call &call);
    Zq::Http::HttpResponse checkVersion(Call &call);
    // ---- configuration (RLocalServiceConfig.cpp) ----
    Zq::Http::HttpResponse clientConfPath(Call &call);
    Zq::Http::HttpResponse companyConfiguration(Call &call);
    Zq::Http::HttpResponse systemConfiguration(Call &call);
    Zq::Http::HttpResponse dictionary(Call &call);
    Zq::Http::HttpResponse dictionaryInfo(Call &call);
    // Follows (or no longer follows) a conference's notices of a type (for
    // example the speech-to-text stream).
    Zq::Http::HttpResponse followNotices(Call &call, bool follow);
    Zq::Http::HttpResponse authority(Call &call);
    // The watermark (RLocalServiceWaterMark.cpp); the gateways and edge
    // groups a meeting can call out through (RLocalServiceDeviceGroup.cpp).
    Zq::Http::HttpResponse watermark(Call &call);
    Zq::Http::HttpResponse deviceGroups(Call &call);
    Zq::Http::HttpResponse edgeGroups(Call &call);
    // ---- address books and terminals (RLocalServiceAddressBooks.cpp) ----
    Zq::Http::HttpResponse addressBooks(Call &call);
    Zq::Http::HttpResponse addressBookCount(Call &call);
    Zq::Http::HttpResponse addressBookGroups(Call &call);
    Zq::Http::HttpResponse addressBookMembers(Call &call);
    Zq::Http::HttpResponse addressBookGroupChanges(Call &call);
    Zq::Http::HttpResponse addressBookMemberChanges(Call &call);
    Zq::Http::HttpResponse addressBookMember(Call &call);
    // The groups and members right below a book's root or one of its groups.
    Zq::Http::HttpResponse bookLevel(Call &call, bool root);
    Zq::Http::HttpResponse addressBookSubgroups(Call &call);
    Zq::Http::HttpResponse addressBookSubmembers(Call &call);
    Zq::Http::HttpResponse terminalGroups(Call &call);
    Zq::Http::HttpResponse terminalRooms(Call &call);
    // A terminal group's children, or every group changed since a time.
    Zq::Http::HttpResponse terminalSubgroups(Call &call, bool changedOnly);
    // A terminal group's rooms, or every room changed since a time.
    Zq::Http::HttpResponse terminalSubrooms(Call &call, bool changedOnly);
    Zq::Http::HttpResponse inviteTerminals(Call &call);
    // ---- conferences (RLocalServiceMeetings.cpp) ----
    Zq::Http::HttpResponse meetingList(Call &call);
    Zq::Http::HttpResponse meetingDetail(Call &call);
    Zq::Http::HttpResponse createMeeting(Call &call);
    Zq::Http::HttpResponse updateConference(Call &call);
    Zq::Http::HttpResponse deleteMeeting(Call &call);
    Zq::Http::HttpResponse joinOrStart(Call &call, bool start);
    Zq::Http::HttpResponse meetingHasPassword(Call &call);
    Zq::Http::HttpResponse personalMeetings(Call &call);
    Zq::Http::HttpResponse invite(Call &call);
    Zq::Http::HttpResponse scheduleList(Call &call);
    // ---- recordings (RLocalServiceRecords.cpp) ----
    Zq::Http::HttpResponse ownRecordings(Call &call);
    Zq::Http::HttpResponse sharedRecordings(Call &call);
    Zq::Http::HttpResponse recordSignId(Call &call);
    Zq::Http::HttpResponse recordPermission(Call &call);
    Zq::Http::HttpResponse setRecordPermission(Call &call);
    Zq::Http::HttpResponse downloadRecord(Call &call);
    // ---- lives (RLocalServiceLives.cpp) ----
    Zq::Http::HttpResponse liveList(Call &call);
    Zq::Http::HttpResponse liveStreamAddress(Call &call);
    // A seed live's address on this service when the seed gives a path.
    QString liveAddress(const QJsonObject &live) const;
    // A transcript of the user's own recording: made at once, told on the
    // push channel; another's or an unknown recording has no file here.
    Zq::Http::HttpResponse createRecorder(std::int64_t suid, const QString &recordId);
    // The recordings the machine's call server ended since the last look,
    // from its files in the data folder's "recordings" (RLocalServiceRecords.cpp).
    void takeCallServerRecordingsLocked() ZQ_REQUIRES(m_lock);
    // A caption of the call server's scene, signed with the tickets' key,
    // pushed to the meeting's users who follow its speech-to-text notices
    // (RLocalServiceRecords.cpp).
    Zq::Http::HttpResponse callServerCaption(Call &call);
    // "/live/<liveId>.ts": the seed live as MPEG-TS, sent at the pace it
    // plays (RLocalServiceLives.cpp).
    Zq::Http::HttpResponse liveStream(const QString &path);
    // The company's watermark as the seed sets it, off without a setting
    // (RLocalServiceWaterMark.cpp).
    QJsonObject watermarkSetting() const;
    // The company's switch over calling out through device groups (its
    // seed's "enableDeviceGroup", off without one).
    QJsonObject deviceGroupSetting() const;

    const RSeedUser *userLocked(std::int64_t suid) const ZQ_REQUIRES(m_lock);
    // The address the machine's call server left in the data folder, or
    // empty when none runs.
    QString callServerAddressLocked() const ZQ_REQUIRES(m_lock);
    RSeedMeeting *meetingLocked(const QString &confId, const QString &thirdConfId)
        ZQ_REQUIRES(m_lock);
    QString newToken() const;

    struct Route
    {
        bool needsLogin = true;
        Handler handler;
    };
    // Set on the owner's thread before the REST threads exist (start()) and
    // only read while they run; stop() ends those threads before it clears
    // anything.
    QHash<QString, Route> m_routes;
    // Where the lives' media are made (below the data folder); set by
    // start() before the REST threads exist.
    QString m_liveDir;
    // One making of a live's media at a time.
    Zq::RMutex m_liveLock;
    RServiceSeed m_seed;
    QString m_offeredVersion; // the version check's answer, never empty once started
    QString m_packagePath;    // the package's route, named after the offered version
    // The update package the version check offers, made at start.
    QByteArray m_package;
    // The publisher's key, and its detached signature of the package's
    // statement (file name, version, size, SHA-256), made at start.
    RPublisherKey m_publisher;
    QByteArray m_packageSignature;
    RServiceIdentity m_identity;
    // The data folder and the key the call server's tickets are signed
    // with, set at start.
    QString m_dataDir ZQ_GUARDED_BY(m_lock);
    QByteArray m_callKey ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<Zq::Http::HttpServer> m_http;
    RPushServer *m_push = nullptr;

    // ---- audience and presidium (RLocalServiceAudience.cpp) ----
    Zq::Http::HttpResponse audienceList(Call &call);
    // The hand raised (up) or lowered by the member itself.
    Zq::Http::HttpResponse raiseHand(Call &call, bool up);
    // The chair's answer to raised hands, naming the members by user id:
    // accepted into the room, or their hands lowered. The service knows a
    // meeting's owner but not whom the call made chair or co-host, so only
    // the owner answers.
    Zq::Http::HttpResponse answerHands(Call &call, bool accept);
    Zq::Http::HttpResponse askForPresidiumStatus(Call &call);
    Zq::Http::HttpResponse setAskForPresidiumStatus(Call &call);
    static Zq::Http::HttpResponse presidiumAnswer(Call &call);
    static Zq::Http::HttpResponse switchAnswer(const QString &state);
    // The meeting a request's "confId" names, null for none or another.
    const RSeedMeeting *audienceMeetingLocked(const Call &call) ZQ_REQUIRES(m_lock);
    static Zq::Http::HttpResponse noAudienceMeeting(const Call &call);
    static Zq::Http::HttpResponse notTheChair(const Call &call);
    // The members who raised a hand in a conference, by user, until the
    // chair accepts them into the room; and each conference's switch over
    // raised hands as last set.
    struct AudienceMember
    {
        std::int64_t suid = 0;
        bool handUp = false;
        QString joinTime, deviceInfo;
    };
    QHash<QString, QMap<std::int64_t, AudienceMember>> m_audience ZQ_GUARDED_BY(m_lock);
    QHash<QString, QString> m_askForPresidium ZQ_GUARDED_BY(m_lock);

    // ---- in-meeting sign-ins and votes (RLocalServiceSignVote.cpp) ----
    // Logged-in operations, each given its caller; addRoutes serves each
    // under both API prefixes ("/api/v3" and "/api").
    Zq::Http::HttpResponse startSignIn(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse stopSignIn(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse signIn(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse signInList(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse signInDetail(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse signInStatus(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse pollCreateUrl(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse pollList(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse createPoll(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse startPoll(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse endPoll(Call &call, std::int64_t suid);
    Zq::Http::HttpResponse answerPoll(Call &call, std::int64_t suid);
    // Its maker deletes a poll (RLocalServicePollDelete.cpp).
    Zq::Http::HttpResponse deletePoll(Call &call, std::int64_t suid);
    // A poll its maker moves on to state next (1 running, 2 ended), told to
    // the meeting's attendees as a notice of that type.
    Zq::Http::HttpResponse movePoll(Call &call, std::int64_t suid, int next, const QString &type);
    struct SignIn
    {
        QString signId, confId, chairName, description;
        int duration = 5;
        QDateTime start, end;
        bool running = true;
        struct Member
        {
            std::int64_t suid = 0;
            QString name, time;
        };
        QList<Member> members;
    };
    SignIn *runningSignInLocked(const QString &confId) ZQ_REQUIRES(m_lock);
    // A sign-in's members, and its record as the lists and the state give it.
    static QJsonArray signInMembers(const SignIn &s);
    static QJsonObject signInRecord(const SignIn &s);
    // Who is in a conference: those who joined or started it and the chair
    // who opened a sign-in. Signing in, making or answering a poll does not
    // add anyone. The service's sign-in and poll notices are pushed to them
    // alone (RLocalServiceSignVote.cpp).
    void noteAttendeeLocked(const QString &confId, std::int64_t suid) ZQ_REQUIRES(m_lock);
    void pushToAttendeesLocked(const QString &confId, const QString &type, const QJsonObject &data)
        ZQ_REQUIRES(m_lock);
    QHash<QString, QSet<std::int64_t>> m_attendees ZQ_GUARDED_BY(m_lock);
    // Who follows a conference's speech-to-text notices (subscribed to
    // "audioToText"), by conference.
    QHash<QString, QSet<std::int64_t>> m_captionFollowers ZQ_GUARDED_BY(m_lock);
    // A conference's polls: made by one attendee, who alone starts and ends
    // them; each attendee answers an ongoing one once.
    static constexpr int kPollOptionsAtMost = 10;
    struct Poll
    {
        QString id, confId, name, created;
        std::int64_t owner = 0;
        int state = 0;                           // 0 not started, 1 ongoing, 2 ended
        QStringList options;                     // two to ten
        bool multiple = false;                   // several options may be chosen
        QHash<std::int64_t, QList<int>> answers; // the options each voter chose
    };
    QList<Poll> m_polls ZQ_GUARDED_BY(m_lock);
    int m_nextPoll ZQ_GUARDED_BY(m_lock) = 1;
    // Tells the user's poll window to go back to its list (after the user's
    // answer, or a poll the user made).
    void backToTheListLocked(std::int64_t suid, const QString &confId) ZQ_REQUIRES(m_lock);
    // ---- poll pages (RLocalServiceVotePages.cpp) ----
    // The create, manage and vote pages the poll window shows (HTML).
    Zq::Http::HttpResponse pollCreatePage(Call &call);
    Zq::Http::HttpResponse pollManagePage(Call &call);
    Zq::Http::HttpResponse pollVotePage(Call &call);
    // The poll operation a page's form runs ("/vote/create", ...), as a
    // client's request under "/api/v3" runs it.
    Zq::Http::HttpResponse runPollOperation(const char *operation, Call &call);
    // What a page shows of the poll a request names, read under the lock;
    // false when there is none.
    bool pollShown(const Call &call, rlocalservice::PollShown &shown);
    // The poll of that conference with that id; null for another's.
    Poll *pollLocked(const QString &confId, const QString &id) ZQ_REQUIRES(m_lock);

    mutable Zq::RMutex m_lock;
    QList<SignIn> m_signIns ZQ_GUARDED_BY(m_lock);
    int m_nextSignIn ZQ_GUARDED_BY(m_lock) = 1;
    QHash<QString, std::int64_t> m_sessions ZQ_GUARDED_BY(m_lock); // token -> user
    QList<RSeedUser> m_users ZQ_GUARDED_BY(m_lock);
    QList<RSeedMeeting> m_meetings ZQ_GUARDED_BY(m_lock);
    QList<RSeedRecord> m_records ZQ_GUARDED_BY(m_lock);
    int m_nextMeeting ZQ_GUARDED_BY(m_lock) = 6001;
};
