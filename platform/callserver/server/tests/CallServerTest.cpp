// Two users of the local service meet in one meeting through the machine's
// call server: each terminal's client (NetworkFostrel) presents the ticket of
// its user's join answer, and the server relays joins, leaves, chat and the
// chair's mute between them, each with the sender as the server knows it.
// Bad input from a client is refused and logged; the others go on.
#include "platform/callserver/server/RCallServerLink.h"
#include "platform/callserver/server/tests/CallServerFixture.h"
#include "platform/callserver/server/tests/RawTerminal.h"

#include "platform/service/RCallTicket.h"
#include "platform/service/RServiceIdentity.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace callservertest;

namespace {

TEST_F(CallServerTest, TwoUsersMeetChatAreMutedByTheChairAndLeave)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));
    ASSERT_NE(alice.term(), bob.term());

    // Each has the other in its terminal list; alice heard bob come.
    QUENLOR_WAIT_UNTIL(!alice.sink.of("joined").empty());
    EXPECT_EQ(alice.sink.of("joined").front().term, bob.term());
    EXPECT_EQ(alice.sink.of("joined").front().text, "Bob");
    EXPECT_EQ(alice.sink.of("joined").front().terms.front().suid, 1002u);
    for (Terminal *t : {&alice, &bob}) {
        t->client->EnableReqConfTermList(5001, t->term());
        QUENLOR_WAIT_UNTIL(!t->sink.of("list").empty());
        const Sink::Event list = t->sink.of("list").front();
        EXPECT_TRUE(hasSuid(list.terms, 1001));
        EXPECT_TRUE(hasSuid(list.terms, 1002));
        EXPECT_EQ(list.term, alice.term()); // the meeting's owner chairs it
        t->client->ReqZQConfStatus(5001, t->term(), 0);
        QUENLOR_WAIT_UNTIL(!t->sink.of("status").empty());
        const Sink::Event status = t->sink.of("status").front();
        EXPECT_EQ(status.term, 1001);
        EXPECT_TRUE(hasSuid(status.terms, 1001));
        EXPECT_TRUE(hasSuid(status.terms, 1002));
    }

    // A chat line reaches the other with its sender.
    bob.client->SendIMMessage(5001, bob.term(), {}, "hello from bob");
    QUENLOR_WAIT_UNTIL(!alice.sink.of("chat").empty());
    EXPECT_EQ(alice.sink.of("chat").front().term, bob.term());
    EXPECT_EQ(alice.sink.of("chat").front().text, "hello from bob");
    EXPECT_TRUE(bob.sink.of("chat").empty()); // not echoed to its sender

    // The chair mutes bob: both hear it. Bob is no chair: his mute of alice
    // is refused and reaches no one, while his next line still does.
    alice.client->MuteAudio(5001, alice.term(), bob.term(), alice.term());
    QUENLOR_WAIT_UNTIL(!bob.sink.of("mute").empty());
    EXPECT_EQ(bob.sink.of("mute").front().term, bob.term());
    bob.client->MuteAudio(5001, bob.term(), alice.term(), bob.term());
    QUENLOR_WAIT_UNTIL(bob.client->refusals() == 1);
    bob.client->SendIMMessage(5001, bob.term(), {alice.term()}, "second");
    QUENLOR_WAIT_UNTIL(alice.sink.of("chat").size() == 2u);
    for (const Sink::Event &e : alice.sink.of("mute"))
        EXPECT_EQ(e.term, bob.term());
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.contains("not the chair"));

    // Bob leaves: alice sees him go, and her next list is hers alone.
    const int32_t bobTerm = bob.term();
    bob.client->IndExitConf(5001, bobTerm, "bye");
    QUENLOR_WAIT_UNTIL(!alice.sink.of("left").empty());
    EXPECT_EQ(alice.sink.of("left").front().term, bobTerm);
    alice.client->EnableReqConfTermList(5001, alice.term());
    QUENLOR_WAIT_UNTIL(alice.sink.of("list").size() == 2u);
    EXPECT_TRUE(hasSuid(alice.sink.of("list").back().terms, 1001));
    EXPECT_FALSE(hasSuid(alice.sink.of("list").back().terms, 1002));
}

// A user's personal meeting room, joined by its number as the Start Meeting
// page joins it: its conference is named by a number, as the terminals read
// it, and the call server admits its owner by the ticket of its answer.
TEST_F(CallServerTest, TheOwnerOfAPersonalMeetingRoomIsAdmittedToIt)
{
    const QJsonObject conference = join("alice", "alice-local-1", "90001001");
    bool numeric = false;
    const uint64_t confid = conference.value("confId").toString().toULongLong(&numeric);
    ASSERT_TRUE(numeric) << "the personal room's conference is no number: "
                         << conference.value("confId").toString().toStdString();
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enter(alice, conference, confid, "Alice"));
    QUENLOR_WAIT_UNTIL(!alice.sink.of("join").empty());
    EXPECT_GT(alice.term(), 0);
}

