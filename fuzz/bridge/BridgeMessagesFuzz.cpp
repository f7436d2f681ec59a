// libFuzzer target over the main program's bridge as the plug-ins and the
// business reach it: a plug-in's request (sendMessage), its notice
// (notifyMessage), or a push of the business or the meeting client
// (recv_video_msg, which goes through the push filter on the GUI thread),
// with a stand-in business attached and the bridge's own managers of the
// close state, the application state and the settings registered. The
// meeting client behind the managers has no program, so nothing starts.
//
// Input: one byte that picks the way in, then the message text.
#include "fuzz/support/FuzzScratch.h"
#include "messages/RMessage_t.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programs/main/bridge/RAppConfigMgrBusiness.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/bridge/RAppSettingMgrBusiness.h"
#include "programs/main/bridge/RDavevoBusiness.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Answers every request with a reply of its own, as the business does.
class StandInBusiness : public RAppBusinessFacade
{
public:
    std::string handleRMessage(const std::string &request) override
    {
        return request.size() % 2 ? request : std::string();
    }
    void addMsgCallback(RAppBusinessMsgCallback *) override {}
    void removeMsgCallback(RAppBusinessMsgCallback *) override {}
};

// A command-line join, so that the push filter reads the join result.
class JoinState : public RAppJoinStateSource
{
public:
    bool isCmdJoinMeeting() const override { return true; }
    bool isLinkJoinMeeting() const override { return false; }
};

struct Bridge
{
    QTemporaryDir dir{QString::fromStdString(fuzzsupport::scratchDir()) +
                      QStringLiteral("/XXXXXX")};
    StandInBusiness business;
    JoinState join;
    RAppProcess process;
    RAppConfigMgrBusiness config{Zq::RRtc::RRtcBusinessConfig(), dir.filePath("davevo.ini")};
    RAppSettingMgrBusiness setting{Zq::RRtc::RRtcBusinessConfig()};
    RDavevoBusiness davevo{Zq::RRtc::RRtcBusinessConfig(), RDaveVOClient::getInstance()};

    Bridge()
    {
        RDaveVOClient::getInstance()->setProgramPath(
            dir.filePath("no-meeting-program").toStdString());
        process.setRazuvodaInterface(&business);
        process.setJoinStateSource(&join);
        process.addBusiness(&config);
        process.addBusiness(&setting);
        process.addBusiness(&davevo);
    }
};

Bridge *bridge = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv);
    bridge = new Bridge();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        bridge->process.sendMessage(text);
        break;
    case 1:
        bridge->process.notifyMessage(&text);
        break;
    default:
        bridge->process.recv_video_msg(text);
        break;
    }
    // The pushes queued to the GUI thread are filtered and delivered now.
    QCoreApplication::sendPostedEvents();
    return 0;
}
