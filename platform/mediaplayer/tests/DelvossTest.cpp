// The FFmpeg stand-in on media made at test time: pictures come in order
// with their frame indexes, each with its own size; the sound carries the
// beeps; the clock reaches the end; Stop waits for the decode thread; a
// refused address fails to open; a live stream (duration unknown) plays
// past its first second from a server on 127.0.0.1.
#include "platform/mediaplayer/Delvoss.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::string mediaDir()
{
    static std::string dir = [] {
        char pattern[] = "/tmp/delvoss-test-XXXXXX";
        const char *made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

std::string makeMedia(const std::string &name, const std::string &options)
{
    const char *bin = std::getenv("QUENLOR_TEST_BIN");
    const std::string path = mediaDir() + "/" + name;
    const std::string command =
        std::string(bin ? bin : ".") + "/mediagen " + path + " " + options + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
}

// The media folder goes with the test program.
class MediaFolder : public ::testing::Environment
{
public:
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(mediaDir(), ignored);
    }
};
const auto *const g_folder = ::testing::AddGlobalTestEnvironment(new MediaFolder);

// Reads the 16 index blocks along the top (white = 1); -1 for a flash.
int frameIndex(const delvoss::VideoFrame &f)
{
    const int row = f.height / 8;
    if (f.y[(f.height - 2) * f.strideY + 2] > 128)
        return -1; // the flash: white all over
    const int block = f.width / 16;
    int index = 0;
    for (int bit = 0; bit < 16; ++bit)
        index = index * 2 + (f.y[row * f.strideY + bit * block + block / 2] > 128 ? 1 : 0);
    return index;
}

class Recorder : public delvoss::VideoPlayCallback, public delvoss::DelvossEventCB
{
public:
    void OnVideoFrame(const delvoss::VideoFrame *frame, uint32_t) override
    {
        if (stopped.load())
            afterStop.fetch_add(1);
        std::lock_guard<std::mutex> lock(mutex);
        sizes.emplace_back(frame->width, frame->height);
        const int chroma = (frame->width + 1) / 2;
        packed = packed && frame->strideY == frame->width && frame->strideU == chroma &&
                 frame->strideV == chroma;
        const int index = frameIndex(*frame);
        if (index >= 0)
            indexes.push_back(index);
        // The generated pictures are grey: a plane read with the wrong row
        // length or from the wrong place shows as colour.
        const int chromaRows = (frame->height + 1) / 2;
        for (const uint8_t *plane : {frame->u, frame->v})
            for (int row = 0; row < chromaRows && grey; ++row)
                for (int x = 0; x < chroma && grey; ++x)
                    grey = std::abs(int(plane[row * frame->strideU + x]) - 128) <= 8;
    }
    void NoVideoStream() override { noVideo.store(true); }
    void NoAudioStream() override { noAudio.store(true); }

    std::mutex mutex;
    std::vector<int> indexes;
    std::vector<std::pair<int, int>> sizes;
    bool packed = true;
    bool grey = true;
    std::atomic<bool> stopped{false};
    std::atomic<int> afterStop{0};
    std::atomic<bool> noVideo{false};
    std::atomic<bool> noAudio{false};
};

struct Player
{
    Recorder recorder;
    std::unique_ptr<delvoss::IDelvoss> media{
        delvoss::DelvossFactory::CreateDelvoss(&recorder, mediaDir())};
    int16_t peak = 0;

    // Drains the sound as an output would (as fast as it comes) until the
    // position passes `until` microseconds.
    bool drainUntil(int64_t until)
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        int16_t block[480];
        while (media->GetCurrentPosition() < until) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            media->ReadAudioData(reinterpret_cast<uint8_t *>(block), sizeof block);
            for (int16_t s : block)
                peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
};

TEST(DelvossStandIn, PlaysAFileInOrderToItsEnd)
{
    const std::string file = makeMedia("a.mp4", "--seconds 2 --size 320x180");
    Player p;
    ASSERT_GE(p.media->Open(file.c_str(), false, false), 0);
    delvoss::MediaInfo info;
    p.media->GetMediaInfo(&info);
    EXPECT_EQ(info.width, 320);
    EXPECT_EQ(info.height, 180);
    EXPECT_NEAR(static_cast<double>(info.duration), 2e6, 1.5e5);
    ASSERT_EQ(p.media->Play(&p.recorder), 0);
    ASSERT_TRUE(p.drainUntil(info.duration));
    EXPECT_EQ(p.media->GetCurrentPosition(), info.duration);
    p.media->Stop();
    std::lock_guard<std::mutex> lock(p.recorder.mutex);
    ASSERT_GT(p.recorder.indexes.size(), 30u);
    for (std::size_t i = 1; i < p.recorder.indexes.size(); ++i)
        ASSERT_GT(p.recorder.indexes[i], p.recorder.indexes[i - 1]) << "at " << i;
    EXPECT_TRUE(p.recorder.packed);
    EXPECT_EQ(p.recorder.sizes.front(), std::make_pair(320, 180));
    EXPECT_GT(p.peak, 8000); // the beeps
    EXPECT_FALSE(p.recorder.noAudio.load());
    EXPECT_FALSE(p.recorder.noVideo.load());
}

// The decoder pads its rows to its own alignment for some widths (1366 and
// its 683-byte chroma rows) and not for others: the pictures come packed,
// whole and in order either way.
TEST(DelvossStandIn, PicturesComePackedWhateverTheDecodersRowPadding)
{
    for (const char *size : {"320x180", "1366x768", "1280x720"}) {
        SCOPED_TRACE(size);
        const std::string file = makeMedia(std::string("packed-") + size + ".mp4",
                                           std::string("--seconds 1 --size ") + size);
        Player p;
        ASSERT_GE(p.media->Open(file.c_str(), false, false), 0);
        delvoss::MediaInfo info;
        p.media->GetMediaInfo(&info);
        ASSERT_EQ(p.media->Play(&p.recorder), 0);
        ASSERT_TRUE(p.drainUntil(info.duration));
        p.media->Stop();
        std::lock_guard<std::mutex> lock(p.recorder.mutex);
        ASSERT_GT(p.recorder.indexes.size(), 10u);
        for (std::size_t i = 1; i < p.recorder.indexes.size(); ++i)
            ASSERT_EQ(p.recorder.indexes[i], p.recorder.indexes[i - 1] + 1) << "at " << i;
        EXPECT_TRUE(p.recorder.packed);
        EXPECT_TRUE(p.recorder.grey);
        EXPECT_EQ(p.recorder.sizes.front(), std::make_pair(info.width, info.height));
    }
}

TEST(DelvossStandIn, StopWaitsForTheDecodeThread)
{
    const std::string file = makeMedia("b.mp4", "--seconds 3 --size 640x360");
    Player p;
    ASSERT_GE(p.media->Open(file.c_str(), false, false), 0);
    p.media->Play(&p.recorder);
    ASSERT_TRUE(p.drainUntil(300000));
    p.media->Stop();
    p.recorder.stopped.store(true);
    // Sound read after the stop is silence and moves no clock.
    int16_t block[480];
    p.media->ReadAudioData(reinterpret_cast<uint8_t *>(block), sizeof block);
    EXPECT_EQ(*std::max_element(block, block + 480), 0);
    EXPECT_EQ(p.recorder.afterStop.load(), 0);
    // And it plays again from the start.
    p.recorder.stopped.store(false);
    {
        std::lock_guard<std::mutex> lock(p.recorder.mutex);
        p.recorder.indexes.clear();
    }
    p.media->Play(&p.recorder);
    ASSERT_TRUE(p.drainUntil(200000));
    p.media->Stop();
    std::lock_guard<std::mutex> lock(p.recorder.mutex);
    ASSERT_FALSE(p.recorder.indexes.empty());
    EXPECT_LT(p.recorder.indexes.front(), 10);
}

TEST(DelvossStandIn, SeekMovesTheClockAndThePictures)
{
    const std::string file = makeMedia("c.mp4", "--seconds 4");
    Player p;
    ASSERT_GE(p.media->Open(file.c_str(), false, false), 0);
    delvoss::MediaInfo info;
    p.media->GetMediaInfo(&info);
    p.media->Play(&p.recorder);
    ASSERT_TRUE(p.drainUntil(200000));
    p.media->Seek(50);
    EXPECT_EQ(p.media->GetCurrentPosition(), info.duration / 2);
    {
        std::lock_guard<std::mutex> lock(p.recorder.mutex);
        p.recorder.indexes.clear();
    }
    ASSERT_TRUE(p.drainUntil(info.duration / 2 + 500000));
    p.media->Stop();
    std::lock_guard<std::mutex> lock(p.recorder.mutex);
    ASSERT_FALSE(p.recorder.indexes.empty());
    EXPECT_GE(p.recorder.indexes.back(), 50); // 25 fps, past the middle
}

// A seek belongs to the item it was made on: the next item opened starts at
// its own beginning, whether the seek was carried out (playing) or still
// waiting (made while stopped).
TEST(DelvossStandIn, ASeekDoesNotCarryOverToTheNextItem)
{
    const std::string first = makeMedia("seek-a.mp4", "--seconds 4");
    const std::string second = makeMedia("seek-b.mp4", "--seconds 4");
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "seek while playing" : "seek while stopped");
        Player p;
        ASSERT_GE(p.media->Open(first.c_str(), false, false), 0);
        delvoss::MediaInfo info;
        p.media->GetMediaInfo(&info);
        if (playing) {
            p.media->Play(&p.recorder);
            ASSERT_TRUE(p.drainUntil(200000));
        }
        p.media->Seek(75);
        if (playing) {
            ASSERT_TRUE(p.drainUntil(info.duration * 3 / 4 + 300000));
        }
        ASSERT_GE(p.media->Open(second.c_str(), false, false), 0);
        {
            std::lock_guard<std::mutex> lock(p.recorder.mutex);
            p.recorder.indexes.clear();
        }
        p.media->Play(&p.recorder);
        ASSERT_TRUE(p.drainUntil(300000));
        p.media->Stop();
        std::lock_guard<std::mutex> lock(p.recorder.mutex);
        ASSERT_FALSE(p.recorder.indexes.empty());
        EXPECT_LT(p.recorder.indexes.front(), 10); // 25 fps: its first pictures
    }
}

