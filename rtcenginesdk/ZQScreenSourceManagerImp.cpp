/*
 * Switches between captured and application-fed screen frames through a flag in the SDK object's
 * shared data, and forwards the fed frames.
 */
#include "rtcenginesdk/ZQScreenSourceManagerImp.h"

#include "rtcenginesdk/ZentrolImp.h"

namespace VimoroRtc {

int32_t RudvaneExternalScreenSourceImp::setEnabled(int32_t enabled)
{
    // Only the low byte counts: 1 turns the source on, 256 (0x100) turns it off.
    if (m_owner)
        if (RudvaneDataMgr *data = m_owner->dataMgr())
            data->externalScreenSource = (enabled & 0xff) != 0;
    return 0;
}

int32_t RudvaneExternalScreenSourceImp::putFrame(uint8_t *data, int32_t length,
                                                 ZQMediaFormat *format)
{
    return m_owner ? m_owner->putScreenFrame(data, length, format) : 0;
}

ZQScreenSourceManagerImp::ZQScreenSourceManagerImp(ZentrolImp *owner)
    : m_source(std::make_unique<RudvaneExternalScreenSourceImp>(owner))
{}

} // namespace VimoroRtc
