// libFuzzer target over the RTC business library's REST answer readers: the
// first byte picks a reader, the rest is the answer text. A reader may raise
// the JSON library's conversion error for a member of the wrong type (the
// calling operation turns it into its error code); nothing else may escape,
// crash or read out of bounds.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

using Zq::RRtc::RRazUvodaRestfulBusiness;
using Zq::RRtc::RSandripTool;

namespace {

slothjson::RSandripLoginRsp_t login()
{
    slothjson::RSandripLoginRsp_t rsp;
    rsp.suid = 77;
    rsp.nickname = "Bo";
    rsp.token = "t";
    return rsp;
}

// The members of every type, both policies, from whatever the answer holds.
void fields(const std::string &text)
{
    const Json::Value root = RSandripTool::parse_reply_object(text);
    for (auto policy : {RSandripTool::JsonPolicy::Strict, RSandripTool::JsonPolicy::Lenient}) {
        for (const std::string &key : root.getMemberNames()) {
            try {
                int i = 0;
                std::string s;
                std::vector<std::string> list;
                std::uint64_t u = 0;
                bool b = false;
                RSandripTool::parse_json_field(root, key.c_str(), i, policy);
                RSandripTool::parse_json_field(root, key.c_str(), s, policy);
                RSandripTool::parse_json_field(root, key.c_str(), list, policy);
                RSandripTool::parse_json_field(root, key.c_str(), u, policy);
                RSandripTool::parse_json_field(root, key.c_str(), b, policy);
            } catch (const Json::Exception &) {
            }
        }
    }
    bool success = false;
    int code = 0;
    try {
        RSandripTool::parse_json_fieldSuccess(root, "isSuccess", success, code);
    } catch (const Json::Exception &) {
    }
    Json::Value data;
    if (RSandripTool::parse_json_field(root, "data", data) && data.isObject()) {
        for (bool detail : {false, true}) {
            try {
                RSandripTool::parse_meeting_item(data, detail, login());
            } catch (const Json::Exception &) {
            }
        }
    }
}

template <typename Rsp> void answer(const std::string &text)
{
    Rsp rsp;
    RSandripTool::parse_response_json2rmessage(text, rsp);
}

template <typename Rsp> void listed(const std::string &text)
{
    Rsp rsp;
    slothjson::RResult_t result;
    RSandripTool::parse_response_json2rmessage(text, rsp, result);
}

template <typename Rsp> void listedForUser(const std::string &text)
{
    Rsp rsp;
    slothjson::RResult_t result;
    RSandripTool::parse_response_json2rmessage(text, rsp, result, login());
}

template <typename Rsp> void listedOwn(const std::string &text)
{
    Rsp rsp;
    slothjson::RResult_t result;
    RSandripTool::parse_response_json2rmessage(text, rsp, result, (text.size() & 1) != 0);
}

const std::function<void(const std::string &)> kReaders[] = {
    fields,
    answer<slothjson::RResult_t>,
    answer<slothjson::RSandripGetVersionRsp_t>,
    answer<slothjson::RSandripLoginRsp_t>,
    [](const std::string &text) {
        for (Zq::RRtc::eRestfulVersion version = 0; version <= 3; ++version) {
            slothjson::RSandripJoinMeetingRsp_t rsp;
            RSandripTool::parse_response_json2rmessage(text, rsp, version);
        }
    },
    listedForUser<slothjson::PelmarkLists_t>,
    listed<slothjson::RSandripMeetListResponse_t>,
    listedForUser<slothjson::RMeetListDetialResponse_t>,
    answer<slothjson::RSandripGetCertCodeRsp_t>,
    answer<slothjson::RSandripGetClientConfigRsp_t>,
    answer<slothjson::RSandripGetPasswordCheckConfigRsp_t>,
    answer<slothjson::RSandripModifyUserRsp_t>,
    answer<slothjson::RSandripResetPasswordRsp_t>,
    listedOwn<slothjson::RGroupList_t>,
    listedOwn<slothjson::RMemberList_t>,
    listed<slothjson::RRosterGroupMember_Response_t>,
    listed<slothjson::RRosterList_t>,
    [](const std::string &text) {
        // The conference texts of a join: "domain;proxy" and "number@company".
        std::string first, second;
        RRazUvodaRestfulBusiness::parse_conf_domains(text, first, second);
        RRazUvodaRestfulBusiness::parse_conf_name(text, first, second);
        RSandripTool::version_number(text);
        RSandripTool::set_api_version(text, text);
        RSandripTool::make_api_path(text, "/x");
        RSandripTool::make_ctrl_api_path(text, "/x");
        RSandripTool::clear_api_versions();
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t count = sizeof kReaders / sizeof kReaders[0];
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    try {
        kReaders[data[0] % count](text);
    } catch (const Json::Exception &) {
        // The documented conversion error of a member of the wrong type.
    }
    return 0;
}
