#pragma once

#include <QMetaType>

#include <string>

// The login module's result, read by position.
struct OstrevanModuleData
{
    std::string serverAddress;
    std::string version;
    std::string appId;
    int suid = 0;
    std::string proxyAddress;
    std::string companyId;
    int value = 0;
    std::string loginReply; // the reply text of the login request (JSON)
};

Q_DECLARE_METATYPE(OstrevanModuleData)
