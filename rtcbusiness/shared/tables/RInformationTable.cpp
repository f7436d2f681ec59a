/*
 * Stores conference state behind one recursive lock and counts its changes, so that readers who
 * keep results can tell when to read again. Writers take a RRevisionLocker, and a write that
 * altered nothing calls unchanged() on it to stay out of the count. The terminals of roles 0 to 9
 * live in atomics that are written under the lock but read without it. Some stores feed others: a
 * new layout sets the poll list flag, the joining options set the share mode, and a video lock
 * sets the terminal of role 1.
 */
#include "rtcbusiness/shared/tables/RInformationTable.h"

#include "platform/corelib/RLog.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// Replaces `stored` by `layout`, keeping the stored media processor when the
// new one names none.
void replaceKeepingMp(slothjson::RRtcSDKZQLayoutInfo_t &stored,
                      const slothjson::RRtcSDKZQLayoutInfo_t &layout)
{
    // Copied first, because the assignment below overwrites it. With processor 7 stored, a layout
    // with channelid 0 or -1 replaces everything but leaves 7, while one with channelid 9 brings
    // its own. A stored processor therefore cannot be taken away by such an update.
    const slothjson::RRtcSDKMPInfo_t mp = stored.mpinfo;
    stored = layout;
    if (layout.mpinfo.channelid <= 0)
        stored.mpinfo = mp;
}

} // namespace

RInformationTable::RInformationTable()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_confLayout.layouttype = 0;
    m_confLayout.layoutmode = 0;
    m_gatewayLayout.layouttype = 1;
    m_gatewayLayout.layoutmode = 0;
    // A channelid of 0 or less counts as no processor in replaceKeepingMp.
    m_gatewayLayout.mpinfo.channelid = -1;
    m_encodeParamValue.encodeParam.height = 0;
}

slothjson::RRtcSDKZQLayoutInfo_t RInformationTable::confLayout() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_confLayout;
}

void RInformationTable::updateConfLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout)
{
    RRevisionLocker lock(m_lock, m_revision);
    // Both lists are sorted as copies, so a mere change of order is no change: terminals 5, 3
    // followed by 3, 5 give false. The stored layout keeps the order it came with.
    auto before = m_confLayout.terms;
    auto after = layout.terms;
    const auto byTerm = [](const slothjson::RTermVideoId_t &a, const slothjson::RTermVideoId_t &b) {
        return a.termid < b.termid;
    };
    // Stable, so entries with the same termid keep their relative order; if those swap places, the
    // lists can still compare as different.
    std::stable_sort(before.begin(), before.end(), byTerm);
    std::stable_sort(after.begin(), after.end(), byTerm);
    // Has to be worked out before m_confLayout is replaced. The flag is set anew on each update,
    // so a repeated layout turns an earlier true into false.
    m_pollListChanged = !(before == after);
    for (const auto &t : layout.terms)
        rtraceLog(2,
                  "RInformationTable::updateConfLayout::termId:{0}, isChanged:{1}, isNextPoll:{2} ",
                  t.termid, m_pollListChanged, m_nextPoll);
    m_confLayout = layout;
}

slothjson::RRtcSDKZQLayoutInfo_t RInformationTable::gatewayLayout() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_gatewayLayout;
}

void RInformationTable::updateGatewayLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout)
{
    RRevisionLocker lock(m_lock, m_revision);
    replaceKeepingMp(m_gatewayLayout, layout);
}

slothjson::RRtcSDKZQLayoutInfo_t RInformationTable::recordLiveLayout() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_recordLiveLayout;
}

void RInformationTable::upateRecordLiveLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout)
{
    RRevisionLocker lock(m_lock, m_revision);
    // Follows the same rule as the gateway layout: a layout without a processor leaves the stored
    // one in place.
    replaceKeepingMp(m_recordLiveLayout, layout);
}

slothjson::RBeforeJoiningInfos_t RInformationTable::beforeJoiningInfos() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_beforeJoining;
}

int RInformationTable::beforeJoiningSpecialType() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_beforeJoining.otherinfos.specialtype;
}

void RInformationTable::updateBeforeJoiningInfos(const slothjson::RBeforeJoiningInfos_t &infos)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_beforeJoining = infos;
}

