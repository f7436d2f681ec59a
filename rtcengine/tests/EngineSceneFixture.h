/*
 * Runs one engine per Meeting inside the test process and turns its callbacks into lines of text
 * that a test can compare with an expected list. Meeting starts the local service, writes the
 * engine's settings, initialises the engine and registers its Journal for the three callback
 * interfaces. join() then starts the entry, Journal::waitFor() waits for a given callback, and
 * settle() waits for the work that callbacks and jobs cause. Callbacks and the test may run on
 * different threads, so the journal's contents are guarded by one mutex. Check ready() before
 * using the engine.
 */
#pragma once

// What the meeting scenes share: the engine joined through the local HTTPS
// service over the loopback call server, and a journal of every callback
// the application would see, in order, with its arguments.

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/jobs/ZQJobQueue.h"
#include "rtcengine/jobs/ZQJobUserSelectVideo.h"
#include "rtcengine/jobs/ZQJobUserStartSendDualVideo.h"
#include "rtcengine/jobs/ZQJobUserStopSendDualVideo.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineCallback.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/managers/ZQRenderSink.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace VimoroRtc;
using IFOSTREL::LoopbackFostrel;
using testsupport::HttpResponse;
using testsupport::HttpServer;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace scenes {

// The same id stands as literal text in joinReply() and in the first line of kAdmitted, so the
// three have to change together.
inline constexpr uint64_t kUserId = 5001;

// `relayMcInfos` and `casList` are put into the reply as raw JSON, so they must be complete JSON
// values, brackets included. `audience` lands between quotes that are already there: passing 1
// gives "isAudient": "1".
inline std::string joinReply(const std::string &relayMcInfos = R"(["127.0.0.1:7000:1"])",
                             const std::string &audience = "0", const std::string &casList = "[]")
{
    // Some values come back in the journal: confId is the last argument of the OnRspJoinConf line
    // in kAdmitted, and thirdConfId is the channel that join() asks for. mcAddr is the host of
    // mcIpPort as one 32-bit number, 127 * 16777216 + 1 = 2130706433.
    return R"({"isSuccess": true, "daveVod": "5001", "isAudient": ")" + audience +
           R"(", "userType": "1",
      "askForPresidiumStatus": "0", "paasToken": "PAAS-SECRET",
      "conference": {"confId": "900000000001", "thirdConfId": "8001", "confName": "weekly",
        "confPwd": "CONF-SECRET", "mcAddr": "2130706433", "mcIpPort": "127.0.0.1:7000",
        "relayMcInfos": )" +
           relayMcInfos + R"(, "relatedCompanys": [], "relayServer": [], "stServer": [],
        "casList": )" +
           casList + R"(, "hasStarted": "1", "MTU": "1100", "userCorpId": "33",
        "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0", "mediaGroupId": 0,
        "level": 0}})";
}

