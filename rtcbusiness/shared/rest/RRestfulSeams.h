#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq::RRtc {

// The business managers that take REST results and start the lists after a
// login. The master control implements these over its managers (the
// conference-list, lives, rosters, login, conference-state and audience
// managers and the database broker); a manager it does not hold answers
// false / nothing.

// The consumers a REST result is routed to.
enum class RRestfulConsumerKind { Lives, ConferenceList, Rosters, Login, ConfState, Audience };

// A consumer of routed REST results. `call` names the consumer's operation
// as the routing table gives it ("updateMeetingList", "updateLoginIn" ...).
// Called on the REST thread that ran the request.
class RTCSHARED_EXPORT RRestfulResultConsumer
{
public:
    virtual ~RRestfulResultConsumer();
    virtual void restfulResult(const std::string &call,
                               const slothjson::RMessageResponse_t &response,
                               const slothjson::RMessage_t &request) = 0;
};

// The loads that follow a successful login, and the databases they need.
// Each returns false when the manager behind it is absent.
class RTCSHARED_EXPORT RRestfulListLoader
{
public:
    virtual ~RRestfulListLoader();
    virtual bool initDataBaseManagerForLogin(const std::string &a, const std::string &b) = 0;
    virtual bool initDataBaseManagerForUrl(const std::string &domain, const std::string &b) = 0;
    // The own suid of the roster and terminal tables.
    virtual bool setMySuidOfTables(int suid) = 0;
    virtual bool getConferenceList(bool flag) = 0;
    virtual bool getRosters(bool flag) = 0;
    virtual bool getLives(bool flag) = 0;
    virtual bool getTermitList() = 0;
};

// The operations of the managers that the hub's message processes hand
// their topics to, named as the managers name them ("getLives",
// "getConferenceDetial", "updateAppLoginHomePageToken" ...). `handled` false:
// the manager or its operation is absent.
class RTCSHARED_EXPORT RRestfulManagerCalls
{
public:
    enum class Manager { Lives, ConferenceList, Rosters, Login };
    virtual ~RRestfulManagerCalls();
    virtual slothjson::RMessageResponse_t call(Manager manager, const std::string &operation,
                                               slothjson::RMessage_t *msg, bool &handled) = 0;
};

} // namespace Zq::RRtc
