// The participant list and its row delegate: pinned order, filters, the
// speaking animation, the rows' buttons and hit areas.
#include "meetingui/participants/RparticipantDelegate.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "testsupport/GtestWait.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

rudvane::RUserInfo user(int id, const std::string &name, bool online = true, bool special = false,
                        int audio = 1)
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    u.isOnLine = online;
    u.isProScreen = special;
    u.audioState = rudvane::eRDevSate(audio);
    u.videoState = rudvane::eRDevOn;
    return u;
}

std::list<rudvane::RUserInfo> roster()
{
    // In the facade's order: offline first, a special terminal in the middle.
    return {user(5, "Eve", false), user(4, "Dan"), user(3, "Cy", true, true), user(2, "Bo"),
            user(1, "Ada")};
}

} // namespace

TEST(ParticipantList, PinnedOrder)
{
    struct Case
    {
        const char *what;
        int self, chair, focus;
        std::list<int> type5;
        QList<int> order;
    } cases[] = {
        {"no pins: online before offline, special pinned", 0, 0, 0, {}, {3, 4, 2, 1, 5}},
        {"self is chair: first, chair step left out", 1, 1, 0, {}, {1, 3, 4, 2, 5}},
        {"self and chair", 2, 1, 0, {}, {2, 1, 3, 4, 5}},
        {"chair without self: second place, then the pins after it", 0, 1, 0, {}, {4, 3, 1, 2, 5}},
        {"type-5 list after them, online only", 2, 1, 0, {5, 4}, {2, 1, 4, 3, 5}},
        {"focus after the type-5 list", 2, 0, 4, {1}, {2, 1, 4, 3, 5}},
        {"ids of 0 or less mark nobody", 0, -1, 0, {}, {3, 4, 2, 1, 5}},
    };
    for (const Case &c : cases) {
        RparticipantListWidget list;
        std::list<rudvane::RUserInfo> type5;
        for (int id : c.type5)
            type5.push_back(user(id, "", id != 5));
        list.setContext({{}, [type5] { return type5; }});
        list.setUserList(roster(), c.self, c.chair, c.focus);
        EXPECT_EQ(list.rowUserIds(), c.order) << c.what;
    }
    RparticipantListWidget list;
    rudvane::RUserInfo nobody = user(0, "Zero");
    list.setUserList({nobody}, 0, 0, 0);
    const QModelIndex row = list.findIndexByUserId(0);
    EXPECT_FALSE(row.data(SelfRole).toBool() || row.data(ChairRole).toBool() ||
                 row.data(FocusVideoRole).toBool());
}

TEST(ParticipantList, RowChangesKeepThePins)
{
    RparticipantListWidget list;
    list.setUserList(roster(), 2, 1, 0);
    list.setFilterType(0);
    list.setUserOffline(4);
    const QList<int> sunk{2, 1, 3, 4, 5};
    EXPECT_EQ(list.rowUserIds(), sunk)
        << "an offline row sinks below the online ones, keeping the order of equal rows";
    list.setUserOffline(1);
    EXPECT_EQ(list.rowUserIds().mid(0, 3), (QList<int>{2, 1, 3})) << "the chair stays pinned";
    list.transferChair(1, 4);
    EXPECT_EQ(list.rowUserIds().mid(0, 2), (QList<int>{2, 4}));
    list.transferChair(4, 4);
    EXPECT_TRUE(list.findIndexByUserId(4).data(ChairRole).toBool());
    list.transferChair(4, 77);
    for (int id : list.rowUserIds())
        EXPECT_FALSE(list.findIndexByUserId(id).data(ChairRole).toBool()) << id;
    list.setFocusUser(3, true);
    list.setFocusUser(77, true);
    EXPECT_FALSE(list.findIndexByUserId(3).data(FocusVideoRole).toBool())
        << "focus on a user without a row clears the old mark";
    EXPECT_FALSE(list.removeUser(77));
    EXPECT_TRUE(list.removeUser(3));
    EXPECT_EQ(list.rowUserIds().size(), 4);
}

