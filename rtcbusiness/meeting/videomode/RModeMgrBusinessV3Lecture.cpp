// The share lecture of the one local screen: when a share shows as the
// lecture, the main mode's adjustments of its selections (roll call, share),
// the lecture layout's figures its list is counted from, and the chair's
// layout handed to the engine meanwhile.
#include "rtcbusiness/meeting/videomode/RModeConfStatus.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RLayoutModels.h"

#include <algorithm>
#include <iterator>

namespace Zq::RRtc {

// The getters from here to noVideoFixedCount return what earlier passes stored and compute
// nothing. The mutex is recursive, so a method that already holds m_lock may call them.
bool RModeMgrBusinessV3::isLocalShowShareLecture()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_localShowsShareLecture;
}

bool RModeMgrBusinessV3::isShareRepalyFixed()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_shareRelayFixed;
}

bool RModeMgrBusinessV3::isMySelfStartShare()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_mySelfStartShare;
}

bool RModeMgrBusinessV3::getIsChangeLayout()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_localLayoutChanged;
}

bool RModeMgrBusinessV3::getMasterIsChangeLayout()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_masterLayoutChanged;
}

int RModeMgrBusinessV3::maxLectureFixRectId()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_maxLectureFixRectId;
}

// Returns a copy, so the caller can walk the list after the lock is released while a later pass
// refills the member.
std::list<int> RModeMgrBusinessV3::shareRectIds()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_shareRectIds;
}

int RModeMgrBusinessV3::lectureRectCount()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_lectureRectCount;
}

int RModeMgrBusinessV3::noVideoFixedCount()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_noVideoFixedCount;
}

// Answers -1 while no separate list layout exists, which is the case whenever updateListLayout
// does not want one.
int RModeMgrBusinessV3::listLayoutStyle()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_listLayout ? m_listLayout->layoutStyle() : -1;
}

// Brings m_listLayout in line with the present conditions and answers true only when it was
// dropped or had to be created. One failing condition is enough to drop it: a second screen,
// thumbnail value 2, no projection by this terminal, or a lecture that is not extensible.
bool RModeMgrBusinessV3::updateListLayout(int mode)
{
    if (mode != kMainMode)
        return false;
    RRazUvodaCache *c = passCache();
    // The lecture's description (a copy) is read last.
    const bool wanted = c && m_screenCount.load() == 1 && m_thumbnail != 2 && c->isProjector() &&
                        LayoutXmlStore::instance()->layout(kLectureStyle).isExtens;
    // Kept while it is wanted: a list made afresh every pass would count as
    // a change of the screen every time.
    if (wanted == (m_listLayout != nullptr))
        return false;
    m_listLayout.reset();
    if (wanted) {
        m_listLayout = createLayoutMode(c, 2000);
        if (m_listLayout) {
            for (int key : m_listLayout->calculateKeys())
                m_listLayout->setItemMinimumSize(key, selectRectMinSize(mode, key));
            m_listLayout->initSelectRectBean(mode);
        }
    }
    rtraceLog(1, "RModeMgrBusinessV3::updateListLayout: mode:{0}, list:{1}", mode, wanted);
    return true;
}

// Puts the share lecture's flags and figures back to their start values. It takes no lock itself,
// and it leaves m_listLayout alone because updateListLayout decides about that. The -1 means that
// no fixed place is known, which differs from 0, where only the big window's place is taken.
void RModeMgrBusinessV3::resetShareLecture()
{
    m_localShowsShareLecture = false;
    m_shareRelayFixed = false;
    m_localLayoutChanged = false;
    m_masterLayoutChanged = false;
    m_mySelfStartShare = false;
    m_maxLectureFixRectId = -1;
    m_noVideoFixedCount = 0;
    m_shareRectIds.clear();
    m_lectureRectCount = 0;
}

// Decides afresh whether the share shows as the lecture and stores the answer for the getter and
// handleMode1ShareLayoutBeans. It needs a sharer and exactly one screen. Then the flag of the
// layout in force counts: with the local layout shown and m_localLayoutChanged set the answer is
// false, whatever m_masterLayoutChanged says. A projecting terminal shows the lecture in either
// case.
bool RModeMgrBusinessV3::getLocalIsShowLecture()
{
    RRazUvodaCache *c = passCache();
    bool show = false;
    // In a pass, the sharer the pass's counts read.
    uint32_t sharer = 0;
    if (m_passCounts)
        sharer = m_passCounts->sharer;
    else if (c)
        sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    if (c && sharer != 0 && m_screenCount.load() == 1) {
        const bool local = c->isShowLocalLayout();
        show = (!m_localLayoutChanged && local) || (!local && !m_masterLayoutChanged) ||
               c->isProjector();
    }
    m_localShowsShareLecture = show;
    return show;
}

