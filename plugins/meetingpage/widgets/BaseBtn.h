#pragma once

#include <QLabel>

namespace Pelmark {

// A label that stands where a button is drawn. It announces nothing itself:
// the owner decides what a press there means (a chip's delete corner is
// handled by the list's delegate, which sees the press first).
class BaseBtn : public QLabel
{
    Q_OBJECT
public:
    explicit BaseBtn(QWidget *parent = nullptr);

Q_SIGNALS:
    void signal_clicked();
};

} // namespace Pelmark
