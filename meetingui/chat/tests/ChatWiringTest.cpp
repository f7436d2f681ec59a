// The chat as Jolvern wires it, in one process: the chat component
// registered with the real meeting engine over the RTC library's facade,
// joined through a local HTTPS stand-in on the loopback call: the room's
// peers are listed, our lines reach the call server with their recipients,
// and the peers' group and private lines land in their conversations.
#include "meetingui/chat/GIRChatListWidget.h"
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/GIRChatTextEdit.h"
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RChatMessageCodec.h"
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/RChatBusiness.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "testsupport/LoopbackMeeting.h"

#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

TEST(ChatWiring, ThePeersAreListedAndTheLinesGoBothWays)
{
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(R"({"*": {"entry": "admit", "peers": [
             {"suid": 9001, "name": "Ada", "camera": false, "chat": "hello from Ada"},
             {"suid": 9002, "name": "Bo", "camera": false}]}})");

    Zq::RDaveVOView::RChatComponent chat;
    Param views;
    views.chatView = &chat;
    ZQPaasEngineImpl *engine = meeting.open(views);
    ASSERT_TRUE(engine->initialize(meeting.configuration()));
    meeting.joinRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return meeting.answers.answered > 0; }, 30000));
    ASSERT_EQ(meeting.answers.joined, 1);

    GIRChatMainWidget *dialog = chat.dialog();
    RRtcChatListView *list = dialog->memberList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == 2; }, 30000))
        << list->model()->rowCount() << " members listed";
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    int boTerm = 0;
    for (const IFOSTREL::TermRecord &t : mc->bots())
        if (t.suid == 9002)
            boTerm = t.termid;
    ASSERT_NE(boTerm, 0);

    // Ours: to everyone, then to Bo alone, once the room named us.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat.localId() == 5001; }, 30000)) << chat.localId();
    chat.showChatWindow();
    dialog->input()->setPlainText("hi all");
    dialog->slot_sendClicked();
    list->setCurrentIndex(list->indexBySuid(9002));
    dialog->input()->setPlainText("hi Bo");
    dialog->slot_sendClicked();
    ASSERT_TRUE(mc->waitFor("SendIMMessage", 2, std::chrono::seconds(30)));
    std::vector<IFOSTREL::LoopbackCommand> sent;
    for (const IFOSTREL::LoopbackCommand &c : mc->commands())
        if (c.name == "SendIMMessage")
            sent.push_back(c);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].str("terms[]"), "");
    EXPECT_EQ(sent[1].str("terms[]"), std::to_string(boTerm));
    const RChatMessageCodec::Decoded all = RChatMessageCodec::decode(5001, sent[0].str("text"));
    ASSERT_EQ(all.kind, RChatMessageCodec::Kind::Chat) << sent[0].str("text");
    EXPECT_EQ(all.message.message, "hi all");
    EXPECT_EQ(all.message.type, 1);
    const RChatMessageCodec::Decoded one = RChatMessageCodec::decode(5001, sent[1].str("text"));
    ASSERT_EQ(one.kind, RChatMessageCodec::Kind::Chat) << sent[1].str("text");
    EXPECT_EQ(one.message.toSuid, 9002);
    EXPECT_EQ(one.message.type, 0);

    // Theirs: the scene's Ada greets everyone as she joins; then Ada to
    // everyone, Bo to us alone, and Bo to everyone under Ada's name (the
    // call server delivers it; the window drops it).
    const auto texts = [&](int conversation) {
        QStringList out;
        if (GIRChatListWidget *page = dialog->pageOf(conversation))
            for (int i = 0; i < page->rowCount(); ++i)
                out << page->row(i)->bubble()->text();
        return out;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts(0).contains("hello from Ada"); }, 30000))
        << texts(0).join('|').toStdString();
    int adaTerm = 0;
    for (const IFOSTREL::TermRecord &t : mc->bots())
        if (t.suid == 9001)
            adaTerm = t.termid;
    ASSERT_NE(adaTerm, 0);
    RChatMessage group;
    group.fromSuid = 9001;
    group.message = "line \"one\"\n%3 \u4f60\u597d";
    group.type = 1;
    ASSERT_TRUE(mc->botSendIM(adaTerm, RChatMessageCodec::encode(group)));
    RChatMessage own;
    own.fromSuid = 9002;
    own.toSuid = 5001;
    own.message = "just you";
    own.type = 0;
    ASSERT_TRUE(mc->botSendIM(boTerm, RChatMessageCodec::encode(own), {mc->ownTermId()}));
    RChatMessage forged = group;
    forged.message = "I am Ada";
    ASSERT_TRUE(mc->botSendIM(boTerm, RChatMessageCodec::encode(forged)));
    RChatMessage last = own;
    last.message = "last";
    ASSERT_TRUE(mc->botSendIM(boTerm, RChatMessageCodec::encode(last), {mc->ownTermId()}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts(9002).size() == 3; }, 30000))
        << texts(9002).join('|').toStdString();
    // Bo's conversation: our line to him, then his two to us.
    EXPECT_EQ(texts(9002), (QStringList{"hi Bo", "just you", "last"}));
    EXPECT_EQ(texts(0),
              (QStringList{"hello from Ada", "hi all", QString::fromStdString(group.message)}))
        << "the forged line was shown, or a line was lost";
    // Bo's conversation is the one shown: only the group waits.
    EXPECT_EQ(chat.unreadConversations(), QList<int>{0});

    engine->leaveRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return meeting.answers.left > 0; }, 30000));
    meeting.close();
}

