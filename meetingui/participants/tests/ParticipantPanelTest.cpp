// The waiting-room list, the management panel and the participants
// component: hit areas, batches, role checks, raised hands and forwarding.
#include "meetingui/invite/DialUpInvited.h"
#include "meetingui/mainwindow/RMessageTip.h"
#include "meetingui/participants/RPanelAttendeeItem.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/participants/RWaitListWidget.h"
#include "meetingui/participants/RparticipantDelegate.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "meetingui/participants/rwaitListDelegate.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RGraphicPromptButton.h"
#include "platform/guikit/RHorizontalButtonGroup.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RMenu.h"
#include "platform/guikit/RTipTitleBar.h"
#include "platform/guikit/RTipWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

rudvane::RUserInfo user(int id, const std::string &name, int group = 0)
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    u.isOnLine = true;
    u.audioState = rudvane::eRDevOn;
    u.eGroupType = group;
    return u;
}

} // namespace

TEST(WaitingRoomList, HitAreasByRatioAndCheckMode)
{
    struct Case
    {
        float ratio;
        QPoint p;
        bool checkMode;
        eAttendeeButton hit;
    } cases[] = {
        {1.0f, {440 - 64 + 1, 16}, false, Btn_Allow},
        {1.0f, {440 - 122 + 1, 16}, false, Btn_Reject},
        {1.0f, {200, 16}, false, Btn_None},
        {1.0f, {21, 21}, true, Btn_Check},
        {1.0f, {21, 21}, false, Btn_None},
        // In batch mode only the check box acts.
        {1.0f, {440 - 64 + 1, 16}, true, Btn_None},
        {1.5f, {660 - 97 + 1, 26}, false, Btn_Allow},
        {1.5f, {660 - 175 + 1, 26}, false, Btn_Reject},
        {1.5f, {32, 32}, true, Btn_Check},
        {1.25f, {440 - 64 + 1, 16}, false, Btn_None},
    };
    for (const Case &c : cases) {
        const QRect row(0, 0, c.ratio == 1.5f ? 660 : 440, int(56 * c.ratio));
        EXPECT_EQ(rwaitListDelegate::hitButton(c.p, row, c.ratio, c.checkMode), c.hit)
            << c.ratio << " " << c.p.x() << "," << c.p.y() << " " << c.checkMode;
    }
}

namespace {

// The darkest colour painted in the left half of a row, where the name is.
QColor nameColour(const QAbstractItemDelegate &delegate, const QModelIndex &index)
{
    QImage image(440, 56, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette.setColor(QPalette::Base, Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    painter.end();
    QColor darkest(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            if (qGray(image.pixel(x, y)) < qGray(darkest.rgb()))
                darkest = image.pixelColor(x, y);
    return darkest;
}

} // namespace

TEST(WaitingRoomList, NamesAreDrawnAsTheParticipantListDrawsThem)
{
    // A waiting member is not a disabled one: online or offline, the name
    // has the participant list's colour for it.
    for (const bool online : {true, false}) {
        rudvane::RUserInfo ada = user(1, "Ada");
        ada.isOnLine = online;
        RWaitListWidget waiting(nullptr, 1.0f);
        waiting.setWaitUserList({ada});
        RparticipantListWidget participants;
        participants.setUserList({ada}, 1, 1, 0);
        const QColor inWaiting = nameColour(*waiting.delegate(), waiting.model()->index(0, 0));
        const QColor inParticipants =
            nameColour(*participants.delegate(), participants.findIndexByUserId(1));
        EXPECT_EQ(inWaiting.name().toStdString(), inParticipants.name().toStdString())
            << "online " << online;
    }
}

// The pointer over a waiting row reaches the view, which keeps the row under
// the pointer from its moves (the row's hover look).
TEST(WaitingRoomList, ThePointerOverARowReachesTheView)
{
    RWaitListWidget list(nullptr, 1.0f);
    list.resize(438, 300);
    list.setWaitUserList({user(1, "Ada", 1), user(2, "Bo", 1)});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, 30000));
    QListView *view = list.listView();
    QSignalSpy entered(view, &QAbstractItemView::entered);
    const QRect row = view->visualRect(list.model()->index(1, 0));
    QTest::mouseMove(view->viewport(), row.center());
    QTest::mouseMove(view->viewport(), row.center() + QPoint(1, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entered.isEmpty(); }, 30000))
        << "the moves over the row stop at its delegate";
    EXPECT_EQ(entered.at(0).at(0).toModelIndex().row(), 1);
}

TEST(WaitingRoomList, RowsAreKeptByUser)
{
    RWaitListWidget list(nullptr, 1.0f);
    list.setWaitUserList({});
    EXPECT_EQ(list.model()->sortRole(), int(VideoStateRole));
    list.setWaitUserList({user(1, "Ada", 1), user(2, "Bo", 1)});
    list.model()->item(0)->setData(true, CheckedRole);
    const int id = list.model()->item(0)->data(UserIdRole).toInt();
    list.addOrUpdateWaitUser(user(id, "Renamed", 1));
    EXPECT_EQ(list.model()->rowCount(), 2);
    EXPECT_TRUE(list.checkedVisibleUserIds().empty()) << "an update clears the check box";
    EXPECT_FALSE(list.removeWaitUser(77));
    list.filterRows("bo");
    EXPECT_EQ(list.visibleUserIds(), QList<int>{2});
    EXPECT_TRUE(list.removeWaitUser(2));
    EXPECT_EQ(list.rowUserIds(), QList<int>{1});
}

namespace {

struct Panel
{
    Panel()
    {
        QObject::connect(&panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &panel,
                         [this](bool &allowed) { allowed = control; });
        RPanelConfState state;
        state.bMaster = true;
        state.bWaitAreaEnable = true;
        state.iUserId = 1;
        panel.setConfState(state);
    }
    RPanelAttendeesManage panel{nullptr, 1.0f};
    bool control = true;
};

} // namespace

