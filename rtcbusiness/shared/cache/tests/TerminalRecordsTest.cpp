/*
 * Checks the records that the terminal table is built on: a terminal's state with its sources, its
 * text forms, the order of items, the source ids and the id counters. Most tests fill a state
 * through its setters and compare it through its readers, or as the text the shared helper makes
 * of it. The tests of logged text replace the process's logger with one in a temporary folder,
 * log, flush, read the file back, and then stop the logger and delete the folder. That order
 * matters, because lines are written by a separate thread. Random tests use fixed seeds, so a
 * failure comes back on the next run.
 */
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RIdCounter.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemStateTrace.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/cache/RTerminalTable.h"
#include "rtcbusiness/shared/cache/tests/StateTestSupport.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace Zq;
using Zq::RRtc::RIdCounter;
using Zq::RRtc::RTermSrcId;
using Zq::RRtcTest::membersOf;
using Zq::RRtcTest::video;

namespace {

// Builds an engine record in which only the three codes that decide the terminal type vary; the
// terminal id is fixed, as the rows do not look at it.
VimoroRtc::TermInfo infoWithCode(int fromType, int termType, int stdCode)
{
    VimoroRtc::TermInfo info;
    info.termid = 7;
    info.fromtype = fromType;
    info.termtype = termType;
    info.std_termtype = stdCode;
    return info;
}

// The trace file's lines from their "RTest::" on (whole where they have
// none); the logger stopped and its folder removed.
std::vector<std::string> testLinesAndQuit(const std::string &path, const std::string &dir)
{
    // The caller must have flushed the log before this call: lines still queued for the writer
    // thread would be missing from the file read here.
    std::vector<std::string> written;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // A line without the marker is kept whole rather than skipped, so an unexpected line makes
        // the caller's comparison fail instead of disappearing.
        const auto at = line.find("RTest::");
        written.push_back(at == std::string::npos ? line : line.substr(at));
    }
    Zq::RLog::quit();
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that can't be removed does not
    // fail the test.
    std::filesystem::remove_all(dir, ec);
    return written;
}

} // namespace

// Builds a state straight from an engine record. Device entries of kind 1 end up among the videos
// and the one of kind 0 among the audio sources, hence the counts of two and one.
TEST(TerminalRecords, StateFromEngineInfoTakesSourcesAndPrimary)
{
    VimoroRtc::TermInfo info;
    info.termid = 12;
    info.term_name = "room";
    info.suid = 900;
    info.ismuted = true;
    info.isonline = true;
    VimoroRtc::TermDeviceInfo cams;
    cams.kind = 1;
    // The values are the source's id, its name, its priority and whether it is on; the
    // expectations below read them back as states and joined names.
    cams.sources.push_back({4, "left", 3, true});
    cams.sources.push_back({5, "right", 2, false});
    VimoroRtc::TermDeviceInfo mics;
    mics.kind = 0;
    mics.sources.push_back({1, "mic", 0, true});
    info.devices = {cams, mics};

    RRazUvodaItemState s(info);
    EXPECT_EQ(s.terId(), 12u);
    EXPECT_EQ(s.suid(), 900);
    EXPECT_TRUE(s.isMute());
    ASSERT_EQ(s.videos().size(), 2u);
    ASSERT_EQ(s.audio().size(), 1u);
    // No source had priority 0: the lowest positive one becomes the primary.
    EXPECT_EQ(s.selectPrimryVideoId(), 5);
    // Without an argument the state of the primary is given: source 5 came in as false, so Closed.
    // Asked for by id, source 4 came in as true and is Open.
    EXPECT_EQ(s.videoState(), Closed);
    EXPECT_EQ(s.videoState(4), Open);
    // A known source's name is joined to the terminal's with an underscore. An id that no source
    // has, such as 99, falls back to the terminal's name alone.
    EXPECT_EQ(s.termSrcNickName(4), "room_left");
    EXPECT_EQ(s.termSrcNickName(99), "room");
}

// The from type chooses which code decides. With from type 0 the terminal type 0x4112 means PC,
// but with from type 1 the same 0x4112 gives Standara, because the standard code 0x200 is read
// instead. A code that is not known gives Unknow on either path.
TEST(TerminalRecords, TermTypeFromCodes)
{
    struct Row
    {
        int fromType, termType, stdCode;
        eTermType expected;
    } rows[] = {
        {1, 0x4112, 0x200, TermType_Standara}, {1, 2, 0x300, TermType_Unknow},
        {0, 0x4112, 0, TermType_PC},           {0, 0x8121, 0, TermType_Mobile},
        {0, 0x8022, 0, TermType_Mac},          {0, 0x25, 0, TermType_Webrtc},
        {0, 0x26, 0, TermType_Unknow},
    };
    for (const auto &r : rows) {
        RRazUvodaItemState s(infoWithCode(r.fromType, r.termType, r.stdCode));
        EXPECT_EQ(s.termType(), r.expected) << r.fromType << " " << r.termType << " " << r.stdCode;
    }
}

