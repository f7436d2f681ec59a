/*
 * Checks how RShareComponent turns a click or a chosen source into a share request, or into a tip,
 * a box or nothing. The component asks about role, roll call and settings through signals whose
 * reference arguments Presenter fills in, and about the state of the meeting through the
 * MeetingFacts callbacks. Requests come back the same way and are stored in Presenter for the test
 * to compare. The windows come from a fake source, but the chooser lists them asynchronously, so
 * tests wait for an exact number of listings.
 */
#include "meetingui/sharing/PelmarkShareLimitComboBox.h"
#include "meetingui/sharing/PelmarkShareLimitWgt.h"
#include "meetingui/sharing/RApplyShareAppWork.h"
#include "meetingui/sharing/RApplyShareWidget.h"
#include "meetingui/sharing/RPlayShareMedia.h"
#include "meetingui/sharing/RShareComponent.h"
#include "messages/PelmarkShareReq_t.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "testsupport/RFakeWindowSource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

using Zq::RDaveVOView::PlatformCaps;
using Zq::RDaveVOView::RShareComponent;

// The presenters' side of the share view: answers its questions and keeps
// what it was asked to do.
struct Presenter
{
    // The handlers read the fields when a question is asked, so a test can change the role or the
    // settings between two steps without connecting again. They capture this, so the object has to
    // stay where it was built.
    explicit Presenter(RShareComponent &c)
    {
        c.signal_getIsChair.connect([this](bool &v) { v = chair; });
        c.signal_getRollCallState.connect([this](bool &v) { v = rollCall; });
        c.signal_getScreenConfig.connect([this](rudvane::RScreenConfig &v) { v = config; });
        // The answer is true when there is no output device, the reverse of what the signal's name
        // suggests.
        c.signal_getShareOutputDev.connect([this](bool &v) { v = noOutput; });
        c.signal_startShare.connect(
            [this](const slothjson::PelmarkShareReq_t &r) { started.push_back(r); });
        c.signal_joinMeetingByProScreen.connect(
            [this](const slothjson::PelmarkShareReq_t &r) { projected.push_back(r); });
        c.signal_showReconnectWidget.connect([this] { ++reconnectNotices; });
        c.signal_excludedWindowListChanged.connect([this](HWND w, bool on) {
            excluded.push_back({w, on});
        });
        c.signal_setScreenShareWaterMark.connect([this](bool on) { waterMarks.push_back(on); });
    }
    bool chair = false;
    bool rollCall = false;
    bool noOutput = false;
    rudvane::RScreenConfig config;
    std::vector<slothjson::PelmarkShareReq_t> started;
    std::vector<slothjson::PelmarkShareReq_t> projected;
    int reconnectNotices = 0;
    std::vector<std::pair<HWND, bool>> excluded;
    std::vector<bool> waterMarks;
};

// A new fixture is built for each test, so each gets an empty directory and its own fake windows.
// The variable is set before the test body builds a component and removed after it.
class ShareComponent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("QUENLOR_APP_DIR", m_dir.path().toUtf8());
    }
    void TearDown() override { qunsetenv("QUENLOR_APP_DIR"); }
    // Waits until the chooser's lister has answered `n` listings and the
    // chooser has rebuilt its tiles from them.
    static void waitForListings(RShareComponent &c, int n)
    {
        // The wait accepts n or more and the equality then refuses extra listings, so a listing
        // started needlessly fails the test. Running the event loop afterwards delivers what the
        // lister has queued. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(
            QTest::qWaitFor([&c, n] { return c.chooser()->worker()->listings() >= n; }, 30000));
        ASSERT_EQ(c.chooser()->worker()->listings(), n);
        QCoreApplication::processEvents();
    }
    // A tip that was never created and one that is hidden both give an empty string, so "" in the
    // tables means that no tip is on screen.
    QString tip(RShareComponent &c)
    {
        return c.tipDialog() && c.tipDialog()->isVisible() ? c.tipDialog()->tipMessage()
                                                           : QString();
    }

    QTemporaryDir m_dir;
    // A fixture member outlives the components, which are locals of the test bodies and hold a
    // pointer to it.
    Zq::RFakeWindowSource windows;
};

