#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

// The answer to the cascade join (type 4088): accepted, the media session
// starts and the engine is in the cascade (6); refused, the stack winds
// down. An accepted answer whose media-processor list cannot be used is a
// refusal too.
class FEROLIN_EXPORT ZQJobSessionOnRspJoinCAS : public ZQJobBase
{
public:
    explicit ZQJobSessionOnRspJoinCAS(ShareWorkCenter *conference);
    int Execute() override;
    bool isok = false;
    int sTermId = 0;
    int encryptType = 0;
    uint8_t key[16] = {0};
    IFOSTREL::MediaPortInfo ports;
    int reasonCode = 0;
    std::string reasonText;
    std::list<ZQMediaPInfo> mps;
    uint64_t casid = 0;
    std::string castoken;
    int duovideoterid = 0;
    std::string duovideoname;
    int avtype = 0;
    int sharedaudio = 0;
    bool sharePresent = false;
    bool isPauseSendDualVideo = false;
    int rttpermission = 1;

private:
    // The media session of a cascade member, which only listens.
    void startMedia();
};

} // namespace VimoroRtc
