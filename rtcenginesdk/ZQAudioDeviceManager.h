/*
 * Declares the abstract interface through which SDK users list, choose, adjust and test audio
 * devices. Callers hold only this type, while the implementation forwards to the engine, so the
 * order of the declarations is part of the contract. The trailing numbers give each function's
 * position in that order.
 */
#pragma once

#include "rtcengine/devices/audio/ZQAudioDeviceMgr.h"

#include <cstdint>
#include <list>

namespace VimoroRtc {

// The SDK's microphones and speakers: every operation goes to the engine's audio-device
// manager of the moment (-1, or false, while there is none). Arguments and results are the
// engine manager's.
class ZQAudioDeviceManager
{
public:
    // Add new functions with care: inserting, removing or reordering one shifts the virtual table
    // positions after it, and callers built against the old order would reach the wrong function.
    virtual int32_t setObserver(ZQAudioDeviceCallback *observer) = 0;                        // 0
    virtual int32_t getDevList(std::list<ZQAudioDevInfo> &list, ZQAudioDeviceType type) = 0; // 1
    virtual int32_t setRecordDevice(const char *name) = 0;                                   // 2
    virtual int32_t reapplyRecordDevice() = 0;                                               // 3
    virtual bool hasRecordDevice() = 0;                                                      // 4
    // No buffer length is passed, so the caller must provide room for the longest name the
    // engine's manager can write.
    virtual int32_t getRecordDevice(char *name) = 0;                                         // 5
    virtual int32_t setPlayoutDevice(const char *name) = 0;                                  // 6
    virtual int32_t reapplyPlayoutDevice() = 0;                                              // 7
    virtual bool hasPlayoutDevice() = 0;                                                     // 8
    virtual int32_t getPlayoutDevice(char *name) = 0;                                        // 9
    virtual int32_t setRecordDeviceVolume(uint32_t volume) = 0;                              // 10
    // The volume comes back through the pointer and the return value is separate, so check for -1
    // before reading it.
    virtual int32_t getRecordDeviceVolume(int32_t *volume) = 0;                              // 11
    virtual int32_t setPlayoutDeviceVolume(uint32_t volume) = 0;                             // 12
    virtual int32_t getPlayoutDeviceVolume(int32_t *volume) = 0;                             // 13
    // The reserved entries hold their positions so that the named functions after them keep
    // theirs; getRecordingLevel, for one, stays at 15.
    virtual int32_t reserved14(int32_t) = 0;                                                 // 14
    // Unlike the test level getters at 23 and 24, this one has no output pointer: its only result
    // is the return value, where -1 can mean that there is no manager.
    virtual int32_t getRecordingLevel(int32_t value) = 0;                                    // 15
    virtual int32_t reserved16(bool) = 0;                                                    // 16
    virtual int32_t reserved17(int32_t, int32_t) = 0;                                        // 17
    virtual int32_t reserved18() = 0;                                                        // 18
    virtual int32_t startPlayoutDeviceTest(const char *device, const char *file) = 0;        // 19
    virtual int32_t stopPlayoutDeviceTest() = 0;                                             // 20
    virtual int32_t startRecordDeviceTest(const char *device) = 0;                           // 21
    virtual int32_t stopRecordDeviceTest() = 0;                                              // 22
    virtual int32_t getTestPlayoutLevel(int32_t *level) = 0;                                 // 23
    virtual int32_t getTestRecordingLevel(int32_t *level) = 0;                               // 24
    virtual int32_t reserved25() = 0;                                                        // 25
    virtual int32_t reserved26() = 0;                                                        // 26
    virtual int32_t reserved27() = 0;                                                        // 27
    virtual int32_t reserved28() = 0;                                                        // 28
    virtual int32_t reserved29() = 0;                                                        // 29
    virtual int32_t reserved30() = 0;                                                        // 30
    virtual int32_t reserved31(int32_t) = 0;                                                 // 31
    // Deleting through this interface needs the virtual destructor. Being declared last, it moves
    // no other function's position, even where a compiler gives a destructor more than one table
    // entry.
    virtual ~ZQAudioDeviceManager() = default;                                               // 32
};

} // namespace VimoroRtc
