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

void RAppCustomConfig::setTexts(const std::map<std::string, std::string> &texts)
{
    Zq::RMutexLocker lock(m_mutex);
    m_texts = texts;
}

std::string RAppCustomConfig::text(const char *key) const
{
    Zq::RMutexLocker lock(m_mutex);
    const auto it = m_texts.find(key);
    return it == m_texts.end() ? std::string() : it->second;
}

std::string RAppCustomConfig::getTitleIcon() const
{
    return text("titleicon");
}

std::string RAppCustomConfig::getWindowIcon() const
{
    return text("windowicon");
}

std::string RAppCustomConfig::iconPath() const
{
    return text("windowicon");
}

std::string RAppCustomConfig::getTrayIcon() const
{
    return text("trayicon");
}

std::string RAppCustomConfig::getAppTitle() const
{
    return text("apptitle");
}

std::string RAppCustomConfig::getAppNameCn() const
{
    return text("appname_cn");
}

std::string RAppCustomConfig::getAppNameEn() const
{
    return text("appname_en");
}

std::string RAppCustomConfig::getClientInd() const
{
    return text("clientind");
}

std::string RAppCustomConfig::getLoadingAnimation() const
{
    return text("loadinganimation");
}