TEST(ParticipantList, ACameraControlStateOutlivesARebuiltList)
{
    RparticipantListWidget list;
    list.setUserList(roster(), 1, 1, 0);
    list.setUserVideoControlState(2, 1);
    // Known before the user has a row.
    list.setUserVideoControlState(9, 2);
    EXPECT_EQ(list.userVideoControlState(2), 1);
    EXPECT_EQ(list.userVideoControlState(9), 0) << "no row, no state";
    std::list<rudvane::RUserInfo> again = roster();
    again.push_back(user(9, "Ivy"));
    list.setUserList(again, 1, 1, 0);
    EXPECT_EQ(list.userVideoControlState(2), 1);
    EXPECT_EQ(list.userVideoControlState(9), 2);
    EXPECT_EQ(list.userVideoControlState(4), 0) << "a user without an entry shows none";
}

TEST(ParticipantList, ABurstOfJoinsIsLaidOutOnTheNextTurn)
{
    RparticipantListWidget list;
    // The view's own model, read without asking the list: the rows, the
    // order and the filter arrive with the event loop.
    QAbstractItemModel *shown = list.listView()->model();
    QSignalSpy inserted(shown, &QAbstractItemModel::rowsInserted);
    for (const rudvane::RUserInfo &u : roster())
        list.addOrUpdateUser(u, 1, 0, 0);
    // A join's record twice in the burst is still one row.
    list.addOrUpdateUser(user(4, "Dan", true, false, 2), 1, 0, 0);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shown->index(0, 0).data(UserIdRole).toInt() == 1; }, 30000));
    // The burst's rows go in at once, one insertion for the view to lay out
    // (the pinned rows' moves come after it).
    ASSERT_GE(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 4);
    EXPECT_EQ(list.findIndexByUserId(4).data(AudioStateRole).toUInt(), 2u);
    EXPECT_EQ(shown->index(1, 0).data(UserIdRole).toInt(), 3) << "the special row next";
    // Until a whole list has come the rows sort by name (descending).
    EXPECT_EQ(list.rowUserIds(), (QList<int>{1, 3, 5, 4, 2}));
    EXPECT_TRUE(list.listView()->isRowHidden(2)) << "the offline row is filtered out";
    EXPECT_EQ(list.visibleUserIds(), (QList<int>{1, 3, 4, 2}));
}