// Joining a meeting others are already in: the call server answers our join
// before it sends the room's list, and those on the list never arrive as
// joins. They are listed once the list comes, and their lines are heard.
TEST(ChatWiring, ThoseInTheRoomBeforeUsAreListedOnceTheRoomsListComes)
{
    Zq::RDaveVOView::RChatComponent chat;
    std::list<rudvane::RUserInfo> roster; // the meeting context's list
    Zq::RDaveVOView::RChatComponent::MeetingFacts facts;
    facts.userList = [&roster] { return roster; };
    chat.setMeetingFacts(facts);
    Zq::RDaveVOPresenter::RRtcRoomCallBack adapter;
    Zq::RDaveVOPresenter::RCorvendRoomForwarder forwarder;
    forwarder.setListener(&adapter);
    auto param = std::make_shared<Param>();
    param->chatView = &chat;
    param->roomCallBack = &adapter;
    Zq::RDaveVOPresenter::RChatBusiness business;
    business.init(param);

    rudvane::RRoomInfo room;
    room.userId = 5;
    forwarder.onRoomJoinConfirm(rudvane::RResult(), room);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat.localId() == 5; }, 30000)) << chat.localId();

    const auto user = [](int id, const char *name) {
        rudvane::RUserInfo u;
        u.userId = id;
        u.userName = name;
        u.isOnLine = true;
        return u;
    };
    roster = {user(5, "me"), user(7, "Alice")};
    forwarder.onUserListConfirm(rudvane::RResult());
    RRtcChatListView *list = chat.dialog()->memberList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->indexBySuid(7).isValid(); }, 30000))
        << list->model()->rowCount() << " members listed";
    EXPECT_FALSE(list->indexBySuid(5).isValid()) << "we are not our own chat member";

    RChatMessage hello;
    hello.fromSuid = 7;
    hello.message = "hello from before you came";
    hello.type = 1;
    forwarder.OnRecvIMMessage(7, RChatMessageCodec::encode(hello));
    const auto groupTexts = [&] {
        QStringList out;
        if (GIRChatListWidget *page = chat.dialog()->pageOf(0))
            for (int i = 0; i < page->rowCount(); ++i)
                out << page->row(i)->bubble()->text();
        return out;
    };
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return groupTexts().contains(hello.message.c_str()); }, 30000))
        << groupTexts().join('|').toStdString();
    forwarder.setListener(nullptr);
}
