// The hit test of the main screen for the user interface's menu: which
// terminal a point shows and what the user may do with it.
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"

#include "messages/RTermMenuOptions_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"

#include <algorithm>
#include <cmath>

namespace Zq::RRtc {

RModeMgrBusinessV3::MenuRules RModeMgrBusinessV3::menuRules(RRazUvodaCache &)
{
    MenuRules rules;
    rules.privileged = RRtcPluginMgr::instance()->getIsChariAndCo();
    return rules;
}

std::string RModeMgrBusinessV3::getTermInfoByPoint(const slothjson::RPriPoint_t &point)
{
    const int x = point.point.x;
    const int y = point.point.y;
    if (x < 0 && y < 0)
        return std::string();
    rtraceLog(2, "RModeMgrBusinessBase::getTermInfoByPoint:point:x:{0}, y:{1}", x, y);
    RRazUvodaCache *c = cache();
    if (!c)
        return std::string();
    // The hit test reads the main layout and its selections under the lock,
    // so that both are of one moment; the menu is built after it (the
    // plug-in manager and the terminal component have locks of their own).
    int hit = -1;
    const RTermSrcId source = [&]() -> RTermSrcId {
        RRecursiveMutexLocker hold(m_lock);
        const auto found = m_layouts.find(kMainMode);
        if (found == m_layouts.end() || !found->second)
            return RTermSrcId();
        const RAbstractLayoutMode &object = *found->second;
        const RRect area = object.geometry(point.pri);
        rtraceLog(2, "RModeMgrBusinessBase::getTermInfoByPoint:gemotry{0},{1},{2},{3}", area.x,
                  area.y, area.width, area.height);
        // The rectangle holding the point, edges included; of several, the
        // one with the largest smaller side, the later one on a tie. Only
        // rectangles that show a terminal count: the empty places beside a
        // centred strip overlap the tiles moved next to them.
        const auto selections = c->selectRect(static_cast<Zq::eRtcMode>(kMainMode));
        const auto shows = [&](int rectId) {
            return std::any_of(
                       selections.begin(), selections.end(),
                       [rectId](const RRtcRectSelectBean &b) { return b.rectId() == rectId; }) &&
                   c->selectTermIdByModeAndRectId(static_cast<Zq::eRtcMode>(kMainMode), rectId)
                           .terId() != 0;
        };
        int best = -1;
        for (const RRenderRect &r : object.itemRects(point.pri)) {
            RRect g = r.rect();
            // A half-empty lecture strip shows its tiles centred (the cache
            // moves them along their row): the point is tested where each
            // tile shows, so the menu names the one the user clicked.
            const RRenderRect shown =
                c->selectModeRenderRect(static_cast<Zq::eRtcMode>(kMainMode), r.rectId());
            if (shown.rectId() == r.rectId())
                g.x += static_cast<int>(std::lround((shown.rectF().x - r.rectF().x) * area.width));
            rtraceLog(2, "RModeMgrBusinessBase::getTermInfoByPoint:rectId{0}, rect:{1},{2},{3},{4}",
                      r.rectId(), g.x, g.y, g.width, g.height);
            if (x < g.x || x > g.x + g.width || y < g.y || y > g.y + g.height || !shows(r.rectId()))
                continue;
            const int side = std::min(g.width, g.height);
            if (side >= best) {
                best = side;
                hit = r.rectId();
            }
        }
        if (hit < 0)
            return RTermSrcId();
        return c->selectTermIdByModeAndRectId(static_cast<Zq::eRtcMode>(kMainMode), hit);
    }();
    if (source.terId() == 0)
        return std::string();
    const Zq::RRazUvodaItemState target = c->termState(source.terId());
    rtraceLog(2,
              "RModeMgrBusinessBase::getTermInfoByPoint:rectId{0}, termId:{1}, videoId:{2},"
              "nickName:{3}",
              hit, source.terId(), source.srcId(), target.nickName());

    slothjson::RTermMenuOptions_t menu;
    menu.terminfo.terminalid = static_cast<int>(source.terId());
    menu.terminfo.suid = target.suid();
    menu.terminfo.videoid = source.srcId();

    RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
    const MenuRules rules = menuRules(*c);
    const bool privileged = rules.privileged;
    const bool ownCoHost = rules.coHostLimits && term && term->getOwnIsCoHost();
    const bool own = source.terId() == c->selectConfTermIdByType(Zq::eTerminalType_Own);
    const slothjson::RLockVideoOptions_t lock = c->selectLockVideo();
    const auto lockedId = static_cast<uint32_t>(lock.termid);
    // The lock list holds the locked terminal's sources only: the target
    // is locked exactly when it is the locked terminal.
    const bool locked = lockedId != 0 && lockedId == source.terId();
    const bool rollCallIdle = !c->selectRollCallStatus().rollcalloption.isrollcall;
    const bool chairMode = c->isChairMode();
    const bool localFocusAllowed =
        lockedId == 0 && c->selectConfTermIdByType(Zq::eTerminalType_Sharer) == 0 && rollCallIdle;
    const auto localFocusFlags = [&] {
        const uint32_t chosen = c->selectConfTermIdByType(Zq::eTerminalType_Selected);
        if (chosen != 0 && chosen == source.terId())
            menu.isshowcancellocalfocus = true;
        else
            menu.isshowsetlocalfocus = true;
    };
    const auto audioFlags = [&] {
        if (target.audioState() == NoAudioDevice)
            return;
        if (target.isMute())
            menu.isshowunmute = true;
        else
            menu.isshowmute = true;
    };
    if (privileged && own) {
        audioFlags();
        // The own terminal's focus: cancelled even during a roll call, set
        // only while none runs.
        if (locked)
            menu.isshowcancelfocus = true;
        else if (rollCallIdle)
            menu.isshowsetfocus = true;
        if (localFocusAllowed) {
            localFocusFlags();
            if (ownCoHost && chairMode)
                menu.isshowsetlocalfocus = menu.isshowcancellocalfocus = false;
        }
        menu.isshowrename = true;
    } else if (privileged && target.specialType() == 1) {
        menu.isshowremove = true;
    } else if (privileged) {
        audioFlags();
        if (locked)
            menu.isshowcancelfocus = rollCallIdle;
        else
            menu.isshowsetfocus = rollCallIdle;
        const int userType = target.usertype();
        if (userType != 3 && userType != 4 && userType != 7 &&
            (!rules.masterNeedsTermType ||
             (static_cast<int>(target.termType()) != 9 && c->isMaster())))
            menu.isshowsetmaster = true;
        if (localFocusAllowed) {
            localFocusFlags();
            if (ownCoHost && chairMode)
                menu.isshowsetlocalfocus = menu.isshowcancellocalfocus = false;
        }
        if (ownCoHost)
            menu.isshowremove =
                source.terId() != c->selectConfTermIdByType(Zq::eTerminalType_Chair) &&
                !(term && term->getIsCoHost(static_cast<uint64_t>(target.suid())));
        else
            menu.isshowremove = true;
    } else if (own) {
        audioFlags();
        if (localFocusAllowed && !chairMode)
            localFocusFlags();
        menu.isshowrename = true;
    } else if (localFocusAllowed && !chairMode) {
        localFocusFlags();
    }
    std::string text;
    slothjson::dump_to_string(menu, text);
    return text;
}

} // namespace Zq::RRtc
