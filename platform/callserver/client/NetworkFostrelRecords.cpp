// The records one terminal sends the others through the call server beyond
// joins, chat and the controls of NetworkFostrel.cpp: the share and its
// pauses, marks on the shared screen, byte messages (sign-in and votes),
// captions, the waiting room, roll call, locks, layouts and co-hosts.
//
// Each goes as {"op", "conf", "from", "args"}; the server checks who may send
// it and relays it with "from" the sender it knows, which is the sender the
// sink is told (never a field of "args").
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/callserver/client/private/JsonFields.h"

#include <json/json.h>

#include <cstdio>

namespace IFOSTREL {

namespace {

using namespace jsonfields;

// Reads the array under key and makes a T with f from each object in it; a missing key or a value
// that is no array gives an empty list. The bound is on the index, not on the records kept:
// entries past the first kMaxItems are not looked at, even when some of those before were skipped.
template <typename T, typename F> std::vector<T> listIn(const Json::Value &v, const char *key, F f)
{
    std::vector<T> out;
    const Json::Value &x = fieldIn(v, key);
    if (!x.isArray())
        return out;
    // Each entry a record; one of another type is none.
    for (Json::ArrayIndex i = 0; i < x.size() && i < kMaxItems; ++i)
        if (x[i].isObject())
            out.push_back(f(x[i]));
    return out;
}

// The keys written here are the ones subtitleOf reads back on the receiving terminal, so a key
// renamed on one side alone would lose that field without any error. The caption's text is not
// part of the style: AddSubtitle sends it beside this object, as "msg".
Json::Value subtitleJson(const SubtitleRecord &s)
{
    Json::Value v(Json::objectValue);
    v["displaytime"] = s.displaytime;
    v["msgpos"] = s.msgpos;
    v["msgcolor"] = s.msgcolor;
    v["msgfontsize"] = s.msgfontsize;
    v["flag"] = s.flag;
    v["msgbgcolor"] = s.msgbgcolor;
    v["enablemsgroll"] = s.enablemsgroll;
    v["rollspeed"] = s.rollspeed;
    return v;
}

SubtitleRecord subtitleOf(const Json::Value &v)
{
    SubtitleRecord s;
    s.displaytime = uintIn(v, "displaytime");
    s.msgpos = intIn(v, "msgpos");
    s.msgcolor = textIn(v, "msgcolor");
    s.msgfontsize = intIn(v, "msgfontsize");
    s.flag = flagIn(v, "flag");
    s.msgbgcolor = textIn(v, "msgbgcolor");
    s.enablemsgroll = flagIn(v, "enablemsgroll");
    s.rollspeed = intIn(v, "rollspeed");
    return s;
}

// Goes as "term" in the "call" and "result" kinds of a "rollCall" record. The rcid is written with
// idJson and must be read with idIn, as rollTermOf does; the suid goes as a plain number.
Json::Value rollTermJson(const RollCallTermRecord &t)
{
    Json::Value v(Json::objectValue);
    v["rcid"] = idJson(t.rcid);
    v["rcname"] = t.rcname;
    v["suid"] = t.suid;
    v["termname"] = t.termname;
    v["rcstarttime"] = t.rcstarttime;
    v["rcendtime"] = t.rcendtime;
    return v;
}

RollCallTermRecord rollTermOf(const Json::Value &v)
{
    RollCallTermRecord t;
    t.rcid = idIn(v, "rcid");
    t.rcname = textIn(v, "rcname");
    t.suid = uintIn(v, "suid");
    t.termname = textIn(v, "termname");
    t.rcstarttime = textIn(v, "rcstarttime");
    t.rcendtime = textIn(v, "rcendtime");
    return t;
}

// Serves two records: the relayed "list" kind, whose args hold these fields directly, and each
// entry of "lists" in the roll-call status. A part's name is under "name" here, not "termname" as
// in rollTermJson; CmdMCSetConfRollCallList writes the matching keys.
RollCallListRecord rollListOf(const Json::Value &v)
{
    RollCallListRecord list;
    list.rcid = idIn(v, "rcid");
    list.rcname = textIn(v, "rcname");
    list.parts = listIn<TermRecord>(v, "parts", [](const Json::Value &x) {
        TermRecord t;
        t.termid = intIn(x, "termid");
        t.suid = uintIn(x, "suid");
        t.termname = textIn(x, "name");
        return t;
    });
    return list;
}

// The room's confid is left out: the record as a whole belongs to one conference, and roomOf puts
// the receiver's own confid back in.
Json::Value roomJson(const GroupRoomRecord &r)
{
    Json::Value v(Json::objectValue);
    v["groupId"] = r.groupId;
    v["groupType"] = r.groupType;
    v["groupName"] = r.groupName;
    return v;
}

// The confid comes from the caller and not from the JSON, so a relayed record cannot place a room
// in another conference than the one this terminal is in.
GroupRoomRecord roomOf(const Json::Value &v, uint64_t confid)
{
    GroupRoomRecord r;
    r.confid = confid;
    r.groupId = intIn(v, "groupId");
    r.groupType = intIn(v, "groupType");
    r.groupName = textIn(v, "groupName");
    return r;
}

// An empty vector gives an empty array, not null. These keys are read back in the "waitingRoom"
// branch of onRelayed, which puts "termname" into tername and "userdomain" into userDomain.
Json::Value membersJson(const std::vector<GroupRoomMember> &members)
{
    Json::Value out(Json::arrayValue);
    for (const GroupRoomMember &m : members) {
        Json::Value v(Json::objectValue);
        v["suid"] = m.suid;
        v["termname"] = m.termname;
        v["userdomain"] = m.userdomain;
        v["producttype"] = m.producttype;
        out.append(v);
    }
    return out;
}

// Flattens the layout into one object with its panes as an array, in their order. Of l.mp just the
// channelid is sent, as a field of the layout itself, and layoutOf puts it back into mp; a further
// field of mp would need a key in both functions.
Json::Value layoutJson(const LayoutRecord &l)
{
    Json::Value v(Json::objectValue);
    v["layouttype"] = l.layouttype;
    v["layoutmode"] = l.layoutmode;
    v["chairfollow"] = l.chairfollow;
    v["terms"] = array(l.terms);
    v["channelid"] = l.mp.channelid;
    Json::Value panes(Json::arrayValue);
    for (const PaneRecord &p : l.panes) {
        Json::Value pane(Json::objectValue);
        pane["paneindex"] = p.paneindex;
        pane["contenttype"] = p.contenttype;
        pane["optype"] = p.optype;
        pane["polltime"] = p.polltime;
        pane["terid"] = p.terid;
        pane["vsrcid"] = p.vsrcid;
        pane["tername"] = p.tername;
        pane["tersuid"] = p.tersuid;
        pane["autopulltableIds"] = array(p.autopulltableIds);
        panes.append(pane);
    }
    v["panes"] = panes;
    return v;
}

// The reverse of layoutJson, with the panes bounded by listIn. The other fields of l.mp stay as
// LayoutRecord's construction leaves them, since the record does not carry them.
LayoutRecord layoutOf(const Json::Value &v)
{
    LayoutRecord l;
    l.layouttype = intIn(v, "layouttype");
    l.layoutmode = intIn(v, "layoutmode");
    l.chairfollow = intIn(v, "chairfollow");
    l.terms = intsIn(v, "terms");
    l.mp.channelid = intIn(v, "channelid");
    l.panes = listIn<PaneRecord>(v, "panes", [](const Json::Value &x) {
        PaneRecord p;
        p.paneindex = intIn(x, "paneindex");
        p.contenttype = intIn(x, "contenttype");
        p.optype = intIn(x, "optype");
        p.polltime = intIn(x, "polltime");
        p.terid = intIn(x, "terid");
        p.vsrcid = intIn(x, "vsrcid");
        p.tername = textIn(x, "tername");
        p.tersuid = uintIn(x, "tersuid");
        p.autopulltableIds = intsIn(x, "autopulltableIds");
        return p;
    });
    return l;
}

} // namespace

// ---- commands ---------------------------------------------------------------

int NetworkFostrel::ReqSendAssistantVideo(uint64_t confid, int32_t termid)
{
    // Asks with no arguments. The result returned is that of sending; the verdict comes later as a
    // "shareAnswer" record, which onRelayed turns into OnRspSendAssistantVideo.
    return relay("shareAsk", confid, termid, Json::Value(Json::objectValue));
}

// The "share" op has three states, told apart by args["state"]: "start" here, "status" for a pause
// or marks, and "stop". Receivers take the sharer from the record's "owner", so none is put into
// args.
int NetworkFostrel::IndAssistVideoOpen(uint64_t confid, int32_t termid, int32_t avtype,
                                       int32_t sharedaudio)
{
    Json::Value args(Json::objectValue);
    args["state"] = "start";
    args["avtype"] = avtype;
    args["sharedaudio"] = sharedaudio;
    return relay("share", confid, termid, args);
}

// Returns 0 without sending when neither property changed. Otherwise both values go, each with its
// changed flag, so that a receiver can tell a new value from one merely carried along: a pause
// alone goes with pauseChanged true and allowMarkChanged false.
int NetworkFostrel::IndConfStatusToMC(uint64_t confid, int32_t termid,
                                      const MCConfShareStatus &status)
{
    // The share's owner pausing or resuming it, or allowing marks on it.
    if (!status.pauseChanged && !status.allowMarkChanged)
        return 0;
    Json::Value args(Json::objectValue);
    args["state"] = "status";
    args["pauseChanged"] = status.pauseChanged;
    args["paused"] = status.isPauseSendDualVideo;
    args["allowMarkChanged"] = status.allowMarkChanged;
    args["allowMark"] = status.isAllowMark;
    return relay("share", confid, termid, args);
}

// Differs from IndAssistVideoClose in naming the terminal to stop: "target" here, "own" there.
// Both are "stop" states of the same op.
int NetworkFostrel::CmdStopSendAssistVideo(uint64_t confid, int32_t termid, int32_t duovideoterid)
{
    // The chair ending another's share: that one's, not one started since.
    Json::Value args(Json::objectValue);
    args["state"] = "stop";
    args["target"] = duovideoterid;
    return relay("share", confid, termid, args);
}

int NetworkFostrel::IndAssistVideoClose(uint64_t confid, int32_t termid)
{
    // The end of the own share: its close and its release both say it, and
    // neither ends another's share started in between.
    Json::Value args(Json::objectValue);
    args["state"] = "stop";
    args["own"] = true;
    return relay("share", confid, termid, args);
}

// Sends the same record as the close, so a share ended with both calls sends two "stop" records.
int NetworkFostrel::IndSendAssistVideoRelease(uint64_t confid, int32_t termid)
{
    return IndAssistVideoClose(confid, termid);
}

// The corners go in the sender's coordinates together with the resolution they were taken at (rx,
// ry). Receivers are handed both, as the points mean nothing on a screen of another size without
// it.
int NetworkFostrel::AddScreenLabel(uint64_t confid, int32_t termid, const ScreenLabelRecord &l)
{
    Json::Value args(Json::objectValue);
    args["operatetype"] = l.operatetype;
    args["lableid"] = l.lableid;
    args["labletype"] = l.labletype;
    args["lablesize"] = l.lablesize;
    args["lablecolor"] = l.lablecolor;
    args["linetype"] = l.linetype;
    args["x1"] = l.leftuppoints_x;
    args["y1"] = l.leftuppoints_y;
    args["x2"] = l.rightdownpoints_x;
    args["y2"] = l.rightdownpoints_y;
    args["rx"] = l.resolution_x;
    args["ry"] = l.resolution_y;
    return relay("mark", confid, termid, args);
}

// Question and reply share the op "bytes" and differ in "answer": false here reaches
// OnIndBytesToOtherTer at the receiver, true in IndMCBytesToTers reaches OnIndBytesToTers.
// Swapping the flag would hand a reply to the code that handles questions.
int NetworkFostrel::CmdBytesToOtherTer(uint64_t confid, int32_t termid,
                                       const std::vector<int32_t> &terms,
                                       const ByteMessageRecord &msg)
{
    Json::Value args(Json::objectValue);
    args["answer"] = false;
    args["id"] = msg.id;
    args["content"] = msg.content;
    // The addressees are passed to relay apart from args. They go by pointer, so the value has to
    // be a named local that outlives the call.
    const Json::Value to = array(terms);
    return relay("bytes", confid, termid, args, &to);
}

int NetworkFostrel::IndMCBytesToTers(uint64_t confid, int32_t termid,
                                     const std::vector<int32_t> &terms,
                                     const ByteMessageRecord &msg)
{
    Json::Value args(Json::objectValue);
    args["answer"] = true;
    args["id"] = msg.id;
    args["content"] = msg.content;
    const Json::Value to = array(terms);
    return relay("bytes", confid, termid, args, &to);
}

int NetworkFostrel::RunningStatusNotify(uint64_t confid, int32_t termid, int32_t status_id,
                                        int32_t status_sub_id, const char *status)
{
    Json::Value args(Json::objectValue);
    args["id"] = status_id;
    args["sub"] = status_sub_id;
    // A null status is sent as empty text, because a Json::Value cannot be built from a null char
    // pointer.
    args["text"] = status ? status : "";
    return relay("status", confid, termid, args);
}

int NetworkFostrel::AddSubtitle(uint64_t confid, int32_t termid, const std::string &msg,
                                const SubtitleRecord &style)
{
    Json::Value args(Json::objectValue);
    args["on"] = true;
    args["msg"] = msg;
    args["style"] = subtitleJson(style);
    return relay("subtitle", confid, termid, args);
}

// Shares the op "subtitle" with AddSubtitle; with "on" false the receiver reads neither text nor
// style, so none is sent. The last parameter is not used.
int NetworkFostrel::StopSubtitle(uint64_t confid, int32_t termid, int32_t)
{
    Json::Value args(Json::objectValue);
    args["on"] = false;
    return relay("subtitle", confid, termid, args);
}

// On the receiving side onRelayed passes on just the "on" flag, as 1 or 0; "allowAll" is not
// handed to the sink.
int NetworkFostrel::SetCallWaitingState(uint64_t confid, int32_t termid, bool biscallwaiting,
                                        bool ballallow)
{
    Json::Value args(Json::objectValue);
    args["on"] = biscallwaiting;
    args["allowAll"] = ballallow;
    return relay("callWaiting", confid, termid, args);
}

int NetworkFostrel::CmdTerJoinGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t,
                                               const std::vector<GroupRoomMoveRecord> &moves)
{
    // The chair admitting those waiting (or sending someone back): each
    // move leaves one room for another.
    Json::Value list(Json::arrayValue);
    // Each move keeps its own member list, so one record can take people from several rooms to
    // several others. An empty vector of moves is still sent, as an empty array.
    for (const GroupRoomMoveRecord &m : moves) {
        Json::Value move(Json::objectValue);
        move["from"] = roomJson(m.from);
        move["to"] = roomJson(m.to);
        move["members"] = membersJson(m.members);
        list.append(move);
    }
    Json::Value args(Json::objectValue);
    args["moves"] = list;
    return relay("waitingRoom", confid, termid, args);
}

