/*
 * Keeps the screens of a conference and the layouts asked for them, and turns both into rectangles
 * bound to terminals. Requests are checked, stored under the recursive m_lock and mostly followed
 * by a layout pass, modeLayoutProcessLocked. The pass settles a style for each shown mode,
 * calculates its rectangles, binds its fixed places again, writes the result to the cache and
 * pushes messages about what changed. Its steps read through passCache() and reuse copies while
 * the revisions of the cache's tables stand still. A chair's conference layout is also translated
 * and offered to the engine by setMasterSyncLayout.
 */
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/meeting/videomode/RModeConfStatus.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"

#include "messages/LurmontOptionsList_t.h"
#include "messages/RFilterNoVideo_t.h"
#include "messages/RModes_t.h"
#include "messages/RScreens_t.h"
#include "messages/RSelectStreams_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RTermSelected_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RLayoutInfosWriter.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RLayoutModels.h"
#include "rtcbusiness/shared/layout/RRazUvodaModeBean.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <limits>
#include <optional>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

// Gives the text that messages and traces carry. setSdkLayoutData and useZQTemplateLayoutsLocked
// also compare records through it: two records count as equal when their texts are.
template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Loads into a record of its own first, so that a text that fails half way leaves the caller's
// record as it was.
template <typename T> bool decode(const std::string &data, T &record)
{
    T loaded;
    if (!slothjson::load_from_string(data, loaded))
        return false;
    record = loaded;
    return true;
}

// The range of mode ids accepted from callers, both ends included. It admits the screen modes
// 10001 to 10003 and the ids from 10500 that removeScreen sets aside; -1 and 11001 are refused.
bool validModeId(int mode)
{
    return mode >= 0 && mode <= 11000;
}

// Network screens are named by a literal address only: a host name would
// make the layout resolve names on the caller's thread.
bool literalIp(const std::string &ip)
{
    // Sized for the longer of the two address families, so one buffer serves both calls. The
    // parsed bytes are dropped; only the result 1, a complete literal, counts, so an empty text or
    // a host name gives false.
    unsigned char buf[sizeof(struct in6_addr)];
    return inet_pton(AF_INET, ip.c_str(), buf) == 1 || inet_pton(AF_INET6, ip.c_str(), buf) == 1;
}

RRect toRect(const slothjson::RRect_t &r)
{
    return {r.top_left.x, r.top_left.y, r.size.w, r.size.h};
}

// The style the user interface sees: every lecture style reads as 100.
int reportedStyle(int style)
{
    // So 101, 104 and 108 read as 100, while 109, 30 and -1 stay as they are. The setters turn 100
    // back into 104, so a layout of style 106 that is read and then set again arrives as 104.
    return style > 100 && style <= 108 ? 100 : style;
}

// The one view is marked not valid, so selectGeometryLocked gives an empty rectangle for the mode
// until a geometry is stored. handleAllModeLayout uses the same record for a shown id the table
// does not know.
slothjson::RMode_t defaultMode(int modeId, int pri, int style)
{
    slothjson::RMode_t mode;
    mode.modeid = modeId;
    mode.options.modeId = modeId;
    mode.options.pri = pri;
    mode.options.style = style;
    slothjson::RViewOptions_t view;
    view.pri = 0;
    view.is_valid = false;
    mode.options.views.push_back(view);
    return mode;
}

} // namespace

// initScreen runs as this class has it: a call made in a constructor does not reach an override in
// a derived class, whose own start has to come from its own constructor or a later call.
RModeMgrBusinessV3::RModeMgrBusinessV3(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    initScreen();
}

RModeMgrBusinessV3::~RModeMgrBusinessV3()
{
    releaseCurrentLayout();
}

// Tells the cache that each mode has no style any more, -1, and drops the objects. Only what the
// objects carry goes: the requested layouts in the local, master and pending maps stay.
void RModeMgrBusinessV3::releaseCurrentLayout()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    for (auto &[mode, object] : m_layouts) {
        if (c)
            c->updateModeLayoutStyle(mode, -1);
        object.reset();
    }
    m_layouts.clear();
    // What was applied to the objects went with them.
    m_appliedSelections.clear();
}

// The caller owns the result. The signature is the one installAtLoad registers, which lets a
// manager be made through the seam without naming this class.
std::unique_ptr<RRtcModeManagerSeam> RModeMgrBusinessV3::make(const RRtcBusinessConfig &config)
{
    return std::make_unique<RModeMgrBusinessV3>(config);
}

// ---- screens -------------------------------------------------------------

void RModeMgrBusinessV3::initScreen()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    LayoutXmlStore *store = LayoutXmlStore::instance();
    // Three sources in order: the modes the cache has, those of the layout store, then the
    // built-in ones. The first that is not empty is used whole; they are not merged.
    slothjson::RModes_t modes = c->selectModes();
    if (modes.modes.empty())
        modes = store->modes();
    if (modes.modes.empty()) {
        // The built-in screen modes: the main screen in lecture, the second
        // and third screens one window each.
        modes.modes.push_back(defaultMode(10001, 0, 104));
        modes.modes.push_back(defaultMode(10002, 1, 1));
        modes.modes.push_back(defaultMode(10003, 2, 1));
    }
    // A view that is not valid counts as having no geometry, so on the 4K product every stored
    // geometry of the modes is put aside until a new one comes in.
    if (c->is4K())
        for (auto &mode : modes.modes)
            for (auto &view : mode.options.views)
                view.is_valid = false;
    c->screenTable()->updateAllModes(modes);
    slothjson::RScreens_t screens = c->selectScreens();
    // Screens from the store are written to the cache; screens the cache already has are only
    // read.
    if (screens.screens.empty()) {
        screens = store->screens();
        c->updateAllScreens(screens);
    }
    for (const auto &screen : screens.screens) {
        const int id = screen.options.modeid;
        // Only the three screen modes get a starting layout; a screen with another id, such as
        // 10501, is passed over.
        if (id < 10001 || id > 10003)
            continue;
        const slothjson::RMode_t mode = c->selectModeByModeId(id);
        // An entry with a style and no selections: the mode shows the layout's own places. The
        // mode of priority 0 gets the same entry in the local layouts, because once a mode has a
        // layout object the pass reads the local or master map and no longer the pending one.
        m_pendingLayouts[id].emplace(mode.options.style, Beans());
        if (mode.options.pri == 0)
            m_localLayouts[id].emplace(mode.options.style, Beans());
    }
}

// Hides every screen and gives the modes their starting styles again. resetState calls it after
// emptying the layout maps, so the entries added below carry the new styles and not those of the
// finished conference.
void RModeMgrBusinessV3::resetScreen()
{
    rtraceLog(2, "RModeMgrBusinessBase::resetScreen");
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    slothjson::RScreens_t screens = c->selectScreens();
    for (auto &screen : screens.screens)
        screen.options.is_hidden = true;
    c->updateAllScreens(screens);
    // The style the layout store configures for the main screen: the cache's
    // record holds the style the finished conference left.
    int mainStyle = kLectureStyle;
    for (const auto &configured : LayoutXmlStore::instance()->modes().modes)
        if (configured.modeid == kMainMode)
            mainStyle = configured.options.style;
    slothjson::RModes_t modes = c->selectModes();
    for (auto &mode : modes.modes) {
        // The id follows the priority: priority 0 is the main mode and priority 2 is kMainMode +
        // 2. Modes beyond the main one go back to style 1.
        const int id = kMainMode + mode.options.pri;
        mode.options.modeId = id;
        mode.options.style = mode.options.pri == 0 ? mainStyle : 1;
        // An entry that is already there is kept, so a call without emptied maps does not
        // overwrite a requested layout.
        if (m_pendingLayouts.count(id) == 0)
            m_pendingLayouts[id].emplace(mode.options.style, Beans());
        if (mode.options.pri == 0 && m_localLayouts.count(id) == 0)
            m_localLayouts[id].emplace(mode.options.style, Beans());
    }
    c->screenTable()->updateAllModes(modes);
}

// Hidden screens count too. An empty address is refused first, since screens recorded without an
// address would match it.
bool RModeMgrBusinessV3::isScreenExist(const std::string &ip)
{
    RRazUvodaCache *c = cache();
    if (!c || ip.empty())
        return false;
    for (const auto &screen : c->selectScreens().screens)
        if (screen.options.ip_options.ip == ip)
            return true;
    return false;
}

// Gives every view of the mode the same geometry, both in this manager's store, keyed by the
// view's priority, and in the cache's mode table. The cache is used unchecked: updateScreen and
// addScreen come here only after testing it.
void RModeMgrBusinessV3::viewsToGeometry(int mode, const slothjson::RRect_t &geo)
{
    RRazUvodaCache *c = cache();
    slothjson::RModes_t modes = c->selectModes();
    for (auto &m : modes.modes) {
        if (m.modeid != mode)
            continue;
        for (auto &view : m.options.views) {
            slothjson::Lurmont_t layout;
            layout.modeid = mode;
            layout.pri = view.pri;
            layout.geo = geo;
            view.geo = geo;
            updateGeometryByModeV2(mode, layout);
        }
    }
    c->screenTable()->updateAllModes(modes);
}

// Shows the hidden screen with this address and gives it the mode id that follows the screens in
// use. An address no screen has gives an empty record. A screen already shown or initialised is
// returned as stored, so a second call with another size changes nothing.
slothjson::RScreen_t RModeMgrBusinessV3::updateScreen(const std::string &ip, int width, int height)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::updateScreen:start ip:{0},w:{1}, h:{2}", ip, width, height);
    RRazUvodaCache *c = cache();
    if (!c || !literalIp(ip) || width <= 0 || height <= 0) {
        rtraceLog(4, "RModeMgrBusinessBase::updateScreen: refused ip:{0} size:{1}x{2}", ip, width,
                  height);
        return slothjson::RScreen_t();
    }
    slothjson::RScreens_t screens = c->selectScreens();
    auto found = std::find_if(screens.screens.begin(), screens.screens.end(),
                              [&](const auto &s) { return s.options.ip_options.ip == ip; });
    rtraceLog(2, "RModeMgrBusinessBase::updateScreen:oldScreen::is_hidden:{0},is_init:{1}",
              found != screens.screens.end() && found->options.is_hidden,
              found != screens.screens.end() && found->options.is_init);
    if (found == screens.screens.end())
        return slothjson::RScreen_t();
    if (!found->options.is_hidden || found->options.is_init)
        return *found;
    slothjson::RScreen_t updated = *found;
    const int oldMode = updated.options.modeid;
    rtraceLog(2, "RModeMgrBusinessBase::updateScreen:oldModeId::{0}", oldMode);
    updated.options.ip_options.ip = ip;
    updated.options.is_init = true;
    updated.options.is_hidden = false;
    updated.options.resolution.size.w = width;
    updated.options.resolution.size.h = height;
    // In a conference the shown screens are counted, outside one the initialised ones. This screen
    // is not among them yet, as the list still holds its old record: with two counted it gets
    // kMainMode + 2 and the name "screen3".
    int count = m_screenCount.load();
    const bool inConference = c->selectConfActivity() != 0;
    if (!inConference)
        count = static_cast<int>(std::count_if(screens.screens.begin(), screens.screens.end(),
                                               [](const auto &s) { return s.options.is_init; }));
    const int newMode = count + kMainMode;
    updated.options.name = "screen" + std::to_string(count + 1);
    if (inConference)
        rtraceLog(2,
                  "RModeMgrBusinessBase::updateScreen:oldScreen::oldScreen.options.name:{0},"
                  "modeid:{1}",
                  updated.options.name, newMode);
    else
        rtraceLog(2, "RModeMgrBusinessBase::updateScreen:iScreenCount:{0}", count);
    auto holderOf = [&](int mode) {
        return std::find_if(screens.screens.begin(), screens.screens.end(),
                            [&](const auto &s) { return s.options.modeid == mode; });
    };
    if (newMode == oldMode) {
        const auto same = holderOf(oldMode);
        if (same != screens.screens.end())
            *same = updated;
        else
            screens.screens.push_back(updated);
    } else {
        // Both records are looked up before either id is written: once the holder has taken the
        // old id, a search for it could find the wrong screen. The hidden holder and this screen
        // swap ids, so no id ends up on two screens. Without a hidden holder the list stays as it
        // was.
        const auto holder = holderOf(newMode);
        const auto self = holderOf(oldMode);
        if (holder != screens.screens.end() && self != screens.screens.end() &&
            holder->options.is_hidden) {
            holder->options.modeid = oldMode;
            updated.options.modeid = newMode;
            *self = updated;
            rtraceLog(2,
                      "RModeMgrBusinessBase::updateScreen:oldMode::modeid:{0}, id:{1}, ip:{2}, "
                      "size:[width:{3}, height:{4}]",
                      holder->options.modeid, holder->id, holder->options.ip_options.ip,
                      holder->options.resolution.size.w, holder->options.resolution.size.h);
            rtraceLog(2,
                      "RModeMgrBusinessBase::updateScreen:newMode::modeid:{0}, id:{1}, ip:{2}, "
                      "size:[width:{3}, height:{4}]",
                      updated.options.modeid, updated.id, updated.options.ip_options.ip,
                      updated.options.resolution.size.w, updated.options.resolution.size.h);
        }
    }
    c->updateAllScreens(screens);
    // Read back from the cache, since the geometry belongs under the id the screen really ended
    // with. The stored record is also what the caller gets, not the draft made above.
    for (const auto &s : c->selectScreens().screens) {
        if (s.options.ip_options.ip != ip)
            continue;
        slothjson::RRect_t geo;
        geo.size.w = width;
        geo.size.h = height;
        viewsToGeometry(s.options.modeid, geo);
        updated = s;
        break;
    }
    // A screen set up here ends the reset. Left set, the flag would have the next pass write every
    // mode's rectangles and own places again even where nothing changed.
    m_resetPending = false;
    for (const auto &s : c->selectScreens().screens)
        rtraceLog(2,
                  "RModeMgrBusinessBase::updateScreen:modeid:{0}, id:{1}, ip:{2}, "
                  "size:[width:{3}, height:{4}]",
                  s.options.modeid, s.id, s.options.ip_options.ip, s.options.resolution.size.w,
                  s.options.resolution.size.h);
    rtraceLog(2, "RModeMgrBusinessBase::updateScreen:end");
    return updated;
}

// Records a screen as initialised but hidden; screenFinished shows it. Only ids 10001 to 10003 are
// taken, and the address may be empty but not a host name. No layout pass runs, so no layout is
// announced from here.
bool RModeMgrBusinessV3::addScreen(const slothjson::RScreen_t &screen)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    const int mode = screen.options.modeid;
    rtraceLog(2, "RModeMgrBusinessBase::addScreen:start modeId:{0},screenId:{1}, ip:{2}", mode,
              screen.id, screen.options.ip_options.ip);
    if (!c || mode < 10001 || mode > 10003 ||
        (!screen.options.ip_options.ip.empty() && !literalIp(screen.options.ip_options.ip))) {
        rtraceLog(4, "RModeMgrBusinessBase::addScreen:mode err");
        return false;
    }
    slothjson::RScreens_t screens = c->selectScreens();
    const auto same = std::find_if(screens.screens.begin(), screens.screens.end(),
                                   [&](const auto &s) { return s.id == screen.id; });
    // The screen's own id decides: a known one is updated in place, so that adding it twice leaves
    // one record.
    if (same != screens.screens.end()) {
        same->options.is_init = true;
        same->options.is_hidden = true;
        same->options.modeid = mode;
        same->options.ip_options.ip = screen.options.ip_options.ip;
        same->options.ip_options.is_valid = true;
    } else {
        slothjson::RScreen_t added = screen;
        added.options.is_init = true;
        added.options.is_hidden = true;
        added.options.ip_options.is_valid = true;
        screens.screens.push_back(added);
    }
    c->updateAllScreens(screens);
    // Stored under the mode although the screen is still hidden, so the first pass that shows it
    // can find a geometry.
    viewsToGeometry(mode, screen.options.resolution);
    rtraceLog(2, "RModeMgrBusinessBase::addScreen:end");
    return true;
}

// Returns the mode id the removed screen ended with. -1 comes back both for a refused call and
// when the screen was only hidden where it stood. The pass and the messages are left to
// removeScreenFinished.
int RModeMgrBusinessV3::removeScreen(int modeId)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::removeScreen:start modeid:{0}", modeId);
    RRazUvodaCache *c = cache();
    if (!c || !validModeId(modeId)) {
        rtraceLog(4, "RModeMgrBusinessBase::removeScreen:mode err");
        return -1;
    }
    slothjson::RScreens_t screens = c->selectScreens();
    // In order of mode id, so that the screens that close the gap below keep their sequence in the
    // stored list. Equal ids keep their order.
    std::stable_sort(
        screens.screens.begin(), screens.screens.end(),
        [](const auto &a, const auto &b) { return a.options.modeid < b.options.modeid; });
    const auto removed = std::find_if(screens.screens.begin(), screens.screens.end(),
                                      [&](const auto &s) { return s.options.modeid == modeId; });
    if (removed == screens.screens.end()) {
        rtraceLog(4, "RModeMgrBusinessBase::removeScreen:mode err");
        return -1;
    }
    const int count = m_screenCount.load();
    // The highest shown screen only hides: no other moves, so no new mode
    // id comes of it.
    int newMode = -1;
    // With one shown screen any id is only hidden; with two it is 10002 and with three 10003 that
    // leaves no gap behind.
    if (count == 1 || (count == 2 && modeId == 10002) || (count == 3 && modeId == 10003)) {
        removed->options.is_init = false;
        removed->options.is_hidden = true;
        rtraceLog(2,
                  "RModeMgrBusinessBase::removeScreen:delScreen:modeid:{0}, id:{1}, ip:{2}, "
                  "m_nScreenCount:{3}",
                  removed->options.modeid, removed->id, removed->options.ip_options.ip, count);
    } else {
        // Copied before erase, which destroys the element the iterator points at.
        slothjson::RScreen_t gone = *removed;
        gone.options.is_init = false;
        gone.options.is_hidden = true;
        screens.screens.erase(removed);
        std::vector<slothjson::RScreen_t> aside;
        std::vector<slothjson::RScreen_t> kept;
        // Starts at the removed id and goes up by one for each screen that moves down. Removing
        // 10001 of three makes 10002 and 10003 into 10001 and 10002, and result reaches 10003, the
        // id left free for the removed screen, which is then named "screen3".
        int result = modeId;
        for (auto &s : screens.screens) {
            // Ids from 10500 up take no part in the numbering: they are neither moved down nor
            // counted below, and go back to the end of the list.
            if (s.options.modeid >= 10500) {
                aside.push_back(s);
                continue;
            }
            // The screens above the removed one close the gap.
            if (!s.options.ip_options.ip.empty() && s.options.is_init &&
                s.options.modeid > modeId) {
                --s.options.modeid;
                ++result;
            }
            kept.push_back(s);
        }
        // In a conference the removed screen goes behind those still shown: with two of them left
        // it gets kMainMode + 2, whatever the loop above counted.
        if (c->selectConfActivity() != 0)
            result =
                static_cast<int>(std::count_if(
                    kept.begin(), kept.end(), [](const auto &s) { return !s.options.is_hidden; })) +
                kMainMode;
        gone.options.modeid = result;
        gone.options.name = "screen" + std::to_string(result - 10000);
        rtraceLog(2, "RModeMgrBusinessBase::removeScreen:delScreen:modeid:{0}, id:{1}", result,
                  gone.id);
        newMode = result;
        kept.push_back(gone);
        kept.insert(kept.end(), aside.begin(), aside.end());
        screens.screens.assign(kept.begin(), kept.end());
    }
    for (const slothjson::RScreen_t &s : screens.screens)
        rtraceLog(2,
                  "RModeMgrBusinessBase::removeScreen::before:id:{0}, modeid:{1}, ip:{2}, "
                  "size:[width:{3}, height:{4}]",
                  s.id, s.options.modeid, s.options.ip_options.ip, s.options.resolution.size.w,
                  s.options.resolution.size.h);
    c->updateAllScreens(screens);
    // Counted again from the stored list, so m_screenCount follows what the cache holds and not
    // the draft. Screens that were set aside count as well when they are shown.
    const slothjson::RScreens_t stored = c->selectScreens();
    const int shown = static_cast<int>(
        std::count_if(stored.screens.begin(), stored.screens.end(),
                      [](const slothjson::RScreen_t &s) { return !s.options.is_hidden; }));
    rtraceLog(2, "RModeMgrBusinessBase::removeScreen:screenCount:{0}, oldCout:{1}", shown, count);
    if (shown != count) {
        m_screenCount.store(shown);
        rtraceLog(2, "RModeMgrBusinessBase::removeScreen:end");
    }
    return newMode;
}

