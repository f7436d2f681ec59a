#pragma once

// A recording media library and audio output for the engine's tests: the
// position is whatever the test sets (the test's clock), every call is
// written down, and the sound handed out is a counting pattern.
#include "platform/audioplayer/AudioPlayer.h"
#include "platform/mediaplayer/Delvoss.h"
#include "programs/player/RMediaPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct FakeState
{
    std::mutex mutex;
    std::vector<std::string> calls;
    int openResult = 0;
    delvoss::MediaInfo info;
    std::atomic<int64_t> position{0};
    std::vector<int> readSizes;
    std::vector<std::string> devices;
    std::string current;
    std::string selected;
    delvoss::VideoPlayCallback *videoCallback = nullptr;

    void record(const std::string &call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(call);
    }
    std::vector<std::string> takeCalls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
};

class FakeDelvoss : public delvoss::IDelvoss
{
public:
    explicit FakeDelvoss(std::shared_ptr<FakeState> state)
        : m_state(std::move(state))
    {}
    int Open(const char *url, bool, bool) override
    {
        m_state->record(std::string("Open ") + url);
        return m_state->openResult;
    }
    int Play(delvoss::VideoPlayCallback *cb) override
    {
        m_state->videoCallback = cb;
        m_state->record("Play");
        return 0;
    }
    int SetLoopMode(int mode) override
    {
        m_state->record("SetLoopMode " + std::to_string(mode));
        return 0;
    }
    int Seek(uint8_t percent) override
    {
        m_state->record("Seek " + std::to_string(percent));
        return 0;
    }
    int GetMediaInfo(delvoss::MediaInfo *info) override
    {
        *info = m_state->info;
        return 0;
    }
    int Reserved() override { return 0; }
    int64_t GetCurrentPosition() override { return m_state->position.load(); }
    int Pause() override
    {
        m_state->record("Pause");
        return 0;
    }
    int Stop() override
    {
        m_state->record("Stop");
        return 0;
    }
    int ReadAudioData(uint8_t *buffer, int bytes) override
    {
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->readSizes.push_back(bytes);
        }
        for (int i = 0; i < bytes; ++i)
            buffer[i] = static_cast<uint8_t>(i * 7 + 1);
        return bytes;
    }

private:
    std::shared_ptr<FakeState> m_state;
};

class FakeAudioPlayer : public audioplayer::AudioPlayerInterface
{
public:
    explicit FakeAudioPlayer(std::shared_ptr<FakeState> state)
        : m_state(std::move(state))
    {}
    int Init() override { return 0; }
    int GetOutputDevices(std::vector<std::string> *names) override
    {
        *names = m_state->devices;
        return 0;
    }
    int SelectOutputDevice(const std::string &name) override
    {
        // As the sound library does: the chosen name is the current one,
        // listed or not.
        m_state->selected = name;
        m_state->current = name;
        m_state->record("SelectOutputDevice " + name);
        return 0;
    }
    int GetCurrentOutputDevice(std::string *name) override
    {
        *name = m_state->current;
        return 0;
    }
    bool StartOutput() override
    {
        m_state->record("StartOutput");
        return true;
    }
    void StopOutput() override { m_state->record("StopOutput"); }
    void SetDataSource(audioplayer::AudioDataSourceInterface *source, int ms) override
    {
        m_state->record(std::string("SetDataSource ") + (source ? "engine " : "null ") +
                        std::to_string(ms));
    }
    void RegisterObserver(audioplayer::AudioPlayerObserverInterface *) override {}

private:
    std::shared_ptr<FakeState> m_state;
};

// Every item opens beside the GUI thread: waits (turning the event loop)
// until the open under way is done and its answer handled; false when it
// never was.
inline bool opened(RMediaPlayer &player)
{
    QDeadlineTimer limit(30000);
    while (player.isOpening() && !limit.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return !player.isOpening();
}

inline RMediaPlayerBackends fakeBackends(const std::shared_ptr<FakeState> &state)
{
    RMediaPlayerBackends backends;
    backends.createDelvoss = [state](delvoss::DelvossEventCB *, const std::string &) {
        return new FakeDelvoss(state);
    };
    backends.createAudioPlayer = [state]() { return new FakeAudioPlayer(state); };
    // The real resampler.
    return backends;
}
