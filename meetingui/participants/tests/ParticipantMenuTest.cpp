// The attendee action menu: which actions a row offers, the menu's buttons
// and sizes, and what a chosen action does when its row has changed.
#include "meetingui/participants/RAttendeeMenuRules.h"
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "platform/guikit/RInputDialog.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;
using Rules = RAttendeeMenuRules;

namespace {

constexpr int kFocusAndVideo = eAttendeeAction_SetFocus | eAttendeeAction_SelectVideo;

Rules::Row pc(int id = 7)
{
    Rules::Row r;
    r.userId = id;
    r.online = true;
    r.terminalType = 1;
    return r;
}

Rules::Meeting chairMeeting()
{
    Rules::Meeting m;
    m.localUserId = 1;
    m.localIsChair = true;
    m.chairUserId = 1;
    m.waitArea = true;
    return m;
}

} // namespace

TEST(AttendeeMenuRules, DecisionTable)
{
    struct Case
    {
        const char *what;
        Rules::Row row;
        Rules::Meeting meeting;
        int flags;
    };
    std::vector<Case> cases;
    {
        Rules::Row r = pc(1);
        Rules::Meeting m;
        m.localUserId = 1;
        m.conferenceMode = 1;
        cases.push_back(
            {"own row of a participant in chair mode", r, m, eAttendeeAction_ChangeName});
    }
    {
        Rules::Row r = pc(1);
        r.cameraOn = true;
        Rules::Meeting m = chairMeeting();
        m.localCameraPtz = true;
        cases.push_back({"own row of the chair with a PTZ camera", r, m,
                         eAttendeeAction_ChangeName | eAttendeeAction_CtrCamera | kFocusAndVideo});
    }
    for (int type : {3, 1}) {
        Rules::Row r = pc();
        r.online = false;
        r.terminalType = type;
        const int flags = type == 3 ? eAttendeeAction_Invite | eAttendeeAction_Drop
                                    : eAttendeeAction_Invite | eAttendeeAction_PhoneInvite |
                                          eAttendeeAction_EmailInvite | eAttendeeAction_Drop;
        cases.push_back({"offline", r, Rules::Meeting{}, flags});
    }
    cases.push_back({"the chair on a PC participant", pc(), chairMeeting(),
                     eAttendeeAction_Drop | eAttendeeAction_AddWait | eAttendeeAction_SetAsMaster |
                         eAttendeeAction_SetCoHost | kFocusAndVideo});
    {
        Rules::Row r = pc();
        r.coHost = true;
        cases.push_back({"the chair on a co-host", r, chairMeeting(),
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_CancelCoHost |
                             kFocusAndVideo});
    }
    {
        Rules::Meeting m = chairMeeting();
        m.localIsChair = false;
        m.localIsCoHost = true;
        cases.push_back({"a co-host on a PC participant", pc(), m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait | kFocusAndVideo});
        m.chairUserId = 5;
        cases.push_back({"a co-host on the chair's row", pc(5), m, kFocusAndVideo});
        Rules::Meeting other = m;
        other.rowUserIsCoHost = true;
        cases.push_back({"a co-host on another co-host", pc(), other, kFocusAndVideo});
        Rules::Meeting audience = m;
        audience.roomType = 1;
        cases.push_back({"a co-host in an audience meeting", pc(), audience,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_DropAudience | kFocusAndVideo});
        audience.chairUserId = 2;
        cases.push_back(
            {"a co-host in an audience meeting, on the chair", pc(2), audience, kFocusAndVideo});
    }
    {
        Rules::Meeting m = chairMeeting();
        m.roomType = 1;
        cases.push_back({"audience meeting", pc(), m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_DropAudience |
                             eAttendeeAction_SetCoHost | kFocusAndVideo});
        m.exclusiveUserId = 7;
        cases.push_back({"audience meeting, the exclusive user", pc(), m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_SetCoHost |
                             kFocusAndVideo});
        m.exclusiveUserId = -1;
        Rules::Row r = pc();
        r.terminalType = 9;
        cases.push_back({"audience meeting, a web participant", r, m,
                         eAttendeeAction_Drop | eAttendeeAction_SetAsMaster |
                             eAttendeeAction_SetCoHost | kFocusAndVideo});
    }
    {
        Rules::Row r = pc();
        r.special = true;
        cases.push_back({"a special terminal", r, chairMeeting(),
                         eAttendeeAction_Drop | eAttendeeAction_SelectVideo});
    }
    {
        Rules::Row r = pc();
        r.cameraOn = true;
        r.videoPower = 1;
        Rules::Meeting m = chairMeeting();
        m.rollCall = true;
        cases.push_back({"roll call: no focus, video or camera control", r, m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_SetCoHost});
    }
    {
        Rules::Row r = pc();
        r.handUp = true;
        Rules::Meeting m = chairMeeting();
        m.onlineListEmpty = true;
        cases.push_back({"empty online list, not force-muted", r, m, 0});
        m.forceMute = true;
        cases.push_back(
            {"empty online list, force-muted, hand up", r, m, eAttendeeAction_RefuseApplySpeech});
    }
    {
        Rules::Row r = pc();
        r.focus = true;
        cases.push_back({"the focus row", r, chairMeeting(),
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_SetCoHost |
                             eAttendeeAction_CancelFocus});
    }
    {
        Rules::Meeting m = chairMeeting();
        m.selectedUserId = 7;
        cases.push_back({"the selected row", pc(), m,
                         eAttendeeAction_Drop | eAttendeeAction_AddWait |
                             eAttendeeAction_SetAsMaster | eAttendeeAction_SetCoHost |
                             eAttendeeAction_SetFocus | eAttendeeAction_CancelSelectVideo});
        Rules::Meeting plain;
        plain.localUserId = 1;
        plain.selectedUserId = 7;
        cases.push_back(
            {"a participant on the selected row", pc(), plain, eAttendeeAction_CancelSelectVideo});
        plain.sharing = true;
        cases.push_back({"a participant while somebody shares", pc(), plain, 0});
    }
    for (const Case &c : cases)
        EXPECT_EQ(Rules::actionsFor(c.row, c.meeting), c.flags) << c.what;
}

