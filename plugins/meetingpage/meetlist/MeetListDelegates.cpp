/*
 * Draws meeting rows as cached pictures and turns presses on them into signals. paint() looks up
 * the row's record, builds a key from what the row shows, and on a miss fills the hidden template,
 * grabs it and keeps the pixmap. editorEvent() tests a press against hitRects(), and a press in
 * the join area goes to the virtual join(), where each subclass picks the signal. The areas are
 * fixed numbers, not widget geometry, so they have to follow a change to the template's layout.
 */
#include "plugins/meetingpage/meetlist/MeetListDelegates.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace Pelmark {

RMeetRowDelegate::RMeetRowDelegate(RMeetRowsModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
    ratio = Lomadex::displayRadio();
    item = new MeetListHistoryItem(nullptr);
}

RMeetRowDelegate::~RMeetRowDelegate()
{
    item->deleteLater();
}

void RMeetRowDelegate::hitRects(const QRect &row, float ratio, QRect &more, QRect &join)
{
    const int l = row.left();
    const int t = row.top();
    const int w = row.width();
    // In a row 652 wide that starts at 0, more covers x 502 to 621 and join 416 to 542 at 1.5. At
    // any other ratio they cover 588 to 649 and 499 to 560, with a gap between them that answers
    // nothing.
    if (ratio == 1.5f) {
        more = QRect(l + w - 150, int(t + 7.5), 120, 76);
        join = QRect(l + w - 236, int(t + 7.5), 127, 76);
    } else {
        more = QRect(l + w - 64, t + 5, 62, 51);
        join = QRect(l + w - 153, t + 5, 62, 51);
    }
}

void RMeetRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const MeetListItemData *record =
        m_model && index.column() == 0 ? m_model->itemAt(index.row()) : nullptr;
    if (!record) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool hovered = option.state.testFlag(QStyle::State_Selected) ||
                         option.state.testFlag(QStyle::State_MouseOver);
    int state = 0;
    const QString time = MeetListHistoryItem::timeText(*record, item->now(), state);
    // Whatever the template draws differently from row to row belongs in this key, or one row gets
    // another's picture. The separator keeps "ab", "c" apart from "a", "bc".
    const QString key = QStringList{record->confName,
                                    record->thirdConfId,
                                    record->chairmanName,
                                    QString::number(record->permanentEnable),
                                    time,
                                    QString::number(state),
                                    QString::number(int(hovered)),
                                    QString::number(option.rect.width()),
                                    QString::number(option.rect.height())}
                            .join(QChar(0x1f));
    auto cached = m_cache.constFind(key);
    if (cached == m_cache.constEnd()) {
        // Data goes in before the hover look: setItemData() empties the more button's text and
        // setHoverState(true) writes it again.
        item->setItemData(*record);
        item->resize(option.rect.size());
        item->setHoverState(hovered);
        // Bounded: a long list of countdowns never grows it without end.
        if (m_cache.size() >= 256)
            m_cache.clear();
        cached = m_cache.insert(key, item->grab(QRect(QPoint(0, 0), QSize(-1, -1))));
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(option.rect, cached.value());
}

bool RMeetRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A press on a row that is gone (the list was cleared or refilled under
    // the pointer) reaches nothing.
    const MeetListItemData *record =
        m_model && index.isValid() ? m_model->itemAt(index.row()) : nullptr;
    if (!record || event->type() != QEvent::MouseButtonPress)
        return true;
    // The type test above is what makes this cast valid.
    const QPoint at = static_cast<QMouseEvent *>(event)->pos();
    QRect more;
    QRect joinArea;
    hitRects(option.rect, ratio, more, joinArea);
    if (more.contains(at))
        Q_EMIT signal_More(record->confId, record->meetingOwner, record->hasStarted);
    else if (joinArea.contains(at))
        join(*record);
    return true;
}

RArrangeDelegate::RArrangeDelegate(RArrangeModel *model, QObject *parent)
    : RMeetRowDelegate(model, parent)
{}

void RArrangeDelegate::join(const MeetListItemData &record)
{
    // Joining sends thirdConfId, whereas signal_More carries confId; receivers must not mix the
    // two.
    if (record.meetingOwner == 1)
        Q_EMIT signal_joinMeetOwner(record.thirdConfId, record.confPwd);
    else
        Q_EMIT signal_joinMeet(record.thirdConfId);
}

RMeetListDelegate::RMeetListDelegate(RMeetListModel *model, QObject *parent)
    : RMeetRowDelegate(model, parent)
{}

void RMeetListDelegate::join(const MeetListItemData &record)
{
    Q_EMIT signal_joinMeetOwner(record.thirdConfId, record.confPwd);
}

} // namespace Pelmark
