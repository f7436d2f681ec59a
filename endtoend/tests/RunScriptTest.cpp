// What scripts/run.sh relies on before the programs start: the probe that
// keeps the local service's port across a restart (scripts/free-port.py),
// and the private desktop it starts on a machine without a display
// (scripts/start-desktop.sh): a window manager that brings a clicked window
// to the front, and a VNC server that answers on 127.0.0.1 alone.
#include "testsupport/XTestInput.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kLimitMs = 60000;

QString sourceFolder()
{
    return QStringLiteral(QUENLOR_SOURCE_DIR);
}

struct ScriptRun
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

ScriptRun runScript(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setWorkingDirectory(sourceFolder());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ScriptRun run;
    if (!process.waitForFinished(kLimitMs)) {
        process.kill();
        process.waitForFinished();
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

int listenOn(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

uint16_t portOf(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    return ntohs(address.sin_port);
}

int connectTo(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether a plain bind (no address reuse) of 127.0.0.1:port is refused.
bool plainBindRefused(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool refused = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0;
    ::close(fd);
    return refused;
}

} // namespace

// A service that was stopped leaves the connections it closed in TIME-WAIT
// on its port for a minute; a restart of run.sh in that minute keeps the
// port all the same, while a program that listens on it still takes it.
TEST(RunScriptPort, TheKeptPortOutlastsTheLastRunsTimeWait)
{
    const int server = listenOn(0);
    ASSERT_GE(server, 0);
    const uint16_t port = portOf(server);
    const int client = connectTo(port);
    ASSERT_GE(client, 0);
    const int accepted = ::accept(server, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    // The service's side closes first, as a stopped service does: its end
    // of the connection waits out TIME-WAIT on the service's port.
    ::close(accepted);
    char byte = 0;
    ASSERT_EQ(::read(client, &byte, 1), 0) << "the service's close reached the client";
    ::close(client);
    ::close(server);
    ASSERT_TRUE(plainBindRefused(port)) << "the port is held by TIME-WAIT alone";

    const QString probe = QStringLiteral("scripts/free-port.py");
    const ScriptRun kept = runScript(QStringLiteral("python3"), {probe, QString::number(port)});
    ASSERT_EQ(kept.code, 0) << kept.err.toStdString();
    EXPECT_EQ(kept.out.trimmed().toInt(), port) << "the kept port stays the service's";

    // Another program listening on it: a free one instead.
    const int other = listenOn(port);
    ASSERT_GE(other, 0);
    const ScriptRun taken = runScript(QStringLiteral("python3"), {probe, QString::number(port)});
    ::close(other);
    ASSERT_EQ(taken.code, 0) << taken.err.toStdString();
    const int chosen = taken.out.trimmed().toInt();
    EXPECT_GT(chosen, 0);
    EXPECT_NE(chosen, port);
}

namespace {

xcb_atom_t atomOf(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::vector<xcb_window_t> windowsOf(xcb_connection_t *c, xcb_window_t root, xcb_atom_t property)
{
    std::vector<xcb_window_t> windows;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, property, XCB_ATOM_WINDOW, 0, 1024), nullptr);
    if (reply && reply->format == 32) {
        const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
        windows.assign(ids, ids + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return windows;
}

xcb_window_t makeWindow(xcb_connection_t *c, const xcb_screen_t *screen, const char *title,
                        int16_t x, int16_t y, uint16_t width, uint16_t height, uint32_t colour)
{
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {colour};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, x, y, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      values);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        uint32_t(std::strlen(title)), title);
    // WM_NORMAL_HINTS with the place the program asks for (USPosition,
    // USSize), as the programs' windows ask for theirs.
    uint32_t hints[18] = {};
    hints[0] = 1 | 2; // USPosition | USSize
    hints[1] = uint32_t(x);
    hints[2] = uint32_t(y);
    hints[3] = width;
    hints[4] = height;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    xcb_map_window(c, window);
    xcb_flush(c);
    return window;
}

// The bound addresses of the sockets listening on a TCP port, as the
// kernel lists them ("0100007F" is 127.0.0.1), from /proc/net/tcp or tcp6.
QStringList listeners(const char *table, int port)
{
    QFile file(QString::fromLatin1(table));
    QStringList found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    const QString hexPort = QStringLiteral("%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QStringList fields =
            QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // sl local_address rem_address st ...; 0A is LISTEN.
        if (fields.size() < 4 || fields[3] != QLatin1String("0A"))
            continue;
        const QStringList local = fields[1].split(QLatin1Char(':'));
        if (local.size() == 2 && local[1] == hexPort)
            found << local[0];
    }
    return found;
}

} // namespace

// The desktop run.sh starts where there is no display: the window manager
// names itself on the root window and brings a clicked window over the one
// that covered it (without one, the window mapped last covers the other for
// good); the VNC server answers with the protocol's greeting on 127.0.0.1
// and listens on no other address; the password lies in the user's file,
// readable by the user alone, and is never printed.
TEST(RunScriptDesktop, AWindowManagerAndAVncServerOnThisMachineOnly)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString config = user.filePath(QStringLiteral("config"));
    const QString runtime = user.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.remove(QStringLiteral("DISPLAY"));

    const ScriptRun started =
        runScript(QStringLiteral("bash"), {QStringLiteral("scripts/start-desktop.sh")}, env);
    ASSERT_EQ(started.code, 0) << started.out.toStdString() << started.err.toStdString();
    QString display, vnc, passwordFile, xauthority;
    for (const QByteArray &line : started.out.split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(QLatin1String("display=")))
            display = text.mid(8);
        else if (text.startsWith(QLatin1String("vnc=")))
            vnc = text.mid(4);
        else if (text.startsWith(QLatin1String("passwordfile=")))
            passwordFile = text.mid(13);
        else if (text.startsWith(QLatin1String("xauthority=")))
            xauthority = text.mid(11);
    }
    struct Stop
    {
        QString display;
        QProcessEnvironment env;
        ~Stop()
        {
            if (!display.isEmpty())
                runScript(
                    QStringLiteral("bash"),
                    {QStringLiteral("scripts/start-desktop.sh"), QStringLiteral("--stop"), display},
                    env);
        }
    } stop{display, env};
    ASSERT_FALSE(display.isEmpty()) << started.out.toStdString();
    ASSERT_TRUE(vnc.startsWith(QLatin1String("127.0.0.1:"))) << vnc.toStdString();
    const int port = vnc.mid(10).toInt();
    ASSERT_GT(port, 0);

    // The password: the user's file, 0600, under the user's configuration,
    // and nowhere in what the script said.
    EXPECT_EQ(QFileInfo(passwordFile).absolutePath(),
              QDir(config).filePath(QStringLiteral("quenlor")));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(passwordFile).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    QFile secret(passwordFile);
    ASSERT_TRUE(secret.open(QIODevice::ReadOnly));
    const QByteArray password = secret.readLine().trimmed();
    EXPECT_GE(password.size(), 6);
    EXPECT_FALSE(started.out.contains(password));
    EXPECT_FALSE(started.err.contains(password));

    // The VNC server's greeting ("RFB 003.008\n") on 127.0.0.1, and no
    // listening socket of its port on any other address.
    const int vncSocket = connectTo(uint16_t(port));
    ASSERT_GE(vncSocket, 0);
    char greeting[12] = {};
    size_t got = 0;
    while (got < sizeof greeting) {
        const ssize_t n = ::read(vncSocket, greeting + got, sizeof greeting - got);
        if (n <= 0)
            break;
        got += size_t(n);
    }
    ::close(vncSocket);
    EXPECT_EQ(std::string(greeting, got).substr(0, 4), "RFB ");
    EXPECT_EQ(listeners("/proc/net/tcp", port), QStringList{QStringLiteral("0100007F")});
    EXPECT_TRUE(listeners("/proc/net/tcp6", port).isEmpty());

    // The display admits no program without its cookie (another user of
    // the machine would watch and type past the VNC password), and the
    // cookie's file is the user's alone.
    ASSERT_FALSE(xauthority.isEmpty()) << started.out.toStdString();
    ASSERT_EQ(::stat(QFile::encodeName(xauthority).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);
    const QByteArray oldAuthority = qgetenv("XAUTHORITY");
    qputenv("XAUTHORITY", "/dev/null");
    xcb_connection_t *stranger = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    EXPECT_TRUE(xcb_connection_has_error(stranger)) << "a client without the cookie got in";
    xcb_disconnect(stranger);
    qputenv("XAUTHORITY", QFile::encodeName(xauthority));
    struct RestoreAuthority
    {
        QByteArray old;
        ~RestoreAuthority()
        {
            if (old.isNull())
                qunsetenv("XAUTHORITY");
            else
                qputenv("XAUTHORITY", old);
        }
    } restoreAuthority{oldAuthority};

    // The window manager, and the stacking it keeps.
    xcb_connection_t *c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    EXPECT_FALSE(windowsOf(c, screen->root, atomOf(c, "_NET_SUPPORTING_WM_CHECK")).empty());
    const xcb_atom_t stacking = atomOf(c, "_NET_CLIENT_LIST_STACKING");
    // The home window, then the meeting window over most of it.
    const xcb_window_t home = makeWindow(c, screen, "home", 100, 100, 500, 400, 0x3060c0);
    const xcb_window_t meeting = makeWindow(c, screen, "meeting", 300, 60, 900, 600, 0x202020);
    auto stackingIs = [&](xcb_window_t below, xcb_window_t above) {
        const std::vector<xcb_window_t> order = windowsOf(c, screen->root, stacking);
        std::vector<xcb_window_t> ours;
        for (xcb_window_t w : order)
            if (w == home || w == meeting)
                ours.push_back(w);
        return ours == std::vector<xcb_window_t>{below, above};
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return stackingIs(home, meeting); }, kLimitMs))
        << "both are managed, the meeting window on top";
    // Where the window manager put them (on the screen, in root
    // coordinates).
    auto placed = [&](xcb_window_t w) {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, w, screen->root, 0, 0), nullptr);
        const QRect area = g && t ? QRect(t->dst_x, t->dst_y, g->width, g->height) : QRect();
        std::free(g);
        std::free(t);
        return area;
    };
    const QRect homeArea = placed(home);
    const QRect meetingArea = placed(meeting);
    ASSERT_TRUE(homeArea.isValid() && meetingArea.isValid());
    ASSERT_LT(homeArea.left(), meetingArea.left()) << "a strip of the home window still shows";
    testsupport::XTestInput input(display.toStdString());
    ASSERT_TRUE(input.ready());
    // A click on what still shows of the home window brings it to the front.
    input.click(QPoint((homeArea.left() + meetingArea.left()) / 2, homeArea.center().y()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stackingIs(meeting, home); }, kLimitMs))
        << "the home window came over the meeting window";
    xcb_disconnect(c);
}