TEST_F(ShareComponent, TheShareButtonOpensTheChooserOnlyWhenASharePassesItsChecks)
{
    struct Case
    {
        const char *what;
        bool joining, reconnecting;
        int sharePower;
        bool chair, coHost, rollCall;
        bool chooser;
        QString tip;
        int reconnectNotices;
    };
    const QString banned = "The moderator has banned participants from sharing";
    const QString rollCall = "Roll call, please hold on";
    // Power 0 lets anyone share; power 1 leaves it to the chair and the co-host. Entering or
    // reconnecting stops even the chair, the first with a notice and the second silently. The last
    // row shows that being chair gets past the limit but not past a roll call.
    const std::vector<Case> cases = {
        {"anyone may share", false, false, 0, false, false, false, true, "", 0},
        {"entering the room", true, false, 0, true, false, false, false, "", 1},
        {"reconnecting", false, true, 0, true, false, false, false, "", 0},
        {"host only, participant", false, false, 1, false, false, false, false, banned, 0},
        {"host only, chair", false, false, 1, true, false, false, true, "", 0},
        {"host only, co-host", false, false, 1, false, true, false, true, "", 0},
        {"roll call", false, false, 0, false, false, true, false, rollCall, 0},
        {"host only and roll call, chair", false, false, 1, true, false, true, false, rollCall, 0},
    };
    for (const Case &k : cases) {
        // A new component for each row, so a tip, a visible chooser or a counter from one row
        // cannot decide the next.
        RShareComponent component(&windows, PlatformCaps());
        Presenter presenter(component);
        RShareComponent::MeetingFacts facts;
        // The callbacks refer to the table row, which lives longer than the component of this
        // pass.
        facts.isJoiningRoom = [&k] { return k.joining; };
        facts.isReconnecting = [&k] { return k.reconnecting; };
        facts.isCoHost = [&k] { return k.coHost; };
        component.setMeetingFacts(facts);
        presenter.config.sharePower = k.sharePower;
        presenter.chair = k.chair;
        presenter.rollCall = k.rollCall;
        RGraphicButton *share =
            qobject_cast<RGraphicButton *>(component.getHomePageButton(nullptr));
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->objectName(), QString("btnShare"));
        // The button's signal is emitted directly, so the check does not depend on the button
        // being shown or on a mouse event.
        Q_EMIT share->signal_clicked();
        EXPECT_EQ(component.chooser()->isVisible(), k.chooser) << k.what;
        EXPECT_EQ(tip(component), k.tip) << k.what;
        EXPECT_EQ(presenter.reconnectNotices, k.reconnectNotices) << k.what;
        if (k.chooser) {
            // Opening the chooser must announce its own window, once and with true, so that it can
            // be left out of a capture.
            ASSERT_EQ(presenter.excluded.size(), 1u) << k.what;
            EXPECT_EQ(presenter.excluded[0].first,
                      reinterpret_cast<HWND>(component.chooser()->winId()));
            EXPECT_TRUE(presenter.excluded[0].second);
        } else {
            EXPECT_TRUE(presenter.excluded.empty()) << k.what;
        }
        // The view's own opening skips the permission check only.
        component.chooser()->hide();
        component.showApplyShareWidget();
        // For the participant under the host-only limit the button was refused, yet this opening
        // succeeds. That row waits for 1 + 0 + 1 = 2 listings, the unrestricted one for 3 and the
        // reconnecting one for 1.
        const bool reopened = !k.joining && !k.reconnecting && !k.rollCall;
        EXPECT_EQ(component.chooser()->isVisible(), reopened) << k.what;
        // The chooser's first listing, and one for each opening.
        waitForListings(component, 1 + (k.chooser ? 1 : 0) + (reopened ? 1 : 0));
    }
}

