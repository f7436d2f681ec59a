// Real Quenlor processes against a program folder, a data folder and a
// runtime folder of the test's own.

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocalServer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include "testsupport/PrivateXvfb.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString quenlorBinary()
{
    return QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/Quenlor");
}

class QuenlorProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QFileInfo(quenlorBinary()).isExecutable()) << quenlorBinary().toStdString();
        program = root.path() + QStringLiteral("/program");
        runtime = root.path() + QStringLiteral("/runtime");
        data = root.path() + QStringLiteral("/data");
        QDir().mkpath(program + QStringLiteral("/config/xml/ui"));
        QDir().mkpath(runtime);
        QDir().mkpath(data);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        write(program + QStringLiteral("/config/xml/ui/zqappconfig.xml"),
              "<zqappconfig><app><item name=\"linkprotocolname\">dudizivev</item>"
              "<item name=\"programname\">quenlortest</item></app></zqappconfig>");
        write(program + QStringLiteral("/config/davevo.ini"),
              "[RLoggerLevel]\nlevel=true\n[OpenGL]\ntype=0\n[Language]\ncurrentLanguage=en_CN\n");
    }

    void TearDown() override
    {
        for (QProcess *p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(30000);
            }
            delete p;
        }
    }

    static void write(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QProcess *start(const QStringList &args, const QString &binary = quenlorBinary(),
                    const QMap<QString, QString> &extra = {})
    {
        auto *p = new QProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUENLOR_APP_DIR"), program);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("HOME"), root.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (auto it = extra.begin(); it != extra.end(); ++it)
            env.insert(it.key(), it.value());
        p->setProcessEnvironment(env);
        p->setReadChannel(QProcess::StandardError);
        p->start(binary, args);
        processes.append(p);
        return p;
    }

    QString socketPath() const { return runtime + QStringLiteral("/quenlortest.sock"); }

    // Waits (bounded) for a condition on what a process wrote; it wakes up
    // whenever the process writes, so nothing sleeps for a fixed time.
    template <typename F> static bool waitFor(QProcess *p, F condition, int ms = 30000)
    {
        QElapsedTimer t;
        t.start();
        while (!condition()) {
            if (t.elapsed() > ms)
                return false;
            if (p->state() == QProcess::NotRunning)
                return condition();
            p->waitForReadyRead(50);
        }
        return true;
    }

    QProcess *startPrimary()
    {
        QProcess *primary = start({});
        EXPECT_TRUE(primary->waitForStarted(30000));
        // The primary is up once it listens; the socket is its last step before
        // the command parser.
        EXPECT_TRUE(waitFor(primary, [&] {
            primaryErr += primary->readAllStandardError();
            return primaryErr.contains("MainManager::cmdmMnage") ||
                   primary->state() == QProcess::NotRunning;
        })) << primaryErr.constData();
        EXPECT_EQ(primary->state(), QProcess::Running) << primaryErr.constData();
        return primary;
    }

    // Collects the primary's diagnostic output until it holds `text`.
    bool primarySays(QProcess *primary, const QByteArray &text)
    {
        return waitFor(primary, [&] {
            primaryErr += primary->readAllStandardError();
            return primaryErr.contains(text);
        });
    }

    struct Outcome
    {
        int code = -1;
        QByteArray out, err;
    };
    Outcome run(const QStringList &args, const QString &binary = quenlorBinary(),
                const QMap<QString, QString> &extra = {})
    {
        QProcess *p = start(args, binary, extra);
        Outcome o;
        if (!p->waitForFinished(20000))
            return o;
        o.code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -2;
        o.out = p->readAllStandardOutput();
        o.err = p->readAllStandardError();
        return o;
    }

    QString logText() const
    {
        QString all;
        QDir logs(data + QStringLiteral("/quenlortest"));
        for (const QString &f : logs.entryList({QStringLiteral("*.log*")}, QDir::Files)) {
            QFile file(logs.filePath(f));
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll());
        }
        return all;
    }

    // Waits (bounded) until the primary's trace log holds `text`: its lines
    // reach the file through the log's writer thread and its flush timer.
    bool logComesToHold(const QString &text) const
    {
        QElapsedTimer t;
        t.start();
        while (!logText().contains(text)) {
            if (t.elapsed() > 20000)
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    QTemporaryDir root;
    QString program, runtime, data;
    QList<QProcess *> processes;
    QByteArray primaryErr;
};

// A second start without arguments says so in the program's language (the
// test's configuration chooses English) and brings the running window to the
// front; the primary runs on.
TEST_F(QuenlorProcessTest, SecondStartWithoutArgumentsIsRefusedAndBringsThePrimaryForward)
{
    QProcess *primary = startPrimary();
    const Outcome second = run({});
    EXPECT_EQ(second.code, 0);
    EXPECT_TRUE(second.out.contains("Sorry, the program is already running."))
        << second.out.constData();
    EXPECT_FALSE(second.out.contains("程序")) << second.out.constData();
    // Its one line, none of the debug lines of its start-up (the hand-over
    // to the primary said "localSck connected!!!!" and more).
    EXPECT_FALSE(second.err.contains("localSck")) << second.err.constData();
    EXPECT_FALSE(second.err.contains("m_bIsRunning")) << second.err.constData();
    ASSERT_TRUE(waitFor(primary, [&] {
        primaryErr += primary->readAllStandardError();
        return logText().contains(QStringLiteral("MainManager::bringToFront"));
    })) << "the primary heard of the start";
    EXPECT_EQ(primary->state(), QProcess::Running);
}

TEST_F(QuenlorProcessTest, AChineseConfigurationSaysItInChinese)
{
    write(program + QStringLiteral("/config/davevo.ini"),
          "[RLoggerLevel]\nlevel=true\n[OpenGL]\ntype=0\n[Language]\ncurrentLanguage=zh_CN\n");
    QProcess *primary = startPrimary();
    const Outcome second = run({});
    EXPECT_TRUE(second.out.contains("对不起,程序已经启动一份了.这份即将关闭\r\n"))
        << second.out.constData();
    EXPECT_EQ(primary->state(), QProcess::Running);
}

// Two users of one installation: the program folder's language is every
// user's, the one a user chose (the settings page stores it in the user's
// own folder) goes before it, for this user alone.
TEST_F(QuenlorProcessTest, TheUsersOwnLanguageGoesBeforeTheProgramFolders)
{
    write(program + QStringLiteral("/config/davevo.ini"),
          "[RLoggerLevel]\nlevel=true\n[OpenGL]\ntype=0\n[Language]\ncurrentLanguage=zh_CN\n");
    QProcess *primary = startPrimary();
    write(root.path() + QStringLiteral("/config/quenlor/language.ini"),
          "[Language]\ncurrentLanguage=en\n");
    const Outcome own = run({});
    EXPECT_TRUE(own.out.contains("Sorry, the program is already running.")) << own.out.constData();
    QFile::remove(root.path() + QStringLiteral("/config/quenlor/language.ini"));
    const Outcome shared = run({});
    EXPECT_TRUE(shared.out.contains("对不起,程序已经启动一份了")) << shared.out.constData();
    EXPECT_EQ(primary->state(), QProcess::Running);
}

TEST_F(QuenlorProcessTest, ArgumentsAreForwardedIntactAndSecretsStayOutOfLogs)
{
    QProcess *primary = startPrimary();
    const Outcome second = run(
        {QStringLiteral("-login"), QStringLiteral("json"),
         QStringLiteral("{\"domain\":\"my server\",\"account\":\"ann\",\"password\":\"hunter2 x\","
                        "\"restful\":{\"token\":\"tok-123\",\"secretKey\":\"sk-9\"}}")});
    EXPECT_EQ(second.code, 0);
    // A hand-over is not a failed start.
    EXPECT_FALSE(second.err.contains("could not start")) << second.err.constData();
    ASSERT_TRUE(primarySays(primary, "MainManager::cmdmMnage type: 1")) << primaryErr.constData();
    ASSERT_TRUE(primarySays(primary, "my server")) << "the blank inside an argument survives";

    const Outcome link =
        run({QStringLiteral("dudizivev://joinmeeting?meetid=8001&nickname=A%20B&token=tok-456")});
    EXPECT_EQ(link.code, 0);
    ASSERT_TRUE(primarySays(primary, "MainManager::cmdmMnage type: 2")) << primaryErr.constData();
    EXPECT_TRUE(primaryErr.contains("\\\"nickname\\\":\\\"A B\\\"") ||
                primaryErr.contains("\"nickname\":\"A B\""))
        << primaryErr.constData();

    // The last line forwarded is in the log, so everything before it is too.
    EXPECT_TRUE(logComesToHold(QStringLiteral("MainManager::cmdmMnage begin")));
    EXPECT_TRUE(logComesToHold(QStringLiteral("MainManager::cmdmMnage type:2")));
    for (const char *secret : {"hunter2", "tok-123", "sk-9", "tok-456"}) {
        EXPECT_FALSE(primaryErr.contains(secret)) << secret;
        EXPECT_FALSE(second.err.contains(secret)) << secret;
        EXPECT_FALSE(link.err.contains(secret)) << secret;
        EXPECT_FALSE(logText().contains(QString::fromLatin1(secret))) << secret;
    }
}

// A link that names no meeting, handed over by a second start as a browser
// does, is a malformed link: the running program says "Format error!" and
// does not try to join or start anything.
TEST_F(QuenlorProcessTest, ALinkWithoutAMeetingNumberIsAFormatError)
{
    QProcess *primary = startPrimary();
    int refused = 0;
    for (const char *link :
         {"dudizivev://joinmeeting?nickname=A%20B", "dudizivev://joinmeeting?meetid=&nickname=C",
          "dudizivev://startmeeting?nickname=D"}) {
        const Outcome second = run({QString::fromLatin1(link)});
        EXPECT_EQ(second.code, 0) << link;
        ++refused;
        ASSERT_TRUE(waitFor(primary,
                            [&] {
                                primaryErr += primary->readAllStandardError();
                                return primaryErr.count("MainManager::cmdmMnage type: 9") >=
                                       refused;
                            }))
            << link << "\n"
            << primaryErr.constData();
    }
    EXPECT_FALSE(primaryErr.contains("MainManager::cmdmMnage type: 2")) << primaryErr.constData();
    EXPECT_FALSE(primaryErr.contains("MainManager::cmdmMnage type: 3")) << primaryErr.constData();
    // Each link's tip reaches the log (through its writer thread, as
    // logComesToHold waits); once the last one is there, so is everything
    // logged before it.
    const QString tip = QStringLiteral("MainManager::showLinkTip Format error!");
    QElapsedTimer t;
    t.start();
    while (logText().count(tip) < refused && t.elapsed() < 20000)
        QThread::msleep(10);
    EXPECT_EQ(logText().count(tip), refused) << logText().toStdString();
    EXPECT_FALSE(logText().contains(QStringLiteral("MainManager::cmd_enterMeet")));
    EXPECT_EQ(primary->state(), QProcess::Running);
}

// Started from the build's program folder with QUENLOR_APP_DIR pointing at
// another, the program reads its settings from the other one: the trace level
// follows that folder's davevo.ini while it runs, and the build's own files
// are neither read nor written.
TEST_F(QuenlorProcessTest, TheOverriddenProgramFolderHoldsEverySettingTheProgramFollows)
{
    const QString shipped =
        QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/config");
    QMap<QString, QDateTime> before;
    for (const QFileInfo &f : QDir(shipped).entryInfoList(QDir::Files))
        before.insert(f.fileName(), f.lastModified());

    QProcess *primary = startPrimary();
    const QString ini = program + QStringLiteral("/config/davevo.ini");
    const auto login = [this](const char *domain) {
        return run({QStringLiteral("-login"), QStringLiteral("json"),
                    QStringLiteral("{\"domain\":\"%1\",\"account\":\"ann\"}")
                        .arg(QString::fromLatin1(domain))})
            .code;
    };

    // The log is switched off by the override's file...
    write(ini,
          "[RLoggerLevel]\nlevel=false\n[OpenGL]\ntype=0\n[Language]\ncurrentLanguage=en_CN\n");
    ASSERT_TRUE(logComesToHold(QStringLiteral("MainManager::slot_onFileChanged trace:false")))
        << "the program watches the override's davevo.ini";
    EXPECT_EQ(login("quiet-domain"), 0);
    ASSERT_TRUE(primarySays(primary, "quiet-domain")) << primaryErr.constData();

    // ...and on again by it.
    write(ini, "[RLoggerLevel]\nlevel=true\n[OpenGL]\ntype=0\n[Language]\ncurrentLanguage=en_CN\n");
    ASSERT_TRUE(logComesToHold(QStringLiteral("MainManager::slot_onFileChanged trace:true")));
    EXPECT_EQ(login("loud-domain"), 0);
    EXPECT_TRUE(logComesToHold(QStringLiteral("loud-domain")));
    EXPECT_FALSE(logText().contains(QStringLiteral("quiet-domain")));

    for (const QFileInfo &f : QDir(shipped).entryInfoList(QDir::Files))
        EXPECT_EQ(before.value(f.fileName()), f.lastModified())
            << f.fileName().toStdString() << ": the build's folder is not written";
    EXPECT_EQ(QDir(shipped).entryList(QDir::Files).size(), before.size());
}

// A start that hands its command to the running program (a command, a link,
// forcequit with another word, a second start without arguments) makes no
// trace-log file of its own: the running program's log stays the folder's
// only one, and the next start's pruning (five files kept) keeps it.
TEST_F(QuenlorProcessTest, AStartThatHandsItsCommandOverMakesNoLogFile)
{
    const QDir logs(data + QStringLiteral("/quenlortest"));
    const auto logFiles = [&] {
        return logs.entryList({QStringLiteral("*.log*")}, QDir::Files, QDir::Name)
            .join(QLatin1Char(' '))
            .toStdString();
    };
    QProcess *primary = startPrimary();
    const std::string own = logFiles();
    ASSERT_FALSE(own.empty());
    ASSERT_EQ(own.find(' '), std::string::npos) << own;
    const QList<QStringList> commands = {
        {QStringLiteral("-quitmeeting")},
        {QStringLiteral("x")},
        {},
        {QStringLiteral("forcequit"), QStringLiteral("now")},
        {QStringLiteral("dudizivev://joinmeeting?meetid=5")},
        {QStringLiteral("y")},
    };
    for (const QStringList &args : commands) {
        EXPECT_EQ(run(args).code, 0) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(logFiles(), own) << args.join(QLatin1Char(' ')).toStdString();
    }
    ASSERT_TRUE(logComesToHold(QStringLiteral("MainManager::cmdmMnage begin")));
    EXPECT_EQ(primary->state(), QProcess::Running);
    EXPECT_EQ(run({QStringLiteral("forcequit")}).code, 0);
    ASSERT_TRUE(primary->waitForFinished(30000));
    primaryErr.clear();
    startPrimary();
    EXPECT_TRUE(logs.exists(QString::fromStdString(own))) << "the first run's log was pruned away";
    EXPECT_EQ(logFiles().rfind(own + ' ', 0), 0u)
        << logFiles() << ": the first run's and this one's";
}

// The program's own crash: the crash handler writes its note (no window in
// a broken process), and the next start tells the user, in the program's
// language, with the crash's code and address, once; the note stays, as
// reported. The start is the program's own (its start-up probed at its
// first event-loop turn); a screenshot under an X server of the test's own
// goes to $QUENLOR_SCREENSHOT_DIR when set.
TEST_F(QuenlorProcessTest, ACrashIsToldAtTheNextStartInTheProgramsLanguage)
{
    const QString probe = QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                          QStringLiteral("/../tests/QuenlorStartProbe");
    ASSERT_TRUE(QFileInfo(probe).isExecutable()) << probe.toStdString();
    // The program's catalogues, as the build puts them beside it.
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                                QStringLiteral("/translations"),
                            program + QStringLiteral("/translations")));
    const struct
    {
        const char *language;
        const char *title;
        const char *text; // %1 code, %2 address
    } languages[] = {
        {"en_CN", "The application crashed. We sincerely apologise for the error",
         "Error code: %1 \n Error address: %2"},
        {"zh_CN", "应用程序崩溃,对于发生的错误，表示诚挚的歉意", "错误代码：%1 \n 错误地址：%2"},
    };
    const QDir logs(data + QStringLiteral("/quenlortest"));
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language);
        write(program + QStringLiteral("/config/davevo.ini"),
              QByteArray("[RLoggerLevel]\nlevel=true\n[OpenGL]\ntype=0\n[Language]\n"
                         "currentLanguage=") +
                  l.language + "\n");
        primaryErr.clear();
        QProcess *primary = startPrimary();
        ::kill(pid_t(primary->processId()), SIGSEGV);
        ASSERT_TRUE(primary->waitForFinished(30000));
        EXPECT_EQ(primary->exitStatus(), QProcess::CrashExit);
        const QStringList notes = logs.entryList({QStringLiteral("*.dmp")}, QDir::Files);
        ASSERT_EQ(notes.size(), 1) << "the crash left no note";
        QFile note(logs.filePath(notes.first()));
        ASSERT_TRUE(note.open(QIODevice::ReadOnly));
        const QString head = QString::fromUtf8(note.read(4096));
        note.close();
        const QRegularExpression facts(
            QStringLiteral("错误代码：([0-9a-f]+)\n错误地址：([0-9a-f]+)\n"));
        const QRegularExpressionMatch m = facts.match(head);
        ASSERT_TRUE(m.hasMatch()) << head.toStdString();

        const Outcome told = run({}, probe);
        ASSERT_EQ(told.code, 0) << told.err.constData();
        const QString expected =
            QStringLiteral("notice-title: %1\nnotice-text: %2\n")
                .arg(QString::fromUtf8(l.title),
                     QString::fromUtf8(l.text).arg(m.captured(1), m.captured(2)));
        EXPECT_EQ(QString::fromUtf8(told.out).toStdString(), expected.toStdString());
        EXPECT_TRUE(logs.entryList({QStringLiteral("*.dmp")}, QDir::Files).isEmpty());
        EXPECT_TRUE(logs.exists(notes.first() + QStringLiteral(".reported")));
        // Told once.
        const Outcome again = run({}, probe);
        EXPECT_EQ(QString::fromUtf8(again.out).toStdString(), "no notice\n");
    }

    // What a user sees, on an X server of the test's own.
    testsupport::PrivateXvfb screen("1024x600x24");
    ASSERT_TRUE(screen.started()) << screen.error();
    primaryErr.clear();
    QProcess *primary = startPrimary();
    ::kill(pid_t(primary->processId()), SIGSEGV);
    ASSERT_TRUE(primary->waitForFinished(30000));
    const QString shot = root.path() + QStringLiteral("/crash-notice.png");
    const Outcome shown = run({}, probe,
                              {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                               {QStringLiteral("DISPLAY"), QString::fromStdString(screen.name())},
                               {QStringLiteral("QUENLOR_SCREENSHOT_FILE"), shot}});
    ASSERT_EQ(shown.code, 0) << shown.err.constData();
    ASSERT_TRUE(shown.out.startsWith("notice-title: 应用程序崩溃")) << shown.out.constData();
    const QImage image(shot);
    ASSERT_FALSE(image.isNull()) << "no screenshot";
    // Something was drawn on the empty screen: the notice's window.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 2);
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("crash-notice.png")));
}

