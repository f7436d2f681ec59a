#pragma once

#include "corvend_export.h"
#include "rtcengine/managers/ZQEngineEventRecords.h"

#include <string>

namespace ZQ {

// System messages of an earlier engine; this engine offers none, so the
// queries leave their records unchanged and answer 1.
class CORVEND_EXPORT IZentrolSystemMessageInfo
{
public:
    IZentrolSystemMessageInfo() = default;
    virtual ~IZentrolSystemMessageInfo();
    IZentrolSystemMessageInfo(const IZentrolSystemMessageInfo &) = delete;
    IZentrolSystemMessageInfo &operator=(const IZentrolSystemMessageInfo &) = delete;

    virtual std::string version() { return std::string(); }
    virtual int GetNetWorkStatusNotify(VimoroRtc::NetWorkStatus &) { return 1; }
};

} // namespace ZQ
