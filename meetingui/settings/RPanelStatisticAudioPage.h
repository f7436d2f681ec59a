#pragma once

#include "rtcrecords/RMediaStatsRecords.h"

#include <QMap>
#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;
class QVBoxLayout;

namespace Zq::RDaveVOView {

class RPanelStatisticAudioItem;
class RPanelStatisticAudioTitle;

// The statistics window's Audio page: the audio sent (one fixed row) and the
// audio received, one row per sending user, made at the user's first record
// (one shared row would show whichever sender reported last).
class MIVAREXWINDOW_EXPORT RPanelStatisticAudioPage : public QWidget
{
    Q_OBJECT
public:
    explicit RPanelStatisticAudioPage(QWidget *parent = nullptr);
    ~RPanelStatisticAudioPage() override;

    void scaleMargins(float ratio);
    void clearSendRow();
    void updateRecvStats(const rudvane::RAudioRecvStats &stats);

    QLabel *sendCaption() const { return m_send; }
    QLabel *recvCaption() const { return m_recv; }
    RPanelStatisticAudioTitle *sendTitle() const { return m_sendTitle; }
    RPanelStatisticAudioTitle *recvTitle() const { return m_recvTitle; }
    RPanelStatisticAudioItem *sendRow() const { return m_sendRow; }
    // The receive row of a sender, or null.
    RPanelStatisticAudioItem *recvRow(int64_t userId) const { return m_recvRows.value(userId); }
    int recvRowCount() const { return m_recvRows.size(); }

private:
    float m_ratio = 1.0f;
    QLabel *m_send = nullptr;
    QLabel *m_recv = nullptr;
    RPanelStatisticAudioTitle *m_sendTitle = nullptr;
    RPanelStatisticAudioTitle *m_recvTitle = nullptr;
    RPanelStatisticAudioItem *m_sendRow = nullptr;
    QVBoxLayout *m_recvLayout = nullptr;
    QMap<int64_t, RPanelStatisticAudioItem *> m_recvRows;
};

} // namespace Zq::RDaveVOView
