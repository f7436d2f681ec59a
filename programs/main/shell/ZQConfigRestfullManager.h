#pragma once

#include "foundation/rest/ZQRestfullManager.h"

#include <QString>

// The client-version check: sends the client's version, type and model to an
// address and reports whether the service accepted them and, if so, the
// address it answered with (signal_succeed). Failures and the check's own
// result codes arrive through signal_failuer (0 before a success).
class ZQConfigRestfullManager : public ZQRestfullManager
{
    Q_OBJECT
public:
    explicit ZQConfigRestfullManager(QObject *parent = nullptr);
    ~ZQConfigRestfullManager() override;

    void checkVersion(const QString &address, const QString &clientVersion,
                      const QString &clientModel, const QString &clientType, bool autoResend);
    int parseReply(const QJsonDocument &reply, QVariant &value) override;
};
