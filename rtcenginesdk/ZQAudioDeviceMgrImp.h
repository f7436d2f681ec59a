/*
 * Declares the audio device interface over one engine pointer, taken at construction and never
 * reseated. Device choice, volumes, levels and tests are implemented out of line, while the slots
 * answered in the class body return a fixed code and never touch the engine.
 */
#pragma once

#include "gostrev_export.h"
#include "rtcenginesdk/ZQAudioDeviceManager.h"

namespace VimoroRtc {

class ZQEngine;

class GOSTREV_EXPORT ZQAudioDeviceMgrImp : public ZQAudioDeviceManager
{
public:
    // Only stores the pointer. The class declares no destructor that would delete it, so the
    // engine has to outlive this object's use of it.
    explicit ZQAudioDeviceMgrImp(ZQEngine *engine)
        : m_engine(engine)
    {}
    int32_t setObserver(ZQAudioDeviceCallback *observer) override;
    int32_t getDevList(std::list<ZQAudioDevInfo> &list, ZQAudioDeviceType type) override;
    int32_t setRecordDevice(const char *name) override;
    int32_t reapplyRecordDevice() override;
    bool hasRecordDevice() override;
    int32_t getRecordDevice(char *name) override;
    int32_t setPlayoutDevice(const char *name) override;
    int32_t reapplyPlayoutDevice() override;
    bool hasPlayoutDevice() override;
    int32_t getPlayoutDevice(char *name) override;
    int32_t setRecordDeviceVolume(uint32_t volume) override;
    int32_t getRecordDeviceVolume(int32_t *volume) override;
    int32_t setPlayoutDeviceVolume(uint32_t volume) override;
    int32_t getPlayoutDeviceVolume(int32_t *volume) override;
    int32_t reserved14(int32_t value) override;
    int32_t getRecordingLevel(int32_t value) override;
    int32_t reserved16(bool value) override;
    // A fixed -9, the code the video device interface lists as not supported.
    int32_t reserved17(int32_t, int32_t) override { return -9; }
    int32_t reserved18() override { return -9; }
    int32_t startPlayoutDeviceTest(const char *device, const char *file) override;
    int32_t stopPlayoutDeviceTest() override;
    int32_t startRecordDeviceTest(const char *device) override;
    int32_t stopRecordDeviceTest() override;
    int32_t getTestPlayoutLevel(int32_t *level) override;
    int32_t getTestRecordingLevel(int32_t *level) override;
    // This slot and the next answer 0, not -9, so a caller that stops at a failure carries on past
    // them.
    int32_t reserved25() override { return 0; }
    int32_t reserved26() override { return 0; }
    int32_t reserved27() override { return -9; }
    int32_t reserved28() override { return -9; }
    int32_t reserved29() override { return -9; }
    int32_t reserved30() override { return -9; }
    int32_t reserved31(int32_t) override { return -9; }

private:
    ZQAudioDeviceMgr *engineManager() const;
    ZQEngine *const m_engine;
};

} // namespace VimoroRtc
