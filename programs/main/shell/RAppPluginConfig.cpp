/*
 * Creates the bridge object without a parent and gives it up through deleteLater, while the
 * address book is only a borrowed pointer, published atomically and null until it is set.
 */
#include "programs/main/shell/RAppPluginConfig.h"

#include "programs/main/bridge/RAppProcess.h"

RAppPluginConfig::RAppPluginConfig()
    : m_process(new RAppProcess(nullptr))
{}

RAppPluginConfig::~RAppPluginConfig()
{
    if (m_process)
        m_process->deleteLater();
    m_process = nullptr;
}

RQtProcess *RAppPluginConfig::messageProcess()
{
    return m_process;
}

Zq::RAppBusiness::RRtcAddressBookInterface *RAppPluginConfig::addressBookInterface()
{
    return m_addressBook.load();
}

void RAppPluginConfig::setAddressBookInterface(
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBook)
{
    m_addressBook.store(addressBook);
}
