// The selection's forwarding to network screens (extenders that show one
// display mode each, in 4K setups): which terminal source goes to which
// screen address in which stream class, recomputed every cycle, and the
// screens' disconnect and exchange events. Both versions run it; the
// version-4 thread reads the roles from its cycle's snapshot.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcExtenderManager.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// Each cycle rebuilds m_termIps, a table that maps a source to the screen addresses it goes to,
// with a class per address, and compares it with the table of the cycle before. handleTrans drives
// this: it reads the screens, drops offline sources, fills the table for remote sources, content
// and the own video, and turns differences into m_transOptions and the stored receive parameters.
// endCycle sends those parameters if they changed. The disconnect and exchange handlers run under
// the lock and set flags that a later cycle acts on.
constexpr int kShareSource = RTermSrcId::kShareSource;
constexpr int kDesktopOpen = 15;
constexpr int kDesktopClose = 16;

// Streams are forwarded only to extenders on this network: a screen entry
// that came with any other address never gets a stream.
bool localLiteral(const std::string &ip)
{
    return RRtcExtenderManager::isLocalAddress(ip);
}

// The null test comes first because screenOfMode can return null for a mode without a screen. An
// entry with a negative id counts as no screen even if its address is local.
bool usable(const slothjson::RScreen_t *screen)
{
    return screen && screen->id >= 0 && localLiteral(screen->options.ip_options.ip);
}

// The result names the primary video of the terminal that holds the role. Callers treat a terminal
// id of 0 as nobody holding it.
RTermSrcId sourceOfRole(RRazUvodaCache &c, Zq::eTerminalType role)
{
    const std::uint32_t id = c.selectConfTermIdByType(role);
    const Zq::RRazUvodaItemState state = c.termState(id);
    return RTermSrcId(id, state.selectPrimryVideoId(), state.suid());
}

bool videoOpen(RRazUvodaCache &c, const RTermSrcId &source)
{
    return c.termState(source.terId()).videoState(source.srcId()) == Zq::Open;
}

} // namespace

void RSelectVideoThread::forwardRequests(const Requests &requests)
{
    // The first-connect flags as the cycle began (the cycle clears them
    // when it ends); the set-up flags as they are.
    const ModeFlags first = m_modeFirstConnect;
    const ModeFlags done = m_modeInitFinished;
    handleTrans(requests, first, done);
}

// A mode counts as set up only if both the flags handed in and the live m_modeInitFinished say so.
// With a snapshot in done, a mode reset since the snapshot was taken is therefore refused. A mode
// missing from either map is not finished.
bool RSelectVideoThread::finished(const ModeFlags &done, int mode)
{
    const auto d = done.find(mode);
    const auto own = m_modeInitFinished.find(mode);
    return d != done.end() && d->second && own != m_modeInitFinished.end() && own->second;
}

void RSelectVideoThread::updateTermIps(const RTermSrcId &source, const Addresses &addresses,
                                       TransTable &table)
{
    // Keys compare by terminal and source id only, so the suid a source
    // carries does not make a second entry.
    table[source] = addresses;
}

// Copies the whole address set of each source that reaches ip, not just the entry for ip. A source
// shown on screens A and B is listed with both when only A has connected anew.
void RSelectVideoThread::resendToScreen(const TransTable &table, const std::string &ip,
                                        TransTable &result)
{
    for (const auto &[source, addresses] : table)
        if (addresses.count(ip))
            updateTermIps(source, addresses, result);
}

void RSelectVideoThread::removeOfflineTransIp(TransTable &table)
{
    RRazUvodaCache *c = cache();
    // Without a cache the list is empty, so only content entries survive. Content is kept
    // regardless, because its source id is not looked up among the online sources.
    const std::list<RTermSrcId> online =
        c ? c->layoutOnlineTermSrcs_ordered() : std::list<RTermSrcId>();
    for (auto it = table.begin(); it != table.end();) {
        if (it->first.srcId() == kShareSource || isInTermList(it->first, online))
            ++it;
        else
            it = table.erase(it);
    }
}

