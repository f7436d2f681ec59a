#include "meetingui/settings/Acquen.h"

#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/settings/RPanelGeneralSetting.h"
#include "meetingui/settings/RSystemSettingGenColorWgt.h"
#include "meetingui/settings/SystemSettingAudioSetting.h"
#include "meetingui/settings/SystemSettingGraphicButton.h"
#include "meetingui/settings/SystemSettingVideoSetting.h"
#include "meetingui/sharing/RPanelMeetingShareSetting.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RPublicTitleBarWidget.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>

using Zq::RDaveVOView::SystemSettingGraphicButton;

using Zq::RDaveVOView::RPanelMeetingShareSetting;

namespace {

// The meeting window's panel look, written for ratio 1.0 and grown with the
// dialog on a wider screen: white, a hairline edge, a padded caption over a
// page list, rounded fields and outlined buttons.
const char kDialogSheet[] = R"(
#Acquen { background: #FFFFFF; border: 1px solid #E5E6E8; }
#Acquen QLabel { color: #303133; font-size: 13px; }
#Acquen RPublicTitleBarWidget#rtitleBar { background: #FFFFFF; border-bottom: 1px solid #E5E6E8; }
#Acquen RPublicTitleBarWidget#rtitleBar QLabel#labelTitle { color: #303133; font-size: 14px;
  font-weight: 500; }
#Acquen RPublicTitleBarWidget#rtitleBar QPushButton { background: transparent; border: none;
  min-width: 28px; min-height: 28px; padding: 0; margin-right: 8px; }
#Acquen RPublicTitleBarWidget#rtitleBar QPushButton:hover { background: #F2F3F5; border-radius: 4px; }
#Acquen QFrame#tabframe { background: #F7F8FA; border-right: 1px solid #E5E6E8; }
#Acquen QFrame#tabframe QFrame#frame { background: transparent; border: none; }
#Acquen QFrame#tabframe QFrame#frame[MouseState="Hover"] { background: #EEF0F3; }
#Acquen QFrame#tabframe QFrame#frame[MouseState="Select"] { background: #EDF3FF;
  border-left: 3px solid #2576FF; }
#Acquen QFrame#tabframe QLabel#textLabel { color: #606266; font-size: 14px; padding-left: 4px; }
#Acquen QFrame#tabframe QLabel#textLabel[MouseState="Select"] { color: #2576FF; }
#Acquen QStackedWidget#stackedWidget { background: #FFFFFF; }
#Acquen QStackedWidget#stackedWidget QWidget { background: #FFFFFF; }
#Acquen QScrollArea { border: none; }
#Acquen QLabel#label_callingset, #Acquen QLabel#label_codeability, #Acquen QLabel#label_pollset,
#Acquen QLabel#label_meetingnikename, #Acquen QLabel#label_persondress { color: #303133;
  font-size: 14px; font-weight: 500; }
#Acquen QComboBox { background: #FFFFFF; color: #303133; font-size: 13px;
  border: 1px solid #DCDFE6; border-radius: 4px; padding: 0 8px; min-height: 28px; }
#Acquen QComboBox:hover, #Acquen QComboBox:focus { border-color: #2576FF; }
#Acquen QComboBox:disabled { color: #C0C3C8; background: #F5F7FA; }
#Acquen QComboBox::drop-down { border: none; width: 24px; }
#Acquen QComboBox::down-arrow { image: url(:/quenlor/icons/meeting-dropdown-arrow.svg);
  width: 16px; height: 16px; }
#Acquen QComboBox QAbstractItemView { background: #FFFFFF; color: #303133;
  border: 1px solid #E5E6E8; outline: none; selection-background-color: #EDF3FF;
  selection-color: #2576FF; }
#Acquen QPushButton { background: #FFFFFF; color: #303133; font-size: 13px;
  border: 1px solid #D9DDE4; border-radius: 4px; min-height: 26px; padding: 0 12px; }
#Acquen QPushButton:hover { color: #2576FF; border-color: #2576FF; }
#Acquen QPushButton:pressed { background: #EDF3FF; }
#Acquen QPushButton:disabled { color: #C0C3C8; border-color: #E5E6E8; }
#Acquen QToolButton { background: transparent; border: none; }
#Acquen QToolButton#toolButton_detspeaker, #Acquen QToolButton#toolButton_detmicrophone {
  background: #FFFFFF; color: #303133; font-size: 13px; border: 1px solid #D9DDE4;
  border-radius: 4px; }