void RInformationTable::updateBeforeJoiningSdkInofs(
    const slothjson::RBeforeJoiningSdkInfos_t &infos)
{
    RRevisionLocker lock(m_lock, m_revision);
    // Replaces the sdkinofs part alone; otherinfos stays as it was.
    m_beforeJoining.sdkinofs = infos;
}

void RInformationTable::updateBeforeJoiningOtherInofs(
    const slothjson::RBeforeJoiningOtherInfos_t &infos)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_beforeJoining.otherinfos = infos;
    // Screen types 1 to 3 become share modes 10001 to 10003, so type 2 gives 10002. Any other type
    // leaves the share mode unchanged.
    if (infos.screentype >= 1 && infos.screentype <= 3)
        m_shareMode = 10000 + infos.screentype;
}

int RInformationTable::selectConfActivity() const
{
    RRevisionLocker lock(m_lock, m_revision);
    rtraceLog(1, "RInformationTable::selectConfActivity::start:{0}", m_confActivity);
    return m_confActivity;
}

void RInformationTable::updateConfActivity(int activity)
{
    RRevisionLocker lock(m_lock, m_revision);
    rtraceLog(1, "RInformationTable::updateConfActivity::start:{0}", activity);
    m_confActivity = activity;
    rtraceLog(1, "RInformationTable::updateConfActivity::end:{0}", activity);
}

std::list<RTermSrcId> RInformationTable::selectAutoTerminals() const
{
    RRevisionLocker lock(m_lock, m_revision);
    std::list<RTermSrcId> out;
    // Outside conference mode 1 the answer is an empty list, whatever the layout holds.
    if (m_confStatusValue.confMode() != 1)
        return out;
    for (const auto &p : m_confLayout.panes) {
        // The test for a positive terid comes before the cast, which would turn a negative id into
        // a large unsigned one. Panes with videopri 31 are left out. A terminal shown in several
        // panes is listed once for each of them.
        if (p.terid > 0 && p.videopri != 31)
            out.emplace_back(static_cast<uint32_t>(p.terid), p.videopri, p.tersuid);
    }
    return out;
}

std::list<RTermSrcId> RInformationTable::selectWaitTerminals() const
{
    RRevisionLocker lock(m_lock, m_revision);
    std::list<RTermSrcId> out;
    if (m_confStatusValue.confMode() != 1)
        return out;
    // Takes every entry of terms in layout order, without the filters that selectAutoTerminals
    // puts on the panes.
    for (const auto &t : m_confLayout.terms)
        out.emplace_back(static_cast<uint32_t>(t.termid), t.videoid);
    return out;
}

int RInformationTable::selectAutoTermIdex(const uint32_t &terId) const
{
    RRevisionLocker lock(m_lock, m_revision);
    if (m_confStatusValue.confMode() != 1)
        return -1;
    // Counts the panes of optype 3 up to and including the match, starting from 0. With optypes 3,
    // 2, 3 for terminals 10, 20, 30 the answers are 0, 0 and 1. A match that comes before any pane
    // of optype 3 gives -1, the same as no match.
    int counter = -1;
    for (const auto &p : m_confLayout.panes) {
        if (p.optype == 3)
            ++counter;
        // A pane with videopri 31 never matches, yet it has already been counted above if its
        // optype is 3.
        if (static_cast<uint32_t>(p.terid) == terId && p.videopri != 31)
            return counter;
    }
    return -1;
}

void RInformationTable::updateAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_mpInfos = infos;
}

void RInformationTable::updateMPInfo(const VimoroRtc::ZQMediaPInfo &info)
{
    RRevisionLocker lock(m_lock, m_revision);
    for (auto &m : m_mpInfos) {
        if (m.channelid == info.channelid) {
            // A known channel takes over the screens alone; its other fields keep their values. An
            // unknown channel is appended whole.
            m.screens = info.screens;
            return;
        }
    }
    m_mpInfos.push_back(info);
}

void RInformationTable::removeMPInfo(int id)
{
    RRevisionLocker lock(m_lock, m_revision);
    // Removes the first entry with this id. updateAllMPInfo stores its list as given, so ids are
    // unique only if that list's were.
    auto it = std::find_if(m_mpInfos.begin(), m_mpInfos.end(),
                           [&](const VimoroRtc::ZQMediaPInfo &m) { return m.channelid == id; });
    if (it != m_mpInfos.end())
        m_mpInfos.erase(it);
}

