#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;

namespace Zq::RDaveVOView {

// A borderless notice ("still connecting to the service") that shows itself
// at a point of its parent for 2 seconds; showing it again restarts them.
class MIVAREXWINDOW_EXPORT RMessageTip : public QWidget
{
    Q_OBJECT
public:
    explicit RMessageTip(QWidget *parent = nullptr);
    ~RMessageTip() override;

    void showAt(const QPoint &pos);
    void hideTip();

    const QTimer &timer() const { return m_timer; }
    QString text() const;

private:
    QTimer m_timer;
    float m_ratio = 1.0f;
    QLabel *m_label = nullptr;
};

} // namespace Zq::RDaveVOView
