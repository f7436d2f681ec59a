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
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"quenlor", "quenlor"}, Case{"../../etc/x", ".._.._etc_x"},
                          Case{"a b/c", "a_b_c"}, Case{"", "quenlor"}, Case{"..", "quenlor"},
                          Case{"Quen-lor_1.2", "Quen-lor_1.2"}}) {
        EXPECT_EQ(Zq::RUserRuntimeDir::safeName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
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
    const QByteArray path = QFile::encodeName(Zq::RInstanceLock::lockPath(QStringLiteral("locktest")));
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

TEST(RCrashHandlerTest, ACrashingChildLeavesItsNoteInTheFolder)
{
    QTemporaryDir logs;
    ASSERT_TRUE(logs.isValid());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Zq::RCrashHandler::install(logs.path());
        volatile int* nowhere = nullptr;
        *nowhere = 42;
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the process still ends with its signal";
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    const QStringList notes = Zq::RCrashHandler::crashNotes(logs.path());
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(QRegExp(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d\\d\\d\\.dmp")).exactMatch(notes.first()))
            << notes.first().toStdString();
    QFile note(logs.filePath(notes.first()));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(note.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("SIGSEGV")));
    EXPECT_TRUE(text.contains(QStringLiteral("错误地址：0\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("backtrace:")));
    EXPECT_GT(text.count(QLatin1Char('\n')), 6) << "a backtrace of several frames";
    EXPECT_EQ(note.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
}

TEST(ROpenGLRendererProbeTest, GenericRenderersAreRecognised)
{
    struct Case
    {
        const char* renderer;
        bool generic;
    };
    for (const Case& c : {Case{"GDI Generic", true}, Case{"softpipe", true},
                          Case{"Software Rasterizer", true}, Case{"llvmpipe (LLVM 15.0.6, 256 bits)", false},
                          Case{"", false}, Case{"GDI Generic ", false},
                          Case{"Mesa Intel(R) UHD Graphics 620", false}}) {
        EXPECT_EQ(Zq::ROpenGLRendererProbe::isGenericRenderer(c.renderer), c.generic) << c.renderer;
    }
}

} // namespace
