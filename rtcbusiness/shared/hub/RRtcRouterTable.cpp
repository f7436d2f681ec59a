#include "rtcbusiness/shared/hub/RRtcRouterTable.h"

namespace Zq {
namespace RRtc {

const std::vector<std::string> &sharedSideEventTopics()
{
    // clang-format off
    static const std::vector<std::string> topics = {
    "rrazuvoda:live:lives", "rrazuvoda:live:lives:id", "rrazuvoda:live:lives:id:start_time", "rrazuvoda:live:lives:id:chairman", "rrazuvoda:live:lives:id:info", "rrazuvoda:live:lives:id:subject", "rrazuvoda:live:lives:id:relative_url", "rrazuvoda:live:lives:id:url", "rrazuvoda:live:lives:id:conf_id", "rrazuvoda:live:lives:id:is_public", "rrazuvoda:live:lives:id:pwd", "rrazuvoda:live:lives:id:playing_status", "rrazuvoda:live:lives:id:domain", "rrazuvoda:live:lives:id:status_change", "conferences:meetlist:meets", "conferences:meetlist:id", "conferences:meetlist:id:detial", "rrazuvoda:rrosters", "rrazuvoda:rrosters:page", "rrazuvoda:rrosters:books", "rrazuvoda:rrosters:count", "rrazuvoda:rrosters:id", "rrazuvoda:rrosters:dev", "rrazuvoda:rrosters:id:groups", "rrazuvoda:rrosters:id:groups:page", "rrazuvoda:rrosters:id:members:page", "rrazuvoda:rrosters:id:groups:dev", "rrazuvoda:rrosters:id:members:dev", "rrazuvoda:rrosters:id:groups:id", "rrazuvoda:rrosters:id:groups:id:members", "rrazuvoda:rrosters:id:groups:id:members:id", "rrazuvoda:rrosters:terminals", "rrazuvoda:rrosters:authority", "conferences:schedulemeeting:terminals", "conferences:schedulemeeting:terminalsdev", "conferences:schedulemeeting:addressbook", "conferences:mostrel:meetingcallin", "conferences:mostrel:meetingcallin:leave", "conferences:mostrel:meetingcallin:option", "conferences:invite:terminalsinvite", "rrazuvoda:dictionary:dictionarys"};
    // clang-format on
    return topics;
}

namespace {

std::vector<std::string> withSharedSideEventTopics(std::initializer_list<const char *> own)
{
    std::vector<std::string> topics = sharedSideEventTopics();
    topics.insert(topics.end(), own.begin(), own.end());
    return topics;
}

} // namespace

const std::vector<std::string> &routerRuleEndpoints(const std::string &processClass)
{
    static const std::vector<std::string> none;
    for (const RRtcRouterRuleEntry &rule : routerRuleTable())
        if (rule.processClass == processClass)
            return rule.endpoints;
    return none;
}

const std::vector<RRtcRouterRuleEntry> &routerRuleTable()
{
    // clang-format off
    static const std::vector<RRtcRouterRuleEntry> table = {
    {"RRtcTerminalProcess",
     {"terminals", "terminals:paticipants", "terminals:id"}},
    {"RRtcTerminalStatusProcess",
     {"terminals:id:states", "terminals:id:states:audio", "terminals:id:states:nickname", "terminals:id:states:casnickname", "terminals:id:states:video", "terminals:id:states:controlvideo", "terminals:id:states:handup", "terminals:id:states:videoparameter", "terminals:id:states:specialtype", "terminals:id:states:handup:respones", "terminals:id:states:allhanddown", "terminals:id:devices:videos", "terminals:id:info"}},
    {"RRtcConferenceCtrlProcess",
     {"conferences:id:ctrl:sendimmsg", "conferences:id:ctrl:sendftpmsg", "conferences:id:states:live", "conferences:id:states:record", "conferences:id:states:lockconf", "conferences:id:states:callwait"}},
    {"RRtcConferenceProcess",
     {"conferences", "conferences:id", "conferences:id:audience", "conferences:id:chairend", "conferences:id:sdkstatus", "conferences:id:profile", "conferences:id:index", "conferences:id:index:sharer", "conferences:id:index:speaker", "conferences:id:index:master", "conferences:id:index:focus", "conferences:id:states", "conferences:id:states:activity", "conferences:id:states:forcemute", "conferences:id:states:isdisplaytername", "conferences:id:states:networkquality", "conferences:id:states:property", "conferences:id:states:confmode", "conferences:id:states:projector", "conferences:id:states:allmute", "conferences:id:states:applyshare", "conferences:id:states:otherapplyshare", "conferences:id:states:othershare", "conferences:id:states:otherstopshare", "conferences:id:states:sharevideoneedaudioframe", "conferences:id:states:mark", "conferences:id:states:mark:changed", "conferences:id:states:servererror", "conferences:id:infos:recvstreams", "conferences:id:infos:sendstreams", "rect2terms", "rect2terms:id", "action:conference:enter", "action:conference:applyshare", "action:share:stop", "action:share:pause", "action:share:replay", "action:share:mark", "action:conferences:existapp", "conferences:id:ctrl:master:dropterm", "action:device:cameras", "action:device:cameras:id", "action:device:cameras:id:name", "action:device:screens:exchanged", "action:device:extender:id", "action:device:extender:disconnect", "action:device:extender:disworked", "zq:rmessage:endpoint:razuvoda:extender:init", "zq:rmessage:endpoint:razuvoda:extender:id:finished", "zq:rmessage:endpoint:razuvoda:extender:getinfo", "zq:rmessage:endpoint:razuvoda:extender:heartbeat", "action:device:camerasstatus", "action:device:camerasopen", "action:device:camerasclose", "action:device:camera:id:close:preview", "action:device:camera:id:preview", "action:device:cameras:model", "action:device:cameras:id:card", "action:device:cameras:id:change", "action:device:cameras:id:card:view", "action:device:cameras:id:currentchanged", "action:device:carmer:joinmeeting:init", "action:device:cameras:id:mirror", "action:device:conference:enter:cameras:state", "conferences:id:states:role", "conferences:id:states:box:test", "start:sharecard", "states:getsharecardlist", "stop:sharecard", "conferences:id:states:otherapplyshare:to:pad", "conferences:id:states:applyshare:to:pad", "states:getsharecard:errorinfo", "states:sharecardlist", "states:sharecardstatus", "states:getsharecardstatus", "conferences:id:states:workshop:identity", "conferences:id:states:table:cards", "conferences:id:states:face:recognition:so", "conferences:id:states:aivideocfg", "conferences:id:init:states:aivideocfg", "action:conferences:info", "action:device:cameras:priority", "action:device:cameras:id:register", "action:device:change:carmer:mirror", "action:device:cameras:close", "action:device:cameras:init", "action:device:camera:id:ptz", "action:device:canera:id:presetposition", "conferences:shareaddress:address", "conferences:invite:callonline", "conferences:video:state", "rrazuvoda:rapp:action:videovisiblechanged", "action:conferences:sharepermissions", "action:conferences:realtimesubtitlepermissions", "action:conferences:realtimesubtitle:transenable:result", "action:conferences:sharepermissions:actor", "action:conferences:sharepermissions:termination", "action:conferences:sharepermissions:times", "action:conferences:subtitle:start", "action:conferences:subtitle:update", "action:conferences:subtitle:stop", "conferences:id:start", "conferences:id:join", "conferences:id:rollcallstates", "conferences:id:rollcallstates:startup", "conferences:id:rollcallstates:terminal", "conferences:id:rollcallstates:terminal:result", "conferences:id:rollcallstates:broadcast", "conferences:id:smallwidgetsate:visible", "audiences:id:to:audiences", "conferences:id:rejoin:info", "conferences:id:states:rejoin", "conferences:id:states:aistatus", "conferences:id:states:casshare", "conferences:id:states:casstopshare", "conferences:id:states:casprojector"}},
    {"RRtcVTableProcess",
     {"conferences:id:vtable:modeselects", "conferences:id:vtable:realselects"}},
    {"RBeforeJoiningInfosProcess",
     {"beforejoining:infos", "beforejoining:rsdk:infos", "beforejoining:rsdk:infos:adaptinfo", "beforejoining:rsdk:infos:thridaudioid", "beforejoining:other:infos", "beforejoining:other:infos:davevod", "beforejoining:other:infos:paastoken", "beforejoining:other:infos:domain", "beforejoining:other:infos:appid", "beforejoining:other:infos:serverid", "beforejoining:other:infos:nickname", "beforejoining:other:infos:isstartvideo", "beforejoining:other:infos:confpwd", "beforejoining:other:infos:confname", "beforejoining:other:infos:confid", "beforejoining:other:infos:subject", "beforejoining:other:infos:specialtype", "beforejoining:restful:infos", "beforejoining:restful:infos:timestamp", "beforejoining:restful:conference:infos", "beforejoining:restful:conference:infos:confpwd", "beforejoining:restful:conference:infos:confname", "beforejoining:restful:conference:infos:confid", "beforejoining:restful:conference:infos:subject", "beforejoining:restful:conference:infos:groupid", "beforejoining:restful:conference:infos:mediagroupid", "beforejoining:restful:conference:infos:videoenable", "beforejoining:restful:conference:infos:audioenable", "beforejoining:restful:conference:infos:micautoenable", "beforejoining:restful:conference:infos:camaraautoenable", "beforejoining:restful:conference:infos:tak", "beforejoining:restful:conference:infos:oci", "beforejoining:restful:conference:infos:encryptalg", "beforejoining:restful:conference:infos:pulladdrprefix", "beforejoining:restful:conference:infos:playaddrprefix", "beforejoining:restful:conference:infos:starttime", "beforejoining:restful:conference:infos:endtime", "beforejoining:restful:conference:infos:usertype", "beforejoining:restful:conference:infos:confstarttype", "beforejoining:restful:conference:infos:conftype", "beforejoining:restful:conference:infos:mcaddr", "beforejoining:restful:conference:infos:relaymcaddr", "beforejoining:restful:conference:infos:relayserver", "beforejoining:restful:conference:infos:relaymcinfo", "beforejoining:restful:conference:infos:hasstarted"}},
    {"RRtcModeMgrProcess",
     {"zq:rmessage:endpoint:razuvoda:layout:layouts:operation", "zq:rmessage:endpoint:razuvoda:layout:layouts:bingdings", "zq:rmessage:endpoint:razuvoda:layout:layouts:screens", "zq:rmessage:endpoint:razuvoda:layout:layouts:screens:finished", "zq:rmessage:endpoint:razuvoda:layout:layouts:rects", "zq:rmessage:endpoint:razuvoda:layout:layouts:selectvideos", "zq:rmessage:endpoint:razuvoda:layout:layouts:selectvideos:ack", "zq:rmessage:endpoint:razuvoda:layout:layouts:iframe", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:screen", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:geometry", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects:id", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects:id:size", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:render:visible", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:bingding", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:selectvideos", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:selectvideos:ack", "layouts:id:filter", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:point", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:selectterminal", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:thumbnail", "zq:rmessage:endpoint:razuvoda:layout:layouts:all", "zq:rmessage:endpoint:razuvoda:layout:layouts:default", "zq:rmessage:endpoint:razuvoda:layout:layouts:fix", "zq:rmessage:endpoint:razuvoda:layout:layouts:meet", "zq:rmessage:endpoint:razuvoda:layout:layouts", "zq:rmessage:endpoint:razuvoda:layout:layouts:id", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:operation", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects:id:renderrect", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects:id:selectstyle", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:screencout", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:sdk", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:sdktemplate", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:current", "zq:rmessage:endpoint:razuvoda:layout:layouts:modes", "zq:rmessage:endpoint:razuvoda:layout:layouts:pollList", "zq:rmessage:endpoint:razuvoda:layout:layouts:id:style"}},
    {"RRazuvodaOptionsProcess",
     {"rrazuvoda:options:selectvideo", "rrazuvoda:options:selectvideo:pollduration", "rrazuvoda:options:selectvideo:rrectbindfuncversion", "rrazuvoda:options:davevo:primyscreen:controlbar:", "rrazuvoda:options:davevo:primyscreen:titlebar:", "rrazuvoda:options:cmd"}},
    {"RRazuvodaRestfulProcess",
     {"restfuls:domains", "restfuls:domains:login", "restfuls:login", "restfuls:getversion", "restfuls:modifyuser", "restfuls:resetpassword", "restfuls:startmeeting", "restfuls:joinmeeting", "restfuls:rejoinmeeting", "restfuls:meetingdavevoinfo", "restfuls:conferencepwd", "restfuls:inviteonline", "restfuls:v2:getversion", "restfuls:v2:modifyuser", "restfuls:v2:resetpassword", "restfuls:v2:startmeeting", "restfuls:v2:joinmeeting", "restfuls:v3:getversion", "restfuls:v3:modifyuser", "restfuls:v3:resetpassword", "restfuls:v3:startmeeting", "restfuls:conferences:update", "restfuls:getversion:asynchronous", "restfuls:domains:login:asynchronous", "restfuls:conferences:update:asynchronous", "restfuls:conferences:personalinfo", "restfuls:confnoticesubscribe", "restfuls:confnoticeunsubscribe", "restfuls:conferences:update:scheduling", "restfuls:passwordcheckconfig", "restfuls:systemconfig", "app:cmd:joinmeeting", "app:cmd:loginhomepage", "restfuls:nameplaturl", "restfuls:liveurl", "rrazuvoda:watermark:watermarks", "restfuls:dialupaudiovideocapabilitys"}},
    {"RRtcGroupProcess",
     {"groups", "groups:id", "groups:id:terminal", "groups:id:change", "groups:id:terminals"}},
    {"RRtcConfigProcess",
     {"rrazuvoda:rapp:apps", "rrazuvoda:rapp:apps:id:login", "rrazuvoda:rapp:apps:id:invite", "rrazuvoda:rapp:apps:id:ftp", "rrazuvoda:rapp:apps:id:meet", "rrazuvoda:rapp:ftps", "rrazuvoda:rapp:config:groups", "rrazuvoda:rapp:config:groups:id", "rrazuvoda:rapp:config:groups:id:modules", "rrazuvoda:rapp:config:groups:id:modules:id", "rrazuvoda:rapp:config:groups:id:modules:id:props", "rrazuvoda:rapp:config:groups:id:idmodules:id:props:id"}},
    {"RRtcGuiProcess",
     {"rrazuvoda:rapp:cmds", "rrazuvoda:rapp:cmds:type", "rrazuvoda:rapp:cmds:login"}},
    {"RRtcSideEventProcess",
     withSharedSideEventTopics({"conferences:meetlist:voteList", "conferences:meetlist:CreateVote", "rrazuvoda:sign:start", "rrazuvoda:sign:stop", "rrazuvoda:sign:signlists", "rrazuvoda:sign:details", "rrazuvoda:sign:add", "rrazuvoda:sign:state", "rrazuvoda:config:company"})},
    {"RRtcLoginProcess",
     {"rrazuvoda:rapp:login:checkversion", "rrazuvoda:rapp:login:updateconfig", "rrazuvoda:rapp:login:downloadconfig", "rrazuvoda:rapp:login:checkcertcode", "rrazuvoda:rapp:login:logindomain", "rrazuvoda:rapp:login:serveraddress", "rrazuvoda:rapp:login:loginlogin", "rrazuvoda:rapp:login:options", "homepage:quit", "rrazuvoda:rapp:login:connectwsserver", "rrazuvoda:rapp:login:wsserver", "app:state", "endpoint:ws:status:heart:error", "endpoint:ws:message:other"}},
    {"RRtcDeviceProcess",
     {"action:device:audios", "action:device:audiosin", "action:device:audiosin:id", "action:device:audiosout:id", "action:device:audiosout", "action:device:audiosout:id:volume", "action:device:audiosin:id:volume", "action:device:audiochange", "action:device:audio:state", "action:device:speaktest", "action:device:mictest", "action:device:cameras:notify", "action:device:audiosin:denoise:getlist", "action:device:audiosin:denoise:list", "action:device:audiosin:denoise"}},
    {"RRtcAudiencesProcess",
     {"audiences", "audiences:id:handup", "audiences:id:cancelhandup", "audiences:id:askforpresidiumstatus", "audiences:id:handup:master", "audiences:id:accepthandup:master", "audiences:id:layout:geometry"}},
    };
    // clang-format on
    return table;
}

} // namespace RRtc
} // namespace Zq
