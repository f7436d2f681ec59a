#pragma once

#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

class RRenderBusiness;

// The video-stream manager's callback: every decoded frame goes straight to
// the render presenter's routing (on the thread that decoded it; the
// presenter touches no widget there), and a new set of layouts reaches the
// presenter on the GUI thread.
//
// Threads: made on the GUI thread with its presenter, which never changes
// (m_render is const); the frame and layout calls come from the library's
// threads. Unregister it from the manager before the presenter goes.
class MIVAREX_EXPORT RRazUvodaStreamCallBack final : public rudvane::RVideoStreamCallBack
{
public:
    explicit RRazUvodaStreamCallBack(RRenderBusiness *render);
    ~RRazUvodaStreamCallBack();
    RRazUvodaStreamCallBack(const RRazUvodaStreamCallBack &) = delete;
    RRazUvodaStreamCallBack &operator=(const RRazUvodaStreamCallBack &) = delete;

    void onLayoutChanged(const rudvane::LurmontOptionsList &layouts) override;
    void onUserVideoStream(uint64_t userId, int streamId, rudvane::RMediaData data,
                           const rudvane::RMediaFormat &format) override;
    // A camera error reaches the presenter on the GUI thread.
    void onVideoStreamErrorConfirm(rudvane::RVideoError error) override;

private:
    RRenderBusiness *const m_render;
};

} // namespace Zq::RDaveVOPresenter
