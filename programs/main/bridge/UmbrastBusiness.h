#pragma once

#include "rtcbusiness/shared/components/RRtcBusiness.h"

#include <QObject>

#include <string>

class RDaveVOClient;

// The screen-sharing page's manager: it comes with that page and keeps the
// meeting client the page shares through; the bridge finds it by its sign.
class UmbrastBusiness : public QObject, public Zq::RRtc::RRtcBusiness
{
    Q_OBJECT
public:
    UmbrastBusiness(Zq::RRtc::RRtcBusinessConfig config, RDaveVOClient *client,
                    QObject *parent = nullptr);
    ~UmbrastBusiness() override;

    std::string sign() override;

    RDaveVOClient *client() const { return m_client; }

private:
    RDaveVOClient *const m_client;
    const Zq::RRtc::RRtcBusinessConfig m_config;
};
