/*
 * Fixes the exact shape of the login, user, meeting and invite bodies that ZQSandripParmMake
 * builds, without any service running. Each test fills a message record, builds its body and then
 * either decodes it through RestServiceFixture or searches the raw text. The decoded form shows
 * which pairs are sent and in what order, and the raw form shows how values are escaped and that
 * each pair ends with "&". Much of the checking is about choice: which fields bring extra pairs,
 * which are dropped when empty, and which are sent even then.
 */
#include "restclient/operations/ZQSandripParmMake.h"
#include "restclient/tests/fixture/RestServiceFixture.h"

#include "messages/RConferenceCallInvite_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/RSandripGetPasswordCheckConfigReq_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RVideoWaterMarkRequest_t.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Keeps order and repeated names, so a comparison fails on a missing, added, doubled or moved pair
// while the values stay free to vary.
std::vector<std::string> keys(const std::string &body)
{
    std::vector<std::string> out;
    for (const auto &p : RestServiceFixture::formPairs(body))
        out.push_back(p.first);
    return out;
}

// These seven open both the account and the SMS login, whichever keys follow.
const std::vector<std::string> kCommonLoginKeys = {"appId", "secretKey", "account",        "pwd",
                                                   "type",  "companyID", "corporationCode"};
// Sent by a login that does not use a certificate. The prefixes are part of the key names on the
// wire.
const std::vector<std::string> kDeviceKeys = {
    "option.uuid", "option.macAddr", "option.cpuNo", "option.diskNo", "std.certType", "std.authMsg",
    "std.nonce",   "std.realm",      "std.method",   "std.uri",       "std.username"};

// The first list is taken by value and extended as a copy, so the shared key lists above stay
// unchanged between tests.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(RequestBodies, LoginChoosesCertificateOrDeviceKeys)
{
    slothjson::RSandripLoginReq_t req;
    req.certType = "1";
    req.signId = "S";
    EXPECT_EQ(keys(ZQSandripParmMake::make_path_query_fragment("", req)),
              concat(kCommonLoginKeys, {"certType", "signId"}));
    // Only the exact text "1" selects the certificate login. "01" and " 1" would equal one as
    // numbers but still get the device keys, so the comparison must stay one of text.
    for (const char *notOne : {"01", " 1", ""}) {
        req.certType = notOne;
        EXPECT_EQ(keys(ZQSandripParmMake::make_path_query_fragment("", req)),
                  concat(kCommonLoginKeys, kDeviceKeys))
            << "certType '" << notOne << "'";
    }
    // An empty record still sends all 18 pairs, 7 common and 11 for the device, with nothing
    // behind the equals signs. Empty login fields are not left out, unlike the optional ones of
    // the user update.
    const std::string empty =
        ZQSandripParmMake::make_path_query_fragment("", slothjson::RSandripLoginReq_t());
    EXPECT_EQ(empty, "appId=&secretKey=&account=&pwd=&type=&companyID=&corporationCode=&"
                     "option.uuid=&option.macAddr=&option.cpuNo=&option.diskNo=&std.certType=&"
                     "std.authMsg=&std.nonce=&std.realm=&std.method=&std.uri=&std.username=&");
}

// The record's own login type is not set here; the SMS builder writes "4" by itself. Its three
// extra keys go between the common and the device keys.
TEST(RequestBodies, SmsLoginAlwaysCarriesLoginTypeFour)
{
    slothjson::RSandripLoginReq_t req;
    req.smsCode = "123456";
    req.isFirstLogin = "1";
    const std::string body = ZQSandripParmMake::make_path_query_fragment_sms("", req);
    const std::vector<std::string> want =
        concat(concat(kCommonLoginKeys, {"smsCode", "loginType", "isFirstLogin"}), kDeviceKeys);
    EXPECT_EQ(keys(body), want);
    EXPECT_EQ(RestServiceFixture::formValue(body, "loginType"), "4");
    EXPECT_EQ(keys(ZQSandripParmMake::make_path_query_fragment("", req)),
              concat(kCommonLoginKeys, kDeviceKeys))
        << "the account login sends no SMS keys";
}

