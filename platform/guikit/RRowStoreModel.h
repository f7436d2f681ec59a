#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

namespace Zq {

// Rows by id, for ids that are only added until the whole table is cleared:
// one flat array probed in place, where a hash of nodes took a heap block
// for each of a large room's members, twice or more a join. The first row
// given for an id stays.
class RIdRowTable
{
public:
    void clear()
    {
        // Let go: a burst's thousand ids would cost every later clear of a
        // burst of one the whole table.
        m_slots = std::vector<Slot>();
        m_count = 0;
    }

    // The row of id, or -1.
    int row(int id) const
    {
        if (m_slots.empty())
            return -1;
        for (size_t at = home(id);; at = (at + 1) & (m_slots.size() - 1)) {
            const Slot &slot = m_slots[at];
            if (slot.row < 0)
                return -1;
            if (slot.id == id)
                return slot.row;
        }
    }

    // Adds id at row unless the table holds it already (row 0 or above).
    void add(int id, int row)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            grow();
        for (size_t at = home(id);; at = (at + 1) & (m_slots.size() - 1)) {
            Slot &slot = m_slots[at];
            if (slot.row < 0) {
                slot = {id, row};
                ++m_count;
                return;
            }
            if (slot.id == id)
                return;
        }
    }

    // Room for this many ids without growing (on an empty table).
    void reserve(size_t ids)
    {
        if (m_count != 0 || ids * 2 <= m_slots.size())
            return;
        size_t size = 64;
        while (ids * 2 > size)
            size *= 2;
        m_slots.assign(size, Slot());
    }

private:
    struct Slot
    {
        int id = 0;
        int row = -1;
    };

    size_t home(int id) const
    {
        // Fibonacci hashing: ids that follow each other spread apart.
        return size_t((quint32(id) * 2654435769u) >> 7) & (m_slots.size() - 1);
    }

    void grow()
    {
        std::vector<Slot> old =
            std::exchange(m_slots, std::vector<Slot>(m_slots.empty() ? 64 : m_slots.size() * 2));
        m_count = 0;
        for (const Slot &slot : old)
            if (slot.row >= 0)
                add(slot.id, slot.row);
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

// A flat list model over rows kept in one contiguous store of plain
// records, each found by the id in its Key field without a scan (of two
// rows of one id the upper one). A list of a thousand members, each an item
// of its own with a list of role values, cost two heap blocks and a search
// of that list for every value; here a row is a record among the others.
// Insertions, removals, moves and reorders are told to the views as such
// (never as a reset), and persistent indexes follow their rows. A derived
// model reads its values in data() from at() and writes them through
// rowAt(), calling keysChanged() when it wrote a Key. The model's thread.
template <typename Row, int Row::*Key> class RRowStoreModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
            return false;
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
        m_indexStale = true;
        endRemoveRows();
        return true;
    }

    const Row &at(int row) const { return m_rows[size_t(row)]; }

    // The row whose Key is id, or -1.
    int rowOf(int id) const
    {
        if (m_indexStale) {
            m_rowOf.clear();
            m_rowOf.reserve(m_rows.size());
            // From the top: the upper row of an id is the one kept.
            for (int row = 0; row < int(m_rows.size()); ++row)
                m_rowOf.add(m_rows[size_t(row)].*Key, row);
            m_indexStale = false;
        }
        return m_rowOf.row(id);
    }

    // The rows put in before row (at the end for rowCount()), in one
    // insertion.
    void insertAt(int row, std::vector<Row> rows)
    {
        if (rows.empty() || row < 0 || row > rowCount())
            return;
        const bool atEnd = row == rowCount();
        beginInsertRows(QModelIndex(), row, row + int(rows.size()) - 1);
        m_rows.insert(m_rows.begin() + row, std::make_move_iterator(rows.begin()),
                      std::make_move_iterator(rows.end()));
        if (!atEnd) {
            m_indexStale = true;
        } else if (!m_indexStale) {
            // Rows below the others move no row: only theirs are added.
            for (int r = row; r < int(m_rows.size()); ++r)
                m_rowOf.add(m_rows[size_t(r)].*Key, r);
        }
        endInsertRows();
    }

    // Moves a row to stand at position (counted before the move).
    void moveRowTo(int from, int position)
    {
        const int rows = rowCount();
        if (from < 0 || from >= rows || position < 0 || position >= rows || from == position)
            return;
        // The model's move names the row it goes before.
        beginMoveRows(QModelIndex(), from, from, QModelIndex(),
                      position > from ? position + 1 : position);
        const auto first = m_rows.begin();
        if (from < position)
            std::rotate(first + from, first + from + 1, first + position + 1);
        else
            std::rotate(first + position, first + from, first + from + 1);
        m_indexStale = true;
        endMoveRows();
    }

    // Writes value into a row's field; false when it held that already.
    template <typename T> static bool assignIfDifferent(T &field, T value)
    {
        if (field == value)
            return false;
        field = std::move(value);
        return true;
    }

protected:
    Row &rowAt(int row) { return m_rows[size_t(row)]; }
    void keysChanged() { m_indexStale = true; }
    bool holds(const QModelIndex &index) const
    {
        return checkIndex(index,
                          CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid);
    }

    // 0, 1, ... to the last row: the order to rearrange.
    std::vector<int> rowNumbers() const
    {
        std::vector<int> rows(m_rows.size());
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }

    // Puts the rows in this order (the old row of each new one, from the
    // top), told as a sort.
    void reorder(const std::vector<int> &order)
    {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<Row> sorted;
        sorted.reserve(m_rows.size());
        std::vector<int> newRowOf(m_rows.size());
        for (size_t row = 0; row < order.size(); ++row) {
            sorted.push_back(std::move(m_rows[size_t(order[row])]));
            newRowOf[size_t(order[row])] = int(row);
        }
        m_rows = std::move(sorted);
        m_indexStale = true;
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &at : before)
            after << index(newRowOf[size_t(at.row())], 0);
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    std::vector<Row> m_rows;
    mutable RIdRowTable m_rowOf;
    mutable bool m_indexStale = false;
};

} // namespace Zq
