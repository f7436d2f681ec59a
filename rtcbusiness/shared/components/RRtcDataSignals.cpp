/*
 * Links an added RRtcDataObserver to two signals. Firing one runs its slots on the firing thread,
 * in connection order, and returns after the last.
 */
#include "rtcbusiness/shared/components/RRtcDataSignals.h"

#include "rtcbusiness/shared/components/RRtcDataObserver.h"

namespace Zq::RRtc {

RRtcDataSignals::RRtcDataSignals() = default;

RRtcDataSignals::~RRtcDataSignals() = default;

int RRtcDataSignals::connect(Zq::RAbstractObserver *observer)
{
    // A null pointer also casts to null and gets -1, before anything is connected.
    auto *o = dynamic_cast<RRtcDataObserver *>(observer);
    if (!o)
        return -1;
    using Slot = boost::signals2::signal<void()>::slot_type;
    // The observer is trackable: its connections end with it.
    bindConnection(o, m_itemListBeAllSet.connect(Slot(&RRtcDataObserver::onItemListBeAllSet, o)));
    bindConnection(o, m_subtitleUpdate.connect(Slot(&RRtcDataObserver::onSubtitleUpdate, o)));
    return 0;
}

void RRtcDataSignals::fireItemListBeAllSet()
{
    m_itemListBeAllSet();
}

void RRtcDataSignals::fireSubtitleUpdate()
{
    m_subtitleUpdate();
}

} // namespace Zq::RRtc
