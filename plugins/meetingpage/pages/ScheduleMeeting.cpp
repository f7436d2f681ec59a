#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/meetlist/DeleteMeetWidget.h"
#include "plugins/meetingpage/widgets/ScheduMeetingParticipantWgt.h"
#include "qtcore/helpers/RIniSettings.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "plugins/meetingpage/schedulemeetingwgt/CustomTimescroll.h"
#include "plugins/meetingpage/schedulemeetingwgt/QCalendarTimeEdit.h"
#include "plugins/meetingpage/schedulemeetingwgt/RComboBox.h"
#include "plugins/meetingpage/widgets/ConcurrentListWgt.h"
#include "plugins/meetingpage/widgets/MeetingHeader.h"
#include "plugins/meetingpage/widgets/ScheduleMeetingAttribute.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSettings>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

const char kTextFormat[] = "yyyy-MM-dd HH:mm";
const char kRecordFormat[] = "yyyy-MM-dd HH:mm:ss";
const char kNormalBorder[] = "QLineEdit{border:1px solid rgba(231,236,238,1);}";
const char kErrorBorder[] = "QLineEdit{border:1px solid red;}";
// The last end date of a periodic meeting, in days after its start date.
constexpr int kLastEndDay = 89;

QSpacerItem *spring(int w, int h)
{
    return new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// A section of the form: a styled, raised frame.
QFrame *section(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// A box on a widget with its spacing and margins (-1: the style's own).
template <typename Box> Box *box(QWidget *on, int spacing, QMargins margins)
{
    auto *b = new Box(on);
    b->setSpacing(spacing);
    const QMargins own = b->contentsMargins();
    b->setContentsMargins(margins.left() < 0 ? own.left() : margins.left(),
                          margins.top() < 0 ? own.top() : margins.top(),
                          margins.right() < 0 ? own.right() : margins.right(),
                          margins.bottom() < 0 ? own.bottom() : margins.bottom());
    return b;
}

// One row of the form: a caption, its field(s), an optional tip and a
// trailing spring.
QHBoxLayout *row(int spacing, QMargins margins, std::initializer_list<QWidget *> widgets,
                 QSize trailing = QSize(40, 20))
{
    auto *r = new QHBoxLayout;
    r->setSpacing(spacing);
    const QMargins own = r->contentsMargins();
    r->setContentsMargins(margins.left() < 0 ? own.left() : margins.left(),
                          margins.top() < 0 ? own.top() : margins.top(),
                          margins.right() < 0 ? own.right() : margins.right(),
                          margins.bottom() < 0 ? own.bottom() : margins.bottom());
    for (QWidget *w : widgets)
        r->addWidget(w);
    // No height of its own: a row whose widgets are hidden takes no room.
    r->addItem(spring(trailing.width(), 0));
    return r;
}

} // namespace

ScheduleMeeting::ScheduleMeeting(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScheduleMeeting"));
    setWindowTitle(QStringLiteral("ScheduleMeeting"));
    // Four rows: the header, the scrolled fields, a separator and the commit
    // bar, so that the header and the commit button stay in place.
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *headFrame = section(this, "frame");
    m_header = new MeetingHeader(headFrame);
    m_header->setObjectName(QStringLiteral("meetingHeader"));
    box<QHBoxLayout>(headFrame, 0, {0, 0, 0, 0})->addWidget(m_header);
    m_header->setRatio(Lomadex::displayRadio());
    m_headerFrame = headFrame;
    layout->addWidget(headFrame, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFrameShadow(QFrame::Sunken);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("schedulemeetingWgtContents"));
    body->setGeometry(0, 0, 780, 646);
    scroll->setWidget(body);
    scroll->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll, 1, 0);
    layout->setRowStretch(1, 1);

    m_subjectCaption = new QLabel(body);
    m_subjectCaption->setObjectName(QStringLiteral("label_meettheme"));
    m_subject = new QLineEdit(body);
    m_subject->setObjectName(QStringLiteral("subjectEdit"));
    m_subject->setMaxLength(50);
    m_startCaption = new QLabel(body);
    m_startCaption->setObjectName(QStringLiteral("label_starttime"));
    m_date = new QCalendarTimeEdit(body);
    m_date->setObjectName(QStringLiteral("lineEdit_starttime"));
    m_date->setAccessibleName(m_date->objectName());
    m_date->setReadOnly(true);
    m_time = new QLineEdit(body);
    m_time->setObjectName(QStringLiteral("lineEdit_meetingTime"));
    m_time->setAccessibleName(m_time->objectName());
    m_time->setReadOnly(true);
    m_time->installEventFilter(this);
    m_durationCaption = new QLabel(body);
    m_durationCaption->setObjectName(QStringLiteral("label_meetingDuration"));
    // Never typed into: a press opens the duration picker.
    m_durationEdit = new QLineEdit(body);
    m_durationEdit->setObjectName(QStringLiteral("lineEdit_meetingDuration"));
    m_durationEdit->setAccessibleName(m_durationEdit->objectName());
    m_durationEdit->setReadOnly(true);
    m_durationEdit->installEventFilter(this);
    m_pwdCheck = new QCheckBox(body);
    m_pwdCheck->setObjectName(QStringLiteral("passwordCheck"));
    m_pwd = new QLineEdit(body);
    m_pwd->setObjectName(QStringLiteral("passwordEdit"));
    m_pwd->setEchoMode(QLineEdit::Password);
    // The service takes four to six digits: typing stops at the sixth, and
    // anything but a digit is refused as it is typed.
    m_pwd->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), m_pwd));
    m_pwd->setEnabled(false);
    m_meetIdCaption = new QLabel(body);
    m_meetIdCaption->setObjectName(QStringLiteral("label_meetID"));
    m_meetId = new QLineEdit(body);
    m_meetId->setObjectName(QStringLiteral("lineEdit_meetID"));
    m_meetId->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,12}")), m_meetId));
    m_randomNum = new QCheckBox(body);
    m_randomNum->setObjectName(QStringLiteral("cbx_RandomMeetNum"));
    m_asrCaption = new QLabel(body);
    m_asrCaption->setObjectName(QStringLiteral("label_speechRecognition"));
    m_asr = new RComboBox(body);
    m_asr->setObjectName(QStringLiteral("ComBox_speechRecognition"));
    m_meetTypeCaption = new QLabel(body);
    m_meetTypeCaption->setObjectName(QStringLiteral("label_meetType"));
    m_meetType = new RComboBox(body);
    m_meetType->setObjectName(QStringLiteral("ComBox_meetType"));
    m_repeatCaption = new QLabel(body);
    m_repeatCaption->setObjectName(QStringLiteral("label_repeatRate"));
    m_repeatRate = new RComboBox(body);
    m_repeatRate->setObjectName(QStringLiteral("comboBox_repeatRate"));
    m_endCaption = new QLabel(body);
    m_endCaption->setObjectName(QStringLiteral("label_endtime"));
    m_endTipWords = new QLabel(body);
    m_endTipWords->setObjectName(QStringLiteral("label_EndTimeTipWords"));
    m_endDate = new QCalendarTimeEdit(body);
    m_endDate->setObjectName(QStringLiteral("lineEdit_endtime"));
    m_endDate->setAccessibleName(m_endDate->objectName());
    m_endDate->setReadOnly(true);
    m_endDate->setButtonMargins(242, 8, 0, 8);
    m_meetModeCaption = new QLabel(body);
    m_meetModeCaption->setObjectName(QStringLiteral("label_meetMode"));
    m_meetMode = new RComboBox(body);
    m_meetMode->setObjectName(QStringLiteral("ComBox_meetMode"));
    m_meetMode->addItems({QString(), QString()});
    m_attendeeCaption = new QLabel(body);
    m_attendeeCaption->setObjectName(QStringLiteral("label_attendee"));
    m_attendee = new QLineEdit(body);
    m_attendee->setObjectName(QStringLiteral("lineEdit_attendee"));
    m_audienceCaption = new QLabel(body);
    m_audienceCaption->setObjectName(QStringLiteral("label_audience"));
    m_audience = new QLineEdit(body);
    m_audience->setObjectName(QStringLiteral("lineEdit_audience"));
    for (QLineEdit *count : {m_attendee, m_audience})
        count->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,10}")), count));
    m_durationShow = new QLabel(body);
    m_durationShow->setObjectName(QStringLiteral("label_meetingDurationShow"));
    m_durationShow->setTextFormat(Qt::PlainText);
    m_concurrentShow = new QLabel(body);
    m_concurrentShow->setObjectName(QStringLiteral("label_concurrentShow"));
    m_concurrentShow->setTextFormat(Qt::PlainText);
    m_concurrentBtn = new QPushButton(body);
    m_concurrentBtn->setObjectName(QStringLiteral("pushButton_concurrent"));
    m_concurrentBtn->setCursor(Qt::PointingHandCursor);
    m_durationShow->setWordWrap(true);
    // A long span wraps (or is cut) rather than widening the form.
    m_durationShow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_attribute = new ScheduleMeetingAttribute(body);
    m_attribute->setMarginByRatio(Lomadex::displayRadio());
    m_noticeCaption = new QLabel(body);
    m_noticeCaption->setObjectName(QStringLiteral("label_noticeType"));
    m_noticeFrame = section(body, "frame_7");
    {
        // The notices are a row as the fields above: the caption in the
        // captions' column, the types' boxes one under the other beside it.
        const float r = Lomadex::displayRadio();
        auto *outer = new QVBoxLayout(m_noticeFrame);
        outer->setObjectName(QStringLiteral("verticalLayout_7"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, int(30 * r), 0, 0);
        auto *noticeRow = new QHBoxLayout;
        noticeRow->setObjectName(QStringLiteral("horizontalLayout_6"));
        noticeRow->setSpacing(int(20 * r));
        noticeRow->setContentsMargins(int(20 * r), 0, 0, 0);
        auto *captionColumn = new QVBoxLayout;
        captionColumn->setObjectName(QStringLiteral("verticalLayout_6"));
        captionColumn->setSpacing(0);
        captionColumn->addWidget(m_noticeCaption);
        captionColumn->addStretch(1);
        m_noticeLayout = new QVBoxLayout;
        m_noticeLayout->setObjectName(QStringLiteral("verticalLayout_5"));
        m_noticeLayout->setSpacing(int(10 * r));
        m_noticeLayout->setContentsMargins(0, 0, 0, int(30 * r));
        m_noticeLayout->addStretch(1);
        noticeRow->addLayout(captionColumn);
        noticeRow->addLayout(m_noticeLayout);
        noticeRow->addStretch(1);
        outer->addLayout(noticeRow);
    }
    m_noticeGroup = new QButtonGroup(this);
    m_noticeGroup->setExclusive(false);
    m_noticeFrame->hide();
    // The two chooser boxes: conference terminals, then participants.
    m_locationBox = new Pelmark::ScheduMeetingParticipantWgt(body);
    m_locationBox->setObjectName(QStringLiteral("widget_location"));
    m_participantBox = new Pelmark::ScheduMeetingParticipantWgt(body);
    m_participantBox->setObjectName(QStringLiteral("widget_participant"));
    m_commit = new QPushButton(this);
    m_commit->setObjectName(QStringLiteral("scheduleCommitBtn"));
    m_commit->setCursor(Qt::PointingHandCursor);

    // The form's margins and gaps grow with the display, as its sheet's sizes do.
    const float ratio = Lomadex::displayRadio();
    auto s = [ratio](int pixels) { return int(pixels * ratio); };
    // The "*" beside the fields that must be filled.
    auto tip = [body](const char *name) {
        auto *label = new QLabel(body);
        label->setObjectName(QLatin1String(name));
        label->setText(QStringLiteral("*"));
        return label;
    };
    // Tips without a text: kept for the skin, out of the way until used.
    auto blank = [body](const char *name) {
        auto *label = new QLabel(body);
        label->setObjectName(QLatin1String(name));
        label->hide();
        return label;
    };
    auto *sections = box<QVBoxLayout>(body, s(10), {s(10), s(12), 0, 0});
    sections->setObjectName(QStringLiteral("verticalLayout"));

    // Subject and number, then the random-number choice.
    auto *themeFrame = section(body, "frame_2");
    auto *theme = box<QVBoxLayout>(themeFrame, 0, {0, 0, 0, 0});
    auto *themeRows = new QVBoxLayout;
    themeRows->setSpacing(0);
    themeRows->addLayout(
        row(s(20), {0, 0, 0, -1}, {m_subjectCaption, m_subject, tip("label_MeetThemeTipWords")}));
    themeRows->addLayout(
        row(s(20), {0, s(14), 0, s(15)}, {m_meetIdCaption, m_meetId, tip("label_TipWords")}));
    auto *themeBlock = new QHBoxLayout;
    themeBlock->setSpacing(0);
    themeBlock->setContentsMargins(s(20), 0, 0, -1);
    themeBlock->addLayout(themeRows, 1);
    themeBlock->addItem(spring(40, 20));
    theme->addLayout(themeBlock);
    theme->addLayout(row(0, {s(15), -1, 0, s(20)}, {m_randomNum}, QSize(40, 0)));
    sections->addWidget(themeFrame);

    // Mode, type, recognition, start, duration, repeat, end, availability
    // and the counts, a row each.
    auto *optionFrame = section(body, "frame_3");
    auto *options = box<QVBoxLayout>(optionFrame, 0, {0, 0, 0, 0});
    options->addLayout(row(s(20), {s(18), -1, 0, -1}, {m_meetModeCaption, m_meetMode}));
    options->addLayout(
        row(s(20), {s(20), -1, 0, -1}, {m_meetTypeCaption, m_meetType}, QSize(40, 0)));
    options->addLayout(row(s(20), {s(20), -1, 0, -1}, {m_asrCaption, m_asr}, QSize(40, 0)));
    options->addLayout(row(s(20), {s(20), -1, 0, -1},
                           {m_startCaption, m_date, m_time, tip("label_StartTimeTipWords")},
                           QSize(40, 0)));
    options->addLayout(
        row(s(20), {s(20), -1, 0, -1},
            {m_durationCaption, m_durationEdit, blank("label_meetingDurationTipWords")}));
    options->addLayout(row(s(20), {s(20), -1, 0, -1}, {m_repeatCaption, m_repeatRate}));
    options->addLayout(
        row(s(20), {s(18), -1, 0, -1}, {m_endCaption, m_endDate, m_endTipWords}, QSize(40, 0)));
    auto *availability = new QVBoxLayout;
    availability->setContentsMargins(0, -1, 0, -1);
    availability->addWidget(m_durationShow);
    availability->addLayout(row(0, {0, 0, 0, 0}, {m_concurrentShow, m_concurrentBtn}));
    options->addLayout(availability);
    options->addLayout(row(s(20), {s(20), -1, 0, -1},
                           {m_attendeeCaption, m_attendee, blank("label_attendeeTipWords")}));
    options->addLayout(row(s(18), {s(18), -1, 0, -1},
                           {m_audienceCaption, m_audience, blank("label_audienceTipWords")}));
    sections->addWidget(optionFrame);

    // The options' heading, then the meeting password and the advanced
    // options under it; heading, password and toggle line up with the
    // captions above.
    auto *attributeFrame = section(body, "frame_4");
    auto *attributes = box<QVBoxLayout>(attributeFrame, 0, {0, s(10), 0, 0});
    m_attribute->addUnderTitle(row(s(20), {0, -1, 0, -1}, {m_pwdCheck, m_pwd}));
    auto *attributeRow = new QHBoxLayout;
    attributeRow->setContentsMargins(s(20), 0, 0, 0);
    attributeRow->addWidget(m_attribute);
    attributes->addLayout(attributeRow);
    sections->addWidget(attributeFrame);
    auto *locationFrame = section(body, "frame_5");
    box<QVBoxLayout>(locationFrame, 0, {0, 0, 0, 0})->addWidget(m_locationBox);
    sections->addWidget(locationFrame);
    auto *participantFrame = section(body, "frame_6");
    box<QVBoxLayout>(participantFrame, 0, {0, 0, 0, 0})->addWidget(m_participantBox);
    sections->addWidget(participantFrame);
    sections->addWidget(m_noticeFrame);
    sections->addStretch(1);

    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("line_fenge"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    layout->addWidget(separator, 2, 0);
    auto *commitFrame = section(this, "frame_8");
    auto *commitRow = box<QHBoxLayout>(commitFrame, 0, {0, 0, 0, 0});
    auto *commitRight = new QHBoxLayout;
    commitRight->setSpacing(0);
    commitRight->setContentsMargins(-1, s(10), s(20), s(10));
    commitRight->addItem(spring(40, 20));
    commitRight->addWidget(m_commit);
    commitRow->addLayout(commitRight);
    layout->addWidget(commitFrame, 3, 0);

    connect(m_header, &MeetingHeader::signal_titleBarButtonClicked, this,
            &ScheduleMeeting::signal_titleBarButtonClicked);
    connect(m_commit, &QPushButton::clicked, this, &ScheduleMeeting::slot_BtnCommitClicked);
    connect(m_participantBox, &Pelmark::ScheduMeetingParticipantWgt::signal_participantAdd, this,
            &ScheduleMeeting::signal_participantAdd);
    connect(m_participantBox, &Pelmark::ScheduMeetingParticipantWgt::signal_participantSub, this,
            &ScheduleMeeting::signal_participantSub);
    connect(m_locationBox, &Pelmark::ScheduMeetingParticipantWgt::signal_participantAdd, this,
            &ScheduleMeeting::signal_locationAdd);
    connect(m_locationBox, &Pelmark::ScheduMeetingParticipantWgt::signal_participantSub, this,
            &ScheduleMeeting::signal_locationSub);
    connect(m_pwdCheck, &QCheckBox::toggled, m_pwd, &QWidget::setEnabled);

    connect(m_randomNum, &QCheckBox::clicked, this,
            &ScheduleMeeting::slot_CbxuseRandommeetingNumClicked);
    // Commit readiness: the subject and the number given, passwords long enough.
    for (QLineEdit *field :
         {m_subject, m_meetId, static_cast<QLineEdit *>(m_date), m_attendee, m_audience})
        connect(field, &QLineEdit::textChanged, this, &ScheduleMeeting::slot_LineEditTextEdit);
    connect(m_pwdCheck, &QCheckBox::clicked, this, &ScheduleMeeting::slot_cbxmeetpwdChecked);
    connect(m_pwd, &QLineEdit::textChanged, this, [this](const QString &text) {
        slot_LineEditMeetPwdTextNumMoreThanFour(text.size() >= 4);
    });
    connect(m_attribute, &ScheduleMeetingAttribute::signal_cbxhostpwdChecked, this,
            &ScheduleMeeting::slot_cbxhostpwdChecked);
    connect(m_attribute, &ScheduleMeetingAttribute::signal_LineEditHostPwdTextNumMoreThanFour, this,
            &ScheduleMeeting::slot_LineEditHostPwdTextNumMoreThanFour);
    m_concurrentListWgt = new ConcurrentListWgt(this);
    m_concurrentListWgt->hide();
    connect(m_concurrentBtn, &QPushButton::clicked, this,
            &ScheduleMeeting::on_pushButton_concurrent_clicked);
    connect(m_meetMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ScheduleMeeting::slot_ComBoxMeetingMode);
    connect(m_repeatRate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ScheduleMeeting::slot_ComBoxRepeatRate);
    connect(m_asr, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ScheduleMeeting::slot_ComBoxSpeechRecognition);
    // A change of the time or the counts asks again, once typing pauses (not
    // a query per keystroke); the subject does not change what is free.
    m_queryTimer = new QTimer(this);
    m_queryTimer->setSingleShot(true);
    m_queryTimer->setInterval(300);
    connect(m_queryTimer, &QTimer::timeout, this, &ScheduleMeeting::requestScheduleList);
    auto later = [this] {
        if (m_concurrencyCheckEnabled)
            m_queryTimer->start();
    };
    connect(m_attendee, &QLineEdit::textChanged, this, later);
    connect(m_audience, &QLineEdit::textChanged, this, later);
    connect(m_time, &QLineEdit::textChanged, this, later);
    connect(m_durationEdit, &QLineEdit::textChanged, this, later);
    connect(m_date, &QLineEdit::textChanged, this, [this, later] {
        fillRepeatRates();
        startDateChanged();
        later();
    });
    connect(m_date, &QCalendarTimeEdit::signal_UpdateDate, this,
            &ScheduleMeeting::slot_startDateUpdate);
    connect(m_endDate, &QLineEdit::textChanged, this,
            &ScheduleMeeting::slot_LineEditTextEditEndAtTime);

    const QString ini = Lomadex::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
    if (QFile::exists(ini)) {
        Wendrill::RIniSettings settings(ini);
        settings.setIniCodec("UTF-8");
        m_periodicityMeetingVisible =
            settings.value(QStringLiteral("/ScheduleMeetingPage/PeriodicityMeetingVisible"), false)
                .toBool();
        m_permanentMeetingVisible =
            settings.value(QStringLiteral("/ScheduleMeetingPage/PermanentMeetingVisible"), true)
                .toBool();
        m_meetingModeVisible =
            settings.value(QStringLiteral("/ScheduleMeetingPage/MeetingModeVisible"), false)
                .toBool();
        m_speechRecognitionVisible =
            settings.value(QStringLiteral("/ScheduleMeetingPage/SpeechRecognitionVisible"), false)
                .toBool();
        m_endTimeVisible =
            settings.value(QStringLiteral("/ScheduleMeetingPage/EndTimeVisible"), false).toBool();
        m_locationVisible =
            settings.value(QStringLiteral("/ScheduleMeetingPage/LocationVisible"), true).toBool();
    }
    // The user's own language before the installation's.
    // Stored as "en_CN" or "zh_CN"; the form and its calendars speak of
    // "en" and "zh" (an "en_CN" matched neither, and the calendars kept
    // their Chinese weekday names in an English form).
    const QString stored = Lomadex::getAppLanguage(QStringLiteral("davevo.ini"));
    m_language = stored.contains(QLatin1String("zh"))   ? QStringLiteral("zh")
                 : stored.contains(QLatin1String("en")) ? QStringLiteral("en")
                                                        : QString();
    m_locationBox->setVisible(m_locationVisible);
    if (!m_language.isEmpty()) {
        m_date->setLanguage(m_language);
        m_endDate->setLanguage(m_language);
    }
    // Until the host prepares the form (or loads a meeting) it holds today.
    m_date->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    changeLanguage();
    fillMeetTypes();
    connect(m_meetType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ScheduleMeeting::slot_ComBoxMeetingType);
    setPageOptions(m_permanentMeetingVisible, m_periodicityMeetingVisible, m_meetingModeVisible);
    setConcurrencyCheckEnabled(false);
    m_asrCaption->hide();
    m_asr->hide();
    resetForm();
}

void ScheduleMeeting::fillMeetTypes()
{
    const QSignalBlocker block(m_meetType);
    m_meetType->clear();
    if (m_permanentMeetingVisible)
        m_meetType->addItem(tr("Permanent meeting"));
    m_meetType->addItem(tr("One time meeting"));
    if (m_periodicityMeetingVisible)
        m_meetType->addItem(tr("Periodicity meeting"));
}

void ScheduleMeeting::setPageOptions(bool permanentVisible, bool periodicVisible, bool modeVisible)
{
    m_permanentMeetingVisible = permanentVisible;
    m_periodicityMeetingVisible = periodicVisible;
    m_meetingModeVisible = modeVisible;
    fillMeetTypes();
    m_meetModeCaption->setVisible(modeVisible);
    m_meetMode->setVisible(modeVisible);
    // The one-time meeting is the first choice unless periodic ones are offered.
    m_meetType->setCurrentIndex(periodicVisible || m_meetType->count() < 2 ? 0 : 1);
    slot_ComBoxMeetingType(m_meetType->currentIndex());
}

int ScheduleMeeting::getMeetType() const
{
    const int index = m_meetType->currentIndex();
    if (m_permanentMeetingVisible)
        return index == 0 ? 1 : index == 1 ? 0 : 2;
    return index == 0 ? 0 : 2;
}

int ScheduleMeeting::getMeetMode() const
{
    return m_meetMode->currentIndex() == 1 ? 5 : 1;
}

int ScheduleMeeting::getRepeatRate() const
{
    if (m_repeatRate->isHidden())
        return 0;
    // Each item carries its own code: the service's list may leave out any
    // entry or give them in its own order.
    bool ok = false;
    const int code = m_repeatRate->currentData().toInt(&ok);
    return ok ? code : 0;
}

void ScheduleMeeting::fillRepeatRates()
{
    const QSignalBlocker block(m_repeatRate);
    const QDate day = m_date->date();
    m_hasWorkingDayItem = false;
    m_repeatRate->clear();
    for (const slothjson::RDictionaryOption_t &entry : m_asrDictionary.confRepeat) {
        if (entry.status != "1")
            continue;
        if (entry.value == "1") {
            m_repeatRate->addItem(tr("Every day"), 1);
        } else if (entry.value == "2") {
            m_repeatRate->addItem(tr("Every working day"), 2);
            m_hasWorkingDayItem = true;
        } else if (entry.value == "3") {
            m_repeatRate->addItem(
                tr("weekly") + QStringLiteral("(") +
                    QLocale(m_language == QLatin1String("zh") ? QLocale::Chinese : QLocale::English)
                        .dayName(day.dayOfWeek(), QLocale::ShortFormat) +
                    QStringLiteral(")"),
                3);
        } else if (entry.value == "4") {
            const QString dayOfMonth = QString::number(day.day());
            m_repeatRate->addItem(m_language == QLatin1String("zh")
                                      ? tr("every month") + QStringLiteral("(") + dayOfMonth +
                                            tr("day") + QStringLiteral(")")
                                      : tr("every month") + QStringLiteral("(") + dayOfMonth +
                                            QStringLiteral(")"),
                                  4);
        }
    }
}

void ScheduleMeeting::setDictionaryGet(const slothjson::RDictionaryGetResponse_t &dictionary)
{
    m_asrDictionary = dictionary;
    fillRepeatRates();
    fillSpeechRecognitionItems();
}

void ScheduleMeeting::fillSpeechRecognitionItems()
{
    m_asr->clear();
    for (const slothjson::RDictionaryAsrOption_t &entry : m_asrDictionary.confAsr)
        if (entry.status == "1")
            m_asr->addItem(QString::fromStdString(entry.label));
}

void ScheduleMeeting::setSpeechRecognition(bool visible, const QString &lang)
{
    bool show = visible && m_speechRecognitionVisible;
    if (lang == QLatin1String("cn"))
        m_asr->setCurrentIndex(m_asr->count() > 0 ? 0 : -1);
    else if (lang == QLatin1String("en"))
        m_asr->setCurrentIndex(m_asr->count() > 1 ? 1 : -1);
    else if (lang.isEmpty()) {
        m_asr->setCurrentIndex(m_asr->count() > 0 ? 0 : -1);
        show = false;
    }
    m_asrCaption->setVisible(show);
    m_asr->setVisible(show);
}

void ScheduleMeeting::setDictionaryInfo(const slothjson::RDictionaryInfo_t &dictionary)
{
    m_noticeDictionary = dictionary;
    updateNoticeTypes();
}

void ScheduleMeeting::updateNoticeTypes()
{
    for (QAbstractButton *button : m_noticeGroup->buttons()) {
        m_noticeGroup->removeButton(button);
        m_noticeLayout->removeWidget(button);
        button->setParent(nullptr);
        button->deleteLater();
    }
    const auto &entries = m_noticeDictionary.dictionaryinfo;
    const float ratio = Lomadex::displayRadio();
    // From the last entry to the first: each box goes above those built
    // before it, so that they stand in the dictionary's order, while the
    // group (and with it the commit's list of types) holds them last first.
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
        if (e->isDisplay != 1 || e->dataStatus != 1 || e->syncName.empty() || e->sourceType == 0)
            continue;
        // The service's name, shown as plain text (a check box has no markup).
        auto *box = new QCheckBox(QString::fromStdString(e->syncName));
        box->setObjectName(QString::number(e->sourceType));
        box->setMinimumWidth(int(150 * ratio));
        box->setChecked(e->isDefault != 0);
        m_noticeLayout->insertWidget(0, box);
        m_noticeGroup->addButton(box);
        // Shown now rather than on the next pass of the event loop, so that
        // the block's height below counts it.
        box->show();
    }
    const int count = int(m_noticeGroup->buttons().size());
    m_noticeFrame->setVisible(count > 0);
    // The block's height: 150 (225 at ratio 1.5) for up to five boxes, 16
    // (the same at 1.5) more for each entry of the dictionary past five,
    // shown or not; other ratios keep the layout's height. Never less than
    // the boxes need: at their size in this skin the rule alone would cut
    // the last ones off.
    int height = -1;
    if (ratio == 1.0F || ratio == 1.5F) {
        const int base = ratio == 1.5F ? 225 : 150;
        height = count <= 5 ? base : (int(entries.size()) - 5) * 16 + base;
    }
    if (height >= 0) {
        m_noticeFrame->setMinimumHeight(0);
        m_noticeFrame->setMaximumHeight(QWIDGETSIZE_MAX);
        height = qMax(height, m_noticeFrame->layout()->totalMinimumSize().height());
        m_noticeFrame->setFixedHeight(height);
    }
    // A meeting being edited keeps its own notices, not the defaults.
    if (!m_isNewMeeting)
        applyNoticeTypes(
            QString::fromStdString(m_meetingDetial.meetlist.meetoption.msgType.inviteTypeMsg));
}

