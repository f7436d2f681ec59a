// The participant list and its row delegate: pinned order, filters, the
// speaking animation, the rows' buttons and hit areas.
#include "meetingui/participants/RPanelAttendeeItem.h"
#include "meetingui/participants/RparticipantDelegate.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "testsupport/GtestWait.h"

#include <QAbstractItemModelTester>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

// Builds a record whose camera is on, which the model test later reads back as VideoStateRole 1.
// The audio number is cast straight to the device state; the tests below use 0 for no microphone,
// 1 for an open one and 2 for a muted one.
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

// Each call returns a fresh list, so a test may append to its copy or load the roster twice
// without touching another test's rows. Eve (5) is the one offline user and Cy (3) the one special
// terminal, the two facts that the expected orders rest on.
std::list<rudvane::RUserInfo> roster()
{
    // In the facade's order: offline first, a special terminal in the middle.
    return {user(5, "Eve", false), user(4, "Dan"), user(3, "Cy", true, true), user(2, "Bo"),
            user(1, "Ada")};
}

} // namespace

// Every case loads the same roster into a new widget and reads the rows from top to bottom. In the
// first one, Cy (3) rises as the special row, Dan, Bo and Ada keep the roster's order, and Eve (5)
// sinks as the offline row, giving 3, 4, 2, 1, 5.
TEST(ParticipantList, PinnedOrder)
{
    struct Case
    {
        const char *what;
        int self, chair, focus;
        // Ids that the context's second callback returns as records. With {5, 4} just Dan is
        // pinned, behind self and chair and ahead of the special row, since Eve is handed over as
        // offline.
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
        // Id 5 is made offline here too, to agree with Eve's record in the roster; the type-5
        // records carry their own online flag.
        for (int id : c.type5)
            type5.push_back(user(id, "", id != 5));
        // The context goes in before the list, so that the type-5 callback is there when the rows
        // are ordered. The lambda holds its own copy of the records, and the empty first member
        // means that no lookup of single users is given.
        list.setContext({{}, [type5] { return type5; }});
        list.setUserList(roster(), c.self, c.chair, c.focus);
        EXPECT_EQ(list.rowUserIds(), c.order) << c.what;
    }
    // Self, chair and focus are all passed as 0 and the row's id is 0 as well, so a bare
    // comparison of ids would mark this row three times. An id has to be above 0 to mark anybody.
    RparticipantListWidget list;
    rudvane::RUserInfo nobody = user(0, "Zero");
    list.setUserList({nobody}, 0, 0, 0);
    const QModelIndex row = list.findIndexByUserId(0);
    EXPECT_FALSE(row.data(SelfRole).toBool() || row.data(ChairRole).toBool() ||
                 row.data(FocusVideoRole).toBool());
}

// Starts from the order 2, 1, 3, 4, 5: self, chair, special row, then Dan and the offline Eve.
// Each step builds on the rows the one before it left, so the steps cannot be reordered freely.
TEST(ParticipantList, RowChangesKeepThePins)
{
    RparticipantListWidget list;
    list.setUserList(roster(), 2, 1, 0);
    list.setFilterType(0);
    // Dan already stands below the online rows and directly above Eve. Once he is offline the two
    // rank equal, so the order must come out unchanged; a sort that is not stable could swap them.
    list.setUserOffline(4);
    const QList<int> sunk{2, 1, 3, 4, 5};
    EXPECT_EQ(list.rowUserIds(), sunk)
        << "an offline row sinks below the online ones, keeping the order of equal rows";
    list.setUserOffline(1);
    EXPECT_EQ(list.rowUserIds().mid(0, 3), (QList<int>{2, 1, 3})) << "the chair stays pinned";
    // Dan went offline above and still takes the chair's second place: being pinned outweighs
    // being offline.
    list.transferChair(1, 4);
    EXPECT_EQ(list.rowUserIds().mid(0, 2), (QList<int>{2, 4}));
    // Old and new chair are the same user. The mark has to survive, so clearing the old chair must
    // not come after setting the new one.
    list.transferChair(4, 4);
    EXPECT_TRUE(list.findIndexByUserId(4).data(ChairRole).toBool());
    // Nobody has id 77. The old chair loses the mark all the same, and no row gains it.
    list.transferChair(4, 77);
    for (int id : list.rowUserIds())
        EXPECT_FALSE(list.findIndexByUserId(id).data(ChairRole).toBool()) << id;
    list.setFocusUser(3, true);
    list.setFocusUser(77, true);
    EXPECT_FALSE(list.findIndexByUserId(3).data(FocusVideoRole).toBool())
        << "focus on a user without a row clears the old mark";
    // The return value tells whether there was a row to remove. Of the five rows, just Cy's goes,
    // which leaves four.
    EXPECT_FALSE(list.removeUser(77));
    EXPECT_TRUE(list.removeUser(3));
    EXPECT_EQ(list.rowUserIds().size(), 4);
}

