#pragma once

#include "platform/corelib/RMutex.h"

#include <map>
#include <string>

#include "cadrimo_export.h"

namespace Zq {
namespace RAppBusiness {
class RRazuvodaInterface;
} // namespace RAppBusiness
} // namespace Zq

// The process-wide custom configuration of a branded build: the business
// interface it reads from, the configuration group it reads, and the custom
// configuration text handed to the meeting client with the account.
class CADRIMO_EXPORT RAppCustomConfig
{
public:
    static RAppCustomConfig *getInstance();

    // The custom configuration text (empty until one is set).
    virtual std::string customConfig() const;
    virtual ~RAppCustomConfig();

    void setRazuvodaInterface(Zq::RAppBusiness::RRazuvodaInterface *face);
    Zq::RAppBusiness::RRazuvodaInterface *razuvodaInterface() const;
    void setConfigGroupName(const std::string &groupName);
    std::string configGroupName() const;
    void setCustomConfig(const std::string &text);

    // The branding texts, by key: "titleicon", "windowicon", "trayicon"
    // (files relative to the program folder), "apptitle", "appname_cn",
    // "appname_en", "clientind", "loadinganimation". The shell fills them
    // from the shipped configuration; an absent key answers "" and the
    // windows keep their own.
    void setTexts(const std::map<std::string, std::string> &texts);

    std::string getTitleIcon() const;
    std::string getWindowIcon() const;
    // The page plug-ins' name for the window icon: the same path, relative
    // to the program folder.
    std::string iconPath() const;
    std::string getTrayIcon() const;
    std::string getAppTitle() const;
    // The application's name for a Chinese and for an English interface.
    std::string getAppNameCn() const;
    std::string getAppNameEn() const;
    std::string getClientInd() const;
    std::string getLoadingAnimation() const;

private:
    RAppCustomConfig();
    std::string text(const char *key) const;

    // Set and read from any thread.
    mutable Zq::RMutex m_mutex;
    Zq::RAppBusiness::RRazuvodaInterface *m_face ZQ_GUARDED_BY(m_mutex) = nullptr;
    std::string m_groupName ZQ_GUARDED_BY(m_mutex);
    std::string m_customConfig ZQ_GUARDED_BY(m_mutex);
    std::map<std::string, std::string> m_texts ZQ_GUARDED_BY(m_mutex);
};
