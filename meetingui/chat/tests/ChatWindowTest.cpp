/*
 * Drives the chat from both ends, feeding room events and wire texts into the component and
 * typing, clicking and selecting in its dialog, then compares the pages, unread marks, button
 * style and outgoing JSON. Further tests take the member list, the text edit, the bubble, the
 * pictures and the style sheets on their own. Some state outlives a test: the stored settings
 * files, the application's style sheet and Qt's message handler. The tests therefore clear or
 * restore what they change, and that order has to be kept.
 */
#include "meetingui/chat/GIRChatListWidget.h"
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/GIRChatTextEdit.h"
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RChatMessageCodec.h"
#include "meetingui/chat/RRtcChatListView.h"
#include "platform/guikit/GIRLineEdit.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using Zq::RDaveVOView::RChatComponent;

// The defaults describe an ordinary member who is present. A userType of 2 marks a terminal that
// the member list leaves out, which the room below uses for user 11.
rudvane::RUserInfo user(int id, const std::string &name, bool online = true, int userType = 0)
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    u.isOnLine = online;
    u.userType = userType;
    return u;
}

// Encodes with the real codec. The from id is free to differ from the sender later given to
// onRecvIMMessage, which is how the forged lines are made.
std::string chatJson(int from, const QString &text, int to, int type)
{
    RChatMessage m;
    m.fromSuid = from;
    m.message = text.toStdString();
    m.toSuid = to;
    m.type = type;
    return RChatMessageCodec::encode(m);
}

// A chat component in a room of us (1) and the members 7 "Ann" and 9 "Bob".
struct ChatRoom
{
    RChatComponent chat;
    QWidget bar;
    // What left through signal_sendMsg: the recipients, an empty list meaning everyone, with the
    // JSON text.
    std::vector<std::pair<std::list<int>, std::string>> sent;
    // One entry for each signal_chatStyleChanged, true for unread, so repeated signals can be
    // counted as well as their values.
    std::vector<bool> states;

    // The order matters: the settings file decides whether there is a button, so it is set before
    // the button is asked for, and the facts must be in place before onUserList, which fills the
    // member list from them.
    explicit ChatRoom(const QString &iniDir)
    {
        chat.setSettingsFile(iniDir + "/davevo.ini");
        RChatComponent::MeetingFacts facts;
        facts.localUserId = [] { return 1; };
        facts.userList = [] {
            return std::list<rudvane::RUserInfo>{user(1, "Me"), user(7, "Ann"), user(9, "Bob"),
                                                 user(11, "Screen", true, 2)};
        };
        chat.setMeetingFacts(facts);
        chat.signal_sendMsg.connect([this](const std::list<int> &to, const std::string &text) {
            sent.emplace_back(to, text);
        });
        chat.signal_chatStyleChanged.connect([this](bool unread) { states.push_back(unread); });
        chat.getHomePageButton(&bar);
        rudvane::RUserInfo me = user(1, "Me");
        chat.onUserList(me);
    }
    GIRChatMainWidget *dialog() const { return chat.dialog(); }
    // 1 while something is unread, 0 when normal.
    int curStyle() const { return chat.button()->property("CurStyle").toInt(); }
    // -1 means that no page exists yet for the conversation, which the tests keep apart from 0, a
    // page without lines.
    int rows(int conversation) const
    {
        GIRChatListWidget *page = dialog()->pageOf(conversation);
        return page ? page->rowCount() : -1;
    }
    // For an unknown member the index is invalid, its data an empty QVariant and the result 0, so
    // a 0 alone does not prove that the row exists.
    int unreadMark(int id) const
    {
        return dialog()->memberList()->indexBySuid(id).data(MemberUnreadRole).toInt();
    }
};

class ChatWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The send-key choice is kept in this file; without the removal, one test's choice would
        // decide what Enter does in the next.
        QFile::remove(GIRChatMainWidget::settingsFile());
        dir = QString::fromLocal8Bit(qgetenv("QUENLOR_APP_DIR")) + "/config";
    }
    QString dir;
};

// Sends six awkward texts both to the group and to Ann, 12 sends in all, and reads each back as a
// peer would.
TEST_F(ChatWindow, OurLinesLeaveAsChatJsonWithTheirRecipients)
{
    ChatRoom room(dir);
    room.chat.showChatWindow();
    const QString texts[] = {
        QStringLiteral("a \\\" b"),      QStringLiteral("two\nlines"),
        QStringLiteral("ctl \x01 char"), QStringLiteral("keeps %3 and %1"),
        QStringLiteral("会议 😀"),        QStringLiteral("  padded  "),
    };
    for (const QString &text : texts) {
        for (int conversation : {0, 7}) {
            room.sent.clear();
            if (conversation == 0)
                room.dialog()->resetChat(false);
            else
                room.dialog()->memberList()->setCurrentIndex(
                    room.dialog()->memberList()->indexBySuid(7));
            // Without this, a failed switch would send the line to the wrong conversation and
            // confuse the checks that follow.
            ASSERT_EQ(room.dialog()->currentChatId(), conversation);
            room.dialog()->input()->setPlainText(text);
            room.dialog()->slot_sendClicked();
            ASSERT_EQ(room.sent.size(), 1u) << text.toStdString();
            const auto &[to, json] = room.sent.front();
            // A group line goes out with an empty recipient list, a private one with just the
            // member's id.
            EXPECT_EQ(to, conversation == 0 ? std::list<int>{} : std::list<int>{7});
            // What a peer reads back is what was typed, untrimmed, untouched.
            const RChatMessageCodec::Decoded back = RChatMessageCodec::decode(1, json);
            // Decoded as coming from user 1, the local user; another id inside the JSON would give
            // Spoofed instead of Chat.
            ASSERT_EQ(back.kind, RChatMessageCodec::Kind::Chat) << json;
            EXPECT_EQ(QString::fromStdString(back.message.message), text);
            EXPECT_EQ(back.message.toSuid, conversation);
            EXPECT_EQ(back.message.type, conversation == 0 ? 1 : 0);
            // QJsonObject returns its keys sorted, so this checks which keys are there, not their
            // order on the wire.
            EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json)).object().keys(),
                      (QStringList{"from_suid", "message", "to_suid", "type"}));
        }
    }
    // The echo shows the text trimmed, on the conversation it was sent in.
    EXPECT_EQ(room.rows(0), 6);
    EXPECT_EQ(room.rows(7), 6);
    // Row 5 is the sixth text, "  padded  ": the bubble shows it trimmed, while the JSON checked
    // above kept its blanks.
    GIRChatWidget *last = room.dialog()->pageOf(7)->row(5);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isOwn());
    EXPECT_EQ(last->bubble()->text(), QStringLiteral("padded"));
}

