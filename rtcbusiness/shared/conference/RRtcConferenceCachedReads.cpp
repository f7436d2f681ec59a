// The conference process's reads of what the cache keeps: the share
// permission, the roll call, and which terminal each rendered rectangle of
// a display mode shows; and the extender's information and heartbeat,
// which the extender manager answers. None of them changes anything.

#include "messages/RMessageIntString_t.h"
#include "messages/RModeRenders_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RSharePerConfigure_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcExtenderManager.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/layout/RRtcModeRenderBean.h"

#include <string>

namespace Zq::RRtc {

using RMessage::RMessageTool;
using P = RRtcConferenceProcess;

namespace {

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

slothjson::RModeRender_t renderOf(RRazUvodaCache &cache, Zq::eRtcMode mode)
{
    slothjson::RModeRender_t render;
    render.mode = mode;
    for (const auto &[rectId, source] : cache.selectRectId2TerIdMapByMode(mode)) {
        slothjson::RRectTerm_t pair;
        pair.rectId = rectId;
        pair.termId = static_cast<int>(source.terId());
        render.rect2TermId.push_back(pair);
    }
    return render;
}

RRazUvodaCache *cacheOf(const P &process)
{
    RRtcMasterControl *ctrl = process.masterControl();
    return ctrl ? ctrl->cache() : nullptr;
}

} // namespace

slothjson::RMessageResponse_t P::share_permissions_read(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cacheOf(*this);
    if (!c)
        return nonsupport(msg);
    return success_result(*msg, encoded(c->selectSharePermission()));
}

slothjson::RMessageResponse_t P::roll_call_read(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cacheOf(*this);
    if (!c)
        return nonsupport(msg);
    return success_result(*msg, encoded(c->selectRollCallStatus()));
}

slothjson::RMessageResponse_t P::rect2terms(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cacheOf(*this);
    if (!c)
        return nonsupport(msg);
    slothjson::RModeRenders_t renders;
    for (Zq::eRtcMode mode : c->selectShowMode())
        renders.renderBeans.push_back(renderOf(*c, mode));
    return success_result(*msg, encoded(renders));
}

slothjson::RMessageResponse_t P::rect2terms_id(slothjson::RMessage_t *msg)
{
    slothjson::RMessageIntString_t asked;
    // A request that names no mode is not this row's: no other row takes it
    // either.
    if (!slothjson::load_from_string(msg->data, asked))
        return unable(msg);
    RRazUvodaCache *c = cacheOf(*this);
    if (!c)
        return nonsupport(msg);
    return success_result(*msg, encoded(renderOf(*c, asked.ivalue)));
}

slothjson::RMessageResponse_t P::extender_info(slothjson::RMessage_t *msg)
{
    RRtcExtenderManager *extenders = extenderManager();
    return extenders ? extenders->getInfo(msg) : nonsupport(msg);
}

slothjson::RMessageResponse_t P::extender_heartbeat(slothjson::RMessage_t *msg)
{
    RRtcExtenderManager *extenders = extenderManager();
    return extenders ? extenders->heartBeat(msg) : nonsupport(msg);
}

} // namespace Zq::RRtc
