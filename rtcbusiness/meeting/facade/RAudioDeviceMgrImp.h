/*
 * Declares the concrete audio device manager that stands behind RAudioDeviceMgr. The callback
 * pointer is its one data member: device names, volumes and test levels are asked for on each call
 * and not cached, which is why the getters can be const.
 */
#pragma once

#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"

#include <atomic>

namespace rudvane {

// Holds the caller's audio-device callback, which the push subscriber calls. The
// device operations are not carried out by this library yet: 103 "nonsupport".
class RAudioDeviceMgrImp final : public RAudioDeviceMgr
{
public:
    RAudioDeviceMgrImp() = default;
    ~RAudioDeviceMgrImp() = default;

    void setCallBack(RAudioDevCallBack *callBack) override;
    RAudioDevCallBack *getCallBack() override;
    RResult getRecordDevList(std::list<RAudioInfo> &list) override;
    RResult getPlayDevList(std::list<RAudioInfo> &list) override;
    RResult setRecordDevice(const std::string &deviceId) override;
    RResult setDefaultRecordDevice() override;
    // A plain bool leaves no room for an error, so a failed request also reads as false.
    bool isDefaultRecordDevice() const override;
    RResult getRecordDevice(std::string &deviceId) const override;
    RResult setPlayoutDevice(const std::string &deviceId) override;
    RResult setDefaultPlayoutDevice() override;
    bool isDefaultPlayoutDevice() const override;
    RResult getPlayoutDevice(std::string &deviceId) const override;
    RResult setRecordDeviceVolume(unsigned int volume) override;
    RResult getRecordDeviceVolume(unsigned int *volume) const override;
    RResult setPlayoutDeviceVolume(unsigned int volume) override;
    RResult getPlayoutDeviceVolume(unsigned int *volume) const override;
    RResult startPlayoutDeviceTest(const std::string &deviceId, const char *filename) override;
    RResult stopPlayoutDeviceTest() override;
    // The pointer is written only when a level was read or the component answered; look at the
    // result before using it.
    RResult getTestPlayoutVolume(unsigned int *volume) const override;
    RResult startRecordDeviceTest(const std::string &deviceId) override;
    RResult stopRecordDeviceTest() override;
    RResult getTestRecordingVolume(unsigned int *volume) const override;
    RResult setAudioNsStatus(RAudioNsMode mode) override;
    RAudioNsMode getAudioNsStatus() override;

private:
    // Atomic, because setCallBack may run on one thread while the push subscriber reads the
    // pointer on another. Null means nobody is listening, which the subscriber checks before each
    // call.
    std::atomic<RAudioDevCallBack *> m_callBack{nullptr};
};

} // namespace rudvane
