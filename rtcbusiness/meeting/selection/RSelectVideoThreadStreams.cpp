// The stream sets of the network screens (extenders that show one display
// mode each, in 4K setups): per screen, the streams it receives itself and
// the forwardings that reach its address, built from the cycle's changed
// selections and forwardings, stored in the cache as its receive parameters
// and handed to the meeting user interface, which passes them on to the
// screens.

#include "platform/corelib/RLog.h"
#include "platform/corelib/RThreadWrapper.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// Source id of the shared content stream. It is kept apart from the other sources below: it closes
// with its own class, survives the offline check and is ordered last in a set.
constexpr int kContent = RTermSrcId::kShareSource;
// Class that closes the content stream, where other sources close with 0. One below it, 15, is the
// class that opens content, and the ordering code derives it by subtraction.
constexpr int kDesktopClose = 16;

// Accepts both closing classes whatever the source is, so callers need not know whether an entry
// is content before they skip it.
bool isClose(int cls)
{
    return cls == 0 || cls == kDesktopClose;
}

// A mode missing from the map counts as not finished. The lookup goes through find, so asking
// about an unknown mode does not add it.
bool flagOf(const std::map<int, bool> &flags, int mode)
{
    const auto it = flags.find(mode);
    return it != flags.end() && it->second;
}

bool sameSource(const slothjson::RTermVideoId_t &a, int termId, int videoId)
{
    return a.termid == termId && a.videoid == videoId;
}

// Starts a set with its identity alone. Its three lists are empty, and a set that stays that way
// is not sent by sendMessage_SelectVideo_V2.
slothjson::RSelectStreamOptions_t newSet(int uid, const std::string &ip)
{
    slothjson::RSelectStreamOptions_t set;
    set.uid = uid;
    set.ip = ip;
    return set;
}

// Returns the first set of the uid, or null. The pointer leads into the vector, so adding a set to
// the same vector can invalidate it; fetch it again after an append.
slothjson::RSelectStreamOptions_t *setOfUid(RSelectVideoThread::StreamSets &sets, int uid)
{
    const auto it =
        std::find_if(sets.begin(), sets.end(),
                     [uid](const slothjson::RSelectStreamOptions_t &s) { return s.uid == uid; });
    return it == sets.end() ? nullptr : &*it;
}

// Read-only form of the lookup above. The cast just reuses that search, which writes nothing, and
// the result goes back as const.
const slothjson::RSelectStreamOptions_t *setOfUid(const RSelectVideoThread::StreamSets &sets,
                                                  int uid)
{
    return setOfUid(const_cast<RSelectVideoThread::StreamSets &>(sets), uid);
}

// Finds the forwarding of one source, or null. An entry whose targets were emptied is still found,
// which differs from being absent: it stands for a forwarding that has to stop.
const slothjson::RSDKTransOptions_t *transOf(const RSelectVideoThread::TransList &trans, int termId,
                                             int videoId)
{
    for (const slothjson::RSDKTransOptions_t &t : trans)
        if (t.termid == termId && t.videoid == videoId)
            return &t;
    return nullptr;
}

// True if one of the entry's targets is at the address. A stopped forwarding, with no targets
// left, reaches no screen.
bool reaches(const slothjson::RSDKTransOptions_t &t, const std::string &ip)
{
    return std::any_of(t.trans_options.begin(), t.trans_options.end(),
                       [&ip](const slothjson::RTranNetScreenOptions_t &o) { return o.ip == ip; });
}

// Takes the first forwarding target at the address out of each entry.
void dropTarget(std::vector<slothjson::RSDKTransOptions_t> &list, const std::string &ip)
{
    // The entry stays in the list even when its last target goes, so the receiver still learns
    // which source is no longer forwarded. Targets at other addresses are untouched.
    for (slothjson::RSDKTransOptions_t &t : list) {
        const auto it =
            std::find_if(t.trans_options.begin(), t.trans_options.end(),
                         [&ip](const slothjson::RTranNetScreenOptions_t &o) { return o.ip == ip; });
        if (it != t.trans_options.end())
            t.trans_options.erase(it);
    }
}

// Writes the set as JSON, used both for the log lines and as the message body queued for the user
// interface.
std::string text(const slothjson::RSelectStreamOptions_t &set)
{
    std::string out;
    slothjson::dump_to_string(set, out);
    return out;
}

} // namespace

// ---- the entries of a set --------------------------------------------------

