/*
 * Drives the kit's boxes, dialogs, labels and title strip as real widgets and checks what an owner
 * can observe: signal counts and arguments, visibility, text formats, sizes and painted colours.
 * app() creates the one QApplication and has to run before a widget is built, so the fixture calls
 * it from a base class and the other tests call it first. Child widgets are looked up by object
 * name, which means that renaming one breaks the tests that use it.
 */
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/GIRLineEdit.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/guikit/RClickableLabel.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RIconButton.h"
#include "platform/guikit/RTipLiveDialog.h"
#include "platform/guikit/RTipTitleBar.h"
#include "platform/guikit/RTipWidget.h"
#include "platform/guikit/RWaitTransitionWidget.h"
#include "platform/guikit/RupdateVersionWidget.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Creates the application on the first call and returns the same one afterwards. QApplication
// keeps referring to argc and argv for its whole life, hence the statics. It is never deleted, so
// it cannot go before a widget that is still alive.
QApplication *app()
{
    static int argc = 1;
    static char name[] = "BellquinTests";
    static char *argv[] = {name, nullptr};
    // A platform already chosen in the environment is kept. The variable has to be set before the
    // constructor below, which reads it.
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

// Base classes are constructed before members, so WithApplication has called app() by the time box
// is built. A call in SetUp() would come too late.
class RConfirmBoxTest : public ::testing::Test, private WithApplication
{
protected:
    void SetUp() override
    {
        box.setTitleText(QStringLiteral("Tips"));
        // The markup lets a test tell plain text from rich text, since the tags have to come back
        // unchanged.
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
    // All three counts are compared for both buttons, so a press that raises a second signal fails
    // as well. The last column is zero because hiding the box after a button press must not also
    // count as closing it.
    for (const Case &c : {Case{"confirmBoxOk", 1, 0, 0}, Case{"confirmBoxCancel", 0, 1, 0}}) {
        // The click of the previous pass has hidden the box. The spies below are made anew in each
        // pass, so their counts start at zero.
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

// A close that comes from the window rather than from a button still has to reach the owner, once,
// and not as consent.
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
    // This says something only because SetUp() has shown the box: a child of a hidden window is
    // never visible.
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
    // The guard ends the run with reject, so a dialog that fails to close itself returns Rejected
    // and fails the check below instead of hanging the test.
    QObject::connect(&guard, &QTimer::timeout, &dialog, &QDialog::reject);
    guard.start(30000);
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    // A single-shot timer is inactive once it has fired, so an active guard shows that the dialog
    // ended by itself within 30000 ms.
    EXPECT_TRUE(guard.isActive());

    // A test's hook replaces the modal run.
    QStringList shown;
    // The hook is set on the class, so it also serves dialogs created later, and it captures the
    // local list by reference.
    LinkDialog::setExecHook([&](LinkDialog &d) {
        shown << d.linkText();
        return int(QDialog::Accepted);
    });
    LinkDialog other(nullptr, 0);
    other.setLinkText(QStringLiteral("copied"));
    EXPECT_EQ(other.exec(), int(QDialog::Accepted));
    EXPECT_EQ(shown, QStringList{QStringLiteral("copied")});
    // The hook must be cleared before the list goes out of scope, or a later exec() would write to
    // a dead object. The checks above are EXPECTs, which do not return early, so this line is
    // reached.
    LinkDialog::setExecHook({});
}

TEST(RTipWidgetTest, ButtonRowReportsTheIndex)
{
    app();
    RTipWidget tip;
    tip.setOtherWidgetButtonCount(2);
    tip.setOtherWidgetButtonText(0, QStringLiteral("Allow access"));
    tip.setOtherWidgetButtonText(1, QStringLiteral("Access denied"));
    // Index 5 is outside the two buttons, so the call has to pass without effect.
    tip.setOtherWidgetButtonText(5, QStringLiteral("ignored"));
    tip.show();
    // The row shows only for the button-row type.
    tip.setOtherWidgetVisible(true);
    EXPECT_FALSE(tip.otherWidgetButton(0)->isVisible());
    tip.setOtherWidgetType(eOtherWidgetType_ButtonRow);
    // Long enough to need several lines, which is what the height checks below depend on.
    tip.setTipInfo(QStringLiteral("When the waiting room closes, all participants waiting there "
                                  "will be let in or sent away, as chosen below:"));
    tip.setOtherWidgetVisible(true);
    EXPECT_TRUE(tip.otherWidgetButton(1)->isVisible());
    // The text keeps the lines it needs above the row of choices.
    auto *text = tip.findChild<QLabel *>(QStringLiteral("tipInfo"));
    ASSERT_NE(text, nullptr);
    // Lets the pending layout work run, so that the positions read below are the final ones.
    QCoreApplication::processEvents();
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->width();
    // The button's y counts from its row, so the row's own y is added to compare it with the text.
    // For instance, a button at 0 in a row at 90 clears a text at 20 that needs 60, as 90 is at
    // least 80.
    EXPECT_GE(tip.otherWidgetButton(0)->y() + tip.otherWidgetButton(0)->parentWidget()->y(),
              text->y() + text->heightForWidth(text->width()));
    QSignalSpy spy(&tip, &RTipWidget::signal_accepttochangemaster);
    // The value is -1 as long as no choice has been clicked.
    EXPECT_EQ(tip.selectButtonOtherWidget(), -1);
    tip.otherWidgetButton(1)->click();
    EXPECT_EQ(tip.selectButtonOtherWidget(), 1);
    tip.otherWidgetButton(0)->click();
    EXPECT_EQ(tip.selectButtonOtherWidget(), 0);
    // Must be an ASSERT, because at(1) below is out of range with fewer than two signals. The
    // arguments follow the order of the clicks, 1 and then 0.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
    tip.setOtherWidgetButtonCount(1);
    EXPECT_EQ(tip.otherWidgetButtonCount(), 1);
    // Going from two buttons to one removes index 1, and asking for it then gives null rather than
    // a stale button.
    EXPECT_EQ(tip.otherWidgetButton(1), nullptr);
}

// The caption row shows the window title its owner sets, and keeps the look
// an owner's own sheet on the box would replace; the close cross hides the
// box and counts as the reject button.
TEST(RTipWidgetTest, CaptionFollowsTheTitleAndTheCrossRejects)
{
    app();
    RTipWidget tip;
    // Red and 30 pixels are chosen to differ from the look's own grey and 13, so the checks below
    // show which sheet won.
    tip.setStyleSheet(QStringLiteral("QLabel#tipInfo { color: #FF0000; font-size: 30px; }"));
    tip.setTipInfo(QStringLiteral("After the mandatory mute ..."));
    tip.show();
    auto *caption = tip.findChild<QLabel *>(QStringLiteral("tipTitle"));
    ASSERT_NE(caption, nullptr);
    // The tip itself is visible here, so it is the missing title that hides the caption.
    EXPECT_FALSE(caption->isVisible());
    tip.setWindowTitle(QStringLiteral("Forced silence"));
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(tip.titleText(), QStringLiteral("Forced silence"));
    EXPECT_TRUE(caption->font().bold());
    auto *text = tip.findChild<QLabel *>(QStringLiteral("tipInfo"));
    ASSERT_NE(text, nullptr);
    // Style sheet fonts and colours reach a widget when it is polished; this forces that before
    // they are read.
    text->ensurePolished();
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0x58, 0x58, 0x58));
    // 13 is the size written for ratio 1.0, so the check counts on that ratio.
    EXPECT_EQ(text->font().pixelSize(), 13);
    tip.setWindowTitle(QString());
    EXPECT_FALSE(caption->isVisible());

    QSignalSpy rejected(&tip, &RTipWidget::signal_reject);
    QSignalSpy accepted(&tip, &RTipWidget::signal_accept);
    tip.closeButton()->click();
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(accepted.count(), 0);
}

// Both boxes wear the kit's one look whatever sheet their owner sets on the
// box itself (a dark window's general rules): the filled first button, the
// outlined second, the message's grey and size, the white framed body, and
// the close cross as large as the update prompt's, whatever least height or
// padding the owner gives its buttons.
TEST(BellquinBoxLookTest, AnOwnersSheetOnTheBoxLeavesTheLook)
{
    app();
    // General type rules that try to override colours, borders, font size, least height and
    // padding all at once.
    const QString owners = QStringLiteral(
        "QWidget { background: #202020; } QPushButton { background: #000000; color: #FF0000;"
        " border: none; min-height: 40px; padding: 9px; } QLabel { color: #FF0000;"
        " font-size: 30px; }");
    RupdateVersionWidget prompt;
    prompt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
    // Taken from a live prompt rather than written as a number, so the comparison follows whatever
    // ratio both are built with.
    const QSize crossSize = prompt.closeButton()->size();
    RConfirmBox confirm;
    confirm.setTitleText(QStringLiteral("Hint"));
    confirm.setMessageText(QStringLiteral("Raise your hand to speak"));
    RTipWidget tip;
    tip.setWindowTitle(QStringLiteral("Hint"));
    tip.setTipInfo(QStringLiteral("Raise your hand to speak"));
    struct Box
    {
        const char *name;
        QWidget *box;
        const char *accept, *reject, *message, *cross;
    };
    const Box boxes[] = {
        {"confirm box", &confirm, "confirmBoxOk", "confirmBoxCancel", "confirmBoxMessage",
         "confirmBoxClose"},
        {"tip", &tip, "acceptBtn", "rejectBtn", "tipInfo", "tipClose"},
    };
    for (const Box &b : boxes) {
        SCOPED_TRACE(b.name);
        b.box->setStyleSheet(owners);
        b.box->show();
        // Waits until the box is on screen and laid out; a picture taken earlier could show
        // unfinished positions.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b.box));
        const QImage picture = b.box->grab().toImage();
        // Maps a point of the named child to the box and reads the painted pixel there. A missing
        // child gives an invalid colour, which equals none of the expected ones, so the check
        // fails without a crash.
        const auto colourAt = [&](const char *child, QPoint at) {
            auto *w = b.box->findChild<QWidget *>(QString::fromLatin1(child));
            return w ? QColor(picture.pixel(w->mapTo(b.box, at))) : QColor();
        };
        auto *accept = b.box->findChild<QPushButton *>(QString::fromLatin1(b.accept));
        ASSERT_NE(accept, nullptr);
        // A tenth of the way in at mid height misses the rounded corners, the border and the text.
        // At ratio 1.0 the narrowest accept button is 90 plus twice 12, or 114 wide, so x is 11,
        // just inside the left padding. The same point is used for the reject button.
        const QPoint edge(accept->width() / 10, accept->height() / 2);
        EXPECT_EQ(colourAt(b.accept, edge), QColor(0x60, 0x90, 0xFF));
        EXPECT_EQ(colourAt(b.reject, edge), QColor(0xFF, 0xFF, 0xFF));
        // Row 0 is the frame's hairline and row 2 is already the white body below it.
        EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, 0)), QColor(0xE5, 0xE6, 0xE8));
        EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, 2)), QColor(0xFF, 0xFF, 0xFF));
        auto *message = b.box->findChild<QLabel *>(QString::fromLatin1(b.message));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->palette().color(QPalette::WindowText), QColor(0x58, 0x58, 0x58));
        EXPECT_EQ(message->font().pixelSize(), 13);
        auto *cross = b.box->findChild<QPushButton *>(QString::fromLatin1(b.cross));
        ASSERT_NE(cross, nullptr);
        // The owner's least height of 40 and padding of 9 would enlarge the cross if its own rules
        // or fixed size gave way.
        EXPECT_EQ(cross->size(), crossSize);
    }
}

