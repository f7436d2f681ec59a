// The main-screen presenter carrying the participants panel's camera
// control: the request reaches the room with the rights re-checked, its
// answer goes to both views, the camera panel is shown by the window, and
// the participant's answer and the end of control reach the participants.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RParticipantBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class Room : public NullRoomControlMgr
{
public:
    bool chair = true;
    bool getIsChair() override { return chair; }
    rudvane::RResult reqVideoControl(uint64_t userId, rudvane::eRVideoCtrlOp op) override
    {
        note("reqVideoControl " + std::to_string(userId) + " " + std::to_string(int(op)));
        return {};
    }
};

class Participants : public FakeParticipantView
{
public:
    void reqVideoCtrResult(unsigned long long userId, int op, rudvane::RResult r) override
    {
        note("reqVideoCtrResult " + std::to_string(userId) + " " + std::to_string(op) + " " +
             (r.bSuccess ? "ok" : "failed"));
    }
    void onUserVideoControlApplyConfirm(unsigned long long userId, bool agree) override
    {
        note("applyConfirm " + std::to_string(userId) + (agree ? " 1" : " 0"));
    }
    void closeCameraControl(bool deselect) override
    {
        note(std::string("closeCameraControl ") + (deselect ? "1" : "0"));
        // As the real panel does: it reports its camera window hidden.
        if (echoEnd)
            signal_setCtrPTZCarmeraVisible(7, false);
    }
    void onUserVideoControlConfirm(unsigned long long userId, rudvane::eRVideoCtrlOp state) override
    {
        note("videoControlState " + std::to_string(userId) + " " + std::to_string(int(state)));
    }
    bool echoEnd = false;
};

class Window : public FakeMainWindow
{
public:
    void setCtrPTZCarmeraVisible(unsigned long long userId, bool visible) override
    {
        note("setCtrPTZCarmeraVisible " + std::to_string(userId) + (visible ? " 1" : " 0"));
    }
};

struct Scene
{
    QTemporaryDir dir;
    Room room;
    Window window;
    Participants participants;
    RRtcRoomCallBack roomEvents;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    std::unique_ptr<RMainScreenBusiness> business = std::make_unique<RMainScreenBusiness>();
    Scene()
    {
        param->roomCallBack = &roomEvents;
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        param->participantView = &participants;
        business->setSettingsPath(dir.filePath("davevo.ini"));
        business->init(param);
        window.forget();
        participants.forget();
        room.forget();
    }
};

using Calls = std::vector<std::string>;

} // namespace

TEST(ParticipantCameraPresenter, RequestsReachTheRoomAndTheAnswerBothViews)
{
    Scene s;
    s.participants.signal_reqVideoControl(7, 0, 0);
    EXPECT_EQ(s.room.count("reqVideoControl 7 0"), 1);
    EXPECT_EQ(s.participants.calls(), Calls{"reqVideoCtrResult 7 0 ok"});
    EXPECT_EQ(s.window.count("reqVideoCtrResult"), 1);

    // An application needs the rights now; a withdrawal or a stop does not.
    s.room.chair = false;
    s.participants.forget();
    s.participants.signal_reqVideoControl(7, 0, 0);
    EXPECT_EQ(s.room.count("reqVideoControl 7 0"), 1);
    EXPECT_TRUE(s.participants.calls().empty());
    s.participants.signal_reqVideoControl(7, 0, 3);
    EXPECT_EQ(s.room.count("reqVideoControl 7 3"), 1);
    EXPECT_EQ(s.participants.calls(), Calls{"reqVideoCtrResult 7 3 ok"});
}

TEST(ParticipantCameraPresenter, ThePanelTheAnswerAndTheEndReachTheirViews)
{
    Scene s;
    s.participants.signal_setCtrPTZCarmeraVisible(7, true);
    EXPECT_EQ(s.window.calls(), Calls{"setCtrPTZCarmeraVisible 7 1"});

    s.window.signal_closeCameraControl(true);
    EXPECT_EQ(s.participants.calls(), Calls{"closeCameraControl 1"});

    // The presenter gone, the views' signals reach nobody.
    s.business.reset();
    s.window.forget();
    s.participants.signal_setCtrPTZCarmeraVisible(7, false);
    s.participants.signal_reqVideoControl(7, 0, 3);
    EXPECT_TRUE(s.window.calls().empty());
    EXPECT_EQ(s.room.count("reqVideoControl 7 3"), 0);
}