// The second half of a removal: lays out the remaining screens and tells each its layout. With
// m_forceLayoutMessage set, sendLayoutIfChanged sends the layouts even when the main mode's
// selections stayed the same. The flag is cleared at the end, also because handleAllModeLayout
// sets it on its own during a pass.
void RModeMgrBusinessV3::removeScreenFinished()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    m_forceLayoutMessage = true;
    if (m_screenCount.load() != 0)
        modeLayoutProcessLocked();
    // Each shown screen the pass did not announce is told its layout.
    if (RRazUvodaCache *c = cache())
        for (int mode : c->modes())
            if (m_changedModes.count(mode) == 0)
                sendLayoutChanged_V2(mode);
    sendFilterNoVideoChanged();
    m_forceLayoutMessage = false;
}

// Marks the listed screens as shown, then lays everything out. The marks are made on a copy, so an
// id out of range ends the call with nothing stored, not even for the ids before it. An id no
// screen has is passed over.
void RModeMgrBusinessV3::screenFinished(const std::vector<int> &modeIds)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::screenFinished:start");
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    slothjson::RScreens_t screens = c->selectScreens();
    for (const slothjson::RScreen_t &s : screens.screens)
        rtraceLog(2,
                  "RModeMgrBusinessBase::screenFinished::oldScreens:modeid:{0}, id:{1}, ip:{2}, "
                  "isHidden:{3}",
                  s.options.modeid, s.id, s.options.ip_options.ip, s.options.is_hidden);
    for (int mode : modeIds) {
        if (!validModeId(mode)) {
            rtraceLog(4, "RModeMgrBusinessBase::screenFinished:mode err");
            return;
        }
        rtraceLog(2, "RModeMgrBusinessBase::screenFinished:modeId:{0}", mode);
        const auto it = std::find_if(
            screens.screens.begin(), screens.screens.end(),
            [mode](const slothjson::RScreen_t &s) { return s.options.modeid == mode; });
        if (it != screens.screens.end()) {
            it->options.is_init = true;
            it->options.is_hidden = false;
        }
    }
    c->updateAllScreens(screens);
    for (const slothjson::RScreen_t &s : screens.screens)
        rtraceLog(2,
                  "RModeMgrBusinessBase::screenFinished:modeid:{0}, id:{1}  ip:{2}, isHidden:{3}",
                  s.options.modeid, s.id, s.options.ip_options.ip, s.options.is_hidden);
    const int shown = static_cast<int>(
        std::count_if(screens.screens.begin(), screens.screens.end(),
                      [](const slothjson::RScreen_t &s) { return !s.options.is_hidden; }));
    rtraceLog(2, "RModeMgrBusinessBase::screenFinished:screenCount:{0}, oldCout:{1}", shown,
              m_screenCount.load());
    // Stored before the pass, which stops at a count of 0 and takes one off the item count for
    // each further screen.
    m_screenCount.store(shown);
    m_forceLayoutMessage = true;
    modeLayoutProcessLocked();
    sendFilterNoVideoChanged();
    m_forceLayoutMessage = false;
    // Every shown screen the pass did not announce is told its layout, as
    // after a removal.
    for (int mode : c->modes())
        if (m_changedModes.count(mode) == 0)
            sendLayoutChanged_V2(mode);
    rtraceLog(2, "RModeMgrBusinessBase::screenFinished:end");
}

// Of each pair only the mode id is read. Each listed mode is told its layout after the pass
// whether or not the pass announced it, so a mode whose layout stayed the same is told as well.
void RModeMgrBusinessV3::exchangedScreen(const slothjson::RUId2ModeIds_t &pairs)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::exchangeScreen:start");
    modeLayoutProcessLocked();
    for (const slothjson::RUId2ModeId_t &p : pairs.uid2modeids)
        sendLayoutChanged_V2(p.modeid);
    rtraceLog(2, "RModeMgrBusinessBase::exchangeScreen:end");
}

slothjson::RScreen_t RModeMgrBusinessV3::selectScreenById(int id)
{
    RRazUvodaCache *c = cache();
    return c ? c->selectScreenById(id) : slothjson::RScreen_t();
}

void RModeMgrBusinessV3::storeScreen(const slothjson::RScreen_t &screen)
{
    if (RRazUvodaCache *c = cache())
        c->updateScreen(screen);
}

// The style in the cache's mode table, or -1 without a cache. The style of the object that is laid
// out can differ until the next pass; selectLayoutStyle gives that one.
int RModeMgrBusinessV3::selectModeStyle(int modeId)
{
    RRazUvodaCache *c = cache();
    return c ? c->selectModeByModeId(modeId).options.style : -1;
}

void RModeMgrBusinessV3::updateModeStyleByModeId(int modeId, int style)
{
    if (RRazUvodaCache *c = cache())
        c->updateModeStyleByModeId(modeId, style);
}

// Takes a whole new screen list. Every screen is checked before the lock and before anything is
// stored, so one bad id or address refuses the list. On the 4K product the message is ignored.
void RModeMgrBusinessV3::screenCountChanged(const std::string &text)
{
    rtraceLog(2, "RModeMgrBusinessBase::screenCountChanged:data:{0}", text);
    RRazUvodaCache *c = cache();
    if (!c || c->is4K())
        return;
    slothjson::RScreens_t screens;
    if (!decode(text, screens)) {
        rtraceLog(4, "RModeMgrBusinessBase::screenCountChanged: undecodable screen list refused");
        return;
    }
    for (const auto &screen : screens.screens) {
        if (!validModeId(screen.options.modeid) ||
            (screen.options.ip_options.is_valid && !literalIp(screen.options.ip_options.ip))) {
            rtraceLog(4, "RModeMgrBusinessBase::screenCountChanged: screen {0} refused", screen.id);
            return;
        }
    }
    Zq::RRecursiveMutexLocker hold(m_lock);
    c->updateAllScreens(screens);
    const int shown = static_cast<int>(
        std::count_if(screens.screens.begin(), screens.screens.end(),
                      [](const slothjson::RScreen_t &s) { return !s.options.is_hidden; }));
    rtraceLog(2, "RModeMgrBusinessBase::screenCountChanged:screenCount:{0}, oldCout:{1}", shown,
              m_screenCount.load());
    // The pass runs only when the number of shown screens moved; a list that merely changes the
    // screens' records is stored without one.
    if (shown != m_screenCount.load()) {
        m_screenCount.store(shown);
        modeLayoutProcessLocked();
    }
}

// Stores one geometry and lays out again. Negative widths and heights are refused; a size of 0 and
// a negative top left are accepted.
void RModeMgrBusinessV3::updateGeometry(const std::string &text)
{
    slothjson::Lurmont_t layout;
    if (!decode(text, layout) || !validModeId(layout.modeid) || layout.geo.size.w < 0 ||
        layout.geo.size.h < 0) {
        rtraceLog(4, "RModeMgrBusinessBase::updateGeometry: refused:{0}", text);
        return;
    }
    Zq::RRecursiveMutexLocker hold(m_lock);
    updateGeometryByModeV2(layout.modeid, layout);
    modeLayoutProcessLocked();
    rtraceLog(2, "RModeMgrBusinessBase::updateGeometry:mode:{0}, rectSize:{1},{2},{3},{4}",
              layout.modeid, layout.geo.top_left.x, layout.geo.top_left.y, layout.geo.size.w,
              layout.geo.size.h);
}

// Keeps one geometry for each priority within a mode: the same priority replaces, a new one is
// added. The pass is left to the caller, so viewsToGeometry can store several geometries one after
// the other without a layout in between.
void RModeMgrBusinessV3::updateGeometryByModeV2(int mode, const slothjson::Lurmont_t &layout)
{
    // Read before m_geometry[mode] below, which creates the entry and would make every mode look
    // known.
    const bool known = m_geometry.count(mode) != 0;
    auto &stored = m_geometry[mode].layouts;
    const auto it = std::find_if(stored.begin(), stored.end(), [&](const slothjson::Lurmont_t &l) {
        return l.pri == layout.pri;
    });
    const GeometryKept how = !known               ? GeometryKept::NewMode
                             : it != stored.end() ? GeometryKept::Replaced
                                                  : GeometryKept::Appended;
    if (it != stored.end())
        *it = layout;
    else
        stored.push_back(layout);
    geometryKept(mode, layout, how);
    if (RRazUvodaCache *c = cache(); c && keepsGeometryInCache())
        c->updateGeometryByModeID(mode, layout);
}

// Sizes are kept by mode and priority, the last one winning. updateMode hands them to a layout
// object when it makes one, and only if usesMinimumRectSizes() says so.
void RModeMgrBusinessV3::updateRectMinSize(const std::string &text)
{
    slothjson::LurmontSize_t size;
    if (!decode(text, size) || size.size.w < 0 || size.size.h < 0) {
        rtraceLog(4, "RModeMgrBusinessBase::updateRectMinSize: refused:{0}", text);
        return;
    }
    Zq::RRecursiveMutexLocker hold(m_lock);
    const auto it = std::find_if(m_minSizes.begin(), m_minSizes.end(), [&](const auto &s) {
        return s.modeid == size.modeid && s.pri == size.pri;
    });
    if (it != m_minSizes.end())
        it->size = size.size;
    else
        m_minSizes.push_back(size);
    modeLayoutProcessLocked();
    rtraceLog(2, "RModeMgrBusinessBase::updateRectMinSize:mode:{0}, minSize:{1},{2}", size.modeid,
              size.size.w, size.size.h);
}

RRect RModeMgrBusinessV3::selectGeometry(int mode, int index)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return selectGeometryLocked(mode, index);
}

// A mode with an entry in m_geometry is answered from there alone: an index the entry lacks gives
// an empty rectangle, and the cache's table is not asked. The table serves only modes without an
// entry.
RRect RModeMgrBusinessV3::selectGeometryLocked(int mode, int index)
{
    const auto it = m_geometry.find(mode);
    if (it != m_geometry.end()) {
        for (const auto &layout : it->second.layouts)
            if (layout.pri == index)
                return toRect(layout.geo);
        return RRect();
    }
    RRazUvodaCache *c = cache();
    if (!c)
        return RRect();
    const slothjson::RViewOptions_t view = c->screenTable()->selectViewByModeAndPri(mode, index);
    return view.is_valid ? toRect(view.geo) : RRect();
}

// An empty size stands for no minimum given; updateMode hands that on like any other.
RSize RModeMgrBusinessV3::selectRectMinSize(int mode, int index)
{
    for (const auto &s : m_minSizes)
        if (s.modeid == mode && s.pri == index)
            return {s.size.w, s.size.h};
    return RSize();
}

// ---- lifecycle -----------------------------------------------------------

void RModeMgrBusinessV3::reset()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    resetState(false);
}

// Ends a conference: forgets layouts, flags and requests and hides the screens. With
// keepLayoutObjects the layout objects and what the cache holds for their modes stay. The screen
// count becomes 0, so a pass stops in handleCheckValid until a screen is shown again. The template
// layouts are dropped and may be used once more.
void RModeMgrBusinessV3::resetState(bool keepLayoutObjects)
{
    // The screens as they are now go back to the screen file.
    if (RRazUvodaCache *c = cache())
        LayoutXmlStore::instance()->saveScreens(c->selectScreens());
    m_pendingLayouts.clear();
    m_localLayouts.clear();
    m_masterLayouts.clear();
    clearLastLayouts();
    m_screenCount.store(0);
    m_thumbnail = 0;
    m_masterStyle = -1;
    // Has the next pass write every mode's rectangles and own places again, changed or not.
    m_resetPending = true;
    m_syncLayoutStep = 1;
    m_layoutDirty = false;
    m_verticalLayoutCount = 0;
    m_masterSyncLayout = slothjson::RRtcLayoutInfo_t();
    resetShareLecture();
    m_listLayout.reset();
    RRazUvodaCache *c = cache();
    if (c) {
        c->updateIsShowLocalLayout(true);
        c->clearLayoutTable();
    }
    if (!keepLayoutObjects) {
        // The cached rectangles and selections go with the objects; left there, they could still
        // be read as a layout of the mode.
        for (auto &[mode, object] : m_layouts) {
            object.reset();
            if (c) {
                c->deleteModeBeanByMode(mode);
                c->deleteRectSelectBeanByMode(mode);
            }
        }
        m_layouts.clear();
        m_appliedSelections.clear();
    }
    m_engineLayoutData = slothjson::RRtcSDKZQLayoutInfo_t();
    m_templateLayouts = slothjson::RRtcSDKZQTemplateLayouts_t();
    // Comes after the maps were emptied, so that its starting entries go in, and after the screens
    // were saved, since it marks every one of them hidden.
    resetScreen();
    stop();
    m_templateLayoutsUsed = false;
}

// ---- layout computation --------------------------------------------------

bool RModeMgrBusinessV3::checkLayoutStyleLegal(int style)
{
    // 100 is not in the list, so callers have to turn it into 104 before they ask. 0 is legal; 11,
    // 12, 100, 109 and 2000 are not.
    return (style >= 0 && style <= 10) || style == 13 || style == 16 || style == 30 ||
           (style >= 101 && style <= 108);
}

int RModeMgrBusinessV3::getDefaultStyle(int mode)
{
    RRazUvodaCache *c = cache();
    if (c) {
        // The id is compared because a mode the table does not know comes back as a record that
        // does not carry it.
        const slothjson::RMode_t m = c->selectModeByModeId(mode);
        if (m.modeid == mode)
            return m.options.style;
    }
    // The same styles initScreen gives its built-in modes; any other id gets 0.
    if (mode == 10001)
        return 104;
    return mode == 10002 || mode == 10003 ? 1 : 0;
}

// -1 stands both for a mode without an entry and for an entry whose object could not be made.
int RModeMgrBusinessV3::selectLayoutStyle(int mode)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    const auto it = m_layouts.find(mode);
    return it == m_layouts.end() || !it->second ? -1 : it->second->layoutStyle();
}

// Looks up whether the mode is shown and leaves the rest to the overload. A pass calls the
// overload with true, as it walks the shown modes anyway.
bool RModeMgrBusinessV3::getLayoutStyle2RectSelects_inShowMode(int mode, int &style, Beans &selects)
{
    RRazUvodaCache *c = passCache();
    const std::list<int> shown = c ? c->modes() : std::list<int>();
    const bool isShow = std::find(shown.begin(), shown.end(), mode) != shown.end();
    return getLayoutStyle2RectSelects_inShowMode(mode, isShow, style, selects);
}

bool RModeMgrBusinessV3::getLayoutStyle2RectSelects_inShowMode(int mode, bool isShow, int &style,
                                                               Beans &selects)
{
    RRazUvodaCache *c = passCache();
    const bool hasObject = m_layouts.count(mode) != 0;
    // The pass's trace lines check their level here: a call of the logger
    // with its lines off costs more than the check (three of these a pass).
    if (Zq::RLog::isEnabled(1))
        rtraceLog(1,
                  "RModeMgrBusinessBase::getLayoutStyle2RectSelects_inShowMode::mode:{0},"
                  "checkModeIsShow:{1},checkCurrentModeIsShow:{2}",
                  mode, isShow, hasObject);
    if (!isShow)
        return false;
    // The cache is used unchecked: a caller that passes isShow as true must have one. A mode
    // without a layout object reads its pending layout; once a pass has made its object, the local
    // or the master one counts.
    const bool local = hasObject && c->isShowLocalLayout();
    const std::map<int, StyleBeans> &from =
        hasObject ? (local ? m_localLayouts : m_masterLayouts) : m_pendingLayouts;
    const auto it = from.find(mode);
    const bool found = it != from.end();
    if (Zq::RLog::isEnabled(1)) {
        if (hasObject)
            rtraceLog(1,
                      "RModeMgrBusinessBase::getLayoutStyle2RectSelects_inShowModeV2::"
                      "findFromCurrent::bFind:{0},isShowLocalLayout:{1}",
                      found, local);
        else
            rtraceLog(1,
                      "RModeMgrBusinessBase::getLayoutStyle2RectSelects_inShowModeV2::"
                      "findFromSave::bFind:{0}",
                      found);
    }
    if (!found || it->second.empty())
        return false;
    // The setters store one style for a mode, so the first entry is the layout asked for. The
    // selections are copied out, and the change of state 10 to 8 below leaves the saved layout
    // alone.
    style = it->second.begin()->first;
    selects = it->second.begin()->second;
    if (m_localShowsShareLecture && freesSpeakingPlacesInShareLecture())
        for (RRtcRectSelectBean &bean : selects)
            if (bean.mode() == 10)
                bean.setMode(8);
    return true;
}

// Settles the mode's style, the later rule winning: the requested style, then 104 for the main
// mode in a share lecture, then 1 for mode 10501, then applyStyleRules. The result goes back
// through style as well as into the record.
void RModeMgrBusinessV3::handleLayoutStyle(slothjson::RMode_t &mode, int &style, bool found)
{
    RRazUvodaCache *c = passCache();
    const int before = mode.options.style;
    const int id = mode.modeid;
    // In a pass the sharer is the one its counts were read with (read in
    // place, not in a lambda: the lock analysis does not see a lambda
    // called under the manager lock as holding it).
    if (found || (c && id == kMainMode &&
                  (m_passCounts ? m_passCounts->sharer
                                : c->selectConfTermIdByType(Zq::eTerminalType_Sharer)) == 0))
        mode.options.style = style;
    if (passShowsShareLecture() && id == kMainMode)
        mode.options.style = 104;
    if (id == 10501)
        mode.options.style = 1;
    applyStyleRules(mode);
    style = mode.options.style;
    // Written only when the style moved, since a write raises the screen table's revision and
    // makes the kept mode records stale.
    if (c && style != before)
        c->updateModeByPri(mode.options.pri, mode);
}

// The order counts: with one screen in a roll call the main mode's 104 becomes 1, and thumbnail
// state 1 then turns that 1 into 104 again.
void RModeMgrBusinessV3::applyStyleRules(slothjson::RMode_t &mode)
{
    applyRollCallRule(mode);
    applyThumbnailRule(mode);
}

void RModeMgrBusinessV3::applyRollCallRule(slothjson::RMode_t &mode)
{
    RRazUvodaCache *c = passCache();
    // The roll call's status, a record of its own, is read last: most modes
    // are decided without it.
    if (c && m_screenCount.load() == 1 && mode.modeid == kMainMode && mode.options.style != 1 &&
        c->selectRollCallStatus().rollcalloption.isrollcall)
        mode.options.style = 1;
}

// State 1 swaps style 1 for 104 and state 2 swaps 104 for 1. Every other style passes unchanged,
// and so do the side screens.
void RModeMgrBusinessV3::applyThumbnailRule(slothjson::RMode_t &mode)
{
    if (mode.modeid != kMainMode)
        return;
    if (m_thumbnail == 1 && mode.options.style == 1)
        mode.options.style = 104;
    else if (m_thumbnail == 2 && mode.options.style == 104)
        mode.options.style = 1;
}