TEST_F(QuenlorProcessTest, ForceQuitInAnyCaseEndsThePrimaryAndFreesItsName)
{
    QProcess *primary = startPrimary();
    EXPECT_TRUE(QFileInfo::exists(socketPath()));
    // "forcequit" with another argument is an ordinary message.
    EXPECT_EQ(run({QStringLiteral("forcequit"), QStringLiteral("now")}).code, 0);
    ASSERT_TRUE(primarySays(primary, "MainManager::cmdmMnage type: 9")) << primaryErr.constData();
    EXPECT_EQ(primary->state(), QProcess::Running);

    EXPECT_EQ(run({QStringLiteral("ForceQuit")}).code, 0);
    ASSERT_TRUE(primary->waitForFinished(30000));
    EXPECT_EQ(primary->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(primary->exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(socketPath())) << "the socket goes with the primary";

    // The name is free again: the next start is a primary.
    QProcess *next = startPrimary();
    EXPECT_EQ(next->state(), QProcess::Running);
}

// The program's end is written to its trace log, step by step, and the log
// ends with the time of the end.
TEST_F(QuenlorProcessTest, TheEndIsTracedStepByStepAndLastTheTimeOfTheEnd)
{
    QProcess *primary = startPrimary();
    EXPECT_EQ(run({QStringLiteral("forcequit")}).code, 0);
    ASSERT_TRUE(primary->waitForFinished(30000));
    const QString log = logText();
    const QStringList steps = {
        QStringLiteral("MainManager::~MainManager() begin"),
        QStringLiteral("MainManager::~MainManager()pAppPluginConfig end"),
        QStringLiteral("MainManager::~MainManager()m_pRtcInterface end"),
        QStringLiteral("MainManager::~MainManager()m_pDavevoClient end"),
        QStringLiteral("MainManager::~MainManager()_LinkTipWidget end"),
        QStringLiteral("MainManager::~MainManager()_tokenLinkTipWidget end"),
        QStringLiteral("MainManager::~MainManager()m_pLoginConfig end"),
        QStringLiteral("MainManager::~MainManager() m_translator end"),
        QStringLiteral("<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<< app end: 20"),
    };
    int at = -1;
    for (const QString &step : steps) {
        const int next = log.indexOf(step, at + 1);
        EXPECT_GT(next, at) << step.toStdString() << "\n" << log.toStdString();
        at = std::max(at, next);
    }
}

// The words of a failed start ("start failed, needs restarting") are for a
// start that really failed: not after a hand-over to the primary, forcequit
// included, and always when the primary cannot be reached.
TEST_F(QuenlorProcessTest, StartFailedIsSaidOnlyWhenTheStartFailed)
{
    const QByteArray failed("The program could not start");
    QProcess *primary = startPrimary();
    const Outcome message = run({QStringLiteral("x")});
    EXPECT_EQ(message.code, 0);
    EXPECT_FALSE(message.err.contains(failed)) << message.err.constData();
    const Outcome quit = run({QStringLiteral("forcequit")});
    EXPECT_EQ(quit.code, 0);
    EXPECT_FALSE(quit.err.contains(failed)) << quit.err.constData();
    ASSERT_TRUE(primary->waitForFinished(30000));

    // The lock held by a process that does not listen: nobody takes the
    // arguments (the start waits for the primary a few seconds first).
    const QByteArray lock = QFile::encodeName(runtime + QStringLiteral("/quenlortest.lock"));
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const Outcome unreached = run({QStringLiteral("x")});
    ::close(fd);
    EXPECT_TRUE(unreached.err.contains(failed)) << unreached.err.constData();
}

// Listing the shell's tests (ctest -N, test discovery) makes no
// single-instance application: it would take the per-user lock and listen.
TEST(ShellTestListing, ListingMakesNoApplication)
{
    QProcess list;
    list.setProgram(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                    QStringLiteral("/../tests/QuenlorShellTests"));
    list.setArguments({QStringLiteral("--gtest_list_tests")});
    list.start();
    ASSERT_TRUE(list.waitForFinished(20000));
    EXPECT_EQ(list.exitCode(), 0);
    EXPECT_TRUE(list.readAllStandardOutput().contains("SingleApp")) << "the tests are listed";
    EXPECT_FALSE(list.readAllStandardError().contains("localsocket m_bIsRunning"))
        << "the application was made";
}

TEST_F(QuenlorProcessTest, StaleSocketOfACrashedPrimaryDoesNotBlock)
{
    // A socket file nobody listens on, as a killed primary leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    struct sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath());
    ASSERT_LT(size_t(path.size()), sizeof addr.sun_path);
    memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(socketPath()));

    QProcess *primary = startPrimary();
    EXPECT_EQ(primary->state(), QProcess::Running);
    // And it really listens there: a forcequit reaches it.
    EXPECT_EQ(run({QStringLiteral("forcequit")}).code, 0);
    ASSERT_TRUE(primary->waitForFinished(30000));
    EXPECT_EQ(primary->exitCode(), 0);
}

