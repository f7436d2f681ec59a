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
#include "fuzz/support/FuzzScratch.h"

#include "meetingui/chat/RSignRecordData.h"
#include "meetingui/chat/RVoteListData.h"
#include "meetingui/settings/MeetingCallInWindow.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace Zq::RDaveVOView;

namespace {

class SilentRing : public MeetingRing
{
public:
    void setMedia(const QString &) override {}
    void play() override {}
    void stop() override {}
};

QApplication *g_app = nullptr;
MeetingCallInWindow *g_callIn = nullptr;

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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    bool ok = true;
    switch (data[0] % 5) {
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
    default:
        invitation(text);
        break;
    }
    return 0;
}
