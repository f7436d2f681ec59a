#pragma once

#include "messages/RApp_t.h"
#include "messages/RFtpServerInfo_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcshared_export.h"

#include <map>
#include <string>

namespace Zq {
class RConfigManager;
}

namespace Zq::RRtc {

class RRtcAppConfig;

// The application's settings inside the business library. At construction it
// reads the stored settings (login, invitation, file transfer, local screen,
// meeting, screen, video selection, product, FTP server) from the cache's
// configuration store into the cache, and hands the application XML
// configuration to the cache. Afterwards it answers the configuration topics:
// settings out as JSON text, new settings in, the persistent ones written
// back to the store; groups, modules and properties of the XML configuration
// read and changed.
//
// Takes no lock of its own: it runs on the thread of the configuration
// process, and the cache's tables lock themselves.
class RTCSHARED_EXPORT RRtcConfigMgrBusiness : public RRtcBusiness
{
public:
    // `appConfig` is the master control's XML configuration (not owned; null
    // when there is none).
    RRtcConfigMgrBusiness(RRtcBusinessConfig config, RRtcAppConfig *appConfig);
    RRtcConfigMgrBusiness(const RRtcConfigMgrBusiness &other) = default;
    RRtcConfigMgrBusiness &operator=(const RRtcConfigMgrBusiness &other) = delete;
    ~RRtcConfigMgrBusiness() override;

    std::string sign() override;

    virtual std::string configs();
    virtual void reset();

    virtual slothjson::RMessageResponse_t getAppConfig(slothjson::RMessage_t *request);
    virtual bool updateAppConfig(const std::string &data);
    virtual bool removeAppConfig(const std::string &data);
    virtual slothjson::RMessageResponse_t getLoginConfig(slothjson::RMessage_t *request);
    virtual bool updateLoginConfig(const std::string &data);
    virtual bool removeLoginConfig(const std::string &data);
    virtual slothjson::RMessageResponse_t getInviteConfig(slothjson::RMessage_t *request);
    virtual bool updateInviteConfig(const std::string &data);
    virtual bool removeInviteConfig(const std::string &data);
    virtual slothjson::RMessageResponse_t getFtpConfig(slothjson::RMessage_t *request);
    virtual bool updateFtpConfig(const std::string &data);
    virtual bool removeFtpConfig(const std::string &data);
    virtual slothjson::RMessageResponse_t getMeetConfig(slothjson::RMessage_t *request);
    virtual bool updateMeetConfig(const std::string &data);
    virtual bool removeMeetConfig(const std::string &data);
    virtual slothjson::RMessageResponse_t getFtpServerConfig(slothjson::RMessage_t *request);
    virtual bool updateFtpServerConfig(const std::string &data);
    virtual bool removeFtpServerConfig(const std::string &data);

    virtual slothjson::RMessageResponse_t getGroupsConfig(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getGroupConfigById(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getModulesConfig(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getModuleConfigById(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getModuleProps(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getModulePropsById(slothjson::RMessage_t *request);

    virtual bool updatetModuleProps(const std::string &parent, const std::string &group,
                                    const std::string &module,
                                    const std::map<std::string, std::string> &props);
    virtual bool updateModuleProps(const std::string &data);
    virtual bool updateModulePropsById(const std::string &data);
    virtual bool updateModulePropsById(const std::string &parent, const std::string &group,
                                       const std::string &module, const std::string &prop,
                                       const std::string &value);
    virtual bool updateLocalScreenConfig(const std::string &data);

    // Not virtual: reads the store's "localscreen" "show_local" into the
    // cache's application options of id 0.
    void readLocalScreenConfig();

private:
    Zq::RConfigManager *store();
    void readAppXmlConfig();
    void readProductConfig();
    void readAppConfig();
    void readFtpServerConfig();
    bool writeLoginConfig(const slothjson::RLoginOptions_t &options);
    bool writeInviteConfig(const slothjson::RInviteOptions_t &options);
    bool writeFtpConfig(const slothjson::RFtpOptions_t &options);
    bool writeLocalScreenConfig(const slothjson::RLocalScreenOptions_t &options);
    bool writeMeetConfig(const slothjson::RMeetOptions_t &options);
    bool writeFtpServerConfig(const slothjson::RFtpServerInfo_t &info);

    // Set at construction, read on the configuration process's thread.
    RRtcAppConfig *const m_appConfig;
};

} // namespace Zq::RRtc
