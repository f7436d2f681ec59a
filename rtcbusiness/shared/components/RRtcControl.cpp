/*
 * Builds, guards and tears down the control core: the engine callback, the observer signals, the
 * cache and the master control. Messages go on to the master control, while terminal and
 * conference state goes into the cache and is read back from there. Without a cache, updates do
 * nothing and queries return default values. m_lock guards the pointers and has to be re-entrant,
 * because methods that hold it call others that take it again, as addItem does through updateItem
 * and cache().
 */
#include "rtcbusiness/shared/components/RRtcControl.h"

#include "messages/RLiveInfo_t.h"
#include "messages/SubtitleInfo_t.h"
#include "messages/WhiteListInfo_t.h"
#include "platform/corelib/RCriticalSectionScoped.h"
#include "platform/corelib/RCriticalSectionWrapper.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcDataObserver.h"
#include "rtcbusiness/shared/components/RRtcDataSignals.h"
#include "rtcbusiness/shared/components/RRtcEngineObserver.h"
#include "rtcbusiness/shared/components/RRtcErrorTable.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

namespace {

// The master control over the control core's cache, which it reaches but
// never owns. The meeting program's library gets the full hub (router, bus,
// sub-businesses, factories); the application business, which has a master
// control of its own over this cache, only the cache holder.
class ControlMasterControl : public RRtcMasterControl
{
public:
    explicit ControlMasterControl(RRazUvodaCache *cache)
        : RRtcMasterControl(cache)
    {}
    // An empty tag: it carries no data and only selects the constructor that passes the cache to a
    // default-built base.
    struct CacheOnly
    {
    };
    ControlMasterControl(RRazUvodaCache *cache, CacheOnly) { setCache(cache); }
    // The selection thread makes virtual calls into this object: it ends
    // before this object's type turns into the base's.
    ~ControlMasterControl() override { stopThreadsCallingIn(); }
    ControlMasterControl(const ControlMasterControl &) = delete;
    ControlMasterControl &operator=(const ControlMasterControl &) = delete;
};

slothjson::SubtitleInfo_t toJson(const VimoroRtc::SubtitleInfo &in)
{
    slothjson::SubtitleInfo_t out;
    out.displaytime = static_cast<int>(in.displaytime);
    out.rollspeed = in.rollspeed;
    out.msgpos = in.msgpos;
    out.msgfontsize = in.msgfontsize;
    out.msgcolor = in.msgcolor;
    out.msgbgcolor = in.msgbgcolor;
    out.enableMsgBg = in.enablemsgbg;
    out.enablemsgroll = in.enablemsgroll;
    return out;
}

// The engine's record is spread over two nested ones: livestate goes to result.istate, the members
// of setting go to livesetinfo. Fields not assigned here keep their defaults.
slothjson::RLiveInfo_t toJson(const VimoroRtc::LiveInfo &in)
{
    slothjson::RLiveInfo_t out;
    out.liveplayurl = in.liveplayurl;
    out.result.istate = in.livestate;
    out.livesetinfo.chairman = in.setting.chairman;
    out.livesetinfo.subject = in.setting.subject;
    out.livesetinfo.digest = in.setting.digest;
    out.livesetinfo.isPublic = in.setting.ispublic;
    out.livesetinfo.livePwd = in.setting.livepwd;
    out.livesetinfo.isuserec = in.setting.isuserec;
    return out;
}

slothjson::WhiteListInfo_t toJson(const VimoroRtc::WhiteListInfo &in)
{
    slothjson::WhiteListInfo_t out;
    out.whitelisttype = in.whitelisttype;
    // The JSON list holds signed numbers, so each id is cast: 7 stays 7, while 4294967295 would
    // become -1.
    for (uint32_t id : in.terlists)
        out.terlists.push_back(static_cast<int>(id));
    return out;
}

// The conversion wraps to 4294967295, the largest 32-bit value. updateItem compares terminal ids
// with it and replaces it by 0.
const uint32_t kNoTerminalId = static_cast<uint32_t>(-1);

} // namespace

RRtcControl::RRtcControl()
    : RRtcControl(Engine::Attached)
{}

// The three arguments are unnamed and have no effect; the result equals that of the default
// constructor.
RRtcControl::RRtcControl(const std::string &, const std::string &, bool)
    : RRtcControl(Engine::Attached)
{}

