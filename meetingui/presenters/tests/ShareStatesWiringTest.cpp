// Another participant's share in the loopback meeting, as the presenters see
// it: the real engine over the RTC library's facade, joined through a local
// HTTPS stand-in, with a simulated peer whose share the call server starts,
// pauses, resumes and stops. Each state must reach the engine's share
// adapter, and through it the layout presenter's view and the share
// presenter's share-limit panel, while the share presenter's own reports
// keep arriving.
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "meetingui/presenters/tests/LayoutFakes.h"
#include "meetingui/presenters/tests/Recorder.h"
#include "meetingui/sharewindow/PelmarkShareLimitCountDownwgt.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "messages/PelmarkShareReq_t.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "testsupport/GtestWait.h"
#include "testsupport/LoopbackMeeting.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::LurmontBusiness;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RRtcScreenShareCallBack;

namespace {

// The share component's face: notes the panel refreshes it is asked for.
class ShareView : public RIMeetingShareView, public presenterfakes::Recorder
{
public:
    void hideShareWidgets() override {}
    void hideShareSettingsMenu() override {}
    void resetApplyShareWidget() override {}
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) override
    {
        note("config " + std::to_string(config.shareLimitTimes));
    }
    void upRoomDetailInfo() override {}
    void onChairTransfer(int) override {}
    void onCoHostChanged() override {}
    void refreshShareState() override { note("refresh"); }
    void hideApplyShareWidget() override {}
    bool isShareMediaActive() override { return false; }
    void setShareMediaPlaying(bool) override {}
    void closeShareMedia() override {}
    void noticeNoOutPutDeviceAudio() override {}
    void onNeedAudioData(char *, int) override {}
    QWidget *getPlayShareMedia() override { return nullptr; }
    void showShareLimitWidget(bool) override {}
    void showShareMinApp() override {}
    bool startPlayShareMedia() override { return false; }
    void showApplyShareWidget() override {}
    void setChangeMeetSkin() override {}
};

uint64_t conferenceOf(IFOSTREL::LoopbackFostrel &mc)
{
    for (const IFOSTREL::LoopbackCommand &c : mc.commands())
        if (c.confid != 0)
            return c.confid;
    return 0;
}

std::vector<std::string> shareNotes(const presenterfakes::Recorder &view)
{
    std::vector<std::string> notes;
    for (const std::string &call : view.calls())
        if (call.rfind("share ", 0) == 0)
            notes.push_back(call);
    return notes;
}

// The meeting window's face: notes the tips it is asked to show.
class TipWindow : public presenterfakes::FakeMainWindow
{
public:
    void showShowTipWidget(const std::string &text) override { note("tip " + text); }
};

} // namespace

