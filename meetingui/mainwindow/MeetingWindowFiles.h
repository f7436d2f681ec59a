#pragma once

#include <QImage>
#include <QString>

#include "mivarexwindow_export.h"
#include "platform/guikit/RScaledLength.h"

class QLayout;
class QTranslator;

namespace Zq::RDaveVOView {

// The meeting window's files: the skin's style sheets in the resources and
// what lies beside the program (the one program folder, which tests replace).

// The style sheet resource of one widget in the default skin, at display
// ratio 1.0 or (hd) 1.5: ".../qss/<name>.qss" or ".../qssHD/<name>HD.qss".
QString skinStylePath(const QString &name, bool hd);
// The same resource in the meeting skin the settings choose ("blue" is the
// default skin's folder).
QString meetSkinStylePath(const QString &name, bool hd);
// That resource's text; empty where the build carries no skin.
QString readSkinStyleSheet(const QString &name, bool hd);
// A layout's margins times the display ratio.
void scaleContentsMargins(QLayout *layout, double ratio);
// The kit's sheet scaling, under the name the meeting's windows call it by.
using ::scaledStyleSheet;
// A file of the program folder.
MIVAREXWINDOW_EXPORT QString programFile(const QString &relative);
// Loads the meeting window's translation of the chosen language into the
// translator (made on first use) and installs it; false where there is none.
MIVAREXWINDOW_EXPORT bool installMeetingTranslator(QTranslator *&translator);

// The meeting skin's camera-off pictures: raw I420 files (160x90, 320x180
// and 640x360) in the skin's picture folder of the program folder, where the
// render library reads the picture a tile shows while its camera is off.
// Files already there (a skin's own) are kept; missing ones are drawn and
// written. False when one could not be written (the tiles then stay black).
MIVAREXWINDOW_EXPORT bool installCameraOffPictures();
// The skin's microphone marks a tile shows before its name: "mute.png"
// (muted, in the warning colour) and "no-equipment.png" (no microphone,
// grey), each also for display ratio 1.5 ("muteHD.png", ...), in the skin's
// image folder of the program folder, where the render library reads them.
// Files already there (a skin's own) are kept; missing ones are drawn from
// the icon set and written. False when one could not be written.
MIVAREXWINDOW_EXPORT bool installTileMarkPictures();
// The camera-off picture of that size as RGB (what installCameraOffPictures
// writes, before its conversion to I420).
MIVAREXWINDOW_EXPORT QImage cameraOffPicture(int width, int height);

} // namespace Zq::RDaveVOView
