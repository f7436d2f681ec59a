/*
 * Keeps the terminal records of the meeting and carries the user's requests on mute, hand, name,
 * co-hosts and camera control to the engine. m_lock guards the records, the co-host set and the
 * states kept for a rejoin; it is released before the engine, the state helper or the user
 * interface is called. RRtcTermStateHelper holds a second copy of many states, so most updates
 * write the record first and then the helper. Audio states also pass a ticket order under
 * m_audioOrderLock, which is taken before m_lock, so code that holds m_lock must not ask for a
 * ticket.
 */
#include "rtcbusiness/shared/components/RRtcTermComponent.h"

#include "messages/RTermsInfo_t.h"
#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

namespace Zq {
namespace RRtc {

namespace {

slothjson::RMessageResult_t result(unsigned code, const std::string &des)
{
    slothjson::RMessageResult_t r;
    r.code = code;
    r.des = des;
    return r;
}

// The 32-bit suid of a record as the 64-bit user id the interface speaks.
uint64_t userIdOf(int suid)
{
    // The sign is carried into the upper half: suid 42 stays 42, while -1 becomes
    // 0xFFFFFFFFFFFFFFFF, the value getUserId returns for an unknown terminal. Compare a suid with
    // a 64-bit user id through this function, not by a cast of the id to int.
    return static_cast<uint64_t>(static_cast<int64_t>(suid));
}

slothjson::RTermDevInfo_t closedCamera(const slothjson::RVideoDevInfo_t &camera)
{
    slothjson::RTermDevInfo_t d;
    d.id = camera.devid;
    d.name = camera.devname;
    // 2 is a camera that exists but is closed; 1 is an open one.
    d.state = 2;
    return d;
}

// Null when there is no room component, so callers test the result before each use and then simply
// tell nobody.
rudvane::RRoomCallBack *roomCallBack()
{
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    return room ? room->roomCallBack() : nullptr;
}

} // namespace

// Adds four blank records to the role list and keeps those already there. The list is indexed by
// role in setTermInfo, and its front record is the one changeLocalName and dropUser take for the
// own terminal. A null store is accepted: lookups then find nothing and updates of the records do
// nothing.
RRtcTermComponent::RRtcTermComponent(slothjson::RTermsInfo_t *termsInfo)
    : m_termsInfo(termsInfo)
{
    RMutexLocker guard(m_lock);
    if (m_termsInfo)
        m_termsInfo->term1sInfo.resize(m_termsInfo->term1sInfo.size() + 4);
}

RRtcTermComponent::~RRtcTermComponent() = default;

int RRtcTermComponent::componetType() const
{
    return eComponetTerm;
}

std::string RRtcTermComponent::getSignName() const
{
    return "RRtcTermComponent";
}

// 0 stands for no local user. The room component is asked, so call this without m_lock, as the
// methods here do.
uint64_t RRtcTermComponent::localUserId()
{
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    return room ? static_cast<uint64_t>(room->enteredUserId()) : 0;
}

// The caller must hold m_lock for as long as it uses the returned pointer, since it points into
// the list itself. The role list is searched first, so a user present in both lists is found in
// its role record.
slothjson::RTerminalInfo_t *RRtcTermComponent::findBySuid(uint64_t userId)
{
    if (!m_termsInfo)
        return nullptr;
    for (auto *list : {&m_termsInfo->term1sInfo, &m_termsInfo->term2sInfo})
        for (slothjson::RTerminalInfo_t &t : *list)
            if (userIdOf(t.suid) == userId)
                return &t;
    return nullptr;
}

// Same locking rule as findBySuid. The sign test keeps out records marked with terminal id -1:
// cast to unsigned, -1 would be 4294967295 and match a search for that number.
slothjson::RTerminalInfo_t *RRtcTermComponent::findByTermId(unsigned termId)
{
    if (!m_termsInfo)
        return nullptr;
    for (auto *list : {&m_termsInfo->term1sInfo, &m_termsInfo->term2sInfo})
        for (slothjson::RTerminalInfo_t &t : *list)
            if (t.termid >= 0 && static_cast<unsigned>(t.termid) == termId)
                return &t;
    return nullptr;
}

void RRtcTermComponent::clearCacheData()
{
    // -1 means that nobody holds the control of the local camera. Lowering m_localTermInited below
    // lets the next roster build the local record again. The states kept for a rejoin are left
    // alone here; the roster handler drops them. m_audioWritten can stay as well, because tickets
    // only grow and later writes outrank what it holds.
    m_videoCtrlUserId = -1;
    m_localTermInited = false;
    m_localDevicesInited = false;
    RMutexLocker guard(m_lock);
    // The co-host role belongs to the meeting left: the next meeting (or
    // the rejoin's room status) grants it afresh.
    m_coHostUserIds.clear();
    if (!m_termsInfo)
        return;
    m_termsInfo->term1sInfo.clear();
    m_termsInfo->term2sInfo.clear();
    m_termsInfo->audientsInfo.clear();
    m_termsInfo->roomId.clear();
}

void RRtcTermComponent::setTermInfo(int role, const slothjson::RTerminalInfo_t &info)
{
    RMutexLocker guard(m_lock);
    // The role is an index into the role list: with four records, 0 to 3 are accepted and 4 is
    // ignored. The size is tested first because advancing an iterator past the end is undefined.
    if (!m_termsInfo || role < 0 || static_cast<size_t>(role) >= m_termsInfo->term1sInfo.size())
        return;
    auto it = m_termsInfo->term1sInfo.begin();
    std::advance(it, role);
    *it = info;
}

void RRtcTermComponent::appendTermInfo(const slothjson::RTerminalInfo_t &info)
{
    RMutexLocker guard(m_lock);
    if (!m_termsInfo)
        return;
    // The suid is the key, so a terminal that is announced twice has its record replaced as a
    // whole and keeps its place in the list. Only this second list is searched; a role record of
    // the same user stays as it is.
    for (slothjson::RTerminalInfo_t &t : m_termsInfo->term2sInfo) {
        if (t.suid == info.suid) {
            t = info;
            return;
        }
    }
    m_termsInfo->term2sInfo.push_back(info);
}

void RRtcTermComponent::initLocalTermInfo(int termId)
{
    // The exchange lets one caller through even when two arrive together, so the local record is
    // built once until clearCacheData lowers the flag.
    if (m_localTermInited.exchange(true))
        return;
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcPublicCache *pub = mgr->getPublicCache();
    if (!pub || !mgr->getAudioComponet() || !mgr->getVideoComponet())
        return;
    slothjson::RTerminalInfo_t info;
    info.termid = termId;
    info.suid = static_cast<decltype(info.suid)>(localUserId());
    info.termname = pub->getUserName();
    // 0 means no known microphone or camera state yet; the mute path and updateCameraState write
    // the real ones later.
    info.audiostate = 0;
    info.videostate = 0;
    // The cameras the video component knows, each closed until the meeting
    // opens one.
    for (const slothjson::RVideoDevInfo_t &camera :
         mgr->getVideoComponet()->getCameraDevices(false).videsInfo)
        info.videoDev.push_back(closedCamera(camera));
    // appendTermInfo takes m_lock itself, so the record is put together beforehand with the lock
    // free, and the other components are asked without it.
    appendTermInfo(info);
}

// Copies the record while the lock is held, so the caller's copy no longer depends on the list.
// When the user is unknown, out is left as it was and the result is false.
bool RRtcTermComponent::getTermInfo(slothjson::RTerminalInfo_t &out, unsigned userId)
{
    RMutexLocker guard(m_lock);
    const slothjson::RTerminalInfo_t *t = findBySuid(userId);
    if (t)
        out = *t;
    return t != nullptr;
}

bool RRtcTermComponent::setTermInfo(const slothjson::RTerminalInfo_t &in, unsigned userId)
{
    RMutexLocker guard(m_lock);
    slothjson::RTerminalInfo_t *t = findBySuid(userId);
    // The whole record is replaced, its suid and terminal id included, so an input with another
    // suid moves the record to that user.
    if (t)
        *t = in;
    return t != nullptr;
}

uint64_t RRtcTermComponent::getUserId(unsigned termId)
{
    RMutexLocker guard(m_lock);
    const slothjson::RTerminalInfo_t *t = findByTermId(termId);
    // All bits set, not 0, marks an unknown terminal; a caller that narrows it to int sees -1.
    return t ? userIdOf(t->suid) : ~uint64_t(0);
}

void RRtcTermComponent::updateHandUpState(unsigned termId, bool up)
{
    RMutexLocker guard(m_lock);
    // Changes the record only; unlike changeUserName, it does not pass the state on to the state
    // helper.
    if (slothjson::RTerminalInfo_t *t = findByTermId(termId))
        t->ishandup = up;
}

// The inner block ends the lock before the helper is called. The helper gets the name even when no
// record has this terminal id.
void RRtcTermComponent::changeUserName(unsigned termId, const std::string &name)
{
    {
        RMutexLocker guard(m_lock);
        if (slothjson::RTerminalInfo_t *t = findByTermId(termId))
            t->termname = name;
    }
    RRtcTermStateHelper::setNickName(termId, name);
}

void RRtcTermComponent::removeTermInfo(unsigned termId)
{
    RMutexLocker guard(m_lock);
    if (!m_termsInfo)
        return;
    for (slothjson::RTerminalInfo_t &t : m_termsInfo->term1sInfo) {
        if (t.termid >= 0 && static_cast<unsigned>(t.termid) == termId) {
            // A role record is marked, not erased, because its position is its role: erasing index
            // 1 would turn the record at index 2 into role 1. Records of the second list have no
            // such meaning and are erased. The search ends at the first hit, so the erased
            // iterator is not used again.
            t.termid = -1;
            return;
        }
    }
    auto &list = m_termsInfo->term2sInfo;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->termid >= 0 && static_cast<unsigned>(it->termid) == termId) {
            list.erase(it);
            return;
        }
    }
}