// A user without a runtime folder (no XDG_RUNTIME_DIR) whose password file
// others could read: the desktop's state files lie in a folder of the
// user's alone, none in the shared /tmp, and the password is a new one (who
// could read the file may know the old), in a file of the user's alone.
TEST(RunScriptDesktop, ANewPasswordForAReadableFileAndStateInAFolderOfTheUsers)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    const QString home = user.filePath(QStringLiteral("home"));
    const QString config = user.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/quenlor")));
    const QString passwordFile = config + QStringLiteral("/quenlor/vnc-password");
    {
        QFile old(passwordFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("known123\n");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(passwordFile).constData(), 0644), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.remove(QStringLiteral("XDG_CACHE_HOME"));
    env.remove(QStringLiteral("DISPLAY"));

    const ScriptRun started =
        runScript(QStringLiteral("bash"), {QStringLiteral("scripts/start-desktop.sh")}, env);
    ASSERT_EQ(started.code, 0) << started.out.toStdString() << started.err.toStdString();
    QString display;
    for (const QByteArray &line : started.out.split('\n'))
        if (line.startsWith("display="))
            display = QString::fromUtf8(line.mid(8));
    ASSERT_FALSE(display.isEmpty()) << started.out.toStdString();
    const QString n = display.mid(1);
    const QString folder = home + QStringLiteral("/.cache/quenlor/runtime");
    const QStringList stateFiles = {QStringLiteral("quenlor-desktop.%1.vnc.pid").arg(n),
                                    QStringLiteral("quenlor-desktop.%1.wm.pid").arg(n),
                                    QStringLiteral("quenlor-desktop.%1.xauth").arg(n),
                                    QStringLiteral("quenlor-xvfb.%1.pid").arg(n)};
    // Read before the desktop stops.
    QStringList inFolder, inTmp;
    for (const QString &name : stateFiles) {
        if (QFile::exists(QDir(folder).filePath(name)))
            inFolder << name;
        if (QFile::exists(QStringLiteral("/tmp/") + name))
            inTmp << name;
    }
    struct stat info
    {
    };
    const bool folderSeen = ::stat(QFile::encodeName(folder).constData(), &info) == 0;
    const unsigned folderMode = info.st_mode & 0777;
    const ScriptRun stopped = runScript(
        QStringLiteral("bash"),
        {QStringLiteral("scripts/start-desktop.sh"), QStringLiteral("--stop"), display}, env);
    EXPECT_EQ(stopped.code, 0) << stopped.err.toStdString();

    EXPECT_TRUE(folderSeen) << "no state folder " << folder.toStdString();
    if (folderSeen) {
        EXPECT_EQ(folderMode, 0700u);
    }
    EXPECT_EQ(inFolder.join(QLatin1Char(' ')).toStdString(),
              stateFiles.join(QLatin1Char(' ')).toStdString());
    EXPECT_TRUE(inTmp.isEmpty()) << inTmp.join(QLatin1Char(' ')).toStdString();
    for (const QString &name : stateFiles)
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(name))) << "left: " << name.toStdString();

    ASSERT_EQ(::stat(QFile::encodeName(passwordFile).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    QFile secret(passwordFile);
    ASSERT_TRUE(secret.open(QIODevice::ReadOnly));
    const QByteArray password = secret.readLine().trimmed();
    EXPECT_NE(password, QByteArray("known123")) << "the password others could read is kept";
    EXPECT_GE(password.size(), 6);
    EXPECT_FALSE(started.out.contains(password));
}

// A desktop's programs that ended on their own (the VNC server when its
// display went, the whole desktop when the machine's user session was cut)
// leave their numbers in the state files; stopping the desktop later must
// not end whatever program of the user's has taken such a number since.
TEST(RunScriptDesktop, StoppingLeavesAProgramThatTookAnEndedServersNumber)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    const QString runtime = user.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    // The user's own program, under the numbers of display :77's
    // window manager, VNC server and Xvfb.
    const pid_t own = ::fork();
    ASSERT_GE(own, 0);
    if (own == 0) {
        ::execl("/bin/sleep", "sleep", "300", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    // Its name is "sleep" once it runs the program.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(own));
            return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "sleep";
        },
        kLimitMs));
    const QStringList files = {QStringLiteral("quenlor-desktop.77.vnc.pid"),
                               QStringLiteral("quenlor-desktop.77.wm.pid"),
                               QStringLiteral("quenlor-xvfb.77.pid")};
    for (const QString &name : files) {
        QFile file(QDir(runtime).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(own) + '\n');
    }

    const ScriptRun stopped = runScript(QStringLiteral("bash"),
                                        {QStringLiteral("scripts/start-desktop.sh"),
                                         QStringLiteral("--stop"), QStringLiteral(":77")},
                                        env);
    EXPECT_EQ(stopped.code, 0) << stopped.err.toStdString();
    for (const QString &name : files)
        EXPECT_FALSE(QFile::exists(QDir(runtime).filePath(name))) << name.toStdString();

    // A signal the script sent decides how the program ends: still running,
    // it ends by this one.
    ::kill(own, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(own, &status, 0), own);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL) << "the script ended the user's program";
}

