/*
 * Lets the user join a meeting by typed number or from the history. Either way the number is
 * stored in m_confId, the join options are frozen by keepAsked, and signal_getMeetingHasPwd asks
 * whether a password is needed. The answer comes back through meetingHasPwdResult, which emits
 * signal_joinMeeting at once or opens the password dialog, whose confirmation emits it. The same
 * input button turns into "return meeting" during a meeting. m_inMeeting, m_joinEnabled and
 * m_asking together decide what the button and the history allow.
 */
#include "plugins/meetingpage/pages/JoinMeetingPage.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RInputLineEdit.h"
#include "plugins/meetingpage/widgets/JoinMeetingRTipDialog.h"
#include "plugins/meetingpage/widgets/MeetingHeader.h"
#include "plugins/meetingpage/widgets/MeetingHistoryWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegExpValidator>
#include <QVBoxLayout>

namespace Pelmark {

// Keeps ASCII letters, digits and '@' in their order: "123-456 789" becomes "123456789". Ranges
// are compared instead of asking for Unicode digits, so full-width digits are dropped. Keep the
// set in step with the validator in initUI.
QString filterMeetingNumber(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('@'))
            out.append(c);
    return out;
}

JoinMeetingPage::JoinMeetingPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("JoinMeetingPage"));
    resize(610, 507);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_header = new MeetingHeader(this);
    outer->addWidget(m_header);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    outer->addWidget(body, 1);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QVBoxLayout;
    // setMarginByRatio finds this layout and the two horizontal ones below by object name; after a
    // rename they would silently stay unscaled.
    top->setObjectName(QStringLiteral("verticalLayout"));
    top->setSpacing(16);
    top->setContentsMargins(24, 12, 24, 0);
    bodyLayout->addLayout(top);
    m_input = new RInputLineEdit(body);
    m_input->setObjectName(QStringLiteral("inputLineEdit"));
    m_input->setFixedHeight(48);
    top->addWidget(m_input);
    auto *options = new QHBoxLayout;
    options->setObjectName(QStringLiteral("horizontalLayout_2"));
    options->setSpacing(34);
    m_mute = new QCheckBox(body);
    m_mute->setObjectName(QStringLiteral("muteCheckBox"));
    m_camera = new QCheckBox(body);
    m_camera->setObjectName(QStringLiteral("closeCameraCheckBox"));
    options->addWidget(m_mute);
    options->addWidget(m_camera);
    auto *audio = new QHBoxLayout;
    audio->setObjectName(QStringLiteral("horizontalLayout"));
    m_disconAudio = new QCheckBox(body);
    m_disconAudio->setObjectName(QStringLiteral("disconAudioCheckBox"));
    m_tipBtn = new QPushButton(body);
    m_tipBtn->setObjectName(QStringLiteral("btn_tip"));
    m_tipBtn->setText(QStringLiteral("?"));
    m_tipBtn->setFocusPolicy(Qt::NoFocus);
    audio->addWidget(m_disconAudio);
    audio->addWidget(m_tipBtn);
    audio->addStretch(1);
    options->addLayout(audio);
    options->addStretch(1);
    top->addLayout(options);
    m_history = new MeetingHistoryWidget(body);
    bodyLayout->addWidget(m_history, 1);

    m_ratio = Lomadex::displayRadio();
    // Needs the child widgets above, which it fills with texts, filters and connections without
    // null checks.
    initUI();

    m_pwdDialog = new RInputDialog(this);
    m_pwdDialog->setLineEditEchoMode();
    m_pwdDialog->setTitleText(tr("meeting password"));
    m_pwdDialog->setPlaceholderText(tr("Please input meeting password"));
    m_pwdDialog->setokBtnText(tr("Confirm"));
    connect(m_pwdDialog, &RInputDialog::okButtonClicked, this,
            &JoinMeetingPage::slot_onConfPasswordConfirm);
    connect(m_pwdDialog, &RInputDialog::closeButtonClicked, this,
            &JoinMeetingPage::slot_onClosePwdSetWidget);
}

