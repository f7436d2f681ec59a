// The meeting window's audience side: the participants' waiting page in its
// page stack, filled with the state texts, and the audience component's
// request button, which only the audience switch shows.
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/participants/RAudientComponent.h"
#include "meetingui/participants/RAudientWait.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Zq::RDaveVOView;

namespace {

class MainWindowAudience : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings settings(Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("/rmainwindow/TitleBarVisible"), 0);
        settings.sync();
    }
};

} // namespace

TEST_F(MainWindowAudience, TheWaitingPageIsTheParticipantsPageAndShowsEachStateText)
{
    RMainWindow window;
    RIMainWindowView &view = window;
    RAudientWait *page = window.audientWaitPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window.pageStack()->indexOf(page), 5);
    EXPECT_EQ(page->objectName(), QStringLiteral("RAudientWait"));
    EXPECT_EQ(page->parentWidget(), window.pageStack());
    EXPECT_TRUE(page->tipLabel()->text().isEmpty());

    view.showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    view.showTransitionPage(RIMainWindowView::ePage_AudientWait, 2);
    ASSERT_EQ(window.currentPage(), 5);

    struct Case
    {
        int state;
        QString pageText; // empty: the page keeps what it had
        QString tipText;  // empty: no tip
    } cases[] = {
        {0, "Successful application, entering the guest seat", ""},
        {2, "You have been promoted as a guest, switching", ""},
        {1, "", "You are rejected"},
        {3, "You have been moved to audience, switching", ""},
        {4, "", ""},
        {-1, "", ""},
    };
    QString shown;
    for (const Case &c : cases) {
        if (window.tipDialog())
            window.tipDialog()->hide();
        view.setAudientWaitPageText(zqview::eAudientToGuestState(c.state));
        if (!c.pageText.isEmpty())
            shown = c.pageText;
        EXPECT_EQ(page->tipLabel()->text(), shown) << c.state;
        const bool tipShown = window.tipDialog() && window.tipDialog()->isVisible();
        EXPECT_EQ(tipShown, !c.tipText.isEmpty()) << c.state;
        if (tipShown) {
            EXPECT_EQ(window.tipDialog()->tipMessage(), c.tipText) << c.state;
        }
        EXPECT_EQ(window.currentPage(), 5) << c.state;
    }
    // The page fills the window below its title bar.
    EXPECT_EQ(page->size(), QSize(window.width(), window.height() - window.titleBar()->height()));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->tipLabel()->textFormat(), Qt::PlainText);
}

TEST_F(MainWindowAudience, AStateTextWhileAnotherPageIsUpIsKeptButNotDrawnOverIt)
{
    RMainWindow window;
    RIMainWindowView &view = window;
    view.showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    view.showMainPage(std::string(), std::string(), false);
    ASSERT_EQ(window.currentPage(), 3);

    view.setAudientWaitPageText(zqview::eAudientToGuestState(2));
    RAudientWait *page = window.audientWaitPage();
    EXPECT_EQ(page->tipLabel()->text(), "You have been promoted as a guest, switching");
    EXPECT_EQ(window.currentPage(), 3);
    EXPECT_FALSE(page->isVisible()) << "the waiting page covers the main page";

    // Turning to the page shows the kept text.
    view.showTransitionPage(RIMainWindowView::ePage_AudientWait, 2);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->tipLabel()->text(), "You have been promoted as a guest, switching");
}

TEST_F(MainWindowAudience, TheRequestButtonShowsOnlyInAudienceMode)
{
    // As Jolvern makes them: the component first, then the window places
    // its button in the control bar.
    RAudientComponent audience{nullptr, 1.0f};
    auto window = std::make_unique<RMainWindow>();
    RIMainWindowView &view = *window;
    RGraphicButton *button = audience.button();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(window->isAncestorOf(button));

    view.showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    view.showMainPage(std::string(), std::string(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->controlBar()->isVisible(); }, 30000));
    EXPECT_FALSE(button->isVisible()) << "an ordinary meeting shows the request button";

    view.setIsAudience(true);
    view.showTransitionPage(RIMainWindowView::ePage_Audient, 0);
    // The bar moved to the audience page shows once the move is handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 30000));
    EXPECT_EQ(button->objectName(), QStringLiteral("btnUpToGuest"));

    view.setIsAudience(false);
    view.showMainPage(std::string(), std::string(), false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->controlBar()->isVisible(); }, 30000));
    EXPECT_FALSE(button->isVisible());

    // The bar goes with the window; the component touches no freed button.
    window.reset();
    EXPECT_EQ(audience.button(), nullptr);
    audience.setUpToGuestEnabled(true);
    EXPECT_FALSE(audience.isUpToGuestApplying());
}
