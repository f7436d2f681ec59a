#include "rtcbusiness/facade/RAudioDeviceMgrImp.h"

#include "rtcbusiness/facade/RNonsupport.h"

namespace rudvane {

void RAudioDeviceMgrImp::setCallBack(RAudioDevCallBack *callBack)
{
    m_callBack.store(callBack);
}

RAudioDevCallBack *RAudioDeviceMgrImp::getCallBack()
{
    return m_callBack.load();
}

RResult RAudioDeviceMgrImp::getRecordDevList(std::list<RAudioInfo> &)
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::getPlayDevList(std::list<RAudioInfo> &)
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::setRecordDevice(const std::string &)
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::setDefaultRecordDevice()
{
    return nonsupport();
}

bool RAudioDeviceMgrImp::isDefaultRecordDevice() const
{
    return false;
}

RResult RAudioDeviceMgrImp::getRecordDevice(std::string &) const
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::setPlayoutDevice(const std::string &)
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::setDefaultPlayoutDevice()
{
    return nonsupport();
}

bool RAudioDeviceMgrImp::isDefaultPlayoutDevice() const
{
    return false;
}

RResult RAudioDeviceMgrImp::getPlayoutDevice(std::string &) const
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::setRecordDeviceVolume(unsigned int)
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::getRecordDeviceVolume(unsigned int *) const
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::setPlayoutDeviceVolume(unsigned int)
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::getPlayoutDeviceVolume(unsigned int *) const
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::startPlayoutDeviceTest(const std::string &, const char *)
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::stopPlayoutDeviceTest()
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::getTestPlayoutVolume(unsigned int *) const
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::startRecordDeviceTest(const std::string &)
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::stopRecordDeviceTest()
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::getTestRecordingVolume(unsigned int *) const
{
    return nonsupport();
}

RResult RAudioDeviceMgrImp::setAudioNsStatus(RAudioNsMode)
{
    return nonsupport();
}

RAudioNsMode RAudioDeviceMgrImp::getAudioNsStatus()
{
    return RAudioNsMode();
}

} // namespace rudvane
