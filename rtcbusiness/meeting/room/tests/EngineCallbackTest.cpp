// The control core's engine callback: each engine event becomes the message
// of its table (topic, header, action, body) handed to the control core, or
// nothing; events keyed by user id reach the terminal the cache holds.

#include "messages/ROtherTermShare_t.h"
#include "messages/RRtcSDKZQTemplateLayouts_t.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/meeting/room/ZQSdkUnderline.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/cache/tests/StateTestSupport.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

// A control core that records what its engine callback posts.
class RecordingControl : public RRtcControl
{
public:
    // Keeps a copy of the message and then runs the real handling, so a recorded message still has
    // its effect on the cache. Tests that send the user interface's own request call
    // RRtcControl::handleRMessage by its qualified name, which goes round this override and leaves
    // the record alone.
    slothjson::RMessageResponse_t handleRMessage(const slothjson::RMessage_t &msg) override
    {
        posted.push_back(msg);
        return RRtcControl::handleRMessage(msg);
    }
    // The engine's entry records into both lists before the real handling runs. One event through
    // here therefore gives one entry in each list, and a message that also came in through
    // handleRMessage would make posted longer than reported.
    slothjson::RMessageResponse_t handleEngineMessage(const slothjson::RMessage_t &msg) override
    {
        posted.push_back(msg);
        reported.push_back(msg);
        return RRtcControl::handleEngineMessage(msg);
    }
    // What went through the engine's own entry, sender kept.
    std::vector<slothjson::RMessage_t> reported;
    // Messages of both entries in order of arrival, whatever the handling answered. The lists grow
    // for the life of the control core, so tests clear them just before the event they want to
    // count.
    std::vector<slothjson::RMessage_t> posted;
};

// Gives each test its own real control core with one peer in its cache, and the engine callback
// which that core created. Events are raised on the callback directly or through the hub, and the
// results are read from the recorded messages and from the cache.
class EngineCallback : public ::testing::Test
{
protected:
    // The callback has to be fetched before the test body raises events on it. If the cast yields
    // null, the fatal assertion ends SetUp early and the test framework does not run the body, so
    // no test dereferences a null callback.
    void SetUp() override
    {
        control = std::make_unique<RecordingControl>();
        callback = dynamic_cast<RRtcEngineCallback *>(control->engineCallback());
        ASSERT_NE(callback, nullptr);
        addPeer();
    }
    // User 77 is terminal 7 in the cache. The posted events really reach the
    // conference's terminal handling, so a leave removes it again.
    void addPeer()
    {
        Zq::RRazUvodaItemState state;
        state.setSuid(77);
        state.setTerId(7);
        state.setOnline(true);
        state.setNickName("peer");
        control->addItem(state);
    }
    // Harmless after a test that has already reset the control core itself, since resetting an
    // empty unique_ptr does nothing.
    void TearDown() override { control.reset(); }

    std::unique_ptr<RecordingControl> control;
    // Borrowed from the control core and not deleted here. It must not be used once control has
    // been reset.
    RRtcEngineCallback *callback = nullptr;
};

// One row of the event table: a call on the callback and what the single message it posts must
// look like. With an empty topic the other expectations are not looked at, which is why those rows
// fill them with blanks and zero.
struct Expect
{
    const char *event;
    // A std::function, so that a row can carry the shared fault by value or capture the test
    // itself to prepare the cache before it raises the event.
    std::function<void(RRtcEngineCallback &)> raise;
    // Empty: nothing is posted.
    std::string topic;
    const char *sign;
    // In the rows below 2 goes with something ending or being taken away (an exit, a terminal
    // leaving, sources removed), and 1 with the other posted messages.
    int action;
    // Fragments of the JSON body, each searched for on its own. Fields not named here are left
    // unchecked, and an empty list checks the header alone.
    std::vector<std::string> bodyHas;
};

