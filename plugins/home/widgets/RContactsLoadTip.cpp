/*
 * Shows a centred line of text with either a warning icon or a percentage below it, depending on
 * whether loading has failed. setLoadFailed() switches between the two looks, and setPercent()
 * only rewrites the number, so the two can be called in any order.
 */
#include "plugins/home/widgets/RContactsLoadTip.h"

#include "plugins/home/HomeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

RContactsLoadTip::RContactsLoadTip(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RContactsLoadTip"));
    resize(302, 249);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    outer->addLayout(column);
    auto *row1 = new QHBoxLayout;
    // Expanding spacers on both sides keep the icon and text centred; a hidden icon takes no room,
    // so the text recentres by itself.
    row1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("icon_label"));
    m_icon->setPixmap(HomeStyle::warningMark(16));
    row1->addWidget(m_icon);
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("tip_label"));
    row1->addWidget(m_tip);
    row1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row1);
    auto *row2 = new QHBoxLayout;
    row2->setSpacing(0);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_percent = new QLabel(this);
    m_percent->setObjectName(QStringLiteral("percent_label"));
    row2->addWidget(m_percent);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row2);
    // Takes up the spare height, which holds both rows at the top.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setWindowTitle(tr("Form"));
    // Comes last because it touches all three labels; the note starts in its waiting look.
    setLoadFailed(false);
}

RContactsLoadTip::~RContactsLoadTip() = default;

// The percentage is hidden on failure but its text is kept, so going back to waiting shows the
// last number again.
void RContactsLoadTip::setLoadFailed(bool failed)
{
    m_icon->setVisible(failed);
    m_tip->setText(failed ? tr("Data download failed") : tr("Data download, please wait"));
    m_percent->setVisible(!failed);
}

// The value is not clamped: 42 gives "(42%)". Before the first call the label is empty.
void RContactsLoadTip::setPercent(const int &percent)
{
    m_percent->setText(QStringLiteral("(") + QString::number(percent) + QStringLiteral("%)"));
}

QLabel *RContactsLoadTip::iconLabel() const
{
    return m_icon;
}

QLabel *RContactsLoadTip::tipLabel() const
{
    return m_tip;
}

QLabel *RContactsLoadTip::percentLabel() const
{
    return m_percent;
}
