#include "rtcbusiness/shared/hub/RRazuvodaOptionsProcess.h"

#include "messages/RSelectVideoOptions_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <rapidjson/document.h>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

enum class Topic { SelectVideo, Controlbar, Titlebar, Cmd, Other };

Topic topicOf(const std::string &endpoint)
{
    using RMessage::RMessageProcess;
    if (RMessageProcess::isequal_endpoint(endpoint, RTopic::kRrazuvodaOptionsSelectvideo))
        return Topic::SelectVideo;
    if (RMessageProcess::isequal_endpoint(endpoint,
                                          RTopic::kRrazuvodaOptionsDavevoPrimyscreenControlbar))
        return Topic::Controlbar;
    if (RMessageProcess::isequal_endpoint(endpoint,
                                          RTopic::kRrazuvodaOptionsDavevoPrimyscreenTitlebar))
        return Topic::Titlebar;
    if (RMessageProcess::isequal_endpoint(endpoint, RTopic::kRrazuvodaOptionsCmd))
        return Topic::Cmd;
    return Topic::Other;
}

RRazUvodaCache *cacheOf(RRtcMasterControl *ctrl)
{
    return ctrl ? ctrl->cache() : nullptr;
}

slothjson::RMessageResponse_t paramError(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eParamError, "param error");
}

} // namespace

RRazuvodaOptionsProcess::RRazuvodaOptionsProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRazuvodaOptionsProcess")
{
    RRazuvodaOptionsProcess::init_endpoints();
}

RRazuvodaOptionsProcess::~RRazuvodaOptionsProcess() = default;

void RRazuvodaOptionsProcess::init_endpoints()
{
    set_can_process_endpoints(
        {RTopic::kRrazuvodaOptionsSelectvideo, RTopic::kRrazuvodaOptionsSelectvideoPollduration,
         RTopic::kRrazuvodaOptionsSelectvideoRrectbindfuncversion,
         RTopic::kRrazuvodaOptionsDavevoPrimyscreenControlbar,
         RTopic::kRrazuvodaOptionsDavevoPrimyscreenTitlebar, RTopic::kRrazuvodaOptionsCmd});
}

slothjson::RMessageResponse_t RRazuvodaOptionsProcess::get(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    const Topic topic = topicOf(msg->header.endpoint);
    if (topic == Topic::Other)
        return RMessageTool::nonsupport_result(*msg);
    RRazUvodaCache *cache = cacheOf(masterControl());
    if (!cache)
        return paramError(*msg);
    std::string data;
    switch (topic) {
    case Topic::SelectVideo:
        slothjson::dump_to_string(cache->selectSelectVideoOptions(), data);
        break;
    case Topic::Controlbar:
        data = cache->selectControlbarOptions();
        break;
    case Topic::Titlebar:
        data = cache->selectTitlebarOptions();
        break;
    case Topic::Cmd:
        data = cache->selectCmdOptions();
        break;
    case Topic::Other:
        break;
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, data);
}

slothjson::RMessageResponse_t RRazuvodaOptionsProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    const Topic topic = topicOf(msg->header.endpoint);
    if (topic == Topic::Other)
        return RMessageTool::nonsupport_result(*msg);
    RRazUvodaCache *cache = cacheOf(masterControl());
    if (!cache)
        return paramError(*msg);
    switch (topic) {
    case Topic::SelectVideo:
        return update_selectvideo_options(*msg);
    case Topic::Controlbar:
        cache->setControlbarOptions(msg->data);
        break;
    case Topic::Titlebar:
        cache->setTitlebarOptions(msg->data);
        break;
    case Topic::Cmd:
        cache->setCmdOptions(msg->data);
        break;
    case Topic::Other:
        break;
    }
    return success_result(*msg, std::string());
}

slothjson::RMessageResponse_t RRazuvodaOptionsProcess::remove(slothjson::RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(msg ? *msg : slothjson::RMessage_t());
}

slothjson::RMessageResponse_t
RRazuvodaOptionsProcess::update_selectvideo_options(const slothjson::RMessage_t &msg)
{
    RRazUvodaCache *cache = cacheOf(masterControl());
    // The user interface often sends only the fields it changes: they are
    // merged into the stored options, so the others keep their values. Data
    // that is no JSON object changes nothing and is refused.
    rapidjson::Document doc;
    if (!RMessageTool::parse_bounded_json(msg.data, doc) || !doc.IsObject()) {
        rtraceLog(3,
                  "RRazuvodaOptionsProcess::update_selectvideo_options::data is no object, "
                  "length:{0}",
                  msg.data.size());
        return paramError(msg);
    }
    slothjson::RSelectVideoOptions_t options = cache->selectSelectVideoOptions();
    const int oldPoll = options.pollduration;
    if (!slothjson::decode(doc, options)) {
        rtraceLog(3, "RRazuvodaOptionsProcess::update_selectvideo_options::data does not load");
        return paramError(msg);
    }
    cache->setSelectVideoOptions(options);
    if (options.pollduration != oldPoll) {
        rtraceLog(2,
                  "RRazuvodaOptionsProcess::update_selectvideo_options::oldPollSpace:{0},"
                  "newPollSpace:{1},reset timer",
                  oldPoll, options.pollduration);
        masterControl()->resetSelectionPollTimer();
    }
    return success_result(msg, std::string());
}

} // namespace RRtc
} // namespace Zq
