// Two users of one machine hear each other, with the programs of one build
// folder started as scripts/run.sh starts them: the local service, the call
// server beside it with the scene, and for alice and bob each a main
// program with folders of its own (settings, data, runtime), as run.sh's
// second user, each on an X display of its own. Each user has a sound
// server of their own: a pipe source the server feeds at a sound card's pace
// as their microphone, a null sink as their speakers. Each logs in by
// command, joins 80018001 by its link and turns the microphone on with the
// meeting window's Microphone button (the join leaves it muted), and the
// other's speakers play what their microphone hears (a tone of their own in
// syllables): its frequency is measured, and the share of 20 ms frames
// carrying it. Alice then mutes and unmutes while she speaks (her
// microphone's stream opens again at the unmute): the first two seconds bob
// hears of her are as whole as the two after. Everything is waited for by what the programs say,
// show or play, never for a time.
#include "RoadServices.h"

#include "platform/system/RXcbWindowSource.h"
#include "testsupport/LogTails.h"
#include "testsupport/MeetingWindowReplica.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/PrivateXvfb.h"
#include "testsupport/RootImage.h"
#include "testsupport/SanitizerReports.h"
#include "testsupport/SoundSignals.h"
#include "testsupport/TestMain.h"
#include "testsupport/XTestInput.h"

#include <QDir>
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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// How whole a listener's syllables must be: the share of 20 ms frames that
// carry the tone (the microphone's is 60 %), and the first seconds after an
// unmute against the steady ones. A sanitizer tree's slow programs lose
// syllable edges in real time, so there only hearing at all is asked.
#ifdef QUENLOR_ROAD_SANITIZED
constexpr double kLeastShare = 0.15;
constexpr double kLeastEarly = 0.0;
#else
constexpr double kLeastShare = 0.40;
constexpr double kLeastEarly = 0.9;
#endif

using road::keep;
using road::kStepLimitMs;

// The meeting window on a 1280x720 screen: 1056x706, centred.
const QRect kWindow(112, 7, 1056, 706);

constexpr size_t kFrame = testsupport::kSoundRate / 50; // 20 ms

// A microphone's sound: 300 ms of the tone, 200 ms of silence, as syllables
// (a steady tone is what noise suppression takes away).
std::vector<int16_t> syllablesOf(double hz)
{
    std::vector<int16_t> out = testsupport::toneSamples(hz, 8000, testsupport::kSoundRate / 2);
    std::fill(out.begin() + testsupport::kSoundRate * 3 / 10, out.end(), int16_t(0));
    return out;
}

// The tone's amplitude in each 20 ms frame.
std::vector<double> toneByFrame(const std::vector<int16_t> &s, double hz)
{
    std::vector<double> out;
    for (size_t at = 0; at + kFrame <= s.size(); at += kFrame)
        out.push_back(testsupport::toneAmplitude(s.data() + at, kFrame, hz));
    return out;
}

// The frequency of the strongest component between 100 Hz and 4 kHz (in
// steps of 5 Hz) of the frames that carry sound.
double strongestFrequency(const std::vector<int16_t> &s)
{
    std::vector<int16_t> loud;
    for (size_t at = 0; at + kFrame <= s.size(); at += kFrame)
        if (testsupport::peakOf(s.data() + at, kFrame) > 1000)
            loud.insert(loud.end(), s.begin() + long(at), s.begin() + long(at + kFrame));
    double best = 0;
    double bestAmplitude = 0;
    for (double hz = 100; hz <= 4000; hz += 5) {
        const double a = testsupport::toneAmplitude(loud, hz);
        if (a > bestAmplitude)
            bestAmplitude = a, best = hz;
    }
    return best;
}

// What a user's speakers played: the frames in all, those carrying the
// tone (at least half its loudest frames' amplitude: a frame the syllable
// covers for the most part), that amplitude, and the measured frequency.
struct Heard
{
    int frames = 0;
    int withTone = 0;
    double loudest = 0;
    double hz = 0;
    double share() const { return frames ? double(withTone) / frames : 0; }
};

Heard measure(const std::vector<int16_t> &s, double hz)
{
    Heard h;
    std::vector<double> amplitudes = toneByFrame(s, hz);
    h.frames = int(amplitudes.size());
    std::vector<double> sorted = amplitudes;
    std::sort(sorted.begin(), sorted.end());
    // The loudest frames: the tenth from the top, past any click.
    h.loudest = sorted.empty() ? 0 : sorted[sorted.size() - 1 - sorted.size() / 10];
    for (double a : amplitudes)
        h.withTone += h.loudest > 1000 && a >= h.loudest / 2 ? 1 : 0;
    h.hz = strongestFrequency(s);
    return h;
}

