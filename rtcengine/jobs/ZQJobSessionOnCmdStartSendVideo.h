#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <map>
#include <vector>

namespace VimoroRtc {

// The MC asks for local video at given qualities (type 4021): per local
// source, at most 16 requests go to the media SDK.
class FEROLIN_EXPORT ZQJobSessionOnCmdStartSendVideo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCmdStartSendVideo(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    struct Request
    {
        int32_t video_q_level = 0;
        int32_t req_cnt = 0;
        int32_t unused = 0;
        uint32_t expectCodecType = 0;
    };
    std::map<int32_t, std::vector<Request>> requests; // by local source id
};

} // namespace VimoroRtc
