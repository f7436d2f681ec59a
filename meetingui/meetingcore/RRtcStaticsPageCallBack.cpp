#include "meetingui/meetingcore/RRtcStaticsPageCallBack.h"

namespace Zq::RDaveVOPresenter {

namespace {

template <typename T> void registerBoth(const char *shortName, const char *fullName)
{
    qRegisterMetaType<T>(shortName);
    qRegisterMetaType<T>(fullName);
}

} // namespace

RRtcStaticsPageCallBack::RRtcStaticsPageCallBack()
{
    registerStatsMetaTypes();
}

RRtcStaticsPageCallBack::~RRtcStaticsPageCallBack() = default;

void RRtcStaticsPageCallBack::registerStatsMetaTypes()
{
    registerBoth<rudvane::RStreamType>("RStreamType", "rudvane::RStreamType");
    registerBoth<rudvane::RVideoSendStats>("RVideoSendStats", "rudvane::RVideoSendStats");
    registerBoth<rudvane::RVideoRecvStats>("RVideoRecvStats", "rudvane::RVideoRecvStats");
    registerBoth<rudvane::RAudioSendStats>("RAudioSendStats", "rudvane::RAudioSendStats");
    registerBoth<rudvane::RAudioRecvStats>("RAudioRecvStats", "rudvane::RAudioRecvStats");
    registerBoth<rudvane::RScreenSendStats>("RScreenSendStats", "rudvane::RScreenSendStats");
    registerBoth<rudvane::RScreenRecvStats>("RScreenRecvStats", "rudvane::RScreenRecvStats");
    registerBoth<rudvane::RVideoSendBweStats>("RVideoSendBweStats", "rudvane::RVideoSendBweStats");
    registerBoth<rudvane::RVideoRecvBweStats>("RVideoRecvBweStats", "rudvane::RVideoRecvBweStats");
    registerBoth<rudvane::RVideoCaptureCapability>("RVideoCaptureCapability",
                                                   "rudvane::RVideoCaptureCapability");
    registerBoth<std::list<rudvane::RVideoRecvStats>>("std::list<RVideoRecvStats>",
                                                      "std::list<rudvane::RVideoRecvStats>");
}

// Often, and without news for the log: none of these writes a line.
void RRtcStaticsPageCallBack::onVideoSendStats(rudvane::RStreamType streamType,
                                               rudvane::RVideoSendStats &stats)
{
    Q_EMIT sign_VideoSendStats(streamType, stats);
}

void RRtcStaticsPageCallBack::onVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats)
{
    Q_EMIT sign_VideoRecvStats(stats);
}

void RRtcStaticsPageCallBack::onVideoCaptureCapabilityStats(
    const rudvane::RVideoCaptureCapability &stats)
{
    Q_EMIT sign_VideoCaptureCapabilityStats(stats);
}

void RRtcStaticsPageCallBack::onAudioSendStats(const rudvane::RAudioSendStats &stats)
{
    Q_EMIT sign_AudioSendStats(stats);
}

void RRtcStaticsPageCallBack::onAudioRecvStats(const rudvane::RAudioRecvStats &stats)
{
    Q_EMIT sign_AudioRecvStats(stats);
}

void RRtcStaticsPageCallBack::onScreenSendStats(const rudvane::RScreenSendStats &stats)
{
    Q_EMIT sign_ScreenSendStats(stats);
}

void RRtcStaticsPageCallBack::onScreenRecvStats(const rudvane::RScreenRecvStats &stats)
{
    Q_EMIT sign_ScreenRecvStats(stats);
}

void RRtcStaticsPageCallBack::onVideoSendBweStats(rudvane::RVideoSendBweStats &stats)
{
    Q_EMIT sign_VideoSendBweStats(stats);
}

void RRtcStaticsPageCallBack::onVideoRecvBweStats(rudvane::RVideoRecvBweStats &stats)
{
    Q_EMIT sign_VideoRecvBweStats(stats);
}

} // namespace Zq::RDaveVOPresenter