// A state that has no source lists answers from its overall members. The id lists then hold the
// single id 0, until the matching member says that there is no device. Video and audio are judged
// apart: taking the video device away empties the video ids and leaves the audio ids as they were.
TEST(TerminalRecords, StateWithoutVideoListUsesOverallMembers)
{
    RRazUvodaItemState s;
    s.setVideoState(Open);
    EXPECT_EQ(s.videoState(), Open);
    EXPECT_EQ(s.videoSrcIds(), std::list<int>{0});
    s.setVideoDev(VideoDev_None);
    EXPECT_TRUE(s.videoSrcIds().empty());
    EXPECT_EQ(s.audioSrcIds(), std::list<int>{0});
    s.setAudioState(NoAudioDevice);
    EXPECT_TRUE(s.audioSrcIds().empty());
}

// The trace form of a state is written as toString writes it, also when the
// log's writer thread formats it after the state is gone.
TEST(TerminalRecords, TraceViewIsWrittenAsToString)
{
    struct Case
    {
        const char *name;
        RRazUvodaItemState state;
    };
    std::vector<Case> cases;
    cases.push_back({"default", RRazUvodaItemState()});
    {
        RRazUvodaItemState s;
        // The largest unsigned id and the most negative int give the longest numbers these two
        // fields can have, the second with a sign.
        s.setTerId(UINT32_MAX);
        s.setSuid(INT_MIN);
        s.setOnline(true);
        s.setSpecialType(1);
        s.setGroupType(-3);
        s.setHandup(true);
        s.setAudioState(Mute);
        // The view has no field for the nickname, so this text must not show up in the written
        // line.
        s.setNickName("a name that stays out");
        cases.push_back({"extremes, flags set", s});
    }
    {
        RRazUvodaItemState s;
        s.setTerId(42);
        s.setSuid(50042);
        s.setAudioState(NoAudioDevice);
        // The primary, the source of priority 0, is not the first one given and is the only open
        // one, so taking the state from the wrong source would show as Closed.
        s.setVideos({video(1, 1, Closed), video(2, 0, Open), video(3, 2, Closed)});
        cases.push_back({"several sources, primary open", s});
    }
    {
        RRazUvodaItemState s;
        s.setVideoState(NoDevice);
        s.setGroupType(1);
        cases.push_back({"overall video member", s});
    }

    // mkdtemp writes the chosen name over the X characters, so the template has to be a writable
    // array, and the folder's name is copied only after the call.
    char tmpl[] = "/tmp/tracestate-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    // A logger that is already running is stopped before the new one opens in the test's folder.
    // The level is set to 2 because the lines below are logged at level 2 and have to get through.
    Zq::RLog::quit();
    Zq::RLog::setTraceLevel(2);
    ASSERT_TRUE(Zq::RLog::init(dir));
    const std::string path = Zq::RLog::CreateTraceCache(1u << 20, 1, dir);
    ASSERT_FALSE(path.empty());
    std::vector<std::string> expected;
    for (const Case &c : cases) {
        EXPECT_EQ(fmt::format("{}", c.state.traceView()), c.state.toString()) << c.name;
        // The view the line was given is gone before the writer formats it.
        auto held = std::make_unique<RRazUvodaItemState::TraceView>(c.state.traceView());
        rtraceLog(2, "RTest::state:{0}, {1}", *held, c.name);
        held.reset();
        expected.push_back("RTest::state:" + c.state.toString() + ", " + c.name);
    }
    // The writer thread works through the lines in its own time. Without this flush the file could
    // be read before the last lines are in it.
    ASSERT_TRUE(Zq::RLog::flush());
    std::vector<std::string> written = testLinesAndQuit(path, dir);
    EXPECT_EQ(written, expected);
}

