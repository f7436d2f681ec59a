#pragma once

// What the jobs share: the steps of every indication job (the Start line,
// the check that the user has not left the conference, the state check and
// the End line) and the conversions of the command jobs into the call
// server's records.

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <cstdint>
#include <list>
#include <vector>

namespace VimoroRtc {
namespace jobpattern {

// Logs the Start line; true when the user has left and the job is to be
// ignored (the ignore line is logged then).
inline bool StartIgnored(ShareWorkCenter *wc, const char *name, const char *fn)
{
    ZQ_INFO("%s %s Start", name, fn);
    if (!wc->isUserExit)
        return false;
    ZQ_INFO("User exit conference, ignore this  %s %s ", name, fn);
    return true;
}

inline void Start(const char *name, const char *fn)
{
    ZQ_INFO("%s %s Start", name, fn);
}

inline int End(const char *name, const char *fn)
{
    ZQ_INFO("%s %s End", name, fn);
    return 0;
}

// The state error the cascade and roll-call indications log when they
// arrive in a state they do not act in.
inline void StateError(const char *name, const char *fn, int line, int state)
{
    ZQ_ERROR("%s %s:%d conference sts err. conference->eng_status=%d", name, fn, line, state);
}

// The call-server client a command goes through; null before the sink exists.
inline IFOSTREL::IFostrel *Client(ShareWorkCenter *wc)
{
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    return sink ? sink->GetClient() : nullptr;
}

inline IFOSTREL::SubtitleRecord ToSubtitleRecord(const SubtitleInfo &s)
{
    IFOSTREL::SubtitleRecord r;
    r.displaytime = s.displaytime;
    r.msgpos = s.msgpos;
    r.msgcolor = s.msgcolor;
    r.msgfontsize = s.msgfontsize;
    r.flag = s.enablemsgbg;
    r.msgbgcolor = s.msgbgcolor;
    r.enablemsgroll = s.enablemsgroll;
    r.rollspeed = s.rollspeed;
    return r;
}

inline IFOSTREL::RollCallTermRecord ToRollCallRecord(const ZQRollCallTerInfo &t)
{
    IFOSTREL::RollCallTermRecord r;
    r.rcid = t.rcid;
    r.rcname = t.rcname;
    r.suid = t.terinfo.suid;
    r.termname = t.terinfo.term_name;
    r.rcstarttime = t.text1;
    r.rcendtime = t.text2;
    return r;
}

// The terminal ids of users, by the terminal table in index order: every
// terminal of an account that is in the meeting twice is addressed. In the
// MC's form a list of the single user 0 is every terminal ({0}) and a
// listed 0 matches nothing.
inline std::vector<int32_t> TermIdsOfUsers(ShareWorkCenter *wc, const std::list<uint32_t> &suids,
                                           bool mcForm)
{
    std::vector<int32_t> ids;
    if (mcForm && suids.size() == 1 && suids.front() == 0) {
        ids.push_back(0);
        return ids;
    }
    for (int i = 0; i < ShareWorkCenter::kMaxTerms; ++i) {
        const TermInfo *t = wc->TermAt(i);
        if (t->termid <= 0)
            continue;
        for (uint32_t suid : suids)
            if (t->suid == suid && !(mcForm && suid == 0))
                ids.push_back(t->termid);
    }
    return ids;
}

// The first terminal of the table (ids upwards) in the meeting with this
// user id, or null.
inline TermInfo *FirstOnlineOfUser(ShareWorkCenter *wc, uint32_t suid)
{
    for (int i = 0; i < ShareWorkCenter::kMaxTerms; ++i) {
        TermInfo *t = wc->TermAt(i);
        if (t->termid > 0 && t->suid == suid)
            return t;
    }
    return nullptr;
}

inline std::vector<IFOSTREL::SourceRecord> SourceRecords(const std::list<ZQSourceInfo> &l)
{
    std::vector<IFOSTREL::SourceRecord> out;
    for (const ZQSourceInfo &s : l)
        out.push_back({s.srcid, s.name, s.priority, s.isOnLive});
    return out;
}

inline IFOSTREL::MPRecord ToMPRecord(const ZQMediaPInfo &mp)
{
    IFOSTREL::MPRecord r;
    r.channelid = mp.channelid;
    for (const ZQMediaPScreenInfo &s : mp.screens)
        r.screens.push_back({s.screenid, s.screentype});
    return r;
}

inline IFOSTREL::LiveSettingRecord ToLiveRecord(const LiveSetting &l)
{
    IFOSTREL::LiveSettingRecord r;
    r.chairman = l.chairman;
    r.text2 = l.subject;
    r.digest = l.digest;
    r.ispublic = l.ispublic;
    r.livepwd = l.livepwd;
    r.isuserec = l.isuserec;
    return r;
}

} // namespace jobpattern
} // namespace VimoroRtc
