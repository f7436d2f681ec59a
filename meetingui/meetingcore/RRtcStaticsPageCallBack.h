#pragma once

#include "rtcbusiness/shared/components/RMediaStatsObserver.h"

#include <QMetaType>
#include <QObject>

#include <list>

#include "mivarex_export.h"

Q_DECLARE_METATYPE(rudvane::RStreamType)
Q_DECLARE_METATYPE(rudvane::RVideoSendStats)
Q_DECLARE_METATYPE(rudvane::RVideoRecvStats)
Q_DECLARE_METATYPE(rudvane::RAudioSendStats)
Q_DECLARE_METATYPE(rudvane::RAudioRecvStats)
Q_DECLARE_METATYPE(rudvane::RScreenSendStats)
Q_DECLARE_METATYPE(rudvane::RScreenRecvStats)
Q_DECLARE_METATYPE(rudvane::RVideoSendBweStats)
Q_DECLARE_METATYPE(rudvane::RVideoRecvBweStats)
Q_DECLARE_METATYPE(rudvane::RVideoCaptureCapability)
Q_DECLARE_METATYPE(std::list<rudvane::RVideoRecvStats>)

namespace Zq::RDaveVOPresenter {

// The media statistics as Qt signals. The library calls the observer on its
// statistics thread with records that live only during the call; each
// signal carries a copy, so receivers connect queued and read the records
// on their own thread. Nothing is filtered or held back.
class MIVAREX_EXPORT RRtcStaticsPageCallBack : public QObject, public rudvane::RMediaStatsObserver
{
    Q_OBJECT
public:
    RRtcStaticsPageCallBack();
    ~RRtcStaticsPageCallBack() override;

    // The record types under the names the signals print them with (and
    // under their full names); again is harmless.
    static void registerStatsMetaTypes();

    void onVideoSendStats(rudvane::RStreamType streamType,
                          rudvane::RVideoSendStats &stats) override;
    void onVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats) override;
    void onVideoCaptureCapabilityStats(const rudvane::RVideoCaptureCapability &stats) override;
    void onAudioSendStats(const rudvane::RAudioSendStats &stats) override;
    void onAudioRecvStats(const rudvane::RAudioRecvStats &stats) override;
    void onScreenSendStats(const rudvane::RScreenSendStats &stats) override;
    void onScreenRecvStats(const rudvane::RScreenRecvStats &stats) override;
    void onVideoSendBweStats(rudvane::RVideoSendBweStats &stats) override;
    void onVideoRecvBweStats(rudvane::RVideoRecvBweStats &stats) override;

Q_SIGNALS:
    void sign_VideoSendStats(rudvane::RStreamType streamType, rudvane::RVideoSendStats stats);
    void sign_VideoRecvStats(std::list<rudvane::RVideoRecvStats> stats);
    void sign_VideoCaptureCapabilityStats(rudvane::RVideoCaptureCapability stats);
    void sign_AudioSendStats(rudvane::RAudioSendStats stats);
    void sign_AudioRecvStats(rudvane::RAudioRecvStats stats);
    void sign_ScreenSendStats(rudvane::RScreenSendStats stats);
    void sign_ScreenRecvStats(rudvane::RScreenRecvStats stats);
    void sign_VideoSendBweStats(rudvane::RVideoSendBweStats stats);
    void sign_VideoRecvBweStats(rudvane::RVideoRecvBweStats stats);
};

} // namespace Zq::RDaveVOPresenter
