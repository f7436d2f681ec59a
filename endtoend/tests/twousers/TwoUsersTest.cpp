// Two users in one meeting through the machine's one call server, as two
// people on one machine meet: the local service and the call server with
// run.sh's scene beside it; for alice (the meeting's owner, its chair) and bob
// each a meeting client driven as the main program drives it, which starts
// the built meeting program on an X server of that user's own, with the
// user's own settings, data and runtime folders, and a camera hue of its
// own. Both join 80018001: each window shows the other's camera picture; a
// chat line alice types into her window reaches bob's program; bob turns
// his microphone on and alice, the chair, mutes him from her participants
// list; alice silences everyone, bob raises his hand and alice accepts it;
// bob leaves, alice switches
// the waiting room on, and bob joining again waits there until she lets him
// in; bob shares his screen and alice's window shows it; bob draws a stroke
// over his share with the annotation tools and alice's window shows it; bob
// leaves.
// Each step waits for what the programs show or say (the screen of each
// user's display, the drivers' lines, the programs' trace logs, the call
// server's output), never for a time. The windows' own controls are clicked
// and typed into with real input on each user's display, where the meeting
// window's replica puts them.
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/VoiceFormat.h"
#include "platform/mediasdk/voice/VoiceTransport.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/LogTails.h"
#include "testsupport/MeetingWindowReplica.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/PrivateXvfb.h"
#include "testsupport/PseudoTerminal.h"
#include "testsupport/RootImage.h"
#include "testsupport/SanitizerReports.h"
#include "testsupport/ServiceJoin.h"
#include "testsupport/SoundSignals.h"
#include "testsupport/XTestInput.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace {

// A safety limit for a loaded machine, never a pace: each wait ends as soon
// as what it waits for is there. Starting a meeting program and entering the
// room is the longest step.
constexpr int kStepLimitMs = 120000;

// The meeting window on a 1280x720 screen: 1056x706, centred.
const QRect kWindow(112, 7, 1056, 706);

// The Leave button at the right end of the control bar, and its margin.
constexpr int kLeaveWidth = 100;

// The colour of bob's desktop while he shares it: no camera shows it.
const QRgb kSharedDesktop = qRgb(0xe0, 0x80, 0x20);

// The scene's peers, in their scene colours.
const QRgb kAda = qRgb(0xd0, 0x40, 0x40);
const QRgb kBo = qRgb(0x40, 0x60, 0xd0);

bool near(QRgb pixel, QRgb wanted, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

// A folder and what it holds, copied.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &entry :
         source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// How many of the area's points (every fourth pixel each way) show the
// colour.
int pointsOf(const QImage &image, const QRect &area, QRgb colour)
{
    int seen = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4)
            seen += near(image.pixel(x, y), colour, 24) ? 1 : 0;
    return seen;
}

// Whether two pictures of one area differ in more than one in fifty of
// their pixels.
bool differs(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return true;
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            changed += near(a.pixel(x, y), b.pixel(x, y), 40) ? 0 : 1;
    return changed * 50 > a.width() * a.height();
}

// How many of the picture's pixels are dark (text).
int darkPixels(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// Whether the top edge of the area (a text field's outline) is blue over
// most of its width: the field has the focus.
bool outlinedBlue(const QImage &image, const QRect &area)
{
    if (!image.rect().contains(area))
        return false;
    int blue = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool seen = false;
        for (int y = area.top(); y <= area.top() + 2 && !seen; ++y) {
            const QRgb c = image.pixel(x, y);
            seen = qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 20;
        }
        blue += seen ? 1 : 0;
    }
    return blue * 2 > area.width();
}

// How many of the area's points (every second pixel each way) are of the
// meeting's warning red: a muted microphone's mark.
int redPoints(const QImage &image, const QRect &area)
{
    int seen = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 2)
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            seen += qRed(c) > qGreen(c) + 80 && qRed(c) > qBlue(c) + 80 ? 1 : 0;
        }
    return seen;
}

// How many of the area's points (every second pixel both ways) are green:
// a participant's microphone mark while he speaks.
int greenPoints(const QImage &image, const QRect &area)
{
    int seen = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 2)
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            seen += qGreen(c) > qRed(c) + 80 && qGreen(c) > qBlue(c) + 60 ? 1 : 0;
        }
    return seen;
}

// Whether a tile in the area is framed as the one who speaks: the frame is
// a line of pure green at least 30 pixels long, down or across (no camera
// picture of the tests draws one).
bool speakerFramed(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    const auto frameGreen = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return qRed(c) <= 20 && qBlue(c) <= 20 && qGreen(c) >= 235;
    };
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(), run = 0; y <= inside.bottom(); ++y)
            if ((run = frameGreen(x, y) ? run + 1 : 0) >= 30)
                return true;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(), run = 0; x <= inside.right(); ++x)
            if ((run = frameGreen(x, y) ? run + 1 : 0) >= 30)
                return true;
    return false;
}

// How many of the area's points (every pixel) are of a mark's pale grey:
// a device the participant has not.
int palePoints(const QImage &image, const QRect &area)
{
    int seen = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            const int low = std::min({qRed(c), qGreen(c), qBlue(c)});
            const int high = std::max({qRed(c), qGreen(c), qBlue(c)});
            seen += low >= 0xA8 && high <= 0xD8 && high - low <= 16 ? 1 : 0;
        }
    return seen;
}

// Whether the area shows a microphone muted (its mark in red).
bool showsMuted(const QImage &image, const QRect &area)
{
    return redPoints(image, area) >= 6;
}

// How many of the area's points (every second pixel each way) are of a
// raised hand's orange.
int orangePoints(const QImage &image, const QRect &area)
{
    int seen = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 2)
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            seen += qRed(c) > 200 && qGreen(c) > 110 && qGreen(c) < 200 && qBlue(c) < 100 ? 1 : 0;
        }
    return seen;
}

// The columns of the band where grey label text shows, as runs (first and
// last column) apart by ten or more columns without: one run a label. Text
// is grey no lighter than `lightest` in its brightest channel.
std::vector<std::pair<int, int>> labelSpans(const QImage &image, const QRect &band,
                                            int lightest = 170)
{
    std::vector<std::pair<int, int>> spans;
    const QRect inside = band.intersected(image.rect());
    int blank = 10;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        bool text = false;
        for (int y = inside.top(); y <= inside.bottom() && !text; ++y) {
            const QRgb c = image.pixel(x, y);
            const int high = std::max({qRed(c), qGreen(c), qBlue(c)});
            const int low = std::min({qRed(c), qGreen(c), qBlue(c)});
            text = high < lightest && high - low < 30;
        }
        if (text) {
            if (blank >= 10)
                spans.emplace_back(x, x);
            spans.back().second = x;
            blank = 0;
        } else {
            ++blank;
        }
    }
    return spans;
}

// Whether most of the area's points are of the meeting's blue (a primary
// button).
bool blueFilled(const QImage &image, const QRect &area)
{
    if (area.isEmpty() || !image.rect().contains(area))
        return false;
    int blue = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            blue += qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 20 ? 1 : 0;
            ++all;
        }
    return blue * 2 > all;
}

// Each user's synthetic camera draws its pattern in a hue of its own
// (QUENLOR_CAMERA_HUE, which the meeting program inherits from the driver):
// alice's a purple, bob's a green, neither like the scene peers' red and
// blue. A point shows the hue's colour where its strongest channels are the
// hue's and stand well above the third.
enum class Hue { Purple, Green };
constexpr int kPurpleDegrees = 45;
constexpr int kGreenDegrees = 225;

bool showsHue(QRgb c, Hue hue)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return hue == Hue::Purple ? r > g + 70 && b > g + 70 : g > r + 60 && g > b + 60;
}

// How many of the area's points (every fourth pixel each way) show the hue.
int huePoints(const QImage &image, const QRect &area, Hue hue)
{
    int seen = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4)
            seen += showsHue(image.pixel(x, y), hue) ? 1 : 0;
    return seen;
}

// The strip of peers' tiles over the own tile in the meeting's lecture
// layout, inside the tiles' outlines: the rows below the window's bars and
// above the own tile.
const QRect kStrip(kWindow.left(), kWindow.top() + 64, kWindow.width(), 62);

// A tile in the strip is some hundred pixels wide: a camera's picture in it
// covers this many of the strip's points.
constexpr int kTilePoints = 120;

// The own tile, large below the strip in the lecture layout.
const QRect kOwnTile(kWindow.left() + kWindow.width() / 4, kWindow.top() + kWindow.height() / 3,
                     kWindow.width() / 2, kWindow.height() / 3);

// Whether the window shows both scene peers in the strip, the user's own
// camera (`own`) in the own tile, and beside the peers the picture of the
// other user's camera (`other`) or, without one, no camera's picture; never
// the own camera's picture in the strip.
bool stripShows(const QImage &image, Hue own, const Hue *other)
{
    if (pointsOf(image, kStrip, kAda) < 40 || pointsOf(image, kStrip, kBo) < 40)
        return false;
    if (huePoints(image, kOwnTile, own) < kTilePoints)
        return false;
    if (huePoints(image, kStrip, own) >= kTilePoints / 4)
        return false;
    const Hue others = own == Hue::Purple ? Hue::Green : Hue::Purple;
    const int seen = huePoints(image, kStrip, others);
    return other ? seen >= kTilePoints : seen < kTilePoints / 4;
}

// One user: an X server, private folders, and the driver of its meeting
// client.
struct User
{
    User(const char *account, const char *password, const char *nickname, Hue hue)
        : account(account)
        , password(password)
        , nickname(nickname)
        , hue(hue)
    {}

    const char *account;
    const char *password;
    const char *nickname;
    Hue hue;
    testsupport::PrivateXvfb display{"1280x720x24"};
    // Pointer and keys on the user's display.
    testsupport::XTestInput input{display.name()};
    QTemporaryDir home;
    testsupport::ChildProcess driver;
    QByteArray said;
    bool started = false;
    // The user's own sound server (its microphone and speakers), where a
    // test gives one: the meeting program's sound goes there.
    std::unique_ptr<testsupport::PrivateSoundServer> sound;

    // The lines the driver wrote so far.
    QList<QByteArray> lines() const
    {
        QList<QByteArray> out;
        for (const QByteArray &line : said.split('\n'))
            if (!line.isEmpty() && said.contains(line + '\n'))
                out.append(line);
        return out;
    }
    int count(const QByteArray &prefix) const
    {
        int n = 0;
        for (const QByteArray &line : lines())
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }
    QImage screen() const { return testsupport::rootImage(display.name()); }
    void send(const QByteArray &command) { driver.write(command + '\n'); }

    // The meeting program's trace log so far.
    QByteArray meetingLog() const
    {
        return testsupport::logTails(home.filePath(QStringLiteral("data/Jolvern")),
                                     QStringLiteral("rtrace*.log"), 1 << 30);
    }
    int meetingLogCount(const QByteArray &text) const { return meetingLog().count(text); }

    // The end of the meeting program's trace log, for a failure's message.
    std::string traceLog() const
    {
        return testsupport::logTails(home.filePath(QStringLiteral("data")), QStringLiteral("*.log"),
                                     4000)
            .toStdString();
    }
};

class TwoUsers : public ::testing::Test
{
protected:
    void SetUp() override { reportTheSanitizersToFiles(); }

    void TearDown() override
    {
        // The drivers end their meeting programs as their input closes.
        for (User *user : {&alice, &bob}) {
            if (user->driver.state() != QProcess::NotRunning) {
                user->driver.closeWriteChannel();
                if (!user->driver.waitForFinished(60000))
                    user->driver.kill();
                user->driver.waitForFinished(30000);
            }
        }
        if (callServer.state() != QProcess::NotRunning) {
            callServer.terminate();
            if (!callServer.waitForFinished(30000))
                callServer.kill();
            callServer.waitForFinished(30000);
        }
        service.stop();
        EXPECT_NO_FATAL_FAILURE(failOnTheSanitizersReports());
        // With QUENLOR_TWO_USERS_SHOTS naming a folder, the last screens
        // looked at are kept there, and the users' folders (their trace
        // logs) too; after a failure the screens go to the temporary folder.
        const QString shots = qEnvironmentVariable("QUENLOR_TWO_USERS_SHOTS");
        if (HasFailure() || !shots.isEmpty()) {
            const QString folder = shots.isEmpty() ? QDir::tempPath() : shots;
            QDir().mkpath(folder);
            for (const auto &[name, shot] : m_lastShots)
                shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
            std::fprintf(stderr, "The screens last looked at are in %s (two-users-*.png)\n",
                         qPrintable(folder));
        }
        if (!shots.isEmpty())
            for (User *user : {&alice, &bob})
                user->home.setAutoRemove(false);
    }

    // Built with the sanitizers, every program the test starts (the drivers,
    // the meeting programs they start, the call server) writes its report to
    // a file of the test's; the test fails on any, and on a meeting
    // program's crash note. The test's own process keeps the options it
    // started with (the service runs in it: a report there ends the test).
    void reportTheSanitizersToFiles() { ASSERT_TRUE(m_reports.direct()); }
    void failOnTheSanitizersReports()
    {
        for (const testsupport::ProgramReport &report : m_reports.collect())
            ADD_FAILURE() << "a program of the meeting reported (" << report.file.toStdString()
                          << "):\n"
                          << report.text.constData();
        for (const User *user : {&alice, &bob})
            for (const testsupport::ProgramReport &note :
                 testsupport::SanitizerReports::crashNotes(user->home.path()))
                ADD_FAILURE() << user->account << "'s meeting program crashed ("
                              << note.file.toStdString() << "):\n"
                              << note.text.constData();
    }

    // Waits until `done` holds; false when a program it needs ended first or
    // the limit passed.
    bool waitFor(const std::function<bool()> &done)
    {
        const auto running = [this] {
            for (const User *user : {&alice, &bob})
                if (user->started && user->driver.state() == QProcess::NotRunning)
                    return false;
            return m_callServerStopped || callServer.state() != QProcess::NotRunning;
        };
        // `done` is asked once a round, and its last answer is the one
        // returned: a check of a screen may pass and, asked again, find the
        // screen changed since (a control bar that hid meanwhile).
        bool seen = false;
        return QTest::qWaitFor(
                   [&] {
                       if (!running())
                           return true;
                       seen = done();
                       return seen;
                   },
                   kStepLimitMs) &&
               seen;
    }

    // Waits until the user's screen passes `check`; the last screen looked
    // at is kept under `name` for the failure's message.
    bool waitForScreen(User &user, const char *name,
                       const std::function<bool(const QImage &)> &check)
    {
        QImage shot;
        const bool seen = waitFor([&] {
            shot = user.screen();
            return !shot.isNull() && check(shot);
        });
        m_lastShots.emplace_back(QStringLiteral("two-users-") + QLatin1String(user.account) +
                                     QLatin1Char('-') + QLatin1String(name),
                                 shot);
        return seen;
    }

    // The windows the user's display shows, for a failure's message.
    static std::string windowsOn(const User &user)
    {
        std::string text;
        for (const testsupport::ShownWindow &w : testsupport::shownWindows(user.display.name()))
            text += "\"" + w.title.toStdString() + "\" " + std::to_string(w.area.width()) + "x" +
                    std::to_string(w.area.height()) + "+" + std::to_string(w.area.x()) + "+" +
                    std::to_string(w.area.y()) + "; ";
        return text;
    }

    // What the programs said, for a failure's message.
    std::string said() const
    {
        std::string text = "--- the bar: " + m_barWhy + "\n--- QuenlorCallServer:\n" +
                           callServerOut.right(3000).toStdString();
        for (const User *user : {&alice, &bob})
            text += std::string("\n--- driver of ") + user->account + ":\n" +
                    user->said.toStdString() + user->traceLog();
        return text;
    }

