/*
 * Shows one meeting read-only in a scrolling form: its facts, its options, its terminals and
 * participants as chips, and its notice types. The constructor builds the widgets, fixes their
 * texts, then reads the settings and hides the parts that only the wider view needs. After that
 * the callers push data in: updateDetail fills the form, setDetail stores the record for the two
 * buttons, and the chip and notice methods rebuild their own sections. The notice boxes depend on
 * the invite types from updateDetail and on the dictionary, so both have to be set before
 * updateNoticeTypes. The details button opens a separate window with the stored record, and the
 * join button only emits a signal.
 */
#include "plugins/meetingpage/meetlist/MeetDetialPage.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/meetlist/MeetingHistoryDetialPage.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextBoundaryFinder>
#include <QTextCodec>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

// Used both to read the service's times and to show them, so a start time with seconds loses them
// on the page: "2024-01-05 09:30:00" is shown as "2024-01-05 09:30".
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// Remote texts are never read as rich text.
QLabel *plain(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    // The object name is more than a style sheet handle here: translateForm also writes it into
    // some labels as a placeholder text.
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The counterpart of plain() for the other widget classes; W needs a constructor that takes just
// the parent. A null parent is allowed where a scroll area adopts the widget later.
template <typename W> W *named(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The service writes meeting times with or without seconds.
QDateTime meetingTime(const QString &text)
{
    // fromString wants the whole text to match, so "2024-01-05 09:30:00" fails here and is read by
    // the second format. An empty or unreadable text leaves the result invalid, which the callers
    // have to check.
    QDateTime t = QDateTime::fromString(text, kTimeFormat);
    if (!t.isValid())
        t = QDateTime::fromString(text, kTimeFormat + QStringLiteral(":ss"));
    return t;
}

// One character from U+4E00 to U+9FA5 anywhere in the text is enough. The name shorteners use this
// to choose the lower limits, because such characters are drawn wider than Latin letters.
bool hasIdeograph(const QString &text)
{
    static const QRegularExpression ideograph(QStringLiteral("[\\x{4e00}-\\x{9fa5}]+"));
    return ideograph.match(text).hasMatch();
}

// A style sheet rule that selects on a property is matched when the widget is polished. Changing
// CurStyle alone would keep the old look, so the widget is unpolished and polished again after
// each change.
void restyle(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

// Holds plain pointers to the form's widgets and layouts. The Qt parents own the objects; deleting
// this struct frees the pointers only.
struct MeetDetialPage::Ui
{
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QFrame *themeframe = nullptr;
    QLabel *theme_label = nullptr, *meetid_label = nullptr, *label_3 = nullptr,
           *hostname_label = nullptr, *label_5 = nullptr, *meettype_label = nullptr,
           *label_speechRecognition = nullptr, *label_ASRvalue = nullptr, *labelstart = nullptr,
           *time_label = nullptr, *label_meettime = nullptr, *label_meettimevalue = nullptr,
           *label_meetrepate = nullptr, *label_meetrepatevalue = nullptr,
           *label_endwithdate = nullptr, *label_endwithdatevalue = nullptr;
    QFrame *frame2 = nullptr;
    QFormLayout *formLayout = nullptr;
    QLabel *label_2 = nullptr;
    QCheckBox *passwordcheckBox = nullptr, *hostcheckBox = nullptr, *audiocheckBox = nullptr,
              *videocheckBox = nullptr, *luzhicheckBox = nullptr, *modecheckBox = nullptr,
              *callcheckBox = nullptr, *hostincheckBox = nullptr, *cbx_displaywatermark = nullptr;
    QLineEdit *lineEdit_meetpwd = nullptr, *lineEdit_hostpwd = nullptr;
    QWidget *widget_9 = nullptr, *widget = nullptr;
    QLabel *label_recorddefition = nullptr;
    QComboBox *comboBox_recodrdefition = nullptr;
    QRadioButton *smradioButton = nullptr, *aesradioButton = nullptr, *radioButton_none = nullptr;
    QFrame *frame_3 = nullptr;
    QPushButton *pb_details = nullptr, *pb_joinMeet = nullptr;
    QFrame *frame3 = nullptr;
    QLabel *label_meettremit = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QWidget *widget_termit = nullptr;
    QLabel *label_notermit = nullptr;
    QFrame *frame4 = nullptr;
    QLabel *label_room = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QWidget *widget_room = nullptr;
    QLabel *label_noroom = nullptr;
    QFrame *frame5 = nullptr;
    QLabel *label_informate = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QCheckBox *checkBox_note = nullptr, *checkBox_email = nullptr;
};

MeetDetialPage::MeetDetialPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui)
{
    // The order matters: init works on the widgets that buildForm creates. scaleRatio is not set
    // yet while buildForm runs, which is why buildForm asks displayRadio itself for the combo box
    // width.
    buildForm();
    scaleRatio = Lomadex::displayRadio();
    init();
}

MeetDetialPage::~MeetDetialPage()
{
    // Deleting a chip also takes it out of its parent, so the child clean-up that follows in the
    // QWidget destructor does not meet it again. This relies on the lists holding live labels
    // only, which rebuildChips ensures by clearing them.
    qDeleteAll(terminalLabels);
    qDeleteAll(participantLabels);
    // The detail window, the delegate and the button group were created without a parent, so
    // nothing else in the page's widget tree would delete them. deleteLater postpones that to the
    // event loop, after the page's own children are gone.
    if (detailWindow)
        detailWindow->deleteLater();
    if (comboDelegate)
        comboDelegate->deleteLater();
    if (noticeGroup)
        noticeGroup->deleteLater();
    delete ui;
}

// Creates every widget and layout of the form once; later methods only show, hide, move or fill
// them. Apart from the chips and the rebuilt notice boxes, the pointers in ui stay valid for the
// life of the page.
void MeetDetialPage::buildForm()
{
    setObjectName(QStringLiteral("MeetDetialPage"));
    resize(751, 425);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(2, 0, 0, 0);
    ui->scrollArea = named<QScrollArea>(this, "scrollArea");
    ui->scrollArea->setWidgetResizable(true);
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(ui->scrollArea);
    // Has no parent until scrollArea->setWidget adopts it at the end, when its layout is complete.
    ui->scrollAreaWidgetContents = named<QWidget>(nullptr, "scrollAreaWidgetContents");
    ui->scrollAreaWidgetContents->setGeometry(0, 0, 730, 884);
    auto *content = new QVBoxLayout(ui->scrollAreaWidgetContents);
    content->setSpacing(10);
    content->setContentsMargins(10, 0, 0, 10);

    // Name, number and the plain facts, caption and value per row.
    QWidget *c = ui->scrollAreaWidgetContents;
    ui->themeframe = named<QFrame>(c, "themeframe");
    auto *theme = new QGridLayout(ui->themeframe);
    ui->theme_label = plain(ui->themeframe, "theme_label");
    ui->meetid_label = plain(ui->themeframe, "meetid_label");
    theme->addWidget(ui->theme_label, 0, 0, 1, 2);
    theme->addWidget(ui->meetid_label, 1, 0, 1, 2);
    // The table stores the addresses of the ui pointers, so the loop below can create each label
    // and put it into its field in one go. A further fact needs just another row here and its two
    // fields in Ui.
    const struct
    {
        QLabel **caption;
        const char *captionName;
        QLabel **value;
        const char *valueName;
    } rows[] = {
        {&ui->label_3, "label_3", &ui->hostname_label, "hostname_label"},
        {&ui->label_5, "label_5", &ui->meettype_label, "meettype_label"},
        {&ui->label_speechRecognition, "label_speechRecognition", &ui->label_ASRvalue,
         "label_ASRvalue"},
        {&ui->labelstart, "labelstart", &ui->time_label, "time_label"},
        {&ui->label_meettime, "label_meettime", &ui->label_meettimevalue, "label_meettimevalue"},
        {&ui->label_meetrepate, "label_meetrepate", &ui->label_meetrepatevalue,
         "label_meetrepatevalue"},
        {&ui->label_endwithdate, "label_endwithdate", &ui->label_endwithdatevalue,
         "label_endwithdatevalue"}};
    // Rows 0 and 1 hold the name and the number, each across both columns, so the facts start at
    // row 2.
    int r = 2;
    for (const auto &row : rows) {
        *row.caption = plain(ui->themeframe, row.captionName);
        *row.value = plain(ui->themeframe, row.valueName);
        theme->addWidget(*row.caption, r, 0);
        theme->addWidget(*row.value, r, 1);
        ++r;
    }
    // Captions and values keep to the left; the free room is on the right.
    // The values start where the options' fields do (the same gap after
    // the same caption width, alignCaptions).
    theme->setColumnStretch(2, 1);
    theme->setHorizontalSpacing(30);
    // 0 is the normal look and 1 the one for a periodic meeting. No restyle is needed here, since
    // the label has not been polished yet.
    ui->label_5->setProperty("CurStyle", 0);
    content->addWidget(ui->themeframe);

    // The attributes.
    ui->frame2 = named<QFrame>(c, "frame2");
    ui->formLayout = new QFormLayout(ui->frame2);
    ui->formLayout->setHorizontalSpacing(30);
    ui->formLayout->setVerticalSpacing(10);
    ui->label_2 = plain(ui->frame2, "label_2");
    // The check box and the field share a container so that the form layout can treat them as one
    // field. The rows below pass an empty caption, which keeps them in the field column under
    // "Meeting attribute".
    auto *pwdRow = new QWidget(ui->frame2);
    auto *pwdLayout = new QHBoxLayout(pwdRow);
    pwdLayout->setContentsMargins(0, 0, 0, 0);
    ui->passwordcheckBox = named<QCheckBox>(pwdRow, "passwordcheckBox");
    ui->lineEdit_meetpwd = named<QLineEdit>(pwdRow, "lineEdit_meetpwd");
    // The meeting password is there, never readable over a shoulder.
    ui->lineEdit_meetpwd->setEchoMode(QLineEdit::Password);
    pwdLayout->addWidget(ui->passwordcheckBox);
    pwdLayout->addWidget(ui->lineEdit_meetpwd);
    ui->formLayout->addRow(ui->label_2, pwdRow);
    ui->widget_9 = named<QWidget>(ui->frame2, "widget_9");
    auto *hostLayout = new QHBoxLayout(ui->widget_9);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    ui->hostcheckBox = named<QCheckBox>(ui->widget_9, "hostcheckBox");
    ui->lineEdit_hostpwd = named<QLineEdit>(ui->widget_9, "lineEdit_hostpwd");
    ui->lineEdit_hostpwd->setEchoMode(QLineEdit::Password);
    hostLayout->addWidget(ui->hostcheckBox);
    hostLayout->addWidget(ui->lineEdit_hostpwd);
    ui->formLayout->addRow(QString(), ui->widget_9);
    ui->audiocheckBox = named<QCheckBox>(ui->frame2, "audiocheckBox");
    ui->videocheckBox = named<QCheckBox>(ui->frame2, "videocheckBox");
    ui->luzhicheckBox = named<QCheckBox>(ui->frame2, "luzhicheckBox");
    ui->formLayout->addRow(QString(), ui->audiocheckBox);
    ui->formLayout->addRow(QString(), ui->videocheckBox);
    ui->formLayout->addRow(QString(), ui->luzhicheckBox);
    ui->label_recorddefition = plain(ui->frame2, "label_recorddefition");
    ui->comboBox_recodrdefition = named<QComboBox>(ui->frame2, "comboBox_recodrdefition");
    // The order of the entries is fixed: updateDetail selects by index, 0 for 720 and 1 for 1080.
    ui->comboBox_recodrdefition->addItems({QStringLiteral("720"), QStringLiteral("1080")});
    ui->comboBox_recodrdefition->setEnabled(false);
    // As wide as its entries, not the page: the box does not run to the
    // window's edge.
    ui->comboBox_recodrdefition->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->comboBox_recodrdefition->setMinimumWidth(int(150 * Lomadex::displayRadio()));
    ui->formLayout->addRow(ui->label_recorddefition, ui->comboBox_recodrdefition);
    ui->modecheckBox = named<QCheckBox>(ui->frame2, "modecheckBox");
    ui->formLayout->addRow(QString(), ui->modecheckBox);
    ui->widget = named<QWidget>(ui->frame2, "widget");
    auto *modes = new QHBoxLayout(ui->widget);
    modes->setContentsMargins(0, 0, 0, 0);
    // Radio buttons with the same parent exclude each other without a group, so these must stay
    // together in this widget. radioButton_none is the one that gets selected when neither
    // encryption applies.
    ui->smradioButton = named<QRadioButton>(ui->widget, "smradioButton");
    ui->aesradioButton = named<QRadioButton>(ui->widget, "aesradioButton");
    ui->radioButton_none = named<QRadioButton>(ui->widget, "radioButton_none");
    modes->addWidget(ui->smradioButton);
    modes->addWidget(ui->aesradioButton);
    modes->addWidget(ui->radioButton_none);
    ui->formLayout->addRow(QString(), ui->widget);
    ui->callcheckBox = named<QCheckBox>(ui->frame2, "callcheckBox");
    ui->formLayout->addRow(QString(), ui->callcheckBox);
    ui->hostincheckBox = named<QCheckBox>(ui->frame2, "hostincheckBox");
    ui->cbx_displaywatermark = named<QCheckBox>(ui->frame2, "cbx_displaywatermark");
    ui->formLayout->addRow(QString(), ui->hostincheckBox);
    ui->formLayout->addRow(QString(), ui->cbx_displaywatermark);
    content->addWidget(ui->frame2);

    ui->frame_3 = named<QFrame>(c, "frame_3");
    auto *buttons = new QHBoxLayout(ui->frame_3);
    ui->pb_details = named<QPushButton>(ui->frame_3, "pb_details");
    ui->pb_joinMeet = named<QPushButton>(ui->frame_3, "pb_joinMeet");
    buttons->addWidget(ui->pb_details);
    buttons->addWidget(ui->pb_joinMeet);
    buttons->addStretch();
    content->addWidget(ui->frame_3);

    // Terminals and participants: a caption, the chips, a placeholder.
    auto chipSection = [c, content](QFrame *&frame, const char *frameName, QLabel *&caption,
                                    const char *captionName, QScrollArea *&area,
                                    const char *areaName, QGridLayout *&grid, QWidget *&empty,
                                    const char *emptyName, QLabel *&emptyLabel,
                                    const char *emptyLabelName) {
        // frame and the other pointers are references to fields of Ui, so each assignment here
        // fills the field that the caller passed. One lambda thereby builds both sections alike.
        frame = named<QFrame>(c, frameName);
        auto *v = new QVBoxLayout(frame);
        caption = plain(frame, captionName);
        v->addWidget(caption);
        area = named<QScrollArea>(frame, areaName);
        auto *chips = new QWidget;
        chips->setGeometry(0, 0, 675, 75);
        grid = new QGridLayout(chips);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(13);
        // Without the alignment a few chips would be spread over the whole area instead of
        // gathering at the top left.
        grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The scroll area takes ownership of the widget. Its layout has to be in place before this
        // call, otherwise the area would not show the widget properly.
        area->setWidget(chips);
        v->addWidget(area);
        empty = named<QWidget>(frame, emptyName);
        auto *e = new QHBoxLayout(empty);
        emptyLabel = plain(empty, emptyLabelName);
        e->addWidget(emptyLabel);
        v->addWidget(empty);
        content->addWidget(frame);
    };
    // frame3 is the terminals' section and frame4 the participants' one; rebuildChips relies on
    // the same pairing with scrollArea_2 and scrollArea_3.
    chipSection(ui->frame3, "frame3", ui->label_meettremit, "label_meettremit", ui->scrollArea_2,
                "scrollArea_2", ui->gridLayout, ui->widget_termit, "widget_termit",
                ui->label_notermit, "label_notermit");
    chipSection(ui->frame4, "frame4", ui->label_room, "label_room", ui->scrollArea_3,
                "scrollArea_3", ui->gridLayout_2, ui->widget_room, "widget_room", ui->label_noroom,
                "label_noroom");

    ui->frame5 = named<QFrame>(c, "frame5");
    auto *notices = new QVBoxLayout(ui->frame5);
    ui->label_informate = plain(ui->frame5, "label_informate");
    notices->addWidget(ui->label_informate);
    // A layout of its own for the boxes lets showNoticeTypes insert new ones at index 0 without
    // pushing the section's caption down.
    ui->verticalLayout_4 = new QVBoxLayout;
    ui->verticalLayout_4->setSpacing(5);
    ui->checkBox_note = named<QCheckBox>(ui->frame5, "checkBox_note");
    ui->checkBox_email = named<QCheckBox>(ui->frame5, "checkBox_email");
    ui->verticalLayout_4->addWidget(ui->checkBox_note);
    ui->verticalLayout_4->addWidget(ui->checkBox_email);
    notices->addLayout(ui->verticalLayout_4);
    notices->addStretch();
    content->addWidget(ui->frame5);
    content->addStretch();
    ui->scrollArea->setWidget(ui->scrollAreaWidgetContents);
    // Has to come last, because it writes to nearly every widget created above.
    translateForm();
}

// Sets the fixed texts in the current language and puts placeholders into the labels that other
// methods fill. Both the first build and retranslate use it, and both correct some captions
// afterwards, so its result alone is not the finished form.
void MeetDetialPage::translateForm()
{
    setWindowTitle(tr("Form"));
    ui->label_3->setText(tr("host man"));
    ui->label_5->setText(tr("meet type"));
    ui->label_speechRecognition->setText(tr("ASR"));
    ui->labelstart->setText(tr("start time"));
    ui->label_2->setText(tr("Meeting attribute"));
    ui->passwordcheckBox->setText(tr("Set the meeting password"));
    ui->hostcheckBox->setText(tr("Set the moderator password"));
    ui->audiocheckBox->setText(tr("Automatically mute after joining"));
    ui->videocheckBox->setText(tr("Automatically close the video after joining the conference"));
    ui->luzhicheckBox->setText(tr("Automatic recording after the meeting is turned on"));
    ui->modecheckBox->setText(tr("Conference security mode"));
    ui->smradioButton->setText(tr("SM4 encryption"));
    ui->aesradioButton->setText(tr("AES128 encryption"));
    ui->radioButton_none->setText(tr("RadioButton"));
    ui->callcheckBox->setText(tr("Turn on call waiting"));
    ui->hostincheckBox->setText(tr("Only the host enters the meeting"));
    ui->cbx_displaywatermark->setText(tr("Display Share Watermark"));
    ui->pb_details->setText(tr("Click for details"));
    ui->pb_joinMeet->setText(tr("join meet"));
    ui->label_meettremit->setText(tr("Conference terminal"));
    ui->label_room->setText(tr("participant"));
    ui->label_informate->setText(tr("method to informe"));
    ui->checkBox_note->setText(tr("SMS notification"));
    ui->checkBox_email->setText(tr("E-mail notification"));
    // These get their texts from updateDetail, except label_recorddefition, a caption that init
    // and retranslate set right after this method.
    for (QLabel *l : {ui->theme_label, ui->meetid_label, ui->hostname_label, ui->meettype_label,
                      ui->label_recorddefition})
        l->clear();
    ui->label_ASRvalue->setText(tr("TextLabel"));
    ui->label_notermit->setText(tr("TextLabel"));
    ui->label_noroom->setText(tr("TextLabel"));
    // The two captions in this list are replaced by init or retranslate, the values by
    // updateDetail.
    for (QLabel *l : {ui->time_label, ui->label_meettime, ui->label_meettimevalue,
                      ui->label_meetrepate, ui->label_meetrepatevalue})
        l->setText(l->objectName());
    ui->label_endwithdate->setText(QStringLiteral("endwithdata"));
    ui->label_endwithdatevalue->setText(QStringLiteral("endvalue"));
}

void MeetDetialPage::init()
{
    // The result is kept because initDetailWindowMode later decides by it whether the visibility
    // settings count or the sections are simply shown.
    configLoaded = loadPageConfig();
    // The plain page starts without terminals, participants and notices. initDetailWindowMode
    // brings these frames back, and showNoticeTypes decides about frame5 on its own.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->frame3, ui->frame4, ui->frame5,
                                                       ui->widget_9, ui->callcheckBox})
        w->hide();
    // Taken out of the layout but still children of frame2. updateDetail can therefore go on
    // writing to the host password widgets, which remain invisible inside their hidden container.
    ui->formLayout->removeWidget(ui->widget_9);
    ui->formLayout->removeWidget(ui->callcheckBox);
    // Hidden, yet still part of the exclusive set: updateDetail selects it to clear the two
    // visible radio buttons.
    ui->radioButton_none->hide();
    // The page displays a meeting and does not edit it. Disabled widgets still take setChecked and
    // setText from the code, so updateDetail works as usual.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->passwordcheckBox, ui->hostcheckBox, ui->videocheckBox, ui->luzhicheckBox,
             ui->cbx_displaywatermark, ui->hostincheckBox, ui->modecheckBox, ui->smradioButton,
             ui->aesradioButton, ui->audiocheckBox, ui->checkBox_note, ui->checkBox_email,
             ui->lineEdit_hostpwd, ui->lineEdit_meetpwd})
        w->setEnabled(false);
    connect(ui->pb_details, &QPushButton::clicked, this, &MeetDetialPage::slot_Button);
    connect(ui->pb_joinMeet, &QPushButton::clicked, this, &MeetDetialPage::slot_ConfId);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->passwordcheckBox, ui->lineEdit_meetpwd, ui->hostcheckBox, ui->lineEdit_hostpwd,
             ui->audiocheckBox, ui->videocheckBox, ui->luzhicheckBox, ui->comboBox_recodrdefition,
             ui->modecheckBox, ui->smradioButton, ui->aesradioButton, ui->radioButton_none,
             ui->callcheckBox, ui->hostincheckBox, ui->cbx_displaywatermark, ui->pb_details,
             ui->pb_joinMeet, ui->checkBox_note, ui->checkBox_email})
        w->setAccessibleName(w->objectName());
    comboDelegate = new QStyledItemDelegate;
    ui->comboBox_recodrdefition->setItemDelegate(comboDelegate);
    ui->label_meettime->setText(tr("Meeting duration"));
    ui->label_meetrepate->setText(tr("Repetition frequency"));
    ui->label_endwithdate->setText(tr("End with date"));
    ui->label_speechRecognition->setText(tr("ASR"));
    ui->label_ASRvalue->setText(tr("Chinese"));
    // Non-exclusive, because showNoticeTypes ticks every box it adds. In an exclusive group each
    // new tick would remove the one before.
    noticeGroup = new QButtonGroup;
    noticeGroup->setExclusive(false);
    // Lets the chips' widget follow the size of its scroll area instead of keeping the fixed
    // geometry from buildForm.
    ui->scrollArea_2->setWidgetResizable(true);
    ui->scrollArea_3->setWidgetResizable(true);
    ui->label_recorddefition->setText(tr("record definition"));
    // Runs after the last caption has its text, as the column width is measured from the texts.
    alignCaptions();
}