// Makes a new object only when the style differs, so an unchanged mode keeps its object and what
// that has calculated. True means that a new entry was made and has to be calculated and written.
bool RModeMgrBusinessV3::updateMode(int mode, int style)
{
    const auto it = m_layouts.find(mode);
    if (it != m_layouts.end() && it->second && it->second->layoutStyle() == style)
        return false;
    RRazUvodaCache *c = passCache();
    std::unique_ptr<RAbstractLayoutMode> object = createLayoutMode(c, style);
    if (object) {
        // Each calculator gets the minimum size of its own key (the screen
        // index the geometry and the sizes are kept under).
        if (usesMinimumRectSizes())
            for (int key : object->calculateKeys())
                object->setItemMinimumSize(key, selectRectMinSize(mode, key));
        object->initSelectRectBean(mode);
    }
    // Stored even when null, for a style without an object; the null fails the test above, so the
    // next pass tries again. The applied request is forgotten because it was applied to the old
    // object's places.
    m_layouts[mode] = std::move(object);
    m_appliedSelections.erase(mode);
    return true;
}

int RModeMgrBusinessV3::itemCount(int mode)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return itemCountLocked(mode);
}

// Collects what itemCountLocked needs. With the shortcuts a pass does this once and shares the
// result between its modes; otherwise each item count reads afresh.
RModeMgrBusinessV3::CountInputs RModeMgrBusinessV3::readCountInputs(RRazUvodaCache &c)
{
    CountInputs in;
    if (m_passShortcuts) {
        // Both counts under the terminal table's one lock.
        const RTerminalTable::OnlineCounts online = c.onlineCounts();
        in.sources = online.sources;
        const SeldomCountInputs &kept = seldomCountInputs(c);
        in.filter = kept.filter;
        in.sharer = kept.sharer;
        in.own = kept.own;
        in.is4K = kept.is4K;
        in.pagingTerminals = online.terminals;
    } else {
        in.sources = c.layoutOnlineTermSrcCount();
        in.filter = c.isFilterNoVideo();
        in.sharer = c.selectConfTermIdByType(Zq::eTerminalType_Sharer);
        in.own = c.selectConfTermIdByType(Zq::eTerminalType_Own);
        in.is4K = c.is4K();
    }
    // The open videos and the idle places are read only where the filter makes them count;
    // otherwise both keep their initial value.
    if (in.filter)
        in.openVideos = static_cast<int>(c.selectLayoutTerms_openVideo().size());
    if (countsRequestedPlaces() && in.filter && m_screenCount.load() > 1)
        in.idlePlaces = idleSpecialPlaces(c, in.sharer, in.own);
    return in;
}

const RModeMgrBusinessV3::SeldomCountInputs &
RModeMgrBusinessV3::seldomCountInputs(RRazUvodaCache &c)
{
    // The roles, the filter, the conference status and the product kept
    // while the tables they come from are unchanged.
    SeldomCountInputs &kept = m_seldomCounts;
    // The revisions are read before the values they cover. A change in between then leaves an
    // older revision with newer values, which costs one more read; the other order could keep old
    // values under a new revision.
    const std::uint64_t info = c.infoTable()->revision();
    const std::uint64_t options = c.optionsTable()->revision();
    const bool showLocal = c.isShowLocalLayout();
    if (info != kept.info || options != kept.options || showLocal != kept.showLocal) {
        kept.info = info;
        kept.options = options;
        kept.showLocal = showLocal;
        kept.filter = c.isFilterNoVideo(showLocal);
        kept.sharer = c.selectConfTermIdByType(Zq::eTerminalType_Sharer);
        kept.own = c.selectConfTermIdByType(Zq::eTerminalType_Own);
        kept.placeHolder = confPlaceHolderState(c);
        kept.confMode = confModeOf(c);
    }
    const std::uint64_t product = c.productOptionTable()->revision();
    // The product has a table of its own, so a change there does not have the roles read again,
    // nor the other way round.
    if (product != kept.product) {
        kept.product = product;
        kept.is4K = c.is4K();
    }
    return kept;
}

int RModeMgrBusinessV3::placeHolderState(RRazUvodaCache &c)
{
    return m_passShortcuts ? seldomCountInputs(c).placeHolder : confPlaceHolderState(c);
}

int RModeMgrBusinessV3::conferenceMode(RRazUvodaCache &c)
{
    return m_passShortcuts ? seldomCountInputs(c).confMode : confModeOf(c);
}

// 0 means nothing to lay out, and updateLayout then leaves the mode alone; otherwise the count is
// at least 1. With 8 sources, no filter, another terminal sharing and 2 screens: 8 + 1 for the
// share = 9, less 1 for the second screen = 8. Requested places come on top, and on the 4K product
// the result is held to 6.
int RModeMgrBusinessV3::itemCountLocked(int mode)
{
    RRazUvodaCache *c = passCache();
    if (!c)
        return 0;
    const CountInputs in = m_passCounts ? *m_passCounts : readCountInputs(*c);
    if (in.sources == 0)
        return 0;
    int count = in.filter ? in.openVideos + keptPlacesWithoutVideo(mode) : in.sources;
    // This terminal's own share adds no item on a single screen; with more screens it does, as
    // another terminal's share does in both cases.
    if (in.sharer != 0 && (in.sharer != in.own || m_screenCount.load() > 1))
        ++count;
    // The place holders and extra places the mode's selections hold, looked
    // at where the cache keeps them.
    if (countsRequestedPlaces())
        count += selectionsSummary(mode).requested;
    count += in.idlePlaces;
    // Each screen beyond the first takes one off the count, and max keeps a layout of one: 1
    // source on 3 screens gives -1, raised to 1.
    count = std::max(1, count - m_screenCount.load() + 1);
    if (in.is4K)
        count = std::min(count, 6);
    return count;
}

namespace {

// Whether a terminal's primary video is open; without a source list its
// video state says, as for the open videos the layout counts.
bool primaryVideoOpen(const Zq::RRazUvodaItemState &state)
{
    if (state.videos().empty())
        return state.videoState() == Zq::Open;
    return state.videoState(state.selectPrimryVideoId()) == Zq::Open;
}

} // namespace

// Counts the speaker and this terminal where their primary video is closed but a place is due to
// them, so the result is 0 to 2. The number of screens, a running share and the locked videos
// decide. readCountInputs asks for it only with the filter on and more than one screen.
int RModeMgrBusinessV3::idleSpecialPlaces(RRazUvodaCache &c, uint32_t sharer, uint32_t own)
{
    const int screens = m_screenCount.load();
    // The locked terminal's sources: its primary video when it has no
    // video devices, else each video the lock names.
    std::list<RTermSrcId> locks;
    const slothjson::RLockVideoOptions_t lock = c.selectLockVideo();
    if (lock.termid > 0) {
        const uint32_t locked = static_cast<uint32_t>(lock.termid);
        if (c.termState(locked).videos().empty())
            locks.emplace_back(locked, RTermSrcId::kAnySource);
        else
            for (int video : lock.videoids)
                if (video >= 0)
                    locks.emplace_back(locked, video);
    }
    const auto inLocks = [&](const RTermSrcId &source) {
        return std::find(locks.begin(), locks.end(), source) != locks.end();
    };
    int places = 0;
    bool speakerCounted = false;
    const uint32_t speaker = c.selectConfTermIdByType(Zq::eTerminalType_Speaker);
    if (speaker != 0) {
        const Zq::RRazUvodaItemState state = c.termState(speaker);
        const RTermSrcId source(speaker, state.selectPrimryVideoId());
        // An offline speaker is never counted. Without a share the speaker counts when nothing is
        // locked, or when others are locked and there are more than two screens; during a share it
        // counts only with nothing locked and more than two screens.
        if (state.isOnline() && !primaryVideoOpen(state)) {
            if (sharer == 0)
                speakerCounted = locks.empty() || (!inLocks(source) && screens > 2);
            else
                speakerCounted = locks.empty() && screens > 2;
        }
    }
    if (speakerCounted)
        ++places;
    if (own != 0) {
        const Zq::RRazUvodaItemState state = c.termState(own);
        const RTermSrcId source(own, state.selectPrimryVideoId());
        // This terminal yields to the speaker: with nothing locked and nobody sharing, a counted
        // speaker leaves it out on 2 screens, while on 3 both count. With something locked and the
        // speaker counted it is left out altogether.
        if (!primaryVideoOpen(state)) {
            bool counted = false;
            if (locks.empty() && !speakerCounted)
                counted = sharer == 0 || screens > 2;
            else if (locks.empty())
                counted = sharer == 0 && screens > 2;
            else if (!speakerCounted)
                counted = sharer == 0 && screens > 2 && !inLocks(source);
            if (counted)
                ++places;
        }
    }
    return places;
}

// Calculates every key of the object and says whether some key's rectangles changed. Writing them
// to the cache is the work of updateVideoModeBeanV3. Without items the object is not touched and
// the result is false.
bool RModeMgrBusinessV3::updateLayout(int mode, RAbstractLayoutMode &object)
{
    int count = itemCountLocked(mode);
    if (count == 0)
        return false;
    if (Zq::RLog::isEnabled(1))
        rtraceLog(1, "RModeMgrBusinessBase::updateLayoutCalculate:layoutSize:{0},layoutStyle:{1}",
                  object.layoutSize(), object.layoutStyle());
    const int style = object.layoutStyle();
    // A lecture places at least up to its highest fixed place.
    if (object.layoutSize() < 2 && style >= 101 && style <= 108)
        count = std::max(count, m_maxLectureFixRectId);
    // Told before the calculation, with the count the layout is about to use;
    // sendVerticalLayoutCountChanged drops a repeated count.
    if (style == 2000)
        sendVerticalLayoutCountChanged(count);
    bool changed = false;
    // The pages count the terminals the pass read at its start (the pass
    // writes nothing of them), not read again for every mode.
    object.setPagingTerminals(m_passCounts ? m_passCounts->pagingTerminals : std::nullopt);
    for (int key : object.calculateKeys()) {
        const RRect geometry = selectGeometryLocked(mode, key);
        object.setItemAndGemotry(calculatedItemCount(mode, key, count, object), geometry, key);
        if (object.isItemChanged(key)) {
            changed = true;
            if (Zq::RLog::isEnabled(2))
                rtraceLog(2,
                          "RModeMgrBusinessBase::updateLayoutCalculate:mode:{0}, termCount:{1}, "
                          "geo:[x:{2},y:{3},w:{4},h:{5}]",
                          mode, count, geometry.x, geometry.y, geometry.width, geometry.height);
        }
    }
    // Taken back so that a calculation outside this step does not page with the count of an old
    // pass.
    object.setPagingTerminals(std::nullopt);
    layoutCalculated(mode, object);
    return changed;
}

// Writes the calculated rectangles to the cache. The return value is the revision of the layout's
// own selections when they were written here with the shortcuts on, and kNoRevision otherwise;
// applySelections uses it to avoid writing the same places twice.
std::uint64_t RModeMgrBusinessV3::updateVideoModeBeanV3(int mode, RAbstractLayoutMode &object)
{
    RRazUvodaCache *c = passCache();
    if (!c)
        return LurmontTable::kNoRevision;
    std::uint64_t ownPlaces = LurmontTable::kNoRevision;
    if (m_passShortcuts) {
        // Written over the record the cache holds: a mode laid out again
        // keeps the storage of its rectangles. The geometries are read
        // before the layout table's lock is taken.
        m_geometryScratch.clear();
        for (int key : object.calculateKeys())
            m_geometryScratch.emplace_back(key, selectGeometryLocked(mode, key));
        c->layoutTable()->writeVideoModeBean(mode, object.renderRectList(), m_geometryScratch);
    } else {
        RRazUvodaModeBean bean;
        bean.setMode(mode);
        std::map<int, RRenderRect> rects;
        // A repeated id keeps its last rectangle.
        for (const RRenderRect &r : object.renderRectList())
            rects.insert_or_assign(r.rectId(), r);
        bean.setRects(std::move(rects));
        for (int key : object.calculateKeys())
            bean.setGeometry(selectGeometryLocked(mode, key), key);
        c->layoutTable()->updateVideoModeBean(mode, std::move(bean));
    }
    const int style = object.layoutStyle();
    // These layouts start from their own places whenever they are written: style 0, a 104 of two
    // parts, style 2000, and every style while a reset is pending. Other styles keep the
    // selections that are stored.
    if (style == 0 || (style == 104 && object.layoutSize() == 2) || style == 2000 ||
        m_resetPending) {
        object.initSelectRectBean(mode);
        if (m_passShortcuts)
            ownPlaces = c->layoutTable()->rectSelectsRevision(mode);
        // The layout's own places are back: a requested layout is applied to
        // them again.
        const auto applied = m_appliedSelections.find(mode);
        if (applied != m_appliedSelections.end())
            applied->second.applied = false;
    }
    // takePageChanged is not reached when the first index changed, as || stops there. The call
    // inside the block takes that flag too; left set, it would have a later write store the page
    // again for nothing.
    if (object.takeFirstIndexChanged() || object.takePageChanged()) {
        c->setPageBean(mode, object.pageBean());
        object.takePageChanged();
    }
    c->updateModeLayoutStyle(mode, style);
    return ownPlaces;
}

// Puts a requested layout onto the places the object has, once for each request. ownPlaces is the
// revision updateVideoModeBeanV3 returned; kNoRevision has the layout's own places written here
// first.
void RModeMgrBusinessV3::applySelections(int mode, RAbstractLayoutMode &object,
                                         const Beans &selects, std::uint64_t ownPlaces)
{
    RRazUvodaCache *c = passCache();
    if (!c)
        return;
    // Applied once per request: a new request starts from the layout's own
    // places, so what the last one fixed is free again; the same request on
    // later passes leaves the binder's work alone.
    AppliedSelections &last = m_appliedSelections[mode];
    if (last.applied && last.selects == selects)
        return;
    last.selects = selects;
    last.applied = true;
    // The layout's own places written again give what they gave: nothing to
    // do while the mode's selections are still those it wrote.
    if (ownPlaces == LurmontTable::kNoRevision ||
        c->layoutTable()->rectSelectsRevision(mode) != ownPlaces)
        object.initSelectRectBean(mode);
    // A requested layout binds terminals to rectangle ids; ids the layout
    // does not have are left out.
    for (const RRtcRectSelectBean &wanted : selects) {
        // The selection the cache has is taken and only its state and source are replaced, so its
        // other members, the big flag among them, stay as the layout set them.
        RRtcRectSelectBean bean = c->findRectSelectByRectId(mode, wanted.rectId());
        if (!bean.isValid())
            continue;
        // Only what the asked layout fixes: bound, share, speaker and extra
        // rectangles; the free ones stay with the binder.
        const int state = wanted.mode();
        if (state != 0 && state != 1 && state != 4 && state != 7 && state != 10)
            continue;
        bean.setMode(state);
        bean.setTermId(wanted.termId());
        c->updateRectSelectBean(mode, bean);
    }
}

std::map<int, RModeMgrBusinessV3::Beans> RModeMgrBusinessV3::shownSelections()
{
    std::map<int, Beans> out;
    if (RRazUvodaCache *c = cache())
        readShownSelections(c->modes(), out);
    return out;
}

void RModeMgrBusinessV3::readSelections(int mode, Beans &into)
{
    if (RRazUvodaCache *c = passCache())
        c->layoutTable()->copyRectSelects(mode, into);
    else
        into.clear();
}

// Afterwards the map holds the listed modes and no others. Entries are reused rather than the map
// emptied, which lets their lists keep their storage.
void RModeMgrBusinessV3::readShownSelections(const std::list<int> &modes,
                                             std::map<int, Beans> &into)
{
    for (auto it = into.begin(); it != into.end();)
        it = std::find(modes.begin(), modes.end(), it->first) == modes.end() ? into.erase(it)
                                                                             : std::next(it);
    for (int mode : modes)
        readSelections(mode, into[mode]);
}

void RModeMgrBusinessV3::modeLayoutProcess()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    modeLayoutProcessLocked();
}

// One layout pass over the shown modes; the caller holds m_lock. When the manager is not running
// or handleCheckValid fails, it returns before anything is changed or announced. After that the
// order is fixed: note the selections as they are, drop hidden modes, lay out each shown mode,
// compare with what was noted, send. A subscriber may start another pass while messages go out, so
// the members that belong to one pass are put back when it ends.
void RModeMgrBusinessV3::modeLayoutProcessLocked()
{
    const PassLines &lines = passLines();
    writePassLine(lines.begin);
    RRazUvodaCache *c = cache();
    if (!m_running.load() || !c) {
        writePassLine(lines.stopped);
        return;
    }
    writePassLine(lines.started);
    writePassLine(lines.lockEnd);
    if (!handleCheckValid(*c)) {
        writePassLine(lines.invalid);
        return;
    }
    writePassLine(lines.valid);
    // The pass's steps read the cache it started with; an inner pass's
    // end leaves the outer one's as it was.
    struct HeldCache
    {
        HeldCache(RRazUvodaCache *&home, RRazUvodaCache *cache)
            : m_home(home)
            , m_outer(std::exchange(home, cache))
        {}
        ~HeldCache() { m_home = m_outer; }
        RRazUvodaCache *&m_home;
        RRazUvodaCache *m_outer;
    } held(m_passCache, c);
    m_shareRelayFixed = false;
    // Collects the modes announced in this pass; screenFinished and removeScreenFinished read it
    // afterwards to tell the others.
    m_changedModes.clear();
    layoutPassStarting();
    // The shown modes as the screens list them (read into kept storage),
    // and in order without repeats, a list of its own only when they are
    // not that already (the cache keeps them so as a rule).
    // The screens' revision is read first: a change made meanwhile has the
    // pass's end read the screens again.
    const std::uint64_t screensAtStart = c->screenTable()->revision();
    Scratch<std::list<int>> listed(m_shownScratch);
    // The outermost pass's storage holds the last outermost pass's read,
    // read again only when the table changed since (its revision was read
    // before that read); a pass inside another reads its own.
    const bool outer = m_passDepth == 0;
    if (!outer || !m_passShortcuts || m_shownScratchRevision != screensAtStart)
        c->screenTable()->readShownModes(*listed);
    if (outer)
        m_shownScratchRevision =
            m_passShortcuts ? std::optional<std::uint64_t>(screensAtStart) : std::nullopt;
    std::list<int> ordered;
    // Looks for a neighbour that is not larger than the one before it, and so finds disorder as
    // well as repeats: 10001, 10003, 10002 fails at its second pair, and 10001, 10001 at its
    // first.
    const bool inOrder = std::adjacent_find(listed->begin(), listed->end(),
                                            std::greater_equal<int>()) == listed->end();
    if (!inOrder) {
        ordered = *listed;
        ordered.sort();
        ordered.unique();
    }
    // While this terminal shares on several screens its further screens
    // are left out (a list of their own: the kept read is the screens').
    std::list<int> projected;
    const bool projecting = projectsOnScreens(*c);
    if (projecting) {
        projected = inOrder ? *listed : ordered;
        keepProjectedModes(projected);
    }
    // Two views of the list: shownBefore as the screens gave it, for the comparison at the end,
    // and shown, in order and without repeats, for the work. They are one and the same list when
    // the screens keep it in order and while projecting.
    const std::list<int> &shownBefore = projecting ? projected : *listed;
    const std::list<int> &shown = projecting ? projected : inOrder ? *listed : ordered;
    // The outermost pass keeps its copies of what it starts from; a pass
    // inside another (a subscriber answering a push) reads its own.
    struct Depth
    {
        explicit Depth(int &depth)
            : m_depth(depth)
        {
            ++m_depth;
        }
        ~Depth() { --m_depth; }
        int &m_depth;
    } depth(m_passDepth);
    // Without the shortcuts every pass reads and compares everything afresh.
    const bool outermost = m_passDepth == 1 && m_passShortcuts;
    Scratch<std::map<int, Beans>> before(m_selectionsBefore);
    // Copies of modes no longer shown go first. Each remaining copy is read again only if its
    // revision moved, so a pass over unchanged modes copies nothing.
    if (outermost) {
        for (auto it = m_selectionsAtStart.begin(); it != m_selectionsAtStart.end();)
            it = std::find(shown.begin(), shown.end(), it->first) == shown.end()
                     ? m_selectionsAtStart.erase(it)
                     : std::next(it);
        for (int mode : shown)
            refreshSelections(mode, m_selectionsAtStart[mode]);
        // Summaries of modes no longer shown (or asked for their item count
        // outside the screens) go once they outnumber the shown modes: the
        // kept ones stay as few as those.
        if (m_selectionsSummaries.size() > shown.size())
            for (auto it = m_selectionsSummaries.begin(); it != m_selectionsSummaries.end();)
                it = std::find(shown.begin(), shown.end(), it->first) == shown.end()
                         ? m_selectionsSummaries.erase(it)
                         : std::next(it);
    } else {
        readShownSelections(shownBefore, *before);
    }
    LurmontTable *table = c->layoutTable();
    // The shown modes are written only when they differ from the last ones written here, or when
    // the table's revision says that they were written elsewhere since.
    if (!m_passShortcuts || table->showModesRevision() != m_shownWrittenRevision ||
        shown != m_shownWritten) {
        m_shownWrittenRevision = table->updateShowMode(shown);
        m_shownWritten = shown;
    }
    // What the item counts of the modes are made of is the same for every
    // mode of the pass: nothing the pass writes takes part in it.
    struct PassCounts
    {
        // Swaps the counts in, and the destructor puts the outer pass's back however the pass
        // ends. Without the shortcuts the member is empty for the pass, and each mode reads its
        // own counts.
        PassCounts(std::optional<CountInputs> &home, std::optional<CountInputs> value)
            : m_home(home)
            , m_outer(std::exchange(home, std::move(value)))
        {}
        ~PassCounts() { m_home = std::move(m_outer); }
        std::optional<CountInputs> &m_home;
        std::optional<CountInputs> m_outer;
    } counts(m_passCounts, m_passShortcuts ? std::optional<CountInputs>(readCountInputs(*c))
                                           : std::optional<CountInputs>());
    getLocalIsShowLecture();
    const int placeHolder = placeHolderState(*c);
    // The terminals a layout may show are the same for every mode of the
    // pass: nothing the pass writes takes part in them.
    ValidSources valid(c);
    // Done before the layouts. A mode that left the screens loses its object here, so when it is
    // shown again it reads its pending layout like a new one.
    removeAllHiddenMode(shown);
    writePassLine(lines.process);
    handleAllModeLayout(shown, placeHolder, valid);
    // Cleared only after the last mode, as every mode of the pass has to see it.
    m_resetPending = false;
    print_select_result();
    writePassLine(lines.sendStart);
    // The outermost pass compares by revision with its kept copies; an inner one, or one without
    // the shortcuts, compares the full lists it read into before.
    if (outermost)
        handlePassSendMsg(shownBefore, shown, screensAtStart);
    else
        handleLayoutSendMsg(*before);
    writePassLine(lines.sendEnd);
    handOverMasterLayout();
    writePassLine(lines.end);
}

