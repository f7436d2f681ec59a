/*
 * Answers read requests for the video selections in the conference cache with JSON text. The
 * constructor registers two topics, and get() picks by endpoint between the selections of the one
 * mode named in the request body and the selections as a whole. The cache's records pass through
 * RRtcJsonAdapter into message records, which the local helpers then write out with rapidjson.
 * Changes are not offered here: update and remove answer eNonSupport. The class adds no fields, so
 * a request reads the cache afresh through the master control.
 */
#include "rtcbusiness/shared/conference/RRtcVTableProcess.h"

#include "messages/RModeVideoSelectBean_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RVideoSelecteds_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <vector>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

// The selection records have no JSON form of their own; the answer names
// each member by its own name.
void writeBeans(rapidjson::Writer<rapidjson::StringBuffer> &w,
                const std::vector<slothjson::RVideoSelectBean_t> &beans)
{
    // Writes the array value alone, so the caller must have written its key just before; an empty
    // list gives [].
    w.StartArray();
    for (const auto &b : beans) {
        w.StartObject();
        w.Key("termId");
        w.Int(b.termId);
        w.Key("srcId");
        w.Int(b.srcId);
        w.Key("replaceTermId");
        w.Int(b.replaceTermId);
        w.Key("replaceSrcId");
        w.Int(b.replaceSrcId);
        w.Key("width");
        w.Int(b.width);
        w.Key("height");
        w.Int(b.height);
        w.Key("isDelay");
        w.Bool(b.isDelay);
        w.EndObject();
    }
    w.EndArray();
}

// Mode 2 without selections becomes {"mode":2,"selecteds":[]}.
std::string encodedMode(const slothjson::RModeVideoSelectBean_t &mode)
{
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key("mode");
    w.Int(mode.mode);
    w.Key("selecteds");
    writeBeans(w, mode.selecteds);
    w.EndObject();
    return out.GetString();
}

std::string encodedAll(const slothjson::RVideoSelecteds_t &all)
{
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key("selecteds");
    writeBeans(w, all.selecteds);
    w.EndObject();
    return out.GetString();
}

} // namespace

RRtcVTableProcess::RRtcVTableProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcVTableProcess")
{
    // A virtual call in a constructor reaches this class's version, so topics added by an override
    // in a subclass would not be registered here.
    init_endpoints();
}

RRtcVTableProcess::~RRtcVTableProcess() = default;

void RRtcVTableProcess::init_endpoints()
{
    add_can_process_endpoint(RTopic::kConferencesIdVtableModeselects);
    add_can_process_endpoint(RTopic::kConferencesIdVtableRealselects);
}

slothjson::RMessageResponse_t RRtcVTableProcess::get(slothjson::RMessage_t *msg)
{
    // A null message becomes an empty request so that an answer can still be built. Without a
    // message or a cache both branches below are skipped, and the answer is eNonSupport, as for an
    // unknown endpoint.
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    std::string text;
    if (msg && c && req.header.endpoint == RTopic::kConferencesIdVtableModeselects) {
        slothjson::RSingleValue_int_t mode;
        // A body that does not decode is answered before the cache is read, with an empty text.
        if (!slothjson::load_from_string(req.data, mode))
            return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
        // The requested number both selects the cache's entries and goes to the adapter with them.
        text = encodedMode(RRtcJsonAdapter::make_json_t_from_r_type(
            mode.value, c->selecteds(static_cast<Zq::eRtcMode>(mode.value))));
        return RMessageTool::make_code_response(req, RMessage::eNoError, text);
    }
    if (msg && c && req.header.endpoint == RTopic::kConferencesIdVtableRealselects) {
        text = encodedAll(RRtcJsonAdapter::make_json_t_from_r_type(c->selecteds()));
        return RMessageTool::make_code_response(req, RMessage::eNoError, text);
    }
    return RMessageTool::make_code_response(req, RMessage::eNonSupport, std::string());
}

slothjson::RMessageResponse_t RRtcVTableProcess::update(slothjson::RMessage_t *msg)
{
    return RMessageTool::make_code_response(msg ? *msg : slothjson::RMessage_t(),
                                            RMessage::eNonSupport, std::string());
}

slothjson::RMessageResponse_t RRtcVTableProcess::remove(slothjson::RMessage_t *msg)
{
    return update(msg);
}

} // namespace Zq::RRtc
