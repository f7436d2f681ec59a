#pragma once

#include <QString>

class QLayout;
class QTranslator;

namespace Zq::RDaveVOView {

// The meeting window's files: the skin's style sheets in the resources and
// what lies beside the program (the one program folder, which tests replace).

// The style sheet resource of one widget in the default skin, at display
// ratio 1.0 or (hd) 1.5: ".../qss/<name>.qss" or ".../qssHD/<name>HD.qss".
QString skinStylePath(const QString &name, bool hd);
// That resource's text; empty where the build carries no skin.
QString readSkinStyleSheet(const QString &name, bool hd);
// A layout's margins times the display ratio.
void scaleContentsMargins(QLayout *layout, double ratio);
// A file of the program folder.
QString programFile(const QString &relative);
// Loads the meeting window's translation of the chosen language into the
// translator (made on first use) and installs it; false where there is none.
bool installMeetingTranslator(QTranslator *&translator);

} // namespace Zq::RDaveVOView
