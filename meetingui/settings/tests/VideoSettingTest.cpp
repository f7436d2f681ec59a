// The settings' video page: the camera list merged in place, choices
// reported once and only by the user or a visible page, the permission and
// mirror choices, and the preview: made once, before the page says it is
// visible, fed from a producer thread only while the page is visible.
#include "meetingui/settings/SystemSettingVideoSetting.h"
#include "testsupport/GtestWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A preview stream that counts what reaches it, from any thread.
class CountingStream : public Zq::RAbstractRenderCallback
{
public:
    std::atomic<int> planes{0};
    int renderFrame(Zq::RRenderFrame *) override { return 0; }
    int renderFrame(const unsigned char *, const unsigned char *, const unsigned char *, int,
                    int) override
    {
        ++planes;
        return 0;
    }
    int renderFrame(Zq::RRenderFrame &) override { return 0; }
};

struct Page
{
    CountingStream stream;
    int created = 0;
    SystemSettingVideoSetting page;
    Page()
    {
        page.setPreviewTarget([this] {
            ++created;
            return &stream;
        });
        page.applyDisplayRatio(1.0f);
        page.initVideoSetting();
    }
    QStringList ids()
    {
        QStringList out;
        for (int i = 0; i < page.cameraList()->count(); ++i)
            out << page.cameraList()->itemData(i).toString();
        return out;
    }
};

} // namespace

TEST(VideoSettingTest, CameraListMergesAndReportsChoicesOnce)
{
    Page p;
    QSignalSpy changed(&p.page, &SystemSettingVideoSetting::signal_selectCameraChanged);
    p.page.setVideoDevices({"Front", "Back"}, {"A", "B"}, "B");
    EXPECT_EQ(changed.count(), 0); // hidden: nothing reported
    EXPECT_EQ(p.page.cameraList()->currentText(), QStringLiteral("Back"));
    p.page.setVideoDevices({"Back", "Desk"}, {"B", "C"}, "B");
    EXPECT_EQ(p.ids(), (QStringList{"B", "C"}));
    EXPECT_EQ(p.page.cameraList()->currentText(), QStringLiteral("Back"));

    p.page.show();
    p.page.setVideoDevices({"Back", "Desk"}, {"B", "C"}, "C");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("C"));
    EXPECT_FALSE(changed.at(0).at(1).toBool());
    // The user picks the shown camera again: nothing; another: once, true.
    Q_EMIT p.page.cameraList()->activated(1);
    EXPECT_EQ(changed.count(), 1);
    p.page.cameraList()->setCurrentIndex(0);
    Q_EMIT p.page.cameraList()->activated(0);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toString(), QStringLiteral("B"));
    EXPECT_TRUE(changed.at(1).at(1).toBool());
    // An unknown id is remembered, the shown entry stays.
    p.page.setCurrentVideoDevice("Z");
    EXPECT_EQ(p.page.currentCameraId(), QStringLiteral("Z"));
    EXPECT_EQ(p.page.cameraList()->currentText(), QStringLiteral("Back"));
    // No camera: the empty page, and no visibility for the preview.
    QSignalSpy visible(&p.page, &SystemSettingVideoSetting::signal_visibleChanged);
    p.page.hide();
    p.page.setVideoDevices({}, {}, QString());
    p.page.show();
    EXPECT_EQ(visible.count(), 1);
    EXPECT_FALSE(visible.at(0).at(0).toBool());
}

TEST(VideoSettingTest, PermissionAndMirrorChoices)
{
    Page p;
    QSignalSpy ptz(&p.page, &SystemSettingVideoSetting::signal_CameraPtzAuthority);
    QSignalSpy mirror(&p.page, &SystemSettingVideoSetting::signal_mirrorFlip);
    QSignalSpy far(&p.page, &SystemSettingVideoSetting::signal_farmirrorFlip);
    auto *deny = p.page.part<QCheckBox>("checkBox_noAllowCtr");
    auto *ask = p.page.part<QCheckBox>("checkBox_askAllowCtr");
    auto *allow = p.page.part<QCheckBox>("checkBox_allowCtr");
    EXPECT_TRUE(deny->isChecked());
    p.page.setPtzAuthority(1);
    EXPECT_TRUE(allow->isChecked());
    for (int other : {0, 4})
        p.page.setPtzAuthority(other);
    EXPECT_TRUE(allow->isChecked());
    EXPECT_EQ(ptz.count(), 0);
    ask->click();
    ASSERT_EQ(ptz.count(), 1);
    EXPECT_EQ(ptz.at(0).at(0).toInt(), 2);
    EXPECT_FALSE(allow->isChecked());
    p.page.setMirrorFlip(true);
    EXPECT_EQ(mirror.count(), 1);
    p.page.setFarMirrorFlip(true);
    EXPECT_EQ(far.count(), 0);
    p.page.part<QCheckBox>("ckBox_farmirflip")->click();
    ASSERT_EQ(far.count(), 1);
    EXPECT_FALSE(far.at(0).at(0).toBool());
}

TEST(VideoSettingTest, PreviewStreamExistsBeforeVisibilityAndFramesFollowIt)
{
    Page p;
    p.page.setVideoDevices({"Front"}, {"A"}, "A");
    bool streamWhenAnnounced = false;
    QObject::connect(&p.page, &SystemSettingVideoSetting::signal_visibleChanged, [&](bool on) {
        if (on)
            streamWhenAnnounced = p.page.previewStream() != nullptr;
    });
    // Frames before the first show are dropped.
    const std::vector<unsigned char> y(16 * 16, 16), uv(8 * 8, 128);
    EXPECT_EQ(p.page.renderFrame(static_cast<Zq::RRenderFrame *>(nullptr)), -1);

    std::atomic<bool> stop{false};
    std::thread producer([&] {
        while (!stop.load())
            p.page.renderFrame(y.data(), uv.data(), uv.data(), 16, 16);
    });
    p.page.show();
    EXPECT_TRUE(streamWhenAnnounced);
    QUENLOR_WAIT_UNTIL(p.stream.planes.load() > 0);
    p.page.hide();
    stop.store(true);
    producer.join();
    // Hidden: a frame no longer reaches the stream.
    const int before = p.stream.planes.load();
    std::thread late([&] { p.page.renderFrame(y.data(), uv.data(), uv.data(), 16, 16); });
    late.join();
    EXPECT_EQ(p.stream.planes.load(), before);
    // A second show keeps the one stream.
    p.page.show();
    p.page.hide();
    EXPECT_EQ(p.created, 1);
}