// Camera-control states are remembered by user id, apart from the rows, so that a whole new list
// does not lose them. The camera tests use 1 for a controlled camera and 2 for one applied for.
TEST(ParticipantList, ACameraControlStateOutlivesARebuiltList)
{
    RparticipantListWidget list;
    list.setUserList(roster(), 1, 1, 0);
    list.setUserVideoControlState(2, 1);
    // Known before the user has a row.
    list.setUserVideoControlState(9, 2);
    EXPECT_EQ(list.userVideoControlState(2), 1);
    // The getter answers from the row, so it gives 0 here although state 2 has been remembered for
    // user 9. That 2 comes to light once Ivy's row exists.
    EXPECT_EQ(list.userVideoControlState(9), 0) << "no row, no state";
    std::list<rudvane::RUserInfo> again = roster();
    again.push_back(user(9, "Ivy"));
    list.setUserList(again, 1, 1, 0);
    EXPECT_EQ(list.userVideoControlState(2), 1);
    EXPECT_EQ(list.userVideoControlState(9), 2);
    EXPECT_EQ(list.userVideoControlState(4), 0) << "a user without an entry shows none";
}

// Joins are collected and put into the model together on a later turn of the event loop. Six calls
// are made for five users, because Dan's record comes twice.
TEST(ParticipantList, ABurstOfJoinsIsLaidOutOnTheNextTurn)
{
    RparticipantListWidget list;
    // The view's own model, read without asking the list: the rows, the
    // order and the filter arrive with the event loop.
    QAbstractItemModel *shown = list.listView()->model();
    // Attached before the first join, so that the very first insertion is counted and can be
    // examined.
    QSignalSpy inserted(shown, &QAbstractItemModel::rowsInserted);
    for (const rudvane::RUserInfo &u : roster())
        list.addOrUpdateUser(u, 1, 0, 0);
    // A join's record twice in the burst is still one row.
    list.addOrUpdateUser(user(4, "Dan", true, false, 2), 1, 0, 0);
    // Waits for self on top, which is the work of the pinning that follows the insertion; once it
    // holds, both steps are done. While the model is empty, the invalid index yields 0, so the
    // wait cannot end too early.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shown->index(0, 0).data(UserIdRole).toInt() == 1; }, 30000));
    // The burst's rows go in at once, one insertion for the view to lay out
    // (the pinned rows' moves come after it).
    ASSERT_GE(inserted.count(), 1);
    // The signal's arguments after the parent are the first and last row inserted. Rows 0 to 4 in
    // one signal are the five users; the 4 is a row number here, not Dan's id.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 4);
    // The later of Dan's two records wins: the first said 1, the second 2.
    EXPECT_EQ(list.findIndexByUserId(4).data(AudioStateRole).toUInt(), 2u);
    EXPECT_EQ(shown->index(1, 0).data(UserIdRole).toInt(), 3) << "the special row next";
    // Until a whole list has come the rows sort by name (descending).
    EXPECT_EQ(list.rowUserIds(), (QList<int>{1, 3, 5, 4, 2}));
    // Row 2 is Eve in the order 1, 3, 5, 4, 2 checked just above. She keeps her row in the model
    // and is hidden in the view alone, which is why the visible ids are the same order without 5.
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
    // Attached after the whole list is loaded, so that whatever layout change that load causes is
    // not counted.
    QSignalSpy layouts(list.model(), &QAbstractItemModel::layoutChanged);
    list.addOrUpdateUser(user(3, "Cy"), 1, 0, 0);
    list.addOrUpdateUser(user(4, "Dan"), 1, 0, 0);
    // Reading the ids takes in the waiting joins, so no turn of the event loop is needed. After a
    // whole list, joins stay in the order they came; the descending sort by name of the burst test
    // would have given 1, 4, 3, 2.
    EXPECT_EQ(list.rowUserIds(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(layouts.count(), 0) << "online rows behind online rows are in order";
    // Eve and Fay wait together and are appended as 5, 6. Fay, online below an offline row, is the
    // last row and the one out of place, so the check for order has to reach the end.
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
    // Lookups by id must follow each way the rows can change, including changes made directly on
    // the model, which the list's own methods do not see being made.
    RparticipantListWidget list;
    // Each user id with the name its row shows, or "" for no row.
    const auto expectRows = [&](std::vector<std::pair<int, QString>> rows, const char *what) {
        // The name is compared as well as the id, because two rows of one id can be told apart by
        // name alone.
        for (const auto &[id, name] : rows) {
            const QModelIndex index = list.findIndexByUserId(id);
            EXPECT_EQ(index.isValid() ? index.data(Qt::DisplayRole).toString() : QString(), name)
                << what << " " << id;
            // An index left over from before a move would still be valid but point at a
            // neighbour's row; reading the id back from the row catches that.
            if (index.isValid()) {
                EXPECT_EQ(index.data(UserIdRole).toInt(), id) << what;
            }
        }
    };
    list.setUserList(roster(), 1, 4, 0);
    expectRows({{1, "Ada"}, {3, "Cy"}, {5, "Eve"}, {6, ""}}, "whole list");
    // Four joins and a rename of Bo wait in the same batch, so new rows and a changed one are laid
    // out together: five rows and four more make nine.
    for (int id = 6; id <= 9; ++id)
        list.addOrUpdateUser(user(id, "new " + std::to_string(id)), 1, 4, 0);
    list.addOrUpdateUser(user(2, "Bo again"), 1, 4, 0);
    // Laid out: self and chair pinned, the rest sorted.
    ASSERT_EQ(list.rowUserIds().size(), 9);
    expectRows({{2, "Bo again"}, {4, "Dan"}, {7, "new 7"}, {9, "new 9"}}, "joins laid out");
    EXPECT_TRUE(list.removeUser(4));
    // The second removal has to report that there was nothing left, so the first one must also
    // have dropped the id from the lookup.
    EXPECT_FALSE(list.removeUser(4));
    // Removes the row behind the list's back. The rows below it move up by one, so their
    // remembered places would be wrong if the lookup did not follow the model's changes.
    list.model()->removeRow(list.findIndexByUserId(7).row());
    expectRows({{4, ""}, {7, ""}, {6, "new 6"}, {8, "new 8"}}, "removed");
    // Writing another id into a row moves its entry: 8 finds nothing afterwards and 18 finds the
    // same row.
    list.model()->setData(list.findIndexByUserId(8), 18, UserIdRole);
    expectRows({{8, ""}, {18, "new 8"}}, "an id changed");
    list.clearRows();
    expectRows({{1, ""}, {18, ""}}, "cleared");
    // Ids are not required to be unique. The upper row answers for id 3, and the lower one takes
    // over when the upper is removed below.
    list.setUserList({user(3, "first"), user(5, "Eve"), user(3, "second")}, 0, 0, 0);
    expectRows({{3, "first"}}, "two rows of one id");
    list.model()->removeRow(list.findIndexByUserId(3).row());
    expectRows({{3, "second"}, {5, "Eve"}}, "the other row of the id");
}

// Type 0 shows every row, type 1 the online ones and type 2 those with a raised hand. Letter case
// is ignored with type 0 but counts with the others: "A" finds both Dan and Ada with type 0, but
// just Ada with type 1, and "d" misses Dan with type 2 while "D" finds him.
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
        // Dan's hand is raised in every case, yet it changes the result with type 2 alone.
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
    // Clearing goes back to type 1, the online rows, and not to the type 0 chosen before it.
    list.clearAll();
    EXPECT_EQ(list.filterType(), 1);
    EXPECT_TRUE(list.searchText().isEmpty());
}

// Four rows stand for the four treatments: the chair and the co-host are spared, Bo is muted, and
// Nim has no microphone that could change state.
TEST(ParticipantList, MutingAndHandsSpareTheChairAndCoHosts)
{
    RparticipantListWidget list;
    rudvane::RUserInfo coHost = user(6, "Co");
    coHost.isCoHost = true;
    rudvane::RUserInfo noMic = user(7, "Nim", true, false, 0);
    list.setUserList({user(1, "Chair"), user(2, "Bo"), coHost, noMic}, 1, 1, 0);
    for (int id : {1, 2, 6, 7})
        list.setUserHandUp(id, true);
    // Muting turns Bo's 1 into 2, and the call with false below turns it back. Nim stays at 0,
    // since writing 2 would make a missing microphone look like a muted one.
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
    // Unlike the plain muting of all, a forced mute also takes down the hand of the user it mutes.
    list.applyForceMute(true);
    EXPECT_EQ(audio(2), 2);
    EXPECT_FALSE(hand(2));
    EXPECT_TRUE(hand(1));
    EXPECT_TRUE(hand(6));
    // The chair's own hand stays up even when all hands are put down; Nim's, as an ordinary
    // participant's, goes down.
    list.putAllHandsDown();
    EXPECT_TRUE(hand(1));
    EXPECT_FALSE(hand(7));
}

TEST(ParticipantList, TheSpeakingAnimationAdvancesAndRests)
{
    RparticipantListWidget list;
    list.setUserList({user(1, "Ada"), user(2, "Bo")}, 1, 0, 0);
    // A level of -1 says that the user speaks without giving a loudness, so the widget animates
    // the row itself. A level of 0 ends that, and a positive one is shown as it is, like the 900
    // at the end.
    list.setUserVoiceLevel(1, -1);
    EXPECT_TRUE(list.animating());
    list.setUserVoiceLevel(1, -1);
    EXPECT_EQ(list.speakerId(), 1);
    // Calls the timer's slot directly, so the test does not depend on real time. The level must
    // stay below 2000, the span that the microphone pictures cover in the table further down.
    list.slot_timeOut();
    const int level = list.findIndexByUserId(1).data(VoiceLevelRole).toInt();
    EXPECT_GE(level, 0);
    EXPECT_LT(level, 2000);
    // One row animates at a time: when Bo becomes the speaker, Ada's level falls back to 0, or her
    // picture would freeze at its last step.
    list.setUserVoiceLevel(2, -1);
    EXPECT_EQ(list.speakerId(), 2);
    EXPECT_EQ(list.findIndexByUserId(1).data(VoiceLevelRole).toInt(), 0);
    list.setUserVoiceLevel(2, 0);
    EXPECT_FALSE(list.animating()) << "silence stops the animation";
    list.setUserVoiceLevel(2, -1);
    // The loop's "<=" gives one tick more than the span, which is the tick on which the animation
    // must have come to rest. The level is cleared with it.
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
    // Calls the slot itself in place of a press on a painted row, so no window is needed.
    list.slot_currentModelIndex(Btn_More, list.findIndexByUserId(4));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 4);
    // The rows are rebuilt: the remembered user's new row is handed out.
    list.setUserList(roster(), 1, 4, 0);
    // Dan stood at row 2 behind Ada and Cy. As the new chair he is at row 1, and row 2 is now
    // Cy's, so remembering the row number instead of the user would hand out the wrong
    // participant.
    ASSERT_TRUE(list.lastClickedIndex().isValid());
    EXPECT_EQ(list.lastClickedIndex().data(UserIdRole).toInt(), 4);
    list.removeUser(4);
    EXPECT_FALSE(list.lastClickedIndex().isValid()) << "no row of a row that has gone";
}

