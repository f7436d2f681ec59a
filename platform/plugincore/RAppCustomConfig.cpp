#include "platform/plugincore/RAppCustomConfig.h"

RAppCustomConfig::RAppCustomConfig() = default;

RAppCustomConfig::~RAppCustomConfig() = default;

RAppCustomConfig *RAppCustomConfig::getInstance()
{
    static RAppCustomConfig *config = new RAppCustomConfig();
    return config;
}

std::string RAppCustomConfig::customConfig() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_customConfig;
}

void RAppCustomConfig::setRazuvodaInterface(Zq::RAppBusiness::RRazuvodaInterface *face)
{
    Zq::RMutexLocker lock(m_mutex);
    m_face = face;
}

Zq::RAppBusiness::RRazuvodaInterface *RAppCustomConfig::razuvodaInterface() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_face;
}

void RAppCustomConfig::setConfigGroupName(const std::string &groupName)
{
    Zq::RMutexLocker lock(m_mutex);
    m_groupName = groupName;
}

std::string RAppCustomConfig::configGroupName() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_groupName;
}

void RAppCustomConfig::setCustomConfig(const std::string &text)
{
    Zq::RMutexLocker lock(m_mutex);
    m_customConfig = text;
}

// Branding texts: this build carries none, so the windows keep their own.
std::string RAppCustomConfig::getTitleIcon() const
{
    return std::string();
}

std::string RAppCustomConfig::getWindowIcon() const
{
    return std::string();
}

std::string RAppCustomConfig::getAppTitle() const
{
    return std::string();
}

std::string RAppCustomConfig::getClientInd() const
{
    return std::string();
}