// Runs one table of events against the live callback. Each row raises its event, then checks how
// many messages were posted, the header and the body fragments. Rows share one control core, so
// the loop restores the peer and empties the record between them.
TEST_F(EngineCallback, EachEventPostsTheMessageOfItsTable)
{
    // Shared fault for the rows that need one; they capture it by value. Its code 5 and the text
    // "brief" are what those rows look for in the bodies as cur_error and brief_reason.
    VimoroRtc::ZQConferenceAbnormal err;
    err.errorcode = 5;
    err.reason = "brief";
    err.reason2 = "detail";
    const std::vector<Expect> rows = {
        {"join refused",
         [err](RRtcEngineCallback &c) {
             // The conference id needs more than 32 bits and is expected in the body as a quoted
             // string, while the terminal id 9 is expected as a plain number under stermid.
             VimoroRtc::GroupMeetingRoomInfo g;
             g.confId = 1234567890123ull;
             c.onRspJoinConf(false, err, 9, g);
         },
         "conferences:id",
         "conference",
         1,
         {R"("stermid":9)", R"("isok":false)", R"("cur_error":5)", R"("confId":"1234567890123")"}},
        {"exit without reason",
         [](RRtcEngineCallback &c) { c.OnExitConf(nullptr); },
         "conferences:id",
         "conference",
         2,
         {R"("code":3)", R"("des":"")"}},
        {"exit with reason",
         [](RRtcEngineCallback &c) { c.OnExitConf("chair close conf"); },
         "conferences:id",
         "conference",
         2,
         {R"("code":0)", R"("des":"chair close conf")"}},
        {"chair end",
         [](RRtcEngineCallback &c) { c.onIndChairEndConf(0, nullptr); },
         "conferences:id:chairend",
         "conference",
         2,
         {R"("code":2)", R"("chair end conf")"}},
        {"no new chair", [](RRtcEngineCallback &c) { c.OnMasterTransfer(0); }, "", "", 0, {}},
        {"new chair",
         [](RRtcEngineCallback &c) { c.OnMasterTransfer(5); },
         "conferences:id:index:master",
         "terminals",
         1,
         {R"("value":5)"}},
        {"terminal left",
         [err](RRtcEngineCallback &c) { c.OnTermLeave(7, err); },
         "terminals:id",
         "terminals",
         2,
         {R"("istate":7)", R"("brief_reason":"brief")"}},
        {"user joined twice",
         [](RRtcEngineCallback &c) {
             // The terminal id is left unset here. The 7 expected in the message is the terminal
             // the cache holds for user 77, so this row checks the lookup by user id as well as
             // the fixed error code and text.
             VimoroRtc::TermInfo info;
             info.suid = 77;
             c.OnUserLeave(info, VimoroRtc::kZQUserLeaveJoinedTwice);
         },
         "terminals:id",
         "terminals",
         2,
         {R"("istate":7)", R"("cur_error":11000)", R"("ter Join Conf twice")"}},
        {"terminal without id",
         [](RRtcEngineCallback &c) {
             // Id 0 stands for no terminal, so a join carrying it is dropped before anything is
             // posted.
             VimoroRtc::TermInfo info;
             info.termid = 0;
             c.OnNewTermJoinConf(info);
         },
         "",
         "",
         0,
         {}},
        {"user muted",
         [](RRtcEngineCallback &c) { c.onUserAudioMute(77); },
         "terminals:id:states:audio",
         "terminals",
         1,
         {R"("kvalue":7)", R"("vvalue":1)"}},
        {"user unmuted",
         [](RRtcEngineCallback &c) { c.onUserAudioUnmute(77); },
         "terminals:id:states:audio",
         "terminals",
         1,
         {R"("kvalue":7)", R"("vvalue":2)"}},
        {"unknown user muted", [](RRtcEngineCallback &c) { c.onUserAudioMute(78); }, "", "", 0, {}},
        {"camera closed",
         [](RRtcEngineCallback &c) { c.onUserVideoStop(77, 0); },
         "terminals:id:states:video",
         "terminals",
         1,
         {R"("termid":7)", R"("state":1)"}},
        {"camera muted",
         [](RRtcEngineCallback &c) { c.onUserVideoMute(77, 1); },
         "terminals:id:states:video",
         "terminals",
         1,
         {R"("termid":7)", R"("videoids":[1])"}},
        {"camera opened",
         [](RRtcEngineCallback &c) { c.onUserVideoStart(77, 0, {}); },
         "terminals:id:states:video",
         "terminals",
         1,
         {R"("termid":7)", R"("state":2)"}},
        {"unknown camera opened",
         [](RRtcEngineCallback &c) { c.onUserVideoUnmute(99, 0); },
         "",
         "",
         0,
         {}},
        // User 77 with a bit above the engine's 32 bits is not terminal 7.
        {"wide user muted",
         [](RRtcEngineCallback &c) { c.onUserAudioMute((1ull << 32) + 77); },
         "",
         "",
         0,
         {}},
        {"wide user unmuted",
         [](RRtcEngineCallback &c) { c.onUserAudioUnmute((1ull << 32) + 77); },
         "",
         "",
         0,
         {}},
        {"wide user's camera opened",
         [](RRtcEngineCallback &c) { c.onUserVideoStart((1ull << 32) + 77, 0, {}); },
         "",
         "",
         0,
         {}},
        {"wide user's camera unmuted",
         [](RRtcEngineCallback &c) { c.onUserVideoUnmute((1ull << 33) + 77, 0); },
         "",
         "",
         0,
         {}},
        {"wide user's camera closed",
         [](RRtcEngineCallback &c) { c.onUserVideoStop((1ull << 32) + 77, 0); },
         "",
         "",
         0,
         {}},
        {"wide user's share ended",
         [](RRtcEngineCallback &c) { c.onUserScreenStop((1ull << 32) + 77); },
         "",
         "",
         0,
         {}},
        {"unknown user's share ended",
         [](RRtcEngineCallback &c) { c.onUserScreenStop(78); },
         "",
         "",
         0,
         {}},
        {"speakers by user id",
         [](RRtcEngineCallback &c) {
             // Two speakers go in and two entries come out. User 77 becomes terminal 7, and 2^32 +
             // 77, which would turn into 77 if cut to 32 bits, must become 0. The unknown speaker
             // keeps its place in the list instead of being dropped.
             c.onActiveVoiceUpdate({77, (1ull << 32) + 77});
         },
         "conferences:id:index:speaker",
         "conference",
         1,
         {R"("talk_id":7,"energy":0},{"talk_id":0,"energy":0})"}},
        {"own share accepted",
         [err](RRtcEngineCallback &c) { c.OnRspSendDualVideo(true, err); },
         "conferences:id:states:applyshare",
         "conference",
         1,
         {R"("isok":true)", R"("cur_error":5)"}},
        {"own share refused",
         [err](RRtcEngineCallback &c) { c.OnRspSendDualVideo(false, err); },
         "conferences:id:states:applyshare",
         "conference",
         1,
         {R"("isok":false)", R"("brief_reason":"brief")"}},
        {"share ended",
         [](RRtcEngineCallback &c) { c.onUserScreenStop(77); },
         "conferences:id:states:otherstopshare",
         "conference",
         1,
         {R"("value":7)"}},
        {"renamed",
         [](RRtcEngineCallback &c) { c.OnTermChangeName(7, nullptr); },
         "terminals:id:states:nickname",
         "terminals",
         1,
         {R"("ivalue":7)", R"("svalue":"")"}},
        {"server error",
         [](RRtcEngineCallback &c) { c.onServerError(3); },
         "conferences:id:states:servererror",
         "conference",
         1,
         {R"("value":3)"}},
        {"terminal list",
         [err](RRtcEngineCallback &c) {
             // The two ids passed beside the list name roles: 7 comes out as chair_stermid and 8
             // as dualvideo_stermid. The list itself travels in the same message, which the
             // fragment for terminal 8 checks.
             std::deque<VimoroRtc::TermInfo> terms(2);
             terms[0].termid = 7;
             terms[1].termid = 8;
             c.onItemListChanged(true, err, 7, 8, terms);
         },
         "terminals",
         "terminals",
         1,
         {R"("chair_stermid":7)", R"("dualvideo_stermid":8)", R"("termid":8)"}},
        // The conference-wide states the chair or the service changes.
        {"conference mode",
         [](RRtcEngineCallback &c) { c.OnChangeConfMode(2); },
         "conferences:id:states:confmode",
         "conference",
         1,
         {R"("value":2)"}},
        {"locked",
         [](RRtcEngineCallback &c) { c.OnLockConf(true); },
         "conferences:id:states:lockconf",
         "conference",
         1,
         {R"("value":true)"}},
        {"forced mute",
         [](RRtcEngineCallback &c) { c.OnConfForceMute(true); },
         "conferences:id:states:forcemute",
         "terminals",
         1,
         {R"("value":true)"}},
        {"everyone muted",
         [](RRtcEngineCallback &c) { c.OnMuteAudioAllTermNotify(false); },
         "conferences:id:states:allmute",
         "terminals",
         1,
         {R"("value":false)"}},
        {"hand-up granted",
         [](RRtcEngineCallback &c) { c.OnIndPermissionHandUp(true); },
         "terminals:id:states:handup:respones",
         "terminals",
         1,
         {R"("ivalue":0)", R"("bvalue":true)"}},
        {"all hands down",
         [](RRtcEngineCallback &c) { c.OnIndTerPutAllHandDown(); },
         "terminals:id:states:allhanddown",
         "terminals",
         1,
         {}},
        {"no-video filter on",
         [](RRtcEngineCallback &c) { c.OnIndFilterNoVideo(1); },
         "layouts:id:filter",
         "conference",
         1,
         {R"("isfilterNoVideo":true)"}},
        {"no-video filter state 2 is off",
         [](RRtcEngineCallback &c) { c.OnIndFilterNoVideo(2); },
         "layouts:id:filter",
         "conference",
         1,
         {R"("isfilterNoVideo":false)"}},
        {"roll call broadcast",
         [](RRtcEngineCallback &c) { c.OnIndTerRollCallBroadcast(true); },
         "conferences:id:rollcallstates:broadcast",
         "conference",
         1,
         {R"("value":true)"}},
        {"roll call list changed",
         [](RRtcEngineCallback &c) { c.OnIndTerModifyConfRollCallList(1, {}); },
         "",
         "",
         0,
         {}},
        {"terminal called",
         [](RRtcEngineCallback &c) {
             // The roll call's id is wider than 32 bits and must come out undamaged as a number.
             // text1 is expected as begintime and text2 as endtime, so swapping the two would fail
             // the row.
             VimoroRtc::ZQRollCallTerInfo called;
             called.rcid = 12345678901ull;
             called.rcname = "morning";
             called.terinfo.termid = 7;
             called.terinfo.term_name = "peer";
             called.text1 = "09:00";
             called.text2 = "09:05";
             c.OnIndRollCallTer(called);
         },
         "conferences:id:rollcallstates:terminal",
         "conference",
         1,
         {R"("id":12345678901)", R"("name":"morning")", R"("termid":7)", R"("begintime":"09:00")",
          R"("endtime":"09:05")"}},
        {"roll call started",
         [err](RRtcEngineCallback &c) { c.OnIndTerConfRollCallState(true, false, 7, err); },
         "conferences:id:rollcallstates:startup",
         "conference",
         1,
         {R"("isrollcall":true)", R"("isbroadcast":false)", R"("maintermid":7)", R"("isok":false)",
          R"("cur_error":5)"}},
        {"videos locked",
         [](RRtcEngineCallback &c) {
             // Terminal 0 is accepted when locking and goes out as termid 0, whereas the unlock of
             // terminal 0 two rows further down posts nothing. The two handlers are not symmetric,
             // so a shared check for an id of 0 would break one of the rows.
             c.onLockVideo(0, {0, 2});
         },
         "conferences:id:index:focus",
         "conference",
         1,
         {R"("termid":0)", R"("videoids":[0,2])", R"("islock":true)"}},
        {"videos unlocked",
         [](RRtcEngineCallback &c) { c.onUnLockVideo(7, {1}); },
         "conferences:id:index:focus",
         "conference",
         1,
         {R"("termid":7)", R"("videoids":[1])", R"("islock":false)"}},
        {"no terminal to unlock",
         [](RRtcEngineCallback &c) { c.onUnLockVideo(0, {1}); },
         "",
         "",
         0,
         {}},
        // A cascaded conference's shares and names.
        {"cascade share closed",
         [](RRtcEngineCallback &c) { c.OnCasRecvDualVideoClose(9); },
         "conferences:id:states:casstopshare",
         "conference",
         1,
         {R"("value":9)"}},
        {"cascade terminal renamed without a name",
         [](RRtcEngineCallback &c) { c.OnCasTermChangeName(9, nullptr); },
         "terminals:id:states:casnickname",
         "terminals",
         1,
         {R"("ivalue":9)", R"("svalue":"")"}},
        {"cascade share paused",
         [](RRtcEngineCallback &c) {
             // The pause flag alone decides the value sent: set gives 4, and the default
             // configuration in the next row gives 2. These are the same numbers the projector
             // state uses for a paused and a running share.
             VimoroRtc::ZQConfigureDualVideo config;
             config.isPauseSendDualVideo = true;
             c.OnCasRecvConfSharePropertiesChange(1, config);
         },
         "conferences:id:states:casprojector",
         "conference",
         1,
         {R"("kvalue":4)"}},
        {"cascade share running",
         [](RRtcEngineCallback &c) {
             c.OnCasRecvConfSharePropertiesChange(1, VimoroRtc::ZQConfigureDualVideo());
         },
         "conferences:id:states:casprojector",
         "conference",
         1,
         {R"("kvalue":2)"}},
        // Other terminals' video sources: each list's sources, in order.
        {"sources added",
         [](RRtcEngineCallback &c) {
             // For an addition the sources are taken from the first list. The last member of a
             // source turns into its state, true into 2 and false into 1, and the third into pri,
             // so "desk" is expected with state 1 and pri 2.
             c.OnVideoSourceAdd(7, {{0, "front", 1, true}, {1, "desk", 2, false}},
                                {{5, "other", 0, false}});
         },
         "terminals:id:devices:videos",
         "terminals",
         1,
         {R"("termid":7)", R"("name":"front")", R"("name":"desk")", R"("state":2)", R"("state":1)",
          R"("pri":2)"}},
        {"sources removed: the second list",
         [](RRtcEngineCallback &c) {
             // For a removal the sources come from the second list, the reverse of an addition,
             // and the action is 2. The first list holds a source as well, so reading the wrong
             // list would leave "gone" out of the body.
             c.OnVideoSourceRemove(7, {{0, "kept", 1, true}}, {{1, "gone", 2, false}});
         },
         "terminals:id:devices:videos",
         "terminals",
         2,
         {R"("name":"gone")"}},
        {"source renamed",
         [](RRtcEngineCallback &c) {
             c.OnVideoSourceNameChange(7, {{0, "renamed", 1, true}});
         },
         "terminals:id:devices:videos",
         "terminals",
         1,
         {R"("name":"renamed")"}},
        {"source reordered",
         [](RRtcEngineCallback &c) {
             c.OnVideoSourcePriorityChange(7, {{0, "front", 9, true}});
         },
         "terminals:id:devices:videos",
         "terminals",
         1,
         {R"("pri":9)"}},
        // The running status a terminal reports.
        {"a microphone reported where none was",
         [this](RRtcEngineCallback &c) {
             // The result depends on what the cache holds, so the row stores "no device" first.
             // The state read is a copy and must be put back with addItem. The report (kind 3,
             // value 2) then gives value 1, the same value the muted row expects, so a microphone
             // that turns up does not start open.
             Zq::RRazUvodaItemState state = control->termState(7);
             state.setAudioState(Zq::NoAudioDevice);
             control->addItem(state);
             c.onOtherTermRunningStatus(7, 3, 2, "x");
         },
         "terminals:id:states:audio",
         "terminals",
         1,
         {R"("kvalue":7)", R"("vvalue":1)"}},
        {"a microphone reported where one is open",
         [this](RRtcEngineCallback &c) {
             // The same report as in the row before, but with an open microphone stored. The value
             // stays 2, so a repeated device report must not mute somebody who is speaking.
             Zq::RRazUvodaItemState state = control->termState(7);
             state.setAudioState(Zq::UnMute);
             control->addItem(state);
             c.onOtherTermRunningStatus(7, 3, 2, "x");
         },
         "terminals:id:states:audio",
         "terminals",
         1,
         {R"("kvalue":7)", R"("vvalue":2)"}},
        {"no microphone",
         [](RRtcEngineCallback &c) { c.onOtherTermRunningStatus(7, 3, 1, "x"); },
         "terminals:id:states:audio",
         "terminals",
         1,
         {R"("vvalue":0)"}},
        {"no camera",
         [](RRtcEngineCallback &c) { c.onOtherTermRunningStatus(7, 4, 0, "x"); },
         "terminals:id:states:video",
         "terminals",
         1,
         {R"("termid":7)", R"("state":0)"}},
        {"a camera reported where none was",
         [this](RRtcEngineCallback &c) {
             // Camera counterpart of the microphone rows, with kind 4 and value 1. Starting from
             // "no device" the camera is reported as state 1, closed, and not as open.
             Zq::RRazUvodaItemState state = control->termState(7);
             state.setVideoState(Zq::NoDevice);
             control->addItem(state);
             c.onOtherTermRunningStatus(7, 4, 1, "x");
         },
         "terminals:id:states:video",
         "terminals",
         1,
         {R"("termid":7)", R"("state":1)"}},
        {"a camera reported where one is open",
         [this](RRtcEngineCallback &c) {
             // With an open camera stored, the same report keeps state 2. Always sending 1 for a
             // present camera would show a running picture as closed.
             Zq::RRazUvodaItemState state = control->termState(7);
             state.setVideoState(Zq::Open);
             control->addItem(state);
             c.onOtherTermRunningStatus(7, 4, 1, "x");
         },
         "terminals:id:states:video",
         "terminals",
         1,
         {R"("termid":7)", R"("state":2)"}},
        {"video power without a room component",
         [](RRtcEngineCallback &c) { c.onOtherTermRunningStatus(7, 6, 1, "x"); },
         "",
         "",
         0,
         {}},
        {"share marks forbidden",
         [](RRtcEngineCallback &c) { c.onOtherTermRunningStatus(7, 5, 2, "x"); },
         "conferences:id:states:mark:changed",
         "conference",
         1,
         {R"("value":false)"}},
        {"another running status kind",
         [](RRtcEngineCallback &c) { c.onOtherTermRunningStatus(7, 7, 1, "x"); },
         "",
         "",
         0,
         {}},
        // The live broadcast: the play address only while it runs faultless.
        {"live running",
         [](RRtcEngineCallback &c) {
             // Fills every setting that the message has to carry on. The reason "default" does not
             // count as a fault, so the play address goes out, and the text itself is still passed
             // on as brief_reason.
             VimoroRtc::LiveInfo info;
             info.livestate = 1;
             info.liveplayurl = "rtmp://play/1";
             info.setting.chairman = "chair";
             info.setting.subject = "weekly";
             info.setting.ispublic = 0;
             info.setting.livepwd = "pw";
             info.setting.isuserec = 1;
             VimoroRtc::ZQConferenceAbnormal fine;
             fine.reason = "default";
             c.OnIndTerCRSLiveState(info, fine);
         },
         "conferences:id:states:live",
         "sdkcallback",
         1,
         {R"("liveplayurl":"rtmp://play/1")", R"("istate":1)", R"("brief_reason":"default")",
          R"("chairman":"chair")", R"("subject":"weekly")", R"("isPublic":0)", R"("livePwd":"pw")",
          R"("isuserec":1)", R"("startTime":"")"}},
        {"live running without a fault text",
         [](RRtcEngineCallback &c) {
             // State 2 counts as running too, and a fault with no text is no fault, so the address
             // is kept.
             VimoroRtc::LiveInfo info;
             info.livestate = 2;
             info.liveplayurl = "rtmp://play/3";
             c.OnIndTerCRSLiveState(info, {});
         },
         "conferences:id:states:live",
         "sdkcallback",
         1,
         {R"("liveplayurl":"rtmp://play/3")", R"("istate":2)"}},
        {"live running with a fault",
         [err](RRtcEngineCallback &c) {
             // A fault blanks the address but does not change the reported state: istate stays 1
             // while liveplayurl is empty. A reader of the message cannot tell from istate alone
             // whether there is something to play.
             VimoroRtc::LiveInfo info;
             info.livestate = 1;
             info.liveplayurl = "rtmp://play/1";
             c.OnIndTerCRSLiveState(info, err);
         },
         "conferences:id:states:live",
         "sdkcallback",
         1,
         {R"("liveplayurl":"")", R"("istate":1)", R"("cur_error":5)", R"("brief_reason":"brief")"}},
        {"live stopped",
         [](RRtcEngineCallback &c) {
             // The engine still supplies an address here, but livestate is left at its default,
             // which is expected as istate 0. The address must therefore be dropped because of the
             // state, not because it was missing.
             VimoroRtc::LiveInfo info;
             info.liveplayurl = "rtmp://play/1";
             c.OnIndTerCRSLiveState(info, {});
         },
         "conferences:id:states:live",
         "sdkcallback",
         1,
         {R"("liveplayurl":"")", R"("istate":0)"}},
        {"live settings changed: the stored broadcast with the new settings",
         [this](RRtcEngineCallback &c) {
             // The settings event brings neither address nor state, so both have to come from the
             // stored broadcast, which this puts in place first. The address and state 1 must
             // survive the event while the subject changes from "old" to "new".
             control->masterCtrl()->cache()->modifyConfStatus([](Zq::RRtcConfStatus &status) {
                 slothjson::RLiveInfo_t stored;
                 stored.liveplayurl = "rtmp://play/2";
                 stored.result.istate = 1;
                 stored.livesetinfo.subject = "old";
                 status.setLiveinfo(stored);
             });
             VimoroRtc::LiveSetting setting;
             setting.subject = "new";
             setting.digest = "about";
             c.OnIndLiveSettingChanged(setting);
         },
         "conferences:id:states:live",
         "sdkcallback",
         1,
         {R"("liveplayurl":"rtmp://play/2")", R"("istate":1)", R"("subject":"new")",
          R"("digest":"about")"}},
        // Another terminal of our account: its kind and its cameras after
        // the change.
        {"same account's terminal changed",
         [](RRtcEngineCallback &c) {
             // The device code 0x4112 gives kind 1 here although the category is 0x10009. For a
             // terminal joining in the ordinary way that category would win and give 10, as the
             // kind table further down shows. The terminal id comes from the event's argument
             // because the change itself carries none.
             VimoroRtc::SameTermChangeInfo info;
             info.fromtype = 1;
             info.std_termtype = 0x4112;
             info.termtype = 0x10009;
             c.OnSameAccountIntoMeetingChangeInfo(7, info);
         },
         "terminals:id:info",
         "terminals",
         1,
         {R"("termid":7)", R"("fromType":1)", R"("termType":1)", R"("nickName":"")"}},
        {"same account's cameras changed: the new ones",
         [](RRtcEngineCallback &c) {
             // The old list is filled so that a mix-up of the two would show in the body. Both new
             // cameras are expected with their own id and order, and their online flags become
             // states: true gives 2 and false gives 1.
             VimoroRtc::SameTermChangeVideoDeviceInfo info;
             info.oldSources = {{4, "old", 0, true}};
             info.newSources = {{0, "front", 0, true}, {1, "desk", 3, false}};
             c.OnSameAccountIntoMeetingDevicesChangeInfo(7, info);
         },
         "terminals:id:devices:videos",
         "terminals",
         1,
         {R"("termid":7)", R"({"id":0,"pri":0,"name":"front")",
          R"("state":2,"controlType":0,"protocolType":0,"isOnline":true)",
          R"({"id":1,"pri":3,"name":"desk")",
          R"("state":1,"controlType":0,"protocolType":0,"isOnline":false)"}},
        // The layouts the conference server announces.
        {"media processors' layouts",
         [](RRtcEngineCallback &c) {
             // Two layouts must travel in one message and in their order. The second sets nothing
             // but its type, so the layoutmode 0 expected beside type 5 also checks that no value
             // of the first layout leaks into it.
             VimoroRtc::ZQLayoutInfo first;
             first.layouttype = 2;
             first.layoutmode = 4;
             first.chairfollow = 1;
             VimoroRtc::ZQPaneInfo pane;
             pane.paneindex = 3;
             pane.terid = 7;
             first.panes = {pane};
             VimoroRtc::ZQLayoutInfo second;
             second.layouttype = 5;
             c.onScreenZQLayoutInfo({first, second});
         },
         "zq:rmessage:endpoint:razuvoda:layout:layouts:id:sdk",
         "conference",
         1,
         {R"({"layoutinfos":[{"layouttype":2,"layoutmode":4,"chairfollow":1,"panes":[{)",
          R"("paneindex":3)", R"("layouttype":5,"layoutmode":0)"}},
        {"no layouts",
         [](RRtcEngineCallback &c) { c.onScreenZQLayoutInfo({}); },
         "zq:rmessage:endpoint:razuvoda:layout:layouts:id:sdk",
         "conference",
         1,
         {R"({"layoutinfos":[]})"}},
        {"templates on offer",
         [](RRtcEngineCallback &c) {
             // This id is 2^53 + 1, the smallest positive whole number a double cannot hold. If
             // the id passed through a floating-point value on its way into the JSON, it would
             // come out ending in 992 instead of 993.
             VimoroRtc::ZQTemplateLayout t;
             t.templateid = 9007199254740993ull;
             t.layoutmode = 6;
             t.templatename = "lecture";
             c.OnIndTemplateInfo({t}, 1);
         },
         "zq:rmessage:endpoint:razuvoda:layout:layouts:id:sdktemplate",
         "conference",
         1,
         {R"("templateid":9007199254740993)", R"("layoutmode":6)", R"("templatename":"lecture")"}},
        {"templates without a default",
         [](RRtcEngineCallback &c) {
             // There is a template to offer, but the second argument is 0 and the event is
             // dropped. The row before differs in passing 1, so it is that argument, not the list,
             // which decides here.
             VimoroRtc::ZQTemplateLayout t;
             t.templateid = 4;
             c.OnIndTemplateInfo({t}, 0);
         },
         "",
         "",
         0,
         {}},
        {"same account's change of no terminal",
         [](RRtcEngineCallback &c) { c.OnSameAccountIntoMeetingChangeInfo(0, {}); },
         "",
         "",
         0,
         {}},
        {"same account's cameras of no terminal",
         [](RRtcEngineCallback &c) { c.OnSameAccountIntoMeetingDevicesChangeInfo(-3, {}); },
         "",
         "",
         0,
         {}},
    };
    for (const Expect &row : rows) {
        // Some rows make the peer leave, and the posted message really removes it from the cache.
        // Without putting it back, the next rows that look up user 77 or terminal 7 would find
        // nobody.
        addPeer();
        // Cleared after the peer is restored, so that the count below covers this row's event
        // alone.
        control->posted.clear();
        row.raise(*callback);
        // For these rows silence is the whole expectation, and the checks below are skipped
        // because there is no message to read.
        if (row.topic.empty()) {
            EXPECT_TRUE(control->posted.empty()) << row.event;
            continue;
        }
        // Fatal rather than a plain expectation, because front() on an empty vector is undefined.
        // A row that posts nothing or twice thus ends the whole test, and the rows after it are
        // not run.
        ASSERT_EQ(control->posted.size(), 1u) << row.event;
        const slothjson::RMessage_t &m = control->posted.front();
        EXPECT_EQ(m.header.endpoint, row.topic) << row.event;
        EXPECT_EQ(m.header.sign, row.sign) << row.event;
        EXPECT_EQ(m.header.action, row.action) << row.event;
        EXPECT_EQ(m.header.from, "rtcengine") << row.event;
        EXPECT_EQ(m.header.to, "razuvoda") << row.event;
        EXPECT_EQ(m.header.schema, 0) << row.event;
        for (const std::string &part : row.bodyHas)
            EXPECT_NE(m.data.find(part), std::string::npos) << row.event << ": " << m.data;
    }
}

// Opening a cascaded share has two effects: the sharer, the name and the configuration go into the
// cache's record of another terminal's share, and one message is posted. Both are checked, so
// whoever handles the message can read the same share from the cache.
TEST_F(EngineCallback, ACascadeShareIsKeptBeforeItIsPosted)
{
    VimoroRtc::ZQConfigureDualVideo config;
    config.avtype = 2;
    config.sharedaudio = 1;
    control->posted.clear();
    callback->OnCasRecvDualVideoOpen(9, "slides", config);
    // A copy of the stored share, taken after the event, so the values compared below come from
    // the cache and not from the message.
    const slothjson::ROtherTermShare_t kept =
        control->masterCtrl()->cache()->selectROtherTermShareInfo();
    EXPECT_EQ(kept.termId, 9);
    EXPECT_EQ(kept.duovideoname, "slides");
    EXPECT_EQ(kept.configure.avtype, 2);
    ASSERT_EQ(control->posted.size(), 1u);
    EXPECT_EQ(control->posted[0].header.endpoint, "conferences:id:states:casshare");
    EXPECT_NE(control->posted[0].data.find(R"("duovideoname":"slides")"), std::string::npos);
}

// A share's status change reports a pause only from a running share (and a
// resume only from a paused one), then the mark permission in every case.
TEST_F(EngineCallback, AShareStatusChangeReportsThePauseAndTheMark)
{
    struct Case
    {
        const char *what;
        // The share state put into the cache before the event: 2 is running, 4 is paused and 0 is
        // no share. The callback compares the new pause flag with this state to decide whether
        // anything changed.
        int projector;
        bool paused;
        // All endpoints expected, in order. The list is compared whole, so an extra message or the
        // mark posted ahead of the projector state fails too.
        std::vector<std::string> topics;
    };
    // Projector 2 with the pause flag set is a change and gives two messages. Projector 2 without
    // it is none and gives the mark alone. Projector 4 without the flag is the resume, two
    // messages again. With projector 0 there is nothing to pause, so the mark is all that goes
    // out.
    const Case cases[] = {
        {"paused while running",
         2,
         true,
         {"conferences:id:states:projector", "conferences:id:states:mark:changed"}},
        {"running while running", 2, false, {"conferences:id:states:mark:changed"}},
        {"resumed while paused",
         4,
         false,
         {"conferences:id:states:projector", "conferences:id:states:mark:changed"}},
        {"paused with no share", 0, true, {"conferences:id:states:mark:changed"}},
    };
    for (const Case &c : cases) {
        // Set anew for each case, because the event before it may have moved the stored state. The
        // record is emptied afterwards, so only what the status change posts is counted.
        control->masterCtrl()->cache()->updateProjectorState(c.projector);
        control->posted.clear();
        VimoroRtc::ZQConfigureDualVideo config;
        config.isPauseSendDualVideo = c.paused;
        config.isAllowMark = true;
        callback->OnRecvDualVideoStatusChange(config);
        std::vector<std::string> topics;
        for (const slothjson::RMessage_t &m : control->posted)
            topics.push_back(m.header.endpoint);
        EXPECT_EQ(topics, c.topics) << c.what;
    }
}

// Walks one media processor through a chain of screen reports, each building on the last: screen 1
// goes from 5 to 6, screen 2 is added with 7, screen 1 is removed, and an unknown operation leaves
// {2, 7}. Operation 1 sets a screen and 2 removes it.
TEST_F(EngineCallback, MediaProcessorScreensAreSetReplacedAndRemoved)
{
    VimoroRtc::ZQMediaPInfo mp;
    mp.channelid = 3;
    mp.screens.push_back({1, 5});
    // The processor has to be in the table first, since screen reports change nothing for one that
    // is not held.
    control->updateAllMPInfo({mp});
    // Reads the table again at each call, so every check sees what is stored at that moment and
    // not an earlier copy.
    const auto screens = [&] {
        std::vector<std::pair<int, int>> out;
        for (const VimoroRtc::ZQMediaPScreenInfo &s : control->selectMPInfo(3).screens)
            out.emplace_back(s.screenid, s.screentype);
        return out;
    };
    using Screens = std::vector<std::pair<int, int>>;
    callback->onMPScreenInfo(3, 1, 6, 1);
    EXPECT_EQ(screens(), (Screens{{1, 6}})) << "replaced, not added";
    callback->onMPScreenInfo(3, 2, 7, 1);
    EXPECT_EQ(screens(), (Screens{{1, 6}, {2, 7}}));
    callback->onMPScreenInfo(3, 1, 0, 2);
    EXPECT_EQ(screens(), (Screens{{2, 7}}));
    callback->onMPScreenInfo(3, 2, 0, 9);
    EXPECT_EQ(screens(), (Screens{{2, 7}})) << "another op changes nothing";
    // A processor never announced stays unknown: no record of it (nor of
    // the "not held" answer) is stored beside the announced one.
    callback->onMPScreenInfo(8, 1, 1, 1);
    EXPECT_EQ(control->selectMPInfo(8).channelid, -1);
    // Looking up 8 alone would not show a stray entry: the answer for a processor not held has
    // channelid -1, and storing that answer back would add a record under -1. Counting the whole
    // table rules this out.
    const std::list<VimoroRtc::ZQMediaPInfo> kept =
        control->masterCtrl()->cache()->selectAllMPInfo();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().channelid, 3);
}

TEST_F(EngineCallback, AFailedJoinSetsTheConferenceIdle)
{
    // Moved away from 0 first, so that the 0 checked at the end can only come from the refused
    // join and not from the starting value.
    control->updateConfActivity(2);
    VimoroRtc::GroupMeetingRoomInfo g;
    callback->onRspJoinConf(false, VimoroRtc::ZQConferenceAbnormal(), 1, g);
    EXPECT_EQ(control->masterCtrl()->cache()->infoTable()->selectConfActivity(), 0);
}

// Raises the events on the hub's signal set instead of on the callback, which checks the wiring
// between them. The channel leave with this code must bring the same text as a user who joined
// twice, but as a message about the conference and not about a terminal.
TEST_F(EngineCallback, TheHubReachesTheCallbackThroughTheFullSet)
{
    control->posted.clear();
    ZQ::ZQSdk::instance()->getRtcEngineSignals()->onUserAudioMute(77);
    ZQ::ZQSdk::instance()->getRtcEngineSignals()->onChannelLeaveConfirm(0x4004B);
    ASSERT_EQ(control->posted.size(), 2u);
    EXPECT_EQ(control->posted[0].header.endpoint, "terminals:id:states:audio");
    EXPECT_EQ(control->posted[1].header.endpoint, "conferences:id");
    EXPECT_NE(control->posted[1].data.find("ter Join Conf twice"), std::string::npos);
}

// The control core releases the engine wrapper before its callback goes;
// the callback's teardown must not bring a wrapper back.
TEST_F(EngineCallback, TeardownLeavesNoEngineWrapperBehind)
{
    // Without this check the last expectation would also pass if no wrapper had ever existed.
    // current() reports the wrapper without creating one, so asking does not disturb the result.
    ASSERT_NE(ZQ::ZQSdk::current(), nullptr);
    // Destroys the callback along with the control core, so nothing below may touch the callback
    // any more.
    control.reset();
    EXPECT_EQ(ZQ::ZQSdk::current(), nullptr);
}

// A lost recording or broadcast is asked again through the live wrapper
// only: after the release, and during it (here from a frame listener the
// release lets go), the restarts answer -1 and bring no wrapper, nor an
// engine-owning underline, back.
TEST_F(EngineCallback, RestartsDuringOrAfterTheReleaseBringNoWrapperBack)
{
    // The using-declarations make the two restart methods callable from the test, so they can be
    // run directly instead of through an event that leads to them. The object shares the fixture's
    // control core but is a second callback beside the core's own.
    struct Restarting : RRtcEngineCallback
    {
        using RRtcEngineCallback::restartLive;
        using RRtcEngineCallback::restartRecording;
        using RRtcEngineCallback::RRtcEngineCallback;
    } events(control.get());
    ZQ::ZQSdk::release();
    ASSERT_EQ(ZQ::ZQSdk::current(), nullptr);
    ASSERT_EQ(ZQ::ZQSdkUnderline::current(), nullptr);
    EXPECT_EQ(events.restartRecording(VimoroRtc::ZQConferenceCtrlMeetingRecord()), -1);
    EXPECT_EQ(events.restartLive(VimoroRtc::ZQConferenceCtrlStartMeetingLive()), -1);
    EXPECT_EQ(ZQ::ZQSdk::current(), nullptr);
    EXPECT_EQ(ZQ::ZQSdkUnderline::current(), nullptr);

    // Runs a given function when it is destroyed. Owned by a listener, it gives the test a way to
    // execute code at the moment the wrapper lets its listeners go.
    struct AtRelease
    {
        std::function<void()> run;
        ~AtRelease() { run(); }
    };
    // The starting values are the opposite of what is expected: ran must become true, liveWrapper
    // false, and both answers -1. If the function never ran, each of the checks below would fail
    // instead of passing on leftovers.
    bool ran = false;
    int recording = 0, live = 0;
    bool liveWrapper = true;
    auto guard = std::make_shared<AtRelease>();
    guard->run = [&] {
        ran = true;
        liveWrapper = ZQ::ZQSdk::live() != nullptr;
        recording = events.restartRecording(VimoroRtc::ZQConferenceCtrlMeetingRecord());
        live = events.restartLive(VimoroRtc::ZQConferenceCtrlStartMeetingLive());
    };
    // The wrapper was released above, so instance() has to make a new one. The listener's capture
    // holds a second reference to the guard, and that capture is the reason for adding it; no
    // frame is expected here.
    ZQ::ZQSdk::instance()->addFrameDataListener(
        [guard](int, int, int, const VimoroRtc::VideoFrame &) {});
    // Outside a release both accessors give the same wrapper. They part during the release, when
    // live() must already answer null, and the restarts have to go by that.
    ASSERT_EQ(ZQ::ZQSdk::live(), ZQ::ZQSdk::current());
    // Drops the test's own reference, leaving the listener's as the last one. Otherwise the guard
    // would outlive the release, and its function would run too late to see the wrapper half gone.
    guard.reset();
    ZQ::ZQSdk::release();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(liveWrapper);
    EXPECT_EQ(recording, -1);
    EXPECT_EQ(live, -1);
    EXPECT_EQ(ZQ::ZQSdk::current(), nullptr);
    EXPECT_EQ(ZQ::ZQSdkUnderline::current(), nullptr);
}

// What reaches the user interface as pushes.
struct UiRecorder : RDaveVOCallback
{
    // Keeps a copy of each push, so that its header and body can be checked after the hub's call
    // has returned.
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        pushes.push_back(msg);
        return 0;
    }
    std::vector<slothjson::RMessage_t> pushes;
};

