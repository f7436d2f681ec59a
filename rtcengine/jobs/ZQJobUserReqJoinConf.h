#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <list>

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Sends the conference join request once the stack has started (type 5003).
class FEROLIN_EXPORT ZQJobUserReqJoinConf : public ZQJobBase
{
public:
    explicit ZQJobUserReqJoinConf(ShareWorkCenter *conference);
    int Execute() override;

    uint64_t confId = 0;
    std::string confPwd;
    std::string termUName;
    uint32_t termUID = 0;
    bool isRecMuted = false;
    std::list<TermDeviceInfo> srcinfos;
    int termtype = 0;
    int producttype = 0;
    int userCorpId = 0;
    int specialtype = 0;
    int fromtype = 0;
    int usertype = 0;
    std::string OCI;
    int mediagroupid = 0;
    std::string terminalmd5;
};

} // namespace VimoroRtc