// The trace view over random values, each field also at its extremes: the
// text its writer gives, straight into a line on the log's writer thread
// (from a text walked before and not), in a line the caller makes and
// through its formatter, is the one fmt writes from the fields themselves.
TEST(TerminalRecords, TraceViewWrittenDirectlyIsFmtsTextOfItsFields)
{
    using View = RRazUvodaItemState::TraceView;
    // The reference text, made by fmt from the bare fields. The flags are cast to int because fmt
    // writes a bool as true or false, while the view writes 1 or 0.
    const auto fmtText = [](const View &v) {
        return fmt::format("{{terId:{},suid:{},online:{},special:{},group:{},handup:{},audio:{},"
                           "video:{},videos:{}}}",
                           v.terId, v.suid, int(v.online), v.special, v.group, int(v.handup),
                           v.audio, v.video, v.videos);
    };
    std::mt19937_64 random(20270101);
    // Gives the smallest value, the largest, a single digit or a full random value, each about one
    // time in four. Plain random 64-bit draws would almost never reach the limits or the short
    // numbers, where the count of digits changes.
    const auto pick = [&random](auto smallest, auto largest) {
        using T = decltype(smallest);
        switch (random() % 4) {
        case 0:
            return smallest;
        case 1:
            return largest;
        case 2:
            return T(random() % 10);
        default:
            return T(random());
        }
    };
    // The argument is used for its type only; its value is ignored. For uint32_t the range is 0 to
    // 4294967295, for int it starts below zero.
    const auto widest = [](auto type) {
        using T = decltype(type);
        return std::pair<T, T>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    };
    const auto any = [&](auto type) {
        const auto range = widest(type);
        return pick(range.first, range.second);
    };
    std::vector<View> views;
    // Every field at its widest at once, and at its narrowest.
    views.push_back(
        {UINT32_MAX, INT_MIN, true, INT_MIN, INT_MIN, true, INT_MIN, INT_MIN, SIZE_MAX});
    views.push_back({0, 0, false, 0, 0, false, 0, 0, 0});
    for (int i = 0; i < 3000; ++i)
        views.push_back({any(uint32_t()), any(int()), bool(random() % 2), any(int()), any(int()),
                         bool(random() % 2), any(int()), any(int()), any(std::size_t())});

    char tmpl[] = "/tmp/traceview-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    Zq::RLog::quit();
    Zq::RLog::setTraceLevel(2);
    ASSERT_TRUE(Zq::RLog::init(dir));
    const std::string path = Zq::RLog::CreateTraceCache(64u << 20, 1, dir);
    ASSERT_FALSE(path.empty());
    const std::vector<int> callersOnly = {1}; // formatted in the caller
    std::vector<std::string> expected;
    // Counts mismatches of both the formatter check here and the line check at the end. Only the
    // first five are printed, so a broken writer does not flood the output with thousands of
    // failures.
    int wrong = 0;
    for (const View &v : views) {
        const std::string text = fmtText(v);
        if (fmt::format("{}", v) != text && ++wrong <= 5)
            ADD_FAILURE() << "formatter: " << fmt::format("{}", v) << ", wanted " << text;
        rtraceLog(2, "RTest::changeTermState:termId:{0},state:{1}", v.terId, v);
        expected.push_back(fmt::format("RTest::changeTermState:termId:{},state:{}", v.terId, text));
        // The arguments are used out of order and the second one twice, so the view has to be
        // placed by its index in the format text and not by its position in the call.
        rtraceLog(2, "RTest::two:{1}|{0}|{1}", v, v.suid);
        expected.push_back(fmt::format("RTest::two:{}|{}|{}", v.suid, text, v.suid));
        rtraceLog(2, "RTest::caller:{0} {1}", v, callersOnly);
        // The vector is written as [1] by the range support of fmt, which is why fmt/ranges.h is
        // included.
        expected.push_back(fmt::format("RTest::caller:{} [1]", text));
    }
    // A field with options is fmt's to judge, and the view takes none.
    rtraceLog(2, "RTest::width:{0:>8}", views.front());
    ASSERT_TRUE(Zq::RLog::flush());
    std::vector<std::string> written = testLinesAndQuit(path, dir);
    // Three lines for each of the 3002 views, plus the one with the width option: 9007 in all. The
    // check must stop the test here, since the loop below indexes both lists together.
    ASSERT_EQ(written.size(), expected.size() + 1);
    // rfind with position 0 matches only at the start of the line. The line must open with its
    // format text left as it was, followed by the error mark; the wording of the error itself is
    // not compared.
    EXPECT_EQ(written.back().rfind("RTest::width:{0:>8} [log format error: ", 0), 0u)
        << written.back();
    // The error line has no counterpart in the expected list, so it is dropped before the two are
    // compared by index.
    written.pop_back();
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] != expected[i] && ++wrong <= 5)
            ADD_FAILURE() << "line " << i << ": " << written[i] << ", wanted " << expected[i];
    }
    EXPECT_EQ(wrong, 0);
}