// Reacts to a share that starts or stops. The flags are settled first, because the layout work
// started at the end runs on them. With more than one screen the layout choices stay as they are,
// and without a cache nothing changes at all.
void RModeMgrBusinessV3::updateShareState(const std::string &, bool fromStatus)
{
    rtraceLog(2, "RModeMgrBusinessV3::updateShareState");
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    m_shareRelayFixed = false;
    if (m_screenCount.load() == 1) {
        if (c->selectConfTermIdByType(Zq::eTerminalType_Sharer) != 0) {
            m_localShowsShareLecture = true;
            // The chair's layout of a chair-mode conference stays chosen when
            // the share arrives with the status of a join request.
            const bool keepChoice =
                confModeOf(*c) == 1 && fromStatus && c->isJoinMeetReqConfState();
            if (!keepChoice) {
                m_localLayoutChanged = false;
                m_masterLayoutChanged = false;
            }
        } else {
            // The share is gone: both layout choices are forgotten, so that the next share starts
            // as the lecture again, and m_resetPending leaves the rest of the reset for later.
            m_localLayoutChanged = false;
            m_masterLayoutChanged = false;
            m_resetPending = true;
        }
    }
    // Only ever set here, so it outlasts the end of the projection until resetShareLecture clears
    // it.
    if (c->isProjector())
        m_mySelfStartShare = true;
    // Exactly one of the two calls runs, both with m_lock already held. A terminal chosen for the
    // local focus takes the cancelling path in place of the plain layout pass.
    if (c->selectConfTermIdByType(Zq::eTerminalType_Selected) != 0)
        cancelLocalFouseLocked(true, true);
    else
        modeLayoutProcessLocked();
}

// Adjusts the selections in place before they are laid out. Roll call goes first, and the share
// rule runs only if roll call changed nothing. m_shareRelayFixed is only raised here;
// updateShareState and resetShareLecture lower it.
void RModeMgrBusinessV3::handleLayoutSelectBeans(int mode, int style,
                                                 std::list<RRtcRectSelectBean> &selects)
{
    if (style != 0 && mode == kMainMode) {
        bool changed = handleMode1RollLayoutBeans(selects);
        if (!changed)
            changed = handleMode1ShareLayoutBeans(selects);
        if (changed)
            m_shareRelayFixed = true;
    }
    // Must come after the adjustments above, since the lecture's figures are counted from the
    // final states and from the list as shortened.
    if (style == kLectureStyle)
        handleLecture(selects);
}

// While a roll call runs on a single screen, every place in state 4 (logged as Fixed) goes back to
// the store's default state and loses its terminal. Places in other states are untouched, and the
// answer tells whether any place was converted.
bool RModeMgrBusinessV3::handleMode1RollLayoutBeans(std::list<RRtcRectSelectBean> &selects)
{
    rtraceLog(1, "RModeMgrBusinessBase::handleMode1RollLayoutBeans start ");
    rtraceLog(1, "RModeMgrBusinessBase::handleMode1RollLayoutBeans lock end ");
    // The destructor writes the end line on every way out, the early return included.
    struct EndLine
    {
        ~EndLine() { rtraceLog(1, "RModeMgrBusinessBase::handleMode1RollLayoutBeans end "); }
    } endLine;
    RRazUvodaCache *c = cache();
    const bool rollCall = c && c->selectRollCallStatus().rollcalloption.isrollcall;
    rtraceLog(1, "RModeMgrBusinessBase::handleMode1RollLayoutBeans rollCallState end ");
    if (!rollCall || m_screenCount.load() != 1)
        return false;
    const int defaultState = LayoutXmlStore::instance()->defaultRectState();
    bool changed = false;
    for (RRtcRectSelectBean &bean : selects) {
        rtraceLog(2, "RModeMgrBusinessBase::handleMode1RollLayoutBeans::rectId:{0},mode:{1}",
                  bean.rectId(), bean.mode());
        if (bean.mode() != 4)
            continue;
        bean.setMode(defaultState);
        bean.setTermId(RTermSrcId());
        changed = true;
    }
    return changed;
}

