// The attendee action menu: which actions a row offers, the menu's buttons
// and sizes, and what a chosen action does when its row has changed.
#include "meetingui/invite/DialUpInvited.h"
#include "meetingui/invite/RMcuInviteWidget.h"
#include "meetingui/participants/RAttendeeMenuRules.h"
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RMenu.h"
#include "platform/guikit/RTipTitleBar.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

using namespace Zq::RDaveVOView;
using Rules = RAttendeeMenuRules;

namespace {

// The pair that an online row is offered together when nothing holds either back. Cases where only
// one of the two remains, such as a special terminal, the focus row or the selected row, spell out
// the single flags instead.
constexpr int kFocusAndVideo = eAttendeeAction_SetFocus | eAttendeeAction_SelectVideo;

// An online row of terminal type 1. The default id 7 matters: it differs from the local user 1, so
// the row belongs to somebody else, and cases match it by setting exclusiveUserId or
// selectedUserId to 7. Passing 1 makes it the local user's own row.
Rules::Row pc(int id = 7)
{
    Rules::Row r;
    r.userId = id;
    r.online = true;
    r.terminalType = 1;
    return r;
}

// User 1 is both the local user and the chair. waitArea is on because the cases that expect
// AddWait all start from this meeting. Callers get a copy and change single fields, so each case
// shows just what differs from a plain chaired meeting.
Rules::Meeting chairMeeting()
{
    Rules::Meeting m;
    m.localUserId = 1;
    m.localIsChair = true;
    m.chairUserId = 1;
    m.waitArea = true;
    return m;
}

} // namespace

// Each case pairs a row and a meeting with the exact mask that actionsFor must return. The masks
// are compared for equality, so an action offered by mistake fails a case just as a missing one
// does.
TEST(AttendeeMenuRules, DecisionTable)
{
    // Row and meeting are held by value. The blocks below therefore keep changing the same local
    // objects after a push_back without touching the cases already stored.
    struct Case
    {
        const char *what;
        Rules::Row row;
        Rules::Meeting meeting;
        int flags;
    };
    std::vector<Case> cases;
    {
        Rules::Row r = pc(1);
        Rules::Meeting m;
        m.localUserId = 1;
        m.conferenceMode = 1;
        cases.push_back(
            {"own row of a participant in chair mode", r, m, eAttendeeAction_ChangeName});
    }
    {
        Rules::Row r = pc(1);
        // The case that expects CtrCamera sets both cameraOn on the row and localCameraPtz on the
        // meeting. Being the chair's own row, it expects neither Drop nor AddWait nor a change of
        // role.
        r.cameraOn = true;
        Rules::Meeting m = chairMeeting();
        m.localCameraPtz = true;
        cases.push_back({"own row of the chair with a PTZ camera", r, m,
                         eAttendeeAction_ChangeName | eAttendeeAction_CtrCamera | kFocusAndVideo});
    }
    // An offline row of type 3 is offered Invite and Drop only, while type 1 adds the phone and
    // e-mail invitations. The meeting is left at its defaults, so these flags are expected without
    // the case setting any role.
    for (int type : {3, 1}) {
        Rules::Row r = pc();
        r.online = false;
        r.terminalType = type;
        const int flags = type == 3 ? eAttendeeAction_Invite | eAttendeeAction_Drop
                                    : eAttendeeAction_Invite | eAttendeeAction_PhoneInvite |
                                          eAttendeeAction_EmailInvite | eAttendeeAction_Drop;
        cases.push_back({"offline", r, Rules::Meeting{}, flags});
    }
    cases.push_back({"the chair on a PC participant", pc(), chairMeeting(),
                     eAttendeeAction_Drop | eAttendeeAction_AddWait | eAttendeeAction_SetAsMaster |
                         eAttendeeAction_SetCoHost | kFocusAndVideo});
    {
        Rules::Row r = pc();
        // Against the case before, the co-host mark on the row swaps SetCoHost for CancelCoHost
        // and leaves the other flags as they were.
        r.coHost = true;
        cases.push_back({"the chair on a co-host", r, chairMeeting(),
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_CancelCoHost |
                             kFocusAndVideo});
    }
    {
        Rules::Meeting m = chairMeeting();
        // Turning the chair into a co-host takes away SetAsMaster and SetCoHost; Drop and AddWait
        // stay. This meeting is then the base for the four co-host cases after it.
        m.localIsChair = false;
        m.localIsCoHost = true;
        cases.push_back({"a co-host on a PC participant", pc(), m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait | kFocusAndVideo});
        // Moving the chair to user 5 makes pc(5) the chair's row, where a co-host loses Drop and
        // AddWait. The copies made from m below inherit this, so row 7 is still not the chair's
        // there.
        m.chairUserId = 5;
        cases.push_back({"a co-host on the chair's row", pc(5), m, kFocusAndVideo});
        Rules::Meeting other = m;
        // That the row's user is a co-host is told through the meeting here, not through the row's
        // own coHost field, which this case leaves alone. The result is the same as for the
        // chair's row: no Drop and no AddWait.
        other.rowUserIsCoHost = true;
        cases.push_back({"a co-host on another co-host", pc(), other, kFocusAndVideo});
        Rules::Meeting audience = m;
        audience.roomType = 1;
        cases.push_back({"a co-host in an audience meeting", pc(), audience,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_DropAudience | kFocusAndVideo});
        // With user 2 as the chair, the row pc(2) is the chair's again. DropAudience disappears
        // together with Drop and AddWait, so a co-host cannot move the chair to the audience
        // either.
        audience.chairUserId = 2;
        cases.push_back(
            {"a co-host in an audience meeting, on the chair", pc(2), audience, kFocusAndVideo});
    }
    {
        Rules::Meeting m = chairMeeting();
        // Room type 1 adds DropAudience to what the chair is offered on a PC row; the other flags
        // equal those of the plain chaired meeting.
        m.roomType = 1;
        cases.push_back({"audience meeting", pc(), m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_DropAudience |
                             eAttendeeAction_SetCoHost | kFocusAndVideo});
        // The id equals the default of pc(), so the row is the exclusive user's. Only DropAudience
        // goes, compared with the case before.
        m.exclusiveUserId = 7;
        cases.push_back({"audience meeting, the exclusive user", pc(), m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_SetCoHost |
                             kFocusAndVideo});
        // No row in the table has the id -1, which undoes the exclusive user. What the next case
        // lacks, AddWait and DropAudience, then comes from terminal type 9 alone.
        m.exclusiveUserId = -1;
        Rules::Row r = pc();
        r.terminalType = 9;
        cases.push_back({"audience meeting, a web participant", r, m,
                         eAttendeeAction_Drop | eAttendeeAction_SetAsMaster |
                             eAttendeeAction_SetCoHost | kFocusAndVideo});
    }
    {
        Rules::Row r = pc();
        // A special terminal can be dropped and its video selected, but it gets no focus, no
        // waiting area and no role, even from the chair.
        r.special = true;
        cases.push_back({"a special terminal", r, chairMeeting(),
                         eAttendeeAction_Drop | eAttendeeAction_SelectVideo});
    }
    {
        Rules::Row r = pc();
        // The camera is on and videoPower is set, so that a missing camera entry cannot be put
        // down to a camera that is off. Roll call also removes SetFocus and SelectVideo and leaves
        // the rest of the chair's actions.
        r.cameraOn = true;
        r.videoPower = 1;
        Rules::Meeting m = chairMeeting();
        m.rollCall = true;
        cases.push_back({"roll call: no focus, video or camera control", r, m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_SetCoHost});
    }
    {
        Rules::Row r = pc();
        r.handUp = true;
        Rules::Meeting m = chairMeeting();
        // An empty online list takes every action away, even the chair's. A raised hand alone
        // changes nothing; only together with forceMute, set for the second case, does
        // RefuseApplySpeech come back, and it comes alone.
        m.onlineListEmpty = true;
        cases.push_back({"empty online list, not force-muted", r, m, 0});
        m.forceMute = true;
        cases.push_back(
            {"empty online list, force-muted, hand up", r, m, eAttendeeAction_RefuseApplySpeech});
    }
    {
        Rules::Row r = pc();
        // On the focus row CancelFocus stands in for SetFocus, and SelectVideo goes as well
        // without any CancelSelectVideo in its place.
        r.focus = true;
        cases.push_back({"the focus row", r, chairMeeting(),
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_SetCoHost |
                             eAttendeeAction_CancelFocus});
    }
    {
        Rules::Meeting m = chairMeeting();
        // Selecting user 7 affects only the video action of that row: SelectVideo becomes
        // CancelSelectVideo and SetFocus stays.
        m.selectedUserId = 7;
        cases.push_back({"the selected row", pc(), m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_SetCoHost |
                             eAttendeeAction_SetFocus | eAttendeeAction_CancelSelectVideo});
        // A meeting in which the local user is given no role. On the selected row such a user may
        // still cancel the selection, and that is all; once somebody shares, even this is withheld
        // and the mask is 0.
        Rules::Meeting plain;
        plain.localUserId = 1;
        plain.selectedUserId = 7;
        cases.push_back(
            {"a participant on the selected row", pc(), plain, eAttendeeAction_CancelSelectVideo});
        plain.sharing = true;
        cases.push_back({"a participant while somebody shares", pc(), plain, 0});
    }
    // EXPECT_EQ lets the loop go on after a mismatch, so one run lists every case that fails, each
    // with its description.
    for (const Case &c : cases)
        EXPECT_EQ(Rules::actionsFor(c.row, c.meeting), c.flags) << c.what;
}