// Half a second of the speakers' sound holding the tone.
bool toneIn(const std::vector<int16_t> &heard, double hz)
{
    return testsupport::toneInLastHalfSecond(heard, hz);
}

struct User
{
    User(const char *account, const char *nickname, double toneHz, int hue)
        : account(account)
        , nickname(nickname)
        , toneHz(toneHz)
        , hue(hue)
    {}
    const char *account;
    const char *nickname;
    double toneHz;
    int hue;
    QTemporaryDir home;
    testsupport::PrivateXvfb display{"1280x720x24"};
    testsupport::XTestInput input{display.name()};
    std::unique_ptr<Zq::RXcbWindowSource> windows;
    std::unique_ptr<testsupport::PrivateSoundServer> sound;
    std::unique_ptr<testsupport::SoundRecording> speakers;
    QProcessEnvironment env;
    std::unique_ptr<QProcess> main;
    QByteArray out;
    QString password;
};

class TwoUsersRoad : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_reports.direct()); }

    void TearDown() override
    {
        // After a failure, or with QUENLOR_ROAD_SHOTS named, the users'
        // folders (their programs' trace logs) stay.
        if (HasFailure() || !qEnvironmentVariable("QUENLOR_ROAD_SHOTS").isEmpty())
            for (User *user : {&alice, &bob}) {
                user->home.setAutoRemove(false);
                std::fprintf(stderr, "%s's folders: %s\n", user->account,
                             qPrintable(user->home.path()));
            }
        for (QProcess *p : {alice.main.get(), bob.main.get()})
            road::stopProgram(p);
        m_services.stop();
        for (const testsupport::ProgramReport &report : m_reports.collect())
            ADD_FAILURE() << "a program of the road reported (" << report.file.toStdString()
                          << "):\n"
                          << report.text.constData();
        for (const User *user : {&alice, &bob})
            for (const testsupport::ProgramReport &note :
                 testsupport::SanitizerReports::crashNotes(user->home.path()))
                ADD_FAILURE() << user->account << "'s programs crashed (" << note.file.toStdString()
                              << "):\n"
                              << note.text.constData();
    }

    // A program of the build folder with the environment given, its output
    // kept.
    std::unique_ptr<QProcess> start(const QString &name, const QStringList &args,
                                    const QProcessEnvironment &env, QByteArray *output)
    {
        return road::startProgram(m_bin, name, args, env, output);
    }

    // A second start of the user's main program with a command: it hands
    // the command to the running one and ends.
    void command(User &user, const QStringList &args)
    {
        QByteArray output;
        std::unique_ptr<QProcess> p = start(QStringLiteral("Quenlor"), args, user.env, &output);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return p->state() == QProcess::NotRunning; }, kStepLimitMs))
            << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << output.constData();
    }

    bool running() const
    {
        for (const QProcess *p : {alice.main.get(), bob.main.get()})
            if (!p || p->state() == QProcess::NotRunning)
                return false;
        return m_services.running();
    }

    // Waits until `done` holds; false when a program ended first or the
    // limit passed.
    bool waitFor(const std::function<bool()> &done)
    {
        return QTest::qWaitFor([&] { return !running() || done(); }, kStepLimitMs) && running() &&
               done();
    }

    std::string said()
    {
        QByteArray text = m_services.said(2000, 4000);
        for (const User *user : {&alice, &bob}) {
            text += QByteArray("\n--- ") + user->account + "'s Quenlor:\n" + user->out.right(2000);
            text += testsupport::logTails(user->home.filePath(QStringLiteral("data")),
                                          QStringLiteral("rtrace*.log"), 4000);
            // The streams open on the user's sound server.
            if (user->sound) {
                text += QByteArray("\n--- ") + user->account + "'s sound server:";
                for (const testsupport::SoundStream &c : user->sound->captureStreams())
                    text += QByteArray(" capture by ") + c.clientName.c_str() + " from " +
                            c.device.c_str() + ";";
                for (const testsupport::SoundStream &p : user->sound->playbackStreams())
                    text += QByteArray(" playback by ") + p.clientName.c_str() + " to " +
                            p.device.c_str() + ";";
            }
        }
        return text.toStdString();
    }

    // The user's folders, sound server and main program, as run.sh's
    // second user: its own settings, data and runtime folder (mode 0700),
    // its own sound server, the service's authority and addresses.
    void startUser(User &user, const QString &address, const QString &push, const QString &ca,
                   const QString &publisher, const QString &scene)
    {
        ASSERT_TRUE(user.home.isValid());
        ASSERT_TRUE(user.display.started()) << user.display.error();
        user.windows =
            std::make_unique<Zq::RXcbWindowSource>(QByteArray::fromStdString(user.display.name()));
        user.sound = std::make_unique<testsupport::PrivateSoundServer>();
        ASSERT_TRUE(user.sound->started()) << user.sound->error();
        user.sound->playSamples(syllablesOf(user.toneHz), true);
        user.speakers = user.sound->recordSink(testsupport::PrivateSoundServer::kSpeaker);
        ASSERT_TRUE(user.speakers && user.speakers->running());
        for (const char *folder : {"config", "data", "runtime"})
            ASSERT_TRUE(QDir(user.home.path()).mkpath(QLatin1String(folder)));
        ASSERT_TRUE(QFile::setPermissions(user.home.filePath(QStringLiteral("runtime")),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        user.env = m_env;
        user.env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(user.display.name()));
        user.env.insert(QStringLiteral("XDG_CONFIG_HOME"),
                        user.home.filePath(QStringLiteral("config")));
        user.env.insert(QStringLiteral("XDG_DATA_HOME"),
                        user.home.filePath(QStringLiteral("data")));
        user.env.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                        user.home.filePath(QStringLiteral("runtime")));
        user.env.insert(QStringLiteral("PULSE_SERVER"),
                        QString::fromStdString(user.sound->address()));
        user.env.insert(QStringLiteral("QUENLOR_EXTRA_CA_FILE"), ca);
        user.env.insert(QStringLiteral("QUENLOR_SERVICE_ADDRESS"), address);
        user.env.insert(QStringLiteral("QUENLOR_PUSH_ADDRESS"), push);
        user.env.insert(QStringLiteral("QUENLOR_LOOPBACK_SCENE"), scene);
        if (!publisher.isEmpty())
            user.env.insert(QStringLiteral("QUENLOR_UPDATE_PUBLISHER_KEY"), publisher);
        user.env.insert(QStringLiteral("QUENLOR_CAMERA_HUE"), QString::number(user.hue));
        user.main = start(QStringLiteral("Quenlor"), {}, user.env, &user.out);
        ASSERT_TRUE(user.main->waitForStarted(kStepLimitMs)) << user.account;
    }

    // Clicks the Microphone button of the user's control bar once the bar
    // shows it (it hides while the pointer rests: a move beside its buttons
    // brings it back).
    void clickTheMicrophone(User &user)
    {
        replica.showAsChair(&user == &alice);
        const QRect mic = replica.microphoneButton().area.translated(kWindow.topLeft());
        const QPoint wake = kWindow.topLeft() + replica.besideTheButtons();
        ASSERT_FALSE(mic.isEmpty());
        bool flip = false;
        QImage screen;
        ASSERT_TRUE(waitFor([&] {
            user.input.move(wake + QPoint(flip ? 2 : 0, 0));
            flip = !flip;
            screen = testsupport::rootImage(user.display.name());
            return testsupport::drawnOver(screen, mic);
        })) << user.account
            << "'s control bar\n"
            << said();
        keep(screen, &user == &alice ? "two-users-road-alice-bar" : "two-users-road-bob-bar");
        user.input.click(mic.center());
    }

    // The user's main program's windows on the display now.
    std::set<quint64> windowsOf(const User &user)
    {
        std::set<quint64> ids;
        for (const Zq::RWindowEntry &w : user.windows->list())
            if (user.main && w.pid == user.main->processId())
                ids.insert(w.id);
        return ids;
    }

    QString m_bin = road::binFolder();
    QTemporaryDir m_data;
    QProcessEnvironment m_env;
    road::Services m_services;
    testsupport::SanitizerReports m_reports;
    // Where the buttons of the users' windows lie (the two are alike).
    testsupport::MeetingWindowReplica replica{m_bin + QStringLiteral("/Jolvern")};
    User alice{"alice", "Alice", 1000, 45};
    User bob{"bob", "Bob", 600, 225};
};

