// The microphone control with its presenter: the real tool-bar component
// asks the audio presenter for devices, its menu switches them through the
// device manager, and the manager's notices from its own thread end in one
// refresh on the GUI thread, which tells an unplugged microphone by a tip.
#include "meetingui/presenters/RAudioBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RAudioDeviceMenu.h"
#include "meetingui/settings/RDeviceMenuModel.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/SystemSettingAudioSetting.h"
#include "platform/corelib/RMutex.h"
#include "platform/guikit/RListView.h"
#include "platform/guikit/RTipDialog.h"
#include "rtcbusiness/meeting/facade/RAudioDevCallBack.h"
#include "testsupport/GtestWait.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace presenterfakes;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RAudioBusiness;
using Zq::RDaveVOView::RAudioComponent;

// Microphones and speakers as a device layer keeps them; the lists are read
// on the GUI thread and changed by the test's "driver" thread.
class Devices : public NullAudioDeviceMgr
{
public:
    void setCallBack(rudvane::RAudioDevCallBack *cb) override { m_callBack = cb; }
    rudvane::RAudioDevCallBack *getCallBack() override { return m_callBack; }
    rudvane::RResult getRecordDevList(std::list<rudvane::RAudioInfo> &list) override
        ZQ_EXCLUDES(m_mutex)
    {
        // The list is copied out under the lock, so the caller keeps its own list while the driver
        // thread empties this one.
        Zq::RMutexLocker lock(m_mutex);
        list = m_mics;
        return {};
    }
    rudvane::RResult getPlayDevList(std::list<rudvane::RAudioInfo> &list) override
        ZQ_EXCLUDES(m_mutex)
    {
        Zq::RMutexLocker lock(m_mutex);
        list = m_speakers;
        return {};
    }
    rudvane::RResult getRecordDevice(std::string &id) const override ZQ_EXCLUDES(m_mutex)
    {
        Zq::RMutexLocker lock(m_mutex);
        id = m_mic;
        return {};
    }
    rudvane::RResult getPlayoutDevice(std::string &id) const override ZQ_EXCLUDES(m_mutex)
    {
        Zq::RMutexLocker lock(m_mutex);
        id = m_speaker;
        return {};
    }
    rudvane::RResult setRecordDevice(const std::string &id) override ZQ_EXCLUDES(m_mutex)
    {
        // Noted before the lock is taken, so m_mutex guards the device fields alone. The text and
        // the id together form the line the tests count, such as "setRecordDevice Headset mic".
        note("setRecordDevice " + id);
        Zq::RMutexLocker lock(m_mutex);
        // Any id is taken as it comes; it is not looked up in m_mics.
        m_mic = id;
        return {};
    }
    rudvane::RResult setPlayoutDevice(const std::string &id) override ZQ_EXCLUDES(m_mutex)
    {
        note("setPlayoutDevice " + id);
        Zq::RMutexLocker lock(m_mutex);
        m_speaker = id;
        return {};
    }
    // Replaces both lists and both current ids under one lock. It raises no notice, so the tests
    // call it before the presenter is initialised.
    void plug(std::list<rudvane::RAudioInfo> mics, std::string mic,
              std::list<rudvane::RAudioInfo> speakers, std::string speaker) ZQ_EXCLUDES(m_mutex)
    {
        Zq::RMutexLocker lock(m_mutex);
        m_mics = std::move(mics);
        m_mic = std::move(mic);
        m_speakers = std::move(speakers);
        m_speaker = std::move(speaker);
    }
    // The last microphone goes: the list empties, then the notice.
    void unplugMicrophone() ZQ_EXCLUDES(m_mutex)
    {
        // Copied out because the notice must name the device after the list has lost it. front()
        // needs at least one microphone, so plug() has to come first.
        rudvane::RAudioInfo gone;
        {
            // This inner block ends the lock before the notice goes out. A handler that reads the
            // lists in answer must be able to take m_mutex and must find them already empty.
            Zq::RMutexLocker lock(m_mutex);
            gone = m_mics.front();
            m_mics.clear();
            m_mic.clear();
        }
        // The pointer is loaded once, so the null check and the call use the same value. Null
        // means no listener is registered, and the notice is dropped.
        if (rudvane::RAudioDevCallBack *cb = m_callBack.load())
            cb->onAudioRecordDevRemoveConfirm(gone);
    }

private:
    // Mutable because the two const getters for the current devices lock it as well.
    mutable Zq::RMutex m_mutex;
    std::list<rudvane::RAudioInfo> m_mics ZQ_GUARDED_BY(m_mutex);
    std::list<rudvane::RAudioInfo> m_speakers ZQ_GUARDED_BY(m_mutex);
    std::string m_mic ZQ_GUARDED_BY(m_mutex);
    std::string m_speaker ZQ_GUARDED_BY(m_mutex);
    // Atomic instead of guarded: it is set through the presenter on the GUI thread and read on the
    // driver thread, where m_mutex is no longer held.
    std::atomic<rudvane::RAudioDevCallBack *> m_callBack{nullptr};
};

