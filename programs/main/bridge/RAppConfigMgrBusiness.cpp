/*
 * Holds one flag in memory under a mutex and mirrors it to the ini file. Construction reads the
 * file and writes the result straight back. After that, read requests are served from memory, and
 * a write request changes memory first and then the file.
 */
#include "programs/main/bridge/RAppConfigMgrBusiness.h"
#include "platform/corelib/RApp.h"
#include "qtcore/helpers/RIniSettings.h"

#include "messages/RMessage_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "programkit/messagetool/RMessageTool.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

namespace {
const char kCloseToTrayKey[] = "/generalsetting/closeToTray";
} // namespace

RAppConfigMgrBusiness::RAppConfigMgrBusiness(Zq::RRtc::RRtcBusinessConfig config,
                                             const QString &iniFile)
    : RRtcBusiness(config)
    , m_iniFile(iniFile.isEmpty()
                    ? QString::fromStdString(Zq::RApp::appDir()) + "/config/davevo.ini"
                    : iniFile)
{
    // A virtual call made in a constructor runs this class's loadConfig, not the override of a
    // derived class.
    loadConfig();
}

RAppConfigMgrBusiness::~RAppConfigMgrBusiness() = default;

std::string RAppConfigMgrBusiness::sign()
{
    return "RAppConfigMgrBusiness";
}

bool RAppConfigMgrBusiness::closeToTray() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_closeToTray;
}

void RAppConfigMgrBusiness::loadConfig()
{
    if (QFile::exists(m_iniFile)) {
        Wendrill::RIniSettings settings(m_iniFile);
        settings.setIniCodec("UTF-8");
        const QVariant value = settings.value(kCloseToTrayKey, QString());
        Zq::RMutexLocker lock(m_mutex);
        // A missing or empty entry counts as true; a stored "false" or "0" gives false through
        // QVariant::toBool.
        m_closeToTray = value.toString().isEmpty() ? true : value.toBool();
    } else {
        Zq::RMutexLocker lock(m_mutex);
        m_closeToTray = true;
    }
    saveConfig();
}

void RAppConfigMgrBusiness::saveConfig()
{
    // closeToTray takes and releases the lock itself, so the file work below runs without it.
    const bool value = closeToTray();
    Wendrill::RIniSettings settings(m_iniFile);
    settings.setIniCodec("UTF-8");
    settings.setValue(kCloseToTrayKey, value);
    settings.sync();
}

std::string RAppConfigMgrBusiness::getCloseState(const std::string &request)
{
    slothjson::RMessage_t msg;
    if (!slothjson::load_from_string(request, msg))
        return std::string();
    slothjson::RSingleValue_bool_t value;
    value.value = closeToTray();
    std::string data;
    slothjson::dump_to_string(value, data);
    std::string text;
    slothjson::dump_to_string(Zq::RMessage::RMessageTool::make_msg(msg.header, data), text);
    return text;
}

std::string RAppConfigMgrBusiness::setCloseState(const std::string &request)
{
    slothjson::RMessage_t msg;
    slothjson::RSingleValue_bool_t value;
    // Both decodes must succeed, in this order, because the flag sits inside msg.data; otherwise
    // memory and file stay as they were.
    if (slothjson::load_from_string(request, msg) && slothjson::load_from_string(msg.data, value)) {
        {
            // The inner block ends the lock before saveConfig, which takes the same mutex through
            // closeToTray.
            Zq::RMutexLocker lock(m_mutex);
            m_closeToTray = value.value;
        }
        saveConfig();
    }
    return request;
}