JoinMeetingPage::~JoinMeetingPage()
{
    // The pointers are nulled because other methods test them before use.
    if (m_pwdDialog) {
        m_pwdDialog->deleteLater();
        m_pwdDialog = nullptr;
    }
    if (m_tipDialog) {
        m_tipDialog->deleteLater();
        m_tipDialog = nullptr;
    }
}

void JoinMeetingPage::initUI()
{
    m_input->installEventFilter(this);
    m_tipBtn->installEventFilter(this);
    m_header->setTitle(tr("join meeting"));
    m_input->setPlaceholderText(tr("Please enter the conference number"));
    m_mute->setText(tr("Mute on joining"));
    m_camera->setText(tr("Membership turns off the camera"));
    m_disconAudio->setText(tr("Disconnect Audio"));
    // The '*' also accepts an empty text, so the field can be cleared.
    m_input->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[\\d@a-zA-Z]*$"), Qt::CaseSensitive, QRegExp::RegExp), this));
    m_input->setOkBtnText(tr("join meeting"));
    m_input->setAccessibleName(QStringLiteral("inputLineEdit"));
    m_mute->setAccessibleName(QStringLiteral("muteCheckBox"));
    m_camera->setAccessibleName(QStringLiteral("closeCameraCheckBox"));
    connect(m_header, &MeetingHeader::signal_titleBarButtonClicked, this,
            &JoinMeetingPage::signal_titleBarButtonClicked);
    connect(m_history, &MeetingHistoryWidget::itemClicked, this,
            &JoinMeetingPage::slot_listWidget_itemClicked);
    connect(m_input, &RInputLineEdit::sig_okBtnClicked, this, &JoinMeetingPage::on_BtnClicked);
    // `clicked` follows a user's click but not setChecked, so unticking the box in code doesn't
    // run the slot; showEvent therefore enables the mute box itself.
    connect(m_disconAudio, &QCheckBox::clicked, this,
            &JoinMeetingPage::slot_disconAudioCheckBoxClicked);
    m_isChinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
}

// The label tells which job the button has, so it must be set from the same translated text that
// is compared here. Returning is tested before the empty check, because during a meeting the field
// may well be empty.
void JoinMeetingPage::on_BtnClicked(const QString &text, const QString &btnText)
{
    if (btnText == tr("return meeting")) {
        Q_EMIT signal_returnMeeting();
        return;
    }
    if (text.isEmpty())
        return;
    slot_okBtnClicked();
}

void JoinMeetingPage::slot_okBtnClicked()
{
    // One question at a time: a second one would overwrite m_confId and the frozen options while
    // the first answer is still due.
    if (m_asking)
        return;
    m_confId = m_input->text();
    // Comes before the signal, as a directly connected slot runs inside the emit and may already
    // read the options.
    keepAsked();
    rtraceLog(2, " JoinMeetingPage::slot_okBtnClicked::signal_getMeetingHasPwd:confid:{0}",
              m_confId.toStdString());
    Q_EMIT signal_getMeetingHasPwd(m_input->text());
}

void JoinMeetingPage::slot_listWidget_itemClicked(const QString &confid)
{
    qDebug() << "JoinMeetingPage::slot_listWidget_itemClicked-------------" << confid;
    // A click in the history is refused while a number is still held, whereas a typed number
    // replaces it.
    if (!m_confId.isEmpty()) {
        qDebug() << "JoinMeetingPage::slot_listWidget_itemClicked, Now you already have a "
                    "meeting-----"
                 << m_confId;
        return;
    }
    if (m_asking)
        return;
    m_confId = confid;
    keepAsked();
    rtraceLog(2,
              " JoinMeetingPage::slot_listWidget_itemClicked::signal_getMeetingHasPwd:confid:{0}",
              m_confId.toStdString());
    Q_EMIT signal_getMeetingHasPwd(m_confId);
}

