#include "rtcbusiness/shared/hub/RRtcExtenderManager.h"

#include "messages/RExtenderClient_t.h"
#include "messages/RExtenderInfo_t.h"
#include "messages/RExtenderInit_t.h"
#include "messages/RHandOper_t.h"
#include "messages/RScreen_t.h"
#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <set>
#include <vector>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

slothjson::RMessageHeader_t fixedHeader()
{
    slothjson::RMessageHeader_t h;
    h.id = 0;
    h.sign = "conference";
    h.endpoint = RTopic::kEpExtenderInit;
    h.to = "extender4k";
    h.from = "client:7A";
    h.schema = 0;
    h.action = 1;
    return h;
}

std::string clientBody(int uid, const std::string &mac, const std::string &name, int modeId)
{
    slothjson::RExtenderClient_t body;
    body.uid = uid;
    body.mac_addr = mac;
    body.options.name = name;
    body.options.is_hidden = false;
    body.options.modeid = modeId;
    std::string text;
    slothjson::dump_to_string(body, text);
    return text;
}

slothjson::RMessageResponse_t extenderResult(slothjson::RMessageResponse_t r, unsigned code,
                                             const char *des)
{
    r.result.code = code;
    r.result.des = des;
    return r;
}

} // namespace

RRtcExtenderManager::RRtcExtenderManager(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcExtenderManager::~RRtcExtenderManager() = default;

std::string RRtcExtenderManager::sign()
{
    return "RRtcExtenderManager";
}

std::string RRtcExtenderManager::uidToName(int uid)
{
    return "screen" + std::to_string(uid + 1);
}

std::string RRtcExtenderManager::modeIdToName(int modeId)
{
    return "screen" + std::to_string(modeId - kFirstModeId);
}

int RRtcExtenderManager::sizeToModePri()
{
    RRazUvodaCache *c = cache();
    return c ? static_cast<int>(c->allNetScreen().size()) : 0;
}

int RRtcExtenderManager::sizeToModeid()
{
    std::set<int> used;
    if (RRazUvodaCache *c = cache())
        for (const auto &s : c->allNetScreen())
            used.insert(s.modeid);
    int mode = kFirstModeId;
    while (used.count(mode))
        ++mode;
    return mode;
}

int RRtcExtenderManager::giveUid_V2(int modeId)
{
    std::set<int> used;
    RRazUvodaCache *c = cache();
    if (c)
        for (const auto &s : c->allNetScreen())
            used.insert(s.uid);
    int uid = 0;
    while (used.count(uid))
        ++uid;
    RMutexLocker hold(m_lock);
    m_clientCount = static_cast<int>(used.size());
    rtraceLog(2, "RRtcExtenderManager::giveUid::_clientsize:{0},size:{1}, uid:{2}, modeId:{3}",
              m_clientCount, used.size(), uid, modeId);
    return uid;
}

int RRtcExtenderManager::giveUid()
{
    const int screens = sizeToModePri();
    RMutexLocker hold(m_lock);
    m_clientCount = screens;
    rtraceLog(2, "RRtcExtenderManager::giveUid::_clientsize:{0},size:{1}", m_clientCount, screens);
    for (int i = 0; i < 3; ++i) {
        if (m_slotFree[i]) {
            m_slotFree[i] = false;
            return i;
        }
    }
    return -1;
}

int RRtcExtenderManager::releaseUid(int uid)
{
    RMutexLocker hold(m_lock);
    if (m_clientCount > 0)
        --m_clientCount;
    rtraceLog(2, "RRtcExtenderManager::releaseUid::_clientsize:{0},uid:{1}", m_clientCount, uid);
    if (uid >= 0 && uid < 3)
        m_slotFree[uid] = true;
    return 0;
}

bool RRtcExtenderManager::isLocalAddress(const std::string &ip)
{
    in_addr addr{};
    if (::inet_pton(AF_INET, ip.c_str(), &addr) != 1)
        return false;
    const std::uint32_t a = ntohl(addr.s_addr);
    const auto in = [a](std::uint32_t net, int bits) {
        return (a >> (32 - bits)) == (net >> (32 - bits));
    };
    return in(0x7f000000u, 8) || in(0x0a000000u, 8) || in(0xac100000u, 12) || in(0xc0a80000u, 16) ||
           in(0xa9fe0000u, 16);
}

slothjson::RMessageResponse_t RRtcExtenderManager::initExtender(slothjson::RMessage_t *msg)
{
    slothjson::RMessageResponse_t response;
    response.header = fixedHeader();
    RRazUvodaCache *c = cache();
    RRtcModeManagerSeam *modes = masterCtrl() ? masterCtrl()->getModeMgr() : nullptr;
    slothjson::RExtenderInit_t request;
    if (!msg || !slothjson::load_from_string(msg->data, request) || request.ip.empty()) {
        // Nothing is registered for a request that says nothing.
        rtraceLog(3, "RRtcExtenderManager::initExtender::refused an init that does not load");
        return extenderResult(response, RMessage::eParamError, "paramerror");
    }
    if (!isLocalAddress(request.ip)) {
        // Streams are forwarded to a registered extender's address: only one
        // on the local network, given as a literal, is taken.
        rtraceLog(3, "RRtcExtenderManager::initExtender::refused address {0}", request.ip);
        return extenderResult(response, RMessage::eParamError, "paramerror");
    }
    if (!c || !modes)
        return extenderResult(response, RMessage::eParamError, "paramerror");
    RMutexLocker hold(m_registryLock);
    const int width = request.options.resolution.width;
    const int height = request.options.resolution.height;
    if (modes->isScreenExist(request.ip)) {
        const slothjson::RScreen_t screen = modes->updateScreen(request.ip, width, height);
        slothjson::RNetScreen_t net;
        net.uid = screen.id;
        net.w = screen.options.resolution.size.w;
        net.h = screen.options.resolution.size.h;
        net.scrennName = screen.options.name;
        net.modeid = screen.options.modeid;
        net.macAddr = request.mac_addr;
        net.ip = screen.options.ip_options.ip;
        c->deviceTable()->updateNetScreen(net.uid, net);
        response.data = clientBody(net.uid, request.mac_addr, net.scrennName, net.modeid);
        return extenderResult(response, kExtenderSameIp, "same ip already init");
    }
    const int modeId = sizeToModeid();
    const int uid = giveUid_V2(modeId);
    slothjson::RScreen_t screen;
    screen.id = uid;
    screen.options.name = uidToName(uid);
    screen.options.is_hidden = false;
    screen.options.resolution.size.w = width;
    screen.options.resolution.size.h = height;
    screen.options.modeid = modeId;
    screen.options.ip_options.ip = request.ip;
    if (!modes->addScreen(screen)) {
        // The mode manager has no room for another screen: the extender is
        // told so and nothing is recorded for it.
        releaseUid(uid);
        rtraceLog(3, "RRtcExtenderManager::initExtender::mode manager refused mode {0}", modeId);
        return extenderResult(response, kExtenderRefused, "maxcount");
    }
    slothjson::RNetScreen_t net;
    net.uid = uid;
    net.w = width;
    net.h = height;
    net.scrennName = screen.options.name;
    net.modeid = modeId;
    net.macAddr = request.mac_addr;
    net.ip = request.ip;
    c->deviceTable()->updateNetScreen(uid, net);
    response.data = clientBody(uid, request.mac_addr, net.scrennName, modeId);
    return extenderResult(response, kExtenderOk, "noerror");
}

slothjson::RMessageResponse_t RRtcExtenderManager::heartBeat(slothjson::RMessage_t *msg)
{
    slothjson::RMessageResponse_t response;
    if (msg) {
        response.header.endpoint = msg->header.endpoint;
        response.header.to = msg->header.from;
        response.header.from = msg->header.to;
    }
    response.header.action = 1;
    response.data.clear();
    return extenderResult(response, kExtenderOk, "noerror");
}

slothjson::RMessageResponse_t RRtcExtenderManager::getInfo(slothjson::RMessage_t *)
{
    slothjson::RMessageResponse_t response;
    response.header.endpoint = RTopic::kEpExtenderGetinfo;
    response.header.from = "client:7A";
    response.header.action = 1;
    slothjson::RExtenderInfo_t info;
    if (RRazUvodaCache *c = cache()) {
        info.isinmeeting = c->selectConfActivity() == 2;
        info.isinwaitgroup = c->selectRequestRejoin() ? false : c->selectConfStatus().isCallWait();
        info.enablelog = c->getPAllConfigTable()->rrtcBoolValue("General", "enableLog", false);
    }
    info.version = getExtenderVersion();
    slothjson::dump_to_string(info, response.data);
    return extenderResult(response, kExtenderOk, "noerror");
}

slothjson::RMessageResponse_t RRtcExtenderManager::extenderDisconnect_v2(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RMessageResponse_t response =
        RMessageTool::make_code_response(*msg, RMessage::eNoError, msg->data);
    slothjson::RScreen_t gone;
    if (!slothjson::load_from_string(msg->data, gone))
        return RMessageTool::paramerror_result(*msg);
    RRazUvodaCache *c = cache();
    RRtcMasterControl *ctrl = masterCtrl();
    std::vector<slothjson::RNetScreen_t> moved;
    int removedMode = 0;
    if (c) {
        RMutexLocker hold(m_registryLock);
        std::list<slothjson::RNetScreen_t> list = c->allNetScreen();
        std::vector<slothjson::RNetScreen_t> screens(list.begin(), list.end());
        std::stable_sort(screens.begin(), screens.end(),
                         [](const auto &a, const auto &b) { return a.modeid < b.modeid; });
        const auto it = std::find_if(screens.begin(), screens.end(),
                                     [&](const auto &s) { return s.uid == gone.id; });
        if (it != screens.end()) {
            removedMode = it->modeid;
            rtraceLog(2, "RRtcExtenderManager::extenderDisconnect_v2:deNetScreen::modeId:{0}",
                      removedMode);
            c->deviceTable()->deNetScreen(gone.id);
            for (auto next = it + 1; next != screens.end(); ++next) {
                next->modeid = std::max(kFirstModeId, next->modeid - 1);
                c->deviceTable()->updateNetScreen(next->uid, *next);
                rtraceLog(2,
                          "RRtcExtenderManager::extenderDisconnect_v2:updateNetScreen::modeId:{0}, "
                          "uId:{1}, ip:{2}",
                          next->modeid, next->uid, next->ip);
                moved.push_back(*next);
            }
        }
    }
    // The user interface and the other managers are told outside the
    // registry lock, so none of them can wait on it.
    for (const auto &screen : moved)
        pushModechagne(screen);
    if (removedMode != 0) {
        if (RRtcModeManagerSeam *modes = ctrl ? ctrl->getModeMgr() : nullptr)
            modes->removeScreen(removedMode);
        if (RRtcSelectionThreadSeam *thread = ctrl ? ctrl->getVideoThread() : nullptr)
            thread->extrlDisconnect(removedMode);
        if (RRtcModeManagerSeam *modes = ctrl ? ctrl->getModeMgr() : nullptr)
            modes->removeScreenFinished();
    }
    releaseUid(gone.id);
    return response;
}

slothjson::RMessageResponse_t RRtcExtenderManager::extenderDiswork(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RHandOper_t request;
    if (!slothjson::load_from_string(msg->data, request))
        return RMessageTool::paramerror_result(*msg);
    if (RRazUvodaCache *c = cache())
        c->deviceTable()->updateDisNetScreen(request.ivalue, request.bvalue);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, msg->data);
}

