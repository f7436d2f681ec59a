#pragma once

#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace slothjson {
struct RRtcSDKZQLayoutInfo_t;
}

namespace Zq {
namespace RRtc {

class RRazUvodaCache;
class RRtcModeManagerSeam;

// The layout topics: queries answered by the mode manager, the cache or the
// layout business, and the changes of local and master layouts, style,
// focus, the no-video filter, engine layouts and polling lists. A front of
// the mode manager; it keeps no state besides the master control and runs
// on the caller's thread.
class RTCSHARED_EXPORT RRtcModeMgrProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcModeMgrProcess(RRtcMasterControl *ctrl);
    ~RRtcModeMgrProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    slothjson::RMessageResponse_t setLayout(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t setLayoutStyle(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t selectTerminal(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t filterNoVideo(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t setSdkScreenLayouts(slothjson::RMessage_t *msg);
    void setSdkScreenLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout);
    void screensFinished();
};

} // namespace RRtc
} // namespace Zq