void RSelectVideoThread::appendExtrlParam(const slothjson::RSelectOptions_t &entry,
                                          std::vector<slothjson::RSelectOptions_t> &list)
{
    // A terminal id of zero or less names no terminal, so such an entry is ignored rather than
    // stored.
    if (entry.termsrcid.termid <= 0)
        return;
    for (slothjson::RSelectOptions_t &e : list) {
        // A known source is overwritten where it stands, so a source occurs once and keeps its
        // place. With A open and B open in the list, adding A with class 0 gives A closed, then B.
        if (sameSource(e.termsrcid, entry.termsrcid.termid, entry.termsrcid.videoid)) {
            e = entry;
            return;
        }
    }
    list.push_back(entry);
}

// Does the same for the set of a given screen, creating the set if the uid has none. An existing
// set also takes over the address, so a screen that moved keeps its entries under its uid.
void RSelectVideoThread::appendExtrlParam(int uid, const std::string &ip,
                                          const slothjson::RSelectOptions_t &entry,
                                          StreamSets &sets)
{
    if (entry.termsrcid.termid <= 0)
        return;
    if (slothjson::RSelectStreamOptions_t *set = setOfUid(sets, uid)) {
        set->ip = ip;
        appendExtrlParam(entry, set->ext_params);
        return;
    }
    slothjson::RSelectStreamOptions_t set = newSet(uid, ip);
    set.ext_params.push_back(entry);
    sets.push_back(set);
}

// Records a forwarding in the screen's set, one entry per source. The new entry replaces the old
// one whole; targets are not merged, so an entry with no targets turns a running forwarding into a
// stopped one.
void RSelectVideoThread::appendTransParam(int uid, const std::string &ip,
                                          const slothjson::RSDKTransOptions_t &entry,
                                          StreamSets &sets)
{
    if (entry.termid <= 0)
        return;
    if (slothjson::RSelectStreamOptions_t *set = setOfUid(sets, uid)) {
        for (slothjson::RSDKTransOptions_t &t : set->trans_params) {
            if (t.termid == entry.termid && t.videoid == entry.videoid) {
                t = entry;
                return;
            }
        }
        set->trans_params.push_back(entry);
        return;
    }
    slothjson::RSelectStreamOptions_t set = newSet(uid, ip);
    set.trans_params.push_back(entry);
    sets.push_back(set);
}

// Tells whether a cycle's sets bring anything new compared with the stored ones. Sets are paired
// by address and uid, not by position, so a different screen order alone is no change.
bool RSelectVideoThread::haveChanged(const slothjson::RSelectStreams_t &stored,
                                     const slothjson::RSelectStreams_t &fresh)
{
    // Equal records write equal texts: compared as records, no text is
    // written per cycle.
    if (stored.params == fresh.params)
        return false;
    // Counts pairs with equal forwardings and nothing to receive in the fresh set. With two sets
    // on each side and one fresh received entry the count is 1, not 2, so there is a change.
    // Different sizes leave it at 0: three stored against two fresh is a change, while an empty
    // fresh list is not.
    std::size_t unchanged = 0;
    if (stored.params.size() == fresh.params.size()) {
        for (const slothjson::RSelectStreamOptions_t &a : stored.params) {
            const auto b = std::find_if(fresh.params.begin(), fresh.params.end(),
                                        [&a](const slothjson::RSelectStreamOptions_t &f) {
                                            return f.ip == a.ip && f.uid == a.uid;
                                        });
            if (b != fresh.params.end() && a.trans_params == b->trans_params &&
                a.all_trans == b->all_trans && b->ext_params.empty())
                ++unchanged;
        }
    }
    return unchanged != fresh.params.size();
}

