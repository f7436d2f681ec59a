#pragma once

#include "messages/RBeforeJoiningInfos_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RRtcSDKZQLayoutInfo_t.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcshared_export.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

namespace Zq {
class RCriticalSectionWrapper;
class RRtcEngineObserver;
} // namespace Zq

namespace Zq::RRtc {

class RRazUvodaCache;
class RRtcDataObserver;
class RRtcDataSignals;
class RRtcMasterControl;

// The top object of the library's runtime, made once by the facade. It owns
// the engine callback, the control-data subject, the conference state cache
// and the master control over that cache; it offers the conference-state
// operations the engine callback uses and forwards bus messages to the
// master control.
//
// Built: lock, engine callback, subject, cache (its terminal table cleared),
// master control. The engine callback is made by the engine port the
// meeting program's library installs (RRtcEnginePort); without one (the
// application business, or a library without engine) there is none.
// Destroyed: terminal table cleared, the engine released (no engine thread
// can call the callback any more), master control (outside the lock: its
// teardown waits for its push thread, which may call back in here), engine
// callback, subject, cache; then the lock.
//
// Threads: the engine callback calls in on the engine's worker thread, the
// facade on its caller's. The re-entrant lock serialises the operations that
// say "locked" and every reading of the member pointers; the others rely on
// the cache's own locks.
class RTCSHARED_EXPORT RRtcControl
{
public:
    // Whether the control core serves an engine: the meeting program's
    // library does (Corvend), the main program's application business
    // (Donquil) has none and so no engine callback.
    enum class Engine { Attached, None };

    RRtcControl();
    // The texts and the flag are not used.
    RRtcControl(const std::string &, const std::string &, bool);
    explicit RRtcControl(Engine engine);
    virtual ~RRtcControl();
    RRtcControl(const RRtcControl &) = delete;
    RRtcControl &operator=(const RRtcControl &) = delete;

    virtual void setItemListBeAllSet();
    virtual bool isSpecialType();
    virtual void addObserver(RRtcDataObserver *observer);
    virtual void removeObserver(RRtcDataObserver *observer);
    virtual int updateItem(unsigned suid, const Zq::RRazUvodaItemState &state);
    virtual int dropTerm(unsigned terId);
    virtual int removeTerm(unsigned terId);
    virtual int removeItem(unsigned itemId);
    virtual void muteStateChanged(unsigned terId, bool muted);
    virtual void nicknameChanged(unsigned terId, const std::string &name);
    virtual void videoStateChanged(unsigned terId, Zq::eVideoState state);
    virtual std::string confName();
    virtual void setConfStatus(const Zq::RRtcConfStatus &status);
    virtual Zq::RRtcConfStatus confStatus();
    virtual void updateSubtitle(const std::string &text, const VimoroRtc::SubtitleInfo &info);
    virtual void updateLiveInfo(const VimoroRtc::LiveInfo &info);
    virtual void stopSubtitle();
    virtual void updateWhitelist(const VimoroRtc::WhiteListInfo &info);
    virtual void updateInWhitelistState(unsigned terId, bool in);
    virtual void updateConfLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout);
    virtual slothjson::RRtcSDKZQLayoutInfo_t confLayout();
    virtual slothjson::RRtcSDKZQLayoutInfo_t gatewayLayout();
    virtual VimoroRtc::ZQMediaPInfo selectMPInfo(int id);
    virtual void updateAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos);
    virtual void updateMPInfo(const VimoroRtc::ZQMediaPInfo &info);
    virtual void removeMPInfo(int id);
    virtual slothjson::RMessageResponse_t handleRMessage(const slothjson::RMessage_t &msg);
    // The engine callback's entry: the engine's reports are the library's
    // own and keep "rtcengine" as their sender (the entry above is the
    // outside one, which stamps internal senders as the user's).
    virtual slothjson::RMessageResponse_t handleEngineMessage(const slothjson::RMessage_t &msg);

    int addItem(const Zq::RRazUvodaItemState &state);
    slothjson::RBeforeJoiningInfos_t beforeJoiningInfos();
    void clearItems();
    bool isSpeakerValid();
    RRtcMasterControl *masterCtrl();
    void setItemState(unsigned terId, const Zq::RRazUvodaItemState &state);
    void setRecordStatu(int state);
    Zq::RRazUvodaItemState termState(unsigned terId);
    void updateConfActivity(int activity);
    void updateIsJoinMeetReqConfState(bool state);
    // Null for a control core without engine.
    Zq::RRtcEngineObserver *engineCallback();

protected:
    RRazUvodaCache *cache();
    virtual RRtcDataSignals *subjectPtr();

private:
    void initSubbusiness();
    void deleteModes();

    Zq::RCriticalSectionWrapper *const m_lock;
    Zq::RRtcEngineObserver *m_engineCallback ZQ_GUARDED_BY(m_lock) = nullptr;
    RRtcDataSignals *m_subject ZQ_GUARDED_BY(m_lock) = nullptr;
    // Set once the constructor made it, cleared by the destructor. Read
    // without the lock: the selection thread's layout push asks for it while
    // holding its own lock, and the constructor holds this one while the
    // master control makes that thread (a lock-order cycle otherwise).
    std::atomic<RRtcMasterControl *> m_masterCtrl{nullptr};
    RRazUvodaCache *m_cache ZQ_GUARDED_BY(m_lock) = nullptr;
};

} // namespace Zq::RRtc