    void startDriver(User &user, const QProcessEnvironment &extra = QProcessEnvironment())
    {
        ASSERT_TRUE(user.display.started()) << user.display.error();
        ASSERT_TRUE(user.home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The meeting program on the user's display, as a user's session
        // starts it: its own folders, the service's authority.
        for (const char *name : {"QT_QPA_PLATFORM", "QUENLOR_MEETING_PROGRAM", "QUENLOR_APP_DIR"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(user.display.name()));
        for (const char *folder : {"config", "data", "runtime"})
            ASSERT_TRUE(QDir(user.home.path()).mkpath(QLatin1String(folder)));
        ASSERT_TRUE(QFile::setPermissions(user.home.filePath(QStringLiteral("runtime")),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), user.home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), user.home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                   user.home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QUENLOR_EXTRA_CA_FILE"), service.caFile());
        // The service's push channel, on a port of its own, as run.sh tells
        // the programs (the service's notices, the captions among them,
        // come that way).
        if (!service.pushAddress().isEmpty())
            env.insert(QStringLiteral("QUENLOR_PUSH_ADDRESS"), service.pushAddress());
        env.insert(QStringLiteral("QUENLOR_CAMERA_HUE"),
                   QString::number(user.hue == Hue::Purple ? kPurpleDegrees : kGreenDegrees));
        // The user's own sound server, or none at all: a program of the test
        // never reaches the machine's.
        if (user.sound)
            env.insert(QStringLiteral("PULSE_SERVER"),
                       QString::fromStdString(user.sound->address()));
        else
            env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
        env.insert(extra);
        user.driver.setProcessEnvironment(env);
        User *u = &user;
        QObject::connect(&user.driver, &QProcess::readyReadStandardOutput,
                         [u] { u->said += u->driver.readAllStandardOutput(); });
        user.driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        user.driver.start(QStringLiteral(MEETING_CLIENT_DRIVER),
                          {QStringLiteral("--service"), service.address(),
                           QStringLiteral("--account"), QLatin1String(user.account),
                           QStringLiteral("--password"), QLatin1String(user.password),
                           QStringLiteral("--program"), QStringLiteral(JOLVERN)});
        ASSERT_TRUE(user.driver.waitForStarted(kStepLimitMs)) << user.account;
        user.started = true;
        ASSERT_TRUE(waitFor([&] { return user.count("login ") == 1; })) << said();
        ASSERT_TRUE(user.lines().front().startsWith("login 200 ")) << said();
    }

    // As by a link, the microphone on or, with muted, muted on joining.
    void join(User &user, bool muted = false)
    {
        const int before = user.count("joined ");
        user.send(QByteArray(muted ? "joinmuted 80018001 " : "join 80018001 ") + user.nickname);
        ASSERT_TRUE(waitFor([&] { return user.count("joined ") > before; })) << said();
        ASSERT_TRUE(user.lines().contains("joined 1 0 80018001")) << said();
    }

    // The service and, on its data folder, the call server with run.sh's
    // scene; alice and bob join the meeting, and each window shows the
    // other's camera. Their programs get these environments besides their
    // own.
    void meet(const QProcessEnvironment &alicesEnvironment = QProcessEnvironment(),
              const QProcessEnvironment &bobsEnvironment = QProcessEnvironment())
    {
        ASSERT_NO_FATAL_FAILURE(startTheServers());
        // Each user with a sound server of their own where the test gave
        // none: a program that finds no microphone disables its bar's
        // Microphone button, which the steps that turn it on and off need.
        for (User *user : {&alice, &bob}) {
            if (user->sound)
                continue;
            user->sound = std::make_unique<testsupport::PrivateSoundServer>();
            ASSERT_TRUE(user->sound->started()) << user->sound->error();
        }

        ASSERT_NO_FATAL_FAILURE(startDriver(alice, alicesEnvironment));
        ASSERT_NO_FATAL_FAILURE(startDriver(bob, bobsEnvironment));

        // Alice, the meeting's owner, comes first: her window shows her own
        // camera's picture, the scene's two peers in the strip and nobody else's
        // picture there.
        // With the peers' voices the layout follows the speaking peer, who
        // takes the big tile from the user's own: the pictures are then
        // looked for anywhere in the window.
        const auto shows = [this](const QImage &s, Hue own, const Hue *other) {
            if (!m_peerVoices)
                return stripShows(s, own, other);
            return huePoints(s, kWindow, own) >= kTilePoints &&
                   (!other || huePoints(s, kWindow, *other) >= kTilePoints);
        };
        // Both ask to join with the microphone muted, so that what the
        // cases hear of it is only what they turn on.
        ASSERT_NO_FATAL_FAILURE(join(alice, true));
        ASSERT_TRUE(waitForScreen(alice, "alone",
                                  [&](const QImage &s) { return shows(s, Hue::Purple, nullptr); }))
            << "alice's window shows her camera and the scene's peers, no other picture\n"
            << said();

        // Bob joins the same meeting: each window shows the other's tile with
        // the other's camera picture (the other's hue) beside the scene's peers.
        ASSERT_NO_FATAL_FAILURE(join(bob, true));
        for (User *user : {&alice, &bob}) {
            const Hue other = user->hue == Hue::Purple ? Hue::Green : Hue::Purple;
            EXPECT_TRUE(waitForScreen(*user, "together",
                                      [&](const QImage &s) { return shows(s, user->hue, &other); }))
                << user->account << "'s window shows the other's picture beside the peers\n"
                << said();
        }
        EXPECT_TRUE(waitFor([&] {
            return serverSaid("(user 1001): joined") && serverSaid("(user 1002): joined");
        })) << said();
    }

    // Clicks a button of the user's control bar once the bar shows it (the
    // bar hides while the pointer rests; a move onto the bar beside its
    // buttons brings it back). The program's labels may be wider or
    // narrower than the replica's (the replica draws with the test's fonts):
    // the button is found by its place among the labels the screen shows.
    bool clickOnTheBar(User &user,
                       testsupport::WindowTarget (testsupport::MeetingWindowReplica::*button)()
                           const)
    {
        // Alice, the meeting's owner, is its chair.
        replica.showAsChair(&user == &alice);
        const QRect wanted = (replica.*button)().area;
        // The Leave button at the bar's right end draws its label white on
        // red, which the scan of grey labels leaves out.
        const int end = kWindow.width() - kLeaveWidth;
        std::vector<QRect> buttons;
        for (const QRect &b : replica.labelledBarButtons())
            if (b.center().x() < end)
                buttons.push_back(b);
        const auto index = std::find(buttons.begin(), buttons.end(), wanted) - buttons.begin();
        if (wanted.isEmpty() || index == static_cast<long>(buttons.size())) {
            m_barWhy = "the replica's bar has no such labelled button among " +
                       std::to_string(buttons.size());
            return false;
        }
        // The labels' row, below the icons.
        const QRect band(kWindow.left(), kWindow.top() + wanted.bottom() - 16, end, 13);
        const QPoint wake = kWindow.topLeft() + replica.besideTheButtons();
        bool flip = false;
        QPoint at;
        QImage barSeen;
        const bool shown = waitFor([&] {
            user.input.move(wake + QPoint(flip ? 2 : 0, 0));
            flip = !flip;
            barSeen = user.screen();
            // The lighter grey of a disabled button's label counts too (the
            // Microphone of a user without one).
            const std::vector<std::pair<int, int>> spans = labelSpans(barSeen, band, 215);
            m_barWhy = std::to_string(spans.size()) + " labels on the screen's bar, " +
                       std::to_string(buttons.size()) + " on the replica's";
            if (spans.size() != buttons.size())
                return false;
            at = QPoint((spans[index].first + spans[index].second) / 2,
                        kWindow.top() + wanted.center().y());
            return true;
        });
        if (shown)
            user.input.click(at);
        else
            m_lastShots.emplace_back(QStringLiteral("two-users-") + QLatin1String(user.account) +
                                         QStringLiteral("-bar"),
                                     barSeen);
        return shown;
    }

    // Waits until the user's chat window shows and has drawn itself (its
    // text field is the field's flat white, not what was on the screen
    // before); `at` is where it shows.
    bool waitForChatWindow(User &user, const testsupport::WindowTarget &input, QRect &at)
    {
        return waitFor([&] {
            at = testsupport::shownWindow(user.display.name(), replica.chatWindowTitle());
            return !at.isEmpty() && pointsOf(user.screen(), input.area.translated(at.topLeft()),
                                             qRgb(255, 255, 255)) *
                                            16 * 10 >=
                                        input.area.width() * input.area.height() * 9;
        });
    }

    // run.sh's scene without the peers' raised hands: the chair's answer
    // box for one would come over the window in the middle of a step.
    QString sceneWithoutHands()
    {
        QFile file(QStringLiteral(QUENLOR_RUN_SCENE));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QJsonObject scene = QJsonDocument::fromJson(file.readAll()).object();
        for (auto meeting = scene.begin(); meeting != scene.end(); ++meeting) {
            QJsonObject m = meeting.value().toObject();
            QJsonArray peers = m.value(QStringLiteral("peers")).toArray();
            for (auto peer = peers.begin(); peer != peers.end(); ++peer) {
                QJsonObject p = peer->toObject();
                p.remove(QStringLiteral("handUpMs"));
                *peer = p;
            }
            m.insert(QStringLiteral("peers"), peers);
            *meeting = m;
        }
        const QString path = data.filePath(QStringLiteral("scene.json"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(scene).toJson()) < 0)
            return QString();
        return path;
    }

    // Waits until the user's control bar shows (its button at `button` is
    // drawn) and the screen passes `check`, bringing the bar back while it
    // waits (it hides while the pointer rests).
    bool waitForBar(User &user, const char *name, const QRect &button,
                    const std::function<bool(const QImage &)> &check)
    {
        const QPoint wake = kWindow.topLeft() + replica.besideTheButtons();
        bool flip = false;
        return waitForScreen(user, name, [&](const QImage &s) {
            user.input.move(wake + QPoint(flip ? 2 : 0, 0));
            flip = !flip;
            return testsupport::drawnOver(s, button) && check(s);
        });
    }

    // Where the user's participants panel shows: the topmost window of the
    // panel's width (it has no title; it may show shorter than it is made);
    // empty while it does not show.
    QRect participantsPanelOn(const User &user,
                              const testsupport::MeetingWindowReplica::ParticipantsPanel &panel)
    {
        for (const testsupport::ShownWindow &window :
             testsupport::shownWindows(user.display.name()))
            if (window.area.width() == panel.size.width() &&
                window.area.height() <= panel.size.height())
                return window.area;
        return QRect();
    }

    // Opens the user's participants panel from the bar and waits until it
    // shows and has drawn its search field (the field's flat white); `at`
    // is where it shows.
    bool openParticipants(User &user,
                          const testsupport::MeetingWindowReplica::ParticipantsPanel &panel,
                          QRect &at)
    {
        if (!clickOnTheBar(user, &testsupport::MeetingWindowReplica::participantsButton))
            return false;
        return waitFor([&] {
            at = participantsPanelOn(user, panel);
            const QRect field = panel.search.area.translated(at.topLeft());
            return !at.isEmpty() && pointsOf(user.screen(), field, qRgb(255, 255, 255)) * 16 * 10 >=
                                        field.width() * field.height() * 8;
        });
    }

    // Types bob's name into the search field of the panel shown at `at`, in
    // place of what it held: his row is then the list's only one.
    void lookUpBob(User &user, const testsupport::MeetingWindowReplica::ParticipantsPanel &panel,
                   const QRect &at, const char *step)
    {
        const QRect field = panel.search.area.translated(at.topLeft());
        user.input.click(field.center());
        ASSERT_TRUE(waitForScreen(user, "search-focused",
                                  [&](const QImage &s) { return outlinedBlue(s, field); }))
            << step << ", " << user.account << ": the participants search did not take the focus\n"
            << said();
        ASSERT_TRUE(user.input.key("a", true));
        ASSERT_TRUE(user.input.type(QStringLiteral("Bob")));
    }

    // A part of the panel shown at `at` that keeps to the panel's bottom
    // (its bottom buttons): as far from the shown bottom edge as from the
    // bottom of the panel made.
    static QRect atTheBottom(const QRect &at, const QSize &made, const QRect &part)
    {
        return part.translated(at.left(), at.top() + at.height() - made.height());
    }

    // Alice, the chair, switches the waiting room on: her More menu's
    // call-waiting entry, then its confirmation's accept button; her
    // program hears the switch back from the call server.
    void switchTheWaitingRoomOn()
    {
        const QByteArray heard = "RParticipantBusiness::slot_WaitAreaStateChanged isWaitAreaEnable";
        const int before = alice.meetingLogCount(heard);
        ASSERT_TRUE(clickOnTheBar(alice, &testsupport::MeetingWindowReplica::moreButton))
            << "step 3, alice: her More button\n"
            << said();
        const testsupport::WindowTarget entry = replica.moreMenuCallWait();
        ASSERT_FALSE(entry.area.isEmpty());
        QRect menu;
        ASSERT_TRUE(waitFor([&] {
            menu = testsupport::shownWindow(alice.display.name(), replica.moreMenuTitle());
            return !menu.isEmpty() &&
                   testsupport::drawnOver(alice.screen(), entry.area.translated(menu.topLeft()));
        })) << "step 3, alice: her More menu (\""
            << replica.moreMenuTitle().toStdString()
            << "\") did not show its call-waiting entry; her windows: " << windowsOn(alice) << "\n"
            << said();
        alice.input.click(entry.area.translated(menu.topLeft()).center());
        QRect confirm;
        const QString title = replica.callWaitConfirmTitle();
        ASSERT_TRUE(waitFor([&] {
            confirm = testsupport::shownWindow(alice.display.name(), title);
            return !confirm.isEmpty();
        })) << "step 3, alice: the call-waiting confirmation (\""
            << title.toStdString() << "\") did not show; her windows: " << windowsOn(alice) << "\n"
            << said();
        const QPoint accept =
            confirm.bottomRight() + QPoint(1, 1) - replica.callWaitConfirmAcceptFromBottomRight();
        ASSERT_TRUE(waitForScreen(alice, "3-confirm",
                                  [&](const QImage &s) {
                                      return blueFilled(
                                          s, QRect(accept - QPoint(12, 6), QSize(24, 12)));
                                  }))
            << "step 3, alice: the confirmation's accept button did not show\n"
            << said();
        alice.input.click(accept);
        EXPECT_TRUE(waitFor([&] {
            return testsupport::shownWindow(alice.display.name(), title).isEmpty();
        })) << "step 3, alice: the call-waiting confirmation did not close\n"
            << said();
        ASSERT_TRUE(waitFor([&] { return alice.meetingLogCount(heard) > before; }))
            << "step 3, alice: her program did not hear the waiting room switched on\n"
            << said();
    }

    // Whether the screen shows the meeting window's waiting page: the
    // window's middle is the page's plain background with its line of text,
    // no camera's picture and no peer's tile.
    static bool showsTheWaitingPage(const QImage &s)
    {
        return huePoints(s, kWindow, Hue::Green) == 0 && huePoints(s, kWindow, Hue::Purple) == 0 &&
               pointsOf(s, kStrip, kAda) == 0 && pointsOf(s, kStrip, kBo) == 0 &&
               testsupport::drawnOver(s, kOwnTile);
    }

    // Clicks the Mark button of the user's share bar once its control bar
    // shows: it hides while the pointer is away, and a move onto the strip
    // at the screen's top brings it back. The button is found by its place
    // among the labels the screen shows, as on the meeting window's bar.
    bool clickOnTheShareBar(User &user,
                            const testsupport::MeetingWindowReplica::ShareControlBar &bar)
    {
        return clickOnTheShareBar(user, bar, bar.mark);
    }
    // The same for another of its labelled buttons.
    bool clickOnTheShareBar(User &user,
                            const testsupport::MeetingWindowReplica::ShareControlBar &bar,
                            const QRect &button)
    {
        const auto index =
            std::find(bar.labelledButtons.begin(), bar.labelledButtons.end(), button) -
            bar.labelledButtons.begin();
        if (button.isEmpty() || index == static_cast<long>(bar.labelledButtons.size())) {
            m_barWhy = "the replica's share bar has no such labelled button";
            return false;
        }
        const testsupport::MeetingWindowReplica::ShareTopBar strip = replica.shareTopBar();
        const QPoint wake(640, 6);
        bool flip = false;
        QPoint at;
        const bool shown = waitFor([&] {
            user.input.move(wake + QPoint(flip ? 2 : 0, 0));
            flip = !flip;
            // The bar shows at the screen's top over the share's strip, or,
            // once it hid and the pointer brought it back, under the strip,
            // which stays at the top (the bar comes back without moving
            // what the pointer is on): directly below a window of the
            // strip's height at the top.
            const std::vector<testsupport::ShownWindow> shown =
                testsupport::shownWindows(user.display.name());
            const bool stripAtTheTop =
                std::any_of(shown.begin(), shown.end(), [&](const testsupport::ShownWindow &w) {
                    return w.area.top() == 0 && w.area.height() == strip.size.height();
                });
            QRect control;
            for (const testsupport::ShownWindow &w : shown)
                if (w.area.height() == bar.height &&
                    (w.area.top() == 0 || (stripAtTheTop && w.area.top() == strip.size.height()))) {
                    control = w.area;
                    break;
                }
            if (control.isEmpty()) {
                m_barWhy = "no share control bar on the screen";
                return false;
            }
            const QRect labels(control.left(), control.top() + button.bottom() - 16,
                               control.width(), 13);
            const std::vector<std::pair<int, int>> spans = labelSpans(user.screen(), labels);
            m_barWhy = std::to_string(spans.size()) + " labels on the screen's share bar, " +
                       std::to_string(bar.labelledButtons.size()) + " on the replica's";
            if (spans.size() != bar.labelledButtons.size())
                return false;
            at = QPoint((spans[index].first + spans[index].second) / 2,
                        control.top() + button.center().y());
            return true;
        });
        if (shown)
            user.input.click(at);
        return shown;
    }

    // Where alice's window shows bob's shared screen: the box of the points
    // of his desktop's colour below the strip; empty without any.
    static QRect sharedScreenIn(const QImage &s)
    {
        QRect box;
        const QRect below(kWindow.left(), kStrip.bottom() + 1, kWindow.width(),
                          kWindow.bottom() - kStrip.bottom());
        for (int y = below.top(); y <= below.bottom(); y += 2)
            for (int x = below.left(); x <= below.right(); x += 2)
                if (near(s.pixel(x, y), kSharedDesktop, 24))
                    box |= QRect(x, y, 1, 1);
        return box.width() > 100 && box.height() > 60 ? box : QRect();
    }

    // A point of bob's 1280x720 screen as the tile showing that screen
    // shows it.
    static QPoint onTheTile(const QRect &tile, const QPoint &at)
    {
        return QPoint(tile.left() + at.x() * tile.width() / 1280,
                      tile.top() + at.y() * tile.height() / 720);
    }

    // Of the points a stroke's path is looked at (its middle part, away
    // from where the pen went down and up), how many have a pixel of the
    // annotation pen's red within two pixels: a thin line scaled down in
    // a tile shows blended into the desktop's orange, still far redder.
    static constexpr int kAlongThePath = 9;
    static int penAlong(const QImage &s, const QPoint &from, const QPoint &to)
    {
        const auto red = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; };
        int seen = 0;
        for (int i = 1; i <= kAlongThePath; ++i) {
            const QPoint at = from + (to - from) * i / (kAlongThePath + 1);
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found =
                        s.rect().contains(at + QPoint(dx, dy)) && red(s.pixel(at + QPoint(dx, dy)));
            seen += found ? 1 : 0;
        }
        return seen;
    }

    // The call server's output has the line.
    bool serverSaid(const QByteArray &text) const { return callServerOut.contains(text); }

    // The service and, on its data folder, the call server with run.sh's
    // scene: the service's join answers name the server once it says its
    // address. Call through ASSERT_NO_FATAL_FAILURE.
    void startTheServers()
    {
        ASSERT_TRUE(data.isValid());
        RLocalService::Options options;
        options.dataDir = data.filePath(QStringLiteral("service"));
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << error.toStdString();
        callServer.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&callServer, &QProcess::readyRead,
                         [this] { callServerOut += callServer.readAll(); });
        ASSERT_NO_FATAL_FAILURE(startTheCallServer(0));
    }
    // The call server on a port (0: one it picks), once it says its address.
    void startTheCallServer(int port)
    {
        const int before = callServerOut.count("address: 127.0.0.1:");
        QStringList arguments{
            QStringLiteral("--data-dir"), data.filePath(QStringLiteral("service")),
            QStringLiteral("--port"),     QString::number(port),
            QStringLiteral("--scene"),    sceneWithoutHands()};
        if (m_peerVoices)
            arguments << QStringLiteral("--peer-voices");
        callServer.start(QStringLiteral(CALL_SERVER), arguments);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return callServer.state() == QProcess::NotRunning ||
                       callServerOut.count("address: 127.0.0.1:") > before;
            },
            kStepLimitMs))
            << callServerOut.constData();
        ASSERT_NE(callServer.state(), QProcess::NotRunning) << callServerOut.constData();
    }

    // The call server was stopped on purpose: waits go on without it.
    bool m_callServerStopped = false;
    // The scene's peer whose microphone is on speaks (and her words are the
    // captions of those who switch them on), as run.sh starts the server.
    bool m_peerVoices = false;
    QTemporaryDir data;
    RLocalService service;
    testsupport::ChildProcess callServer;
    QByteArray callServerOut;
    // Where the buttons of the users' windows lie (the two windows are
    // alike).
    testsupport::MeetingWindowReplica replica{QStringLiteral(JOLVERN)};
    User alice{"alice", "alice-local-1", "Alice", Hue::Purple};
    User bob{"bob", "bob-local-2", "Bob", Hue::Green};