TEST(ParticipantPanel, CommandsOnOthersRecheckTheRole)
{
    Panel p;
    QSignalSpy muteAll(&p.panel, &RPanelAttendeesManage::signal_allMuteAudio);
    QSignalSpy muteOne(&p.panel, &RPanelAttendeesManage::signal_changeAudioState);
    QSignalSpy admit(&p.panel, &RPanelAttendeesManage::signal_agreeUsersFromCallWaitToRoom);
    p.panel.setUserList({user(1, "Me"), user(2, "Bo")}, 1, 1, 0);
    p.panel.slot_onAllMute();
    p.panel.slot_onAttendeeButton(2, Btn_Mute);
    EXPECT_EQ(muteAll.count(), 1);
    ASSERT_EQ(muteOne.count(), 1);
    EXPECT_EQ(muteOne.at(0).at(0).toInt(), 2);
    // The role is gone: nothing on others leaves, one's own microphone still.
    p.control = false;
    p.panel.slot_onAllMute();
    p.panel.slot_onAttendeeButton(2, Btn_Mute);
    p.panel.slot_onAttendeeButton(1, Btn_Unmute);
    EXPECT_EQ(muteAll.count(), 1);
    ASSERT_EQ(muteOne.count(), 2);
    EXPECT_EQ(muteOne.at(1).at(0).toInt(), 1);
    p.panel.setWaitList({user(5, "Wai", 1)});
    p.panel.slot_waititemBtnClicked(Btn_Allow, p.panel.waitList()->model()->index(0, 0));
    EXPECT_EQ(admit.count(), 0);
}

TEST(ParticipantPanel, TheWaitingTabGoesWithTheRole)
{
    Panel p;
    EXPECT_TRUE(p.panel.tabs()->isButtonVisible(RPanelAttendeesManage::eTab_Wait));
    p.panel.selectTab(RPanelAttendeesManage::eTab_Wait);
    EXPECT_EQ(p.panel.currentTab(), int(RPanelAttendeesManage::eTab_Wait));
    RPanelConfState plain;
    plain.bWaitAreaEnable = true;
    p.panel.setConfState(plain);
    EXPECT_FALSE(p.panel.tabs()->isButtonVisible(RPanelAttendeesManage::eTab_Wait));
    EXPECT_EQ(p.panel.currentTab(), int(RPanelAttendeesManage::eTab_Attendee));
    p.panel.selectTab(RPanelAttendeesManage::eTab_Wait);
    EXPECT_EQ(p.panel.currentTab(), int(RPanelAttendeesManage::eTab_Attendee));
    EXPECT_TRUE(p.panel.findChild<QPushButton *>("btnMuteAll")->isHidden());
    // A participant's hand is for the word a forced mute holds: none in an
    // open room, one while the room holds his shut microphone.
    auto *hand = p.panel.findChild<QPushButton *>("btnHandup");
    EXPECT_TRUE(hand->isHidden());
    plain.bForceMute = true;
    plain.iAudioState = 2;
    p.panel.setConfState(plain);
    EXPECT_FALSE(hand->isHidden());
}

TEST(ParticipantPanel, TheWaitingTabCountsTheWaitingRows)
{
    Panel p;
    const auto title = [&] { return p.panel.tabs()->buttonText(RPanelAttendeesManage::eTab_Wait); };
    p.panel.setWaitList({user(5, "Wai", 1), user(6, "Ting", 1)});
    EXPECT_EQ(title(), "Waiting area(2)");
    p.panel.addOrUpdateAttendee(user(7, "Gus", 1), 1, 1, 0);
    EXPECT_EQ(title(), "Waiting area(3)");
    // Admitted to the room: the row leaves the waiting list.
    p.panel.addOrUpdateAttendee(user(5, "Wai"), 1, 1, 0);
    EXPECT_EQ(title(), "Waiting area(2)");
    p.panel.removeWaitUser(6);
    EXPECT_EQ(title(), "Waiting area(1)");
    // A new count of attendees keeps the waiting figure.
    p.panel.setAttendeeCount(2, 2, 3, 0);
    EXPECT_EQ(title(), "Waiting area(1)");
    p.panel.resetPanel();
    EXPECT_EQ(title(), "Waiting area(0)");
}

