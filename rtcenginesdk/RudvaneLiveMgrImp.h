#pragma once

#include "gostrev_export.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcenginesdk/RudvaneLive.h"

namespace VimoroRtc {

class ZentrolImp;

class GOSTREV_EXPORT RudvaneLiveMgrImp : public RudvaneLive
{
public:
    explicit RudvaneLiveMgrImp(ZentrolImp *owner)
        : m_owner(owner)
    {}
    void setExternalHandle(ZQLiveCallback *callback) override;
    int32_t startLive(const ZQLiveParam *param) override;
    int32_t stopLive() override;
    std::string getLiveUrl() override;

    // The start request startLive sends: aimed at the media processor, the screens of type 4
    // of every media-processor entry, the last entry's channel id, the live setting and the
    // conference's id and address prefixes.
    ZQConferenceCtrlStartMeetingLive startRequest(const ZQLiveParam &param) const;
    ZQConferenceCtrlStopMeetingLive stopRequest() const;

private:
    void aimAtMediaProcessor(ZQConferenceCtrlMeetingRecord &record) const;

    ZentrolImp *const m_owner;
};

} // namespace VimoroRtc