// The order counts: the signals and the cache come before the master control, which is built on
// the cache, and the error texts are loaded before it exists. The lock is held throughout.
RRtcControl::RRtcControl(Engine engine)
    : m_lock(Zq::RCriticalSectionWrapper::CreateCriticalSection())
{
    Zq::RCriticalSectionScoped scope(m_lock);
    if (engine == Engine::Attached) {
        // The port receives this object before its signals, cache and master control exist, so
        // createEngineCallback must not use them yet. Without an installed port no callback is
        // created.
        if (RRtcEnginePort *port = RRtcEnginePort::installed())
            m_engineCallback = port->createEngineCallback(this);
    }
    m_subject = new RRtcDataSignals();
    m_masterCtrl = nullptr;
    // Without an engine this is the application business's core: its cache
    // is in that library's form (REST versions 3 or 6, no attendee rosters).
    m_cache = new RRazUvodaCache(engine == Engine::None ? RRazUvodaCache::Form::Donquil
                                                        : RRazUvodaCache::Form::Corvend);
    rtraceLog(2, "RRtcControl::clearItems");
    m_cache->terminalTable()->clearItems();
    rtraceLog(2, "RRtcControl::initSubbusiness");
    initSubbusiness();
    // Every error code has its texts from the start.
    RRtcErrorTable::load(m_cache);
    rtraceLog(2, "RRtcControl::RRtcMasterControl");
    if (engine == Engine::Attached)
        m_masterCtrl = new ControlMasterControl(m_cache);
    else
        m_masterCtrl = new ControlMasterControl(m_cache, ControlMasterControl::CacheOnly());
    rtraceLog(2, "RRtcControl::RRtcMasterControl end");
}

// Releases the parts in stages, taking the lock only for the first and the last. The stages
// between them wait for other threads and so must run without it.
RRtcControl::~RRtcControl()
{
    RRtcMasterControl *master = nullptr;
    bool engine = false;
    {
        Zq::RCriticalSectionScoped scope(m_lock);
        if (m_cache)
            m_cache->terminalTable()->clearItems();
        // Taking the pointer out here means that messages arriving from now on find no master
        // control and are answered with eUnknow.
        master = m_masterCtrl.exchange(nullptr);
        // A callback is the sign that this core was attached to an engine. A core without one
        // leaves the port alone, neither stopping nor releasing it.
        engine = m_engineCallback != nullptr;
    }
    // The engine stops first: then no engine thread can call the callback or
    // reach the master control. Its wrapper stays until the master control
    // is gone, since the selection thread calls the engine until it is
    // joined there (freed first, it was called in the middle of its
    // release).
    RRtcEnginePort *port = engine ? RRtcEnginePort::installed() : nullptr;
    if (port) {
        port->stopEngine();
        rtraceLog(2, "RRtcControl::~RRtcControl engine stopped");
    }
    // Outside the lock: the master control's teardown waits for its push
    // thread, whose work may ask this object for its state.
    delete master;
    rtraceLog(2, "RRtcControl::~RRtcControl master control released");
    if (port) {
        port->release();
        rtraceLog(2, "RRtcControl::~RRtcControl engine released");
    }
    {
        // By now the engine is released and the master control deleted. The cache could not go
        // earlier, because the master control uses it without owning it.
        Zq::RCriticalSectionScoped scope(m_lock);
        delete m_engineCallback;
        m_engineCallback = nullptr;
        rtraceLog(2, "RRtcControl::~RRtcControl engine callback released");
        delete m_subject;
        m_subject = nullptr;
        delete m_cache;
        m_cache = nullptr;
        rtraceLog(2, "RRtcControl::~RRtcControl cache released");
    }
    // Deleted after the block above has closed: the scope object unlocks in its destructor and
    // needs the lock to exist until then.
    delete m_lock;
}

void RRtcControl::initSubbusiness()
{
    // The master control creates the business managers.
}

void RRtcControl::deleteModes() {}

// The lock covers reading the pointer, not the work done with it afterwards. The core keeps
// ownership, so callers must not delete the cache or use it beyond the core's lifetime.
RRazUvodaCache *RRtcControl::cache()
{
    Zq::RCriticalSectionScoped scope(m_lock);
    return m_cache;
}

// Loaded atomically and without m_lock, so a thread asking for the master control does not wait
// for a method that holds the lock.
RRtcMasterControl *RRtcControl::masterCtrl()
{
    return m_masterCtrl.load();
}

