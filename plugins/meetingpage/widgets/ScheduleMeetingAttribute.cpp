/*
 * Builds the option panel of a scheduled meeting and keeps the chosen values in the widgets
 * themselves, so reading an option means asking its widget. User clicks run through slots that
 * keep dependent widgets in step, the password field with its box and the two ciphers with the
 * security mode. The set...Option methods record defaults and apply them at once, so they belong
 * before setOptions, which writes a whole meeting into the form. resetAttribute returns to those
 * defaults through setOptions, and isAttributeChanged measures against them.
 */
#include "plugins/meetingpage/widgets/ScheduleMeetingAttribute.h"

#include "plugins/meetingpage/schedulemeetingwgt/RComboBox.h"
#include "plugins/meetingpage/schedulemeetingwgt/scheduleMeetingClickedWgt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

// The box gets no text here; changeLanguage supplies it, so a new box needs a line there too. The
// parent owns it.
QCheckBox *checkBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

ScheduleMeetingAttribute::ScheduleMeetingAttribute(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("meetingattributeWgt"));
    auto *outer = new QVBoxLayout(this);
    m_outer = outer;
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_meetingattribute"));
    outer->addWidget(m_title);
    // Every option sits in the advanced frame, closed until the toggle opens it.
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->hide();
    outer->addWidget(m_frame);
    auto *column = new QVBoxLayout(m_frame);
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_frameLayout = column;
    m_hostPwdCheck = checkBox(m_frame, "cbx_hostpwd");
    m_hostPwd = new QLineEdit(m_frame);
    m_hostPwd->setObjectName(QStringLiteral("lineEdit_setHostMeetingPwd"));
    m_hostPwd->setEchoMode(QLineEdit::Password);
    // Typing is limited to at most six digits. Fewer than four are accepted by the field, and the
    // lower bound is reported through the signal connected to textChanged below.
    m_hostPwd->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,6}")), m_hostPwd));
    // Hidden in its own right, so opening the frame does not reveal it; only the host password box
    // or a loaded password does.
    m_hostPwd->hide();
    m_autoMute = checkBox(m_frame, "cbx_automute");
    m_autoCloseVideo = checkBox(m_frame, "cbx_autoclosevideo");
    m_autoRecord = checkBox(m_frame, "cbx_autorecoder");
    m_recordLabel = new QLabel(m_frame);
    m_recordLabel->setObjectName(QStringLiteral("label_recorddefinition"));
    m_recordDefinition = new RComboBox(m_frame);
    m_recordDefinition->setObjectName(QStringLiteral("comboBox_recorddefition"));
    // Two blank rows that changeLanguage fills in. As it only rewrites their texts, they must
    // exist before it runs, and the selected row survives a change of language.
    m_recordDefinition->addItems({QString(), QString()});
    m_safety = checkBox(m_frame, "cbx_safetymodule");
    m_sm4 = new QRadioButton(m_frame);
    m_sm4->setObjectName(QStringLiteral("radioBtn_SM4Enc"));
    m_aes = new QRadioButton(m_frame);
    m_aes->setObjectName(QStringLiteral("radioBtn_Aes128Enc"));
    for (QRadioButton *r : {m_sm4, m_aes}) {
        // Radio buttons with the same parent normally exclude each other, and then the checked one
        // could not be unchecked. Here both must be off while the security mode is off, so the
        // slots do the excluding. Both start disabled because the mode starts off.
        r->setAutoExclusive(false);
        r->setEnabled(false);
    }
    // Read and written with the meeting, but not offered on this form.
    m_callWaiting = checkBox(m_frame, "cbx_callwaiting");
    m_callWaiting->hide();
    m_hostEnterOpen = checkBox(m_frame, "cbx_hostenteropen");
    m_watermark = checkBox(m_frame, "cbx_displaywatermark");
    // Copies the object names, so it has to run after all of them are set. These names stay the
    // same in every language.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_hostPwdCheck, m_hostPwd, m_autoMute, m_autoCloseVideo,
                                          m_autoRecord, m_recordDefinition, m_safety, m_sm4, m_aes,
                                          m_callWaiting, m_hostEnterOpen, m_watermark})
        w->setAccessibleName(w->objectName());

    // One option a row, so that the panel is no wider than its longest text.
    auto *host = new QHBoxLayout;
    host->addWidget(m_hostPwdCheck);
    host->addWidget(m_hostPwd, 1);
    column->addLayout(host);
    column->addWidget(m_autoMute);
    column->addWidget(m_autoCloseVideo);
    column->addWidget(m_autoRecord);
    auto *record = new QHBoxLayout;
    // The indent marks the row as belonging to the option above it. It is fixed and does not
    // follow setMarginByRatio.
    record->setContentsMargins(24, 0, 0, 0);
    record->addWidget(m_recordLabel);
    record->addWidget(m_recordDefinition);
    record->addStretch(1);
    column->addLayout(record);
    column->addWidget(m_safety);
    auto *cipher = new QHBoxLayout;
    cipher->setContentsMargins(24, 0, 0, 0);
    cipher->addWidget(m_sm4);
    cipher->addWidget(m_aes);
    cipher->addStretch(1);
    column->addLayout(cipher);
    column->addWidget(m_callWaiting);
    column->addWidget(m_hostEnterOpen);
    column->addWidget(m_watermark);

    // The toggle sits below the frame it opens.
    auto *toggleRow = new QHBoxLayout;
    toggleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_toggleRow = toggleRow;
    m_toggle = new scheduleMeetingClickedWgt(this);
    m_toggle->setMinimumSize(0, 0);
    toggleRow->addWidget(m_toggle);
    toggleRow->addStretch(1);
    outer->addLayout(toggleRow);
    connect(m_toggle, &scheduleMeetingClickedWgt::signal_clicked, this,
            &ScheduleMeetingAttribute::slot_clicked);

    // Connected to clicked, not toggled, here and for the safety box: setChecked from code does
    // not run these slots, so setOptions has to bring the dependent widgets in line itself.
    connect(m_hostPwdCheck, &QCheckBox::clicked, this,
            &ScheduleMeetingAttribute::slot_cbxhostpwdChecked);
    // Reports on every change of the text, also from code: "123" sends false, "1234" sends true,
    // and clearing a filled field sends false.
    connect(m_hostPwd, &QLineEdit::textChanged, this, [this](const QString &text) {
        Q_EMIT signal_LineEditHostPwdTextNumMoreThanFour(text.size() >= 4);
    });
    connect(m_safety, &QCheckBox::clicked, this, &ScheduleMeetingAttribute::slot_CbxMeetSafeMode);
    connect(m_sm4, &QRadioButton::clicked, this,
            &ScheduleMeetingAttribute::slot_radioBtnSM4Clicked);
    connect(m_aes, &QRadioButton::clicked, this,
            &ScheduleMeetingAttribute::slot_radioBtnAES128Clicked);
    // Both calls reach into the layouts and widgets made above, so they stay at the end.
    setMarginByRatio(1.0f);
    changeLanguage();
}

