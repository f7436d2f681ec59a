// The video area when a render component is registered (a program of its
// own: the registry is process-wide and the first name wins): the window
// takes the component's widget into its main page and reports its size.
#include "meetingui/mainwindow/IComponent.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "qtcore/reflect/Reflector.h"
#include "qtcore/views/QZuvidScreenSignals.h"
#include "qtcore/views/RIMainRenderView.h"
#include "qtcore/views/RIRenderView.h"

#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

class FakeRenderWidget : public QWidget, public RIRenderView
{
public:
    QZuvidScreenSignals *screenSignals() override { return &signals_; }
    Zq::RAbstractRender *render() override { return nullptr; }
    bool isExternalReleaseRender() override { return false; }
    void rtc_show(int, int, int, int) override {}
    void rtc_hide() override {}
    void setScreenTilte(const QString &) override {}
    void rtc_hideTitle(bool) override {}
    void setMarkBtnVisible(bool) override {}
    void rtc_update() override {}

    QZuvidScreenSignals signals_;
};

// One widget for every component object, as the real component keeps one.
FakeRenderWidget *sharedWidget()
{
    static FakeRenderWidget *widget = new FakeRenderWidget;
    return widget;
}

class FakeRenderComponent : public Zq::RDaveVOView::IComponent, public RIMainRenderView
{
public:
    RIRenderView *renderView() override { return sharedWidget(); }
    QWidget *getHomePageButton(QWidget *) override { return sharedWidget(); }
    Role role() const override { return Role_Centre; }
};

RReflectBase *makeRender()
{
    return static_cast<RIMainRenderView *>(new FakeRenderComponent);
}
const Reflector g_render("RRenderComponent", &makeRender);

} // namespace

TEST(RenderSlotTest, TheRenderWidgetFillsTheVideoArea)
{
    Zq::RDaveVOView::RMainWindow window;
    FakeRenderWidget *widget = sharedWidget();
    EXPECT_EQ(window.centreWidget(), widget);
    EXPECT_EQ(widget->parentWidget()->objectName(), QStringLiteral("mainPage"));
    EXPECT_EQ(window.pageStack()->count(), 6);
    EXPECT_EQ(widget->contextMenuPolicy(), Qt::CustomContextMenu);

    // The window reports the video area's size through its own signals.
    QSignalSpy sizes(window.screenSignals(), &QZuvidScreenSignals::signal_sizeChanged);
    Q_EMIT widget->signals_.signal_sizeChanged(1, 1);
    ASSERT_EQ(sizes.count(), 1);
    EXPECT_EQ(sizes.at(0).at(0).toInt(), widget->width());
    EXPECT_EQ(sizes.at(0).at(1).toInt(), widget->height());
    EXPECT_NE(window.screenSignals(), widget->screenSignals());
}
