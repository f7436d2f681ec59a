#pragma once

#include <QList>
#include <QMargins>
#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QBoxLayout;
class QLabel;

// A tool-bar button: a picture (drawn by the style sheet on "picLabel")
// above its text, both in the frame "frame". signal_clicked reports a
// completed left click on an enabled button. The mouse state (0 normal,
// 3 disabled look) reaches the style sheet as the parts' "MouseState"
// property ("Normal", "Hover", "Select", "Disable"). signal_enter and
// signal_leave report the pointer coming onto and leaving the button, so a
// tool bar can open a menu under it on hover.
class BELLQUIN_EXPORT RGraphicButton : public QWidget
{
    Q_OBJECT
public:
    explicit RGraphicButton(QWidget *parent = nullptr);
    ~RGraphicButton() override;

    void setOrientation(Qt::Orientation orientation);
    void setStretchList(const QList<int> &stretches);
    void setLayoutMargins(const QMargins &margins);
    void setMainLayoutMargins(const QMargins &margins);
    void setText(const QString &text);
    void setTextAndAutoResize(const QString &text);
    void setTextVisible(bool visible);
    void setIconVisible(bool visible);
    void setMouseState(int state);

    QString text() const;
    int mouseState() const { return m_mouseState; }
    // The parts, for whoever dresses the button beyond its sheet.
    QWidget *frame() const { return m_frame; }
    QLabel *pictureLabel() const { return m_icon; }
    QLabel *textLabel() const { return m_text; }
    // Re-applies the style sheet after a dynamic property changed.
    void restyle();

Q_SIGNALS:
    void signal_clicked();
    void signal_enter();
    void signal_leave();
    // The button was hidden (its tool bar hid it, or a parent went away):
    // a tip placed against it must go too.
    void signal_hideEvent();

protected:
    void hideEvent(QHideEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setPartsState(const char *state);

    QWidget *m_frame = nullptr;
    QBoxLayout *m_layout = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    int m_mouseState = 0;
    bool m_pressed = false;
};
