#pragma once

#include "rtcbusiness/shared/hub/RAbstractMessageProcessInterface.h"
#include "rtcbusiness/shared/hub/RMessageProcessInterface.h"
#include "rtcshared_export.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace Zq {
namespace RMessage {

// A handler of first-generation messages: accepts a set of endpoints and
// answers each action (0 get, 1 update, 2 remove). A process that cannot
// answer (code 101) hands the message to the processes added to it, in order,
// until one answers. It owns those processes; it is never copied.
//
// Endpoints and handlers are set while the process is built and only read
// while messages flow, on whatever thread delivers them.
class RTCSHARED_EXPORT RMessageProcess : public RMessageProcessInterface,
                                         public RAbstractMessageProcessInterface
{
public:
    RMessageProcess();
    RMessageProcess(const RMessageProcess &) = delete;
    RMessageProcess &operator=(const RMessageProcess &) = delete;
    virtual ~RMessageProcess();

    slothjson::RMessageResponse_t process(slothjson::RMessage_t *msg) override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

    // The endpoint check, then the action of this process alone.
    slothjson::RMessageResponse_t handle_msg(slothjson::RMessage_t *msg);
    // The action without the endpoint check, once the router has chosen.
    slothjson::RMessageResponse_t handle_msg_by_router(slothjson::RMessage_t *msg);

    bool can_process(const std::string &endpoint) const;
    void add_can_process_endpoint(const std::string &endpoint);
    void set_can_process_endpoints(const std::list<std::string> &endpoints);
    const std::list<std::string> &endpoints() const { return m_endpoints; }

    // Takes ownership; a pointer already listed is not added again.
    void addProcessHandler(RMessageProcess *handler);
    // Removes and destroys every entry equal to the pointer.
    void removeProcessHandler(RMessageProcess *handler);

    // 100 "noerror" with the given data, or the request's when it is empty.
    static slothjson::RMessageResponse_t success_result(const slothjson::RMessage_t &request,
                                                        const std::string &data = std::string());
    static void success_result(slothjson::RMessageResponse_t &response,
                               const slothjson::RMessage_t &request, const std::string &data);
    // 101 "unableprocess" with empty data.
    static slothjson::RMessageResponse_t
    be_unable_to_process_result(const slothjson::RMessage_t &request);
    static void be_unable_to_process_result(slothjson::RMessageResponse_t &response,
                                            const slothjson::RMessage_t &request);
    static bool be_able_to_process(const slothjson::RMessageResponse_t &response);
    static bool isequal_endpoint(const std::string &a, const std::string &b);

    // The compact JSON text {"code":...,"des":...}.
    static std::string error_result(std::uint64_t code, const std::string &des);
    static std::string error_result(unsigned level, int detail, const std::string &des);
    // Only codes 100 to 112 have a text; others carry an empty one.
    static std::string error_levelone_result(unsigned code);
    // level x 100000000 + detail + 1, in 64 bits: the levels in use do not fit 32.
    static std::uint64_t error_code(unsigned level, int detail);

    // The comma-separated field names of a get request, empty names kept.
    static std::vector<std::string> parse_get_fields(const std::string &text);

private:
    std::list<RMessageProcess *> m_handlers;
    std::list<std::string> m_endpoints;
};

} // namespace RMessage
} // namespace Zq