// The table must be rebuilt in this order: prune, copy to previous, clear, fill with remote
// sources and content, then add the own video. Only then can the two tables be compared. Outside
// 4K both fill steps add nothing, so the table ends empty.
void RSelectVideoThread::handleTrans(const Requests &requests, const ModeFlags &first,
                                     const ModeFlags &done)
{
    RRazUvodaCache *c = cache();
    // Cleared ahead of every early return, so transOptions() shows a list only if this cycle got
    // as far as handing one on.
    m_transOptions.clear();
    if (!c)
        return;
    m_netScreens = c->selectScreens();
    for (const slothjson::RScreen_t &s : m_netScreens.screens) {
        const std::string &ip = s.options.ip_options.ip;
        // The insert into m_rejectedIps succeeds just once per address, which keeps a cycle that
        // runs again and again from logging the same screen each time. An empty address is passed
        // over silently.
        if (!ip.empty() && !localLiteral(ip) && m_rejectedIps.insert(ip).second)
            rtraceLog(3,
                      "RSelectVideoThread::handleTrans::screen of mode {0} not forwarded to, "
                      "not a local address: {1}",
                      s.options.modeid, ip);
    }
    // Done before the copy is taken, so a source that went offline is missing from previous too
    // and is not reported as a removal by changeTransIps.
    removeOfflineTransIp(m_termIps);
    const TransTable previous = m_termIps;
    m_termIps.clear();
    handleSelectVideoTrans(requests, done, first);
    handleLocalTrans(previous, done);
    if (!c->is4K() || !m_running.load())
        return;
    // The changes only decide whether anything goes out. What goes out comes from allTransIps, so
    // one changed source makes the unchanged ones go along with it.
    const TransTable changes = changeTransIps(previous, first);
    std::list<slothjson::RSDKTransOptions_t> screens;
    if (!changes.empty())
        screens = handleUpdateTranNetScreen(allTransIps(previous, first));
    // While the screens are exchanged nothing is handed on; the first
    // cycle after the exchange sends the full lists of the screens that
    // connected anew.
    if ((screens.empty() && !m_modeSelectChanged) || m_extrlExchanging)
        return;
    m_transOptions = screens;
    // What the screens receive and which forwardings reach them, stored for
    // the end of the cycle to send when it changed.
    slothjson::RSelectStreams_t fresh;
    // An empty result leaves the stored parameters as they were. This can happen when
    // m_modeSelectChanged lets the cycle get here with no screens to hand on.
    fresh.params = makeSelectStream_V2(TransList(screens.begin(), screens.end()), done);
    if (!fresh.params.empty() && haveChanged(c->selectReceiveParams(), fresh)) {
        m_receiveParamsChanged = true;
        c->updateReceiveParams(fresh);
    }
}

// Sends what the cache holds rather than a list of its own, so it has to run after handleTrans has
// stored the cycle's parameters. An exchange in progress holds the message back here as well.
void RSelectVideoThread::endCycle()
{
    RRazUvodaCache *c = cache();
    if (!c || !c->is4K())
        return;
    const slothjson::RSelectStreams_t stored = c->selectReceiveParams();
    if (!stored.params.empty() && m_receiveParamsChanged && !m_extrlExchanging)
        sendMessage_SelectVideo_V2(stored, m_modeInitFinished, false);
}

