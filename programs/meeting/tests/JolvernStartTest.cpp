// The meeting program's start as the host drives it: Jolvern set up as
// main() sets it up, over the real meeting engine and the RTC library's
// facade on the loopback call, with a service on 127.0.0.1 that holds the
// library's version query until the test lets it go. The host hands the
// login and, at once, a join. The set-up's query must not hold the GUI
// thread, and the join waits for the set-up and is carried out after it,
// whether the service answers the query or fails it (the library then goes
// on in its default version, as it always did).
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "platform/ipc/IPCChannelQt.h"
#include "platform/ipc/IPCSerialize.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/JolvernProgram.h"
#include "programs/meeting/MainManager.h"
#include "programs/meeting/tests/HostChannel.h"
#include "programs/meeting/tests/ShownMeeting.h"
#include "testsupport/LoopbackMeeting.h"
#include "testsupport/TestGate.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char *const kVersionPath = "/api/version/get";
const char *const kJoinPath = "/api/v3/conference/joinmeeting";

using meetingtest::HostChannel;

// The program's reports to the host, by type, with the success flag of
// those that carry one.
struct Report
{
    QString type;
    bool success = false;
};

std::vector<std::string> pathsAsked(const testsupport::LoopbackMeeting &meeting)
{
    std::vector<std::string> paths;
    for (const testsupport::HttpRequest &r : meeting.server.requests())
        paths.push_back(r.path);
    return paths;
}

int indexOf(const std::vector<std::string> &paths, const std::string &path)
{
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i] == path)
            return static_cast<int>(i);
    return -1;
}

int countOf(const std::vector<Report> &reports, const QString &type)
{
    int n = 0;
    for (const Report &r : reports)
        n += r.type == type;
    return n;
}

bool succeeded(const std::vector<Report> &reports, const QString &type)
{
    for (const Report &r : reports)
        if (r.type == type)
            return r.success;
    return false;
}

struct Case
{
    const char *name;
    testsupport::HttpResponse versionAnswer;
};

} // namespace

TEST(JolvernStart, AJoinHandedWhileTheVersionQueryIsOutRunsAfterItAndTheGuiThreadTurns)
{
    const std::vector<Case> cases = {
        {"answered", testsupport::HttpResponse::json(
                         R"({"code":"200","isSuccess":true,"data":{"version":"v3"}})")},
        {"failed", testsupport::HttpResponse::json(
                       R"({"code":"500","isSuccess":false,"msg":"unavailable"})", 500)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LoopbackMeeting meeting;
        ASSERT_TRUE(meeting.dir.isValid());
        meeting.stage(meetingtest::kAdaAndBo);
        // The library's REST business trusts the stand-in's CA, as a host's
        // program trusts the authority it is handed.
        Zq::Tls::setExtraCaFile(meeting.server.caCertificateFile());
        testsupport::TestGate query(false);
        const testsupport::HttpResponse versionAnswer = c.versionAnswer;
        meeting.server.route("*", kVersionPath,
                             [&query, versionAnswer](const testsupport::HttpRequest &) {
                                 query.pass();
                                 return versionAnswer;
                             });

        // The program as main() makes it, over this meeting's engine.
        Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = meeting.open({});
        QObject parent;
        auto manager = std::make_unique<MainManager>(&parent, engine);
        auto *host = new HostChannel;
        manager->setChannel(host);
        std::vector<Report> reports;
        QObject::connect(manager.get(), &MainManager::signal_SendMessage, [&reports](QString m) {
            QString type;
            QJsonObject content;
            IPCSerialize::fromJsonString(m, type, content);
            reports.push_back({type, content.value(QStringLiteral("bSuccess")).toBool()});
        });
        auto program = std::make_unique<JolvernProgram>(manager.get(), engine);
        program->start();

        // A set-up held by the service would hold the GUI thread until the
        // watchdog lets the query go, and the check below would fail.
        query.armWatchdog();
        host->handLoginAndJoin(meeting.configuration(), QStringLiteral("8001"));
        // An event posted after the frames is handled while the set-up
        // still waits for the service: the query held, the presenters not
        // yet made.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return query.arrived() >= 1; }, testsupport::kWaitLimitMs));
        bool setUpOutWhenTurned = false;
        bool turned = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                turned = true;
                setUpOutWhenTurned = !query.isOpen() && !engine->mainScreenBusiness();
            },
            Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return turned; }, testsupport::kWaitLimitMs));
        EXPECT_TRUE(setUpOutWhenTurned) << "the GUI thread waited for the engine's set-up";
        // Nothing of the join went out while the query was out.
        EXPECT_EQ(indexOf(pathsAsked(meeting), kJoinPath), -1);
        EXPECT_EQ(countOf(reports, IPCSerialize::KEY_JOINMEETINGCB), 0);

        query.open();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return countOf(reports, IPCSerialize::KEY_JOINMEETINGCB) > 0; },
                            testsupport::kWaitLimitMs));
        EXPECT_FALSE(query.disarmWatchdog());
        EXPECT_EQ(countOf(reports, IPCSerialize::KEY_JOINMEETINGCB), 1);
        EXPECT_TRUE(succeeded(reports, IPCSerialize::KEY_JOINMEETINGCB));
        const std::vector<std::string> paths = pathsAsked(meeting);
        EXPECT_EQ(query.arrived(), 1);
        EXPECT_LT(indexOf(paths, kVersionPath), indexOf(paths, kJoinPath));

        host->hand(IPCSerialize::toJosonString(IPCSerialize::KEY_LEAVEMEETING));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return countOf(reports, IPCSerialize::KEY_LEAVEMEETINGCB) > 0; },
                            testsupport::kWaitLimitMs));
        // The manager lets go of the engine first, the engine goes while the
        // window it draws into is still there.
        manager.reset();
        meeting.close();
        program.reset();
        Zq::Tls::setExtraCaFile("");
    }
}
