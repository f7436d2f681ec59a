// The general settings page: encoding levels read from the settings file,
// the weak-machine rule on probed hardware, the definition stored only once
// committed (never while the warning waits), the poll list without zero
// intervals, the colour palette and the preview.
#include "meetingui/settings/RPanelGeneralSetting.h"
#include "meetingui/settings/RSystemSettingGenColorWgt.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/system/HardwareProbe.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Zq::RDaveVOView::RSystemSettingGenColorWgt;

namespace {

// A page over its own settings file, built in the frame's order.
struct Page
{
    // Members are destroyed in reverse order, so the page goes first and the folder last; nothing
    // the page does while closing finds its settings file already removed.
    QTemporaryDir dir;
    QString ini;
    std::unique_ptr<RPanelGeneralSetting> page;

    // Empty contents mean the three standard levels, not an empty file. A test that wants a file
    // without levels passes some harmless text instead, as the poll test does with "[x]\n".
    explicit Page(const QByteArray &contents = QByteArray())
    {
        ini = dir.filePath(QStringLiteral("davevo.ini"));
        QFile f(ini);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(contents.isEmpty() ? QByteArray("[videoencodelevelEn]\n"
                                                    "a=UltraHD 1920 1080 30 4000 1000\n"
                                                    "b=HighDefinition 1280 720 30 2000 500\n"
                                                    "c=StandardDefinition 960 540 25 1000 300\n")
                                       : contents);
            // Closing flushes the buffered text to disk before the page is handed the path.
            f.close();
        }
        page = std::make_unique<RPanelGeneralSetting>(nullptr, ini);
    }
    // Levels are loaded before the stored settings, and the connections are made last. Tests
    // create their signal spies only after build(), so anything emitted while loading is not in
    // their counts.
    void build(int memoryGiB, const QString &cpu)
    {
        // The type is registered under the pointer name as signatures spell it, which Qt needs to
        // carry it by name, as in queued connections. Doing so again for each page is harmless.
        qRegisterMetaType<VideoEncodeLeve *>("VideoEncodeLeve*");
        page->initUi();
        // Fixed figures replace the probe, so the weak-machine rule gives the same result on
        // whatever computer runs the tests.
        page->setHardware(memoryGiB, cpu);
        page->loadEncodeLevels(false);
        page->loadSettings();
        page->initConnections();
    }
    // A new QSettings is opened for each read, so the result is what the file's key holds now, not
    // something the page remembers. A missing key gives an empty string, equal to QString().
    QString value(const char *key) const
    {
        QSettings s(ini, QSettings::IniFormat);
        return s.value(QLatin1String(key)).toString();
    }
};

} // namespace

TEST(GeneralSettingTest, LevelLinesNeedSixParts)
{
    struct Row
    {
        const char *line;
        bool ok;
        unsigned width, height, fps, max, min;
    } rows[] = {
        {"HD 1280 720 30 2000 500", true, 1280, 720, 30, 2000, 500},
        {"HD 1280  720 30 2000 500", false, 0, 0, 0, 0, 0}, // a double space: seven parts
        {"HD 1280 720 30 2000", false, 0, 0, 0, 0, 0},
        {"HD wide 720 x 2000 500", true, 0, 720, 0, 2000, 500}, // non-numbers read 0
        {"", false, 0, 0, 0, 0, 0},
    };
    for (const Row &r : rows) {
        VideoEncodeLeve level;
        QString name;
        EXPECT_EQ(RPanelGeneralSetting::parseLevel(QLatin1String(r.line), level, name), r.ok)
            << r.line;
        // The numbers in a refused row are only fillers: the output arguments are not looked at
        // when parsing fails.
        if (!r.ok)
            continue;
        EXPECT_EQ(name, QStringLiteral("HD"));
        EXPECT_EQ(level.width, r.width) << r.line;
        EXPECT_EQ(level.height, r.height) << r.line;
        EXPECT_EQ(level.frameRate, r.fps) << r.line;
        EXPECT_EQ(level.maxBitrate, r.max) << r.line;
        EXPECT_EQ(level.minBitrate, r.min) << r.line;
    }
    // Line a has six parts and a known name, b has six parts and an unknown name, and c splits
    // into seven at its double space. That leaves two levels but one item, so a position in the
    // combo box need not be the same position in encodeLevels().
    Page p("[videoencodelevelEn]\na=UltraHD 1920 1080 30 4000 1000\nb=Odd 1 2 3 4 5\n"
           "c=HighDefinition  1280 720 30 2000 500\n");
    p.build(16, QString());
    // The odd name stays a level without an item; the double space is skipped.
    ASSERT_EQ(p.page->encodeLevels().size(), 2u);
    EXPECT_EQ(p.page->combo("comboBox_articulation")->count(), 1);
    EXPECT_EQ(p.page->encodeLevels()[1]->name, QString());
}