// The engine's conference calls, recorded: what would leave this client.
class LeavingCalls : public RRtcConferenceEngine
{
public:
    // The one call that logs its text as well as its name, so a test can tell which message was
    // about to be sent. The recipients are not recorded.
    int SendTermsMessage(const std::list<int> &, const std::string &text) override
    {
        return log("SendTermsMessage:" + text);
    }
    int StartMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &) override
    {
        return log("StartMeetingRecord");
    }
    int StopMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &) override
    {
        return log("StopMeetingRecord");
    }
    int StartMeetingLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &) override
    {
        return log("StartMeetingLive");
    }
    int StopMeetingLive(const VimoroRtc::ZQConferenceCtrlStopMeetingLive &) override
    {
        return log("StopMeetingLive");
    }
    int LockConf(bool) override { return log("LockConf"); }
    int SetCallWaitingState(bool, bool) override { return log("SetCallWaitingState"); }
    int DropTerm(const std::vector<int> &, int) override { return log("DropTerm"); }
    int MasterTransfer(std::uint32_t) override { return log("MasterTransfer"); }
    int MuteAudio(std::uint32_t, bool) override { return log("MuteAudio"); }
    int MuteAudioAllTerm(bool) override { return log("MuteAudioAllTerm"); }
    int ChairEndConf() override { return log("ChairEndConf"); }
    // Common end of all the calls above: the name is added in order of arrival and 0 is returned
    // whatever was asked. The hub therefore sees the same result from each of them, and nothing
    // reaches a real engine.
    int log(const std::string &call)
    {
        calls.push_back(call);
        return 0;
    }
    // Compared as a whole list where a call is expected, and checked for being empty where nothing
    // may leave.
    std::vector<std::string> calls;
};

