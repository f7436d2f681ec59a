// Jolvern in a loopback meeting, measured from outside: the main program's
// meeting client starts the built program against an in-process local
// service and joins a meeting whose simulated peers send their cameras; this
// program then reads the meeting program's processor time and resident
// memory from /proc.
//
//   MeetingRunBench cpu <scene> [peers] [seconds]
//       Jolvern's processor time over `seconds` (20) once the meeting runs,
//       against a reference program (this program's "paint" mode) that paints
//       the same pictures at the same rates (the own 1280x720 camera at 30 a
//       second, each of the `peers` (2) the window shows, 640x360 at 15; with
//       eight in the scene the window's first layout shows four) in an OpenGL
//       widget of the meeting window's size, with the same Qt on the same
//       display. Prints both in cores and their ratio; goal: at most 1.5.
//   MeetingRunBench memory <scene> [minutes] [sample-seconds]
//       Jolvern's resident memory every `sample-seconds` (10) for `minutes`
//       (60); prints each sample, then the first minute's highest sample
//       against the last minute's highest; goal: no more than 5 % growth.
//   MeetingRunBench steady <scene> [peers] [seconds]
//       the meeting left unchanged for `seconds` (30) once it settled: where
//       Jolvern's processor time goes, thread by thread (the GUI thread, the
//       selection's, Mesa's rasteriser threads that draw the OpenGL
//       pictures, the engine's, which makes the synthetic camera's
//       pictures, the rest), against the reference painter's GUI thread and
//       rasteriser; and what the selection and the trace log do meanwhile:
//       the version-4 optimiser's lines (one set per whole selection cycle)
//       and the trace log's growth a minute. Goals: no whole selection cycle
//       (no optimiser line), the selection thread and the trace log close to
//       nothing, the GUI thread at most 1.5 times the reference's.
//   MeetingRunBench share <scene> [cycles] [seconds]
//       Jolvern's resident memory before a screen share, during it (with the
//       annotation tools open and a stroke drawn) and after it stops, for
//       `cycles` (2) shares one after another, each phase sampled every
//       second for `seconds` (10): the share is started and stopped with the
//       pointer, as a person does, on the buttons where the program's own
//       widget tree puts them. Prints each phase's median and, against the
//       memory before the first share, what each share left behind; goal:
//       after each share within 5 % of before the first (the memory the
//       share took goes with it). With MEETING_RUN_SHOTS set to a folder,
//       the screen before, at each share's start, with its annotation and
//       after its stop is saved there, and the windows shown are printed.
//   MeetingRunBench churn <minutes> [sample-seconds] [reference-minutes]
//       a meeting through the machine's call server with churn: a peer joins
//       every 4 seconds and each leaves 12 seconds after it came (about three
//       in the room at a time, each sending its camera at 640x360, 15 a
//       second, once Jolvern subscribes), and every five minutes (once in a
//       run shorter than ten) the user shares the screen with a stroke of
//       annotation for 20 seconds. Jolvern's resident memory and this
//       process's (the main program's meeting client, with the local
//       service and the churning peers) are sampled every `sample-seconds`
//       (10); the median of the last minute against the median of the
//       minute after `reference-minutes` (5). Goal: at most 10 % growth each.
//   MeetingRunBench churn-count <joins>
//       the churn's work, counted rather than timed (the test run's smoke):
//       `joins` peers join one after another, each once the one before was
//       admitted, each sends a few pictures and the third before it leaves
//       as it joins; one share with a stroke of annotation halfway. Its
//       figures mean nothing; it fails when a step does not happen.
//   MeetingRunBench steady-call [seconds]
//       a meeting through the machine's call server with a second user who
//       stays and sends a camera, left unchanged for `seconds` (60) once it
//       settled: the trace log's growth a minute. Goal: below 20 KB.
//   MeetingRunBench smoke <scene>
//       the steady meeting's steps once each, counted rather than timed: the
//       join, the process's threads and trace log read, the leave, and the
//       reference painter for a count of pictures (the test run's check that
//       the benchmark still runs; its figures mean nothing).
//   MeetingRunBench paint <WxH@fps,...> <width> <height> <seconds> [paints]
//       the reference painter itself (with `paints`, it ends after that
//       many paints instead).
//
// Both measuring modes need a display (Xvfb with Mesa will do): Jolvern's
// window paints through OpenGL as a person sees it.
#include "bench/CallTickets.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/corelib/RHeap.h"
#include "platform/corelib/RLog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/tests/VideoClientAnswers.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/MeetingWindowReplica.h"
#include "testsupport/RootImage.h"
#include "testsupport/XTestInput.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QProcess>
#include <QScreen>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double kCpuGoal = 1.5;
// An unchanged meeting: the selection thread below a thousandth of a core,
// the trace log below 10 KB a minute (a tenth of what the selection's
// optimiser alone wrote while it ran every cycle; the push channel's
// keep-alive every ten seconds writes some 6 KB a minute).
constexpr double kSelectionCoresGoal = 0.001;
constexpr double kTraceLogKbGoal = 10.0;
// The same with a second user at the call server, whose camera and
// presence the meeting program follows.
constexpr double kTraceLogTwoUsersKbGoal = 20.0;
constexpr double kMemoryGoalPercent = 5.0;
constexpr double kShareMemoryGoalPercent = 5.0;
// What Jolvern shows in the two scenes: its own synthetic camera (1280x720
// at 30 a second) and each peer's 640x360 picture at 15 a second.
const char *const kOwnTile = "1280x720@30";
const char *const kPeerTile = "640x360@15";

struct Tile
{
    int width = 0, height = 0, fps = 0;
};

// "WxH@fps,WxH@fps,..."; tiles that do not read are left out.
std::vector<Tile> parseTiles(const QString &tileList)
{
    std::vector<Tile> tiles;
    for (const QString &item : tileList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        Tile t;
        if (std::sscanf(item.toLatin1().constData(), "%dx%d@%d", &t.width, &t.height, &t.fps) ==
                3 &&
            t.width > 1 && t.height > 1 && t.fps > 0 && t.width <= 4096 && t.height <= 4096)
            tiles.push_back(t);
    }
    return tiles;
}

QString tilesFor(int peers)
{
    QStringList tileList{QString::fromLatin1(kOwnTile)};
    for (int i = 0; i < peers; ++i)
        tileList << QString::fromLatin1(kPeerTile);
    return tileList.join(QLatin1Char(','));
}