void ScheduleMeeting::applyNoticeTypes(const QString &types)
{
    // Exactly the listed types: a box left as it was would carry a default
    // (or the meeting edited before) into this meeting at its next commit.
    // Ids that name no box are skipped.
    const QStringList listed = types.split(QLatin1Char(','));
    for (QAbstractButton *button : m_noticeGroup->buttons())
        button->setChecked(listed.contains(button->objectName()));
}

QString ScheduleMeeting::getNoticeTypes() const
{
    if (m_noticeDictionary.dictionaryinfo.empty())
        return QString();
    QString types;
    for (QAbstractButton *button : m_noticeGroup->buttons())
        if (button->isChecked())
            types += QStringLiteral(",") + button->objectName();
    return types;
}

void ScheduleMeeting::setAutoMuteOption(int display, int value)
{
    m_attribute->setAutoMuteOption(display, value);
}

void ScheduleMeeting::setAutoCloseVideoOption(int display, int value)
{
    m_attribute->setAutoCloseVideoOption(display, value);
}

void ScheduleMeeting::setRecordDefinitionOption(int display, int value)
{
    m_attribute->setRecordDefinitionOption(display, value);
}

void ScheduleMeeting::slot_ComBoxMeetingType(int)
{
    m_repeatCaption->hide();
    m_repeatRate->hide();
    m_concurrentBtn->hide();
    m_concurrentShow->hide();
    m_endCaption->hide();
    m_endTipWords->hide();
    m_endDate->hide();
    setStartBorder(false);
    QString caption;
    if (getMeetType() == 0)
        caption = tr("current") + tr("One time meet") + tr("available concurrency") +
                  QStringLiteral("--");
    if (isPeriodic()) {
        m_repeatCaption->show();
        m_repeatRate->show();
        m_repeatRate->setCurrentIndex(0);
        caption = tr("current") + tr("first") + tr("Periodicity meet") +
                  tr("available concurrency") + QStringLiteral("--");
        if (!m_permanentMeetingVisible && m_endTimeVisible) {
            m_endCaption->show();
            m_endTipWords->show();
            m_endDate->show();
            const QDate day = m_date->date();
            if (day.isValid()) {
                setEndDate(day.addDays(30).toString(QStringLiteral("yyyy-MM-dd")));
                m_endDate->setDateRangeFrom(QDateTime(day, QTime(0, 0)));
            }
        }
    }
    requestScheduleList();
    m_durationShow->setText(caption);
    m_durationShow->setVisible(m_concurrencyCheckEnabled);
}

