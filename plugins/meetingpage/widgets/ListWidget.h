#pragma once

#include <QList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

namespace Pelmark {

class CustomButton;

// The meeting page's navigation list: one tile (icon and title) a row; it
// reports the row the user picked.
class ListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ListWidget(QWidget *parent = nullptr);
    ~ListWidget() override;

    // Appends a tile with the picture of a resource path and a title;
    // answers its row.
    int addItem(const QString &iconPath, const QString &text);
    void setCurrentIndex(int row);
    int count() const;

    QListWidget *listWidget() const { return m_list; }
    // The tile of a row; null for a row that does not exist.
    CustomButton *button(int row) const;

Q_SIGNALS:
    void itemClicked(int index);

public Q_SLOTS:
    void slot_itemClicked(QListWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QListWidget *m_list = nullptr;
    // Owned by the inner list as its item widgets.
    QList<CustomButton *> m_buttons;
};

} // namespace Pelmark
