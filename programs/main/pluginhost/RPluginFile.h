#pragma once

#include <QString>

namespace Quenlor {

// The one mapping from a plug-in's file name as the configuration gives it
// ("Pelmark.dll", "acquen.dll", or the bare base name) to the Qt plug-in file
// built for this platform: "libPelmark.so", "libacquen.so", case kept. Empty
// for a name that is empty or holds a path separator or "..": plug-ins are
// only ever loaded by their plain name from the program's own folder.
QString pluginLibraryName(const QString &fileName);

// folder + separator + the library name; empty when the name is refused.
QString pluginLibraryPath(const QString &folder, const QString &fileName);

} // namespace Quenlor
