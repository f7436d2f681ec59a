/*
 * Keeps a list view and a parallel list of its buttons, so callers can work by row number while
 * clicks come back through itemClicked().
 */
#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class CustomButton;
class QListWidget;
class QListWidgetItem;

// The tool bar: one CustomButton per row, found again by its name.
class ListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ListWidget(QWidget *parent = nullptr);
    ~ListWidget() override;

    int addItem(QList<QIcon> icons, QString name);
    void updateItem(int row, QList<QIcon> icons, QString text);
    void removeItem(int row);
    int count() const;
    void setMode(int mode);
    QListWidget *listWidget() const;
    CustomButton *entry(int row) const;

Q_SIGNALS:
    void itemClicked(int index);

private Q_SLOTS:
    void slot_itemClicked(QListWidgetItem *item);

private:
    QListWidget *m_list = nullptr;
    // Same order as the rows; the list view owns the buttons, these are plain pointers.
    QList<CustomButton *> m_entries;
    int m_mode = 0;
};
