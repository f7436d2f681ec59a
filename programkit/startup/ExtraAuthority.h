#pragma once

#include <QString>

#include "quenlorstartupkit_export.h"

// One more authority to trust beside the system's, for a service whose
// certificates a private CA signs (the local service of a test set-up):
// QUENLOR_EXTRA_CA_FILE, else the configured file. Peers are still verified;
// only this file is added to what is trusted. Returns the file trusted, empty
// when none.
QUENLORSTARTUPKIT_EXPORT QString trustExtraAuthority(const QString &configured = QString());