TEST_F(ChatWindow, BlankAndOfflineSendsLeaveNothing)
{
    ChatRoom room(dir);
    room.chat.showChatWindow();
    room.dialog()->input()->setPlainText(" \n ");
    room.dialog()->slot_sendClicked();
    EXPECT_TRUE(room.sent.empty());
    ASSERT_NE(room.dialog()->tipDialog(), nullptr);
    EXPECT_EQ(room.dialog()->tipDialog()->tipMessage(), "Blank messages cannot be send");
    rudvane::RUserInfo ann = user(7, "Ann");
    // A member who leaves keeps a row and can still be selected, so the refusal has to come at the
    // moment of sending.
    room.chat.onUserLeave(ann);
    room.dialog()->memberList()->setCurrentIndex(room.dialog()->memberList()->indexBySuid(7));
    room.dialog()->input()->setPlainText("hello");
    room.dialog()->slot_sendClicked();
    EXPECT_TRUE(room.sent.empty());
    EXPECT_EQ(room.dialog()->tipDialog()->tipMessage(), "Annhas left the meeting");
    // The input is emptied here although nothing was sent.
    EXPECT_TRUE(room.dialog()->input()->toPlainText().isEmpty());
}

TEST_F(ChatWindow, ReceivedTextsLandInTheirConversationOrNowhere)
{
    struct Case
    {
        const char *what;
        int sender;
        std::string text;
        // Expected rows on the group's, Ann's and Bob's pages. The group's page exists from the
        // start, hence 0; a private page appears with its first line, hence -1 until then.
        int groupRows, annRows, bobRows;
        bool unread;
    } cases[] = {
        {"group line", 7, chatJson(7, "hi all", 0, 1), 1, -1, -1, true},
        {"private to us", 7, chatJson(7, "psst", 1, 0), 0, 1, -1, true},
        {"private to another", 7, chatJson(7, "not yours", 9, 0), 0, -1, -1, false},
        {"forged sender", 9, chatJson(7, "I am Ann", 0, 1), 0, -1, -1, false},
        {"file notice", 7, R"({"sign":"ftpfiletransfer","message":"f"})", 0, -1, -1, false},
        {"other sign", 7, R"({"sign":1,"from_suid":7,"message":"x","to_suid":0,"type":1})", 0, -1,
         -1, false},
        {"no object", 7, "[1,2]", 0, -1, -1, false},
        {"no JSON", 7, "hello", 0, -1, -1, false},
        {"number as text", 7, R"({"from_suid":"7","message":"x","to_suid":0,"type":1})", 0, -1, -1,
         false},
        {"text as number", 7, R"({"from_suid":7,"message":5,"to_suid":0,"type":1})", 0, -1, -1,
         false},
        // Dropped by the dialog, so nothing to open: the button stays normal.
        {"unknown sender", 42, chatJson(42, "who?", 0, 1), 0, -1, -1, false},
        {"unknown private sender", 42, chatJson(42, "who?", 1, 0), 0, -1, -1, false},
        {"empty group text", 7, chatJson(7, "", 0, 1), 0, -1, -1, false},
        {"empty private text", 7, chatJson(7, "", 1, 0), 0, -1, -1, false},
        {"markup stays text", 9, chatJson(9, "<b>bold</b>", 1, 0), 0, -1, 1, true},
    };
    for (const Case &c : cases) {
        // A new room for each case. Its window stays closed, so even a group line that is accepted
        // counts as unread.
        ChatRoom room(dir);
        room.chat.onRecvIMMessage(c.sender, c.text);
        EXPECT_EQ(room.rows(0), c.groupRows) << c.what;
        EXPECT_EQ(room.rows(7), c.annRows) << c.what;
        EXPECT_EQ(room.rows(9), c.bobRows) << c.what;
        EXPECT_EQ(room.curStyle(), c.unread ? 1 : 0) << c.what;
        // An accepted line signals the button once and a dropped line not at all, so a repeated
        // signal fails as well.
        EXPECT_EQ(room.states, c.unread ? std::vector<bool>{true} : std::vector<bool>{}) << c.what;
    }
    ChatRoom room(dir);
    room.chat.onRecvIMMessage(9, chatJson(9, "<b>bold</b>", 1, 0));
    // The tags come through as typed: the bubble treats a received text as plain text.
    EXPECT_EQ(room.dialog()->pageOf(9)->row(0)->bubble()->text(), "<b>bold</b>");
    EXPECT_EQ(room.unreadMark(9), 1);
}

TEST_F(ChatWindow, UnreadMarksFollowWhatTheUserLooksAt)
{
    ChatRoom room(dir);
    // A group line while the group conversation is shown marks nothing.
    room.chat.showChatWindow();
    // Forgets the signals that opening the window may have sent, so the check below sees just what
    // the line causes.
    room.states.clear();
    room.chat.onRecvIMMessage(7, chatJson(7, "seen", 0, 1));
    EXPECT_EQ(room.curStyle(), 0);
    EXPECT_TRUE(room.states.empty());
    EXPECT_FALSE(room.dialog()->allPeopleLabel()->allPeopleState());

    // Two private conversations wait: opening one leaves the button red.
    room.chat.onRecvIMMessage(7, chatJson(7, "one", 1, 0));
    room.chat.onRecvIMMessage(9, chatJson(9, "two", 1, 0));
    EXPECT_EQ(room.unreadMark(7), 1);
    EXPECT_EQ(room.unreadMark(9), 1);
    EXPECT_EQ(room.curStyle(), 1);
    // The component keeps its own list of waiting conversations, and the button's colour has to
    // agree with it.
    EXPECT_EQ(room.chat.unreadConversations(), (QList<int>{7, 9}));
    room.states.clear();
    RRtcChatListView *list = room.dialog()->memberList();
    list->setCurrentIndex(list->indexBySuid(7));
    EXPECT_EQ(room.unreadMark(7), 0);
    EXPECT_EQ(room.curStyle(), 1);
    // Opening Ann's page signals once more although the style stays red, because Bob's line still
    // waits.
    EXPECT_EQ(room.states, std::vector<bool>{true});
    // A group line while a member is shown marks "All participants".
    room.chat.onRecvIMMessage(9, chatJson(9, "all", 0, 1));
    EXPECT_TRUE(room.dialog()->allPeopleLabel()->allPeopleState());
    list->setCurrentIndex(list->indexBySuid(9));
    EXPECT_EQ(room.curStyle(), 1); // the group still waits
    room.states.clear();
    // A real mouse press on the frame, so the path from the click to the switch of conversation is
    // tested too. The group was the last one waiting, so the button returns to normal.
    QTest::mousePress(room.dialog()->allPeopleFrame(), Qt::LeftButton);
    EXPECT_FALSE(room.dialog()->allPeopleLabel()->allPeopleState());
    EXPECT_EQ(room.dialog()->currentChatId(), 0);
    EXPECT_EQ(room.curStyle(), 0);
    EXPECT_EQ(room.states, std::vector<bool>{false});

    // A private line while hidden marks its row; leaving clears it all.
    room.chat.hideChatWindow();
    room.chat.onRecvIMMessage(7, chatJson(7, "later", 1, 0));
    EXPECT_EQ(room.unreadMark(7), 1);
    EXPECT_EQ(room.curStyle(), 1);
    // Leaving drops the member rows and the private pages along with the marks, so nothing from
    // this room can show in the next one.
    room.chat.onRoomLeave();
    EXPECT_EQ(room.curStyle(), 0);
    EXPECT_TRUE(room.chat.unreadConversations().isEmpty());
    EXPECT_EQ(room.dialog()->memberList()->model()->rowCount(), 0);
    EXPECT_EQ(room.rows(7), -1);
    rudvane::RUserInfo me = user(1, "Me");
    room.chat.onUserList(me);
    // Two rows, Ann and Bob: the room's list also holds ourselves and terminal 11, which are
    // filtered out again on rejoining.
    EXPECT_EQ(room.dialog()->memberList()->model()->rowCount(), 2);
}

