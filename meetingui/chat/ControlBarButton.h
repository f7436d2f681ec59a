#pragma once

#include <QString>

class QWidget;
class RGraphicButton;

namespace Zq::RDaveVOView {

// A meeting feature's button in the control bar (chat, sign-in, vote,
// subtitles): a picture above its caption, drawn by the meeting skin by
// object name and "CurStyle" (0 at first). All of them get the same margins,
// 4 above and below so their captions stand on one line with the bar's
// other buttons, and 10 on each side so the captions stand apart with or
// without a skin (each scaled by the display ratio).
RGraphicButton *makeControlBarButton(QWidget *parent, const QString &objectName);

} // namespace Zq::RDaveVOView
