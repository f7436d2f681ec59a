#pragma once

#include <QString>

// One saved server entry of an INI configuration.
struct SaveSetting
{
    QString corporationCode;
    QString address;
    QString proxyAddress;
    QString company;
    int proxyAddressUsed = 0;
};