// A peer's text as a bus envelope on a topic, claiming a sender.
std::string peerEnvelope(const std::string &endpoint, const char *from, const std::string &body)
{
    // Builds the same header and body a genuine bus message has and turns it into text, because
    // that is the form in which a peer's message arrives. The sender is whatever the caller
    // passes, which lets a row pose as any part of the program.
    std::string text;
    slothjson::dump_to_string(
        RMessageTool::make_msg(
            RMessageTool::make_msg_header("client", endpoint.c_str(), "razuvoda", from, 0, 1),
            body),
        text);
    return text;
}

// Other terminals' messages: only from terminals the cache holds, only to
// the user interface, naming the terminal they came from; nothing of them
// enters the hub or leaves this client.
TEST_F(EngineCallback, PeerMessagesAreHeardOnlyFromKnownTerminalsOnPeerTopics)
{
    // Feeds chat, plain text and whole envelopes from known and unknown terminals into the
    // callback while recorders stand at both exits of the hub: the user interface and the engine.
    // The control core's own record shows whether any of it entered as a bus message.
    UiRecorder ui;
    LeavingCalls engine;
    RRtcMasterControl *hub = control->masterCtrl();
    // The hub gets plain pointers to objects on this test's stack, so both have to be taken out
    // again before the test returns. The control core lives on until TearDown.
    hub->setDaveVOCallback(&ui);
    hub->setConferenceEngine(&engine);
    // The own terminal chairs: chair-only requests would be carried out.
    RRazUvodaCache *c = hub->cache();
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 1);
    c->updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    // The body claims terminal 3 wrote it: the push names terminal 7.
    const std::string claimed = R"({"ivalue":3,"svalue":"hi"})";
    struct Row
    {
        const char *what;
        std::function<void()> raise;
        // Empty: nothing of the kind.
        std::string pushed;
        // Shows where the author's id in the push comes from. The claimed body says ivalue 3, yet
        // the rows look for 7, the terminal that delivered it, next to the unchanged text "hi".
        std::string bodyHas;
    };
    // Two conditions have to hold for a push: the terminal is in the cache, and an envelope names
    // one of the two text topics. Terminal 9 fails the first even on a chat topic; the layout and
    // service topics fail the second even from terminal 7. A body of the wrong shape is still
    // shown, under terminal 7.
    const std::vector<Row> rows = {
        {"chat from terminal 7", [this] { callback->onRecvIMMessage(7, "hello"); },
         "conferences:id:ctrl:sendimmsg", R"("ivalue":7,"svalue":"hello")"},
        {"chat from an unknown terminal", [this] { callback->onRecvIMMessage(9, "hello"); }, "",
         ""},
        {"chat from terminal 0", [this] { callback->onRecvIMMessage(0, "hello"); }, "", ""},
        {"plain control text",
         [this] { callback->onRecvConfMessage(7, R"({"op":"cameraControl","move":8})"); },
         "conferences:id:ctrl:sendftpmsg", R"("ivalue":7)"},
        {"envelope on the chat topic, claiming the user interface",
         [&] {
             callback->onRecvConfMessage(
                 7, peerEnvelope("conferences:id:ctrl:sendimmsg", "davevo", claimed));
         },
         "conferences:id:ctrl:sendimmsg", R"("ivalue":7,"svalue":"hi")"},
        {"envelope on the control-text topic, claiming the engine",
         [&] {
             callback->onRecvConfMessage(
                 7, peerEnvelope("conferences:id:ctrl:sendftpmsg", "rtcengine", claimed));
         },
         "conferences:id:ctrl:sendftpmsg", R"("ivalue":7,"svalue":"hi")"},
        {"envelope on a peer topic with a body of another shape",
         [&] {
             callback->onRecvConfMessage(7, peerEnvelope("conferences:id:ctrl:sendftpmsg", "client",
                                                         R"({"termids":[1],"message":{}})"));
         },
         "conferences:id:ctrl:sendftpmsg", R"("ivalue":7)"},
        {"envelope setting the media processors' layout",
         [&] {
             callback->onRecvConfMessage(
                 7, peerEnvelope("zq:rmessage:endpoint:razuvoda:layout:layouts:id:sdk", "rtcengine",
                                 claimed));
         },
         "", ""},
        {"envelope asking the service",
         [&] {
             callback->onRecvConfMessage(
                 7, peerEnvelope("restfuls:confnoticesubscribe", "rtcengine", claimed));
         },
         "", ""},
        {"envelope from an unknown terminal",
         [&] {
             callback->onRecvConfMessage(
                 9, peerEnvelope("conferences:id:ctrl:sendimmsg", "client", claimed));
         },
         "", ""},
    };
    for (const Row &row : rows) {
        control->posted.clear();
        ui.pushes.clear();
        row.raise();
        if (row.pushed.empty()) {
            EXPECT_TRUE(ui.pushes.empty()) << row.what;
        } else {
            // Must hold before pushes[0] is read below, so the assertion is fatal.
            ASSERT_EQ(ui.pushes.size(), 1u) << row.what;
            EXPECT_EQ(ui.pushes[0].header.endpoint, row.pushed) << row.what;
            // The push is sent under this client's own name, whatever sender the peer's envelope
            // claimed.
            EXPECT_EQ(ui.pushes[0].header.from, "razuvoda") << row.what;
            EXPECT_NE(ui.pushes[0].data.find(row.bodyHas), std::string::npos)
                << row.what << ": " << ui.pushes[0].data;
        }
        EXPECT_TRUE(control->posted.empty()) << row.what;
        // The text after << is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(engine.calls.empty()) << row.what << ": " << engine.calls.front();
        engine.calls.clear();
    }
    // Both recorders are about to go out of scope, and the control core's teardown comes later.
    // Leaving them registered would hand the hub dangling pointers.
    hub->setConferenceEngine(nullptr);
    hub->setDaveVOCallback(nullptr);
}