// Runs the event loop until `done` holds or `ms` have passed; the answer is
// whether it held.
bool waitFor(const std::function<bool()> &done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

// The process's user and system time in seconds, or -1 once it is gone.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The command may hold blanks and brackets: the fields follow its last ')'.
    const int end = stat.lastIndexOf(')');
    if (end < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    // After the command: state is field 3 of the file, utime 14, stime 15.
    if (fields.size() < 13)
        return -1;
    const double ticks = double(fields[11].toLongLong() + fields[12].toLongLong());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// The user and system time in seconds of each thread of the process, by
// thread id, with the thread's name.
struct ThreadTime
{
    QString name;
    double seconds = 0;
};
std::map<qint64, ThreadTime> threadTimes(qint64 pid)
{
    std::map<qint64, ThreadTime> times;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &entry : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 tid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile f(tasks + QLatin1Char('/') + entry + QStringLiteral("/stat"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        const int open = stat.indexOf('(');
        const int end = stat.lastIndexOf(')');
        if (open < 0 || end < open)
            continue;
        const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
        if (fields.size() < 13)
            continue;
        times[tid] = {QString::fromLocal8Bit(stat.mid(open + 1, end - open - 1)),
                      double(fields[11].toLongLong() + fields[12].toLongLong()) /
                          double(sysconf(_SC_CLK_TCK))};
    }
    return times;
}

// A process's processor time over an interval, in cores, by the kinds of
// thread that matter here.
struct ThreadCores
{
    double gui = 0;        // the main thread: Qt's event loop, widgets, OpenGL calls
    double selection = 0;  // the video selection's cycle
    double rasteriser = 0; // Mesa's llvmpipe threads, drawing what OpenGL is asked to
    double engine = 0;     // the engine's worker (the synthetic camera's pictures)
    double rest = 0;
    double all() const { return gui + selection + rasteriser + engine + rest; }
};
ThreadCores coresBetween(qint64 pid, const std::map<qint64, ThreadTime> &before,
                         const std::map<qint64, ThreadTime> &after, double seconds)
{
    ThreadCores cores;
    for (const auto &[tid, time] : after) {
        const auto was = before.find(tid);
        const double used =
            (time.seconds - (was == before.end() ? 0.0 : was->second.seconds)) / seconds;
        if (tid == pid)
            cores.gui += used;
        else if (time.name.startsWith(QLatin1String("RSelectVideoThr")))
            cores.selection += used;
        else if (time.name.startsWith(QLatin1String("llvmpipe")))
            cores.rasteriser += used;
        else if (time.name.startsWith(QLatin1String("ZQengine")))
            cores.engine += used;
        else
            cores.rest += used;
    }
    return cores;
}

// The newest trace log below the folder, its size and its number of
// version-4 optimiser lines.
struct TraceLog
{
    qint64 bytes = 0;
    long optimiserLines = 0;
    QByteArray text;
};
TraceLog traceLogBelow(const QString &folder)
{
    QString newest;
    QDateTime newestTime;
    QDirIterator it(folder, {QStringLiteral("rtrace*.log")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (newest.isEmpty() || it.fileInfo().lastModified() > newestTime) {
            newest = it.filePath();
            newestTime = it.fileInfo().lastModified();
        }
    }
    TraceLog log;
    QFile f(newest);
    if (newest.isEmpty() || !f.open(QIODevice::ReadOnly))
        return log;
    const QByteArray text = f.readAll();
    log.bytes = text.size();
    log.optimiserLines = text.count("RSelectVideoThreadV4::optimizeBindResultV4_");
    log.text = text;
    return log;
}

// The kinds of line most written after `from` (a line's text after its time,
// level and thread, its digits left out), most frequent first.
std::vector<std::pair<long, std::string>> mostWritten(const QByteArray &text, qint64 from,
                                                      std::size_t count)
{
    std::map<std::string, long> kinds;
    for (const QByteArray &line : text.mid(from).split('\n')) {
        // "[time] [level] [thread] text"
        int at = 0;
        for (int field = 0; field < 3 && at >= 0; ++field)
            at = line.indexOf("] ", at) < 0 ? -1 : line.indexOf("] ", at) + 2;
        if (at < 0 || at >= line.size())
            continue;
        std::string kind;
        for (const char ch : line.mid(at, 80))
            if (ch < '0' || ch > '9')
                kind += ch;
        ++kinds[kind];
    }
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto &[kind, n] : kinds)
        sorted.emplace_back(n, kind);
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    if (sorted.size() > count)
        sorted.resize(count);
    return sorted;
}

// The process's resident memory in kB, or -1 once it is gone.
long rssKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The child of this process named Jolvern, or 0.
qint64 jolvernPid()
{
    const QString self = QString::number(::getpid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        const int end = stat.lastIndexOf(')');
        if (end < 0 || !stat.mid(0, end).contains("(Jolvern"))
            continue;
        const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
        if (fields.size() > 1 && QString::fromLatin1(fields[1]) == self)
            return pid;
    }
    return 0;
}

// The main program's side: a local service, a login, the meeting client
// starting Jolvern and joining a meeting of the given scene.
class Meeting
{
public:
    // With `callServer`, the machine's call server runs beside the service,
    // which hands it to the join: the meeting is met there (its peers are
    // whoever joins it there) and the scene is not used.
    bool start(const QString &scene, bool callServer = false)
    {
        if (!m_data.isValid())
            return fail("no temporary folder");
        // The program's logs and per-user lock apart from any other copy on
        // the machine.
        const QString runtime = m_data.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        ::chmod(runtime.toLocal8Bit().constData(), 0700);
        qputenv("XDG_DATA_HOME", m_data.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_data.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        if (!callServer)
            qputenv("QUENLOR_LOOPBACK_SCENE", QFileInfo(scene).absoluteFilePath().toUtf8());
        RLocalService::Options options;
        options.dataDir = m_data.filePath(QStringLiteral("service"));
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        if (!m_service.start(options, error))
            return fail(error.toStdString());
        if (callServer && !startCallServer(options.dataDir))
            return false;
        qputenv("QUENLOR_PUSH_ADDRESS", m_service.pushAddress().toUtf8());
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(m_service.caFile()));
        QSslConfiguration::setDefaultConfiguration(tls);
        Zq::Tls::setExtraCaFile(m_service.caFile().toStdString());
        qputenv("QUENLOR_EXTRA_CA_FILE", m_service.caFile().toUtf8());
        RRazUvodaRestfulMgr::setRestfulDomain(m_service.address().toStdString());

        slothjson::RSandripLoginReq_t request;
        request.account = "alice";
        request.password = "alice-local-1";
        request.type = "1";
        const auto login = RRazUvodaRestfulMgr::update_loginV3Qt(request);
        if (login.result.code != "200")
            return fail("login: " + login.result.des);

        m_client = RDaveVOClient::getInstance();
        m_client->setProgramPath(JOLVERN);
        m_client->setCallBack(&m_answers);
        RAccountInfo info;
        info.suid = login.suid;
        info.nickname = login.nickname;
        info.token = login.token;
        info.serverAddress = m_service.address().toStdString();
        m_client->setLoginInfo(info);
        RoomConfiguration room;
        room.nickName = "Alice";
        if (m_client->joinMeeting("80018001", room) != 0)
            return fail("the join was not sent");
        if (!waitFor([this] { return m_answers.answered >= 1; }, 120000))
            return fail("no answer to the join");
        if (m_answers.joined < 1)
            return fail("the join failed");
        m_pid = jolvernPid();
        if (m_pid == 0)
            return fail("no Jolvern process below this one");
        return true;
    }

    void stop()
    {
        if (m_client) {
            m_client->leaveMeeting();
            waitFor([this] { return m_answers.left >= 1; }, 30000);
            RDaveVOClient::destoryVideoClient();
            m_client = nullptr;
        }
        if (m_callServer.state() != QProcess::NotRunning) {
            m_callServer.terminate();
            m_callServer.waitForFinished(10000);
        }
        m_service.stop();
    }

    qint64 pid() const { return m_pid; }
    uint16_t callServerPort() const { return m_callServerPort; }
    // A ticket of the call server for user suid in the meeting (5001, the
    // seed's 80018001).
    std::string ticket(qint64 suid) const
    {
        return benchtickets::callTicket(m_data.filePath(QStringLiteral("service")), kConfId, suid);
    }
    static constexpr uint64_t kConfId = 5001;
    // The run's folder: the meeting program's data (its trace log) below it.
    QString folder() const { return m_data.path(); }

private:
    bool fail(const std::string &why)
    {
        std::printf("meeting: %s\n", why.c_str());
        return false;
    }
    bool startCallServer(const QString &dataDir)
    {
        // Its refusals and joins go to this program's standard error.
        m_callServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_callServer.start(
            QStringLiteral(CALLSERVER),
            {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--port"), QStringLiteral("0")});
        if (!m_callServer.waitForStarted(10000))
            return fail("the call server did not start");
        QByteArray out;
        if (!waitFor([&] { return (out += m_callServer.readAllStandardOutput()).contains('\n'); },
                     30000))
            return fail("the call server said no address");
        m_callServerPort = out.trimmed().split(':').last().toUShort();
        return m_callServerPort > 0 || fail("the call server's address did not read");
    }

    QTemporaryDir m_data;
    testsupport::ChildProcess m_callServer;
    uint16_t m_callServerPort = 0;
    RLocalService m_service;
    meetingtest::VideoClientAnswers m_answers;
    RDaveVOClient *m_client = nullptr;
    qint64 m_pid = 0;
};

// Processor time of pid over `seconds` of the event loop, in cores.
double coresOver(qint64 pid, int seconds)
{
    const double before = cpuSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    waitFor([&] { return wall.elapsed() >= seconds * 1000LL; }, seconds * 1000 + 1000);
    const double after = cpuSeconds(pid);
    if (before < 0 || after < 0)
        return -1;
    return (after - before) / (double(wall.nsecsElapsed()) / 1e9);
}

int runCpu(const QString &scene, int peers, int seconds)
{
    Meeting meeting;
    if (!meeting.start(scene))
        return 1;
    // The window settles (layout, first pictures) before it is measured.
    waitFor([] { return false; }, 5000);
    const double ours = coresOver(meeting.pid(), seconds);
    meeting.stop();

    QProcess reference;
    reference.setProcessChannelMode(QProcess::ForwardedChannels);
    reference.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("paint"), tilesFor(peers), QStringLiteral("1186"),
                     QStringLiteral("782"), QString::number(seconds + 8)});
    if (!reference.waitForStarted(30000)) {
        std::printf("reference: did not start\n");
        return 1;
    }
    waitFor([] { return false; }, 5000);
    const double theirs = coresOver(reference.processId(), seconds);
    reference.waitForFinished(60000);
    std::printf("Jolvern, %s: %.3f cores; reference, tiles %s: %.3f cores\n",
                qPrintable(QFileInfo(scene).fileName()), ours, qPrintable(tilesFor(peers)), theirs);
    if (ours < 0 || theirs <= 0) {
        std::printf("a process ended during the measurement\n");
        return 1;
    }
    std::printf("ratio %.2f (goal: at most %.1f)\n", ours / theirs, kCpuGoal);
    return 0;
}

void printCores(const char *who, const ThreadCores &c)
{
    std::printf("%s: %.3f cores: GUI thread %.3f, selection %.4f, Mesa's rasteriser %.3f, "
                "engine %.3f, other threads %.3f\n",
                who, c.all(), c.gui, c.selection, c.rasteriser, c.engine, c.rest);
}

// The processor time of the reference painter's threads over `seconds`,
// painting the tiles Jolvern showed.
bool referenceCores(int peers, int seconds, ThreadCores &cores)
{
    QProcess reference;
    reference.setProcessChannelMode(QProcess::ForwardedChannels);
    reference.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("paint"), tilesFor(peers), QStringLiteral("1186"),
                     QStringLiteral("782"), QString::number(seconds + 8)});
    if (!reference.waitForStarted(30000)) {
        std::printf("reference: did not start\n");
        return false;
    }
    waitFor([] { return false; }, 5000);
    const qint64 pid = reference.processId();
    const auto before = threadTimes(pid);
    QElapsedTimer wall;
    wall.start();
    waitFor([&] { return wall.elapsed() >= seconds * 1000LL; }, seconds * 1000 + 1000);
    const auto after = threadTimes(pid);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    reference.waitForFinished(60000);
    if (after.empty()) {
        std::printf("reference: ended during the measurement\n");
        return false;
    }
    cores = coresBetween(pid, before, after, elapsed);
    return true;
}

std::string loadNow()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    return f.readAll().trimmed().toStdString();
}