const RModeMgrBusinessV3::PassLines &RModeMgrBusinessV3::passLines() const
{
    // Built once, at the first call; every later call returns the same lines, so a pass makes no
    // texts for them.
    static const PassLines lines = [] {
        PassLines l;
        l.started = {"RModeMgrBusinessV3::modeLayoutProcess::start", 1};
        l.lockEnd = {"RModeMgrBusinessV3::modeLayoutProcess::lock end", 1};
        l.checkStart = {
            "RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::start", 1};
        l.noActivity = {"RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::1",
                        1};
        l.noOnline = {"RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::2",
                      1};
        l.noScreen = {"RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::3",
                      1};
        l.checkEnd = {"RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::end",
                      1};
        l.invalid = {"RModeMgrBusinessV3::modeLayoutProcess::handleCheckValid::return", 1};
        l.valid = {"RModeMgrBusinessV3::modeLayoutProcess::handleCheckValid end", 1};
        l.process = {"RModeMgrBusinessV3::modeLayoutProcess::process::start", 1};
        l.sendStart = {"RModeMgrBusinessV3::modeLayoutProcess::handleLayoutSendMsg::start", 1};
        l.sendEnd = {"RModeMgrBusinessV3::modeLayoutProcess::handleLayoutSendMsg::end", 1};
        l.end = {"RModeMgrBusinessV3::modeLayoutProcess::end", 1};
        return l;
    }();
    return lines;
}

// A line without a text is left out, so passLines alone decides which of these steps are traced
// and at what level.
void RModeMgrBusinessV3::writePassLine(const PassLine &line)
{
    if (line.text)
        rtraceLog(line.level, fmt::string_view(line.text));
}

bool RModeMgrBusinessV3::handleCheckValid(RRazUvodaCache &c)
{
    // Outside a conference, without a terminal to show or without a screen
    // there is nothing to lay out, and nothing is announced.
    const PassLines &lines = passLines();
    writePassLine(lines.checkStart);
    writePassLine(lines.onlineRead);
    if (c.selectConfActivity() == 0) {
        writePassLine(lines.noActivity);
        return false;
    }
    if (c.layoutOnlineTermSrcCount() == 0) {
        writePassLine(lines.noOnline);
        return false;
    }
    if (m_screenCount.load() == 0) {
        writePassLine(lines.noScreen);
        return false;
    }
    writePassLine(lines.checkEnd);
    return true;
}

// Drops what the manager and the cache hold of the mode's present layout. The pending, local and
// master layouts are not touched, so a requested layout outlives the time its screen is hidden.
void RModeMgrBusinessV3::removeHiddenMode(int mode)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = passCache();
    m_layouts.erase(mode);
    if (c) {
        c->deleteModeBeanByMode(mode);
        c->deleteRectSelectBeanByMode(mode);
    }
    m_appliedSelections.erase(mode);
    m_modeRecords.erase(mode);
}

void RModeMgrBusinessV3::removeAllHiddenMode(const std::list<int> &shown)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    // Collected first: removeHiddenMode erases from m_layouts, which would pull the entry away
    // from a loop running over that map.
    std::vector<int> hidden;
    for (const auto &layout : m_layouts)
        if (std::find(shown.begin(), shown.end(), layout.first) == shown.end())
            hidden.push_back(layout.first);
    for (int mode : hidden)
        removeHiddenMode(mode);
}

// For each mode in turn: read its record, find the style and the requested selections, replace the
// object if the style changed, calculate, write the rectangles, apply the request, announce, and
// last bind the fixed places to the terminals that are there now. The order matters, since the
// later steps read what the earlier ones stored.
void RModeMgrBusinessV3::handleAllModeLayout(const std::list<int> &shown, int placeHolder,
                                             ValidSources &valid)
{
    RRazUvodaCache *c = passCache();
    if (!c)
        return;
    rtraceLog(1, "RModeMgrBusinessV3::handleAllModeLayout start ");
    struct EndLine
    {
        ~EndLine() { rtraceLog(1, "RModeMgrBusinessV3::handleAllModeLayout end "); }
    } endLine;
    for (int id : shown) {
        // The mode's record, read again only when the screen table changed
        // since it was (the revision is read first: a change made meanwhile
        // has the record read again next time).
        ModeRecord &record = m_modeRecords[id];
        const std::uint64_t screensRevision = c->screenTable()->revision();
        if (!m_passShortcuts || record.revision != screensRevision || !record.mode) {
            // Made afresh as a copy of the table's, its flags included
            // (assignment would keep the old record's).
            record.mode.emplace(c->selectModeByModeId(id));
            record.revision = screensRevision;
        }
        slothjson::RMode_t &mode = *record.mode;
        // The table has no record for this id, so a default one stands in, its priority counted
        // from the main mode. It is given no revision and is therefore looked up again on the next
        // pass.
        if (mode.modeid != id) {
            mode = defaultMode(id, id - kMainMode, getDefaultStyle(id));
            record.revision = LurmontTable::kNoRevision;
        }
        // Only a side screen can be left out here; the main mode is laid out on every pass.
        if (id != kMainMode && settledSideScreen(id, record, screensRevision))
            continue;
        // Noted before handleLayoutStyle can write the style back. Such a write moves the table's
        // revision, so settledSideScreen does not take the mode for settled on the next pass.
        record.laidOutAt = record.revision;
        int style = mode.options.style;
        Beans selects;
        const bool found = getLayoutStyle2RectSelects_inShowMode(id, true, style, selects);
        // A kept share place without its sharer ends the share lecture.
        if (placeHolder == 1) {
            const auto empty = std::find_if(selects.begin(), selects.end(), [](const auto &b) {
                return b.mode() == 0 && b.termId().terId() == 0;
            });
            if (empty != selects.end())
                keptSharePlaceWithoutSharer();
        }
        // A style the rules change is written back to the table, whose
        // revision then moves: the record is read again next time.
        handleLayoutStyle(mode, style, found);
        // A requested layout is adjusted before it is applied; otherwise the
        // layout's own selections in the cache are, after the calculation.
        const bool requested = found && style != 0;
        // Carried along in changed, so that a new object is written and announced even if the
        // calculation itself reports no change.
        bool changed = updateMode(id, style);
        RAbstractLayoutMode *object = m_layouts[id].get();
        // There is no object for the style: the mode is passed over and its cached rectangles stay
        // as they were.
        if (!object)
            continue;
        if (requested)
            adjustRequestedSelections(id, style, selects);
        else
            ownSelectionsBeforeLayout(id, style);
        // This terminal's own share of an extensible lecture shows the list
        // of the others on its one screen.
        const bool listChanged = updateListLayout(id);
        // The list layout stands in for the calculation of the main mode only; the requested
        // selections further down still go to the mode's own object.
        RAbstractLayoutMode &laid = id == kMainMode && m_listLayout ? *m_listLayout : *object;
        // updateLayout stands first in the expression because || would skip it once listChanged or
        // changed is true, and the rectangles would then not be calculated.
        changed = updateLayout(id, laid) || listChanged || changed;
        // After a share's end every mode starts from its layout's own places.
        std::uint64_t ownPlaces = LurmontTable::kNoRevision;
        if (changed || m_resetPending)
            ownPlaces = updateVideoModeBeanV3(id, laid);
        // A layout asked anew changes the mode's selections as well.
        const auto applied = m_appliedSelections.find(id);
        // Decided before applySelections, which records the request as applied and would make
        // every request look old.
        const bool newRequest =
            found && (applied == m_appliedSelections.end() || !applied->second.applied ||
                      !(applied->second.selects == selects));
        if (found)
            applySelections(id, *object, selects,
                            &laid == object ? ownPlaces : LurmontTable::kNoRevision);
        // Announced once the rectangles are written and the request is applied, as the message
        // reads the layout back from the cache.
        if (changed || m_resetPending || (newRequest && announcesNewSelections())) {
            m_changedModes.insert(id);
            sendLayoutChanged_V2(id);
            // From now on the passes' ends offer the current layouts even
            // when the main mode's selections did not change: what they show
            // of a terminal (its name, its video) may have.
            m_forceLayoutMessage = true;
        }
        // What follows changes only the fixed, share, speaker and extra
        // places of the mode and of its saved layouts, and the main mode's
        // own selections of a lecture or another non-gallery layout: a mode
        // without any of them is left as it is, its selections looked at
        // where the cache keeps them (a mode the pass laid out again has
        // changed since its start copy, and most have no such place).
        if (m_passShortcuts &&
            (requested || ((style == 0 || id != kMainMode) && style != kLectureStyle)) &&
            !hasFixedPlacesNow(id))
            continue;
        // Each mode's own storage: the modes' lists differ in length.
        Scratch<Beans> current(m_currentScratch[id]);
        Scratch<Beans> read(m_storedScratch);
        if (!m_passShortcuts)
            readSelections(id, *read);
        // The edits go into current, while stored stays as the cache has it, so that
        // updateRectSelectBeans can pick out what differs. With the shortcuts stored refers to a
        // kept copy and not to a list read for this step.
        const Beans &stored = m_passShortcuts ? currentSelections(id) : *read;
        *current = stored;
        if (!requested)
            adjustOwnSelections(id, style, *current);
        rtraceLog(1, "RModeMgrBusinessV3::handleAllModeLayout::updateFixedRectV2 start ");
        updateFixedRectV2(*current, valid);
        rtraceLog(1, "RModeMgrBusinessV3::handleAllModeLayout::updateFixedRectV2 end ");
        updateRectSelectBeans(id, *current, &stored);
        rtraceLog(1, "RModeMgrBusinessV3::handleAllModeLayout::updateRectSelectBeans end ");
        // The saved layouts are corrected last. What changes in them takes effect on a later pass,
        // once that finds the request different from the one last applied.
        updateLocalFixedRectV2(id, valid);
        rtraceLog(1, "RModeMgrBusinessV3::handleAllModeLayout::updateLocalFixedRectV2 end ");
    }
}

// True when the mode can stay as it is, with only its current page laid out. That takes a record
// unchanged since the last full layout, no saved layout, the same style, no fixed place and a
// settled geometry at each key. One doubt is enough for the full way, so a new input to a side
// screen's layout needs a test here as well.
bool RModeMgrBusinessV3::settledSideScreen(int id, const ModeRecord &record, std::uint64_t screens)
{
    // The full pass writes a trace line for every mode; with the lines on
    // it runs as it is.
    if (!m_passShortcuts || !m_passCounts || m_resetPending || !leavesSettledSideScreens() ||
        record.revision != screens || record.laidOutAt != screens || !record.mode ||
        Zq::RLog::isEnabled(1))
        return false;
    // No layout saved for the mode, local or the chair's: none is asked of
    // it and none holds a place the pass frees (the pending ones count
    // only for a mode without a layout object, which is never left).
    for (const std::map<int, StyleBeans> *saved : {&m_localLayouts, &m_masterLayouts}) {
        const auto it = saved->find(id);
        if (it != saved->end() && !it->second.empty())
            return false;
    }
    // The style the record holds is the one the rules left (they changed
    // nothing of it when the pass last used it, else its revision moved).
    const int style = record.mode->options.style;
    RAbstractLayoutMode *object = layoutObject(id);
    if (!object || object->layoutStyle() != style || style == kLectureStyle || style == 2000)
        return false;
    if (selectionsSummary(id).fixed)
        return false;
    // Without terminals the layout is not laid out at all.
    if (m_passCounts->sources == 0)
        return true;
    // Each key is asked with the geometry it would get now, so a screen whose size moved goes the
    // full way.
    for (int key : object->calculateKeys())
        if (!object->settledAt(key, selectGeometryLocked(id, key)))
            return false;
    object->setPagingTerminals(m_passCounts->pagingTerminals);
    object->layOutPageOnly();
    object->setPagingTerminals(std::nullopt);
    return true;
}

namespace {

// The states updateFixedRectV2 binds again.
bool isFixedState(int state)
{
    // State 6, which a lost place of state 7 is given, is not among them: this step no longer
    // looks after such a place.
    return state == 0 || state == 1 || state == 4 || state == 7 || state == 10;
}

// Whether two selections are the same in every member (a selection's own
// comparison leaves its rect state and its source's user id and name out).
bool sameInEveryMember(const RRtcRectSelectBean &a, const RRtcRectSelectBean &b)
{
    const RTermSrcId &s = a.termId();
    const RTermSrcId &t = b.termId();
    // The names compared here, not in a call: most tiles have none.
    const std::string &x = s.name();
    const std::string &y = t.name();
    // The lengths are compared before memcmp, which then stays within both names; two empty names
    // need no call at all.
    return a.rectId() == b.rectId() && a.mode() == b.mode() && a.rectMode() == b.rectMode() &&
           a.isBigRect() == b.isBigRect() && a.priority() == b.priority() &&
           s.terId() == t.terId() && s.srcId() == t.srcId() && s.suid() == t.suid() &&
           x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size()) == 0);
}

// Makes into a copy of from, writing only the selections that differ: a
// list mostly the same as before keeps its nodes and names untouched.
void assignChanged(std::list<RRtcRectSelectBean> &into, const std::list<RRtcRectSelectBean> &from)
{
    // Compared position by position. Of the two last steps at most one has work: 5 old against 4
    // new selections erases the fifth, 4 old against 5 new adds one at the end.
    auto to = into.begin();
    auto it = from.begin();
    for (; it != from.end() && to != into.end(); ++it, ++to)
        if (!sameInEveryMember(*to, *it))
            *to = *it;
    into.erase(to, into.end());
    into.insert(into.end(), it, from.end());
}

} // namespace

bool RModeMgrBusinessV3::hasFixedPlacesNow(int mode)
{
    return selectionsSummary(mode).fixed || hasSavedFixedPlaces(mode);
}

// Tells whether the mode has a fixed place and how many requested places it holds, from the
// cheapest source that is current: the kept summary, then the pass's start copy, then the table
// itself. The revision kept with the summary says which selections it was made from.
const RModeMgrBusinessV3::SelectionsSummary &RModeMgrBusinessV3::selectionsSummary(int mode)
{
    SelectionsSummary &kept = m_selectionsSummaries[mode];
    RRazUvodaCache *c = passCache();
    if (!c) {
        kept = SelectionsSummary();
        return kept;
    }
    const auto sumUp = [](const Beans &beans, std::uint64_t revision) {
        SelectionsSummary out;
        out.revision = revision;
        for (const RRtcRectSelectBean &bean : beans) {
            const int state = bean.mode();
            const RTermSrcId &t = bean.termId();
            out.fixed = out.fixed || isFixedState(state);
            // These are the place holders updateFixedRectV2 writes: a kept share place as (0, 0,
            // 40), and a state 10 place with source 100. Their terminal id is 0, so the online
            // sources do not contain them and itemCountLocked adds them by this number.
            if (state == 0 && t.terId() == 0 && t.suid() == 40)
                ++out.requested;
            if (state == 10 || t.srcId() == 100)
                ++out.requested;
        }
        return out;
    };
    // Without the shortcuts summed up afresh every time.
    if (!m_passShortcuts) {
        // The summary gets no revision here, so it cannot pass for a current one later.
        c->layoutTable()->readRectSelects(mode, [&](const Beans &stored, std::uint64_t) {
            kept = sumUp(stored, LurmontTable::kNoRevision);
        });
        return kept;
    }
    const std::uint64_t now = c->layoutTable()->rectSelectsRevision(mode);
    // A mode the table gives no revision for is not answered from the kept summary, as two unknown
    // revisions being equal says nothing about the selections.
    if (kept.revision == now && now != LurmontTable::kNoRevision)
        return kept;
    // The pass's start copy while the mode is as the pass found it, without
    // the table's lock.
    const auto start = m_selectionsAtStart.find(mode);
    if (start != m_selectionsAtStart.end() && start->second.revision == now) {
        kept = sumUp(start->second.beans, now);
        return kept;
    }
    // Otherwise read where the cache keeps them, into the copy of the mode's
    // selections as last read (where they differ from it): the end of the
    // pass compares that copy with the start's without reading them again
    // while they stay as they are.
    SelectionsCopy &seen = m_selectionsSeen[mode];
    c->layoutTable()->readRectSelects(mode, [&](const Beans &stored, std::uint64_t revision) {
        assignChanged(seen.beans, stored);
        seen.revision = revision;
        kept = sumUp(stored, revision);
    });
    return kept;
}