// Drops requests for terminal 0 and for the own terminal, and points content requests at the
// current sharer. The table itself is filled in handleSelectVideoTrans_V1, in 4K only.
RSelectVideoThread::Requests RSelectVideoThread::handleSelectVideoTrans(const Requests &requests,
                                                                        const ModeFlags &done,
                                                                        const ModeFlags &first)
{
    RRazUvodaCache *c = cache();
    Requests out;
    if (!c)
        return out;
    const RTermSrcId own = sourceOfRole(*c, Zq::eTerminalType_Own);
    const std::uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    for (const VimoroRtc::RequestVideoParam &r : requests) {
        if (r.terId == 0)
            continue;
        VimoroRtc::RequestVideoParam copy = r;
        // A content request may name some other terminal or source. With sharer 9, a request for
        // terminal 7 with video_type 15 becomes terminal 9 with kShareSource, still with type 15.
        if (r.video_type == kDesktopOpen || r.video_type == kDesktopClose) {
            copy.terId = static_cast<int32_t>(sharer);
            copy.srcid = kShareSource;
        }
        // The test uses the terminal id as it was requested, not the sharer id that may have been
        // written into the copy.
        if (static_cast<std::uint32_t>(r.terId) != own.terId())
            out.push_back(copy);
    }
    if (c->is4K())
        handleSelectVideoTrans_V1(out, done, first);
    return out;
}

// Walks the online sources and, for each, the modes that show it, collecting one address per
// usable screen. The own terminal is left out here because handleLocalTrans adds it under its own
// rules.
void RSelectVideoThread::handleSelectVideoTrans_V1(Requests &, const ModeFlags &done,
                                                   const ModeFlags &first)
{
    const ForwardingView view = forwardingView();
    const std::uint32_t local = view.local.terId();
    const std::uint32_t sharer = view.sharer;
    const RTermSrcId &speaker = view.speaker;
    const RTermSrcId oldSpeaker = m_oldSpeakerId;
    const bool delay = m_speakDelay;
    std::list<RTermSrcId> online = view.online;
    // Content is not part of the online list, so it is added by hand for as long as somebody
    // shares.
    if (sharer != 0)
        online.push_back(RTermSrcId(sharer, kShareSource));
    for (const RTermSrcId &source : online) {
        if (source.terId() == 0 || source.terId() == local)
            continue;
        Addresses addresses;
        slothjson::RSDKTransOptions_t screen;
        screen.termid = static_cast<int>(source.terId());
        screen.videoid = source.srcId();
        bool firstConnect = false;
        const bool speaking = source == speaker || source == oldSpeaker;
        for (const RRtcModeRectSelect &bean : m_mode_rect_select_beans) {
            // A layout may still carry an earlier sharer's terminal id for content. Replacing it
            // with the current sharer makes the comparison below match; the suid is kept as the
            // layout had it.
            RTermSrcId shown = bean.rectSelectBean().termId();
            if (shown.srcId() == kShareSource)
                shown = RTermSrcId(sharer, kShareSource, shown.suid());
            if (shown != source)
                continue;
            // Noted before the set-up test, so a source on a newly connected screen gets its table
            // entry even while that mode is not yet finished.
            const auto f = first.find(bean.mode());
            const bool fc = f != first.end() && f->second;
            firstConnect = firstConnect || fc;
            if (!finished(done, bean.mode()))
                continue;
            // The speakers of a running hand-over keep what they have until
            // it ends, unless their screen has just connected.
            if (delay && !fc && speaking)
                continue;
            handleSelectVideoNetScreen(bean.mode(), shown, addresses, screen);
        }
        // An online source that no screen shows is stored with an empty set. That is what makes
        // its removal visible: going from one address to none changes the size. Speakers held back
        // by the hand-over get no entry at all, which changeTransIps allows for.
        if (!delay || !speaking || firstConnect)
            updateTermIps(source, addresses, m_termIps);
    }
}

// Adds the screen of one mode to the source's targets, or nothing if the camera video is closed or
// the screen is not usable.
void RSelectVideoThread::handleSelectVideoNetScreen(int mode, const RTermSrcId &source,
                                                    Addresses &addresses,
                                                    slothjson::RSDKTransOptions_t &screen)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // Content has no camera state to ask for, so it skips the open test.
    if (source.srcId() != kShareSource && !videoOpen(*c, source))
        return;
    const slothjson::RScreen_t *net = screenOfMode(mode);
    if (!usable(net))
        return;
    RTermSrcId key = source;
    // The suid in a layout entry can differ from the terminal's present one, so the lookup of the
    // selected class uses the suid from the cache.
    if (source.srcId() == kShareSource)
        key = RTermSrcId(source.terId(), kShareSource, c->termState(source.terId()).suid());
    const int cls = c->selected(key).videoParam().video_type;
    slothjson::RTranNetScreenOptions_t target;
    target.ip = net->options.ip_options.ip;
    target.videotype = cls;
    screen.trans_options.push_back(target);
    // emplace keeps the first class if two modes share an address.
    addresses.emplace(target.ip, cls);
}

