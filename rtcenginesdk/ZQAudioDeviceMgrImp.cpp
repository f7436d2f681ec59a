/*
 * Forwards the SDK's audio-device calls to the engine's own manager and keeps no device state
 * itself. Each call fetches that manager anew through engineManager and falls back to a fixed
 * result when it is null. Most bodies are one macro line; the two that turn an integer into a bool
 * are written out.
 */
#include "rtcenginesdk/ZQAudioDeviceMgrImp.h"

#include "rtcengine/managers/ZQEngine.h"

namespace VimoroRtc {

// Looked up on every call: the SDK manager works as soon as the engine's exists.
ZQAudioDeviceMgr *ZQAudioDeviceMgrImp::engineManager() const
{
    // Covers two absences with one null: no engine at all, and an engine whose audio manager does
    // not exist at the moment.
    return m_engine ? m_engine->getAudioDeviceMgr() : nullptr;
}

// Expands to a declaration of m and a return, so it must be the whole body of a function: a second
// use in the same scope would declare m twice, and code after it would not run.
#define ZQ_FORWARD(missing, call)                                                                  \
    ZQAudioDeviceMgr *m = engineManager();                                                         \
    return m ? m->call : (missing)

// The observer is not remembered here. One set while there is no manager is dropped with -1 and
// has to be set again once the manager exists.
int32_t ZQAudioDeviceMgrImp::setObserver(ZQAudioDeviceCallback *observer)
{
    ZQ_FORWARD(-1, setObserver(observer));
}
int32_t ZQAudioDeviceMgrImp::getDevList(std::list<ZQAudioDevInfo> &list, ZQAudioDeviceType type)
{
    ZQ_FORWARD(-1, getDevList(list, type));
}
int32_t ZQAudioDeviceMgrImp::setRecordDevice(const char *name)
{
    ZQ_FORWARD(-1, setRecordDevice(name));
}
int32_t ZQAudioDeviceMgrImp::reapplyRecordDevice()
{
    ZQ_FORWARD(-1, reapplyRecordDevice());
}
bool ZQAudioDeviceMgrImp::hasRecordDevice()
{
    ZQAudioDeviceMgr *m = engineManager();
    // The engine answers with an integer, so it is compared with 0 to give a bool; a result of 1
    // becomes true, and a missing manager reads as no device.
    return m ? m->hasRecordDevice() != 0 : false;
}
int32_t ZQAudioDeviceMgrImp::getRecordDevice(char *name)
{
    // On the -1 of a missing manager the buffer is left untouched, so the caller must not read a
    // name from it.
    ZQ_FORWARD(-1, getRecordDevice(name));
}
int32_t ZQAudioDeviceMgrImp::setPlayoutDevice(const char *name)
{
    ZQ_FORWARD(-1, setPlayoutDevice(name));
}
int32_t ZQAudioDeviceMgrImp::reapplyPlayoutDevice()
{
    ZQ_FORWARD(-1, reapplyPlayoutDevice());
}
bool ZQAudioDeviceMgrImp::hasPlayoutDevice()
{
    ZQAudioDeviceMgr *m = engineManager();
    return m ? m->hasPlayoutDevice() != 0 : false;
}
int32_t ZQAudioDeviceMgrImp::getPlayoutDevice(char *name)
{
    ZQ_FORWARD(-1, getPlayoutDevice(name));
}
int32_t ZQAudioDeviceMgrImp::setRecordDeviceVolume(uint32_t volume)
{
    ZQ_FORWARD(-1, setRecordDeviceVolume(volume));
}
int32_t ZQAudioDeviceMgrImp::getRecordDeviceVolume(int32_t *volume)
{
    ZQ_FORWARD(-1, getRecordDeviceVolume(volume));
}
int32_t ZQAudioDeviceMgrImp::setPlayoutDeviceVolume(uint32_t volume)
{
    ZQ_FORWARD(-1, setPlayoutDeviceVolume(volume));
}
int32_t ZQAudioDeviceMgrImp::getPlayoutDeviceVolume(int32_t *volume)
{
    ZQ_FORWARD(-1, getPlayoutDeviceVolume(volume));
}
// The SDK's slots 14 and 16 land on the engine's reserved 15 and 17.
int32_t ZQAudioDeviceMgrImp::reserved14(int32_t value)
{
    ZQ_FORWARD(-1, reserved15(value));
}
int32_t ZQAudioDeviceMgrImp::getRecordingLevel(int32_t value)
{
    ZQ_FORWARD(-1, getRecordingLevel(value));
}
int32_t ZQAudioDeviceMgrImp::reserved16(bool value)
{
    // The engine's slot takes an integer, so true is sent as 1 and false as 0.
    ZQ_FORWARD(-1, reserved17(value ? 1 : 0));
}
int32_t ZQAudioDeviceMgrImp::startPlayoutDeviceTest(const char *device, const char *file)
{
    ZQ_FORWARD(-1, startPlayoutDeviceTest(device, file));
}
// No record of a running test is kept here, so a stop is forwarded even when no start went before
// it.
int32_t ZQAudioDeviceMgrImp::stopPlayoutDeviceTest()
{
    ZQ_FORWARD(-1, stopPlayoutDeviceTest());
}
int32_t ZQAudioDeviceMgrImp::startRecordDeviceTest(const char *device)
{
    ZQ_FORWARD(-1, startRecordDeviceTest(device));
}
int32_t ZQAudioDeviceMgrImp::stopRecordDeviceTest()
{
    ZQ_FORWARD(-1, stopRecordDeviceTest());
}
int32_t ZQAudioDeviceMgrImp::getTestPlayoutLevel(int32_t *level)
{
    // Without a manager *level is not written and keeps the value the caller gave it.
    ZQ_FORWARD(-1, getTestPlayoutLevel(level));
}
int32_t ZQAudioDeviceMgrImp::getTestRecordingLevel(int32_t *level)
{
    ZQ_FORWARD(-1, getTestRecordingLevel(level));
}

#undef ZQ_FORWARD

} // namespace VimoroRtc
