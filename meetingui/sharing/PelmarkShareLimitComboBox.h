#pragma once

#include <QLineEdit>

#include "mivarexwindow_export.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Zq::RDaveVOView {

// A line edit that looks like a combo box: a unit label ("Minutes") and an
// arrow button inside it. It reports a click on the arrow (true) and a left
// press in the text area (false); a press never places the text cursor.
class MIVAREXWINDOW_EXPORT PelmarkShareLimitComboBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit PelmarkShareLimitComboBox(QWidget *parent = nullptr);
    ~PelmarkShareLimitComboBox() override;

    // 0: unit and arrow at the right end; 1: after the text's start.
    void setLayoutMode(int mode);
    void setUnitVisible(bool visible);
    QPushButton *arrowButton() const { return m_arrow; }
    QLabel *unitLabel() const { return m_unit; }

Q_SIGNALS:
    void signal_clicked(bool m_bbuttoniconclicked);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPushButton *m_arrow = nullptr;
    QLabel *m_unit = nullptr;
    QHBoxLayout *m_layout = nullptr;
    float m_ratio = 1.0f;
};

} // namespace Zq::RDaveVOView
