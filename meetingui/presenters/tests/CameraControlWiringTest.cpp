// Camera control across the meeting window, the main-screen presenter and
// the participants panel, all real: whichever side ends a control, the
// other learns of it, so the participant's row is no longer marked and the
// next control from the action menu goes ahead; the camera is released once.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "rtcrecords/RFacadeRecords.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace Zq::RDaveVOView;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RMainScreenBusiness;

namespace {

constexpr int kLocal = 1;
constexpr int kBo = 2; // his camera on request
constexpr int kCy = 3; // hers free

rudvane::RUserInfo member(int id, const std::string &name, int videoPower)
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    u.isOnLine = true;
    u.videoState = rudvane::eRDevOn;
    u.videoPw = videoPower;
    return u;
}

class Room : public presenterfakes::NullRoomControlMgr
{
public:
    std::map<int, rudvane::RUserInfo> roster{{kLocal, member(kLocal, "Me", 1)},
                                             {kBo, member(kBo, "Bo", 2)},
                                             {kCy, member(kCy, "Cy", 1)}};
    bool getIsChair() override { return true; }
    rudvane::RResult getUserInfo(rudvane::RUserInfo &info, int userId) override
    {
        const auto it = roster.find(userId);
        rudvane::RResult r;
        if (it == roster.end())
            r.bSuccess = false;
        else
            info = it->second;
        return r;
    }
    rudvane::RResult reqVideoControl(uint64_t userId, rudvane::eRVideoCtrlOp op) override
    {
        note("reqVideoControl " + std::to_string(userId) + " " + std::to_string(int(op)));
        return {};
    }
};

struct Meeting
{
    QTemporaryDir dir;
    Room room;
    RMainWindow window;
    RParticipantComponent participants{nullptr, 1.0f};
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RMainScreenBusiness business;

    Meeting()
    {
        RMainWindow::CameraControlHooks hooks;
        hooks.localIsManager = [] { return true; };
        hooks.localUserId = [] { return kLocal; };
        window.setCameraControlHooks(std::move(hooks));
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        param->participantView = &participants;
        business.setSettingsPath(dir.filePath("davevo.ini"));
        business.init(param);
        RPanelAttendeesManage *p = participants.panel();
        QObject::connect(p, &RPanelAttendeesManage::signal_getIsChairOrCoHost, p,
                         [](bool &allowed) { allowed = true; });
        RPanelConfState state;
        state.bMaster = true;
        state.iUserId = kLocal;
        p->setConfState(state);
        p->setUserList({room.roster[kLocal], room.roster[kBo], room.roster[kCy]}, kLocal, kLocal,
                       0);
        room.forget();
    }
    void act(int userId, eAttendeeAction action)
    {
        participants.panel()->popupAttendeeMenu(action, userId);
        participants.panel()->slot_onAttendeeActionTriggered_V2(action);
    }
    int rowState(int userId)
    {
        return participants.panel()->participantList()->userVideoControlState(userId);
    }
    // The user's press on the control panel's close button.
    void closePanel()
    {
        auto *close = window.ptzPanel()->findChild<QPushButton *>("pushButton_close");
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
    }
    bool ptzShown() const { return window.ptzPanel() && window.ptzPanel()->isVisible(); }
    int releases(int userId) const
    {
        return room.count("reqVideoControl " + std::to_string(userId) + " 3");
    }
};

} // namespace

