/*
 * Builds the room, terminal, video and audio components once and hands them out by type number
 * from a process-wide manager. Lookups find nothing until InitPluginMgr succeeds: it creates the
 * shared data record, points each component at its part and raises the initialised flag last.
 * getRazUvodaData dumps that same record. Separate locks cover the singleton pointer, the
 * components with their data, and the gateway list, while the master control and the language flag
 * are atomics.
 */
#include "rtcbusiness/engine/RRtcPluginMgr.h"

#include "messages/RConfiguration_t.h"
#include "messages/RRazUvodaData_t.h"
#include "messages/RRestfulGatWayRsp_t.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/engine/RRazUvodaComponent.h"
#include "rtcbusiness/engine/RRtcAudioComponent.h"
#include "rtcbusiness/engine/RRtcErrorTable.h"
#include "rtcbusiness/engine/RRtcRoomComponent.h"
#include "rtcbusiness/engine/RRtcTermComponent.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

#include <mutex>

namespace Zq {
namespace RRtc {

namespace {

RMutex g_instanceLock;
RRtcPluginMgr *g_instance ZQ_GUARDED_BY(g_instanceLock) = nullptr;

const char kTraceName[] = "RRtcPluginMgr";

} // namespace

RRtcPluginMgr *RRtcPluginMgr::instance()
{
    // Creation happens under the lock, so two threads making the first call get the same manager.
    RMutexLocker hold(g_instanceLock);
    if (!g_instance)
        g_instance = new RRtcPluginMgr;
    return g_instance;
}

void RRtcPluginMgr::release()
{
    RRtcPluginMgr *old = nullptr;
    {
        RMutexLocker hold(g_instanceLock);
        old = g_instance;
        g_instance = nullptr;
    }
    // Deleted after the lock is let go, so a destructor that reaches instance() does not block on
    // it. Pointers obtained from instance() earlier are dangling from here on.
    delete old;
}

RRtcPluginMgr::RRtcPluginMgr() = default;

RRtcPluginMgr::~RRtcPluginMgr()
{
    RMutexLocker hold(m_initLock);
    // The components go first because they point into m_data, which is destroyed only after this
    // body ends.
    for (RRtcComponent *c : m_components)
        delete c;
    m_components.clear();
}

void RRtcPluginMgr::setMasterControl(RRtcMasterControl *ctrl)
{
    // The control is borrowed: the manager does not delete it, so it must outlive its use here.
    m_masterCtrl = ctrl;
}

RRtcMasterControl *RRtcPluginMgr::masterCtrl() const
{
    return m_masterCtrl;
}

void RRtcPluginMgr::setLanguageEnglish(bool english)
{
    m_languageEnglish = english;
}

bool RRtcPluginMgr::languageEnglish() const
{
    return m_languageEnglish;
}

std::string RRtcPluginMgr::getErrorDes(long long code) const
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return std::string();
    return RRtcErrorTable::describe(c->selectErrorInfo(), code, languageEnglish());
}

bool RRtcPluginMgr::isInitialized() const
{
    return m_initialized;
}

slothjson::RMessageResponse_t RRtcPluginMgr::InitPluginMgr(slothjson::RMessage_t *request)
{
    using RMessage::RMessageTool;
    if (!request)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eParamError,
                                                std::string());
    // Added before any reply is built, so the header passed to each reply already carries this
    // name.
    request->header.traces.push_back(kTraceName);

