// The tool bar's invitation button: who sees it, what its press opens while
// the room is being entered, reconnecting or in the meeting, and what the
// menu's entries report.
#include "meetingui/invite/RInviteComponent.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RMenu.h"
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/RReflectFactory.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Zq::RDaveVOView::RInviteComponent;

namespace {

// Local user 7 on a bar, with the role and room answers the test sets.
struct InviteScene
{
    QWidget bar;
    RInviteComponent invite;
    bool coHost = false;
    bool joining = false;
    bool reconnecting = false;
    std::vector<int> chosen;
    int reconnectWidgets = 0;
    RGraphicButton *button = nullptr;

    InviteScene()
    {
        RInviteComponent::MeetingFacts facts;
        facts.isCoHost = [this] { return coHost; };
        facts.isJoiningRoom = [this] { return joining; };
        facts.isReconnecting = [this] { return reconnecting; };
        facts.localUserId = [] { return 7; };
        invite.setMeetingFacts(std::move(facts));
        invite.signal_inviteItemClicked.connect([this](int index) { chosen.push_back(index); });
        invite.signal_showReconnectWidget.connect([this] { ++reconnectWidgets; });
        button = qobject_cast<RGraphicButton *>(invite.getHomePageButton(&bar));
        bar.resize(400, 200);
        bar.show();
    }
    bool shown() const { return button && button->isVisible(); }
    bool menuShown() const { return invite.inviteMenu() && invite.inviteMenu()->isVisible(); }
};

} // namespace

TEST(InviteComponent, IsMadeByNameAsAToolBarComponent)
{
    std::unique_ptr<RReflectBase> made(
        RReflectFactory::getInstance().getObject("RInviteComponent"));
    ASSERT_NE(made, nullptr);
    auto *view = dynamic_cast<RIInviteView *>(made.get());
    ASSERT_NE(view, nullptr);
    auto *component = dynamic_cast<RInviteComponent *>(view);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->getID(), 12);
    EXPECT_EQ(component->role(), Zq::RDaveVOView::IComponent::Role_ToolBar);
    EXPECT_EQ(made->getClassName(), "RInviteComponent");
}

// The button is the chair's and the co-hosts': each operation decides it by
// its own rule, and the role changes close an open menu.
TEST(InviteComponent, TheButtonFollowsTheRole)
{
    struct Case
    {
        const char *what;
        bool coHost;
        std::function<void(RIInviteView &)> call;
        bool shown;
        bool menuClosed;
    };
    const Case cases[] = {
        {"the roster names a host", false, [](RIInviteView &v) { v.setInviteButtonVisible(true); },
         true, false},
        {"the roster names a participant", false,
         [](RIInviteView &v) { v.setInviteButtonVisible(false); }, false, true},
        {"the chair goes to the local user", false,
         [](RIInviteView &v) { v.updateInviteForChair(7); }, true, true},
        {"the chair goes to another", false, [](RIInviteView &v) { v.updateInviteForChair(8); },
         false, true},
        {"the chair goes to another, the local user a co-host", true,
         [](RIInviteView &v) { v.updateInviteForChair(8); }, true, true},
        {"made a co-host", true, [](RIInviteView &v) { v.updateInviteForCoHost(); }, true, true},
        {"the co-host withdrawn", false, [](RIInviteView &v) { v.updateInviteForCoHost(); }, false,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        InviteScene s;
        s.invite.setInviteButtonVisible(true);
        s.invite.slot_inviteClicked();
        ASSERT_TRUE(s.menuShown());
        s.coHost = c.coHost;
        c.call(s.invite);
        EXPECT_EQ(s.shown(), c.shown);
        EXPECT_EQ(!s.menuShown(), c.menuClosed);
    }
}

// The window shows every tool-bar button when it leaves the audience page:
// the button of one who may not invite stays hidden, a host's shows.
TEST(InviteComponent, AShownBarKeepsAParticipantsButtonHidden)
{
    InviteScene s;
    s.button->show();
    EXPECT_FALSE(s.shown());
    s.invite.setInviteButtonVisible(true);
    s.button->hide();
    s.button->show();
    EXPECT_TRUE(s.shown());
}

// The press: while the room is being entered it asks for the reconnect
// notice, while reconnecting it does nothing, in the meeting it opens the
// menu of the four entries above the button; an entry reports its index and
// closes the menu.
TEST(InviteComponent, ThePressOpensTheMenuWhoseEntriesReportTheirIndex)
{
    InviteScene s;
    s.invite.setInviteButtonVisible(true);
    s.joining = true;
    QTest::mouseClick(s.button, Qt::LeftButton);
    EXPECT_EQ(s.reconnectWidgets, 1);
    EXPECT_FALSE(s.menuShown());
    s.joining = false;
    s.reconnecting = true;
    QTest::mouseClick(s.button, Qt::LeftButton);
    EXPECT_EQ(s.reconnectWidgets, 1);
    EXPECT_FALSE(s.menuShown());
    s.reconnecting = false;

    const char *texts[] = {"AddressBook Invite", "ConferenceRoom System", "DialUp Invite",
                           "Copy invitation link"};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        QTest::mouseClick(s.button, Qt::LeftButton);
        ASSERT_TRUE(s.menuShown());
        RMenu *menu = s.invite.inviteMenu();
        EXPECT_LE(menu->geometry().bottom(), s.button->mapToGlobal(QPoint(0, 0)).y())
            << "the menu stands above the button";
        QPushButton *entry = menu->itemButton(index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), QString::fromLatin1(texts[index]));
        QTest::mouseClick(entry, Qt::LeftButton);
        EXPECT_EQ(s.chosen.back(), index);
        EXPECT_FALSE(s.menuShown());
    }
    EXPECT_EQ(s.chosen, (std::vector<int>{0, 1, 2, 3}));
}

// The menu is a window of its own: closing the button's window while it is
// open closes it too, and a button made again gets a working menu.
TEST(InviteComponent, ClosingTheBarsWindowClosesAnOpenMenu)
{
    RInviteComponent invite;
    std::vector<int> chosen;
    invite.signal_inviteItemClicked.connect([&](int index) { chosen.push_back(index); });
    auto bar = std::make_unique<QWidget>();
    invite.getHomePageButton(bar.get());
    invite.setInviteButtonVisible(true);
    bar->resize(400, 200);
    bar->show();
    invite.slot_inviteClicked();
    ASSERT_TRUE(invite.inviteMenu()->isVisible());
    bar.reset();
    EXPECT_EQ(invite.inviteButton(), nullptr);
    EXPECT_FALSE(invite.inviteMenu()->isVisible()) << "the menu stayed over a closed window";
    // An entry of the menu left is not an invitation.
    invite.inviteMenu()->itemButton(0)->click();
    EXPECT_TRUE(chosen.empty());

    QWidget again;
    auto *button = qobject_cast<RGraphicButton *>(invite.getHomePageButton(&again));
    ASSERT_NE(button, nullptr);
    again.resize(400, 200);
    again.show();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(invite.inviteMenu()->isVisible());
    QTest::mouseClick(invite.inviteMenu()->itemButton(3), Qt::LeftButton);
    EXPECT_EQ(chosen, std::vector<int>{3});
}
