#pragma once

#include <QComboBox>

#include "bellquin_export.h"

// The settings pages' combo box: its list opens below it, as wide as the box
// or its widest entry, and the wheel does not change the choice unless the
// box has focus (a page scrolled over it keeps its value);
// its list stays open through a deactivation of the program (RPopupGuard).
class BELLQUIN_EXPORT RCombobox : public QComboBox
{
    Q_OBJECT
public:
    explicit RCombobox(QWidget *parent = nullptr);
    ~RCombobox() override;

    void showPopup() override;
    // True while the list is open: a page that refreshes its entries then
    // leaves the open list alone. Read from the list's own window, which the
    // application may close without asking the box.
    bool getIsShowPopup() const;

protected:
    void wheelEvent(QWheelEvent *event) override;
};
