// The live-subtitle panel's line and its permission menu: the line's name
// and text widths, its one report of a second row, and the menu's choice of
// who may switch subtitles on.
#include "meetingui/chat/RealTimeSubtitleLimitWgt.h"
#include "meetingui/chat/realtimeItem.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Checks one subtitle line by itself and the small menu that chooses who may use subtitles,
// without the panel or component around them. The line tests work out the expected widths again
// with the font built here, so its family and pixel size must match what the line draws with. The
// menu tests press its labels, icons and rows and compare the emitted value with the look of both
// rows. The menu keeps its choice from press to press, so the order of those cases matters.
QFont measuring(const realtimeItem &line)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(line.fontSize());
    return font;
}

} // namespace

TEST(SubtitleLine, TheNameIsElidedAndTheTextTakesTheRest)
{
    const float ratio = Wendrill::displayRadio();
    struct Case
    {
        const char *what;
        QString name;
        bool elided;
    } cases[] = {
        {"short", "Ann", false},
        {"CJK", QString::fromUtf8("张三"), false},
        {"long", QString(60, QLatin1Char('W')), true},
        {"markup", "<b>Bo</b>", false},
    };
    // Each name gets its own line, since the name's width decides how much is left for the text.
    for (const Case &c : cases) {
        realtimeItem line;
        line.setName(c.name);
        const QString shown = line.nameLabel()->text();
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.elided) << c.what;
        if (!c.elided) {
            EXPECT_EQ(shown, c.name) << c.what;
        }
        // Measured on the text shown, after any elision, so the label must be exactly as wide as
        // its visible name.
        const int w = QFontMetrics(measuring(line)).horizontalAdvance(shown);
        // The limit grows with the display: 130 pixels at ratio 1.0, 195 at 1.5.
        EXPECT_LE(w, static_cast<int>(130 * ratio)) << c.what;
        EXPECT_EQ(line.nameLabel()->width(), w) << c.what;
        // Name and text share the whole item width: a name 40 pixels wide leaves itemWidth() - 40
        // for the text.
        EXPECT_EQ(line.textWidth(), line.itemWidth() - w) << c.what;
        EXPECT_EQ(line.textEdit()->width(), line.textWidth()) << c.what;
        // Plain text keeps a name such as "<b>Bo</b>" literal; with rich text the tags would
        // vanish and the name turn bold.
        EXPECT_EQ(line.nameLabel()->textFormat(), Qt::PlainText) << c.what;
    }
}

TEST(SubtitleLine, ASecondRowIsReportedOnceAndTheTextStaysPlain)
{
    // 400 characters, far wider than one row.
    const QString longText = QString("word ").repeated(80);
    {
        // Too wide for one row from its first text.
        realtimeItem line;
        line.setName("Ann");
        // The spy must be in place before the text is set, as the signal already comes during the
        // first setMsg().
        QSignalSpy second(&line, &realtimeItem::signal_multLine);
        line.setMsg(longText);
        EXPECT_EQ(second.count(), 1);
        line.setMsg(longText + longText);
        // Neither a longer text nor a refresh may report again.
        line.refreshMsg();
        EXPECT_EQ(second.count(), 1) << "at most once per line";
    }
    {
        // Short first, then grown past a row while shown.
        realtimeItem line;
        line.setName("Ann");
        line.show();
        // Waits until the line is on screen, so that its text is laid out at the real width before
        // rows are counted.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&line, ::testsupport::kWaitLimitMs));
        QSignalSpy second(&line, &realtimeItem::signal_multLine);
        line.setMsg("hello");
        EXPECT_EQ(second.count(), 0);
        // Rows count from 0, so "hello" sits on row 0 and a wrapped text reaches row 1 or more.
        EXPECT_EQ(line.currentLineNumber(), 0);
        line.setMsg(longText);
        EXPECT_GE(line.currentLineNumber(), 1);
        EXPECT_EQ(second.count(), 1);
        line.setMsg(longText + "more");
        EXPECT_EQ(second.count(), 1);
        EXPECT_EQ(line.textEdit()->textCursor().position(), line.text().size())
            << "the end of the text stays in view";
    }
    realtimeItem line;
    line.setName("Bo");
    line.setMsg("<b>not bold</b> &amp;");
    // Neither the tags nor the entity is interpreted: "&amp;" stays five characters.
    EXPECT_EQ(line.textEdit()->toPlainText(), "<b>not bold</b> &amp;");
    EXPECT_EQ(line.text(), "<b>not bold</b> &amp;");
}

