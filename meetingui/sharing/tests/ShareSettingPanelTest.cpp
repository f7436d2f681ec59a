/*
 * Checks how profile numbers map to the entries of the share setting panel's combo box, and that
 * the change signal fires when the selected entry moves but not otherwise. The steps share one
 * panel, so the expected counts depend on the selection left by the step before.
 */
#include "meetingui/sharing/RPanelMeetingShareSetting.h"
#include "qtcore/helpers/UiHelpers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

using Zq::RDaveVOView::RPanelMeetingShareSetting;

TEST(ShareSettingPanel, ProfilesInAndOut)
{
    RPanelMeetingShareSetting panel;
    QSignalSpy changed(&panel, &RPanelMeetingShareSetting::signal_profileChanged);
    EXPECT_EQ(panel.comboBox()->currentText(), QString("H.264 High Profile"));
    panel.setProfile(1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(panel.comboBox()->currentIndex(), 0);
    panel.setProfile(0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(panel.comboBox()->currentText(), QString("H.264 Base Line"));
    // Row 0 reports profile 2, not its own index.
    panel.comboBox()->setCurrentIndex(0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 2);
    // Profile 2's row is already selected, so nothing moves.
    panel.setProfile(2);
    EXPECT_EQ(changed.count(), 0);
    panel.setProfileEnabled(false);
    EXPECT_FALSE(panel.comboBox()->isEnabled());
    panel.setProfileEnabled(true);
    EXPECT_TRUE(panel.comboBox()->isEnabled());
    const int bottom = panel.mainLayout()->contentsMargins().bottom();
    EXPECT_EQ(bottom, Wendrill::displayRadio() == 1.5f ? 195 : 110);
}

} // namespace
