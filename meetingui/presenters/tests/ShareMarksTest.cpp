// The share presenter between the share window's marks and the share
// manager: finished records leave through the manager, and the records the
// manager reports on its own thread reach the window through the GUI
// thread's queue.
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/CaptureFakes.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// Plays the share manager: it keeps what the presenter sends and holds the callback the presenter
// registers, through which a test reports back as the manager would.
class MarkShare : public FakeShare
{
public:
    rudvane::RResult sendAnnotation(const rudvane::RAnnotationInfo &info) override
    {
        sent.push_back(info);
        return {};
    }
    // The pointer is only borrowed. It stays null until somebody registers, so a test may report
    // through it only after the presenter's init.
    void setCallBack(rudvane::RScreenShareCallBack *callBack) override { reports = callBack; }
    rudvane::RScreenShareCallBack *getCallBack() override { return reports; }
    rudvane::RScreenShareCallBack *reports = nullptr;
    std::vector<rudvane::RAnnotationInfo> sent;
    rudvane::eShareState getShareState() override { return state; }
    // May be changed in the middle of a test; the presenter gets the new value the next time it
    // asks.
    rudvane::eShareState state = rudvane::eShareRunning;
    int getShareUserId() override { return 9001; }
    rudvane::RResult setIsAllowMark(bool allow) override
    {
        allowances.push_back(allow);
        return {};
    }
    std::vector<bool> allowances;
};

// The notes keep only part of a rectangle: beginMark its x and width, updateMarkRect its y. A test
// that changes another side would see no difference. Mark records are kept whole in received,
// apart from the notes, so they do not appear in calls().
class MarkWindow : public FakeShareControlView
{
public:
    void updateOtherMark(const rudvane::RAnnotationInfo &info) override
    {
        received.push_back(info);
    }
    void beginMark(const rudvane::RtcRect &rect, const unsigned long long &userId,
                   int markType) override
    {
        note("beginMark " + std::to_string(rect.x) + "," + std::to_string(rect.width) + " by " +
             std::to_string(userId) + " type " + std::to_string(markType));
    }
    void updateMarkRect(const rudvane::RtcRect &rect, bool stop) override
    {
        note("updateMarkRect " + std::to_string(rect.y) + (stop ? " stop" : ""));
    }
    void setShareUserId(const unsigned long long &userId) override
    {
        note("setShareUserId " + std::to_string(userId));
    }
    void shareStopMark(bool withdrawn) override
    {
        note(std::string("shareStopMark ") + (withdrawn ? "1" : "0"));
    }
    std::vector<rudvane::RAnnotationInfo> received;
};

// The share state is noted as its number, so the expected strings depend on the enum's values:
// "stopWatchMark 1" is the running state.
class MarkMainWindow : public FakeMainWindow
{
public:
    void stopWatchMark(rudvane::eShareState state) override
    {
        note("stopWatchMark " + std::to_string(int(state)));
    }
    void updateAnnotationMarkStatus(bool allowed) override
    {
        note(std::string("updateAnnotationMarkStatus ") + (allowed ? "1" : "0"));
    }
};

TEST(SharePresenterMarks, RecordsGoOutThroughTheManagerAndComeBackToTheWindow)
{
    MarkShare share;
    MarkWindow window;
    auto param = std::make_shared<Param>();
    param->screenShareMgr = &share;
    param->shareControlView = &window;
    PelmarkShareBusiness presenter;
    FakeCapture capture;
    presenter.setCapture(capture.make());
    presenter.init(param);
    // An assertion that stops the test, since the reports below go through this pointer.
    ASSERT_NE(share.reports, nullptr);

    rudvane::RAnnotationInfo out;
    out.userId = 5001;
    out.operateType = 1;
    out.labelType = 3;
    out.leftUpX = 12.5f;
    out.resolutionX = 1280;
    // The signal runs the presenter's handler at once, so the record is already with the manager
    // on the next line. The size is asserted before the element is read.
    window.signal_sendMarkInfo(out);
    ASSERT_EQ(share.sent.size(), 1u);
    EXPECT_EQ(share.sent[0].userId, 5001);
    EXPECT_EQ(share.sent[0].labelType, 3);
    EXPECT_FLOAT_EQ(share.sent[0].leftUpX, 12.5f);
    EXPECT_EQ(share.sent[0].resolutionX, 1280);

    // Handed to the GUI thread, not run inside the report (which comes on
    // the share manager's thread).
    rudvane::RAnnotationInfo in;
    in.userId = 9001;
    in.operateType = 2;
    share.reports->onAnnotationConfirm(in);
    // Nothing has processed events since the report, so a queued record cannot have arrived yet;
    // one delivered directly would fail here. The wait that follows runs the event loop and lets
    // it through.
    EXPECT_TRUE(window.received.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.received.empty(); }, 30000));
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].userId, 9001);
    EXPECT_EQ(window.received[0].operateType, 2);
}

// The sharer's allowance of the others' marks, from the share window's more
// menu or a share's start, reaches the room through the share manager.
TEST(SharePresenterMarks, TheSharersAllowanceReachesTheShareManager)
{
    MarkShare share;
    MarkWindow window;
    auto param = std::make_shared<Param>();
    param->screenShareMgr = &share;
    param->shareControlView = &window;
    PelmarkShareBusiness presenter;
    FakeCapture capture;
    presenter.setCapture(capture.make());
    presenter.init(param);
    // The value goes there and back, so a handler that passed a constant or forwarded only the
    // first change would fail. The exact comparison also shows that init itself sends no
    // allowance.
    window.signal_allowAttendeeMark(false);
    window.signal_allowAttendeeMark(true);
    window.signal_allowAttendeeMark(false);
    EXPECT_EQ(share.allowances, (std::vector<bool>{false, true, false}));
}

