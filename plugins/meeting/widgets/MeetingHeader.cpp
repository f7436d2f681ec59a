/*
 * Lays out a title on the left and two buttons on the right, and turns their clicks into one
 * signal that carries the button's flag. The header does not minimise or close anything itself;
 * whoever listens to the signal decides.
 */
#include "plugins/meeting/widgets/MeetingHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Pelmark {

MeetingHeader::MeetingHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("meetingHeader"));
    // Without this attribute a plain QWidget subclass does not paint the background its style
    // sheet sets.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 0, 8, 0);
    layout->setSpacing(4);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("headerTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_min = new QPushButton(QStringLiteral("\u2013"), this);
    m_min->setObjectName(QStringLiteral("minBtn"));
    m_close = new QPushButton(QStringLiteral("\u2715"), this);
    m_close->setObjectName(QStringLiteral("closeBtn"));
    for (QPushButton *b : {m_min, m_close}) {
        // Keeps a click on a button from taking the keyboard focus away from an input field.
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
    // Needs both buttons to exist already, since setRatio resizes them.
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
    // Sizes grow from the bases 56 and 28 and are cut to whole pixels: ratio 1.5 gives 84 and 42.
    setFixedHeight(int(56 * ratio));
    m_min->setFixedSize(int(28 * ratio), int(28 * ratio));
    m_close->setFixedSize(int(28 * ratio), int(28 * ratio));
}

} // namespace Pelmark
