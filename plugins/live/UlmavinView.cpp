/*
 * Joins the live and record tab page to the message process: requests the page signals become bus
 * messages, and the answers are handed back to the page. Most answers do not come from the sending
 * call but arrive later in slot_messageReceived, which picks the page operation by endpoint; the
 * live domain and the download address are read straight from the reply of the send. The
 * constructor builds the page, and initWidget must follow, because it makes the connections both
 * directions depend on. The last text of each list is kept so that a repeated answer does not
 * rebuild it, and the id of the record being shared is kept across the several messages that
 * sharing takes. Quitting clears both.
 */
#include "plugins/live/UlmavinView.h"

#include "foundation/rest/RDownLoader.h"
#include "foundation/ui/UiHelpers.h"
#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RGroupUniqueId_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RParticipantsUIOption_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/live/LiveMessages.h"
#include "plugins/live/LiveStyle.h"
#include "plugins/live/PelmarkRecordPage.h"
#include "plugins/live/UlmavinPage.h"
#include "qtcore/helpers/RIniSettings.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTranslator>
#include <QVBoxLayout>

namespace RTopic = Zq::RRtc::RTopic;

namespace Lives {

using Messages::decode;
using Messages::encode;

namespace {

UlmavinView::FileChooser &fileChooser()
{
    // One chooser for the whole process, shared by every view. It starts out empty, which makes
    // chooseFile fall back to the Qt dialog.
    static UlmavinView::FileChooser chooser;
    return chooser;
}

QString chooseFile(QWidget *parent, const QString &suggested)
{
    // A chooser that was set replaces the dialog entirely, so no modal loop runs; like the dialog,
    // it says "cancelled" with an empty string.
    if (fileChooser())
        return fileChooser()(parent, suggested);
    // The dialog opens on the desktop folder; value(0) gives an empty string instead of failing
    // when the platform names no such folder.
    QFileDialog dialog(parent, UlmavinView::tr("Please select the file path"),
                       QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggested);
    // A cancelled dialog gives a null string, which slot_downloadRecord takes as "do nothing": no
    // request is sent and no notice shown.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

// Takes effect for all views at once, including those already built. Passing an empty function
// brings the Qt dialog back.
void UlmavinView::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

UlmavinView::UlmavinView(RPluginConfig *config, QWidget *parent)
    : VarnostPluginWidget(parent)
    , m_config(config)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UlmavinView"));
    resize(696, 524);
    setStyleSheet(QString());
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The pages take their texts as they are built and are not translated
    // again: the catalogue must be in place before the first of them.
    installTranslator();
    m_page = new UlmavinPage(this);
    m_page->setObjectName(QStringLiteral("livelistPage"));
    m_layout->addWidget(m_page);
    setWindowTitle(tr("Form"));

    m_ratio = Lomadex::displayRadio();
    setStyleSheet(LiveStyle::sheet(m_ratio));
    m_page->setObjectName(QStringLiteral("UlmavinPage"));
    // Without a configuration m_process stays null; the view still builds and shows its pages, and
    // the slots that send return early.
    if (m_config)
        m_process = m_config->messageProcess();
    // The downloader gets no parent, so the destructor has to release it.
    m_downloader = new RDownLoader;
    m_downloader->setDownCallBack(this);
}

// The downloader and the translator are released with deleteLater and so outlive this object until
// the event loop runs.
UlmavinView::~UlmavinView()
{
    if (m_process)
        disconnect(m_process.data(), &RQtProcess::messageReceived, this,
                   &UlmavinView::slot_messageReceived);
    // A QTranslator takes itself out of the application when it is destroyed, so no
    // removeTranslator is needed here.
    if (m_translator)
        m_translator->deleteLater();
    // The callback must go before deleteLater: a download ending in between would otherwise call
    // into a destroyed view.
    m_downloader->setDownCallBack(nullptr);
    m_downloader->deleteLater();
}

// Null when there was no configuration or the process object is gone, so callers test it before
// each use instead of keeping the pointer.
RQtProcess *UlmavinView::process() const
{
    return m_process.data();
}

// The oldest moment to ask records for, in milliseconds since the epoch, or -1 when days is below
// 1. With days = 1 and now at 172800000 in UTC the result is 86400000.
qint64 UlmavinView::recordsCutOff(int days, const QDateTime &now)
{
    if (days < 1)
        return -1;
    return now.addDays(-days).toMSecsSinceEpoch();
}

// Makes the connections, applies the settings and returns whether the translation catalogue is
// installed. A false result therefore speaks of the catalogue alone: the connections have been
// made by then.
bool UlmavinView::initWidget()
{
    // The cast cuts the fraction off: a ratio of 1.25 gives 12, not 12.5.
    m_layout->setSpacing(int(10 * m_ratio));
    // The unique flag keeps a second call of initWidget from having every bus message handled
    // twice.
    if (m_process)
        connect(m_process.data(), &RQtProcess::messageReceived, this,
                &UlmavinView::slot_messageReceived, Qt::UniqueConnection);

    connect(
        m_page, &UlmavinPage::signal_titleBarButtonClicked, this,
        [this](int flag) { Q_EMIT titleBarClicked(flag); }, Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_livelistWatch, this, &UlmavinView::slot_watchLiveClicked,
            Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_startGlobalSearch, this,
            &UlmavinView::slot_startGlobalSearch, Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_getLiveList, this, &UlmavinView::slot_getLiveList,
            Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_getRecordList, this, &UlmavinView::slot_getRecordList,
            Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_getShareRecordList, this,
            &UlmavinView::slot_getShareRecordList, Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_WatchRecord, this, &UlmavinView::slot_watchRecordClicked,
            Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_createRecorder, this, &UlmavinView::slot_createRecorder,
            Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_downloadRecord, this, &UlmavinView::slot_downloadRecord,
            Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_ShareRecord, this, &UlmavinView::slot_ShareRecord,
            Qt::UniqueConnection);
    connect(m_page, &UlmavinPage::signal_CancelShare, this, &UlmavinView::slot_CancelShare,
            Qt::UniqueConnection);

    Wendrill::RIniSettings settings(Lomadex::getAppConfigPath(QString()) +
                                    QStringLiteral("/zqapp.ini"));
    // The codec has to be set before the first value is read, or non-ASCII text in the file would
    // be read with the default one.
    settings.setIniCodec("UTF-8");
    // The record entry is shown only when the setting is present and true; a missing file or key
    // hides it.
    m_page->setRecordEntryHidden(
        !settings.value(QStringLiteral("/plugin/recordlist"), false).toBool());

    // Usually a no-op, since the constructor has already installed the catalogue; if that failed,
    // this is the second attempt.
    return installTranslator();
}

// May be called repeatedly: after a success it returns at once, and after a failure the next call
// tries again with the same translator object.
bool UlmavinView::installTranslator()
{
    if (m_translatorInstalled)
        return true;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"))
                              ? QStringLiteral("/translations/livelist.zh_CN.qm")
                              : QStringLiteral("/translations/livelist.en_CN.qm"));
    if (!m_translator)
        m_translator = new QTranslator;
    // The order matters: a catalogue that does not load is never installed, and the flag stays
    // false so that a later call can retry.
    m_translatorInstalled =
        m_translator->load(file) && QCoreApplication::installTranslator(m_translator);
    return m_translatorInstalled;
}

QWidget *UlmavinView::secondLevelWidget()
{
    return m_page->listPane();
}

QWidget *UlmavinView::threeLevelWidget()
{
    return m_page->detailPane();
}

// Sends two requests with different ways back: the list arrives later as a kRrazuvodaLiveLives
// message, while the domain is read from the return value of the second send.
void UlmavinView::slot_getLiveList()
{
    // Index 3 goes up before the request, so that the answer's own index, 0 for a filled list or 2
    // for an empty one, replaces it and not the other way round.
    m_page->setLiveStackIndex(3);
    if (!process())
        return;
    slothjson::RLivesRequest_t request;
    request.isUpdate = false;
    request.currentPos = 0;
    request.pageCount = 10;
    Messages::send(process(), RTopic::kRrazuvodaLiveLives, encode(request));
    const QString reply =
        Messages::send(process(), RTopic::kRrazuvodaLiveLivesIdDomain, std::string());
    slothjson::RMessageResponse_t response;
    // A reply that does not read leaves the domain known so far in place.
    if (decode(reply.toStdString(), response))
        m_page->setLiveDomain(response.data);
}

void UlmavinView::slot_getRecordList()
{
    // The second argument selects the list: 0 for the user's own records, 1 for the shared ones.
    // handleRecordList uses the same numbers.
    m_page->setRecordStackIndex(3, 0);
    if (!process())
        return;
    Wendrill::RIniSettings settings(Lomadex::getAppConfigPath(QString()) +
                                    QStringLiteral("/zqapp.ini"));
    settings.setIniCodec("UTF-8");
    slothjson::RRecordRequest_t request;
    // The age limit comes from the settings, 365 days when the key is missing. Text that is no
    // number reads as 0, for which recordsCutOff gives -1.
    request.dateTime =
        recordsCutOff(settings.value(QStringLiteral("/request/recordsday"), 365).toInt(),
                      QDateTime::currentDateTime());
    request.pageSize = 100;
    request.pageCurrent = 1;
    Messages::send(process(), RTopic::kRrazuvodaRecordRecords, encode(request));
}

void UlmavinView::slot_getShareRecordList()
{
    m_page->setRecordStackIndex(3, 1);
    if (!process())
        return;
    slothjson::RRecordRequest_t request;
    // The shared list does not use the configured age limit; its cut-off is a fixed 0.
    request.dateTime = 0;
    request.pageSize = 100;
    request.pageCurrent = 1;
    Messages::send(process(), RTopic::kRrazuvodaRecordingRecordings, encode(request));
}

// Only asks for the play address; the page opens the recording once the kRrazuvodaRecordIdPlayurl
// answer reaches slot_messageReceived.
void UlmavinView::slot_watchRecordClicked(const std::string &recordId)
{
    if (!process())
        return;
    slothjson::RRecordPlayUrlRequest_t request;
    request.recordId = recordId;
    Messages::send(process(), RTopic::kRrazuvodaRecordIdPlayurl, encode(request));
}

void UlmavinView::slot_watchLiveClicked(const std::string &data)
{
    if (!process())
        return;
    // The text is passed on exactly as the page emitted it, without being encoded here.
    Messages::send(process(), RTopic::kRrazuvodaLiveLivesIdPlayingStatus, data, "davevo");
}

void UlmavinView::slot_startGlobalSearch()
{
    if (!process())
        return;
    Messages::send(process(), RTopic::kHomepageGlobalsearch, std::string(), "app", 1);
}

// Accepts decimal digits only and reports failure instead of reading a prefix: "42" gives 42,
// while "", "-5" and "12ab" are refused. On a refusal by length or character id is left untouched.
bool UlmavinView::parseRecordId(const std::string &text, qint64 &id)
{
    // The largest qint64, 9223372036854775807, has 19 digits, so anything longer cannot fit.
    if (text.empty() || text.size() > 19)
        return false;
    // toLongLong alone would also take a sign or surrounding blanks, as in "+12" or " 12"; the
    // digit test keeps these out.
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    bool ok = false;
    // Still needed after the length test: 9999999999999999999 has 19 digits but overflows, which
    // only ok reveals.
    id = QString::fromStdString(text).toLongLong(&ok);
    return ok;
}

// Turns any text into a single file name without folder parts: "a/b:c.txt" becomes "a_b_c.txt".
// Characters are replaced one for one, leading dots are dropped, and an empty result becomes
// "record.txt".
QString UlmavinView::safeFileName(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        // Folders, reserved characters of the common file systems and
        // control characters do not belong in one file name.
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            out += QLatin1Char('_');
        else
            out += c;
    }
    // Blanks first, so " .." and " .name" lose their dots too.
    out = out.trimmed();
    // Trimming after each dot uncovers dots behind blanks: ". .x" becomes ".x" and then "x". A
    // name of dots alone, such as "..", ends up empty and takes the fallback below.
    while (out.startsWith(QLatin1Char('.')))
        out = out.mid(1).trimmed();
    return out.isEmpty() ? QStringLiteral("record.txt") : out;
}

