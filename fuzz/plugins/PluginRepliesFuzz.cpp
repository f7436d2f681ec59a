// libFuzzer target over the plug-ins' readers of what the business pushes
// them, each message of the input emitted by the host's message process as
// the host's bus emits it:
// - the incoming-call window (MostrelWgt) reads the invitations, the
//   meeting's entered and left pushes and the meeting's summary; whatever
//   they say, a join it asks for names a meeting and never opens the camera
//   or the microphone, nor carries the inviter's name as the user's;
// - the login window (RLoginWindow) reads the login's results: it is logged
//   in exactly after a result of code "200", and then holds no password.
//
// Input: the first byte picks the plug-in (its value divided by 3: even the
// incoming-call window, odd the login window) and the call setting (its
// value modulo 3: 0 ring, 1 join at once outside a meeting, 2 ask), written
// where the window reads it; then the messages, separated by NUL bytes (bus
// envelopes; a message that is no envelope is wrapped as an invitation's, or
// a login result's, data).
#include "fuzz/support/FuzzScratch.h"

#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RLoginResultParam_t.h"
#include "messages/RMessage_t.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/incomingcall/MostrelWgt.h"
#include "plugins/incomingcall/RingPlayer.h"
#include "plugins/login/RLoginWindow.h"

#include <QLineEdit>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class Bus : public RQtProcess
{
public:
    QString sendMessage(const std::string &message) override
    {
        slothjson::RMessage_t envelope;
        if (slothjson::load_from_string(message, envelope))
            sent.push_back(envelope);
        return QString();
    }
    void push(const std::string &text) { Q_EMIT messageReceived(text); }
    std::vector<slothjson::RMessage_t> sent;
};

class Config : public RPluginConfig
{
public:
    explicit Config(RQtProcess *process)
        : m_process(process)
    {}
    RQtProcess *messageProcess() override { return m_process; }
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override { return nullptr; }

private:
    RQtProcess *m_process;
};

class SilentRing : public Mostrel::RingPlayer
{
public:
    void setMedia(const QString &) override {}
    void play() override {}
    void stop() override {}
};

void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (text == QLatin1String("This plugin does not support raise()"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

struct Plugin
{
    Plugin()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        folder = QString::fromStdString(fuzzsupport::scratchSubdir("program"));
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(folder));
        // The windows keep the user's choices in the user's settings: these
        // are the scratch folder's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/user-config")));
        QDir().mkpath(folder + QStringLiteral("/config"));
        static int argc = 1;
        static char name[] = "PluginRepliesFuzz";
        static char *argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        qInstallMessageHandler(quiet);
        window = new Mostrel::MostrelWgt(
            &config, nullptr, [] { return std::unique_ptr<Mostrel::RingPlayer>(new SilentRing); });
    }
    void setCallSetting(int setting)
    {
        QFile ini(folder + QStringLiteral("/config/davevo.ini"));
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        ini.write(QStringLiteral("[meetingcalloption]\ncallsetting=%1\n").arg(setting).toUtf8());
    }
    QString folder;
    QApplication *app = nullptr;
    Bus bus;
    Config config{&bus};
    Mostrel::MostrelWgt *window = nullptr;
};

Plugin *g_plugin = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_plugin = new Plugin;
    return 0;
}

namespace {

constexpr const char *kLoginTopic = "rrazuvoda:rapp:login:loginlogin";

// The messages of the input, each a bus envelope's text.
std::vector<std::string> messagesOf(const std::string &input, const char *wrapTopic)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= input.size()) {
        std::size_t end = input.find('\0', at);
        if (end == std::string::npos)
            end = input.size();
        const std::string part = input.substr(at, end - at);
        at = end + 1;
        slothjson::RMessage_t envelope;
        if (slothjson::load_from_string(part, envelope)) {
            out.push_back(part);
            continue;
        }
        envelope.header.endpoint = wrapTopic;
        envelope.header.action = 1;
        envelope.data = part;
        std::string text;
        slothjson::dump_to_string(envelope, text);
        out.push_back(text);
    }
    return out;
}

void login(const std::string &input)
{
    Plugin &p = *g_plugin;
    RLoginWindow window(&p.config, "rloginModule");
    window.passwordEdit()->setText(QStringLiteral("typed secret"));
    bool accepted = false;
    for (const std::string &text : messagesOf(input, kLoginTopic)) {
        p.bus.push(text);
        QApplication::processEvents();
        slothjson::RMessage_t envelope;
        slothjson::RLoginResultParam_t result;
        accepted = accepted ||
                   (slothjson::load_from_string(text, envelope) &&
                    envelope.header.endpoint == kLoginTopic &&
                    slothjson::load_from_string(envelope.data, result) && result.code == "200");
    }
    if (window.isLogined() != accepted || (accepted && !window.passwordEdit()->text().isEmpty()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if ((data[0] / 3) % 2 == 1) {
        login(std::string(reinterpret_cast<const char *>(data + 1), size - 1));
        return 0;
    }
    Plugin &p = *g_plugin;
    p.setCallSetting(data[0] % 3);
    p.bus.sent.clear();
    const std::string input(reinterpret_cast<const char *>(data + 1), size - 1);
    for (const std::string &text : messagesOf(input, "conferences:mostrel:meetingcallin")) {
        p.bus.push(text);
        QApplication::processEvents();
    }
    for (const slothjson::RMessage_t &m : p.bus.sent) {
        if (m.header.endpoint != "meeting:joinmeeting")
            continue;
        slothjson::RJoinMeetingInfo_t join;
        if (!slothjson::load_from_string(m.data, join) ||
            QString::fromStdString(join.conferenceId).trimmed().isEmpty() || join.bstartvideo ||
            join.bstartaudio || !join.nickname.empty())
            std::abort();
    }
    // The next input starts outside a meeting, the window closed.
    p.window->close();
    p.bus.push(R"({"header":{"endpoint":"conferences:id","action":1},"data":""})");
    QApplication::processEvents();
    return 0;
}
