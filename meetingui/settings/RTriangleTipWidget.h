#pragma once

#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;
class QTimer;

namespace Zq::RDaveVOView {

// A small white bubble with a triangle under it pointing down at a control,
// one centred line of text, shown inside its parent and hidden by itself
// after a while. GUI thread.
class MIVAREXWINDOW_EXPORT RTriangleTipWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RTriangleTipWidget(QWidget *parent = nullptr);
    ~RTriangleTipWidget() override;

    // Where the triangle's tip is, from the widget's left edge (at the next
    // paint).
    void setArrowX(int x);
    int arrowX() const { return m_arrowX; }
    // The line, the label as wide as the text in its 13-pixel font.
    void setText(const QString &text);
    QString text() const;
    // Shows it; with msec 0 or more it hides itself that many milliseconds
    // later (a new call starts the period again), with less it stays.
    void showTip(int msec);
    void showFor(int milliseconds) { showTip(milliseconds); }
    void hideTip();
    bool timerActive() const;
    int triangleHeight() const { return m_triangleHeight; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_text = nullptr;
    QTimer *m_timer = nullptr;
    float m_ratio = 1.0f;
    int m_triangleHalfWidth = 8;
    int m_triangleHeight = 8;
    int m_arrowX = 0;
};

} // namespace Zq::RDaveVOView
