// libFuzzer target over the RTC library's engine callback
// (rtcbusiness/meeting/room/RRtcEngineCallback*): the engine's records, as the
// engine hands them over from what the call server sent (terminals and
// their names, devices and sources, shares and their settings, marks,
// groups, roll calls, captions, live and transcription states, the
// conference's status, media processors, peers' texts), built from the
// input and raised one after another on a control core that holds a peer.
// Every message the callback hands the control core must dump to text and
// load back with a topic.
//
// Input: a byte picks the event, the bytes after it fill its record; as
// many events as the input holds.

#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/components/RRtcControl.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <list>
#include <memory>
#include <string>

namespace {

using namespace VimoroRtc;

// A control core whose engine callback's messages are checked as they come.
class CheckingControl : public Zq::RRtc::RRtcControl
{
public:
    // Checks the message before the base class gets it, so a bad one aborts with its own text on
    // stderr ahead of anything the base would do with it. The base's answer is returned unchanged,
    // so the control core behaves as it would without the check.
    slothjson::RMessageResponse_t handleRMessage(const slothjson::RMessage_t &msg) override
    {
        check(msg);
        return RRtcControl::handleRMessage(msg);
    }
    // Same order as in handleRMessage: check, then hand on to the base method of the same name.
    // Should a message pass through both methods it is merely checked twice, which changes
    // nothing, since check keeps no state.
    slothjson::RMessageResponse_t handleEngineMessage(const slothjson::RMessage_t &msg) override
    {
        check(msg);
        return RRtcControl::handleEngineMessage(msg);
    }

private:
    // Judges the message by its round trip: it is dumped to text, the text is loaded into a fresh
    // message, and the topic is looked for in the loaded one. A topic lost on the way therefore
    // fails just like one that was never set.
    static void check(const slothjson::RMessage_t &msg)
    {
        std::string text;
        slothjson::RMessage_t again;
        // The order matters: the || stops at the first failure, so the text is parsed only if the
        // dump succeeded, and again is looked at only once it has been loaded.
        if (!slothjson::dump_to_string(msg, text) || !slothjson::load_from_string(text, again) ||
            again.header.endpoint.empty()) {
            // Printed before the abort, which libFuzzer reports as a crash of the current input.
            // If it was the dump that failed, text holds no more than the dump left in it.
            fprintf(stderr, "a message that does not read back: %s\n", text.c_str());
            std::abort();
        }
    }
};

// Terminal ids near the peer's (7) and the own (1), or any.
int termId(FuzzedDataProvider &in)
{
    // Three of the four choices keep the id near terminals that matter here, so events often hit
    // the peer instead of an unknown terminal. On a used-up input the draw yields 0, and the id is
    // then 7, the peer.
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return 7;
    case 1:
        return 1;
    case 2:
        // Takes in negative ids, zero and the neighbours of 1 and 7. A byte of 20, for instance,
        // gives -2 + 20 % 15 = 3.
        return in.ConsumeIntegralInRange(-2, 12);
    default:
        return in.ConsumeIntegral<int>();
    }
}

// Yields 0 to 64 bytes of any value, zero bytes and invalid UTF-8 included, so receivers can't
// count on printable text.
std::string text(FuzzedDataProvider &in)
{
    // Taken from the front of the input, while integers come from its back. A backslash followed
    // by anything but another backslash ends the string, and both bytes are dropped: from a, b,
    // backslash, x, c the string is "ab" and c is left for the next draw.
    return in.ConsumeRandomLengthString(64);
}

// Builds the error record that many of the events carry. It is drawn apart from an event's success
// flag, so success with an error code and failure without one both occur.
ZQConferenceAbnormal abnormal(FuzzedDataProvider &in)
{
    ZQConferenceAbnormal e;
    // The fixed 11000 comes up about half the time; drawn from all 32-bit values it would turn up
    // about once in four billion draws.
    e.errorcode = in.ConsumeBool() ? 11000 : in.ConsumeIntegral<uint32_t>();
    e.reason = text(in);
    e.reason2 = text(in);
    return e;
}

