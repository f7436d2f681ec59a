/*
 * Checks the UI helpers and the style sheet reader against fixed inputs and expected answers. The
 * cases that touch folders or settings share a fixture that points QUENLOR_APP_DIR into a
 * temporary folder, so each starts without a configuration. The others are mostly tables run
 * through one helper, where the failure text names the row. The last one shows real widgets and
 * relies on the event loop for notices that open late.
 */
#include "foundation/ui/UiHelpers.h"
#include "foundation/ui/ZQReadQssFile.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ctime>

namespace {

using namespace Lomadex;

// Runs each case against a program folder of its own.
class ProgramFolder : public ::testing::Test
{
protected:
    // Keeps the variable's former value before replacing it, because the environment belongs to
    // the whole process and later cases see it too. The "prog" folder is only named here, not
    // made; getAppConfigPath() creates what it needs beneath it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        old = qgetenv("QUENLOR_APP_DIR");
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(dir.path() + QStringLiteral("/prog")));
    }
    // qgetenv gives an empty array for a variable that was not set, so an empty old value means
    // removing the variable again instead of leaving it set to nothing.
    void TearDown() override
    {
        if (old.isEmpty())
            qunsetenv("QUENLOR_APP_DIR");
        else
            qputenv("QUENLOR_APP_DIR", old);
    }
    // The settings object goes out of scope on return, and its destructor writes the file, so a
    // getter called on the next line finds the value on disk.
    void writeIni(const QString &key, const QVariant &value)
    {
        QSettings s(getAppConfigPath() + QStringLiteral("davevo.ini"), QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        s.setValue(key, value);
    }
    // Opening with WriteOnly truncates, so a second call replaces the content. A failed ASSERT
    // here leaves only this helper: the calling test records the failure but runs on.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Deletes the folder and all it holds when the fixture is destroyed, which is after TearDown.
    QTemporaryDir dir;
    QByteArray old;
};

TEST_F(ProgramFolder, ConfigFolderIsBesideTheProgramAndCreated)
{
    const QString config = getAppConfigPath();
    // The trailing slash is part of the answer: writeIni() and other callers append a file name
    // straight to it.
    EXPECT_EQ(config, dir.path() + QStringLiteral("/prog/config/"));
    EXPECT_TRUE(QDir(config).exists());
    EXPECT_EQ(getAppConfigPath(QStringLiteral("xml")),
              dir.path() + QStringLiteral("/prog/config/xml/"));
    EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/prog/config/xml")).exists());
}

// Both helper libraries live in one process: a relative override must give
// them the same absolute folder, or the two sides would read and write
// configuration in different places.
TEST_F(ProgramFolder, BothHelperLibrariesAgreeOnAnAbsoluteFolderForARelativeOverride)
{
    // The working folder is process-wide and decides what a relative override means. So the
    // answers are gathered while it is changed, and it is put back before they are compared.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // The "." in the middle must vanish from the answer, which is expected to end in "prog/rel".
    // TearDown puts the variable back, so this second change needs no undoing here.
    qputenv("QUENLOR_APP_DIR", "prog/./rel");
    const QString app = getAppPath();
    const QString config = getAppConfigPath();
    const QString wendrillApp = Wendrill::getAppPath();
    const QString wendrillConfig = Wendrill::getAppConfigPath();
    const bool emptyCreated = createPath(QString());
    QDir::setCurrent(before);
    EXPECT_EQ(app, QDir(dir.path()).absoluteFilePath(QStringLiteral("prog/rel")));
    EXPECT_EQ(app, wendrillApp);
    EXPECT_EQ(config, wendrillConfig);
    EXPECT_TRUE(QFileInfo(config).isAbsolute());
    EXPECT_FALSE(emptyCreated) << "an empty folder name is no folder";
}

