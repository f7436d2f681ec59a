#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VimoroRtc {

// A text message to terminals of the conference (type 5021), or an instant
// message (type 5050, the IM twin below). Every addressed terminal must be
// in the conference when the job runs, else nothing is sent.
class FEROLIN_EXPORT ZQJobUserSendConfMessage : public ZQJobBase
{
public:
    explicit ZQJobUserSendConfMessage(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    std::vector<int32_t> terms;
    std::string text;

protected:
    // The IM twin shares the steps and differs in its names and command.
    ZQJobUserSendConfMessage(ShareWorkCenter *conference, bool im);

private:
    bool im_ = false;
};

class FEROLIN_EXPORT ZQJobUserSendIMMessage : public ZQJobUserSendConfMessage
{
public:
    explicit ZQJobUserSendIMMessage(ShareWorkCenter *conference);
};

} // namespace VimoroRtc
