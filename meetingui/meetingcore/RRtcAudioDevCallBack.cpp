#include "meetingui/meetingcore/RRtcAudioDevCallBack.h"

#include "platform/corelib/RLog.h"

#include <sstream>

namespace Zq::RDaveVOPresenter {

namespace {
std::string describe(const rudvane::RAudioInfo &info)
{
    std::ostringstream text;
    text << "RAudioInfo(audioId:" << info.audioId << ",audioName:" << info.audioName << ")";
    return text.str();
}
} // namespace

RRtcAudioDevCallBack::RRtcAudioDevCallBack(QObject *parent)
    : QObject(parent)
{
    registerFacadeMetaTypes();
}

RRtcAudioDevCallBack::~RRtcAudioDevCallBack() = default;

void RRtcAudioDevCallBack::onAudioRecordDevAddConfirm(const rudvane::RAudioInfo &info)
{
    Q_EMIT sign_AudioRecordDevAddConfirm(info);
}

void RRtcAudioDevCallBack::onAudioRecordDevRemoveConfirm(const rudvane::RAudioInfo &info)
{
    rtraceLog(2, "RRazUvoda::RRtcAudioDevCallBack::onAudioRecordDevRemoveConfirm audioInfo {0}",
              describe(info));
    Q_EMIT sign_AudioRecordDevRemoveConfirm(info);
}

void RRtcAudioDevCallBack::onRecordDevDefaultChanageConfirm(const rudvane::RAudioInfo &info)
{
    rtraceLog(2, "RRazUvoda::RRtcAudioDevCallBack::onRecordDevDefaultChanageConfirm audioInfo {0}",
              describe(info));
    Q_EMIT sign_RecordDevDefaultChanageConfirm(info);
}

void RRtcAudioDevCallBack::onAudioPlayOutDevAddConfirm(const rudvane::RAudioInfo &info)
{
    rtraceLog(2, "RRazUvoda::RRtcAudioDevCallBack::onAudioPlayOutDevAddConfirm audioInfo {0}",
              describe(info));
    Q_EMIT sign_AudioPlayOutDevAddConfirm(info);
}

void RRtcAudioDevCallBack::onAudioPlayOutDevRemoveConfirm(const rudvane::RAudioInfo &info)
{
    rtraceLog(2, "RRazUvoda::RRtcAudioDevCallBack::onAudioPlayOutDevRemoveConfirm audioInfo {0}",
              describe(info));
    Q_EMIT sign_AudioPlayOutDevRemoveConfirm(info);
}

void RRtcAudioDevCallBack::onPlayOutDevDefaultChanageConfirm(const rudvane::RAudioInfo &info)
{
    rtraceLog(2, "RRazUvoda::RRtcAudioDevCallBack::onPlayOutDevDefaultChanageConfirm audioInfo {0}",
              describe(info));
    Q_EMIT sign_PlayOutDevDefaultChanageConfirm(info);
}

void RRtcAudioDevCallBack::onAudioVolumeChange(int deviceType, int volume)
{
    rtraceLog(2, "RRazUvoda::RRtcAudioDevCallBack::onAudioVolumeChange {0} {1}", deviceType,
              volume);
    Q_EMIT sign_AudioVolumeChange(deviceType, volume);
}

void RRtcAudioDevCallBack::onAudioQualityChange(const int &level)
{
    // Ten a second while one speaks: a debug line.
    rtraceLog(1, "RRazUvoda::RRtcAudioDevCallBack::onAudioQualityChange iLevel {0}", level);
    Q_EMIT sign_AudioQualityLevel(level);
}

} // namespace Zq::RDaveVOPresenter
