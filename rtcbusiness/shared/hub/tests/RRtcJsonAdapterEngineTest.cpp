// Engine records into message records, through JSON text as they travel:
// conference status, terminals, video sources and selections.

#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include "rtcbusiness/shared/cache/RRazUvodaSelectBean.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cstring>
#include <iterator>
#include <limits>
#include <string>

using Zq::RRtcJsonAdapter;
using Zq::RRtc::RRazUvodaSelectBean;
using Zq::RRtc::RTermSrcId;

namespace {

// Writes a record as text and reads it into a new one, so a field that is not written or not read
// back loses its value. A failed load is reported with the text but does not stop the test.
template <typename T> T throughText(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    T loaded;
    EXPECT_TRUE(slothjson::load_from_string(text, loaded)) << text;
    return loaded;
}

// Fills a status with values that mostly differ from each other and from the defaults, so a field
// that is skipped or mixed up shows in the comparison.
VimoroRtc::ConfStatus engineStatus()
{
    VimoroRtc::ConfStatus s;
    // The quotes have to be escaped in the JSON text and restored on loading.
    s.confname = "Weekly \"sync\"";
    s.confmode = 1;
    // The second id lies above 2147483647, the largest signed 32-bit value.
    s.participants = {705, 3000000000u};
    s.chairmansuid = 705;
    s.assistchairmans = {9, 10};
    s.duovideoterid = 4;
    s.shareProperties.avtype = 3;
    s.shareProperties.sharedaudio = 1;
    s.shareProperties.isPauseSendDualVideo = true;
    s.shareProperties.isAllowMark = true;
    s.shareProperties.allow_share_actor = 1;
    s.shareProperties.shareLimitTimes = 30;
    s.shareProperties.isWaterMark = true;
    s.stdterseeingstyle = 2;
    s.isduovideostart = true;
    s.isconflocked = true;
    s.isforcemute = true;
    s.isdisplaytername = true;
    s.issubtitlestart = true;
    s.subtitlemsg = "hello";
    s.subtitle.displaytime = 12;
    s.subtitle.msgpos = 2;
    s.subtitle.msgcolor = "#fff";
    s.subtitle.msgfontsize = 18;
    s.subtitle.enablemsgbg = true;
    s.subtitle.msgbgcolor = "#000";
    s.subtitle.enablemsgroll = true;
    s.subtitle.rollspeed = 3;
    s.recinfo.recstate = 1;
    s.recinfo.failreason = "disk";
    s.liveinfo.livestate = 2;
    s.liveinfo.liveplayurl = "https://live.example/x";
    s.liveinfo.setting.chairman = "chair";
    s.liveinfo.setting.subject = "subj";
    s.liveinfo.setting.digest = "dig";
    s.liveinfo.setting.ispublic = 0;
    s.liveinfo.setting.livepwd = "pw";
    s.liveinfo.setting.isuserec = 1;
    VimoroRtc::WhiteListInfo w;
    w.whitelisttype = 2;
    w.terlists = {1, 2, 3};
    // The same list twice, so that the number of entries is checked as well as their content.
    s.whitelists = {w, w};
    s.callwaiting = 1;
    s.filternovideo = 1;
    s.placeholder = 6;
    return s;
}

} // namespace