TEST(BellquinLabelsTest, ClickableLabelAndIconButton)
{
    app();
    RClickableLabel label;
    label.resize(40, 20);
    label.show();
    QSignalSpy clicked(&label, &RClickableLabel::clicked);
    // The right button comes first, so the count of 1 further down can only stem from the left
    // click.
    QTest::mouseClick(&label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);

    RIconButton button;
    QSignalSpy pressed(&button, &RIconButton::signal_icon_btn_pressed);
    button.click();
    EXPECT_EQ(pressed.count(), 1);

    RGraphicButton graphic;
    graphic.resize(60, 40);
    graphic.show();
    QSignalSpy graphicClicked(&graphic, &RGraphicButton::signal_clicked);
    QTest::mouseClick(&graphic, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(graphicClicked.count(), 1);
    graphic.setEnabled(false);
    // A disabled widget must not react, so the running count stays at 1.
    QTest::mouseClick(&graphic, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(graphicClicked.count(), 1);
    auto *pic = graphic.findChild<QLabel *>("picLabel");
    ASSERT_NE(pic, nullptr);
    // Released over the button: it shows the hover look.
    EXPECT_EQ(pic->property("MouseState").toString(), QStringLiteral("Hover"));
    graphic.setMouseState(3);
    // The button itself holds the state as the number 3, while its picture label holds the word
    // that a style sheet can select on.
    EXPECT_EQ(graphic.property("MouseState").toInt(), 3);
    EXPECT_EQ(pic->property("MouseState").toString(), QStringLiteral("Disable"));
    EXPECT_NE(graphic.findChild<QWidget *>("frame"), nullptr);

    RWaitTransitionWidget wait;
    QSignalSpy cancelled(&wait, &RWaitTransitionWidget::signal_cancel);
    wait.setConfId(QStringLiteral("<b>8001</b>"));
    wait.findChild<QPushButton *>("cancelButton")->click();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(wait.findChild<QLabel *>("confIdLabel")->textFormat(), Qt::PlainText);
}

TEST(BellquinLabelsTest, TitleStripLineEditAndLiveNotice)
{
    app();
    RTipTitleBar bar;
    QSignalSpy clicked(&bar, &RTipTitleBar::signal_buttonClicked);
    bar.setTitleText(QStringLiteral("<b>Live</b>"));
    EXPECT_EQ(bar.titleText(), QStringLiteral("<b>Live</b>"));
    EXPECT_NE(bar.findChild<QLabel *>("labelLogo"), nullptr);
    bar.findChild<QPushButton *>("btnMin")->click();
    bar.findChild<QPushButton *>("btnClose")->click();
    ASSERT_EQ(clicked.count(), 2);
    // The strip tells its buttons apart by the signal's argument: 2 for minimise and 4 for close.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 4);

    GIRLineEdit edit;
    edit.layoutUi(1);
    EXPECT_EQ(edit.layoutKind(), 1);

    RTipLiveDialog notice;
    QSignalSpy closed(&notice, &RTipLiveDialog::signal_close);
    // Three ways of closing follow: the button, closeWidget() and Escape. Each has to add exactly
    // one to the running count, and the notice is shown again in between because the previous way
    // has closed it.
    notice.show();
    notice.findChild<QPushButton *>("btnOk")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(notice.isVisible());
    notice.show();
    notice.closeWidget();
    EXPECT_EQ(closed.count(), 2);
    notice.show();
    // QDialog handles Escape by itself, so this checks that the keyboard route is reported too and
    // does not just hide the notice.
    QTest::keyClick(&notice, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 3);
    EXPECT_FALSE(notice.isVisible());
}
