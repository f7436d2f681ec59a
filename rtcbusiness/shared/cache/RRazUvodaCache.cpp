/*
 * Answers questions about one meeting by joining separate tables: many calls go straight to a
 * single table, while the ordered terminal lists, the domain choice and the layout building
 * combine several. Roles come from the information table and are turned into terminal rows through
 * the terminal table; the layout code then joins screens, rectangles, render bindings and those
 * rows into the rectangles to show. State held by the cache itself is read and written under
 * m_lock through RRevisionLocker, which is also given m_revision, and revision() adds the counts
 * of several tables to that one. Callers that rebuild layouts repeatedly pass an RLayoutReads,
 * whose copies are renewed when a table's count differs from the count noted with them.
 */
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RDir.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/cache/RDomainAllowList.h"
#include "rtcbusiness/shared/cache/RIdCounter.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/conference/RRtcConfigGroup.h"
#include "rtcbusiness/shared/layout/RFixedCalculate.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#ifndef QUENLOR_CACHE_APP_ID
// A build may define each of these three values itself; the #ifndef guards let such a definition
// stand, and the text here is used otherwise.
#define QUENLOR_CACHE_APP_ID "5f0e1c39a8d27b64e0c93f1a5d7b2e86"
#endif
#ifndef QUENLOR_CACHE_SERVICE_ID
#define QUENLOR_CACHE_SERVICE_ID "907318"
#endif
#ifndef QUENLOR_CACHE_WEB_ADDRESS
#define QUENLOR_CACHE_WEB_ADDRESS "ws://127.0.0.1:9898/ws"
#endif

namespace Zq::RRtc {

using Zq::RRazUvodaItem;
using Zq::RRazUvodaItemState;

namespace {

// The idOf and nameOf overloads give page() one way to read the number and the name of a terminal
// item and of an audience item, so the template needs no branch on its element type.
uint32_t idOf(const RRazUvodaItem &i)
{
    return i.id();
}
uint32_t idOf(const slothjson::RAudientItem_t &i)
{
    // Puts audience ids into the same unsigned type as terminal ids, which is the type page()
    // compares with its bound.
    return static_cast<uint32_t>(i.id);
}
std::string nameOf(const RRazUvodaItem &i)
{
    return i.state().nickName();
}
std::string nameOf(const slothjson::RAudientItem_t &i)
{
    return i.state.terName;
}

} // namespace

// The three builtin functions return pointers to string literals, so the result lives as long as
// the program and must not be freed.
const char *RRazUvodaCache::builtinAppId()
{
    return QUENLOR_CACHE_APP_ID;
}

const char *RRazUvodaCache::builtinServiceId()
{
    return QUENLOR_CACHE_SERVICE_ID;
}

const char *RRazUvodaCache::builtinWebAddress()
{
    return QUENLOR_CACHE_WEB_ADDRESS;
}

// ---- lifetime -----------------------------------------------------------

RRazUvodaCache::RRazUvodaCache(Form form)
    : m_form(form)
{
    {
        // The block ends the lock after these two writes. clearVideoAndAudioState() and
        // clearGetMoreAudioFrameDataCount() below take it again for themselves.
        RRevisionLocker lock(m_lock, m_revision);
        m_appId = builtinAppId();
        m_serviceId = builtinServiceId();
    }
    rtraceLog(2, "RRazUvodaCache setConfigDir start");
    m_config->setConfigDir(Zq::RApp::appDir() + Zq::RDir::separator() + "config");
    clearVideoAndAudioState();
    rtraceLog(2, "RRazUvodaCache end");
    clearGetMoreAudioFrameDataCount();
}

RRazUvodaCache::~RRazUvodaCache()
{
    clearGetMoreAudioFrameDataCount();
}

uint32_t RRazUvodaCache::getNewItemId()
{
    return RIdCounter::onlineItems().next();
}

uint32_t RRazUvodaCache::getNewAudientId()
{
    return RIdCounter::audiences().next();
}

uint32_t RRazUvodaCache::getNewOutlineItemId()
{
    return RIdCounter::offlineItems().next();
}

// Empties the tables that belong to the meeting being left. The terminal, group and layout tables
// are not touched here; clearItems() and clearGroups() are the calls that empty the first two.
void RRazUvodaCache::leaveMeeting()
{
    // Read before m_info is cleared, because the flag lives in that table and decides further down
    // whether the service id survives.
    const bool rejoin = m_info->selectRequestRejoin();
    m_video->clear();
    m_render->clear();
    m_info->clear();
    m_audients->clearItems();
    m_screens->clear();
    RRevisionLocker lock(m_lock, m_revision);
    // A leave that is part of a rejoin keeps the service id for the next entry. Otherwise it
    // becomes empty, not the builtin value the constructor set, and stays so until
    // updateServiceId() stores one.
    if (!rejoin)
        m_serviceId.clear();
    m_pollStep = 1;
    m_meetingRequestTerms = false;
    m_info->updateMeetingShareMarkState(false);
}

// Gives up a pending rejoin: the device states remembered for it are dropped, and the attempt
// count and the request flag go back to their starting values.
void RRazUvodaCache::cancelRejoin()
{
    if (!selectVideoAndAudioState().empty())
        clearVideoAndAudioState();
    resetRejoinInfo();
}

void RRazUvodaCache::updateVideoAndAudioState(bool first, Zq::eVideoState videoState, bool second)
{
    RRevisionLocker lock(m_lock, m_revision);
    // The first call wins. Later calls change nothing until clearVideoAndAudioState() empties the
    // vector, so states remembered once are not overwritten by what the devices do afterwards.
    if (!m_videoAndAudioState.empty())
        return;
    // Three entries in a fixed order, with the video state reduced to open or not: (true, Open,
    // false) is stored as {true, true, false}. A reader must test for an empty vector before
    // indexing, since that is the form of "nothing remembered".
    m_videoAndAudioState = {first, videoState == Zq::Open, second};
}

std::vector<bool> RRazUvodaCache::selectVideoAndAudioState() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_videoAndAudioState;
}

void RRazUvodaCache::clearVideoAndAudioState()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_videoAndAudioState.clear();
}

// ---- roles --------------------------------------------------------------

std::uint64_t RRazUvodaCache::revision() const
{
    // A sum of change counts: as long as each count only goes up, a different sum means that
    // something changed, and an equal one that nothing in these tables did. The counts are read
    // one after another, so the sum is no snapshot of a single moment. The group, device and REST
    // tables are not part of it, and a change made in one of them alone does not show here.
    return m_revision.load(std::memory_order_acquire) + m_terminals->revision() +
           m_video->revision() + m_info->revision() + m_layout->revision() + m_screens->revision() +
           m_render->revision() + m_selectOptions->revision() + m_productOptions->revision() +
           m_appConfig->revision();
}

uint32_t RRazUvodaCache::selectConfTermIdByType(Zq::eTerminalType role) const
{
    return m_info->selectConfTermIdByType(role);
}

int RRazUvodaCache::removeConfTermIdByType(Zq::eTerminalType role)
{
    return m_info->removeConfTermIdByType(role);
}

int RRazUvodaCache::updateConfTermIdByType(Zq::eTerminalType role, uint32_t terId)
{
    // The whole decision is made under the cache's lock, so two callers do
    // not interleave their reads and writes of the roles. A change is counted
    // only when the information table changed: the speaker callbacks repeat
    // the same speaker (or name the own terminal) most of the time, and the
    // readers keyed on the cache's revision would redo their work at each.
    RRevisionLocker lock(m_lock, m_revision);
    // With a count of 7 before and 7 after, nothing was written and the lock is told so. Calls
    // such as removeConfTermIdByType() reach m_info without this lock; if one falls in between,
    // the counts differ and a change is counted that this call did not make, but a change it did
    // make is not lost.
    const std::uint64_t before = m_info->revision();
    const int result = writeConfTermIdByType(role, terId);
    if (m_info->revision() == before)
        lock.unchanged();
    return result;
}

// Applies the rules for giving a role to a terminal; the caller holds the cache's lock. A refused
// speaker returns -1 and leaves the role as it was. The own terminal is written as two roles, the
// real one and the one that is shown.
int RRazUvodaCache::writeConfTermIdByType(Zq::eTerminalType role, uint32_t terId)
{
    const uint32_t own = m_info->selectConfTermIdByType(Zq::eTerminalType_Own);
    if (role == Zq::eTerminalType_Speaker || role == Zq::eTerminalType_Speaker2 ||
        role == Zq::eTerminalType_SpeakerShown) {
        // A number whose row has no user cannot become a speaker. Zero passes this test, which is
        // how a speaker role is cleared.
        if (terId != 0 && m_terminals->selectByTerminalId(terId).suid() == 0)
            return -1;
        // The own terminal is not recorded as a speaker. While no own terminal is set, own is 0 as
        // well, so a call with 0 is refused here too.
        if (terId == own)
            return -1;
    }
    if (role == Zq::eTerminalType_Sharer)
        rtraceLog(2, "RRazUvodaCache::updateConfTermIdByType::projectId:{0}, specialType:{1}",
                  terId, m_terminals->selectByTerminalId(terId).specialType());
    if (role == Zq::eTerminalType_Own) {
        // The shown role follows the video filter. With the filter off it equals the own terminal;
        // with the filter on it does so only while that terminal's video is open, and is 0
        // otherwise. It is decided at this moment, so a later change of the video state needs
        // another call to be reflected.
        if (!isFilterNoVideo() || m_terminals->selectByTerminalId(terId).videoState() == Zq::Open) {
            m_info->updateConfTermIdByType(Zq::eTerminalType_OwnShown, terId);
        } else {
            m_info->updateConfTermIdByType(Zq::eTerminalType_OwnShown, 0);
            rtraceLog(2, "RRazUvodaCache::updateConfTermIdByType::local:{0}", 0);
        }
        // The caller gets the result of this write; the result of the write to the shown role is
        // not looked at.
        const int result = m_info->updateConfTermIdByType(Zq::eTerminalType_Own, terId);
        rtraceLog(2, "RRazUvodaCache::updateConfTermIdByType::local:{0}", terId);
        return result;
    }
    return m_info->updateConfTermIdByType(role, terId);
}

bool RRazUvodaCache::isMaster() const
{
    const uint32_t chair = selectConfTermIdByType(Zq::eTerminalType_Chair);
    // The test against 0 matters because both roles read as 0 while unset, and two unset roles
    // would otherwise compare as equal and make this client the chair.
    return chair != 0 && chair == selectConfTermIdByType(Zq::eTerminalType_Own);
}

bool RRazUvodaCache::isProjector() const
{
    const uint32_t sharer = selectConfTermIdByType(Zq::eTerminalType_Sharer);
    // As with the chair, an unset sharer must not match an unset own terminal.
    return sharer != 0 && sharer == selectConfTermIdByType(Zq::eTerminalType_Own);
}

bool RRazUvodaCache::isSpecialType() const
{
    // Stays false unless the visitor sees a real row. The row is read in place, so the whole state
    // is not copied for one field. orderedFront() and selectOnlineTermListOrdered() give an empty
    // list when this is true.
    bool special = false;
    m_terminals->visitByTerminalId(selectConfTermIdByType(Zq::eTerminalType_Own),
                                   [&special](const RRazUvodaItemState &own) {
                                       special = own.terId() != 0 && own.specialType() == 1;
                                   });
    return special;
}

// ---- terminals ----------------------------------------------------------

int RRazUvodaCache::addItem(uint32_t itemId, const RRazUvodaItemState &state)
{
    return m_terminals->addItem(itemId, state);
}

int RRazUvodaCache::updateItemAutoCreate(uint32_t itemId, const RRazUvodaItemState &state)
{
    return m_terminals->updateItemAutoCreate(itemId, state);
}

int RRazUvodaCache::updateItems(const ItemList &items)
{
    return m_terminals->updateItems(items);
}

int RRazUvodaCache::changeTermState(uint32_t terId, const RRazUvodaItemState &state)
{
    // The level is tested first so that logText() is not built for a message that would be thrown
    // away.
    if (Zq::RLog::isEnabled(1))
        rtraceLog(1, "RRazUvodaCache::changeTermState:termId:{0},state:{1}", terId,
                  state.logText());
    return m_terminals->changeTermState(terId, state);
}

int RRazUvodaCache::changeTermStateBySuid(const RRazUvodaItemState &state)
{
    return m_terminals->changeTermStateBySuid(state);
}

int RRazUvodaCache::modifyTermState(uint32_t terId, const RTerminalTable::StateChange &change)
{
    return m_terminals->modifyTermState(terId, change);
}

int RRazUvodaCache::modifyTermStateBySuid(int suid, const RTerminalTable::StateChange &change)
{
    return m_terminals->modifyTermStateBySuid(suid, change);
}

int RRazUvodaCache::setTermHandup(uint32_t terId, bool up)
{
    return m_terminals->setTermHandup(terId, up);
}

int RRazUvodaCache::setTermAudioStateBySuid(int suid, Zq::eAudioState audio)
{
    return m_terminals->setTermAudioStateBySuid(suid, audio);
}

void RRazUvodaCache::clearItems()
{
    m_terminals->clearItems();
}

int RRazUvodaCache::removeItem(uint32_t itemId)
{
    return m_terminals->removeItem(itemId);
}

int RRazUvodaCache::removeItemBySuid(int suid)
{
    return m_terminals->removeItemBySuid(suid);
}

uint32_t RRazUvodaCache::getItemId(int suid) const
{
    return m_terminals->getItemId(suid);
}

RRazUvodaItem RRazUvodaCache::selectItemBySuid(int suid) const
{
    return m_terminals->selectItemBySuid(suid);
}

RRazUvodaItem RRazUvodaCache::selectVideoItem(uint32_t terId) const
{
    return m_terminals->selectItemByTermId(terId);
}

RRazUvodaItemState RRazUvodaCache::termState(uint32_t terId) const
{
    return m_terminals->selectByTerminalId(terId);
}

// Reads into an object the caller owns, so a loop over many terminals can reuse one state object
// where termState() returns a new one for each call.
void RRazUvodaCache::readTermState(uint32_t terId, RRazUvodaItemState &into) const
{
    m_terminals->readByTerminalId(terId, into);
}

bool RRazUvodaCache::readTermState(uint32_t terId, RRazUvodaItemState &into,
                                   std::uint64_t &stamp) const
{
    return m_terminals->readByTerminalId(terId, into, stamp);
}

RRazUvodaItemState RRazUvodaCache::termStatefromSuid(int suid) const
{
    return m_terminals->selectItemBySuid(suid).state();
}

RRazUvodaItemState RRazUvodaCache::termChairState() const
{
    return m_terminals->selectItemByTermId(selectConfTermIdByType(Zq::eTerminalType_Chair)).state();
}

