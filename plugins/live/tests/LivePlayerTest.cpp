// The live player on real media: files the media generator makes, a
// 127.0.0.1 server that stalls, SDL's dummy sound driver. Stop from every
// state, many start/stop cycles, the pictures at a slow receiver, no sound
// device or no sound at all.
#include "plugins/live/player/VideoPlayerLive.h"

#include "platform/mediagen/MediaGen.h"
#include "testsupport/EnvironmentRestorer.h"
#include "testsupport/HttpServer.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/QtMessageCapture.h"
#include "testsupport/QtWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace Lives;

namespace {

class LivePlayerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        s_dir = new QTemporaryDir;
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // Made once per name for the suite.
    static QString media(const char *name, int seconds, bool audio = true, bool video = true,
                         int width = 320, int height = 180)
    {
        const QString path = s_dir->filePath(QString::fromLatin1(name));
        if (!QFileInfo::exists(path)) {
            mediagen::Options o;
            o.out = path.toStdString();
            o.seconds = seconds;
            o.audio = audio;
            o.video = video;
            o.width = width;
            o.height = height;
            std::string error;
            EXPECT_TRUE(mediagen::generate(o, error)) << error;
        }
        return path;
    }

    static QTemporaryDir *s_dir;
};

QTemporaryDir *LivePlayerTest::s_dir = nullptr;

// The frame index a generated picture shows in its top blocks; -1 for a
// flash.
int indexOf(const RLiveFrame &frame)
{
    int index = 0;
    const int block = frame.width / 16;
    const int y = frame.height / 8;
    for (int bit = 0; bit < 16; ++bit) {
        const auto luma =
            static_cast<unsigned char>(frame.y.at(y * frame.width + bit * block + block / 2));
        index = (index << 1) | (luma > 128 ? 1 : 0);
    }
    return index == 0xffff ? -1 : index;
}

// Counts the pictures on the receiving (GUI) thread and lets each go, as the
// window does; a spy would keep them all and hold the player's window of
// pending pictures full.
struct FrameCounter : QObject
{
    explicit FrameCounter(RAbstractPlayer *player)
    {
        QObject::connect(player, &RAbstractPlayer::sig_GetOneFrameYuv, this,
                         [this](const RLiveFrame &) { ++count; });
    }
    int count = 0;
};

// The file's bytes at each path, sent as a live is: without a length, the
// connection closed at the end.
void serveAsLive(testsupport::HttpServer &server, const QString &file,
                 std::initializer_list<const char *> paths)
{
    QFile source(file);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file.toStdString();
    const auto bytes = std::make_shared<std::string>(source.readAll().toStdString());
    testsupport::HttpResponse live;
    live.raw = [bytes](const std::function<bool(const std::string &)> &write) {
        if (write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n"))
            write(*bytes);
    };
    for (const char *path : paths)
        server.route("*", path, live);
}

int stoppedCount(const QSignalSpy &states)
{
    int n = 0;
    for (const QList<QVariant> &args : states)
        n += args.at(0).toInt() == RAbstractPlayer::Stopped ? 1 : 0;
    return n;
}

} // namespace

