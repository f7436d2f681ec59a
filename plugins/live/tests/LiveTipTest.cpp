// The confirmation window of the live and record pages, and the live list's
// frame.
#include "plugins/live/RMoreWidget.h"
#include "plugins/live/UlmavinWidget.h"
#include "plugins/live/ZQTipNewWidget.h"
#include "testsupport/GtestWait.h"

#include "messages/RLives_Response_t.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

// The signals carry std::string; the spies keep copies.
Q_DECLARE_METATYPE(std::string)

using namespace Lives;

namespace {

// Every signal of the window, in the order it came.
void recordSignals(ZQTipNewWidget &tip, QStringList &seen)
{
    // The lambdas hold the list by reference and have no context object, so the connections last
    // as long as the window. The list passed in must therefore outlive the window, or at least
    // every signal it sends.
    QObject::connect(&tip, &ZQTipNewWidget::signal_accept, [&seen](int type, const QString &text) {
        seen.append(QStringLiteral("accept %1 '%2'").arg(type).arg(text));
    });
    QObject::connect(&tip, &ZQTipNewWidget::signal_accepttochangemaster, [&seen](int type) {
        seen.append(QStringLiteral("changemaster %1").arg(type));
    });
    QObject::connect(&tip, &ZQTipNewWidget::signal_reject,
                     [&seen] { seen.append(QStringLiteral("reject")); });
    QObject::connect(&tip, &ZQTipNewWidget::signal_close,
                     [&seen] { seen.append(QStringLiteral("close")); });
}

// Takes the pointer's place in global coordinates and works out the local one from where the
// target stands at that moment, so a caller can keep naming global points while the window moves
// under them. A release carries an empty set of held buttons, as Qt reports it; a press or move
// carries the given button as held, and NoButton gives an empty set.
void mouse(QWidget &target, QEvent::Type type, Qt::MouseButton button, const QPoint &global)
{
    QMouseEvent event(type, QPointF(target.mapFromGlobal(global)), QPointF(global), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    // Delivery is synchronous: the handler has run when this returns, so the caller can check the
    // position or the drag state on its next line.
    QApplication::sendEvent(&target, &event);
}

} // namespace

// Each case builds its own window, records its signals, gives one answer and compares the whole
// recorded list, so a missing, extra or reordered signal fails as well as a wrong argument.
TEST(UlmavinTip, EachAnswerGivesItsSignalsInOrderAndOnlyHides)
{
    // The expected strings are those recordSignals writes: "accept 0 ''" is signal_accept with 0
    // and an empty text. Type 1 adds "changemaster -1" between the accept and the close; the
    // accept still carries 0, not the type that was set. The close button and a close request give
    // no reject, only the close.
    const struct
    {
        const char *name;
        int type;
        std::function<void(ZQTipNewWidget &)> answer;
        QStringList expected;
    } cases[] = {
        {"OK", 0, [](ZQTipNewWidget &t) { t.okButton()->click(); }, {"accept 0 ''", "close"}},
        {"OK of type 1",
         1,
         [](ZQTipNewWidget &t) { t.okButton()->click(); },
         {"accept 0 ''", "changemaster -1", "close"}},
        {"Cancel", 0, [](ZQTipNewWidget &t) { t.cancelButton()->click(); }, {"reject", "close"}},
        {"the close button", 0, [](ZQTipNewWidget &t) { t.closeButton()->click(); }, {"close"}},
        {"a close request", 1, [](ZQTipNewWidget &t) { t.close(); }, {"close"}},
    };
    // Never shown itself; it serves as the parent, so that findChildren can tell whether the
    // window still exists after its answer.
    QWidget owner;
    for (const auto &c : cases) {
        QStringList seen;
        auto *tip = new ZQTipNewWidget(&owner);
        recordSignals(*tip, seen);
        EXPECT_FALSE(tip->isVisible()) << c.name << ": hidden until its owner shows it";
        EXPECT_TRUE(tip->isWindow()) << c.name << ": a window of its own over its owner";
        tip->setType(c.type);
        // The window is still hidden here, so isVisible would be false for its buttons whatever
        // their state; isVisibleTo asks whether they would show once the window does.
        EXPECT_TRUE(tip->okButton()->isVisibleTo(tip)) << c.name;
        EXPECT_TRUE(tip->cancelButton()->isVisibleTo(tip)) << c.name;
        tip->show();
        c.answer(*tip);
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_FALSE(tip->isVisible()) << c.name;
        EXPECT_EQ(owner.findChildren<ZQTipNewWidget *>().count(), 1) << c.name << ": kept";
        // Shown again for the next question.
        tip->show();
        EXPECT_TRUE(tip->isVisible()) << c.name;
        // Deleted by hand although the owner would do it: a window left over would make the count
        // of children 2 in the next case, and its lambdas would refer to a list that has gone out
        // of scope.
        delete tip;
    }
}

TEST(UlmavinTip, TextsStayAsSetAndTheTitleHeightIsNotScaled)
{
    ZQTipNewWidget tip;
    EXPECT_EQ(tip.objectName(), QStringLiteral("ZQTipNewWidget"));
    EXPECT_TRUE(tip.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(tip.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(tip.tipText()->isReadOnly());
    EXPECT_TRUE(tip.tipTitle()->isReadOnly());
    EXPECT_EQ(tip.tipText()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    tip.setTipTitleHeight(30);
    tip.setHideCloseButton();
    tip.setHideTitleInfo();
    tip.setTitle(QStringLiteral("tip"));
    tip.setRejectText(QStringLiteral("cancel"));
    tip.setAcceptText(QStringLiteral("ok"));
    tip.setTipInfo(QStringLiteral("Sure to cancel share record"));
    tip.setType(1);
    // Read before any show, so the height comes from the setter and not from a layout pass. The
    // minimum is checked too, since it keeps a later layout from making the title lower than 30.
    EXPECT_EQ(tip.tipTitle()->height(), 30);
    EXPECT_EQ(tip.tipTitle()->minimumHeight(), 30);
    EXPECT_FALSE(tip.closeButton()->isVisibleTo(&tip));
    EXPECT_FALSE(tip.tipTitle()->isVisibleTo(&tip));
    // The title and the tip text have gone to titleLabel and tipText; nothing set above may end up
    // in this separate, hidden field.
    EXPECT_TRUE(tip.tipTitle()->toPlainText().isEmpty());
    EXPECT_EQ(tip.titleLabel()->text(), QStringLiteral("tip"));
    EXPECT_EQ(tip.cancelButton()->text(), QStringLiteral("cancel"));
    EXPECT_EQ(tip.okButton()->text(), QStringLiteral("ok"));
    EXPECT_EQ(tip.tipText()->toPlainText(), QStringLiteral("Sure to cancel share record"));
    tip.show();
    tip.okButton()->click();
    // The click on OK has hidden the window, so this is a real second showing. With the window on
    // screen, isVisible below can tell that the close button stayed hidden through it.
    tip.show();
    EXPECT_EQ(tip.okButton()->text(), QStringLiteral("ok")) << "a new showing keeps the texts";
    EXPECT_FALSE(tip.closeButton()->isVisible());
    // Its own sheet names its parts.
    EXPECT_TRUE(tip.styleSheet().contains(QLatin1String("QPushButton#btnOk")));
}

TEST(UlmavinTip, LayoutsFollowTheDisplayRatio)
{
    struct Scaled
    {
        const char *layout;
        // In the order of QMargins: left, top, right, bottom.
        QMargins margins;
        int spacing;
    };
    // Scaled values are truncated: at 1.5 the right margin 21 becomes 31 (from 31.5) and the
    // bottom margin 23 becomes 34 (from 34.5). In verticalLayout only the bottom margin scales, 16
    // to 24; its top margin 10 and its spacing 6 are the same at both ratios.
    const struct
    {
        float ratio;
        std::vector<Scaled> layouts;
    } cases[] = {
        {1.0f,
         {{"horizontalLayout", {20, 0, 0, 12}, 6},
          {"verticalLayout_2", {20, 0, 21, 23}, 20},
          {"verticalLayout", {0, 10, 0, 16}, 6}}},
        {1.5f,
         {{"horizontalLayout", {30, 0, 0, 18}, 9},
          {"verticalLayout_2", {30, 0, 31, 34}, 30},
          {"verticalLayout", {0, 10, 0, 24}, 6}}},
    };
    for (const auto &c : cases) {
        // A new window for each ratio, so one case's scaling cannot add to the next.
        ZQTipNewWidget tip;
        tip.scaleLayouts(c.ratio);
        for (const Scaled &s : c.layouts) {
            QBoxLayout *layout = tip.layoutNamed(QLatin1String(s.layout));
            // Must stop the test, because the pointer is used on the next lines.
            ASSERT_NE(layout, nullptr) << s.layout;
            EXPECT_EQ(layout->contentsMargins(), s.margins) << c.ratio << " " << s.layout;
            EXPECT_EQ(layout->spacing(), s.spacing) << c.ratio << " " << s.layout;
        }
        EXPECT_EQ(tip.layoutNamed(QStringLiteral("horizontalLayout_2"))->spacing(),
                  int(20 * c.ratio));
    }
}

TEST(UlmavinTip, OnlyALeftPressDragsTheWindow)
{
    ZQTipNewWidget tip;
    tip.move(100, 100);
    tip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip, ::testsupport::kWaitLimitMs));
    // Taken from the window once it is exposed, not assumed to be the 100, 100 asked for; every
    // later position is checked relative to it.
    const QPoint start = tip.pos();
    const QPoint grab = tip.mapToGlobal(QPoint(10, 10));
    // A move without a press, and a press of another button, move nothing.
    mouse(tip, QEvent::MouseMove, Qt::NoButton, grab + QPoint(40, 40));
    // The move is sent with the button held and goes as far as a real drag would, so an unchanged
    // position shows that the button was refused, not that the pointer stood still.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        mouse(tip, QEvent::MouseButtonPress, button, grab);
        EXPECT_FALSE(tip.isDragging()) << int(button);
        mouse(tip, QEvent::MouseMove, button, grab + QPoint(40, 40));
        mouse(tip, QEvent::MouseButtonRelease, button, grab + QPoint(40, 40));
    }
    EXPECT_EQ(tip.pos(), start);
    mouse(tip, QEvent::MouseButtonPress, Qt::LeftButton, grab);
    EXPECT_TRUE(tip.isDragging());
    mouse(tip, QEvent::MouseMove, Qt::LeftButton, grab + QPoint(30, 20));
    // The window follows the pointer's global distance from the press: 30 right and 20 down.
    EXPECT_EQ(tip.pos(), start + QPoint(30, 20));
    mouse(tip, QEvent::MouseButtonRelease, Qt::LeftButton, grab + QPoint(30, 20));
    EXPECT_FALSE(tip.isDragging());
    // A move after the release must not carry on the drag, so the window stays at the offset of
    // 30, 20 and does not go to 90, 90.
    mouse(tip, QEvent::MouseMove, Qt::NoButton, grab + QPoint(90, 90));
    EXPECT_EQ(tip.pos(), start + QPoint(30, 20));
}

TEST(UlmavinListFrame, AFreshListHasNoBarNoPopUpAndAPopUpOfDetailsOnly)
{
    QWidget window;
    auto *list = new UlmavinWidget(&window);
    // Shown before the checks, because a child of a hidden window is never visible: the checks for
    // a hidden bar and pop-up would pass without meaning, and the pop-up could not become visible
    // further down.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    QListView *view = list->listView();
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->moreWidget()->isVisible());
    EXPECT_EQ(list->moreWidget()->parentWidget(), view);
    EXPECT_EQ(view->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    EXPECT_EQ(view->verticalScrollBar()->singleStep(), 5);
    EXPECT_TRUE(view->hasMouseTracking());
    EXPECT_EQ(view->styleSheet(),
              QStringLiteral("QScrollBar::add-line:vertical { border: none; background: none; } "
                             "QScrollBar::sub-line:vertical { border: none; background: none; } "));
    // The pop-up of a live offers its details alone.
    RMoreWidget *more = list->moreWidget();
    QStringList offered;
    // The pop-up is still hidden, so its buttons are asked with isVisibleTo. The names of all
    // offered buttons are collected, so a second one would fail the comparison too.
    for (QPushButton *button : more->findChildren<QPushButton *>())
        if (button->isVisibleTo(more))
            offered << button->objectName();
    EXPECT_EQ(offered, QStringList{QStringLiteral("btnDetails")});

    // Its details entry names the live of its row; scrolling hides it.
    slothjson::RLives_Response_t lives;
    for (std::int64_t id : {41, 42}) {
        slothjson::RLiveOptionNew_t live;
        live.confId = id;
        lives.data.list.push_back(live);
    }
    list->setLives(lives);
    QSignalSpy details(list, &UlmavinWidget::signal_Detail);
    // Rows count from 0, so row 1 is the live with the id 42; the signal's text is then searched
    // for that number, which a mix-up with row 0, id 41, would not give.
    list->slot_showMoreWidget(1, QPoint(10, 10));
    ASSERT_TRUE(more->isVisible());
    more->button(RMoreWidget::LiveDetails)->click();
    ASSERT_EQ(details.count(), 1);
    EXPECT_NE(details.at(0).at(0).value<std::string>().find("42"), std::string::npos);
    // Opened again and checked, so that the scroll slot has a visible pop-up to hide. The slot is
    // called directly; the bar itself does not move.
    list->slot_showMoreWidget(0, QPoint(10, 10));
    ASSERT_TRUE(more->isVisible());
    list->slot_ScrollBarValueChanged(5);
    EXPECT_FALSE(more->isVisible());
}