TEST(ParticipantPanel, TheFilterMenuNamesAndSetsTheListsFilter)
{
    Panel p;
    QSignalSpy recount(&p.panel, &RPanelAttendeesManage::signal_getAttendeeCountByType);
    auto *label = p.panel.findChild<QLabel *>("label_select");
    p.panel.findChild<QPushButton *>("btnSelect")->click();
    auto *menu = p.panel.findChild<QMenu *>("rPanelAttendmanageAllMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 4);
    menu->actions().at(2)->trigger();
    EXPECT_EQ(label->text(), "Select HandUp");
    EXPECT_EQ(p.panel.participantList()->filterType(), 2);
    ASSERT_EQ(recount.count(), 1);
    EXPECT_EQ(recount.at(0).at(0).toInt(), 2);
    p.panel.slot_onSelectMenuTriggered(0);
    EXPECT_EQ(label->text(), menu->actions().at(0)->text());
    EXPECT_EQ(p.panel.participantList()->filterType(), 0);
    // A choice the menu does not have changes nothing.
    p.panel.slot_onSelectMenuTriggered(4);
    EXPECT_EQ(label->text(), "Select All");
    EXPECT_EQ(p.panel.participantList()->filterType(), 0);
    EXPECT_EQ(recount.count(), 2);
}

TEST(ParticipantPanel, ABatchActsOnTheShownCheckedRowsThenClearsThem)
{
    Panel p;
    QSignalSpy admit(&p.panel, &RPanelAttendeesManage::signal_agreeUsersFromCallWaitToRoom);
    p.panel.setWaitList({user(7, "Gus", 1), user(3, "Ab", 1), user(4, "AB", 1)});
    p.panel.slot_onMoreOperation();
    EXPECT_TRUE(p.panel.batchMode());
    auto *checkAll = p.panel.findChild<QCheckBox *>("checkAll");
    EXPECT_FALSE(checkAll->isChecked());
    // The search shows both "Ab" and "AB"; check-all compares the letter case.
    p.panel.findChild<QLineEdit *>("wait_editSearch")->setText("Ab");
    p.panel.slot_onSelectAll(true);
    p.panel.slot_onAllowClicked();
    ASSERT_NE(p.panel.batchConfirm(), nullptr);
    EXPECT_EQ(p.panel.batchConfirm()->tipInfo(),
              "All participants will be silenced when access is allowed");
    emit p.panel.batchConfirm()->signal_accept();
    ASSERT_EQ(admit.count(), 1);
    EXPECT_EQ(admit.at(0).at(0).value<std::list<int>>(), std::list<int>{3});
    EXPECT_TRUE(admit.at(0).at(1).toBool());
    EXPECT_FALSE(p.panel.batchMode());
    EXPECT_TRUE(p.panel.waitList()->checkedVisibleUserIds().empty()) << "the checks are cleared";

    // Gus is checked but hidden by the search: a refusal leaves him alone.
    p.panel.slot_onMoreOperation();
    p.panel.findChild<QLineEdit *>("wait_editSearch")->clear();
    p.panel.waitList()->model()->item(0)->setData(true, CheckedRole);
    p.panel.findChild<QLineEdit *>("wait_editSearch")->setText("ab");
    p.panel.slot_onRejectClicked();
    EXPECT_EQ(p.panel.batchConfirm()->tipInfo(), "Please select participants in the waiting area");
    emit p.panel.batchConfirm()->signal_accept();
    EXPECT_EQ(admit.count(), 1);
}

TEST(ParticipantPanel, ARaisedHandAsksTheChairOnceAndTheAnswerLeaves)
{
    Panel p;
    QSignalSpy reply(&p.panel, &RPanelAttendeesManage::signal_replyHandup);
    QSignalSpy excluded(&p.panel, &RPanelAttendeesManage::signal_appendExcludedWin);
    p.panel.setUserList({user(1, "Me"), user(2, "<b>Bo</b>")}, 1, 1, 0);
    p.panel.setAttendeeHandUp(2, true);
    p.panel.showHandUpRequest(2, true, "<b>Bo</b>");
    ASSERT_NE(p.panel.handUpBox(), nullptr);
    EXPECT_TRUE(p.panel.handUpBox()->isVisible());
    auto *message = p.panel.handUpBox()->findChild<QLabel *>("confirmBoxMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_TRUE(message->text().startsWith("<b>Bo</b>"));
    ASSERT_EQ(excluded.count(), 1);
    EXPECT_TRUE(excluded.at(0).at(1).toBool());
    // One request at a time.
    p.panel.showHandUpRequest(3, true, "Cy");
    EXPECT_EQ(p.panel.handUpRequestUser(), 2);
    emit p.panel.handUpBox()->okButtonClicked();
    ASSERT_EQ(reply.count(), 1);
    EXPECT_EQ(reply.at(0).at(0).toInt(), 2);
    EXPECT_TRUE(reply.at(0).at(1).toBool());
    EXPECT_EQ(p.panel.handUpRequestUser(), 0);
}

TEST(ParticipantPanel, ForcedSilenceConfirmsAndWaitsForTheRollCall)
{
    Panel p;
    bool rollCall = false;
    QObject::connect(&p.panel, &RPanelAttendeesManage::signal_getRollCallState, &p.panel,
                     [&](bool &on) { on = rollCall; });
    QSignalSpy force(&p.panel, &RPanelAttendeesManage::signal_forceMuteAudio);
    QSignalSpy lift(&p.panel, &RPanelAttendeesManage::signal_forceUnMuteAudio);
    rollCall = true;
    p.panel.slot_onFocuselMute();
    ASSERT_NE(p.panel.forceMuteConfirm(), nullptr)
        << "not force-muted: the roll call does not stop it";
    emit p.panel.forceMuteConfirm()->signal_accept();
    EXPECT_EQ(force.count(), 1);
    p.panel.applyForceMute(true);
    EXPECT_EQ(p.panel.findChild<QPushButton *>("btnUnmuteAll")->text(), "Remove forced silence");
    p.panel.slot_onFocuselMute();
    EXPECT_EQ(p.panel.tipLabel()->text(), "Roll call, please wait");
    rollCall = false;
    p.panel.slot_onFocuselMute();
    emit p.panel.forceMuteConfirm()->signal_accept();
    EXPECT_EQ(lift.count(), 1);
}

namespace {

// The presenters' answers, as the component asks them.
struct Component
{
    Component()
    {
        c.signal_getIsChair.connect([this](bool &isChair) { isChair = chair; });
        c.signal_getUserId.connect([](int &id) { id = 1; });
        c.signal_getAttendeeCountByType.connect(
            [](int, int &type, int &online, int &all, int &) { type = online = all = 2; });
    }
    RParticipantComponent c{nullptr, 1.0f};
    bool chair = true;
};

} // namespace

TEST(ParticipantsComponent, RosterPushesBeforeThePanelIsShownAreKept)
{
    Component k;
    EXPECT_EQ(k.c.existingPanel(), nullptr);
    k.c.addUser(user(2, "Bo"), 1, 1, 0);
    k.c.addUser(user(9, "Wai", 1), 1, 1, 0);
    ASSERT_NE(k.c.existingPanel(), nullptr);
    EXPECT_EQ(k.c.existingPanel()->participantList()->rowUserIds(), QList<int>{2});
    EXPECT_EQ(k.c.existingPanel()->waitList()->rowUserIds(), QList<int>{9});
    // Admitted: the waiting row moves to the attendees.
    k.c.addUser(user(9, "Wai"), 1, 1, 0);
    EXPECT_EQ(k.c.existingPanel()->participantList()->model()->rowCount(), 2);
    EXPECT_TRUE(k.c.existingPanel()->waitList()->rowUserIds().isEmpty());
}

TEST(ParticipantsComponent, TheBadgeShowsTheCountAndTheButtonOpensThePanel)
{
    Component k;
    QWidget bar;
    auto *button = qobject_cast<RGraphicPromptButton *>(k.c.getHomePageButton(&bar));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(k.c.getHomePageButton(&bar), button);
    EXPECT_EQ(button->objectName(), "btnAttendee");
    k.c.setAttendeeCount(5);
    EXPECT_EQ(button->promptText(), "5");
    // A count the room does not know: the online rows are counted.
    rudvane::RUserInfo away = user(3, "Cy");
    away.isOnLine = false;
    k.c.setUserList({user(1, "Me"), user(2, "Bo"), away}, 1, 1, 0);
    k.c.setAttendeeCount(-1);
    EXPECT_EQ(button->promptText(), "2");
    int lists = 0;
    k.c.signal_getUserList.connect([&] { ++lists; });
    emit button->signal_clicked();
    ASSERT_NE(k.c.existingPanel(), nullptr);
    EXPECT_TRUE(k.c.existingPanel()->isVisible());
    k.c.hideAttendeeWidgets();
    k.c.showAttendeeWidget();
    EXPECT_EQ(lists, 1) << "the lists are asked for at the first showing only";
    k.c.resetAttendeeWidget();
    k.c.showAttendeeWidget();
    EXPECT_EQ(lists, 2);
    EXPECT_TRUE(k.c.existingPanel()->tabs()->buttonText(0).contains("2/2"));
}

// The panel is frameless and may have no window manager around it: its own
// title strip closes it (kept, with its dial-up window closed and the
// search cleared) and minimises it, and the meeting's button brings the same
// panel back either way.
TEST(ParticipantsComponent, TheStripClosesAndMinimisesThePanelAndTheButtonBringsItBack)
{
    Component k;
    std::vector<bool> excluded;
    k.c.signal_excludedWindowListChanged.connect(
        [&](HWND, bool shown) { excluded.push_back(shown); });
    QWidget bar;
    auto *button = qobject_cast<RGraphicPromptButton *>(k.c.getHomePageButton(&bar));
    ASSERT_NE(button, nullptr);
    emit button->signal_clicked();
    RPanelAttendeesManage *panel = k.c.existingPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    RTipTitleBar *strip = panel->findChild<RTipTitleBar *>(QStringLiteral("titlebar"));
    ASSERT_NE(strip, nullptr) << "no title strip";
    EXPECT_EQ(strip->titleText(), "Attendee(2/2)");
    auto *close = strip->findChild<QPushButton *>(QStringLiteral("btnClose"));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->isVisibleTo(panel));

    panel->searchEdit()->setText("Bo");
    panel->inviteButton()->click();
    ASSERT_NE(panel->inviteMenu(), nullptr);
    emit panel->inviteMenu()->signal_item_btn_pressed(2);
    ASSERT_NE(panel->dialUpWindow(), nullptr);
    ASSERT_TRUE(panel->dialUpWindow()->isVisible());
    excluded.clear();
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible()) << "the close button left the panel open";
    EXPECT_FALSE(panel->dialUpWindow()->isVisible());
    EXPECT_EQ(k.c.existingPanel(), panel) << "closing deleted the panel";
    EXPECT_TRUE(panel->searchEdit()->text().isEmpty());
    EXPECT_FALSE(excluded.empty() || excluded.back()) << "the closed panel stays excluded";
    emit button->signal_clicked();
    EXPECT_TRUE(panel->isVisible());

    emit strip->signal_buttonClicked(RTipTitleBar::eMin);
    EXPECT_TRUE(panel->isMinimized());
    emit button->signal_clicked();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isMinimized()) << "the button left the panel minimised";
    EXPECT_EQ(k.c.existingPanel(), panel);
}

