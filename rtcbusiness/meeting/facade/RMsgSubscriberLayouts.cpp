// The layout notice of the video selection, converted for the caller: the
// layouts of every shown screen, with the one that may spread over two
// screens split into its main-screen and second-screen halves.
#include "rtcbusiness/meeting/facade/RMsgSubscriber.h"

#include "messages/LurmontOptionsList_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"

namespace rudvane {

namespace {

// The style that can be spread over the main and a second screen.
constexpr int kTwoScreenStyle = 104;

int onSecondScreen(int rectId)
{
    return rectId > 0 ? rectId - 1 : -1;
}

RScreenLayoutRect convertedRect(const slothjson::LurmontRectOptions_t &in)
{
    RScreenLayoutRect out;
    out.iRectId = in.rectid;
    out.iRectType = in.recttype;
    out.iIsR = in.isR;
    out.iContentType = in.contenttype;
    out.iTermId = in.termid;
    out.iVideoId = in.videoid;
    out.strNickName = in.nickname;
    // The notice's options (1 off, 2 on) as device states (1 on, 2 off).
    out.iAudioState = Zq::RRtc::RRtcTermStateHelper::toCacheState(in.audio_option);
    // An empty rectangle has nothing to switch off.
    out.iVideoState =
        in.termid == 0 ? 1 : Zq::RRtc::RRtcTermStateHelper::toCacheState(in.video_option);
    const slothjson::LurmontRect_t &geometry = in.rect_options;
    out.rect = RtcRect{geometry.rect.top_left.x, geometry.rect.top_left.y, geometry.rect.size.w,
                       geometry.rect.size.h};
    out.rectF = RtcRectF{geometry.rectF.top_left.x, geometry.rectF.top_left.y,
                         geometry.rectF.size.w, geometry.rectF.size.h};
    out.iRectOptionType = geometry.recttype;
    return out;
}

} // namespace

LurmontOptionsList RMsgSubscriber::convertLayouts(const slothjson::LurmontOptionsList_t &notice,
                                                  bool projector)
{
    LurmontOptionsList result;
    for (const slothjson::LurmontOptions_t &layout : notice.layouts) {
        RScreenLayout main;
        main.iModeId = layout.modeid;
        main.iLayoutStyle = layout.layoutstyle;
        main.strToSet = layout.toSet;
        main.iSpeakerRectId = layout.speaker_rectid;
        main.iShareRectId = layout.share_rectid;
        main.iLockRectId = layout.lock_rectid;
        main.listLocalRectIds.assign(layout.local_rectids.begin(), layout.local_rectids.end());
        main.iScreenIndex = 0;

        const bool split =
            layout.layoutstyle == kTwoScreenStyle &&
            (layout.rects.size() >= 2 ||
             (layout.rects.size() == 1 && layout.rects.front().rectid > 0) || projector);
        // The second screen's half: the main one's with its rectangle ids
        // counted from the second screen (ids of the main screen dropped).
        RScreenLayout second;
        if (split) {
            second = main;
            second.iSpeakerRectId = onSecondScreen(layout.speaker_rectid);
            second.iShareRectId = onSecondScreen(layout.share_rectid);
            second.iLockRectId = onSecondScreen(layout.lock_rectid);
            second.listLocalRectIds.clear();
            for (int id : layout.local_rectids)
                if (id > 0)
                    second.listLocalRectIds.push_back(id - 1);
            second.iScreenIndex = 1;
        }
        for (const slothjson::LurmontRectOptions_t &rect : layout.rects) {
            RScreenLayoutRect converted = convertedRect(rect);
            if (!split) {
                main.listRects.push_back(converted);
            } else if (projector) {
                // A projector shows the whole layout on the second screen.
                second.listRects.push_back(converted);
            } else if (converted.iRectId > 0) {
                converted.iRectId -= 1;
                second.listRects.push_back(converted);
            } else {
                main.listRects.push_back(converted);
            }
        }
        result.layouts.push_back(main);
        if (split)
            result.layouts.push_back(second);
    }
    return result;
}

void RMsgSubscriber::onLayouts(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::LurmontOptionsList_t notice;
    // An empty notice is the empty list; one that does not read is nothing.
    if (!m.data.empty() && !slothjson::load_from_string(m.data, notice))
        return;
    Zq::RRtc::RRazUvodaCache *c = cache();
    const LurmontOptionsList layouts = convertLayouts(notice, c && c->isProjector());
    RVideoStreamMgr *mgr = m_root ? m_root->getVideoStreamMgr() : nullptr;
    if (RVideoStreamCallBack *stream = mgr ? mgr->getCallBack() : nullptr)
        stream->onLayoutChanged(layouts);
}

} // namespace rudvane
