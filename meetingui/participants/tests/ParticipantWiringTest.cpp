// The participants as Jolvern wires them, in one process: the participants
// component registered with the real meeting engine over the RTC library's
// facade, joined through a local HTTPS stand-in on the loopback call, the
// local user as chair among simulated peers. What the chair does reaches the
// call server, and what the peers do comes back into the rows.
#include "meetingui/invite/DialUpInvited.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/participants/RAudienceListWidget.h"
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RMenu.h"
#include "platform/guikit/RTipWidget.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"
#include "testsupport/LoopbackMeeting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using testsupport::HttpResponse;
using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using namespace Zq::RDaveVOView;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

int termOf(IFOSTREL::LoopbackFostrel *mc, uint32_t suid)
{
    for (const IFOSTREL::TermRecord &t : mc->bots())
        if (t.suid == suid)
            return t.termid;
    return 0;
}

} // namespace

class ParticipantWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_meeting.dir.isValid());
        m_meeting.server.route("POST", "/api/v3/terminal/invite",
                               HttpResponse::json(R"({"isSuccess": true})"));
        m_meeting.stage(R"({"*": {"entry": "admit", "peers": [
                 {"suid": 9001, "name": "Ada", "camera": false},
                 {"suid": 9002, "name": "Bo", "camera": false}]}})");

        Param views;
        views.participantView = &m_component;
        m_engine = m_meeting.open(views);
        ASSERT_TRUE(m_engine->initialize(m_meeting.configuration()));
        m_meeting.joinRoom();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_meeting.answers.answered > 0; }, 30000));
        ASSERT_EQ(m_meeting.answers.joined, 1);
        m_mc = IFOSTREL::LoopbackFostrel::newest();
        ASSERT_NE(m_mc, nullptr);
    }
    void TearDown() override
    {
        if (m_engine) {
            m_engine->leaveRoom();
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_meeting.answers.left > 0; }, 30000));
            m_meeting.close();
        }
    }

    RparticipantListWidget *list() { return m_component.panel()->participantList(); }
    bool hasRow(int userId) { return list()->findIndexByUserId(userId).isValid(); }
    QVariant role(int userId, int r) { return list()->findIndexByUserId(userId).data(r); }
    // The user takes the chair from Ada. Through her, not straight: the scene
    // names the user chair in its first terminal list, whose notice may still
    // be on its way when the own row already shows the chair, and then
    // arrive in the middle of a later step. The notices come in order, so
    // once Ada's row shows the chair the first one has been handled. The two
    // rows change in separate steps: the own row may still show the chair
    // for a moment after Ada's does, and a wait for it to show the chair
    // again could then end before the user has it back.
    void takeTheChair()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return hasRow(9001) && hasRow(5001); }, 30000));
        const int ada = termOf(m_mc, 9001);
        ASSERT_NE(ada, 0);
        m_mc->chairTransfer(ada);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return role(9001, ChairRole).toBool() && !role(5001, ChairRole).toBool(); },
            30000));
        m_mc->chairTransfer(m_mc->ownTermId());
        ASSERT_TRUE(QTest::qWaitFor([&] { return role(5001, ChairRole).toBool(); }, 30000))
            << "the chair's mark did not reach the own row";
    }

    LoopbackMeeting m_meeting;
    RParticipantComponent m_component{nullptr, 1.0f};
    ZQPaasEngineImpl *m_engine = nullptr;
    IFOSTREL::LoopbackFostrel *m_mc = nullptr;
};

