#pragma once

#include <QMargins>
#include <QPushButton>
#include <QString>

#include "bellquin_export.h"

class QFrame;
class QLabel;

// A flat button with an icon beside its text: inside it a "frame" holds the
// "iconLabel" (its picture comes from the style sheet) and the "textLabel",
// so that style sheets address each. Owners listen to
// signal_icon_btn_pressed, emitted once per completed click.
class BELLQUIN_EXPORT RIconButton : public QPushButton
{
    Q_OBJECT
public:
    explicit RIconButton(QWidget *parent = nullptr);
    ~RIconButton() override;

    void setRIconButtonText(const QString &text);
    void setIconAndTextSpace(const int &space);
    void setButtonMargins(const QMargins &margins);

    QString iconButtonText() const;
    QFrame *frame() const { return m_frame; }
    QLabel *iconLabel() const { return m_icon; }
    QLabel *textLabel() const { return m_text; }
    QSize sizeHint() const override;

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
    QFrame *m_frame = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
};
