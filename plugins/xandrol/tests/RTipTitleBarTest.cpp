// The tip title bar on the offscreen platform: dragging its window, the
// buttons, the middle area, the icon and the style sheet.
#include "plugins/xandrol/RTipTitleBar.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct XandrolTipWindow : ::testing::Test
{
    QWidget window;
    RTipTitleBar *bar = nullptr;
    void SetUp() override
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        bar = new RTipTitleBar(&window);
        bar->setGeometry(0, 0, 400, 40);
        window.resize(400, 300);
        window.move(200, 150);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    }
    void moveTo(const QPoint &local)
    {
        QMouseEvent move(QEvent::MouseMove, local, bar->mapToGlobal(local), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(bar, &move);
    }
    QPushButton *button(const char *name)
    {
        return bar->findChild<QPushButton *>(QLatin1String(name));
    }
};

} // namespace

TEST(XandrolLibrary, SaysItsVersion)
{
    EXPECT_STREQ(version(), "0.0.1");
}

TEST_F(XandrolTipWindow, DraggingKeepsThePressedPointUnderThePointer)
{
    const QPoint start = window.pos();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(50, 10));
    const QPoint pressGlobal = bar->mapToGlobal(QPoint(50, 10));
    QMouseEvent move(QEvent::MouseMove, QPoint(80, 30), pressGlobal + QPoint(30, 20), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(80, 30));
}

TEST_F(XandrolTipWindow, CloseSuspendsDraggingUntilTheNextPress)
{
    QSignalSpy closed(bar, &RTipTitleBar::signal_close);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(50, 10));
    button("btnClose")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(window.isVisible()) << "closing is left to the receiver";
    const QPoint before = window.pos();
    moveTo(QPoint(120, 30));
    EXPECT_EQ(window.pos(), before) << "no drag after the button";
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(50, 10));
    const QPoint pressGlobal = bar->mapToGlobal(QPoint(50, 10));
    QMouseEvent move(QEvent::MouseMove, QPoint(60, 10), pressGlobal + QPoint(10, 0), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(window.pos(), before + QPoint(10, 0)) << "a new press drags again";
}

TEST_F(XandrolTipWindow, MinimiseMinimisesTheWindow)
{
    button("btnMin")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }, 30000));
}

TEST_F(XandrolTipWindow, TheMiddleAreaTakesWidgetsAndIgnoresNull)
{
    auto *layout = bar->findChild<QHBoxLayout *>(QStringLiteral("middleLayout"));
    ASSERT_NE(layout, nullptr);
    bar->setMiddleWidget(nullptr);
    EXPECT_EQ(layout->count(), 0);
    bar->setMiddleWidget(new QLabel(QStringLiteral("one")));
    bar->setMiddleWidget(new QLabel(QStringLiteral("two")));
    ASSERT_EQ(layout->count(), 2);
    EXPECT_EQ(qobject_cast<QLabel *>(layout->itemAt(1)->widget())->text(), QStringLiteral("two"));
}

TEST_F(XandrolTipWindow, ButtonsIconTitleAndStyle)
{
    EXPECT_EQ(button("btnMin")->size(), QSize(26, 26));
    bar->setButtonSize(QSize(32, 30));
    EXPECT_EQ(button("btnClose")->size(), QSize(32, 30));
    bar->setMinButtonVisible(false);
    EXPECT_FALSE(button("btnMin")->isVisible());
    bar->setTitleText(QStringLiteral("<b>Share</b>"));
    auto *title = bar->findChild<QLabel *>(QStringLiteral("labelTitle"));
    EXPECT_EQ(title->text(), QStringLiteral("<b>Share</b>"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);

    QTemporaryDir dir;
    QImage wide(40, 20, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(wide.save(path));
    bar->setWindowIcon(path);
    auto *logo = bar->findChild<QLabel *>(QStringLiteral("labelLogo"));
    EXPECT_EQ(logo->pixmap(Qt::ReturnByValue).size(), QSize(20, 10));

    EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("#EDEFF3")));
    bar->setStyle(dir.filePath(QStringLiteral("missing.qss")));
    EXPECT_TRUE(bar->styleSheet().isEmpty());
    bar->setMargins(QMargins(1, 2, 3, 4));
    EXPECT_EQ(bar->getMargins(), QMargins(1, 2, 3, 4));
}