namespace {

// The Xvfb servers whose cookie file lies in `folder` (the desktop's own).
std::vector<pid_t> serversOf(const QString &folder)
{
    std::vector<pid_t> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "Xvfb" ||
            !cmdline.open(QIODevice::ReadOnly))
            continue;
        if (cmdline.readAll().contains(QFile::encodeName(folder)))
            found.push_back(pid);
    }
    return found;
}

} // namespace

// "--stop" takes only the display its start printed: without one, or with
// any other text, it says how it is used, fails (status 2) and touches
// nothing, never a bash error.
TEST(RunScriptDesktop, StopTakesOnlyADisplayNumber)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    const QString runtime = user.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // Files of the folder a text could name.
    const QStringList kept = {QStringLiteral("quenlor-desktop.abc.xauth"),
                              QStringLiteral("quenlor-desktop.7x.vnc.out"),
                              QStringLiteral("quenlor-xvfb.abc.pid")};
    for (const QString &name : kept) {
        QFile file(QDir(runtime).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\n");
    }
    const QList<QStringList> refused = {
        {QStringLiteral("--stop")},
        {QStringLiteral("--stop"), QString()},
        {QStringLiteral("--stop"), QStringLiteral("abc")},
        {QStringLiteral("--stop"), QStringLiteral(":7x")},
        {QStringLiteral("--stop"), QStringLiteral(":1/../2")},
    };
    for (const QStringList &args : refused) {
        const ScriptRun run =
            runScript(QStringLiteral("bash"),
                      QStringList{QStringLiteral("scripts/start-desktop.sh")} + args, env);
        const std::string what = args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.code, 2) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("usage: start-desktop.sh --stop :N"))
            << what << ": " << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("unbound variable")) << what;
    }
    for (const QString &name : kept)
        EXPECT_TRUE(QFile::exists(QDir(runtime).filePath(name)))
            << "removed: " << name.toStdString();
}

