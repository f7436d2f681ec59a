#pragma once

#include <QPoint>
#include <QWidget>

#include "mivarexwindow_export.h"

class QCheckBox;
class QPushButton;
class QTextEdit;

namespace Zq::RDaveVOView {

// The prompt that offers to connect the computer audio, with a choice to
// open the microphone at once. Frameless, on top, dragged by its body.
class MIVAREXWINDOW_EXPORT RAudioSwitchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RAudioSwitchWidget(QWidget *parent = nullptr);
    ~RAudioSwitchWidget() override;

    // The size for a display ratio and interface language.
    static QSize promptSize(float ratio, bool chinese);

Q_SIGNALS:
    // Connect, with the microphone muted when true.
    void signal_connectAudio(bool mute);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void onConnect();

    float m_ratio = 1.0f;
    QPoint m_dragOffset;
    bool m_dragging = false;
    QCheckBox *m_turnOn = nullptr;
    QTextEdit *m_text = nullptr;
};

} // namespace Zq::RDaveVOView
