// The main-screen presenter and a video picked in the participants panel:
// the window's camera control ends with the view-content reason, and only
// while the presenter lives.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// Only the tip call is overridden, so that its reason and user id become part of the recorded text
// and the test can compare both.
class TipWindow : public FakeMainWindow
{
public:
    void showCtrPTZAbnormalTip(int reason, unsigned long long userId) override
    {
        note("showCtrPTZAbnormalTip " + std::to_string(reason) + " " + std::to_string(userId));
    }
};

// The order of the members matters: the presenter is declared last and so destroyed first, while
// the room, the views and the callback whose plain addresses it got through param still exist.
struct LayoutScene
{
    QTemporaryDir dir;
    NullRoomControlMgr room;
    TipWindow window;
    FakeParticipantView participants;
    RRtcRoomCallBack roomEvents;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    std::unique_ptr<RMainScreenBusiness> business = std::make_unique<RMainScreenBusiness>();
    LayoutScene()
    {
        param->roomCallBack = &roomEvents;
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        param->participantView = &participants;
        business->setSettingsPath(dir.filePath("davevo.ini"));
        business->init(param);
        // Drops whatever init made the window record, so that the test sees only what the signal
        // causes.
        window.forget();
    }
};

using Calls = std::vector<std::string>;

} // namespace

TEST(ParticipantLayoutChangePresenter, APickedVideoEndsTheCameraControlWhileThePresenterLives)
{
    LayoutScene s;
    s.participants.signal_sendLayoutChanged();
    // The signal carries no arguments, so the 5 and the 0 come from the presenter. Comparing the
    // whole list also fails on a second call.
    EXPECT_EQ(s.window.calls(), Calls{"showCtrPTZAbnormalTip 5 0"});

    s.business.reset();
    s.window.forget();
    s.participants.signal_sendLayoutChanged();
    EXPECT_TRUE(s.window.calls().empty());
}
