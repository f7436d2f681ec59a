/*
 * Shows a vertical, frameless list that can mix icon tiles and plain text squares. Both kinds are
 * rows of m_list, but only tiles are recorded in m_entries, which the selection code walks
 * through. Row-based updates check the widget type first, so a call meant for one kind leaves the
 * other alone. A click updates the tiles according to m_mode and is then reported with its row in
 * the list view.
 */
#include "plugins/home/widgets/ListWidgetLabel.h"

#include "foundation/ui/UiHelpers.h"

#include "plugins/home/widgets/CustomLabel.h"
#include "plugins/home/widgets/CustomWidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QListWidget>

ListWidgetLabel::ListWidgetLabel(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ListWidgetLabel"));
    resize(109, 720);
    setMinimumSize(0, 0);
    setContextMenuPolicy(Qt::CustomContextMenu);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setAutoScroll(false);
    m_list->setProperty("showDropIndicator", false);
    layout->addWidget(m_list);
    setWindowTitle(tr("HomePage"));
    setStyleSheet(QStringLiteral("QListWidget::item{border:0px;}"));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setSpacing(0);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFocusPolicy(Qt::NoFocus);
    connect(m_list, &QListWidget::itemClicked, this, &ListWidgetLabel::slot_itemClicked);
}

ListWidgetLabel::~ListWidgetLabel() = default;

int ListWidgetLabel::addItem(QList<QIcon> icons, QString name)
{
    auto *item = new QListWidgetItem;
    auto *tile = new CustomWidget;
    const float ratio = Lomadex::displayRadio();
    const QSize size(int(60 * ratio), int(54 * ratio));
    tile->setFixedSize(size);
    tile->setIcons(icons);
    tile->setText(name);
    // setIcons() on a tile shows the first icon without setting a state, so the state is set here.
    tile->setState(0);
    item->setSizeHint(size);
    m_list->addItem(item);
    m_list->setItemWidget(item, tile);
    m_entries.append(tile);
    return m_list->count() - 1;
}

// The square is not added to m_entries, so it takes no part in selection. Its side is 60 times the
// display ratio, for example 90 at 1.5.
int ListWidgetLabel::addLabelItem(QString text)
{
    auto *item = new QListWidgetItem;
    auto *label = new CustomLabel;
    label->setText(text);
    const float ratio = Lomadex::displayRadio();
    item->setSizeHint(QSize(int(60 * ratio), int(60 * ratio)));
    m_list->addItem(item);
    // Only an item already in the list can be given a widget, hence addItem() first; the list then
    // owns the label.
    m_list->setItemWidget(item, label);
    return m_list->count() - 1;
}

void ListWidgetLabel::updateItem(int row, QList<QIcon> icons, QString text)
{
    Q_UNUSED(icons);
    QListWidgetItem *item = m_list->item(row);
    if (!item)
        return;
    // The cast gives null for a text square, which makes the call a no-op on such a row.
    if (auto *tile = qobject_cast<CustomWidget *>(m_list->itemWidget(item)))
        tile->setText(text);
}

void ListWidgetLabel::updateLabelItem(int row, QString text)
{
    if (CustomLabel *label = labelAt(row))
        label->setText(text);
}

void ListWidgetLabel::removeItem(int row)
{
    QListWidgetItem *item = m_list->item(row);
    if (!item)
        return;
    // The widget is fetched before removal because the list can no longer name it afterwards.
    QWidget *entryWidget = m_list->itemWidget(item);
    m_list->removeItemWidget(item);
    delete m_list->takeItem(row);
    // Searches by pointer since text squares have no entry: with a square in row 0, the tile in
    // row 1 has index 0. The pointer is only compared here, not used. Removing a text square finds
    // no match and leaves m_entries as it was.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i) == entryWidget) {
            m_entries.removeAt(i);
            break;
        }
    }
}

int ListWidgetLabel::count() const
{
    return m_list->count();
}

void ListWidgetLabel::setMode(int mode)
{
    m_mode = mode;
}

// Selects one tile whatever the mode and without emitting itemClicked(). The number is an index
// into m_entries, and one outside its range, such as -1, puts every tile in state 0.
void ListWidgetLabel::setCurrentRow(int row)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i))
            m_entries.at(i)->setState(i == row ? 2 : 0);
    }
}

QListWidget *ListWidgetLabel::listWidget() const
{
    return m_list;
}

// Counts tiles only, unlike labelAt(), which takes a row of the list view.
CustomWidget *ListWidgetLabel::entry(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : nullptr;
}

// Returns null for a row out of range and for a row that holds a tile.
CustomLabel *ListWidgetLabel::labelAt(int row) const
{
    QListWidgetItem *item = m_list->item(row);
    return item ? qobject_cast<CustomLabel *>(m_list->itemWidget(item)) : nullptr;
}

void ListWidgetLabel::slot_itemClicked(QListWidgetItem *item)
{
    const int row = m_list->row(item);
    qDebug() << "slot_itemClicked==========================" << row;
    if (!m_entries.isEmpty()) {
        for (int i = 0; i < count() && i < m_entries.size(); ++i) {
            if (m_mode == 0)
                m_entries.at(i)->setState(i == row ? 2 : 0);
            else if (m_mode == 1)
                m_entries.at(i)->setSelected(false);
        }
    }
    // Emitted last, so listeners see the tile states already updated; it is sent for text squares
    // as well.
    Q_EMIT itemClicked(row);
}