int NetworkFostrel::CtrlTerExitGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t,
                                                const GroupRoomTermList &room)
{
    // The chair refusing those waiting: they leave the room and go nowhere.
    Json::Value move(Json::objectValue);
    // No "to" is written, and that absence is what makes it a refusal: onRelayed then reports the
    // leave and no enter.
    move["from"] = roomJson(room.room);
    move["members"] = membersJson(room.members);
    Json::Value args(Json::objectValue);
    // Appending to the missing "moves" turns it into an array of one, the same shape
    // CmdTerJoinGroupMeetingRoom sends, so that one loop in onRelayed reads both.
    args["moves"].append(move);
    return relay("waitingRoom", confid, termid, args);
}

int NetworkFostrel::ReqConfGMRTerLists(uint64_t confid, int32_t termid, int32_t,
                                       const std::vector<GroupRoomRecord> &)
{
    // The rooms asked about are not sent. The answer is a "waitingList" record with the one room
    // that waitingRoomOf gives, or a refusal, which onRelayRefused reports as a failed answer.
    return relay("waitingList", confid, termid, Json::Value(Json::objectValue));
}

// All the roll-call commands but the status request share the op "rollCall", and args["kind"]
// tells them apart; a new kind needs its branch in onRelayed, or receivers drop it without a word.
// The list's fields lie directly in args, where rollListOf looks for them.
int NetworkFostrel::CmdMCSetConfRollCallList(uint64_t confid, int32_t termid, int32_t optype,
                                             const RollCallListRecord &list)
{
    Json::Value parts(Json::arrayValue);
    for (const TermRecord &t : list.parts) {
        Json::Value part(Json::objectValue);
        part["termid"] = t.termid;
        part["suid"] = t.suid;
        part["name"] = t.termname;
        parts.append(part);
    }
    Json::Value args(Json::objectValue);
    args["kind"] = "list";
    args["optype"] = optype;
    args["rcid"] = idJson(list.rcid);
    args["rcname"] = list.rcname;
    args["parts"] = parts;
    return relay("rollCall", confid, termid, args);
}

