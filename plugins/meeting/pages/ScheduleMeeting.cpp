#include "plugins/meeting/pages/ScheduleMeeting.h"

#include "plugins/meeting/widgets/MeetingHeader.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Pelmark {

ScheduleMeeting::ScheduleMeeting(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new MeetingHeader(this);
    layout->addWidget(m_header);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("scheduleNote"));
    m_note->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_note, 1);
    connect(m_header, &MeetingHeader::signal_titleBarButtonClicked, this,
            &ScheduleMeeting::signal_titleBarButtonClicked);
    translatorUI();
}

void ScheduleMeeting::translatorUI()
{
    m_header->setTitle(tr("Schedult meeting"));
    m_note->setText(tr("Scheduling from this page is not available yet."));
}

} // namespace Pelmark
