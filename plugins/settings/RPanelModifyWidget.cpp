/*
 * Runs the dialog in which a user changes one personal value or the password. Page 0 holds a
 * single field whose meaning, texts and save condition follow the type given to
 * setModifyPageType(); page 1 holds the three password fields. Saving emits a signal and the owner
 * does the actual request, then reports back through onModifyResult(). Password decisions are left
 * to m_policy, whose rules the owner refreshes when the panel asks by signal. Messages appear as
 * short toasts or in a reused tip dialog, and closing the panel empties the password fields.
 */
#include "plugins/settings/RPanelModifyWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/guikit/RPublicTitleBarWidget.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScreen>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

namespace Acquen {

namespace {

// The panel's texts are translated in the context its catalogue is made
// for, whatever namespace the class lives in.
QString panelText(const char *text)
{
    return QCoreApplication::translate("RPanelModifyWidget", text);
}

// How long a toast stays.
constexpr int kToastMs = 1000;

// Searches all widgets of the application by object name and returns the first match. Null means
// that there is no such window, and the toasts are then placed by the screen.
QWidget *homeWindow()
{
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("HomePage"))
            return w;
    return nullptr;
}

// Falls back to a 1920 by 1080 area when the application has no primary screen, so callers can
// always compute a position.
QRect defaultScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
}

// One mode of the contact page.
struct Mode
{
    const char *label;
    const char *placeholder;
    const char *unchanged; // the message for an unchanged value, or null
};

// Returns untranslated keys, which the caller passes through panelText(). An unknown type gets the
// default phone texts, so label and placeholder are never null, while unchanged may be and must be
// tested.
Mode modeOf(int type)
{
    switch (type) {
    case RPanelModifyWidget::Name:
        return {
            QT_TRANSLATE_NOOP("RPanelModifyWidget", "New Name"),
            QT_TRANSLATE_NOOP("RPanelModifyWidget", "Please input name"),
            QT_TRANSLATE_NOOP("RPanelModifyWidget", "This name had login please input re_again")};
    case RPanelModifyWidget::Phone:
        return {
            QT_TRANSLATE_NOOP("RPanelModifyWidget", "New phone"),
            QT_TRANSLATE_NOOP("RPanelModifyWidget", "Please input phone"),
            QT_TRANSLATE_NOOP("RPanelModifyWidget", "This phone had login please input re_again")};
    case RPanelModifyWidget::Email:
        return {QT_TRANSLATE_NOOP("RPanelModifyWidget", "New Email"),
                QT_TRANSLATE_NOOP("RPanelModifyWidget", "Please input Email"), nullptr};
    case RPanelModifyWidget::Heading:
        return {QT_TRANSLATE_NOOP("RPanelModifyWidget", "New heading"),
                QT_TRANSLATE_NOOP("RPanelModifyWidget", "Please input heading"), nullptr};
    case RPanelModifyWidget::MeetingNumber:
        return {QT_TRANSLATE_NOOP("RPanelModifyWidget", "New meeting num"),
                QT_TRANSLATE_NOOP("RPanelModifyWidget", "Please input meeting num"),
                QT_TRANSLATE_NOOP("RPanelModifyWidget", "This MeetingNum Duplicate")};
    default:
        return {QT_TRANSLATE_NOOP("RPanelModifyWidget", "NEW PHone"),
                QT_TRANSLATE_NOOP("RPanelModifyWidget", "Please Input Phone"), nullptr};
    }
}

// The owner becomes the validator's parent and frees it. QRegExpValidator matches the whole input
// and also lets through text that could still grow into a match, which the limits below rely on.
QRegExpValidator *validator(QObject *owner, const QString &pattern)
{
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), owner);
}

// Accepts the ASCII range from blank to tilde. printable(20) yields "^[ -~]{0,20}$", so an empty
// field is valid and a 21st character is refused.
QString printable(int count)
{
    return QStringLiteral("^[ -~]{0,%1}$").arg(count);
}

} // namespace