// Adds the own video, which needs no request from the engine: its targets follow from the layout
// and from whether the video is open. Without layout entries or an own terminal the table is left
// alone.
void RSelectVideoThread::handleLocalTrans(const TransTable &previous, const ModeFlags &done)
{
    RRazUvodaCache *c = cache();
    if (!c || !c->is4K())
        return;
    const RTermSrcId own = sourceOfRole(*c, Zq::eTerminalType_Own);
    if (own.terId() == 0 || m_mode_rect_select_beans.empty())
        return;
    Addresses addresses;
    const bool open = videoOpen(*c, own);
    for (const RRtcModeRectSelect &bean : m_mode_rect_select_beans) {
        const RRtcRectSelectBean b = bean.rectSelectBean();
        if (!b.isValid() || b.termId().terId() != own.terId())
            continue;
        if (open) {
            const slothjson::RScreen_t *net = screenOfMode(bean.mode());
            if (finished(done, bean.mode()) && usable(net))
                addresses.emplace(net->options.ip_options.ip,
                                  c->selected(own).videoParam().video_type);
            // Written on each matching mode with the set gathered so far, so the last write holds
            // the addresses of all of them. If no mode is finished yet, the entry exists but is
            // empty.
            updateTermIps(own, addresses, m_termIps);
        } else {
            // The own video closed: its screens stop showing it.
            const auto p = previous.find(own);
            // The empty entry appears only in the cycle right after the close. In the next one
            // previous holds an empty set, so nothing is written and changeTransIps skips it, and
            // the removal is not repeated.
            if (p != previous.end() && !p->second.empty())
                updateTermIps(own, Addresses(), m_termIps);
        }
    }
}

// Finds the sources whose forwarding differs from the last cycle. Each mode without the
// first-connect flag compares the whole table, not just its own screen; repeated hits are harmless
// because the result is keyed by source. Modes without a screen contribute nothing.
RSelectVideoThread::TransTable RSelectVideoThread::changeTransIps(const TransTable &previous,
                                                                  const ModeFlags &first)
{
    TransTable result;
    RRazUvodaCache *c = cache();
    const RTermSrcId own(c ? c->selectConfTermIdByType(Zq::eTerminalType_Own) : 0, 0);
    const RTermSrcId speaker = forwardingView().speaker;
    const RTermSrcId oldSpeaker = m_oldSpeakerId;
    const RTermSrcId localSelect = localSelectSource();
    const bool delay = m_speakDelay;
    for (const auto &[mode, fc] : first) {
        const slothjson::RScreen_t *net = screenOfMode(mode);
        if (!net)
            continue;
        // A newly connected screen has received nothing yet, so everything that reaches it counts
        // as changed, even if the table is the same as before.
        if (fc) {
            resendToScreen(m_termIps, net->options.ip_options.ip, result);
            continue;
        }
        // A source that had addresses and is gone from the table is reported with an empty set.
        for (const auto &[source, addresses] : previous) {
            if (addresses.empty() || m_termIps.count(source))
                continue;
            // During a hand-over handleSelectVideoTrans_V1 leaves these two out of the table on
            // purpose, so their absence does not count as a removal here.
            if (delay && (source == speaker || source == oldSpeaker))
                continue;
            updateTermIps(source, Addresses(), result);
        }
        for (const auto &[source, addresses] : m_termIps) {
            const auto p = previous.find(source);
            if (p == previous.end()) {
                updateTermIps(source, addresses, result);
                continue;
            }
            // Equal size plus every new address found in the old set means the sets are equal.
            // Going from {A, B} to {A, C} keeps the size at 2, but C is not found, so it counts as
            // changed.
            bool changed = addresses.size() != p->second.size();
            bool classChanged = false;
            for (const auto &[ip, cls] : addresses) {
                const auto o = p->second.find(ip);
                if (o == p->second.end())
                    changed = true;
                else if (o->second != cls)
                    classChanged = true;
            }
            // A remote source's class follows its stream by itself; the own
            // video's and the local selection's are forwarded as chosen.
            if (classChanged && (source == localSelect || source == own))
                changed = true;
            if (changed)
                updateTermIps(source, addresses, result);
        }
    }
    return result;
}

