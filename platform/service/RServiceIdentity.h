#pragma once

#include "quenlorservicelib_export.h"

#include <QString>

#include <string>

// The local service's TLS identity. At first start it makes a certificate
// authority of its own and keeps it in its data folder ("ca.pem", and
// "ca-key.pem" readable by the owner only); every start issues a fresh
// server certificate for 127.0.0.1, ::1 and localhost from that CA. Clients
// trust the service by trusting "ca.pem".
class QUENLORSERVICELIB_EXPORT RServiceIdentity
{
public:
    std::string certificatePem;
    std::string privateKeyPem;
    std::string caPem;
    QString caFile;

    // False with a reason when the folder or the files cannot be made or read.
    static bool ensure(const QString &dataDir, RServiceIdentity &out, QString &error);
};