uint32_t RRazUvodaCache::selectTermIdByItemId(uint32_t itemId) const
{
    return m_terminals->selectByItemId(itemId).terId();
}

uint32_t RRazUvodaCache::selectTermIdBySuid(int suid) const
{
    return m_terminals->selectBySuid(suid).terId();
}

int RRazUvodaCache::selectSuidByTerminalId(uint32_t terId) const
{
    return m_terminals->selectSuidByTerminalId(terId);
}

RRazUvodaCache::ItemMap RRazUvodaCache::select_items_all_info() const
{
    return m_terminals->items_all_info();
}

int RRazUvodaCache::updateWaitTerm(const RRazUvodaItem &item)
{
    return m_terminals->updateWaitTerm(item);
}

int RRazUvodaCache::copyIntoWaitTerm(int suid, const RTerminalTable::StateChange &change)
{
    return m_terminals->copyIntoWaitTerm(suid, change);
}

int RRazUvodaCache::removeWaitTerm(const RRazUvodaItem &item)
{
    return m_terminals->removeWaitTerm(item);
}

int RRazUvodaCache::removeWaitTerm(int suid)
{
    return m_terminals->removeWaitTerm(suid);
}

RRazUvodaCache::ItemMap RRazUvodaCache::select_waititems() const
{
    return m_terminals->selectWaitTermList_New();
}

// The unnamed argument has no influence on the result. The same holds for the int taken by the
// other ordered lists in this class that leave it unnamed.
RRazUvodaCache::StateList RRazUvodaCache::selectWaitTermList(int) const
{
    return m_terminals->selectWaitTermList();
}

RRazUvodaCache::ItemList RRazUvodaCache::selectWaitvideoTermList() const
{
    return m_terminals->selectWaitvideoTermList();
}

RRazUvodaItem RRazUvodaCache::waitItemBySuid(int suid) const
{
    return m_terminals->waitItemState(suid);
}

RRazUvodaItemState RRazUvodaCache::waitItemState(int suid) const
{
    return m_terminals->waitItemState(suid).state();
}

RRazUvodaCache::StateList RRazUvodaCache::selectSpeechTermList() const
{
    return m_terminals->selectSpeechTermList();
}

RRazUvodaCache::StateList RRazUvodaCache::selectSpeechShowTermList() const
{
    return m_terminals->selectSpeechShowTermList();
}

RRazUvodaCache::StateList RRazUvodaCache::selectSpeechNotShowTermList() const
{
    return m_terminals->selectSpeechNotShowTermList();
}

// Does exactly what clearSpeechItems() does; both names lead to the same call of the table.
void RRazUvodaCache::clearSpeechTermList()
{
    m_terminals->clearSpeechItems();
}

void RRazUvodaCache::clearSpeechItems()
{
    m_terminals->clearSpeechItems();
}

int RRazUvodaCache::removeSpeechItem(const RRazUvodaItemState &state)
{
    return m_terminals->removeSpeechTerm(state);
}

int RRazUvodaCache::removeSpeechShowItem(const RRazUvodaItemState &state)
{
    return m_terminals->removeSpeechShowTerm(state);
}

int RRazUvodaCache::removeSpeechShowItem(uint32_t terId)
{
    return m_terminals->removeSpeechShowTerm(termState(terId));
}

int RRazUvodaCache::removeSpeechNotShowItem(const RRazUvodaItemState &state)
{
    return m_terminals->removeSpeechNotShowTerm(state);
}

// Takes a terminal out of the three speech lists. The state is looked up again for each removal,
// and the answer is 1 whatever the three removals report.
int RRazUvodaCache::removeAllSpeechListItem(uint32_t terId)
{
    m_terminals->removeSpeechShowTerm(termState(terId));
    m_terminals->removeSpeechTerm(termState(terId));
    m_terminals->removeSpeechNotShowTerm(termState(terId));
    return 1;
}

// Combines two sources: the item, with its id, comes from the stored row of terId, and the state
// from the caller, replacing the stored one as a whole. An unknown terminal gives -1 and the
// speech list is left alone. The two variants below differ in the list they write to.
int RRazUvodaCache::updateSpeechTermItem(uint32_t terId, const RRazUvodaItemState &state)
{
    RRazUvodaItem item = m_terminals->selectItemByTermId(terId);
    if (!item.isValid())
        return -1;
    item.setItemState(state);
    return m_terminals->updateSpeechTerm(item);
}

int RRazUvodaCache::updateSpeechShowTermItem(uint32_t terId, const RRazUvodaItemState &state)
{
    RRazUvodaItem item = m_terminals->selectItemByTermId(terId);
    if (!item.isValid())
        return -1;
    item.setItemState(state);
    return m_terminals->updateSpeechShowTerm(item);
}

int RRazUvodaCache::updateSpeechNotShowTermItem(uint32_t terId, const RRazUvodaItemState &state)
{
    RRazUvodaItem item = m_terminals->selectItemByTermId(terId);
    if (!item.isValid())
        return -1;
    item.setItemState(state);
    return m_terminals->updateSpeechNotShowTerm(item);
}

slothjson::RRtcPollTables_t RRazUvodaCache::selectPollList() const
{
    return m_terminals->getPollList();
}

void RRazUvodaCache::updatePollList(const slothjson::RRtcPollTables_t &tables)
{
    m_terminals->updatePollList(tables);
}

bool RRazUvodaCache::nicknameVisible() const
{
    return m_terminals->bShowNickname();
}

void RRazUvodaCache::updateNicknameVisibled(bool visible)
{
    m_terminals->setNicknameVisble(visible);
}

// ---- ordered lists ------------------------------------------------------

RRazUvodaItem RRazUvodaCache::roleItem(uint32_t terId) const
{
    // Turns a role's terminal number into a list item. A row without a positive user id or without
    // a terminal number gives a default item, which the callers recognise by its terId of 0.
    const RRazUvodaItemState s = m_terminals->selectByTerminalId(terId);
    if (s.suid() <= 0 || s.terId() == 0)
        return RRazUvodaItem();
    return RRazUvodaItem(m_terminals->getItemId(s.suid()), s);
}

// Puts the own terminal, the chair and, if asked for, the locked terminal ahead of the rest, which
// keep their order. With own 3, chair 5, locked 3 and base 1, 3, 5, 7 the result is 3, 5, 1, 7.
// Without withLocked the locked terminal stays at its place in base.
RRazUvodaCache::ItemList RRazUvodaCache::orderedFront(ItemList base, bool withLocked) const
{
    if (isSpecialType())
        return {};
    const uint32_t own = selectConfTermIdByType(Zq::eTerminalType_Own);
    const uint32_t chair = selectConfTermIdByType(Zq::eTerminalType_Chair);
    const uint32_t lockedId = selectConfTermIdByType(Zq::eTerminalType_LockFocus);
    ItemList front;
    const auto take = [&](uint32_t terId) {
        const RRazUvodaItem item = roleItem(terId);
        // Taken out of base before it goes to the front, so the terminal does not appear twice.
        RTerminalTable::removeByState(item, base);
        // Whether base held the terminal is not asked. Own and chair therefore lead the hand-up
        // and unmuted lists even when neither is one of the entries the table returned for them.
        if (item.state().terId() != 0)
            front.push_back(item);
    };
    if (own != 0)
        take(own);
    // One terminal may hold several roles and is taken once, at the place of its first role in the
    // order own, chair, locked.
    if (chair != 0 && chair != own)
        take(chair);
    if (withLocked && lockedId != 0 && lockedId != chair && lockedId != own)
        take(lockedId);
    // Splicing links the remaining nodes over without copying them and leaves base empty.
    front.splice(front.end(), base);
    return front;
}

RRazUvodaCache::ItemList RRazUvodaCache::selectOnlinevideoTermListOrdered() const
{
    return orderedFront(m_terminals->onlineVideoIterms_ordered(), true);
}

RRazUvodaCache::StateList RRazUvodaCache::selectOnlineTermListOrdered(int) const
{
    // Tested before the table is asked, so a special terminal costs no list copy. From here on the
    // order is that of orderedFront() with the locked terminal included, built from states instead
    // of items.
    if (isSpecialType())
        return {};
    StateList base = m_terminals->onlineTermList_ordered();
    const uint32_t own = selectConfTermIdByType(Zq::eTerminalType_Own);
    const uint32_t chair = selectConfTermIdByType(Zq::eTerminalType_Chair);
    const uint32_t lockedId = selectConfTermIdByType(Zq::eTerminalType_LockFocus);
    StateList front;
    const auto take = [&](uint32_t terId) {
        const RRazUvodaItem item = roleItem(terId);
        RTerminalTable::removeByState(item.state(), base);
        if (item.state().terId() != 0)
            front.push_back(item.state());
    };
    if (own != 0)
        take(own);
    if (chair != 0 && chair != own)
        take(chair);
    if (lockedId != 0 && lockedId != chair && lockedId != own)
        take(lockedId);
    front.splice(front.end(), base);
    return front;
}

RRazUvodaCache::ItemList RRazUvodaCache::selectHandupvideoTermListOrdered() const
{
    return orderedFront(m_terminals->selectSpeechvideoTermList(), false);
}

RRazUvodaCache::ItemList RRazUvodaCache::selectUnMutevideoTermListOrdered() const
{
    return orderedFront(m_terminals->unmutevideoTerms_ordered(), false);
}

RRazUvodaCache::StateList RRazUvodaCache::selectHandupTermListOrdered(int) const
{
    return m_terminals->selectSpeechTermList();
}

RRazUvodaCache::ItemList RRazUvodaCache::selectAttendeesvideoTermListOrdered() const
{
    // Online terminals first, in role order, then the offline ones. For a special own terminal the
    // online part is empty and the offline terminals are all that is listed.
    ItemList list = selectOnlinevideoTermListOrdered();
    list.splice(list.end(), m_terminals->offlinevideoTerms_ordered());
    return list;
}

RRazUvodaCache::StateList RRazUvodaCache::selectAttendeesTermListOrdered(int) const
{
    StateList list = selectOnlineTermListOrdered(0);
    list.splice(list.end(), m_terminals->offlineTerms_ordered());
    return list;
}

// Takes the terminals with a role out of the list and, unless keepOut is set, puts them back at
// its head. The paged search uses the first form for pages after the first, and the second for the
// page that reaches the top.
void RRazUvodaCache::selectTermListOrderedNoSpecialTem(ItemList &list, bool keepOut) const
{
    const uint32_t lockedId = selectConfTermIdByType(Zq::eTerminalType_LockFocus);
    const uint32_t chair = selectConfTermIdByType(Zq::eTerminalType_Chair);
    const uint32_t own = selectConfTermIdByType(Zq::eTerminalType_Own);
    for (uint32_t id : {own, chair, lockedId}) {
        if (id != 0)
            RTerminalTable::removeByState(roleItem(id), list);
    }
    if (keepOut)
        return;
    const auto putFront = [&](uint32_t id) {
        const RRazUvodaItem item = roleItem(id);
        if (item.state().terId() != 0)
            list.push_front(item);
    };
    // The head is built backwards, since push_front reverses the order: locked 7, then chair 5,
    // then own 3 give 3, 5, 7. Each step skips a number that an earlier step has put there, so a
    // chair who is also locked appears once.
    if (lockedId != 0)
        putFront(lockedId);
    if (chair != 0 && chair != lockedId)
        putFront(chair);
    if (own != 0 && own != lockedId && own != chair)
        putFront(own);
}

bool RRazUvodaCache::isInTermList(const RTermSrcId &id, const std::list<RTermSrcId> &list)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A source of -1 on either side stands for whichever source of that terminal: (5, -1) matches (5,
// 2), and (5, 2) matches (5, -1), but (5, 1) does not match (5, 2).
bool RRazUvodaCache::isInTermList_containsNoSrcId(const RTermSrcId &id,
                                                  const std::list<RTermSrcId> &list)
{
    return std::any_of(list.begin(), list.end(), [&](const RTermSrcId &e) {
        return e.terId() == id.terId() &&
               (e.srcId() == id.srcId() || e.srcId() == -1 || id.srcId() == -1);
    });
}

bool RRazUvodaCache::isInTermList_onlyTermId(const RTermSrcId &id,
                                             const std::list<RTermSrcId> &list)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const RTermSrcId &e) { return e.terId() == id.terId(); });
}

// Lists the locked sources of the locked terminal. With terminal 9 and video ids 0 and 2 the
// result is (9, 0) and (9, 2). A terminal whose state names no videos gives one entry with source
// -1, and a lock without a positive terminal number gives an empty list.
std::list<RTermSrcId> RRazUvodaCache::selectLockIds() const
{
    const slothjson::RLockVideoOptions_t lock = m_info->selectLockVideo();
    std::list<RTermSrcId> out;
    if (lock.termid <= 0)
        return out;
    const uint32_t terId = static_cast<uint32_t>(lock.termid);
    const RRazUvodaItemState s = termState(terId);
    if (s.videos().empty()) {
        out.emplace_back(terId, -1, s.suid());
        return out;
    }
    for (int id : lock.videoids)
        out.emplace_back(terId, id, s.suid());
    return out;
}

// The terminals with open video, plus the locked terminal's sources even when their video is not
// open, so that a lock keeps its place in the layout.
std::list<RTermSrcId> RRazUvodaCache::selectLayoutTerms_openVideo() const
{
    std::list<RTermSrcId> out = m_terminals->selectVideoTerms_openVideo();
    const slothjson::RLockVideoOptions_t lock = m_info->selectLockVideo();
    if (lock.termid <= 0)
        return out;
    const uint32_t terId = static_cast<uint32_t>(lock.termid);
    const RRazUvodaItemState s = termState(terId);
    if (s.videos().empty()) {
        // The open list names a terminal without sources by source 0: the
        // locked terminal is already there when any entry of it is.
        if (!isInTermList_onlyTermId(RTermSrcId(terId, RTermSrcId::kAnySource), out))
            out.emplace_back(terId, RTermSrcId::kAnySource, 0);
        return out;
    }
    for (int id : lock.videoids) {
        RTermSrcId src(terId, id, s.suid());
        // A negative id names no single source and is passed over; a source the open list already
        // holds is not added twice.
        if (id >= 0 && !isInTermList(src, out))
            out.push_back(src);
    }
    return out;
}

