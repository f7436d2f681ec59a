#pragma once

#include "rtcrecords/RMediaStatsRecords.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;

namespace Zq::RDaveVOView {

// One data row of a statistics table: five values between thin lines.
// Sender names are remote text and shown as plain text.
class MIVAREXWINDOW_EXPORT RPanelStatisticAudioItem : public QWidget
{
    Q_OBJECT
public:
    explicit RPanelStatisticAudioItem(QWidget *parent = nullptr);
    ~RPanelStatisticAudioItem() override;

    void setColumnText(int column, const QString &text);
    QString columnText(int column) const;
    void setAudioRecvStats(const rudvane::RAudioRecvStats &stats);
    void setVideoRecvStats(const rudvane::RVideoRecvStats &stats);

    // Codec names by the records' codec index; unknown indexes give "".
    static QString audioCodecName(int index);
    static QString videoCodecName(int index);
    // The widest name shown whole at a display ratio (0: no limit).
    static int nameLimit(float ratio);

private:
    QLabel *m_labels[5] = {};
    QFont m_font;
    float m_ratio = 1.0f;
    // Measured once: rows are refreshed for every statistics report.
    QFontMetrics m_metrics{QFont()};
    QString m_lastName;
};

} // namespace Zq::RDaveVOView