TEST_F(QuenlorProcessTest, AKilledPrimaryLeavesTheNextStartFree)
{
    QProcess *primary = startPrimary();
    primary->kill(); // no clean-up at all
    ASSERT_TRUE(primary->waitForFinished(30000));
    EXPECT_TRUE(QFileInfo::exists(socketPath())) << "the socket file stays behind";
    QProcess *next = startPrimary();
    EXPECT_EQ(next->state(), QProcess::Running);
}

TEST_F(QuenlorProcessTest, QuitCommandEndsAStartBeforeTheMainManager)
{
    const Outcome o = run({QStringLiteral("-timerquit")});
    EXPECT_EQ(o.code, 0);
    EXPECT_FALSE(o.err.contains("MainManager::cmdmMnage")) << o.err.constData();
    EXPECT_TRUE(logText().contains(
        QStringLiteral("main::receive quit message, now quit app isRunning:false")))
        << logText().toStdString();
}

} // namespace

// With the configuration the program ships, what a run does (its commands,
// a configuration change on disk) stays in the trace log after start-up.
TEST_F(QuenlorProcessTest, TheShippedConfigurationKeepsInformationInTheTraceLog)
{
    QFile shipped(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                  QStringLiteral("/config/davevo.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray ini = shipped.readAll();
    ini.replace("type=4", "type=0");
    write(program + QStringLiteral("/config/davevo.ini"), ini);
    QProcess *primary = startPrimary();
    // The program writes its language back; an edit of the file on disk
    // sets the level again from it.
    write(program + QStringLiteral("/config/davevo.ini"),
          ini + "\n[Language]\ncurrentLanguage=en_CN\n");
    EXPECT_EQ(run({QStringLiteral("x")}).code, 0);
    ASSERT_TRUE(primarySays(primary, "MainManager::cmdmMnage type: 9")) << primaryErr.constData();
    EXPECT_TRUE(waitFor(primary, [&] {
        primaryErr += primary->readAllStandardError();
        return logText().contains(QStringLiteral("MainManager::cmdmMnage begin"));
    })) << logText().toStdString();
}