// Works from fixed base values, so repeated calls do not add up. Fractions are cut off: at ratio
// 1.5 the frame's top margin is int(7.5) = 7 and its spacing 9, while the toggle row gets 15 above
// and 30 below.
void ScheduleMeetingAttribute::setMarginByRatio(const float &ratio)
{
    m_frameLayout->setContentsMargins(0, int(5 * ratio), 0, 0);
    m_frameLayout->setSpacing(int(6 * ratio));
    m_toggleRow->setContentsMargins(0, int(10 * ratio), 0, int(20 * ratio));
    m_toggleRow->setSpacing(int(6 * ratio));
}

// The outer layout takes over the row, which must not belong to another layout. A second call puts
// its row above the first one, because each goes directly under the title.
void ScheduleMeetingAttribute::addUnderTitle(QLayout *row)
{
    // Right below the heading, before the advanced frame and its toggle.
    m_outer->insertLayout(m_outer->indexOf(m_title) + 1, row);
}

// Sets texts only, so it can run at any time after construction without touching what the user has
// chosen. The items 0 and 1 must keep this order, as the index stands for the definition elsewhere
// in the class.
void ScheduleMeetingAttribute::changeLanguage()
{
    m_title->setText(tr("Conference attribute"));
    m_hostPwdCheck->setText(tr("Set the host password"));
    m_hostPwd->setPlaceholderText(tr("Please enter 4-6 digits host password"));
    m_autoMute->setText(tr("The meeting is automatically muted"));
    m_autoCloseVideo->setText(tr("Membership automatically turns off the camera"));
    m_autoRecord->setText(tr("Automatic recording after the meeting is turned on"));
    m_recordLabel->setText(tr("record definition"));
    m_recordDefinition->setItemText(0, tr("720"));
    m_recordDefinition->setItemText(1, tr("1080"));
    m_safety->setText(tr("Conference security mode"));
    m_sm4->setText(tr("SM4 encryption"));
    m_aes->setText(tr("AES128 encryption"));
    m_hostEnterOpen->setText(tr("Only the moderator can start a meeting"));
    m_callWaiting->setText(tr("Turn on the call waiting function"));
    m_watermark->setText(tr("Display Share Watermark"));
    m_toggle->setText(tr("advanced option"));
}