// Cuts the selections to the number of places the lecture has and frees those that remain. With 4
// places and 6 selections the last two are erased. The answer is true for any list that was not
// empty, even if each place was free before.
bool RModeMgrBusinessV3::handleMode1ShareLayoutBeans(std::list<RRtcRectSelectBean> &selects)
{
    rtraceLog(2,
              "RModeMgrBusinessV3::handleMode1ShareLayoutBeans:beansSize:{0},"
              "isLocalShowShareLecture:{1}",
              selects.size(), m_localShowsShareLecture);
    if (!m_localShowsShareLecture)
        return false;
    LayoutXmlStore *store = LayoutXmlStore::instance();
    const std::size_t places = store->layout(kLectureStyle).items.size();
    const int defaultState = store->defaultRectState();
    bool changed = false;
    std::size_t i = 0;
    // The iterator is moved by hand because erase already returns the next element, while i counts
    // the elements visited on both paths.
    for (auto it = selects.begin(); it != selects.end(); ++i) {
        if (i >= places) {
            it = selects.erase(it);
            changed = true;
            continue;
        }
        rtraceLog(1,
                  "RModeMgrBusinessV3::handleMode1ShareLayoutBeans:before::rectId:{0},mode:{1},"
                  "termId:{2}, videoId:{3}",
                  it->rectId(), it->mode(), it->termId().terId(), it->termId().srcId());
        // Every place of the lecture is a free one while the share shows; a
        // place already free keeps what the selection bound to it, so that a
        // repeated pass changes nothing the user sees.
        if (it->mode() != defaultState) {
            it->setMode(defaultState);
            it->setTermId(RTermSrcId());
        }
        rtraceLog(1,
                  "RModeMgrBusinessV3::handleMode1ShareLayoutBeans:after::rectId:{0},mode:{1},"
                  "termId:{2}, videoId:{3}",
                  it->rectId(), it->mode(), it->termId().terId(), it->termId().srcId());
        changed = true;
        ++it;
    }
    return changed;
}

// Recounts the figures that lectureListCount and keptPlacesWithoutVideo use. States 0, 1, 4 and 10
// count as occupied, state 8 marks a share place, and other states are passed over. With the big
// window first, rectangle 0 in state 1, 3 in state 4 and 5 in state 8 give a count of 2, share ids
// {5} and a top of 3.
void RModeMgrBusinessV3::handleLecture(const std::list<RRtcRectSelectBean> &selects)
{
    RRazUvodaCache *c = cache();
    m_shareRectIds.clear();
    m_lectureRectCount = 0;
    const LayoutDescription description = LayoutXmlStore::instance()->layout(kLectureStyle);
    if (description.isExtens) {
        const bool projector = c && c->isProjector();
        int top = -1;
        bool seenFirst = false;
        for (const RRtcRectSelectBean &bean : selects) {
            const int state = bean.mode();
            if (state != 0 && state != 1 && state != 4 && state != 10) {
                if (state == 8)
                    m_shareRectIds.push_back(bean.rectId());
                continue;
            }
            ++m_lectureRectCount;
            // A projecting terminal's state 0 place is counted, but its id must not lengthen the
            // list, so it does not reach top.
            if (state == 0 && projector) {
                seenFirst = true;
                continue;
            }
            // The big window's place: the first, or the one after the list
            // when the lecture ends the layout.
            if (bean.rectId() == (description.lectureLast ? 4 : 0)) {
                seenFirst = true;
                continue;
            }
            top = std::max(top, bean.rectId());
        }
        // Three outcomes: -1 when nothing is occupied, 0 when only the big window is, otherwise
        // the highest occupied list id. If the lecture ends the layout, list ids start at 0, so
        // one is added to turn an id into a length: top 2 gives 3.
        m_maxLectureFixRectId = top;
        if (seenFirst && top == -1)
            m_maxLectureFixRectId = 0;
        if (top != -1)
            m_maxLectureFixRectId = description.lectureLast ? top + 1 : top;
    }
    // Counted for any description, extensible or not, and zero unless the cache filters terminals
    // without video. Only states 4 and 1 are looked at, and a video state other than 2 counts as
    // no video.
    m_noVideoFixedCount = 0;
    if (c && c->isFilterNoVideo()) {
        for (const RRtcRectSelectBean &bean : selects) {
            if (bean.mode() != 4 && bean.mode() != 1)
                continue;
            const RTermSrcId &source = bean.termId();
            if (c->termState(source.terId()).videoState(source.srcId()) != 2)
                ++m_noVideoFixedCount;
        }
    }
}

int RModeMgrBusinessV3::keptPlacesWithoutVideo(int mode)
{
    // The figure describes the lecture's selections: a mode showing another
    // layout (the lecture left for the gallery) must not count it.
    const RAbstractLayoutMode *object = layoutObject(mode);
    return object && object->layoutStyle() == kLectureStyle ? m_noVideoFixedCount : 0;
}

// Refreshes the lecture's figures from the cached selections ahead of the layout, because
// calculatedItemCount would otherwise size the list by those of an earlier pass.
void RModeMgrBusinessV3::ownSelectionsBeforeLayout(int mode, int style)
{
    RRazUvodaCache *c = passCache();
    if (c && style == kLectureStyle)
        handleLecture(c->selectRect(mode));
}

