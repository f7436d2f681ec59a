// Default dumps of the RTC message types whose defaults are not the plain
// zero, false and empty of their kinds. Peers and stored documents rely on
// these exact texts, so each row is the full compact text of a freshly
// constructed record.

#include "messages/tests/RtcTypesTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// Pins the exact text that a freshly constructed record of a message type dumps to. The table
// further down holds one row per type: the type's name, a function that builds and dumps a record,
// and the text expected from it. GoogleTest copies those rows and runs the same small test body
// for each, under a name taken from the row. Data flows one way, from the table through the dump
// function into a string comparison, and rows share no state, so one row can fail without touching
// the others. A change to a default, a key's spelling or the order of members shows up here as a
// changed text.
struct DefaultDumpCase
{
    // Record name without its namespace, as written in the row. It does double duty: PrintTo shows
    // it when a row is printed, and the name function at the end of the file turns it into the
    // last part of the test's name. It therefore has to be unique within the table and made up of
    // letters, digits and underscores, which a C++ type name already is. The pointer refers to a
    // string literal, so it stays valid for the whole run and the row owns nothing.
    const char *type;
    // Builds a new record and returns its text. The std::function hides which record type is
    // involved, and that is what lets rows for unrelated types sit in one plain array. Storing a
    // function instead of a finished string also puts off the work: no record is built while the
    // table is being initialised, so trouble in one type's constructor or dump appears inside that
    // type's own test and not before main has started.
    std::function<std::string()> dump;
    // The whole text, not a fragment, with no blanks between tokens. The comparison is by
    // characters, so member order counts as much as the values do. The way a number is printed
    // counts too: a floating-point member shows as 0.0 and an integer one as 0, so a member that
    // changes kind fails its row even if its value is still zero.
    const char *expected;
};

// Test names show the case, not the bytes of the parameter.
void PrintTo(const DefaultDumpCase &c, std::ostream *os)
{
    *os << c.type;
}

// Makes one row for the record type T. T appears in neither parameter, so the compiler can't
// deduce it and the caller has to name it, which the ROW macro does. T must be constructible from
// empty braces and must be a type dumpOf accepts; otherwise the row fails to compile. The type and
// the name are separate inputs here, and nothing in this function checks that they match. Going
// through the macro keeps them together, since it derives both from one word.
template <class T> DefaultDumpCase defaultDump(const char *type, const char *expected)
{
    // The braces fill the row by position: type, dump, expected. The first and last are both const
    // char *, so swapping those two fields in the struct would still compile and would quietly
    // exchange names and texts. The lambda captures nothing, because T is fixed by the template,
    // so the stored function refers to no local that could go out of scope. Every call makes its
    // own T{}, so no earlier use of a record can leak into the text.
    return {type, [] { return rtctest::dumpOf(T{}); }, expected};
}

// Writes the type once and uses it twice, as a template argument and, through #T, as a string.
// ROW(RCmdFormat_t, text) becomes defaultDump<slothjson::RCmdFormat_t>("RCmdFormat_t", text), so
// the displayed name has no namespace. Commas inside the JSON do no harm, because the preprocessor
// sees a string literal as one token. A comma outside a literal would split the arguments, so a
// type written with several template arguments would need an alias before it could be a row.
#define ROW(T, text) defaultDump<slothjson::T>(#T, text)

// Adds nothing to the GoogleTest base and exists to give the suite a name and a parameter type.
// TEST_P and the instantiation below both refer to the suite by this class name, so renaming it
// means changing all three places, and any test filter that mentions it. There is no SetUp because
// a row brings along everything its test needs.
class RtcTypesDefaultDump : public ::testing::TestWithParam<DefaultDumpCase>
{
};

// Defines the body once; by itself it runs nothing. The tests come into being when the
// instantiation at the end pairs this body with the table, so adding a type means adding a row and
// leaving this code alone. Loading is not exercised here: the body goes from record to text and
// never back, so a type whose defaults dump correctly may still need its own test for reading.
TEST_P(RtcTypesDefaultDump, FreshRecordDumpsItsDefaults)
{
    // The record is built, dumped and thrown away within this one statement. The left side is a
    // std::string, so comparing it with the const char * on the right compares contents and not
    // addresses. On a mismatch GoogleTest prints both texts, which for the long rows is the
    // quickest way to find the member that moved or changed.
    EXPECT_EQ(GetParam().dump(), GetParam().expected);
}

