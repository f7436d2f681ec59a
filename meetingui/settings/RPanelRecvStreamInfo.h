/*
 * Declares the statistics window: callers push records in through the update methods, switch tabs
 * by index and learn through one signal when the window appears or goes. Tab indexes run from 0 to
 * 2 and select a button and a stacked page together. The window keeps no copy of the records; what
 * was last reported lives in the texts of its labels and rows.
 */
#pragma once

#include "rtcrecords/RMediaStatsRecords.h"

#include <QPoint>
#include <QWidget>

#include <list>

#include "mivarexwindow_export.h"

class QPushButton;
class QStackedWidget;
// Declared outside the namespace because the class is global; inside it, this line would introduce
// a different type.
class RTipTitleBar;

namespace Zq::RDaveVOView {

class RPanelStatisticAudioPage;
class RPanelStatisticVideoPage;
class RPanelStatisticsSynopsisPage;

// The floating statistics window: General, Audio and Video tabs over the
// live media statistics. It only shows what the records say; hiding it
// clears the values and tells the component, whose presenter then stops
// collecting.
class MIVAREXWINDOW_EXPORT RPanelRecvStreamInfo : public QWidget
{
    Q_OBJECT
public:
    // The Qt::Tool flag makes it a window of its own even when a parent is given.
    explicit RPanelRecvStreamInfo(QWidget *parent = nullptr);
    ~RPanelRecvStreamInfo() override;

    // Clears like clearStatistics and also goes back to the General tab.
    void resetStatistics();
    void clearStatistics();
    void resetGeneralCaptions();
    void setCurrentTab(int index);
    int currentTab() const;

    // Only stream types 0 to 2 are shown; others are ignored.
    void updateVideoSendStats(int streamType, const rudvane::RVideoSendStats &stats);
    void updateVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats);
    // `ownId`: the terminal the audio goes out under (0: not known).
    void updateAudioSendStats(const rudvane::RAudioSendStats &stats, std::int64_t ownId = 0);
    void updateAudioRecvStats(const rudvane::RAudioRecvStats &stats);
    void updateScreenSendStats(const rudvane::RScreenSendStats &stats);
    void updateScreenRecvStats(const rudvane::RScreenRecvStats &stats);
    void updateSendBweStats(const rudvane::RVideoSendBweStats &stats);
    void updateRecvBweStats(const rudvane::RVideoRecvBweStats &stats);
    void updateCaptureCapability(const rudvane::RVideoCaptureCapability &capability);

    // The pages and the title bar stay owned by the window, so callers must not delete them or
    // keep the pointers beyond its life.
    RPanelStatisticsSynopsisPage *generalPage() const { return m_general; }
    RPanelStatisticAudioPage *audioPage() const { return m_audio; }
    RPanelStatisticVideoPage *videoPage() const { return m_video; }
    RTipTitleBar *titleBar() const { return m_title; }

Q_SIGNALS:
    // True when the window is shown and false when it is hidden: the argument is the visibility,
    // not a request to hide.
    void signals_hideStaticsWidget(bool bVisible);

public Q_SLOTS:
    void slot_BtnAudioClicked(bool checked = false);
    void slot_BtnVideoClicked(bool checked = false);
    void slot_BtnGeneralClicked(bool checked = false);
    void slot_WgtMinClose(int flag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setScrollBarsVisible(bool visible);
    void writeSendRow(int row, int bitrate, int height, int frameRate);

    bool m_pressed = false;
    // Window position minus pointer position at the press; meaningful only while m_pressed is
    // true.
    QPoint m_dragOffset;
    float m_ratio = 1.0f;
    RTipTitleBar *m_title = nullptr;
    QPushButton *m_tabs[3] = {};
    QStackedWidget *m_stack = nullptr;
    RPanelStatisticsSynopsisPage *m_general = nullptr;
    RPanelStatisticAudioPage *m_audio = nullptr;
    RPanelStatisticVideoPage *m_video = nullptr;
};

} // namespace Zq::RDaveVOView