int NetworkFostrel::CmdMCSetConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                              bool isbroadcast)
{
    Json::Value args(Json::objectValue);
    args["kind"] = "state";
    args["on"] = isrollcall;
    args["broadcast"] = isbroadcast;
    return relay("rollCall", confid, termid, args);
}

int NetworkFostrel::ReqConfRollCallInfoStatus(uint64_t confid, int32_t termid)
{
    // Answered with a "rollCallStatus" record, whose content is under "status" and not under
    // "args".
    return relay("rollCallStatus", confid, termid, Json::Value(Json::objectValue));
}

int NetworkFostrel::CmdMCRollCallTer(uint64_t confid, int32_t termid,
                                     const RollCallTermRecord &term)
{
    Json::Value args(Json::objectValue);
    args["kind"] = "call";
    args["term"] = rollTermJson(term);
    return relay("rollCall", confid, termid, args);
}

int NetworkFostrel::CmdMCRollCallTerResult(uint64_t confid, int32_t termid,
                                           const RollCallTermRecord &term, bool ispass)
{
    Json::Value args(Json::objectValue);
    args["kind"] = "result";
    args["term"] = rollTermJson(term);
    args["pass"] = ispass;
    return relay("rollCall", confid, termid, args);
}

int NetworkFostrel::CmdMCSetRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast)
{
    Json::Value args(Json::objectValue);
    args["kind"] = "broadcast";
    args["broadcast"] = isbroadcast;
    return relay("rollCall", confid, termid, args);
}

