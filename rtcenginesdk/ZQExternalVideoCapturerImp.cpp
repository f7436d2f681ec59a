/*
 * Feeds frames pushed by the application into whichever running stream is bound to this capturer's
 * generated device id. The id is made once at construction and is the link between the device
 * list, the stream lookup in putFrame and the removal at destruction.
 */
#include "rtcenginesdk/ZQExternalVideoCapturerImp.h"

#include "platform/webrtckit/tsk_debug.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"
#include "rtcenginesdk/ZQVideoStreamMgrImp.h"
#include "rtcenginesdk/ZentrolImp.h"

#include <algorithm>
#include <cstring>

namespace VimoroRtc {

namespace {
std::string newUuid()
{
    // The 36 characters of a UUID text and the terminating NUL.
    char text[37] = {};
    tsk_uuidgenerate(&text);
    return std::string(text);
}
} // namespace

ZQExternalVideoCapturerImp::ZQExternalVideoCapturerImp(ZentrolImp *owner)
    : m_deviceId(newUuid())
    , m_owner(owner)
{}

ZQExternalVideoCapturerImp::~ZQExternalVideoCapturerImp()
{
    // Has to come before the owner is cleared, because the removal reaches the device manager
    // through it.
    removeFromDeviceManager();
    m_owner = nullptr;
}

int32_t ZQExternalVideoCapturerImp::putFrame(uint8_t *data, int32_t length, ZQMediaFormat *format)
{
    ZentrolImp *owner = m_owner.load();
    if (!owner || m_deviceId.empty())
        return -1;
    ZQVideoStreamMgrImp *streams = owner->videoStreamMgr();
    int32_t streamId = -1;
    if (!streams || !streams->findRunningStreamByDevice(m_deviceId, streamId) || streamId < 0)
        return -1;
    return streams->putVideoData(streamId, data, length, format);
}

int32_t ZQExternalVideoCapturerImp::getDeviceInfo(ZQVideoDevInfo *info)
{
    if (!info || m_deviceId.empty())
        return -1;
    // The whole field: a record the caller reuses keeps no tail of a longer id.
    std::memset(info->id, 0, sizeof info->id);
    // Copies at most 127 bytes, so the last byte stays 0 and the id is always terminated.
    std::memcpy(info->id, m_deviceId.data(), std::min(m_deviceId.size(), sizeof info->id - 1));
    return 0;
}

bool ZQExternalVideoCapturerImp::removeFromDeviceManager()
{
    ZentrolImp *owner = m_owner.load();
    ZQVideoDeviceManager *devices = owner ? owner->getVideoDeviceManager() : nullptr;
    if (!devices)
        return false;
    return devices->removeExternalDevice(m_deviceId);
}

} // namespace VimoroRtc
