#include "platform/guikit/RTitleButtons.h"

#include "platform/guikit/RScaledFont.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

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

QRect RTitleButtonPlace::rect(int fromRight, int stripWidth, float ratio)
{
    const int size = scaledLength(kSize, ratio);
    const int step = size + scaledLength(kGap, ratio);
    const int right = stripWidth - scaledLength(kRight, ratio);
    return QRect(right - size - fromRight * step, scaledLength(kTop, ratio), size, size);
}

namespace {

// Takes `widget` out of whichever layout under `layout` holds it; returns
// that layout, or null.
QLayout *takeFromLayout(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget) {
            delete layout->takeAt(i);
            return layout;
        }
        if (QLayout *held = takeFromLayout(item->layout(), widget))
            return held;
    }
    return nullptr;
}

// Places the buttons of one strip and keeps them there.
class RTitleButtonKeeper : public QObject
{
public:
    explicit RTitleButtonKeeper(QWidget *strip)
        : QObject(strip)
        , m_strip(strip)
    {
        setObjectName(QStringLiteral("RTitleButtonKeeper"));
        strip->installEventFilter(this);
    }

    // Called again (a new ratio, other buttons), it keeps the room it made.
    void keep(const QList<QPushButton *> &buttons, float ratio)
    {
        m_ratio = ratio;
        for (QPushButton *button : buttons) {
            if (!button || m_buttons.contains(button))
                continue;
            m_buttons.append(button);
            QLayout *held = takeFromLayout(
                button->parentWidget() ? button->parentWidget()->layout() : nullptr, button);
            // The room the buttons had stays free in the layout that held them.
            if (held && !m_roomLayout) {
                if (auto *box = qobject_cast<QBoxLayout *>(held)) {
                    m_room = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
                    box->addSpacerItem(m_room);
                    m_roomLayout = box;
                }
            }
            // A button held by a frame of its own inside the strip would be
            // cut off by that frame's edges at its place: it moves to the
            // strip itself, as shown or hidden as it was.
            if (button->parentWidget() != m_strip.data()) {
                const bool hidden = button->isHidden();
                button->setParent(m_strip.data());
                button->setVisible(!hidden);
            }
            button->installEventFilter(this);
        }
        place();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::StyleChange:
        case QEvent::Polish:
            // A sheet applied later sizes the buttons again: placed after it.
            if (watched == m_strip || event->type() != QEvent::Resize)
                place();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        if (!m_strip)
            return;
        int fromRight = 0;
        for (int i = m_buttons.size() - 1; i >= 0; --i) {
            QPushButton *button = m_buttons.at(i);
            if (!button || button->isHidden())
                continue;
            const QRect at = RTitleButtonPlace::rect(fromRight++, m_strip->width(), m_ratio);
            button->setFixedSize(at.size());
            QWidget *parent = button->parentWidget();
            const QPoint origin = parent && parent != m_strip.data()
                                      ? parent->mapFrom(m_strip.data(), at.topLeft())
                                      : at.topLeft();
            button->move(origin);
            button->raise();
        }
        if (m_room && m_roomLayout) {
            // As wide as the buttons reach from the right edge, and as high
            // as they reach from the top: a row whose height came from the
            // buttons it held keeps it.
            const QRect last =
                fromRight == 0 ? QRect()
                               : RTitleButtonPlace::rect(fromRight - 1, m_strip->width(), m_ratio);
            const QSize room = fromRight == 0
                                   ? QSize(0, 0)
                                   : QSize(m_strip->width() - last.left(), last.bottom() + 1);
            if (m_room->sizeHint() != room) {
                m_room->changeSize(room.width(), room.height(), QSizePolicy::Fixed,
                                   QSizePolicy::Minimum);
                m_roomLayout->invalidate();
            }
        }
    }

    QPointer<QWidget> m_strip;
    QList<QPointer<QPushButton>> m_buttons;
    float m_ratio = 1.0F;
    QSpacerItem *m_room = nullptr; // owned by m_roomLayout
    QPointer<QBoxLayout> m_roomLayout;
};

} // namespace

void placeTitleButtons(QWidget *strip, const QList<QPushButton *> &buttons, float ratio)
{
    if (!strip)
        return;
    auto *keeper = dynamic_cast<RTitleButtonKeeper *>(strip->findChild<QObject *>(
        QStringLiteral("RTitleButtonKeeper"), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new RTitleButtonKeeper(strip);
    keeper->keep(buttons, ratio);
}
