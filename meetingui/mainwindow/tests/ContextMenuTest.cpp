// The meeting window's context menu: its items and what a press reports,
// which items an opening offers (the layout manager's flags, the camera
// authority and the window's rules by role, terminal type and room state),
// where it opens near the edges, and its closing by itself.
#include "meetingui/mainwindow/RContextMenu.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Zq::RDaveVOView::RContextMenu;
using Zq::RDaveVOView::RContextMenuFacts;
using Zq::RDaveVOView::RContextMenuInfo;
using T = RContextMenu::eContextMenuType;

namespace {

// The types an opening offers after the window's rules, as a bit set.
int offered(const RContextMenuInfo &i)
{
    // Pairs each flag with its menu type so that a whole menu state folds into one integer. This
    // works because the types are combined with bitwise or, here and in the expected values, so
    // they must stay distinct bits. A flag missing from this table would go unnoticed by the rule
    // test below.
    const std::pair<bool, T> flags[] = {
        {i.mute, RContextMenu::eMute},
        {i.unmute, RContextMenu::eUnmute},
        {i.rename, RContextMenu::eRename},
        {i.setFocus, RContextMenu::eSetFocus},
        {i.cancelFocus, RContextMenu::eCancelFocus},
        {i.setLocalFocus, RContextMenu::eSetLocalFocus},
        {i.cancelLocalSelected, RContextMenu::eCancelLocalSelected},
        {i.setMaster, RContextMenu::eSetMaster},
        {i.remove, RContextMenu::eRemove},
        {i.controlCamera, RContextMenu::eControlCamera},
        {i.stopControlCamera, RContextMenu::eStopControlCamera},
        {i.cancelApplication, RContextMenu::eCancelApplication},
        {i.makeCoHost, RContextMenu::eMakeCoHost},
        {i.withdrawCoHost, RContextMenu::eWithdrawCoHost},
    };
    int bits = 0;
    for (const auto &f : flags)
        if (f.first)
            bits |= f.second;
    return bits;
}

} // namespace

// Turns every item on, then walks the buttons by index and checks text, vertical order and the
// type that a real click reports. An index is the contract between a button and its type, so
// inserting an item in the middle shifts the cases after it.
TEST(ContextMenu, ItemsInListOrderAndThePressedItemsType)
{
    RContextMenu menu;
    EXPECT_EQ(menu.objectName(), QStringLiteral("RMainWindowContextMenu"));
    EXPECT_TRUE(menu.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(menu.windowFlags() & Qt::WindowStaysOnTopHint);
    struct
    {
        int index;
        T type;
        const char *text;
    } cases[] = {
        {0, RContextMenu::eMute, "mute"},
        {1, RContextMenu::eUnmute, "unmute"},
        {2, RContextMenu::eRename, "rename"},
        {3, RContextMenu::eSetFocus, "set focus"},
        {4, RContextMenu::eCancelFocus, "cancel focus"},
        {5, RContextMenu::eSetLocalFocus, "set local focus"},
        {6, RContextMenu::eCancelLocalSelected, "cancel local selected"},
        {7, RContextMenu::eControlCamera, "control the camera"},
        {8, RContextMenu::eStopControlCamera, "stop controlling the camera"},
        {9, RContextMenu::eCancelApplication, "cancel application"},
        {10, RContextMenu::eSetMaster, "set as master"},
        {11, RContextMenu::eMakeCoHost, "Make co-host"},
        {12, RContextMenu::eWithdrawCoHost, "Withdraw co-host permission"},
        {13, RContextMenu::eRemove, "remove"},
    };
    // The lambda runs in the same thread as the click, so the list is already filled when the
    // click call returns and no waiting is needed.
    QList<T> clicked;
    QObject::connect(&menu, &RContextMenu::signals_contextMenuItemClicked,
                     [&](T type) { clicked.append(type); });
    // Starts below zero because the comparison is strict and the first button may sit at y 0.
    int previousY = -1;
    RContextMenuInfo all;
    all.mute = all.unmute = all.rename = all.setFocus = all.cancelFocus = all.setLocalFocus =
        all.cancelLocalSelected = all.setMaster = all.remove = all.controlCamera =
            all.stopControlCamera = all.cancelApplication = all.makeCoHost = all.withdrawCoHost =
                true;
    // The flags alone do not bring up the camera items; they also need this authority, as the next
    // test checks.
    menu.setPtzAuthority(true);
    menu.setMenuInfo(all);
    menu.show();
    for (const auto &c : cases) {
        QPushButton *button = menu.itemButton(c.index);
        ASSERT_NE(button, nullptr) << c.index;
        EXPECT_EQ(button->text(), QString(c.text)) << c.index;
        EXPECT_GT(button->y(), previousY) << c.index;
        previousY = button->y();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(clicked.size(), 1) << c.index;
        // Taking the entry out empties the list again, so the size check of one holds on the next
        // round and also catches a click that reports twice.
        EXPECT_EQ(clicked.takeFirst(), c.type) << c.index;
    }
    // An index without a button still emits the signal, carrying eNone, so a receiver has to cope
    // with that value.
    menu.slot_itemClicked(99);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.takeFirst(), RContextMenu::eNone);
}