// The copy constructor sets the overall video state from the primary source, while plain
// assignment takes the member over as it stands. Code that needs a state stored exactly has to
// assign it.
TEST(TerminalRecords, CopyNormalisesAssignmentDoesNot)
{
    RRazUvodaItemState s;
    s.setVideos({video(3, 0, Open)});
    s.setVideoState(Closed); // overall member says closed, primary is open
    RRazUvodaItemState copy(s);
    RRazUvodaItemState assigned;
    assigned = s;
    // While there are sources, videoState answers from the primary and hides the overall member.
    // Removing them from both states brings it out: Open in the copy, Closed in the assigned one.
    copy.setVideos({});
    assigned.setVideos({});
    EXPECT_EQ(copy.videoState(), Open);
    EXPECT_EQ(assigned.videoState(), Closed);
}

// A stored state written with only its differing members ends as an
// assigned one would, whichever member differs, and a source list keeps
// the flags assignment keeps.
TEST(TerminalRecords, ChangedMembersOnlyWriteEndsAsAssignment)
{
    RRazUvodaItemState base;
    base.setTerId(7);
    base.setSuid(70);
    base.setNickName("a name longer than the small-text room");
    base.setIp("10.0.0.7");
    base.setDomain("example.org");
    base.setOnline(true);
    base.setVideos({video(1, 0, Open, "cam"), video(2, 1, Closed)});
    base.setAudios({video(5, 0, Open, "mic")});
    // Each entry changes one aspect of a copy of the base, and the last one changes nothing. A
    // member that the changed-only write forgets to compare therefore fails under its own name.
    const std::vector<std::pair<const char *, std::function<void(RRazUvodaItemState &)>>> changes =
        {
            {"terId", [](RRazUvodaItemState &s) { s.setTerId(8); }},
            {"video state without sources",
             [](RRazUvodaItemState &s) {
                 // The base has two cameras, and the overall state is read only when there are
                 // none, so the list is emptied first to make the change visible.
                 s.setVideos({});
                 s.setVideoState(NoDevice);
             }},
            {"audio", [](RRazUvodaItemState &s) { s.setAudioState(Mute); }},
            {"hand", [](RRazUvodaItemState &s) { s.setHandup(true); }},
            {"online", [](RRazUvodaItemState &s) { s.setOnline(false); }},
            {"nickname", [](RRazUvodaItemState &s) { s.setNickName("b"); }},
            {"ip", [](RRazUvodaItemState &s) { s.setIp("10.0.0.8"); }},
            {"protocol", [](RRazUvodaItemState &s) { s.setProtocoltype(3); }},
            {"bandwidth", [](RRazUvodaItemState &s) { s.setBandWidth(512); }},
            {"usertype", [](RRazUvodaItemState &s) { s.setUsertype(2); }},
            {"suid", [](RRazUvodaItemState &s) { s.setSuid(71); }},
            {"special", [](RRazUvodaItemState &s) { s.setSpecialType(1); }},
            {"device", [](RRazUvodaItemState &s) { s.setDevicetype(4); }},
            {"video device without sources",
             [](RRazUvodaItemState &s) {
                 s.setVideos({});
                 s.setVideoDev(VideoDev_None);
             }},
            {"sort", [](RRazUvodaItemState &s) { s.setSortValue(9); }},
            {"domain", [](RRazUvodaItemState &s) { s.setDomain(""); }},
            {"group", [](RRazUvodaItemState &s) { s.setGroupType(1); }},
            {"checked", [](RRazUvodaItemState &s) { s.setChecked(true); }},
            {"from", [](RRazUvodaItemState &s) { s.setFromtype(1); }},
            {"termType", [](RRazUvodaItemState &s) { s.setTermType(TermType_Mac); }},
            {"guest", [](RRazUvodaItemState &s) { s.setApplyToGuest(true); }},
            {"videoPower", [](RRazUvodaItemState &s) { s.setVideoPower(2); }},
            {"coHost", [](RRazUvodaItemState &s) { s.setCoHost(true); }},
            {"a source's state", [](RRazUvodaItemState &s) { s.setVideoState(2, Open); }},
            {"a source's name",
             [](RRazUvodaItemState &s) {
                 // Same number of sources and same ids, with only the first one's name different,
                 // so neither the length nor the ids give the change away. The next entry covers a
                 // list that grows.
                 s.setVideos({video(1, 0, Open, "cam 2"), video(2, 1, Closed)});
             }},
            {"one source more",
             [](RRazUvodaItemState &s) {
                 s.setVideos({video(1, 0, Open, "cam"), video(2, 1, Closed), video(3, 2, Open)});
             }},
            {"no audio source", [](RRazUvodaItemState &s) { s.setAudios({}); }},
            {"nothing", [](RRazUvodaItemState &) {}},
        };
    for (const auto &change : changes) {
        RRazUvodaItemState from = base;
        change.second(from);
        // Each change is written over a filled state, where little differs, and over a default
        // one, where most of what the base sets has to be taken over.
        for (const bool fromEmpty : {false, true}) {
            RRazUvodaItemState assigned;
            RRazUvodaItemState written;
            if (!fromEmpty) {
                assigned = base;
                written = base;
            }
            // A stored source whose flags differ from the new one's: both
            // writes keep the stored flags where they keep the source.
            if (!fromEmpty && !assigned.videos().empty()) {
                auto flagged = assigned.videos();
                flagged[0].has_type = true;
                // Emptied first: a list of the same length takes data only.
                for (RRazUvodaItemState *s : {&assigned, &written}) {
                    s->setVideos({});
                    s->setVideos(flagged);
                }
            }
            // Plain assignment is the reference. The compared text includes has_type, so the test
            // fails if the two writes end with different flags as well as with different data.
            assigned = from;
            written.assignChanged(from);
            EXPECT_EQ(membersOf(written), membersOf(assigned))
                << change.first << (fromEmpty ? " over an empty state" : "");
        }
    }
}