TEST_F(LivePlayerTest, StopsFromEveryStateOnceAndQuickly)
{
    const QString file = media("three.ts", 3);
    const QString shortFile = media("short.ts", 1);
    testsupport::HttpServer stalling;
    testsupport::HttpResponse silent;
    silent.silent = true;
    stalling.route("*", "/live.ts", silent);

    struct Case
    {
        const char *name;
        QString url;
        std::function<void(VideoPlayerLive &)> reach; // brings the player to the state
    } cases[] = {
        {"before run", QString(), [](VideoPlayerLive &) {}},
        {"stalled open", QString::fromStdString(stalling.baseUrl() + "/live.ts"),
         [&](VideoPlayerLive &) {
             ASSERT_TRUE(testsupport::waitForRequestsRunningEvents(stalling, 1, 30000));
         }},
        {"playing", file,
         [](VideoPlayerLive &p) {
             ASSERT_TRUE(QTest::qWaitFor([&] { return p.framesSent() > 3; }, 30000));
         }},
        {"paused", file,
         [](VideoPlayerLive &p) {
             ASSERT_TRUE(QTest::qWaitFor([&] { return p.framesSent() > 3; }, 30000));
             ASSERT_TRUE(p.pause());
             EXPECT_EQ(p.state(), RAbstractPlayer::Paused);
             EXPECT_FALSE(p.pause()) << "paused already";
         }},
        {"ended", shortFile,
         [&](VideoPlayerLive &p) {
             ASSERT_TRUE(QTest::qWaitFor([&] { return p.isFinished(); }, 30000));
             EXPECT_EQ(p.state(), RAbstractPlayer::Stopped);
             EXPECT_FALSE(p.play(shortFile)) << "one live per player, also once it ended";
         }},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        stalling.clearRequests();
        VideoPlayerLive player;
        QSignalSpy states(&player, &RAbstractPlayer::sig_StateChanged);
        FrameCounter frames(&player);
        if (!c.url.isEmpty()) {
            ASSERT_TRUE(player.play(c.url));
        }
        c.reach(player);
        const bool wasStopped = player.state() == RAbstractPlayer::Stopped;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(player.stop(true), !wasStopped) << "false on a stopped player";
        EXPECT_LT(clock.elapsed(), 2000) << "stop does not wait for the network";
        EXPECT_TRUE(player.isFinished() || c.url.isEmpty());
        EXPECT_EQ(player.state(), RAbstractPlayer::Stopped);
        QCoreApplication::processEvents();
        EXPECT_EQ(stoppedCount(states), c.url.isEmpty() ? 0 : 1) << "stopped is told once";
        for (const QList<QVariant> &args : states)
            EXPECT_NE(args.at(0).toInt(), int(RAbstractPlayer::Playing)) << "play tells no state";
        QCoreApplication::processEvents();
        const int seen = frames.count;
        QCoreApplication::processEvents();
        EXPECT_EQ(frames.count, seen) << "no picture after stop";
        EXPECT_FALSE(player.play(file)) << "one live per player";
        EXPECT_FALSE(player.stop(true)) << "stopped already";
        QCoreApplication::processEvents();
        EXPECT_EQ(stoppedCount(states), c.url.isEmpty() ? 0 : 1) << "and nothing told again";
    }
}

TEST_F(LivePlayerTest, HundredStartStopCycles)
{
    const QString file = media("three.ts", 3);
    for (int i = 0; i < 100; ++i) {
        auto player = std::make_unique<VideoPlayerLive>();
        ASSERT_TRUE(player->play(file));
        if (i % 3 == 1)
            (void)QTest::qWaitFor([&] { return player->framesSent() > 0; }, 30000);
        player->stop(i % 2 == 0);
        player.reset(); // waits for the thread when stop did not
    }
}

// At 320 pixels the decoder pads its chroma rows and the pictures leave in
// the player's own planes; at 1280 they leave in the decoder's, kept by the
// frame: either way each arrives whole, in order, and as it was decoded.
TEST_F(LivePlayerTest, PicturesInOrderAtASlowReceiver)
{
    struct Case
    {
        const char *name;
        int width;
        int height;
    } cases[] = {{"three.ts", 320, 180}, {"three-720p.ts", 1280, 720}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = media(c.name, 3, true, true, c.width, c.height);
        VideoPlayerLive player;
        std::vector<int> indices;
        bool sizes = true;
        QObject receiver; // on this (the GUI) thread: pictures arrive queued
        const int w = c.width;
        const int h = c.height;
        QObject::connect(
            &player, &RAbstractPlayer::sig_GetOneFrameYuv, &receiver, [&](const RLiveFrame &f) {
                sizes = sizes && f.width == w && f.height == h && f.y.size() == w * h &&
                        f.u.size() == (w / 2) * (h / 2) && f.v.size() == (w / 2) * (h / 2);
                const int before = indexOf(f);
                QThread::msleep(60); // slower than the stream's 25 pictures a second
                // Read again after the wait: nothing wrote the picture meanwhile.
                indices.push_back(indexOf(f) == before ? before : -2);
            });
        ASSERT_TRUE(player.play(file));
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.isFinished(); }, 30000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(sizes);
        ASSERT_GT(indices.size(), 10u);
        int last = -1;
        for (int index : indices) {
            EXPECT_NE(index, -2) << "a picture changed under its receiver";
            if (index < 0)
                continue; // a flash
            EXPECT_GT(index, last) << "in order, never twice";
            last = index;
        }
        EXPECT_GT(player.framesDropped(), 0) << "a slow receiver makes the player drop, not wait";
    }
}

