// The loopback MC's waiting area and co-host role: simulated people who wait
// in group 1 until the chair admits or refuses them, the chair's moves of
// simulated terminals between the main room and the waiting area, and the
// co-host role the chair grants or takes back. Each change is kept in the
// MC's room and announced from the event thread as the MC announces it.
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace IFOSTREL {

namespace {

// Keeps simulated people outside the conference until the chair's commands bring them in, turn
// them away or send them back out. Someone who waits is just a suid and a name in waitingBots_; a
// terminal id and a device record come from newBotLocked on entry and are dropped again on a move
// out. The describe methods write member lists and moves as text, and the echo handlers parse text
// of that form, so both sides have to change together. The own user is tracked apart from these
// people, by waiting_.
constexpr int32_t kWaitingAreaId = kWaitingRoomGroupId;
constexpr int32_t kMainRoomId = 0;
// What the MC answers a co-host request that is not the chair's.
constexpr int32_t kNotChairCode = 0x40002;

GroupRoomRecord waitingArea(uint64_t confid)
{
    return waitingRoomOf(confid);
}

// Fills in the suid, name and room alone, since someone who waits has no terminal id in this room.
GroupRoomTermRecord waitingMember(uint64_t confid, uint32_t suid, const std::string &name)
{
    GroupRoomTermRecord term;
    term.suid = suid;
    term.tername = name;
    term.room = waitingArea(confid);
    return term;
}

} // namespace

// Members are written by suid with blanks between them, so 11 and 12 become "11 12". echoGroupExit
// splits this text again; an empty list gives empty text.
void LoopbackFostrel::describe(Command &c, const GroupRoomTermList &v)
{
    c.add("room.groupId", v.room.groupId);
    c.add("room.groupType", v.room.groupType);
    std::string ids;
    for (const GroupRoomMember &m : v.members)
        ids += (ids.empty() ? "" : " ") + std::to_string(m.suid);
    c.addText("members[]", ids);
}

// Adds the number of moves under the name itself and the moves as text under the name with "[]".
// Moving 11 and 12 from group 1 to 0 and then 13 from 0 to 1 gives "1>0:11,12 0>1:13". The suids
// are joined by commas because a blank already separates the moves.
void LoopbackFostrel::describeRecord(Command &c, const char *name,
                                     const std::vector<GroupRoomMoveRecord> &v)
{
    c.add(name, static_cast<int64_t>(v.size()));
    std::string moves;
    for (const GroupRoomMoveRecord &m : v) {
        std::string ids;
        for (const GroupRoomMember &member : m.members)
            ids += (ids.empty() ? "" : ",") + std::to_string(member.suid);
        moves += (moves.empty() ? "" : " ") + std::to_string(m.from.groupId) + ">" +
                 std::to_string(m.to.groupId) + ":" + ids;
    }
    c.addText(std::string(name) + "[]", moves);
}

// The caller must hold mutex_ and announce the newcomer itself. Each bot gets one camera with a
// single live source, numbered 0 and named after the bot. The record is stored and also returned,
// so the join event can carry the same data.
TermRecord LoopbackFostrel::newBotLocked(uint32_t suid, const std::string &name)
{
    TermRecord t;
    t.termid = nextTermId_++;
    t.suid = suid;
    t.termname = name;
    DeviceRecord camera;
    camera.type = 1;
    SourceRecord src;
    src.srcid = 0;
    src.name = name + " camera";
    src.isOnLive = true;
    camera.sources.push_back(src);
    t.devices.push_back(camera);
    bots_[t.termid] = t;
    return t;
}

// The suid is the key: a second call with the same one returns false, keeps the first name and
// sends nothing. A true result means that the person was added, even if no event went out because
// the own terminal is not in the room.
bool LoopbackFostrel::addWaitingBot(uint32_t suid, const std::string &name)
{
    Zq::RMutexLocker lock(mutex_);
    if (!waitingBots_.emplace(suid, name).second)
        return false;
    const uint64_t confid = confid_;
    if (inRoom_)
        postLocked([confid, suid, name](IFostrelInfoSink &s) {
            s.OnIndTerEnterGroupMeetingRoom(confid, waitingMember(confid, suid, name));
        });
    return true;
}

std::vector<uint32_t> LoopbackFostrel::waitingBots() const
{
    Zq::RMutexLocker lock(mutex_);
    std::vector<uint32_t> out;
    for (const auto &w : waitingBots_)
        out.push_back(w.first);
    return out;
}

// Looks among the bots in the room, not among those who wait. When nothing matches, out is left
// untouched.
bool LoopbackFostrel::botBySuid(uint32_t suid, TermRecord &out) const
{
    Zq::RMutexLocker lock(mutex_);
    for (const auto &bot : bots_)
        if (bot.second.suid == suid) {
            out = bot.second;
            return true;
        }
    return false;
}

void LoopbackFostrel::echoGroupMoves(const Command &c, Answers &out)
{
    // "from>to:suid,suid" per move; only moves between the main room and
    // the waiting area change the simulated room.
    const uint64_t confid = confid_;
    std::istringstream moves(c.str("moves[]"));
    for (std::string move; moves >> move;) {
        int from = -1;
        int to = -1;
        char arrow = 0;
        char colon = 0;
        // For "1>0:11,12" this reads 1, '>', 0 and ':' and leaves "11,12" for the list of suids. A
        // move that does not fit the form is skipped, and those after it are still handled.
        std::istringstream head(move);
        if (!(head >> from >> arrow >> to >> colon) || arrow != '>' || colon != ':')
            continue;
        std::string ids;
        std::getline(head, ids);
        std::istringstream list(ids);
        for (std::string id; std::getline(list, id, ',');) {
            const auto suid = static_cast<uint32_t>(std::strtoul(id.c_str(), nullptr, 10));
            if (from == kWaitingAreaId && to == kMainRoomId) {
                // A suid that is not waiting is passed over without an event, so a repeated
                // admission cannot create a second terminal.
                auto waiting = waitingBots_.find(suid);
                if (waiting == waitingBots_.end())
                    continue;
                // Copied before the erase, which makes the iterator invalid.
                const std::string name = waiting->second;
                waitingBots_.erase(waiting);
                const TermRecord t = newBotLocked(suid, name);
                // Both events sit in one closure so that the client sees the person leave the
                // waiting area before the same person joins the room as a terminal.
                out.push_back([confid, suid, name, t](IFostrelInfoSink &s) {
                    s.OnIndTerLeaveGroupMeetingRoom(confid, waitingMember(confid, suid, name));
                    s.OnIndNewTerJoinConf(confid, t.termid, t);
                });
            } else if (from == kMainRoomId && to == kWaitingAreaId) {
                // The bots are keyed by terminal id while the command names people by suid, hence
                // the search through the records.
                auto bot = std::find_if(bots_.begin(), bots_.end(),
                                        [suid](const auto &b) { return b.second.suid == suid; });
                if (bot == bots_.end())
                    continue;
                // The id and name are needed after the erase, for the camera and the events, so
                // they are taken out first. The terminal id is given up here: a later admission
                // assigns a new one.
                const int32_t termid = bot->first;
                const std::string name = bot->second.termname;
                bots_.erase(bot);
                if (sceneCameras_.erase(termid))
                    emvarin::stopPeerCamera(termid);
                waitingBots_.emplace(suid, name);
                out.push_back([confid, termid, suid, name](IFostrelInfoSink &s) {
                    ReasonInfo r;
                    r.reason = "moved to the waiting area";
                    s.OnIndTerLeaveConf(confid, termid, termid, r);
                    s.OnIndTerEnterGroupMeetingRoom(confid, waitingMember(confid, suid, name));
                });
            }
        }
    }
}

// Does nothing unless the own terminal is in the room. Setting waiting_ is what lets
// admitFromWaiting or admitThroughGroupRoom bring the user back, with a new terminal id. The own
// user is not put in waitingBots_, so the waiting list does not show it.
void LoopbackFostrel::moveOwnToWaitingArea()
{
    Zq::RMutexLocker lock(mutex_);
    if (!inRoom_)
        return;
    inRoom_ = false;
    waiting_ = true;
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const uint32_t suid = ownSuid_;
    const std::string name = ownName_;
    postLocked([confid, own, suid, name](IFostrelInfoSink &s) {
        // The reason text is the MC's own, which terminals read.
        ReasonInfo r;
        r.reason = "exit main room then to waiting room";
        s.OnIndTerLeaveConf(confid, own, own, r);
        s.OnIndTerEnterGroupMeetingRoom(confid, waitingMember(confid, suid, name));
    });
}

void LoopbackFostrel::echoGroupExit(const Command &c, Answers &out)
{
    // The chair refused those waiting: they leave the waiting area.
    if (c.num("room.groupId") != kWaitingAreaId)
        return;
    const uint64_t confid = confid_;
    std::istringstream ids(c.str("members[]"));
    // One event is sent for each person actually removed; a suid that is not waiting is skipped.
    // Reading ends at the first piece of text that is not a number.
    for (uint32_t suid; ids >> suid;) {
        auto waiting = waitingBots_.find(suid);
        if (waiting == waitingBots_.end())
            continue;
        const std::string name = waiting->second;
        waitingBots_.erase(waiting);
        out.push_back([confid, suid, name](IFostrelInfoSink &s) {
            s.OnIndTerLeaveGroupMeetingRoom(confid, waitingMember(confid, suid, name));
        });
    }
}

// An opttype of 1 grants the role and any other value takes it back. The suids are parsed before
// the chair check because the refusal returns the same list to the sender.
void LoopbackFostrel::echoCoHosts(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const auto op = static_cast<int32_t>(c.num("opttype"));
    std::vector<uint32_t> suids;
    std::istringstream ids(c.str("terms[]"));
    for (uint32_t suid; ids >> suid;)
        suids.push_back(suid);
    if (c.termid != chairId_) {
        out.push_back([confid, own, op, suids](IFostrelInfoSink &s) {
            ReasonInfo r;
            r.errorcode = kNotChairCode;
            r.reason = "not chair";
            s.OnIndSetCoHostsFailed(confid, own, op, suids, r);
        });
        return;
    }
    // The role is kept in the bots' records alone, so it shows in later terminal lists. A suid
    // that matches no bot changes nothing here but is still named in the event.
    for (auto &bot : bots_)
        if (std::find(suids.begin(), suids.end(), bot.second.suid) != suids.end())
            bot.second.isCoHost = op == 1;
    out.push_back([confid, own, op, suids](IFostrelInfoSink &s) {
        s.OnIndSetCoHosts(confid, own, op, suids, 1);
    });
}

// Answers with the waiting area as the single group. It is listed even when nobody waits, with no
// members, so the client gets a successful answer in that case too.
void LoopbackFostrel::answerGroupLists(const Command &, Answers &out)
{
    const uint64_t confid = confid_;
    GroupRoomTermList waiting;
    waiting.room = waitingArea(confid);
    for (const auto &w : waitingBots_) {
        GroupRoomMember member;
        member.suid = w.first;
        member.termname = w.second;
        waiting.members.push_back(member);
    }
    out.push_back([confid, waiting](IFostrelInfoSink &s) {
        s.OnRspConfGroupMeetingRoomTerLists(true, confid, {waiting});
    });
}

void LoopbackFostrel::echoCallWaiting(const Command &c, Answers &out)
{
    // Everyone in the room hears of the switch (the client asks the chair's
    // role before it sends).
    callWaiting_ = c.num("biscallwaiting") != 0;
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    // The event carries the switch as 0 or 1, whatever nonzero value the command held.
    // callWaiting_ is kept as well, because answerConfStatus reports it in value21.
    const auto state = static_cast<uint8_t>(callWaiting_ ? 1 : 0);
    out.push_back([confid, own, state](IFostrelInfoSink &s) {
        s.OnIndTerConfCallWaitingState(confid, own, state);
    });
}

} // namespace IFOSTREL
