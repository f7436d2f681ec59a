// Shared helpers of the RTC message-type tests: every generated type of the
// RTC schemas, a dump helper and the build settings the types default to.
#pragma once

#include "RtcAllTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace rtctest {

template <class T> std::string dumpOf(const T &record)
{
    std::string text;
    EXPECT_TRUE(slothjson::dump_to_string(record, text));
    return text;
}

// The values the build configured for the built-in ids (CMake cache).
inline const char *const kSettingAppId = RTCTEST_SETTING_QUENLOR_APP_ID;
inline const char *const kSettingSecretKey = RTCTEST_SETTING_QUENLOR_SECRET_KEY;
inline const char *const kSettingServerId = RTCTEST_SETTING_QUENLOR_SERVER_ID;
inline const char *const kSettingServiceAddress = RTCTEST_SETTING_QUENLOR_SERVICE_ADDRESS;

} // namespace rtctest