// The first three checks run before davevo.ini exists and so show the defaults. The same getters
// are then asked again after the writes, which would fail if an answer were kept from the first
// call.
TEST_F(ProgramFolder, SkinSettingsReadDavevoIniWithDefaults)
{
    EXPECT_EQ(getAppUiStyleQss(), QStringLiteral("blue"));
    EXPECT_EQ(getAppUiStyleMeetQss(), QStringLiteral("blue"));
    EXPECT_FALSE(getAppBackgroundImage());
    writeIni(QStringLiteral("/UiStyle/qssfolder"), QStringLiteral("green"));
    writeIni(QStringLiteral("/UiStyle/qssmeetfolder"), QStringLiteral("white"));
    writeIni(QStringLiteral("/UiStyle/backgroundimage"), true);
    EXPECT_EQ(getAppUiStyleQss(), QStringLiteral("green"));
    EXPECT_EQ(getAppUiStyleMeetQss(), QStringLiteral("white"));
    EXPECT_TRUE(getAppBackgroundImage());
}

// The match is case-sensitive: "zh_CN" and "zh" count as Chinese, while "ZH_cn" does not, as it
// holds no lower-case "zh". A missing key counts as not Chinese.
TEST_F(ProgramFolder, LanguageIsChineseWhenTheValueHoldsZh)
{
    const QString ini = dir.path() + QStringLiteral("/lang.ini");
    struct Case
    {
        const char *value; // null: key missing
        bool chinese;
    };
    for (const Case &c : {Case{"zh_CN", true}, Case{"zh", true}, Case{"en", false},
                          Case{"ZH_cn", false}, Case{nullptr, false}}) {
        // Without this the row with no value would still read the language written by the row
        // before it.
        QFile::remove(ini);
        if (c.value) {
            // The block ends the object's life before the getters run, as its destructor is what
            // writes the value to the file.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("/Language/currentLanguage"), QString::fromLatin1(c.value));
        }
        EXPECT_EQ(getAppLanguageIsChinese(ini), c.chinese) << (c.value ? c.value : "(missing)");
        EXPECT_EQ(getAppLanguage(ini), QString::fromLatin1(c.value ? c.value : ""));
    }
    // The last row removed the file and wrote nothing, so this asks for a style flag that is not
    // there and expects false.
    EXPECT_FALSE(getAppUiStyle(ini));
}

// A bare file name is looked up in the configuration folder, whatever the
// working folder holds under the same name.
TEST_F(ProgramFolder, RelativeIniNamesAreInTheConfigurationFolder)
{
    QSettings inConfig(getAppConfigPath() + QStringLiteral("lang.ini"), QSettings::IniFormat);
    inConfig.setValue(QStringLiteral("/Language/currentLanguage"), QStringLiteral("zh_CN"));
    inConfig.setValue(QStringLiteral("/UiStyle/isWenlor"), true);
    // This object lives until the end of the test, so waiting for its destructor to write would be
    // too late for the reads below. The decoy needs its sync() for the same reason.
    inConfig.sync();
    const QString work = dir.path() + QStringLiteral("/work");
    ASSERT_TRUE(QDir().mkpath(work));
    // Each value is the opposite of the one in the configuration folder, so reading the wrong file
    // changes all three answers.
    QSettings decoy(work + QStringLiteral("/lang.ini"), QSettings::IniFormat);
    decoy.setValue(QStringLiteral("/Language/currentLanguage"), QStringLiteral("en"));
    decoy.setValue(QStringLiteral("/UiStyle/isWenlor"), false);
    decoy.sync();
    const QString before = QDir::currentPath();
    // Makes the decoy the file that plain relative lookup would find. The three reads must happen
    // before the working folder is put back.
    ASSERT_TRUE(QDir::setCurrent(work));
    const QString language = getAppLanguage(QStringLiteral("lang.ini"));
    const bool chinese = getAppLanguageIsChinese(QStringLiteral("lang.ini"));
    const bool style = getAppUiStyle(QStringLiteral("lang.ini"));
    QDir::setCurrent(before);
    EXPECT_EQ(language, QStringLiteral("zh_CN"));
    EXPECT_TRUE(chinese);
    EXPECT_TRUE(style);
}

