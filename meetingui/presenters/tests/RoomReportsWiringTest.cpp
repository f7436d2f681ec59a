// The room's reports beyond the join, the roster and the room states travel
// from the library's room callback, on its thread, through the meeting
// engine's forwarder and room adapter to the presenters, which hand them to
// the window, the participant panel and the host. Each family is started at
// the library's callback: a connection missing anywhere on the way fails it.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RParticipantBusiness.h"
#include "meetingui/presenters/RShareAudioRelay.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// The local user (7) chairs an audience room.
class ChairedAudienceRoom : public NullRoomControlMgr
{
public:
    bool getIsChair() override { return true; }
    int getUserId(rudvane::eRUserIdType) override { return 7; }
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        info.roomType = 1;
        rudvane::RResult ok;
        ok.bSuccess = true;
        return ok;
    }
    rudvane::RResult getAudientList(std::list<rudvane::RAudientInfo> &list,
                                    rudvane::eRUserListType) override
    {
        list.assign(2, rudvane::RAudientInfo{});
        rudvane::RResult ok;
        ok.bSuccess = true;
        return ok;
    }
};

class HostReports : public ZQPaasEngineCallBack, public Recorder
{
public:
    void joinMeetingCallback(zqpaas::RResult, const zqpaas::RRoomInfo &) override {}
    void leaveMeetingCallback(zqpaas::RResult) override {}
    void endMeetingCallback(zqpaas::RResult) override {}
    void showInviteWgtCallback(std::string) override {}
    void pushServerRecvMsgCallback(const std::string &) override {}
    void pushServerIsConnectedCallback(bool connected) override
    {
        note(connected ? "pushServerIsConnected 1" : "pushServerIsConnected 0");
    }
    void cancelAppQuitConferenceCallback() override { note("cancelAppQuitConference"); }
};

rudvane::RResult succeeded()
{
    rudvane::RResult r;
    r.bSuccess = true;
    return r;
}

