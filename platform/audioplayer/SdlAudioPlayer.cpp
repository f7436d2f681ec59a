#include "platform/audioplayer/AudioPlayer.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <thread>

namespace audioplayer {

AudioDataSourceInterface::~AudioDataSourceInterface() = default;
AudioPlayerInterface::~AudioPlayerInterface() = default;
AudioResamplerInterface::~AudioResamplerInterface() = default;

namespace {

// The output over SDL2. SDL calls fill() on its audio thread; when no device
// opens, a thread of our own pulls at the same pace into nothing, so that a
// source paced by what is pulled keeps its time without a sound card.
class SdlAudioPlayer final : public AudioPlayerInterface
{
public:
    SdlAudioPlayer()
    {
        // SDL would otherwise take SIGINT and SIGTERM for an event loop the
        // program does not run: the process could no longer be ended.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_sdlReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!m_sdlReady) {
            Zq::RMutexLocker lock(m_control);
            m_lastError = SDL_GetError();
        }
    }

    ~SdlAudioPlayer() override
    {
        StopOutput();
        if (m_sdlReady)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Init() override { return m_sdlReady ? 0 : -1; }

    std::string DriverName() const override
    {
        const char *driver = m_sdlReady ? SDL_GetCurrentAudioDriver() : nullptr;
        return driver ? driver : std::string();
    }

    int GetOutputDevices(std::vector<std::string> *names) override
    {
        if (!names)
            return -1;
        names->clear();
        if (!m_sdlReady)
            return -1;
        const int count = SDL_GetNumAudioDevices(0);
        for (int i = 0; i < count; ++i) {
            if (const char *name = SDL_GetAudioDeviceName(i, 0))
                names->emplace_back(name);
        }
        return 0;
    }

    int SelectOutputDevice(const std::string &name) override
    {
        Zq::RMutexLocker lock(m_control);
        m_device = name;
        return 0;
    }

    int GetCurrentOutputDevice(std::string *name) override
    {
        if (!name)
            return -1;
        Zq::RMutexLocker lock(m_control);
        *name = m_device;
        return 0;
    }

    bool StartOutput() override
    {
        AudioPlayerObserverInterface *observer = nullptr;
        {
            Zq::RMutexLocker lock(m_control);
            if (m_deviceId != 0 || m_fallback.joinable())
                return true;
            SDL_AudioSpec want{};
            want.freq = 48000;
            want.format = AUDIO_S16SYS;
            want.channels = kChannels;
            // About 11 ms a period: closing the device waits for the
            // period under way and then two more for the sound to drain, so
            // the period is what a stop costs (1024 samples made it 64 ms).
            want.samples = 512;
            want.callback = &SdlAudioPlayer::callback;
            want.userdata = this;
            SDL_AudioSpec have{};
            const char *device = m_device.empty() ? nullptr : m_device.c_str();
            m_deviceId = m_sdlReady ? SDL_OpenAudioDevice(device, 0, &want, &have,
                                                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                                              SDL_AUDIO_ALLOW_CHANNELS_CHANGE)
                                    : 0;
            if (m_deviceId != 0) {
                if (m_sdlReady)
                    m_lastError.clear();
                setFormat(have.freq, have.channels);
                SDL_PauseAudioDevice(m_deviceId, 0);
                return true;
            }
            if (m_sdlReady)
                m_lastError = SDL_GetError();
            rtraceLog(3, "AudioPlayer: no output device \"{0}\": {1}", m_device,
                      m_sdlReady ? m_lastError : std::string("audio not initialised"));
            setFormat(48000, 2);
            m_fallback = std::thread([this] { runFallback(); });
            observer = m_observer;
        }
        if (observer)
            observer->OnPlayError();
        return false;
    }

    void StopOutput() override
    {
        std::thread fallback;
        SDL_AudioDeviceID id = 0;
        {
            Zq::RMutexLocker lock(m_control);
            id = m_deviceId;
            m_deviceId = 0;
            fallback = std::move(m_fallback);
        }
        // Both wait for a pull under way: no pull once this returns.
        if (id != 0)
            SDL_CloseAudioDevice(id);
        if (fallback.joinable()) {
            {
                Zq::RMutexLocker lock(m_pull);
                m_stopFallback = true;
            }
            m_wake.notify_all();
            fallback.join();
        }
    }

    void SetDataSource(AudioDataSourceInterface *source, int blockMs) override
    {
        // Waits for a pull under way, which holds the lock.
        Zq::RMutexLocker lock(m_pull);
        m_source = source;
        m_blockMs = std::clamp(blockMs, 1, 100);
        m_carry.clear();
        m_carryPos = 0;
    }

    void RegisterObserver(AudioPlayerObserverInterface *observer) override
    {
        Zq::RMutexLocker lock(m_control);
        m_observer = observer;
    }

    std::string LastError() const override
    {
        Zq::RMutexLocker lock(m_control);
        return m_lastError;
    }

    int OutputChannels() const override { return kChannels; }

private:
    static void SDLCALL callback(void *self, Uint8 *stream, int len)
    {
        static_cast<SdlAudioPlayer *>(self)->fill(stream, static_cast<std::size_t>(len));
    }

    void setFormat(int rate, int channels)
    {
        Zq::RMutexLocker lock(m_pull);
        m_stopFallback = false;
        m_rate = rate;
        m_channels = channels;
        m_carry.clear();
        m_carryPos = 0;
    }

    // Hands out `len` bytes, pulling whole blocks from the source and keeping
    // what a block leaves over for the next call.
    void fill(Uint8 *out, std::size_t len)
    {
        Zq::RMutexLocker lock(m_pull);
        while (len > 0) {
            if (m_carryPos < m_carry.size()) {
                const std::size_t n = std::min(len, m_carry.size() - m_carryPos);
                std::memcpy(out, m_carry.data() + m_carryPos, n);
                m_carryPos += n;
                out += n;
                len -= n;
                continue;
            }
            if (!m_source) {
                std::memset(out, 0, len);
                return;
            }
            AudioFrame frame;
            frame.samples = m_rate * m_blockMs / 1000;
            frame.channels = m_channels;
            frame.rate = m_rate;
            frame.bytesPerSample = 2;
            m_carry.assign(static_cast<std::size_t>(frame.samples) * frame.channels * 2, 0);
            m_carryPos = 0;
            frame.buffer = m_carry.data();
            if (!m_source->PullAudioData(&frame))
                std::fill(m_carry.begin(), m_carry.end(), 0);
        }
    }

    void runFallback()
    {
        std::vector<Uint8> sink;
        auto next = std::chrono::steady_clock::now();
        for (;;) {
            int ms = 10;
            {
                Zq::RMutexLocker lock(m_pull);
                if (m_stopFallback)
                    return;
                ms = m_blockMs;
                sink.resize(static_cast<std::size_t>(m_rate) * ms / 1000 * m_channels * 2);
            }
            fill(sink.data(), sink.size());
            next += std::chrono::milliseconds(ms);
            Zq::RUniqueLock lock(m_pull);
            if (lock.wait_until(m_wake, next,
                                [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_stopFallback; }))
                return;
        }
    }

    static constexpr int kChannels = 2;
    bool m_sdlReady = false;

    // Device choice and state, from the owner's thread.
    mutable Zq::RMutex m_control;
    std::string m_lastError ZQ_GUARDED_BY(m_control);
    std::string m_device ZQ_GUARDED_BY(m_control);
    SDL_AudioDeviceID m_deviceId ZQ_GUARDED_BY(m_control) = 0;
    std::thread m_fallback ZQ_GUARDED_BY(m_control);
    AudioPlayerObserverInterface *m_observer ZQ_GUARDED_BY(m_control) = nullptr;

    // The pulling side: held by every pull, so that a new source (or none)
    // takes effect only between pulls.
    Zq::RMutex m_pull;
    std::condition_variable m_wake;
    bool m_stopFallback ZQ_GUARDED_BY(m_pull) = false;
    AudioDataSourceInterface *m_source ZQ_GUARDED_BY(m_pull) = nullptr;
    int m_blockMs ZQ_GUARDED_BY(m_pull) = 10;
    int m_rate ZQ_GUARDED_BY(m_pull) = 48000;
    int m_channels ZQ_GUARDED_BY(m_pull) = 2;
    std::vector<Uint8> m_carry ZQ_GUARDED_BY(m_pull);
    std::size_t m_carryPos ZQ_GUARDED_BY(m_pull) = 0;
};

} // namespace

AudioPlayerInterface *CreateAudioPlayer()
{
    return new SdlAudioPlayer;
}

void DestroyAudioPlayer(AudioPlayerInterface *&player)
{
    delete player;
    player = nullptr;
}

} // namespace audioplayer
