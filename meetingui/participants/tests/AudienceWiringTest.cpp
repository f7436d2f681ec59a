// The audience side of a meeting as Jolvern wires it, in one process: the
// audience and participants components and the meeting window registered
// with the real meeting engine over the RTC library's facade, joined on the
// loopback call through a local HTTPS stand-in of the service. Only a member
// who joined as audience gets the audience page and the request button;
// the chair of a meeting with an audience gets the audience list; an
// ordinary meeting shows neither.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/participants/RAudientComponent.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/participants/RParticipantRoles.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "meetingui/presenters/RAudientBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RHorizontalButtonGroup.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "testsupport/LoopbackMeeting.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::HttpResponse;
using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using namespace Zq::RDaveVOView;

namespace {

// The service's join answer for a participant, with the conference's type
// (5: a meeting with an audience).
std::string joinReply(const char *confType)
{
    return std::string(
               R"({"isSuccess": true, "daveVod": "5001", "isAudient": "0", "userType": "1",
      "askForPresidiumStatus": "1", "paasToken": "PAAS-TOKEN",
      "conference": {"confId": "900000000001", "thirdConfId": "8001", "confName": "weekly",
        "confType": ")") +
           confType + R"(", "confPwd": "", "mcAddr": "2130706433", "mcIpPort": "127.0.0.1:7000",
        "relayMcInfos": ["127.0.0.1:7000:1"], "relatedCompanys": [], "relayServer": [],
        "stServer": [], "casList": [], "hasStarted": "1", "MTU": "1100", "userCorpId": "33",
        "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0", "mediaGroupId": 0,
        "level": 0}})";
}

class AudienceWiring : public ::testing::Test
{
protected:
    void join(const char *confType)
    {
        ASSERT_TRUE(m_meeting.dir.isValid());
        m_meeting.stage(R"({"*": {"entry": "admit", "peers": [
                 {"suid": 9001, "name": "Ada", "camera": false}]}})");
        m_meeting.server.route("POST", "/api/v3/conference/joinmeeting",
                               HttpResponse::json(joinReply(confType)));
        // As Jolvern makes them: the components, then the window by name.
        m_window.reset(RReflectFactory::getInstance().getObject("RMainWindow"));
        m_view = dynamic_cast<RIMainWindowView *>(m_window.get());
        ASSERT_NE(m_view, nullptr);
        Param views;
        views.mainWindowView = m_view;
        views.audientView = &m_audience;
        views.participantView = &m_participants;
        m_engine = m_meeting.open(views);
        ASSERT_TRUE(m_engine->initialize(m_meeting.configuration()));
        m_meeting.joinRoom();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_meeting.answers.answered > 0; }, 30000));
        ASSERT_EQ(m_meeting.answers.joined, 1);
    }
    void TearDown() override
    {
        if (m_engine) {
            m_engine->leaveRoom();
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_meeting.answers.left > 0; }, 30000));
            m_meeting.close();
        }
    }

    RMainWindow *window() const { return dynamic_cast<RMainWindow *>(m_window.get()); }
    bool buttonShown() const
    {
        RGraphicButton *b = m_audience.button();
        return b && b->isVisibleTo(window());
    }
    bool audienceTabShown()
    {
        RPanelAttendeesManage *panel = m_participants.panel();
        return panel && panel->tabs()->isButtonVisible(RPanelAttendeesManage::eTab_Audience);
    }
    bool hasRow(int userId)
    {
        RPanelAttendeesManage *panel = m_participants.panel();
        return panel && panel->participantList()->findIndexByUserId(userId).isValid();
    }
    // The chair's role over the call server, and the marker of it in the
    // conference state the participants apply.
    void becomeChair()
    {
        IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
        ASSERT_NE(mc, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return hasRow(5001); }, 30000));
        mc->chairTransfer(mc->ownTermId());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return m_participants.panel()
                    ->participantList()
                    ->findIndexByUserId(5001)
                    .data(ChairRole)
                    .toBool();
            },
            30000));
    }

    LoopbackMeeting m_meeting;
    RAudientComponent m_audience{nullptr, 1.0f};
    RParticipantComponent m_participants{nullptr, 1.0f};
    std::unique_ptr<RReflectBase> m_window;
    RIMainWindowView *m_view = nullptr;
    ZQPaasEngineImpl *m_engine = nullptr;
};

} // namespace