// Walks the roles in the order of the priority list and appends what each role shows, so the order
// of that list is the order of the result. A source reached through two roles, such as a speaker
// who is also the own terminal, stays at the place of the first. Offline terminals are left out.
std::list<RTermSrcId> RRazUvodaCache::selectRVideoTerms()
{
    std::list<RTermSrcId> out;
    const uint32_t own = selectConfTermIdByType(Zq::eTerminalType_Own);
    for (const auto &pair : getRVideoPri()) {
        switch (pair.first) {
        case Zq::eTerminalType_Sharer: {
            const uint32_t sharer = selectConfTermIdByType(Zq::eTerminalType_Sharer);
            if (sharer == 0)
                break;
            const RRazUvodaItemState s = termState(sharer);
            RTermSrcId e(sharer, RTermSrcId::kShareSource, s.suid());
            // The own terminal's share is not listed: it is the source of the picture and has
            // nothing to receive.
            if (!isInTermList(e, out) && s.isOnline() && own != sharer)
                out.push_back(e);
            break;
        }
        case Zq::eTerminalType_LockFocus:
            for (const auto &e : selectLockIds()) {
                if (!isInTermList(e, out) && termState(e.terId()).isOnline())
                    out.push_back(e);
            }
            break;
        case Zq::eTerminalType_Speaker: {
            const uint32_t speaker = selectConfTermIdByType(Zq::eTerminalType_Speaker);
            if (speaker == 0)
                break;
            const RRazUvodaItemState s = termState(speaker);
            RTermSrcId e(speaker, s.selectPrimryVideoId(), s.suid());
            // A speaker of special type 1 is not listed here, while the case for the own terminal
            // below has no such test.
            if (!isInTermList(e, out) && s.isOnline() && s.specialType() != 1)
                out.push_back(e);
            break;
        }
        case Zq::eTerminalType_Own: {
            if (own == 0)
                break;
            const RRazUvodaItemState s = termState(own);
            RTermSrcId e(own, s.selectPrimryVideoId(), s.suid());
            if (!isInTermList(e, out) && s.isOnline())
                out.push_back(e);
            break;
        }
        default:
            break;
        }
    }
    return out;
}

std::list<RTermSrcId> RRazUvodaCache::formerSpeakersStillHeld() const
{
    // A former speaker is its member: a number whose member has gone, and
    // that a restarted call server has given to someone else, names no
    // former speaker. An entry recorded without its user goes by its number.
    std::list<RTermSrcId> olds = selectOldSpeakersFromInfo();
    olds.remove_if([this](const RTermSrcId &s) {
        return s.suid() != 0 && termState(s.terId()).suid() != s.suid();
    });
    return olds;
}

std::list<RTermSrcId> RRazUvodaCache::selectRTerms_includeOldSpeakers()
{
    // Former speakers come after the role entries, and only if they are online and not there
    // already through a role.
    std::list<RTermSrcId> out = selectRVideoTerms();
    for (const auto &s : formerSpeakersStillHeld()) {
        if (termState(s.terId()).isOnline() && !isInTermList(s, out))
            out.push_back(s);
    }
    return out;
}

// Builds the order in which sources fill a layout: role terminals by priority, then former
// speakers, then the remaining terminals in the table's order. First the terminals with a role and
// the former speakers are taken out of the base list, then they are pushed to its front from the
// least to the most important. With the filter on, the base, the former speakers, the own terminal
// and the speaker are limited to open video; locked sources and the share are not.
std::list<RTermSrcId> RRazUvodaCache::selectValidLayoutTerms_ordered()
{
    const uint32_t sharer = selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const std::list<RTermSrcId> locks = selectLockIds();
    const uint32_t speaker = selectConfTermIdByType(Zq::eTerminalType_Speaker);
    const uint32_t own = selectConfTermIdByType(Zq::eTerminalType_Own);
    const std::list<RTermSrcId> olds = formerSpeakersStillHeld();
    const bool filter = isFilterNoVideo();
    // The base list becomes the result in place: the entries that go are
    // unlinked, the role entries put in front, nothing copied.
    std::list<RTermSrcId> out = filter ? m_terminals->selectVideoTerms_openVideo()
                                       : m_terminals->layoutOnlineTermSrcs_ordered();
    // Own and speaker go with all their sources and former speakers by terminal number, while of
    // the locked terminal only the locked sources go; a lock entry with source -1 matches them
    // all. Those that are still wanted come back below.
    out.remove_if([&](const RTermSrcId &e) {
        return e.terId() == own || e.terId() == speaker || isInTermList_onlyTermId(e, olds) ||
               isInTermList_containsNoSrcId(e, locks);
    });
    // One state object read into for every terminal asked about.
    RRazUvodaItemState st;
    // Pushed before the roles so that the roles end up in front of them. Pushing to the front
    // turns the order round: the last former speaker in olds stands first.
    for (const auto &s : olds) {
        readTermState(s.terId(), st);
        if (st.isOnline() && (!filter || st.videoState(s.srcId()) == Zq::Open))
            out.push_front(s);
    }
    const auto pri = getRVideoPri();
    // Runs from the end of the priority list to its start, because the last entry pushed stands
    // first. With priorities sharer, lock, speaker, own, the pushes are own, speaker, lock,
    // sharer, and the sharer leads.
    for (auto it = pri.rbegin(); it != pri.rend(); ++it) {
        switch (it->first) {
        case Zq::eTerminalType_Own:
        case Zq::eTerminalType_Speaker: {
            const uint32_t id = it->first == Zq::eTerminalType_Own ? own : speaker;
            if (id == 0)
                break;
            // Fills st for this role; the entry and the tests below must use this read, since the
            // object still holds the terminal read before it.
            readTermState(id, st);
            RTermSrcId e(id, st.selectPrimryVideoId(), st.suid());
            if ((!filter || st.videoState(e.srcId()) == Zq::Open) && st.isOnline() &&
                !isInTermList(e, out))
                out.push_front(std::move(e));
            break;
        }
        case Zq::eTerminalType_LockFocus:
            for (const auto &e : locks) {
                if (e.terId() == 0)
                    continue;
                readTermState(e.terId(), st);
                // No test of the video state here, so a locked source keeps its place with the
                // filter on. Several sources of one lock end up in the reverse of their order in
                // locks.
                if (st.isOnline() && !isInTermList(e, out))
                    out.push_front(e);
            }
            break;
        case Zq::eTerminalType_Sharer:
            if (sharer != 0) {
                readTermState(sharer, st);
                if (st.isOnline())
                    out.push_front(RTermSrcId(sharer, RTermSrcId::kShareSource, st.suid()));
            }
            break;
        default:
            break;
        }
    }
    return out;
}

std::list<RTermSrcId> RRazUvodaCache::selectAutoTerminals() const
{
    // The table supplies the terminals; the source of each is set anew to the primary video the
    // terminal has now, so a stored source that has changed since is not handed out.
    // selectWaitTerminals() does the same.
    std::list<RTermSrcId> out = m_info->selectAutoTerminals();
    for (auto &e : out)
        e.setSrcId(termState(e.terId()).selectPrimryVideoId());
    return out;
}

std::list<RTermSrcId> RRazUvodaCache::selectWaitTerminals() const
{
    std::list<RTermSrcId> out = m_info->selectWaitTerminals();
    for (auto &e : out)
        e.setSrcId(termState(e.terId()).selectPrimryVideoId());
    return out;
}

int RRazUvodaCache::layoutOnlineTermSrcCount() const
{
    return m_terminals->layoutOnlineTermSrcCount();
}

std::list<RTermSrcId> RRazUvodaCache::layoutOnlineTermSrcs_ordered() const
{
    return m_terminals->layoutOnlineTermSrcs_ordered();
}

void RRazUvodaCache::readLayoutOnlineTermSrcs_ordered(std::list<RTermSrcId> &into) const
{
    m_terminals->readLayoutOnlineTermSrcs_ordered(into);
}

void RRazUvodaCache::readLayoutOnlineTermSrcs_ordered(std::list<RTermSrcId> &into,
                                                      RTerminalTable::SourceRows &rows) const
{
    m_terminals->readLayoutOnlineTermSrcs_ordered(into, rows);
}

RRazUvodaCache::StateList RRazUvodaCache::selectOnlineTerms() const
{
    return m_terminals->onlineTerms();
}

std::list<uint32_t> RRazUvodaCache::selectOnlineTermsOrdered() const
{
    return m_terminals->layoutOnlineTerms_ordered();
}

std::list<uint32_t> RRazUvodaCache::selectVideoTerms() const
{
    return m_terminals->selectVideoTerms();
}

RTerminalTable::OnlineCounts RRazUvodaCache::onlineCounts() const
{
    return m_terminals->onlineCounts();
}

int RRazUvodaCache::selectVideoTermCount() const
{
    return m_terminals->selectVideoTermCount();
}

int RRazUvodaCache::selectAllOnlineTermCount() const
{
    return m_terminals->selectAllOnlineTermCount();
}

int RRazUvodaCache::getUserListCount(int listType) const
{
    return m_terminals->getUserListCount(listType);
}

int RRazUvodaCache::selectAllRenderTermCount() const
{
    const uint32_t sharer = selectConfTermIdByType(Zq::eTerminalType_Sharer);
    // Someone else's share is rendered in addition to the terminals' videos: with 6 video
    // terminals and another terminal sharing the count is 7, and with the own terminal sharing it
    // stays 6.
    const int count = selectVideoTermCount();
    return count + (sharer != 0 && sharer != selectConfTermIdByType(Zq::eTerminalType_Own) ? 1 : 0);
}

// ---- searches -----------------------------------------------------------

template <typename T>
std::list<T> RRazUvodaCache::page(std::list<T> candidates, const std::string &key, int bound,
                                  int limit, int direction, int &total)
{
    // Cuts one page out of the list. With a direction other than 0 it goes forwards and takes ids
    // above bound; with 0 it goes backwards and takes ids below it. For ids 1 to 5 and limit 2,
    // bound 1 forwards gives 2, 3, and bound 5 backwards gives 3, 4. A limit of 0 takes everything
    // beyond the bound that matches the key.
    const auto matches = [&](const T &e) {
        return key.empty() || Zq::RStringUtil::contain(nameOf(e), key);
    };
    // Nothing to cut or to search for: the list goes back in its order, whichever direction was
    // asked for.
    if (bound == 0 && limit == 0 && key.empty())
        return candidates;
    const uint32_t b = static_cast<uint32_t>(bound);
    std::list<T> out;
    int counter = 0;
    bool taking = limit == 0;
    // Walking backwards, the limit must keep the entries nearest to the bound, so the list is
    // turned round for the walk and the page is turned back at the end.
    if (direction == 0)
        candidates.reverse();
    for (const auto &e : candidates) {
        // Counts the entries taken, not those looked at: with limit 2 the taking stops at the
        // first candidate after the second hit, and entries before the bound or without the key do
        // not use up the limit.
        if (!taking && counter < limit)
            taking = true;
        else if (taking && counter >= limit && limit != 0)
            taking = false;
        // The ids are compared, not the positions. Going backwards from bound 0 finds nothing, as
        // no unsigned id is below 0.
        const bool beyond = direction != 0 ? idOf(e) > b : idOf(e) < b;
        if (taking && beyond && matches(e)) {
            out.push_back(e);
            ++counter;
        }
    }
    if (direction == 0)
        out.reverse();
    (void)total;
    return out;
}

RRazUvodaCache::ItemList RRazUvodaCache::selectSearchTermListOrdered(const std::string &key,
                                                                     int listType, int bound,
                                                                     int limit, int direction,
                                                                     int &total) const
{
    ItemList candidates;
    // An unknown list type leaves the candidates empty, so both the total and the page are empty.
    switch (listType) {
    case 0:
        candidates = selectAttendeesvideoTermListOrdered();
        break;
    case 1:
        candidates = selectUnMutevideoTermListOrdered();
        break;
    case 2:
        candidates = selectHandupvideoTermListOrdered();
        break;
    case 3:
    case 4:
        candidates = selectOnlinevideoTermListOrdered();
        break;
    case 5:
        candidates = selectWaitvideoTermList();
        break;
    default:
        break;
    }
    // Counted over the whole list before it is cut and before role terminals are taken out, so a
    // caller sees the number of matches and not the size of the page.
    total = key.empty() ? static_cast<int>(candidates.size())
                        : static_cast<int>(std::count_if(
                              candidates.begin(), candidates.end(), [&](const auto &e) {
                                  return Zq::RStringUtil::contain(nameOf(e), key);
                              }));
    // A later page going forwards. The role terminals stood at the head of the first page whatever
    // their ids, and an id above the bound would bring them up again, so they are taken out of the
    // candidates first.
    if (direction != 0 && key.empty() && bound > 0)
        selectTermListOrderedNoSpecialTem(candidates, true);
    ItemList result = page(candidates, key, bound, limit, direction, total);
    // A page going backwards picks its entries by id, so role terminals may turn up inside it.
    // They are taken out, and put at its head only if the page has reached the beginning of the
    // list.
    if (direction == 0 && key.empty() && !(bound == 0 && limit == 0)) {
        const ItemList online = m_terminals->onlineVideoIterms_ordered();
        // The page has reached the beginning when it holds the first terminal of the online list
        // as the table orders it. With an empty online list or an empty page this is false and the
        // role terminals stay out.
        const bool holdsFirst = !online.empty() && online.front().id() != 0 && !result.empty() &&
                                RTerminalTable::stateInVideoItemList(online.front(), result);
        selectTermListOrderedNoSpecialTem(result, !holdsFirst);
    }
    return result;
}

RRazUvodaCache::StateList RRazUvodaCache::selectSearchTermListOrdered(const std::string &key,
                                                                      int listType) const
{
    StateList candidates;
    // The numbers differ from those of the paged overload: 3 is the waiting list here, where the
    // other one uses 5, and a number without a case of its own reads the co-hosts instead of
    // giving an empty list.
    switch (listType) {
    case 0:
        candidates = selectAttendeesTermListOrdered(0);
        break;
    case 1:
    case 4:
        candidates = selectOnlineTermListOrdered(0);
        break;
    case 2:
        candidates = selectHandupTermListOrdered(0);
        break;
    case 3:
        candidates = selectWaitTermList(0);
        break;
    default:
        // The co-hosts the terminal component keeps, each with its record
        // (none without a component). The ids are copied out first: no lock
        // of the component is held while the cache is read.
        if (RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet())
            for (const unsigned userId : term->coHostUserIds())
                candidates.push_back(termStatefromSuid(static_cast<int>(userId)));
        break;
    }
    // An empty key keeps every candidate; otherwise a terminal stays when its nickname contains
    // the key.
    if (key.empty())
        return candidates;
    StateList out;
    for (const auto &s : candidates) {
        if (Zq::RStringUtil::contain(s.nickName(), key))
            out.push_back(s);
    }
    return out;
}