// Every callback of the three interfaces the scenes use, as one journal of
// texts, in the order the engine made them.
class Journal : public RudvaneCallback, public ZQEngineCallback, public ZQRoomControlMgr::ZQCallBack
{
public:
    // Each callback ends here, so the order in which threads take the mutex is the order of the
    // journal. The inner scope lets the mutex go before the notification, so that a woken waiter
    // does not run straight into a held lock. notify_all is used because several waiters may look
    // for different prefixes.
    void add(std::string line)
    {
        {
            std::lock_guard<std::mutex> g(m_);
            lines_.push_back(std::move(line));
        }
        cv_.notify_all();
    }
    // Hands out a copy made under the lock, so a test can go through it while further callbacks
    // are still adding lines.
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> g(m_);
        return lines_;
    }
    // Empties the lines and the stored records under one lock. After it waitFor() no longer finds
    // earlier lines, which is how a test waits for a second occurrence of the same callback. Let
    // the engine settle first, or a callback still on its way lands in the emptied journal.
    void clear()
    {
        std::lock_guard<std::mutex> g(m_);
        lines_.clear();
        statuses_.clear();
        statusResults_.clear();
        rejoinStatuses_.clear();
        joined_.clear();
        listed_.clear();
        groupRooms_.clear();
    }
    // The records behind some lines, whole: the statuses and results the
    // status answers reported, the statuses the ends of re-joins handed
    // over, the terminals reported as joining, and the last terminal list
    // (of a terminal-list answer or of a re-join's end).
    std::vector<ConfStatus> statuses()
    {
        std::lock_guard<std::mutex> g(m_);
        return statuses_;
    }
    // Entry i belongs to the same answer as entry i of statuses(), since OnRspConfStatus appends
    // to both under one lock.
    std::vector<ZQConferenceAbnormal> statusResults()
    {
        std::lock_guard<std::mutex> g(m_);
        return statusResults_;
    }
    // Kept apart from statuses(), so that a status handed over by a re-join is not taken for a
    // status answer.
    std::vector<ConfStatus> rejoinStatuses()
    {
        std::lock_guard<std::mutex> g(m_);
        return rejoinStatuses_;
    }
    // Grows by one record per OnNewTermJoinConf; a terminal reported twice is in it twice.
    std::vector<TermInfo> joined()
    {
        std::lock_guard<std::mutex> g(m_);
        return joined_;
    }
    // Replaced by each new list and not added to. An empty result can mean an empty list or that
    // no list has come since the last clear(); the journal's lines tell which.
    std::vector<TermInfo> listed()
    {
        std::lock_guard<std::mutex> g(m_);
        return listed_;
    }
    // The rooms of the last group-room list answer, whole.
    std::deque<OnceGroupTermsInfo> groupRooms()
    {
        std::lock_guard<std::mutex> g(m_);
        return groupRooms_;
    }
    // Waits until a line starting with `prefix` has been written.
    bool waitFor(const std::string &prefix, std::chrono::milliseconds bound = 10s)
    {
        // The search covers the whole journal from its start, so a line written before the call
        // counts and the wait ends at once. A prefix without its "(" can match a longer name too:
        // "room.OnIndRollCallTer" also finds "room.OnIndRollCallTerResult(". The predicate reads
        // `lines_` directly because the mutex is already held; calling lines() there would lock it
        // a second time.
        std::unique_lock<std::mutex> lock(m_);
        return cv_.wait_for(lock, bound, [&] {
            for (const auto &l : lines_)
                if (l.compare(0, prefix.size(), prefix) == 0)
                    return true;
            return false;
        });
    }

    // Conference callback.
    void onChannelJoinConfirm(ZQResult r) override
    {
        add("conf.onChannelJoinConfirm(" + n(r) + ")");
    }
    // The engine callback has a method of the same name with other arguments; the "conf." and
    // "engine." prefixes keep the two apart in the journal.
    void onChannelLeaveIndication(int32_t code) override
    {
        add("conf.onChannelLeaveIndication(" + n(code) + ")");
    }
    void onTermListConfirm(int32_t r) override { add("conf.onTermListConfirm(" + n(r) + ")"); }
    void onUserJoinIndication(uint64_t id, const char *name) override
    {
        add("conf.onUserJoinIndication(" + n(id) + "," + name + ")");
    }
    void onUserLeaveIndication(uint64_t id, int32_t r) override
    {
        add("conf.onUserLeaveIndication(" + n(id) + "," + n(r) + ")");
    }
    void onUserVideoStart(uint64_t id, int32_t p) override
    {
        add("conf.onUserVideoStart(" + n(id) + "," + n(p) + ")");
    }
    void onUserAudioMute(uint64_t id) override { add("conf.onUserAudioMute(" + n(id) + ")"); }
    void onScreenStartResult(ZQResult r) override { add("conf.onScreenStartResult(" + n(r) + ")"); }
    void onUserScreenStart(uint64_t id) override { add("conf.onUserScreenStart(" + n(id) + ")"); }
    void onUserScreenStop(uint64_t id) override { add("conf.onUserScreenStop(" + n(id) + ")"); }
    void onUserVideoSubscribe(uint64_t id, int32_t r) override
    {
        add("conf.onUserVideoSubscribe(" + n(id) + "," + n(r) + ")");
    }
    void onUserScreenSubscribe(uint64_t id, ZQMediaSubscribeResult r) override
    {
        add("conf.onUserScreenSubscribe(" + n(id) + "," + n(r) + ")");
    }
    void onChannelFailover(ZQFailoverState s) override
    {
        add("conf.onChannelFailover(" + n(static_cast<int>(s)) + ")");
    }
    void onChannelReConnectNum(int32_t num, int32_t count) override
    {
        add("conf.onChannelReConnectNum(" + n(num) + "," + n(count) + ")");
    }

    // Engine callback.
    void onChannelJoinIndication(int32_t r, int32_t uid) override
    {
        add("engine.onChannelJoinIndication(" + n(r) + "," + n(uid) + ")");
    }
    void onChannelLeaveIndication(std::string reason, int32_t code) override
    {
        add("engine.onChannelLeaveIndication(" + reason + "," + n(code) + ")");
    }

    // Room-control callback.
    void OnRspJoinConf(bool ok, const ZQConferenceAbnormal &r, int id,
                       GroupMeetingRoomInfo &room) override
    {
        // Of the room only its confIdText is written. The reason is copied letter for letter, so
        // expected lines must spell it as the engine does, as "sucess" in kAdmitted.
        add("room.OnRspJoinConf(" + b(ok) + "," + n(r.errorcode) + "," + r.reason + "," + n(id) +
            "," + room.confIdText + ")");
    }
    void OnRspConfStatus(bool ok, const ConfStatus &s, const ZQConferenceAbnormal &r) override
    {
        {
            // The record is stored before the line is written, so a test that waitFor() wakes on
            // the line finds the record already there. The block ends before add(), which locks
            // the same non-recursive mutex and would otherwise block itself.
            std::lock_guard<std::mutex> g(m_);
            statuses_.push_back(s);
            statusResults_.push_back(r);
        }
        // The line carries the name and the number of participants, for example
        // "room.OnRspConfStatus(true,loopback,1)". The result `r` is not in it; read that through
        // statusResults().
        add("room.OnRspConfStatus(" + b(ok) + "," + s.confname + "," +
            n(static_cast<int>(s.participants.size())) + ")");
    }
    void OnRspConfTermList(bool ok, const ZQConferenceAbnormal &r, int chair, int share,
                           std::deque<TermInfo> &terms) override
    {
        {
            std::lock_guard<std::mutex> g(m_);
            // Copies the terminals and leaves the engine's own deque as it was, although the
            // reference would allow changes.
            listed_.assign(terms.begin(), terms.end());
        }
        // Joins the terminals as id:name with a blank before each but the first: 1 "me" and 2
        // "bob" give "1:me 2:bob", and an empty list gives "[]" in the line.
        std::string ids;
        for (const auto &t : terms)
            ids += (ids.empty() ? "" : " ") + n(t.termid) + ":" + t.term_name;
        add("room.OnRspConfTermList(" + b(ok) + "," + n(r.errorcode) + "," + n(chair) + "," +
            n(share) + ",[" + ids + "])");
    }
    void OnNewTermJoinConf(const TermInfo &t) override
    {
        {
            std::lock_guard<std::mutex> g(m_);
            joined_.push_back(t);
        }
        add("room.OnNewTermJoinConf(" + n(t.termid) + "," + t.term_name + ")");
    }
    void OnTermLeave(int id, const ZQConferenceAbnormal &r) override
    {
        add("room.OnTermLeave(" + n(id) + "," + n(r.errorcode) + ")");
    }
    void onServerError(int e) override { add("room.onServerError(" + n(e) + ")"); }
    void OnRspSendDualVideo(bool ok, const ZQConferenceAbnormal &r) override
    {
        add("room.OnRspSendDualVideo(" + b(ok) + "," + n(r.errorcode) + "," + r.reason + ")");
    }
    void OnRecvDualVideoOpen(int id, const ZQConfigureDualVideo &p) override
    {
        add("room.OnRecvDualVideoOpen(" + n(id) + "," + n(p.avtype) + ")");
    }
    void OnMuteAudioAllTermNotify(bool mute) override
    {
        add("room.OnMuteAudioAllTermNotify(" + b(mute) + ")");
    }
    void OnIndReConnectRoomInfo(bool ok, const ZQConferenceAbnormal &r,
                                const ZQReConnectRoomInfo &info,
                                std::deque<TermInfo> &terms) override
    {
        {
            // Overwrites the same list that a terminal-list answer fills, while the status goes to
            // its own vector. As above, both are stored before the line that announces them.
            std::lock_guard<std::mutex> g(m_);
            listed_.assign(terms.begin(), terms.end());
            rejoinStatuses_.push_back(info.status);
        }
        // The terminals appear here as a number alone; their records are read through listed().
        add("room.OnIndReConnectRoomInfo(" + b(ok) + "," + n(r.errorcode) + "," + n(info.ownId) +
            "," + n(static_cast<int>(terms.size())) + ")");
    }

    // Conference control.
    void onUserAudioUnmute(uint64_t id) override { add("conf.onUserAudioUnmute(" + n(id) + ")"); }
    void OnLockVideo(int id, const std::list<int> &srcs) override
    {
        add("room.OnLockVideo(" + n(id) + "," + ints(srcs) + ")");
    }
    void OnUnLockVideo(int id, const std::list<int> &srcs) override
    {
        add("room.OnUnLockVideo(" + n(id) + "," + ints(srcs) + ")");
    }
    void OnLockConf(bool locked) override { add("room.OnLockConf(" + b(locked) + ")"); }
    void OnMasterTransfer(int id) override { add("room.OnMasterTransfer(" + n(id) + ")"); }
    void OnChangeConfMode(int mode) override { add("room.OnChangeConfMode(" + n(mode) + ")"); }
    void OnConfForceMute(bool on) override { add("room.OnConfForceMute(" + b(on) + ")"); }
    void OnIndFilterNoVideo(int v) override { add("room.OnIndFilterNoVideo(" + n(v) + ")"); }
    void OnTermHandUp(int id, bool up) override
    {
        add("room.OnTermHandUp(" + n(id) + "," + b(up) + ")");
    }
    void OnIndPermissionHandUp(bool allowed) override
    {
        add("room.OnIndPermissionHandUp(" + b(allowed) + ")");
    }
    void OnIndBytesToOtherTer(unsigned int from, const ZQTermMessage &m) override
    {
        add("room.OnIndBytesToOtherTer(" + n(from) + "," + n(m.msgid) + "," + m.msgdata + ")");
    }
    void OnIndBytesToTers(unsigned int from, const ZQTermMessage &m) override
    {
        add("room.OnIndBytesToTers(" + n(from) + "," + n(m.msgid) + "," + m.msgdata + ")");
    }
    void OnTransPowerChange(const ZQTransPowerInfo &p) override
    {
        add("room.OnTransPowerChange(" + n(p.roomId) + "," + n(p.termid) + "," + n(p.permission) +
            ")");
    }
    void OnTransEnableResult(ZQEngineTranEnableType t, const ZQConferenceAbnormal &r) override
    {
        add("room.OnTransEnableResult(" + n(static_cast<int>(t)) + "," + n(r.errorcode) + "," +
            r.reason + ")");
    }
    void OnIndRollCallTer(const ZQRollCallTerInfo &i) override
    {
        add("room.OnIndRollCallTer(" + rollCall(i) + ")");
    }
    void OnIndRollCallTerResult(const ZQRollCallTerInfo &i, bool pass) override
    {
        add("room.OnIndRollCallTerResult(" + rollCall(i) + "," + b(pass) + ")");
    }
    void OnIndTerAddSubtitle(const std::string &msg, const SubtitleInfo &s) override
    {
        // The text comes first, then time, position, colour, font size, background, roll flag and
        // roll speed.
        add("room.OnIndTerAddSubtitle(" + msg + "," + n(s.displaytime) + "," + n(s.msgpos) + "," +
            s.msgcolor + "," + n(s.msgfontsize) + "," + s.msgbgcolor + "," + b(s.enablemsgroll) +
            "," + n(s.rollspeed) + ")");
    }

    // Forwarded indications and layouts.
    void OnIndTerConfCallWaitingState(bool on) override
    {
        add("room.OnIndTerConfCallWaitingState(" + b(on) + ")");
    }
    void OnIndTerCRSRecState(int state, const ZQConferenceAbnormal &r) override
    {
        add("room.OnIndTerCRSRecState(" + n(state) + "," + n(r.errorcode) + "," + r.reason + ")");
    }
    void OnIndTerDisplayOtherTername(const SubtitleInfo &s) override
    {
        // Colour stands before position here, the other way round from the OnIndTerAddSubtitle
        // line, and font size and background are left out. Expected lines cannot be copied from
        // one to the other.
        add("room.OnIndTerDisplayOtherTername(" + n(s.displaytime) + "," + s.msgcolor + "," +
            n(s.msgpos) + "," + b(s.enablemsgroll) + "," + n(s.rollspeed) + ")");
    }
    void OnIndTerHideOtherTername() override { add("room.OnIndTerHideOtherTername()"); }
    void OnIndTerStopSubtitle() override { add("room.OnIndTerStopSubtitle()"); }
    void OnIndTerPutAllHandDown() override { add("room.OnIndTerPutAllHandDown()"); }
    void OnOtherTermRunningStatus(int id, int status, int sub, const std::string &text) override
    {
        add("room.OnOtherTermRunningStatus(" + n(id) + "," + n(status) + "," + n(sub) + "," + text +
            ")");
    }
    void OnScreenZQLayoutInfo(const std::list<ZQLayoutInfo> &layouts) override
    {
        // One group in braces per layout. Type 1, mode 2, pane 0 showing terminal 5 with two
        // auto-poll tables, polled terminals 5 and 6, channel 3 with screen 1 of type 2 and follow
        // 0 give "{1 mode 2 panes 0:5~2 poll [5 6] mp 3/1.2 follow 0}". A pane without tables has
        // no "~" part.
        std::string s;
        for (const auto &l : layouts) {
            s += "{" + n(l.layouttype) + " mode " + n(l.layoutmode) + " panes";
            for (const auto &p : l.panes)
                s += " " + n(p.paneindex) + ":" + n(p.terid) +
                     (p.autopulltableIds.empty()
                          ? std::string()
                          : "~" + n(static_cast<int>(p.autopulltableIds.size())));
            // ints() takes a std::list<int>, so the ids are copied into one, whatever container
            // and integer type the layout uses.
            std::list<int> polls(l.terms.begin(), l.terms.end());
            s += " poll " + ints(polls) + " mp " + n(l.mpinfo.channelid);
            for (const auto &sc : l.mpinfo.screens)
                s += "/" + n(sc.screenid) + "." + n(sc.screentype);
            s += " follow " + n(l.chairfollow) + "}";
        }
        add("room.OnScreenZQLayoutInfo(" + s + ")");
    }

    // Messages and live indications.
    void OnRecvIMMessage(int from, const std::string &text) override
    {
        // Keeps the first 40 bytes, or the whole text if it is shorter, so that a long message
        // does not swamp a failure report. Two messages that differ only after byte 40 give the
        // same line. The cut counts bytes, so it can fall inside a multi-byte character.
        add("room.OnRecvIMMessage(" + n(from) + "," + text.substr(0, 40) + ")");
    }
    void OnRecvConfMessage(int from, const std::string &text) override
    {
        add("room.OnRecvConfMessage(" + n(from) + "," + text.substr(0, 40) + ")");
    }
    void OnIndLiveSettingChanged(const LiveSetting &l) override
    {
        add("room.OnIndLiveSettingChanged(" + l.chairman + "," + l.subject + "," + n(l.ispublic) +
            ")");
    }
    void OnIndTerCRSLiveState(const LiveInfo &l, const ZQConferenceAbnormal &r) override
    {
        add("room.OnIndTerCRSLiveState(" + n(l.livestate) + "," + l.liveplayurl + "," +
            n(r.errorcode) + "," + r.reason + ")");
    }
    void OnIndTerSpecialtypeTransfer(int id, int type) override
    {
        add("room.OnIndTerSpecialtypeTransfer(" + n(id) + "," + n(type) + ")");
    }

    // Terminal record changes.
    void OnTermChangeName(int id, const char *name) override
    {
        add("room.OnTermChangeName(" + n(id) + "," + name + ")");
    }
    void OnIndSameAccountIntoMeetingChangeInfo(int id, const SameTermChangeInfo &i) override
    {
        add("room.OnIndSameAccountIntoMeetingChangeInfo(" + n(id) + "," + n(i.fromtype) + "," +
            n(i.termtype) + "," + n(i.std_termtype) + "," + n(i.producttype) + ")");
    }
    void OnVideoSourceNameChange(int id, const std::list<ZQSourceInfo> &l) override
    {
        add("room.OnVideoSourceNameChange(" + n(id) + "," + sources(l) + ")");
    }
    void OnVideoSourcePriorityChange(int id, const std::list<ZQSourceInfo> &l) override
    {
        add("room.OnVideoSourcePriorityChange(" + n(id) + "," + sources(l) + ")");
    }
    void OnIndChangePreset(int id, const std::list<CameraPresetInfo> &l) override
    {
        // Each preset becomes "[presetid relatedvsrcid presetname]", with nothing between two of
        // them. An empty list leaves the argument blank, as in "room.OnIndChangePreset(5,)".
        std::string s;
        for (const auto &p : l)
            s += "[" + n(p.presetid) + " " + n(p.relatedvsrcid) + " " + p.presetname + "]";
        add("room.OnIndChangePreset(" + n(id) + "," + s + ")");
    }
    void OnIndParticipantsOrder(const ZQParticipantOrder &o) override
    {
        // The pairs are written as iteration over `orders` yields them; the journal does no
        // sorting of its own.
        std::string s;
        for (const auto &[suid, no] : o.orders)
            s += "[" + n(suid) + " " + n(no) + "]";
        add("room.OnIndParticipantsOrder(" + s + ")");
    }
    void OnIndSetCoHosts(int opt, const std::list<unsigned int> &l, int ind) override
    {
        // Copied from unsigned to int for ints(): an id above 2147483647 would show as a negative
        // number.
        std::list<int> ids(l.begin(), l.end());
        add("room.OnIndSetCoHosts(" + n(opt) + "," + ints(ids) + "," + n(ind) + ")");
    }
    void OnIndSetCoHostsFaild(int opt, const std::list<unsigned int> &l,
                              const ZQConferenceAbnormal &r) override
    {
        std::list<int> ids(l.begin(), l.end());
        add("room.OnIndSetCoHostsFaild(" + n(opt) + "," + ints(ids) + "," + n(r.errorcode) + "," +
            r.reason + ")");
    }

    // Media processors.
    void OnAllMPInfo(const std::list<ZQMediaPInfo> &l) override
    {
        // Channel 3 with screen 1 of type 2 and screen 2 of type 1 becomes "[3 1.2 2.1]"; a
        // channel without screens is just "[3]".
        std::string s;
        for (const auto &mp : l) {
            s += "[" + n(mp.channelid);
            for (const auto &sc : mp.screens)
                s += " " + n(sc.screenid) + "." + n(sc.screentype);
            s += "]";
        }
        add("room.OnAllMPInfo(" + s + ")");
    }
    void OnMPInfo(int channel, int state) override
    {
        add("room.OnMPInfo(" + n(channel) + "," + n(state) + ")");
    }
    void OnMPScreenInfo(int channel, int screen, int type, int addordel) override
    {
        add("room.OnMPScreenInfo(" + n(channel) + "," + n(screen) + "," + n(type) + "," +
            n(addordel) + ")");
    }

    // Video sources and devices.
    void onUserVideoStop(uint64_t id) override { add("conf.onUserVideoStop(" + n(id) + ")"); }
    void OnVideoSourceAdd(int id, const std::list<ZQSourceInfo> &added,
                          const std::list<ZQSourceInfo> &all) override
    {
        // The changed sources come first and the full list after them, so one line checks both the
        // change and its outcome: "room.OnVideoSourceAdd(5,[2 doc 1],[1 cam 0][2 doc 1])".
        add("room.OnVideoSourceAdd(" + n(id) + "," + sources(added) + "," + sources(all) + ")");
    }
    void OnVideoSourceRemove(int id, const std::list<ZQSourceInfo> &removed,
                             const std::list<ZQSourceInfo> &remaining) override
    {
        add("room.OnVideoSourceRemove(" + n(id) + "," + sources(removed) + "," +
            sources(remaining) + ")");
    }
    void
    OnIndSameAccountIntoMeetingDevicesChangeInfo(int id,
                                                 const SameTermChangeVideoDeviceInfo &i) override
    {
        // Sources are written whole but presets as numbers, old before new: "[1 cam 0]->[2 cam
        // 0],presets 0->1". A change of presets that keeps their number does not show in the line.
        std::string s = sources(i.oldSources) + "->" + sources(i.newSources) + ",presets " +
                        n(static_cast<int>(i.oldPresets.size())) + "->" +
                        n(static_cast<int>(i.newPresets.size()));
        add("room.OnIndSameAccountIntoMeetingDevicesChangeInfo(" + n(id) + "," + s + ")");
    }

    // Participants not online.
    void OnUpdateAddPaticipants(const std::list<TermInfo> &l) override
    {
        add("room.OnUpdateAddPaticipants(" + terms(l) + ")");
    }
    void OnUpdateDelPaticipants(const std::list<TermInfo> &l) override
    {
        add("room.OnUpdateDelPaticipants(" + terms(l) + ")");
    }

    // Roll call, polling and white list.
    void OnIndTerModifyConfRollCallList(int optype, const ZQRollCallInfo &i) override
    {
        std::string s;
        for (const auto &t : i.rcterlist)
            s += "[" + n(t.terinfo.suid) + " " + t.terinfo.term_name + "]";
        add("room.OnIndTerModifyConfRollCallList(" + n(optype) + "," + n(i.rcid) + "," + i.rcname +
            "," + s + ")");
    }
    void OnIndTerConfRollCallState(bool on, bool broadcast, int main,
                                   const ZQConferenceAbnormal &r) override
    {
        add("room.OnIndTerConfRollCallState(" + b(on) + "," + b(broadcast) + "," + n(main) + "," +
            n(r.errorcode) + "," + r.reason + ")");
    }
    void OnIndTerRollCallBroadcast(bool on) override
    {
        add("room.OnIndTerRollCallBroadcast(" + b(on) + ")");
    }
    void OnIndTerAutoPollInfoTable(const std::list<ZQAutoPollInfoTable> &l) override
    {
        // Tables follow each other without a separator; the bracket that closes one table's
        // terminals marks its end. Two tables can read "1,0,1,a[5 6]2,0,1,b[]".
        std::string s;
        for (const auto &t : l) {
            std::list<int> ids(t.terms.begin(), t.terms.end());
            s += n(t.tableid) + "," + n(t.optype) + "," + n(t.value) + "," + t.name + ints(ids);
        }
        add("room.OnIndTerAutoPollInfoTable(" + s + ")");
    }
    void OnIndWhitelistInfo(const WhiteListInfo &w) override
    {
        std::list<int> ids(w.terlists.begin(), w.terlists.end());
        add("room.OnIndWhitelistInfo(" + n(w.whitelisttype) + "," + ints(ids) + ")");
    }
    void OnIndTerInWhitelistState(int type, bool in) override
    {
        add("room.OnIndTerInWhitelistState(" + n(type) + "," + b(in) + ")");
    }

    // Group-room lists, roll-call status and templates.
    void OnRspConfGroupMeetingRoomTerLists(bool ok, const ZQConferenceAbnormal &r,
                                           std::deque<OnceGroupTermsInfo> &rooms) override
    {
        {
            // The rooms replace those of the previous answer, and do so before the line is
            // written, so a test woken by the line reads the matching rooms.
            std::lock_guard<std::mutex> g(m_);
            groupRooms_ = rooms;
        }
        // A room is "[groupId groupName userid:tername ...]": room 7 "east" with user 5001 "me"
        // gives "[7 east 5001:me]".
        std::string s;
        for (const auto &room : rooms) {
            s += "[" + n(room.room_info.groupId) + " " + room.room_info.groupName;
            for (const auto &t : room.terms)
                s += " " + n(t.userid) + ":" + t.tername;
            s += "]";
        }
        add("room.OnRspConfGroupMeetingRoomTerLists(" + b(ok) + "," + n(r.errorcode) + "," +
            r.reason + "," + s + ")");
    }
    void OnRspConfRollCallInfoStatus(const ZQConfRollCallStatus &st) override
    {
        // Four parts: the state, the lists with the number of their terminals, the current entry,
        // and the results grouped by type. One list of two terminals with terminal 5 current and
        // answered reads "true,lists 1:morning:2,current 1 5,results 0[(1 morning 5 me)]".
        std::string s = b(st.isrollcall) + ",lists";
        for (const auto &l : st.rollcalls)
            s += " " + n(l.rcid) + ":" + l.rcname + ":" + n(static_cast<int>(l.rcterlist.size()));
        s += ",current " + n(st.currcterinfo.rcid) + " " + n(st.currcterinfo.terinfo.suid) +
             ",results";
        for (const auto &g : st.results) {
            s += " " + n(g.type) + "[";
            for (const auto &t : g.terms)
                s += "(" + n(t.rcid) + " " + t.rcname + " " + n(t.terinfo.suid) + " " +
                     t.terinfo.term_name + ")";
            s += "]";
        }
        add("room.OnRspConfRollCallInfoStatus(" + s + ")");
    }
    void OnIndTemplateInfo(const std::list<ZQTemplateLayout> &l,
                           const unsigned long long &def) override
    {
        // Panes are written as in OnScreenZQLayoutInfo, except that a pane with auto-poll tables
        // gets a bare "~" without their number. Template 9 "grid" in mode 2 gives "[9 grid mode 2
        // 0:5 1:6~]". `def` follows after the last template.
        std::string s;
        for (const auto &t : l) {
            s += "[" + n(t.templateid) + " " + t.templatename + " mode " + n(t.layoutmode);
            for (const auto &p : t.panes)
                s += " " + n(p.paneindex) + ":" + n(p.terid) +
                     (p.autopulltableIds.empty() ? std::string() : "~");
            s += "]";
        }
        add("room.OnIndTemplateInfo(" + s + "," + n(def) + ")");
    }

    // Share status, rules and labels.
    void onUserScreenMute(uint64_t id) override { add("conf.onUserScreenMute(" + n(id) + ")"); }
    void onUserScreenUnmute(uint64_t id) override { add("conf.onUserScreenUnmute(" + n(id) + ")"); }
    void OnRecvDualVideoStatusChange(const ZQConfigureDualVideo &c) override
    {
        add("room.OnRecvDualVideoStatusChange(" + n(c.avtype) + "," + b(c.isPauseSendDualVideo) +
            "," + b(c.isAllowMark) + ")");
    }
    void OnRecvConfSharePropertiesChange(unsigned int mask, const ZQConfigureDualVideo &c) override
    {
        // The mask is written as a plain number next to the values and does not select among them:
        // the three values are in the line whatever the mask says.
        add("room.OnRecvConfSharePropertiesChange(" + n(mask) + "," + n(c.allow_share_actor) + "," +
            n(c.shareLimitTimes) + "," + b(c.isWaterMark) + ")");
    }
    void OnScreenDrawLabel(const ZQScreenLableAttr &l) override
    {
        add("room.OnScreenDrawLabel(" + n(l.labelterid) + "," + n(l.operatetype) + "," +
            n(l.resolution_x) + "x" + n(l.resolution_y) + ")");
    }
    void OnScreenClearLabel(int id) override { add("room.OnScreenClearLabel(" + n(id) + ")"); }
    void OnIndStopSendShareDualVideo() override { add("room.OnIndStopSendShareDualVideo()"); }

    // Cascade.
    void OnCasRecvDualVideoOpen(int id, const std::string &name,
                                const ZQConfigureDualVideo &c) override
    {
        add("room.OnCasRecvDualVideoOpen(" + n(id) + "," + name + "," + n(c.avtype) + "," +
            n(c.allow_share_actor) + ")");
    }
    void OnCasRecvDualVideoClose(int id) override
    {
        add("room.OnCasRecvDualVideoClose(" + n(id) + ")");
    }
    void OnCasMPInfo(int channel, int state) override
    {
        add("room.OnCasMPInfo(" + n(channel) + "," + n(state) + ")");
    }
    void OnCasMPScreenInfo(int channel, int screen, int type, int addordel) override
    {
        add("room.OnCasMPScreenInfo(" + n(channel) + "," + n(screen) + "," + n(type) + "," +
            n(addordel) + ")");
    }
    void OnCasAllMPInfo(const std::list<ZQMediaPInfo> &l) override
    {
        // Gives just the number of entries, unlike OnAllMPInfo, which spells out channels and
        // screens.
        add("room.OnCasAllMPInfo(" + n(static_cast<int>(l.size())) + ")");
    }
    void OnCasTermChangeName(int id, const char *name) override
    {
        add("room.OnCasTermChangeName(" + n(id) + "," + name + ")");
    }
    void OnCasRecvConfSharePropertiesChange(unsigned int mask,
                                            const ZQConfigureDualVideo &c) override
    {
        add("room.OnCasRecvConfSharePropertiesChange(" + n(mask) + "," + n(c.avtype) + "," +
            b(c.isPauseSendDualVideo) + ")");
    }

    // Cascade join and exit.
    void OnRspTerJoinCAS(bool ok, const ZQConferenceAbnormal &r,
                         const RspJoinCasContent &c) override
    {
        add("room.OnRspTerJoinCAS(" + b(ok) + "," + n(r.errorcode) + "," + r.reason + "," +
            n(c.sTermId) + "," + n(static_cast<int>(c.mps.size())) + ")");
    }
    void OnExitCAS(const char *reason) override
    {
        // A null reason is written as empty text, giving "room.OnExitCAS()", because building a
        // std::string from a null pointer is undefined.
        add(std::string("room.OnExitCAS(") + (reason ? reason : "") + ")");
    }

    // Group meeting rooms.
    void OndIndTerJoinedGroupMeetingRoom(int id, GroupMeetingRoomInfo &room) override
    {
        add("room.OndIndTerJoinedGroupMeetingRoom(" + n(id) + "," + n(room.groupId) + "," +
            n(room.groupType) + ")");
    }
    void OnIndTerEnterGroupMeetingRoom(const TermGroupInfo &t) override
    {
        add("room.OnIndTerEnterGroupMeetingRoom(" + n(t.gmrid) + "," + t.gmrname + "," + n(t.suid) +
            "," + t.tername + "," + n(t.producttype) + ")");
    }
    void OnIndTerLeaveGroupMeetingRoom(const TermGroupInfo &t) override
    {
        add("room.OnIndTerLeaveGroupMeetingRoom(" + n(t.gmrid) + "," + t.gmrname + "," + n(t.suid) +
            "," + t.tername + "," + n(t.producttype) + ")");
    }

    void OnTermLeaveCAS(int id, const ZQConferenceAbnormal &r) override
    {
        add("room.OnTermLeaveCAS(" + n(id) + "," + n(r.errorcode) + "," + r.reason + ")");
    }

    void OnReqAssistVideoProxy(int id) override
    {
        add("room.OnReqAssistVideoProxy(" + n(id) + ")");
    }

    // Media notifications.
    void onActiveSpeakerListUpdated(std::list<uint64_t> ids) override
    {
        // Narrows 64-bit ids to int for ints(), so ids must fit in 31 bits to be readable:
        // 4294967301 would show as 5.
        std::list<int> l(ids.begin(), ids.end());
        add("conf.onActiveSpeakerListUpdated(" + ints(l) + ")");
    }
    void OnGetMoreAudioFrameData(int t) override
    {
        add("room.OnGetMoreAudioFrameData(" + n(t) + ")");
    }
    void OnTestAudioResult(int t) override { add("room.OnTestAudioResult(" + n(t) + ")"); }
    void onLocalAudioQualityStats(const AudioQualityObserver &q) override
    {
        add("room.onLocalAudioQualityStats(" + n(q.quality_level) + ")");
    }
    void onNeedAudioData(ZQAudioDataRequest *r) override
    {
        // The line is written before the slot is overwritten, so it shows what the engine passed
        // in; the other way round it would read 16000 every time. The assignment is the journal's
        // answer, handed back to the engine through `r`.
        add("room.onNeedAudioData(" + n(r->values[0]) + ")");
        r->values[0] = 16000;
    }

