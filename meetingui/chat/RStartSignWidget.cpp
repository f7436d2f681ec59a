/*
 * Shows a running sign-in and turns clicks and the end of the countdown into requests. Start
 * records and states go through remainingSeconds, whose result selects the ring, the whole-meeting
 * text or the ended picture. The ring sits in m_countDownFrame and the texts in m_wholeFrame, and
 * each picture shows one frame and hides the other. The widget sends nothing itself: it emits a
 * request, and the owner reports the answer through updateSignAdd or updateSignStop. m_chair
 * affects nearly every step, so setIsChair belongs before the state calls.
 */
#include "meetingui/chat/RStartSignWidget.h"

#include "meetingui/chat/RSignCountDownWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopWidget>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QLabel *label(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // The chair's name and the description come from the service.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Equal stretches on both sides keep the widget in the middle. The row has no parent until the
// caller adds it to a layout, which then owns it.
QHBoxLayout *centred(const char *name, QWidget *w)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(w);
    row->addStretch(1);
    return row;
}

} // namespace

// Works from the two given texts and not from the local clock, so a wrong clock on this machine
// does not shift the countdown. Apart from -1, the duration has no effect: the count is based on
// 300 seconds. A start at 10:00:00 and a current time of 10:01:30 give e = 90 and so 210 seconds
// left.
int RStartSignWidget::remainingSeconds(int duration, const QString &startTime,
                                       const QString &currentTime)
{
    if (duration == -1)
        return kWholeMeeting;
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const QDateTime start = QDateTime::fromString(startTime, format);
    const QDateTime now = QDateTime::fromString(currentTime, format);
    if (!start.isValid() || !now.isValid()) {
        // Texts the service did not write in its form: the full five minutes.
        rtraceLog(3, "RStartSignWidget: sign-in times unreadable");
        return 300;
    }
    const qint64 e = now.toSecsSinceEpoch() - start.toSecsSinceEpoch();
    if (e == 0)
        return 300;
    if (e < 0)
        return kEnded;
    // The floor at zero keeps late times apart from the negative markers. Without it, 301 seconds
    // after the start would give -1, which is kWholeMeeting, and 302 would give -2, which is
    // kEnded.
    return static_cast<int>(qMax<qint64>(0, 300 - e));
}