// A stream whose sound changes its shape on the way (stereo 48 kHz, then
// mono 22.05 kHz, as a live stream may when its source switches): the sound
// goes on, converted from the shape each piece has.
TEST(DelvossStandIn, SoundThatChangesItsShapeMidStream)
{
    const std::string stereo = makeMedia("shape-a.ts", "--seconds 1 --channels 2 --rate 48000");
    const std::string mono = makeMedia("shape-b.ts", "--seconds 1 --channels 1 --rate 22050");
    const std::string joined = mediaDir() + "/shape.ts";
    {
        std::ofstream out(joined, std::ios::binary);
        for (const std::string &part : {stereo, mono}) {
            std::ifstream in(part, std::ios::binary);
            out << in.rdbuf();
        }
    }
    Player p;
    ASSERT_GE(p.media->Open(joined.c_str(), false, false), 0);
    p.media->Play(&p.recorder);
    // Each part starts with a beep: both are heard.
    int beeps = 0;
    bool loud = false;
    int16_t block[480];
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (beeps < 2 && std::chrono::steady_clock::now() < deadline) {
        p.media->ReadAudioData(reinterpret_cast<uint8_t *>(block), sizeof block);
        int16_t peak = 0;
        for (int16_t sample : block)
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(sample)));
        if (peak > 8000 && !loud)
            ++beeps;
        if (peak > 8000 || peak == 0)
            loud = peak > 8000;
        std::this_thread::sleep_for(1ms);
    }
    p.media->Stop();
    EXPECT_EQ(beeps, 2);
}

