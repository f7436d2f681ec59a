/*
 * Offers one list for two kinds of rows, with separate add and update calls for tiles and for text
 * squares, and reports clicks on either through itemClicked().
 */
#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class CustomLabel;
class CustomWidget;
class QListWidget;
class QListWidgetItem;

// The navigation bar (CustomWidget tiles) and the personal entry (one
// CustomLabel row).
class ListWidgetLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ListWidgetLabel(QWidget *parent = nullptr);
    ~ListWidgetLabel() override;

    int addItem(QList<QIcon> icons, QString name);
    int addLabelItem(QString text);
    void updateItem(int row, QList<QIcon> icons, QString text);
    void updateLabelItem(int row, QString text);
    void removeItem(int row);
    int count() const;
    void setMode(int mode);
    void setCurrentRow(int row);
    QListWidget *listWidget() const;
    CustomWidget *entry(int row) const;
    CustomLabel *labelAt(int row) const;

Q_SIGNALS:
    void itemClicked(int index);

private Q_SLOTS:
    void slot_itemClicked(QListWidgetItem *item);

private:
    QListWidget *m_list = nullptr;
    // Tiles only, owned by the list view. An index equals the row number only while no text square
    // stands before the tile.
    QList<CustomWidget *> m_entries;
    int m_mode = 0;
};
