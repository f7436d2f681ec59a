#include "meetingui/presenters/RChatBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"

#include <gtest/gtest.h>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class Chat : public FakeChatView
{
public:
    void onSendIMMessageResult(bool ok, const std::string &why) override
    {
        note(std::string("result ") + (ok ? "1 " : "0 ") + why);
    }
    void onUserList(rudvane::RUserInfo &me) override { note("local " + me.userName); }
};

class Room : public FakeRoom
{
public:
    std::list<int> to;
    std::string text;
    rudvane::RResult SendIMMessage(const std::list<int> &ids, const std::string &m) override
    {
        to = ids;
        text = m;
        return muteAnswer;
    }
};

TEST(ChatPresenter, SendsAndReportsEveryOutcome)
{
    Room room;
    room.local = 7;
    room.addUser(7, "Me");
    Chat view;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->chatView = &view;
    RChatBusiness chat;
    chat.init(param);

    view.signal_sendMsg(std::list<int>{}, "{\"text\":\"hi\"}");
    EXPECT_TRUE(room.to.empty());
    EXPECT_EQ(room.text, "{\"text\":\"hi\"}");
    room.muteAnswer.bSuccess = false;
    room.muteAnswer.strErrorReason = "not allowed";
    view.signal_sendMsg(std::list<int>{8, 9}, "x");
    EXPECT_EQ(room.to, (std::list<int>{8, 9}));
    // A failed send reaches the view too, with its reason.
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"result 1 ", "result 0 not allowed"}));

    view.forget();
    RFacadeResult failed;
    failed.bSuccess = false;
    chat.slot_UserListConfirm(failed);
    chat.slot_UserListConfirm(RFacadeResult());
    chat.slot_UserListConfirm(RFacadeResult());
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"local Me", "local Me"}));
}

} // namespace