private:
    std::vector<std::pair<QString, QImage>> m_lastShots;
    // Where the programs' sanitizer reports go.
    testsupport::SanitizerReports m_reports;

protected:
    // Why the last click on a bar found no button, for a failure's message.
    std::string m_barWhy;
};

TEST_F(TwoUsers, EachSeesTheOtherThroughTheCallServerAndLeavingRemovesTheOther)
{
    ASSERT_NO_FATAL_FAILURE(meet());

    // A chat line: alice opens her chat window from her control bar, types
    // a line into its text field and sends it: her window lists it, and
    // bob's meeting program receives it from her.
    ASSERT_TRUE(replica.ready());
    ASSERT_EQ(replica.size(), kWindow.size()) << "the replica is not the program's window";
    const testsupport::WindowTarget input = replica.chatInput();
    const testsupport::WindowTarget lines = replica.chatMessages();
    ASSERT_FALSE(input.area.isEmpty());
    ASSERT_FALSE(lines.area.isEmpty());
    const QByteArray fromAlice = "RRtcRoomCallBack::onRecvIMMessage from 1001,";
    ASSERT_EQ(bob.meetingLogCount(fromAlice), 0) << said();
    ASSERT_TRUE(clickOnTheBar(alice, &testsupport::MeetingWindowReplica::chatButton))
        << "alice's Chat button\n"
        << said();
    QRect aliceChat;
    ASSERT_TRUE(waitForChatWindow(alice, input, aliceChat)) << "alice's chat window\n" << said();
    const QRect aliceLines = lines.area.translated(aliceChat.topLeft());
    const QImage linesBefore = alice.screen().copy(aliceLines);
    // The text shows in the field before it is sent.
    const QRect aliceInput = input.area.translated(aliceChat.topLeft());
    // Keys go to the window that holds the display's focus, which the
    // program moves to its chat window as the click activates it: the
    // typing waits until the field shows it has the focus (its outline
    // turns blue).
    alice.input.click(aliceInput.center());
    ASSERT_TRUE(waitForScreen(alice, "focused",
                              [&](const QImage &s) { return outlinedBlue(s, aliceInput); }))
        << "alice's chat field did not take the focus\n"
        << said();
    ASSERT_TRUE(alice.input.type(QStringLiteral("Hello Bob, it is Alice")));
    ASSERT_TRUE(waitForScreen(
        alice, "typed", [&](const QImage &s) { return testsupport::drawnOver(s, aliceInput); }))
        << "alice's typing did not show in her chat window\n"
        << said();
    // Bob opens his chat window before the line comes (the screens of both
    // while they chat).
    ASSERT_TRUE(clickOnTheBar(bob, &testsupport::MeetingWindowReplica::chatButton))
        << "bob's Chat button\n"
        << said();
    QRect bobChat;
    ASSERT_TRUE(waitForChatWindow(bob, input, bobChat)) << "bob's chat window\n" << said();
    const QRect bobLines = lines.area.translated(bobChat.topLeft());
    const QImage bobLinesBefore = bob.screen().copy(bobLines);
    // Control and Return send whichever key the user's settings choose.
    ASSERT_TRUE(alice.input.key("Return", true));
    EXPECT_TRUE(waitForScreen(
        alice, "chat", [&](const QImage &s) { return differs(s.copy(aliceLines), linesBefore); }))
        << "alice's chat window lists her line\n"
        << said();
    EXPECT_TRUE(waitFor([&] { return bob.meetingLogCount(fromAlice) == 1; }))
        << "bob's meeting program received no chat line from alice\n"
        << said();
    // Bob's window lists it too: he came after alice, so she is one of those
    // his program learnt of from the room's list, not from a join.
    // (A line from another is drawn in dark text on a pale bubble: its
    // letters are what tell it.)
    EXPECT_TRUE(waitForScreen(bob, "chat",
                              [&](const QImage &s) {
                                  return darkPixels(s.copy(bobLines)) >
                                         darkPixels(bobLinesBefore) + 100;
                              }))
        << "bob's chat window lists alice's line\n"
        << said();
    // Both close their chat windows: Escape, once the window has the focus.
    for (const auto &shown : {std::make_pair(&alice, aliceChat), std::make_pair(&bob, bobChat)}) {
        User *const user = shown.first;
        const QRect field = input.area.translated(shown.second.topLeft());
        user->input.click(field.center());
        ASSERT_TRUE(waitForScreen(*user, "chat-focused",
                                  [&](const QImage &s) { return outlinedBlue(s, field); }))
            << user->account << "'s chat field did not take the focus\n"
            << said();
        ASSERT_TRUE(user->input.key("Escape"));
        EXPECT_TRUE(waitFor([&] {
            return testsupport::shownWindow(user->display.name(), replica.chatWindowTitle())
                .isEmpty();
        })) << user->account
            << "'s chat window did not close\n"
            << said();
    }

    // 1. The chair mutes bob from the participants list. Both came in with
    // their microphones off (both asked to join muted): bob turns
    // his on with his bar's Microphone button, alice's list shows him
    // speaking, she mutes him from his row, and bob's button shows muted.
    replica.showAsChair(false);
    const QRect bobMic = replica.microphoneButton().area.translated(kWindow.topLeft());
    ASSERT_FALSE(bobMic.isEmpty());
    EXPECT_TRUE(waitForBar(bob, "1-muted-at-join", bobMic,
                           [&](const QImage &s) { return showsMuted(s, bobMic); }))
        << "step 1, bob: his Microphone button does not show muted after the join\n"
        << said();
    ASSERT_TRUE(clickOnTheBar(bob, &testsupport::MeetingWindowReplica::microphoneButton))
        << "step 1, bob: his Microphone button\n"
        << said();
    ASSERT_TRUE(waitForBar(bob, "1-unmuted", bobMic,
                           [&](const QImage &s) { return !showsMuted(s, bobMic); }))
        << "step 1, bob: his Microphone button did not turn on\n"
        << said();
    const auto chairPanel = replica.participantsPanel(true);
    ASSERT_FALSE(chairPanel.search.area.isEmpty());
    ASSERT_FALSE(chairPanel.firstRow.isEmpty());
    QRect alicePanel;
    ASSERT_TRUE(openParticipants(alice, chairPanel, alicePanel))
        << "step 1, alice: her participants panel did not show\n"
        << said();
    // Alice looks bob up by his name: his is then the list's only row.
    ASSERT_NO_FATAL_FAILURE(lookUpBob(alice, chairPanel, alicePanel, "step 1"));
    const QRect bobRow = chairPanel.firstRow.translated(alicePanel.topLeft());
    const QRect secondRow = bobRow.translated(0, bobRow.height());
    // The row's marks at its right end: microphone, camera.
    const QRect bobRowMarks(bobRow.right() - 160, bobRow.top(), 160, bobRow.height());
    ASSERT_TRUE(waitForScreen(alice, "1-bob-speaks",
                              [&](const QImage &s) {
                                  return testsupport::drawnOver(s, bobRow) &&
                                         !testsupport::drawnOver(s, secondRow) &&
                                         !showsMuted(s, bobRowMarks);
                              }))
        << "step 1, alice: her list does not show bob alone with his microphone on\n"
        << said();
    // The row's buttons show while the pointer is over it: alice mutes him.
    const QPoint muteAt = bobRow.topLeft() + chairPanel.rowMute;
    alice.input.move(bobRow.center());
    alice.input.move(muteAt);
    alice.input.click(muteAt);
    EXPECT_TRUE(waitForBar(bob, "1-muted-by-chair", bobMic,
                           [&](const QImage &s) { return showsMuted(s, bobMic); }))
        << "step 1, bob: his Microphone button does not show the chair's mute\n"
        << said();
    alice.input.move(alicePanel.center() + QPoint(0, alicePanel.height() / 4));
    EXPECT_TRUE(waitForScreen(alice, "1-bob-muted",
                              [&](const QImage &s) { return showsMuted(s, bobRowMarks); }))
        << "step 1, alice: her list does not show bob muted\n"
        << said();

    // 2. Alice silences everyone (the forced silence: no one may turn his
    // microphone on), so bob raises his hand from his participants panel;
    // alice's window asks her about it and she agrees: he may speak, his
    // microphone comes on and his hand is down.
    // Her panel's forced-silence button and its question in the middle of
    // her window, which set the silence and lift it again.
    const auto forcedSilence = [&](const char *shot) {
        const QRect forced =
            atTheBottom(alicePanel, chairPanel.size, chairPanel.forcedSilence.area);
        ASSERT_FALSE(forced.isEmpty());
        alice.input.click(forced.center());
        const QSize silenceBox = replica.forcedSilenceBoxSize();
        ASSERT_FALSE(silenceBox.isEmpty());
        const QRect box(kWindow.center() - QPoint(silenceBox.width() / 2, silenceBox.height() / 2),
                        silenceBox);
        const QRect confirm = replica.forcedSilenceConfirm().area.translated(box.topLeft());
        ASSERT_FALSE(confirm.isEmpty());
        ASSERT_TRUE(
            waitForScreen(alice, shot, [&](const QImage &s) { return blueFilled(s, confirm); }))
            << "step 2, alice: no question about the forced silence over her window\n"
            << said();
        alice.input.click(confirm.center());
    };
    ASSERT_NO_FATAL_FAILURE(forcedSilence("2-forced-silence-asked"));
    const auto otherPanel = replica.participantsPanel(false);
    ASSERT_FALSE(otherPanel.hands.area.isEmpty());
    // Alice's panel closes first: the question opens in the middle of her
    // window, where the panel would cover it.
    alice.input.click(chairPanel.close.area.translated(alicePanel.topLeft()).center());
    EXPECT_TRUE(waitFor([&] { return participantsPanelOn(alice, chairPanel).isEmpty(); }))
        << "step 2, alice: her participants panel did not close\n"
        << said();
    QRect bobPanel;
    ASSERT_TRUE(openParticipants(bob, otherPanel, bobPanel))
        << "step 2, bob: his participants panel did not show\n"
        << said();
    const QRect bobHands = atTheBottom(bobPanel, otherPanel.size, otherPanel.hands.area);
    // His own row comes first: its marks show his hand once it is up.
    const QRect bobOwnRow = otherPanel.firstRow.translated(bobPanel.topLeft());
    const QRect bobOwnMarks(bobOwnRow.right() - 160, bobOwnRow.top(), 160, bobOwnRow.height());
    bob.input.click(bobHands.center());
    EXPECT_TRUE(waitForScreen(bob, "2-hand-up",
                              [&](const QImage &s) { return orangePoints(s, bobOwnMarks) >= 6; }))
        << "step 2, bob: his row does not show his hand up\n"
        << said();
    // The question opens in the middle of alice's window.
    const QSize boxSize = replica.handBoxSize();
    ASSERT_FALSE(boxSize.isEmpty());
    const QRect aliceBox(kWindow.center() - QPoint(boxSize.width() / 2, boxSize.height() / 2),
                         boxSize);
    const QRect agree = replica.handBoxAgree().area.translated(aliceBox.topLeft());
    ASSERT_FALSE(agree.isEmpty());
    ASSERT_TRUE(
        waitForScreen(alice, "2-hand-asked", [&](const QImage &s) { return blueFilled(s, agree); }))
        << "step 2, alice: no question about bob's raised hand over her window\n"
        << said();
    alice.input.click(agree.center());
    EXPECT_TRUE(waitForScreen(bob, "2-hand-down",
                              [&](const QImage &s) { return orangePoints(s, bobOwnMarks) == 0; }))
        << "step 2, bob: his hand is still up after alice agreed\n"
        << said();
    EXPECT_TRUE(waitForBar(bob, "2-may-speak", bobMic,
                           [&](const QImage &s) { return !showsMuted(s, bobMic); }))
        << "step 2, bob: his microphone did not come on when alice agreed\n"
        << said();
    // Alice's list, opened again (still looking bob up), shows him speaking
    // with his hand down.
    ASSERT_TRUE(openParticipants(alice, chairPanel, alicePanel))
        << "step 2, alice: her participants panel did not show again\n"
        << said();
    ASSERT_NO_FATAL_FAILURE(lookUpBob(alice, chairPanel, alicePanel, "step 2"));
    EXPECT_TRUE(waitForScreen(alice, "2-bob-speaks",
                              [&](const QImage &s) {
                                  return testsupport::drawnOver(s, bobRow) &&
                                         !testsupport::drawnOver(s, secondRow) &&
                                         !showsMuted(s, bobRowMarks) &&
                                         orangePoints(s, bobRowMarks) == 0;
                              }))
        << "step 2, alice: her list does not show bob speaking with his hand down\n"
        << said();
    // She lifts the silence again: bob comes back to a meeting where each
    // may speak.
    ASSERT_NO_FATAL_FAILURE(forcedSilence("2-forced-silence-lifted"));
    for (User *user : {&alice, &bob}) {
        const QRect at = user == &alice ? alicePanel : bobPanel;
        const auto &panel = user == &alice ? chairPanel : otherPanel;
        user->input.click(panel.close.area.translated(at.topLeft()).center());
        EXPECT_TRUE(waitFor([&] { return participantsPanelOn(*user, panel).isEmpty(); }))
            << "step 2, " << user->account << ": the participants panel did not close\n"
            << said();
    }

    // 3. The waiting room. Bob leaves; alice switches it on from her More
    // menu and its confirmation; bob, joining again, waits there: his window shows the
    // waiting page, alice's participants panel lists him on its waiting
    // tab, she lets him in from his row, and each window shows the other
    // again. (Bob comes back rather than a third user: his display, driver
    // and camera are there already.)
    bob.send("leave");
    ASSERT_TRUE(waitFor([&] { return bob.count("left ") == 1; })) << said();
    EXPECT_TRUE(waitForScreen(alice, "3-after-leave",
                              [](const QImage &s) { return stripShows(s, Hue::Purple, nullptr); }))
        << "step 3, alice: bob's tile did not go from her window\n"
        << said();
    ASSERT_NO_FATAL_FAILURE(switchTheWaitingRoomOn());
    const QByteArray bobWaits = "user 1002 waits in the waiting room";
    ASSERT_FALSE(serverSaid(bobWaits)) << said();
    const int joinedBefore = bob.count("joined ");
    bob.send("join 80018001 Bob");
    ASSERT_TRUE(waitFor([&] { return serverSaid(bobWaits); }))
        << "step 3, bob: the call server did not hold him in the waiting room\n"
        << said();
    EXPECT_EQ(bob.count("joined "), joinedBefore)
        << "step 3, bob: his join was answered while he waits\n"
        << said();
    const QRect waitingCancel = replica.waitingPageCancel().area.translated(kWindow.topLeft());
    const QRect joiningCancel = replica.joiningPageCancel().area.translated(kWindow.topLeft());
    ASSERT_FALSE(waitingCancel.isEmpty());
    ASSERT_FALSE(waitingCancel.intersects(joiningCancel));
    ASSERT_TRUE(waitForScreen(bob, "3-waiting",
                              [&](const QImage &s) {
                                  return showsTheWaitingPage(s) &&
                                         testsupport::drawnOver(s, waitingCancel) &&
                                         !testsupport::drawnOver(s, joiningCancel);
                              }))
        << "step 3, bob: his window does not show the waiting page\n"
        << said();
    // Bob gives up waiting with his waiting page's "Cancel Waiting": the
    // server lets him go, his program answers its host that he left, and
    // his window goes; then he joins again and waits once more.
    const QByteArray bobGaveUp = "user 1002 left the waiting room";
    const QByteArray aliceHeardIt = "RCorvendRoomForwarder::onUserLeaveWaitArea 1002";
    const int heardBefore = alice.meetingLogCount(aliceHeardIt);
    const int leftBeforeWaiting = bob.count("left ");
    bob.input.click(waitingCancel.center());
    EXPECT_TRUE(waitFor([&] { return serverSaid(bobGaveUp); }))
        << "step 3, bob: the call server still holds him in the waiting room\n"
        << said();
    EXPECT_TRUE(waitFor([&] { return bob.count("left ") > leftBeforeWaiting; }))
        << "step 3, bob: his program did not answer that he left\n"
        << said();
    EXPECT_TRUE(waitFor([&] { return alice.meetingLogCount(aliceHeardIt) > heardBefore; }))
        << "step 3, alice: her program did not hear that bob no longer waits\n"
        << said();
    EXPECT_TRUE(waitForScreen(bob, "3-waiting-left",
                              [&](const QImage &s) { return !showsTheWaitingPage(s); }))
        << "step 3, bob: his window still shows the waiting page\n"
        << said();
    const int waitsBefore = callServerOut.count(bobWaits);
    const int joinedAgainBefore = bob.count("joined ");
    bob.send("join 80018001 Bob");
    ASSERT_TRUE(waitFor([&] { return callServerOut.count(bobWaits) > waitsBefore; }))
        << "step 3, bob: the call server did not hold him in the waiting room again\n"
        << said();
    ASSERT_TRUE(waitForScreen(bob, "3-waiting-again",
                              [&](const QImage &s) {
                                  return showsTheWaitingPage(s) &&
                                         testsupport::drawnOver(s, waitingCancel);
                              }))
        << "step 3, bob: his window does not show the waiting page again\n"
        << said();
    // Alice's panel shows him on the waiting tab; she lets him in from his
    // row there.
    const auto waitingPanel = replica.participantsPanel(true, true);
    ASSERT_FALSE(waitingPanel.waitingTab.area.isEmpty());
    ASSERT_FALSE(waitingPanel.firstWaitingRow.isEmpty());
    QRect aliceWaiting;
    ASSERT_TRUE(openParticipants(alice, waitingPanel, aliceWaiting))
        << "step 3, alice: her participants panel did not show\n"
        << said();
    // The tab is found by its label in the tabs' row (the labels' widths
    // follow the counts they show): the second of the two. Alice clicks it
    // until the panel shows the waiting list with bob alone in it.
    const QRect tabs(aliceWaiting.left(),
                     aliceWaiting.top() + waitingPanel.waitingTab.area.center().y() - 6,
                     aliceWaiting.width(), 13);
    const QRect waitingRow = waitingPanel.firstWaitingRow.translated(aliceWaiting.topLeft());
    const QRect secondWaitingRow = waitingRow.translated(0, waitingRow.height());
    int labelsSeen = -1;
    ASSERT_TRUE(
        waitForScreen(alice, "3-bob-waits",
                      [&](const QImage &shot) {
                          // A waiting row shows its Allow and Refuse under
                          // the pointer only: the pointer rests on the row.
                          alice.input.move(waitingRow.center());
                          if (testsupport::drawnOver(shot, waitingRow) &&
                              !testsupport::drawnOver(shot, secondWaitingRow))
                              return true;
                          const std::vector<std::pair<int, int>> labels = labelSpans(shot, tabs);
                          labelsSeen = static_cast<int>(labels.size());
                          if (labels.size() == 2)
                              alice.input.click(QPoint((labels[1].first + labels[1].second) / 2,
                                                       tabs.center().y()));
                          return false;
                      }))
        << "step 3, alice: her panel's waiting tab does not list bob alone (" << labelsSeen
        << " labels in the tabs' row)\n"
        << said();
    const QPoint allowAt = waitingRow.topLeft() + waitingPanel.rowAllow;
    alice.input.move(waitingRow.center());
    alice.input.move(allowAt);
    alice.input.click(allowAt);
    ASSERT_TRUE(waitFor([&] { return bob.count("joined ") > joinedAgainBefore; }))
        << "step 3, bob: his join was not answered after alice let him in\n"
        << said();
    EXPECT_EQ(bob.lines().back(), "joined 1 0 80018001") << said();
    EXPECT_TRUE(
        waitForScreen(alice, "3-nobody-waits",
                      [&](const QImage &s) { return !testsupport::drawnOver(s, waitingRow); }))
        << "step 3, alice: bob is still on her waiting tab\n"
        << said();
    alice.input.click(waitingPanel.close.area.translated(aliceWaiting.topLeft()).center());
    EXPECT_TRUE(waitFor([&] { return participantsPanelOn(alice, waitingPanel).isEmpty(); }))
        << "step 3, alice: her participants panel did not close\n"
        << said();
    for (User *user : {&alice, &bob}) {
        const Hue other = user->hue == Hue::Purple ? Hue::Green : Hue::Purple;
        EXPECT_TRUE(waitForScreen(
            *user, "3-admitted", [&](const QImage &s) { return stripShows(s, user->hue, &other); }))
            << "step 3, " << user->account
            << ": the window does not show the other's picture after the admission\n"
            << said();
    }

    // 4. Bob shares his screen: his Share button, the chooser with his
    // screen chosen first, its Share button; alice's program hears that his
    // share runs. (His desktop is painted a colour no camera shows, so that
    // the screens kept show what he shares.)
    const QRgb kDesktop = kSharedDesktop;
    ASSERT_TRUE(testsupport::paintRoot(bob.display.name(), kDesktop));
    const QByteArray bobShares =
        "PelmarkShareBusiness::slot_OtherShareStateChanged userId 1002 state 1";
    ASSERT_EQ(alice.meetingLogCount(bobShares), 0)
        << "step 4, alice: her program heard of bob's share before he shared\n"
        << said();
    ASSERT_TRUE(clickOnTheBar(bob, &testsupport::MeetingWindowReplica::shareButton))
        << "step 4, bob: his Share button\n"
        << said();
    QRect chooser;
    ASSERT_TRUE(waitFor([&] {
        chooser = testsupport::shownWindow(bob.display.name(), replica.shareChooserTitle());
        return !chooser.isEmpty();
    })) << "step 4, bob: his share chooser (\""
        << replica.shareChooserTitle().toStdString()
        << "\") did not show; his windows: " << windowsOn(bob) << "\n"
        << said();
    const QPoint start =
        chooser.bottomRight() + QPoint(1, 1) - replica.shareChooserStartFromBottomRight();
    ASSERT_TRUE(waitForScreen(bob, "4-chooser",
                              [&](const QImage &s) {
                                  return blueFilled(s, QRect(start - QPoint(12, 6), QSize(24, 12)));
                              }))
        << "step 4, bob: his chooser's Share button did not show\n"
        << said();
    bob.input.click(start);
    EXPECT_TRUE(waitFor([&] {
        return testsupport::shownWindow(bob.display.name(), replica.shareChooserTitle()).isEmpty();
    })) << "step 4, bob: his share chooser did not close\n"
        << said();
    EXPECT_TRUE(waitFor([&] { return alice.meetingLogCount(bobShares) == 1; }))
        << "step 4, alice: her program did not hear that bob shares\n"
        << said();
    waitForScreen(bob, "4-sharing", [](const QImage &) { return true; });
    // Alice's big tile shows what bob shares (his desktop's colour over
    // most of it, no camera's picture), and her own camera moves to her
    // tile in the strip beside his.
    // Bob's screen holds his small video window, whose tiles show the
    // cameras (the X11 capture takes every window): a tenth of the tile at
    // most may be a camera's, far less than a camera's tile in its place.
    const auto showsBobsScreen = [&](const QImage &s) {
        const int all = ((kOwnTile.width() + 3) / 4) * ((kOwnTile.height() + 3) / 4);
        return pointsOf(s, kOwnTile, kDesktop) * 2 > all &&
               huePoints(s, kOwnTile, Hue::Purple) * 10 < all &&
               huePoints(s, kOwnTile, Hue::Green) * 10 < all &&
               huePoints(s, kStrip, Hue::Purple) >= kTilePoints &&
               huePoints(s, kStrip, Hue::Green) >= kTilePoints;
    };
    EXPECT_TRUE(waitForScreen(alice, "4-share", showsBobsScreen))
        << "step 4, alice: her share tile does not show bob's screen, or her strip lacks a "
           "camera\n"
        << said();

    // While he shares, bob opens his chat from his share bar's Chat button,
    // and closes it again.
    const testsupport::MeetingWindowReplica::ShareControlBar shareBar = replica.shareControlBar();
    ASSERT_TRUE(clickOnTheShareBar(bob, shareBar, shareBar.chat))
        << "step 4, bob: his share bar's Chat button (" << m_barWhy << ")\n"
        << said();
    QRect bobSharedChat;
    ASSERT_TRUE(waitForChatWindow(bob, input, bobSharedChat))
        << "step 4, bob: his share bar's Chat opened no chat window\n"
        << said();
    waitForScreen(bob, "4-share-bar-chat", [](const QImage &) { return true; });
    {
        const QRect field = input.area.translated(bobSharedChat.topLeft());
        bob.input.click(field.center());
        ASSERT_TRUE(waitForScreen(bob, "4-share-chat-focused",
                                  [&](const QImage &s) { return outlinedBlue(s, field); }))
            << "step 4, bob: his chat field did not take the focus\n"
            << said();
        ASSERT_TRUE(bob.input.key("Escape"));
        EXPECT_TRUE(waitFor([&] {
            return testsupport::shownWindow(bob.display.name(), replica.chatWindowTitle())
                .isEmpty();
        })) << "step 4, bob: his chat window did not close\n"
            << said();
    }

    // 5. Bob annotates what he shares: his share bar's Mark button opens the
    // annotation tools over his screen with the pen, and he drags a stroke
    // across it. His screen and alice's share tile show the pen's red along
    // the stroke's path, where it lies on his screen.
    ASSERT_FALSE(shareBar.mark.isEmpty());
    const QPoint strokeFrom(540, 440), strokeTo(740, 400);
    QRect tile;
    ASSERT_TRUE(waitForScreen(alice, "5-before",
                              [&](const QImage &s) {
                                  tile = sharedScreenIn(s);
                                  return !tile.isEmpty() &&
                                         penAlong(s, onTheTile(tile, strokeFrom),
                                                  onTheTile(tile, strokeTo)) == 0;
                              }))
        << "step 5, alice: her share tile shows no screen of bob's, or it shows the pen's colour "
           "before bob drew\n"
        << said();
    // Before it, bob's bar hides (the program hides it once the pointer is
    // away from it for a while), and the Mark click brings it back: under
    // the share's strip, which stays at the top, where a slower machine
    // finds it at every click.
    {
        const int stripHeight = replica.shareTopBar().size.height();
        ASSERT_GT(stripHeight, 0);
        bob.input.move(QPoint(640, 400));
        ASSERT_TRUE(waitFor([&] {
            const std::vector<testsupport::ShownWindow> shown =
                testsupport::shownWindows(bob.display.name());
            return std::none_of(shown.begin(), shown.end(), [&](const testsupport::ShownWindow &w) {
                return w.area.height() == shareBar.height && w.area.top() <= stripHeight;
            });
        })) << "step 5, bob: his share bar did not hide with the pointer away; his windows: "
            << windowsOn(bob) << "\n"
            << said();
    }
    ASSERT_TRUE(clickOnTheShareBar(bob, shareBar))
        << "step 5, bob: his share bar's Mark button (" << m_barWhy << ")\n"
        << said();
    const QString canvas = testsupport::MeetingWindowReplica::annotationCanvasTitle();
    ASSERT_TRUE(waitFor([&] {
        return !testsupport::shownWindow(bob.display.name(), canvas).isEmpty();
    })) << "step 5, bob: the annotation canvas (\""
        << canvas.toStdString() << "\") did not show; his windows: " << windowsOn(bob) << "\n"
        << said();
    ASSERT_EQ(penAlong(bob.screen(), strokeFrom, strokeTo), 0)
        << "step 5, bob: his screen shows the pen's colour before he drew\n"
        << said();
    QVector<QPoint> stroke;
    for (int i = 0; i <= 10; ++i)
        stroke.append(strokeFrom + (strokeTo - strokeFrom) * i / 10);
    bob.input.drag(stroke);
    EXPECT_TRUE(waitForScreen(
        bob, "5-stroke",
        [&](const QImage &s) { return penAlong(s, strokeFrom, strokeTo) == kAlongThePath; }))
        << "step 5, bob: his screen does not show his stroke\n"
        << said();
    EXPECT_TRUE(waitForScreen(alice, "5-stroke",
                              [&](const QImage &s) {
                                  return penAlong(s, onTheTile(tile, strokeFrom),
                                                  onTheTile(tile, strokeTo)) == kAlongThePath;
                              }))
        << "step 5, alice: her share tile does not show bob's stroke\n"
        << said();

    // Bob leaves from his share bar: its More menu's Leave, then the leave
    // panel's: his tile goes from alice's window, and the server says so.
    const int serverHeard = callServerOut.count("(user 1002): left") +
                            callServerOut.count("(user 1002): the connection ended");
    const int leftBefore = bob.count("left ");
    ASSERT_TRUE(clickOnTheShareBar(bob, shareBar, shareBar.more))
        << "bob: his share bar's More button (" << m_barWhy << ")\n"
        << said();
    QRect more;
    ASSERT_TRUE(waitFor([&] {
        more = testsupport::shownWindow(bob.display.name(), replica.shareMoreMenuTitle());
        return !more.isEmpty();
    })) << "bob: his share bar's More menu (\""
        << replica.shareMoreMenuTitle().toStdString()
        << "\") did not show; his windows: " << windowsOn(bob) << "\n"
        << said();
    const QPoint leaveEntry =
        more.bottomRight() + QPoint(1, 1) - replica.shareMoreLeaveFromBottomRight();
    waitForScreen(bob, "share-bar-more", [](const QImage &) { return true; });
    bob.input.click(leaveEntry);
    const testsupport::MeetingWindowReplica::LeavePanel leavePanel =
        replica.leavePanel(2, "leavemeeting");
    QRect panel;
    ASSERT_TRUE(waitFor([&] {
        for (const testsupport::ShownWindow &w : testsupport::shownWindows(bob.display.name()))
            if (w.title == leavePanel.title && w.area.size() == leavePanel.size)
                panel = w.area;
        return !panel.isEmpty();
    })) << "bob: the More menu's Leave opened no leave panel; his windows: "
        << windowsOn(bob) << "\n"
        << said();
    const QPoint leaveButton = panel.topLeft() + leavePanel.button;
    ASSERT_TRUE(waitForScreen(bob, "share-bar-leave",
                              [&](const QImage &s) {
                                  return blueFilled(
                                      s, QRect(leaveButton - QPoint(12, 6), QSize(24, 12)));
                              }))
        << "bob: the leave panel's Leave button did not show\n"
        << said();
    bob.input.click(leaveButton);
    ASSERT_TRUE(waitFor([&] { return bob.count("left ") > leftBefore; })) << said();
    EXPECT_EQ(bob.lines().back(), "left 1 0") << said();
    // The server hears it as his leave or, when his connection's close
    // overtakes the leave record, as the connection's end.
    EXPECT_TRUE(waitFor([&] {
        return callServerOut.count("(user 1002): left") +
                   callServerOut.count("(user 1002): the connection ended") >
               serverHeard;
    })) << said();
    EXPECT_TRUE(waitForScreen(alice, "after-leave",
                              [](const QImage &s) { return stripShows(s, Hue::Purple, nullptr); }))
        << "bob's tile gone from alice's window\n"
        << said();
}

