/*
 * Builds the personal settings pop-up, fills it from messages of the program's bus and sends the
 * user's changes back over it. Requests leave through send(); the personal data and the password
 * rules are read from its return value, while the other answers come in through
 * slot_MessageRecved. Setters keep the full text in members and show it in labels, possibly
 * elided, so the members are the source when a value is edited. One shared RPanelModifyWidget
 * serves all edits, and the ids of the requests it leads to wait in the pending sets until their
 * answers come.
 */
#include "plugins/settings/RPersonalSet.h"
#include "platform/guikit/RWindow.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "messages/RSandripResetPasswordReq_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RWindowGeometry_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RCombobox.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/settings/RPanelModifyWidget.h"
#include "programkit/messagetool/RMessageTool.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

namespace RTopic = Zq::RRtc::RTopic;

namespace Acquen {

namespace {

using Zq::RMessage::RMessageTool;

// Used in two layers: a payload record is encoded first, and send() then encodes the whole message
// with that text as its data. The reading side therefore has to decode twice as well, first the
// message and then its data.
template <typename T> std::string encode(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Empty text fails before the parser is asked, so a caller can pass on the reply of a send() that
// had no bus without testing it first.
template <typename T> bool decode(const std::string &text, T &record)
{
    return !text.empty() && slothjson::load_from_string(text, record);
}

// Opens the settings file anew on each call and gives it to the caller, so a value is read from a
// fresh object and nothing stays open between calls. The file name is joined straight to the
// folder, which must therefore end in its own separator.
std::unique_ptr<QSettings> davevo()
{
    auto ini = std::make_unique<Wendrill::RIniSettings>(Lomadex::getAppConfigPath(QString()) +
                                                        QStringLiteral("davevo.ini"));
    // Has to come before the first value is read, as the codec decides how the file's bytes become
    // text.
    ini->setIniCodec("UTF-8");
    return ini;
}

// Finds the main window by its object name among all widgets of the application, since this page
// holds no pointer to it. The result is null when no widget has that name, and each caller has to
// allow for that.
QWidget *homeWindow()
{
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("HomePage"))
            return w;
    return nullptr;
}

// The object name is what style sheet selectors and findChild match, so it is part of the contract
// and not only a debugging aid. Plain text keeps QLabel from guessing the format: a nickname such
// as <b>x</b> is shown with its brackets and not as bold type.
QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // Names, rooms and addresses are the service's text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QFrame *hline(QWidget *parent, const char *name)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

// The order of the steps matters. setupUi makes the widgets that all later steps touch,
// readLocalConfig supplies the language that the combo box and the translator need, and the
// translator must be installed before updateLanguageTexts asks for texts. The first refresh comes
// last, when the bus is already connected and answers find their slot.
RPersonalSet::RPersonalSet(RPluginConfig *config)
    : m_pPluginConfig(config)
{
    setupUi();
    // With its own QListView the drop-down list follows the item rules of a style sheet. The combo
    // box takes ownership of the view.
    m_comboBoxSelectLanguage->setView(new QListView);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    RWindow::setTranslucentWhenComposited(this);
    m_fRadio = Lomadex::displayRadio();
    const QString skin = Lomadex::getAppUiStyleQss();
    // The comparison is exact, which works because 1.5 has an exact float value. A ratio of 1.25
    // or 2 gets the ordinary sheet, though scaleLayouts below still applies that ratio to the
    // spacings.
    loadQss(this, m_fRadio == 1.5f ? QStringLiteral(":/qss/%1/personalsetHD.qss").arg(skin)
                                   : QStringLiteral(":/qss/%1/personalset.qss").arg(skin));
    // Each language is named in itself, so that a user who reads only one
    // finds it whatever the page's language.
    m_comboBoxSelectLanguage->addItem(QStringLiteral("中文"));
    // The order of the entries is fixed: index 0 is Chinese and index 1 is English, and both
    // setLanguageIndex and slot_ChangeLanguage count on it. A new language belongs after these
    // two.
    if (!isOnlyChinese())
        m_comboBoxSelectLanguage->addItem(QStringLiteral("English"));
    readLocalConfig();
    // The stored text has three cases: "false" and "true" set the box, while anything else, such
    // as a missing key, leaves it as setupUi made it.
    if (m_strCloseToTray == QLatin1String("false"))
        setCloseToTrayChecked(false);
    else if (m_strCloseToTray == QLatin1String("true"))
        setCloseToTrayChecked(true);
    // Must exist before initConnections, which connects the dialog's signals without a null check.
    if (!m_pModifyWidget)
        m_pModifyWidget = new RPanelModifyWidget(this);
    // Runs before the combo box is connected. Done later, the change of index would reach
    // slot_ChangeLanguage and be stored as if the user had chosen the language.
    setLanguageIndex(m_bIsChinese ? 0 : 1);
    loadTranslator();
    updateLanguageTexts();
    initConnections();
    // These three labels show elided text, so eventFilter has to hear of their resizes to fit the
    // text again.
    for (QLabel *value : {m_labelExcEmail, m_labelExcPhone, m_labelMeetingNam})
        value->installEventFilter(this);
    // May run only once per page, because it multiplies the present values: at a ratio of 1.5 a
    // margin of 20 becomes 30, and a second call would make it 45.
    scaleLayouts(m_fRadio);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    refreshPage();
}

// Cuts the bus off first, so that no message reaches a page that is being taken down. The
// translator has no parent, so the page must delete it itself; its destructor also takes it out of
// the application's list of translators.
RPersonalSet::~RPersonalSet()
{
    if (m_pPluginConfig && m_pPluginConfig->messageProcess())
        disconnect(m_pPluginConfig->messageProcess(), nullptr, this, nullptr);
    if (m_pModifyWidget)
        m_pModifyWidget->deleteLater();
    m_pModifyWidget = nullptr;
    if (m_pTipDialog)
        m_pTipDialog->deleteLater();
    if (m_pTranslator)
        m_pTranslator->deleteLater();
    m_pTranslator = nullptr;
}

// Lays the page out as a fixed head, with the user's name and the meeting room, above a scroll
// area that holds everything else. The object names are used elsewhere: scaleLayouts looks layouts
// up by them, so a renamed layout would silently stop being scaled.
void RPersonalSet::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RPersonalSet"));
    resize(320, 598);
    setMinimumSize(0, 0);
    setMaximumSize(320, 11111);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_7"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 10);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_9"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 10);

