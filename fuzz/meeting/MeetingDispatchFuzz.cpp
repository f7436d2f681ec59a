// libFuzzer target over the meeting program's reading of the host's
// requests: the bytes of its standard input through the frame reader, each
// frame handed to the manager as the channel's server end hands it
// (onMessageReceived, parseMessage), and every request read into its record
// and passed to the meeting engine. The engine here only takes the calls;
// the reading up to it is the program's own. The same bytes are also a push
// of the service the engine hands the program (pushServerRecvMsgCallback).
#include "fuzz/support/FuzzScratch.h"
#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "platform/ipc/IPCFrameReader.h"
#include "platform/ipc/IPCMessage.h"
#include "programs/meeting/MainManager.h"

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <string>

namespace {

class Engine : public ZQPaasEngine
{
public:
    bool initialize(const zqpaas::Configuration &) override { return true; }
    void setCallBack(ZQPaasEngineCallBack *) override {}
    void startRoom(const std::string &, const zqpaas::RoomConfiguration &) override {}
    void joinRoom(const std::string &, const zqpaas::RoomConfiguration &) override {}
    void leaveRoom() override {}
    void endRoom() override {}
    void destroy() override {}
    bool hasRoomPassword(const std::string &, const std::string &) override { return false; }
    bool isInMeeting() override { return false; }
    bool quitModule() override { return true; }
    bool inviteUser(const std::list<int> &, int, std::list<int>) override { return true; }
    bool LogOutPushServer() override { return true; }
    void changeVideoFontSize(int) override {}
    void changeVideoFontColor(const QColor &) override {}
    void changeVideoBackgroundColor(const QColor &) override {}
    bool setRoomPolldurationTime(int) override { return true; }
    void showSettingPage(int, int, int, int, bool) override {}
    void setAccount(const std::string &) override {}
    std::string currentRoomId() override { return std::string(); }
    void setCustomConfig(const zqpaas::RPAASCustomConfig &) override {}
    void setFunctionConfig(const zqpaas::RPAASFunctionConfig &) override {}
};

struct Program
{
    Program()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The program folder whose settings a join without a frame size reads.
        qputenv("QUENLOR_APP_DIR", fuzzsupport::scratchSubdir("program").c_str());
        static int argc = 1;
        static char name[] = "MeetingDispatchFuzz";
        static char *argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        manager = new MainManager(nullptr, &engine);
    }
    QApplication *app = nullptr;
    Engine engine;
    MainManager *manager = nullptr;
};

Program *program = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    program = new Program;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    IPCFrameReader reader;
    for (const QString &payload : reader.feed(reinterpret_cast<const char *>(data), size))
        program->manager->onMessageReceived(IPCMessage(IPCMessage::encodeMessage(payload)));
    // The same bytes as a push the engine hands the program to pass to its
    // host.
    program->manager->pushServerRecvMsgCallback(
        std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
