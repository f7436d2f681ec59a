// libFuzzer target over the meeting program's reading of the host's
// requests: the bytes of its standard input through the frame reader, each
// frame handed to the manager as the channel's server end hands it
// (onMessageReceived, parseMessage), and every request read into its record
// and passed to the meeting engine. The engine here only takes the calls;
// the reading up to it is the program's own. The same bytes are also a push
// of the service the engine hands the program (pushServerRecvMsgCallback).
// The manager drives the meeting window the program's own set-up makes
// (JolvernProgram).
//
// An input that starts with "RMND" is instead a reminder of a started
// meeting the meeting window shows (RMainWindow::updateMeetingRemindInfo),
// its fields after the mark separated by NUL bytes (theme, start time in
// milliseconds, host, number, conference id, password, and a byte whose
// bits 0 and 1 start the camera and the microphone). Its window is the only
// one of its number and shown start; a click on its join line asks, through
// the window's join signal, for exactly the reminder's meeting (the text
// between them read back) and closes it.
#include "fuzz/support/FuzzScratch.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "platform/guikit/PelmarkRemind.h"
#include "platform/ipc/IPCFrameReader.h"
#include "platform/ipc/IPCMessage.h"
#include "programs/meeting/JolvernProgram.h"
#include "programs/meeting/MainManager.h"
#include "rtcrecords/RCallBackRecords.h"

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <string>
#include <vector>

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
        jolvern = new JolvernProgram(manager, &engine);
        window = jolvern->ui().meetingWindow();
        if (!window)
            std::abort();
        RIMainWindowView *view = window;
        joinLink = view->signal_meetingRemindJoin.connect(
            [this](rudvane::PelmarkRemindInfo &info) { joins.push_back(info); });
    }
    QApplication *app = nullptr;
    Engine engine;
    MainManager *manager = nullptr;
    JolvernProgram *jolvern = nullptr;
    Zq::RDaveVOView::RMainWindow *window = nullptr;
    boost::signals2::scoped_connection joinLink;
    std::vector<rudvane::PelmarkRemindInfo> joins;
};

Program *program = nullptr;

// The NUL-separated fields of `text`, as text (what does not decode as UTF-8
// is replaced, as a push's reader leaves it).
std::vector<std::string> fieldsOf(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\0', at);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(QString::fromUtf8(text.data() + at, int(end - at)).toStdString());
        at = end + 1;
    }
    return out;
}

void remind(const std::string &text)
{
    std::vector<std::string> f = fieldsOf(text);
    f.resize(7);
    rudvane::PelmarkRemindInfo info;
    info.theme = f[0];
    info.starttime = f[1];
    info.host = f[2];
    info.num = f[3];
    info.conferenceId = f[4];
    info.pwd = f[5];
    const int flags = f[6].empty() ? 0 : static_cast<unsigned char>(f[6][0]);
    info.bstartvideo = flags & 1;
    info.bstartaudio = flags & 2;
    Zq::RDaveVOView::RMainWindow &window = *program->window;
    window.updateMeetingRemindInfo(info);
    // The window shows the values elided; its key and the join text hold
    // them whole.
    const auto open = window.meetingReminders();
    PelmarkRemind *shown = open.isEmpty() ? nullptr : open.first();
    const QString num = QString::fromStdString(info.num);
    if (open.size() != 1 || !shown || !shown->isVisible() ||
        shown->remindKey() != open.firstKey() || !open.firstKey().startsWith(num))
        std::abort();
    const QString key = open.firstKey();
    program->joins.clear();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(shown->joinLabel(), &press);
    if (program->joins.size() != 1 || !window.meetingReminders().isEmpty())
        std::abort();
    const rudvane::PelmarkRemindInfo &asked = program->joins.front();
    // A start that is no number of milliseconds is shown as it came.
    bool millis = false;
    QString::fromStdString(info.starttime).trimmed().toLongLong(&millis);
    if (asked.theme != info.theme || key != num + QString::fromStdString(asked.starttime) ||
        (!millis && asked.starttime != info.starttime) || asked.host != info.host ||
        asked.num != info.num || asked.conferenceId != info.conferenceId || asked.pwd != info.pwd ||
        asked.bstartvideo != info.bstartvideo || asked.bstartaudio != info.bstartaudio)
        std::abort();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    program = new Program;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size >= 4 && std::string(reinterpret_cast<const char *>(data), 4) == "RMND") {
        remind(std::string(reinterpret_cast<const char *>(data) + 4, size - 4));
        return 0;
    }
    IPCFrameReader reader;
    for (const QString &payload : reader.feed(reinterpret_cast<const char *>(data), size))
        program->manager->onMessageReceived(IPCMessage(IPCMessage::encodeMessage(payload)));
    // The same bytes as a push the engine hands the program to pass to its
    // host.
    program->manager->pushServerRecvMsgCallback(
        std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