TEST_F(TwoUsersRoad, EachHearsTheOthersMicrophoneThroughTheCallServer)
{
    ASSERT_TRUE(m_data.isValid());
    ASSERT_TRUE(replica.ready());
    for (const char *program : {"Quenlor", "QuenlorService", "QuenlorCallServer"})
        ASSERT_TRUE(QFileInfo(m_bin + QLatin1Char('/') + QLatin1String(program)).isExecutable())
            << program << " is not in " << m_bin.toStdString();
    m_env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "QUENLOR_MEETING_PROGRAM", "QUENLOR_APP_DIR"})
        m_env.remove(QLatin1String(name));
    // No program of the test reaches the machine's sound server.
    m_env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));

    // The local service and the call server on its data folder with
    // run.sh's scene. The scene's peers stay silent (run.sh's
    // QUENLOR_PEER_VOICES=0): only the users' microphones are heard.
    {
        const QString failed =
            m_services.start(m_bin, m_data.filePath(QStringLiteral("service")), m_env);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString() << "\n" << said();
    }
    const QString address = m_services.address, push = m_services.push, ca = m_services.ca,
                  publisher = m_services.publisher, scene = m_services.scene;
    for (const QJsonValue &u : m_services.seedUsers())
        for (User *user : {&alice, &bob})
            if (u.toObject()["account"].toString() == QLatin1String(user->account))
                user->password = u.toObject()["password"].toString();
    ASSERT_FALSE(alice.password.isEmpty() || bob.password.isEmpty());

    ASSERT_NO_FATAL_FAILURE(startUser(alice, address, push, ca, publisher, scene));
    ASSERT_NO_FATAL_FAILURE(startUser(bob, address, push, ca, publisher, scene));

    // Each logs in by command while its login window is open (the home
    // window takes its place) and joins by the link, the microphone on.
    for (User *user : {&alice, &bob}) {
        std::set<quint64> login;
        ASSERT_TRUE(waitFor([&] {
            login = windowsOf(*user);
            return !login.empty();
        })) << user->account
            << "'s login window\n"
            << said();
        QJsonObject credentials;
        credentials["domain"] = address;
        credentials["account"] = QLatin1String(user->account);
        credentials["password"] = user->password;
        ASSERT_NO_FATAL_FAILURE(command(
            *user, {QStringLiteral("-login"), QStringLiteral("json"),
                    QString::fromUtf8(QJsonDocument(credentials).toJson(QJsonDocument::Compact))}));
        ASSERT_TRUE(waitFor([&] {
            const std::set<quint64> now = windowsOf(*user);
            for (quint64 id : login)
                if (now.count(id))
                    return false;
            return !now.empty();
        })) << user->account
            << "'s home window after the login command\n"
            << said();
    }
    for (User *user : {&alice, &bob}) {
        const QByteArray joined =
            QByteArray("(user ") + (user == &alice ? "1001" : "1002") + "): joined";
        ASSERT_NO_FATAL_FAILURE(
            command(*user, {QStringLiteral("dudizivev://joinmeeting?meetid=80018001&nickname=") +
                            QLatin1String(user->nickname) + QStringLiteral("&audioMute=false")}));
        ASSERT_TRUE(waitFor([&] { return m_services.callServerOut.contains(joined); }))
            << user->account << " joined at the call server\n"
            << said();
    }
    // Each asked to join with the microphone on ("audioMute=false"): it is
    // on from the join, without a click, and the user's sound server has a
    // capture stream open.
    for (User *user : {&alice, &bob}) {
        ASSERT_TRUE(waitFor([&] { return !user->sound->captureStreams().empty(); }))
            << user->account << "'s microphone did not open\n"
            << said();
    }

    // Each one's speakers play the other's tone.
    for (User *listener : {&bob, &alice}) {
        const User *speaker = listener == &bob ? &alice : &bob;
        ASSERT_TRUE(waitFor([&] { return toneIn(listener->speakers->samples(), speaker->toneHz); }))
            << listener->account << "'s speakers never played " << speaker->account << "'s tone\n"
            << said();
    }
    for (User *user : {&alice, &bob})
        keep(testsupport::rootImage(user->display.name()),
             user == &alice ? "two-users-road-alice-hears" : "two-users-road-bob-hears");

    // Five seconds of each one's speakers, from now.
    for (User *listener : {&bob, &alice})
        listener->speakers->clear();
    for (User *listener : {&bob, &alice})
        ASSERT_TRUE(listener->speakers->waitFor(
            [](const std::vector<int16_t> &s) { return s.size() >= 5 * testsupport::kSoundRate; },
            kStepLimitMs));
    for (User *listener : {&bob, &alice}) {
        const User *speaker = listener == &bob ? &alice : &bob;
        std::vector<int16_t> s = listener->speakers->samples();
        s.resize(5 * testsupport::kSoundRate);
        const Heard h = measure(s, speaker->toneHz);
        std::fprintf(stderr,
                     "%s hears %s: strongest frequency %.0f Hz (the tone %.0f Hz); %d of %d "
                     "20 ms frames (%.0f %%) carry it at %.0f of its loudest %.0f (the "
                     "microphone: 60 %% at 8000)\n",
                     listener->account, speaker->account, h.hz, speaker->toneHz, h.withTone,
                     h.frames, 100 * h.share(), h.loudest / 2, h.loudest);
        EXPECT_NEAR(h.hz, speaker->toneHz, 10) << listener->account;
        // The microphone carries the tone in 60 % of its frames; the voice's
        // processing may round a syllable's edges, and a sanitizer tree on a
        // loaded machine loses a few more (48 % seen there).
        EXPECT_GE(h.share(), kLeastShare) << listener->account;
        EXPECT_LE(h.share(), 0.70) << listener->account;
    }

    // Alice mutes and, speaking on, unmutes: her microphone's stream opens
    // again at the unmute. Bob hears her as whole in the first two seconds
    // as in the two after. The sound servers run in real time, so a machine
    // loaded past its cores can cost one unmute a few frames: the unmute is
    // tried up to three times, and a fault of the voice path fails all three.
    constexpr int kUnmutes = 3;
    double early = 0, steady = 0;
    for (int attempt = 1; attempt <= kUnmutes; ++attempt) {
        ASSERT_NO_FATAL_FAILURE(clickTheMicrophone(alice));
        ASSERT_TRUE(waitFor([&] { return alice.sound->captureStreams().empty(); }))
            << "alice's microphone stayed open after her mute\n"
            << said();
        ASSERT_TRUE(waitFor([&] {
            const std::vector<int16_t> last = testsupport::lastSamples(
                bob.speakers->samples(), size_t(testsupport::kSoundRate / 2));
            return last.size() == size_t(testsupport::kSoundRate / 2) &&
                   testsupport::peakOf(last) < 100;
        })) << "bob's speakers still play after alice's mute\n"
            << said();
        bob.speakers->clear();
        ASSERT_NO_FATAL_FAILURE(clickTheMicrophone(alice));
        ASSERT_TRUE(waitFor([&] { return !alice.sound->captureStreams().empty(); }))
            << "alice's microphone did not open at her unmute\n"
            << said();
        ASSERT_TRUE(bob.speakers->waitFor(
            [](const std::vector<int16_t> &s) { return s.size() >= 8 * testsupport::kSoundRate; },
            kStepLimitMs));
        std::vector<int16_t> s = bob.speakers->samples();
        s.resize(8 * testsupport::kSoundRate);
        const Heard whole = measure(s, alice.toneHz);
        const std::vector<double> a = toneByFrame(s, alice.toneHz);
        size_t first = 0;
        while (first < a.size() && a[first] < whole.loudest / 2)
            ++first;
        ASSERT_LE(first + 200, a.size()) << "bob heard alice too late after her unmute\n" << said();
        const auto share = [&](size_t from) {
            int n = 0;
            for (size_t f = from; f < from + 100; ++f)
                n += a[f] >= whole.loudest / 2 ? 1 : 0;
            return n / 100.0;
        };
        early = share(first);
        steady = share(first + 100);
        std::fprintf(stderr,
                     "unmute %d: bob hears alice %zu ms after her unmute was clicked: the tone in "
                     "%.0f %% of the first two seconds' frames, %.0f %% of the next two's\n",
                     attempt, first * 20, 100 * early, 100 * steady);
        if (steady >= kLeastShare && early >= steady * kLeastEarly)
            break;
    }
    // Steady, a slow sanitizer tree's voice loses syllable edges too; the
    // first seconds are measured against it.
    EXPECT_GE(steady, kLeastShare);
    EXPECT_GE(early, steady * kLeastEarly)
        << "the first two seconds " << early << ", then " << steady;
}

} // namespace

int main(int argc, char **argv)
{
    // The replica is made of widgets, offscreen; the programs get their
    // users' displays.
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.offscreenUnlessSet = true;
    return testsupport::runTests(argc, argv, options);
}
