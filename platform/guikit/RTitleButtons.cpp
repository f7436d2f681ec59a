#include "platform/guikit/RTitleButtons.h"

#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"

#include <QPushButton>

void dressTitleButtons(QPushButton *minimise, QPushButton *close, float ratio)
{
    // Drawn from the shared icon set: no image file of a skin to go missing.
    const RSkinIcon::Colours colours{QColor(0x58, 0x58, 0x58), QColor(0x25, 0x76, 0xFF), QColor(),
                                     QColor()};
    const QSize glyph(scaledLength(16, ratio), scaledLength(16, ratio));
    minimise->setIcon(RSkinIcon::icon(QStringLiteral("window-minimize"), glyph, colours));
    close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), glyph, colours));
    for (QPushButton *b : {minimise, close}) {
        b->setIconSize(glyph);
        b->setFlat(true);
        b->setFixedSize(scaledLength(24, ratio), scaledLength(24, ratio));
    }
}
