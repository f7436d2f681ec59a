// The meeting program's single-instance key as the running copy serves it
// (a later start's line over the user's socket), the line a later start
// sends, and the skin's style sheets the start-up installs.
#include "programs/meeting/JolvernInstance.h"
#include "programs/meeting/JolvernProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString uniqueKey(const char *what)
{
    return QStringLiteral("jolverntest-%1-%2").arg(::getpid()).arg(QLatin1String(what));
}

// Sends bytes to the running copy as a later start would; the socket stays
// open until the test has seen what the copy did with them.
std::unique_ptr<QLocalSocket> send(const QString &key, const QByteArray &bytes)
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(JolvernInstance::serverPath(key));
    EXPECT_TRUE(socket->waitForConnected(30000)) << socket->errorString().toStdString();
    socket->write(bytes);
    EXPECT_TRUE(socket->waitForBytesWritten(30000));
    return socket;
}

} // namespace

TEST(JolvernInstance, TheRunningCopyTakesALaterStartsLine)
{
    JolvernInstance primary(uniqueKey("lines"), {QStringLiteral("/bin/jolvern")});
    ASSERT_FALSE(primary.isRunning()) << "the first holder of a key is the running copy";
    QSignalSpy restarts(&primary, &JolvernInstance::restartRequested);
    QSignalSpy quits(&primary, &JolvernInstance::forceQuitRequested);
    struct Case
    {
        QByteArray bytes;
        int restarts;
        int quits;
        QString text;
    };
    const Case cases[] = {
        {"again now\n", 1, 0, QStringLiteral("again now")},
        // A start without arguments asks nothing of the running copy.
        {"\n", 0, 0, QString()},
        {"  \n", 0, 0, QString()},
        // The word alone ends it, whatever its case.
        {"forcequit\n", 0, 1, QString()},
        {"ForceQuit\n", 0, 1, QString()},
        {"FORCEQUIT\n", 0, 1, QString()},
        {"forcequit extra\n", 1, 0, QStringLiteral("forcequit extra")},
        // No line end within the limit: dropped, nothing asked.
        {QByteArray(JolvernInstance::kMaxLine + 10, 'x'), 0, 0, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.left(20).toStdString());
        restarts.clear();
        quits.clear();
        const std::unique_ptr<QLocalSocket> socket = send(uniqueKey("lines"), c.bytes);
        // The copy answers every line by closing the connection, whether it
        // took the line or dropped it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return socket->state() == QLocalSocket::UnconnectedState; }, 30000));
        QCoreApplication::processEvents();
        EXPECT_EQ(restarts.size(), c.restarts);
        EXPECT_EQ(quits.size(), c.quits);
        if (c.restarts) {
            EXPECT_EQ(restarts.first().first().toString(), c.text);
        }
    }
}

// In a child of another user (keeping, where it runs as root, the right to
// pass any file mode, so the socket's own check is what is tried): connects
// to the socket at `path`, writes "forcequit" and waits for the end of the
// connection. Returns the child's status.
int connectAsAnotherUser(const QByteArray &path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::getuid() == 0) {
            ::prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0);
            if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
                ::_exit(3);
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct data[2] = {};
            data[0].effective = data[0].permitted =
                (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
            ::syscall(SYS_capset, &header, data);
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            ::_exit(2); // not even reached
        const char line[] = "forcequit\n";
        if (::write(fd, line, sizeof line - 1) < 0)
            ::_exit(4);
        char byte;
        while (::read(fd, &byte, 1) > 0) {
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return status;
}

// The socket is the user's alone: its folder and the socket itself closed to
// others, and a process of another user that reaches it anyway is refused
// before its line counts.
TEST(JolvernInstance, AnotherUsersProcessIsRefused)
{
    JolvernInstance primary(uniqueKey("others"), {QStringLiteral("/bin/jolvern")});
    ASSERT_FALSE(primary.isRunning());
    const QByteArray path = QFile::encodeName(JolvernInstance::serverPath(uniqueKey("others")));
    struct stat st;
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_EQ(st.st_mode & 077, 0u) << "the socket is open to others";
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).path());
    ASSERT_EQ(::stat(folder.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "the socket's folder is open to others";

    QSignalSpy restarts(&primary, &JolvernInstance::restartRequested);
    QSignalSpy quits(&primary, &JolvernInstance::forceQuitRequested);
    const int status = connectAsAnotherUser(path);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3) << "the child could not become another user";
    QCoreApplication::processEvents();
    EXPECT_EQ(quits.size(), 0) << "another user's process ended the running copy";
    EXPECT_EQ(restarts.size(), 0);
}

