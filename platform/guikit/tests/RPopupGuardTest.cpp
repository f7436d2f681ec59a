// The pop-up guard: which closes a guarded pop-up takes and which it keeps
// out, beside an unguarded one that Qt closes at a deactivation.
#include "platform/guikit/RPopupGuard.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct Popup
{
    explicit Popup(bool guarded)
    {
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        popup = new QWidget(&window, Qt::Popup | Qt::FramelessWindowHint);
        auto *column = new QVBoxLayout(popup);
        entry = new QPushButton(QStringLiteral("Entry"), popup);
        column->addWidget(entry);
        popup->resize(120, 60);
        if (guarded)
            RPopupGuard::guard(popup);
    }
    void open()
    {
        popup->move(window.mapToGlobal(QPoint(20, 20)));
        popup->show();
    }
    static void deactivate()
    {
        QEvent event(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &event);
    }

    QWidget window;
    QWidget *popup = nullptr;
    QPushButton *entry = nullptr;
};

} // namespace

TEST(RPopupGuard, QtClosesAnUnguardedPopupAtADeactivationAndAGuardedOneStays)
{
    Popup plain(false);
    plain.open();
    ASSERT_EQ(QApplication::activePopupWidget(), plain.popup);
    Popup::deactivate();
    EXPECT_FALSE(plain.popup->isVisible()) << "the deactivation no longer closes pop-ups";

    Popup kept(true);
    kept.open();
    ASSERT_EQ(QApplication::activePopupWidget(), kept.popup);
    Popup::deactivate();
    EXPECT_TRUE(kept.popup->isVisible());
    kept.popup->hide();
}

TEST(RPopupGuard, ItTakesTheOwnersCloseAndAnyHideButNoOtherCloseFromCode)
{
    Popup p(true);
    p.open();
    EXPECT_FALSE(p.popup->close()) << "a close from code, as the application's, was taken";
    EXPECT_TRUE(p.popup->isVisible());
    EXPECT_TRUE(RPopupGuard::closeAsOwner(p.popup));
    EXPECT_FALSE(p.popup->isVisible());

    p.open();
    // A press inside is no close; a press outside is.
    QTest::mousePress(p.popup, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(p.popup->isVisible()) << "a press inside the pop-up closed it";
    QTest::mouseRelease(p.popup, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mousePress(p.popup, Qt::LeftButton, Qt::NoModifier, QPoint(-3, -3));
    EXPECT_FALSE(p.popup->isVisible());
    // Only the user's own close is taken: a later one from code is not.
    p.open();
    EXPECT_FALSE(p.popup->close());
    p.popup->hide();
    EXPECT_FALSE(p.popup->isVisible());

    RPopupGuard::guard(p.popup);
    EXPECT_EQ(p.popup->findChildren<RPopupGuard *>().size(), 1) << "guarded twice";
}

// QMenu closes itself (not only hides) when an entry is chosen: by the
// pointer's release or by Return, both still close a guarded menu.
TEST(RPopupGuard, AGuardedMenuClosesAtAnEntryChosenByThePointerOrReturn)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    QMenu menu(&window);
    QAction *first = menu.addAction(QStringLiteral("First"));
    QAction *second = menu.addAction(QStringLiteral("Second"));
    QSignalSpy firstChosen(first, &QAction::triggered);
    QSignalSpy secondChosen(second, &QAction::triggered);
    RPopupGuard::guard(&menu);

    menu.popup(window.mapToGlobal(QPoint(20, 20)));
    Popup::deactivate();
    ASSERT_TRUE(menu.isVisible());
    // The pointer over the entry first, as a user's hover.
    menu.setActiveAction(first);
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(first).center());
    EXPECT_EQ(firstChosen.count(), 1);
    EXPECT_FALSE(menu.isVisible()) << "the chosen entry left the menu open";

    menu.popup(window.mapToGlobal(QPoint(20, 20)));
    menu.setActiveAction(second);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_EQ(secondChosen.count(), 1);
    EXPECT_FALSE(menu.isVisible()) << "Return left the menu open";
}
