#pragma once

#include <QMargins>
#include <QPushButton>
#include <QString>

#include "bellquin_export.h"

// A flat button with an icon (from the style sheet) beside its text. Owners
// listen to signal_icon_btn_pressed, emitted once per completed click.
class BELLQUIN_EXPORT RIconButton : public QPushButton
{
    Q_OBJECT
public:
    explicit RIconButton(QWidget *parent = nullptr);
    ~RIconButton() override;

    void setRIconButtonText(const QString &text);
    void setIconAndTextSpace(const int &space);
    void setButtonMargins(const QMargins &margins);

    int iconAndTextSpace() const { return m_space; }
    QMargins buttonMargins() const { return m_margins; }
    // The button does not animate: it is never moving.
    bool isMoving() const { return false; }

Q_SIGNALS:
    void signal_icon_btn_pressed();

private:
    void applyPadding();

    int m_space = 0;
    QMargins m_margins;
};