TEST(RequestBodies, HostileValuesStayInsideTheirPair)
{
    // Each value would change the body if it were written raw: "a&b=c" would add a pair named b,
    // "%26" would be decoded to "&", and "+" would come back as a blank. The others cover quotes,
    // control characters and text outside ASCII.
    const std::string hostile[] = {"a&b=c",      "x\"}", "pwd=evil&", std::string("\x01\x7f\n", 3),
                                   "héllo 世界", "%26",  "+"};
    for (const std::string &value : hostile) {
        slothjson::RSandripLoginReq_t req;
        req.account = value;
        req.password = value;
        const std::string body = ZQSandripParmMake::make_path_query_fragment("", req);
        const Pairs pairs = RestServiceFixture::formPairs(body);
        // Comes before the value checks because a value that broke out of its pair would raise the
        // count above 18.
        ASSERT_EQ(pairs.size(), kCommonLoginKeys.size() + kDeviceKeys.size()) << body;
        EXPECT_EQ(RestServiceFixture::formValue(body, "account"), value == "+" ? "+" : value);
        EXPECT_EQ(RestServiceFixture::formValue(body, "pwd"), value);
    }
}

TEST(RequestBodies, UserUpdateLeavesOutEmptyOptionalPairs)
{
    slothjson::RSandripModifyUserReq_t req;
    req.nickname = "A & B";
    // Both passwords are set just to prove that this request ignores them.
    req.pwd = "never-sent";
    req.oldpwd = "never-sent";
    const std::string body = ZQSandripParmMake::make_path_query_fragment("", req);
    // In the form encoding a blank becomes "+" and the ampersand "%26".
    EXPECT_NE(body.find("nickname=A+%26+B&"), std::string::npos) << body;
    EXPECT_EQ(body.find("never-sent"), std::string::npos);
    req.nickname.clear();
    // With the nickname cleared its pair disappears, while these five are sent even when empty.
    EXPECT_EQ(keys(ZQSandripParmMake::make_path_query_fragment("", req)),
              (std::vector<std::string>{"appId", "secretKey", "token", "verifyCode", "vc"}));
}

