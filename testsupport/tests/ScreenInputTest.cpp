// Another program's window as the screen helpers see it: found on its
// display by its title, clicked, typed into and stroked with real input,
// its drawing told from a blank area. The window is this test's own, in a
// child on a private X server, so that its widgets say what arrived.
#include "testsupport/PrivateDisplayChild.h"
#include "testsupport/RootImage.h"
#include "testsupport/XTestInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

const char kChild[] = "QUENLOR_SCREEN_INPUT_CHILD";

// Where the button went down, moved and came up again.
class StrokePad : public QWidget
{
public:
    std::vector<QPoint> pressed, moved, released;

protected:
    void mousePressEvent(QMouseEvent *e) override { pressed.push_back(e->pos()); }
    void mouseMoveEvent(QMouseEvent *e) override { moved.push_back(e->pos()); }
    void mouseReleaseEvent(QMouseEvent *e) override { released.push_back(e->pos()); }
};

} // namespace

TEST(ScreenInput, FindsClicksTypesAndStrokesAWindowOnItsDisplay)
{
    if (!qEnvironmentVariableIsSet(kChild)) {
        ASSERT_NO_FATAL_FAILURE(testsupport::runTestOnPrivateDisplay(
            "800x600x24", kChild,
            QStringLiteral("ScreenInput.FindsClicksTypesAndStrokesAWindowOnItsDisplay")));
        return;
    }
    const std::string display = qgetenv("DISPLAY").toStdString();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Screen input"));
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    auto *pad = new StrokePad;
    pad->setMinimumHeight(120);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(pad);
    window.setGeometry(100, 80, 320, 220);
    window.show();

    // Found by its title where it shows (no window manager moves it); a
    // title no window has finds nothing.
    QRect at;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        at = testsupport::shownWindow(display, QStringLiteral("Screen input"));
        return !at.isEmpty();
    }));
    EXPECT_EQ(at, QRect(100, 80, 320, 220));
    EXPECT_TRUE(testsupport::shownWindow(display, QStringLiteral("Screen")).isEmpty());

    // A click gives the second field the focus; the text goes there, Shift
    // and punctuation as typed; a character without a key types nothing.
    testsupport::XTestInput input(display);
    ASSERT_TRUE(input.ready());
    const QRect field(second->mapTo(&window, QPoint(0, 0)) + at.topLeft(), second->size());
    input.click(field.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->hasFocus(); }));
    const QString text = QStringLiteral("Hello, World! (a+b=2) \"x\" ~/#?");
    ASSERT_TRUE(input.type(text));
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->text() == text; }))
        << second->text().toStdString();
    EXPECT_FALSE(input.type(QStringLiteral("caf\u00e9")));
    ASSERT_TRUE(input.key("BackSpace"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->text() == text.chopped(1); }))
        << second->text().toStdString();
    EXPECT_FALSE(input.key("NoSuchKey"));
    EXPECT_TRUE(first->text().isEmpty());

    // The typed field is drawn over; the empty one is one flat colour.
    const QRect empty(first->mapTo(&window, QPoint(0, 0)) + at.topLeft() + QPoint(6, 6),
                      first->size() - QSize(12, 12));
    const QRect typed = field.adjusted(6, 6, -6, -6);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return testsupport::drawnOver(testsupport::rootImage(display), typed); }));
    EXPECT_FALSE(testsupport::drawnOver(testsupport::rootImage(display), empty));

    // A stroke: down at its first point, moves, up at its last.
    const QPoint origin = pad->mapTo(&window, QPoint(0, 0)) + at.topLeft();
    input.drag({origin + QPoint(10, 10), origin + QPoint(40, 30), origin + QPoint(80, 60)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pad->released.empty(); }));
    ASSERT_EQ(pad->pressed.size(), 1u);
    EXPECT_EQ(pad->pressed.front(), QPoint(10, 10));
    EXPECT_FALSE(pad->moved.empty());
    EXPECT_EQ(pad->released.back(), QPoint(80, 60));
}
