#include "meetingui/participants/rwaitListDelegate.h"

#include "meetingui/participants/RPanelAttendeeItem.h"
#include "meetingui/participants/RParticipantRowLook.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

namespace Zq::RDaveVOView {

namespace {

struct Areas
{
    QRect check, reject, allow;
};

Areas areasOf(const QRect &row, float ratio)
{
    const int l = row.left(), t = row.top(), w = row.width();
    if (ratio == 1.5f)
        return {QRect(l + 31, t + 31, 21, 21), QRect(l + w - 175, t + 25, 67, 38),
                QRect(l + w - 97, t + 25, 67, 38)};
    if (ratio == 1.0f)
        return {QRect(l + 20, t + 20, 16, 16), QRect(l + w - 122, t + 15, 46, 26),
                QRect(l + w - 64, t + 15, 46, 26)};
    return {};
}

} // namespace

rwaitListDelegate::rwaitListDelegate(QStandardItemModel *model, QObject *parent, float ratio)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_ratio(ratio > 0 ? ratio : Wendrill::displayRadio())
    , m_item(new RPanelAttendeeItem(nullptr, true))
{}

// Deleted at once, as the participant list's: the delegate often goes after
// the event loop that would run a later deletion.
rwaitListDelegate::~rwaitListDelegate()
{
    delete m_item;
}

QSize rwaitListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(int(56 * m_ratio));
    return size;
}

eAttendeeButton rwaitListDelegate::hitButton(QPoint p, const QRect &row, float ratio,
                                             bool checkMode)
{
    const Areas a = areasOf(row, ratio);
    if (checkMode)
        return a.check.contains(p) ? Btn_Check : Btn_None;
    if (a.reject.contains(p))
        return Btn_Reject;
    if (a.allow.contains(p))
        return Btn_Allow;
    return Btn_None;
}

void rwaitListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (index.column() != 0 || !m_model || !m_model->itemFromIndex(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect r = option.rect;
    const bool hovered = option.state & QStyle::State_MouseOver;
    // The row item decides what the row shows; the picture is drawn from it.
    m_item->resize(r.size());
    m_item->updateFromIndex(index, r.width());
    m_item->setTerminalVisible(false);
    m_item->setHoverState(hovered, true, m_checkMode);
    const auto shown = [this](RPanelAttendeeItem::eButton b) {
        return !m_item->buttonOf(b)->isHidden();
    };
    const bool checkShown = shown(RPanelAttendeeItem::eAttendeeButton_Check);
    const auto *check =
        static_cast<const QCheckBox *>(m_item->buttonOf(RPanelAttendeeItem::eAttendeeButton_Check));
    const Areas a = areasOf(r, m_ratio);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The rows look like the participant list's: the hover look of the
    // row under the pointer.
    painter->fillRect(r, hovered && !m_checkMode ? RowLook::kHover : option.palette.base().color());
    QFont font = painter->font();
    font.setPixelSize(int(14 * m_ratio));
    painter->setFont(font);
    int x = r.left() + int(16 * m_ratio);
    if (checkShown) {
        painter->setPen(QColor(0xb0, 0xb6, 0xbc));
        painter->setBrush(check->isChecked() ? QColor(0x2d, 0x8c, 0xf0) : QColor(Qt::transparent));
        painter->drawRect(a.check);
        x = a.check.right() + int(10 * m_ratio);
    }
    // A waiting member is not a disabled one: the name keeps the
    // participant list's colour for its presence.
    painter->setPen(index.data(OnlineRole).toBool() ? RowLook::kText : RowLook::kDimmed);
    const QFontMetrics metrics(font);
    // The whole name, cut where the answers begin (the row item's cut
    // leaves room for the participant list's buttons and marks).
    const QString name = metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                            qMax(0, a.reject.left() - x - int(8 * m_ratio)));
    painter->drawText(QRect(x, r.top(), r.width(), r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                      name);
    QFont small = font;
    small.setPixelSize(int(12 * m_ratio));
    painter->setFont(small);
    painter->setBrush(Qt::NoBrush);
    if (shown(RPanelAttendeeItem::eAttendeeButton_Reject)) {
        painter->setPen(QColor(0xe0, 0x4c, 0x4c));
        painter->drawRoundedRect(a.reject, 3, 3);
        painter->drawText(a.reject, Qt::AlignCenter, tr("Refuse"));
    }
    if (shown(RPanelAttendeeItem::eAttendeeButton_Allow)) {
        painter->setPen(QColor(0x2d, 0x8c, 0xf0));
        painter->drawRoundedRect(a.allow, 3, 3);
        painter->drawText(a.allow, Qt::AlignCenter, tr("Allow"));
    }
    painter->restore();
}

bool rwaitListDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    QStandardItem *item = m_model ? m_model->itemFromIndex(index) : nullptr;
    if (!item)
        return false;
    // A move goes on to the view, which keeps the row under the pointer
    // from it (the hover look).
    if (event->type() == QEvent::MouseMove)
        return false;
    if (event->type() != QEvent::MouseButtonPress)
        return true;
    const eAttendeeButton hit =
        hitButton(static_cast<QMouseEvent *>(event)->pos(), option.rect, m_ratio, m_checkMode);
    if (hit == Btn_Check)
        item->setData(!item->data(CheckedRole).toBool(), CheckedRole);
    if (hit != Btn_None)
        emit signal_waititemBtnClicked(hit, index);
    return true;
}

} // namespace Zq::RDaveVOView