TEST(DelvossStandIn, OneKindOfStreamOnly)
{
    const std::string video = makeMedia("v.mp4", "--seconds 1 --no-audio");
    const std::string audio =
        makeMedia("s.mp4", "--seconds 1 --no-video --rate 22050 --channels 2");
    {
        Player p;
        ASSERT_GE(p.media->Open(video.c_str(), false, false), 0);
        delvoss::MediaInfo info;
        p.media->GetMediaInfo(&info);
        p.media->Play(&p.recorder);
        // Without sound the clock is the wall clock.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (p.media->GetCurrentPosition() < info.duration &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(p.media->GetCurrentPosition(), info.duration);
        p.media->Stop();
        EXPECT_TRUE(p.recorder.noAudio.load());
    }
    {
        Player p;
        ASSERT_GE(p.media->Open(audio.c_str(), false, false), 0);
        delvoss::MediaInfo info;
        p.media->GetMediaInfo(&info);
        EXPECT_EQ(info.width, 0);
        EXPECT_EQ(info.audioRate, 22050);
        EXPECT_EQ(info.audioChannels, 2);
        p.media->Play(&p.recorder);
        ASSERT_TRUE(p.drainUntil(info.duration));
        p.media->Stop();
        EXPECT_TRUE(p.recorder.noVideo.load());
        EXPECT_GT(p.peak, 8000);
    }
}

