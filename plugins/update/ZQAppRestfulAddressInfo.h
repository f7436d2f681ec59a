#pragma once

#include "foundation/config/ZQJsonConfig.h"
#include "platform/corelib/RThreadChecker.h"

#include <QString>

// The path segments of the service's REST addresses, from the configuration
// folder's RestfulConfig.json (copied there from the library's default when
// missing). Its one user, the version update, makes and asks it on the GUI
// thread and hands it to no other, and nothing writes through it: no read
// lock of its own is needed while an address is put together, and the
// checker says so (a call from another thread aborts in checked builds).
// The base keeps the values under its own lock.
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

private:
    // The thread that made the table: the GUI thread.
    Zq::RThreadChecker m_guiThread;
};
