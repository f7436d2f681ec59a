#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;

// A selectable tile: a picture, a small icon and a caption, checked or not
// (its "CurStyle": 1 checked, 0 not). A click checks the tile first and then
// reports its type and the window it stands for. GUI thread.
class BELLQUIN_EXPORT RRadioWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RRadioWidget(QWidget *parent = nullptr);
    ~RRadioWidget() override;

    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }
    void setHwnd(WId window) { m_window = window; }
    WId getHwnd() const { return m_window; }
    void setText(const QString &text);
    QString text() const;
    // The large picture of the tile, its small icon, and the icon beside
    // the caption.
    void setLabelImage(const QPixmap &picture);
    void setLabelIconImage(const QPixmap &icon);
    void setIcon(const QPixmap &icon);

    QLabel *imageLabel() const { return m_image; }
    QLabel *iconLabel() const { return m_icon; }
    QLabel *badgeLabel() const { return m_labelIcon; }
    QLabel *textLabel() const { return m_text; }

Q_SIGNALS:
    void signal_clicked(int type, WId window);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_image = nullptr;
    QLabel *m_labelIcon = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    bool m_checked = false;
    bool m_pressed = false;
    int m_type = 0;
    WId m_window = 0;
};
