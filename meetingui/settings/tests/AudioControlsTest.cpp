// The microphone control of the tool bar: its button follows the state the
// presenter reports under the role rules, shows input levels only while the
// microphone is open, asks for the opposite state on a click, and its menu
// lists, marks and switches devices and tells device changes by tips.
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RAudioDeviceMenu.h"
#include "meetingui/settings/RDeviceMenuModel.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RListView.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

// What the presenter answers to the component's questions.
struct Presenter
{
    bool chair = false;
    bool coHost = false;
    bool forceMute = false;
    bool audience = false;
    int roomState = 2;
    int localId = 7;
    rudvane::eRDevSate audioState = rudvane::eRDevOff;
    std::list<rudvane::RAudioInfo> mics, speakers;
    std::string mic, speaker;
    std::vector<zqview::eMicState> asked;
    std::vector<std::string> micsChosen, speakersChosen;
    int reconnect = 0;
    int noOutput = 0;
    int disconnect = 0;

    void connect(RAudioComponent &c)
    {
        c.signal_getIsChair.connect([this](bool &v) { v = chair; });
        c.signal_getUserId.connect([this](int &v) { v = localId; });
        c.signal_getUserInfo.connect([this](rudvane::RUserInfo &u) {
            u.isCoHost = coHost;
            u.audioState = audioState;
        });
        c.signal_getRoomInfo.connect([this](rudvane::RRoomInfo &r) {
            r.isAudience = audience;
            r.roomState = roomState;
        });
        c.signal_getRoomDetailInfo.connect(
            [this](rudvane::RRoomDetailInfo &d) { d.isForceMute = forceMute; });
        c.signal_changeAudioState.connect([this](zqview::eMicState s) { asked.push_back(s); });
        c.signal_getRecordDevList.connect([this](std::list<rudvane::RAudioInfo> &l) { l = mics; });
        c.signal_getPlayDevList.connect(
            [this](std::list<rudvane::RAudioInfo> &l) { l = speakers; });
        c.signal_getRecordDevice.connect([this](std::string &id) { id = mic; });
        c.signal_getPlayoutDevice.connect([this](std::string &id) { id = speaker; });
        c.signal_setRecordDevice.connect(
            [this](const std::string &id) { micsChosen.push_back(id); });
        c.signal_setPlayoutDevice.connect(
            [this](const std::string &id) { speakersChosen.push_back(id); });
        c.signal_showReconnectWidget.connect([this] { ++reconnect; });
        c.signal_noOutPutDeviceAudio.connect([this] { ++noOutput; });
        c.signal_disconnectAudio.connect([this] { ++disconnect; });
    }
};

std::list<rudvane::RAudioInfo> devices(std::initializer_list<const char *> ids)
{
    std::list<rudvane::RAudioInfo> list;
    for (const char *id : ids)
        list.push_back({id, std::string(id) + " name"});
    return list;
}

int style(QWidget *w)
{
    return w->property("CurStyle").toInt();
}

} // namespace

