#pragma once

// A test's room or conference engine in front of the engine port the
// library installed: the facets the test gives, everything else (the
// engine's life, the device managers) the port's underneath. What a test
// installed with these stays until it installs another; null installs "no
// such engine", as the library's port answers while it has none.

#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <atomic>

namespace Zq::RRtc {

class EnginePortOverlay final : public RRtcEnginePort
{
public:
    // The one overlay of the test process, in front of the port installed
    // when it is first put in place (or again after a test replaced it).
    static EnginePortOverlay &inFront()
    {
        static EnginePortOverlay overlay;
        if (RRtcEnginePort::installed() != &overlay) {
            overlay.m_under.store(RRtcEnginePort::installed());
            RRtcEnginePort::install(&overlay);
        }
        return overlay;
    }

    void setRoom(RRtcRoomEngine *room)
    {
        m_room.store(room);
        m_roomGiven.store(true);
    }
    void setConference(RRtcConferenceEngine *conference)
    {
        m_conference.store(conference);
        m_conferenceGiven.store(true);
    }

    RRtcRoomEngine *room() override
    {
        if (m_roomGiven.load())
            return m_room.load();
        RRtcEnginePort *port = under();
        return port ? port->room() : nullptr;
    }
    RRtcConferenceEngine *conference() override
    {
        if (m_conferenceGiven.load())
            return m_conference.load();
        RRtcEnginePort *port = under();
        return port ? port->conference() : nullptr;
    }

    Zq::RRtcEngineObserver *createEngineCallback(RRtcControl *control) override
    {
        RRtcEnginePort *port = under();
        return port ? port->createEngineCallback(control) : nullptr;
    }
    Zq::RRtcEngieSignals *engineSignals() override
    {
        RRtcEnginePort *port = under();
        return port ? port->engineSignals() : nullptr;
    }
    void setNewVerSign(bool sign) override
    {
        if (RRtcEnginePort *port = under())
            port->setNewVerSign(sign);
    }
    int initEngine(bool newRestful, const std::string &appId) override
    {
        RRtcEnginePort *port = under();
        return port ? port->initEngine(newRestful, appId) : -1;
    }
    void release() override
    {
        if (RRtcEnginePort *port = under())
            port->release();
    }
    void stopEngine() override
    {
        if (RRtcEnginePort *port = under())
            port->stopEngine();
    }
    RRtcVideoProcessSeam *createVideoProcess(RRtcMasterControl *ctrl) override
    {
        RRtcEnginePort *port = under();
        return port ? port->createVideoProcess(ctrl) : nullptr;
    }
    RRtcAudioDevices *audioDevices() override
    {
        RRtcEnginePort *port = under();
        return port ? port->audioDevices() : nullptr;
    }
    int setAudioNsStatus(int mode) override
    {
        RRtcEnginePort *port = under();
        return port ? port->setAudioNsStatus(mode) : -1;
    }
    int networkQuality(int &quality) override
    {
        RRtcEnginePort *port = under();
        return port ? port->networkQuality(quality) : -1;
    }
    std::unique_ptr<RRtcAudioManagerSeam>
    createAudioManager(const RRtcBusinessConfig &config) override
    {
        RRtcEnginePort *port = under();
        return port ? port->createAudioManager(config) : nullptr;
    }
    std::unique_ptr<RRtcCameraManagerSeam>
    createCameraManager(const RRtcBusinessConfig &config) override
    {
        RRtcEnginePort *port = under();
        return port ? port->createCameraManager(config) : nullptr;
    }
    std::unique_ptr<RRtcBusiness>
    createVideoDeviceManager(const RRtcBusinessConfig &config) override
    {
        RRtcEnginePort *port = under();
        return port ? port->createVideoDeviceManager(config) : nullptr;
    }
    void setProbeInfo(const std::string &token, const std::string &domains, bool edgeGroup,
                      std::uint64_t userId) override
    {
        if (RRtcEnginePort *port = under())
            port->setProbeInfo(token, domains, edgeGroup, userId);
    }

private:
    RRtcEnginePort *under() const { return m_under.load(); }

    std::atomic<RRtcEnginePort *> m_under{nullptr};
    std::atomic<RRtcRoomEngine *> m_room{nullptr};
    std::atomic<bool> m_roomGiven{false};
    std::atomic<RRtcConferenceEngine *> m_conference{nullptr};
    std::atomic<bool> m_conferenceGiven{false};
};

// The room components' engine of the tests that follow (null: none).
inline void installTestRoomEngine(RRtcRoomEngine *room)
{
    EnginePortOverlay::inFront().setRoom(room);
}

// The conference business's engine of the tests that follow (null: none).
inline void installTestConferenceEngine(RRtcConferenceEngine *conference)
{
    EnginePortOverlay::inFront().setConference(conference);
}

} // namespace Zq::RRtc