// Works in two passes: find the widest hint, then give that width to each caption. With hints of
// 60, 95 and 80 pixels they all get 95. It has to run again whenever a caption's text changes, as
// retranslate does.
void MeetDetialPage::alignCaptions()
{
    // One caption column for the facts and the options, as wide as the
    // widest caption, shown or not: a meeting without a repeat (after an
    // edit, say) keeps the column, and its values stay where they were.
    QLabel *const captions[] = {
        ui->label_3,           ui->label_5,        ui->label_speechRecognition,
        ui->labelstart,        ui->label_meettime, ui->label_meetrepate,
        ui->label_endwithdate, ui->label_2,        ui->label_recorddefition};
    int width = 0;
    for (QLabel *c : captions) {
        // Removes the minimum of an earlier run, which would otherwise count in the size hint.
        // Only so can the column become narrower after a change to a language with shorter
        // captions.
        c->setMinimumWidth(0);
        width = qMax(width, c->sizeHint().width());
    }
    for (QLabel *c : captions)
        c->setMinimumWidth(width);
}

// Sets the language and the three visibility flags. False means that there is no settings file;
// the flags then keep their initial values.
bool MeetDetialPage::loadPageConfig()
{
    // The user's own language before the installation's.
    const QString chosen = Lomadex::getAppLanguage(QStringLiteral("davevo.ini"));
    const QString path = Lomadex::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
    if (!QFile::exists(path)) {
        // Without the file, an empty choice does not overwrite the language the page already has.
        if (!chosen.isEmpty())
            language = chosen;
        return false;
    }
    language = chosen;
    Wendrill::RIniSettings settings(path);
    // Set before the first value is read, so that the file's texts are decoded as UTF-8.
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    const struct
    {
        const char *key;
        bool *value;
    } keys[] = {{"/ScheduleMeetingPage/LocationVisible", &locationVisible},
                {"/ScheduleMeetingPage/EmailNoticeVisible", &emailNoticeVisible},
                {"/ScheduleMeetingPage/MessageNoticeVisible", &messageNoticeVisible}};
    for (const auto &k : keys) {
        const QString key = QLatin1String(k.key);
        // A missing or empty key counts as visible and is written back as true, so opening the
        // page can change the settings file. A key that is already set, to false for example, is
        // left as it is.
        if (settings.value(key).toString().isEmpty())
            settings.setValue(key, true);
        *k.value = settings.value(key).toBool();
    }
    return true;
}

