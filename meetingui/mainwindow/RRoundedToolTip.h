#pragma once

#include <QPoint>
#include <QWidget>

#include "mivarexwindow_export.h"

class QHBoxLayout;
class QLabel;

namespace Zq::RDaveVOView {

// The small rounded "connecting to the service" notice of the meeting window.
class MIVAREXWINDOW_EXPORT RRoundedToolTip : public QWidget
{
    Q_OBJECT
public:
    explicit RRoundedToolTip(QWidget *parent = nullptr);
    ~RRoundedToolTip() override;

    // With a parent: placed inside it, not activated; without: its own
    // window, raised and activated.
    void showAt(const QPoint &pos, QWidget *parent);

    QHBoxLayout *contentLayout() const { return m_layout; }
    QString text() const;

private:
    float m_ratio = 1.0f;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_content = nullptr;
};

} // namespace Zq::RDaveVOView