TEST_F(ChatWindow, EnterSendsALineUntilTheUserChoosesCtrlEnter)
{
    // A first start: nothing stored, and Enter sends what was typed.
    ChatRoom room(dir);
    room.chat.showChatWindow();
    EXPECT_TRUE(room.dialog()->enterSends());
    room.dialog()->input()->setPlainText("hello");
    // The key goes straight to the input widget, so the result does not depend on which window has
    // the focus.
    QTest::keyClick(room.dialog()->input(), Qt::Key_Return);
    ASSERT_EQ(room.sent.size(), 1u);
    EXPECT_TRUE(room.dialog()->input()->toPlainText().isEmpty());
    EXPECT_EQ(room.rows(0), 1);
}

TEST_F(ChatWindow, SendKeysFollowTheStoredChoice)
{
    // When Enter sends, it does so with Ctrl or Shift held as well; under the other choice just
    // Ctrl+Enter sends, and plain or Shift+Enter does not.
    struct Case
    {
        bool enterSends;
        Qt::KeyboardModifiers modifiers;
        bool sends;
    } cases[] = {
        {false, Qt::NoModifier, false},    {false, Qt::ControlModifier, true},
        {false, Qt::ShiftModifier, false}, {true, Qt::NoModifier, true},
        {true, Qt::ControlModifier, true}, {true, Qt::ShiftModifier, true},
    };
    for (const Case &c : cases) {
        ChatRoom room(dir);
        room.chat.showChatWindow();
        // The menu's two slots are called directly; they switch the key and store the choice in
        // one step.
        if (c.enterSends)
            room.dialog()->slot_sendItemShotcut();
        else
            room.dialog()->slot_sendItemCShotcut();
        // Read through a separate QSettings object, which proves that the choice reached the
        // settings and not just the dialog.
        QSettings stored(GIRChatMainWidget::settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(stored.value("/chat/entersend").toBool(), c.enterSends);
        room.dialog()->input()->setPlainText("line");
        QTest::keyClick(room.dialog()->input(), Qt::Key_Return, c.modifiers);
        EXPECT_EQ(room.sent.size(), c.sends ? 1u : 0u) << c.enterSends << " " << c.modifiers;
        // A new window reads the choice back.
        GIRChatMainWidget again;
        EXPECT_EQ(again.enterSends(), c.enterSends);
    }
}

TEST_F(ChatWindow, InputStopsAt288AndRefusesFilesAndLongPastes)
{
    GIRChatMainWidget dialog;
    GIRChatTextEdit *input = dialog.input();
    input->setPlainText(QString(289, QLatin1Char('x')));
    EXPECT_EQ(input->toPlainText().size(), 288);
    EXPECT_EQ(dialog.counterLabel()->text(), "288/288");
    // An emoji across the limit goes whole: half of it would leave as U+FFFD.
    const QString emoji = QStringLiteral("\U0001F600");
    // An emoji takes two UTF-16 units, so after 287 letters one unit is free and the whole emoji
    // is dropped. The next case has 286 + 2 = 288: the first emoji fits exactly and the second
    // goes.
    input->setPlainText(QString(287, QLatin1Char('x')) + emoji + emoji);
    EXPECT_EQ(input->toPlainText(), QString(287, QLatin1Char('x')));
    EXPECT_EQ(dialog.counterLabel()->text(), "287/288");
    input->setPlainText(QString(286, QLatin1Char('x')) + emoji + emoji);
    EXPECT_EQ(input->toPlainText(), QString(286, QLatin1Char('x')) + emoji);

    // A length of 0 stands for a paste without text, for which an image is put on the clipboard
    // data instead.
    struct Paste
    {
        const char *what;
        int length;
        bool withUris;
        bool inserted;
        bool tip;
    } pastes[] = {
        {"at the limit", 288, false, true, false},
        {"one over", 289, false, false, true},
        {"files", 5, true, false, false},
        {"image only", 0, false, false, false},
    };
    for (const Paste &p : pastes) {
        GIRChatTextEdit edit;
        QMimeData data;
        if (p.length > 0)
            data.setText(QString(p.length, QLatin1Char('y')));
        else
            data.setImageData(QImage(4, 4, QImage::Format_RGB32));
        // The data holds five harmless characters and a file's address; the address alone is
        // enough to refuse the paste.
        if (p.withUris)
            data.setUrls({QUrl::fromLocalFile("/tmp/a.txt")});
        edit.insertFromMimeData(&data);
        EXPECT_EQ(edit.toPlainText().size(), p.inserted ? p.length : 0) << p.what;
        // Only the over-long text is explained to the user; files and images are refused without a
        // tip.
        EXPECT_EQ(edit.tip()->isVisible(), p.tip) << p.what;
        if (p.tip) {
            EXPECT_EQ(edit.tip()->tipInfo(), "the number of input words exceeds the limit");
        }
    }
    GIRChatTextEdit edit;
    // The limit measures one paste, not the sum: two pastes of 10 under a limit of 10 leave 20
    // characters.
    edit.setPasteLimit(10);
    QMimeData twice;
    twice.setText(QString(10, QLatin1Char('z')));
    edit.insertFromMimeData(&twice);
    edit.insertFromMimeData(&twice);
    EXPECT_EQ(edit.toPlainText().size(), 20);
}

// Takes one list through joining, rejoining, leaving, filtering, renaming and removal; later steps
// rely on the rows made by earlier ones.
TEST_F(ChatWindow, MemberListSortsFiltersAndKeepsMarks)
{
    ChatRoom room(dir);
    GIRChatMainWidget *dialog = room.dialog();
    RRtcChatListView *list = dialog->memberList();
    // The screen-share terminal and ourselves are not chat members.
    EXPECT_FALSE(list->indexBySuid(11).isValid());
    EXPECT_FALSE(list->indexBySuid(1).isValid());
    // Cid comes before Dee but is offline, so arrival order alone would give the wrong list.
    rudvane::RUserInfo cid = user(12, "Cid", false), dee = user(13, "Dee");
    room.chat.addChatMember(cid);
    room.chat.addChatMember(dee);
    QStringList order;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        order << list->model()->index(r, 0).data().toString();
    EXPECT_EQ(order, (QStringList{"Ann", "Bob", "Dee", "Cid"}));
    room.chat.onRecvIMMessage(7, chatJson(7, "x", 1, 0));
    // The same id with a new name updates the row in place; a row made anew would lose the unread
    // mark.
    rudvane::RUserInfo annAgain = user(7, "Ann B");
    room.chat.addChatMember(annAgain);
    EXPECT_EQ(room.unreadMark(7), 1);
    rudvane::RUserInfo bob = user(9, "Bob");
    room.chat.onUserLeave(bob);
    // Below every online member, beside the members who left before.
    EXPECT_GT(list->indexBySuid(9).row(), list->indexBySuid(13).row());
    EXPECT_GT(list->indexBySuid(9).row(), list->indexBySuid(7).row());

    // One case-insensitive match, for the filter and for rows added under it.
    dialog->searchEdit()->setText("ann");
    EXPECT_FALSE(list->isMemberHidden(7));
    EXPECT_TRUE(list->isMemberHidden(13));
    // Added while the filter "ann" is on: a new row has to be matched on arrival, not just when
    // the search text changes.
    rudvane::RUserInfo anna = user(14, "ANNA");
    room.chat.addChatMember(anna);
    EXPECT_FALSE(list->isMemberHidden(14));
    rudvane::RUserInfo eve = user(15, "Eve");
    room.chat.addChatMember(eve);
    EXPECT_TRUE(list->isMemberHidden(15));
    dialog->searchEdit()->setText("zzz");
    EXPECT_TRUE(list->isMemberHidden(7));
    dialog->searchEdit()->clear();
    EXPECT_FALSE(list->isMemberHidden(15));

    // Rename, then removal of the member whose page is shown.
    room.chat.updateUserName(9, "Bobby");
    EXPECT_EQ(list->indexBySuid(9).data().toString(), "Bobby");
    // No row has the id 0, so this rename must pass without effect.
    list->updateMemberName(0, "nobody");
    room.chat.showChatWindow();
    list->setCurrentIndex(list->indexBySuid(7));
    ASSERT_EQ(dialog->currentChatId(), 7);
    // Collects the ids from signal_itemChanged. Removing the member on show must report 7 exactly
    // once and fall back to the group's conversation, 0.
    std::vector<int> changed;
    QObject::connect(dialog, &GIRChatMainWidget::signal_itemChanged,
                     [&changed](int id) { changed.push_back(id); });
    room.chat.removeChatMember(7);
    EXPECT_EQ(dialog->currentChatId(), 0);
    EXPECT_EQ(changed, std::vector<int>{7});
    // The page goes with the member, so a later line in this conversation would not be added to
    // the old ones.
    EXPECT_EQ(dialog->pageOf(7), nullptr);
    EXPECT_FALSE(list->indexBySuid(7).isValid());
}

// Joins, rejoins, departures and renames keep the member list in the order
// a sort of the whole list after each of them gives: online members first,
// each group in the order its members came. The list places a new member's
// row without sorting; the reference model sorts after every step.
TEST(ChatMemberList, PlacedRowsKeepTheSortedOrder)
{
    struct Step
    {
        // Join stands for addOrUpdateMember, which makes or updates a row; Online stands for
        // setMemberOnline, which changes an existing one.
        enum { Join, Online } what;
        int id;
        bool online;
    };
    // The steps repeat ids on purpose. After the sixth, when 2 comes back online, the order is 1,
    // 3, 5, 2, 4: 2 joins the end of the online group and does not regain its first place. The
    // last step names 9, who has not joined, and must add no row.
    const std::vector<Step> steps = {
        {Step::Join, 1, true},    {Step::Join, 2, false},  {Step::Join, 3, true},
        {Step::Join, 4, false},   {Step::Join, 5, true},   {Step::Join, 2, true},
        {Step::Online, 3, false}, {Step::Join, 6, true},   {Step::Join, 1, true},
        {Step::Online, 4, true},  {Step::Online, 5, true}, {Step::Join, 7, false},
        {Step::Online, 1, false}, {Step::Join, 8, true},   {Step::Online, 9, true},
    };
    RRtcChatListView list;
    QStandardItemModel reference;
    reference.setSortRole(MemberOnlineRole);
    // Writes a row as its name with + or - for presence, such as "m2+", so one comparison covers
    // both order and state.
    const auto names = [](QAbstractItemModel *model) {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex at = model->index(r, 0);
            out << at.data().toString() + (at.data(MemberOnlineRole).toBool()
                                               ? QStringLiteral("+")
                                               : QStringLiteral("-"));
        }
        return out;
    };
    const auto referenceRow = [&](int id) -> QStandardItem * {
        for (int r = 0; r < reference.rowCount(); ++r)
            if (reference.item(r)->data(MemberSuidRole).toInt() == id)
                return reference.item(r);
        return nullptr;
    };
    int n = 0;
    for (const Step &step : steps) {
        // Names the failing step by its index in the list, from 0.
        SCOPED_TRACE(n++);
        const QString name = QStringLiteral("m%1").arg(step.id);
        // Looked up in the reference first: a null result means that the member is new there.
        QStandardItem *row = referenceRow(step.id);
        if (step.what == Step::Join) {
            RChatUserInfo member;
            member.userId = step.id;
            member.name = name.toStdString();
            member.isOnLine = step.online;
            list.addOrUpdateMember(member);
            if (!row) {
                row = new QStandardItem(name);
                row->setData(step.id, MemberSuidRole);
                reference.appendRow(row);
            }
            row->setData(step.online, MemberOnlineRole);
        } else {
            list.setMemberOnline(step.id, step.online);
            if (row)
                row->setData(step.online, MemberOnlineRole);
        }
        // Descending order puts true before false, so online members come first; rows of equal
        // state keep their order, which the comparison depends on.
        reference.sort(0, Qt::DescendingOrder);
        // Compared after every step, because a row put in the wrong place could be hidden by a
        // later change.
        EXPECT_EQ(names(list.model()), names(&reference));
    }
}

