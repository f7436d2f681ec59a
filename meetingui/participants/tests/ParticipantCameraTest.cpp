// Camera control of a participant from the action menu: a direct control,
// an application and its answers, a withdrawal, the end of control, and a
// second control refused while one is held; the component hands the
// requests to the presenters and their answers back.
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/participants/RparticipantListWidget.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

rudvane::RUserInfo member(int id, const std::string &name, int videoPower)
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    u.isOnLine = true;
    u.videoPw = videoPower;
    return u;
}

// The chair (1) among Bo, whose camera needs his consent (power 2), Cy,
// whose camera may be steered at once (power 1), and Di, whose may not (3).
struct Panel
{
    Panel()
    {
        QObject::connect(&panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &panel,
                         [](bool &allowed) { allowed = true; });
        RPanelConfState state;
        state.bMaster = true;
        state.iUserId = 1;
        panel.setConfState(state);
        panel.setUserList(
            {member(1, "Me", 1), member(2, "Bo", 2), member(3, "Cy", 1), member(4, "Di", 3)}, 1, 1,
            0);
    }
    void act(int userId, eAttendeeAction action)
    {
        panel.popupAttendeeMenu(action, userId);
        panel.slot_onAttendeeActionTriggered_V2(action);
    }
    int state(int userId) const { return panel.participantList()->userVideoControlState(userId); }
    std::vector<std::tuple<quint64, int>> requests() const
    {
        std::vector<std::tuple<quint64, int>> out;
        for (const QList<QVariant> &r : requestSpy)
            out.emplace_back(r.at(0).value<quint64>(), r.at(2).toInt());
        return out;
    }

    RPanelAttendeesManage panel{nullptr, 1.0f};
    QSignalSpy requestSpy{&panel, &RPanelAttendeesManage::signal_reqVideoControl};
    QSignalSpy ptzSpy{&panel, &RPanelAttendeesManage::signal_setCtrPTZCarmeraVisible};
    QSignalSpy selectSpy{&panel, &RPanelAttendeesManage::signal_SelectUserVideo};
};

using Requests = std::vector<std::tuple<quint64, int>>;

} // namespace

TEST(CameraControl, TheCamerasPermissionDecidesBetweenControlAndApplication)
{
    struct Case
    {
        int user;
        Requests requests;
        int state;
        bool ptzShown;
    } cases[] = {
        {2, {{2u, 0}}, 0, false}, // an application to Bo
        {3, {}, 1, true},         // Cy's camera at once
        {4, {}, 0, false},        // Di's camera not at all
        {1, {}, 1, true},         // the chair's own camera at once
    };
    for (const Case &c : cases) {
        Panel p;
        p.act(c.user, eAttendeeAction_CtrCamera);
        EXPECT_EQ(p.requests(), c.requests) << c.user;
        EXPECT_EQ(p.state(c.user), c.state) << c.user;
        EXPECT_EQ(p.ptzSpy.count(), c.ptzShown ? 1 : 0) << c.user;
        EXPECT_EQ(p.selectSpy.count(), c.ptzShown ? 1 : 0) << c.user;
        EXPECT_EQ(p.panel.cameraControlUser(), quint64(c.user)) << c.user;
    }
}

TEST(CameraControl, AnApplicationIsAnsweredAndControlEnds)
{
    Panel p;
    p.act(2, eAttendeeAction_CtrCamera);
    // The request went out: Bo is marked as applied to.
    p.panel.onVideoControlNotice(2, 0, true);
    EXPECT_EQ(p.state(2), 2);
    // While it stands, no second control starts: the tip names Bo.
    p.act(3, eAttendeeAction_CtrCamera);
    EXPECT_EQ(p.state(3), 0);
    EXPECT_EQ(p.requests(), (Requests{{2u, 0}}));
    EXPECT_TRUE(p.panel.tipLabel()->text().contains("Bo"))
        << p.panel.tipLabel()->text().toStdString();
    // Bo agrees: controlled, his video selected.
    p.panel.setVideoControl(2, true);
    EXPECT_EQ(p.state(2), 1);
    ASSERT_EQ(p.selectSpy.count(), 1);
    EXPECT_EQ(p.selectSpy.at(0).at(0).toInt(), 2);
    EXPECT_TRUE(p.selectSpy.at(0).at(1).toBool());
    // Stopping: the request, the camera panel hidden, the video deselected,
    // the mark cleared.
    p.act(2, eAttendeeAction_StopCtrCamera);
    EXPECT_EQ(p.requests(), (Requests{{2u, 0}, {2u, 3}}));
    ASSERT_EQ(p.ptzSpy.count(), 1);
    EXPECT_EQ(p.ptzSpy.at(0).at(0).value<quint64>(), 2u);
    EXPECT_FALSE(p.ptzSpy.at(0).at(1).toBool());
    EXPECT_FALSE(p.selectSpy.last().at(1).toBool());
    EXPECT_EQ(p.state(2), 0);
    EXPECT_EQ(p.panel.cameraControlUser(), 0u);

    // A control that ends while nobody is controlled names nobody.
    p.ptzSpy.clear();
    p.selectSpy.clear();
    p.panel.stopVideoControl(true);
    EXPECT_EQ(p.ptzSpy.count(), 0);
    EXPECT_EQ(p.selectSpy.count(), 0);
}

