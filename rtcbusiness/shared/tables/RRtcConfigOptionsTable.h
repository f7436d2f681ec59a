#pragma once

#include "rtcshared_export.h"

#include "messages/RFtpServerInfo_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <string>

namespace Zq::RRtc {

// The FTP server information. Its JSON text, which bus callers receive,
// never carries the password; the record with it is for the file transfer.
class RTCSHARED_EXPORT RRtcConfigOptionsTable
{
public:
    RRtcConfigOptionsTable() = default;
    ~RRtcConfigOptionsTable();
    RRtcConfigOptionsTable(const RRtcConfigOptionsTable &) = delete;
    RRtcConfigOptionsTable &operator=(const RRtcConfigOptionsTable &) = delete;

    void updateFtpServerInfo(const slothjson::RFtpServerInfo_t &info);
    std::string selectFtpServerInfoStr() const;
    slothjson::RFtpServerInfo_t selectFtpServerInfo() const;
    void clear();

private:
    mutable Zq::RRecursiveMutex m_lock;
    slothjson::RFtpServerInfo_t m_info ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
