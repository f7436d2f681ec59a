// The settings' camera half with the real device-setting component: the
// camera list and choice come from the video device manager through the
// video presenter, a camera picked keeps the mirror settings, the preview
// starts with the first window that shows it (mirrored as chosen, and with
// the steering denied for a camera that cannot be steered), moves with a
// camera change and stops with the last window, and the windows' sinks
// reach the render presenter's preview frames.
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/RVideoBusiness.h"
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

#include <atomic>
#include <vector>

namespace {

using namespace presenterfakes;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RDeviceSettingBusiness;
using Zq::RDaveVOPresenter::RRenderBusiness;
using Zq::RDaveVOPresenter::RVideoBusiness;
using Calls = std::vector<std::string>;

class Cameras : public NullVideoDeviceMgr
{
public:
    std::string current = "cam-1";
    // Only the second camera can be steered.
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
    rudvane::RResult setEnableLocalMirror(const std::string &id, bool on) override
    {
        note(std::string("local mirror ") + id + (on ? " on" : " off"));
        return {};
    }
    rudvane::RResult setEnableSendMirror(const std::string &id, bool on) override
    {
        note(std::string("send mirror ") + id + (on ? " on" : " off"));
        return {};
    }
    bool getIsSupPTZ(const std::string &id) override { return id == "cam-2"; }
};

// Counts the preview frames the render presenter hands the page.
class FrameCount : public Zq::RAbstractRenderCallback
{
public:
    int renderFrame(Zq::RRenderFrame *) override { return ++frames, 0; }
    int renderFrame(const unsigned char *, const unsigned char *, const unsigned char *, int,
                    int) override
    {
        return ++frames, 0;
    }
    int renderFrame(Zq::RRenderFrame &) override { return ++frames, 0; }
    std::atomic<int> frames{0};
};

} // namespace

TEST(DeviceSettingCamera, ListChoiceAndPreviewThroughTheVideoPresenter)
{
    Cameras cameras;
    auto param = std::make_shared<Param>();
    Zq::RDaveVOView::RDeviceSettingComponent settings;
    param->deviceSettingView = &settings;
    param->videoDeviceMgr = &cameras;
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("davevo.ini"));
    QSettings(ini, QSettings::IniFormat).setValue("/video/cameramirror", true);
    QSettings(ini, QSettings::IniFormat).setValue("/video/cameractrpower", 1);
    RVideoBusiness video(ini);
    RRenderBusiness render(ini);
    video.init(param);
    render.init(param);
    settings.showSettingWindow(0, 0, 800, 600, true);
    SystemSettingVideoSetting *page = settings.videoPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cameraList()->count(), 2);
    EXPECT_EQ(page->cameraList()->currentText(), QStringLiteral("Front"));
    EXPECT_TRUE(page->part<QCheckBox>("checkBox_allowCtr")->isChecked())
        << "the stored permission was not shown";
    FrameCount drawn;
    page->setPreviewTarget([&drawn] { return &drawn; });

    // The video page shows: the preview starts mirrored, the first camera
    // cannot be steered, and the page's sink gets the preview frames.
    cameras.forget();
    settings.dialog()->slot_onCurrentPageChanged(Acquen::ePageVideo);
    EXPECT_EQ(cameras.calls(), (Calls{"start cam-1", "local mirror cam-1 on"}));
    EXPECT_EQ(video.previewDevice(), "cam-1");
    EXPECT_TRUE(page->part<QCheckBox>("checkBox_noAllowCtr")->isChecked())
        << "a camera without steering still offered it";
    const unsigned char y[4] = {}, u[1] = {}, v[1] = {};
    render.onUserVideoStream(0, 0, 3, y, u, v, 2, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn.frames.load() > 0; }, 30000))
        << "the page's sink never reached the render presenter";

    // Another camera picked: the manager switches, the mirrors go with it,
    // and the preview follows.
    cameras.forget();
    page->cameraList()->setCurrentIndex(1);
    Q_EMIT page->cameraList()->activated(1);
    EXPECT_EQ(cameras.calls(), (Calls{"set cam-2", "local mirror cam-2 on", "send mirror cam-2 off",
                                      "stop cam-1", "start cam-2", "local mirror cam-2 on"}));
    EXPECT_EQ(page->currentCameraId(), QStringLiteral("cam-2"));

    // The dialog hides: the last window goes, the camera stops, the frames
    // no longer reach the page.
    cameras.forget();
    settings.showSettingWindow(0, 0, 0, 0, false);
    EXPECT_EQ(cameras.calls(), Calls{"stop cam-2"});
    EXPECT_TRUE(video.previewDevice().empty());
    const int before = drawn.frames.load();
    render.onUserVideoStream(0, 0, 3, y, u, v, 2, 2);
    EXPECT_EQ(drawn.frames.load(), before);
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
    RVideoBusiness presenter(ini);
    presenter.init(param);
    settings.showSettingWindow(0, 0, 800, 600, true);
    SystemSettingVideoSetting *page = settings.videoPage();
    EXPECT_TRUE(page->part<QCheckBox>("checkBox_noAllowCtr")->isChecked());
    page->part<QCheckBox>("checkBox_allowCtr")->click();
    EXPECT_EQ(RDeviceSettingBusiness::cameraControlPermission(ini), 1);
    EXPECT_EQ(presenter.cameraCtrlPower(), 1);
}
