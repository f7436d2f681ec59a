// The one place that says which RTC facade the meeting engine drives.
#include "meetingui/meetingcore/RCorvendRtcFacade.h"
#include "meetingui/meetingcore/RFakeRtcFacade.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"
#include "platform/corelib/RMutex.h"

#include <memory>

namespace Zq::RDaveVOPresenter {

namespace {
Zq::RMutex g_facadeMutex;
std::unique_ptr<RRtcFacade> g_facade ZQ_GUARDED_BY(g_facadeMutex);
RRtcFacadeKind g_kind ZQ_GUARDED_BY(g_facadeMutex) = RRtcFacadeKind::Library;
} // namespace

RRtcFacade::~RRtcFacade() = default;

void RRtcFacade::initAsync(const RFacadeEngineConfig &config, InitAnswer answer)
{
    const RFacadeResult result = init(config);
    if (answer)
        answer(result);
}

void RRtcFacade::askHavePwd(const std::string &token, const std::string &roomId, PwdAnswer answer)
{
    answerHavePwd(token, roomId, answer);
}

RFacadeResult RRtcFacade::cancelWaitToRoom()
{
    return leaveRoom();
}

RFacadeResult RRtcFacade::canEnter()
{
    return RFacadeResult();
}

void RRtcFacade::answerHavePwd(const std::string &token, const std::string &roomId,
                               const PwdAnswer &answer)
{
    bool hasPwd = false;
    const RFacadeResult result = getHavePwd(token, roomId, hasPwd);
    if (answer)
        answer(result, hasPwd);
}

RRtcRoomListener::~RRtcRoomListener() = default;

void RRtcRoomListener::onRecvIMMessage(int, const std::string &) {}

void selectRtcFacade(RRtcFacadeKind kind)
{
    Zq::RMutexLocker lock(g_facadeMutex);
    g_kind = kind;
}

RRtcFacade *createRtcFacade()
{
    Zq::RMutexLocker lock(g_facadeMutex);
    if (!g_facade) {
        if (g_kind == RRtcFacadeKind::StandIn)
            g_facade = std::make_unique<RFakeRtcFacade>();
        else
            g_facade = std::make_unique<RCorvendRtcFacade>();
    }
    return g_facade.get();
}

void destroyRtcFacade()
{
    std::unique_ptr<RRtcFacade> facade;
    {
        Zq::RMutexLocker lock(g_facadeMutex);
        facade = std::move(g_facade);
    }
}

} // namespace Zq::RDaveVOPresenter
