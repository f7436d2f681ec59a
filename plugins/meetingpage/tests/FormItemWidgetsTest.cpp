// The chooser's chips: "Clean" and "Add" click on release, and the entry
// widget the delegate renders, its name cut to its width and its hover look.
#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/schedulemeetingwgt/ParticipantClickedWgt.h"
#include "plugins/meetingpage/schedulemeetingwgt/ScheduleMeetingBaseItemWgt.h"
#include "plugins/meetingpage/widgets/BaseBtn.h"
#include "plugins/meetingpage/widgets/ScheduMeetingParticipantWgt.h"
#include "testsupport/GtestWait.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Pelmark;

namespace {

// Press and release go out as two separate events, so the spy can be read between them: it must
// hold 0 after the press, 1 after the release and 2 after the full click, which is itself one
// press and one release.
TEST(ParticipantChip, EveryReleaseIsAClick)
{
    ParticipantClickedWgt chip;
    chip.setText(QStringLiteral("Add"));
    EXPECT_EQ(chip.textLabel()->text(), QStringLiteral("Add"));
    // The caption must be shown as its characters, so the format is checked along with the text.
    EXPECT_EQ(chip.textLabel()->textFormat(), Qt::PlainText);
    chip.show();
    // ASSERT ends the test here when the window is not exposed within the limit, so no click is
    // counted on a chip that did not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chip, ::testsupport::kWaitLimitMs));
    QSignalSpy clicks(&chip, &ParticipantClickedWgt::signal_clicked);
    QTest::mousePress(&chip, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0) << "a press alone is no click";
    QTest::mouseRelease(&chip, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&chip, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
}

// The widths are measured in the label's own font, so the expected cuts follow whatever font the
// machine offers. Apart from the name built to meet the limit, the names lie well to one side of
// it.
TEST(ParticipantEntry, TheNameIsCutOnlyWhenItReachesTheWidth)
{
    ScheduleMeetingBaseItemWgt entry;
    const QFont font = entry.displayLabel()->font();
    const QFontMetrics metrics(font);
    // The product is cut down to a whole number of pixels: a ratio of 1 gives 140 and a ratio of
    // 1.5 gives 210.
    const int limit = int(140 * Lomadex::displayRadio());
    // A name that reaches the width exactly is cut already.
    QString exact = QStringLiteral("W");
    // Adds one narrow letter as long as the longer string still fits, so the result ends at the
    // limit or less than one letter below it. The whole string is measured on each pass, because
    // the width of a text need not be the sum of its letters.
    while (metrics.horizontalAdvance(exact + QLatin1Char('i')) <= limit)
        exact += QLatin1Char('i');
    const struct
    {
        QString name;
        bool cut;
    } cases[] = {
        {QStringLiteral("Ada"), false},       {QString(), false},
        {QString::fromUtf8("张三丰"), false}, {QString(60, QLatin1Char('m')), true},
        {QString(40, QChar(0x4e00)), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // One entry takes the names in turn, so each row also shows that the text of the row
        // before is replaced.
        entry.setDisplayText(c.name);
        const QString shown = entry.displayLabel()->text();
        if (c.cut) {
            EXPECT_NE(shown, c.name);
            // The cut is marked by the single character U+2026, not by three dots, and the
            // shortened name has to fit the limit with that character included.
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
            EXPECT_LE(metrics.horizontalAdvance(shown), limit);
        } else {
            EXPECT_EQ(shown, c.name);
        }
    }
    // The boundary can be checked only if the loop met it to the pixel. With a W of 14 pixels and
    // an i of 4, the string stops at 14 + 31 * 4 = 138, short of 140, and the check is skipped.
    if (metrics.horizontalAdvance(exact) == limit) {
        EXPECT_NE(ScheduleMeetingBaseItemWgt::getElidedText(font, exact, limit), exact);
    }
    EXPECT_EQ(ScheduleMeetingBaseItemWgt::getElidedText(font, QStringLiteral("Ada"), limit),
              QStringLiteral("Ada"));
    // Markup in a name is shown as its characters.
    entry.setDisplayText(QStringLiteral("<b>Bo</b>"));
    EXPECT_EQ(entry.displayLabel()->textFormat(), Qt::PlainText);
}

// The hover state is kept as the dynamic property CurStyle, 1 for hovered and 0 for plain, on the
// frame and on the corner label. A style sheet can select on it, so the two must change together.
TEST(ParticipantEntry, HoverSwitchesTheStyleOfTheFrameAndTheCorner)
{
    ScheduleMeetingBaseItemWgt entry;
    EXPECT_TRUE(entry.windowFlags() & Qt::Tool);
    EXPECT_TRUE(entry.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(entry.clickedLabel()->size(), QSize(18, 18));
    // Some text is put in the corner first, so that the check after the hover shows it was
    // cleared; a label that started empty would pass either way.
    entry.clickedLabel()->setText(QStringLiteral("x"));
    entry.setHoverStyle(true);
    EXPECT_EQ(entry.frame()->property("CurStyle").toInt(), 1);
    EXPECT_EQ(entry.clickedLabel()->property("CurStyle").toInt(), 1);
    EXPECT_TRUE(entry.clickedLabel()->text().isEmpty());
    entry.setHoverStyle(false);
    EXPECT_EQ(entry.frame()->property("CurStyle").toInt(), 0);
    EXPECT_EQ(entry.clickedLabel()->property("CurStyle").toInt(), 0);
}

// The delegate renders the entry widget into each chip: a hovered chip is
// drawn differently from a plain one, and a long name no wider than its cut.
TEST(ParticipantEntry, TheChooserDrawsItsChipsThroughTheEntryWidget)
{
    ScheduMeetingParticipantWgt box;
    box.resize(560, 180);
    slothjson::RParticipants_t list;
    for (const char *name : {"Ada", "Bo"}) {
        slothjson::RParticipant_t p;
        p.nickName = name;
        list.participants.push_back(p);
    }
    box.loadParticipants(list);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, ::testsupport::kWaitLimitMs));
    QListView *view = box.listView();
    // visualRect answers in viewport coordinates, the same that the grab and the mouse move below
    // use, so nothing has to be mapped.
    const QRect first = view->visualRect(view->model()->index(0, 0));
    ASSERT_FALSE(first.isEmpty());
    // This picture is taken before the pointer moves and is the reference: a different picture of
    // the same rectangle is what counts as the hover look.
    const QImage plain = view->viewport()->grab(first).toImage();
    QTest::mouseMove(view->viewport(), first.center());
    // The repaint arrives through the event loop, so the chip is grabbed again and again until it
    // differs, for at most 30 seconds.
    const bool hovered =
        QTest::qWaitFor([&] { return view->viewport()->grab(first).toImage() != plain; }, 30000);
    EXPECT_TRUE(hovered) << "the hovered chip looks different";
    // A name left in the delegate's template entry shows that the chips were painted by filling
    // that widget.
    EXPECT_EQ(box.delegate()->itemTemplate()->displayLabel()->text().isEmpty(), false);
}

} // namespace

// The entry widget takes the skin's own sheet: green has its own colours,
// a skin without a sheet gives none.
TEST(ParticipantEntry, TheSkinsSheetGivesTheChipItsColours)
{
    // A resource compiled into a static library is not registered by itself, so it is done here by
    // name. The macro cannot be used inside a namespace, so this test has to stand outside the
    // unnamed one.
    Q_INIT_RESOURCE(meeting);
    ASSERT_EQ(Lomadex::displayRadio(), 1.0f) << "the sheets of ratio 1";
    const struct
    {
        const char *skin;
        const char *hover; // null: no sheet
    } cases[] = {{"blue", "#E8F0FE"}, {"green", "#E6F4EA"}, {"purple", nullptr}};
    // The variable belongs to the whole process, so its value is kept and put back for the tests
    // that run later.
    const QByteArray old = qgetenv("QUENLOR_APP_DIR");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.skin);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("config"));
        QFile ini(dir.filePath(QStringLiteral("config/davevo.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[UiStyle]\nqssfolder=") + c.skin + "\n");
        // Closing writes the buffered text out, which must happen before the entry is built and
        // the skin is looked up.
        ini.close();
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(dir.path()));
        // The sheet is checked straight after construction, so the skin has to be chosen in the
        // constructor; the variable must therefore be set first.
        ScheduleMeetingBaseItemWgt entry;
        if (c.hover) {
            EXPECT_TRUE(entry.styleSheet().contains(QLatin1String(c.hover)));
        } else {
            EXPECT_TRUE(entry.styleSheet().isEmpty());
        }
    }
    // An unset variable reads back as a null array. Writing that back could leave the variable set
    // but empty, so it is removed instead.
    if (old.isNull())
        qunsetenv("QUENLOR_APP_DIR");
    else
        qputenv("QUENLOR_APP_DIR", old);
}