void ScheduleMeeting::slot_ComBoxSpeechRecognition(int) {}

void ScheduleMeeting::slot_ComBoxRepeatRate(int)
{
    requestScheduleList();
}

void ScheduleMeeting::slot_ComBoxMeetingMode(int index)
{
    const bool seminar = index != 0;
    m_attendeeCaption->setText(seminar ? tr("guest") : tr("attendee"));
    m_audienceCaption->setText(tr("audience"));
    const bool audience = seminar && m_concurrencyCheckEnabled;
    m_audienceCaption->setVisible(audience);
    m_audience->setVisible(audience);
}

void ScheduleMeeting::setConcurrencyCheckEnabled(bool enabled)
{
    m_concurrencyCheckEnabled = enabled;
    m_attendeeCaption->setVisible(enabled);
    m_attendee->setVisible(enabled);
    m_durationShow->setVisible(enabled);
    if (!enabled) {
        m_concurrentShow->hide();
        m_concurrentBtn->hide();
        m_concurrentListWgt->hide();
    }
    slot_ComBoxMeetingMode(m_meetMode->currentIndex());
}

bool ScheduleMeeting::queryPending() const
{
    return m_queryTimer->isActive();
}

void ScheduleMeeting::requestScheduleList()
{
    m_queryTimer->stop();
    if (!m_concurrencyCheckEnabled)
        return;
    slothjson::RRtcScheduleListRequestData_t request;
    if (isPeriodic()) {
        const QString rate = m_repeatRate->currentText();
        if (rate == tr("Every day"))
            request.confRate = 1;
        else if (rate == tr("Every working day"))
            request.confRate = 2;
        else if (rate.startsWith(tr("weekly")))
            request.confRate = 3;
        else if (rate.startsWith(tr("every month")))
            request.confRate = 4; // asked as monthly, not as a one-time meeting
    }
    const QDateTime start = startDateTime();
    if (!start.isValid())
        return; // never a query without a start
    request.startTime = start.toString(QStringLiteral("yyyy-MM-dd HH:mm:00")).toStdString();
    const int seconds = durationSeconds();
    request.endTime =
        start.addSecs(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    request.confId = m_confId.toStdString();
    Q_EMIT signal_getScheduleList(request);
}

void ScheduleMeeting::showScheduleList(const std::vector<slothjson::RRtcScheduleItem_t> &list)
{
    if (list.empty())
        return;
    const slothjson::RRtcScheduleItem_t &first = list.front();
    const QString span = QString::fromStdString(first.startTime) + QStringLiteral("-") +
                         QString::fromStdString(first.endTime);
    QString caption;
    const int type = getMeetType();
    if (type == 0) {
        caption = tr("current") + tr("One time meet") + tr("Time") + QStringLiteral(" ") + span;
    } else if (type == 2) {
        m_concurrentBtn->show();
        caption = tr("current") + tr("first") + tr("Periodicity meet") + tr("Time") +
                  QStringLiteral(" ") + span;
    }
    m_concurrentShow->setText(tr("available concurrency") +
                              QStringLiteral(" %1").arg(first.availableCount));
    m_concurrentShow->show();
    m_durationShow->setText(caption);
    m_concurrentListWgt->updateConcurrentList(list);
}

void ScheduleMeeting::on_pushButton_concurrent_clicked()
{
    if (!m_concurrentListWgt || m_concurrentListWgt->isVisible())
        return;
    const float ratio = Lomadex::displayRadio();
    const QPoint at = mapToGlobal(m_concurrentBtn->mapTo(this, QPoint(0, 0)));
    m_concurrentListWgt->move(int(at.x() - 210 * ratio), int(QCursor::pos().y() - 260 * ratio));
    m_concurrentListWgt->show();
}

void ScheduleMeeting::showEvent(QShowEvent *event)
{
    // No start before now plus five minutes can be picked.
    m_date->resetMinDateTime();
    // The end date's window opens now, or on the start day when that is later:
    // from now it would offer days before the start and end 89 days after now.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = m_date->date();
    m_endDate->setDateRangeFrom(day.isValid() && day > now.date() ? QDateTime(day, QTime(0, 0))
                                                                  : now);
    QWidget::showEvent(event);
}

void ScheduleMeeting::setStartDate(const QDate &date)
{
    m_date->setText(date.toString(QStringLiteral("yyyy-MM-dd")));
    if (date.isValid())
        m_date->setCalendarSelectedDate(date);
}

void ScheduleMeeting::setEndDate(const QString &date)
{
    m_endDate->setText(date);
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid())
        m_endDate->setCalendarSelectedDate(day);
}

