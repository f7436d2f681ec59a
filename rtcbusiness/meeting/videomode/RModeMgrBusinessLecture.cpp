// The older mode manager's share lecture in a layout pass: the style a share
// gives the main mode and the places the requested layout leaves free.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

constexpr int kLecture = 104;
constexpr int kFreeState = 5;

void release(RRtcRectSelectBean &bean)
{
    bean.setMode(kFreeState);
    bean.setTermId(RTermSrcId(0, 0, 0));
}

} // namespace

void RModeMgrBusiness::layoutPassStarting()
{
    m_thumbChanged = false;
}

bool RModeMgrBusiness::getLocalIsShowLecture()
{
    m_localShowsShareLecture = getIsShowLecture_V2();
    m_passLecture = m_localShowsShareLecture;
    return m_localShowsShareLecture;
}

void RModeMgrBusiness::applyStyleRules(slothjson::RMode_t &mode)
{
    // The pass's lecture (a share place the layout keeps for a departed
    // user has ended it already); the list screen keeps its one window.
    if (m_passLecture && mode.modeid != 10501)
        mode.options.style = kLecture;
    const int before = mode.options.style;
    applyThumbnailRule(mode);
    if (mode.options.style != before)
        m_thumbChanged = true;
    applyRollCallRule(mode);
}

void RModeMgrBusiness::adjustRequestedSelections(int mode, int style,
                                                 std::list<RRtcRectSelectBean> &selects)
{
    RRazUvodaCache *c = cache();
    if (!c || mode != kMainMode || style == 0)
        return;
    const LayoutDescription lecture = LayoutXmlStore::instance()->layout(kLecture);
    if (c->isProjector() && lecture.isExtens) {
        // The sharer's own extensible lecture shows no share place; its
        // fixed places move up into the first.
        for (RRtcRectSelectBean &bean : selects) {
            if (bean.mode() == 0) {
                release(bean);
                m_shareRelayFixed = true;
            } else if (bean.mode() == 4 && !lecture.lectureLast) {
                if (bean.rectId() == 0)
                    release(bean);
                else
                    bean.setRectId(bean.rectId() - 1);
                m_shareRelayFixed = true;
            }
        }
    }
    const bool rollCall = c->selectRollCallStatus().rollcalloption.isrollcall;
    for (RRtcRectSelectBean &bean : selects) {
        if (bean.mode() != 4)
            continue;
        if (m_passLecture ? bean.rectId() == 0 : rollCall && getScreenCount() == 1) {
            release(bean);
            m_shareRelayFixed = true;
        }
    }
}

int RModeMgrBusiness::keptPlacesWithoutVideo(int mode)
{
    RRazUvodaCache *c = cache();
    int style = -1;
    std::list<RRtcRectSelectBean> selects;
    if (!c || !requestedSelections(mode, style, selects))
        return 0;
    int kept = 0;
    for (const RRtcRectSelectBean &bean : selects) {
        if (bean.mode() != 4 && bean.mode() != 1)
            continue;
        const RTermSrcId source = bean.termId();
        const Zq::RRazUvodaItemState state = c->termState(source.terId());
        // A place asked for a terminal's primary video (-1) shows that one:
        // an open one is already among the open videos.
        const int video =
            source.srcId() == RTermSrcId::kAnySource ? state.selectPrimryVideoId() : source.srcId();
        if (state.videoState(video) != Zq::Open)
            ++kept;
    }
    return kept;
}

int RModeMgrBusiness::lectureListPlaces(int mode, RAbstractLayoutMode &object)
{
    RRazUvodaCache *c = cache();
    if (!c || object.layoutStyle() != kLecture)
        return -1;
    const LayoutDescription lecture = LayoutXmlStore::instance()->layout(kLecture);
    int style = -1;
    std::list<RRtcRectSelectBean> selects;
    if (!lecture.isExtens || !requestedSelections(mode, style, selects))
        return -1;
    return lectureTopPlace(selects, lecture.lectureLast, c->isProjector());
}

int RModeMgrBusiness::lectureTopPlace(const std::list<RRtcRectSelectBean> &selects,
                                      bool lectureLast, bool projector)
{
    int top = -1;
    bool main = false;
    for (const RRtcRectSelectBean &bean : selects) {
        const int state = bean.mode();
        if (state != 0 && state != 1 && state != 4 && state != 10)
            continue;
        // The main place: the share on the sharer's own lecture, else the
        // first place (the last one where the lecture comes last).
        if ((state == 0 && projector) || bean.rectId() == (lectureLast ? 4 : 0)) {
            main = true;
            continue;
        }
        top = std::max(top, bean.rectId());
    }
    if (main && top == -1)
        return 0;
    // With the main window first the list's places are rect ids 1 on, so
    // the highest id is their number; with it last they start at 0.
    return top != -1 && lectureLast ? top + 1 : top;
}

int RModeMgrBusiness::calculatedItemCount(int mode, int key, int count, RAbstractLayoutMode &object)
{
    const std::list<int> keys = object.calculateKeys();
    if (keys.size() < 2 || object.layoutStyle() != kLecture || key != 1)
        return count;
    int placed = 0;
    for (const int k : keys)
        if (k < key)
            placed += static_cast<int>(object.itemRects(k).size());
    const int remaining = std::max(count - placed, lectureListPlaces(mode, object));
    // What the list shows at most: its calculator's bound, else the
    // windows it always offers.
    int real = object.maxItemCount(key);
    if (real <= 0)
        real = object.fixedCount(key);
    rtraceLog(2, "RModeMgrBusiness::updateLayoutCalculate:realItemCount:{0}, termCount:{1}", real,
              remaining);
    sendVerticalLayoutCountChanged(real > 0 ? std::min(real, remaining) : remaining);
    return remaining;
}

} // namespace Zq::RRtc
