#include "platform/guikit/RTitleButtons.h"

#include "platform/guikit/RScaledFont.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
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

void RTitleStripScale::apply(const Parts &parts, float ratio)
{
    dressTitleButtons(parts.minimise, parts.close, ratio);
    parts.layout->setContentsMargins(scaledLength(12, ratio), 0, scaledLength(6, ratio), 0);
    QWidget *strip = parts.strip;
    const bool ownHeight =
        m_height == 0 || (strip->minimumHeight() == m_height && strip->maximumHeight() == m_height);
    m_height = scaledLength(parts.height, ratio);
    if (ownHeight)
        strip->setFixedHeight(m_height);
    // At 1.0 a title never grown keeps following its parent's font.
    if (m_titleGrown)
        parts.title->setFont(QFont());
    scaleWidgetFont(parts.title, ratio);
    m_titleGrown = ratio != 1.0F;
}