    auto *top = new QVBoxLayout;
    top->setObjectName(QStringLiteral("verticalLayout_3"));
    top->setSpacing(16);
    // A side given as -1 is left to Qt, which takes zero for a layout nested in another one, as
    // here. The same holds for the other -1 margins in this method.
    top->setContentsMargins(10, 20, 10, -1);
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout_10"));
    nameRow->setSpacing(0);
    nameRow->setContentsMargins(10, -1, -1, -1);
    auto *nameWidget = new QWidget(m_frame);
    nameWidget->setObjectName(QStringLiteral("widget_2"));
    auto *nameLayout = new QHBoxLayout(nameWidget);
    nameLayout->setObjectName(QStringLiteral("horizontalLayout_7"));
    nameLayout->setSpacing(12);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    m_labelExcName = label(nameWidget, "label_ExcName");
    m_labelExcName->setAlignment(Qt::AlignCenter);
    m_labelExcAllName = label(nameWidget, "label_ExcAllName");
    m_labelExcAllName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_btnEditExcName = button(nameWidget, "Btn_EditExcName");
    nameLayout->addWidget(m_labelExcName);
    nameLayout->addWidget(m_labelExcAllName);
    nameLayout->addWidget(m_btnEditExcName);
    nameRow->addWidget(nameWidget);
    nameRow->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(nameRow);
    m_widget3 = new QWidget(m_frame);
    m_widget3->setObjectName(QStringLiteral("widget_3"));
    auto *room = new QVBoxLayout(m_widget3);
    room->setObjectName(QStringLiteral("verticalLayout"));
    room->setSpacing(10);
    room->setContentsMargins(0, 10, 0, 10);
    m_labelMeetRoom = label(m_widget3, "label_MeetRoom");
    room->addWidget(m_labelMeetRoom);
    auto *roomName = new QHBoxLayout;
    roomName->setObjectName(QStringLiteral("horizontalLayout"));
    roomName->setSpacing(0);
    roomName->setContentsMargins(0, -1, -1, -1);
    m_labelMeetingNam = label(m_widget3, "label_MeetingNam");
    m_btnExcMeetingNam = button(m_widget3, "Btn_ExcMeetingNam");
    roomName->addWidget(m_labelMeetingNam);
    roomName->addWidget(m_btnExcMeetingNam);
    room->addLayout(roomName);
    auto *roomNum = new QHBoxLayout;
    roomNum->setObjectName(QStringLiteral("horizontalLayout_2"));
    roomNum->setSpacing(0);
    roomNum->setContentsMargins(0, -1, -1, -1);
    m_labelMeetingNum = label(m_widget3, "label_MeetingNum");
    m_btnExcMeetingNum = button(m_widget3, "Btn_ExcMeetingNum");
    roomNum->addWidget(m_labelMeetingNum);
    roomNum->addWidget(m_btnExcMeetingNum);
    room->addLayout(roomNum);
    top->addWidget(m_widget3);
    frameLayout->addLayout(top);

