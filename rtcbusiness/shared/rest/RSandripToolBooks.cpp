// Address-book requests and answers.

#include "rtcbusiness/shared/rest/RSandripTool.h"

#include "platform/corelib/RStringUtil.h"

namespace Zq::RRtc {

namespace {

void readVerdict(const Json::Value &root, slothjson::RResult_t &result)
{
    RSandripTool::parse_json_fieldSuccess(root, "isSuccess", result.isok, result.error.cur_error);
}

// An integer id as its decimal text.
std::string idText(const Json::Value &o, const char *key)
{
    if (!o.isMember(key) || o[key].isNull())
        return "0";
    return std::to_string(o[key].asInt64()); // text that is no number raises
}

std::string timestampText(const Json::Value &root)
{
    std::uint64_t t = 0;
    RSandripTool::parse_json_field(root, "timestamp", t);
    return std::to_string(t);
}

template <typename Req>
std::string groupItemPairs(const Req &req, const std::string &groupId, const std::string &page,
                           const std::string &pageSize)
{
    std::string q = RSandripTool::append_query("token", req.head.token) +
                    RSandripTool::append_query("appId", req.head.appId) +
                    RSandripTool::append_query("bookId", req.roster_id);
    switch (req.request_type) {
    case 0:
    case 1:
        q += RSandripTool::append_query("groupId", groupId);
        break;
    case 2:
        q += RSandripTool::append_query("timestamp", req.timestamp_group);
        break;
    case 3:
        q += RSandripTool::append_query("timestamp", req.timestamp_member) +
             RSandripTool::append_query("currentPage", page) +
             RSandripTool::append_query("pageSize", pageSize);
        break;
    default:
        break;
    }
    return q;
}

} // namespace

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RRosterGroupItem_Request_t &req)
{
    return groupItemPairs(req, req.groupid, req.ui_Options.currentPage, req.ui_Options.pageSize);
}

