// libFuzzer target over what a second start and a link hand the primary
// main program, and what the main manager reads once the login window is
// up; the first byte picks the reader (255, else even or odd):
//
// - 255: the main manager as main makes it, with this tree's login module
//   and home frame loaded from a plug-in folder as the program loads them,
//   over the stand-in business. The next byte, even: the business's pushes
//   and the plug-ins' requests after the login window is up (afterLogin:
//   the login's results, the home page's quit, the settings page's log-out);
//   odd: the login module's start report after a link command
//   (loginStarted, MainManager::slot_loginInitFinished). Each input starts
//   at the login window, no one logged in.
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
#include "messages/RLoginResult_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RUserLoginOptions_t.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RDaveVOClientService.h"
#include "programs/main/bridge/RAppBusinessFacade.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/ZQSingleApp.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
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
    // The offscreen platform brings no window to the front; the stand-in
    // business has no application-UI configuration, so each program made
    // reads the shipped one and says so.
    if (text == QLatin1String("This plugin does not support raise()") ||
        text.startsWith(QLatin1String("GuiPluginConfigManager: no application-UI configuration")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The application and the program folder, made once.
const QString &programFolder()
{
    static const QString folder = [] {
        qInstallMessageHandler(quiet);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString f = QString::fromStdString(fuzzsupport::scratchSubdir("program"));
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(f));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(f + QStringLiteral("/user-config")));
        static int argc = 1;
        static char name[] = "SingleInstanceFrameFuzz";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
        // No plug-in in the first folder: the manager runs without login or
        // home window, as a host whose plug-ins did not load. The second
        // holds this tree's login module and home frame, and no page: the
        // home frame's pages are their own targets'.
        QDir().mkpath(f + QStringLiteral("/plugins"));
        QDir().mkpath(f + QStringLiteral("/plugins-login-home"));
        for (const char *module : {"libOstrevan.so", "libVarnost.so"}) {
            const QString from = QStringLiteral(QUENLOR_PROGRAM_DIR "/") + QLatin1String(module);
            if (!QFile::link(from,
                             f + QStringLiteral("/plugins-login-home/") + QLatin1String(module)))
                std::abort();
        }
        return f;
    }();
    return folder;
}

// The main manager as main makes it (MainManager::getInstance), over the
// stand-in business, with the plug-ins of one of the two folders.
struct Program
{
    explicit Program(bool withPlugins)
        : withPlugins(withPlugins)
    {
        const QString &folder = programFolder();
        MainManager::Folders folders;
        folders.pluginFolder = folder + (withPlugins ? QStringLiteral("/plugins-login-home")
                                                     : QStringLiteral("/plugins"));
        folders.configDefaultsFolder = QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG);
        folders.iniFile = folder + QStringLiteral("/davevo.ini");
        folders.business = &business;
        MainManager::setFoldersForTest(folders);
        parent = std::make_unique<QObject>();
        manager = MainManager::getInstance(parent.get());
        RDaveVOClient::setService(std::make_shared<NoService>());
        // A join the manager asks for starts no meeting program.
        RDaveVOClient::getInstance()->setProgramPath(
            (folder + QStringLiteral("/no-meeting-program")).toStdString());
        QObject::connect(manager, &MainManager::signal_quitApp, parent.get(), [this] { ++quits; });
        QObject::connect(manager, &MainManager::signal_homePluginsLoaded, parent.get(),
                         [this] { ++homeLoads; });
        if (withPlugins) {
            // The login window says it is ready on the event loop's first turn.
            QApplication::processEvents();
            if (!manager->pluginManager() || !manager->pluginManager()->loginModule())
                std::abort();
        }
    }
    ~Program()
    {
        parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const bool withPlugins;
    FedBusiness business;
    std::unique_ptr<QObject> parent;
    MainManager *manager = nullptr;
    int quits = 0;
    int homeLoads = 0;
};

Program *g_program = nullptr;

// The program for an input: made again when the input needs the other
// folder, or when the last one left the state an input starts from (the
// login window, no one logged in, the program not quit).
Program &program(bool withPlugins)
{
    if (g_program &&
        (g_program->withPlugins != withPlugins ||
         (withPlugins && (g_program->quits > 0 || g_program->manager->homeLoaded())))) {
        delete g_program;
        g_program = nullptr;
    }
    if (!g_program)
        g_program = new Program(withPlugins);
    return *g_program;
}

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

// One link command of `type` with `data`, given to the manager as the
// program's own command reader gives it, in program state `state`.
void sendCommand(Program &p, int state, int type, const std::string &data, bool is706)
{
    p.manager->resetCmdState();
    p.manager->setAppState(state);
    slothjson::RCmds_t cmds;
    slothjson::RCmd_t cmd;
    cmd.type = type;
    cmd.data = data;
    cmds.cmds.push_back(cmd);
    p.manager->cmdmMnage(cmds, is706);
    QApplication::processEvents();
}

