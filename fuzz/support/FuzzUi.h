#pragma once

// The user-interface end of the fuzz targets over the RTC business library:
// every push and request it gets must be a message that dumps to text and
// loads back.

#include "rtcbusiness/shared/hub/RDaveVOCallback.h"

#include <cstdlib>
#include <string>

namespace fuzzsupport {

class FuzzUi : public Zq::RRtc::RDaveVOCallback
{
public:
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        std::string text;
        slothjson::RMessage_t again;
        if (!slothjson::dump_to_string(msg, text) || !slothjson::load_from_string(text, again))
            std::abort();
        return 1;
    }
    slothjson::RMessageResponse_t recv_msg(const std::string &) override
    {
        slothjson::RMessageResponse_t r;
        r.result.code = 100;
        return r;
    }
};

} // namespace fuzzsupport