TEST(RequestBodies, LanguagePairIsAddedOnlyWithoutAnI18nKey)
{
    // What counts is the key, not its value: an empty "i18n=" already present blocks the addition,
    // as in the fourth row. If the key is missing, the pair is appended at the end, even for an
    // empty language.
    const struct
    {
        const char *form, *lang, *want;
    } cases[] = {
        {"a=1&", "en", "a=1&i18n=en&"},
        {"a=1&", "", "a=1&i18n=&"},
        {"i18n=cn&a=1&", "en", "i18n=cn&a=1&"},
        {"a=1&i18n=&", "en", "a=1&i18n=&"},
        // A value that merely contains the letters is no language key.
        {"note=i18n&", "cn", "note=i18n&i18n=cn&"},
        {"xi18n=1&", "cn", "xi18n=1&i18n=cn&"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZQSandripParmMake::withLanguage(c.form, c.lang), c.want) << c.form;
}

TEST(RequestBodies, JoinSendsSevenPairsWhenNothingOptionalIsSet)
{
    slothjson::RSandripJoinMeetingReq_t req;
    req.micautoenable.clear(); // the record presets these two
    req.cameraautoenable.clear();
    req.conftype = 1;
    req.starttype = 3;
    // A user type is set, yet no pair for it appears among the seven below.
    req.usertype = "never";
    const std::string body = ZQSandripParmMake::make_path_query_fragment("", req);
    EXPECT_EQ(keys(body), (std::vector<std::string>{"appId", "secretKey", "token", "serviceId",
                                                    "confType", "startType", "thirdConfId"}));
    EXPECT_EQ(RestServiceFixture::formValue(body, "confType"), "1");
    EXPECT_EQ(RestServiceFixture::formValue(body, "startType"), "3");
    req.confpwd = "p&w";
    req.isReconnect = "1";
    const std::vector<std::string> k = keys(ZQSandripParmMake::make_path_query_fragment("", req));
    // The password takes the place that thirdConfId had when nothing optional was set, so optional
    // pairs are not simply appended at the end.
    EXPECT_EQ(k[6], "confPwd");
    EXPECT_EQ(k.back(), "isReconnect");
}

TEST(RequestBodies, CreateMeetingSendsIdListsAndItsOwnLanguage)
{
    slothjson::RModeMettingListRequest_t req;
    slothjson::RParticipant_t p;
    p.id = 7;
    req.data.termit.participants.push_back(p);
    p.id = 9;
    req.data.termit.participants.push_back(p);
    req.data.meetlist.othermessage.i18n = "en";
    const std::string body = ZQSandripParmMake::make_path_query_fragment("", req);
    // Each id is followed by a comma, the last one too: 7 and 9 become "7,9,", and each comma is
    // escaped as %2C. An empty list, such as the rooms, still sends its pair.
    EXPECT_NE(body.find("participants=7%2C9%2C&"), std::string::npos) << body;
    EXPECT_NE(body.find("rooms=&"), std::string::npos);
    EXPECT_EQ(RestServiceFixture::formValue(body, "startType"), "2");
    EXPECT_EQ(RestServiceFixture::formPairs(body).size(), 31u);
    // The body already has an i18n pair from the record, so the general language "cn" must not add
    // a second one.
    EXPECT_EQ(ZQSandripParmMake::withLanguage(body, "cn"), body);
    // Letting the host's arrival open the meeting changes startType from 2 to 3. No other field is
    // touched between the two checks.
    req.data.meetlist.meetoption.hosterenteropenmeeting = true;
    EXPECT_EQ(RestServiceFixture::formValue(ZQSandripParmMake::make_path_query_fragment("", req),
                                            "startType"),
              "3");
}

// The meeting id and password stay the same throughout, so each difference in the body comes from
// the device type. Type 1 joins them as "M1@pw" in callOption, with the "@" escaped as %40, while
// type 2 sends no callOption at all.
TEST(RequestBodies, CallInviteDependsOnTheDeviceType)
{
    slothjson::RConferenceCallInvite_t req;
    req.calltermInfo.mcuconfrenceid = "M1";
    req.calltermInfo.mcuconferencepwd = "pw";
    req.calltermInfo.deviceType = 3;
    std::vector<std::string> k = keys(ZQSandripParmMake::make_path_query_fragment("", req));
    EXPECT_EQ(k.back(), "terminal.ip");
    req.calltermInfo.deviceType = 1;
    const std::string body = ZQSandripParmMake::make_path_query_fragment("", req);
    EXPECT_NE(body.find("callOption=M1%40pw&"), std::string::npos) << body;
    req.calltermInfo.deviceType = 2;
    k = keys(ZQSandripParmMake::make_path_query_fragment("", req));
    EXPECT_EQ(std::count(k.begin(), k.end(), "callOption"), 0);
    EXPECT_EQ(k.back(), "terminal.protocolType");
}

TEST(RequestBodies, InviteAndPasswordVariants)
{
    slothjson::RSandripInviteReq_t invite;
    // Exactly "6" is turned into an empty msgType followed by inviteType=1. "06" does not match
    // and adds no inviteType.
    invite.invite_t.msgType = "6";
    std::string body = ZQSandripParmMake::make_path_query_fragment("", invite);
    EXPECT_NE(body.find("msgType=&inviteType=1&"), std::string::npos) << body;
    invite.invite_t.msgType = "06";
    body = ZQSandripParmMake::make_path_query_fragment("", invite);
    EXPECT_EQ(body.find("inviteType"), std::string::npos);
    EXPECT_EQ(keys(ZQSandripParmMake::make_path_query_fragment_v2("", invite)).size(), 13u);

    slothjson::RSandripMeetinghasPwsReq_t hasPwd;
    // The third-party id goes out under the key subject, while confId stays empty.
    hasPwd.thirdconfid = "8001";
    EXPECT_EQ(ZQSandripParmMake::make_path_query_fragment_v2("", hasPwd),
              "token=&subject=8001&confId=&");

    slothjson::RSandripGetPasswordCheckConfigReq_t check;
    check.type = -1;
    EXPECT_EQ(RestServiceFixture::formValue(ZQSandripParmMake::make_path_query_fragment("", check),
                                            "type"),
              "-1");
}

TEST(RequestBodies, WatermarkJsonHasExactlyItsFourMembers)
{
    slothjson::RVideoWaterMarkRequest_t req;
    // Written without escaping, this id would end its own string and add a second "type" member.
    // It has to come back as one value, with type still "1".
    req.head.appId = "a\",\"type\":\"9";
    req.head.token = "T\n";
    const std::string json = ZQSandripParmMake::make_path_query_fragment_json(req);
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    EXPECT_EQ(o.keys(), (QStringList{"appId", "secretKey", "token", "type"})) << json;
    EXPECT_EQ(o.value("type").toString(), "1");
    EXPECT_EQ(o.value("appId").toString().toStdString(), req.head.appId);
    // The members in their order, on one line: the object's keys above come
    // back sorted and cannot show it.
    EXPECT_EQ(json, R"({"appId":"a\",\"type\":\"9","secretKey":"","token":"T\n","type":"1"})");
}

} // namespace
