#pragma once

#include <QWidget>

class QPushButton;

namespace Pelmark {

// The meeting page's window buttons (settings, minimise, close). By default
// a click minimises or closes the bar's window itself; a window that wants
// to decide asks for the clicks only (setBtnControlPowerIsByParent).
class PelmarkTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PelmarkTitleBarWidget(QWidget *parent = nullptr);

    // True: the skin's own button look; false: the style's standard icons.
    void setButtonCustomStyle(bool custom);
    void setBtnControlPowerIsByParent(bool byParent);
    QPushButton *button(int flag) const;
    // Keeps the buttons at the place every window of the program keeps its
    // title buttons, counted from the corner of `strip` (the page's head the
    // bar sits in, at its right).
    void placeButtonsIn(QWidget *strip);

Q_SIGNALS:
    void signal_buttonClicked(int flag);

private:
    void clicked(int flag);

    QPushButton *m_setting = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
    bool m_byParent = false;
};

} // namespace Pelmark