// Strips from each set the sources that the given forwardings deliver to that set's own address.
// makeSelectStream_V2 passes the stored sets themselves, so what goes here is also missing when
// the next cycle looks at what a screen had.
void RSelectVideoThread::removeErrorStreams(StreamSets &streams, const TransList &trans,
                                            StreamSets &result)
{
    for (slothjson::RSelectStreamOptions_t &set : streams) {
        // The test includes the set's address: a source forwarded to some other screen does not
        // count as delivered here.
        const auto forwardedHere = [&](int termId, int videoId) {
            const slothjson::RSDKTransOptions_t *t = transOf(trans, termId, videoId);
            return t && reaches(*t, set.ip);
        };
        for (auto it = set.ext_params.begin(); it != set.ext_params.end();) {
            if (!forwardedHere(it->termsrcid.termid, it->termsrcid.videoid)) {
                ++it;
                continue;
            }
            if (!setOfUid(result, set.uid)) {
                slothjson::RSelectStreamOptions_t own = newSet(set.uid, set.ip);
                own.ext_params.push_back(*it);
                result.push_back(own);
            }
            // Erasing yields the next position, so the iterator is not advanced on this path;
            // doing both would skip an entry.
            it = set.ext_params.erase(it);
        }
        set.trans_params.erase(std::remove_if(set.trans_params.begin(), set.trans_params.end(),
                                              [&](const slothjson::RSDKTransOptions_t &t) {
                                                  return forwardedHere(t.termid, t.videoid);
                                              }),
                               set.trans_params.end());
    }
}

void RSelectVideoThread::handleExtrlOrderStreams(StreamSets &sets)
{
    // Closes first, the other streams in their order, then at most two
    // content streams: its first close (16), then its first open (15).
    const auto hasClass = [](const slothjson::RSDKTransOptions_t &t, int cls) {
        return std::any_of(
            t.trans_options.begin(), t.trans_options.end(),
            [cls](const slothjson::RTranNetScreenOptions_t &o) { return o.videotype == cls; });
    };
    // Content forwardings are set aside and appended by the class of their targets, so one whose
    // targets carry neither 16 nor 15, or that has no targets, is left out.
    const auto orderTrans = [&hasClass](std::vector<slothjson::RSDKTransOptions_t> &list) {
        std::vector<slothjson::RSDKTransOptions_t> kept;
        std::vector<slothjson::RSDKTransOptions_t> content;
        for (const slothjson::RSDKTransOptions_t &t : list)
            (t.videoid == kContent ? content : kept).push_back(t);
        for (int cls : {kDesktopClose, kDesktopClose - 1}) {
            const auto first = std::find_if(
                content.begin(), content.end(),
                [&](const slothjson::RSDKTransOptions_t &t) { return hasClass(t, cls); });
            if (first != content.end())
                kept.push_back(*first);
        }
        list = kept;
    };
    for (slothjson::RSelectStreamOptions_t &set : sets) {
        std::vector<slothjson::RSelectOptions_t> closes;
        std::vector<slothjson::RSelectOptions_t> others;
        std::vector<slothjson::RSelectOptions_t> content;
        for (const slothjson::RSelectOptions_t &e : set.ext_params) {
            // The class is tested before the source, so a content entry with class 0 counts as an
            // ordinary close and does not use up one of the two content places.
            if (e.videotype == 0)
                closes.push_back(e);
            else if (e.termsrcid.videoid == kContent)
                content.push_back(e);
            else
                others.push_back(e);
        }
        closes.insert(closes.end(), others.begin(), others.end());
        // Example: content A with 15, B with 16 and C with 15, besides a close E and an open
        // camera D, come out as E, D, B, A. C is dropped because A was the first open.
        for (int cls : {kDesktopClose, kDesktopClose - 1}) {
            const auto first = std::find_if(
                content.begin(), content.end(),
                [cls](const slothjson::RSelectOptions_t &e) { return e.videotype == cls; });
            if (first != content.end())
                closes.push_back(*first);
        }
        set.ext_params = closes;
        orderTrans(set.trans_params);
        orderTrans(set.all_trans);
    }
}

// Closes what a screen still receives itself once the cycle forwards the same source to it. The
// close goes both into the set to be sent and into the stored sets, so that the next cycle knows
// of it.
void RSelectVideoThread::handleStopRelayDelayParams(slothjson::RSelectStreamOptions_t &set,
                                                    const TransList &trans, StreamSets &stored)
{
    if (set.uid < 0 || set.ip.empty() || stored.empty())
        return;
    const auto old =
        std::find_if(stored.begin(), stored.end(),
                     [&set](const slothjson::RSelectStreamOptions_t &s) { return s.ip == set.ip; });
    if (old == stored.end())
        return;
    // Copied because the loop writes to the stored sets: that can change the very list being
    // walked, or add a set and move the one found here.
    const std::vector<slothjson::RSelectOptions_t> received = old->ext_params;
    for (slothjson::RSelectOptions_t e : received) {
        if (isClose(e.videotype))
            continue;
        const slothjson::RSDKTransOptions_t *t =
            transOf(trans, e.termsrcid.termid, e.termsrcid.videoid);
        // Without a forwarding to this very address the screen would lose the picture with nothing
        // in its place, so the stream stays open.
        if (!t || !reaches(*t, set.ip))
            continue;
        e.videotype = 0;
        appendExtrlParam(e, set.ext_params);
        appendExtrlParam(set.uid, set.ip, e, stored);
    }
}