// A meeting of many whose connections are spread over several connection
// threads: every terminal gets every line of every other, each sender's
// lines in the order sent, however the threads interleave.
class CallServerThreadsTest : public CallServerTest
{
protected:
    void SetUp() override
    {
        serverArgs = QStringList{QStringLiteral("--connection-threads"), QStringLiteral("4")};
        CallServerTest::SetUp();
    }
    QString ticketFor(qint64 suid)
    {
        QByteArray key;
        QString error;
        EXPECT_TRUE(RCallTicket::ensureKey(data.path(), key, error)) << qPrintable(error);
        RCallTicket::Claims claims;
        claims.confId = QStringLiteral("7001");
        claims.suid = suid;
        claims.name = QStringLiteral("User %1").arg(suid);
        claims.expires = QDateTime::currentSecsSinceEpoch() + RCallTicket::kLifetimeSeconds;
        return RCallTicket::issue(key, claims);
    }
};

TEST_F(CallServerThreadsTest, ManyTerminalsOnSeveralThreadsGetEveryLineInOrder)
{
    constexpr int kTerminals = 16; // four to each connection thread
    constexpr int kLines = 50;     // within the chat budget's burst
    std::vector<RawTerminal> terms(kTerminals);
    std::vector<int> ids;
    for (int i = 0; i < kTerminals; ++i) {
        RawTerminal &t = terms[static_cast<size_t>(i)];
        t.socket = raw();
        t.socket->write(frame(body({{"op", "hello"},
                                    {"conf", "7001"},
                                    {"ticket", ticketFor(5000 + i)},
                                    {"name", "Raw"}})));
        QUENLOR_WAIT_UNTIL(!t.first("joined").isEmpty() || t.closed());
        ASSERT_FALSE(t.first("joined").isEmpty());
        ids.push_back(t.first("joined").value("termid").toInt());
    }
    // Everyone sends at once, each line to the whole meeting.
    for (int line = 0; line < kLines; ++line)
        for (RawTerminal &t : terms)
            t.socket->write(frame(body({{"op", "chat"},
                                        {"text", QStringLiteral("line %1").arg(line)},
                                        {"to", QJsonArray()}})));
    const auto lines = [](RawTerminal &t) {
        std::map<int, std::vector<QString>> out;
        for (const QJsonObject &r : t.got())
            if (r.value("op").toString() == QLatin1String("chat"))
                out[r.value("from").toInt()].push_back(r.value("text").toString());
        return out;
    };
    const auto total = [&](RawTerminal &t) {
        size_t n = 0;
        for (const auto &entry : lines(t))
            n += entry.second.size();
        return n;
    };
    for (RawTerminal &t : terms)
        QUENLOR_WAIT_UNTIL(total(t) >= size_t((kTerminals - 1) * kLines) || t.closed());
    for (int i = 0; i < kTerminals; ++i) {
        const std::map<int, std::vector<QString>> got = lines(terms[static_cast<size_t>(i)]);
        ASSERT_EQ(got.size(), size_t(kTerminals - 1)) << "terminal " << ids[size_t(i)];
        for (const auto &entry : got) {
            EXPECT_NE(entry.first, ids[size_t(i)]) << "a terminal got its own line";
            ASSERT_EQ(entry.second.size(), size_t(kLines));
            for (int line = 0; line < kLines; ++line)
                EXPECT_EQ(entry.second[size_t(line)].toStdString(), "line " + std::to_string(line))
                    << "terminal " << ids[size_t(i)] << " from " << entry.first;
        }
    }
    EXPECT_FALSE(serverLog.contains("refused")) << serverLog.constData();
}

