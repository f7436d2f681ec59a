#include "rtcbusiness/shared/tables/RAudientsTable.h"

#include "rtcbusiness/shared/cache/RIdCounter.h"

#include <cstdlib>

namespace Zq::RRtc {

using slothjson::RAudientItem_t;
using slothjson::RAudientStateChangeContent_t;

namespace {

int handupValue(const std::string &text)
{
    return text.empty() ? 0 : std::atoi(text.c_str());
}

template <typename Out> Out valuesOf(const RAudientsTable::Items &map)
{
    Out out;
    for (const auto &kv : map)
        out.push_back(kv.second);
    return out;
}

} // namespace

RAudientsTable::RAudientsTable() = default;

RAudientsTable::~RAudientsTable()
{
    clearItems();
}

bool RAudientsTable::suidOf(const RAudientItem_t &item, int *suid)
{
    if (item.state.userId.empty())
        return false;
    *suid = std::atoi(item.state.userId.c_str());
    return true;
}

const RAudientItem_t *RAudientsTable::findBySuid(const Items &list, int suid) const
{
    for (const auto &kv : list) {
        int s = 0;
        if (suidOf(kv.second, &s) && s == suid)
            return &kv.second;
    }
    return nullptr;
}

const RAudientItem_t *RAudientsTable::findBySuidDevice(const Items &list, int suid,
                                                       const std::string &device) const
{
    for (const auto &kv : list) {
        int s = 0;
        if (suidOf(kv.second, &s) && s == suid && kv.second.state.deviceInfo == device)
            return &kv.second;
    }
    return nullptr;
}

void RAudientsTable::updateItem(const RAudientItem_t &item, Items &list)
{
    for (auto &kv : list) {
        if (kv.second.state.userId == item.state.userId &&
            kv.second.state.deviceInfo == item.state.deviceInfo) {
            kv.second.state = item.state;
            return;
        }
    }
    // A key held by another member leaves the list as it is.
    list.emplace(static_cast<uint32_t>(item.id), item);
}

int RAudientsTable::updateItems(const slothjson::RAudientListRsp_t &answer)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &item : answer.memberlist) {
        updateItem(item, m_online);
        if (handupValue(item.state.isHandup) > 0)
            updateItem(item, m_speech);
    }
    return 0;
}

int RAudientsTable::updateItemCreate(uint32_t, const RAudientItem_t &item)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    updateItem(item, m_online);
    if (handupValue(item.state.isHandup) > 0)
        updateItem(item, m_speech);
    return 0;
}

RAudientItem_t RAudientsTable::changeAudientDate(uint32_t attendId,
                                                 const RAudientStateChangeContent_t &change)
{
    RAudientItem_t item;
    item.id = static_cast<int>(attendId);
    item.state.joinTime = change.joinTime;
    item.state.terName = change.terName;
    item.state.deviceInfo = change.deviceInfo;
    item.state.clientType = change.clientType;
    item.state.userId = change.userId;
    item.state.casId = change.casId;
    item.state.casToken = change.casToken;
    item.state.isHandup = std::to_string(change.isHandup);
    return item;
}

int RAudientsTable::updateItemAutoCreate(uint32_t attendId,
                                         const RAudientStateChangeContent_t &change)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return updateItemAutoCreateLocked(attendId, change);
}

int RAudientsTable::updateItemAutoCreateLocked(uint32_t attendId,
                                               const RAudientStateChangeContent_t &change)
{
    if (change.userId.empty())
        return -1;
    const int suid = std::atoi(change.userId.c_str());
    const RAudientItem_t *found = findBySuidDevice(m_online, suid, change.deviceInfo);
    const uint32_t id = found && found->id > 0 ? static_cast<uint32_t>(found->id) : attendId;
    const RAudientItem_t item = changeAudientDate(id, change);
    updateItem(item, m_online);
    if (change.isHandup > 0)
        updateItem(item, m_speech);
    return 0;
}

int RAudientsTable::addItem(uint32_t, const RAudientStateChangeContent_t &)
{
    return 0;
}

int RAudientsTable::updateTermState(RAudientItem_t item, const RAudientStateChangeContent_t &change)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return updateTermStateLocked(item, change);
}

int RAudientsTable::updateTermStateLocked(const RAudientItem_t &item,
                                          const RAudientStateChangeContent_t &change)
{
    if (item.id < 1) {
        updateItemAutoCreateLocked(RIdCounter::audiences().next(), change);
        return -1;
    }
    const RAudientItem_t updated = changeAudientDate(static_cast<uint32_t>(item.id), change);
    updateItem(updated, m_online);
    if (change.isHandup > 0)
        updateItem(updated, m_speech);
    if (handupValue(item.state.isHandup) > 0 && change.isHandup == 0) {
        int suid = 0;
        if (suidOf(item, &suid)) {
            if (const auto *s = findBySuidDevice(m_speech, suid, item.state.deviceInfo))
                m_speech.erase(static_cast<uint32_t>(s->id));
        }
    }
    return 0;
}