int NetworkFostrel::LockConf(uint64_t confid, int32_t termid, bool is_lock, int32_t)
{
    Json::Value args(Json::objectValue);
    args["on"] = is_lock;
    return relay("lockConf", confid, termid, args);
}

// Locking and unlocking are one op with "on" true or false; the terminal locked is "target", while
// "from" stays the one who locks. The unnamed parameter is not sent.
int NetworkFostrel::LockVideo(uint64_t confid, int32_t termid, int32_t lockid, int32_t,
                              const std::vector<int32_t> &srcids)
{
    Json::Value args(Json::objectValue);
    args["on"] = true;
    args["target"] = lockid;
    args["srcids"] = array(srcids);
    return relay("lockVideo", confid, termid, args);
}

int NetworkFostrel::UnLockVideo(uint64_t confid, int32_t termid, int32_t unlockid, int32_t,
                                const std::vector<int32_t> &srcids)
{
    Json::Value args(Json::objectValue);
    args["on"] = false;
    args["target"] = unlockid;
    args["srcids"] = array(srcids);
    return relay("lockVideo", confid, termid, args);
}

// The layout is nested under "layout", so its keys cannot clash with others in args. Receivers get
// it as a list of one.
int NetworkFostrel::SetScreenLayout(uint64_t confid, int32_t termid, const LayoutRecord &layout,
                                    int32_t)
{
    Json::Value args(Json::objectValue);
    args["layout"] = layoutJson(layout);
    return relay("layout", confid, termid, args);
}