// Whether the screen shows the picture where the replica draws it: most of
// its opaque pixels alike (the layout window's title bar, whose colours the
// replica's skin-less buttons do not share).
bool showsPicture(const QImage &screen, const QRect &area, const QImage &picture)
{
    if (picture.isNull() || picture.size() != area.size() || !screen.rect().contains(area))
        return false;
    const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, seen = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = wanted.pixel(x, y);
            if (qAlpha(pixel) < 255)
                continue;
            ++opaque;
            seen += near(screen.pixel(area.left() + x, area.top() + y), pixel, 24) ? 1 : 0;
        }
    return opaque > 0 && seen * 10 >= opaque * 9;
}

// The features the test above leaves out, each once with the same two
// users: bob turns his camera off from his bar and on again (alice's window
// shows his picture go and come back); alice lays her window out in each
// layout her layout window offers, in turn, ending with the lecture layout
// the meeting began with, where her window shows both cameras and the
// scene's peers in their places again; she opens the statistics window from
// her title bar's menu and closes it, goes through the pages of the meeting
// settings and closes them, and turns the captions on from her bar and off
// again; both leave.
TEST_F(TwoUsers, TheCameraEachLayoutTheStatisticsAndTheCaptions)
{
    ASSERT_NO_FATAL_FAILURE(meet());
    ASSERT_TRUE(replica.ready());
    ASSERT_EQ(replica.size(), kWindow.size()) << "the replica is not the program's window";

    // 1. Bob's camera off and on again.
    const Hue bobs = Hue::Green;
    ASSERT_TRUE(clickOnTheBar(bob, &testsupport::MeetingWindowReplica::videoButton))
        << "camera, bob: his Video button\n"
        << said();
    EXPECT_TRUE(waitForScreen(alice, "camera-off",
                              [](const QImage &s) { return stripShows(s, Hue::Purple, nullptr); }))
        << "camera, alice: her window still shows bob's picture after he turned his camera off\n"
        << said();
    ASSERT_TRUE(clickOnTheBar(bob, &testsupport::MeetingWindowReplica::videoButton))
        << "camera, bob: his Video button again\n"
        << said();
    EXPECT_TRUE(waitForScreen(alice, "camera-on",
                              [&](const QImage &s) { return stripShows(s, Hue::Purple, &bobs); }))
        << "camera, alice: her window does not show bob's picture after he turned his camera on\n"
        << said();

    // 2. Each layout: the Layout button, the layout window's Change, the
    // layout's miniature on the page Change opens. The window stays up for
    // the next, on its first page again or, after some layouts, still on
    // the miniatures' page. The first page shows the Change button in the
    // meeting's blue where the miniatures' page has grey miniatures; a
    // miniature turns blue only under the pointer, which rests on the
    // window's title between the clicks.
    replica.showAsChair(true);
    const testsupport::WindowTarget close = replica.closeButton();
    ASSERT_FALSE(close.picture.isNull());
    const QRect closeArea = close.area.translated(kWindow.topLeft());
    const auto layoutWindowUp = [&](const QImage &s) {
        return showsPicture(s, closeArea, close.picture);
    };
    const QRect change = replica.changeButton().area.translated(kWindow.topLeft());
    ASSERT_FALSE(change.isEmpty());
    const QPoint onTheTitle = closeArea.center() - QPoint(200, 0);
    const auto onTheFirstPage = [&](const QImage &s) {
        int blue = 0;
        for (int y = change.top(); y <= change.bottom(); ++y)
            for (int x = change.left(); x <= change.right(); ++x) {
                const QRgb c = s.pixel(x, y);
                blue += qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 20 ? 1 : 0;
            }
        return blue >= 20;
    };
    // `page` (when given) gets the miniatures' page as the screen showed it.
    const auto pick = [&](int index, QImage *page) {
        replica.changeButton();
        const QRect miniature = replica.layoutMiniature(index).area.translated(kWindow.topLeft());
        ASSERT_FALSE(miniature.isEmpty());
        if (!layoutWindowUp(alice.screen())) {
            ASSERT_TRUE(clickOnTheBar(alice, &testsupport::MeetingWindowReplica::layoutButton))
                << "layout " << index << ", alice: her Layout button\n"
                << said();
        }
        alice.input.move(onTheTitle);
        bool first = false;
        ASSERT_TRUE(waitForScreen(alice, "layout-window",
                                  [&](const QImage &s) {
                                      first = onTheFirstPage(s);
                                      return layoutWindowUp(s) &&
                                             (first || testsupport::drawnOver(s, miniature, 12));
                                  }))
            << "layout " << index << ", alice: the layout window did not show\n"
            << said();
        if (first) {
            alice.input.click(change.center());
            alice.input.move(onTheTitle);
        }
        QImage before;
        ASSERT_TRUE(waitForScreen(alice, "layout-miniatures",
                                  [&](const QImage &s) {
                                      before = s;
                                      return layoutWindowUp(s) && !onTheFirstPage(s) &&
                                             testsupport::drawnOver(s, miniature, 12);
                                  }))
            << "layout " << index << ", alice: the layout window did not show its miniatures\n"
            << said();
        if (page)
            *page = before;
        alice.input.click(miniature.center());
        alice.input.move(onTheTitle);
        // The window answers the click (the page turned, or the tiles laid
        // out anew).
        EXPECT_TRUE(waitForScreen(
            alice, "layout-picked",
            [&](const QImage &s) { return differs(s.copy(kWindow), before.copy(kWindow)); }))
            << "layout " << index << ", alice: her window did not answer the pick\n"
            << said();
    };
    // The replica's layout window opens afresh, on its first page, before
    // each miniature is asked for (as the program's does at each click).
    int offered = 0;
    while (!replica.changeButton().area.isEmpty() &&
           !replica.layoutMiniature(offered).area.isEmpty())
        ++offered;
    ASSERT_GT(offered, 1);
    // The program's window offers those of them the meeting allows: the
    // miniatures its page shows (the lecture layout, the second, picked
    // while it is looked at).
    QImage page;
    ASSERT_NO_FATAL_FAILURE(pick(1, &page));
    std::vector<int> shown;
    for (int index = 0; index < offered; ++index) {
        replica.changeButton();
        const QRect miniature = replica.layoutMiniature(index).area.translated(kWindow.topLeft());
        if (testsupport::drawnOver(page, miniature, 12))
            shown.push_back(index);
    }
    ASSERT_GT(shown.size(), 1u) << "alice: her layout window shows one layout or none\n" << said();
    // Each in turn, the lecture layout last.
    for (int index : shown) {
        if (index != 1) {
            ASSERT_NO_FATAL_FAILURE(pick(index, nullptr)) << "layout " << index;
        }
    }
    ASSERT_NO_FATAL_FAILURE(pick(1, nullptr));
    ASSERT_TRUE(waitForScreen(alice, "layout-close", layoutWindowUp))
        << "alice: the layout window did not show its close button\n"
        << said();
    alice.input.click(closeArea.center());
    EXPECT_TRUE(waitForScreen(
        alice, "layout-lecture",
        [&](const QImage &s) { return !layoutWindowUp(s) && stripShows(s, Hue::Purple, &bobs); }))
        << "alice: her window is not back in the lecture layout with both cameras\n"
        << said();

    // 3. The statistics: alice's title bar's More button, the statistics
    // entry of the menu it opens below it; the statistics window shows over
    // her window (her program gathers the figures while it shows), and she
    // closes it from its title bar.
    const QRect titleMore = replica.titleBarMoreButton().area.translated(kWindow.topLeft());
    const QRect entry = replica.statisticsEntry().area.translated(kWindow.topLeft());
    const QString statisticsTitle = replica.statisticsWindowTitle();
    const testsupport::WindowTarget statisticsClose = replica.statisticsWindowClose();
    ASSERT_FALSE(titleMore.isEmpty());
    ASSERT_FALSE(entry.isEmpty());
    ASSERT_FALSE(statisticsTitle.isEmpty());
    ASSERT_FALSE(statisticsClose.area.isEmpty());
    QImage underTheEntry;
    ASSERT_TRUE(waitForScreen(alice, "statistics-more",
                              [&](const QImage &s) {
                                  underTheEntry = s.copy(entry);
                                  return testsupport::drawnOver(s, titleMore);
                              }))
        << "statistics, alice: her title bar's More button did not show\n"
        << said();
    alice.input.move(titleMore.center());
    alice.input.click(titleMore.center());
    QImage theEntry;
    const auto menuShows = [&](const QImage &s) {
        theEntry = s.copy(entry);
        return differs(theEntry, underTheEntry);
    };
    ASSERT_TRUE(waitForScreen(alice, "statistics-menu", menuShows))
        << "statistics, alice: the title bar's More opened no menu; her windows: "
        << windowsOn(alice) << "\n"
        << said();
    alice.input.move(entry.center());
    alice.input.click(entry.center());
    QRect statistics;
    ASSERT_TRUE(waitFor([&] {
        statistics = testsupport::shownWindow(alice.display.name(), statisticsTitle);
        return !statistics.isEmpty() &&
               testsupport::drawnOver(alice.screen(),
                                      statisticsClose.area.translated(statistics.topLeft()));
    })) << "statistics, alice: the statistics window (\""
        << statisticsTitle.toStdString() << "\") did not show; her windows: " << windowsOn(alice)
        << "\n"
        << said();
    waitForScreen(alice, "statistics", [](const QImage &) { return true; });
    // The menu goes as the pointer leaves it (until then it holds the
    // pointer: a click elsewhere would only close it).
    const QPoint closeAt = statisticsClose.area.translated(statistics.topLeft()).center();
    alice.input.move(closeAt);
    EXPECT_TRUE(waitForScreen(alice, "statistics-menu-gone",
                              [&](const QImage &s) { return differs(s.copy(entry), theEntry); }))
        << "statistics, alice: the title bar's menu stayed after the pointer left it\n"
        << said();
    alice.input.click(closeAt);
    EXPECT_TRUE(waitFor([&] {
        return testsupport::shownWindow(alice.display.name(), statisticsTitle).isEmpty();
    })) << "statistics, alice: the statistics window did not close\n"
        << said();

    // 4. The meeting settings: alice asks for them as the main program's
    // personal menu does when its user presses its meeting settings (the
    // meeting window itself has no entry for them), naming her window's
    // place; the dialog shows centred over it on its first page; she goes
    // through its pages by their tabs, each page shown before the next
    // (the pages' area changes), and closes it from its title bar.
    {
        const testsupport::MeetingWindowReplica::SettingsDialog settings = replica.settingsDialog();
        ASSERT_FALSE(settings.title.isEmpty());
        ASSERT_GE(settings.tabs.size(), 3u) << "the dialog's general, audio and video pages";
        ASSERT_GT(settings.videoTab, 0);
        ASSERT_FALSE(settings.pages.isEmpty());
        ASSERT_FALSE(settings.close.isEmpty());
        alice.send("settings " + QByteArray::number(kWindow.x()) + ' ' +
                   QByteArray::number(kWindow.y()) + ' ' + QByteArray::number(kWindow.width()) +
                   ' ' + QByteArray::number(kWindow.height()));
        QRect dialog;
        ASSERT_TRUE(waitFor([&] {
            dialog = testsupport::shownWindow(alice.display.name(), settings.title);
            return !dialog.isEmpty() &&
                   testsupport::drawnOver(alice.screen(),
                                          settings.close.translated(dialog.topLeft()));
        })) << "settings, alice: the settings dialog (\""
            << settings.title.toStdString() << "\") did not show; her windows: " << windowsOn(alice)
            << "\n"
            << said();
        EXPECT_EQ(dialog.size(), settings.size) << "settings, alice: the dialog's size";
        EXPECT_LE((dialog.center() - kWindow.center()).manhattanLength(), 2)
            << "settings, alice: the dialog is not centred over her window";
        const QRect pages = settings.pages.translated(dialog.topLeft());
        QImage page;
        ASSERT_TRUE(waitForScreen(alice, "settings-page-1",
                                  [&](const QImage &s) {
                                      page = s.copy(pages);
                                      return testsupport::drawnOver(s, pages);
                                  }))
            << "settings, alice: the dialog's first page did not show\n"
            << said();
        for (size_t i = 1; i < settings.tabs.size(); ++i) {
            const QPoint tab = settings.tabs[i].translated(dialog.topLeft()).center();
            alice.input.move(tab);
            alice.input.click(tab);
            const std::string name = "settings-page-" + std::to_string(i + 1);
            // The video page's preview shows her own camera.
            const bool video = int(i) == settings.videoTab;
            QImage shown;
            ASSERT_TRUE(waitForScreen(alice, name.c_str(),
                                      [&](const QImage &s) {
                                          shown = s.copy(pages);
                                          return differs(shown, page) &&
                                                 (!video ||
                                                  huePoints(s, pages, alice.hue) >= kTilePoints);
                                      }))
                << "settings, alice: the dialog's tab " << i + 1 << " of " << settings.tabs.size()
                << " did not show its page"
                << (video ? " (the video page, with her camera's preview)" : "") << "\n"
                << said();
            page = shown;
        }
        const QPoint close = settings.close.translated(dialog.topLeft()).center();
        alice.input.move(close);
        alice.input.click(close);
        EXPECT_TRUE(waitFor([&] {
            return testsupport::shownWindow(alice.display.name(), settings.title).isEmpty();
        })) << "settings, alice: the settings dialog did not close\n"
            << said();
    }

    // 5. Captions: alice turns them on from her bar: the captions' dark
    // panel shows over the middle of her window's bottom, and her Captions
    // button offers to stop them (its label changes); and off again: the
    // panel goes and the label changes back.
    replica.showAsChair(true);
    const QRect captions = replica.captionsButton().area.translated(kWindow.topLeft());
    ASSERT_FALSE(captions.isEmpty());
    const QRect captionsPanel(kWindow.center().x() - 240, kWindow.bottom() - 160, 480, 40);
    const auto showsTheCaptions = [&](const QImage &s) {
        return pointsOf(s, captionsPanel, qRgb(0x21, 0x23, 0x26)) * 16 * 10 >=
               captionsPanel.width() * captionsPanel.height() * 8;
    };
    QImage captionsOff;
    ASSERT_TRUE(waitForBar(alice, "captions-off", captions,
                           [&](const QImage &s) {
                               captionsOff = s.copy(captions);
                               return !showsTheCaptions(s);
                           }))
        << "captions, alice: her bar did not show its Captions button\n"
        << said();
    ASSERT_TRUE(clickOnTheBar(alice, &testsupport::MeetingWindowReplica::captionsButton))
        << "captions, alice: her Captions button\n"
        << said();
    QImage captionsOn;
    EXPECT_TRUE(waitForBar(alice, "captions-on", captions,
                           [&](const QImage &s) {
                               captionsOn = s.copy(captions);
                               return showsTheCaptions(s) && differs(captionsOn, captionsOff);
                           }))
        << "captions, alice: no captions' panel, or her Captions button does not offer to stop "
           "them\n"
        << said();
    ASSERT_TRUE(clickOnTheBar(alice, &testsupport::MeetingWindowReplica::captionsButton))
        << "captions, alice: her Captions button again\n"
        << said();
    EXPECT_TRUE(waitForBar(alice, "captions-off-again", captions,
                           [&](const QImage &s) {
                               return !showsTheCaptions(s) && differs(s.copy(captions), captionsOn);
                           }))
        << "captions, alice: the captions' panel stayed, or her Captions button still offers to "
           "stop them\n"
        << said();

    bob.send("leave");
    ASSERT_TRUE(waitFor([&] { return bob.count("left ") == 1; })) << said();
    alice.send("leave");
    ASSERT_TRUE(waitFor([&] { return alice.count("left ") == 1; })) << said();
}