TEST(DelvossStandIn, RefusedAndMissingAddressesFailToOpen)
{
    Player p;
    for (const char *url : {"", "ftp://127.0.0.1/a.mp4", "concat:/etc/passwd|/etc/passwd", "pipe:0",
                            "data:video/mp4;base64,AAAA", "/no/such/file.mp4"})
        EXPECT_LT(p.media->Open(url, false, false), 0) << url;
    EXPECT_LT(p.media->Play(&p.recorder), 0);
}

TEST(DelvossStandIn, AddressRules)
{
    EXPECT_TRUE(delvoss::isAllowedAddress("/tmp/a.mp4"));
    EXPECT_TRUE(delvoss::isAllowedAddress("HTTPS://host/a.mp4"));
    EXPECT_TRUE(delvoss::isAllowedAddress("rtmps://host/live"));
    EXPECT_FALSE(delvoss::isAllowedAddress("udp://239.0.0.1:1234"));
    EXPECT_FALSE(delvoss::isAllowedAddress(""));
    EXPECT_EQ(delvoss::redactAddress("https://user:pw@host/a.mp4?token=secret#x"),
              "https://host/a.mp4");
    EXPECT_EQ(delvoss::redactAddress("/tmp/a.mp4"), "/tmp/a.mp4");
    EXPECT_EQ(delvoss::redactText(R"({"content":"rtmp://u:p@h/live?sig=1;/tmp/a.mp4;)"
                                  R"(http://h/b.mp4#t"} and https://h/c?x=1 end)"),
              R"({"content":"rtmp://h/live;/tmp/a.mp4;http://h/b.mp4"} and https://h/c end)");
    EXPECT_EQ(delvoss::redactText("no address here"), "no address here");
    EXPECT_EQ(delvoss::redactText("://x a+b://u@h/p?q 9http://h/?s"), "://x a+b://h/p 9http://h/");
    // A control message may be a megabyte of one address.
    const std::string longAddress = "http://h/" + std::string(1 << 20, 'a');
    EXPECT_EQ(delvoss::redactText(longAddress + "?t=1 x"), longAddress + " x");
}

TEST(DelvossStandIn, LiveStreamPlaysPastItsFirstSecond)
{
    const std::string ts = makeMedia("live.ts", "--seconds 4");
    std::ifstream in(ts, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string stream = bytes.str();
    testsupport::HttpServer server;
    ASSERT_TRUE(server.listening());
    server.route("GET", "/live.ts", [stream](const testsupport::HttpRequest &) {
        testsupport::HttpResponse r;
        // No length and paced at the stream's own rate: a live source.
        r.raw = [stream](const std::function<bool(const std::string &)> &write) {
            if (!write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n"))
                return;
            const std::size_t perTick = stream.size() / 40 + 1; // 4 s in 100 ms steps
            for (std::size_t at = 0; at < stream.size(); at += perTick) {
                if (!write(stream.substr(at, perTick)))
                    return;
                std::this_thread::sleep_for(100ms);
            }
        };
        return r;
    });
    Player p;
    const std::string url = server.baseUrl() + "/live.ts";
    ASSERT_GE(p.media->Open(url.c_str(), false, false), 0);
    delvoss::MediaInfo info;
    p.media->GetMediaInfo(&info);
    EXPECT_EQ(info.duration, 0);
    p.media->Play(&p.recorder);
    ASSERT_TRUE(p.drainUntil(1500000));
    p.media->Stop();
    std::lock_guard<std::mutex> lock(p.recorder.mutex);
    EXPECT_GT(p.recorder.indexes.size(), 10u);
}

// A list served from the network names local files: the stand-in reads
// nothing from the local disk for it.
TEST(DelvossStandIn, ARemotePlaylistCannotReachLocalFiles)
{
    const std::string local = makeMedia("local.ts", "--seconds 2");
    testsupport::HttpServer server;
    ASSERT_TRUE(server.listening());
    const auto playlist = [](const std::string &segment) {
        return "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n" + segment +
               "\n#EXT-X-ENDLIST\n";
    };
    const auto serve = [&server](const std::string &path, const std::string &type,
                                 const std::string &body) {
        server.route("GET", path, [type, body](const testsupport::HttpRequest &) {
            testsupport::HttpResponse r;
            r.headers.emplace_back("Content-Type", type);
            r.body = body;
            return r;
        });
    };
    std::ifstream in(local, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    serve("/segment.ts", "video/mp2t", bytes.str());
    serve("/remote.m3u8", "application/vnd.apple.mpegurl",
          playlist(server.baseUrl() + "/segment.ts"));
    serve("/local.m3u8", "application/vnd.apple.mpegurl", playlist("file://" + local));
    // Its own segments play; this machine's file gives nothing.
    for (const auto &[path, plays] : {std::pair<std::string, bool>{"/remote.m3u8", true},
                                      std::pair<std::string, bool>{"/local.m3u8", false}}) {
        SCOPED_TRACE(path);
        Player p;
        const std::string url = server.baseUrl() + path;
        if (p.media->Open(url.c_str(), false, false) >= 0) {
            p.media->Play(&p.recorder);
            p.drainUntil(500000);
            p.media->Stop();
        }
        std::lock_guard<std::mutex> lock(p.recorder.mutex);
        EXPECT_EQ(!p.recorder.indexes.empty(), plays);
    }
}

// A live stream without sound (no duration) that has ended: the position
// stays at its last picture instead of following the wall clock, so that
// the player can see the end.
TEST(DelvossStandIn, AnEndedLiveStreamWithoutSoundStandsStill)
{
    const std::string ts = makeMedia("silent-live.ts", "--seconds 1 --no-audio");
    std::ifstream in(ts, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string stream = bytes.str();
    testsupport::HttpServer server;
    ASSERT_TRUE(server.listening());
    server.route("GET", "/live.ts", [stream](const testsupport::HttpRequest &) {
        testsupport::HttpResponse r;
        r.raw = [stream](const std::function<bool(const std::string &)> &write) {
            write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n" +
                  stream);
        };
        return r;
    });
    Player p;
    const std::string url = server.baseUrl() + "/live.ts";
    ASSERT_GE(p.media->Open(url.c_str(), false, false), 0);
    delvoss::MediaInfo info;
    p.media->GetMediaInfo(&info);
    ASSERT_EQ(info.duration, 0);
    const auto started = std::chrono::steady_clock::now();
    p.media->Play(&p.recorder);
    // Its last picture (index 24 at 25 fps), then the stream is over.
    const auto deadline = started + 30s;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(p.recorder.mutex);
            if (!p.recorder.indexes.empty() && p.recorder.indexes.back() >= 24)
                break;
        }
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(5ms);
    }
    // Long past the stream's second on the wall clock.
    std::this_thread::sleep_until(started + 2500ms);
    EXPECT_LT(p.media->GetCurrentPosition(), 1500000);
    p.media->Stop();
}

TEST(DelvossStandIn, StopEndsAReadThatWaitsOnAStalledStream)
{
    const std::string ts = makeMedia("stall.ts", "--seconds 4");
    std::ifstream in(ts, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    testsupport::HttpServer server;
    ASSERT_TRUE(server.listening());
    testsupport::HttpResponse stalled;
    stalled.body = bytes.str();
    stalled.headers = {{"Content-Type", "video/mp2t"}};
    stalled.stallAfterBytes = static_cast<long long>(stalled.body.size() / 3);
    server.route("GET", "/stall.ts", stalled);
    Player p;
    const std::string url = server.baseUrl() + "/stall.ts";
    ASSERT_GE(p.media->Open(url.c_str(), false, false), 0);
    p.media->Play(&p.recorder);
    ASSERT_TRUE(p.drainUntil(500000));
    // Drain what came until the clock stands: the rest never comes, and the
    // decode thread sits in a read.
    int16_t block[480];
    int64_t last = -1;
    int standing = 0;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (standing < 100 && std::chrono::steady_clock::now() < deadline) {
        p.media->ReadAudioData(reinterpret_cast<uint8_t *>(block), sizeof block);
        const int64_t pos = p.media->GetCurrentPosition();
        standing = pos == last ? standing + 1 : 0;
        last = pos;
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(standing, 100);
    const auto started = std::chrono::steady_clock::now();
    p.media->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DelvossStandIn, HttpsChecksTheServersCertificate)
{
    const std::string body = readFile(makeMedia("tls.mp4", "--seconds 1"));
    testsupport::HttpServer trusted(testsupport::HttpServer::Mode::Https);
    testsupport::HttpServer untrusted(testsupport::HttpServer::Mode::HttpsUntrusted);
    testsupport::HttpResponse file;
    file.body = body;
    file.headers = {{"Content-Type", "video/mp4"}};
    for (testsupport::HttpServer *server : {&trusted, &untrusted}) {
        ASSERT_TRUE(server->listening());
        server->route("GET", "/tls.mp4", file);
    }
    setenv("QUENLOR_EXTRA_CA_FILE", trusted.caCertificateFile().c_str(), 1);
    Player p;
    EXPECT_GE(p.media->Open((trusted.baseUrl() + "/tls.mp4").c_str(), false, false), 0);
    EXPECT_LT(p.media->Open((untrusted.baseUrl() + "/tls.mp4").c_str(), false, false), 0);
    unsetenv("QUENLOR_EXTRA_CA_FILE");
    // Without the program's authority the test CA is nobody's.
    EXPECT_LT(p.media->Open((trusted.baseUrl() + "/tls.mp4").c_str(), false, false), 0);
}

std::string hlsPlaylist(const std::string &segment)
{
    return "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n" + segment +
           "\n#EXT-X-ENDLIST\n";
}

// Opens and plays a little; whether any picture came.
bool playsPictures(const std::string &url)
{
    Player p;
    if (p.media->Open(url.c_str(), false, false) >= 0) {
        p.media->Play(&p.recorder);
        p.drainUntil(500000);
        p.media->Stop();
    }
    std::lock_guard<std::mutex> lock(p.recorder.mutex);
    return !p.recorder.indexes.empty();
}

// A list file on this machine that names a network address: the player
// reads the disk alone for it and never connects, whatever the list's kind
// or its file's name; local media files still play.
TEST(DelvossStandIn, ALocalFileMakesNoNetworkConnection)
{
    const std::string segment = readFile(makeMedia("net-segment.ts", "--seconds 2"));
    testsupport::HttpServer server;
    ASSERT_TRUE(server.listening());
    testsupport::HttpResponse file;
    file.body = segment;
    file.headers = {{"Content-Type", "video/mp2t"}};
    server.route("GET", "/segment.ts", file);
    const std::string remote = server.baseUrl() + "/segment.ts";
    const auto write = [](const std::string &name, const std::string &text) {
        const std::string path = mediaDir() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    const std::pair<std::string, std::string> lists[] = {
        {"list.m3u8", hlsPlaylist(remote)},
        {"list-named-as-media.mp4", hlsPlaylist(remote)},
        {"list.ffconcat", "ffconcat version 1.0\nfile '" + remote + "'\n"},
        {"list-named-as-media.ts", "ffconcat version 1.0\nfile '" + remote + "'\n"},
    };
    for (const auto &[name, text] : lists) {
        SCOPED_TRACE(name);
        const std::string path = write(name, text);
        for (const std::string &address : {path, "file://" + path}) {
            SCOPED_TRACE(address);
            EXPECT_FALSE(playsPictures(address));
            EXPECT_EQ(server.connectionCount(), 0u);
        }
    }
    for (const char *media : {"local-plays.mp4", "local-plays.ts"})
        EXPECT_TRUE(playsPictures(makeMedia(media, "--seconds 2"))) << media;
    // The same list from the network plays from there.
    server.route("GET", "/list.m3u8", [remote](const testsupport::HttpRequest &) {
        testsupport::HttpResponse r;
        r.headers.emplace_back("Content-Type", "application/vnd.apple.mpegurl");
        r.body = hlsPlaylist(remote);
        return r;
    });
    EXPECT_TRUE(playsPictures(server.baseUrl() + "/list.m3u8"));
}

// An https playlist from a trusted server whose segments come from a server
// whose certificate nobody vouches for: those segments are refused, as the
// playlist itself would be; the trusted server's own segments play.
TEST(DelvossStandIn, HttpsSegmentsOfAPlaylistAreCertificateChecked)
{
    const std::string segment = readFile(makeMedia("tls-segment.ts", "--seconds 2"));
    testsupport::HttpServer trusted(testsupport::HttpServer::Mode::Https);
    testsupport::HttpServer untrusted(testsupport::HttpServer::Mode::HttpsUntrusted);
    testsupport::HttpResponse file;
    file.body = segment;
    file.headers = {{"Content-Type", "video/mp2t"}};
    for (testsupport::HttpServer *server : {&trusted, &untrusted}) {
        ASSERT_TRUE(server->listening());
        server->route("GET", "/segment.ts", file);
    }
    const auto serveList = [&trusted](const std::string &path, const std::string &segmentUrl) {
        testsupport::HttpResponse list;
        list.body = hlsPlaylist(segmentUrl);
        list.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
        trusted.route("GET", path, list);
    };
    serveList("/own.m3u8", trusted.baseUrl() + "/segment.ts");
    serveList("/foreign.m3u8", untrusted.baseUrl() + "/segment.ts");
    setenv("QUENLOR_EXTRA_CA_FILE", trusted.caCertificateFile().c_str(), 1);
    EXPECT_TRUE(playsPictures(trusted.baseUrl() + "/own.m3u8"));
    EXPECT_FALSE(playsPictures(trusted.baseUrl() + "/foreign.m3u8"));
    unsetenv("QUENLOR_EXTRA_CA_FILE");
}

} // namespace

// A picture whose reference a receiver keeps stays as it was while later
// pictures are decoded, and after the playback has stopped (the decoder's
// own planes, which go out unpacked where its rows carry no padding, as at
// 1280 pixels).
TEST(DelvossStandIn, AKeptPictureStaysAsItWas)
{
    struct Keeper : delvoss::VideoPlayCallback
    {
        struct Kept
        {
            delvoss::VideoFrame frame;
            int index = 0;
            std::vector<uint8_t> y;
        };
        void OnVideoFrame(const delvoss::VideoFrame *frame, uint32_t) override
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++seen;
            if (!frame->keep || kept.size() >= 8)
                return;
            Kept k;
            k.frame = *frame;
            k.index = frameIndex(*frame);
            k.y.assign(frame->y, frame->y + size_t(frame->strideY) * size_t(frame->height));
            kept.push_back(std::move(k));
        }
        std::mutex mutex;
        std::vector<Kept> kept;
        int seen = 0;
    } keeper;
    Recorder events;
    const std::string file = makeMedia("kept.mp4", "--seconds 2 --size 1280x720 --no-audio");
    std::unique_ptr<delvoss::IDelvoss> media(
        delvoss::DelvossFactory::CreateDelvoss(&events, mediaDir()));
    ASSERT_GE(media->Open(file.c_str(), true, false), 0);
    ASSERT_EQ(media->Play(&keeper), 0);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (true) {
        {
            std::lock_guard<std::mutex> lock(keeper.mutex);
            if (keeper.seen >= 40)
                break;
        }
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(1ms);
    }
    media->Stop();
    media.reset();
    std::lock_guard<std::mutex> lock(keeper.mutex);
    ASSERT_EQ(keeper.kept.size(), 8u) << "the decoder's own pictures come with a reference";
    for (const Keeper::Kept &k : keeper.kept) {
        SCOPED_TRACE(k.index);
        EXPECT_EQ(frameIndex(k.frame), k.index);
        EXPECT_TRUE(std::equal(k.y.begin(), k.y.end(), k.frame.y)) << "written since";
    }
}
