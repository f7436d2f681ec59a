// The device-setting component: the pages are wired once whichever the
// host asks for first, so each page signal reaches the presenter once; the
// dialog is centred on the host's rectangle; the preview runs while any
// window shows it; tests poll their levels; the tips toggle.
#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/SystemSettingAudioSetting.h"
#include "meetingui/settings/SystemSettingRTipDialog.h"
#include "meetingui/settings/SystemSettingVideoSetting.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"

#include <QComboBox>
#include <QPointer>
#include <QProgressBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zq::RDaveVOView::RDeviceSettingComponent;

namespace {

// Answers the component's queries by writing through the signals' reference arguments, and logs
// its commands as text in the order they arrive, so a test can compare whole sequences or count
// single entries.
struct Presenter
{
    std::vector<std::string> calls;
    // The id given as the current camera; a preview begun by the first sink is logged as "start
    // cam-1" because of it. Choosing another camera does not change this field.
    std::string camera = "cam-1";
    // What a poll of the microphone test reads. On the bar's scale 9000 is 9000 * 255 / 18000 =
    // 127, apart from both values the polling test expects.
    unsigned int testLevel = 9000;

    // The handlers capture this object's address, so it must not be copied or moved once
    // connected. The tests connect before they ask for a page, because the pages fill themselves
    // from these answers.
    void connect(RDeviceSettingComponent &c)
    {
        c.signal_getPlayDevList.connect([](std::list<rudvane::RAudioInfo> &l) {
            l = {{"Speakers", ""}, {"Headset", ""}};
        });
        c.signal_getRecordDevList.connect([](std::list<rudvane::RAudioInfo> &l) {
            l = {{"Desk mic", ""}, {"Headset mic", ""}};
        });
        // Names the first entry of the list above, so picking index 1 later is a real change and
        // the combo box signals it.
        c.signal_getRecordDevice.connect([](std::string &id) { id = "Desk mic"; });
        c.signal_getPlayoutDevice.connect([](std::string &id) { id = "Speakers"; });
        c.signal_getPlayoutDeviceVolume.connect([](unsigned int &v) { v = 200; });
        c.signal_getVideoDevList.connect([](std::list<rudvane::RVideoInfo> &l) {
            l = {{"cam-1", "Front"}, {"cam-2", "Desk"}};
        });
        c.signal_getCurrentVideoDevice.connect([this](std::string &id) { id = camera; });
        c.signal_getTestAudioInputDevice.connect([this](unsigned int &v) { v = testLevel; });
        c.signal_setAudioOutputDeviceLevel.connect(
            [this](int v) { calls.push_back("volume " + std::to_string(v)); });
        c.signal_audioCaptureDeviceSelected.connect(
            [this](const std::string &d) { calls.push_back("mic " + d); });
        // The third argument is filled before the signal returns, for a stop as well as a start,
        // and the component shows it as a level.
        c.signal_testAudioInputDevice.connect([this](const std::string &, int &interval, bool s) {
            interval = 1800;
            calls.push_back(std::string("micTest ") + (s ? "on" : "off"));
        });
        c.signal_changeCurrentCarmers.connect(
            [this](const std::string &d, bool) { calls.push_back("camera " + d); });
        c.signal_startVideoPreview.connect(
            [this](const std::string &d) { calls.push_back("start " + d); });
        c.signal_stopVideoPreview.connect([this] { calls.push_back("stop"); });
        // The sink's address is not logged, so the entries tell how many sinks came and in what
        // order, but not which.
        c.signal_addRenderCallback.connect(
            [this](Zq::RAbstractRenderCallback *) { calls.push_back("add"); });
        c.signal_removeRenderCallback.connect(
            [this](Zq::RAbstractRenderCallback *) { calls.push_back("remove"); });
        c.signal_currentCameraChanged.connect(
            [this](const std::string &d) { calls.push_back("changed " + d); });
    }
};

// Matches whole entries only: "start" does not count "start cam-1". For checks where other calls
// may stand in between and the order does not matter.
int countOf(const std::vector<std::string> &calls, const std::string &call)
{
    return int(std::count(calls.begin(), calls.end(), call));
}

// A window that shows the preview, as far as the component cares.
struct Sink : Zq::RAbstractRenderCallback
{
    // The sinks draw nothing: the component is only given their addresses, and the presenter here
    // delivers no frames.
    int renderFrame(Zq::RRenderFrame *) override { return 0; }
    int renderFrame(const unsigned char *, const unsigned char *, const unsigned char *, int,
                    int) override
    {
        return 0;
    }
    int renderFrame(Zq::RRenderFrame &) override { return 0; }
};

} // namespace

