#pragma once

// Reading back the trace log a test program's main starts (TestMain.h).
#include "platform/corelib/RLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace testsupport {

// How many lines of the trace log so far hold text.
inline int traceLinesWith(const std::string &text)
{
    EXPECT_TRUE(Zq::RLog::flush());
    std::ifstream in(Zq::RLog::currentLogFile());
    int n = 0;
    for (std::string line; std::getline(in, line);)
        n += line.find(text) != std::string::npos;
    return n;
}

} // namespace testsupport