TEST_F(LivePlayerTest, NoSoundStillPlaysAtItsPace)
{
    struct Case
    {
        const char *name;
        QString file;
        std::string device;
    } cases[] = {
        {"no sound in the stream", media("silent.ts", 2, false), "default"},
        {"no such sound device", media("two.ts", 2), "no such device"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VideoPlayerLive player;
        player.setOutputDevice(c.device);
        FrameCounter frames(&player);
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(player.play(c.file));
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count >= 25; }, 30000))
            << "pictures keep coming without a sound device";
        EXPECT_GT(clock.elapsed(), 700) << "a second of pictures takes about a second";
        player.stop(true);
    }
}

// A stream without pictures or without sound says which it lacks on the
// standard output, and plays on with what it has.
TEST_F(LivePlayerTest, AStreamWithoutPicturesOrSoundSaysSo)
{
    struct Case
    {
        const char *name;
        QString file;
        const char *said;
        const char *notSaid;
    } cases[] = {
        {"no sound", media("silent.ts", 2, false), "Didn't find a audio stream.\n",
         "Didn't find a video stream."},
        {"no pictures", media("sound-only.ts", 2, true, false), "Didn't find a video stream.\n",
         "Didn't find a audio stream."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VideoPlayerLive player;
        FrameCounter frames(&player);
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(player.play(c.file));
        // Pictures, or the sound's clock, show that it plays.
        const bool plays =
            QTest::qWaitFor([&] { return frames.count > 0 || player.currentTime() > 0.2; }, 30000);
        const std::string said = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(plays);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(said.find(c.notSaid), std::string::npos) << said;
        EXPECT_EQ(player.state(), RAbstractPlayer::Playing);
        EXPECT_TRUE(player.stop(true));
    }
}

namespace {

// An AVI of one second: 64 x 48 raw pictures and 48 kHz mono sound, either
// under a tag that no decoder knows (`videoTag`, `audioTag`, 0 for the
// real one). A sound of more channels than a decoder takes (over 512) is
// one whose decoder does not open; it then holds a few samples a packet.
// With `channels` below 0 the file has no sound at all.
bool writeTaggedAvi(const QString &path, uint32_t videoTag, uint32_t audioTag, int channels = 1)
{
    AVFormatContext *out = nullptr;
    const std::string file = path.toStdString();
    if (avformat_alloc_output_context2(&out, nullptr, "avi", file.c_str()) < 0)
        return false;
    // A tag the container does not list for the coding.
    out->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    AVStream *video = avformat_new_stream(out, nullptr);
    AVStream *audio = channels >= 0 ? avformat_new_stream(out, nullptr) : nullptr;
    video->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    video->codecpar->codec_id = AV_CODEC_ID_RAWVIDEO;
    video->codecpar->codec_tag = videoTag ? videoTag : MKTAG('I', '4', '2', '0');
    video->codecpar->format = AV_PIX_FMT_YUV420P;
    video->codecpar->width = 64;
    video->codecpar->height = 48;
    video->time_base = AVRational{1, 25};
    if (audio) {
        audio->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
        audio->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
        audio->codecpar->codec_tag = audioTag ? audioTag : 1;
        audio->codecpar->format = AV_SAMPLE_FMT_S16;
        audio->codecpar->sample_rate = 48000;
        audio->codecpar->ch_layout.order = AV_CHANNEL_ORDER_UNSPEC;
        audio->codecpar->ch_layout.nb_channels = channels;
        audio->codecpar->bits_per_coded_sample = 16;
        audio->codecpar->block_align = 2 * channels;
        audio->time_base = AVRational{1, 48000};
    }
    bool ok = avio_open(&out->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 &&
              avformat_write_header(out, nullptr) >= 0;
    std::vector<uint8_t> picture(64 * 48 * 3 / 2, 0x80);
    const int samples = channels > 2 ? 8 : 1920;
    std::vector<uint8_t> sound(size_t(samples) * 2 * size_t(std::max(channels, 0)), 0);
    AVPacket *packet = av_packet_alloc();
    for (int i = 0; ok && i < 25; ++i) {
        av_new_packet(packet, int(picture.size()));
        std::memcpy(packet->data, picture.data(), picture.size());
        packet->stream_index = video->index;
        packet->pts = packet->dts = i;
        packet->flags |= AV_PKT_FLAG_KEY;
        av_packet_rescale_ts(packet, AVRational{1, 25}, video->time_base);
        ok = av_interleaved_write_frame(out, packet) >= 0;
        if (!audio)
            continue;
        av_new_packet(packet, int(sound.size()));
        std::memcpy(packet->data, sound.data(), sound.size());
        packet->stream_index = audio->index;
        packet->pts = packet->dts = int64_t(i) * samples;
        av_packet_rescale_ts(packet, AVRational{1, 48000}, audio->time_base);
        ok = ok && av_interleaved_write_frame(out, packet) >= 0;
    }
    av_packet_free(&packet);
    ok = ok && av_write_trailer(out) >= 0;
    avio_closep(&out->pb);
    avformat_free_context(out);
    return ok;
}

const char *const kOpenTexts[] = {
    "can't open the file. \n",       "Could't find stream infomation.\n",
    "Didn't find a video stream.\n", "Didn't find a audio stream.\n",
    "ACodec not found.\n",           "Could not open audio codec.\n",
    "PCodec not found.\n",           "Could not open video codec.\n",
};

// The open texts in `said` other than `expected`.
std::string otherOpenTexts(const std::string &said, const char *expected)
{
    std::string others;
    for (const char *text : kOpenTexts)
        if (std::strcmp(text, expected) != 0 && said.find(text) != std::string::npos)
            others += text;
    return others;
}

} // namespace

// A local item that does not open is told as a file that cannot be opened,
// whatever kept it shut, and by no other open text.
TEST_F(LivePlayerTest, ALocalItemThatDoesNotOpenIsToldSo)
{
    const QString missing = s_dir->filePath(QStringLiteral("missing.ts"));
    const QString folder = s_dir->filePath(QStringLiteral("a-folder.ts"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString garbage = s_dir->filePath(QStringLiteral("garbage.ts"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        std::string bytes(64 * 1024, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 2654435761u) >> 13);
        f.write(bytes.data(), qint64(bytes.size()));
    }
    const QString shut = s_dir->filePath(QStringLiteral("shut.ts"));
    ASSERT_TRUE(QFile::copy(media("two.ts", 2), shut));
    ASSERT_EQ(::chmod(QFile::encodeName(shut).constData(), 0), 0);
    struct Case
    {
        const char *name;
        QString path;
    };
    std::vector<Case> cases = {
        {"a missing file", missing}, {"a folder", folder}, {"bytes of no format", garbage}};
    // Permissions do not shut a file to the superuser.
    if (::geteuid() != 0)
        cases.push_back({"a file without read permission", shut});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VideoPlayerLive player;
        QSignalSpy failed(&player, &RAbstractPlayer::sig_OpenFailed);
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(player.play(c.path));
        const bool reported = QTest::qWaitFor([&] { return failed.count() == 1; }, 30000);
        const std::string said = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(reported);
        EXPECT_NE(said.find("can't open the file. \n"), std::string::npos) << said;
        EXPECT_EQ(otherOpenTexts(said, "can't open the file. \n"), "");
        player.stop(true);
    }
}

// A stream that is there but that no decoder reads, or whose decoder does
// not open, is told in its own words; the other stream plays on, and an item
// with neither stream playable fails to open with the sound's words.
TEST_F(LivePlayerTest, AStreamNoDecoderReadsIsToldSo)
{
    const uint32_t unknownVideo = MKTAG('Z', 'Q', 'X', '9');
    const uint32_t unknownAudio = 0x5a5a;
    struct Case
    {
        const char *name;
        const char *file;
        uint32_t videoTag;
        uint32_t audioTag;
        int channels;
        const char *said;
        bool opens;
    } cases[] = {
        {"pictures no decoder reads", "odd-video.avi", unknownVideo, 0, 1, "PCodec not found.\n",
         true},
        {"sound no decoder reads", "odd-audio.avi", 0, unknownAudio, 1, "ACodec not found.\n",
         true},
        {"sound whose decoder does not open", "many-channels.avi", 0, 0, 600,
         "Could not open audio codec.\n", true},
        {"neither read", "odd-both.avi", unknownVideo, unknownAudio, 1, "ACodec not found.\n",
         false},
        {"pictures no decoder reads and no sound", "odd-video-alone.avi", unknownVideo, 0, -1,
         "Didn't find a audio stream.\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = s_dir->filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(writeTaggedAvi(path, c.videoTag, c.audioTag, c.channels));
        VideoPlayerLive player;
        FrameCounter frames(&player);
        QSignalSpy failed(&player, &RAbstractPlayer::sig_OpenFailed);
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(player.play(path));
        // Pictures, or the sound's clock, show that it plays.
        const bool settled = QTest::qWaitFor(
            [&] { return failed.count() > 0 || frames.count > 0 || player.currentTime() > 0.2; },
            30000);
        const std::string said = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(settled);
        EXPECT_EQ(failed.count() == 0, c.opens);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(otherOpenTexts(said, c.said), "");
        player.stop(true);
    }
}

// A sound device that does not open, or a sound system that does not start,
// is told on the error output in the sound system's words; the live plays
// on in silence.
TEST_F(LivePlayerTest, ASoundDeviceThatDoesNotOpenIsTold)
{
    const QString file = media("two.ts", 2);
    struct Case
    {
        const char *name;
        const char *driver;
        std::string device;
        std::vector<std::string> said;
        std::vector<std::string> notSaid;
    } cases[] = {
        {"the device opens",
         "dummy",
         "default",
         {},
         {"SDL_OpenAudio", "No more channel combinations", "Could not initialize SDL"}},
        {"no such device",
         "dummy",
         "no such device",
         {"SDL_OpenAudio (2 channels): ",
          "No more channel combinations to tyu, audio open failed\n"},
         {"SDL_OpenAudio (2 channels): \n", "Could not initialize SDL"}},
        {"no such sound system",
         "no-such-driver",
         "default",
         {"Could not initialize SDL - ", "SDL_OpenAudio (2 channels): ",
          "No more channel combinations to tyu, audio open failed\n"},
         {"Could not initialize SDL - . \n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::EnvironmentRestorer driver("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", c.driver);
        VideoPlayerLive player;
        player.setOutputDevice(c.device);
        FrameCounter frames(&player);
        ::testing::internal::CaptureStderr();
        // The output opens, or fails to, within play.
        ASSERT_TRUE(player.play(file));
        const std::string said = ::testing::internal::GetCapturedStderr();
        for (const std::string &text : c.said)
            EXPECT_NE(said.find(text), std::string::npos) << text << " in: " << said;
        for (const std::string &text : c.notSaid)
            EXPECT_EQ(said.find(text), std::string::npos) << text << " in: " << said;
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count >= 3; }, 30000))
            << "the pictures come all the same";
        EXPECT_TRUE(player.stop(true));
    }
}

// As the sound output opens, the sound system in use and each of its output
// devices are written to the debug output, the devices by their names.
TEST_F(LivePlayerTest, TheSoundDevicesAreListed)
{
    testsupport::PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    ASSERT_TRUE(sound.addSink("second_speaker", "Second Speaker"));
    testsupport::EnvironmentRestorer driver("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    testsupport::QtMessageCapture messages;
    VideoPlayerLive player;
    player.setOutputDevice("Second Speaker");
    FrameCounter frames(&player);
    ASSERT_TRUE(player.play(media("two.ts", 2)));
    EXPECT_TRUE(messages.contains(QStringLiteral("pulseaudio")));
    EXPECT_TRUE(messages.contains(QStringLiteral("Second Speaker")));
    EXPECT_TRUE(messages.contains(
        QString::fromLatin1(testsupport::PrivateSoundServer::kSpeakerDescription)));
    EXPECT_TRUE(player.stop(true));
}

// Without a device name the live plays no sound, yet its pictures keep their
// pace; "default" is the system's device. SDL's disk driver records what the
// device played.
TEST_F(LivePlayerTest, NoDeviceNamedPlaysNoSound)
{
    const QString file = media("two.ts", 2);
    struct Case
    {
        const char *name;
        std::string device;
        bool heard;
    } cases[] = {{"the system's device", "default", true}, {"no device named", "", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString recording = dir.filePath(QStringLiteral("played.raw"));
        testsupport::EnvironmentRestorer driver("SDL_AUDIODRIVER");
        testsupport::EnvironmentRestorer out("SDL_DISKAUDIOFILE");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recording));
        VideoPlayerLive player;
        player.setOutputDevice(c.device);
        FrameCounter frames(&player);
        ASSERT_TRUE(player.play(file));
        // Past the beep of the first 100 ms; the pictures come only as the
        // device pulls the sound's clock on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count >= 10; }, 30000));
        player.stop(true);
        QFile played(recording);
        ASSERT_TRUE(played.open(QIODevice::ReadOnly));
        const QByteArray bytes = played.readAll();
        ASSERT_GT(bytes.size(), 4800) << "the device played";
        int loud = 0;
        const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
        for (int i = 0; i < bytes.size() / 2; ++i)
            loud += std::abs(int(samples[i])) > 1000 ? 1 : 0;
        EXPECT_EQ(loud > 0, c.heard) << loud << " loud samples";
    }
}

TEST_F(LivePlayerTest, AnOpenFailureIsReported)
{
    struct Case
    {
        const char *name;
        QString url;
    } cases[] = {
        {"nothing listens", QStringLiteral("https://127.0.0.1:1/live.ts")},
        {"a local file by scheme", QStringLiteral("file:///etc/passwd")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VideoPlayerLive player;
        QSignalSpy failed(&player, &RAbstractPlayer::sig_OpenFailed);
        QSignalSpy states(&player, &RAbstractPlayer::sig_StateChanged);
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(player.play(c.url));
        const bool reported = QTest::qWaitFor([&] { return failed.count() == 1; }, 30000);
        const std::string errors = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(reported);
        EXPECT_NE(errors.find("can't open the file. \n"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("/etc/passwd"), std::string::npos) << "no address in the texts";
        ASSERT_TRUE(QTest::qWaitFor([&] { return stoppedCount(states) == 1; }, 30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.isFinished(); }, 30000));
        EXPECT_FALSE(player.play(c.url)) << "a failed live is not opened again on this player";
        player.stop(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(stoppedCount(states), 1);
    }
}

// A stream that does not answer is given up after more than five seconds,
// well before the network's own read timeout (15 s), and told as a failed
// open.
TEST_F(LivePlayerTest, AStreamThatDoesNotAnswerIsGivenUp)
{
    testsupport::HttpServer stalling;
    testsupport::HttpResponse silent;
    silent.silent = true;
    stalling.route("*", "/live.ts", silent);
    VideoPlayerLive player;
    QSignalSpy failed(&player, &RAbstractPlayer::sig_OpenFailed);
    QSignalSpy states(&player, &RAbstractPlayer::sig_StateChanged);
    QElapsedTimer clock;
    clock.start();
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(player.play(QString::fromStdString(stalling.baseUrl() + "/live.ts")));
    const bool reported = QTest::qWaitFor([&] { return failed.count() == 1; }, 30000);
    const qint64 took = clock.elapsed();
    const std::string said = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(reported);
    EXPECT_GT(took, 5000);
    EXPECT_LT(took, 12000);
    EXPECT_NE(said.find("can't open the file. \n"), std::string::npos) << said;
    ASSERT_TRUE(QTest::qWaitFor([&] { return stoppedCount(states) == 1; }, 30000));
    EXPECT_FALSE(player.stop(true)) << "stopped by itself";
}

// The media library as it is, with an open that returns only once the
// player's watch on the open's length has given it up: an open that
// succeeds just as the watch fires.
class OpenAtTheLimit : public delvoss::IDelvoss
{
public:
    explicit OpenAtTheLimit(delvoss::DelvossEventCB *events)
        : m_real(delvoss::DelvossFactory::CreateDelvoss(events, std::string()))
    {}
    ~OpenAtTheLimit() override { delete m_real; }

    int Open(const char *url, bool unpaced, bool reserved) override
    {
        const int opened = m_real->Open(url, unpaced, reserved);
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return m_cancelled || m_interrupted; });
        return opened;
    }
    int Play(delvoss::VideoPlayCallback *callback) override { return m_real->Play(callback); }
    int SetLoopMode(int mode) override { return m_real->SetLoopMode(mode); }
    int Seek(uint8_t percent) override { return m_real->Seek(percent); }
    int GetMediaInfo(delvoss::MediaInfo *info) override { return m_real->GetMediaInfo(info); }
    int Reserved() override { return m_real->Reserved(); }
    int64_t GetCurrentPosition() override { return m_real->GetCurrentPosition(); }
    int Pause() override { return m_real->Pause(); }
    int Stop() override { return m_real->Stop(); }
    int ReadAudioData(uint8_t *buffer, int bytes) override
    {
        return m_real->ReadAudioData(buffer, bytes);
    }
    int Interrupt() override
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_interrupted = true;
        }
        m_changed.notify_all();
        return m_real->Interrupt();
    }
    int SetOpenCancelled(bool cancelled) override
    {
        const int done = m_real->SetOpenCancelled(cancelled);
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_cancelled = m_cancelled || cancelled;
        }
        m_changed.notify_all();
        return done;
    }

private:
    delvoss::IDelvoss *const m_real;
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_cancelled = false;
    bool m_interrupted = false;
};

