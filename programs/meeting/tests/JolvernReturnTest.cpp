// The host's "Return to Meeting" as the meeting program meets it: Jolvern
// set up as main() sets it up, joined through the host's frames to a
// loopback meeting; the host then asks again for the meeting that runs. The
// window put away (minimised, or lowered under another window) comes
// forward, active, and the service hears of no second entry; a window the
// meeting's share hid stays hidden; a request for another meeting, or one
// without a meeting, is refused at once and the meeting goes on.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "platform/ipc/IPCSerialize.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/JolvernProgram.h"
#include "programs/meeting/MainManager.h"
#include "programs/meeting/tests/HostChannel.h"
#include "programs/meeting/tests/ShownMeeting.h"
#include "testsupport/LoopbackMeeting.h"
#include "testsupport/TraceLines.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *const kEntryPath = "/api/v3/conference/joinmeeting";

// A join answer the program wrote to the host.
struct JoinAnswer
{
    bool success = false;
    int code = 0;
    QString roomId;
};

// Jolvern joined to room 8001 through the host's own frames.
struct HostedMeeting
{
    testsupport::LoopbackMeeting meeting;
    QObject parent;
    std::unique_ptr<MainManager> manager;
    meetingtest::HostChannel *host = nullptr;
    std::unique_ptr<JolvernProgram> program;
    std::vector<JoinAnswer> answers;
    int leaveAnswers = 0;

    void join()
    {
        ASSERT_TRUE(meeting.dir.isValid());
        meeting.stage(meetingtest::kAdaAndBo);
        Zq::Tls::setExtraCaFile(meeting.server.caCertificateFile());
        Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = meeting.open({});
        manager = std::make_unique<MainManager>(&parent, engine);
        host = new meetingtest::HostChannel;
        manager->setChannel(host);
        QObject::connect(manager.get(), &MainManager::signal_SendMessage, [this](QString m) {
            QString type;
            QJsonObject content;
            IPCSerialize::fromJsonString(m, type, content);
            if (type == IPCSerialize::KEY_LEAVEMEETINGCB)
                ++leaveAnswers;
            if (type != IPCSerialize::KEY_JOINMEETINGCB)
                return;
            zqpaas::RResult result;
            zqpaas::RRoomInfo room;
            IPCSerialize::fromJsonString(content, result, room);
            answers.push_back(
                {result.bSuccess, result.iErrorCode, QString::fromStdString(room.roomId)});
        });
        program = std::make_unique<JolvernProgram>(manager.get(), engine);
        program->start();
        host->handLoginAndJoin(meeting.configuration(), QStringLiteral("8001"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, testsupport::kWaitLimitMs));
        ASSERT_TRUE(answers.front().success);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window()->currentPage() == 3; },
                                    testsupport::kWaitLimitMs))
            << "the join never brought the main page";
        ASSERT_TRUE(QTest::qWaitFor([&] { return inFront(); }, testsupport::kWaitLimitMs));
    }

    ~HostedMeeting()
    {
        if (host) {
            host->hand(IPCSerialize::toJosonString(IPCSerialize::KEY_LEAVEMEETING));
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return leaveAnswers > 0; }, testsupport::kWaitLimitMs));
        }
        // The manager lets go of the engine first, the engine goes while the
        // window it draws into is still there.
        manager.reset();
        meeting.close();
        program.reset();
        Zq::Tls::setExtraCaFile("");
    }

    Zq::RDaveVOView::RMainWindow *window() const { return program->ui().meetingWindow(); }

    bool inFront() const
    {
        QWidget *w = window();
        return w->isVisible() && !w->isMinimized() && w->isActiveWindow();
    }

    // The host asks for the meeting again, as its "Return to Meeting" asks:
    // the number alone.
    void askAgain(const QString &type, const QString &roomId = QStringLiteral("8001"))
    {
        host->hand(IPCSerialize::toJosonString(type, roomId, zqpaas::RoomConfiguration()));
    }

    int entriesAtTheService() const
    {
        int n = 0;
        for (const testsupport::HttpRequest &r : meeting.server.requests())
            n += r.path == kEntryPath;
        return n;
    }
};

} // namespace