TEST_F(CallServerTest, TheChairsAnswerToARaisedHandReachesItsRaiserAndPutsTheHandDown)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));
    QUENLOR_WAIT_UNTIL(alice.sink.of("joined").size() == 1u);

    // Bob's hand goes up, and the chair's answer to it (allowed, then
    // refused) reaches him alone, while both see his hand go down.
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allowed" : "refused");
        const char *answer = allow ? "handAllowed" : "handRefused";
        const size_t ups = alice.sink.of("handUp").size();
        const size_t downs = bob.sink.of("handDown").size();
        bob.client->HandUp(5001, bob.term(), true);
        QUENLOR_WAIT_UNTIL(alice.sink.of("handUp").size() == ups + 1);
        EXPECT_EQ(alice.sink.of("handUp").back().term, bob.term());
        alice.client->RspWhoHandUp(5001, alice.term(), bob.term(), allow);
        QUENLOR_WAIT_UNTIL(!bob.sink.of(answer).empty());
        EXPECT_EQ(bob.sink.of(answer).front().term, bob.term());
        QUENLOR_WAIT_UNTIL(bob.sink.of("handDown").size() == downs + 1);
        EXPECT_EQ(bob.sink.of("handDown").back().term, bob.term());
        QUENLOR_WAIT_UNTIL(!alice.sink.of("handDown").empty());
        EXPECT_EQ(alice.sink.of("handDown").back().term, bob.term());
    }
    EXPECT_TRUE(alice.sink.of("handAllowed").empty());
    EXPECT_TRUE(alice.sink.of("handRefused").empty());

    // Bob is no chair: his answer to alice's hand is refused, reaches no
    // one and leaves her hand up; a chat line after it still goes.
    const size_t bobUps = bob.sink.of("handUp").size();
    alice.client->HandUp(5001, alice.term(), true);
    QUENLOR_WAIT_UNTIL(bob.sink.of("handUp").size() == bobUps + 1);
    const size_t aliceDowns = alice.sink.of("handDown").size();
    bob.client->RspWhoHandUp(5001, bob.term(), alice.term(), true);
    QUENLOR_WAIT_UNTIL(bob.client->refusals() == 1);
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.contains("a hand answered not by the chair"));
    bob.client->SendIMMessage(5001, bob.term(), {}, "after");
    QUENLOR_WAIT_UNTIL(!alice.sink.of("chat").empty());
    EXPECT_TRUE(alice.sink.of("handAllowed").empty());
    EXPECT_EQ(alice.sink.of("handDown").size(), aliceDowns);
}

TEST_F(CallServerTest, BadInputIsRefusedAndLoggedWhileTheOthersGoOn)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));
    QUENLOR_WAIT_UNTIL(alice.sink.of("joined").size() == 1u);

    // Bytes that close the connection that sent them, each with its line.
    const QByteArray hello =
        QJsonDocument(
            QJsonObject{
                {"op", "hello"},
                {"conf", "5001"},
                {"ticket", join("carol", "carol-local-3", "5001").value("callTicket").toString()}})
            .toJson(QJsonDocument::Compact);
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *logged;
    } closing[] = {
        {"oversize frame", frame("{}", 64 * 1024 + 1), "over the bound"},
        {"malformed json", frame("{\"op\": \"chat\", "), "malformed record"},
        {"not an object", frame("[1, 2]"), "malformed record"},
        {"chat before hello", frame("{\"op\":\"chat\",\"text\":\"x\"}"), "no valid ticket"},
        {"forged ticket", frame(QByteArray(hello).replace("5001:1003", "5001:1001")),
         "no valid ticket"},
        {"ticket of another meeting",
         frame(QByteArray(hello).replace("\"conf\":\"5001\"", "\"conf\":\"5002\"")),
         "no valid ticket"},
    };
    for (const auto &c : closing) {
        SCOPED_TRACE(c.name);
        const int before = serverLog.count(c.logged);
        std::unique_ptr<QSslSocket> s = raw();
        s->write(c.bytes);
        QUENLOR_WAIT_UNTIL(s->state() == QAbstractSocket::UnconnectedState);
        QUENLOR_WAIT_UNTIL(serverLog.count(c.logged) > before);
        // Told nothing of the meeting.
        EXPECT_FALSE(s->readAll().contains("Alice"));
    }

    // Records a terminal in the meeting may not send are refused; the
    // connection stays.
    bob.client->SendIMMessage(5002, bob.term(), {}, "to another meeting");
    bob.client->SendIMMessage(5001, alice.term(), {}, "as alice");
    QUENLOR_WAIT_UNTIL(bob.client->refusals() == 2);
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.contains("a record for another meeting"));
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.contains("another terminal as its sender"));
    bob.client->SendIMMessage(5001, bob.term(), {}, "still here");
    QUENLOR_WAIT_UNTIL(!alice.sink.of("chat").empty());
    ASSERT_EQ(alice.sink.of("chat").size(), 1u);
    EXPECT_EQ(alice.sink.of("chat").front().text, "still here");
    EXPECT_EQ(alice.sink.of("chat").front().term, bob.term());
    // No one the raw connections claimed to be joined.
    EXPECT_EQ(alice.sink.of("joined").size(), 1u);
}

