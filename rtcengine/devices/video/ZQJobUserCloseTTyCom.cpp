#include "rtcengine/devices/video/ZQJobUserCloseTTyCom.h"

#include "rtcengine/devices/video/ZQVideoCustomDeviceMgrImp.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCloseTTyCom::ZQJobUserCloseTTyCom(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{}

int ZQJobUserCloseTTyCom::Execute()
{
    static const char kFn[] = "ZQJobUserCloseTTyCom::Execute";
    ZQ_INFO("Call ZQJobUserCloseTTyCom %s Start.", kFn);
    ZQEngineImp *engine = conference ? conference->GetEngine() : nullptr;
    if (engine) {
        if (auto *mgr = static_cast<ZQVideoCustomDeviceMgrImp *>(engine->getCustomVideoDeviceMgr()))
            mgr->CloseTTyCom();
    }
    ZQ_INFO("Call ZQJobUserCloseTTyCom %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
