#include "rtcenginesdk/ZQVideoStreamMgrImp.h"

#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/devices/video/ZQVideoCustomDeviceMgr.h"
#include "rtcengine/managers/ZQEngine.h"
#include "rtcengine/managers/ZQVideoStreamMgr.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"
#include "rtcenginesdk/ZentrolImp.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace VimoroRtc {

namespace {
// Stream ids the engine accepts: 0 (the default camera) to 31.
constexpr int32_t kMaxStreamId = 31;
// New streams get the lowest free id up to 30.
constexpr int32_t kMaxNewStreamId = 30;

bool validStream(int32_t id)
{
    return id >= 0 && id <= kMaxStreamId;
}

ZQCameraOpenParam virtualCamera(int32_t id, const std::string &uuid)
{
    ZQCameraOpenParam open;
    open.camera.srcid = id;
    open.camera.type = kZQCameraVirtual;
    open.camera.name = "Windows_Camera" + std::to_string(id);
    open.camera.hw_uniqueid = uuid;
    open.camera.uniqueId = uuid;
    return open;
}

std::string newUuid()
{
    char text[37] = {};
    tsk_uuidgenerate(&text);
    return std::string(text);
}
} // namespace

ZQVideoStreamMgrImp::ZQVideoStreamMgrImp(ZentrolImp *engineSdk)
    : m_engineSdk(engineSdk)
{
    Zq::RMutexLocker lock(m_lock);
    m_streams[0] = StreamInfo();
}

ZQVideoStreamMgr *ZQVideoStreamMgrImp::engineStreams() const
{
    ZQEngine *e = m_engineSdk ? m_engineSdk->engine() : nullptr;
    return e ? e->getVideoStreamManager() : nullptr;
}

ZQVideoCustomDeviceMgr *ZQVideoStreamMgrImp::customDevices() const
{
    ZQEngine *e = m_engineSdk ? m_engineSdk->engine() : nullptr;
    return e ? e->getCustomVideoDeviceMgr() : nullptr;
}

bool ZQVideoStreamMgrImp::notifyEngine() const
{
    RudvaneDataMgr *data = m_engineSdk ? m_engineSdk->dataMgr() : nullptr;
    return !data || data->notifyEngine;
}

bool ZQVideoStreamMgrImp::insideCapture() const
{
    RudvaneDataMgr *data = m_engineSdk ? m_engineSdk->dataMgr() : nullptr;
    return data && data->bUseInsideCaputer;
}

int32_t ZQVideoStreamMgrImp::setCallback(ZQVideSteamCallback *callback)
{
    ZQVideoStreamMgr *engine = engineStreams();
    const int32_t result = engine ? engine->setCallback(callback) : -11;
    m_streamCallback = callback;
    return result;
}

int32_t ZQVideoStreamMgrImp::createVideoStream(const char *deviceId, int32_t *streamId)
{
    return createVideoStream(deviceId, streamId, std::string());
}

int32_t ZQVideoStreamMgrImp::createVideoStream(int32_t *streamId)
{
    return createVideoStream(streamId, std::string());
}

int32_t ZQVideoStreamMgrImp::createVideoStream(int32_t *streamId, const std::string &name)
{
    if (streamId)
        *streamId = -1;
    return createStream(nullptr, streamId, name);
}

int32_t ZQVideoStreamMgrImp::createVideoStream(const char *deviceId, int32_t *streamId,
                                               const std::string &name)
{
    if (!deviceId || !*deviceId)
        return -3;
    const std::string id(deviceId);
    return createStream(&id, streamId, name);
}