bool RModeMgrBusinessV3::hasFixedPlaces(int mode, const Beans &selects) const
{
    for (const RRtcRectSelectBean &bean : selects)
        if (isFixedState(bean.mode()))
            return true;
    return hasSavedFixedPlaces(mode);
}

bool RModeMgrBusinessV3::hasSavedFixedPlaces(int mode) const
{
    // The states updateLocalFixedRectV2 frees in the saved layouts.
    for (const std::map<int, StyleBeans> *layouts : {&m_localLayouts, &m_masterLayouts}) {
        const auto it = layouts->find(mode);
        if (it == layouts->end())
            continue;
        for (const auto &[style, beans] : it->second)
            for (const RRtcRectSelectBean &bean : beans)
                if (bean.mode() == 0 || bean.mode() == 4 || bean.mode() == 7)
                    return true;
    }
    return false;
}

bool RModeMgrBusinessV3::refreshSelections(int mode, SelectionsCopy &copy)
{
    RRazUvodaCache *c = passCache();
    if (!c) {
        copy.beans.clear();
        copy.revision = LurmontTable::kNoRevision;
        return true;
    }
    // Forgetting the revision the copy was made at has the table give the selections again,
    // whether they changed or not.
    if (!m_passShortcuts)
        copy.revision = LurmontTable::kNoRevision;
    return c->layoutTable()->copyRectSelectsIfChanged(mode, copy.beans, copy.revision);
}

// Returns a reference into one of the two kept copies, not a list of its own. It holds until that
// copy is read again or swapped at the pass's end, so a caller that wants to edit the selections
// copies them first, as handleAllModeLayout does.
const RModeMgrBusinessV3::Beans &RModeMgrBusinessV3::currentSelections(int mode)
{
    RRazUvodaCache *c = passCache();
    // The pass's start copy serves while the mode is as the pass found it.
    if (c && m_passShortcuts) {
        const auto start = m_selectionsAtStart.find(mode);
        if (start != m_selectionsAtStart.end() &&
            start->second.revision == c->layoutTable()->rectSelectsRevision(mode))
            return start->second.beans;
    }
    SelectionsCopy &copy = m_selectionsSeen[mode];
    refreshSelections(mode, copy);
    return copy.beans;
}

// Finds the changes of the pass and sends them. Revisions do most of the work: a mode whose
// revision is still the start's is skipped, and one whose seen copy is current is compared without
// reading the table. The three arguments are what the pass read at its start.
void RModeMgrBusinessV3::handlePassSendMsg(const std::list<int> &shownBefore,
                                           const std::list<int> &shownAtStart,
                                           std::uint64_t screensAtStart)
{
    RRazUvodaCache *c = passCache();
    if (!c)
        return;
    rtraceLog(1, "RModeMgrBusinessBase::handleLayoutSendMsg::handleRectSelectBeanChangd::start");
    clearChangedRectSelects();
    // The screens as the pass found them while their table has not changed
    // since; otherwise read again, in order without repeats.
    Scratch<std::list<int>> listed(m_shownAfterScratch);
    const bool screensAsAtStart = c->screenTable()->revision() == screensAtStart;
    if (!screensAsAtStart) {
        c->screenTable()->readShownModes(*listed);
        if (std::adjacent_find(listed->begin(), listed->end(), std::greater_equal<int>()) !=
            listed->end()) {
            listed->sort();
            listed->unique();
        }
        if (projectsOnScreens(*c))
            keepProjectedModes(*listed);
    }
    const std::list<int> &shown = screensAsAtStart ? shownAtStart : *listed;
    for (auto it = m_selectionsSeen.begin(); it != m_selectionsSeen.end();)
        it = std::find(shown.begin(), shown.end(), it->first) == shown.end()
                 ? m_selectionsSeen.erase(it)
                 : std::next(it);
    for (int mode : shown) {
        const auto start = m_selectionsAtStart.find(mode);
        // A mode that was not there at the start has nothing to be compared with. An empty
        // RModeMgrParam stands for a change of the whole mode; for the main mode the entry alone
        // is enough for sendLayoutIfChanged to send.
        if (start == m_selectionsAtStart.end() ||
            std::find(shownBefore.begin(), shownBefore.end(), mode) == shownBefore.end()) {
            changedRectSelects(mode) = RModeMgrParam();
            continue;
        }
        SelectionsCopy &atStart = start->second;
        SelectionsCopy &seen = m_selectionsSeen[mode];
        const std::uint64_t revision = c->layoutTable()->rectSelectsRevision(mode);
        // Nothing changed in the pass.
        if (atStart.revision == revision)
            continue;
        // With 9 tiles at the start and 10 now, the whole mode counts as changed and no tile is
        // compared; with 9 and 9 the two lists go on to recordSelectionChanges.
        if (seen.revision != revision) {
            // Read now: a count other than the start's is a change of the
            // whole mode, whatever the selections, and the start copy is
            // brought up to them where it stands (a tile more or less
            // leaves most of them as they were); otherwise the start copy
            // is compared with a copy of them.
            bool whole = false;
            c->layoutTable()->readRectSelects(
                mode, [&](const Beans &stored, std::uint64_t storedRevision) {
                    if (stored.size() != atStart.beans.size()) {
                        whole = true;
                        assignChanged(atStart.beans, stored);
                        atStart.revision = storedRevision;
                    } else {
                        seen.beans = stored;
                        seen.revision = storedRevision;
                    }
                });
            if (whole) {
                changedRectSelects(mode) = RModeMgrParam();
                continue;
            }
        }
        // Reached only with two lists of equal length, both true to a known revision.
        recordSelectionChanges(mode, atStart.beans, seen.beans);
        // Both copies stay true to their revisions: the newer one becomes
        // the next pass's start (and what the message reads), the older
        // one storage for the next read.
        std::swap(atStart, seen);
    }
    rtraceLog(1, "RModeMgrBusinessBase::handleLayoutSendMsg::handleRectSelectBeanChangd::end");
    sendLayoutIfChanged();
}

// The plain way, for an inner pass and for a pass without the shortcuts: it reads the shown modes
// and all their selections again and compares the full lists with those in before.
void RModeMgrBusinessV3::handleLayoutSendMsg(const std::map<int, Beans> &before)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    Scratch<std::map<int, Beans>> after(m_selectionsAfter);
    std::list<int> shown = c->modes();
    if (projectsOnScreens(*c))
        keepProjectedModes(shown);
    readShownSelections(shown, *after);
    rtraceLog(1, "RModeMgrBusinessBase::handleLayoutSendMsg::handleRectSelectBeanChangd::start");
    handleRectSelectBeanChangd(before, *after);
    rtraceLog(1, "RModeMgrBusinessBase::handleLayoutSendMsg::handleRectSelectBeanChangd::end");
    sendLayoutIfChanged();
}

bool RModeMgrBusinessV3::projectsOnScreens(RRazUvodaCache &c) const
{
    return m_screenCount.load() >= 2 && c.isProjector();
}

void RModeMgrBusinessV3::keepProjectedModes(std::list<int> &modes) const
{
    const bool three = m_screenCount.load() >= 3;
    // The main mode stays in every case, and 10002 only with three or more screens. Three screens
    // in a row thus leave two modes, two screens leave one.
    modes.remove_if([three](int mode) { return mode != kMainMode && !(three && mode == 10002); });
}

// Only a change of the main mode counts, or the force flag. In conference mode 1 both layouts are
// sent, the conference's first; otherwise only the kind that is shown.
void RModeMgrBusinessV3::sendLayoutIfChanged()
{
    RRazUvodaCache *c = passCache();
    if (!c)
        return;
    if (m_changedRectSelects.count(kMainMode) != 0 || m_forceLayoutMessage) {
        // The asked ids are made once, not at every message.
        static const LayoutIds chair = {"2", "1"};
        static const LayoutIds local = {"1"};
        static const LayoutIds master = {"2"};
        if (conferenceMode(*c) == 1)
            sendLayoutChanged(chair);
        else if (c->isShowLocalLayout())
            sendLayoutChanged(local);
        else
            sendLayoutChanged(master);
    }
}

// ---- local and master layouts --------------------------------------------

RModeMgrBusinessV3::Beans RModeMgrBusinessV3::beansOf(const Rects &rects)
{
    Beans out;
    RRtcJsonAdapter::make_r_type_from_json_t(rects, RRtcJsonAdapter::Fields(), out);
    return out;
}

// Adds the style's rectangles to out without emptying it; an illegal style adds none. All of them
// have recttype 3, the kind handleAutoPanes may fill with a terminal.
void RModeMgrBusinessV3::getDefaultRectSelectBeans(int style, Rects &out)
{
    if (!checkLayoutStyleLegal(style))
        return;
    for (const LayoutItem &item : LayoutXmlStore::instance()->layout(style).items) {
        slothjson::RRtcLayoutInfoRect_t rect;
        rect.rectid = static_cast<int>(item.index);
        rect.recttype = 3;
        rect.isR = item.isBig ? 1 : 0;
        out.push_back(rect);
    }
}

namespace {

bool inList(const std::list<RTermSrcId> &list, const RTermSrcId &source)
{
    return std::find(list.begin(), list.end(), source) != list.end();
}

// Whether storing b over a would change what the cache holds: its user id
// and name too, which the equality of sources leaves out.
bool sameSelection(const RRtcRectSelectBean &a, const RRtcRectSelectBean &b)
{
    if (a != b)
        return false;
    const RTermSrcId &x = a.termId();
    const RTermSrcId &y = b.termId();
    return x.suid() == y.suid() && x.name() == y.name();
}

} // namespace

// Read on the first call and kept, so a pass without fixed places need not read the list and one
// with many reads it once. The reference lives as long as this object. Without a cache the list is
// empty, and every fixed source counts as gone.
const std::list<RTermSrcId> &RModeMgrBusinessV3::ValidSources::get()
{
    if (!m_sources)
        m_sources = m_cache ? m_cache->selectValidLayoutTerms_ordered() : std::list<RTermSrcId>();
    return *m_sources;
}

// Binds each fixed place again to who is there now. The source is first brought up to date by user
// id, then by the place's state. After that a source that is not among the valid ones is either
// kept as an empty place or freed, and last the video id is settled. Only the list passed in
// changes; updateRectSelectBeans stores it.
void RModeMgrBusinessV3::updateFixedRectV2(Beans &selects, ValidSources &valid)
{
    RRazUvodaCache *c = passCache();
    if (!c)
        return;
    const int placeHolder = placeHolderState(*c);
    const uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const uint32_t speaker = c->selectConfTermIdByType(Zq::eTerminalType_Speaker);
    const int defaultState = LayoutXmlStore::instance()->defaultRectState();
    for (RRtcRectSelectBean &bean : selects) {
        const int state = bean.mode();
        if (!isFixedState(state))
            continue;
        // A copy to work on: the selection gets its source once, at the end, when every rule has
        // had its say.
        RTermSrcId source = bean.termId();
        // A kept place is filled again when its user is back.
        if (placeHolder == 1 && (state == 4 || state == 7) && source.terId() == 0 &&
            source.suid() > 0) {
            const Zq::RRazUvodaItem item = c->selectItemBySuid(source.suid());
            source.setTerId(item.id());
            if (item.id() != 0)
                source.setName(item.state().nickName());
        }
        // A terminal fixed here is fixed as its user: a terminal id that went
        // to another user (a restarted call server numbers them afresh)
        // follows the user to the id it has now, or counts as gone.
        if ((state == 4 || state == 7) && source.terId() != 0 && source.suid() > 0 &&
            c->termState(source.terId()).suid() != source.suid()) {
            const Zq::RRazUvodaItem item = c->selectItemBySuid(source.suid());
            source.setTerId(item.state().isOnline() ? item.state().terId() : 0);
            if (source.terId() != 0)
                source.setName(item.state().nickName());
        }
        // State 1 follows the speaker, whoever was bound before. With no speaker the terminal id
        // is 0, and the test of the valid sources below decides what becomes of the place.
        if (state == 1) {
            const Zq::RRazUvodaItemState st = c->termState(speaker);
            source = RTermSrcId(speaker, st.selectPrimryVideoId(), st.suid());
        } else if (state == 10) {
            // The same place holder every time, with no terminal to check, so the rest of the loop
            // is skipped.
            bean.setTermId(RTermSrcId(0, 100, 5002));
            continue;
        } else if (state == 0) {
            // A share place shows the sharer if there is one. Without one it is held as (0, 0, 40)
            // while places are kept; otherwise it falls to the default state and loses its source.
            if (sharer != 0) {
                source = RTermSrcId(sharer, 0, c->termState(sharer).suid());
            } else if (placeHolder == 1) {
                source = RTermSrcId(0, 0, 40);
            } else {
                bean.setMode(defaultState);
                source = RTermSrcId();
            }
        }
        const bool sharers = source.terId() != 0 && source.terId() == sharer;
        // The sharer's own source and an empty share place pass without being in the list. The
        // list is asked last, so it is not read on their account.
        if (!sharers && !(source.terId() == 0 && state == 0) && !inList(valid.get(), source)) {
            if (placeHolder == 1) {
                // Only the terminal and the video go; the user id stays in the source and is what
                // finds the user again above when the same one is back. Where places are not kept,
                // state 7 becomes 6 and the other states become the default.
                source.setTerId(0);
                source.setSrcId(-1);
            } else {
                bean.setMode(bean.mode() == 7 ? 6 : defaultState);
                source = RTermSrcId();
            }
        }
        if (source.terId() != 0) {
            const Zq::RRazUvodaItemState st = c->termState(source.terId());
            // -1 asks for the terminal's primary video. The test for an empty video list comes
            // after it, so a terminal without videos ends at -1 whatever was chosen.
            if (source.srcId() == -1)
                source.setSrcId(st.selectPrimryVideoId());
            if (st.videos().empty())
                source.setSrcId(-1);
        }
        bean.setTermId(source);
    }
}

// Stores only the selections that differ from what the cache has. stored is the mode's list as
// last read, or null to have it read here. selects may be changed on the way, as a big flag found
// in the cache is put on it.
void RModeMgrBusinessV3::updateRectSelectBeans(int mode, Beans &selects, const Beans *stored)
{
    RRazUvodaCache *c = passCache();
    if (!c)
        return;
    Beans read;
    if (!stored) {
        read = c->selectRect(mode);
        stored = &read;
    }
    // The cache's big rectangles of the mode are its selections flagged big.
    // Both lists hold the layout's rectangles in the same order as a rule,
    // so the search starts where the last one ended.
    Beans changed;
    auto from = stored->begin();
    for (RRtcRectSelectBean &bean : selects) {
        // Two searches that together cover the list once: from the current position to the end,
        // then from the start up to that position. While both lists run in step, each rectangle is
        // found at the first comparison.
        auto same = std::find_if(from, stored->end(),
                                 [&](const auto &s) { return s.rectId() == bean.rectId(); });
        if (same == stored->end())
            same = std::find_if(stored->begin(), from,
                                [&](const auto &s) { return s.rectId() == bean.rectId(); });
        if (same == from && from != stored->end())
            ++from;
        const bool known = same != stored->end();
        // The flag is only ever added: a selection that lost it on the way here gets it back
        // before the comparison, so the flag alone does not cause a write.
        if (known && same->isBigRect())
            bean.setIsBigRect(true);
        // The cache keeps only the rectangles it has: an unknown one stays
        // out, as the cache itself would leave it.
        if (known && !sameSelection(*same, bean))
            changed.push_back(bean);
    }
    // Without a difference nothing is written and the mode's revision stays, which lets the end of
    // the pass skip the mode.
    if (!changed.empty())
        c->updateRectSelectBeans(mode, changed);
}

// Does for the saved layouts, local and master, what updateFixedRectV2 does for the shown one: a
// place whose source is gone is kept empty or freed. Otherwise a saved layout applied again would
// name the departed terminal. Sources are not looked up by user id here. True means that some
// saved selection was changed.
bool RModeMgrBusinessV3::updateLocalFixedRectV2(int mode, ValidSources &valid)
{
    RRazUvodaCache *c = passCache();
    if (!c)
        return false;
    const int placeHolder = placeHolderState(*c);
    const bool sharing = c->selectConfTermIdByType(Zq::eTerminalType_Sharer) != 0;
    const int defaultState = LayoutXmlStore::instance()->defaultRectState();
    bool changed = false;
    for (std::map<int, StyleBeans> *layouts : {&m_localLayouts, &m_masterLayouts}) {
        const auto it = layouts->find(mode);
        if (it == layouts->end())
            continue;
        for (auto &[style, beans] : it->second) {
            for (RRtcRectSelectBean &bean : beans) {
                RTermSrcId source = bean.termId();
                const int state = bean.mode();
                if ((state == 4 || state == 7) && !inList(valid.get(), source)) {
                    if (placeHolder == 1) {
                        // Tested so that a place that is already empty does not count as changed
                        // on each pass.
                        if (source.terId() != 0 || source.srcId() != -1) {
                            source.setTerId(0);
                            source.setSrcId(-1);
                            bean.setTermId(source);
                            changed = true;
                        }
                    } else {
                        bean.setMode(state == 4 ? defaultState : 6);
                        bean.setTermId(RTermSrcId());
                        changed = true;
                    }
                }
                if (bean.mode() == 0 && !sharing) {
                    if (placeHolder == 1) {
                        // The user id is tested by itself because the comparison of sources leaves
                        // it out.
                        if (bean.termId() != RTermSrcId(0, 0, 40) || bean.termId().suid() != 40) {
                            bean.setTermId(RTermSrcId(0, 0, 40));
                            changed = true;
                        }
                    } else {
                        bean.setMode(defaultState);
                        bean.setTermId(RTermSrcId());
                        changed = true;
                    }
                }
            }
        }
    }
    return changed;
}

// Replaces the rectangles of info by those of the selections, with the names and video ids the
// cache has now. The list is written over and then cut: 4 selections into a list of 9 leave 4.
void RModeMgrBusinessV3::beansToRects(slothjson::RRtcLayoutInfo_t &info, const Beans &selects)
{
    RRazUvodaCache *c = cache();
    const uint32_t sharer = c ? c->selectConfTermIdByType(Zq::eTerminalType_Sharer) : 0;
    const uint32_t speaker = c ? c->selectConfTermIdByType(Zq::eTerminalType_Speaker) : 0;
    // Each bound terminal's state is read once, into the one object.
    Zq::RRazUvodaItemState st;
    // Written over the rectangles the list holds, so that their storage
    // serves again.
    std::vector<slothjson::RRtcLayoutInfoRect_t> &rects = info.rectList;
    std::size_t used = 0;
    for (const RRtcRectSelectBean &bean : selects) {
        if (used == rects.size())
            rects.emplace_back();
        else
            rects[used] = slothjson::RRtcLayoutInfoRect_t();
        slothjson::RRtcLayoutInfoRect_t &rect = rects[used++];
        RRtcJsonAdapter::make_json_t_from_r_type(bean, RRtcJsonAdapter::Fields(), rect);
        if (c) {
            if (rect.termid > 0) {
                c->readTermState(static_cast<uint32_t>(rect.termid), st);
                rect.nickname = st.nickName();
            }
            if (rect.contenttype == 3) {
                rect.videoid = 0;
                rect.nickname = c->termState(sharer).nickName();
            }
            if (rect.recttype == 2) {
                rect.videoid = 0;
                rect.nickname = c->termState(speaker).nickName();
            }
            // st belongs to this terminal here, because it was read above under the same
            // condition. -1 becomes the primary video; any other id of a terminal without videos
            // becomes -1, the 0 of a share included.
            if (rect.termid > 0) {
                if (rect.videoid == -1)
                    rect.videoid = st.selectPrimryVideoId();
                else if (st.videos().empty())
                    rect.videoid = -1;
            }
        }
    }
    rects.resize(used);
}