TEST_F(ParticipantWiring, TheChairAnswersAHandMutesAndTheRowsFollow)
{
    // The peers and the local user get their rows.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return hasRow(9001) && hasRow(9002) && hasRow(5001); }, 30000))
        << list()->rowUserIds().size() << " rows";
    const int ada = termOf(m_mc, 9001);
    const int bo = termOf(m_mc, 9002);
    ASSERT_NE(ada, 0);
    ASSERT_NE(bo, 0);
    ASSERT_NO_FATAL_FAILURE(takeTheChair());

    // Ada raises her hand: her row shows it and the chair is asked.
    m_mc->clearCommands();
    m_mc->botHandUp(ada, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return role(9001, HandUpRole).toBool(); }, 30000));
    RPanelAttendeesManage *panel = m_component.panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->handUpRequestUser() == 9001; }, 30000));
    m_mc->clearCommands();
    emit panel->handUpBox()->okButtonClicked();
    ASSERT_TRUE(m_mc->waitFor("RspWhoHandUp", 1, std::chrono::seconds(30)));
    for (const IFOSTREL::LoopbackCommand &c : m_mc->commands()) {
        if (c.name == "RspWhoHandUp") {
            EXPECT_EQ(c.num("handupterid"), ada);
        }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !role(9001, HandUpRole).toBool(); }, 30000));

    // Mute Ada, then everyone, then force the silence.
    panel->slot_onAttendeeButton(9001, Btn_Mute);
    ASSERT_TRUE(m_mc->waitFor("MuteAudio", 1, std::chrono::seconds(30)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return role(9001, AudioStateRole).toInt() == 2; }, 30000));
    panel->slot_onAllMute();
    ASSERT_TRUE(m_mc->waitFor("MuteAudioAllTerm", 1, std::chrono::seconds(30)));
    panel->slot_onFocuselMute();
    ASSERT_NE(panel->forceMuteConfirm(), nullptr);
    emit panel->forceMuteConfirm()->signal_accept();
    ASSERT_TRUE(m_mc->waitFor("ForceMuteAudio", 1, std::chrono::seconds(30)));

    // Bo is removed through his row's menu; the call server drops him and
    // his row goes.
    m_component.slot_showMoreMenu(9002);
    RPanelAttendeeMenu *menu = panel->attendeeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->actions() & eAttendeeAction_Drop) << menu->actions();
    m_mc->clearCommands();
    menu->button(eAttendeeAction_Drop)->click();
    ASSERT_TRUE(m_mc->waitFor("DelParticipants", 1, std::chrono::seconds(30)));
    for (const IFOSTREL::LoopbackCommand &c : m_mc->commands()) {
        if (c.name == "DelParticipants") {
            EXPECT_EQ(c.str("terms[]"), std::to_string(bo)) << "the call is told Bo's terminal";
        }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hasRow(9002); }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return termOf(m_mc, 9002) == 0; }, 30000))
        << "the call server still has Bo";

    // The chair goes to Ada: the call server hands it over and the rows
    // follow.
    m_component.slot_showMoreMenu(9001);
    ASSERT_TRUE(menu->actions() & eAttendeeAction_SetAsMaster) << menu->actions();
    m_mc->clearCommands();
    menu->button(eAttendeeAction_SetAsMaster)->click();
    ASSERT_TRUE(m_mc->waitFor("MasterTransfer", 1, std::chrono::seconds(30)));
    for (const IFOSTREL::LoopbackCommand &c : m_mc->commands()) {
        if (c.name == "MasterTransfer") {
            EXPECT_EQ(c.num("newchair"), ada);
        }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return role(9001, ChairRole).toBool(); }, 30000));
    EXPECT_FALSE(role(5001, ChairRole).toBool());
}

TEST_F(ParticipantWiring, ARenameReachesTheCallAndADialOutTheService)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasRow(5001) && hasRow(9001); }, 30000));
    ASSERT_NO_FATAL_FAILURE(takeTheChair());
    RPanelAttendeesManage *panel = m_component.panel();

    // The local user renames itself through the rename dialog: the call
    // server is told the new name and the row follows its answer.
    m_component.slot_showMoreMenu(5001);
    RPanelAttendeeMenu *menu = panel->attendeeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->actions() & eAttendeeAction_ChangeName) << menu->actions();
    m_mc->clearCommands();
    menu->button(eAttendeeAction_ChangeName)->click();
    RInputDialog *rename = panel->renameDialog();
    ASSERT_NE(rename, nullptr);
    ASSERT_TRUE(rename->isVisible());
    rename->setText("  Zed  ");
    emit rename->okButtonClicked();
    ASSERT_TRUE(m_mc->waitFor("ChangeTermName", 1, std::chrono::seconds(30)));
    for (const IFOSTREL::LoopbackCommand &c : m_mc->commands()) {
        if (c.name == "ChangeTermName") {
            EXPECT_EQ(c.str("name"), "Zed");
        }
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return list()->findIndexByUserId(5001).data(Qt::DisplayRole).toString() == "Zed"; },
        30000))
        << list()->findIndexByUserId(5001).data(Qt::DisplayRole).toString().toStdString();

    // A dial-out from the invite menu's dial-up window reaches the service
    // as the terminal invitation, with the address typed.
    panel->inviteButton()->click();
    ASSERT_NE(panel->inviteMenu(), nullptr);
    emit panel->inviteMenu()->signal_item_btn_pressed(2);
    DialUpInvited *window = panel->dialUpWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    window->addressEdit()->setText("10.0.0.9");
    // The service's API version is what the main program's sign-in
    // learns; this process never signs in. Its certificate is the test's.
    Zq::RRtc::RSandripTool::set_api_version(m_meeting.server.baseUrl(), "v3");
    Zq::Tls::setExtraCaFile(m_meeting.server.caCertificateFile());
    // A refused call comes back to the window, which stays with the reason.
    m_meeting.server.route("POST", "/api/v3/terminal/invite",
                           HttpResponse::json(R"({"isSuccess": false})", 500));
    window->tipLabel()->clear();
    window->callButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->tipLabel()->text().isEmpty(); }, 30000))
        << "the refusal never reached the dial-up window";
    EXPECT_NE(window->tipLabel()->text(), "Call succeeded");
    EXPECT_TRUE(window->isVisible());
    m_meeting.server.route("POST", "/api/v3/terminal/invite",
                           HttpResponse::json(R"({"isSuccess": true})"));
    window->callButton()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const testsupport::HttpRequest &r : m_meeting.server.requests())
                if (r.path == "/api/v3/terminal/invite")
                    return true;
            return false;
        },
        30000))
        << [&] {
               std::string paths;
               for (const testsupport::HttpRequest &r : m_meeting.server.requests())
                   paths += r.path + " ";
               return paths;
           }();
    for (const testsupport::HttpRequest &r : m_meeting.server.requests()) {
        if (r.path == "/api/v3/terminal/invite") {
            EXPECT_NE(r.body.find("terminal.ip=10.0.0.9"), std::string::npos) << r.body;
        }
    }
    // The placed call's answer closes the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 30000))
        << window->tipLabel()->text().toStdString();
    EXPECT_EQ(window->tipLabel()->text(), "Call succeeded");
    Zq::RRtc::RSandripTool::clear_api_versions();
    Zq::Tls::setExtraCaFile("");
}

