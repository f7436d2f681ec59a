// The rows of the device menus: the model keeps the item-model protocol,
// the row picture marks the current device, aligns every text and elides
// long names, and the skin's sheet is read once per skin, not per row.
#include "meetingui/settings/RDeviceMenuDelegate.h"
#include "meetingui/settings/RDeviceMenuModel.h"
#include "meetingui/settings/RDeviceSelectItem.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

slothjson::RDevice_t row(const std::string &name, int state)
{
    slothjson::RDevice_t d;
    d.options.name = name;
    d.options.state = state;
    return d;
}

// A name exactly `width` pixels wide in the label's font (or the nearest
// width below it when no exact one exists).
QString nameOfWidth(const QFont &font, int width)
{
    const QFontMetrics m(font);
    QString text;
    while (m.horizontalAdvance(text + QLatin1Char('i')) <= width)
        text += QLatin1Char('i');
    return text;
}

} // namespace

TEST(DeviceMenuModelTest, KeepsTheItemModelProtocol)
{
    RDeviceMenuModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QListView view;
    view.setModel(&model);
    model.appendItem(row("a", 1));
    model.appendItem(row("b", 0));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.itemAt(1).options.name, "b");
    EXPECT_FALSE(model.data(model.index(0)).isValid());
    model.clearItems();
    EXPECT_EQ(model.rowCount(), 0);
    // A stale row reads as an empty record instead of reaching past the end.
    EXPECT_EQ(model.itemAt(5).options.name, "");
    EXPECT_EQ(model.itemAt(-1).options.id, -1);
    model.appendItem(row("c", 0));
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(DeviceSelectItemTest, CurrentRowIconAndAlignedTexts)
{
    RDeviceSelectItem item;
    item.resize(280, 30);
    item.setItem(row("mic", 1));
    EXPECT_FALSE(item.iconLabel()->isHidden());
    EXPECT_EQ(item.textLabel()->property("CurStyle").toInt(), 1);
    EXPECT_EQ(item.rowLayout()->contentsMargins().left(), 12);
    EXPECT_EQ(item.rowLayout()->spacing(), 10);
    const int selectedTextX = 12 + item.iconLabel()->width() + 10;

    item.setItem(row("mic", 0));
    EXPECT_TRUE(item.iconLabel()->isHidden());
    EXPECT_EQ(item.textLabel()->property("CurStyle").toInt(), 0);
    EXPECT_EQ(item.rowLayout()->contentsMargins().left(), item.iconLabel()->width() + 22);
    EXPECT_EQ(item.rowLayout()->spacing(), 0);
    EXPECT_EQ(item.rowLayout()->contentsMargins().left(), selectedTextX);

    // Another state leaves the look as it was.
    item.setItem(row("mic", 1));
    item.setItem(row("mic", 7));
    EXPECT_FALSE(item.iconLabel()->isHidden());

    item.setHover(true);
    EXPECT_EQ(item.property("CurStyle").toInt(), 1);
    item.setHover(false);
    EXPECT_EQ(item.property("CurStyle").toInt(), 0);
}

TEST(DeviceSelectItemTest, NamesFromTheLimitOnAreElided)
{
    RDeviceSelectItem item;
    const int limit = RDeviceSelectItem::elideWidth(Wendrill::displayRadio());
    const QFont font = item.textLabel()->font();
    const QFontMetrics m(font);
    const QString atLimit = nameOfWidth(font, limit);
    ASSERT_LE(m.horizontalAdvance(atLimit), limit);
    QString shorter = atLimit;
    shorter.chop(1);

    item.setItem(row(shorter.toStdString(), 0));
    EXPECT_EQ(item.textLabel()->text(), shorter);
    if (m.horizontalAdvance(atLimit) == limit) {
        item.setItem(row(atLimit.toStdString(), 0));
        EXPECT_NE(item.textLabel()->text(), atLimit);
    }
    const QString longer = atLimit + QStringLiteral("iiii");
    item.setItem(row(longer.toStdString(), 0));
    EXPECT_TRUE(item.textLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_LE(m.horizontalAdvance(item.textLabel()->text()), limit);
    // Driver names are shown as they are, never as markup.
    EXPECT_EQ(item.textLabel()->textFormat(), Qt::PlainText);
}

TEST(DeviceMenuDelegateTest, PaintsRowsFromOneStampReadingTheSkinOnce)
{
    RDeviceMenuModel model;
    RDeviceMenuDelegate delegate(&model);
    for (int i = 0; i < 20; ++i)
        model.appendItem(row("device " + std::to_string(i), i == 3 ? 1 : 0));
    QPixmap canvas(280, 30 * 20);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    for (int i = 0; i < 20; ++i) {
        option.rect = QRect(0, 30 * i, 280, 30);
        option.state = i == 5 ? QStyle::State_MouseOver : QStyle::State_None;
        delegate.paint(&painter, option, model.index(i));
        if (i == 5) {
            EXPECT_EQ(delegate.stamp()->property("CurStyle").toInt(), 1);
        }
    }
    EXPECT_EQ(delegate.stamp()->styleLoads(), 1);
    EXPECT_EQ(delegate.stamp()->size(), QSize(280, 30));
    // The stamp keeps the last row painted.
    EXPECT_EQ(delegate.stamp()->textLabel()->text(), QStringLiteral("device 19"));
    // A stale index after the rows were cleared paints without a row.
    const QModelIndex stale = model.index(19);
    model.clearItems();
    delegate.paint(&painter, option, stale);
    painter.end();
    EXPECT_EQ(delegate.stamp()->textLabel()->text(), QStringLiteral("device 19"));

    // Another meeting skin is read again at the next row.
    Wendrill::setAppUiStyleQss(QStringLiteral("white"));
    model.appendItem(row("x", 0));
    QPixmap again(280, 30);
    QPainter p2(&again);
    option.rect = QRect(0, 0, 280, 30);
    delegate.paint(&p2, option, model.index(0));
    p2.end();
    EXPECT_EQ(delegate.stamp()->styleLoads(), 2);
    QFile::remove(Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini"));
}