namespace {

// The menu's configuration file for one test, removed afterwards.
struct MenuConfig
{
    // Opening for writing truncates, so the file holds just the given text. A test whose menu
    // reads the settings when it is built, as for renaming and camera control, must create this
    // object before the menu.
    explicit MenuConfig(const QByteArray &text)
    {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
    // Without the removal, later tests that count on the defaults, such as four items in the
    // invite menu, would run on this test's settings. The object's scope thus decides how long the
    // configuration applies.
    ~MenuConfig() { QFile::remove(path()); }
    static QString path() { return Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"); }
};

// The defaults describe an entry that gets a button. Setting either status or display to 0 keeps
// it from being built. The source type serves twice: as text it is the button's object name, and
// as a number it is the kind of the invitation sent.
rudvane::RDictionaryInfo entry(const std::string &name, int sourceType, int status = 1,
                               int display = 1)
{
    rudvane::RDictionaryInfo e;
    e.syncName = name;
    e.sourceType = sourceType;
    e.dataStatus = status;
    e.isDisplay = display;
    return e;
}

// Asks isHidden() rather than isVisible(), because a child of a window that was never shown is not
// visible, while isHidden() tells whether the button itself was left out. This lets the tests read
// a menu without showing it.
QStringList shownNames(const RPanelAttendeeMenu &menu)
{
    QStringList out;
    for (QPushButton *b : menu.findChildren<QPushButton *>())
        if (!b->isHidden())
            out << b->objectName();
    // Sorting makes the result independent of the order in which the buttons were created. Digits
    // sort before letters, so the dictionary entries "0", "1" and so on precede the "ymenu_" names
    // in the expected lists.
    out.sort();
    return out;
}

} // namespace

TEST(AttendeeMenu, ShowsTheOfferedEntriesAndSizesToThem)
{
    // The height is 41 per shown entry plus 5, scaled after the sum and cut to a whole number. At
    // ratio 1 two entries give 2 * 41 + 5 = 87; at 1.5 none gives 7.5, cut to 7, and one gives 46
    // * 1.5 = 69. The width is 184, or 276 at 1.5.
    const struct
    {
        const char *what;
        float ratio;
        int actions;
        QSize size;
        QStringList shown;
    } cases[] = {
        {"nothing offered", 1.0f, 0, {184, 5}, {}},
        {"nothing offered, HD", 1.5f, 0, {276, 7}, {}},
        {"one entry, HD", 1.5f, eAttendeeAction_Drop, {276, 69}, {"ymenu_btnDrop"}},
        {"two entries",
         1.0f,
         eAttendeeAction_Drop | eAttendeeAction_SetCoHost,
         {184, 87},
         {"ymenu_btnDrop", "ymenu_btnSetCoHost"}},
        // The camera entries need the configuration's consent, which is
        // absent here.
        {"camera control without consent",
         1.0f,
         eAttendeeAction_CtrCamera | eAttendeeAction_StopCtrCamera |
             eAttendeeAction_CancelApplication | eAttendeeAction_SetAsMaster,
         {184, 46},
         {"ymenu_btnSetAsMaster"}},
    };
    for (const auto &c : cases) {
        RPanelAttendeeMenu menu(nullptr, c.ratio);
        // The second argument is the user's type and the third whether the user is online. The
        // menu takes its size within this call: the size is read right afterwards and the menu is
        // never shown.
        menu.setAttendeeActions(c.actions, 1, true);
        EXPECT_EQ(menu.size(), c.size) << c.what;
        EXPECT_EQ(shownNames(menu), c.shown) << c.what;
        // actions() keeps the mask as it was offered, not as it was shown. In the camera case four
        // flags go in and one button appears, yet all four are still reported.
        EXPECT_EQ(menu.actions(), c.actions) << c.what;
    }
    RPanelAttendeeMenu hd(nullptr, 1.5f);
    hd.setAttendeeActions(eAttendeeAction_Drop, 1, true);
    // A single button is 41 * 1.5 = 61.5 high, cut to 61. Adding a separately cut margin of 7
    // would give 68, not the 69 of the whole menu, which is why the sum is scaled as one.
    EXPECT_EQ(hd.button(eAttendeeAction_Drop)->size(), QSize(276, 61));
    EXPECT_EQ(hd.button(eAttendeeAction_Drop)->text(), QString::fromUtf8("移除"));
    EXPECT_EQ(hd.button(eAttendeeAction_Drop)->accessibleName(), "ymenu_btnDrop");
    EXPECT_TRUE(hd.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(hd.windowFlags() & Qt::FramelessWindowHint);
    // The separators never show.
    for (QFrame *line : hd.findChildren<QFrame *>(QRegularExpression("^line")))
        EXPECT_TRUE(line->isHidden()) << line->objectName().toStdString();
}

TEST(AttendeeMenu, TheConfigurationGatesRenameAndCameraControl)
{
    const int offered = eAttendeeAction_ChangeName | eAttendeeAction_CtrCamera;
    {
        // Both settings are the opposite of their defaults, so the checks can pass only if the
        // file was read. The inner block ends before the second menu is built, which therefore
        // finds no file.
        MenuConfig config("[AllRenameFunction]\nBtnRename=false\n[video]\n"
                          "videoptzctrauthority=true\n");
        RPanelAttendeeMenu menu(nullptr, 1.0f);
        EXPECT_FALSE(menu.renameAllowed());
        EXPECT_TRUE(menu.cameraControlAllowed());
        menu.setAttendeeActions(offered, 1, true);
        EXPECT_EQ(shownNames(menu), QStringList{"ymenu_btnCtrCamera"});
        // Two actions are offered, but the height is 41 + 5 for the one that remains.
        EXPECT_EQ(menu.height(), 46) << "a hidden rename is not counted";
    }
    // Without the file the two defaults differ: renaming is allowed unless it is refused, whereas
    // camera control is refused until it is granted.
    RPanelAttendeeMenu plain(nullptr, 1.0f);
    EXPECT_TRUE(plain.renameAllowed());
    EXPECT_FALSE(plain.cameraControlAllowed());
    plain.setAttendeeActions(offered, 1, true);
    EXPECT_EQ(shownNames(plain), QStringList{"ymenu_btnChangeName"});
}

// The service names the entries: an "&" in a name is shown, never taken as
// the entry's shortcut key.
TEST(AttendeeMenu, AnAmpersandInAnEntrysNameIsShownNotAShortcut)
{
    RPanelAttendeeMenu menu(nullptr, 1.0f);
    rudvane::RDictionaryInfoList list;
    // In a Qt button text a single "&" marks the next letter as the shortcut, and "&&" draws one
    // "&". Each "&" of the name must therefore be doubled: one becomes two in the first entry, and
    // two become four in the second.
    list.dictionaryInfos = {entry("R&D room", 3), entry("&&", 1)};
    menu.setDictionaryInfo(list);
    const QList<QPushButton *> built = menu.dictionaryButtons();
    // ASSERT rather than EXPECT, since the checks below index the list and would read past its end
    // if an entry were missing.
    ASSERT_EQ(built.size(), 2);
    for (QPushButton *b : built) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty());
        EXPECT_TRUE(b->shortcut().isEmpty());
    }
    EXPECT_EQ(built[0]->text(), "R&&D room");
    EXPECT_EQ(built[1]->text(), "&&&&");
}

// Follows one menu through several lists and user types. The steps build on each other: the mask
// offered stays the same, so what changes between them comes from the list, the user's type or the
// online state.
TEST(AttendeeMenu, DictionaryEntriesTakeThePlaceOfTheFixedInvitations)
{
    const int invite = eAttendeeAction_Invite | eAttendeeAction_PhoneInvite |
                       eAttendeeAction_EmailInvite | eAttendeeAction_Drop;
    RPanelAttendeeMenu menu(nullptr, 1.0f);
    rudvane::RDictionaryInfoList list;
    // Four entries go in and three buttons come out, as the one with display 0 is skipped. The
    // first has an empty name and source type 0, which makes the menu fall back on its own label
    // for a call.
    list.dictionaryInfos = {entry("", 0), entry("SMS", 1), entry("hidden", 5, 1, 0),
                            entry("Mail", 2)};
    menu.setDictionaryInfo(list);
    const QList<QPushButton *> built = menu.dictionaryButtons();
    ASSERT_EQ(built.size(), 3);
    EXPECT_EQ(built[0]->text(), QString::fromUtf8("呼叫")) << "an unnamed call entry";
    EXPECT_EQ(built[1]->objectName(), "1");
    EXPECT_EQ(built[2]->text(), "Mail");

    // Offline, user type 4: the three stand at the top, the fixed ones go.
    menu.setAttendeeActions(invite, 4, false);
    EXPECT_EQ(menu.shownDictionaryCount(), 3);
    EXPECT_EQ(shownNames(menu), (QStringList{"0", "1", "2", "ymenu_btnDrop"}));
    // Three dictionary entries and Drop make four rows, 4 * 41 + 5 = 169. The three fixed
    // invitations are in the mask but take no room.
    EXPECT_EQ(menu.height(), 4 * 41 + 5);
    auto *layout = menu.findChild<QVBoxLayout *>("mainLayout");
    ASSERT_NE(layout, nullptr);
    // shownNames() sorts and so says nothing about the order on screen. The layout is asked
    // instead: the dictionary buttons must fill its first places in the order of the list.
    EXPECT_EQ(layout->itemAt(0)->widget(), built[0]);
    EXPECT_EQ(layout->itemAt(2)->widget(), built[2]);

    // User types 2, 3 and 6 get the call entry alone; an online one none.
    for (int type : {2, 3, 6}) {
        // For these types only the entry with source type 0 is left. The fixed invitations still
        // stay away, although the mask offers them and the other dictionary entries are hidden.
        menu.setAttendeeActions(invite, type, false);
        EXPECT_EQ(shownNames(menu), (QStringList{"0", "ymenu_btnDrop"})) << type;
    }
    // For an online user neither the dictionary entries nor the fixed invitations appear, even
    // with the invitation flags set; only Drop is left.
    menu.setAttendeeActions(invite, 4, true);
    EXPECT_EQ(shownNames(menu), QStringList{"ymenu_btnDrop"});
    EXPECT_EQ(menu.shownDictionaryCount(), 0);

    // The same list again builds nothing new.
    menu.setDictionaryInfo(list);
    // The lists hold pointers, so equality means that the very same buttons were kept and not that
    // equal ones were made.
    EXPECT_EQ(menu.dictionaryButtons(), built);

    // A new list replaces the entries.
    rudvane::RDictionaryInfoList other;
    // From here on the pointers in built belong to replaced entries and must not be used. The
    // names are read afresh from the menu instead.
    other.dictionaryInfos = {entry("Room", 3)};
    menu.setDictionaryInfo(other);
    menu.setAttendeeActions(invite, 4, false);
    EXPECT_EQ(shownNames(menu), (QStringList{"3", "ymenu_btnDrop"}));

    // A list that builds no entry leaves the fixed invitations in place, so
    // the participant can still be invited.
    rudvane::RDictionaryInfoList none;
    // Status 0 keeps this entry from being built, so the list is not empty but yields no button.
    // What counts for hiding the fixed invitations is the buttons built, not the length of the
    // list.
    none.dictionaryInfos = {entry("off", 1, 0, 1)};
    menu.setDictionaryInfo(none);
    menu.setAttendeeActions(invite, 4, false);
    EXPECT_EQ(shownNames(menu), (QStringList{"ymenu_btnDrop", "ymenu_btnEmailInvite",
                                             "ymenu_btnInvite", "ymenu_btnPhoneInvite"}));
}

TEST(AttendeeMenu, AClickReportsFirstAndHidesAfter)
{
    RPanelAttendeeMenu menu(nullptr, 1.0f);
    QSignalSpy hidden(&menu, &RPanelAttendeeMenu::signal_wgthide);
    std::vector<std::pair<int, bool>> seen;
    bool visibleDuring = false;
    // The handler runs inside click(), so it sees the menu's state at the moment of the report.
    // isDropToAudience() is read here because it is the flag that goes with the action being
    // reported.
    QObject::connect(&menu, &RPanelAttendeeMenu::signal_attendeeActionTriggered, &menu,
                     [&](eAttendeeAction a) {
                         seen.emplace_back(int(a), menu.isDropToAudience());
                         visibleDuring = menu.isVisible();
                     });
    menu.setAttendeeActions(eAttendeeAction_DropAudience | eAttendeeAction_Drop, 1, true);
    menu.show();
    menu.button(eAttendeeAction_DropAudience)->click();
    // The menu must still be up while the action is handled and be gone once click() returns, with
    // a single signal_wgthide for that one hide.
    EXPECT_TRUE(visibleDuring);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(hidden.count(), 1);
    menu.show();
    menu.button(eAttendeeAction_Drop)->click();
    ASSERT_EQ(seen.size(), 2u);
    // The numbers pin the values of the two flags, 0x2000 for DropAudience and 0x10 for Drop. The
    // second pair also shows that the audience mark is cleared again when a plain Drop follows.
    EXPECT_EQ(seen[0], std::make_pair(0x2000, true));
    EXPECT_EQ(seen[1], std::make_pair(0x10, false));
}

// Two ways lead to hiding: the timer that show() starts, for a pointer that never enters, and the
// leave event, for one that did. Entering stops the timer, so a menu in use does not vanish under
// the pointer.
TEST(AttendeeMenu, HidesWhenThePointerNeverCameOrLeft)
{
    RPanelAttendeeMenu menu(nullptr, 1.0f);
    menu.setAttendeeActions(eAttendeeAction_Drop, 1, true);
    // The interval of 3000 milliseconds is only read, and the slot is called by hand below, so the
    // test does not wait for it.
    EXPECT_EQ(menu.hideTimer()->interval(), 3000);
    menu.show();
    EXPECT_TRUE(menu.hideTimer()->isActive());
    // The timer's end, injected.
    menu.slot_hideTimeout();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(menu.hideTimer()->isActive());

    menu.show();
    // sendEvent() delivers at once, so the effect can be checked on the next line without an event
    // loop or a real pointer.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&menu, &enter);
    EXPECT_FALSE(menu.hideTimer()->isActive()) << "the pointer came in";
    EXPECT_TRUE(menu.isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&menu, &leave);
    EXPECT_FALSE(menu.isVisible());
}

namespace {

// Users are online by default here. Tests that need invitations set isOnLine to false themselves
// before adding the user.
rudvane::RUserInfo user(int id, const std::string &name)
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    u.isOnLine = true;
    return u;
}

// A panel whose local user 1 is the chair, with Bo as 2 and Cy as 3. It is not shown by itself:
// tests that need real visibility call show() first.
struct Panel
{
    Panel()
    {
        // The panel asks for the role through a reference argument, so the handler has to answer
        // within the emit. It is connected before the state and the users are set, so a question
        // raised while they are applied gets its answer too.
        QObject::connect(&panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &panel,
                         [](bool &allowed) { allowed = true; });
        RPanelConfState state;
        state.bMaster = true;
        state.iUserId = 1;
        panel.setConfState(state);
        panel.setUserList({user(1, "Me"), user(2, "Bo"), user(3, "Cy")}, 1, 1, 0);
    }
    RPanelAttendeesManage panel{nullptr, 1.0f};
};

} // namespace

