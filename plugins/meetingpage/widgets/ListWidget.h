#pragma once

#include <QListWidget>

namespace Pelmark {

// The meeting page's navigation list: one row per entry, icon and title.
class ListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ListWidget(QWidget *parent = nullptr);

    // Adds a row for the entry key with its title; answers the new row.
    int addItem(const QString &key, const QString &title, float ratio);
    void setCurrentIndex(int row);
    void setTitle(int row, const QString &title);

Q_SIGNALS:
    void itemClicked(int row);

public Q_SLOTS:
    void slot_itemClicked(QListWidgetItem *item);
};

} // namespace Pelmark
