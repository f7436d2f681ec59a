// The meeting window's question box: the close button ends it with 3, the
// cancel and ok buttons with 0 (told apart by their own clicks); an empty
// note is hidden and the message sits lower; the box follows a drag except
// to within the drag distance of the screen's origin; texts are plain.
#include "meetingui/mainwindow/RMessageBox.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

RMessageBox *makeBox(const QString &note = QString())
{
    return new RMessageBox(nullptr, QStringLiteral("Tips"),
                           QStringLiteral("Whether to <b>save</b>?"), note, QStringLiteral("No"),
                           QStringLiteral("Yes"));
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    QMouseEvent event(type, w->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

TEST(MessageBox, TheCloseButtonGivesThreeTheOthersZero)
{
    const struct
    {
        const char *button;
        int result;
    } cases[] = {{"btn_close", 3}, {"btn_cancel", 0}, {"btn_ok", 0}};
    for (const auto &c : cases) {
        QPointer<RMessageBox> box = makeBox();
        int cancelled = 0;
        int accepted = 0;
        QObject::connect(box->cancelButton(), &QPushButton::clicked, [&] { ++cancelled; });
        QObject::connect(box->okButton(), &QPushButton::clicked, [&] { ++accepted; });
        QAbstractButton *button = box->findChild<QAbstractButton *>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
        EXPECT_EQ(box->exec(), c.result) << c.button;
        EXPECT_EQ(cancelled, QString(c.button) == "btn_cancel" ? 1 : 0);
        EXPECT_EQ(accepted, QString(c.button) == "btn_ok" ? 1 : 0);
        // It deletes itself once closed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, 30000)) << c.button;
    }
}

TEST(MessageBox, AnEmptyNoteIsHiddenAndTheMessageSitsLower)
{
    const float r = Wendrill::displayRadio();
    for (bool withNote : {false, true}) {
        RMessageBox *box = makeBox(withNote ? QStringLiteral("It may take a while") : QString());
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box, 30000));
        auto *message = box->findChild<QLabel *>("msg_label");
        auto *note = box->findChild<QLabel *>("msg_note");
        EXPECT_EQ(note->isVisible(), withNote);
        EXPECT_EQ(message->y(), static_cast<int>((withNote ? 10 : 20) * r)) << withNote;
        EXPECT_EQ(message->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->findChild<QLabel *>("window_title")->text(), QStringLiteral("Tips"));
        EXPECT_EQ(box->size(), QSize(static_cast<int>(400 * r), static_cast<int>(160 * r)));
        box->close();
    }
}

TEST(MessageBox, ItFollowsADragButNotToTheScreensOrigin)
{
    RMessageBox *box = makeBox();
    box->move(300, 200);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box, 30000));
    const QPoint start = box->pos();
    const QPoint grip = start + QPoint(50, 10);
    sendMouse(box, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(box, QEvent::MouseMove, grip + QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(box->pos(), start + QPoint(40, 30));
    // A move that would put the corner next to the origin is refused.
    const QPoint nearOrigin = QPoint(1, 1) + (grip - start);
    sendMouse(box, QEvent::MouseMove, nearOrigin, Qt::LeftButton);
    EXPECT_EQ(box->pos(), start + QPoint(40, 30));
    // Released, the mouse no longer drags it.
    sendMouse(box, QEvent::MouseButtonRelease, nearOrigin, Qt::NoButton);
    sendMouse(box, QEvent::MouseMove, grip + QPoint(200, 200), Qt::LeftButton);
    EXPECT_EQ(box->pos(), start + QPoint(40, 30));
    box->close();
}