// The rows show memory and processor name working together: at 5 GiB the i5 is weak and the Ryzen
// is not, an i3 is weak even with 16 GiB, and 4 GiB is weak even with an EPYC. An unknown
// processor with 8 GiB does not count as weak.
TEST(GeneralSettingTest, WeakMachineTableOnProbedHardware)
{
    struct Row
    {
        int gib;
        const char *cpuinfo;
        bool weak;
    } rows[] = {
        {5, "model name\t: AMD Ryzen 7 5800X\n", false},
        {5, "model name\t: Intel(R) Core(TM) i5-8250U\n", true},
        {16, "model name\t: Intel(R) Core(TM) i3-2100\n", true},
        {4, "model name\t: AMD EPYC\n", true},
        {8, "model name\t: Intel(R) Core(TM) I5 upper case\n", false},
        {8, "", false},
    };
    for (const Row &r : rows) {
        const QString cpu = Zq::HardwareProbe::cpuNameFromCpuInfo(r.cpuinfo);
        EXPECT_EQ(RPanelGeneralSetting::isWeakMachine(r.gib, cpu), r.weak) << r.cpuinfo;
    }
    // The real probe gives the page plausible figures.
    Page p;
    p.page->detectHardware();
}

TEST(GeneralSettingTest, HighDefinitionIsStoredOnlyWhenCommitted)
{
    enum Answer { Ok, Cancel, Close };
    for (Answer answer : {Ok, Cancel, Close}) {
        // Each answer gets its own page and file, so a value stored for one cannot satisfy the
        // checks of the next.
        Page p;
        p.build(4, QStringLiteral("Intel i5"));
        QComboBox *levels = p.page->combo("comboBox_articulation");
        ASSERT_EQ(levels->count(), 3);
        // Nothing is stored yet and the page stands on item 1, HighDefinition at 1280 x 720. This
        // is the choice that Cancel and Close must return to.
        EXPECT_EQ(levels->currentIndex(), 1);
        QSignalSpy reported(p.page.get(), &RPanelGeneralSetting::signal_changeVideoEncode);
        QSignalSpy tips(p.page.get(), &RPanelGeneralSetting::signal_showTip);

        // The change is handled inside this call, which returns while the box is still open. A box
        // that blocked until answered would never let the test reach its own answer.
        levels->setCurrentIndex(0);
        ASSERT_NE(p.page->confirmBox(), nullptr);
        // While the warning waits nothing is stored or reported.
        EXPECT_EQ(reported.count(), 0);
        EXPECT_EQ(p.value("/video/FrameRate_w"), QString());
        RConfirmBox *box = p.page->confirmBox();
        if (answer == Ok)
            Q_EMIT box->okButtonClicked();
        else if (answer == Cancel)
            Q_EMIT box->cancleButtonClicked();
        else
            Q_EMIT box->closeButtonClicked();
        if (answer == Ok) {
            EXPECT_EQ(levels->currentIndex(), 0);
            // Despite their names these two keys hold the picture's width and height, here 1920
            // and 1080 from the UltraHD line, not its 30 frames.
            EXPECT_EQ(p.value("/video/FrameRate_w"), QStringLiteral("1920"));
            EXPECT_EQ(p.value("/video/FrameRate_h"), QStringLiteral("1080"));
            ASSERT_EQ(reported.count(), 1);
            EXPECT_EQ(reported.at(0).at(0).toInt(), 0);
            ASSERT_EQ(tips.count(), 1);
            EXPECT_EQ(tips.at(0).at(0).toString(), QStringLiteral("New meeting takes effect"));
        } else {
            // Back to what was in force, which is stored and reported.
            EXPECT_EQ(levels->currentIndex(), 1) << answer;
            EXPECT_EQ(p.value("/video/FrameRate_w"), QStringLiteral("1280")) << answer;
            // Exactly one report: putting the combo box back to item 1 must not add a second one
            // through its own change signal.
            ASSERT_EQ(reported.count(), 1) << answer;
            EXPECT_EQ(reported.at(0).at(0).toInt(), 1) << answer;
        }
    }
    // A strong machine commits at once.
    Page strong;
    // 16 GiB and no weak processor name, so the same choice of item 0 passes without a box and is
    // in the file as soon as the call returns.
    strong.build(16, QStringLiteral("AMD Ryzen"));
    strong.page->combo("comboBox_articulation")->setCurrentIndex(0);
    EXPECT_EQ(strong.page->confirmBox(), nullptr);
    EXPECT_EQ(strong.value("/video/FrameRate_w"), QStringLiteral("1920"));
}