std::list<slothjson::RAudientItem_t>
RRazUvodaCache::selectSearchAudientListOrdered(const std::string &key, int listType, int &total,
                                               int bound, int direction, int limit) const
{
    std::list<slothjson::RAudientItem_t> candidates;
    // List types other than 0 and 2 leave the candidates empty and so give a total of 0. Audiences
    // have no roles to put in front, so the page is returned as cut.
    if (listType == 0)
        candidates = selectAudientList();
    else if (listType == 2)
        candidates = selectHandupAudientListOrdereds(0);
    total = key.empty() ? static_cast<int>(candidates.size())
                        : static_cast<int>(std::count_if(
                              candidates.begin(), candidates.end(), [&](const auto &e) {
                                  return Zq::RStringUtil::contain(nameOf(e), key);
                              }));
    return page(candidates, key, bound, limit, direction, total);
}

// ---- audiences ----------------------------------------------------------

void RRazUvodaCache::clearAudientList()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_audients->clearItems();
}

void RRazUvodaCache::updateAudientList(const slothjson::RAudientListRsp_t &answer)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_audients->updateItems(answer);
}

void RRazUvodaCache::updateAudientState(const slothjson::RAudientStateChange_t &change)
{
    RRevisionLocker lock(m_lock, m_revision);
    // A message about another conference, such as one that arrives late after a change of meeting,
    // must not touch this audience list.
    if (change.confid != m_restful->selectRestfulJoinMeetingRsp().confid)
        return;
    // Type "1" changes an entry and type "2" removes one. A removal needs a user id and is limited
    // by the device information; other types are ignored.
    if (change.content.type == "1") {
        m_audients->changeItemState(change.content);
    } else if (change.content.type == "2" && !change.content.userId.empty()) {
        m_audients->removeItemBySuid(std::atoi(change.content.userId.c_str()),
                                     change.content.deviceInfo);
    }
}

void RRazUvodaCache::remveAudientListFromDeviceinfo(const slothjson::RAudientStateChange_t &change)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (change.confid == m_restful->selectRestfulJoinMeetingRsp().confid)
        m_audients->remveItemsFromDeviceinfo(change.content);
}

void RRazUvodaCache::remveAudientListFromUid(const std::string &userId)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (!userId.empty())
        m_audients->removeItemBySuid(std::atoi(userId.c_str()));
}

std::list<slothjson::RAudientItem_t> RRazUvodaCache::selectAudientList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_audients->onlineTermsList();
}

std::vector<slothjson::RAudientItem_t> RRazUvodaCache::selectAudientVector() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_audients->onlineTerms();
}

std::list<slothjson::RAudientItem_t> RRazUvodaCache::selectHandupAudientListOrdereds(int) const
{
    return m_audients->selectSpeechAudientList();
}

std::vector<slothjson::RAudientItem_t> RRazUvodaCache::selectHandupAudientListOrdered(int) const
{
    return m_audients->selectSpeechAudientVector();
}

int RRazUvodaCache::getAudientsCount(int listType) const
{
    return m_audients->getAudientsCount(listType);
}

bool RRazUvodaCache::selectAudienceHandupState(int suid, const std::string &deviceInfo) const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_audients->selectAudienceHandupState(suid, deviceInfo);
}

bool RRazUvodaCache::selectAudienceOnlineState(int suid, const std::string &deviceInfo) const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_audients->selectAudienceOnlineState(suid, deviceInfo);
}

bool RRazUvodaCache::selectAudienceSelectCas() const
{
    return m_audients->selectAudienceSelectCas();
}

void RRazUvodaCache::updateAudienceSelectCas(bool selected)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (m_audients)
        m_audients->updateAudienceSelectCas(selected);
}

slothjson::ROtherTermShare_t RRazUvodaCache::selectROtherTermShareInfo() const
{
    return m_audients->selectROtherTermShareInfo();
}

void RRazUvodaCache::updateROtherTermShareInfo(const slothjson::ROtherTermShare_t &info)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_audients->updateROtherTermShareInfo(info);
}

bool RRazUvodaCache::isAudience() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_audience == "1";
}

void RRazUvodaCache::setAudience(const std::string &flag)
{
    // Held over both writes, so another thread that reads isAudience() waits until the join answer
    // has been given the same flag.
    RRevisionLocker lock(m_lock, m_revision);
    m_audience = flag;
    // The kept join answer says the same: the guest invitation, the
    // cascade's exit and the next entry read the flag from there.
    m_restful->modify([&](RRazuvodarRestfulTable::Records &r) { r.joinRsp.isAudience = flag; });
}

bool RRazUvodaCache::selectAudientHandupState() const
{
    // isAudience() takes the same lock again inside this one, so m_lock must let a thread enter
    // that already holds it.
    RRevisionLocker lock(m_lock, m_revision);
    // The stored hand state is reported only to an audience member. It is not erased on a change
    // of role, so it is visible again if the flag returns to "1".
    return isAudience() ? m_audienceHandup : false;
}

void RRazUvodaCache::updateAudientHandupState(bool up)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_audienceHandup = up;
}

bool RRazUvodaCache::selectJoinMeetState() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_joinMeetState;
}

void RRazUvodaCache::updateJoinMeetState(bool state)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_joinMeetState = state;
}

slothjson::RRtcRspJoinCASConf_t RRazUvodaCache::getAudienceRspJoinCASConf() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_audienceJoinCas;
}

void RRazUvodaCache::updateAudienceRspJoinCASConf(const slothjson::RRtcRspJoinCASConf_t &answer)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_audienceJoinCas = answer;
}

std::string RRazUvodaCache::rosterAppid() const
{
    // The request of the meeting being joined goes first; the login's value is the fallback when
    // no join request carries one.
    const std::string join = m_restful->selectRestfulJoinMeetingReq().appid;
    return !join.empty() ? join : m_restful->selectLoginReq().appid;
}

std::string RRazUvodaCache::rosterToken() const
{
    // Same order as for the app id, except that the fallback is the token the login answer
    // brought, not one from the login request.
    const std::string join = m_restful->selectRestfulJoinMeetingReq().token;
    return !join.empty() ? join : m_restful->selectLoginRsp().token;
}

// ---- groups -------------------------------------------------------------

void RRazUvodaCache::updateOrCreatorGroupItem(const RRtcGroupItem &item)
{
    m_groups->addGroupItem(item);
}

int RRazUvodaCache::removeGroupItem(int groupId)
{
    return m_groups->removeGroupItem(groupId);
}

RRtcGroupItem RRazUvodaCache::selectGroupItem(int groupId) const
{
    return m_groups->selectGroupItem(groupId);
}

std::list<RRtcGroupItem> RRazUvodaCache::selectGroupList() const
{
    return m_groups->selectGroupList();
}

void RRazUvodaCache::addTermSuid2Group(int suid, int groupId)
{
    m_groups->addTermSuid2Group(suid, groupId);
}

int RRazUvodaCache::removeTermSuid2Group(int suid, int groupId)
{
    return m_groups->removeTermSuid2Group(suid, groupId);
}

std::list<int> RRazUvodaCache::selectTermSuidList(int groupId) const
{
    return m_groups->selectTermSuidList(groupId);
}

void RRazUvodaCache::clearGroups()
{
    // The terminal table keeps group entries of its own for waiting terminals; they are cleared
    // together with the groups they belong to.
    m_terminals->clearWaitGroupItems();
    m_groups->clearGroups();
}

// ---- other records ------------------------------------------------------

slothjson::RLockVideoOptions_t RRazUvodaCache::selectLockVideo() const
{
    return m_info->selectLockVideo();
}

int RRazUvodaCache::updateLockVideo(const slothjson::RLockVideoOptions_t &options)
{
    return m_info->updateLockVideo(options);
}

int RRazUvodaCache::removeLockVideo()
{
    return m_info->removeLockVideo();
}

bool RRazUvodaCache::isSpeakerValid() const
{
    return m_productOptions->getFunctionOptions().speakerisvalid;
}

bool RRazUvodaCache::isSpecialEnterMeet() const
{
    return m_info->beforeJoiningSpecialType() == 1;
}

// ---- video selection ----------------------------------------------------

void RRazUvodaCache::see(const RTermSrcId &id, const RRazUvodaSelectBean &bean)
{
    m_video->see(id, bean);
}

void RRazUvodaCache::see(Zq::eRtcMode mode, const RRazUvodaSelectBean &bean)
{
    m_video->see(mode, bean);
}

void RRazUvodaCache::nosee(const RTermSrcId &id)
{
    m_video->nosee(id);
}

void RRazUvodaCache::nosee(Zq::eRtcMode mode, const RTermSrcId &id)
{
    m_video->nosee(mode, id);
}

void RRazUvodaCache::noseeAll(Zq::eRtcMode mode)
{
    m_video->noseeAll(mode);
}

void RRazUvodaCache::noseeAll()
{
    m_video->clear();
}

void RRazUvodaCache::noseeTermAllMode(const RTermSrcId &id)
{
    m_video->noseeTermAllMode(id);
}

RRazUvodaSelectBean RRazUvodaCache::selected(const RTermSrcId &id) const
{
    return m_video->selected(id);
}

RRazUvodaSelectBean RRazUvodaCache::selected(Zq::eRtcMode mode, const RTermSrcId &id) const
{
    return m_video->selected(mode, id);
}

RVideoTable::Selections RRazUvodaCache::selecteds() const
{
    return m_video->selecteds();
}

RVideoTable::Selections RRazUvodaCache::selecteds(Zq::eRtcMode mode) const
{
    return m_video->selecteds(mode);
}

RRazUvodaSelectBean RRazUvodaCache::maxSee(const RTermSrcId &id) const
{
    return m_video->maxSee(id);
}

bool RRazUvodaCache::cacheMaxVideoSelect(RRazUvodaSelectBean &kept,
                                         const RRazUvodaSelectBean &candidate) const
{
    return m_video->cacheMaxVideoSelect(kept, candidate);
}

int RRazUvodaCache::maxSelectedLevel() const
{
    return m_video->maxSelectedLevel();
}

slothjson::RSelectStreams_t RRazUvodaCache::selectReceiveParams() const
{
    return m_video->selectReceiveParams();
}

void RRazUvodaCache::updateReceiveParams(const slothjson::RSelectStreams_t &params)
{
    m_video->updateReceiveParams(params);
}

void RRazUvodaCache::termLeave(uint32_t terId)
{
    // The terminal number with source 0 serves both calls: the first addresses what was selected
    // under the modes, the second the selection kept without a mode.
    const RTermSrcId src(terId, 0);
    m_video->noseeTermAllMode(src);
    m_video->nosee(src);
}

// ---- devices ------------------------------------------------------------

int RRazUvodaCache::addDevice(const slothjson::RDevice_t &device)
{
    m_devices->addVideoDevice(device);
    // Reports how many video sources the table holds after the addition. updateVideoDevices()
    // below reports the size of the list it was given instead.
    return static_cast<int>(m_devices->selectVideoSrcIds().size());
}

int RRazUvodaCache::updateVideoDevices(const slothjson::RDevices_t &d)
{
    m_devices->updateVideoDevices(d);
    return static_cast<int>(d.devices.size());
}

// ---- configuration ------------------------------------------------------

void RRazUvodaCache::setSelectVideoOptions(int pollduration, int bindVersion)
{
    // Starts from default options, so the fields not set here, isfilterNoVideo among them, are
    // stored with their defaults. setPollduration() reads the stored options first and keeps the
    // others.
    slothjson::RSelectVideoOptions_t o;
    o.pollduration = pollduration;
    o.rrectbindfuncversion = bindVersion;
    m_selectOptions->setSelectVideoOptions(o);
}

bool RRazUvodaCache::boxVersionAtLeast(const std::string &version, int major, int minor, int patch)
{
    // Part by part as integers, so 2.10.0 is above 2.2.2; a part that is
    // missing or not a number makes the version unknown.
    const auto parts = Zq::RStringUtil::split(version, '.');
    if (parts.size() < 3)
        return false;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        const std::string &p = parts[static_cast<size_t>(i)];
        // Nine digits are the longest number that surely fits an int (999999999), so atoi cannot
        // overflow. Signs and spaces fail the digit test.
        if (p.empty() || p.size() > 9 || p.find_first_not_of("0123456789") != std::string::npos)
            return false;
        v[i] = std::atoi(p.c_str());
    }
    // The first part that differs decides. For 2.10.0 against 2.2.2 the major parts are equal and
    // 10 > 2 answers true, without the patch being looked at; 2.2.1 reaches the last comparison
    // and answers false.
    if (v[0] != major)
        return v[0] > major;
    if (v[1] != minor)
        return v[1] > minor;
    return v[2] >= patch;
}

bool RRazUvodaCache::selectCurrentBoxVersion() const
{
    Zq::RConfigManager scripts;
    scripts.setConfigDir(Zq::RApp::appDir() + Zq::RDir::separator() + "scripts");
    // The file is read on each call. A missing entry gives an empty text, which has fewer than
    // three parts and therefore counts as older than required.
    return boxVersionAtLeast(scripts.customStringValue("version.ini", "app", "boxVersion", ""), 2,
                             2, 2);
}

namespace {

namespace DD = Zq::Cadrimo::Config::DD;

// The video module inside the layout module of the RTC group; missing
// parts read as empty modules, missing values as 0.
RRtcConfigModule videoModule(const RRtcAppConfigTable &table)
{
    const RRtcConfigGroup group(
        table.getGroupConfigById(DD::RConfigDictionary::rtcConfigGroupName(), DD::RTC::group_name())
            .group);
    return group.findModule(DD::RTC::LurmontModule::module_name())
        .findModule(DD::RTC::RRVideoModule::module_name());
}

} // namespace

RInformationTable::RolePriorities RRazUvodaCache::getRVideoPri()
{
    // The priorities are taken from the configuration on first need and then kept in the
    // information table. A later change of the configuration is not picked up while that table
    // still holds them.
    RInformationTable::RolePriorities list = m_info->selectRVideoPri();
    if (!list.empty())
        return list;
    const RRtcConfigModule video = videoModule(*m_appConfig);
    const auto pri = [&](const std::string &module) {
        return video.findModule(module).findProp(DD::RTC::RRVideoModulePro::pri()).toInt();
    };
    const int share = pri(DD::RTC::RShareModule::module_name());
    m_info->updateConfTermPriByType(Zq::eTerminalType_Sharer, share);
    rtraceLog(2, "RRazUvodaCache::getRVideoPri::share::pri:{0}", share);
    const int lock = pri(DD::RTC::RLockModule::module_name());
    m_info->updateConfTermPriByType(Zq::eTerminalType_LockFocus, lock);
    rtraceLog(2, "RRazUvodaCache::getRVideoPri::lock::pri:{0}", lock);
    const int speaker = pri(DD::RTC::RSpeakerModule::module_name());
    m_info->updateConfTermPriByType(Zq::eTerminalType_Speaker, speaker);
    rtraceLog(2, "RRazUvodaCache::getRVideoPri::speaker::pri:{0}", speaker);
    const int local = pri(DD::RTC::RLocalModule::module_name());
    m_info->updateConfTermPriByType(Zq::eTerminalType_Own, local);
    rtraceLog(2, "RRazUvodaCache::getRVideoPri::local::pri:{0}", local);
    // Read back from the table instead of being put together here, so the first call and later
    // ones return the roles in the same order, which the terminal lists depend on.
    return m_info->selectRVideoPri();
}

