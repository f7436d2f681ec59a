/*
 * Draws one selectable row and reports a click on it. Two looks are kept apart: the frame follows
 * the mouse through m_state, while the text and check icon follow the choice through setSelected.
 * The mouse handlers change only the frame, so the owner has to call setSelected when a click
 * should count as a choice.
 */
#include "meetingui/sharing/PelmarkShareLimitSelectItem.h"

#include "platform/guikit/RSkinIcon.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace Zq::RDaveVOView {

PelmarkShareLimitSelectItem::PelmarkShareLimitSelectItem(QWidget *parent)
    : QWidget(parent)
{
    resize(201, 27);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame_content"));
    outer->addWidget(m_frame);
    auto *row = new QHBoxLayout(m_frame);
    m_text = new QLabel(m_frame);
    m_text->setObjectName(QStringLiteral("lb_text"));
    m_icon = new QLabel(m_frame);
    m_icon->setObjectName(QStringLiteral("lb_icon"));
    row->addWidget(m_text, 1);
    row->addWidget(m_icon);
    m_ratio = Wendrill::displayRadio();
    row->setContentsMargins(int(20 * m_ratio), 0, int(20 * m_ratio), 0);
    const int mark = int(16 * m_ratio);
    // The fixed size comes before the first setIconLook, which draws the mark at the label's size,
    // and it keeps the text from shifting when the mark is cleared.
    m_icon->setFixedSize(mark, mark);
    setState(0);
    setIconLook("Normal");
}

PelmarkShareLimitSelectItem::~PelmarkShareLimitSelectItem() = default;

// Changing a dynamic property does not restyle a widget by itself; setting the style again makes
// the style sheet rules be matched anew.
void PelmarkShareLimitSelectItem::setLook(QWidget *widget, const char *look)
{
    widget->setProperty("CurStyle", QString::fromLatin1(look));
    widget->setStyle(QApplication::style());
}

void PelmarkShareLimitSelectItem::setText(const QString &text)
{
    m_text->setText(text);
}

QString PelmarkShareLimitSelectItem::text() const
{
    return m_text->text();
}

void PelmarkShareLimitSelectItem::setState(int state)
{
    // A value outside 0 to 2 is stored too, but the frame keeps its look.
    m_state = state;
    static const char *const looks[] = {"Normal", "hover", "selected"};
    if (state >= 0 && state <= 2)
        setLook(m_frame, looks[state]);
}

void PelmarkShareLimitSelectItem::setSelected(bool selected)
{
    m_selected = selected;
    setLook(m_text, selected ? "selected" : "Normal");
    setIconLook(selected ? "selected" : "Normal");
}

// Leaves m_selected alone, and false paints the chosen look whatever that flag holds. It is
// therefore meant for the row that carries the mark.
void PelmarkShareLimitSelectItem::setDisabledLook(bool disabled)
{
    setLook(m_text, disabled ? "Normal" : "selected");
    setIconLook(disabled ? "disabled" : "selected");
}

void PelmarkShareLimitSelectItem::setIconLook(const char *look)
{
    setLook(m_icon, look);
    const QString name = QString::fromLatin1(look);
    if (name == QLatin1String("Normal")) {
        m_icon->clear();
        return;
    }
    const QColor colour(name == QLatin1String("disabled") ? 0xC0C3C8 : 0x2576FF);
    m_icon->setPixmap(RSkinIcon::pixmap(QStringLiteral("meeting-check"), m_icon->size(), colour,
                                        m_icon->devicePixelRatioF()));
}

void PelmarkShareLimitSelectItem::enterEvent(QEvent *event)
{
    if (m_state == 0 || m_state == 2)
        setState(1);
    QWidget::enterEvent(event);
}

void PelmarkShareLimitSelectItem::leaveEvent(QEvent *event)
{
    // With m_keepSelected the pressed look stays after the pointer leaves; a plain hover is
    // cleared either way.
    if (m_state == 1 || (m_state == 2 && !m_keepSelected))
        setState(0);
    QWidget::leaveEvent(event);
}

void PelmarkShareLimitSelectItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setState(2);
        m_pressed = true;
    }
    QWidget::mousePressEvent(event);
}

void PelmarkShareLimitSelectItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed && rect().contains(event->pos())) {
        // A directly connected slot runs before the rest of this handler, so it must not delete
        // the item, and the state set below overrides one set by the slot.
        Q_EMIT signal_clicked();
        if (!m_keepSelected)
            setState(m_stateAfterClick);
    }
    // Cleared for a release outside too, so that press is dropped without a click.
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace Zq::RDaveVOView