TEST(ShareStatesWiring, APeersPauseAndResumeReachTheLayoutAndTheSharePanel)
{
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(R"({"*": {"entry": "admit", "peers": [{"suid": 9001, "name": "Ada"}]}})");
    ShareView shareView;
    Param views;
    views.meetingShareView = &shareView;
    Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = meeting.open(views);
    ASSERT_TRUE(engine->initialize(meeting.configuration()));
    const std::shared_ptr<Param> param = engine->param();
    ASSERT_NE(param->shareCallBack, nullptr);
    // The share presenter leaves the engine's adapter on the share manager.
    EXPECT_EQ(param->screenShareMgr->getCallBack(), param->shareCallBack);

    presenterfakes::LayoutView layoutView;
    LurmontBusiness layout(&layoutView);
    layout.init(param);
    QSignalSpy states(param->shareCallBack,
                      &RRtcScreenShareCallBack::signal_OtherShareStateChanged);
    QSignalSpy everyState(param->shareCallBack,
                          &RRtcScreenShareCallBack::signal_OtherShareStateChanged);

    meeting.joinRoom();
    QUENLOR_WAIT_UNTIL(meeting.answers.answered > 0);
    ASSERT_EQ(meeting.answers.joined, 1);
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    IFOSTREL::TermRecord ada;
    QUENLOR_WAIT_UNTIL(mc->botBySuid(9001, ada));
    const uint64_t confid = conferenceOf(*mc);
    ASSERT_NE(confid, 0u);
    const int32_t own = mc->ownTermId();
    // The opener of the room is its chair, who sees the share-limit panel.
    QUENLOR_WAIT_UNTIL(param->roomControlMgr->getIsChair());

    const auto pause = [&](bool paused) {
        mc->inject([confid, own, paused](IFOSTREL::IFostrelInfoSink &s) {
            IFOSTREL::SharePropertyRecord share;
            share.pauseChanged = true;
            share.isPauseSendDualVideo = paused;
            s.OnIndConfStatusToTerm(confid, own, share);
        });
    };
    const auto lastState = [&]() -> int {
        return states.isEmpty() ? -1 : states.last().at(1).value<rudvane::eShareState>();
    };
    const auto lastShareNote = [&]() -> std::string {
        const std::vector<std::string> notes = shareNotes(layoutView);
        return notes.empty() ? std::string() : notes.back();
    };
    // The peer shares, pauses, resumes and stops; each state reaches the
    // adapter, the layout window's share area (which names the sharer while
    // the share runs or is paused) and the chair's share-limit panel.
    struct Step
    {
        const char *what;
        std::function<void()> act;
        int state;
        std::string layoutNote;
    };
    const Step steps[] = {
        {"the peer shares", [&] { mc->botShare(ada.termid, true); }, rudvane::eShareRunning,
         "share 1 Ada"},
        {"the peer pauses", [&] { pause(true); }, rudvane::eSharePaused, "share 1 Ada"},
        {"the peer resumes", [&] { pause(false); }, rudvane::eShareRunning, "share 1 Ada"},
        {"the peer stops", [&] { mc->botShare(ada.termid, false); }, rudvane::eShareNone,
         "share 0"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        states.clear();
        layoutView.forget();
        const int refreshes = shareView.count("refresh");
        step.act();
        QUENLOR_WAIT_UNTIL(lastState() == step.state);
        QUENLOR_WAIT_UNTIL(lastShareNote().rfind(step.layoutNote, 0) == 0);
        QUENLOR_WAIT_UNTIL(shareView.count("refresh") > refreshes);
    }
    // Each state reached the adapter once: a start the engine reports on
    // two of its interfaces is still one start.
    std::vector<int> seen;
    for (const QList<QVariant> &report : everyState) {
        seen.push_back(report.at(1).value<rudvane::eShareState>());
        EXPECT_EQ(report.at(0).toInt(), 9001) << "a report names someone else";
    }
    const std::vector<int> once = {rudvane::eShareRunning, rudvane::eSharePaused,
                                   rudvane::eShareRunning, rudvane::eShareNone};
    EXPECT_EQ(seen, once);

    engine->leaveRoom();
    QUENLOR_WAIT_UNTIL(meeting.answers.left > 0);
}

TEST(ShareStatesWiring, TheChairEndingOurShareStopsItWithTheNotice)
{
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(R"({"*": {"entry": "admit", "peers": [{"suid": 9001, "name": "Ada"}]}})");
    ShareView shareView;
    TipWindow window;
    Param views;
    views.meetingShareView = &shareView;
    views.mainWindowView = &window;
    Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = meeting.open(views);
    ASSERT_TRUE(engine->initialize(meeting.configuration()));
    Zq::RDaveVOPresenter::PelmarkShareBusiness *share = engine->presenters()->share();
    ASSERT_NE(share, nullptr);
    meeting.joinRoom();
    QUENLOR_WAIT_UNTIL(meeting.answers.answered > 0);
    ASSERT_EQ(meeting.answers.joined, 1);
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);

    // Our first screen is shared.
    slothjson::PelmarkShareReq_t request;
    request.mode = 10001;
    request.screenname = "screen";
    shareView.signal_startShare(request);
    QUENLOR_WAIT_UNTIL(share->isSharing());
    const uint64_t confid = conferenceOf(*mc);
    ASSERT_NE(confid, 0u);
    const int32_t own = mc->ownTermId();
    const int closes = mc->count("IndAssistVideoClose");

    // The call server tells us the chair ended it.
    mc->inject(
        [confid, own](IFOSTREL::IFostrelInfoSink &s) { s.OnIndStopSendAssistVideo(confid, own); });
    QUENLOR_WAIT_UNTIL(!share->isSharing());
    QUENLOR_WAIT_UNTIL(mc->count("IndAssistVideoClose") > closes);
    QUENLOR_WAIT_UNTIL(window.count("tip The moderator ends the sharing") == 1);

    engine->leaveRoom();
    QUENLOR_WAIT_UNTIL(meeting.answers.left > 0);
}