// The rows are sorted again only when one is out of place: a burst that
// leaves them in order tells the views of no new layout (each lays out all
// its rows again for one), and a row out of place, the last one too, is
// still sorted in.
TEST(ParticipantList, OnlyRowsOutOfOrderAreSortedAgain)
{
    RparticipantListWidget list;
    list.setFilterType(0);
    list.setUserList({user(1, "Ada"), user(2, "Bo")}, 1, 0, 0);
    QSignalSpy layouts(list.model(), &QAbstractItemModel::layoutChanged);
    list.addOrUpdateUser(user(3, "Cy"), 1, 0, 0);
    list.addOrUpdateUser(user(4, "Dan"), 1, 0, 0);
    EXPECT_EQ(list.rowUserIds(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(layouts.count(), 0) << "online rows behind online rows are in order";
    list.addOrUpdateUser(user(5, "Eve", false), 1, 0, 0);
    list.addOrUpdateUser(user(6, "Fay"), 1, 0, 0);
    EXPECT_EQ(list.rowUserIds(), (QList<int>{1, 2, 3, 4, 6, 5}))
        << "the online row below the offline one moves above it";
    EXPECT_GE(layouts.count(), 1);
}

// A user's row is found by id whatever changed the rows: a whole list,
// joins laid out and pinned (rows moved), removals by the list and by a
// caller through the model, a row's id changed, a cleared list, and two rows
// of one id (the first one found, the other once it goes).
TEST(ParticipantList, RowsAreFoundByIdAfterEveryChange)
{
    RparticipantListWidget list;
    // Each user id with the name its row shows, or "" for no row.
    const auto expectRows = [&](std::vector<std::pair<int, QString>> rows, const char *what) {
        for (const auto &[id, name] : rows) {
            const QModelIndex index = list.findIndexByUserId(id);
            EXPECT_EQ(index.isValid() ? index.data(Qt::DisplayRole).toString() : QString(), name)
                << what << " " << id;
            if (index.isValid()) {
                EXPECT_EQ(index.data(UserIdRole).toInt(), id) << what;
            }
        }
    };
    list.setUserList(roster(), 1, 4, 0);
    expectRows({{1, "Ada"}, {3, "Cy"}, {5, "Eve"}, {6, ""}}, "whole list");
    for (int id = 6; id <= 9; ++id)
        list.addOrUpdateUser(user(id, "new " + std::to_string(id)), 1, 4, 0);
    list.addOrUpdateUser(user(2, "Bo again"), 1, 4, 0);
    // Laid out: self and chair pinned, the rest sorted.
    ASSERT_EQ(list.rowUserIds().size(), 9);
    expectRows({{2, "Bo again"}, {4, "Dan"}, {7, "new 7"}, {9, "new 9"}}, "joins laid out");
    EXPECT_TRUE(list.removeUser(4));
    EXPECT_FALSE(list.removeUser(4));
    list.model()->removeRow(list.findIndexByUserId(7).row());
    expectRows({{4, ""}, {7, ""}, {6, "new 6"}, {8, "new 8"}}, "removed");
    list.model()->setData(list.findIndexByUserId(8), 18, UserIdRole);
    expectRows({{8, ""}, {18, "new 8"}}, "an id changed");
    list.clearRows();
    expectRows({{1, ""}, {18, ""}}, "cleared");
    list.setUserList({user(3, "first"), user(5, "Eve"), user(3, "second")}, 0, 0, 0);
    expectRows({{3, "first"}}, "two rows of one id");
    list.model()->removeRow(list.findIndexByUserId(3).row());
    expectRows({{3, "second"}, {5, "Eve"}}, "the other row of the id");
}

TEST(ParticipantList, FilterTypeSearchAndLetterCase)
{
    struct Case
    {
        int type;
        QString search;
        QList<int> shown;
    } cases[] = {
        {0, "", {3, 4, 2, 1, 5}}, {1, "", {3, 4, 2, 1}}, {2, "", {4}},  {0, "a", {4, 1}},
        {0, "A", {4, 1}},         {1, "a", {4, 1}},      {1, "A", {1}}, {1, "EVE", {}},
        {0, "EVE", {5}},          {2, "d", {}},          {2, "D", {4}},
    };
    for (const Case &c : cases) {
        RparticipantListWidget list;
        list.setUserList(roster(), 0, 0, 0);
        list.setUserHandUp(4, true);
        list.setFilterType(c.type);
        list.refreshHandUpFilter();
        list.setSearchText(c.search);
        EXPECT_EQ(list.visibleUserIds(), c.shown)
            << c.type << " '" << c.search.toStdString() << "'";
    }
    RparticipantListWidget list;
    list.setFilterType(0);
    list.setSearchText("x");
    list.clearAll();
    EXPECT_EQ(list.filterType(), 1);
    EXPECT_TRUE(list.searchText().isEmpty());
}

TEST(ParticipantList, MutingAndHandsSpareTheChairAndCoHosts)
{
    RparticipantListWidget list;
    rudvane::RUserInfo coHost = user(6, "Co");
    coHost.isCoHost = true;
    rudvane::RUserInfo noMic = user(7, "Nim", true, false, 0);
    list.setUserList({user(1, "Chair"), user(2, "Bo"), coHost, noMic}, 1, 1, 0);
    for (int id : {1, 2, 6, 7})
        list.setUserHandUp(id, true);
    list.setAllAudioState(true);
    const auto audio = [&](int id) {
        return list.findIndexByUserId(id).data(AudioStateRole).toInt();
    };
    const auto hand = [&](int id) { return list.findIndexByUserId(id).data(HandUpRole).toBool(); };
    EXPECT_EQ(audio(1), 1);
    EXPECT_EQ(audio(2), 2);
    EXPECT_EQ(audio(6), 1);
    EXPECT_EQ(audio(7), 0);
    list.setAllAudioState(false);
    EXPECT_EQ(audio(2), 1);
    list.applyForceMute(true);
    EXPECT_EQ(audio(2), 2);
    EXPECT_FALSE(hand(2));
    EXPECT_TRUE(hand(1));
    EXPECT_TRUE(hand(6));
    list.putAllHandsDown();
    EXPECT_TRUE(hand(1));
    EXPECT_FALSE(hand(7));
}

TEST(ParticipantList, TheSpeakingAnimationAdvancesAndRests)
{
    RparticipantListWidget list;
    list.setUserList({user(1, "Ada"), user(2, "Bo")}, 1, 0, 0);
    list.setUserVoiceLevel(1, -1);
    EXPECT_TRUE(list.animating());
    list.setUserVoiceLevel(1, -1);
    EXPECT_EQ(list.speakerId(), 1);
    list.slot_timeOut();
    const int level = list.findIndexByUserId(1).data(VoiceLevelRole).toInt();
    EXPECT_GE(level, 0);
    EXPECT_LT(level, 2000);
    list.setUserVoiceLevel(2, -1);
    EXPECT_EQ(list.speakerId(), 2);
    EXPECT_EQ(list.findIndexByUserId(1).data(VoiceLevelRole).toInt(), 0);
    list.setUserVoiceLevel(2, 0);
    EXPECT_FALSE(list.animating()) << "silence stops the animation";
    list.setUserVoiceLevel(2, -1);
    for (int tick = 0; tick <= RparticipantListWidget::kAnimationTicks; ++tick)
        list.slot_timeOut();
    EXPECT_FALSE(list.animating()) << "the animation rests after its span";
    EXPECT_EQ(list.findIndexByUserId(2).data(VoiceLevelRole).toInt(), 0);
    list.setUserVoiceLevel(1, 900);
    EXPECT_EQ(list.findIndexByUserId(1).data(VoiceLevelRole).toInt(), 900);
}

TEST(ParticipantList, TheLastPressedRowIsFoundByItsUser)
{
    RparticipantListWidget list;
    list.setUserList(roster(), 1, 0, 0);
    QSignalSpy pressed(&list, &RparticipantListWidget::signal_attendeeButton);
    list.slot_currentModelIndex(Btn_More, list.findIndexByUserId(4));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 4);
    // The rows are rebuilt: the remembered user's new row is handed out.
    list.setUserList(roster(), 1, 4, 0);
    ASSERT_TRUE(list.lastClickedIndex().isValid());
    EXPECT_EQ(list.lastClickedIndex().data(UserIdRole).toInt(), 4);
    list.removeUser(4);
    EXPECT_FALSE(list.lastClickedIndex().isValid()) << "no row of a row that has gone";
}

TEST(ParticipantRows, MicrophonePictureByStateHandAndLevel)
{
    struct Case
    {
        int audio;
        bool hand;
        int level, picture;
    } cases[] = {{0, false, 900, 2},   {2, false, 900, 0},   {1, true, 900, 0},
                 {1, false, 0, 3},     {1, false, 2, 3},     {1, false, 3, 4},
                 {1, false, 199, 4},   {1, false, 200, 5},   {1, false, 1399, 10},
                 {1, false, 1400, 11}, {1, false, 1599, 11}, {1, false, 1600, 12},
                 {1, false, 1999, 12}};
    for (const Case &c : cases)
        EXPECT_EQ(RparticipantDelegate::audioPicture(c.audio, c.hand, c.level), c.picture)
            << c.audio << " " << c.hand << " " << c.level;
}

TEST(ParticipantRows, IdentityAndOnlineTexts)
{
    EXPECT_EQ(RparticipantDelegate::identityText(true, true, false, true, false),
              "(Me, presenter)");
    EXPECT_EQ(RparticipantDelegate::identityText(true, false, true, true, false), "(Me, cohost)");
    EXPECT_EQ(RparticipantDelegate::identityText(true, false, false, true, false),
              "(Me, the participant)");
    EXPECT_EQ(RparticipantDelegate::identityText(false, true, false, false, false), "(presenter)");
    EXPECT_EQ(RparticipantDelegate::identityText(false, false, true, true, false), "(cohost)");
    EXPECT_EQ(RparticipantDelegate::identityText(false, false, true, true, true), "");
    EXPECT_EQ(RparticipantDelegate::identityText(false, false, true, false, false), "");
    const char *texts[] = {
        "[online]",          "[PC online]",      "[Terminal online]", "[Standard Terminal online]",
        "[Terminal online]", "[Monitor online]", "[Monitor online]",  "[Mobile Online]",
        "[MAC online]",      "[Webside online]", "[WeChat online]"};
    for (int type = 0; type <= 10; ++type)
        EXPECT_EQ(RparticipantDelegate::onlineText(true, type), texts[type]) << type;
    EXPECT_EQ(RparticipantDelegate::onlineText(false, 1), "[offline]");
}

TEST(ParticipantRows, ButtonSets)
{
    struct Case
    {
        int audio;
        bool online, master, self, special, focus, share, chairMode, rollCall, coHost;
        int set;
    } cases[] = {
        {1, true, true, false, false, false, false, false, false, false, Btn_More | Btn_Mute},
        {2, true, true, false, false, false, false, false, false, false, Btn_More | Btn_Unmute},
        {0, true, true, false, false, false, false, false, false, false, Btn_More},
        {1, true, true, false, true, false, false, false, false, false, Btn_More},
        {1, true, false, true, false, false, false, false, false, false, Btn_More | Btn_Mute},
        {1, true, false, false, true, false, false, false, false, true, Btn_More},
        {2, true, false, false, false, false, false, false, false, true, Btn_More | Btn_Unmute},
        {1, true, false, false, false, false, false, false, false, false, Btn_More},
        {1, true, false, false, false, true, false, false, false, false, 0},
        {1, true, false, false, false, false, true, false, false, false, 0},
        {1, true, false, false, false, false, false, true, false, false, 0},
        {1, true, false, false, false, false, false, false, true, false, 0},
        {1, false, true, false, false, false, false, false, false, false, Btn_More},
        {1, false, false, false, false, false, false, false, false, false, 0},
    };
    int n = 0;
    for (const Case &c : cases)
        EXPECT_EQ(RparticipantDelegate::buttonSet(c.audio, c.online, c.master, c.self, c.special,
                                                  c.focus, c.share, c.chairMode, c.rollCall,
                                                  c.coHost),
                  c.set)
            << "case " << n++;
}

TEST(ParticipantRows, HitAreasByRatioAndAudioState)
{
    struct Case
    {
        float ratio;
        int width, x, audio;
        bool moreShown;
        eAttendeeButton hit;
    } cases[] = {
        {1.0f, 438, 438 - 128 + 5, 1, false, Btn_Mute},   // inside both: unmuted -> mute
        {1.0f, 438, 438 - 128 + 5, 2, false, Btn_Unmute}, // muted -> unmute
        {1.0f, 438, 438 - 128 + 5, 0, false, Btn_None},   // no microphone: nothing
        {1.0f, 438, 438 - 140, 2, false, Btn_Unmute},     // the strip left of mute
        {1.0f, 438, 438 - 140, 1, false, Btn_None},
        {1.0f, 438, 438 - 50, 1, true, Btn_More},
        {1.0f, 438, 438 - 50, 1, false, Btn_None}, // More not painted: nothing
        {1.5f, 600, 507, 1, true, Btn_More},       // 600 - 62 * 1.5 = 507
        {1.5f, 600, 566, 1, true, Btn_More},
        {1.5f, 600, 567, 1, true, Btn_None},
        {1.5f, 600, 506, 1, true, Btn_None},
    };
    for (const Case &c : cases) {
        const int y = int(20 * c.ratio);
        EXPECT_EQ(RparticipantDelegate::hitButton(QPoint(c.x, y), QPoint(0, 0), c.width, c.ratio,
                                                  c.audio, c.moreShown),
                  c.hit)
            << c.ratio << " " << c.x << " " << c.audio;
    }
    // Above the buttons' band nothing is hit.
    EXPECT_EQ(
        RparticipantDelegate::hitButton(QPoint(438 - 50, 5), QPoint(0, 0), 438, 1.0f, 1, true),
        Btn_None);
}

TEST(ParticipantRows, APressOnAPaintedRowReportsItsButton)
{
    RparticipantListWidget list;
    list.resize(438, 300);
    list.setUserList({user(1, "Ada"), user(2, "Bo", true, false, 2)}, 1, 1, 0);
    QObject::connect(&list, &RparticipantListWidget::signal_getConfState, &list,
                     [](bool &master, bool &, bool &, bool &, bool &) { master = true; });
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));
    QSignalSpy pressed(&list, &RparticipantListWidget::signal_attendeeButton);
    QListView *view = list.listView();
    const QRect row = view->visualRect(list.findIndexByUserId(2));
    EXPECT_EQ(row.height(), RparticipantDelegate::kDesignHeight * list.delegate()->ratio());
    QTest::mousePress(view->viewport(), Qt::LeftButton, {},
                      QPoint(row.left() + row.width() - 128 + 5, row.top() + 20));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {},
                        QPoint(row.left() + row.width() - 128 + 5, row.top() + 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed.count() == 1; }, 30000));
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(pressed.at(0).at(1).value<eAttendeeButton>(), Btn_Unmute);
}