void linkCommand(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return;
    Program &p = program(false);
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
    sendCommand(p, state, type, commandData, is706);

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

constexpr const char *kLoginTopics[] = {"rrazuvoda:rapp:login:loginlogin",
                                        "rrazuvoda:rapp:login:smsloginlogin",
                                        "rrazuvoda:rapp:login:adloginlogin"};

// The login result a message of the business carries when it reads as a
// login that succeeded.
bool readsAsLogin(const std::string &text, slothjson::RLoginResult_t *result)
{
    slothjson::RMessage_t msg;
    if (!slothjson::load_from_string(text, msg) ||
        std::find(std::begin(kLoginTopics), std::end(kLoginTopics), msg.header.endpoint) ==
            std::end(kLoginTopics))
        return false;
    return slothjson::load_from_string(msg.data, *result) && result->code == "200";
}

// Whether the field's undo history still holds text: shown in the clear for
// a moment, an undo brings it back.
bool keptForUndo(QLineEdit *field)
{
    const QLineEdit::EchoMode mode = field->echoMode();
    field->setEchoMode(QLineEdit::Normal);
    field->undo();
    const bool kept = !field->text().isEmpty();
    field->setEchoMode(mode);
    return kept;
}

// Turns the event loop until the home frame's plug-ins are in place after a
// login (their loader runs on a thread of its own), as the program's loop
// turns; a home frame that never comes is a hang.
void waitForHome(Program &p, int loadsBefore)
{
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QMetaObject::Connection done =
        QObject::connect(p.manager, &MainManager::signal_homePluginsLoaded, &loop,
                         &QEventLoop::quit, Qt::QueuedConnection);
    guard.start(8000);
    while (p.homeLoads == loadsBefore && guard.isActive())
        loop.exec();
    QObject::disconnect(done);
    if (p.homeLoads == loadsBefore) {
        std::fprintf(stderr, "the home frame's plug-ins never came after the login\n");
        std::abort();
    }
}

// What reaches the manager after the login window is up: each message of the
// input, separated by NUL bytes, is a push of the business (the login's
// results among them), after a '!' a plug-in's request (the home page's
// quit and the settings page's log-out), or after a '?' the business's
// answer to the requests that follow (the login options the manager asks
// after a login, the home frame's questions). The program is logged in (its
// home frame loaded, the meeting client holding the result's token, the
// options' server and the result's or the options' nickname) exactly
// after a push that reads as a login that succeeded, and then the login
// window is logged in and holds no password; it quits exactly on the home page's
// quit, its windows gone with it.
void afterLogin(const std::string &input)
{
    Program &p = program(true);
    QPointer<OstrevanModuleInterface> login = p.manager->pluginManager()->loginModule();
    QPointer<QLineEdit> password = login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
    if (!password)
        std::abort();
    // As typed: the field's undo history holds the text too.
    password->setText(QString());
    password->insert(QStringLiteral("typed secret"));
    p.business.answer.clear();
    bool loggedIn = false;
    bool windowLoggedIn = false;
    bool holdsToken = false;
    std::string token;
    std::string server;
    std::string nickname;
    std::size_t at = 0;
    while (at <= input.size()) {
        std::size_t end = input.find('\0', at);
        if (end == std::string::npos)
            end = input.size();
        std::string text = input.substr(at, end - at);
        at = end + 1;
        if (!text.empty() && text[0] == '?') {
            // The business's answer to every request from here on (the
            // login options the manager asks after a login among them).
            p.business.answer = text.substr(1);
            continue;
        }
        const bool request = !text.empty() && text[0] == '!';
        if (request)
            text.erase(0, 1);
        const int loadsBefore = p.homeLoads;
        const int quitsBefore = p.quits;
        if (request)
            p.manager->process()->sendMessage(text);
        else
            p.manager->process()->recv_video_msg(text);
        QApplication::processEvents();
        slothjson::RMessage_t msg;
        const bool reads = slothjson::load_from_string(text, msg);
        slothjson::RLoginResult_t result;
        if (!request && readsAsLogin(text, &result)) {
            loggedIn = true;
            windowLoggedIn = true;
            token = result.token;
            holdsToken = true;
            // The meeting client joins with this login: the result's token
            // and the login options the business answered, when they read.
            slothjson::RMessageResponse_t response;
            slothjson::RUserLoginOptions_t options;
            if (!slothjson::load_from_string(p.business.answer, response) ||
                !slothjson::load_from_string(response.data, options))
                options = slothjson::RUserLoginOptions_t();
            server = options.serveraddress;
            nickname = result.nickname.empty() ? options.nickname : result.nickname;
            waitForHome(p, loadsBefore);
        }
        const bool quit = request && reads && msg.header.endpoint == "homepage:quit" &&
                          msg.header.from == "homepageplugin";
        if (p.quits != quitsBefore + (quit ? 1 : 0))
            std::abort();
        if (quit) {
            // The program ends here: its windows go with the modules.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (p.manager->pluginManager()->homeFrame() ||
                p.manager->pluginManager()->loginModule())
                std::abort();
            return;
        }
        if (p.manager->homeLoaded() != loggedIn) {
            std::fprintf(stderr, "the home frame is %s after \"%s\"\n",
                         p.manager->homeLoaded() ? "loaded" : "not loaded", text.c_str());
            std::abort();
        }
        // The settings page's log-out leaves the home frame and resets the
        // meeting client's account.
        if (request && reads && msg.header.endpoint == "homepage:quit" &&
            msg.header.from == "systemsettingplugin")
            holdsToken = false;
        const RAccountInfo account = RDaveVOClient::getInstance()->loginInfo();
        if (loggedIn &&
            (p.manager->pluginManager()->homeFrame() == nullptr ||
             (holdsToken && (account.token != token || account.serverAddress != server ||
                             account.nickname != nickname)))) {
            std::fprintf(stderr, "the meeting client holds another login than the last\n");
            std::abort();
        }
        // After a login of any kind (the password login's, an SMS code's, a
        // directory account's) the login window is logged in and holds
        // nothing of the typed password, not even for an undo.
        if (windowLoggedIn && (!login || !password || !password->text().isEmpty() ||
                               keptForUndo(password) || !login->isLogined())) {
            std::fprintf(stderr, "the login window holds a password after the login\n");
            std::abort();
        }
    }
}