TEST(DeviceSettingComponentTest, PagesAreWiredOnceWhateverTheHostAsksFirst)
{
    enum First { WindowIds, ShowDialog };
    // Each order gets a fresh component, since wiring left over from the first round would hide a
    // fault in the second.
    for (First first : {WindowIds, ShowDialog}) {
        RDeviceSettingComponent component;
        Presenter p;
        p.connect(component);
        if (first == WindowIds) {
            EXPECT_NE(component.getAudioSettingWindowId(), WId(0));
            EXPECT_NE(component.getVideoSettingWindowId(), WId(0));
        }
        // Every way in is used again after the first. If wiring ran per request, one change below
        // would be logged several times.
        component.showSettingWindow(100, 100, 1000, 800, true);
        component.getAudioSettingWindowId();
        component.getVideoSettingWindowId();
        component.showSettingWindow(100, 100, 1000, 800, true);
        SystemSettingAudioSetting *audio = component.audioPage();
        ASSERT_NE(audio, nullptr);
        // Two entries also show that asking again did not append the list a second time, which
        // would give four.
        EXPECT_EQ(audio->part<QComboBox>("comboBox_microphone")->count(), 2);
        EXPECT_EQ(audio->part<QComboBox>("comboBox_speaker")->currentText(),
                  QStringLiteral("Speakers"));
        EXPECT_EQ(audio->part<QSlider>("horizontalSlider_volume")->value(), 200);
        audio->part<QComboBox>("comboBox_microphone")->setCurrentIndex(1);
        // Must differ from the 200 answered at the start: a slider set to the value it already has
        // emits nothing.
        audio->part<QSlider>("horizontalSlider_volume")->setValue(210);
        component.videoPage()->cameraList()->setCurrentIndex(1);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test raises
        // it by hand after the index is in place. A count of one below also means that the index
        // change alone reports no camera.
        Q_EMIT component.videoPage()->cameraList()->activated(1);
        // A failure prints the order it happened in: 0 for window ids first, 1 for the dialog
        // first.
        EXPECT_EQ(countOf(p.calls, "mic Headset mic"), 1) << first;
        EXPECT_EQ(countOf(p.calls, "volume 210"), 1) << first;
        EXPECT_EQ(countOf(p.calls, "camera cam-2"), 1) << first;
        component.showSettingWindow(0, 0, 0, 0, false);
        EXPECT_FALSE(component.dialog()->isVisible());
    }
}

