// The widget kit's update prompts, input field and popup title bar, as their
// owners drive them: texts in, signals out.
#include "platform/guikit/MostrelTitleBar.h"
#include "platform/guikit/RInputLineEdit.h"
#include "platform/guikit/RProgressBar.h"
#include "platform/guikit/RPublicTitleBarWidget.h"
#include "platform/guikit/RupdateVersionWidget.h"
#include "platform/system/RDisplayScale.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

TEST(RProgressBar, HoldsPercentagesAndShowsABusyBarForAnUnknownSize)
{
    RProgressBar bar;
    bar.setTitleText(QStringLiteral("Update"));
    bar.setMessageText(QStringLiteral("Updating..."));
    bar.setVersionText(QStringLiteral("V 5.4.0"));
    EXPECT_EQ(bar.titleText(), QStringLiteral("Update"));
    EXPECT_EQ(bar.versionText(), QStringLiteral("V 5.4.0"));
    // The last two cases lie outside the range and are clamped to its ends: -5 shows 0 and 250
    // shows 100.
    const struct
    {
        int in;
        int shown;
    } cases[] = {{0, 0}, {42, 42}, {100, 100}, {-5, 0}, {250, 100}};
    for (const auto &c : cases) {
        bar.setValue(c.in);
        EXPECT_EQ(bar.value(), c.shown) << c.in;
    }
    bar.setBusy(true);
    EXPECT_TRUE(bar.isBusy());
    // While busy there is no percentage to report, so value() gives -1, which setValue() can never
    // leave behind because it clamps negatives to 0.
    EXPECT_EQ(bar.value(), -1);
    bar.setValue(10);
    EXPECT_FALSE(bar.isBusy()) << "a known percentage ends the busy showing";
    EXPECT_EQ(bar.value(), 10);
}

TEST(RProgressBar, ReportsCancelAndClose)
{
    RProgressBar bar;
    // Two spies keep the two reports apart: cancel is a button's click, closed is the window going
    // away. The counts below add up over the whole test and are never reset.
    QSignalSpy cancel(&bar, &RProgressBar::cancleButtonClicked);
    QSignalSpy closed(&bar, &RProgressBar::signal_close);
    bar.setCancelButtonVisable(false);
    bar.setUpdatelButtonVisable(false);
    // isVisible() is false for any child of a hidden window, so the window has to be shown before
    // the hidden buttons can prove anything.
    bar.showInScreenCenter();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_FALSE(bar.cancelButton()->isVisible());
    EXPECT_FALSE(bar.updateButton()->isVisible());
    bar.setCancelButtonVisable(true);
    bar.cancelButton()->click();
    EXPECT_EQ(cancel.count(), 1);
    // A click on cancel is only reported. The bar does not emit its close signal for it, so the
    // owner decides what happens next.
    EXPECT_EQ(closed.count(), 0);
    bar.close();
    EXPECT_EQ(closed.count(), 1);

    // The cross in the title row closes the window as its frame would.
    bar.showInScreenCenter();
    // The same bar is shown a second time after close(), so closing must leave the object usable.
    // The cross then brings closed from 1 to 2 while cancel stays at 1.
    QPushButton *cross = bar.closeButton();
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->isVisible());
    EXPECT_FALSE(cross->icon().isNull());
    QTest::mouseClick(cross, Qt::LeftButton);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(cancel.count(), 1);
}