// Returns the text unchanged up to limit characters; a longer one is cut to keep characters plus
// "...". With limit 6 and keep 5, "ABCDEF" stays whole and "ABCDEFG" becomes "ABCDE...". An empty
// text comes back empty.
QString MeetDetialPage::shortened(const QString &text, int limit, int keep)
{
    // Cut between user-perceived characters: a surrogate pair or a letter
    // with its combining marks stays whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    int cut = -1;
    // Each boundary found ends one character. count is in characters while position() is an index
    // into the string's code units, which is what left() needs; the two differ as soon as a
    // character takes more than one unit.
    while (finder.toNextBoundary() != -1) {
        ++count;
        if (count == keep)
            cut = finder.position();
    }
    if (count <= limit)
        return text;
    // cut stays at -1 only if the text never reached keep characters. The callers here pass a keep
    // no larger than limit, so for them a text that gets this far always has a cut position.
    return text.left(cut < 0 ? 0 : cut) + QStringLiteral("...");
}

// 16 characters for a name with an ideograph, 30 for any other; the dots come on top, so a Latin
// name of 31 characters ends up as 30 and "...". DeleteMeetWidget shortens its name through this
// method too, so a changed limit shows in both places.
QString MeetDetialPage::shortMeetName(const QString &name)
{
    return hasIdeograph(name) ? shortened(name, 16, 16) : shortened(name, 30, 30);
}

