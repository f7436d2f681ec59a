#pragma once

#include "messages/RTerminalInfo_t.h"
#include "rtcbusiness/shared/components/RRtcEngineObserver.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// Terminal events of the engine (list, joins, leaves, hands, names, audio
// mute) into the terminal, room and video components and into messages
// for the user interface. Runs on the engine's event thread; the components
// are looked up for every event.
class RTCSHARED_EXPORT RRtcTermCallback : public Zq::RRtcEngineObserver
{
public:
    std::string getSignName() const { return "RRtcTermCallback"; }

    void onItemListChanged(bool ok, const VimoroRtc::ZQConferenceAbnormal &error, int masterId,
                           int projectId, std::deque<VimoroRtc::TermInfo> terms) override;
    void OnTermHandUp(int termId, bool up) override;
    void OnNewTermJoinConf(const VimoroRtc::TermInfo &info) override;
    void OnTermLeave(int termId, const VimoroRtc::ZQConferenceAbnormal &error) override;
    void OnTermChangeName(int termId, const char *name) override;
    void OnIndPermissionHandUp(bool allowed) override;
    void OnUserLeave(const VimoroRtc::TermInfo &info, VimoroRtc::ZQUserLeaveReason reason) override;
    void onUserAudioMute(uint64_t userId) override;
    void onUserAudioUnmute(uint64_t userId) override;

    // The terminal record the user interface receives for an engine record.
    static slothjson::RTerminalInfo_t terminalInfo(const VimoroRtc::TermInfo &info);
    // The user type the user interface shows for an engine record.
    static int userType(int specialType, int userType, int termType);

    // The publishing helper of the engine callbacks: the topic, schema 1,
    // action 1, sign in the traces, code 100 and data.
    static void sendAsynRspMessage(const std::string &topic, const std::string &data,
                                   const std::string &sign);
};

} // namespace RRtc
} // namespace Zq
