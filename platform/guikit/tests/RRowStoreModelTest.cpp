// The flat row store through every way its rows change: after each step the
// index answers what a scan of the rows from the top answers, a persistent
// index stays on its row, and the model's reports pass Qt's model checks.
#include "platform/guikit/RRowStoreModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct NamedRow
{
    int id = 0;
    std::string name;
};

// The member pointer names the field that rowOf looks up. The methods added here reach the base's
// row access, key notice and reordering, so the test can change rows in ways a derived model
// would.
class NamedRows : public Zq::RRowStoreModel<NamedRow, &NamedRow::id>
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        // An index that the model does not hold is turned away before at() is reached with its
        // row.
        if (!holds(index) || role != Qt::DisplayRole)
            return QVariant();
        return QString::fromStdString(at(index.row()).name);
    }
    void setId(int row, int id)
    {
        // The id is written in place, which the base cannot notice; without keysChanged, rowOf
        // could go on answering from the old ids.
        rowAt(row).id = id;
        keysChanged();
    }
    void reverse()
    {
        std::vector<int> order = rowNumbers();
        std::reverse(order.begin(), order.end());
        reorder(order);
    }
};

// The upper row holding the id, by a scan.
int scan(const NamedRows &rows, int id)
{
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.at(r).id == id)
            return r;
    return -1;
}

TEST(RowStoreModel, FindsRowsAsAScanAndKeepsPersistentIndexesAfterEveryChange)
{
    NamedRows rows;
    // Listens to the model's signals and aborts the program at the first report that breaks Qt's
    // rules for models.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.insertAt(0, {{1, "one"}, {2, "two"}});
    // Followed by its name through every step that keeps the row.
    QPersistentModelIndex two(rows.index(rows.rowOf(2), 0));
    struct Step
    {
        const char *what;
        std::function<void()> change;
        // Whether the row named "two" still exists after the step, and with it the persistent
        // index.
        bool keepsTwo;
    } steps[] = {
        {"appended",
         [&] {
             rows.insertAt(rows.rowCount(), {{3, "three"}});
         },
         true},
        {"inserted on top",
         [&] {
             rows.insertAt(0, {{4, "four"}, {5, "five"}});
         },
         true},
        {"inserted in the middle",
         [&] {
             rows.insertAt(2, {{6, "six"}});
         },
         true},
        {"a second row of an id, below",
         [&] {
             rows.insertAt(rows.rowCount(), {{2, "two below"}});
         },
         true},
        {"a second row of an id, above",
         [&] {
             rows.insertAt(0, {{3, "three above"}});
         },
         true},
        {"a row moved down", [&] { rows.moveRowTo(0, 4); }, true},
        {"a row moved up", [&] { rows.moveRowTo(rows.rowCount() - 1, 1); }, true},
        {"the rows reordered", [&] { rows.reverse(); }, true},
        {"an id changed", [&] { rows.setId(0, 9); }, true},
        {"a row removed", [&] { rows.removeRows(rows.rowOf(1), 1); }, true},
        {"appended after the index was read",
         [&] {
             rows.insertAt(rows.rowCount(), {{7, "seven"}});
         },
         true},
        {"a thousand rows appended, their ids apart",
         [&] {
             std::vector<NamedRow> more;
             // The ids run from 791900 to 8702981 in steps of 7919, clear of the small ids used
             // before.
             for (int id = 100; id < 1100; ++id)
                 more.push_back({id * 7919, "many"});
             rows.insertAt(rows.rowCount(), std::move(more));
         },
         true},
        {"a row moved among them", [&] { rows.moveRowTo(rows.rowCount() - 1, 0); }, true},
        {"the row followed removed", [&] { rows.removeRows(two.row(), 1); }, false},
        {"every row removed", [&] { rows.removeRows(0, rows.rowCount()); }, false},
    };
    // The steps build on one another, so their order matters. After "a row moved up" the rows' ids
    // are 4, 2, 5, 6, 1, 3, 2, 3: rowOf(2) must give 1, the row "two below", while the persistent
    // index stays with "two" at row 6.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        std::vector<int> ids;
        // 0, 8 and 10 are never given to a row, so the answer -1 is tested too.
        for (int id = 0; id <= 10; ++id)
            ids.push_back(id);
        // Goes five past the added ids at either end, for misses just beside them.
        for (int id = 95; id < 1105; ++id)
            ids.push_back(id * 7919);
        for (int id : ids) {
            ASSERT_EQ(rows.rowOf(id), scan(rows, id)) << "id " << id;
        }
        if (step.keepsTwo) {
            ASSERT_TRUE(two.isValid());
            // The name tells the row apart from "two below", which has the same id.
            EXPECT_EQ(two.data().toString(), QStringLiteral("two"));
        } else {
            EXPECT_FALSE(two.isValid());
        }
    }
}

// Refused: rows outside the list, and a move to or from nowhere.
TEST(RowStoreModel, RefusesRowsOutsideTheList)
{
    NamedRows rows;
    rows.insertAt(0, {{1, "one"}, {2, "two"}});
    // With two rows, 5 is beyond the end; an insert at 2 would have been an append.
    rows.insertAt(5, {{3, "three"}});
    rows.insertAt(-1, {{3, "three"}});
    // Rows 1 and 2 are asked for and row 2 does not exist, so the whole call is refused and row 1
    // stays.
    EXPECT_FALSE(rows.removeRows(1, 2));
    EXPECT_FALSE(rows.removeRows(-1, 1));
    // The range is valid, but the parent is a row, and rows have no children in a flat model.
    EXPECT_FALSE(rows.removeRows(0, 1, rows.index(0, 0)));
    // The target is the row's final place, so with two rows the highest one allowed is 1.
    rows.moveRowTo(0, 2);
    rows.moveRowTo(-1, 0);
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.at(0).name, "one");
    EXPECT_EQ(rows.at(1).name, "two");
    EXPECT_EQ(rows.rowOf(3), -1);
    EXPECT_EQ(rows.rowCount(rows.index(0, 0)), 0) << "a row has no rows below it";
}

} // namespace