TEST(RoomReportsWiring, EachReportReachesItsView)
{
    QTemporaryDir dir;
    FakeMainWindow window;
    FakeParticipantView participants;
    FakeAudioView microphone;
    FakeHandupView handUp;
    HostReports host;
    ChairedAudienceRoom room;
    RRtcRoomCallBack adapter;
    RCorvendRoomForwarder forwarder;
    forwarder.setListener(&adapter);
    auto param = std::make_shared<Param>();
    param->roomCallBack = &adapter;
    param->roomControlMgr = &room;
    param->mainWindowView = &window;
    param->participantView = &participants;
    param->audioView = &microphone;
    param->handupView = &handUp;
    param->engineCallBack = &host;
    RMainScreenBusiness mainScreen;
    mainScreen.setSettingsPath(dir.filePath("davevo.ini"));
    mainScreen.init(param);
    RParticipantBusiness participantPresenter;
    participantPresenter.init(param);

    rudvane::RAudientInfo member;
    member.userId = 31;
    rudvane::RUserInfo offline;
    offline.userId = 40;
    rudvane::RResult coHostRefused;
    coHostRefused.bSuccess = false;
    coHostRefused.iErrorCode = 5;
    coHostRefused.strErrorReason = "refused";

    const struct
    {
        const char *name;
        std::function<void()> library; // the library's callback
        const Recorder *view;
        const char *seen; // the call it brings on the view
    } cases[] = {
        {"the push server drops: the window", [&] { forwarder.onPushServerIsConnected(false); },
         &window, "updateWebsocketErrorVisible"},
        {"the push server drops: the host", [&] { forwarder.onPushServerIsConnected(false); },
         &host, "pushServerIsConnected 0"},
        {"an audience member applies: the window",
         [&] { forwarder.onAudientToRoomApplyConfirm(member, true); }, &window,
         "audientApplyToGuest"},
        {"an audience member applies: the panel",
         [&] { forwarder.onAudientToRoomApplyConfirm(member, true); }, &participants,
         "updateAudientHandUp"},
        {"a roll call begins: the top bar",
         [&] { forwarder.onRollCallStateChange(succeeded(), true); }, &window,
         "updateLocalStyleState"},
        {"a roll call begins: the microphone",
         [&] { forwarder.onRollCallStateChange(succeeded(), true); }, &microphone, "onRollCall"},
        {"a roll call begins: the hand-up button",
         [&] { forwarder.onRollCallStateChange(succeeded(), true); }, &handUp, "onRollCall"},
        {"a roll call ends", [&] { forwarder.onRollCallStateChange(succeeded(), false); }, &window,
         "showShowTipWidget"},
        {"the meeting's reminder",
         [&] { forwarder.onMeetingRemind(succeeded(), rudvane::PelmarkRemindInfo{}); }, &window,
         "updateMeetingRemindInfo"},
        {"camera-control power: the window",
         [&] { forwarder.onUserVideoPowerConfirm(9, rudvane::eRVideoPower(1)); }, &window,
         "showCtrPTZAbnormalTip"},
        {"camera-control power: the panel",
         [&] { forwarder.onUserVideoPowerConfirm(9, rudvane::eRVideoPower(1)); }, &participants,
         "onUserVideoPowerConfirm"},
        {"an offline terminal is added", [&] { forwarder.onOffLineUserAddConfirm(offline); },
         &participants, "addUser"},
        {"an offline terminal goes", [&] { forwarder.onOffLineUserLeaveConfirm(offline); },
         &participants, "removeUserById"},
        {"the audience's list", [&] { forwarder.onAudientListConfirm(succeeded()); }, &participants,
         "setAudientList"},
        {"an audience member joins", [&] { forwarder.onAudientJoinConfirm(member); }, &participants,
         "addAudient"},
        {"an audience member leaves", [&] { forwarder.onAudientLeaveConfirm(member); },
         &participants, "removeAudient"},
        {"the focus video is locked",
         [&] { forwarder.onLockFocusVideoConfirm(rudvane::RUserVideoInfo{}, true); }, &participants,
         "onLockFocusVideo"},
        {"the same user on another device",
         [&] { forwarder.onSameUserInRoomInfoChange(7, rudvane::RSameUserChangeInfo{}); },
         &participants, "onSameUserInRoomInfoChange"},
        {"the dictionary's entries",
         [&] { forwarder.onDictionaryInfoList(succeeded(), rudvane::RDictionaryInfoList{}); },
         &participants, "setDictionaryInfoList"},
        {"a refused co-host request",
         [&] { forwarder.onSetCoHostResult(rudvane::eRCoHostCtrlOp(1), coHostRefused); },
         &participants, "showTip"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.view->count(c.seen);
        std::thread library(c.library);
        library.join();
        QUENLOR_EXPECT_WAIT_UNTIL(c.view->count(c.seen) > before);
    }
    forwarder.setListener(nullptr);
}

} // namespace

namespace {

// The share component's face: fills each block of the shared media's sound
// it is asked for with its mark.
class SoundingShareView : public RIMeetingShareView, public Recorder
{
public:
    static constexpr char kMark = 0x5a;
    void hideShareWidgets() override {}
    void hideShareSettingsMenu() override {}
    void resetApplyShareWidget() override {}
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &) override {}
    void upRoomDetailInfo() override {}
    void onChairTransfer(int) override {}
    void onCoHostChanged() override {}
    void refreshShareState() override {}
    void hideApplyShareWidget() override {}
    bool isShareMediaActive() override { return true; }
    void setShareMediaPlaying(bool) override {}
    void closeShareMedia() override {}
    void noticeNoOutPutDeviceAudio() override {}
    void onNeedAudioData(char *audioData, int size) override
    {
        note("onNeedAudioData");
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            offGuiThread = true;
        std::fill(audioData, audioData + size, kMark);
    }
    QWidget *getPlayShareMedia() override { return nullptr; }
    void showShareLimitWidget(bool) override {}
    void showShareMinApp() override {}
    bool startPlayShareMedia() override { return true; }
    void showApplyShareWidget() override {}
    void setChangeMeetSkin() override {}
    std::atomic<bool> offGuiThread{false};
};

} // namespace