#Acquen QToolButton#toolButton_detspeaker:hover, #Acquen QToolButton#toolButton_detmicrophone:hover {
  color: #2576FF; border-color: #2576FF; }
#Acquen QToolButton#toolButton_detspeaker[CurStyle="1"],
#Acquen QToolButton#toolButton_detmicrophone[CurStyle="1"] { background: #EDF3FF; color: #2576FF;
  border-color: #2576FF; }
#Acquen QToolButton#toolButton_detspeaker[CurStyle="2"],
#Acquen QToolButton#toolButton_detmicrophone[CurStyle="2"] { color: #C0C3C8; border-color: #E5E6E8; }
#Acquen QPushButton#btn_tip { background: transparent; border: none; border-radius: 4px;
  padding: 0px; min-height: 0px; }
#Acquen QPushButton#btn_tip:hover { background: #F2F3F5; }
#Acquen #GeneralSettingWidget QFrame#frame, #Acquen #GeneralSettingWidget QFrame#frame_2 { background: #FFFFFF;
  border: 1px solid #DCDFE6; border-radius: 4px; min-height: 28px; }
#Acquen #GeneralSettingWidget QFrame#frame:hover, #Acquen #GeneralSettingWidget QFrame#frame_2:hover {
  border-color: #2576FF; }
#Acquen QLabel#labelFontColor, #Acquen QLabel#labelBackgroundCloor { border: 1px solid #DCDFE6;
  border-radius: 2px; }
#Acquen QPushButton#pushButton_nikenamecolor, #Acquen QPushButton#pushButton_backgroundcolor {
  background: transparent; border: none; padding: 0px; min-height: 0px; }
#Acquen QCheckBox { color: #303133; font-size: 13px; spacing: 6px; }
#Acquen QCheckBox::indicator { width: 16px; height: 16px; }
#Acquen QCheckBox::indicator:unchecked { image: url(:/quenlor/icons/invitation-check-off.svg); }
#Acquen QCheckBox::indicator:checked { image: url(:/quenlor/icons/invitation-check-on.svg); }
#Acquen QGroupBox { border: 1px solid #E5E6E8; border-radius: 4px; }
#Acquen QProgressBar { background: #E5E6E8; border: none; border-radius: 3px; max-height: 6px; }
/* The pages' white for every widget must not cover the empty level track. */
#Acquen QStackedWidget#stackedWidget QProgressBar { background: #E5E6E8; }
#Acquen QProgressBar::chunk { background: #2576FF; border-radius: 3px; }
#Acquen QSlider::groove:horizontal { background: #E5E6E8; height: 4px; border-radius: 2px; }
#Acquen QSlider::sub-page:horizontal { background: #2576FF; border-radius: 2px; }
#Acquen QSlider { min-height: 20px; }
#Acquen QSlider::handle:horizontal { background: #FFFFFF; border: 1px solid #2576FF;
  width: 16px; margin: -6px 0px; border-radius: 8px; }
#Acquen QScrollBar:vertical { background: transparent; width: 6px; margin: 0; }
#Acquen QScrollBar::handle:vertical { background: #C0C4CC; border-radius: 3px; min-height: 24px; }
#Acquen QScrollBar::add-line:vertical, #Acquen QScrollBar::sub-line:vertical { height: 0; }
#Acquen QScrollBar::add-page:vertical, #Acquen QScrollBar::sub-page:vertical { background: none; }
)";

QString mediaConfigPath()
{
    return QDir(Wendrill::getAppPath()).filePath(QStringLiteral("MediaConfig.ini"));
}
} // namespace

