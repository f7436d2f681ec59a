#include "rtcbusiness/meeting/room/ZQEngineDataCallback.h"

#include "rtcbusiness/meeting/room/ZQSdk.h"

namespace ZQ {

namespace {

Zq::RRtcEngieSignals *hub()
{
    return ZQSdk::instance()->getRtcEngineSignals();
}

} // namespace

void ZQEngineDataCallback::onVideoSendStats(VimoroRtc::ZQStreamType type,
                                            VimoroRtc::ZQVideoSendStats &stats)
{
    hub()->onVideoSendStats(type, stats);
}

void ZQEngineDataCallback::onVideoRecvStats(const std::list<VimoroRtc::ZQVideoRecvStats> &stats)
{
    hub()->onVideoRecvStats(stats);
}

void ZQEngineDataCallback::onAudioSendStats(const VimoroRtc::ZQAudioSendStats &stats)
{
    hub()->onAudioSendStats(stats);
}

void ZQEngineDataCallback::onAudioRecvStats(const VimoroRtc::ZQAudioRecvStats &stats)
{
    hub()->onAudioRecvStats(stats);
}

void ZQEngineDataCallback::onScreenSendStats(const VimoroRtc::ZQScreenSendStats &stats)
{
    hub()->onScreenSendStats(stats);
}

void ZQEngineDataCallback::onScreenRecvStats(const VimoroRtc::ZQScreenRecvStats &stats)
{
    hub()->onScreenRecvStats(stats);
}

void ZQEngineDataCallback::onVideoSendBweStats(const VimoroRtc::ZQVideoSendBweStats &stats)
{
    hub()->onVideoSendBweStats(stats);
}

void ZQEngineDataCallback::onVideoRecvBweStats(const VimoroRtc::ZQVideoRecvBweStats &stats)
{
    hub()->onVideoRecvBweStats(stats);
}

void ZQEngineDataCallback::onSystemStats(const VimoroRtc::ZQSystemStats &stats)
{
    hub()->onSystemStats(stats);
}

} // namespace ZQ
