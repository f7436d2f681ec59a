#pragma once

#include "rtcrecords/RFacadeRecords.h"

namespace rudvane {

// Microphone and speaker changes; the device name is in audioId.
class RAudioDevCallBack
{
public:
    virtual void onAudioRecordDevAddConfirm(const RAudioInfo &) {}
    virtual void onAudioRecordDevRemoveConfirm(const RAudioInfo &) {}
    virtual void onRecordDevDefaultChanageConfirm(const RAudioInfo &) {}
    virtual void onAudioPlayOutDevAddConfirm(const RAudioInfo &) {}
    virtual void onAudioPlayOutDevRemoveConfirm(const RAudioInfo &) {}
    virtual void onPlayOutDevDefaultChanageConfirm(const RAudioInfo &) {}
    virtual void onAudioQualityChange(const int &) {}
    // The volume of the device in use changed (1 microphone, 2 speaker;
    // 0..255), on the desktop's mixer or by a volume call.
    virtual void onAudioVolumeChange(int, int) {}

protected:
    ~RAudioDevCallBack() = default;
};

} // namespace rudvane