TEST_F(CallServerTest, ATerminalNamedManyTimesInARecordsListGetsItOnceAndStays)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));
    QUENLOR_WAIT_UNTIL(alice.sink.of("joined").size() == 1u);
    // Alice named thousands of times: as many copies would hold megabytes
    // for her connection, past the bound that cuts off one that does not read.
    const std::vector<int32_t> to(20000, alice.term());
    const std::string text(1500, 'x');
    const struct
    {
        const char *name;
        std::function<void()> send;
        const char *kind;
    } cases[] = {
        {"chat", [&] { bob.client->SendIMMessage(5001, bob.term(), to, text.c_str()); }, "chat"},
        {"byte message",
         [&] {
             bob.client->CmdBytesToOtherTer(5001, bob.term(), to, {7, text});
         },
         "bytes"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = alice.sink.of(c.kind).size();
        const size_t chats = alice.sink.of("chat").size();
        c.send();
        // A line to everyone after it: once alice has it, she has all the
        // copies the server sent her of the first.
        bob.client->SendIMMessage(5001, bob.term(), {}, "after");
        QUENLOR_WAIT_UNTIL(!alice.sink.of("chat").empty() &&
                           alice.sink.of("chat").back().text == "after" &&
                           alice.sink.of("chat").size() > chats);
        EXPECT_EQ(alice.sink.of(c.kind).size(), before + 1 + (c.kind == std::string("chat")));
    }
    EXPECT_FALSE(serverLog.contains("it does not read")) << serverLog.constData();
}

TEST_F(CallServerTest, AJoinWithATicketOfAnotherMeetingGetsNothing)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    // Bob's ticket is for his own meeting; he names alice's.
    ASSERT_NO_FATAL_FAILURE(enter(bob, join("bob", "bob-local-2", "5002"), 5001, "Bob"));
    QUENLOR_WAIT_UNTIL(!bob.sink.of("refused").empty());
    EXPECT_TRUE(bob.sink.of("join").empty());
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.contains("no valid ticket"));
    alice.client->EnableReqConfTermList(5001, alice.term());
    QUENLOR_WAIT_UNTIL(!alice.sink.of("list").empty());
    EXPECT_FALSE(hasSuid(alice.sink.of("list").front().terms, 1002));
    EXPECT_TRUE(alice.sink.of("joined").empty());
}

TEST_F(CallServerTest, TheServiceHandsTheServerOutOnlyWhileItRuns)
{
    EXPECT_FALSE(join("alice", "alice-local-1", "5001").value("callTicket").toString().isEmpty());
    stopServer();
    EXPECT_EQ(server.exitCode(), 0);
    const QJsonObject conference = join("alice", "alice-local-1", "5001");
    EXPECT_FALSE(conference.contains("callServer"));
    EXPECT_FALSE(conference.contains("callTicket"));
    EXPECT_FALSE(QFile::exists(RCallTicket::addressFile(data.path())));
}

