/*
 * Shows the form for starting a live broadcast and turns its fields into an RLiveInfo.
 * dialogRunner is the way in: its function makes a dialog, resets and prefills it, runs it modally
 * and calls fillLiveInfo only if it was accepted. While the user types, updateOpenButton keeps
 * "Open" disabled until the needed fields are filled, and fillLiveInfo checks them once more on
 * cleaned text. "Public" and "Private" are check boxes that the two click slots keep opposite, and
 * the password row follows them. cancelRunning reaches the dialog that is currently running
 * through a shared pointer.
 */
#include "meetingui/mainwindow/RLiveWidget.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RTipTitleBar.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// The four limits count UTF-16 units, as QString::size() does, so a character outside the basic
// plane uses up two.
constexpr int kThemeMax = 40;
constexpr int kOwnerMax = 30;
constexpr int kPasswordMax = 20;
constexpr int kIntroMax = 80;

// The meeting's panels' look (the share chooser, the vote and chat
// windows): a white body with a hairline edge, boxed fields that turn blue
// with the focus, the kit's check boxes and its blue button. Written for
// ratio 1.0 and grown by the ratio; no skin brings one.
const char kLiveSheet[] = R"(
QDialog#RLiveWidget { background: #FFFFFF; border: 1px solid #E5E6E8; }
QWidget#wgt_bottom, QWidget#wgt_content { background: #FFFFFF; }
QFrame#frame { background: transparent; border: none; }
QLabel { background: transparent; color: #303133; font-size: 13px; }
QLabel#fontLabel { color: #909399; font-size: 12px; }
QLineEdit, QTextEdit { background: #FFFFFF; color: #303133; font-size: 13px;
  border: 1px solid #DCDFE6; border-radius: 4px; }
QLineEdit { min-height: 28px; padding: 0px 8px; }
QTextEdit { padding: 4px; }
QLineEdit:focus, QTextEdit:focus { border-color: #1D90FF; }
QCheckBox { background: transparent; color: #303133; font-size: 13px; spacing: 6px; }
QCheckBox::indicator { width: 16px; height: 16px; }
QCheckBox::indicator:unchecked { image: url(:/quenlor/icons/invitation-check-off.svg); }
QCheckBox::indicator:checked { image: url(:/quenlor/icons/invitation-check-on.svg); }
QPushButton#livePButton { background: #1D90FF; color: #FFFFFF; border: none; border-radius: 4px;
  font-size: 14px; min-width: 80px; min-height: 32px; }
QPushButton#livePButton:hover { background: #41A9FF; }
QPushButton#livePButton:pressed { background: #096DD9; }
QPushButton#livePButton:disabled { background: #A5D3FF; }
)";

int scaled(int value, float ratio)
{
    // Cut towards zero: 21 at ratio 1.25 is 26.25 and gives 26.
    return static_cast<int>(value * ratio);
}

QLabel *requiredMark(const char *name, QWidget *parent)
{
    auto *mark = new QLabel(QStringLiteral(" *"), parent);
    mark->setObjectName(QLatin1String(name));
    return mark;
}

QLabel *caption(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The text without halves of two-unit characters: the edits cut a paste at
// their length limits by units, and a half reaches UTF-8 as a "?".
QString wholeCharacters(const QString &text)
{
    QString whole;
    whole.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high half directly followed by its low half is copied as a pair, and ++i steps over
        // the second. A half on its own matches neither branch and is dropped: "a", a lone high
        // half, "b" gives "ab".
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            whole += c;
            whole += text.at(++i);
        } else if (!c.isSurrogate()) {
            whole += c;
        }
    }
    return whole;
}

} // namespace

RLiveWidget::RLiveWidget(QWidget *parent)
    : RLiveWidget(parent, Wendrill::displayRadio())
{}

