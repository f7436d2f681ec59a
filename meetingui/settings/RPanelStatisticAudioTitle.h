#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;

namespace Zq::RDaveVOView {

// The title row of a statistics table: five captions between thin lines.
class MIVAREXWINDOW_EXPORT RPanelStatisticAudioTitle : public QWidget
{
    Q_OBJECT
public:
    explicit RPanelStatisticAudioTitle(QWidget *parent = nullptr);
    ~RPanelStatisticAudioTitle() override;

    // Column 1 to 5.
    void setColumnText(int column, const QString &text);
    QString columnText(int column) const;
    // The share of a table's width that column `index` (0 to 4) takes, in
    // the title and in every row alike: the columns of a table line up
    // whatever their texts, each wide enough for its longest caption.
    static int columnStretch(int index);

private:
    QLabel *m_labels[5] = {};
};

} // namespace Zq::RDaveVOView