TEST(CameraControl, AWithdrawnOrRefusedApplicationLeavesNoMark)
{
    {
        Panel p;
        p.act(2, eAttendeeAction_CtrCamera);
        p.panel.onVideoControlNotice(2, 0, true);
        p.act(2, eAttendeeAction_CancelApplication);
        EXPECT_EQ(p.requests(), (Requests{{2u, 0}, {2u, 1}}));
        EXPECT_EQ(p.state(2), 0);
        EXPECT_EQ(p.panel.cameraControlUser(), 0u);
        // A late consent finds no application standing.
        p.panel.setVideoControl(2, true);
        EXPECT_EQ(p.state(2), 0);
        EXPECT_EQ(p.selectSpy.count(), 0);
    }
    {
        Panel p;
        p.act(2, eAttendeeAction_CtrCamera);
        p.panel.onVideoControlNotice(2, 0, true);
        p.panel.setVideoControl(2, false);
        EXPECT_EQ(p.state(2), 0);
        EXPECT_EQ(p.panel.cameraControlUser(), 0u);
        ASSERT_EQ(p.selectSpy.count(), 1);
        EXPECT_FALSE(p.selectSpy.at(0).at(1).toBool());
    }
    {
        // A failed request changes nothing.
        Panel p;
        p.act(2, eAttendeeAction_CtrCamera);
        p.panel.onVideoControlNotice(2, 0, false);
        EXPECT_EQ(p.state(2), 0);
    }
}

TEST(CameraControl, AnAnswerFromSomebodyNotAppliedToChangesNothing)
{
    Panel p;
    p.act(2, eAttendeeAction_CtrCamera);
    p.panel.onVideoControlNotice(2, 0, true);
    // Cy's consent to an application never made to him starts no control.
    p.panel.setVideoControl(3, true);
    EXPECT_EQ(p.state(3), 0);
    EXPECT_EQ(p.state(2), 2);
    EXPECT_EQ(p.panel.cameraControlUser(), 2u);
    EXPECT_EQ(p.selectSpy.count(), 0);

    p.panel.setVideoControl(2, true);
    ASSERT_EQ(p.state(2), 1);
    p.selectSpy.clear();
    // Cy's refusal leaves Bo's control standing, so a second one is still
    // refused.
    p.panel.setVideoControl(3, false);
    EXPECT_EQ(p.panel.cameraControlUser(), 2u);
    EXPECT_EQ(p.state(2), 1);
    EXPECT_EQ(p.selectSpy.count(), 0);
    p.act(3, eAttendeeAction_CtrCamera);
    EXPECT_EQ(p.state(3), 0);
    EXPECT_EQ(p.ptzSpy.count(), 0);
    EXPECT_TRUE(p.panel.tipLabel()->text().contains("Bo"))
        << p.panel.tipLabel()->text().toStdString();
}

TEST(CameraControl, AControlChosenAfterTheHostRoleWentStartsNothing)
{
    // The role is asked when the action is chosen; stopping or withdrawing
    // what is held still goes out.
    for (int user : {1, 2, 3}) {
        Panel p;
        bool host = true;
        QObject::disconnect(&p.panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, nullptr,
                            nullptr);
        QObject::connect(&p.panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &p.panel,
                         [&host](bool &allowed) { allowed = host; });
        host = false;
        p.act(user, eAttendeeAction_CtrCamera);
        EXPECT_EQ(p.requests(), Requests{}) << user;
        EXPECT_EQ(p.state(user), 0) << user;
        EXPECT_EQ(p.ptzSpy.count(), 0) << user;
        EXPECT_EQ(p.selectSpy.count(), 0) << user;
        EXPECT_EQ(p.panel.cameraControlUser(), 0u) << user;
    }
    Panel p;
    bool host = true;
    QObject::disconnect(&p.panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, nullptr,
                        nullptr);
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &p.panel,
                     [&host](bool &allowed) { allowed = host; });
    p.act(3, eAttendeeAction_CtrCamera);
    ASSERT_EQ(p.state(3), 1);
    host = false;
    p.act(3, eAttendeeAction_StopCtrCamera);
    EXPECT_EQ(p.requests(), (Requests{{3u, 3}}));
    EXPECT_EQ(p.state(3), 0);
}