// Replaces the item count for the lecture's list, key 1, and passes any other count through. The
// calculators with lower keys must have run already, as their rectangles are subtracted. The new
// count is also announced through sendVerticalLayoutCountChanged.
int RModeMgrBusinessV3::calculatedItemCount(int /*mode*/, int key, int count,
                                            RAbstractLayoutMode &object)
{
    if (object.layoutStyle() != kLectureStyle || key != 1 || object.layoutSize() <= 1)
        return count;
    // The windows the lecture's own calculators placed before its list.
    int placed = 0;
    for (const int k : object.calculateKeys())
        if (k < key)
            placed += static_cast<int>(object.itemRects(k).size());
    const int listCount = lectureListCount(count, placed);
    sendVerticalLayoutCountChanged(listCount);
    return listCount;
}

// Gives the list's length: what is left after the placed windows, but never less than the highest
// fixed place. With count 5, placed 1 and top 6 the rest is 4, yet the answer is 6, so that the
// window fixed at 6 keeps a place.
int RModeMgrBusinessV3::lectureListCount(int count, int placed)
{
    const int top = m_maxLectureFixRectId;
    int remaining = count - placed;
    // A short list may also have to reach a share place. With count 2, placed 1, one occupied
    // place, top 2 and share ids {3}, d is 1 and the list grows from 1 to 3. The clamp keeps d
    // within the share ids, so the step to entry d - 1 stays inside the list.
    if (remaining < 3) {
        const int d =
            std::clamp(count - m_lectureRectCount, 0, static_cast<int>(m_shareRectIds.size()));
        if (d > 0)
            remaining =
                std::max(remaining, std::max(top, *std::next(m_shareRectIds.begin(), d - 1)));
        else
            remaining = std::max(remaining, top);
        rtraceLog(1,
                  "RModeMgrBusinessBase::updateLayoutCalculate::list::mode:{0}, itemSize:{1}, "
                  "m_maxLectureFixRectId:{2}, iUseAutoRectCount:{3}, fixedCount:{4}",
                  kMainMode, remaining, top, count, m_lectureRectCount);
    }
    return std::max(remaining, top);
}

void RModeMgrBusinessV3::handleSpeicalRect(int style, Rects &rects)
{
    RRazUvodaCache *c = cache();
    const uint32_t sharer = c ? c->selectConfTermIdByType(Zq::eTerminalType_Sharer) : 0;
    // The lecture as stored (104) or as reported (100).
    const bool lecture = style == kLectureStyle || style == 100;
    for (slothjson::RRtcLayoutInfoRect_t &rect : rects) {
        if (m_shareRelayFixed && lecture && rect.rectid == 0) {
            rect.recttype = 3;
            rect.termid = 0;
            rect.videoid = -1;
        }
        // Comes after the blanking above, so a rectangle 0 that carries the share's content ends
        // with the sharer's id and not with 0 and -1.
        if (rect.contenttype == 3) {
            rect.termid = static_cast<int>(sharer);
            rect.videoid = 0;
            rect.nickname = c ? c->termState(sharer).nickName() : std::string();
        }
    }
}

// Builds the lecture as a chair's layout from a local copy of the main mode's selections, with
// every terminal removed. Without a cache, info stays as it was.
void RModeMgrBusinessV3::shareLectureMasterLayout(slothjson::RRtcLayoutInfo_t &info)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    LayoutXmlStore *store = LayoutXmlStore::instance();
    const LayoutDescription description = store->layout(kLectureStyle);
    const int defaultState = store->defaultRectState();
    const bool projector = c->isProjector();
    std::list<RRtcRectSelectBean> selects = c->selectRect(kMainMode);
    // Ids move up by one to clear 0 for the share's place put in front. Two selections 0 and 1
    // become 1 and 2, the share takes 0, and the filling loop adds 3.
    const bool raise =
        projector && selects.size() < 4 && description.isExtens && !description.lectureLast;
    for (RRtcRectSelectBean &bean : selects) {
        if (raise)
            bean.setRectId(bean.rectId() + 1);
        bean.setMode(defaultState);
        bean.setTermId(RTermSrcId());
    }
    // The share's place: first when this terminal projects the share into
    // an extensible lecture, then as many as the lecture needs.
    if (description.isExtens && projector)
        selects.push_front(RRtcRectSelectBean(0, 8, RTermSrcId(), false, -1));
    // The size before each insertion serves as the new id, so a list of two entries gets 2 and
    // then 3.
    while (selects.size() < 4)
        selects.push_back(
            RRtcRectSelectBean(static_cast<int>(selects.size()), 8, RTermSrcId(), false, -1));
    info.layouttype = 100;
    beansToRects(info, selects);
}

} // namespace Zq::RRtc
