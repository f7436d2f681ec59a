#pragma once

#include <string>

namespace rudvane {

// The facade's result of an operation: success flag, code and message.
struct RResult
{
    bool success = true;
    int code = 0;
    std::string message;
};

} // namespace rudvane
