#include "plugins/meetingpage/widgets/MeetingHeader.h"

#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTitleButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Pelmark {

MeetingHeader::MeetingHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("meetingHeader"));
    setAttribute(Qt::WA_StyledBackground);
    m_layout = new QHBoxLayout(this);
    QHBoxLayout *layout = m_layout;
    layout->setSpacing(4);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("headerTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_min = new QPushButton(this);
    m_min->setObjectName(QStringLiteral("minBtn"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("closeBtn"));
    for (QPushButton *b : {m_min, m_close}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
    }
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addWidget(m_min);
    layout->addWidget(m_close);
    connect(m_min, &QPushButton::clicked, this,
            [this] { Q_EMIT signal_titleBarButtonClicked(eButtonMin); });
    connect(m_close, &QPushButton::clicked, this,
            [this] { Q_EMIT signal_titleBarButtonClicked(eButtonClose); });
    setRatio(1.0f);
}

void MeetingHeader::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString MeetingHeader::title() const
{
    return m_title->text();
}

void MeetingHeader::setRatio(float ratio)
{
    setFixedHeight(int(56 * ratio));
    m_layout->setContentsMargins(int(24 * ratio), 0, int(16 * ratio), 0);
    m_layout->setSpacing(int(4 * ratio));
    // The shared window icons, grey turning blue under the pointer.
    const RSkinIcon::Colours colours{QColor(0x8C, 0x90, 0x99), QColor(0x25, 0x76, 0xFF), QColor(),
                                     QColor()};
    const QSize icon(int(16 * ratio), int(16 * ratio));
    m_min->setIcon(RSkinIcon::icon(QStringLiteral("window-minimize"), icon, colours));
    m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), icon, colours));
    for (QPushButton *b : {m_min, m_close})
        b->setIconSize(icon);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(this, {m_min, m_close}, ratio);
}

} // namespace Pelmark
