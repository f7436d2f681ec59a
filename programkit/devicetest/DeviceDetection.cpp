#include "programkit/devicetest/DeviceDetection.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RAudioDeviceInfos_t.h"
#include "messages/RDeviceNameList_t.h"
#include "messages/RHandOper_t.h"
#include "messages/RMessageBoolBool_t.h"
#include "messages/RMessageBoolString_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessage_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RServerDomainInfo_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "programkit/devicetest/RCameraDetection.h"
#include "programkit/devicetest/RMicDetection.h"
#include "programkit/devicetest/RSpeakerDetection.h"
#include "programkit/devicetest/RSystemDetection.h"
#include "programkit/messagetool/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>

namespace RTopic = Zq::RRtc::RTopic;

// The style sheets live in this static library; the module that links it
// must register them (outside any namespace).
static void initDeviceDetectionResources()
{
    Q_INIT_RESOURCE(devicedetection);
}

namespace {

QStringList names(const slothjson::RAudioDevices_t &devices)
{
    QStringList out;
    for (const auto &device : devices.audioDevices)
        out << QString::fromStdString(device.name);
    return out;
}

// A record that fails to decode counts as its defaults: members read before
// the failing one must not steer a page from a message judged bad.
template <typename T> T decodedOrDefaults(const std::string &data)
{
    T value;
    if (!slothjson::load_from_string(data, value))
        value = T();
    return value;
}

QStringList toList(const std::vector<std::string> &texts)
{
    QStringList out;
    for (const std::string &t : texts)
        out << QString::fromStdString(t);
    return out;
}

} // namespace

DeviceDetection::DeviceDetection(RPluginConfig *config, QWidget *parent)
    : QWidget(parent)
    , m_process(config ? config->messageProcess() : nullptr)
{
    initDeviceDetectionResources();
    setObjectName(QStringLiteral("DeviceDetection"));
    QString icon;
    if (RAppCustomConfig *custom = RAppCustomConfig::getInstance())
        icon = QString::fromStdString(custom->iconPath());
    setWindowIcon(QIcon(Lomadex::getAppPath() + QDir::separator() + icon));
    loadTranlateFile();
    setWindowTitle(tr("device detection"));
    // A window of its own with the kit's title strip and close; painted
    // opaque from its style sheet, so no desktop without a compositor shows
    // the window behind through its edges.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground, false);

    auto *frame = new QVBoxLayout(this);
    // A frameless window draws its own edge (the style sheet's border): the
    // contents stay inside it.
    frame->setContentsMargins(1, 1, 1, 1);
    frame->setSpacing(0);
    m_titleBar = new RNomalTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    // The strip paints its own white (the style sheet's): nothing of it
    // rests on the window's background being drawn first.
    m_titleBar->setAttribute(Qt::WA_StyledBackground);
    m_titleBar->setTitleText(windowTitle());
    m_titleBar->setWindowIconVisible(false);
    m_titleBar->setMinButtonVisible(false);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(m_titleBar, {m_titleBar->minButton(), m_titleBar->closeButton()},
                      Lomadex::displayRadio());
    frame->addWidget(m_titleBar);
    auto *layout = new QHBoxLayout;
    frame->addLayout(layout, 1);
    m_pages = new QListWidget(this);
    m_pages->setObjectName(QStringLiteral("pageList"));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("pageStack"));
    m_system = new RSystemDetection(m_stack);
    m_camera = new RCameraDetection(m_stack);
    m_speaker = new RSpeakerDetection(m_stack);
    m_mic = new RMicDetection(m_stack);
    for (QWidget *page : std::initializer_list<QWidget *>{m_system, m_camera, m_speaker, m_mic})
        m_stack->addWidget(page);
    m_pages->addItems({tr("system detection"), tr("Camera detection"), tr("Speaker detection"),
                       tr("Microphone detection")});
    layout->addWidget(m_pages);
    layout->addWidget(m_stack, 1);
    applyStyleSheet();
}

DeviceDetection::~DeviceDetection()
{
    // No frame may reach the camera page's stream while the page goes.
    m_previewShown.store(false);
    m_stream.store(nullptr);
    // Deleting a translator takes it out of the application.
    delete m_translator;
}