    slothjson::RConfiguration_t config;
    // A text that does not decode ends the call before anything is built, so a later call can
    // still initialise.
    if (!slothjson::load_from_string(request->data, config))
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow,
                                               "RConfiguration_t decode fail", std::string());

    RMutexLocker hold(m_initLock);
    // A repeated call leaves the first set of components in place, and pointers already handed out
    // stay valid.
    if (m_initialized)
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow, "have initd",
                                               std::string());

    m_data.reset(new slothjson::RRazUvodaData_t);
    // The single room entry must exist before its address is taken below. The room and terminal
    // components keep pointers into it, so it must not move or be removed while they live.
    m_data->roomsInfo.emplace_back();
    slothjson::RRoomTermsInfo_t &room = m_data->roomsInfo.back();
    m_components.push_back(new RRtcRoomComponent(&room.roomInfo));
    m_components.push_back(new RRtcTermComponent(&room.termsInfo));
    m_components.push_back(new RRazUvodaComponent(&m_data->videosInfo));
    RRtcAudioComponent *audio = new RRtcAudioComponent(&m_data->audiosInfo);
    m_components.push_back(audio);
    audio->init();
    // Set last, so a thread that sees true without holding the lock finds the complete list.
    m_initialized = true;
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcPluginMgr::getRazUvodaData(slothjson::RMessage_t *request)
{
    using RMessage::RMessageTool;
    if (!request)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eParamError,
                                                std::string());
    request->header.traces.push_back(kTraceName);
    RMutexLocker hold(m_initLock);
    if (!m_initialized || !m_data)
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow, "uninitialized",
                                               std::string());
    // Dumped while the lock is held, so the record cannot be released or replaced during the dump.
    std::string data;
    slothjson::dump_to_string(*m_data, data);
    return RMessageTool::make_msg_response(request->header, RMessage::eNoError, "noerror", data);
}

RRtcComponent *RRtcPluginMgr::findComponent(int type) const
{
    // Tested before the lock, so a lookup made while InitPluginMgr is still building gets null at
    // once instead of waiting for it.
    if (!m_initialized)
        return nullptr;
    RMutexLocker hold(m_initLock);
    for (RRtcComponent *c : m_components)
        if (c->componetType() == type)
            return c;
    return nullptr;
}

RRtcRoomComponent *RRtcPluginMgr::getRoomComponet(std::string id) const
{
    (void)id;
    // The cast is unchecked and relies on only RRtcRoomComponent reporting eComponetRoom; a null
    // result stays null.
    return static_cast<RRtcRoomComponent *>(findComponent(eComponetRoom));
}

RRtcTermComponent *RRtcPluginMgr::getTermComponet(std::string id) const
{
    (void)id;
    return static_cast<RRtcTermComponent *>(findComponent(eComponetTerm));
}

RRazUvodaComponent *RRtcPluginMgr::getVideoComponet() const
{
    return static_cast<RRazUvodaComponent *>(findComponent(eComponetVideo));
}

RRtcAudioComponent *RRtcPluginMgr::getAudioComponet() const
{
    return static_cast<RRtcAudioComponent *>(findComponent(eComponetAudio));
}

bool RRtcPluginMgr::getIsChariAndCo() const
{
    RRtcTermComponent *term = getTermComponet();
    // Before initialisation there is no terminal component, and the answer is false.
    return term && term->getOwnIsCoHost();
}

void RRtcPluginMgr::setGateWayList(const slothjson::RRestfulGatWayRsp_t &reply)
{
    std::list<rudvane::RGateWayInfo> fresh;
    for (const auto &item : reply.roomsInfo)
        fresh.push_back(rudvane::RGateWayInfo{item.GatWayId, item.GatWayName});
    RMutexLocker hold(m_gateWayLock);
    // The new list is built before locking, so readers wait only for the swap. The old entries end
    // up in fresh, which is freed after the lock because hold, declared later, is destroyed first.
    m_gateWays.swap(fresh);
}

std::list<rudvane::RGateWayInfo> RRtcPluginMgr::gateWayList() const
{
    RMutexLocker hold(m_gateWayLock);
    // Returns a copy, so the caller can walk it while another thread replaces the list.
    return m_gateWays;
}

void RRtcPluginMgr::customProcess(slothjson::RMessage_t *msg)
{
    (void)msg;
}

void RRtcPluginMgr::sendUpdData(const slothjson::RMessageHeader_t &header, const std::string &data,
                                const std::string &kind, unsigned code, const std::string &des)
{
    (void)header;
    (void)data;
    (void)kind;
    (void)code;
    (void)des;
}

} // namespace RRtc
} // namespace Zq