TEST_F(CallServerTest, ASecondServerOnTheSameFolderRefusesAndTheFirstServesOn)
{
    QProcess second;
    second.start(
        QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/QuenlorCallServer"),
        {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(second.waitForStarted(testsupport::kWaitLimitMs));
    ASSERT_TRUE(second.waitForFinished(testsupport::kWaitLimitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    const QByteArray why = second.readAllStandardError();
    EXPECT_TRUE(why.contains(
        QStringLiteral("another call server (pid %1)").arg(server.processId()).toUtf8()))
        << why.constData();
    EXPECT_TRUE(why.contains(QStringLiteral("127.0.0.1:%1").arg(port).toUtf8())) << why.constData();
    EXPECT_FALSE(second.readAllStandardOutput().contains("address:"));

    // The first one's address is still the one handed out, and it admits.
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
}

TEST_F(CallServerTest, TheOthersSeeTheNameTheServiceKnowsNotTheOneAClientSends)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    // Bob's client calls itself alice.
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Alice"));
    QUENLOR_WAIT_UNTIL(!alice.sink.of("joined").empty());
    EXPECT_EQ(alice.sink.of("joined").front().text, "Bob");
    bob.client->EnableReqConfTermList(5001, bob.term());
    QUENLOR_WAIT_UNTIL(!bob.sink.of("list").empty());
    const Sink::Event list = bob.sink.of("list").front();
    ASSERT_EQ(list.terms.size(), 2u);
    for (const TermRecord &t : list.terms)
        EXPECT_EQ(t.termname, t.suid == 1001 ? "Alice" : "Bob");
}

// A listener with the service's certificate that finishes the handshake and
// then says nothing: what a hung call server looks like to a join.
class SilentTlsServer : public QTcpServer
{
public:
    explicit SilentTlsServer(const RServiceIdentity &identity)
        : identity_(identity)
    {}
    int handshakes = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(
            QSslCertificate(QByteArray::fromStdString(identity_.certificatePem)));
        socket->setPrivateKey(
            QSslKey(QByteArray::fromStdString(identity_.privateKeyPem), QSsl::Ec));
        connect(socket, &QSslSocket::encrypted, this, [this] { ++handshakes; });
        socket->startServerEncryption();
    }

private:
    const RServiceIdentity identity_;
};

TEST_F(CallServerTest, AJoinTheServerNeverAnswersFailsAfterTheBound)
{
    RServiceIdentity identity;
    QString error;
    ASSERT_TRUE(RServiceIdentity::ensure(data.path(), identity, error)) << qPrintable(error);
    SilentTlsServer silent(identity);
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    Terminal t;
    NetworkFostrel::Endpoint endpoint;
    endpoint.port = silent.serverPort();
    endpoint.ticket =
        join("alice", "alice-local-1", "5001").value("callTicket").toString().toStdString();
    // Long enough for the handshake on a loaded machine under the address
    // checker, so that what runs out is the wait for the hello's answer.
    endpoint.answerTimeoutMs = 3000;
    t.client = std::make_unique<NetworkFostrel>(&t.sink, endpoint);
    t.client->ReqJoinConf(5001, joinconf_context{});
    QUENLOR_WAIT_UNTIL(!t.sink.of("refused").empty());
    EXPECT_EQ(silent.handshakes, 1); // the hello went unanswered, not the handshake
    EXPECT_EQ(t.sink.of("refused").front().text, "the call server did not answer in time");
    EXPECT_TRUE(t.sink.of("join").empty());

    // The same client then joins the real server, with the usual bound (the
    // short one is too short for a handshake under the address checker).
    endpoint.port = port;
    endpoint.answerTimeoutMs = NetworkFostrel::Endpoint{}.answerTimeoutMs;
    endpoint.ticket =
        join("alice", "alice-local-1", "5001").value("callTicket").toString().toStdString();
    t.client->setEndpoint(endpoint);
    t.client->ReqJoinConf(5001, joinconf_context{});
    QUENLOR_WAIT_UNTIL(!t.sink.of("join").empty());
}

// Whether the certificate pem was signed by the authority whose certificate
// is caPem.
bool signedBy(const std::string &pem, const std::string &caPem)
{
    BIO *certBio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    BIO *caBio = BIO_new_mem_buf(caPem.data(), static_cast<int>(caPem.size()));
    X509 *cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    X509 *ca = PEM_read_bio_X509(caBio, nullptr, nullptr, nullptr);
    EVP_PKEY *caKey = ca ? X509_get_pubkey(ca) : nullptr;
    const bool ok = cert && caKey && X509_verify(cert, caKey) == 1;
    EVP_PKEY_free(caKey);
    X509_free(ca);
    X509_free(cert);
    BIO_free(caBio);
    BIO_free(certBio);
    return ok;
}

// The service and the call server starting at once on a fresh folder make
// one authority between them: every server certificate either issues is
// signed by the certificate in ca.pem, and a later start signs with it too.
TEST(ServiceIdentityTest, StartsAtOnceOnAFreshFolderMakeOneAuthority)
{
    constexpr int kStarts = 4;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir data;
        ASSERT_TRUE(data.isValid());
        RServiceIdentity identities[kStarts];
        bool ok[kStarts] = {};
        std::vector<std::thread> starts;
        for (int i = 0; i < kStarts; ++i)
            starts.emplace_back([&, i] {
                QString error;
                ok[i] = RServiceIdentity::ensure(data.path(), identities[i], error);
            });
        for (std::thread &t : starts)
            t.join();
        QFile ca(data.path() + QStringLiteral("/ca.pem"));
        ASSERT_TRUE(ca.open(QIODevice::ReadOnly));
        const std::string caPem = ca.readAll().toStdString();
        for (int i = 0; i < kStarts; ++i) {
            ASSERT_TRUE(ok[i]) << i;
            EXPECT_EQ(identities[i].caPem, caPem) << i;
            EXPECT_TRUE(signedBy(identities[i].certificatePem, caPem)) << i;
        }
        RServiceIdentity later;
        QString error;
        ASSERT_TRUE(RServiceIdentity::ensure(data.path(), later, error)) << qPrintable(error);
        EXPECT_TRUE(signedBy(later.certificatePem, caPem));
    }
}

TEST(CallTicketTest, OnlyAnUntouchedTicketInItsTimeIsVerified)
{
    QTemporaryDir data;
    QByteArray key, again, other;
    QString error;
    ASSERT_TRUE(RCallTicket::ensureKey(data.path(), key, error)) << qPrintable(error);
    ASSERT_TRUE(RCallTicket::ensureKey(data.path(), again, error));
    EXPECT_EQ(key, again); // the second start reads the first's key
    EXPECT_EQ(QFile::permissions(data.path() + "/call-key") &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(RCallTicket::ensureKey(elsewhere.path(), other, error));

    RCallTicket::Claims claims{QStringLiteral("5001"), 1002, false, 2000,
                               QStringLiteral("Bob: the \"real\" one")};
    const QString ticket = RCallTicket::issue(key, claims);
    RCallTicket::Claims out;
    ASSERT_TRUE(RCallTicket::verify(key, ticket, 1999, out));
    EXPECT_EQ(out.confId, QStringLiteral("5001"));
    EXPECT_EQ(out.suid, 1002);
    EXPECT_FALSE(out.chair);
    EXPECT_EQ(out.name, claims.name); // a colon in the name ends no field

    QString chair = ticket;
    chair.replace(QStringLiteral(":1002:0:"), QStringLiteral(":1002:1:"));
    RCallTicket::Claims alice = claims;
    alice.name = QStringLiteral("Alice");
    const QString aliceName = RCallTicket::issue(key, alice).split(QLatin1Char(':'))[4];
    QStringList renamedParts = ticket.split(QLatin1Char(':'));
    renamedParts[4] = aliceName;
    const QString renamed = renamedParts.join(QLatin1Char(':'));
    QString meeting = ticket;
    meeting.replace(0, 4, QStringLiteral("5002"));
    // Texts that read as the same claims: the name's field with characters
    // its decoding skips or pads, a number written another way.
    QStringList forgedParts = ticket.split(QLatin1Char(':'));
    forgedParts[4].insert(2, QLatin1Char('.'));
    const QString strayInName = forgedParts.join(QLatin1Char(':'));
    forgedParts = ticket.split(QLatin1Char(':'));
    forgedParts[4] += QLatin1Char('=');
    const QString paddedName = forgedParts.join(QLatin1Char(':'));
    QString zeroSuid = ticket;
    zeroSuid.replace(QStringLiteral(":1002:"), QStringLiteral(":01002:"));
    for (const QString &forged : {strayInName, paddedName, zeroSuid}) {
        // Each still reads as the claims signed: only its text differs.
        const QStringList p = forged.split(QLatin1Char(':'));
        ASSERT_EQ(p.size(), 6);
        EXPECT_EQ(
            QString::fromUtf8(QByteArray::fromBase64(
                p[4].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)),
            claims.name);
        EXPECT_EQ(p[1].toLongLong(), 1002);
    }
    const struct
    {
        const char *name;
        QByteArray key;
        QString ticket;
        qint64 now;
    } refused[] = {
        {"expired", key, ticket, 2000},
        {"another key", other, ticket, 1999},
        {"made chair", key, chair, 1999},
        {"renamed", key, renamed, 1999},
        {"another meeting", key, meeting, 1999},
        {"cut short", key, ticket.left(ticket.size() - 1), 1999},
        {"empty", key, QString(), 1999},
        {"too many parts", key, ticket + QStringLiteral(":x"), 1999},
        {"a stray character in the name", key, strayInName, 1999},
        {"the name padded", key, paddedName, 1999},
        {"the user written another way", key, zeroSuid, 1999},
    };
    for (const auto &c : refused)
        EXPECT_FALSE(RCallTicket::verify(c.key, c.ticket, c.now, out)) << c.name;
}

// Run only as the child of the test below: a test that is killed while its
// server runs.
TEST_F(CallServerTest, DISABLED_KilledWithItsServerRunning)
{
    if (qgetenv("QUENLOR_CALLSERVER_KILLED_CHILD") != "1")
        GTEST_SKIP() << "the child of ATestKilledLeavesNoServerRunning";
    std::printf("server pid %lld\n", static_cast<long long>(server.processId()));
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
}

// A test that crashes or is killed takes its server with it: no server is
// left holding the machine's cores and its data folder.
TEST(CallServerOrphanTest, ATestKilledLeavesNoServerRunning)
{
    QTemporaryDir temp; // the child's own folders, gone with this test
    ASSERT_TRUE(temp.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUENLOR_CALLSERVER_KILLED_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    child.setProcessEnvironment(env);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=CallServerTest.DISABLED_KilledWithItsServerRunning"),
         QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(testsupport::kWaitLimitMs));
    const QByteArray out = child.readAllStandardOutput();
    const int at = out.indexOf("server pid ");
    ASSERT_GE(at, 0) << out.constData();
    const pid_t pid = static_cast<pid_t>(
        out.mid(at + 11, out.indexOf('\n', at) - at - 11).trimmed().toLongLong());
    ASSERT_GT(pid, 0);
    // Gone, or a zombie whose new parent has not yet reaped it.
    const auto gone = [pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        return close < 0 || line.mid(close + 2, 1) == "Z";
    };
    QUENLOR_EXPECT_WAIT_UNTIL(gone());
    if (!gone())
        ::kill(pid, SIGTERM); // not to leave it behind ourselves
}

// A listener on 127.0.0.1 and the server's side of one accepted connection.
int acceptOne(const std::function<void(quint16)> &connect)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::listen(listener, 1);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    connect(ntohs(address.sin_port));
    const int accepted = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    return accepted;
}

QSslConfiguration serverTls(const QTemporaryDir &data)
{
    RServiceIdentity identity;
    QString error;
    RServiceIdentity::ensure(data.path(), identity, error);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(identity.certificatePem)));
    tls.setPrivateKey(QSslKey(QByteArray::fromStdString(identity.privateKeyPem), QSsl::Ec));
    return tls;
}