TEST_F(ProgramFolder, CopyFileNeverOverwrites)
{
    const QString source = dir.path() + QStringLiteral("/source.txt");
    const QString target = dir.path() + QStringLiteral("/target.txt");
    writeFile(source, "new");
    // The target comes first and the source second, the reverse of QFile::copy's order.
    copyFile(target, source);
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("new"));
    // The same QFile is opened again below, and an open device cannot be opened a second time.
    t.close();
    writeFile(target, "kept");
    // The target now holds other text than the source, so an overwrite would show as "new".
    copyFile(target, source);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("kept"));
    // The target's folder is not created.
    copyFile(dir.path() + QStringLiteral("/missing/x.txt"), source);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/missing/x.txt")));
    // A copy of a read-only file (a built-in resource) can be edited.
    const QString readOnly = dir.path() + QStringLiteral("/ro.txt");
    writeFile(readOnly, "ro");
    // A plain QFile::copy would hand this read-only mode on to the copy, so the owner's write
    // permission checked below has to come from copyFile itself.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    copyFile(dir.path() + QStringLiteral("/copy.txt"), readOnly);
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/copy.txt")).permissions() &
                QFile::WriteOwner);
}

TEST_F(ProgramFolder, ReadAllQssFileJoinsSmallestFirst)
{
    const QString qss = dir.path() + QStringLiteral("/qss");
    QDir().mkpath(qss);
    writeFile(qss + QStringLiteral("/a.qss"), "AAAAAAAAAA"); // 10 bytes
    writeFile(qss + QStringLiteral("/b.qss"), "BBBBB");      // 5 bytes
    writeFile(qss + QStringLiteral("/c.qss"), "CCCCC"); // 5 bytes: equal sizes, names descending
    writeFile(qss + QStringLiteral("/x.txt"), "X");
    ZQReadQssFile reader;
    // The two 5-byte files come first, c before b because the reversed order also turns the names
    // round, then the 10-byte file. The .txt file is left out by the name filter.
    EXPECT_EQ(reader.readAllQssFile(qss), QStringLiteral("CCCCCBBBBBAAAAAAAAAA"));
    EXPECT_EQ(reader.readAllQssFile(dir.path() + QStringLiteral("/none")), QString());
}