TEST(GeneralSettingTest, AFailedWriteIsSaidNotTakenForDone)
{
    Page p;
    p.build(16, QString());
    // A settings "file" that is a folder cannot be written, whoever runs.
    ASSERT_TRUE(QFile::remove(p.ini));
    // The file has to be removed first, since a folder cannot be made under a name already taken.
    // This happens after build(), so loading still works and only the later write fails.
    ASSERT_TRUE(QDir().mkpath(p.ini));
    QSignalSpy tips(p.page.get(), &RPanelGeneralSetting::signal_showTip);
    p.page->combo("comboBox_articulation")->setCurrentIndex(2);
    // A count of one also rules out the usual "New meeting takes effect" tip beside the failure
    // message.
    ASSERT_EQ(tips.count(), 1);
    EXPECT_EQ(tips.at(0).at(0).toString(), QStringLiteral("The setting could not be saved"));
}

TEST(GeneralSettingTest, PollListSkipsEmptyAndZeroIntervals)
{
    {
        // The file has no poll list, so the page falls back to its default intervals and, as the
        // last check of this block shows, writes them to the file.
        Page p("[x]\n");
        p.build(16, QString());
        QComboBox *interval = p.page->combo("comboBox_timeinterval");
        QStringList items;
        for (int i = 0; i < interval->count(); ++i)
            items << interval->itemText(i);
        // In words, not "60S".
        EXPECT_EQ(items,
                  (QStringList{"1 minute", "90 seconds", "2 minutes", "5 minutes", "10 minutes"}));
        EXPECT_EQ(p.value("/videooptions/polldurationList"), QStringLiteral("60,90,120,300,600"));
    }
    // The inner quotes keep the value one string; QSettings would split bare commas into a list.
    // Of the five parts the empty one, 0 and -5 are dropped, which leaves 30 and 45.
    Page p("[videooptions]\npolldurationList=\"30,,0,-5,45\"\n");
    p.build(16, QString());
    QComboBox *interval = p.page->combo("comboBox_timeinterval");
    ASSERT_EQ(interval->count(), 2);
    EXPECT_EQ(interval->itemText(1), QStringLiteral("45 seconds"));
    QSignalSpy polls(p.page.get(), &RPanelGeneralSetting::signal_changeVideoPollduration);
    p.page->selectPollDuration(45);
    ASSERT_EQ(polls.count(), 1);
    // Seconds go in and milliseconds come out: 45 is reported as 45000.
    EXPECT_EQ(polls.at(0).at(0).toInt(), 45000);
    // Not in the list: item 0, reported once even when it is current.
    p.page->selectPollDuration(77);
    ASSERT_EQ(polls.count(), 2);
    EXPECT_EQ(polls.at(1).at(0).toInt(), 30000);
    // Item 0 is already current, so the combo box itself emits no index change; the page still has
    // to report, which raises the count to 3.
    p.page->selectPollDuration(77);
    EXPECT_EQ(polls.count(), 3);
}