void RModeMgrBusinessV3::setLocalLayout(int mode, int style, const Rects &rects, bool keepFlags)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    setLocalLayoutLocked(mode, style, rects, keepFlags);
}

// Sets the layout chosen for this terminal alone and runs a pass. keepFlags, which setLocalFocus
// sets, leaves the share flags, the thumbnail state and the selected terminal as they are, since a
// focus is laid over the present state and does not replace it.
void RModeMgrBusinessV3::setLocalLayoutLocked(int mode, int style, const Rects &rects,
                                              bool keepFlags)
{
    rtraceLog(2, "RModeMgrBusinessBase::setLocalLayout {0}", style);
    m_masterSyncLayout = slothjson::RRtcLayoutInfo_t();
    // A set layout is announced even when it equals the last one sent.
    clearLastLayouts();
    // Has to come before the check, which refuses 100.
    if (style == 100)
        style = 104;
    if (!validModeId(mode) || !checkLayoutStyleLegal(style)) {
        rtraceLog(4, "RModeMgrBusinessBase::setLocalLayout: mode:{0} style:{1} refused", mode,
                  style);
        return;
    }
    if (!keepFlags) {
        m_localLayoutChanged = true;
        m_localShowsShareLecture = false;
        if (style == 104)
            m_mySelfStartShare = false;
    }
    // From here on the local layout is the one shown, so the pass below reads m_localLayouts for
    // every mode that has an object.
    if (RRazUvodaCache *c = cache())
        c->updateIsShowLocalLayout(true);
    if (!keepFlags) {
        // The thumbnail's swap ends when the style is another one than before; the same style set
        // again leaves it.
        const auto it = m_localLayouts.find(mode);
        const int before =
            it == m_localLayouts.end() || it->second.empty() ? -1 : it->second.begin()->first;
        if (before != style)
            m_thumbnail = 0;
        // restoreLayout is false, as this call is already setting a layout; true could lead back
        // here with the lecture.
        cancelLocalFouseLocked(false, true);
    }
    Beans selects = beansOf(rects);
    completeLocalSelections(selects);
    // The whole entry is replaced, so that a mode does not have two requested styles side by side.
    m_localLayouts[mode] = {{style, selects}};
    // A request is applied even when it repeats the last one.
    m_appliedSelections.erase(mode);
    m_forceLayoutMessage = true;
    modeLayoutProcessLocked();
    m_forceLayoutMessage = false;
}

// In conference mode 1 the chair's focus becomes the conference's layout; in every other case it
// is a local layout that keeps the flags. The locked steps are called directly, as m_lock is
// already held.
bool RModeMgrBusinessV3::setLocalFocus(int mode, int style, const Rects &rects, int)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::setLocalFocus:start");
    RRazUvodaCache *c = cache();
    if (c && confModeOf(*c) == 1 && c->isMaster())
        setMasterLayoutLocked(mode, style, rects);
    else
        setLocalLayoutLocked(mode, style, rects, true);
    rtraceLog(2, "RModeMgrBusinessBase::setLocalFocus:end");
    return true;
}

bool RModeMgrBusinessV3::cancelLocalFouse(bool restoreLayout, bool notify)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return cancelLocalFouseLocked(restoreLayout, notify);
}

// Ends the selection of a terminal and, when asked, goes back to the lecture. False means that
// none was selected, which is also the answer without a cache; past that test the cache is there.
bool RModeMgrBusinessV3::cancelLocalFouseLocked(bool restoreLayout, bool notify)
{
    RRazUvodaCache *c = cache();
    const uint32_t selected = c ? c->selectConfTermIdByType(Zq::eTerminalType_Selected) : 0;
    if (selected == 0)
        return false;
    rtraceLog(2, "RModeMgrBusinessBase::cancelLocalFouse:start");
    m_masterSyncLayout = slothjson::RRtcLayoutInfo_t();
    clearLastLayouts();
    // Cleared before a layout is set: setLocalLayoutLocked calls this method again, which then
    // finds nothing selected and returns at once.
    c->updateConfTermIdByType(Zq::eTerminalType_Selected, 0);
    const auto it = m_layouts.find(kMainMode);
    // Only a main mode laid out in a style from 101 to 999 goes back to the default places of 104;
    // style 0 or 1, for example, stays.
    if (restoreLayout && it != m_layouts.end() && it->second && it->second->layoutStyle() > 100 &&
        it->second->layoutStyle() < 1000) {
        const slothjson::RRtcLayoutInfo_t lecture = getlayout("104");
        if (confModeOf(*c) == 1 && c->isMaster())
            setMasterLayoutLocked(kMainMode, lecture.layouttype, lecture.rectList);
        else
            setLocalLayoutLocked(kMainMode, lecture.layouttype, lecture.rectList, false);
    }
    // selected was read before it was cleared, so the message can still name the terminal that
    // lost the focus.
    if (notify)
        pushMessage_localFouse(RTermSrcId(selected, 0, c->termState(selected).suid()), false);
    rtraceLog(2, "RModeMgrBusinessBase::cancelLocalFouse:end");
    return true;
}

void RModeMgrBusinessV3::pushMessage_localFouse(const RTermSrcId &source, bool selected)
{
    rtraceLog(2, "RModeMgrBusinessBase::pushMessage_cancelLocalFouse:");
    slothjson::RTermSelected_t data;
    data.terminfo.terminalid = static_cast<int>(source.terId());
    data.terminfo.videoid = source.srcId();
    data.terminfo.suid = source.suid();
    data.bSelected = selected;
    const std::string text = encoded(data);
    rtraceLog(2, "RModeMgrBusinessBase::pushMessage_localFouse:data:{0}", text);
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("layout", RTopic::kEpLayoutLayoutsIdSelectterminal, "davevo",
                                      "razuvoda", RMessage::eSchemaV1, RMessage::eActionUpdate),
        text);
    push_msg_to_davevo(&msg);
}

void RModeMgrBusinessV3::setMasterStyle(int style)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    m_masterStyle = style == 100 ? 104 : style;
}

int RModeMgrBusinessV3::getMasterStyle()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_masterStyle;
}

void RModeMgrBusinessV3::setMasterLayout(int mode, int style, const Rects &rects, bool markChanged,
                                         bool resetThumbnail, bool)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    setMasterLayoutLocked(mode, style, rects, markChanged, resetThumbnail);
}

// Says whether the layout applies at once, which takes a mode that is shown and has a layout
// object. Otherwise the layout is kept as the mode's pending one and false comes back. Nothing is
// laid out here.
bool RModeMgrBusinessV3::setLayoutByMode(int mode, int style, const Beans &selects)
{
    rtraceLog(2, "RModeMgrBusinessBase::setLayoutByMode:mode:{0},style:{1}", mode, style);
    RRazUvodaCache *c = cache();
    const std::list<int> shown = c ? c->modes() : std::list<int>();
    const bool isShow = std::find(shown.begin(), shown.end(), mode) != shown.end();
    const bool current = isShow && m_layouts.count(mode) != 0;
    rtraceLog(2,
              "RModeMgrBusinessBase::setLayoutByMode::mode:{0},checkModeIsShow:{1},"
              "checkCurrentModeIsShow:{2}",
              mode, isShow, current);
    // Style 0 for a mode already laid out in style 0 has nothing to apply.
    if (current)
        return !(style == 0 && selectLayoutStyle(mode) == 0);
    if (m_pendingLayouts.find(mode) == m_pendingLayouts.end())
        rtraceLog(2, "RModeMgrBusinessBase::setLayoutByMode:saveInLayout::mode:{0},style:{1}", mode,
                  style);
    m_pendingLayouts[mode] = {{style, selects}};
    return false;
}

// Sets the conference's layout for a mode and runs a pass. markChanged ends the share lecture and
// sets m_masterLayoutChanged, which keeps getMasterLayout from offering the share lecture in its
// place; resetThumbnail lets a new style end the thumbnail's swap. A refused mode or style leaves
// everything as it was.
void RModeMgrBusinessV3::setMasterLayoutLocked(int mode, int style, const Rects &rects,
                                               bool markChanged, bool resetThumbnail)
{
    rtraceLog(2, "RModeMgrBusinessBase::setMasterLayout:mode:{0}, layout:{1}", mode, style);
    if (style == 100)
        style = 104;
    if (!validModeId(mode) || !checkLayoutStyleLegal(style)) {
        rtraceLog(4, "RModeMgrBusinessBase::setMasterLayout: mode:{0} style:{1} refused", mode,
                  style);
        return;
    }
    if (markChanged) {
        m_masterLayoutChanged = true;
        m_localShowsShareLecture = false;
        if (style == 104)
            m_mySelfStartShare = false;
    }
    clearLastLayouts();
    const auto it = m_masterLayouts.find(mode);
    const bool hadEntry = it != m_masterLayouts.end();
    const int before = !hadEntry || it->second.empty() ? -1 : it->second.begin()->first;
    // Compared before m_masterLayouts is written below, or the new layout would be compared with
    // itself.
    m_layoutDirty = isChangedMasterLayoutLocked(mode, style, rects);
    rtraceLog(
        2, "RModeMgrBusinessBase::setMasterLayout:mode:{0}, layout:{1},isChangedMasterLayout:{2}",
        mode, style, m_layoutDirty);
    // A conference layout of another style ends the thumbnail's swap.
    if (resetThumbnail && before != style)
        setLayoutThumbnail(0, false);
    RRazUvodaCache *c = cache();
    if (c)
        c->updateIsShowLocalLayout(false);
    const Beans selects = beansOf(rects);
    const bool applies = setLayoutByMode(mode, style, selects);
    rtraceLog(2, "RModeMgrBusinessBase::setMasterLayout:mode:{0}, bSetSuc:{1}", mode, applies);
    // A layout that does not apply now leaves the mode's kept layout as the
    // mode shows it; the pending one applies when the mode is shown.
    if (hadEntry && !applies && c) {
        const LurmontTable::RectSelects current = c->selectRect(static_cast<Zq::eRtcMode>(mode));
        m_masterLayouts[mode] = {{style, Beans(current.begin(), current.end())}};
    } else {
        m_masterLayouts[mode] = {{style, selects}};
    }
    m_appliedSelections.erase(mode);
    m_forceLayoutMessage = true;
    modeLayoutProcessLocked();
    sendFilterNoVideoChanged();
    m_forceLayoutMessage = false;
}

// Goes back from the conference's layout to the local one. The layout last given to the engine is
// forgotten too, so that a later conference layout is offered anew even if it is the same.
void RModeMgrBusinessV3::cancelMasterLayout(int mode)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::cancelMasterLayout: mode:{0}", mode);
    m_masterLayouts.erase(mode);
    m_appliedSelections.erase(mode);
    m_syncLayoutStep = 1;
    m_masterSyncLayout = slothjson::RRtcLayoutInfo_t();
    clearLastLayouts();
    if (RRazUvodaCache *c = cache())
        c->updateIsShowLocalLayout(true);
    m_forceLayoutMessage = true;
    // The template may be taken as the local layout at this point, if it was not used since the
    // last reset.
    useZQTemplateLayoutsLocked();
    modeLayoutProcessLocked();
    m_forceLayoutMessage = false;
}

bool RModeMgrBusinessV3::isChangedMasterLayout(int mode, int style, const Rects &rects)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return isChangedMasterLayoutLocked(mode, style, rects);
}

// Tells whether a request differs from the stored conference layout, from the cheapest test to the
// dearest: entry, style, number of places, then place by place. An illegal style counts as no
// change.
bool RModeMgrBusinessV3::isChangedMasterLayoutLocked(int mode, int style, const Rects &rects)
{
    if (style == 100)
        style = 104;
    if (!checkLayoutStyleLegal(style))
        return false;
    const auto it = m_masterLayouts.find(mode);
    if (it == m_masterLayouts.end()) {
        rtraceLog(2,
                  "RModeMgrBusinessBase::isChangedMasterLayout_1: mode:{0}, layoutType:{1}, "
                  "changed:true",
                  mode, style);
        return true;
    }
    if (it->second.empty()) {
        rtraceLog(2,
                  "RModeMgrBusinessBase::isChangedMasterLayout_2: mode:{0}, layoutType:{1}, "
                  "changed:true",
                  mode, style);
        return true;
    }
    if (it->second.begin()->first != style) {
        rtraceLog(2,
                  "RModeMgrBusinessBase::isChangedMasterLayout_3: mode:{0}, layoutType:{1}, "
                  "changed:true",
                  mode, style);
        return true;
    }
    // For style 0 the rectangles that came with the request are not compared: the same style is
    // the same layout.
    if (style == 0) {
        rtraceLog(2,
                  "RModeMgrBusinessBase::isChangedMasterLayout_4: mode:{0}, layoutType:{1}, "
                  "changed:false",
                  mode, style);
        return false;
    }
    const Beans asked = beansOf(rects);
    const Beans &stored = it->second.begin()->second;
    if (asked.size() != stored.size()) {
        rtraceLog(2,
                  "RModeMgrBusinessBase::isChangedMasterLayout_5: mode:{0}, layoutType:{1}, "
                  "changed:true",
                  mode, style);
        return true;
    }
    bool changed = false;
    // Matched by rectangle id, so the order of the request does not matter. With 3 stored places
    // against 3 asked ones, one id that is not asked for or one selection that is not equal makes
    // the layouts differ.
    for (const RRtcRectSelectBean &bean : stored) {
        const auto same = std::find_if(asked.begin(), asked.end(),
                                       [&](const auto &b) { return b.rectId() == bean.rectId(); });
        if (same == asked.end()) {
            rtraceLog(2,
                      "RModeMgrBusinessBase::isChangedMasterLayout_6: mode:{0}, layoutType:{1}, "
                      "changed:true",
                      mode, style);
            return true;
        }
        if (*same != bean) {
            changed = true;
            break;
        }
    }
    rtraceLog(2,
              "RModeMgrBusinessBase::isChangedMasterLayout: mode:{0}, layoutType:{1}, changed:{2}",
              mode, style, changed);
    return changed;
}

// Takes a conference layout for the main mode. While the local layout is shown it is only saved
// and passed on to setMasterSyncLayout, without a pass; otherwise it is set at once. In the first
// case the engine gets the real style, with 100 already read as 104.
void RModeMgrBusinessV3::setSdkMasterLayout(const slothjson::RRtcLayoutInfo_t &info,
                                            bool markChanged)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::setSdkMasterLayout:layout:{0}", encoded(info));
    RRazUvodaCache *c = cache();
    int style = info.layouttype == 100 ? 104 : info.layouttype;
    if (c && c->isShowLocalLayout()) {
        // Kept for when the conference layout is shown, and still offered
        // to the engine.
        if (!checkLayoutStyleLegal(style))
            return;
        rtraceLog(2, "RModeMgrBusinessBase::setSdkMasterLayout:saveMasterLayout");
        saveMasterLayout(kMainMode, style, info.rectList);
        slothjson::RRtcLayoutInfo_t copy = info;
        copy.layouttype = style;
        setMasterSyncLayout(copy);
        return;
    }
    rtraceLog(2, "RModeMgrBusinessBase::setSdkMasterLayout:setMasterLayout");
    setMasterLayoutLocked(kMainMode, style, info.rectList, markChanged, true);
}

// Stores the new data in any case and says whether it differs from the last. Another layout mode
// or other panes always count; a style other than m_masterStyle counts only while nobody shares,
// since a share has its own layout on the screen.
bool RModeMgrBusinessV3::setSdkLayoutData(const slothjson::RRtcSDKZQLayoutInfo_t &data)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::setSdkLayoutData:data:{0}, oldData:{1}", encoded(data),
              encoded(m_engineLayoutData));
    slothjson::RRtcLayoutInfo_t asInfo;
    RRtcJsonAdapter::make_json_t_from_r_type(data, RRtcJsonAdapter::Fields(), asInfo);
    RRazUvodaCache *c = cache();
    const bool nobodyShares = !c || c->selectConfTermIdByType(Zq::eTerminalType_Sharer) == 0;
    // Records with the panes alone filled in, so that the comparison of texts does not see the
    // other members.
    slothjson::RRtcSDKZQLayoutInfo_t newPanes;
    newPanes.panes = data.panes;
    slothjson::RRtcSDKZQLayoutInfo_t oldPanes;
    oldPanes.panes = m_engineLayoutData.panes;
    const bool changed = data.layoutmode != m_engineLayoutData.layoutmode ||
                         encoded(newPanes) != encoded(oldPanes) ||
                         (m_masterStyle != asInfo.layouttype && nobodyShares);
    m_engineLayoutData = data;
    return changed;
}

void RModeMgrBusinessV3::setSdkTemplateLayout(
    const slothjson::RRtcSDKZQTemplateLayouts_t &templates)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    m_templateLayouts = templates;
}

void RModeMgrBusinessV3::useZQTemplateLayouts()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    useZQTemplateLayoutsLocked();
}

// Takes the first template as this terminal's local layout, once until resetState. In conference
// mode 1 only the chair does so. The early returns leave the flag unset, so a later call tries
// again.
void RModeMgrBusinessV3::useZQTemplateLayoutsLocked()
{
    RRazUvodaCache *c = cache();
    if (m_templateLayoutsUsed || !c)
        return;
    const bool chairMode = confModeOf(*c) == 1;
    const bool chair = c->isMaster();
    if (chairMode && !chair)
        return;
    if (!m_templateLayouts.templatelayouts.empty()) {
        slothjson::RRtcLayoutInfo_t info;
        RRtcJsonAdapter::make_json_t_from_r_type(m_templateLayouts.templatelayouts.front(),
                                                 RRtcJsonAdapter::Fields(), info);
        if (chairMode && chair) {
            // The chair takes a template only when it agrees with the conference: the same style,
            // unless none is known (-1), and the same rectangles as a layout already stored under
            // that style.
            if (info.layouttype != m_masterStyle && m_masterStyle != -1)
                return;
            const auto it = m_masterLayouts.find(kMainMode);
            if (it != m_masterLayouts.end()) {
                const auto entry = it->second.find(m_masterStyle);
                if (entry != it->second.end()) {
                    slothjson::RRtcLayoutInfo_t stored;
                    RRtcJsonAdapter::make_r_type_from_json_t(
                        entry->second, RRtcJsonAdapter::Fields(), stored.rectList);
                    // Only the rectangles are put into both records, so style and display flags do
                    // not enter the comparison.
                    slothjson::RRtcLayoutInfo_t offered;
                    offered.rectList = info.rectList;
                    if (encoded(stored) != encoded(offered))
                        return;
                }
            }
        }
        setLocalLayoutLocked(kMainMode, info.layouttype, info.rectList, false);
    }
    m_templateLayoutsUsed = true;
}

// True means that a pass ran. With recompute false the new state is still pushed with the main
// mode's layout, but the result is false, as it is for an unchanged state or one out of range.
bool RModeMgrBusinessV3::setLayoutThumbnail(int state, bool recompute)
{
    // 0 none, 1 and 2 the two swaps of the main mode's style.
    if (state < 0 || state > 2)
        return false;
    Zq::RRecursiveMutexLocker hold(m_lock);
    if (m_thumbnail == state)
        return false;
    m_thumbnail = state;
    if (recompute) {
        modeLayoutProcessLocked();
        return true;
    }
    // Not laid out again: the main mode's rectangles carry the new state.
    sendLayoutChanged_V2(kMainMode);
    return false;
}

int RModeMgrBusinessV3::getLayoutThumbnail()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_thumbnail;
}

// ---- messages and queries ------------------------------------------------