// The library asks for the shared media's sound on its own thread and sends
// the buffer once the call returns. The share view is a window of the GUI
// thread that may go at any time: it fills blocks there, and the library's
// buffer is given the next filled one (silence while none is ready, and
// once the view has gone).
TEST(RoomReportsWiring, TheSharedMediasSoundReachesTheLibraryFromTheGuiThread)
{
    QTemporaryDir dir;
    auto shareView = std::make_unique<SoundingShareView>();
    RRtcScreenShareCallBack shareAdapter;
    auto param = std::make_shared<Param>();
    param->shareCallBack = &shareAdapter;
    param->meetingShareView = shareView.get();
    RMainScreenBusiness mainScreen;
    mainScreen.setSettingsPath(dir.filePath("davevo.ini"));
    mainScreen.init(param);

    const auto marked = [](const std::vector<char> &block) {
        return std::count(block.begin(), block.end(), SoundingShareView::kMark);
    };
    // One request of the library on its own thread: the block it was given.
    const auto ask = [&] {
        std::vector<char> block(1920, 0x11);
        std::thread library([&] {
            rudvane::RScreenShareCallBack &facade = shareAdapter;
            facade.onNeedAudioData(block.data(), static_cast<int>(block.size()));
        });
        library.join();
        return block;
    };
    // Before any block is ready the library sends silence, never what its
    // buffer held.
    const std::vector<char> first = ask();
    EXPECT_EQ(std::count(first.begin(), first.end(), 0), static_cast<long>(first.size()));
    QUENLOR_EXPECT_WAIT_UNTIL(shareView->count("onNeedAudioData") >= 1);
    EXPECT_FALSE(shareView->offGuiThread) << "the share view was called on the library's thread";
    // The blocks the view filled go out whole.
    const std::vector<char> second = ask();
    EXPECT_EQ(marked(second), static_cast<long>(second.size()))
        << "the view's sound never reached the library";

    // The view goes: the library's requests are answered with silence and
    // the view is not reached.
    QUENLOR_EXPECT_WAIT_UNTIL(shareView->count("onNeedAudioData") >= 2);
    shareView.reset();
    for (int i = 0; i < RShareAudioRelay::kBlocksAhead + 2; ++i) {
        ask();
        QCoreApplication::processEvents();
    }
    const std::vector<char> after = ask();
    EXPECT_EQ(marked(after), 0) << "sound of a share view that has gone";
}

// The relay goes (the presenter makes a new one, or goes itself) while the
// library's thread is inside a request: the destruction refuses the calls
// that come after it began and returns once the one inside is done, so that
// nothing of the relay is used after it has gone (the address build reports
// such a use).
TEST(RoomReportsWiring, TheSoundRelayGoesWhileTheLibraryIsInsideIt)
{
    SoundingShareView shareView;
    RRtcScreenShareCallBack shareAdapter;
    rudvane::RScreenShareCallBack &facade = shareAdapter;
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false;
    bool letGo = false;
    std::atomic<int> taken{0};
    std::atomic<bool> heldCallDone{false};
    // The first call taken stays inside until the test lets it go.
    const auto hold = [&] {
        if (taken.fetch_add(1) != 0)
            return;
        std::unique_lock<std::mutex> lock(mutex);
        inside = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                         [&] { return letGo; });
        heldCallDone = true;
    };
    auto *relay = new RShareAudioRelay(&shareView, nullptr, hold);
    relay->listenTo(&shareAdapter);

    std::vector<char> held(1920, 0x11);
    std::thread library(
        [&] { facade.onNeedAudioData(held.data(), static_cast<int>(held.size())); });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                                     [&] { return inside; }));
    }
    // Another library thread asks on until a request is no longer taken (the
    // destruction has begun), and then lets the held call go on.
    bool refused = false;
    std::thread later([&] {
        const auto limit =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kWaitLimitMs);
        while (!refused && std::chrono::steady_clock::now() < limit) {
            const int before = taken.load();
            std::vector<char> block(1920, 0x22);
            facade.onNeedAudioData(block.data(), static_cast<int>(block.size()));
            refused = taken.load() == before;
            std::this_thread::yield();
        }
        std::lock_guard<std::mutex> lock(mutex);
        letGo = true;
        changed.notify_all();
    });
    delete relay;
    EXPECT_TRUE(heldCallDone) << "the relay went while a call was inside it";
    later.join();
    library.join();
    EXPECT_TRUE(refused) << "requests were still taken while the relay was going";
    EXPECT_EQ(std::count(held.begin(), held.end(), 0), static_cast<long>(held.size()))
        << "the held request was not given silence";
    // What the held call asked of the GUI thread went with the relay.
    QCoreApplication::processEvents();
    EXPECT_EQ(shareView.count("onNeedAudioData"), 0);
}

