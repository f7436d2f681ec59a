// The answer to our own entry as an audience member of a cascaded
// conference: it becomes the audience join message the conference process
// records, with the share running on the cascade side and the media
// processors' screens.

#include "messages/RRtcRspJoinCASConf_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq::RRtc {

namespace {

// The screen type of a pane the audience picks from the cascade side.
constexpr int kAudienceSelectScreenType = 6;

} // namespace

void RRtcEngineCallback::OnRspTerJoinCAS(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                         const VimoroRtc::RspJoinCasContent &content)
{
    rtraceLog(2, "RRtcEngineCallback::OnRspTerJoinCAS::isok:{0}, errorcode:{1}, reason:{2}", ok,
              error.errorcode, error.reason);
    // A former answer's selection must not outlive this one, even without
    // a control core to report to.
    RRazUvodaCache *c = cache();
    if (c)
        c->updateAudienceSelectCas(false);
    if (!m_control)
        return;
    if (!ok)
        m_control->updateConfActivity(0);

    slothjson::RRtcRspJoinCASConf_t body;
    body.result.isok = ok;
    body.result.error = RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(error);
    body.stermid = content.sTermId;
    body.caseinfo.casId = static_cast<decltype(body.caseinfo.casId)>(content.casid);
    body.caseinfo.casToken = content.castoken;
    body.otherShare_t.termId = content.duovideoterid;
    body.otherShare_t.duovideoname = content.duovideoname;
    body.otherShare_t.configure.avtype = content.avtype;
    body.otherShare_t.configure.sharedaudio = content.sharedaudio;
    body.otherShare_t.configure.isPauseSendDualVideo = content.isPauseSendDualVideo;
    body.tranPower = content.rttpermission;

    if (c) {
        c->updateROtherTermShareInfo(body.otherShare_t);
        if (body.otherShare_t.termId > 0)
            c->updateProjectorState(2);
    }
    bool selected = false;
    for (const VimoroRtc::ZQMediaPInfo &mp : content.mps) {
        slothjson::RRtcSDKMPInfo_t entry;
        entry.channelid = mp.channelid;
        for (const VimoroRtc::ZQMediaPScreenInfo &s : mp.screens) {
            slothjson::RRtcSDKMediaScreen_t screen;
            screen.screenid = s.screenid;
            screen.screentype = s.screentype;
            entry.screens.push_back(screen);
            selected = selected || s.screentype == kAudienceSelectScreenType;
        }
        body.mpis.push_back(entry);
    }
    if (selected && c)
        c->updateAudienceSelectCas(true);

    std::string text;
    slothjson::dump_to_string(body, text);
    post("conference", RTopic::kConferencesIdAudience, 1, text);
}

} // namespace Zq::RRtc
