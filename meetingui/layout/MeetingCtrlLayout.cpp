/*
 * Places items in two passes: setGeometry first lines them up from the left edge by their size
 * hints, then shifts them by an offset worked out from the widths it has just summed. Each entry
 * of m_items pairs an item, which the layout owns until takeAt hands it out, with its group number
 * and the rectangle last given to it. Order within a group is the order of adding.
 */
#include "meetingui/layout/MeetingCtrlLayout.h"

#include <QWidget>

MeetingCtrlLayout::MeetingCtrlLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

MeetingCtrlLayout::~MeetingCtrlLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. Only the layout items are
    // deleted here; a QWidgetItem does not own its widget, which stays with its parent widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void MeetingCtrlLayout::addItem(QLayoutItem *item)
{
    if (!item)
        return;
    // An item that comes in through the generic QLayout call carries no group, so it joins the
    // centre.
    m_items.append(CtrlItem{item, 1, QRect()});
}

void MeetingCtrlLayout::addWidget(QWidget *widget, int position)
{
    if (!widget)
        return;
    // Gives the widget the layout's parent widget as its parent and takes it out of any layout it
    // was in before, so this must come before the new item is made.
    addChildWidget(widget);
    m_items.append(CtrlItem{new QWidgetItem(widget), position, QRect()});
    invalidate();
}

int MeetingCtrlLayout::count() const
{
    return m_items.size();
}

QLayoutItem *MeetingCtrlLayout::itemAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.at(index).item;
}

QLayoutItem *MeetingCtrlLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index).item;
}

int MeetingCtrlLayout::positionOf(const QWidget *widget) const
{
    for (const CtrlItem &entry : m_items)
        if (entry.item->widget() == widget)
            return entry.position;
    return -1;
}

void MeetingCtrlLayout::setCenterAll(bool centerAll)
{
    m_centerAll = centerAll;
    // Runs the placement again on the present rectangle, so the buttons move at once instead of at
    // the next resize.
    setGeometry(geometry());
}

QSize MeetingCtrlLayout::sizeHint() const
{
    return minimumSize();
}

QSize MeetingCtrlLayout::minimumSize() const
{
    // The largest single minimum, not a sum: the bar is as wide as the
    // window anyway and its groups may overlap on very narrow windows.
    QSize size(-1, -1);
    for (const CtrlItem &entry : m_items)
        size = size.expandedTo(entry.item->minimumSize());
    const QMargins m = contentsMargins();
    size += QSize(m.left() + m.right(), m.top() + m.bottom());
    return size;
}

Qt::Orientations MeetingCtrlLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

bool MeetingCtrlLayout::hasHeightForWidth() const
{
    return false;
}

void MeetingCtrlLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QMargins m = contentsMargins();
    const int x = rect.x() + m.left();
    const int y = rect.y() + m.top();
    const int w = rect.width() - m.left() - m.right();
    const int gap = spacing() < 0 ? 0 : spacing();

    if (m_centerAll) {
        int cursor = x;
        int total = 0;
        for (CtrlItem &entry : m_items) {
            const QSize hint = entry.item->sizeHint();
            entry.geometry = QRect(QPoint(cursor, y), hint);
            cursor += hint.width() + gap;
            total += hint.width();
        }
        const int offset = (w - total) / 2;
        for (CtrlItem &entry : m_items) {
            entry.geometry.translate(offset, 0);
            entry.item->setGeometry(entry.geometry);
        }
        return;
    }

    // Each group has its own cursor, and all three start at the left edge. In a bar 300 wide with
    // no gap, two centre buttons of 50 get the offset (300 - 100) / 2 = 100, and a right button of
    // 30 gets 300 - 30 = 270.
    int cursors[3] = {x, x, x};
    auto group = [](int position) { return position == 0 ? 0 : position == 2 ? 2 : 1; };
    for (CtrlItem &entry : m_items) {
        const QSize hint = entry.item->sizeHint();
        int &cursor = cursors[group(entry.position)];
        entry.geometry = QRect(QPoint(cursor, y), hint);
        cursor += hint.width() + gap;
    }
    const int offsets[3] = {0, (w - (cursors[1] - x)) / 2, w - (cursors[2] - x)};
    for (CtrlItem &entry : m_items) {
        entry.geometry.translate(offsets[group(entry.position)], 0);
        entry.item->setGeometry(entry.geometry);
    }
}