void RModeMgrBusinessV3::sendLayoutChanged(const LayoutIds &ids)
{
    // The envelope is kept and its data is the text last sent: the same text
    // goes out again only when the last one was forgotten.
    std::string &sent = m_layoutPush.data;
    // Two writers make this text: the one for the main screen, which keeps its last text and
    // changes only parts of it, and the general one. m_sentIsMainText says whose text the envelope
    // holds; the first may work in place only on its own.
    if (m_sentIsMainText) {
        // The main screen's writer changes its own last text where it lies.
        if (const std::optional<bool> changed = writeMainLayouts(ids, sent, true)) {
            if (*changed || !m_lastLayoutsSent)
                deliverLayouts();
            return;
        }
    } else if (writeMainLayouts(ids, m_mainTextScratch, false)) {
        // Either way the envelope then holds the writer's last text.
        m_sentIsMainText = true;
        // The general writer may have sent the very same text, and then no message is needed. Both
        // writers therefore have to give equal texts for equal layouts.
        if (m_lastLayoutsSent && m_mainTextScratch == sent)
            return;
        sent.swap(m_mainTextScratch);
        deliverLayouts();
        return;
    }
    // Made over the storage of the layouts sent the time before last.
    Scratch<slothjson::RRtcLayoutInfos_t> infos(m_layoutsScratch);
    // Starts at entry 0, so the old entries are written over and what is left of them is cut off.
    currentLayouts(ids, *infos, 0);
    const std::string &text = m_layoutMessage.write(*infos);
    if (m_lastLayoutsSent && text == sent)
        return;
    // From here the envelope holds the general writer's text, so the next call must not have it
    // edited in place.
    sent.assign(text);
    m_sentIsMainText = false;
    deliverLayouts();
}

void RModeMgrBusinessV3::deliverLayouts()
{
    // Set before the push, because a subscriber may answer with a pass of its own, which then
    // compares with this text.
    m_lastLayoutsSent = true;
    if (Zq::RLog::isEnabled(2))
        rtraceLog(2, "RModeMgrBusinessBase::sendLayoutChanged:data:{0}", m_layoutPush.data);
    // The envelope's header is made once; each message after takes only a
    // new id (delivery reads the envelope, nothing writes it).
    if (m_layoutPush.header.endpoint == RTopic::kEpLayoutLayoutsIdCurrent)
        m_layoutPush.header.id = RMessageTool::next_msg_id();
    else
        m_layoutPush.header =
            RMessageTool::make_msg_header("conference", RTopic::kEpLayoutLayoutsIdCurrent, "davevo",
                                          "razuvoda", RMessage::eSchemaV1, RMessage::eActionUpdate);
    push_msg_to_davevo(&m_layoutPush);
}

// Notifies subscribers of the number of items in the vertical list. The new count is remembered in
// any case, but a move between two counts of 5 or more is not sent: 3 to 6 is sent, 6 to 8 is not,
// 8 to 4 is sent again.
void RModeMgrBusinessV3::sendVerticalLayoutCountChanged(int count)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    if (count == m_verticalLayoutCount)
        return;
    const int before = m_verticalLayoutCount;
    m_verticalLayoutCount = count;
    if (count >= 5 && before >= 5)
        return;
    slothjson::RSingleValue_int_t value;
    value.value = count;
    slothjson::RMessageResponse_t notice;
    notice.header = RMessageTool::make_davevo_msg_header(RTopic::kLayoutsCount, 1, 1);
    notice.header.sign = "RRtcSelectvideo";
    notice.result.code = 100;
    notice.result.des = "";
    notice.data = encoded(value);
    RMessageSubscriberRegistry::instance().notifySubscribers(&notice);
}

// Pushes the mode's layout as the cache has it at this moment, so the call has to follow the
// writing of rectangles and selections.
void RModeMgrBusinessV3::sendLayoutChanged_V2(int mode)
{
    if (!validModeId(mode)) {
        rtraceLog(4, "RModeMgrBusinessBase::sendLayoutChanged_V2:mode err");
        return;
    }
    const std::string text = getLayoutByMode(mode);
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", RTopic::kEpLayoutLayoutsIdRects, "davevo",
                                      "razuvoda", RMessage::eSchemaV1, RMessage::eActionUpdate),
        text);
    push_msg_to_davevo(&msg);
}

// Sends the current value whether it changed or not; the callers do so after screens or the
// conference's layout were set.
void RModeMgrBusinessV3::sendFilterNoVideoChanged()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    slothjson::RFilterNoVideo_t filter;
    filter.isfilterNoVideo = c->isFilterNoVideo();
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", RTopic::kLayoutsIdFilter, "razuvoda",
                                      "rtcengine", RMessage::eSchemaV1, RMessage::eActionUpdate),
        encoded(filter));
    push_msg_to_davevo(&msg);
}

namespace {

// The next entry of a list of layouts filled over its earlier content: the
// one at used, emptied with the storage of its rectangles kept, or a new
// one at the end.
slothjson::RRtcLayoutInfo_t &nextInfo(std::vector<slothjson::RRtcLayoutInfo_t> &infos,
                                      std::size_t &used)
{
    // The reference returned points into the vector and may not be used after the next call, which
    // can make the vector grow and move its entries.
    if (used == infos.size()) {
        infos.emplace_back();
    } else {
        std::vector<slothjson::RRtcLayoutInfoRect_t> rects = std::move(infos[used].rectList);
        infos[used] = slothjson::RRtcLayoutInfo_t();
        infos[used].rectList = std::move(rects);
    }
    return infos[used++];
}

} // namespace

// Fills one layout entry of a mode: "1" is the local layout and "2" the conference's. Only the
// style can come from the saved layout that is not shown; the rectangles are the mode's current
// selections for either id.
void RModeMgrBusinessV3::layoutInfoOf(int mode, const std::string &id,
                                      slothjson::RRtcLayoutInfo_t &info)
{
    RRazUvodaCache *c = passCache();
    info.toSet = id;
    info.displayid = mode;
    const bool local = c ? c->isShowLocalLayout() : true;
    // True when the id asked for is the kind shown: with the local layout on, "1" gives true and
    // "2" false; with it off, the other way round.
    info.isCurrentDisplay = (id == "1") == local;
    const auto &saved = id == "1" ? m_localLayouts : m_masterLayouts;
    const auto it = m_layouts.find(mode);
    int style = it != m_layouts.end() && it->second ? it->second->layoutStyle() : -1;
    const auto s = saved.find(mode);
    // The shown kind keeps the style of the object, which is what the rules made of the request;
    // the other kind is not laid out and gives its saved style.
    if (!info.isCurrentDisplay && s != saved.end() && !s->second.empty())
        style = s->second.begin()->first;
    info.layouttype = reportedStyle(style);
    if (!c)
        return;
    Scratch<Beans> read(m_storedScratch);
    if (!m_passShortcuts)
        readSelections(mode, *read);
    beansToRects(info, m_passShortcuts ? currentSelections(mode) : *read);
    const auto byId = [](const auto &a, const auto &b) { return a.rectid < b.rectid; };
    // The cache keeps them in order as a rule; sorting moves every one.
    if (!std::is_sorted(info.rectList.begin(), info.rectList.end(), byId))
        std::sort(info.rectList.begin(), info.rectList.end(), byId);
}

// Writes entries from used on, over whatever is there, and cuts the rest. sendLayoutChanged passes
// 0 to reuse an old list, getCurrentlayouts the list's size to add to it. Ids other than "1", "2"
// and "3" are passed over.
void RModeMgrBusinessV3::currentLayouts(const LayoutIds &ids, slothjson::RRtcLayoutInfos_t &out,
                                        std::size_t used)
{
    std::vector<slothjson::RRtcLayoutInfo_t> &infos = out.layoutInfos;
    bool gatewayAsked = false;
    for (const std::string &id : ids) {
        if (id == "1" || id == "2") {
            layoutInfoOf(kMainMode, id, nextInfo(infos, used));
        } else if (id == "3") {
            // The gateway's layout, as it is and as the one shown.
            slothjson::RRtcLayoutInfo_t gateway = gatewayLayoutInfo();
            nextInfo(infos, used) = gateway;
            gateway.isCurrentDisplay = true;
            nextInfo(infos, used) = std::move(gateway);
            gatewayAsked = true;
        }
    }
    // The layout shown last, whatever was asked: the meeting window edits
    // the last entry. It is the main mode's layout of the shown kind, so
    // one already made above is taken rather than made again.
    if (!gatewayAsked) {
        RRazUvodaCache *c = passCache();
        const std::string shown = !c || c->isShowLocalLayout() ? "1" : "2";
        const auto main = m_layouts.find(kMainMode);
        std::size_t made = 0;
        // Looks for an entry of the shown kind among those made; made equal to used means that
        // there is none.
        while (made < used && infos[made].toSet != shown)
            ++made;
        if (main == m_layouts.end() || !main->second || made == used) {
            nextInfo(infos, used) = currentDisplayInfo();
        } else {
            // Taken before infos[made] is read: nextInfo may move the entries, and an index still
            // holds afterwards where a reference taken earlier would not.
            slothjson::RRtcLayoutInfo_t &info = nextInfo(infos, used);
            info = infos[made];
            info.displayid = 1;
            info.isCurrentDisplay = true;
        }
    }
    // Drops what a longer list from an earlier call still holds behind the last entry written.
    infos.resize(used);
}

// A shorter way to the text sendLayoutChanged sends. Empty means that the general path has to do
// it: the shortcuts are off, there is no main object, another id is asked, the shown kind is not
// among the ids, or the rectangles are out of order. Otherwise the value says whether the text
// changed. It repeats the rules of beansToRects, layoutInfoOf and currentLayouts, so a change
// there has to be made here too.
std::optional<bool> RModeMgrBusinessV3::writeMainLayouts(const LayoutIds &ids, std::string &text,
                                                         bool holdsLast)
{
    RRazUvodaCache *c = passCache();
    if (!m_passShortcuts || !c || ids.empty())
        return std::nullopt;
    const auto main = m_layouts.find(kMainMode);
    if (main == m_layouts.end() || !main->second)
        return std::nullopt;
    // The ids are "1" (the local layout) and "2" (the conference's), told
    // apart by their one character without a string made for each.
    const bool local = c->isShowLocalLayout();
    const char shown = local ? '1' : '2';
    bool shownAsked = false;
    for (const std::string &id : ids) {
        if (id.size() != 1 || (id[0] != '1' && id[0] != '2'))
            return std::nullopt;
        shownAsked = shownAsked || id[0] == shown;
    }
    // The layout shown is then the copy of an asked one.
    if (!shownAsked)
        return std::nullopt;
    const Beans &selects = currentSelections(kMainMode);
    // What beansToRects makes of each selection. Ids out of order are
    // sorted by the general path (with its order for repeated ids): found
    // in the same walk, they leave the rectangles filled so far unwritten.
    std::vector<RSharedRectsText::Rect> &rects = m_mainLayoutsText.nextRects(selects.size());
    int lastId = std::numeric_limits<int>::min();
    std::optional<uint32_t> sharer;
    std::optional<uint32_t> speaker;
    // Looks the role up at its first use and keeps the id, so a layout without a share or a state
    // 10 place does not ask for it. The name is read at each use.
    const auto roleName = [c](std::optional<uint32_t> &id, Zq::eTerminalType type) {
        if (!id)
            id = c->selectConfTermIdByType(type);
        return c->termState(*id).nickName();
    };
    Zq::RRazUvodaItemState &st = m_rectStateScratch;
    auto rect = rects.begin();
    for (const RRtcRectSelectBean &bean : selects) {
        if (bean.rectId() < lastId)
            return std::nullopt;
        lastId = bean.rectId();
        // One rectangle was asked for each selection, so the iterator does not run past the end.
        RSharedRectsText::Rect &r = *rect++;
        r.rectid = bean.rectId();
        r.isR = bean.isBigRect() ? 1 : 0;
        r.contenttype = 0;
        r.termid = 0;
        r.videoid = 0;
        r.tersuid = 0;
        bool withTerminal = false;
        // States 4, 0, 7 and 10 carry a terminal and go on to the naming below; the others are
        // written without one and differ only in recttype. Every number of the record was set
        // above and the name is cleared where there is no terminal, so nothing from an earlier use
        // stays in it.
        switch (bean.mode()) {
        case 4:
            r.recttype = 1;
            withTerminal = true;
            break;
        case 0:
            r.recttype = 1;
            r.contenttype = 3;
            withTerminal = true;
            break;
        case 7:
            r.recttype = 4;
            withTerminal = true;
            break;
        case 10:
            r.recttype = 2;
            withTerminal = true;
            break;
        case 6:
            r.recttype = 5;
            break;
        case 5:
        case 9:
            r.recttype = 6;
            break;
        default:
            r.recttype = 3;
            break;
        }
        if (!withTerminal) {
            r.nickname.clear();
            continue;
        }
        const RTermSrcId &id = bean.termId();
        r.termid = static_cast<int>(id.terId());
        r.videoid = id.srcId();
        r.tersuid = id.suid();
        r.nickname = id.name();
        // st is filled only for a terminal id above 0 and read only under the same condition
        // further down; for other places it may still hold the previous place's terminal.
        if (r.termid > 0) {
            c->readTermState(static_cast<uint32_t>(r.termid), st);
            r.nickname = st.nickName();
        }
        if (r.contenttype == 3) {
            r.videoid = 0;
            r.nickname = roleName(sharer, Zq::eTerminalType_Sharer);
        }
        if (r.recttype == 2) {
            r.videoid = 0;
            r.nickname = roleName(speaker, Zq::eTerminalType_Speaker);
        }
        if (r.termid > 0) {
            if (r.videoid == -1)
                r.videoid = st.selectPrimryVideoId();
            else if (st.videos().empty())
                r.videoid = -1;
        }
    }
    // The layouts as layoutInfoOf and currentLayouts make them, the shown
    // one last.
    std::vector<slothjson::RRtcLayoutInfo_t> &infos = m_mainLayoutsScratch.layoutInfos;
    // One entry for each id asked, and one more at the end for the layout shown.
    infos.resize(ids.size() + 1);
    const int mainStyle = main->second->layoutStyle();
    // ids.size() stands for none found yet. The loop does find one, since shownAsked was tested,
    // so made ends below that value and does not name the last entry itself.
    std::size_t made = ids.size();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        slothjson::RRtcLayoutInfo_t &info = infos[i];
        const std::string &id = ids[i];
        info.toSet = id;
        info.displayid = kMainMode;
        info.isCurrentDisplay = (id[0] == '1') == local;
        const auto &saved = id[0] == '1' ? m_localLayouts : m_masterLayouts;
        int style = mainStyle;
        const auto s = saved.find(kMainMode);
        if (!info.isCurrentDisplay && s != saved.end() && !s->second.empty())
            style = s->second.begin()->first;
        info.layouttype = reportedStyle(style);
        if (made == ids.size() && id[0] == shown)
            made = i;
    }
    // Takes the kind and the style from the entry found; the display id 1 and the flag are its
    // own. The rectangles are not put into the entries, as they are held once in
    // m_mainLayoutsText.
    slothjson::RRtcLayoutInfo_t &last = infos.back();
    last.toSet = infos[made].toSet;
    last.layouttype = infos[made].layouttype;
    last.displayid = 1;
    last.isCurrentDisplay = true;
    // holdsLast is passed on from the caller: only when text is the last one this writer made may
    // it be changed in parts.
    return m_mainLayoutsText.write(m_mainLayoutsScratch, text, holdsLast);
}

// The main mode's layout as the entry for the display shown. The display id is 1 here, so it is
// set after layoutInfoOf, which writes the mode id. Without a layout object the style is -1 and
// there are no rectangles.
slothjson::RRtcLayoutInfo_t RModeMgrBusinessV3::currentDisplayInfo()
{
    RRazUvodaCache *c = cache();
    const bool local = c ? c->isShowLocalLayout() : true;
    slothjson::RRtcLayoutInfo_t info;
    const auto it = m_layouts.find(kMainMode);
    if (it != m_layouts.end() && it->second) {
        layoutInfoOf(kMainMode, local ? "1" : "2", info);
    } else {
        info.toSet = local ? "1" : "2";
        info.layouttype = -1;
    }
    info.displayid = 1;
    info.isCurrentDisplay = true;
    return info;
}

// The gateway's layout as an entry for id "3". The style stays at -1 when there is no cache or
// when the gateway's mode has no counterpart here.
slothjson::RRtcLayoutInfo_t RModeMgrBusinessV3::gatewayLayoutInfo()
{
    slothjson::RRtcLayoutInfo_t info;
    info.displayid = 1;
    info.toSet = "3";
    info.layouttype = -1;
    RRazUvodaCache *c = cache();
    if (!c)
        return info;
    const slothjson::RRtcSDKZQLayoutInfo_t gateway = c->selectGatewayLayout();
    const int m = gateway.layoutmode;
    // 0 to 10 are the same numbers on both sides; 11 becomes 13, 12 becomes 16, and 16 becomes the
    // lecture's 100. A 13 from the gateway, for example, stays at -1.
    if (m >= 0 && m <= 10)
        info.layouttype = m;
    else if (m == 11)
        info.layouttype = 13;
    else if (m == 12)
        info.layouttype = 16;
    else if (m == 16)
        info.layouttype = 100;
    const uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const uint32_t speaker = c->selectConfTermIdByType(Zq::eTerminalType_Speaker);
    for (const slothjson::RRtcSDKZQPaneInfo_t &pane : gateway.panes) {
        slothjson::RRtcLayoutInfoRect_t rect;
        RRtcJsonAdapter::make_json_t_from_r_type(pane, RRtcJsonAdapter::Fields(), rect);
        if (rect.termid > 0)
            rect.nickname = c->termState(static_cast<uint32_t>(rect.termid)).nickName();
        // Share and speaker panes stand for a role, so their name comes from whoever has the role
        // now. completeGatewayRect runs before the test of the terminal id below, which settles
        // the video of any pane that has a terminal by then.
        if (rect.contenttype == 3) {
            rect.videoid = 0;
            rect.nickname = c->termState(sharer).nickName();
            completeGatewayRect(rect, sharer);
        }
        if (rect.recttype == 2) {
            rect.videoid = 0;
            rect.nickname = c->termState(speaker).nickName();
            completeGatewayRect(rect, speaker);
        }
        if (rect.termid > 0) {
            const Zq::RRazUvodaItemState shown = c->termState(static_cast<uint32_t>(rect.termid));
            if (rect.videoid == -1)
                rect.videoid = shown.selectPrimryVideoId();
            if (shown.videos().empty())
                rect.videoid = -1;
        }
        info.rectList.push_back(rect);
    }
    return info;
}

// Adds to what out already holds, since the list's size is passed as the place to start.
bool RModeMgrBusinessV3::getCurrentlayouts(const LayoutIds &ids, slothjson::RRtcLayoutInfos_t &out)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    currentLayouts(ids, out, out.layoutInfos.size());
    return !out.layoutInfos.empty();
}

// Gives the layout that was chosen rather than the one the rules made of it: in a roll call the
// main screen can be in style 1 while this still names the chosen style.
slothjson::RRtcLayoutInfo_t RModeMgrBusinessV3::getCurrentDisplaylayouts()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    const bool local = c ? c->isShowLocalLayout() : true;
    // The layout chosen for the display shown, locally or for the
    // conference; the one the main screen shows when none was chosen.
    const auto &chosen = local ? m_localLayouts : m_masterLayouts;
    const auto it = chosen.find(kMainMode);
    if (it == chosen.end() || it->second.empty())
        return currentDisplayInfo();
    slothjson::RRtcLayoutInfo_t info;
    info.displayid = 1;
    info.isCurrentDisplay = true;
    info.toSet = local ? "1" : "2";
    const auto &[style, selects] = *it->second.begin();
    info.layouttype = reportedStyle(style);
    // Style 0 goes out without rectangles. A chosen layout without selections of its own is filled
    // from the ones the cache has for the main mode.
    if (style != 0)
        beansToRects(info, selects.empty() && c ? c->selectRect(kMainMode) : selects);
    return info;
}

