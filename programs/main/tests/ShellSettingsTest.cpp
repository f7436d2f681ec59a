#include "programkit/startup/CrashDump.h"
#include "programkit/startup/ROpenGLSetting.h"
#include "programs/main/shell/StartupSettings.h"
#include "programs/main/shell/ZQXmlRead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// --- application XML ---------------------------------------------------------

TEST(ZQXmlReadTest, ReadsItemsOfGroupsAndKeepsWhatTheFileLacks)
{
    struct Case
    {
        const char *name;
        const char *xml; // null: no file
        const char *link;
        const char *program;
        const char *version;
    };
    const Case cases[] = {
        {"no file", nullptr, "quenlor", "quenlor", ""},
        {"malformed", "<root><g><item name=\"programname\">x</item>", "quenlor", "quenlor", ""},
        {"all three",
         "<root><g><item name=\"linkprotocolname\">dudizivev</item><item "
         "name=\"programname\">zq</item>"
         "<item name=\"tolvaneversion\">cloud</item></g></root>",
         "dudizivev", "zq", "cloud"},
        {"item directly under the root is not read",
         "<root><item name=\"programname\">top</item><g><x name=\"other\">1</x></g></root>",
         "quenlor", "quenlor", ""},
        {"empty text sets empty", "<root><g><i name=\"programname\"></i></g></root>", "quenlor", "",
         ""},
        {"last group wins",
         "<root><a><i name=\"tolvaneversion\">one</i></a><b><i "
         "name=\"tolvaneversion\">two</i></b></root>",
         "quenlor", "quenlor", "two"},
        {"tag names are not examined",
         "<r><any><whatever name=\"linkprotocolname\">zz</whatever></any></r>", "zz", "quenlor",
         ""},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        if (c.xml)
            writeFile(dir.path() + QStringLiteral("/config/xml/ui/zqappconfig.xml"), c.xml);
        ZQXmlRead::release();
        ZQXmlRead *xml = ZQXmlRead::instance();
        xml->read(dir.path());
        EXPECT_EQ(xml->linkProtocolName(), c.link) << c.name;
        EXPECT_EQ(xml->programName(), QString::fromUtf8(c.program)) << c.name;
        EXPECT_EQ(xml->version(), QString::fromUtf8(c.version)) << c.name;
    }
    ZQXmlRead::release();
}

TEST(ZQXmlReadTest, ALaterReadKeepsValuesTheNewFileDoesNotSet)
{
    QTemporaryDir one, two;
    writeFile(one.path() + QStringLiteral("/config/xml/ui/zqappconfig.xml"),
              "<r><g><i name=\"programname\">first</i><i name=\"tolvaneversion\">v1</i></g></r>");
    writeFile(two.path() + QStringLiteral("/config/xml/ui/zqappconfig.xml"),
              "<r><g><i name=\"tolvaneversion\">v2</i></g></r>");
    ZQXmlRead::release();
    ZQXmlRead::instance()->read(one.path());
    ZQXmlRead::instance()->read(two.path());
    EXPECT_EQ(ZQXmlRead::instance()->programName(), QStringLiteral("first"));
    EXPECT_EQ(ZQXmlRead::instance()->version(), QStringLiteral("v2"));
    ZQXmlRead::release();
}

// --- OpenGL choice -----------------------------------------------------------

const Qt::ApplicationAttribute kGlAttributes[] = {Qt::AA_UseOpenGLES, Qt::AA_ShareOpenGLContexts,
                                                  Qt::AA_UseDesktopOpenGL,
                                                  Qt::AA_UseSoftwareOpenGL};

void clearGlAttributes()
{
    for (auto a : kGlAttributes)
        QCoreApplication::setAttribute(a, false);
    qunsetenv("LIBGL_ALWAYS_SOFTWARE");
}

