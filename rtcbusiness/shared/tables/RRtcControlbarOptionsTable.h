#pragma once

#include "rtcshared_export.h"

#include "messages/RControlbarOptions_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <string>

namespace Zq::RRtc {

// The options of the control bar's exit button, stored parsed; a text that
// does not parse leaves the stored record as it was.
class RTCSHARED_EXPORT RRtcControlbarOptionsTable
{
public:
    RRtcControlbarOptionsTable();
    ~RRtcControlbarOptionsTable();
    RRtcControlbarOptionsTable(const RRtcControlbarOptionsTable &) = delete;
    RRtcControlbarOptionsTable &operator=(const RRtcControlbarOptionsTable &) = delete;

    void setControlbarOptions(const std::string &text);
    std::string selectControlbarOptions() const;
    void clear();

private:
    mutable Zq::RRecursiveMutex m_lock;
    slothjson::RControlbarOptions_t m_options ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