// After screens were exchanged, asks this screen to close what was shown at its address before.
// The match is by address, not by uid. The old sets must be a separate copy, since the stored ones
// are written while the old list is walked.
void RSelectVideoThread::handleExchangedOldTerms(slothjson::RSelectStreamOptions_t &set,
                                                 const StreamSets &oldSets, StreamSets &stored)
{
    if (set.uid < 0 || set.ip.empty() || oldSets.empty())
        return;
    // What the screen at this address showed before the exchange.
    const auto old =
        std::find_if(oldSets.begin(), oldSets.end(),
                     [&set](const slothjson::RSelectStreamOptions_t &s) { return s.ip == set.ip; });
    if (old == oldSets.end())
        return;
    for (slothjson::RSelectOptions_t e : old->ext_params) {
        e.videotype = 0;
        appendExtrlParam(e, set.ext_params);
        appendExtrlParam(set.uid, set.ip, e, stored);
    }
}

// ---- the sets of a cycle ---------------------------------------------------

const slothjson::RScreen_t *RSelectVideoThread::screenOfMode(int mode) const
{
    // The pointer leads into m_netScreens and is good as long as that list is not changed. If two
    // screens had the same mode, the first would be taken.
    for (const slothjson::RScreen_t &s : m_netScreens.screens)
        if (s.options.modeid == mode)
            return &s;
    return nullptr;
}

// Takes the selections of the three screen modes as the state before a cycle. A mode without
// selections gets no entry, which the comparison later reads as everything in it being new.
RSelectVideoThread::ModeSelections RSelectVideoThread::getMode2SelectMap() const
{
    ModeSelections out;
    RRazUvodaCache *c = const_cast<RSelectVideoThread *>(this)->cache();
    if (!c)
        return out;
    for (Zq::eRtcMode mode : {10001, 10002, 10003}) {
        RVideoTable::Selections seen = c->selecteds(mode);
        if (!seen.empty())
            out[mode] = std::move(seen);
    }
    return out;
}

