// The engine callback's layouts announced by the conference server: the
// media processors' layouts and the layout templates on offer. Both go on
// the layout topics as the engine's word; the mode manager lays out from
// them.

#include "messages/RRtcSDKZQLayoutInfos_t.h"
#include "messages/RRtcSDKZQTemplateLayouts_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include <cstdint>
#include <limits>

namespace Zq::RRtc {

namespace {

const char kConference[] = "conference";

template <typename T> std::string encodedLayouts(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

} // namespace

void RRtcEngineCallback::onScreenZQLayoutInfo(const std::list<VimoroRtc::ZQLayoutInfo> &layouts)
{
    slothjson::RRtcSDKZQLayoutInfos_t body;
    for (const VimoroRtc::ZQLayoutInfo &layout : layouts) {
        slothjson::RRtcSDKZQLayoutInfo_t converted;
        Zq::RRtcJsonAdapter::make_json_t_from_r_type(layout, Zq::RRtcJsonAdapter::Fields(),
                                                     converted);
        body.layoutinfos.push_back(converted);
    }
    post(kConference, RTopic::kEpLayoutLayoutsIdSdk, 1, encodedLayouts(body));
}

void RRtcEngineCallback::OnIndTemplateInfo(const std::list<VimoroRtc::ZQTemplateLayout> &templates,
                                           uint64_t defaultTemplateId)
{
    // Without a default template the offer is not complete.
    if (defaultTemplateId == 0)
        return;
    slothjson::RRtcSDKZQTemplateLayouts_t body;
    for (const VimoroRtc::ZQTemplateLayout &layout : templates) {
        // The message's ids are signed 64-bit: a wider one would turn into
        // another template's id.
        if (layout.templateid > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            rtraceLog(3, "RRtcEngineCallback::OnIndTemplateInfo: template id out of range:{0}",
                      layout.templateid);
            continue;
        }
        slothjson::RRtcSDKZQTemplateLayout_t converted;
        Zq::RRtcJsonAdapter::make_json_t_from_r_type(layout, Zq::RRtcJsonAdapter::Fields(),
                                                     converted);
        body.templatelayouts.push_back(converted);
    }
    post(kConference, RTopic::kEpLayoutLayoutsIdSdktemplate, 1, encodedLayouts(body));
}

} // namespace Zq::RRtc