TEST(ROpenGLSettingTest, ChoiceTableWithTheRendererRule)
{
    struct Case
    {
        const char *name;
        int type;    // -1: key absent
        int showtip; // -1: key absent
        const char *renderer;
        int applied;
        int showtipAfter;
        bool es, share, desktop, software;
    };
    const Case cases[] = {
        {"default type", -1, -1, "llvmpipe", 1, 0, true, true, false, false},
        {"none", 0, -1, "llvmpipe", 0, 0, false, false, false, false},
        {"desktop", 2, 1, "llvmpipe", 2, 0, false, false, true, false},
        {"software", 3, 2, "Mesa Intel", 3, 0, false, false, false, true},
        {"share only", 4, -1, "", 4, 0, false, true, false, false},
        {"other value", 7, -1, "llvmpipe", 7, 0, true, false, false, false},
        {"generic renderer forces software", 2, -1, "GDI Generic", 3, 1, false, false, false, true},
        {"generic keeps showtip 2", 2, 2, "GDI Generic", 3, 2, false, false, false, true},
        {"softpipe is generic too", 4, 0, "softpipe", 3, 1, false, false, false, true},
        {"no context keeps the choice", 2, 2, "", 2, 0, false, false, true, false},
    };
    for (const Case &c : cases) {
        clearGlAttributes();
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("davevo.ini"));
        {
            QSettings s(ini, QSettings::IniFormat);
            if (c.type >= 0)
                s.setValue(QStringLiteral("/OpenGL/type"), c.type);
            if (c.showtip >= 0)
                s.setValue(QStringLiteral("/OpenGL/showtip"), c.showtip);
        }
        ROpenGLSetting setting(ini);
        const std::string renderer = c.renderer;
        setting.setRendererProbe([renderer] { return renderer; });
        setting.beforeApplication();
        EXPECT_EQ(setting.appliedType(), c.applied) << c.name;
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("/OpenGL/showtip")).toInt(), c.showtipAfter) << c.name;
        if (c.type >= 0) {
            EXPECT_EQ(s.value(QStringLiteral("/OpenGL/type")).toInt(), c.type)
                << c.name << ": the stored type stays";
        }
        EXPECT_EQ(QCoreApplication::testAttribute(Qt::AA_UseOpenGLES), c.es) << c.name;
        EXPECT_EQ(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts), c.share) << c.name;
        EXPECT_EQ(QCoreApplication::testAttribute(Qt::AA_UseDesktopOpenGL), c.desktop) << c.name;
        EXPECT_EQ(QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL), c.software) << c.name;
        EXPECT_EQ(qgetenv("LIBGL_ALWAYS_SOFTWARE") == "1", c.software) << c.name;
    }
    clearGlAttributes();
}

// --- skins and language ------------------------------------------------------

TEST(StartupSettingsTest, SkinListsNormalAndHd)
{
    const QStringList normal =
        Quenlor::styleSheetList(QStringLiteral("blue"), QStringLiteral("green"), 1.0);
    ASSERT_EQ(normal.size(), 8);
    EXPECT_EQ(normal.at(0), QStringLiteral(":/qss/Resources/mivarexview.qss"));
    EXPECT_EQ(normal.at(1),
              QStringLiteral(":/greenQss/Resources/image/skin/green/qss/RMainWindow.qss"));
    EXPECT_EQ(normal.at(2),
              QStringLiteral(":/greenQss/Resources/image/skin/green/qss/PelmarkShare.qss"));
    EXPECT_EQ(normal.at(5),
              QStringLiteral(":/defaultQss/Resources/image/skin/default/qss/layout.qss"));
    EXPECT_EQ(normal.at(7),
              QStringLiteral(":/defaultQss/Resources/image/skin/default/qss/RimWidget.qss"));

    const QStringList hd =
        Quenlor::styleSheetList(QStringLiteral("white"), QStringLiteral("blue"), 1.5);
    ASSERT_EQ(hd.size(), 8);
    EXPECT_EQ(hd.at(0), QStringLiteral(":/qss/Resources/mivarexviewHD.qss"));
    EXPECT_EQ(hd.at(1), QStringLiteral(
                            ":/defaultQssHD/Resources/image/skin/default/qssHD/RMainWindowHD.qss"));
    EXPECT_EQ(
        hd.at(3),
        QStringLiteral(":/whiteQssHD/Resources/image/skin/white/qssHD/RPanelLeaveMeetingHD.qss"));
    EXPECT_EQ(hd.at(6),
              QStringLiteral(":/whiteQssHD/Resources/image/skin/white/qssHD/systemsettingHD.qss"));

    EXPECT_EQ(Quenlor::styleSheetList(QStringLiteral("a"), QStringLiteral("b"), 1.25).at(0),
              QStringLiteral(":/qss/Resources/mivarexviewHD.qss"))
        << "only exactly 1.0 is the normal list";
}

TEST(StartupSettingsTest, SkinNameBlueBecomesDefaultOnlyExactly)
{
    struct Case
    {
        const char *in;
        const char *out;
    };
    for (const Case &c : {Case{"blue", "default"}, Case{"Blue", "Blue"}, Case{"green", "green"},
                          Case{"blue2", "blue2"}, Case{"", ""}}) {
        EXPECT_EQ(Quenlor::skinFolder(QString::fromLatin1(c.in)), QString::fromLatin1(c.out))
            << c.in;
    }
}

TEST(StartupSettingsTest, LanguageChoice)
{
    struct Case
    {
        const char *stored;
        const char *system;
        const char *language;
        bool writeBack;
    };
    for (const Case &c :
         {Case{"", "zh_CN", "zh_CN", true}, Case{"", "en_US", "en_CN", true},
          Case{"fr", "zh_TW", "zh_CN", true}, Case{"fr", "de_DE", "en_CN", true},
          Case{"zh_TW", "en_US", "zh_CN", false}, Case{"en_US", "zh_CN", "en_CN", false},
          Case{"zh", "C", "zh_CN", false}, Case{"ZH_CN", "C", "en_CN", true}}) {
        const Quenlor::LanguageChoice choice =
            Quenlor::chooseLanguage(QString::fromLatin1(c.stored), QString::fromLatin1(c.system));
        EXPECT_EQ(choice.language, QString::fromLatin1(c.language)) << c.stored << "/" << c.system;
        EXPECT_EQ(choice.writeBack, c.writeBack) << c.stored << "/" << c.system;
    }
}