// Here keep is one below limit: 6 ideographs stay whole and 7 become 5 and "...", 8 Latin letters
// stay whole and 9 become 7 and "...".
QString MeetDetialPage::shortHostName(const QString &name)
{
    return hasIdeograph(name) ? shortened(name, 6, 5) : shortened(name, 8, 7);
}

// Gives whole hours and the remaining minutes; seconds are dropped. From "2024-01-05 09:30" to
// "2024-01-05 11:15" are 6300 seconds: 6300 / 3600 = 1 hour, and the remaining 2700 / 60 = 45
// minutes. As the dates are part of the times, a meeting past midnight needs no special case.
void MeetDetialPage::duration(const QString &start, const QString &end, qint64 &hours,
                              qint64 &minutes)
{
    // A meeting without an end time is shown as two hours long.
    if (end.isEmpty()) {
        hours = 2;
        minutes = 0;
        return;
    }
    const QDateTime from = meetingTime(start);
    const QDateTime to = meetingTime(end);
    // If either time cannot be read, the duration is 0 hours and 0 minutes.
    qint64 seconds = (from.isValid() && to.isValid()) ? from.secsTo(to) : 0;
    // A meeting that ends before it starts lasts nothing, never a negative
    // time.
    if (seconds < 0)
        seconds = 0;
    hours = seconds / 3600;
    minutes = (seconds % 3600) / 60;
}