// A stream that opens just as the watch on the open's length gives it up
// has opened: it plays on, its reads not given up with the open.
TEST_F(LivePlayerTest, AStreamOpenedAsTheWatchGivesUpPlaysOn)
{
    testsupport::HttpServer server;
    ASSERT_NO_FATAL_FAILURE(serveAsLive(server, media("at-the-limit.ts", 4), {"/live.ts"}));
    LiveBackends backends;
    backends.createDelvoss = [](delvoss::DelvossEventCB *events) -> delvoss::IDelvoss * {
        return new OpenAtTheLimit(events);
    };
    VideoPlayerLive player(nullptr, backends);
    std::atomic<int> pictures{0};
    QObject receiver;
    QObject::connect(&player, &RAbstractPlayer::sig_GetOneFrameYuv, &receiver,
                     [&](const RLiveFrame &) { pictures.fetch_add(1); });
    QSignalSpy failed(&player, &RAbstractPlayer::sig_OpenFailed);
    QSignalSpy states(&player, &RAbstractPlayer::sig_StateChanged);
    ASSERT_TRUE(player.play(QString::fromStdString(server.baseUrl() + "/live.ts")));
    // Two seconds of pictures, or the stream's end.
    const bool played =
        QTest::qWaitFor([&] { return pictures.load() >= 50 || stoppedCount(states) > 0; }, 60000);
    ASSERT_TRUE(played);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_GE(pictures.load(), 50) << "the stream ended after " << pictures.load() << " pictures";
    player.stop(true);
}

