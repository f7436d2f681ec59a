// libFuzzer target over the meeting program's readers of the service's
// pushes and of the captions they carry; the first byte picks the reader,
// the rest is the text:
//
// - even: a push of the service as the room hands it to the main screen's
//   business (RMainScreenBusiness::slot_PushServerMgr), whose subtitle view
//   is the real captions component, switched on by the chair. The host is
//   told of the push exactly when it is a JSON object that is no invitation
//   to a meeting, and told it as it came.
// - odd: a caption as the component reads it
//   (RRealtimesubtitleComponent::insertSubtitle): a line is added exactly for
//   a JSON object that names no other conference than the meeting's, with
//   the object's speech as its text.
// Either way the panel never holds more than its two rows of lines.
#include "fuzz/support/FuzzScratch.h"

#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RealTimeSubTitleWgt.h"
#include "meetingui/chat/realtimeItem.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RMainScreenBusiness;
using Zq::RDaveVOView::RRealtimesubtitleComponent;

namespace {

constexpr const char *kConference = "900000000001";

// What the business hands on to the host.
class Host : public ZQPaasEngineCallBack
{
public:
    void joinMeetingCallback(zqpaas::RResult, const zqpaas::RRoomInfo &) override {}
    void leaveMeetingCallback(zqpaas::RResult) override {}
    void endMeetingCallback(zqpaas::RResult) override {}
    void showInviteWgtCallback(std::string) override {}
    void pushServerRecvMsgCallback(const std::string &m) override { pushes.push_back(m); }
    void pushServerIsConnectedCallback(bool) override {}
    void cancelAppQuitConferenceCallback() override {}
    std::vector<std::string> pushes;
};

void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

struct Meeting
{
    Meeting()
    {
        RRealtimesubtitleComponent::MeetingFacts facts;
        facts.confId = [] { return std::string(kConference); };
        facts.localUserId = [] { return 5001; };
        captions.setMeetingFacts(facts);
        captions.signal_getIsChair.connect([](bool &answer) { answer = true; });
        bar = new QWidget(&main);
        if (!captions.getHomePageButton(bar) || !captions.getMoreHomePageButton(bar))
            std::abort();
        captions.onSubTitleButtonClicked();
        if (!captions.isSubTitleOpen() || !captions.panel())
            std::abort();
        param->subtitleView = &captions;
        param->engineCallBack = &host;
        business.setSettingsPath(QString::fromStdString(fuzzsupport::scratchSubdir("settings")) +
                                 QStringLiteral("/davevo.ini"));
        business.init(param);
    }
    // Lines since the panel was last cleared, and their texts.
    int lines() const { return captions.panel()->lines().size(); }
    QString lastText() const
    {
        realtimeItem *line = captions.panel()->currentLine();
        return line ? line->text() : QString();
    }

    QWidget main;
    QWidget *bar = nullptr;
    RRealtimesubtitleComponent captions;
    Host host;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RMainScreenBusiness business;
};

Meeting *g_meeting = nullptr;

// Whether the component takes the text as a line.
bool takesCaption(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonValue conf = doc.object().value(QStringLiteral("confid_str"));
    return !conf.isString() || conf.toString() == QLatin1String(kConference);
}

void caption(const std::string &input)
{
    Meeting &m = *g_meeting;
    m.captions.slot_msgTimeout(); // an empty panel, a new line next
    const QString text = QString::fromStdString(input);
    m.captions.insertSubtitle(text);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool taken = takesCaption(text);
    if (m.lines() != (taken ? 1 : 0))
        std::abort();
    if (taken) {
        const QJsonValue speech =
            QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("speech"));
        if (m.lastText() != (speech.isString() ? speech.toString() : QString()))
            std::abort();
    }
}

void push(const std::string &message)
{
    Meeting &m = *g_meeting;
    m.host.pushes.clear();
    m.business.slot_PushServerMgr(message);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(message), &error);
    const bool object = error.error == QJsonParseError::NoError && doc.isObject();
    const bool toHost =
        object && doc.object().value(QStringLiteral("type")).toString() != "InviteToMeeting";
    if (m.host.pushes != (toHost ? std::vector<std::string>{message} : std::vector<std::string>{}))
        std::abort();
    if (m.lines() > 2)
        std::abort();
    // A transcription error closes the captions: the next input finds them
    // open again.
    if (!m.captions.isSubTitleOpen()) {
        m.captions.onSubTitleButtonClicked();
        if (!m.captions.isSubTitleOpen())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUENLOR_APP_DIR", fuzzsupport::scratchSubdir("program").c_str());
    static int argc = 1;
    static char name[] = "MeetingPushesFuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    g_meeting = new Meeting;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    if (data[0] % 2 == 0)
        push(text);
    else
        caption(text);
    return 0;
}