Zq::RRtcEngineObserver *RRtcControl::engineCallback()
{
    Zq::RCriticalSectionScoped scope(m_lock);
    return m_engineCallback;
}

RRtcDataSignals *RRtcControl::subjectPtr()
{
    Zq::RCriticalSectionScoped scope(m_lock);
    return m_subject;
}

slothjson::RMessageResponse_t RRtcControl::handleRMessage(const slothjson::RMessage_t &msg)
{
    // Whoever holds the control core is outside the library: its sender
    // names are stamped as the user interface's, never an internal one.
    if (RRtcMasterControl *ctrl = masterCtrl())
        return ctrl->handleOutsideRMessage(msg, RRtcMasterControl::SenderClass::UserInterface);
    // Reached while there is no master control, which is the case until the constructor has
    // finished creating it and again once the destructor has begun.
    return Zq::RMessage::RMessageTool::make_code_response(msg, Zq::RMessage::eUnknow,
                                                          std::string());
}

// The engine's messages use the hub's inner entry and are not marked with the user interface's
// sender class, unlike those of handleRMessage.
slothjson::RMessageResponse_t RRtcControl::handleEngineMessage(const slothjson::RMessage_t &msg)
{
    if (RRtcMasterControl *ctrl = masterCtrl())
        return ctrl->handleRMessage(msg);
    return Zq::RMessage::RMessageTool::make_code_response(msg, Zq::RMessage::eUnknow,
                                                          std::string());
}

// subjectPtr() gives the lock back before it returns, so this method does not hold it while the
// observers are being notified.
void RRtcControl::setItemListBeAllSet()
{
    if (RRtcDataSignals *s = subjectPtr())
        s->fireItemListBeAllSet();
}

bool RRtcControl::isSpecialType()
{
    return beforeJoiningInfos().otherinfos.specialtype == 1;
}

void RRtcControl::addObserver(RRtcDataObserver *observer)
{
    // The lock is held for the whole call, so the signals object cannot be deleted between the
    // test and its use.
    Zq::RCriticalSectionScoped scope(m_lock);
    if (m_subject)
        m_subject->addObserver(observer);
}

void RRtcControl::removeObserver(RRtcDataObserver *observer)
{
    Zq::RCriticalSectionScoped scope(m_lock);
    if (m_subject)
        m_subject->removeObserver(observer);
}

// Files the state under its own user id. The lock is held across the lookup and the write in
// updateItem, so two threads adding the same user through this method run one after the other.
int RRtcControl::addItem(const Zq::RRazUvodaItemState &state)
{
    Zq::RCriticalSectionScoped scope(m_lock);
    return updateItem(static_cast<unsigned>(state.suid()), state);
}

// Finds the item by user id and creates it when there is none. For an unknown user 42 who is
// online, a new item id is drawn and a terminal id of 4294967295 becomes 0; offline, the id comes
// from getNewOutlineItemId and the terminal id stays as given. A known user keeps the item id, and
// the state is written unchanged. The result is 0 in every case, also without a cache.
int RRtcControl::updateItem(unsigned suid, const Zq::RRazUvodaItemState &state)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return 0;
    Zq::RRazUvodaItemState copy = state;
    uint32_t itemId = c->getItemId(static_cast<int>(suid));
    if (itemId < 1) {
        if (copy.isOnline()) {
            itemId = RRazUvodaCache::getNewItemId();
            // An item id is no terminal id: written as one it would collide
            // with the engine's ids. A terminal without one keeps 0 (unknown)
            // and is found by its user id until the engine names it.
            if (copy.terId() == kNoTerminalId)
                copy.setTerId(0);
        } else {
            itemId = RRazUvodaCache::getNewOutlineItemId();
        }
    }
    c->updateItemAutoCreate(itemId, copy);
    return 0;
}

// Passes a complete state for the terminal, whereas muteStateChanged, nicknameChanged and
// videoStateChanged each edit one field of the state already held.
void RRtcControl::setItemState(unsigned terId, const Zq::RRazUvodaItemState &state)
{
    rtraceLog(2, "RRtcControl::setItemState:termid:{0},state:{1}", terId, state.nickName());
    if (RRazUvodaCache *c = cache())
        c->changeTermState(terId, state);
}