TEST(JolvernReturn, TheMeetingThatRunsComesForwardWithoutASecondEntry)
{
    HostedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    const int entries = m.entriesAtTheService();
    ASSERT_EQ(entries, 1);

    // The home window in front of the meeting's.
    QWidget home;
    home.resize(640, 480);

    struct Case
    {
        const char *name;
        QString request;
        std::function<void()> putAway;
        std::function<bool()> isAway;
        // Back as it was: full screen again, not a normal window.
        bool fullScreen;
    };
    auto *window = m.window();
    const auto minimise = [&] { window->showMinimized(); };
    const auto minimised = [&] { return window->isMinimized(); };
    const std::vector<Case> cases = {
        {"minimised, join asked", IPCSerialize::KEY_JOINMEETING, minimise, minimised, false},
        {"lowered, join asked", IPCSerialize::KEY_JOINMEETING,
         [&] {
             home.show();
             home.raise();
             home.activateWindow();
         },
         [&] { return home.isActiveWindow() && !window->isActiveWindow(); }, false},
        {"minimised, start asked", IPCSerialize::KEY_STARTMEETING, minimise, minimised, false},
        {"full screen, minimised", IPCSerialize::KEY_JOINMEETING,
         [&] {
             window->onShowFullScreen(QSize());
             window->showMinimized();
         },
         minimised, true},
    };
    const QScreen *screen = window->screen();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.putAway();
        ASSERT_TRUE(QTest::qWaitFor(c.isAway, testsupport::kWaitLimitMs));
        m.askAgain(c.request);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.inFront(); }, testsupport::kWaitLimitMs))
            << "visible " << window->isVisible() << " minimised " << window->isMinimized()
            << " active " << window->isActiveWindow();
        EXPECT_EQ(window->screen(), screen);
        EXPECT_EQ(window->isFullScreen(), c.fullScreen);
        EXPECT_EQ(window->currentPage(), 3) << "the meeting's page was left";
        home.hide();
    }
    // The program said so where the host keeps it, and asked the service for
    // nothing: one entry, one answer.
    EXPECT_GE(testsupport::traceLinesWith("meeting 8001, which runs: its window comes forward"),
              static_cast<int>(cases.size()));
    EXPECT_EQ(m.entriesAtTheService(), entries);
    EXPECT_EQ(m.answers.size(), 1u);
    EXPECT_TRUE(Zq::RDaveVOPresenter::RDaveVOContext::instance().isInMeeting());
}

// The requests the program refuses while its meeting runs, each answered
// at once with the refusal, the meeting kept on show; and a share that hid
// the window keeps it hidden.
TEST(JolvernReturn, OtherRequestsAreRefusedAndTheSharesHiddenWindowStaysHidden)
{
    HostedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    const int entries = m.entriesAtTheService();
    auto *window = m.window();

    struct Case
    {
        const char *name;
        QString payload;
        QString answeredRoom;
    };
    const std::vector<Case> cases = {
        {"another meeting",
         IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING, QStringLiteral("9999"),
                                     zqpaas::RoomConfiguration()),
         QStringLiteral("9999")},
        {"another company's meeting of another number",
         IPCSerialize::toJosonString(IPCSerialize::KEY_STARTMEETING, QStringLiteral("8002@corp"),
                                     zqpaas::RoomConfiguration()),
         QStringLiteral("8002")},
        {"no meeting number",
         IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING, QString(),
                                     zqpaas::RoomConfiguration()),
         QString()},
        {"no content at all", QStringLiteral(R"({"type":"joinMeeting"})"), QString()},
        {"content that is no object", QStringLiteral(R"({"type":"joinMeeting","content":[1]})"),
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = m.answers.size();
        m.host->hand(c.payload);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m.answers.size() == before + 1; },
                                    testsupport::kWaitLimitMs));
        EXPECT_FALSE(m.answers.back().success);
        EXPECT_EQ(m.answers.back().code, MainManager::kInAnotherMeetingCode);
        EXPECT_EQ(m.answers.back().roomId, c.answeredRoom);
        EXPECT_TRUE(m.inFront());
        EXPECT_EQ(window->currentPage(), 3);
    }
    EXPECT_GE(testsupport::traceLinesWith("refused: meeting 8001 runs"),
              static_cast<int>(cases.size()));
    EXPECT_EQ(m.entriesAtTheService(), entries);

    // The own screen shared: the window hidden for it stays hidden when the
    // meeting is asked for (the refusal that follows shows the request was
    // handled).
    QScreen *first = QGuiApplication::screens().at(0);
    m.program->ui().share.slot_onApplyShare(1, false, false, QString(), 0, first->name());
    ASSERT_NE(m.program->ui().shareWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, testsupport::kWaitLimitMs))
        << "the share left the meeting window over the shared screen";
    m.askAgain(IPCSerialize::KEY_JOINMEETING);
    const size_t before = m.answers.size();
    m.askAgain(IPCSerialize::KEY_JOINMEETING, QStringLiteral("9999"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m.answers.size() == before + 1; }, testsupport::kWaitLimitMs));
    EXPECT_FALSE(window->isVisible()) << "the meeting window came up over the shared screen";
    EXPECT_TRUE(Zq::RDaveVOPresenter::RDaveVOContext::instance().isInMeeting());
}
