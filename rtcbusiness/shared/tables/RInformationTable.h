#pragma once

#include "rtcshared_export.h"

#include "messages/RBeforeJoiningInfos_t.h"
#include "messages/RConferences_t.h"
#include "messages/REncodeParameter_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RRecvStream_t.h"
#include "messages/RRollCallBeforeInfo_t.h"
#include "messages/RRollCallTermOption_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RRtcSDKZQLayoutInfo_t.h"
#include "messages/RSendStream_t.h"
#include "messages/RSharePerConfigure_t.h"
#include "platform/corelib/ErrorInfo.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"
#include "rtcengine/managers/ZQEngineRecords.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zq::RRtc {

// The speaker volumes.
struct RSpeakekrVolume
{
    int first = 0;
    int second = 0;
    bool operator==(const RSpeakekrVolume &o) const
    {
        return first == o.first && second == o.second;
    }
    bool operator!=(const RSpeakekrVolume &o) const { return !(*this == o); }
};

// The state of the running conference kept between engine callbacks, REST
// results and requests of the user interface. Every operation runs whole
// under the table's lock and hands out copies: no reference into the table
// leaves it.
class RTCSHARED_EXPORT RInformationTable
{
public:
    // The number of changes of the table's content so far.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }
    using RolePriorities = std::vector<std::pair<int, int>>;

// type, member, initial value, write, read
#define ZQ_INFO_FIELDS(X)                                                                          \
    X(Zq::RRtcConfStatus, confStatusValue, Zq::RRtcConfStatus(), setConfStatus, confStatus)        \
    X(slothjson::RConferences_t, confInfoValue, slothjson::RConferences_t(), setConfInfo,          \
      confInfo)                                                                                    \
    X(bool, inWhiteList, false, setInWhiteList, isInWhiteList)                                     \
    X(slothjson::REncodeParameter_t, encodeParamValue, slothjson::REncodeParameter_t(),            \
      updateEncodeParam, encodeParam)                                                              \
    X(slothjson::RSendStream_t, sendStream, slothjson::RSendStream_t(), updateSendStreamInfos,     \
      sendStreamInfos)                                                                             \
    X(slothjson::RRecvStream_t, recvStream, slothjson::RRecvStream_t(), updateRecvStreamInfos,     \
      recvStreamInfos)                                                                             \
    X(int, projectorState, 0, updateProjectorState, selectProjectorState)                          \
    X(Zq::eRtcMode, shareMode, -1, updateShareScreen, selectShareMode)                             \
    X(std::string, shareScreenName, std::string(), updateShareScreenName, selectShareScreenName)   \
    X(std::vector<Zq::ErrorInfo>, errorInfos, std::vector<Zq::ErrorInfo>(), updateErrorInfo,       \
      selectErrorInfo)                                                                             \
    X(slothjson::RRtcRollCallStateOption_t, rollCallStatus,                                        \
      slothjson::RRtcRollCallStateOption_t(), updateRollCallStatus, selectRollCallStatus)          \
    X(slothjson::RRollCallBeforeInfo_t, rollCallBefore, slothjson::RRollCallBeforeInfo_t(),        \
      updateRollCallBeforeInfo, selectRollCallBeforeInfo)                                          \
    X(uint64_t, shareWinId, 0, updateShareWinId, selectShareWinId)                                 \
    X(bool, requestRejoin, false, updateRequestRejoin, selectRequestRejoin)                        \
    X(int, rejoinCount, 5, updateReJoinCount, selectRejoinCount)                                   \
    X(int, currentRejoinCount, 0, updateCurrentReJoinCount, selectCurrentReJoinCount)              \
    X(int, waitRejoinMin, 0, updateWaitReJoinMin, selectWaitReJoinMin)                             \
    X(bool, startMeeting, false, updateStartMeeting, bStartMeeting)                                \
    X(bool, cancelRejoin, false, updateCancelReJoin, selectCancelReJoin)                           \
    X(bool, pollListChanged, true, updateIsChangedPollListState, isChangedPollList)                \
    X(bool, meetingShareMark, false, updateMeetingShareMarkState, selectMeetingShareMarkState)     \
    X(bool, allShareLayoutChanged, true, updateAllChangeShareLayout, isAllChangedShareLayout)      \
    X(bool, joinMeetReqState, false, updateIsJoinMeetReqConfState, isJoinMeetReqConfState)         \
    X(std::list<RTermSrcId>, oldSpeakers, std::list<RTermSrcId>(), updateOldSpeakerIds,            \
      selectOldSpeakerIds)

