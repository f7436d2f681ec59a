// The address-book and terminal bodies of the V2/V3 parameter maker.
#include "restclient/operations/ZQSandripParmMake.h"

#include "restclient/operations/BodyEncoding.h"

#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterItem_Request_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "messages/RRosters_Request_t.h"

using BodyEncoding::formPair;

namespace {

template <typename Req> std::string tokenAppBook(const Req &req)
{
    return formPair("token", req.head.token) + formPair("appId", req.head.appId) +
           formPair("bookId", req.roster_id);
}

// The tail both group-item bodies share; the two records differ only in
// whether the group and page are text or numbers.
template <typename Req> std::string groupItemBody(const Req &req)
{
    std::string form = tokenAppBook(req);
    switch (req.request_type) {
    case 0:
    case 1:
        form += formPair("groupId", req.groupid);
        break;
    case 2:
        form += formPair("timestamp", req.timestamp_group);
        break;
    case 3:
        form += formPair("timestamp", req.timestamp_member) +
                formPair("currentPage", req.ui_Options.currentPage) +
                formPair("pageSize", req.ui_Options.pageSize);
        break;
    default:
        break;
    }
    return form;
}

} // namespace

std::string
ZQSandripParmMake::make_path_query_fragment_paged(const std::string &,
                                                  const slothjson::RRosterGroupItem_Request_t &req)
{
    return formPair("token", req.head.token) + formPair("appId", req.head.appId) +
           formPair("secretKey", req.head.secretKey) + formPair("bookId", req.roster_id) +
           formPair("currentPage", req.ui_Options.currentPage) +
           formPair("pageSize", req.ui_Options.pageSize);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RRosterGroupItem_Request_t &req)
{
    return groupItemBody(req);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RRosterGroupItemNew_Request_t &req)
{
    return groupItemBody(req);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RRosterItem_Request_t &req)
{
    return tokenAppBook(req);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RRosterItemNew_Request_t &req)
{
    return tokenAppBook(req);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RRosterMember_Request_t &req)
{
    return tokenAppBook(req) + formPair("id", req.member_id);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RRosters_Request_t &req)
{
    return formPair("token", req.head.token) + formPair("appId", req.head.appId);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RRostersNew_Request_t &req)
{
    return formPair("token", req.head.token) + formPair("appId", req.head.appId);
}
