// libFuzzer target over more plug-ins' readers of what the business pushes
// them, each message of the input emitted by the host's message process as
// the host's bus emits it (fuzz/support/FuzzPluginHost.h):
// - the live-broadcast listener (RemboltWindow) reads the live list's
//   playing pushes and opens the live page only on a host of the service:
//   a page it allows (allowedPage) is https, carries no user part and is on
//   one of the service's hosts and ports; the bus here names no service
//   host, so no push ever opens a view;
// - the personal-data panel (PersonalSettingDisplay) reads the user
//   change's answers: a push that is no accepted change ("restfuls:modifyuser",
//   a response of code 100 whose answer says "200") leaves every text of
//   the panel as it was, an accepted one shows its phone number as sent;
// - the personal settings page (RPersonalSet) reads its change answers,
//   the personal meeting room and the password reset: a user change that
//   is not accepted leaves every text of the page as it was;
// - the meeting history's detail page (MeetingHistoryDetialPage) shows a
//   meeting's detail and the dictionaries as the meeting page reads them;
// - the screen-share dialog (RScreenSharingDialog) reads the meeting's
//   entry answers and the meeting information: an entry answered 100 (from
//   the meeting program, or a waiting room's) empties the share number's
//   field, and no push makes the dialog ask to join or share by itself.
//
// Input: the first byte picks the window (modulo 5), and for the settings
// page the topic a message that is no envelope is wrapped in; then the
// messages, separated by NUL bytes (for the detail page: the detail, a NUL,
// the dictionaries).
#include "fuzz/support/FuzzPluginHost.h"
#include "fuzz/support/FuzzScratch.h"

#include "messages/PelmarkListDetial_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RMessageStringInt_t.h"
#include "messages/RMessage_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "platform/guikit/RInputLineEdit.h"
#include "plugins/livebroadcast/RemboltWindow.h"
#include "plugins/meetingpage/meetlist/MeetingHistoryDetialPage.h"
#include "plugins/personaldata/PersonalSettingDisplay.h"
#include "plugins/screenshare/RScreenSharingDialog.h"
#include "plugins/settings/RPersonalSet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Windows
{
    Windows()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString folder = QString::fromStdString(fuzzsupport::scratchSubdir("program"));
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(folder));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/user-config")));
        QDir().mkpath(folder + QStringLiteral("/config"));
        static int argc = 1;
        static char name[] = "PluginRepliesMoreFuzz";
        static char *argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        qInstallMessageHandler(quiet);
        live = new RemboltWindow(&config);
        personal = new PersonalSettingDisplay(&config);
        settings = new Acquen::RPersonalSet(&config);
        detail = new Pelmark::MeetingHistoryDetialPage;
        share = new Kestiva::RScreenSharingDialog(&config);
    }
    QApplication *app = nullptr;
    Bus bus;
    Config config{&bus};
    RemboltWindow *live = nullptr;
    PersonalSettingDisplay *personal = nullptr;
    Acquen::RPersonalSet *settings = nullptr;
    Pelmark::MeetingHistoryDetialPage *detail = nullptr;
    Kestiva::RScreenSharingDialog *share = nullptr;
};

Windows *g_windows = nullptr;

// Every text a window shows, in its children's order.
QStringList texts(const QWidget *window)
{
    QStringList out;
    for (const QLabel *label : window->findChildren<QLabel *>())
        out << label->text();
    return out;
}

// A user change the service took: the response and its answer, or false.
bool acceptedChange(const slothjson::RMessage_t &message, slothjson::RSandripModifyUserRsp_t *out)
{
    if (message.header.endpoint != "restfuls:modifyuser")
        return false;
    slothjson::RMessageResponse_t response;
    if (!slothjson::load_from_string(message.data, response) || response.result.code != 100)
        return false;
    slothjson::RSandripModifyUserRsp_t answer;
    if (response.data.empty() || !slothjson::load_from_string(response.data, answer) ||
        answer.result.code != "200")
        return false;
    *out = answer;
    return true;
}