TEST_F(ShareComponent, RequestFieldsPerSource)
{
    Zq::RFakeWindowSource::Window w;
    // Window 77 is added before the component exists, so any listing can find it.
    w.entry = {77, "report", "Writer", 4321, false};
    windows.add(w);
    RShareComponent component(&windows, PlatformCaps());
    // Verdict 0 lets the film below through without a file on disk.
    component.setMediaCheck([](const QString &) { return 0; });
    Presenter presenter(component);
    // Asks for a second listing and waits for it, so window 77 is known to the chooser before a
    // share names it.
    component.chooser()->getInfos();
    waitForListings(component, 2);
    const QString screen = QGuiApplication::screens().at(0)->name();

    // The first flag ends up in avtype and the second in sharedaudio. The first two calls set one
    // flag each, so swapping them would show.
    component.slot_onApplyShare(1, true, false, QString(), 0, screen);
    component.slot_onApplyShare(5, false, true, QString(), 0, QString());
    component.slot_onApplyShare(6, false, false, QString(), 77, QString());
    component.slot_onApplyShare(4, true, true, "/films/clip.mp4", 0, QString());
    ASSERT_EQ(presenter.started.size(), 4u);
    struct Expected
    {
        int mode;
        std::string name;
        int64_t window;
        int avtype, sharedaudio;
    };
    // The mode is the same for all four; the source is told apart by the name, which is the
    // screen's own name for a screen and a fixed word otherwise. Only the application share
    // carries a window id.
    const std::vector<Expected> expected = {{10001, screen.toStdString(), 0, 1, 0},
                                            {10001, "WhiteBoard", 0, 0, 1},
                                            {10001, "ShareApp", 77, 0, 0},
                                            {10001, "video", 0, 1, 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const slothjson::PelmarkShareReq_t &r = presenter.started[i];
        EXPECT_EQ(r.mode, expected[i].mode) << i;
        EXPECT_EQ(r.screenname, expected[i].name) << i;
        EXPECT_EQ(r.sharehwnd, expected[i].window) << i;
        EXPECT_EQ(r.configure.avtype, expected[i].avtype) << i;
        EXPECT_EQ(r.configure.sharedaudio, expected[i].sharedaudio) << i;
        EXPECT_EQ(r.configure.sharestate, 0) << i;
    }
    EXPECT_EQ(component.mediaFileName(), QString("/films/clip.mp4"));
    // The film's name is kept for as long as the share lasts and dropped when it stops.
    component.slot_stopScreenShare();
    EXPECT_TRUE(component.mediaFileName().isEmpty());

    // A screen the machine does not have, or past the third, is not asked for.
    component.slot_onApplyShare(2, false, false, QString(), 0, "gone");
    // Still the four requests from above: a refusal must leave a tip and send nothing.
    EXPECT_EQ(presenter.started.size(), 4u);
    EXPECT_EQ(tip(component), QString("The screen to share is not available"));

    // The window id handed to another program is not shared.
    windows.reuse(77, 999, "Other");
    component.slot_onApplyShare(6, false, false, QString(), 77, QString());
    EXPECT_EQ(presenter.started.size(), 4u);
    EXPECT_EQ(tip(component), QString("The shared application exits and the sharing fails"));
    // Here the id no longer belongs to any window, and this too must send nothing.
    windows.close(77);
    component.slot_onApplyShare(6, false, false, QString(), 77, QString());
    EXPECT_EQ(presenter.started.size(), 4u);

    // In a screen-projection meeting the request takes the other way.
    RShareComponent::MeetingFacts facts;
    // The facts are asked when a share is requested, so setting them on a component already in use
    // is enough to change the route.
    facts.isProScreen = [] { return true; };
    component.setMeetingFacts(facts);
    component.slot_onApplyShare(5, false, false, QString(), 0, QString());
    // The request must go one way only: the ordinary list stays at four while the other gets its
    // first entry.
    EXPECT_EQ(presenter.started.size(), 4u);
    ASSERT_EQ(presenter.projected.size(), 1u);
    EXPECT_EQ(presenter.projected[0].screenname, "WhiteBoard");
}

TEST_F(ShareComponent, MediaFileNameAndResolutionRules)
{
    struct Case
    {
        QString file;
        int verdict;
        bool noOutput;
        bool sent;
        bool openFailure;
        bool noOutputBox;
        QString tip;
        bool chooserOpen;
    };
    const QString low = "The video source resolution is too low, please replace it";
    // The extension is taken in all lower or all upper case, but not mixed as in clip.Mp4. A wrong
    // name and verdict 1 show the same failure box and leave the chooser open for another choice.
    // Verdict 2 gives a tip instead and closes it. A missing output device stops even a good file,
    // with a box of its own.
    const std::vector<Case> cases = {
        {"/a/clip.mp4", 0, false, true, false, false, "", false},
        {"/a/CLIP.MP4", 0, false, true, false, false, "", false},
        {"/a/clip.Mp4", 0, false, false, true, false, "", true},
        {"/a/clip.mp4.part", 0, false, true, false, false, "", false},
        {"/a/clip.mkv", 0, false, false, true, false, "", true},
        {"/a/small.mp4", 2, false, false, false, false, low, false},
        {"/a/broken.mp4", 1, false, false, true, false, "", true},
        {"/a/clip.mp4", 0, true, false, false, true, "", true},
    };
    for (const Case &k : cases) {
        RShareComponent component(&windows, PlatformCaps());
        int checked = 0;
        component.setMediaCheck([&](const QString &) {
            ++checked;
            return k.verdict;
        });
        Presenter presenter(component);
        presenter.noOutput = k.noOutput;
        // Shown first, so that a chooser closed by the request can be told from one left open.
        // Showing it directly asks for no listing, which is why each row waits for just one.
        component.chooser()->show();
        component.slot_onApplyShare(4, true, true, k.file, 0, QString());
        EXPECT_EQ(!presenter.started.empty(), k.sent) << k.file.toStdString();
        // The box may not exist at all; null counts as not shown.
        EXPECT_EQ(component.openFailureBox() && component.openFailureBox()->isVisible(),
                  k.openFailure)
            << k.file.toStdString();
        EXPECT_EQ(component.noOutputDeviceBox() && component.noOutputDeviceBox()->isVisible(),
                  k.noOutputBox)
            << k.file.toStdString();
        EXPECT_EQ(tip(component), k.tip) << k.file.toStdString();
        EXPECT_EQ(component.chooser()->isVisible(), k.chooserOpen) << k.file.toStdString();
        // A refused file must not be remembered as the one being shared.
        EXPECT_EQ(component.mediaFileName().isEmpty(), !k.sent);
        waitForListings(component, 1);
    }
}

// Both sides have to exceed their limit, the longer one 160 and the shorter one 90, whichever way
// the picture stands. So 161 by 90 fails on the short side alone, and 100 by 100 on the long one.
// A size of 0 by 0 counts as too small.
TEST(ShareComponentMedia, TooSmallPictures)
{
    struct Case
    {
        int width, height;
        bool small;
    };
    for (const Case &k : std::vector<Case>{{160, 90, true},
                                           {161, 91, false},
                                           {161, 90, true},
                                           {90, 160, true},
                                           {91, 161, false},
                                           {100, 100, true},
                                           {1280, 720, false},
                                           {1080, 1920, false},
                                           {0, 0, true}})
        EXPECT_EQ(Zq::RDaveVOView::RPlayShareMedia::isTooSmall(k.width, k.height), k.small)
            << k.width << "x" << k.height;
}

// Uses the real media library, since no factory is passed in. The second file exists and has the
// right extension, so only its content can make the check refuse it.
TEST(ShareComponentMedia, FilesThatCannotBeOpenedAreRefused)
{
    QTemporaryDir dir;
    Zq::RDaveVOView::RPlayShareMedia player;
    EXPECT_EQ(player.checkMediaFile(dir.filePath("missing.mp4")), 1);
    QFile junk(dir.filePath("junk.mp4"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a film");
    // Closing writes out QFile's buffer, so the player finds the bytes on disk.
    junk.close();
    EXPECT_EQ(player.checkMediaFile(junk.fileName()), 1);
}

// The button for the share limits is shown to the chair and to a co-host. Each way the role can
// change has its own call, and each must bring the button up to date.
TEST_F(ShareComponent, RelaysAndTheMoreButtonFollowTheRole)
{
    RShareComponent component(&windows, PlatformCaps());
    Presenter presenter(component);
    bool coHost = false;
    RShareComponent::MeetingFacts facts;
    // Captured by reference, so changing the variable changes the role at the next question,
    // without setting the facts again.
    facts.isCoHost = [&coHost] { return coHost; };
    facts.localUserId = [] { return 12; };
    component.setMeetingFacts(facts);
    QWidget bar;
    auto *more = qobject_cast<RGraphicButton *>(component.getMoreHomePageButton(&bar));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->objectName(), QString("btnShareMore"));
    EXPECT_EQ(more->accessibleName(), QString("m_btnShareMore"));
    // A child widget counts as visible only when its parent is shown, so without this the checks
    // below could not succeed.
    bar.show();

    // The local user is 12, so this hands the chair to us and the next call, with 13, takes it
    // away.
    component.onChairTransfer(12);
    EXPECT_TRUE(more->isVisible());
    component.onChairTransfer(13);
    EXPECT_FALSE(more->isVisible());
    coHost = true;
    component.onCoHostChanged();
    EXPECT_TRUE(more->isVisible());
    coHost = false;
    // Neither chair nor co-host now. This update carries no user id, so the role has to be asked
    // for through the signal.
    presenter.chair = false;
    component.upRoomDetailInfo();
    EXPECT_FALSE(more->isVisible());
    presenter.chair = true;
    component.upRoomDetailInfo();
    EXPECT_TRUE(more->isVisible());

    // The watermark in force is not sent again.
    presenter.config.isWaterMark = true;
    component.slot_setShareWaterMark(true);
    EXPECT_TRUE(presenter.waterMarks.empty());
    component.slot_setShareWaterMark(false);
    EXPECT_EQ(presenter.waterMarks, std::vector<bool>{false});
    waitForListings(component, 1);
}

TEST_F(ShareComponent, TheMoreButtonOpensTheLimitPanelForTheHost)
{
    RShareComponent component(&windows, PlatformCaps());
    Presenter presenter(component);
    std::vector<int> powers;
    component.signal_setScreenSharePower.connect(
        [&powers](rudvane::eScreenSharePower p) { powers.push_back(int(p)); });
    int stops = 0;
    component.signal_stopScreenByChair.connect([&stops] { ++stops; });
    bool sharing = true;
    // The share running belongs to user 9 and the local user is 12, so the panel opens on somebody
    // else's share.
    component.signal_getShareStateAndUserId.connect([&sharing](bool &s, int &id) {
        s = sharing;
        id = 9;
    });
    presenter.chair = true;
    // The power in force is 2, so choosing the host's entry below, which sends 1, is a real
    // change.
    presenter.config.sharePower = 2;
    presenter.config.shareLimitTimes = 900;
    RShareComponent::MeetingFacts facts;
    facts.localUserId = [] { return 12; };
    component.setMeetingFacts(facts);
    auto *more = qobject_cast<RGraphicButton *>(component.getMoreHomePageButton(nullptr));
    Q_EMIT more->signal_clicked();
    Zq::RDaveVOView::PelmarkShareLimitWgt *panel = component.shareLimitWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(component.getMoreHomePageWidget(), panel);
    // The limit is held in seconds and shown in minutes: 900 / 60 = 15.
    EXPECT_EQ(panel->durationEntry()->text(), QString("15"));
    // A share runs: the stop button is offered and goes to the presenters.
    auto *stop = panel->findChild<QPushButton *>("Btn_CancleShare");
    ASSERT_TRUE(stop->isVisible());
    stop->click();
    EXPECT_EQ(stops, 1);

    // The state is only asked for on a refresh, so changing the variable is not enough by itself.
    sharing = false;
    component.refreshShareState();
    // The choices are plain widgets found by object name, so a real mouse click is sent to them.
    QTest::mouseClick(panel->findChild<QWidget *>("wgt_host"), Qt::LeftButton);
    EXPECT_EQ(powers, std::vector<int>{1});

    // The chair handed on: the panel closes, and one left open sends nothing.
    component.onChairTransfer(13);
    EXPECT_FALSE(panel->isVisible());
    presenter.chair = false;
    // Shown again by hand to stand for a panel left open. The click now comes from somebody who is
    // no longer chair, so the list must still hold just the one power sent before.
    panel->show();
    QTest::mouseClick(panel->findChild<QWidget *>("wgt_all"), Qt::LeftButton);
    EXPECT_EQ(powers, std::vector<int>{1});
    // Neither the panel nor the change of chair asks for windows, so only the chooser's first
    // listing is due. Waiting for it lets the lister finish before the component goes away.
    waitForListings(component, 1);
}

} // namespace