// An open menu stands for a user id and not for a row. The two halves show both outcomes: the id
// is found again after the rows are rebuilt, and nothing is done when it is no longer there.
TEST(AttendeeMenu, AnActionFindsItsUserAtUse)
{
    Panel p;
    QSignalSpy drop(&p.panel, &RPanelAttendeesManage::signal_dropUser);
    QSignalSpy chair(&p.panel, &RPanelAttendeesManage::signal_transferChairTo);
    p.panel.popupAttendeeMenu(eAttendeeAction_Drop | eAttendeeAction_SetAsMaster, 2);
    // The rows are rebuilt while the menu is open: Bo's new row is found.
    p.panel.setUserList({user(3, "Cy"), user(2, "Bo"), user(1, "Me")}, 1, 1, 0);
    p.panel.attendeeMenu()->button(eAttendeeAction_SetAsMaster)->click();
    ASSERT_EQ(chair.count(), 1);
    // The list now runs 3, 2, 1. The argument must be the id 2, whatever place Bo's row has taken.
    EXPECT_EQ(chair.at(0).at(0).toInt(), 2);
    // Cy leaves while his menu is open: the menu goes and nobody is dropped.
    p.panel.popupAttendeeMenu(eAttendeeAction_Drop, 3);
    p.panel.removeAttendee(3);
    EXPECT_FALSE(p.panel.attendeeMenu()->isVisible());
    // Calls the slot directly, as if the action arrived after the user had gone. Hiding the menu
    // alone would not cover that; the action must look the user up and find none.
    p.panel.slot_onAttendeeActionTriggered_V2(eAttendeeAction_Drop);
    EXPECT_EQ(drop.count(), 0);
}

