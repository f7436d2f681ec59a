#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include "mivarexwindow_export.h"

// The running sign-in's countdown ring: five minutes in ticks of 100 ms, a
// shrinking blue ring and the remaining minutes and seconds. It reports
// once when it reaches zero.
class MIVAREXWINDOW_EXPORT RSignCountDownWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFullTicks = 3000;

    explicit RSignCountDownWidget(QWidget *parent = nullptr);
    ~RSignCountDownWidget() override;

    void setTimerActive(bool on);
    void setCountDownTime(int ticks);
    static QString countDownText(int seconds);

    int elapsedTicks() const { return m_elapsed; }
    int remainingTicks() const { return m_remaining; }
    QTimer &timer() { return m_timer; }

Q_SIGNALS:
    void signal_signTimerStop();

public Q_SLOTS:
    void onTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_elapsed = 0;
    QTimer m_timer;
    int m_remaining = kFullTicks;
    float m_ratio = 1.0f;
};
