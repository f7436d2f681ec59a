// libFuzzer target over the media library's opening of what a user picks
// and of the addresses the player is handed: the first byte picks the case.
//
// - A local file (bytes 0..5 pick its name's ending: a media container, a
//   playlist's, none): written to the scratch folder and opened as the
//   player opens a local item, played to its first pictures and sound (the
//   play loop bounded by a count of rounds, each a block of sound read:
//   every picture checked whole, its planes there for its size), sought,
//   stopped, and no picture after the stop. A playlist or list file on this machine is never
//   opened (it could name the network or other files): a text that begins
//   as an HLS playlist or an FFmpeg concat list fails to open whatever the
//   name.
// - A local file again (bytes 6..11, the same endings), opened as the
//   player's engine opens an item it is handed (RMediaPlayer: setPlayUrl,
//   then play while the open runs on its own thread): setPlayUrl returns
//   with the open under way, and every open ends in exactly one outcome,
//   played or the open failure the engine reports (a playlist or list file
//   the failure), while the GUI thread's event loop turns.
// - An address (any other byte): the address rules and the redaction of
//   addresses for the log. A refused address fails to open at once; a
//   redacted address keeps no query, fragment or user part, and a redacted
//   text redacted again stays the same. No address from the input is ever
//   opened (an allowed one could reach the network).
#include "fuzz/support/FuzzScratch.h"

#include "platform/mediaplayer/Delvoss.h"
#include "programs/player/RMediaPlayer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

namespace {

const char *const kEndings[] = {".mp4", ".mkv", ".ts", ".flv", ".m3u8", ""};
constexpr std::size_t kFileCases = sizeof(kEndings) / sizeof(kEndings[0]);

class Events : public delvoss::DelvossEventCB
{
public:
    void NoVideoStream() override {}
    void NoAudioStream() override {}
};

// The pictures the decode thread hands out, checked as they come.
class Pictures : public delvoss::VideoPlayCallback
{
public:
    void OnVideoFrame(const delvoss::VideoFrame *frame, std::uint32_t) override
    {
        // A picture comes whole: its planes are there for its size.
        if (!frame || frame->width <= 0 || frame->height <= 0 || !frame->y || !frame->u ||
            !frame->v || frame->strideY < frame->width || frame->strideU < (frame->width + 1) / 2 ||
            frame->strideV < (frame->width + 1) / 2)
            std::abort();
        // Read the ends of each plane, where a short plane fails.
        const std::size_t chromaRows = std::size_t((frame->height + 1) / 2);
        const std::size_t chromaWidth = std::size_t((frame->width + 1) / 2);
        volatile std::uint8_t sink = frame->y[0];
        sink = frame->y[std::size_t(frame->height - 1) * std::size_t(frame->strideY) +
                        std::size_t(frame->width - 1)];
        sink = frame->u[(chromaRows - 1) * std::size_t(frame->strideU) + chromaWidth - 1];
        sink = frame->v[(chromaRows - 1) * std::size_t(frame->strideV) + chromaWidth - 1];
        (void)sink;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_count;
        }
        m_arrived.notify_all();
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }
    // Waits for a picture after the `seen` first ones, for one tick of the
    // play loop at most; true when one came.
    bool waitBeyond(int seen)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_arrived.wait_for(lock, std::chrono::milliseconds(5),
                                  [&] { return m_count > seen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    int m_count = 0;
};

// How far an item plays before it is sought: its first pictures, the sound
// read on meanwhile (which moves the clock the pictures wait for). The play
// loop's bound is a count of rounds, one block of sound each, not a time.
constexpr int kPicturesWanted = 3;
constexpr int kMaxPlayRounds = 400;
constexpr int kSoundBlockBytes = 960; // 10 ms of 48 kHz mono 16-bit sound

bool startsWith(const std::string &text, const char *prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Whether the bytes are a playlist or list file, which never opens here. A
// playlist or list file is text; a media container never is (the mpegts
// probe, say, opens "ffconcat" followed by TS packets as the TS it is, and
// reads nothing it names).
bool isList(const std::string &bytes)
{
    const bool text = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return (c >= 0x20 && c < 0x7f) || (c >= '\t' && c <= '\r');
    });
    return text && (startsWith(bytes, "#EXTM3U") || startsWith(bytes, "ffconcat"));
}

void openFile(const std::string &bytes, const char *ending)
{
    static Events events;
    const std::string path = fuzzsupport::scratchDir() + "/item" + ending;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::unique_ptr<delvoss::IDelvoss> player(
        delvoss::DelvossFactory::CreateDelvoss(&events, fuzzsupport::scratchDir()));
    const int rc = player->Open(path.c_str(), false, false);
    if (isList(bytes) && rc >= 0)
        std::abort();
    if (rc < 0)
        return;
    delvoss::MediaInfo info;
    player->GetMediaInfo(&info);
    Pictures pictures;
    player->Play(&pictures);
    std::uint8_t sound[kSoundBlockBytes];
    // To its first pictures (an item with pictures only; one without them
    // plays its sound for a round), or to its end: an item whose sound has
    // all been heard stands at its duration.
    const bool hasPictures = info.width > 0 && info.height > 0;
    for (int round = 0; round < (hasPictures ? kMaxPlayRounds : 1); ++round) {
        const int seen = pictures.count();
        if (seen >= kPicturesWanted)
            break;
        player->ReadAudioData(sound, int(sizeof sound));
        if (!pictures.waitBeyond(seen) && info.duration > 0 &&
            player->GetCurrentPosition() >= info.duration)
            break;
    }
    player->Seek(50);
    player->ReadAudioData(sound, int(sizeof sound));
    (void)player->GetCurrentPosition();
    player->Stop();
    // Once Stop is back no picture comes.
    const int atStop = pictures.count();
    player->ReadAudioData(sound, int(sizeof sound));
    if (pictures.waitBeyond(atStop))
        std::abort();
}

// The player's engine with the real media and sound libraries (the sound
// library's silent driver), made once, as the player makes one engine for
// every item it plays.
struct Engine
{
    Engine()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        static int argc = 1;
        static char name[] = "MediaOpenFuzz";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        player = new RMediaPlayer(nullptr);
        QObject::connect(player, &RIMediaPlayer::signal_videoOpenfail, [this] { ++failures; });
    }
    RMediaPlayer *player = nullptr;
    int failures = 0;
};