// Stores the record for slot_Button and slot_ConfId and leaves the form untouched, just as
// updateDetail fills the form without storing the record. A caller that wants the form and the
// buttons to agree has to call both with the same detail.
void MeetDetialPage::setDetail(const slothjson::PelmarkListDetial_t &detail)
{
    meetDetail = detail;
}

// Fills the form from one record. It can be called again for another meeting, so most widgets are
// set in both directions, ticked or cleared, shown or hidden. The chips and the notice boxes
// rebuilt from the dictionary are not touched here.
void MeetDetialPage::updateDetail(const slothjson::PelmarkListDetial_t &detail)
{
    const auto &option = detail.meetlist.meetoption;
    const auto &time = detail.meetlist.meetingtime;
    const auto &other = detail.meetlist.othermessage;
    auto text = [](const std::string &s) { return QString::fromStdString(s); };

    ui->theme_label->setText(shortMeetName(text(option.confName)));
    // The number shown is thirdConfId, the same one the join button sends; confId is only kept in
    // confIdText further down.
    ui->meetid_label->setText(QStringLiteral("ID: ") + text(option.thirdConfId));
    ui->hostname_label->setText(shortHostName(text(option.chairmanName)));
    const QDateTime start = meetingTime(text(time.starttime));
    // A start time that cannot be read leaves the label empty.
    ui->time_label->setText(start.isValid() ? start.toString(kTimeFormat) : QString());

    const QString pwd = text(option.confPwd);
    // An empty password means that the meeting has none: the box is cleared and the field
    // disappears.
    ui->passwordcheckBox->setChecked(!pwd.isEmpty());
    ui->lineEdit_meetpwd->setVisible(!pwd.isEmpty());
    ui->lineEdit_meetpwd->setText(pwd);
    // The host password only says that there is one: its text stays off the
    // page, which anyone with the meeting's detail may open.
    ui->hostcheckBox->setChecked(!other.ctrlPwd.empty());
    ui->lineEdit_hostpwd->setVisible(!other.ctrlPwd.empty());
    ui->lineEdit_hostpwd->clear();

    switch (other.permanentEnable) {
    case 1:
        // The value column starts at the text, as every other value does.
        ui->meettype_label->setText(tr("  Permanent meeting").trimmed());
        break;
    case 0:
        // The leading blanks belong to the source text by which the translation is looked up, so
        // they stay in the tr() call and are trimmed from its result.
        ui->meettype_label->setText(tr("  One-time meeting").trimmed());
        ui->label_5->setProperty("CurStyle", 0);
        restyle(ui->label_5);
        break;
    case 2:
        ui->meettype_label->setText(tr("Periodicity meeting"));
        // The caption of a periodic meeting has its own look, chosen by the style sheet through
        // this property; a one-time meeting sets it back to 0.
        ui->label_5->setProperty("CurStyle", 1);
        restyle(ui->label_5);
        break;
    default:
        break;
    }

    ui->videocheckBox->setChecked(!option.autoclosevideo);
    ui->luzhicheckBox->setChecked(option.autorecorde);
    ui->hostincheckBox->setChecked(other.startType == 3);
    ui->cbx_displaywatermark->setChecked(option.watermarkEnable == "1");
    // Mode 2 stands for SM4 and 1 for AES128; anything else counts as no security mode.
    if (option.meetingmode == 2) {
        ui->modecheckBox->setChecked(true);
        ui->smradioButton->setChecked(true);
    } else if (option.meetingmode == 1) {
        ui->modecheckBox->setChecked(true);
        ui->aesradioButton->setChecked(true);
    } else {
        ui->modecheckBox->setChecked(false);
        // In an exclusive set the selected radio button cannot simply be switched off. Selecting
        // the hidden third one is what clears SM4 or AES128 left over from the meeting shown
        // before.
        ui->radioButton_none->setChecked(true);
    }
    ui->audiocheckBox->setChecked(option.automute);
    // The two fields use different values for "on": 1 for the text message and 2 for the e-mail.
    ui->checkBox_note->setChecked(option.msgType.note == 1);
    ui->checkBox_email->setChecked(option.msgType.emile == 2);

    // Kept for later use outside the widgets. meetNameText is the shortened name, as it is taken
    // from the label, and inviteTypes is the list that updateNoticeTypes splits, so this method
    // has to run before that one.
    confIdText = text(option.confId);
    confPwdText = pwd;
    meetNameText = ui->theme_label->text();
    inviteTypes = text(option.msgType.inviteTypeMsg);

    // "10" selects 720 and "11" selects 1080; any other value leaves the selection as it is.
    if (option.recorddefition == "10")
        ui->comboBox_recodrdefition->setCurrentIndex(0);
    else if (option.recorddefition == "11")
        ui->comboBox_recodrdefition->setCurrentIndex(1);

    qint64 hours = 0;
    qint64 minutes = 0;
    // Goes through the same rules as duration(): two hours without an end time, zero if a time
    // cannot be read. The text is then joined without blanks, as in "1hour45minute" before
    // translation.
    duration(text(time.starttime), text(time.endTime), hours, minutes);
    ui->label_meettimevalue->setText(
        QStringLiteral("%1%2%3%4").arg(hours).arg(tr("hour")).arg(minutes).arg(tr("minute")));

    // A search within the text, not a comparison, and "cn" is tested first, so a value containing
    // both counts as Chinese.
    const QString asr = text(option.serverExtendJson);
    if (asr.contains(QLatin1String("cn")))
        ui->label_ASRvalue->setText(tr("Chinese"));
    else if (asr.contains(QLatin1String("en")))
        ui->label_ASRvalue->setText(tr("English"));
    // With no setting the language row is hidden. Nothing in this method shows it again; that is
    // up to setAsrVisible.
    if (asr.isEmpty()) {
        ui->label_ASRvalue->setText(tr("Chinese"));
        ui->label_ASRvalue->hide();
        ui->label_speechRecognition->hide();
    }

    QLabel *const repeatLabels[] = {ui->label_meetrepate, ui->label_meetrepatevalue,
                                    ui->label_endwithdate, ui->label_endwithdatevalue};
    // Just the periodic type, 2, has a repeat and an end date. For the others the four labels are
    // hidden and the two values cleared.
    if (other.permanentEnable == 2) {
        for (QLabel *l : repeatLabels)
            l->show();
        // The weekly and monthly texts take their day from the meeting's start, not from a field
        // of their own. A start on 2024-01-05 gives "weekly(Fri)" in English, or 5 as the day of
        // the month.
        const QDate day = start.date();
        switch (other.repeatRate) {
        case 1:
            ui->label_meetrepatevalue->setText(tr("Every day"));
            break;
        case 2:
            ui->label_meetrepatevalue->setText(tr("Every working day"));
            break;
        case 3: {
            // The day in the program's language, whatever the desktop's.
            const QString name = QLocale(language.contains(QLatin1String("zh")) ? QLocale::Chinese
                                                                                : QLocale::English)
                                     .dayName(day.dayOfWeek(), QLocale::ShortFormat);
            ui->label_meetrepatevalue->setText(tr("weekly") + QLatin1Char('(') + name +
                                               QLatin1Char(')'));
            break;
        }
        case 4: {
            // toInt drops the leading zero, "05" becomes 5. With an unreadable start time the day
            // is 0.
            const int dayOfMonth = day.isValid() ? day.toString(QStringLiteral("dd")).toInt() : 0;
            if (language == QLatin1String("zh"))
                ui->label_meetrepatevalue->setText(QStringLiteral("%1(%2%3)")
                                                       .arg(tr("every month"))
                                                       .arg(dayOfMonth)
                                                       .arg(tr("day")));
            else
                ui->label_meetrepatevalue->setText(
                    QStringLiteral("%1(%2)").arg(tr("every month")).arg(dayOfMonth));
            break;
        }
        default:
            break;
        }
        // Keeps the date part of the text: "2024-03-31 23:59:59" becomes "2024-03-31".
        ui->label_endwithdatevalue->setText(text(time.endWithDate).left(10));
    } else {
        for (QLabel *l : repeatLabels)
            l->hide();
        ui->label_endwithdatevalue->clear();
        ui->label_meetrepatevalue->clear();
    }
}

