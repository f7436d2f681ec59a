// The record actions of the page host on a recording bus: transcripts asked
// for by strict ids, saved from a 127.0.0.1 server into the chosen folder,
// and a recording shared through the chooser and unshared.
#include "plugins/home/tests/FakeBus.h"

#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RParticipantsUIOption_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RSingleValue_string_t.h"
#include "plugins/live/PelmarkRecordPage.h"
#include "plugins/live/PelmarkRecordParentPage.h"
#include "plugins/live/RMoreWidget.h"
#include "plugins/live/RRecordlistWidget.h"
#include "plugins/live/UlmavinPage.h"
#include "plugins/live/UlmavinView.h"
#include "testsupport/HttpServer.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using namespace Lives;

namespace {

// Dumps a message record to the JSON text the bus carries. The tests use it for what they push and
// for the canned reply to the download request.
template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The counterpart of json(). A failed parse is recorded without stopping the test and the record
// is still returned, so the comparisons that follow may fail as well; the text is printed to show
// the cause.
template <typename T> T read(const std::string &text)
{
    T record;
    EXPECT_TRUE(slothjson::load_from_string(text, record)) << text;
    return record;
}

struct Host
{
    // The order of these members matters: config keeps to the bus and the view to the config, each
    // given by address, and members are destroyed in reverse, so the view goes first.
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<UlmavinView> view;
    Host()
    {
        view = std::make_unique<UlmavinView>(&config);
        view->initWidget();
    }
    // The file chooser is static, shared by every view. Resetting it keeps a later test from
    // calling a lambda whose captured locals are gone.
    ~Host() { UlmavinView::setFileChooser({}); }
};

// True only if the file opened and took every byte. WriteOnly truncates, so earlier content does
// not survive behind a shorter text.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, just like an empty one. Comparing with a text that
// is not empty therefore also proves that the file is there.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// An id must be digits from end to end and fit a signed 64-bit number: "12ab", " 12" and "-5" are
// refused whole, not cut down to a number. 99999999999999999999 is above the largest such value,
// 9223372036854775807. 700000000000000001 is beyond 2^53, so passing it through a double would
// lose its last digit.
TEST(UlmavinRecords, TranscriptsOnlyForStrictRecordIds)
{
    Host host;
    struct Case
    {
        const char *id;
        qint64 sent; // -1: nothing is sent
    } cases[] = {
        {"700000000000000001", 700000000000000001LL},
        {"12", 12},
        {"12ab", -1},
        {"abc", -1},
        {"", -1},
        {" 12", -1},
        {"-5", -1},
        {"99999999999999999999", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // The bus keeps everything sent, so it is emptied for each id; otherwise a refused id
        // would see the request of the one before.
        host.bus.sent.clear();
        host.view->slot_createRecorder(c.id);
        const auto sent = host.bus.sentTo("rrazuvoda:Record:id:createrecorder");
        if (c.sent < 0) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].header.sign, "homepageplugin");
        EXPECT_EQ(sent[0].header.from, "homepageplugin");
        EXPECT_EQ(read<slothjson::RCreateRecorderRequest_t>(sent[0].data).recordId, c.sent);
    }
}