// A member row's roles as the model hands them out in one piece (what a
// view's drag, a proxy or a copy of the row reads) and takes them back: the
// same values data() gives, and what is written is what the list then finds.
TEST(ChatMemberList, TheModelsRoleSetsAreTheRowsValues)
{
    RRtcChatListView list;
    RChatUserInfo ann;
    ann.userId = 7;
    ann.name = "Ann";
    ann.isOnLine = true;
    list.addOrUpdateMember(ann);
    QAbstractItemModel *model = list.model();
    const QModelIndex row = list.indexBySuid(7);
    ASSERT_TRUE(row.isValid());

    // itemData() gathers the roles through the model's own override or Qt's default, which stops
    // at the standard roles unless a model adds its own; the checks below make sure that the
    // member roles are included.
    const QMap<int, QVariant> roles = model->itemData(row);
    EXPECT_EQ(roles.value(Qt::DisplayRole).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(roles.value(MemberIdRole).toInt(), 7);
    EXPECT_EQ(roles.value(MemberSuidRole).toInt(), 7);
    EXPECT_TRUE(roles.value(MemberOnlineRole).toBool());
    // Compares with an integer 0 and not by toInt(), because a missing role would also convert to
    // 0.
    EXPECT_EQ(roles.value(MemberUnreadRole), QVariant(0));

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QMap<int, QVariant> written;
    written.insert(Qt::DisplayRole, QStringLiteral("Anna"));
    written.insert(MemberSuidRole, 8);
    written.insert(MemberUnreadRole, 1);
    ASSERT_TRUE(model->setItemData(row, written));
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(model->data(row, Qt::DisplayRole).toString(), QStringLiteral("Anna"));
    EXPECT_EQ(model->data(row, MemberUnreadRole).toInt(), 1);
    // The lookup by id has to follow the written role: 7 is gone, and 8 leads to the very same
    // row.
    EXPECT_FALSE(list.indexBySuid(7).isValid());
    EXPECT_EQ(list.indexBySuid(8), row);
    EXPECT_EQ(model->itemData(row).value(MemberSuidRole).toInt(), 8);
}

// A member row wears the participants panel's look: white, the member's
// initial in a circle (blue online, grey offline, a red dot while lines are
// unread) at the row's left, as high as the circle needs.
TEST(ChatMemberList, RowsShowTheMembersHeadAndState)
{
    RRtcChatListView list;
    // 249 is also the width at which the chat window holds the list's column at ratio 1.
    list.resize(249, 300);
    for (const auto &[id, name, online] :
         {std::tuple{1, "Ann", true}, std::tuple{2, "Bo", true}, std::tuple{3, "Cy", false}}) {
        RChatUserInfo member;
        member.userId = id;
        member.name = name;
        member.isOnLine = online;
        list.addOrUpdateMember(member);
    }
    // The mark is written through the model, so this covers the drawing of a row apart from the
    // receiving of lines.
    list.model()->setData(list.indexBySuid(2), 1, MemberUnreadRole);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QListView *view = list.listView();
    // The viewport is captured rather than the list, since visualRect() gives viewport
    // coordinates.
    const QImage shot = view->viewport()->grab().toImage();
    const auto colourAt = [&](int id, QPoint at) {
        return QColor(shot.pixel(view->visualRect(list.indexBySuid(id)).topLeft() + at));
    };
    // Adds up the differences of the three channels; 24 in total leaves room for smoothed edges
    // and still tells blue, grey and red apart.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <=
               24;
    };
    struct Row
    {
        int id;
        QColor head;
        bool unread;
    };
    const QColor blue(0x60, 0x90, 0xFF), grey(0xC0, 0xC3, 0xC8), red(0xE5, 0x48, 0x4D);
    for (const Row &row : {Row{1, blue, false}, Row{2, blue, true}, Row{3, grey, false}}) {
        SCOPED_TRACE(row.id);
        EXPECT_GE(view->visualRect(list.indexBySuid(row.id)).height(), 48);
        // The circle (20 px in, 32 across, centred on the row's middle),
        // left of its letter.
        const int middle = view->visualRect(list.indexBySuid(row.id)).height() / 2;
        EXPECT_TRUE(near(colourAt(row.id, QPoint(24, middle)), row.head))
            << colourAt(row.id, QPoint(24, middle)).name().toStdString();
        // The circle's centre is at x = 36 and its radius is 16. This point lies 11 right of and
        // 11 above the centre, about 15.6 away, so on the upper right rim, where the red dot sits.
        const QColor corner = colourAt(row.id, QPoint(47, middle - 11));
        EXPECT_EQ(near(corner, red), row.unread) << corner.name().toStdString();
        // A point near the row's top, far right of the short names, shows the plain background and
        // must be exactly white.
        EXPECT_EQ(colourAt(row.id, QPoint(200, 3)), QColor(Qt::white));
    }
}

