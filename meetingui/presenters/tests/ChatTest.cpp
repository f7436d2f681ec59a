#include "meetingui/presenters/RChatBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "testsupport/GtestWait.h"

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

TEST(ChatPresenter, AViewThatOutlivesItsPresenterReachesItNoMore)
{
    Room room;
    Chat view;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->chatView = &view;
    {
        RChatBusiness chat;
        chat.init(param);
        view.signal_sendMsg(std::list<int>{}, "once");
        EXPECT_EQ(view.calls(), (std::vector<std::string>{"result 1 "}));
    }
    EXPECT_EQ(view.signal_sendMsg.num_slots(), 0u);
}

} // namespace

#include "meetingui/presenters/RAudientBusiness.h"

namespace {

class Audient : public presenterfakes::FakeAudientView
{
public:
    bool tip = false, applying = false;
    bool isUpToGuestTipVisible() override { return tip; }
    bool isUpToGuestApplying() override { return applying; }
    void resetUpToGuestApply(bool) override
    {
        note("resetUpToGuestApply");
        // The view withdraws a pending request through its signal.
        if (applying)
            signal_askForGuest(false);
        applying = false;
    }
    void setUpToGuestEnabled(bool e) override { note(std::string("enabled ") + (e ? "1" : "0")); }
    void setUpToGuestState(int s) override { note("state " + std::to_string(s)); }
};
class AudienceWindow : public presenterfakes::FakeMainWindow
{
public:
    bool audiencePage = false;
    void getCurrentIsAudientPage(bool &p) override { p = audiencePage; }
    void showShowTipWidget(const std::string &t) override { note("tip " + t); }
};
class AudienceRoom : public presenterfakes::FakeRoom
{
public:
    rudvane::RResult ReqUserAudientToRoom(bool apply) override
    {
        note(std::string("ReqUserAudientToRoom ") + (apply ? "1" : "0"));
        return {};
    }
};

TEST(AudiencePresenter, RequestsEnabledDisabledAndAnswered)
{
    using namespace Zq::RDaveVOPresenter;
    AudienceRoom room;
    Audient view;
    AudienceWindow window;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->audientView = &view;
    param->mainWindowView = &window;
    RAudientBusiness audience;
    audience.init(param);

    view.signal_askForGuest(true);
    EXPECT_EQ(room.calls(), (std::vector<std::string>{"ReqUserAudientToRoom 1"}));

    // Disabled while pending: tip, withdrawal, button off.
    view.applying = true;
    audience.slot_AudientToRoomEnableConfirm(false);
    EXPECT_EQ(window.count("tip The privilege to promote to panelist has been canceled"), 1);
    EXPECT_EQ(room.count("ReqUserAudientToRoom 0"), 1);
    EXPECT_EQ(view.count("enabled 0"), 1);
    // Disabled with nothing pending: no tip.
    audience.slot_AudientToRoomEnableConfirm(false);
    EXPECT_EQ(window.count("tip The privilege to promote to panelist has been canceled"), 1);
    view.forget();
    audience.slot_AudientToRoomEnableConfirm(true);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"enabled 1"}));

    audience.slot_UserToGuestConfirm(false);
    EXPECT_EQ(view.count("state 1"), 1);
    EXPECT_EQ(window.count("setAudientWaitPageText"), 1);
    audience.slot_UserToGuestConfirm(true); // not on the audience page
    EXPECT_EQ(window.count("showTransitionPage"), 0);
    window.audiencePage = true;
    audience.slot_UserToGuestConfirm(true);
    EXPECT_EQ(window.count("showTransitionPage"), 1);
    EXPECT_EQ(window.count("resetSmallVideoWidgetPosEx"), 1);
}

} // namespace

#include "meetingui/presenters/RDeviceSettingBusiness.h"

namespace {

class NsDevices : public presenterfakes::NullAudioDeviceMgr
{
public:
    int mode = 0;
    rudvane::RResult setAudioNsStatus(rudvane::RAudioNsMode m) override
    {
        mode = int(m);
        return {};
    }
    rudvane::RAudioNsMode getAudioNsStatus() override { return rudvane::RAudioNsMode(mode); }
    rudvane::RResult getPlayoutDeviceVolume(unsigned int *v) const override
    {
        *v = 42;
        return {};
    }
};

TEST(DeviceSettingPresenter, NoiseSuppressionAndVolumes)
{
    using namespace Zq::RDaveVOPresenter;
    presenterfakes::FakeDeviceSettingView view;
    NsDevices devices;
    auto param = std::make_shared<Param>();
    param->deviceSettingView = &view;
    param->audioDeviceMgr = &devices;
    RDeviceSettingBusiness settings;
    settings.init(param);
    struct
    {
        int choice, written, shown;
    } cases[] = {{0, 0, 0}, {1, 2, 1}, {2, 3, 2}, {7, 2, 1}};
    for (const auto &c : cases) {
        view.signal_audioNsStateChanged(c.choice);
        EXPECT_EQ(devices.mode, c.written) << c.choice;
        int shown = -1;
        view.signal_getAudioNsState(shown);
        EXPECT_EQ(shown, c.shown) << c.choice;
    }
    devices.mode = 9; // a mode the view has no choice for
    int shown = -1;
    view.signal_getAudioNsState(shown);
    EXPECT_EQ(shown, 1);
    unsigned int volume = 0;
    view.signal_getPlayoutDeviceVolume(volume);
    EXPECT_EQ(volume, 42u);
}

} // namespace

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RSignVoteBusiness.h"