RStartSignWidget::RStartSignWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);
    setMinimumSize(100, 100);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_name = label("label_StartSignName", this);
    column->addLayout(centred("horizontalLayout_4", m_name));

    m_countDownFrame = new QFrame(this);
    m_countDownFrame->setObjectName(QStringLiteral("frame_CountDown"));
    auto *countColumn = new QVBoxLayout(m_countDownFrame);
    countColumn->setObjectName(QStringLiteral("verticalLayout"));
    m_ringHolder = new QWidget(m_countDownFrame);
    m_ringHolder->setObjectName(QStringLiteral("countDownWdg"));
    countColumn->addLayout(centred("horizontalLayout_5", m_ringHolder));
    m_countDownLabel = label("label_CountDown", m_countDownFrame);
    m_countDownLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    countColumn->addWidget(m_countDownLabel);
    column->addWidget(m_countDownFrame);

    m_wholeFrame = new QFrame(this);
    m_wholeFrame->setObjectName(QStringLiteral("frame_WholeMeeting"));
    auto *wholeRow = new QHBoxLayout(m_wholeFrame);
    wholeRow->setObjectName(QStringLiteral("horizontalLayout_6"));
    auto *wholeColumn = new QVBoxLayout;
    wholeColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    m_success = label("label_SignSuccess", m_wholeFrame);
    m_whole = label("label_WholeMeeting", m_wholeFrame);
    m_whole->setAlignment(Qt::AlignCenter);
    wholeColumn->addStretch(1);
    wholeColumn->addWidget(m_success);
    wholeColumn->addWidget(m_whole);
    wholeColumn->addStretch(1);
    wholeRow->addStretch(1);
    wholeRow->addLayout(wholeColumn);
    wholeRow->addStretch(1);
    column->addWidget(m_wholeFrame);

    column->addStretch(1);
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line_SignExplain"));
    m_line->setFrameShape(QFrame::HLine);
    column->addWidget(m_line);
    m_explain = label("label_StartSignExplain", this);
    column->addLayout(centred("horizontalLayout_3", m_explain));

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    m_sign = new QPushButton(this);
    m_sign->setObjectName(QStringLiteral("pushButton_StartSign"));
    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("pushButton_StopSign"));
    m_gap = new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttons->addStretch(1);
    buttons->addWidget(m_sign);
    buttons->addItem(m_gap);
    buttons->addWidget(m_stop);
    buttons->addStretch(1);
    column->addLayout(buttons);
    m_recordTip = label("label_SignRecordTip", this);
    column->addLayout(centred("horizontalLayout_2", m_recordTip));
    m_bottom = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addItem(m_bottom);

    // The ring is a plain child of its holder, outside any layout, so both get the same fixed side
    // below. At a ratio of 1.5 that side is 243 pixels.
    m_ring = new RSignCountDownWidget(m_ringHolder);
    connect(m_ring, &RSignCountDownWidget::signal_signTimerStop, this,
            &RStartSignWidget::slot_signTimerStop);
    setObjectName(QStringLiteral("RStartSignWidget"));
    m_ratio = Wendrill::displayRadio();
    const int side = static_cast<int>(162 * m_ratio);
    m_ring->setFixedSize(side, side);
    m_ringHolder->setFixedSize(side, side);
    m_stop->setText(tr("Terminate sign"));
    m_recordTip->setText(tr("You can click on [Records] above to view the sign-in details"));
    m_chinese = Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    connect(m_sign, &QPushButton::clicked, this,
            &RStartSignWidget::on_pushButton_StartSign_clicked);
    connect(m_stop, &QPushButton::clicked, this, &RStartSignWidget::on_pushButton_StopSign_clicked);
}

RStartSignWidget::~RStartSignWidget() = default;

ZQTipNewWidget *RStartSignWidget::confirmTip() const
{
    return m_confirm.data();
}

// Changing a dynamic property does not by itself make Qt evaluate style sheet selectors again.
// Setting the style anew forces that, so a rule depending on the property takes effect.
void RStartSignWidget::restyle(QWidget *w, const char *property, int value)
{
    w->setProperty(property, value);
    w->setStyle(QApplication::style());
}

// The limit covers the name alone, 450 pixels at a ratio of 1.5. Callers append the translated
// words afterwards, so those are not cut off by a long name.
QString RStartSignWidget::elidedChair(const QString &name) const
{
    return QFontMetrics(m_name->font())
        .elidedText(name, Qt::ElideRight, static_cast<int>(300 * m_ratio));
}