Acquen::Acquen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Acquen"));
    setAttribute(Qt::WA_StyledBackground);
    resize(640, 520);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    // Inside the hairline edge the sheet draws.
    outer->setContentsMargins(1, 1, 1, 1);
    m_title = new RPublicTitleBarWidget(this);
    m_title->setObjectName(QStringLiteral("rtitleBar"));
    m_title->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_title);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    auto *tabFrame = new QFrame(this);
    tabFrame->setObjectName(QStringLiteral("tabframe"));
    tabFrame->setAttribute(Qt::WA_StyledBackground);
    tabFrame->setMinimumSize(120, 0);
    auto *tabs = new QVBoxLayout(tabFrame);
    tabs->setObjectName(QStringLiteral("verticalLayout"));
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    const char *names[] = {"btn_GeneralSetting", "btn_AudioSetting", "btn_VideoSetting",
                           "btn_MeetingShareSetting"};
    for (int i = 0; i < 4; ++i) {
        m_tabs[i] = new SystemSettingGraphicButton(tabFrame);
        m_tabs[i]->setObjectName(QLatin1String(names[i]));
        m_tabs[i]->setAccessibleName(QLatin1String(names[i]));
        m_tabs[i]->setFixedHeight(40);
        tabs->addWidget(m_tabs[i]);
    }
    tabs->addSpacerItem(new QSpacerItem(20, 183, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addWidget(tabFrame);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_general = new RPanelGeneralSetting;
    m_general->setObjectName(QStringLiteral("GeneralSettingWidget"));
    m_audio = new SystemSettingAudioSetting;
    m_audio->setObjectName(QStringLiteral("AudioSettingWidget"));
    m_video = new SystemSettingVideoSetting;
    m_video->setObjectName(QStringLiteral("VideoSettingWidget"));
    m_share = new RPanelMeetingShareSetting;
    m_share->setObjectName(QStringLiteral("meetingShareWidget"));
    m_stack->addWidget(m_general);
    m_stack->addWidget(m_audio);
    m_stack->addWidget(m_video);
    m_stack->addWidget(m_share);
    row->addWidget(m_stack);
    outer->addLayout(row);

    // Init.
    for (int i : {1, 0, 2, 3})
        m_tabs[i]->initialize();
    m_ratio = Wendrill::displayRadio();
    const bool haveSettings = readSettings();
    loadTranslator();
    applyDisplayRatio();
    initWindow();
    initConnections();
    if (haveSettings) {
        if (m_generalTabShown) {
            m_tabs[ePageGeneral]->setVisible(true);
            m_tabs[ePageGeneral]->setMouseState(SystemSettingGraphicButton::Select);
            switchPage(ePageGeneral, true);
        } else {
            m_tabs[ePageGeneral]->setVisible(false);
            switchPage(ePageAudio, true);
        }
        m_tabs[ePageShare]->setVisible(m_shareTabShown);
    }
    initGeneralSetting();
    m_share->setProfile(m_profile);
    m_audio->applyDisplayRatio(m_ratio);
    m_audio->initAudioSetting();
    m_audio->resetDetectButtonStyle();
    m_video->applyDisplayRatio(m_ratio);
    m_video->initVideoSetting();
}

WId Acquen::hostedPageWindowId(eSettingPageType type)
{
    QWidget *page = type == ePageAudio   ? static_cast<QWidget *>(m_audio)
                    : type == ePageVideo ? static_cast<QWidget *>(m_video)
                                         : nullptr;
    if (!page)
        return 0;
    // A native child of this dialog, which may never show, would hand the
    // host a window that never draws: the page must be a window that shows
    // by itself wherever the host puts it.
    if (!page->isWindow()) {
        const int current = m_stack->currentIndex();
        const int index = m_stack->indexOf(page);
        m_stack->removeWidget(page);
        auto *placeholder = new QWidget;
        placeholder->setObjectName(page->objectName() + QStringLiteral("Hosted"));
        m_stack->insertWidget(index, placeholder);
        m_stack->setCurrentIndex(current);
        page->setParent(this, Qt::Window | Qt::FramelessWindowHint);
        page->setAttribute(Qt::WA_NativeWindow);
    }
    return page->winId();
}

Acquen::~Acquen()
{
    if (m_tip)
        m_tip->deleteLater();
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        m_translator->deleteLater();
    }
}

QString Acquen::davevoPath() const
{
    return Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
}

bool Acquen::readSettings()
{
    if (!QFileInfo::exists(davevoPath()))
        return false;
    {
        Wendrill::RIniSettings s(davevoPath());
        s.setIniCodec("UTF-8");
        const auto text = [&s](const char *key) {
            const QVariant v = s.value(QLatin1String(key));
            // A comma-separated value reads back as a list.
            return v.type() == QVariant::StringList ? v.toStringList().join(QLatin1Char(','))
                                                    : v.toString();
        };
        m_fontSizeList = text("/render/fontSizeList");
        m_nicknameFont = text("/render/nicknamefont");
        m_backR = text("/render/fontBackgroundColorR");
        m_backG = text("/render/fontBackgroundColorG");
        m_backB = text("/render/fontBackgroundColorB");
        m_backA = text("/render/fontBackgroundColorA");
        m_fontR = text("/render/nicknamefontColorR");
        m_fontG = text("/render/nicknamefontColorG");
        m_fontB = text("/render/nicknamefontColorB");
        m_shareTabShown =
            s.value(QStringLiteral("/SysPage/SysBtnMeetShare"), m_shareTabShown).toBool();
        m_generalTabShown =
            s.value(QStringLiteral("/SysPage/SysBtnGeneral"), m_generalTabShown).toBool();
        m_profile = s.value(QStringLiteral("/Setting/proFiles"), 2).toInt();
    }
    m_chinese = Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    saveProfile(m_profile);
    return true;
}