#include <QTest>

namespace {

class SignRoom : public presenterfakes::FakeRoom
{
public:
    rudvane::RResult getSignStopRequest() override
    {
        note("getSignStopRequest");
        return {};
    }
    rudvane::RResult getVoteList() override
    {
        note("getVoteList");
        return {};
    }
};
class SignView : public presenterfakes::FakeSignView
{
};
class VoteView : public presenterfakes::FakeVoteView
{
};
class SignBar : public presenterfakes::FakeShareControlView
{
public:
    void setsignstate(const bool &on) override { note(std::string("sign ") + (on ? "1" : "0")); }
};

TEST(SignAndVotePresenters, PassThroughAndHideOnLeave)
{
    using namespace Zq::RDaveVOPresenter;
    SignRoom room;
    SignView sign;
    VoteView vote;
    SignBar bar;
    RRtcRoomCallBack adapter;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->signView = &sign;
    param->voteView = &vote;
    param->shareControlView = &bar;
    param->roomCallBack = &adapter;
    RSignBusiness signs;
    RVoteBusiness votes;
    signs.init(param);
    votes.init(param);

    sign.signal_getSignStopRequest();
    sign.signal_getSignStopRequest();
    vote.signal_updateVoteList();
    EXPECT_EQ(room.calls(), (std::vector<std::string>{"getSignStopRequest", "getSignStopRequest",
                                                      "getVoteList"}));
    sign.signal_setSignState(true);
    EXPECT_EQ(bar.calls(), (std::vector<std::string>{"sign 1"}));

    rudvane::RVoteStatusChangeInfo info;
    votes.onVoteStatusChange(info);
    EXPECT_EQ(vote.count("onVoteStatusChange"), 1);

    adapter.onRoomLeaveConfirm(RFacadeResult());
    QUENLOR_WAIT_EQ(sign.count("hideSignWidget"), 1);
    QUENLOR_WAIT_EQ(vote.count("hideVoteWidget"), 1);

    // Without a sharing window the running state goes nowhere.
    param->shareControlView = nullptr;
    sign.signal_setSignState(false);
    EXPECT_EQ(bar.calls().size(), 1u);
}

} // namespace

#include "meetingui/meetingcore/RCorvendRoomForwarder.h"

#include <thread>

namespace {

// What the chat view was handed, in order.
class ChatLog : public presenterfakes::FakeChatView
{
public:
    std::vector<std::string> lines;
    void onRecvIMMessage(int userId, const std::string &message) override
    {
        lines.push_back("message " + std::to_string(userId) + " " + message);
    }
    void addChatMember(rudvane::RUserInfo &info) override
    {
        lines.push_back("member " + std::to_string(info.userId) + " " + info.userName +
                        (info.isOnLine ? " online" : ""));
    }
    void onUserLeave(rudvane::RUserInfo &info) override
    {
        lines.push_back("left " + std::to_string(info.userId));
    }
    void onUserList(rudvane::RUserInfo &me) override
    {
        lines.push_back("local " + std::to_string(me.userId));
    }
};

TEST(ChatPresenter, RoomReportsFromTheLibraryThreadsReachTheChatView)
{
    using namespace Zq::RDaveVOPresenter;
    ChatLog view;
    RRtcRoomCallBack adapter;
    RCorvendRoomForwarder forwarder;
    forwarder.setListener(&adapter);
    auto param = std::make_shared<Param>();
    param->chatView = &view;
    param->roomCallBack = &adapter;
    RChatBusiness chat;
    chat.init(param);

    // The library reports on its own threads, in this order.
    std::thread library([&forwarder] {
        rudvane::RRoomInfo room;
        room.userId = 5;
        forwarder.onRoomJoinConfirm(rudvane::RResult(), room);
        rudvane::RUserInfo ann;
        ann.userId = 7;
        ann.userName = "Ann";
        forwarder.onUserJoinConfirm(ann);
        forwarder.OnRecvIMMessage(7, R"({"from_suid":7,"message":"hi","to_suid":0,"type":1})");
        forwarder.onUserLeaveConfirm(ann);
    });
    library.join();
    QUENLOR_WAIT_EQ(view.lines.size(), size_t(4));
    EXPECT_EQ(view.lines,
              (std::vector<std::string>{
                  "local 5", "member 7 Ann online",
                  R"(message 7 {"from_suid":7,"message":"hi","to_suid":0,"type":1})", "left 7"}));
    forwarder.setListener(nullptr);
}

} // namespace
