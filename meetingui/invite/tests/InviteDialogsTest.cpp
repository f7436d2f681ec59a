// The MCU invitation dialog: what its fields take, when OK is offered, and
// what closing it reports.
#include "meetingui/invite/RMcuInviteWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Zq::RDaveVOView::RMcuInviteWidget;

TEST(McuInvite, OkFollowsTheTrimmedNumberAndTheSeparatorsAreRefused)
{
    RMcuInviteWidget dialog;
    EXPECT_EQ(dialog.objectName(), "ZQMcuInviteWidget");
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    const struct
    {
        const char *typed;
        const char *kept;
        bool ok;
    } cases[] = {
        {"   ", "   ", false}, {" 8001 ", " 8001 ", true}, {"80#01", "8001", true},
        {"@", "", false},      {"a@b#c", "abc", true},
    };
    for (const auto &c : cases) {
        dialog.clear();
        QTest::keyClicks(dialog.meetingIdEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.meetingId(), QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_EQ(dialog.okButton()->isEnabled(), c.ok) << c.typed;
    }
    dialog.clear();
    QTest::keyClicks(dialog.passwordEdit(), "pw#1@2");
    EXPECT_EQ(dialog.password(), "pw12");
    EXPECT_EQ(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    dialog.clear();
    EXPECT_TRUE(dialog.meetingId().isEmpty() && dialog.password().isEmpty());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
}

TEST(McuInvite, OkClosesThenAcceptsAndAPlainCloseReportsNothing)
{
    RMcuInviteWidget dialog;
    QSignalSpy accepted(&dialog, &RMcuInviteWidget::signal_accept);
    bool closedFirst = false;
    QObject::connect(&dialog, &RMcuInviteWidget::signal_accept, &dialog,
                     [&] { closedFirst = !dialog.isVisible(); });
    dialog.show();
    dialog.meetingIdEdit()->setText("8001");
    dialog.okButton()->click();
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_TRUE(closedFirst);
    dialog.show();
    dialog.reject();
    EXPECT_EQ(accepted.count(), 1);
}
