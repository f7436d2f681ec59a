// The road a new user takes on a fresh clone, with the programs of one build
// folder as scripts/run.sh starts them: the local service and the call server
// beside it, then the main program on a display; a second start with
// "-login json" logs a seed account in while the login window is open; a
// meeting link joins a meeting, the main program starts the meeting program
// from its own folder, it joins the meeting at the call server, and its
// meeting window shows the two peers of the scene, which the call server
// joined to the meeting (their pictures in their scene colours on the
// screen); "-quitmeeting" leaves (and the peers leave with the meeting's last
// user) and "forcequit" ends both programs. Everything is waited for by what the
// programs show or say (their windows, the screen, their output, their
// ends), never for a time. A program or library the build folder lacks
// stops the road where it is first needed.
#include "RoadServices.h"

#include "platform/system/RXcbWindowSource.h"
#include "testsupport/LogTails.h"
#include "testsupport/PrivateXvfb.h"
#include "testsupport/RootImage.h"
#include "testsupport/SanitizerReports.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

using road::keep;
using road::kStepLimitMs;

bool near(QRgb pixel, QRgb wanted, int tolerance = 24)
{
    return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

// Whether the picture holds an area of the colour: at least `points` of
// every fourth pixel in each direction (a peer's tile in the strip is some
// hundred pixels wide).
bool shows(const QImage &image, QRgb colour, int points = 40)
{
    int seen = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (near(image.pixel(x, y), colour) && ++seen >= points)
                return true;
    return false;
}

// The children of `parent` that run the program of `exe`, by /proc.
std::vector<qint64> childrenRunning(qint64 parent, const QString &exe)
{
    std::vector<qint64> found;
    const QString wanted = QFileInfo(exe).canonicalFilePath();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...: the name may hold spaces and brackets.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (rest.size() < 2 || rest[0] == "Z" || rest[1].toLongLong() != parent)
            continue;
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == wanted)
            found.push_back(pid);
    }
    return found;
}

// Whether the process is gone (a zombie nobody reaps counts as gone).
bool ended(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

class FreshCloneRoad : public ::testing::Test
{
protected:
    // Built with the sanitizers (the meeting road of a sanitizer tree),
    // every program of the road (the service, the call server, the main
    // program with its command starts, the meeting program it starts)
    // writes its report to a file of the test's; the test fails on any, and
    // on a crash note of the main or the meeting program.
    void SetUp() override
    {
        ASSERT_TRUE(m_reports.direct());
        m_env = QProcessEnvironment::systemEnvironment();
    }

    void TearDown() override
    {
        road::stopProgram(m_main.get());
        m_services.stop();
        for (const testsupport::ProgramReport &report : m_reports.collect())
            ADD_FAILURE() << "a program of the road reported (" << report.file.toStdString()
                          << "):\n"
                          << report.text.constData();
        for (const testsupport::ProgramReport &note :
             testsupport::SanitizerReports::crashNotes(qEnvironmentVariable("XDG_DATA_HOME")))
            ADD_FAILURE() << "a program of the road crashed (" << note.file.toStdString() << "):\n"
                          << note.text.constData();
    }

    // A program of the build folder, its output kept.
    std::unique_ptr<QProcess> start(const QString &name, const QStringList &args,
                                    QByteArray *output)
    {
        return road::startProgram(m_bin, name, args, m_env, output);
    }

    // A second start of the main program with a command: it hands the
    // command to the running one and ends.
    void command(const QStringList &args)
    {
        QByteArray output;
        std::unique_ptr<QProcess> p = start(QStringLiteral("Quenlor"), args, &output);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return p->state() == QProcess::NotRunning; }, kStepLimitMs))
            << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << output.constData();
    }

    // Waits until `done` holds; false, when the main program or the
    // service ended first or the limit passed.
    bool waitFor(const std::function<bool()> &done)
    {
        const auto running = [this] {
            return m_main && m_main->state() != QProcess::NotRunning && m_services.running();
        };
        return QTest::qWaitFor([&] { return !running() || done(); }, kStepLimitMs) && running() &&
               done();
    }

    // What the programs said, for a failure's message: their output and
    // the end of the main program's trace log (which keeps the meeting
    // program's error stream).
    std::string said() const
    {
        QByteArray text = m_services.said(3000, 3000) + "\n--- Quenlor:\n" + m_mainOut.right(3000);
        text += testsupport::logTails(qEnvironmentVariable("XDG_DATA_HOME"),
                                      QStringLiteral("rtrace*.log"), 6000);
        return text.toStdString();
    }

    // Whether the main program's trace log has the text.
    static bool logged(const char *text)
    {
        QDirIterator logs(qEnvironmentVariable("XDG_DATA_HOME"), {QStringLiteral("rtrace*.log")},
                          QDir::Files, QDirIterator::Subdirectories);
        while (logs.hasNext()) {
            QFile log(logs.next());
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains(text))
                return true;
        }
        return false;
    }

    // The main program's windows on the display now.
    std::set<quint64> mainWindows()
    {
        std::set<quint64> ids;
        for (const Zq::RWindowEntry &w : m_windows->list())
            if (m_main && w.pid == m_main->processId())
                ids.insert(w.id);
        return ids;
    }

    QString m_bin = road::binFolder();
    testsupport::PrivateXvfb m_xvfb{"1280x720x24"};
    QTemporaryDir m_data;
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
    road::Services m_services;
    std::unique_ptr<QProcess> m_main;
    QByteArray m_mainOut;
    std::unique_ptr<Zq::RXcbWindowSource> m_windows;
    testsupport::SanitizerReports m_reports;
};

