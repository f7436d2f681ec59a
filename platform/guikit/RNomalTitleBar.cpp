/*
 * Builds a dialog's title strip from nested frames and turns its two buttons into signals, each
 * followed by a default action on the window. The outer frame holds the logo, the title and a
 * second frame for the buttons, so a style sheet can reach the strip and its buttons separately. A
 * click emits its signal first and only then looks at m_byParent and the window's state, so
 * directly connected slots run before the bar acts.
 */
#include "platform/guikit/RNomalTitleBar.h"

#include "platform/guikit/RTitleButtons.h"
#include "platform/system/RDisplayScale.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

RNomalTitleBar::RNomalTitleBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RNomalTitleBar"));
    // A QWidget subclass does not paint a style sheet's background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frameTitleBar"));
    outer->addWidget(m_frame);

    m_layout = new QHBoxLayout(m_frame);
    m_layout->setContentsMargins(12, 0, 6, 0);
    m_layout->setSpacing(6);
    m_icon = new QLabel(m_frame);
    m_icon->setObjectName(QStringLiteral("labelLogo"));
    m_title = new QLabel(m_frame);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_buttonFrame = new QFrame(m_frame);
    m_buttonFrame->setObjectName(QStringLiteral("frameTitleButtons"));
    auto *buttons = new QHBoxLayout(m_buttonFrame);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    m_min = new QPushButton(m_buttonFrame);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_close = new QPushButton(m_buttonFrame);
    m_close->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton *b : {m_min, m_close}) {
        // A click leaves the keyboard focus where it was in the dialog.
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
    }
    m_layout->addWidget(m_icon);
    // The stretch gives the title the spare width, which keeps the buttons at the right end.
    m_layout->addWidget(m_title, 1);
    m_layout->addWidget(m_buttonFrame);
    // Drawn for the screen it opens on, as the kit's other title bars are.
    setDisplayRatio(Zq::displayRadio());
    // A window that connected the signals to its own minimise or close has
    // already acted when the bar looks: the bar acts only on a window still
    // showing normally, so nothing is closed or minimised twice.
    connect(m_min, &QPushButton::clicked, this, [this] {
        Q_EMIT signal_min();
        QWidget *w = window();
        if (!m_byParent && w && w->isVisible() && !w->isMinimized())
            w->showMinimized();
    });
    connect(m_close, &QPushButton::clicked, this, [this] {
        Q_EMIT signal_close();
        QWidget *w = window();
        if (!m_byParent && w && w->isVisible())
            w->close();
    });
}

RNomalTitleBar::~RNomalTitleBar() = default;

void RNomalTitleBar::setTitleText(const QString &text)
{
    m_title->setText(text);
}

QString RNomalTitleBar::titleText() const
{
    return m_title->text();
}

void RNomalTitleBar::setMinButtonVisible(bool visible)
{
    m_min->setVisible(visible);
}

void RNomalTitleBar::setWindowIconVisible(bool visible)
{
    m_icon->setVisible(visible);
}

void RNomalTitleBar::setBtnControlPowerIsByParent(bool byParent)
{
    m_byParent = byParent;
}

void RNomalTitleBar::setFrameProperty(const char *name, const QVariant &value)
{
    if (!name || !*name)
        return;
    for (QFrame *frame : {m_frame, m_buttonFrame}) {
        frame->setProperty(name, value);
        // Qt does not re-evaluate property selectors when a dynamic property changes, so the style
        // is taken off and put on again.
        frame->style()->unpolish(frame);
        frame->style()->polish(frame);
    }
}

void RNomalTitleBar::setDisplayRatio(float ratio)
{
    // The constructor calls this after making every widget in the list, so none of the pointers is
    // null.
    m_scale.apply({this, m_layout, m_title, m_min, m_close, 36}, ratio);
}
