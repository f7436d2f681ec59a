// libFuzzer target over the meeting window's readers of the facade's and the
// pushes' records; the first byte picks the reader, the rest is the text:
//
// - 0: the sign-in list (RSignRecordList::fromJson), 1: a sign-in's state
//   (RSignStateInfo::fromJson), 2: a sign-in's members
//   (signMembersFromJson), 3: the poll list (RVoteListCopy::fromJson). A
//   text that does not read gives nothing and says so; what reads holds no
//   more records than the text's list has entries.
// - 4: an invitation pushed during a meeting, to the call-in window
//   (MeetingCallInWindow::showInvitation): the window rings exactly for a
//   JSON object that names a meeting, for the meeting it names, and a
//   reject closes it again.
// - 5, 6, 7: the sign-in component's answers (RSignComponent::onSignState,
//   onSignList, onSignDetails) to a participant whose window is closed:
//   the state opens no window and invites exactly when it says a sign-in
//   runs ("0"); a list that holds records is exactly the records page's
//   rows, an empty one shows the page without records; the members are
//   exactly the details page's rows.
// - 8: the poll component's list (RVoteComponent::onVoteList) after the
//   Vote button: the list page's rows are exactly the list's polls, its
//   page the create page when it has none.
// - 9: the poll page's address (RVoteMainWidget::pageAddress) from the
//   service's address, the list's token and the domains (the text cut at
//   its zero bytes): an address it gives is allowed for those domains and
//   carries the token, and the logged form never does.
// - 10: a chat line received (RChatComponent::onRecvIMMessage, the text's
//   first byte the sender): the unread conversations grow by at most the
//   one the line belongs to, never twice the same.
// - 11: the meeting client's invitation-window request
//   (RDaveVOClientImpl::showInviteWgtCallback): one request to the host,
//   invisible exactly when the request asks so.
#include "fuzz/support/FuzzScratch.h"

#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RChatMessageCodec.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RSignDetailsWidget.h"
#include "meetingui/chat/RSignListModel.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/chat/RSignRecordData.h"
#include "meetingui/chat/RSignRecordWidget.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/chat/RVoteListData.h"
#include "meetingui/chat/RVoteListModel.h"
#include "meetingui/chat/RVoteListWidget.h"
#include "meetingui/chat/RVoteMainWidget.h"
#include "meetingui/meetingcore/RDaveVOClientImpl.h"
#include "meetingui/settings/MeetingCallInWindow.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "qtcore/views/RVotePageAddress.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSettings>
#include <QTableView>
#include <QUrlQuery>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

class SilentRing : public MeetingRing
{
public:
    void setMedia(const QString &) override {}
    void play() override {}
    void stop() override {}
};

// The host of the meeting client, counting the invitation-window requests.
class InviteHost : public Zq::RDaveVOPresenter::VideoClientCallBack
{
public:
    void onJoinMeeting(bool, const QString &, const QString &) override {}
    void onEnterWaitArea(bool, const QString &, const QString &) override {}
    void onLeaveMeeting(bool, int, QString) override {}
    void onEndMeeting() override {}
    void onQuitModule() override {}
    void onShowInviteWidget(bool hidden) override { requests.push_back(hidden); }
    void onPushServerMessage(const std::string &) override {}
    void onPushServerConnected(bool) override {}
    std::vector<bool> requests;
};

QApplication *g_app = nullptr;
MeetingCallInWindow *g_callIn = nullptr;
QWidget *g_main = nullptr;
QWidget *g_bar = nullptr;
RSignComponent *g_sign = nullptr;
RVoteComponent *g_vote = nullptr;
RChatComponent *g_chat = nullptr;
Zq::RDaveVOPresenter::RDaveVOClientImpl *g_client = nullptr;
InviteHost *g_host = nullptr;
constexpr int kLocalUser = 7;

// The entries of the list under `key` of the text's object (0 when none).
int entries(const std::string &text, const char *key)
{
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    return d.object().value(QLatin1String(key)).toArray().size();
}

void invitation(const std::string &text)
{
    // The push arrives as a text (invalid UTF-8 already replaced), read as
    // the window reads it.
    const QString message = QString::fromStdString(text);
    g_callIn->showInvitation(message);
    const QJsonDocument d = QJsonDocument::fromJson(message.toUtf8());
    const QJsonObject data = d.object().value(QStringLiteral("data")).toObject();
    const QString room = data.value(QStringLiteral("subject")).toString().trimmed();
    const QString company = data.value(QStringLiteral("companyID")).toString().trimmed();
    const bool invites = d.isObject() && !room.isEmpty();
    if (g_callIn->isVisible() != invites)
        std::abort();
    if (invites &&
        g_callIn->conference() != (company.isEmpty() ? room : room + QLatin1Char('@') + company))
        std::abort();
    // Rejected: the next invitation finds the window closed.
    g_callIn->close();
    QApplication::processEvents();
}

