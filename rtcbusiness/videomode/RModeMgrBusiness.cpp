#include "rtcbusiness/videomode/RModeMgrBusiness.h"

#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/hub/RMessageTool.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

constexpr int kMainMode = 10001;

} // namespace

RModeMgrBusiness::RModeMgrBusiness(RRtcBusinessConfig config)
    : RModeMgrBusinessV3(std::move(config))
{
    setScreenCount(1);
}

void RModeMgrBusiness::start()
{
    rtraceLog(2, "RModeMgrBusiness::start");
    RModeMgrBusinessV3::start();
}

void RModeMgrBusiness::reset()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    // The next conference reuses an object whose style still applies.
    resetState(true);
}

bool RModeMgrBusiness::setLayoutThumbnail(int state, bool recompute)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    if (state == m_thumbnail)
        return true;
    m_thumbnail = state;
    if (recompute)
        modeLayoutProcessLocked();
    else
        sendLayoutChanged_V2(kMainMode);
    return true;
}

void RModeMgrBusiness::updateShareState(const std::string &, bool)
{
    rtraceLog(2, "RModeMgrBusiness::updateShareState");
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (c && c->selectConfTermIdByType(Zq::eTerminalType_Sharer) == 0 && getScreenCount() == 1)
        markResetPending();
    if (c && c->selectConfTermIdByType(Zq::eTerminalType_Selected) != 0)
        cancelLocalFouse(true, true);
    else
        modeLayoutProcessLocked();
}

void RModeMgrBusiness::sendVerticalLayoutCountChanged(int count)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    if (count == m_verticalLayoutCount)
        return;
    m_verticalLayoutCount = count;
    slothjson::RSingleValue_int_t value;
    value.value = count;
    std::string text;
    slothjson::dump_to_string(value, text);
    rtraceLog(2, "RModeMgrBusiness::sendVerticalLayoutCountChanged:data:{0}", text);
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference",
                                      "zq:rmessage:endpoint:razuvoda:layout:layouts:id:count",
                                      "davevo", "razuvoda", 0, 1),
        text);
    push_msg_to_davevo(&msg);
}

void RModeMgrBusiness::applyStyleRules(slothjson::RMode_t &mode)
{
    applyThumbnailRule(mode);
    applyRollCallRule(mode);
}

void RModeMgrBusiness::completeLocalSelections(std::list<RRtcRectSelectBean> &selects)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    for (RRtcRectSelectBean &bean : selects) {
        RTermSrcId source = bean.termId();
        if (source.terId() == 0)
            continue;
        source.setSuid(c->selectSuidByTerminalId(source.terId()));
        if (source.name().empty())
            source.setName(c->termState(source.terId()).nickName());
        bean.setTermId(source);
    }
}

void RModeMgrBusiness::completeGatewayRect(slothjson::RRtcLayoutInfoRect_t &rect, uint32_t terminal)
{
    RRazUvodaCache *c = cache();
    rect.termid = static_cast<int>(terminal);
    rect.tersuid = c ? c->selectSuidByTerminalId(terminal) : 0;
}

RModeMgrBusiness::MenuRules RModeMgrBusiness::menuRules(RRazUvodaCache &cache)
{
    MenuRules rules;
    rules.privileged = cache.isMaster();
    rules.coHostLimits = false;
    rules.masterNeedsTermType = false;
    return rules;
}

} // namespace Zq::RRtc