// The default places of one style, given as text. The whole text has to be a number: "104x" and an
// empty text leave -1, which is refused as illegal, and a default record comes back. "100" is read
// as 104.
slothjson::RRtcLayoutInfo_t RModeMgrBusinessV3::getlayout(const std::string &styleText)
{
    slothjson::RRtcLayoutInfo_t info;
    int style = -1;
    try {
        std::size_t used = 0;
        style = std::stoi(styleText, &used);
        if (used != styleText.size())
            style = -1;
    } catch (const std::exception &) {
        style = -1;
    }
    if (style == 100)
        style = 104;
    if (!checkLayoutStyleLegal(style))
        return info;
    info.layouttype = style;
    getDefaultRectSelectBeans(style, info.rectList);
    info.isUseLectureToEnd = LayoutXmlStore::instance()->layout(style).lectureLast;
    return info;
}

std::string RModeMgrBusinessV3::getScreenInfo()
{
    RRazUvodaCache *c = cache();
    return c ? c->selectScreensStr() : std::string();
}

std::string RModeMgrBusinessV3::getScreenInfoByScreenId(int id)
{
    return encoded(selectScreenById(id));
}

// The mode's cached rectangles with two members from this manager: the style of the object that is
// laid out and the thumbnail state. Without a cache, or for an id out of range, the text is empty.
std::string RModeMgrBusinessV3::getLayoutByMode(int mode)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c || !validModeId(mode))
        return std::string();
    slothjson::Lurmont_t layout = c->getLayoutRectsByMode(mode);
    const auto it = m_layouts.find(mode);
    if (it != m_layouts.end() && it->second)
        layout.layoutstyle = reportedStyle(it->second->layoutStyle());
    layout.thumbnailstate = m_thumbnail;
    return encoded(layout);
}

std::string RModeMgrBusinessV3::getAllModeRects()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    slothjson::Lurmonts_t all;
    if (c)
        for (int mode : c->selectShowMode())
            all.layouts.push_back(c->getLayoutRectsByMode(mode));
    return encoded(all);
}

std::string RModeMgrBusinessV3::getAllmodeData_V2()
{
    RRazUvodaCache *c = cache();
    return c ? encoded(c->selectAllLayoutList(0)) : std::string();
}

std::string RModeMgrBusinessV3::getmodeDataByMode_V2(int mode)
{
    RRazUvodaCache *c = cache();
    return c ? encoded(c->selectLayoutByModeId(mode, 0)) : std::string();
}

std::string RModeMgrBusinessV3::getSelectVideos()
{
    RRazUvodaCache *c = cache();
    return c ? encoded(c->selectReceiveParams()) : std::string();
}

namespace {

// The styles asked for, 100 read as 104 and the illegal ones left out; every
// style 1 to 16 and the lecture (as 100) when none is asked.
std::vector<std::pair<int, int>> askedStyles(const RRtcModeManagerSeam::LayoutIds &ids)
{
    std::vector<std::pair<int, int>> out; // reported style, layout style
    if (ids.empty()) {
        // Of 1 to 16 the legal styles are 1 to 10, 13 and 16, so with the lecture 13 pairs come
        // back. 0, 30 and the other lecture styles have to be asked for.
        for (int style = 1; style <= 16; ++style)
            if (RModeMgrBusinessV3::checkLayoutStyleLegal(style))
                out.emplace_back(style, style);
        out.emplace_back(100, 104);
        return out;
    }
    for (const std::string &id : ids) {
        int style = -1;
        try {
            std::size_t used = 0;
            style = std::stoi(id, &used);
            // A text with anything after the number is passed over, as is one stoi cannot read;
            // the other ids are still answered.
            if (used != id.size())
                continue;
        } catch (const std::exception &) {
            continue;
        }
        if (style == 100)
            style = 104;
        if (RModeMgrBusinessV3::checkLayoutStyleLegal(style))
            out.emplace_back(style, style);
    }
    return out;
}

} // namespace

// Takes no m_lock, as it reads the layout store and nothing the manager keeps.
std::string RModeMgrBusinessV3::getlayouts(const LayoutIds &ids)
{
    slothjson::RRtcLayoutInfos_t infos;
    for (const auto &[reported, style] : askedStyles(ids)) {
        slothjson::RRtcLayoutInfo_t info;
        info.layouttype = reported;
        getDefaultRectSelectBeans(style, info.rectList);
        infos.layoutInfos.push_back(info);
    }
    return encoded(infos);
}

// Answers for the same styles as getlayouts, in another record type. The rectangles are filled
// here and not through getDefaultRectSelectBeans, so the values 3 and isR have to be kept alike in
// both.
std::string RModeMgrBusinessV3::getlayouts_V2(const LayoutIds &ids)
{
    slothjson::LurmontOptionsList_t list;
    for (const auto &[reported, style] : askedStyles(ids)) {
        slothjson::LurmontOptions_t options;
        options.layoutstyle = reported;
        for (const LayoutItem &item : LayoutXmlStore::instance()->layout(style).items) {
            slothjson::LurmontRectOptions_t rect;
            rect.rectid = static_cast<int>(item.index);
            rect.recttype = 3;
            rect.isR = item.isBig ? 1 : 0;
            options.rects.push_back(rect);
        }
        list.layouts.push_back(options);
    }
    return encoded(list);
}

// ---- the chair's layout towards the engine --------------------------------

void RModeMgrBusinessV3::updateMaster(std::uint32_t from, std::uint32_t to)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::updateMaster:start");
    rtraceLog(2, "RModeMgrBusinessBase::updateMaster:from:{0},to:{1}", from, to);
    // The next chair's layout is offered to the engine afresh.
    m_syncLayoutStep = 0;
    // With the layout forgotten and the step at 0, the next one cannot equal the last:
    // updateSyncLayoutStep gives at least 1.
    m_masterSyncLayout = slothjson::RRtcLayoutInfo_t();
    RRazUvodaCache *c = cache();
    const uint32_t own = c ? c->selectConfTermIdByType(Zq::eTerminalType_Own) : 0;
    // A chair that hands the chair on keeps its conference layout as its own.
    if (c && confModeOf(*c) == 1 && own != 0 && from == own && to != own) {
        const auto master = m_masterLayouts.find(kMainMode);
        if (master != m_masterLayouts.end() && !master->second.empty()) {
            const auto &[style, selects] = *master->second.begin();
            const auto local = m_localLayouts.find(kMainMode);
            // With the same style and selections the local layout is left alone, since setting it
            // would also reset the share flags and end a selected terminal's focus.
            const bool same = local != m_localLayouts.end() && !local->second.empty() &&
                              local->second.begin()->first == style &&
                              !isChangedRectSelectBeans(local->second.begin()->second, selects);
            if (!same) {
                slothjson::RRtcLayoutInfo_t info;
                beansToRects(info, selects);
                setLocalLayoutLocked(kMainMode, style, info.rectList, false);
            }
        }
    }
    // Runs whether or not the chair was this terminal's; a layout set just above has already had a
    // pass of its own.
    modeLayoutProcessLocked();
}

void RModeMgrBusinessV3::forgetMasterSyncLayout()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessV3::forgetMasterSyncLayout: the call server was connected again");
    clearMasterSyncLayout();
}

// Compares by rectangle id, not by order. With equal sizes, and ids that do not repeat, a partner
// for each selection of b leaves none of a over, so one walk is enough.
bool RModeMgrBusinessV3::isChangedRectSelectBeans(const Beans &a, const Beans &b)
{
    if (a.size() != b.size())
        return true;
    for (const RRtcRectSelectBean &bean : b) {
        const auto same = std::find_if(a.begin(), a.end(),
                                       [&](const auto &x) { return x.rectId() == bean.rectId(); });
        if (same == a.end() || *same != bean)
            return true;
    }
    return false;
}

slothjson::RRtcLayoutInfo_t RModeMgrBusinessV3::masterSyncLayout()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_masterSyncLayout;
}

int RModeMgrBusinessV3::syncLayoutStep()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_syncLayoutStep;
}

// Takes in the engine's answer. Only an accepted layout, result 0, becomes the one that later
// layouts are compared with; after a refusal the old one stays and the refused rectangles still
// differ from it.
void RModeMgrBusinessV3::resetSysLayout(int result, const slothjson::RRtcLayoutInfo_t &info,
                                        const Rects &rects)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    m_layoutDirty = false;
    if (result != 0)
        return;
    m_masterSyncLayout = info;
    m_masterSyncLayout.rectList = rects;
}

bool RModeMgrBusinessV3::isNeedHandleSysLayout()
{
    RRazUvodaCache *c = passCache();
    // The cheap tests first: the conference status is a copy.
    return c && !m_masterLayouts.empty() && c->isMaster() && confModeOf(*c) == 1;
}

// Does nothing unless this terminal is the chair in conference mode 1 with a conference layout
// stored. setMasterSyncLayout drops a layout equal to the last accepted one, so frequent calls do
// not repeat the request.
void RModeMgrBusinessV3::handleSDKLayout()
{
    if (!isNeedHandleSysLayout())
        return;
    const slothjson::RRtcLayoutInfo_t info = getMasterLayout();
    rtraceLog(2, "RModeMgrBusinessV3::handleSDKLayout::getMasterLayout end ");
    setMasterSyncLayout(info);
}

// The conference's layout as it is offered to the engine: the stored one or, during a share on a
// single screen, the share lecture. A mode without a stored layout gives a record with only the
// kind filled in.
slothjson::RRtcLayoutInfo_t RModeMgrBusinessV3::getMasterLayout()
{
    slothjson::RRtcLayoutInfo_t info;
    info.toSet = "2";
    RRazUvodaCache *c = cache();
    const auto it = m_masterLayouts.find(kMainMode);
    if (!c || it == m_masterLayouts.end())
        return info;
    // On one screen a share the chair has not laid out otherwise shows as
    // the lecture, also in the conference's layout.
    const bool lecture = m_screenCount.load() == 1 &&
                         c->selectConfTermIdByType(Zq::eTerminalType_Sharer) != 0 &&
                         !m_masterLayoutChanged;
    const bool local = c->isShowLocalLayout();
    // The stored layout is also used during such a share when the local layout is shown and this
    // terminal is not the projecting one.
    if (!lecture || (!c->isProjector() && local)) {
        if (it->second.empty())
            return info;
        const int style = it->second.begin()->first;
        info.layouttype = reportedStyle(style);
        beansToRects(info, it->second.begin()->second);
        // A stored style without selections goes out with the default places of that style. The
        // stored number is passed and not the reported one, because 100 would give no places.
        if (info.rectList.empty())
            getDefaultRectSelectBeans(style, info.rectList);
    } else {
        shareLectureMasterLayout(info);
    }
    info.isCurrentDisplay = !local;
    info.displayid = 1;
    return info;
}

// Gives the free rectangles, recttype 3, the sources that no recttype 1 rectangle holds, in the
// order of the valid sources. When the sources run out, the rest stay free.
void RModeMgrBusinessV3::handleAutoPanes(slothjson::RRtcLayoutInfo_t &info)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    std::list<RTermSrcId> free = c->selectValidLayoutTerms_ordered();
    const uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    const uint32_t speaker = c->selectConfTermIdByType(Zq::eTerminalType_Speaker);
    for (const auto &rect : info.rectList) {
        if (rect.recttype != 1)
            continue;
        // A share is looked for under kShareSource, whatever video id the rectangle has. A
        // negative terminal id is raised to 0 before the cast, which would otherwise make a very
        // large id of it.
        const RTermSrcId bound =
            rect.contenttype == 3
                ? RTermSrcId(sharer, RTermSrcId::kShareSource)
                : RTermSrcId(static_cast<uint32_t>(std::max(rect.termid, 0)), rect.videoid);
        free.remove(bound);
    }
    for (auto &rect : info.rectList) {
        if (rect.recttype != 3 || free.empty())
            continue;
        const RTermSrcId next = free.front();
        free.pop_front();
        // This terminal, a share and the speaker are not placed, and the rectangle they came up
        // for stays free: with this terminal and then A left, the first free rectangle gets none
        // and the second gets A.
        if (next.terId() == own || next.srcId() == RTermSrcId::kShareSource ||
            next.terId() == speaker)
            continue;
        rect.termid = static_cast<int>(next.terId());
        rect.videoid = next.srcId();
        rect.nickname = c->termState(next.terId()).nickName();
    }
}

// Takes over a new step length and tells the cache. True means that the step moved, which
// isSysLayoutOrStepIsChanged counts as a changed layout.
bool RModeMgrBusinessV3::updateSyncLayoutStep(int special, int rectCount)
{
    const int screens = m_screenCount.load();
    // 3 polled rectangles on 1 screen give 3 + 1 - 0 - 1 = 3, on 2 screens 4; none on 1 screen
    // gives 0, raised to 1. A negative special counts as 0.
    const int step = std::max(1, rectCount + screens - std::max(special, 0) - 1);
    if (step == m_syncLayoutStep)
        return false;
    rtraceLog(2,
              "RModeMgrBusinessBase::updateSyncLayoutStep:start:iRealRectCount:{0}, "
              "speicalCount:{1}, screenCount:{2}, step:{3}",
              rectCount, special, screens, step);
    m_syncLayoutStep = step;
    if (RRazUvodaCache *c = cache())
        c->updatePollStep(step);
    return true;
}

// Counts the rectangles that poll, recttype 6 with poll ids, and derives the step from them. 1
// less the number of screens is passed as special, which is 0 or below from one screen on, so
// nothing is taken off for it. Style 0 leaves count and step alone.
bool RModeMgrBusinessV3::getSyncLayoutStep(int style, const Rects &rects, int &count)
{
    if (style == 0)
        return false;
    count = static_cast<int>(std::count_if(rects.begin(), rects.end(), [](const auto &r) {
        return r.recttype == 6 && !r.pollids.empty();
    }));
    return updateSyncLayoutStep(1 - m_screenCount.load(), count);
}

// Compares with the last layout the engine accepted. A moved step, another style or another number
// of rectangles settles it before any rectangle is looked at.
bool RModeMgrBusinessV3::isSysLayoutOrStepIsChanged(bool stepChanged, int style, const Rects &rects)
{
    const slothjson::RRtcLayoutInfo_t &last = m_masterSyncLayout;
    if (stepChanged || style != last.layouttype || rects.size() != last.rectList.size())
        return true;
    for (const auto &now : rects) {
        for (const auto &was : last.rectList) {
            if (now.rectid == was.rectid &&
                (now.recttype != was.recttype || now.contenttype != was.contenttype ||
                 now.termid != was.termid))
                return true;
            // The rectangle ids are not asked here: the same terminal with another video counts as
            // a change wherever the two stand.
            if (now.termid != 0 && now.termid == was.termid && now.videoid != was.videoid)
                return true;
            if (now.rectid == was.rectid && now.pollids != was.pollids)
                return true;
        }
    }
    return false;
}

// Translates a layout into an engine request and sends it if it differs from the last accepted
// one. True means that the engine took it now; an unchanged layout gives false, like one of style
// -1 or one without an engine counterpart.
bool RModeMgrBusinessV3::setMasterSyncLayout(const slothjson::RRtcLayoutInfo_t &info)
{
    rtraceLog(2, "RModeMgrBusinessV3::setMasterSyncLayout::setMasterSyncLayout:: start ");
    if (info.layouttype == -1)
        return false;
    VimoroRtc::ZQConferenceCtrlSetScreenLayout request;
    request.value = 1;
    request.layout.layouttype = 0;
    if (!RRazUvodaCache::getZqConfLayoutByELayoutSytle(info.layouttype,
                                                       request.layout.layoutmode)) {
        rtraceLog(3, "RModeMgrBusinessV3::setMasterSyncLayout: style {0} has no engine layout",
                  info.layouttype);
        return false;
    }
    rtraceLog(2, "RModeMgrBusinessV3::setMasterSyncLayout::getZqConfLayoutByELayoutSytle:: end ");
    rtraceLog(2, "RModeMgrBusinessV3::setMasterSyncLayout::setMasterSyncLayout:layout:{0}",
              encoded(info));
    slothjson::RRtcLayoutInfo_t copy = info;
    // A layout without rectangles gets the default places of its style; 100 is read as 104 for
    // that, because the defaults refuse 100.
    if (copy.rectList.empty())
        getDefaultRectSelectBeans(copy.layouttype == 100 ? 104 : copy.layouttype, copy.rectList);
    else
        handleSpeicalRect(copy.layouttype, copy.rectList);
    rtraceLog(2, "RModeMgrBusinessV3::setMasterSyncLayout::getMasterSyncLayout:: end ");
    handleAutoPanes(copy);
    rtraceLog(2, "RModeMgrBusinessV3::setMasterSyncLayout::handleAutoPanes:: end ");
    RRtcJsonAdapter::make_r_type_from_json_t(copy.rectList, RRtcJsonAdapter::Fields(),
                                             request.layout.panes);
    rtraceLog(2, "RModeMgrBusinessV3::setMasterSyncLayout::make_r_type_from_json_t:: end ");
    int count = 0;
    // Moves m_syncLayoutStep when needed, so it has to run before the comparison and before the
    // request takes the step.
    const bool stepChanged = getSyncLayoutStep(copy.layouttype, copy.rectList, count);
    rtraceLog(2, "RModeMgrBusinessV3::setMasterSyncLayout::getSyncLayoutStep:: end ");
    rtraceLog(2, "RModeMgrBusinessV3::setSDKSyncLayout::start ");
    const bool changed = isSysLayoutOrStepIsChanged(stepChanged, copy.layouttype, copy.rectList);
    rtraceLog(2, "RModeMgrBusinessV3::setSDKSyncLayout::isSysLayoutOrStepIsChanged::end ");
    if (!changed)
        return false;
    rtraceLog(2, "RModeMgrBusinessBase::setSDKSyncLayout:bChanged:{0}, bShareRepalyFixed:{1}",
              changed, m_shareRelayFixed);
    request.steplength = m_syncLayoutStep;
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcVideoProcessSeam *engine = ctrl ? ctrl->getVideoProcess() : nullptr;
    // Without the engine the call counts as refused and is offered again.
    const int result = engine ? engine->setScreenZQLayout(request) : -1;
    writeSetScreenZQLayoutLog(request.layout.layoutmode, m_syncLayoutStep, result);
    rtraceLog(2,
              "RModeMgrBusinessBase::setScreenZQLayout:SetScreenZQLayout:layoutmode:{0}, "
              "step:{1}, result:{2}",
              request.layout.layoutmode, m_syncLayoutStep, result);
    int pane = 0;
    for (const auto &p : request.layout.panes)
        rtraceLog(2,
                  "RModeMgrBusinessBase::setScreenZQLayout:SetScreenZQLayout:rectId:{0}, "
                  "rectType:{1}, termId:{2}, videoId:{3}, termName:{4}",
                  pane++, p.optype, p.terid, p.vsrcid, p.tername);
    rtraceLog(2, "RModeMgrBusinessBase::setSDKSyncLayout:end");
    // copy is kept and not info, because the next comparison is again made after the free panes
    // were filled.
    resetSysLayout(result, copy, copy.rectList);
    return result == 0;
}

namespace {

// The meeting library installs its mode manager's maker when it is loaded.
struct InstallAtLoad
{
    // Only hands over the function; no manager is made here.
    InstallAtLoad() { RRtcMasterControl::installModeManagerMaker(&RModeMgrBusinessV3::make); }
};
// Nothing refers to this object, yet it has to stay: its constructor, run while the library is
// loaded, does the installing.
const InstallAtLoad installAtLoad;

} // namespace

} // namespace Zq::RRtc