// Every control topic this client serves for its own user interface, reached
// by a peer's envelope through the real control core and hub: nothing leaves
// the client, whoever the envelope claims to be. The same request from the
// user interface does reach the engine, so the scripted engine would see it.
TEST_F(EngineCallback, PeerEnvelopesOnControlTopicsMakeNothingLeave)
{
    UiRecorder ui;
    LeavingCalls engine;
    RRtcMasterControl *hub = control->masterCtrl();
    hub->setDaveVOCallback(&ui);
    hub->setConferenceEngine(&engine);
    RRazUvodaCache *c = hub->cache();
    // Makes the own terminal the chair, so that a request needing chair rights would be carried
    // out. Without this, silence from the engine could mean a missing right rather than a refused
    // peer.
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 1);
    c->updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    struct Row
    {
        const char *topic;
        std::string body;
        // What the user interface's own request (under the sender the
        // facade gives it) makes the engine do.
        const char *ownFrom;
        // The exact entry the recorder must hold after the own request. It proves that the body is
        // valid and the topic is served, so the empty record for the peer means something.
        const char *ownCall;
    };
    // Six topics with bodies that work as real requests. In the second one the text to send sits
    // inside message.data, which is why its entry reads "SendTermsMessage:d".
    const std::vector<Row> rows = {
        {"conferences:id:ctrl:sendimmsg", R"({"ivalue":-1,"svalue":"spam"})", "davevo",
         "SendTermsMessage:spam"},
        {"conferences:id:ctrl:sendftpmsg", R"({"termids":[7],"message":{"type":"f","data":"d"}})",
         "davevo", "SendTermsMessage:d"},
        {"conferences:id:states:record", R"({"value":true})", "client", "StartMeetingRecord"},
        {"conferences:id:states:live", R"({"isstart":true})", "client", "StartMeetingLive"},
        {"conferences:id:states:lockconf", R"({"value":true})", "client", "LockConf"},
        {"conferences:id:states:callwait", R"({"kvalue":true,"bvalue":false})", "client",
         "SetCallWaitingState"},
    };
    for (const Row &row : rows) {
        // Each topic is tried under every sender name the program itself uses, because a decision
        // based on the claimed sender would show up under just one of them.
        for (const char *from : {"client", "davevo", "rtcengine", "razuvoda"}) {
            ui.pushes.clear();
            control->posted.clear();
            callback->onRecvConfMessage(7, peerEnvelope(row.topic, from, row.body));
            EXPECT_TRUE(engine.calls.empty())
                << row.topic << " as " << from << ": " << engine.calls.front();
            EXPECT_TRUE(control->posted.empty()) << row.topic << " as " << from;
            // Some of the topics are shown to the user and others are not, so the number of pushes
            // is left open. Any push must carry terminal 7, even for the chat body that claims
            // ivalue -1.
            for (const slothjson::RMessage_t &push : ui.pushes)
                EXPECT_NE(push.data.find(R"("ivalue":7)"), std::string::npos)
                    << row.topic << " as " << from << ": " << push.data;
            engine.calls.clear();
        }
        // The user interface's own request, through the facade's entry.
        const slothjson::RMessageResponse_t answer =
            control->RRtcControl::handleRMessage(RMessageTool::make_msg(
                RMessageTool::make_msg_header("davevo", row.topic, "razuvoda", row.ownFrom, 0, 1),
                row.body));
        // The list must hold exactly this one call. The request went through the base class's
        // method directly, so it is not in the posted record, and the answer's code and text are
        // printed to explain a refusal.
        EXPECT_EQ(engine.calls, std::vector<std::string>{row.ownCall})
            << row.topic << " answered " << answer.result.code << " " << answer.result.des;
        engine.calls.clear();
    }
    // Same need as in the test before: the two locals have to leave the hub before they are
    // destroyed.
    hub->setConferenceEngine(nullptr);
    hub->setDaveVOCallback(nullptr);
}

