#include "platform/corelib/RSecretMask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Zq::RSecretMask;

TEST(RSecretMaskTest, SecretKeys)
{
    for (const char *k :
         {"password",     "PassWord",      "pwd",           "oldpwd",       "token",
          "secret",       "secretKey",     "secret_id",     "secrectkey",   "confPwd",
          "ctrlPwd",      "livePwd",       "paasToken",     "TAK",          "casToken",
          "verifyCode",   "smsCode",       "Authorization", "access_token", "restfulToken",
          "X-Auth-Token", "client_secret", "clientSecret",  "appSecret"})
        EXPECT_TRUE(RSecretMask::isSecretKey(k)) << k;
    for (const char *k :
         {"", "account", "nickname", "tokenExpire", "take", "codec", "id", "passage", "secre"})
        EXPECT_FALSE(RSecretMask::isSecretKey(k)) << k;
}

TEST(RSecretMaskTest, SingleValue)
{
    EXPECT_EQ(RSecretMask::maskValue("Token", "abc"), "***");
    EXPECT_EQ(RSecretMask::maskValue("account", "bob"), "bob");
}

struct Case
{
    const char *name;
    std::string input;
    std::string expected;
};

TEST(RSecretMaskTest, Json)
{
    const std::vector<Case> cases = {
        {"flat", R"({"account":"bob","password":"p4ss"})", R"({"account":"bob","password":"***"})"},
        {"nested and in arrays", R"({"data":{"list":[{"token":"t1"},{"u":{"smsCode":1234}}]}})",
         R"({"data":{"list":[{"token":"***"},{"u":{"smsCode":"***"}}]}})"},
        {"key case", R"({"PaasToken":"x","AUTHORIZATION":"Bearer y"})",
         R"({"PaasToken":"***","AUTHORIZATION":"***"})"},
        {"object under a secret key", R"({"secret":{"a":"b"},"n":1})", R"({"secret":"***","n":1})"},
        {"json inside a string value",
         R"({"endpoint":"restfuls:login","data":"{\"account\":\"bob\",\"pwd\":\"p\"}"})",
         R"({"endpoint":"restfuls:login","data":"{\"account\":\"bob\",\"pwd\":\"***\"}"})"},
        {"json inside json inside a string",
         R"({"data":"{\"inner\":\"{\\\"token\\\":\\\"t\\\"}\"}"})",
         R"({"data":"{\"inner\":\"{\\\"token\\\":\\\"***\\\"}\"}"})"},
        {"query inside a string value", R"({"url":"https://h/p?a=1&token=abc&b=2"})",
         R"({"url":"https://h/p?a=1&token=***&b=2"})"},
        {"nothing secret keeps the text as it is", "{ \"a\" : 1 }", "{ \"a\" : 1 }"},
        {"top-level array", R"([{"pwd":"1"},"x"])", R"([{"pwd":"***"},"x"])"},
        // Once undefined behaviour in the parse (the sanitizer trees stop on it).
        {"a zero significand with a large exponent",
         R"({"pwd":"1","n":0.000000000000000000000000000000000000000000000000000000000000e310})",
         R"({"pwd":"***","n":0.0})"},
        {"numbers are carried through",
         R"({"pwd":"1","a":-12,"b":0.5,"c":1e300,"d":18446744073709551615})",
         R"({"pwd":"***","a":-12,"b":0.5,"c":1e300,"d":18446744073709551615})"},
        // Read at the normal precision it came out as 2.0003099999999999e-19,
        // and masked again as 2.00031e-19: another number on every pass.
        {"a real keeps its value", R"({"token":"t","n":0.0000000000000000002000310})",
         R"({"token":"***","n":2.00031e-19})"},
    };
    for (const Case &c : cases) {
        const std::string once = RSecretMask::maskJson(c.input);
        EXPECT_EQ(once, c.expected) << c.name;
        EXPECT_EQ(RSecretMask::maskJson(once), once) << c.name << ": masked twice";
    }
}

TEST(RSecretMaskTest, MalformedJsonIsStillMasked)
{
    const std::vector<Case> cases = {
        {"truncated after the value", R"({"account":"bob","password":"p4ss)",
         R"({"account":"bob","password":"***)"},
        {"missing brace", R"({"token":"abc","n":1)", R"({"token":"***","n":1)"},
        {"unquoted value", R"({"pwd":12345,"a":2)", R"({"pwd":***,"a":2)"},
        {"escaped quote in the value", R"({"pwd":"a\"b","x":1,)", R"({"pwd":"***","x":1,)"},
        {"secret key at the very end", R"({"token":)", R"({"token":)"},
        {"escaped json inside a broken document", R"({"data":"{\"casToken\":\"zz\"}")",
         R"({"data":"{\"casToken\":\"***\"}")"},
        {"empty", "", ""},
        {"garbage", "\x01\xff{", "\x01\xff{"},
        // The tail once stayed ("***sk}"), and masking that again took it
        // with the placeholder as one unquoted value.
        {"a bracketed value with a tail", R"({"token:{"sec":"T"}sk})", R"({"token:***})"},
        // A control character makes it no JSON: the scan masks the value that
        // held it, and the text it leaves, JSON now, once came back rewritten
        // without its blanks when masked again.
        {"a control character in a secret", "{\"a\": 1, \"token\": \"x\ty\"}",
         "{\"a\": 1, \"token\": \"***\"}"},
        // The scan took "secretK" for the key, found no ':' after it, and
        // left the value; the JSON reader of the text masked again took it.
        {"a key beyond ASCII in a document that does not parse",
         "{\"token\":\"\x1c\",\"nested\":{\"secretK\xc3\xa9\":\"k\"}}",
         "{\"token\":\"***\",\"nested\":{\"secretK\xc3\xa9\":\"***\"}}"},
        {"a quoted key with a sign in it", "{\"token\":\"\x1c\",\"\":{\"secret+\":\"k\"}}",
         "{\"token\":\"***\",\"\":{\"secret+\":\"***\"}}"},
    };
    for (const Case &c : cases) {
        std::string out;
        EXPECT_NO_THROW(out = RSecretMask::maskJson(c.input)) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
        EXPECT_EQ(RSecretMask::maskJson(out), out) << c.name << ": masked twice";
    }
}

TEST(RSecretMaskTest, DeepJsonDoesNotExhaustTheStack)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "[";
    deep += R"({"token":"t"})";
    for (int i = 0; i < 100000; ++i)
        deep += "]";
    const std::string out = RSecretMask::maskJson(deep);
    EXPECT_EQ(out.find("\"t\""), std::string::npos);
    EXPECT_NE(out.find("\"***\""), std::string::npos);
}

