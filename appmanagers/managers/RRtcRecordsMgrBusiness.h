#pragma once

#include "donquil_export.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RRecords_Response_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"

#include <cstdint>
#include <string>

namespace Zq::RAppBusiness {

class RAppMasterControl;

// The cloud recordings of the user: the own list (kept, and pushed to the
// user interface only when it changed), the list shared with the user, and
// the download address of a recording. Requests are answered at once and
// queued on a REST thread; the answers come back as pushes.
//
// Threads: requests on the caller's thread, answers on the REST thread; the
// kept list is under m_lock.
class DONQUIL_EXPORT RRtcRecordsMgrBusiness : public RRtc::RRtcBusiness
{
public:
    explicit RRtcRecordsMgrBusiness(RRtc::RRtcBusinessConfig config);
    ~RRtcRecordsMgrBusiness() override;
    RRtcRecordsMgrBusiness(const RRtcRecordsMgrBusiness &) = delete;
    RRtcRecordsMgrBusiness &operator=(const RRtcRecordsMgrBusiness &) = delete;

    std::string sign() override;

    virtual slothjson::RMessageResponse_t getRecords(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t getShareRecords(const slothjson::RMessage_t *msg);
    // Queued: the address comes back as a push, so the caller's thread never
    // waits for the service.
    virtual slothjson::RMessageResponse_t getDownloadUrl(const slothjson::RMessage_t *msg);
    // Who may watch a recording, and its change: queued on the long-running
    // thread, answered 100 at once.
    virtual slothjson::RMessageResponse_t getRecordPremission(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t setRecordPremission(const slothjson::RMessage_t *msg);
    // The play sign and a recorder's conversion: queued on the general
    // thread, answered 100 at once (1001 when the data is not the request).
    virtual slothjson::RMessageResponse_t getRecordUrl(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t createRecorder(const slothjson::RMessage_t *msg);
    // The list request after a login; `clear` forgets the kept list first.
    bool getRecords(bool clear);
    // The start of the list's time window ("/request/recordsday" of
    // config/zqapp.ini, default 365 days), in ms since 1970, or -1.
    static std::int64_t getTimeStampBeforeNow();

    void updateRecordList(const slothjson::RMessageResponse_t &answer);
    void updateShareRecordList(const slothjson::RMessageResponse_t &answer);
    void updateDownloadUrl(const slothjson::RMessageResponse_t &answer);
    void updateRecordPermission(const slothjson::RMessageResponse_t &answer);
    void updateRecordPermissionStateRtn(const slothjson::RMessageResponse_t &answer);
    void updateRecordPlayUrl(const slothjson::RMessageResponse_t &answer);
    void updateRecorderTransfer(const slothjson::RMessageResponse_t &answer);

    slothjson::RRecords_Response_t selectRecordList() const ZQ_EXCLUDES(m_lock);

private:
    void queue(const slothjson::RMessage_t &msg, bool longTimer);
    void pushBack(const slothjson::RMessageResponse_t &answer);
    // The answer's header as it came (already the reply's direction).
    void pushAsAnswered(const slothjson::RMessageResponse_t &answer, const std::string &data);
    // A request the long-running thread serves, answered with a play-address
    // record that says "200".
    slothjson::RMessageResponse_t queueListLike(const slothjson::RMessage_t *msg);
    RAppMasterControl *appCtrl();

    mutable RMutex m_lock;
    slothjson::RRecords_Response_t m_list ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RAppBusiness