TEST(SubtitleLimitMenu, PressesChooseHostOrEveryoneOnce)
{
    RealTimeSubtitleLimitWgt menu;
    EXPECT_EQ(menu.objectName(), "RealTimeSubtitleLimitWgt");
    EXPECT_EQ(menu.limitLabel()->text(), "subtitle limit");
    EXPECT_EQ(menu.hostLabel()->accessibleName(), "Host can use");
    EXPECT_EQ(menu.allLabel()->accessibleName(), "everyone can use");
    // The rows' states, and which row shows the check mark.
    const auto styles = [&] {
        // The check mark is a pixmap on the row's icon, so a null pixmap means that the row is not
        // chosen.
        const auto marked = [](QLabel *icon) {
            return icon->pixmap(Qt::ReturnByValue).isNull() ? QStringLiteral("unmarked")
                                                            : QStringLiteral("marked");
        };
        return QStringList{menu.hostIcon()->property("CurStyle").toString(),
                           menu.hostLabel()->property("CurStyle").toString(),
                           menu.allIcon()->property("CurStyle").toString(),
                           menu.allLabel()->property("CurStyle").toString(),
                           marked(menu.hostIcon()),
                           marked(menu.allIcon())};
    };
    const QStringList hostOnly{"selected", "selected", "Normal", "Normal", "marked", "unmarked"};
    const QStringList everyone{"Normal", "Normal", "selected", "selected", "unmarked", "marked"};
    // A new menu starts with the host alone allowed, before anything is set.
    EXPECT_EQ(styles(), hostOnly);
    QSignalSpy chosen(&menu, &RealTimeSubtitleLimitWgt::sign_setSubtitleLimit);
    struct Case
    {
        const char *what;
        QWidget *target;
        QList<QVariant> emitted;
        QStringList look;
    } cases[] = {
        {"the selected row", menu.hostRow(), {}, hostOnly},
        {"everyone's label", menu.allLabel(), {2}, everyone},
        {"everyone's icon, again", menu.allIcon(), {}, everyone},
        {"the host's icon", menu.hostIcon(), {1}, hostOnly},
        {"everyone's row", menu.allRow(), {2}, everyone},
        {"the host's label", menu.hostLabel(), {1}, hostOnly},
        {"the title", menu.limitLabel(), {}, hostOnly},
    };
    // The cases run on one menu and build on each other: pressing everyone's icon emits nothing
    // because the label before it already chose that row. The host reports 1, everyone 2.
    for (const Case &c : cases) {
        chosen.clear();
        QTest::mousePress(c.target, Qt::LeftButton);
        // takeFirst() needs an element, so a press that emitted nothing is turned into an empty
        // list first.
        EXPECT_EQ(chosen.isEmpty() ? QList<QVariant>() : chosen.takeFirst(), c.emitted) << c.what;
        EXPECT_EQ(styles(), c.look) << c.what;
    }
    // A value the menu does not know is kept but shows nothing new; the
    // next press reports its row.
    menu.setLimit(7);
    EXPECT_EQ(styles(), hostOnly);
    chosen.clear();
    QTest::mousePress(menu.hostRow(), Qt::LeftButton);
    // The host row already looked selected, yet the press is reported, because the value held was
    // 7 and not 1. In the first case above the same press stayed silent.
    EXPECT_EQ(chosen.count(), 1);
}

TEST(SubtitleLimitMenu, OpensJustAboveTheMoreButton)
{
    QWidget bar;
    bar.setGeometry(100, 600, 400, 60);
    auto *more = new QPushButton(&bar);
    // The test hands the menu no pointer to this button; the object name is what it can be found
    // by.
    more->setObjectName("btnSubtitleMore");
    more->setGeometry(50, 10, 30, 30);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, ::testsupport::kWaitLimitMs));
    RealTimeSubtitleLimitWgt menu;
    // Sized before it is shown, because its height goes into the position.
    menu.resize(300, 104);
    menu.show();
    const QPoint p = more->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(menu.x(), p.x());
    // The gap of 6 pixels scales with the display, and the sum is cut to an int at the end. With
    // the button at y = 610 and a height of 104, ratio 1.0 gives 500 and ratio 1.5 gives 497.
    EXPECT_EQ(menu.y(), static_cast<int>(static_cast<float>(p.y() - menu.height()) -
                                         6 * Wendrill::displayRadio()));
}