// A stored source differing from the new one in any one data field of its
// record (nested records among them) takes the new one, and one equal to it
// is kept: after the write the stored sources equal the new ones by the
// records' own comparison.
TEST(TerminalRecords, ASourceDifferingInAnyOneFieldIsWrittenOver)
{
    using Source = slothjson::RDevice_t;
    // The fields are given values of their own before the changes run, so that the changed values,
    // mostly 7 or another text, differ from what is stored and not only from the defaults.
    Source base = video(2, 1, Closed, "cam");
    base.subtype = 1;
    base.options.showname = "shown";
    base.options.uniqename = "unique";
    base.options.hardwareId = "hw";
    base.options.controlTypes = 1;
    base.options.controlType = 1;
    base.options.protocolType = 1;
    base.options.miorror = 1;
    base.devicePresetPosition.hw_uniqname = "preset hw";
    base.devicePresetPosition.uniqName = "preset";
    base.devicePresetPosition.type = 1;
    base.devicePresetPosition.action = 1;
    // Some changes are picked to be easy to miss: "can" has the same length as "cam" and differs
    // in its last letter, "presets" only adds a letter to "preset", and the flags are turned over
    // from whatever their default is.
    const std::vector<std::pair<const char *, std::function<void(Source &)>>> changes = {
        {"type", [](Source &d) { d.type = 7; }},
        {"subtype", [](Source &d) { d.subtype = 7; }},
        {"id", [](Source &d) { d.options.id = 7; }},
        {"priority", [](Source &d) { d.options.pri = 7; }},
        {"name", [](Source &d) { d.options.name = "can"; }},
        {"shown name", [](Source &d) { d.options.showname = "shows"; }},
        {"unique name",
         [](Source &d) { d.options.uniqename = "a longer unique name of the source"; }},
        {"control types", [](Source &d) { d.options.controlTypes = 7; }},
        {"hardware id", [](Source &d) { d.options.hardwareId = ""; }},
        {"state", [](Source &d) { d.options.state = Open; }},
        {"control type", [](Source &d) { d.options.controlType = 7; }},
        {"protocol", [](Source &d) { d.options.protocolType = 7; }},
        {"online", [](Source &d) { d.options.isOnline = !d.options.isOnline; }},
        {"registered", [](Source &d) { d.options.isRegester = !d.options.isRegester; }},
        {"mirror", [](Source &d) { d.options.miorror = 7; }},
        {"capture cards", [](Source &d) { d.options.acquisitionCardoptions.resize(1); }},
        {"a capture card's name",
         [](Source &d) {
             // The base has no capture cards, so naming one needs the element created first. The
             // entry before it covers an added card that is left at its defaults.
             d.options.acquisitionCardoptions.resize(1);
             d.options.acquisitionCardoptions[0].name = "card";
         }},
        {"preset hardware name", [](Source &d) { d.devicePresetPosition.hw_uniqname = "other"; }},
        {"preset name", [](Source &d) { d.devicePresetPosition.uniqName = "presets"; }},
        {"preset type", [](Source &d) { d.devicePresetPosition.type = 7; }},
        {"preset action", [](Source &d) { d.devicePresetPosition.action = 7; }},
        {"card presets",
         [](Source &d) { d.devicePresetPosition.CardPresetpositionOption.resize(1); }},
        {"camera presets",
         [](Source &d) { d.devicePresetPosition.PresetpositionOption.resize(1); }},
        {"a camera preset's name",
         [](Source &d) {
             d.devicePresetPosition.PresetpositionOption.resize(1);
             d.devicePresetPosition.PresetpositionOption[0].presetname = "p";
         }},
        {"nothing", [](Source &) {}},
    };
    // The source that changes is the second one. The first stays equal, so a write that stops
    // comparing after the first source would be caught.
    RRazUvodaItemState stored;
    stored.setVideos({video(1, 0, Open, "first"), base});
    for (const auto &change : changes) {
        SCOPED_TRACE(change.first);
        RRazUvodaItemState from = stored;
        Source changed = base;
        change.second(changed);
        from.setVideos({video(1, 0, Open, "first"), changed});
        // The change is one the records' comparison sees (but for "nothing").
        EXPECT_EQ(from.videos() == stored.videos(), std::string(change.first) == "nothing");
        RRazUvodaItemState written = stored;
        written.setVideos(stored.videos());
        written.assignChanged(from);
        // Checked in two ways: the records' own comparison, and the text form, which also shows
        // has_type.
        EXPECT_TRUE(written.videos() == from.videos());
        EXPECT_EQ(membersOf(written), membersOf(from));
    }
}

