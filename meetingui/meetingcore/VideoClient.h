#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <string>

#include "mivarex_export.h"

// The in-process meeting client for hosts that embed the meeting user
// interface: it drives the meeting engine directly (no pipes) and reports
// through the host's VideoClientCallBack. One client per process, made by
// getInstance; GUI thread only. In a namespace of its own: the plug-in core
// library has a host callback of the same name, and both may share a
// process.
namespace Zq::RDaveVOPresenter {

struct ClientConfiguration
{
    QString appId;
    QString companyId;
    QString secretKey;
    std::uint64_t userId = 0;
    QString domains;
    QString proxyDomains;
    QString token;
    // Not read: the engine is always given 0.
    std::int32_t clientType = 0;
    QString proxyCompanyId;
    QString domainVersion;
    QString linkType;
    QString appVer;
    QString appendInfo;
    QString userName;
    bool bUserProDomain = false;
    bool bEdgeGroup = false;
    bool bSupportSever6 = false;
};

struct FourTextRecord
{
    std::string first;
    std::string second;
    std::string third;
    std::string fourth;
};

class MIVAREX_EXPORT VideoClientCallBack
{
public:
    virtual void onJoinMeeting(bool success, const QString &confId, const QString &reason) = 0;
    virtual void onEnterWaitArea(bool success, const QString &confId, const QString &reason) = 0;
    virtual void onLeaveMeeting(bool success, int code, QString reason) = 0;
    // Never called by this client.
    virtual void onEndMeeting() = 0;
    virtual void onQuitModule() = 0;
    virtual void onShowInviteWidget(bool invisible) = 0;
    virtual void onPushServerMessage(const std::string &text) = 0;
    virtual void onPushServerConnected(bool connected) = 0;

protected:
    ~VideoClientCallBack() = default;
};

class MIVAREX_EXPORT VideoClient
{
public:
    virtual void initialize(const ClientConfiguration &configuration) = 0;
    virtual void startMeeting(const QString &userName, bool isProScreen, bool isCameraOn,
                              bool micOn) = 0;
    // `reserved` is not read.
    virtual void joinMeeting(const QString &userName, const QString &roomId,
                             const QString &password, bool isProScreen, bool isCameraOn,
                             bool reserved, bool micOn, const QString &companyId) = 0;
    virtual void leaveMeeting() = 0;
    virtual void endMeeting() = 0;
    virtual QString currentRoomId() = 0;
    virtual void setCallBack(VideoClientCallBack *callBack) = 0;
    virtual void showSettingPage(int x, int y, int width, int height, bool show) = 0;
    virtual void reservedOperation(std::string text, FourTextRecord record) = 0;
    virtual void logoutPushServer() = 0;

    // The process's client, made on the first call (and again after
    // destoryVideoClient).
    static VideoClient *getInstance();
    // Frees the client; the engine stays, no longer reporting to it.
    static void destoryVideoClient();

    static VideoClient *instance;

protected:
    VideoClient() = default;
    virtual ~VideoClient() = default;
    VideoClient(const VideoClient &) {}
    VideoClient &operator=(const VideoClient &) { return *this; }
};

} // namespace Zq::RDaveVOPresenter