    m_scrollArea = new QScrollArea(m_frame);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the contents follow the width of the viewport. The rows then stretch with the page, and
    // the value labels get a real width to be elided to.
    m_scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 320, 410);
    auto *column = new QVBoxLayout(contents);
    column->setObjectName(QStringLiteral("verticalLayout_8"));
    column->setSpacing(8);
    column->setContentsMargins(0, 0, 0, 16);

    auto *contact = new QWidget(contents);
    contact->setObjectName(QStringLiteral("widget_4"));
    auto *rows = new QVBoxLayout(contact);
    rows->setObjectName(QStringLiteral("verticalLayout_2"));
    rows->setSpacing(12);
    rows->setContentsMargins(20, 14, 20, 0);
    // Makes one row of caption, value and edit button. The three widget pointers are passed by
    // reference because the lambda fills the page's members through them, and those members stay
    // unset until the row is made.
    const auto fieldRow = [&](const char *rowName, const char *pairName, QLabel *&caption,
                              const char *captionName, QLabel *&value, const char *valueName,
                              QPushButton *&edit, const char *editName) {
        auto *row = new QHBoxLayout;
        row->setObjectName(QLatin1String(rowName));
        row->setSpacing(0);
        caption = label(contact, captionName);
        row->addWidget(caption);
        auto *pair = new QHBoxLayout;
        pair->setObjectName(QLatin1String(pairName));
        pair->setSpacing(10);
        value = label(contact, valueName);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The value takes the room its caption and button leave and is
        // elided to it; its own text must not widen the row.
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // With the Ignored policy the text no longer gives the label a width, so this floor keeps
        // a long caption from squeezing the value away entirely.
        value->setMinimumWidth(40);
        edit = button(contact, editName);
        // On a button this only swaps the sides of icon and text, which puts the icon on the
        // right.
        edit->setLayoutDirection(Qt::RightToLeft);
        pair->addWidget(value, 1);
        pair->addWidget(edit);
        row->addLayout(pair, 1);
        rows->addLayout(row);
    };
    fieldRow("horizontalLayout_12", "horizontalLayout_3", m_labelPhone, "label_Phone",
             m_labelExcPhone, "label_ExcPhone", m_btnExcEditPhone, "Btn_ExcEditPhone");
    fieldRow("horizontalLayout_6", "horizontalLayout_4", m_labelEmail, "label_Email",
             m_labelExcEmail, "label_ExcEmail", m_btnExcEditEmail, "Btn_ExcEditEmail");
    auto *pwdRow = new QHBoxLayout;
    pwdRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    pwdRow->setSpacing(0);
    m_labelExcMeetingPwd = label(contact, "label_ExcMeetingPwd");
    m_btnExcChangeMeetingPwd = button(contact, "Btn_ExcChangeMeetingPwd");
    pwdRow->addWidget(m_labelExcMeetingPwd);
    pwdRow->addWidget(m_btnExcChangeMeetingPwd);
    rows->addLayout(pwdRow);
    column->addWidget(contact);

    auto *lineRow = new QHBoxLayout;
    lineRow->setObjectName(QStringLiteral("horizontalLayout_11"));
    lineRow->setSpacing(0);
    lineRow->setContentsMargins(20, 10, 20, 10);
    lineRow->addWidget(hline(contents, "line"));
    lineRow->addItem(new QSpacerItem(40, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(lineRow);

    auto *general = new QWidget(contents);
    general->setObjectName(QStringLiteral("widget_5"));
    auto *generalOuter = new QVBoxLayout(general);
    generalOuter->setObjectName(QStringLiteral("verticalLayout_6"));
    generalOuter->setSpacing(10);
    generalOuter->setContentsMargins(0, 0, 0, 0);
    auto *generalInner = new QVBoxLayout;
    generalInner->setObjectName(QStringLiteral("verticalLayout_5"));
    generalInner->setSpacing(19);
    generalInner->setContentsMargins(15, -1, 20, -1);
    m_checkBoxCloseMinNotice = new QCheckBox(general);
    m_checkBoxCloseMinNotice->setObjectName(QStringLiteral("checkBox_CloseMinNotice"));
    generalInner->addWidget(m_checkBoxCloseMinNotice);
    auto *language = new QVBoxLayout;
    language->setObjectName(QStringLiteral("verticalLayout_4"));
    language->setSpacing(8);
    m_labelChangeLanguageTips = label(general, "label_changeLanguageTips");
    m_comboBoxSelectLanguage = new RCombobox(general);
    m_comboBoxSelectLanguage->setObjectName(QStringLiteral("comboBox_selectLanguage"));
    m_comboBoxSelectLanguage->setStyleSheet(QString());
    // The pages read the language when they are made: a choice shows from
    // the next start of the program on, which the page says under the box.
    m_labelLanguageNextStart = label(general, "label_languageNextStart");
    m_labelLanguageNextStart->setWordWrap(true);
    language->addWidget(m_labelChangeLanguageTips);
    language->addWidget(m_comboBoxSelectLanguage);
    language->addWidget(m_labelLanguageNextStart);
    generalInner->addLayout(language);
    generalOuter->addLayout(generalInner);
    column->addWidget(general);

    m_btnRoomSetting = button(contents, "Btn_RoomSetting");
    column->addWidget(m_btnRoomSetting);
    auto *line2Row = new QHBoxLayout;
    line2Row->setObjectName(QStringLiteral("horizontalLayout_9"));
    line2Row->setSpacing(6);
    line2Row->setContentsMargins(20, -1, 20, -1);
    line2Row->addWidget(hline(contents, "line_2"));
    line2Row->addItem(new QSpacerItem(40, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(line2Row);
    m_btnExcUpdate = button(contents, "Btn_ExcUpdate");
    m_btnExcAbort = button(contents, "Btn_ExcAbort");
    column->addWidget(m_btnExcUpdate);
    column->addWidget(m_btnExcAbort);
    auto *logoutRow = new QHBoxLayout;
    logoutRow->setObjectName(QStringLiteral("horizontalLayout_8"));
    logoutRow->setSpacing(0);
    logoutRow->setContentsMargins(30, -1, 40, -1);
    logoutRow->addItem(new QSpacerItem(70, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_btnLogout = button(contents, "Btn_Logout");
    logoutRow->addWidget(m_btnLogout);
    logoutRow->addItem(new QSpacerItem(105, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addLayout(logoutRow);
    // The scroll area takes ownership here; until this call the contents widget has no parent.
    m_scrollArea->setWidget(contents);
    frameLayout->addWidget(m_scrollArea);

    // The form's own texts, before the translated ones replace them.
    setWindowTitle(tr("Form"));
    m_labelMeetRoom->setText(QString::fromUtf8("专属会议室 "));
    m_btnExcMeetingNam->setText(QString::fromUtf8("编辑名称"));
    m_btnExcMeetingNum->setText(QString::fromUtf8("更改会议号"));
    m_labelPhone->setText(QString::fromUtf8("手机号"));
    m_labelExcPhone->setText(QStringLiteral("TextLabel"));
    m_btnExcEditPhone->setText(QString::fromUtf8("编辑"));
    m_labelEmail->setText(QString::fromUtf8("邮箱 "));
    m_labelExcEmail->setText(QStringLiteral("TextLabel"));
    m_btnExcEditEmail->setText(QString::fromUtf8("编辑"));
    m_labelExcMeetingPwd->setText(QString::fromUtf8("账号密码"));
    m_btnExcChangeMeetingPwd->setText(QString::fromUtf8("修改密码"));
    m_checkBoxCloseMinNotice->setText(QString::fromUtf8("关闭主面板，隐藏到托盘"));
    m_labelChangeLanguageTips->setText(QString::fromUtf8("选择语言(Language)"));
    m_btnRoomSetting->setText(QString::fromUtf8("会议设置"));
    m_btnExcUpdate->setText(QString::fromUtf8("检测更新"));
    m_btnExcAbort->setText(QString::fromUtf8("关于我们"));
    m_btnLogout->setText(QString::fromUtf8("退出登录"));
}

// The strings are lookup keys, so loadTranslator must have run before. Where no translation is
// found, tr gives back the key itself and the page shows, for instance, "G_Meet". The entries of
// the language box are left out because they are the same in both languages.
void RPersonalSet::updateLanguageTexts()
{
    m_labelMeetRoom->setText(tr("G_Meet"));
    m_btnExcMeetingNam->setText(tr("full name"));
    m_btnExcMeetingNum->setText(tr("G_Num"));
    m_labelPhone->setText(tr("cell-phone number"));
    m_btnExcEditPhone->setText(tr("Edit"));
    m_labelEmail->setText(tr("e-mail address"));
    m_btnExcEditEmail->setText(tr("Edit"));
    m_labelExcMeetingPwd->setText(tr("account number"));
    m_btnExcChangeMeetingPwd->setText(tr("Change Pwd"));
    m_checkBoxCloseMinNotice->setText(tr("G_CloseSet"));
    m_labelChangeLanguageTips->setText(tr("Select Language(language)"));
    m_labelLanguageNextStart->setText(tr("The language you choose shows from the next start on"));
    m_btnRoomSetting->setText(tr("meeting set"));
    m_btnExcUpdate->setText(tr("versionupdate"));
    m_btnExcAbort->setText(tr("AboutWe"));
    m_btnLogout->setText(tr("Logout"));
}

// Meant to run once per page: a second run would double the connections and send each request
// twice.
void RPersonalSet::initConnections()
{
    connect(m_btnEditExcName, &QPushButton::clicked, this, &RPersonalSet::slot_BtnEditExcName);
    connect(m_btnExcMeetingNam, &QPushButton::clicked, this, &RPersonalSet::slot_BtnExcMeetingNam);
    connect(m_btnExcMeetingNum, &QPushButton::clicked, this, &RPersonalSet::slot_BtnExcMeetingNum);
    connect(m_btnExcEditPhone, &QPushButton::clicked, this, &RPersonalSet::slot_BtnExcEditPhone);
    connect(m_btnExcEditEmail, &QPushButton::clicked, this, &RPersonalSet::slot_BtnExcEditEmail);
    connect(m_btnExcChangeMeetingPwd, &QPushButton::clicked, this,
            &RPersonalSet::slot_BtnExcChangeMeetingPwd);
    connect(m_btnRoomSetting, &QPushButton::clicked, this, &RPersonalSet::slot_BtnRoomSetting);
    connect(m_btnExcUpdate, &QPushButton::clicked, this, &RPersonalSet::slot_BtnExcUpdate);
    connect(m_btnExcAbort, &QPushButton::clicked, this, &RPersonalSet::slot_BtnExcAbort);
    connect(m_btnLogout, &QPushButton::clicked, this, &RPersonalSet::slot_BtnLogout);
    // clicked comes only from the user's own action and not from setCheckState, so a state applied
    // from the bus is not sent back to it.
    connect(m_checkBoxCloseMinNotice, &QCheckBox::clicked, this,
            &RPersonalSet::slot_CheckBoxCloseMinNoticeClicked);
    // Unlike clicked, this signal also fires when code changes the index. After this point
    // setLanguageIndex with a different index stores the language just as a choice by the user
    // does.
    connect(m_comboBoxSelectLanguage, SIGNAL(currentIndexChanged(int)), this,
            SLOT(slot_ChangeLanguage(int)));
    // Without a configuration there is no bus to follow.
    if (m_pPluginConfig && m_pPluginConfig->messageProcess())
        connect(m_pPluginConfig->messageProcess(), SIGNAL(messageReceived(std::string)), this,
                SLOT(slot_MessageRecved(std::string)));
    connect(m_pModifyWidget, &RPanelModifyWidget::signal_NPEstr, this,
            &RPersonalSet::slot_modifyPersonalConfId);
    connect(m_pModifyWidget, &RPanelModifyWidget::signal_modifyPassword, this,
            &RPersonalSet::slot_onModifyPassword);
    connect(m_pModifyWidget, &RPanelModifyWidget::signal_noticesysgetPasswordCheckConfig, this,
            &RPersonalSet::requestPasswordCheckConfig);
}

bool RPersonalSet::isOnlyChinese() const
{
    return davevo()->value(QStringLiteral("/Language/onlyChinese"), false).toBool();
}

// When there is neither a settings file nor a language of the user's own, both members keep the
// values they had. The file is tested first because opening the settings does not tell a missing
// file from an empty one.
void RPersonalSet::readLocalConfig()
{
    const bool programSettings =
        QFile::exists(Lomadex::getAppConfigPath(QString()) + QStringLiteral("davevo.ini"));
    // The user's own language goes before the program folder's.
    if (programSettings || !Wendrill::userLanguage().isEmpty())
        m_bIsChinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    if (programSettings)
        m_strCloseToTray =
            davevo()->value(QStringLiteral("/generalsetting/closeToTray")).toString();
}

// Returns false when the file for the language cannot be loaded, and then nothing is installed.
// The translator is a member because the application only keeps a pointer to it: it has to live as
// long as its texts are wanted.
bool RPersonalSet::loadTranslator()
{
    if (!m_pTranslator)
        m_pTranslator = new QTranslator;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (m_bIsChinese ? QStringLiteral("/translations/personalset.zh_CN.qm")
                                       : QStringLiteral("/translations/personalset.en_CN.qm"));
    if (!m_pTranslator->load(file))
        return false;
    return QCoreApplication::installTranslator(m_pTranslator);
}

// A file that cannot be opened gives an empty sheet, which removes any style the target had before
// instead of keeping it.
void RPersonalSet::loadQss(QWidget *target, const QString &path)
{
    QFile file(path);
    QString sheet;
    if (file.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(file.readAll());
    target->setStyleSheet(sheet);
}

// Finds the layouts by the names given in setupUi and multiplies their sizes by the display ratio.
// Results are cut to whole pixels: at 1.5 the spacing of verticalLayout_5 goes from 19 to 28, not
// 28.5. A name that is not found is skipped.
void RPersonalSet::scaleLayouts(float ratio)
{
    const auto scale = [ratio](QLayout *layout, bool margins) {
        if (!layout)
            return;
        if (margins) {
            const QMargins m = layout->contentsMargins();
            layout->setContentsMargins(int(m.left() * ratio), int(m.top() * ratio),
                                       int(m.right() * ratio), int(m.bottom() * ratio));
        }
        layout->setSpacing(int(layout->spacing() * ratio));
    };
    for (const char *name : {"verticalLayout_3", "horizontalLayout_10", "horizontalLayout_11",
                             "horizontalLayout_9", "horizontalLayout_8", "verticalLayout_5"})
        scale(findChild<QLayout *>(QLatin1String(name)), true);
    // Only the gap between the items grows in these two, as setupUi gives them no margins.
    for (const char *name : {"horizontalLayout_3", "verticalLayout_4"})
        scale(findChild<QLayout *>(QLatin1String(name)), false);
}

// Shows the scroll bar when the pointer comes over the page, and leaveEvent hides it again. The
// scroll position is not touched, so the list does not jump.
void RPersonalSet::enterEvent(QEvent *event)
{
    m_scrollArea->verticalScrollBar()->setVisible(true);
    QWidget::enterEvent(event);
}

void RPersonalSet::leaveEvent(QEvent *event)
{
    m_scrollArea->verticalScrollBar()->setVisible(false);
    QWidget::leaveEvent(event);
}

// Each opening asks for fresh data and measures the page again. The refresh goes first because it
// makes the room block visible, and that block counts in the height fitHeight works out.
void RPersonalSet::showEvent(QShowEvent *event)
{
    refreshPage();
    fitHeight();
    QWidget::showEvent(event);
}

void RPersonalSet::fitHeight()
{
    // As tall as the head and the whole list under it, so that at its
    // opening no entry is cut at the foot and nothing waits under the head;
    // only a screen too short for that makes the list scroll, below the head.
    ensurePolished();
    // Applies pending layout changes now. Otherwise the viewport's size read below could still be
    // the one from before the last change.
    if (QLayout *own = layout())
        own->activate();
    QWidget *contents = m_scrollArea->widget();
    QLayout *list = contents ? contents->layout() : nullptr;
    if (!list)
        return;
    // The note under the language box wraps, so the height of the list can depend on its width and
    // has to be asked for at the width the viewport really has.
    const int width = m_scrollArea->viewport()->width();
    const int listHeight = list->hasHeightForWidth() ? list->totalHeightForWidth(width)
                                                     : list->totalSizeHint().height();
    // The page's height less the viewport's is the part that does not scroll, and the list's full
    // height is added to it. For example, a page of 598 with a viewport of 410 and a list of 500
    // needs 688. Once it has that height, the sum gives 688 again, so repeated calls are stable.
    int wanted = height() - m_scrollArea->viewport()->height() + listHeight;
    if (const QScreen *where = screen())
        wanted = qMin(wanted, where->availableGeometry().height());
    // A fixed height replaces both limits from setupUi. The next call can still change it, because
    // it starts from the present height and sets both limits again.
    if (wanted != height())
        setFixedHeight(wanted);
}

// Starts from a known state: the room block is shown until an answer says there is no room, and
// the list is back at its top.
void RPersonalSet::refreshPage()
{
    setRoomWidgetVisible(true);
    m_scrollArea->verticalScrollBar()->setValue(0);
    requestPersonalInfo();
    requestGeneralSetInfo();
}

// Sends the same requests as refreshPage but leaves the scroll position and the room block alone,
// so it suits a page that is already open.
void RPersonalSet::reloadPersonalInfo()
{
    requestPersonalInfo();
    requestGeneralSetInfo();
}

// With clientHeader set, to and from are not used, as the signed header takes neither. In the
// calls of this page, action 0 goes with asking for data and action 1 with changing or triggering
// something. The result is the bus's direct reply, or an empty string when there is no bus.
QString RPersonalSet::send(const char *sign, const char *endpoint, const char *to, const char *from,
                           int action, const std::string &data, bool clientHeader,
                           std::uint64_t *id)
{
    slothjson::RMessageHeader_t header =
        clientHeader ? RMessageTool::make_signed_client_msg_header(sign, endpoint, action)
                     : RMessageTool::make_msg_header(sign, endpoint, to, from,
                                                     Zq::RMessage::eMessageSchemaPlain, action);
    // Written before the bus is checked, so the caller has a valid id whether or not the message
    // went out.
    if (id)
        *id = header.id;
    if (!m_pPluginConfig || !m_pPluginConfig->messageProcess())
        return QString();
    return m_pPluginConfig->messageProcess()->sendMessage(
        encode(RMessageTool::make_msg(header, data)));
}

// Reads the personal data from the direct reply. A reply that is empty or does not decode changes
// nothing, and the values shown before stay on the page.
void RPersonalSet::requestPersonalInfo()
{
    const QString reply = send("davevo", RTopic::kRrazuvodaRappActionPersonalinfo, "davevo",
                               "client", 0, std::string());
    slothjson::RPersonalInfo_t info;
    if (decode(reply.toStdString(), info)) {
        // Kept for the password rules, which look for the user's own data.
        m_personalInfo = info;
        setNickName(QString::fromStdString(info.nickname));
        setPhone(QString::fromStdString(info.phone));
        setEmail(QString::fromStdString(info.email));
    }
    // The return value is not read; what the page learns about the room comes in through
    // slot_MessageRecved.
    send("davevo", RTopic::kAppCmdLoginhomepage, "razuvoda", "client", 0, std::string());
}

// Neither return value is read. The state of the tray box arrives later as a message and is set by
// applyCloseState.
void RPersonalSet::requestGeneralSetInfo()
{
    send("davevo", RTopic::kRrazuvodaRappActionGeneralsetjoininfo, "davevo", "client", 0,
         std::string());
    send("systemsettingplugin", RTopic::kGuipluginActionGeneralsetinfo, "razuvoda",
         "systemsettingplugin", 0, std::string());
}

// Only announces the choice. Nothing is written to the settings file here, and m_strCloseToTray
// keeps the value read at the start.
void RPersonalSet::sendCloseState(bool close)
{
    if (!m_pPluginConfig)
        return;
    slothjson::RSingleValue_bool_t value;
    value.value = close;
    send("systemsettingplugin", RTopic::kGuipluginActionClosestate, "app", "systemsettingplugin", 1,
         encode(value));
}

// Called once the service has confirmed this page's own password change, so a refused password is
// not passed on.
void RPersonalSet::sendPersonalPassword(const QString &password)
{
    slothjson::RSingleValue_string_t value;
    value.value = password.toStdString();
    send("conference", RTopic::kRrazuvodaRappSystemsettingPersonalPassword, "razuvoda", "client", 1,
         encode(value), true);
}

// Shows the name at its natural width up to a cap, and its first character in the separate short
// label. An empty name clears the long label but leaves the short one as it was.
void RPersonalSet::setNickName(const QString &name)
{
    m_strNickName = name;
    const QFontMetrics metrics(m_labelExcAllName->font());
    // The cap grows with the display ratio: 200 pixels at 1 and 300 at 1.5. At 1.5 a name 340 wide
    // is elided to 300, while one of 120 is shown whole with a minimum width of 120.
    const float cap = 200 * m_fRadio;
    const int w = metrics.horizontalAdvance(name);
    const int width = w >= cap ? int(cap) : w;
    m_labelExcAllName->setMinimumWidth(width);
    // A name narrower than the cap is shown whole: eliding it to its own
    // rounded width can drop it altogether.
    m_labelExcAllName->setText(w >= cap ? metrics.elidedText(name, Qt::ElideRight, width) : name);
    // A character outside the basic plane, such as an emoji, takes two UTF-16 units. Taking only
    // the first would leave half a pair, which cannot be displayed.
    if (!name.isEmpty())
        m_labelExcName->setText(name.left(name.at(0).isHighSurrogate() ? 2 : 1));
}

// Like setPhone and setMeetingName, it stores the full text and leaves the eliding to
// showStoredTexts, so the full value is still there when the label gets wider or the user edits
// it.
void RPersonalSet::setEmail(const QString &email)
{
    m_strEmail = email;
    showStoredTexts();
}

void RPersonalSet::setPhone(const QString &phone)
{
    m_strPhone = phone;
    showStoredTexts();
}

void RPersonalSet::setMeetingName(const QString &name)
{
    m_strRoomName = name;
    showStoredTexts();
}

void RPersonalSet::showStoredTexts()
{
    // Elided to the label's width at the time it is shown: a value that
    // arrives before the first layout would otherwise stay cut to the
    // label's size before the page was laid out.
    const auto show = [](QLabel *label, const QString &text) {
        label->setText(
            QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, label->width()));
    };
    show(m_labelExcEmail, m_strEmail);
    show(m_labelExcPhone, m_strPhone);
    show(m_labelMeetingNam, m_strRoomName);
}

// The label already has its new width when the resize event comes, so the texts can be fitted at
// once. The event is passed on afterwards and the label still handles it. Phone and e-mail ignore
// the width of their text, so setting it here does not resize them again.
bool RPersonalSet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize &&
        (watched == m_labelExcEmail || watched == m_labelExcPhone || watched == m_labelMeetingNam))
        showStoredTexts();
    return QWidget::eventFilter(watched, event);
}

// The number is shown whole, so it takes no part in showStoredTexts.
void RPersonalSet::setMeetingNum(const QString &number)
{
    m_strRoomNum = number;
    m_labelMeetingNum->setText(number);
}

QString RPersonalSet::getNickName() const
{
    return !m_strNickName.isEmpty() ? m_strNickName : m_labelExcAllName->text();
}

QString RPersonalSet::getEmail() const
{
    return !m_strEmail.isEmpty() ? m_strEmail : m_labelExcEmail->text();
}

// The stored values, not the labels: a label may show its text elided.
QString RPersonalSet::getPhone() const
{
    return !m_strPhone.isEmpty() ? m_strPhone : m_labelExcPhone->text();
}

QString RPersonalSet::getMeetingName() const
{
    return !m_strRoomName.isEmpty() ? m_strRoomName : m_labelMeetingNam->text();
}

QString RPersonalSet::getMeetingNum() const
{
    return !m_strRoomNum.isEmpty() ? m_strRoomNum : m_labelMeetingNum->text();
}

// Removes everything that belongs to the user who is leaving. With the pending ids gone, a late
// answer to an earlier request no longer counts as this page's own and is not reported. The
// password rules stay, as they come from the service and not from the user.
void RPersonalSet::clearPersonalInfo()
{
    for (QLabel *l : {m_labelExcAllName, m_labelExcName, m_labelMeetingNam, m_labelMeetingNum,
                      m_labelExcPhone, m_labelExcEmail})
        l->clear();
    m_strNickName.clear();
    m_strEmail.clear();
    m_strPhone.clear();
    m_strRoomNum.clear();
    m_strRoomName.clear();
    m_strNewPassword.clear();
    m_personalInfo = slothjson::RPersonalInfo_t();
    m_pendingUser.clear();
    m_pendingRoom.clear();
    m_pendingPassword.clear();
}

void RPersonalSet::setRoomWidgetVisible(bool visible)
{
    m_widget3->setVisible(visible);
}

// Takes 0 for Chinese and 1 for English, the order in which the constructor adds the entries.
void RPersonalSet::setLanguageIndex(int index)
{
    m_comboBoxSelectLanguage->setCurrentIndex(index);
}

// setCheckState does not emit clicked, so setting the box from code sends no close state.
void RPersonalSet::setCloseToTrayChecked(bool checked)
{
    m_checkBoxCloseMinNotice->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void RPersonalSet::setChangePwdButtonDisabled(bool disabled)
{
    m_btnExcChangeMeetingPwd->setDisabled(disabled);
}

// The flag chooses the branch in slot_BtnExcChangeMeetingPwd, and the dialog is told at once
// because it may already be open when the answer comes.
void RPersonalSet::setNoPwdCheckConfig(bool none)
{
    m_bNoPwdCheckConfig = none;
    if (m_pModifyWidget)
        m_pModifyWidget->setSimplePasswordRules(none);
}

void RPersonalSet::setPwdCheckConfig(const slothjson::RSandripGetPasswordCheckConfigRsp_t &config)
{
    m_pwdCheckConfig = config;
}

void RPersonalSet::closeModifyWidget()
{
    if (m_pModifyWidget)
        m_pModifyWidget->close();
}

void RPersonalSet::setUpdateButtonVisible(bool visible)
{
    m_btnExcUpdate->setVisible(visible);
}

void RPersonalSet::setAboutButtonVisible(bool visible)
{
    m_btnExcAbort->setVisible(visible);
}

// Null until showTip has made the dialog.
RTipDialog *RPersonalSet::tipDialog() const
{
    return m_pTipDialog.data();
}

// The dialog is made at the first tip and used again after that, so a new tip replaces the text of
// one that is still open.
void RPersonalSet::showTip(const QString &text)
{
    if (!m_pTipDialog)
        m_pTipDialog = new RTipDialog(this, 0);
    m_pTipDialog->setLevel(3);
    m_pTipDialog->setTipMessage(text);
    m_pTipDialog->show();
}

// A dialog that is already open stays where the user put it. Otherwise it is shown first and then
// centred over the main window: with that window at x 100 and 1000 wide, a dialog 400 wide goes to
// x 400. Without a main window it keeps the position it was given.
void RPersonalSet::showModifyWidget()
{
    if (!m_pModifyWidget || m_pModifyWidget->isVisible())
        return;
    m_pModifyWidget->show();
    if (QWidget *home = homeWindow())
        m_pModifyWidget->move(home->x() + (home->width() - m_pModifyWidget->width()) / 2,
                              home->y() + (home->height() - m_pModifyWidget->height()) / 2);
}

void RPersonalSet::slot_scroll(int) {}

// The dialog is shared by all edits, so every opening sets the limit, page, type and value again;
// a step left out would keep the state of the last edit. The type decides later, in
// slot_modifyPersonalConfId, which request is sent.
void RPersonalSet::slot_BtnEditExcName()
{
    hide();
    if (!m_pModifyWidget)
        return;
    m_pModifyWidget->setNameLimit();
    m_pModifyWidget->setPageIndex(0);
    m_pModifyWidget->setModifyPageType(RPanelModifyWidget::Name);
    m_pModifyWidget->showCurrentValue(getNickName());
    m_pModifyWidget->setSaveEnabled(false);
    showModifyWidget();
}

// Starts from the stored number, because an elided label text could otherwise be saved as the new
// phone number.
void RPersonalSet::slot_BtnExcEditPhone()
{
    hide();
    if (!m_pModifyWidget)
        return;
    m_pModifyWidget->setPhoneLimit();
    m_pModifyWidget->setPageIndex(0);
    m_pModifyWidget->setModifyPageType(RPanelModifyWidget::Phone);
    m_pModifyWidget->showCurrentValue(getPhone());
    m_pModifyWidget->setSaveEnabled(false);
    showModifyWidget();
}

void RPersonalSet::slot_BtnExcEditEmail()
{
    hide();
    if (!m_pModifyWidget)
        return;
    m_pModifyWidget->setEmailLimit();
    m_pModifyWidget->setPageIndex(0);
    m_pModifyWidget->setModifyPageType(RPanelModifyWidget::Email);
    m_pModifyWidget->showCurrentValue(getEmail());
    m_pModifyWidget->setSaveEnabled(false);
    showModifyWidget();
}

void RPersonalSet::slot_BtnExcMeetingNam()
{
    hide();
    if (!m_pModifyWidget)
        return;
    m_pModifyWidget->setPageIndex(0);
    m_pModifyWidget->setModifyPageType(RPanelModifyWidget::Heading);
    m_pModifyWidget->clearInput();
    m_pModifyWidget->setCurrentValue(getMeetingName());
    m_pModifyWidget->setSaveEnabled(false);
    m_pModifyWidget->setHeadingLimit();
    showModifyWidget();
}

// The user edits only the number here, but the update request carries heading and number together,
// so slot_modifyPersonalConfId adds the stored heading.
void RPersonalSet::slot_BtnExcMeetingNum()
{
    hide();
    if (!m_pModifyWidget)
        return;
    m_pModifyWidget->setPageIndex(0);
    m_pModifyWidget->setModifyPageType(RPanelModifyWidget::MeetingNumber);
    m_pModifyWidget->clearInput();
    m_pModifyWidget->setCurrentValue(getMeetingNum());
    m_pModifyWidget->setSaveEnabled(false);
    m_pModifyWidget->setMeetingNumberLimit();
    showModifyWidget();
}

// Asks for the rules first. Their reply is handled before the call returns, so the flag and the
// rules tested below are already the new ones. If the request brings nothing usable, those of the
// last successful request apply.
void RPersonalSet::slot_BtnExcChangeMeetingPwd()
{
    hide();
    requestPasswordCheckConfig();
    if (!m_pModifyWidget)
        return;
    m_pModifyWidget->setPageIndex(1);
    if (m_bNoPwdCheckConfig) {
        m_pModifyWidget->setCurrentPasswordLimit();
        m_pModifyWidget->setNewPasswordLimit();
        m_pModifyWidget->setConfirmPasswordLimit();
        m_pModifyWidget->setRuleTipButtonVisible(false);
    } else {
        // The user's data and the rules go in before updateRuleFlags is called, as its answer
        // decides whether there is a rule tip to offer.
        m_pModifyWidget->setUserInfo(m_personalInfo);
        m_pModifyWidget->setPasswordCheckConfig(m_pwdCheckConfig);
        m_pModifyWidget->setRuleTipButtonVisible(m_pModifyWidget->updateRuleFlags());
    }
    showModifyWidget();
    // showModifyWidget does nothing for a dialog that is already open, so it is brought to the
    // front here.
    m_pModifyWidget->raise();
}

// Fetches the password rules and handles the reply on the spot. The dialog can also ask for them
// through its own signal while it is open, which is why new rules go straight to the dialog as
// well as into the page's copy.
void RPersonalSet::requestPasswordCheckConfig()
{
    const std::string request = R"({"appid":"","secretkey":"","token":"","type":1})";
    QString reply;
    if (m_pPluginConfig && m_pPluginConfig->messageProcess()) {
        reply = send("app", RTopic::kRestfulsPasswordcheckconfig, "razuvoda", "app", 0, request);
        // The buttons are enabled once the request has been made, whatever the reply says, so a
        // failed request does not lock the user out of changing the password.
        setChangePwdButtonDisabled(false);
        if (m_pModifyWidget) {
            m_pModifyWidget->setSavePasswordDisabled(false);
            m_pModifyWidget->setRuleTipButtonDisabled(false);
        }
    }
    // The reply is wrapped twice: the envelope's data is itself the encoded text of the rules. If
    // either layer does not decode, the method ends and the earlier rules stay in force.
    slothjson::RMessageResponse_t envelope;
    slothjson::RSandripGetPasswordCheckConfigRsp_t config;
    if (!decode(reply.toStdString(), envelope) || !decode(envelope.data, config))
        return;
    const std::string &code = config.result.code;
    if (code == "200") {
        setNoPwdCheckConfig(false);
        if (m_pModifyWidget)
            m_pModifyWidget->setPasswordCheckConfig(config);
        setPwdCheckConfig(config);
    } else if (code == "800") {
        showTip(tr("server timeout"));
    } else if (code == "404") {
        // A 404 is not shown as an error. It means working without the service's rules, so the
        // dialog changes to its simple ones.
        setNoPwdCheckConfig(true);
    } else if (envelope.result.des == "paramerror") {
        showTip(tr("server timeout"));
    } else if (!envelope.result.des.empty()) {
        showTip(QString::fromStdString(envelope.result.des));
    }
}

void RPersonalSet::slot_BtnRoomSetting()
{
    // The pop-up goes first: open, it keeps the pointer to itself, and the
    // settings dialog the meeting program opens would take no click until
    // the pop-up was closed with Escape.
    hide();
    // Without a main window there is no rectangle to send, and the click only closes the pop-up.
    QWidget *home = homeWindow();
    if (!home)
        return;
    slothjson::RWindowGeometry_t rect;
    rect.pointx = home->x();
    rect.pointy = home->y();
    rect.width = home->width();
    rect.height = home->height();
    send("systemsettingplugin", RTopic::kGuipluginActionClickedshowsettingpage, "app",
         "systemsettingplugin", 1, encode(rect));
}

void RPersonalSet::slot_BtnExcUpdate()
{
    hide();
    slothjson::RSingleValue_string_t value;
    // The update page and the about page are opened over the same topic; this text alone tells the
    // receiver which one is meant.
    value.value = "ZQVersionUpdate";
    send("systemsettingplugin", RTopic::kGuipluginActionClickedplugin, "app", "systemsettingplugin",
         1, encode(value));
}

void RPersonalSet::slot_BtnExcAbort()
{
    hide();
    slothjson::RSingleValue_string_t value;
    // The about page's own id: the home frame matches it with its case.
    value.value = "ZQSorveni";
    send("systemsettingplugin", RTopic::kGuipluginActionClickedplugin, "app", "systemsettingplugin",
         1, encode(value));
}

// Only sends the request. Clearing the data and hiding the page is left to the branch for the same
// topic in slot_MessageRecved, which also serves a logout started elsewhere.
void RPersonalSet::slot_BtnLogout()
{
    send("systemsettingplugin", RTopic::kHomepageQuit, "app", "systemsettingplugin", 1,
         R"({"bClearPwd":false})");
}

void RPersonalSet::slot_CheckBoxCloseMinNoticeClicked(bool checked)
{
    sendCloseState(checked);
}

// An index other than 0 or 1, such as -1 for no selection, leaves the text empty and nothing is
// stored. The texts on the page are not reloaded here. A failed write is only logged.
void RPersonalSet::slot_ChangeLanguage(int index)
{
    QString text;
    if (index == 0) {
        m_bIsChinese = true;
        text = QStringLiteral("zh");
    } else if (index == 1) {
        m_bIsChinese = false;
        text = QStringLiteral("en");
    }
    // The user's own choice, in the user's folder: the program folder's
    // settings are every user's of this installation, and its language is
    // theirs until they choose one of their own.
    if (!text.isEmpty() && !Wendrill::setUserLanguage(text))
        rtraceLog(3, "RPersonalSet::slot_ChangeLanguage: {0} cannot be written",
                  Wendrill::userLanguageFile().toStdString());
}

// Receives each single-value edit from the dialog and picks the request by page type: heading and
// number go to the room update, while name, phone and e-mail go to the user update. The range test
// relies on Name being the lowest and Email the highest of the user's types.
void RPersonalSet::slot_modifyPersonalConfId(QString name, int modifypagetype)
{
    // The room's stored heading and number travel, not the labels' possibly
    // elided texts.
    if (modifypagetype == RPanelModifyWidget::Heading)
        slot_onModifyPersonalConfId(name, getMeetingNum(), modifypagetype);
    else if (modifypagetype == RPanelModifyWidget::MeetingNumber)
        slot_onModifyPersonalConfId(getMeetingName(), name, modifypagetype);
    else if (modifypagetype >= RPanelModifyWidget::Name &&
             modifypagetype <= RPanelModifyWidget::Email)
        slot_onModifyUserInfo(name, modifypagetype);
    // The dialog closes without waiting for the service. The outcome reaches it later through
    // onModifyResult.
    closeModifyWidget();
}

// Fills only the field that was edited and leaves the others at their defaults. The name alone is
// URL-encoded. A type that is none of the three sends nothing and leaves no pending id.
void RPersonalSet::slot_onModifyUserInfo(QString npestr, int modifypagetype)
{
    slothjson::RSandripModifyUserReq_t req;
    if (modifypagetype == RPanelModifyWidget::Name)
        req.nickname = Lomadex::UrlEncoder(npestr).toStdString();
    else if (modifypagetype == RPanelModifyWidget::Phone)
        req.phone = npestr.toStdString();
    else if (modifypagetype == RPanelModifyWidget::Email)
        req.email = npestr.toStdString();
    else
        return;
    std::uint64_t id = 0;
    send("conference", RTopic::kRestfulsModifyuser, "razuvoda", "client", 1, encode(req), true,
         &id);
    // The answer carries this id in its header, and that is how slot_MessageRecved knows it from
    // the answer to another page's change.
    m_pendingUser.insert(id);
}

// Both texts always travel, and modifyType tells the service which of them was changed.
void RPersonalSet::slot_onModifyPersonalConfId(QString name, QString id, int modifypagetype)
{
    // Stored before the answer comes, because the answer to a change of number brings only the
    // number and slot_MessageRecved then shows the heading from this member.
    m_strRoomName = name;
    slothjson::RRtcUpdateConferenceInfoReq_t req;
    req.confName = name.toStdString();
    req.thirdConfId = id.toStdString();
    req.modifyType = modifypagetype;
    std::uint64_t request = 0;
    send("systemsettingplugin", RTopic::kRestfulsConferencesUpdate, "razuvoda",
         "systemsettingplugin", 1, encode(req), false, &request);
    m_pendingRoom.insert(request);
}

// Keeps the new password until the service answers, as it is handed on only after a success. The
// answer to this request clears it in either case.
void RPersonalSet::slot_onModifyPassword(QString strold, QString strNew)
{
    m_strNewPassword = strNew;
    slothjson::RSandripResetPasswordReq_t req;
    req.oldpwd = Lomadex::StringToMD5(strold).toStdString();
    req.pwd = Lomadex::StringToMD5(strNew).toStdString();
    std::uint64_t id = 0;
    send("conference", RTopic::kRestfulsResetpassword, "razuvoda", "client", 1, encode(req), true,
         &id);
    m_pendingPassword.insert(id);
}

// Data that does not decode leaves the box as it is.
void RPersonalSet::applyCloseState(const std::string &data)
{
    slothjson::RSingleValue_bool_t value;
    if (decode(data, value))
        setCloseToTrayChecked(value.value);
}

// Shows the first room of the list, or hides the whole block when the request failed, the list is
// empty, or the room has neither name nor number. A room with just one of the two is still shown.
void RPersonalSet::applyPersonalConfInfo(const std::string &data)
{
    slothjson::RRtcConfPersonalInfoRsp_t info;
    if (!decode(data, info))
        return;
    if (info.result.code != "200" || info.confPersonalList.empty()) {
        setRoomWidgetVisible(false);
        return;
    }
    const auto &room = info.confPersonalList.front().confProperty;
    if (room.confName.empty() && room.thirdConfId.empty()) {
        setRoomWidgetVisible(false);
        return;
    }
    // An earlier answer may have hidden the block, so it has to be shown again here.
    setRoomWidgetVisible(true);
    setMeetingName(QString::fromStdString(room.confName));
    m_strRoomNum = QString::fromStdString(room.thirdConfId);
    if (!m_strRoomNum.isEmpty())
        setMeetingNum(m_strRoomNum);
}

// Sorts each incoming message by its endpoint and, for most branches, its action. A message that
// matches no branch is ignored, as the bus also carries traffic meant for others.
void RPersonalSet::slot_MessageRecved(std::string msg)
{
    slothjson::RMessage_t message;
    if (!decode(msg, message)) {
        rtraceLog(3, "RPersonalSet::slot_MessageRecved: a message that does not decode");
        return;
    }
    const std::string &endpoint = message.header.endpoint;
    const int action = message.header.action;
    // An outcome answers this page only when it carries the id of one of its
    // own requests; another page's change of the same data is not ours to
    // report, and the new password is handed over only for our own change.
    const auto ours = [&](QSet<std::uint64_t> &pending) {
        // remove is true only if the id was waiting, and it takes the id out in the same step. A
        // second answer with the same id therefore counts as foreign and is not reported twice.
        return pending.remove(message.header.id);
    };
    if (endpoint == RTopic::kRestfulsConferencesPersonalinfo) {
        applyPersonalConfInfo(message.data);
    } else if (endpoint == RTopic::kRestfulsModifyuser && action == 1) {
        // Two levels of success are checked: the envelope uses the number 100, and the answer
        // inside it the text "200".
        slothjson::RMessageResponse_t envelope;
        if (!decode(message.data, envelope) || envelope.result.code != 100)
            return;
        slothjson::RSandripModifyUserRsp_t answer;
        // The new values are shown whoever asked for the change, so the page stays up to date;
        // only the report to the dialog further down depends on the id.
        const bool decoded = decode(envelope.data, answer);
        if (decoded && answer.result.code == "200") {
            setNickName(QString::fromStdString(answer.nickname));
            setPhone(QString::fromStdString(answer.phone));
            setEmail(QString::fromStdString(answer.emial));
            // Keeps the copy used by the password rules in step. Otherwise a new password would be
            // compared with the user's former name, phone and e-mail.
            m_personalInfo.nickname = answer.nickname;
            m_personalInfo.phone = answer.phone;
            m_personalInfo.email = answer.emial;
        }
        // ours() comes first in the condition, so the id is taken out of the set even when there
        // is no dialog to tell.
        if (ours(m_pendingUser) && m_pModifyWidget)
            m_pModifyWidget->onModifyResult(QString::fromStdString(envelope.result.des),
                                            int(envelope.result.code),
                                            QString::fromStdString(answer.result.des));
    } else if (endpoint == RTopic::kRestfulsConferencesUpdate && action == 1) {
        // This answer has no envelope, so the message's data is decoded directly.
        slothjson::RRtcUpdateConferenceInfoRsp_t answer;
        if (decode(message.data, answer) && answer.code == "200") {
            // One field carries either the new heading or the new number, and modifyType says
            // which. If the number was changed to 5001, the field holds 5001 and the heading comes
            // from m_strRoomName.
            const QString room = QString::fromStdString(answer.excConf);
            if (m_strRoomName.isEmpty() && room.isEmpty()) {
                setRoomWidgetVisible(false);
            } else if (answer.modifyType == RPanelModifyWidget::MeetingNumber) {
                // The answer's value is the new number; the heading stays.
                setRoomWidgetVisible(true);
                setMeetingNum(room);
                setMeetingName(m_strRoomName);
            } else {
                // The answer's value is the heading here, so the number is shown again from the
                // stored one.
                setRoomWidgetVisible(true);
                setMeetingName(room);
                setMeetingNum(m_strRoomNum);
            }
        }
        if (ours(m_pendingRoom) && m_pModifyWidget)
            m_pModifyWidget->onModifyResult(QString::fromStdString(answer.code), answer.errorCode,
                                            QString::fromStdString(answer.result.des));
    } else if (endpoint == RTopic::kRestfulsResetpassword && action == 1) {
        // An answer to another page's change is dropped at once. It carries nothing to show here,
        // and going on would use up the password kept for this page's own request.
        if (!ours(m_pendingPassword))
            return;
        slothjson::RMessageResponse_t envelope;
        if (decode(message.data, envelope) && envelope.result.code == 100 &&
            !m_strNewPassword.isEmpty())
            sendPersonalPassword(m_strNewPassword);
        // Handed over or refused: the page keeps no password.
        m_strNewPassword.clear();
        // The last text is empty because this answer has no inner record to take a description
        // from.
        if (m_pModifyWidget)
            m_pModifyWidget->onModifyResult(QString::fromStdString(envelope.result.des),
                                            int(envelope.result.code), QString());
    } else if (endpoint == RTopic::kGuipluginActionClosestate &&
               message.header.from == "systemsettingplugin" && action == 0) {
        // Only a message with action 0 gets here. The page's own choice goes out with action 1, so
        // it is not applied a second time if the bus returns it.
        applyCloseState(message.data);
    } else if (endpoint == RTopic::kHomepageQuit) {
        // The data goes before the windows are hidden, so the next opening cannot show the former
        // user's values while new ones are being fetched.
        clearPersonalInfo();
        if (isVisible())
            hide();
        if (m_pModifyWidget && m_pModifyWidget->isVisible())
            m_pModifyWidget->hide();
    }
}

} // namespace Acquen