// Works out, per mode, the sources a screen must be told about: new or altered selections, and
// closes for sources that left. With no touched sources given it compares them all; with no list
// of shown modes it asks the cache. The result is left in m_changedModeSelects for
// makeSelectStream_V2.
void RSelectVideoThread::getChangedMode2SelectMap(const ModeSelections &before,
                                                  const SelectionsOfModes &after,
                                                  const ModeFlags &first,
                                                  const TouchedSources *touched,
                                                  const std::list<Zq::eRtcMode> *shown)
{
    m_changedModeSelects.clear();
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // The cache is asked only if the caller gave no list. Keeping the answer in a named list lets
    // the loop below refer to either one without copying the caller's.
    const std::list<Zq::eRtcMode> read = shown ? std::list<Zq::eRtcMode>() : c->selectShowMode();
    for (Zq::eRtcMode mode : shown ? *shown : read) {
        const auto o = before.find(mode);
        const auto n = after.find(mode);
        // A mode served for the first time gets its whole selection. There is nothing shown yet to
        // compare with, so the search for closes is skipped too.
        if (n != after.end() && flagOf(first, mode)) {
            m_changedModeSelects[mode] = *n->second;
            continue;
        }
        std::map<RTermSrcId, RRazUvodaSelectBean> changed;
        const auto was = o == before.end() ? nullptr : &o->second;
        // Notes a source that was not there before or whose video differs. The placeholder
        // iterator for a mode without earlier selections is never looked at, because the test for
        // that comes first.
        const auto note = [&](const RTermSrcId &source, const RRazUvodaSelectBean &bean) {
            const auto same = was ? was->find(source)
                                  : std::map<RTermSrcId, RRazUvodaSelectBean>::const_iterator();
            if (!was || same == was->end() || !same->second.isVideoSame_v2(bean))
                changed[source] = bean;
        };
        // Only touched sources can differ, so the others are not compared. A touched source with
        // no entry any more is not noted here; the closing step below deals with it.
        if (n != after.end() && touched) {
            const auto t = touched->find(mode);
            if (t != touched->end())
                for (const RTermSrcId &source : t->second) {
                    const auto entry = n->second->find(source);
                    if (entry != n->second->end())
                        note(entry->first, entry->second);
                }
        } else if (n != after.end()) {
            for (const auto &[source, bean] : *n->second)
                note(source, bean);
        }
        if (o != before.end()) {
            // A source that left every rectangle: its screen closes it. The
            // largest selections are looked at where the cache keeps them,
            // all under one lock, not copied. Where only the touched sources
            // were written, only they can have left: any other still has
            // its entry, as it was, among the mode's selections.
            std::vector<std::pair<const RTermSrcId *, const RRazUvodaSelectBean *>> closed;
            // A source counts as gone when its largest selection is closed and was not already so
            // before. Just addresses are gathered during the visit and the closes are built
            // afterwards, so the references passed in must outlive the visit.
            const auto look = [&closed](const RTermSrcId &source, const RRazUvodaSelectBean &was,
                                        const RRazUvodaSelectBean &largest) {
                if (!(largest.isVideoSame_v2(was) || !largest.isClose()))
                    closed.emplace_back(&source, &was);
            };
            if (n != after.end() && touched) {
                const auto t = touched->find(mode);
                if (t != touched->end())
                    c->vTable()->visitMaxSees(o->second, t->second, look);
            } else {
                // Without touched sources, or when the mode has no selections left at all, each
                // earlier source is examined.
                c->vTable()->visitMaxSees(o->second, look);
            }
            for (const auto &[sourceAt, beanAt] : closed) {
                const RTermSrcId &source = *sourceAt;
                const RRazUvodaSelectBean &bean = *beanAt;
                // It was closed before this cycle, so a second close would tell the screen
                // nothing.
                if (bean.videoParam().video_type == 0)
                    continue;
                VimoroRtc::RequestVideoParam request = bean.videoParam();
                request.video_type = source.srcId() == kContent ? kDesktopClose : 0;
                RRazUvodaSelectBean closing = bean;
                // During a speaker change the previous speaker's close is marked as delayed,
                // unless it is the own terminal. makeSelectStream_V2 finds the mark again once the
                // delay is over and sends the close without it.
                if (m_speakDelay && source == m_oldSpeakerId && source.terId() != own) {
                    request.delayflag = 1;
                    closing.setDelay(true);
                }
                closing.setVideoParam(request);
                // Replaces whatever the comparison above noted for this source: the close wins.
                changed[source] = closing;
            }
        }
        if (!changed.empty())
            m_changedModeSelects[mode] = std::move(changed);
    }
    m_modeSelectChanged = !m_changedModeSelects.empty();
}

// Removes entries of sources that are no longer online, so no close is sent for them later.
// Content is exempt. Without a cache the online list is empty and everything but content goes.
void RSelectVideoThread::removeOfflineStreams(StreamSets &streams)
{
    RRazUvodaCache *c = cache();
    const std::list<RTermSrcId> online =
        c ? c->layoutOnlineTermSrcs_ordered() : std::list<RTermSrcId>();
    const auto gone = [&online](int termId, int videoId) {
        // The id is raised to at least 0 before the unsigned conversion; -1 would otherwise become
        // 4294967295.
        return videoId != kContent &&
               !isInTermList(RTermSrcId(static_cast<std::uint32_t>(std::max(0, termId)), videoId),
                             online);
    };
    for (slothjson::RSelectStreamOptions_t &set : streams) {
        set.ext_params.erase(std::remove_if(set.ext_params.begin(), set.ext_params.end(),
                                            [&](const slothjson::RSelectOptions_t &e) {
                                                return gone(e.termsrcid.termid,
                                                            e.termsrcid.videoid);
                                            }),
                             set.ext_params.end());
        set.trans_params.erase(std::remove_if(set.trans_params.begin(), set.trans_params.end(),
                                              [&](const slothjson::RSDKTransOptions_t &t) {
                                                  return gone(t.termid, t.videoid);
                                              }),
                               set.trans_params.end());
    }
}

