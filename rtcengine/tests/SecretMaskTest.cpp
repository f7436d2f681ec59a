#include "rtcengine/workcentre/SecretMask.h"

#include <gtest/gtest.h>

using namespace VimoroRtc;

TEST(SecretMask, FormValuesOfCredentialsAreLeftOut)
{
    const std::string masked =
        MaskFormSecrets("appId=a&secretKey=907318&&token=t0k&serviceId=1&confPwd=p%26w");
    for (const char *secret : {"907318", "t0k", "p%26w"})
        EXPECT_EQ(masked.find(secret), std::string::npos) << masked;
    EXPECT_NE(masked.find("appId=a"), std::string::npos) << masked;
    EXPECT_NE(masked.find("serviceId=1"), std::string::npos) << masked;
    EXPECT_EQ(MaskFormSecrets("thirdConfId=123&i18n=cn"), "thirdConfId=123&i18n=cn");
}

TEST(SecretMask, JsonMembersAtAnyDepth)
{
    const std::string masked = MaskJsonSecrets(
        R"({"isSuccess":true,"paasToken":"pt","conference":{"TAK":"tk","confPwd":"cp","confId":"9",)"
        R"("list":[{"castoken":"ct"}]}})");
    for (const char *secret : {"\"pt\"", "\"tk\"", "\"cp\"", "\"ct\""})
        EXPECT_EQ(masked.find(secret), std::string::npos) << masked;
    EXPECT_NE(masked.find("\"confId\":\"9\""), std::string::npos) << masked;
    EXPECT_EQ(MaskJsonSecrets("<html>"), "(6 bytes, not JSON)");
}