TEST(ShareStatesWiring, TheChairsSharePermissionsReachTheCallServerAndComeBack)
{
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(R"({"*": {"entry": "admit", "peers": [{"suid": 9001, "name": "Ada"}]}})");
    ShareView shareView;
    Param views;
    views.meetingShareView = &shareView;
    Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = meeting.open(views);
    ASSERT_TRUE(engine->initialize(meeting.configuration()));
    const std::shared_ptr<Param> param = engine->param();
    rudvane::RRScreenShareMgr *share = param->screenShareMgr;
    ASSERT_NE(share, nullptr);
    QSignalSpy configs(param->shareCallBack,
                       &RRtcScreenShareCallBack::signal_ScreenShareConfigConfirm);
    meeting.joinRoom();
    QUENLOR_WAIT_UNTIL(meeting.answers.answered > 0);
    ASSERT_EQ(meeting.answers.joined, 1);
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    QUENLOR_WAIT_UNTIL(param->roomControlMgr->getIsChair());
    const auto lastStatus = [&]() {
        IFOSTREL::LoopbackCommand last;
        for (const IFOSTREL::LoopbackCommand &c : mc->commands())
            if (c.name == "IndConfStatusToMC2")
                last = c;
        return last;
    };
    const auto kept = [&]() {
        rudvane::RScreenConfig config;
        share->getScreenConfig(config);
        return config;
    };

    // Each setting reaches the call server alone, and the others stay.
    struct Row
    {
        const char *what;
        std::function<rudvane::RResult()> set;
        int64_t mask;
        const char *field;
        int64_t value;
    };
    const Row rows[] = {
        {"a ten-minute limit", [&] { return share->setScreenShareLimitTimes(600); }, 0x20,
         "shareLimitTimes", 600},
        {"only the chair shares",
         [&] { return share->setScreenSharePower(rudvane::eScreenSharePower(1)); }, 0x10,
         "allowShareMasterOnly", 1},
        {"the watermark on", [&] { return share->setScreenShareWaterMark(true); }, 0x40,
         "isWaterMark", 1},
    };
    int sent = mc->count("IndConfStatusToMC2");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const rudvane::RResult result = row.set();
        EXPECT_TRUE(result.bSuccess) << result.strErrorReason;
        ++sent;
        QUENLOR_WAIT_UNTIL(mc->count("IndConfStatusToMC2") >= sent);
        const IFOSTREL::LoopbackCommand c = lastStatus();
        EXPECT_EQ(c.num("mask"), row.mask);
        EXPECT_EQ(c.num(row.field), row.value);
    }
    // Each change comes back from the call server like anyone's, its report
    // naming only the field it changed: the views keep the rest (the
    // watermark switched on last leaves the limit and who may share). A
    // report hands on what the conference holds when it is read, so an
    // earlier change's report may already carry a later change; once one
    // carries the last change, every later one does too, and the share
    // manager holds all three (an earlier report read before the watermark
    // was in may have set it back for a while).
    const auto last = [&]() { return configs.last().at(0).value<rudvane::RScreenConfig>(); };
    QUENLOR_WAIT_UNTIL(!configs.isEmpty() && last().isWaterMark);
    EXPECT_EQ(last().shareLimitTimes, 600) << "the watermark's report took the limit away";
    EXPECT_EQ(last().sharePower, 1);
    EXPECT_EQ(kept().shareLimitTimes, 600);
    EXPECT_EQ(kept().sharePower, 1);
    EXPECT_TRUE(kept().isWaterMark);
    // The conference the call server keeps holds all three.
    EXPECT_EQ(mc->shareProperties().shareLimitTimes, 600);
    EXPECT_EQ(mc->shareProperties().allow_share_actor, 1);
    EXPECT_TRUE(mc->shareProperties().isWaterMark);

    // The call server announces a limit another chair set: the cache the
    // share window counts down from holds it, and the views hear of it.
    const uint64_t confid = conferenceOf(*mc);
    const int32_t own = mc->ownTermId();
    // Reports of our own changes may still be on their way (they carry the
    // old limit): the one that counts is the first with the new limit.
    mc->inject([confid, own](IFOSTREL::IFostrelInfoSink &s) {
        IFOSTREL::SharePropertyRecord announced;
        announced.shareLimitTimes = 1200;
        s.OnIndConfStatusToTerm2(confid, own, 0x20, announced);
    });
    QUENLOR_WAIT_UNTIL(last().shareLimitTimes == 1200);
    EXPECT_EQ(last().sharePower, 1) << "the announced limit took who may share away";
    EXPECT_TRUE(last().isWaterMark);
    EXPECT_EQ(kept().shareLimitTimes, 1200);
    // The chair's limit panel shows it.
    QUENLOR_WAIT_UNTIL(shareView.count("config 1200") >= 1);

    // Once the chair is Ada's, ours is refused and nothing changes.
    IFOSTREL::TermRecord ada;
    ASSERT_TRUE(mc->botBySuid(9001, ada));
    mc->chairTransfer(ada.termid);
    QUENLOR_WAIT_UNTIL(!param->roomControlMgr->getIsChair());
    const int before = mc->count("IndConfStatusToMC2");
    const rudvane::RResult refused = share->setScreenShareLimitTimes(300);
    EXPECT_FALSE(refused.bSuccess);
    EXPECT_NE(refused.strErrorReason.find("notmaster"), std::string::npos)
        << refused.strErrorReason;
    EXPECT_EQ(mc->count("IndConfStatusToMC2"), before);

    engine->leaveRoom();
    QUENLOR_WAIT_UNTIL(meeting.answers.left > 0);
}

