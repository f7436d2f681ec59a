/*
 * Runs the interface helpers against real files, widgets and environment settings, and checks
 * their results and side effects. The entry point at the end puts one temporary folder into both
 * g_appDir and the environment, so the paths the tests expect and those the helpers build start
 * from the same place. The tests share that folder, so several of them remove a settings file
 * before or after use. Answers that a process keeps once given are tested in child processes
 * instead, which report through their exit code.
 */
#include "qtcore/helpers/UiHelpers.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "testsupport/TestMain.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fstream>
#include <sstream>

namespace {

// Filled by the hook in main; the tests only read it, through appDir().
QString g_appDir;

QString appDir()
{
    return g_appDir;
}

void writeIni(const QString &file, const QString &key, const QString &value)
{
    // The codec is set before the value, so text outside ASCII is written as UTF-8. QSettings
    // drops the leading slash of a key, so "/Language/currentLanguage" lands in section
    // [Language].
    QSettings s(file, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.setValue(key, value);
    // Writes the file out at this point, because the helpers under test read it from disk.
    s.sync();
}

std::string readFile(const std::string &path)
{
    // A file that can't be opened gives an empty string, so a search in the result then fails
    // rather than the read itself.
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(UiHelpersTest, ConfigFolderIsMadeBelowTheApplicationFolder)
{
    const QString sep = QDir::separator();
    const QString config = Wendrill::getAppConfigPath();
    // The returned path ends with a separator, which is why the other tests append a file name to
    // it directly.
    EXPECT_EQ(config, appDir() + sep + "config" + sep);
    // Nothing here creates the folder: asking for the path has to do it.
    EXPECT_TRUE(QDir(config).exists());

    const QString skins = Wendrill::getAppConfigPath("skins");
    EXPECT_EQ(skins, appDir() + sep + "config" + sep + "skins" + sep);
    EXPECT_TRUE(QDir(skins).exists());
    EXPECT_EQ(Wendrill::getAppPath(), appDir());
}

TEST(UiHelpersTest, SkinSettingsDefaultToBlueAndOnlyTheMeetingSkinIsWritten)
{
    // Another test may have left settings behind, and the defaults show only without a stored
    // skin.
    QFile::remove(Wendrill::getAppConfigPath() + "davevo.ini");
    EXPECT_EQ(Wendrill::getAppUiStyleQss(), "blue");
    EXPECT_EQ(Wendrill::getAppUiStyleMeetQss(), "blue");
    Wendrill::setAppUiStyleQss("white");
    EXPECT_EQ(Wendrill::getAppUiStyleMeetQss(), "white");
    // Still the default: the setter stores the meeting skin alone, and the two getters read
    // separate settings.
    EXPECT_EQ(Wendrill::getAppUiStyleQss(), "blue");
}

// The language answer is kept for the process, so each case runs in a
// process of its own (the death-test runner starts this program afresh).
TEST(UiHelpersLanguageDeathTest, AnswerIsKeptForTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Two rules are checked in one child. getAppLanguage reads afresh for each file: "en", then
    // empty for the missing one. The yes-or-no answer is fixed by the first call: zh.ini gives
    // true, so en.ini gives true as well. The order of the calls is therefore part of the test.
    EXPECT_EXIT(
        {
            const QString config = Wendrill::getAppConfigPath();
            writeIni(config + "zh.ini", "/Language/currentLanguage", "zh_CN");
            writeIni(config + "en.ini", "/Language/currentLanguage", "en");
            const bool ok = Wendrill::getAppLanguage("en.ini") == "en" &&
                            Wendrill::getAppLanguage("missing.ini").isEmpty() &&
                            Wendrill::getAppLanguageIsChinese("zh.ini") &&
                            Wendrill::getAppLanguageIsChinese("en.ini");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(UiHelpersLanguageDeathTest, MatchIsCaseSensitive)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // en.ini holds "ZH_en", whose capitals must not match, so the first answer is false. That
    // answer stays, and zh.ini gets false too although it holds "zh_CN".
    EXPECT_EXIT(
        {
            const QString config = Wendrill::getAppConfigPath();
            writeIni(config + "en.ini", "/Language/currentLanguage", "ZH_en");
            writeIni(config + "zh.ini", "/Language/currentLanguage", "zh_CN");
            const bool ok = !Wendrill::getAppLanguageIsChinese("en.ini") &&
                            !Wendrill::getAppLanguageIsChinese("zh.ini"); // kept: false
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The program folder's language is every user's of the installation; a
// user's own choice (in the user's configuration folder) goes before it
// while it names a language the programs know.
TEST(UiHelpersTest, TheUsersOwnLanguageGoesBeforeTheProgramFolders)
{
    const QString own = Wendrill::userLanguageFile();
    // Must stop the test here if the path lies elsewhere, since the next step deletes that file:
    // outside the private folder it would be the real choice of whoever runs the tests.
    ASSERT_TRUE(own.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1Char('/')));
    QFile::remove(own);
    const QString programFile = Wendrill::getAppConfigPath() + "davevo.ini";
    writeIni(programFile, "/Language/currentLanguage", "zh_CN");
    EXPECT_TRUE(Wendrill::userLanguage().isEmpty());
    EXPECT_EQ(Wendrill::getAppLanguage("davevo.ini"), "zh_CN");
    struct Case
    {
        const char *own;
        const char *shown;
    };
    // "en" and "zh" are known and win over the program folder's "zh_CN". "fr" is stored
    // successfully but is not a known language, and the empty choice names none, so both fall back
    // to "zh_CN".
    for (const Case &c :
         {Case{"en", "en"}, Case{"zh", "zh"}, Case{"fr", "zh_CN"}, Case{"", "zh_CN"}}) {
        SCOPED_TRACE(c.own);
        ASSERT_TRUE(Wendrill::setUserLanguage(QLatin1String(c.own)));
        EXPECT_EQ(Wendrill::languageBeforeProgramSetting(QStringLiteral("zh_CN")),
                  QLatin1String(c.shown));
        EXPECT_EQ(Wendrill::getAppLanguage("davevo.ini"), QLatin1String(c.shown));
        // Another settings file of the folder is its own.
        writeIni(Wendrill::getAppConfigPath() + "other.ini", "/Language/currentLanguage", "zh_CN");
        // Even with "en" as the user's choice this stays "zh_CN": the choice goes before
        // davevo.ini, not before other files.
        EXPECT_EQ(Wendrill::getAppLanguage("other.ini"), "zh_CN");
    }
    // Both files lie in folders shared with the other tests, so a language left here would show up
    // there.
    QFile::remove(own);
    QFile::remove(programFile);
}

TEST(UiHelpersTest, DisplayFactorByScreenWidth)
{
    // The limit of 1920 belongs to the lower factor; one pixel more gives 1.5.
    EXPECT_EQ(Wendrill::displayRadioForWidth(1920), 1.0f);
    EXPECT_EQ(Wendrill::displayRadioForWidth(1280), 1.0f);
    EXPECT_EQ(Wendrill::displayRadioForWidth(1921), 1.5f);
    EXPECT_EQ(Wendrill::displayRadioForWidth(2560), 1.5f);
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    // The screen depends on the platform in use, so the expected factor is worked out from its
    // actual width.
    EXPECT_EQ(Wendrill::displayRadio(), width > 1920 ? 1.5f : 1.0f);
}

TEST(UiHelpersTest, MoveWidgetCenter)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget widget;
    widget.resize(100, 60);
    // With either pointer null the call has to return without touching the other widget.
    Wendrill::moveWidgetCenter(nullptr, &widget); // ignored
    Wendrill::moveWidgetCenter(&widget, nullptr);

    // A hidden parent: centred on the screen.
    QWidget hidden;
    hidden.setGeometry(10, 10, 300, 200);
    Wendrill::moveWidgetCenter(&widget, &hidden);
    EXPECT_EQ(widget.pos(), QPoint((screen.width() - 100) / 2, (screen.height() - 60) / 2));

    // A shown parent well inside the screen: centred over it.
    QWidget parent;
    // The odd sizes pin the rounding: (301 - 100) / 2 is 100 and (201 - 60) / 2 is 70, so the
    // widget goes to (100, 70) within the parent, which is (140, 120) on the screen when the
    // parent sits where it was put.
    parent.setGeometry(40, 50, 301, 201);
    parent.show();
    Wendrill::moveWidgetCenter(&widget, &parent);
    EXPECT_EQ(widget.pos(), parent.mapToGlobal(QPoint((301 - 100) / 2, (201 - 60) / 2)));

    // A parent whose centred rectangle would touch the screen's left edge.
    QWidget edge;
    edge.setGeometry(-50, 50, 200, 200);
    edge.show();
    const QPoint local((200 - 100) / 2, (200 - 60) / 2);
    // The case rests on this: local x is 50 and the parent starts at -50, so the centred widget
    // would begin at exactly 0. The assertion stops the test if the platform placed the window
    // elsewhere.
    ASSERT_EQ(edge.mapToGlobal(local).x(), 0);
    Wendrill::moveWidgetCenter(&widget, &edge);
    // An x of 0 already counts as touching the edge, so the widget is centred on the screen
    // instead of over the parent.
    EXPECT_EQ(widget.pos(), QPoint((screen.width() - 100) / 2, (screen.height() - 60) / 2));
}

TEST(UiHelpersTest, TopMostLogsAndOnlyChangesVisibleWindows)
{
    Wendrill::SetWindowTopMost(nullptr); // no crash, nothing logged
    QWidget hidden;
    hidden.setObjectName("chatPanel");
    Wendrill::SetWindowTopMost(&hidden);
    // A hidden widget keeps its flags and stays hidden; the call only leaves a log line, which is
    // looked for below.
    EXPECT_FALSE(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(hidden.isVisible());

    QWidget shown;
    shown.setObjectName("sharePanel");
    shown.show();
    Wendrill::SetWindowTopMost(&shown);
    EXPECT_TRUE(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a widget when its window flags are changed through setWindowFlags, so visibility is
    // checked after each change: the window must not vanish from the user's view.
    EXPECT_TRUE(shown.isVisible());
    Wendrill::SetWindowNOTOPMOST(&shown);
    EXPECT_FALSE(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(shown.isVisible());

    const std::string log = readFile(Zq::RLog::currentLogFile());
    EXPECT_NE(log.find("SetWindowTopMost objectName:chatPanel isVisible:false"), std::string::npos);
    EXPECT_NE(log.find("SetWindowTopMost objectName:sharePanel isVisible:true"), std::string::npos);
    EXPECT_NE(log.find("SetWindowNOTOPMOST objectName:sharePanel isVisible:true"),
              std::string::npos);
}

TEST(UiHelpersTest, CopyFileNeverOverwrites)
{
    const QString dir = appDir() + "/copy";
    ASSERT_TRUE(Wendrill::createPath(dir + "/a/b"));
    EXPECT_TRUE(Wendrill::createPath(dir + "/a/b")); // exists already
    {
        // The inner scope closes both files at its end, which flushes their contents before
        // copyFile opens them by name.
        QFile f(dir + "/src.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("new");
        QFile g(dir + "/dst.txt");
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("old");
    }
    // The target comes first and the source second. The existing target must keep "old".
    Wendrill::copyFile(dir + "/dst.txt", dir + "/src.txt");
    QFile dst(dir + "/dst.txt");
    ASSERT_TRUE(dst.open(QIODevice::ReadOnly));
    EXPECT_EQ(dst.readAll(), "old");

    Wendrill::copyFile(dir + "/fresh.txt", dir + "/src.txt");
    EXPECT_TRUE(QFile::exists(dir + "/fresh.txt"));
    // A relative target is taken from the application folder, so "copy/local.txt" ends up beside
    // src.txt.
    Wendrill::copyFileToLocalPath("copy/local.txt", dir + "/src.txt");
    EXPECT_TRUE(QFile::exists(dir + "/local.txt"));
    // Missing folders are not created for the target.
    Wendrill::copyFile(dir + "/none/x.txt", dir + "/src.txt");
    EXPECT_FALSE(QFile::exists(dir + "/none/x.txt"));
}

TEST(UiHelpersTest, Md5OfUtf8Text)
{
    EXPECT_EQ(Wendrill::StringToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Wendrill::StringToMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The digest covers the UTF-8 bytes, here the three bytes e4 b8 ad, and not Qt's internal
    // UTF-16 form.
    EXPECT_EQ(Wendrill::StringToMD5(QString::fromUtf8("中")),
              QString(QCryptographicHash::hash("\xe4\xb8\xad", QCryptographicHash::Md5).toHex()));
}

TEST(UiHelpersTest, NeedUpdateTable)
{
    // Parts are compared as numbers, so 1.10 is newer than 1.9, and the first differing part
    // decides: 2.0.1 against 1.9.9 stops at 2 > 1. Only parts present on both sides count, so 1.2
    // to 1.2.1 is no update. A part that is no number ranks below 1, as 1.x to 1.1 shows.
    struct Case
    {
        const char *current, *offered;
        bool expected;
    } cases[] = {
        {"1.2.3", "1.2.4", true}, {"1.9", "2.0", true},      {"2.0", "1.9", false},
        {"1.2", "1.2.1", false},  {"2.0.1", "1.9.9", false}, {"1.2.3", "1.2.3", false},
        {"1.10", "1.9", false},   {"1.x", "1.1", true},      {"", "", false},
        {"3.1.0", "3.2", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Wendrill::needUpdate(c.current, c.offered), c.expected)
            << c.current << " -> " << c.offered;
}

TEST(UiHelpersTest, BuildDateIsLocalMidnightInAnyZone)
{
    for (const char *zone : {"UTC", "Asia/Shanghai", "America/New_York"}) {
        setenv("TZ", zone, 1);
        // The C library takes up the changed TZ here, before the expected time is computed with
        // mktime.
        tzset();
        struct tm t = {};
        // tm_year counts from 1900 and tm_mon from 0, so December below is 11. With tm_isdst at
        // -1, mktime works out itself whether summer time applies.
        t.tm_year = 2024 - 1900;
        t.tm_mon = 0;
        t.tm_mday = 1;
        t.tm_isdst = -1;
        // The text has the form of the compiler's __DATE__, which pads a one-digit day with a
        // space; hence the two spaces.
        EXPECT_EQ(Wendrill::getDateFromMacro("Jan  1 2024"), qint64(std::mktime(&t))) << zone;
        struct tm d = {};
        d.tm_year = 2023 - 1900;
        d.tm_mon = 11;
        d.tm_mday = 19;
        d.tm_isdst = -1;
        EXPECT_EQ(Wendrill::getDateFromMacro("Dec 19 2023"), qint64(std::mktime(&d))) << zone;
    }
    // A fixed zone allows a literal: midnight on 1 January 2024 in UTC is 1704067200 seconds after
    // the epoch. It also stays set for the tests that follow.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Wendrill::getDateFromMacro("Jan  1 2024"), 1704067200);
    EXPECT_EQ(Wendrill::getDateFromMacro(nullptr), 0);
}

TEST(UiHelpersTest, AttendeeHeadTypes)
{
    // The first character alone sets the type, in either case: "Bob" and "bob" give 1. A Chinese
    // name goes by its pinyin initial and shares the type of that Latin letter, so 张三 and "Zoe"
    // both give 7. Characters outside the tables give 0.
    struct Case
    {
        QString name;
        int expected;
    } cases[] = {
        {"Bob", 1},
        {"bob", 1},
        {"eve", 4},
        {"8ball", 3},
        {"#tag", 0},
        {"", 0},
        {"Zoe", 7},
        {"quinn", 0},
        {QString(QChar(0xE9)), 0},                          // é: not in the letter table
        {QString::fromUtf8("\xe5\x95\x8a"), 0},             // 啊, GB2312 B0A1: initial a
        {QString::fromUtf8("\xe8\x96\x84"), 1},             // 薄, GB2312 B1A1: initial b
        {QString::fromUtf8("\xe5\xbc\xa0\xe4\xb8\x89"), 7}, // 张三: initial z
        {QString::fromUtf8("\xe6\x9d\x8e"), 3},             // 李: initial l
    };
    for (const Case &c : cases)
        EXPECT_EQ(Wendrill::getAttendeeHeadType(c.name), c.expected) << c.name.toStdString();

    // Check the GB2312 boundary codes through the codec, whatever the table.
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    // B0C4 and B0C5 are neighbouring codes, so the pair fixes the border between the two initials
    // exactly: one step turns type 0 into 1.
    EXPECT_EQ(Wendrill::getAttendeeHeadType(gbk->toUnicode("\xB0\xC5")), 1); // first 'b'
    EXPECT_EQ(Wendrill::getAttendeeHeadType(gbk->toUnicode("\xB0\xC4")), 0); // last 'a'
}

TEST(UiHelpersTest, StdStringToDebugStream)
{
    QString out;
    {
        // The stream's text is certain to be in the string only once the stream is destroyed,
        // hence the inner scope. The using declaration is needed because neither QDebug nor
        // std::string belongs to namespace Wendrill, so argument-dependent lookup would not find
        // the operator.
        QDebug debug(&out);
        using Wendrill::operator<<;
        debug.nospace() << std::string("abc") << 1;
    }
    EXPECT_EQ(out, "abc1");
}

TEST(UiHelpersTest, HelpersBindToThisLibrary)
{
    // The foundation library exports helpers of the same names: ours carry
    // their own namespace, so a process holding both never binds a call to the
    // other library's copy.
    for (void *fn : {reinterpret_cast<void *>(&Wendrill::displayRadio),
                     reinterpret_cast<void *>(&Wendrill::getAppConfigPath),
                     reinterpret_cast<void *>(&Wendrill::getAppUiStyleQss)}) {
        Dl_info info{};
        // dladdr tells which loaded library holds the address and the nearest exported symbol, so
        // the check sees where the call was really bound.
        ASSERT_NE(dladdr(fn, &info), 0);
        EXPECT_NE(std::string(info.dli_fname).find("libWendrill.so"), std::string::npos)
            << info.dli_fname;
        ASSERT_NE(info.dli_sname, nullptr);
        // A mangled C++ name writes each namespace after its length, so "8Wendrill" proves the
        // symbol sits inside the namespace.
        EXPECT_NE(std::string(info.dli_sname).find("8Wendrill"), std::string::npos)
            << info.dli_sname;
    }
    // No unqualified helper is exported at all.
    void *self = dlopen(nullptr, RTLD_NOW);
    // The handle covers the program and the libraries loaded with it. The mangled name stands for
    // a global displayRadio() without a namespace, which must not be found in them.
    EXPECT_EQ(dlsym(self, "_Z12displayRadiov"), nullptr);
    EXPECT_EQ(dlsym(self, "_Z16getAppConfigPath7QString"), nullptr);
    dlclose(self);
}

} // namespace

// The program folder is the test main's temporary folder (which also holds
// the private per-user folders and the trace log).
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.offscreenUnlessSet = true;
    options.beforeApp = [](const QString &folder) {
        // Both assignments must use the same folder: the variable gives the expected paths, the
        // environment entry steers the helpers.
        g_appDir = folder;
        setenv(Zq::RApp::appDirEnvName(), folder.toLocal8Bit().constData(), 1);
    };
    return testsupport::runTests(argc, argv, options);
}
