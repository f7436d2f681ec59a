#pragma once

class ZQPaasEngineCallBack;

namespace Zq::RDaveVOPresenter {

class RRtcFacade;
class RRtcRoomCallBack;
class ZQPaasEngineImpl;

// What one initialisation shares with every presenter: the engine, the
// facade and its room adapter, and the engine's callback. Nothing here is
// owned by the record.
struct Param
{
    ZQPaasEngineImpl *engine = nullptr;
    RRtcFacade *rtcEngine = nullptr;
    RRtcRoomCallBack *roomCallBack = nullptr;
    ZQPaasEngineCallBack *engineCallBack = nullptr;
};

} // namespace Zq::RDaveVOPresenter