void openThroughEngine(const std::string &bytes, const char *ending)
{
    static Engine *engine = new Engine;
    RMediaPlayer &player = *engine->player;
    const std::string path = fuzzsupport::scratchDir() + "/engine-item" + ending;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    const int failuresBefore = engine->failures;
    player.setPlayUrl(QString::fromStdString(path));
    // The open runs beside the GUI thread: the call is back with it under
    // way, and a play asked meanwhile starts the item once it is open.
    if (!player.isOpening() || !player.play())
        std::abort();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!player.isOpening())
            loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(2);
    guard.start(8000);
    loop.exec();
    if (player.isOpening()) {
        std::fprintf(stderr, "the open of a local item never ended\n");
        std::abort();
    }
    const int failed = engine->failures - failuresBefore;
    const bool playing = player.isPlaying();
    if (failed + (playing ? 1 : 0) != 1) {
        std::fprintf(stderr, "the open ended in %d failures and %s\n", failed,
                     playing ? "playing" : "not playing");
        std::abort();
    }
    if (isList(bytes) && playing)
        std::abort();
    player.stop();
    QCoreApplication::processEvents();
}

void checkAddress(const std::string &url)
{
    // Open takes a C text: the address ends at its first zero byte.
    const std::string opened(url.c_str());
    if (!delvoss::isAllowedAddress(opened)) {
        static Events events;
        std::unique_ptr<delvoss::IDelvoss> player(
            delvoss::DelvossFactory::CreateDelvoss(&events, fuzzsupport::scratchDir()));
        if (player->Open(opened.c_str(), false, false) != -2)
            std::abort();
    }
    const std::string redacted = delvoss::redactAddress(url);
    if (redacted.find_first_of("?#") != std::string::npos)
        std::abort();
    const auto start = redacted.find("://");
    if (start != std::string::npos) {
        const std::string authority =
            redacted.substr(start + 3, redacted.find('/', start + 3) - (start + 3));
        if (authority.find('@') != std::string::npos)
            std::abort();
    }
    const std::string text = delvoss::redactText(url);
    const std::string again = delvoss::redactText(text);
    if (again != text) {
        std::fprintf(stderr, "redacted twice differs\n  once:  %s\n  twice: %s\n", text.c_str(),
                     again.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    if (data[0] < kFileCases)
        openFile(rest, kEndings[data[0]]);
    else if (data[0] < 2 * kFileCases)
        openThroughEngine(rest, kEndings[data[0] - kFileCases]);
    else
        checkAddress(rest);
    return 0;
}
