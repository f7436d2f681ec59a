#pragma once

// Bus reads shared by the video device and stream managers.

#include "messages/RVideosDevInfo_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RResult.h"

#include <list>
#include <string>

namespace rudvane {
namespace videorequests {

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Reads a value on the bus: the reply's data decoded into `value`; a reply
// that does not decode is "slothjson::decode fail" with code 0, another
// reply code the reply's code and description.
template <typename T> RResult readValue(const std::string &topic, const std::string &json, T &value)
{
    const slothjson::RMessageResponse_t reply =
        RRazUvodasEngineImp::instance()->sendMessageRsp(topic, json, Zq::RMessage::eActionGet);
    RResult result;
    if (reply.result.code != Zq::RMessage::eNoError) {
        RRazUvodasEngineImp::toResult(reply, result);
        return result;
    }
    if (!slothjson::load_from_string(reply.data, value))
        return RResult{false, 0, "slothjson::decode fail"};
    return result;
}

// The cameras in the reply's order become the caller's list: a list asked
// again (a page refreshed, two listeners of one question) holds each camera
// once, not the earlier answer followed by this one. The list is left as it
// was when the read fails.
inline RResult readCameraList(std::list<RVideoInfo> &list)
{
    slothjson::RVideosDevInfo_t reply;
    RResult result = readValue(Zq::RRtc::RTopic::kVideos, std::string(), reply);
    if (!result.bSuccess)
        return result;
    std::list<RVideoInfo> cameras;
    for (const auto &dev : reply.videsInfo)
        cameras.push_back(RVideoInfo{dev.devid, dev.devname});
    list.swap(cameras);
    return result;
}

} // namespace videorequests
} // namespace rudvane