// Suggests a name from the conference name and its start to the minute: "Weekly" with "2030-01-02
// 09:30:00" gives "Weekly203001020930.txt". A start in another format is left out, not reported.
QString UlmavinView::transcriptFileName(const std::string &confName, const std::string &startTime)
{
    const QDateTime start = QDateTime::fromString(QString::fromStdString(startTime),
                                                  QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString time =
        start.isValid() ? start.toString(QStringLiteral("yyyyMMddhhmm")) : QString();
    QString base = QString::fromStdString(confName) + time;
    // Tested before the suffix is added: an empty base would otherwise become ".txt", lose its dot
    // in safeFileName and be saved as "txt".
    if (base.trimmed().isEmpty())
        base = QStringLiteral("record");
    return safeFileName(base + QStringLiteral(".txt"));
}

// The id travels as a number in this request, unlike the other record requests, so it must parse
// in full first. The answer comes back as kRrazuvodaRecordIdCreaterecorder and goes to the page's
// recorderCreated.
void UlmavinView::slot_createRecorder(const std::string &recordId)
{
    qint64 id = 0;
    if (!parseRecordId(recordId, id)) {
        // "12ab" is no record of the service's: asking for record 12 would
        // make another recording's transcript.
        rtraceLog(2, "UlmavinView::slot_createRecorder refused a record id of {0} characters",
                  recordId.size());
        return;
    }
    if (!process())
        return;
    slothjson::RCreateRecorderRequest_t request;
    request.recordId = id;
    Messages::send(process(), RTopic::kRrazuvodaRecordIdCreaterecorder, encode(request), "razuvoda",
                   0, "homepageplugin", "homepageplugin");
}

// Asks the user for the target first and only then the service for the address, so a cancelled
// dialog costs no request.
void UlmavinView::slot_downloadRecord(const std::string &taskId, const std::string &confName,
                                      const std::string &startTime)
{
    const QString chosen = chooseFile(this, transcriptFileName(confName, startTime));
    if (chosen.isEmpty())
        return;
    const QFileInfo target(chosen);
    const QString folder = target.absolutePath();
    // The name is cleaned again because the user may have changed the suggestion; the folder is
    // taken as chosen.
    const QString name = safeFileName(target.fileName());
    // Stays empty when there is no process or when either decoding fails, so the single test below
    // covers all these cases.
    std::string address;
    if (process()) {
        slothjson::RDownloadRecordRequest_t request;
        request.taskId = taskId;
        request.type = "txt";
        const QString reply =
            Messages::send(process(), RTopic::kRrazuvodaRecordIdDownloadurl, encode(request));
        slothjson::RMessageResponse_t response;
        slothjson::RSingleValue_string_t value;
        // The reply is wrapped twice: its data field is itself an encoded text that holds the
        // address.
        if (decode(reply.toStdString(), response) && decode(response.data, value))
            address = value.value;
    }
    if (address.empty()) {
        // Nothing to fetch: the file of that name, if any, stays as it is.
        downLoadFinished(false, tr("The record file does not exist."));
        return;
    }
    // The download's outcome is reported through the callback registered in the constructor.
    m_downloader->downloadFile(QString::fromStdString(address), folder, name);
}

// Reports the end of a download, also when none could be started for want of an address. The user
// sees one of two fixed texts; the detailed message goes out only with the signal.
void UlmavinView::downLoadFinished(bool ok, QString message)
{
    m_page->showNotice(ok ? 1 : 2, ok ? tr("The transcript is saved.")
                                      : tr("The transcript could not be saved."));
    Q_EMIT signal_downloadFinished(ok, message);
}

// First of three steps. This asks who may already see the record; that answer opens the chooser,
// and the chooser's answer sends the new permission. m_pendingShareRecord carries the id through,
// and holds one record at a time: a second share replaces the first.
void UlmavinView::slot_ShareRecord(const std::string &recordId)
{
    if (!process())
        return;
    slothjson::RMessageIntString_t request;
    request.ivalue = 0;
    request.svalue = recordId;
    Messages::send(process(), RTopic::kRrazuvodaRecordRecordsPermission, encode(request));
    m_pendingShareRecord = recordId;
}

void UlmavinView::slot_CancelShare(const std::string &recordId)
{
    if (!process())
        return;
    slothjson::RRecordPermissionOption_t request;
    request.recordId = recordId;
    // The same request type and topic as the last step of sharing, which sends "1" here along with
    // the user ids; cancelling names no users and leaves m_pendingShareRecord alone.
    request.type = "3";
    Messages::send(process(), RTopic::kRrazuvodaRecordRecordsPermissionState, encode(request));
}

// Shared by both record lists; lastText is the caller's memory of the text last shown in that
// list. The page index is set for every answer, the rows only when the text has changed.
void UlmavinView::handleRecordList(const std::string &data, int list, std::string &lastText)
{
    slothjson::RRecords_Response_t response;
    // Only a list the service gave carries its "200": an answer that does
    // not read, or the business's list while none has come (the service
    // refused or answered what could not be read), is not an empty list.
    // The page says the list could not be loaded.
    if (!decode(data, response) || response.result.code != "200") {
        rtraceLog(3, "UlmavinView::handleRecordList: the recordings could not be loaded ({0})",
                  response.result.code);
        // lastText is not touched on a failure: the rows already built still match it, so the same
        // good answer coming again only has to switch the index back.
        m_page->setRecordStackIndex(PelmarkRecordPage::RecordFailed, list);
        return;
    }
    // Must come before the repeat test: requesting the list has put index 3 up, and an unchanged
    // answer still has to replace it.
    m_page->setRecordStackIndex(response.data.list.empty() ? PelmarkRecordPage::RecordEmpty
                                                           : PelmarkRecordPage::RecordList,
                                list);
    if (data == lastText)
        return;
    lastText = data;
    if (list == 0)
        m_page->updateMyRecordList(response);
    else
        m_page->updateShareRecordList(response);
}

// Handles every message of the process: text that is no envelope and endpoints not named below are
// ignored. Some branches also require action 1, held in update, and skip other messages on the
// same endpoint.
void UlmavinView::slot_messageReceived(const std::string &message)
{
    slothjson::RMessage_t envelope;
    if (!decode(message, envelope))
        return;
    const std::string &endpoint = envelope.header.endpoint;
    const bool update = envelope.header.action == 1;
    const std::string &data = envelope.data;

    if (endpoint == RTopic::kRrazuvodaLiveLives) {
        qDebug() << "UlmavinView::slot_messageReceived";
        slothjson::RLives_Response_t response;
        if (!decode(data, response))
            return;
        // Set even for a repeated text, because slot_getLiveList has switched the page to index 3
        // in the meantime.
        m_page->setLiveStackIndex(response.data.list.empty() ? 2 : 0);
        if (data != m_lastLiveText) {
            m_lastLiveText = data;
            m_page->updateLiveList(response);
        }
    } else if (endpoint == RTopic::kRrazuvodaRecordRecords) {
        handleRecordList(data, 0, m_lastMyRecordText);
    } else if (endpoint == RTopic::kRrazuvodaRecordingRecordings) {
        // Unlike the user's own list above, the shared list is taken only from messages with
        // action 1.
        if (update)
            handleRecordList(data, 1, m_lastShareRecordText);
    } else if (endpoint == RTopic::kRrazuvodaRecordIdPlayurl) {
        slothjson::RRecordPlayUrl_Response_t response;
        if (decode(data, response))
            m_page->openRecordPlayPage(response);
    } else if (endpoint == RTopic::kRrazuvodaRecordIdCreaterecorder) {
        slothjson::RRCreateRecorder_Response_t response;
        if (decode(data, response))
            m_page->recorderCreated(response);
    } else if (endpoint == RTopic::kHomepageSearchitemclicked) {
        slothjson::RGroupUniqueId_t item;
        if (!decode(data, item))
            return;
        // The search result carries its row as text; anything that is not a number selects row 0.
        bool ok = false;
        int row = QString::fromStdString(item.uniqueid).toInt(&ok);
        if (!ok)
            row = 0;
        if (item.group == "liveinfo")
            m_page->showLiveItem(row);
        else if (item.group == "recordsinfo" && item.parentid == "myrecord")
            m_page->showMyRecordItem(row);
        else if (item.group == "recordsinfo" && item.parentid == "sharerecord")
            m_page->showShareRecordItem(row);
    } else if (endpoint == RTopic::kRrazuvodaLiveLivesIdStatusChange) {
        LiveState state;
        // State 0 is handled as the end of the live; other states on this endpoint change nothing.
        if (parseLiveState(data, state) && state.state == 0) {
            m_page->liveStopped(state.confid);
            m_page->clearPasswordInput();
        }
    } else if (endpoint == RTopic::kConferencesIdStatesLiveChange) {
        if (!update)
            return;
        // The page gets the raw text for every state; a state of 0 is then treated as a stop as
        // well, just as on the status endpoint above.
        m_page->liveStateChanged(data);
        LiveState state;
        if (parseLiveState(data, state) && state.state == 0) {
            m_page->liveStopped(state.confid);
            m_page->clearPasswordInput();
        }
    } else if (endpoint == RTopic::kConferencesIdStatesRecordTransfer) {
        if (update)
            m_page->recordTransferred(data);
    } else if (endpoint == RTopic::kRrazuvodaRecordRecordsPermission) {
        // Only the answer to this view's own sharing question opens the
        // chooser.
        if (!update || m_pendingShareRecord.empty() || !process())
            return;
        slothjson::RRecordPerminnionMember_t members;
        slothjson::RParticipantsUIOption_t chooser;
        // If the members cannot be read, the chooser still opens, with nobody preselected.
        if (decode(data, members))
            chooser.rparticipants_t.participants = members.member.participants;
        // This 4 marks the chooser as opened for record sharing: the address book branch below
        // accepts only answers that carry the same value, so the two must change together.
        chooser.invitationuioption_t.callinvitation = 4;
        chooser.invitationuioption_t.parorter = 2;
        Messages::send(process(), RTopic::kConferencesSchedulemeetingAddressbookShow,
                       encode(chooser), "razuvoda", 0, "davevo", "client");
    } else if (endpoint == RTopic::kConferencesSchedulemeetingAddressbook) {
        slothjson::RParticipantsUIOption_t chosen;
        // The chooser serves other pages too; an answer nobody here asked
        // for is theirs.
        if (!decode(data, chosen) || chosen.invitationuioption_t.callinvitation != 4 ||
            m_pendingShareRecord.empty() || !process())
            return;
        QStringList ids;
        // The ids go out as one comma-separated text: participants 7 and 12 become "7,12". With
        // nobody chosen the text is empty and the request is still sent.
        for (const auto &p : chosen.rparticipants_t.participants)
            ids << QString::number(p.id);
        slothjson::RRecordPermissionOption_t request;
        request.recordId = m_pendingShareRecord;
        request.type = "1";
        request.userIds = ids.join(QLatin1Char(',')).toStdString();
        Messages::send(process(), RTopic::kRrazuvodaRecordRecordsPermissionState, encode(request));
        // Ends the sharing: with no id pending, further permission or address book answers are
        // ignored until the next share.
        m_pendingShareRecord.clear();
    } else if (endpoint == RTopic::kHomepageQuit) {
        // A sharing left half done must not be completed by a chooser answer that arrives after
        // the user has quit.
        m_pendingShareRecord.clear();
        // The next user's lists must not be taken for repeats of this one's.
        m_lastLiveText.clear();
        m_lastMyRecordText.clear();
        m_lastShareRecordText.clear();
        m_page->resetPages();
    }
}

} // namespace Lives