TEST_F(ChatWindow, ButtonFollowsTheSettingAndIsMadeOnce)
{
    {
        // The inner block ends the object's life, and with it writes the value to the file, before
        // the component reads it.
        QSettings ini(dir + "/davevo.ini", QSettings::IniFormat);
        ini.setValue("/TestControlBtn/BtnChat", false);
    }
    RChatComponent off;
    off.setSettingsFile(dir + "/davevo.ini");
    QWidget bar;
    EXPECT_EQ(off.getHomePageButton(&bar), nullptr);
    // With the file gone there is no stored value, and the button is there by default.
    QFile::remove(dir + "/davevo.ini");
    RChatComponent on;
    on.setSettingsFile(dir + "/davevo.ini");
    QWidget *first = on.getHomePageButton(&bar);
    ASSERT_NE(first, nullptr);
    QWidget other;
    // A second caller gets the same button, and it stays in the first bar instead of moving to the
    // new parent.
    EXPECT_EQ(on.getHomePageButton(&other), first);
    EXPECT_EQ(first->parentWidget(), &bar);
    EXPECT_EQ(first->objectName(), "btnchat");
    EXPECT_EQ(on.getID(), 8);

    // Joining: only the reconnection notice; reconnecting: nothing.
    int notices = 0;
    on.signal_showReconnectWidget.connect([&notices] { ++notices; });
    // Only the callbacks a case needs are set; the component has to cope with the others being
    // empty.
    RChatComponent::MeetingFacts facts;
    facts.isJoiningRoom = [] { return true; };
    on.setMeetingFacts(facts);
    on.showChatWindow();
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(on.dialog()->isVisible());
    facts.isJoiningRoom = [] { return false; };
    facts.isReconnecting = [] { return true; };
    // setMeetingFacts takes the facts again after each change, so the component sees the
    // reconnecting state and not the joining one.
    on.setMeetingFacts(facts);
    on.showChatWindow();
    EXPECT_FALSE(on.dialog()->isVisible());
}