// A page handed out by its window id becomes a window of its own for the
// host; the dialog's other pages keep their places and the handed-out page
// still goes with the dialog.
TEST(DeviceSettingComponentTest, APageHandedOutByItsWindowIdLeavesTheOthersInPlace)
{
    // Declared outside the block so that it can be read after the component has gone; a QPointer
    // turns null when its widget is deleted.
    QPointer<QWidget> audio;
    {
        RDeviceSettingComponent component;
        Presenter p;
        p.connect(component);
        const WId id = component.getAudioSettingWindowId();
        ASSERT_NE(id, WId(0));
        audio = component.audioPage();
        ASSERT_FALSE(audio.isNull());
        EXPECT_TRUE(audio->isWindow());
        // Being a window does not change the owner: the dialog stays the parent, and that is what
        // deletes the page at the end.
        EXPECT_EQ(audio->parent(), component.dialog());
        // Asked again: the same window.
        EXPECT_EQ(component.getAudioSettingWindowId(), id);

        auto *stack = component.dialog()->findChild<QStackedWidget *>("stackedWidget");
        ASSERT_NE(stack, nullptr);
        // Still four: taking a page out of a stacked widget moves the later ones down by one, so
        // something else has to hold the audio page's place for the page constants to stay right.
        ASSERT_EQ(stack->count(), 4);
        EXPECT_NE(stack->widget(Acquen::ePageAudio), audio.data());
        EXPECT_EQ(stack->widget(Acquen::ePageGeneral)->objectName(), "GeneralSettingWidget");
        EXPECT_EQ(stack->widget(Acquen::ePageShare)->objectName(), "meetingShareWidget");
        // The video page, not asked for, still lives in the dialog.
        component.showSettingWindow(100, 100, 1000, 800, true);
        EXPECT_EQ(stack->widget(Acquen::ePageVideo), static_cast<QWidget *>(component.videoPage()));
        EXPECT_FALSE(component.videoPage()->isWindow());
        // The handed-out page shows by itself, the dialog hidden or not.
        component.showSettingWindow(0, 0, 0, 0, false);
        audio->show();
        EXPECT_TRUE(audio->isVisible());
    }
    EXPECT_TRUE(audio.isNull());
}

TEST(DeviceSettingComponentTest, DialogIsCentredOnTheRectangle)
{
    // 100 + (1000 - 640) / 2 = 280 across and 100 + (800 - 480) / 2 = 260 down.
    EXPECT_EQ(RDeviceSettingComponent::centredAt(100, 100, 1000, 800, 640, 480), QPoint(280, 260));
    // A dialog one pixel too wide: -1 / 2 is 0 in integer division, so the left edge stays at 100,
    // where rounding down would give 99.
    EXPECT_EQ(RDeviceSettingComponent::centredAt(100, 100, 1000, 800, 1001, 800), QPoint(100, 100));
    RDeviceSettingComponent component;
    Acquen *dialog = component.dialog();
    // Placed by the size it shows with, which its pages give it only once
    // its layout has run (before, it has the size it was made with).
    component.showSettingWindow(100, 100, 1000, 800, true);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->pos(), RDeviceSettingComponent::centredAt(100, 100, 1000, 800,
                                                                dialog->width(), dialog->height()));
}

TEST(DeviceSettingComponentTest, PreviewRunsWhileAnyWindowShowsIt)
{
    RDeviceSettingComponent component;
    Presenter p;
    p.connect(component);
    Sink page, wizard;
    component.previewVisibility(&page, true);
    component.previewVisibility(&page, true); // repeated: ignored
    component.previewVisibility(&wizard, true);
    // The camera starts before the first sink is added, and the second sink joins without another
    // start.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"start cam-1", "add", "add"}));
    p.calls.clear();
    // One window goes: its sink only; the camera keeps running.
    component.previewVisibility(&wizard, false);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"remove"}));
    EXPECT_EQ(component.previewSinks(), 1);
    p.calls.clear();
    component.setCurrentCamera("cam-2");
    // With a sink left, a new camera is started directly: no stop comes first and the sink is not
    // added again.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"start cam-2", "changed cam-2"}));
    p.calls.clear();
    component.previewVisibility(&page, false);
    // The last sink is taken out before the camera stops.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"remove", "stop"}));
    p.calls.clear();
    component.previewVisibility(&page, false);
    component.previewVisibility(nullptr, true);
    component.setCurrentCamera("cam-1");
    // Hiding a sink that is already gone and showing a null one log nothing. With no sink left, a
    // camera change is announced but starts no preview.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"changed cam-1"}));

    // The real video page reports through its visibility.
    component.showSettingWindow(0, 0, 800, 600, true);
    // Cleared after the dialog is shown, so that only the switch to the video page is counted.
    p.calls.clear();
    component.dialog()->slot_onCurrentPageChanged(Acquen::ePageVideo);
    EXPECT_EQ(countOf(p.calls, "add"), 1);
    component.showSettingWindow(0, 0, 0, 0, false);
    EXPECT_EQ(countOf(p.calls, "stop"), 1);
    EXPECT_EQ(component.previewSinks(), 0);
}