int RAudientsTable::changeItemState(const RAudientStateChangeContent_t &change)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    if (change.userId.empty())
        return 1;
    const auto *found =
        findBySuidDevice(m_online, std::atoi(change.userId.c_str()), change.deviceInfo);
    const RAudientItem_t member = found ? *found : RAudientItem_t();
    return updateTermStateLocked(member, change);
}

int RAudientsTable::changeItemState(uint32_t attendId, const RAudientStateChangeContent_t &change)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_online.find(attendId);
    const RAudientItem_t member = it == m_online.end() ? RAudientItem_t() : it->second;
    return updateTermStateLocked(member, change);
}

int RAudientsTable::removeItem(uint32_t attendId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    if (m_online.erase(attendId) == 0)
        m_speech.erase(attendId);
    return 0;
}

int RAudientsTable::removeItemBySuid(int suid)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // A member who leaves takes a raised hand along: both lists lose it.
    if (const auto *o = findBySuid(m_online, suid))
        m_online.erase(static_cast<uint32_t>(o->id));
    if (const auto *s = findBySuid(m_speech, suid))
        m_speech.erase(static_cast<uint32_t>(s->id));
    return 0;
}

int RAudientsTable::removeItemBySuid(int suid, const std::string &deviceInfo)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    if (const auto *o = findBySuidDevice(m_online, suid, deviceInfo))
        m_online.erase(static_cast<uint32_t>(o->id));
    if (const auto *s = findBySuidDevice(m_speech, suid, deviceInfo))
        m_speech.erase(static_cast<uint32_t>(s->id));
    return 0;
}

int RAudientsTable::remveItemsFromDeviceinfo(const RAudientStateChangeContent_t &change)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    if (change.deviceInfo.empty())
        return -1;
    for (auto it = m_online.begin(); it != m_online.end();) {
        if (it->second.state.deviceInfo == change.deviceInfo)
            it = m_online.erase(it);
        else
            ++it;
    }
    return 0;
}

void RAudientsTable::clearItems()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_online.clear();
    m_speech.clear();
}

RAudientItem_t RAudientsTable::selectItemByAttendId(uint32_t attendId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_online.find(attendId);
    return it == m_online.end() ? RAudientItem_t() : it->second;
}

RAudientItem_t RAudientsTable::selectBySuid(int suid) const
{
    return selectItemBySuid(suid);
}

RAudientItem_t RAudientsTable::selectItemBySuid(int suid) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const auto *o = findBySuid(m_online, suid);
    return o ? *o : RAudientItem_t();
}

RAudientItem_t RAudientsTable::selectItemBySuid(int suid, const std::string &deviceInfo) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const auto *o = findBySuidDevice(m_online, suid, deviceInfo);
    return o ? *o : RAudientItem_t();
}

bool RAudientsTable::selectAudienceOnlineState(int suid, const std::string &deviceInfo) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const auto *o = findBySuidDevice(m_online, suid, deviceInfo);
    return o && o->id > 0;
}

bool RAudientsTable::selectAudienceHandupState(int suid, const std::string &deviceInfo) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const auto *s = findBySuidDevice(m_speech, suid, deviceInfo);
    return s && s->id > 0;
}

std::vector<RAudientItem_t> RAudientsTable::onlineTerms() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return valuesOf<std::vector<RAudientItem_t>>(m_online);
}

std::list<RAudientItem_t> RAudientsTable::onlineTermsList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return valuesOf<std::list<RAudientItem_t>>(m_online);
}

std::vector<RAudientItem_t> RAudientsTable::selectSpeechAudientVector() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return valuesOf<std::vector<RAudientItem_t>>(m_speech);
}

std::list<RAudientItem_t> RAudientsTable::selectSpeechAudientList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return valuesOf<std::list<RAudientItem_t>>(m_speech);
}

int RAudientsTable::getAudientsCount(int) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return static_cast<int>(m_online.size());
}

void RAudientsTable::updateROtherTermShareInfo(const slothjson::ROtherTermShare_t &info)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_share = info;
}

slothjson::ROtherTermShare_t RAudientsTable::selectROtherTermShareInfo() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_share;
}

void RAudientsTable::updateAudienceSelectCas(bool selected)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_selectCas = selected;
}

bool RAudientsTable::selectAudienceSelectCas() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_selectCas;
}

} // namespace Zq::RRtc