TEST(AudioComponentTest, RoleRulesDecideVisibilityLookAndEnabled)
{
    enum Role { Participant, Chair, CoHost };
    struct Row
    {
        Role role;
        bool forceMute, rollCallFocus;
        zqview::eMicState state;
        bool visible;
        int style;
        bool enabled;
    } rows[] = {
        // Without force mute every role follows the state.
        {Participant, false, false, zqview::Mic_Mute, true, 1, true},
        {Participant, false, false, zqview::Mic_Unmute, true, 0, true},
        {Participant, false, false, zqview::Mic_Disable, true, 2, false},
        // Force mute hides a muted or deviceless participant's buttons.
        {Participant, true, false, zqview::Mic_Mute, false, 1, true},
        {Participant, true, false, zqview::Mic_Unmute, true, 0, true},
        {Participant, true, false, zqview::Mic_Disable, false, 2, false},
        // The roll call's focus speaks whatever the force mute says.
        {Participant, true, true, zqview::Mic_Mute, true, 1, true},
        {Participant, true, true, zqview::Mic_Unmute, true, 0, true},
        // Chair and co-host keep their buttons.
        {Chair, true, false, zqview::Mic_Mute, true, 1, true},
        {Chair, true, false, zqview::Mic_Disable, true, 2, false},
        {CoHost, true, false, zqview::Mic_Mute, true, 1, true},
        {CoHost, false, false, zqview::Mic_Unmute, true, 0, true},
    };
    for (const Row &r : rows) {
        QWidget bar;
        RAudioComponent audio;
        Presenter p;
        p.chair = r.role == Chair;
        p.coHost = r.role == CoHost;
        p.forceMute = r.forceMute;
        p.connect(audio);
        QWidget *mute = audio.getHomePageButton(&bar);
        QWidget *more = audio.getMoreHomePageButton(&bar);
        bar.show();
        // From a visible, open start, so each row shows its own effect.
        audio.setMicState(zqview::Mic_Unmute);
        audio.onRollCall(r.rollCallFocus);
        audio.updateMicState(r.state);
        const std::string what =
            "role " + std::to_string(r.role) + " force " + std::to_string(r.forceMute) + " focus " +
            std::to_string(r.rollCallFocus) + " state " + std::to_string(r.state);
        EXPECT_EQ(mute->isVisible(), r.visible) << what;
        EXPECT_EQ(more->isVisible(), r.visible) << what;
        if (r.rollCallFocus)
            continue; // the roll call starts muted: its look is the start's
        EXPECT_EQ(style(mute), r.style) << what;
        EXPECT_EQ(mute->isEnabled(), r.enabled) << what;
    }
}

TEST(AudioComponentTest, LevelsShowOnlyWhileTheMicrophoneIsOpen)
{
    QWidget bar;
    RAudioComponent audio;
    Presenter p;
    p.connect(audio);
    QWidget *mute = audio.getHomePageButton(&bar);
    audio.updateMicState(zqview::Mic_Unmute);
    struct Level
    {
        int level, style;
    } levels[] = {{2, 0},     {3, 3},     {199, 3},   {200, 4},   {399, 4},
                  {400, 6},   {599, 6},   {600, 7},   {800, 8},   {1000, 9},
                  {1200, 10}, {1400, 11}, {1599, 11}, {1600, 12}, {5000, 12}};
    for (const Level &l : levels) {
        audio.updateMicVolume(l.level);
        EXPECT_EQ(style(mute), l.style) << l.level;
        EXPECT_TRUE(mute->isEnabled());
    }
    // A click on a button showing a level still asks to mute.
    audio.slot_audioClickd();
    ASSERT_EQ(p.asked.size(), 1u);
    EXPECT_EQ(p.asked.back(), zqview::Mic_Mute);

    // A level queued behind the mute changes nothing, and the next click
    // asks to open again.
    audio.updateMicState(zqview::Mic_Mute);
    audio.updateMicVolume(900);
    EXPECT_EQ(style(mute), 1);
    audio.slot_audioClickd();
    EXPECT_EQ(p.asked.back(), zqview::Mic_Unmute);

    // Nor does a level bring back a microphone that is gone.
    audio.updateMicState(zqview::Mic_Disable);
    audio.updateMicVolume(900);
    EXPECT_EQ(style(mute), 2);
    EXPECT_FALSE(mute->isEnabled());

    // Listening only: "Speaker", disabled, and levels leave it alone.
    audio.updateMicState(zqview::Mic_Unmute);
    audio.showSpeakerOnly(false);
    audio.updateMicVolume(900);
    EXPECT_EQ(style(mute), 5);
    EXPECT_FALSE(mute->isEnabled());
    EXPECT_EQ(static_cast<RGraphicButton *>(mute)->text(), QStringLiteral("Speaker"));
}

TEST(AudioComponentTest, ClicksFollowTheRoomAndTheState)
{
    QWidget bar;
    RAudioComponent audio;
    Presenter p;
    p.connect(audio);
    audio.getHomePageButton(&bar);
    // Joining: the connecting widget, no request.
    p.roomState = 1;
    audio.slot_audioClickd();
    EXPECT_EQ(p.reconnect, 1);
    EXPECT_TRUE(p.asked.empty());
    // Reconnecting: nothing at all.
    p.roomState = 8;
    audio.slot_audioClickd();
    EXPECT_EQ(p.reconnect, 1);
    EXPECT_TRUE(p.asked.empty());
    // In the meeting the new button looks muted and asks to open.
    p.roomState = 2;
    audio.slot_audioClickd();
    ASSERT_EQ(p.asked.size(), 1u);
    EXPECT_EQ(p.asked.back(), zqview::Mic_Unmute);
    // The button waits for the presenter's answer.
    EXPECT_EQ(style(audio.muteButton()), 1);
    audio.setMicState(zqview::Mic_Disable);
    audio.slot_audioClickd();
    EXPECT_EQ(p.asked.size(), 1u);
}