// The login module's report that it has started (the login window's
// initFinished), after a link command the program started with: the next
// byte's bits give the program's state (the lowest bit: not started or the
// login window), the command's type (the next two: login, join, start, an
// unknown one), whether it is a 706 command (the next) and whether the report
// says the start failed (the next); then the command's data, a NUL, the
// report's data, a NUL, a push of the business (the meeting's entry result,
// say), a NUL and the business's answer to every request. A failed start, or a login command whose
// report does not read as its login, leaves no command held; the meeting client is asked to join or
// start only the meeting the command names; an entry that did not succeed ends the command's or the
// link's join.
void loginStarted(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return;
    Program &p = program(true);
    const int state = data[0] & 1;
    const int types[] = {1, 2, 3, 7};
    const int type = types[(data[0] >> 1) & 3];
    const bool is706 = (data[0] >> 3) & 1;
    const bool failed = (data[0] >> 4) & 1;
    const std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t cut = rest.find('\0');
    const std::string commandData = rest.substr(0, cut);
    std::string report = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    const std::size_t cut2 = report.find('\0');
    std::string push = cut2 == std::string::npos ? std::string() : report.substr(cut2 + 1);
    report = report.substr(0, cut2);
    const std::size_t cut3 = push.find('\0');
    p.business.answer = cut3 == std::string::npos ? std::string() : push.substr(cut3 + 1);
    push = push.substr(0, cut3);

    RDaveVOClient *client = RDaveVOClient::getInstance();
    client->clearCalls();
    sendCommand(p, state, type, commandData, is706);
    bool loginHeld = false;
    for (const slothjson::RCmd_t &held : p.manager->currentCmds().cmds)
        loginHeld = loginHeld || held.type == 1;

    OstrevanModuleInterface *login = p.manager->pluginManager()->loginModule();
    if (!login)
        std::abort();
    Q_EMIT login->initFinished(!failed, report);
    QApplication::processEvents();

    slothjson::RCmdLoginData_t reportLogin;
    if ((failed || (loginHeld && !slothjson::load_from_string(report, reportLogin))) &&
        !p.manager->currentCmds().cmds.empty()) {
        std::fprintf(stderr, "a command is held after a %s start report\n",
                     failed ? "failed" : "unreadable");
        std::abort();
    }
    slothjson::RCmdConfData_t conf;
    const bool joins = (type == 2 || type == 3) && slothjson::load_from_string(commandData, conf);
    if (!joinsOnlyTheCommandsMeeting(joins ? &conf.meetid : nullptr))
        std::abort();

    // Then the business's push, the meeting's entry result among them: an
    // entry that did not succeed (a result that does not read whole, or of
    // another code than 100) ends the command's or the link's join.
    if (!push.empty()) {
        p.manager->process()->recv_video_msg(push);
        QApplication::processEvents();
        slothjson::RMessage_t msg;
        slothjson::RMessageResult_t result;
        const bool entry =
            slothjson::load_from_string(push, msg) &&
            ((msg.header.endpoint == "action:conference:enter" && msg.header.to == "client") ||
             (msg.header.endpoint == "action:conference:enterwait" && msg.header.action == 1));
        const bool entered = slothjson::load_from_string(msg.data, result) && result.code == 100;
        if (entry && !entered &&
            (p.manager->isCmdJoinMeeting() || p.manager->isLinkJoinMeeting())) {
            std::fprintf(stderr, "a join is still held after a failed entry\n");
            std::abort();
        }
    }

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
    if (data[0] == 0xff) {
        if (size > 1 && data[1] % 2 == 1)
            loginStarted(data + 2, size - 2);
        else if (size > 1)
            afterLogin(std::string(reinterpret_cast<const char *>(data + 2), size - 2));
    } else if (data[0] % 2 == 0)
        frames(data + 1, size - 1);
    else
        linkCommand(data + 1, size - 1);
    return 0;
}
