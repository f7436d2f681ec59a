/*
 * Chooses one extra CA file, the environment before the argument, and hands it to the TLS
 * settings.
 */
#include "programkit/startup/ExtraAuthority.h"

#include "platform/corelib/RLog.h"
#include "platform/tls/RTlsPolicy.h"

#include <QtGlobal>

QString trustExtraAuthority(const QString &configured)
{
    // The argument counts only while the variable is unset; a variable set to nothing turns the
    // extra authority off.
    const QString file = qEnvironmentVariable("QUENLOR_EXTRA_CA_FILE", configured);
    if (file.isEmpty())
        return QString();
    Zq::Tls::setExtraCaFile(file.toStdString());
    rtraceLog(2, "main::trusting the extra authority in {0}", file.toStdString());
    return file;
}