TEST(JsonAdapterEngineTest, EngineConferenceStatusThroughJsonText)
{
    const VimoroRtc::ConfStatus s = engineStatus();
    const slothjson::RConferences_t c = throughText(RRtcJsonAdapter::make_json_t_from_r_type(s));
    const slothjson::RConfStatus_t &st = c.states;
    EXPECT_EQ(st.confname, s.confname);
    EXPECT_EQ(st.confmode, 1);
    ASSERT_EQ(st.participants.size(), 2u);
    // Compared as unsigned: an id of this size turns negative in a signed 32-bit field, and the
    // cast brings 3000000000 back.
    EXPECT_EQ(static_cast<uint32_t>(st.participants[1]), 3000000000u);
    EXPECT_EQ(st.chairmansuid, 705);
    EXPECT_EQ(st.duovideoterid, 4);
    EXPECT_EQ(st.stdterseeingstyle, 2);
    EXPECT_TRUE(st.isconflocked && st.isforcemute && st.isdisplaytername && st.issubtitlestart);
    EXPECT_EQ(st.subtitlemsg, "hello");
    // The engine's number 1 becomes a flag here.
    EXPECT_TRUE(st.iscallwaiting);
    // Sharing details sit in a nested record on the engine side; the type and the audio setting
    // move up into the states.
    EXPECT_EQ(st.avtype, 3);
    EXPECT_EQ(st.sharedaudio, 1);
    // A running share shows as projector state 2; the start flag itself is
    // not taken over.
    EXPECT_EQ(st.projectorState, 2);
    EXPECT_FALSE(st.isduovideostart);
    EXPECT_EQ(st.filternovideo, 1);
    EXPECT_EQ(st.placeholder, 6);
    EXPECT_EQ(st.share_properties.flags, 124);
    EXPECT_TRUE(st.share_properties.is_pause && st.share_properties.is_allow_mark &&
                st.share_properties.isWaterMark);
    EXPECT_EQ(st.share_properties.allow_share_actor, 1);
    EXPECT_EQ(st.share_properties.share_limit_times, 30);
    // The subtitle is written to two places, the states and the infos, and both copies must be
    // complete.
    for (const slothjson::SubtitleInfo_t *sub : {&st.subtitle, &c.infos.subtitle}) {
        EXPECT_EQ(sub->displaytime, 12);
        EXPECT_EQ(sub->msgcolor, "#fff");
        EXPECT_EQ(sub->msgbgcolor, "#000");
        EXPECT_TRUE(sub->enableMsgBg && sub->enablemsgroll);
        EXPECT_EQ(sub->rollspeed, 3);
        EXPECT_EQ(sub->msgfontsize, 18);
        EXPECT_EQ(sub->msgpos, 2);
    }
    // The recording state is doubled in the same way; the engine's fail reason ends up as the
    // error's brief reason.
    for (const slothjson::RRecordState_t *rec : {&st.recordinfo, &c.infos.recordinfo}) {
        EXPECT_EQ(rec->recstate, 1);
        EXPECT_EQ(rec->error.brief_reason, "disk");
    }
    // Live information is doubled too, with the engine's live state stored as the result's istate.
    for (const slothjson::RLiveInfo_t *live : {&st.liveinfo, &c.infos.liveinfo}) {
        EXPECT_EQ(live->result.istate, 2);
        EXPECT_EQ(live->liveplayurl, "https://live.example/x");
        EXPECT_EQ(live->livesetinfo.chairman, "chair");
        EXPECT_EQ(live->livesetinfo.isPublic, 0);
        EXPECT_EQ(live->livesetinfo.livePwd, "pw");
        EXPECT_EQ(live->livesetinfo.isuserec, 1);
        // engineStatus sets no start time, so the text stays empty.
        EXPECT_TRUE(live->livesetinfo.startTime.empty());
    }
    // The white lists go to the infos only; the list of the same name in the states stays empty.
    ASSERT_EQ(c.infos.whitelists.size(), 2u);
    EXPECT_EQ(c.infos.whitelists[1].whitelisttype, 2);
    EXPECT_EQ(c.infos.whitelists[1].terlists, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(st.whitelists.empty());
    // The assistant chairmen are found in the index, not in the states.
    EXPECT_EQ(c.index.assistchairmans, (std::vector<int>{9, 10}));
    // The engine's duovideoterid 4 serves twice, as the field of that name in the states and as
    // the sharer here.
    EXPECT_EQ(c.index.sharer, 4);

    // Lists are appended to.
    slothjson::RConferences_t twice;
    // Two participants per call make four after the second. A caller that wants a plain copy must
    // pass a fresh record.
    RRtcJsonAdapter::make_json_t_from_r_type(s, {}, twice);
    RRtcJsonAdapter::make_json_t_from_r_type(s, {}, twice);
    EXPECT_EQ(twice.states.participants.size(), 4u);

    // The field list trims the engine status as it trims the business one.
    slothjson::RConferences_t trimmed;
    // The listed name leaves the states in place but takes out isforcemute, although the engine
    // status has it set, and the index disappears as a whole.
    RRtcJsonAdapter::make_json_t_from_r_type(s, {"conferences:id:states"}, trimmed);
    std::string text;
    // The check is made on the written text because trimming decides which keys are written; a
    // loaded record would show defaults for the missing ones.
    slothjson::dump_to_string(trimmed, text);
    rapidjson::Document d;
    d.Parse(text.c_str());
    // HasMember asserts on anything but an object, so the test stops here if the text did not
    // parse into one.
    ASSERT_TRUE(d.IsObject());
    ASSERT_TRUE(d.HasMember("states"));
    EXPECT_FALSE(d["states"].HasMember("isforcemute"));
    EXPECT_FALSE(d.HasMember("index"));
    EXPECT_TRUE(d.HasMember("infos"));
}

TEST(JsonAdapterEngineTest, TerminalsSourcesAndSelections)
{
    // Both mute values are run because the flag becomes a number: muted gives audio state 1, not
    // muted gives 2.
    for (bool muted : {true, false}) {
        VimoroRtc::TermInfo t;
        t.termid = 7;
        t.term_name = "seven";
        t.ismuted = muted;
        t.ishandup = true;
        t.isonline = true;
        t.suid = 705;
        t.ip = "10.0.0.7";
        t.usertype = 2;
        t.specialtype = 1;
        t.bandwidth = 2048;
        t.protocoltype = 3;
        slothjson::RRazUvodaItemState_t record;
        // The record starts with a value the engine's terminal is not given here. It must read 0
        // afterwards, so nothing left over from earlier use survives the conversion.
        record.authorities = 5;
        EXPECT_TRUE(RRtcJsonAdapter::structToJsonStruct(t, record));
        record = throughText(record);
        EXPECT_EQ(record.termid, 7);
        EXPECT_EQ(record.nickName, "seven");
        EXPECT_EQ(record.suid, 705);
        EXPECT_EQ(record.ip, "10.0.0.7");
        EXPECT_TRUE(record.ishandup && record.isonline);
        EXPECT_EQ(record.usertype, 2);
        EXPECT_EQ(record.specialtype, 1);
        EXPECT_EQ(record.bandwidth, 2048);
        EXPECT_EQ(record.protocoltype, 3);
        EXPECT_EQ(record.authorities, 0);
        EXPECT_EQ(record.audiostate, muted ? 1 : 2);
        // Without devices the terminal has no camera.
        EXPECT_TRUE(record.videos.empty());
        EXPECT_EQ(record.videostate, 0);
    }

    // The terminal's sources come along in the record the terminal list
    // stores: the primary camera's state is the terminal's video state.
    struct SourcesCase
    {
        const char *name;
        bool primaryLive;
        int videoState;
    };
    // The two rows differ only in whether the primary camera is live, which gives video state 2 or
    // 1.
    for (const SourcesCase &c : {SourcesCase{"camera on", true, 2}, {"camera off", false, 1}}) {
        SCOPED_TRACE(c.name);
        VimoroRtc::TermInfo t;
        t.termid = 8;
        t.suid = 806;
        t.isonline = true;
        // The device kind decides the list: the source of kind 0 arrives in audios, those of kind
        // 1 in videos.
        VimoroRtc::TermDeviceInfo mic;
        mic.kind = 0;
        mic.sources.push_back({0, "mic", 0, true});
        VimoroRtc::TermDeviceInfo cams;
        cams.kind = 1;
        // The second camera is put in first on purpose; in the result the one with id 0 and
        // priority 0 must lead. It is also live in both rows, so a terminal state taken from any
        // live camera would be wrong in the camera off row.
        cams.sources.push_back({1, "second", 1, true});
        cams.sources.push_back({0, "first", 0, c.primaryLive});
        t.devices = {mic, cams};
        slothjson::RRazUvodaItemState_t record;
        EXPECT_TRUE(RRtcJsonAdapter::structToJsonStruct(t, record));
        record = throughText(record);
        ASSERT_EQ(record.videos.size(), 2u);
        EXPECT_EQ(record.videos[0].options.id, 0);
        EXPECT_EQ(record.videos[0].options.pri, 0);
        EXPECT_EQ(record.videos[0].options.state, c.videoState);
        // The second camera keeps state 2 even when the terminal's own video state is 1.
        EXPECT_EQ(record.videos[1].options.state, 2);
        ASSERT_EQ(record.audios.size(), 1u);
        EXPECT_EQ(record.videostate, c.videoState);
        // Read back as the terminal list does, the primary camera is found.
        Zq::RRazUvodaItemState state;
        // This goes the other way, into the state object the cache works with, so the primary
        // camera has to be recognisable from the record alone.
        RRtcJsonAdapter::jsonStructToStruct(record, state);
        EXPECT_EQ(state.selectPrimryVideoId(), 0);
        EXPECT_EQ(static_cast<int>(state.videoState()), c.videoState);
    }

    // In this direction the state number becomes a flag, and only 2 counts as live; 0, 1 and 3 all
    // give false.
    for (int state : {0, 1, 2, 3}) {
        slothjson::RDevice_t device;
        device.options.id = 4;
        device.options.name = "cam";
        device.options.pri = 2;
        device.options.state = state;
        VimoroRtc::ZQSourceInfo source;
        RRtcJsonAdapter::make_r_type_from_json_t(throughText(device), {}, source);
        EXPECT_EQ(source.srcid, 4);
        EXPECT_EQ(source.name, "cam");
        EXPECT_EQ(source.priority, 2);
        EXPECT_EQ(source.isOnLive, state == 2) << state;
    }

    // The bean for terminal 9 is inserted before the one for terminal 2, but the map sorts by key,
    // so terminal 2 comes out first.
    std::map<RTermSrcId, RRazUvodaSelectBean> beans;
    // Terminal 9, source 1 stands in for terminal 3, source 2; these two become replaceTermId and
    // replaceSrcId below.
    beans[RTermSrcId(9, 1)] =
        RRazUvodaSelectBean(RTermSrcId(9, 1), 640, 360, true, RTermSrcId(3, 2), {}, 10001);
    beans[RTermSrcId(2, 0)] =
        RRazUvodaSelectBean(RTermSrcId(2, 0), 1920, 1080, false, RTermSrcId(), {}, 10001);
    // These records do not travel as text; their keys are not fixed.
    const auto mode = RRtcJsonAdapter::make_json_t_from_r_type(10002, beans);
    // The beans were built with 10001, so 10002 shows that the mode is taken from the argument.
    EXPECT_EQ(mode.mode, 10002);
    ASSERT_EQ(mode.selecteds.size(), 2u);
    EXPECT_EQ(mode.selecteds[0].termId, 2); // the map's key order
    EXPECT_EQ(mode.selecteds[0].width, 1920);
    EXPECT_FALSE(mode.selecteds[0].isDelay);
    EXPECT_EQ(mode.selecteds[1].termId, 9);
    EXPECT_EQ(mode.selecteds[1].srcId, 1);
    EXPECT_EQ(mode.selecteds[1].replaceTermId, 3);
    EXPECT_EQ(mode.selecteds[1].replaceSrcId, 2);
    EXPECT_EQ(mode.selecteds[1].height, 360);
    EXPECT_TRUE(mode.selecteds[1].isDelay);
}

// ---- joins ------------------------------------------------------------------

TEST(JsonAdapterJoinTest, JoinContextsFromTheJoinAnswer)
{
    // Each row gives the numbers as text, as the join answer carries them, followed by the values
    // expected after conversion. A number in mcaddr is used as the id and leaves the address empty
    // even when mcIpPort is filled; with an empty mcaddr the address is used and the id is 0.
    // Brackets around the host go with IPv6.
    const struct
    {
        const char *name;
        std::string mcaddr, mcIpPort, confid, davevod;
        int64_t mcid;
        std::string address;
        bool ipv6;
        int64_t confidOut;
        int userid;
    } cases[] = {
        {"by id", "123456789012", "10.0.0.1:5060", "9001", "77", 123456789012, "", false, 9001, 77},
        {"IPv4 address", "", "10.0.0.1:5060", "9001", "77", 0, "10.0.0.1:5060", false, 9001, 77},
        {"IPv6 address", "", "[2001:db8::1]:5060", "9001", "77", 0, "[2001:db8::1]:5060", true,
         9001, 77},
        {"neither", "", "", "9001", "77", 0, "", false, 9001, 77},
        {"malformed numbers", "abc", "", "x9", "seven", 0, "", false, 0, 0},
        {"leading blanks and trailing text", " 42x", "", " -5 ", "12ab", 42, "", false, -5, 12},
        {"beyond 64 bits", "99999999999999999999999", "", "-99999999999999999999999", "99999999999",
         std::numeric_limits<int64_t>::max(), "", false, std::numeric_limits<int64_t>::min(),
         std::numeric_limits<int>::max()},
    };
    // Parsing skips leading blanks and stops at the first character that is no digit: 42x gives 42
    // and 12ab gives 12. Text without a leading number gives 0, and values out of range stop at
    // the limits of the target type, so 99999999999 becomes the largest int for userid.
    for (const auto &c : cases) {
        slothjson::RSandripJoinMeetingRsp_t joined;
        joined.mcaddr = c.mcaddr;
        joined.mcIpPort = c.mcIpPort;
        joined.confid = c.confid;
        joined.davevod = c.davevod;
        joined.confpwd = "pw";
        // The user type is text in the join answer too and must come out as the number 3.
        joined.usertype = "3";
        joined.userCorpId = 8;
        joined.mediagroupid = 6;
        joined.oci = "oci-text";
        slothjson::RBeforeJoiningInfos_t infos;
        infos.otherinfos.nickname = "me";
        infos.otherinfos.specialtype = 0;
        infos.otherinfos.termType = 0;

        // The context does not hold these three records but points at them, as the pointer checks
        // below show, so they have to live as long as the context is used.
        VimoroRtc::McInfo mc;
        VimoroRtc::UserInfo user;
        VimoroRtc::ConfInfo conf;
        vimoro::rtc::ZentrolJoinConfContext context;
        ASSERT_TRUE(
            RRtcJsonAdapter::make_r_type_from_json_t(context, mc, user, conf, infos, joined));
        EXPECT_EQ(mc.mcid, c.mcid) << c.name;
        EXPECT_EQ(mc.mcaddr, c.address) << c.name;
        EXPECT_EQ(context.isipv6, c.ipv6) << c.name;
        EXPECT_EQ(conf.confid, c.confidOut) << c.name;
        EXPECT_EQ(conf.confpwd, "pw");
        EXPECT_EQ(user.userid, c.userid) << c.name;
        EXPECT_EQ(user.value, 0x10000);
        EXPECT_EQ(user.usercorpid, 8);
        EXPECT_EQ(user.nickname, "me");
        EXPECT_EQ(user.mediagroupid, 6);
        EXPECT_EQ(user.usertype, 3);
        EXPECT_EQ(context.mcinfo, &mc);
        EXPECT_EQ(context.userinfo, &user);
        EXPECT_EQ(context.confinfo, &conf);
        EXPECT_EQ(context.oci, "oci-text");
        EXPECT_FALSE(context.isspecialuser);
        // Code 0 is taken as 4, in the caller's infos too.
        EXPECT_EQ(infos.otherinfos.termType, 4);
        // This is the type for code 4, not the 0x4013 that code 0 would give.
        EXPECT_EQ(context.termtype, 0x112);
        EXPECT_EQ(context.value2, 1100);

        // The cascade join leaves the code alone.
        infos.otherinfos.termType = 0;
        // A value other than 0, to see it carried over into the user record.
        infos.otherinfos.specialtype = 2;
        VimoroRtc::UserInfo casUser;
        VimoroRtc::ConfInfo casConf;
        VimoroRtc::ZentrolJoinCASContext cas;
        ASSERT_TRUE(RRtcJsonAdapter::make_r_type_from_json_t(cas, casUser, casConf, infos, joined));
        // The type for code 0 itself, and the caller's infos still hold 0 afterwards.
        EXPECT_EQ(cas.termtype, 0x4013);
        EXPECT_EQ(infos.otherinfos.termType, 0);
        EXPECT_EQ(cas.userinfo, &casUser);
        EXPECT_EQ(cas.confinfo, &casConf);
        EXPECT_EQ(casUser.specialtype, 2);
        // The conference id goes through the same text conversion, limits included, in both joins.
        EXPECT_EQ(casConf.confid, c.confidOut);
    }

    // Any special type marks a special user.
    slothjson::RSandripJoinMeetingRsp_t joined;
    slothjson::RBeforeJoiningInfos_t infos;
    // A negative value marks a special user as well: the test is for anything other than 0.
    infos.otherinfos.specialtype = -1;
    // Only code 0 is replaced; 11 goes through unchanged and gives 0x4323.
    infos.otherinfos.termType = 11;
    VimoroRtc::McInfo mc;
    VimoroRtc::UserInfo user;
    VimoroRtc::ConfInfo conf;
    vimoro::rtc::ZentrolJoinConfContext context;
    RRtcJsonAdapter::make_r_type_from_json_t(context, mc, user, conf, infos, joined);
    EXPECT_TRUE(context.isspecialuser);
    EXPECT_EQ(context.termtype, 0x4323);
}

TEST(JsonAdapterJoinTest, TerminalTypeCodesAndEncoderParameters)
{
    // Seven codes have a type of their own. Gaps such as 3 and 5, the value after the last one and
    // negative codes down to the smallest int all fall back to 2.
    const struct
    {
        int code, type;
    } cases[] = {{0, 0x4013},  {1, 0x512},   {2, 0x312},   {4, 0x112},
                 {10, 0x8012}, {11, 0x4323}, {12, 0x4322}, {3, 2},
                 {5, 2},       {13, 2},      {-1, 2},      {std::numeric_limits<int>::min(), 2}};
    for (const auto &c : cases)
        EXPECT_EQ(RRtcJsonAdapter::systemVersion_toSdkChange(c.code), c.type) << c.code;

    slothjson::REncodeParameter_t p;
    // The parameters are loaded from text that names no bitrates, so the record's defaults stay in
    // place and can be checked in the result.
    ASSERT_TRUE(slothjson::load_from_string(
        R"({"collectParam":{"width":1920,"height":1080,"resolution":9,"fps":30},)"
        R"("encodeParam":{"width":1280,"height":720,"resolution":7,"fps":25}})",
        p));
    VimoroRtc::VideoAndAudioParameter engine;
    ASSERT_TRUE(RRtcJsonAdapter::make_r_type_from_json_t(p, engine));
    // collectParam feeds the capture fields and encodeParam the encode fields. Their values
    // differ, so a mix-up of the two would show.
    EXPECT_EQ(engine.capturewidth, 1920);
    EXPECT_EQ(engine.captureheight, 1080);
    EXPECT_EQ(engine.capturefps, 30);
    EXPECT_EQ(engine.encodewidth, 1280);
    EXPECT_EQ(engine.encodeheight, 720);
    EXPECT_EQ(engine.encodefps, 25);
    // The record's own bitrate defaults.
    EXPECT_EQ(engine.startbitrate, 1500);
    EXPECT_EQ(engine.minbitrate, 50);
    EXPECT_EQ(engine.maxbitrate, 3500);
}

// ---- stream statistics ----------------------------------------------------------

TEST(JsonAdapterEngineTest, StreamStatisticsThroughJsonText)
{
    VimoroRtc::SendStreamInfo send;
    // Codec names are fixed character arrays on the engine side, so they are copied in and must
    // come out as strings.
    std::strcpy(send.audio.codecname, "opus");
    send.audio.samplerate = 48000;
    send.audio.bitrate = 32;
    std::strcpy(send.videocodecname, "h264");
    // The values are bitrate, width, height and frame rate. In the message record the last three
    // move into encode_options, while the bitrate stays beside it.
    send.littlevideo = {150, 320, 180, 15};
    send.middlevideo = {600, 640, 360, 25};
    send.highvideo = {1800, 1280, 720, 30};
    send.h239video = {2000, 1920, 1080, 10};
    // A name that fills its whole array: read up to the array's end only.
    std::memset(send.h239codecname, 'x', sizeof send.h239codecname);
    send.up_qos_kbps = 2500;
    send.network_upload_status = 1;
    const auto s = throughText(RRtcJsonAdapter::make_json_t_from_r_type(send));
    EXPECT_EQ(s.audio.codecname, "opus");
    EXPECT_EQ(s.audio.samplerate, 48000);
    EXPECT_EQ(s.audio.bitrate, 32);
    EXPECT_EQ(s.videocodecname, "h264");
    EXPECT_EQ(s.littlevideo.bitrate, 150);
    EXPECT_EQ(s.middlevideo.encode_options.width, 640);
    EXPECT_EQ(s.highvideo.encode_options.height, 720);
    EXPECT_EQ(s.highvideo.encode_options.fps, 30);
    EXPECT_EQ(s.h239video.encode_options.width, 1920);
    // The array holds 32 characters and no terminating zero, so the length has to come from the
    // array's size; a read up to the next zero would run past its end.
    EXPECT_EQ(s.h239codecname, std::string(32, 'x'));
    EXPECT_EQ(s.up_qos_kbps, 2500);
    EXPECT_EQ(s.network_upload_status, 1);
    EXPECT_EQ(s.highvideo.encode_options.resolution,
              slothjson::RVideoParameter_t().resolution); // not written

    // The engine's loss rate is a float and the record's an int. Fractions are cut towards zero,
    // so -2.9 gives -2 and not -3. NaN, infinity and values beyond int need handling of their own,
    // because a plain cast of them is undefined in C++: they become 0 or the nearest limit.
    const struct
    {
        float loss;
        int expected;
    } losses[] = {{2.9f, 2},
                  {-2.9f, -2},
                  {0.0f, 0},
                  {std::numeric_limits<float>::quiet_NaN(), 0},
                  {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
                  {-1e30f, std::numeric_limits<int>::min()}};
    VimoroRtc::RecvStreamInfo recv;
    for (const auto &l : losses) {
        VimoroRtc::RecvAudioStream a;
        // The id equals the position in the list, so the loop below can check that the order is
        // kept.
        a.id = static_cast<int32_t>(recv.audiostreams.size());
        std::strcpy(a.codecname, "opus");
        a.samplerate = 16000;
        a.bitrate = 24;
        a.reccodecchs = 2;
        a.loserate = l.loss;
        recv.audiostreams.push_back(a);
    }
    VimoroRtc::RecvVideoStream v;
    v.id = 9;
    std::strcpy(v.codecname, "h265");
    v.fps = 25;
    v.bitrate = 900;
    v.width = 1280;
    v.height = 720;
    v.loserate = 3;
    // The shared stream is a copy of the listed one with its id changed to 31, so the two can be
    // told apart in the result.
    recv.videostreams = {v};
    recv.h239stream = v;
    recv.h239stream.id = 31;
    recv.down_qos_kbps = 4000;
    recv.network_download_status = 2;
    const auto r = throughText(RRtcJsonAdapter::make_json_t_from_r_type(recv));
    // The loop reads one result per row, so the test must stop here if the counts differ.
    ASSERT_EQ(r.audiostream.size(), std::size(losses));
    for (std::size_t i = 0; i < std::size(losses); ++i) {
        // The original loss is printed on failure because the converted number alone does not tell
        // which row it came from.
        EXPECT_EQ(r.audiostream[i].loserate, losses[i].expected) << losses[i].loss;
        EXPECT_EQ(r.audiostream[i].id, static_cast<int>(i));
        EXPECT_EQ(r.audiostream[i].codecname, "opus");
        EXPECT_EQ(r.audiostream[i].reccodecchs, 2);
    }
    ASSERT_EQ(r.videostream.size(), 1u);
    EXPECT_EQ(r.videostream[0].codecname, "h265");
    // A whole number passes through unchanged; video streams take the same conversion to int as
    // audio streams.
    EXPECT_EQ(r.videostream[0].loserate, 3);
    EXPECT_EQ(r.videostream[0].height, 720);
    EXPECT_EQ(r.h239stream.id, 31);
    EXPECT_EQ(r.down_qos_kbps, 4000);
    EXPECT_EQ(r.network_download_status, 2);
}