// With the scene's peers speaking (the call server as run.sh starts it),
// alice turns the captions on from her bar: Ada, whose microphone is on,
// says her chat line, and its words show in the captions' dark panel, light
// text on it; turned off, the panel goes.
TEST_F(TwoUsers, TheCaptionsShowTheWordsOfTheSpeakingPeer)
{
    m_peerVoices = true;
    ASSERT_NO_FATAL_FAILURE(meet());
    replica.showAsChair(true);
    const QRect captions = replica.captionsButton().area.translated(kWindow.topLeft());
    ASSERT_FALSE(captions.isEmpty());
    const QRect captionsPanel(kWindow.center().x() - 240, kWindow.bottom() - 160, 480, 40);
    const auto showsThePanel = [&](const QImage &s) {
        return pointsOf(s, captionsPanel, qRgb(0x21, 0x23, 0x26)) * 16 * 10 >=
               captionsPanel.width() * captionsPanel.height() * 8;
    };
    // Words on the panel: light points over its dark ground.
    const auto lightPoints = [&](const QImage &s) {
        int seen = 0;
        const QRect inside = captionsPanel.intersected(s.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                seen += qGray(s.pixel(x, y)) >= 180 ? 1 : 0;
        return seen;
    };
    ASSERT_TRUE(waitForBar(alice, "peer-captions-off", captions,
                           [&](const QImage &s) { return !showsThePanel(s); }))
        << "captions, alice: her bar did not show its Captions button\n"
        << said();
    ASSERT_TRUE(clickOnTheBar(alice, &testsupport::MeetingWindowReplica::captionsButton))
        << "captions, alice: her Captions button\n"
        << said();
    EXPECT_TRUE(
        waitForScreen(alice, "peer-captions-words",
                      [&](const QImage &s) { return showsThePanel(s) && lightPoints(s) >= 40; }))
        << "captions, alice: no words of Ada's in her captions' panel\n"
        << said();
    ASSERT_TRUE(clickOnTheBar(alice, &testsupport::MeetingWindowReplica::captionsButton))
        << "captions, alice: her Captions button again\n"
        << said();
    EXPECT_TRUE(waitForScreen(alice, "peer-captions-off-again",
                              [&](const QImage &s) { return !showsThePanel(s); }))
        << "captions, alice: the captions' panel stayed\n"
        << said();
}

// The sound of one user's microphone, a tone in syllables (300 ms of 1 kHz,
// 200 ms of silence), as the other user's speakers play it.
constexpr double kToneHz = 1000;

std::vector<int16_t> syllablesOfTone()
{
    std::vector<int16_t> out = testsupport::toneSamples(kToneHz, 8000, testsupport::kSoundRate / 2);
    std::fill(out.begin() + testsupport::kSoundRate * 3 / 10, out.end(), int16_t(0));
    return out;
}

// Half a second of the speakers' sound: whether the tone is in it, or
// nothing at all.
bool toneIn(const std::vector<int16_t> &heard)
{
    return testsupport::toneInLastHalfSecond(heard, kToneHz);
}
// Whether the tone is in any half second of the speakers' sound from the
// sample given on.
bool toneAnywhereIn(const std::vector<int16_t> &heard, size_t from)
{
    const size_t window = testsupport::kSoundRate / 2;
    for (size_t at = from; at + window <= heard.size(); at += testsupport::kSoundRate / 10) {
        const std::vector<int16_t> part(heard.begin() + static_cast<std::ptrdiff_t>(at),
                                        heard.begin() + static_cast<std::ptrdiff_t>(at + window));
        if (testsupport::toneAmplitude(part, kToneHz) > 1000)
            return true;
    }
    return false;
}
bool silenceIn(const std::vector<int16_t> &heard)
{
    const std::vector<int16_t> last = testsupport::lastSamples(heard, testsupport::kSoundRate / 2);
    return last.size() == size_t(testsupport::kSoundRate / 2) && testsupport::peakOf(last) < 100;
}

// A terminal of the test's own in the meeting, as a client that does not
// follow what it is told: every 20 ms it sends the tone in Opus frames, its
// own mute never set, whatever the chair's mute says. Only the server can
// hold its sound.
class StubbornTalker : public IFOSTREL::IFostrelInfoSink
{
public:
    // conference: the join answer's conference; its call server on port.
    StubbornTalker(const QJsonObject &conference, quint16 port, uint64_t confid)
        : m_confid(confid)
        , m_transport(
              [this](const emvarin::voice::VoicePacket &p) {
                  IFOSTREL::AudioPacket a;
                  emvarin::voice::copyPacketFields(a, p);
                  a.payload = p.payload.data();
                  a.length = p.payload.size();
                  m_client->media().offerAudio(a);
              },
              nullptr)
    {
        IFOSTREL::NetworkFostrel::Endpoint endpoint;
        endpoint.port = port;
        endpoint.ticket = conference.value("callTicket").toString().toStdString();
        m_client = std::make_unique<IFOSTREL::NetworkFostrel>(this, endpoint);
        m_client->InitStack(IFOSTREL::initstack_context{});
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sendFrames(); });
    }
    ~StubbornTalker() override { m_timer.stop(); }
    void OnInitStack(int32_t ok) override { m_stackUp = ok != 0; }
    bool stackUp() const { return m_stackUp; }
    void join(const char *name)
    {
        IFOSTREL::joinconf_context ctx;
        ctx.termUName = name;
        m_client->ReqJoinConf(m_confid, ctx);
    }
    bool joined() const { return m_client->ownTermId() > 0; }
    void talk()
    {
        m_nextUs = emvarin::voice::nowUs();
        m_timer.start(emvarin::voice::kFrameMs);
    }
    int64_t sent() const { return m_transport.sent(); }