// The order matters: the translator is installed before any text is fetched, and the display ratio
// is read before setupForm(), which scales its lengths with it. The widgets must exist before the
// style, connections and texts that follow.
RPanelModifyWidget::RPanelModifyWidget(QWidget *parent)
    : QWidget(parent)
{
    m_chinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    if (!m_translator)
        m_translator = new QTranslator;
    const QString catalogue = QString::fromStdString(Zq::RApp::appDir()) +
                              (m_chinese ? QStringLiteral("/translations/settingmodule.zh_CN.qm")
                                         : QStringLiteral("/translations/settingmodule.en_CN.qm"));
    if (m_translator->load(catalogue))
        QCoreApplication::installTranslator(m_translator);
    m_ratio = Lomadex::displayRadio();
    setupForm();
    m_policy.setDisplayRatio(m_ratio);
    const QString skin = Lomadex::getAppUiStyleQss();
    // 1.5 and 0.75 are exact as floats, so these comparisons hold. At 0.75 applyStyleSheet() is
    // not called, and its built-in rules for the buttons and the title icon are then absent too.
    if (m_ratio == 1.5f)
        applyStyleSheet(QStringLiteral(":/qss/%1/personalsetHD.qss").arg(skin));
    else if (m_ratio != 0.75f)
        applyStyleSheet(QStringLiteral(":/qss/%1/personalset.qss").arg(skin));

    // The rules in applyStyleSheet() select by this name, so the two have to change together.
    setObjectName(QStringLiteral("RPanelModifyWidget"));
    setWindowTitle(QCoreApplication::translate("RPanelModifyWidget", "Modify"));
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_lineEditCurrentPassword, m_lineEditNewPassword, m_btnRuleTip,
             m_lineEditConfirmNewPassword, m_btnSavePassword})
        w->setAccessibleName(w->objectName());
    connect(m_btnSave, &QPushButton::clicked, this, &RPanelModifyWidget::slot_BtnSaveClicked);
    connect(m_btnSavePassword, &QPushButton::clicked, this,
            &RPanelModifyWidget::slot_BtnSavePasswordClicked);
    // textEdited fires for the user's typing but not for setText() or clear(). Filling the field
    // from code therefore does not switch the save button.
    connect(m_lineEditPhone, &QLineEdit::textEdited, this,
            &RPanelModifyWidget::slot_lineEditPhoneTextEdited);
    connect(m_lineEditNewPassword, &QLineEdit::textEdited, this,
            &RPanelModifyWidget::slot_lineEditNewPasswordEdited);
    connect(m_lineEditConfirmNewPassword, &QLineEdit::textEdited, this,
            &RPanelModifyWidget::slot_lineEditConfirmNewPasswordEdited);
    // The lambda turns the title bar's enum into the int that slot_buttonClicked() takes.
    connect(m_titleBar, &RPublicTitleBarWidget::signal_buttonClicked, this,
            [this](RPublicTitleBarWidget::eButtonFlags flag) { slot_buttonClicked(int(flag)); });
    connect(m_btnRuleTip, &QPushButton::clicked, this,
            &RPanelModifyWidget::slot_Btn_pwdcheckconfigTipClicked);
    RWindow::setFramelessWindowHint(this);
    RWindow::setToolFlag(this);
    setWindowModality(Qt::ApplicationModal);
    RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    setWindowIcon(QIcon(QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() +
                        (custom ? QString::fromStdString(custom->getWindowIcon()) : QString())));
    m_titleBar->setTitle(QCoreApplication::translate("RPanelModifyWidget", "ModifyWgt_Modify"));
    // A starting text only: setModifyPageType() replaces this label and the placeholder of the
    // same field.
    m_labelPhone->setText(
        QCoreApplication::translate("RPanelModifyWidget", "ModifyWgt_NewPhoneNum"));
    m_btnSave->setText(QCoreApplication::translate("RPanelModifyWidget", "ModifyWgt_Save"));
    m_labelOldPassword->setText(
        QCoreApplication::translate("RPanelModifyWidget", "ModifyWgt_OldPwd"));
    m_labelNewPassword->setText(
        QCoreApplication::translate("RPanelModifyWidget", "ModifyWgt_NewPwd"));
    m_btnSavePassword->setText(
        QCoreApplication::translate("RPanelModifyWidget", "ModifyWgt_SavePwd"));
    m_lineEditPhone->setPlaceholderText(
        QCoreApplication::translate("RPanelModifyWidget", "Please input phone Num"));
    m_lineEditCurrentPassword->setPlaceholderText(
        QCoreApplication::translate("RPanelModifyWidget", "Please input old pwd"));
    m_lineEditNewPassword->setPlaceholderText(
        QCoreApplication::translate("RPanelModifyWidget", "Please enter new password"));
    m_lineEditConfirmNewPassword->setPlaceholderText(
        QCoreApplication::translate("RPanelModifyWidget", "Please confirm the new password again"));
    m_titleBar->setMinVisible(false);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(
        m_titleBar,
        {m_titleBar->settingButton(), m_titleBar->minButton(), m_titleBar->closeButton()}, m_ratio);
    RWindow::setTranslucentWhenComposited(this);
}

// The tip may be gone or never made, hence the test. The translator needs no explicit removal,
// because QTranslator's destructor takes it out of the application.
RPanelModifyWidget::~RPanelModifyWidget()
{
    if (m_tip)
        m_tip->deleteLater();
    if (m_translator)
        m_translator->deleteLater();
}

