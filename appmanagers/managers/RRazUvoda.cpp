#include "appmanagers/managers/RRazUvoda.h"

#include "appmanagers/managers/RRazUvodaInterfaceImpl.h"
#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"

#include <cstdlib>
#include <new>

namespace Zq::RAppBusiness {

RFrame::~RFrame() = default;
RRazUvodaMsgCallback::~RRazUvodaMsgCallback() = default;
RRazUvodaAVCallback::~RRazUvodaAVCallback() = default;
RRazuvodaInterface::~RRazuvodaInterface() = default;

RRtc::RRtcControl *RRazuvodaInterface::boxPcontrol()
{
    return nullptr;
}

RRazuvodaInterface *RRazUvoda::createInterface()
{
    return new (std::nothrow) RRazUvodaInterfaceImpl();
}

RRazuvodaInterface *RRazUvoda::createInterface(const std::string &appDir, const std::string &logDir,
                                               bool trace)
{
    if (!appDir.empty())
        ::setenv(RApp::appDirEnvName(), appDir.c_str(), 1);
    RApp::setLogDirEx(logDir);
    RLog::init(logDir);
    RLog::setTraceLevel(trace ? 2 : 6);
    return new (std::nothrow) RRazUvodaInterfaceImpl(appDir, logDir, trace);
}

void RRazUvoda::destoryInterface(RRazuvodaInterface *facade)
{
    delete facade;
}

RRtcAddressBookInterface *RRazUvoda::createAddressBookInterface(RAppMasterControl *master)
{
    return new (std::nothrow) RRtcAddressBookInterfaceImpl(master);
}

void RRazUvoda::destoryAddressBookInterface(RRtcAddressBookInterface *facade)
{
    delete facade;
}

} // namespace Zq::RAppBusiness
