#pragma once

#include "meetingui/meetingcore/Param.h"
#include "platform/ipc/ZQPaasRecords.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QString>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The meeting's process-wide context: the facade's room-control and
// screen-share managers once an initialisation made them, and the answers
// to the role, room and user questions views and presenters ask (each with
// a fixed answer while no manager is known), the settings the host pushes
// (account, title bar, functions, service addresses), the skin names and the
// invitation text. GUI thread only; only the creation of the instance is
// synchronised.
class MIVAREX_EXPORT RDaveVOContext
{
public:
    static RDaveVOContext &instance();

    // Set-up and stored settings.
    void setEngine(std::shared_ptr<Param> param);
    std::shared_ptr<Param> param() const { return m_param; }
    void setDomains(const std::string &domains);
    void setProxyDomains(const std::string &domains) { m_proxyDomains = domains; }
    std::string domains() const { return m_domains; }
    std::string proxyDomains() const { return m_proxyDomains; }
    bool isDomainChanged() const { return m_domainChanged; }
    void setAccount(const std::string &account) { m_account = account; }
    std::string account() const { return m_account; }
    // The service address of the configuration, and the one in use: the
    // proxy address when the configuration asks for it (and has one).
    void setUseProxyDomains(bool use) { m_useProxyDomains = use; }
    std::string serverAddress() const { return m_domains; }
    std::string serverAddressInUse() const
    {
        return m_useProxyDomains && !m_proxyDomains.empty() ? m_proxyDomains : m_domains;
    }
    void setCustomConfig(const zqpaas::RPAASCustomConfig &config);
    zqpaas::RPAASCustomConfig customConfig() const { return m_customConfig; }
    void setFunctionConfig(const zqpaas::RPAASFunctionConfig &config) { m_functionConfig = config; }
    zqpaas::RPAASFunctionConfig functionConfig() const { return m_functionConfig; }
    void setProScreen(bool proScreen) { m_proScreen = proScreen; }
    bool isProScreen() const { return m_proScreen; }
    QString uiSkinName() const { return m_uiSkinName; }
    QString meetSkinName() const { return m_meetSkinName; }
    void setMeetSkinName(const QString &name) { m_meetSkinName = name; }
    // The layout window's chairman mode, which the video menu of a
    // chair-controlled meeting reads.
    void setHostLayoutMode(bool host) { m_hostLayoutMode = host; }
    bool isHostLayoutMode() const { return m_hostLayoutMode; }

    // Room-control queries.
    int userId(int kind) const;
    int localUserId() const { return userId(4); }
    int sharerUserId() const { return userId(0); }
    int chairUserId() const { return userId(5); }
    int focusUserId() const { return userId(1); }
    int exclusiveUserId() const;
    bool getUserInfo(int userId, rudvane::RUserInfo &info) const;
    bool getLocalUserInfo(rudvane::RUserInfo &info) const;
    bool getUserList(std::list<rudvane::RUserInfo> &list, int listType) const;
    bool getUserList(std::list<rudvane::RUserInfo> &list) const { return getUserList(list, 0); }
    bool getUserListOfType5(std::list<rudvane::RUserInfo> &list) const
    {
        return getUserList(list, 5);
    }
    bool getRoomInfo(rudvane::RRoomInfo &info) const;
    bool getRoomDetailInfo(rudvane::RRoomDetailInfo &info) const;
    std::string sharerName() const;
    bool isChair() const;
    bool isRollCalling() const;
    bool isAudioDisconnected() const;
    // Both answer yes while no room-control manager is known.
    bool isAudioConnected() const;
    int ownAudioState() const;
    int ownVideoState() const;
    void answerVideoControl(std::uint64_t userId, bool agree) const;
    void setVideoControlCmd(std::uint64_t userId, int command) const;

    // Derived answers: false when the manager or its query fails.
    bool isInMeeting() const { return roomStateIs(2); }
    bool isJoiningRoom() const { return roomStateIs(1); }
    bool isReconnecting() const { return roomStateIs(8); }
    bool isAudience() const;
    bool isChairMode() const;
    bool isForceMute() const;
    bool isCoHost() const;
    bool isLocalHandUp() const;
    bool isLocalSpecialType() const;
    bool isLocalInWaitGroup() const;
    bool localHasAudioDevice() const;
    bool isLocalFocus() const { return localUserId() == focusUserId(); }
    bool isLocalSharing() const;
    bool isLocalSharer() const;

    // Screen-share queries.
    int shareState() const;
    bool isShareStateNone() const;
    bool isShareStateActive() const;
    bool getCasRecvScreenConfig(rudvane::RCasRecvScreenConfig &config) const;

    // Invitation: the service's template with its labels' placeholders, and
    // the template filled with the room's values.
    QString inviteTemplateFields(QString &inviteCodeKey, QString &joinLinkText,
                                 QString &browserLinkText, QString &confPwdKey,
                                 QString &chairmanKey, QString &startTimeKey, QString &confIdKey,
                                 QString &subjectKey) const;
    bool inviteText(QString &text, bool &flag) const;

    // Back to the state of a fresh context: no managers, no settings (tests).
    void reset();

private:
    RDaveVOContext();
    bool roomStateIs(int state) const;
    bool localInfo(rudvane::RUserInfo &info) const { return getLocalUserInfo(info); }

    std::shared_ptr<Param> m_param;
    rudvane::RRoomControlMgr *m_roomControlMgr = nullptr;
    rudvane::RRScreenShareMgr *m_screenShareMgr = nullptr;
    std::string m_domains;
    std::string m_proxyDomains;
    std::string m_account;
    bool m_useProxyDomains = false;
    bool m_proScreen = false;
    zqpaas::RPAASCustomConfig m_customConfig;
    zqpaas::RPAASFunctionConfig m_functionConfig;
    bool m_domainChanged = true;
    QString m_uiSkinName;
    QString m_meetSkinName;
    bool m_hostLayoutMode = false;
};

} // namespace Zq::RDaveVOPresenter