// Marks a terminal as gone without removing its item: it is set offline, its video closed, and its
// terminal and special type become 0. Use removeTerm or removeItem to take it out of the cache.
int RRtcControl::dropTerm(unsigned terId)
{
    Zq::RCriticalSectionScoped scope(m_lock);
    RRazUvodaCache *c = m_cache;
    if (!c)
        return 0;
    std::string name;
    // The name is copied inside the callback because the record gives up its terminal id in the
    // same step. A negative result means nothing is logged; the method returns 0 either way.
    if (c->modifyTermState(terId, [&name](Zq::RRazUvodaItemState &copy) {
            copy.setTerId(0);
            copy.setOnline(false);
            copy.setVideoState(Zq::Closed);
            copy.setSpecialType(0);
            name = copy.nickName();
            return true;
        }) < 0)
        return 0;
    rtraceLog(2, "RRtcControl::dropTerm::changeTermState:termId:{0},state:{1}", terId, name);
    return 0;
}

int RRtcControl::removeTerm(unsigned terId)
{
    Zq::RCriticalSectionScoped scope(m_lock);
    if (m_cache)
        m_cache->terminalTable()->removeTerm(terId);
    return 0;
}

// Takes an item id, not the terminal id that removeTerm expects. The two are separate numberings
// and must not be exchanged.
int RRtcControl::removeItem(unsigned itemId)
{
    Zq::RCriticalSectionScoped scope(m_lock);
    if (m_cache)
        m_cache->removeItem(itemId);
    return 0;
}

void RRtcControl::clearItems()
{
    Zq::RCriticalSectionScoped scope(m_lock);
    if (m_cache)
        m_cache->terminalTable()->clearItems();
}

Zq::RRazUvodaItemState RRtcControl::termState(unsigned terId)
{
    RRazUvodaCache *c = cache();
    return c ? c->termState(terId) : Zq::RRazUvodaItemState();
}

// Only the audio field is edited, so the terminal's other values stay as the cache has them. The
// log shows 1 for muted and 2 for unmuted.
void RRtcControl::muteStateChanged(unsigned terId, bool muted)
{
    rtraceLog(2, "RRtcControl::muteStateChanged::changeTermState:termId:{0},state:{1}", terId,
              muted ? 1 : 2);
    if (RRazUvodaCache *c = cache())
        c->modifyTermState(terId, [muted](Zq::RRazUvodaItemState &copy) {
            copy.setAudioState(muted ? Zq::Mute : Zq::UnMute);
            return true;
        });
}

void RRtcControl::nicknameChanged(unsigned terId, const std::string &name)
{
    rtraceLog(2, "RRtcControl::nicknameChanged::changeTermState:termId:{0},state:{1}", terId, name);
    if (RRazUvodaCache *c = cache())
        c->modifyTermState(terId, [&name](Zq::RRazUvodaItemState &copy) {
            copy.setNickName(name);
            return true;
        });
}

void RRtcControl::videoStateChanged(unsigned terId, Zq::eVideoState state)
{
    Zq::RCriticalSectionScoped scope(m_lock);
    rtraceLog(2, "RRtcControl::videoStateChanged:itemId:{0},state:{1}", terId,
              Zq::RRazUvodaItemState::videosate_to_str(state));
    if (!m_cache)
        return;
    m_cache->modifyTermState(terId, [state](Zq::RRazUvodaItemState &copy) {
        copy.setVideoState(state);
        return true;
    });
}

bool RRtcControl::isSpeakerValid()
{
    RRazUvodaCache *c = cache();
    return c && c->isSpeakerValid();
}

// Returned by value: a change to the result has no effect until it is handed to setConfStatus. The
// update methods below all read the status, change their part and store the whole again, which
// preserves the other fields.
Zq::RRtcConfStatus RRtcControl::confStatus()
{
    RRazUvodaCache *c = cache();
    return c ? c->infoTable()->confStatus() : Zq::RRtcConfStatus();
}

void RRtcControl::setConfStatus(const Zq::RRtcConfStatus &status)
{
    if (RRazUvodaCache *c = cache())
        c->infoTable()->setConfStatus(status);
}

// The name in the conference status wins. Only while that is empty does the name from the join
// reply serve, and without a cache the result is empty.
std::string RRtcControl::confName()
{
    const std::string name = confStatus().confName();
    if (!name.empty())
        return name;
    RRazUvodaCache *c = cache();
    return c ? c->selectRestfulJoinMeetingRsp().conferenceName : std::string();
}