// The rejoin limits are the user's setting: a peer's envelope on their topic
// and the engine's own message, whatever sender either claims, change
// nothing and make nothing leave; the engine's message enters as the
// engine's, never as the user interface's. The user interface's own request
// sets them.
TEST_F(EngineCallback, RejoinLimitsAndEngineMessagesNeverActInOurName)
{
    UiRecorder ui;
    LeavingCalls engine;
    RRtcMasterControl *hub = control->masterCtrl();
    hub->setDaveVOCallback(&ui);
    hub->setConferenceEngine(&engine);
    RRazUvodaCache *c = hub->cache();
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 1);
    c->updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    // Starting values that differ from the ones in the request below, 3 against 99 and 1 against
    // 0, so a change to either limit is visible.
    c->updateReJoinCount(3);
    c->updateWaitReJoinMin(1);
    // kvalue is the number of rejoins and vvalue the minutes to wait, as the last part of this
    // test shows when the user interface's request turns them into 99 and 0.
    const std::string limits = R"({"kvalue":99,"vvalue":0,"type":0})";
    struct Row
    {
        const char *topic;
        std::string body;
    };
    // Each topic runs under each of the five sender names, first as a peer's text and then as a
    // message from the engine. That makes 25 rounds, all of which must leave the limits alone.
    const std::vector<Row> rows = {
        {"conferences:id:rejoin:info", limits},
        {"conferences:id:ctrl:sendimmsg", R"({"ivalue":-1,"svalue":"spam"})"},
        {"conferences:id:ctrl:sendftpmsg", R"({"termids":[7],"message":{"type":"f","data":"d"}})"},
        {"conferences:id:states:lockconf", R"({"value":true})"},
        {"conferences:id:states:callwait", R"({"kvalue":true,"bvalue":false})"},
    };
    for (const Row &row : rows) {
        for (const char *from : {"client", "client:pad", "davevo", "rtcengine", "razuvoda"}) {
            const std::string what = std::string(row.topic) + " as " + from;
            ui.pushes.clear();
            control->posted.clear();
            control->reported.clear();
            callback->onRecvConfMessage(7, peerEnvelope(row.topic, from, row.body));
            EXPECT_TRUE(control->posted.empty()) << "peer " << what;
            // A peer's text is only shown, as terminal 7's; the rejoin limits
            // are no text of anyone.
            if (std::string(row.topic) == "conferences:id:rejoin:info") {
                // Stricter than the check that follows, which would also accept a push naming
                // terminal 7. For this topic there must be none at all.
                EXPECT_TRUE(ui.pushes.empty()) << "peer " << what;
            }
            for (const slothjson::RMessage_t &push : ui.pushes)
                EXPECT_NE(push.data.find(R"("ivalue":7)"), std::string::npos)
                    << "peer " << what << ": " << push.data;

            // The same envelope once more, now parsed and handed in as a message of the engine.
            // The claimed sender is still in it, which is what the sender check below relies on.
            slothjson::RMessage_t raw;
            ASSERT_TRUE(slothjson::load_from_string(peerEnvelope(row.topic, from, row.body), raw));
            callback->onRtcEngineMessage(raw);
            // Fatal because reported[0] is read next. Peer texts post nothing, as checked above,
            // so this one entry belongs to the engine's message.
            ASSERT_EQ(control->reported.size(), 1u) << "engine " << what;
            // posted collects both entries. A count of 1 beside one reported message means that
            // nothing came in through handleRMessage as well.
            EXPECT_EQ(control->posted.size(), 1u) << "engine " << what << " entered as the user's";
            // The callback must overwrite the sender: an envelope claiming "davevo" or "client"
            // still enters as "rtcengine". Otherwise the handling behind it would take it for a
            // request of the user.
            EXPECT_EQ(control->reported[0].header.from, "rtcengine") << "engine " << what;

            EXPECT_TRUE(engine.calls.empty()) << what << ": " << engine.calls.front();
            // Read from the cache after both attempts, so one check covers the peer's text and the
            // engine's message.
            EXPECT_EQ(c->selectRejoinCount(), 3) << what;
            EXPECT_EQ(c->selectWaitReJoinMin(), 1) << what;
            engine.calls.clear();
        }
    }
    // The user interface's own request, through the facade's entry.
    for (const char *from : {"client", "davevo"}) {
        // Put back to 3 before each sender, because the 99 left by "client" would otherwise
        // satisfy the check for "davevo" without anything having been set. The waiting time is
        // reset at the end of the round for the same reason.
        c->updateReJoinCount(3);
        const slothjson::RMessageResponse_t answer =
            control->RRtcControl::handleRMessage(RMessageTool::make_msg(
                RMessageTool::make_msg_header("davevo", "conferences:id:rejoin:info", "razuvoda",
                                              from, 0, 1),
                limits));
        EXPECT_EQ(answer.result.code, 100u) << from;
        EXPECT_EQ(c->selectRejoinCount(), 99) << from;
        EXPECT_EQ(c->selectWaitReJoinMin(), 0) << from;
        c->updateWaitReJoinMin(1);
    }
    // Setting the limits is a local matter: even the accepted requests must not cause an engine
    // call.
    EXPECT_TRUE(engine.calls.empty());
    hub->setConferenceEngine(nullptr);
    hub->setDaveVOCallback(nullptr);
}

