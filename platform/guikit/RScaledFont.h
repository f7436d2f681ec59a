#pragma once

#include <QFont>
#include <QWidget>

#include "platform/guikit/RScaledLength.h"

// Grows a widget's font by the display's ratio, as the kit's sheets grow
// their font sizes. At 1.0 the widget is left alone, so it keeps following
// its parent's and the application's font; a sheet that names a size still
// decides over the grown font.
inline void scaleWidgetFont(QWidget *widget, float ratio)
{
    if (!widget || ratio == 1.0F)
        return;
    QFont font = widget->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(scaledLength(font.pixelSize(), ratio));
    else
        font.setPointSizeF(font.pointSizeF() * static_cast<qreal>(ratio));
    widget->setFont(font);
}
