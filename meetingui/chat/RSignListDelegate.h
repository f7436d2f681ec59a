#pragma once

#include <QRect>
#include <QStyledItemDelegate>

#include "mivarexwindow_export.h"

class RSignListItem;
class RSignListModel;

// Paints each sign-in row from the one hidden row widget and turns a press
// on the painted "Details" into a request for that sign-in's members.
class MIVAREXWINDOW_EXPORT RSignListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RSignListDelegate(RSignListModel *model, QObject *parent = nullptr);
    ~RSignListDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    static QRect detailsRect(const QRect &row, float ratio);
    RSignListItem *rowWidget() const { return m_item; }

Q_SIGNALS:
    void signal_signDetails(QString qstrSignId);

private:
    RSignListModel *m_model = nullptr;
    RSignListItem *m_item = nullptr;
    float m_ratio = 1.0f;
};
