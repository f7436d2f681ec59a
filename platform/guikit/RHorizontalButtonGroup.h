#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QHBoxLayout;
class QPushButton;

// A tab bar of push buttons in a row ("groupButton0", "groupButton1" ...).
// The selected button carries "CurStyle" 1, the others 0; a click selects
// its button and reports its index, setCurentIndex selects without a
// report. Texts are plain.
class BELLQUIN_EXPORT RHorizontalButtonGroup : public QWidget
{
    Q_OBJECT
public:
    explicit RHorizontalButtonGroup(QWidget *parent = nullptr);
    ~RHorizontalButtonGroup() override;

    void setButtonCount(int count);
    int buttonCount() const { return m_buttons.size(); }
    void setButtonText(int index, const QString &text);
    QString buttonText(int index) const;
    void setButtonSize(const QSize &size);
    void setButtonVisible(int index, bool visible);
    bool isButtonVisible(int index) const;
    void setSpace(int pixels);
    // 1 selected, 0 not.
    void setButtonState(int index, int state);
    void updateButtonStyle(int index);
    void setCurentIndex(int index);
    int Index() const { return m_current; }
    QPushButton *button(int index) const;

Q_SIGNALS:
    void signal_buttonClicked(int index);

private:
    QHBoxLayout *m_layout = nullptr;
    QList<QPushButton *> m_buttons;
    int m_current = -1;
};