bool Acquen::writeIni(const QString &path, const QList<QPair<QString, QVariant>> &values)
{
    Wendrill::RIniSettings s(path);
    s.setIniCodec("UTF-8");
    for (const auto &kv : values)
        s.setValue(kv.first, kv.second);
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    qDebug() << "Acquen: could not write" << path;
    return false;
}

void Acquen::saveProfile(int type)
{
    writeIni(davevoPath(), {{QStringLiteral("/Setting/proFiles"), type}});
    m_profile = type;
}

int Acquen::readPollDuration() const
{
    Wendrill::RIniSettings s(davevoPath());
    s.setIniCodec("UTF-8");
    return s.value(QStringLiteral("/videooptions/pollduration"), 60000).toInt() / 1000;
}

void Acquen::loadTranslator()
{
    if (!m_translator)
        m_translator = new QTranslator;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (m_chinese ? QStringLiteral("/translations/settingmodule.zh_CN.qm")
                                    : QStringLiteral("/translations/settingmodule.en_CN.qm"));
    if (m_translator->load(file))
        QCoreApplication::installTranslator(m_translator);
}

void Acquen::applyDisplayRatio()
{
    const float r = m_ratio;
    const auto s = [r](int v) { return static_cast<int>(v * r); };
    // One size in every language: the longest texts (English on the tabs
    // and labels, Chinese nowhere longer) fit it, and the dialog (732 by
    // 522 at ratio 1, half as large again on a wider screen) stays inside
    // the screen the ratio is chosen for.
    m_stack->setFixedSize(s(560), s(470));
    m_title->setFixedHeight(s(50));
    m_title->setRatioMargins(r, 0, 0, 0, 0);
    findChild<QFrame *>(QStringLiteral("tabframe"))->setFixedSize(s(170), s(470));
    for (SystemSettingGraphicButton *b : m_tabs)
        b->setFixedSize(s(170), s(46));
    const QSize glyph(s(16), s(16));
    m_title->closeButton()->setIconSize(glyph);
    m_title->closeButton()->setIcon(RSkinIcon::icon(
        QStringLiteral("window-close"), glyph,
        {QColor(0x60, 0x62, 0x66), QColor(0x25, 0x76, 0xFF), QColor(0xC0, 0xC3, 0xC8), QColor()}));
    setStyleSheet(Zq::RDaveVOView::scaledStyleSheet(QString::fromLatin1(kDialogSheet), r));
}

void Acquen::initWindow()
{
    setWindowTitle(tr("meeting Set"));
    setWindowIcon(QIcon(Wendrill::getAppPath() + QStringLiteral("/config/image/tolvane.png")));
    m_title->setTitleText(tr("meeting Set"));
    m_tabs[ePageVideo]->setText(tr("Video set"));
    m_tabs[ePageAudio]->setText(tr("Audio set"));
    m_tabs[ePageGeneral]->setText(tr("General set"));
    m_tabs[ePageShare]->setText(tr("MeetingShare Set"));
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("Acquen"));
    for (int i : {2, 1, 0, 3})
        m_tabs[i]->setOrientation(Qt::Horizontal);
    for (int i : {2, 1, 0, 3})
        m_tabs[i]->setKeepSelected(true);
    // The tabs carry no picture: their texts start at the list's edge.
    // The empty picture label is hidden as well, so that it and its gap
    // leave the text the row's whole width ("MeetingShare Set" was two
    // pixels short of it).
    for (SystemSettingGraphicButton *b : m_tabs) {
        b->setStretchList({0, 1});
        for (Qt::Orientation row : {Qt::Horizontal, Qt::Vertical})
            b->pictureLabel(row)->hide();
    }
    switchPage(ePageGeneral, true);
}