private:
    void sendFrames()
    {
        using namespace emvarin::voice;
        const uint64_t now = nowUs();
        while (m_nextUs <= now) {
            int16_t frame[kFrame];
            for (int i = 0; i < kFrame; ++i, ++m_sample)
                frame[i] = int16_t(8000 * std::sin(2 * M_PI * kToneHz * double(m_sample) / kRate));
            if (m_encoder.encode(frame, m_payload))
                m_transport.send(kVoiceSource, m_payload, 60, m_nextUs);
            m_nextUs += kFrameMs * 1000;
        }
    }

    const uint64_t m_confid;
    std::atomic<bool> m_stackUp{false};
    std::unique_ptr<IFOSTREL::NetworkFostrel> m_client;
    emvarin::voice::VoiceEncoder m_encoder;
    emvarin::voice::VoiceTransport m_transport;
    std::vector<uint8_t> m_payload;
    uint64_t m_nextUs = 0;
    int64_t m_sample = 0;
    QTimer m_timer;
};

// Two users hear each other through the call server, each with a sound
// server of their own (a null sink their speakers play into, its monitor
// recorded; a pipe source as their microphone): bob's microphone hears a
// tone in syllables; once he turns his microphone on, alice's speakers play
// it and her window names him as the speaker; his own mute silences them,
// and so does the chair's mute of him from her participants list. His
// microphone pulled out, her list shows him without one, and with one once
// it is back. Bob, joining again with his audio disconnected, opens no
// microphone at all: his sound server has no capture stream of his meeting
// program.
TEST_F(TwoUsers, HearEachOtherThroughTheCallServer)
{
    ASSERT_TRUE(data.isValid());
    RLocalService::Options options;
    options.dataDir = data.filePath(QStringLiteral("service"));
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    ASSERT_TRUE(service.start(options, error)) << error.toStdString();
    callServer.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&callServer, &QProcess::readyRead,
                     [this] { callServerOut += callServer.readAll(); });
    // The scene's peers stay silent: only bob is heard.
    callServer.start(QStringLiteral(CALL_SERVER),
                     {QStringLiteral("--data-dir"), options.dataDir, QStringLiteral("--port"),
                      QStringLiteral("0"), QStringLiteral("--scene"), sceneWithoutHands()});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return callServer.state() == QProcess::NotRunning ||
                   callServerOut.contains("address: 127.0.0.1:");
        },
        kStepLimitMs))
        << callServerOut.constData();
    for (User *user : {&alice, &bob}) {
        user->sound = std::make_unique<testsupport::PrivateSoundServer>();
        ASSERT_TRUE(user->sound->started()) << user->sound->error();
    }
    bob.sound->playSamples(syllablesOfTone(), true);
    const std::unique_ptr<testsupport::SoundRecording> aliceHears =
        alice.sound->recordSink(testsupport::PrivateSoundServer::kSpeaker);
    ASSERT_TRUE(aliceHears && aliceHears->running());
    auto heard = [&] { return aliceHears->samples(); };

    ASSERT_NO_FATAL_FAILURE(startDriver(alice));
    ASSERT_NO_FATAL_FAILURE(startDriver(bob));
    ASSERT_NO_FATAL_FAILURE(join(alice));
    // Bob asks to be muted on joining: his button shows muted, and two
    // seconds of alice's speakers hold no tone of his.
    ASSERT_NO_FATAL_FAILURE(join(bob, true));
    ASSERT_TRUE(replica.ready());
    replica.showAsChair(false);
    const QRect bobMic = replica.microphoneButton().area.translated(kWindow.topLeft());
    ASSERT_FALSE(bobMic.isEmpty());
    ASSERT_TRUE(waitForBar(bob, "sound-muted-at-join", bobMic,
                           [&](const QImage &s) { return showsMuted(s, bobMic); }))
        << "bob asked to be muted on joining, and his Microphone button does not show muted\n"
        << said();
    {
        const size_t from = heard().size();
        ASSERT_TRUE(aliceHears->waitFor([from](const std::vector<int16_t> &s) {
            return s.size() >= from + 2 * testsupport::kSoundRate;
        }));
        EXPECT_FALSE(toneAnywhereIn(heard(), from))
            << "alice hears bob, who asked to be muted on joining\n"
            << said();
    }

    // 1. Bob turns his microphone on: alice hears the tone, and her window
    // names him as the one who speaks.
    const QByteArray bobSpeaks = "RMainScreenBusiness::slot_UserSpeakConfirm user 1002";
    ASSERT_TRUE(clickOnTheBar(bob, &testsupport::MeetingWindowReplica::microphoneButton))
        << "step 1, bob: his Microphone button\n"
        << said();
    ASSERT_TRUE(waitFor([&] { return toneIn(heard()); }))
        << "step 1, alice: her speakers do not play bob's tone\n"
        << said();
    EXPECT_FALSE(bob.sound->captureStreams().empty())
        << "step 1, bob: his sound server has no capture stream while he is heard";
    EXPECT_TRUE(waitFor([&] { return alice.meetingLogCount(bobSpeaks) > 0; }))
        << "step 1, alice: her window did not name bob as the speaker\n"
        << said();
    EXPECT_TRUE(waitForScreen(alice, "sound-bob-framed",
                              [&](const QImage &s) { return speakerFramed(s, kWindow); }))
        << "step 1, alice: her window frames no one as speaking while bob speaks\n"
        << said();
    // Recorded for the issue's note when asked.
    const QString keep = qEnvironmentVariable("QUENLOR_TWO_USERS_SOUND");
    if (!keep.isEmpty()) {
        // Three seconds more of bob speaking.
        const size_t from = heard().size();
        aliceHears->waitFor([from](const std::vector<int16_t> &s) {
            return s.size() >= from + 3 * testsupport::kSoundRate;
        });
        const std::vector<int16_t> s = heard();
        QFile wav(keep);
        if (wav.open(QIODevice::WriteOnly)) {
            const quint32 bytes = quint32(s.size() * 2);
            QByteArray header("RIFF");
            auto le = [&header](quint32 v, int n) {
                for (int i = 0; i < n; ++i)
                    header.append(char((v >> (8 * i)) & 0xff));
            };
            le(36 + bytes, 4);
            header += "WAVEfmt ";
            le(16, 4), le(1, 2), le(1, 2), le(testsupport::kSoundRate, 4),
                le(testsupport::kSoundRate * 2, 4), le(2, 2), le(16, 2);
            header += "data";
            le(bytes, 4);
            wav.write(header);
            wav.write(reinterpret_cast<const char *>(s.data()), qint64(bytes));
        }
        std::fprintf(stderr, "alice's speakers: %zu samples in %s, tone %.0f of 32767\n", s.size(),
                     qPrintable(keep),
                     testsupport::toneAmplitude(testsupport::lastSamples(s, 24000), kToneHz));
    }

    // 2. Bob mutes himself: alice's speakers fall silent.
    ASSERT_TRUE(clickOnTheBar(bob, &testsupport::MeetingWindowReplica::microphoneButton))
        << "step 2, bob: his Microphone button\n"
        << said();
    EXPECT_TRUE(waitFor([&] { return silenceIn(heard()); }))
        << "step 2, alice: her speakers still play after bob muted himself\n"
        << said();
    aliceHears->clear();

    // 3. Carol comes in with a client that sends the tone whatever it is
    // told, and bob turns his microphone on again: alice hears them. The
    // chair's forced silence from her participants panel silences both:
    // bob's client mutes itself, carol's keeps sending, and the server holds
    // it.
    const int cut = callServerOut.lastIndexOf("address: 127.0.0.1:");
    const quint16 port =
        callServerOut.mid(cut + int(qstrlen("address: 127.0.0.1:")), 5).trimmed().toUShort();
    ASSERT_GT(port, 0) << callServerOut.constData();
    const QJsonObject carolsJoin = testsupport::serviceJoinConference(
        [&](const Zq::Http::HttpRequest &r) { return service.handle(r); }, "carol", "carol-local-3",
        "80018001");
    ASSERT_FALSE(carolsJoin.value("callTicket").toString().isEmpty());
    const uint64_t conf = carolsJoin.value("confId").toString().toULongLong();
    ASSERT_GT(conf, 0u);
    // The test's own client trusts the service's authority, as the
    // programs do.
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    StubbornTalker carol(carolsJoin, port, conf);
    ASSERT_TRUE(waitFor([&] { return carol.stackUp(); })) << said();
    carol.join("Carol");
    ASSERT_TRUE(waitFor([&] { return carol.joined(); })) << said();
    carol.talk();
    ASSERT_TRUE(waitFor([&] { return toneIn(heard()); }))
        << "step 3, alice: her speakers do not play carol's tone\n"
        << said();
    ASSERT_TRUE(clickOnTheBar(bob, &testsupport::MeetingWindowReplica::microphoneButton))
        << "step 3, bob: his Microphone button\n"
        << said();
    QImage bobOn;
    EXPECT_TRUE(waitForBar(bob, "sound-bob-on-again", bobMic,
                           [&](const QImage &s) {
                               bobOn = s.copy(bobMic);
                               return !showsMuted(s, bobMic);
                           }))
        << "step 3, bob: his Microphone button does not show his microphone on\n"
        << said();
    const int namedBefore = alice.meetingLogCount(bobSpeaks);
    ASSERT_TRUE(waitFor([&] { return alice.meetingLogCount(bobSpeaks) > namedBefore; }))
        << "step 3, alice: her window did not name bob as the speaker again\n"
        << said();
    const auto chairPanel = replica.participantsPanel(true);
    QRect alicePanel;
    ASSERT_TRUE(openParticipants(alice, chairPanel, alicePanel))
        << "step 3, alice: her participants panel did not show\n"
        << said();
    ASSERT_NO_FATAL_FAILURE(lookUpBob(alice, chairPanel, alicePanel, "step 3"));
    const QRect bobRow = chairPanel.firstRow.translated(alicePanel.topLeft());
    const QRect secondRow = bobRow.translated(0, bobRow.height());
    const QRect bobRowMarks(bobRow.right() - 160, bobRow.top(), 160, bobRow.height());
    ASSERT_TRUE(waitForScreen(alice, "sound-bob-speaks",
                              [&](const QImage &s) {
                                  return testsupport::drawnOver(s, bobRow) &&
                                         !testsupport::drawnOver(s, secondRow) &&
                                         !showsMuted(s, bobRowMarks);
                              }))
        << "step 3, alice: her list does not show bob alone with his microphone on\n"
        << said();
    const QRect forced = atTheBottom(alicePanel, chairPanel.size, chairPanel.forcedSilence.area);
    ASSERT_FALSE(forced.isEmpty());
    alice.input.click(forced.center());
    // The question opens in the middle of her window.
    const QSize boxSize = replica.forcedSilenceBoxSize();
    ASSERT_FALSE(boxSize.isEmpty());
    const QRect aliceBox(kWindow.center() - QPoint(boxSize.width() / 2, boxSize.height() / 2),
                         boxSize);
    const QRect confirm = replica.forcedSilenceConfirm().area.translated(aliceBox.topLeft());
    ASSERT_FALSE(confirm.isEmpty());
    ASSERT_TRUE(waitForScreen(alice, "sound-forced-silence-asked",
                              [&](const QImage &s) { return blueFilled(s, confirm); }))
        << "step 3, alice: no question about the forced silence over her window\n"
        << said();
    alice.input.click(confirm.center());
    // Under the forced silence his bar offers a raised hand where his
    // microphone was.
    EXPECT_TRUE(waitForBar(
        bob, "sound-bob-forced-silent", bobMic,
        [&](const QImage &s) { return !bobOn.isNull() && differs(s.copy(bobMic), bobOn); }))
        << "step 3, bob: his bar still offers his microphone on after the forced silence\n"
        << said();
    // Her list, still open, shows him muted: his microphone's mark red, no
    // longer the green of one who speaks.
    EXPECT_TRUE(waitForScreen(alice, "sound-bob-silenced-in-her-list",
                              [&](const QImage &s) {
                                  return showsMuted(s, bobRowMarks) &&
                                         greenPoints(s, bobRowMarks) == 0;
                              }))
        << "step 3, alice: her list still shows bob speaking after the forced silence\n"
        << said();
    const int64_t sentAtTheMute = carol.sent();
    aliceHears->clear();
    EXPECT_TRUE(waitFor([&] { return silenceIn(heard()); }))
        << "step 3, alice: her speakers still play after the forced silence\n"
        << said();
    // Carol's client sent all along: a second and more of it after the
    // forced silence, none of it heard.
    EXPECT_TRUE(waitFor([&] { return carol.sent() > sentAtTheMute + 50; })) << said();
    aliceHears->clear();
    EXPECT_TRUE(waitFor([&] { return silenceIn(heard()); }))
        << "step 3, alice: carol's sound came through the forced silence\n"
        << said();
    alice.input.click(chairPanel.close.area.translated(alicePanel.topLeft()).center());

    // 4. Bob's microphone is pulled out: alice's list shows him without one
    // (his row's microphone mark pale, not the red of a muted one); put
    // back, he has one again, muted as a microphone that appears starts.
    EXPECT_TRUE(waitFor([&] { return participantsPanelOn(alice, chairPanel).isEmpty(); }))
        << "step 4, alice: her participants panel did not close\n"
        << said();
    // Under the forced silence no one is heard: her window frames no tile
    // as the speaker's, bob's no more than any.
    EXPECT_TRUE(waitForScreen(alice, "sound-no-one-framed",
                              [&](const QImage &s) { return !speakerFramed(s, kWindow); }))
        << "step 3, alice: her window still frames a speaker under the forced silence\n"
        << said();
    ASSERT_TRUE(bob.sound->removeDevice(testsupport::PrivateSoundServer::kMicrophone))
        << bob.sound->error();
    ASSERT_TRUE(openParticipants(alice, chairPanel, alicePanel))
        << "step 4, alice: her participants panel did not show\n"
        << said();
    ASSERT_NO_FATAL_FAILURE(lookUpBob(alice, chairPanel, alicePanel, "step 4"));
    const QRect bobRowNow = chairPanel.firstRow.translated(alicePanel.topLeft());
    // The microphone's mark: 20 pixels square, 36 left of the camera's,
    // whose right edge is 22 from the row's.
    const QRect bobMicMark(bobRowNow.right() + 1 - 22 - 20 - 36, bobRowNow.center().y() - 10, 20,
                           20);
    ASSERT_TRUE(waitForScreen(alice, "sound-bob-without-microphone",
                              [&](const QImage &s) {
                                  return palePoints(s, bobMicMark) >= 6 &&
                                         redPoints(s, bobMicMark) < 3;
                              }))
        << "step 4, alice: her list does not show bob without a microphone\n"
        << said();
    ASSERT_TRUE(bob.sound->addSource(testsupport::PrivateSoundServer::kMicrophone,
                                     testsupport::PrivateSoundServer::kMicrophoneDescription))
        << bob.sound->error();
    EXPECT_TRUE(waitForScreen(alice, "sound-bob-microphone-back",
                              [&](const QImage &s) { return showsMuted(s, bobMicMark); }))
        << "step 4, alice: her list does not show bob's microphone back, muted\n"
        << said();
    alice.input.click(chairPanel.close.area.translated(alicePanel.topLeft()).center());

    // 5. Bob leaves and joins again with his audio disconnected: his
    // meeting program opens no microphone, and his sound server lists no
    // capture stream once alice's program has him in the meeting again.
    bob.send("leave");
    ASSERT_TRUE(waitFor([&] { return bob.count("left ") == 1; })) << said();
    ASSERT_TRUE(waitFor([&] { return bob.sound->captureStreams().empty(); }))
        << "step 5, bob: his microphone stayed open after he left\n"
        << said();
    const int joinsBefore = callServerOut.count("(user 1002): joined");
    bob.send("joinlisten 80018001 Bob");
    ASSERT_TRUE(waitFor([&] { return bob.count("joined ") == 2; })) << said();
    EXPECT_TRUE(waitFor([&] { return callServerOut.count("(user 1002): joined") > joinsBefore; }))
        << "step 5, bob: the call server did not have him in the meeting again\n"
        << said();
    EXPECT_TRUE(bob.sound->captureStreams().empty())
        << "step 5, bob: a listen-only join opened his microphone\n"
        << said();
    for (const testsupport::SoundClient &client : bob.sound->clients())
        EXPECT_EQ(client.name.find("microphone"), std::string::npos)
            << "step 5, bob: a client of his sound server records: " << client.name;
}