bool RRtcExtenderManager::addNetExternder(slothjson::RMessage_t *msg)
{
    if (!msg)
        return false;
    // A body that is no screen, or a screen the layout refused, adds
    // nothing and is no success.
    slothjson::RScreen_t screen;
    if (!slothjson::load_from_string(msg->data, screen)) {
        rtraceLog(3, "RRtcExtenderManager::addNetExternder::refused a screen that does not load");
        return false;
    }
    const std::string &ip = screen.options.ip_options.ip;
    if (!ip.empty() && !isLocalAddress(ip)) {
        rtraceLog(3, "RRtcExtenderManager::addNetExternder::refused address {0}", ip);
        return false;
    }
    RRtcModeManagerSeam *modes = masterCtrl() ? masterCtrl()->getModeMgr() : nullptr;
    return modes && modes->addScreen(screen);
}

bool RRtcExtenderManager::removeExtender(slothjson::RMessage_t *msg)
{
    if (!msg)
        return false;
    slothjson::RScreen_t screen;
    if (!slothjson::load_from_string(msg->data, screen))
        return false;
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcModeManagerSeam *known = ctrl ? ctrl->getModeMgr() : nullptr;
    // Only a screen the layout holds under that id and mode is removed.
    if (!known || known->selectScreenById(screen.id).options.modeid != screen.options.modeid ||
        screen.options.modeid < kFirstModeId)
        return false;
    if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
        modes->removeScreen(screen.options.modeid);
    if (RRtcSelectionThreadSeam *thread = ctrl ? ctrl->getVideoThread() : nullptr)
        thread->extrlDisconnect(screen.options.modeid);
    if (RRtcModeManagerSeam *modes = ctrl ? ctrl->getModeMgr() : nullptr)
        modes->removeScreenFinished();
    return true;
}