private:
    // std::to_string accepts numbers and, by conversion, unscoped enums; a scoped enum has to be
    // cast first, as some callers do. A bool would come out as 1 or 0, which is why flags go
    // through b().
    template <typename T> static std::string n(T v) { return std::to_string(v); }
    static std::string b(bool v) { return v ? "true" : "false"; }
    // Blanks separate the values inside the brackets, so that commas are left to separate a
    // callback's arguments: 5 and 6 give "[5 6]", and an empty list gives "[]".
    static std::string ints(const std::list<int> &v)
    {
        std::string s;
        for (int i : v)
            s += (s.empty() ? "" : " ") + n(i);
        return "[" + s + "]";
    }
    // Each source is "[srcid name priority]"; an empty list gives empty text, without the brackets
    // that ints() would write.
    static std::string sources(const std::list<ZQSourceInfo> &l)
    {
        std::string s;
        for (const auto &i : l)
            s += "[" + n(i.srcid) + " " + i.name + " " + n(i.priority) + "]";
        return s;
    }
    // Identifies terminals by suid, whereas the terminal-list and join lines use termid. The two
    // need not be the same number when a test compares such lines.
    static std::string terms(const std::list<TermInfo> &l)
    {
        std::string s;
        for (const auto &t : l)
            s += "[" + n(t.suid) + " " + t.term_name + "]";
        return s;
    }
    // Shared by the roll-call indication and its result, so the two lines show the same six fields
    // in the same order and can be matched by text.
    static std::string rollCall(const ZQRollCallTerInfo &i)
    {
        return n(i.rcid) + "," + i.rcname + "," + n(i.terinfo.suid) + "," + i.terinfo.term_name +
               "," + i.text1 + "," + i.text2;
    }
    // Guards the lines and all the record containers below. It is not recursive: code that holds
    // it must not call add() or one of the reading methods.
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::string> lines_;
    std::vector<ConfStatus> statuses_;
    std::vector<ZQConferenceAbnormal> statusResults_;
    std::vector<ConfStatus> rejoinStatuses_;
    std::vector<TermInfo> joined_;
    // Written by two callbacks, OnRspConfTermList and OnIndReConnectRoomInfo; whichever came last
    // wins.
    std::vector<TermInfo> listed_;
    std::deque<OnceGroupTermsInfo> groupRooms_;
};

