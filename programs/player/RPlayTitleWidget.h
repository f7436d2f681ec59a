/*
 * Declares a title bar with two modes: it acts on the window itself, or in notify-only mode just
 * reports clicks through a signal.
 */
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;

// The title bar of the frameless player window: icon, title, minimise,
// maximise or restore, close, and dragging the window by the bar.
class RPlayTitleWidget : public QWidget
{
    Q_OBJECT
public:
    enum eButtonFlags { eRestore = 0, eMin = 1, eMax = 2, eClose = 3 };
    Q_ENUM(eButtonFlags)

    explicit RPlayTitleWidget(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setMaxBtnStatus(bool maximised);
    void setNotifyOnly(bool notifyOnly);
    void setStyleSheetButtons(bool styleSheet);
    bool isMaximisedState() const { return m_maximised; }

signals:
    // Emitted only in notify-only mode, with an eButtonFlags value.
    void signal_buttonClicked(int flag);

public slots:
    void slot_onButtonPressed();
    void slot_onButtonClicked(int flag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *targetWindow() const;

    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_max = nullptr;
    QPushButton *m_close = nullptr;
    // Set by a press on a button and cleared by a press on the bar itself; while set, moves do not
    // drag.
    bool m_buttonPressed = false;
    bool m_dragArmed = false;
    bool m_styleSheetButtons = false;
    // The last value given to setMaxBtnStatus, not read from the window.
    bool m_maximised = false;
    bool m_notifyOnly = false;
    QPoint m_lastGlobal;
    QPixmap m_maxPixmap;
    QPixmap m_restorePixmap;
    float m_ratio = 1.0f;
};