// The name is trimmed before it is judged. Three blanks become an empty name and send nothing,
// while "  Zed " is sent as "Zed".
TEST(AttendeeMenu, AnEmptyNameIsRefused)
{
    Panel p;
    QSignalSpy rename(&p.panel, &RPanelAttendeesManage::signal_Rename);
    p.panel.popupAttendeeMenu(eAttendeeAction_ChangeName, 1);
    p.panel.attendeeMenu()->button(eAttendeeAction_ChangeName)->click();
    // The dialog is asked for only after the click that opens it. The same dialog then takes both
    // attempts, as a refused name leaves it usable.
    ASSERT_NE(p.panel.renameDialog(), nullptr);
    p.panel.renameDialog()->setText("   ");
    emit p.panel.renameDialog()->okButtonClicked();
    EXPECT_EQ(rename.count(), 0);
    p.panel.renameDialog()->setText("  Zed ");
    emit p.panel.renameDialog()->okButtonClicked();
    ASSERT_EQ(rename.count(), 1);
    EXPECT_EQ(rename.at(0).at(0).toString(), "Zed");
}

TEST(AttendeeMenu, InvitationsLeaveByKindAndTheMcuTextIsBuilt)
{
    Panel p;
    QSignalSpy invite(&p.panel, &RPanelAttendeesManage::signal_inviteUser);
    std::vector<std::tuple<int, int, std::string>> online;
    QObject::connect(
        &p.panel, &RPanelAttendeesManage::signal_inviteOnLine, &p.panel,
        [&](int type, int id, const std::string &text) { online.emplace_back(type, id, text); });
    // The two offline users differ in termType. With 1 set, the Invite entry opens a dialog for
    // the meeting number; the phone user keeps the default and is invited straight away.
    rudvane::RUserInfo room = user(4, "Room");
    room.isOnLine = false;
    room.termType = 1;
    rudvane::RUserInfo phone = user(5, "Phone");
    phone.isOnLine = false;
    p.panel.addOrUpdateAttendee(room, 1, 1, 0);
    p.panel.addOrUpdateAttendee(phone, 1, 1, 0);

    const int fixed =
        eAttendeeAction_Invite | eAttendeeAction_PhoneInvite | eAttendeeAction_EmailInvite;
    // Each fixed invitation is sent with a kind of its own, 0, 1 or 2. Dictionary entries use
    // their source type in the same argument.
    const struct
    {
        eAttendeeAction action;
        int type;
    } kinds[] = {{eAttendeeAction_Invite, 0},
                 {eAttendeeAction_PhoneInvite, 1},
                 {eAttendeeAction_EmailInvite, 2}};
    for (const auto &k : kinds) {
        // The menu is opened anew in each round because a click hides it. Clearing the spy at the
        // end of the round keeps the expected count at 1.
        p.panel.popupAttendeeMenu(fixed, 5);
        p.panel.attendeeMenu()->button(k.action)->click();
        ASSERT_EQ(invite.count(), 1) << k.type;
        EXPECT_EQ(invite.at(0).at(0).toInt(), 5);
        EXPECT_EQ(invite.at(0).at(1).toInt(), k.type);
        invite.clear();
    }

    // A dictionary entry invites by its kind.
    rudvane::RDictionaryInfoList list;
    list.dictionaryInfos = {entry("Call", 0), entry("WeChat", 7)};
    p.panel.setAttendeeMenuData(list);
    p.panel.popupAttendeeMenu(fixed, 5);
    ASSERT_EQ(p.panel.attendeeMenu()->shownDictionaryCount(), 2);
    // The second button carries source type 7, which goes out unchanged as the kind, although no
    // fixed invitation has that number.
    p.panel.attendeeMenu()->dictionaryButtons().at(1)->click();
    ASSERT_EQ(invite.count(), 1);
    EXPECT_EQ(invite.at(0).at(1).toInt(), 7);
    EXPECT_FALSE(p.panel.attendeeMenu()->isVisible());
    invite.clear();

    // A room system is asked for its meeting's number and password.
    p.panel.setAttendeeMenuData({});
    p.panel.popupAttendeeMenu(fixed, 4);
    p.panel.attendeeMenu()->button(eAttendeeAction_Invite)->click();
    EXPECT_EQ(invite.count(), 0);
    RMcuInviteWidget *mcu = p.panel.mcuInviteWidget();
    ASSERT_NE(mcu, nullptr);
    ASSERT_TRUE(mcu->isVisible());
    mcu->meetingIdEdit()->setText("8001");
    mcu->passwordEdit()->setText("42");
    mcu->okButton()->click();
    ASSERT_EQ(online.size(), 1u);
    // The number and the password are joined as number, "#", password, "@", giving "8001#42@". The
    // two leading 4s are separate values: the first is the type and the second the id of the user
    // invited.
    EXPECT_EQ(online[0], std::make_tuple(4, 4, std::string("8001#42@")));
    EXPECT_TRUE(mcu->meetingId().isEmpty()) << "the entries are cleared";
}