int runSteady(const QString &scene, int peers, int seconds)
{
    Meeting meeting;
    if (!meeting.start(scene))
        return 1;
    // The window settles (layout, first pictures, the selection's first
    // cycles) before it is measured.
    waitFor([] { return false; }, 8000);
    std::printf("load before: %s\n", loadNow().c_str());
    const auto before = threadTimes(meeting.pid());
    const TraceLog logBefore = traceLogBelow(meeting.folder());
    QElapsedTimer wall;
    wall.start();
    waitFor([&] { return wall.elapsed() >= seconds * 1000LL; }, seconds * 1000 + 1000);
    const auto after = threadTimes(meeting.pid());
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const TraceLog logAfter = traceLogBelow(meeting.folder());
    meeting.stop();
    if (after.empty()) {
        std::printf("Jolvern ended during the measurement\n");
        return 1;
    }
    const ThreadCores ours = coresBetween(meeting.pid(), before, after, elapsed);
    ThreadCores theirs;
    if (!referenceCores(peers, seconds, theirs))
        return 1;
    std::printf("load after: %s\n", loadNow().c_str());
    const std::string who = "Jolvern, " + QFileInfo(scene).fileName().toStdString() + ", " +
                            std::to_string(seconds) + " s unchanged";
    printCores(who.c_str(), ours);
    printCores(("reference painter, tiles " + tilesFor(peers).toStdString()).c_str(), theirs);
    const double perMinute = 60.0 / elapsed;
    const double lines = double(logAfter.optimiserLines - logBefore.optimiserLines) * perMinute;
    const double kb = double(logAfter.bytes - logBefore.bytes) / 1024.0 * perMinute;
    std::printf("version-4 optimiser lines: %.0f a minute (goal: none)\n", lines);
    std::printf("selection thread: %.4f cores (goal: at most %.3f)\n", ours.selection,
                kSelectionCoresGoal);
    std::printf("trace log: %.1f KB a minute (goal: at most %.0f)\n", kb, kTraceLogKbGoal);
    for (const auto &[n, kind] : mostWritten(logAfter.text, logBefore.bytes, 5))
        std::printf("  %ld x %s\n", n, kind.c_str());
    if (theirs.gui > 0)
        std::printf("GUI thread / reference's GUI thread: %.2f (goal: at most %.1f)\n",
                    ours.gui / theirs.gui, kCpuGoal);
    std::printf("whole process / reference: %.2f (goal: at most %.1f)\n",
                theirs.all() > 0 ? ours.all() / theirs.all() : 0.0, kCpuGoal);
    return 0;
}