// Follows one annotation from its start in the meeting window to the withdrawal and a new
// permission. The notes are not cleared between the steps, so later counts include the earlier
// calls.
TEST(SharePresenterMarks, TheMeetingWindowsAnnotationDrivesTheShareWindowUntilWithdrawn)
{
    MarkShare share;
    MarkWindow window;
    MarkMainWindow main;
    auto param = std::make_shared<Param>();
    param->screenShareMgr = &share;
    param->shareControlView = &window;
    param->mainWindowView = &main;
    PelmarkShareBusiness presenter;
    FakeCapture capture;
    presenter.setCapture(capture.make());
    presenter.init(param);

    // Begun over the share's rectangle: the sharer first, then the marks.
    rudvane::RtcRect rect;
    rect.x = 100;
    rect.y = 50;
    rect.width = 800;
    rect.height = 450;
    // The signal carries only the rectangle. The sharer's id 9001 is the share manager's answer,
    // and the presenter adds user 0 and type -1 itself. The full list is compared, so the order of
    // the two calls counts.
    main.signal_beginMark(rect);
    EXPECT_EQ(window.calls(),
              (std::vector<std::string>{"setShareUserId 9001", "beginMark 100,800 by 0 type -1"}));
    // Only y changes, from 50 to 70, because y is the side that the update's note shows.
    rect.y = 70;
    main.signal_updateMarkRect(rect, true);
    EXPECT_EQ(window.count("updateMarkRect 70 stop"), 1);
    // The end of the marks tells the meeting window the share's state.
    window.signal_stopWatchMark();
    // The window's signal carries no state; the presenter takes it from the share manager, which
    // says running.
    EXPECT_EQ(main.count("stopWatchMark 1"), 1);
    window.signal_hideMark();
    EXPECT_EQ(main.count("hideMark"), 1);

    // The sharer withdraws the permission (handed to the GUI thread): the
    // button goes, the tip is armed and the annotation ends.
    share.reports->onAnnotationMarkChanged(false);
    // Still zero straight after the report, which shows that the withdrawal waits in the queue.
    EXPECT_EQ(window.count("onStopMarkClicked"), 0);
    // Waits for the call expected last; once it is there, the button's update and the tip must
    // have been noted before it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.count("onStopMarkClicked") == 1; }, 30000));
    EXPECT_EQ(main.count("updateAnnotationMarkStatus 0"), 1);
    const std::vector<std::string> calls = window.calls();
    // Guards the index below: the size is unsigned, so with a single call 1 - 2 would wrap round
    // to a huge number.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "shareStopMark 1");
    // Allowed again: no end, the tip disarmed.
    share.reports->onAnnotationMarkChanged(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.count("shareStopMark 0") == 1; }, 30000));
    EXPECT_EQ(main.count("updateAnnotationMarkStatus 1"), 1);
    // The one end counted here is the withdrawal's; the new allowance must not add another.
    EXPECT_EQ(window.count("onStopMarkClicked"), 1);
}

// The presenter weighs an allowance against the share's state: true while paused gives the same
// calls as a withdrawal, with status 0, tip 1 and the annotation's end. The count of
// "updateAnnotationMarkStatus 1" staying 0 rules out a short flash of the button.
TEST(SharePresenterMarks, AnAllowanceWhileTheShareIsPausedCountsAsAWithdrawal)
{
    MarkShare share;
    share.state = rudvane::eSharePaused;
    MarkWindow window;
    MarkMainWindow main;
    auto param = std::make_shared<Param>();
    param->screenShareMgr = &share;
    param->shareControlView = &window;
    param->mainWindowView = &main;
    PelmarkShareBusiness presenter;
    FakeCapture capture;
    presenter.setCapture(capture.make());
    presenter.init(param);

    share.reports->onAnnotationMarkChanged(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.count("onStopMarkClicked") == 1; }, 30000));
    EXPECT_EQ(main.count("updateAnnotationMarkStatus 0"), 1);
    EXPECT_EQ(main.count("updateAnnotationMarkStatus 1"), 0);
    EXPECT_EQ(window.count("shareStopMark 1"), 1);

    // Running again, the next allowance is one.
    share.state = rudvane::eShareRunning;
    // The same report now has the opposite effect without a new init, so the state is looked up
    // for each report and not remembered from the start.
    share.reports->onAnnotationMarkChanged(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.count("shareStopMark 0") == 1; }, 30000));
    EXPECT_EQ(main.count("updateAnnotationMarkStatus 1"), 1);
    EXPECT_EQ(window.count("onStopMarkClicked"), 1);
}

// The main-screen presenter, not the share presenter, closes the marks on leaving. Only the share
// window is put into param, so the leave has to work without a main window or a room manager being
// set here.
TEST(SharePresenterMarks, LeavingTheRoomEndsAnAnnotationFirst)
{
    MarkWindow window;
    auto param = std::make_shared<Param>();
    param->shareControlView = &window;
    RMainScreenBusiness presenter;
    presenter.init(param);
    // The slot is called directly, so closeMark is expected by the time it returns, and exactly
    // once.
    presenter.slot_RoomLeaveConfirm(RFacadeResult());
    EXPECT_EQ(window.count("closeMark"), 1);
}

} // namespace