// The pointer over a row shows its buttons, More among them, and a press on
// the shown More opens the row's menu: the moves reach the view, which keeps
// the row under the pointer from them.
TEST(ParticipantRows, ThePointerOverARowBringsItsMoreWithinReach)
{
    RparticipantListWidget list;
    list.resize(438, 300);
    list.setUserList({user(1, "Ada"), user(2, "Bo")}, 1, 1, 0);
    QObject::connect(&list, &RparticipantListWidget::signal_getConfState, &list,
                     [](bool &master, bool &, bool &, bool &, bool &) { master = true; });
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));
    QSignalSpy pressed(&list, &RparticipantListWidget::signal_attendeeButton);
    QListView *view = list.listView();
    const QModelIndex bo = list.findIndexByUserId(2);
    const QRect row = view->visualRect(bo);
    const QPoint more(row.left() + row.width() - 50, row.top() + 20);
    QTest::qWait(0);
    EXPECT_FALSE(bo.data(MoreButtonShownRole).toBool()) << "shown with the pointer away";
    QTest::mouseMove(view->viewport(), row.center());
    QTest::mouseMove(view->viewport(), more);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bo.data(MoreButtonShownRole).toBool(); }, 30000))
        << "the row under the pointer does not show its More button";
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, more);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, more);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed.count() == 1; }, 30000));
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(pressed.at(0).at(1).value<eAttendeeButton>(), Btn_More);
}