void RRtcControl::setRecordStatu(int state)
{
    Zq::RRtcConfStatus s = confStatus();
    s.setRecordState(state);
    if (RRazUvodaCache *c = cache())
        c->infoTable()->setConfStatus(s);
}

void RRtcControl::updateSubtitle(const std::string &text, const VimoroRtc::SubtitleInfo &info)
{
    Zq::RRtcConfStatus s = confStatus();
    s.setSubtitlestart(true);
    s.setSubtitle(text, toJson(info));
    // Stored before the signal is fired, so an observer that asks for the conference status finds
    // the new subtitle already there.
    setConfStatus(s);
    if (RRtcDataSignals *subject = subjectPtr())
        subject->fireSubtitleUpdate();
}

// Clears the text and settings together with the flag, so nothing of the old subtitle remains in
// the status. The signal is the same as for an update; observers tell the cases apart by the start
// flag.
void RRtcControl::stopSubtitle()
{
    Zq::RRtcConfStatus s = confStatus();
    s.setSubtitlestart(false);
    s.setSubtitle(std::string(), slothjson::SubtitleInfo_t());
    setConfStatus(s);
    if (RRtcDataSignals *subject = subjectPtr())
        subject->fireSubtitleUpdate();
}

// Replaces the live information as a whole. Unlike the subtitle methods, this one and
// updateWhitelist fire no signal here.
void RRtcControl::updateLiveInfo(const VimoroRtc::LiveInfo &info)
{
    Zq::RRtcConfStatus s = confStatus();
    s.setLiveinfo(toJson(info));
    setConfStatus(s);
}

void RRtcControl::updateWhitelist(const VimoroRtc::WhiteListInfo &info)
{
    Zq::RRtcConfStatus s = confStatus();
    s.setWhiteList(toJson(info));
    setConfStatus(s);
}

// The terminal id is unnamed and ignored: the flag is set for the conference information as a
// whole, not per terminal.
void RRtcControl::updateInWhitelistState(unsigned, bool in)
{
    if (RRazUvodaCache *c = cache())
        c->infoTable()->setInWhiteList(in);
}

void RRtcControl::updateConfLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout)
{
    if (RRazUvodaCache *c = cache())
        c->infoTable()->updateConfLayout(layout);
}

// Without a cache a default layout is returned, so callers get a value in any case and cannot tell
// from it that the cache was missing.
slothjson::RRtcSDKZQLayoutInfo_t RRtcControl::confLayout()
{
    RRazUvodaCache *c = cache();
    return c ? c->infoTable()->confLayout() : slothjson::RRtcSDKZQLayoutInfo_t();
}

slothjson::RRtcSDKZQLayoutInfo_t RRtcControl::gatewayLayout()
{
    RRazUvodaCache *c = cache();
    return c ? c->infoTable()->gatewayLayout() : slothjson::RRtcSDKZQLayoutInfo_t();
}

VimoroRtc::ZQMediaPInfo RRtcControl::selectMPInfo(int id)
{
    RRazUvodaCache *c = cache();
    return c ? c->infoTable()->selectMPInfo(id) : VimoroRtc::ZQMediaPInfo();
}

void RRtcControl::updateAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos)
{
    if (RRazUvodaCache *c = cache())
        c->infoTable()->updateAllMPInfo(infos);
}

void RRtcControl::updateMPInfo(const VimoroRtc::ZQMediaPInfo &info)
{
    if (RRazUvodaCache *c = cache())
        c->infoTable()->updateMPInfo(info);
}

void RRtcControl::removeMPInfo(int id)
{
    if (RRazUvodaCache *c = cache())
        c->infoTable()->removeMPInfo(id);
}

void RRtcControl::updateConfActivity(int activity)
{
    if (RRazUvodaCache *c = cache())
        c->updateConfActivity(activity);
}

void RRtcControl::updateIsJoinMeetReqConfState(bool state)
{
    if (RRazUvodaCache *c = cache())
        c->infoTable()->updateIsJoinMeetReqConfState(state);
}

// Returns a copy, or a default record without a cache. isSpecialType reads its flag from this
// result and so needs no cache test of its own.
slothjson::RBeforeJoiningInfos_t RRtcControl::beforeJoiningInfos()
{
    RRazUvodaCache *c = cache();
    return c ? c->beforeJoiningInfos() : slothjson::RBeforeJoiningInfos_t();
}

} // namespace Zq::RRtc
