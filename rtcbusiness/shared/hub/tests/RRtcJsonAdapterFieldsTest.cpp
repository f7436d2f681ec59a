#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

using Zq::RRtcJsonAdapter;

namespace {

template <typename T> rapidjson::Document dumped(const T &record)
{
    std::string text;
    EXPECT_TRUE(slothjson::dump_to_string(record, text));
    rapidjson::Document d;
    d.Parse(text.c_str());
    return d;
}

RRtcJsonAdapter::Fields fieldsOf(const std::string &requestData)
{
    return Zq::RMessage::RMessageProcess::parse_get_fields(requestData);
}

} // namespace

TEST(JsonAdapterFieldsTest, ConferenceFilterKeepsWhatTheRequestNames)
{
    Zq::RRtcConfStatus status;
    const struct
    {
        const char *request;
        bool states, forcemute, index, owner, speaker;
    } cases[] = {
        {"", true, true, true, true, true},
        {"conferences:id:index,conferences:id:index:owner", false, false, true, true, false},
        {"conferences:id:states", true, false, false, false, false},
        {"conferences:id:index:owner", false, false, false, false, false}, // the parent is missing
        {"unknown:field", false, false, false, false, false},
    };
    for (const auto &c : cases) {
        slothjson::RConferences_t target;
        RRtcJsonAdapter::make_json_t_from_r_type(status, fieldsOf(c.request), target);
        const auto d = dumped(target);
        EXPECT_EQ(d.HasMember("states"), c.states) << c.request;
        EXPECT_TRUE(d.HasMember("infos")) << c.request;
        EXPECT_EQ(d.HasMember("index"), c.index) << c.request;
        if (c.states) {
            EXPECT_EQ(d["states"].HasMember("isforcemute"), c.forcemute) << c.request;
        }
        if (c.index) {
            EXPECT_EQ(d["index"].HasMember("owner"), c.owner) << c.request;
            EXPECT_EQ(d["index"].HasMember("speaker1"), c.speaker) << c.request;
            EXPECT_TRUE(d["index"].HasMember("chairman")) << c.request;
            EXPECT_TRUE(d["index"].HasMember("select")) << c.request;
        }
    }
}

TEST(JsonAdapterFieldsTest, TerminalStateKeepsOnlyTheNamedFields)
{
    Zq::RRazUvodaItemState state;
    state.setTerId(12);
    state.setNickName("Ann");
    state.setIp("10.1.1.1");
    state.setProtocoltype(3);
    const auto all = dumped(RRtcJsonAdapter::make_json_t_from_r_type(state));
    EXPECT_EQ(all["termid"].GetInt(), 12);
    EXPECT_STREQ(all["ip"].GetString(), "10.1.1.1");

    slothjson::RRazUvodaItemState_t two;
    RRtcJsonAdapter::make_json_t_from_r_type(
        state, fieldsOf("terminals:id:states:terid,terminals:id:states:nickname"), two);
    const auto d = dumped(two);
    EXPECT_EQ(d["termid"].GetInt(), 12);
    EXPECT_STREQ(d["nickName"].GetString(), "Ann");
    EXPECT_FALSE(d.HasMember("ip"));
    EXPECT_FALSE(d.HasMember("suid"));
    EXPECT_TRUE(d.HasMember("protocoltype")); // no name stands for it

    slothjson::RRazUvodaItemState_t none;
    RRtcJsonAdapter::make_json_t_from_r_type(state, fieldsOf("nothing:known"), none);
    const auto n = dumped(none);
    for (const char *key : {"termid", "nickName", "suid", "videostate", "audiostate", "ishandup",
                            "isonline", "ip", "bandwidth", "usertype", "specialtype", "groupType"})
        EXPECT_FALSE(n.HasMember(key)) << key;
}

