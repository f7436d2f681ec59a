/*
 * Keeps the application's video callback and passes it to the engine object, which delivers the
 * frames. Apart from setting and reading that callback, the operations here ignore their arguments
 * and return the result of nonsupport(). Device lists, names and other output parameters therefore
 * stay exactly as the caller passed them.
 */
#include "rtcbusiness/facade/RVideoStreamMgrImp.h"

#include "rtcbusiness/facade/RNonsupport.h"
#include "rtcbusiness/facade/RRazUvodasEngineImp.h"

namespace rudvane {

void RVideoStreamMgrImp::setCallBack(RVideoStreamCallBack *callBack)
{
    // Stored before the engine is told, so getCallBack() already answers the new pointer while the
    // engine call runs. Nothing here deletes the callback; it stays the caller's.
    m_callBack.store(callBack);
    // A null callback clears the frame target too, so no frame reaches a
    // callback the caller has withdrawn.
    RRazUvodasEngineImp::instance()->setVideoStreamCallBack(callBack);
}

RVideoStreamCallBack *RVideoStreamMgrImp::getCallBack()
{
    return m_callBack.load();
}

// The reference is not written, so the caller must look at the result before using the value.
RResult RVideoStreamMgrImp::getDevMode(int &)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::getDevList(std::list<RVideoInfo> &)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::startVideo(int, int)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::startVideo(int, void *, int)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::stopVideo(int)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::muteVideo(int)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::unmuteVideo(int)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::setCurrentDevice(int, const std::string &)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::getCurrentDevice(int, std::string &)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::reserved(int, int, int, int, int)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::subscribeVideo(uint64_t, RRtcRenderSink *)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::setScreens(const std::list<RScreenSetting> &)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::getScreensAndModes(std::string &)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::screensFinished()
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::setGeometry(const RRtcLayoutInfo &)
{
    return nonsupport();
}

RResult RVideoStreamMgrImp::sendLayoutMessage(const std::string &, std::string &)
{
    return nonsupport();
}

} // namespace rudvane
