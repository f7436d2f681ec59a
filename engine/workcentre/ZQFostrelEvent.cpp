#include "engine/workcentre/ZQFostrelEvent.h"

#include "engine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQFostrelEvent::ZQFostrelEvent(ShareWorkCenter *conference)
    : conference_(conference)
{
    client_ = IFOSTREL::CreateIFostrel(this);
    (void)conference_;
}

ZQFostrelEvent::~ZQFostrelEvent()
{
    if (client_) {
        client_->FiniStack(true);
        IFOSTREL::DeleteIFostrel(client_);
        client_ = nullptr;
    }
    cascadeStack_ = false;
}

int ZQFostrelEvent::NotifyNetworkChanged()
{
    ZQ_INFO("%s Start", "ZQFostrelEvent::NotifyNetworkChanged");
    return 0;
}

} // namespace VimoroRtc