int RRazUvodaCache::getOldSpeakerCount() const
{
    // Asked for on every speaker update (several times a second in a
    // meeting): walking the configuration tree and logging each time would
    // fill the trace with a value that does not change.
    const std::uint64_t revision = m_appConfig->revision();
    {
        // The configuration's count was taken before its tree is read: a change made meanwhile
        // carries a newer count, and the next call reads again. The lock is let go for the walk
        // through the tree and taken once more to store the result.
        RRevisionLocker lock(m_lock, m_revision);
        if (m_oldSpeakerCountRead && m_oldSpeakerCountRevision == revision)
            return m_oldSpeakerCount;
    }
    const int count = videoModule(*m_appConfig)
                          .findModule(DD::RTC::RSpeakerModule::module_name())
                          .findProp(DD::RTC::RSpeakerModule::historyMemberCount())
                          .toInt();
    bool changed = false;
    {
        RRevisionLocker lock(m_lock, m_revision);
        // Another reader stored a newer revision's value meanwhile: keep it.
        if (m_oldSpeakerCountRead && m_oldSpeakerCountRevision > revision)
            return count;
        // Noted under the lock but used after it, so that the trace is written without holding it.
        // A new revision with the same value is stored and not logged.
        changed = !m_oldSpeakerCountRead || m_oldSpeakerCount != count;
        m_oldSpeakerCountRead = true;
        m_oldSpeakerCountRevision = revision;
        m_oldSpeakerCount = count;
    }
    if (changed)
        rtraceLog(2, "RRazUvodaCache::getOldSpeakerCount::{0}", count);
    return count;
}

int RRazUvodaCache::getLayoutRectConfig() const
{
    return videoModule(*m_appConfig)
        .findModule(DD::RTC::LurmontRectModule::module_name())
        .findProp(DD::RTC::LurmontRectModule::defaultType())
        .toInt();
}

bool RRazUvodaCache::is4K() const
{
    return m_productOptions->productType() == 1;
}

int RRazUvodaCache::maxSelect() const
{
    const int level = m_video->maxSelectLevel();
    const int limit = m_video->maxSelectLimit();
    // The limit caps the level only where is4K() is false. With level 5 and limit 3 the answer is
    // 3, or 5 where is4K() is true; a level below the limit is returned unchanged in both cases.
    return !is4K() && level >= limit ? limit : level;
}

bool RRazUvodaCache::isShowLocal() const
{
    return selectLocalScreenOptions(0).show_local;
}

bool RRazUvodaCache::isFilterNoVideo() const
{
    return isFilterNoVideo(isShowLocalLayout());
}

bool RRazUvodaCache::isFilterNoVideo(bool showLocalLayout) const
{
    // Two settings for the same question: while the local layout is shown the local selection
    // options decide, otherwise the status of the conference does. The argument lets a caller ask
    // for one or the other without changing what is shown.
    if (showLocalLayout)
        return m_selectOptions->selectSelectVideoOptions().isfilterNoVideo;
    return m_info->confStatus().filterNoVideoState() == 1;
}

void RRazUvodaCache::setPollduration(int ms)
{
    slothjson::RSelectVideoOptions_t o = m_selectOptions->selectSelectVideoOptions();
    // An equal value is not written, which spares the options table a write that changes nothing.
    if (o.pollduration == ms)
        return;
    o.pollduration = ms;
    m_selectOptions->setSelectVideoOptions(o);
}

void RRazUvodaCache::updateGetMoreAudioFrameDataCount(int n)
{
    RRevisionLocker lock(m_lock, m_revision);
    // Only the sign of n counts: 5 adds one, -3 takes one away and 0 does nothing. There is no
    // lower bound, so more removals than additions leave a negative count.
    if (n > 0)
        ++m_moreAudioFrameCount;
    else if (n < 0)
        --m_moreAudioFrameCount;
}

int RRazUvodaCache::selectGetMoreAudioFrameDataCount() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_moreAudioFrameCount;
}

void RRazUvodaCache::clearGetMoreAudioFrameDataCount()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_moreAudioFrameCount = 0;
}

std::string RRazUvodaCache::selectWebAdress() const
{
    return builtinWebAddress();
}

void RRazUvodaCache::updateIsShowLocalLayout(bool show)
{
    m_layout->updateIsShowLocalLayout(show);
}

// ---- REST records -------------------------------------------------------

eRestfulVersion RRazUvodaCache::selectLoginRestfulVersion() const
{
    const eRestfulVersion v = m_restful->selectLoginRestfulVersion();
    // This form knows two versions: 3 is passed on and whatever else is stored is answered as 6.
    if (m_form == Form::Donquil)
        return v == 3 ? 3 : 6;
    return v;
}

// Returns the candidate when it is accepted and the current domain unchanged when it is not. An
// empty candidate counts as none offered. As a refusal keeps the earlier value, calls can be
// chained, each trying one more source.
std::string RRazUvodaCache::applyDomainRule(const std::string &current,
                                            const std::string &candidate) const
{
    if (candidate.empty())
        return current;
    if (current.empty()) {
        // A first start, nothing stored: the domain the link or the command
        // line brings is the only one there is. It is taken over https only.
        RDomainAllowList::Host host;
        if (candidate.compare(0, 8, "https://") == 0 && RDomainAllowList::parse(candidate, &host))
            return candidate;
        rtraceLog(3, "RRazUvodaCache: a first domain that is not https is not used");
        return current;
    }
    // A domain from a link or the command line is taken only when it names,
    // over https, exactly a host the service itself announced or the one
    // already configured: credentials never go to a host a link picks.
    std::vector<RDomainAllowList::Host> allowed =
        RDomainAllowList::hostsOf(m_restful->selectSystemConfigRsp().configPlatformUrls);
    RDomainAllowList::Host configured;
    // A configured address that cannot be parsed adds nothing to the list; the announced hosts are
    // then the only ones a candidate can match.
    if (RDomainAllowList::parse(m_restful->selectDomains().addr, &configured))
        allowed.push_back(configured);
    if (RDomainAllowList::isAllowed(candidate, allowed))
        return candidate;
    rtraceLog(3, "RRazUvodaCache: a domain outside the allow-list is not used");
    return current;
}

// Tries the sources in turn, a later accepted one replacing an earlier one: the stored domains,
// the link's while a link meeting is on, the command line's login domain, then its conference
// domain. If nothing has given an address by then, the link's domains are tried once more, whether
// or not a link meeting is on.
slothjson::RSandripDoamins_t RRazUvodaCache::selectRestfulDomains() const
{
    slothjson::RSandripDoamins_t result = m_restful->selectDomains();
    const slothjson::RSandripDoamins_t url = m_restful->selectDomainsForUrl();
    const auto urlAllowed = [&](const std::string &current) {
        // The rule answers with one of its two arguments, so getting the link's address back means
        // it was accepted, or was the current one already.
        return !url.addr.empty() && applyDomainRule(current, url.addr) == url.addr;
    };
    if (selectLinkMeetingState() && urlAllowed(result.addr))
        result = url;
    result.addr = applyDomainRule(result.addr, m_cmds->selctCmdLoginData().domain);
    result.addr = applyDomainRule(result.addr, m_cmds->selctCmdConfData().domain);
    if (result.addr.empty() && urlAllowed(result.addr))
        result = url;
    return result;
}

std::string RRazUvodaCache::selectRestfulLoginDomain() const
{
    std::string result = m_restful->selectLoginDomain();
    const std::string url = m_restful->selectDomainsForUrl().addr;
    if (selectLinkMeetingState() && !url.empty())
        result = applyDomainRule(result, url);
    const std::string login = m_cmds->selctCmdLoginData().domain;
    // One command line domain is tried: the login one if there is any, otherwise the conference
    // one. If the login domain is refused, the conference domain is not tried in its place.
    result = applyDomainRule(result, !login.empty() ? login : m_cmds->selctCmdConfData().domain);
    return result;
}

std::string RRazUvodaCache::selectRestfulLoginDomainV2() const
{
    // A control domain, once set, goes ahead of the stored, link and command line domains, and is
    // used as it stands.
    const std::string ctrl = selectCtrlDomain();
    return !ctrl.empty() ? ctrl : selectRestfulLoginDomain();
}

slothjson::RSandripLoginRsp_t RRazUvodaCache::selectRestfulLoginRsp() const
{
    // The stored login answer with the command line's values laid over it. The overlay is made on
    // a copy, so the stored answer stays as the service gave it.
    slothjson::RSandripLoginRsp_t rsp = m_restful->selectLoginRsp();
    const slothjson::RCmdConfData_t conf = m_cmds->selctCmdConfData();
    slothjson::RLoginOptions_t options;
    slothjson::load_from_string(m_appOptions->selectLoginOptionsStr(0), options);
    // The token from the command line counts only if the login options do not say ishavedbus; the
    // nickname and the user id below do not depend on that option.
    if (!options.ishavedbus && !conf.restful.token.empty())
        rsp.token = conf.restful.token;
    if (!conf.nickname.empty())
        rsp.nickname = conf.nickname;
    // A caller may pass a missing id as the text "null" or "NULL"; neither is a number, and the
    // stored id is kept for them.
    if (!conf.suid.empty() && conf.suid != "null" && conf.suid != "NULL")
        rsp.suid = Zq::RStringUtil::stringToint(conf.suid);
    return rsp;
}

std::string RRazUvodaCache::selectConfSubject() const
{
    std::string subject = m_restful->selectRestfulJoinMeetingRsp().subject;
    const slothjson::RSandripJoinMeetingReq_t req = m_restful->selectRestfulJoinMeetingReq();
    // A third-party conference id takes the place of the subject. With id "room7" and company "c1"
    // the result is "room7" when the company is the one logged in with, and "room7@c1" otherwise.
    if (!req.thirdconfid.empty()) {
        subject = m_restful->selectRestfulMeetingDaveVOInfo().isequallogincompanyid
                      ? req.thirdconfid
                      : req.thirdconfid + "@" + req.companyid;
    }
    return subject;
}

slothjson::RRosters_Response_t RRazUvodaCache::selectRostersRemoveAttendees() const
{
    // The removal of attendees applies to one kind of conference in one form of the application;
    // in the other cases the empty answer spares the ordered attendee list below.
    if (m_form == Form::Donquil || selectConfActivity() != 2)
        return slothjson::RRosters_Response_t();
    return m_restful->selectRostersRemoveAttendees(selectAttendeesTermListOrdered(0));
}

// ---- conference information --------------------------------------------

bool RRazUvodaCache::isChairMode() const
{
    return m_info->confStatus().isChairMode();
}

bool RRazUvodaCache::bStartRejoin()
{
    // Read and count up in one step, so two callers never both take the
    // last attempt.
    RRevisionLocker lock(m_lock, m_revision);
    const int made = m_info->selectCurrentReJoinCount();
    // With three attempts allowed, calls made at counts 0, 1 and 2 succeed and the fourth is
    // refused, until resetRejoinInfo() sets the count back to 0.
    if (made >= m_info->selectRejoinCount())
        return false;
    m_info->updateCurrentReJoinCount(made + 1);
    return true;
}

void RRazUvodaCache::resetRejoinInfo()
{
    m_info->updateCurrentReJoinCount(0);
    m_info->updateRequestRejoin(false);
}

void RRazUvodaCache::updateOldSpeakerIdToInfo(const RTermSrcId &speaker)
{
    if (speaker.terId() == 0)
        return;
    // The size is taken before this speaker is added. With a count of 2 the flag is false while up
    // to two are held and true from three on.
    const bool over = static_cast<int>(m_info->selectOldSpeakerIds().size()) > getOldSpeakerCount();
    // Kept with its user, whom the number may not name for ever.
    RTermSrcId entry = speaker;
    if (entry.suid() == 0)
        entry.setSuid(termState(entry.terId()).suid());
    m_info->updateOldSpeakerId(entry, over);
}

slothjson::RConferencesIndex_t RRazUvodaCache::slectConfIndex() const
{
    slothjson::RConferencesIndex_t index;
    // Each role is a separate read, so a role that changes meanwhile may be seen next to older
    // ones. A role nobody has is 0.
    index.master = static_cast<int>(selectConfTermIdByType(Zq::eTerminalType_Chair));
    index.myself = static_cast<int>(selectConfTermIdByType(Zq::eTerminalType_Own));
    index.sharer = static_cast<int>(selectConfTermIdByType(Zq::eTerminalType_Sharer));
    index.speaker1 = static_cast<int>(selectConfTermIdByType(Zq::eTerminalType_Speaker));
    index.speaker2 = static_cast<int>(selectConfTermIdByType(Zq::eTerminalType_Speaker2));
    index.focus = static_cast<int>(selectConfTermIdByType(Zq::eTerminalType_LockFocus));
    index.select = static_cast<int>(selectConfTermIdByType(Zq::eTerminalType_Selected));
    return index;
}

// ---- plain members ------------------------------------------------------

#define ZQ_CACHE_PLAIN(Type, member, read, write)                                                  \
    Type RRazUvodaCache::read() const                                                              \
    {                                                                                              \
        RRevisionLocker lock(m_lock, m_revision);                                                  \
        return member;                                                                             \
    }                                                                                              \
    void RRazUvodaCache::write(const Type &value)                                                  \
    {                                                                                              \
        RRevisionLocker lock(m_lock, m_revision);                                                  \
        member = value;                                                                            \
    }

// Differs from the macro above in taking the new value by value, which suits bool and int. Where
// the reading and the writing name are the same, as for isIpv6, the two become overloads told
// apart by their argument.
#define ZQ_CACHE_PLAIN_BY_VALUE(Type, member, read, write)                                         \
    Type RRazUvodaCache::read() const                                                              \
    {                                                                                              \
        RRevisionLocker lock(m_lock, m_revision);                                                  \
        return member;                                                                             \
    }                                                                                              \
    void RRazUvodaCache::write(Type value)                                                         \
    {                                                                                              \
        RRevisionLocker lock(m_lock, m_revision);                                                  \
        member = value;                                                                            \
    }