void RRtcTermComponent::removeTermInfoByUserId(unsigned userId)
{
    RMutexLocker guard(m_lock);
    if (!m_termsInfo)
        return;
    for (slothjson::RTerminalInfo_t &t : m_termsInfo->term1sInfo) {
        if (userIdOf(t.suid) == userId) {
            // As in removeTermInfo, the role record keeps its position. The mark -1 widens to
            // 0xFFFFFFFFFFFFFFFF, which a 32-bit argument cannot equal, so a marked record is not
            // found here again.
            t.suid = -1;
            return;
        }
    }
    auto &list = m_termsInfo->term2sInfo;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (userIdOf(it->suid) == userId) {
            list.erase(it);
            return;
        }
    }
}

int RRtcTermComponent::getAudioState(uint64_t userId)
{
    RMutexLocker guard(m_lock);
    const slothjson::RTerminalInfo_t *t = findBySuid(userId);
    return t ? t->audiostate : 0;
}

// Returns a full copy, which lets getTermList and printTermList serialise without holding m_lock.
// Without a store the copy is an empty record.
slothjson::RTermsInfo_t RRtcTermComponent::termsRecord() const
{
    RMutexLocker guard(m_lock);
    return m_termsInfo ? *m_termsInfo : slothjson::RTermsInfo_t();
}

