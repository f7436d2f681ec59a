#pragma once

#include "ferolin_export.h"
#include "platform/callserver/IFostrel.h"

#include <atomic>

namespace VimoroRtc {

class ShareWorkCenter;

// The call-server event sink. It owns the call-server client, through which
// every command goes; the client lives exactly as long as the sink.
class FEROLIN_EXPORT ZQFostrelEvent : public IFOSTREL::IFostrelInfoSink
{
public:
    explicit ZQFostrelEvent(ShareWorkCenter *conference);
    ~ZQFostrelEvent() override;

    IFOSTREL::IFostrel *GetClient() const { return client_; }
    void SetCascadeStack() { cascadeStack_ = true; }
    bool IsCascadeStack() const { return cascadeStack_; }
    int NotifyNetworkChanged();

private:
    IFOSTREL::IFostrel *client_ = nullptr;
    ShareWorkCenter *conference_;
    std::atomic<bool> cascadeStack_{false};
};

} // namespace VimoroRtc