TEST(AudioComponentTest, AudienceKeepsTheSpeakerLook)
{
    QWidget bar;
    RAudioComponent audio;
    Presenter p;
    p.connect(audio);
    QWidget *mute = audio.getHomePageButton(&bar);
    p.mics = devices({"mic-a"});
    p.speakers = devices({"spk-a"});
    audio.showSpeakerOnly(false);
    p.audience = true;
    audio.setMicState(zqview::Mic_Unmute);
    EXPECT_EQ(style(mute), 5);
    // The menu opens without microphones and without "Disconnect Audio".
    audio.getMoreHomePageButton(&bar);
    audio.slot_showAudioDeviceMenu();
    RAudioDeviceMenu *menu = audio.deviceMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->findChild<QWidget *>(QStringLiteral("micwgt"))->isHidden());
    EXPECT_TRUE(menu->findChild<QWidget *>(QStringLiteral("connectaudiowgt"))->isHidden());
    menu->hide();
}

TEST(AudioComponentTest, MenuListsMarksAndSwitchesDevices)
{
    QWidget bar;
    bar.setObjectName(QStringLiteral("RMainWindow"));
    RAudioComponent audio;
    Presenter p;
    p.connect(audio);
    audio.getHomePageButton(&bar);
    RGraphicButton *more = static_cast<RGraphicButton *>(audio.getMoreHomePageButton(&bar));
    bar.resize(600, 400);
    bar.show();
    // Filled while joining: no change tips.
    p.roomState = 1;

    // No devices at all: the arrow is disabled.
    audio.updateAudioDevices();
    EXPECT_FALSE(more->isEnabled());
    EXPECT_EQ(more->mouseState(), 3);

    p.mics = devices({"mic-a", "mic-b"});
    p.speakers = devices({"spk-a"});
    p.mic = "mic-b";
    p.speaker = "spk-a";
    audio.updateAudioDevices();
    EXPECT_TRUE(more->isEnabled());
    EXPECT_EQ(audio.deviceMenu(), nullptr); // made on first need only

    audio.slot_showAudioDeviceMenu();
    RAudioDeviceMenu *menu = audio.deviceMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(audio.getMoreHomePageWidget(), menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->anchorName(), QStringLiteral("btnAudioMore"));
    ASSERT_EQ(menu->micModel()->rowCount(), 2);
    EXPECT_EQ(menu->micModel()->itemAt(0).options.name, "mic-a");
    EXPECT_EQ(menu->micModel()->itemAt(0).options.state, 0);
    EXPECT_EQ(menu->micModel()->itemAt(1).options.state, 1);
    EXPECT_EQ(menu->speakerModel()->itemAt(0).options.state, 1);

    // Pressing the current microphone only closes the menu.
    menu->slot_onMicItemClicked(menu->micModel()->index(1));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(p.micsChosen.empty());
    // Another one is asked for, once, and marked at once.
    audio.slot_showAudioDeviceMenu();
    RListView *list = menu->micListView();
    const QRect row = list->visualRect(menu->micModel()->index(0));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_EQ(p.micsChosen.size(), 1u);
    EXPECT_EQ(p.micsChosen.back(), "mic-a");
    EXPECT_EQ(menu->micModel()->itemAt(0).options.state, 1);
    EXPECT_FALSE(menu->isVisible());

    // The presenter's confirmation moves the mark as well.
    audio.setCurrentSpeaker("spk-a");
    audio.setCurrentMic("mic-b");
    EXPECT_EQ(menu->micModel()->itemAt(1).options.state, 1);

    // "Disconnect Audio" reaches the presenter and closes the menu.
    audio.slot_showAudioDeviceMenu();
    QPushButton *disconnect = menu->findChild<QPushButton *>(QStringLiteral("btnDisconnectAudio"));
    QTest::mousePress(disconnect, Qt::LeftButton);
    EXPECT_EQ(p.disconnect, 1);
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseRelease(disconnect, Qt::LeftButton);

    // The presenter's request from the sharing bar names the window to
    // leave out of the capture.
    std::vector<std::pair<HWND, bool>> excluded;
    audio.signal_excludedWindowListChanged.connect(
        [&excluded](HWND w, bool add) { excluded.emplace_back(w, add); });
    audio.showAudioDeviceMenu("audioMoreWidget");
    ASSERT_EQ(excluded.size(), 1u);
    EXPECT_EQ(excluded[0].first, reinterpret_cast<HWND>(menu->winId()));
    EXPECT_TRUE(excluded[0].second);
    EXPECT_EQ(menu->anchorName(), QStringLiteral("audioMoreWidget"));
    audio.closeAudioDeviceMenu();
    EXPECT_FALSE(menu->isVisible());
}

