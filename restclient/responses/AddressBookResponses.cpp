#include "restclient/responses/ResponseParsers.h"

#include "restclient/responses/ParserHelpers.h"

#include "platform/corelib/RStringUtil.h"

#include "messages/RGroupList_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterList_t.h"
#include "messages/RRoster_t.h"

using namespace ParserHelpers;

namespace {

// Identifiers are kept as decimal text. They are read as 64-bit values, so
// ids of 2^31 and more stay distinct instead of all reading as "0".
std::string id(const QJsonObject &o, const char *key)
{
    return json_id_text(o, key);
}

std::string timestampText(const QJsonObject &o)
{
    std::uint64_t value = 0;
    parse_json_field(o, "timestamp", value);
    return std::to_string(value);
}

int statusFromText(const QJsonObject &o)
{
    const std::string value = text(o, "status");
    return value.empty() ? 1 : Zq::RStringUtil::stringToint(value);
}

slothjson::RRosterGroup_t groupLink(const std::string &groupId)
{
    slothjson::RRosterGroup_t link;
    link.groupId = groupId;
    return link;
}

} // namespace

void parse_allgroups_json2rmessage(const std::string &text, slothjson::RGroupList_t &list,
                                   slothjson::RResult_t &result)
{
    const QJsonObject o = reply(text);
    status(o, result);
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    const std::string stamp = timestampText(data);
    parse_json_field(data, "total", list.total);
    parse_json_field(data, "currentPage", list.currentpage);
    forEachObject(data, "list", [&](const QJsonObject &e) {
        slothjson::RRosterGroup_t group;
        group.groupId = id(e, "id");
        group.name = ParserHelpers::text(e, "name");
        group.pid = id(e, "parentId");
        group.timestamp = stamp;
        group.visibility = integer(e, "visibility");
        group.status = 0;
        list.group_list.push_back(group);
    });
}

void parse_response_json2rmessage(const std::string &text, slothjson::RGroupList_t &list,
                                  slothjson::RResult_t &result, bool withParentId)
{
    const QJsonObject o = reply(text);
    status(o, result);
    const std::string stamp = timestampText(o);
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    std::string parent;
    if (!withParentId)
        parent = ParserHelpers::text(data, "groupId");
    forEachObject(data, "list", [&](const QJsonObject &e) {
        slothjson::RRosterGroup_t group;
        group.groupId = id(e, "id");
        group.name = ParserHelpers::text(e, "name");
        if (withParentId)
            parent = id(e, "parentId");
        group.pid = parent;
        group.timestamp = stamp;
        group.visibility = integer(e, "visibility");
        group.status = integer(e, "status");
        if (e.contains("orderNo"))
            group.order_no = integer(e, "orderNo");
        list.group_list.push_back(group);
    });
}

void parse_allrooms_json2rmessage(const std::string &text, slothjson::RMemberList_t &list,
                                  slothjson::RResult_t &result)
{
    const QJsonObject o = reply(text);
    status(o, result);
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    parse_json_field(data, "currentPage", list.currentPage);
    parse_json_field(data, "total", list.total);
    const std::string stamp = timestampText(data);
    forEachObject(data, "list", [&](const QJsonObject &e) {
        slothjson::RRosterMember_t member;
        member.member_id = id(e, "id");
        member.options.name = ParserHelpers::text(e, "name");
        member.options.type = std::to_string(integer(e, "type"));
        member.options.phone = " ";
        member.options.email = ParserHelpers::text(e, "email");
        member.options.account = ParserHelpers::text(e, "account");
        member.options.status = statusFromText(e);
        member.timestamp = stamp;
        const std::string group = id(e, "groupId");
        if (group != "0")
            member.groups.push_back(groupLink(group));
        list.member_list.push_back(member);
    });
}

void parse_response_json2rmessage(const std::string &text, slothjson::RMemberList_t &list,
                                  slothjson::RResult_t &result, bool withGroupId)
{
    const QJsonObject o = reply(text);
    status(o, result);
    const std::string stamp = timestampText(o);
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    std::string group = withGroupId ? id(data, "groupId") : ParserHelpers::text(data, "groupId");
    list.currentPage = Zq::RStringUtil::stringToint(ParserHelpers::text(data, "currentPage"));
    forEachObject(data, "list", [&](const QJsonObject &e) {
        slothjson::RRosterMember_t member;
        member.member_id = id(e, "id");
        member.options.name = ParserHelpers::text(e, "name");
        member.options.type = std::to_string(integer(e, "type"));
        member.options.phone = " ";
        member.options.email = ParserHelpers::text(e, "email");
        member.options.account = ParserHelpers::text(e, "account");
        member.options.visibility = integer(e, "visibility");
        member.options.status = statusFromText(e);
        member.options.order_no = integer(e, "orderno");
        member.timestamp = stamp;
        if (withGroupId)
            group = id(e, "groupId");
        if (group != "0")
            member.groups.push_back(groupLink(group));
        list.member_list.push_back(member);
    });
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RRosterGroupMember_Response_t &rsp,
                                  slothjson::RResult_t &result)
{
    const QJsonObject o = reply(text);
    status(o, result);
    QJsonObject detail;
    if (!parse_json_field(o, "detail", detail))
        return;
    auto &member = rsp.member;
    member.member_id = ParserHelpers::text(detail, "id");
    member.options.name = ParserHelpers::text(detail, "name");
    member.options.phone = ParserHelpers::text(detail, "phone");
    member.options.email = ParserHelpers::text(detail, "email");
    member.options.account = ParserHelpers::text(detail, "account");
    member.options.duty = ParserHelpers::text(detail, "duty");
    forEachObject(detail, "groups", [&](const QJsonObject &e) {
        slothjson::RRosterGroup_t group;
        group.pid = id(e, "pid");
        group.name = ParserHelpers::text(e, "name");
        group.groupId = id(e, "id");
        member.groups.push_back(group);
    });
}

void parse_response_json2rmessage(const std::string &text, slothjson::RRosterList_t &list,
                                  slothjson::RResult_t &result)
{
    const QJsonObject o = reply(text);
    status(o, result);
    forEachObject(o, "addrbooks", [&](const QJsonObject &e) {
        slothjson::RRosterOptions_t option;
        option.roster_id = id(e, "id");
        option.roster_name = ParserHelpers::text(e, "name");
        list.roster_list.push_back(option);
    });
}

void parse_response_json2rmessage(const std::string &text, slothjson::RRoster_t &roster,
                                  slothjson::RResult_t &result)
{
    const QJsonObject o = reply(text);
    status(o, result);
    const std::string group = ParserHelpers::text(o, "groupId");
    forEachObject(o, "groups", [&](const QJsonObject &e) {
        slothjson::RRosterGroup_t g;
        g.groupId = id(e, "id");
        g.name = ParserHelpers::text(e, "name");
        g.pid = group;
        roster.groups.push_back(g);
    });
    forEachObject(o, "members", [&](const QJsonObject &e) {
        slothjson::RRosterMember_t member;
        member.member_id = id(e, "id");
        member.options.name = ParserHelpers::text(e, "name");
        member.options.type = std::to_string(integer(e, "type"));
        member.options.phone = ParserHelpers::text(e, "phone");
        member.options.email = ParserHelpers::text(e, "email");
        member.options.account = ParserHelpers::text(e, "account");
        member.groups.push_back(groupLink(group));
        roster.members.push_back(member);
    });
}
