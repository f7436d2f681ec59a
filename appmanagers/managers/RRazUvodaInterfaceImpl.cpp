// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RRazUvodaInterfaceImpl.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>

namespace Zq::RAppBusiness {

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

RRazUvodaInterfaceImpl::RRazUvodaInterfaceImpl()
    : m_control(std::make_unique<RRtc::RRtcControl>(RRtc::RRtcControl::Engine::None))
{
    // The control core holds the cache (and its error table); the
    // application business's master control works over that cache.
    RRtc::RRazUvodaCache *cache =
        m_control->masterCtrl() ? m_control->masterCtrl()->cache() : nullptr;
    m_master = std::make_unique<RAppMasterControl>(cache);
    m_master->setDaveVOCallback(this);
}

RRazUvodaInterfaceImpl::RRazUvodaInterfaceImpl(const std::string &, const std::string &, bool)
    : RRazUvodaInterfaceImpl()
{}

RRazUvodaInterfaceImpl::~RRazUvodaInterfaceImpl()
{
    // The master control (and its REST threads) goes before the control core
    // whose cache it uses.
    m_master->setDaveVOCallback(nullptr);
    m_master.reset();
    m_control.reset();
    RMutexLocker lock(m_lock);
    m_msgCallbacks.clear();
    m_avCallbacks.clear();
}

void RRazUvodaInterfaceImpl::inputLocalVideoStream(RFrame *, int) {}

int RRazUvodaInterfaceImpl::setVideoRawStream(RFrame *)
{
    return 0;
}

void RRazUvodaInterfaceImpl::addAVCallback(RRazUvodaAVCallback *cb)
{
    RMutexLocker lock(m_lock);
    if (cb && std::find(m_avCallbacks.begin(), m_avCallbacks.end(), cb) == m_avCallbacks.end())
        m_avCallbacks.push_back(cb);
}

void RRazUvodaInterfaceImpl::removeAVCallback(RRazUvodaAVCallback *cb)
{
    RMutexLocker lock(m_lock);
    m_avCallbacks.erase(std::remove(m_avCallbacks.begin(), m_avCallbacks.end(), cb),
                        m_avCallbacks.end());
}

void RRazUvodaInterfaceImpl::addMsgCallback(RRazUvodaMsgCallback *cb)
{
    RMutexLocker lock(m_lock);
    if (cb && std::find(m_msgCallbacks.begin(), m_msgCallbacks.end(), cb) == m_msgCallbacks.end())
        m_msgCallbacks.push_back(cb);
}

void RRazUvodaInterfaceImpl::removeMsgCallback(RRazUvodaMsgCallback *cb)
{
    RMutexLocker lock(m_lock);
    m_msgCallbacks.erase(std::remove(m_msgCallbacks.begin(), m_msgCallbacks.end(), cb),
                         m_msgCallbacks.end());
}

std::vector<RRazUvodaMsgCallback *> RRazUvodaInterfaceImpl::msgCallbacks() const
{
    RMutexLocker lock(m_lock);
    return m_msgCallbacks;
}

std::string RRazUvodaInterfaceImpl::handleRMessage(const std::string &json)
{
    RMessage_t msg;
    if (!slothjson::load_from_string(json, msg))
        msg = RMessage_t();
    // Text from the program's side may not speak as the engine or as the
    // business itself: the sender is set by where the request came from.
    const RMessageResponse_t reply =
        m_master->handleOutsideRMessage(msg, RRtc::RRtcMasterControl::SenderClass::UserInterface);
    std::string text;
    slothjson::dump_to_string(reply, text);
    return text;
}

void RRazUvodaInterfaceImpl::setLangue(bool chinese)
{
    if (RRtc::RRazUvodaCache *cache = m_master->cache())
        cache->setLanguageChinese(chinese);
}

void RRazUvodaInterfaceImpl::setSetting(const RBrokerSetting &setting)
{
    m_master->setSetting(setting);
}

RBrokerSetting RRazUvodaInterfaceImpl::setting() const
{
    return m_master->setting();
}

RRtc::RRtcControl *RRazUvodaInterfaceImpl::boxPcontrol()
{
    return m_control.get();
}

RAppMasterControl *RRazUvodaInterfaceImpl::masterControl()
{
    return m_master.get();
}

void RRazUvodaInterfaceImpl::addSubscriber(RRtc::RMessageSubscriberInterface *subscriber)
{
    m_master->addSubscriber(subscriber);
}

void RRazUvodaInterfaceImpl::addInterceptor(RRtc::RMessageInterceptorInterface *interceptor)
{
    m_master->addInterceptor(interceptor);
}

void RRazUvodaInterfaceImpl::addRoute(const std::string &topic,
                                      RRtc::RMessageProcessorInterface *processor)
{
    m_master->addRoute(topic, processor);
}

RMessageResponse_t RRazUvodaInterfaceImpl::recv_msg(const std::string &json)
{
    RMessage_t msg;
    if (!slothjson::load_from_string(json, msg))
        msg = RMessage_t();
    const RMessageResponse_t reply =
        RMessage::RMessageTool::make_code_response(msg, 100, std::string());
    for (RRazUvodaMsgCallback *cb : msgCallbacks())
        cb->on_recv_push_msg(json);
    return reply;
}

int RRazUvodaInterfaceImpl::recv_push_msg(const RMessage_t &msg)
{
    std::string text;
    slothjson::dump_to_string(msg, text);
    for (RRazUvodaMsgCallback *cb : msgCallbacks())
        cb->on_recv_push_msg(text);
    return 0;
}

int RRazUvodaInterfaceImpl::onVideoDataRecieved(int termId, int source, int flag, unsigned char *y,
                                                unsigned char *u, unsigned char *v, int width,
                                                int height)
{
    std::vector<RRazUvodaAVCallback *> callbacks;
    {
        RMutexLocker lock(m_lock);
        callbacks = m_avCallbacks;
    }
    for (RRazUvodaAVCallback *cb : callbacks)
        cb->onVideoData(termId, source, flag, y, u, v, width, height);
    return 0;
}

} // namespace Zq::RAppBusiness