// A recording the service keeps losing is started again by a chair or
// co-host only, and only a few times in a row.
TEST_F(EngineCallback, LostRecordingsRestartOnlyWithChairRightsAndAFewTimes)
{
    // Overrides the restart so that it is counted instead of reaching the engine; the decision
    // whether to restart stays with the real callback. It works on the fixture's control core, so
    // its messages land in the same record.
    struct Counting : RRtcEngineCallback
    {
        using RRtcEngineCallback::RRtcEngineCallback;
        int restartRecording(const VimoroRtc::ZQConferenceCtrlMeetingRecord &) override
        {
            // The comma expression raises the counter and then returns 0, the answer the callback
            // gets for each attempt.
            return ++restarts, 0;
        }
        int restarts = 0;
    } counting(control.get());
    VimoroRtc::ZQConferenceAbnormal lost;
    lost.errorcode = RRtcEngineCallback::kRecordLostCode;
    VimoroRtc::ZQConferenceAbnormal fine;
    RRazUvodaCache *c = control->masterCtrl()->cache();

    // Without chair rights: the state is posted, nothing is started.
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    // The own terminal is 7 and the chair is 8, so this client lacks the chair's right. The lost
    // recording is still reported to the rest of the program, just not started again.
    c->updateConfTermIdByType(Zq::eTerminalType_Chair, 8);
    control->posted.clear();
    counting.OnIndTerCRSRecState(1, lost);
    EXPECT_EQ(counting.restarts, 0);
    ASSERT_EQ(control->posted.size(), 1u);
    EXPECT_EQ(control->posted[0].header.endpoint, "conferences:id:states:record");
    EXPECT_NE(control->posted[0].data.find(R"("recstate":1)"), std::string::npos);

    // As chair: restarted up to the cap, then no more until a good report.
    c->updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    // Three reports more than the cap allows. Without a limit the counter would end three above
    // it.
    for (int i = 0; i < RRtcEngineCallback::kMaxRecordRestarts + 3; ++i)
        counting.OnIndTerCRSRecState(1, lost);
    EXPECT_EQ(counting.restarts, RRtcEngineCallback::kMaxRecordRestarts);
    // A report without a fault starts nothing itself but ends the run of losses, so the next loss
    // is restarted again and the counter goes to one above the cap.
    counting.OnIndTerCRSRecState(2, fine);
    EXPECT_EQ(counting.restarts, RRtcEngineCallback::kMaxRecordRestarts);
    counting.OnIndTerCRSRecState(1, lost);
    EXPECT_EQ(counting.restarts, RRtcEngineCallback::kMaxRecordRestarts + 1);
}

// One indication must do two things: set the hand in the cached state of terminal 7 and post the
// change. The message has to come in through the engine's entry, which is why the reported list is
// checked next to the posted one.
TEST_F(EngineCallback, HandUpIsStoredAndPosted)
{
    callback->OnTermHandUp(7, true);
    EXPECT_TRUE(control->termState(7).isHandup());
    ASSERT_FALSE(control->posted.empty());
    EXPECT_EQ(control->posted.back().header.endpoint, "terminals:id:states:handup");
    // A peer's hand is the engine's report, never the user's own request
    // (which would raise the own hand, and the call's echo again, for ever).
    ASSERT_FALSE(control->reported.empty());
    EXPECT_EQ(control->reported.back().header.from, "rtcengine");
}

// The engine's hand indications for a peer store what the general change of
// the hand stores on a twin peer (the stored state as its copy would be:
// the overall video state its camera says, a primary camera), and keep the
// speech list holding exactly the raised hands, in item-id order.
TEST_F(EngineCallback, HandIndicationsStoreWhatTheGeneralChangeOfTheHandStores)
{
    RRazUvodaCache *c = control->masterCtrl()->cache();
    // Terminal 7 (user 77) is the fixture's; 8 (user 88) its twin. Both are
    // stored without a primary camera and with an overall video state their
    // camera does not say.
    Zq::RRazUvodaItemState twin = c->termState(7);
    twin.setTerId(8);
    twin.setSuid(88);
    control->addItem(twin);
    // Gives both terminals the same deliberately inconsistent state: the one camera is open, the
    // primary camera is set to another value than a lone camera with order 0 would suggest, and
    // the overall state says closed. Changing the hand has to bring these into line in the same
    // way on both.
    for (uint32_t terId : {7u, 8u}) {
        Zq::RRazUvodaItemState raw = c->termState(terId);
        slothjson::RDevice_t cam;
        cam.type = 1;
        cam.options.id = 1;
        cam.options.pri = 0;
        cam.options.state = Zq::Open;
        raw.setVideos({cam});
        raw.setVideoPrimry(1, 1);
        raw.setVideoState(Zq::Closed);
        c->changeTermState(terId, raw);
    }
    // Every member, read in place (a copy would normalise it), the ids aside.
    const auto members = [c](uint32_t terId) {
        std::vector<std::string> out;
        c->terminalTable()->visitByTerminalId(terId, [&out](const Zq::RRazUvodaItemState &s) {
            // Created empty and then assigned, not copy-constructed, since the normalising copy
            // mentioned above would hide a difference in what is really stored. The ids are then
            // set to 0 because 7 and 8 must differ there.
            Zq::RRazUvodaItemState exact;
            exact = s;
            exact.setTerId(0);
            exact.setSuid(0);
            out = Zq::RRtcTest::membersOf(exact);
        });
        return out;
    };
    // Takes the terminal ids in the order the list gives them, so the comparison below covers both
    // the membership and the order.
    const auto speech = [c] {
        std::vector<uint32_t> ids;
        for (const auto &s : c->selectSpeechTermList())
            ids.push_back(s.terId());
        return ids;
    };
    // Raise, raise again, lower, lower again, raise once more. The repeats check that a hand
    // already up is not listed twice and that lowering one already down does no harm.
    const struct
    {
        bool up;
        std::vector<uint32_t> speech; // both terminals' hands alike
    } steps[] = {{true, {7, 8}}, {true, {7, 8}}, {false, {}}, {false, {}}, {true, {7, 8}}};
    for (size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(k);
        // Terminal 7 takes the way of the engine's indication and terminal 8 the general change of
        // the cached state. The stored members and the speech list are compared only after both
        // have had the same change.
        callback->OnTermHandUp(7, steps[k].up);
        c->modifyTermState(8, [up = steps[k].up](Zq::RRazUvodaItemState &s) {
            s.setHandup(up);
            return true;
        });
        EXPECT_EQ(c->termState(7).isHandup(), steps[k].up);
        EXPECT_EQ(members(7), members(8));
        EXPECT_EQ(speech(), steps[k].speech);
    }
}

// The kind of a terminal: its user type first, then its standard-device
// code; a room system's category wins over both. A change reported for a
// terminal of our own account knows neither the user type nor the codes of
// the kinds 4 and 3.
TEST(EngineMessageTool, TerminalKindFollowsUserTypeThenDeviceCode)
{
    // One set of inputs with two expected results: kind for a terminal described in full, and
    // sameAccountKind for a change of a terminal of the own account, which carries the code and
    // category but no user type.
    struct Row
    {
        int usertype;
        int code;
        int category;
        int kind;
        int sameAccountKind;
    };
    // User type 1 leaves the decision to the code: 0x2 gives 1 both ways. User type 2 with code
    // 0x1 gives 2, but the change, knowing only the code, gives 7. With category 0x10009 the same
    // input gives 10, while the change still gives 7. Code 3 gives 3 in full and 0 in a change.
    const Row rows[] = {
        {1, 0, 0, 0, 0},          {1, 0x2, 0, 1, 1},         {1, 0x4112, 0, 1, 1},
        {1, 0x9022, 0, 1, 1},     {1, 0x1, 0, 7, 7},         {1, 0x8121, 0, 7, 7},
        {1, 0x8012, 0, 8, 8},     {1, 0x8022, 0, 8, 8},      {5, 0x9023, 0, 4, 0},
        {1, 3, 0, 3, 0},          {1, 0x25, 0, 9, 9},        {1, 0x105, 0, 9, 9},
        {1, 0x9024, 0, 0, 0},     {2, 0x1, 0, 2, 7},         {6, 0x1, 0, 4, 7},
        {3, 0x2, 0, 3, 1},        {4, 0, 0, 5, 0},           {7, 0x25, 0, 6, 9},
        {2, 0x1, 0x10009, 10, 7}, {1, 0x25, 0x10009, 10, 9},
    };
    for (const Row &row : rows) {
        VimoroRtc::TermInfo info;
        info.usertype = row.usertype;
        info.std_termtype = row.code;
        info.termtype = row.category;
        EXPECT_EQ(RRtcEngineMsgTool::sdkChange__TermInfo(info).termType, row.kind)
            << "user type " << row.usertype << ", code " << row.code << ", category "
            << row.category;
        // Built from the same code and category as the full description above. fromtype is set to
        // 2 so that its passage into the result can be told from an unset field.
        VimoroRtc::SameTermChangeInfo change;
        change.std_termtype = row.code;
        change.termtype = row.category;
        change.fromtype = 2;
        const slothjson::RRazUvodaItemState_t changed =
            RRtcEngineMsgTool::sdkChange__TermInfo(change);
        EXPECT_EQ(changed.termType, row.sameAccountKind) << "changed code " << row.code;
        EXPECT_EQ(changed.fromType, 2);
        // The change names no terminal, so the id must stay at the message's default. A caller has
        // to fill it in, as the callback does with the id from its event.
        EXPECT_EQ(changed.termid, slothjson::RRazUvodaItemState_t().termid);
    }
}

// The engine's polling tables go on whole: the table's name and its change
// (2 removes the table from the cache) as the MC gave them.
TEST(EngineMessageTool, PollTablesKeepTheirNameAndChange)
{
    // The first table has members and the second has none and is marked with change 2. A table
    // announced for removal must still be passed on, because the receiver needs its id and change
    // to remove it.
    std::list<VimoroRtc::ZQAutoPollInfoTable> tables(2);
    tables.front().tableid = 4;
    tables.front().optype = 1;
    tables.front().name = "hall";
    tables.front().terms = {1001, 2002};
    tables.back().tableid = 5;
    tables.back().optype = 2;
    tables.back().name = "gone";
    const slothjson::RRtcPollTables_t out = RRtcEngineMsgTool::sdkChange__PollList(tables);
    ASSERT_EQ(out.pollLists.size(), 2u);
    EXPECT_EQ(out.pollLists.front().id, 4);
    EXPECT_EQ(out.pollLists.front().name, "hall");
    EXPECT_EQ(out.pollLists.front().optype, 1);
    EXPECT_EQ(out.pollLists.front().suids, (std::vector<int>{1001, 2002}));
    EXPECT_EQ(out.pollLists.back().id, 5);
    EXPECT_EQ(out.pollLists.back().name, "gone");
    EXPECT_EQ(out.pollLists.back().optype, 2);
    EXPECT_TRUE(out.pollLists.back().suids.empty());
}