// The name is the meeting's name followed by the digits of its start down to the minute, and a
// start in another format adds nothing. In "../../etc/passwd" the slashes become underscores,
// giving ".._.._etc_passwd", and the leading dots go, which leaves "_.._etc_passwd" and no path to
// climb.
TEST(UlmavinRecords, TranscriptFileNames)
{
    struct Case
    {
        const char *confName;
        const char *start;
        const char *name;
    } cases[] = {
        {"Weekly", "2024-01-16 09:05:00", "Weekly202401160905.txt"},
        {"Weekly", "16.01.2024", "Weekly.txt"},
        {"../../etc/passwd", "", "_.._etc_passwd.txt"},
        {"a:b*c?\"<>|", "", "a_b_c_____.txt"},
        {"", "", "record.txt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UlmavinView::transcriptFileName(c.confName, c.start), QString::fromUtf8(c.name))
            << c.confName;
    // Leading dots and spaces go together, in whatever order they come, while inner spaces stay.
    // When nothing is left, as with ". . .", the fallback name is used.
    const struct
    {
        const char *given;
        const char *name;
    } names[] = {
        {".hidden", "hidden"}, {" .hidden", "hidden"},  {"..", "record.txt"},
        {" ..", "record.txt"}, {". . .", "record.txt"}, {" a b ", "a b"},
    };
    for (const auto &n : names)
        EXPECT_EQ(UlmavinView::safeFileName(QString::fromUtf8(n.given)), QString::fromUtf8(n.name))
            << '"' << n.given << '"';
}

TEST(UlmavinRecords, ShareRoundTripThroughTheChooser)
{
    Host host;
    // A chooser answer nobody here asked for is another page's.
    slothjson::RParticipantsUIOption_t stray;
    // The same value the page uses in its own request, so only the lack of a pending share can
    // make it ignore this answer.
    stray.invitationuioption_t.callinvitation = 4;
    host.bus.push("conferences:schedulemeeting:addressbook", json(stray), "app", 1);
    EXPECT_TRUE(host.bus.sentTo("rrazuvoda:Record:Records:Permission:State").empty());

    host.view->slot_ShareRecord("r1");
    const auto asked = host.bus.sentTo("rrazuvoda:Record:Records:Permission");
    ASSERT_EQ(asked.size(), 1u);
    const auto question = read<slothjson::RMessageIntString_t>(asked[0].data);
    EXPECT_EQ(question.ivalue, 0);
    EXPECT_EQ(question.svalue, "r1");
    EXPECT_EQ(host.view->pendingShareRecord(), "r1");

    // The members who already have the recording. They come back in the chooser's request below,
    // so that it opens with member 7 in it.
    slothjson::RRecordPerminnionMember_t members;
    slothjson::RParticipant_t seven;
    seven.id = 7;
    members.member.participants.push_back(seven);
    host.bus.push("rrazuvoda:Record:Records:Permission", json(members), "app", 0);
    EXPECT_TRUE(host.bus.sentTo("conferences:schedulemeeting:addressbook:show").empty())
        << "action 0 is the immediate reply, not the answer";
    host.bus.push("rrazuvoda:Record:Records:Permission", json(members), "app", 1);
    const auto shown = host.bus.sentTo("conferences:schedulemeeting:addressbook:show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].header.sign, "davevo");
    EXPECT_EQ(shown[0].header.from, "client");
    const auto chooser = read<slothjson::RParticipantsUIOption_t>(shown[0].data);
    EXPECT_EQ(chooser.invitationuioption_t.callinvitation, 4);
    EXPECT_EQ(chooser.invitationuioption_t.parorter, 2);
    ASSERT_EQ(chooser.rparticipants_t.participants.size(), 1u);
    EXPECT_EQ(chooser.rparticipants_t.participants[0].id, 7);

    // Another page's use of the chooser is left alone.
    slothjson::RParticipantsUIOption_t other;
    // A share is pending now, so it is the differing value, 1 instead of 4, that marks the answer
    // as someone else's. The share has to stay pending for the real answer further down.
    other.invitationuioption_t.callinvitation = 1;
    host.bus.push("conferences:schedulemeeting:addressbook", json(other), "app", 1);
    EXPECT_TRUE(host.bus.sentTo("rrazuvoda:Record:Records:Permission:State").empty());

    slothjson::RParticipantsUIOption_t picked;
    picked.invitationuioption_t.callinvitation = 4;
    // Deliberately unsorted: the ids are joined in the order picked, "7,3,12".
    for (int id : {7, 3, 12}) {
        slothjson::RParticipant_t p;
        p.id = id;
        picked.rparticipants_t.participants.push_back(p);
    }
    host.bus.push("conferences:schedulemeeting:addressbook", json(picked), "app", 0);
    auto states = host.bus.sentTo("rrazuvoda:Record:Records:Permission:State");
    ASSERT_EQ(states.size(), 1u);
    auto state = read<slothjson::RRecordPermissionOption_t>(states[0].data);
    EXPECT_EQ(state.recordId, "r1");
    EXPECT_EQ(state.type, "1");
    EXPECT_EQ(state.userIds, "7,3,12");
    EXPECT_TRUE(host.view->pendingShareRecord().empty());
    // The first answer cleared the pending record, so the same answer again finds no request to
    // serve.
    host.bus.push("conferences:schedulemeeting:addressbook", json(picked), "app", 0);
    EXPECT_EQ(host.bus.sentTo("rrazuvoda:Record:Records:Permission:State").size(), 1u)
        << "answered once";

    // Unsharing goes out at once, without the chooser: type "3" and no user ids. The bus was not
    // emptied, so this message is the second one, at index 1.
    host.view->slot_CancelShare("r2");
    states = host.bus.sentTo("rrazuvoda:Record:Records:Permission:State");
    ASSERT_EQ(states.size(), 2u);
    state = read<slothjson::RRecordPermissionOption_t>(states[1].data);
    EXPECT_EQ(state.recordId, "r2");
    EXPECT_EQ(state.type, "3");
    EXPECT_TRUE(state.userIds.empty());
}

TEST(UlmavinRecords, EndingAShareIsConfirmedFirst)
{
    Host host;
    UlmavinPage *page = host.view->page();
    PelmarkRecordParentPage *records = page->recordPage();
    slothjson::RRecords_Response_t list;
    for (std::int64_t id : {1001, 1002}) {
        slothjson::RRecordItem_t item;
        item.recordId = id;
        item.recordIdString = std::to_string(id);
        list.data.list.push_back(item);
    }
    records->setMyRecords(list);
    // "cancel share" of a row's pop-up, as the user chooses it.
    const auto unshare = [&](int row) {
        RMoreWidget *more = records->myRecords()->list()->moreWidget();
        // The row has to be set before the click, since the button itself carries no row.
        more->setRow(row);
        more->cancelShareButton()->click();
    };
    // Asks the bus anew at each call, so every check sees the messages sent up to then.
    auto cancels = [&] { return host.bus.sentTo("rrazuvoda:Record:Records:Permission:State"); };

    unshare(0);
    ASSERT_NE(page->cancelConfirmation(), nullptr);
    EXPECT_TRUE(page->cancelConfirmation()->isVisible());
    EXPECT_TRUE(cancels().empty()) << "nothing before the answer";
    // Two requests before an answer: the second one counts.
    unshare(1);
    EXPECT_EQ(page->pendingCancelRecord(), "1002");
    page->cancelConfirmation()->okButton()->click();
    EXPECT_FALSE(page->cancelConfirmation()->isVisible());
    ASSERT_EQ(cancels().size(), 1u);
    EXPECT_EQ(read<slothjson::RRecordPermissionOption_t>(cancels()[0].data).recordId, "1002");
    EXPECT_TRUE(page->pendingCancelRecord().empty());

    // Both ways of refusing are tried on row 0. The count stays at the one message sent for 1002,
    // and no record is left pending that a later answer could unshare.
    unshare(0);
    page->cancelConfirmation()->cancelButton()->click();
    EXPECT_FALSE(page->cancelConfirmation()->isVisible());
    unshare(0);
    page->cancelConfirmation()->close();
    EXPECT_EQ(cancels().size(), 1u) << "refusing or closing sends nothing";
    EXPECT_TRUE(page->pendingCancelRecord().empty());
    // The accept signal is emitted by hand, with the dialog closed and no record pending, to show
    // that the signal alone does not unshare anything.
    Q_EMIT page->cancelConfirmation()->signal_accept(0, QString());
    EXPECT_EQ(cancels().size(), 1u) << "an answer without a request sends nothing";
}

TEST(UlmavinRecords, DownloadIntoTheChosenFolder)
{
    testsupport::HttpServer server;
    server.route("GET", "/t.txt", testsupport::HttpResponse::text("the transcript"));
    server.route("GET", "/gone.txt", testsupport::HttpResponse::text("gone", 404));
    QTemporaryDir dir;
    Host host;
    std::string address;
    // The address is captured by reference and read when the page asks, so each case below sets
    // its own before starting the download. It travels as JSON inside the response's data, hence
    // the two json() calls.
    host.bus.replies["rrazuvoda:Record:id:downloadurl"] = [&](const slothjson::RMessage_t &m) {
        EXPECT_EQ(read<slothjson::RDownloadRecordRequest_t>(m.data).type, "txt");
        slothjson::RSingleValue_string_t value;
        value.value = address;
        slothjson::RMessageResponse_t response;
        response.result.code = 200;
        response.data = json(value);
        return json(response);
    };
    QString chosen;
    QString suggested;
    UlmavinView::setFileChooser([&](QWidget *, const QString &name) {
        suggested = name;
        return chosen;
    });
    QSignalSpy finished(host.view.get(), &UlmavinView::signal_downloadFinished);
    const QString old = dir.filePath("Weekly202401160905.txt");

    // The cases run in order on one folder and build on each other: the two failures expect the
    // text that the successful downloads before them left in the old file. A 404's body, "gone",
    // must not end up there.
    struct Case
    {
        const char *name;
        std::string url;
        QString choice;
        bool ok;
        // Where the text is expected, which can differ from the choice: "a:b.txt" is saved as
        // "a_b.txt".
        QString file;
        QByteArray content;
    } cases[] = {
        {"saved", server.baseUrl() + "/t.txt", old, true, old, "the transcript"},
        {"overwritten", server.baseUrl() + "/t.txt", old, true, old, "the transcript"},
        {"a failure keeps the old file", server.baseUrl() + "/gone.txt", old, false, old,
         "the transcript"},
        {"no address: nothing fetched", "", old, false, old, "the transcript"},
        {"the name made plain", server.baseUrl() + "/t.txt", dir.filePath("a:b.txt"), true,
         dir.filePath("a_b.txt"), "the transcript"},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Different content goes in first; without it the file left by the "saved" case would pass
        // even if nothing were written.
        if (QByteArray(c.name) == "overwritten") {
            ASSERT_TRUE(writeFile(old, "older"));
        }
        address = c.url;
        chosen = c.choice;
        finished.clear();
        host.view->slot_downloadRecord("task-1", "Weekly", "2024-01-16 09:05:00");
        EXPECT_EQ(suggested, QStringLiteral("Weekly202401160905.txt"));
        // The signal may already have come during the call. wait() only notices a further one and
        // would then run into its timeout, so the count is looked at first.
        ASSERT_TRUE(finished.count() == 1 || finished.wait(30000));
        EXPECT_EQ(finished.at(0).at(0).toBool(), c.ok);
        EXPECT_EQ(readFile(c.file), c.content);
        ASSERT_NE(host.view->page(), nullptr);
    }

    // Cancelled: nothing asked, nothing told.
    chosen.clear();
    // The chooser now returns an empty path, which stands for the user cancelling. The bus and the
    // spy are emptied so that the earlier downloads do not count.
    host.bus.sent.clear();
    finished.clear();
    host.view->slot_downloadRecord("task-1", "Weekly", "2024-01-16 09:05:00");
    EXPECT_TRUE(host.bus.sentTo("rrazuvoda:Record:id:downloadurl").empty());
    EXPECT_EQ(finished.count(), 0);
}