bool RRtcTermComponent::changeLocalName(const std::string &name)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    // The engine decides first: an empty name never reaches it, and when it refuses, the record
    // and the helper keep the old name.
    if (name.empty() || !engine || engine->changeLocalName(name) != 0)
        return false;
    int termId = -1;
    {
        RMutexLocker guard(m_lock);
        if (m_termsInfo && !m_termsInfo->term1sInfo.empty()) {
            m_termsInfo->term1sInfo.front().termname = name;
            termId = m_termsInfo->term1sInfo.front().termid;
        }
    }
    RRtcTermStateHelper::setNickName(static_cast<unsigned>(termId), name);
    return true;
}

slothjson::RMessageResult_t RRtcTermComponent::dropUser(uint64_t userId)
{
    if (userId == 0) {
        slothjson::RMessageResult_t r;
        r.code = RMessage::eParamError;
        return r;
    }
    {
        RMutexLocker guard(m_lock);
        if (m_termsInfo && !m_termsInfo->term1sInfo.empty()) {
            const slothjson::RTerminalInfo_t &self = m_termsInfo->term1sInfo.front();
            // The front record is trusted as the own one only when its terminal id is above 0. A
            // blank or marked record therefore skips both tests and leaves the decision to the
            // engine.
            if (self.termid > 0 && !self.isChair)
                return result(RMessage::eUnknow, "is not chair");
            if (self.termid > 0 && userIdOf(self.suid) == userId)
                return result(RMessage::eUnknow, "can not drop person user");
        }
    }
    // Reached with m_lock released. The dropped user's record is not removed here; success only
    // says that the engine took the request.
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine || engine->dropTerminal(userId) != 0)
        return result(RMessage::eRtcEngine, "DelParticipants fail");
    return result(RMessage::eNoError, RMessage::RMessageTool::code_text(RMessage::eNoError));
}

