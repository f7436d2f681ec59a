#pragma once

#include "brokers/RBrokerSetting.h"
#include "donquil_export.h"

#include <string>

namespace Zq::RRtc {
class RRtcControl;
class RMessageSubscriberInterface;
class RMessageInterceptorInterface;
class RMessageProcessorInterface;
} // namespace Zq::RRtc

namespace Zq::RAppBusiness {

class RAppMasterControl;
class RRtcAddressBookInterface;

// A video frame handed to the library; the application business never reads it.
class DONQUIL_EXPORT RFrame
{
public:
    virtual ~RFrame();
};

// Receives the library's pushes as JSON texts, on the thread that made them.
class DONQUIL_EXPORT RRazUvodaMsgCallback
{
public:
    virtual ~RRazUvodaMsgCallback();
    virtual int on_recv_push_msg(const std::string &json) = 0;
};

// Receives raw video data.
class DONQUIL_EXPORT RRazUvodaAVCallback
{
public:
    virtual ~RRazUvodaAVCallback();
    virtual int onVideoData(int a, int b, int c, unsigned char *p1, unsigned char *p2,
                            unsigned char *p3, int d, int e) = 0;
    virtual int onAudioData(const unsigned char *data, int size) = 0;
};

// Where the main program enters the application business: bus requests as
// JSON texts in, replies out; pushes through the registered callbacks.
class DONQUIL_EXPORT RRazuvodaInterface
{
public:
    virtual ~RRazuvodaInterface();
    virtual void inputLocalVideoStream(RFrame *frame, int kind) = 0;
    virtual int setVideoRawStream(RFrame *frame) = 0;
    virtual void addAVCallback(RRazUvodaAVCallback *cb) = 0;
    virtual void removeAVCallback(RRazUvodaAVCallback *cb) = 0;
    virtual void addMsgCallback(RRazUvodaMsgCallback *cb) = 0;
    virtual void removeMsgCallback(RRazUvodaMsgCallback *cb) = 0;
    virtual std::string handleRMessage(const std::string &json) = 0;
    virtual void setLangue(bool chinese) = 0;
    virtual void setSetting(const RBrokerSetting &setting) = 0;
    virtual RBrokerSetting setting() const = 0;
    virtual RRtc::RRtcControl *boxPcontrol();
    virtual RAppMasterControl *masterControl() = 0;
    virtual void addSubscriber(RRtc::RMessageSubscriberInterface *subscriber) = 0;
    virtual void addInterceptor(RRtc::RMessageInterceptorInterface *interceptor) = 0;
    virtual void addRoute(const std::string &topic,
                          RRtc::RMessageProcessorInterface *processor) = 0;
};

// The factory of the facade and of the address-book facade.
class DONQUIL_EXPORT RRazUvoda
{
public:
    RRazUvoda() = delete;
    static RRazuvodaInterface *createInterface();
    // Sets the application and log folders and the trace level (info when
    // `trace`, off otherwise), then makes a facade like the one above.
    static RRazuvodaInterface *createInterface(const std::string &appDir, const std::string &logDir,
                                               bool trace);
    static void destoryInterface(RRazuvodaInterface *facade);
    // The address-book facade over the facade's master control.
    static RRtcAddressBookInterface *createAddressBookInterface(RAppMasterControl *master);
    static void destoryAddressBookInterface(RRtcAddressBookInterface *facade);
};

} // namespace Zq::RAppBusiness