QString ScheduleMeeting::endDate() const
{
    return m_endDate->text();
}

void ScheduleMeeting::setEndTimeVisible(bool visible)
{
    m_endTimeVisible = visible;
    slot_ComBoxMeetingType(m_meetType->currentIndex());
}

bool ScheduleMeeting::startMarkedWrong() const
{
    return m_date->styleSheet() == QLatin1String(kErrorBorder);
}

void ScheduleMeeting::setStartBorder(bool wrong)
{
    const QString style = QLatin1String(wrong ? kErrorBorder : kNormalBorder);
    m_date->setStyleSheet(style);
    m_time->setStyleSheet(style);
}

void ScheduleMeeting::startDateChanged()
{
    const QDate day = m_date->date();
    if (!day.isValid())
        return;
    m_endDate->setDateRangeFrom(QDateTime(day, QTime(0, 0)));
    const QDate end = m_endDate->date();
    if (!end.isValid())
        return;
    if (isPeriodic() && day > end) {
        setStartBorder(true);
        showTipDialog(tr("The start time must be earlier than the end time"), 0);
    } else {
        setStartBorder(false);
    }
}

void ScheduleMeeting::slot_LineEditTextEditEndAtTime(const QString &text)
{
    const QDate end = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    const QDate day = m_date->date();
    if (!end.isValid() || !day.isValid())
        return;
    if (day > end) {
        setStartBorder(true);
        showTipDialog(tr("The start time must be earlier than the end time"), 0);
    } else {
        setStartBorder(false);
    }
}

