#pragma once

#include "meetingui/participants/RAttendeeMenuRules.h"

#include <QMap>
#include <QWidget>

#include "mivarexwindow_export.h"

class QPushButton;
class QVBoxLayout;

namespace Zq::RDaveVOView {

// The action menu of one participant: a frameless tool window with one
// button ("ymenu_btn...") per offered action, each item 184 x 46 design
// pixels. A click reports the action and hides the menu. GUI thread.
class MIVAREXWINDOW_EXPORT RPanelAttendeeMenu : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kItemWidth = 184;
    static constexpr int kItemHeight = 46;

    explicit RPanelAttendeeMenu(QWidget *parent = nullptr, float ratio = 1.0f);
    ~RPanelAttendeeMenu() override;

    // Shows exactly the buttons of the flags and sizes the menu to them.
    void setActions(int flags);
    int actions() const { return m_flags; }
    QPushButton *button(eAttendeeAction action) const { return m_buttons.value(action); }
    QSize itemSize() const { return m_itemSize; }

Q_SIGNALS:
    void signal_actionTriggered(int action);
    void signal_hidden();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    QMap<int, QPushButton *> m_buttons;
    QSize m_itemSize;
    int m_flags = 0;
};

} // namespace Zq::RDaveVOView
