// The one place that says which RTC facade the meeting engine drives.
#include "meetingui/meetingcore/RCorvendRtcFacade.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"
#include "platform/corelib/RMutex.h"

#include <memory>
#include <utility>

namespace Zq::RDaveVOPresenter {

namespace {
Zq::RMutex g_facadeMutex;
std::unique_ptr<RRtcFacade> g_facade ZQ_GUARDED_BY(g_facadeMutex);
RRtcFacadeMaker g_maker ZQ_GUARDED_BY(g_facadeMutex);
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

void setRtcFacadeMaker(RRtcFacadeMaker maker)
{
    Zq::RMutexLocker lock(g_facadeMutex);
    g_maker = std::move(maker);
}

RRtcFacade *createRtcFacade()
{
    Zq::RMutexLocker lock(g_facadeMutex);
    if (!g_facade) {
        if (g_maker)
            g_facade = g_maker();
        // A maker that made nothing leaves the engine the library's facade.
        if (!g_facade)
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
