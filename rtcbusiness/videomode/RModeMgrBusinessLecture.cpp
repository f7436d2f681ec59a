// The older mode manager's share lecture in a layout pass: the style a share
// gives the main mode and the places the requested layout leaves free.

#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/conference/RRtcConfStatus.h"
#include "rtcbusiness/layout/LayoutXmlStore.h"
#include "rtcbusiness/videomode/RModeMgrBusiness.h"

namespace Zq::RRtc {

namespace {

constexpr int kMainMode = 10001;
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
    m_shareRelayFixed = false;
    m_thumbChanged = false;
    m_passLecture = getIsShowLecture_V2();
}

void RModeMgrBusiness::applyStyleRules(slothjson::RMode_t &mode)
{
    RRazUvodaCache *c = cache();
    // A share place the layout keeps for a departed user shows no share:
    // no lecture for the rest of the pass.
    if (m_passLecture && c && c->selectConfStatus().placeHolderState() == 1) {
        int style = -1;
        std::list<RRtcRectSelectBean> selects;
        if (requestedSelections(mode.modeid, style, selects)) {
            for (const RRtcRectSelectBean &bean : selects) {
                if (bean.mode() == 0 && bean.termId().terId() == 0) {
                    m_passLecture = false;
                    break;
                }
            }
        }
    }
    // The list screen keeps its one window.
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
        if (c->termState(source.terId()).videoState(source.srcId()) != Zq::Open)
            ++kept;
    }
    return kept;
}

} // namespace Zq::RRtc
