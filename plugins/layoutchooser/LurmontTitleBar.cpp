/*
 * Builds a one-row bar of logo, title and two buttons, and turns each button click into a signal,
 * followed by the matching action on the enclosing window unless m_byParent is set.
 */
#include "plugins/layoutchooser/LurmontTitleBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

LurmontTitleBar::LurmontTitleBar(QWidget *parent)
    : QWidget(parent)
{
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(6);
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("labelLogo"));
    row->addWidget(m_logo);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    // Plain text keeps a title that contains markup from being rendered as rich text.
    m_title->setTextFormat(Qt::PlainText);
    row->addWidget(m_title, 1);
    m_min = new QPushButton(this);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_min->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_min);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_close);
    // m_byParent is read at click time, so a later setBtnControlPowerIsByParent applies from the
    // next click.
    connect(m_min, &QPushButton::clicked, this, [this] {
        Q_EMIT signal_min();
        if (!m_byParent && window())
            window()->showMinimized();
    });
    connect(m_close, &QPushButton::clicked, this, [this] {
        Q_EMIT signal_close();
        if (!m_byParent && window())
            window()->close();
    });
}

LurmontTitleBar::~LurmontTitleBar() = default;

void LurmontTitleBar::setTitleText(const QString &text)
{
    m_title->setText(text);
}

QString LurmontTitleBar::titleText() const
{
    return m_title->text();
}

void LurmontTitleBar::setBtnControlPowerIsByParent(bool byParent)
{
    m_byParent = byParent;
}