std::list<VimoroRtc::ZQMediaPInfo> RInformationTable::selectAllMPInfo() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_mpInfos;
}

VimoroRtc::ZQMediaPInfo RInformationTable::selectMPInfo(int id) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const auto &m : m_mpInfos) {
        if (m.channelid == id)
            return m;
    }
    // Callers recognise an unknown id by channelid -1.
    VimoroRtc::ZQMediaPInfo none;
    none.channelid = -1;
    return none;
}

VimoroRtc::ZQMediaPInfo RInformationTable::selectMPInfoByScreenType(int screenType) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const auto &m : m_mpInfos) {
        // The result carries just the channelid and the matching screens; other fields keep their
        // defaults. The first processor with a match wins: if channel 4 has screen types 1 and 2
        // and channel 5 has 2 and 2, asking for 2 gives channel 4 with one screen.
        VimoroRtc::ZQMediaPInfo reduced;
        reduced.channelid = m.channelid;
        for (const auto &s : m.screens) {
            if (s.screentype == screenType)
                reduced.screens.push_back(s);
        }
        if (!reduced.screens.empty())
            return reduced;
    }
    VimoroRtc::ZQMediaPInfo none;
    none.channelid = -1;
    return none;
}

// Roles 0 to 9 go to the atomics and all others, negative ones included, to the map. The true or
// false answer lets the caller decide whether the write counts as a change.
bool RInformationTable::setRoleLocked(int role, uint32_t terId)
{
    if (role >= 0 && role < kKnownRoles) {
        std::atomic<std::uint64_t> &kept = m_knownRoles[static_cast<std::size_t>(role)];
        // The low 32 bits hold the terminal and bit 32 says the role is set. Terminal 7 is stored
        // as 0x100000007 and terminal 0 as 0x100000000, which differs from the plain 0 of an unset
        // role.
        const std::uint64_t value = kRoleSet | terId;
        // A relaxed load is enough, since writers hold m_lock and no other write can come between
        // this and the store.
        if (kept.load(std::memory_order_relaxed) == value)
            return false;
        // The release pairs with the acquire load in selectConfTermIdByType, which reads without
        // the lock.
        kept.store(value, std::memory_order_release);
        return true;
    }
    // Looked up with find, because the index operator would create a missing role with 0 and make
    // it look as if it had been set to 0 before.
    auto it = m_termIdByRole.find(role);
    if (it != m_termIdByRole.end() && it->second == terId)
        return false;
    m_termIdByRole[role] = terId;
    return true;
}

bool RInformationTable::eraseRoleLocked(int role)
{
    // The old word is non-zero for any role that was set, even to terminal 0, thanks to the flag
    // bit.
    if (role >= 0 && role < kKnownRoles)
        return m_knownRoles[static_cast<std::size_t>(role)].exchange(
                   0, std::memory_order_acq_rel) != 0;
    return m_termIdByRole.erase(role) != 0;
}

// Answers 0 for a change and -1 when the role already had this terminal, so -1 is no failure.
int RInformationTable::updateConfTermIdByType(int role, uint32_t terId)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (!setRoleLocked(role, terId)) {
        // The speaker callbacks name the same speaker most of the time.
        lock.unchanged();
        return -1;
    }
    return 0;
}

// The cast to 32 bits drops the flag: 0x100000007 reads as 7. A role set to 0 and a role never set
// both answer 0, on the map path as well.
uint32_t RInformationTable::selectConfTermIdByType(int role) const
{
    // A write still under the lock is seen either way, as a read just
    // before or just after it would see it.
    if (role >= 0 && role < kKnownRoles)
        return static_cast<uint32_t>(
            m_knownRoles[static_cast<std::size_t>(role)].load(std::memory_order_acquire));
    RRevisionLocker lock(m_lock, m_revision);
    auto it = m_termIdByRole.find(role);
    return it == m_termIdByRole.end() ? 0 : it->second;
}

int RInformationTable::removeConfTermIdByType(int role)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (eraseRoleLocked(role))
        return 0;
    lock.unchanged();
    return -1;
}

