#include "rtcbusiness/facade/RVideoDeviceMgrImp.h"

#include "rtcbusiness/facade/RNonsupport.h"

namespace rudvane {

void RVideoDeviceMgrImp::setCallBack(RVideoDevCallBack *callBack)
{
    m_callBack.store(callBack);
}

RVideoDevCallBack *RVideoDeviceMgrImp::getCallBack()
{
    return m_callBack.load();
}

RResult RVideoDeviceMgrImp::setCurrentDevice(const std::string &)
{
    return nonsupport();
}

RResult RVideoDeviceMgrImp::getCurrentDevice(std::string &)
{
    return nonsupport();
}

RResult RVideoDeviceMgrImp::getDevList(std::list<RVideoInfo> &)
{
    return nonsupport();
}

RResult RVideoDeviceMgrImp::startPreview(const std::string &, void *, VimoroRtc::ZQVideoProfileType)
{
    return nonsupport();
}

RResult RVideoDeviceMgrImp::stopPreview(const std::string &)
{
    return nonsupport();
}

RResult RVideoDeviceMgrImp::setEnableLocalMirror(const std::string &, bool)
{
    return nonsupport();
}

RResult RVideoDeviceMgrImp::setEnableSendMirror(const std::string &, bool)
{
    return nonsupport();
}

RResult RVideoDeviceMgrImp::getCurrentDeviceProfile(RVideoDeviceProfile &)
{
    return nonsupport();
}

bool RVideoDeviceMgrImp::getIsSupPTZ(const std::string &)
{
    return false;
}

} // namespace rudvane
