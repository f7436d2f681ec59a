#include "plugins/home/widgets/ListWidget.h"

#include <gtest/gtest.h>

TEST(ListWidget, AddSameNameTwiceGivesOneRow)
{
    ListWidget list;
    EXPECT_EQ(list.addItem({}, "a"), 0);
    EXPECT_EQ(list.addItem({}, "a"), 0);
    EXPECT_EQ(list.count(), 1);
}
