/*
 * Ties three icons, a text and a selection flag to one numeric state, so that a single setState()
 * call updates the icon and the text colour together. Mouse events change that state from inside,
 * and a containing list changes it through setState() or setSelected(). The signals tell listeners
 * about presses, releases and hovering.
 */
#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// A navigation tile: an icon above a short text. The text colour follows the
// "HoverState" property of its text label (0 grey, 1 and 2 blue).
class CustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomWidget(QWidget *parent = nullptr);
    ~CustomWidget() override;

    void setIcons(QList<QIcon> icons);
    void setText(QString text);
    QString text() const;
    void setState(int state);
    void setHoverState(int state);
    void setSelected(bool selected);
    bool isSelected() const;
    void setRatio(const float &ratio);
    QLabel *iconLabel() const;
    QLabel *textLabel() const;

Q_SIGNALS:
    void pressed(bool state);
    void released(bool state);
    void hovered(bool state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void showIcon(int index);

    QWidget *m_widget = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    // Indexed by state 0 to 2; setState() does nothing while fewer than three icons are present.
    QList<QIcon> m_icons;
    // Taken from the display in the constructor; setRatio() does not store its argument here.
    float m_ratio = 1.0f;
    QString m_name;
    bool m_selected = false;
};
