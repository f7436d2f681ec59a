#pragma once

#include "harpeltestrecorder_export.h"

#include <QString>
#include <QStringList>

// The test plug-ins and the tests share this log (one library in the process).
namespace HarpelTest {

HARPELTESTRECORDER_EXPORT QStringList &events();
HARPELTESTRECORDER_EXPORT void record(const QString &event);

} // namespace HarpelTest