// Sources changed at random, one or two fields at a time, each field to one
// of two values, written over the stored ones: they end equal to the new
// ones by the records' own comparison, whichever fields differ.
TEST(TerminalRecords, RandomSourcesWrittenOverEndAsTheNewOnes)
{
    using Source = slothjson::RDevice_t;
    // Each entry writes one field with one of two values. A draw therefore often repeats what is
    // already stored, which mixes fields that are equal with fields that differ.
    const std::vector<std::function<void(Source &, bool)>> fields = {
        [](Source &d, bool v) { d.type = v ? 1 : 2; },
        [](Source &d, bool v) { d.subtype = v ? 1 : 0; },
        [](Source &d, bool v) { d.options.id = v ? 3 : 4; },
        [](Source &d, bool v) { d.options.pri = v ? 1 : 2; },
        [](Source &d, bool v) { d.options.name = v ? "cam" : ""; },
        [](Source &d, bool v) { d.options.showname = v ? "a" : "b"; },
        [](Source &d, bool v) { d.options.uniqename = v ? "" : "u"; },
        [](Source &d, bool v) { d.options.controlTypes = v ? 1 : 0; },
        [](Source &d, bool v) { d.options.hardwareId = v ? "hw" : "hx"; },
        [](Source &d, bool v) { d.options.state = v ? Open : Closed; },
        [](Source &d, bool v) { d.options.controlType = v ? 1 : 0; },
        [](Source &d, bool v) { d.options.protocolType = v ? 1 : 0; },
        [](Source &d, bool v) { d.options.isOnline = v; },
        [](Source &d, bool v) { d.options.isRegester = v; },
        [](Source &d, bool v) { d.options.miorror = v ? 1 : 0; },
        [](Source &d, bool v) { d.options.acquisitionCardoptions.resize(v ? 1 : 0); },
        [](Source &d, bool v) { d.devicePresetPosition.hw_uniqname = v ? "p" : "q"; },
        [](Source &d, bool v) { d.devicePresetPosition.uniqName = v ? "" : "n"; },
        [](Source &d, bool v) { d.devicePresetPosition.type = v ? 1 : 0; },
        [](Source &d, bool v) { d.devicePresetPosition.action = v ? 1 : 0; },
        [](Source &d, bool v) {
            d.devicePresetPosition.CardPresetpositionOption.resize(v ? 1 : 0);
        },
        [](Source &d, bool v) { d.devicePresetPosition.PresetpositionOption.resize(v ? 1 : 0); },
    };
    std::mt19937 rng(20270101);
    RRazUvodaItemState written;
    written.setVideos({video(1, 0, Open, "first"), video(3, 1, Closed, "cam")});
    for (int step = 0; step < 4000; ++step) {
        // Each step starts from the result of the last one, so the changes pile up. The priorities
        // drawn are 1 or 2 and stay behind the first source's 0, so index 1 remains the source
        // being changed.
        auto sources = written.videos();
        for (int n = 1 + static_cast<int>(rng() % 2); n > 0; --n)
            fields[rng() % fields.size()](sources[1], rng() % 2 == 0);
        RRazUvodaItemState from;
        from.setVideos(sources);
        written.assignChanged(from);
        // Stops at the first mismatch: later steps build on this state, and their failures would
        // say nothing new.
        ASSERT_TRUE(written.videos() == from.videos()) << "step " << step;
    }
}