// Continues the join with the number stored when the question was asked. An invalid variant
// converts to false and so counts as a meeting without a password.
void JoinMeetingPage::meetingHasPwdResult(const QVariant &hasPwd)
{
    if (!hasPwd.toBool()) {
        Q_EMIT signal_joinMeeting(m_confId, QString(), QString());
        // Dropped after the signal, so that a slot called directly by it still reads the options
        // of the question and not the live boxes.
        m_asked.valid = false;
        return;
    }
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->objectName() == QLatin1String("HomePage")) {
            const QRect r = w->geometry();
            // Centres the dialog on the home window: for one at (100, 100) of 1000 x 700, a 400 x
            // 200 dialog goes to (400, 350). Without a widget of that name the dialog is not
            // moved.
            m_pwdDialog->move(r.x() + r.width() / 2 - m_pwdDialog->width() / 2,
                              r.y() + r.height() / 2 - m_pwdDialog->height() / 2);
            break;
        }
    }
    // Window-modal without a nested event loop: this runs inside the bus
    // push handler, which must return.
    m_pwdDialog->open();
    m_pwdDialog->lineEdit()->setFocus();
}

// An empty password is ignored and the question stays open, with number and options still held.
void JoinMeetingPage::slot_onConfPasswordConfirm()
{
    if (!m_pwdDialog || m_pwdDialog->text().isEmpty())
        return;
    const QString password = m_pwdDialog->text();
    // The password is copied first and the field then emptied, so that the next question doesn't
    // start with the old one.
    m_pwdDialog->setText(QString());
    Q_EMIT signal_joinMeeting(m_confId, QString(), password);
    m_asked.valid = false;
}

// Cancelling gives up the join: with the number cleared, the history accepts clicks again, and the
// option getters return to the live boxes.
void JoinMeetingPage::slot_onClosePwdSetWidget()
{
    m_pwdDialog->setText(QString());
    m_confId.clear();
    m_asked.valid = false;
}

void JoinMeetingPage::clearInput()
{
    m_input->setText(QString());
}

// The audio box is not touched here; showEvent resets that one.
void JoinMeetingPage::resetJoinOptions()
{
    m_mute->setChecked(false);
    m_camera->setChecked(false);
}

// Both arguments are flags where 1 means yes and any other value no.
void JoinMeetingPage::setMuteState(int visible, int checked)
{
    m_mute->setVisible(visible == 1);
    m_mute->setChecked(checked == 1);
}

void JoinMeetingPage::setCloseCameraState(int visible, int checked)
{
    m_camera->setVisible(visible == 1);
    m_camera->setChecked(checked == 1);
}

// Freezes the three options at the moment of the question, because the boxes can change before the
// answer. If audio was unticked by showing the page again, isDisconAudioChecked still returns true
// as long as the copy is valid.
void JoinMeetingPage::keepAsked()
{
    m_asked.valid = true;
    m_asked.mute = m_mute->checkState() == Qt::Checked;
    m_asked.cameraOff = m_camera->checkState() == Qt::Checked;
    m_asked.disconAudio = m_disconAudio->checkState() == Qt::Checked;
}

// Like the two getters below, answers from the frozen copy while a join is under way and from the
// box otherwise.
bool JoinMeetingPage::isMuteChecked() const
{
    return m_asked.valid ? m_asked.mute : m_mute->checkState() == Qt::Checked;
}

bool JoinMeetingPage::isCloseCameraChecked() const
{
    return m_asked.valid ? m_asked.cameraOff : m_camera->checkState() == Qt::Checked;
}

bool JoinMeetingPage::isDisconAudioChecked() const
{
    return m_asked.valid ? m_asked.disconAudio : m_disconAudio->checkState() == Qt::Checked;
}

// During a meeting the button is enabled regardless of m_joinEnabled, since it then leads back to
// the meeting, while the history is locked. With `canJoin` true the label changes back, but the
// button's enabled state is left alone.
void JoinMeetingPage::setMeetingStatus(bool canJoin)
{
    m_inMeeting = !canJoin;
    if (canJoin) {
        m_input->setOkBtnText(tr("join meeting"));
    } else {
        m_input->setOkBtnText(tr("return meeting"));
        m_input->setOkBtnEnable(true, true);
    }
    m_history->setJoinEnabled(canJoin);
}

