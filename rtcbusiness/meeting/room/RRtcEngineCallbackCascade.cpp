// The engine callback's share status changes, the shares and names of a
// cascaded conference's terminals, and the media processors' screens the
// conference server announces.

#include "messages/RMessageIntString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/ROtherTermShare_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallbackBodies.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

using namespace EngineCallbackBodies;

} // namespace

// Turns one status report into the narrower share events: first pause or resume, then the mark
// permission. Without a control core none of them is raised.
void RRtcEngineCallback::OnRecvDualVideoStatusChange(const VimoroRtc::ZQConfigureDualVideo &config)
{
    if (!m_control)
        return;
    // Exactly one of the two handlers runs per report, even when the pause flag is the same as
    // last time, because nothing here compares it with an earlier value.
    if (config.isPauseSendDualVideo)
        OnRecvDualVideoPause(0);
    else
        OnRecvDualVideoResume(0);
    onShareMarkChanged(config.isAllowMark);
}

void RRtcEngineCallback::OnCasRecvDualVideoOpen(int termId, const std::string &name,
                                                const VimoroRtc::ZQConfigureDualVideo &config)
{
    rtraceLog(2,
              "RRtcEngineCallback::OnCasRecvDualVideoOpen::dualvideo_send_stermid:{0}, "
              "dualvideo_name:{1}",
              termId, name);
    // The cache is a precondition for the message too: without it the opened share is neither
    // stored nor announced. It is written before the post, so a receiver that looks the share up
    // there finds this terminal.
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    slothjson::ROtherTermShare_t body;
    body.termId = termId;
    body.duovideoname = name;
    body.configure.avtype = static_cast<int>(config.avtype);
    body.configure.sharedaudio = static_cast<int>(config.sharedaudio);
    c->updateROtherTermShareInfo(body);
    post(kConference, RTopic::kConferencesIdStatesCasshare, 1, encodedBody(body));
}

// Needs neither cache nor control core: the terminal's id is all that goes out, and the share
// record stored by OnCasRecvDualVideoOpen is not touched here.
void RRtcEngineCallback::OnCasRecvDualVideoClose(int termId)
{
    rtraceLog(2, "RRtcEngineCallback::OnCasRecvDualVideoClose::dualvideo_close_stermid:{0}",
              termId);
    slothjson::RSingleValue_int_t body;
    body.value = termId;
    post(kConference, RTopic::kConferencesIdStatesCasstopshare, 1, encodedBody(body));
}

void RRtcEngineCallback::OnCasTermChangeName(int termId, const char *name)
{
    slothjson::RMessageIntString_t body;
    body.ivalue = termId;
    // The name may be null, and building a std::string from a null pointer is undefined, so it
    // becomes an empty name.
    body.svalue = name ? name : "";
    post(kTerminals, RTopic::kTerminalsIdStatesCasnickname, 1, encodedBody(body));
}

void RRtcEngineCallback::OnCasRecvConfSharePropertiesChange(
    unsigned, const VimoroRtc::ZQConfigureDualVideo &config)
{
    slothjson::RMessageKeyValueType_t body;
    // A paused share is sent as 4, one that is not paused as 2, the number OnRspTerJoinCAS also
    // gives the projector state when a share is already running.
    body.kvalue = config.isPauseSendDualVideo ? 4 : 2;
    post(kConference, RTopic::kConferencesIdStatesCasprojector, 1, encodedBody(body));
}

void RRtcEngineCallback::onAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos)
{
    if (m_control)
        m_control->updateAllMPInfo(infos);
}

// Changes one screen of one media processor by reading its record, editing the copy and writing it
// back. Op 1 sets or adds, op 2 removes. With screen 1 of type 3 stored, op 1 for screen 2 with
// value 6 gives two screens; op 2 for screen 1 then leaves only screen 2.
void RRtcEngineCallback::onMPScreenInfo(int mpId, int screenId, int value, int op)
{
    if (!m_control)
        return;
    // This is a local copy: edits to it reach the control core only through updateMPInfo at the
    // end.
    VimoroRtc::ZQMediaPInfo info = m_control->selectMPInfo(mpId);
    // A media processor the conference never announced is left alone.
    if (info.channelid == -1)
        return;
    const auto same = [screenId](const VimoroRtc::ZQMediaPScreenInfo &s) {
        return s.screenid == screenId;
    };
    const auto it = std::find_if(info.screens.begin(), info.screens.end(), same);
    if (op == 1) {
        if (it != info.screens.end()) {
            it->screentype = value;
        } else {
            VimoroRtc::ZQMediaPScreenInfo screen;
            screen.screenid = screenId;
            screen.screentype = value;
            info.screens.push_back(screen);
        }
    } else if (op == 2 && it != info.screens.end()) {
        // The end check in the condition matters, as erasing end() is undefined; removing an
        // unknown screen therefore changes nothing.
        info.screens.erase(it);
    }
    m_control->updateMPInfo(info);
}

} // namespace Zq::RRtc