// Users are named by suid alone; the other fields of each MCTermRecord stay behind. A refusal
// comes back through onRelayRefused as OnIndSetCoHostsFailed.
int NetworkFostrel::CmdSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                                  const std::vector<MCTermRecord> &terms)
{
    Json::Value suids(Json::arrayValue);
    for (const MCTermRecord &t : terms)
        suids.append(t.suid);
    Json::Value args(Json::objectValue);
    args["opttype"] = opttype;
    args["suids"] = suids;
    return relay("cohosts", confid, termid, args);
}

// ---- what the server relays ------------------------------------------------

bool NetworkFostrel::onRelayed(const std::string &op, const Json::Value &r)
{
    // Turns one relayed record into calls on sink_, and returns whether the op is one of those
    // handled here. toldSharer_ is a plain field, also used by onShareListed, and both methods are
    // bound to eventThread_; touching it from another thread would need more than the atomics used
    // for confid_ and ownTerm_.
    ZQ_RUN_ON(eventThread_);
    const uint64_t confid = confid_.load();
    const int32_t own = ownTerm_.load();
    const int32_t from = intIn(r, "from");
    // Args of a wrong type are replaced by null, since looking up a key in a string or number is
    // an error in jsoncpp, while a null yields null for each key. Answers made by the server, such
    // as "shareAnswer" or "waiting", keep their fields in r itself, so mind which of r and a a
    // branch reads.
    const Json::Value &a = r["args"].isObject() ? r["args"] : Json::Value::nullSingleton();
    if (op == "shareAnswer") {
        const bool ok = flagIn(r, "ok");
        ReasonInfo reason;
        reason.errorcode = ok ? 0 : 0x40011;
        reason.reason = ok ? "" : "share refused";
        sink_->OnRspSendAssistantVideo(ok, confid, own, reason);
    } else if (op == "share") {
        // The sharer, who need not be the sender: when terminal 1 as chair ends the share of
        // terminal 5, owner is 5. Terminal 5 then takes the first "stop" branch and stops sending,
        // while terminal 7 takes the second and closes its view.
        const int32_t owner = intIn(r, "owner");
        const std::string state = textIn(a, "state");
        if (state == "start") {
            // Remembered so that onShareListed does not announce the same share again; both "stop"
            // branches set it back to 0, so that a later share by the same owner can be told.
            toldSharer_ = owner;
            sink_->OnIndAssistVideoOn(confid, own, owner, intIn(a, "avtype"),
                                      intIn(a, "sharedaudio"));
        } else if (state == "stop" && owner == own) {
            // The chair ended this terminal's share.
            toldSharer_ = 0;
            sink_->OnIndStopSendAssistVideo(confid, own);
        } else if (state == "stop") {
            toldSharer_ = 0;
            sink_->OnIndAssistVideoOff(confid, own, owner);
        } else if (state == "status") {
            SharePropertyRecord share;
            share.pauseChanged = flagIn(a, "pauseChanged");
            share.isPauseSendDualVideo = flagIn(a, "paused");
            share.allowMarkChanged = flagIn(a, "allowMarkChanged");
            share.isAllowMark = flagIn(a, "allowMark");
            sink_->OnIndConfStatusToTerm(confid, own, share);
        }
    } else if (op == "mark") {
        // The arguments are positional, with a run of plain integers from own to the line type:
        // two of them swapped would still compile. The four coordinates are read as reals, the
        // resolution as integers.
        sink_->OnIndSendAssistVideolabel(
            confid, own, from, intIn(a, "operatetype"), intIn(a, "labletype"),
            intIn(a, "lablesize"), intIn(a, "lablecolor"), intIn(a, "linetype"), realIn(a, "x1"),
            realIn(a, "y1"), realIn(a, "x2"), realIn(a, "y2"), intIn(a, "rx"), intIn(a, "ry"));
    } else if (op == "bytes") {
        ByteMessageRecord msg;
        msg.id = intIn(a, "id");
        msg.content = textIn(a, "content");
        if (flagIn(a, "answer"))
            sink_->OnIndBytesToTers(confid, own, from, msg);
        else
            sink_->OnIndBytesToOtherTer(confid, own, from, msg);
    } else if (op == "status") {
        // The sink gets a bare pointer to the text, good for the length of the call; a sink that
        // wants it later has to copy it.
        sink_->OnIndTermStatusToTerm(confid, own, from, intIn(a, "id"), intIn(a, "sub"),
                                     textIn(a, "text").c_str());
    } else if (op == "subtitle") {
        if (flagIn(a, "on"))
            sink_->OnIndTerAddSubtitle(confid, own, textIn(a, "msg"), subtitleOf(a["style"]));
        else
            sink_->OnIndTerStopSubtitle(confid, own);
    } else if (op == "callWaiting") {
        sink_->OnIndTerConfCallWaitingState(confid, own, flagIn(a, "on") ? 1 : 0);
    } else if (op == "waitingRoom") {
        const Json::Value &moves = a["moves"];
        // The members of all its moves together are bounded as any list.
        Json::ArrayIndex members = 0;
        bool cut = false;
        // isArray is tested before size, so anything but an array gives no turns. Bounding the
        // moves alone would not do: kMaxItems moves with kMaxItems members each would give the
        // square of that many calls, hence the count kept across moves.
        for (Json::ArrayIndex i = 0; moves.isArray() && i < moves.size() && i < kMaxItems; ++i) {
            const Json::Value &move = moves[i];
            if (!move.isObject())
                continue;
            // Group 0 is the meeting itself, not a room to enter. Someone let in from room 3 to
            // group 0 gives one leave of room 3 and no enter; someone sent from group 0 to room 3
            // gives a leave of 0 and then an enter of 3.
            const bool enters = move["to"].isObject() && intIn(move["to"], "groupId") != 0;
            for (const Json::Value &m : move["members"]) {
                if (!m.isObject())
                    continue;
                // Tested before counting, so exactly kMaxItems members pass and the next one sets
                // cut. The break leaves just this move; members stays at the bound, so later moves
                // stop at their first valid member too. A member skipped below as this terminal's
                // own move has been counted as well.
                if (members == kMaxItems) {
                    cut = true;
                    break;
                }
                ++members;
                GroupRoomTermRecord t;
                t.suid = uintIn(m, "suid");
                t.tername = textIn(m, "termname");
                t.userDomain = textIn(m, "userdomain");
                t.producttype = intIn(m, "producttype");
                // The test below needs a suid other than 0, so a member without one is not taken
                // for this terminal while ownSuid_ is itself 0. It also skips the enter that would
                // follow, but this terminal's move out of a waiting room is told like anyone's.
                t.room = roomOf(move["from"], confid);
                // Its own move out of the meeting comes apart ("toWaiting"):
                // a leave of the main room would end its meeting.
                if (t.suid != 0 && t.suid == ownSuid_ && t.room.groupId == 0)
                    continue;
                sink_->OnIndTerLeaveGroupMeetingRoom(confid, t);
                if (enters) {
                    // The same record is used again with the new room, after the leave was told
                    // with the old one. The leave has to come first, so that nobody is in two
                    // rooms at once.
                    t.room = roomOf(move["to"], confid);
                    sink_->OnIndTerEnterGroupMeetingRoom(confid, t);
                }
            }
        }
        // Reported once per record, after the loops, however many members were dropped.
        if (cut)
            std::fprintf(stderr,
                         "NetworkFostrel: a waiting-room record of more than %u members: "
                         "those past them dropped\n",
                         static_cast<unsigned>(kMaxItems));
    } else if (op == "waiting" || op == "waitingList") {
        // Those who wait to be let in (or no longer do), for the chair and
        // co-hosts; or the whole list they asked for.
        GroupRoomTermList list;
        // The record names no room, so it is filled in here for both ops; the members come from r,
        // not from args.
        list.room = waitingRoomOf(confid);
        list.members = listIn<GroupRoomMember>(r, "members", [](const Json::Value &x) {
            GroupRoomMember m;
            m.suid = uintIn(x, "suid");
            m.termname = textIn(x, "termname");
            m.userdomain = textIn(x, "userdomain");
            m.producttype = intIn(x, "producttype");
            return m;
        });
        if (op == "waitingList") {
            // Goes out as one answer holding the list, even an empty one, and not as an enter per
            // member. The early return keeps the enter and leave calls below for "waiting" alone.
            sink_->OnRspConfGroupMeetingRoomTerLists(true, confid, {list});
            return true;
        }
        // One flag holds for all members of the record: true reports each as entering the waiting
        // room, false as leaving it.
        const bool in = flagIn(r, "in");
        for (const GroupRoomMember &m : list.members) {
            GroupRoomTermRecord t;
            t.suid = m.suid;
            t.tername = m.termname;
            t.userDomain = m.userdomain;
            t.producttype = m.producttype;
            t.room = list.room;
            if (in)
                sink_->OnIndTerEnterGroupMeetingRoom(confid, t);
            else
                sink_->OnIndTerLeaveGroupMeetingRoom(confid, t);
        }
    } else if (op == "rollCall") {
        // A kind not listed below calls nothing on the sink, yet the method still returns true, as
        // the op itself is known.
        const std::string kind = textIn(a, "kind");
        if (kind == "list") {
            sink_->OnIndTerModifyConfRollCallList(confid, own, intIn(a, "optype"), rollListOf(a));
        } else if (kind == "state") {
            sink_->OnIndTerConfRollCallState(confid, own, flagIn(a, "on"), flagIn(a, "broadcast"),
                                             from, ReasonInfo{});
        } else if (kind == "call") {
            sink_->OnIndRollCallTer(confid, own, rollTermOf(a["term"]));
        } else if (kind == "result") {
            sink_->OnIndRollCallTerResult(confid, own, rollTermOf(a["term"]), flagIn(a, "pass"));
        } else if (kind == "broadcast") {
            sink_->OnIndTerRollCallBroadcast(confid, own, flagIn(a, "broadcast"));
        }
    } else if (op == "rollCallStatus") {
        // Without a status object the sink is still called, so whoever asked gets an answer rather
        // than waiting for one.
        const Json::Value &st = r["status"].isObject() ? r["status"] : Json::Value::nullSingleton();
        RollCallStatusRecord status;
        status.isrollcall = flagIn(st, "on");
        status.isbroadcast = flagIn(st, "broadcast");
        status.maintermid = intIn(st, "main");
        status.current = rollTermOf(st["current"]);
        // Nested lists are bounded one by one: up to kMaxItems lists, each with up to kMaxItems
        // parts of its own.
        status.lists = listIn<RollCallListRecord>(st, "lists", rollListOf);
        // The chair's verdicts, those passed (type 1) and those not (2).
        status.details = listIn<RollCallDetailRecord>(st, "details", [](const Json::Value &x) {
            RollCallDetailRecord d;
            d.type = intIn(x, "type");
            d.terms = listIn<RollCallTermRecord>(x, "terms", rollTermOf);
            return d;
        });
        sink_->OnRspConfRollCallInfoStatus(confid, own, status);
    } else if (op == "autoPoll") {
        // The poll tables of the chair's layout: set ones with the users
        // polled, removed ones without.
        const std::vector<AutoPollRecord> polls =
            listIn<AutoPollRecord>(r, "polls", [](const Json::Value &x) {
                AutoPollRecord p;
                p.a = intIn(x, "tableid");
                p.b = intIn(x, "optype");
                p.c = intIn(x, "value");
                p.name = textIn(x, "name");
                const std::vector<uint32_t> suids = uintsIn(x, "suids");
                // Copied by range, which converts each value, so the vector ids need not hold the
                // uint32_t that uintsIn gives.
                p.ids.assign(suids.begin(), suids.end());
                return p;
            });
        // An empty list of polls is passed on too.
        sink_->OnIndTerAutoPollInfo(confid, own, polls);
    } else if (op == "lockConf") {
        sink_->OnIndChairLockConf(confid, own, flagIn(a, "on"));
    } else if (op == "lockVideo") {
        if (flagIn(a, "on"))
            sink_->OnIndChairLock(confid, own, intIn(a, "target"), intsIn(a, "srcids"));
        else
            sink_->OnIndChairUnLock(confid, own, intIn(a, "target"), intsIn(a, "srcids"));
    } else if (op == "layout") {
        sink_->OnMPIndLayoutInfo(confid, own, {layoutOf(a["layout"])});
    } else if (op == "cohosts") {
        // Tells that the change went through, by users' suids; a refused one takes another way,
        // through onRelayRefused.
        sink_->OnIndSetCoHosts(confid, own, intIn(a, "opttype"), uintsIn(a, "suids"), 1);
    } else {
        // Not an op of this method, and nothing has been told to the sink, so the caller may offer
        // the record elsewhere.
        return false;
    }
    return true;
}

