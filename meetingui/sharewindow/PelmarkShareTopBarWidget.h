#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

#include "mivarexsharewindow_export.h"

class QFrame;
class QLabel;
class QSpacerItem;
class RGraphicButton;
class RHoverLabel;

namespace Zq::RDaveVOView {

// The thin strip at the edge of the shared screen: what is shared (the
// conference number, or a notice while the connection is restored or the
// share paused), the local audio state, the button that moves the share bar
// between the top and the bottom edge, and the stop button. Dragging the
// strip asks its owner to move the bar; the strip itself never moves.
class MIVAREXSHAREWINDOW_EXPORT PelmarkShareTopBarWidget : public QWidget
{
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; tests give their own.
    using Clock = std::function<qint64()>;

    explicit PelmarkShareTopBarWidget(QWidget *parent = nullptr);
    ~PelmarkShareTopBarWidget() override;

    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The width the bar takes when its pieces fit in it; it grows past it
    // for a caption that would not (a larger font, a longer language).
    void setBaseWidth(int width);
    void setConfId(const QString &confId);
    // 0 restoring the connection, 1 share paused, 2 normal.
    void setConnectState(int state);
    // 0 and 1 show the audio icon (its two looks), 2 hides it.
    void setAudioState(int state);
    void setIconEnabled(bool enabled);
    void setPositionStyle(bool atTop);
    void resetState();
    void hideAudioIcon();
    void emitStopShare();
    void setNetErrorVisible(bool visible);
    void applySkin();

Q_SIGNALS:
    void signal_stopShare();
    void signal_changePosition();
    void signal_shareTopBarEnter();
    void signal_shareTopBarLeave();
    void signal_shareTopBarMove(int nPosX, int nPosY, bool bMove);

public Q_SLOTS:
    void slot_changePosition();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void fitWidth();
    static void setCurStyle(QWidget *widget, int style);

    bool m_bIconEnabled = true;
    int m_nAudioState = 2;
    QPoint m_pressPos;
    QPoint m_startPos;
    qint64 m_pressTime = -1;
    float m_fScale = 1.0f;
    int m_baseWidth = 0;
    QSpacerItem *m_gap = nullptr;
    Clock m_clock;

    QFrame *m_screenFrame = nullptr;
    QFrame *m_changePoFrame = nullptr;
    RGraphicButton *m_changePo = nullptr;
    QLabel *m_connecting = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_screenName = nullptr;
    RHoverLabel *m_netError = nullptr;
    QFrame *m_speakingFrame = nullptr;
    RGraphicButton *m_stop = nullptr;
};

} // namespace Zq::RDaveVOView
