// The chair's rules as the call server holds them: the mute of everyone, the
// forced mute and the recording. Each command sends one record and returns
// what sending it gave; the server carries it out for every terminal (those
// who come later among them, for the forced mute and the recording) and
// tells everyone, the chair too, who learns the outcome from that
// indication as from the MC:
//   {"op":"muteAll","conf","from","on":B}    -> OnIndTerMuteAll
//   {"op":"forceMute","conf","from","on":B}  -> OnIndForceMute
//   {"op":"record","conf","from","on":B}     -> {"op":"record","state":1|0},
//                                               OnIndTerCRSRecState
//   {"op":"transcribe","conf","from","on":B} -> {"op":"transcribe","state":1|0}
//                                               to the sender, OnIndTranslationState
// A server that does not know one of these answers {"op":"refused","reason",
// "of"}: nothing changes, and the chair's engine hears of no change.
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/callserver/client/private/JsonFields.h"

#include <json/json.h>

#include <cstdio>

namespace IFOSTREL {

namespace {

using namespace jsonfields;

std::string compact(const Json::Value &v)
{
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, v);
}

Json::Value rule(const char *op, uint64_t confid, int32_t termid, bool on)
{
    Json::Value r(Json::objectValue);
    r["op"] = op;
    r["conf"] = std::to_string(confid);
    r["from"] = termid;
    r["on"] = on;
    return r;
}

} // namespace

int NetworkFostrel::MuteAudioAllTerm(uint64_t confid, int32_t termid, int32_t is_mute, int32_t)
{
    return send(compact(rule("muteAll", confid, termid, is_mute != 0)));
}

int NetworkFostrel::ForceMuteAudio(uint64_t confid, int32_t termid, int32_t, int32_t isforcemute)
{
    return send(compact(rule("forceMute", confid, termid, isforcemute != 0)));
}

int NetworkFostrel::StartMeetingRecord(uint64_t confid, int32_t termid, int32_t, int32_t, int32_t,
                                       const MPRecord &)
{
    return send(compact(rule("record", confid, termid, true)));
}

int NetworkFostrel::StopMeetingRecord(uint64_t confid, int32_t termid, int32_t, int32_t, int32_t,
                                      const MPRecord &)
{
    return send(compact(rule("record", confid, termid, false)));
}

int NetworkFostrel::CmdMCControlTranslation(uint64_t confid, int32_t termid, int32_t,
                                            int32_t enable)
{
    return send(compact(rule("transcribe", confid, termid, enable == 1)));
}

bool NetworkFostrel::onRules(const std::string &op, const Json::Value &r)
{
    ZQ_RUN_ON(eventThread_);
    const uint64_t confid = confid_.load();
    const int32_t own = ownTerm_.load();
    if (op == "muteAll") {
        sink_->OnIndTerMuteAll(confid, own, flagIn(r, "on") ? 1 : 0);
    } else if (op == "forceMute") {
        sink_->OnIndForceMute(confid, own, flagIn(r, "on"));
    } else if (op == "transcribe") {
        sink_->OnIndTranslationState(confid, own, intIn(r, "state") == 1 ? 1 : 0, ReasonInfo{});
    } else if (op == "record") {
        sink_->OnIndTerCRSRecState(confid, own, intIn(r, "state") == 1 ? 1 : 0, ReasonInfo{});
    } else {
        return false;
    }
    return true;
}

bool NetworkFostrel::onRulesRefused(const Json::Value &r)
{
    ZQ_RUN_ON(eventThread_);
    const std::string of = textIn(r, "of");
    if (of == "record") {
        // The recording did not change: told with the state in force and
        // why, as a recording the MC refused.
        ReasonInfo reason;
        reason.errorcode = 0x40012;
        reason.reason = textIn(r, "reason");
        sink_->OnIndTerCRSRecState(confid_.load(), ownTerm_.load(), intIn(r, "state") == 1 ? 1 : 0,
                                   reason);
        return true;
    }
    if (of == "transcribe") {
        // The captions stay off, and the engine hears why.
        ReasonInfo reason;
        reason.errorcode = 0x40012;
        reason.reason = textIn(r, "reason");
        sink_->OnIndTranslationState(confid_.load(), ownTerm_.load(), 0, reason);
        return true;
    }
    if (of == "muteAll" || of == "forceMute" || of == "mute") {
        // The chair's engine waits for no answer: the state it has holds.
        std::fprintf(stderr, "NetworkFostrel: the call server refused a \"%s\" record: %s\n",
                     of.c_str(), textIn(r, "reason").c_str());
        return true;
    }
    return false;
}

} // namespace IFOSTREL