    RInformationTable();
    ~RInformationTable() = default;
    RInformationTable(const RInformationTable &) = delete;
    RInformationTable &operator=(const RInformationTable &) = delete;

#define ZQ_INFO_ACCESSORS(Type, member, init, write, read)                                         \
    void write(const Type &value)                                                                  \
    {                                                                                              \
        RRevisionLocker lock(m_lock, m_revision);                                                  \
        m_##member = value;                                                                        \
    }                                                                                              \
    Type read() const                                                                              \
    {                                                                                              \
        Zq::RRecursiveMutexLocker lock(m_lock);                                                    \
        return m_##member;                                                                         \
    }
    ZQ_INFO_FIELDS(ZQ_INFO_ACCESSORS)
#undef ZQ_INFO_ACCESSORS

    // A change of the conference information made whole under the lock.
    template <typename Change> void modifyConfInfo(Change &&change)
    {
        RRevisionLocker lock(m_lock, m_revision);
        change(m_confInfoValue);
    }
    // A look at the conference status under the lock, without a copy;
    // answers what the look answers.
    template <typename Read> auto readConfStatus(Read &&read) const
    {
        Zq::RRecursiveMutexLocker lock(m_lock);
        return read(static_cast<const Zq::RRtcConfStatus &>(m_confStatusValue));
    }
    // A change of the conference status made whole under the lock; answers
    // what the change answers. Counted as a change like every other write
    // when it changed the status's values, so that a reader keeping what it
    // read of the table knows of it; one that left them as they were is not
    // (its readers would redo their work for nothing).
    template <typename Change> auto modifyConfStatus(Change &&change)
    {
        RRevisionLocker lock(m_lock, m_revision);
        const slothjson::RConfStatus_t before = m_confStatusValue.status();
        if constexpr (std::is_void_v<decltype(change(m_confStatusValue))>) {
            change(m_confStatusValue);
            if (m_confStatusValue.status() == before)
                lock.unchanged();
        } else {
            auto answer = change(m_confStatusValue);
            if (m_confStatusValue.status() == before)
                lock.unchanged();
            return answer;
        }
    }
    // The volume of the loudest speaker, written at the engine's callback
    // rate: the same volume again is no change.
    void updateSpeakekrVolume(const RSpeakekrVolume &volume)
    {
        RRevisionLocker lock(m_lock, m_revision);
        if (m_speakerVolume == volume)
            lock.unchanged();
        else
            m_speakerVolume = volume;
    }
    RSpeakekrVolume selectSpeakerVolume() const
    {
        Zq::RRecursiveMutexLocker lock(m_lock);
        return m_speakerVolume;
    }

