#pragma once

#include "foundation/config/ZQJsonConfig.h"

#include <QString>

// The path segments of the service's REST addresses, from the configuration
// folder's RestfulConfig.json (copied there from the library's default when
// missing). Read on the GUI thread only; the base keeps the values under
// its own lock.
class ZQAppRestfulAddressInfo : public ZQ::ZQJsonConfig
{
    Q_OBJECT
public:
    ZQAppRestfulAddressInfo(const QString &fileName, const QString &defaultPath,
                            const QString &folder, QObject *parent = nullptr);
    ~ZQAppRestfulAddressInfo() override;

    // The four chosen segments joined with "/" (application, version,
    // module, function); a selector outside its table adds no segment.
    QString restfulAddress(int application, int version, int module, int function);
};
