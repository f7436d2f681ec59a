#pragma once

#include "rtcshared_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <string>

namespace Zq::RRtc {

// The title-bar options of the meeting window as one JSON text, stored as
// given; `clear` stores the default options.
class RTCSHARED_EXPORT RRtcTitleOptionsTable
{
public:
    RRtcTitleOptionsTable();
    ~RRtcTitleOptionsTable();
    RRtcTitleOptionsTable(const RRtcTitleOptionsTable &) = delete;
    RRtcTitleOptionsTable &operator=(const RRtcTitleOptionsTable &) = delete;

    void clear();
    void setTitlebarOptions(const std::string &options);
    std::string selectTitlebarOptions() const;

    static std::string defaultText();

private:
    mutable Zq::RRecursiveMutex m_lock;
    std::string m_options ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