TEST(InviteMenu, TheMenuOpensTheDialUpWindowAndItsCallLeavesAfterTheRoleCheck)
{
    Panel p;
    bool control = true;
    // The fixture's own handler always answers yes. Qt calls handlers in the order they were
    // connected, so this later one overwrites that answer and control decides.
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &p.panel,
                     [&](bool &allowed) { allowed = control; });
    QSignalSpy shown(&p.panel, &RPanelAttendeesManage::signal_showInvatationWidget);
    int fetched = 0;
    // The capabilities are returned through the reference, filled in before the emit ends. The
    // counter shows later that they were asked for just once.
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_DialUpInvitedInfo, &p.panel,
                     [&](rudvane::RDialUpInvitedCapabilitysInfo &info) {
                         ++fetched;
                         rudvane::RDialUpCapability c;
                         c.label = "H.264";
                         c.value = "h264";
                         c.status = 1;
                         info.videoProtocols = {c};
                     });
    std::vector<rudvane::RDialInfo> calls;
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_initeCallOn, &p.panel,
                     [&](const rudvane::RDialInfo &info) { calls.push_back(info); });
    std::vector<bool> excluded;
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_appendExcludedWin, &p.panel,
                     [&](WId, bool on) { excluded.push_back(on); });

    // isVisibleTo() asks whether the button would show if the panel did. The panel is not shown in
    // this test, so isVisible() would be false for the chair as well.
    ASSERT_TRUE(p.panel.inviteButton()->isVisibleTo(&p.panel)) << "the chair invites";
    p.panel.inviteButton()->click();
    RMenu *menu = p.panel.inviteMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->buttonShowCount(), 4);
    EXPECT_EQ(menu->itemSize(), QSize(150, 40));
    EXPECT_EQ(menu->itemButton(2)->text(), "DialUp Invite");
    // The signal carries the index of the item. 0 is the address book, 1 the room systems, 2 the
    // dial-up window and 3 the link.
    emit menu->signal_item_btn_pressed(2);
    DialUpInvited *window = p.panel.dialUpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The window has no parent, so it is a window of its own and Qt does not delete it along with
    // the panel's children; the panel has to see to that itself.
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(window->videoProtocolBox()->count(), 1);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toInt(), 2);

    window->addressEdit()->setText("10.0.0.9");
    window->callButton()->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].strDialAddr, "10.0.0.9");
    // The window was opened while the role was held, and the role is checked again at the call.
    // The count stays at 1 and the window stays open.
    control = false;
    window->callButton()->click();
    EXPECT_EQ(calls.size(), 1u) << "a former chair calls nobody";

    // The answer: a failure stays for another try, a success closes.
    p.panel.setDialUpResult(false, 5, "busy");
    EXPECT_TRUE(window->isVisible());
    p.panel.setDialUpResult(true, 0, QString());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(excluded.back(), false);
    // However the window goes, it is reported gone.
    control = true;
    p.panel.triggerInviteMenuItem(2);
    ASSERT_EQ(excluded.back(), true);
    // Closes the window by its own button, where the success above closed it from the panel. Both
    // ways must end with a report of false.
    window->findChild<QPushButton *>("btnClose")->click();
    EXPECT_EQ(excluded.back(), false);

    // The link and the address book leave through the component; a second
    // dial-up reuses the window and its capabilities.
    control = true;
    p.panel.triggerInviteMenuItem(2);
    p.panel.triggerInviteMenuItem(0);
    EXPECT_FALSE(window->isVisible()) << "the address book closes the dial-up window";
    p.panel.triggerInviteMenuItem(3);
    EXPECT_EQ(p.panel.dialUpWindow(), window);
    // The window was opened three times in this test, and the capabilities from the first time
    // served them all.
    EXPECT_EQ(fetched, 1);
    // The five reports are the items 2, 2, 2, 0 and 3 in the order triggered. Places 3 and 4 are
    // therefore the address book and the link.
    ASSERT_EQ(shown.count(), 5);
    EXPECT_EQ(shown.at(3).at(0).toInt(), 0);
    EXPECT_EQ(shown.at(4).at(0).toInt(), 3);
}

