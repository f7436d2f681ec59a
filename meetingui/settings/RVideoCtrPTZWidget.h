#pragma once

#include "qtcore/views/RViewFacadeTypes.h"

#include <QWidget>

#include <cstdint>

#include "mivarexwindow_export.h"

class QPushButton;

namespace Zq::RDaveVOView {

// The floating pan-tilt-zoom panel for one participant's camera: holding a
// zoom or direction button moves the camera, letting go stops it.
//
// A motion that was started is always stopped: when the panel hides or
// closes, when it is turned to another participant, or when the button
// loses the mouse (a modal window takes it) — otherwise the far camera
// would keep turning with nobody holding a button.
class MIVAREXWINDOW_EXPORT RVideoCtrPTZWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RVideoCtrPTZWidget(QWidget *parent = nullptr);
    ~RVideoCtrPTZWidget() override;

    void setUserId(uint64_t userId);
    uint64_t userId() const { return m_userId; }
    void adjustDirectionButtons();
    // The motion in progress: its stop command, or -1.
    int activeStop() const { return m_activeStop; }

    // The start and stop commands of a button, by object name; -1 for none.
    static int startCommand(const QString &button);
    static int stopCommand(const QString &button);

Q_SIGNALS:
    void signal_videoCtrPTZcmd(uint64_t userId, rudvane::eRVideoCtrlCmd videoCtrlCmd);
    void signal_videoCtrPTZClose();

public Q_SLOTS:
    void on_pushButton_close_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void stopMotion();

    uint64_t m_userId = 0;
    float m_ratio = 1.0f;
    bool m_firstShow = true;
    int m_activeStop = -1;
    QPushButton *m_close = nullptr;
    QPushButton *m_zoomIn = nullptr;
    QPushButton *m_zoomOut = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QPushButton *m_left = nullptr;
    QPushButton *m_right = nullptr;
};

} // namespace Zq::RDaveVOView
