#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForNoLogin.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForDevice.h"
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"
#include "rtcbusiness/shared/database/tests/DataBaseTestSupport.h"

#include <QFile>

namespace {

using namespace dbtest;
using Zq::RAppBusiness::RRtcDataBaseForNoLogin;
using Zq::RAppBusiness::RRtcDataBaseTableForDevice;

class DeviceTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = std::make_unique<RRtcDataBaseForNoLogin>(&factory);
        ASSERT_TRUE(db->initNoLogin("nologin"));
        table = dynamic_cast<RRtcDataBaseTableForDevice *>(db->getTable("device"));
        ASSERT_NE(table, nullptr);
    }
    RNetCameraPresetpositionOptions_t preset(int number, const std::string &card = "",
                                             int cardtype = -1)
    {
        RNetCameraPresetpositionOptions_t p;
        p.hw_uniqname = "hw1";
        p.uniqName = "cam1";
        p.presetname = "preset " + std::to_string(number);
        p.presetid = number;
        p.cardname = card;
        p.cardtype = cardtype;
        return p;
    }
    static std::vector<int> numbers(const std::vector<RNetCameraPresetpositionOptions_t> &list)
    {
        std::vector<int> out;
        for (const auto &p : list)
            out.push_back(p.presetid);
        return out;
    }

    AppFolder app;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<RRtcDataBaseForNoLogin> db;
    RRtcDataBaseTableForDevice *table = nullptr;
};

TEST_F(DeviceTableTest, CamerasAreStoredReadAndTheirAddressesNeverLogged)
{
    RNetCamera_t cam;
    cam.options.name = "Door";
    cam.options.uniname = "door-1";
    cam.options.url = "rtsp://admin:s3cret@10.0.0.9/stream";
    cam.options.ip = "10.0.0.9";
    cam.options.priority = 2;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(table->insertNetCamera(cam));
    cam.options.priority = 3;
    ASSERT_TRUE(table->updateNetCamera(cam));
    const RNetCamera_t read = table->getNetCamera("door-1");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(read.options.url, cam.options.url);
    EXPECT_EQ(read.options.priority, 3);
    EXPECT_EQ(read.options.uid, 1);
    EXPECT_EQ(out.find("s3cret"), std::string::npos) << out;
    // In the meeting program standard output carries the IPC frames: the
    // table's traces go to the log only, the address still masked there.
    EXPECT_EQ(out, "");
    QFile log(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_FALSE(logged.contains("s3cret"));
    EXPECT_TRUE(logged.contains("name=Door ip=10.0.0.9 priority=3 uniqname=door-1"))
        << logged.constData();
    EXPECT_TRUE(logged.contains(
        QByteArray::fromStdString(Zq::RAppBusiness::sqlSelectNetCamera() + " uniqname=door-1")));
    EXPECT_EQ(table->getNetCamera("none").options.uid, -1);
    RNetCamera_t second = cam;
    second.options.uniname = "door-2";
    ASSERT_TRUE(table->insertNetCamera(second));
    ASSERT_TRUE(table->deleteNetCameraEarliest());
    ASSERT_EQ(table->getNetCameras().cameras.size(), 1u);
    EXPECT_EQ(table->getNetCameras().cameras[0].options.uniname, "door-2");
    ASSERT_TRUE(table->deleteAllNetCamera());
    EXPECT_TRUE(table->getNetCameras().cameras.empty());
}

TEST_F(DeviceTableTest, PresetListsOfferTheNumbersZeroToNine)
{
    RNetCameraPresetposition_t none = table->getPtzByHWUniqname(std::string("hw1"));
    EXPECT_EQ(none.hw_uniqname, "hw1");
    EXPECT_EQ(numbers(none.PresetpositionOption), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_TRUE(table->insertPtz(preset(0)));
    ASSERT_TRUE(table->insertPtz(preset(3)));
    EXPECT_EQ(numbers(table->getPtzByHWUniqname(std::string("hw1")).PresetpositionOption),
              (std::vector<int>{0, 3, 1, 2, 4, 5, 6, 7, 8, 9}));
    ASSERT_TRUE(table->deletePtzByHWuiqname("hw1"));
    ASSERT_TRUE(table->insertPtz(preset(12)));
    EXPECT_EQ(numbers(table->getPtzByHWUniqname(std::string("hw1")).PresetpositionOption),
              (std::vector<int>{12, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(table->getPtz("hw1", 12).cardtype, -1) << "stored without card: a NULL card type";
    EXPECT_FALSE(table->updatePtz(preset(12))) << "nothing can be written, so nothing is claimed";
}

TEST_F(DeviceTableTest, CaptureCardInputsKeepTheirOwnPresets)
{
    ASSERT_TRUE(table->insertPtzCard(preset(4, "B", 2)));
    ASSERT_TRUE(table->insertPtz(preset(5)));
    RDeviceOptions_t options;
    options.hardwareId = "hw1";
    RAcquisitionCardOptions_t a, b;
    a.name = "A";
    a.type = 1;
    b.name = "B";
    b.type = 2;
    options.acquisitionCardoptions = {a, b};
    const RNetCameraPresetposition_t card = table->getPtzByHWUniqname(options, 43);
    ASSERT_EQ(card.CardPresetpositionOption.size(), 2u);
    EXPECT_EQ(numbers(card.CardPresetpositionOption[0].camerasoptions),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(numbers(card.CardPresetpositionOption[1].camerasoptions),
              (std::vector<int>{4, 0, 1, 2, 3, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(card.PresetpositionOption.empty());
    options.acquisitionCardoptions.pop_back();
    EXPECT_TRUE(table->getPtzByHWUniqname(options, 43).CardPresetpositionOption.empty());
    EXPECT_EQ(table->getPtzCard("hw1", 4, 2).cardname, "B");
    ASSERT_TRUE(table->deletePtzCard("hw1", 4, 2));
    EXPECT_EQ(table->getPtzCard("hw1", 4, 2).presetid, -1);
}

TEST_F(DeviceTableTest, ControlProtocolsAndCards)
{
    RDeviceOptions_t o;
    o.hardwareId = "hw1";
    o.controlType = 2;
    o.protocolType = 5;
    ASSERT_TRUE(table->insertControlProtocol(o));
    o.controlType = 9;
    EXPECT_FALSE(table->insertControlProtocol(o)) << "one row per hardware name";
    const RDeviceOptions_t read = table->getControlProtocol("hw1");
    EXPECT_EQ(read.controlType, 2);
    EXPECT_EQ(read.uniqename, "hw1");
    ASSERT_TRUE(table->updateControlProtocol(o));
    EXPECT_EQ(table->getControlProtocol("hw1").controlType, 9);
    EXPECT_EQ(table->getControlProtocol("other").id, -1);
    RAcquisitionCardOptions_t c;
    c.name = "HDMI";
    c.editname = "Front";
    c.type = 3;
    c.bCurrent = true;
    c.ctrolAddress = 7;
    ASSERT_TRUE(table->insertControlProtocolCard(c, "hw1"));
    const RAcquisitionCardOptions_t card = table->getControlProtocolCard("hw1", 3);
    EXPECT_EQ(card.editname, "Front");
    EXPECT_TRUE(card.bCurrent);
    EXPECT_EQ(card.ctrolAddress, 7);
    ASSERT_TRUE(table->deleteControlProtocol("hw1"));
    EXPECT_EQ(table->getControlProtocol("hw1").hardwareId, "");
}

} // namespace