TEST(GeneralSettingTest, PaletteColoursAndPreview)
{
    EXPECT_EQ(RSystemSettingGenColorWgt::cellColor(QStringLiteral("H2V5")), QColor(67, 67, 67));
    EXPECT_EQ(RSystemSettingGenColorWgt::cellColor(QStringLiteral("H1V5")), QColor(3, 253, 255));
    Page p;
    p.build(16, QString());
    p.page->addFontSizeItems({QStringLiteral("14px"), QStringLiteral("18px")});
    p.page->setFontSizeText(QStringLiteral("18px"));
    // Shown as "18 px", chosen by the entry the frame names.
    EXPECT_EQ(p.page->combo("comboBox_fontsize")->currentText(), QStringLiteral("18 px"));
    // A widget inside a hidden parent does not count as visible, so the page is shown before the
    // palette's visibility is checked.
    p.page->show();
    QSignalSpy font(p.page.get(), &RPanelGeneralSetting::signal_changeVideoFontColor);
    QSignalSpy back(p.page.get(), &RPanelGeneralSetting::signal_changeVideoFontBackgroundColor);
    RSystemSettingGenColorWgt *palette = p.page->colorWidget();
    ASSERT_NE(palette, nullptr);
    // One palette serves both colours: the button that opened it decides which signal the next
    // cell raises.
    p.page->findChild<QPushButton *>(QStringLiteral("pushButton_backgroundcolor"))->click();
    EXPECT_TRUE(palette->isVisible());
    palette->findChild<QPushButton *>(QStringLiteral("H2V5"))->click();
    EXPECT_FALSE(palette->isVisible());
    ASSERT_EQ(back.count(), 1);
    // The background takes the cell's colour with alpha 204, which is 80 percent of 255, while the
    // text colour below stays opaque at 255.
    EXPECT_EQ(back.at(0).at(0).value<QColor>(), QColor(67, 67, 67, 204));
    p.page->findChild<QPushButton *>(QStringLiteral("pushButton_nikenamecolor"))->click();
    palette->findChild<QPushButton *>(QStringLiteral("H1V1"))->click();
    ASSERT_EQ(font.count(), 1);
    EXPECT_EQ(font.at(0).at(0).value<QColor>().alpha(), 255);
    // The preview's sheet must carry all three choices together: the text colour just picked, the
    // size set at the start and the earlier background. The size appears as the entry "18px", not
    // as the spaced text on display.
    const QString sheet =
        p.page->findChild<QLabel *>(QStringLiteral("label_previewshow"))->styleSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("color:rgb(255,38,1)"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("18px"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("rgba(67,67,67,204)"))) << sheet.toStdString();
    // A wheel turn over the page hides an open palette.
    p.page->findChild<QPushButton *>(QStringLiteral("pushButton_nikenamecolor"))->click();
    // An angle of 120 is one notch of an ordinary wheel. sendEvent() delivers at once and does not
    // take ownership, so the event can live on the stack.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p.page.get(), &wheel);
    EXPECT_FALSE(palette->isVisible());
}

// Every choice of the page is named: each row's entry (a selector, a colour
// picker, the preview) has a label with its text beside it.
TEST(GeneralSettingTest, EveryRowIsLabelled)
{
    Page p;
    p.build(16, QString());
    auto *grid = p.page->findChild<QGridLayout *>();
    ASSERT_NE(grid, nullptr);
    int entries = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem *entry = grid->itemAtPosition(row, 1);
        // An empty cell gives no item, and a cell holding a layout or a spacer gives no widget;
        // such rows are not counted as entries.
        if (!entry || !entry->widget())
            continue;
        ++entries;
        QLayoutItem *name = grid->itemAtPosition(row, 0);
        auto *label = name ? qobject_cast<QLabel *>(name->widget()) : nullptr;
        EXPECT_TRUE(label && !label->text().isEmpty())
            << entry->widget()->objectName().toStdString() << " has no label";
    }
    // Without this minimum a grid with no entries at all would pass, as the loop would have
    // checked nothing.
    EXPECT_GE(entries, 8);
}
