// The id index of a flat item model, through every way the model's rows
// change: after each step the index answers what a scan of the rows from the
// top answers (the address build also sees that no freed item is handed out).
#include "platform/guikit/RItemIdIndex.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kIdRole = Qt::UserRole + 7;

QStandardItem *row(int id, const char *name)
{
    auto *item = new QStandardItem(QString::fromLatin1(name));
    item->setData(id, kIdRole);
    return item;
}

// The upper row holding the id, by a scan.
QStandardItem *scan(const QStandardItemModel &model, int id)
{
    for (int r = 0; r < model.rowCount(); ++r) {
        QStandardItem *item = model.item(r);
        const QVariant v = item ? item->data(kIdRole) : QVariant();
        if (v.isValid() && v.toInt() == id)
            return item;
    }
    return nullptr;
}

TEST(ItemIdIndex, AnswersAsAScanAfterEveryChangeOfTheRows)
{
    QStandardItemModel model;
    model.appendRow(row(1, "one"));
    auto *index = new Zq::RItemIdIndex(&model, kIdRole, &model);
    std::vector<std::unique_ptr<QStandardItem>> taken;
    struct Step
    {
        const char *what;
        std::function<void()> change;
    } steps[] = {
        {"made over a row already there", [] {}},
        {"appended", [&] { model.appendRow(row(2, "two")); }},
        {"inserted on top", [&] { model.insertRow(0, row(3, "three")); }},
        {"a second row of an id, below", [&] { model.appendRow(row(2, "two again")); }},
        {"a second row of an id, above", [&] { model.insertRow(0, row(2, "two on top")); }},
        {"the upper of the two removed", [&] { model.removeRow(0); }},
        {"sorted", [&] { model.sort(0, Qt::DescendingOrder); }},
        {"a row without an id",
         [&] { model.appendRow(new QStandardItem(QStringLiteral("no id"))); }},
        {"an id changed", [&] { model.item(0)->setData(9, kIdRole); }},
        {"an id given to the row without one",
         [&] { model.findItems(QStringLiteral("no id")).first()->setData(4, kIdRole); }},
        {"an item replaced", [&] { model.setItem(1, row(5, "five")); }},
        {"an item taken out of its row (the caller keeps it)",
         [&] { taken.emplace_back(model.takeItem(model.indexFromItem(scan(model, 5)).row())); }},
        {"a row taken and put back lower",
         [&] {
             // Taken first: in one call the count could be read before the
             // row goes, and a row past the end is refused (and leaked).
             const QList<QStandardItem *> moved = model.takeRow(0);
             model.insertRow(model.rowCount(), moved);
         }},
        {"rows removed together", [&] { model.removeRows(0, 2); }},
        {"the count lowered", [&] { model.setRowCount(1); }},
        {"cleared", [&] { model.clear(); }},
        {"filled again", [&] { model.appendRow(row(1, "one anew")); }},
    };
    for (const Step &step : steps) {
        step.change();
        for (int id = 0; id <= 9; ++id) {
            QStandardItem *expected = scan(model, id);
            EXPECT_EQ(index->item(id), expected) << step.what << ": id " << id;
            EXPECT_EQ(index->row(id), expected ? expected->row() : -1) << step.what;
        }
    }
}

} // namespace