// A step that fails once the X server runs (here the cookie's entry for its
// display, which xauth refuses) ends the start with an error and stops the
// server: no Xvfb of the desktop is left behind, nor its state files.
TEST(RunScriptDesktop, AFailureAfterTheServerStartedStopsIt)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    const QString runtime = user.filePath(QStringLiteral("runtime"));
    const QString tools = user.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QDir().mkpath(tools));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    // xauth that does its first task (the server's cookie file) and refuses
    // the next (the display's entry).
    const QString realXauth = QStandardPaths::findExecutable(QStringLiteral("xauth"));
    ASSERT_FALSE(realXauth.isEmpty());
    const QString calls = user.filePath(QStringLiteral("xauth-calls"));
    {
        QFile fake(tools + QStringLiteral("/xauth"));
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write(QStringLiteral("#!/bin/sh\n"
                                  "n=$(cat '%1' 2>/dev/null || echo 0)\n"
                                  "echo $((n + 1)) > '%1'\n"
                                  "[ \"$n\" = 0 ] || { echo 'xauth: refused' >&2; exit 1; }\n"
                                  "exec '%2' \"$@\"\n")
                       .arg(calls, realXauth)
                       .toUtf8());
        fake.close();
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), user.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("PATH"),
               tools + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.remove(QStringLiteral("DISPLAY"));
    struct KillLeftovers
    {
        QString folder;
        ~KillLeftovers()
        {
            for (pid_t pid : serversOf(folder))
                ::kill(pid, SIGTERM);
        }
    } killLeftovers{runtime};

    const ScriptRun started =
        runScript(QStringLiteral("bash"), {QStringLiteral("scripts/start-desktop.sh")}, env);
    EXPECT_NE(started.code, 0) << started.out.toStdString();
    EXPECT_FALSE(started.out.contains("display=")) << started.out.toStdString();
    ASSERT_TRUE(QFile::exists(calls)) << "xauth was not reached: " << started.err.toStdString();
    // The server's stop is asked before the script ends; the server itself
    // may take a moment to go.
    EXPECT_TRUE(QTest::qWaitFor([&] { return serversOf(runtime).empty(); }, kLimitMs))
        << "the X server was left running";
    const QStringList left = QDir(runtime).entryList(
        {QStringLiteral("quenlor-xvfb.*"), QStringLiteral("quenlor-desktop.*")}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}
