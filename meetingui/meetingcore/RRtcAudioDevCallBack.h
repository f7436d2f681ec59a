#pragma once

#include "meetingui/meetingcore/RFacadeMetaTypes.h"
#include "rtcbusiness/meeting/facade/RAudioDevCallBack.h"

#include <QObject>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The audio-device manager's reports (devices plugged, unplugged, made the
// default; the audio quality level) as Qt signals, emitted on the library's
// thread: receivers connect queued.
class MIVAREX_EXPORT RRtcAudioDevCallBack : public QObject, public rudvane::RAudioDevCallBack
{
    Q_OBJECT
public:
    explicit RRtcAudioDevCallBack(QObject *parent = nullptr);
    ~RRtcAudioDevCallBack() override;

    void onAudioRecordDevAddConfirm(const rudvane::RAudioInfo &info) override;
    void onAudioRecordDevRemoveConfirm(const rudvane::RAudioInfo &info) override;
    void onRecordDevDefaultChanageConfirm(const rudvane::RAudioInfo &info) override;
    void onAudioPlayOutDevAddConfirm(const rudvane::RAudioInfo &info) override;
    void onAudioPlayOutDevRemoveConfirm(const rudvane::RAudioInfo &info) override;
    void onPlayOutDevDefaultChanageConfirm(const rudvane::RAudioInfo &info) override;
    void onAudioQualityChange(const int &level) override;
    void onAudioVolumeChange(int deviceType, int volume) override;

Q_SIGNALS:
    void sign_AudioRecordDevAddConfirm(rudvane::RAudioInfo audioInfo);
    void sign_AudioRecordDevRemoveConfirm(rudvane::RAudioInfo audioInfo);
    void sign_RecordDevDefaultChanageConfirm(rudvane::RAudioInfo audioInfo);
    void sign_AudioPlayOutDevAddConfirm(rudvane::RAudioInfo audioInfo);
    void sign_AudioPlayOutDevRemoveConfirm(rudvane::RAudioInfo audioInfo);
    void sign_PlayOutDevDefaultChanageConfirm(rudvane::RAudioInfo audioInfo);
    void sign_AudioQualityLevel(int quality_level);
    void sign_AudioVolumeChange(int deviceType, int volume);
};

} // namespace Zq::RDaveVOPresenter
