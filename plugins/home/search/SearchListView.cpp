/*
 * Builds the block for one search category: a title over a line, a stack holding the result list
 * and the load tip, and a row with the more button. The widget does not choose its list's size.
 * Its owner counts the rows, fixes the list size and then reads viewHeight() to size the place the
 * block sits in. Clicks on the button or on a row are passed on together with the title, by which
 * the owner finds the category again.
 */
#include "plugins/home/search/SearchListView.h"

#include "plugins/home/widgets/RContactsLoadTip.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

SearchListView::SearchListView(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SearchListView"));
    resize(315, 310);
    m_outer = new QVBoxLayout(this);
    m_outer->setSpacing(0);
    m_outer->setContentsMargins(0, 0, 0, 0);
    auto *viewWidget = new QWidget(this);
    viewWidget->setObjectName(QStringLiteral("listViewWidget"));
    m_outer->addWidget(viewWidget);
    m_column = new QVBoxLayout(viewWidget);
    m_column->setSpacing(10);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_titleWidget = new QWidget(viewWidget);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    auto *titleColumn = new QVBoxLayout(m_titleWidget);
    titleColumn->setSpacing(3);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(19, 0, 0, 0);
    m_titleLabel = new QLabel(m_titleWidget);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // Plain text keeps a title with angle brackets from being read as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    titleRow->addWidget(m_titleLabel);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleColumn->addLayout(titleRow);
    auto *line = new QFrame(m_titleWidget);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    titleColumn->addWidget(line);
    m_column->addWidget(m_titleWidget);
    // Pages are numbered in the order they are added: the list becomes 0 and the load tip 1.
    // viewHeight() and the callers of setCurrentPage() rely on these numbers.
    m_stack = new QStackedWidget(viewWidget);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setSpacing(0);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    m_list = new QListView(page);
    m_list->setObjectName(QStringLiteral("searchListView"));
    pageColumn->addWidget(m_list);
    m_stack->addWidget(page);
    m_loadTip = new RContactsLoadTip;
    m_loadTip->setObjectName(QStringLiteral("wgtContactLoadTip"));
    m_stack->addWidget(m_loadTip);
    m_column->addWidget(m_stack);
    m_moreWidget = new QWidget(viewWidget);
    m_moreWidget->setObjectName(QStringLiteral("moreWidget"));
    auto *moreRow = new QHBoxLayout(m_moreWidget);
    moreRow->setSpacing(0);
    moreRow->setContentsMargins(0, 0, 9, 0);
    moreRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_more = new QPushButton(m_moreWidget);
    m_more->setObjectName(QStringLiteral("moreButton"));
    moreRow->addWidget(m_more);
    m_column->addWidget(m_moreWidget);
    // Takes up spare height below the block, so that its parts stay packed at the top.
    m_outer->addItem(new QSpacerItem(20, 39, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setWindowTitle(tr("Form"));
    m_titleLabel->setText(tr("TextLabel"));
    m_more->setText(tr("PushButton"));

    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setDragEnabled(false);
    m_list->verticalScrollBar()->setEnabled(false);
    m_list->setMouseTracking(true);
    // The view may measure one row and reuse the result, which holds as long as the model gives
    // each row the same size hint.
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    connect(m_more, &QPushButton::clicked, this, &SearchListView::slot_showMore);
    connect(m_list, &QListView::clicked, this, &SearchListView::slot_itemClicked);
}

SearchListView::~SearchListView() = default;

void SearchListView::setTitle(QString title)
{
    m_titleLabel->setText(title);
}

QString SearchListView::title() const
{
    return m_titleLabel->text();
}

// The list view takes ownership of neither the model nor the delegate; whoever sets them must keep
// them alive.
void SearchListView::setListModel(QAbstractItemModel *model)
{
    m_list->setModel(model);
}

void SearchListView::setListDelegate(QAbstractItemDelegate *delegate)
{
    m_list->setItemDelegate(delegate);
}

void SearchListView::setRatio(float ratio)
{
    m_ratio = ratio;
    // The factor is applied to the spacing already in place, so call this once per view: 10
    // becomes 15 at ratio 1.5, and a second call would make it 22.
    m_outer->setSpacing(int(m_outer->spacing() * ratio));
    m_column->setSpacing(int(m_column->spacing() * ratio));
}

int SearchListView::rowCount()
{
    // Counting has a side effect: with no rows the more row is hidden, which also lowers
    // viewHeight().
    const int rows = m_list->model() ? m_list->model()->rowCount() : 0;
    if (rows == 0 && !m_moreWidget->isHidden())
        m_moreWidget->hide();
    return rows;
}

void SearchListView::setListFixedSize(int width, int height)
{
    m_list->setFixedSize(width, height);
}

void SearchListView::setMoreVisible(bool visible)
{
    m_moreWidget->setVisible(visible);
    m_outer->setSpacing(0);
}

bool SearchListView::isMoreVisible() const
{
    // isHidden() reflects the widget's own state. isVisible() would also be false while a parent
    // is not shown, for example before the page opens.
    return !m_moreWidget->isHidden();
}

void SearchListView::setOpen(bool open)
{
    // No signal is sent, unlike in slot_showMore(), so the owner can set the state without being
    // called back. On closing, the button text stays until setMoreCount() replaces it.
    m_open = open;
    if (open)
        m_more->setText(tr("retract"));
}

bool SearchListView::isOpen() const
{
    return m_open;
}

void SearchListView::setMoreCount(int count)
{
    m_moreCount = count;
    m_more->setText(tr("show more (%1)").arg(count));
}

int SearchListView::viewHeight() const
{
    const bool title = !m_titleWidget->isHidden();
    const bool more = !m_moreWidget->isHidden();
    // Unscaled height of what surrounds the list. With title and button at ratio 1.5 and a list
    // 216 high, the result is 111 + 216 = 327.
    const int extra = title && more ? 74 : title ? 38 : more ? 50 : 0;
    // On the load tip's page the list is covered, so a fixed 64 units stand in for its height.
    if (m_stack->currentIndex() == 1)
        return int(extra * m_ratio + 64 * m_ratio);
    return int(extra * m_ratio + m_list->height());
}

void SearchListView::setCurrentPage(int page)
{
    m_stack->setCurrentIndex(page);
}

int SearchListView::currentPage() const
{
    return m_stack->currentIndex();
}

void SearchListView::setLoadFailed(bool failed)
{
    // Changes the tip only; bringing it to the front takes setCurrentPage(1).
    m_loadTip->setLoadFailed(failed);
}

void SearchListView::setLoadPercent(int percent)
{
    m_loadTip->setPercent(percent);
}

QListView *SearchListView::listView() const
{
    return m_list;
}

QPushButton *SearchListView::moreButton() const
{
    return m_more;
}

RContactsLoadTip *SearchListView::loadTip() const
{
    return m_loadTip;
}

void SearchListView::slot_showMore()
{
    // The flag flips before the signal goes out, so receivers get the new state. SearchWidget also
    // calls this slot directly to close an open view.
    m_open = !m_open;
    m_more->setText(m_open ? tr("retract") : tr("show more (%1)").arg(m_moreCount));
    Q_EMIT moreButtonClicked(title(), m_open);
}

void SearchListView::slot_itemClicked(const QModelIndex &index)
{
    // The row is counted in the model set on the list. With a filter model it is a filtered row,
    // which the receiver has to map to the source.
    Q_EMIT itemClicked(title(), index.row());
}