class InMeeting : public FakeRoom
{
public:
    // 2 stands for being in the meeting; the first test sets 1 for the time before that.
    int state = 2;
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        info.roomState = state;
        return {};
    }
};

} // namespace

TEST(AudioDeviceMenuRoad, MenuSwitchesThroughThePresenterAndUnplugsAreTold)
{
    QWidget window;
    window.setObjectName(QStringLiteral("RMainWindow"));
    window.resize(640, 480);
    Devices devices;
    // Both strings of an entry are equal, so the expected texts below hold for the id and for the
    // shown name.
    devices.plug({{"Desk mic", "Desk mic"}, {"Headset mic", "Headset mic"}}, "Desk mic",
                 {{"Speakers", "Speakers"}}, "Speakers");
    InMeeting room;
    room.local = 7;
    room.addUser(7, "Me");
    auto param = std::make_shared<Param>();
    RAudioComponent component;
    param->roomControlMgr = &room;
    param->audioView = &component;
    param->audioDeviceMgr = &devices;
    {
        // The presenter gets its own block so that its end can be observed: the callback must be
        // gone while the manager still lives.
        RAudioBusiness audio;
        audio.init(param);
        EXPECT_NE(devices.getCallBack(), nullptr);
        component.getHomePageButton(&window);
        component.getMoreHomePageButton(&window);
        window.show();
        // After joining, quietly: the ids were remembered while joining.
        room.state = 1;
        // This refresh runs with the room in state 1, so the two microphones are taken in before
        // the menu is opened in state 2.
        component.updateAudioDevices();
        room.state = 2;

        component.slot_showAudioDeviceMenu();
        Zq::RDaveVOView::RAudioDeviceMenu *menu = component.deviceMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->micModel()->rowCount(), 2);
        // State 1 marks the device in use. Row 0 has it first because plug() named "Desk mic" as
        // current; after the press it moves to row 1.
        EXPECT_EQ(menu->micModel()->itemAt(0).options.state, 1);
        RListView *list = menu->micListView();
        // The press goes to the viewport because that is where an item view takes its mouse
        // events, and visualRect() is in viewport coordinates. No release is sent: the press alone
        // switches.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(menu->micModel()->index(1)).center());
        EXPECT_EQ(devices.count("setRecordDevice Headset mic"), 1);
        EXPECT_EQ(menu->micModel()->itemAt(1).options.state, 1);
        EXPECT_EQ(menu->micModel()->itemAt(0).options.state, 0);

        // The driver thread unplugs the microphone in use.
        std::thread driver([&devices] { devices.unplugMicrophone(); });
        driver.join();
        // join() proves that the notice was given, not that the GUI thread has handled it, hence
        // the wait. The dialog is tested for null first because it may not exist until there is a
        // tip to show.
        QUENLOR_WAIT_UNTIL(menu->tipDialog() && menu->tipDialog()->isVisible());
        EXPECT_EQ(menu->tipDialog()->tipMessage(), QStringLiteral("current no audioInput device"));
        EXPECT_EQ(menu->micModel()->rowCount(), 0);
    }
    // The presenter leaves the manager with it.
    EXPECT_EQ(devices.getCallBack(), nullptr);
}

TEST(AudioDeviceMenuRoad, SettingsAudioPageFollowsTheDeviceManager)
{
    Devices devices;
    devices.plug({{"Desk mic", "Desk mic"}, {"Headset mic", "Headset mic"}}, "Desk mic",
                 {{"Speakers", "Speakers"}}, "Speakers");
    InMeeting room;
    room.local = 7;
    room.addUser(7, "Me");
    auto param = std::make_shared<Param>();
    Zq::RDaveVOView::RDeviceSettingComponent settings;
    param->roomControlMgr = &room;
    param->deviceSettingView = &settings;
    param->audioDeviceMgr = &devices;
    // Declared after the fakes and the settings view it works with, so it is destroyed before
    // them.
    RAudioBusiness audio;
    audio.init(param);
    settings.showSettingWindow(0, 0, 800, 600, true);
    SystemSettingAudioSetting *page = settings.audioPage();
    ASSERT_NE(page, nullptr);
    auto *mics = page->part<QComboBox>("comboBox_microphone");
    ASSERT_EQ(mics->count(), 2);
    EXPECT_EQ(mics->currentText(), QStringLiteral("Desk mic"));
    // Changing the index from code counts as a choice: the manager is asked just once for the new
    // microphone.
    mics->setCurrentIndex(1);
    EXPECT_EQ(devices.count("setRecordDevice Headset mic"), 1);

    // The microphone test runs through the manager and shows on the page.
    page->part<QToolButton>("toolButton_detmicrophone")->click();
    // The same button starts and stops the test, so the second click must find it running.
    EXPECT_TRUE(page->inputTestRunning());
    page->part<QToolButton>("toolButton_detmicrophone")->click();
    EXPECT_FALSE(page->inputTestRunning());

    // Unplugged on the driver thread: the page's list follows.
    std::thread driver([&devices] { devices.unplugMicrophone(); });
    driver.join();
    QUENLOR_WAIT_EQ(mics->count(), 0);
    EXPECT_FALSE(mics->isEnabled());
}
