#include "messages/RADLoginParam_t.h"
#include "messages/RRecordTaskState_t.h"
#include "messages/RRosterDevRequests_t.h"
#include "messages/RRtcScheduleListRequest_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RSandripGetCompanyConfigRsp_t.h"
#include "messages/RTranscriptionConfig_t.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

template <typename T> std::string encodedText(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// One text through a type: whether it decodes, and what the decoded record
// encodes to ("" when decoding must fail).
struct Row
{
    const char *text;
    std::function<bool(const std::string &, std::string &)> through;
    const char *encoded;
};

template <typename T> std::function<bool(const std::string &, std::string &)> through()
{
    return [](const std::string &text, std::string &out) {
        T record;
        if (!slothjson::load_from_string(text, record))
            return false;
        out = encodedText(record);
        return true;
    };
}

// The keys the service and the pages spell their own way keep that spelling
// both ways; the usual spelling is not taken for them.
TEST(DonquilTypes, OddlySpelledKeysDecodeAndEncodeAsSpelled)
{
    const Row rows[] = {
        {R"({"display ":1})", through<slothjson::RTranscriptionConfig_t>(), R"({"display ":1})"},
        {R"({"display":1})", through<slothjson::RTranscriptionConfig_t>(), R"({"display ":0})"},
        {R"({"display ":"1"})", through<slothjson::RTranscriptionConfig_t>(), ""},
        {R"({"isShowWatermakrSpan":"1"})", through<slothjson::RSandripGetCompanyConfigRsp_t>(),
         nullptr},
        {R"({"Realm":"corp","account":"ann"})", through<slothjson::RADLoginParam_t>(), nullptr},
        {R"({"roser_dev_requst":[{"roster_id":"3","timestamp_group":"5"}]})",
         through<slothjson::RRosterDevRequests_t>(), nullptr},
        {R"({"roser_dev_requst":{"roster_id":"3"}})", through<slothjson::RRosterDevRequests_t>(),
         ""},
        {R"({"taskId":"t1","recordId":"88","convertStatus":2})",
         through<slothjson::RRecordTaskState_t>(),
         R"({"recordId":"88","convertStatus":2,"taskId":"t1"})"},
    };
    for (const Row &row : rows) {
        std::string out;
        const bool ok = row.through(row.text, out);
        if (row.encoded && std::string(row.encoded).empty()) {
            EXPECT_FALSE(ok) << row.text;
            continue;
        }
        ASSERT_TRUE(ok) << row.text;
        if (row.encoded) {
            EXPECT_EQ(out, row.encoded) << row.text;
        }
    }

    slothjson::RSandripGetCompanyConfigRsp_t config;
    EXPECT_EQ(config.isShowWatermakrSpan, "0");
    ASSERT_TRUE(slothjson::load_from_string(R"({"isShowWatermakrSpan":"1"})", config));
    EXPECT_EQ(config.isShowWatermakrSpan, "1");
    EXPECT_NE(encodedText(config).find(R"("isShowWatermakrSpan":"1")"), std::string::npos);
    slothjson::RSandripGetCompanyConfigRsp_t usual;
    ASSERT_TRUE(slothjson::load_from_string(R"({"isShowWatermarkSpan":"1"})", usual));
    EXPECT_EQ(usual.isShowWatermakrSpan, "0");

    slothjson::RADLoginParam_t ad;
    ASSERT_TRUE(slothjson::load_from_string(R"({"Realm":"corp","realm":"other"})", ad));
    EXPECT_EQ(ad.Realm, "corp");
    EXPECT_NE(encodedText(ad).find(R"("Realm":"corp")"), std::string::npos);

    slothjson::RRosterDevRequests_t dev;
    ASSERT_TRUE(slothjson::load_from_string(
        R"({"roser_dev_requst":[{"roster_id":"3"},{"roster_id":"5","ui_Options":{"pageSize":"2000"}}]})",
        dev));
    ASSERT_EQ(dev.roser_dev_requst.size(), 2u);
    EXPECT_EQ(dev.roser_dev_requst[1].roster_id, "5");
    EXPECT_EQ(dev.roser_dev_requst[1].ui_Options.pageSize, "2000");
    EXPECT_NE(encodedText(dev).find(R"("roser_dev_requst":[{)"), std::string::npos);
}

// The schedule query and its answer: kinds checked member by member,
// defaults and presence as decoded, the slots under "schedulelist".
TEST(DonquilTypes, ScheduleListQueryAndAnswer)
{
    slothjson::RRtcScheduleListRequest_t req;
    ASSERT_TRUE(slothjson::load_from_string(
        R"({"head":{},"data":{"startTime":"a","endTime":"b","confRate":2}})", req));
    EXPECT_TRUE(req.has_head);
    EXPECT_TRUE(req.has_data);
    EXPECT_EQ(req.data.confRate, 2);
    EXPECT_TRUE(req.data.confId.empty());
    EXPECT_FALSE(req.data.has_confId);
    EXPECT_TRUE(req.head.token.empty());

    for (const char *bad : {R"({"data":{"confRate":"2"}})", R"({"data":{"confRate":2.5}})",
                            R"({"data":[]})", R"([])", R"({"head":"x"})"}) {
        slothjson::RRtcScheduleListRequest_t r;
        EXPECT_FALSE(slothjson::load_from_string(bad, r)) << bad;
    }
    slothjson::RRtcScheduleListRequest_t empty;
    ASSERT_TRUE(slothjson::load_from_string("{}", empty));
    EXPECT_FALSE(empty.has_head);
    EXPECT_FALSE(empty.has_data);

    slothjson::RRtcScheduleListResponse_t answer;
    EXPECT_EQ(
        encodedText(answer),
        R"({"result":{"code":"","errorCode":0,"isSuccess":false,"des":""},"data":{"schedulelist":[]}})");
    slothjson::RRtcScheduleItem_t first, second;
    first.startTime = "9";
    first.availableCount = 3;
    second.startTime = "10";
    second.skip_availableCount = true;
    answer.data.schedulelist = {first, second};
    const std::string text = encodedText(answer);
    EXPECT_LT(text.find(R"("startTime":"9")"), text.find(R"("startTime":"10")"));
    EXPECT_NE(text.find(R"({"startTime":"10","endTime":""})"), std::string::npos) << text;
}

} // namespace
