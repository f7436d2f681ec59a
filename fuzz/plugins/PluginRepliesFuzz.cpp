// libFuzzer target over the plug-ins' readers of what the business pushes
// them, each message of the input emitted by the host's message process as
// the host's bus emits it:
// - the incoming-call window (MostrelWgt) reads the invitations, the
//   meeting's entered and left pushes and the meeting's summary; whatever
//   they say, a join it asks for names a meeting and never opens the camera
//   or the microphone, nor carries the inviter's name as the user's;
// - the login window (RLoginWindow) reads the login's results: it is logged
//   in exactly after a result of code "200", and then holds no password;
// - the invitation window (ZorbaniWindow) reads the invitation text the
//   meeting program passes through the host (what to show, where, for which
//   kind of invitation) and its hiding: it holds the last such text that
//   reads, shows the page of its kind, and is open only after a text that
//   asks for an open window with no hiding or closing since;
// - the home window (HomePage) reads the meeting reminders, the lists its
//   search shows, the address book's progress and the other pushes: a
//   reminder that reads has its popup, one that does not changes no popup,
//   and the search's meeting rows are those of the last list that reads;
// - the meeting page (MeetingWidget), its list page open, reads the meeting
//   list, a meeting's detail, the schedule's answers and the other replies:
//   a list that reads leaves exactly its meetings in the two tabs (every
//   listed one that has an owner, and the user's own), one that does not
//   changes no row;
// - the recordings page (the live and record lists' UlmavinView, built as
//   the home frame builds its plug-in) reads the user's own recordings, those
//   shared with the user and the other record and live pushes: each tab
//   shows exactly the rows of its last list that reads as the service's
//   ("200"), one that does not read shows the tab's failure page and changes
//   no row, the shared list takes only an update, and a quit empties the
//   shared tab.
//
// Input: the first byte picks the plug-in (its value divided by 3, modulo 6:
// 0 the incoming-call window, 1 the login window, 2 the invitation window,
// 3 the home window, 4 the meeting page, 5 the recordings page) and the call
// setting (its value modulo 3: 0 ring, 1 join at once outside a meeting, 2
// ask), written where the window reads it; then the messages, separated by
// NUL bytes (bus envelopes, objects that name their header; any other
// message, a bare record of the seeds among them, is wrapped as an
// invitation's, a login result's, an invitation text's, a reminder's, a
// meeting list's or the own recordings' data).
#include "fuzz/support/FuzzPluginHost.h"
#include "fuzz/support/FuzzScratch.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RInviteMemberList_t.h"
#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RLoginResultParam_t.h"
#include "messages/RMessage_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RRemindInfo_t.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/home/HomePage.h"
#include "plugins/home/search/SearchItemModel.h"
#include "plugins/home/search/SearchWidget.h"
#include "plugins/incomingcall/MostrelWgt.h"
#include "plugins/incomingcall/RingPlayer.h"
#include "plugins/invitation/ZorbaniWindow.h"
#include "plugins/live/PelmarkRecordPage.h"
#include "plugins/live/PelmarkRecordParentPage.h"
#include "plugins/live/RRecordlistWidget.h"
#include "plugins/live/Ulmavin.h"
#include "plugins/live/UlmavinPage.h"
#include "plugins/live/UlmavinView.h"
#include "plugins/login/RLoginWindow.h"
#include "plugins/meetingpage/MeetingWidget.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"

#include <QLineEdit>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class SilentRing : public Mostrel::RingPlayer
{
public:
    void setMedia(const QString &) override {}
    void play() override {}
    void stop() override {}
};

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

constexpr const char *kShowTopic = "conferences:schedulemeeting:addressbook:show";

std::string dumped(const slothjson::RInviteMemberList_t &info)
{
    std::string text;
    slothjson::dump_to_string(info, text);
    return text;
}

// Whether the invitation text asks for an open window (a kind of
// invitation the window has a page for, and a way of calling that opens it).
bool opens(const slothjson::RInviteMemberList_t &info)
{
    const auto &o = info.invitationuioption_t;
    const bool kind = o.parorter == 1 || o.parorter == 2;
    const int call = o.callinvitation;
    return kind && (call == 1 || call == 2 || call == 4 || (call == 3 && o.invisible));
}