int32_t ZQVideoStreamMgrImp::createStream(const std::string *deviceId, int32_t *streamId,
                                          const std::string &name)
{
    ZQVideoStreamMgr *engine = engineStreams();
    ZQVideoCustomDeviceMgr *custom = customDevices();
    ZQVideoDeviceManager *devices = m_engineSdk ? m_engineSdk->getVideoDeviceManager() : nullptr;
    int32_t type = 0;
    if (deviceId) {
        if (!devices || !custom)
            return -1;
        type = devices->getDeviceType(*deviceId);
        if (type == 2)
            return -3;
    } else if (!engine || !custom) {
        return -11;
    }
    if (!engine)
        return -11;
    // The id is taken under the lock and held by a placeholder entry, so that two creates
    // cannot get the same id while the engine is asked outside it.
    int32_t id = -1;
    {
        Zq::RMutexLocker lock(m_lock);
        if (deviceId)
            for (const auto &s : m_streams)
                if (s.second.deviceId == *deviceId)
                    return -1;
        for (int32_t candidate = 0; candidate <= kMaxNewStreamId; ++candidate)
            if (!m_streams.count(candidate)) {
                id = candidate;
                break;
            }
        if (id < 0)
            return -1;
        StreamInfo placeholder;
        placeholder.deviceId = deviceId ? *deviceId : std::string();
        m_streams[id] = placeholder;
    }
    if (streamId)
        *streamId = id;
    auto rollBack = [&](int32_t result) {
        Zq::RMutexLocker lock(m_lock);
        m_streams.erase(id);
        if (streamId)
            *streamId = -1;
        return result;
    };
    std::string uuid;
    if (!insideCapture()) {
        uuid = newUuid();
        const int32_t opened = custom->OpenVideoDeviceWithSrcid(virtualCamera(id, uuid), id);
        if (opened != 0)
            return rollBack(opened);
    }
    const int32_t created = engine->createVideoStream(id, name);
    if (created != 0) {
        if (!uuid.empty())
            custom->CloseVideoDevice(virtualCamera(id, uuid));
        return rollBack(created);
    }
    if (deviceId) {
        type = devices->getDeviceType(*deviceId);
        if (type == 2) {
            // The device went away meanwhile: undo the engine's stream and the virtual camera
            // instead of answering success for a stream nobody can use.
            std::printf("dev not exit:%d %s\n", id, deviceId->c_str());
            engine->destroyVideoStream(id);
            if (!uuid.empty())
                custom->CloseVideoDevice(virtualCamera(id, uuid));
            return rollBack(-1);
        }
    }
    Zq::RMutexLocker lock(m_lock);
    StreamInfo &info = m_streams[id];
    info.started = false;
    info.isCamera = type == 0;
    info.sourceUuid = uuid;
    return 0;
}

int32_t ZQVideoStreamMgrImp::destroyVideoStream(int32_t streamId)
{
    ZQVideoCustomDeviceMgr *custom = customDevices();
    ZQVideoStreamMgr *engine = engineStreams();
    // Stream 0 is the default camera's: the engine could not make it again.
    if (!custom || !engine || streamId == 0)
        return -1;
    StreamInfo info;
    if (!streamInfo(streamId, info))
        return -1;
    if (info.started)
        stopVideo(streamId);
    const int32_t destroyed = engine->destroyVideoStream(streamId);
    if (destroyed != 0)
        return destroyed;
    int32_t result = 0;
    if (!insideCapture())
        result = custom->CloseVideoDevice(virtualCamera(streamId, info.sourceUuid));
    Zq::RMutexLocker lock(m_lock);
    m_streams.erase(streamId);
    return result;
}

int32_t ZQVideoStreamMgrImp::setCurrentDevice(int32_t streamId, const char *deviceId)
{
    if (streamId < 0)
        return -3;
    ZQVideoDeviceManager *devices = m_engineSdk ? m_engineSdk->getVideoDeviceManager() : nullptr;
    const std::string id = deviceId ? std::string(deviceId) : std::string();
    if (!devices)
        return -1;
    {
        Zq::RMutexLocker lock(m_lock);
        auto it = m_streams.find(streamId);
        if (it == m_streams.end())
            return -1;
        if (it->second.started) {
            std::printf("haved start:%d %s\n", streamId, id.c_str());
            return -1;
        }
        if (id.empty() || id == it->second.deviceId) {
            it->second.deviceId = id;
            return 0;
        }
        for (const auto &s : m_streams)
            if (s.second.deviceId == id) {
                std::printf("dev haved bind:%d %s\n", streamId, id.c_str());
                return -1;
            }
    }
    const int32_t type = devices->getDeviceType(id);
    if (type == 2) {
        std::printf("dev not exit:%d %s\n", streamId, id.c_str());
        return -1;
    }
    Zq::RMutexLocker lock(m_lock);
    auto it = m_streams.find(streamId);
    if (it == m_streams.end() || it->second.started)
        return -1;
    for (const auto &s : m_streams)
        if (s.first != streamId && s.second.deviceId == id)
            return -1;
    it->second.deviceId = id;
    it->second.isCamera = type != 1;
    return 0;
}