namespace {

// The room as the facade holds it: in meeting 8001 until a leave is
// confirmed; notes the entries and leaves it is asked for.
class InMeetingFacade : public RRtcFacade, public Recorder
{
public:
    RFacadeResult init(const RFacadeEngineConfig &) override { return {}; }
    RFacadeResult LogInPushServer(const std::string &, const std::string &, std::int64_t) override
    {
        return {};
    }
    RFacadeResult startRoom(const std::string &, const std::string &,
                            const RFacadeRoomConfiguration &) override
    {
        return {};
    }
    RFacadeResult joinRoom(const std::string &token, const std::string &roomId,
                           const RFacadeRoomConfiguration &room) override
    {
        note("join " + token + " " + roomId + " " + room.companyId + " " + room.userName);
        return {};
    }
    RFacadeResult leaveRoom() override
    {
        note("leave");
        return {};
    }
    RFacadeResult endRoom() override { return {}; }
    RFacadeResult getHavePwd(const std::string &, const std::string &, bool &) override
    {
        return {};
    }
    RFacadeResult getRoomInfo(RFacadeRoomInfo &room) override
    {
        room.roomId = "8001";
        room.roomState = 2;
        return {};
    }
    void setRoomCallBack(RRtcRoomListener *) override {}
};

} // namespace

// An invitation pushed during a meeting rings in the incoming-call window
// (and is not handed to the host); accepting it leaves this meeting and
// joins the other once the leave is confirmed; the joined and left
// meetings mark the window.
TEST(RoomReportsWiring, AnInvitationDuringAMeetingRingsAndJoins)
{
    QTemporaryDir dir;
    FakeMainWindow window;
    FakeDeviceSettingView settings;
    HostReports host;
    ChairedAudienceRoom room;
    InMeetingFacade facade;
    RRtcRoomCallBack adapter;
    RCorvendRoomForwarder forwarder;
    forwarder.setListener(&adapter);
    auto param = std::make_shared<Param>();
    param->roomCallBack = &adapter;
    param->roomControlMgr = &room;
    param->rtcEngine = &facade;
    param->mainWindowView = &window;
    param->deviceSettingView = &settings;
    param->engineCallBack = &host;
    RMainScreenBusiness mainScreen;
    mainScreen.setSettingsPath(dir.filePath("davevo.ini"));
    mainScreen.init(param);
    zqpaas::Configuration account;
    account.token = "tok";
    account.userName = "Ada";
    account.companyId = "own";
    account.userId = 7;
    mainScreen.setConfiguration(account);

    std::thread library([&] {
        forwarder.onPushServerRecvMsgConfirm(
            R"({"type":"InviteToMeeting","data":{"confId":"9002","nickname":"Bo"}})");
    });
    library.join();
    QUENLOR_EXPECT_WAIT_UNTIL(settings.count("showInviteCall") == 1);

    // The window's answer: leave, then join the other meeting.
    settings.signal_inviteLeaveMeeting();
    rudvane::RRoomConfiguration invited;
    settings.signal_inviteJoinMeetting(invited, "9002@acme");
    EXPECT_EQ(facade.calls(), std::vector<std::string>{"leave"})
        << "the join went out before the leave was confirmed";
    std::thread leaving([&] { forwarder.onRoomLeaveConfirm(succeeded()); });
    leaving.join();
    QUENLOR_EXPECT_WAIT_UNTIL(facade.count("join tok 9002 acme Ada") == 1);
    EXPECT_EQ(settings.count("onRoomLeft"), 1);
    rudvane::RRoomInfo joined;
    joined.roomId = "9002";
    std::thread joining([&] { forwarder.onRoomJoinConfirm(succeeded(), joined); });
    joining.join();
    QUENLOR_EXPECT_WAIT_UNTIL(settings.count("onRoomJoined") == 1);
    forwarder.setListener(nullptr);
}

// The user keeps the meeting that the host's quit request asked about: the
// host hears it and stays.
TEST(RoomReportsWiring, AQuitTheUserCancelsReachesTheHost)
{
    QTemporaryDir dir;
    FakeMainWindow window;
    HostReports host;
    auto param = std::make_shared<Param>();
    param->mainWindowView = &window;
    param->engineCallBack = &host;
    RMainScreenBusiness mainScreen;
    mainScreen.setSettingsPath(dir.filePath("davevo.ini"));
    mainScreen.init(param);
    window.signal_cancelAppQuit();
    EXPECT_EQ(host.count("cancelAppQuitConference"), 1);
}