void JoinMeetingPage::setJoinBtnEnable(bool enable)
{
    m_inMeeting = false;
    // The wish is stored apart from the asking state: enabling during a question keeps the button
    // off, and setAsking(false) then finds true here and switches it on.
    m_joinEnabled = enable;
    m_input->setOkBtnText(tr("join meeting"));
    m_input->setOkBtnEnable(enable && !m_asking, true);
    m_history->setJoinEnabled(enable && !m_asking);
}

// Marks a password question as running or done. The flag and the cursor change in any case, the
// button and the history only outside a meeting.
void JoinMeetingPage::setAsking(bool asking)
{
    m_asking = asking;
    if (asking)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    // "Return to Meeting" stays as it is.
    if (m_inMeeting)
        return;
    m_input->setOkBtnEnable(m_joinEnabled && !asking, true);
    m_history->setJoinEnabled(m_joinEnabled && !asking);
}

void JoinMeetingPage::initDB(const QString &path)
{
    m_history->initDB(path);
}

void JoinMeetingPage::addMeetingRecord(const QString &confId, const QString &name,
                                       const QString &startTime, const QString &duration)
{
    m_history->addMeetingRecord(confId, name, startTime, duration);
}

bool JoinMeetingPage::updateMeetingRecord(const QString &confId, const QString &name,
                                          const QString &startTime, const QString &duration)
{
    return m_history->updateMeetingRecord(confId, name, startTime, duration);
}

void JoinMeetingPage::clearHistory(bool deleteRecords)
{
    m_history->clearHistory(deleteRecords);
}

// Scales the present margins and not the original ones, so calls add up: at 1.5 the top margins
// 24, 12, 24, 0 become 36, 18, 36, 0, and a second call would make 54 out of the 36. Call it once
// per page.
void JoinMeetingPage::setMarginByRatio(const float &ratio)
{
    auto scale = [ratio](QLayout *l) {
        if (!l)
            return;
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(int(m.left() * ratio), int(m.top() * ratio), int(m.right() * ratio),
                              int(m.bottom() * ratio));
    };
    auto *top = findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
    auto *audio = findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
    auto *options = findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_2"));
    scale(top);
    if (top)
        top->setSpacing(int(top->spacing() * ratio));
    scale(audio);
    // Computed from a fixed 6, as this layout was given no spacing of its own: 9 at a ratio of
    // 1.5.
    if (audio)
        audio->setSpacing(int(6 * ratio));
    scale(options);
    if (options)
        options->setSpacing(int(options->spacing() * ratio));
    // These margins are set per ratio and are not multiples of each other: 488 * 1.5 would be 732,
    // not 690. Another ratio leaves them as they were.
    if (ratio == 1.5f) {
        m_input->setBtnMargins(690, 0, 0, 0);
        m_input->setTxtMargins(22, 0, 240, 0);
    } else if (ratio == 1.0f) {
        m_input->setBtnMargins(488, 0, 0, 0);
        m_input->setTxtMargins(15, 0, 160, 0);
    }
    m_input->setFixedHeight(int(48 * ratio));
    m_header->setRatio(ratio);
    m_history->setMarginByRatio(ratio);
}

// The button's label has to be renewed along with the language, because on_BtnClicked compares it
// with the current translation.
void JoinMeetingPage::translatorUI()
{
    m_header->setTitle(tr("join meeting"));
    m_input->setPlaceholderText(tr("Please enter the conference number"));
    m_mute->setText(tr("Mute on joining"));
    m_camera->setText(tr("Membership turns off the camera"));
    // A language change during a meeting keeps "return meeting".
    m_input->setOkBtnText(m_inMeeting ? tr("return meeting") : tr("join meeting"));
    m_history->translatorUI();
}

