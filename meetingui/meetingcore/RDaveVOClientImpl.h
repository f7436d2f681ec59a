#pragma once

#include "meetingui/meetingcore/VideoClient.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"

#include "mivarex_export.h"

class ZQPaasEngine;

namespace Zq::RDaveVOPresenter {

// The client behind VideoClient: turns its texts into the engine's records,
// reports the engine's results to the host's callback (nothing when none is
// set), and forwards nothing before the first initialize made the engine.
class MIVAREX_EXPORT RDaveVOClientImpl : public VideoClient, public ZQPaasEngineCallBack
{
public:
    RDaveVOClientImpl();
    ~RDaveVOClientImpl() override;

    void initialize(const ClientConfiguration &configuration) override;
    void startMeeting(const QString &userName, bool isProScreen, bool isCameraOn,
                      bool micOn) override;
    void joinMeeting(const QString &userName, const QString &roomId, const QString &password,
                     bool isProScreen, bool isCameraOn, bool reserved, bool micOn,
                     const QString &companyId) override;
    void leaveMeeting() override;
    void endMeeting() override;
    QString currentRoomId() override;
    void setCallBack(VideoClientCallBack *callBack) override { m_callBack = callBack; }
    void showSettingPage(int x, int y, int width, int height, bool show) override;
    void reservedOperation(std::string, FourTextRecord) override {}
    void logoutPushServer() override;

    virtual bool quitModule();
    virtual bool engineLogOutPushServer();
    virtual bool isInMeeting();
    virtual bool hasRoomPassword(const std::string &first, const std::string &roomId);
    virtual void changeVideoFontSize(int size);
    virtual void changeVideoFontColor(const QColor &colour);
    virtual void changeVideoBackgroundColor(const QColor &colour);
    virtual void setRoomPollDurationTime(int time);
    virtual void *reservedFirst() { return nullptr; }
    virtual void *reservedSecond() { return nullptr; }
    virtual void *reservedThird() { return nullptr; }
    virtual void setAccount(const QString &account);
    virtual std::string deviceSettingText();

    void joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &room) override;
    void leaveMeetingCallback(zqpaas::RResult result) override;
    void endMeetingCallback(zqpaas::RResult result) override;
    void showInviteWgtCallback(std::string text) override;
    void pushServerRecvMsgCallback(const std::string &message) override;
    void pushServerIsConnectedCallback(bool connected) override;
    void cancelAppQuitConferenceCallback() override {}

    ZQPaasEngine *engine() const { return m_engine; }
    // The encode type of the picture size the program folder's
    // "config/davevo.ini" asks for: 960x540 0, 1280x720 1, 1920x1080 2, else 0.
    static int resolutionIndex();

protected:
    // The engine the first initialize takes: the process's.
    virtual ZQPaasEngine *makeEngine();

private:
    ZQPaasEngine *m_engine = nullptr;
    VideoClientCallBack *m_callBack = nullptr;
};

} // namespace Zq::RDaveVOPresenter
