#pragma once

#include <QTimer>
#include <QWidget>

#include "mivarexwindow_export.h"

// A tip that hides itself when its timer runs out.
class MIVAREXWINDOW_EXPORT ZQShowTipWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZQShowTipWidget(QWidget *parent = nullptr);
    ~ZQShowTipWidget() override;

    // Shows the tip and hides it again after the given time.
    void showFor(int milliseconds);
    const QTimer &timer() const { return m_timer; }

Q_SIGNALS:
    void signal_ShowWidgetClicked();

public Q_SLOTS:
    void slot_TimerShowTimeout();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QTimer m_timer;
};