// The roll-call status goes on whole: every roll-call list with its
// terminals, and each group of results under its own kind, each called
// terminal with the roll call it was called in.
TEST(EngineMessageTool, TheRollCallStatusKeepsEveryListAndResultGroup)
{
    VimoroRtc::ZQConfRollCallStatus status;
    status.isrollcall = true;
    status.maintermid = 7;
    status.rollcalls.resize(2);
    // 2^32 + 1, which would become 1 if cut to 32 bits. Further down the same id is expected again
    // beside the results, so both places must carry it in full.
    status.rollcalls.front().rcid = 0x100000001ull;
    status.rollcalls.front().rcname = "big";
    status.rollcalls.front().rcterlist.resize(2);
    status.rollcalls.front().rcterlist.front().terinfo.suid = 6001;
    status.rollcalls.front().rcterlist.back().terinfo.suid = 6002;
    status.rollcalls.back().rcid = 3;
    status.rollcalls.back().rcname = "small";
    // Builds a called terminal that names its roll call itself. Within one group the terminals can
    // come from different roll calls, so the name and id have to be kept for each.
    const auto called = [](uint64_t rcid, const char *name, uint32_t suid) {
        VimoroRtc::ZQRollCallTerInfo t;
        t.rcid = rcid;
        t.rcname = name;
        t.terinfo.suid = suid;
        return t;
    };
    // Four groups of kinds 1, 2, 3 and 1. The two of kind 1 become two entries of cur_pass and are
    // not merged, kind 2 becomes the one entry of cur_unpass, and kind 3 appears in neither, so
    // user 6004 is not in the result groups.
    status.results.push_back({1, {called(0x100000001ull, "big", 6001)}});
    status.results.push_back({2, {called(3, "small", 6003), called(0x100000001ull, "big", 6002)}});
    status.results.push_back({3, {called(3, "small", 6004)}});
    status.results.push_back({1, {called(3, "small", 6005)}});
    const slothjson::RRollCallStateOption_t out =
        RRtcEngineMsgTool::sdkChange__RollCallStatusInfo(status);
    EXPECT_TRUE(out.isrollcall);
    EXPECT_EQ(out.maintermid, 7);
    ASSERT_EQ(out.rollcalllist.size(), 2u);
    EXPECT_EQ(out.rollcalllist.front().table.id, 0x100000001ll);
    EXPECT_EQ(out.rollcalllist.front().table.name, "big");
    ASSERT_EQ(out.rollcalllist.front().terms.size(), 2u);
    EXPECT_EQ(out.rollcalllist.front().terms.back().suid, 6002);
    EXPECT_EQ(out.rollcalllist.back().table.id, 3);
    EXPECT_EQ(out.rollcalllist.back().table.name, "small");
    // A roll call without terminals is kept, with its name and an empty list, not skipped.
    EXPECT_TRUE(out.rollcalllist.back().terms.empty());
    ASSERT_EQ(out.cur_pass.size(), 2u) << "one entry a group";
    ASSERT_EQ(out.cur_pass.front().rollcallterms.size(), 1u);
    EXPECT_EQ(out.cur_pass.front().rollcallterms.front().term.suid, 6001);
    EXPECT_EQ(out.cur_pass.front().rollcallterms.front().table.name, "big");
    ASSERT_EQ(out.cur_pass.back().rollcallterms.size(), 1u);
    EXPECT_EQ(out.cur_pass.back().rollcallterms.front().term.suid, 6005);
    ASSERT_EQ(out.cur_unpass.size(), 1u) << "a group of another kind is left out";
    EXPECT_EQ(out.cur_unpass.front().type, 2);
    // Both terminals of the group survive in order, each with its own roll call: 6003 with table 3
    // and 6002 with 2^32 + 1. Taking the table from the first terminal for the whole group would
    // fail here.
    ASSERT_EQ(out.cur_unpass.front().rollcallterms.size(), 2u);
    EXPECT_EQ(out.cur_unpass.front().rollcallterms.front().term.suid, 6003);
    EXPECT_EQ(out.cur_unpass.front().rollcallterms.front().table.id, 3);
    EXPECT_EQ(out.cur_unpass.front().rollcallterms.front().table.name, "small");
    EXPECT_EQ(out.cur_unpass.front().rollcallterms.back().term.suid, 6002);
    EXPECT_EQ(out.cur_unpass.front().rollcallterms.back().table.id, 0x100000001ll);
}

// A broadcast the service keeps losing is started again by a chair or
// co-host only, and only a few times in a row.
TEST_F(EngineCallback, LostLiveBroadcastsRestartOnlyWithChairRightsAndAFewTimes)
{
    // Same arrangement as for the recordings: the decision is the real callback's, and the start
    // itself is replaced by a counter.
    struct Counting : RRtcEngineCallback
    {
        using RRtcEngineCallback::RRtcEngineCallback;
        int restartLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &) override
        {
            return ++restarts, 0;
        }
        int restarts = 0;
    } counting(control.get());
    VimoroRtc::ZQConferenceAbnormal lost;
    lost.errorcode = RRtcEngineCallback::kLiveLostCode;
    RRazUvodaCache *c = control->masterCtrl()->cache();

    // Chair is 8 and this client is 7, so the loss may be posted but not answered with a restart.
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    c->updateConfTermIdByType(Zq::eTerminalType_Chair, 8);
    control->posted.clear();
    counting.OnIndTerCRSLiveState({}, lost);
    EXPECT_EQ(counting.restarts, 0);
    ASSERT_EQ(control->posted.size(), 1u);
    EXPECT_EQ(control->posted[0].header.endpoint, "conferences:id:states:live");

    c->updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    // Runs past the cap by three reports to show that the counter stops at it.
    for (int i = 0; i < RRtcEngineCallback::kMaxLiveRestarts + 3; ++i)
        counting.OnIndTerCRSLiveState({}, lost);
    EXPECT_EQ(counting.restarts, RRtcEngineCallback::kMaxLiveRestarts);
    // A report without an error code ends the run of losses, so the following loss gets one more
    // restart although the cap had been reached.
    counting.OnIndTerCRSLiveState({}, {});
    counting.OnIndTerCRSLiveState({}, lost);
    EXPECT_EQ(counting.restarts, RRtcEngineCallback::kMaxLiveRestarts + 1);
    // Without control nothing is posted or started.
    struct Detached : RRtcEngineCallback
    {
        using RRtcEngineCallback::RRtcEngineCallback;
        int restartLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &) override
        {
            return ++restarts, 0;
        }
        int restarts = 0;
    } detached(nullptr);
    // This callback has no control core at all. Both events have to return early, and a lost
    // broadcast must not be restarted when there is nothing to ask about chair rights.
    detached.OnIndTerCRSLiveState({}, lost);
    detached.OnIndLiveSettingChanged({});
    EXPECT_EQ(detached.restarts, 0);
}

// A template whose id the message cannot carry is left out; the others are
// offered.
TEST_F(EngineCallback, TemplatesWithIdsTooWideAreLeftOut)
{
    VimoroRtc::ZQTemplateLayout wide;
    // The message carries ids as signed 64-bit numbers, whose largest value is 2^63 - 1. This id
    // is one above it and would turn negative; the second template uses exactly the largest value
    // and must be kept.
    wide.templateid = 1ull << 63;
    wide.templatename = "wide";
    VimoroRtc::ZQTemplateLayout fine;
    fine.templateid = (1ull << 63) - 1;
    fine.templatename = "fine";
    control->posted.clear();
    callback->OnIndTemplateInfo({wide, fine}, 1);
    ASSERT_EQ(control->posted.size(), 1u);
    // Parsed back instead of searched for fragments, because the test needs the number of
    // templates and the id as the receiver will see it.
    slothjson::RRtcSDKZQTemplateLayouts_t offered;
    ASSERT_TRUE(slothjson::load_from_string(control->posted[0].data, offered))
        << control->posted[0].data;
    ASSERT_EQ(offered.templatelayouts.size(), 1u);
    EXPECT_EQ(offered.templatelayouts[0].templatename, "fine");
    EXPECT_EQ(offered.templatelayouts[0].templateid, std::numeric_limits<int64_t>::max());
}

} // namespace

// Participants the engine removes are named by user id: the conference and
// terminal managers find them by it and take them out of the cache.
TEST_F(EngineCallback, RemovedParticipantsLeaveTheCacheByUserId)
{
    // User 77 is in the cache, 78 and 79 are not. The unknown ones must still be named in the
    // message and must not stop the removal of the known one.
    std::list<VimoroRtc::TermInfo> terms(3);
    const uint32_t suids[] = {77, 78, 79};
    auto s = std::begin(suids);
    for (VimoroRtc::TermInfo &t : terms) {
        t.suid = *s++;
        // No terminal id is given, so the removal has to find the participant by its user id.
        t.termid = 0;
    }
    EXPECT_EQ(RRtcEngineMsgTool::OnUpdateDelPaticipants(terms), R"({"participants":[77,78,79]})");

    // Makes sure the peer is really there beforehand; otherwise the last check would pass without
    // any removal.
    ASSERT_EQ(control->termState(7).suid(), 77);
    callback->onDelPaticipants(terms);
    ASSERT_FALSE(control->posted.empty());
    EXPECT_EQ(control->posted.back().header.endpoint, "terminals:paticipants");
    EXPECT_EQ(control->posted.back().header.action, 2);
    // The posted message has gone through the real handling by now, so terminal 7 no longer
    // answers with user 77.
    EXPECT_NE(control->termState(7).suid(), 77);
}
