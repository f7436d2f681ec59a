#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

#include "mivarexsharewindow_export.h"

class QFrame;
class QLabel;

namespace Zq::RDaveVOView {

// The sharer's view of the share's time limit: the time left under "count
// down", then, once it ran out, the overtime counting up in the time-out
// look. It never ends the share itself.
//
// The shown time follows a monotonic clock, not the number of ticks: a late
// tick, a pause and a resume neither lose nor add time, and the hours run on
// past a day.
class MIVAREXSHAREWINDOW_EXPORT PelmarkShareLimitCountDownwgt : public QWidget
{
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; tests give their own.
    using Clock = std::function<qint64()>;

    explicit PelmarkShareLimitCountDownwgt(QWidget *parent = nullptr);
    ~PelmarkShareLimitCountDownwgt() override;

    void setClock(Clock clock);
    void setRemainingTime(int seconds);
    void startCountDown();
    void resumeCountDown();
    void stopCountDown();
    void resetTime();

    static QString formatTime(qint64 seconds);
    QString timeText() const;
    bool isTimeOut() const;
    bool isCounting() const { return m_timer.isActive(); }
    int fontPixels() const { return m_fontPixels; }

private Q_SLOTS:
    void slot_timeout();

private:
    void applyFontSize(int size, int seconds);
    void setLook(const char *look);
    qint64 elapsedMs() const;

    float m_ratio = 1.0f;
    QTimer m_timer;
    int m_remaining = 0;
    int m_overtime = 0;
    int m_fontSize = 14;
    int m_fontPixels = 14;
    Clock m_clock;
    // Counted time: what earlier runs counted, and when this run began.
    qint64 m_countedMs = 0;
    qint64 m_runStart = -1;

    QFrame *m_frameTime = nullptr;
    QLabel *m_timeText = nullptr;
    QLabel *m_time = nullptr;
};

} // namespace Zq::RDaveVOView