TEST(CameraControl, TheComponentForwardsRequestsAndAnswers)
{
    RParticipantComponent component{nullptr, 1.0f};
    std::vector<std::tuple<unsigned long long, int, int>> requests;
    component.signal_reqVideoControl.connect([&](unsigned long long id, int stream, int type) {
        requests.emplace_back(id, stream, type);
    });
    std::vector<std::pair<int, bool>> ptz;
    component.signal_setCtrPTZCarmeraVisible.connect(
        [&](const int &id, bool visible) { ptz.emplace_back(id, visible); });
    int layoutChanges = 0;
    component.signal_sendLayoutChanged.connect([&] { ++layoutChanges; });
    component.signal_getIsChair.connect([](bool &chair) { chair = true; });
    RPanelAttendeesManage *panel = component.panel();
    QObject::connect(panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, panel,
                     [](bool &allowed) { allowed = true; });
    panel->setUserList({member(1, "Me", 1), member(2, "Bo", 2)}, 1, 1, 0);

    panel->popupAttendeeMenu(eAttendeeAction_CtrCamera, 2);
    panel->slot_onAttendeeActionTriggered_V2(eAttendeeAction_CtrCamera);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::make_tuple(2ull, 0, 0));
    // The presenters' answers come back through the view.
    rudvane::RResult ok;
    component.reqVideoCtrResult(2, 0, ok);
    EXPECT_EQ(panel->participantList()->userVideoControlState(2), 2);
    component.onUserVideoControlApplyConfirm(2, true);
    EXPECT_EQ(panel->participantList()->userVideoControlState(2), 1);
    component.closeCameraControl(true);
    EXPECT_EQ(panel->participantList()->userVideoControlState(2), 0);
    ASSERT_EQ(ptz.size(), 1u);
    EXPECT_EQ(ptz[0], std::make_pair(2, false));
    component.onUserVideoControlConfirm(2, rudvane::eRVideoCtrlOp(2));
    EXPECT_EQ(panel->participantList()->userVideoControlState(2), 2);

    // Choosing to watch a participant asks for the layout first.
    panel->popupAttendeeMenu(eAttendeeAction_SelectVideo, 2);
    panel->slot_onAttendeeActionTriggered_V2(eAttendeeAction_SelectVideo);
    EXPECT_EQ(layoutChanges, 1);
}

// Stopping acts on the chosen row: with the window's mark recording Cy, a
// stop chosen on Bo's row ends Bo's control and leaves Cy's, and the
// window's camera panel, alone.
TEST(CameraControl, StoppingActsOnTheChosenRow)
{
    Panel p;
    p.act(3, eAttendeeAction_CtrCamera);
    ASSERT_EQ(p.state(3), 1);
    p.panel.setAttendeeVideoControl(2, 1);
    ASSERT_EQ(p.panel.cameraControlUser(), 2u);
    p.ptzSpy.clear();
    p.selectSpy.clear();

    p.act(3, eAttendeeAction_StopCtrCamera);
    EXPECT_EQ(p.requests(), (Requests{{3u, 3}}));
    EXPECT_EQ(p.state(3), 0);
    EXPECT_EQ(p.state(2), 1);
    EXPECT_EQ(p.panel.cameraControlUser(), 2u);
    EXPECT_EQ(p.ptzSpy.count(), 0);
    ASSERT_EQ(p.selectSpy.count(), 1);
    EXPECT_EQ(p.selectSpy.at(0).at(0).toInt(), 3);
    EXPECT_FALSE(p.selectSpy.at(0).at(1).toBool());

    // Stopping the recorded one ends it with its camera panel.
    p.act(2, eAttendeeAction_StopCtrCamera);
    EXPECT_EQ(p.state(2), 0);
    EXPECT_EQ(p.panel.cameraControlUser(), 0u);
    ASSERT_EQ(p.ptzSpy.count(), 1);
    EXPECT_EQ(p.ptzSpy.at(0).at(0).value<quint64>(), 2u);
}

// Between an application and the room's notice of it, no other control
// starts; the notice, or a refusal, ends that wait.
TEST(CameraControl, NoSecondControlWhileAnApplicationAwaitsItsNotice)
{
    const struct
    {
        const char *name;
        bool noticed;
        bool success;
        int cyState; // after Cy's control is chosen once the notice came
    } cases[] = {
        {"no notice yet", false, false, 0},
        {"the application is noticed", true, true, 0},
        {"the application failed", true, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        p.act(2, eAttendeeAction_CtrCamera);
        p.act(3, eAttendeeAction_CtrCamera);
        EXPECT_EQ(p.state(3), 0);
        EXPECT_EQ(p.ptzSpy.count(), 0);
        EXPECT_EQ(p.panel.cameraControlUser(), 2u);
        EXPECT_TRUE(p.panel.tipLabel()->text().contains("Bo"))
            << p.panel.tipLabel()->text().toStdString();
        if (c.noticed)
            p.panel.onVideoControlNotice(2, 0, c.success);
        p.act(3, eAttendeeAction_CtrCamera);
        EXPECT_EQ(p.state(3), c.cyState);
        EXPECT_EQ(p.requests(), (Requests{{2u, 0}}));
    }
    // A withdrawn application waits for nothing.
    Panel p;
    p.act(2, eAttendeeAction_CtrCamera);
    p.act(2, eAttendeeAction_CancelApplication);
    p.act(3, eAttendeeAction_CtrCamera);
    EXPECT_EQ(p.state(3), 1);
}