// A job whose sole effect is to count itself. When it has run, the worker has reached its place in
// the queue. The counter is atomic because the worker adds to it while the test thread polls it.
class Marker : public ZQJobBase
{
public:
    Marker(ShareWorkCenter *wc, std::atomic<int> &ran)
        : ZQJobBase(wc)
        , ran_(ran)
    {}
    int Execute() override
    {
        ++ran_;
        return 0;
    }

private:
    std::atomic<int> &ran_;
};

// Runs a function on the worker, for tests that set up or read the state
// the worker owns.
class OnWorker : public ZQJobBase
{
public:
    // The function is moved into the job and runs later, on the worker. Whatever it captures by
    // reference is then used from that thread.
    OnWorker(ShareWorkCenter *wc, std::function<void()> fn)
        : ZQJobBase(wc)
        , fn_(std::move(fn))
    {}
    int Execute() override
    {
        fn_();
        return 0;
    }

private:
    std::function<void()> fn_;
};

// One engine, initialised against the local HTTPS service that the engine
// trusts through zqengine.ini [restful] caFile.
class Meeting
{
public:
    explicit Meeting(const std::string &reply = joinReply())
        : server_(HttpServer::Mode::Https)
    {
        // Recording is switched on before the engine exists, so that calls made while it starts
        // are covered, and clearCalls() then drops what an earlier Meeting in the same process
        // left. Both switches belong to the process and not to this object.
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        emvarin::setCallLogEnabled(true);
        emvarin::clearCalls();
        // The process id keeps test programs that run side by side apart, and the counter keeps
        // apart the Meetings of one program, as in "zqscene-1234-1" and "zqscene-1234-2".
        // remove_all clears a folder left by an earlier process that had the same id.
        dir_ = fs::temp_directory_path() /
               ("zqscene-" + std::to_string(::getpid()) + "-" + std::to_string(++counter()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The stream is a temporary that ends with the statement, so the settings are flushed and
        // the file is closed before initialize() is called.
        std::ofstream(dir_ / "zqengine.ini")
            << "[restful]\ncaFile=" << server_.caCertificateFile() << "\n";
        server_.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(reply));
        // The settings hold bare char pointers into these strings. The strings are therefore
        // members that live as long as `config_`, and must not be changed once c_str() has been
        // taken. Log and settings share the folder, so both go when it is removed.
        path_ = dir_.string();
        url_ = server_.baseUrl();
        config_.appId = "app";
        config_.logPath = path_.c_str();
        config_.confPath = path_.c_str();
        config_.rtcServer = url_.c_str();
        config_.eventCallback = &journal;
        // The cast to the implementation class is unchecked; it is needed to reach getWorkCenter()
        // and getFostrelClient().
        engine = static_cast<ZQEngineImp *>(createZQEngine());
        // gtest's fatal assertions cannot be used in a constructor, so a failure is kept in a flag
        // for ready() to report. `wc` and `mc` then stay null, and join(), settle() and the other
        // waits must not be used.
        initialised_ = engine->initialize(&config_, &options_) == 0;
        if (!initialised_)
            return;
        // The same journal is registered here, in `config_` and at the work centre. That gives the
        // callbacks of the three interfaces one common order, which separate recorders could not
        // show.
        engine->setCallback(&journal);
        wc = engine->getWorkCenter();
        wc->SetRoomCallBack(&journal);
        mc = LoopbackFostrel::of(engine->getFostrelClient());
    }
    // The engine goes first, while the journal, the local service and the folder still exist,
    // because it may use them until destroy() returns. It is destroyed after a failed
    // initialisation as well. Switching the recorders off affects the whole process, so a second
    // Meeting still alive would lose its recording.
    ~Meeting()
    {
        if (engine)
            engine->destroy();
        fs::remove_all(dir_);
        emvarin::setCallLogEnabled(false);
        IFOSTREL::LoopbackRecorder::setEnabled(false);
    }
    // Covers three separate failures: the engine refused its settings, the service is not
    // listening, or the engine's client is not the loopback one that `mc` needs.
    bool ready() const { return initialised_ && server_.listening() && mc; }
    // The local service: tests may route other answers.
    HttpServer &server() { return server_; }

    // Returns joinChannel()'s own code, where 0 means that the request was taken up; whether the
    // entry succeeded shows later in the journal. The name "me" returns in the terminal list as
    // "[1:me]".
    int join()
    {
        ZentrolJoinOptions options;
        options.userName = "me";
        ZQRoomPreInfo pre;
        pre.termtype = 274;
        return engine->joinChannel("token", "8001", kUserId, &options, &pre);
    }
    // Waits until the worker and the MC have nothing left to do: the MC's
    // events are delivered, then a marker job in each queue has run (so
    // every job queued before it has), a few times over for the jobs and
    // answers that those jobs cause in turn.
    bool settle()
    {
        // A round follows one link of a chain: events are delivered, then the jobs they queued
        // run. Four rounds cover chains of that depth; a scene with longer ones has to wait for a
        // journal line as well. If each step used its whole bound, the call would take 4 * (5 + 5)
        // + 5 = 45 s.
        for (int i = 0; i < 4; ++i) {
            if (!mc->drain(5s))
                return false;
            // A new counter for each round, so that 2 means this round's two markers and nothing
            // left from the round before.
            std::atomic<int> ran{0};
            wc->PostUserJob(new Marker(wc, ran), true);
            wc->PostSessionJob(new Marker(wc, ran), true);
            const auto until = std::chrono::steady_clock::now() + 5s;
            while (ran < 2 && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            // Tests the counter and not the clock, so markers that finish just as the time runs
            // out still count as run.
            if (ran < 2)
                return false;
        }
        // The last round's jobs may have sent something to the MC, so its events are delivered
        // once more before the engine counts as quiet.
        return mc->drain(5s);
    }
    // Runs `fn` on the worker and waits until it and every job queued
    // before it have run.
    bool onWorker(std::function<void()> fn)
    {
        // settle() queues its session marker behind this job, so the function has run by the time
        // the marker has. Call it from the test's thread: on the worker it would wait for markers
        // that the worker is too busy to run. On false the function may not have run yet.
        wc->PostSessionJob(new OnWorker(wc, std::move(fn)), true);
        return settle();
    }
    // Polls the state, so one that the engine enters and leaves between two looks can be missed.
    // The result comes from a fresh read after the loop: it is false if the engine has already
    // moved on, and true if the state arrived just at the limit.
    bool waitState(int state, std::chrono::milliseconds bound = 10s)
    {
        const auto until = std::chrono::steady_clock::now() + bound;
        while (wc->GetEngStatus() != state && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        return wc->GetEngStatus() == state;
    }

    Journal journal;
    // Released through destroy() in the destructor, not with delete. `wc` and `mc` are obtained
    // from the engine and must not be used after it is gone.
    ZQEngineImp *engine = nullptr;
    ShareWorkCenter *wc = nullptr;
    LoopbackFostrel *mc = nullptr;

private:
    // A static inside an inline member function is one object for the whole program, even when
    // several test sources include this header. It is a plain int, so Meetings are to be created
    // from one thread at a time.
    static int &counter()
    {
        static int c = 0;
        return c;
    }
    // Built in the initialiser list, before the constructor body needs its certificate file and
    // its URL.
    HttpServer server_;
    fs::path dir_;
    std::string path_, url_;
    ZentrolConfig config_;
    ZentrolInitOptions options_;
    bool initialised_ = false;
};

// The complete journal of an undisturbed entry with the default joinReply(), in order. The user
// id, conference id and name come from kUserId, joinReply() and join(); a test that passes another
// reply may need other lines.
inline const std::vector<std::string> kAdmitted = {
    "engine.onChannelJoinIndication(0,5001)",
    "conf.onChannelJoinConfirm(0)",
    "room.OnRspJoinConf(true,0,sucess,1,900000000001)",
    "room.OnRspConfStatus(true,loopback,1)",
    "conf.onTermListConfirm(0)",
    "room.OnRspConfTermList(true,7000,1,0,[1:me])",
};

// Waits for the last line of kAdmitted before settling, because the join request goes over HTTPS,
// which settle() does not follow: it knows the MC's events and the two job queues. A failed ASSERT
// leaves just this function, so the calling test runs on unless it checks for a fatal failure
// itself.
inline void joinAndAdmit(Meeting &m)
{
    ASSERT_EQ(m.join(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
}

// `a` is taken by value and extended as a copy, so kAdmitted can be passed as the beginning of a
// longer expected journal and stays unchanged for the next test.
inline std::vector<std::string> concat(std::vector<std::string> a,
                                       const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace scenes