// Makes the same walk as changeTransIps without the comparison, giving the full present state plus
// an empty set for each source that disappeared. If only newly connected screens are in play, it
// is limited to the sources that reach them.
RSelectVideoThread::TransTable RSelectVideoThread::allTransIps(const TransTable &previous,
                                                               const ModeFlags &first)
{
    TransTable result;
    for (const auto &[mode, fc] : first) {
        const slothjson::RScreen_t *net = screenOfMode(mode);
        if (!net)
            continue;
        if (fc) {
            resendToScreen(m_termIps, net->options.ip_options.ip, result);
            continue;
        }
        for (const auto &[source, addresses] : previous)
            if (!addresses.empty() && !m_termIps.count(source))
                updateTermIps(source, Addresses(), result);
        for (const auto &[source, addresses] : m_termIps)
            updateTermIps(source, addresses, result);
    }
    return result;
}

// Turns the table into the engine's form, one item per source. A source with an empty set still
// yields an item, with no targets, so a removal is not lost on the way. Known addresses are judged
// by m_netScreens, which handleTrans refreshes at the start.
std::list<slothjson::RSDKTransOptions_t>
RSelectVideoThread::handleUpdateTranNetScreen(const TransTable &table)
{
    std::list<slothjson::RSDKTransOptions_t> out;
    for (const auto &[source, addresses] : table) {
        slothjson::RSDKTransOptions_t screen;
        screen.termid = static_cast<int>(source.terId());
        screen.videoid = source.srcId();
        for (const auto &entry : addresses) {
            const std::string &ip = entry.first;
            // An address no screen has any more: the version's class for it.
            const bool known = std::any_of(
                m_netScreens.screens.begin(), m_netScreens.screens.end(),
                [&ip](const slothjson::RScreen_t &s) { return s.options.ip_options.ip == ip; });
            slothjson::RTranNetScreenOptions_t target;
            target.ip = ip;
            target.videotype = known ? entry.second : unknownScreenClass();
            rtraceLog(2,
                      "RSelectVideoThread::handleUpdateTranNetScreen::termId:{0},videoId:{1}, "
                      "ip:{2}, ipVideoType:{3}",
                      screen.termid, screen.videoid, target.ip, target.videotype);
            screen.trans_options.push_back(target);
        }
        out.push_back(screen);
    }
    return out;
}

// Resets every hidden screen, whichever mode disconnected, and marks the mode modeId as connecting
// anew if its screen is still visible. The next layout then sends that screen its full list.
void RSelectVideoThread::extrlDisconnect(int modeId)
{
    {
        RRevisionLocker hold(m_lock, m_inputs);
        rtraceLog(2, "{0}::extrlDisconnect::modeId:{1}", logName(), modeId);
        RRazUvodaCache *c = cache();
        const slothjson::RScreens_t screens = c ? c->selectScreens() : slothjson::RScreens_t();
        for (const slothjson::RScreen_t &s : screens.screens) {
            const int mode = s.options.modeid;
            if (s.options.is_hidden) {
                // find is used rather than the index operator so that a mode the maps do not know
                // is not added to them. changeTransIps walks the first-connect map, and an extra
                // key would become an extra mode there.
                const auto f = m_modeInitFinished.find(mode);
                if (f != m_modeInitFinished.end())
                    f->second = false;
                const auto n = m_modeFirstConnect.find(mode);
                if (n != m_modeFirstConnect.end())
                    n->second = false;
            } else if (mode == modeId) {
                const auto n = m_modeFirstConnect.find(mode);
                if (n != m_modeFirstConnect.end())
                    n->second = true;
            }
        }
        forceNextLayout();
    }
}