void ScheduleMeeting::slot_startDateUpdate()
{
    const QDate day = m_date->date();
    const QDate end = m_endDate->date();
    if (!day.isValid() || !end.isValid())
        return;
    // The end date's calendar offers the start day and the 89 after it: a
    // window of 90 days counting the start, and the correction keeps to it.
    if (day.daysTo(end) <= kLastEndDay)
        return;
    const QString last = day.addDays(kLastEndDay).toString(QStringLiteral("yyyy-MM-dd"));
    showDateRangeTip(tr("Up to 90 days") + last, tr("i know"));
    setEndDate(last);
}

void ScheduleMeeting::showDateRangeTip(const QString &info, const QString &acceptText)
{
    // One tip at a time: a correction while it is still up shows no second.
    if (m_rangeTip && m_rangeTip->isVisible())
        return;
    if (m_rangeTip)
        m_rangeTip->deleteLater();
    // A window of its own, owned by the form so that it goes with it.
    m_rangeTip = new RTipWidget(this);
    m_rangeTip->setOtherWidgetType(eOtherWidgetType_ButtonRow);
    m_rangeTip->setTipInfo(info);
    m_rangeTip->setAcceptText(acceptText);
    m_rangeTip->setHideRejectButton();
    connect(m_rangeTip, &RTipWidget::signal_accept, m_rangeTip, &QWidget::hide);
    m_rangeTip->adjustSize();
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String("HomePage")) {
            const QRect r = widget->geometry();
            m_rangeTip->move(r.x() + r.width() / 2 - m_rangeTip->width() / 2,
                             r.y() + r.height() / 2 - m_rangeTip->height() / 2);
            break;
        }
    m_rangeTip->show();
}

void ScheduleMeeting::hideEvent(QHideEvent *event)
{
    if (m_concurrentListWgt)
        m_concurrentListWgt->hide();
    // The date calendars are windows of their own: they go with the form.
    m_date->hideCalendarTimeWidget();
    m_endDate->hideCalendarTimeWidget();
    // The pickers are children: left open they would come back with the form.
    if (m_startTimePicker)
        m_startTimePicker->hide();
    if (m_durationPicker)
        m_durationPicker->hide();
    QWidget::hideEvent(event);
}

ScheduleMeeting::~ScheduleMeeting()
{
    if (m_tip)
        m_tip->deleteLater();
}

void ScheduleMeeting::changeLanguage()
{
    m_header->setTitle(tr("ScheduleMeeting"));
    m_subjectCaption->setText(tr("MeetingTheme"));
    m_subject->setPlaceholderText(tr("Please inpute meeting Theme"));
    m_startCaption->setText(tr("StartTime"));
    m_durationCaption->setText(tr("Duration"));
    m_pwdCheck->setText(tr("Meeting password"));
    m_pwd->setPlaceholderText(tr("Please enter 4-6 digits meeting password"));
    m_locationBox->setTitle(tr("Conference terminal"));
    m_participantBox->setTitle(tr("Participant"));
    m_locationBox->translatorUI();
    m_participantBox->translatorUI();
    updateCommitText();
    m_meetTypeCaption->setText(tr("MeetType"));
    m_meetIdCaption->setText(tr("MeetingID"));
    m_meetId->setPlaceholderText(tr("Please input meeting ID"));
    m_randomNum->setText(tr("Using RandomMeetingNum"));
    m_asrCaption->setText(tr("ASR"));
    m_meetModeCaption->setText(tr("MeetMode"));
    m_meetMode->setItemText(0, tr("Normal mode"));
    m_meetMode->setItemText(1, tr("Seminar mode"));
    m_repeatCaption->setText(tr("RepeatRate"));
    m_endCaption->setText(tr("EndAtTime"));
    m_endTipWords->setText(QStringLiteral("*"));
    showDuration();
    m_attendeeCaption->setText(m_meetMode->currentIndex() == 1 ? tr("guest") : tr("attendee"));
    m_audienceCaption->setText(tr("audience"));
    m_concurrentBtn->setText(tr("details"));
    m_noticeCaption->setText(tr("NoticeType"));
    m_attribute->changeLanguage();
    m_concurrentListWgt->translatorUI();
    const QSignalBlocker block(m_meetType);
    const int type = m_meetType->currentIndex();
    fillMeetTypes();
    m_meetType->setCurrentIndex(type);
    alignCaptions();
}

void ScheduleMeeting::updateCommitText()
{
    // A new meeting is scheduled; a scheduled one edited gets its changes
    // saved, and its button says so.
    m_commit->setText(!m_isNewMeeting ? tr("Commit", "saves the changes of a scheduled meeting")
                                      : tr("Commit"));
}

void ScheduleMeeting::alignCaptions()
{
    // The captions share one width, so that the fields start in one column
    // whatever the language; the password's check box is the caption of its
    // field.
    QWidget *const captions[] = {m_subjectCaption,  m_meetIdCaption,   m_meetModeCaption,
                                 m_meetTypeCaption, m_asrCaption,      m_startCaption,
                                 m_durationCaption, m_repeatCaption,   m_endCaption,
                                 m_attendeeCaption, m_audienceCaption, m_pwdCheck,
                                 m_noticeCaption};
    int width = 0;
    for (QWidget *c : captions) {
        c->setMinimumWidth(0);
        width = qMax(width, c->sizeHint().width());
    }
    for (QWidget *c : captions)
        c->setMinimumWidth(width);
}

void ScheduleMeeting::setSubject(const QString &subject)
{
    m_subject->setText(subject);
}

QString ScheduleMeeting::subject() const
{
    return m_subject->text();
}

void ScheduleMeeting::setStartDateTime(const QString &date, const QString &time)
{
    setStartDate(QDate::fromString(date, QStringLiteral("yyyy-MM-dd")));
    setStartTime(time);
}

void ScheduleMeeting::setStartTime(const QString &time)
{
    const QTime read = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (read.isValid()) {
        m_startHour = read.hour();
        m_startMinute = read.minute();
    }
    m_time->setText(read.isValid() ? read.toString(QStringLiteral("HH:mm")) : QString());
}

void ScheduleMeeting::slotTimescrollBtnDataTime(int iType, const QString &qStrData)
{
    if (iType == 0)
        m_startHour = qStrData.toInt();
    else if (iType == 1)
        m_startMinute = qStrData.toInt();
    // The earliest start of a day is 00:05.
    if (m_startHour == 0 && m_startMinute == 0)
        m_startMinute = 5;
    const QDate day = m_date->date();
    m_time->setText(day.isValid()
                        ? QTime(m_startHour, m_startMinute).toString(QStringLiteral("HH:mm"))
                        : QString());
}

void ScheduleMeeting::slotTimescrollBtnData(int iType, const QString &qStrData)
{
    // Only the pickers' entries are taken: a meeting lasts less than a day.
    bool ok = false;
    const int value = qStrData.toInt(&ok);
    if (iType == 0 && ok && value >= 0 && value <= 23) {
        m_durationHour = value;
        // A loaded length off the five-minute steps gives way to the picker's.
        m_durationMinute -= m_durationMinute % 5;
    } else if (iType == 1 && ok && value >= 0 && value <= 55 && value % 5 == 0) {
        m_durationMinute = value;
    }
    if (m_durationHour == 0 && m_durationMinute == 0)
        m_durationMinute = 30;
    showDuration();
}