// No microphone gives picture 2, and a muted one or a raised hand gives 0 whatever the level.
// Otherwise levels up to 2 give 3, and higher ones give 4 plus the level divided by 200, rounded
// down, with 12 as the last: 1399 gives 4 + 6 = 10, 1400 gives 11, and 1999 stays at 12.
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

// The flags are self, chair, co-host, online and special, in that order. Chair goes before
// co-host, and self adds "Me" to the text.
TEST(ParticipantRows, IdentityAndOnlineTexts)
{
    EXPECT_EQ(RparticipantDelegate::identityText(true, true, false, true, false),
              "(Me, presenter)");
    EXPECT_EQ(RparticipantDelegate::identityText(true, false, true, true, false), "(Me, cohost)");
    EXPECT_EQ(RparticipantDelegate::identityText(true, false, false, true, false),
              "(Me, the participant)");
    // The presenter is named even while offline; a co-host is named just while online and not a
    // special terminal, as the two empty results below show.
    EXPECT_EQ(RparticipantDelegate::identityText(false, true, false, false, false), "(presenter)");
    EXPECT_EQ(RparticipantDelegate::identityText(false, false, true, true, false), "(cohost)");
    EXPECT_EQ(RparticipantDelegate::identityText(false, false, true, true, true), "");
    EXPECT_EQ(RparticipantDelegate::identityText(false, false, true, false, false), "");
    // Indexed by terminal type, 0 to 10, so the order of the entries matters. Types 2 and 4 share
    // a text, as do 5 and 6.
    const char *texts[] = {
        "[online]",          "[PC online]",      "[Terminal online]", "[Standard Terminal online]",
        "[Terminal online]", "[Monitor online]", "[Monitor online]",  "[Mobile Online]",
        "[MAC online]",      "[Webside online]", "[WeChat online]"};
    for (int type = 0; type <= 10; ++type)
        EXPECT_EQ(RparticipantDelegate::onlineText(true, type), texts[type]) << type;
    // Being offline overrides the terminal type; type 1 would otherwise read "[PC online]".
    EXPECT_EQ(RparticipantDelegate::onlineText(false, 1), "[offline]");
}

