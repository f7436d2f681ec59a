#pragma once

#include "messages/RGroupMeetingRoomInfo_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RTermOnlyInfo_t.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcshared_export.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Zq::RRtc {

class RRtcConferenceEngine;

// The groups of a conference: the group meeting rooms participants are
// split into, and the waiting area, which is group 1. Groups, their members
// and the members' group types live in the cache; the engine's group
// operations are driven through the conference engine. User requests come
// from "client", "client:pad" or "davevo", engine events from "rtcengine".
// The cache is changed before the engine is asked and nothing is undone when
// the engine refuses.
//
// Threads: the bus thread of the sender; no lock of its own, each cache
// operation locks the cache's tables.
class RTCSHARED_EXPORT RRtcGroupMgrBusiness : public RRtcBusiness, public RRtcGroupManagerSeam
{
public:
    // The waiting area's group id and group type, and its name.
    static constexpr int kWaitAreaGroupId = 1;
    static constexpr int kWaitAreaGroupType = 1;
    static const char *waitAreaName();
    // The longest exit reason the engine takes, in bytes (without the zero).
    static constexpr std::size_t kMaxExitReason = 127;

    explicit RRtcGroupMgrBusiness(RRtcBusinessConfig config);
    ~RRtcGroupMgrBusiness() override;

    std::string sign() override;
    // Not owned; null: the engine port's, else every call answers -1.
    void setEngine(RRtcConferenceEngine *engine);

    virtual std::string groups() { return std::string(); }
    virtual void reset();
    // 0 on success, -1 when the text does not decode or the engine refused.
    int getGroups(const std::string &json) override;
    int updateAllGroup(const std::string &json) override;
    int termEnterGroup(const std::string &json) override;
    int termLeaveGroup(const std::string &json) override;
    int joinGroup(const std::string &json) override;
    virtual int updateTermGroupInfo(std::uint32_t termId,
                                    const slothjson::RGroupMeetingRoomInfo_t &group);
    virtual slothjson::RMessageResponse_t updateRspJoinConf(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t termChangeGroup(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t removeTermFromGroup(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t termLeave(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t leaveGroup(slothjson::RMessage_t *msg) override;
    // The waiting-area list is the conference state manager's to ask for.
    int getWaitMembers() override;

    // The conference id of a group record: the text read as a decimal
    // number (leading blanks, a sign, digits; 0 without digits), or, for an
    // empty text, the stored join answer's subject read the same way.
    std::uint64_t getConferenceId(const std::string &confId);
    // The text, or the stored join request's domains for an empty text.
    void getConferenceDomain(std::string &out, const std::string &confDomain);
    // The same into a buffer of `size` bytes, cut to fit, zero-terminated.
    void getConferenceDomain(char *out, std::size_t size, const std::string &confDomain);
    // The longest start of the text of at most `limit` bytes that ends on a
    // character boundary of UTF-8.
    static std::string cutOnCharacter(const std::string &text, std::size_t limit);

private:
    RRtcConferenceEngine *engine() const;
    void storeGroup(const slothjson::RGroupMeetingRoomInfo_t &group);
    void removeTermInOtherGroup(int suid, int groupId);
    void setMySelf(std::uint32_t termId);
    void updateTermInfoAutoCreate(const slothjson::RTermOnlyInfo_t &term, int groupType);

    std::atomic<RRtcConferenceEngine *> m_engine{nullptr};
};

} // namespace Zq::RRtc