void Acquen::initConnections()
{
    for (int i = 0; i < 4; ++i)
        connect(m_tabs[i], &SystemSettingGraphicButton::signal_clicked, this,
                [this, i] { slot_onCurrentPageChanged(eSettingPageType(i)); });
    connect(m_general, &RPanelGeneralSetting::signal_changeVideoPollduration, this,
            &Acquen::slot_changeVideoPollduration);
    connect(m_general, &RPanelGeneralSetting::signal_changeVideoFontSize, this,
            &Acquen::slot_changeVideoFontSize);
    connect(m_general, &RPanelGeneralSetting::signal_changeVideoFontColor, this,
            &Acquen::slot_changeVideoFontColor);
    connect(m_general, &RPanelGeneralSetting::signal_changeVideoFontBackgroundColor, this,
            &Acquen::slot_changeVideoFontBackgroundColor);
    connect(m_general, &RPanelGeneralSetting::signal_changeCallSetting, this,
            &Acquen::slot_changeCallSetting);
    connect(m_general, &RPanelGeneralSetting::signal_changeVideoEncode, this,
            &Acquen::slot_changeVideoEncode);
    connect(m_general, &RPanelGeneralSetting::signal_changeMeetSkin, this,
            &Acquen::signal_changeMeetSkin);
    connect(m_general, &RPanelGeneralSetting::signal_showTip, this, &Acquen::slot_showTip);
    connect(m_title, &RPublicTitleBarWidget::signal_buttonClicked, this,
            [this](RPublicTitleBarWidget::eButtonFlags flag) { slot_buttonClicked(int(flag)); });
    connect(m_share, &RPanelMeetingShareSetting::signal_profileChanged, this,
            &Acquen::slot_profileChanges);
}

QStringList Acquen::fontSizeItems(const QString &list)
{
    if (list.isEmpty())
        return {QStringLiteral("14px"), QStringLiteral("20px"), QStringLiteral("24px")};
    QStringList items = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &item : items)
        if (!item.contains(QLatin1String("px")))
            item += QLatin1String("px");
    return items;
}

void Acquen::initGeneralSetting()
{
    m_general->initUi();
    m_general->setScaledMargins(m_ratio);
    m_general->detectHardware();
    m_general->loadEncodeLevels(m_chinese);
    m_general->loadSettings();
    m_general->addFontSizeItems(fontSizeItems(m_fontSizeList));
    if (!m_nicknameFont.isEmpty()) {
        const QStringList parts = m_nicknameFont.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // A short font text names no size: the page keeps its own.
        if (parts.size() >= 3) {
            QString size = parts.at(2);
            if (m_fontSizeList.contains(size)) {
                if (!size.contains(QLatin1String("px")))
                    size += QLatin1String("px");
                m_general->setFontSizeText(size);
            }
        }
    }
    m_general->setBackgroundColor(m_backR.toInt(), m_backG.toInt(), m_backB.toInt(),
                                  m_backA.toInt());
    m_general->setFontColor(m_fontR.toInt(), m_fontG.toInt(), m_fontB.toInt());
    m_general->initConnections();
}

void Acquen::switchPage(int type, bool flag)
{
    const bool known = type >= 0 && type <= 3;
    if (known)
        m_stack->setCurrentIndex(type);
    qDebug() << "type:" << type;
    m_pageFlag = flag;
    const int selected = known ? type : ePageGeneral;
    for (int i = 0; i < 4; ++i)
        m_tabs[i]->setMouseState(i == selected ? SystemSettingGraphicButton::Select
                                               : SystemSettingGraphicButton::Normal);
    if (type == ePageShare)
        m_share->setProfileEnabled(m_shareEnabled);
}

int Acquen::currentPage() const
{
    return m_stack->currentIndex();
}

SystemSettingGraphicButton *Acquen::tabButton(eSettingPageType type) const
{
    return type >= 0 && type <= 3 ? m_tabs[type] : nullptr;
}

RTipDialog *Acquen::tipDialog() const
{
    return m_tip.data();
}

void Acquen::slot_onCurrentPageChanged(eSettingPageType type)
{
    switchPage(type, m_pageFlag);
    if (type == ePageGeneral)
        m_general->selectPollDuration(readPollDuration());
}

void Acquen::slot_changeVideoPollduration(int index)
{
    Q_EMIT signal_changeVideoPollduration(uint32_t(index));
    writeIni(davevoPath(), {{QStringLiteral("/videooptions/pollduration"), index}});
}