int RInformationTable::updateConfTermPriByType(int role, int priority)
{
    RRevisionLocker lock(m_lock, m_revision);
    // A known role keeps its place in the vector, which decides the order among equal priorities
    // in selectRVideoPri.
    for (auto &p : m_videoPri) {
        if (p.first == role) {
            p.second = priority;
            return 0;
        }
    }
    m_videoPri.emplace_back(role, priority);
    return 0;
}

int RInformationTable::selectConfTermPriByType(int role) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const auto &p : m_videoPri) {
        if (p.first == role)
            return p.second;
    }
    // A role without a stored priority answers -1.
    return -1;
}

int RInformationTable::removeConfTermPriByType(int role)
{
    RRevisionLocker lock(m_lock, m_revision);
    auto it = std::find_if(m_videoPri.begin(), m_videoPri.end(),
                           [&](const auto &p) { return p.first == role; });
    if (it == m_videoPri.end()) {
        lock.unchanged();
        return -1;
    }
    m_videoPri.erase(it);
    return 0;
}

RInformationTable::RolePriorities RInformationTable::selectRVideoPri() const
{
    // Sorted as a copy: a read leaves the table (and its change count) as it
    // was, or every watcher of the cache would run again after each read.
    RolePriorities sorted;
    {
        // The lock covers the copy alone; sorting runs after it is released. Stored pairs (3,20),
        // (1,5), (4,20) come back as (1,5), (3,20), (4,20).
        RRevisionLocker lock(m_lock, m_revision);
        sorted = m_videoPri;
    }
    // By ascending priority; roles of equal priority keep the order they
    // were stored in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.second < b.second; });
    return sorted;
}

int RInformationTable::updateLockVideo(const slothjson::RLockVideoOptions_t &options)
{
    RRevisionLocker lock(m_lock, m_revision);
    // The map is used with the single key 1, so a new lock replaces the last one.
    m_lockVideos[1] = options;
    // Role 1 follows the lock: a lock on terminal 12 makes it read 12, an unlock makes it read 0.
    // The answer is not needed, as the options above were written in any case.
    setRoleLocked(1, options.islock ? static_cast<uint32_t>(options.termid) : 0);
    return 0;
}

slothjson::RLockVideoOptions_t RInformationTable::selectLockVideo() const
{
    RRevisionLocker lock(m_lock, m_revision);
    auto it = m_lockVideos.find(1);
    return it == m_lockVideos.end() ? slothjson::RLockVideoOptions_t() : it->second;
}

int RInformationTable::removeLockVideo()
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_lockVideos.erase(1) ? 0 : -1;
}

// Keeps the speakers newest first and moves a known one to the front. With (terminal, source)
// entries (5,2), (7,1), speaker (7,-1) replaces (7,1) and leads the list. Speaker (5,3) matches
// neither, so dropOldest removes (7,1) at the back; without dropOldest the list grows by one.
void RInformationTable::updateOldSpeakerId(const RTermSrcId &speaker, bool dropOldest)
{
    // Terminal 0 is turned away before the lock is taken, so the table and its change count stay
    // as they were.
    if (speaker.terId() == 0)
        return;
    RRevisionLocker lock(m_lock, m_revision);
    auto it = std::find_if(m_oldSpeakers.begin(), m_oldSpeakers.end(), [&](const RTermSrcId &s) {
        // A source of -1 on either side matches any source of the same terminal.
        return s == speaker ||
               (s.terId() == speaker.terId() && (s.srcId() == -1 || speaker.srcId() == -1));
    });
    if (it != m_oldSpeakers.end())
        m_oldSpeakers.erase(it);
    else if (dropOldest && !m_oldSpeakers.empty())
        m_oldSpeakers.pop_back();
    m_oldSpeakers.push_front(speaker);
}

void RInformationTable::updateRollCallState(bool isRollCall, bool isBroadcast, int mainTerId)
{
    RRevisionLocker lock(m_lock, m_revision);
    // Sets three fields in place; curterinfo, written by updateRollCallTermInfo, stays.
    m_rollCallStatus.rollcalloption.isrollcall = isRollCall;
    m_rollCallStatus.rollcalloption.isbroadcast = isBroadcast;
    m_rollCallStatus.rollcalloption.maintermid = mainTerId;
}