// Count and size are read without showing the menu, so both must be settled by the time
// setMenuInfo returns. Height is 30 per shown item: with authority, mute and the two camera items
// give 3 items and a size of 180 by 90.
TEST(ContextMenu, ShownItemsCountAndWidthByFlagsAndCameraAuthority)
{
    struct Case
    {
        const char *what;
        bool authority;
        RContextMenuInfo info;
        int shown;
        int width;
    };
    RContextMenuInfo muteOnly;
    muteOnly.mute = true;
    // Both camera flags are set at once on purpose: setMenuInfo shows what it is given and does
    // not settle contradictions. Without authority the width stays at 120, so it follows the items
    // shown and not the flags passed in.
    RContextMenuInfo ptz = muteOnly;
    ptz.controlCamera = true;
    ptz.stopControlCamera = true;
    RContextMenuInfo coHost = muteOnly;
    coHost.withdrawCoHost = true;
    const Case cases[] = {
        {"one item", false, muteOnly, 1, 120},
        {"camera items without authority", false, ptz, 1, 120},
        {"camera items with authority", true, ptz, 3, 180},
        {"withdraw co-host", false, coHost, 2, 180},
    };
    for (const Case &c : cases) {
        RContextMenu menu;
        menu.setPtzAuthority(c.authority);
        menu.setMenuInfo(c.info);
        EXPECT_EQ(menu.shownCount(), c.shown) << c.what;
        EXPECT_EQ(menu.size(), QSize(c.width, 30 * c.shown)) << c.what;
        EXPECT_EQ(menu.isTypeVisible(RContextMenu::eControlCamera),
                  c.authority && c.info.controlCamera)
            << c.what;
        EXPECT_TRUE(menu.isTypeVisible(RContextMenu::eMute)) << c.what;
        EXPECT_FALSE(menu.isTypeVisible(RContextMenu::eRemove)) << c.what;
    }
}

TEST(ContextMenu, TheWindowsRulesByRoleTerminalAndRoom)
{
    // The participant 7 with the camera open, layout flags: set as master and
    // cancel local selected; the local user is 1, the chair 1 unless said.
    RContextMenuInfo base;
    base.userId = 7;
    base.setMaster = true;
    base.cancelLocalSelected = true;
    RContextMenuFacts chair;
    chair.localIsChair = true;
    chair.localUserId = 1;
    chair.chairUserId = 1;
    chair.targetVideoState = 1;
    // The layout manager's share of the result. Each expected value below is written as this base
    // plus what the rules add, or spelled out where a rule takes one of the two away.
    const int layout = RContextMenu::eSetMaster | RContextMenu::eCancelLocalSelected;

    struct Case
    {
        const char *what;
        RContextMenuFacts facts;
        int userId;
        int expected;
    };
    // Takes a copy of the chair's facts for each case, so a row states only what differs from the
    // chair and no change leaks into the next row.
    auto with = [&](auto change) {
        RContextMenuFacts f = chair;
        change(f);
        return f;
    };
    // Each row compares the whole set, so an extra item fails just like a missing one. For
    // example, ptzState 1 swaps the control item for the stop item and also drops cancel local
    // selected, while ptzState 2 keeps both layout items and offers the cancellation of the
    // application.
    const Case cases[] = {
        {"chair", chair, 7, layout | RContextMenu::eControlCamera | RContextMenu::eMakeCoHost},
        {"chair, target co-host", with([](auto &f) { f.targetCoHost = true; }), 7,
         layout | RContextMenu::eControlCamera | RContextMenu::eWithdrawCoHost},
        {"chair, terminal type 10", with([](auto &f) { f.targetTerminalType = 10; }), 7,
         RContextMenu::eCancelLocalSelected | RContextMenu::eControlCamera},
        {"chair, special terminal", with([](auto &f) { f.targetSpecialTerminal = true; }), 7,
         layout | RContextMenu::eControlCamera},
        {"chair, target is the chair", with([](auto &f) { f.chairUserId = 7; }), 7,
         layout | RContextMenu::eControlCamera},
        {"co-host", with([](auto &f) {
             f.localIsChair = false;
             f.localIsCoHost = true;
             // The chair moves to user 2, since the local user 1 no longer holds that role. A
             // co-host keeps camera control but is not offered the co-host item.
             f.chairUserId = 2;
         }),
         7, layout | RContextMenu::eControlCamera},
        {"member", with([](auto &f) {
             f.localIsChair = false;
             f.chairUserId = 2;
         }),
         7, layout},
        {"camera closed", with([](auto &f) { f.targetVideoState = 0; }), 7,
         layout | RContextMenu::eMakeCoHost},
        {"control not allowed", with([](auto &f) { f.targetVideoCtrlRight = 3; }), 7,
         layout | RContextMenu::eMakeCoHost},
        {"control on request", with([](auto &f) { f.targetVideoCtrlRight = 2; }), 7,
         layout | RContextMenu::eControlCamera | RContextMenu::eMakeCoHost},
        {"roll call", with([](auto &f) { f.rollCalling = true; }), 7,
         layout | RContextMenu::eMakeCoHost},
        {"sharing", with([](auto &f) { f.sharing = true; }), 7, layout | RContextMenu::eMakeCoHost},
        {"chair mode", with([](auto &f) { f.chairMode = true; }), 7,
         layout | RContextMenu::eMakeCoHost},
        {"chair mode, host layout", with([](auto &f) {
             f.chairMode = true;
             f.hostLayoutModel = true;
         }),
         7, layout | RContextMenu::eControlCamera | RContextMenu::eMakeCoHost},
        {"controlling", with([](auto &f) { f.ptzState = 1; }), 7,
         RContextMenu::eSetMaster | RContextMenu::eStopControlCamera | RContextMenu::eMakeCoHost},
        {"applying", with([](auto &f) { f.ptzState = 2; }), 7,
         layout | RContextMenu::eCancelApplication | RContextMenu::eMakeCoHost},
        {"own video, camera not steerable", with([](auto &f) { f.chairUserId = 2; }), 1,
         layout | RContextMenu::eMakeCoHost},
        {"own video, camera steerable", with([](auto &f) {
             // The target is now the local user 1. The chair has to be somebody else, or the rule
             // for a target who is the chair would take the co-host item away and blur what this
             // row tests.
             f.chairUserId = 2;
             f.localSupportsPtz = true;
         }),
         1, layout | RContextMenu::eControlCamera | RContextMenu::eMakeCoHost},
    };
    for (const Case &c : cases) {
        RContextMenuInfo info = base;
        info.userId = c.userId;
        EXPECT_EQ(offered(RContextMenu::applyRules(info, c.facts)), c.expected) << c.what;
    }
}