// A link on a connection thread of its own, started, with what it said;
// deleted on its thread, and the thread ended, when it goes.
struct LinkOnItsThread
{
    LinkOnItsThread(int descriptor, const QSslConfiguration &tls, qint64 readLimit)
        : link(new RCallServerLink(descriptor, tls, readLimit))
    {
        thread.start();
        QObject::connect(
            link, &RCallServerLink::encrypted, link, [this] { encrypted = true; },
            Qt::DirectConnection);
        QObject::connect(
            link, &RCallServerLink::disconnected, link, [this] { ended = true; },
            Qt::DirectConnection);
        link->moveToThread(&thread);
        link->start();
    }
    ~LinkOnItsThread()
    {
        link->deleteLater();
        thread.quit();
        thread.wait();
    }
    QThread thread;
    RCallServerLink *const link;
    std::atomic<bool> encrypted{false};
    std::atomic<bool> ended{false};
};

} // namespace

// What a link was given and has not sent is its backlog at every moment, as
// the server's thread reads it while the link's thread hands writes to its
// socket: the per-connection and media budgets rest on it never reading low.
// A client that never begins its handshake keeps everything written.
TEST(CallServerLinkTest, BacklogNeverReadsLowWhileItsThreadTakesTheWrites)
{
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(client, 0);
    const int accepted = acceptOne([client](quint16 port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        ::connect(client, reinterpret_cast<sockaddr *>(&address), sizeof address);
    });
    ASSERT_GE(accepted, 0);

    QThread thread;
    thread.start();
    auto *link = new RCallServerLink(accepted, QSslConfiguration::defaultConfiguration(), 1024);
    link->moveToThread(&thread);
    link->start();

    const QByteArray piece(1024, 'x');
    const int pieces = 20000;
    std::atomic<bool> done{false};
    qint64 lowest = std::numeric_limits<qint64>::max();
    qint64 written = 0;
    for (int i = 0; i < pieces; ++i) {
        link->write(piece);
        written += piece.size();
        lowest = std::min(lowest, link->backlog() - written);
    }
    // Runs on the link's thread once every write was taken.
    QMetaObject::invokeMethod(
        link, [&done] { done = true; }, Qt::QueuedConnection);
    while (!done)
        lowest = std::min(lowest, link->backlog() - written);
    lowest = std::min(lowest, link->backlog() - written);

    EXPECT_EQ(lowest, 0) << "the backlog read " << -lowest << " bytes low";
    EXPECT_EQ(link->backlog(), written);
    link->deleteLater();
    thread.quit();
    thread.wait();
    ::close(client);
}

