#include "platform/guikit/RTipTitleBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

RTipTitleBar::RTipTitleBar(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<eButtonFlags>("RTipTitleBar::eButtonFlags");
    setObjectName(QStringLiteral("RTipTitleBar"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 6, 0);
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("labelLogo"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_min = new QPushButton(QStringLiteral("\u2013"), this);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_close = new QPushButton(QStringLiteral("\u2715"), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton *b : {m_min, m_close}) {
        b->setFlat(true);
        b->setFixedSize(24, 24);
    }
    layout->addWidget(m_logo);
    layout->addWidget(m_title, 1);
    layout->addWidget(m_min);
    layout->addWidget(m_close);
    setFixedHeight(32);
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
