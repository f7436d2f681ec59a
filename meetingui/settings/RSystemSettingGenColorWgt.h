#pragma once

#include <QColor>
#include <QWidget>

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {

// The settings' colour palette: fourteen cells in two rows; a click reports
// the cell's colour. It never hides itself; its owner does.
class MIVAREXWINDOW_EXPORT RSystemSettingGenColorWgt : public QWidget
{
    Q_OBJECT
public:
    explicit RSystemSettingGenColorWgt(QWidget *parent = nullptr);
    ~RSystemSettingGenColorWgt() override;

    // The colour a cell reports, by its object name ("H1V1" … "H2V7").
    static QColor cellColor(const QString &cell);

Q_SIGNALS:
    void signal_changPenColor(QColor color);
};

} // namespace Zq::RDaveVOView