TEST(AudioComponentTest, DeviceChangeTips)
{
    QWidget window;
    window.setObjectName(QStringLiteral("RMainWindow"));
    window.resize(800, 600);
    window.show();
    RAudioComponent audio;
    Presenter p;
    p.connect(audio);
    audio.getHomePageButton(&window);
    p.mics = devices({"mic-a"});
    p.speakers = devices({"spk-a"});
    p.mic = "mic-a";
    p.speaker = "spk-a";
    // Outside the meeting nothing is told.
    p.roomState = 1;
    audio.updateAudioDevices();
    p.mics = devices({"mic-a", "mic-b"});
    p.mic = "mic-b";
    audio.updateAudioDevices();
    EXPECT_EQ(audio.deviceMenu(), nullptr);

    // In the meeting: the microphone tip at once, the speaker's own tip
    // after it.
    p.roomState = 2;
    p.mic = "mic-a";
    p.speakers = devices({"spk-a", "spk-b"});
    p.speaker = "spk-b";
    audio.updateAudioDevices();
    ASSERT_NE(audio.deviceMenu(), nullptr);
    RTipDialog *tip = audio.deviceMenu()->tipDialog();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->tipMessage(), QStringLiteral("audio inputDevice change to mic ( mic-a)"));
    EXPECT_EQ(audio.pendingTip(), QStringLiteral("audio outPutdevice change to spaker ( spk-b)"));
    QUENLOR_WAIT_EQ(audio.pendingTip().toStdString(), std::string());
    EXPECT_EQ(tip->tipMessage(), QStringLiteral("audio outPutdevice change to spaker ( spk-b)"));

    // The last microphone unplugged; then the last speaker, whose tip shows
    // when the earlier tip has gone.
    tip->hide();
    p.mics.clear();
    p.mic.clear();
    audio.updateAudioDevices();
    tip = audio.deviceMenu()->tipDialog();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipMessage(), QStringLiteral("current no audioInput device"));
    tip->hide();
    p.speakers.clear();
    p.speaker.clear();
    audio.updateAudioDevices();
    EXPECT_EQ(p.noOutput, 1);
    EXPECT_EQ(audio.deviceMenu()->tipDialog()->tipMessage(),
              QStringLiteral("current no audioOutput device"));

    // The first look after a join (nothing remembered) tells no change.
    audio.deviceMenu()->tipDialog()->hide();
    audio.resetAudioDevices();
    p.mics = devices({"mic-c"});
    p.mic = "mic-c";
    p.speakers = devices({"spk-c"});
    p.speaker = "spk-c";
    audio.updateAudioDevices();
    EXPECT_FALSE(audio.deviceMenu()->tipDialog()->isVisible());
    EXPECT_EQ(audio.pendingTip(), QString());
}

