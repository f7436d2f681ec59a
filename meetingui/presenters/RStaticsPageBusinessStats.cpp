// The statistics presenter's records: the adapter's signals, queued from the
// library's statistics thread, go to the page as they are; once a second
// while the page is open the current camera's profile tells the page what
// the camera captures.
#include "meetingui/meetingcore/RRtcStaticsPageCallBack.h"
#include "meetingui/presenters/RStaticsPageBusiness.h"
#include "qtcore/views/RIStaticspageView.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcrecords/RFacadeRecords.h"

namespace Zq::RDaveVOPresenter {

// Called from init once m_param is set. Without an adapter the page still gets the timer's capture
// values, but none of these records. Each call adds a full set of connections, so a second call
// with the same adapter and no disconnect between would deliver every record twice.
void RStaticsPageBusiness::connectStatistics()
{
    RRtcStaticsPageCallBack *stats = m_param ? m_param->staticsPageCallBack : nullptr;
    if (!stats)
        return;
    // Queued delivery copies the arguments into an event, so the emitting thread need not keep
    // them alive and the page is updated on this object's thread. The argument types must be known
    // to Qt's meta-type system.
    connect(stats, &RRtcStaticsPageCallBack::sign_VideoSendStats, this,
            &RStaticsPageBusiness::slot_VideoSendStats, Qt::QueuedConnection);
    connect(stats, &RRtcStaticsPageCallBack::sign_VideoRecvStats, this,
            &RStaticsPageBusiness::slot_VideoRecvStats, Qt::QueuedConnection);
    connect(stats, &RRtcStaticsPageCallBack::sign_VideoCaptureCapabilityStats, this,
            &RStaticsPageBusiness::slot_VideoCaptureCapabilityStats, Qt::QueuedConnection);
    connect(stats, &RRtcStaticsPageCallBack::sign_AudioSendStats, this,
            &RStaticsPageBusiness::slot_AudioSendStats, Qt::QueuedConnection);
    connect(stats, &RRtcStaticsPageCallBack::sign_AudioRecvStats, this,
            &RStaticsPageBusiness::slot_AudioRecvStats, Qt::QueuedConnection);
    connect(stats, &RRtcStaticsPageCallBack::sign_ScreenSendStats, this,
            &RStaticsPageBusiness::slot_ScreenSendStats, Qt::QueuedConnection);
    connect(stats, &RRtcStaticsPageCallBack::sign_ScreenRecvStats, this,
            &RStaticsPageBusiness::slot_ScreenRecvStats, Qt::QueuedConnection);
    connect(stats, &RRtcStaticsPageCallBack::sign_VideoSendBweStats, this,
            &RStaticsPageBusiness::slot_VideoSendBweStats, Qt::QueuedConnection);
    connect(stats, &RRtcStaticsPageCallBack::sign_VideoRecvBweStats, this,
            &RStaticsPageBusiness::slot_VideoRecvBweStats, Qt::QueuedConnection);
}

// The page is looked up when the record arrives, not when connecting: a record still queued when
// the page is gone is dropped. The other record slots do the same.
void RStaticsPageBusiness::slot_VideoSendStats(rudvane::RStreamType streamType,
                                               rudvane::RVideoSendStats stats)
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateVideoSendStats(streamType, stats);
}

// One call carries the whole list, and it is passed on in one piece, even when empty.
void RStaticsPageBusiness::slot_VideoRecvStats(std::list<rudvane::RVideoRecvStats> stats)
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateVideoRecvStats(stats);
}

// Feeds the same page method as slot_timerout, so the page shows whichever of the two came last.
void RStaticsPageBusiness::slot_VideoCaptureCapabilityStats(rudvane::RVideoCaptureCapability stats)
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateCaptureCapability(stats);
}

void RStaticsPageBusiness::slot_AudioSendStats(rudvane::RAudioSendStats stats)
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateAudioSendStats(stats);
}

void RStaticsPageBusiness::slot_AudioRecvStats(rudvane::RAudioRecvStats stats)
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateAudioRecvStats(stats);
}

void RStaticsPageBusiness::slot_ScreenSendStats(rudvane::RScreenSendStats stats)
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateScreenSendStats(stats);
}

void RStaticsPageBusiness::slot_ScreenRecvStats(rudvane::RScreenRecvStats stats)
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateScreenRecvStats(stats);
}

void RStaticsPageBusiness::slot_VideoSendBweStats(rudvane::RVideoSendBweStats stats)
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateVideoSendBweStats(stats);
}

void RStaticsPageBusiness::slot_VideoRecvBweStats(rudvane::RVideoRecvBweStats stats)
{
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateVideoRecvBweStats(stats);
}

// Runs on each timeout of m_timer. It asks for the current camera's profile, copies it field by
// field into a capability record and hands that to the page. A profile of 1280 by 720 at 30 fps,
// for example, arrives as width 1280, height 720 and frameRate 30.
void RStaticsPageBusiness::slot_timerout()
{
    // The profile's answer is not read: without a current camera the page
    // learns that nothing is captured.
    rudvane::RVideoDeviceProfile profile;
    // Without a device manager the profile keeps its initial values, and the page is still updated
    // with those.
    if (m_param && m_param->videoDeviceMgr)
        m_param->videoDeviceMgr->getCurrentDeviceProfile(profile);
    rudvane::RVideoCaptureCapability capability;
    // Only the names differ from here on: fps becomes frameRate, and no value is converted or
    // scaled.
    capability.width = profile.width;
    capability.height = profile.height;
    capability.frameRate = profile.fps;
    // The profile's fields in the capability's order: the capture's pixel
    // format and the coder that sends its pictures (1, H.264).
    capability.acquisitionTime = profile.reserved2;
    // The fields do not match by name, so a change to what the profile puts in text or the
    // reserved fields must be followed here.
    capability.collectionType = profile.text;
    capability.encodeType = profile.reserved3;
    // The update is sent on every tick, even when nothing has changed since the last one.
    if (m_param && m_param->staticsPageView)
        m_param->staticsPageView->updateCaptureCapability(capability);
}

} // namespace Zq::RDaveVOPresenter