// The eight are space, &, =, %, +, #, : and the comma; "/", "?" and Chinese characters pass
// through unchanged. "Once" matters for the percent sign: "%20" becomes "%2520", yet the space in
// "a b" must give "a%20b" and not "a%2520b". An encoder that replaces one character after another
// therefore has to treat % before the rest.
TEST(UiHelpersTest, UrlEncoderEscapesItsEightCharactersOnce)
{
    struct Case
    {
        const char *in;
        const char *out;
    };
    for (const Case &c :
         {Case{"a b&c=d", "a%20b%26c%3Dd"}, Case{"%20", "%2520"}, Case{"+#:,", "%2B%23%3A%2C"},
          Case{"/path?x", "/path?x"}, Case{"会议 1", "会议%201"}}) {
        EXPECT_EQ(UrlEncoder(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
}

// Only the first character counts, in either letter case, and a digit has a type as well: "9lives"
// gives 4. Chinese names agree with Latin ones of the same initial: 张 (z) gives 7 like "Zed", and
// 杨 (y) gives 6 like "yan". Type 0 is also the answer for what has no initial, such as "#1" or
// "é". The closing check depends on that: 鑫 is read "xin" and would give 7, like 徐, if its initial
// were found.
TEST(UiHelpersTest, AttendeeHeadTypeByFirstCharacterOrPinyinInitial)
{
    struct Case
    {
        const char *name;
        int type;
    };
    for (const Case &c : {
             Case{"", 0}, Case{"Alice", 0}, Case{"alice", 0}, Case{"Zed", 7}, Case{"9lives", 4},
             Case{"bob", 1}, Case{"Kim", 2}, Case{"8", 3}, Case{"Umar", 4}, Case{"Mia", 5},
             Case{"yan", 6}, Case{"Vic", 7}, Case{"#1", 0}, Case{"é", 0}, Case{"Ωmega", 0},
             // Chinese names by their first character's pinyin initial,
             // read through GBK whatever the system's code page.
             Case{"王伟", 5}, // w
             Case{"张三", 7}, // z
             Case{"李四", 3}, // l
             Case{"陈", 2},   // c
             Case{"刘", 3},   // l
             Case{"杨", 6},   // y
             Case{"黄", 0},   // h
             Case{"赵", 7},   // z
             Case{"吴", 5},   // w
             Case{"周", 7},   // z
             Case{"徐", 7},   // x
             Case{"孙", 2},   // s
             Case{"马", 5},   // m
             Case{"朱", 7},   // z
             Case{"胡", 0},   // h
             Case{"郭", 6},   // g
             Case{"何", 0},   // h
             Case{"高", 6},   // g
             Case{"林", 3},   // l
             Case{"罗", 3},   // l
             Case{"宋", 2},   // s
             Case{"欧", 4},   // o
             Case{"彭", 7},   // p
             Case{"任", 1},   // r
             Case{"丁", 3},   // d
         }) {
        EXPECT_EQ(getAttendeeHeadType(QString::fromUtf8(c.name)), c.type) << c.name;
    }
    // GB2312 level-2 characters lie outside every initial range.
    EXPECT_EQ(getAttendeeHeadType(QStringLiteral("鑫")), 0);
}

// Parts are compared as numbers from the left, and the first unequal pair settles it. "1.9" to
// "1.10" is an update because 10 is more than 9, and "3.1.20" to "3.2.0" is one because 1 is less
// than 2, whatever follows. A part that only one side has does not count, so "1.2" to "1.2.1" is
// none. The part "x" is no number and ranks below 1.
TEST(UiHelpersTest, NeedUpdateIsDecidedByTheFirstDifferingPart)
{
    struct Case
    {
        const char *current;
        const char *candidate;
        bool update;
    };
    for (const Case &c :
         {Case{"1.9", "2.0", true}, Case{"2.0", "1.9", false}, Case{"1.2.3", "1.2.4", true},
          Case{"1.2.3", "1.2.3", false}, Case{"1.10", "1.9", false}, Case{"1.9", "1.10", true},
          Case{"1.2", "1.2.1", false}, Case{"2.0.0", "1.9.9", false}, Case{"1.x", "1.1", true},
          Case{"", "1", true}, Case{"3.1.20", "3.2.0", true}}) {
        EXPECT_EQ(needUpdate(QString::fromLatin1(c.current), QString::fromLatin1(c.candidate)),
                  c.update)
            << c.current << " -> " << c.candidate;
    }
}

// The step lies just past 1920, which itself still gives 1.0. Exact comparison of floats works
// here because 1.0 and 1.5 have exact binary forms.
TEST(UiHelpersTest, DisplayFactorByPrimaryScreenWidth)
{
    EXPECT_EQ(displayRadioForWidth(1920), 1.0f);
    EXPECT_EQ(displayRadioForWidth(1366), 1.0f);
    EXPECT_EQ(displayRadioForWidth(1921), 1.5f);
    EXPECT_EQ(displayRadioForWidth(2560), 1.5f);
    EXPECT_EQ(displayRadio(), 1.0f) << "without an application object there is no screen";
}

TEST(UiHelpersTest, TextEncodersAndVersion)
{
    EXPECT_EQ(StringToMD5(QStringLiteral("abc")),
              QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // Five bytes make one full group of three and a rest of two, hence eight characters with a
    // single "=" as padding.
    EXPECT_EQ(StringTobase64(QStringLiteral("hello")), QStringLiteral("aGVsbG8="));
    EXPECT_EQ(ZQUtilsVersion(), QStringLiteral("0.0.1"));
    EXPECT_EQ(getSystemVersion(), 2);
}

// The input has the form of the compiler's __DATE__, which pads a one-digit day with a space: "Mar
// 5 2024" has two spaces that the parser must accept. A null pointer gives 0.
TEST(UiHelpersTest, DateFromMacroIsLocalMidnight)
{
    struct tm t = {};
    t.tm_year = 2024 - 1900;
    // Months count from 0 in struct tm, so 2 is March.
    t.tm_mon = 2;
    t.tm_mday = 5;
    // A negative value lets mktime find out whether summer time applies on that day in the local
    // zone.
    t.tm_isdst = -1;
    EXPECT_EQ(getDateFromMacro("Mar  5 2024"), qint64(std::mktime(&t)));
    t.tm_mon = 0;
    t.tm_mday = 31;
    // mktime wrote its finding back into the struct, so the question has to be put again for the
    // new date.
    t.tm_isdst = -1;
    EXPECT_EQ(getDateFromMacro("Jan 31 2024"), qint64(std::mktime(&t)));
    EXPECT_EQ(getDateFromMacro(nullptr), 0);
}

} // namespace

// A picker of the schedule form (400 x 300) opened from its fields at the
// form's positions on two screens: it always lies wholly inside the
// available area, below the field where it fits, above it or right-aligned
// with it where it would be cut off.
TEST(UiHelpersTest, PopupsStayInsideTheScreenAndFlipWhereTheyWouldBeCutOff)
{
    const QSize picker(400, 300);
    struct Case
    {
        const char *what;
        QRect area;  // available screen area
        QRect field; // the field, global
        QPoint at;   // where the picker opens
    };
    // The areas are measured in pixels from their corner: a popup fits when x + 400 and y + 300 do
    // not pass the area's edges. QRect::right() and bottom() are one less than x + width and y +
    // height.
    const QRect big(0, 0, 1920, 1040);      // 1920 x 1080 less a 40 px panel
    const QRect small(0, 0, 1280, 680);     // 1280 x 720 less the panel
    const QRect second(1920, 0, 1280, 720); // a screen right of the first
    // In "right edge", 1700 + 400 passes 1920, so the popup ends where the field ends: 1700 + 160
    // - 400 = 1460. In "bottom", 900 + 30 + 300 passes 1040, so it goes above: 900 - 300 = 600. In
    // "field wider than the right room", right-aligning gives 1000 + 300 - 400 = 900, which still
    // ends at 1300, so it is pushed back to 1280 - 400 = 880. In the last row nothing fits, and
    // the top left corner wins over the other edges.
    const Case cases[] = {
        {"room everywhere", big, QRect(300, 200, 160, 30), QPoint(300, 230)},
        {"right edge: right-aligned", big, QRect(1700, 200, 160, 30), QPoint(1460, 230)},
        {"bottom: above", big, QRect(300, 900, 160, 30), QPoint(300, 600)},
        {"bottom right corner", big, QRect(1700, 900, 160, 30), QPoint(1460, 600)},
        {"small screen, form at the right", small, QRect(1100, 300, 160, 30), QPoint(860, 330)},
        {"small screen, near the bottom", small, QRect(100, 500, 160, 30), QPoint(100, 200)},
        {"field wider than the right room", small, QRect(1000, 100, 300, 30), QPoint(880, 130)},
        {"second screen", second, QRect(3000, 100, 160, 30), QPoint(2760, 130)},
        {"screen too small: at its corner", QRect(0, 0, 300, 200), QRect(10, 10, 50, 20),
         QPoint(0, 0)},
    };
    for (const Case &c : cases) {
        const QPoint at = popupPosition(c.field, picker, c.area);
        EXPECT_EQ(at, c.at) << c.what;
        // Tests the rule itself apart from the expected numbers. The 300 x 200 area is left out,
        // as no place in it can hold the picker.
        if (c.area.width() >= picker.width() && c.area.height() >= picker.height()) {
            EXPECT_TRUE(c.area.contains(QRect(at, picker))) << c.what;
        }
    }
}

// Notices one at a time: a notice opens at once where nothing is in its way
// or below a window in its way; where there is no room it waits until that
// window is hidden or gone, and a cancelled wait never opens it.
TEST(UiHelpersTest, ANoticeOpensClearOfOtherWindowsOrOnceTheyAreGone)
{
    // The owner's geometry bounds the search: the notice, 200 x 100 and asked for at (200, 150),
    // has 400 pixels of height to find a place in.
    QWidget owner;
    owner.setGeometry(0, 0, 600, 400);
    owner.show();
    const QPoint middle(200, 150);
    // What happens to the other window after the first attempt; Nothing is for the rows where the
    // notice has already opened.
    enum Then { Nothing, Hide, Delete, Cancel };
    const struct
    {
        const char *what;
        int otherHeight; // 0: no other window
        bool now;        // opened at once
        Then then;
        bool opened; // in the end
    } cases[] = {
        {"nothing in the way", 0, true, Nothing, true},
        {"room below the other", 100, true, Nothing, true},
        {"no room, the other hides", 380, false, Hide, true},
        {"no room, the other is deleted", 380, false, Delete, true},
        {"no room, cancelled", 380, false, Cancel, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget notice;
        // Without a frame, frameGeometry() equals the geometry set here, so the numbers hold
        // whatever the window system draws. Tool keeps both windows top-level without making them
        // popups, which do not count as being in the way.
        notice.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        notice.resize(200, 100);
        // On the heap because one row deletes it in the middle of the test.
        auto *other = new QWidget;
        other->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // It starts at y 50. With height 100 it covers y 50 to 149 and leaves room beneath; with
        // 380 it reaches y 429, past the owner's lower edge at 400, and the 50 pixels above it are
        // too few for a notice 100 high. Where the height is 0 the window is never shown.
        other->setGeometry(150, 50, 300, c.otherHeight ? c.otherHeight : 1);
        if (c.otherHeight)
            other->show();
        QPoint at(-1, -1);
        // The callback may run later from the event loop, and it refers to locals of this round.
        // That holds because the wait has ended, by opening or by cancelling, before the round
        // does.
        const bool now = openWhenClear(&notice, middle, &owner, [&](QPoint place) {
            at = place;
            notice.move(place);
            notice.show();
        });
        EXPECT_EQ(now, c.now);
        EXPECT_EQ(waitsToOpen(&notice), !c.now);
        // Checked before the other window is hidden or deleted, so its pointer is still valid. A
        // hidden one is replaced by an empty rectangle, which intersects nothing.
        if (c.now) {
            EXPECT_FALSE(notice.frameGeometry().intersects(
                other->isVisible() ? other->frameGeometry() : QRect()));
        }
        if (c.then == Hide)
            other->hide();
        else if (c.then == Delete)
            delete std::exchange(other, nullptr);
        else if (c.then == Cancel)
            cancelOpenWhenClear(&notice);
        if (c.opened) {
            // Opening after the other window goes need not happen within hide() or delete, so this
            // runs the event loop until the notice shows or the time limit passes.
            EXPECT_TRUE(QTest::qWaitFor([&] { return notice.isVisible(); }));
        } else {
            // Whatever was queued has run: the notice stays closed.
            QCoreApplication::processEvents();
            EXPECT_FALSE(notice.isVisible());
        }
        // Either way out, opening or cancelling, must leave no wait registered for the notice.
        EXPECT_FALSE(waitsToOpen(&notice));
        // Does nothing in the row that deleted the window before, since std::exchange left a null
        // pointer there.
        delete other;
    }
}