// Neighbouring literals are joined with nothing between them, so a row may break anywhere, but a
// stray blank at a break becomes part of the text. The j delimiter is needed:
// "rgba(255,255,255,255)" contains a parenthesis followed by a quote, which would end a plain raw
// string. Some keys end in a blank, such as "confid " and "locked ", and trimming them fails the
// row. Like-named keys need not share a default: avtype is 0 in RShareOperate_t's configure but 1
// in RStartScreenShare_t's. Nested defaults are spelled out again in each row that holds them, so
// one change may touch several rows.
const DefaultDumpCase kDefaultDumps[] = {
    ROW(RSelectVideoOptions_t,
        R"j({"rrectbindfuncversion":1,"pollduration":120000,"delaytimeoutduration":2000,)j"
        R"j("needdelayvideobase":360,"relayvideoreachbase":360,"isRenderLabel":true,"isRenderVideo":true,)j"
        R"j("isfilterNoVideo":false,"layout_version":2})j"),
    ROW(RNetCameraPresetpositionOptions_t,
        R"j({"action":-1,"presetid":-1,"presetname":"","uniqName":"","hw_uniqname":"","cardname":"",)j"
        R"j("cardtype":-1})j"),
    ROW(RNetScreen_t,
        R"j({"uid":-1,"w":0,"h":0,"scrennName":"","modeid":0,"macAddr":"","ip":""})j"),
    ROW(RDenoiseModeList_t, R"j({"selected":2,"list":[]})j"),
    ROW(RUserDeviceState_t,
        R"j({"code":0,"userid":18446744073709551615,"deviceId":"","state":0})j"),
    ROW(RCmdFormat_t, R"j({"type":0,"description":"zq"})j"),
    ROW(LurmontRect_t,
        R"j({"rectid":-1,"rectF":{"top_left":{"x":0.0,"y":0.0},"size":{"w":0.0,"h":0.0}},)j"
        R"j("rect":{"top_left":{"x":0,"y":0},"size":{"w":0,"h":0}},"recttype":3})j"),
    ROW(LurmontOptions_t,
        R"j({"modeid":0,"layoutstyle":0,"toSet":"","speaker_rectid":-1,"share_rectid":-1,"lock_rectid":-1,)j"
        R"j("local_rectids":[],"rects":[]})j"),
    ROW(RSelectOptions_t,
        R"j({"termsrcid":{"termid":-1,"videoid":0},"videotype":0,"isDelay":false,"replaceid":{"termid":-1,)j"
        R"j("videoid":0}})j"),
    ROW(RSDKTransOptions_t, R"j({"termid":-1,"videoid":-1,"trans_options":[]})j"),
    ROW(RRtcLayoutInfoRect_t,
        R"j({"rectid":-1,"recttype":-1,"termid":0,"videoid":0,"videopri":0,"contenttype":0,"optype":1,)j"
        R"j("nickname":"","polltime":0,"isR":0,"tersuid":0,"pollids":[]})j"),
    ROW(RRtcSDKZQLayoutInfo_t,
        R"j({"layouttype":0,"layoutmode":-1,"chairfollow":0,"panes":[],"terms":[],"mpinfo":{"channelid":0,)j"
        R"j("screens":[]}})j"),
    ROW(RRtcRectSelectBean_t,
        R"j({"rectId":0,"data":{"termId":0,"recyclingTime":0,"speakerLevel":0},"mode":0,"isBigRect":false,)j"
        R"j("priority":0})j"),
    ROW(RRtcPadScreenInfos_t, R"j({"screens":[]})j"),
    ROW(RConfSummary_t,
        R"j({"confmode":-1,"confid":" ","subject":" ","confname":" ","chairmanterid":-1,"chairmansuid":-1,)j"
        R"j("terid":-1,"isforcemute":false,"recstate":0,"share":{"projectID":0,"projectState":0}})j"),
    ROW(RLockConfResult_t, R"j({"op":"","status":false,"confid ":"0","msg":"","locked ":false})j"),
    ROW(RPageOptions_t, R"j({"currentPage":-1,"pageSize":-1})j"),
    ROW(RTerminalInfo_t,
        R"j({"termid":-1,"termname":"","ishandup":false,"suid":0,"isonline":false,"isChair":false,"ispro":0,)j"
        R"j("producttype":0,"ip":"","usertype":0,"fromtype":0,"termtype":0,"termaction":0,"protocoltype":false,)j"
        R"j("bandwidth":false,"devicetype":0,"audiostate":0,"videostate":0,"audioDev":[],"videoDev":[],)j"
        R"j("isCoHost":false,"videPw":1})j"),
    ROW(RTermDevInfo_t, R"j({"id":"0","pri":0,"name":"","state":0})j"),
    ROW(RAudientInfo_t,
        R"j({"suid":0,"termname":"","ishandup":false,"clientType":0,"deviceInfo":"","casToken":"false",)j"
        R"j("casId":""})j"),
    ROW(RVideoRspInfo_t,
        R"j({"code":0,"userid":18446744073709551615,"streamid":-1,"videoid":"","state":0})j"),
    ROW(RVideoReqParam_t,
        R"j({"streamid":-1,"videoid":"","videoprofiletype":-1,"videoaction":-1})j"),
    ROW(RVideoDevState_t, R"j({"videoInfo":{"devid":"","devname":""},"type":-1,"state":-1})j"),
    ROW(RConfiguration_t,
        R"j({"appid":"","domains":"","prodomains":"","procompanyid":"","secretkey":"","apiver":-1,"appver":"",)j"
        R"j("appendinfo":"","supportserver6":false,"isuseprodomain":false})j"),
    ROW(RShareOperate_t,
        R"j({"mode":1,"shareoperate":0,"sharetype":0,"screenname":"","userId":0,"configure":{"avtype":0,)j"
        R"j("sharedaudio":0,"isPauseSendDualVideo":false,"isAllowMark":false,"allow_share_actor":0,)j"
        R"j("shareLimitTimes":0,"isWaterMark":false,"framerate":5,"profiletype":0}})j"),
    ROW(RLives_Response_t, R"j({"token":"","isSuccess":true,"code":"","data":{"list":[]}})j"),
    ROW(RVoteMsg_t, R"j({"type":"0","content":{"surveyId":"0","confid":"0"}})j"),
    ROW(RPlatformConf_t, R"j({"platformId":"","confid":""})j"),
    ROW(RJoinConfResult_t,
        R"j({"stermid":0,"result":{"isok":false,"error":{"cur_error":0,"brief_reason":"","detail_reason":""}}})j"),
    ROW(RExitTermInfo_t,
        R"j({"exitTerm":{"termInfo":{"suid":0,"termName":"","userDomain":""},"userGroup":{"confDomain":"",)j"
        R"j("confId":"","groupId":0,"groupType":0,"groupName":""}},"exitreason":""})j"),
    ROW(RPageRequest_t,
        R"j({"type":0,"identity":0,"ncount":0,"index":0,"requitcount":0,"seek":"","pageNextOrPrev":1})j"),
    ROW(RTermStatePage_t,
        R"j({"items":[],"ncount":0,"seek":"","type":0,"requestcount":0,"pageNextOrPrev":1})j"),
    ROW(RSharePerConfigure_t,
        R"j({"flags":0,"is_pause":false,"is_allow_mark":false,"allow_share_actor":0,"share_limit_times":0,)j"
        R"j("isWaterMark":false})j"),
    ROW(RBeforeJoiningOtherInfos_t,
        R"j({"tername":"","domain":"","appid":"","serverid":"","nickname":"","davevod":0,"paastoken":"",)j"
        R"j("isstartvideo":true,"isstartaudio":true,"confpwd":"","confname":"","confid":"","subject":"",)j"
        R"j("specialtype":0,"screentype":0,"termType":0,"avtype":1,"sharedaudio":0,"scheduling":1,)j"
        R"j("companyId":"","isInviteJoin":false})j"),
    ROW(RConfContent_t, R"j({"confid":"0","content":{"askForPresidiumStatus":""}})j"),
    ROW(AcceptToPresidium_t,
        R"j({"confid":"","bAccept":true,"appId":"","token":"","userIds":"","terId":""})j"),
    ROW(RSandripResult_t, R"j({"code":"","errorCode":0,"isSuccess":false,"des":""})j"),
    ROW(RRestfulGatWayRsp_t,
        R"j({"result":{"code":"","errorCode":0,"isSuccess":false,"des":""},"roomsInfo":[]})j"),
    ROW(RRtcCompanyConfigInMeetingRsp_t,
        R"j({"result":{"code":"","errorCode":0,"isSuccess":false,"des":""},"recordTip":"0","display":0,)j"
        R"j("confInviteTemplate":"","confDis":0,"transcription":{"display ":0}})j"),
    ROW(RRtcConfProperty_t,
        R"j({"suid":"","nickname":"","chairmanName":"","confId":"","confName":"","confPwd":"","thirdConfId":"",)j"
        R"j("confType":"","startTime":"","endTime":"","startType":"","anonymous":"","maxTerm":"",)j"
        R"j("audioEnable":"","videoEnable":"","permanentEnable":"","ctrlUserId":"","ctrlPwd":"",)j"
        R"j("micAutoEnable":"","camaraAutoEnable":"","encryptAlg":"","autoRec":"","confCategory":"",)j"
        R"j("confStatus":"1","callwaitState":"1"})j"),
    ROW(RSandripInviteReq_t,
        R"j({"invite_t":{"appid":"","token":"","confId":"","confPws":"","secretKey":"","terName":"","terId":"",)j"
        R"j("participants":"","rooms":"","msgType":"","companyId":"","callOption":"","jsonp":"",)j"
        R"j("inviteType":"0"},"sendMsg":""})j"),
    ROW(RRosterGroup_t,
        R"j({"groupId":"-1","pid":"-1","name":"","visibility":-1,"status":-1,"timestamp":"","order_no":-1})j"),
    ROW(RGroupList_t, R"j({"group_list":[],"total":0,"currentpage":0})j"),
    ROW(RMemberList_t, R"j({"member_list":[],"total":0,"currentPage":1})j"),
    ROW(RRosterGroupItemNew_Request_t,
        R"j({"head":{"appId":"","token":"","secretKey":"","serviceId":""},"domains":{"addr":"","proxyaddr":"",)j"
        R"j("companyid":"","version":"","isusedcompanyid":0,"corporationcode":"","enterprisecode":""},)j"
        R"j("roster_id":"","groupid":0,"request_type":0,"timestamp_group":"","timestamp_member":"",)j"
        R"j("ui_Options":{"currentPage":-1,"pageSize":-1}})j"),
    ROW(RRosterGroupNew_t,
        R"j({"id":-1,"parentId":-1,"name":"","visibility":-1,"status":-1,"orderNo":9999,"timestamp":0})j"),
    ROW(RRosterGroupsMembers_treeData_t,
        R"j({"groups":{"group_map":{},"group_list":[]},"members":{"member_list":[],"total":0,"currentPage":1},)j"
        R"j("child":{}})j"),
    ROW(RRosterFinishedNotice_t,
        R"j({"have_changed":true,"isFromDev":false,"result":{"isok":false,"error":{"cur_error":0,)j"
        R"j("brief_reason":"","detail_reason":""}}})j"),
    ROW(RRostersMapData_t, R"j({"datas":{},"rosters":{"list":[]}})j"),
    ROW(RConferenceCallInvite_t,
        R"j({"type":1,"confrenceid":"","trmid":"0","termname":"","companyId":"","suid":0,"devicetype":0,)j"
        R"j("appid":"","secrectkey":"","token":"","calltermInfo":{"protocoltype":1,"videoprotocoltype":"",)j"
        R"j("audioprotocoltype":"","deviceType":1,"bandwidth":0,"ip":"","mcuconfrenceid":"",)j"
        R"j("mcuconferencepwd":"","gateway":"","transport":""}})j"),
    ROW(RDialUpInvitedInfo_t,
        R"j({"result":{"isSuccess":false,"errorCode":0,"code":""},"data":{"audiolist":[],"videolist":[]}})j"),
    ROW(RVideoWaterMarkInfo_t,
        R"j({"refreshtime":"","result":{"istate":0,"error":{"cur_error":0,"brief_reason":"",)j"
        R"j("detail_reason":""}},"watermarkinfo":{"isEnable":1,"watermarkdetails":{"user_nickname":"",)j"
        R"j("user_account":"","user_phone":"","user_email":"","conf_subject":"","conf_name":"",)j"
        R"j("current_date":"","user_customize":"","user_customize_text":""}}})j"),
    ROW(RStartScreenShare_t,
        R"j({"mode":1,"screenname":"","sharehwnd":0,"configure":{"avtype":1,"sharedaudio":0,"sharestate":0,)j"
        R"j("shareallowmark":0,"isPauseSendDualVideo":false}})j"),
    ROW(RScreen_t, R"j({"id":-1,"options":{"id":-1,"name":"","is_init":false,"is_hidden":true,)j"
                   R"j("resolution":{"top_left":{"x":0,"y":0},"size":{"w":0,"h":0}},"modeid":-1,)j"
                   R"j("ip_options":{"is_valid":false,"ip":""}}})j"),
    ROW(RScreens_t, R"j({"max_count":1,"screens":[]})j"),
    ROW(RAppConfigModule_t, R"j({"name":"","type":"","options":{"options":{}},"child":{}})j"),
    ROW(RApp_t,
        R"j({"appid":0,"options":{"login":{"login_enabled":true,"client_type":"","ishavedbus":false,"ip":"",)j"
        R"j("simpleLoginIp":"","client_id":"","client_secret":"","autoupdate":true},"invite":{"enabled ":true,)j"
        R"j("messagecenter ":0,"terminal_enabled ":true,"dial_enabled ":true,"copyInvitationLink_enabled ":true,)j"
        R"j("note ":0,"emile ":0,"oa ":0,"inviteTypeMsg":""},"ftp":{"filetrans_fuc":false},)j"
        R"j("cmds":{"cmd_formats":[]},"localscreen":{"show_local":true},"plugin":{"addressbook":true,)j"
        R"j("devicedetection":true,"invitation":true,"livelist":true,"recordlist":true,"personalsetting":true,)j"
        R"j("kestiva":true,"systemsetting":true,"versionupdate":true,"meeting":true,"schedulemeeting":true,)j"
        R"j("meetlist":true,"callin":true},"meeting":{"subtitle_enabled":false,"callwait_enabled":false,)j"
        R"j("live_enabled":false,"chat_enabled":false,"mastersync_enabled":false}},)j"
        R"j("screenThreshold":{"maxcount":1}})j"),
    ROW(RCmdList_t, R"j({"type":0,"itemList":[]})j"),
    ROW(RFtpServerInfo_t, R"j({"host":"","port":"","username":"","pwd":""})j"),
    ROW(RControlbarOptions_t,
        R"j({"existBtn":{"text":"end","normalImg":"start_end_normal.png","hoverImg":"start_end_hover.png",)j"
        R"j("isExistMeet":true,"isFileTransfer":false,"isVisible":true}})j"),
    ROW(RRecvAudioStream_t,
        R"j({"id":0,"codecname":"","samplerate":0,"bitrate":0,"reccodecchs":0,"relaymc_info":0.0,"loserate":0})j"),
    ROW(RSendVideoStream_t,
        R"j({"bitrate":0,"encode_options":{"width":1280,"height":720,"resolution":720,"fps":30}})j"),
    ROW(RVideoOptions_t,
        R"j({"video":{"type":0,"subtype":0,"devicePresetPosition":{"hw_uniqname":"","uniqName":"","type":0,)j"
        R"j("action":-1,"CardPresetpositionOption":[],"PresetpositionOption":[]},"options":{"id":-1,"pri":0,)j"
        R"j("name":"","showname":"","uniqename":"","controlTypes":0,"hardwareId":"","state":0,"controlType":0,)j"
        R"j("protocolType":0,"isOnline":false,"isRegester":false,"miorror":0,"acquisitionCardoptions":[]}},)j"
        R"j("capture_options":{"width":1280,"height":720,"resolution":720,"fps":30},"editname":"",)j"
        R"j("deviceUrl":"","isSendConference":false,"isPreview":false})j"),
    ROW(RRtcLayoutModeList_t, R"j({"layoutModeList":[]})j"),
    ROW(RRtcMarkBorder_t,
        R"j({"visible":true,"width":1,"color":{"r":255,"g":255,"b":255,"a":255}})j"),
    ROW(RRectF_t, R"j({"top_left":{"x":0.0,"y":0.0},"size":{"w":0.0,"h":0.0}})j"),
    ROW(SubtitleInfo_t,
        R"j({"displaytime":0,"rollspeed":0,"msgpos":0,"msgfontsize":0,"msgcolor":"0","msgbgcolor":"0",)j"
        R"j("enableMsgBg":false,"enablemsgroll":true})j"),
    ROW(RLiveStateNotice_t, R"j({"confid":"0","content":{"state":0}})j"),
    ROW(RModeRenders_t, R"j({"renderBeans":[]})j"),
    ROW(RExtenderClient_t,
        R"j({"uid":-1,"mac_addr":"","options":{"name":"","is_hidden":true,"modeid":-1}})j"),
    ROW(RShareAddress_t,
        R"j({"confId":"0","pwd":"0","netaddress":"0","proxyaddress":"0","confcompanyid":"0","sharetype":0})j"),
    ROW(ZQAIVideoCfgParameter_t,
        R"j({"show_location":{"space_pixel":0,"left":false,"right":false,"top":false,"bottom":false},)j"
        R"j("show_enables":{"name":false,"department":false,"title":false},"font":{"size":0,"color":0},)j"
        R"j("bg_color":0})j"),
    ROW(RTitleBarOptions_t,
        R"j({"logoLabel":{"size":{"minWidth":0,"minHeight":0,"maxWidth":16777215,"maxHeight":16777215},)j"
        R"j("image":"tolvane-logo-w.png","isVisible":true},"titleLabel":{"text":{"font":"16px Microsoft YaHei",)j"
        R"j("color":"rgba(255,255,255,255)","text":""},"isVisible":true},)j"
        R"j("netLabel":{"text":{"font":"16px Microsoft YaHei","color":"rgba(255,255,255,255)","text":""},)j"
        R"j("generalImg":"net_general.png","goodImg":"net_good.png","poorImg":"net_poor.png","isVisible":true},)j"
        R"j("minBtn":{"text":{"font":"16px Microsoft YaHei","color":"rgba(255,255,255,255)","text":""},)j"
        R"j("size":{"minWidth":0,"minHeight":0,"maxWidth":16777215,"maxHeight":16777215},)j"
        R"j("normalImg":"top_min_normal.png","hoverImg":"top_min_hover.png","isVisible":true},)j"
        R"j("maxBtn":{"text":{"font":"16px Microsoft YaHei","color":"rgba(255,255,255,255)","text":""},)j"
        R"j("size":{"minWidth":0,"minHeight":0,"maxWidth":16777215,"maxHeight":16777215},)j"
        R"j("normalImg":"top_max_normal.png","hoverImg":"top_max_hover.png","isVisible":true},)j"
        R"j("normalBtn":{"text":{"font":"16px Microsoft YaHei","color":"rgba(255,255,255,255)","text":""},)j"
        R"j("size":{"minWidth":0,"minHeight":0,"maxWidth":16777215,"maxHeight":16777215},)j"
        R"j("normalImg":"top_reduce_normal.png","hoverImg":"top_reduce_hover.png","isVisible":true},)j"
        R"j("closeBtn":{"text":{"font":"16px Microsoft YaHei","color":"rgba(255,255,255,255)","text":""},)j"
        R"j("size":{"minWidth":0,"minHeight":0,"maxWidth":16777215,"maxHeight":16777215},)j"
        R"j("normalImg":"top_close_normal.png","hoverImg":"top_close_hover.png","isVisible":true},)j"
        R"j("meetingInfoBtn":{"text":{"font":"16px Microsoft YaHei","color":"rgba(255,255,255,255)","text":""},)j"
        R"j("isVisible":true}})j"),
    // The main program's records, written out from their tables by hand.
    ROW(RPluginLoadedInfo_t,
        R"j({"personalSettingDllIsLoader":false,"meetingDllIsLoader":false,"addressBookDllIsLoader":false,)j"
        R"j("liveListDllIsLoader":false,"kestivaDllIsLoader":false,"systemSettingDllIsLoader":false,)j"
        R"j("deviceDetectionDllIsLoader":false,"sorveniDllIsLoader":false,"versionUpdateDllIsLoader":false,)j"
        R"j("callInDllIsLoader":false,"invitationDllIsLoader":false,"meetingSubPluginsInfo":{"defaultPage":"",)j"
        R"j("joinMeetingIsLoader":false,"startMeetingIsLoader":false,"scheduleMeetingIsLoader":false,)j"
        R"j("meetingListIsLoader":false},"addressBookPluginsInfo":{"addressBookDllIsLoader":false,)j"
        R"j("rosterDataFinished":false}})j"),
    ROW(RCursorPos_t, R"j({"cursorpos":{"x":0,"y":0}})j"),
    ROW(RVersionCheckInfo_t,
        R"j({"versionNum":"","downloadUrl":"","updateLog":"","releaseDate":"","isForce":false,)j"
        R"j("networkerror":false,"relativePath":"","platInd":"","isIndMatch":-1,"isVerSupport":-1,)j"
        R"j("isPlatMix":-1,"canLogin":-1,"downloadwithStartFuncUrl":"","unSupportInfo":"",)j"
        R"j("installpackage":-1})j"),
    ROW(RSandripStartMeetingReq_t,
        R"j({"appid":"","secretkey":"","token":"","serviceid":"","confid":"","confpwd":"","livepwd":"",)j"
        R"j("thirdconfid":"","starttime":"","endtime":"","conftype":1,"starttype":3,"version3":"","id3":"",)j"
        R"j("anonymous":"","confname":"","maxterm":"","audioenable":"","videoenable":"",)j"
        R"j("permanentenable":"","ctrluserid":"","ctrlpwd":"","participants":"","rooms":"",)j"
        R"j("micautoenable":"1","cameraautoenable":"0","encryptalg":"","msgtype":"","companyid":"",)j"
        R"j("usertype":"","clientip":"","serial":"","calloption":""})j"),
    ROW(RSandripStartMeetingRsp_t,
        R"j({"result":{"code":"","errorCode":0,"isSuccess":false,"des":""},"paastoken":"","confid":"",)j"
        R"j("starttime":"","endtime":"","thirdconfid":"","conftype":"","confstarttype":"","mcaddr":"",)j"
        R"j("relaymcaddr":"","relaymcinfo":"","relayserver":[],"timestamp":"","tak":"","oci":"",)j"
        R"j("davevod":"","paasnickname":"","hasstarted":"","videoenable":"","audioenable":"",)j"
        R"j("micautoenable":"","cameraautoenable":"","encryptalg":"","confpwd":"","usertype":"",)j"
        R"j("mediagroupid":0,"playaddrprefix":"","pulladdrprefix":"","relaymcinfos":[],"level":1,)j"
        R"j("stserver":[],"relatedcompanys":[],"subject":"","companyid":""})j"),
    ROW(RServerDomainInfo_t,
        R"j({"server_info":{"addr":"","proxyadd":"","addr_invite_url":"","proxyaddr_invite_url":"",)j"
        R"j("confid":"","fullconfid":"","pwd":"","confcompanyid":"","isequallogincompanyid":false,)j"
        R"j("confdomainversion":0,"fullinviteinfo":""},"domain_info":""})j"),
    ROW(RDomainPriority_t, R"j({"addr":"","version":"","companyid":"","priority":9999})j"),
    ROW(RAppGetPasswordCheckConfigReq_t, R"j({"appid":"","secretkey":"","token":"","type":1})j"),
    ROW(RAppGetVersionReq_t, R"j({"secretkey":"","token":"","i18n":"","companyid":""})j"),
    ROW(RConfInviteInfoReq_t,
        R"j({"addId":"","secretKey":"","thirdConfId":"","token":"","companyID":"","jsonp":""})j"),
    ROW(RConfPropertyInvite_t,
        R"j({"confProperty":{"suid":"","nickname":"","chairmanName":"","confId":"","confName":"",)j"
        R"j("confPwd":"","thirdConfId":"","confType":"","startTime":"","endTime":"","startType":"",)j"
        R"j("anonymous":"","maxTerm":"","audioEnable":"","videoEnable":"","permanentEnable":"",)j"
        R"j("ctrlUserId":"","ctrlPwd":"","micAutoEnable":"","camaraAutoEnable":"","encryptAlg":"",)j"
        R"j("autoRec":"","confCategory":"","confStatus":"1","callwaitState":"1"},"livePwd":"",)j"
        R"j("participants":"","rooms":"","msgType":""})j"),
    ROW(RCompanyConfig_t,
        R"j({"result":{"code":"","errorCode":0,"isSuccess":false,"des":""},"isShowWatermakrSpan":"",)j"
        R"j("isShowTranscription":""})j"),
    ROW(RMeetingPageConfSummary_t,
        R"j({"confid":"","confname":"","starttime":"","companyid":"","ispeer":true})j"),
    ROW(RStartMeetingParam_t,
        R"j({"isUseMyConference":false,"appid":"","uid":"","token":"","nickname":"","conferenceId":"",)j"
        R"j("pwd":"","domain":"","serverId":"","bstartvideo":true,"bstartaudio":true,"bdisconaudio":false})j"),
    ROW(RNickNameState_t,
        R"j({"fontsize":0,"fontcolorr":0,"fontcolorg":0,"fontcolorb":0,"backgroundcolorr":0,)j"
        R"j("backgroundcolorg":0,"backgroundcolorb":0,"changecolor":0,"backgroundcolora":0,)j"
        R"j("backgroundcoloral":0.0})j"),
    ROW(RConfOptionRsp_t,
        R"j({"result":{"code":"","errorCode":0,"isSuccess":false,"des":""},"configVoteFlag":"0",)j"
        R"j("sysConfigSignEnable":"0"})j"),
    ROW(RMemberListNew_t, R"j({"member_list":[],"total":0,"currentPage":1})j"),
    ROW(RRostersTreeData_t, R"j({"datas":{},"mysuid":0,"rosters":{"list":[]}})j"),
    ROW(RInviteRosterMemberList_t,
        R"j({"rmemberlist_t":{"member_list":[],"total":0,"currentPage":1},"invitationuioption_t":)j"
        R"j({"callinvitation":0,"parorter":0,"rpoint":{"x":0,"y":0},"rsize":{"w":0,"h":0},)j"
        R"j("invisible":false}})j"),
    ROW(RRosterItem_Request_t,
        R"j({"head":{"appId":"","token":"","secretKey":"","serviceId":""},"domains":{"addr":"",)j"
        R"j("proxyaddr":"","companyid":"","version":"","isusedcompanyid":0,"corporationcode":"",)j"
        R"j("enterprisecode":""},"roster_id":"","request_type":0,"ui_Options":{"currentPage":"",)j"
        R"j("pageSize":""}})j"),
    ROW(RRosterMemberNew_Request_t,
        R"j({"head":{"appId":"","token":"","secretKey":"","serviceId":""},"domains":{"addr":"",)j"
        R"j("proxyaddr":"","companyid":"","version":"","isusedcompanyid":0,"corporationcode":"",)j"
        R"j("enterprisecode":""},"roster_id":"","group_id":0,"member_id":0,"request_type":0,)j"
        R"j("ui_Options":{"currentPage":-1,"pageSize":-1}})j"),
    ROW(RTermVideoIdList_t, R"j({"termid":0,"videoids":[]})j"),
    ROW(RShareCard_t, R"j({"iIndex":-1,"path":"","name":"","hardId":""})j"),
    ROW(RAcquisitionCard_t,
        R"j({"type":-1,"cardType":-1,"uniqename":"","controlTypes":0,"controlType":0,"protocolType":0,)j"
        R"j("termid":0,"srcid":0,"priority":0,"acquisitionCardoptions":[]})j"),
};
// The table's shorthand ends with it, so that no file compiled after this one
// in a batch (unity builds) finds ROW taken.
#undef ROW

// Pairs the table with the test body. ValuesIn takes the array's length from its type, so a new
// row is picked up without a count to maintain. A full test name reads
// UnusualDefaults/RtcTypesDefaultDump.FreshRecordDumpsItsDefaults/RCmdFormat_t, which can be
// passed to a filter to run a single type. Without the name function the last part would be the
// row's index, 5 for that type, and inserting a row near the top would rename the tests after it.
INSTANTIATE_TEST_SUITE_P(UnusualDefaults, RtcTypesDefaultDump, ::testing::ValuesIn(kDefaultDumps),
                         [](const ::testing::TestParamInfo<DefaultDumpCase> &info) {
                             // GoogleTest checks these names when it registers the tests and stops
                             // the program on a duplicate or on a character other than a letter,
                             // digit or underscore. A second row for a type already in the table
                             // would therefore stop the whole test program, not merely fail one
                             // test. A type that needs two texts needs a different name for the
                             // second, or a test of its own.
                             return std::string(info.param.type);
                         });

} // namespace