// Yields up to four sources. The ids are drawn independently, so one list can hold the same id
// twice.
std::list<ZQSourceInfo> sources(FuzzedDataProvider &in)
{
    std::list<ZQSourceInfo> out;
    // The count is drawn once, before the loop. A used-up input gives the lowest value of a range,
    // here 0, so lists come out empty rather than padded with default entries.
    for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n) {
        ZQSourceInfo s;
        // The range -1 to 40 is the same as in ids() and for the stream numbers of the user video
        // events, so that later events can name a source an earlier one brought in. Keep the three
        // alike when changing one.
        s.srcid = in.ConsumeIntegralInRange(-1, 40);
        s.name = text(in);
        s.priority = in.ConsumeIntegral<int32_t>();
        s.isOnLive = in.ConsumeBool();
        out.push_back(s);
    }
    return out;
}

// Fills a whole terminal record. The id and the suid are drawn separately, so the record may pair
// the peer's terminal id 7 with a foreign suid, or suid 77 with another terminal.
TermInfo term(FuzzedDataProvider &in)
{
    TermInfo t;
    t.termid = termId(in);
    t.term_name = text(in);
    t.ismuted = in.ConsumeBool();
    for (int n = in.ConsumeIntegralInRange(0, 2); n > 0; --n) {
        TermDeviceInfo d;
        // Both devices of a terminal may get the same kind, as nothing here keeps kinds apart.
        d.kind = in.ConsumeIntegralInRange(0, 2);
        d.sources = sources(in);
        t.devices.push_back(d);
    }
    t.ishandup = in.ConsumeBool();
    // 77 is the suid given to the peer in LLVMFuzzerTestOneInput. The two must stay equal, or
    // these records no longer refer to a known user.
    t.suid = in.ConsumeBool() ? 77 : in.ConsumeIntegral<uint32_t>();
    t.isonline = in.ConsumeBool();
    t.specialtype = in.ConsumeIntegralInRange(-1, 8);
    t.producttype = in.ConsumeIntegral<int32_t>();
    t.ip = text(in);
    t.usertype = in.ConsumeIntegralInRange(-1, 4);
    t.termtype = in.ConsumeIntegral<int32_t>();
    t.devicetype = in.ConsumeIntegral<int32_t>();
    t.spare = text(in);
    t.isCoHost = in.ConsumeBool();
    return t;
}

// Fills the share settings for the conference status as well as for the share events, so both
// routes get the same spread of values.
ZQConfigureDualVideo share(FuzzedDataProvider &in)
{
    ZQConfigureDualVideo c;
    c.avtype = in.ConsumeIntegral<uint32_t>();
    c.sharedaudio = in.ConsumeIntegral<uint32_t>();
    c.isPauseSendDualVideo = in.ConsumeBool();
    c.isAllowMark = in.ConsumeBool();
    c.allow_share_actor = in.ConsumeIntegralInRange(-1, 4);
    c.shareLimitTimes = in.ConsumeIntegral<int32_t>();
    c.isWaterMark = in.ConsumeBool();
    return c;
}

SubtitleInfo subtitle(FuzzedDataProvider &in)
{
    SubtitleInfo s;
    s.displaytime = in.ConsumeIntegral<uint32_t>();
    s.msgpos = in.ConsumeIntegral<int32_t>();
    s.msgcolor = text(in);
    s.msgfontsize = in.ConsumeIntegral<int32_t>();
    s.enablemsgbg = in.ConsumeBool();
    s.msgbgcolor = text(in);
    s.enablemsgroll = in.ConsumeBool();
    s.rollspeed = in.ConsumeIntegral<int32_t>();
    return s;
}

// The state starts at -1, so a negative one comes up often. The settings are filled whatever the
// state is, so a record can hold full settings along with any state.
LiveInfo live(FuzzedDataProvider &in)
{
    LiveInfo l;
    l.livestate = in.ConsumeIntegralInRange(-1, 4);
    l.liveplayurl = text(in);
    l.setting.chairman = text(in);
    l.setting.subject = text(in);
    l.setting.digest = text(in);
    l.setting.ispublic = in.ConsumeIntegral<int32_t>();
    l.setting.livepwd = text(in);
    l.setting.isuserec = in.ConsumeIntegral<int32_t>();
    return l;
}