// The chair records the meeting: her More menu's recording entry, then the
// question's Confirm. Both windows' title bars show the recording's mark
// while it runs, the same entry stops it, and the call server's record of it
// is in her records list at the service.
TEST_F(TwoUsers, TheChairsRecordingShowsInBothTitleBarsAndIsListed)
{
    ASSERT_NO_FATAL_FAILURE(meet());
    // The title bar right of the network mark, where the meeting's name and
    // its marks show: the recording's mark is the one in red there.
    const QRect marks(kWindow.left() + 70, kWindow.top(), 730, 30);
    const auto marked = [&](const QImage &s) { return redPoints(s, marks) >= 6; };
    const auto unmarked = [&](const QImage &s) { return redPoints(s, marks) < 3; };
    ASSERT_TRUE(unmarked(alice.screen()))
        << "alice: a red mark in her title bar before the recording";
    ASSERT_TRUE(unmarked(bob.screen())) << "bob: a red mark in his title bar before the recording";
    const auto switchTheRecording = [&](const char *step) {
        ASSERT_TRUE(clickOnTheBar(alice, &testsupport::MeetingWindowReplica::moreButton))
            << step << ", alice: her More button\n"
            << said();
        const testsupport::WindowTarget entry = replica.moreMenuRecord();
        ASSERT_FALSE(entry.area.isEmpty());
        QRect menu;
        ASSERT_TRUE(waitFor([&] {
            menu = testsupport::shownWindow(alice.display.name(), replica.moreMenuTitle());
            return !menu.isEmpty() &&
                   testsupport::drawnOver(alice.screen(), entry.area.translated(menu.topLeft()));
        })) << step
            << ", alice: her More menu did not show its recording entry; her windows: "
            << windowsOn(alice) << "\n"
            << said();
        alice.input.click(entry.area.translated(menu.topLeft()).center());
        const QSize boxSize = replica.recordConfirmSize();
        ASSERT_FALSE(boxSize.isEmpty());
        const QRect box(kWindow.center() - QPoint(boxSize.width() / 2, boxSize.height() / 2),
                        boxSize);
        const QRect confirm = replica.recordConfirmAccept().area.translated(box.topLeft());
        ASSERT_FALSE(confirm.isEmpty());
        ASSERT_TRUE(waitForScreen(alice, (std::string(step) + "-asked").c_str(),
                                  [&](const QImage &s) { return blueFilled(s, confirm); }))
            << step << ", alice: no question about the recording over her window\n"
            << said();
        alice.input.click(confirm.center());
    };
    ASSERT_NO_FATAL_FAILURE(switchTheRecording("record"));
    EXPECT_TRUE(waitForScreen(alice, "record-on", marked))
        << "record, alice: her title bar shows no recording mark\n"
        << said();
    EXPECT_TRUE(waitForScreen(bob, "record-on", marked))
        << "record, bob: his title bar shows no recording mark\n"
        << said();

    ASSERT_NO_FATAL_FAILURE(switchTheRecording("record-stop"));
    EXPECT_TRUE(waitFor([&] { return serverSaid("recording "); })) << said();
    EXPECT_TRUE(waitFor([&] { return callServerOut.contains(" ended ("); }))
        << "record-stop: the call server did not end the recording\n"
        << said();
    EXPECT_TRUE(waitForScreen(alice, "record-off", unmarked))
        << "record-stop, alice: her title bar still shows the recording mark\n"
        << said();
    EXPECT_TRUE(waitForScreen(bob, "record-off", unmarked))
        << "record-stop, bob: his title bar still shows the recording mark\n"
        << said();
    // Her records list at the service has it, under the meeting's name.
    const auto call = [&](const std::string &path, const std::string &body, const QString &token) {
        Zq::Http::HttpRequest r;
        r.method = "POST";
        r.path = path;
        r.body = body;
        if (!token.isEmpty())
            r.headers["authorization"] = token.toStdString();
        return QByteArray::fromStdString(service.handle(r).body);
    };
    const QString token =
        QJsonDocument::fromJson(call("/api/v3/user/login", "account=alice&pwd=alice-local-1", {}))
            .object()
            .value("data")
            .toObject()
            .value("token")
            .toString();
    const QByteArray list = call("/api/v3/record/getRecordList", "pageNum=1&pageSize=20", token);
    EXPECT_TRUE(list.contains("Weekly sync")) << list.constData();
}