// Each use defines a getter that returns a copy made under the lock and a setter that stores
// without comparing. The names must match the class's declarations, and a member that has to be
// changed together with others needs a method of its own, since the lock ends with each call.
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_languageChinese, languageChinese, setLanguageChinese)
ZQ_CACHE_PLAIN(std::string, m_appId, selectAppId, updateAppId)
ZQ_CACHE_PLAIN(std::string, m_serviceId, selectServiceId, updateServiceId)
ZQ_CACHE_PLAIN_BY_VALUE(int, m_pollStep, selectPollStep, updatePollStep)
ZQ_CACHE_PLAIN_BY_VALUE(int, m_appState, getAppState, updateAppState)
ZQ_CACHE_PLAIN(slothjson::RCmdConfData_t, m_linkMeeting, selectLinkMeeting, updateLinkMeeting)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_linkMeetingState, selectLinkMeetingState, updateLinkMeetingState)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_meetingRequestTerms, selecMeetingRequestTerms,
                        updateMeetingRequestTerms)
ZQ_CACHE_PLAIN_BY_VALUE(int, m_profile, selectProfile, updateProfile)
ZQ_CACHE_PLAIN_BY_VALUE(int, m_liveStreamId, liveStreamId, setLiveStreamId)
ZQ_CACHE_PLAIN_BY_VALUE(int, m_videoPlayerState, videoPlayerState, setVideoPlayerState)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_wsState, selectWSState, updateWSState)
ZQ_CACHE_PLAIN_BY_VALUE(int, m_owerSuId, getOwerSuId, setOwerSuId)
ZQ_CACHE_PLAIN(std::string, m_ctrlDomain, selectCtrlDomain, updateCtrlDomain)
ZQ_CACHE_PLAIN(std::string, m_ctrlId, selectCtrlId, updateCtrlId)
ZQ_CACHE_PLAIN(std::string, m_edgeId, selectEdgeId, updateEdgeId)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_supportServer6, selectuppotServer6, updateSuppotServer6)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_simpleLoginSingle, selectSimpleLoginSingleState,
                        updateSimpleLoginSingleState)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_fromGroup, isFromGroup, setIsFromGroup)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_joinCasAfter, isJoinCasAfter, setIsJoinCasAfter)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_acceptToGuest, selectAcceptToGuest, updateAcceptToGuest)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_audienceToGuest, selectAudientToGuest, updateAudientToGuest)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_kickAudience, selectKickAudientState, updateKickAudientState)
ZQ_CACHE_PLAIN(slothjson::RAskForPresidiumStatusRsp_t, m_askForPresidium,
               selectAskForPresidiumStatus, updateAskForPresidiumStatus)
ZQ_CACHE_PLAIN(std::list<RTermSrcId>, m_oldSpeakers, oldSpeakers, updateOldSpeakers)
ZQ_CACHE_PLAIN(std::list<RTermSrcId>, m_waitTerminals, waitTerminals, updateWaitTerminals)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_localView, selectLocalView, updateLocalView)
ZQ_CACHE_PLAIN_BY_VALUE(int, m_selectVideoType, selectVideoType, setSelectVideoType)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_ipv6, isIpv6, isIpv6)
ZQ_CACHE_PLAIN(std::string, m_netWorkCardName, netWorkCardName, netWorkCardName)
ZQ_CACHE_PLAIN(slothjson::RMessageBoolString_t, m_aiStatus, getAIStatus, updateAIStatus)
ZQ_CACHE_PLAIN(slothjson::ZQAIVideoCfgParameter_t, m_aiVideoConfig, selectAiVideoConfig,
               updateAiVideoConfig)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_audioStateToMac, getAudiStateToMac, updateAudioStateToMac)
ZQ_CACHE_PLAIN_BY_VALUE(bool, m_openTableCards, getIsOpenTableCards, updateisOpenTableCards)

#undef ZQ_CACHE_PLAIN
#undef ZQ_CACHE_PLAIN_BY_VALUE

std::string RRazUvodaCache::selectVideoConfigDeviceName(int kind) const
{
    RRevisionLocker lock(m_lock, m_revision);
    // Kinds 0 to 2 index the array; a kind outside reads as an empty name, and the setter below
    // ignores it.
    return kind >= 0 && kind <= 2 ? m_videoDeviceNames[kind] : std::string();
}

void RRazUvodaCache::updateVideoConfigDeviceName(int kind, const std::string &name)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (kind >= 0 && kind <= 2)
        m_videoDeviceNames[kind] = name;
}

VimoroRtc::ZQConferenceCtrlStartMeetingLive RRazUvodaCache::liveStartParameters() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_liveStart;
}

void RRazUvodaCache::setLiveStartParameters(
    const VimoroRtc::ZQConferenceCtrlStartMeetingLive &request)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_liveStart = request;
}

VimoroRtc::ZQConferenceCtrlMeetingRecord RRazUvodaCache::recordStartParameters() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_recordStart;
}

void RRazUvodaCache::setRecordStartParameters(
    const VimoroRtc::ZQConferenceCtrlMeetingRecord &request)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_recordStart = request;
}

// ---- layouts ------------------------------------------------------------

void RRazUvodaCache::updateModeLayoutStyleChanged(Zq::eRtcMode, bool changed)
{
    // The mode passed in is not used: the flag is set on each mode that is shown at the moment.
    for (Zq::eRtcMode shown : m_layout->selectShowMode())
        m_layout->updateModeLayoutStyleChanged(shown, changed);
}

std::list<Zq::eRtcMode> RRazUvodaCache::selectShowMode() const
{
    if (isSpecialEnterMeet())
        return {};
    return m_layout->selectShowMode();
}

std::vector<RRtcModeRectSelect> RRazUvodaCache::selectShowModeRectsOrdered() const
{
    if (isSpecialEnterMeet())
        return {};
    return m_layout->selectShowModeRectsOrdered();
}

// Returns true when `into` was written and false when it still holds the current rectangles. The
// caller keeps `into` and `seen` together and starts with an empty `seen`, which makes the first
// call read.
bool RRazUvodaCache::readShowModeRectsOrdered(std::vector<RRtcModeRectSelect> &into,
                                              std::optional<std::uint64_t> &seen) const
{
    if (isSpecialEnterMeet()) {
        into.clear();
        // Forgetting the count makes the next call outside this state read the layout again, even
        // if the layout table has not changed in between.
        seen.reset();
        return true;
    }
    // Taken before the read: a change made while it reads is counted after
    // this, and the next call reads again.
    const std::uint64_t now = m_layout->revision();
    if (seen && *seen == now)
        return false;
    into = m_layout->selectShowModeRectsOrdered();
    seen = now;
    return true;
}

std::vector<RRtcModeRectSelect> RRazUvodaCache::modeRectSelectBean() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_modeRectSelects;
}

void RRazUvodaCache::updateModeRectSelectBean(const std::vector<RRtcModeRectSelect> &selects)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_modeRectSelects = selects;
}

std::list<int> RRazUvodaCache::modes() const
{
    std::list<int> out;
    for (const auto &screen : m_screens->selectScreens().screens) {
        if (!screen.options.is_hidden)
            out.push_back(screen.options.modeid);
    }
    return out;
}

slothjson::RModes_t RRazUvodaCache::selectShowModes() const
{
    slothjson::RModes_t modes = m_screens->selectModes();
    for (const auto &screen : m_screens->selectScreens().screens) {
        if (!screen.options.is_hidden)
            continue;
        // Starts from the table's modes and strikes out those with a hidden screen; a mode without
        // any screen stays. modes() starts from the screens instead and would not name such a
        // mode.
        const auto it = std::find_if(modes.modes.begin(), modes.modes.end(), [&](const auto &m) {
            return m.options.modeId == screen.options.modeid;
        });
        if (it != modes.modes.end())
            modes.modes.erase(it);
    }
    return modes;
}

std::map<Zq::eRtcMode, slothjson::Lurmonts_t> RRazUvodaCache::selectGeometry() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_geometry;
}

void RRazUvodaCache::updateGeometryByModeID(Zq::eRtcMode mode, const slothjson::Lurmont_t &layout)
{
    RRevisionLocker lock(m_lock, m_revision);
    auto it = m_geometry.find(mode);
    if (it == m_geometry.end()) {
        slothjson::Lurmonts_t layouts;
        layouts.layouts.push_back(layout);
        m_geometry.emplace(mode, layouts);
        return;
    }
    // Within a mode a layout is identified by its pri: one with the same pri is replaced where it
    // stands, a new pri is added at the end.
    for (auto &stored : it->second.layouts) {
        if (stored.pri == layout.pri) {
            stored = layout;
            return;
        }
    }
    it->second.layouts.push_back(layout);
}

slothjson::RRect_t RRazUvodaCache::selectGeometryByModel(Zq::eRtcMode mode, int pri) const
{
    {
        // A geometry set through updateGeometryByModeID() goes before the one of the screen table.
        // The block ends the lock before that table is asked.
        RRevisionLocker lock(m_lock, m_revision);
        const auto it = m_geometry.find(mode);
        if (it != m_geometry.end()) {
            for (const auto &layout : it->second.layouts) {
                if (layout.pri == pri)
                    return layout.geo;
            }
        }
    }
    const slothjson::RViewOptions_t view = m_screens->selectViewByModeAndPri(mode, pri);
    // Without a valid view the answer is a rectangle with position and size 0, so the caller needs
    // no separate sign of failure but must be ready for an empty size.
    if (view.is_valid)
        return view.geo;
    slothjson::RRect_t empty;
    empty.top_left.x = 0;
    empty.top_left.y = 0;
    empty.size.w = 0;
    empty.size.h = 0;
    return empty;
}

bool RRazUvodaCache::getZqConfLayoutByELayoutSytle(Zq::eRtcLayoutStyle style, int &zqMode)
{
    // A style without a counterpart returns false and leaves zqMode as the caller had it. Several
    // styles share one number: 106 becomes 16, and the function below turns 16 into 104, so a
    // round trip need not give the same style back.
    if (style >= 0 && style <= 10)
        zqMode = style;
    else if (style == 13)
        zqMode = 11;
    else if (style == 16)
        zqMode = 12;
    else if (style == 25)
        zqMode = 15;
    else if (style >= 100 && style <= 108)
        zqMode = 16;
    else
        return false;
    return true;
}

bool RRazUvodaCache::getELayoutSytleByZqConfLayout(int zqMode, Zq::eRtcLayoutStyle &style)
{
    if (zqMode >= 0 && zqMode <= 10)
        style = zqMode;
    else if (zqMode == 12)
        style = 16;
    else if (zqMode == 15)
        style = 25;
    else if (zqMode == 16)
        style = 104;
    else
        return false;
    return true;
}

namespace {

slothjson::RRect_t toRect(const RRect &r)
{
    slothjson::RRect_t out;
    out.top_left.x = r.x;
    out.top_left.y = r.y;
    out.size.w = r.width;
    out.size.h = r.height;
    return out;
}

slothjson::RRectF_t toRectF(const RRectF &r)
{
    slothjson::RRectF_t out;
    out.top_left.x = r.x;
    out.top_left.y = r.y;
    out.size.w = r.w;
    out.size.h = r.h;
    return out;
}

slothjson::LurmontRect_t toLayoutRect(const RRenderRect &r)
{
    slothjson::LurmontRect_t out;
    out.rectid = r.rectId();
    out.rectF = toRectF(r.rectF());
    out.rect = toRect(r.rect());
    out.recttype = r.rectType();
    return out;
}

// The lecture styles: a big window over a strip of small ones.
bool isLectureStyle(int style)
{
    // Style 100 shares its conference number with these in getZqConfLayoutByELayoutSytle(), but it
    // has no strip to be centred and is not included.
    return style >= 101 && style <= 108;
}

bool passesFilter(int filter, int rectType)
{
    // Filter 0 lets everything through, 1 everything but type 6, and 2 just types 6 and 7; type 7
    // therefore passes all three. An unknown filter lets nothing through, which gives an empty
    // list.
    switch (filter) {
    case 0:
        return true;
    case 1:
        return rectType != 6;
    case 2:
        return rectType == 6 || rectType == 7;
    default:
        return false;
    }
}

} // namespace

slothjson::Lurmont_t RRazUvodaCache::getLayoutRectsByMode(int modeId) const
{
    // Describes the mode as it is laid out, with no terminals bound and no strip centred. For what
    // is shown at the moment, buildScreenLayout() joins the bindings as well.
    slothjson::Lurmont_t out;
    out.modeid = modeId;
    const slothjson::RMode_t mode = m_screens->selectModeByModeId(modeId);
    out.pri = mode.options.pri;
    out.layoutstyle = mode.options.style;
    const RRazUvodaModeBean bean = m_layout->selectVideoModeBean(modeId);
    out.geo = toRect(bean.geometry(0));
    for (const RRenderRect &r : bean.rects())
        out.rects.push_back(toLayoutRect(bean.findRectF(r.rectId())));
    return out;
}

// The layout of one screen. The bean's own state is its rectangle type;
// the terminal shown comes from the render bindings of the mode.
RRazUvodaCache::LayoutRoles RRazUvodaCache::readLayoutRoles() const
{
    LayoutRoles roles;
    roles.lock = selectConfTermIdByType(Zq::eTerminalType_LockFocus);
    roles.speaker = selectConfTermIdByType(Zq::eTerminalType_Speaker);
    roles.sharer = selectConfTermIdByType(Zq::eTerminalType_Sharer);
    roles.own = selectConfTermIdByType(Zq::eTerminalType_Own);
    // Reads the one field inside the table's callback, so the status object is not copied for it.
    roles.placeHolder = m_info->readConfStatus(
        [](const Zq::RRtcConfStatus &status) { return status.placeHolderState() == 1; });
    return roles;
}