TEST(AudioComponentTest, NoOutputTipWithoutAMenuYet)
{
    QWidget window;
    window.setObjectName(QStringLiteral("RMainWindow"));
    RAudioComponent audio;
    Presenter p;
    p.connect(audio);
    p.speakers = devices({"spk-a"});
    p.speaker = "spk-a";
    p.roomState = 1;
    audio.updateAudioDevices();
    p.roomState = 2;
    p.speakers.clear();
    p.speaker.clear();
    audio.updateAudioDevices();
    EXPECT_EQ(p.noOutput, 1);
    ASSERT_NE(audio.deviceMenu(), nullptr);
    ASSERT_NE(audio.deviceMenu()->tipDialog(), nullptr);
    EXPECT_EQ(audio.deviceMenu()->tipDialog()->tipMessage(),
              QStringLiteral("current no audioOutput device"));
    // Leaving the meeting drops what was remembered.
    audio.resetAudioDevices();
    EXPECT_TRUE(audio.pendingTip().isEmpty());
}

TEST(AudioDeviceMenuTest, WidthGrowsWithTheWidestNameUpToTheCap)
{
    struct Row
    {
        int widest, cap, width;
    } rows[] = {{43, 280, 90},   {100, 280, 147}, {233, 280, 280},
                {500, 280, 280}, {213, 260, 260}, {212, 260, 259}};
    for (const Row &r : rows)
        EXPECT_EQ(RAudioDeviceMenu::menuWidth(r.widest, r.cap), r.width) << r.widest;

    RAudioDeviceMenu menu;
    const float ratio = Wendrill::displayRadio();
    menu.updateMicList(devices({"a"}));
    menu.updateSpeakerList(devices({"b"}));
    // Short names: the names' width, or the menu's own texts' where they
    // need more; "Disconnect Audio" spans the menu and fits it.
    EXPECT_GE(menu.width(), static_cast<int>(90 * ratio));
    auto *disconnect = menu.findChild<QPushButton *>(QStringLiteral("btnDisconnectAudio"));
    ASSERT_NE(disconnect, nullptr);
    EXPECT_EQ(disconnect->width(), menu.width());
    disconnect->ensurePolished();
    EXPECT_LE(QFontMetrics(disconnect->font()).horizontalAdvance(disconnect->text()) +
                  static_cast<int>(24 * ratio),
              menu.width());
    const int row = static_cast<int>(30 * ratio);
    const int connect = static_cast<int>(32 * ratio);
    EXPECT_EQ(menu.height(), (row + row) + (row + row) + connect);
    // A long name widens the menu to the cap; it never narrows again.
    menu.updateMicList(devices({"a microphone with a very long driver name that goes on and on"}));
    EXPECT_EQ(menu.width(), static_cast<int>(280 * ratio));
    menu.updateMicList(devices({"a"}));
    EXPECT_EQ(menu.width(), static_cast<int>(280 * ratio));
    // An empty list hides its section's title and list.
    menu.updateMicList({});
    EXPECT_TRUE(menu.findChild<QWidget *>(QStringLiteral("mictitle"))->isHidden());
    EXPECT_TRUE(menu.micListView()->isHidden());
    EXPECT_EQ(menu.height(), (row + row) + connect);
}

TEST(AudioDeviceMenuTest, PlacementAgainstTheAnchor)
{
    const QRect screen(0, 0, 1920, 1080);
    // From the tool bar: always above.
    EXPECT_EQ(RAudioDeviceMenu::placeAt("btnAudioMore", QPoint(100, 200), 50, 120, 6, screen),
              QPoint(100, 74));
    // From the sharing bar: below while it fits, above near the bottom.
    EXPECT_EQ(RAudioDeviceMenu::placeAt("audioMoreWidget", QPoint(100, 200), 50, 120, 6, screen),
              QPoint(100, 256));
    EXPECT_EQ(RAudioDeviceMenu::placeAt("audioMoreWidget", QPoint(100, 1000), 50, 120, 6, screen),
              QPoint(100, 874));

    // Without the named anchor the menu goes against the meeting window.
    QWidget window;
    window.setObjectName(QStringLiteral("RMainWindow"));
    window.setGeometry(40, 500, 300, 200);
    window.show();
    RAudioDeviceMenu menu;
    menu.updateSpeakerList(devices({"b"}));
    menu.setAnchorName(QStringLiteral("noSuchWidget"));
    menu.show();
    const QPoint p = window.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(menu.pos(), QPoint(p.x(), p.y() - menu.height() - 6));
    menu.hide();
}