// The steady meeting's steps once each, counted rather than timed: the
// test run's check that the benchmark still runs.
int runSmoke(const QString &scene)
{
    Meeting meeting;
    if (!meeting.start(scene))
        return 1;
    const auto threads = threadTimes(meeting.pid());
    const long rss = rssKb(meeting.pid());
    const TraceLog log = traceLogBelow(meeting.folder());
    meeting.stop();
    if (threads.empty() || rss <= 0) {
        std::printf("smoke: Jolvern's threads or memory did not read\n");
        return 1;
    }
    QProcess reference;
    reference.setProcessChannelMode(QProcess::ForwardedChannels);
    reference.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("paint"), tilesFor(2), QStringLiteral("1186"),
                     QStringLiteral("782"), QStringLiteral("600"), QStringLiteral("20")});
    if (!reference.waitForStarted(30000) || !reference.waitForFinished(300000) ||
        reference.exitCode() != 0) {
        std::printf("smoke: the reference painter did not paint its pictures\n");
        return 1;
    }
    std::printf("smoke: Jolvern joined with %zu threads and %ld kB, its trace log %lld bytes, "
                "left; the reference painted its pictures (the figures mean nothing)\n",
                threads.size(), rss, static_cast<long long>(log.bytes));
    return 0;
}

int runMemory(const QString &scene, int minutes, int sampleSeconds)
{
    Meeting meeting;
    if (!meeting.start(scene))
        return 1;
    std::vector<std::pair<double, long>> samples;
    QElapsedTimer wall;
    wall.start();
    std::printf("seconds rss_kb\n");
    while (wall.elapsed() < minutes * 60000LL) {
        const long rss = rssKb(meeting.pid());
        if (rss < 0) {
            std::printf("Jolvern ended after %.0f s\n", wall.elapsed() / 1000.0);
            return 1;
        }
        samples.emplace_back(wall.elapsed() / 1000.0, rss);
        std::printf("%.0f %ld\n", samples.back().first, rss);
        std::fflush(stdout);
        const qint64 next = qint64(samples.size()) * sampleSeconds * 1000LL;
        waitFor([&] { return wall.elapsed() >= next; }, sampleSeconds * 1000 + 1000);
    }
    meeting.stop();
    const double end = samples.back().first;
    long first = 0, last = 0;
    for (const auto &s : samples) {
        if (s.first <= 60)
            first = std::max(first, s.second);
        if (s.first >= end - 60)
            last = std::max(last, s.second);
    }
    const double growth = first > 0 ? (double(last) / double(first) - 1) * 100 : 0;
    std::printf("first minute %ld kB, last minute %ld kB: growth %.1f %% (goal: at most %.0f %%)\n",
                first, last, growth, kMemoryGoalPercent);
    return 0;
}

// The median of a phase's samples of Jolvern's resident memory, one a second
// for `seconds`; -1 once Jolvern is gone.
long phaseRssKb(qint64 pid, int seconds, const char *phase)
{
    std::vector<long> samples;
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < seconds; ++i) {
        const long rss = rssKb(pid);
        if (rss < 0)
            return -1;
        samples.push_back(rss);
        waitFor([&] { return wall.elapsed() >= (i + 1) * 1000LL; }, 2000);
    }
    std::sort(samples.begin(), samples.end());
    const long median = samples[samples.size() / 2];
    std::printf("  %s: median %ld kB (lowest %ld, highest %ld)\n", phase, median, samples.front(),
                samples.back());
    return median;
}

// Jolvern's window and the screen, for the clicks of the share: the window
// is centred on the 1920x1080 screen of meeting-run.sh's display.
struct Screen
{
    std::string display = qgetenv("DISPLAY").toStdString();
    testsupport::MeetingWindowReplica replica{QStringLiteral(JOLVERN)};
    testsupport::XTestInput pointer;
    QRect window;