// m_expand is the parameter carried by the toggle's signal, not a field: true opens the frame.
void ScheduleMeetingAttribute::slot_clicked(bool m_expand)
{
    // Closing hides the options, it keeps their values.
    m_frame->setVisible(m_expand);
}

void ScheduleMeetingAttribute::slot_cbxhostpwdChecked(bool checked)
{
    m_hostPwd->setVisible(checked);
    // Switching the option off drops the password, so a hidden one is never left behind. If there
    // was text, the length signal with false goes out before the signal about the box.
    if (!checked)
        m_hostPwd->clear();
    Q_EMIT signal_cbxhostpwdChecked(checked);
}

// Switching the mode on always starts with SM4, so an earlier choice of AES128 is not remembered
// over off and on.
void ScheduleMeetingAttribute::slot_CbxMeetSafeMode(bool checked)
{
    m_sm4->setEnabled(checked);
    m_aes->setEnabled(checked);
    // Exactly one cipher while the mode is on (SM4 first), none when off.
    m_sm4->setChecked(checked);
    m_aes->setChecked(false);
}

// Without auto-exclusion a click on the checked button would uncheck it. Setting both states here
// turns it back on and keeps one cipher chosen; the argument is therefore ignored.
void ScheduleMeetingAttribute::slot_radioBtnSM4Clicked(bool)
{
    m_sm4->setChecked(true);
    m_aes->setChecked(false);
}

void ScheduleMeetingAttribute::slot_radioBtnAES128Clicked(bool)
{
    m_aes->setChecked(true);
    m_sm4->setChecked(false);
}

bool ScheduleMeetingAttribute::isHostPwdChecked() const
{
    return m_hostPwdCheck->isChecked();
}

// Empty while the box is off, since unchecking clears the field and setOptions derives the box
// from the text.
QString ScheduleMeetingAttribute::getHostPwd() const
{
    return m_hostPwd->text();
}

bool ScheduleMeetingAttribute::isAutoMuteChecked() const
{
    return m_autoMute->isChecked();
}

bool ScheduleMeetingAttribute::isAutoCloseVideoChecked() const
{
    return m_autoCloseVideo->isChecked();
}

bool ScheduleMeetingAttribute::isAutoRecordChecked() const
{
    return m_autoRecord->isChecked();
}

// 0 stands for 720 and 1 for 1080, the same order setOptions and setRecordDefinitionOption use.
int ScheduleMeetingAttribute::getRecordDefinitionIndex() const
{
    return m_recordDefinition->currentIndex();
}

bool ScheduleMeetingAttribute::isSafetyModeChecked() const
{
    return m_safety->isChecked();
}

// False means either AES128 or no security mode at all; isSafetyModeChecked tells the two apart.
bool ScheduleMeetingAttribute::isSM4EncChecked() const
{
    return m_sm4->isChecked();
}

bool ScheduleMeetingAttribute::isCallWaitingChecked() const
{
    return m_callWaiting->isChecked();
}