TEST(ParticipantsComponent, QueriesWithoutAPresenterReadAsPlainParticipant)
{
    RParticipantComponent lone(nullptr, 1.0f);
    EXPECT_EQ(lone.localUserId(), 0);
    lone.addUser(user(2, "Bo"), 1, 0, 0);
    lone.onUserHandUp(2, true, "Bo");
    EXPECT_EQ(lone.existingPanel()->handUpBox(), nullptr) << "no chair, no request box";
    EXPECT_FALSE(lone.existingPanel()->confState().bMaster);
}

TEST(ParticipantsComponent, AHandAnswerTouchesOnlyItsRow)
{
    Component k;
    k.c.setUserList({user(1, "Me"), user(2, "Bo"), user(3, "Cy")}, 1, 1, 0);
    k.c.onUserHandUp(2, true, "Bo");
    k.c.onUserHandUp(3, true, "Cy");
    k.c.onUserReplyHandUp(3, true);
    RparticipantListWidget *list = k.c.existingPanel()->participantList();
    EXPECT_TRUE(list->findIndexByUserId(2).data(HandUpRole).toBool());
    EXPECT_FALSE(list->findIndexByUserId(3).data(HandUpRole).toBool());
    EXPECT_EQ(k.c.existingPanel()->handUpRequestUser(), 2) << "Bo's request stays open";
    k.c.onUserReplyHandUp(2, false);
    EXPECT_EQ(k.c.existingPanel()->handUpRequestUser(), 0);
}

TEST(ParticipantsComponent, TheButtonGoneWithItsBarIsNotTouched)
{
    Component k;
    auto *bar = new QWidget;
    ASSERT_NE(k.c.getHomePageButton(bar), nullptr);
    // The control bar goes before the component (the window closes first).
    delete bar;
    EXPECT_EQ(k.c.button(), nullptr) << "the component kept a freed button";
    // Late counts and a reset find no button.
    k.c.setAttendeeCount(5);
    k.c.resetAttendeeWidget();
    QWidget second;
    auto *button = qobject_cast<RGraphicPromptButton *>(k.c.getHomePageButton(&second));
    ASSERT_NE(button, nullptr);
    k.c.setAttendeeCount(3);
    EXPECT_EQ(button->promptText(), "3");
}