slothjson::RMessageResponse_t RRtcTermComponent::getTermList(slothjson::RMessage_t *request)
{
    if (!request)
        return RMessage::RMessageTool::make_code_response(slothjson::RMessage_t(),
                                                          RMessage::eParamError, std::string());
    request->header.traces.push_back(getSignName());
    std::string data;
    slothjson::dump_to_string(termsRecord(), data);
    rtraceLog(2, "******* RRtcTermComponent::getTermList() end, result_rsp_t: {0} ******",
              data.size());
    return RMessage::RMessageTool::make_msg_response(
        request->header, RMessage::eNoError, RMessage::RMessageTool::code_text(RMessage::eNoError),
        data);
}

// Common path of mute and unmute. The result starts as a parameter error and keeps that code if
// the room component is absent, the audio does not start or there is no engine. Only an unmute can
// be refused for disconnected audio; a mute goes on. The state is recorded after the engine has
// accepted the request, so a failed call leaves the old state standing.
slothjson::RMessageResult_t RRtcTermComponent::setMute(bool mute)
{
    rtraceLog(2, mute ? "******* RRtcTermComponent::muteAudio() begin ******"
                      : "******* RRtcTermComponent::unmuteAudio() begin ******");
    slothjson::RMessageResult_t r;
    r.code = RMessage::eParamError;
    // Every unmute passes here (the user's, the chair's, a raised hand
    // allowed, the end of a mute of all): a meeting whose audio is
    // disconnected opens no microphone until the user connects it again.
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    if (!mute && pub && pub->getMeetingIsDisAudioDev()) {
        rtraceLog(2, "******* RRtcTermComponent::unmuteAudio() refused: the audio is "
                     "disconnected ******");
        r.des = "audio disconnected";
        return r;
    }
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    if (!room)
        return r;
    const bool running = room->ensureAudioStarted();
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (running && engine) {
        // The request is this moment's event: an indication the engine
        // delivers while it is being served came later and outranks it.
        const std::uint64_t ticket = takeAudioTicket();
        if ((mute ? engine->muteAudio() : engine->unmuteAudio()) == 0) {
            r = result(RMessage::eNoError, RMessage::RMessageTool::code_text(RMessage::eNoError));
            // The ticket was taken before the engine call. If the request holds ticket 7 and an
            // indication writes with ticket 8 during the call, this write is dropped and the
            // indication's state remains.
            writeAudioState(localUserId(), mute ? 2 : 1, ticket);
        } else {
            r = result(RMessage::eRtcEngine, mute ? "sdk MuteAudio fail" : "sdk UnMuteAudio fail");
        }
    }
    rtraceLog(2,
              mute ? "******* RRtcTermComponent::muteAudio() end, success: {0}, "
                     "bStartAudioSuccess: {1} ******"
                   : "******* RRtcTermComponent::unmuteAudio() end, success: {0}, "
                     "bStartAudioSuccess: {1} ******",
              r.code, running);
    return r;
}

slothjson::RMessageResult_t RRtcTermComponent::muteAudio()
{
    return setMute(true);
}

slothjson::RMessageResult_t RRtcTermComponent::unmuteAudio()
{
    return setMute(false);
}

void RRtcTermComponent::updateAudioState(uint64_t userId, int state)
{
    // The ticket is drawn at the moment of the call, so this state outranks requests that drew
    // theirs earlier, even those still waiting for the engine.
    writeAudioState(userId, state, takeAudioTicket());
}

std::uint64_t RRtcTermComponent::takeAudioTicket()
{
    RMutexLocker guard(m_audioOrderLock);
    return ++m_audioTickets;
}

void RRtcTermComponent::updateUserAudioStateByUserId(uint64_t userId, unsigned state)
{
    // The final false keeps the room's audio state out of it: the terminal's record and the state
    // helper are written, nothing more.
    writeAudioState(userId, static_cast<int>(state), takeAudioTicket(), false);
}

std::string RRtcTermComponent::selectTermNameBySuid(int suid)
{
    return RRtcTermStateHelper::nameOfSuid(suid);
}

