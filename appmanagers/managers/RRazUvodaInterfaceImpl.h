#pragma once

#include "appmanagers/managers/RRazUvoda.h"
#include "donquil_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"

#include <memory>
#include <vector>

namespace Zq::RAppBusiness {

// The one facade: owns the control core (cache, error table) and the
// application business's master control over that cache. Requests go to the
// master control on the caller's thread; replies to "davevo" and pushes come
// back through the RDaveVOCallback side and reach every message callback.
//
// Threads: requests on any caller's thread; pushes on the thread that makes
// them (often a REST request thread). The callback lists are under m_lock;
// a delivery walks a copy taken under it, so a callback may be registered
// while pushes flow.
class DONQUIL_EXPORT RRazUvodaInterfaceImpl : public RRazuvodaInterface,
                                              public RRtc::RDaveVOCallback
{
public:
    RRazUvodaInterfaceImpl();
    // The three-argument form builds the same facade; the folders and the
    // trace flag are the factory's business.
    RRazUvodaInterfaceImpl(const std::string &appDir, const std::string &logDir, bool trace);
    ~RRazUvodaInterfaceImpl() override;
    RRazUvodaInterfaceImpl(const RRazUvodaInterfaceImpl &) = delete;
    RRazUvodaInterfaceImpl &operator=(const RRazUvodaInterfaceImpl &) = delete;

    void inputLocalVideoStream(RFrame *frame, int kind) override;
    int setVideoRawStream(RFrame *frame) override;
    void addAVCallback(RRazUvodaAVCallback *cb) override;
    void removeAVCallback(RRazUvodaAVCallback *cb) override;
    void addMsgCallback(RRazUvodaMsgCallback *cb) override;
    void removeMsgCallback(RRazUvodaMsgCallback *cb) override;
    std::string handleRMessage(const std::string &json) override;
    void setLangue(bool chinese) override;
    void setSetting(const RBrokerSetting &setting) override;
    RBrokerSetting setting() const override;
    RRtc::RRtcControl *boxPcontrol() override;
    RAppMasterControl *masterControl() override;
    void addSubscriber(RRtc::RMessageSubscriberInterface *subscriber) override;
    void addInterceptor(RRtc::RMessageInterceptorInterface *interceptor) override;
    void addRoute(const std::string &topic, RRtc::RMessageProcessorInterface *processor) override;

    // ---- RDaveVOCallback ----
    slothjson::RMessageResponse_t recv_msg(const std::string &json) override;
    int recv_push_msg(const slothjson::RMessage_t &msg) override;
    using RRtc::RDaveVOCallback::onVideoDataRecieved;
    int onVideoDataRecieved(int termId, int source, int flag, unsigned char *y, unsigned char *u,
                            unsigned char *v, int width, int height) override;

private:
    std::vector<RRazUvodaMsgCallback *> msgCallbacks() const;

    mutable RMutex m_lock;
    std::vector<RRazUvodaMsgCallback *> m_msgCallbacks ZQ_GUARDED_BY(m_lock);
    std::vector<RRazUvodaAVCallback *> m_avCallbacks ZQ_GUARDED_BY(m_lock);
    // Created in the constructor, destroyed in the reverse order; const between.
    std::unique_ptr<RRtc::RRtcControl> m_control;
    std::unique_ptr<RAppMasterControl> m_master;
};

} // namespace Zq::RAppBusiness