// The frameless panel's own move and vertical resize, by the geometry it
// sets itself: a left press within 3 pixels of the top or bottom resizes
// that edge, anywhere else drags the panel, another button does neither.
TEST(ParticipantPanel, DragAndEdgeResizeSetTheGeometry)
{
    struct Case
    {
        const char *name;
        Qt::MouseButton button;
        int pressY; // from the top; negative from the bottom (h + pressY)
        QPoint by;
        int top, height, x; // expected change of each
    } cases[] = {
        {"top edge", Qt::LeftButton, 3, {0, -40}, -40, 40, 0},
        {"top edge inwards", Qt::LeftButton, 0, {5, 25}, 25, -25, 0},
        {"bottom edge", Qt::LeftButton, -3, {0, 50}, 0, 50, 0},
        {"inside the top edge", Qt::LeftButton, 4, {30, 20}, 20, 0, 30},
        {"inside the bottom edge", Qt::LeftButton, -4, {-10, 15}, 15, 0, -10},
        {"right button", Qt::RightButton, 200, {30, 20}, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RPanelAttendeesManage panel(nullptr, 1.0f);
        panel.setGeometry(200, 150, 723, 490);
        panel.show();
        const QRect start = panel.geometry();
        const QPoint local(100, c.pressY >= 0 ? c.pressY : start.height() + c.pressY);
        const QPoint global = start.topLeft() + local;
        QMouseEvent press(QEvent::MouseButtonPress, local, global, c.button, c.button,
                          Qt::NoModifier);
        QApplication::sendEvent(&panel, &press);
        const QPoint to = global + c.by;
        QMouseEvent move(QEvent::MouseMove, panel.mapFromGlobal(to), to, Qt::NoButton, c.button,
                         Qt::NoModifier);
        QApplication::sendEvent(&panel, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, panel.mapFromGlobal(to), to, c.button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &release);
        EXPECT_EQ(panel.geometry().top(), start.top() + c.top);
        EXPECT_EQ(panel.geometry().height(), start.height() + c.height);
        EXPECT_EQ(panel.geometry().left(), start.left() + c.x);
        // After the release a move with no button changes nothing.
        const QPoint later = to + QPoint(40, 40);
        QMouseEvent idle(QEvent::MouseMove, panel.mapFromGlobal(later), later, Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        const QRect released = panel.geometry();
        QApplication::sendEvent(&panel, &idle);
        EXPECT_EQ(panel.geometry(), released);
    }
    EXPECT_EQ(RPanelAttendeesManage::resizeEdgeAt(3, 490), RPanelAttendeesManage::Edge_Top);
    EXPECT_EQ(RPanelAttendeesManage::resizeEdgeAt(4, 490), RPanelAttendeesManage::Edge_None);
    EXPECT_EQ(RPanelAttendeesManage::resizeEdgeAt(487, 490), RPanelAttendeesManage::Edge_Bottom);
    EXPECT_EQ(RPanelAttendeesManage::resizeEdgeAt(486, 490), RPanelAttendeesManage::Edge_None);
}

// The bottom row's Rename is a participant's own, and the settings may take
// it away; the chair renames through the row's menu instead.
TEST(ParticipantPanel, TheRenameButtonIsAParticipantsWhereTheSettingsAllowIt)
{
    const QString ini =
        QString::fromLocal8Bit(qgetenv("QUENLOR_APP_DIR")) + QStringLiteral("/config/davevo.ini");
    ASSERT_FALSE(QFile::exists(ini));
    const auto shown = [](RPanelAttendeesManage &panel, bool chair) {
        RPanelConfState state;
        state.bMaster = chair;
        state.iUserId = 1;
        panel.setConfState(state);
        return !panel.renameButton()->isHidden();
    };
    {
        RPanelAttendeesManage panel(nullptr, 1.0f);
        ASSERT_NE(panel.renameButton(), nullptr) << "no Rename in the bottom row";
        EXPECT_TRUE(shown(panel, false)) << "without settings the participant renames himself";
        EXPECT_FALSE(shown(panel, true));
        QSignalSpy renamed(&panel, &RPanelAttendeesManage::signal_Rename);
        panel.setUserList({user(1, "Me"), user(2, "Bo")}, 1, 2, 0);
        shown(panel, false);
        panel.renameButton()->click();
        ASSERT_NE(panel.renameDialog(), nullptr);
        EXPECT_TRUE(panel.renameDialog()->isVisible());
        EXPECT_EQ(panel.renameDialog()->text(), "Me");
        panel.renameDialog()->setText(" Zed ");
        emit panel.renameDialog()->okButtonClicked();
        ASSERT_EQ(renamed.count(), 1);
        EXPECT_EQ(renamed.at(0).at(0).toString(), "Zed");
    }
    for (const bool allowed : {false, true}) {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(allowed ? "[AllRenameFunction]\nBtnRename=1\n"
                           : "[AllRenameFunction]\nBtnRename=0\n");
        file.close();
        RPanelAttendeesManage panel(nullptr, 1.0f);
        EXPECT_EQ(shown(panel, false), allowed) << "BtnRename=" << allowed;
        EXPECT_FALSE(shown(panel, true));
        QFile::remove(ini);
    }
}

// The rename dialog asks for the new display name in at most 30 characters,
// blanks allowed.
TEST(ParticipantPanel, TheRenameDialogAsksForANameOfAtMost30Characters)
{
    RPanelAttendeesManage panel(nullptr, 1.0f);
    RPanelConfState state;
    state.iUserId = 1;
    panel.setConfState(state);
    panel.setUserList({user(1, "Me")}, 1, 2, 0);
    panel.renameButton()->click();
    RInputDialog *rename = panel.renameDialog();
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->lineEdit()->maxLength(), 30);
    EXPECT_EQ(rename->lineEdit()->placeholderText(), "please enter a nickname");
    EXPECT_EQ(rename->okButton()->text(), "Confirm");
    QStringList labels;
    for (QLabel *label : rename->findChildren<QLabel *>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("rename")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("Please enter a new display name here:"))
        << labels.join('|').toStdString();
    rename->lineEdit()->clear();
    QTest::keyClicks(rename->lineEdit(), "Ann Lee ");
    EXPECT_EQ(rename->text(), "Ann Lee ") << "blanks are typed as they are";
    QTest::keyClicks(rename->lineEdit(), QString(40, QLatin1Char('x')));
    EXPECT_EQ(rename->text().size(), 30);
}

// The tab and title counts: the attendees the filter counts over all of
// them, the guests of an audience meeting, the audience for its chair only.
TEST(ParticipantPanel, TheTabsAndTheTitleCountAsTheFilterAndTheMeetingAsk)
{
    RPanelAttendeesManage panel(nullptr, 1.0f);
    RTipTitleBar *strip = panel.findChild<RTipTitleBar *>(QStringLiteral("titlebar"));
    ASSERT_NE(strip, nullptr);
    const auto tab = [&panel](int index) { return panel.tabs()->buttonText(index); };
    EXPECT_EQ(strip->titleText(), "Attendee");
    EXPECT_EQ(tab(RPanelAttendeesManage::eTab_Attendee), "Attendee");
    EXPECT_EQ(tab(RPanelAttendeesManage::eTab_Audience), "audience");

    RPanelConfState state;
    state.bMaster = true;
    state.iUserId = 1;
    panel.setConfState(state);
    // The filter is "online" (1) at first: the online count of the type.
    panel.setAttendeeCount(4, 5, 9, 12);
    EXPECT_EQ(tab(RPanelAttendeesManage::eTab_Attendee), "attendee(4/9)");
    EXPECT_EQ(strip->titleText(), "Attendee(4/9)");
    EXPECT_EQ(tab(RPanelAttendeesManage::eTab_Audience), "audience")
        << "no audience in this meeting";
    // "Select All": every attendee.
    panel.slot_onSelectMenuTriggered(0);
    panel.setAttendeeCount(4, 5, 9, 12);
    EXPECT_EQ(tab(RPanelAttendeesManage::eTab_Attendee), "attendee(9/9)");

    // An audience meeting: guests on tab 0, the audience for the chair.
    state.bAudienceMode = true;
    panel.setConfState(state);
    panel.slot_onSelectMenuTriggered(0);
    panel.setAttendeeCount(4, 5, 9, 12);
    EXPECT_EQ(tab(RPanelAttendeesManage::eTab_Attendee), "guest(9/9)");
    EXPECT_EQ(tab(RPanelAttendeesManage::eTab_Audience), "audience(12)");
    EXPECT_EQ(strip->titleText(), "Attendee");
    panel.selectTab(RPanelAttendeesManage::eTab_Audience);
    panel.setAttendeeCount(4, 5, 9, 13);
    EXPECT_EQ(tab(RPanelAttendeesManage::eTab_Attendee), "guest(5/9)")
        << "the online guests while the audience is shown";
    EXPECT_EQ(tab(RPanelAttendeesManage::eTab_Audience), "audience(13)");

    // A participant never sees the audience's count.
    RPanelAttendeesManage plain(nullptr, 1.0f);
    RPanelConfState guest;
    guest.bAudienceMode = true;
    guest.iUserId = 2;
    plain.setConfState(guest);
    plain.setAttendeeCount(4, 5, 9, 12);
    EXPECT_EQ(plain.tabs()->buttonText(RPanelAttendeesManage::eTab_Audience), "audience");
}

// The panel's own texts, as its form and set-up give them (the catalogues
// translate them).
TEST(ParticipantPanel, TheButtonsAndSearchBoxesCarryThePanelsTexts)
{
    RPanelAttendeesManage panel(nullptr, 1.0f);
    const struct
    {
        const char *objectName;
        const char *text;
    } buttons[] = {
        {"btnMuteAll", "All mute"},
        {"btnUnmuteAll", "Forced silence"},
        {"btnHandup", "Hands"},
        {"btnRename", "Rename"},
        {"btnInvite", "邀请"},
        {"btnMoreOperation", "Batch operation"},
        {"btnAllow", "To allow access"},
        {"btnReject", "Refused to access"},
        {"btnCompleteOperation", "Complete an operation"},
    };
    for (const auto &b : buttons) {
        auto *button = panel.findChild<QPushButton *>(QLatin1String(b.objectName));
        ASSERT_NE(button, nullptr) << b.objectName;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.text)) << b.objectName;
    }
    EXPECT_EQ(panel.findChild<QCheckBox *>(QStringLiteral("checkAll"))->text(), "Check all");
    for (const char *name : {"attendee_editSearch", "wait_editSearch"}) {
        auto *search = panel.findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_NE(search, nullptr) << name;
        EXPECT_EQ(search->placeholderText(), "search") << name;
        EXPECT_EQ(search->toolTip(), "search") << name;
    }
}

