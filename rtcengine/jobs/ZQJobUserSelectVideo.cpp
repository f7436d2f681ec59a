#include "rtcengine/jobs/ZQJobUserSelectVideo.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <vector>

namespace VimoroRtc {

ZQJobUserSelectVideo::ZQJobUserSelectVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5006;
}

int ZQJobUserSelectVideo::ConvertVideoType(int apiType)
{
    if (apiType >= 1 && apiType <= 13)
        return apiType + 1;
    if (apiType == 14)
        return 0;
    return 1;
}

int ZQJobUserSelectVideo::Execute()
{
    ZQ_INFO("Call ZQJobUserSelectVideo ZQJobUserSelectVideo::Execute Start.");
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() != GSTATUS_INCONF || wc->isUserExit) {
        ZQ_INFO("Call ZQJobUserSelectVideo ZQJobUserSelectVideo::Execute End.");
        return 0;
    }
    ZQVideSteamCallback *streamCb = wc->getStreamCallBack();
    MediaBase *media = wc->GetMedia();
    std::vector<IFOSTREL::SelectVideoItem> selection;
    RudvaneCallback *confCb = wc->GetConferenceCallback();
    for (const VideoStreamRequest &r : items) {
        const int termId = wc->TermIdOfUser(r.userId);
        // Streams 0..31; -1 stands for stream 0.
        const bool idOk = (r.streamId >= -1 && r.streamId < TermInfo::kSourceSlots);
        if (termId <= 0 || !idOk) {
            if (subscribe && streamCb)
                streamCb->onUserVideoSubscribe(r.userId, r.streamId, 2);
            if (confCb)
                confCb->onUserVideoSubscribe(r.userId, termId <= 0 ? 2 : 1);
            ZQ_WARN("SubscribeVideo userId=%llu streamId=%d  error. ",
                    static_cast<unsigned long long>(r.userId), r.streamId);
            continue;
        }
        if (termId == wc->GetOwnTermId()) {
            // The own terminal is never selected.
            if (subscribe) {
                ZQ_INFO("subscribeVideo Failed...");
                if (streamCb) {
                    ZQ_INFO("ZQJobUserSelectVideo %s: call "
                            "conference->event_stream_callback->onUserVideoSubscribe.",
                            "ZQJobUserSelectVideo::isSubscribeVideo");
                    streamCb->onUserVideoSubscribe(r.userId, r.streamId, 1);
                }
            }
            if (confCb) {
                if (subscribe)
                    ZQ_INFO("ZQJobUserSelectVideo %s: call "
                            "conference->event_conference_callback->onUserVideoSubscribe.",
                            "ZQJobUserSelectVideo::isSubscribeVideo");
                confCb->onUserVideoSubscribe(r.userId, 1);
            }
            ZQ_WARN("SubscribeVideo userId=%llu streamId=%d  error. ",
                    static_cast<unsigned long long>(r.userId), r.streamId);
            continue;
        }
        const int streamId = r.streamId < 0 ? 0 : r.streamId;
        // Only a stream the member's camera device (kind 1) has.
        bool hasSource = false;
        if (const TermInfo *t = wc->TermAt(termId)) {
            for (const TermDeviceInfo &d : t->devices) {
                if (d.kind != 1)
                    continue;
                bool inDevice = false;
                for (const ZQSourceInfo &src : d.sources)
                    inDevice = inDevice || src.srcid == streamId;
                if (!inDevice)
                    ZQ_WARN("Sui=%lld,iTermId=%d,iStreamId=%d not found...",
                            static_cast<long long>(r.userId), termId, streamId);
                hasSource = hasSource || inDevice;
            }
        }
        if (!hasSource && subscribe) {
            if (confCb)
                confCb->onUserVideoSubscribe(r.userId, 1);
            ZQ_WARN("SubscribeVideo userId=%llu streamId=%d  error. ",
                    static_cast<unsigned long long>(r.userId), r.streamId);
            continue;
        }
        const bool on = subscribe && r.profileType != kZQProfileClose;
        const int key = termId << 8 | streamId;
        if (on) {
            // A subscription to -1 is one to stream 0: its slot takes the frames of the channel
            // opened below.
            wc->SetStreamSubscription(termId, streamId, true, sink);
            bool open = false;
            for (int i = 0; i < ShareWorkCenter::kMaxTerms && !open; ++i)
                open = wc->termIdList[i] == key;
            if (!open && media) {
                for (int i = 0; i < ShareWorkCenter::kMaxTerms; ++i) {
                    if (wc->termIdList[i] == -1) {
                        wc->termIdList[i] = key;
                        ++wc->selectedStreamCount;
                        media->MediaAddRecStream(termId, streamId, r.streamType == 1 ? 6 : 3,
                                                 nullptr);
                        break;
                    }
                }
            }
        } else {
            // The slot waits for frames in flight before it lets the sink go; -1 lets every
            // stream of the member go.
            wc->SetStreamSubscription(termId, r.streamId, false, nullptr);
            for (int i = 0; i < ShareWorkCenter::kMaxTerms; ++i) {
                if (wc->termIdList[i] == key) {
                    wc->termIdList[i] = -1;
                    --wc->selectedStreamCount;
                    if (media)
                        media->MediaRemoveRecStream(termId, streamId, 3);
                    break;
                }
            }
        }
        IFOSTREL::SelectVideoItem item;
        item.termid = termId;
        item.srcid = streamId;
        item.videotype = on ? ConvertVideoType(r.profileType) : 0;
        selection.push_back(item);
        if (subscribe) {
            if (streamCb) {
                ZQ_INFO("subscribeVideo Success...");
                streamCb->onUserVideoSubscribe(r.userId, r.streamId, 0);
            }
            if (confCb) {
                ZQ_INFO("subscribeVideo Success...");
                confCb->onUserVideoSubscribe(r.userId, 0);
            }
        }
    }
    ZQFostrelEvent *sinkEvents = wc->GetFostrelEvent();
    if (!selection.empty()) {
        // The other login of this account selects for both: this one tells the MC nothing.
        if (wc->sameJoinTwice) {
            ZQ_INFO("Join Twice Select Not To MC...");
        } else {
            ZQ_INFO("Send Select cnt(%d) to MC.", static_cast<int>(selection.size()));
            if (sinkEvents && sinkEvents->GetClient())
                sinkEvents->GetClient()->SelectVideo(wc->GetConfId(), wc->GetOwnTermId(),
                                                     selection);
        }
    }
    ZQ_INFO("ZQJobUserSelectVideo Current total number of selected streams:%d",
            wc->selectedStreamCount);
    ZQ_INFO("Call ZQJobUserSelectVideo ZQJobUserSelectVideo::Execute End.");
    return 0;
}

} // namespace VimoroRtc
