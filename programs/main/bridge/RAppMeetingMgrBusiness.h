#pragma once

#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <string>

class RAppProcess;
class RDaveVOClient;

// Turns the meeting page's start, join and leave requests into calls of the
// meeting client, answers its questions about the current meeting and hands
// the settings pages' display options to the meeting client.
class RAppMeetingMgrBusiness : public QObject, public Zq::RRtc::RRtcBusiness
{
    Q_OBJECT
public:
    // One line of the "videoencodelevel" group of config/davevo.ini.
    struct EncodeLevel
    {
        quint32 width = 0;
        quint32 height = 0;
        quint32 frameRate = 0;
        QString name;
        quint32 fifth = 0;
        quint32 sixth = 0;
    };

    // iniFile: empty means config/davevo.ini in the program folder; bridge:
    // where the business is reached (the invitation information).
    RAppMeetingMgrBusiness(Zq::RRtc::RRtcBusinessConfig config, RDaveVOClient *client,
                           RAppProcess *bridge = nullptr, const QString &iniFile = QString());
    ~RAppMeetingMgrBusiness() override;

    std::string sign() override;

    void joinMeeting(const slothjson::RMessage_t &request);
    void startMeeting(const slothjson::RMessage_t &request);
    void leaveCallIn();
    slothjson::RMessage_t getMeetingState();
    // No answer (nullopt) where the business cache or the meeting client
    // needed for it is missing.
    std::optional<slothjson::RMessage_t> getConferenceId();
    // Asks the meeting client whether the meeting needs a password and returns at once; the
    // answer ("meeting:gethaspwd") is pushed through `bridge` on the GUI thread when the service
    // has answered, if both this manager and the bridge are still there. False, and nothing
    // pushed, without a meeting number, a meeting client or a bridge.
    bool askHasPassword(const slothjson::RMessage_t &request, RAppProcess *bridge);
    std::optional<slothjson::RMessage_t> getMeetingInfo();
    std::string getInviteShareText();
    std::string getInviteInfo(const slothjson::RMessage_t &request);
    std::string getClientCompanyConfig();
    void setVideoNameStyle(const slothjson::RMessage_t &request);
    void setPollDuration(const slothjson::RMessage_t &request);
    void showSettingPage(const slothjson::RMessage_t &request);

    // The room configuration's encode type for the configured video size.
    int videoEncodeLevel() const;
    const QVector<EncodeLevel> &encodeLevels() const { return m_levels; }

private:
    void loadVideoEncodeLevels();
    void pushPollDuration();
    slothjson::RMessage_t reply(const char *endpoint, const std::string &data) const;

    // What an answer of the meeting client's worker thread is queued to: this manager (on the
    // GUI thread) while it lives. The destructor clears it under the lock, so no answer is
    // queued to it after; one already queued is dropped with the manager.
    struct AnswerRelay
    {
        Zq::RMutex lock;
        RAppMeetingMgrBusiness *manager ZQ_GUARDED_BY(lock) = nullptr;
    };

    RDaveVOClient *const m_client;
    const Zq::RRtc::RRtcBusinessConfig m_config;
    RAppProcess *const m_bridge;
    const QString m_iniFile;
    QVector<EncodeLevel> m_levels;
    const std::shared_ptr<AnswerRelay> m_relay = std::make_shared<AnswerRelay>();
};
