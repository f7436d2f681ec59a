// The incoming-call window over a recording bus: what each invitation does
// for every call setting and meeting state, what Answer sends, and what the
// conference pushes change.
#include "plugins/incomingcall/MostrelWgt.h"
#include "plugins/home/tests/FakeBus.h"

#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RMeetingPageConfSummary_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RPushInvitation_t.h"
#include "platform/guikit/MostrelTitleBar.h"
#include "platform/plugincore/RUserConfigFolder.h"
#include "testsupport/GtestWait.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Lives in the fixture, not in the player, so the counts can be read whenever the window makes or
// drops its ring.
struct RingLog
{
    int plays = 0;
    int stops = 0;
    QString media;
};

// Records into a log it does not own; the log must outlive the player, and with it the window that
// holds the player.
class FakeRing : public Mostrel::RingPlayer
{
public:
    explicit FakeRing(RingLog *log)
        : m_log(log)
    {}
    void setMedia(const QString &file) override { m_log->media = file; }
    void play() override { ++m_log->plays; }
    void stop() override { ++m_log->stops; }

private:
    RingLog *m_log;
};

// Serves both layers of a message: the payload record and the envelope that carries the payload as
// a string.
template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Builds the payload only; push() adds the envelope. The name fills both name fields, and the
// token is a fixed non-empty text, so a test can notice when it is carried over into a later join.
std::string invitation(const std::string &conference, const std::string &name,
                       const std::string &pwd = "pw", int speicalType = 3)
{
    slothjson::RPushInvitation_t call;
    call.callin_joinmeeting_ifon.conferenceId = conference;
    call.callin_joinmeeting_ifon.nickname = name;
    call.callin_joinmeeting_ifon.pwd = pwd;
    call.callin_joinmeeting_ifon.token = "inviter-token";
    call.callin_joinmeeting_ifon.speicalType = speicalType;
    call.invitednickname = name;
    return json(call);
}

// Each test gets a fresh window on its own bus and directory. The window is declared last because
// it uses the bus, the configuration and the ring log, all of which must outlive it.
struct CallWindow : ::testing::Test
{
    QTemporaryDir appDir;
    FakeBus bus;
    FakeConfig config{&bus};
    RingLog ring;
    std::unique_ptr<Mostrel::MostrelWgt> window;