// Fills `out` for one screen. If the last build into the same place can be continued,
// rewriteChanged() writes just the changed rectangles; otherwise all are written in the order of
// the bindings. A hidden screen returns false and leaves `out` alone; a shown one returns true
// even with no rectangles, so a list build tests both. `reads`, `place` and `roles` may be null;
// `place` has an effect only together with `reads`, and roles not given are read here.
bool RRazUvodaCache::buildScreenLayout(const slothjson::RScreen_t &screen, int filter,
                                       LayoutRules rules, slothjson::LurmontOptions_t &out,
                                       RLayoutReads *reads, const ListPlace *place,
                                       const LayoutRoles *roles) const
{
    if (screen.options.is_hidden)
        return false;
    const LayoutRoles read = roles ? *roles : readLayoutRoles();
    const uint32_t lockId = read.lock;
    const uint32_t speakerId = read.speaker;
    const uint32_t sharerId = read.sharer;
    const uint32_t ownId = read.own;
    const bool placeHolder = read.placeHolder;

    const int modeId = screen.options.modeid;
    out.modeid = modeId;
    out.toSet.clear();
    // The value -1 means there is no such rectangle. Clearing these also suits a partial rewrite:
    // tiles of the share, the speaker and the locked terminal are written in every build and set
    // their ids again, and the local ids are added back from the kept rows.
    out.speaker_rectid = -1;
    out.share_rectid = -1;
    out.lock_rectid = -1;
    out.local_rectids.clear();

    // The mode's geometry and bindings are read once a rectangle passes the
    // filter: the nickname layout's filter passes few. A caller's kept
    // copies are copied again only once their table changed (its change
    // count taken before the copy: a change made meanwhile is read next
    // time).
    if (reads && reads->m_of != this) {
        // Two caches count independently, so a count noted from the other one could equal this
        // one's by chance and pass off its copies as current. keptScreens() makes the same reset,
        // because either may be the first to see the change of cache.
        reads->m_modes.clear();
        reads->m_slotModes.clear();
        reads->m_listChanges.clear();
        reads->m_screenListSeen.reset();
        reads->m_of = this;
    }
    // Taken after the reset above, which would leave it pointing at a removed entry. Adding
    // further modes does not move it, since a std::map keeps its nodes in place.
    RLayoutReads::Mode *keptReads = reads ? &reads->m_modes[modeId] : nullptr;
    // The mode's style, of the screen table: a kept one while the table did
    // not change, not the whole mode copied for it on every build.
    if (keptReads) {
        const std::uint64_t now = m_screens->revision();
        // An empty optional differs from every number, so the first build of a mode copies without
        // a separate test. The comparisons of layoutSeen and renderSeen below rely on the same.
        if (keptReads->styleSeen != now) {
            keptReads->style = m_screens->selectModeByModeId(modeId).options.style;
            keptReads->styleSeen = now;
        }
        out.layoutstyle = keptReads->style;
    } else {
        out.layoutstyle = m_screens->selectModeByModeId(modeId).options.style;
    }
    LurmontTable::RectSelects ownBeans;
    std::list<RRenderRect> ownRenderRects;
    RRtcModeRenderBean ownBinding;
    const std::list<RRenderRect> *renderRectList = nullptr;
    const RRtcModeRenderBean *renderBinding = nullptr;
    if (keptReads) {
        const std::uint64_t now = m_layout->revision();
        if (keptReads->layoutSeen != now) {
            // Bindings and render rectangles both come from the layout table and are copied
            // together under one count, so the two lists are renewed in the same step.
            m_layout->copyRectSelects(modeId, keptReads->beans);
            keptReads->renderRects = m_layout->selectRenderRectList(modeId);
            keptReads->layoutSeen = now;
        }
    } else {
        ownBeans = m_layout->findselectRectMode(modeId);
    }
    const LurmontTable::RectSelects &beans = keptReads ? keptReads->beans : ownBeans;
    // Sets the two pointers that writeRect() reads through, so it must run before the first
    // rectangle is written. With kept reads the binding is copied only after a change of the
    // render table; without them both lists are copied into locals that live until the end of the
    // build.
    const auto readRender = [&] {
        if (!keptReads) {
            ownRenderRects = m_layout->selectRenderRectList(modeId);
            ownBinding = m_render->selectModeRenderBean(modeId);
            renderRectList = &ownRenderRects;
            renderBinding = &ownBinding;
            return;
        }
        const std::uint64_t now = m_render->revision();
        if (keptReads->renderSeen != now) {
            keptReads->binding = m_render->selectModeRenderBean(modeId);
            keptReads->renderSeen = now;
        }
        renderRectList = &keptReads->renderRects;
        renderBinding = &keptReads->binding;
    };
    out.rects.reserve(beans.size());
    // A list build with kept reads records each rectangle's inputs (Row),
    // for the next build into the same place to write again only those
    // whose inputs changed.
    RLayoutReads::Built *built = keptReads && place ? &keptReads->built : nullptr;
    // The style is looked up when first asked for and remembered for this build, so both the
    // partial and the full path can ask without a second look at the table.
    std::optional<bool> lecture;
    const auto isLecture = [&] {
        if (!lecture)
            lecture = isLectureStyle(m_layout->selectModeLayoutStyle(modeId));
        return *lecture;
    };

    // One rectangle written over `rect` from its binding and the source
    // bound to it, its row (when kept) made anew; false when it does not go
    // into the list.
    static const slothjson::LurmontRectOptions_t freshRect;
    // `source` says which terminal and video the render binding puts here, while the bean adds the
    // rectangle's own data and a user it may be held for. Besides the rectangle this sets the role
    // ids in `out`, so rectangles must be written in order: when two qualify for one role, the
    // later one stands.
    const auto writeRect = [&](const RRtcRectSelectBean &bean, const RTermSrcId &source,
                               slothjson::LurmontRectOptions_t &rect, RLayoutReads::Row *row) {
        const std::list<RRenderRect> &renderRects = *renderRectList;
        // The slot may hold another rectangle from the last build. Assigning a default one first
        // clears the fields that no branch below sets, such as the name of a tile without a
        // terminal.
        rect = freshRect;
        rect.rectid = bean.rectId();
        rect.recttype = bean.mode();
        rect.isR = bean.isBigRect() ? 1 : 0;
        rect.termid = static_cast<int>(source.terId());
        rect.videoid = source.srcId();
        // Only the three fields are taken from the terminal's state, read
        // where it is stored: the state itself (devices, names) is not
        // copied for each rectangle.
        std::uint64_t stamp = 0;
        m_terminals->visitStampedByTerminalId(
            source.terId(), [&](const Zq::RRazUvodaItemState &state, std::uint64_t rowStamp) {
                rect.nickname = state.nickName();
                rect.audio_option = state.audioState();
                // V2 asks for the terminal's video state as a whole; the other rules ask for the
                // state of the source bound to this rectangle.
                rect.video_option = rules == LayoutRules::V2 ? state.videoState()
                                                             : state.videoState(source.srcId());
                stamp = rowStamp;
            });
        const auto render =
            std::find_if(renderRects.begin(), renderRects.end(),
                         [&](const RRenderRect &r) { return r.rectId() == bean.rectId(); });
        // A rectangle without an entry in the render list keeps the default position from the
        // reset and is still listed if a terminal is bound to it.
        if (render != renderRects.end()) {
            rect.rect_options.rectid = render->rectId();
            rect.rect_options.rect = toRect(render->rect());
            rect.rect_options.rectF = toRectF(render->rectF());
            if (rules == LayoutRules::OneScreen)
                rect.rect_options.recttype = render->rectType();
        }
        const bool share = source.srcId() == RTermSrcId::kShareSource;
        bool dropped = false;
        bool local = false;
        if (rect.termid != 0) {
            const uint32_t terId = source.terId();
            if (terId == ownId) {
                out.local_rectids.push_back(rect.rectid);
                local = true;
            }
            // A terminal may be shown in several modes. It is marked as speaker or locked in the
            // mode the video table names for its largest selection, or here if nothing valid is
            // selected for the source.
            const auto wantedHere = [&]() {
                const RRazUvodaSelectBean wanted = m_video->maxSee(source);
                return !wanted.isValid() || wanted.mode() == modeId;
            };
            // Under V2 a share tile is not marked as the speaker's, even if the speaker is the one
            // sharing.
            if (terId == speakerId && !(rules == LayoutRules::V2 && share) && wantedHere())
                out.speaker_rectid = rect.rectid;
            if (terId == lockId && wantedHere())
                out.lock_rectid = rect.rectid;
            if (share) {
                // A share tile shows whoever has the sharer role, not the terminal noted in the
                // binding. With no sharer the number becomes 0, so the tile goes unless the rules
                // below hold it as a place.
                if (rules != LayoutRules::V2) {
                    out.share_rectid = rect.rectid;
                    rect.termid = static_cast<int>(sharerId);
                    rect.nickname = termState(sharerId).nickName();
                    rect.video_option = sharerId != 0 ? 2 : 1;
                } else if (sharerId != 0) {
                    // The roles were read before the first screen of a list was built. The sharer
                    // is asked for again here, and a share that has ended since then drops the
                    // tile instead of naming a sharer who is gone.
                    const uint32_t sharerNow = selectConfTermIdByType(Zq::eTerminalType_Sharer);
                    if (sharerNow == 0) {
                        rtraceLog(2,
                                  "RRazUvodaCache::selectAllLayoutList:projectId:{0}, current "
                                  "share error",
                                  sharerId);
                        dropped = true;
                    } else {
                        out.share_rectid = rect.rectid;
                        rect.termid = static_cast<int>(sharerNow);
                        rect.nickname = termState(sharerNow).nickName();
                        rect.video_option = 2;
                    }
                }
            }
            // V2 reports the user id in termid where the other rules report the terminal number.
            // This must come after the share branch, so that the sharer's number is the one
            // translated.
            if (rules == LayoutRules::V2 && !dropped && rect.termid != 0)
                rect.termid = selectVideoItem(static_cast<uint32_t>(rect.termid)).state().suid();
        }
        // Filled before a dropped tile returns, so that the next build has a row for it too. The
        // row takes the terminal number from the source because rect.termid may hold a user id or
        // the sharer by now; `taken` is left to the caller.
        if (row) {
            row->terId = source.terId();
            row->srcId = source.srcId();
            row->stamp = stamp;
            row->rectId = bean.rectId();
            row->local = local;
            // The tiles that read the video table or another terminal's
            // row than their own are written every build.
            row->always = source.terId() != 0 &&
                          (share || source.terId() == speakerId || source.terId() == lockId);
        }
        if (dropped)
            return false;
        const RTermSrcId &bound = bean.termId();
        bool take = rect.termid != 0;
        switch (rules) {
        case LayoutRules::V1:
            // An unbound tile stays as a place holder when the conference asks for them and a user
            // is assigned to the tile.
            if (!take && placeHolder && bound.suid() >= 1)
                take = true;
            break;
        case LayoutRules::V2:
            // Here the held place carries the data of the user it waits for: the user id in
            // termid, which matches the ids V2 reports for the others, and the name from the
            // binding.
            if (rect.termid == 0 && bound.terId() == 0 && bound.suid() > 0 && placeHolder) {
                rect.termid = bound.suid();
                rect.nickname = bound.name();
                rect.video_option = 2;
            }
            take = rect.termid != 0 || rect.videoid == 100;
            break;
        case LayoutRules::OneScreen:
            // For a single screen the held place depends on the tile's type 7 and an assigned
            // user; the conference's place holder state is not asked.
            if (!take && bean.mode() == 7 && bound.suid() >= 1) {
                take = true;
                rect.nickname = bound.name();
            }
            break;
        }
        return take;
    };

    // The rectangles written after the last build into the same place,
    // where nothing but some rows' inputs changed: the others stay as they
    // stand. A rectangle that goes into the list or out of it moves those
    // after it; the screen is then told as written whole.
    const auto rewriteChanged = [&]() {
        // Each value compared here went into all the rectangles, so a difference in one of them
        // cannot be narrowed down to single rows. The size test notices a list that was changed in
        // between. Lecture layouts are written whole because centring their strip can move a tile
        // when a neighbour's terminal comes or goes.
        if (!built || !built->valid || built->list != place->list || built->slot != place->slot ||
            !place->wasMode || built->rules != static_cast<int>(rules) || built->filter != filter ||
            built->layoutSeen != keptReads->layoutSeen || built->own != ownId ||
            built->speaker != speakerId || built->lock != lockId || built->sharer != sharerId ||
            built->placeHolder != placeHolder || out.rects.size() != built->taken || isLecture())
            return false;
        std::vector<RLayoutReads::Row> &rows = built->rows;
        std::vector<std::uint32_t> &terIds = reads->m_terIds;
        std::vector<std::uint64_t> &stamps = reads->m_stamps;
        terIds.clear();
        for (const RLayoutReads::Row &row : rows)
            terIds.push_back(row.terId);
        // Fetches the stamps of all rows in one call; stamps[i] belongs to rows[i], so terIds
        // takes one entry per row, including those with no terminal.
        m_terminals->readStamps(terIds, stamps);
        // Must come before the comparison below, since it renews keptReads->renderSeen. It is also
        // needed when nothing changed in the bindings, because writeRect() reads through the
        // pointers it sets.
        readRender();
        // The render table unchanged, every rectangle shows what it showed.
        const bool sameBinding = built->renderSeen == keptReads->renderSeen;
        RLayoutReads::ScreenChange &change = *place->change;
        change.rewritten.clear();
        bool moved = false;
        // Two positions run side by side: `r` counts the rows of all rectangles that pass the
        // filter, `kept` the places in the list. With rows taken, not taken, taken, r ends at 3
        // and kept at 2.
        std::size_t kept = 0;
        std::size_t r = 0;
        for (const RRtcRectSelectBean &bean : beans) {
            if (!passesFilter(filter, bean.mode()))
                continue;
            // The same rectangles as the last build's (the layout table
            // unchanged): a row per rectangle.
            if (r == rows.size())
                return false;
            RLayoutReads::Row &row = rows[r];
            // The source is made (a name and all) only for a rectangle
            // written again, or read when the binding may have moved.
            std::optional<RTermSrcId> bound;
            if (!sameBinding)
                bound = renderBinding->selectTerIdByRectId(bean.rectId());
            // A tile stands as it is when it reads no other table, is bound to the same source and
            // its terminal's row has not changed since it was written.
            if (!row.always && row.rectId == bean.rectId() &&
                (!bound || (row.terId == bound->terId() && row.srcId == bound->srcId())) &&
                row.stamp == stamps[r]) {
                // The list of local tiles was emptied at the start, so a tile that is not written
                // again must enter its id here.
                if (row.local)
                    out.local_rectids.push_back(row.rectId);
                if (row.taken)
                    ++kept;
                ++r;
                continue;
            }
            // A rectangle that was not in the list gets a place for its
            // own; one that leaves it gives its place up.
            if (!row.taken)
                out.rects.emplace(out.rects.begin() + static_cast<std::ptrdiff_t>(kept));
            const RTermSrcId source = bound ? std::move(*bound) : RTermSrcId(row.terId, row.srcId);
            const bool take = writeRect(bean, source, out.rects[kept], &row);
            // Once a rectangle has entered or left, `moved` stays set for the rest of the loop,
            // because the places behind it have shifted.
            moved = moved || take != row.taken;
            row.taken = take;
            if (take) {
                // The place stays right for the finished list: later insertions and removals
                // happen behind it.
                change.rewritten.push_back(kept);
                ++kept;
            } else {
                out.rects.erase(out.rects.begin() + static_cast<std::ptrdiff_t>(kept));
            }
            ++r;
        }
        if (r != rows.size())
            return false;
        out.rects.resize(kept);
        // Just these two can differ from the last build; the other inputs were found equal above.
        // The list is up to date even when `kept` is reported as false, which then tells the
        // reader to take the screen as new.
        built->taken = kept;
        built->renderSeen = keptReads->renderSeen;
        change.kept = !moved;
        return true;
    };
    if (rewriteChanged())
        return true;

    // Written whole. Each rectangle is written over the slot of the
    // rectangle the last build left there (copied over, not moved, so that
    // its texts keep their storage); what is left over at the end goes.
    out.speaker_rectid = -1;
    out.share_rectid = -1;
    out.lock_rectid = -1;
    // rewriteChanged() may have entered ids before it gave up; without this they would be listed
    // twice.
    out.local_rectids.clear();
    if (built) {
        // Stays false until all rows are written, so a build that is left half way is not taken
        // for a complete one by the next.
        built->valid = false;
        built->rows.clear();
    }
    std::size_t kept = 0;
    for (const RRtcRectSelectBean &bean : beans) {
        if (!passesFilter(filter, bean.mode()))
            continue;
        if (!renderRectList)
            readRender();
        // A slot is added only when the old ones are used up. When a rectangle is not taken,
        // `kept` does not advance and the next one is written over the same slot.
        if (kept == out.rects.size())
            out.rects.emplace_back();
        // The reference from emplace_back() holds until the next row is added, which happens in
        // the next turn of the loop after this one is finished.
        RLayoutReads::Row *row = built ? &built->rows.emplace_back() : nullptr;
        const RTermSrcId source = renderBinding->selectTerIdByRectId(bean.rectId());
        const bool take = writeRect(bean, source, out.rects[kept], row);
        if (row)
            row->taken = take;
        if (take)
            ++kept;
    }
    out.rects.resize(kept);
    // The strip's tiles stand where the user interface is told to show
    // them (a rectangle passing the filter had its render rectangles read).
    if (kept > 0 && renderRectList && isLecture()) {
        // Done after the list has its final size, since the shift depends on how many tiles of the
        // strip are in use.
        const std::map<int, RRenderRect> placed =
            centredStripPlaces(modeId, *renderRectList, beans, *renderBinding, nullptr);
        for (slothjson::LurmontRectOptions_t &rect : out.rects) {
            // Only a rectangle with a render rectangle is placed.
            const auto moved = placed.find(rect.rectid);
            if (moved == placed.end())
                continue;
            rect.rect_options.rect = toRect(moved->second.rect());
            rect.rect_options.rectF = toRectF(moved->second.rectF());
        }
    }
    if (built) {
        // Notes what this build was made from, for rewriteChanged() to compare next time. These
        // fields and that comparison belong together: a new input to the rectangles has to be
        // added to both.
        built->valid = true;
        built->list = place->list;
        built->slot = place->slot;
        built->rules = static_cast<int>(rules);
        built->filter = filter;
        built->layoutSeen = *keptReads->layoutSeen;
        built->renderSeen = keptReads->renderSeen;
        built->own = ownId;
        built->speaker = speakerId;
        built->lock = lockId;
        built->sharer = sharerId;
        built->placeHolder = placeHolder;
        built->taken = kept;
        place->change->kept = false;
        place->change->rewritten.clear();
    }
    return true;
}