    slothjson::RRtcSDKZQLayoutInfo_t confLayout() const;
    void updateConfLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout);
    slothjson::RRtcSDKZQLayoutInfo_t selectSysncLayoutInfo() const
    {
        return confLayout();
    }
    slothjson::RRtcSDKZQLayoutInfo_t gatewayLayout() const;
    void updateGatewayLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout);
    slothjson::RRtcSDKZQLayoutInfo_t recordLiveLayout() const;
    void upateRecordLiveLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout);

    slothjson::RBeforeJoiningInfos_t beforeJoiningInfos() const;
    // The special type of the joining, read without a copy of the rest.
    int beforeJoiningSpecialType() const;
    void updateBeforeJoiningInfos(const slothjson::RBeforeJoiningInfos_t &infos);
    void updateBeforeJoiningSdkInofs(const slothjson::RBeforeJoiningSdkInfos_t &infos);
    void updateBeforeJoiningOtherInofs(const slothjson::RBeforeJoiningOtherInfos_t &infos);

    int selectConfActivity() const;
    void updateConfActivity(int activity);
    std::list<RTermSrcId> selectAutoTerminals() const;
    std::list<RTermSrcId> selectWaitTerminals() const;
    int selectAutoTermIdex(const uint32_t &terId) const;

    void updateAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos);
    void updateMPInfo(const VimoroRtc::ZQMediaPInfo &info);
    void removeMPInfo(int id);
    std::list<VimoroRtc::ZQMediaPInfo> selectAllMPInfo() const;
    VimoroRtc::ZQMediaPInfo selectMPInfo(int id) const;
    VimoroRtc::ZQMediaPInfo selectMPInfoByScreenType(int screenType) const;

    int updateConfTermIdByType(int role, uint32_t terId);
    uint32_t selectConfTermIdByType(int role) const;
    int removeConfTermIdByType(int role);
    int updateConfTermPriByType(int role, int priority);
    int selectConfTermPriByType(int role) const;
    int removeConfTermPriByType(int role);
    RolePriorities selectRVideoPri() const;
    int updateLockVideo(const slothjson::RLockVideoOptions_t &options);
    slothjson::RLockVideoOptions_t selectLockVideo() const;
    int removeLockVideo();

    void updateOldSpeakerId(const RTermSrcId &speaker, bool dropOldest);
    void updateRollCallState(bool isRollCall, bool isBroadcast, int mainTerId);
    void updateRollCallBroadcastState(bool isBroadcast);
    void updateRollCallTermInfo(const slothjson::RRollCallTermOption_t &info);
    void updateShareConfigInfos(const slothjson::RSharePerConfigure_t &config);
    void updateSharePermissionActor(int actor);
    void updateSharePermissionTime(int times);
    void updateSharePermissionWaterMark(const bool &on);
    slothjson::RSharePerConfigure_t selectSharePermission() const;
    int setHideShareTip(bool hide);
    bool bHideShareTip() const;
    void updateIsNextPoll(bool next);
    bool isNextPoll() const;

    void clear();

private:
    // Sets a role's terminal; false when it was set to it already.
    bool setRoleLocked(int role, uint32_t terId) ZQ_REQUIRES(m_lock);
    // Takes a role's terminal away; false when none was set.
    bool eraseRoleLocked(int role) ZQ_REQUIRES(m_lock);
#define ZQ_INFO_MEMBER(Type, member, init, write, read)                                            \
    Type m_##member ZQ_GUARDED_BY(m_lock) = init;
    mutable Zq::RRecursiveMutex m_lock;
    // Counts the changes of the content (see RRevisionLocker).
    RRevision m_revision{0};
    ZQ_INFO_FIELDS(ZQ_INFO_MEMBER)
#undef ZQ_INFO_MEMBER
    slothjson::RRtcSDKZQLayoutInfo_t m_confLayout ZQ_GUARDED_BY(m_lock);
    slothjson::RRtcSDKZQLayoutInfo_t m_gatewayLayout ZQ_GUARDED_BY(m_lock);
    slothjson::RRtcSDKZQLayoutInfo_t m_recordLiveLayout ZQ_GUARDED_BY(m_lock);
    std::list<VimoroRtc::ZQMediaPInfo> m_mpInfos ZQ_GUARDED_BY(m_lock);
    bool m_hideShareTip ZQ_GUARDED_BY(m_lock) = false;
    RSpeakekrVolume m_speakerVolume ZQ_GUARDED_BY(m_lock);
    // The terminals of the roles. The selection asks for them many times a
    // cycle and they change seldom: those of the roles the conference knows
    // are kept where a reader takes them without the lock (written under
    // it, so the change is counted before it is released), with a flag for
    // a role set, to 0 too; any other role number stays in the map.
    static constexpr int kKnownRoles = 10;
    static constexpr std::uint64_t kRoleSet = std::uint64_t{1} << 32;
    std::array<std::atomic<std::uint64_t>, kKnownRoles> m_knownRoles{};
    std::map<int, uint32_t> m_termIdByRole ZQ_GUARDED_BY(m_lock);
    std::map<int, slothjson::RLockVideoOptions_t> m_lockVideos ZQ_GUARDED_BY(m_lock);
    slothjson::RBeforeJoiningInfos_t m_beforeJoining ZQ_GUARDED_BY(m_lock);
    int m_confActivity ZQ_GUARDED_BY(m_lock) = 0;
    slothjson::RSharePerConfigure_t m_sharePermission ZQ_GUARDED_BY(m_lock);
    RolePriorities m_videoPri ZQ_GUARDED_BY(m_lock);
    bool m_nextPoll ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace Zq::RRtc
