#pragma once

#include "messages/RDeviceStateOptions_t.h"
#include "messages/RDevices_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcshared_export.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Zq {
class RRazUvodaItemState;
}

namespace Zq::RRtc {

class RRtcConfStateMgrBusiness;
class RRtcConferenceEngine;

// Keeps the conference's terminal list in the cache: who is in the
// conference under which item id, the roles, and the per-terminal audio,
// hand, name and special-type states. It sends no pushes itself; the cache
// publishes every change. As the terminal processes' seam it also hands the
// list, leave and deletion events to the conference state manager, which
// keeps the conference-wide roles and the activity.
//
// Threads: the bus thread and the engine's event thread; all state is in
// the cache, which locks its own tables.
class RTCSHARED_EXPORT RRtcTerminalMgrBusiness : public RRtcBusiness, public RRtcTerminalManagerSeam
{
public:
    explicit RRtcTerminalMgrBusiness(RRtcBusinessConfig config);
    ~RRtcTerminalMgrBusiness() override;

    std::string sign() override;
    // Not owned; null: engine calls answer -1.
    void setEngine(RRtcConferenceEngine *engine);
    // The conference state manager the list events go to as well; not owned.
    void setConfStateManager(RRtcConfStateMgrBusiness *mgr);

    // ---- roster -----------------------------------------------------------
    std::string items() { return std::string(); }
    void itemJoin(const std::string &json) override;
    void itemJoin(const Zq::RRazUvodaItemState &state);
    int updateItem(std::uint32_t suid, const Zq::RRazUvodaItemState &state);
    void itemLeave(slothjson::RMessage_t *msg) override;
    void itemLeave(const unsigned &itemId);
    void terminalListChanged(slothjson::RMessage_t *msg) override;
    void updatePaticipants(slothjson::RMessage_t *msg) override;
    void delPaticipants(slothjson::RMessage_t *msg) override;
    void terminalLeave(slothjson::RMessage_t *msg) override;
    void reset();
    void updateItemInfo(int termid, int fromType, int termType) override;
    void updatePollList(const slothjson::RRtcPollTables_t &polls) override;

    // ---- roles ------------------------------------------------------------
    void masterChanged(const std::string &json);
    void speakerChanged(const std::string &json);
    void mySelfChanged(const std::string &json);
    void projectorChanged(const std::string &json);
    void updateMaster(slothjson::RMessage_t *msg);

    // ---- audio, hand, name, special type (0 success) -----------------------
    void itemAudioStateChanged(slothjson::RMessage_t *msg) override { audioStateChanged(msg); }
    int audioStateChanged(slothjson::RMessage_t *msg);
    void itemHandUpStateChanged(slothjson::RMessage_t *msg) override;
    void itemHandStateChanged(slothjson::RMessage_t *msg) override { handStateChanged(msg); }
    int handStateChanged(slothjson::RMessage_t *msg);
    void allItemHandDown(slothjson::RMessage_t *msg) override;
    void itemNicknameChanged(slothjson::RMessage_t *msg) override { nicknameChanged(msg); }
    int nicknameChanged(slothjson::RMessage_t *msg);
    void itemSpecialTypeChanged(slothjson::RMessage_t *msg) override;
    void updateAllMute(slothjson::RMessage_t *msg);
    void updateForceMute(slothjson::RMessage_t *msg);

    // ---- video states and video sources (their own source file) -----------
    // The single-source form of the camera manager: 0 when written, -1 when
    // the engine refused (nothing is written then).
    int itemVideoStateChanged(slothjson::RMessage_t *msg);
    // The message form of the terminal topics: 100, 104 for a body that does
    // not decode or names no source of the own terminal, 107 (detail 4) for
    // terminal 0, 106 when the engine refused.
    slothjson::RMessageResponse_t
    itemVideoStateChanged_multiVideo(slothjson::RMessage_t *msg) override;
    // The record form for the own terminal: 0 when the engine took it.
    int itemVideoStateChanged_multiVideo(const slothjson::RDeviceStateOptions_t &opt);
    // Closes every open own source through the engine.
    int localItemMuteVideo();
    // Roles 7 and 8 follow the speaker and the own terminal.
    void updateLayoutSpeakerAndLocal(std::uint32_t termId,
                                     const Zq::RRazUvodaItemState &state) override;
    void updateLocalPri(int videoId, int pri);
    // 0, or -1 before the own terminal is known.
    int updateLocalVideos(const slothjson::RDevices_t &devs) override;
    void updateTermVideos(const slothjson::RTermDevices_t &devices) override
    {
        applyTermVideos(devices, false);
    }
    void removeTermVideos(const slothjson::RTermDevices_t &devices) override
    {
        applyTermVideos(devices, true);
    }
    // The devices (on removal: those that remain) of a terminal: 0, or -1
    // for a terminal id below 1.
    int applyTermVideos(const slothjson::RTermDevices_t &devices, bool removal);
    void setFocusVideo(std::uint32_t termId, int videoId) override;

    // ---- audience (on entering an audience conference) --------------------
    // Asks the service for the audience list of the joined conference
    // (answered into the cache), on the long-running REST thread.
    void makeconfEnterAskAudientList(std::uint32_t termId) override;
    // Asks the service for the presidium-ask switch, on the REST thread.
    void get_AskForPresidiumStatus() override;

private:
    RRtcConferenceEngine *engine() const;
    // Tells the conference whether this terminal has a microphone, and
    // marks the own terminal without one when it has none.
    void reportAudioPresence(RRazUvodaCache &c);
    // The engine lists a recording device (none without its audio-device
    // interface).
    static bool recordingDevicesExist();
    // The audio was detached at the meeting's start.
    static bool audioDetached();
    void setTerminalLeave(std::uint32_t termId);
    bool isCoHost(int suid) const;

    std::atomic<RRtcConferenceEngine *> m_engine{nullptr};
    std::atomic<RRtcConfStateMgrBusiness *> m_confState{nullptr};
};

} // namespace Zq::RRtc
