#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QPushButton;
class QVBoxLayout;

// A frameless list of text buttons, one per item, stacked in the order of
// their indices; the shown ones take the item size each, and the menu is as
// tall as the count of shown buttons says. A press reports the item's index.
class BELLQUIN_EXPORT RMenu : public QWidget
{
    Q_OBJECT
public:
    explicit RMenu(QWidget *parent = nullptr);
    ~RMenu() override;

    // Adds (or replaces the text of) the item at index; the third text is
    // the button's object name when not empty.
    void addActionItem(const int &index, const QString &text, QString name);
    void setItemVisible(const int &index, bool visible);
    bool isItemVisible(const int &index) const;
    void setItemSize(const QSize &size);
    QSize itemSize() const { return m_itemSize; }
    // The number of buttons the menu makes room for.
    void setButtonShowCount(int count);
    int buttonShowCount() const { return m_showCount; }
    // Applies the item size and the style sheet to every button; without a
    // sheet the buttons keep the menu's own look.
    void setItemStyle(const QString &styleSheet = QString());
    // The program's menu look (white, a hairline edge, flat entries that
    // turn green under the pointer) at the screen's ratio; the menu has it
    // at ratio 1.0 from construction.
    void setLookRatio(float ratio);
    static QString lookStyleSheet(float ratio);
    QPushButton *itemButton(const int &index) const { return m_items.value(index); }

Q_SIGNALS:
    void signal_item_btn_pressed(const int &index);

private:
    void resizeToItems();

    QVBoxLayout *m_layout = nullptr;
    QMap<int, QPushButton *> m_items;
    QSize m_itemSize = QSize(120, 30);
    int m_showCount = 0;
};
