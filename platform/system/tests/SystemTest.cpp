#include "platform/corelib/RLog.h"
#include "platform/system/RCrashHandler.h"
#include "platform/system/RInstanceLock.h"
#include "platform/system/RModulePath.h"
#include "platform/system/ROpenGLRendererProbe.h"
#include "platform/system/RUserRuntimeDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Points the runtime folder at a private temporary one for the test's life.
class RuntimeDirFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        old = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", old); }

    QTemporaryDir dir;
    QByteArray old;
};

TEST(RModulePathTest, ProgramFolderIsTheExecutablesFolderUnlessOverridden)
{
    const QString exe = Zq::RModulePath::modulePath();
    ASSERT_FALSE(exe.isEmpty());
    EXPECT_TRUE(QFileInfo(exe).isExecutable());
    const QByteArray old = qgetenv("QUENLOR_APP_DIR");
    qunsetenv("QUENLOR_APP_DIR");
    EXPECT_EQ(Zq::RModulePath::programFolder(), QFileInfo(exe).absolutePath());
    qputenv("QUENLOR_APP_DIR", "/tmp/somewhere/");
    EXPECT_EQ(Zq::RModulePath::programFolder(), QStringLiteral("/tmp/somewhere"));
    qputenv("QUENLOR_APP_DIR", old);
    if (old.isEmpty())
        qunsetenv("QUENLOR_APP_DIR");
}

TEST_F(RuntimeDirFixture, UsesAPrivateRuntimeFolderAndRefusesAnOpenOne)
{
    EXPECT_EQ(Zq::RUserRuntimeDir::path(), dir.path());
    // A folder others may enter is not private: the per-user fallback is used.
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    const QString fallback = Zq::RUserRuntimeDir::path();
    EXPECT_NE(fallback, dir.path());
    EXPECT_TRUE(fallback.startsWith(QStringLiteral("/tmp/quenlor-")));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(fallback).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

TEST(RUserRuntimeDirTest, SafeNameKeepsNamesInsideTheFolder)
{
    struct Case
    {
        const char *in;
        const char *out;
    };
    for (const Case &c :
         {Case{"quenlor", "quenlor"}, Case{"../../etc/x", ".._.._etc_x"}, Case{"a b/c", "a_b_c"},
          Case{"", "quenlor"}, Case{"..", "quenlor"}, Case{"Quen-lor_1.2", "Quen-lor_1.2"}}) {
        EXPECT_EQ(Zq::RUserRuntimeDir::safeName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
            << c.in;
    }
}

TEST_F(RuntimeDirFixture, LockIsSharedInProcessAndExclusiveAcrossProcesses)
{
    Zq::RInstanceLock first(QStringLiteral("locktest"));
    ASSERT_TRUE(first.tryLock());
    Zq::RInstanceLock second(QStringLiteral("locktest"));
    EXPECT_TRUE(second.tryLock()) << "a second holder in the same process shares the lock";
    EXPECT_FALSE(Zq::RInstanceLock::heldElsewhere(QStringLiteral("locktest")));

    // Another process (not a fork, which would share our open lock) must
    // find the lock taken: flock(1) exits 42 when it cannot have it.
    const QByteArray path =
        QFile::encodeName(Zq::RInstanceLock::lockPath(QStringLiteral("locktest")));
    const QByteArray command = "flock -n -E 42 '" + path + "' true";
    EXPECT_EQ(WEXITSTATUS(std::system(command.constData())), 42);

    second.unlock();
    EXPECT_TRUE(first.isLocked());
    first.unlock();
    EXPECT_FALSE(Zq::RInstanceLock::heldElsewhere(QStringLiteral("locktest")));
    EXPECT_EQ(WEXITSTATUS(std::system(command.constData())), 0) << "released for other processes";
}

TEST_F(RuntimeDirFixture, LockOfADeadProcessIsFree)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        static Zq::RInstanceLock lock(QStringLiteral("deadlock"));
        if (!lock.tryLock())
            ::_exit(1);
        ::raise(SIGKILL); // dies holding it, like a crash
        ::_exit(2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Zq::RInstanceLock lock(QStringLiteral("deadlock"));
    EXPECT_TRUE(lock.tryLock());
}

// Another process holds the lock only for a moment (a start probing it, a
// primary on its way out): a start that retries must get it, not conclude a
// primary runs. One held throughout is reported as held, not as unavailable.
TEST_F(RuntimeDirFixture, RetriedLockOutlastsAMomentaryHolder)
{
    const QString name = QStringLiteral("brieflock");
    int toChild[2], toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Its own open file, so its lock is not shared with the parent's.
        const int fd = ::open(QFile::encodeName(Zq::RInstanceLock::lockPath(name)).constData(),
                              O_RDWR | O_CREAT, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
            ::_exit(1);
        char c = 'h';
        if (::write(toParent[1], &c, 1) != 1 || ::read(toChild[0], &c, 1) != 1)
            ::_exit(2);
        ::_exit(0); // ending releases the lock
    }
    char c = 0;
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    Zq::RInstanceLock lock(name);
    EXPECT_FALSE(lock.tryLock(1, 0)) << "held by the child";
    EXPECT_FALSE(lock.isUnavailable());
    ASSERT_EQ(::write(toChild[1], &c, 1), 1); // the child lets go now
    EXPECT_TRUE(lock.tryLock(8, 5)) << "a momentary holder must not pass for a primary";
    EXPECT_FALSE(lock.isUnavailable());
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]})
        ::close(fd);
}

