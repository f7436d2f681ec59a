// Camera control by others follows the user's stored permission: the video
// presenter tells the room at start and with every roster (read again when
// the file changed),
// and a choice in the settings' video page reaches the room at once.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/SystemSettingVideoSetting.h"
#include "testsupport/TraceLines.h"

#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace presenterfakes;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RDeviceSettingBusiness;
using Zq::RDaveVOPresenter::RFacadeResult;
using Zq::RDaveVOPresenter::RRtcRoomCallBack;
using Zq::RDaveVOPresenter::RVideoBusiness;
using Calls = std::vector<std::string>;
using testsupport::traceLinesWith;

class PowerRoom : public NullRoomControlMgr
{
public:
    rudvane::RResult setVideoCtrlPower(rudvane::eRVideoPower power) override
    {
        note("power " + std::to_string(int(power)));
        return {};
    }
};

void store(const QString &ini, const char *value)
{
    QSettings s(ini, QSettings::IniFormat);
    s.setValue("/video/cameractrpower", value);
}

// The video presenter over a recording room and the room adapter, started
// on the given settings file.
struct VideoScene
{
    explicit VideoScene(const QString &ini)
        : video(ini)
    {
        param->roomControlMgr = &room;
        param->roomCallBack = &roomEvents;
        video.init(param);
    }
    PowerRoom room;
    RRtcRoomCallBack roomEvents;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RVideoBusiness video;
};

} // namespace

TEST(VideoCameraControl, TheStoredPermissionReachesTheRoomAtStart)
{
    const struct
    {
        const char *what;
        bool file;
        const char *stored; // null: no key
        const char *power;
    } cases[] = {
        {"no settings file", false, nullptr, "power 3"},
        {"file without the key", true, nullptr, "power 3"},
        {"allowed", true, "1", "power 1"},
        {"asked", true, "2", "power 2"},
        {"denied", true, "3", "power 3"},
        // Anything else denies: nobody steers the camera unasked.
        {"zero", true, "0", "power 3"},
        {"out of range", true, "9", "power 3"},
        {"not a number", true, "all", "power 3"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString ini = dir.filePath("davevo.ini");
        if (c.file) {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("/video/cameramirror", true);
            if (c.stored)
                s.setValue("/video/cameractrpower", c.stored);
        }
        VideoScene scene(ini);
        EXPECT_EQ(scene.room.calls(), Calls{c.power}) << c.what;
    }
}

// Each roster tells the room the stored choice as it stands (the room's
// camera part starts afresh with each meeting): the file is read again after
// any change, a value of the same size written at once after the last read,
// the file removed, made anew or rewritten in place, and only then.
TEST(VideoCameraControl, EachRosterTellsTheRoomTheChoiceAsItStands)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("davevo.ini");
    store(ini, "2");
    VideoScene scene(ini);
    PowerRoom &room = scene.room;
    EXPECT_EQ(room.calls(), Calls{"power 2"});
    const auto reads = [] { return traceLinesWith("permission read from the settings"); };
    const struct
    {
        const char *what;
        std::function<void()> change;
        const char *power;
        bool read;
    } steps[] = {
        {"unchanged", [] {}, "power 2", false},
        {"a value of the same size", [&] { store(ini, "1"); }, "power 1", true},
        {"unchanged again", [] {}, "power 1", false},
        {"removed", [&] { QFile::remove(ini); }, "power 3", true},
        {"still missing", [] {}, "power 3", false},
        {"made anew", [&] { store(ini, "2"); }, "power 2", true},
        {"rewritten in place (another length)",
         [&] {
             QFile file(ini);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("[video]\ncameractrpower = 1\n");
         },
         "power 1", true},
    };
    for (const auto &step : steps) {
        step.change();
        const int before = reads();
        room.forget();
        emit scene.roomEvents.signal_UserListConfirm(RFacadeResult());
        // The roster also asks the room for the own camera (the camera
        // button shows it); the permission is what this counts.
        const auto powers = [&] {
            Calls told;
            for (const std::string &call : room.calls())
                if (call.rfind("power ", 0) == 0)
                    told.push_back(call);
            return told;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !powers().empty(); }, 30000)) << step.what;
        EXPECT_EQ(powers(), Calls{step.power}) << step.what;
        EXPECT_EQ(reads() - before, step.read ? 1 : 0) << step.what;
    }
}

// Through the presenters the meeting program makes: a join leaves the
// settings file as it stands when it holds the screens' show type, so the
// roster after it tells the room the choice it read at start without a
// read; a choice stored meanwhile is read and told with the next roster.
TEST(VideoCameraControl, TheMeetingsPresentersReadTheChoiceOnlyWhenTheFileChanged)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("davevo.ini");
    store(ini, "2");
    QSettings(ini, QSettings::IniFormat).setValue("/render/selectshowtype", 0);
    const auto reads = [] { return traceLinesWith("permission read from the settings"); };
    PowerRoom room;
    RRtcRoomCallBack adapter;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->roomCallBack = &adapter;
    const int beforeStart = reads();
    Zq::RDaveVOPresenter::RMeetingPresenters presenters(param, dir.path());
    EXPECT_EQ(reads() - beforeStart, 1);
    EXPECT_EQ(room.count("power 2"), 1);
    const auto roster = [&] {
        room.forget();
        adapter.onUserListConfirm(RFacadeResult());
        return QTest::qWaitFor([&] { return room.count("power 1") + room.count("power 2"); },
                               30000);
    };
    Zq::RDaveVOPresenter::RFacadeRoomInfo info;
    info.roomId = "80018001";
    adapter.onRoomJoinConfirm(RFacadeResult(), info);
    const int afterStart = reads();
    ASSERT_TRUE(roster());
    EXPECT_EQ(room.count("power 2"), 1);
    EXPECT_EQ(reads(), afterStart) << "the join left the file as it stood";
    store(ini, "1");
    ASSERT_TRUE(roster());
    EXPECT_EQ(room.count("power 1"), 1);
    EXPECT_EQ(reads() - afterStart, 1);
}

TEST(VideoCameraControl, AChoiceInTheVideoPageReachesTheRoom)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("davevo.ini");
    PowerRoom room;
    auto param = std::make_shared<Param>();
    Zq::RDaveVOView::RDeviceSettingComponent settings;
    param->deviceSettingView = &settings;
    param->roomControlMgr = &room;
    RVideoBusiness presenter(ini);
    presenter.init(param);
    settings.showSettingWindow(0, 0, 800, 600, true);
    SystemSettingVideoSetting *page = settings.videoPage();
    ASSERT_NE(page, nullptr);
    page->part<QCheckBox>("checkBox_allowCtr")->click();
    EXPECT_EQ(room.count("power 1"), 1);
    room.forget();
    page->part<QCheckBox>("checkBox_noAllowCtr")->click();
    EXPECT_EQ(room.calls(), Calls{"power 3"});
    EXPECT_EQ(RDeviceSettingBusiness::cameraControlPermission(ini), 3);
}
