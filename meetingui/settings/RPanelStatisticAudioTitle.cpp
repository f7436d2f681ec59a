#include "meetingui/settings/RPanelStatisticAudioTitle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace Zq::RDaveVOView {

RPanelStatisticAudioTitle::RPanelStatisticAudioTitle(QWidget *parent)
    : QWidget(parent)
{
    resize(418, 24);
    // The window's sheet gives the captions their band.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const char *names[] = {"label_name", "label_coderate", "label_samplingrate", "label_packetloss",
                           "label_terminationid"};
    const char *lines[] = {"line", "line_2", "line_3", "line_4"};
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QLatin1String(names[i]));
        m_labels[i]->setTextFormat(Qt::PlainText);
        // Sized by the column's share alone, never by its text: the rows'
        // labels below take the same shares and stay under their captions.
        m_labels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(m_labels[i], columnStretch(i));
        if (i < 4) {
            auto *line = new QFrame(this);
            line->setObjectName(QLatin1String(lines[i]));
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            layout->addWidget(line);
        }
    }
}

RPanelStatisticAudioTitle::~RPanelStatisticAudioTitle() = default;

int RPanelStatisticAudioTitle::columnStretch(int index)
{
    // Name (a stream's, or a sender's with the codec), then the figures;
    // the last holds "Terminal ID" and "Packet loss rate", the longest
    // captions.
    static const int shares[] = {130, 66, 86, 70, 100};
    return index >= 0 && index < 5 ? shares[index] : 0;
}

void RPanelStatisticAudioTitle::setColumnText(int column, const QString &text)
{
    if (column >= 1 && column <= 5)
        m_labels[column - 1]->setText(text);
}

QString RPanelStatisticAudioTitle::columnText(int column) const
{
    return column >= 1 && column <= 5 ? m_labels[column - 1]->text() : QString();
}

} // namespace Zq::RDaveVOView