// While the room reconnects the Participants button tells the user to wait,
// for two seconds in the middle of the window, instead of opening the panel;
// a shown panel goes, and the next state opens it again.
TEST(ParticipantsComponent, WhileTheRoomReconnectsTheButtonShowsTheServiceTip)
{
    Component k;
    QWidget window;
    window.resize(800, 600);
    auto *bar = new QWidget(&window);
    auto *button = qobject_cast<RGraphicPromptButton *>(k.c.getHomePageButton(bar));
    ASSERT_NE(button, nullptr);
    window.show();
    k.c.setReconnectState(0);
    emit button->signal_clicked();
    EXPECT_TRUE(k.c.existingPanel() == nullptr || !k.c.existingPanel()->isVisible());
    auto *tip = window.findChild<RMessageTip *>();
    ASSERT_NE(tip, nullptr) << "no service tip";
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->pos(), QPoint((800 - tip->width()) / 2, (600 - tip->height()) / 2));
    EXPECT_EQ(tip->timer().interval(), 2000);
    EXPECT_TRUE(tip->timer().isActive());

    k.c.setReconnectState(1);
    EXPECT_FALSE(tip->isVisible());
    emit button->signal_clicked();
    ASSERT_NE(k.c.existingPanel(), nullptr);
    EXPECT_TRUE(k.c.existingPanel()->isVisible());
    k.c.setReconnectState(0);
    EXPECT_FALSE(k.c.existingPanel()->isVisible()) << "the panel stayed up while reconnecting";
    k.c.setReconnectState(2);
}

// The button while the room is being entered asks for the connecting
// notice; while it reconnects a press does nothing; otherwise it opens the
// panel.
TEST(ParticipantsComponent, TheButtonWaitsForTheRoom)
{
    Component k;
    bool joining = true;
    bool reconnecting = false;
    RParticipantComponent::MeetingFacts facts;
    facts.isJoiningRoom = [&joining] { return joining; };
    facts.isReconnecting = [&reconnecting] { return reconnecting; };
    k.c.setMeetingFacts(facts);
    int notices = 0;
    k.c.signal_showReconnectWidget.connect([&notices] { ++notices; });
    QWidget bar;
    auto *button = qobject_cast<RGraphicPromptButton *>(k.c.getHomePageButton(&bar));
    ASSERT_NE(button, nullptr);
    emit button->signal_clicked();
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(k.c.existingPanel() == nullptr || !k.c.existingPanel()->isVisible());
    joining = false;
    reconnecting = true;
    emit button->signal_clicked();
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(k.c.existingPanel() == nullptr || !k.c.existingPanel()->isVisible());
    reconnecting = false;
    emit button->signal_clicked();
    ASSERT_NE(k.c.existingPanel(), nullptr);
    EXPECT_TRUE(k.c.existingPanel()->isVisible());
    EXPECT_EQ(notices, 1);
}