// What a link is given reaches its client whole and in order: pictures (a
// buffer shared by several writes) between small records, written while the
// client reads nothing, so that the kernel's buffers fill and the session
// must be given the rest again as the client drains them. A client gone
// in the middle of a long write ends the connection: the link says so and
// holds nothing more.
TEST(CallServerLinkTest, EveryWriteArrivesInOrderThroughAFullKernelAndAClientGoneMidWriteEndsIt)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QSslConfiguration tls = serverTls(data);
    ASSERT_FALSE(tls.privateKey().isNull());

    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    QSslSocket client;
    client.setPeerVerifyMode(QSslSocket::VerifyNone);
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), ntohs(address.sin_port));
    int descriptor = -1;
    QUENLOR_WAIT_UNTIL((descriptor = ::accept(listener, nullptr, nullptr)) >= 0);
    ::close(listener);

    LinkOnItsThread started(descriptor, tls, 1024);
    RCallServerLink *const link = started.link;
    const std::atomic<bool> &encrypted = started.encrypted;
    const std::atomic<bool> &ended = started.ended;
    QUENLOR_WAIT_UNTIL(encrypted && client.isEncrypted());

    // 24 MB, more than loopback's buffers hold: 96 pictures of 250 KB (the
    // same buffer each time, as one picture goes to many receivers) with 20
    // small records before each.
    QByteArray picture(250 * 1000, Qt::Uninitialized);
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7 + i / 251);
    QByteArray expected;
    for (int p = 0; p < 96; ++p) {
        for (int r = 0; r < 20; ++r) {
            const QByteArray small = QByteArray::number(p * 100 + r).rightJustified(9 + r % 5, '.');
            link->write(small);
            expected += small;
        }
        link->write(picture);
        expected += picture;
    }
    link->flush();
    // The kernel holds part of it; the rest waits at the link.
    QUENLOR_WAIT_UNTIL(link->backlog() < expected.size());
    EXPECT_GT(link->backlog(), 0);
    QByteArray got;
    QUENLOR_WAIT_UNTIL((got += client.readAll()).size() >= expected.size());
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "the bytes arrived changed or out of order";
    QUENLOR_WAIT_UNTIL(link->backlog() == 0);

    // Gone while a long write is under way.
    for (int p = 0; p < 96; ++p)
        link->write(picture);
    QUENLOR_WAIT_UNTIL(link->backlog() < 96 * qint64(picture.size()));
    client.abort();
    QUENLOR_WAIT_UNTIL(ended.load());
    EXPECT_EQ(link->backlog(), 0) << "nothing more goes out of an ended connection";
}