std::map<int, RRenderRect> RRazUvodaCache::centredStripPlaces(
    int modeId, const std::list<RRenderRect> &rects, const LurmontTable::RectSelects &beans,
    const RRtcModeRenderBean &binding, const RRazUvodaModeBean *laidOut) const
{
    struct Place
    {
        // Points into the caller's list of rectangles, which has to stay unchanged until this
        // function returns.
        const RRenderRect *rect;
        bool inUse;
    };
    // The small windows row by row (one window, top, width and height).
    std::map<std::tuple<int, double, double, double>, std::vector<Place>> rows;
    const bool placeHolder = m_info->confStatus().placeHolderState() == 1;
    for (const RRtcRectSelectBean &bean : beans) {
        if (bean.isBigRect())
            continue;
        const auto rect = std::find_if(rects.begin(), rects.end(), [&](const RRenderRect &r) {
            return r.rectId() == bean.rectId();
        });
        if (rect == rects.end())
            continue;
        // In use: a terminal is bound to it, or it holds a place for one.
        const bool inUse = binding.selectTerIdByRectId(bean.rectId()).terId() != 0 ||
                           (placeHolder && bean.termId().suid() >= 1);
        const RRectF f = rect->rectF();
        rows[{rect->windowIndex(), f.y, f.w, f.h}].push_back({&*rect, inUse});
    }
    std::map<int, RRenderRect> placed;
    std::optional<RRazUvodaModeBean> read;
    for (auto &[shape, row] : rows) {
        const auto used = static_cast<std::size_t>(
            std::count_if(row.begin(), row.end(), [](const Place &p) { return p.inUse; }));
        // A full strip, or one nobody is shown in, stays as laid out.
        if (row.size() < 2 || used == 0 || used == row.size())
            continue;
        // The bindings need not list the tiles from left to right, while the gaps and the new
        // places below depend on that order.
        std::stable_sort(row.begin(), row.end(), [](const Place &a, const Place &b) {
            return a.rect->rectF().x < b.rect->rectF().x;
        });
        const double width = std::get<2>(shape);
        // The smallest distance between neighbours becomes the spacing, so the gaps of the layout
        // are kept between the moved tiles. The starting value is replaced at once, as a row has
        // at least two tiles here.
        double step = std::numeric_limits<double>::max();
        for (std::size_t i = 1; i < row.size(); ++i)
            step = std::min(step, row[i].rect->rectF().x - row[i - 1].rect->rectF().x);
        // Places laid over each other are no strip (a file's fractions may
        // miss their sum by a rounding).
        if (!(step >= width - 1e-9))
            continue;
        if (!laidOut) {
            read = m_layout->selectVideoModeBean(modeId);
            laidOut = &*read;
        }
        const RRect geometry = laidOut->geometry(std::get<0>(shape));
        // Without a window width the fractions cannot be turned into pixels, so this row keeps its
        // places.
        if (geometry.width <= 0)
            continue;
        const double first = row.front().rect->rectF().x;
        const double whole = row.back().rect->rectF().x + width - first;
        // The width of the tiles in use with the gaps between them and none after the last: two
        // tiles with step 0.25 and width 0.2 need 0.45.
        const double usedWidth = static_cast<double>(used - 1) * step + width;
        const double start = first + (whole - usedWidth) / 2;
        std::size_t n = 0;
        for (const Place &place : row) {
            if (!place.inUse)
                continue;
            RRectF f = place.rect->rectF();
            // Tiles in use keep their order from left to right and close the gaps left by the
            // empty ones.
            f.x = start + static_cast<double>(n++) * step;
            RRect r = place.rect->rect();
            // Only the horizontal position is calculated anew; top, width and height in pixels
            // stay as laid out, so a rounding cannot change the size of a moved tile.
            r.x = RFixedCalculate::scaled(f, geometry).x;
            RRenderRect moved = *place.rect;
            moved.setRectF(f);
            moved.setRect(r);
            placed.emplace(place.rect->rectId(), moved);
        }
    }
    return placed;
}

// Gives one rectangle at the same place the layout list gives it, by using the same centring. A
// rectangle that is not found, or a mode that is no lecture style, gets the rectangle as laid out.
// The bean already read is passed on, so the geometry is not fetched twice.
RRenderRect RRazUvodaCache::selectModeRenderRect(Zq::eRtcMode mode, int rectId) const
{
    const RRazUvodaModeBean bean = m_layout->selectVideoModeBean(mode);
    const RRenderRect rect = bean.findRectF(rectId);
    if (rect.rectId() < 0 || !isLectureStyle(m_layout->selectModeLayoutStyle(mode)))
        return rect;
    const std::map<int, RRenderRect> placed =
        centredStripPlaces(mode, bean.rects(), m_layout->findselectRectMode(mode),
                           m_render->selectModeRenderBean(mode), &bean);
    const auto moved = placed.find(rectId);
    return moved == placed.end() ? rect : moved->second;
}

// Builds the shown screens one after another into `into`, using the layouts already there as
// storage. Without `reads` each screen is written whole from fresh copies; with it, a screen that
// comes to the same place as last time may be rewritten in part, and what happened to each place
// is left in m_listChanges.
void RRazUvodaCache::buildLayoutList(int filter, LayoutRules rules,
                                     slothjson::LurmontOptionsList_t &into,
                                     RLayoutReads *reads) const
{
    // Each screen is built into the next slot; a slot whose screen shows
    // nothing is built over again by the next screen, and what is left over
    // at the end goes.
    std::size_t kept = 0;
    // Every screen is written with the same roles, read once before the
    // first shown one.
    std::optional<LayoutRoles> roles;
    slothjson::RScreens_t ownScreens;
    if (!reads)
        ownScreens = m_screens->selectScreens();
    // A reference to whichever list is in use: the local copy or the one inside `reads`. Neither
    // is replaced during the loop.
    const slothjson::RScreens_t &screens = reads ? keptScreens(*reads) : ownScreens;
    for (const auto &screen : screens.screens) {
        if (!roles && !screen.options.is_hidden)
            roles = readLayoutRoles();
        if (kept == into.layouts.size())
            into.layouts.emplace_back();
        slothjson::LurmontOptions_t &layout = into.layouts[kept];
        bool built = false;
        if (reads) {
            // The place's last screen, as the last build left it there.
            if (reads->m_slotModes.size() <= kept) {
                reads->m_slotModes.resize(kept + 1, kNoMode);
                reads->m_listChanges.resize(kept + 1);
            }
            const int modeId = screen.options.modeid;
            // Names the place for one build: the list, the slot, whether this mode's screen was
            // the last one written there, and where to report. The pointer into m_listChanges is
            // used before the next turn of the loop, which may let that vector grow.
            const ListPlace place{&into, kept, reads->m_slotModes[kept] == modeId,
                                  &reads->m_listChanges[kept]};
            built = buildScreenLayout(screen, filter, rules, layout, reads, &place,
                                      roles ? &*roles : nullptr);
            // A hidden screen writes nothing there.
            if (built)
                reads->m_slotModes[kept] = modeId;
        } else {
            built = buildScreenLayout(screen, filter, rules, layout, reads, nullptr,
                                      roles ? &*roles : nullptr);
        }
        // A screen that is hidden or has no rectangles does not use up its slot. With screens A,
        // an empty B and C, the list ends with A at 0 and C at 1.
        if (built && !layout.rects.empty())
            ++kept;
    }
    into.layouts.resize(kept);
    if (reads) {
        // The places past the list go with their screens.
        reads->m_slotModes.resize(std::min(reads->m_slotModes.size(), kept));
        // Leaves one entry for each layout in the list, so lastListChanges() can be read side by
        // side with it.
        reads->m_listChanges.resize(kept);
    }
}

slothjson::LurmontOptionsList_t RRazUvodaCache::selectAllLayoutList(int filter) const
{
    slothjson::LurmontOptionsList_t list;
    buildLayoutList(filter, LayoutRules::V1, list);
    return list;
}

slothjson::LurmontOptionsList_t RRazUvodaCache::selectAllLayoutList_V2(int filter) const
{
    slothjson::LurmontOptionsList_t list;
    buildLayoutList(filter, LayoutRules::V2, list);
    return list;
}

void RRazUvodaCache::selectAllLayoutList(int filter, slothjson::LurmontOptionsList_t &into) const
{
    buildLayoutList(filter, LayoutRules::V1, into);
}

void RRazUvodaCache::selectAllLayoutList_V2(int filter, slothjson::LurmontOptionsList_t &into) const
{
    buildLayoutList(filter, LayoutRules::V2, into);
}

void RRazUvodaCache::selectAllLayoutList(int filter, slothjson::LurmontOptionsList_t &into,
                                         RLayoutReads &reads) const
{
    buildLayoutList(filter, LayoutRules::V1, into, &reads);
}

void RRazUvodaCache::selectAllLayoutList_V2(int filter, slothjson::LurmontOptionsList_t &into,
                                            RLayoutReads &reads) const
{
    buildLayoutList(filter, LayoutRules::V2, into, &reads);
}

void RRazUvodaCache::selectLayoutByModeId(int modeId, int filter, slothjson::LurmontOptions_t &into,
                                          RLayoutReads &reads) const
{
    // The mode's first screen, or none (a screen as default made).
    static const slothjson::RScreen_t none;
    const slothjson::RScreens_t &screens = keptScreens(reads);
    const auto found =
        std::find_if(screens.screens.begin(), screens.screens.end(),
                     [&](const slothjson::RScreen_t &s) { return s.options.modeid == modeId; });
    const slothjson::RScreen_t &screen = found == screens.screens.end() ? none : *found;
    // No place is passed, so the rectangles are written in full and `reads` saves just the copying
    // of the tables. When nothing is shown, `into` is set back to an empty layout so that the last
    // result does not stay in it.
    if (!buildScreenLayout(screen, filter, LayoutRules::OneScreen, into, &reads))
        into = slothjson::LurmontOptions_t();
}

// Returns a reference into `reads`, which holds until the next call with the same object finds the
// screen table changed or serves another cache.
const slothjson::RScreens_t &RRazUvodaCache::keptScreens(RLayoutReads &reads) const
{
    if (reads.m_of != this) {
        reads.m_modes.clear();
        reads.m_slotModes.clear();
        reads.m_listChanges.clear();
        reads.m_screenListSeen.reset();
        reads.m_of = this;
    }
    // The count is taken before the copy, so a change made while copying leaves an older count
    // behind and the next call copies again.
    const std::uint64_t now = m_screens->revision();
    if (reads.m_screenListSeen != now) {
        reads.m_screenList = m_screens->selectScreens();
        reads.m_screenListSeen = now;
    }
    return reads.m_screenList;
}

slothjson::LurmontOptions_t RRazUvodaCache::selectLayoutByModeId(int modeId, int filter) const
{
    slothjson::LurmontOptions_t layout;
    const slothjson::RScreen_t screen = m_screens->selectScreenByModeId(modeId);
    slothjson::LurmontOptions_t built;
    if (buildScreenLayout(screen, filter, LayoutRules::OneScreen, built))
        layout = built;
    return layout;
}

// ---- the application business's records ---------------------------------

slothjson::RRecords_Response_t RRazUvodaCache::selectRecordList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_recordList;
}

void RRazUvodaCache::updateRecordList(const slothjson::RRecords_Response_t &records)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_recordList = records;
}

std::list<std::string> RRazUvodaCache::getRosterIsLoadFailedList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_rosterFailed;
}

void RRazUvodaCache::setRosterIsLoadFailed(const std::string &rosterId)
{
    RRevisionLocker lock(m_lock, m_revision);
    // Each roster is noted once, in the order of the first failure, however often loading it
    // fails.
    if (std::find(m_rosterFailed.begin(), m_rosterFailed.end(), rosterId) == m_rosterFailed.end())
        m_rosterFailed.push_back(rosterId);
}

void RRazUvodaCache::clearRosterFailedList()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_rosterFailed.clear();
}

} // namespace Zq::RRtc