    void SetUp() override
    {
        ASSERT_TRUE(appDir.isValid());
        // Must come before the window is made, as the ring file is expected under this directory.
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(appDir.path()));
        setCallSetting("");
        // Written to the user's settings, not to the temporary directory. The Answer test expects
        // this very id as the appid of the join it sends.
        QSettings app(QSettings::IniFormat, QSettings::UserScope, RUserConfigFolder::organisation(),
                      QStringLiteral("AppConfig"));
        app.setValue(QStringLiteral("AppId"), QStringLiteral("own-app-id"));
        app.sync();
        window = std::make_unique<Mostrel::MostrelWgt>(&config, nullptr, [this] {
            return std::unique_ptr<Mostrel::RingPlayer>(new FakeRing(&ring));
        });
    }
    void TearDown() override
    {
        // Destroyed while the variable is still set and while the bus and the ring log still
        // exist.
        window.reset();
        qunsetenv("QUENLOR_APP_DIR");
    }

    // May be called at any time: the tests change the setting while the window exists, and the
    // next invitation follows the new value. Syncing puts it on disk at once.
    void setCallSetting(const QString &value)
    {
        QDir().mkpath(appDir.path() + QStringLiteral("/config"));
        QSettings ini(appDir.path() + QStringLiteral("/config/davevo.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("meetingcalloption/callsetting"), value);
        ini.sync();
    }

    // Wraps the data in an envelope and emits it from the bus. Callers check the window straight
    // afterwards, so the handling has to be finished when the emit returns. The defaults, action 1
    // to "client", are those of a genuine invitation; other values serve to test the routing.
    void push(const std::string &endpoint, const std::string &data, int action = 1,
              const std::string &to = "client")
    {
        slothjson::RMessage_t message;
        message.header.endpoint = endpoint;
        message.header.to = to;
        message.header.action = action;
        message.data = data;
        Q_EMIT bus.messageReceived(json(message));
    }
    // Code 100 is the one that opens the meeting state; a test passes 101 to show that another
    // code leaves it closed.
    void entered(int code = 100)
    {
        slothjson::RMessageResult_t result;
        result.code = code;
        push("action:conference:enter", json(result));
    }
    // Names the running meeting. It is addressed to "meetingplugin", unlike the pushes to
    // "client". After meetingInfo("5550001") in a meeting, an invitation to 5550001 is ignored
    // while one to 7770002 is still shown.
    void meetingInfo(const std::string &confid)
    {
        slothjson::RMeetingPageConfSummary_t info;
        info.confid = confid;
        push("meeting:meetinginfo", json(info), 1, "meetingplugin");
    }
    QString shownName() const
    {
        return window->findChild<QLabel *>(QStringLiteral("label_Nickname"))->text();
    }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Decodes the newest join on the bus. With none sent it returns a default record, so a test
    // should also check a value that a default cannot have, such as the conference id.
    slothjson::RJoinMeetingInfo_t lastJoin() const
    {
        const auto joins = bus.sentTo("meeting:joinmeeting");
        slothjson::RJoinMeetingInfo_t param;
        if (!joins.empty())
            slothjson::load_from_string(joins.back().data, param);
        return param;
    }
};

// One row of the decision table: the call setting, whether the user is in
// a meeting (and which), whether the window already shows a call, and the
// conference invited to.
struct Decision
{
    const char *name;
    // Kept as text, since the settings file may hold something that is no number, as the "abc" row
    // does.
    const char *setting;
    bool inMeeting;
    bool visible;
    const char *conference;
    bool shownAfter;
    // Whether this invitation starts a ring, not whether one is already going: the row that keeps
    // the first call has false here although the first call rang.
    bool ringsAfter;
    // Counts the joins of the whole test. The call set up beforehand is pushed under setting "0"
    // and adds none.
    size_t joinsSent;
};

// Joins the window fixture to the parameter interface, so every row starts with its own window and
// an empty bus.
class CallDecision : public CallWindow, public ::testing::WithParamInterface<Decision>
{
};

TEST_P(CallDecision, ShowsRingsOrJoinsAsTheSettingAndMeetingSay)
{
    const Decision d = GetParam();
    setCallSetting(QString::fromLatin1(d.setting));
    // The first push opens the meeting state and the second gives it the id 5550001, which the
    // same-meeting rows then invite to.
    if (d.inMeeting) {
        entered();
        meetingInfo("5550001");
    }
    if (d.visible) {
        // A call already showing (asked, not answered).
        setCallSetting("0");
        // Setting "0" makes the first call show instead of being joined; the row's own setting
        // comes back before the invitation under test.
        push("conferences:mostrel:meetingcallin", invitation("7770001", "First"));
        ASSERT_TRUE(window->isVisible());
        setCallSetting(QString::fromLatin1(d.setting));
    }
    // The first call may have rung already, so only plays beyond this count belong to the second
    // invitation.
    const int playsBefore = ring.plays;
    push("conferences:mostrel:meetingcallin", invitation(d.conference, "Second"));
    EXPECT_EQ(window->isVisible(), d.shownAfter);
    EXPECT_EQ(ring.plays > playsBefore, d.ringsAfter);
    EXPECT_EQ(bus.sentTo("meeting:joinmeeting").size(), d.joinsSent);
    // No row presses Answer, and the automatic join happens only outside a meeting, so there is
    // never a meeting to leave.
    EXPECT_TRUE(bus.sentTo("conferences:mostrel:meetingcallin:leave").empty());
    // The label tells something about the second invitation only if that invitation opened the
    // window.
    if (d.shownAfter && !d.visible) {
        EXPECT_EQ(shownName(), QStringLiteral("Second"));
    }
    if (d.visible && d.shownAfter) {
        EXPECT_EQ(shownName(), QStringLiteral("First"))
            << "a second call does not replace the first";
    }
}

// The rows fix the order of the rules. An invitation to the running meeting is dropped under
// either setting. Otherwise "0" asks, and "1" or "2" joins at once, but only outside a meeting;
// inside one the call is shown without a ring. For example, setting "1" with a call showing gives
// a hidden window and one join, while the same in a meeting keeps the first call and sends
// nothing. "abc" behaves like "0".
INSTANTIATE_TEST_SUITE_P(
    Table, CallDecision,
    ::testing::Values(
        Decision{"AskIdleRings", "0", false, false, "7770002", true, true, 0},
        Decision{"AskShowingKeepsFirst", "0", false, true, "7770002", true, false, 0},
        Decision{"AskInMeetingSilent", "0", true, false, "7770002", true, false, 0},
        Decision{"AskSameMeetingIgnored", "0", true, false, "5550001", false, false, 0},
        Decision{"NoNumberAsks", "abc", false, false, "7770002", true, true, 0},
        Decision{"AutoIdleJoinsAtOnce", "1", false, false, "7770002", false, false, 1},
        Decision{"AutoTwoJoinsAtOnce", "2", false, false, "7770002", false, false, 1},
        Decision{"AutoShowingHidesAndJoins", "1", false, true, "7770002", false, false, 1},
        Decision{"AutoInMeetingShowsSilent", "1", true, false, "7770002", true, false, 0},
        Decision{"AutoInMeetingShowingNothing", "1", true, true, "7770002", true, false, 0},
        Decision{"AutoSameMeetingIgnored", "1", true, false, "5550001", false, false, 0}),
    [](const ::testing::TestParamInfo<Decision> &info) { return std::string(info.param.name); });

TEST_F(CallWindow, AnswerInAMeetingLeavesThenJoinsWithTheUsersOwnChoices)
{
    entered();
    meetingInfo("5550001");
    push("conferences:mostrel:meetingcallin", invitation("7770002", "Bob", "secret", 3));
    ASSERT_TRUE(window->isVisible());
    // Emptied so that indexes 0 and 1 below are exactly what the click sends.
    bus.sent.clear();
    button("Btn_answer")->click();
    ASSERT_EQ(bus.sent.size(), 2u);
    // The order matters: the running meeting is left before the next one is joined.
    EXPECT_EQ(bus.sent[0].header.endpoint, "conferences:mostrel:meetingcallin:leave");
    EXPECT_EQ(bus.sent[0].header.action, 2);
    EXPECT_EQ(bus.sent[0].data, "");
    EXPECT_EQ(bus.sent[1].header.endpoint, "meeting:joinmeeting");
    EXPECT_EQ(bus.sent[1].header.sign, "meetingplugin");
    EXPECT_EQ(bus.sent[1].header.to, "app");
    EXPECT_EQ(bus.sent[1].header.action, 1);
    const slothjson::RJoinMeetingInfo_t join = lastJoin();
    EXPECT_EQ(join.conferenceId, "7770002");
    EXPECT_EQ(join.pwd, "secret");
    // Comes from the user's AppConfig settings, since the invitation sets no appid.
    EXPECT_EQ(join.appid, "own-app-id");
    // The inviter's name, "Bob", must not become the name under which the user joins.
    EXPECT_EQ(join.nickname, "");
    // The invitation carried 3, so the 0 shows that the pushed value is replaced and not passed
    // on.
    EXPECT_EQ(join.speicalType, 0) << "Answer always joins as a plain attendee";
    EXPECT_FALSE(join.bstartvideo) << "the inviter does not switch the camera on";
    EXPECT_FALSE(join.bstartaudio);
    EXPECT_FALSE(window->isVisible());
    EXPECT_GE(ring.stops, 1);
    // Looks at the raw text because decoding cannot tell a missing key from one with a default
    // value; each key has to be written even when its value is empty or false.
    for (const char *key :
         {"\"appid\"", "\"uid\"", "\"token\"", "\"domain\"", "\"serverid\"", "\"nickname\"",
          "\"conferenceId\"", "\"companyId\"", "\"pwd\"", "\"bstartvideo\"", "\"bstartaudio\"",
          "\"bdisconaudio\"", "\"speicalType\""})
        EXPECT_NE(bus.sent[1].data.find(key), std::string::npos) << key;
}

TEST_F(CallWindow, AutomaticAnswerKeepsThePushedJoinTypeButNotItsDevices)
{
    // With this setting the push alone sends the join, with no click. The pushed 3 survives here,
    // in contrast to a join by the Answer button.
    setCallSetting("1");
    push("conferences:mostrel:meetingcallin", invitation("7770003", "Carol", "pw", 3));
    const slothjson::RJoinMeetingInfo_t join = lastJoin();
    EXPECT_EQ(join.speicalType, 3);
    EXPECT_FALSE(join.bstartvideo);
    EXPECT_FALSE(join.bstartaudio);
    EXPECT_EQ(ring.plays, 0) << "never shown, never rung";
}

TEST_F(CallWindow, AnInvitationAnsweredAutomaticallyStopsTheRingOfTheOneShowing)
{
    push("conferences:mostrel:meetingcallin", invitation("7770010", "Gil"));
    ASSERT_TRUE(window->isVisible());
    ASSERT_GE(ring.plays, 1);
    // Taken as a baseline because the ring may have been stopped before; only a stop after this
    // point proves that the second invitation silenced the first.
    const int stops = ring.stops;
    // The user switched to answering by themselves while the window rang.
    setCallSetting("1");
    push("conferences:mostrel:meetingcallin", invitation("7770011", "Hal"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(lastJoin().conferenceId, "7770011");
    EXPECT_GT(ring.stops, stops) << "no ring goes on behind the joined meeting";
}

TEST_F(CallWindow, EachInvitationStandsAloneAndBrokenOnesAreDropped)
{
    push("conferences:mostrel:meetingcallin", invitation("7770004", "Dave", "first-pwd"));
    // Closes the first call, so that the second invitation opens the window anew; a call still
    // showing would be kept instead.
    button("Btn_reject")->click();
    EXPECT_TRUE(bus.sent.empty()) << "Reject sends nothing";
    // A second invitation without a password must not reuse the first one's.
    push("conferences:mostrel:meetingcallin",
         R"({"callin_joinmeeting_ifon":{"conferenceId":"7770005","nickname":"Eve"}})");
    ASSERT_TRUE(window->isVisible());
    button("Btn_answer")->click();
    slothjson::RJoinMeetingInfo_t join = lastJoin();
    EXPECT_EQ(join.conferenceId, "7770005");
    // The first invitation had "first-pwd" and a token, so empty values here prove that nothing of
    // it was left behind.
    EXPECT_EQ(join.pwd, "");
    EXPECT_EQ(join.token, "");

    bus.sent.clear();
    // Those that do not decode, and those that name no meeting to join.
    for (const char *broken : {"not json", R"({"callin_joinmeeting_ifon":7})", "[]", "{}",
                               R"({"callin_joinmeeting_ifon":{"nickname":"Eve"}})"}) {
        push("conferences:mostrel:meetingcallin", broken);
        EXPECT_FALSE(window->isVisible()) << broken;
        setCallSetting("1");
        push("conferences:mostrel:meetingcallin", broken);
        EXPECT_TRUE(bus.sent.empty()) << broken;
        // Back to asking, so that the next text starts on the showing path again.
        setCallSetting("0");
    }
    // Here the envelope itself cannot be decoded, one layer further out than the broken payloads
    // above.
    Q_EMIT bus.messageReceived("{{ not an envelope");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CallWindow, ConferencePushesOpenAndCloseTheMeetingState)
{
    push("conferences:mostrel:meetingcallin", invitation("7770006", "Fay"));
    ASSERT_TRUE(window->isVisible());
    // Not addressed to the client, or the wrong action: nothing.
    slothjson::RMessageResult_t ok;
    // Three near misses follow, each wrong in one respect: the recipient, then the action, then
    // the code 101 in place of 100. The ringing call must survive them all.
    ok.code = 100;
    push("action:conference:enter", json(ok), 1, "meetingplugin");
    push("action:conference:enterwait", json(ok), 2);
    entered(101);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->inMeeting());
    // Counted after the near misses, so that the later increase can come only from entering the
    // meeting.
    const int stops = ring.stops;
    entered(100);
    EXPECT_TRUE(window->inMeeting());
    EXPECT_FALSE(window->isVisible()) << "entering a meeting closes the ringing call";
    EXPECT_GT(ring.stops, stops);
    // Action 2 on this endpoint ends the meeting state, and the current conference is emptied
    // along with the flag. A stale id would make the window ignore later invitations to that
    // meeting.
    push("conferences:id", json(ok), 2);
    EXPECT_FALSE(window->inMeeting());
    EXPECT_TRUE(window->currentConference().isEmpty());
    // The same push was ignored above with action 2; with action 1, waiting to enter counts as
    // being in a meeting.
    push("action:conference:enterwait", json(ok), 1);
    EXPECT_TRUE(window->inMeeting());
}

// No meetingInfo is pushed in this test: the id of the current meeting can come only from the join
// the window has just sent, confirmed by the enter push.
TEST_F(CallWindow, TheJoinedMeetingBecomesTheCurrentOne)
{
    setCallSetting("1");
    push("conferences:mostrel:meetingcallin", invitation("7770007", "Gil"));
    ASSERT_EQ(bus.sentTo("meeting:joinmeeting").size(), 1u);
    entered();
    EXPECT_EQ(window->currentConference(), QStringLiteral("7770007"));
    push("conferences:mostrel:meetingcallin", invitation("7770007", "Gil"));
    EXPECT_FALSE(window->isVisible()) << "an invitation to the running meeting is ignored";
    // Still the one join from the first invitation; the repeated one added nothing, although the
    // setting is automatic.
    EXPECT_EQ(bus.sentTo("meeting:joinmeeting").size(), 1u);
}

TEST_F(CallWindow, QuitAndTimeOutCloseWithoutSending)
{
    push("conferences:mostrel:meetingcallin", invitation("7770008", "Hal"));
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->timeoutTimer()->isActive());
    // In milliseconds: an unanswered call closes after 30 seconds.
    EXPECT_EQ(window->timeoutTimer()->interval(), 30000);
    EXPECT_EQ(ring.media, appDir.path() + QStringLiteral("/CallInSound.mp3"));
    // Runs the time-out slot by name instead of waiting the 30 seconds. invokeMethod returns false
    // if no such slot exists, so renaming it fails the test here.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "slot_timerout"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->timeoutTimer()->isActive());

    // The same meeting may ring again, because a call that timed out was never joined and so did
    // not become the current one.
    push("conferences:mostrel:meetingcallin", invitation("7770008", "Hal"));
    ASSERT_TRUE(window->isVisible());
    push("homepage:quit", "");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->timeoutTimer()->isActive());
    EXPECT_TRUE(bus.sent.empty());
}