// Sets the controls for the role and also enables the sign button with its starting text. Calling
// it after a state was shown would therefore undo "Signed in" or the ended button. An open
// confirmation is closed first, since it belongs to the former role.
void RStartSignWidget::setIsChair(bool chair)
{
    if (m_confirm && m_confirm->isVisible())
        m_confirm->hide();
    m_chair = chair;
    if (chair) {
        m_name->hide();
        m_explain->hide();
        m_line->hide();
        m_stop->show();
        m_recordTip->show();
        m_sign->setText(tr("Sign in"));
        m_gap->changeSize(40, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_bottom->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        // The name label is not shown here: showSignStartState and setSignState do that for
        // members once there is a name to put in it.
        m_explain->show();
        m_line->setVisible(!m_explain->text().isEmpty());
        m_stop->hide();
        m_recordTip->hide();
        m_sign->setText(tr("Click to sign in"));
        m_gap->changeSize(0, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_bottom->changeSize(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    m_sign->setEnabled(true);
    // changeSize on a spacer does not notify the layout, so its cached sizes have to be dropped
    // for the new gaps to count.
    if (layout())
        layout()->invalidate();
}

void RStartSignWidget::showRemaining(int duration, const QString &start, const QString &current)
{
    const int left = remainingSeconds(duration, start, current);
    if (left == kEnded)
        showSignStopState();
    else
        showCountDown(left);
}

// Begins a new sign-in, so a button left disabled by the previous one is enabled again. The
// chair's name is filled in for both roles, but only a member gets to see the label.
void RStartSignWidget::showSignStartState(const rudvane::RSignSendStart &start)
{
    m_name->setText(elidedChair(QString::fromStdString(start.chairName)) + tr("start sign-in"));
    if (m_chair) {
        m_sign->setText(tr("Sign in"));
    } else {
        m_name->show();
        m_sign->setText(tr("Click to sign in"));
    }
    m_sign->setEnabled(true);
    m_explain->setText(QString::fromStdString(start.description));
    m_line->setVisible(!start.description.empty());
    // Last, so that a sign-in already over keeps its ended button.
    showRemaining(start.duration, QString::fromStdString(start.startTime),
                  QString::fromStdString(start.currentTime));
}

// Restores the picture from a queried state. Status "0" goes by the times alone, and "1" means
// this user has signed in. Any other status updates just the name and description and leaves the
// rest as it was.
void RStartSignWidget::setSignState(const RSignStateInfo &state)
{
    if (!m_chair)
        m_name->show();
    m_name->setText(elidedChair(state.chairName) + tr("Start sign-in"));
    m_explain->setText(state.description);
    if (state.status == QLatin1String("0")) {
        showRemaining(state.duration, state.startTime, state.currentTime);
    } else if (state.status == QLatin1String("1")) {
        m_sign->setText(tr("Signed in"));
        m_sign->setEnabled(false);
        // A chair who has signed in still needs the time left, while a member gets the success
        // picture. If the times say it is over, the ended text replaces "Signed in" on the chair's
        // button.
        if (m_chair)
            showRemaining(state.duration, state.startTime, state.currentTime);
        else
            showSignedIn();
    }
}

void RStartSignWidget::showSignedIn()
{
    m_ring->setTimerActive(false);
    m_countDownFrame->hide();
    m_ring->hide();
    // m_whole and m_success serve several pictures, so each picture must write text and CurStyle
    // again. For m_whole, 0 is the whole meeting, 1 signed in and 2 ended.
    m_whole->setText(tr("Signed in success"));
    restyle(m_whole, "CurStyle", 1);
    restyle(m_whole, "en", 2);
    // The margin is adjusted only at an unscaled display. The whole-meeting picture uses 4 on the
    // same label, so the value has to be set on each change.
    if (m_ratio == 1.0f) {
        QMargins m = m_whole->contentsMargins();
        m.setLeft(2);
        m_whole->setContentsMargins(m);
    }
    m_success->setText(QString());
    m_success->show();
    restyle(m_success, "CurStyle", 0);
    m_wholeFrame->show();
}

void RStartSignWidget::showCountDown(int seconds)
{
    // The marker has to be handled before the arithmetic below, which would otherwise pass -10 to
    // the ring as a time.
    if (seconds == kWholeMeeting) {
        m_whole->setText(tr("The whole meeting"));
        restyle(m_whole, "CurStyle", 0);
        restyle(m_whole, "en", 2);
        if (m_ratio == 1.0f) {
            QMargins m = m_whole->contentsMargins();
            m.setLeft(4);
            m_whole->setContentsMargins(m);
        }
        m_success->hide();
        m_ring->setTimerActive(false);
        m_countDownFrame->hide();
        m_ring->hide();
        m_wholeFrame->show();
        return;
    }
    m_countDownFrame->show();
    m_wholeFrame->hide();
    m_countDownLabel->setText(tr("Countdown"));
    m_ring->show();
    // The ring is given ten units per second, so 210 seconds become 2100.
    m_ring->setCountDownTime(seconds * 10);
    // Switched off and on again so that a ring still active from an earlier sign-in goes through a
    // new start with the time just set.
    m_ring->setTimerActive(false);
    m_ring->setTimerActive(true);
    restyle(m_countDownLabel, "CurStyle", m_chair ? 0 : 1);
    restyle(m_countDownLabel, "en", m_chinese ? 0 : 1);
}

// Reached when the times give kEnded and, for a member, when the ring runs out. It disables the
// sign button, which stays so until a new start, a role change or a successful stop answer for the
// chair.
void RStartSignWidget::showSignStopState()
{
    m_sign->setText(tr("Signed in end"));
    m_sign->setEnabled(false);
    m_ring->setCountDownTime(0);
    m_ring->setTimerActive(false);
    m_countDownFrame->hide();
    m_ring->hide();
    m_whole->setText(tr("Countdown"));
    restyle(m_whole, "CurStyle", 2);
    restyle(m_whole, "en", m_chinese ? 0 : 1);
    m_success->setText(QStringLiteral("00:00"));
    m_success->show();
    restyle(m_success, "CurStyle", 1);
    m_wholeFrame->show();
}

// A failed answer changes nothing, so the button stays usable for another try. The chair keeps the
// countdown and only the button changes.
void RStartSignWidget::updateSignAdd(const rudvane::RResult &result)
{
    if (!result.bSuccess)
        return;
    m_sign->setText(tr("Signed in"));
    m_sign->setEnabled(false);
    if (!m_chair)
        showSignedIn();
}

void RStartSignWidget::updateSignStop(const rudvane::RResult &result)
{
    if (!result.bSuccess || !m_chair)
        return;
    m_sign->setText(tr("Sign in"));
    m_sign->setEnabled(true);
}

void RStartSignWidget::on_pushButton_StartSign_clicked()
{
    // The button is not touched yet. It turns to "Signed in" when updateSignAdd brings a
    // successful answer.
    Q_EMIT signal_SignAddRequest();
}

void RStartSignWidget::on_pushButton_StopSign_clicked()
{
    // The tip is built on first use and then reused. The connection is made inside this block
    // because connecting on every click would send several stop requests for one acceptance.
    if (!m_confirm) {
        m_confirm = new ZQTipNewWidget(this);
        m_confirm->setWindowModality(Qt::ApplicationModal);
        m_confirm->setHideCloseButton();
        m_confirm->setTipTitleHeight(80);
        m_confirm->setHideTitleInfo();
        connect(m_confirm.data(), &ZQTipNewWidget::signal_accept, this,
                [this](int, const QString &) { slot_answerStop(-1, QString()); });
    }
    m_confirm->setTipInfo(tr("After stopping sign-in, members will not be able to sign in, and "
                             "the number of sign-ins will stop counting. Do you want to "
                             "terminate sign-in?"));
    m_confirm->setAcceptText(tr("Terminate"));
    m_confirm->setRejectText(tr("Cancel"));
    const QScreen *screen = this->screen();
    // Without a screen, a 1920 by 1080 area stands in so that a position can still be worked out.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    m_confirm->move(area.x() + (area.width() - m_confirm->width()) / 2,
                    (area.height() - m_confirm->height()) / 2);
    // setWindowFlags hides a widget that is already visible, so show and raise must come after it.
    m_confirm->setWindowFlags(m_confirm->windowFlags() | Qt::WindowStaysOnTopHint | Qt::Tool);
    m_confirm->show();
    m_confirm->raise();
}

// Both arguments are ignored. An accepted confirmation and the chair's expired countdown end in
// the same request.
void RStartSignWidget::slot_answerStop(int, QString)
{
    Q_EMIT signal_SignStopRequest();
}

// Only the chair's widget asks for the stop, without a confirmation as the time is up. Members
// just switch to the ended picture, so one sign-in does not draw a request from every participant.
void RStartSignWidget::slot_signTimerStop()
{
    if (m_chair)
        slot_answerStop(-1, QString());
    else
        showSignStopState();
}

void RStartSignWidget::hideEvent(QHideEvent *event)
{
    // The confirmation is a separate, application-modal window that Qt does not hide along with
    // this page. Left open, it would go on blocking the application.
    if (m_confirm && m_confirm->isVisible())
        m_confirm->hide();
    QWidget::hideEvent(event);
}