// A write whose ticket is older than the last one written for the same user is dropped; an equal
// or newer one goes through. A user not seen before starts at 0, so his first write passes. The
// order lock is held to the end, otherwise two writers could leave the record with one state and
// the helper with the other. takeAudioTicket uses the same lock, so draw the ticket before coming
// here.
void RRtcTermComponent::writeAudioState(uint64_t userId, int state, std::uint64_t ticket,
                                        bool ownRoom)
{
    RMutexLocker order(m_audioOrderLock);
    std::uint64_t &written = m_audioWritten[userId];
    if (ticket < written) {
        rtraceLog(2, "RRtcTermComponent::updateAudioState userId {0} state {1}: a later one holds",
                  userId, state);
        return;
    }
    written = ticket;
    {
        RMutexLocker guard(m_lock);
        if (slothjson::RTerminalInfo_t *t = findBySuid(userId))
            t->audiostate = state;
    }
    // The room record holds the local microphone only: another terminal's
    // state stays in its own record.
    if (ownRoom && userId == localUserId())
        if (RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet())
            room->setAudioState(state);
    RRtcTermStateHelper::setAudioState(static_cast<int>(userId),
                                       RRtcTermStateHelper::toCacheState(state));
}

slothjson::RMessageResult_t RRtcTermComponent::setHandUp(bool up)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    // The helper learns of the hand only after the engine has accepted it, so a refused request
    // leaves the cached state unchanged.
    if (!engine || engine->setHandUp(up) != 0)
        return result(RMessage::eRtcEngine, "sdk setHandUp fail");
    RRtcTermStateHelper::setHandUp(0, up);
    return result(RMessage::eNoError, RMessage::RMessageTool::code_text(RMessage::eNoError));
}

void RRtcTermComponent::setCoHost(int op, const std::list<unsigned> &userIds, int notify)
{
    rudvane::RRoomCallBack *ui = roomCallBack();
    for (unsigned id : userIds) {
        // Op 1 grants the role and any other value takes it away. Ids are kept in a set, so
        // granting twice stores one entry and taking away an absent role does nothing.
        const bool granted = op == 1;
        {
            RMutexLocker guard(m_lock);
            if (granted)
                m_coHostUserIds.insert(id);
            else
                m_coHostUserIds.erase(id);
        }
        // The terminal's state carries the role too, for the lists the
        // user interface reads.
        RRtcTermStateHelper::setCoHost(static_cast<int>(id), granted);
        if (granted)
            ReqAudientList(id);
        // m_lock is free by now, so a callback that asks getIsCoHost or coHostUserIds can take it.
        if (ui)
            ui->onUserToCoHostConfirm(static_cast<rudvane::eRCoHostCtrlOp>(op), id, notify != 0);
    }
}

// Replaces the whole set under one lock, so a reader sees either the old set or the new one. The
// helper is then brought in line by the difference: from {1, 2} to {2, 3}, user 1 loses the role,
// and 2 and 3 are set. Unlike setCoHost, this asks for no audience list and does not call the user
// interface.
void RRtcTermComponent::replaceCoHosts(const std::list<unsigned> &userIds)
{
    std::set<unsigned> before;
    const std::set<unsigned> after(userIds.begin(), userIds.end());
    {
        RMutexLocker guard(m_lock);
        before.swap(m_coHostUserIds);
        m_coHostUserIds = after;
    }
    for (unsigned id : before)
        if (!after.count(id))
            RRtcTermStateHelper::setCoHost(static_cast<int>(id), false);
    for (unsigned id : after)
        RRtcTermStateHelper::setCoHost(static_cast<int>(id), true);
}

// Only reports a failure to the user interface, with the code and its text; the set of co-hosts is
// not touched.
void RRtcTermComponent::setCoHostResult(int op, unsigned errorCode)
{
    if (rudvane::RRoomCallBack *ui = roomCallBack())
        ui->onSetCoHostResult(static_cast<rudvane::eRCoHostCtrlOp>(op),
                              rudvane::RResult{false, static_cast<int>(errorCode),
                                               RRtcPluginMgr::instance()->getErrorDes(errorCode)});
}

std::list<unsigned> RRtcTermComponent::coHostUserIds() const
{
    RMutexLocker guard(m_lock);
    return std::list<unsigned>(m_coHostUserIds.begin(), m_coHostUserIds.end());
}

bool RRtcTermComponent::getIsCoHost(uint64_t userId)
{
    // Roles are kept by 32-bit id. Without this test 0x100000001 would be cut to 1 and take on the
    // role of user 1.
    if (userId > 0xffffffffull)
        return false;
    RMutexLocker guard(m_lock);
    return m_coHostUserIds.count(static_cast<unsigned>(userId)) != 0;
}

