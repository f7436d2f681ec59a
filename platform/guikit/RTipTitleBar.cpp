#include "platform/guikit/RTipTitleBar.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RScaledFont.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RTitleButtons.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

RTipTitleBar::RTipTitleBar(QWidget *parent)
    : QWidget(parent)
{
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
    setDisplayRatio(Lomadex::displayRadio());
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
    dressTitleButtons(m_min, m_close, ratio);
    m_layout->setContentsMargins(scaledLength(12, ratio), 0, scaledLength(6, ratio), 0);
    // A window that fixed the strip's height itself keeps its height.
    const bool ownHeight =
        m_height == 0 || (minimumHeight() == m_height && maximumHeight() == m_height);
    m_height = scaledLength(32, ratio);
    if (ownHeight)
        setFixedHeight(m_height);
    // Grown from the inherited font, so a second call does not grow it
    // twice; at 1.0 a title never grown keeps following its parent's font.
    // A window's sheet that names a size still decides.
    if (m_titleGrown)
        m_title->setFont(QFont());
    scaleWidgetFont(m_title, ratio);
    m_titleGrown = ratio != 1.0F;
}
