// Loading the RTC message types: what each member's kind accepts, defaults
// kept for absent keys, keys matched exactly (trailing blanks and case
// included) and decoding that stops at the first refused member.

#include "messages/tests/RtcTypesTestSupport.h"

// The stored commands come from the main program's schema, with the same
// wire form this library uses.
#include "messages/RCmdConfData_t.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using rtctest::dumpOf;
using namespace slothjson;

namespace {

// A record type is a template argument, so cases for different messages have no common type.
// Hiding the typed load behind a `void()` callable erases it, and a single array and a single
// fixture can then hold every row.
struct Case
{
    // Becomes the last part of the gtest name, so it must be unique within the table and use only
    // letters, digits and underscores. gtest checks both when it registers the tests and stops the
    // program if a name breaks the rule.
    std::string name;
    // Holds its own copies of the input text, the expected result and the check, so it can run
    // long after the table was built. Calling an empty `std::function` throws
    // `std::bad_function_call`, which is why rows are built through `load` rather than by hand.
    std::function<void()> run;
};

// Test names show the case, not the bytes of the parameter.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// gtest calls this once per parameter while registering. Without it the suffix would be the row's
// index, so inserting a row would rename the tests after it and upset any filter that names them.
std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

// Loads `text` into a fresh T, expects the given result and hands the record
// to `check`.
template <class T>
Case load(std::string name, std::string text, bool ok, std::function<void(const T &)> check = {})
{
    // Captures by value because `text`, `ok` and `check` are parameters of `load` and are gone
    // when the test runs; references would dangle. `name` is not used inside the lambda, so it is
    // not captured and can be moved into the case.
    return {std::move(name), [=] {
                // Built anew on each run, so whatever an absent key leaves behind is the type's
                // own default and not a value from another row.
                T v;
                // EXPECT and not ASSERT, so the check still runs after a wrong result. The check
                // runs after a refused load too, which lets rows look at what a half-filled record
                // holds. The text is streamed because all rows fail on this same line and it tells
                // them apart.
                EXPECT_EQ(slothjson::load_from_string(text, v), ok) << text;
                // An empty `std::function` converts to false, so rows that care only about the
                // returned result leave the check out.
                if (check)
                    check(v);
            }};
}

// ---------------------------------------------------------------------------
// Loading: kinds, defaults kept for absent keys, stop at the first refused
// member.

class RtcTypesLoad : public ::testing::TestWithParam<Case>
{
};

// One body serves the whole table. The expectations sit in each row's lambda, so a failure there
// is reported at the line of the row, while a wrong load result is reported inside `load`.
TEST_P(RtcTypesLoad, BehavesAsItsSchemaSays)
{
    // `GetParam` returns a const reference. That is enough, because the call operator of
    // `std::function` is const.
    GetParam().run();
}

// A row gives the record type, the test name, the JSON, the expected result and perhaps a check.
// The type is spelled out since nothing in the text could deduce it, and it lets the lambda
// convert to the right `std::function`. Several rows come in pairs, one value accepted and a near
// neighbour refused: bool members take 0 and 1 but not text, while int members refuse `true`, text
// and 2.0. When a member changes kind, both rows of its pair need a look.
const Case kLoads[] = {
    load<RSelectVideoOptions_t>("SelectVideoOneKey", R"({"pollduration":60000})", true,
                                [](const RSelectVideoOptions_t &v) {
                                    // A key that is present sets two things, the value and its
                                    // `has_` flag.
                                    EXPECT_EQ(v.pollduration, 60000);
                                    EXPECT_TRUE(v.has_pollduration);
                                    // Absent keys leave the defaults, here 2 and true, and the
                                    // flag stays false. The value alone cannot tell a default from
                                    // a sent value: a sender writing `true` for `isRenderLabel`
                                    // would give the same value but a raised flag.
                                    EXPECT_EQ(v.layout_version, 2);
                                    EXPECT_TRUE(v.isRenderLabel);
                                    EXPECT_FALSE(v.has_isRenderLabel);
                                }),
    load<RSelectVideoOptions_t>(
        "SelectVideoBoolFromInt", R"({"isRenderVideo":0})", true,
        [](const RSelectVideoOptions_t &v) { EXPECT_FALSE(v.isRenderVideo); }),
    load<RSelectVideoOptions_t>("SelectVideoIntRefusesDouble", R"({"layout_version":2.0})", false),
    load<RDevice_t>("DeviceOnlineFromInt", R"({"options":{"isOnline":1}})", true,
                    [](const RDevice_t &v) { EXPECT_TRUE(v.options.isOnline); }),
    load<RDevice_t>("DeviceOnlineRefusesText", R"({"options":{"isOnline":"yes"}})", false),
    load<RDevices_t>("DevicesStopAtNonObject", R"({"devices":[{"type":4},7]})", false,
                     [](const RDevices_t &v) {
                         // Array elements are added one by one. From `[{"type":4},7]` the object
                         // is stored, then 7 is refused because it is no object, and the load
                         // fails with one element kept. ASSERT leaves the lambda when the size is
                         // wrong, so the index on the next line stays in range.
                         ASSERT_EQ(v.devices.size(), 1u);
                         EXPECT_EQ(v.devices[0].type, 4);
                     }),
    load<RNetCamera_t>("NetCameraOnlineIsInt", R"({"bOnline":true})", false),
    load<RNetCamera_t>("NetCameraWithoutOptions", R"({"bOnline":1})", true,
                       [](const RNetCamera_t &v) {
                           // `bOnline` is an int, so it takes 1 and refuses `true` in the row
                           // above. `isOnline` in the options of `RDevice_t` is a bool and takes 1
                           // as well, so the two are not interchangeable on the wire.
                           EXPECT_EQ(v.bOnline, 1);
                           // A nested record whose key is absent still exists and carries its own
                           // defaults, here a `uid` of -1 and not 0.
                           EXPECT_EQ(v.options.uid, -1);
                       }),
    load<RUserDeviceState_t>("UserIdMinusOneWraps", R"({"userid":-1})", true,
                             [](const RUserDeviceState_t &v) {
                                 // The member is an unsigned 64-bit integer and a negative number
                                 // is not refused. -1 wraps to 2^64 - 1, which is
                                 // 18446744073709551615, and the load reports success, so the
                                 // result says nothing about the sign.
                                 EXPECT_EQ(v.userid, std::numeric_limits<uint64_t>::max());
                             }),
    load<RAudioReqParam_t>("AudioReqKeepsOperationDefault", R"({"devname":"mic"})", true,
                           [](const RAudioReqParam_t &v) { EXPECT_EQ(v.operationtype, -1); }),
    load<RConfStatus_t>("ConfStatusParticipantsRefuseDouble", R"({"participants":[3.0]})", false),
    load<RConfStatus_t>("ConfStatusParticipantsInOrder", R"({"participants":[3,5],"allmute":1})",
                        true,
                        [](const RConfStatus_t &v) {
                            // Elements keep the order of the text. The row above shows the kind is
                            // checked for each element as well: 3.0 is refused although its value
                            // is whole, because it is written as a double.
                            EXPECT_EQ(v.participants, (std::vector<int>{3, 5}));
                            // A bool that takes the integer 1. The text "1" is refused by a row
                            // just below, so quoting the number changes the outcome.
                            EXPECT_TRUE(v.allmute);
                            // These two defaults are non-empty text, "0" and "false". A test for
                            // an empty string would not detect an absent key here; the `has_` flag
                            // would.
                            EXPECT_EQ(v.confname, "0");
                            EXPECT_EQ(v.subtitlemsg, "false");
                        }),
    load<RConfStatus_t>("ConfStatusAllmuteRefusesText", R"({"allmute":"1"})", false),
    load<RConfStatus_t>(
        "ConfStatusLiveInfoIsLiveRecord",
        R"({"liveinfo":{"liveplayurl":"rtmp://x","result":{"istate":3},"livesetinfo":{"liveId":"9"}}})",
        true,
        [](const RConfStatus_t &v) {
            // Three levels load from one text, each by its own record's rules: the live record,
            // its `result` and its `livesetinfo`. `liveId` is text here, while `RLiveOptionNew_t`
            // further down reads a member of the same name as an integer.
            EXPECT_EQ(v.liveinfo.liveplayurl, "rtmp://x");
            EXPECT_EQ(v.liveinfo.result.istate, 3);
            EXPECT_EQ(v.liveinfo.livesetinfo.liveId, "9");
        }),
    load<OnRspConfStatus_t>("ConfStatusResponseOnlyResult", R"({"result":{"isok":true}})", true,
                            [](const OnRspConfStatus_t &v) {
                                // The answer may carry the result alone. `confstatus` can then
                                // still be read, but what it holds are defaults.
                                EXPECT_TRUE(v.result.isok);
                                EXPECT_FALSE(v.has_confstatus);
                                // This 1 was not sent; it is the default of `avtype`. Code that
                                // reads the status has to look at `has_confstatus` first, or it
                                // takes defaults for an answer.
                                EXPECT_EQ(v.confstatus.avtype, 1);
                            }),
    load<RCmdConfData_t>("CmdStartVideoIsInt", R"({"start_video":true})", false),
    load<RSingleValue_bool_t>("SingleBoolFromInt", R"({"value":1})", true,
                              [](const RSingleValue_bool_t &v) { EXPECT_TRUE(v.value); }),
    load<RSingleValue_int_t>("SingleInt", R"({"value":1})", true,
                             [](const RSingleValue_int_t &v) { EXPECT_EQ(v.value, 1); }),
    load<RSingleValue_string_t>("SingleStringRefusesInt", R"({"value":1})", false),
    load<RPriPoint_t>("PriPointPartialPoint", R"({"point":{"x":10}})", true,
                      [](const RPriPoint_t &v) {
                          // Presence is tracked inside the nested point too. `y` reads 0 whether
                          // it was left out or sent as 0, and only `has_y` tells these apart.
                          EXPECT_EQ(v.point.x, 10);
                          EXPECT_EQ(v.point.y, 0);
                          EXPECT_FALSE(v.point.has_y);
                      }),
    load<Lurmont_t>("LurmontRectKeepsRectType", R"({"rects":[{"rectid":2}]})", true,
                    [](const Lurmont_t &v) {
                        // Defaults apply separately at each level: the element gets `recttype` 3
                        // and the outer record gets `modeid` -1, although the text names neither.
                        // The next rows show that `rectid` refuses text and that `isR` in the
                        // rectangle options is an int that refuses `true`.
                        ASSERT_EQ(v.rects.size(), 1u);
                        EXPECT_EQ(v.rects[0].rectid, 2);
                        EXPECT_EQ(v.rects[0].recttype, 3);
                        EXPECT_EQ(v.modeid, -1);
                    }),
    load<Lurmont_t>("LurmontRectIdRefusesText", R"({"rects":[{"rectid":"2"}]})", false),
    load<LurmontRectOptions_t>("RectOptionsIsRIsInt", R"({"isR":true})", false),
    load<RFilterNoVideo_t>("FilterNoVideoFromInt", R"({"isfilterNoVideo":1})", true,
                           [](const RFilterNoVideo_t &v) { EXPECT_TRUE(v.isfilterNoVideo); }),
    load<LurmontSize_t>("LurmontSizePartial", R"({"size":{"w":320}})", true,
                        [](const LurmontSize_t &v) {
                            // Absent does not mean the same number everywhere. The missing height
                            // reads 0 while the missing `modeid` beside it reads -1, so no single
                            // value can serve as the marker for a key that was not sent.
                            EXPECT_EQ(v.size.w, 320);
                            EXPECT_EQ(v.size.h, 0);
                            EXPECT_EQ(v.modeid, -1);
                        }),
    load<RSelectStreams_t>(
        "SelectStreamsEntryDefaults", R"({"params":[{"uid":7}]})", true,
        [](const RSelectStreams_t &v) {
            ASSERT_EQ(v.params.size(), 1u);
            // Comparing the dump covers the whole element at once, including members the text did
            // not name. `{"uid":7}` comes back with seven keys, because writing puts out unset
            // members with their defaults, in a fixed order. A new member or a changed default in
            // this record shows up here. The two raw strings are adjacent literals and join into
            // one.
            EXPECT_EQ(dumpOf(v.params[0]),
                      R"({"uid":7,"id":-1,"ip":"","ext_params":[],"local_ext_params":[],)"
                      R"("trans_params":[],"all_trans":[]})");
        }),
    load<RTermVideoIds_t>("TermVideoIdsOwnDefaults", R"({"terms":[{"termid":3},{"videoid":1}]})",
                          true,
                          [](const RTermVideoIds_t &v) {
                              // Each element starts from defaults and takes nothing from the one
                              // before it. The first gives 3 and 0, the second -1 and 1; if an
                              // element were reused, the second `termid` would read 3.
                              ASSERT_EQ(v.terms.size(), 2u);
                              EXPECT_EQ(v.terms[0].termid, 3);
                              EXPECT_EQ(v.terms[0].videoid, 0);
                              EXPECT_EQ(v.terms[1].termid, -1);
                              EXPECT_EQ(v.terms[1].videoid, 1);
                          }),
    load<RSelectOptions_t>("SelectOptionsDelayFromInt", R"({"isDelay":0})", true),
    load<RSelectOptions_t>("SelectOptionsDelayRefusesText", R"({"isDelay":"no"})", false),
    load<RRtcLayoutInfos_t>("LayoutInfosKeyCaseMatters", R"({"layoutinfos":[{}]})", true,
                            [](const RRtcLayoutInfos_t &v) {
                                // `layoutinfos` is not `layoutInfos`, and an unknown key is
                                // skipped without failing the load. A true result therefore does
                                // not mean the list arrived; the flag or the size has to be asked.
                                EXPECT_TRUE(v.layoutInfos.empty());
                                EXPECT_FALSE(v.has_layoutInfos);
                            }),
    load<RRtcLayoutInfo_t>("LayoutInfoPollIdsRefuseText", R"({"rectList":[{"pollids":[1,"2"]}]})",
                           false),
    load<RRtcPollTables_t>("PollTablesLoad", R"({"pollLists":[{"id":4,"suids":[10,11]}]})", true,
                           [](const RRtcPollTables_t &v) {
                               // Mixes scalars and an int array in one element. `optype` is not in
                               // the text and stays 0, while both `suids` arrive in order.
                               ASSERT_EQ(v.pollLists.size(), 1u);
                               EXPECT_EQ(v.pollLists[0].id, 4);
                               EXPECT_EQ(v.pollLists[0].optype, 0);
                               EXPECT_EQ(v.pollLists[0].suids, (std::vector<int>{10, 11}));
                           }),
    load<RRtcSDKZQTemplateLayouts_t>("TemplateIdRefusesFraction",
                                     R"({"templatelayouts":[{"templateid":1.5}]})", false),
    load<RRtcSDKZQTemplateLayouts_t>("TemplateIdKeepsLayoutMode",
                                     R"({"templatelayouts":[{"templateid":5}]})", true,
                                     [](const RRtcSDKZQTemplateLayouts_t &v) {
                                         // A whole number is stored and the absent `layoutmode`
                                         // stays -1. In the row above 1.5 is refused outright; it
                                         // is not rounded or cut to 1.
                                         ASSERT_EQ(v.templatelayouts.size(), 1u);
                                         EXPECT_EQ(v.templatelayouts[0].templateid, 5);
                                         EXPECT_EQ(v.templatelayouts[0].layoutmode, -1);
                                     }),
    load<RRtcSDKZQLayoutInfo_t>("EngineLayoutTerms", R"({"terms":[{"termid":2}]})", true,
                                [](const RRtcSDKZQLayoutInfo_t &v) {
                                    ASSERT_EQ(v.terms.size(), 1u);
                                    EXPECT_EQ(v.terms[0].termid, 2);
                                    EXPECT_EQ(v.terms[0].videoid, 0);
                                }),
    load<RLockConfResult_t>("LockConfKeyWithoutBlankIgnored", R"({"confid":"7","locked":true})",
                            true,
                            [](const RLockConfResult_t &v) {
                                // The key of this member ends in a blank, so `confid` without it
                                // counts as unknown. The load succeeds, the value stays at the
                                // default "0" and `locked` stays false although the text says
                                // true.
                                EXPECT_EQ(v.confid, "0");
                                EXPECT_FALSE(v.has_confid);
                                EXPECT_FALSE(v.locked);
                            }),
    load<RLockConfResult_t>("LockConfKeyWithBlank", R"({"confid ":"7","locked ":1})", true,
                            [](const RLockConfResult_t &v) {
                                // The same record with the blanks in place takes both values, and
                                // `locked` accepts 1 for true. Trimming the keys would change the
                                // wire form and break this row and the one before it.
                                EXPECT_EQ(v.confid, "7");
                                EXPECT_TRUE(v.locked);
                            }),
    load<RConfSummary_t>("ConfSummaryKeepsBlanks", "{}", true,
                         [](const RConfSummary_t &v) { EXPECT_EQ(v.confname, " "); }),
    load<RConfSummary_t>("ConfSummaryEmptyConfId", R"({"confid":""})", true,
                         [](const RConfSummary_t &v) { EXPECT_EQ(v.confid, ""); }),
    load<RTermSelected_t>("TermSelected", R"({"terminfo":{"terminalid":5},"bSelected":1})", true,
                          [](const RTermSelected_t &v) {
                              EXPECT_EQ(v.terminfo.terminalid, 5);
                              EXPECT_TRUE(v.bSelected);
                          }),
    load<RUId2ModeIds_t>("UId2ModeIdKeepsMode", R"({"uid2modeids":[{"uid":2}]})", true,
                         [](const RUId2ModeIds_t &v) {
                             // Entries may name a user without a mode. `modeid` then reads -1,
                             // which keeps it apart from a sent mode of 0.
                             ASSERT_EQ(v.uid2modeids.size(), 1u);
                             EXPECT_EQ(v.uid2modeids[0].uid, 2);
                             EXPECT_EQ(v.uid2modeids[0].modeid, -1);
                         }),
    load<RAddrBookLevelLimit_t>("LevelLimitRefusesText", R"({"level":"1"})", false,
                                [](const RAddrBookLevelLimit_t &v) { EXPECT_EQ(v.limit, -1); }),
    load<RRoomInfo_t>("RoomShareUserIdWide", R"({"shareUserId":8589934592,"isOpenVideo":0})", true,
                      [](const RRoomInfo_t &v) {
                          // 8589934592 is 2^33, so the member has to be 64 bits wide. Cut to 32
                          // bits it would become 0, which could pass for an ordinary id.
                          EXPECT_EQ(v.shareUserId, 8589934592LL);
                          EXPECT_FALSE(v.isOpenVideo);
                          // The defaults of this record are not all zero: showing the room name is
                          // on and `tranPower` is 1 unless the text says otherwise.
                          EXPECT_TRUE(v.isDisplayRoomName);
                          EXPECT_EQ(v.tranPower, 1);
                      }),
    load<RRoomInfo_t>("RoomShareUserIdRefusesText", R"({"shareUserId":"1"})", false),
    load<RRoomInfo_t>("RoomOddSpellingsExact", R"({"ownerSuid":5,"isEnableLive":true})", true,
                      [](const RRoomInfo_t &v) {
                          // Keys are compared letter by letter with the schema's own spelling.
                          // `ownerSuid` does not reach `owerSuid`, and `isEnableLive` does not
                          // reach `isEnablelive` because of one capital. The load still succeeds,
                          // so a renamed key shows only as a default and a flag left false.
                          EXPECT_EQ(v.owerSuid, 0);
                          EXPECT_FALSE(v.has_owerSuid);
                          EXPECT_FALSE(v.isEnablelive);
                      }),
    load<RTerminalInfo_t>("TerminalIsProIsInt", R"({"ispro":true})", false),
    load<RTerminalInfo_t>("TerminalBandwidthIsBool", R"({"protocoltype":1,"bandwidth":0})", true,
                          [](const RTerminalInfo_t &v) {
                              // `protocoltype` and `bandwidth` are switches in this record,
                              // whatever their names suggest, and take 1 and 0. `ispro` in the
                              // same record is an int and refuses `true` in the row above.
                              EXPECT_TRUE(v.protocoltype);
                              EXPECT_FALSE(v.bandwidth);
                          }),
    load<RVideosDevInfo_t>("VideosDevNameRefusesNumber",
                           R"({"videsInfo":[{"devid":"a","devname":3}]})", false),
    load<RMessageBoolString_t>("KvalueBoolFromInt", R"({"kvalue":1})", true,
                               [](const RMessageBoolString_t &v) { EXPECT_TRUE(v.kvalue); }),
    load<RMessageKeyValueType_t>("KvalueInt", R"({"kvalue":1})", true,
                                 [](const RMessageKeyValueType_t &v) { EXPECT_EQ(v.kvalue, 1); }),
    load<RMessageStringInt_t>("KvalueStringRefusesInt", R"({"kvalue":1})", false),
    load<RMessageBoolBool_t>("KvalueBoolRefusesText", R"({"kvalue":"1"})", false),
    load<RShareOperate_t>("ShareAudioIsInt", R"({"configure":{"sharedaudio":true}})", false),
    load<RStateError_t>("StateErrorNullFails", R"({"istate":4,"error":null})", false,
                        [](const RStateError_t &v) {
                            // `null` does not count as an absent key; it is a value of the wrong
                            // kind and fails the load. `istate` was stored before that and keeps
                            // its 4.
                            EXPECT_EQ(v.istate, 4);
                            // The flag is raised although the value was refused, so it means that
                            // the key was found and not that the value is usable. Flags can be
                            // relied on for values only after a load that returned true.
                            EXPECT_TRUE(v.has_error);
                        }),
    load<RLiveOptionNew_t>("LiveOptionWideIds", R"({"confId":4294967296,"liveId":-5})", true,
                           [](const RLiveOptionNew_t &v) {
                               // 4294967296 is 2^32 and needs a 64-bit member, and -5 shows the
                               // ids are signed. `RLiveSetInfo_t` in the next row has text under
                               // the same key `confId` and refuses this very number.
                               EXPECT_EQ(v.confId, 4294967296LL);
                               EXPECT_EQ(v.liveId, -5);
                           }),
    load<RLiveSetInfo_t>("LiveSetInfoIdsAreText", R"({"confId":4294967296})", false),
    load<RRecordState_t>("RecordStateBeyondInt", R"({"recstate":2147483648})", false),
    load<RRtcVoteListRequest_t>("VotePageIsText", R"({"data":{"current":1}})", false),
    load<RRSignStartReOptions_t>("SignStartDurationIsText", R"({"duration":"30"})", true),
    load<RRSignStartReOptions_t>("SignStartDurationRefusesNumber", R"({"duration":30})", false),
    load<RSignList_Response_t>(
        "SignListStopsAtSecond",
        R"({"group_list":[{"signCount":1},{"signCount":"2"}],"result":{"code":"200"}})", false,
        [](const RSignList_Response_t &v) {
            // The first entry is kept. The second is refused for its quoted "2" and leaves no
            // half-filled element behind.
            EXPECT_EQ(v.group_list.size(), 1u);
            // The failure inside the list ends the whole load, so `result` is not read although
            // its own text is valid. An empty code here means it was not reached, not that the
            // server sent none.
            EXPECT_EQ(v.result.code, "");
        }),
    load<RAnnotation_t>("AnnotationCoordinateRefusesInteger", R"({"leftuppoints_x":12})", false),
    load<RAnnotation_t>("AnnotationCoordinateDouble", R"({"leftuppoints_x":12.0,"labelid":3})",
                        true,
                        [](const RAnnotation_t &v) {
                            // Kinds are strict in both directions. A double member takes 12.0 but
                            // refuses 12 in the row above, so a writer has to keep the decimal
                            // point even for whole coordinates.
                            EXPECT_EQ(v.leftuppoints_x, 12.0);
                            // The text says `labelid`, the schema says `lableid`, so the 3 is
                            // dropped and the flag stays false.
                            EXPECT_EQ(v.lableid, 0);
                            EXPECT_FALSE(v.has_lableid);
                        }),
    load<RGroupMeetingRoomInfo_t>("GroupIdUnsignedWraps",
                                  R"({"groupId":-1,"groupType":3000000000})", true,
                                  [](const RGroupMeetingRoomInfo_t &v) {
                                      // An unsigned 32-bit member wraps a negative number: -1
                                      // becomes 2^32 - 1. Too large a number is treated
                                      // differently, for 4294967296 is refused in the next row and
                                      // does not wrap to 0.
                                      EXPECT_EQ(v.groupId, 4294967295u);
                                      // 3000000000 lies above the largest signed 32-bit value,
                                      // 2147483647, and below 2^32. It fits only because the
                                      // member is unsigned.
                                      EXPECT_EQ(v.groupType, 3000000000u);
                                  }),
    load<RGroupMeetingRoomInfo_t>("GroupIdBeyond32Bits", R"({"groupId":4294967296})", false),
    load<RExistGroup_t>("ExistGroupIsObject", R"({"existGroup":[]})", false),
    load<RPageRequest_t>("PageRequestReadsRequit", R"({"requestcount":4,"requitcount":2})", true,
                         [](const RPageRequest_t &v) { EXPECT_EQ(v.requitcount, 2); }),
    load<RParticipantIds_t>("ParticipantIdsFromInts", R"({"participants":[1,2]})", true),
    load<RParticipants_t>("ParticipantsRefuseInts", R"({"participants":[1,2]})", false),
    load<RParticipantStates_t>("ParticipantStatesRefuseInts", R"({"participants":[1,2]})", false),
    load<RParticipantIds_t>("ParticipantIdsRefuseObjects", R"({"participants":[{}]})", false),
    load<RParticipants_t>("ParticipantsEmptyArray", R"({"participants":[]})", true),
    load<RBeforeJoiningInfos_t>("SdkPartOnlyUnderItsKey", R"({"sdkinfos":{"adaptinfo":"a"}})", true,
                                [](const RBeforeJoiningInfos_t &v) {
                                    // `sdkinfos` and `sdkinofs` are different keys, and the whole
                                    // object under the unknown one is skipped, so nothing inside
                                    // it reaches the record.
                                    EXPECT_FALSE(v.has_sdkinofs);
                                    EXPECT_EQ(v.sdkinofs.adaptinfo, "");
                                    // `otherinfos` is absent from the text as well, and its
                                    // default has audio starting switched on.
                                    EXPECT_TRUE(v.otherinfos.isstartaudio);
                                }),
    load<RConferencesIndex_t>("IndexAssistChairsAreInts",
                              R"({"owner":1,"myself":2,"assistchairmans":["3"]})", false,
                              [](const RConferencesIndex_t &v) {
                                  // Both ids were stored before the quoted "3" was refused in the
                                  // array. Nothing is rolled back on failure, so a caller that
                                  // ignores the result works on a partly loaded record.
                                  EXPECT_EQ(v.owner, 1);
                                  EXPECT_EQ(v.myself, 2);
                              }),
    load<RRollCallTable_t>("RollCallTableWideId", R"({"id":8589934592})", true,
                           [](const RRollCallTable_t &v) { EXPECT_EQ(v.id, 8589934592LL); }),
    load<RRollCallTable_t>("RollCallTableIdRefusesFraction", R"({"id":1.5,"name":"x"})", false,
                           [](const RRollCallTable_t &v) { EXPECT_EQ(v.name, ""); }),
    load<RAudientStateChangeContent_t>(
        "AudientHandupIsInt", R"({"type":"1","isHandup":true})", false,
        [](const RAudientStateChangeContent_t &v) { EXPECT_EQ(v.type, "1"); }),
    load<RAudientStateChangeContent_t>("AudientTypeIsText", R"({"type":1})", false),
    load<AcceptToPresidium_t>("AcceptFromZero", R"({"bAccept":0})", true,
                              [](const AcceptToPresidium_t &v) { EXPECT_FALSE(v.bAccept); }),
    load<RSandripResult_t>("RestResultErrorCodeIsInt", R"({"errorCode":"0"})", false),
    load<RSandripDoamins_t>("DomainsCompanyFlagIsInt", R"({"isusedcompanyid":true})", false),
    load<RSandripGetVersionRsp_t>(
        "VersionCompanyFlagIsBool", R"({"isusedcompanyid":1})", true,
        [](const RSandripGetVersionRsp_t &v) { EXPECT_TRUE(v.isusedcompanyid); }),
    load<RSandripLoginRsp_t>("LoginSuidIsInt", R"({"suid":"123"})", false),
    load<RSandripLoginRsp_t>("LoginServersAreText", R"({"stserver":["a",1]})", false),
    load<RRtcUpdateConferenceInfoReq_t>("ConferencePasswordIsInt", R"({"confPwd":"0012"})", false),
    load<RRtcUpdateConferenceInfoReq_t>("ConferenceStartSwitchesDefaultOn", R"({"confPwd":12})",
                                        true,
                                        [](const RRtcUpdateConferenceInfoReq_t &v) {
                                            EXPECT_EQ(v.confPwd, 12);
                                            // A missing switch means on. To turn video off a
                                            // sender has to write `false`; leaving the key out is
                                            // not enough. The flag shows which of the two
                                            // happened.
                                            EXPECT_TRUE(v.isstartvideo);
                                            EXPECT_FALSE(v.has_isstartvideo);
                                        }),
    load<RSandripJoinMeetingRsp_t>("JoinAnswerConfTypeIsText", R"({"conftype":1})", false),
    load<RSandripJoinMeetingReq_t>("JoinRequestConfTypeIsInt", R"({"conftype":"1"})", false),
    load<RSandripMeetinghasPwsRsp_t>("HasPwdIsInt", R"({"hasPwd":true})", false),
    load<RRosterGroupItem_Request_t>(
        "RosterGroupIdIsText", R"({"roster_id":"r","groupid":5})", false,
        [](const RRosterGroupItem_Request_t &v) { EXPECT_EQ(v.roster_id, "r"); }),
    load<RRosterGroupItem_Request_t>("RosterTextPaging",
                                     R"({"ui_Options":{"currentPage":"2"},"group_id":"g"})", true,
                                     [](const RRosterGroupItem_Request_t &v) {
                                         // Paging is text in this request, and the next row
                                         // refuses the bare number 2 for the same key.
                                         EXPECT_EQ(v.ui_Options.currentPage, "2");
                                         EXPECT_EQ(v.ui_Options.pageSize, "");
                                         // `group_id` in the text is not the key of `groupid`, so
                                         // the "g" is dropped and the load still succeeds.
                                         EXPECT_EQ(v.groupid, "");
                                     }),
    load<RRosterGroupItem_Request_t>("RosterTextPagingRefusesNumber",
                                     R"({"ui_Options":{"currentPage":2}})", false),
    load<RRosterGroupItemNew_Request_t>("RosterNewIntegerPaging",
                                        R"({"ui_Options":{"currentPage":2}})", true,
                                        [](const RRosterGroupItemNew_Request_t &v) {
                                            // The newer request reads the same `ui_Options` with
                                            // integer paging. The text
                                            // `{"ui_Options":{"currentPage":2}}` loads here and is
                                            // refused by `RRosterGroupItem_Request_t`, so the two
                                            // types cannot stand in for each other.
                                            EXPECT_EQ(v.ui_Options.currentPage, 2);
                                            // An absent page size is -1 here and an empty string
                                            // in the text variant, so a check for a missing size
                                            // has to follow the type.
                                            EXPECT_EQ(v.ui_Options.pageSize, -1);
                                        }),
    load<RRosterGroupItemNew_Request_t>("RosterNewGroupIdIsInt", R"({"groupid":"5"})", false),
    load<RRosterDevRequests_t>("RosterDevListOddKeyOnly", R"({"roster_dev_request":[{}]})", true,
                               [](const RRosterDevRequests_t &v) {
                                   // The list answers to `roser_dev_requst` only. An entry sent
                                   // under `roster_dev_request` is skipped, which leaves an empty
                                   // list, a false flag and a successful load.
                                   EXPECT_TRUE(v.roser_dev_requst.empty());
                                   EXPECT_FALSE(v.has_roser_dev_requst);
                               }),
    load<RRosterGroup_t>("RosterGroupOrderKeyExact", R"({"orderNo":3,"name":"n"})", true,
                         [](const RRosterGroup_t &v) {
                             // `orderNo` is not the key of `order_no`, so -1 remains.
                             // `RRosterGroupNew_t` below does use the name `orderNo`, with a
                             // default of 9999, so the unset order differs between the two.
                             EXPECT_EQ(v.order_no, -1);
                             // The default id is the text "-1" and not a number, and the next row
                             // refuses an integer for it.
                             EXPECT_EQ(v.groupId, "-1");
                         }),
    load<RRosterGroup_t>("RosterGroupGroupIdIsText", R"({"groupId":1})", false),
    load<RBooksAuthority_Response_t>("AuthorityDefaultsToSuccess", "{}", true,
                                     [](const RBooksAuthority_Response_t &v) {
                                         // An empty object reads as success in this answer, since
                                         // `isSuccess` starts out true.
                                         EXPECT_TRUE(v.isSuccess);
                                         EXPECT_EQ(v.addrbook.upper.limit, -1);
                                     }),
    load<RBooksCount_Response_t>("CountDefaultsToFailure", "{}", true,
                                 [](const RBooksCount_Response_t &v) {
                                     // Here the same empty object reads as failure. The two
                                     // answers start from opposite values, so code handling both
                                     // cannot share one rule for a missing `isSuccess`.
                                     EXPECT_FALSE(v.isSuccess);
                                     EXPECT_EQ(v.bookId, "-1");
                                 }),
    load<RRosterMemberNewOptions_t>("MemberStatusIsText", R"({"status":1})", false),
    load<RRosterMembersIncrease_t>("IncreasePageIsText", R"({"currentPage":2})", false),
    load<RRosterMembersPage_t>("PagePageIsInt", R"({"currentPage":"2"})", false),
    load<RRosterMembersPage_t>(
        "PagePageFromInt", R"({"currentPage":2,"timestamp":8589934592})", true,
        [](const RRosterMembersPage_t &v) { EXPECT_EQ(v.timestamp, 8589934592LL); }),
    load<RRosterGroupNew_t>("GroupOrderKeyCamel", R"({"orderno":1})", true,
                            [](const RRosterGroupNew_t &v) { EXPECT_EQ(v.orderNo, 9999); }),
    load<RRostersTreeData_t>("TreeSuidIsInt", R"({"datas":{"a":{}},"mysuid":"1"})", false,
                             [](const RRostersTreeData_t &v) { EXPECT_EQ(v.datas.size(), 1u); }),
    load<RConferenceCallInvite_t>("CallInviteOddKeysExact",
                                  R"({"conferenceid":"c","secretkey":"k"})", true,
                                  [](const RConferenceCallInvite_t &v) {
                                      // One letter decides again: `conferenceid` and `secretkey`
                                      // do not match `confrenceid` and `secrectkey`, and both
                                      // members stay empty in a load that succeeds.
                                      EXPECT_EQ(v.confrenceid, "");
                                      EXPECT_EQ(v.secrectkey, "");
                                      // The nested terminal record was not sent either, and its
                                      // `deviceType` starts at 1.
                                      EXPECT_EQ(v.calltermInfo.deviceType, 1);
                                  }),
    load<RConferenceCallInvite_t>("CallInviteTermIdIsText", R"({"type":2,"trmid":5})", false,
                                  [](const RConferenceCallInvite_t &v) { EXPECT_EQ(v.type, 2); }),
    load<RDialUpProtocolItem_t>("DialUpKeysWithoutBlankIgnored",
                                R"({"label":"a","value":"v","status":1})", true,
                                [](const RDialUpProtocolItem_t &v) {
                                    // Within one record some keys end in a blank and some do not.
                                    // `label` and `status` are missed without it, while `value`
                                    // has no blank and arrives as "v".
                                    EXPECT_EQ(v.label, "");
                                    EXPECT_FALSE(v.has_label);
                                    EXPECT_EQ(v.value, "v");
                                    EXPECT_EQ(v.status, 0);
                                }),
    load<RDialUpProtocolItem_t>("DialUpKeysWithBlank", R"({"label ":"a","status ":1})", true,
                                [](const RDialUpProtocolItem_t &v) {
                                    // With the blanks in place both members load. Together with
                                    // the row above this fixes the exact spelling of each key.
                                    EXPECT_EQ(v.label, "a");
                                    EXPECT_EQ(v.status, 1);
                                }),
    load<RInviteOptions_t>("InviteKeysWithoutBlankIgnored", R"({"enabled":false,"note":3})", true,
                           [](const RInviteOptions_t &v) {
                               // The text says `false`, but under a key without the trailing
                               // blank, so the default `true` survives. Only `has_enabled` reveals
                               // that the value sent was not used.
                               EXPECT_TRUE(v.enabled);
                               EXPECT_FALSE(v.has_enabled);
                               EXPECT_EQ(v.note, 0);
                           }),
    load<RTranscriptionConfig_t>("TranscriptionKeyWithBlank", R"({"display":1,"display ":2})", true,
                                 [](const RTranscriptionConfig_t &v) { EXPECT_EQ(v.display, 2); }),
    load<RMeetListOption_t>("MeetOptionKeysWithoutBlankIgnored",
                            R"({"confPwd":"p","watermarkEnable":"1"})", true,
                            [](const RMeetListOption_t &v) {
                                EXPECT_EQ(v.confPwd, "");
                                // The default is the text "0". The member is text as well, so the
                                // next row, which has the blank in the key but an integer as
                                // value, is refused for its kind and not for its key.
                                EXPECT_EQ(v.watermarkEnable, "0");
                                EXPECT_FALSE(v.has_watermarkEnable);
                            }),
    load<RMeetListOption_t>("MeetOptionWatermarkIsText", R"({"watermarkEnable ":1})", false),
    load<RMeetListOtherMessage_t>("MeetOtherPermanentIsInt", R"({"permanentEnable":true})", false),
    load<RMeetListOtherMessage_t>("MeetOtherStartedFromInt", R"({"hasStarted":1})", true,
                                  [](const RMeetListOtherMessage_t &v) {
                                      // `hasStarted` is a bool and takes 1, whereas
                                      // `permanentEnable` in the same record is an int and refuses
                                      // `true` in the row above.
                                      EXPECT_TRUE(v.hasStarted);
                                      EXPECT_TRUE(v.audioEnable);
                                  }),
    load<ROperatorMettingListRequest_t>("OperatorRequestReadsOneMeeting",
                                        R"({"data":{"meetlist":{},"termit":{},"room":{}}})", true,
                                        [](const ROperatorMettingListRequest_t &v) {
                                            // Flags are kept per level. An object made of empty
                                            // objects still counts as present, while the
                                            // `meetoption` missing inside it is reported by its
                                            // own flag.
                                            EXPECT_TRUE(v.has_data);
                                            EXPECT_FALSE(v.data.has_meetoption);
                                        }),
    load<RCmdLists_t>("CmdListsRefuseTopLevelArray", R"([{"type":1,"itemList":[]}])", false,
                      [](const RCmdLists_t &v) { EXPECT_TRUE(v.cmdLists.empty()); }),
    load<RCmdLists_t>("CmdListsEmpty", R"({"cmdLists":[]})", true,
                      [](const RCmdLists_t &v) { EXPECT_TRUE(v.has_cmdLists); }),
    load<RRtcLayoutModeList_t>("LayoutModeKeepsDefaultConfig",
                               R"({"layoutModeList":[{"layoutStyle":[1]}]})", true,
                               [](const RRtcLayoutModeList_t &v) {
                                   ASSERT_EQ(v.layoutModeList.size(), 1u);
                                   // A reference into `v`, which lives in the running case for as
                                   // long as the check does, so nothing is copied.
                                   const auto &c = v.layoutModeList[0].layoutConfig;
                                   // The entry names only `layoutStyle`, yet the config beside it
                                   // is complete. Defaults reach down through `poll` and
                                   // `renderMark` to the alpha of the focus colour, so a changed
                                   // default at any of these depths shows here.
                                   EXPECT_EQ(c.rectState, 5);
                                   EXPECT_EQ(c.poll.duration, 120000);
                                   EXPECT_EQ(c.renderMark.focus.width, 1);
                                   EXPECT_EQ(c.renderMark.focus.color.a, 255);
                               }),
    load<RRtcLayoutConfig_t>("LayoutSelectStreamIsObject", R"({"selectStream":[1,2]})", false),
    load<RRtcLayoutMode_t>("LayoutStyleRefusesDouble", R"({"layoutStyle":[1.0]})", false),
    load<RPointF_t>("PointFRefusesInteger", R"({"x":3})", false),
    load<RPointF_t>("PointFDouble", R"({"x":3.0})", true),
    load<RSize_t>("SizeRefusesDouble", R"({"w":1.0,"h":2})", false,
                  [](const RSize_t &v) { EXPECT_EQ(v.h, 0); }),
    load<RTitleBarOptions_t>("TitleButtonKeepsOwnImages", R"({"closeBtn":{"normalImg":"x.png"}})",
                             true,
                             [](const RTitleBarOptions_t &v) {
                                 // A partial button replaces just the image it names. The hover
                                 // image and the visibility of the same button keep their
                                 // defaults, and so does the minimise button, which has images of
                                 // its own.
                                 EXPECT_EQ(v.closeBtn.normalImg, "x.png");
                                 EXPECT_EQ(v.closeBtn.hoverImg, "top_close_hover.png");
                                 EXPECT_EQ(v.minBtn.normalImg, "top_min_normal.png");
                                 EXPECT_TRUE(v.closeBtn.isVisible);
                             }),
    load<RTitleBarSize_t>("TitleSizeRefusesDouble", R"({"maxWidth":16777215.0})", false),
    load<RExtenderInit_t>("ExtenderInitUidIsText", R"({"uid":7})", false),
    load<RExtenderClient_t>("ExtenderClientUidIsInt", R"({"uid":"7"})", false),
    load<RExtenderScreen_t>(
        "ExtenderScreenAbilityDefaults", R"({"name":"s"})", true,
        [](const RExtenderScreen_t &v) { EXPECT_EQ(v.max_ability.decoding_num, 1); }),
    load<RShareAddressReq_t>("ShareAddressKeepsPwd", R"({"confId":"5"})", true,
                             [](const RShareAddressReq_t &v) { EXPECT_EQ(v.pwd, "0"); }),
    load<RFaceRecognitionConfig_t>(
        "FacePortIsInt", R"({"server_ip":"h","server_port":"1"})", false,
        [](const RFaceRecognitionConfig_t &v) { EXPECT_EQ(v.server_ip, "h"); }),
    load<RApp_t>("AppIdIsInt", R"({"appid":"1"})", false),
    load<RRecvStream_t>("RelayInfoRefusesInteger", R"({"audiostream":[{"relaymc_info":2}]})",
                        false),
    load<RRecvStream_t>(
        "RelayInfoDouble", R"({"audiostream":[{"relaymc_info":0.5}]})", true,
        [](const RRecvStream_t &v) { EXPECT_EQ(v.audiostream.at(0).relaymc_info, 0.5); }),
    load<RRecvStream_t>("H239StreamIsObject",
                        R"({"audiostream":[],"videostream":[{}],"h239stream":[]})", false,
                        [](const RRecvStream_t &v) { EXPECT_EQ(v.videostream.size(), 1u); }),
    load<REncodeParameter_t>("EncodeParameterPartial", R"({"encodeParam":{"height":1080}})", true,
                             [](const REncodeParameter_t &v) {
                                 // Only the height was sent, so the encode size becomes 1280 by
                                 // 1080. Nothing rescales the width to match; a sender that wants
                                 // another shape has to give both sides.
                                 EXPECT_EQ(v.encodeParam.width, 1280);
                                 EXPECT_EQ(v.encodeParam.height, 1080);
                                 EXPECT_EQ(v.encodeParam.fps, 30);
                                 // The capture parameters are a separate record and do not follow
                                 // the encode height: they stay at 720 while the other is 1080.
                                 EXPECT_EQ(v.collectParam.height, 720);
                                 EXPECT_EQ(v.encodeHighMaxBitrate, 3500);
                             }),
    load<RControlbarOptions_t>("ControlbarVisibleRefusesText", R"({"existBtn":{"isVisible":"no"}})",
                               false),
    load<RFtpServerInfo_t>("FtpPortIsText", R"({"host":"h","port":21})", false,
                           [](const RFtpServerInfo_t &v) { EXPECT_EQ(v.host, "h"); }),
    load<RSendFtpMsg_t>("FtpMessageTypeIsText", R"({"termids":[],"message":{"type":1}})", false),
    load<RJoinMeetingInfo_t>("JoinInfoSpecialTypeIsInt", R"({"appid":"a","speicalType":"1"})",
                             false, [](const RJoinMeetingInfo_t &v) { EXPECT_EQ(v.appid, "a"); }),
    load<RScreen_t>("ScreenHiddenByDefault", R"({"options":{"name":"n"}})", true,
                    [](const RScreen_t &v) { EXPECT_TRUE(v.options.is_hidden); }),
    load<RMode_t>("ModeIdCaseMatters", R"({"modeId":3,"options":{"modeid":4}})", true,
                  [](const RMode_t &v) {
                      // The two levels spell the key differently, `modeid` outside and `modeId`
                      // inside. The text has them the other way round, so neither number is taken
                      // and both members stay at -1.
                      EXPECT_EQ(v.modeid, -1);
                      EXPECT_FALSE(v.has_modeid);
                      EXPECT_EQ(v.options.modeId, -1);
                  }),
    load<RRtcLoginInReq_t>("LoginSecretKeyCaseMatters", R"({"secretkey":"k"})", true,
                           [](const RRtcLoginInReq_t &v) {
                               // The capital K matters. The login request loads without complaint
                               // but with an empty `secretKey`, and the flag is what shows it.
                               EXPECT_EQ(v.secretKey, "");
                               EXPECT_FALSE(v.has_secretKey);
                           }),
    load<RAppConfigModulePropsReq_t>("PropertyValuesAreText",
                                     R"({"props":{"options":{"a":"1","b":2}}})", false,
                                     [](const RAppConfigModulePropsReq_t &v) {
                                         // Map values must be text. The entry "a" is stored, then
                                         // the number under "b" is refused, and no entry for "b"
                                         // is left in the map.
                                         ASSERT_EQ(v.props.options.size(), 1u);
                                         // `at` works on a const map, where `operator[]` would not
                                         // compile because it may insert.
                                         EXPECT_EQ(v.props.options.at("a"), "1");
                                     }),
    // The main program's records.
    load<RSandripStartMeetingReq_t>(
        "StartRequestConftypeIsInt", R"({"conftype":2})", true,
        [](const RSandripStartMeetingReq_t &v) { EXPECT_EQ(v.conftype, 2); }),
    load<RSandripStartMeetingReq_t>("StartRequestConftypeRefusesText", R"({"conftype":"2"})",
                                    false),
    load<RSandripStartMeetingRsp_t>(
        "StartAnswerConftypeIsText", R"({"conftype":"2"})", true,
        [](const RSandripStartMeetingRsp_t &v) { EXPECT_EQ(v.conftype, "2"); }),
    load<RSandripStartMeetingRsp_t>("StartAnswerConftypeRefusesInt", R"({"conftype":1})", false),
    load<RAppGetPasswordCheckConfigReq_t>("PasswordCheckTypeIsInt", R"({"type":1,"appId":"x"})",
                                          true,
                                          [](const RAppGetPasswordCheckConfigReq_t &v) {
                                              // `type` is an integer in this request but text in
                                              // `RConfOptionReq_t` a few rows below, so the key
                                              // name alone does not settle the kind.
                                              EXPECT_EQ(v.type, 1);
                                              // The text has `appId` and this record wants
                                              // `appid`. `RConfTokenReq_t` below wants it the
                                              // other way round and takes "b" from `appId`.
                                              EXPECT_FALSE(v.has_appid);
                                          }),
    load<RAppGetPasswordCheckConfigReq_t>("PasswordCheckTypeRefusesText", R"({"type":"1"})", false),
    load<RConfOptionReq_t>("ConfOptionTypeIsText", R"({"type":"1"})", true,
                           [](const RConfOptionReq_t &v) { EXPECT_EQ(v.type, "1"); }),
    load<RConfOptionReq_t>("ConfOptionTypeRefusesInt", R"({"type":1})", false),
    load<RConfOptionRsp_t>("ConfOptionFlagsAreText", R"({"configVoteFlag":1})", false),
    load<RConfTokenReq_t>("ConfTokenAppIdCaseMatters", R"({"appid":"a","appId":"b"})", true,
                          [](const RConfTokenReq_t &v) { EXPECT_EQ(v.appId, "b"); }),
    load<RDomainPriority_t>("DomainPriorityKeepsDefault", R"({"addr":"h"})", true,
                            [](const RDomainPriority_t &v) {
                                // 9999 is what a host without a priority gets. The false flag
                                // separates it from a host that was given 9999.
                                EXPECT_EQ(v.priority, 9999);
                                EXPECT_FALSE(v.has_priority);
                            }),
    load<RConfInviteInfoReq_t>(
        "InviteRequestOnlyItsSpellings", R"({"thirdConfId":"7","appId":"a","companyId":"c"})", true,
        [](const RConfInviteInfoReq_t &v) {
            EXPECT_EQ(v.thirdConfId, "7");
            EXPECT_TRUE(v.has_thirdConfId);
            // `appId` and `companyId` do not match `addId` and `companyID`, so of the three keys
            // sent only `thirdConfId` is taken.
            EXPECT_FALSE(v.has_addId);
            EXPECT_FALSE(v.has_companyID);
            // Skipped keys are not carried along. The dump has the six keys of the schema in its
            // own spelling, and the "a" and "c" of the input are gone, so loading and writing
            // again loses them.
            EXPECT_EQ(dumpOf(v), R"({"addId":"","secretKey":"","thirdConfId":"7",)"
                                 R"("token":"","companyID":"","jsonp":""})");
        }),
    load<RExclusiveConfId_t>("ExclusiveConfIdIsLowerCase", R"({"conferenceId":"1"})", true,
                             [](const RExclusiveConfId_t &v) { EXPECT_FALSE(v.has_conferenceid); }),
    load<RNickNameState_t>("CaptionAlphaRefusesInteger", R"({"fontsize":12,"backgroundcoloral":0})",
                           false,
                           [](const RNickNameState_t &v) {
                               // The size was stored before the alpha was refused. 0 is an integer
                               // and the member is a float, so the sender has to write 0.0.
                               EXPECT_EQ(v.fontsize, 12);
                               // The flag is raised for a refused value here too. In the next row
                               // 1e39 exceeds the largest float, about 3.4e38, and is refused
                               // instead of becoming infinity, which leaves the member at 0.
                               EXPECT_TRUE(v.has_backgroundcoloral);
                           }),
    load<RNickNameState_t>("CaptionAlphaRefusesBeyondFloat", R"({"backgroundcoloral":1e39})", false,
                           [](const RNickNameState_t &v) { EXPECT_EQ(v.backgroundcoloral, 0.0f); }),
    load<RNickNameState_t>(
        "CaptionAlphaTakesFraction", R"({"backgroundcoloral":0.25})", true,
        [](const RNickNameState_t &v) { EXPECT_EQ(v.backgroundcoloral, 0.25f); }),
    load<RGeneralSetJoinInfo_t>("JoinInfoNestedStateMustBeObject", R"({"nickNameState":[]})",
                                false),
    load<RVersionCheckInfo_t>("VersionCheckIntRefusesFraction", R"({"isIndMatch":1.0})", false),
    load<RPluginLoadedInfo_t>("LoadFlagsAboutBoxLowerCase",
                              R"({"SorveniDllIsLoader":true,"sorveniDllIsLoader":false,)"
                              R"("meetingSubPluginsInfo":{"meetingListIsLoader":1}})",
                              true,
                              [](const RPluginLoadedInfo_t &v) {
                                  // Both spellings are in the text with opposite values. The
                                  // result is false and the flag is set, which proves the
                                  // lower-case key was read and the capitalised one ignored.
                                  EXPECT_FALSE(v.sorveniDllIsLoader);
                                  EXPECT_TRUE(v.has_sorveniDllIsLoader);
                                  EXPECT_TRUE(v.meetingSubPluginsInfo.meetingListIsLoader);
                              }),
    load<RCursorPos_t>("CursorNegativeCoordinates", R"({"cursorpos":{"x":-1920,"y":-5}})", true,
                       [](const RCursorPos_t &v) {
                           // Coordinates are signed, so negative positions load as they are and do
                           // not wrap as `userid` does in an earlier row.
                           EXPECT_EQ(v.cursorpos.x, -1920);
                           EXPECT_EQ(v.cursorpos.y, -5);
                       }),
    load<RMaxParticipants_t>("MaxParticipantsIsText", R"({"maxParticipants":25})", false,
                             [](const RMaxParticipants_t &v) {
                                 // The number 25 is refused because the member is text. The key
                                 // counts as seen while the value keeps its empty default, so the
                                 // flag on its own would mislead.
                                 EXPECT_TRUE(v.has_maxParticipants);
                                 EXPECT_EQ(v.maxParticipants, "");
                             }),
    load<RMemberListInviteNew_t>(
        "InviteCallOnlineFromInt", R"({"isCallOnLine":1})", true,
        [](const RMemberListInviteNew_t &v) { EXPECT_TRUE(v.isCallOnLine); }),
    load<RMemberListInvite_t>("InviteCallOnlineRefusesText", R"({"isCallOnLine":"true"})", false),
    load<RMemberListNew_t>("MemberPageTotalBeyondInt", R"({"total":2147483648,"currentPage":4})",
                           false,
                           [](const RMemberListNew_t &v) {
                               // 2147483648 is one more than the largest int. It is refused and
                               // not wrapped to a negative total.
                               EXPECT_TRUE(v.has_total);
                               // The page reads 1, its default, and not the 4 from the text, since
                               // decoding ended at `total`. After a failed load the flags show how
                               // far it came: `total` was reached, `currentPage` was not.
                               EXPECT_EQ(v.currentPage, 1);
                               EXPECT_FALSE(v.has_currentPage);
                           }),
    load<RRosterMemberNew_Request_t>("NewMemberRequestGroupIdIsInt", R"({"group_id":"4"})", false),
    load<RRosterNew_t>("NewRosterIdIsInt", R"({"roster_options":{"id":"3"},"groups":[{}]})", false,
                       [](const RRosterNew_t &v) {
                           // A refusal deep inside travels outward. The quoted id fails
                           // `roster_options`, which fails the whole record; the outer flag is
                           // already set by then, and `groups` is left untouched.
                           EXPECT_TRUE(v.has_roster_options);
                           EXPECT_TRUE(v.groups.empty());
                           EXPECT_FALSE(v.has_groups);
                       }),
    load<RRosterGroupOptions_t>("GroupTotalIsText", R"({"total":12})", false),
    load<RRosterItem_Request_t>(
        "RosterRequestPagingIsText",
        R"({"roster_id":"r","request_type":2,"ui_Options":{"currentPage":2}})", false,
        [](const RRosterItem_Request_t &v) {
            // Members ahead of the refused one keep their values, so the id and the request type
            // are there although the load failed on a page number nested in `ui_Options`.
            EXPECT_EQ(v.roster_id, "r");
            EXPECT_EQ(v.request_type, 2);
            EXPECT_TRUE(v.has_ui_Options);
        }),
    load<RRosterItem_t>("RosterItemWithoutRoster", R"({})", true,
                        [](const RRosterItem_t &v) { EXPECT_FALSE(v.has_roster); }),
    load<RRecordPermissionOption_t>("RecordPermissionIdIsText", R"({"recordId":5,"type":"t"})",
                                    false,
                                    [](const RRecordPermissionOption_t &v) {
                                        // The refused member is flagged and the one after it is
                                        // neither flagged nor filled, although its text "t" would
                                        // have been accepted.
                                        EXPECT_TRUE(v.has_recordId);
                                        EXPECT_FALSE(v.has_type);
                                        EXPECT_EQ(v.type, "");
                                    }),
    load<RRecordPerminnionMember_t>("RecordMembersOnlyResult", R"({"result":{"isSuccess":true}})",
                                    true,
                                    [](const RRecordPerminnionMember_t &v) {
                                        EXPECT_TRUE(v.result.isSuccess);
                                        // Without a member list the record still loads. An empty
                                        // array in its place is refused by the next row because
                                        // `member` is an object, so leaving the key out is the way
                                        // to send none.
                                        EXPECT_FALSE(v.has_member);
                                    }),
    load<RRecordPerminnionMember_t>("RecordMembersNeedObject", R"({"member":[]})", false),
    load<RTermVideoIdList_t>("TermVideoIdsInts", R"({"termid":3,"videoids":[1,2,"3"]})", false,
                             [](const RTermVideoIdList_t &v) {
                                 // A refused element ends the array but does not clear it: from
                                 // `[1,2,"3"]` the first two remain. After a failure the length of
                                 // an array therefore says nothing about how many elements were
                                 // sent.
                                 EXPECT_EQ(v.videoids, (std::vector<int>{1, 2}));
                             }),
    load<RShareCardList_t>("ShareCardsInOrder", R"({"shareCardList":[{"iIndex":2},{"name":"b"}]})",
                           true,
                           [](const RShareCardList_t &v) {
                               // Two entries that each name a different member. The second gets
                               // `iIndex` -1 and not the 2 of its neighbour, and the order of the
                               // text is kept.
                               ASSERT_EQ(v.shareCardList.size(), 2u);
                               EXPECT_EQ(v.shareCardList[0].iIndex, 2);
                               EXPECT_EQ(v.shareCardList[1].iIndex, -1);
                               EXPECT_EQ(v.shareCardList[1].name, "b");
                           }),
};

// `ValuesIn` copies the rows and `caseName` supplies the suffix, giving names such as
// `Schemas/RtcTypesLoad.BehavesAsItsSchemaSays/SelectVideoOneKey`. A new case needs only a new row
// in the table; nothing changes here.
INSTANTIATE_TEST_SUITE_P(Schemas, RtcTypesLoad, ::testing::ValuesIn(kLoads), caseName);

} // namespace
