#pragma once

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The MC's answer to the conference join (type 4004): admitted (the media
// session starts), put in the waiting room (own terminal id 0) or refused.
class FEROLIN_EXPORT ZQJobSessionOnRspJoinConf : public ZQJobBase
{
public:
    explicit ZQJobSessionOnRspJoinConf(ShareWorkCenter *conference);
    int Execute() override;
    bool isok = false;
    // Success form.
    uint64_t confid = 0;
    int sTermId = 0;
    int encryptType = 0;
    uint8_t key[16] = {0};
    IFOSTREL::MediaPortInfo ports;
    std::string relayAddr;
    int relayPort = 0;
    bool isassistclosedbyhostorccs = false;
    int gmrid = 0, gmrtype = 0;
    std::string gmrname;
    // Failure form.
    int reasonCode = 0;
    std::string reasonText;

private:
    void doMediaWork();
    void resumeLocalShare();
};

} // namespace VimoroRtc