// Qt's debug output while a window shows.
QStringList g_shownLines;
// Qt takes a plain function pointer as message handler, which cannot capture anything; the lines
// therefore go to a global list that each test clears first.
void keepShownLine(QtMsgType, const QMessageLogContext &, const QString &line)
{
    g_shownLines << line;
}

// A support engineer reads where the ring was looked for (once, when the
// player is made) and on which screen each showing placed the window.
TEST_F(CallWindow, ItsShowingsLogTheRingFileOnceAndTheScreenEachTime)
{
    g_shownLines.clear();
    // Keeps the handler in force until now, so that it can be put back before anything is
    // asserted.
    const QtMessageHandler previous = qInstallMessageHandler(keepShownLine);
    push("conferences:mostrel:meetingcallin", invitation("7770010", "Ivy"));
    // Visibility is only noted here and asserted after the handler is restored: a failing ASSERT
    // returns at once and would leave the handler installed for the following tests.
    const bool firstShown = window->isVisible();
    window->close();
    push("conferences:mostrel:meetingcallin", invitation("7770011", "Jon"));
    const bool secondShown = window->isVisible();
    qInstallMessageHandler(previous);
    ASSERT_TRUE(firstShown);
    ASSERT_TRUE(secondShown);
    const QStringList paths =
        g_shownLines.filter(QRegularExpression(QStringLiteral("^map path: ")));
    // One line for two showings: the player and its file are kept from the first invitation to the
    // second.
    ASSERT_EQ(paths.size(), 1) << g_shownLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(paths.first().contains(appDir.path() + QStringLiteral("/CallInSound.mp3")))
        << paths.first().toStdString();
    const QStringList screens = g_shownLines.filter(QRegularExpression(QStringLiteral("^rect: ")));
    ASSERT_EQ(screens.size(), 2) << g_shownLines.join(QLatin1Char('\n')).toStdString();
    QString geometry;
    // Lets QDebug format the rectangle, so the expected text has the same form as the logged one;
    // trimming removes the space that QDebug may append.
    QDebug(&geometry) << window->screen()->geometry();
    EXPECT_TRUE(screens.first().contains(geometry.trimmed())) << screens.first().toStdString();
}