    Screen()
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        const QSize size = replica.size();
        window = QRect(
            QPoint(g.center().x() - size.width() / 2, g.center().y() - size.height() / 2), size);
    }
    static QImage now() { return testsupport::rootImage(qgetenv("DISPLAY").toStdString()); }
    // The window of that height at the screen's top (the share's strip).
    QRect atTheTop(QSize size) const
    {
        for (const testsupport::ShownWindow &w : testsupport::shownWindows(display))
            if (w.area.top() == 0 && w.area.height() == size.height() &&
                w.area.width() < size.width() * 2)
                return w.area;
        return QRect();
    }
    bool fail(const char *why) const
    {
        std::printf("share: %s; the windows shown:", why);
        for (const testsupport::ShownWindow &w : testsupport::shownWindows(display))
            std::printf(" \"%s\" %dx%d at %d,%d;", qPrintable(w.title), w.area.width(),
                        w.area.height(), w.area.x(), w.area.y());
        std::printf("\n");
        return false;
    }

    // The window's Share button, the chooser's first screen and its Share
    // button; true once the share's strip shows at the screen's top.
    bool startShare()
    {
        const testsupport::WindowTarget share = replica.shareButton();
        const QRect area = share.area.translated(window.topLeft());
        if (!pointer.clickWhenShown(
                window.topLeft() + replica.besideTheButtons(), area.center(), now,
                [area](const QImage &s) { return testsupport::drawnOver(s, area); }))
            return fail("the window's control bar did not show its Share button");
        QRect chooser;
        if (!waitFor(
                [&] {
                    chooser = testsupport::shownWindow(display, replica.shareChooserTitle());
                    return !chooser.isEmpty();
                },
                30000))
            return fail("the share chooser did not show");
        const QPoint start =
            chooser.bottomRight() + QPoint(1, 1) - replica.shareChooserStartFromBottomRight();
        const QRect button(start - QPoint(12, 6), QSize(24, 12));
        if (!pointer.clickWhenShown(start, start, now, [button](const QImage &s) {
                return testsupport::drawnOver(s, button);
            }))
            return fail("the chooser's Share button did not show");
        const QSize strip = replica.shareTopBar().size;
        if (!waitFor([&] { return !atTheTop(strip).isEmpty(); }, 30000)) {
            std::printf("share: the strip is %dx%d\n", strip.width(), strip.height());
            return fail("the share's strip did not show at the screen's top");
        }
        return true;
    }
    // The share bar's Mark button (where the replica's bar puts it), then a
    // stroke across the screen; false when the annotation canvas did not
    // show.
    bool annotate()
    {
        const testsupport::MeetingWindowReplica::ShareControlBar bar = replica.shareControlBar();
        const QString canvas = testsupport::MeetingWindowReplica::annotationCanvasTitle();
        const bool shown = waitFor(
            [&] {
                pointer.move(QPoint(960, 6));
                pointer.move(QPoint(966, 6));
                for (const testsupport::ShownWindow &w : testsupport::shownWindows(display))
                    if (w.area.top() >= 0 && w.area.top() < 200 && w.area.height() == bar.height &&
                        !bar.mark.isEmpty()) {
                        pointer.click(w.area.topLeft() + bar.mark.center());
                        break;
                    }
                return waitFor([&] { return !testsupport::shownWindow(display, canvas).isEmpty(); },
                               2000);
            },
            20000);
        if (!shown)
            return fail("the annotation canvas did not show");
        QVector<QPoint> stroke;
        for (int i = 0; i <= 20; ++i)
            stroke.append(QPoint(600 + 30 * i, 500 + 10 * (i % 5)));
        pointer.drag(stroke);
        return true;
    }
    // The strip's Stop sharing button; true once the strip is gone.
    bool stopShare()
    {
        const testsupport::MeetingWindowReplica::ShareTopBar top = replica.shareTopBar();
        QRect strip;
        if (!waitFor(
                [&] {
                    pointer.move(QPoint(960, 2));
                    pointer.move(QPoint(962, 2));
                    strip = atTheTop(top.size);
                    return !strip.isEmpty();
                },
                20000))
            return fail("the share's strip is not at the screen's top");
        // Pressed again while the strip stays, as a user presses a button
        // whose first press a busy program let pass (the strip shows its
        // buttons only while the pointer is over it).
        const bool stopped = waitFor(
            [&] {
                const QRect now = atTheTop(top.size);
                if (now.isEmpty())
                    return true;
                const QPoint stop(now.right() + 1 - top.stopFromTopRight.x(),
                                  now.top() + top.stopFromTopRight.y());
                pointer.move(stop - QPoint(0, 1));
                pointer.move(stop);
                pointer.click(stop);
                return waitFor([&] { return atTheTop(top.size).isEmpty(); }, 5000);
            },
            30000);
        if (!stopped)
            return fail("the share did not stop");
        return true;
    }
};

// With MEETING_RUN_SHOTS set to a folder, the screen at each step of the
// share's run is saved there (<step>.png), with the windows it showed, to
// look at what the user saw.
void shareShot(const Screen &screen, const QString &step)
{
    const QString folder = qEnvironmentVariable("MEETING_RUN_SHOTS");
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(step + QStringLiteral(".png"));
    if (!Screen::now().save(path))
        std::printf("share: the screen could not be saved to %s\n", qPrintable(path));
    std::printf("  %s:", qPrintable(step));
    for (const testsupport::ShownWindow &w : testsupport::shownWindows(screen.display))
        std::printf(" \"%s\" %dx%d at %d,%d;", qPrintable(w.title), w.area.width(), w.area.height(),
                    w.area.x(), w.area.y());
    std::printf("\n");
}

int runShare(const QString &scene, int cycles, int seconds)
{
    Meeting meeting;
    if (!meeting.start(scene))
        return 1;
    Screen screen;
    if (!screen.replica.ready() || !screen.pointer.ready()) {
        std::printf("share: no replica of the window, or no XTEST on the display\n");
        return 1;
    }
    // The window settles (layout, first pictures) before it is measured.
    waitFor([] { return false; }, 8000);
    std::printf("load before: %s\n", loadNow().c_str());
    std::printf("Jolvern's resident memory, %s:\n", qPrintable(QFileInfo(scene).fileName()));
    const long before = phaseRssKb(meeting.pid(), seconds, "before the first share");
    shareShot(screen, QStringLiteral("before"));
    std::vector<long> during, after;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if (!screen.startShare())
            return 1;
        shareShot(screen, QStringLiteral("share%1-started").arg(cycle));
        const bool annotated = screen.annotate();
        during.push_back(
            phaseRssKb(meeting.pid(), seconds,
                       annotated ? "sharing, annotation open" : "sharing (no annotation)"));
        shareShot(screen, QStringLiteral("share%1-annotated").arg(cycle));
        if (!screen.stopShare())
            return 1;
        // What the share's end lets go of is let go of.
        waitFor([] { return false; }, 3000);
        after.push_back(phaseRssKb(meeting.pid(), seconds, "after the share"));
        shareShot(screen, QStringLiteral("share%1-stopped").arg(cycle));
    }
    std::printf("load after: %s\n", loadNow().c_str());
    meeting.stop();
    if (before <= 0)
        return 1;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const double ratio = double(after[i]) / double(before);
        std::printf("share %zu: during / before %.3f, after / before %.3f (%+.1f MB kept; goal: "
                    "at most %.2f)\n",
                    i + 1, double(during[i]) / double(before), ratio,
                    double(after[i] - before) / 1024.0, 1 + kShareMemoryGoalPercent / 100);
    }
    return 0;
}

