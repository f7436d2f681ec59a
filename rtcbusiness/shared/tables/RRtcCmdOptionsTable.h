#pragma once

#include "rtcshared_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <string>

namespace Zq::RRtc {

// One JSON text, stored exactly as given; `clear` stores the default text.
class RTCSHARED_EXPORT RRtcCmdOptionsTable
{
public:
    RRtcCmdOptionsTable();
    ~RRtcCmdOptionsTable();
    RRtcCmdOptionsTable(const RRtcCmdOptionsTable &) = delete;
    RRtcCmdOptionsTable &operator=(const RRtcCmdOptionsTable &) = delete;

    void setCmdOptions(const std::string &text);
    std::string selectCmdOptions() const;
    void clear();

    static std::string defaultText();

private:
    mutable Zq::RRecursiveMutex m_lock;
    std::string m_text ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
