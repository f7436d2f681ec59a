#include "meetingui/meetingcore/RRazUvodaDevCallBack.h"

#include "platform/corelib/RLog.h"

#include <sstream>

namespace Zq::RDaveVOPresenter {

namespace {
std::string describe(const rudvane::RVideoInfo &info)
{
    std::ostringstream text;
    text << "RVideoInfo(videoId:" << info.videoId << ",videoName:" << info.videoName << ")";
    return text.str();
}
} // namespace

RRazUvodaDevCallBack::RRazUvodaDevCallBack()
{
    registerFacadeMetaTypes();
}

RRazUvodaDevCallBack::~RRazUvodaDevCallBack() = default;

void RRazUvodaDevCallBack::onVideoDevAddConfirm(const rudvane::RVideoInfo &info)
{
    rtraceLog(2, "RRazUvoda::RRazUvodaDevCallBack::onVideoDevAddConfirm audioInfo {0}",
              describe(info));
    Q_EMIT sign_videoDevAddConfirm(info);
}

void RRazUvodaDevCallBack::onVideoDevRemoveConfirm(const rudvane::RVideoInfo &info)
{
    rtraceLog(2, "RRazUvoda::RRazUvodaDevCallBack::onVideoDevRemoveConfirm audioInfo {0}",
              describe(info));
    Q_EMIT sign_videoDevRemoveConfirm(info);
}

} // namespace Zq::RDaveVOPresenter
