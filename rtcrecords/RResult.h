#pragma once

#include <string>

namespace rudvane {

// The facade's result of an operation: accepted or not, a code and a text
// (an error text, or a progress text such as "waiting enter room...").
struct RResult
{
    bool bSuccess = true;
    int iErrorCode = 0;
    std::string strErrorReason;
};

} // namespace rudvane