// The microphone button follows the audio state, 1 offering mute and 2 unmute, and is granted to
// the master, to a co-host or on one's own row, but not for a special row or one without a
// microphone. Everybody else gets More alone, and loses that too when the row is offline or when
// any one of focus, share, chair mode or roll call is set.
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

// Positions are measured from the row's right edge in design pixels times the ratio. At 1.5 on a
// row 600 wide, More begins at 600 - 93 = 507 and its last pixel is 566, which makes 60 pixels, or
// 40 in design size. The unmute area reaches further left than mute's, so x = 298 hits unmute but
// not mute.
TEST(ParticipantRows, HitAreasByRatioAndAudioState)
{
    struct Case
    {
        float ratio;
        int width, x, audio;
        // More counts as hit just while it is painted; the same point gives Btn_None when it is
        // not.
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
        // Scales the height like the widths: 20 design pixels lie within the buttons' band, and
        // become 30 at ratio 1.5.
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
    // The signal asks its question through references, so whoever is connected gives the answer.
    // As master the viewer is entitled to Bo's unmute button; the other flags are left as the
    // caller set them.
    QObject::connect(&list, &RparticipantListWidget::signal_getConfState, &list,
                     [](bool &master, bool &, bool &, bool &, bool &) { master = true; });
    // The window has to be exposed before the press, since the row rectangles and painted buttons
    // used below need a laid-out view.
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));
    QSignalSpy pressed(&list, &RparticipantListWidget::signal_attendeeButton);
    QListView *view = list.listView();
    const QRect row = view->visualRect(list.findIndexByUserId(2));
    EXPECT_EQ(row.height(), RparticipantDelegate::kDesignHeight * list.delegate()->ratio());
    // The same spot as in the table of hit areas, 123 pixels in from the row's right edge. Bo's
    // microphone is muted, so the press there means unmute.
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
    // Lets events that are already waiting run first, so that the More button is checked on a
    // settled view.
    QTest::qWait(0);
    EXPECT_FALSE(bo.data(MoreButtonShownRole).toBool()) << "shown with the pointer away";
    // The first move brings the pointer onto the row and the second takes it along the row to the
    // place of More, as a hand would.
    QTest::mouseMove(view->viewport(), row.center());
    QTest::mouseMove(view->viewport(), more);
    // The press has to wait for this role: as long as More is not shown, a press at its place hits
    // nothing.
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
    // Checks the model's signals and indexes throughout the test and aborts on the first breach of
    // Qt's model rules, so a wrong signal is caught even where no expectation looks for it.
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
    list.setUserList(roster(), 1, 1, 0);
    // The whole list's own signals are dropped here, but the count of resets is kept, so the
    // expectation of none at the end covers the loading of the list as well.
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

    // Just the audio state differs from the record before, so the change must name that one role;
    // the view can then tell that nothing else needs a new look.
    list.addOrUpdateUser(user(6, "Fay", true, false, 2), 1, 1, 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{AudioStateRole});
    EXPECT_EQ(list.findIndexByUserId(6).data(AudioStateRole).toUInt(), 2u);

    changed.clear();
    list.renameUser(6, 0, "Fia");
    ASSERT_EQ(changed.count(), 1);
    // The rename may name other roles besides the display text, so the list of roles is searched
    // and not compared as a whole.
    EXPECT_TRUE(changed.at(0).at(2).value<QVector<int>>().contains(Qt::DisplayRole));
    EXPECT_EQ(list.findIndexByUserId(6).data(Qt::EditRole).toString(), "Fia");
    // The name can be read through the edit role, yet the row does not offer itself for editing;
    // renaming goes through the list.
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
    // "joined" is the flag in the join's record, "known" the one in the room's record, and
    // "inRoom" tells whether the room has a record at all. Without one, "known" plays no part.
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
        // Returning false says that there is no such user and leaves the record unfilled, so its
        // flag must not be read in that case.
        list.setContext({[&c](int id, rudvane::RUserInfo &info) {
                             if (!c.inRoom)
                                 return false;
                             // The room's record differs from the join's in name and in audio
                             // state, 1 against 2, so that taking over more than the co-host flag
                             // would show in the expectations below.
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

namespace {

// One row's data as the lists hold it.
struct RowData
{
    // The defaults describe a plain online participant at a PC with camera and microphone on. A
    // case states just what differs from that, so changing a default here shifts the expected
    // values of many cases.
    QString name = QStringLiteral("Ada");
    bool online = true;
    int camera = 1, audio = 1, special = 0, terminal = 1, level = 0;
    bool hand = false, presenter = false, self = false, waiting = false, coHost = false;
};

// Takes a plain function pointer, so the lambdas passed to it cannot capture anything.
RowData with(void (*change)(RowData &))
{
    RowData d;
    change(d);
    return d;
}

// Sets each role by hand, as no list or model is involved. The caller owns the item, and the tests
// pass it on as a temporary that dies at the end of the statement, so the row item must copy what
// it needs and not keep the pointer.
std::unique_ptr<QStandardItem> rowItem(const RowData &d)
{
    auto item = std::make_unique<QStandardItem>(d.name);
    item->setData(7, UserIdRole);
    item->setData(d.online, OnlineRole);
    item->setData(d.camera, VideoStateRole);
    item->setData(d.audio, AudioStateRole);
    item->setData(d.hand, HandUpRole);
    item->setData(d.special, SpecialTerminalRole);
    item->setData(d.terminal, TerminalTypeRole);
    item->setData(d.presenter, ChairRole);
    item->setData(d.self, SelfRole);
    item->setData(d.waiting, WaitingRole);
    item->setData(d.level, VoiceLevelRole);
    item->setData(d.coHost, CoHostRole);
    return item;
}

} // namespace

// What one filled row shows: the microphone picture by state, hand and
// level, the camera, the role suffix and the terminal's text.
TEST(AttendeeItem, ARowShowsWhatItsDataSays)
{
    const struct
    {
        const char *what;
        RowData d;
        // A value of -1 means that the pictures are not checked; the special and the offline row
        // use it.
        int audioPicture, cameraPicture;
        const char *suffix, *terminal;
    } cases[] = {
        {"level 2", with([](RowData &d) { d.level = 2; }), 3, 1, "", "[PC online]"},
        {"level 3", with([](RowData &d) { d.level = 3; }), 4, 1, "", "[PC online]"},
        {"level 1599", with([](RowData &d) { d.level = 1599; }), 11, 1, "", "[PC online]"},
        {"level 1600", with([](RowData &d) { d.level = 1600; }), 12, 1, "", "[PC online]"},
        {"a negative level", with([](RowData &d) { d.level = -4; }), 3, 1, "", "[PC online]"},
        {"a raised hand shuts the picture", with([](RowData &d) {
             // Level 900 alone would give picture 4 + 4 = 8; the raised hand makes it 0.
             d.hand = true;
             d.level = 900;
         }),
         0, 1, "", "[PC online]"},
        {"muted", with([](RowData &d) { d.audio = 2; }), 0, 1, "", "[PC online]"},
        {"no microphone, no camera", with([](RowData &d) {
             // Camera pictures are numbered like the microphone's: 2 for a missing device, 0 for
             // one that is off. A camera that is on shows 1.
             d.camera = 0;
             d.audio = 0;
         }),
         2, 2, "", "[PC online]"},
        {"camera off", with([](RowData &d) { d.camera = 2; }), 3, 0, "", "[PC online]"},
        {"me, presenter and co-host", with([](RowData &d) {
             d.presenter = true;
             d.self = true;
             d.coHost = true;
         }),
         3, 1, "(Me, presenter)", "[PC online]"},
        {"me, co-host", with([](RowData &d) {
             d.self = true;
             d.coHost = true;
         }),
         3, 1, "(Me, cohost)", "[PC online]"},
        {"me", with([](RowData &d) { d.self = true; }), 3, 1, "(Me, the participant)",
         "[PC online]"},
        {"the presenter", with([](RowData &d) { d.presenter = true; }), 3, 1, "(presenter)",
         "[PC online]"},
        {"a co-host", {.coHost = true}, 3, 1, "(cohost)", "[PC online]"},
        {"a special co-host", with([](RowData &d) {
             d.special = 1;
             d.coHost = true;
         }),
         -1, -1, "", "[PC online]"},
        {"an offline co-host", with([](RowData &d) {
             d.online = false;
             d.coHost = true;
         }),
         -1, -1, "", "[offline]"},
        {"a mobile", with([](RowData &d) { d.terminal = 7; }), 3, 1, "", "[Mobile Online]"},
        {"a terminal of no known type", with([](RowData &d) { d.terminal = 11; }), 3, 1, "",
         "[online]"},
    };
    // One item serves all the cases, just as the delegate fills a single item for row after row,
    // so values left over from an earlier row are part of what is tested.
    RPanelAttendeeItem item(nullptr, false);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A row painted before with other values leaves nothing behind.
        RowData before;
        // Chosen so that leftovers would be seen: a row that failed to overwrite them would read
        // "[MAC online]" and "(presenter)".
        before.terminal = 8;
        before.presenter = true;
        item.updateFromItem(rowItem(before).get(), 438);
        item.updateFromItem(rowItem(c.d).get(), 438);
        if (c.audioPicture >= 0) {
            EXPECT_EQ(item.muteState()->property("AudioState").toInt(), c.audioPicture);
            EXPECT_EQ(item.cameraState()->property("CameraState").toInt(), c.cameraPicture);
        }
        EXPECT_EQ(item.suffixLabel()->text(), QLatin1String(c.suffix));
        EXPECT_EQ(item.terminalLabel()->text(), QLatin1String(c.terminal));
        EXPECT_EQ(item.handShown(), c.d.hand);
        EXPECT_EQ(item.specialShown(), c.d.special == 1);
        EXPECT_EQ(item.nameLabel()->property("CurStyle").toInt(), c.d.online ? 0 : 1);
    }
    EXPECT_NO_FATAL_FAILURE(item.updateFromItem(nullptr, 438));
}

// A waiting-room row keeps the suffix label as it was and is always greyed,
// online or not.
TEST(AttendeeItem, AWaitingRowKeepsTheSuffixAndIsGreyed)
{
    // The second argument makes this a waiting-room item. It is filled with an ordinary
    // presenter's row first, so that there is a suffix which the waiting row can keep.
    RPanelAttendeeItem item(nullptr, true);
    RowData presenter;
    presenter.presenter = true;
    item.updateFromItem(rowItem(presenter).get(), 438);
    ASSERT_EQ(item.suffixLabel()->text(), "(presenter)");
    RowData waiting;
    // The online flag keeps its default of true, so the grey style checked below comes from the
    // waiting flag and not from being offline.
    waiting.waiting = true;
    item.updateFromItem(rowItem(waiting).get(), 438);
    EXPECT_EQ(item.suffixLabel()->text(), "(presenter)");
    EXPECT_EQ(item.nameLabel()->property("CurStyle").toInt(), 1);
    EXPECT_EQ(item.suffixLabel()->property("CurStyle").toInt(), 1);
}

// The buttons and the marks while the row is highlighted and after.
TEST(AttendeeItem, ButtonsTakeTheMarksPlaceOnlyWhileHighlighted)
{
    RPanelAttendeeItem item(nullptr, false);
    QWidget *mute = item.buttonOf(RPanelAttendeeItem::eAttendeeButton_Mute);
    QWidget *more = item.buttonOf(RPanelAttendeeItem::eAttendeeButton_More);
    const int set =
        RPanelAttendeeItem::eAttendeeButton_Mute | RPanelAttendeeItem::eAttendeeButton_More;
    // The flags come in the same order as for the delegate's button set: an open microphone,
    // online, seen by the master, which gives mute and More.
    item.setButtonsByConfState(1, true, true, false, false, false, false, false, false, false);
    ASSERT_EQ(item.buttons(), set);
    item.setHoverState(true, false, false);
    item.setStateIconsVisible(true, true, false);
    // The item is not shown as a window, so isVisible would be false for every part of it.
    // isHidden tells what was set on the part itself, which is what these tests want to know.
    EXPECT_FALSE(mute->isHidden());
    EXPECT_TRUE(item.isMoreButtonVisible());
    EXPECT_TRUE(item.stateFrame()->isHidden());
    EXPECT_TRUE(item.muteState()->isHidden()) << "the marks show on a highlighted row";
    // The set in force hides nothing; showState leaves the buttons' place.
    item.setButtons(set);
    EXPECT_FALSE(mute->isHidden());
    item.showState();
    EXPECT_TRUE(item.stateFrame()->isHidden());
    // A new set hides the row's buttons until they are shown again.
    item.setButtons(RPanelAttendeeItem::eAttendeeButton_More);
    // Even More, which is in both the old set and the new, is hidden at first; changing the set
    // and showing it are two steps.
    EXPECT_TRUE(mute->isHidden());
    EXPECT_TRUE(more->isHidden());
    item.showButtons(true);
    EXPECT_FALSE(more->isHidden());
    EXPECT_TRUE(mute->isHidden());
    // A plain row again: its marks, no buttons.
    item.setHoverState(false, false, false);
    item.setStateIconsVisible(true, false, false);
    EXPECT_TRUE(more->isHidden());
    EXPECT_FALSE(item.isMoreButtonVisible());
    EXPECT_FALSE(item.stateFrame()->isHidden());
    EXPECT_FALSE(item.muteState()->isHidden());

    // Without buttons a highlight leaves the marks' place, and a place
    // hidden before comes back.
    item.setButtons(0);
    // With an empty set there is nothing to show, so the buttons do not claim the marks' place.
    // That is why showState brings the frame back here, while above, with buttons showing, it left
    // it hidden.
    item.showButtons(true);
    item.stateFrame()->hide();
    item.showState();
    EXPECT_FALSE(item.stateFrame()->isHidden());
}

// The answers and the check box exclude each other: the third flag of the hover state, the batch,
// swaps allow and reject for the box on the same highlighted row.
TEST(AttendeeItem, TheWaitingRowsBatchShowsTheCheckBoxInsteadOfTheAnswers)
{
    RPanelAttendeeItem item(nullptr, true);
    QWidget *allow = item.buttonOf(RPanelAttendeeItem::eAttendeeButton_Allow);
    QWidget *reject = item.buttonOf(RPanelAttendeeItem::eAttendeeButton_Reject);
    QWidget *check = item.buttonOf(RPanelAttendeeItem::eAttendeeButton_Check);
    item.setHoverState(true, true, false);
    EXPECT_FALSE(allow->isHidden());
    EXPECT_FALSE(reject->isHidden());
    EXPECT_TRUE(check->isHidden());
    item.setHoverState(true, true, true);
    EXPECT_TRUE(allow->isHidden());
    EXPECT_TRUE(reject->isHidden());
    EXPECT_FALSE(check->isHidden());
}

// The list's rows are filled into the delegate's one row item before each
// is painted.
TEST(AttendeeItem, TheParticipantListPaintsEachRowFromTheItem)
{
    RparticipantListWidget list;
    list.resize(438, 300);
    rudvane::RUserInfo ada = user(1, "Ada");
    list.setUserList({ada, user(2, "Bo", true, false, 2)}, 1, 1, 0);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));
    RPanelAttendeeItem *item = list.delegate()->rowItem();
    ASSERT_NE(item, nullptr);
    // Paints Ada's row by hand as the last one. The window's own painting goes through both rows
    // and may leave Bo's values in the shared item.
    const auto painted = [&] {
        QPixmap picture(list.listView()->viewport()->size());
        QPainter painter(&picture);
        QStyleOptionViewItem option;
        option.rect = list.listView()->visualRect(list.findIndexByUserId(1));
        list.delegate()->paint(&painter, option, list.findIndexByUserId(1));
    };
    painted();
    EXPECT_EQ(item->nameLabel()->text(), "Ada");
    EXPECT_EQ(item->suffixLabel()->text(), "(Me, presenter)");
}