// Tells the sink of a share that was already running, as someone who joins late would otherwise
// not hear of it. Nothing is told when there is no owner (0 or less), when the share is this
// terminal's own, or when it was told before: with toldSharer_ 5, a listing with owner 5 is passed
// over and one with owner 7 is told.
void NetworkFostrel::onShareListed(const Json::Value &share)
{
    ZQ_RUN_ON(eventThread_);
    const int32_t owner = intIn(share, "owner");
    const int32_t own = ownTerm_.load();
    if (owner <= 0 || owner == own || owner == toldSharer_)
        return;
    // Told as the share's start, and its pause as the status after it, as
    // to those who were there when it started.
    const uint64_t confid = confid_.load();
    // Set before the sink is called, so that a second listing of the same share stops at the test
    // above.
    toldSharer_ = owner;
    sink_->OnIndAssistVideoOn(confid, own, owner, intIn(share, "avtype"),
                              intIn(share, "sharedaudio"));
    // A share that is not paused needs no status, as its start alone describes it. The start has
    // to be told first, or the pause would refer to a share the sink does not know.
    if (flagIn(share, "paused")) {
        SharePropertyRecord paused;
        // Marks the pause as the property to take from this record; without it the sink would see
        // a paused value that claims not to have changed.
        paused.pauseChanged = true;
        paused.isPauseSendDualVideo = true;
        sink_->OnIndConfStatusToTerm(confid, own, paused);
    }
}