TEST(ContextMenu, NothingOpensWithoutALayoutItem)
{
    RContextMenuInfo info;
    // These three flags do not count as layout items, so on their own they give no reason to open
    // a menu; a single layout flag such as remove does.
    info.controlCamera = info.makeCoHost = info.withdrawCoHost = true;
    EXPECT_FALSE(info.anyLayoutItem());
    info.remove = true;
    EXPECT_TRUE(info.anyLayoutItem());
}

// A menu that would cross an edge is moved back inside with a gap of 10 across and 4 down, both
// multiplied by the ratio. At 1.5 the corner case gives 800 - 180 - 15 = 605 and 600 - 135 - 6 =
// 459. The menu size itself is not scaled. In the low area 60 - 90 - 4 is negative, so y stops at
// 0.
TEST(ContextMenu, PlacementNearTheEdges)
{
    struct Case
    {
        const char *what;
        QPoint point;
        QSize area, menu;
        float ratio;
        QPoint expected;
    } cases[] = {
        {"inside", {100, 100}, {800, 600}, {120, 90}, 1.0f, {100, 100}},
        {"right edge", {750, 100}, {800, 600}, {120, 90}, 1.0f, {670, 100}},
        {"bottom edge", {100, 550}, {800, 600}, {120, 90}, 1.0f, {100, 506}},
        {"corner at 1.5", {790, 590}, {800, 600}, {180, 135}, 1.5f, {605, 459}},
        {"area lower than the menu", {100, 20}, {800, 60}, {120, 90}, 1.0f, {100, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RContextMenu::placeInside(c.point, c.area, c.menu, c.ratio), c.expected)
            << c.what;
}

// Showing the menu starts the timer, entering stops it and leaving starts it again. The enter and
// leave events are sent directly and handled before the call returns, so the timer can be checked
// right after each.
TEST(ContextMenu, ClosesItselfUnlessTheCursorIsOverIt)
{
    RContextMenu menu;
    RContextMenuInfo info;
    info.mute = true;
    menu.setMenuInfo(info);
    menu.show();
    ASSERT_TRUE(menu.autoCloseTimer()->isActive());
    EXPECT_EQ(menu.autoCloseTimer()->interval(), RContextMenu::kAutoCloseMs);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&menu, &enter);
    EXPECT_FALSE(menu.autoCloseTimer()->isActive());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&menu, &leave);
    EXPECT_TRUE(menu.autoCloseTimer()->isActive());
    // The 30000 is only an upper limit, as the wait ends once the menu is hidden; kAutoCloseMs has
    // to stay below it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }, 30000));
    EXPECT_FALSE(menu.autoCloseTimer()->isActive());
}