// The marks a row's item shows beside the microphone reach the painted row:
// the focus video, a camera-control request, a special entry's share and
// the raised hand each take a place, the hand moved left by the others.
TEST(AttendeeItem, ThePaintedRowShowsTheItemsOtherMarks)
{
    RparticipantListWidget list;
    list.resize(438, 300);
    // Self and chair are 9, whom no row shows, so no row is pinned or given a role suffix on their
    // account and the first two rows start out alike.
    list.setUserList({user(1, "Ada"), user(2, "Bo"), user(3, "Cy", true, true)}, 9, 9, 0);
    const auto painted = [&](int userId) {
        const QModelIndex index = list.findIndexByUserId(userId);
        QStyleOptionViewItem option;
        // Painting at the origin of an image of its own needs no shown window. The height comes
        // from the delegate, while the width is fixed at 438 so that the pictures can be compared.
        option.rect = QRect(QPoint(0, 0), list.delegate()->sizeHint(option, index));
        option.rect.setWidth(438);
        QImage picture(option.rect.size(), QImage::Format_ARGB32);
        // A new image holds undefined pixels; without the fill two paintings of the same row might
        // differ.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        list.delegate()->paint(&painter, option, index);
        painter.end();
        // The name and its texts differ by row; the marks' end does not.
        return picture.copy(QRect(picture.width() - 200, 0, 200, picture.height()));
    };
    const QImage plain = painted(1);
    // The comparisons below rest on this: if two plain rows differed here, a difference later
    // would not prove that a mark was drawn.
    ASSERT_EQ(painted(2), plain) << "two plain rows differ at their marks' end";
    list.setUserHandUp(1, true);
    const QImage hand = painted(1);
    EXPECT_NE(hand, plain) << "the hand is not painted";
    list.setFocusUser(1, true);
    const QImage focusAndHand = painted(1);
    // Compared with the hand's picture and not with the plain one, since the hand alone already
    // makes a difference from that.
    EXPECT_NE(focusAndHand, hand) << "the focus video is not painted";
    list.setUserHandUp(1, false);
    list.setFocusUser(1, false);
    list.setUserVideoControlState(1, 2);
    EXPECT_NE(painted(1), plain) << "the camera-control request is not painted";
    list.setUserVideoControlState(1, 0);
    // Hand, focus and camera request are all taken back by now, so the row must be painted pixel
    // for pixel as at the start.
    EXPECT_EQ(painted(1), plain) << "a mark stayed behind";
    // A special entry shows neither microphone nor camera, but its share.
    const QImage special = painted(3);
    // Takes the corner pixel as the background and looks for any other colour. There is no plain
    // special row to compare with, and both loops stop at the first find.
    bool drawn = false;
    for (int y = 0; y < special.height() && !drawn; ++y) {
        for (int x = 0; x < special.width() && !drawn; ++x)
            drawn = special.pixelColor(x, y) != special.pixelColor(0, 0);
    }
    EXPECT_TRUE(drawn) << "the special entry's row shows no mark";
}
