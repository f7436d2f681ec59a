#pragma once

#include "platform/plugincore/RPluginConfig.h"

#include <atomic>

class RAppProcess;

// The main program's plug-in configuration: what the host hands every module
// and page plug-in. It creates the bridge and hands it out as the message
// process; it is never destroyed before the process ends.
class RAppPluginConfig : public RPluginConfig
{
public:
    RAppPluginConfig();
    ~RAppPluginConfig() override;

    RQtProcess *messageProcess() override;
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override;

    RAppProcess *process() const { return m_process; }
    void setAddressBookInterface(Zq::RAppBusiness::RRtcAddressBookInterface *addressBook);

private:
    RAppProcess *m_process = nullptr;
    // Set and cleared on the GUI thread, read also by the plug-ins' worker
    // threads.
    std::atomic<Zq::RAppBusiness::RRtcAddressBookInterface *> m_addressBook{nullptr};
};
