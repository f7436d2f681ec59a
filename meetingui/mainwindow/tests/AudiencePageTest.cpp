// The meeting window's audience page over the real audience view: the view
// made by name, its stream opened when the page shows, the stream's name and
// caption set through the window, frames handed on, and a reset of the
// window closing the stream for the next meeting.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/video/RAudienceRenderWidget.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

struct Scene
{
    RMainWindow window;
    RIMainWindowView *view = &window;
    RAudienceRenderWidget *audience = nullptr;
    bool exposed = false;

    Scene()
    {
        audience = qobject_cast<RAudienceRenderWidget *>(window.audienceRenderWidget());
        window.resize(1200, 700);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window, 30000);
    }
    void showAudiencePage()
    {
        view->setIsAudience(true);
        view->showTransitionPage(RIMainWindowView::ePage_Audient, 1);
    }
};

} // namespace

TEST(AudiencePage, TheWindowMakesTheAudienceViewAndOpensItsStreamOnTheAudiencePage)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    ASSERT_NE(s.audience, nullptr);
    EXPECT_EQ(s.audience->objectName(), QStringLiteral("AudientScreen"));
    EXPECT_EQ(s.audience->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_FALSE(s.audience->hasStream());

    QSignalSpy screen(s.view->screenSignals(), &QZuvidScreenSignals::signal_sizeChanged);
    s.showAudiencePage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.audience->isVisible(); }, 30000));
    EXPECT_TRUE(s.audience->hasStream());
    // The view's sizes reach the window's screen signals.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !screen.isEmpty() &&
                   screen.last() == QList<QVariant>({s.audience->width(), s.audience->height()});
        },
        30000));
    const QRect r = s.audience->geometry();
    const RRect rect = s.view->getAudienceRenderRect();
    EXPECT_EQ(QRect(rect.x, rect.y, rect.width, rect.height), r);
}

TEST(AudiencePage, TheStreamNameAndCaptionGoThroughTheWindow)
{
    Scene s;
    ASSERT_NE(s.audience, nullptr);
    s.showAudiencePage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.audience->hasStream(); }, 30000));

    s.view->setAudienceDisplay("Lecture hall", true);
    EXPECT_EQ(s.audience->captionItem().value(), "Lecture hall");
    EXPECT_TRUE(s.audience->captionShown());
    EXPECT_FALSE(s.audience->captionItem().isHidden());

    s.view->setAudienceDisplay("Lecture hall", false);
    EXPECT_FALSE(s.audience->captionShown());
    EXPECT_TRUE(s.audience->captionItem().isHidden());

    s.view->updateCasStreamState("Hall 2");
    EXPECT_EQ(s.audience->captionItem().value(), "Hall 2");

    // Frames of the audience stream are handed on while it is open, dropped
    // when it is closed; neither fails.
    const unsigned char plane[8 * 4] = {};
    s.view->renderFrame(plane, plane, plane, 8, 4);

    s.view->resetData(false);
    EXPECT_FALSE(s.audience->hasStream());
    EXPECT_EQ(s.audience->captionItem().value(), std::string());
    s.view->renderFrame(plane, plane, plane, 8, 4);

    // The next meeting's audience page opens the stream again.
    s.showAudiencePage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.audience->hasStream(); }, 30000));
}
