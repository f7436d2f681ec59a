#pragma once

#include <QIcon>
#include <QList>
#include <QPushButton>
#include <QString>

// An icon-only button of the tool bar and the "more" entry: icons 0 normal,
// 1 hover, 2 selected. It never emits clicked(); press and release travel on
// to the list that holds it.
class CustomButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);
    ~CustomButton() override;

    void setIcons(QList<QIcon> icons);
    void setName(QString name);
    QString name() const;
    void setState(int state);
    void setSelected(bool selected);
    bool isSelected() const;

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
    QList<QIcon> m_icons;
    QString m_name;
    bool m_selected = false;
};
