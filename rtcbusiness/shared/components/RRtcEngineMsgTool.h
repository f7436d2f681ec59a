#pragma once

#include "messages/RConfStatus_t.h"
#include "messages/RDeviceOptions_t.h"
#include "messages/RDevice_t.h"
#include "messages/RDevices_t.h"
#include "messages/RError_t.h"
#include "messages/RGroupMeetingRoomInfo_t.h"
#include "messages/RGroupTermsInfo_t.h"
#include "messages/RMessage_t.h"
#include "messages/RRazUvodaItemState_t.h"
#include "messages/RRecordState_t.h"
#include "messages/RRollCallStateOption_t.h"
#include "messages/RRollCallTable_t.h"
#include "messages/RRollCallTermOption_t.h"
#include "messages/RRtcPollTables_t.h"
#include "messages/RTermGroupInfo_t.h"
#include "messages/RTermOnlyInfo_t.h"
#include "messages/SubtitleInfo_t.h"
#include "messages/WhiteListInfo_t.h"
#include "rtcengine/devices/video/ZQCameraRecords.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/managers/ZQRoomControlRecords.h"
#include "rtcshared_export.h"

#include <deque>
#include <list>
#include <string>

namespace Zq::RRtc {

// Message bodies the engine callback builds from engine records.
class RTCSHARED_EXPORT RRtcEngineMsgTool
{
public:
    static slothjson::RError_t
    sdkChange_ZQConferenceAbnormal(const VimoroRtc::ZQConferenceAbnormal &e);
    // A terminal's state; its kind (termType) comes from the user type, else
    // from the standard-device code (terminalTypeOfDeviceCode), and a
    // terminal of category 65545 is always kind 10.
    static slothjson::RRazUvodaItemState_t sdkChange__TermInfo(const VimoroRtc::TermInfo &info);
    // What changed of a terminal that uses our account: only its origin and
    // its kind (from the device code, without the user type and without the
    // codes of the two kinds a second login never has); the terminal id is
    // the caller's.
    static slothjson::RRazUvodaItemState_t
    sdkChange__TermInfo(const VimoroRtc::SameTermChangeInfo &info);
    // The cameras of a terminal that uses our account, as they are after the
    // change: one device per new source, in order.
    static slothjson::RDevices_t
    sdkChange__CameraDevicesInfo(const VimoroRtc::SameTermChangeVideoDeviceInfo &info);
    // The terminal kind a standard-device code stands for; with
    // sameAccountChange the codes 36899 and 3 stand for no kind.
    static int terminalTypeOfDeviceCode(int code, bool sameAccountChange);
    static constexpr int kRoomSystemCategory = 65545;
    // A terminal's video source: its id, priority and name, state 2 while it
    // is live, else 1.
    static slothjson::RDeviceOptions_t sdkChange__SorceInfo(const VimoroRtc::ZQSourceInfo &source);
    // A called terminal of a roll call: its table, the terminal, the begin
    // and end times.
    static slothjson::RRollCallTermOption_t
    sdkChange__RollCallTermOption(const VimoroRtc::ZQRollCallTerInfo &info);
    // The engine's roll-call status: running and broadcast flags, the main
    // terminal, the roll call's list with its terminals, the terminal called
    // now, and the called terminals that passed (type 1) and did not (type
    // 2), each as its entry of the list (or its user alone when the list
    // does not hold it).
    static slothjson::RRollCallStateOption_t
    sdkChange__RollCallStatusInfo(const VimoroRtc::ZQConfRollCallStatus &status);
    // The conference's poll lists: one entry per engine table, its id and
    // its users in engine order (the engine names no list and no operation).
    static slothjson::RRtcPollTables_t
    sdkChange__PollList(const std::list<VimoroRtc::ZQAutoPollInfoTable> &tables);
    // The JSON text of the terminal list: chair, sharer, result and one
    // state per terminal in engine order.
    static std::string OnRspConfTermList(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                         int masterId, int projectId,
                                         const std::deque<VimoroRtc::TermInfo> &terms);
    // A group meeting room: its domain, the conference id as decimal text,
    // the group's id, type and name.
    static slothjson::RGroupMeetingRoomInfo_t
    sdkChange__GroupRoomInfo(const VimoroRtc::GroupMeetingRoomInfo &room);
    // A member of a group: user id, name and domain.
    static slothjson::RTermOnlyInfo_t sdkChange__TermInfo(const VimoroRtc::TermOnlyInfo &info);
    // A terminal that entered or left a group room: the member's user id,
    // name and domain and the room's id, type and name (the engine names the
    // room by these alone, so its conference and domain stay empty).
    static slothjson::RTermGroupInfo_t
    sdkChange__TermGroupInfo(const VimoroRtc::TermGroupInfo &info);
    // A group room with its members, in engine order.
    static slothjson::RGroupTermsInfo_t
    sdkChange__GroupTermsInfo(const VimoroRtc::OnceGroupTermsInfo &group);
    // The JSON text of the engine's group list: the result and each group
    // with its members, in engine order.
    static std::string OnRspGroupTermList(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                          const std::deque<VimoroRtc::OnceGroupTermsInfo> &groups);
    // The JSON text of the participants added (their states) or removed
    // (their user ids), in engine order.
    static std::string OnUpdateAddPaticipants(const std::list<VimoroRtc::TermInfo> &terms);
    static std::string OnUpdateDelPaticipants(const std::list<VimoroRtc::TermInfo> &terms);

    // A message the engine side posts on the bus: a new id, sign
    // "sdkcallback", to "razuvoda" from "rtcengine", schema 0, action 1.
    static slothjson::RMessage_t genMessage(const std::string &endpoint, const std::string &data);
    // The JSON text of a single value {"value": ...}.
    static std::string data_bool(bool value);
    static std::string data_int(int value);

    // Event texts; each is empty when its body does not encode.
    // A subtitle with its display settings.
    static std::string OnIndTerAddSubtitle(const std::string &text,
                                           const VimoroRtc::SubtitleInfo &info);
    // A chat message and the terminal that sent it.
    static std::string OnRecvIMMessage(int fromTermId, const std::string &message);
    // The conference status with the outcome of its request.
    static std::string OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status,
                                       const VimoroRtc::ZQConferenceAbnormal &error);
    // The own join's outcome and the terminal id it gave.
    static std::string OnRspJoinConf(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                     int termId);
    // A terminal that left a cascaded conference, and why.
    static std::string OnTermLeaveCAS(int termId, const VimoroRtc::ZQConferenceAbnormal &error);

    // A local camera: its type, id, name, unique name and hardware id.
    static slothjson::RDevice_t
    sdkChange__CameraDeviceInfo(const VimoroRtc::ZQCameraDevice &device);
    // The conference status; the call-waiting flag, the live broadcast, the
    // sharing types and what the call server does not report keep their
    // defaults.
    static slothjson::RConfStatus_t sdkChange__ConfStatus(const VimoroRtc::ConfStatus &status);
    // The recording state; the failure text is the error's brief reason.
    static slothjson::RRecordState_t sdkChange__RecInfo(const VimoroRtc::RecInfo &info);
    static slothjson::RRollCallTable_t
    sdkChange__RollCallTable(const VimoroRtc::ZQRollCallTable &table);
    // The subtitle display settings; the rolling keeps its defaults.
    static slothjson::SubtitleInfo_t sdkChange__SubtitleInfo(const VimoroRtc::SubtitleInfo &info);
    static slothjson::WhiteListInfo_t
    sdkChange__WhiteListInfo(const VimoroRtc::WhiteListInfo &list);
};

} // namespace Zq::RRtc
