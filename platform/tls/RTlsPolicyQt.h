#pragma once

#include "tlspolicyqt_export.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

namespace Zq::Tls {

// The TLS policy for Qt's network classes: base with TLS 1.2 or later, peer
// verification, and the system's roots plus the extra CA file of
// Zq::Tls::setExtraCaFile().
TLSPOLICYQT_EXPORT QSslConfiguration
qtConfiguration(QSslConfiguration base = QSslConfiguration::defaultConfiguration());

// Whether the extra CA of Zq::Tls::setExtraCaFile() (the local service's)
// issued this chain, leaf first, for this host name or address. For a
// client with trust of its own, such as the web engine, which knows only
// the system's roots: verified by OpenSSL against that authority alone.
TLSPOLICYQT_EXPORT bool issuedByExtraAuthority(const QList<QSslCertificate> &chain,
                                               const QString &host);

} // namespace Zq::Tls
