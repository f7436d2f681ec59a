#pragma once

#include <QComboBox>

namespace Pelmark {

// The drop-down of the schedule form: scrolling the form over it must not
// change the meeting's type, mode or record definition by accident, so the
// wheel is swallowed here (not passed on to the scroll area either).
class RComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit RComboBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace Pelmark
