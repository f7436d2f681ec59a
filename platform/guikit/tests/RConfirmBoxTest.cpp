#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/LinkDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QApplication *app()
{
    static int argc = 1;
    static char name[] = "BellquinTests";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *a = new QApplication(argc, argv);
    return a;
}

// The application object must exist before the box member is built.
struct WithApplication
{
    WithApplication() { app(); }
};

class RConfirmBoxTest : public ::testing::Test, private WithApplication
{
protected:
    void SetUp() override
    {
        box.setTitleText(QStringLiteral("Tips"));
        box.setMessageText(QStringLiteral("<b>join</b> meeting?"));
        box.show();
    }
    RConfirmBox box;
};

TEST_F(RConfirmBoxTest, ShowsTheMessageAsPlainText)
{
    auto *message = box.findChild<QLabel *>(QStringLiteral("confirmBoxMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.messageText(), QStringLiteral("<b>join</b> meeting?"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Tips"));
    EXPECT_FALSE(box.isModal());
}

TEST_F(RConfirmBoxTest, EachButtonRaisesItsOwnSignalOnceAndHidesTheBox)
{
    struct Case
    {
        const char *button;
        int ok, cancel, close;
    };
    for (const Case &c : {Case{"confirmBoxOk", 1, 0, 0}, Case{"confirmBoxCancel", 0, 1, 0}}) {
        box.show();
        QSignalSpy ok(&box, &RConfirmBox::okButtonClicked);
        QSignalSpy cancel(&box, &RConfirmBox::cancleButtonClicked);
        QSignalSpy close(&box, &RConfirmBox::closeButtonClicked);
        box.findChild<QPushButton *>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(ok.count(), c.ok) << c.button;
        EXPECT_EQ(cancel.count(), c.cancel) << c.button;
        EXPECT_EQ(close.count(), c.close) << c.button;
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(RConfirmBoxTest, ClosingTheWindowIsTheCloseButton)
{
    QSignalSpy close(&box, &RConfirmBox::closeButtonClicked);
    QSignalSpy ok(&box, &RConfirmBox::okButtonClicked);
    box.close();
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(ok.count(), 0);
}

TEST_F(RConfirmBoxTest, CancelButtonCanBeHidden)
{
    box.setCancleButtonVisible(false);
    box.setOkButtonText(QStringLiteral("Confirm"));
    auto *cancel = box.findChild<QPushButton *>(QStringLiteral("confirmBoxCancel"));
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(box.findChild<QPushButton *>(QStringLiteral("confirmBoxOk"))->text(),
              QStringLiteral("Confirm"));
}

} // namespace

TEST(LinkDialogTest, ShowsItsTextPlainAndClosesItselfAfterItsTime)
{
    app();
    LinkDialog dialog(nullptr, 50);
    dialog.setLinkText(QStringLiteral("<b>Share link copied</b>"));
    EXPECT_EQ(dialog.linkText(), QStringLiteral("<b>Share link copied</b>"));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("linkText"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // The modal run ends on its own: no click needed. The timer is the
    // dialog's; the safety limit only guards a run that never ends.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, &QDialog::reject);
    guard.start(30000);
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_TRUE(guard.isActive());

    // A test's hook replaces the modal run.
    QStringList shown;
    LinkDialog::setExecHook([&](LinkDialog &d) {
        shown << d.linkText();
        return int(QDialog::Accepted);
    });
    LinkDialog other(nullptr, 0);
    other.setLinkText(QStringLiteral("copied"));
    EXPECT_EQ(other.exec(), int(QDialog::Accepted));
    EXPECT_EQ(shown, QStringList{QStringLiteral("copied")});
    LinkDialog::setExecHook({});
}
