#include "platform/guikit/RTipTitleBar.h"

#include "platform/guikit/RSkinIcon.h"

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
    m_min = new QPushButton(this);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    // Drawn from the shared icon set: no image file of a skin to go missing.
    const RSkinIcon::Colours colours{QColor(0x58, 0x58, 0x58), QColor(0x25, 0x76, 0xFF), QColor(),
                                     QColor()};
    m_min->setIcon(RSkinIcon::icon(QStringLiteral("window-minimize"), QSize(16, 16), colours));
    m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), QSize(16, 16), colours));
    m_min->setIconSize(QSize(16, 16));
    m_close->setIconSize(QSize(16, 16));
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