int32_t ZQVideoStreamMgrImp::getCurrentDevice(int32_t streamId, char deviceId[128])
{
    StreamInfo info;
    if (!deviceId || !streamInfo(streamId, info))
        return -1;
    std::memset(deviceId, 0, 128);
    std::strncpy(deviceId, info.deviceId.c_str(), 127);
    return 0;
}

int32_t ZQVideoStreamMgrImp::startVideo(int32_t streamId, ZQVideoRenderCallback *render,
                                        ZQVideoProfileType profile)
{
    StreamInfo info;
    if (!streamInfo(streamId, info))
        return -1;
    if (info.deviceId.empty())
        return 0;
    if (info.started) {
        // The camera is open here, but the engine may have closed its send
        // channel meanwhile: a lost connection closes it, and the rejoin
        // starts the camera again. The engine is told once more (a channel
        // it still has stays as it is), or the others would never hear
        // the camera is on.
        std::printf("video haved start:%d %s\n", streamId, info.deviceId.c_str());
        if (notifyEngine())
            if (ZQVideoStreamMgr *engine = engineStreams())
                engine->startVideo(streamId);
        return 0;
    }
    ZQEngine *e = m_engineSdk ? m_engineSdk->engine() : nullptr;
    ZQVideoDeviceManager *devices = m_engineSdk ? m_engineSdk->getVideoDeviceManager() : nullptr;
    if (!e || !e->getChannelIng() || !devices)
        return -1;
    {
        // Claimed under the lock before the camera opens: a second start
        // finds it started, and a stop or a leave meanwhile finds it to stop.
        Zq::RMutexLocker lock(m_lock);
        auto it = m_streams.find(streamId);
        if (it == m_streams.end())
            return -1;
        if (it->second.deviceId.empty() || it->second.started)
            return 0;
        it->second.started = true;
        info = it->second;
    }
    const int32_t opened = devices->openDevice(info.deviceId.c_str(), render, profile, streamId);
    ZQVideoStreamMgr *engine = engineStreams();
    if (opened == -1) {
        std::printf("getVideoStreamManager()->openDevice faild:%d %s\n", streamId,
                    info.deviceId.c_str());
        markStopped(streamId);
        if (engine)
            engine->stopVideo(streamId);
        return -1;
    }
    if (notifyEngine() && engine)
        engine->startVideo(streamId);
    bool stillStarted = false;
    {
        Zq::RMutexLocker lock(m_lock);
        auto it = m_streams.find(streamId);
        stillStarted = it != m_streams.end() && it->second.started;
    }
    if (!stillStarted) {
        // Stopped (a stop, a leave) while the camera opened: the stop may
        // have closed it before it was open, so it is closed here, and the
        // stop may have told the engine before this start did, so the
        // engine is told again.
        if (notifyEngine() && engine)
            engine->stopVideo(streamId);
        devices->closeDevice(info.deviceId.c_str(), streamId);
        return -1;
    }
    return opened;
}

void ZQVideoStreamMgrImp::markStopped(int32_t streamId)
{
    Zq::RMutexLocker lock(m_lock);
    auto it = m_streams.find(streamId);
    if (it != m_streams.end())
        it->second.started = false;
}

int32_t ZQVideoStreamMgrImp::stopVideo(int32_t streamId)
{
    StreamInfo info;
    {
        Zq::RMutexLocker lock(m_lock);
        auto it = m_streams.find(streamId);
        if (it == m_streams.end())
            return 0;
        if (!it->second.started) {
            std::printf("haved stop:%d\n", streamId);
            return 0;
        }
        // Marked stopped first, so that a second stop on another thread does nothing.
        it->second.started = false;
        info = it->second;
    }
    if (notifyEngine())
        if (ZQVideoStreamMgr *engine = engineStreams())
            engine->stopVideo(streamId);
    if (ZQVideoDeviceManager *devices =
            m_engineSdk ? m_engineSdk->getVideoDeviceManager() : nullptr)
        devices->closeDevice(info.deviceId.c_str(), streamId);
    return 0;
}