// The own hand button after a mute of the own microphone, alone or with
// everybody's: an ordinary participant may raise a hand only while the
// room holds the microphones shut and his is shut; the chair and a co-host
// never, nor the focus of a roll call, nor a participant without a
// microphone. A mute of somebody else leaves the button alone.
TEST(ParticipantsComponent, TheOwnHandButtonFollowsTheOwnMuteUnderTheForcedMute)
{
    const struct
    {
        const char *name;
        bool chair, coHost, forced, rollCallFocus, device, muted, everybody;
        bool shown;
    } cases[] = {
        {"forced, muted", false, false, true, false, true, true, false, true},
        {"forced, all muted", false, false, true, false, true, true, true, true},
        {"forced, opened", false, false, true, false, true, false, false, false},
        {"forced, no microphone", false, false, true, false, false, true, false, false},
        {"not forced, muted", false, false, false, false, true, true, false, false},
        {"the roll call's focus", false, false, true, true, true, true, false, false},
        {"co-host", false, true, true, false, true, true, false, false},
        {"chair", true, false, true, false, true, true, false, false},
        // The chair who is a co-host too is not told of the all-mute.
        {"chair and co-host, all muted", true, true, true, false, true, true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Component k;
        k.chair = c.chair;
        RParticipantComponent::MeetingFacts facts;
        facts.isChair = [&c] { return c.chair; };
        facts.isCoHost = [&c] { return c.coHost; };
        facts.isForceMute = [&c] { return c.forced; };
        facts.isRollCallFocus = [&c] { return c.rollCallFocus; };
        facts.hasAudioDevice = [&c] { return c.device; };
        k.c.setMeetingFacts(facts);
        k.c.setUserList({user(1, "Me"), user(2, "Bo")}, 1, 2, 0);
        RPanelAttendeesManage *panel = k.c.existingPanel();
        ASSERT_NE(panel, nullptr);
        auto *hand = panel->findChild<QPushButton *>(QStringLiteral("btnHandup"));
        ASSERT_NE(hand, nullptr);
        panel->setHandButtonVisible(0, true);
        panel->setHandUpState(true);
        k.c.onUserMuteAudio(2, c.muted);
        EXPECT_FALSE(hand->isHidden()) << "Bo's mute moved the own hand button";
        if (c.everybody)
            k.c.onAllUserMuteAudio(c.muted);
        else
            k.c.onUserMuteAudio(1, c.muted);
        EXPECT_EQ(!hand->isHidden(), c.shown);
        if (c.forced && !c.rollCallFocus && !c.chair && !c.coHost) {
            EXPECT_EQ(hand->text(), "Hands") << "the shut microphone starts without a hand";
        }
    }
}

// The own hand button through a meeting: the forced mute offers it to a
// participant whose microphone it shuts and takes it back when lifted, and
// the room's detail or information arriving later (each refreshes the
// panel's state) keeps what the forced mute and the own microphone say,
// never the role alone. The chair and a co-host never get it.
TEST(ParticipantsComponent, TheOwnHandButtonFollowsTheForcedMuteThroughRefreshes)
{
    enum Step { Refresh, Force, Lift, OwnMute, OwnOpen, Refused, Given };
    const struct
    {
        Step step;
        bool shown;
    } steps[] = {
        {Refresh, false}, // an open room: nobody needs to ask
        {OwnMute, false}, // a mute of his own is his to lift
        {Force, true},    // already shut, now held shut: he may ask
        {Refresh, true},  // the room's detail says the same
        {Refused, true},  // he may ask again
        {Given, false},   // the word given, the microphone to open
        {OwnOpen, false}, // opened
        {Refresh, false}, // the room's next detail keeps it so
        {OwnMute, true},  // shut again under the forced mute
        {Lift, false},    // the microphone is his own again
        {Refresh, false},
    };
    for (const bool control : {false, true}) {
        SCOPED_TRACE(control ? "chair" : "participant");
        Component k;
        k.chair = control;
        bool forced = false;
        rudvane::eRDevSate own = rudvane::eRDevOn;
        RParticipantComponent::MeetingFacts facts;
        facts.isChair = [&k] { return k.chair; };
        facts.isForceMute = [&forced] { return forced; };
        k.c.setMeetingFacts(facts);
        k.c.signal_getUserInfo.connect([&own](rudvane::RUserInfo &me) { me.audioState = own; });
        k.c.setUserList({user(1, "Me"), user(2, "Bo")}, 1, 2, 0);
        RPanelAttendeesManage *panel = k.c.existingPanel();
        ASSERT_NE(panel, nullptr);
        auto *hand = panel->findChild<QPushButton *>(QStringLiteral("btnHandup"));
        ASSERT_NE(hand, nullptr);
        int n = 0;
        for (const auto &s : steps) {
            SCOPED_TRACE(++n);
            switch (s.step) {
            case Refresh: {
                rudvane::RRoomDetailInfo detail;
                detail.isForceMute = forced;
                k.c.setRoomDetailInfo(detail);
                k.c.setRoomInfo(rudvane::RRoomInfo());
                break;
            }
            case Force:
            case Lift:
                forced = s.step == Force;
                k.c.onUserForceMuteAudio(forced);
                break;
            case OwnMute:
            case OwnOpen:
                own = s.step == OwnMute ? rudvane::eRDevOff : rudvane::eRDevOn;
                k.c.onUserMuteAudio(1, s.step == OwnMute);
                break;
            case Refused:
            case Given:
                k.c.onUserReplyHandUp(1, s.step == Given);
                break;
            }
            EXPECT_EQ(!hand->isHidden(), s.shown && !control);
            EXPECT_EQ(hand->text(), "Hands");
        }
    }
}

// The forced mute changed by another (a co-host, the chair elsewhere) while
// the chair's forced-silence confirmation is open: the confirmation goes,
// since its accept would now ask for the opposite of what it says.
TEST(ParticipantsComponent, AForcedMuteNoticeClosesTheOpenConfirmation)
{
    for (const bool forced : {true, false}) {
        SCOPED_TRACE(forced ? "forced meanwhile" : "lifted meanwhile");
        Component k;
        k.c.setUserList({user(1, "Me"), user(2, "Bo")}, 1, 1, 0);
        RPanelAttendeesManage *panel = k.c.existingPanel();
        ASSERT_NE(panel, nullptr);
        panel->setForceMuteState(!forced);
        panel->slot_onFocuselMute();
        ASSERT_NE(panel->forceMuteConfirm(), nullptr);
        ASSERT_TRUE(panel->forceMuteConfirm()->isVisible());
        k.c.onUserForceMuteAudio(forced);
        EXPECT_FALSE(panel->forceMuteConfirm()->isVisible());
    }
}

// The chair handed to a participant with his hand up in a force-muted room
// lowers his row's hand and takes his hand button; handed back, the button
// returns only while his microphone is shut.
TEST(ParticipantsComponent, AChairChangeTurnsTheOwnHand)
{
    for (const bool shut : {true, false}) {
        SCOPED_TRACE(shut ? "microphone shut" : "microphone open");
        Component k;
        k.chair = false;
        RParticipantComponent::MeetingFacts facts;
        facts.isChair = [&k] { return k.chair; };
        facts.isForceMute = [] { return true; };
        k.c.setMeetingFacts(facts);
        k.c.signal_getUserInfo.connect([shut](rudvane::RUserInfo &me) {
            me.audioState = shut ? rudvane::eRDevOff : rudvane::eRDevOn;
        });
        k.c.setUserList({user(1, "Me"), user(2, "Bo")}, 1, 2, 0);
        RPanelAttendeesManage *panel = k.c.existingPanel();
        ASSERT_NE(panel, nullptr);
        auto *hand = panel->findChild<QPushButton *>(QStringLiteral("btnHandup"));
        ASSERT_NE(hand, nullptr);
        k.c.onUserForceMuteAudio(true);
        k.c.onHandUpResult(true, std::string());
        RparticipantListWidget *list = panel->participantList();
        ASSERT_TRUE(list->findIndexByUserId(1).data(HandUpRole).toBool());
        k.chair = true;
        k.c.onChairTransfer(1, 2);
        EXPECT_FALSE(list->findIndexByUserId(1).data(HandUpRole).toBool());
        EXPECT_TRUE(list->findIndexByUserId(1).data(ChairRole).toBool());
        EXPECT_TRUE(hand->isHidden());
        k.chair = false;
        k.c.onChairTransfer(2, 1);
        EXPECT_EQ(!hand->isHidden(), shut);
        EXPECT_EQ(hand->text(), "Hands");
    }
}

// The room's answer to the own raised or lowered hand marks the own row at
// once, turns the hand button, and tells the meeting's other hand buttons.
TEST(ParticipantsComponent, TheAnswerToTheOwnHandMarksTheOwnRowAndTellsTheBars)
{
    Component k;
    k.chair = false;
    k.c.setUserList({user(1, "Me"), user(2, "Bo")}, 1, 2, 0);
    RPanelAttendeesManage *panel = k.c.existingPanel();
    ASSERT_NE(panel, nullptr);
    auto *hand = panel->findChild<QPushButton *>(QStringLiteral("btnHandup"));
    ASSERT_NE(hand, nullptr);
    QSignalSpy bar(panel, &RPanelAttendeesManage::signal_maincontrolbarApplySpeechBtnState);
    QSignalSpy window(panel, &RPanelAttendeesManage::signal_rmainwindowApplySpeechBtnState);
    RparticipantListWidget *list = panel->participantList();
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "raised" : "lowered");
        if (up)
            k.c.onHandUpResult(true, std::string());
        else
            k.c.onHandDownResult(true, std::string());
        EXPECT_EQ(list->findIndexByUserId(1).data(HandUpRole).toBool(), up);
        EXPECT_FALSE(list->findIndexByUserId(2).data(HandUpRole).toBool());
        EXPECT_EQ(hand->text(), up ? "Cancel a show of hands" : "Hands");
        ASSERT_EQ(bar.count(), 1);
        EXPECT_EQ(bar.takeFirst().at(0).toBool(), up);
        ASSERT_EQ(window.count(), 1);
        EXPECT_EQ(window.takeFirst().at(0).toBool(), up);
    }
    // A refused request changes nothing but says why.
    k.c.onHandUpResult(false, "busy");
    EXPECT_FALSE(list->findIndexByUserId(1).data(HandUpRole).toBool());
    EXPECT_EQ(hand->text(), "Hands");
    EXPECT_EQ(bar.count(), 0);
}