TEST_F(ChatWindow, ClearingAsksAndClearsOnlyThePageShown)
{
    ChatRoom room(dir);
    room.chat.showChatWindow();
    room.chat.onRecvIMMessage(7, chatJson(7, "keep", 0, 1));
    room.chat.onRecvIMMessage(9, chatJson(9, "private", 1, 0));
    // Only asks: the rows are still there until the answer comes through slot_notclear or
    // slot_clear.
    room.dialog()->slot_clearContent();
    ASSERT_NE(room.dialog()->confirmBox(), nullptr);
    EXPECT_TRUE(room.dialog()->confirmBox()->isVisible());
    room.dialog()->slot_notclear();
    EXPECT_EQ(room.rows(0), 1);
    room.dialog()->slot_clear();
    // The group's page is the one on show, so its line goes and Bob's private line stays.
    EXPECT_EQ(room.rows(0), 0);
    EXPECT_EQ(room.rows(9), 1);
    // A cleared page has to take new lines, so this adds one directly and counts it.
    room.dialog()->pageOf(0)->insertWidget(7, "Ann", QString(), false, "after", false);
    EXPECT_EQ(room.rows(0), 1);
}

TEST(ChatBubble, MeasuresLinesAsItPaints)
{
    GIRChatTextInfo bubble;
    // The same family, pixel size and word spacing as the bubble is expected to use; with another
    // font the expected heights and widths would not match.
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setPixelSize(14);
    font.setWordSpacing(5);
    const QFontMetrics fm(font);
    const int h = fm.height();
    // The heights follow (lines + 1) * h + 6: one line gives 2 * h + 6, and three, with the empty
    // middle one counted, give 4 * h + 6. Outer blanks and line breaks are trimmed first. With
    // nothing left, just the 6 remain.
    struct Case
    {
        const char *what;
        QString text;
        int height;
    } cases[] = {
        {"one short line", "hello", 2 * h + 6},
        {"empty middle line", "a\n\nb", 4 * h + 6},
        {"trimmed ends", "\n  a  \n", 2 * h + 6},
        {"blanks only", "   ", 6},
    };
    for (const Case &c : cases) {
        bubble.setChatText(c.text);
        EXPECT_EQ(bubble.height(), c.height) << c.what;
    }
    bubble.setChatText("hello");
    EXPECT_EQ(bubble.textWidth(), fm.horizontalAdvance("hello"));
}

// A long message breaks between its words, each line within the bubble's
// two thirds; only a word wider than that breaks inside itself.
TEST(ChatBubble, WrapsBetweenWords)
{
    GIRChatTextInfo bubble;
    bubble.resize(300, 100);
    // Within two thirds of whatever width the bubble takes.
    const QStringList words = {"meeting", "participants", "wonderful", "yesterday", "rhythm"};
    QStringList sentence;
    // Twelve words taken in turn from five, enough to need more than two lines.
    for (int i = 0; i < 12; ++i)
        sentence << words.at(i % words.size());
    bubble.setChatText(sentence.join(' '));
    const QStringList lines = bubble.lines();
    ASSERT_GT(lines.size(), 2);
    // Blanks are removed before comparing, because a break may swallow the one between two words;
    // no letter may be lost or doubled.
    EXPECT_EQ(lines.join(QString()).remove(' '), sentence.join(QString()));
    // A word broken across two lines would leave a fragment that is not in the word list.
    for (const QString &line : lines)
        for (const QString &word : line.split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(words.contains(word)) << "broken word: " << word.toStdString();
    // The bubble's width is read after the text is set, since setting it may change that width.
    EXPECT_LE(bubble.textWidth(), (2 * bubble.width()) / 3);

    const QString longWord = QString("x").repeated(200);
    bubble.setChatText(longWord);
    EXPECT_GT(bubble.lines().size(), 1);
    // Pieces of a broken word join up again exactly: no hyphen or blank is put in at the breaks.
    EXPECT_EQ(bubble.lines().join(QString()), longWord);
}

} // namespace

namespace {

// Without a meeting context the local user is the one the room reported.
TEST_F(ChatWindow, TheRoomsLocalUserSendsAndReceives)
{
    // No meeting facts are set, so the only source for the local id is the record passed to
    // onUserList.
    RChatComponent chat;
    std::vector<std::string> sent;
    chat.signal_sendMsg.connect(
        [&sent](const std::list<int> &, const std::string &text) { sent.push_back(text); });
    rudvane::RUserInfo bob = user(9, "Bob");
    chat.addChatMember(bob);
    rudvane::RUserInfo me = user(5, "Me");
    chat.onUserList(me);
    chat.onRecvIMMessage(9, chatJson(9, "to five", 5, 0));
    // A page for Bob shows that a line addressed to 5 was taken as ours.
    ASSERT_NE(chat.dialog()->pageOf(9), nullptr);
    EXPECT_EQ(chat.dialog()->pageOf(9)->rowCount(), 1);
    chat.dialog()->input()->setPlainText("hi");
    chat.dialog()->slot_sendClicked();
    ASSERT_EQ(sent.size(), 1u);
    // decode() compares the id in the line with the 5 passed here, so Chat rather than Spoofed
    // proves that the line went out from user 5.
    EXPECT_EQ(RChatMessageCodec::decode(5, sent[0]).kind, RChatMessageCodec::Kind::Chat);
    // After leaving, the next room's user is taken afresh.
    chat.onRoomLeave();
    // Bob is added again because leaving empties the list. Without him the last line would be
    // dropped for its unknown sender, and the check would pass for the wrong reason.
    chat.addChatMember(bob);
    rudvane::RUserInfo again = user(6, "Me");
    chat.onUserList(again);
    chat.onRecvIMMessage(9, chatJson(9, "to five", 5, 0));
    // The local user is 6 now, so a private line to 5 is somebody else's and opens no page.
    EXPECT_EQ(chat.dialog()->pageOf(9), nullptr);
}

// A room asked before it knows the local user answers an empty record: our
// lines must not go out from user 0 (receivers drop them as forged), and the
// real record, when it comes, is taken.
TEST_F(ChatWindow, AnEmptyLocalRecordIsNotTakenForTheLocalUser)
{
    RChatComponent chat;
    std::vector<std::string> sent;
    chat.signal_sendMsg.connect(
        [&sent](const std::list<int> &, const std::string &text) { sent.push_back(text); });
    rudvane::RUserInfo me = user(5, "Me");
    chat.onUserList(me);
    // The empty record comes after the real one, so the test fails if the id 0 overwrites the 5
    // already known.
    rudvane::RUserInfo empty;
    empty.userId = 0;
    chat.onUserList(empty);
    chat.dialog()->input()->setPlainText("hi");
    chat.dialog()->slot_sendClicked();
    ASSERT_EQ(sent.size(), 1u);
    const RChatMessageCodec::Decoded line = RChatMessageCodec::decode(5, sent[0]);
    EXPECT_EQ(line.kind, RChatMessageCodec::Kind::Chat) << sent[0];
    EXPECT_EQ(line.message.fromSuid, 5);
}

} // namespace

