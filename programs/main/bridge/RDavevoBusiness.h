#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"

#include <QObject>

#include <string>

class RDaveVOClient;

// Answers the plug-ins' questions about the application state (0 nothing
// shown, 1 login window, 2 home page, 3 in a meeting), stores a new state and
// passes terminal invitations on to the meeting client.
class RDavevoBusiness : public QObject, public Zq::RRtc::RRtcBusiness
{
    Q_OBJECT
public:
    RDavevoBusiness(Zq::RRtc::RRtcBusinessConfig config, RDaveVOClient *client,
                    QObject *parent = nullptr);
    ~RDavevoBusiness() override;

    std::string sign() override;

    // "app:state" action 0: {"value": state}, 3 while a meeting is open.
    slothjson::RMessageResponse_t getAppState(const slothjson::RMessage_t &request);
    // "app:state" action 1: stores the request's {"value"}.
    slothjson::RMessageResponse_t setAppState(const slothjson::RMessage_t &request);
    virtual void inviteTerminals(const slothjson::RMessage_t *request);

    RDaveVOClient *client() const { return m_client; }

private:
    const Zq::RRtc::RRtcBusinessConfig m_config;
    RDaveVOClient *const m_client;
};