bool RRtcTermComponent::getOwnIsCoHost()
{
    const uint64_t own = localUserId();
    // 0 means no local user and is refused before the lookup.
    return own != 0 && getIsCoHost(own);
}

rudvane::RResult RRtcTermComponent::reqVideoControl(uint64_t userId, int op)
{
    rtraceLog(2, "RRtcTermComponent::reqVideoControl() Start:userid:{0} op:{1}", userId, op);
    rudvane::RResult r{false, 0, std::string()};
    const int power = RRtcTermStateHelper::videoPower(static_cast<int>(userId));
    // The request is sent only when the helper reports video power 2 for the user. Each failure
    // returns code 0 and empty text, so bSuccess is the one field that tells the caller.
    if (power != 2) {
        rtraceLog(2, "RRtcTermComponent::reqVideoControl() not exec userid:{0},videoPower:{1}",
                  userId, power);
        return r;
    }
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    // A request goes out with the op, an empty text and false; the answers in rspVideoControlApply
    // carry op 0, "1" or "0", and true.
    if (!engine || engine->sendBytesToTerminals({static_cast<uint32_t>(userId)}, op, std::string(),
                                                false) != 0) {
        rtraceLog(2, "RRtcTermComponent::reqVideoControl() sdk send fail:userid:{0} op:{1}", userId,
                  op);
        return r;
    }
    r.bSuccess = true;
    return r;
}

rudvane::RResult RRtcTermComponent::rspVideoControlApply(uint64_t userId, bool agree)
{
    rtraceLog(2, "RRtcTermComponent::rspVideoControlApply() Start:iUserId:{0} bAgree:{1}", userId,
              agree);
    rudvane::RResult r{false, 0, std::string()};
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine || engine->sendBytesToTerminals({static_cast<uint32_t>(userId)}, 0,
                                                agree ? "1" : "0", true) != 0)
        return r;
    r.bSuccess = true;
    if (agree) {
        // One user at a time holds the control. The exchange stores the new holder and yields the
        // old one in a single step: if 5 held it and 9 is accepted, 5 is sent "0"; if 5 is
        // accepted again, nothing more is sent. This runs only after the answer was sent, and a
        // refusal leaves the holder in place.
        const int64_t previous = m_videoCtrlUserId.exchange(static_cast<int64_t>(userId));
        if (previous >= 0 && static_cast<uint64_t>(previous) != userId)
            engine->sendBytesToTerminals({static_cast<uint32_t>(previous)}, 0, "0", true);
    }
    return r;
}

void RRtcTermComponent::proecessVideoApply(uint64_t fromUserId, int op)
{
    rtraceLog(2, "RRtcTermComponent::proecessVideoApply() Start:fromuserid:{0} op:{1}", fromUserId,
              op);
    // Op 3 gives the control back and needs no answer.
    if (op == 3) {
        m_videoCtrlUserId = -1;
        return;
    }
    // The current holder asking again is answered "1" at once. With holder 5, op 0 from 5 does not
    // reach the user interface, while op 0 from 9 does.
    if (op == 0 && m_videoCtrlUserId.load() >= 0 &&
        static_cast<uint64_t>(m_videoCtrlUserId.load()) == fromUserId) {
        if (RRtcRoomEngine *engine = RRtcEnginePort::roomEngine())
            engine->sendBytesToTerminals({static_cast<uint32_t>(fromUserId)}, 0, "1", true);
        return;
    }
    if (rudvane::RRoomCallBack *ui = roomCallBack())
        ui->onUserVideoControlConfirm(fromUserId, static_cast<rudvane::eRVideoCtrlOp>(op));
}

void RRtcTermComponent::proecessApplyResult(uint64_t fromUserId, int op, bool agree)
{
    rtraceLog(2, "RRtcTermComponent::proecessApplyResult() Start:fromuserid:{0} op:{1}", fromUserId,
              op);
    // The answer is only passed on, and no control state changes here; op serves the log alone.
    if (rudvane::RRoomCallBack *ui = roomCallBack())
        ui->onUserVideoControlApplyConfirm(fromUserId, agree);
}