TEST(StartupSettingsTest, MissingTranslationsInstallNothing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(
        Quenlor::installTranslators(QStringLiteral("zh_CN"), dir.path(), nullptr).isEmpty());
}

TEST(StartupSettingsTest, UserPathEndsWithASeparator)
{
    EXPECT_TRUE(Quenlor::getUserPath().endsWith(QDir::separator()));
}

// --- log pruning ---------------------------------------------------------------

TEST(PruneLogFilesTest, Table)
{
    struct Case
    {
        const char *name;
        QStringList files;
        int keep;
        const char *current;
        QStringList left;
    };
    const QStringList five = {"a.log", "a.log.1", "a.log.2", "a.log.3", "a.log.4"};
    const Case cases[] = {
        {"keep two of five", five, 2, nullptr, {"a.log.3", "a.log.4"}},
        {"keep five of three",
         {"a.log", "b.log", "c.log"},
         5,
         nullptr,
         {"a.log", "b.log", "c.log"}},
        {"the file in use survives", five, 2, "a.log", {"a.log", "a.log.4"}},
        {"zero keeps one", five, 0, nullptr, {"a.log.4"}},
        {"negative keeps one", five, -3, nullptr, {"a.log.4"}},
        {"zero keeps the one in use", five, 0, "a.log.2", {"a.log.2"}},
        {"other files are never touched",
         {"x.txt", "old.log", "new.log"},
         1,
         nullptr,
         {"old.log", "x.txt"}},
        {"time-stamped names by age",
         {"quenlor_20240101-000000.log", "quenlor_20240301-000000.log",
          "quenlor_20240201-000000.log"},
         1,
         "quenlor_20240301-000000.log",
         {"quenlor_20240301-000000.log"}},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        for (const QString &f : c.files)
            writeFile(dir.filePath(f), "x");
        QDir().mkpath(dir.filePath(QStringLiteral("y.log"))); // a folder named like a log
        pruneLogFiles(dir.path(), c.keep,
                      c.current ? dir.filePath(QString::fromLatin1(c.current)) : QString());
        QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("y.log"))).exists()) << c.name;
    }
}

TEST(PruneLogFilesTest, EmptyOrMissingFolderLeavesTheWorkingFolderAlone)
{
    // An empty or missing name must not fall back to the working folder
    // (QDir's reading of an empty path) and prune the logs found there.
    QTemporaryDir work;
    const QStringList names{QStringLiteral("a.log"), QStringLiteral("b.log"),
                            QStringLiteral("c.log")};
    for (const QString &name : names) {
        QFile f(work.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    pruneLogFiles(QString(), 1);
    pruneLogFiles(QStringLiteral("missing"), 1);
    ASSERT_TRUE(QDir::setCurrent(before));
    for (const QString &name : names)
        EXPECT_TRUE(QFile::exists(work.filePath(name))) << qPrintable(name);
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("missing"))));
}

// --- crash notes ---------------------------------------------------------------

TEST(CrashDumpTest, ACrashLeavesANoteThatTheNextStartReportsOnce)
{
    QTemporaryDir logs;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        installCrashDumpFilter(logs.path());
        ::raise(SIGFPE);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGFPE);

    const QStringList reported = reportEarlierCrashes(logs.path());
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.first().endsWith(QStringLiteral(".dmp")));
    EXPECT_TRUE(QFile::exists(logs.filePath(reported.first() + QStringLiteral(".reported"))));
    EXPECT_TRUE(reportEarlierCrashes(logs.path()).isEmpty()) << "each note is reported once";
    pruneLogFiles(logs.path(), 0);
    EXPECT_TRUE(QFile::exists(logs.filePath(reported.first() + QStringLiteral(".reported"))))
        << "pruning leaves crash notes alone";
}

// Reported notes are kept, but only the newest few: the folder does not grow
// with every crash. Unreported notes are never pruned before their report.
TEST(CrashDumpTest, ReportedNotesAreBoundedNewestKept)
{
    QTemporaryDir logs;
    auto touch = [&](const QString &name) {
        QFile f(logs.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("note");
    };
    const int total = kKeptReportedCrashNotes + 5;
    for (int i = 0; i < total; ++i)
        touch(QStringLiteral("2026-01-%1-crash.dmp.reported").arg(i + 10));
    touch(QStringLiteral("2026-02-01-crash.dmp")); // this start's new note
    touch(QStringLiteral("other.log"));
    EXPECT_EQ(reportEarlierCrashes(logs.path()),
              QStringList{QStringLiteral("2026-02-01-crash.dmp")});
    const QStringList left =
        QDir(logs.path()).entryList({QStringLiteral("*.reported")}, QDir::Files, QDir::Name);
    ASSERT_EQ(left.size(), kKeptReportedCrashNotes);
    EXPECT_EQ(left.last(), QStringLiteral("2026-02-01-crash.dmp.reported"));
    EXPECT_EQ(left.first(), QStringLiteral("2026-01-%1-crash.dmp.reported")
                                .arg(total + 10 - kKeptReportedCrashNotes + 1));
    EXPECT_TRUE(QFile::exists(logs.filePath(QStringLiteral("other.log"))));
}

} // namespace