void live(const std::string &input)
{
    Windows &w = *g_windows;
    const QStringList hosts = {QStringLiteral("meet.example.com"),
                               QStringLiteral("media.example.com:8443")};
    for (std::string text : messagesOf(input, "rrazuvoda:live:lives:id:playing_status")) {
        slothjson::RMessage_t message;
        slothjson::load_from_string(text, message);
        // Wrapped data comes from the live list, as the listener expects.
        if (message.header.from.empty()) {
            message.header.from = "livelistplugin";
            slothjson::dump_to_string(message, text);
        }
        slothjson::RMessageStringInt_t page;
        if (slothjson::load_from_string(message.data, page)) {
            QString why;
            const QUrl url =
                RemboltWindow::allowedPage(QString::fromStdString(page.kvalue), hosts, &why);
            if (!url.isEmpty()) {
                const QString at =
                    url.host().toLower() +
                    (url.port(443) == 443 ? QString() : QStringLiteral(":%1").arg(url.port()));
                if (url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty() ||
                    !hosts.contains(at))
                    std::abort();
            } else if (why.isEmpty()) {
                std::abort();
            }
        }
        w.bus.push(text);
        QApplication::processEvents();
        if (w.live->view())
            std::abort();
    }
}

void personal(const std::string &input)
{
    Windows &w = *g_windows;
    for (const std::string &text : messagesOf(input, "restfuls:modifyuser")) {
        slothjson::RMessage_t message;
        slothjson::load_from_string(text, message);
        const QStringList before = texts(w.personal);
        w.bus.push(text);
        slothjson::RSandripModifyUserRsp_t answer;
        if (!acceptedChange(message, &answer)) {
            if (texts(w.personal) != before)
                std::abort();
            continue;
        }
        const QLabel *phone = w.personal->findChild<QLabel *>(QStringLiteral("label_PhoneNum"));
        if (!phone || phone->text() != QString::fromStdString(answer.phone))
            std::abort();
    }
}

void settings(const std::string &input, int topic)
{
    static const char *const kTopics[] = {
        "restfuls:modifyuser",
        "restfuls:conferences:personalinfo",
        "restfuls:conferences:update",
        "restfuls:resetpassword",
    };
    Windows &w = *g_windows;
    for (const std::string &text : messagesOf(input, kTopics[topic % 4])) {
        slothjson::RMessage_t message;
        slothjson::load_from_string(text, message);
        const QStringList before = texts(w.settings);
        w.bus.push(text);
        slothjson::RSandripModifyUserRsp_t answer;
        if (message.header.endpoint == "restfuls:modifyuser" && !acceptedChange(message, &answer) &&
            texts(w.settings) != before)
            std::abort();
    }
}

void detail(const std::string &input)
{
    Windows &w = *g_windows;
    const std::size_t zero = input.find('\0');
    slothjson::PelmarkListDetial_t meeting;
    if (slothjson::load_from_string(input.substr(0, zero), meeting))
        w.detail->updateDetail(meeting);
    slothjson::RDictionaryInfo_t dictionaries;
    if (zero != std::string::npos &&
        slothjson::load_from_string(input.substr(zero + 1), dictionaries)) {
        w.detail->setDictionaryInfo(dictionaries);
        w.detail->updateNoticeTypes();
    }
    QApplication::processEvents();
}

void share(const std::string &input)
{
    Windows &w = *g_windows;
    for (const std::string &text : messagesOf(input, "action:conference:enter")) {
        slothjson::RMessage_t message;
        slothjson::load_from_string(text, message);
        w.share->lineEdit()->setText(QStringLiteral("8800123"));
        w.bus.sent.clear();
        w.bus.push(text);
        QApplication::processEvents();
        const std::string &e = message.header.endpoint;
        const bool entry = (e == "action:conference:enter" && message.header.from == "davevo") ||
                           (e == "action:conference:enterwait" && message.header.action == 1);
        slothjson::RMessageResult_t result;
        slothjson::load_from_string(message.data, result);
        const bool entered = entry && result.code == 100;
        if (entered && !w.share->lineEdit()->text().isEmpty())
            std::abort();
        if (w.share->shareRequested())
            std::abort();
        for (const slothjson::RMessage_t &sent : w.bus.sent)
            if (sent.header.endpoint == "meeting:joinmeeting")
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_windows = new Windows;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string input(reinterpret_cast<const char *>(data + 1), size - 1);
    switch (data[0] % 5) {
    case 0:
        live(input);
        break;
    case 1:
        personal(input);
        break;
    case 2:
        settings(input, data[0] / 5);
        break;
    case 3:
        detail(input);
        break;
    default:
        share(input);
        break;
    }
    return 0;
}