TermGroupInfo group(FuzzedDataProvider &in)
{
    TermGroupInfo g;
    // Group ids run from -1 to 5 here and in room(), which lets enter, leave and join events meet
    // on the same group.
    g.gmrid = in.ConsumeIntegralInRange(-1, 5);
    g.gmrtype = in.ConsumeIntegralInRange(-1, 3);
    g.gmrname = text(in);
    g.suid = in.ConsumeBool() ? 77 : in.ConsumeIntegral<uint32_t>();
    g.userDomain = text(in);
    g.tername = text(in);
    g.producttype = in.ConsumeIntegral<int32_t>();
    return g;
}

GroupMeetingRoomInfo room(FuzzedDataProvider &in)
{
    GroupMeetingRoomInfo r;
    r.roomText = text(in);
    r.confId = in.ConsumeIntegral<uint64_t>();
    r.groupId = in.ConsumeIntegralInRange(-1, 5);
    r.groupType = in.ConsumeIntegralInRange(-1, 3);
    r.groupName = text(in);
    r.thirdConfId = text(in);
    r.confName = text(in);
    r.startTime = text(in);
    r.endTime = text(in);
    r.userId = in.ConsumeIntegral<int32_t>();
    r.isAudient = in.ConsumeBool();
    r.rawReply = text(in);
    return r;
}

// Ids for the camera and video lock events, in the range sources() uses. The list may be empty,
// repeat an id or hold -1.
std::list<int> ids(FuzzedDataProvider &in)
{
    std::list<int> out;
    for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n)
        out.push_back(in.ConsumeIntegralInRange(-1, 40));
    return out;
}