bool invited()
{
    return g_sign->inviteTip() && g_sign->inviteTip()->isVisible();
}

// The sign-in component's answers to a participant whose window is closed.
void signAnswer(int kind, const std::string &text)
{
    RSignMainWidget *window = g_sign->window();
    window->hide();
    if (g_sign->inviteTip())
        g_sign->inviteTip()->hide();
    if (kind == 0) {
        rudvane::RSignStateDetail detail{text};
        g_sign->onSignState(rudvane::RResult{}, detail);
        const RSignStateInfo state = RSignStateInfo::fromJson(text);
        if (!window->isHidden() || invited() != (state.status == QLatin1String("0")))
            std::abort();
    } else if (kind == 1) {
        rudvane::RSignList list{text};
        g_sign->onSignList(rudvane::RResult{}, list);
        const RSignRecordList read = RSignRecordList::fromJson(text);
        RSignProcessWidget *panel = window->panel();
        if (read.records.isEmpty()
                ? panel->currentPage() != RSignProcessWidget::NoRecordsPage
                : panel->recordsPage()->model()->rowCount() != read.records.size())
            std::abort();
    } else {
        rudvane::RSignDetail detail{text};
        g_sign->onSignDetails(rudvane::RResult{}, detail);
        if (window->currentPage() != RSignMainWidget::DetailsPage ||
            window->details()->table()->model()->rowCount() != signMembersFromJson(text).size())
            std::abort();
    }
}

void voteList(const std::string &text)
{
    rudvane::RVoteList list{text};
    g_vote->onVoteList(rudvane::RResult{}, list);
    RVoteMainWidget *window = g_vote->window();
    const RVoteListCopy read = RVoteListCopy::fromJson(text);
    if (window->listPage()->model()->rowCount() != read.items.size() ||
        window->currentPage() !=
            (read.items.isEmpty() ? RVoteMainWidget::CreatePage : RVoteMainWidget::ListPage))
        std::abort();
    window->hide();
}

// The text cut at its zero bytes: the service's address, the token, the
// domains.
void votePageAddress(const std::string &text)
{
    std::string parts[3];
    std::size_t at = 0;
    for (int i = 0; i < 3 && at <= text.size(); ++i) {
        const std::size_t end = i == 2 ? text.size() : text.find('\0', at);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        parts[i] = text.substr(at, stop - at);
        at = stop + 1;
    }
    const QString token = QString::fromStdString(parts[1]);
    QString logged;
    const QUrl url =
        RVoteMainWidget::pageAddress(QString::fromStdString(parts[0]), token, parts[2], &logged);
    if (url.isEmpty())
        return;
    if (!url.isValid() ||
        !RVotePageAddress::isAllowed(url.toString(QUrl::FullyEncoded).toStdString(), parts[2]))
        std::abort();
    if (!token.isEmpty()) {
        // Read back in its encoded form: a decoded one already shows
        // non-ASCII letters as they are, which a second decoding would lose.
        const QString carried =
            QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::FullyEncoded);
        if (QUrl::fromPercentEncoding(carried.toUtf8()) != token)
            std::abort();
        if (QUrlQuery(QUrl(logged)).queryItemValue(QStringLiteral("token")) != QLatin1String("***"))
            std::abort();
    }
}

void chatLine(const std::string &text)
{
    if (text.empty())
        return;
    // The sender: the local user, one of two members, or a stranger.
    const int sender = static_cast<unsigned char>(text[0]) % 4 + 5;
    const std::string line = text.substr(1);
    const QList<int> before = g_chat->unreadConversations();
    g_chat->onRecvIMMessage(sender, line);
    const QList<int> after = g_chat->unreadConversations();
    const RChatMessageCodec::Decoded decoded = RChatMessageCodec::decode(sender, line);
    int conversation = -1;
    const bool chat = decoded.kind == RChatMessageCodec::Kind::Chat &&
                      RChatMessageCodec::conversationOf(decoded.message, kLocalUser, &conversation);
    if (after.size() < before.size() || after.size() > before.size() + 1 ||
        QSet<int>(after.begin(), after.end()).size() != after.size())
        std::abort();
    if (after.size() > before.size() &&
        (!chat || after.back() != (conversation == 0 ? 0 : decoded.message.fromSuid)))
        std::abort();
    // A meeting's chat holds every line: left now and then, so that a long
    // run does not keep them all.
    if (after.size() > 2)
        g_chat->onRoomLeave();
}