namespace {

// A client of its own on a blocking socket and a thread of its own, as a
// hostile one would be: it sends as fast as its session encrypts.
struct FloodingClient
{
    int fd = -1;
    SSL_CTX *context = nullptr;
    SSL *ssl = nullptr;
    std::thread thread;
    std::atomic<bool> stop{false};
    std::atomic<qint64> sent{0};

    ~FloodingClient()
    {
        stop = true;
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
        if (thread.joinable())
            thread.join();
        SSL_free(ssl);
        SSL_CTX_free(context);
        if (fd >= 0)
            ::close(fd);
    }
    // Connects to port and hands the handshake to the thread, which then
    // sends records of `record` bytes until stopped or `total` are out.
    void start(quint16 port, int record, qint64 total)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        context = SSL_CTX_new(TLS_client_method());
        ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        thread = std::thread([this, record, total] {
            // A write after the server's close fails with EPIPE, whose signal
            // would end the whole test program: held back on this thread.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            if (SSL_connect(ssl) != 1)
                return;
            const std::string bytes(size_t(record), 'f');
            while (!stop && sent < total) {
                const int n = SSL_write(ssl, bytes.data(), record);
                if (n <= 0)
                    return;
                sent += n;
            }
        });
    }
};

} // namespace

// The server closes a client that goes on sending (one cut off for flooding):
// what it sends after is of no use, and the close neither holds the link's
// thread while the flood goes on nor fills the inbox past its limit.
TEST(CallServerLinkTest, AClientThatGoesOnSendingAfterItsCloseNeitherHoldsTheThreadNorFillsTheInbox)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    FloodingClient flood;
    const int descriptor =
        acceptOne([&flood](quint16 port) { flood.start(port, 16 * 1024, qint64(1) << 40); });
    ASSERT_GE(descriptor, 0);

    LinkOnItsThread started(descriptor, serverTls(data), 1024);
    RCallServerLink *const link = started.link;
    const std::atomic<bool> &encrypted = started.encrypted;
    const std::atomic<bool> &ended = started.ended;
    QUENLOR_WAIT_UNTIL(encrypted.load());
    // The inbox is full and the kernel's buffers fill behind it.
    QUENLOR_WAIT_UNTIL(link->bytesAvailable() >= 1024 && flood.sent > 256 * 1024);

    link->write(QByteArray("cut off"));
    link->disconnectFromHost();
    QUENLOR_WAIT_UNTIL(ended.load());
    EXPECT_LE(link->bytesAvailable(), 1024) << "the inbox took what came after the close";
    EXPECT_FALSE(flood.stop.load()) << "the flood was still going when the link ended";
}

// A record larger than the inbox is decrypted whole into the session at
// once, and the kernel then has nothing more to say: each read that makes
// room must take the next part from the session, or the rest would wait
// there for input that never comes.
TEST(CallServerLinkTest, ARecordLargerThanTheInboxComesOutWholeAsTheServerTakesIt)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    FloodingClient client;
    const int record = 16 * 1024;
    const int descriptor =
        acceptOne([&client](quint16 port) { client.start(port, record, record); });
    ASSERT_GE(descriptor, 0);

    QThread thread;
    thread.start();
    auto *link = new RCallServerLink(descriptor, serverTls(data), 1000);
    link->moveToThread(&thread);
    link->start();
    QByteArray got;
    const auto take = [&] {
        EXPECT_LE(link->bytesAvailable(), 1000);
        got += link->read(300);
        return got.size() >= record;
    };
    QUENLOR_EXPECT_WAIT_UNTIL(take());
    EXPECT_EQ(got, QByteArray(record, 'f'));

    link->deleteLater();
    thread.quit();
    thread.wait();
}
