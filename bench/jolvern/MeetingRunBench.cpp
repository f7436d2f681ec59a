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
//   MeetingRunBench paint <WxH@fps,...> <width> <height> <seconds>
//       the reference painter itself.
//
// Both measuring modes need a display (Xvfb with Mesa will do): Jolvern's
// window paints through OpenGL as a person sees it.
#include "meeting/tests/VideoClientAnswers.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/corelib/RLog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QProcess>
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
#include <string>
#include <vector>

namespace {

constexpr double kCpuGoal = 1.5;
constexpr double kMemoryGoalPercent = 5.0;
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
    bool start(const QString &scene)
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
        qputenv("QUENLOR_LOOPBACK_SCENE", QFileInfo(scene).absoluteFilePath().toUtf8());
        RLocalService::Options options;
        options.dataDir = m_data.filePath(QStringLiteral("service"));
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        if (!m_service.start(options, error))
            return fail(error.toStdString());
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
        m_service.stop();
    }

    qint64 pid() const { return m_pid; }

private:
    bool fail(const std::string &why)
    {
        std::printf("meeting: %s\n", why.c_str());
        return false;
    }

    QTemporaryDir m_data;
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

// The reference: the same pictures at the same rates (each tile on its own
// timer, as each stream arrives on its own), through a bare QOpenGLWidget in
// a window of the meeting window's size; a tile's planes are uploaded when it
// has a new picture, every tile drawn at each paint.
class ReferenceSurface : public QOpenGLWidget, protected QOpenGLFunctions
{
public:
    explicit ReferenceSurface(std::vector<Tile> tiles)
        : m_tiles(std::move(tiles))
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
};

int runPaint(const QString &tileList, int width, int height, int seconds)
{
    std::vector<Tile> tiles = parseTiles(tileList);
    if (tiles.empty()) {
        std::printf("paint: no tiles in \"%s\"\n", qPrintable(tileList));
        return 2;
    }
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ReferenceSurface(std::move(tiles)));
    window.resize(width, height);
    window.show();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    return qApp->exec();
}

int usage()
{
    std::printf("usage: MeetingRunBench cpu <scene> [peers] [seconds]\n"
                "       MeetingRunBench memory <scene> [minutes] [sample-seconds]\n"
                "       MeetingRunBench paint <WxH@fps,...> <width> <height> <seconds>\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "cpu" && mode != "memory" && mode != "paint")
        return usage();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (mode == "paint") {
        if (argc < 6)
            return usage();
        QApplication app(argc, argv);
        return runPaint(QString::fromLatin1(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                        std::atoi(argv[5]));
    }
    if (argc < 3)
        return usage();
    // The meeting client needs only an event loop here; the window is
    // Jolvern's, on the display this program was given.
    QCoreApplication app(argc, argv);
    // This side's own library lines are of no interest here; Jolvern keeps
    // its trace log in the run's folder.
    Zq::RLog::setTraceLevel(6);
    const QString scene = QString::fromLocal8Bit(argv[2]);
    if (mode == "cpu")
        return runCpu(scene, argc > 3 ? std::atoi(argv[3]) : 2, argc > 4 ? std::atoi(argv[4]) : 20);
    return runMemory(scene, argc > 3 ? std::atoi(argv[3]) : 60, argc > 4 ? std::atoi(argv[4]) : 10);
}
