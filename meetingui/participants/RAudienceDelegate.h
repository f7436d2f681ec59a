#pragma once

#include <QStyledItemDelegate>

#include <string>

#include "mivarexwindow_export.h"

class QStandardItemModel;
class RAudienceItemWidget;

// Paints every audience row with one shared row widget and turns presses
// on the painted buttons into the row's requests: promote a member, or
// refuse or grant a raised hand. Every event on a row is taken. GUI thread.
class MIVAREXWINDOW_EXPORT RAudienceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 56;

    explicit RAudienceDelegate(QStandardItemModel *model, QObject *parent = nullptr,
                               float ratio = -1.0f);
    ~RAudienceDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    RAudienceItemWidget *rowWidget() const { return m_row; }

Q_SIGNALS:
    void signal_upGuestButtonClicked(int userid, std::string uname);
    void signal_acceptButtonClicked(int userid);
    void signal_rejectButtonClicked(int userid);

private:
    // Fills the stamp for one row at the rectangle's size.
    void stamp(const QModelIndex &index, const QSize &size, bool highlighted) const;

    QStandardItemModel *m_model = nullptr;
    RAudienceItemWidget *m_row = nullptr;
    float m_ratio = 1.0f;
};
