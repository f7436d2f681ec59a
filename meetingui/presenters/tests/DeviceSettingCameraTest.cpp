// The settings' camera half with the real device-setting component: the
// camera list and choice come from the video device manager, the preview
// starts with the first window that shows it, moves with a camera change
// and stops with the last window, and the windows' sinks reach the drawer.
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/SystemSettingVideoSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace presenterfakes;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RDeviceSettingBusiness;

class Cameras : public NullVideoDeviceMgr
{
public:
    std::string current = "cam-1";
    rudvane::RResult getDevList(std::list<rudvane::RVideoInfo> &list) override
    {
        list = {{"cam-1", "Front"}, {"cam-2", "Desk"}};
        return {};
    }
    rudvane::RResult getCurrentDevice(std::string &id) override
    {
        id = current;
        return {};
    }
    rudvane::RResult setCurrentDevice(const std::string &id) override
    {
        note("set " + id);
        current = id;
        return {};
    }
    rudvane::RResult startPreview(const std::string &id, void *,
                                  VimoroRtc::ZQVideoProfileType) override
    {
        note("start " + id);
        return {};
    }
    rudvane::RResult stopPreview(const std::string &id) override
    {
        note("stop " + id);
        return {};
    }
};

} // namespace

TEST(DeviceSettingCamera, ListChoiceAndPreviewThroughTheManager)
{
    Cameras cameras;
    auto param = std::make_shared<Param>();
    Zq::RDaveVOView::RDeviceSettingComponent settings;
    param->deviceSettingView = &settings;
    param->videoDeviceMgr = &cameras;
    QTemporaryDir dir;
    RDeviceSettingBusiness presenter;
    presenter.setSettingsPath(dir.filePath(QStringLiteral("davevo.ini")));
    std::vector<Zq::RAbstractRenderCallback *> sinks;
    presenter.setPreviewSinks([&sinks](Zq::RAbstractRenderCallback *s) { sinks.push_back(s); },
                              [&sinks](Zq::RAbstractRenderCallback *s) {
                                  sinks.erase(std::remove(sinks.begin(), sinks.end(), s),
                                              sinks.end());
                              });
    presenter.init(param);
    settings.showSettingWindow(0, 0, 800, 600, true);
    SystemSettingVideoSetting *page = settings.videoPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cameraList()->count(), 2);
    EXPECT_EQ(page->cameraList()->currentText(), QStringLiteral("Front"));
    page->setPreviewTarget([] { return nullptr; });

    // The video page shows: the preview starts and its sink is drawn to.
    settings.dialog()->slot_onCurrentPageChanged(Acquen::ePageVideo);
    EXPECT_EQ(cameras.calls(), std::vector<std::string>{"start cam-1"});
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0], static_cast<Zq::RAbstractRenderCallback *>(page));
    EXPECT_TRUE(presenter.previewRunning());

    // Another camera picked: the manager switches and the preview follows.
    cameras.forget();
    page->cameraList()->setCurrentIndex(1);
    Q_EMIT page->cameraList()->activated(1);
    EXPECT_EQ(cameras.calls(),
              (std::vector<std::string>{"set cam-2", "stop cam-1", "start cam-2"}));

    // The dialog hides: the last window goes, the camera stops.
    cameras.forget();
    settings.showSettingWindow(0, 0, 0, 0, false);
    EXPECT_EQ(cameras.calls(), std::vector<std::string>{"stop cam-2"});
    EXPECT_TRUE(sinks.empty());
    EXPECT_FALSE(presenter.previewRunning());
}

TEST(DeviceSettingCamera, CameraControlIsDeniedUnlessChosen)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("davevo.ini"));
    EXPECT_EQ(RDeviceSettingBusiness::cameraControlPermission(ini), 3);
    struct Row
    {
        const char *stored;
        int permission;
    } rows[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"0", 3}, {"7", 3}, {"yes", 3}};
    for (const Row &r : rows) {
        QSettings(ini, QSettings::IniFormat).setValue("/video/cameractrpower", r.stored);
        EXPECT_EQ(RDeviceSettingBusiness::cameraControlPermission(ini), r.permission) << r.stored;
    }
    QFile::remove(ini);

    auto param = std::make_shared<Param>();
    Zq::RDaveVOView::RDeviceSettingComponent settings;
    param->deviceSettingView = &settings;
    RDeviceSettingBusiness presenter;
    presenter.setSettingsPath(ini);
    presenter.init(param);
    settings.showSettingWindow(0, 0, 800, 600, true);
    SystemSettingVideoSetting *page = settings.videoPage();
    EXPECT_TRUE(page->part<QCheckBox>("checkBox_noAllowCtr")->isChecked());
    page->part<QCheckBox>("checkBox_allowCtr")->click();
    EXPECT_EQ(RDeviceSettingBusiness::cameraControlPermission(ini), 1);
}