void RPanelModifyWidget::setupForm()
{
    // Lengths are written for ratio 1.0 and grown by the screen's ratio, so
    // both pages grow with the screen: the password page's fields would
    // stretch the panel anyway, the name page would keep its 1.0 height.
    const auto s = [this](int pixels) { return scaledLength(pixels, m_ratio); };
    resize(s(360), s(280));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("widget_background"));
    outer->addWidget(background);
    auto *column = new QVBoxLayout(background);
    column->setObjectName(QStringLiteral("verticalLayout_5"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new RPublicTitleBarWidget(background);
    m_titleBar->setObjectName(QStringLiteral("rtitleBar"));
    column->addWidget(m_titleBar);
    m_stack = new QStackedWidget(background);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    column->addWidget(m_stack);

    // Page 0: one text value.
    auto *contact = new QWidget;
    contact->setObjectName(QStringLiteral("ModifyNPE"));
    auto *grid = new QGridLayout(contact);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, s(12), s(23));
    // The expanding spacers in rows 0 and 2 share the spare height, which keeps the block of
    // fields near the middle when the panel grows.
    grid->addItem(new QSpacerItem(258, 50, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(s(43), 88, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 0);
    auto *fields = new QVBoxLayout;
    fields->setObjectName(QStringLiteral("verticalLayout"));
    fields->setSpacing(0);
    auto *labels = new QHBoxLayout;
    labels->setObjectName(QStringLiteral("horizontalLayout"));
    labels->setSpacing(0);
    // A margin of -1 leaves that side at the layout's default. It is not a length and must not go
    // through s().
    labels->setContentsMargins(s(10), -1, s(2), s(3));
    m_labelPhone = new QLabel(contact);
    m_labelPhone->setObjectName(QStringLiteral("label_Phone"));
    m_labelTip = new QLabel(contact);
    m_labelTip->setObjectName(QStringLiteral("label_Tip"));
    m_labelTip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels->addWidget(m_labelPhone);
    labels->addWidget(m_labelTip);
    fields->addLayout(labels);
    m_lineEditPhone = new QLineEdit(contact);
    m_lineEditPhone->setObjectName(QStringLiteral("lineEdit_Phone"));
    fields->addWidget(m_lineEditPhone);
    auto *saveRow = new QHBoxLayout;
    saveRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    saveRow->setSpacing(0);
    saveRow->setContentsMargins(-1, s(40), -1, -1);
    saveRow->addItem(new QSpacerItem(40, 13, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnSave = new QPushButton(contact);
    m_btnSave->setObjectName(QStringLiteral("Btn_Save"));
    saveRow->addWidget(m_btnSave);
    saveRow->addItem(new QSpacerItem(40, 13, QSizePolicy::Expanding, QSizePolicy::Minimum));
    fields->addLayout(saveRow);
    grid->addLayout(fields, 1, 1);
    grid->addItem(new QSpacerItem(s(35), 88, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(258, 50, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    // The order of the two addWidget() calls sets the page numbers. This page has to be 0, since
    // the slots compare m_pageIndex with 0. The stack also becomes the owner of the page, which
    // was made without a parent.
    m_stack->addWidget(contact);

    // Page 1: the password.
    auto *password = new QWidget;
    password->setObjectName(QStringLiteral("ModifyPwd"));
    auto *grid2 = new QGridLayout(password);
    grid2->setObjectName(QStringLiteral("gridLayout_2"));
    grid2->setSpacing(0);
    grid2->setContentsMargins(0, 0, 0, 0);
    grid2->addItem(new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0, 1,
                   3);
    grid2->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto *pwd = new QVBoxLayout;
    pwd->setObjectName(QStringLiteral("verticalLayout_3"));
    pwd->setSpacing(0);
    auto *oldRow = new QHBoxLayout;
    oldRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    oldRow->setSpacing(0);
    oldRow->setContentsMargins(0, -1, -1, s(4));
    m_labelOldPassword = new QLabel(password);
    m_labelOldPassword->setObjectName(QStringLiteral("label_OldPassword"));
    oldRow->addWidget(m_labelOldPassword);
    oldRow->addItem(new QSpacerItem(40, 13, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pwd->addLayout(oldRow);
    m_lineEditCurrentPassword = new QLineEdit(password);
    m_lineEditCurrentPassword->setObjectName(QStringLiteral("lineEdit_CurrentPassword"));
    // Echo mode Password masks the text on screen, while text() still returns what was typed.
    m_lineEditCurrentPassword->setEchoMode(QLineEdit::Password);
    pwd->addWidget(m_lineEditCurrentPassword);
    auto *newRow = new QHBoxLayout;
    newRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    newRow->setSpacing(0);
    newRow->setContentsMargins(0, s(15), 0, -1);
    m_labelNewPassword = new QLabel(password);
    m_labelNewPassword->setObjectName(QStringLiteral("label_NewPassword"));
    m_labelTipWords = new QLabel(password);
    m_labelTipWords->setObjectName(QStringLiteral("label_TipWords"));
    m_labelTipWords->setLayoutDirection(Qt::LeftToRight);
    m_labelTipWords->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    newRow->addWidget(m_labelNewPassword);
    newRow->addWidget(m_labelTipWords);
    pwd->addLayout(newRow);
    auto *inputs = new QVBoxLayout;
    inputs->setObjectName(QStringLiteral("verticalLayout_2"));
    inputs->setSpacing(s(10));
    inputs->setContentsMargins(-1, s(4), -1, -1);
    auto *newField = new QHBoxLayout;
    newField->setObjectName(QStringLiteral("horizontalLayout_6"));
    newField->setSpacing(s(6));
    m_lineEditNewPassword = new QLineEdit(password);
    m_lineEditNewPassword->setObjectName(QStringLiteral("lineEdit_NewPassword"));
    m_lineEditNewPassword->setEchoMode(QLineEdit::Password);
    m_btnRuleTip = new QPushButton(password);
    m_btnRuleTip->setObjectName(QStringLiteral("Btn_pwdcheckconfigTip"));
    newField->addWidget(m_lineEditNewPassword);
    newField->addWidget(m_btnRuleTip);
    newField->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inputs->addLayout(newField);
    m_lineEditConfirmNewPassword = new QLineEdit(password);
    m_lineEditConfirmNewPassword->setObjectName(QStringLiteral("lineEdit_ConfirmNewPassword"));
    m_lineEditConfirmNewPassword->setEchoMode(QLineEdit::Password);
    inputs->addWidget(m_lineEditConfirmNewPassword);
    pwd->addLayout(inputs);
    auto *savePwdRow = new QHBoxLayout;
    savePwdRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    savePwdRow->setSpacing(0);
    savePwdRow->setContentsMargins(-1, s(16), -1, -1);
    savePwdRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnSavePassword = new QPushButton(password);
    m_btnSavePassword->setObjectName(QStringLiteral("Btn_SavePassword"));
    savePwdRow->addWidget(m_btnSavePassword);
    savePwdRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pwd->addLayout(savePwdRow);
    grid2->addLayout(pwd, 1, 1);
    grid2->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid2->addItem(new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1,
                   3);
    // Added second, so the password page has index 1, the one the stack starts on.
    m_stack->addWidget(password);
    m_stack->setCurrentIndex(1);
}

// Puts the sheet together in three parts: the centring rule, the file's content and the title icon
// rule. For rules of equal weight the later one wins, so the file can override the first part and
// the icon rule can override the file. Without a readable file the two built-in parts still apply.
void RPanelModifyWidget::applyStyleSheet(const QString &path)
{
    QFile file(path);
    QString sheet;
    // The settings page's rules for its own link-like buttons (text to the
    // left after a padding) reach this panel, its child: the panel's buttons
    // keep their text and pictures centred.
    sheet = QStringLiteral("QWidget#RPanelModifyWidget QWidget#widget_background QPushButton{"
                           "padding-left:0px;"
                           "text-align:center;}");
    if (file.open(QIODevice::ReadOnly))
        sheet += QString::fromUtf8(file.readAll());
    RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    // Both values go in with one arg() call, which replaces the markers in a single pass. A
    // percent sign in the folder name is thus not taken for a marker.
    sheet += QStringLiteral("QWidget#RPanelModifyWidget QWidget#rtitleBar QLabel#icoLabel{"
                            "                                    border-image: url(%1%2);"
                            "                                 }")
                 .arg(QString::fromStdString(Zq::RApp::appDir()) + QLatin1Char('/'),
                      custom ? QString::fromStdString(custom->getTitleIcon()) : QString());
    setStyleSheet(sheet);
}

// Null until showTip() has run for the first time.
RTipDialog *RPanelModifyWidget::tipDialog() const
{
    return m_tip.data();
}

// Changes the visible page and m_pageIndex together. The slots read only m_pageIndex, so switching
// the stack directly would leave them working for the wrong page.
void RPanelModifyWidget::setPageIndex(int index)
{
    m_stack->setCurrentIndex(index);
    m_pageIndex = index;
}

// Sets the texts and the type that the save logic goes by. It does not touch the input limit, so
// the matching set...Limit() call is a separate step.
void RPanelModifyWidget::setModifyPageType(int type)
{
    m_modifyType = type;
    const Mode mode = modeOf(type);
    m_labelPhone->setText(panelText(mode.label));
    m_lineEditPhone->setPlaceholderText(panelText(mode.placeholder));
}

// Fills the field with the stored value and disables saving, since there is no change yet.
// setText() does not emit textEdited, so the button stays off until the user types.
void RPanelModifyWidget::showCurrentValue(const QString &value)
{
    m_lineEditPhone->setText(value);
    setSaveEnabled(false);
    m_currentValue = value;
}

// Replaces only the value that input is compared with. The field and the save button stay as they
// are.
void RPanelModifyWidget::setCurrentValue(const QString &value)
{
    m_currentValue = value;
}

void RPanelModifyWidget::clearInput()
{
    m_lineEditPhone->clear();
}

// Carries the state in the colour as well: grey when disabled, otherwise green for the "green"
// skin and blue for any other. The skin is looked up on each enabling, so a change shows the next
// time.
void RPanelModifyWidget::setSaveEnabled(bool enabled)
{
    m_btnSave->setEnabled(enabled);
    if (!enabled)
        m_btnSave->setStyleSheet(QStringLiteral("* {background-color: #d9d9d9;}"));
    else if (Lomadex::getAppUiStyleQss() == QLatin1String("green"))
        m_btnSave->setStyleSheet(QStringLiteral("* {background-color: #34A551;}"));
    else
        m_btnSave->setStyleSheet(QStringLiteral("* {background-color: #6090ff;}"));
}

void RPanelModifyWidget::setNameLimit()
{
    // Drops a validator left by another mode, which would otherwise keep refusing letters, for
    // example after setPhoneLimit().
    m_lineEditPhone->setValidator(nullptr);
    m_lineEditPhone->setMaxLength(30);
}

void RPanelModifyWidget::setHeadingLimit()
{
    m_lineEditPhone->setValidator(nullptr);
    m_lineEditPhone->setMaxLength(50);
}

// Shorter input is an unfinished match and can be typed, while a 31st character is refused. A
// maximum length left over from the name or heading mode (30 or 50) does no harm, as it is not
// below 30. The toast in slot_lineEditPhoneTextEdited() depends on the same number.
void RPanelModifyWidget::setEmailLimit()
{
    m_lineEditPhone->setValidator(validator(this, QStringLiteral("[0-9A-Za-z\\-_\\.@]{30}")));
}

// Allows up to 15 digits. The lower bound of 6 is kept by slot_lineEditPhoneTextEdited(), which
// leaves the save button off below it.
void RPanelModifyWidget::setPhoneLimit()
{
    m_lineEditPhone->setValidator(validator(this, QStringLiteral("[0-9]{15}")));
}

void RPanelModifyWidget::setMeetingNumberLimit()
{
    m_lineEditPhone->setValidator(validator(this, QStringLiteral("[0-9]{12}")));
}

// The wide limit lets an existing password longer than 20 characters be typed, while the two
// fields for the new one stop at 20.
void RPanelModifyWidget::setCurrentPasswordLimit()
{
    m_lineEditCurrentPassword->setValidator(validator(this, printable(999)));
}

void RPanelModifyWidget::setNewPasswordLimit()
{
    m_lineEditNewPassword->setValidator(validator(this, printable(20)));
}

// Must equal the limit of the new password field. With a lower one, a long new password could not
// be repeated.
void RPanelModifyWidget::setConfirmPasswordLimit()
{
    m_lineEditConfirmNewPassword->setValidator(validator(this, printable(20)));
}

void RPanelModifyWidget::setSimplePasswordRules(bool simple)
{
    m_policy.setSimpleRules(simple);
}

void RPanelModifyWidget::setUserInfo(const slothjson::RPersonalInfo_t &info)
{
    m_userInfo = info;
    // The values fill UserInfo by position: account, nickname, phone, email. All four are strings,
    // so a swapped pair would compile and make the checks compare with the wrong data.
    m_policy.setUserInfo({QString::fromStdString(info.account),
                          QString::fromStdString(info.nickname), QString::fromStdString(info.phone),
                          QString::fromStdString(info.email)});
}

// Copies the service's reply into the policy's own rule type, turning the std::string fields into
// byte arrays. setRules() also ends the simple mode, so a later setSimplePasswordRules(true) is
// needed to return to it. The buttons disabled by the slots are not enabled here.
void RPanelModifyWidget::setPasswordCheckConfig(
    const slothjson::RSandripGetPasswordCheckConfigRsp_t &reply)
{
    m_checkConfig = reply;
    const slothjson::RPasswordCheckConfig_t &c = reply.passwordCheckConfig;
    RPasswordCheckConfig rules;
    rules.minLength = c.minLength;
    rules.maxLength = c.maxLength;
    rules.formatCheck = QByteArray::fromStdString(c.formatCheck);
    rules.inputCheck = QByteArray::fromStdString(c.inputCheck);
    rules.caseSensitive = c.caseSensitive;
    rules.continuous = c.continuous;
    rules.continuousNum = c.continuousNum;
    rules.others = QByteArray::fromStdString(c.others);
    m_policy.setRules(rules);
}

// Refreshes the flags and returns whether there is an extra rule to tell. Showing the button is a
// separate call, setRuleTipButtonVisible().
bool RPanelModifyWidget::updateRuleFlags()
{
    return m_policy.updateRuleFlags();
}

void RPanelModifyWidget::setRuleTipButtonVisible(bool visible)
{
    m_btnRuleTip->setVisible(visible);
}

void RPanelModifyWidget::setSavePasswordDisabled(bool disabled)
{
    m_btnSavePassword->setDisabled(disabled);
}

void RPanelModifyWidget::setRuleTipButtonDisabled(bool disabled)
{
    m_btnRuleTip->setDisabled(disabled);
}

void RPanelModifyWidget::setTipWordsVisible(bool visible)
{
    m_labelTipWords->setVisible(visible);
}

// Blanks at either end are dropped, so they neither count as a change nor reach the receiver of
// signal_NPEstr.
QString RPanelModifyWidget::trimmedInput() const
{
    return m_lineEditPhone->text().trimmed();
}

// Switches the save button while the user types on page 0. With the stored name "Ann", typing "Ann
// " leaves it off because the trimmed text is the same, and "Anna" turns it on.
void RPanelModifyWidget::slot_lineEditPhoneTextEdited(const QString &text)
{
    if (m_pageIndex != 0)
        return;
    const QString t = text.trimmed();
    switch (m_modifyType) {
    case Name:
    case Heading:
        setSaveEnabled(!t.isEmpty() && t != m_currentValue);
        break;
    case Phone:
        setSaveEnabled(t.size() >= 6 && t != m_currentValue);
        break;
    case Email:
        setSaveEnabled(t.contains(QLatin1Char('@')) && t != m_currentValue);
        // Looks at the raw text, because the validator counts blanks-free raw characters too. 30
        // is the most it lets in, so the notice appears when the field is full.
        if (text.size() == 30)
            showToast(QCoreApplication::translate("RPanelModifyWidget",
                                                  "Mailbox supports up to 30 characters"));
        break;
    case MeetingNumber:
        // Unlike the other types, an unchanged number keeps the button on. The click is then
        // answered by slot_BtnSaveClicked() with the "This MeetingNum Duplicate" toast.
        setSaveEnabled(!t.isEmpty());
        break;
    default:
        break;
    }
}

void RPanelModifyWidget::slot_BtnSaveClicked(bool)
{
    qDebug() << "Btn Save Clicked!";
    const QString t = trimmedInput();
    if (t == m_currentValue) {
        if (m_pageIndex == 0) {
            // Email and heading have no message for an unchanged value, so the click ends silently
            // for them.
            if (const char *message = modeOf(m_modifyType).unchanged)
                showToast(panelText(message));
        }
        return;
    }
    if (m_pageIndex == 0) {
        if (m_modifyType == Email) {
            // The dot that counts is the domain's: a dotted name before the
            // "@" (first.last@example.com) is an ordinary address.
            const int at = t.indexOf(QLatin1Char('@'));
            const int dot = at < 0 ? -1 : t.indexOf(QLatin1Char('.'), at + 1);
            if (dot < 0 || at <= 0 || dot == t.size() - 1) {
                showToast(QCoreApplication::translate("RPanelModifyWidget",
                                                      "please input correct email."));
                return;
            }
            // Catches an empty domain name: in "a@.com" the dot at 2 directly follows the "@" at
            // 1.
            if (dot == at + 1) {
                showToast(QCoreApplication::translate("RPanelModifyWidget",
                                                      "Please input correct email"));
                return;
            }
        }
        Q_EMIT signal_NPEstr(t, m_modifyType);
    }
    // Keeps a second click from sending the same value again. onModifyResult() enables the button,
    // as does a further edit that passes its checks.
    setSaveEnabled(false);
}

void RPanelModifyWidget::slot_BtnSavePasswordClicked(bool)
{
    // The texts are taken before any signal goes out, so the check and signal_modifyPassword work
    // on the same three strings whatever a receiver does to the fields.
    const QString oldPwd = m_lineEditCurrentPassword->text();
    const QString newPwd = m_lineEditNewPassword->text();
    const QString confirm = m_lineEditConfirmNewPassword->text();
    // With the simple rules in force no refresh is asked for and the buttons stay enabled. check()
    // looks at the mode again itself, so a switch made during the emit below is respected.
    if (!m_policy.simpleRules()) {
        // The owner refreshes the rules (and enables both buttons again)
        // before the emit returns, so the check runs on the service's
        // current rules.
        setSavePasswordDisabled(true);
        setRuleTipButtonDisabled(true);
        Q_EMIT signal_noticesysgetPasswordCheckConfig();
    }
    const PwdRulePolicy::Outcome outcome = m_policy.check(oldPwd, newPwd, confirm);
    // Accepting only hands the passwords on. The panel stays open with its fields filled until
    // onModifyResult() reports how it went.
    if (outcome.kind == PwdRulePolicy::Outcome::Accept)
        Q_EMIT signal_modifyPassword(oldPwd, newPwd);
    else
        showOutcome(outcome);
}

// Maps the kind of outcome to its display: Beside becomes a toast at the panel plus the tip label,
// Warning opens the tip dialog at level 3. Accept shows nothing.
void RPanelModifyWidget::showOutcome(const PwdRulePolicy::Outcome &outcome)
{
    if (outcome.kind == PwdRulePolicy::Outcome::Beside) {
        showToastBeside(outcome.message);
        setTipWordsVisible(true);
    } else if (outcome.kind == PwdRulePolicy::Outcome::Warning) {
        showTip(3, outcome.message);
    }
}

// Typing in the new password fields has no effect on messages or buttons. All checks wait for the
// save button.
void RPanelModifyWidget::slot_lineEditNewPasswordEdited(const QString &) {}

void RPanelModifyWidget::slot_lineEditConfirmNewPasswordEdited(const QString &) {}

// Asks for fresh rules first and builds the lines afterwards, so a receiver that updates the
// policy during the emit gets its new rules listed. Swapping the steps would show the earlier
// ones.
void RPanelModifyWidget::slot_Btn_pwdcheckconfigTipClicked(bool)
{
    setSavePasswordDisabled(true);
    setRuleTipButtonDisabled(true);
    Q_EMIT signal_noticesysgetPasswordCheckConfig();
    m_ruleTip.addRuleItems(m_policy.buildRuleTipLines());
    // Centres the tip over the panel. With the panel at x 100 and 360 wide, a tip 363 wide lands
    // at 100 + 180 - 181 = 99.
    m_ruleTip.move(x() + width() / 2 - m_ruleTip.width() / 2,
                   y() + height() / 2 - m_ruleTip.height() / 2);
    m_ruleTip.show();
    // show() alone does not bring a tip that is already visible to the front.
    m_ruleTip.raise();
}

// Reacts to the close button alone; other flags are ignored. close() leads to closeEvent(), which
// empties the password fields.
void RPanelModifyWidget::slot_buttonClicked(int flag)
{
    if (flag == RPublicTitleBarWidget::eButtonClose)
        close();
}

// Takes the owner's answer to either save signal. Success is decided first, then the known status
// texts, then two codes, and last the service's own message. If nothing matches and message is
// empty, no notice appears, but the save button of page 0 is enabled again in every case.
void RPanelModifyWidget::onModifyResult(const QString &status, int code, const QString &message)
{
    setSaveEnabled(true);
    if (status == QLatin1String("200") || status == QLatin1String("noerror") || code == 100) {
        // Tested inside the success branch because a reply can carry status "200" together with
        // this code. It then counts as a refusal and the panel stays open.
        if (code == 30004) {
            if (m_lineEditNewPassword->text().isEmpty() ||
                m_lineEditConfirmNewPassword->text().isEmpty())
                showToastBeside(QCoreApplication::translate("RPanelModifyWidget",
                                                            "Please confirm input is complete"));
            else
                showToastBeside(QCoreApplication::translate(
                    "RPanelModifyWidget", "Please enter the correct old password"));
            setTipWordsVisible(true);
        } else if (message.isEmpty()) {
            // Closing first clears the password fields through closeEvent(), and the success tip
            // then appears without the panel behind it.
            close();
            showTip(1, QCoreApplication::translate("RPanelModifyWidget", "Modify Success"));
        } else {
            // A success status with a message is shown as it came, and the panel stays open.
            showToast(message);
        }
        return;
    }
    // A status found here wins over code and over the service's message. New entries need
    // QT_TRANSLATE_NOOP with the same context, as panelText() looks the text up by variable.
    static const struct
    {
        const char *status;
        const char *toast;
    } statuses[] = {
        {"20003", QT_TRANSLATE_NOOP("RPanelModifyWidget", "phone or email must be filled in one")},
        {"20004", QT_TRANSLATE_NOOP("RPanelModifyWidget", "Invalid email address")},
        {"20005", QT_TRANSLATE_NOOP("RPanelModifyWidget", "Invalid phone num")},
        {"20006", QT_TRANSLATE_NOOP("RPanelModifyWidget", "The mailbox already exists")},
        {"20007", QT_TRANSLATE_NOOP("RPanelModifyWidget", "The phone already exists")},
        {"40006", QT_TRANSLATE_NOOP("RPanelModifyWidget", "This MeetingNum Duplicate")},
        {"80005", QT_TRANSLATE_NOOP("RPanelModifyWidget", "The conference is being held")},
    };
    for (const auto &s : statuses) {
        if (status == QLatin1String(s.status)) {
            showToast(panelText(s.toast));
            return;
        }
    }
    if (code == 104) {
        showToastBeside(QCoreApplication::translate("RPanelModifyWidget", "Passwd error"));
        setTipWordsVisible(true);
    } else if (code == 131074) {
        showToast(QCoreApplication::translate("RPanelModifyWidget", "Server Error"));
    } else if (!message.isEmpty()) {
        showToast(message);
    }
}

// Prepares a toast without placing or showing it; that is left to the two callers. It also records
// the text in m_lastMessage.
LinkDialog *RPanelModifyWidget::makeToast(const QString &text)
{
    auto *toast = new LinkDialog(this, kToastMs);
    // Closing is what frees the toast, so no pointer to it may be kept. The timer below uses the
    // toast as its context, so it does not fire on one that has been closed and deleted earlier.
    toast->setAttribute(Qt::WA_DeleteOnClose);
    toast->setLinkText(text);
    m_lastMessage = text;
    // Shown, not run: the panel goes on while the notice stays its time.
    QTimer::singleShot(kToastMs, toast, &QWidget::close);
    return toast;
}

void RPanelModifyWidget::showToast(const QString &text)
{
    if (text.isEmpty())
        return;
    LinkDialog *toast = makeToast(text);
    if (QWidget *home = homeWindow()) {
        const QRect g = home->geometry();
        // Moves the toast right of the home window's centre. For a window at x 0, 1000 wide, and a
        // toast 200 wide, the position is 500 - 100 + 110 = 510, or 530 at ratio 1.5.
        const int shift = m_ratio == 1.5f ? 130 : 110;
        toast->move(g.x() + g.width() / 2 - toast->width() / 2 + shift,
                    g.y() + g.height() / 2 - toast->height() / 2);
    } else {
        const QRect s = defaultScreen();
        toast->move(s.center() - QPoint(toast->width() / 2, toast->height() / 2));
    }
    toast->show();
}

// Places the toast at the panel's left edge, halfway down. With y 200, height 280 and a toast 40
// high, it sits at 200 + 140 - 20 = 320. The home window serves only as a test here; without it
// the toast goes to the middle of the screen.
void RPanelModifyWidget::showToastBeside(const QString &text)
{
    if (text.isEmpty())
        return;
    LinkDialog *toast = makeToast(text);
    // Shown before it is moved, so that its layout is settled when height() and width() are read.
    toast->show();
    if (homeWindow()) {
        toast->move(x(), y() + height() / 2 - toast->height() / 2);
    } else {
        const QRect s = defaultScreen();
        toast->move(s.center() - QPoint(toast->width() / 2, toast->height() / 2));
    }
    toast->show();
}

// Reuses one dialog, so a new text replaces the one before it. This file uses level 1 for success
// and 3 for a refused password. show() does not block, so the caller continues at once.
void RPanelModifyWidget::showTip(int level, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!m_tip)
        m_tip = new RTipDialog(this, 0);
    m_tip->setLevel(level);
    m_tip->setTipMessage(text);
    m_lastMessage = text;
    m_tip->show();
}

// Starts a drag from any spot whose press reaches the panel, which a frameless window needs in
// order to be moved. The grabbed point is kept in panel coordinates.
void RPanelModifyWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragOrigin = event->pos();
        m_dragging = true;
    }
    QWidget::mousePressEvent(event);
}

void RPanelModifyWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The flag limits moving to a drag begun with the left button. Grabbed at (20, 10) with the
    // mouse now at (520, 310) on screen, the panel moves to (500, 300), so the same point stays
    // under the cursor.
    if (m_dragging)
        move(event->globalPos() - m_dragOrigin);
    QWidget::mouseMoveEvent(event);
}

void RPanelModifyWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

// Runs on close(), from the title bar as well as after a success. A plain hide() does not come
// through here, so code that hides the panel that way would leave the passwords in the fields.
void RPanelModifyWidget::closeEvent(QCloseEvent *event)
{
    // Passwords do not outlive the panel's showing.
    m_lineEditCurrentPassword->clear();
    m_lineEditNewPassword->clear();
    m_lineEditConfirmNewPassword->clear();
    QWidget::closeEvent(event);
}

} // namespace Acquen