// Each way a control ends in the window, after it began in the action menu.
TEST(CameraControlWiring, TheWindowsEndOfControlClearsTheParticipantsRow)
{
    const struct
    {
        const char *name;
        int user;
        void (*end)(Meeting &);
    } cases[] = {
        {"the control panel closed", kCy, [](Meeting &m) { m.closePanel(); }},
        {"the camera closed", kCy,
         [](Meeting &m) { m.window.userVideoStateUpdate(kCy, rudvane::eRDevSate(0)); }},
        {"roll call", kCy, [](Meeting &m) { m.window.showCtrPTZAbnormalTip(2, 0); }},
        {"a reconnection", kCy,
         [](Meeting &m) { m.window.updateReconnectState(rudvane::eFailoverState(1), true); }},
        {"host mode while applying", kBo, [](Meeting &m) { m.window.showCtrPTZAbnormalTip(3, 0); }},
        {"the participant refused", kBo,
         [](Meeting &m) { m.window.onUserVideoControlApplyConfirm(kBo, false); }},
        {"no answer in time", kBo,
         [](Meeting &m) {
             for (int i = 0; i < 35; ++i)
                 QMetaObject::invokeMethod(&m.window, "slot_ApplyCtrCarmeraConfimTimer");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m;
        m.act(c.user, eAttendeeAction_CtrCamera);
        if (c.user == kCy) {
            QUENLOR_WAIT_UNTIL(m.ptzShown());
            EXPECT_EQ(m.rowState(kCy), 1);
            EXPECT_EQ(m.window.getCurPtzCtrUserId(), static_cast<unsigned long long>(kCy));
        } else {
            EXPECT_EQ(m.room.count("reqVideoControl 2 0"), 1);
            EXPECT_EQ(m.rowState(kBo), 2);
            EXPECT_TRUE(m.window.applyTimerRunning());
        }

        c.end(m);
        EXPECT_FALSE(m.ptzShown());
        EXPECT_EQ(m.rowState(c.user), 0);
        EXPECT_EQ(m.window.getCurPtzCtrUserId(), 0u);
        EXPECT_EQ(m.releases(c.user), 1);
        // The participant's camera going later ends nothing more.
        m.window.userVideoStateUpdate(c.user, rudvane::eRDevSate(0));
        EXPECT_EQ(m.releases(c.user), 1);

        // The next control from the menu goes ahead, with no second release.
        m.act(kCy, eAttendeeAction_CtrCamera);
        QUENLOR_WAIT_UNTIL(m.ptzShown());
        EXPECT_EQ(m.rowState(kCy), 1);
        EXPECT_EQ(m.window.getCurPtzCtrUserId(), static_cast<unsigned long long>(kCy));
        EXPECT_EQ(m.releases(c.user), 1);
    }
}

// A control begun in the window's own context menu marks the row too, so the
// action menu refuses a second one until the window ends it.
TEST(CameraControlWiring, TheWindowsControlMarksTheRowUntilItEnds)
{
    Meeting m;
    m.window.startCameraControl(kCy, 0);
    QUENLOR_WAIT_UNTIL(m.ptzShown());
    EXPECT_EQ(m.rowState(kCy), 1);

    m.act(kBo, eAttendeeAction_CtrCamera);
    EXPECT_EQ(m.room.count("reqVideoControl 2 0"), 0);
    EXPECT_EQ(m.rowState(kBo), 0);

    m.closePanel();
    EXPECT_EQ(m.rowState(kCy), 0);
    EXPECT_EQ(m.releases(kCy), 1);
    m.act(kBo, eAttendeeAction_CtrCamera);
    EXPECT_EQ(m.room.count("reqVideoControl 2 0"), 1);
    EXPECT_EQ(m.rowState(kBo), 2);
}

// The panel shows where it stays, over the window's lower right: a panel
// moved only after it showed is first mapped elsewhere, and a quick press
// meant for its buttons lands on the meeting window.
TEST(CameraControlWiring, TheControlPanelShowsInItsPlace)
{
    struct ShowWatch : QObject
    {
        QPoint shownAt{-1, -1};
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o->objectName() == "RVideoCtrPTZWidget")
                shownAt = static_cast<QWidget *>(o)->pos();
            return false;
        }
    } watch;
    Meeting m;
    m.window.setGeometry(100, 80, 1000, 700);
    qApp->installEventFilter(&watch);
    m.window.startCameraControl(kCy, 0);
    QUENLOR_WAIT_UNTIL(m.ptzShown());
    qApp->removeEventFilter(&watch);
    const QRect panel = m.window.ptzPanel()->frameGeometry();
    EXPECT_EQ(watch.shownAt, panel.topLeft());
    EXPECT_TRUE(m.window.frameGeometry().contains(panel)) << panel.x() << "," << panel.y();
    EXPECT_GT(panel.left(), m.window.x() + m.window.width() / 2);
}
