#include "platform/mediasdk/EmvarinLoopback.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/workcentre/MediaEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace VimoroRtc;

// Several cameras deliver frames on threads of their own while the screen
// share sends on another: the per-second frame counters they all update must
// stay consistent (ThreadSanitizer reports any unguarded update).
TEST(MediaEngineThreads, FramesFromSeveralThreadsAreCountedSafely)
{
    emvarin::setCallLogEnabled(true);
    emvarin::clearCalls();
    ZQEngineContext config;
    config.logPath = "/tmp/logs";
    config.confPath = "/tmp/conf";
    MediaEngine media;
    MediaSetup setup;
    setup.platform_type = 1;
    ASSERT_EQ(media.MediaInit(nullptr, setup, &config), 0);

    constexpr int kThreads = 4;
    constexpr int kFrames = 300;
    std::vector<uint8_t> data(100);
    std::atomic<bool> go{false};
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            ZQFrameDesc desc;
            desc.kind = t == 0 ? 2 : 1; // one screen share, the rest cameras
            desc.format = 9;
            desc.width = 16 + t;
            desc.height = 9 + t;
            ZQPlanes planes;
            planes.data[0] = data.data();
            planes.size[0] = static_cast<int>(data.size());
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < kFrames; ++i)
                media.SendMediaRawData(t, planes, static_cast<int>(data.size()), desc);
        });
    }
    go = true;
    for (auto &s : senders)
        s.join();

    // Every frame still reached the SDK once.
    const size_t sent = emvarin::callsNamed("MediaCoreInRawVideo").size() +
                        emvarin::callsNamed("MediaCoreInRawVideoWithSrcid").size();
    EXPECT_EQ(sent, size_t(kThreads) * kFrames);
    media.MediaUninit();
    emvarin::clearCalls();
    emvarin::setCallLogEnabled(false);
}