TEST_F(AudienceWiring, AnOrdinaryMeetingShowsNeitherTheButtonNorTheAudienceList)
{
    join("1");
    becomeChair();
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(audienceTabShown());
    EXPECT_NE(window()->currentPage(), 4);
}

TEST_F(AudienceWiring, TheChairOfAMeetingWithAnAudienceGetsTheAudienceList)
{
    join("5");
    becomeChair();
    ASSERT_TRUE(QTest::qWaitFor([&] { return audienceTabShown(); }, 30000));
    // The chair is no audience member: no request button.
    EXPECT_FALSE(buttonShown());
}

// The library does not yet report an audience member's entry (its join
// through the cascade server is never answered upward), so the member's side
// starts at the room adapter, where that report arrives: the real adapter,
// presenter, window and component, and a room control that allows requests.
namespace {

class AudienceRoomControl : public presenterfakes::NullRoomControlMgr
{
public:
    bool getAudientToRoomIsEnable() override { return true; }
    rudvane::RResult ReqUserAudientToRoom(bool apply) override
    {
        note(std::string("ReqUserAudientToRoom ") + (apply ? "1" : "0"));
        return {};
    }
};

} // namespace

TEST(AudienceMember, WatchesOnTheAudiencePageAndAsksForAGuestSeat)
{
    RAudientComponent audience{nullptr, 1.0f};
    std::unique_ptr<RReflectBase> made(RReflectFactory::getInstance().getObject("RMainWindow"));
    auto *window = dynamic_cast<RMainWindow *>(made.get());
    ASSERT_NE(window, nullptr);
    RIMainWindowView *view = window;
    Zq::RDaveVOPresenter::RRtcRoomCallBack room;
    AudienceRoomControl control;
    auto param = std::make_shared<Param>();
    param->mainWindowView = view;
    param->audientView = &audience;
    param->roomCallBack = &room;
    param->roomControlMgr = &control;
    Zq::RDaveVOPresenter::RAudientBusiness business;
    business.init(param);

    // The host's driver shows the main page on the join answer; the
    // audience presenter then turns the window to the audience page.
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    view->showMainPage(std::string(), std::string(), false);
    Zq::RDaveVOPresenter::RFacadeRoomInfo info;
    info.roomId = "8001";
    info.isAudience = true;
    room.onRoomJoinConfirm(Zq::RDaveVOPresenter::RFacadeResult(), info);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentPage() == 4; }, 30000))
        << "page " << window->currentPage();
    RGraphicButton *button = audience.button();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 30000));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(audience.curStyle(), 0);

    // Asking: the tip, its acceptance, the request at the room control and
    // the pending state.
    audience.slot_btnUpToGuestClickd();
    ASSERT_TRUE(audience.isUpToGuestTipVisible());
    emit audience.requestTip()->signal_accept();
    EXPECT_EQ(control.calls(), std::vector<std::string>{"ReqUserAudientToRoom 1"});
    EXPECT_EQ(audience.curStyle(), 1);
    EXPECT_TRUE(audience.isUpToGuestApplying());

    // The chair refuses: the member is told, and may ask again.
    room.onUserToGuest(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return audience.curStyle() == 0; }, 30000));
    ASSERT_NE(window->tipDialog(), nullptr);
    EXPECT_EQ(window->tipDialog()->tipMessage(), QStringLiteral("You are rejected"));

    // Leaving the room takes the button away again.
    room.onRoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !business.audienceMode(); }, 30000));
    EXPECT_TRUE(button->isHidden());
    EXPECT_FALSE(audience.isUpToGuestTipVisible());
}