RLiveWidget::RLiveWidget(QWidget *parent, float ratio)
    : QDialog(parent)
{
    // Has to come first, because everything below works on the widgets and layouts it creates.
    buildForm();
    // Blanks and Chinese characters cannot be typed into the password.
    m_password->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The star also accepts an empty text, so the field can be cleared. The field is the
    // validator's parent and deletes it.
    m_password->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("[^\\s\\x4e00-\\x9fa5]*"), Qt::CaseSensitive, QRegExp::RegExp),
        m_password));
    // Needed before applyRatio and the style sheet, which both scale by it.
    m_fRatio = ratio;
    for (QWidget *w : std::initializer_list<QWidget *>{m_theme, m_owner, m_public, m_private,
                                                       m_password, m_intro, m_open})
        w->setAccessibleName(w->objectName());
    applyRatio();
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(scaledStyleSheet(QString::fromLatin1(kLiveSheet), m_fRatio));

    m_password->setPlaceholderText(tr("Enter live password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(kPasswordMax);
    m_theme->setMaxLength(kThemeMax);
    m_owner->setMaxLength(kOwnerMax);
    m_intro->setPlaceholderText(tr("Enter the meeting introduction(Less than 80 words)"));
    m_private->setChecked(true);

    // clicked comes from the user's clicks and not from setChecked, so each slot can set the other
    // box without calling the other slot.
    connect(m_public, &QCheckBox::clicked, this, &RLiveWidget::slot_radioButtonClicked);
    connect(m_private, &QCheckBox::clicked, this, &RLiveWidget::slot_radioButtonClickeds);
    connect(m_open, &QPushButton::clicked, this, &RLiveWidget::slot_beginLive);
    // textEdited is silent when code calls setText or clear, which is why setInitialInfo and
    // resetFields call updateOpenButton themselves.
    for (QLineEdit *edit : {m_password, m_theme, m_owner})
        connect(edit, &QLineEdit::textEdited, this, &RLiveWidget::slot_textEdit);
    connect(m_intro, &QTextEdit::textChanged, this, &RLiveWidget::slot_textChanged);
    connect(m_titleBar, &RTipTitleBar::signal_buttonClicked, this,
            [this](RTipTitleBar::eButtonFlags flag) { slot_WgtMinClose(int(flag)); });

    updateOpenButton();
    // Changing window flags hides a visible widget, so they are set here, before the dialog is
    // first shown.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setWindowModality(Qt::ApplicationModal);
    // Only now are the style sheet, which decides the captions' font, and the spacing from
    // applyRatio in place; alignFields measures with both.
    alignFields();
    // Called once by hand so the counter reads 0/80 before anything is typed.
    slot_textChanged();
}

RLiveWidget::~RLiveWidget() = default;

// Creates the widgets and nests the layouts with sizes for ratio 1.0. Layouts kept as members are
// those that applyRatio or alignFields adjusts later; the local ones keep what they get here.
void RLiveWidget::buildForm()
{
    setObjectName(QStringLiteral("RLiveWidget"));
    resize(485, 425);
    setWindowTitle(tr("直播"));

    auto *vl6 = new QVBoxLayout(this);
    vl6->setObjectName(QStringLiteral("verticalLayout_6"));
    vl6->setContentsMargins(0, 0, 0, 0);
    vl6->setSpacing(0);
    m_titleBar = new RTipTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titlebar"));
    m_titleBar->setTitleText(tr("Start a Live"));
    m_titleBar->setMinButtonVisible(false);
    vl6->addWidget(m_titleBar);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("wgt_bottom"));
    vl6->addWidget(bottom, 1);
    auto *vl8 = new QVBoxLayout(bottom);
    vl8->setObjectName(QStringLiteral("verticalLayout_8"));
    vl8->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(bottom);
    content->setObjectName(QStringLiteral("wgt_content"));
    vl8->addWidget(content);
    auto *vl7 = new QVBoxLayout(content);
    vl7->setObjectName(QStringLiteral("verticalLayout_7"));
    auto *vl5 = new QVBoxLayout;
    vl5->setObjectName(QStringLiteral("verticalLayout_5"));
    vl7->addLayout(vl5);
    auto *hl11 = new QHBoxLayout;
    hl11->setObjectName(QStringLiteral("horizontalLayout_11"));
    vl5->addLayout(hl11);
    m_vl4 = new QVBoxLayout;
    m_vl4->setObjectName(QStringLiteral("verticalLayout_4"));
    hl11->addLayout(m_vl4);
    // Captions made through this lambda are collected in m_captions, and alignFields gives all of
    // them one width. A caption added without it would leave its field out of line.
    const auto captioned = [this, content](const char *name, const QString &text) {
        QLabel *label = caption(name, text, content);
        m_captions.append(label);
        return label;
    };

    // Theme row.
    m_hl8 = new QHBoxLayout;
    m_hl8->setObjectName(QStringLiteral("horizontalLayout_8"));
    m_hl = new QHBoxLayout;
    m_hl->setObjectName(QStringLiteral("horizontalLayout"));
    m_theme = new QLineEdit(content);
    m_theme->setObjectName(QStringLiteral("projectLineEdit"));
    m_hl->addWidget(captioned("label", tr("Live theme")));
    m_hl->addWidget(m_theme);
    m_hl->addWidget(requiredMark("label_5", content));
    m_hl8->addLayout(m_hl);
    m_vl4->addLayout(m_hl8);

    // Host row.
    m_hl9 = new QHBoxLayout;
    m_hl9->setObjectName(QStringLiteral("horizontalLayout_9"));
    m_hl2 = new QHBoxLayout;
    m_hl2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_owner = new QLineEdit(content);
    m_owner->setObjectName(QStringLiteral("OwnerLineEdit"));
    m_hl2->addWidget(captioned("label_2", tr("Host")));
    m_hl2->addWidget(m_owner);
    m_hl2->addWidget(requiredMark("label_6", content));
    m_hl9->addLayout(m_hl2);
    m_vl4->addLayout(m_hl9);

    // Permission row.
    m_hl3 = new QHBoxLayout;
    m_hl3->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_public = new QCheckBox(tr("Public"), content);
    m_public->setObjectName(QStringLiteral("checkBox_public"));
    m_private = new QCheckBox(tr("Private"), content);
    m_private->setObjectName(QStringLiteral("checkBox_sec"));
    m_hl3->addWidget(captioned("label_3", tr("Permission settings")));
    m_hl3->addWidget(m_public);
    m_hl3->addWidget(m_private);
    m_vl4->addLayout(m_hl3);

    // Password row.
    m_hl4 = new QHBoxLayout;
    m_hl4->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_hl10 = new QHBoxLayout;
    m_hl10->setObjectName(QStringLiteral("horizontalLayout_10"));
    m_password = new QLineEdit(content);
    m_password->setObjectName(QStringLiteral("secritLineEdit"));
    // The only star kept as a member, because it is hidden and shown together with the password
    // field.
    m_passwordMark = requiredMark("label_7", content);
    m_hl10->addWidget(m_password);
    m_hl10->addWidget(m_passwordMark);
    // The row is nested so its margins can be set apart: alignFields moves the left edge of the
    // outer layout, applyRatio sets the bottom margin of the inner one.
    m_hl4->addLayout(m_hl10);
    m_vl4->addLayout(m_hl4);

    // Introduction row.
    m_hl7 = new QHBoxLayout;
    m_hl7->setObjectName(QStringLiteral("horizontalLayout_7"));
    m_vl = new QVBoxLayout;
    m_vl->setObjectName(QStringLiteral("verticalLayout"));
    auto *vl3 = new QVBoxLayout;
    vl3->setObjectName(QStringLiteral("verticalLayout_3"));
    vl3->addWidget(captioned("label_4", tr("Live introduction")));
    // Keeps the caption at the top, beside the first line of the tall text box.
    vl3->addStretch();
    m_frame = new QFrame(content);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    // The size at ratio 1.0; applyRatio reads it back and multiplies it.
    m_frame->setMinimumSize(265, 120);
    m_vl2 = new QVBoxLayout(m_frame);
    m_vl2->setObjectName(QStringLiteral("verticalLayout_2"));
    m_intro = new QTextEdit(m_frame);
    m_intro->setObjectName(QStringLiteral("textEdit"));
    // Formatted text is pasted as plain text, which is also what the length limit and fillLiveInfo
    // work on.
    m_intro->setAcceptRichText(false);
    m_vl2->addWidget(m_intro);
    m_vl->addWidget(m_frame);
    m_hl7->addLayout(vl3);
    m_hl7->addLayout(m_vl);
    m_vl4->addLayout(m_hl7);

    // Counter and button rows.
    m_hl5 = new QHBoxLayout;
    m_hl5->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_counter = new QLabel(content);
    m_counter->setObjectName(QStringLiteral("fontLabel"));
    m_counter->setTextFormat(Qt::PlainText);
    m_hl5->addStretch();
    m_hl5->addWidget(m_counter);
    m_vl4->addLayout(m_hl5);
    m_hl6 = new QHBoxLayout;
    m_hl6->setObjectName(QStringLiteral("horizontalLayout_6"));
    m_open = new QPushButton(tr("Open"), content);
    m_open->setObjectName(QStringLiteral("livePButton"));
    m_hl6->addStretch();
    m_hl6->addWidget(m_open);
    m_hl6->addStretch();
    m_vl4->addLayout(m_hl6);
    // Room the rows do not take stays below them: a hidden password row
    // leaves no gap between the others.
    m_vl4->addStretch();
}