// A seek on a stream with a length jumps there: the pictures of its last
// second come long before they would have in play. A stream without a length
// (a live, sent without one) says it cannot seek, without its address.
TEST_F(LivePlayerTest, ASeekJumpsWhereTheStreamHasALength)
{
    {
        VideoPlayerLive player;
        std::vector<int> indices;
        QObject receiver;
        QObject::connect(&player, &RAbstractPlayer::sig_GetOneFrameYuv, &receiver,
                         [&](const RLiveFrame &f) { indices.push_back(indexOf(f)); });
        ASSERT_TRUE(player.play(media("three.ts", 3)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return indices.size() >= 3; }, 30000));
        player.seek(2000000);
        // Two seconds in are pictures from 45 on; in play they would come
        // only after 40 more pictures.
        const bool jumped = QTest::qWaitFor(
            [&] {
                return indices.size() >= 45 ||
                       std::any_of(indices.begin(), indices.end(), [](int i) { return i >= 45; });
            },
            30000);
        ASSERT_TRUE(jumped);
        EXPECT_LT(indices.size(), 40u) << "it played on to there instead";
        player.stop(true);
    }

    testsupport::HttpServer server;
    ASSERT_NO_FATAL_FAILURE(
        serveAsLive(server, media("three.ts", 3), {"/live.ts?token=secret", "/live.ts"}));
    VideoPlayerLive player;
    FrameCounter frames(&player);
    ASSERT_TRUE(player.play(QString::fromStdString(server.baseUrl() + "/live.ts?token=secret")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count >= 3; }, 30000));
    if (player.duration() > 0)
        GTEST_SKIP() << "the stream's length was found after all";
    ::testing::internal::CaptureStderr();
    player.seek(1000000);
    const bool carriedOut = QTest::qWaitFor([&] { return !player.seekPending(); }, 30000);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(carriedOut);
    EXPECT_NE(said.find(": error while seeking\n"), std::string::npos) << said;
    EXPECT_EQ(said.find("secret"), std::string::npos) << said;
    player.stop(true);
}

