#pragma once

#include "platform/corelib/RAbstractSubject.h"
#include "rtcshared_export.h"

#include <boost/signals2/signal.hpp>

namespace Zq::RRtc {

// The control core's subject: two signals without arguments, connected to
// the matching operations of each RRtcDataObserver added.
class RTCSHARED_EXPORT RRtcDataSignals : public Zq::RAbstractSubject
{
public:
    RRtcDataSignals();
    ~RRtcDataSignals() override;

    void fireItemListBeAllSet();
    void fireSubtitleUpdate();

protected:
    // -1 for an observer that is not an RRtcDataObserver.
    int connect(Zq::RAbstractObserver *observer) override;

private:
    boost::signals2::signal<void()> m_itemListBeAllSet;
    boost::signals2::signal<void()> m_subtitleUpdate;
};

} // namespace Zq::RRtc