// The participant's answer to an application reaches the participants
// through the participant presenter, once also beside the main-screen
// presenter.
TEST(ParticipantCameraPresenter, TheAnswerToAnApplicationReachesTheParticipantsOnce)
{
    for (const bool mainScreen : {false, true}) {
        SCOPED_TRACE(mainScreen ? "beside the main-screen presenter" : "alone");
        Scene s;
        if (!mainScreen)
            s.business.reset();
        RParticipantBusiness participantPresenter;
        participantPresenter.init(s.param);
        for (const bool agree : {true, false}) {
            // Answers are handed on in the order they came: the second one
            // seen means the first went everywhere it goes.
            s.roomEvents.onUserVideoControlApply(7, agree);
            s.roomEvents.onUserVideoControlApply(99, false);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return s.participants.count("applyConfirm 99 0") == 1; }, 30000));
            EXPECT_EQ(s.participants.count(std::string("applyConfirm 7 ") + (agree ? "1" : "0")),
                      1);
            s.participants.forget();
        }
    }
}

// The window's marks of control reach the participants with their user; the
// end the window reports is not echoed back to it, which has ended the
// control itself, while the participants' own end still reaches it.
TEST(ParticipantCameraPresenter, TheWindowsMarksReachTheParticipantsAndItsEndIsNotEchoed)
{
    Scene s;
    s.window.signal_setVideoControlState(7, 1);
    s.window.signal_setVideoControlState(7, 0);
    EXPECT_EQ(s.participants.calls(), (Calls{"videoControlState 7 1", "videoControlState 7 0"}));

    s.participants.forget();
    s.participants.echoEnd = true;
    s.window.signal_closeCameraControl(false);
    EXPECT_EQ(s.participants.calls(), Calls{"closeCameraControl 0"});
    EXPECT_TRUE(s.window.calls().empty());

    s.participants.signal_setCtrPTZCarmeraVisible(7, false);
    EXPECT_EQ(s.window.calls(), Calls{"setCtrPTZCarmeraVisible 7 0"});
}

// The window and the participants panel are not the presenter's: either may
// go first while the presenter and the room still report. What the other
// view or the room sends afterwards reaches the view that is left and never
// the one that has gone (the address checker sees any call into it).
TEST(ParticipantCameraPresenter, AViewThatHasGoneIsLeftOutAndTheOtherStillServed)
{
    for (const bool windowGoesFirst : {true, false}) {
        SCOPED_TRACE(windowGoesFirst ? "the window goes first" : "the participants go first");
        QTemporaryDir dir;
        Room room;
        RRtcRoomCallBack roomEvents;
        auto window = std::make_unique<Window>();
        auto participants = std::make_unique<Participants>();
        auto param = std::make_shared<Param>();
        param->roomCallBack = &roomEvents;
        param->roomControlMgr = &room;
        param->mainWindowView = window.get();
        param->participantView = participants.get();
        RMainScreenBusiness business;
        business.setSettingsPath(dir.filePath("davevo.ini"));
        business.init(param);

        if (windowGoesFirst) {
            // The participant's answer to an application reaches the panel
            // through the participant presenter, beside this one.
            RParticipantBusiness participantPresenter;
            participantPresenter.init(param);
            window.reset();
            participants->forget();
            participants->signal_setCtrPTZCarmeraVisible(7, true);
            participants->signal_setCtrPTZCarmeraVisible(7, false);
            roomEvents.onUserVideoControl(7, 1);
            roomEvents.onUserVideoControlApply(7, true);
            // The reports come in order: the window's handlers of both ran
            // before the participants' answer arrives.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return participants->count("applyConfirm 7 1") == 1; }, 30000));
        } else {
            participants.reset();
            window->forget();
            window->signal_closeCameraControl(true);
            window->signal_setVideoControlState(7, 1);
            roomEvents.onUserVideoControlApply(7, true);
            // A later report comes after the participants' handler of the
            // first one has run.
            roomEvents.onUserVideoControl(7, 1);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return window->count("onUserVideoControlConfirm") == 1; }, 30000));
            EXPECT_EQ(window->count("onUserVideoControlApplyConfirm"), 1);
        }
    }
}