void Acquen::slot_changeVideoFontSize(int size)
{
    Q_EMIT signal_changeFontSize(size);
}

void Acquen::slot_changeVideoFontColor(QColor color)
{
    Q_EMIT signal_changeNikenameColor(color.red(), color.green(), color.blue());
}

void Acquen::slot_changeVideoFontBackgroundColor(QColor color)
{
    Q_EMIT signal_changeBackgroundcolor(color.red(), color.green(), color.blue());
}

void Acquen::slot_changeCallSetting(int index)
{
    writeIni(davevoPath(), {{QStringLiteral("/meetingcalloption/callsetting"), index}});
}

void Acquen::slot_changeVideoEncode(int, VideoEncodeLeve *level)
{
    if (!level)
        return;
    const bool settings =
        writeIni(davevoPath(), {{QStringLiteral("/video/FrameRate_w"), level->width},
                                {QStringLiteral("/video/FrameRate_h"), level->height},
                                {QStringLiteral("/video/FrameRate"), level->frameRate}});
    const bool media = writeIni(
        mediaConfigPath(), {{QStringLiteral("/video/VideoEncodeWidth_H"), level->width},
                            {QStringLiteral("/video/VideoEncodeHeight_H"), level->height},
                            {QStringLiteral("/video/VideoEncodeFramerate_H"), level->frameRate},
                            {QStringLiteral("/video/VideoEncodeMinBitrate_H"), level->minBitrate},
                            {QStringLiteral("/video/VideoEncodeMaxBitrate_H"), level->maxBitrate}});
    // The media configuration lies beside the program, which may be read
    // only: a failed write is said rather than taken for done.
    if (!settings || !media)
        showTipDialog(tr("The setting could not be saved"));
}

void Acquen::slot_buttonClicked(int flag)
{
    if (flag == RPublicTitleBarWidget::eButtonMin)
        showMinimized();
    else if (flag == RPublicTitleBarWidget::eButtonClose)
        close();
}

void Acquen::slot_profileChanges(int type)
{
    saveProfile(type);
}

void Acquen::slot_showTip(QString qstrMsg)
{
    showTipDialog(qstrMsg);
}

void Acquen::showTipDialog(const QString &message)
{
    if (!m_tip)
        m_tip = new RTipDialog(this, 0);
    m_tip->setLevel(3);
    m_tip->setTipMessage(message);
    m_tip->adjustSize();
    m_tip->move(x() + (width() - m_tip->width()) / 2, y() + (height() - m_tip->height()) / 2);
    m_tip->show();
}

void Acquen::showEvent(QShowEvent *event)
{
    if (m_generalTabShown) {
        switchPage(ePageGeneral, true);
        m_general->loadSettings();
        m_general->selectPollDuration(readPollDuration());
    } else {
        switchPage(ePageAudio, false);
        slot_onCurrentPageChanged(ePageAudio);
    }
    QWidget::showEvent(event);
}

void Acquen::hideEvent(QHideEvent *event)
{
    // Never back to a page whose tab is hidden.
    if (m_generalTabShown)
        switchPage(ePageGeneral, true);
    else
        switchPage(ePageAudio, false);
    QWidget::hideEvent(event);
}

void Acquen::closeEvent(QCloseEvent *event)
{
    if (m_generalTabShown)
        switchPage(ePageGeneral, true);
    else
        switchPage(ePageAudio, false);
    if (QWidget *palette = m_general->colorWidget())
        palette->close();
    event->accept();
}

void Acquen::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressAt = event->pos();
        if (QWidget *palette = m_general->colorWidget())
            palette->close();
    }
    QWidget::mousePressEvent(event);
}

void Acquen::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(pos() + (event->pos() - m_pressAt));
    QWidget::mouseMoveEvent(event);
}

void Acquen::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void Acquen::changeEvent(QEvent *event)
{
    // A language change is the translators' business: no line for it (it
    // filled the program's output once per catalogue installed).
    QWidget::changeEvent(event);
}

int Acquen::renderFrame(Zq::RRenderFrame *frame)
{
    return m_video->renderFrame(frame);
}

int Acquen::renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                        int width, int height)
{
    return m_video->renderFrame(y, u, v, width, height);
}

int Acquen::renderFrame(Zq::RRenderFrame &frame)
{
    return m_video->renderFrame(frame);
}
