#pragma once

#include "rtcbusiness/meeting/facade/RNetWorkMgr.h"

#include <atomic>

namespace rudvane {

// Holds the caller's network-quality callback, which the push subscriber calls.
class RNetWorkMgrImp final : public RNetWorkMgr
{
public:
    RNetWorkMgrImp() = default;
    ~RNetWorkMgrImp() = default;

    void setCallBack(RNetWorkCallback *callBack) override;
    RNetWorkCallback *getCallBack() override;

private:
    std::atomic<RNetWorkCallback *> m_callBack{nullptr};
};

} // namespace rudvane