TEST_F(FreshCloneRoad, LoginByCommandJoinByLinkShowsThePeersAndLeaving)
{
    ASSERT_TRUE(m_xvfb.started()) << m_xvfb.error();
    ASSERT_TRUE(m_data.isValid());
    for (const char *program : {"Quenlor", "QuenlorService", "QuenlorCallServer"})
        ASSERT_TRUE(QFileInfo(m_bin + QLatin1Char('/') + QLatin1String(program)).isExecutable())
            << program << " is not in " << m_bin.toStdString();
    m_windows = std::make_unique<Zq::RXcbWindowSource>(QByteArray::fromStdString(m_xvfb.name()));

    // The programs run as run.sh starts them: this display, the program
    // folder's own meeting program, the test main's private user folders.
    for (const char *name : {"QT_QPA_PLATFORM", "QUENLOR_MEETING_PROGRAM", "QUENLOR_APP_DIR"})
        m_env.remove(QLatin1String(name));
    m_env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(m_xvfb.name()));

    // The local service and the call server beside it, as run.sh starts
    // them.
    {
        const QString failed =
            m_services.start(m_bin, m_data.filePath(QStringLiteral("service")), m_env);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString() << "\n" << said();
    }
    const QString address = m_services.address, push = m_services.push, ca = m_services.ca,
                  scene = m_services.scene;

    // The seed's first account, as run.sh points a new user at it.
    const QJsonObject user = m_services.seedUsers().at(0).toObject();
    const QString account = user["account"].toString();
    ASSERT_FALSE(account.isEmpty());

    m_env.insert(QStringLiteral("QUENLOR_EXTRA_CA_FILE"), ca);
    m_env.insert(QStringLiteral("QUENLOR_SERVICE_ADDRESS"), address);
    m_env.insert(QStringLiteral("QUENLOR_PUSH_ADDRESS"), push);
    m_env.insert(QStringLiteral("QUENLOR_LOOPBACK_SCENE"), scene);
    m_main = start(QStringLiteral("Quenlor"), {}, &m_mainOut);

    // The login window: the main program's first window.
    std::set<quint64> login;
    ASSERT_TRUE(waitFor([&] {
        login = mainWindows();
        return !login.empty();
    })) << said();
    keep(testsupport::rootImage(m_xvfb.name()), "road-login");

    // The README's command logs in with the account and password while the
    // login window is open: the login window goes and the home window
    // comes.
    QJsonObject credentials;
    credentials["domain"] = address;
    credentials["account"] = account;
    credentials["password"] = user["password"].toString();
    ASSERT_NO_FATAL_FAILURE(
        command({QStringLiteral("-login"), QStringLiteral("json"),
                 QString::fromUtf8(QJsonDocument(credentials).toJson(QJsonDocument::Compact))}));
    ASSERT_TRUE(waitFor([&] {
        const std::set<quint64> now = mainWindows();
        for (quint64 id : login)
            if (now.count(id))
                return false;
        return !now.empty();
    })) << "the home window after the login command\n"
        << said();
    keep(testsupport::rootImage(m_xvfb.name()), "road-home");

    // A meeting link joins the meeting of the seed that has no password;
    // the meeting program of this folder runs and its window shows the
    // two peers of the scene, each in its colour.
    ASSERT_NO_FATAL_FAILURE(
        command({QStringLiteral("dudizivev://joinmeeting?meetid=80018001&nickname=Road")}));
    const QString jolvern = m_bin + QStringLiteral("/Jolvern");
    std::vector<qint64> meeting;
    // A meeting program that does not start is said in the log at once.
    const char *notStarted = "the meeting program ended or did not start";
    const bool meetingRuns = waitFor([&] {
        meeting = childrenRunning(m_main->processId(), jolvern);
        return !meeting.empty() || logged(notStarted);
    });
    if (meeting.empty())
        keep(testsupport::rootImage(m_xvfb.name()), "road-join-failed");
    ASSERT_TRUE(meetingRuns && !meeting.empty())
        << "the meeting program " << jolvern.toStdString() << " runs\n"
        << said();
    const QRgb ada = qRgb(0xd0, 0x40, 0x40);
    const QRgb bo = qRgb(0x40, 0x60, 0xd0);
    QImage screen;
    const bool peersShown = waitFor([&] {
        screen = testsupport::rootImage(m_xvfb.name());
        return shows(screen, ada) && shows(screen, bo);
    });
    keep(screen, "road-meeting");
    if (!peersShown) {
        const QString shot = QDir::temp().filePath(QStringLiteral("fresh-clone-road-screen.png"));
        screen.save(shot);
        FAIL() << "both peers' pictures on the screen (the last look: " << shot.toStdString()
               << ")\n"
               << said();
    }
    // They came through the call server: the user and both peers are its
    // meeting's terminals.
    for (const QByteArray &user :
         {"(user " + QByteArray::number(user["suid"].toInt()) + "): joined",
          QByteArray("(user 9001): joined"), QByteArray("(user 9002): joined")})
        EXPECT_TRUE(m_services.callServerOut.contains(user)) << user.constData() << "\n" << said();

    // Leaving hides the meeting window; the meeting program stays for the
    // next meeting.
    ASSERT_NO_FATAL_FAILURE(command({QStringLiteral("-quitmeeting")}));
    ASSERT_TRUE(waitFor([&] {
        screen = testsupport::rootImage(m_xvfb.name());
        return !shows(screen, ada) && !shows(screen, bo);
    })) << "the meeting window hidden after the leave\n"
        << said();
    keep(screen, "road-left");
    // The peers leave the call server's meeting with its only user.
    EXPECT_TRUE(waitFor([&] {
        return m_services.callServerOut.contains("(user 9001): left") &&
               m_services.callServerOut.contains("(user 9002): left");
    })) << said();

    // "forcequit" ends the main program, and the meeting program with it.
    ASSERT_NO_FATAL_FAILURE(command({QStringLiteral("forcequit")}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_main->state() == QProcess::NotRunning; }, kStepLimitMs))
        << said();
    EXPECT_EQ(m_main->exitStatus(), QProcess::NormalExit) << said();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended(meeting.front()); }, kStepLimitMs))
        << "the meeting program ends with the main program\n"
        << said();
}

} // namespace
