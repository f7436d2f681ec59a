// The menu of text buttons: index order whatever the order of adding, the
// shown count sizing it, hidden items, and the index a press reports.
#include "platform/guikit/RMenu.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(RMenu, ItemsInIndexOrderSizedByTheShownCount)
{
    RMenu menu;
    for (int index : {2, 0, 1})
        menu.addActionItem(index, QStringLiteral("item %1").arg(index), QString());
    menu.addActionItem(1, QStringLiteral("renamed"), QStringLiteral("second"));
    menu.setItemSize(QSize(150, 20));
    menu.setItemVisible(2, false);
    menu.setButtonShowCount(2);
    menu.setItemStyle();
    menu.show();
    EXPECT_EQ(menu.size(), QSize(150, 40));
    ASSERT_NE(menu.itemButton(1), nullptr);
    EXPECT_EQ(menu.itemButton(1)->text(), QStringLiteral("renamed"));
    EXPECT_EQ(menu.itemButton(1)->objectName(), QStringLiteral("second"));
    EXPECT_LT(menu.itemButton(0)->y(), menu.itemButton(1)->y());
    EXPECT_EQ(menu.itemButton(0)->size(), QSize(150, 20));
    EXPECT_FALSE(menu.isItemVisible(2));
    EXPECT_FALSE(menu.isItemVisible(7));
    menu.setItemVisible(7, true);

    QSignalSpy pressed(&menu, &RMenu::signal_item_btn_pressed);
    QTest::mouseClick(menu.itemButton(1), Qt::LeftButton);
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 1);
}
