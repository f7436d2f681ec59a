// The meeting program's pieces joined as Jolvern joins them, in one process:
// the program's own set-up (its tool-bar components and meeting window)
// registered with the real meeting engine over the RTC library's facade, which joins through a
// local HTTPS stand-in on the loopback call. The presenters must drive the very managers of the
// facade's root: the video area gets a tile for the user and each of the scene's two peers, the
// window's layout choice rearranges them, and a click on Mute or Camera reaches the library and
// comes back as the button's new state. The components' role questions are answered by the meeting
// context over the same managers: the user who opened the room is its chair and sees the chair's
// controls.
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/chat/RSignRecordWidget.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/chat/RVoteMainWidget.h"
#include "meetingui/mainwindow/RHandupComponent.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRazUvodaDevCallBack.h"
#include "meetingui/meetingcore/RRtcAudioDevCallBack.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcNetWorkCallback.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RRecordSubtitleBusiness.h"
#include "meetingui/presenters/RScreenControlBusiness.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "platform/guikit/RGraphicButton.h"
#include "programs/meeting/MeetingFacts.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "qtcore/views/RIMainWindowView.h"
#include "render/RRazUvodaRender.h"
#include "render/RRazUvodaRenderChannel.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RNetWorkMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "testsupport/LoopbackMeeting.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using meetingtest::JoinedMeeting;
using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

int styleOf(RGraphicButton *button)
{
    return button->property("CurStyle").toInt();
}

} // namespace