void ZQVideoStreamMgrImp::stopAllStreams()
{
    std::vector<int32_t> started;
    {
        Zq::RMutexLocker lock(m_lock);
        for (const auto &s : m_streams)
            if (s.second.started)
                started.push_back(s.first);
    }
    // Every started stream, not only those among the first entries.
    for (int32_t id : started)
        stopVideo(id);
}

int32_t ZQVideoStreamMgrImp::findStreamByDevice(const std::string &deviceId)
{
    Zq::RMutexLocker lock(m_lock);
    for (const auto &s : m_streams)
        if (s.second.deviceId == deviceId)
            return s.first;
    return -1;
}

bool ZQVideoStreamMgrImp::findRunningStreamByDevice(const std::string &deviceId, int32_t &streamId)
{
    Zq::RMutexLocker lock(m_lock);
    for (const auto &s : m_streams)
        if (s.second.deviceId == deviceId && s.second.started) {
            streamId = s.first;
            return true;
        }
    return false;
}

bool ZQVideoStreamMgrImp::streamInfo(int32_t streamId, StreamInfo &out)
{
    Zq::RMutexLocker lock(m_lock);
    auto it = m_streams.find(streamId);
    if (it == m_streams.end())
        return false;
    out = it->second;
    return true;
}

int32_t ZQVideoStreamMgrImp::subscribeVideo(std::list<VideoStreamRequest> &requests)
{
    for (const VideoStreamRequest &r : requests)
        if (!validStream(r.streamId))
            return -3;
    ZQVideoStreamMgr *engine = engineStreams();
    return engine ? engine->subscribeVideo(requests) : -11;
}

int32_t ZQVideoStreamMgrImp::subscribeVideo(uint64_t userId, int32_t streamId,
                                            ZQVideoProfileType profile)
{
    return subscribeVideo(userId, streamId, nullptr, profile);
}

int32_t ZQVideoStreamMgrImp::subscribeVideo(uint64_t userId, int32_t streamId,
                                            ZQRenderSink *receiver, ZQVideoProfileType profile)
{
    if (!validStream(streamId))
        return -3;
    ZQVideoStreamMgr *engine = engineStreams();
    return engine ? engine->subscribeVideo(userId, streamId, receiver, profile) : -11;
}

int32_t ZQVideoStreamMgrImp::unsubscribeVideo(std::list<VideoStreamRequest> &requests)
{
    for (const VideoStreamRequest &r : requests)
        if (r.streamId != -1 && !validStream(r.streamId))
            return -3;
    ZQVideoStreamMgr *engine = engineStreams();
    return engine ? engine->unsubscribeVideo(requests) : -11;
}

int32_t ZQVideoStreamMgrImp::unsubscribeVideo(uint64_t userId, int32_t streamId)
{
    // -1 unsubscribes every stream of the member.
    if (streamId != -1 && !validStream(streamId))
        return -3;
    ZQVideoStreamMgr *engine = engineStreams();
    return engine ? engine->unsubscribeVideo(userId, streamId) : -11;
}

int32_t ZQVideoStreamMgrImp::passThrough(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e,
                                         int32_t f)
{
    ZQVideoStreamMgr *engine = engineStreams();
    return engine ? engine->returnsZero(a, b, c, d, e, f) : -11;
}

int32_t ZQVideoStreamMgrImp::putVideoData(int32_t streamId, uint8_t *data, int32_t length,
                                          ZQMediaFormat *format)
{
    ZQVideoStreamMgr *engine = engineStreams();
    return engine ? engine->putData(streamId, data, length, format) : -11;
}

int32_t ZQVideoStreamMgrImp::putVideoPlanes(int32_t streamId, ZQMediaData *planes, int32_t length,
                                            ZQMediaFormat *format)
{
    ZQVideoStreamMgr *engine = engineStreams();
    return engine ? engine->putData(streamId, planes, length, format) : -11;
}

} // namespace VimoroRtc
