#pragma once

#include "tlspolicyqt_export.h"

#include <QSslConfiguration>

namespace Zq::Tls {

// The TLS policy for Qt's network classes: base with TLS 1.2 or later, peer
// verification, and the system's roots plus the extra CA file of
// Zq::Tls::setExtraCaFile().
TLSPOLICYQT_EXPORT QSslConfiguration
qtConfiguration(QSslConfiguration base = QSslConfiguration::defaultConfiguration());

} // namespace Zq::Tls