TEST(RupdateVersionWidget, ReportsLinksWithoutFollowingThem)
{
    RupdateVersionWidget tip;
    QSignalSpy link(&tip, &RupdateVersionWidget::signal_linkActivated);
    // The OK button reports through closeButtonClicked, so this spy is the one that counts clicks
    // on okButton().
    QSignalSpy ok(&tip, &RupdateVersionWidget::closeButtonClicked);
    QSignalSpy cancel(&tip, &RupdateVersionWidget::cancleButtonClicked);
    QSignalSpy closed(&tip, &RupdateVersionWidget::signal_close);
    tip.setTitleText(QStringLiteral("Download failed, please go to <a href=\"https://x.test/d\">"
                                    "Download on official website</a>"));
    tip.setHeadingText(QStringLiteral("New version"));
    tip.setVersionText(QStringLiteral("V 5.4.0"));
    tip.setOkButtonText(QStringLiteral("retry"));
    tip.setcancelpushButtonText(QStringLiteral("Cancel"));
    tip.setCancelButtonVisable(true);
    // With openExternalLinks off, QLabel emits linkActivated instead of opening the address
    // itself, which leaves the choice to the owner.
    EXPECT_FALSE(tip.titleLabel()->openExternalLinks());
    EXPECT_EQ(tip.titleLabel()->textFormat(), Qt::RichText);
    EXPECT_EQ(tip.okButton()->text(), QStringLiteral("retry"));
    // The label's signal is emitted directly, so the test needs no pixel position of the link and
    // covers just the forwarding to signal_linkActivated.
    Q_EMIT tip.titleLabel()->linkActivated(QStringLiteral("https://x.test/d"));
    ASSERT_EQ(link.count(), 1);
    EXPECT_EQ(link.at(0).at(0).toString(), QStringLiteral("https://x.test/d"));
    tip.okButton()->click();
    tip.cancelButton()->click();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(cancel.count(), 1);
    tip.showInScreenCenter();
    tip.close();
    // One close in total also shows that neither the OK nor the cancel click above emitted
    // signal_close.
    EXPECT_EQ(closed.count(), 1);
}

// The caption's cross is the window's close: the owner hears signal_close
// alone, not the cancel button.
TEST(RupdateVersionWidget, TheCrossClosesTheWindowAndIsReportedAsAClose)
{
    RupdateVersionWidget tip;
    QSignalSpy cancel(&tip, &RupdateVersionWidget::cancleButtonClicked);
    QSignalSpy ok(&tip, &RupdateVersionWidget::closeButtonClicked);
    QSignalSpy closed(&tip, &RupdateVersionWidget::signal_close);
    tip.setHeadingText(QStringLiteral("New version"));
    tip.setTitleText(QStringLiteral("The installer could not be started."));
    tip.showInScreenCenter();
    // The mouse click further down goes to the cross's position, so the window has to be exposed
    // and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip));
    ASSERT_NE(tip.closeButton(), nullptr);
    EXPECT_TRUE(tip.closeButton()->isVisible());
    EXPECT_FALSE(tip.closeButton()->icon().isNull());
    // setVersionText() is not called in this test, so the version label must stay hidden instead
    // of leaving an empty row.
    EXPECT_FALSE(tip.findChild<QLabel *>(QStringLiteral("label_version"))->isVisible())
        << "no version was named";
    QTest::mouseClick(tip.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(cancel.count(), 0);
    EXPECT_EQ(ok.count(), 0);
}

// A message longer than a line makes the prompt taller, never cut.
TEST(RupdateVersionWidget, GrowsWithItsMessage)
{
    RupdateVersionWidget tip;
    tip.setHeadingText(QStringLiteral("New version"));
    tip.setVersionText(QStringLiteral("V 9.1.0"));
    tip.setOkButtonText(QStringLiteral("Retry"));
    tip.setcancelpushButtonText(QStringLiteral("Cancel"));
    tip.setTitleText(QStringLiteral("short"));
    tip.showInScreenCenter();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip));
    // The height is read only once the window is exposed, when the layout has settled; it is the
    // measure for the long message.
    const int shortHeight = tip.height();
    tip.hide();
    // Thirty copies of a 21-character sentence give 630 characters, far more than fits on one
    // line, and the link at the end makes the text rich text as well.
    QString longText;
    for (int i = 0; i < 30; ++i)
        longText += QStringLiteral("The download failed. ");
    tip.setTitleText(longText + QStringLiteral("<a href=\"https://x.test/d\">again</a>"));
    tip.showInScreenCenter();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip));
    QLabel *message = tip.titleLabel();
    EXPECT_GT(tip.height(), shortHeight);
    // heightForWidth() is the height the wrapped text needs at the label's present width. A label
    // lower than that would cut the last lines, even if the window itself had grown.
    EXPECT_GE(message->height(), message->heightForWidth(message->width()));
}