// The dial-up window's capabilities are asked for until an answer brings
// some, then kept.
TEST(InviteMenu, TheDialUpCapabilitiesAreAskedAgainUntilTheyCome)
{
    Panel p;
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &p.panel,
                     [](bool &allowed) { allowed = true; });
    int asked = 0;
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_DialUpInvitedInfo, &p.panel,
                     [&](rudvane::RDialUpInvitedCapabilitysInfo &info) {
                         // The room knows none at the first question.
                         if (++asked == 1)
                             return;
                         rudvane::RDialUpCapability c;
                         c.label = "G.711";
                         c.value = "g711";
                         c.status = 1;
                         info.audioProtocols = {c};
                     });
    // The first opening asks and gets nothing, the second asks again and gets one protocol, and
    // the third keeps what it has. The counter therefore reads 1, 2 and 2.
    const int expected[] = {1, 2, 2};
    for (int asksSoFar : expected) {
        p.panel.triggerInviteMenuItem(2);
        ASSERT_NE(p.panel.dialUpWindow(), nullptr);
        EXPECT_EQ(asked, asksSoFar);
        // Closing the window makes each round a new opening, as it would be for a user who comes
        // back to it.
        p.panel.dialUpWindow()->close();
    }
}

TEST(InviteMenu, TheConfigurationShapesTheMenu)
{
    {
        // Item 1 is hidden and the count falls from four to three. The other items keep their
        // indexes, so the numbers used to trigger them stay valid.
        MenuConfig config("[ScheduleMeetingPage]\nLocationVisible=false\n");
        Panel p;
        p.panel.slot_BtnInviteClicked();
        ASSERT_NE(p.panel.inviteMenu(), nullptr);
        EXPECT_EQ(p.panel.inviteMenu()->buttonShowCount(), 3);
        EXPECT_FALSE(p.panel.inviteMenu()->isItemVisible(1));
    }
    MenuConfig off("[Invite]\nenable=false\n");
    Panel p;
    QSignalSpy direct(&p.panel, &RPanelAttendeesManage::signal_panelAttendInvite);
    p.panel.slot_BtnInviteClicked();
    // With the invite menu disabled no menu is created at all, and the click sends
    // signal_panelAttendInvite in its place.
    EXPECT_EQ(p.panel.inviteMenu(), nullptr);
    EXPECT_EQ(direct.count(), 1);
}

TEST(AttendeeMenu, ThePanelGoesWithItsPopUpsOpen)
{
    // Declared outside the block because the handler still adds to it while the panel is being
    // deleted.
    int gone = 0;
    {
        // On the heap, so that the test chooses the moment of destruction. The handler is bound to
        // the panel, which means the reports have to be sent before the panel's QObject base is
        // destroyed and the connection ends.
        auto *p = new Panel;
        QObject::connect(&p->panel, &RPanelAttendeesManage::signal_appendExcludedWin, &p->panel,
                         [&](WId, bool shown) { gone += shown ? 0 : 1; });
        p->panel.show();
        p->panel.slot_BtnInviteClicked();
        p->panel.triggerInviteMenuItem(2);
        p->panel.popupAttendeeMenu(eAttendeeAction_Drop, 2);
        ASSERT_TRUE(p->panel.attendeeMenu()->isVisible());
        ASSERT_TRUE(p->panel.dialUpWindow()->isVisible());
        delete p;
    }
    // The action menu, the invite menu and the dial-up window are each
    // reported gone while the panel still stands.
    EXPECT_GE(gone, 2);
}