TEST(DeviceSettingComponentTest, MicrophoneTestPollsItsLevel)
{
    RDeviceSettingComponent component;
    Presenter p;
    p.connect(component);
    component.showSettingWindow(0, 0, 800, 600, true);
    component.dialog()->slot_onCurrentPageChanged(Acquen::ePageAudio);
    SystemSettingAudioSetting *audio = component.audioPage();
    audio->part<QToolButton>("toolButton_detmicrophone")->click();
    EXPECT_EQ(countOf(p.calls, "micTest on"), 1);
    EXPECT_TRUE(component.inputLevelTimer().isActive());
    // The level the start answered, then the polled one.
    p.testLevel = 18000;
    // Needs the event loop, as the value comes from a timer's poll: 18000 * 255 / 18000 fills the
    // bar.
    QUENLOR_WAIT_EQ(audio->part<QProgressBar>("progressBar_microphone")->value(), 255);
    // The same button ends the test. Its answer has to replace the 255 of the last poll, which
    // makes the check below meaningful.
    audio->part<QToolButton>("toolButton_detmicrophone")->click();
    EXPECT_FALSE(component.inputLevelTimer().isActive());
    // The stop's answer (1800) is shown: 1800 * 255 / 18000.
    EXPECT_EQ(audio->part<QProgressBar>("progressBar_microphone")->value(), 25);
    EXPECT_EQ(component.getCurrentPlayoutDevice(), "Speakers");
}

TEST(DeviceSettingComponentTest, TipsToggleAndScale)
{
    RDeviceSettingComponent component;
    component.showSettingWindow(0, 0, 800, 600, true);
    component.dialog()->slot_onCurrentPageChanged(Acquen::ePageAudio);
    // Called by name, so the argument type must match the slot's. On the same thread the call is
    // direct, and its effect can be checked at once.
    QMetaObject::invokeMethod(&component, "slot_audioNsTipsShow", Q_ARG(QPoint, QPoint(500, 400)));
    Zq::RDaveVOView::SystemSettingRTipDialog *tip = component.noiseTip();
    ASSERT_NE(tip, nullptr);
    const float r = Wendrill::displayRadio();
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->size(), QSize(int(346 * r), int(170 * r)));
    // The tip's bottom edge sits on the point, which lies 244 scaled pixels in from its left. At
    // scale 1 that is (500 - 244, 400 - 170) = (256, 230).
    EXPECT_EQ(tip->pos(), QPoint(500 - int(244 * r), 400 - tip->height()));
    QMetaObject::invokeMethod(&component, "slot_audioNsTipsShow", Q_ARG(QPoint, QPoint(500, 400)));
    EXPECT_FALSE(tip->isVisible());
    QMetaObject::invokeMethod(&component, "slot_audioNsTipsShow", Q_ARG(QPoint, QPoint(500, 400)));
    EXPECT_TRUE(tip->isVisible());
    // The tip is hidden and shown again, not made anew for each call.
    EXPECT_EQ(component.noiseTip(), tip);

    QMetaObject::invokeMethod(&component, "slot_onTipsShow", Q_ARG(QPoint, QPoint(300, 300)));
    Zq::RDaveVOView::SystemSettingRTipDialog *camera = component.cameraTip();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->arrowLeft());
    EXPECT_EQ(camera->size(), QSize(int(372 * r), int(215 * r)));
    // This tip stands to the right of its point, roughly centred on its height. At scale 1 that is
    // x = 300 + 30 = 330 and y = 300 - 107 + 10 = 203, with 215 / 2 cut to 107.
    EXPECT_EQ(camera->pos(), QPoint(300 + int(30 * r), 300 - camera->height() / 2 + int(10 * r)));
}