TEST(RSecretMaskTest, QueryStringsAndFormBodies)
{
    const std::vector<Case> cases = {
        {"form body", "a=1&token=x", "a=1&token=***"},
        {"url", "https://h/api?account=bob&PWD=secret#frag",
         "https://h/api?account=bob&PWD=***#frag"},
        {"encoded key", "pass%77ord=x&b=2", "pass%77ord=***&b=2"},
        {"empty value", "token=&a=1", "token=***&a=1"},
        {"no pairs", "https://h/api", "https://h/api"},
        {"pair without value", "flag&smsCode=1234", "flag&smsCode=***"},
        {"first pair", "?verifyCode=99", "?verifyCode=***"},
        {"secret in the fragment", "https://h/cb?state=1#access_token=abc&x=1",
         "https://h/cb?state=1#access_token=***&x=1"},
        {"fragment without a query", "https://h/cb#access_token=abc",
         "https://h/cb#access_token=***"},
        // The scan masked the stretch with the pair's first '=': masked
        // again, the pair read with the key "a token:*** pwd", a secret one,
        // and lost the rest then.
        {"a pair whose key the scan changes", "a token:[k=1] pwd=2\"x=3", "a token:*** pwd=***"},
    };
    for (const Case &c : cases) {
        const std::string once = RSecretMask::maskQuery(c.input);
        EXPECT_EQ(once, c.expected) << c.name;
        EXPECT_EQ(RSecretMask::maskQuery(once), once) << c.name << ": masked twice";
    }
}

TEST(RSecretMaskTest, FreeText)
{
    const std::vector<Case> cases = {
        {"key=value in a sentence", "login with account=bob password=p4ss now",
         "login with account=bob password=*** now"},
        {"header", "Authorization: Bearer abc.def\r\nHost: h", "Authorization: ***\r\nHost: h"},
        {"word without separator", "the password is wrong", "the password is wrong"},
        {"suffix is not a key", "mytokens=3", "mytokens=3"},
        {"json looking text", R"({"token":"t"})", R"({"token":"***"})"},
        {"value starting with a backslash", R"(token=\abc next)", "token=*** next"},
        {"backslash inside a value", R"(pwd=a\b\c next)", "pwd=*** next"},
        {"escaped quote still ends the value", R"({\"data\":\"token=abc\"})",
         R"({\"data\":\"token=***\"})"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RSecretMask::mask(c.input), c.expected) << c.name;
}

// Addresses of cameras and servers carry their login in the user-info part.
TEST(RSecretMaskTest, UserInfoOfAddresses)
{
    const std::vector<Case> cases = {
        {"user and password", "open rtsp://admin:p4ss@10.0.0.9:554/live now",
         "open rtsp://***@10.0.0.9:554/live now"},
        {"user only", "ftp://bob@h/f", "ftp://***@h/f"},
        {"raw slash in the password", "rtsp://admin:pa/ss@10.0.0.9/live",
         "rtsp://***@10.0.0.9/live"},
        {"at sign in the path only", "https://h/users/@bob", "https://h/users/@bob"},
        {"at sign in the query only", "https://h/x?mail=a@b", "https://h/x?mail=a@b"},
        {"two addresses", "a=rtsp://u:p@h1/x b=rtsp://u2:p2@h2/y",
         "a=rtsp://***@h1/x b=rtsp://***@h2/y"},
        {"no user info", "https://h:8080/api", "https://h:8080/api"},
        {"in a JSON value", R"({"url":"rtsp://u:p@h/x"})", R"({"url":"rtsp://***@h/x"})"},
        {"an empty user part", "rtsp://@h/x", "rtsp://@h/x"},
        // The value's '@' masked, the text masked again once read "@pwd="
        // as a user part ending at the first '@'.
        {"a value with an at sign after an empty user part", "://@pwd=/@", "://@pwd=***"},
    };
    for (const Case &c : cases) {
        const std::string once = RSecretMask::mask(c.input);
        EXPECT_EQ(once, c.expected) << c.name;
        EXPECT_EQ(RSecretMask::mask(once), once) << c.name << ": masked twice";
    }
    EXPECT_EQ(RSecretMask::maskQuery("rtsp://u:p@h/x?token=t&a=1"), "rtsp://***@h/x?token=***&a=1");
}

} // namespace
