#pragma once

#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;
class QTimer;

namespace Zq::RDaveVOView {

// A small note with a triangle under it pointing down at a control, shown
// for a while inside its parent and then hidden by itself.
class MIVAREXWINDOW_EXPORT RTriangleTipWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RTriangleTipWidget(QWidget *parent = nullptr);
    ~RTriangleTipWidget() override;

    // Where the triangle's tip is, from the widget's left edge.
    void setArrowX(int x);
    int arrowX() const { return m_arrowX; }
    void setText(const QString &text);
    QString text() const;
    // Shows it; it hides itself after that many milliseconds.
    void showFor(int milliseconds);
    void hideTip();
    bool timerActive() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_text = nullptr;
    QTimer *m_timer = nullptr;
    int m_arrowX = 0;
    int m_arrowHeight = 6;
};

} // namespace Zq::RDaveVOView