void invitation(const std::string &input)
{
    Plugin &p = *g_plugin;
    // One window for the run, as the host keeps one: its roster worker
    // outlives a window, so a window per input would leave a thread each.
    static ZorbaniWindow *shared = new ZorbaniWindow(&p.config);
    ZorbaniWindow &window = *shared;
    window.close();
    QApplication::processEvents();
    slothjson::RInviteMemberList_t held = window.showInfo();
    bool shown = false; // a text read since the window closed opened it
    for (const std::string &text : messagesOf(input, kShowTopic, 0)) {
        p.bus.push(text);
        QApplication::processEvents();
        slothjson::RMessage_t envelope;
        slothjson::RInviteMemberList_t info;
        if (!slothjson::load_from_string(text, envelope) ||
            envelope.header.endpoint != kShowTopic || envelope.data.empty() ||
            !slothjson::load_from_string(envelope.data, info)) {
            // Nothing else the window reads changes what it holds, but
            // the meeting's end, which closes it.
            if (envelope.header.endpoint == "conferences:id" ||
                envelope.header.endpoint == "homepage:quit")
                shown = false;
        } else if (envelope.header.action == 0) {
            held = info;
            const auto &o = info.invitationuioption_t;
            // A text that neither opens nor closes the window leaves it as
            // it was.
            if (opens(info))
                shown = true;
            else if (o.callinvitation == 3 && !o.invisible)
                shown = false;
            if (window.currentPage() != (o.parorter == 2 ? 1 : 0) ||
                window.compactMode() != (o.callinvitation == 3 && o.invisible))
                std::abort();
        } else if (envelope.header.action == 2) {
            held = info;
            shown = false;
        }
        if (dumped(window.showInfo()) != dumped(held))
            std::abort();
        if (window.isVisible() && !shown)
            std::abort();
    }
}

constexpr const char *kRemindTopic = "conferences:pelmarkremind:remind";
constexpr const char *kMeetsTopic = "conferences:meetlist:meets";

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The data of a message of the topic, false for another topic or no envelope.
bool dataOf(const std::string &text, const char *topic, std::string &data)
{
    slothjson::RMessage_t envelope;
    if (!slothjson::load_from_string(text, envelope) || envelope.header.endpoint != topic)
        return false;
    data = envelope.data;
    return true;
}

QSet<QString> reminderKeys(HomePage &page)
{
    const auto keys = page.reminders().keys();
    return QSet<QString>(keys.begin(), keys.end());
}