void DeviceDetection::applyStyleSheet()
{
    const float ratio = Lomadex::displayRadio();
    const QString path = (ratio == 1.5f ? QStringLiteral(":/qss/%1/devicedetectionHD.qss")
                                        : QStringLiteral(":/qss/%1/devicedetection.qss"))
                             .arg(Lomadex::getAppUiStyleQss());
    QFile file(path);
    setStyleSheet(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}

bool DeviceDetection::loadTranlateFile()
{
    delete m_translator;
    m_translator = new QTranslator;
    // The language the user chose, from the program's own folder.
    const bool chinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    const QString path = Lomadex::getAppPath() +
                         (chinese ? QStringLiteral("/translations/devicedetection.zh_CN.qm")
                                  : QStringLiteral("/translations/devicedetection.en_CN.qm"));
    m_translationPath.clear();
    if (!m_translator->load(path))
        return false;
    m_translationPath = path;
    QCoreApplication::installTranslator(m_translator);
    return true;
}

void DeviceDetection::initWidget()
{
    getSystemInfo();
    if (m_process)
        connect(m_process.data(), &RQtProcess::messageReceived, this,
                &DeviceDetection::slot_messageReceived, Qt::UniqueConnection);
    // The first page is the system page just asked for.
    if (m_pages->currentRow() < 0) {
        m_pages->setCurrentRow(0);
        m_stack->setCurrentIndex(0);
    }
    connect(m_pages, &QListWidget::currentRowChanged, this, &DeviceDetection::showPage,
            Qt::UniqueConnection);
    connect(m_camera, &RCameraDetection::signal_selectCamera, this,
            qOverload<const QString &>(&DeviceDetection::signal_selectCameraChanged),
            Qt::UniqueConnection);
    connectAudioPages();
}

void DeviceDetection::showPage(int index)
{
    if (index < 0 || index >= m_stack->count())
        return;
    m_stack->setCurrentIndex(index);
    if (m_pages->currentRow() != index)
        m_pages->setCurrentRow(index);
    if (m_stack->currentWidget() == m_system)
        getSystemInfo();
}

void DeviceDetection::setAudioOutputDevices(const slothjson::RAudioDevices_t &devices)
{
    if (m_speaker)
        m_speaker->setDevices(names(devices));
}

void DeviceDetection::setAudioInputDevices(const slothjson::RAudioDevices_t &devices)
{
    if (m_mic)
        m_mic->setDevices(names(devices));
}

void DeviceDetection::setCurrentAudioOutputDevice(const QString &name)
{
    if (m_speaker)
        m_speaker->setCurrentDevice(name);
}

void DeviceDetection::setCurrentAudioInputDevice(const QString &name)
{
    if (m_mic)
        m_mic->setCurrentDevice(name);
}

QString DeviceDetection::send(const char *endpoint, const char *to)
{
    using Zq::RMessage::RMessageTool;
    const slothjson::RMessage_t message =
        RMessageTool::make_msg(RMessageTool::make_msg_header("davevo", endpoint, to, "client",
                                                             Zq::RMessage::eMessageSchemaPlain, 0),
                               std::string());
    std::string text;
    slothjson::dump_to_string(message, text);
    return m_process ? m_process->sendMessage(text) : QString();
}

void DeviceDetection::getSystemInfo()
{
    // In a meeting no plug-in process answers: the account and addresses
    // the meeting gave stay (emptying them here lost them whenever the
    // system page was shown).
    if (!m_process) {
        if (m_system)
            m_system->refreshRows();
        return;
    }
    if (m_system) {
        m_system->resetRows();
        m_system->refreshRows();
    }
    slothjson::RPersonalInfo_t personal;
    if (slothjson::load_from_string(
            send(RTopic::kRrazuvodaRappActionPersonalinfo, "davevo").toUtf8().toStdString(),
            personal) &&
        m_system)
        m_system->setAccount(QString::fromStdString(personal.reqaccount));
    slothjson::RServerDomainInfo_t server;
    if (slothjson::load_from_string(
            send(RTopic::kRrazuvodaRappActionServerinfo, "davevo").toUtf8().toStdString(),
            server) &&
        m_system) {
        const auto &info = server.server_info;
        const QString addr = QString::fromStdString(info.addr);
        m_system->setServer(addr);
        if (info.proxyadd.empty() || server.domain_info == info.addr)
            m_system->setProxyServer(tr("unused"));
        else
            m_system->setProxyServer(QString::fromStdString(info.proxyadd) + QLatin1Char('@') +
                                     QString::fromStdString(info.confcompanyid));
        m_system->startNetworkTest(addr, QString::fromStdString(info.proxyadd));
    }
    send(RTopic::kActionDeviceCameras, "razuvoda");
}

void DeviceDetection::slot_messageReceived(std::string text)
{
    slothjson::RMessage_t message;
    slothjson::load_from_string(text, message);
    const std::string &endpoint = message.header.endpoint;
    const auto action = message.header.action;
    // The endpoint only: some answers on the bus carry the login token.
    qDebug().noquote() << "DeviceDetection::slot_messageReceived"
                       << QString::fromStdString(endpoint);
    const std::string &data = message.data;

    if (endpoint == RTopic::kActionDeviceCameras) {
        slothjson::RDeviceNameList_t list;
        if (slothjson::load_from_string(data, list) && m_camera) {
            m_camera->showCameraView(!list.namelist.empty());
            m_camera->updateCameraDevices(toList(list.namelist), toList(list.uniqueNameList));
            m_camera->setCurrentCameraDevice(QString::fromStdString(list.currentName), false);
        }
    } else if (endpoint == RTopic::kActionDeviceAudiosoutIdVolume && action == 0) {
        if (m_speaker && m_speaker->isVisible()) {
            const auto value = decodedOrDefaults<slothjson::RSingleValue_int_t>(data);
            m_speaker->setVolume(value.value);
        }
    } else if (endpoint == RTopic::kActionDeviceSpeaktest && action == 1) {
        if (m_speaker) {
            const auto value = decodedOrDefaults<slothjson::RMessageIntString_t>(data);
            m_speaker->setTestState(true, value.ivalue != 0);
        }
    } else if (endpoint == RTopic::kActionDeviceAudiosoutId && action == 1) {
        if (m_speaker)
            m_speaker->setCurrentDevice(QString::fromStdString(data));
    } else if (endpoint == RTopic::kActionDeviceAudiosoutIdVolume && action == 1) {
        if (message.header.from == "devicedetectionplugin" && m_speaker) {
            const auto value = decodedOrDefaults<slothjson::RSingleValue_int_t>(data);
            m_speaker->setVolume(value.value);
        }
    } else if (endpoint == RTopic::kActionDeviceMictest && action == 1) {
        if (m_mic) {
            const auto value = decodedOrDefaults<slothjson::RHandOper_t>(data);
            m_mic->setTestState(true, value.bvalue);
            qDebug() << "MIC_TEST eUpdate " << value.ivalue;
            m_mic->onMicVolumeVoice(value.ivalue);
        }
    } else if (endpoint == RTopic::kActionDeviceAudiosinId && action == 1) {
        if (m_mic)
            m_mic->setCurrentDevice(QString::fromStdString(data));
    } else if (endpoint == RTopic::kActionDeviceAudiochange && action == 1) {
        slothjson::RAudioDeviceInfos_t infos;
        if (slothjson::load_from_string(data, infos)) {
            setAudioOutputDevices(infos.outputDevices);
            setCurrentAudioOutputDevice(QString::fromStdString(infos.outputDevices.currentDevice));
            setAudioInputDevices(infos.inputDevices);
            setCurrentAudioInputDevice(QString::fromStdString(infos.inputDevices.currentDevice));
        }
    } else if (endpoint == RTopic::kActionDeviceCamerasId && action == 1) {
        slothjson::RMessageBoolString_t value;
        if (slothjson::load_from_string(data, value) && m_camera)
            m_camera->setCurrentCameraDevice(QString::fromStdString(value.vvalue), value.kvalue);
    } else if (endpoint == RTopic::kHomepageQuit) {
        if (m_system)
            m_system->stopNetworkTest();
    } else if (endpoint == RTopic::kActionDeviceSpeaktest && action == 0) {
        const auto value = decodedOrDefaults<slothjson::RMessageBoolBool_t>(data);
        if (m_speaker)
            m_speaker->setTestState(true, value.bvalue);
        if (m_mic)
            m_mic->setTestState(true, value.kvalue);
    }
}