TEST(AudioDeviceMenuTest, TipDialogIsReusedWhileVisible)
{
    RAudioDeviceMenu menu;
    menu.showDeviceTip(QString());
    EXPECT_EQ(menu.tipDialog(), nullptr);
    menu.showDeviceTip(QStringLiteral("first"));
    RTipDialog *first = menu.tipDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level(), 3);
    menu.showDeviceTip(QStringLiteral("second"));
    EXPECT_EQ(menu.tipDialog(), first);
    EXPECT_EQ(first->tipMessage(), QStringLiteral("second"));
    first->hide();
    menu.showDeviceTip(QStringLiteral("third"));
    ASSERT_NE(menu.tipDialog(), nullptr);
    EXPECT_EQ(menu.tipDialog()->tipMessage(), QStringLiteral("third"));
    EXPECT_TRUE(menu.tipDialog()->isVisible());
}

TEST(AudioDeviceMenuTest, DenoisingKeyWrittenWhenMissingAndTheEntryStaysHidden)
{
    const QString ini = Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
    QFile::remove(ini);
    {
        RAudioDeviceMenu menu;
        // No file: nothing is made.
        EXPECT_FALSE(QFile::exists(ini));
    }
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("/Audio/other"), 1);
    }
    {
        RAudioDeviceMenu menu;
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_TRUE(s.value(QStringLiteral("/Audio/audioDenoisingVisible")).toBool());
        EXPECT_TRUE(menu.findChild<QWidget *>(QStringLiteral("audiosetwgt"))->isHidden());
    }
    QFile::remove(ini);
}

TEST(AudioComponentTest, RoleChangesForceMuteAndAnsweredHands)
{
    struct Row
    {
        bool chair, coHost, forceMute;
        rudvane::eRDevSate audio;
        bool visible;
        int style;
    } rows[] = {
        {true, false, true, rudvane::eRDevOff, true, 1},
        {false, true, true, rudvane::eRDevOff, true, 1},
        {false, false, true, rudvane::eRDevOff, false, -1},
        {false, false, true, rudvane::eRDevOn, true, 0},
        {false, false, false, rudvane::eRDevOff, true, 1},
        {false, false, false, rudvane::eRDevNone, true, 2},
    };
    for (const Row &r : rows) {
        QWidget bar;
        RAudioComponent audio;
        Presenter p;
        p.chair = r.chair;
        p.coHost = r.coHost;
        p.forceMute = r.forceMute;
        p.audioState = r.audio;
        p.connect(audio);
        QWidget *mute = audio.getHomePageButton(&bar);
        bar.show();
        audio.onChairTransfer(1);
        EXPECT_EQ(mute->isVisible(), r.visible) << r.chair << r.coHost << r.forceMute << r.audio;
        if (r.style >= 0) {
            EXPECT_EQ(style(mute), r.style) << r.chair << r.coHost << r.forceMute << r.audio;
        }
    }

    QWidget bar;
    RAudioComponent audio;
    Presenter p;
    p.connect(audio);
    QWidget *mute = audio.getHomePageButton(&bar);
    bar.show();
    // Force mute set: a participant's buttons go; lifted: back with his state.
    audio.onUserForceMuteAudio(true);
    EXPECT_FALSE(mute->isVisible());
    p.audioState = rudvane::eRDevOn;
    audio.onUserForceMuteAudio(false);
    EXPECT_TRUE(mute->isVisible());
    EXPECT_EQ(style(mute), 0);
    // The chair answers the raised hand: visible and open.
    audio.onUserForceMuteAudio(true);
    audio.onUserReplyHandUp(7, false);
    EXPECT_FALSE(mute->isVisible());
    audio.onUserReplyHandUp(7, true);
    EXPECT_TRUE(mute->isVisible());
    EXPECT_EQ(style(mute), 0);
    // Somebody else muted: nothing; the local user muted: muted.
    audio.onUserMuteAudio(8, true);
    EXPECT_EQ(style(mute), 0);
    audio.onUserMuteAudio(7, true);
    EXPECT_EQ(style(mute), 1);
    // The chair is not moved by mute-all; a participant is.
    p.chair = true;
    audio.onAllUserMuteAudio(false);
    EXPECT_EQ(style(mute), 1);
    p.chair = false;
    audio.onAllUserMuteAudio(false);
    EXPECT_EQ(style(mute), 0);
}