// Draws one event number, builds that event's record and makes the matching callback call. The
// provider is passed by reference, so each helper goes on where the one before stopped.
void raise(Zq::RRtc::RRtcEngineCallback &cb, FuzzedDataProvider &in)
{
    // One byte is reduced modulo 48: a byte of 50 picks 50 % 48 = 2. Widening the range for a new
    // event changes what stored inputs mean, as 50 % 49 would pick 1.
    switch (in.ConsumeIntegralInRange(0, 47)) {
    case 0: {
        GroupMeetingRoomInfo r = room(in);
        cb.onRspJoinConf(in.ConsumeBool(), abnormal(in), termId(in), r);
        break;
    }
    case 1: {
        ConfStatus s;
        s.confname = text(in);
        s.confmode = in.ConsumeIntegral<int32_t>();
        s.chairmansuid = in.ConsumeBool() ? 77 : in.ConsumeIntegral<uint32_t>();
        // The sharing terminal, the start flag below and the sharing suid at the end are separate
        // draws, so the status can contradict itself, for example a started share whose suid and
        // terminal belong to different users.
        s.duovideoterid = termId(in);
        s.shareProperties = share(in);
        s.isduovideostart = in.ConsumeBool();
        s.isconflocked = in.ConsumeBool();
        s.issubtitlestart = in.ConsumeBool();
        s.subtitlemsg = text(in);
        s.subtitle = subtitle(in);
        // The live record is filled even when this flag is false, so a receiver that ignores the
        // flag gets data that differs from the defaults.
        s.hasLiveInfo = in.ConsumeBool();
        s.liveinfo = live(in);
        s.callwaiting = in.ConsumeIntegral<int32_t>();
        s.filternovideo = in.ConsumeIntegral<int32_t>();
        for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n)
            s.cohosts.push_back(in.ConsumeBool() ? 77 : in.ConsumeIntegral<uint32_t>());
        s.duovideosuid = in.ConsumeIntegral<uint32_t>();
        cb.OnRspConfStatus(in.ConsumeBool(), s, abnormal(in));
        break;
    }
    case 2: {
        // Several entries can carry the same terminal id, which is likely with 7 and 1 favoured,
        // so duplicates within one list are covered too.
        std::deque<TermInfo> terms;
        for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n)
            terms.push_back(term(in));
        cb.onItemListChanged(in.ConsumeBool(), abnormal(in), termId(in), termId(in), terms);
        break;
    }
    case 3: {
        // Adding and removing take lists built the same way, so a removal may name terminals that
        // were never added.
        std::list<TermInfo> terms;
        for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n)
            terms.push_back(term(in));
        if (in.ConsumeBool())
            cb.onAddPaticipants(terms);
        else
            cb.onDelPaticipants(terms);
        break;
    }
    case 4:
        cb.OnNewTermJoinConf(term(in));
        break;
    case 5:
        cb.OnTermLeave(termId(in), abnormal(in));
        break;
    case 6:
        cb.OnUserLeave(term(in), static_cast<ZQUserLeaveReason>(in.ConsumeIntegralInRange(-1, 6)));
        break;
    case 7: {
        // Handed on as a C string, so the receiver gets the text only up to its first zero byte.
        const std::string reason = text(in);
        if (in.ConsumeBool())
            cb.OnExitConf(reason.c_str());
        else
            cb.OnExitCAS(reason.c_str());
        break;
    }
    case 8: {
        // Drawn into locals before the call, because C++ leaves the order in which arguments are
        // evaluated open. This way the same bytes become the id and the name with any compiler.
        const int chair = termId(in);
        const std::string name = text(in);
        cb.onIndChairEndConf(chair, name.c_str());
        break;
    }
    case 9:
        cb.OnMasterTransfer(termId(in));
        break;
    case 10:
        cb.onServerError(in.ConsumeIntegral<int>());
        break;
    case 11: {
        const int id = termId(in);
        if (in.ConsumeBool())
            cb.OnTermAudioRecMute(id);
        else
            cb.OnTermAudioRecUNMute(id);
        break;
    }
    case 12: {
        const int id = termId(in);
        const std::list<int> cameras = ids(in);
        if (in.ConsumeBool())
            cb.OnOpenCamera(id, cameras);
        else
            cb.OnCloseCamera(id, cameras);
        break;
    }
    case 13: {
        const int id = termId(in);
        const std::string name = text(in);
        if (in.ConsumeBool())
            cb.OnTermChangeName(id, name.c_str());
        else
            cb.OnCasTermChangeName(id, name.c_str());
        break;
    }
    case 14:
        cb.OnTermHandUp(termId(in), in.ConsumeBool());
        break;
    case 15:
        cb.onTermSpecialTypeChanged(termId(in), in.ConsumeIntegralInRange(-1, 8));
        break;
    case 16: {
        std::deque<ZQVoiceActiveInfo> voices;
        for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n) {
            ZQVoiceActiveInfo v;
            v.termId = termId(in);
            v.energy = in.ConsumeIntegral<int32_t>();
            voices.push_back(v);
        }
        cb.onActiveVoice(voices);
        break;
    }
    case 17: {
        std::list<uint64_t> users;
        // Half of the entries are the peer's 77, so the list regularly names a user the control
        // core holds, possibly more than once.
        for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n)
            users.push_back(in.ConsumeBool() ? 77 : in.ConsumeIntegral<uint64_t>());
        cb.onActiveVoiceUpdate(users);
        break;
    }
    case 18: {
        // User and stream are drawn ahead of the inner choice, so all eight user events spend
        // their bytes alike, though some leave the stream unused.
        const uint64_t user = in.ConsumeBool() ? 77 : in.ConsumeIntegral<uint64_t>();
        const int stream = in.ConsumeIntegralInRange(-1, 40);
        switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            cb.onUserAudioMute(user);
            break;
        case 1:
            cb.onUserAudioUnmute(user);
            break;
        case 2:
            cb.onUserVideoStart(user, stream,
                                static_cast<ZQVideoProfileType>(in.ConsumeIntegralInRange(-1, 6)));
            break;
        case 3:
            cb.onUserVideoStop(user, stream);
            break;
        case 4:
            cb.onUserVideoMute(user, stream);
            break;
        case 5:
            cb.onUserVideoUnmute(user, stream);
            break;
        case 6:
            cb.onUserScreenStop(user);
            break;
        default:
            cb.onUserScreenStart(user);
            break;
        }
        break;
    }
    case 19:
        cb.OnIndTerCRSRecState(in.ConsumeIntegralInRange(-1, 4), abnormal(in));
        break;
    case 20: {
        const int from = termId(in);
        // Allows 512 bytes where text() stops at 64, so message bodies can be long enough to carry
        // some structure of their own.
        cb.onRecvIMMessage(from, in.ConsumeRandomLengthString(512));
        break;
    }
    case 21: {
        const int from = termId(in);
        cb.onRecvConfMessage(from, in.ConsumeRandomLengthString(512));
        break;
    }
    case 22:
        cb.OnRspSendDualVideo(in.ConsumeBool(), abnormal(in));
        break;
    case 23: {
        const int id = termId(in);
        cb.OnRecvDualVideoOpen(id, share(in));
        break;
    }
    case 24: {
        const int id = termId(in);
        switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            cb.OnRecvDualVideoClose(id);
            break;
        case 1:
            cb.OnRecvDualVideoPause(id);
            break;
        case 2:
            cb.OnRecvDualVideoResume(id);
            break;
        case 3:
            cb.OnCasRecvDualVideoClose(id);
            break;
        default:
            cb.OnReqAssistVideoProxy(id);
            break;
        }
        break;
    }
    case 25: {
        // Drawn apart from the settings that go with it, so it need not agree with what they hold.
        const unsigned change = in.ConsumeIntegral<unsigned>();
        if (in.ConsumeBool())
            cb.OnRecvConfSharePropertiesChange(change, share(in));
        else
            cb.OnCasRecvConfSharePropertiesChange(change, share(in));
        break;
    }
    case 26:
        cb.OnIndStopSendShareDualVideo();
        break;
    case 27: {
        ZQScreenLableAttr label;
        label.labelterid = termId(in);
        label.operatetype = in.ConsumeIntegralInRange(-1, 4);
        label.lableid = in.ConsumeIntegral<int32_t>();
        label.labletype = in.ConsumeIntegralInRange(-1, 8);
        label.lablesize = in.ConsumeIntegral<int32_t>();
        label.lablecolor = in.ConsumeIntegral<int32_t>();
        label.linetype = in.ConsumeIntegral<int32_t>();
        // Spreads over the whole finite range of double, so huge and negative coordinates occur,
        // but never NaN or infinity.
        label.leftuppoints_x = in.ConsumeFloatingPoint<double>();
        label.leftuppoints_y = in.ConsumeFloatingPoint<double>();
        label.rightdownpoints_x = in.ConsumeFloatingPoint<double>();
        label.rightdownpoints_y = in.ConsumeFloatingPoint<double>();
        label.resolution_x = in.ConsumeIntegral<int32_t>();
        label.resolution_y = in.ConsumeIntegral<int32_t>();
        cb.OnScreenDrawLabel(label);
        break;
    }
    case 28:
        if (in.ConsumeBool())
            cb.OnTermEnterGroup(group(in));
        else
            cb.OnTermLeaveGroup(group(in));
        break;
    case 29: {
        const int id = termId(in);
        cb.onJoinGroup(id, room(in));
        break;
    }
    case 30: {
        std::deque<OnceGroupTermsInfo> groups;
        for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n) {
            // Only the room part is set; whatever else the record has keeps its default.
            OnceGroupTermsInfo g;
            g.room_info = room(in);
            groups.push_back(g);
        }
        cb.OnRspGroupTerms(in.ConsumeBool(), abnormal(in), groups);
        break;
    }
    case 31:
        cb.OnTermLeaveCAS(termId(in), abnormal(in));
        break;
    case 32:
        cb.OnIndTerConfCallWaitingState(in.ConsumeBool());
        break;
    case 33: {
        const std::string caption = text(in);
        cb.OnIndTerAddSubtitle(caption, subtitle(in));
        break;
    }
    case 34:
        cb.OnIndTerStopSubtitle();
        break;
    case 35:
        // These calls carry one plain value or none, so they share an event number and a second
        // draw from 0 to 7 tells them apart.
        switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            cb.OnChangeConfMode(in.ConsumeIntegral<int>());
            break;
        case 1:
            cb.OnLockConf(in.ConsumeBool());
            break;
        case 2:
            cb.OnConfForceMute(in.ConsumeBool());
            break;
        case 3:
            cb.OnMuteAudioAllTermNotify(in.ConsumeBool());
            break;
        case 4:
            cb.OnIndPermissionHandUp(in.ConsumeBool());
            break;
        case 5:
            cb.OnIndTerPutAllHandDown();
            break;
        case 6:
            cb.OnIndFilterNoVideo(in.ConsumeIntegral<int>());
            break;
        default:
            cb.OnIndTerRollCallBroadcast(in.ConsumeBool());
            break;
        }
        break;
    case 36: {
        ZQRollCallInfo info;
        info.rcid = in.ConsumeIntegral<uint64_t>();
        info.rcname = text(in);
        for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n) {
            ZQRollCallTerInfo t;
            // Drawn anew for each entry, so an entry's id usually differs from the id of the list
            // it is in.
            t.rcid = in.ConsumeIntegral<uint64_t>();
            t.rcname = text(in);
            t.terinfo = term(in);
            t.text1 = text(in);
            t.text2 = text(in);
            info.rcterlist.push_back(t);
        }
        cb.OnIndTerModifyConfRollCallList(in.ConsumeIntegral<int>(), info);
        break;
    }
    case 37: {
        ZQRollCallTerInfo t;
        t.rcid = in.ConsumeIntegral<uint64_t>();
        t.rcname = text(in);
        t.terinfo = term(in);
        t.text1 = text(in);
        cb.OnIndRollCallTer(t);
        break;
    }
    case 38: {
        // With these three in locals, the error record is the one draw left inside the call, so
        // the bytes are used in a fixed order.
        const bool call = in.ConsumeBool();
        const bool broadcast = in.ConsumeBool();
        const int main = termId(in);
        cb.OnIndTerConfRollCallState(call, broadcast, main, abnormal(in));
        break;
    }
    case 39: {
        const int id = termId(in);
        const std::list<int> videos = ids(in);
        if (in.ConsumeBool())
            cb.onLockVideo(id, videos);
        else
            cb.onUnLockVideo(id, videos);
        break;
    }
    case 40:
        cb.OnRecvDualVideoStatusChange(share(in));
        break;
    case 41: {
        const int id = termId(in);
        const std::string name = text(in);
        cb.OnCasRecvDualVideoOpen(id, name, share(in));
        break;
    }
    case 42: {
        // Up to three processors with up to three screens each; channel and screen ids may repeat.
        // The list is built before the choice of event below, so the single screen event uses up
        // these bytes as well.
        std::list<ZQMediaPInfo> infos;
        for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n) {
            ZQMediaPInfo mp;
            mp.channelid = in.ConsumeIntegralInRange(-1, 8);
            for (int k = in.ConsumeIntegralInRange(0, 3); k > 0; --k) {
                ZQMediaPScreenInfo s;
                s.screenid = in.ConsumeIntegralInRange(-1, 8);
                s.screentype = in.ConsumeIntegral<int32_t>();
                mp.screens.push_back(s);
            }
            infos.push_back(mp);
        }
        if (in.ConsumeBool())
            cb.onAllMPInfo(infos);
        else
            cb.onMPScreenInfo(in.ConsumeIntegralInRange(-1, 8), in.ConsumeIntegralInRange(-1, 8),
                              in.ConsumeIntegral<int>(), in.ConsumeIntegralInRange(-1, 3));
        break;
    }
    case 43: {
        const int id = termId(in);
        const std::list<ZQSourceInfo> a = sources(in);
        // Drawn for all four events, although the name and priority changes pass only the first
        // list. The bytes are thus laid out alike whichever event follows.
        const std::list<ZQSourceInfo> b = sources(in);
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            cb.OnVideoSourceAdd(id, a, b);
            break;
        case 1:
            cb.OnVideoSourceRemove(id, a, b);
            break;
        case 2:
            cb.OnVideoSourceNameChange(id, a);
            break;
        default:
            cb.OnVideoSourcePriorityChange(id, a);
            break;
        }
        break;
    }
    case 44: {
        const int id = termId(in);
        const int kind = in.ConsumeIntegral<int>();
        const int type = in.ConsumeIntegral<int>();
        cb.onOtherTermRunningStatus(id, kind, type, text(in));
        break;
    }
    case 45: {
        RspJoinCasContent content;
        content.sTermId = termId(in);
        content.netmp_ip = text(in);
        content.mpChannel = in.ConsumeIntegral<int32_t>();
        content.key = text(in);
        cb.OnRspTerJoinCAS(in.ConsumeBool(), abnormal(in), content);
        break;
    }
    case 46: {
        if (in.ConsumeBool()) {
            ZQTransPowerInfo power;
            power.roomId = in.ConsumeIntegral<uint64_t>();
            power.termid = termId(in);
            power.permission = in.ConsumeIntegralInRange(-1, 3);
            cb.OnTransPowerChange(power);
        } else {
            // The cast lets numbers from -1 to 2 through as they are, whether or not the type
            // names them.
            const auto type = static_cast<ZQEngineTranEnableType>(in.ConsumeIntegralInRange(-1, 2));
            cb.OnTransEnableResult(type, abnormal(in));
        }
        break;
    }
    // Reached only with 47, since 0 to 46 have cases of their own.
    default: {
        if (in.ConsumeBool()) {
            const LiveInfo info = live(in);
            cb.OnIndTerCRSLiveState(info, abnormal(in));
        } else {
            // A whole live record is drawn and only its settings are passed. The temporary lasts
            // until the call returns, so the settings stay valid throughout it.
            cb.OnIndLiveSettingChanged(live(in).setting);
        }
        break;
    }
    }
}