// From here until extrlExchangedFinished, cycles still rebuild m_termIps, but handleTrans and
// endCycle hand nothing on.
void RSelectVideoThread::extrlExchanged(const slothjson::RUId2ModeIds_t &)
{
    RRevisionLocker hold(m_lock, m_inputs);
    m_extrlExchanging = true;
    rtraceLog(2, "{0}::extrlExchanged", logName());
}

// Marks the exchanged modes as connecting anew before lifting the block, because the table may
// have moved on during the exchange and a plain comparison would miss what was never sent. Modes
// not in the map are ignored and force no layout by themselves.
void RSelectVideoThread::extrlExchangedFinished(const slothjson::RUId2ModeIds_t &pairs)
{
    RRevisionLocker hold(m_lock, m_inputs);
    rtraceLog(2, "{0}::extrlExchangedFinished", logName());
    for (const slothjson::RUId2ModeId_t &p : pairs.uid2modeids) {
        const auto n = m_modeFirstConnect.find(p.modeid);
        if (n == m_modeFirstConnect.end())
            continue;
        n->second = true;
        forceNextLayout();
    }
    m_extrlExchanging = false;
    m_extrlExchangeFinished = true;
}

// Tells whether the list holds an item for the same source with the same targets in any order.
// Unlike isDiffTrans it compares whole targets, not just addresses. An item without a valid
// terminal id is never contained.
bool RSelectVideoThread::isContainTrans(const slothjson::RSDKTransOptions_t &trans,
                                        const std::list<slothjson::RSDKTransOptions_t> &list)
{
    if (trans.termid <= 0)
        return false;
    return std::any_of(list.begin(), list.end(), [&trans](const slothjson::RSDKTransOptions_t &t) {
        if (t.termid != trans.termid || t.videoid != trans.videoid ||
            t.trans_options.size() != trans.trans_options.size())
            return false;
        return std::all_of(t.trans_options.begin(), t.trans_options.end(),
                           [&trans](const slothjson::RTranNetScreenOptions_t &o) {
                               return std::find(trans.trans_options.begin(),
                                                trans.trans_options.end(),
                                                o) != trans.trans_options.end();
                           });
    });
}

// Compares addresses only: the same address with class 2 in one list and 3 in the other is no
// difference. The size test comes first because the search runs from a to b alone.
bool RSelectVideoThread::isDiffTrans(const std::vector<slothjson::RTranNetScreenOptions_t> &a,
                                     const std::vector<slothjson::RTranNetScreenOptions_t> &b)
{
    if (a.size() != b.size())
        return true;
    return std::any_of(a.begin(), a.end(), [&b](const slothjson::RTranNetScreenOptions_t &x) {
        return std::none_of(b.begin(), b.end(), [&x](const slothjson::RTranNetScreenOptions_t &y) {
            return y.ip == x.ip;
        });
    });
}

// Entries come in address order and follow each other without a separator; an empty map gives an
// empty string.
std::string RSelectVideoThread::print_ip(const std::map<std::string, int> &addresses)
{
    std::string out;
    for (const auto &[ip, cls] : addresses)
        out += "ip:" + ip + ",videoType:" + std::to_string(cls);
    return out;
}

// Returns a copy made under the lock, so the caller can walk it while a later cycle rebuilds the
// table.
RSelectVideoThread::TransTable RSelectVideoThread::transTable() const
{
    RRevisionLocker hold(m_lock, m_inputs);
    return m_termIps;
}

std::list<slothjson::RSDKTransOptions_t> RSelectVideoThread::transOptions() const
{
    RRevisionLocker hold(m_lock, m_inputs);
    return m_transOptions;
}

bool RSelectVideoThread::extrlExchanging() const
{
    RRevisionLocker hold(m_lock, m_inputs);
    return m_extrlExchanging;
}

} // namespace Zq::RRtc
