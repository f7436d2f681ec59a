/*
 * Lays out one table row of five text cells and formats received audio or video records into them.
 * Both record setters go through setColumnText, whose columns count from 1. The cells take their
 * widths from RPanelStatisticAudioTitle::columnStretch, which keeps rows and captions aligned. The
 * codec helpers are static, so the window uses them for its own texts too.
 */
#include "meetingui/settings/RPanelStatisticAudioItem.h"

#include "meetingui/settings/RPanelStatisticAudioTitle.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace Zq::RDaveVOView {

RPanelStatisticAudioItem::RPanelStatisticAudioItem(QWidget *parent)
    : QWidget(parent)
{
    resize(418, 24);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const char *names[] = {"label_namedis", "label_coderatedis", "label_samplingratedis",
                           "label_packetlossdis", "label_terminationiddis"};
    // The sheet styles these dividers by name; a name outside line, line_2, line_3 and line_4
    // would lose the hairline look.
    const char *lines[] = {"line_2", "line", "line_3", "line_4"};
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QLatin1String(names[i]));
        m_labels[i]->setTextFormat(Qt::PlainText);
        // The title's shares: each figure stays under its caption.
        m_labels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(m_labels[i], RPanelStatisticAudioTitle::columnStretch(i));
        if (i < 4) {
            auto *line = new QFrame(this);
            line->setObjectName(QLatin1String(lines[i]));
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            layout->addWidget(line);
        }
    }
    m_ratio = Wendrill::displayRadio();
    m_font = QFont(QStringLiteral("Microsoft YaHei"));
    m_font.setPointSize(m_ratio == 1.0f ? 14 : 21);
    m_metrics = QFontMetrics(m_font);
}

RPanelStatisticAudioItem::~RPanelStatisticAudioItem() = default;

void RPanelStatisticAudioItem::setColumnText(int column, const QString &text)
{
    // Columns outside 1 to 5 are ignored, and columnText returns an empty string for them.
    if (column >= 1 && column <= 5)
        m_labels[column - 1]->setText(text);
}

QString RPanelStatisticAudioItem::columnText(int column) const
{
    return column >= 1 && column <= 5 ? m_labels[column - 1]->text() : QString();
}

QString RPanelStatisticAudioItem::audioCodecName(int index)
{
    static const char *const names[] = {"", "G711", "G722", "ILBC", "ISAC", "OPUS"};
    // Index 0 and anything beyond 5 give an empty string, so callers can test for a missing name
    // with isEmpty.
    return index > 0 && index < 6 ? QLatin1String(names[index]) : QString();
}

QString RPanelStatisticAudioItem::videoCodecName(int index)
{
    return index == 1 ? QStringLiteral("H264") : index == 2 ? QStringLiteral("AV1X") : QString();
}

int RPanelStatisticAudioItem::nameLimit(float ratio)
{
    // Compares exactly: only ratios 1 and 1.5 have a limit, in pixels, and names at any other
    // ratio are not shortened.
    return ratio == 1.0f ? 128 : ratio == 1.5f ? 192 : 0;
}

void RPanelStatisticAudioItem::setAudioRecvStats(const rudvane::RAudioRecvStats &stats)
{
    // Whose audio it is, then its codec: several senders' rows read "OPUS"
    // alike.
    const QString codec = audioCodecName(stats.codecType);
    const QString sender = QString::fromStdString(stats.name);
    // A sender "Guest" with codec 5 reads "Guest (OPUS)". If one part is missing the other stands
    // alone, without brackets.
    setColumnText(1, sender.isEmpty()  ? codec
                     : codec.isEmpty() ? sender
                                       : sender + QStringLiteral(" (") + codec + QLatin1Char(')'));
    setColumnText(2, QString::number(stats.bitrate));
    setColumnText(3, QString::number(stats.sampleRate));
    // Up to six significant digits without trailing zeros, so 0.25 stays "0.25".
    setColumnText(4, QString::number(double(stats.packetLossRate), 'g', 6));
    // User ids are 64-bit. The call's mixed audio comes as user 0: it has
    // no single sender to name.
    setColumnText(5,
                  stats.userId > 0 ? QString::number(qint64(stats.userId)) : QStringLiteral("--"));
}

void RPanelStatisticAudioItem::setVideoRecvStats(const rudvane::RVideoRecvStats &stats)
{
    QString name = QString::fromStdString(stats.name);
    // The same sender's name again: already measured and shown.
    if (name != m_lastName || m_labels[0]->text().isEmpty()) {
        // Keeps the full name, before any shortening. Storing the shortened text would make a long
        // name differ at every report and be measured again. The test for an empty cell covers a
        // first report without a name, which equals the initial m_lastName yet still has to show
        // "--".
        m_lastName = name;
        // Measured in the font the name is shown in: the row's own font,
        // larger, cut names that fitted.
        const QFontMetrics shown(m_labels[0]->font());
        const int limit = nameLimit(m_ratio);
        if (limit > 0 && shown.horizontalAdvance(name) > limit)
            name = shown.elidedText(name, Qt::ElideRight, limit);
        setColumnText(1, name.isEmpty() ? QStringLiteral("--") : name);
    }
    setColumnText(2, QString::number(stats.bitrate));
    setColumnText(3, QString::number(stats.height) + QLatin1Char('P'));
    setColumnText(4, QString::number(stats.frameRate));
    setColumnText(5, QString::number(stats.packetLossRate));
}

} // namespace Zq::RDaveVOView