// Far-end camera control: bob's camera is a PTZ camera on his first serial
// line (a pseudo-terminal stands in for the camera: the test reads what
// reaches it), with VISCA as its stored control protocol, and bob allows
// the chair to steer it. Alice, the chair, opens bob's row's menu in her
// participants panel, takes the camera control, and holds the camera
// panel's tilt-up button: the camera's line gets VISCA's tilt up for camera
// 1, and the stop once she lets go.
TEST_F(TwoUsers, TheChairSteersTheOthersCameraOnItsSerialLine)
{
    testsupport::PseudoTerminal camera;
    ASSERT_TRUE(camera.ok());
    // Each program in a program folder of its own, whose settings offer the
    // camera control (the deployment's switch); bob's also allow the chair
    // to steer his camera without asking, and his database keeps his
    // camera's control protocol (VISCA on the first serial line).
    const QString shipped = QFileInfo(QStringLiteral(JOLVERN)).absolutePath() + "/config";
    const auto programFolder = [&](User &user, int cameraPower) {
        const QString app = user.home.filePath(QStringLiteral("app"));
        EXPECT_TRUE(copyFolder(shipped, app + "/config"));
        QSettings settings(app + "/config/davevo.ini", QSettings::IniFormat);
        settings.setValue(QStringLiteral("/video/videoptzctrauthority"), true);
        if (cameraPower > 0)
            settings.setValue(QStringLiteral("/video/cameractrpower"), cameraPower);
        settings.sync();
        EXPECT_EQ(settings.status(), QSettings::NoError);
        return app;
    };
    ASSERT_TRUE(alice.home.isValid() && bob.home.isValid());
    const QString alicesApp = programFolder(alice, 0);
    const QString bobsApp = programFolder(bob, 1);
    ASSERT_TRUE(QDir().mkpath(bobsApp + "/database/nologin"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bobs-cameras"));
        db.setDatabaseName(bobsApp + "/database/nologin/user.db");
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CONTROLPROTOCOL (HWUNIQNAME "
                                          "varchar(300) primary key, CONTROLTYPLE INTEGER, "
                                          "PROTOCOLTYPE INTEGER)")));
        ASSERT_TRUE(q.exec(
            QStringLiteral("INSERT INTO CONTROLPROTOCOL VALUES ('synthetic:pattern', 0, 3)")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bobs-cameras"));
    QProcessEnvironment alices;
    alices.insert(QStringLiteral("QUENLOR_APP_DIR"), alicesApp);
    QProcessEnvironment bobs;
    bobs.insert(QStringLiteral("QUENLOR_APP_DIR"), bobsApp);
    bobs.insert(QStringLiteral("QUENLOR_PTZ_COM1"), QString::fromStdString(camera.slave()));
    ASSERT_NO_FATAL_FAILURE(meet(alices, bobs));

    // Bob's program tells the others who may steer his camera: alice's
    // program hears it.
    const QByteArray allowed = "RRtcRoomCallBack::onUserVideoPowerConfirm 1002 power 1";
    ASSERT_TRUE(waitFor([&] { return alice.meetingLogCount(allowed) > 0; }))
        << "alice's program did not hear that bob allows his camera's control\n"
        << said();

    // Alice looks bob up in her participants panel and opens his row's menu.
    const auto chairPanel = replica.participantsPanel(true);
    ASSERT_FALSE(chairPanel.firstRow.isEmpty());
    QRect alicePanel;
    ASSERT_TRUE(openParticipants(alice, chairPanel, alicePanel))
        << "alice: her participants panel did not show\n"
        << said();
    ASSERT_NO_FATAL_FAILURE(lookUpBob(alice, chairPanel, alicePanel, "camera control"));
    const QRect bobRow = chairPanel.firstRow.translated(alicePanel.topLeft());
    const QRect secondRow = bobRow.translated(0, bobRow.height());
    ASSERT_TRUE(waitForScreen(alice, "ptz-bob-alone",
                              [&](const QImage &s) {
                                  return testsupport::drawnOver(s, bobRow) &&
                                         !testsupport::drawnOver(s, secondRow);
                              }))
        << "alice: her list does not show bob alone\n"
        << said();
    const testsupport::MeetingWindowReplica::AttendeeMenu menuMade =
        replica.attendeeMenuForTheChair(alicesApp);
    ASSERT_FALSE(menuMade.cameraControl.isEmpty());
    const QPoint moreAt = bobRow.topLeft() + chairPanel.rowMore;
    // The row shows its More button while the pointer is over the row: the
    // button's place looks otherwise than with the pointer away.
    const QRect moreArea(moreAt - QPoint(16, 8), QSize(32, 16));
    alice.input.move(alicePanel.center() + QPoint(0, alicePanel.height() / 4));
    QImage away;
    ASSERT_TRUE(waitForScreen(alice, "ptz-row-away", [&](const QImage &s) {
        away = s.copy(moreArea);
        return !away.isNull();
    }));
    bool flip = false;
    ASSERT_TRUE(waitForScreen(alice, "ptz-row-hovered",
                              [&](const QImage &s) {
                                  alice.input.move(moreAt + QPoint(flip ? 1 : 0, 0));
                                  flip = !flip;
                                  return differs(s.copy(moreArea), away);
                              }))
        << "alice: bob's row did not show its More button\n"
        << said();
    alice.input.click(moreAt);
    QRect menu;
    ASSERT_TRUE(waitFor([&] {
        for (const testsupport::ShownWindow &w : testsupport::shownWindows(alice.display.name()))
            // Beside the panel: on its right, or on its left where the panel
            // stands at the screen's right edge.
            if (w.area.width() == menuMade.width &&
                (w.area.left() > alicePanel.left() || w.area.center().x() < alicePanel.left())) {
                menu = w.area;
                return true;
            }
        return false;
    })) << "alice: bob's row's menu did not show; her windows: "
        << windowsOn(alice) << "\n"
        << said();
    // The menu stands right of the panel, partly past the screen's edge, and
    // goes unless the pointer comes into it soon: she moves onto its entry.
    const QRect entry = menuMade.cameraControl.translated(menu.topLeft())
                            .intersected(QRect(QPoint(0, 0), alice.screen().size()));
    alice.input.move(entry.center());
    ASSERT_TRUE(waitForScreen(alice, "ptz-menu",
                              [&](const QImage &s) { return testsupport::drawnOver(s, entry); }))
        << "alice: the menu's camera-control entry did not show at " << entry.x() << ","
        << entry.y() << " " << entry.width() << "x" << entry.height()
        << "; her windows: " << windowsOn(alice) << "\n"
        << said();
    alice.input.click(entry.center());

    // The camera panel shows over her window; she holds its tilt-up button.
    const testsupport::MeetingWindowReplica::CameraPanel panelMade = replica.cameraControlPanel();
    ASSERT_FALSE(panelMade.up.isEmpty());
    QRect panel;
    ASSERT_TRUE(waitFor([&] {
        for (const testsupport::ShownWindow &w : testsupport::shownWindows(alice.display.name()))
            if (w.area.size() == panelMade.size) {
                panel = w.area;
                return testsupport::drawnOver(alice.screen(),
                                              panelMade.up.translated(panel.topLeft()));
            }
        return false;
    })) << "alice: the camera panel did not show; her windows: "
        << windowsOn(alice) << "\n"
        << said();
    using Bytes = testsupport::PseudoTerminal::Bytes;
    const QPoint up = panelMade.up.translated(panel.topLeft()).center();
    alice.input.move(up);
    alice.input.press(up);
    EXPECT_EQ(camera.read(9, std::chrono::milliseconds(kStepLimitMs)),
              (Bytes{0x81, 0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x01, 0xFF}))
        << "bob's camera did not get the tilt up\n"
        << said();
    alice.input.release();
    EXPECT_EQ(camera.read(9, std::chrono::milliseconds(kStepLimitMs)),
              (Bytes{0x81, 0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x03, 0xFF}))
        << "bob's camera did not get the stop\n"
        << said();
    EXPECT_TRUE(camera.pending().empty());
}

// The call server stops in the middle of a meeting, and comes back.
class TwoUsersLosingTheCallServer : public TwoUsers
{
protected:
    // The call server stops in the middle of a meeting: both meeting
    // programs notice the lost connection and, once the automatic attempts
    // are used up, offer "Rejoin" on their leave panel. The server comes
    // back on its port; each user presses Rejoin, is at the server again and
    // the panel goes. Then the server stops once more and bob, left with the
    // failed reconnection, leaves: his program answers the leave, and once
    // the server is back alice rejoins without him. With `pictures`, each
    // window is also looked at after each rejoin (its own camera, the
    // other's picture, the scene's peers).
    void loseTheCallServerAndRejoin(bool pictures)
    {
        ASSERT_NO_FATAL_FAILURE(meet());
        const int at = callServerOut.lastIndexOf("address: 127.0.0.1:");
        ASSERT_GE(at, 0);
        const int port = callServerOut.mid(at + int(qstrlen("address: 127.0.0.1:")), 5)
                             .split('\n')
                             .front()
                             .trimmed()
                             .toInt();
        ASSERT_GT(port, 0) << callServerOut.constData();
        const auto stopTheCallServer = [&] {
            m_callServerStopped = true;
            callServer.terminate();
            ASSERT_TRUE(callServer.waitForFinished(30000));
        };
        const QByteArray lost = "RRtcRoomCallback::onChannelFailover 0";
        const QByteArray failed = "RRtcRoomCallback::onChannelFailover 2";
        const testsupport::MeetingWindowReplica::LeavePanel rejoinPanel =
            replica.leavePanel(4, "rejoinmeeting");
        // The user's leave panel of the lost connection, once it shows.
        const auto rejoinOffered = [&](User &user, QRect &panel) {
            return waitFor([&] {
                for (const testsupport::ShownWindow &w :
                     testsupport::shownWindows(user.display.name()))
                    if (w.title == rejoinPanel.title && w.area.size() == rejoinPanel.size)
                        panel = w.area;
                return !panel.isEmpty();
            });
        };

        ASSERT_NO_FATAL_FAILURE(stopTheCallServer());
        std::map<const User *, QRect> panels;
        for (User *user : {&alice, &bob}) {
            EXPECT_TRUE(waitFor([&] { return user->meetingLogCount(lost) > 0; }))
                << user->account << "'s program did not notice the stopped call server\n"
                << said();
            EXPECT_TRUE(waitFor([&] { return user->meetingLogCount(failed) > 0; }))
                << user->account << "'s reconnection did not end while the server was away\n"
                << said();
            ASSERT_TRUE(rejoinOffered(*user, panels[user]))
                << user->account
                << ": no leave panel offering Rejoin; the windows: " << windowsOn(*user) << "\n"
                << said();
        }
        waitForScreen(alice, "rejoin-offered", [](const QImage &) { return true; });

        m_callServerStopped = false;
        const int aliceJoins = callServerOut.count("(user 1001): joined");
        const int bobJoins = callServerOut.count("(user 1002): joined");
        ASSERT_NO_FATAL_FAILURE(startTheCallServer(port));
        for (User *user : {&alice, &bob}) {
            const QPoint rejoin = panels[user].topLeft() + rejoinPanel.button;
            ASSERT_TRUE(waitForScreen(*user, "rejoin-button",
                                      [&](const QImage &s) {
                                          return blueFilled(
                                              s, QRect(rejoin - QPoint(12, 6), QSize(24, 12)));
                                      }))
                << user->account << ": the Rejoin button did not show\n"
                << said();
            user->input.move(rejoin);
            user->input.click(rejoin);
        }
        // Back at the server (the tiles kept the last pictures from before the
        // loss meanwhile, so the screens alone do not tell).
        EXPECT_TRUE(waitFor([&] {
            return callServerOut.count("(user 1001): joined") > aliceJoins &&
                   callServerOut.count("(user 1002): joined") > bobJoins;
        })) << "the rejoins did not reach the call server again\n"
            << said();
        for (User *user : {&alice, &bob}) {
            EXPECT_TRUE(waitFor([&] {
                for (const testsupport::ShownWindow &w :
                     testsupport::shownWindows(user->display.name()))
                    if (w.title == rejoinPanel.title && w.area.size() == rejoinPanel.size)
                        return false;
                return true;
            })) << user->account
                << ": the leave panel stayed after the rejoin\n"
                << said();
            if (!pictures)
                continue;
            const Hue other = user->hue == Hue::Purple ? Hue::Green : Hue::Purple;
            EXPECT_TRUE(
                waitForScreen(*user, "rejoined",
                              [&](const QImage &s) { return stripShows(s, user->hue, &other); }))
                << user->account
                << "'s window does not show his own camera and the other's picture after the "
                   "rejoin\n"
                << said();
        }

        // Lost again; bob leaves from the failed reconnection: his program
        // answers the leave (the host then ends it), and once the server is
        // back alice's window no longer shows him.
        const int bobFailed = bob.meetingLogCount(failed);
        const int aliceFailed = alice.meetingLogCount(failed);
        ASSERT_NO_FATAL_FAILURE(stopTheCallServer());
        ASSERT_TRUE(waitFor([&] {
            return bob.meetingLogCount(failed) > bobFailed &&
                   alice.meetingLogCount(failed) > aliceFailed;
        })) << said();
        const int leftBefore = bob.count("left ");
        bob.send("leave");
        EXPECT_TRUE(waitFor([&] { return bob.count("left ") > leftBefore; }))
            << "bob's leave after the failed reconnection was not answered\n"
            << said();
        EXPECT_EQ(bob.meetingLogCount("RMainScreenBusiness::leaveMeeting not is InMeeting"), 0)
            << said();
        m_callServerStopped = false;
        const int aliceJoinsAgain = callServerOut.count("(user 1001): joined");
        ASSERT_NO_FATAL_FAILURE(startTheCallServer(port));
        QRect alicePanel;
        ASSERT_TRUE(rejoinOffered(alice, alicePanel)) << said();
        const QPoint rejoin = alicePanel.topLeft() + rejoinPanel.button;
        alice.input.move(rejoin);
        alice.input.click(rejoin);
        EXPECT_TRUE(waitFor([&] {
            return callServerOut.count("(user 1001): joined") > aliceJoinsAgain;
        })) << said();
        EXPECT_EQ(callServerOut.count("(user 1002): joined"), bobJoins + 1)
            << "bob is back at the server after he left\n"
            << said();
        if (!pictures)
            return;
        EXPECT_TRUE(
            waitForScreen(alice, "rejoined-alone",
                          [](const QImage &s) { return stripShows(s, Hue::Purple, nullptr); }))
            << "alice's window still shows bob after he left\n"
            << said();
    }
};

TEST_F(TwoUsersLosingTheCallServer, ItIsNoticedRejoinReachesItAgainAndALeaveIsAnswered)
{
    loseTheCallServerAndRejoin(false);
}

// The same, looking at the windows after each rejoin: the restarted call
// server numbers the terminals afresh, and each window still shows its own
// camera, the other's picture and the scene's peers, each in its own place
// (the room's members as the server tells them after the rejoin replace the
// table kept from before the loss, the video selection asks the restarted
// server for every picture again, and each program tells it its camera is
// on).
TEST_F(TwoUsersLosingTheCallServer, TheWindowsShowThePicturesAgainAfterTheRejoin)
{
    loseTheCallServerAndRejoin(true);
}

} // namespace
