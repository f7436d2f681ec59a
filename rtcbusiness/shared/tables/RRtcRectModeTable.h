#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RRtcModeBean.h"

namespace Zq::RRtc {

// The local and the master's screen-mode settings. It has no lock: its one
// user, the cache, hands it out and callers that share it guard it.
class RTCSHARED_EXPORT RRtcRectModeTable
{
public:
    void updateLocalDisplayMode(Zq::RRtcModeBean bean) { m_local = bean; }
    void updateMasterDisplayMode(Zq::RRtcModeBean bean) { m_master = bean; }
    Zq::RRtcModeBean localDisplayMode() const { return m_local; }
    Zq::RRtcModeBean masterDisplayMode() const { return m_master; }
    // Display 1 only: toSet 1 stores the local setting, 2 the master's.
    bool setCurrentDisplayMode(Zq::RRtcModeBean bean);
    // The master's setting for selector 2 with the switch 1, else the local one.
    Zq::RRtcModeBean currentDisplayMode(int selector, int masterSwitch) const;

private:
    Zq::RRtcModeBean m_local;
    Zq::RRtcModeBean m_master;
};

} // namespace Zq::RRtc