// A change of language while the program runs is only noted: the window's
// texts, the inviter's name among them, stay as they were made.
TEST_F(CallWindow, ALanguageChangeIsOnlyLogged)
{
    push("conferences:mostrel:meetingcallin", invitation("7770012", "Kim"));
    ASSERT_TRUE(window->isVisible());
    const QString answer = button("Btn_answer")->text();
    g_shownLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepShownLine);
    // A change event of another kind comes first, to show that the log line depends on the event's
    // type. sendEvent delivers at once, so the line count can be taken immediately.
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(window.get(), &other);
    const int beforeChange = g_shownLines.filter(QStringLiteral("QEvent::LanguageChange")).size();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    qInstallMessageHandler(previous);
    EXPECT_EQ(beforeChange, 0) << "another change is not one of language";
    EXPECT_EQ(
        g_shownLines.filter(QRegularExpression(QStringLiteral("^case QEvent::LanguageChange$")))
            .size(),
        1)
        << g_shownLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shownName(), QStringLiteral("Kim"));
    EXPECT_EQ(button("Btn_answer")->text(), answer);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(CallWindow, ItSitsAtTheBottomRightAndShowsOnlyTheCloseButton)
{
    push("conferences:mostrel:meetingcallin", invitation("7770009", "Ida"));
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The available area leaves out panels and task bars, so the window must sit beside them and
    // not underneath.
    const QRect area = screen->availableGeometry();
    // QRect::right() is left + width - 1 on both sides, so the edges compare directly. On an area
    // 1920 wide that starts at 0, both are 1919 and a 400-wide window without a frame starts at
    // 1520.
    EXPECT_EQ(window->frameGeometry().right(), area.right());
    EXPECT_EQ(window->frameGeometry().bottom(), area.bottom());
    EXPECT_EQ(window->size(), QSize(400, 280)) << "the style sheet fixes the size";
    EXPECT_FALSE(window->titleBar()->minButton()->isVisible());
    EXPECT_TRUE(window->titleBar()->closeButton()->isVisible());
    window->titleBar()->closeButton()->click();
    EXPECT_FALSE(window->isVisible());
}