TEST(JsonAdapterFieldsTest, BeforeJoiningTrimming)
{
    slothjson::RBeforeJoiningInfos_t infos;
    RRtcJsonAdapter::make_json_t_by_fields(infos, {});
    auto d = dumped(infos);
    EXPECT_TRUE(d.HasMember("sdkinofs"));
    EXPECT_TRUE(d.HasMember("otherinfos"));
    RRtcJsonAdapter::make_json_t_by_fields(infos, {"beforejoining:other:infos"});
    d = dumped(infos);
    EXPECT_FALSE(d.HasMember("sdkinofs"));
    EXPECT_TRUE(d.HasMember("otherinfos"));

    // An empty list asks for everything in every overload (it used to drop
    // every listed key of the other three); a list naming none of them drops
    // exactly the listed ones.
    const std::vector<const char *> listed = {
        "davevod",      "paastoken", "domain",   "appid",  "serverid", "nickname",
        "isstartvideo", "confpwd",   "confname", "confid", "subject",  "specialtype"};
    {
        slothjson::RBeforeJoiningOtherInfos_t other;
        RRtcJsonAdapter::make_json_t_by_fields(other, {});
        d = dumped(other);
        for (const char *key : listed)
            EXPECT_TRUE(d.HasMember(key)) << key;
        RRtcJsonAdapter::make_json_t_by_fields(other, {"beforejoining:other:infos:confid"});
        d = dumped(other);
        for (const char *key : listed)
            EXPECT_EQ(d.HasMember(key), std::string(key) == "confid") << key;
        for (const char *kept : {"tername", "isstartaudio", "companyId"})
            EXPECT_TRUE(d.HasMember(kept)) << kept;
    }
    {
        slothjson::RBeforeJoiningSdkInfos_t sdk;
        RRtcJsonAdapter::make_json_t_by_fields(sdk, {});
        d = dumped(sdk);
        EXPECT_TRUE(d.HasMember("adaptinfo"));
        EXPECT_TRUE(d.HasMember("thirdaudioid"));
        RRtcJsonAdapter::make_json_t_by_fields(sdk, {"x"});
        d = dumped(sdk);
        EXPECT_FALSE(d.HasMember("adaptinfo"));
        EXPECT_FALSE(d.HasMember("thirdaudioid"));
    }
    {
        slothjson::RSandripJoinMeetingRsp_t join;
        RRtcJsonAdapter::make_json_t_by_fields(join, {});
        d = dumped(join);
        for (const char *key : {"tak", "oci", "confpwd", "mediagroupid", "cameraautoenable"})
            EXPECT_TRUE(d.HasMember(key)) << key;
    }

    slothjson::RSandripJoinMeetingRsp_t join;
    RRtcJsonAdapter::make_json_t_by_fields(join,
                                           {"beforejoining:restful:conference:infos:groupid"});
    d = dumped(join);
    EXPECT_FALSE(d.HasMember("mediagroupid")); // both names needed
    EXPECT_FALSE(d.HasMember("tak"));
}

TEST(JsonAdapterFieldsTest, TerminalTypeFollowsTheUserType)
{
    const struct
    {
        int usertype, termType, expected;
    } cases[] = {{2, 9, 2}, {6, 9, 4}, {3, 9, 3}, {4, 9, 5}, {7, 9, 6}, {5, 9, 9}};
    for (const auto &c : cases) {
        slothjson::RRazUvodaItemState_t record;
        record.usertype = c.usertype;
        record.termType = c.termType;
        record.termid = 3;
        record.nickName = "n";
        Zq::RRazUvodaItemState state;
        EXPECT_TRUE(RRtcJsonAdapter::jsonStructToStruct(record, state));
        EXPECT_EQ(static_cast<int>(state.termType()), c.expected) << c.usertype;
        EXPECT_EQ(state.terId(), 3u);
        EXPECT_EQ(state.nickName(), "n");
    }
}

// A terminal record's audio and video states outside their enumerations (a
// peer's or the engine's record says what no terminal has) read as none;
// the states they have read as they are. A source's own state likewise
// makes the terminal's video state through its primary source.
TEST(JsonAdapterFieldsTest, StatesOutsideTheirEnumerationsReadAsNone)
{
    const struct
    {
        int given, audio, video;
    } cases[] = {{0, 0, 0}, {1, 1, 1},  {2, 2, 2},   {3, 0, 0},
                 {4, 0, 0}, {-1, 0, 0}, {255, 0, 0}, {2147483647, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given);
        slothjson::RRazUvodaItemState_t record;
        record.termid = 5;
        record.audiostate = c.given;
        record.videostate = c.given;
        Zq::RRazUvodaItemState state;
        ASSERT_TRUE(RRtcJsonAdapter::jsonStructToStruct(record, state));
        EXPECT_EQ(static_cast<int>(state.audioState()), c.audio);
        EXPECT_EQ(static_cast<int>(state.videoState()), c.video);

        slothjson::RDevice_t source;
        source.type = 1;
        source.options.id = 0;
        source.options.state = c.given;
        record.videos = {source};
        ASSERT_TRUE(RRtcJsonAdapter::jsonStructToStruct(record, state));
        EXPECT_EQ(static_cast<int>(state.videoState()), c.video);
    }
}