TEST(RInputLineEdit, ButtonAndReturnReportTheTextWhileTheButtonIsEnabled)
{
    RInputLineEdit field;
    QSignalSpy clicked(&field, &RInputLineEdit::signal_okBtnClicked);
    field.setOkBtnText(QStringLiteral("Share"));
    field.setplaceholderText(QStringLiteral("Meeting ID"));
    EXPECT_EQ(field.placeholderText(), QStringLiteral("Meeting ID"));
    field.show();
    field.setText(QStringLiteral("123456"));
    field.setOkBtnEnable(false, true);
    EXPECT_FALSE(field.getEnableOkBtn());
    // Return must obey the button's state too. With the button disabled the key reports nothing,
    // although the field holds text.
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    field.setOkBtnEnable(true, true);
    EXPECT_TRUE(field.getEnableOkBtn());
    QTest::keyClick(&field, Qt::Key_Return);
    field.okButton()->click();
    // One report comes from Return and one from the button. Index 1 is the button's, and it
    // carries the field's text as its argument.
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(1).at(0).toString(), QStringLiteral("123456"));
}

TEST(MostrelTitleBar, ReportsMinimiseAndCloseOnlyAndCarriesNoGlyphs)
{
    QWidget owner;
    MostrelTitleBar bar(&owner);
    EXPECT_EQ(bar.height(), 30);
    // Empty button texts mean that no glyph characters are drawn; the accessible name still
    // identifies the button.
    EXPECT_TRUE(bar.closeButton()->text().isEmpty());
    EXPECT_TRUE(bar.minButton()->text().isEmpty());
    EXPECT_EQ(bar.closeButton()->accessibleName(), QStringLiteral("btnClose"));
    // The flags are collected in order as ints, so one comparison checks the number of signals,
    // their values and their sequence.
    QList<int> clicked;
    QObject::connect(&bar, &MostrelTitleBar::signal_buttonClicked,
                     [&clicked](MostrelTitleBar::eButtonFlags flag) { clicked << int(flag); });
    bar.minButton()->click();
    bar.closeButton()->click();
    EXPECT_EQ(clicked, (QList<int>{MostrelTitleBar::eButtonMin, MostrelTitleBar::eButtonClose}));
    // A path that cannot be loaded, given without a fallback, leaves the label with a null pixmap.
    bar.setIcon(QStringLiteral("/no/such/picture.png"));
    EXPECT_TRUE(
        bar.findChild<QLabel *>(QStringLiteral("icoLabel"))->pixmap(Qt::ReturnByValue).isNull());
    // The second argument is the fallback for an unreadable path. The 8x8 mark comes out at 20x20,
    // so it is scaled to the icon's size and not shown as it is.
    QPixmap mark(8, 8);
    mark.fill(Qt::red);
    bar.setIcon(QStringLiteral("/no/such/picture.png"), mark);
    EXPECT_EQ(bar.findChild<QLabel *>(QStringLiteral("icoLabel"))->pixmap(Qt::ReturnByValue).size(),
              QSize(20, 20));
}

