/*
 * Declares the abstract camera interface that callers work through. Apart from the callback
 * accessors and the PTZ query, each operation answers an RResult, and whatever is read comes back
 * through a reference argument.
 */
#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcrecords/RFacadeRecords.h"

#include <list>
#include <string>

namespace rudvane {

class RVideoDevCallBack;

// Cameras: lists, the current camera, previews, mirroring and PTZ support.
class RVideoDeviceMgr
{
public:
    virtual void setCallBack(RVideoDevCallBack *callBack) = 0;
    virtual RVideoDevCallBack *getCallBack() = 0;
    virtual RResult setCurrentDevice(const std::string &deviceId) = 0;
    virtual RResult getCurrentDevice(std::string &deviceId) = 0;
    virtual RResult getDevList(std::list<RVideoInfo> &list) = 0;
    virtual RResult startPreview(const std::string &deviceId, void *unused,
                                 VimoroRtc::ZQVideoProfileType profileType) = 0;
    virtual RResult stopPreview(const std::string &deviceId) = 0;
    virtual RResult setEnableLocalMirror(const std::string &deviceId, bool enable) = 0;
    virtual RResult setEnableSendMirror(const std::string &deviceId, bool enable) = 0;
    virtual RResult getCurrentDeviceProfile(RVideoDeviceProfile &profile) = 0;
    virtual bool getIsSupPTZ(const std::string &deviceId) = 0;

protected:
    // Protected and not virtual, so an implementation cannot be deleted through this interface;
    // whoever owns it must hold the concrete type.
    ~RVideoDeviceMgr() = default;
};

} // namespace rudvane