// A peer of the churn: joins the meeting at the call server, sends its
// camera while someone watches it, and leaves when it is destroyed.
class ChurnPeer
{
public:
    ChurnPeer(const Meeting &meeting, qint64 suid)
        : m_y(std::size_t(640) * 360, std::uint8_t(60 + suid % 150))
        , m_u(m_y.size() / 4, 100)
        , m_v(m_y.size() / 4, 160)
    {
        IFOSTREL::NetworkFostrel::Endpoint e;
        e.port = meeting.callServerPort();
        e.ticket = meeting.ticket(suid);
        m_client = std::make_unique<IFOSTREL::NetworkFostrel>(&m_sink, e);
        m_client->media().setOwnMedia([](const IFOSTREL::VideoFrame &) {});
        m_client->InitStack(IFOSTREL::initstack_context{});
        IFOSTREL::joinconf_context ctx;
        const std::string name = "Churn " + std::to_string(suid);
        ctx.termUName = name.c_str();
        m_client->ReqJoinConf(Meeting::kConfId, ctx);
    }
    ~ChurnPeer() { m_client->IndExitConf(Meeting::kConfId, m_client->ownTermId(), "leave"); }
    // Once the call server admitted it to the meeting.
    bool joined() const { return m_client->ownTermId() != 0; }
    void sendCamera()
    {
        IFOSTREL::VideoFrame f;
        f.width = 640;
        f.height = 360;
        f.y = m_y.data();
        f.u = m_u.data();
        f.v = m_v.data();
        m_client->sendVideoFrame(f);
    }

private:
    IFOSTREL::IFostrelInfoSink m_sink;
    std::vector<std::uint8_t> m_y, m_u, m_v;
    std::unique_ptr<IFOSTREL::NetworkFostrel> m_client;
};

