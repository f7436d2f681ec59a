/*
 * Swaps the icon of a flat push button as the mouse enters, leaves, presses and releases it, and
 * shows a tool tip built from the stored name. Those four handlers go through setState(), which
 * picks one of three icons and keeps m_selected in step. Press and release travel to the parent
 * only after the button has changed its own state, so the widget that holds it reacts last and can
 * override that state.
 */
#include "plugins/home/widgets/CustomButton.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// The tool tip of a known plug-in name is its translation; any other name is
// shown as it is.
QString toolTipFor(const QString &name, const char *context)
{
    static const char *const known[] = {QT_TRANSLATE_NOOP("CustomButton", "Jolvern"),
                                        QT_TRANSLATE_NOOP("CustomButton", "AddressBook"),
                                        QT_TRANSLATE_NOOP("CustomButton", "LiveList"),
                                        QT_TRANSLATE_NOOP("CustomButton", "UmbrastWidget")};
    for (const char *word : known) {
        // A name may be stored raw or already translated; "LiveList" and its translation both give
        // the translated tip.
        const QString translated = QCoreApplication::translate(context, word);
        if (name == QLatin1String(word) || name == translated)
            return translated;
    }
    return name;
}

} // namespace

CustomButton::CustomButton(QWidget *parent)
    : QPushButton(parent)
{
    setStyleSheet(
        QStringLiteral("QPushButton{background-color: transparent; border:0px; outline:none;}"));
    setState(0);
    installEventFilter(this);
}

CustomButton::~CustomButton() = default;

void CustomButton::setIcons(QList<QIcon> icons)
{
    m_icons = icons;
    setState(0);
}

void CustomButton::setName(QString name)
{
    m_name = name;
}

QString CustomButton::name() const
{
    return m_name;
}

// With fewer than three icons nothing changes, m_selected included, so the constructor's call has
// no effect. State 0 clears the selection, 2 sets it, and 1 only swaps the icon of an unselected
// button.
void CustomButton::setState(int state)
{
    if (m_icons.size() < 3)
        return;
    switch (state) {
    case 0: {
        m_selected = false;
        // The result is bounded by the widget's current size, so the button needs its final size
        // before setIcons() runs.
        const QSize size = m_icons.at(0).actualSize(QSize(width(), height()));
        qDebug() << "size=" << size;
        setIconSize(size);
        setIcon(m_icons.at(0));
        break;
    }
    case 1:
        if (!m_selected)
            setIcon(m_icons.at(1));
        break;
    case 2:
        m_selected = true;
        setIcon(m_icons.at(2));
        break;
    default:
        break;
    }
}

void CustomButton::setSelected(bool selected)
{
    m_selected = selected;
    setState(1);
}

bool CustomButton::isSelected() const
{
    return m_selected;
}

bool CustomButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos() + QPoint(0, 8), toolTipFor(m_name, "CustomButton"),
                           this);
    }
    return QPushButton::eventFilter(watched, event);
}

void CustomButton::enterEvent(QEvent *event)
{
    qDebug() << "CustomButton::enterEvent" << m_name;
    setState(1);
    Q_EMIT hovered(true);
    QPushButton::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    qDebug() << "CustomButton::leaveEvent" << m_name;
    QPushButton::leaveEvent(event);
    QToolTip::hideText();
    setCursor(Qt::ArrowCursor);
    if (!m_selected)
        setState(0);
    Q_EMIT hovered(false);
}

void CustomButton::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "CustomButton::mousePressEvent" << event->pos();
    // QWidget's handler ignores the event, which lets it reach the parent; QPushButton's would
    // start its own click handling.
    QWidget::mousePressEvent(event);
    setState(2);
    Q_EMIT pressed(true);
}

void CustomButton::mouseReleaseEvent(QMouseEvent *event)
{
    qDebug() << "CustomButton::mouseReleaseEvent";
    QWidget::mouseReleaseEvent(event);
    setState(0);
    Q_EMIT released(false);
}

void CustomButton::mouseMoveEvent(QMouseEvent *event)
{
    // Accepting the move stops it here, so a drag begun on the button does not reach the parent
    // widgets.
    event->accept();
}
