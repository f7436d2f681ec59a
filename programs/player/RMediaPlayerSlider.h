#pragma once

#include <QSlider>

// The seek bar: the handle jumps to a click and follows a drag, and the
// chosen place (0 to 100) is reported only on release.
class RMediaPlayerSlider : public QSlider
{
    Q_OBJECT
public:
    explicit RMediaPlayerSlider(QWidget *parent = nullptr);

signals:
    void sig_sliderMoved(int value);
    void sig_sliderStatus(bool iStatus);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int valueAt(int x) const;

    bool m_pressed = false;
    int m_chosen = 0;
};
