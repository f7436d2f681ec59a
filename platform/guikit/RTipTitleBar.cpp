/*
 * Lays out a logo, a title that takes the spare width and two buttons in one row, and turns a
 * button's click into signal_buttonClicked with its flag; the bar itself neither minimises nor
 * closes a window. Sizes go through setDisplayRatio, which the constructor calls once the widgets
 * and the layout exist.
 */
#include "platform/guikit/RTipTitleBar.h"

#include "platform/guikit/RTitleButtons.h"
#include "platform/system/RDisplayScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

RTipTitleBar::RTipTitleBar(QWidget *parent)
    : QWidget(parent)
{
    // A queued connection looks an argument's type up by name, so the enum is registered under the
    // qualified name that the signal declares.
    qRegisterMetaType<eButtonFlags>("RTipTitleBar::eButtonFlags");
    setObjectName(QStringLiteral("RTipTitleBar"));
    setAttribute(Qt::WA_StyledBackground);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(12, 0, 6, 0);
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("labelLogo"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_min = new QPushButton(this);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_layout->addWidget(m_logo);
    m_layout->addWidget(m_title, 1);
    m_layout->addWidget(m_min);
    m_layout->addWidget(m_close);
    // Drawn for the screen it opens on, as the kit's other title bars are.
    setDisplayRatio(Zq::displayRadio());
    connect(m_min, &QPushButton::clicked, this, [this] { Q_EMIT signal_buttonClicked(eMin); });
    connect(m_close, &QPushButton::clicked, this, [this] { Q_EMIT signal_buttonClicked(eClose); });
}

RTipTitleBar::~RTipTitleBar() = default;

void RTipTitleBar::setTitleText(const QString &text)
{
    m_title->setText(text);
}

void RTipTitleBar::setMinButtonVisible(bool visible)
{
    m_min->setVisible(visible);
}

QString RTipTitleBar::titleText() const
{
    return m_title->text();
}

void RTipTitleBar::setDisplayRatio(float ratio)
{
    // The list follows the member order of RTitleStripScale::Parts, 32 being the strip's height at
    // ratio 1.0. m_scale is a member because it compares against the height it set last.
    m_scale.apply({this, m_layout, m_title, m_min, m_close, 32}, ratio);
}