// The box is hidden from the user, so its value comes only from here and from setOptions.
void ScheduleMeetingAttribute::setCallWaitingChecked(bool checked)
{
    m_callWaiting->setChecked(checked);
}

// Tells whether the field is really on screen, so it is also false while the advanced frame is
// closed, even with the box checked.
bool ScheduleMeetingAttribute::isHostPwdEditVisible() const
{
    return m_hostPwd->isVisible();
}

bool ScheduleMeetingAttribute::isHostEnterOpenChecked() const
{
    return m_hostEnterOpen->isChecked();
}

bool ScheduleMeetingAttribute::isDisplayWatermarkChecked() const
{
    return m_watermark->isChecked();
}

// Only 1 counts as yes for both arguments. A hidden box still takes the default and still reports
// it through isAutoMuteChecked.
void ScheduleMeetingAttribute::setAutoMuteOption(int display, int value)
{
    m_autoMute->setVisible(display == 1);
    m_defaultMute = value == 1;
    m_autoMute->setChecked(m_defaultMute);
}

void ScheduleMeetingAttribute::setAutoCloseVideoOption(int display, int value)
{
    m_autoCloseVideo->setVisible(display == 1);
    m_defaultCloseVideo = value == 1;
    m_autoCloseVideo->setChecked(m_defaultCloseVideo);
}

void ScheduleMeetingAttribute::setRecordDefinitionOption(int display, int value)
{
    m_recordLabel->setVisible(display == 1);
    m_recordDefinition->setVisible(display == 1);
    // 1080 selects row 1; 720 and any other value select row 0.
    m_defaultDefinition = value == 1080 ? 1 : 0;
    m_recordDefinition->setCurrentIndex(m_defaultDefinition);
}

// Writes all options without sending signal_cbxhostpwdChecked; a changed password text does send
// the length signal.
void ScheduleMeetingAttribute::setOptions(bool autoMute, bool closeVideo, bool autoRecord, bool hd,
                                          int securityMode, bool callWaiting, bool hostOnly,
                                          bool watermark, const QString &hostPwd)
{
    m_autoMute->setChecked(autoMute);
    m_autoCloseVideo->setChecked(closeVideo);
    m_autoRecord->setChecked(autoRecord);
    m_recordDefinition->setCurrentIndex(hd ? 1 : 0);
    // Enables the ciphers and picks SM4 first, so the AES128 choice below has to follow it. Mode 0
    // leaves both off, 1 ends with AES128, and any other value stays with SM4.
    slot_CbxMeetSafeMode(securityMode != 0);
    m_safety->setChecked(securityMode != 0);
    if (securityMode == 1)
        slot_radioBtnAES128Clicked(true);
    m_callWaiting->setChecked(callWaiting);
    m_hostEnterOpen->setChecked(hostOnly);
    m_watermark->setChecked(watermark);
    // The password alone decides about the box and the field: an empty one unchecks the box and
    // hides the field.
    m_hostPwdCheck->setChecked(!hostPwd.isEmpty());
    m_hostPwd->setVisible(!hostPwd.isEmpty());
    m_hostPwd->setText(hostPwd);
}

// Mute, camera and definition go back to the recorded defaults, everything else to off or empty.
// Which options are displayed and whether the frame is open stay as they are.
void ScheduleMeetingAttribute::resetAttribute()
{
    setOptions(m_defaultMute, m_defaultCloseVideo, false, m_defaultDefinition == 1, 0, false, false,
               false, QString());
}

// Compares with the defaults, not with the values last given to setOptions. Options without a
// recorded default count as soon as they are on. The cipher and the password text need no test,
// because the box each depends on already counts when checked.
bool ScheduleMeetingAttribute::isAttributeChanged() const
{
    return m_hostPwdCheck->isChecked() || m_autoMute->isChecked() != m_defaultMute ||
           m_autoCloseVideo->isChecked() != m_defaultCloseVideo || m_autoRecord->isChecked() ||
           m_recordDefinition->currentIndex() != m_defaultDefinition || m_safety->isChecked() ||
           m_callWaiting->isChecked() || m_hostEnterOpen->isChecked() || m_watermark->isChecked();
}

} // namespace Pelmark