TEST(AttendeeMenu, EveryPopUpShownIsWithdrawnHoweverItGoes)
{
    // Keeps the last report for each window id. at() throws for an id that was never reported, so
    // a missing report fails the test instead of reading as false.
    std::map<WId, bool> shown;
    auto *p = new Panel;
    QObject::connect(&p->panel, &RPanelAttendeesManage::signal_appendExcludedWin, &p->panel,
                     [&](WId id, bool on) { shown[id] = on; });
    p->panel.show();

    // The rename dialog left by Escape, not by its close button.
    p->panel.popupAttendeeMenu(eAttendeeAction_ChangeName, 1);
    p->panel.attendeeMenu()->button(eAttendeeAction_ChangeName)->click();
    RInputDialog *rename = p->panel.renameDialog();
    ASSERT_NE(rename, nullptr);
    ASSERT_TRUE(rename->isVisible());
    // The id is taken while the dialog is up, as the checks after a close look the window up by
    // it.
    const WId renameId = rename->winId();
    ASSERT_TRUE(shown.at(renameId));
    rename->reject();
    EXPECT_FALSE(shown.at(renameId)) << "the dialog left by Escape is still excluded";

    // The panel goes with the action menu and the MCU dialog still open.
    rudvane::RUserInfo room = user(4, "Room");
    room.isOnLine = false;
    room.termType = 1;
    p->panel.addOrUpdateAttendee(room, 1, 1, 0);
    // The order matters: the dialog is opened from the action menu, and a click hides that menu.
    // Opening the menu again afterwards leaves both up for the deletion.
    p->panel.popupAttendeeMenu(eAttendeeAction_Invite, 4);
    p->panel.attendeeMenu()->button(eAttendeeAction_Invite)->click();
    ASSERT_NE(p->panel.mcuInviteWidget(), nullptr);
    ASSERT_TRUE(p->panel.mcuInviteWidget()->isVisible());
    const WId mcuId = p->panel.mcuInviteWidget()->winId();
    p->panel.popupAttendeeMenu(eAttendeeAction_Drop, 2);
    ASSERT_TRUE(p->panel.attendeeMenu()->isVisible());
    // Both ids are saved before the delete, since the windows can no longer be asked for them
    // afterwards.
    const WId menuId = p->panel.attendeeMenu()->winId();
    ASSERT_TRUE(shown.at(mcuId));
    ASSERT_TRUE(shown.at(menuId));
    delete p;
    EXPECT_FALSE(shown.at(mcuId)) << "the MCU dialog outlived its report";
    EXPECT_FALSE(shown.at(menuId)) << "the action menu outlived its report";
    // Covers the windows that are not named above too: whatever was reported shown during the test
    // must have been withdrawn by now.
    for (const auto &window : shown)
        EXPECT_FALSE(window.second) << window.first;
}

TEST(InviteMenu, ARoleLostWithTheMenuOpenInvitesNobody)
{
    Panel p;
    bool control = true;
    // Removes the fixture's constant yes, so that the only answer to the role question is the one
    // that control gives.
    QObject::disconnect(&p.panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, nullptr,
                        nullptr);
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &p.panel,
                     [&](bool &allowed) { allowed = control; });
    QSignalSpy shown(&p.panel, &RPanelAttendeesManage::signal_showInvatationWidget);
    p.panel.slot_BtnInviteClicked();
    ASSERT_NE(p.panel.inviteMenu(), nullptr);
    // The role goes while the menu is up: neither the address book nor the
    // room systems open for a former chair.
    control = false;
    for (int item : {0, 1}) {
        emit p.panel.inviteMenu()->signal_item_btn_pressed(item);
        EXPECT_EQ(shown.count(), 0) << item;
    }
    control = true;
    // The same item that was refused above now opens, which shows that the refusals came from the
    // role and not from a menu that had stopped working.
    p.panel.triggerInviteMenuItem(0);
    EXPECT_EQ(shown.count(), 1) << "the chair still opens the address book";

    // With the menu turned off the button invites at once, after the check.
    MenuConfig off("[Invite]\nenable=false\n");
    QSignalSpy direct(&p.panel, &RPanelAttendeesManage::signal_panelAttendInvite);
    control = false;
    // The panel already existed when the file was written, yet the click follows it. The setting
    // has to be read at the click and not kept from the panel's construction.
    p.panel.slot_BtnInviteClicked();
    EXPECT_EQ(direct.count(), 0);
    control = true;
    p.panel.slot_BtnInviteClicked();
    EXPECT_EQ(direct.count(), 1);
}

TEST(AttendeeMenu, TheFilterMenuIsLeftOutOfTheShareWhileItIsUp)
{
    std::map<WId, bool> shown;
    auto *p = new Panel;
    QObject::connect(&p->panel, &RPanelAttendeesManage::signal_appendExcludedWin, &p->panel,
                     [&](WId id, bool on) { shown[id] = on; });
    p->panel.show();
    // The button and the menu are found by object name, so renaming either in the panel breaks
    // this test at the null check.
    auto *select = p->panel.findChild<QPushButton *>("btnSelect");
    ASSERT_NE(select, nullptr);
    // The checks below need click() to return while the menu is still up, so the panel must open
    // it without blocking.
    select->click();
    auto *menu = p->panel.findChild<QMenu *>("rPanelAttendmanageAllMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    const WId id = menu->winId();
    // count() comes before at(), so a window that was never reported gives this message and not an
    // exception.
    ASSERT_EQ(shown.count(id), 1u) << "the filter menu was never reported";
    EXPECT_TRUE(shown.at(id));
    // Hides the menu directly, without choosing an entry. The report has to follow the hiding
    // itself and not the click on an item.
    menu->hide();
    EXPECT_FALSE(shown.at(id));
    // Up again when the panel goes: reported gone as well.
    select->click();
    // The id saved earlier is looked up again, which relies on the second click showing the same
    // window under the same id.
    ASSERT_TRUE(shown.at(id));
    delete p;
    EXPECT_FALSE(shown.at(id));
}

TEST(AttendeeMenu, TheBoxesStillUpWhenThePanelGoesAreReportedGone)
{
    std::map<WId, bool> shown;
    auto *p = new Panel;
    QObject::connect(&p->panel, &RPanelAttendeesManage::signal_appendExcludedWin, &p->panel,
                     [&](WId id, bool on) { shown[id] = on; });
    p->panel.show();
    // Opens a box for user 2 and then the forced-silence confirmation beside it. Both are up at
    // once and each has a report of its own to withdraw.
    p->panel.showHandUpRequest(2, true, "Bo");
    ASSERT_NE(p->panel.handUpBox(), nullptr);
    ASSERT_TRUE(p->panel.handUpBox()->isVisible());
    const WId hand = p->panel.handUpBox()->winId();
    p->panel.slot_onFocuselMute();
    ASSERT_NE(p->panel.forceMuteConfirm(), nullptr);
    ASSERT_TRUE(p->panel.forceMuteConfirm()->isVisible());
    const WId force = p->panel.forceMuteConfirm()->winId();
    ASSERT_TRUE(shown.at(hand));
    ASSERT_TRUE(shown.at(force));
    delete p;
    EXPECT_FALSE(shown.at(hand)) << "the hand-up request box";
    EXPECT_FALSE(shown.at(force)) << "the forced-silence confirmation";
}

namespace {

// The shown panel with every box it asks in open: a raised hand, the
// forced-silence confirmation, the user's own new name (from the action
// menu) and a dial-out window (from the chair's invite menu); `shown`
// follows what the panel reports shown, by window id. Call it through
// ASSERT_NO_FATAL_FAILURE.
void openEveryBox(Panel &p, std::map<WId, bool> &shown)
{
    // The handler holds a reference to the caller's map and runs for as long as the panel lives,
    // so callers must declare the map before the panel.
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_appendExcludedWin, &p.panel,
                     [&shown](WId id, bool on) { shown[id] = on; });
    p.panel.show();
    p.panel.showHandUpRequest(2, true, "Bo");
    p.panel.slot_onFocuselMute();
    ASSERT_NE(p.panel.handUpBox(), nullptr);
    ASSERT_NE(p.panel.forceMuteConfirm(), nullptr);
    ASSERT_TRUE(p.panel.forceMuteConfirm()->isVisible());
    // User 1 is the local user, so the action menu opened here renames the user's own row. The
    // click hides that menu and leaves the dialog up.
    p.panel.popupAttendeeMenu(eAttendeeAction_ChangeName, 1);
    p.panel.attendeeMenu()->button(eAttendeeAction_ChangeName)->click();
    ASSERT_NE(p.panel.renameDialog(), nullptr);
    ASSERT_TRUE(p.panel.renameDialog()->isVisible());
    p.panel.inviteButton()->click();
    ASSERT_NE(p.panel.inviteMenu(), nullptr);
    emit p.panel.inviteMenu()->signal_item_btn_pressed(2);
    ASSERT_NE(p.panel.dialUpWindow(), nullptr);
    ASSERT_TRUE(p.panel.dialUpWindow()->isVisible());
}

} // namespace

