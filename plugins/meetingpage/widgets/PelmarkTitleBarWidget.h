#pragma once

#include <QWidget>

class QPushButton;

namespace Pelmark {

// The meeting page's window buttons (settings, minimise, close). By default
// minimise and close act on the bar's parent and settings does nothing; a
// parent that wants to decide asks for the clicks instead, of all buttons
// (setBtnControlPowerIsByParent) or of minimise or settings alone. Close is
// reported only to a parent that takes all buttons.
class PelmarkTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PelmarkTitleBarWidget(QWidget *parent = nullptr);

    // True: the skin's own button look; false: the style's standard icons.
    void setButtonCustomStyle(bool custom);
    bool isButtonCustomStyle() const { return m_customStyle; }
    void setBtnControlPowerIsByParent(bool byParent);
    bool isBtnControlPowerByParent() const { return m_byParent; }
    void setMinBtnControlPowerIsByParent(bool byParent) { m_minByParent = byParent; }
    void setSettingBtnControlPowerIsByParent(bool byParent) { m_settingByParent = byParent; }
    void setSettingVisible(bool visible);
    void setMinVisible(bool visible);
    void setCloseVisible(bool visible);
    void setTitleButtonVisible(bool visible);
    // Hides the button of `flag` (1, 2 or 4); any other value hides nothing.
    void setHideButton(int flag);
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
    bool m_customStyle = false;
    bool m_byParent = false;
    bool m_minByParent = false;
    bool m_settingByParent = false;
};

} // namespace Pelmark
