#pragma once

#include "rtcshared_export.h"

#include "messages/RAudientItem_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RAudientStateChangeContent_t.h"
#include "messages/ROtherTermShare_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace Zq::RRtc {

// The audience of the conference: the members present (online list) and
// those with the hand up (speech list), keyed by attend id; a member is one
// user id on one device.
class RTCSHARED_EXPORT RAudientsTable
{
public:
    using Items = std::map<uint32_t, slothjson::RAudientItem_t>;

    RAudientsTable();
    ~RAudientsTable();
    RAudientsTable(const RAudientsTable &) = delete;
    RAudientsTable &operator=(const RAudientsTable &) = delete;

    int updateItems(const slothjson::RAudientListRsp_t &answer);
    int updateItemCreate(uint32_t attendId, const slothjson::RAudientItem_t &item);
    static slothjson::RAudientItem_t
    changeAudientDate(uint32_t attendId, const slothjson::RAudientStateChangeContent_t &change);
    int changeItemState(const slothjson::RAudientStateChangeContent_t &change);
    int changeItemState(uint32_t attendId, const slothjson::RAudientStateChangeContent_t &change);
    int updateTermState(slothjson::RAudientItem_t item,
                        const slothjson::RAudientStateChangeContent_t &change);
    int updateItemAutoCreate(uint32_t attendId,
                             const slothjson::RAudientStateChangeContent_t &change);
    int addItem(uint32_t attendId, const slothjson::RAudientStateChangeContent_t &change);
    int removeItem(uint32_t attendId);
    int removeItemBySuid(int suid);
    int removeItemBySuid(int suid, const std::string &deviceInfo);
    int remveItemsFromDeviceinfo(const slothjson::RAudientStateChangeContent_t &change);
    void clearItems();

    slothjson::RAudientItem_t selectItemByAttendId(uint32_t attendId) const;
    slothjson::RAudientItem_t selectBySuid(int suid) const;
    slothjson::RAudientItem_t selectItemBySuid(int suid) const;
    slothjson::RAudientItem_t selectItemBySuid(int suid, const std::string &deviceInfo) const;
    bool selectAudienceOnlineState(int suid, const std::string &deviceInfo) const;
    bool selectAudienceHandupState(int suid, const std::string &deviceInfo) const;
    std::vector<slothjson::RAudientItem_t> onlineTerms() const;
    std::list<slothjson::RAudientItem_t> onlineTermsList() const;
    std::vector<slothjson::RAudientItem_t> selectSpeechAudientVector() const;
    std::list<slothjson::RAudientItem_t> selectSpeechAudientList() const;
    int getAudientsCount(int listType) const;

    void updateROtherTermShareInfo(const slothjson::ROtherTermShare_t &info);
    slothjson::ROtherTermShare_t selectROtherTermShareInfo() const;
    void updateAudienceSelectCas(bool selected);
    bool selectAudienceSelectCas() const;

    // The user id of a member: its "userId" read as a leading decimal
    // number; members without "userId" have none.
    static bool suidOf(const slothjson::RAudientItem_t &item, int *suid);

private:
    void updateItem(const slothjson::RAudientItem_t &item, Items &list) ZQ_REQUIRES(m_lock);
    const slothjson::RAudientItem_t *findBySuid(const Items &list, int suid) const
        ZQ_REQUIRES(m_lock);
    const slothjson::RAudientItem_t *findBySuidDevice(const Items &list, int suid,
                                                      const std::string &device) const
        ZQ_REQUIRES(m_lock);
    int updateItemAutoCreateLocked(uint32_t attendId,
                                   const slothjson::RAudientStateChangeContent_t &change)
        ZQ_REQUIRES(m_lock);
    int updateTermStateLocked(const slothjson::RAudientItem_t &item,
                              const slothjson::RAudientStateChangeContent_t &change)
        ZQ_REQUIRES(m_lock);

    mutable Zq::RRecursiveMutex m_lock;
    Items m_online ZQ_GUARDED_BY(m_lock);
    Items m_speech ZQ_GUARDED_BY(m_lock);
    slothjson::ROtherTermShare_t m_share ZQ_GUARDED_BY(m_lock);
    bool m_selectCas ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace Zq::RRtc
