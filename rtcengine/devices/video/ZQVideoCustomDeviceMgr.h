#pragma once

#include "rtcengine/devices/video/ZQCameraRecords.h"

#include <list>

namespace VimoroRtc {

// The engine's capture devices as the media SDK sees them: local, network
// and virtual cameras and capture cards. Results: 0 done, -1 the media SDK
// refused, -3 a bad argument or a device that is not open, -4 a device that
// is open already. Made and released by the engine; its operations run on
// the callers' threads.
class ZQVideoCustomDeviceMgr
{
public:
    // Plugged and removed cameras, on the media SDK's event thread.
    class ZQCallBack
    {
    public:
        virtual ~ZQCallBack() = default;
        virtual void OnCameraChange(int32_t changeType, ZQCameraDevice &device)
        {
            (void)changeType;
            (void)device;
        }
    };

    virtual ~ZQVideoCustomDeviceMgr() = default;
    virtual void setCallBack(ZQCallBack *callback) = 0;
    virtual int32_t GetCameraDevices(std::list<ZQCameraDevice> &devices) = 0;
    virtual int32_t OpenVideoDevice(const ZQCameraOpenParam &open) = 0;
    virtual int32_t OpenVideoDeviceWithSrcid(const ZQCameraOpenParam &open, int32_t wantSrcid) = 0;
    virtual int32_t CloseVideoDevice(const ZQCameraOpenParam &close) = 0;
    virtual int32_t CloseVideoDevices(const std::list<ZQCameraOpenParam> &closes) = 0;
    virtual int32_t ChangeVideoDeviceStatus(const std::list<ZQCameraOpenParam> &cameras) = 0;
    // Appends the open devices to the list.
    virtual int32_t GetOpenVideoDevices(std::list<ZQCameraOpenParam> &opens) = 0;
    virtual int32_t RegisterNetCamera(const ZQCameraDevice &camera) = 0;
    virtual int32_t UnRegisterNetCamera(const ZQCameraDevice &camera) = 0;
    // Camera control: pan-tilt-zoom, rotation and mirror, capture-card inputs.
    virtual int32_t UserCtrlCameraPTZ(const ZQCameraPtzParam &ptz) = 0;
    virtual int32_t UserCtrlCameraVideoAttribute(const ZQCameraVideoAttribute &attribute) = 0;
    virtual int32_t ChangeVideoDeviceSignalSource(const ZQCameraDevice &camera) = 0;
    virtual int32_t EditVideoDeviceSignalSource(const ZQCameraDevice &camera) = 0;
};

} // namespace VimoroRtc