void ScheduleMeeting::showDuration()
{
    m_durationEdit->setText(QString::number(m_durationHour) + tr("hour") +
                            QString::number(m_durationMinute) + tr("minute"));
}

bool ScheduleMeeting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == m_time || watched == m_durationEdit)) {
        auto *field = static_cast<QWidget *>(watched);
        // Just under the field, 10 px in, kept inside the form and the
        // screen (above or right-aligned where it would be cut off).
        const QPoint in(10, 0);
        // A second press on the field closes its picker.
        CustomTimescrollBase *open = watched == m_time
                                         ? static_cast<CustomTimescrollBase *>(m_startTimePicker)
                                         : static_cast<CustomTimescrollBase *>(m_durationPicker);
        if (open && open->isVisible()) {
            open->hide();
            return QWidget::eventFilter(watched, event);
        }
        if (watched == m_time) {
            if (!m_startTimePicker) {
                m_startTimePicker = new CustomTimescrollWidget(this);
                m_startTimePicker->setOpener(m_time);
                connect(m_startTimePicker, &CustomTimescrollWidget::signal_BtnData, this,
                        &ScheduleMeeting::slotTimescrollBtnDataTime);
            }
            const QTime time = QTime::fromString(m_time->text(), QStringLiteral("HH:mm"));
            m_startTimePicker->setCurrentDateTime(QDateTime(m_date->date(), time));
            m_startTimePicker->show();
            Lomadex::placePopup(m_startTimePicker, field, in);
            m_startTimePicker->raise();
        } else {
            if (!m_durationPicker) {
                m_durationPicker = new CustomTimescrollDlg(this);
                m_durationPicker->setOpener(m_durationEdit);
                connect(m_durationPicker, &CustomTimescrollDlg::signal_BtnData, this,
                        &ScheduleMeeting::slotTimescrollBtnData);
            }
            m_durationPicker->show();
            Lomadex::placePopup(m_durationPicker, field, in);
            m_durationPicker->raise();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ScheduleMeeting::initDefaults(const QString &subject, const QString &start, const QString &end)
{
    m_storedSubject = subject;
    m_storedStart = start;
    m_storedEnd = end;
    setDuration(2, 0);
    m_attendee->setText(QStringLiteral("100"));
    m_audience->setText(QStringLiteral("100"));
    requestScheduleList();
}

void ScheduleMeeting::setDuration(int hours, int minutes)
{
    // What the pickers offer: 0..23 hours, 0..55 minutes in steps of five.
    m_durationHour = qBound(0, hours, 23);
    m_durationMinute = qBound(0, minutes / 5, 11) * 5;
    if (m_durationHour == 2 && m_durationMinute == 0 && m_durationPicker)
        m_durationPicker->resetCheckedTime();
    showDuration();
}

void ScheduleMeeting::setPassword(const QString &password)
{
    m_pwdCheck->setChecked(!password.isEmpty());
    m_pwd->setText(password);
}

void ScheduleMeeting::loadMeetingDetial(const slothjson::PelmarkListDetial_t &detail, bool isNew)
{
    m_meetingDetial = detail;
    // The detail answer holds the terminals in `termit` and the participants
    // in `room`; the commit sends them the other way round.
    m_participantMembers = detail.room;
    m_locationMembers = detail.termit;
    m_participantBox->loadParticipants(detail.room);
    m_locationBox->loadParticipants(detail.termit);
    m_isNewMeeting = isNew;
    updateCommitText();
    // The meeting keeps its number.
    m_randomNum->hide();
    m_meetId->setText(QString::fromStdString(detail.meetlist.meetoption.thirdConfId));
    m_meetId->setEnabled(false);
    const auto &m = detail.meetlist;
    const QDateTime start = QDateTime::fromString(
        QString::fromStdString(m.meetingtime.starttime).left(16), QLatin1String(kTextFormat));
    const QDateTime end = QDateTime::fromString(
        QString::fromStdString(m.meetingtime.endTime).left(16), QLatin1String(kTextFormat));
    m_subject->setText(QString::fromStdString(m.meetoption.confName));
    if (start.isValid()) {
        setStartDate(start.date());
        setStartTime(start.time().toString(QStringLiteral("HH:mm")));
    } else {
        // The form is reused: the previous meeting's start must not stay to
        // be committed as this one's. Empty fields are refused at commit.
        setStartDate(QDate());
        setStartTime(QString());
    }
    // An end before the start is no span at all: the form's default of two
    // hours, not a negative duration bounded to nothing.
    qint64 minutes = start.isValid() && end.isValid() ? start.secsTo(end) / 60 : 120;
    if (minutes < 0)
        minutes = 120;
    setDuration(int(minutes / 60), int(minutes % 60));
    // A stored length under a day off the pickers' five-minute steps stays
    // exact: rounding it down would shorten (or empty) the meeting at the next
    // commit of any other change. A pick in the picker replaces it.
    if (minutes > 0 && minutes < 24 * 60 && minutes % 5 != 0) {
        m_durationMinute = int(minutes % 60);
        showDuration();
    }
    setPassword(QString::fromStdString(m.meetoption.confPwd));
    m_confId = QString::fromStdString(m.meetoption.confId);
    // A code the form does not know leaves the form's default, never what the
    // meeting loaded before had.
    const int defaultType = m_periodicityMeetingVisible || m_meetType->count() < 2 ? 0 : 1;
    int typeIndex = defaultType;
    for (int i = 0; i < m_meetType->count(); ++i) {
        m_meetType->setCurrentIndex(i);
        if (getMeetType() == m.othermessage.permanentEnable) {
            typeIndex = i;
            break;
        }
    }
    m_meetType->setCurrentIndex(typeIndex);
    // The type walk above proposed end dates; the meeting's own one holds.
    // The detail answer writes it with a time; the create and update requests
    // write the bare date, and a service that keeps the text hands that back.
    // Either is the meeting's end date: emptying it would drop it at the next
    // commit.
    const QString storedEnd = QString::fromStdString(m.meetingtime.endWithDate);
    QDate lastDay = QDateTime::fromString(storedEnd, QLatin1String(kRecordFormat)).date();
    if (!lastDay.isValid())
        lastDay = QDate::fromString(storedEnd, QStringLiteral("yyyy-MM-dd"));
    setEndDate(lastDay.isValid() ? lastDay.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    if (start.isValid())
        m_endDate->setDateRangeFrom(start);
    m_meetMode->setCurrentIndex(m.meetoption.confType == 5 ? 1 : 0);
    const QString asr = QString::fromStdString(m.meetoption.serverExtendJson);
    // Chinese unless the meeting asks for English: a meeting without a
    // language never keeps the one the meeting loaded before had.
    if (asr.contains(QLatin1String("\"lang\":\"en\"")) && m_asr->count() > 1)
        m_asr->setCurrentIndex(1);
    else
        m_asr->setCurrentIndex(m_asr->count() > 0 ? 0 : -1);
    int repeatIndex = 0;
    for (int i = 0; i < m_repeatRate->count(); ++i) {
        m_repeatRate->setCurrentIndex(i);
        if (getRepeatRate() == m.othermessage.repeatRate) {
            repeatIndex = i;
            break;
        }
    }
    m_repeatRate->setCurrentIndex(repeatIndex);
    m_attendee->setText(m.othermessage.maxTerm > 0 ? QString::number(m.othermessage.maxTerm)
                                                   : QStringLiteral("100"));
    m_audience->setText(m.othermessage.maxAudientNum.empty()
                            ? QStringLiteral("100")
                            : QString::fromStdString(m.othermessage.maxAudientNum));
    // The record keeps "close video" inverted (true: the camera stays on).
    // The service tells a meeting only its host opens by its start type 3
    // (the switch of the request is not in its answer).
    m_attribute->setOptions(m.meetoption.automute, !m.meetoption.autoclosevideo,
                            m.meetoption.autorecorde, m.meetoption.recorddefition == "11",
                            m.meetoption.meetingmode, m.meetoption.callwaiting,
                            m.othermessage.startType == 3, m.meetoption.watermarkEnable == "1",
                            QString::fromStdString(m.othermessage.ctrlPwd));
    applyNoticeTypes(QString::fromStdString(m.meetoption.msgType.inviteTypeMsg));
    m_storedSubject = m_subject->text().trimmed();
    m_storedStart = startText();
    m_storedEnd = endText();
    m_loadedChoices = currentChoices();
    m_loadedEndDate = m_endDate->text();
    m_loadedState = formState();
    m_header->setTitle(tr("Edit meeting"));
}

void ScheduleMeeting::setHeaderVisible(bool visible)
{
    m_headerFrame->setVisible(visible);
}

bool ScheduleMeeting::isHeaderVisible() const
{
    return !m_headerFrame->isHidden();
}

void ScheduleMeeting::setParticipantsModified(bool modified)
{
    m_participantBox->setParticipantChanged(modified);
}

void ScheduleMeeting::setRoomsModified(bool modified)
{
    m_locationBox->setParticipantChanged(modified);
}

void ScheduleMeeting::showParticipantMembers(const slothjson::RParticipants_t &members)
{
    m_participantMembers = members;
    m_participantBox->setParticipants(members);
}

void ScheduleMeeting::showLocationMembers(const slothjson::RParticipants_t &members)
{
    m_locationMembers = members;
    m_locationBox->setParticipants(members);
}

void ScheduleMeeting::setParticipantMembers(const slothjson::RParticipants_t &members)
{
    m_participantMembers = members;
}

void ScheduleMeeting::setLocationMembers(const slothjson::RParticipants_t &members)
{
    m_locationMembers = members;
}

void ScheduleMeeting::resetForm()
{
    m_meetingDetial = slothjson::PelmarkListDetial_t();
    m_participantBox->slot_clearClicked();
    m_locationBox->slot_clearClicked();
    m_participantBox->setParticipantChanged(false);
    m_locationBox->setParticipantChanged(false);
    m_participantMembers = slothjson::RParticipants_t();
    m_locationMembers = slothjson::RParticipants_t();
    m_isNewMeeting = true;
    updateCommitText();
    m_randomNum->setChecked(true);
    m_randomNum->show();
    m_meetId->clear();
    m_meetId->setEnabled(false);
    m_header->setTitle(tr("ScheduleMeeting"));
    m_subject->clear();
    m_pwdCheck->setChecked(false);
    m_pwd->clear();
    setDuration(2, 0);
    m_startTimeCheck = true;
    m_confId.clear();
    m_meetType->setCurrentIndex(m_periodicityMeetingVisible || m_meetType->count() < 2 ? 0 : 1);
    m_meetMode->setCurrentIndex(0);
    m_repeatRate->setCurrentIndex(0);
    m_attendee->setText(QStringLiteral("100"));
    m_audience->setText(QStringLiteral("100"));
    m_attribute->resetAttribute();
    m_storedSubject.clear();
    m_storedStart.clear();
    m_storedEnd.clear();
}

QString ScheduleMeeting::startText() const
{
    return startDateTime().toString(QLatin1String(kTextFormat));
}

QString ScheduleMeeting::endText() const
{
    const int seconds = durationSeconds();
    return startDateTime().addSecs(seconds).toString(QLatin1String(kTextFormat));
}

bool ScheduleMeeting::hasUnsavedChanges() const
{
    return !m_isNewMeeting ? isMeetingChanged() : isScheduleChanged();
}

bool ScheduleMeeting::isEndDateUnchanged() const
{
    if (m_meetingDetial.meetlist.othermessage.permanentEnable != 2)
        return true;
    // The detail answer writes the end date with a time, a service that keeps
    // the request's text hands the bare date back: the loading reads both.
    const QString stored = QString::fromStdString(m_meetingDetial.meetlist.meetingtime.endWithDate);
    QDate day = QDateTime::fromString(stored, QLatin1String(kRecordFormat)).date();
    if (!day.isValid())
        day = QDate::fromString(stored, QStringLiteral("yyyy-MM-dd"));
    // A series stored without a readable end date has none to keep: the date
    // the loading left in the field is no change, any other one is.
    if (!day.isValid())
        return m_endDate->text() == m_loadedEndDate;
    return day.toString(QStringLiteral("yyyy-MM-dd")) == m_endDate->text();
}

bool ScheduleMeeting::isSafetyModeUnchanged() const
{
    // A code the panel has no choice for loaded nothing into it: the panel is
    // unchanged while it shows what it showed after the load.
    const int stored = m_meetingDetial.meetlist.meetoption.meetingmode;
    if (stored < 0 || stored > 2) {
        const Choices now = currentChoices();
        return now.safety == m_loadedChoices.safety && now.sm4 == m_loadedChoices.sm4 &&
               now.aes == m_loadedChoices.aes;
    }
    const int code = !m_attribute->isSafetyModeChecked()     ? 0
                     : m_attribute->isSM4EncChecked()        ? 2
                     : m_attribute->aesButton()->isChecked() ? 1
                                                             : 0;
    return code == stored;
}

bool ScheduleMeeting::isMeetingPwdUnchanged() const
{
    const QString pwd = m_pwdCheck->isChecked() ? m_pwd->text() : QString();
    return pwd.toStdString() == m_meetingDetial.meetlist.meetoption.confPwd;
}

bool ScheduleMeeting::isHostPwdUnchanged() const
{
    const QString pwd = m_attribute->isHostPwdChecked() ? m_attribute->getHostPwd() : QString();
    return pwd.toStdString() == m_meetingDetial.meetlist.othermessage.ctrlPwd;
}

bool ScheduleMeeting::isMeetingChanged() const
{
    // The loaded meeting's passwords, encryption and series end first; they
    // are compared with the record itself.
    if (!isMeetingPwdUnchanged() || !isHostPwdUnchanged() || !isSafetyModeUnchanged() ||
        !isEndDateUnchanged())
        return true;
    // Every field the commit writes, against the form's reading of the loaded
    // meeting (so fields the service left empty are no change): an edit of
    // the call waiting, the recording quality, the notices or the captions'
    // language is lost on leaving as much as one of the subject.
    return formState() != m_loadedState;
}

bool ScheduleMeeting::isScheduleChanged() const
{
    // A new meeting: anything typed or chosen away from what the form was
    // prepared with (the company's presets are no change).
    const int defaultType = m_periodicityMeetingVisible || m_meetType->count() < 2 ? 0 : 1;
    const bool chosen = !m_meetId->text().isEmpty() || !m_randomNum->isChecked() ||
                        m_meetType->currentIndex() != defaultType ||
                        m_meetMode->currentIndex() != 0 || m_attribute->isAttributeChanged();
    if (m_storedStart.isEmpty() && m_storedSubject.isEmpty())
        return !m_subject->text().trimmed().isEmpty() || m_pwdCheck->isChecked() || chosen;
    return m_subject->text().trimmed() != m_storedSubject || startText() != m_storedStart ||
           endText() != m_storedEnd || m_pwdCheck->isChecked() || chosen;
}

void ScheduleMeeting::showLeaveConfirm()
{
    auto *box = qobject_cast<DeleteMeetWidget *>(m_leaveDialog);
    if (!box) {
        box = new DeleteMeetWidget(this);
        box->setAttribute(Qt::WA_ShowModal);
        m_leaveDialog = box;
        connect(box, &DeleteMeetWidget::signal_determine, this, &ScheduleMeeting::signal_determine);
        connect(box, &DeleteMeetWidget::signal_cancle, this, &ScheduleMeeting::signal_cancle);
    }
    box->setTitleText(tr("Leave the meeting page"));
    box->setMessageText(
        tr("The current content will not be saved after leaving. Are you sure to leave?"));
    box->showOverOwner();
}

void ScheduleMeeting::hideLeaveConfirm()
{
    if (m_leaveDialog)
        m_leaveDialog->hide();
}

QDateTime ScheduleMeeting::startDateTime() const
{
    const QTime typed = QTime::fromString(m_time->text(), QStringLiteral("HH:mm"));
    const QTime time = m_time->text().isEmpty() ? QTime(m_startHour, m_startMinute) : typed;
    return QDateTime(m_date->date(), time);
}

void ScheduleMeeting::setCommitEnabled(bool enabled)
{
    m_commit->setEnabled(enabled);
    m_commit->setProperty("CurStyle", enabled ? 0 : 1);
    m_commit->setStyle(QApplication::style());
}

bool ScheduleMeeting::basicFieldsComplete(bool longNumberRule) const
{
    const bool number = m_randomNum->isChecked() || (longNumberRule ? m_meetId->text().size() >= 4
                                                                    : !m_meetId->text().isEmpty());
    return !m_subject->text().trimmed().isEmpty() && number;
}

bool ScheduleMeeting::meetingPwdFine() const
{
    return !m_pwdCheck->isChecked() || m_pwd->text().size() >= 4;
}

bool ScheduleMeeting::hostPwdFine() const
{
    return !m_attribute->isHostPwdChecked() || m_attribute->getHostPwd().size() >= 4;
}

void ScheduleMeeting::slot_CbxuseRandommeetingNumClicked(bool checked)
{
    // The service assigns the number, or the user types one.
    m_meetId->clear();
    m_meetId->setEnabled(!checked);
    slot_LineEditTextEdit(QString());
}

void ScheduleMeeting::slot_LineEditTextEdit(const QString &)
{
    setCommitEnabled(basicFieldsComplete(false) && meetingPwdFine() && hostPwdFine());
}

void ScheduleMeeting::slot_LineEditMeetPwdTextNumMoreThanFour(bool value)
{
    if (!basicFieldsComplete(false)) {
        if (!value)
            setCommitEnabled(false);
        return;
    }
    if (value)
        setCommitEnabled(hostPwdFine());
    else if (m_pwd->isEnabled()) // the meeting password's entry is in use
        setCommitEnabled(false);
}

void ScheduleMeeting::slot_LineEditHostPwdTextNumMoreThanFour(bool value)
{
    if (!basicFieldsComplete(true)) {
        if (!value)
            setCommitEnabled(false);
        return;
    }
    if (value)
        setCommitEnabled(meetingPwdFine());
    else if (!m_attribute->hostPwdEdit()->isHidden())
        setCommitEnabled(false);
}

void ScheduleMeeting::slot_cbxmeetpwdChecked(bool checked)
{
    if (!basicFieldsComplete(false)) {
        if (checked)
            setCommitEnabled(false);
        return;
    }
    if (checked) {
        if (m_pwd->text().size() < 4)
            setCommitEnabled(false);
    } else if (!m_attribute->isHostPwdChecked()) {
        setCommitEnabled(true);
    } else if (m_attribute->getHostPwd().isEmpty()) {
        setCommitEnabled(false);
    }
}

void ScheduleMeeting::slot_cbxhostpwdChecked(bool checked)
{
    if (!basicFieldsComplete(true)) {
        if (checked)
            setCommitEnabled(false);
        return;
    }
    if (checked) {
        if (m_attribute->getHostPwd().isEmpty())
            setCommitEnabled(false);
    } else {
        setCommitEnabled(meetingPwdFine());
    }
}

void ScheduleMeeting::slot_BtnCommitClicked()
{
    commit(QDateTime::currentDateTime());
}

bool ScheduleMeeting::commit(const QDateTime &now)
{
    const QString subject = m_subject->text().trimmed();
    if (subject.isEmpty()) {
        showTipDialog(tr("Please inpute meeting Theme"), 0);
        return false;
    }
    QDateTime start = startDateTime();
    qDebug() << "1234:" << m_meetId->text();
    const QString startDay = m_date->text();
    const QString startText = start.toString(QLatin1String(kRecordFormat));
    qDebug() << "++++++++++++++++++++++" << startDay << startText;
    rtraceLog(2, "ScheduleMeeting:slot_BtnCommitClicked:{0}, {1}", startDay.toStdString(),
              startText.toStdString());
    // A new meeting at 00:00 means "soon". A loaded meeting's 00:00 is its
    // stored midnight (the pickers never give 00:00): moving it to now would
    // silently reschedule the meeting.
    if (m_isNewMeeting && start.time() == QTime(0, 0))
        start = now.addSecs(300);
    // A meeting being edited keeps its start however late it is edited (a
    // series begun weeks ago gets a new subject without a new start).
    if (!start.isValid() || (m_isNewMeeting && m_startTimeCheck && start <= now)) {
        showTipDialog(tr("The meeting should not start later than the current time"), 0);
        return false;
    }
    const int seconds = durationSeconds();
    if (seconds <= 0) {
        showTipDialog(tr("The start time must be earlier than the end time"), 0);
        return false;
    }
    const QDate lastDay = m_endDate->date();
    if (isPeriodic() && lastDay.isValid() && start.date() > lastDay) {
        showTipDialog(tr("The start time must be earlier than the end time"), 0);
        return false;
    }
    if (m_pwdCheck->isChecked() && m_pwd->text().isEmpty()) {
        showTipDialog(tr("Please input meeting password"), 0);
        return false;
    }
    // A typed number of any length is the user's to choose (the service
    // takes it as it is); only a missing one is refused.
    if (m_isNewMeeting && !m_randomNum->isChecked() && m_meetId->text().isEmpty()) {
        showTipDialog(tr("Please input meeting ID"), 0);
        return false;
    }
    if (m_attribute->isHostPwdChecked() && m_attribute->getHostPwd().size() < 4) {
        showTipDialog(tr("Please enter 4-6 digits host password"), 0);
        return false;
    }
    qDebug() << "++++++++++++++++++++++" << startDay
             << start.toString(QLatin1String(kRecordFormat));
    const slothjson::PelmarkListDetial_t detail = buildRecord(start);
    // No second request while this one is under way; the service's refusal
    // (the host) or a change of the fields enables it again.
    setCommitEnabled(false);
    Q_EMIT signal_schedulemeetingcommit(detail);
    return true;
}

slothjson::PelmarkListDetial_t ScheduleMeeting::buildRecord(const QDateTime &start) const
{
    // A copy: the loaded meeting stays as the service sent it until the
    // service has taken the change.
    slothjson::PelmarkListDetial_t detail = m_meetingDetial;
    // The chosen participants and rooms go with the meeting.
    detail.termit = m_participantMembers;
    detail.room = m_locationMembers;
    const int seconds = durationSeconds();
    auto &option = detail.meetlist.meetoption;
    auto &other = detail.meetlist.othermessage;
    // Percent-encoded UTF-8 (all but the unreserved characters), as the
    // service reads a meeting's name.
    option.confName = QUrl::toPercentEncoding(m_subject->text().trimmed()).toStdString();
    option.confPwd = m_pwdCheck->isChecked() ? m_pwd->text().toStdString() : std::string();
    // Editing keeps the meeting's number; a new one gets the typed number or
    // one the service assigns.
    if (m_isNewMeeting) {
        option.randomnum = m_randomNum->isChecked();
        option.thirdConfId = option.randomnum ? std::string() : m_meetId->text().toStdString();
    }
    if (m_asr->currentIndex() == 0)
        option.serverExtendJson = "{\"audioToText\":{\"lang\":\"cn\"}}";
    else if (m_asr->currentIndex() == 1)
        option.serverExtendJson = "{\"audioToText\":{\"lang\":\"en\"}}";
    detail.meetlist.meetingtime.starttime =
        start.toString(QLatin1String(kRecordFormat)).toStdString();
    detail.meetlist.meetingtime.endTime =
        start.addSecs(seconds).toString(QLatin1String(kRecordFormat)).toStdString();
    detail.meetlist.meetingtime.endWithDate = m_endDate->text().toStdString();
    // Editing: a choice left as loaded keeps the meeting's own code (the
    // copy holds it), so a code the form has no entry for survives an edit
    // of anything else.
    const Choices now = currentChoices();
    const bool keepType = !m_isNewMeeting && now.type == m_loadedChoices.type;
    const bool keepRepeat = keepType && now.repeat == m_loadedChoices.repeat &&
                            now.repeatShown == m_loadedChoices.repeatShown;
    if (!keepType)
        other.permanentEnable = getMeetType();
    if (m_isNewMeeting || now.mode != m_loadedChoices.mode)
        option.confType = getMeetMode();
    if (!keepRepeat)
        other.repeatRate = getRepeatRate();
    other.maxTerm = m_attendee->text().toInt();
    other.maxAudientNum = m_audience->text().toStdString();
    other.ctrlPwd =
        m_attribute->isHostPwdChecked() ? m_attribute->getHostPwd().toStdString() : std::string();
    option.automute = m_attribute->isAutoMuteChecked();
    // Kept inverted in the record: true while the camera stays on.
    option.autoclosevideo = !m_attribute->isAutoCloseVideoChecked();
    option.autorecorde = m_attribute->isAutoRecordChecked();
    if (m_isNewMeeting || now.safety != m_loadedChoices.safety || now.sm4 != m_loadedChoices.sm4 ||
        now.aes != m_loadedChoices.aes)
        option.meetingmode = !m_attribute->isSafetyModeChecked() ? 0
                             : m_attribute->isSM4EncChecked()    ? 2
                                                                 : 1;
    option.callwaiting = m_attribute->isCallWaitingChecked();
    option.hosterenteropenmeeting = m_attribute->isHostEnterOpenChecked();
    option.watermarkEnable = m_attribute->isDisplayWatermarkChecked() ? "1" : "0";
    if (m_isNewMeeting || now.definition != m_loadedChoices.definition)
        option.recorddefition = m_attribute->getRecordDefinitionIndex() == 1 ? "11" : "10";
    option.msgType.inviteTypeMsg = getNoticeTypes().toStdString();
    return detail;
}

ScheduleMeeting::Choices ScheduleMeeting::currentChoices() const
{
    Choices c;
    c.type = m_meetType->currentIndex();
    c.mode = m_meetMode->currentIndex();
    c.repeat = m_repeatRate->currentIndex();
    c.repeatShown = !m_repeatRate->isHidden();
    c.safety = m_attribute->isSafetyModeChecked();
    c.sm4 = m_attribute->isSM4EncChecked();
    c.aes = m_attribute->aesButton()->isChecked();
    c.definition = m_attribute->getRecordDefinitionIndex();
    return c;
}

std::string ScheduleMeeting::formState() const
{
    std::string text;
    slothjson::dump_to_string(buildRecord(startDateTime()), text);
    return text;
}

void ScheduleMeeting::showTipDialog(const QString &message, int level)
{
    if (m_tip)
        m_tip->deleteLater();
    // Owned by the form, so that the last one goes with it.
    m_tip = new RTipDialog(this, 0);
    m_tip->setLevel(level);
    m_tip->setTipMessage(message);
    m_tip->adjustSize();
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String("HomePage")) {
            const QRect r = widget->geometry();
            m_tip->move(r.x() + r.width() / 2 - m_tip->width() / 2,
                        r.y() + r.height() / 2 - m_tip->height() / 2);
            break;
        }
    m_tip->show();
}

} // namespace Pelmark
