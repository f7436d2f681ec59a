#include "meetingui/participants/RAudienceDelegate.h"

#include "meetingui/participants/RAudienceItemWidget.h"
#include "meetingui/participants/RAudienceListWidget.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>

namespace {

// The rows' roles are the list's own.
constexpr int kUserIdRole = RAudienceListWidget::UserIdRole;
constexpr int kHandUpRole = RAudienceListWidget::HandUpRole;
constexpr int kValueRole = RAudienceListWidget::ValueRole;

} // namespace

RAudienceDelegate::RAudienceDelegate(QStandardItemModel *model, QObject *parent, float ratio)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_row(new RAudienceItemWidget(nullptr, ratio))
    , m_ratio(ratio > 0 ? ratio : Wendrill::displayRadio())
{}

RAudienceDelegate::~RAudienceDelegate()
{
    // At once: no event loop may be left to run a deferred deletion.
    delete m_row;
}

QSize RAudienceDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(int(kRowHeight * m_ratio));
    return size;
}

void RAudienceDelegate::stamp(const QModelIndex &index, const QSize &size, bool highlighted) const
{
    m_row->setAudienceData(index.data(kUserIdRole).toUInt(), index.data(kHandUpRole).toBool(),
                           index.data(kValueRole).toUInt(), index.data(Qt::DisplayRole).toString());
    m_row->resize(size);
    m_row->setHoverState(highlighted);
    m_row->setHoverStyle(highlighted);
}

void RAudienceDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (index.column() != 0 || !m_model || !m_model->itemFromIndex(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool highlighted = option.state.testFlag(QStyle::State_Selected) ||
                             option.state.testFlag(QStyle::State_MouseOver);
    stamp(index, option.rect.size(), highlighted);
    const QPixmap picture = m_row->grab();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(option.rect, picture);
    painter->restore();
}

bool RAudienceDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A move goes on to the view, which keeps the row under the pointer
    // from it: the row shows its buttons while the pointer is over it.
    if (event->type() == QEvent::MouseMove)
        return false;
    if (event->type() != QEvent::MouseButtonPress || !m_model || !m_model->itemFromIndex(index))
        return true;
    const bool handUp = index.data(kHandUpRole).toBool();
    const int userId = index.data(kUserIdRole).toInt();
    const QString name = index.data(Qt::DisplayRole).toString();
    // The buttons stand where this row's own picture has them: the stamp is
    // laid out for the row before it is measured.
    stamp(index, option.rect.size(), true);
    const QPoint at = static_cast<QMouseEvent *>(event)->pos();
    const QPoint origin = option.rect.topLeft();
    if (handUp) {
        if (m_row->rejectToGuestRect().translated(origin).contains(at))
            emit signal_rejectButtonClicked(userId);
        else if (m_row->agreeToGuestRect().translated(origin).contains(at))
            emit signal_acceptButtonClicked(userId);
    } else if (m_row->upToGuestRect().translated(origin).contains(at)) {
        emit signal_upGuestButtonClicked(userId, name.toStdString());
    }
    return true;
}
