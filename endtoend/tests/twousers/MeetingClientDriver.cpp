// One user's main-program side of a meeting, for the two-users test: logs a
// seed account in at the service and drives the meeting client as the main
// program does (its login handed over, joins and leaves), so that the client
// starts the meeting program and talks to it over its channel. The meeting
// client is one per process, so each user of the test runs a driver of its
// own.
//
// Started as: MeetingClientDriver --service <https address> --account <name>
// --password <password> --program <meeting program>; the service's authority
// comes from QUENLOR_EXTRA_CA_FILE, as for the programs. Reads one command a
// line on standard input:
//   join <meeting number> <nickname>    leave
//   joinlisten <meeting number> <nickname>  a join with the audio disconnected
//   settings <x> <y> <width> <height>   the meeting settings dialog shown,
//                                       centred on that rectangle
// and writes one line on standard output for what happened:
//   login <code> <suid>                 after the login at start
//   joined <1|0> <error code> <room>    the meeting program's join answer
//   left <1|0> <error code>             its leave answer
//   notstarted <code>                   it could not be started
//   refused <command>                   a line it does not know
// It ends, and the meeting program with it, when its input closes.
#include "messages/RSandripLoginReq_t.h"
#include "platform/corelib/RLog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "programkit/startup/ExtraAuthority.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>

#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

void say(const std::string &line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The meeting client's answers, on the GUI thread, as lines.
class Answers : public VideoClientCallBack
{
public:
    void joinMeetingCallback(RResult result, RRoomInfo *room) override
    {
        say("joined " + std::string(result.bSuccess ? "1 " : "0 ") +
            std::to_string(result.iErrorCode) + " " + (room ? room->roomId : std::string("-")));
    }
    void leaveMeetingCallback(RResult result) override
    {
        say("left " + std::string(result.bSuccess ? "1 " : "0 ") +
            std::to_string(result.iErrorCode));
    }
    void ipcNotStartCallback(int code) override { say("notstarted " + std::to_string(code)); }
};

void handle(const QString &line)
{
    RDaveVOClient *client = RDaveVOClient::getInstance();
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 3 &&
        (words[0] == QLatin1String("join") || words[0] == QLatin1String("joinlisten") ||
         words[0] == QLatin1String("joinmuted"))) {
        // As the main program joins by a link: the nickname given, the
        // microphone and the camera on; "joinlisten" with the audio
        // disconnected (the join's "Disconnect audio"); "joinmuted" with the
        // microphone muted on joining.
        RoomConfiguration room;
        room.nickName = words[2].toStdString();
        room.muteAudio = words[0] == QLatin1String("joinmuted");
        room.openVideo = true;
        room.reserved3 = words[0] == QLatin1String("joinlisten");
        client->joinMeeting(words[1].toStdString(), room);
    } else if (words.size() == 1 && words[0] == QLatin1String("leave")) {
        client->leaveMeeting();
    } else if (words.size() == 5 && words[0] == QLatin1String("settings")) {
        // As the main program's personal menu asks when its user presses
        // the meeting settings: the meeting program shows its settings
        // dialog centred on the rectangle given (there the home window's).
        int at[4] = {};
        for (int i = 0; i < 4; ++i) {
            bool number = false;
            at[i] = words[i + 1].toInt(&number);
            if (!number) {
                say("refused " + line.toStdString());
                return;
            }
        }
        client->showSettingPage(at[0], at[1], at[2], at[3], true);
    } else {
        say("refused " + line.toStdString());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    const QCommandLineOption service(QStringLiteral("service"), QString(), QStringLiteral("url"));
    const QCommandLineOption account(QStringLiteral("account"), QString(), QStringLiteral("name"));
    const QCommandLineOption password(QStringLiteral("password"), QString(),
                                      QStringLiteral("password"));
    const QCommandLineOption program(QStringLiteral("program"), QString(), QStringLiteral("path"));
    options.addOptions({service, account, password, program});
    options.process(app);

    // The trace log in the user's data folder, as the main program keeps
    // one (the meeting client's lines, and the meeting program's error
    // stream, go there).
    const std::string logFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    Zq::RLog::init(logFolder);
    Zq::RLog::CreateTraceCache(20000000, 2, logFolder);
    Zq::RLog::setTraceLevel(2);

    // The service's authority for both the REST client's transports.
    const QString authority = trustExtraAuthority();
    if (!authority.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(tls.caCertificates() + QSslCertificate::fromPath(authority));
        QSslConfiguration::setDefaultConfiguration(tls);
    }
    RRazUvodaRestfulMgr::setRestfulDomain(options.value(service).toStdString());

    slothjson::RSandripLoginReq_t request;
    request.account = options.value(account).toStdString();
    request.password = options.value(password).toStdString();
    request.type = "1";
    const slothjson::RSandripLoginRsp_t login = RRazUvodaRestfulMgr::update_loginV3Qt(request);
    say("login " + login.result.code + " " + std::to_string(login.suid));

    // The login as the main program hands it to the meeting client.
    RDaveVOClient *client = RDaveVOClient::getInstance();
    client->setProgramPath(options.value(program).toStdString());
    Answers answers;
    client->setCallBack(&answers);
    RAccountInfo info;
    info.suid = login.suid;
    info.nickname = login.nickname;
    info.token = login.token;
    info.serverAddress = options.value(service).toStdString();
    client->setLoginInfo(info);
    client->setAccountName(request.account);

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, int(n));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            handle(QString::fromUtf8(pending.left(end)).trimmed());
            pending.remove(0, end + 1);
        }
    });
    const int code = app.exec();
    // Ends the meeting program too (its input closed, then its process).
    client->setCallBack(nullptr);
    RDaveVOClient::destoryVideoClient();
    return code;
}