void RLiveWidget::applyRatio()
{
    const float r = m_fRatio;
    const auto s = [r](int v) { return scaled(v, r); };
    m_vl4->setContentsMargins(s(10), 0, 0, 0);
    m_hl8->setContentsMargins(0, s(21), 0, 0);
    m_hl->setSpacing(s(16));
    m_hl9->setContentsMargins(0, s(12), 0, 0);
    m_hl2->setSpacing(s(16));
    m_hl3->setContentsMargins(0, s(18), s(100), s(14));
    m_hl10->setContentsMargins(0, 0, 0, s(18));
    m_hl3->setSpacing(s(16));
    m_hl4->setSpacing(s(16));
    // Between the password and its mark as between the other fields and
    // theirs, so the password ends where they end.
    m_hl10->setSpacing(s(16));
    m_hl7->setSpacing(s(16));
    m_vl->setContentsMargins(0, s(6), 0, 0);
    m_vl->setSpacing(s(6));
    m_vl2->setContentsMargins(0, 0, 0, 0);
    m_hl5->setContentsMargins(0, s(12), s(24), 0);
    m_hl5->setSpacing(s(6));
    m_hl6->setContentsMargins(0, s(6), 0, s(55));
    m_hl6->setSpacing(s(6));
    // Starts from the frame's current minimum, so this method may run only once per dialog: at
    // ratio 1.5 the height goes from 120 to 180, and a second run would make it 270. The margins
    // and spacings above start from constants.
    const QSize minimum = m_frame->minimumSize();
    m_frame->setMinimumSize(qRound(minimum.width() * r), qRound(minimum.height() * r));
}