TEST(MeetingWindowWiring, ThePresentersDriveTheFacadesManagersFromTheWindowsButtons)
{
    // Jolvern's own set-up, with sign-in, votes and live subtitles switched
    // on in its settings.
    JoinedMeeting m;
    m.settings = "[TestControlBtn]\nBtnSign=true\nBtnVote=true\nBtnRealtimesubtitle=true\n";
    ASSERT_NO_FATAL_FAILURE(m.enter());
    LoopbackMeeting &meeting = m.meeting;
    JolvernViews &ui = *m.ui;
    Zq::RDaveVOView::RAudioComponent &audio = ui.audio;
    Zq::RDaveVOView::RVideoComponent &video = ui.video;
    Zq::RDaveVOView::RSignComponent &sign = ui.sign;
    Zq::RDaveVOView::RVoteComponent &vote = ui.vote;
    Zq::RDaveVOView::RRealtimesubtitleComponent &subtitle = ui.subtitle;
    RIMainWindowView *window = ui.window();
    ASSERT_NE(window, nullptr);
    auto *windowWidget = dynamic_cast<QWidget *>(window);
    ASSERT_NE(windowWidget, nullptr);
    // The window placed their buttons on itself.
    for (QWidget *button :
         {static_cast<QWidget *>(sign.button()), static_cast<QWidget *>(vote.button()),
          static_cast<QWidget *>(subtitle.button())}) {
        ASSERT_NE(button, nullptr) << "the window did not place a button";
        EXPECT_TRUE(windowWidget->isAncestorOf(button)) << button->objectName().toStdString();
    }
    ASSERT_NE(sign.window(), nullptr) << "the sign-in window is made with its button";
    ASSERT_NE(window->render(), nullptr) << "the window's video area has no render target";
    ASSERT_NE(audio.muteButton(), nullptr) << "the window did not place the Mute button";
    ASSERT_NE(video.cameraButton(), nullptr) << "the window did not place the Camera button";

    ZQPaasEngineImpl *engine = m.engine;

    // The record points at the root's own managers.
    rudvane::RRazUvodaEngine *root = Zq::RDaveVOPresenter::createRtcFacade()->rtcRoot();
    ASSERT_NE(root, nullptr);
    const std::shared_ptr<Param> param = engine->param();
    EXPECT_EQ(param->rtcRoot, root);
    EXPECT_EQ(param->roomControlMgr, root->getRoomControlMgr());
    EXPECT_EQ(param->videoStreamMgr, root->getVideoStreamMgr());
    EXPECT_EQ(param->videoDeviceMgr, root->getVideoDeviceMgr());
    EXPECT_EQ(param->audioDeviceMgr, root->getAudioDeviceMgr());
    EXPECT_EQ(param->screenShareMgr, root->getScreenShareMgr());
    EXPECT_EQ(param->mainWindowView, window);
    EXPECT_EQ(param->audioView, &audio);
    EXPECT_EQ(param->videoView, &video);
    EXPECT_EQ(param->signView, &sign);
    EXPECT_EQ(param->voteView, &vote);
    EXPECT_EQ(param->subtitleView, &subtitle);
    // The meeting data record asked the library's layout for its screens and
    // display modes.
    EXPECT_FALSE(Zq::RDaveVOPresenter::RDaveVOMeetingData::instance()->modes().modes.empty());
    EXPECT_FALSE(Zq::RDaveVOPresenter::RDaveVOMeetingData::instance()->screens().screens.empty());
    // The device, network and share reports reach the engine's adapters (the
    // share presenter listens to the share adapter).
    ASSERT_NE(param->videoDevCallBack, nullptr);
    ASSERT_NE(param->netWorkCallBack, nullptr);
    ASSERT_NE(param->shareCallBack, nullptr);
    ASSERT_NE(param->audioDevCallBack, nullptr);
    EXPECT_EQ(root->getVideoDeviceMgr()->getCallBack(), param->videoDevCallBack);
    EXPECT_EQ(root->getNetWorkMgr()->getCallBack(), param->netWorkCallBack);
    EXPECT_EQ(root->getAudioDeviceMgr()->getCallBack(), param->audioDevCallBack);
    // The stream manager's frames go to the render presenter.
    EXPECT_NE(root->getVideoStreamMgr()->getCallBack(), nullptr);

    // The window shown and the room joined (the first in the room).
    ASSERT_NO_FATAL_FAILURE(m.arrive());
    rudvane::RRoomControlMgr *control = root->getRoomControlMgr();
    // The context asks the very room-control manager: the first in the
    // room is its chair.
    Zq::RDaveVOPresenter::RDaveVOContext &context =
        Zq::RDaveVOPresenter::RDaveVOContext::instance();
    EXPECT_EQ(context.param(), param);
    EXPECT_EQ(context.domains(), meeting.server.baseUrl());
    EXPECT_TRUE(QTest::qWaitFor([&] { return context.isInMeeting(); }, 30000));
    EXPECT_EQ(context.localUserId(), control->getUserId(rudvane::eRUserIdType(4)));
    EXPECT_NE(context.localUserId(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return context.isChair(); }, 30000))
        << "the room's opener is not its chair";
    // The share window asks the same context: its chair, not sharing, may
    // clear everyone's marks; a plain participant of the scene may not.
    {
        Zq::RDaveVOView::PelmarkShareWindow shareWindow;
        feedMeetingFacts(shareWindow);
        const auto localId = std::uint64_t(context.localUserId());
        EXPECT_EQ(shareWindow.context().localUserId(), localId);
        EXPECT_TRUE(shareWindow.context().isHost());
        EXPECT_NE(shareWindow.shareUserId(), localId);
        EXPECT_TRUE(shareWindow.mayClearAll(localId)) << "the chair may not clear all marks";
        std::list<rudvane::RUserInfo> users;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                users.clear();
                context.getUserList(users);
                return std::any_of(users.begin(), users.end(), [&](const rudvane::RUserInfo &u) {
                    return u.userId != context.localUserId();
                });
            },
            30000));
        int peers = 0;
        for (const rudvane::RUserInfo &user : users) {
            if (user.userId == context.localUserId() || user.isCoHost)
                continue;
            ++peers;
            EXPECT_FALSE(shareWindow.mayClearAll(std::uint64_t(user.userId)))
                << "participant " << user.userId << " may clear all marks";
        }
        EXPECT_GT(peers, 0) << "the scene has no plain participant";
    }
    // The sign-in records are named after the room the context reports.
    {
        rudvane::RRoomInfo joined;
        ASSERT_TRUE(control->getRoomInfo(joined).bSuccess);
        EXPECT_FALSE(joined.roomId.empty());
        RSignRecordWidget *records = sign.window()->panel()->recordsPage();
        ASSERT_NE(records, nullptr);
        EXPECT_EQ(records->meetingFacts().roomId(), QString::fromStdString(joined.roomId));
        EXPECT_EQ(records->meetingFacts().roomName(), QString::fromStdString(joined.roomName));
    }
    // The video area: one rectangle each for the local user and the scene's
    // two peers.
    ASSERT_NE(engine->mainRender(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine->mainRender()->rects().size() == 3; }, 30000))
        << engine->mainRender()->rects().size() << " rectangles, roster of "
        << engine->mainScreenBusiness()->roster().size();

    // The layout engine is told of the primary screen, the main window.
    EXPECT_EQ(engine->presenters()->screens()->screenCount(), 1);
    // It learns the size of the window's video area too, so the library's
    // video selection binds the user and both peers to the display's
    // rectangles.
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ASSERT_NE(ctrl, nullptr);
    auto *selection = dynamic_cast<Zq::RRtc::RSelectVideoThread *>(ctrl->getVideoThread());
    ASSERT_NE(selection, nullptr);
    const auto boundTerminals = [&] {
        std::set<std::uint32_t> terms;
        for (const Zq::RRtc::RRtcModeRectSelect &s : selection->bindResult())
            if (s.mode() == 10001 && s.rect().width > 0)
                terms.insert(s.rectSelectBean().termId().terId());
        terms.erase(0);
        return terms.size();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return boundTerminals() == 3; }, 30000))
        << "the library's selection bound " << boundTerminals() << " terminals";

    // The tiles are the library's: each bound terminal in the rectangle its
    // layout engine placed, a channel of the window's render widget.
    using Geometry = std::map<int, std::tuple<double, double, double, double>>;
    const auto placed = [&] {
        Geometry g;
        for (const Zq::RDaveVOPresenter::RMeetingRect &r : param->layoutSource->modeRects(10001))
            if (engine->mainRender()->channel(r.rectId))
                g[r.rectId] = {r.rect.rectF.x, r.rect.rectF.y, r.rect.rectF.width,
                               r.rect.rectF.height};
        return g;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return placed().size() == 3; }, 30000))
        << placed().size() << " of the library's rectangles are drawn";
    const Geometry first = placed();
    const auto describe = [](const Geometry &g) {
        std::string text;
        for (const auto &[id, r] : g)
            text += std::to_string(id) + ":(" + std::to_string(std::get<0>(r)) + "," +
                    std::to_string(std::get<1>(r)) + "," + std::to_string(std::get<2>(r)) + "," +
                    std::to_string(std::get<3>(r)) + ") ";
        return text;
    };

    // A layout picked in the layout window (one large tile, the others
    // beside it, then four equal ones) reaches the library, which lays the
    // screen out again: the tiles move to the new rectangles.
    rudvane::LurmontMgr *layouts = root->getLayoutMgr();
    ASSERT_NE(layouts, nullptr);
    Geometry before = first;
    for (int style : {4, 104}) {
        float scale = 1.0f;
        rudvane::RRtcLayoutInfo fixed;
        ASSERT_TRUE(layouts->getFixLayout(style, &scale, fixed).bSuccess) << style;
        rudvane::RCurrentLayoutInfo picked;
        for (const rudvane::RRtcLayoutRect &r : fixed.rects) {
            rudvane::RCurrentLayoutRect rect;
            rect.rectId = r.rectId;
            rect.rectType = r.rectType;
            picked.rectList.push_back(rect);
        }
        engine->layoutBusiness()->onLayoutTypeChanged(style, picked);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const Geometry now = placed();
                return now.size() == 3 && now != before;
            },
            30000))
            << "style " << style << ": the tiles did not move from " << describe(before) << " to "
            << describe(placed());
        before = placed();
        EXPECT_EQ(engine->mainRender()->rects().size(), 3u) << style;
    }
    EXPECT_NE(before, first);

    // Unmute and mute (the button starts muted): each click reaches the
    // library, and the button shows the state the presenter then reports.
    // The library's room record marks the mute (2: off).
    for (int click = 0; click < 2; ++click) {
        const int style = styleOf(audio.muteButton());
        QTest::mouseClick(audio.muteButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return styleOf(audio.muteButton()) != style; }, 30000))
            << "click " << click << ": the Mute button stayed at style " << style;
        if (style == 0) { // an open microphone: the click mutes
            rudvane::RRoomInfo info;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return control->getRoomInfo(info).bSuccess && info.audioState == 2; }, 30000))
                << "click " << click << ": the library's microphone is at " << info.audioState;
        }
    }
    EXPECT_EQ(styleOf(audio.muteButton()), 1) << "the microphone ends muted";

    // The join asked for the camera: the library opened it when the own
    // terminal entered the terminal list, and the own tile shows video.
    Zq::RRtc::RRazUvodaComponent *camera = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return camera->videoStarted(); }, 30000))
        << "the camera did not open at the join";
    {
        rudvane::RRoomInfo info;
        EXPECT_TRUE(control->getRoomInfo(info).bSuccess);
        EXPECT_EQ(info.videoState, 1);
    }

    // Camera off and on (it joined on): the library's own video follows the
    // button (2 off, 1 on).
    for (int click = 0; click < 2; ++click) {
        const int style = styleOf(video.cameraButton());
        const int wanted = click == 0 ? 2 : 1;
        QTest::mouseClick(video.cameraButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return styleOf(video.cameraButton()) != style; }, 30000))
            << "click " << click << ": the Camera button stayed at style " << style;
        rudvane::RRoomInfo info;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return control->getRoomInfo(info).bSuccess && info.videoState == wanted; },
            30000))
            << "click " << click << ": the library's video is at " << info.videoState;
        // The own tile follows: closed (the camera-off picture) and open.
        // The own tile, once the library's layout holds it (on a slow
        // machine the layout may come after the click's answer).
        Zq::RRazUvodaRenderChannel *own = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const int self = control->getUserId(rudvane::eRUserIdType(4));
                for (const Zq::RDaveVOPresenter::RMeetingRect &r :
                     param->layoutSource->modeRects(10001))
                    if (r.userId == self)
                        own = engine->mainRender()->channel(r.rectId);
                return own != nullptr;
            },
            30000));
        ASSERT_NE(own, nullptr) << "click " << click << ": the layout has no own tile";
        EXPECT_TRUE(QTest::qWaitFor([&] { return own->isVideoOpen() == (click == 1); }, 30000))
            << "click " << click << ": the own tile is "
            << (own->isVideoOpen() ? "open" : "closed");
    }

    // The subtitle presenter's permission reaches the subtitle view.
    ASSERT_EQ(subtitle.subtitleLimit(), 1);
    engine->presenters()->subtitle()->slot_changeRealTimeSubtitleLimit(2);
    EXPECT_EQ(subtitle.subtitleLimit(), 2);
    // The vote window, opened by its button, and the sign-in window close
    // when the room confirms the leave, through their presenters.
    QTest::mouseClick(vote.button(), Qt::LeftButton);
    ASSERT_NE(vote.window(), nullptr) << "the Vote button made no vote window";
    // The chair may start a vote: the window offers its New button.
    auto *newVote = vote.window()->findChild<QWidget *>("pushButton_NewVote");
    ASSERT_NE(newVote, nullptr);
    EXPECT_FALSE(newVote->isHidden()) << "the chair is offered no new vote";
    vote.window()->show();
    sign.window()->show();
    engine->leaveRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return meeting.answers.left > 0; }, 30000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return vote.window()->isHidden() && sign.window()->isHidden(); }, 30000))
        << "vote window " << (vote.window()->isHidden() ? "hidden" : "shown") << ", sign-in window "
        << (sign.window()->isHidden() ? "hidden" : "shown");
    meeting.releaseVideo();
    EXPECT_EQ(root->getVideoStreamMgr()->getCallBack(), nullptr);
    meeting.close();
    m.engine = nullptr;
    // The facade went with the engine: the context answers for no meeting.
    EXPECT_EQ(context.param(), nullptr);
    EXPECT_FALSE(context.isChair());
}