TEST(JolvernInstance, ALaterStartSendsItsArgumentsAsOneLine)
{
    EXPECT_EQ(JolvernInstance::lineOf({QStringLiteral("/bin/jolvern")}), QByteArray("\n"));
    EXPECT_EQ(JolvernInstance::lineOf({}), QByteArray("\n"));
    EXPECT_EQ(JolvernInstance::lineOf(
                  {QStringLiteral("/bin/jolvern"), QStringLiteral("a"), QStringLiteral("b c")}),
              QByteArray("a b c\n"));
    EXPECT_EQ(JolvernInstance::lineOf({QStringLiteral("/bin/jolvern"), QStringLiteral("x\ny")}),
              QByteArray("x y\n"));
}

// The normal list at a display ratio of exactly 1.0, the HD list otherwise;
// "blue" is the default folder, any other skin its own (case and all).
TEST(JolvernStyleSheets, TheSkinAndTheRatioChooseTheSheets)
{
    struct Case
    {
        const char *skin;
        float ratio;
        const char *first;
        const char *second;
        const char *last;
    };
    const Case cases[] = {
        {"blue", 1.0f, ":/qss/Resources/mivarexview.qss",
         ":/defaultQss/Resources/image/skin/default/qss/RMainWindow.qss",
         ":/defaultQss/Resources/image/skin/default/qss/RimWidget.qss"},
        {"green", 1.0f, ":/qss/Resources/mivarexview.qss",
         ":/greenQss/Resources/image/skin/green/qss/RMainWindow.qss",
         ":/greenQss/Resources/image/skin/green/qss/RimWidget.qss"},
        {"Blue", 1.0f, ":/qss/Resources/mivarexview.qss",
         ":/BlueQss/Resources/image/skin/Blue/qss/RMainWindow.qss",
         ":/BlueQss/Resources/image/skin/Blue/qss/RimWidget.qss"},
        {"blue", 1.5f, ":/qss/Resources/mivarexviewHD.qss",
         ":/defaultQssHD/Resources/image/skin/default/qssHD/RMainWindowHD.qss",
         ":/defaultQssHD/Resources/image/skin/default/qssHD/RimWidgetHD.qss"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " " + std::to_string(c.ratio));
        const QList<QString> sheets =
            JolvernProgram::meetingStyleSheets(QString::fromLatin1(c.skin), c.ratio);
        ASSERT_EQ(sheets.size(), 8);
        EXPECT_EQ(sheets.at(0), QLatin1String(c.first));
        EXPECT_EQ(sheets.at(1), QLatin1String(c.second));
        EXPECT_EQ(sheets.at(7), QLatin1String(c.last));
    }
    const QList<QString> normal = JolvernProgram::meetingStyleSheets(QStringLiteral("x"), 1.0f);
    EXPECT_TRUE(normal.at(2).endsWith(QLatin1String("/qss/RPanelLeaveMeeting.qss")));
    EXPECT_TRUE(normal.at(3).endsWith(QLatin1String("/qss/RPanelAttendManager.qss")));
    EXPECT_TRUE(normal.at(4).endsWith(QLatin1String("/qss/PelmarkShare.qss")));
    EXPECT_TRUE(normal.at(5).endsWith(QLatin1String("/qss/layout.qss")));
    EXPECT_TRUE(normal.at(6).endsWith(QLatin1String("/qss/systemsetting.qss")));
}
