#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;

namespace Zq::RDaveVOView {

// The statistics window's General page: the camera's capture parameters and
// the two bandwidth estimates, as captions the window appends values to.
class MIVAREXWINDOW_EXPORT RPanelStatisticsSynopsisPage : public QWidget
{
    Q_OBJECT
public:
    explicit RPanelStatisticsSynopsisPage(QWidget *parent = nullptr);
    ~RPanelStatisticsSynopsisPage() override;

    void scaleMargins(float ratio);
    void clearValues();
    // A label of the page by object name (captions and values alike).
    QLabel *label(const char *name) const;

private:
    float m_ratio = 1.0f;
};

} // namespace Zq::RDaveVOView