TEST(AttendeeMenu, TheBoxesStillUpWhenTheMeetingEndsGoWithIt)
{
    // The panel outlives the meeting in a meeting program kept running; its
    // reset at the leave must take the boxes it opened with it.
    std::map<WId, bool> shown;
    // Declared after the map and therefore destroyed before it, because the panel may still report
    // windows gone from its destructor.
    Panel p;
    ASSERT_NO_FATAL_FAILURE(openEveryBox(p, shown));
    p.panel.resetPanel();
    // The boxes are asked for after the reset and used without a null check. The reset must hide
    // them and not delete them, or the loop would use a null pointer.
    const std::pair<const char *, QWidget *> boxes[] = {
        {"the hand-up request box", p.panel.handUpBox()},
        {"the forced-silence confirmation", p.panel.forceMuteConfirm()},
        {"the rename dialog", p.panel.renameDialog()},
        {"the dial-out window", p.panel.dialUpWindow()},
    };
    for (const auto &box : boxes) {
        EXPECT_FALSE(box.second->isVisible()) << box.first;
        // The winId() of the hidden box is the key its report was stored under, so a box that got
        // a new window on being hidden would not be found here.
        EXPECT_FALSE(shown.at(box.second->winId())) << box.first;
    }
    // The next meeting's raised hand asks again.
    p.panel.showHandUpRequest(3, true, "Cy");
    EXPECT_TRUE(p.panel.handUpBox()->isVisible());
}

TEST(AttendeeMenu, TheStripsCloseTakesThePanelsOwnQuestionsWithIt)
{
    // The panel's close cross hides the panel only: a new name or a
    // confirmation left up over it would still act when answered later.
    std::map<WId, bool> shown;
    Panel p;
    ASSERT_NO_FATAL_FAILURE(openEveryBox(p, shown));

    auto *strip = p.panel.findChild<RTipTitleBar *>(QStringLiteral("titlebar"));
    ASSERT_NE(strip, nullptr);
    // The search starts at the strip because the object name is not unique: the dial-up window has
    // a btnClose as well.
    auto *cross = strip->findChild<QPushButton *>(QStringLiteral("btnClose"));
    ASSERT_NE(cross, nullptr);
    // Sends a press and a release through the widget's event handling, as a user's click would,
    // and needs the cross to be shown, which openEveryBox() has seen to.
    QTest::mouseClick(cross, Qt::LeftButton);
    ASSERT_FALSE(p.panel.isVisible());
    const std::pair<const char *, QWidget *> boxes[] = {
        {"the forced-silence confirmation", p.panel.forceMuteConfirm()},
        {"the rename dialog", p.panel.renameDialog()},
        {"the dial-out window", p.panel.dialUpWindow()},
    };
    for (const auto &box : boxes) {
        EXPECT_FALSE(box.second->isVisible()) << box.first << " stayed over the hidden panel";
        EXPECT_FALSE(shown.at(box.second->winId())) << box.first;
    }
    // A member's raised hand is asked over the meeting window: it stays.
    EXPECT_TRUE(p.panel.handUpBox()->isVisible());
}

// The action menu opens to the panel's right at the pointer's height; a panel
// at the screen's right edge opens it to its left, and it stays within the
// screen's height.
TEST(AttendeeMenu, OpensWhereTheScreenShowsIt)
{
    const QRect screen(0, 0, 1920, 1040);
    const QSize menu(150, 200);
    // With a menu of 150 by 200, x is the panel's left edge plus its width plus 2: 600 + 400 + 2 =
    // 1002. At 1520 this gives 1922, beyond the screen, so the menu goes left: 1520 - 150 - 2 =
    // 1368. y centres the menu on the pointer, 400 - 100 = 300, held within the screen: 20 - 100
    // gives 0, and 1030 - 100 = 930 is brought back to 1040 - 200 = 840.
    struct Case
    {
        const char *label;
        QRect panel;
        int cursorY;
        QPoint expected;
    } const cases[] = {
        {"room on the right", QRect(600, 100, 400, 600), 400, QPoint(1002, 300)},
        {"at the right edge", QRect(1520, 100, 400, 600), 400, QPoint(1368, 300)},
        {"pointer near the top", QRect(600, 0, 400, 600), 20, QPoint(1002, 0)},
        {"pointer near the bottom", QRect(600, 400, 400, 640), 1030, QPoint(1002, 840)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RPanelAttendeesManage::attendeeMenuPosition(c.panel, menu, c.cursorY, screen),
                  c.expected)
            << c.label;
    // Without a screen the menu goes where the panel says.
    EXPECT_EQ(
        RPanelAttendeesManage::attendeeMenuPosition(QRect(1520, 100, 400, 600), menu, 400, QRect()),
        QPoint(1922, 300));
}