// Joins, updates, renames and leaves tell the views what changed: rows
// inserted and removed, a change with the roles it touched, never a reset;
// an update that changes nothing tells nothing.
TEST(ParticipantList, TheModelTellsItsViewsExactlyWhatChanged)
{
    RparticipantListWidget list;
    QAbstractItemModel *rows = list.model();
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
    list.setUserList(roster(), 1, 1, 0);
    inserted.clear();
    changed.clear();

    list.addOrUpdateUser(user(6, "Fay"), 1, 1, 0);
    // A look at the rows puts the join's row in.
    EXPECT_EQ(list.findIndexByUserId(6).data(Qt::DisplayRole).toString(), "Fay");
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changed.count(), 0) << "a new row is filled before it is inserted";
    EXPECT_EQ(list.findIndexByUserId(6).data(VideoStateRole).toUInt(), 1u);

    changed.clear();
    list.addOrUpdateUser(user(6, "Fay"), 1, 1, 0);
    EXPECT_EQ(changed.count(), 0) << "the same record again";

    list.addOrUpdateUser(user(6, "Fay", true, false, 2), 1, 1, 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{AudioStateRole});
    EXPECT_EQ(list.findIndexByUserId(6).data(AudioStateRole).toUInt(), 2u);

    changed.clear();
    list.renameUser(6, 0, "Fia");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(2).value<QVector<int>>().contains(Qt::DisplayRole));
    EXPECT_EQ(list.findIndexByUserId(6).data(Qt::EditRole).toString(), "Fia");
    EXPECT_FALSE(list.findIndexByUserId(6).flags() & Qt::ItemIsEditable);

    EXPECT_TRUE(list.removeUser(6));
    EXPECT_FALSE(list.findIndexByUserId(6).isValid());
    EXPECT_EQ(list.rowUserIds().size(), 5);
    EXPECT_EQ(resets.count(), 0);
}

