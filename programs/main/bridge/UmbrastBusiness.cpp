/*
 * Stores the client pointer without taking ownership, keeps a copy of the configuration also
 * passed to the base, and returns a fixed sign.
 */
#include "programs/main/bridge/UmbrastBusiness.h"

UmbrastBusiness::UmbrastBusiness(Zq::RRtc::RRtcBusinessConfig config, RDaveVOClient *client,
                                 QObject *parent)
    : QObject(parent)
    , RRtcBusiness(config)
    , m_client(client)
    , m_config(config)
{}

UmbrastBusiness::~UmbrastBusiness() = default;

std::string UmbrastBusiness::sign()
{
    return "UmbrastBusiness";
}