TEST(AttendeeMenu, ShowsOneButtonPerActionAndSizesToThem)
{
    for (float ratio : {1.0f, 1.5f}) {
        RPanelAttendeeMenu menu(nullptr, ratio);
        menu.setActions(eAttendeeAction_Drop | eAttendeeAction_SetCoHost);
        EXPECT_EQ(menu.itemSize(), ratio == 1.5f ? QSize(276, 69) : QSize(184, 46));
        EXPECT_EQ(menu.size(), QSize(menu.itemSize().width(), menu.itemSize().height() * 2));
        EXPECT_FALSE(menu.button(eAttendeeAction_Drop)->isHidden());
        EXPECT_TRUE(menu.button(eAttendeeAction_SetAsMaster)->isHidden());
        EXPECT_EQ(menu.button(eAttendeeAction_Drop)->objectName(), "ymenu_btnDrop");
        EXPECT_EQ(menu.button(eAttendeeAction_Drop)->text(), QString::fromUtf8("移除"));
    }
}

namespace {

rudvane::RUserInfo user(int id, const std::string &name)
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    u.isOnLine = true;
    return u;
}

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
        panel.setUserList({user(1, "Me"), user(2, "Bo"), user(3, "Cy")}, 1, 1, 0);
    }
    RPanelAttendeesManage panel{nullptr, 1.0f};
};

} // namespace

TEST(AttendeeMenu, AnActionFindsItsUserAtUse)
{
    Panel p;
    QSignalSpy drop(&p.panel, &RPanelAttendeesManage::signal_dropUser);
    QSignalSpy chair(&p.panel, &RPanelAttendeesManage::signal_transferChairTo);
    p.panel.popupAttendeeMenu(eAttendeeAction_Drop | eAttendeeAction_SetAsMaster, 2);
    // The rows are rebuilt while the menu is open: Bo's new row is found.
    p.panel.setUserList({user(3, "Cy"), user(2, "Bo"), user(1, "Me")}, 1, 1, 0);
    p.panel.attendeeMenu()->button(eAttendeeAction_SetAsMaster)->click();
    ASSERT_EQ(chair.count(), 1);
    EXPECT_EQ(chair.at(0).at(0).toInt(), 2);
    // Cy leaves while his menu is open: the menu goes and nobody is dropped.
    p.panel.popupAttendeeMenu(eAttendeeAction_Drop, 3);
    p.panel.removeAttendee(3);
    EXPECT_FALSE(p.panel.attendeeMenu()->isVisible());
    p.panel.slot_onAttendeeAction(eAttendeeAction_Drop);
    EXPECT_EQ(drop.count(), 0);
}

TEST(AttendeeMenu, AnEmptyNameIsRefused)
{
    Panel p;
    QSignalSpy rename(&p.panel, &RPanelAttendeesManage::signal_Rename);
    p.panel.popupAttendeeMenu(eAttendeeAction_ChangeName, 1);
    p.panel.attendeeMenu()->button(eAttendeeAction_ChangeName)->click();
    ASSERT_NE(p.panel.renameDialog(), nullptr);
    p.panel.renameDialog()->setText("   ");
    emit p.panel.renameDialog()->okButtonClicked();
    EXPECT_EQ(rename.count(), 0);
    p.panel.renameDialog()->setText("  Zed ");
    emit p.panel.renameDialog()->okButtonClicked();
    ASSERT_EQ(rename.count(), 1);
    EXPECT_EQ(rename.at(0).at(0).toString(), "Zed");
}