// onRulesRefused is asked first and takes the refusals of the chair's rules (recording,
// transcription, mutes). Of the rest, the three ops below reach the sink, and a refusal of another
// op ends here without a call.
void NetworkFostrel::onRelayRefused(const Json::Value &r)
{
    ZQ_RUN_ON(eventThread_);
    if (onRulesRefused(r))
        return;
    const std::string of = textIn(r, "of");
    const uint64_t confid = confid_.load();
    const int32_t own = ownTerm_.load();
    ReasonInfo reason;
    // The server's own words go to the sink in each case below; the error code is chosen here by
    // op.
    reason.reason = textIn(r, "reason");
    if (of == "cohosts") {
        // The engine waits for the outcome of a co-host change.
        reason.errorcode = 0x40002;
        sink_->OnIndSetCoHostsFailed(confid, own, 0, {}, reason);
    } else if (of == "share") {
        reason.errorcode = 0x40011;
        // The same callback and code as a "shareAnswer" that says no, so the engine has one path
        // for both; here the reason is the server's text instead of the fixed "share refused".
        sink_->OnRspSendAssistantVideo(false, confid, own, reason);
    } else if (of == "waitingList") {
        // The engine waits for the list's answer: a failed one, with why.
        reason.errorcode = 0x40002;
        // A failed answer is another overload than the one in onRelayed: it takes the reason and
        // neither a conference nor lists.
        sink_->OnRspConfGroupMeetingRoomTerLists(false, reason);
    }
}

} // namespace IFOSTREL
