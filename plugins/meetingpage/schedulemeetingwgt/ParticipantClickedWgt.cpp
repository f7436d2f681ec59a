/*
 * Builds a chip from an icon label beside a text label and turns mouse releases into
 * signal_clicked. Both labels sit in a frame that fills the widget. No icon is set here, so
 * whoever creates the chip fills it through iconLabel().
 */
#include "plugins/meetingpage/schedulemeetingwgt/ParticipantClickedWgt.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace Pelmark {

ParticipantClickedWgt::ParticipantClickedWgt(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Form"));
    setCursor(Qt::PointingHandCursor);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    auto *inner = new QHBoxLayout(m_frame);
    inner->setObjectName(QStringLiteral("horizontalLayout_3"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    // A margin of -1 leaves that side to Qt's default, which is zero for a nested layout, so only
    // the 8 px on the right take effect.
    row->setContentsMargins(-1, -1, 8, -1);
    m_icon = new QLabel(m_frame);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_text = new QLabel(m_frame);
    m_text->setObjectName(QStringLiteral("label_text"));
    m_text->setTextFormat(Qt::PlainText);
    row->addWidget(m_icon);
    row->addWidget(m_text);
    inner->addLayout(row);
}

void ParticipantClickedWgt::setText(const QString &text)
{
    m_text->setText(text);
}

QString ParticipantClickedWgt::text() const
{
    return m_text->text();
}

// The plain-text labels and the frame leave mouse events unhandled, so a release over the icon or
// the text arrives here as well.
void ParticipantClickedWgt::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT signal_clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace Pelmark