RSelectVideoThread::StreamSets
RSelectVideoThread::makeSelectStream_V2(const TransList &trans, const ModeFlags &initFinished)
{
    RRazUvodaCache *c = cache();
    StreamSets result;
    if (!c)
        return result;
    removeOfflineStreams(m_selectStreams);
    // The state before the cycle. The loop writes to m_selectStreams, so lookups of what a screen
    // had go to this copy, where the pointers also stay valid.
    const StreamSets oldCopy = m_selectStreams;
    // Can gain stopped entries for delayed streams below. It is shared by the whole loop, so
    // screens handled later see them too.
    TransList transCopy = trans;
    for (const slothjson::RScreen_t &screen : m_netScreens.screens) {
        const int mode = screen.options.modeid;
        const std::string &ip = screen.options.ip_options.ip;
        const int uid = screen.id;
        // Each screen by its own set-up: one that has not finished it (or
        // lost its connection) is not given streams because a screen
        // listed before it is ready.
        const bool ready = flagOf(initFinished, mode) && flagOf(m_modeInitFinished, mode);
        if (ready) {
            // Forwardings are matched by address, so a screen without one cannot be served yet.
            if (ip.empty())
                continue;
            slothjson::RSelectStreamOptions_t set = newSet(uid, ip);
            // Has to come before the changed selections. If the address showed A and B and A is
            // selected again, both are first closed, then A is overwritten as open and just B
            // stays closed.
            if (m_extrlExchangeFinished)
                handleExchangedOldTerms(set, oldCopy, m_selectStreams);
            const auto changed = m_changedModeSelects.find(mode);
            if (changed != m_changedModeSelects.end()) {
                for (const auto &[source, bean] : changed->second) {
                    slothjson::RSelectOptions_t e;
                    e.termsrcid.termid = static_cast<int>(source.terId());
                    e.termsrcid.videoid = source.srcId();
                    e.videotype = bean.videoParam().video_type;
                    // An open stream takes the class the cache now holds for the source, not the
                    // one in this mode's selection. A close is kept as it is; otherwise a source
                    // still open elsewhere would be reopened here.
                    if (!isClose(e.videotype))
                        e.videotype = c->selected(source).videoParam().video_type;
                    e.isDelay = bean.isDelay();
                    e.replaceid.termid = static_cast<int>(bean.replaceTId().terId());
                    e.replaceid.videoid = bean.replaceTId().srcId();
                    appendExtrlParam(e, set.ext_params);
                    appendExtrlParam(uid, ip, e, m_selectStreams);
                }
                // A delayed stream the screen kept while a speaker change
                // waited is taken over, no longer delayed, once it ended.
                const slothjson::RSelectStreamOptions_t *old = setOfUid(oldCopy, uid);
                if (!m_speakDelay && old) {
                    const auto delayed = std::find_if(
                        old->ext_params.begin(), old->ext_params.end(),
                        [](const slothjson::RSelectOptions_t &x) { return x.isDelay; });
                    if (delayed != old->ext_params.end()) {
                        slothjson::RSelectOptions_t x = *delayed;
                        x.isDelay = false;
                        appendExtrlParam(x, set.ext_params);
                        appendExtrlParam(uid, ip, x, m_selectStreams);
                        const int t = delayed->termsrcid.termid;
                        const int v = delayed->termsrcid.videoid;
                        const slothjson::RSDKTransOptions_t *fwd = transOf(old->trans_params, t, v);
                        // The delayed close also ends the forwarding. If the cycle no longer
                        // mentions the source, an entry without targets is added so that the full
                        // forwarding list carries the stop.
                        if (delayed->videotype == 0 && fwd && !transOf(transCopy, t, v)) {
                            slothjson::RSDKTransOptions_t closed = *fwd;
                            closed.trans_options.clear();
                            transCopy.push_back(closed);
                        }
                    }
                }
            }
            // While a speaker change is waiting, the directly received stream is left running even
            // if the forwarding already reaches the screen.
            if (!m_speakDelay)
                handleStopRelayDelayParams(set, transCopy, m_selectStreams);
            for (const slothjson::RSDKTransOptions_t &t : transCopy) {
                const auto target = std::find_if(
                    t.trans_options.begin(), t.trans_options.end(),
                    [&ip](const slothjson::RTranNetScreenOptions_t &o) { return o.ip == ip; });
                if (target == t.trans_options.end())
                    continue;
                // Reduces the entry to this screen's target. A source forwarded to two addresses
                // gives each of the two screens one target here, while all_trans below keeps both.
                slothjson::RSDKTransOptions_t here;
                here.termid = t.termid;
                here.videoid = t.videoid;
                here.trans_options = {*target};
                set.trans_params.push_back(here);
                appendTransParam(uid, ip, here, m_selectStreams);
            }
            set.all_trans = transCopy;
            result.push_back(set);
        } else if (const slothjson::RSelectStreamOptions_t *old = setOfUid(oldCopy, uid)) {
            // Not set up (any more): what it had is closed.
            slothjson::RSelectStreamOptions_t set = newSet(uid, ip);
            // The closes are stored as well as sent. The replacement terminal is cleared because
            // nothing takes the stream's place on this screen.
            for (slothjson::RSelectOptions_t e : old->ext_params) {
                e.videotype = 0;
                e.replaceid.termid = 0;
                set.ext_params.push_back(e);
                appendExtrlParam(uid, ip, e, m_selectStreams);
            }
            for (slothjson::RSDKTransOptions_t t : old->trans_params) {
                t.trans_options.clear();
                appendTransParam(uid, ip, t, m_selectStreams);
                set.trans_params.push_back(t);
            }
            set.all_trans = trans;
            result.push_back(set);
        }
    }
    // Ordering comes first. Sets that the next step adds to the result hold a single entry and
    // need none.
    handleExtrlOrderStreams(result);
    removeErrorStreams(m_selectStreams, trans, result);
    return result;
}