// Negative priorities don't take part in the choice of a primary, so with -2 and -1 none is made
// and the primary's id reads -1.
TEST(TerminalRecords, AllNegativePrioritiesKeepNoPrimary)
{
    RRazUvodaItemState s;
    s.setVideos({video(1, -2, Open), video(2, -1, Open)});
    EXPECT_EQ(s.selectPrimryVideoId(), -1);
    // Only listed ids that exist are changed: 77 matches no source and is passed over, and source
    // 2 is not listed and stays Open.
    s.updateVideosStates(Closed, {1, 77});
    EXPECT_EQ(s.videoState(1), Closed);
    EXPECT_EQ(s.videoState(2), Open);
    EXPECT_EQ(s.videoDev(), VideoDev_Present);
    // The device member turns to VideoDev_None once both sources have no device. After the earlier
    // update, with one closed and one open, it was still present.
    s.updateVideosStates(NoDevice, {1, 2});
    EXPECT_EQ(s.videoDev(), VideoDev_None);
}

// The tables return C strings, so the checks compare characters and not pointers. The spellings
// differ in style, as with "webrtc" in lower case, and have to match exactly.
TEST(TerminalRecords, NameTables)
{
    EXPECT_STREQ(RRazUvodaItemState::videosate_to_str(Open), "Open");
    EXPECT_STREQ(RRazUvodaItemState::audiostate_to_str(NoAudioDevice), "NoAudioDevice");
    EXPECT_STREQ(RRazUvodaItemState::videoitemtype_to_str(VideoItem_LocalPreview), "LocalPreview");
    EXPECT_STREQ(RRazUvodaItemState::termType_to_str(TermType_Standara), "Standara");
    EXPECT_STREQ(RRazUvodaItemState::termType_to_str(TermType_Webrtc), "webrtc");
}

// The two numbers passed to sort_value are the chair's terminal id and the own one. Both rank by
// id alone, ahead of special terminals, and the others are split into online and offline. The
// chair therefore comes first even though its state is not online.
TEST(TerminalRecords, SortValueAndCompareAgree)
{
    RRazUvodaItemState chair, own, special, online, offline;
    chair.setTerId(1);
    own.setTerId(2);
    special.setTerId(3);
    special.setSpecialType(1);
    online.setTerId(4);
    online.setOnline(true);
    offline.setTerId(5);
    EXPECT_EQ(RRazUvodaItem::sort_value(chair, 1, 2), 1000);
    EXPECT_EQ(RRazUvodaItem::sort_value(own, 1, 2), 10000);
    EXPECT_EQ(RRazUvodaItem::sort_value(special, 1, 2), 20000);
    EXPECT_EQ(RRazUvodaItem::sort_value(online, 1, 2), 300000);
    EXPECT_EQ(RRazUvodaItem::sort_value(offline, 1, 2), 400000);
    std::vector<RRazUvodaItem> items;
    int v = 0;
    for (auto *s : {&chair, &own, &special, &online, &offline}) {
        // Takes 1 off every second value, giving 1000, 9999, 20000, 299999 and 400000, so values
        // that are not round are compared too. The increment also makes v the item id used on the
        // next line, 1 to 5.
        s->setSortValue(RRazUvodaItem::sort_value(*s, 1, 2) - (v++ % 2));
        items.emplace_back(static_cast<uint32_t>(v), *s);
    }
    // Runs through all 25 ordered pairs, an item with itself included, so the two orders also have
    // to agree on equal items.
    for (const auto &a : items)
        for (const auto &b : items)
            EXPECT_EQ(a < b, RRazUvodaItem::compare(a, b));
}

// User id and name are carried along but take no part in comparing: a and b differ in both and are
// still equal, and neither is less than the other.
TEST(TerminalRecords, TermSrcIdComparesTerminalAndSourceOnly)
{
    RTermSrcId a(5, 1, 10, "x");
    RTermSrcId b(5, 1, 11, "y");
    RTermSrcId c(5, 2, 10, "x");
    RTermSrcId d(6, 0);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_TRUE(a < c);
    // The terminal id decides before the source id: terminal 5 with source 2 comes before terminal
    // 6 with source 0.
    EXPECT_TRUE(c < d);
    EXPECT_FALSE(a < b);
    // The second constructor argument is the source id, the third the user id.
    EXPECT_EQ(a.srcId(), 1);
    EXPECT_EQ(a.suid(), 10);
}

