/*
 * Runs the call server as a child process beside an in-process local service, both on one
 * temporary data folder, and records what each terminal's client is told. The service starts
 * first, because its folder and its CA file are needed by what follows; the server then reports
 * the port it got. A terminal logs in through the service, takes the server's address and a ticket
 * from the join answer, and builds its client on them. The client's callbacks are flattened into
 * events in a mutex-guarded list, and tests poll copies of that list until the expected kind
 * appears.
 */
#pragma once

// The machine's call server as the tests meet it: the local service in this
// process and QuenlorCallServer as a process of its own on the service's data
// folder, and terminals whose clients record what they told their engine.
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/service/RCallTicket.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/GtestWait.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace callservertest {

using namespace IFOSTREL;

// What one terminal's client told its engine, in order.
class Sink : public IFostrelInfoSink
{
public:
    // One callback flattened for comparison. The kind decides how the other fields are read, and a
    // field the kind has no use for stays 0 or empty.
    struct Event
    {
        // "join", "list", "joined", "left", "chat", "mute", "unmute", and
        // the relayed records' kinds below (the sink's names for them).
        std::string kind;
        // For some kinds this holds another number: a state for "record" and "captions", an
        // operation for "cohosts" and "rollCallList", a count for "polls", a user id for "status"
        // and "enteredWaiting".
        int32_t term = 0; // the terminal the event is about or from
        std::string text;
        // Filled for "list", "status" and "joined"; empty for the other kinds.
        std::vector<TermRecord> terms;
    };

    // Returns a copy made under the lock, so a test can walk it while callbacks go on adding
    // events.
    std::vector<Event> events() const
    {
        std::lock_guard<std::mutex> lock(m_);
        return events_;
    }
    // The events of one kind.
    std::vector<Event> of(const std::string &kind) const
    {
        // Arrival order is kept, so front() is the first event of its kind. The result is a new
        // vector on each call: copy an event out of it rather than keep a reference into the
        // temporary.
        std::vector<Event> out;
        for (const Event &e : events())
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }
    bool stackUp() const
    {
        std::lock_guard<std::mutex> lock(m_);
        return stackUp_;
    }

    void OnInitStack(int32_t isok) override
    {
        std::lock_guard<std::mutex> lock(m_);
        // Only the value 1 counts as up, and a later call with another value takes it back. No
        // event is added for this; tests ask stackUp().
        stackUp_ = isok == 1;
    }
    // Both overloads record the same two kinds, so a wait for "join" alone runs to its limit when
    // the answer is "refused". A terminal held in the waiting room also gets "join", but with term
    // 0 and the group type as text, for instance "1".
    void OnRspJoinConf(bool isok, const JoinConfRsp &rsp) override
    {
        // A wait names the waiting room's group type as its text.
        add({isok ? "join" : "refused",
             rsp.sTermId,
             rsp.gmr.groupType ? std::to_string(rsp.gmr.groupType) : std::string(),
             {}});
    }
    void OnRspJoinConf(bool isok, const ReasonInfo &reason) override
    {
        add({isok ? "join" : "refused", 0, reason.reason, {}});
    }
    // The term is the chair's id, not that of the terminal that asked. The success flag is not
    // recorded.
    void OnRspConfTermList(bool, uint64_t, int32_t, int32_t chairid, int32_t,
                           const std::vector<TermRecord> &terms) override
    {
        add({"list", chairid, {}, terms});
    }
    void OnRspConfStatus(bool, uint64_t, const ConfStatusRecord &status,
                         const ReasonInfo &) override
    {
        // The chair's user id, then the participants' in the record's terms.
        Event e{"status", static_cast<int32_t>(status.chairmansuid), {}, {}};
        // The status carries bare user ids. Each is wrapped in a record with only suid set, so
        // hasSuid works on this event as it does on "list"; the other fields of these records mean
        // nothing.
        for (uint32_t suid : status.participants) {
            TermRecord t;
            t.suid = suid;
            e.terms.push_back(t);
        }
        add(std::move(e));
    }
    void OnIndNewTerJoinConf(uint64_t, int32_t, const TermRecord &term) override
    {
        add({"joined", term.termid, term.termname, {term}});
    }
    void OnIndTerLeaveConf(uint64_t, int32_t, int32_t leaveid, const ReasonInfo &r) override
    {
        add({"left", leaveid, r.reason, {}});
    }
    bool IndMsgToTer(uint64_t, int32_t, int32_t from, const char *text) override
    {
        add({"chat", from, text, {}});
        return true;
    }
    void OnIndNotifyTerHandUp(uint64_t, int32_t, int32_t from, bool up) override
    {
        add({up ? "handUp" : "handDown", from, {}, {}});
    }
    // The chair's answer to the terminal's own raised hand.
    void OnIndPermissionTerRaiseHand(uint64_t, int32_t own, bool allowed) override
    {
        add({allowed ? "handAllowed" : "handRefused", own, {}, {}});
    }
    void OnIndTersOpenCamera(uint64_t, int32_t, int32_t from, const std::vector<int32_t> &) override
    {
        add({"cameraOn", from, {}, {}});
    }
    void OnIndTerMute(uint64_t, int32_t, int32_t, int32_t muteid) override
    {
        add({"mute", muteid, {}, {}});
    }
    void OnIndCancelTerMute(uint64_t, int32_t, int32_t, int32_t unmuteid) override
    {
        add({"unmute", unmuteid, {}, {}});
    }
    // The chair's rules as the server tells them: text "on" or "off", or
    // the recording's state and why it did not change.
    void OnIndForceMute(uint64_t, int32_t, bool on) override
    {
        add({"forceMute", 0, on ? "on" : "off", {}});
    }
    void OnIndTerMuteAll(uint64_t, int32_t, int32_t on) override
    {
        add({"muteAll", 0, on ? "on" : "off", {}});
    }
    void OnIndTerCRSRecState(uint64_t, int32_t, int32_t state, const ReasonInfo &r) override
    {
        add({"record", state, r.reason, {}});
    }
    void OnIndTranslationState(uint64_t, int32_t, int32_t state, const ReasonInfo &) override
    {
        add({"captions", state, {}, {}});
    }
    // The relayed records: term is the sender (or the one they are about),
    // text what they carry.
    void OnRspSendAssistantVideo(bool isok, uint64_t, int32_t, const ReasonInfo &) override
    {
        add({"shareAnswer", 0, isok ? "ok" : "refused", {}});
    }
    void OnIndAssistVideoOn(uint64_t, int32_t, int32_t sharer, int32_t avtype, int32_t) override
    {
        add({"shareOn", sharer, std::to_string(avtype), {}});
    }
    void OnIndAssistVideoOff(uint64_t, int32_t, int32_t sharer) override
    {
        add({"shareOff", sharer, {}, {}});
    }
    void OnIndStopSendAssistVideo(uint64_t, int32_t) override { add({"shareStopped", 0, {}, {}}); }
    void OnIndConfStatusToTerm(uint64_t, int32_t, const SharePropertyRecord &share) override
    {
        // A status that does not change the pause adds no event, so a test cannot wait here for
        // other changes to the share.
        if (share.pauseChanged)
            add({"sharePaused", 0, share.isPauseSendDualVideo ? "paused" : "resumed", {}});
    }
    bool OnIndSendAssistVideolabel(uint64_t, int32_t, int32_t sender, int32_t, int32_t type,
                                   int32_t, int32_t, int32_t, double x1, double, double, double,
                                   int32_t, int32_t) override
    {
        add({"mark", sender, std::to_string(type) + "@" + std::to_string(x1), {}});
        return true;
    }
    void OnIndBytesToOtherTer(uint64_t, int32_t, int32_t sender,
                              const ByteMessageRecord &msg) override
    {
        add({"bytes", sender, std::to_string(msg.id) + ":" + msg.content, {}});
    }
    void OnIndBytesToTers(uint64_t, int32_t, int32_t sender, const ByteMessageRecord &msg) override
    {
        add({"bytesAnswer", sender, std::to_string(msg.id) + ":" + msg.content, {}});
    }
    void OnIndTerAddSubtitle(uint64_t, int32_t, const std::string &msg,
                             const SubtitleRecord &style) override
    {
        add({"subtitle", 0, msg + "/" + std::to_string(style.msgfontsize), {}});
    }
    void OnIndTerStopSubtitle(uint64_t, int32_t) override { add({"subtitleOff", 0, {}, {}}); }
    void OnIndTerConfCallWaitingState(uint64_t, int32_t, uint8_t state) override
    {
        add({"callWaiting", state, {}, {}});
    }
    void OnIndTerLeaveGroupMeetingRoom(uint64_t, const GroupRoomTermRecord &t) override
    {
        add({"leftWaiting", static_cast<int32_t>(t.suid), t.tername, {}});
    }
    void OnIndTerEnterGroupMeetingRoom(uint64_t, const GroupRoomTermRecord &t) override
    {
        add({"enteredWaiting", static_cast<int32_t>(t.suid), t.tername, {}});
    }
    // The waiting room's list: its group, and the names in it, comma-separated.
    void OnRspConfGroupMeetingRoomTerLists(bool, uint64_t,
                                           const std::vector<GroupRoomTermList> &lists) override
    {
        // Member events are added before their group's "waitingList", so once that one is seen its
        // members are there too. Members Ann and Bob give two "waitingMember" events and then the
        // text "Ann,Bob". An empty group still adds "waitingList" with no names, while an answer
        // without groups adds nothing.
        for (const GroupRoomTermList &l : lists) {
            std::string names;
            for (const GroupRoomMember &m : l.members) {
                names += (names.empty() ? "" : ",") + m.termname;
                // Each member whole: "name|user domain|product type".
                add({"waitingMember",
                     static_cast<int32_t>(m.suid),
                     m.termname + "|" + m.userdomain + "|" + std::to_string(m.producttype),
                     {}});
            }
            add({"waitingList", l.room.groupId, names, {}});
        }
    }
    // A failed answer to the room-list question: "code/reason".
    void OnRspConfGroupMeetingRoomTerLists(bool isok, const ReasonInfo &r) override
    {
        add({isok ? "waitingListDone" : "waitingListFailed",
             static_cast<int32_t>(r.errorcode),
             r.reason,
             {}});
    }
    void OnIndTerConfRollCallState(uint64_t, int32_t, bool on, bool, int32_t main,
                                   const ReasonInfo &) override
    {
        add({"rollCall", main, on ? "on" : "off", {}});
    }
    // The roll call's status: who set it, and "on|off/broadcast/list names/the one
    // called".
    void OnRspConfRollCallInfoStatus(uint64_t, int32_t, const RollCallStatusRecord &st) override
    {
        // One answer becomes three events: status, details, ids. Each is added under its own lock,
        // so a test that has seen the first must still wait for the others; "rollCallIds" comes
        // last. A running call, not broadcast, with a two-part list "morning" and Bob called reads
        // "on/-/morning:2/Bob".
        std::string lists;
        for (const RollCallListRecord &l : st.lists)
            lists += (lists.empty() ? "" : ",") + l.rcname + ":" + std::to_string(l.parts.size());
        add({"rollCallStatus",
             st.maintermid,
             std::string(st.isrollcall ? "on" : "off") + "/" + (st.isbroadcast ? "b" : "-") + "/" +
                 lists + "/" + st.current.termname,
             {}});
        // Its verdict groups: "type:name@rcid,name@rcid;type:...".
        std::string details;
        // Groups are parted by ";" and names within a group by ",". Bob and Ann under type 1 and
        // Eve under type 2 could read "1:Bob@7,Ann@7;2:Eve@8".
        for (const RollCallDetailRecord &d : st.details) {
            details += (details.empty() ? "" : ";") + std::to_string(d.type) + ":";
            for (size_t i = 0; i < d.terms.size(); ++i)
                details +=
                    (i ? "," : "") + d.terms[i].termname + "@" + std::to_string(d.terms[i].rcid);
        }
        add({"rollCallDetails", static_cast<int32_t>(st.details.size()), details, {}});
        // Its roll-call ids: "list rcid,list rcid/current rcid".
        std::string ids;
        for (const RollCallListRecord &l : st.lists)
            ids += (ids.empty() ? "" : ",") + std::to_string(l.rcid);
        add({"rollCallIds", 0, ids + "/" + std::to_string(st.current.rcid), {}});
    }
    // Poll tables: "id/change/value/name/suid,suid" each, ";" between.
    void OnIndTerAutoPollInfo(uint64_t, int32_t, const std::vector<AutoPollRecord> &polls) override
    {
        // A table with a 9, b 1, c 15, name "round" and users 1002 and 1003 reads
        // "9/1/15/round/1002,1003". An empty answer still adds an event, with term 0 and no text.
        std::string text;
        for (const AutoPollRecord &p : polls) {
            text += (text.empty() ? "" : ";") + std::to_string(p.a) + "/" + std::to_string(p.b) +
                    "/" + std::to_string(p.c) + "/" + p.name + "/";
            for (size_t i = 0; i < p.ids.size(); ++i)
                text += (i ? "," : "") + std::to_string(p.ids[i]);
        }
        add({"polls", static_cast<int32_t>(polls.size()), text, {}});
    }
    void OnIndRollCallTer(uint64_t, int32_t, const RollCallTermRecord &term) override
    {
        // The roll-call id goes into an event of its own, so the text of "rollCallTer" stays the
        // bare name.
        add({"rollCallTer", static_cast<int32_t>(term.suid), term.termname, {}});
        add({"rollCallTerId", static_cast<int32_t>(term.suid), std::to_string(term.rcid), {}});
    }
    // A roll-call list the chair set: "name@rcid".
    void OnIndTerModifyConfRollCallList(uint64_t, int32_t, int32_t optype,
                                        const RollCallListRecord &list) override
    {
        add({"rollCallList", optype, list.rcname + "@" + std::to_string(list.rcid), {}});
    }
    // Another terminal's state of a device: "class/sub/text".
    bool OnIndTermStatusToTerm(uint64_t, int32_t, int32_t from, int32_t id, int32_t sub,
                               const char *text) override
    {
        // A null text is recorded as empty, since a std::string must not be built from a null
        // pointer: id 3, sub 1 and null give "3/1/".
        add({"termStatus",
             from,
             std::to_string(id) + "/" + std::to_string(sub) + "/" + (text ? text : ""),
             {}});
        return true;
    }
    void OnIndChairLockConf(uint64_t, int32_t, bool locked) override
    {
        add({"lockConf", 0, locked ? "locked" : "open", {}});
    }
    void OnIndChairLock(uint64_t, int32_t, int32_t lockid, const std::vector<int32_t> &) override
    {
        add({"lockVideo", lockid, {}, {}});
    }
    void OnMPIndLayoutInfo(uint64_t, int32_t, const std::vector<LayoutRecord> &layouts) override
    {
        // Only the first layout is described, as type/number of panes: type 4 with one pane gives
        // "4/1". No layouts at all gives an empty text, so that case is heard as well.
        add({"layout",
             0,
             layouts.empty() ? std::string()
                             : std::to_string(layouts.front().layouttype) + "/" +
                                   std::to_string(layouts.front().panes.size()),
             {}});
    }
    void OnIndSetCoHosts(uint64_t, int32_t, int32_t op, const std::vector<uint32_t> &suids,
                         int32_t) override
    {
        // Only the first user id is kept; a test that names several co-hosts sees just that one
        // here.
        add({"cohosts", op, suids.empty() ? std::string() : std::to_string(suids.front()), {}});
    }
    void OnIndSetCoHostsFailed(uint64_t, int32_t, int32_t, const std::vector<uint32_t> &,
                               const ReasonInfo &r) override
    {
        add({"cohostsFailed", 0, r.reason, {}});
    }

private:
    // Every event goes through here, so the list's order is the order of the callbacks. The lock
    // is held only for the push.
    void add(Event e)
    {
        std::lock_guard<std::mutex> lock(m_);
        events_.push_back(std::move(e));
    }
    // Guards events_ and stackUp_. It is mutable so that the const readers can lock it.
    mutable std::mutex m_;
    std::vector<Event> events_;
    bool stackUp_ = false;
};

// The client is given a pointer to the sink, so the sink is declared first: members are destroyed
// in reverse order, and the client ends while its sink still exists. The sink's mutex also makes a
// Terminal impossible to copy or move, which keeps that pointer valid.
struct Terminal
{
    Sink sink;
    std::unique_ptr<NetworkFostrel> client;
    // 0 until enter() has made the client, and 0 for a terminal that has no id of its own yet.
    int32_t term() const { return client ? client->ownTermId() : 0; }
};

inline bool hasSuid(const std::vector<TermRecord> &terms, uint32_t suid)
{
    for (const TermRecord &t : terms)
        if (t.suid == suid)
            return true;
    return false;
}

// Gives each test its own folder, service and server. startServer and stopServer are virtual and
// are called from SetUp and TearDown, not from the constructor, so a derived fixture's versions
// take effect.
class CallServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        // A fatal ASSERT returns only from the function it stands in. Without this wrapper a
        // failed start would let SetUp carry on as if the server ran.
        ASSERT_NO_FATAL_FAILURE(startServer());
    }
    void TearDown() override
    {
        // The server goes first because it works on the service's data folder. GoogleTest calls
        // TearDown even after a failed SetUp, so stopServer must cope with a server that was never
        // started.
        stopServer();
        service.stop();
        Zq::Tls::setExtraCaFile("");
    }

    // The server started with this scene file (before SetUp starts it).
    void useScene(const QByteArray &scene)
    {
        ASSERT_TRUE(data.isValid());
        const QString path = data.filePath(QStringLiteral("scene.json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(scene);
        // Closing writes out the buffered bytes before the server process opens the file.
        file.close();
        // Replaces whatever arguments were set before; a fixture that needs more must append them
        // after this call.
        serverArgs = QStringList{QStringLiteral("--scene"), path};
    }
    // The server as a process of its own (a fixture may run it otherwise).
    virtual void startServer()
    {
        // Keeps standard error for the failure messages. A test that starts the server again
        // connects a second time; the later slot finds the stream already drained and appends
        // nothing.
        QObject::connect(&server, &QProcess::readyReadStandardError,
                         [this] { serverLog += server.readAllStandardError(); });
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        // The port really taken is read from the server's first line of output.
        server.start(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                         QStringLiteral("/QuenlorCallServer"),
                     QStringList{QStringLiteral("--data-dir"), data.path(),
                                 QStringLiteral("--port"), QStringLiteral("0")} +
                         serverArgs);
        ASSERT_TRUE(server.waitForStarted(testsupport::kWaitLimitMs));
        QByteArray out;
        // Output may come in pieces, so each poll appends what has arrived until a whole line is
        // there.
        QUENLOR_WAIT_UNTIL((out += server.readAllStandardOutput()).contains('\n'));
        ASSERT_TRUE(out.startsWith("address: 127.0.0.1:")) << out.constData();
        port = out.trimmed().split(':').last().toUShort();
        ASSERT_GT(port, 0);
    }
    virtual void stopServer()
    {
        // A server that has already ended, for example one the test killed itself, is not held to
        // the clean exit checked below.
        if (server.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
        server.waitForFinished(testsupport::kWaitLimitMs);
        // Asked to stop, it ends cleanly: no crash on the way out, and in the
        // address tree no leak (the leak checker's report is its error
        // stream and a failing exit code).
        serverLog += server.readAllStandardError();
        // Only the last 20000 bytes of the log are shown, which bounds the failure message.
        EXPECT_EQ(server.exitStatus(), QProcess::NormalExit) << serverLog.right(20000).constData();
        EXPECT_EQ(server.exitCode(), 0) << serverLog.right(20000).constData();
    }

    // Hands the request straight to the service's handler, with no socket between. A reply that is
    // not a JSON object gives an empty object, so lookups in it yield empty values instead of
    // failing here.
    QJsonObject call(const std::string &path, const std::string &body, const QString &token = {})
    {
        Zq::Http::HttpRequest r;
        r.method = "POST";
        r.path = path;
        r.body = body;
        if (!token.isEmpty())
            r.headers["authorization"] = token.toStdString();
        return QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(r).body)).object();
    }
    // The conference of a seed user's join answer.
    QJsonObject join(const char *account, const char *password, const char *confId,
                     const char *confPwd = "")
    {
        // The account and password go into the form body unescaped, so they must not contain
        // characters such as "&" or "%". A failed login leaves the token empty, the second call
        // then carries no authorization header, and the lack of a conference shows up in the
        // caller's checks.
        const QString token =
            call("/api/v3/user/login", std::string("account=") + account + "&pwd=" + password)
                .value("data")
                .toObject()
                .value("token")
                .toString();
        const QJsonObject body{{"confId", confId}, {"confPwd", confPwd}};
        return call("/api/v3/conference/joinmeeting",
                    QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), token)
            .value("conference")
            .toObject();
    }

    // A terminal of the user whose join answer is conference, its stack up,
    // asking to join meeting confid; the pictures it gets go to `pictures`
    // when one is given.
    void enter(Terminal &t, const QJsonObject &conference, uint64_t confid, const char *name,
               FrameReceiver pictures = {})
    {
        // Also catches a failed login or join: the conference is then empty and names no server.
        ASSERT_EQ(conference.value("callServer").toString(),
                  QStringLiteral("127.0.0.1:%1").arg(port));
        NetworkFostrel::Endpoint endpoint;
        endpoint.port = port;
        endpoint.ticket = conference.value("callTicket").toString().toStdString();
        // The sink keeps its earlier events and its stack-up flag when the client is replaced, so
        // use a fresh Terminal for each entry; otherwise the wait below could pass on the old
        // flag.
        t.client = std::make_unique<NetworkFostrel>(&t.sink, endpoint);
        // Set before the stack starts and the meeting is joined, so no picture can come ahead of
        // its receiver.
        if (pictures)
            t.client->media().setOwnMedia(std::move(pictures));
        t.client->InitStack(initstack_context{});
        QUENLOR_WAIT_UNTIL(t.sink.stackUp());
        joinconf_context ctx;
        ctx.termUName = name;
        // Returns once the request is made. The answer comes later as "join" or "refused", and the
        // caller waits for the one it expects.
        t.client->ReqJoinConf(confid, ctx);
    }
    void enterAndJoin(Terminal &t, const char *account, const char *password, const char *name)
    {
        ASSERT_NO_FATAL_FAILURE(enter(t, join(account, password, "5001"), 5001, name));
        QUENLOR_WAIT_UNTIL(!t.sink.of("join").empty());
        // Being held in the waiting room also answers "join", but with id 0; this check makes sure
        // the terminal is really in the meeting.
        ASSERT_GT(t.term(), 0);
    }

    // A connection of our own to the server, for bytes no client sends.
    std::unique_ptr<QSslSocket> raw()
    {
        auto s = std::make_unique<QSslSocket>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Replaces the default list, so the handshake succeeds only with a certificate that the
        // service's CA file vouches for.
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        s->setSslConfiguration(tls);
        s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. After a failed handshake the test goes on with the unencrypted socket.
        EXPECT_TRUE(s->waitForEncrypted(testsupport::kWaitLimitMs)) << qPrintable(s->errorString());
        return s;
    }
    // Puts a four-byte big-endian length before the body. The length is given separately so a test
    // can announce another size than it sends; "{}" with length 2 becomes 00 00 00 02 and then the
    // two characters.
    static QByteArray frame(const QByteArray &body, quint32 length)
    {
        QByteArray out(4, '\0');
        qToBigEndian<quint32>(length, out.data());
        return out + body;
    }
    static QByteArray frame(const QByteArray &body)
    {
        return frame(body, static_cast<quint32>(body.size()));
    }

    // Declared before the service and the server so that it is destroyed after them, and the
    // folder is removed only when neither uses it.
    QTemporaryDir data;
    RLocalService service;
    // More arguments for the server, set before SetUp starts it.
    QStringList serverArgs;
    // Ends with the test's process, however that ends.
    testsupport::ChildProcess server;
    QByteArray serverLog;
    // 0 until startServer has read the address line; a restarted server may get another port, so
    // clients must read it afresh.
    quint16 port = 0;
};

} // namespace callservertest
