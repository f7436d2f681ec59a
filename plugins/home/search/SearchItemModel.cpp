/*
 * Holds the search rows of one category as a flat, one-column list of shared records, and filters
 * them through a proxy that lets a row pass only when it contains the search text. Views read
 * texts through data(), while itemAt() hands out the record behind a row; the proxy maps its own
 * row to the source row before asking the source for it. Rows come in through addItem() or
 * setItems(), which announce the change to attached proxies and views. With the filter disabled or
 * no text set, the proxy shows nothing.
 */
#include "plugins/home/search/SearchItemModel.h"

#include <QSize>

SearchItemModel::SearchItemModel(QObject *parent)
    : QAbstractListModel(parent)
{
    m_roles = {{IdRole, "id"},
               {IconRole, "icon"},
               {GroupRole, "group"},
               {FirstTitleRole, "firsttitle"},
               {SecondTitleRole, "secondtitle"},
               {SecondContextRole, "secondcontext"},
               {StartTimeRole, "starttime"}};
}

SearchItemModel::~SearchItemModel() = default;

int SearchItemModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for the children of a row, and a flat list has none.
    return parent.isValid() ? 0 : m_items.size();
}

int SearchItemModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    return 1;
}

QVariant SearchItemModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which itemAt() gives null, so the answer is an empty
    // variant.
    const SearchItem *item = itemAt(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case FirstTitleRole:
        return item->firsttitle();
    case Qt::SizeHintRole:
        // SearchWidget computes its list heights from the same 48 units per row, so the two must
        // change together. At ratio 1.5 a row is 360 by 72.
        return QSize(int(240 * m_ratio), int(48 * m_ratio));
    case IdRole:
        return item->id();
    case GroupRole:
        return item->group();
    case SecondTitleRole:
        return item->secondtitle();
    case SecondContextRole:
        return item->secondcontext();
    case StartTimeRole:
        return item->starttime();
    default:
        return QVariant();
    }
}

bool SearchItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (SearchItem *item = itemAt(index.row())) {
        const QString text = value.toString();
        switch (role) {
        case GroupRole:
            item->setGroup(text);
            break;
        case FirstTitleRole:
            item->setFirsttitle(text);
            break;
        case SecondTitleRole:
            item->setSecondtitle(text);
            break;
        case SecondContextRole:
            item->setSecondcontext(text);
            break;
        case StartTimeRole:
            item->setStarttime(text);
            break;
        default:
            break;
        }
    }
    // The empty role list says that any role may have changed, which covers DisplayRole too: it
    // returns the same text as FirstTitleRole.
    Q_EMIT dataChanged(index, index, {});
    return true;
}

QHash<int, QByteArray> SearchItemModel::roleNames() const
{
    return m_roles;
}

void SearchItemModel::addItem(QString group, QString reference, QString icon, QString firsttitle,
                              QString secondtitle, QString secondcontext, QString starttime,
                              qint64 recordId)
{
    auto item = std::make_shared<SearchItem>();
    item->setGroup(group);
    item->setReference(reference);
    item->setIcon(icon);
    item->setFirsttitle(firsttitle);
    item->setSecondtitle(secondtitle);
    item->setSecondcontext(secondcontext);
    item->setStarttime(starttime);
    item->setRecordId(recordId);
    // A row insert, as the meeting lists' models make theirs: a view keeps
    // its selection and current row (a layout change alone loses them).
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void SearchItemModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void SearchItemModel::setItems(QList<std::shared_ptr<SearchItem>> items)
{
    // This compares the shared pointers, not the texts. The same records in the same order cause
    // no reset, while newly built records with equal texts do.
    if (items == m_items)
        return;
    beginResetModel();
    m_items = items;
    endResetModel();
}

void SearchItemModel::notifyLayoutChanged()
{
    Q_EMIT layoutChanged();
}

void SearchItemModel::setRatio(float ratio)
{
    m_ratio = ratio;
}

SearchItem *SearchItemModel::itemAt(int row) const
{
    // The pointer is borrowed. It stays valid only while some list still shares the record, so
    // don't keep it across clear() or setItems().
    return row >= 0 && row < m_items.size() ? m_items.at(row).get() : nullptr;
}

QString SearchItemModel::searchText() const
{
    return QString();
}

SearchFilterModel::SearchFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

SearchFilterModel::~SearchFilterModel() = default;

void SearchFilterModel::setSearchText(QString text)
{
    m_searchText = text;
}

void SearchFilterModel::setSearchEnabled(bool enabled)
{
    m_enabled = enabled;
}

QString SearchFilterModel::searchText() const
{
    return m_searchText;
}

SearchItem *SearchFilterModel::itemAt(int row) const
{
    auto *source = qobject_cast<SearchItemModel *>(sourceModel());
    if (!source)
        return nullptr;
    // If only source rows 2 and 7 match, proxy row 1 leads to source row 7, and proxy row 2 has no
    // valid index.
    const QModelIndex proxyIndex = index(row, 0);
    if (!proxyIndex.isValid())
        return nullptr;
    return source->itemAt(mapToSource(proxyIndex).row());
}

void SearchFilterModel::notifySourceLayoutChanged()
{
    if (QAbstractItemModel *source = sourceModel())
        Q_EMIT source->layoutChanged();
}

bool SearchFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Every string contains the empty string, so without this test an empty search would list all
    // rows.
    if (!m_enabled || m_searchText.isEmpty())
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    for (int role : {SearchItemModel::FirstTitleRole, SearchItemModel::SecondTitleRole,
                     SearchItemModel::SecondContextRole}) {
        // The proxy's own filter pattern is not consulted here; only the text given to
        // setSearchText() decides.
        if (index.data(role).toString().contains(m_searchText, Qt::CaseSensitive))
            return true;
    }
    return false;
}
