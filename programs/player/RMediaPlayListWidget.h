#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The play-list panel: the list's name, a close button and one numbered
// button per item, four to a row, the current one highlighted.
class RMediaPlayListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RMediaPlayListWidget(QWidget *parent = nullptr);

    void setItemCount(int count);
    void setListName(const QString &name);
    void setCurrentItem(int index);
    int currentItem() const { return m_current; }
    const QList<QPushButton *> &itemButtons() const { return m_buttons; }

signals:
    void signal_ItemClicked(int index);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void onItemClicked();
    void resizePanel();

    QLabel *m_label = nullptr;
    QPushButton *m_close = nullptr;
    QScrollArea *m_scroll = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<QPushButton *> m_buttons;
    int m_current = 0;
    float m_ratio = 1.0f;
};