void RInformationTable::updateRollCallBroadcastState(bool isBroadcast)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_rollCallStatus.rollcalloption.isbroadcast = isBroadcast;
}

void RInformationTable::updateRollCallTermInfo(const slothjson::RRollCallTermOption_t &info)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_rollCallStatus.rollcalloption.curterinfo = info;
}

// Each bit of flags says which field the caller filled in, and fields without their bit keep the
// stored value. Flags 0x14 is 0x04 plus 0x10, so it takes is_allow_mark and allow_share_actor and
// leaves the other three.
void RInformationTable::updateShareConfigInfos(const slothjson::RSharePerConfigure_t &config)
{
    RRevisionLocker lock(m_lock, m_revision);
    auto &p = m_sharePermission;
    if (config.flags & 0x04)
        p.is_allow_mark = config.is_allow_mark;
    if (config.flags & 0x08)
        p.is_pause = config.is_pause;
    if (config.flags & 0x10)
        p.allow_share_actor = config.allow_share_actor;
    if (config.flags & 0x20)
        p.share_limit_times = config.share_limit_times;
    if (config.flags & 0x40)
        p.isWaterMark = config.isWaterMark;
    // Replaced, not merged: after 0x14 and then 0x08 the stored flags are 0x08, though the fields
    // set by the first call remain.
    p.flags = config.flags;
}

void RInformationTable::updateSharePermissionActor(int actor)
{
    RRevisionLocker lock(m_lock, m_revision);
    // The single-field updates leave flags alone, so flags does not tell of them.
    m_sharePermission.allow_share_actor = actor;
}

void RInformationTable::updateSharePermissionTime(int times)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_sharePermission.share_limit_times = times;
}

void RInformationTable::updateSharePermissionWaterMark(const bool &on)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_sharePermission.isWaterMark = on;
}

slothjson::RSharePerConfigure_t RInformationTable::selectSharePermission() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_sharePermission;
}

int RInformationTable::setHideShareTip(bool hide)
{
    RRevisionLocker lock(m_lock, m_revision);
    // -1 means the tip was already in this state, 0 that it was switched.
    if (m_hideShareTip == hide)
        return -1;
    m_hideShareTip = hide;
    return 0;
}

bool RInformationTable::bHideShareTip() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_hideShareTip;
}

void RInformationTable::updateIsNextPoll(bool next)
{
    rtraceLog(2, "RInformationTable::updateIsNextPoll::bNextPoll:{0}", next);
    RRevisionLocker lock(m_lock, m_revision);
    m_nextPoll = next;
}

bool RInformationTable::isNextPoll() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_nextPoll;
}

// Resets part of the table. Among what stays are the conference status and information, the
// gateway and record layouts, the rejoin counters and the share permission. A new field that must
// not outlast a conference has to be added here.
void RInformationTable::clear()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_inWhiteList = false;
    m_hideShareTip = false;
    m_projectorState = 0;
    m_confActivity = 0;
    m_shareMode = -1;
    m_shareWinId = 0;
    m_shareScreenName.clear();
    // Both flags go back to true, their initial value, so the next reader treats the layout and
    // poll list as changed.
    m_allShareLayoutChanged = true;
    m_pollListChanged = true;
    // During a requested rejoin the joining information is kept. The request flag itself is not
    // reset here.
    if (!m_requestRejoin)
        m_beforeJoining = slothjson::RBeforeJoiningInfos_t();
    m_mpInfos.clear();
    // Roles live in two stores, and both have to be emptied. Readers of the atomics take no lock,
    // so they can see some roles cleared and others not yet.
    m_termIdByRole.clear();
    for (std::atomic<std::uint64_t> &kept : m_knownRoles)
        kept.store(0, std::memory_order_release);
    m_videoPri.clear();
    m_oldSpeakers.clear();
    m_speakerVolume = RSpeakekrVolume();
    // Only the terms go; the panes and layout modes stay. The next updateConfLayout compares
    // against an empty list, so any terminal in it counts as a change.
    m_confLayout.terms.clear();
    m_rollCallStatus = slothjson::RRtcRollCallStateOption_t();
    m_rollCallBefore = slothjson::RRollCallBeforeInfo_t();
    m_joinMeetReqState = false;
}

} // namespace Zq::RRtc