// Sends each set along one of two ways: as a queued message if its screen is set up, or directly
// as a close if it is not. Force passes the checks for an active conference and a running
// selection.
void RSelectVideoThread::sendMessage_SelectVideo_V2(const slothjson::RSelectStreams_t &streams,
                                                    const ModeFlags &initFinished, bool force)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    if (!force && (c->selectConfActivity() == 0 || !m_running.load()))
        return;
    // The exchange stands last in the condition, so the flag is set only when there is a thread to
    // start in a 4K setup, and repeated calls start it once.
    if (c->is4K() && m_transThread && !m_transStarted.exchange(true))
        m_transThread->Start();
    RRtcMasterControl *ctrl = masterCtrl();
    const bool ui = ctrl && ctrl->daveVoCallback();
    std::vector<std::string> messages;
    StreamSets closed;
    // Works on a copy, because the set of a screen that is not ready is turned into a close below
    // while the caller's sets must stay as they are.
    for (slothjson::RSelectStreamOptions_t set : streams.params) {
        const auto screen =
            std::find_if(m_netScreens.screens.begin(), m_netScreens.screens.end(),
                         [&set](const slothjson::RScreen_t &s) { return s.id == set.uid; });
        if (screen == m_netScreens.screens.end() || set.uid < 0 || !ui)
            continue;
        if (set.ext_params.empty() && set.trans_params.empty())
            continue;
        const int mode = screen->options.modeid;
        if (flagOf(initFinished, mode) && flagOf(m_modeInitFinished, mode)) {
            messages.push_back(text(set));
            continue;
        }
        for (slothjson::RSelectOptions_t &e : set.ext_params)
            e.videotype = 0;
        // Takes out just this screen's targets; forwardings of the same sources to other screens
        // remain in the full list.
        dropTarget(set.trans_params, set.ip);
        dropTarget(set.all_trans, set.ip);
        if (!set.ext_params.empty() || !set.trans_params.empty())
            closed.push_back(set);
    }
    for (std::string &m : messages) {
        // Logged before the push, which moves the text away.
        rtraceLog(2, "{0}::sendMessage_SelectVideo::data:{1}", logName(), m);
        // A forced call (a leave) sends its closing sets although the
        // selection no longer runs: they are what stops the screens.
        if (m_running.load() || force)
            queuePush(Push{Push::Streams, std::move(m)});
    }
    for (const slothjson::RSelectStreamOptions_t &set : closed) {
        rtraceLog(2, "{0}::sendMessage_SelectVideo::updateVideoAndTransNetScreen_V2::data:{1}",
                  logName(), text(set));
        updateVideoAndTransNetScreen_V2(set);
    }
}

