/*
 * Builds the title row and turns clicks on it into window actions. A click goes through
 * slot_onButtonClicked, which either emits the flag for a listener or acts on the widget found by
 * targetWindow, with maximise and restore routed through setMaxBtnStatus so that window, stored
 * state and button look change together. Dragging is a separate path: a press on the bar arms it,
 * each move shifts the window by the distance since the last one, and release ends it. Both paths
 * read the stored maximised state, which chooses the button's meaning and blocks drags.
 */
#include "programs/player/RPlayTitleWidget.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/RTitleButtons.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

RPlayTitleWidget::RPlayTitleWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("RPlayTitleWidget");
    resize(610, 75);
    setWindowTitle(tr("Form"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName("horizontalLayout_3");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *back = new QWidget(this);
    back->setObjectName("backWidget");
    back->setMinimumSize(20, 0);
    outer->addWidget(back);
    auto *row = new QHBoxLayout(back);
    row->setObjectName("horizontalLayout_2");
    row->setSpacing(9);
    row->setContentsMargins(9, 0, 0, 0);
    m_icon = new QLabel(back);
    m_icon->setObjectName("icoLabel");
    row->addWidget(m_icon);
    m_title = new QLabel(back);
    m_title->setObjectName("labelTitle");
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(m_title);
    row->addItem(new QSpacerItem(5000, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout();
    column->setObjectName("verticalLayout");
    column->setSpacing(0);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *buttons = new QHBoxLayout();
    buttons->setObjectName("horizontalLayout");
    buttons->setContentsMargins(0, 0, 0, 0);
    m_min = new QPushButton(back);
    m_min->setObjectName("btnMin");
    m_max = new QPushButton(back);
    m_max->setObjectName("btnMax");
    m_close = new QPushButton(back);
    m_close->setObjectName("btnClose");
    for (QPushButton *b : {m_min, m_max, m_close}) {
        b->setAccessibleName(b->objectName());
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(column);

    setAttribute(Qt::WA_TranslucentBackground, true);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_ratio = Wendrill::displayRadio();
    // CurStyle is 0 for normal and 1 for maximised; a style sheet that selects on a dynamic
    // property takes effect again only once the widget is unpolished and polished.
    m_max->setProperty("CurStyle", 0);
    m_max->style()->unpolish(m_max);
    m_max->style()->polish(m_max);
    connect(m_min, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eMin); });
    connect(m_max, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eMax); });
    connect(m_close, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eClose); });
    for (QPushButton *b : findChildren<QPushButton *>())
        connect(b, &QPushButton::pressed, this, &RPlayTitleWidget::slot_onButtonPressed);
    // Replaces the height of 75 given above: a ratio of 1.5 fixes it at 48 pixels, and fractions
    // are cut off.
    setFixedHeight(static_cast<int>(32 * m_ratio));
    // At the place every window of the programs keeps its title buttons.
    placeTitleButtons(back, {m_min, m_max, m_close}, m_ratio);
}

// Prefers the grandparent, so the bar may sit in a container inside the window; falls back to the
// parent, and gives null when there is none.
QWidget *RPlayTitleWidget::targetWindow() const
{
    QWidget *p = parentWidget();
    return p && p->parentWidget() ? p->parentWidget() : p;
}

void RPlayTitleWidget::setTitle(const QString &title)
{
    if (m_title->text() != title)
        m_title->setText(title);
}

void RPlayTitleWidget::setNotifyOnly(bool notifyOnly)
{
    m_notifyOnly = notifyOnly;
}

void RPlayTitleWidget::setStyleSheetButtons(bool styleSheet)
{
    m_styleSheetButtons = styleSheet;
    if (styleSheet)
        return;
    m_min->setIcon(style()->standardPixmap(QStyle::SP_TitleBarMinButton));
    // Kept because setMaxBtnStatus swaps the two pixmaps later; without style sheet buttons, this
    // has to run first or the button gets an empty icon.
    m_maxPixmap = style()->standardPixmap(QStyle::SP_TitleBarMaxButton);
    m_max->setIcon(m_maxPixmap);
    m_restorePixmap = style()->standardPixmap(QStyle::SP_TitleBarNormalButton);
    m_close->setIcon(style()->standardPixmap(QStyle::SP_TitleBarCloseButton));
}

void RPlayTitleWidget::setMaxBtnStatus(bool maximised)
{
    m_maximised = maximised;
    // In notify-only mode the window is left to the listener, and only the flag and the button
    // change.
    if (!m_notifyOnly) {
        if (QWidget *w = targetWindow()) {
            if (maximised) {
                rtraceLog(2, "RTitleBarWidget::setMaxBtnStatus:showMaximized::bMax{0}", maximised);
                w->showMaximized();
            } else {
                rtraceLog(2, "RTitleBarWidget::setMaxBtnStatus:showNormal::bMax{0}", maximised);
                w->showNormal();
            }
        }
    }
    if (m_styleSheetButtons) {
        m_max->setProperty("CurStyle", maximised ? 1 : 0);
        m_max->style()->unpolish(m_max);
        m_max->style()->polish(m_max);
    } else {
        m_max->setIcon(maximised ? m_restorePixmap : m_maxPixmap);
    }
}

void RPlayTitleWidget::slot_onButtonPressed()
{
    m_buttonPressed = true;
}

void RPlayTitleWidget::slot_onButtonClicked(int flag)
{
    if (m_notifyOnly) {
        // While maximised, the maximise button is reported as eRestore (2 becomes 0). Nothing on
        // this path updates m_maximised, so the listener has to call setMaxBtnStatus for the next
        // click to carry the right flag.
        if (m_maximised && flag == eMax)
            flag = eRestore;
        emit signal_buttonClicked(flag);
        return;
    }
    QWidget *w = targetWindow();
    if (!w)
        return;
    switch (flag) {
    case eMin:
        w->showMinimized();
        break;
    case eMax:
        setMaxBtnStatus(!m_maximised);
        break;
    case eRestore:
        setMaxBtnStatus(false);
        break;
    case eClose:
        w->close();
        break;
    default:
        break;
    }
}

void RPlayTitleWidget::mousePressEvent(QMouseEvent *event)
{
    // Another cursor shape, such as a resize arrow, leaves the drag unarmed.
    m_dragArmed = cursor().shape() == Qt::ArrowCursor;
    m_buttonPressed = false;
    m_lastGlobal = event->globalPos();
    QWidget::mousePressEvent(event);
}

void RPlayTitleWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_buttonPressed && m_dragArmed && !m_maximised && isVisible()) {
        // Global coordinates are used because the bar moves with the window: a pointer going from
        // (100, 100) to (110, 105) shifts the window by (10, 5), and the new point becomes the
        // next start.
        const QPoint delta = event->globalPos() - m_lastGlobal;
        m_lastGlobal = event->globalPos();
        if (QWidget *w = targetWindow())
            w->move(w->pos() + delta);
    }
    QWidget::mouseMoveEvent(event);
}

void RPlayTitleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragArmed = false;
    QWidget::mouseReleaseEvent(event);
}
