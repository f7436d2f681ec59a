#pragma once

#include "lomadex_export.h"

#include <QJsonObject>
#include <QString>

namespace ZQ {

// Reads a file that must hold one JSON object. On failure it logs (Qt
// messages) which of the three went wrong: the file did not open, it is not
// JSON, or its JSON is not an object. The texts are translated in the
// caller's context (`trContext`, as QCoreApplication::translate takes it).
LOMADEX_EXPORT bool readJsonObjectFile(const QString &path, QJsonObject *object,
                                       const char *trContext);

} // namespace ZQ