TEST_F(LivePlayerTest, APauseWhileTheStreamOpensHolds)
{
    QFile source(media("three.ts", 3));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const auto bytes = std::make_shared<std::string>(source.readAll().toStdString());
    // The answer waits until the test lets it go, so the pause surely comes
    // while the player still opens the stream.
    auto gate = std::make_shared<std::atomic<bool>>(false);
    testsupport::HttpServer server;
    testsupport::HttpResponse late;
    late.raw = [bytes, gate](const std::function<bool(const std::string &)> &write) {
        while (!gate->load()) {
            if (!write(std::string()))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n"))
            write(*bytes);
    };
    server.route("*", "/late.ts", late);

    VideoPlayerLive player;
    QSignalSpy opened(&player, &RAbstractPlayer::sig_TotalTimeChanged);
    ASSERT_TRUE(player.play(QString::fromStdString(server.baseUrl() + "/late.ts")));
    ASSERT_TRUE(testsupport::waitForRequestsRunningEvents(server, 1, 30000));
    ASSERT_TRUE(player.pause());
    gate->store(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.count() == 1; }, 30000));
    // A second player of the same stream, not paused, measures the window:
    // while it hands out a second of pictures (25), a live that did not hold
    // would have handed out as many.
    VideoPlayerLive witness;
    ASSERT_TRUE(witness.play(media("three.ts", 3)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return witness.framesSent() >= 25; }, 30000));
    EXPECT_LE(player.framesSent(), 3) << "the live stays paused once it opens";
    witness.stop(true);
    ASSERT_TRUE(player.resume());
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.framesSent() > 3; }, 30000))
        << "and plays on when resumed";
    player.stop(true);
}