void RRtcTermComponent::updateVideoAndAudioStateBeforeRejoin(bool rejoin, int videoState,
                                                             int audioState)
{
    {
        RMutexLocker guard(m_lock);
        // Each call appends three flags in the fixed order rejoin, video open, audio open, so
        // (true, 1, 2) stores true, true, false. Calls add up until
        // clearVideoAndAudioStateBeforeRejoin empties the list.
        m_stateBeforeRejoin.push_back(rejoin);
        m_stateBeforeRejoin.push_back(videoState == 1);
        m_stateBeforeRejoin.push_back(audioState == 1);
    }
    // The helper's last argument has the opposite sense of the stored flag: it is true for muted
    // audio. With audio state 0 both are false.
    RRtcTermStateHelper::updateVideoAndAudioState(
        rejoin, RRtcTermStateHelper::toCacheState(videoState), audioState == 2);
}

void RRtcTermComponent::clearVideoAndAudioStateBeforeRejoin()
{
    RMutexLocker guard(m_lock);
    m_stateBeforeRejoin.clear();
}

std::vector<bool> RRtcTermComponent::selectVideoAndAudioStateBeforeRejoin() const
{
    RMutexLocker guard(m_lock);
    return m_stateBeforeRejoin;
}

// ---- cameras ------------------------------------------------------------------

int RRtcTermComponent::getCameraState(uint64_t userId, const std::string &deviceId)
{
    // An unknown user and an unknown device both give 0, so 0 does not prove that the user has a
    // record.
    RMutexLocker guard(m_lock);
    const slothjson::RTerminalInfo_t *t = findBySuid(userId);
    if (!t)
        return 0;
    for (const slothjson::RTermDevInfo_t &d : t->videoDev)
        if (d.id == deviceId)
            return d.state;
    return 0;
}

void RRtcTermComponent::updateCameraState(uint64_t userId, const std::string &deviceId, int state)
{
    {
        RMutexLocker guard(m_lock);
        if (slothjson::RTerminalInfo_t *t = findBySuid(userId)) {
            for (slothjson::RTermDevInfo_t &d : t->videoDev)
                if (d.id == deviceId)
                    d.state = state;
            // Set even if no listed device has this id, so videostate follows the latest report
            // while the device entries change only on a match.
            t->videostate = state;
        }
    }
    RRtcTermStateHelper::setCameraState(static_cast<int>(userId),
                                        RRtcTermStateHelper::toCacheState(state));
    // printTermList copies the records under m_lock, which is why the block above has to end
    // first.
    printTermList();
}

void RRtcTermComponent::updateOtherTermCameraState(uint64_t userId, int channel, int state)
{
    (void)channel;
    // For other terminals only the helper's state changes; the records and their device lists stay
    // as they are, and the channel plays no part.
    RRtcTermStateHelper::setCameraState(static_cast<int>(userId),
                                        RRtcTermStateHelper::toCacheState(state));
    printTermList();
}

void RRtcTermComponent::updateLocalCameraDevices(const slothjson::RVideosDevInfo_t &cameras)
{
    rtraceLog(2,
              "******* RRtcTermComponent::updateLocalCameraDevices() begin, videoLists.size: {0} "
              "******",
              cameras.videsInfo.size());
    const uint64_t own = localUserId();
    rtraceLog(
        2, "******* RRtcTermComponent::updateLocalCameraDevices() begin, localUserId: {0} ******",
        own);
    if (own == 0)
        return;
    {
        RMutexLocker guard(m_lock);
        if (slothjson::RTerminalInfo_t *t = findBySuid(own)) {
            // The list is rebuilt from scratch with each camera closed, so earlier open states of
            // single devices are lost. videostate is reset only when no camera remains; otherwise
            // it keeps its value.
            t->videoDev.clear();
            for (const slothjson::RVideoDevInfo_t &camera : cameras.videsInfo)
                t->videoDev.push_back(closedCamera(camera));
            if (t->videoDev.empty())
                t->videostate = 0;
            rtraceLog(2,
                      "******* RRtcTermComponent::updateLocalCameraDevices() begin, 222222******");
        }
    }
    rtraceLog(2, "******* RRtcTermComponent::updateLocalCameraDevices() begin, 33333 ******");
    printTermList();
}

void RRtcTermComponent::printTermList()
{
    // Tested first because the dump copies and serialises all records, work that is wasted when
    // the level is off.
    if (!Zq::RLog::isEnabled(2))
        return;
    std::string data;
    slothjson::dump_to_string(termsRecord(), data);
    rtraceLog(2, "******* RRtcTermComponent::printTermList() data: {0} ******", data);
}

} // namespace RRtc
} // namespace Zq
