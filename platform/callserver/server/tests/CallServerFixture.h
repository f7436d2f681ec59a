#pragma once

// The machine's call server as the tests meet it: the local service in this
// process and QuenlorCallServer as a process of its own on the service's data
// folder, and terminals whose clients record what they told their engine.
#include "platform/callserver/NetworkFostrel.h"
#include "platform/service/RCallTicket.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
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
    struct Event
    {
        std::string kind; // "join", "list", "joined", "left", "chat", "mute", "unmute"
        int32_t term = 0; // the terminal the event is about or from
        std::string text;
        std::vector<TermRecord> terms;
    };

    std::vector<Event> events() const
    {
        std::lock_guard<std::mutex> lock(m_);
        return events_;
    }
    // The events of one kind.
    std::vector<Event> of(const std::string &kind) const
    {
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
        stackUp_ = isok == 1;
    }
    void OnRspJoinConf(bool isok, const JoinConfRsp &rsp) override
    {
        add({isok ? "join" : "refused", rsp.sTermId, {}, {}});
    }
    void OnRspJoinConf(bool isok, const ReasonInfo &reason) override
    {
        add({isok ? "join" : "refused", 0, reason.reason, {}});
    }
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
    void OnIndTerMute(uint64_t, int32_t, int32_t, int32_t muteid) override
    {
        add({"mute", muteid, {}, {}});
    }
    void OnIndCancelTerMute(uint64_t, int32_t, int32_t, int32_t unmuteid) override
    {
        add({"unmute", unmuteid, {}, {}});
    }

private:
    void add(Event e)
    {
        std::lock_guard<std::mutex> lock(m_);
        events_.push_back(std::move(e));
    }
    mutable std::mutex m_;
    std::vector<Event> events_;
    bool stackUp_ = false;
};

struct Terminal
{
    Sink sink;
    std::unique_ptr<NetworkFostrel> client;
    int32_t term() const { return client ? client->ownTermId() : 0; }
};

inline bool hasSuid(const std::vector<TermRecord> &terms, uint32_t suid)
{
    for (const TermRecord &t : terms)
        if (t.suid == suid)
            return true;
    return false;
}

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
        ASSERT_NO_FATAL_FAILURE(startServer());
    }
    void TearDown() override
    {
        stopServer();
        service.stop();
        Zq::Tls::setExtraCaFile("");
    }

    void startServer()
    {
        QObject::connect(&server, &QProcess::readyReadStandardError,
                         [this] { serverLog += server.readAllStandardError(); });
        server.start(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                         QStringLiteral("/QuenlorCallServer"),
                     {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--port"),
                      QStringLiteral("0")});
        ASSERT_TRUE(server.waitForStarted(testsupport::kWaitLimitMs));
        QByteArray out;
        QUENLOR_WAIT_UNTIL((out += server.readAllStandardOutput()).contains('\n'));
        ASSERT_TRUE(out.startsWith("address: 127.0.0.1:")) << out.constData();
        port = out.trimmed().split(':').last().toUShort();
        ASSERT_GT(port, 0);
    }
    void stopServer()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
        server.waitForFinished(testsupport::kWaitLimitMs);
    }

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
    // asking to join meeting confid.
    void enter(Terminal &t, const QJsonObject &conference, uint64_t confid, const char *name)
    {
        ASSERT_EQ(conference.value("callServer").toString(),
                  QStringLiteral("127.0.0.1:%1").arg(port));
        NetworkFostrel::Endpoint endpoint;
        endpoint.port = port;
        endpoint.ticket = conference.value("callTicket").toString().toStdString();
        t.client = std::make_unique<NetworkFostrel>(&t.sink, endpoint);
        t.client->InitStack(initstack_context{});
        QUENLOR_WAIT_UNTIL(t.sink.stackUp());
        joinconf_context ctx;
        ctx.termUName = name;
        t.client->ReqJoinConf(confid, ctx);
    }
    void enterAndJoin(Terminal &t, const char *account, const char *password, const char *name)
    {
        ASSERT_NO_FATAL_FAILURE(enter(t, join(account, password, "5001"), 5001, name));
        QUENLOR_WAIT_UNTIL(!t.sink.of("join").empty());
        ASSERT_GT(t.term(), 0);
    }

    // A connection of our own to the server, for bytes no client sends.
    std::unique_ptr<QSslSocket> raw()
    {
        auto s = std::make_unique<QSslSocket>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        s->setSslConfiguration(tls);
        s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
        EXPECT_TRUE(s->waitForEncrypted(testsupport::kWaitLimitMs)) << qPrintable(s->errorString());
        return s;
    }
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

    QTemporaryDir data;
    RLocalService service;
    QProcess server;
    QByteArray serverLog;
    quint16 port = 0;
};

} // namespace callservertest