bool RLiveWidget::setTitleIcon(const QString &iconPath)
{
    // The path lands inside a style rule's url(): nothing that ends the
    // rule or climbs out of the program's folder. It is glued to the
    // folder's name, so it starts with a separator: "2/x" would name a
    // folder beside it.
    static const QRegularExpression unsafe(QStringLiteral(R"([(){};"'\\\n\r]|\.\.)"));
    // "/skin/logo.png" passes, while "logo.png", an empty path and "/../logo.png" are refused. A
    // refused path leaves the style sheet as it was.
    if (!iconPath.startsWith(QLatin1Char('/')) || iconPath.contains(unsafe)) {
        rtraceLog(3, "RLiveWidget::setTitleIcon: icon path refused");
        return false;
    }
    const int side = m_fRatio != 1.0f ? 30 : 20;
    // The first arg() fills all four %1 with the side, the second puts the path in %2. The path
    // goes in last, so a percent sign followed by a digit in it is not taken for a place to fill.
    const QString rule =
        QStringLiteral("QWidget#RLiveWidget QWidget#titlebar QLabel#labelLogo{          "
                       "min-width: %1px;          max-width: %1px;          min-height: %1px;  "
                       "        max-height: %1px;          image:url(%2);        }")
            .arg(side)
            .arg(QString::fromStdString(Zq::RApp::appDir()) + iconPath);
    // Appended, so the rules from kLiveSheet stay. A second call adds another rule with the same
    // selector, and the later one wins.
    setStyleSheet(styleSheet() + rule);
    return true;
}

void RLiveWidget::updateOpenButton()
{
    // Theme and host have to hold more than blanks. The password counts only while "Private" is
    // checked, and it is not trimmed.
    const bool ready = !m_theme->text().trimmed().isEmpty() &&
                       !m_owner->text().trimmed().isEmpty() &&
                       (!m_password->text().isEmpty() || !m_private->isChecked());
    m_open->setEnabled(ready);
}

void RLiveWidget::alignFields()
{
    // The captions' font is the style sheet's: polished first.
    int widest = 0;
    for (QLabel *label : m_captions) {
        label->ensurePolished();
        widest = qMax(widest, label->sizeHint().width());
    }
    // Every caption gets the width of the widest. With captions of 60, 30, 110 and 100 pixels all
    // become 110; with a spacing of 16 the theme field starts at 126, which is also the left
    // margin given to the password row below.
    for (QLabel *label : m_captions)
        label->setFixedWidth(widest);
    // The password row has no caption: its field starts after the column.
    QMargins margins = m_hl4->contentsMargins();
    margins.setLeft(widest + m_hl->spacing());
    m_hl4->setContentsMargins(margins);
}

void RLiveWidget::slot_radioButtonClicked(bool isChecked)
{
    // Makes the two boxes act as a pair with exactly one checked: unchecking "Public" checks
    // "Private" and brings the password row back.
    m_private->setChecked(!isChecked);
    m_password->setVisible(!m_public->isChecked());
    m_passwordMark->setVisible(!m_public->isChecked());
    updateOpenButton();
}

void RLiveWidget::slot_radioButtonClickeds(bool ischcked)
{
    // The mirror of the slot above: unchecking "Private" checks "Public", and the password row
    // goes away.
    m_public->setChecked(!ischcked);
    m_password->setVisible(m_private->isChecked());
    m_passwordMark->setVisible(m_private->isChecked());
    updateOpenButton();
}

void RLiveWidget::slot_textEdit()
{
    updateOpenButton();
}

void RLiveWidget::slot_textChanged()
{
    QString text = m_intro->toPlainText();
    if (text.size() > kIntroMax) {
        // A character of two units across the limit goes whole: half of it
        // would reach the record as a "?".
        const bool split = text.at(kIntroMax - 1).isHighSurrogate();
        // A text of 85 units is cut to 80, or to 79 if unit 80 is the first half of a pair. The
        // counter below uses the cut text, so it does not go above 80.
        text.truncate(split ? kIntroMax - 1 : kIntroMax);
        // setPlainText would emit textChanged and call this slot again. It also puts the cursor at
        // the start, so the cursor is moved back to the end for the user to type on.
        const QSignalBlocker block(m_intro);
        m_intro->setPlainText(text);
        m_intro->moveCursor(QTextCursor::End);
    }
    m_counter->setText(tr("%1/%2").arg(text.size()).arg(80));
}

void RLiveWidget::slot_beginLive()
{
    // The order matters: accept() stores the result and hides the dialog, whereas closing a dialog
    // that is still visible rejects it. The fields keep their text, so fillLiveInfo can read them
    // afterwards.
    accept();
    close();
}

void RLiveWidget::slot_WgtMinClose(int flag)
{
    if (flag == RTipTitleBar::eMin)
        showMinimized();
    else if (flag == RTipTitleBar::eClose)
        reject();
}

void RLiveWidget::resetFields()
{
    m_theme->clear();
    m_owner->clear();
    m_password->clear();
    // setChecked does not run the click slots, so the password row and the "Open" button are
    // brought in line by hand below.
    m_public->setChecked(false);
    m_private->setChecked(true);
    m_passwordMark->show();
    m_password->show();
    m_intro->clear();
    updateOpenButton();
}

void RLiveWidget::setInitialInfo(const std::string &subject, const std::string &hostName,
                                 const rudvane::RLiveInfo &info)
{
    m_theme->setText(QString::fromStdString(subject));
    m_owner->setText(QString::fromStdString(hostName));
    // The form does not show this id; it is only carried along until fillLiveInfo writes it back.
    // Call this after resetFields, which would clear the two texts set here.
    m_iChairSuid = info.chairSuid;
    updateOpenButton();
}

bool RLiveWidget::fillLiveInfo(rudvane::RLiveInfo &info) const
{
    // A theme or host of blanks is as empty as none: the record would
    // otherwise start a live without a name.
    const QString theme = wholeCharacters(m_theme->text()).trimmed();
    const QString owner = wholeCharacters(m_owner->text()).trimmed();
    const QString password = wholeCharacters(m_password->text());
    // Checked again on the cleaned text: a theme made of one half character enables "Open" but is
    // empty here. Returning before the first assignment leaves the caller's record untouched.
    if (theme.isEmpty() || owner.isEmpty() || (!m_public->isChecked() && password.isEmpty()))
        return false;
    info.chairSuid = m_iChairSuid;
    info.chairName = owner.toStdString();
    info.subject = theme.toStdString();
    info.digest = m_intro->toPlainText().toStdString();
    info.isPublic = m_public->isChecked();
    // A password typed before the switch to "Public" stays in the hidden field, so it is left out
    // here.
    info.livePwd = m_public->isChecked() ? std::string() : password.toStdString();
    info.isRecrod = false;
    info.liveplayurl.clear();
    return true;
}

void RLiveWidget::showEvent(QShowEvent *event)
{
    // The password row shows again, so the pair goes back to "Private":
    // with neither box checked "Open" would start a private live without a
    // password.
    m_public->setChecked(false);
    m_private->setChecked(true);
    m_password->show();
    m_passwordMark->show();
    updateOpenButton();
    QDialog::showEvent(event);
}

void RLiveWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        m_ptPress = event->pos();
    }
    QDialog::mousePressEvent(event);
}

void RLiveWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The press point is in the dialog's own coordinates. With the dialog at (100, 100), pressed
    // at (10, 10) and the pointer now at (15, 12), it moves to (105, 102), which puts the pointer
    // back over (10, 10).
    if (m_bDragging)
        move(pos() + event->pos() - m_ptPress);
    QDialog::mouseMoveEvent(event);
}

void RLiveWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

namespace {
// The dialog a runner shows at the moment (GUI thread).
QPointer<RLiveWidget> &runningDialog()
{
    // A QPointer turns null by itself when its dialog is destroyed, so cancelRunning cannot reach
    // a dead one.
    static QPointer<RLiveWidget> dialog;
    return dialog;
}
} // namespace

void RLiveWidget::cancelRunning()
{
    // Rejecting ends the exec() in the runner, which then returns false as if the user had closed
    // the dialog. With no dialog running nothing happens.
    if (runningDialog())
        runningDialog()->reject();
}

RModeratorManageMoreMenu::LiveDialogRunner
RLiveWidget::dialogRunner(std::function<void(WId, bool)> excluded,
                          std::function<QString()> titleIcon)
{
    // Both functions are captured by value, so the runner can be kept after the caller's own
    // copies are gone. Either may be empty and is then skipped.
    return [excluded, titleIcon](const std::string &subject, const std::string &owner,
                                 rudvane::RLiveInfo &info) {
        // A new dialog on the stack for each run, so nothing typed earlier carries over. The call
        // blocks until the dialog ends.
        RLiveWidget dialog;
        if (titleIcon)
            dialog.setTitleIcon(titleIcon());
        dialog.resetFields();
        dialog.setInitialInfo(subject, owner, info);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // The dialog is centred on the first top-level window with this object name; if there
            // is none, it keeps its default place.
            if (top->objectName() == QLatin1String("RMainWindow")) {
                Wendrill::moveWidgetCenter(&dialog, top);
                break;
            }
        }
        dialog.show();
        if (excluded)
            excluded(dialog.winId(), true);
        // Set just around exec(), so cancelRunning acts only while the dialog's own event loop
        // runs.
        runningDialog() = &dialog;
        const int result = dialog.exec();
        runningDialog() = nullptr;
        // Called after either outcome, so each call with true is matched by one with false while
        // the window id still belongs to a living dialog.
        if (excluded)
            excluded(dialog.winId(), false);
        // After a rejection fillLiveInfo is not called and info stays as it came. True therefore
        // means both accepted and filled in.
        return result == QDialog::Accepted && dialog.fillLiveInfo(info);
    };
}

} // namespace Zq::RDaveVOView