// setLast gives the id last handed out, so the next draw is one higher, or the first of the range
// once the end is reached.
TEST(IdCounter, RangesWrapAndStayDisjoint)
{
    RIdCounter online(RIdCounter::kOnlineFirst, RIdCounter::kOnlineLast);
    EXPECT_EQ(online.next(), 1u);
    EXPECT_EQ(online.next(), 2u);
    // 49999 leads to 50000, the last online id, and the draw after it starts again at 1.
    online.setLast(49999);
    EXPECT_EQ(online.next(), 50000u);
    EXPECT_EQ(online.next(), 1u); // never reaches the offline range

    RIdCounter offline(RIdCounter::kOfflineFirst, RIdCounter::kOfflineLast);
    EXPECT_EQ(offline.next(), 50001u);
    // The offline range ends at the largest 32-bit signed value. After 2147483647 the counter
    // returns to 50001, its own first id, and not to 1, which belongs to the online range.
    offline.setLast(2147483646);
    EXPECT_EQ(offline.next(), 2147483647u);
    EXPECT_EQ(offline.next(), 50001u);

    RIdCounter audience(RIdCounter::kAudienceFirst, RIdCounter::kAudienceLast);
    // With the last id already at the end of the range, the very next draw wraps to 1.
    audience.setLast(2147483647);
    EXPECT_EQ(audience.next(), 1u);
}

// The text form of a logged state: every field in its place, the names of
// the three kinds, a terminal without video sources and one without a name.
TEST(TerminalRecords, ALoggedStateIsWrittenInItsTextForm)
{
    struct Case
    {
        const char *name;
        RRazUvodaItemState state;
        std::string text;
    };
    std::vector<Case> cases;
    cases.push_back({"default", RRazUvodaItemState(),
                     "[_terId:0,suid:0,videostate:Closed,videosize:0,audioState:UnMute,name:,"
                     "handup:0,applyToGuest:0,online:0,specialType:0,domain:,groupType:0,"
                     "fromType:0,termType:Unknow]"});
    {
        RRazUvodaItemState s;
        s.setTerId(42);
        s.setSuid(-7);
        // The text gives the state of the primary, source 2 with priority 0, so it reads Open
        // although the first source is closed; videosize counts both.
        s.setVideos({video(1, 1, Closed), video(2, 0, Open)});
        s.setAudioState(Mute);
        s.setNickName("Ada L");
        s.setHandup(true);
        s.setApplyToGuest(true);
        s.setOnline(true);
        s.setSpecialType(3);
        s.setDomain("d.example");
        s.setGroupType(1);
        s.setFromtype(2);
        s.setTermType(TermType_PC);
        cases.push_back({"every field set", s,
                         "[_terId:42,suid:-7,videostate:Open,videosize:2,audioState:Mute,"
                         "name:Ada L,handup:1,applyToGuest:1,online:1,specialType:3,"
                         "domain:d.example,groupType:1,fromType:2,termType:PC]"});
    }
    {
        RRazUvodaItemState s;
        // With no sources in the list the overall member supplies the video state, so NoDevice is
        // written next to a videosize of 0.
        s.setVideoState(NoDevice);
        s.setAudioState(NoAudioDevice);
        s.setTermType(TermType_Mobile);
        cases.push_back({"no devices", s,
                         "[_terId:0,suid:0,videostate:NoDevice,videosize:0,"
                         "audioState:NoAudioDevice,name:,handup:0,applyToGuest:0,online:0,"
                         "specialType:0,domain:,groupType:0,fromType:0,termType:Mobile]"});
    }
    // The text is reached in two ways, through logText and through the stream operator, and both
    // must give the same.
    for (const Case &c : cases) {
        EXPECT_EQ(c.state.logText(), c.text) << c.name;
        std::ostringstream out;
        out << c.state;
        EXPECT_EQ(out.str(), c.text) << c.name;
    }

    // The terminal table logs a state it stores in that form.
    char tmpl[] = "/tmp/statetext-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    Zq::RLog::quit();
    Zq::RLog::setTraceLevel(2);
    ASSERT_TRUE(Zq::RLog::init(dir));
    const std::string path = Zq::RLog::CreateTraceCache(1u << 20, 1, dir);
    ASSERT_FALSE(path.empty());
    RRazUvodaItemState online = cases[1].state;
    // This is the state with every field set. Its group 1 would send it to the waiting list, so
    // group and special type are reset to place it in the online list, whose log line is looked
    // for below.
    online.setSpecialType(0);
    online.setGroupType(0);
    {
        Zq::RRtc::RTerminalTable table;
        table.addItem(42, online);
    }
    ASSERT_TRUE(Zq::RLog::flush());
    const std::vector<std::string> written = testLinesAndQuit(path, dir);
    // The expected text is made from the changed state, so it carries specialType:0 and
    // groupType:0 and not the values of the case above.
    const std::string line = "RTerminalTable::addItem::updateItem::state:" + online.logText();
    // The table may log other lines as well, so one line containing the text is enough; on failure
    // the whole log is printed.
    EXPECT_TRUE(std::any_of(written.begin(), written.end(), [&line](const std::string &w) {
        return w.find(line) != w.npos;
    })) << fmt::format("{}", fmt::join(written, "\n"));
}