void inviteRequest(const std::string &text)
{
    g_host->requests.clear();
    g_client->showInviteWgtCallback(text);
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    const bool hidden = d.isObject() && d.object()
                                            .value(QStringLiteral("invitationuioption_t"))
                                            .toObject()
                                            .value(QStringLiteral("invisible"))
                                            .toBool(false);
    if (g_host->requests != std::vector<bool>{hidden})
        std::abort();
}

rudvane::RUserInfo member(int id)
{
    rudvane::RUserInfo user;
    user.userId = id;
    user.userName = "member" + std::to_string(id);
    user.userType = 1;
    user.isOnLine = true;
    return user;
}

// The offscreen platform warns at every raise of the call-in window, a line
// per invitation: that one warning is dropped, every other message printed.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (text == QLatin1String("This plugin does not support raise()"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUENLOR_APP_DIR", fuzzsupport::scratchSubdir("program").c_str());
    static int argc = 1;
    static char name[] = "MeetingRecordsFuzz";
    static char *argv[] = {name, nullptr};
    g_app = new QApplication(argc, argv);
    g_callIn = new MeetingCallInWindow(nullptr, [] { return std::make_unique<SilentRing>(); });

    // The meeting window the components sit in, the sign-in and poll
    // buttons switched on in their settings.
    const QString settings =
        QDir(QString::fromStdString(fuzzsupport::scratchSubdir("settings"))).filePath("davevo.ini");
    {
        QSettings s(settings, QSettings::IniFormat);
        s.setValue("/TestControlBtn/BtnSign", true);
        s.setValue("/TestControlBtn/BtnVote", true);
        s.setValue("/TestControlBtn/BtnChat", true);
    }
    g_main = new QWidget;
    g_main->resize(1280, 720);
    g_main->show();
    g_bar = new QWidget(g_main);
    IComponent::setMainWidget(g_main);

    g_sign = new RSignComponent;
    g_sign->setSettingsFile(settings);
    g_sign->setJoinDelay(0);
    g_sign->getHomePageButton(g_bar);
    // A participant who joined: the join's question makes a running
    // sign-in's state invite.
    g_sign->requestSignState();
    while (!g_sign->inviteOnState())
        QApplication::processEvents();

    g_vote = new RVoteComponent;
    g_vote->setSettingsFile(settings);
    RVoteComponent::MeetingFacts voteFacts;
    voteFacts.domains = [] { return std::string("https://meet.example.com"); };
    voteFacts.localUserId = [] { return kLocalUser; };
    g_vote->setMeetingFacts(voteFacts);
    g_vote->getHomePageButton(g_bar);
    g_vote->onVoteButtonClicked();

    g_chat = new RChatComponent;
    g_chat->setSettingsFile(settings);
    RChatComponent::MeetingFacts chatFacts;
    chatFacts.localUserId = [] { return kLocalUser; };
    chatFacts.userList = [] { return std::list<rudvane::RUserInfo>{member(5), member(6)}; };
    g_chat->setMeetingFacts(chatFacts);
    g_chat->getHomePageButton(g_bar);

    g_host = new InviteHost;
    g_client = new Zq::RDaveVOPresenter::RDaveVOClientImpl;
    g_client->setCallBack(g_host);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    bool ok = true;
    switch (data[0] % 12) {
    case 0: {
        const RSignRecordList list = RSignRecordList::fromJson(text, &ok);
        if ((!ok && !list.records.isEmpty()) || list.records.size() > entries(text, "group_list"))
            std::abort();
        break;
    }
    case 1: {
        const RSignStateInfo state = RSignStateInfo::fromJson(text, &ok);
        (void)state;
        break;
    }
    case 2:
        if (signMembersFromJson(text).size() > entries(text, "user_list"))
            std::abort();
        break;
    case 3: {
        const RVoteListCopy list = RVoteListCopy::fromJson(text, &ok);
        if ((!ok && (!list.items.isEmpty() || !list.token.isEmpty())) ||
            list.items.size() > entries(text, "votelist"))
            std::abort();
        break;
    }
    case 4:
        invitation(text);
        break;
    case 5:
    case 6:
    case 7:
        signAnswer(data[0] % 12 - 5, text);
        break;
    case 8:
        voteList(text);
        break;
    case 9:
        votePageAddress(text);
        break;
    case 10: {
        // The room's list, with the local user, before the line.
        rudvane::RUserInfo self = member(kLocalUser);
        g_chat->onUserList(self);
        chatLine(text);
        break;
    }
    default:
        inviteRequest(text);
        break;
    }
    return 0;
}
