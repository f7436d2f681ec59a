#pragma once

#include "meetingui/participants/RParticipantRoles.h"

#include <QStyledItemDelegate>

#include "mivarexwindow_export.h"

class QStandardItemModel;

namespace Zq::RDaveVOView {

class RPanelAttendeeItem;

// Paints the waiting-area rows (name, and Refuse and Allow buttons under the
// pointer; a check box in batch mode) and turns presses on them into button
// events. One row item in waiting mode is filled from each row before it is
// painted and decides what the row shows. In batch mode only the check box
// acts, so a press meant for it never admits or refuses anyone. GUI thread
// only.
class MIVAREXWINDOW_EXPORT rwaitListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    rwaitListDelegate(QStandardItemModel *model, QObject *parent = nullptr, float ratio = -1.0f);
    ~rwaitListDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void setCheckMode(bool on) { m_checkMode = on; }
    RPanelAttendeeItem *rowItem() const { return m_item; }
    bool checkMode() const { return m_checkMode; }

    // The control a press at p hits in a row rect: the check box (batch mode
    // only), else Refuse or Allow (outside batch mode only); nothing at a
    // ratio other than 1.0 and 1.5.
    static eAttendeeButton hitButton(QPoint p, const QRect &row, float ratio, bool checkMode);

Q_SIGNALS:
    void signal_waititemBtnClicked(Zq::RDaveVOView::eAttendeeButton button, QModelIndex index);

private:
    QStandardItemModel *m_model = nullptr;
    float m_ratio = 1.0f;
    bool m_checkMode = false;
    // The row item every row is filled into before it is painted.
    RPanelAttendeeItem *m_item = nullptr;
};

} // namespace Zq::RDaveVOView
