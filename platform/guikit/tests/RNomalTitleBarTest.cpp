#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RWindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

void ensureApp()
{
    static int argc = 1;
    static char name[] = "RNomalTitleBarTests";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

} // namespace

TEST(RNomalTitleBarTest, CloseAndMinimiseReachTheirOwnSignals)
{
    ensureApp();
    RNomalTitleBar bar;
    bar.setTitleText(QStringLiteral("<b>Invite</b>"));
    bar.show();
    QSignalSpy close(&bar, &RNomalTitleBar::signal_close);
    QSignalSpy min(&bar, &RNomalTitleBar::signal_min);
    bar.findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(min.count(), 0);
    bar.findChild<QPushButton *>(QStringLiteral("btnMin"))->click();
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(min.count(), 1);
    auto *title = bar.findChild<QLabel *>(QStringLiteral("labelTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(bar.titleText(), QStringLiteral("<b>Invite</b>"));
}

TEST(RNomalTitleBarTest, VisibilityAndFramePropertiesApply)
{
    ensureApp();
    RNomalTitleBar bar;
    bar.setStyleSheet(QStringLiteral("QFrame#frameTitleBar[CurStyle=\"1\"]{min-height:40px;}"));
    bar.show();
    bar.setMinButtonVisible(false);
    bar.setWindowIconVisible(false);
    EXPECT_FALSE(bar.findChild<QPushButton *>(QStringLiteral("btnMin"))->isVisible());
    EXPECT_FALSE(bar.findChild<QLabel *>(QStringLiteral("labelWindowIcon"))->isVisible());
    EXPECT_TRUE(bar.findChild<QPushButton *>(QStringLiteral("btnClose"))->isVisible());

    bar.setFrameProperty("CurStyle", 1);
    const QList<QFrame *> frames = bar.findChildren<QFrame *>();
    int carrying = 0;
    for (QFrame *f : frames)
        if (f->property("CurStyle").toInt() == 1)
            ++carrying;
    EXPECT_EQ(carrying, 2);
    // An empty name changes nothing and does not crash.
    bar.setFrameProperty("", 2);
    bar.setFrameProperty(nullptr, 2);
    EXPECT_EQ(bar.findChild<QFrame *>(QStringLiteral("frameTitleBar"))->property("CurStyle"), 1);
}

TEST(RWindowTest, ToolFlagAddsToTheExistingFlags)
{
    ensureApp();
    QWidget w;
    RWindow::setFramelessWindowHint(&w);
    RWindow::setToolFlag(&w);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    RWindow::setToolFlag(nullptr);
}