TEST(RPublicTitleBarWidget, ShowsIconTitleAndCloseAndReportsOnlyMinimiseAndClose)
{
    QWidget dialog;
    auto *bar = new RPublicTitleBarWidget(&dialog);
    // Shown before the visibility checks, since every child of a hidden dialog counts as not
    // visible and the bar's own choices could not be told apart.
    dialog.show();
    EXPECT_EQ(bar->height(), 30);
    EXPECT_FALSE(bar->settingButton()->isVisible());
    EXPECT_FALSE(bar->minButton()->isVisible());
    EXPECT_FALSE(bar->findChild<QLabel *>(QStringLiteral("netlabel"))->isVisible());
    EXPECT_TRUE(bar->closeButton()->isVisible());
    EXPECT_TRUE(bar->findChild<QLabel *>(QStringLiteral("icoLabel"))->isVisible());
    EXPECT_EQ(bar->title(), QStringLiteral("share meeting"));
    bar->setTitle(QStringLiteral("Screen Share"));
    EXPECT_EQ(bar->title(), QStringLiteral("Screen Share"));
    QList<int> codes;
    QObject::connect(bar, &RPublicTitleBarWidget::signal_buttonClicked,
                     [&codes](RPublicTitleBarWidget::eButtonFlags flag) { codes << int(flag); });
    // Four attempts leave two codes. Close gives 4, the setting button gives none, the value 7 is
    // dropped by the slot, and minimise gives 2, hence {4, 2}.
    bar->closeButton()->click();
    bar->settingButton()->click();
    bar->slot_onButtonClicked(RPublicTitleBarWidget::eButtonFlags(7));
    bar->slot_onButtonClicked(RPublicTitleBarWidget::eButtonMin);
    EXPECT_EQ(codes, (QList<int>{4, 2}));
    // Showing the minimise button and clicking it adds another 2, the same code the direct slot
    // call gave.
    bar->setMinVisible(true);
    bar->minButton()->click();
    EXPECT_EQ(codes, (QList<int>{4, 2, 2}));
    bar->setCloseVisible(false);
    EXPECT_FALSE(bar->closeButton()->isVisible());
    // The margins are multiplied by the ratio: left 10 * 1.5 = 15 and top 12 * 1.5 = 18. The bar's
    // height is not scaled and stays 30.
    bar->setRatioMargins(1.5f, 10, 12, 0, 0);
    const QMargins m =
        bar->findChild<QWidget *>(QStringLiteral("titleWidget"))->layout()->contentsMargins();
    EXPECT_EQ(m, QMargins(15, 18, 0, 0));
    EXPECT_EQ(bar->height(), 30);
}

// The meeting settings' bar: a centred title with room left of it as the
// screen's ratio gives (220 pixels at 1.0, 380 at 1.5), the same title
// leaving it as it is; 30 pixels high whatever the ratio; the platform's
// title-bar pixmaps once the owner turns the custom style off.
TEST(RPublicTitleBarWidget, ACentredTitleAndThePlatformsPixmaps)
{
    QWidget dialog;
    auto *bar = new RPublicTitleBarWidget(&dialog);
    // The room left of the title is a spacer, the first item of this row. Both asserts guard the
    // pointers that the lambda below dereferences on every call.
    auto *row = bar->findChild<QLayout *>(QStringLiteral("horizontalLayout_2"));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->itemAt(0)->spacerItem(), nullptr);
    const auto room = [row] { return row->itemAt(0)->spacerItem()->sizeHint().width(); };
    EXPECT_EQ(room(), 0);
    bar->setTitleText(bar->title());
    EXPECT_EQ(room(), 0) << "the same title moved the title";
    bar->setTitleText(QStringLiteral("meeting Set"));
    EXPECT_EQ(bar->title(), QStringLiteral("meeting Set"));
    // The expected width follows the ratio of the screen the test runs on: at 1.25 it is (640 *
    // 1.25 - 200) / 2 = 300. The cast drops any fraction.
    EXPECT_EQ(room(), int((640 * Zq::displayRadio() - 200) / 2));
    EXPECT_TRUE(bar->findChild<QLabel *>(QStringLiteral("labelTitle"))->alignment() &
                Qt::AlignHCenter);
    dialog.show();
    EXPECT_EQ(bar->height(), 30);

    EXPECT_TRUE(bar->buttonCustomStyle());
    bar->setButtonCustomStyle(false);
    EXPECT_FALSE(bar->buttonCustomStyle());
    // QIcon has no equality of its own, so both icons are rendered at the button's icon size and
    // their images compared. The button is passed to the style as well, since a style may take the
    // widget into account.
    const QSize size = bar->minButton()->iconSize();
    const auto image = [size](const QIcon &icon) { return icon.pixmap(size).toImage(); };
    QStyle *style = bar->style();
    EXPECT_EQ(image(bar->minButton()->icon()),
              image(style->standardIcon(QStyle::SP_TitleBarMinButton, nullptr, bar->minButton())));
    EXPECT_EQ(
        image(bar->closeButton()->icon()),
        image(style->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, bar->closeButton())));
    EXPECT_FALSE(bar->maxPixmap().isNull());
    EXPECT_FALSE(bar->normalPixmap().isNull());
}