TEST_F(RuntimeDirFixture, LockFileThatCannotBeMadeIsUnavailableAndNotRetried)
{
    // A folder in the lock file's place: no lock file can be made.
    const QString name = QStringLiteral("nolock");
    ASSERT_TRUE(QDir().mkpath(Zq::RInstanceLock::lockPath(name)));
    Zq::RInstanceLock lock(name);
    EXPECT_FALSE(lock.tryLock(3, 10000)) << "returns at once, without waiting";
    EXPECT_TRUE(lock.isUnavailable());
    EXPECT_FALSE(lock.isLocked());
}

// A crash at address 0, and a fatal signal sent by another process, which
// is no fault at an address: its note says 0, not the sender's pid and uid
// that share the address's place.
TEST(RCrashHandlerTest, ACrashingChildLeavesItsNoteInTheFolder)
{
    struct Case
    {
        const char *what;
        void (*crash)();
    };
    const Case cases[] = {
        {"a write through a null pointer",
         [] {
             volatile int *nowhere = nullptr;
             *nowhere = 42;
         }},
        {"a signal sent by another process", [] { ::kill(::getpid(), SIGSEGV); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir logs;
        ASSERT_TRUE(logs.isValid());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Zq::RCrashHandler::install(logs.path());
            c.crash();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the process still ends with its signal";
        EXPECT_EQ(WTERMSIG(status), SIGSEGV);

        const QStringList notes = Zq::RCrashHandler::crashNotes(logs.path());
        ASSERT_EQ(notes.size(), 1);
        EXPECT_TRUE(QRegExp(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d\\d\\d\\.dmp"))
                        .exactMatch(notes.first()))
            << notes.first().toStdString();
        QFile note(logs.filePath(notes.first()));
        ASSERT_TRUE(note.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(note.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("SIGSEGV")));
        EXPECT_TRUE(text.contains(QStringLiteral("错误地址：0\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("backtrace:")));
        EXPECT_GT(text.count(QLatin1Char('\n')), 6) << "a backtrace of several frames";
        EXPECT_EQ(note.permissions() & (QFile::ReadOther | QFile::ReadGroup),
                  QFileDevice::Permissions());
        // It names the program that crashed: this test program.
        EXPECT_TRUE(text.startsWith(QFileInfo(Zq::RModulePath::modulePath()).fileName() +
                                    QStringLiteral(" crash\n")))
            << text.left(80).toStdString();
    }
}

// A program that names its notes: its name heads the note, its suffix ends
// the file's name before ".dmp"; a separator in the suffix stays in the
// file's name, never a folder.
TEST(RCrashHandlerTest, TheNoteCarriesTheNamesTheProgramGave)
{
    QTemporaryDir logs;
    ASSERT_TRUE(logs.isValid());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Zq::RCrashHandler::setNoteNaming(QStringLiteral("Jolvern"), QStringLiteral("_jol/vern"));
        Zq::RCrashHandler::install(logs.path());
        ::raise(SIGABRT);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QStringList notes = Zq::RCrashHandler::crashNotes(logs.path());
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(QRegExp(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d\\d\\d_jol_vern\\.dmp"))
                    .exactMatch(notes.first()))
        << notes.first().toStdString();
    QFile note(logs.filePath(notes.first()));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(note.readLine(), QByteArray("Jolvern crash\n"));
}

// The trace log writes through a writer thread: a line logged just before a
// crash must still reach the log file and the crash note.
TEST(RCrashHandlerTest, TheLastTraceLineBeforeACrashIsInTheLogAndTheNote)
{
    QTemporaryDir logs;
    ASSERT_TRUE(logs.isValid());
    const QString traceFolder = logs.filePath(QStringLiteral("rtrace"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Zq::RLog::init(traceFolder.toStdString());
        Zq::RLog::CreateTraceCache(1 << 20, 1, traceFolder.toStdString());
        Zq::RLog::setTraceLevel(2);
        Zq::RCrashHandler::install(logs.path());
        for (int i = 0; i < 2000; ++i)
            rtraceLog(2, "RCrashTest::filler {0}", i);
        rtraceLog(2, "RCrashTest::theLastLine {0}", 4711);
        volatile int *nowhere = nullptr;
        *nowhere = 42;
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    const QStringList traces = QDir(traceFolder).entryList({QStringLiteral("rtrace_*.log")});
    ASSERT_EQ(traces.size(), 1);
    QFile trace(QDir(traceFolder).filePath(traces.first()));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray traceText = trace.readAll();
    EXPECT_TRUE(traceText.contains("RCrashTest::filler 1999"));
    EXPECT_TRUE(traceText.contains("RCrashTest::theLastLine 4711"));

    const QStringList notes = Zq::RCrashHandler::crashNotes(logs.path());
    ASSERT_EQ(notes.size(), 1);
    QFile note(logs.filePath(notes.first()));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    const QByteArray noteText = note.readAll();
    const int tail = noteText.indexOf("last trace lines:\n");
    ASSERT_GE(tail, 0) << noteText.toStdString();
    EXPECT_GT(noteText.indexOf("RCrashTest::theLastLine 4711", tail), tail);
    EXPECT_FALSE(noteText.contains("RCrashTest::filler 0\n")) << "only the log's end";
}

TEST(ROpenGLRendererProbeTest, GenericRenderersAreRecognised)
{
    struct Case
    {
        const char *renderer;
        bool generic;
    };
    for (const Case &c :
         {Case{"GDI Generic", true}, Case{"softpipe", true}, Case{"Software Rasterizer", true},
          Case{"llvmpipe (LLVM 15.0.6, 256 bits)", false}, Case{"", false},
          Case{"GDI Generic ", false}, Case{"Mesa Intel(R) UHD Graphics 620", false}}) {
        EXPECT_EQ(Zq::ROpenGLRendererProbe::isGenericRenderer(c.renderer), c.generic) << c.renderer;
    }
}

} // namespace