void MeetDetialPage::setTerminals(const slothjson::RParticipants_t &terminals)
{
    rebuildChips(terminals, true);
}

void MeetDetialPage::setParticipants(const slothjson::RParticipants_t &participants)
{
    rebuildChips(participants, false);
}

// Replaces all chips of one section; the flag selects its area, grid, list and texts. An empty
// list is fine and leaves the placeholder and a count of 0.
void MeetDetialPage::rebuildChips(const slothjson::RParticipants_t &list, bool terminals)
{
    QScrollArea *area = terminals ? ui->scrollArea_2 : ui->scrollArea_3;
    QGridLayout *grid = terminals ? ui->gridLayout : ui->gridLayout_2;
    // A reference to the member list, so that clearing and appending below change the list that
    // the destructor and the next rebuild go through.
    QList<QLabel *> &chips = terminals ? terminalLabels : participantLabels;
    area->setStyleSheet(QStringLiteral("background:rgba(255,255, 255,0)"));
    // The chips are deleted at once rather than later, so the grid is empty before the new ones go
    // in. The clear() after the loop keeps the dangling pointers from being deleted a second time.
    for (QLabel *chip : chips) {
        grid->removeWidget(chip);
        chip->setParent(nullptr);
        delete chip;
    }
    chips.clear();
    const auto &entries = list.participants;
    QWidget *empty = terminals ? ui->widget_termit : ui->widget_room;
    QLabel *emptyLabel = terminals ? ui->label_notermit : ui->label_noroom;
    if (entries.empty()) {
        empty->show();
        emptyLabel->setText(terminals ? tr("No conference terminal selected yet")
                                      : tr("Have not chosen participants yet"));
    } else {
        empty->hide();
    }
    QLabel *caption = terminals ? ui->label_meettremit : ui->label_room;
    // The translated text ends with the opening bracket, and the count and the closing bracket are
    // added here: three entries give "participant(3)".
    caption->setText((terminals ? tr("Conference terminal(") : tr("participant(")) +
                     QString::number(entries.size()) + QLatin1Char(')'));
    // There are just two sets of sizes. The second is the first times 1.5, 160 to 240 and 14 to
    // 21, and serves every ratio other than 1.0.
    const bool small = scaleRatio == 1.0f;
    const QString style =
        small ? QStringLiteral(
                    "QLabel{min-width:160px;max-width:160px;min-height:20px;"
                    "max-height:20px;background:#F2F3F5;border-radius:4px;padding-left:8px;"
                    "font-size:14px;font-family:Microsoft YaHei;font-weight:400;"
                    "color:rgba(88,88,88,1);}")
              : QStringLiteral(
                    "QLabel{min-width:240px;max-width:240px;min-height:30px;"
                    "max-height:30px;background:#F2F3F5;border-radius:6px;padding-left:12px;"
                    "font-size:21px;font-family:Microsoft YaHei;font-weight:400;"
                    "color:rgba(88,88,88,1);}");
    for (size_t j = 0; j < entries.size(); ++j) {
        auto *chip = new QLabel;
        chip->setTextFormat(Qt::PlainText);
        chip->setStyleSheet(style);
        QFont font = chip->font();
        // The chip's own font does not have the style sheet's size yet, so the size is set on a
        // copy for measuring: 14 pixels, or 21 at a ratio of 1.5. It should follow the font-size
        // in the style above, or names would be cut at the wrong place.
        font.setPixelSize(int(14 * scaleRatio));
        const QString name = QString::fromStdString(entries[j].nickName);
        chip->setText(QFontMetrics(font).elidedText(name, Qt::ElideRight, int(100 * scaleRatio)));
        if (terminals)
            chip->setFixedSize(int(160 * scaleRatio), int(20 * scaleRatio));
        chips.append(chip);
        // Three chips to a row: entry 7 lands in row 7 / 3 = 2, column 7 % 3 = 1.
        grid->addWidget(chip, int(j / 3), int(j % 3));
    }
    // Every row of chips on show: the page scrolls as a whole, rather than a
    // second bar in the section hiding the later rows.
    area->setMinimumHeight(area->widget()->sizeHint().height() + 2 * area->frameWidth());
}

