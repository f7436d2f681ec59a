// The password-rules tip: what it shows and how it is dismissed.
#include "plugins/settings/ModifyPwdTipWgt.h"

#include "platform/guikit/RPublicTitleBarWidget.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(RuleTip, ShowsTheRulesOnceAndOnlyOkDismissesIt)
{
    Acquen::ModifyPwdTipWgt tip;
    EXPECT_EQ(tip.objectName(), QStringLiteral("ModifyPwdTipWgt"));
    EXPECT_EQ(tip.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(tip.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(tip.styleSheet().isEmpty()) << "the skin's sheet is in the library";
    tip.addRuleItems({QStringLiteral("6-20 characters"), QStringLiteral("A digit")});
    // The same pair again, as when the tip is asked for while its list is still filled.
    tip.addRuleItems({QStringLiteral("6-20 characters"), QStringLiteral("A digit")});
    EXPECT_EQ(tip.ruleItems(),
              (QStringList{QStringLiteral("6-20 characters"), QStringLiteral("A digit")}))
        << "asking twice lists the rules once";
    tip.show();
    // Checked after show(), since children of a hidden window report themselves invisible and the
    // checks would pass for nothing.
    EXPECT_FALSE(tip.titleBar()->closeButton()->isVisible());
    EXPECT_FALSE(tip.titleBar()->minButton()->isVisible());
    tip.okButton()->click();
    EXPECT_FALSE(tip.isVisible());
    // OK empties the list as well as hiding the tip, so rules added later stand alone, as "No
    // runs" does below.
    EXPECT_TRUE(tip.ruleItems().isEmpty());
    tip.addRuleItems({QStringLiteral("No runs")});
    tip.show();
    EXPECT_EQ(tip.ruleItems(), QStringList{QStringLiteral("No runs")});
}