TEST(ShareStatesWiring, AShareLimitTheChairSetCountsDownInOurShareWindow)
{
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(R"({"*": {"entry": "admit", "peers": [{"suid": 9001, "name": "Ada"}]}})");
    ShareView shareView;
    Zq::RDaveVOView::PelmarkShareWindow window;
    Param views;
    views.meetingShareView = &shareView;
    views.shareControlView = &window;
    Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = meeting.open(views);
    ASSERT_TRUE(engine->initialize(meeting.configuration()));
    const std::shared_ptr<Param> param = engine->param();
    meeting.joinRoom();
    QUENLOR_WAIT_UNTIL(meeting.answers.answered > 0);
    ASSERT_EQ(meeting.answers.joined, 1);
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    QUENLOR_WAIT_UNTIL(param->roomControlMgr->getIsChair());

    // The chair's limit panel asks for ten minutes.
    const int sent = mc->count("IndConfStatusToMC2");
    shareView.signal_setScreenShareLimitTimes(600);
    QUENLOR_WAIT_UNTIL(mc->count("IndConfStatusToMC2") > sent);

    // Our share's window counts those ten minutes down.
    slothjson::PelmarkShareReq_t request;
    request.mode = 10001;
    request.screenname = "screen";
    shareView.signal_startShare(request);
    QUENLOR_WAIT_UNTIL(window.isShareing());
    Zq::RDaveVOView::PelmarkShareLimitCountDownwgt *countdown = window.countdown();
    ASSERT_NE(countdown, nullptr) << "no count-down for a limited share";
    EXPECT_TRUE(countdown->isCounting());
    EXPECT_TRUE(countdown->isVisible());
    const QString text = countdown->timeText();
    EXPECT_TRUE(text == Zq::RDaveVOView::PelmarkShareLimitCountDownwgt::formatTime(600) ||
                text == Zq::RDaveVOView::PelmarkShareLimitCountDownwgt::formatTime(599))
        << text.toStdString();

    Zq::RDaveVOPresenter::PelmarkShareBusiness *share = engine->presenters()->share();
    share->slot_stopShare();
    QUENLOR_WAIT_UNTIL(!window.isShareing());
    engine->leaveRoom();
    QUENLOR_WAIT_UNTIL(meeting.answers.left > 0);
}
