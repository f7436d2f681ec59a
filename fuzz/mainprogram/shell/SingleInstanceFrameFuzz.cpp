// libFuzzer target over what a second start and a link hand the primary
// main program; the first byte picks the reader (even or odd):
//
// - even: the frames a second start sends to the primary over its local
//   socket (any local process of the user may write there): the bytes as
//   they arrive, frames taken off the front until none is complete. A
//   frame made of what came out reads back the same.
// - odd: the link commands as the main manager takes them
//   (MainManager::cmdmMnage: the login and join commands' data, in each state
//   of the program) and the business's answers it reads on the way (the
//   login options, the login and join answers), the manager being the
//   program's own over a stand-in business that gives the input's answer to
//   every request. Next byte: the program's state (its value modulo 4: not
//   started, login window, home window, in a meeting), the command's type
//   (divided by 4, modulo 5: quit, login, join, start, an unknown one) and
//   whether it is a 706 command (divided by 20, odd); then the answer, a
//   NUL, the command's data. A command whose data does not read is refused
//   with a tip and leaves no command held, as an unknown command is; the
//   meeting client is asked to join or start only the meeting a join or
//   start command names (a command without a number is the client's to
//   refuse, which answers it as a failed join).
#include "fuzz/support/FuzzScratch.h"

#include "messages/RCmdConfData_t.h"
#include "messages/RCmdLoginData_t.h"
#include "messages/RCmds_t.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RDaveVOClientService.h"
#include "programs/main/bridge/RAppBusinessFacade.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/ZQSingleApp.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void frames(const std::uint8_t *data, std::size_t size)
{
    QByteArray buffer(reinterpret_cast<const char *>(data), int(size));
    for (;;) {
        const int before = buffer.size();
        QStringList arguments;
        bool bad = false;
        if (!ZQSingleApp::decodeArguments(buffer, &arguments, &bad))
            break;
        if (buffer.size() >= before)
            std::abort(); // a complete frame must be taken off
        // A frame made of what came out reads back the same.
        QByteArray again = ZQSingleApp::encodeArguments(arguments);
        QStringList back;
        if (!ZQSingleApp::decodeArguments(again, &back, &bad) || back != arguments)
            std::abort();
    }
}

// The business: every request it is handed gets the input's answer.
class FedBusiness : public RAppBusinessFacade
{
public:
    std::string answer;
    std::string handleRMessage(const std::string &) override { return answer; }
    void addMsgCallback(RAppBusinessMsgCallback *) override {}
    void removeMsgCallback(RAppBusinessMsgCallback *) override {}
};

// The meeting client's own question to the service (whether a meeting has a
// password) is never asked of a host a link names: it fails here at once.
class NoService : public RDaveVOClientService
{
public:
    slothjson::RSandripMeetinghasPwsRsp_t
    hasPwd(const slothjson::RSandripMeetinghasPwsReq_t &) override
    {
        return {};
    }
    int codeValue(const std::string &) const override { return -1; }
    void threadEnds() override {}
};

void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

struct Program
{
    Program()
    {
        qInstallMessageHandler(quiet);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString folder = QString::fromStdString(fuzzsupport::scratchSubdir("program"));
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(folder));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/user-config")));
        static int argc = 1;
        static char name[] = "SingleInstanceFrameFuzz";
        static char *argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        // No plug-in in its folder: the manager runs without login or home
        // window, as a host whose plug-ins did not load.
        QDir().mkpath(folder + QStringLiteral("/plugins"));
        MainManager::Folders folders;
        folders.pluginFolder = folder + QStringLiteral("/plugins");
        folders.configDefaultsFolder = QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG);
        folders.iniFile = folder + QStringLiteral("/davevo.ini");
        folders.business = &business;
        MainManager::setFoldersForTest(folders);
        manager = MainManager::getInstance(&parent);
        RDaveVOClient::setService(std::make_shared<NoService>());
        // A join the manager asks for starts no meeting program.
        RDaveVOClient::getInstance()->setProgramPath(
            (folder + QStringLiteral("/no-meeting-program")).toStdString());
    }
    QApplication *app = nullptr;
    FedBusiness business;
    QObject parent;
    MainManager *manager = nullptr;
};

Program *g_program = nullptr;

// Whether every join or start the meeting client was asked for is of the
// meeting the command names (`meeting`; none when the command names none
// it can read).
bool joinsOnlyTheCommandsMeeting(const std::string *meeting)
{
    for (const std::string &call : RDaveVOClient::getInstance()->calls()) {
        for (const char *verb : {"joinMeeting ", "startMeeting "}) {
            const std::string prefix(verb);
            // An answer ("joinMeeting 9001 answered 2") may be an earlier
            // input's, which comes late: only the requests count.
            if (call.compare(0, prefix.size(), prefix) != 0 ||
                call.find(" answered ") != std::string::npos)
                continue;
            // The number, then its options ("joinMeeting 9001 openVideo").
            const std::string asked = meeting ? prefix + *meeting : std::string();
            const bool named = meeting && call.compare(0, asked.size(), asked) == 0 &&
                               (call.size() == asked.size() || call[asked.size()] == ' ');
            if (!named) {
                std::fprintf(stderr, "the client was asked for \"%s\", the command names %s\n",
                             call.c_str(), meeting ? meeting->c_str() : "no meeting");
                return false;
            }
        }
    }
    return true;
}

void linkCommand(const std::uint8_t *data, std::size_t size)
{
    if (g_program == nullptr)
        g_program = new Program;
    if (size == 0)
        return;
    Program &p = *g_program;
    const int state = data[0] % 4;
    const int types[] = {0, 1, 2, 3, 7};
    const int type = types[(data[0] / 4) % 5];
    const bool is706 = (data[0] / 20) % 2 == 1;
    const std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t cut = rest.find('\0');
    p.business.answer = rest.substr(0, cut);
    const std::string commandData = cut == std::string::npos ? std::string() : rest.substr(cut + 1);

    RDaveVOClient *client = RDaveVOClient::getInstance();
    client->setMeetingRunning(state == 3, state == 3 ? "5555" : "");
    client->clearCalls();
    p.manager->resetCmdState();
    p.manager->setAppState(state);

    slothjson::RCmds_t cmds;
    slothjson::RCmd_t cmd;
    cmd.type = type;
    cmd.data = commandData;
    cmds.cmds.push_back(cmd);
    p.manager->cmdmMnage(cmds, is706);
    QApplication::processEvents();

    slothjson::RCmdLoginData_t login;
    slothjson::RCmdConfData_t conf;
    const bool refused =
        type == 7 || (type == 1 && !is706 && !slothjson::load_from_string(commandData, login)) ||
        ((type == 2 || type == 3) && !slothjson::load_from_string(commandData, conf));
    if (refused && !p.manager->currentCmds().cmds.empty())
        std::abort();
    const bool joins = (type == 2 || type == 3) && !refused;
    if (!joinsOnlyTheCommandsMeeting(joins ? &conf.meetid : nullptr))
        std::abort();

    // The next input starts with no question open and no meeting.
    if (RConfirmBox *box = p.manager->jumpConfirm())
        Q_EMIT box->cancleButtonClicked();
    client->setMeetingRunning(false);
    QApplication::processEvents();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        frames(data + 1, size - 1);
    else
        linkCommand(data + 1, size - 1);
    return 0;
}