// Turns the stored receive parameters into closes for all that still runs and sends them by force.
// It works on a local copy and does not write the result back to the cache.
void RSelectVideoThread::closeStreamSets()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    slothjson::RSelectStreams_t stored = c->selectReceiveParams();
    if (stored.params.empty())
        return;
    const auto closedClass = [](int videoId) { return videoId == kContent ? kDesktopClose : 0; };
    for (slothjson::RSelectStreamOptions_t &set : stored.params) {
        // What is forwarded to the screen stops; a forwarded source it does
        // not receive itself is asked closed as well.
        std::vector<slothjson::RSDKTransOptions_t> allTrans;
        std::vector<slothjson::RSelectOptions_t> forwardedClosed;
        for (slothjson::RSDKTransOptions_t t : set.all_trans) {
            // A forwarding without targets was stopped earlier and needs no second stop.
            if (t.trans_options.empty())
                continue;
            t.trans_options.clear();
            allTrans.push_back(t);
            const bool received =
                std::any_of(set.ext_params.begin(), set.ext_params.end(),
                            [&t](const slothjson::RSelectOptions_t &e) {
                                return sameSource(e.termsrcid, t.termid, t.videoid);
                            });
            // Example: a screen receives source 5 itself and has 5 and 7 forwarded. The close for
            // 5 comes from its own entries further down, so just 7 is added here.
            if (!received) {
                slothjson::RSelectOptions_t e;
                e.termsrcid.termid = t.termid;
                e.termsrcid.videoid = t.videoid;
                e.videotype = closedClass(t.videoid);
                forwardedClosed.push_back(e);
            }
        }
        set.all_trans = allTrans;
        // What it receives is asked closed; what is closed already goes.
        std::vector<slothjson::RSelectOptions_t> ext;
        for (slothjson::RSelectOptions_t e : set.ext_params) {
            if (isClose(e.videotype))
                continue;
            // A close on leaving must not wait for a speaker change or name a successor, so the
            // delay and the replacement are reset with the class.
            e.videotype = closedClass(e.termsrcid.videoid);
            e.isDelay = false;
            e.replaceid = slothjson::RTermVideoId_t();
            ext.push_back(e);
        }
        ext.insert(ext.end(), forwardedClosed.begin(), forwardedClosed.end());
        set.ext_params = ext;
        std::vector<slothjson::RSDKTransOptions_t> trans;
        for (slothjson::RSDKTransOptions_t t : set.trans_params) {
            if (t.trans_options.empty())
                continue;
            t.trans_options.clear();
            trans.push_back(t);
        }
        set.trans_params = trans;
    }
    // The same flags serve as both readiness checks, so each screen's own set-up decides between
    // message and direct close. Sets left without entries are skipped there.
    sendMessage_SelectVideo_V2(stored, m_modeInitFinished, true);
}

// Closes the streams of one screen whose connection ended, and stores that state. It returns
// without effect if there are no stored parameters, no screen of the mode or no set for it.
void RSelectVideoThread::handleSelectStream_Disconnect(int modeId)
{
    RRevisionLocker hold(m_lock, m_inputs);
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    slothjson::RSelectStreams_t streams = c->selectReceiveParams();
    if (streams.params.empty())
        return;
    const slothjson::RScreen_t *screen = screenOfMode(modeId);
    if (!screen)
        return;
    // Leads into the local copy, so the changes made through it are part of what is written back
    // to the cache below.
    slothjson::RSelectStreamOptions_t *found = setOfUid(streams.params, screen->id);
    if (!found)
        return;
    for (slothjson::RSelectOptions_t &e : found->ext_params) {
        e.videotype = 0;
        e.replaceid.termid = 0;
    }
    dropTarget(found->trans_params, found->ip);
    dropTarget(found->all_trans, found->ip);
    // The screen's set is sent on its own, while the cache gets the full list with the other
    // screens' sets unchanged.
    slothjson::RSelectStreamOptions_t gone = newSet(found->uid, found->ip);
    gone.ext_params = found->ext_params;
    gone.trans_params = found->trans_params;
    gone.all_trans = found->all_trans;
    rtraceLog(2, "{0}::handleSelectStream_Disconnect::updateVideoAndTransNetScreen_V2::data:{1}",
              logName(), text(gone));
    c->updateReceiveParams(streams);
    updateVideoAndTransNetScreen_V2(gone);
}

// Returns a copy taken under the lock, so the caller can read it while later cycles change the
// sets.
RSelectVideoThread::StreamSets RSelectVideoThread::selectStreams() const
{
    RRevisionLocker hold(m_lock, m_inputs);
    return m_selectStreams;
}

// Also a copy under the lock; it shows the changes of the latest comparison, since each run with a
// cache replaces them.
RSelectVideoThread::ModeSelections RSelectVideoThread::changedModeSelects() const
{
    RRevisionLocker hold(m_lock, m_inputs);
    return m_changedModeSelects;
}

} // namespace Zq::RRtc