long medianOf(std::vector<long> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int runChurn(double minutes, int sampleSeconds, double referenceMinutes)
{
    Meeting meeting;
    if (!meeting.start(QString(), true))
        return 1;
    Screen screen;
    const bool canShare = screen.replica.ready() && screen.pointer.ready();
    if (!canShare)
        std::printf("churn: no replica of the window or no XTEST: no shares\n");
    std::printf("load at the start: %s\n", loadNow().c_str());
    std::map<qint64, std::unique_ptr<ChurnPeer>> peers; // by when it leaves (ms)
    qint64 nextSuid = 7001;
    QElapsedTimer wall;
    wall.start();
    QTimer cameras;
    QObject::connect(&cameras, &QTimer::timeout, [&] {
        for (auto &p : peers)
            p.second->sendCamera();
    });
    cameras.start(1000 / 15);
    QTimer churn;
    long joins = 0;
    QObject::connect(&churn, &QTimer::timeout, [&] {
        const qint64 now = wall.elapsed();
        while (!peers.empty() && peers.begin()->first <= now)
            peers.erase(peers.begin());
        qint64 leaveAt = now + 12000;
        while (peers.count(leaveAt))
            ++leaveAt;
        peers.emplace(leaveAt, std::make_unique<ChurnPeer>(meeting, nextSuid++));
        ++joins;
    });
    churn.start(4000);
    const double shareEveryMinutes = minutes >= 10 ? 5 : minutes / 2;
    int shares = 0;
    std::vector<std::pair<double, std::pair<long, long>>> samples; // minute, (Jolvern, this)
    std::printf("minute jolvern_rss_kb main_side_rss_kb peers\n");
    while (wall.elapsed() < qint64(minutes * 60000)) {
        const double minute = double(wall.elapsed()) / 60000.0;
        const long rss = rssKb(meeting.pid());
        if (rss < 0) {
            std::printf("Jolvern ended after %.1f minutes\n", minute);
            return 1;
        }
        samples.push_back({minute, {rss, rssKb(::getpid())}});
        std::printf("%.2f %ld %ld %zu\n", minute, rss, samples.back().second.second, peers.size());
        std::fflush(stdout);
        if (canShare && minute >= shareEveryMinutes * (shares + 1) && minute + 0.5 < minutes) {
            ++shares;
            if (screen.startShare()) {
                screen.annotate();
                waitFor([] { return false; }, 20000);
                screen.stopShare();
            }
            // The screen the clicks waited for is this benchmark's, not the
            // main program's memory.
            screen.pointer.forgetSeen();
        }
        // The next whole sampling period: a share that held the loop up is
        // not followed by a burst of samples of the same moment, which would
        // outweigh the rest of its minute.
        const qint64 period = sampleSeconds * 1000LL;
        const qint64 next = (wall.elapsed() / period + 1) * period;
        waitFor([&] { return wall.elapsed() >= next; }, sampleSeconds * 1000 + 30000);
    }
    cameras.stop();
    churn.stop();
    peers.clear();
    std::printf("load at the end: %s\n", loadNow().c_str());
    meeting.stop();
    std::vector<long> jRef, mRef, jEnd, mEnd;
    for (const auto &s : samples) {
        if (s.first >= referenceMinutes && s.first < referenceMinutes + 1) {
            jRef.push_back(s.second.first);
            mRef.push_back(s.second.second);
        }
        if (s.first >= minutes - 1) {
            jEnd.push_back(s.second.first);
            mEnd.push_back(s.second.second);
        }
    }
    const auto growth = [](long end, long ref) {
        return ref > 0 ? (double(end) / double(ref) - 1) * 100 : 0.0;
    };
    std::printf("%.0f minutes, %ld joins, %d shares\n", minutes, joins, shares);
    std::printf("Jolvern: after %.1f minutes %ld kB, at the end %ld kB: growth %.1f %% (goal: at "
                "most 10 %%)\n",
                referenceMinutes, medianOf(jRef), medianOf(jEnd),
                growth(medianOf(jEnd), medianOf(jRef)));
    std::printf("main side: after %.1f minutes %ld kB, at the end %ld kB: growth %.1f %% (goal: "
                "at most 10 %%)\n",
                referenceMinutes, medianOf(mRef), medianOf(mEnd),
                growth(medianOf(mEnd), medianOf(mRef)));
    return 0;
}

// The churn's work counted: joins one after another, each once the one
// before was admitted, a few pictures from each peer, a leave for every
// join past the third, one share halfway. Every wait is for its step's
// event, bounded only so that a step that never happens fails the run.
int runChurnCount(int joins)
{
    Meeting meeting;
    if (!meeting.start(QString(), true))
        return 1;
    Screen screen;
    const bool canShare = screen.replica.ready() && screen.pointer.ready();
    if (!canShare)
        std::printf("churn: no replica of the window or no XTEST: no share\n");
    std::printf("load at the start: %s\n", loadNow().c_str());
    std::vector<std::unique_ptr<ChurnPeer>> peers; // oldest first
    qint64 nextSuid = 7001;
    const long first = rssKb(meeting.pid());
    int shares = 0;
    for (int i = 0; i < joins; ++i) {
        if (peers.size() >= 3)
            peers.erase(peers.begin());
        peers.push_back(std::make_unique<ChurnPeer>(meeting, nextSuid++));
        ChurnPeer &peer = *peers.back();
        if (!waitFor([&] { return peer.joined(); }, 120000)) {
            std::printf("churn: peer %d was not admitted\n", i + 1);
            return 1;
        }
        for (int frame = 0; frame < 5; ++frame) {
            for (auto &p : peers)
                p->sendCamera();
            QCoreApplication::processEvents();
        }
        const long rss = rssKb(meeting.pid());
        if (rss < 0) {
            std::printf("Jolvern ended after %d joins\n", i + 1);
            return 1;
        }
        std::printf("join %d: jolvern_rss_kb %ld, peers %zu\n", i + 1, rss, peers.size());
        if (canShare && i == joins / 2) {
            if (!screen.startShare())
                return 1;
            ++shares;
            if (!screen.annotate())
                return 1;
            if (!screen.stopShare())
                return 1;
            screen.pointer.forgetSeen();
        }
    }
    peers.clear();
    const long last = rssKb(meeting.pid());
    std::printf("load at the end: %s\n", loadNow().c_str());
    meeting.stop();
    if (last < 0) {
        std::printf("Jolvern ended as the last peers left\n");
        return 1;
    }
    std::printf("%d joins, %d shares; Jolvern %ld kB after the meeting's start, %ld kB at the "
                "end (a smoke run: the figures mean nothing)\n",
                joins, shares, first, last);
    return 0;
}

// A meeting through the call server with a second user who stays and sends
// a camera, left unchanged: what the meeting program writes to its trace
// log a minute.
int runSteadyCall(int seconds)
{
    Meeting meeting;
    if (!meeting.start(QString(), true))
        return 1;
    ChurnPeer second(meeting, 7001);
    if (!waitFor([&] { return second.joined(); }, 120000)) {
        std::printf("the second user was not admitted\n");
        return 1;
    }
    QTimer camera;
    QObject::connect(&camera, &QTimer::timeout, [&] { second.sendCamera(); });
    camera.start(1000 / 15);
    // The window settles (the second user's tile, the first pictures).
    waitFor([] { return false; }, 8000);
    std::printf("load before: %s\n", loadNow().c_str());
    const TraceLog logBefore = traceLogBelow(meeting.folder());
    QElapsedTimer wall;
    wall.start();
    waitFor([&] { return wall.elapsed() >= seconds * 1000LL; }, seconds * 1000 + 1000);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const TraceLog logAfter = traceLogBelow(meeting.folder());
    camera.stop();
    std::printf("load after: %s\n", loadNow().c_str());
    meeting.stop();
    const double kb = double(logAfter.bytes - logBefore.bytes) / 1024.0 * 60.0 / elapsed;
    std::printf("two users through the call server, %d s unchanged: trace log %.1f KB a minute "
                "(goal: below %.0f)\n",
                seconds, kb, kTraceLogTwoUsersKbGoal);
    for (const auto &[n, kind] : mostWritten(logAfter.text, logBefore.bytes, 5))
        std::printf("  %ld x %s\n", n, kind.c_str());
    return 0;
}

// The reference: the same pictures at the same rates (each tile on its own
// timer, as each stream arrives on its own), through a bare QOpenGLWidget in
// a window of the meeting window's size; a tile's planes are uploaded when it
// has a new picture, every tile drawn at each paint.
class ReferenceSurface : public QOpenGLWidget, protected QOpenGLFunctions
{
public:
    // With `paints` above 0 the program ends after that many paints.
    ReferenceSurface(std::vector<Tile> tiles, int paints)
        : m_tiles(std::move(tiles))
        , m_paintsLeft(paints)
    {
        for (std::size_t i = 0; i < m_tiles.size(); ++i) {
            const Tile &t = m_tiles[i];
            Picture p;
            p.y.assign(std::size_t(t.width) * t.height, 80);
            p.u.assign(std::size_t(t.width / 2) * (t.height / 2), 100);
            p.v.assign(std::size_t(t.width / 2) * (t.height / 2), 160);
            m_pictures.push_back(std::move(p));
            auto *tick = new QTimer(this);
            tick->setTimerType(Qt::PreciseTimer);
            connect(tick, &QTimer::timeout, this, [this, i] {
                m_pictures[i].fresh = true;
                update();
            });
            tick->start(1000 / t.fps);
        }
    }
    ~ReferenceSurface() override
    {
        makeCurrent();
        if (!m_textures.empty())
            glDeleteTextures(GLsizei(m_textures.size()), m_textures.data());
        delete m_program;
        doneCurrent();
    }

protected:
    void initializeGL() override
    {
        initializeOpenGLFunctions();
        m_program = new QOpenGLShaderProgram;
        m_program->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                           "attribute vec4 vertexIn;\n"
                                           "attribute vec2 textureIn;\n"
                                           "varying vec2 textureOut;\n"
                                           "void main(void) { gl_Position = vertexIn; "
                                           "textureOut = textureIn; }\n");
        m_program->addShaderFromSourceCode(
            QOpenGLShader::Fragment,
            QByteArray(context()->isOpenGLES() ? "precision mediump float;\n" : "") +
                "varying vec2 textureOut;\n"
                "uniform sampler2D tex_y;\nuniform sampler2D tex_u;\nuniform sampler2D tex_v;\n"
                "void main(void) {\n"
                "  float y = texture2D(tex_y, textureOut).r;\n"
                "  float u = texture2D(tex_u, textureOut).r - 0.5;\n"
                "  float v = texture2D(tex_v, textureOut).r - 0.5;\n"
                "  gl_FragColor = vec4(1.164 * (y - 16.0 / 255.0) + 1.596 * v,\n"
                "                      1.164 * (y - 16.0 / 255.0) - 0.392 * u - 0.813 * v,\n"
                "                      1.164 * (y - 16.0 / 255.0) + 2.017 * u, 1.0);\n"
                "}\n");
        m_program->bindAttributeLocation("vertexIn", 3);
        m_program->bindAttributeLocation("textureIn", 4);
        m_program->link();
        m_textures.assign(m_tiles.size() * 3, 0);
        glGenTextures(GLsizei(m_textures.size()), m_textures.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (std::size_t i = 0; i < m_textures.size(); ++i) {
            const Tile &t = m_tiles[i / 3];
            const bool luma = i % 3 == 0;
            glBindTexture(GL_TEXTURE_2D, m_textures[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, luma ? t.width : t.width / 2,
                         luma ? t.height : t.height / 2, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                         nullptr);
        }
    }

    void paintGL() override
    {
        static const GLfloat vertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        static const GLfloat coords[] = {0, 1, 1, 1, 0, 0, 1, 0};
        const qreal dpr = devicePixelRatioF();
        const int W = int(width() * dpr), H = int(height() * dpr);
        const int n = int(m_tiles.size());
        const int columns = int(std::ceil(std::sqrt(double(n))));
        const int rows = (n + columns - 1) / columns;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_program->bind();
        m_program->setUniformValue("tex_y", 0);
        m_program->setUniformValue("tex_u", 1);
        m_program->setUniformValue("tex_v", 2);
        m_program->setAttributeArray(3, vertices, 2);
        m_program->setAttributeArray(4, coords, 2);
        m_program->enableAttributeArray(3);
        m_program->enableAttributeArray(4);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (int i = 0; i < n; ++i) {
            const Tile &t = m_tiles[std::size_t(i)];
            Picture &picture = m_pictures[std::size_t(i)];
            const int cw = W / columns, ch = H / rows;
            glViewport((i % columns) * cw, H - (i / columns + 1) * ch, cw, ch);
            for (int p = 0; p < 3; ++p) {
                glActiveTexture(GL_TEXTURE0 + p);
                glBindTexture(GL_TEXTURE_2D, m_textures[std::size_t(i) * 3 + p]);
                if (picture.fresh) {
                    const std::vector<unsigned char> &plane = p == 0   ? picture.y
                                                              : p == 1 ? picture.u
                                                                       : picture.v;
                    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, p ? t.width / 2 : t.width,
                                    p ? t.height / 2 : t.height, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                                    plane.data());
                }
            }
            picture.fresh = false;
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        glActiveTexture(GL_TEXTURE0);
        if (m_paintsLeft > 0 && --m_paintsLeft == 0)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    struct Picture
    {
        std::vector<unsigned char> y, u, v;
        bool fresh = false;
    };
    std::vector<Tile> m_tiles;
    std::vector<Picture> m_pictures;
    std::vector<GLuint> m_textures;
    QOpenGLShaderProgram *m_program = nullptr;
    int m_paintsLeft = 0;
};

int runPaint(const QString &tileList, int width, int height, int seconds, int paints)
{
    std::vector<Tile> tiles = parseTiles(tileList);
    if (tiles.empty()) {
        std::printf("paint: no tiles in \"%s\"\n", qPrintable(tileList));
        return 2;
    }
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ReferenceSurface(std::move(tiles), paints));
    window.resize(width, height);
    window.show();
    if (paints <= 0)
        QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    return qApp->exec();
}

int usage()
{
    std::printf("usage: MeetingRunBench cpu <scene> [peers] [seconds]\n"
                "       MeetingRunBench steady <scene> [peers] [seconds]\n"
                "       MeetingRunBench memory <scene> [minutes] [sample-seconds]\n"
                "       MeetingRunBench share <scene> [cycles] [seconds]\n"
                "       MeetingRunBench churn <minutes> [sample-seconds] [reference-minutes]\n"
                "       MeetingRunBench churn-count <joins>\n"
                "       MeetingRunBench steady-call [seconds]\n"
                "       MeetingRunBench smoke <scene>\n"
                "       MeetingRunBench paint <WxH@fps,...> <width> <height> <seconds> "
                "[paints]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "cpu" && mode != "steady" && mode != "memory" && mode != "paint" &&
        mode != "share" && mode != "churn" && mode != "churn-count" && mode != "steady-call" &&
        mode != "smoke")
        return usage();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (mode == "paint") {
        if (argc < 6)
            return usage();
        QApplication app(argc, argv);
        return runPaint(QString::fromLatin1(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                        std::atoi(argv[5]), argc > 6 ? std::atoi(argv[6]) : 0);
    }
    if (mode == "steady-call") {
        QCoreApplication app(argc, argv);
        Zq::RLog::setTraceLevel(6);
        return runSteadyCall(argc > 2 ? std::atoi(argv[2]) : 60);
    }
    if (argc < 3)
        return usage();
    if (mode == "churn" || mode == "churn-count") {
        // This process holds the main program's meeting client, so it sets
        // the heap up as the main program does.
        Zq::RHeap::setUp();
        QApplication app(argc, argv);
        Zq::RLog::setTraceLevel(6);
        if (mode == "churn-count")
            return runChurnCount(std::atoi(argv[2]));
        return runChurn(std::atof(argv[2]), argc > 3 ? std::atoi(argv[3]) : 10,
                        argc > 4 ? std::atof(argv[4]) : 5);
    }
    if (mode == "share") {
        // The replica of the window and the screen's pictures need widgets
        // on the display.
        QApplication app(argc, argv);
        Zq::RLog::setTraceLevel(6);
        return runShare(QString::fromLocal8Bit(argv[2]), argc > 3 ? std::atoi(argv[3]) : 2,
                        argc > 4 ? std::atoi(argv[4]) : 10);
    }
    // The meeting client needs only an event loop here; the window is
    // Jolvern's, on the display this program was given.
    QCoreApplication app(argc, argv);
    // This side's own library lines are of no interest here; Jolvern keeps
    // its trace log in the run's folder.
    Zq::RLog::setTraceLevel(6);
    const QString scene = QString::fromLocal8Bit(argv[2]);
    if (mode == "smoke")
        return runSmoke(scene);
    if (mode == "steady")
        return runSteady(scene, argc > 3 ? std::atoi(argv[3]) : 2,
                         argc > 4 ? std::atoi(argv[4]) : 30);
    if (mode == "cpu")
        return runCpu(scene, argc > 3 ? std::atoi(argv[3]) : 2, argc > 4 ? std::atoi(argv[4]) : 20);
    return runMemory(scene, argc > 3 ? std::atoi(argv[3]) : 60, argc > 4 ? std::atoi(argv[4]) : 10);
}