void home(const std::string &input)
{
    Plugin &p = *g_plugin;
    // One window for the run, as the host keeps one: its network monitor and
    // roster reader run on threads of their own.
    static HomePage *shared = [&p] {
        auto *page = new HomePage(&p.config);
        slothjson::RPluginLoadedInfo_t loaded;
        loaded.meetingSubPluginsInfo.meetingListIsLoader = true;
        loaded.addressBookDllIsLoader = true;
        loaded.liveListDllIsLoader = true;
        page->setPluginLoadedInfo(json(loaded));
        return page;
    }();
    HomePage &page = *shared;
    for (const std::string &text : messagesOf(input, kRemindTopic)) {
        const QSet<QString> before = reminderKeys(page);
        SearchItemModel *meetings = page.searchWidget()
                                        ? page.searchWidget()->model(QStringLiteral("meetinginfo"))
                                        : nullptr;
        const int rowsBefore = meetings ? meetings->rowCount() : -1;
        p.bus.push(text);
        QApplication::processEvents();
        std::string data;
        if (dataOf(text, kRemindTopic, data)) {
            slothjson::RRemindInfo_t info;
            if (slothjson::load_from_string(data, info)) {
                const QString key =
                    QString::fromStdString(info.num) + QString::fromStdString(info.starttime);
                if (!page.reminders().contains(key) || !page.reminders().value(key))
                    std::abort();
            } else if (reminderKeys(page) != before) {
                std::abort();
            }
        }
        if (meetings &&
            meetings == (page.searchWidget()
                             ? page.searchWidget()->model(QStringLiteral("meetinginfo"))
                             : nullptr) &&
            dataOf(text, kMeetsTopic, data)) {
            slothjson::PelmarkLists_t lists;
            const int expected =
                slothjson::load_from_string(data, lists) ? int(lists.meetlists.size()) : rowsBefore;
            if (meetings->rowCount() != expected)
                std::abort();
        }
    }
    // The popups are closed as their close button does, for the next input.
    for (const QString &key : reminderKeys(page))
        page.slot_meetingremind_Close(key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void meetingList(const std::string &input)
{
    Plugin &p = *g_plugin;
    // One page for the run, built as the home frame builds it, its meeting
    // list open as after a click on its entry.
    static Pelmark::MeetingWidget *shared = [&p] {
        // A notice's modal run would wait for a click.
        LinkDialog::setExecHook([](LinkDialog &) { return int(QDialog::Accepted); });
        auto *page = new Pelmark::MeetingWidget(&p.config);
        slothjson::RPluginLoadedInfo_t loaded;
        loaded.meetingDllIsLoader = true;
        loaded.meetingSubPluginsInfo.defaultPage = "RJoinMeeting";
        loaded.meetingSubPluginsInfo.joinMeetingIsLoader = true;
        loaded.meetingSubPluginsInfo.startMeetingIsLoader = true;
        loaded.meetingSubPluginsInfo.scheduleMeetingIsLoader = true;
        loaded.meetingSubPluginsInfo.meetingListIsLoader = true;
        page->initWidget(json(loaded));
        page->resize(916, 668);
        page->show();
        page->slot_listWidgetItemClicked(
            page->navigationKeys().indexOf(QStringLiteral("meet list")));
        if (!page->listPage())
            std::abort();
        return page;
    }();
    Pelmark::MeetingWidget &page = *shared;
    Pelmark::MeetListWidget &list = *page.listPage();
    for (const std::string &text : messagesOf(input, kMeetsTopic)) {
        const int allBefore = list.tabModel(0)->meetingCount();
        const int mineBefore = list.tabModel(1)->meetingCount();
        p.bus.push(text);
        QApplication::processEvents();
        std::string data;
        if (!dataOf(text, kMeetsTopic, data))
            continue;
        slothjson::PelmarkLists_t lists;
        int all = allBefore;
        int mine = mineBefore;
        if (slothjson::load_from_string(data, lists)) {
            const auto &m = lists.meetlists;
            all = int(std::count_if(m.begin(), m.end(), [](const slothjson::RMeetListItem_t &e) {
                return e.meetoption.meetingOwner != 0;
            }));
            mine = int(std::count_if(m.begin(), m.end(), [](const slothjson::RMeetListItem_t &e) {
                return e.meetoption.meetingOwner == 1;
            }));
        }
        if (list.tabModel(0)->meetingCount() != all || list.tabModel(1)->meetingCount() != mine)
            std::abort();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

constexpr const char *kMyRecordsTopic = "rrazuvoda:Record:Records";
constexpr const char *kSharedRecordsTopic = "rrazuvoda:recording:recordings";

// What a records tab shows of each row: the recording and its meeting.
using Rows = std::vector<std::string>;

Rows rowsOf(const Lives::PelmarkRecordPage &tab)
{
    Rows rows;
    for (int row = 0; row < tab.count(); ++row) {
        const slothjson::RRecordItem_t *r = tab.list()->recordAt(row);
        if (!r)
            std::abort();
        rows.push_back(std::to_string(r->recordId) + '|' + r->recordIdString + '|' + r->confName);
    }
    return rows;
}

Rows rowsOf(const slothjson::RRecords_Response_t &reply)
{
    Rows rows;
    for (const slothjson::RRecordItem_t &r : reply.data.list)
        rows.push_back(std::to_string(r.recordId) + '|' + r.recordIdString + '|' + r.confName);
    return rows;
}

void recordings(const std::string &input)
{
    Plugin &p = *g_plugin;
    // One plug-in for the run, as the home frame keeps it: made, its widget
    // made and set up with the loaded plug-ins' information.
    static Lives::UlmavinView *shared = [&p] {
        auto *plugin = new Lives::Ulmavin(&p.config);
        if (!plugin->createWidget())
            std::abort();
        slothjson::RPluginLoadedInfo_t loaded;
        loaded.liveListDllIsLoader = true;
        plugin->initWidget(json(loaded));
        auto *view = qobject_cast<Lives::UlmavinView *>(plugin->widget());
        if (!view || !view->page() || !view->page()->recordPage())
            std::abort();
        return view;
    }();
    Lives::PelmarkRecordParentPage &page = *shared->page()->recordPage();
    Lives::PelmarkRecordPage &mine = *page.myRecords();
    Lives::PelmarkRecordPage &others = *page.shareRecords();
    for (const std::string &text : messagesOf(input, kMyRecordsTopic)) {
        Rows expectMine = rowsOf(mine);
        Rows expectShared = rowsOf(others);
        p.bus.push(text);
        QApplication::processEvents();
        slothjson::RMessage_t envelope;
        if (!slothjson::load_from_string(text, envelope))
            continue;
        const std::string &topic = envelope.header.endpoint;
        const bool own = topic == kMyRecordsTopic;
        const bool list = own || (topic == kSharedRecordsTopic && envelope.header.action == 1);
        if (list) {
            slothjson::RRecords_Response_t reply;
            const bool reads = !envelope.data.empty() &&
                               slothjson::load_from_string(envelope.data, reply) &&
                               reply.result.code == "200";
            Lives::PelmarkRecordPage &tab = own ? mine : others;
            if (reads)
                (own ? expectMine : expectShared) = rowsOf(reply);
            else if (tab.currentIndex() != Lives::PelmarkRecordPage::RecordFailed)
                std::abort();
        } else if (topic == "homepage:quit") {
            expectShared.clear();
        }
        if (rowsOf(mine) != expectMine || rowsOf(others) != expectShared) {
            std::fprintf(stderr, "the records tabs show %zu and %zu rows, not %zu and %zu\n",
                         rowsOf(mine).size(), rowsOf(others).size(), expectMine.size(),
                         expectShared.size());
            std::abort();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    switch ((data[0] / 3) % 6) {
    case 1:
        login(rest);
        return 0;
    case 2:
        invitation(rest);
        return 0;
    case 3:
        home(rest);
        return 0;
    case 4:
        meetingList(rest);
        return 0;
    case 5:
        recordings(rest);
        return 0;
    default:
        break;
    }
    Plugin &p = *g_plugin;
    p.setCallSetting(data[0] % 3);
    p.bus.sent.clear();
    for (const std::string &text : messagesOf(rest, "conferences:mostrel:meetingcallin")) {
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