TEST_F(ParticipantWiring, APromotedViewerIsAnsweredByThePresenter)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasRow(5001); }, 30000));
    ASSERT_NO_FATAL_FAILURE(takeTheChair());
    // The viewer as the audience presenter hands it in (no audience push
    // reaches the loopback meeting).
    rudvane::RAudientInfo viewer;
    viewer.userId = 7001;
    viewer.terName = "Viewer Ann";
    viewer.joinTime = "09:01";
    viewer.deviceInfo = "pc";
    m_component.addAudient(viewer);
    RPanelAttendeesManage *panel = m_component.panel();
    RAudienceListWidget *audience = panel->audienceList();
    ASSERT_TRUE(audience->findIndexByUserId(7001).isValid());
    // The promotion goes through the presenter to the room control, whose
    // answer decides the tip.
    emit audience->signal_upGuestClicked(7001, "Viewer Ann");
    EXPECT_EQ(panel->tipLabel()->text(), "Viewer Annhas become a Guest");
    EXPECT_TRUE(panel->tipLabel()->isVisibleTo(panel));
}

// The chair moves Bo to the waiting area from his row's menu: the room's
// answer reaches the panel, which names him in its tip.
TEST_F(ParticipantWiring, AParticipantMovedToTheWaitingAreaIsNamedInTheTip)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasRow(5001) && hasRow(9002); }, 30000));
    ASSERT_NO_FATAL_FAILURE(takeTheChair());
    rudvane::RRoomControlMgr *room = m_engine->param()->roomControlMgr;
    ASSERT_NE(room, nullptr);
    rudvane::RWaitAreaState on;
    on.bEnableWaiting = true;
    ASSERT_TRUE(room->SetWaitAreaEnable(on).bSuccess);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->getEnableWaitArea(); }, 30000));
    m_component.showAttendeeWidget();
    RPanelAttendeesManage *panel = m_component.panel();
    ASSERT_NE(panel, nullptr);
    // The menu offers the waiting area once the room's switch has reached
    // the component.
    QPushButton *toWaiting = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_component.slot_showMoreMenu(9002);
            toWaiting = panel->attendeeMenu()
                            ? panel->attendeeMenu()->button(eAttendeeAction_AddWait)
                            : nullptr;
            return toWaiting && toWaiting->isVisibleTo(panel->attendeeMenu());
        },
        30000))
        << "the menu never offered the waiting area";
    QTest::mouseClick(toWaiting, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<uint32_t> waiting = m_mc->waitingBots();
            return std::find(waiting.begin(), waiting.end(), 9002u) != waiting.end();
        },
        30000))
        << "the call server never moved Bo";
    EXPECT_EQ(panel->tipLabel()->text(), "Bo has been added to the waiting area");
    EXPECT_TRUE(panel->tipLabel()->isVisibleTo(panel));
    EXPECT_FALSE(hasRow(9002));
}

// The chair's Mute All goes to the call server, and its answer is told in the
// panel's tip.
TEST_F(ParticipantWiring, MuteAllIsToldInThePanelsTip)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasRow(5001) && hasRow(9001); }, 30000));
    ASSERT_NO_FATAL_FAILURE(takeTheChair());
    m_component.showAttendeeWidget();
    RPanelAttendeesManage *panel = m_component.panel();
    ASSERT_NE(panel, nullptr);
    m_mc->clearCommands();
    QPushButton *muteAll = panel->findChild<QPushButton *>(QStringLiteral("btnMuteAll"));
    ASSERT_NE(muteAll, nullptr);
    ASSERT_TRUE(muteAll->isVisibleTo(panel));
    QTest::mouseClick(muteAll, Qt::LeftButton);
    ASSERT_TRUE(m_mc->waitFor("MuteAudioAllTerm", 1, std::chrono::seconds(30)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return panel->tipLabel()->text() == QLatin1String("Participants have been muted"); },
        30000))
        << panel->tipLabel()->text().toStdString();
}
