#pragma once

#include "harpel_export.h"

#include <QLoggingCategory>

namespace ZqBase {
namespace ExtensionSystem {

// The one logging category of the extension system ("extensionsystem").
HARPEL_EXPORT const QLoggingCategory &extensionSystemLog();

} // namespace ExtensionSystem
} // namespace ZqBase
