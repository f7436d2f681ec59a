/*
 * Presses buttons, sends events and sets properties on the title strips, the tip dialog, the combo
 * box and the window-flag helpers, then checks signals, window state and drawn pixels. Child
 * buttons and labels are reached by object name through findChild, so renaming one breaks these
 * tests as well as the style sheets that select it. Signal spies are connected before the press
 * they count, and results are read straight after it, without running an event loop. Each test
 * starts with ensureApp, because no QWidget can be made before the QApplication. Tests that cover
 * several strips run over a table with a factory for each.
 */
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/MostrelTitleBar.h"
#include "platform/guikit/RCombobox.h"
#include "platform/guikit/RPublicTitleBarWidget.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RTipTitleBar.h"
#include "platform/guikit/RWindow.h"
#include "platform/guikit/ZQTipNewWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

void ensureApp()
{
    // QApplication holds on to argc and argv beyond this call, hence the static storage.
    static int argc = 1;
    static char name[] = "RNomalTitleBarTests";
    static char *argv[] = {name, nullptr};
    // Has to come before the constructor, which picks the platform plug-in. A value set by whoever
    // runs the tests wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is never deleted, so later tests in the process find it through instance().
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

} // namespace

TEST(RNomalTitleBarTest, CloseAndMinimiseReachTheirOwnSignals)
{
    ensureApp();
    RNomalTitleBar bar;
    // A title that looks like markup, to show that it comes back unchanged and that its label is
    // set to plain text.
    bar.setTitleText(QStringLiteral("<b>Invite</b>"));
    bar.show();
    QSignalSpy close(&bar, &RNomalTitleBar::signal_close);
    QSignalSpy min(&bar, &RNomalTitleBar::signal_min);
    bar.findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
    EXPECT_EQ(close.count(), 1);
    // Both counts are read after each press, so crossed connections between the two buttons would
    // show.
    EXPECT_EQ(min.count(), 0);
    bar.findChild<QPushButton *>(QStringLiteral("btnMin"))->click();
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(min.count(), 1);
    auto *title = bar.findChild<QLabel *>(QStringLiteral("labelTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(bar.titleText(), QStringLiteral("<b>Invite</b>"));
}

// The bar acts on its window itself unless the window takes its buttons;
// a window that connected the signals to its own minimise and close is not
// minimised or closed a second time.
TEST(RNomalTitleBarTest, TheBarActsOnItsWindowUnlessTheWindowTakesTheButtons)
{
    ensureApp();
    // byParent is the bar's setting and windowConnects tells whether the window wires the signals
    // to its own slots; the last three fields are the expected outcome. In the second row both the
    // bar and the window respond to the close button, yet closeEvents must be 1, not 2. In the
    // third nobody acts: the window stays open with 0 close events, though both signals are still
    // emitted.
    struct Case
    {
        const char *what;
        bool byParent;
        bool windowConnects;
        bool minimised;
        bool closed;
        int closeEvents;
    };
    const Case cases[] = {
        {"the bar alone", false, false, true, true, 1},
        {"the window connected as well", false, true, true, true, 1},
        {"the window took the buttons but ignores them", true, false, false, false, 0},
        {"the window took the buttons and acts", true, true, true, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        int closeEvents = 0;
        // Watches the window from outside through an event filter, so a plain QWidget will do as
        // the window.
        struct Counter : QObject
        {
            int *count = nullptr;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Close)
                    ++*count;
                // False lets the event go on to the window; true would swallow the close that is
                // being tested.
                return false;
            }
        } counter;
        counter.count = &closeEvents;
        window.installEventFilter(&counter);
        auto *bar = new RNomalTitleBar(&window);
        bar->setBtnControlPowerIsByParent(c.byParent);
        EXPECT_EQ(bar->btnControlPowerIsByParent(), c.byParent);
        if (c.windowConnects) {
            QObject::connect(bar, &RNomalTitleBar::signal_min, &window, &QWidget::showMinimized);
            QObject::connect(bar, &RNomalTitleBar::signal_close, &window, &QWidget::close);
        }
        // The spies count emissions whoever acts on them, which is why both are expected to be 1
        // in all four cases.
        QSignalSpy min(bar, &RNomalTitleBar::signal_min);
        QSignalSpy close(bar, &RNomalTitleBar::signal_close);
        window.show();
        bar->findChild<QPushButton *>(QStringLiteral("btnMin"))->click();
        EXPECT_EQ(window.isMinimized(), c.minimised);
        // Brings the window back from the minimised state, so that the close button is tried on a
        // window shown normally.
        window.showNormal();
        bar->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        // A closed QWidget is hidden, not destroyed, so the window can still be asked here.
        EXPECT_EQ(!window.isVisible(), c.closed);
        EXPECT_EQ(closeEvents, c.closeEvents);
        EXPECT_EQ(min.count(), 1);
        EXPECT_EQ(close.count(), 1);
        // The counter and its count are declared after the window and so are destroyed before it;
        // by then the filter is gone.
        window.removeEventFilter(&counter);
    }
}

// Style sheets find these children with selectors such as #btnClose, which match the object name.
TEST(RNomalTitleBarTest, ItsChildrenCarryTheNamesStyleSheetsSelect)
{
    ensureApp();
    RNomalTitleBar bar;
    EXPECT_NE(bar.findChild<QLabel *>(QStringLiteral("labelLogo")), nullptr);
    EXPECT_NE(bar.findChild<QLabel *>(QStringLiteral("labelTitle")), nullptr);
    EXPECT_NE(bar.findChild<QPushButton *>(QStringLiteral("btnMin")), nullptr);
    EXPECT_NE(bar.findChild<QPushButton *>(QStringLiteral("btnClose")), nullptr);
}

TEST(RNomalTitleBarTest, VisibilityAndFramePropertiesApply)
{
    ensureApp();
    RNomalTitleBar bar;
    bar.setStyleSheet(QStringLiteral("QFrame#frameTitleBar[CurStyle=\"1\"]{min-height:40px;}"));
    // isVisible is false for a child of a hidden parent, so the bar must be showing for the checks
    // below to mean anything.
    bar.show();
    bar.setMinButtonVisible(false);
    bar.setWindowIconVisible(false);
    EXPECT_FALSE(bar.findChild<QPushButton *>(QStringLiteral("btnMin"))->isVisible());
    EXPECT_FALSE(bar.findChild<QLabel *>(QStringLiteral("labelLogo"))->isVisible());
    EXPECT_TRUE(bar.findChild<QPushButton *>(QStringLiteral("btnClose"))->isVisible());

    bar.setFrameProperty("CurStyle", 1);
    // QLabel derives from QFrame, so the logo and title labels are in this list too; the bar
    // itself is not, as findChildren looks below it.
    const QList<QFrame *> frames = bar.findChildren<QFrame *>();
    int carrying = 0;
    // A frame without the property gives an invalid QVariant, whose toInt is 0, so it is not
    // counted.
    for (QFrame *f : frames)
        if (f->property("CurStyle").toInt() == 1)
            ++carrying;
    EXPECT_EQ(carrying, 2);
    // An empty name changes nothing and does not crash.
    bar.setFrameProperty("", 2);
    bar.setFrameProperty(nullptr, 2);
    // Still 1: neither of the two calls with the value 2 got through.
    EXPECT_EQ(bar.findChild<QFrame *>(QStringLiteral("frameTitleBar"))->property("CurStyle"), 1);
}

TEST(RWindowTest, ToolFlagAddsToTheExistingFlags)
{
    ensureApp();
    QWidget w;
    RWindow::setFramelessWindowHint(&w);
    // Runs second on purpose: writing a fresh set of flags here, in place of adding to them, would
    // drop the frameless hint.
    RWindow::setToolFlag(&w);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The mask cuts off hints such as the frameless one and leaves the window type, which can then
    // be compared as a whole.
    EXPECT_EQ(w.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // A null widget is accepted and ignored.
    RWindow::setToolFlag(nullptr);
}

TEST(ZQTipNewWidgetTest, AcceptAndRejectEachSignalOnceAndClose)
{
    ensureApp();
    for (const char *button : {"btnAccept", "btnReject"}) {
        // A new dialog for each button, because either press closes it.
        ZQTipNewWidget tip;
        tip.setTipInfo(QStringLiteral("<b>share</b>?"));
        tip.setAcceptText(QStringLiteral("sure"));
        tip.setRejectText(QStringLiteral("cancel"));
        tip.setHideCloseButton();
        tip.setHideTitleInfo();
        tip.setTipTitleHeight(30);
        tip.show();
        QSignalSpy accepted(&tip, &ZQTipNewWidget::signal_accept);
        QSignalSpy rejected(&tip, &ZQTipNewWidget::signal_reject);
        tip.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        const bool accept = QByteArray(button) == "btnAccept";
        // For btnAccept the counts must be 1 and 0, for btnReject 0 and 1.
        EXPECT_EQ(accepted.count(), accept ? 1 : 0);
        EXPECT_EQ(rejected.count(), accept ? 0 : 1);
        EXPECT_FALSE(tip.isVisible());
        EXPECT_EQ(tip.findChild<QLabel *>(QStringLiteral("labelTipInfo"))->textFormat(),
                  Qt::PlainText);
        // The tip is closed by now, so isVisible would be false for any child. isVisibleTo asks
        // whether the button would show if the tip did.
        EXPECT_FALSE(tip.findChild<QPushButton *>(QStringLiteral("btnClose"))->isVisibleTo(&tip));
        EXPECT_EQ(tip.findChild<QPushButton *>(QStringLiteral("btnAccept"))->text(),
                  QStringLiteral("sure"));
    }
}

TEST(RComboboxTest, TheWheelChangesNothingWithoutFocus)
{
    ensureApp();
    QWidget page;
    RCombobox box(&page);
    box.addItems({QStringLiteral("English"), QStringLiteral("中文")});
    page.show();
    // Starts at the first of two entries, so that a step downwards has somewhere to go.
    box.setCurrentIndex(0);
    // An angle of -120 is one notch towards the user, which moves a plain QComboBox from entry 0
    // to entry 1.
    QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&box, &wheel);
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST(RComboboxTest, TheListCountsAsOpenOnlyWhileItShows)
{
    ensureApp();
    QWidget page;
    RCombobox box(&page);
    box.addItems({QStringLiteral("Speakers"), QStringLiteral("Headset")});
    page.show();
    EXPECT_FALSE(box.getIsShowPopup());
    box.showPopup();
    // The view sits inside a separate pop-up window; window() gives that top-level widget.
    QWidget *list = box.view()->window();
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(box.getIsShowPopup());
    box.hidePopup();
    EXPECT_FALSE(box.getIsShowPopup());
    // The application closes every pop-up window (when it loses the focus)
    // without asking the box: a page refreshing its entries must not take
    // the list for open and open it again.
    box.showPopup();
    ASSERT_TRUE(box.getIsShowPopup());
    // Hides the list behind the box's back, without hidePopup, so a flag kept only by showPopup
    // and hidePopup would still say open.
    list->hide();
    EXPECT_FALSE(box.getIsShowPopup());
}

TEST(TitleBars, EveryCloseAndMinimiseButtonShowsItsDrawnIcon)
{
    ensureApp();
    struct Case
    {
        const char *bar;
        // The returned widget has no parent; the unique_ptr in the loop takes ownership.
        std::function<QWidget *()> make;
    };
    const Case cases[] = {
        {"RNomalTitleBar", [] { return new RNomalTitleBar; }},
        {"RTipTitleBar", [] { return new RTipTitleBar; }},
        {"MostrelTitleBar", [] { return new MostrelTitleBar; }},
        {"RPublicTitleBarWidget", [] { return new RPublicTitleBarWidget; }},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> bar(c.make());
        for (const char *name : {"btnClose", "btnMin"}) {
            auto *button = bar->findChild<QPushButton *>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << c.bar << " " << name;
            const QImage drawn = button->icon().pixmap(QSize(16, 16)).toImage();
            // Catches a button without an icon: an empty QIcon gives a null pixmap.
            ASSERT_FALSE(drawn.isNull()) << c.bar << " " << name << ": an empty square";
            // Counts pixels that are not fully transparent. An icon of the right size with nothing
            // drawn in it passes the null check but stays at 0 here.
            int inked = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    inked += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
            EXPECT_GT(inked, 8) << c.bar << " " << name << ": the glyph is drawn";
        }
    }
}

// On a wider screen a window's title strip grows its buttons and their
// pictures with the ratio; the picture is drawn at that size, not a 16 px
// one stretched. The strip's height and its title grow too, a second call
// (the window moved to another screen) does not grow them twice, and a
// height the window gave the strip stays.
TEST(RNomalTitleBarTest, TheButtonsGrowWithTheScreensRatio)
{
    ensureApp();
    struct Case
    {
        const char *bar;
        int height; // at ratio 1.0
        std::function<QWidget *()> make;
        // Casts to the type that make in the same row returns, so the two functions of a row must
        // name the same class.
        std::function<void(QWidget *, float)> setRatio;
    };
    const Case cases[] = {
        {"RNomalTitleBar", 36, [] { return new RNomalTitleBar; },
         [](QWidget *bar, float r) { static_cast<RNomalTitleBar *>(bar)->setDisplayRatio(r); }},
        {"RTipTitleBar", 32, [] { return new RTipTitleBar; },
         [](QWidget *bar, float r) { static_cast<RTipTitleBar *>(bar)->setDisplayRatio(r); }},
    };
    // Title sizes are measured against the application's font, the size expected at ratio 1.0.
    const qreal appFont = QApplication::font().pointSizeF();
    for (const Case &c : cases) {
        // Glyph and side are the pixel sizes of the picture and its button: 16 and 24 at ratio
        // 1.0, and 1.5 times that, 24 and 36, at 1.5.
        for (const auto &[ratio, glyph, side] :
             {std::tuple{1.0F, 16, 24}, std::tuple{1.5F, 24, 36}}) {
            SCOPED_TRACE(std::string(c.bar) + " at " + std::to_string(ratio));
            std::unique_ptr<QWidget> bar(c.make());
            c.setRatio(bar.get(), ratio);
            // Scaling the current size in place of the base size would show here: at 1.5 twice, a
            // side of 24 would become 54, not 36.
            c.setRatio(bar.get(), ratio);
            EXPECT_EQ(bar->height(), scaledLength(c.height, ratio));
            auto *title = bar->findChild<QLabel *>(QStringLiteral("labelTitle"));
            ASSERT_NE(title, nullptr);
            EXPECT_DOUBLE_EQ(title->font().pointSizeF(), appFont * ratio);
            // A window that fixed the strip's height itself keeps it.
            bar->setFixedHeight(40);
            c.setRatio(bar.get(), ratio);
            EXPECT_EQ(bar->height(), 40);
            for (const char *name : {"btnClose", "btnMin"}) {
                auto *button = bar->findChild<QPushButton *>(QLatin1String(name));
                ASSERT_NE(button, nullptr) << name;
                EXPECT_EQ(button->iconSize(), QSize(glyph, glyph)) << name;
                EXPECT_EQ(button->size(), QSize(side, side)) << name;
                // iconSize is only the size asked for. The icon must also list a picture of
                // exactly that size, or a smaller one would be used in its place.
                EXPECT_TRUE(button->icon().availableSizes().contains(QSize(glyph, glyph)))
                    << name << ": no picture drawn at that size";
            }
        }
    }
}
