#include "plugins/live/UlmavinView.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RGroupUniqueId_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRecords_Response_t.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/live/LiveMessages.h"
#include "plugins/live/LiveStyle.h"
#include "plugins/live/UlmavinPage.h"

#include <QApplication>
#include <QDebug>
#include <QSettings>
#include <QTextCodec>
#include <QTranslator>
#include <QVBoxLayout>

namespace Lives {

using Messages::decode;
using Messages::encode;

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
    m_page = new UlmavinPage(this);
    m_page->setObjectName(QStringLiteral("livelistPage"));
    m_layout->addWidget(m_page);
    setWindowTitle(tr("Form"));

    m_ratio = Lomadex::displayRadio();
    setStyleSheet(LiveStyle::sheet(m_ratio));
    m_page->setObjectName(QStringLiteral("UlmavinPage"));
    if (m_config)
        m_process = m_config->messageProcess();
}

UlmavinView::~UlmavinView()
{
    if (m_process)
        disconnect(m_process.data(), &RQtProcess::messageReceived, this,
                   &UlmavinView::slot_messageReceived);
    if (m_translator)
        m_translator->deleteLater();
}

RQtProcess *UlmavinView::process() const
{
    return m_process.data();
}

qint64 UlmavinView::recordsCutOff(int days, const QDateTime &now)
{
    if (days < 1)
        return -1;
    return now.addDays(-days).toMSecsSinceEpoch();
}

bool UlmavinView::initWidget()
{
    m_layout->setSpacing(int(10 * m_ratio));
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

    QSettings settings(Lomadex::getAppConfigPath(QString()) + QStringLiteral("/zqapp.ini"),
                       QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    m_page->setRecordEntryHidden(
        !settings.value(QStringLiteral("/plugin/recordlist"), false).toBool());

    const QString file = QCoreApplication::applicationDirPath() +
                         (Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"))
                              ? QStringLiteral("/translations/livelist.zh_CN.qm")
                              : QStringLiteral("/translations/livelist.en_CN.qm"));
    if (!m_translator)
        m_translator = new QTranslator;
    return m_translator->load(file) && QCoreApplication::installTranslator(m_translator);
}

QWidget *UlmavinView::secondLevelWidget()
{
    return m_page->listPane();
}

QWidget *UlmavinView::threeLevelWidget()
{
    return m_page->detailPane();
}

void UlmavinView::slot_getLiveList()
{
    m_page->setLiveStackIndex(3);
    if (!process())
        return;
    slothjson::RLivesRequest_t request;
    request.isUpdate = false;
    request.currentPos = 0;
    request.pageCount = 10;
    Messages::send(process(), "rrazuvoda:live:lives", encode(request));
    const QString reply =
        Messages::send(process(), "rrazuvoda:live:lives:id:domain", std::string());
    slothjson::RMessageResponse_t response;
    if (decode(reply.toStdString(), response))
        m_page->setLiveDomain(response.data);
}

void UlmavinView::slot_getRecordList()
{
    m_page->setRecordStackIndex(3, 0);
    if (!process())
        return;
    QSettings settings(Lomadex::getAppConfigPath(QString()) + QStringLiteral("/zqapp.ini"),
                       QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    slothjson::RRecordRequest_t request;
    request.dateTime =
        recordsCutOff(settings.value(QStringLiteral("/request/recordsday"), 365).toInt(),
                      QDateTime::currentDateTime());
    request.pageSize = 100;
    request.pageCurrent = 1;
    Messages::send(process(), "rrazuvoda:Record:Records", encode(request));
}

void UlmavinView::slot_getShareRecordList()
{
    m_page->setRecordStackIndex(3, 1);
    if (!process())
        return;
    slothjson::RRecordRequest_t request;
    request.dateTime = 0;
    request.pageSize = 100;
    request.pageCurrent = 1;
    Messages::send(process(), "rrazuvoda:recording:recordings", encode(request));
}

void UlmavinView::slot_watchRecordClicked(const std::string &recordId)
{
    if (!process())
        return;
    slothjson::RRecordPlayUrlRequest_t request;
    request.recordId = recordId;
    Messages::send(process(), "rrazuvoda:Record:id:playurl", encode(request));
}

void UlmavinView::slot_watchLiveClicked(const std::string &data)
{
    if (!process())
        return;
    Messages::send(process(), "rrazuvoda:live:lives:id:playing_status", data, "davevo");
}

void UlmavinView::slot_startGlobalSearch()
{
    if (!process())
        return;
    Messages::send(process(), "homepage:globalsearch", std::string(), "app", 1);
}

void UlmavinView::handleRecordList(const std::string &data, int list, std::string &lastText)
{
    slothjson::RRecords_Response_t response;
    if (!decode(data, response))
        return;
    m_page->setRecordStackIndex(response.data.list.empty() ? 2 : 0, list);
    if (data == lastText)
        return;
    lastText = data;
    if (list == 0)
        m_page->updateMyRecordList(response);
    else
        m_page->updateShareRecordList(response);
}

void UlmavinView::slot_messageReceived(const std::string &message)
{
    slothjson::RMessage_t envelope;
    if (!decode(message, envelope))
        return;
    const std::string &endpoint = envelope.header.endpoint;
    const bool update = envelope.header.action == 1;
    const std::string &data = envelope.data;

    if (endpoint == "rrazuvoda:live:lives") {
        qDebug() << "UlmavinView::slot_messageReceived";
        slothjson::RLives_Response_t response;
        if (!decode(data, response))
            return;
        m_page->setLiveStackIndex(response.data.list.empty() ? 2 : 0);
        if (data != m_lastLiveText) {
            m_lastLiveText = data;
            m_page->updateLiveList(response);
        }
    } else if (endpoint == "rrazuvoda:Record:Records") {
        handleRecordList(data, 0, m_lastMyRecordText);
    } else if (endpoint == "rrazuvoda:recording:recordings") {
        if (update)
            handleRecordList(data, 1, m_lastShareRecordText);
    } else if (endpoint == "rrazuvoda:Record:id:playurl") {
        slothjson::RRecordPlayUrl_Response_t response;
        if (decode(data, response))
            m_page->openRecordPlayPage(response);
    } else if (endpoint == "rrazuvoda:Record:id:createrecorder") {
        slothjson::RRCreateRecorder_Response_t response;
        if (decode(data, response))
            m_page->recorderCreated(response);
    } else if (endpoint == "homepage:searchitemclicked") {
        slothjson::RGroupUniqueId_t item;
        if (!decode(data, item))
            return;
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
    } else if (endpoint == "rrazuvoda:live:lives:id:status_change") {
        LiveState state;
        if (parseLiveState(data, state) && state.state == 0) {
            m_page->liveStopped(state.confid);
            m_page->clearPasswordInput();
        }
    } else if (endpoint == "conferences:id:states:live:change") {
        if (!update)
            return;
        m_page->liveStateChanged(data);
        LiveState state;
        if (parseLiveState(data, state) && state.state == 0) {
            m_page->liveStopped(state.confid);
            m_page->clearPasswordInput();
        }
    } else if (endpoint == "conferences:id:states:record:transfer") {
        if (update)
            m_page->recordTransferred(data);
    } else if (endpoint == "homepage:quit") {
        // The next user's lists must not be taken for repeats of this one's.
        m_lastLiveText.clear();
        m_lastMyRecordText.clear();
        m_lastShareRecordText.clear();
        m_page->resetPages();
    }
}

} // namespace Lives