// Without audio there is nothing to mute, so the mute box is unticked and locked until audio is
// wanted again.
void JoinMeetingPage::slot_disconAudioCheckBoxClicked(bool checked)
{
    if (checked) {
        if (m_mute->isChecked())
            m_mute->setChecked(false);
        m_mute->setEnabled(false);
    } else {
        m_mute->setEnabled(true);
    }
}

void JoinMeetingPage::slot_disconAudioTipsShow()
{
    // Created at the first hover, so other code has to expect a null m_tipDialog.
    if (!m_tipDialog) {
        m_tipDialog = new JoinMeetingRTipDialog(this);
        m_tipDialog->setArrowLeft(true);
    }
    const float r = m_ratio;
    const QPoint pointer = QCursor::pos();
    int w = int(282 * r);
    int h = 0;
    double lift = 0;
    // Height and lift depend on ratio and language, as the text wraps differently. At ratio 1 in
    // Chinese the tip is 282 x 140 with a lift of 30: with the pointer at (500, 400) it goes to
    // (511, 300), from 400 - 70 - 30.
    if (r == 1.0f) {
        h = m_isChinese ? int(140 * r) : int(160 * r);
        lift = m_isChinese ? 30 * r : 21 * r;
    } else {
        h = m_isChinese ? int(90 * r) : int(140 * r);
        lift = m_isChinese ? 30 * r : 5 * r;
    }
    // The size must be set before the move, which uses the dialog's height.
    m_tipDialog->setFixedSize(w, h);
    m_tipDialog->move(pointer.x() + int(11 * r),
                      int(pointer.y() - m_tipDialog->height() / 2 - lift));
    m_tipDialog->setTipTitle(tr("Warm prompt"));
    m_tipDialog->setTipContent(
        tr("The audio device is disconnected, and you will not be able to speak or hear the "
           "in-meeting sound. If necessary, you can manually connect the audio in the meeting to "
           "recover."));
    m_tipDialog->show();
    m_tipDialog->activateWindow();
    m_tipDialog->setFocus();
}

// Pastes the clipboard with foreign characters removed, over the whole field or at the cursor.
// `digits` may hold letters and '@' as well: "ID: 12 34" gives "ID1234".
void JoinMeetingPage::pasteFiltered(bool replaceAll)
{
    const QString digits = filterMeetingNumber(QGuiApplication::clipboard()->text());
    qDebug() << "numstr:" << digits;
    if (replaceAll)
        m_input->setText(digits);
    else
        m_input->insert(digits);
}

bool JoinMeetingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            pasteFiltered(false);
            // Returning true keeps the event from the field, which could otherwise paste the
            // unfiltered text as well.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
            // A middle click replaces the whole text, while the paste shortcut inserts.
            pasteFiltered(true);
            return true;
        }
    } else if (watched == m_tipBtn) {
        if (event->type() == QEvent::Enter)
            slot_disconAudioTipsShow();
        else if (event->type() == QEvent::Leave)
            hideTipDialog();
    }
    return QWidget::eventFilter(watched, event);
}

// Each show starts with an empty, focused field and audio connected. The ticks for mute and camera
// are kept.
void JoinMeetingPage::showEvent(QShowEvent *event)
{
    m_input->setFocus(Qt::MouseFocusReason);
    m_input->clear();
    m_disconAudio->setChecked(false);
    // Undoes the lock from slot_disconAudioCheckBoxClicked, which the setChecked call above
    // doesn't trigger.
    m_mute->setEnabled(true);
    QWidget::showEvent(event);
}

void JoinMeetingPage::hideEvent(QHideEvent *event)
{
    // The button may get no Leave event when the page disappears under the pointer, so the tip is
    // hidden here and in closeEvent too.
    hideTipDialog();
    QWidget::hideEvent(event);
}

void JoinMeetingPage::closeEvent(QCloseEvent *event)
{
    hideTipDialog();
    QWidget::closeEvent(event);
}

void JoinMeetingPage::hideTipDialog()
{
    if (m_tipDialog && m_tipDialog->isVisible())
        m_tipDialog->hide();
}

} // namespace Pelmark
