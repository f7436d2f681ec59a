// The engine's media statistics as the facade's records, handed to the
// statistics observer the facade's caller installed with the room component.

#include "rtcbusiness/shared/components/RMediaStatsObserver.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomCallback.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"

#include "messages/RTerminalInfo_t.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Zq {
namespace RRtc {

namespace {

// The report goes to the room component's observer under its lock; the
// records are made before, outside it.
void toObserver(const std::function<void(rudvane::RMediaStatsObserver &)> &report)
{
    if (RRtcRoomComponent *component = RRtcPluginMgr::instance()->getRoomComponet())
        component->reportMediaStats(report);
}

// The engine counts in 64 bits, the records in int: a figure beyond int
// shows as the largest one rather than wrapping to a negative rate.
int clampInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// A loss in percent; a negative or not-a-number figure is no loss, and one
// of 100 or more (infinity too) is all lost. The bound comes before the
// rounding: a figure beyond long has no rounded value.
unsigned int lossPercent(float loss)
{
    if (!(loss > 0.0f))
        return 0;
    if (loss >= 100.0f)
        return 100;
    return static_cast<unsigned int>(std::lround(loss));
}

} // namespace

std::string RRtcRoomCallback::statsUserName(uint64_t userId)
{
    // The terminals are kept by 32-bit ids: a larger id is nobody's there.
    RRtcTermComponent *terms = RRtcPluginMgr::instance()->getTermComponet();
    if (terms && userId <= std::numeric_limits<uint32_t>::max()) {
        slothjson::RTerminalInfo_t info;
        if (terms->getTermInfo(info, static_cast<unsigned>(userId)) && !info.termname.empty())
            return info.termname;
    }
    return std::to_string(userId);
}

void RRtcRoomCallback::onVideoSendStats(VimoroRtc::ZQStreamType type,
                                        const VimoroRtc::ZQVideoSendStats &stats)
{
    rudvane::RVideoSendStats record;
    record.codecType = stats.codecType;
    record.frameRate = stats.framerate;
    record.bitrate = clampInt(stats.bitrate);
    record.width = stats.width;
    record.height = stats.height;
    const auto streamType = static_cast<rudvane::RStreamType>(static_cast<int>(type));
    toObserver([&](rudvane::RMediaStatsObserver &o) { o.onVideoSendStats(streamType, record); });
    // The capture stream also tells what the camera delivers.
    if (streamType == rudvane::eRStreamCapture && stats.width > 0 && stats.height > 0) {
        rudvane::RVideoCaptureCapability capability;
        capability.width = stats.width;
        capability.height = stats.height;
        capability.frameRate = stats.framerate;
        capability.encodeType = stats.codecType;
        toObserver(
            [&](rudvane::RMediaStatsObserver &o) { o.onVideoCaptureCapabilityStats(capability); });
    }
}

void RRtcRoomCallback::onVideoRecvStats(const std::list<VimoroRtc::ZQVideoRecvStats> &stats)
{
    std::list<rudvane::RVideoRecvStats> records;
    for (const VimoroRtc::ZQVideoRecvStats &s : stats) {
        rudvane::RVideoRecvStats r;
        r.userId = static_cast<int64_t>(s.userId);
        r.name = statsUserName(s.userId);
        // What the stream carries: 1 the camera, 2 a shared screen.
        r.sourceId = s.mediaKind;
        r.width = s.width;
        r.frameRate = s.framerate;
        r.bitrate = clampInt(s.recvBitrate);
        r.packetLossRate = lossPercent(s.loseRate);
        r.codecType = s.codecType;
        r.height = s.height;
        records.push_back(std::move(r));
    }
    toObserver([&](rudvane::RMediaStatsObserver &o) { o.onVideoRecvStats(records); });
}

void RRtcRoomCallback::onAudioSendStats(const VimoroRtc::ZQAudioSendStats &stats)
{
    rudvane::RAudioSendStats record;
    record.codecType = stats.codecType;
    record.sampleRate = stats.sampleRate;
    record.bitrate = clampInt(stats.sendBitrate);
    toObserver([&](rudvane::RMediaStatsObserver &o) { o.onAudioSendStats(record); });
}

void RRtcRoomCallback::onAudioRecvStats(const VimoroRtc::ZQAudioRecvStats &stats)
{
    rudvane::RAudioRecvStats record;
    record.userId = static_cast<int64_t>(stats.userid);
    if (stats.userid != 0)
        record.name = statsUserName(stats.userid);
    // The engine reports the received codec in this member.
    record.codecType = stats.recCodecChs;
    record.sampleRate = stats.sampleRate;
    record.bitrate = clampInt(stats.bitRate);
    record.packetLossRate = std::isfinite(stats.loseRate) ? stats.loseRate : 0.0f;
    toObserver([&](rudvane::RMediaStatsObserver &o) { o.onAudioRecvStats(record); });
}

void RRtcRoomCallback::onScreenSendStats(const VimoroRtc::ZQScreenSendStats &stats)
{
    rudvane::RScreenSendStats record;
    record.codecType = stats.codecType;
    record.frameRate = stats.framerate;
    record.bitrate = clampInt(stats.sendBitrate);
    record.width = stats.width;
    record.height = stats.height;
    toObserver([&](rudvane::RMediaStatsObserver &o) { o.onScreenSendStats(record); });
}

void RRtcRoomCallback::onScreenRecvStats(const VimoroRtc::ZQScreenRecvStats &stats)
{
    rudvane::RScreenRecvStats record;
    record.userId = static_cast<int64_t>(stats.userId);
    record.frameRate = stats.framerate;
    record.bitrate = clampInt(stats.recvBitrate);
    record.width = stats.width;
    record.height = stats.height;
    toObserver([&](rudvane::RMediaStatsObserver &o) { o.onScreenRecvStats(record); });
}

void RRtcRoomCallback::onVideoSendBweStats(const VimoroRtc::ZQVideoSendBweStats &stats)
{
    rudvane::RVideoSendBweStats record;
    record.bandwidth = stats.estimate;
    toObserver([&](rudvane::RMediaStatsObserver &o) { o.onVideoSendBweStats(record); });
}

void RRtcRoomCallback::onVideoRecvBweStats(const VimoroRtc::ZQVideoRecvBweStats &stats)
{
    rudvane::RVideoRecvBweStats record;
    record.bandwidth = stats.estimate;
    toObserver([&](rudvane::RMediaStatsObserver &o) { o.onVideoRecvBweStats(record); });
}

} // namespace RRtc
} // namespace Zq