void RRtcExtenderManager::exchangedScreen(const slothjson::RUId2ModeIds_t &pairs)
{
    RRazUvodaCache *c = cache();
    RRtcModeManagerSeam *modes = masterCtrl() ? masterCtrl()->getModeMgr() : nullptr;
    if (!c || !modes)
        return;
    int keptStyle = 0;
    for (const auto &pair : pairs.uid2modeids) {
        if (c->is4K())
            c->updateNetScreenModeByUid(pair.uid, pair.modeid);
        if (pair.modeid == kFirstModeId)
            keptStyle = modes->selectModeStyle(kFirstModeId);
    }
    for (const auto &pair : pairs.uid2modeids) {
        slothjson::RScreen_t screen = modes->selectScreenById(pair.uid);
        modes->updateModeStyleByModeId(pair.modeid, pair.modeid == kFirstModeId ? keptStyle : 1);
        screen.options.modeid = pair.modeid;
        modes->storeScreen(screen);
        sendExtenderChanged(pair.uid);
    }
}

void RRtcExtenderManager::pushModechagne(const slothjson::RNetScreen_t &screen)
{
    slothjson::RMessage_t msg;
    msg.header = fixedHeader();
    msg.header.traces.push_back("test");
    msg.data = clientBody(screen.uid, screen.macAddr, screen.scrennName, screen.modeid);
    push_msg_to_davevo(&msg);
}

void RRtcExtenderManager::sendExtenderChanged(int uid)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    std::string data;
    RRtcModeManagerSeam *modes = masterCtrl() ? masterCtrl()->getModeMgr() : nullptr;
    if (c->is4K())
        slothjson::dump_to_string(c->selectNetScreenByUid(uid), data);
    else if (modes)
        slothjson::dump_to_string(modes->selectScreenById(uid), data);
    rtraceLog(2, "RRtcExtenderManager::sendExtenderChanged:data:{0}", data);
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", RTopic::kEpExtenderChangemodeid, "davevo",
                                      "razuvoda", RMessage::eSchemaV1, RMessage::eActionUpdate),
        data);
    push_msg_to_davevo(&msg);
}

} // namespace RRtc
} // namespace Zq