// Only stores the dictionary; the boxes change with the next updateNoticeTypes. slot_Button also
// hands it on to the detail window.
void MeetDetialPage::setDictionaryInfo(slothjson::RDictionaryInfo_t info)
{
    dictionaryInfo = std::move(info);
}

// Picks the dictionary entries whose sourceType occurs in the meeting's comma-separated invite
// types. With "1,,x,2" the entries of type 1 and 2 are chosen and the empty and unreadable parts
// are skipped. The result keeps the dictionary's order, not that of the list.
void MeetDetialPage::updateNoticeTypes()
{
    const QStringList parts = inviteTypes.split(QLatin1Char(','));
    std::vector<slothjson::RDictionaryItem_t> selection;
    for (const auto &entry : dictionaryInfo.dictionaryinfo) {
        for (const QString &part : parts) {
            if (part.isEmpty())
                continue;
            bool ok = false;
            const int type = part.toInt(&ok);
            // ok has to be tested, because toInt returns 0 for unreadable text and that would
            // match an entry of type 0. The break takes an entry once even if its type is listed
            // twice, as in "1,1".
            if (ok && type == entry.sourceType) {
                selection.push_back(entry);
                break;
            }
        }
    }
    showNoticeTypes(selection);
}

// Rebuilds the notice boxes from the chosen entries and hides the whole frame if no box results,
// so an empty selection is a normal case.
void MeetDetialPage::showNoticeTypes(const std::vector<slothjson::RDictionaryItem_t> &selection)
{
    // The boxes of an earlier rebuild go; the form's own two stay, hidden, so
    // that every later call still finds them.
    for (QAbstractButton *old : noticeGroup->buttons()) {
        // buttons() returned a copy of the group's list, so removing from the group inside the
        // loop does not disturb it. The old box leaves group, layout and parent right away,
        // although it is deleted only later.
        noticeGroup->removeButton(old);
        ui->verticalLayout_4->removeWidget(old);
        old->setParent(nullptr);
        old->deleteLater();
    }
    ui->checkBox_note->hide();
    ui->checkBox_email->hide();
    ui->verticalLayout_4->update();
    // Going backwards and inserting at index 0 restores the order of the selection: for A, B, C
    // the layout holds C, then B C, then A B C. It also keeps the new boxes ahead of the form's
    // two hidden ones.
    for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
        // An entry gets a box only if it is marked for display, has status 1, a name and a type
        // other than 0.
        if (it->isDisplay != 1 || it->dataStatus != 1 || it->syncName.empty() ||
            it->sourceType == 0)
            continue;
        auto *box = new QCheckBox(ui->frame5);
        box->setText(QString::fromStdString(it->syncName));
        box->setChecked(true);
        ui->verticalLayout_4->insertWidget(0, box);
        noticeGroup->addButton(box, -1);
        box->show();
    }
    // Counts the boxes made, which can be fewer than the entries in the selection.
    noticeCount = noticeGroup->buttons().size();
    ui->frame5->setVisible(noticeCount != 0);
    // The frame grows with the boxes it shows, not with the entries chosen.
    const int extra = noticeCount >= 6 ? (noticeCount - 5) * 16 : 0;
    if (scaleRatio == 1.0f)
        ui->frame5->setFixedHeight(extra + 150);
    else if (scaleRatio == 1.5f)
        ui->frame5->setFixedHeight(extra + 225);
}

