/*
 * Defines the abstract interface through which callers list, choose, test and adjust microphones
 * and speakers. Results come back as an RResult with the value in a reference or pointer
 * parameter, while the default-device checks and the noise suppression getter return their value
 * directly.
 */
#pragma once

#include "rtcrecords/RFacadeRecords.h"

#include <list>
#include <string>

namespace rudvane {

// A forward declaration is enough here, since the interface handles the callback by pointer; code
// that calls it needs the full header.
class RAudioDevCallBack;

// Microphones and speakers: lists, current and default devices, volumes,
// device tests and noise suppression.
class RAudioDeviceMgr
{
public:
    virtual void setCallBack(RAudioDevCallBack *callBack) = 0;
    virtual RAudioDevCallBack *getCallBack() = 0;
    virtual RResult getRecordDevList(std::list<RAudioInfo> &list) = 0;
    virtual RResult getPlayDevList(std::list<RAudioInfo> &list) = 0;
    virtual RResult setRecordDevice(const std::string &deviceId) = 0;
    virtual RResult setDefaultRecordDevice() = 0;
    virtual bool isDefaultRecordDevice() const = 0;
    virtual RResult getRecordDevice(std::string &deviceId) const = 0;
    virtual RResult setPlayoutDevice(const std::string &deviceId) = 0;
    virtual RResult setDefaultPlayoutDevice() = 0;
    virtual bool isDefaultPlayoutDevice() const = 0;
    virtual RResult getPlayoutDevice(std::string &deviceId) const = 0;
    virtual RResult setRecordDeviceVolume(unsigned int volume) = 0;
    virtual RResult getRecordDeviceVolume(unsigned int *volume) const = 0;
    virtual RResult setPlayoutDeviceVolume(unsigned int volume) = 0;
    virtual RResult getPlayoutDeviceVolume(unsigned int *volume) const = 0;
    virtual RResult startPlayoutDeviceTest(const std::string &deviceId, const char *filename) = 0;
    virtual RResult stopPlayoutDeviceTest() = 0;
    virtual RResult getTestPlayoutVolume(unsigned int *volume) const = 0;
    virtual RResult startRecordDeviceTest(const std::string &deviceId) = 0;
    virtual RResult stopRecordDeviceTest() = 0;
    virtual RResult getTestRecordingVolume(unsigned int *volume) const = 0;
    virtual RResult setAudioNsStatus(RAudioNsMode mode) = 0;
    virtual RAudioNsMode getAudioNsStatus() = 0;

protected:
    // Protected and not virtual: nobody can delete a manager through this interface, so its
    // lifetime stays with whoever holds the concrete object.
    ~RAudioDeviceMgr() = default;
};

} // namespace rudvane
