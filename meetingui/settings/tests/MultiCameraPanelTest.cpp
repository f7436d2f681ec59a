// The "Select camera" page: what its buttons and back header hand back and
// how a button's state reaches its look.
#include "meetingui/settings/BackWgt.h"
#include "meetingui/settings/RPanelMultyCameraWgt.h"
#include "testsupport/GtestWait.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds copies of the signal's values, because the item arrives by reference and need not outlive
// the emission.
struct Selection
{
    int termid;
    std::string nickName;
    int videomodel;
    int id;
};

} // namespace

TEST(MultiCameraPanel, EveryCameraButtonHandsBackTheRecordItWasGiven)
{
    RPanelMultyCameraWgt panel;
    std::vector<Selection> chosen;
    QObject::connect(&panel, &RPanelMultyCameraWgt::signal_selectCamera,
                     [&](const slothjson::RRazUvodaItemState_t &item, int model, int id) {
                         chosen.push_back({item.termid, item.nickName, model, id});
                     });
    EXPECT_EQ(panel.backHeader()->caption()->text(), "Select camera");
    EXPECT_EQ(panel.cameraLabel(1)->text(), "Kelmora...Meeting room\n Custom auxiliary camera 1");

    // Before any data: an empty record and zeros.
    QTest::mouseClick(panel.cameraButton(0), Qt::LeftButton);
    // Stops the test here if nothing arrived, since the next lines read the first element.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].termid, 0);
    EXPECT_EQ(chosen[0].id, 0);

    slothjson::RRazUvodaItemState_t item;
    item.termid = 7;
    item.nickName = "Room A";
    panel.setCameraData(item, 1, 42);
    // Drops the empty record from the first click, so three further clicks must give exactly three
    // entries.
    chosen.clear();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(panel.cameraButton(i), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 3u);
    // The three buttons hand back the same record, model and id, so a receiver cannot tell from
    // these values which one was pressed.
    for (const Selection &s : chosen) {
        EXPECT_EQ(s.termid, 7);
        EXPECT_EQ(s.nickName, "Room A");
        EXPECT_EQ(s.videomodel, 1);
        EXPECT_EQ(s.id, 42);
    }
    // Valid indexes are 0 to 2; one past the end gives null, so callers must check before use.
    EXPECT_EQ(panel.cameraButton(3), nullptr);
}

TEST(MultiCameraPanel, ALeftPressOnTheBackHeaderAsksToGoBackAlsoOnItsIcon)
{
    RPanelMultyCameraWgt panel;
    int returns = 0;
    QObject::connect(&panel, &RPanelMultyCameraWgt::signal_return, [&] { ++returns; });
    panel.show();
    // The window handle used below exists only once the panel has been shown, and presses need a
    // window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
    BackWgt *back = panel.backHeader();
    // The widget's centre is mapped to the panel's coordinates, which are also the window's
    // because the panel is top level. Qt then picks the receiver itself, so a press on the icon
    // counts only if it gets through to the header.
    auto pressAt = [&](QWidget *w, Qt::MouseButton button) {
        // Through the window, so that the press reaches whatever the
        // pointer is over.
        QTest::mousePress(panel.windowHandle(), button, Qt::NoModifier,
                          w->mapTo(&panel, w->rect().center()));
        QTest::mouseRelease(panel.windowHandle(), button, Qt::NoModifier,
                            w->mapTo(&panel, w->rect().center()));
    };
    pressAt(back->caption(), Qt::LeftButton);
    EXPECT_EQ(returns, 1);
    pressAt(back->icon(), Qt::LeftButton);
    EXPECT_EQ(returns, 2);
    pressAt(back->caption(), Qt::RightButton);
    EXPECT_EQ(returns, 2);
}

TEST(MultiCameraPanel, AButtonsStateSetsItsLookAndWhetherItCanBePressed)
{
    RPanelMultyCameraWgt panel;
    // The two widths make the style visible as a number. Qt does not re-evaluate a property
    // selector when the property changes, so the widths follow only if the panel refreshes the
    // button's style as well.
    panel.setStyleSheet(QStringLiteral(
        "QPushButton[CamState=\"1\"] { min-width: 91px; border: none; padding: 0px; }"
        "QPushButton[CamState=\"2\"] { min-width: 53px; border: none; padding: 0px; }"));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
    const struct
    {
        int index;
        int value;
        int minWidth;
        bool enabled;
    } steps[] = {{0, 1, 91, true}, {0, 2, 53, false}, {0, 1, 91, true}, {2, 2, 53, false}};
    // The steps build on one another on the same panel: button 0 goes from 1 to 2 and back to 1,
    // which proves that state 2's disabling is undone.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.index * 10 + step.value);
        panel.setCameraButtonState(step.index, "CamState", step.value);
        QPushButton *button = panel.cameraButton(step.index);
        EXPECT_EQ(button->property("CamState").toInt(), step.value);
        EXPECT_EQ(button->minimumWidth(), step.minWidth);
        EXPECT_EQ(button->isEnabled(), step.enabled);
    }
    // The untouched button and other indexes: nothing.
    panel.setCameraButtonState(3, "CamState", 2);
    panel.setCameraButtonState(-1, "CamState", 2);
    // isValid() tells a property never set from one set to 0, which toInt() would not.
    EXPECT_FALSE(panel.cameraButton(1)->property("CamState").isValid());
    EXPECT_TRUE(panel.cameraButton(1)->isEnabled());
    // Button 0 keeps the state of its last step: neither disabling button 2 nor the two
    // out-of-range calls reached it.
    EXPECT_TRUE(panel.cameraButton(0)->isEnabled());
}

TEST(MultiCameraPanel, MarginsFollowTheDisplayRatio)
{
    RPanelMultyCameraWgt panel;
    const struct
    {
        float ratio;
        QMargins outer;
        QMargins columns;
        QMargins buttonRow;
    } cases[] = {{1.0f, {44, 0, 0, 30}, {30, 0, 29, 0}, {0, 0, 0, 11}},
                 {1.5f, {66, 0, 0, 45}, {45, 0, 43, 0}, {0, 0, 0, 16}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        // Each margin is multiplied by the ratio and its fraction cut off, not rounded: at 1.5 the
        // 29 becomes 43.5 and then 43, and the 11 becomes 16.5 and then 16.
        panel.applyDisplayRatio(c.ratio);
        EXPECT_EQ(panel.findChild<QLayout *>("verticalLayout_2")->contentsMargins(), c.outer);
        // The back header has a layout of that name too.
        auto *content = panel.findChild<QWidget *>("multicam_content");
        EXPECT_EQ(content->findChild<QLayout *>("horizontalLayout_2")->contentsMargins(),
                  c.columns);
        for (const char *row : {"horizontalLayout_6", "horizontalLayout_7", "horizontalLayout_5"})
            EXPECT_EQ(panel.findChild<QLayout *>(row)->contentsMargins(), c.buttonRow) << row;
        // The room above and below the cameras keeps the form's 102 : 134,
        // as stretches that give way on a lower page.
        auto *column = qobject_cast<QBoxLayout *>(content->layout());
        ASSERT_NE(column, nullptr);
        // Item 1 holds the cameras, between the two stretches. Stretches are proportions, so they
        // stay 102 and 134 at both ratios while the margins grow.
        ASSERT_EQ(column->count(), 3);
        EXPECT_EQ(column->stretch(0), 102);
        EXPECT_EQ(column->stretch(2), 134);
    }
}
