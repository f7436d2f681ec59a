#pragma once

#include "engine/managers/ZQEngineRecords.h"
#include "engine/managers/ZQEngineTypes.h"
#include "messages/RDeviceOptions_t.h"
#include "messages/RError_t.h"
#include "messages/RRazUvodaItemState_t.h"
#include "messages/RRollCallTermOption_t.h"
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
    static slothjson::RRazUvodaItemState_t sdkChange__TermInfo(const VimoroRtc::TermInfo &info);
    // A terminal's video source: its id, priority and name, state 2 while it
    // is live, else 1.
    static slothjson::RDeviceOptions_t sdkChange__SorceInfo(const VimoroRtc::ZQSourceInfo &source);
    // A called terminal of a roll call: its table, the terminal, the begin
    // and end times.
    static slothjson::RRollCallTermOption_t
    sdkChange__RollCallTermOption(const VimoroRtc::ZQRollCallTerInfo &info);
    // The JSON text of the terminal list: chair, sharer, result and one
    // state per terminal in engine order.
    static std::string OnRspConfTermList(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                         int masterId, int projectId,
                                         const std::deque<VimoroRtc::TermInfo> &terms);
    // The JSON text of the participants added or removed.
    static std::string OnUpdateAddPaticipants(const std::list<VimoroRtc::TermInfo> &terms);
    static std::string OnUpdateDelPaticipants(const std::list<VimoroRtc::TermInfo> &terms);
};

} // namespace Zq::RRtc