// The limit is exclusive: a name exactly as wide as the limit is shortened, and one pixel more
// leaves it whole. The width is measured with the same font that is passed in, so the result does
// not depend on which fonts are installed.
TEST(MostrelElide, NamesAsWideAsTheLimitAreElided)
{
    QFont font;
    const QString name = QStringLiteral("A rather long inviter name for the label");
    const int width = QFontMetrics(font).horizontalAdvance(name);
    EXPECT_EQ(Mostrel::MostrelWgt::getElidedText(font, name, width + 1), name);
    EXPECT_NE(Mostrel::MostrelWgt::getElidedText(font, name, width), name);
    EXPECT_EQ(Mostrel::MostrelWgt::getElidedText(font, QStringLiteral("Al"), 180),
              QStringLiteral("Al"));
}

} // namespace

// The ring the build makes, played by the program's own player.
TEST(MostrelRing, TheBuiltRingPlaysThroughQtMultimedia)
{
    // The sound file is looked for in the directory that the environment variable names, not in a
    // temporary one as in the window tests.
    const QString file =
        QDir(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN"))).filePath("CallInSound.mp3");
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    Mostrel::MediaRingPlayer ring;
    ring.setMedia(file);
    ring.play();
    // End of media counts as well, so a player that has finished and gone back to position 0
    // between two polls still passes.
    QUENLOR_WAIT_UNTIL(ring.player()->position() > 0 ||
                       ring.player()->mediaStatus() == QMediaPlayer::EndOfMedia);
    EXPECT_EQ(ring.player()->error(), QMediaPlayer::NoError)
        << ring.player()->errorString().toStdString();
    // The length comes with its own report, which may follow the first
    // position on a busy machine.
    QUENLOR_WAIT_UNTIL(ring.player()->duration() > 3000);
    ring.stop();
    EXPECT_EQ(ring.player()->state(), QMediaPlayer::StoppedState);
}
