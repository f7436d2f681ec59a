/*
 * Ties one broker of a camera factory to a derived camera object. open() creates the broker and
 * registers this object, after which the broker's callbacks are passed on to frame(), event(),
 * state() and result(). m_lock covers the stored pointers, name and mirror flag, and is released
 * before the factory or broker is called. On destruction the callback is removed first, then the
 * broker is destroyed.
 */
#include "rtcbusiness/shared/components/RRtcCamera.h"

#include "brokers/RCameraBroker.h"
#include "brokers/RCameraFactory.h"
#include "platform/corelib/RCriticalSectionScoped.h"

namespace Zq {
namespace RRtc {

RRtcCamera::RRtcCamera(RRtcMasterControl *ctrl, Zq::RCameraFactory *factory, int kind)
    : m_factory(factory)
    , m_lock(RCriticalSectionWrapper::CreateCriticalSection())
    , m_masterControl(ctrl)
    , m_createParam(kind)
{
    Zq::RCameraInfoBroker *info = m_factory ? m_factory->cameraInfo() : nullptr;
    RCriticalSectionScoped hold(m_lock);
    m_cameraInfo = info;
}

RRtcCamera::~RRtcCamera()
{
    detach();
    Zq::RCameraBroker *camera = nullptr;
    {
        RCriticalSectionScoped hold(m_lock);
        camera = m_camera;
        m_camera = nullptr;
    }
    if (m_factory && camera)
        m_factory->destroyCamera(camera);
    // Deleted last, because detach() and the block above both lock it.
    delete m_lock;
}

void RRtcCamera::detach()
{
    // The broker calls its callbacks under its own lock: once removed, none
    // is under way and none follows.
    if (Zq::RCameraBroker *camera = broker())
        camera->removeCallback(this);
}

Zq::RCameraBroker *RRtcCamera::broker() const
{
    RCriticalSectionScoped hold(m_lock);
    return m_camera;
}

Zq::RCameraInfoBroker *RRtcCamera::cameraInfo() const
{
    RCriticalSectionScoped hold(m_lock);
    return m_cameraInfo;
}

std::string RRtcCamera::name() const
{
    RCriticalSectionScoped hold(m_lock);
    return m_name;
}

void RRtcCamera::onVideoFrame(int width, int height, unsigned char *y, unsigned char *u,
                              unsigned char *v, bool flag)
{
    frame(width, height, y, u, v, flag);
}

void RRtcCamera::onVideoData(int width, int height, void *data, int length, unsigned flag,
                             int format)
{
    // Raw data is passed on even when the pointer is null, while plane pointers need a record to
    // read from. Other formats are dropped silently.
    if (format == FormatRaw) {
        event(width, height, data, length, flag);
    } else if (format == FormatPlanePointers && data) {
        // Y, U and V are the record's first, second and fourth entries.
        unsigned char **planes = static_cast<unsigned char **>(data);
        frame(width, height, planes[0], planes[1], planes[3], flag != 0);
    }
}

void RRtcCamera::onCameraError(int code)
{
    state(code);
}

void RRtcCamera::onRegisterResult(int code, const std::string &text)
{
    result(code, text);
}

bool RRtcCamera::open(const std::string &uniqueName)
{
    if (!m_factory || broker())
        return false;
    Zq::RCameraBroker *camera = m_factory->createCamera(uniqueName, m_createParam);
    if (!camera)
        return false;
    {
        RCriticalSectionScoped hold(m_lock);
        m_camera = camera;
        m_name = uniqueName;
    }
    // Registered after m_camera and m_name are set, so the first callback already finds them. It
    // is done outside m_lock: callbacks run under the broker's lock and may take m_lock through
    // name() or mirror(), and the opposite order here could deadlock.
    camera->addCallback(this);
    return true;
}

void RRtcCamera::releaseCameraInfo()
{
    Zq::RCameraInfoBroker *info = nullptr;
    {
        RCriticalSectionScoped hold(m_lock);
        info = m_cameraInfo;
        // Cleared in the same locked block that reads it, so a second or concurrent call finds
        // null and the object is handed back once.
        m_cameraInfo = nullptr;
    }
    if (m_factory && info)
        m_factory->destroyCameraInfo(info);
}

void RRtcCamera::setMirror(bool mirror)
{
    RCriticalSectionScoped hold(m_lock);
    m_mirror = mirror;
}

bool RRtcCamera::mirror() const
{
    RCriticalSectionScoped hold(m_lock);
    return m_mirror;
}

} // namespace RRtc
} // namespace Zq
