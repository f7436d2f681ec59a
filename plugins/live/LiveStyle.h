#pragma once

#include <QString>

// The live list's style sheets and pictures, from the plug-in's resources,
// by display factor and skin folder.
namespace Lives {
namespace LiveStyle {

// ":/qss/<skin>/<base>.qss" at factor 1.0, "<base>HD.qss" at 1.5; the text of
// the file, empty when it does not open or for any other factor.
QString sheet(float ratio, const QString &base = QStringLiteral("livelist"));
QString sheetFor(float ratio, const QString &skin, const QString &base);
// ":/images/<skin>/<name>" at 1.0, ":/images/<skin>/imagesHD/<name>" at 1.5.
QString image(float ratio, const QString &name);
// Makes the plug-in's pictures and style sheets reachable (once per process).
void registerResources();

} // namespace LiveStyle
} // namespace Lives