std::string
RSandripTool::make_path_query_fragment(const std::string &,
                                       const slothjson::RRosterGroupItemNew_Request_t &req)
{
    return groupItemPairs(req, std::to_string(req.groupid),
                          std::to_string(req.ui_Options.currentPage),
                          std::to_string(req.ui_Options.pageSize));
}

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RRosterMember_Request_t &req)
{
    return append_query("token", req.head.token) + append_query("appId", req.head.appId) +
           append_query("bookId", req.roster_id) + append_query("id", req.member_id);
}

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RRosterItem_Request_t &req)
{
    return append_query("token", req.head.token) + append_query("appId", req.head.appId) +
           append_query("bookId", req.roster_id);
}

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RRosterItemNew_Request_t &req)
{
    return append_query("token", req.head.token) + append_query("appId", req.head.appId) +
           append_query("bookId", req.roster_id);
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RGroupList_t &list,
                                                slothjson::RResult_t &result, bool ownParents)
{
    const Json::Value root = parse_reply_object(text);
    readVerdict(root, result);
    const std::string timestamp = timestampText(root);
    Json::Value data;
    if (!parse_json_field(root, "data", data))
        return;
    std::string parent;
    if (!ownParents)
        parse_json_field(data, "groupId", parent);
    Json::Value items;
    if (!parse_json_field(data, "list", items) || !items.isArray())
        return;
    for (const Json::Value &e : items) {
        slothjson::RRosterGroup_t g;
        g.groupId = idText(e, "id");
        parse_json_field(e, "name", g.name);
        g.pid = ownParents ? idText(e, "parentId") : parent;
        g.timestamp = timestamp;
        parse_json_field(e, "visibility", g.visibility);
        parse_json_field(e, "status", g.status);
        std::string order;
        parse_json_field(e, "orderNo", order);
        if (!order.empty())
            parse_json_field(e, "orderNo", g.order_no);
        list.group_list.push_back(g);
    }
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RMemberList_t &list,
                                                slothjson::RResult_t &result, bool ownGroups)
{
    const Json::Value root = parse_reply_object(text);
    readVerdict(root, result);
    const std::string timestamp = timestampText(root);
    Json::Value data;
    if (!parse_json_field(root, "data", data))
        return;
    std::string group;
    if (!ownGroups)
        parse_json_field(data, "groupId", group);
    std::string page;
    parse_json_field(data, "currentPage", page);
    list.currentPage = RStringUtil::stringToint(page);
    Json::Value items;
    if (!parse_json_field(data, "list", items) || !items.isArray())
        return;
    for (const Json::Value &e : items) {
        slothjson::RRosterMember_t m;
        auto &o = m.options;
        m.member_id = idText(e, "id");
        parse_json_field(e, "name", o.name);
        o.type = idText(e, "type");
        // The page's phone numbers are kept (the callers show and dial them).
        parse_json_field(e, "phone", o.phone);
        parse_json_field(e, "email", o.email);
        parse_json_field(e, "account", o.account);
        m.timestamp = timestamp;
        parse_json_field(e, "visibility", o.visibility);
        std::string status;
        parse_json_field(e, "status", status);
        o.status = status.empty() ? 1 : RStringUtil::stringToint(status);
        parse_json_field(e, "orderno", o.order_no);
        const std::string groupId = ownGroups ? idText(e, "groupId") : group;
        if (groupId != "0") {
            slothjson::RRosterGroup_t g;
            g.groupId = groupId;
            m.groups.push_back(g);
        }
        list.member_list.push_back(m);
    }
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RRosterGroupMember_Response_t &rsp,
                                                slothjson::RResult_t &result)
{
    const Json::Value root = parse_reply_object(text);
    readVerdict(root, result);
    Json::Value detail;
    if (!parse_json_field(root, "detail", detail))
        return;
    auto &m = rsp.member;
    parse_json_field(detail, "id", m.member_id);
    parse_json_field(detail, "name", m.options.name);
    parse_json_field(detail, "phone", m.options.phone);
    parse_json_field(detail, "email", m.options.email);
    parse_json_field(detail, "account", m.options.account);
    // The contact's position, which the address book's detail panel shows.
    parse_json_field(detail, "duty", m.options.duty);
    Json::Value groups;
    if (!parse_json_field(detail, "groups", groups) || !groups.isArray())
        return;
    for (const Json::Value &e : groups) {
        slothjson::RRosterGroup_t g;
        g.pid = idText(e, "pid");
        parse_json_field(e, "name", g.name);
        g.groupId = idText(e, "id");
        m.groups.push_back(g);
    }
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RRosterList_t &list,
                                                slothjson::RResult_t &result)
{
    const Json::Value root = parse_reply_object(text);
    readVerdict(root, result);
    Json::Value books;
    if (!parse_json_field(root, "addrbooks", books) || !books.isArray())
        return;
    for (const Json::Value &e : books) {
        slothjson::RRosterOptions_t o;
        o.roster_id = idText(e, "id");
        parse_json_field(e, "name", o.roster_name);
        list.roster_list.push_back(o);
    }
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RRoster_t &roster,
                                                slothjson::RResult_t &result)
{
    const Json::Value root = parse_reply_object(text);
    readVerdict(root, result);
    std::string parent;
    parse_json_field(root, "groupId", parent);
    Json::Value groups;
    if (parse_json_field(root, "groups", groups) && groups.isArray()) {
        for (const Json::Value &e : groups) {
            slothjson::RRosterGroup_t g;
            g.groupId = idText(e, "id");
            parse_json_field(e, "name", g.name);
            g.pid = parent;
            roster.groups.push_back(g);
        }
    }
    Json::Value members;
    if (!parse_json_field(root, "members", members) || !members.isArray())
        return;
    for (const Json::Value &e : members) {
        slothjson::RRosterMember_t m;
        auto &o = m.options;
        m.member_id = idText(e, "id");
        parse_json_field(e, "name", o.name);
        o.type = idText(e, "type");
        parse_json_field(e, "phone", o.phone);
        parse_json_field(e, "email", o.email);
        parse_json_field(e, "account", o.account);
        // Also a member right under the book ("0") or under no named group
        // carries the group it was asked for.
        slothjson::RRosterGroup_t g;
        g.groupId = parent;
        m.groups.push_back(g);
        roster.members.push_back(m);
    }
}

} // namespace Zq::RRtc