// The waiting list's rows are filled into the delegate's one row item, in
// waiting mode, before each is painted: the answers show under the pointer
// only, and in batch mode the check box takes their place.
TEST(WaitingRoomList, EachRowIsPaintedFromTheWaitingRowItem)
{
    RWaitListWidget list(nullptr, 1.0f);
    list.setWaitUserList({user(1, "Ada", 1)});
    RPanelAttendeeItem *item = list.delegate()->rowItem();
    ASSERT_NE(item, nullptr);
    QWidget *allow = item->buttonOf(RPanelAttendeeItem::eAttendeeButton_Allow);
    QWidget *reject = item->buttonOf(RPanelAttendeeItem::eAttendeeButton_Reject);
    auto *check =
        static_cast<QCheckBox *>(item->buttonOf(RPanelAttendeeItem::eAttendeeButton_Check));
    const QModelIndex index = list.model()->index(0, 0);
    const auto painted = [&](bool hovered) {
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(0, 0), list.delegate()->sizeHint(option, index));
        option.rect.setWidth(438);
        if (hovered)
            option.state |= QStyle::State_MouseOver;
        QImage picture(option.rect.size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        list.delegate()->paint(&painter, option, index);
        painter.end();
        // The answers' end of the row.
        return picture.copy(QRect(picture.width() - 130, 0, 130, picture.height()));
    };
    const QImage away = painted(false);
    EXPECT_TRUE(allow->isHidden());
    EXPECT_TRUE(reject->isHidden());
    EXPECT_TRUE(check->isHidden());
    EXPECT_EQ(item->nameLabel()->text(), QStringLiteral("Ada"));
    EXPECT_EQ(item->nameLabel()->property("CurStyle").toInt(), 1) << "a waiting row is greyed";
    EXPECT_TRUE(item->terminalLabel()->isHidden());

    const QImage under = painted(true);
    EXPECT_FALSE(allow->isHidden());
    EXPECT_FALSE(reject->isHidden());
    EXPECT_NE(under, away) << "the answers under the pointer are not painted";

    list.delegate()->setCheckMode(true);
    list.model()->item(0)->setData(true, CheckedRole);
    painted(true);
    EXPECT_TRUE(allow->isHidden());
    EXPECT_TRUE(reject->isHidden());
    EXPECT_FALSE(check->isHidden());
    EXPECT_TRUE(check->isChecked());
}