namespace {

// The picture a label shows, drawn at the picture's own size.
QImage shownPicture(QWidget *label, const QSize &size)
{
    label->setFixedSize(size);
    // A widget that has not been shown has not met its style sheet yet; polishing applies the
    // sheet, and with it the picture.
    label->ensurePolished();
    QImage shot(size, QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    // Drawn with children but without the window background, so that pixels outside the picture
    // stay transparent, as in the resource.
    label->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
}

// Converted to the format shownPicture draws in, so that the two images can be compared pixel by
// pixel.
QImage resourcePicture(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The chat's heads are the skin's pictures by name: a member row's by its
// presence and unread lines, the message rows' and the "All participants"
// one's of the skin, white or red while the group has unread lines; the
// send-key menu's check is the skin's too.
TEST(ChatPictures, HeadsAndTheCheckAreTheSkinsPictures)
{
    const bool hd = Wendrill::displayRadio() == 1.5f;
    // The member rows take their pictures from the default skin; on a large screen both the folder
    // and the file name change.
    const QString rows =
        hd ? QStringLiteral(":/defaultImageHD/Resources/image/skin/default/imageHD/"
                            "chat/%1HD.png")
           : QStringLiteral(":/defaultImage/Resources/image/skin/default/image/"
                            "chat/%1.png");
    struct Row
    {
        bool online;
        int unread;
        const char *picture;
    };
    // Presence and unread lines are independent, so all four combinations have a picture of their
    // own.
    for (const Row &r : {Row{false, 0, "headimage_noline"}, Row{true, 0, "headIcon"},
                         Row{true, 1, "headIconred"}, Row{false, 1, "headimage_nolinered"}}) {
        SCOPED_TRACE(r.picture);
        // Checked for null before use: a wrong path would give an empty image and a size of
        // nothing to compare.
        const QImage picture = resourcePicture(rows.arg(QLatin1String(r.picture)));
        ASSERT_FALSE(picture.isNull());
        RRtcChatItemWidget item;
        item.setItemData(QStringLiteral("Ann"), r.unread, r.online, true);
        EXPECT_EQ(shownPicture(item.headLabel(), picture.size()), picture);
    }

    // "green" is the one other skin recognised; any other value is treated as blue.
    const QString skin = Wendrill::getAppUiStyleQss() == QLatin1String("green")
                             ? QStringLiteral("green")
                             : QStringLiteral("blue");
    const QString heads =
        hd ? QStringLiteral(":/image/%1/imageHD/%2HD.png") : QStringLiteral(":/image/%1/%2.png");
    GIRHeadPortraitLabel message;
    const QImage head = resourcePicture(heads.arg(skin, QStringLiteral("headIcon")));
    ASSERT_FALSE(head.isNull());
    EXPECT_EQ(shownPicture(message.imageLabel(), head.size()), head);
    GIRHeadPortraitLabel all;
    // Set first and cleared afterwards, so the way back from red to white is covered too.
    for (const bool unread : {true, false}) {
        SCOPED_TRACE(unread);
        all.setAllPeopleState(unread);
        const QImage picture = resourcePicture(
            heads.arg(skin, unread ? QStringLiteral("allpeoplered") : QStringLiteral("allpeople")));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(shownPicture(all.imageLabel(), picture.size()), picture);
    }

    GIRChatMainWidget dialog;
    const QList<QAction *> keys = dialog.sendKeyMenu()->actions();
    ASSERT_EQ(keys.size(), 2);
    // The chosen key is the action that has an icon. If neither has one, this picks the first, and
    // the next check fails with its message.
    const QAction *chosen = keys.at(0)->icon().isNull() ? keys.at(1) : keys.at(0);
    ASSERT_FALSE(chosen->icon().isNull()) << "no check on the chosen send key";
    // Where the desktop's theme offers this icon, the menu may show the theme's picture, so the
    // comparison with the resource is left out.
    if (!QIcon::hasThemeIcon(QStringLiteral("document-open"))) {
        const QImage check = resourcePicture(QStringLiteral(
            ":/defaultImage/Resources/image/skin/default/image/chat/select_icon.png"));
        ASSERT_FALSE(check.isNull());
        EXPECT_EQ(chosen->icon()
                      .pixmap(check.size())
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  check);
    }
}

namespace {

// A global, because Qt's message handler is a plain function and can carry no state of its own.
QStringList g_debugLines;

void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        g_debugLines << message;
}

} // namespace

// Measuring and painting a bubble leaves its trail of sizes in the debug
// log, each under its own prefix, and never the words written.
TEST(ChatBubble, MeasuringAndPaintingLogTheSizesNotTheWords)
{
    g_debugLines.clear();
    // The former handler is kept and put back before the checks, so their own output goes the
    // usual way and is not collected.
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    {
        GIRChatTextInfo bubble;
        bubble.setOwnMessage(true);
        bubble.setChatText(QStringLiteral("confidential plan\nsecond line"));
        // grab() makes the bubble paint without a screen, which yields the "drawItems" lines;
        // setting the text alone covers just the measuring.
        bubble.grab();
    }
    qInstallMessageHandler(previous);
    for (const char *prefix :
         {"GIRChatTextInfo::setChatText::", "drawItems old nwidth:", "drawItems new nwidth:",
          "drawItems ItemRect:", "MSG ITEM TEXT:", "draw items pixelsWidth:",
          "draw items pixelsHigh:", "draw items fm.width(textList.at(i)):", "pixelsHigh:",
          "draw items textRect:"}) {
        const bool seen =
            std::any_of(g_debugLines.cbegin(), g_debugLines.cend(), [prefix](const QString &line) {
                return line.startsWith(QLatin1String(prefix));
            });
        EXPECT_TRUE(seen) << prefix;
    }
    // The message's first line starts with "confidential", so a log line that quoted that text
    // would contain the word.
    for (const QString &line : g_debugLines)
        EXPECT_FALSE(line.contains(QStringLiteral("confidential"))) << line.toStdString();
}

namespace {

QStringList g_sheetWarnings;

// Keeps warnings alone: setStyleSheet returns nothing, so Qt's warning is the one sign that a
// sheet could not be parsed.
void keepSheetWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_sheetWarnings << message;
}

} // namespace

// The chat's sheets, which the meeting puts on the whole program, are read
// whole: a rule Qt cannot parse would drop the sheet and every look in it.
TEST(ChatPictures, TheChatSheetsParse)
{
    for (const char *path : {":/defaultQss/Resources/image/skin/default/qss/RimWidget.qss",
                             ":/defaultQssHD/Resources/image/skin/default/qssHD/RimWidgetHD.qss"}) {
        SCOPED_TRACE(path);
        QFile file(QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString sheet = QString::fromUtf8(file.readAll());
        // Makes sure that the resource holds the chat's rules; an empty or different sheet would
        // also parse without a warning.
        EXPECT_TRUE(sheet.contains(QStringLiteral("headIconred")));
        g_sheetWarnings.clear();
        const QString before = qApp->styleSheet();
        const QtMessageHandler previous = qInstallMessageHandler(keepSheetWarning);
        qApp->setStyleSheet(sheet);
        {
            // A widget that the chat's rules apply to is drawn while the sheet is set, so that the
            // rules are really used.
            RRtcChatItemWidget item;
            item.setItemData(QStringLiteral("Ann"), 0, true, true);
            item.grab();
        }
        // The sheet belongs to the whole application and would alter the looks and sizes in the
        // tests that follow.
        qApp->setStyleSheet(before);
        qInstallMessageHandler(previous);
        for (const QString &warning : g_sheetWarnings)
            EXPECT_FALSE(warning.contains(QStringLiteral("parse"))) << warning.toStdString();
    }
}

namespace {

// The sizes the chat window's parts are held to, at ratio 1 or on a large
// screen.
struct HeldSize
{
    const char *name;
    int width;  // 0: not held
    int height; // 0: not held
};

// Most large values are the ratio 1 values times 1.5, cut to whole pixels: 249 gives 373 and 558
// gives 837. The title bar's height of 36 and the input's width of 384 do not grow, and the
// window's width is held on the large screen alone.
std::vector<HeldSize> heldSizes(bool large)
{
    if (!large)
        return {{"GIRChatMainWidget", 0, 558}, {"titlewidget", 0, 36},     {"leftframe", 249, 0},
                {"frame_5", 390, 0},           {"chatMainWidget", 390, 0}, {"label_9", 390, 0},
                {"contentTextEdit", 384, 90},  {"allPeopleFrame", 0, 56},  {"allPeoLabel", 40, 40},
                {"sendFrame", 80, 28}};
    return {{"GIRChatMainWidget", 960, 837}, {"titlewidget", 0, 36},
            {"leftframe", 373, 0},           {"frame_5", 585, 0},
            {"chatMainWidget", 585, 0},      {"label_9", 585, 0},
            {"contentTextEdit", 384, 135},   {"allPeopleFrame", 0, 84},
            {"allPeoLabel", 60, 60},         {"sendFrame", 120, 42}};
}

void expectHeldSizes(QWidget *dialog, bool large)
{
    for (const HeldSize &held : heldSizes(large)) {
        SCOPED_TRACE(held.name);
        // findChild looks through the children and not the dialog itself, so the dialog's own name
        // needs a case of its own.
        QWidget *part = QLatin1String(held.name) == dialog->objectName()
                            ? dialog
                            : dialog->findChild<QWidget *>(QLatin1String(held.name));
        // An ASSERT returns from this helper only; the calling test goes on, and can still put
        // back what it changed.
        ASSERT_NE(part, nullptr);
        if (held.width) {
            EXPECT_EQ(part->width(), held.width);
        }
        if (held.height) {
            EXPECT_EQ(part->height(), held.height);
        }
    }
    // The member list fills its column, inside the column's border where it
    // has one (held wider, the list cannot leave it).
    QWidget *column = dialog->findChild<QWidget *>(QStringLiteral("leftframe"));
    QWidget *list = dialog->findChild<QWidget *>(QStringLiteral("chatlistconView"));
    ASSERT_TRUE(column && list);
    // One pixel of tolerance for the column's border: in a column of 249 the list may be 248 or
    // 249 wide.
    EXPECT_GE(list->width(), column->width() - 1);
    EXPECT_LE(list->width(), column->width());
}

} // namespace

// The window's own sheet holds its parts to their sizes, whatever the
// window's first size.
TEST_F(ChatWindow, ThePartsKeepTheirFixedSizes)
{
    const bool large = static_cast<double>(Wendrill::displayRadio()) == 1.5;
    GIRChatMainWidget dialog;
    dialog.show();
    // The layout gives the parts their final sizes once the window is shown, so measuring waits
    // for that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    expectHeldSizes(&dialog, large);
}

// The meeting's chat sheet of either screen holds them so as well, with the
// window's own sheet out of the way.
TEST_F(ChatWindow, TheChatSheetsHoldThePartsToTheirSizes)
{
    // Both sheets are tried whatever the real display ratio is, since the sheet and not the screen
    // sets the sizes expected here.
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large" : "unit");
        QFile file(
            large ? QStringLiteral(
                        ":/defaultQssHD/Resources/image/skin/default/qssHD/RimWidgetHD.qss")
                  : QStringLiteral(":/defaultQss/Resources/image/skin/default/qss/RimWidget.qss"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString before = qApp->styleSheet();
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
        {
            GIRChatMainWidget dialog;
            // A widget's own sheet takes precedence over the application's, so it is emptied;
            // otherwise the sheet under test would have no say.
            dialog.setStyleSheet(QString());
            dialog.show();
            // An EXPECT and not an ASSERT: returning here would leave the meeting's sheet on the
            // application for later tests.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            expectHeldSizes(&dialog, large);
        }
        // Reached after the inner block has destroyed the dialog, so the dialog does not have to
        // take on the former sheet.
        qApp->setStyleSheet(before);
    }
}

// The search row and the "All participants" row keep their margins: the
// search box centred between its spacers, the group's row indented.
TEST_F(ChatWindow, TheRowsKeepTheirMargins)
{
    const float r = Wendrill::displayRadio();
    // Cuts to whole pixels: at ratio 1.5, 18 becomes 27, 10 becomes 15 and 8 becomes 12.
    const auto scaled = [r](int v) { return static_cast<int>(static_cast<float>(v) * r); };
    GIRChatMainWidget dialog;
    // The layouts are found by object name, so renaming them in the window breaks this test even
    // when the margins are right.
    auto *search = dialog.findChild<QLayout *>(QStringLiteral("horizontalLayout_13"));
    auto *all = dialog.findChild<QLayout *>(QStringLiteral("horizontalLayout_15"));
    ASSERT_TRUE(search && all);
    // QMargins takes left, top, right, bottom: the sides are 0 because the spacers centre the box,
    // and the top gets slightly more room than the bottom.
    EXPECT_EQ(search->contentsMargins(), QMargins(0, scaled(10), 0, scaled(8)));
    EXPECT_EQ(all->contentsMargins(), QMargins(scaled(18), 0, 0, 0));
    EXPECT_EQ(all->spacing(), scaled(10));
}