// The bus logs every message it is handed; a long run keeps only what is
// critical.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Warnings, info and debug output are dropped here. A fatal message is still printed, and Qt
    // ends the process once the handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Both pointers are set once in LLVMFuzzerInitialize and never released. The callback is obtained
// from this control core, so it must not be used without it.
CheckingControl *control = nullptr;
Zq::RRtc::RRtcEngineCallback *callback = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Made before the control core and kept until the process ends. Qt holds on to argc and argv
    // for the life of the application, so it gets libFuzzer's own rather than local copies.
    new QCoreApplication(*argc, *argv);
    // Installed before the control core is made, so that messages from its construction are
    // filtered too.
    qInstallMessageHandler(quiet);
    // One control core for the run (making one takes the better part of a
    // second under the sanitizers); the peer is put back before every input.
    control = new CheckingControl;
    // The cast gives null if the control core has no callback or one of another type. Aborting
    // then stops the run at the start instead of failing at the first event.
    callback = dynamic_cast<Zq::RRtc::RRtcEngineCallback *>(control->engineCallback());
    if (!callback)
        std::abort();
    return 0;
}

// Puts the peer in place, raises the events the input holds, then runs what they posted. The
// control core outlives the input, so effects of earlier inputs can remain, and a failure may need
// more than its last input to show again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // User 77 is terminal 7, online.
    Zq::RRazUvodaItemState peer;
    // These two values are what termId() and the suid draws favour; change them together.
    peer.setSuid(77);
    peer.setTerId(7);
    peer.setOnline(true);
    peer.setNickName("peer");
    // Has to come before the events, which refer to the peer from the first one on.
    control->addItem(peer);
    FuzzedDataProvider in(data, size);
    // Each event takes at least the byte that picks it, so the loop ends even on short inputs, and
    // an empty input raises none. The limit of 16 bounds the time per input; bytes beyond it are
    // ignored.
    for (int events = 0; in.remaining_bytes() > 0 && events < 16; ++events)
        raise(*callback, in);
    // What the events posted to the control core's thread runs now.
    QCoreApplication::sendPostedEvents();
    return 0;
}