// A join's co-host flag gives way to the room's own record, where the room
// has one; the rest of the row is the join's.
TEST(ParticipantList, TheRoomsRecordSaysWhoIsACoHost)
{
    struct Case
    {
        const char *what;
        bool joined, known, inRoom, shown;
    } cases[] = {
        {"the room names a co-host the join does not", false, true, true, true},
        {"the room withdrew what the join says", true, false, true, false},
        {"both agree", true, true, true, true},
        {"a user the room does not hold keeps the join's flag", true, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RparticipantListWidget list;
        list.setContext({[&c](int id, rudvane::RUserInfo &info) {
                             if (!c.inRoom)
                                 return false;
                             info = user(id, "the room's name");
                             info.isCoHost = c.known;
                             return true;
                         },
                         {}});
        rudvane::RUserInfo joined = user(4, "Dan", true, false, 2);
        joined.isCoHost = c.joined;
        list.addOrUpdateUser(joined, 1, 0, 0);
        const QModelIndex row = list.findIndexByUserId(4);
        EXPECT_EQ(row.data(CoHostRole).toBool(), c.shown);
        EXPECT_EQ(row.data(Qt::DisplayRole).toString(), QStringLiteral("Dan"));
        EXPECT_EQ(row.data(AudioStateRole).toUInt(), 2u);
    }
}