void MeetDetialPage::hideNoticeFrame()
{
    ui->frame5->hide();
}

void MeetDetialPage::setAsrVisible(bool visible)
{
    ui->label_speechRecognition->setVisible(visible);
    ui->label_ASRvalue->setVisible(visible);
}

// The value is kept as well as applied, because slot_Button passes it on to the window it opens.
// The second argument is not used.
void MeetDetialPage::setAsrSetting(int enabled, const QString &)
{
    asrEnabled = enabled;
    setAsrVisible(enabled != 0);
}

// Each step moves the content 100 pixels to the right. The margin is the widget's own and comes on
// top of the layout's 10, so n = 1 starts the content at 110.
void MeetDetialPage::setContentIndent(int n)
{
    ui->scrollAreaWidgetContents->setContentsMargins(100 * n, 0, 0, 0);
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always on, so the width left for the content does not change with the length of the
    // meeting's detail.
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Turns the form into the wider view for a window of its own: no buttons, and terminals,
// participants and notices on show. It overrides what init had hidden, so it has to run after
// construction.
void MeetDetialPage::initDetailWindowMode()
{
    ui->frame_3->hide();
    // In a window of its own, who takes part and where come right under the
    // facts: the options are read less often and may scroll.
    if (auto *content = qobject_cast<QVBoxLayout *>(ui->scrollAreaWidgetContents->layout())) {
        content->removeWidget(ui->frame3);
        content->removeWidget(ui->frame4);
        // Both frames go in at the same index, participants first. The terminals then push them
        // down, which gives facts, terminals, participants, options.
        const int after = content->indexOf(ui->themeframe) + 1;
        content->insertWidget(after, ui->frame4);
        content->insertWidget(after, ui->frame3);
    }
    if (configLoaded) {
        ui->frame3->setVisible(locationVisible);
        // With either notice kind enabled the frame is shown with just the enabled boxes. The tick
        // goes to the e-mail box if it is visible and to the SMS box otherwise, so the two are not
        // ticked together. A later showNoticeTypes hides both boxes and decides about the frame
        // anew.
        if (messageNoticeVisible || emailNoticeVisible) {
            ui->checkBox_email->setVisible(emailNoticeVisible);
            ui->checkBox_email->setChecked(emailNoticeVisible);
            ui->checkBox_note->setVisible(messageNoticeVisible);
            ui->checkBox_note->setChecked(!emailNoticeVisible);
            ui->frame5->show();
        } else {
            ui->checkBox_email->setChecked(false);
            ui->checkBox_note->setChecked(false);
            ui->frame5->hide();
        }
    } else {
        // Without a settings file there is nothing to restrict the view, so both sections are
        // shown.
        ui->frame3->show();
        ui->frame5->show();
    }
    ui->frame4->show();
}

void MeetDetialPage::hideDetailWindow()
{
    if (detailWindow)
        detailWindow->hide();
}

void MeetDetialPage::slot_Button()
{
    // Each click starts with a new window and drops the previous one, so the page has at most one
    // and it never shows an older meeting's data.
    if (detailWindow) {
        detailWindow->deleteLater();
        detailWindow = nullptr;
    }
    // Without a parent it is a top-level window, not a part of the page. In return the page has to
    // delete it, here on the next click or in the destructor.
    detailWindow = new MeetingHistoryDetialPage(nullptr);
    // Passes the record from the last setDetail, not what the form shows. The dictionary follows
    // before updateNoticeTypes, which builds the boxes from it.
    detailWindow->updateDetail(meetDetail);
    detailWindow->show();
    detailWindow->activateWindow();
    detailWindow->setDictionaryInfo(dictionaryInfo);
    detailWindow->hideNoticeFrame();
    detailWindow->updateNoticeTypes();
    detailWindow->setAsrVisible(asrEnabled != 0);
}

QPushButton *MeetDetialPage::joinButton() const
{
    return ui->pb_joinMeet;
}

// Sends the stored record's number and password, not the label texts, which are shortened or
// prefixed for display. The page does not join by itself; whoever is connected to the signal does.
void MeetDetialPage::slot_ConfId()
{
    Q_EMIT signal_joinMeetingOwner(
        QString::fromStdString(meetDetail.meetlist.meetoption.thirdConfId),
        QString::fromStdString(meetDetail.meetlist.meetoption.confPwd));
}

// Sets all texts again after a change of language. The values are emptied, since some of them
// contain translated words, so updateDetail has to follow to fill them, and the chip setters to
// bring back the counts in the section captions.
void MeetDetialPage::retranslate()
{
    translateForm();
    for (QLabel *l : {ui->theme_label, ui->meetid_label, ui->hostname_label, ui->time_label,
                      ui->meettype_label, ui->label_meettimevalue, ui->label_meetrepatevalue,
                      ui->label_endwithdatevalue, ui->label_ASRvalue})
        l->clear();
    ui->label_meettime->setText(tr("Meeting duration"));
    ui->label_meetrepate->setText(tr("Repetition frequency"));
    ui->label_endwithdate->setText(tr("End with date"));
    ui->label_notermit->setText(tr("TextLabel"));
    ui->label_noroom->setText(tr("TextLabel"));
    ui->cbx_displaywatermark->setText(tr("Display Share WaterMark"));
    ui->label_recorddefition->setText(tr("record definition"));
    // The new captions have other widths, so the common column is measured again.
    alignCaptions();
}

} // namespace Pelmark
