/*
 * Builds the sign-in launch form and keeps its description within kMaxTextLength while the user
 * types. Each showing starts from a clean form, and pressing the launch button packs the chosen
 * duration and the text into options that leave through signal_LaunchSign. The widget does not
 * learn the outcome by itself: whoever handles the signal calls showRefusal() if the start failed.
 */
#include "meetingui/chat/RLaunchSignWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

RLaunchSignWidget::RLaunchSignWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RLaunchSignWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(343, 234);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_6"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_launchSign"));
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setObjectName(QStringLiteral("verticalLayout_7"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *timeRow = new QHBoxLayout;
    timeRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    timeRow->setSpacing(0);
    auto *timeLabel = new QLabel(tr("Please select the sign-in duration"), frame);
    timeLabel->setObjectName(QStringLiteral("label_SignTime"));
    // Both radio buttons have the frame as parent, which makes Qt treat them as one exclusive
    // group: checking one unchecks the other.
    m_five = new QRadioButton(tr("5 minutes"), frame);
    m_five->setObjectName(QStringLiteral("radioButton_SignFiveMin"));
    m_whole = new QRadioButton(tr("The whole meeting"), frame);
    m_whole->setObjectName(QStringLiteral("radioButton_SignWholeMeet"));
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(m_five);
    timeRow->addWidget(m_whole);
    timeRow->addStretch(1);
    column->addLayout(timeRow);

    auto *explainRow = new QHBoxLayout;
    explainRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto *explain = new QLabel(tr("Please enter the sign-in description"), frame);
    explain->setObjectName(QStringLiteral("label_SignExplain"));
    explainRow->addWidget(explain);
    explainRow->addStretch(1);
    column->addLayout(explainRow);

    auto *textFrame = new QFrame(frame);
    textFrame->setObjectName(QStringLiteral("frame_SignExplain"));
    auto *textColumn = new QVBoxLayout(textFrame);
    textColumn->setObjectName(QStringLiteral("verticalLayout"));
    m_text = new QTextEdit(textFrame);
    m_text->setObjectName(QStringLiteral("textEdit_SignExplain"));
    // Pasted formatting is dropped, so what the user sees is what toPlainText() counts and sends.
    m_text->setAcceptRichText(false);
    auto *counterRow = new QHBoxLayout;
    counterRow->setObjectName(QStringLiteral("horizontalLayout"));
    counterRow->addStretch(1);
    m_counter = new QLabel(textFrame);
    m_counter->setObjectName(QStringLiteral("label_ExplainNum"));
    counterRow->addWidget(m_counter);
    textColumn->addWidget(m_text);
    textColumn->addLayout(counterRow);
    column->addWidget(textFrame);
    column->addStretch(1);

    auto *launchRow = new QHBoxLayout;
    launchRow->setObjectName(QStringLiteral("horizontalLayout_10"));
    auto *launchColumn = new QVBoxLayout;
    launchColumn->setObjectName(QStringLiteral("verticalLayout_5"));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_9"));
    m_launch = new QPushButton(tr("Start now"), frame);
    m_launch->setObjectName(QStringLiteral("pushButton_immediatelyLaunch"));
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_launch);
    buttonRow->addStretch(1);
    auto *tip =
        new QLabel(tr("You can click on [Records] above to view the sign-in details"), frame);
    tip->setObjectName(QStringLiteral("label_LauchSignTip"));
    m_refused = new QLabel(tr("The sign-in could not be started, please try again"), frame);
    m_refused->setObjectName(QStringLiteral("label_LaunchSignRefused"));
    m_refused->setAlignment(Qt::AlignCenter);
    // Hidden explicitly, as a child widget would otherwise appear together with its parent.
    m_refused->hide();
    launchColumn->addLayout(buttonRow);
    launchColumn->addWidget(m_refused);
    launchColumn->addWidget(tip);
    launchRow->addStretch(1);
    launchRow->addLayout(launchColumn);
    launchRow->addStretch(1);
    column->addLayout(launchRow);

    m_five->setChecked(true);
    m_text->setPlaceholderText(tr("Optional"));
    // textChanged is not connected yet, so the first counter text, "0/30", is written by hand.
    m_counter->setText(QStringLiteral("0/%1").arg(kMaxTextLength));
    connect(m_text, &QTextEdit::textChanged, this, &RLaunchSignWidget::slot_editTextChanged);
    connect(m_launch, &QPushButton::clicked, this,
            &RLaunchSignWidget::on_pushButton_immediatelyLaunch_clicked);
}

RLaunchSignWidget::~RLaunchSignWidget() = default;

// Clears what an earlier showing left behind: duration, description and refusal notice. Clearing
// the text runs slot_editTextChanged(), which also brings the counter back to zero.
void RLaunchSignWidget::showEvent(QShowEvent *event)
{
    m_five->setChecked(true);
    m_text->clear();
    m_refused->hide();
    QWidget::showEvent(event);
}

// Cuts the excess from just before the cursor, where typed or pasted text has just landed, so that
// older text after it survives. Pasting 5 characters at position 10 of a full 30 gives n = 35, p =
// 15, over = 5 and from = 10: characters 10 to 14 go, and the cursor returns to 10.
void RLaunchSignWidget::slot_editTextChanged()
{
    QString text = m_text->toPlainText();
    int n = text.size();
    if (n > kMaxTextLength) {
        const int p = m_text->textCursor().position();
        const int over = n - kMaxTextLength;
        const int from = qMax(0, p - over);
        text.remove(from, p - from);
        // Needed when fewer characters precede the cursor than must go. With n = 35 and p = 2, the
        // removal takes only 2 and leaves 33, so the end is cut to reach 30.
        if (text.size() > kMaxTextLength)
            text.truncate(kMaxTextLength);
        // Without the blocker, setPlainText() would emit textChanged and enter this slot again
        // from within itself.
        const QSignalBlocker quiet(m_text);
        m_text->setPlainText(text);
        // setPlainText() moves the cursor to the start, so it is put back to where the cut was
        // made; otherwise the user would go on typing at the front.
        QTextCursor cursor = m_text->textCursor();
        cursor.setPosition(qMin(from, text.size()));
        m_text->setTextCursor(cursor);
        n = text.size();
    }
    m_counter->setText(QStringLiteral("%1/%2").arg(n).arg(kMaxTextLength));
}

void RLaunchSignWidget::showRefusal()
{
    m_refused->show();
}

void RLaunchSignWidget::on_pushButton_immediatelyLaunch_clicked()
{
    // Hidden before the signal goes out, so that a handler which calls showRefusal() while the
    // signal is being delivered leaves the notice visible.
    m_refused->hide();
    rudvane::RRSignStartReOptions options;
    // The duration travels as a string: "5" for five minutes, "-1" for the whole meeting.
    options.duration = m_whole->isChecked() ? "-1" : "5";
    options.description = m_text->toPlainText().toStdString();
    Q_EMIT signal_LaunchSign(options);
}
