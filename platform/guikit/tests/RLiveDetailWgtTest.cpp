// The live-details pop-up and the icon button's inner pieces.
#include "platform/guikit/RLiveDetailWgt.h"
#include "platform/guikit/RIconButton.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The program has no Qt main: the first widget test makes the application.
void ensureApplication()
{
    // An application made by an earlier test is reused, since Qt allows one per process.
    if (QApplication::instance())
        return;
    // QApplication keeps a reference to argc and the argv pointers for as long as it lives, so all
    // three are static and outlast this call.
    static int argc = 1;
    static char name[] = "BellquinTests";
    static char *argv[] = {name, nullptr};
    // The platform plug-in is loaded inside the QApplication constructor, so the variable must be
    // set before it. A platform already chosen in the environment is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

} // namespace

TEST(RLiveDetailWgt, ShowsPlainTextsAndReportsTheCopy)
{
    ensureApplication();
    RLiveDetailWgt details;
    details.setTheme(QStringLiteral("<b>Weekly</b>"));
    details.setIntroduc(QStringLiteral("About the live"));
    details.setLiveLink(QStringLiteral("https://portal.test/live?id=1&signId=ab"));
    details.setLecturer(QStringLiteral("Chair"), true);
    // A long interval keeps the pop-up from hiding itself while the texts are being checked.
    details.setTimerInterval(3000);
    EXPECT_EQ(details.getLiveLink(), QStringLiteral("https://portal.test/live?id=1&signId=ab"));
    EXPECT_EQ(details.themeLabel()->textFormat(), Qt::PlainText)
        << "the service's text, not markup";
    EXPECT_EQ(details.themeLabel()->text(), QStringLiteral("<b>Weekly</b>"));
    EXPECT_EQ(details.timerInterval(), 3000);
    details.show();
    // isHidden reads the label's own flag; isVisible would also depend on whether the pop-up
    // itself is showing.
    EXPECT_FALSE(details.lecturerLabel()->isHidden());
    details.setLecturer(QString(), false);
    EXPECT_TRUE(details.lecturerLabel()->isHidden());
    QSignalSpy copied(&details, &RLiveDetailWgt::signal_BtnliveCopyLinkClicked);
    details.copyButton()->click();
    EXPECT_EQ(copied.count(), 1);

    // It hides itself a while after it was shown and not entered.
    details.setTimerInterval(10);
    // The delay runs from the moment of showing, so the pop-up is hidden and shown again for the
    // short interval to count from a fresh show.
    details.hide();
    details.show();
    QUENLOR_WAIT_UNTIL(!details.isVisible());
}

TEST(RIconButton, TextAndIconAreInnerPiecesAStyleSheetReaches)
{
    ensureApplication();
    RIconButton button;
    button.setRIconButtonText(QStringLiteral("Full screen"));
    button.setButtonMargins(QMargins(8, 2, 8, 2));
    button.setIconAndTextSpace(4);
    auto *frame = button.findChild<QFrame *>(QStringLiteral("frame"));
    auto *icon = button.findChild<QLabel *>(QStringLiteral("iconLabel"));
    auto *text = button.findChild<QLabel *>(QStringLiteral("textLabel"));
    ASSERT_TRUE(frame && icon && text);
    EXPECT_EQ(text->text(), QStringLiteral("Full screen"));
    EXPECT_EQ(button.iconButtonText(), QStringLiteral("Full screen"));
    EXPECT_TRUE(button.text().isEmpty()) << "the text shows once, in its label";
    EXPECT_EQ(button.buttonMargins(), QMargins(8, 2, 8, 2));
    // 16 is the left and right margin together, 8 + 8. The icon and the space of 4 come on top, so
    // this is a lower bound.
    EXPECT_GE(button.sizeHint().width(), text->sizeHint().width() + 16);
    button.resize(button.sizeHint());
    button.show();
    // The label's geometry is in its parent's coordinates; adding the frame's position turns the
    // label's centre into a point of the button.
    QSignalSpy pressed(&button, &RIconButton::signal_icon_btn_pressed);
    // A click on the text is a click on the button.
    QTest::mouseClick(&button, Qt::LeftButton, {}, text->geometry().center() + frame->pos());
    EXPECT_EQ(pressed.count(), 1);
}
