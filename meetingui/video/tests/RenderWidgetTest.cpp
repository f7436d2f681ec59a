/*
 * Checks the render widget on its own, then the component that creates and releases it. The widget
 * tests drive calls such as rtc_show and read back geometry, window state and the signals of the
 * screenSignals() object, where size changes and refused closes are reported. The component tests
 * follow a widget from its creation to its deletion, which comes from the component at quit or
 * from the parent window if it has one.
 */
#include "meetingui/video/RRenderComponent.h"
#include "meetingui/video/RRtcRenderWidget.h"
#include "qtcore/reflect/RReflectFactory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Zq::RDaveVOView::RRenderComponent;
using Zq::RDaveVOView::RRtcRenderWidget;

TEST(RtcRenderWidget, TitlesOfExtraScreens)
{
    RRtcRenderWidget w;
    // The number shown is one less than the number given, and screen2 gets none. Matching is
    // case-sensitive: Screen2 passes through unchanged.
    struct
    {
        const char *given, *shown;
    } cases[] = {{"screen2", "Auxiliary screen"},
                 {"screen3", "Auxiliary screen2"},
                 {"Screen2", "Screen2"},
                 {"my room", "my room"}};
    for (const auto &c : cases) {
        w.setScreenTilte(c.given);
        EXPECT_EQ(w.windowTitle(), QString(c.shown)) << c.given;
    }
}

TEST(RtcRenderWidget, ShowPlacesAndMaximisesUnlessMinimised)
{
    RRtcRenderWidget w;
    w.rtc_show(10, 20, 300, 200);
    EXPECT_EQ(w.storedRect(), QRect(10, 20, 300, 200));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isMaximized());

    RRtcRenderWidget minimised;
    // From the minimised state, rtc_show still stores the rectangle and brings the window back,
    // but does not maximise it.
    minimised.showMinimized();
    minimised.rtc_show(5, 6, 70, 80);
    EXPECT_EQ(minimised.storedRect(), QRect(5, 6, 70, 80));
    EXPECT_FALSE(minimised.isMinimized());
    EXPECT_FALSE(minimised.isMaximized());
}

TEST(RtcRenderWidget, OnlyThePrimaryScreenReportsItsSize)
{
    for (const char *name : {"primaryScreen", "screen2", "LectureScreen"}) {
        RRtcRenderWidget w;
        w.setObjectName(name);
        QSignalSpy sizes(w.screenSignals(), &QZuvidScreenSignals::signal_sizeChanged);
        w.resize(320, 240);
        w.show();
        w.resize(400, 300);
        QCoreApplication::processEvents();
        const bool primary = QString(name) == "primaryScreen";
        EXPECT_EQ(!sizes.isEmpty(), primary) << name;
        if (primary) {
            // The last report is read because the earlier resize and the show may have reported
            // sizes too.
            EXPECT_EQ(sizes.last().at(0).toInt(), 400);
            EXPECT_EQ(sizes.last().at(1).toInt(), 300);
        }
    }
}

TEST(RtcRenderWidget, CloseIsRefusedAndReported)
{
    RRtcRenderWidget w;
    w.show();
    QSignalSpy closes(w.screenSignals(), &QZuvidScreenSignals::signal_closeBtnClicked);
    // QWidget::close() returns false when the close event is ignored. Hiding the widget takes
    // slot_close(), called at the end.
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(closes.count(), 2);
    w.rtc_hideTitle(true);
    w.setMarkBtnVisible(false);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isExternalReleaseRender());
    EXPECT_EQ(w.render(), static_cast<Zq::RAbstractRender *>(&w));
    w.slot_close();
    EXPECT_FALSE(w.isVisible());
}

TEST(RtcRenderWidget, ResetSizeReturnsToTheStoredRectangle)
{
    RRtcRenderWidget w;
    w.rtc_show(0, 0, 400, 300);
    // rtc_show left the window maximised, so it returns to normal before its size is compared with
    // the stored 400 by 300.
    w.showNormal();
    w.resetSize();
    EXPECT_EQ(w.geometry().size(), QSize(400, 300));
    // Only the corner of this rectangle is used: the 1 by 1 size is ignored.
    w.rtc_move(QRect(30, 40, 1, 1));
    EXPECT_EQ(w.pos(), QPoint(30, 40));
    EXPECT_EQ(w.size(), QSize(400, 300));
}

TEST(RenderComponent, MadeByNameOneWidgetReused)
{
    std::unique_ptr<RReflectBase> made(
        RReflectFactory::getInstance().getObject("RRenderComponent"));
    auto *component = dynamic_cast<RRenderComponent *>(made.get());
    ASSERT_NE(component, nullptr);
    RIRenderView *view = component->renderView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(component->renderView(), view);
    EXPECT_EQ(component->role(), 1);
    EXPECT_EQ(component->getID(), -1);
}

// At quit the feeders let go of the widget before it is deleted, and the
// widget has one owner: nothing deletes it twice.
TEST(RenderComponent, QuitHooksRunBeforeTheWidgetGoes)
{
    RRenderComponent component;
    // QPointer turns null when its widget is destroyed, so it shows the moment of deletion without
    // owning anything.
    QPointer<QWidget> widget = dynamic_cast<QWidget *>(component.renderView());
    ASSERT_TRUE(widget);
    bool aliveInHook = false;
    component.addQuitHook([&] { aliveInHook = !widget.isNull(); });
    // As the application emits it when it leaves its event loop.
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    EXPECT_TRUE(aliveInHook);
    EXPECT_TRUE(widget.isNull());
    // The widget was gone before this call, so its deletion did not wait for a DeferredDelete
    // event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A widget made inside a window belongs to the window.
    auto window = std::make_unique<QWidget>();
    RRenderComponent inner;
    QPointer<QWidget> child = inner.widget(window.get());
    EXPECT_EQ(child->parentWidget(), window.get());
    // release() leaves a parented widget alive; destroying the window then deletes it as a child.
    inner.release();
    EXPECT_FALSE(child.isNull());
    window.reset();
    EXPECT_TRUE(child.isNull());
}

} // namespace
