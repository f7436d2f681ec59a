#pragma once

#include "rtcrecords/RMediaStatsRecords.h"

#include <QList>
#include <QWidget>

#include <list>

#include "mivarexwindow_export.h"

class QLabel;
class QVBoxLayout;

namespace Zq::RDaveVOView {

class RPanelStatisticAudioItem;
class RPanelStatisticAudioTitle;

// The statistics window's Video page: fixed rows for the low, middle and
// high send streams and for sharing, and one row per received stream. Rows
// are made as the received list grows and hidden when it shrinks.
class MIVAREXWINDOW_EXPORT RPanelStatisticVideoPage : public QWidget
{
    Q_OBJECT
public:
    explicit RPanelStatisticVideoPage(QWidget *parent = nullptr);
    ~RPanelStatisticVideoPage() override;

    void scaleMargins(float ratio);
    void clearSendRows();
    void updateRecvStatsList(const std::list<rudvane::RVideoRecvStats> &stats);

    QLabel *sendCaption() const { return m_send; }
    QLabel *recvCaption() const { return m_recv; }
    RPanelStatisticAudioTitle *sendTitle() const { return m_sendTitle; }
    RPanelStatisticAudioTitle *recvTitle() const { return m_recvTitle; }
    // 0 low, 1 middle, 2 high, 3 sharing.
    RPanelStatisticAudioItem *sendRow(int index) const;
    const QList<RPanelStatisticAudioItem *> &recvRows() const { return m_recvRows; }

private:
    float m_ratio = 1.0f;
    QLabel *m_send = nullptr;
    QLabel *m_recv = nullptr;
    RPanelStatisticAudioTitle *m_sendTitle = nullptr;
    RPanelStatisticAudioTitle *m_recvTitle = nullptr;
    RPanelStatisticAudioItem *m_sendRows[4] = {};
    QVBoxLayout *m_recvLayout = nullptr;
    QList<RPanelStatisticAudioItem *> m_recvRows;
};

} // namespace Zq::RDaveVOView
