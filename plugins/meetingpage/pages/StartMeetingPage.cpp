/*
 * Builds the start page in code and keeps its labels, button and checkboxes in step with what
 * callers set. The constructor creates a tree of named layouts, and setMarginByRatio later finds
 * the ones to scale by those names, so the names are part of the logic. Control goes in through
 * setters and out through signals: clicks on the button, the header and the link are only relayed.
 * The button's caption follows m_canStart, which both status setters write and a language change
 * reads back. The number and the no-number notice replace each other in setMeetingNumber.
 */
#include "plugins/meetingpage/pages/StartMeetingPage.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/widgets/MeetingHeader.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Pelmark {

// Counts characters, not digits, so separators already in the input would be counted too. Four
// characters or fewer come back unchanged, and an empty string stays empty.
QString groupMeetingNumber(const QString &number)
{
    if (number.size() <= 4)
        return number;
    // Groups of four from the right; the shortest group comes first.
    QString grouped;
    const int n = number.size();
    // A dash goes in where the characters still to come form whole groups of four. For "123456789"
    // n is 9: at i = 1 eight remain and at i = 5 four remain, which gives "1-2345-6789". The test
    // for i = 0 keeps a length such as 8 from starting with a dash.
    for (int i = 0; i < n; ++i) {
        if (i != 0 && (n - i) % 4 == 0)
            grouped.append(QLatin1Char('-'));
        grouped.append(number.at(i));
    }
    return grouped;
}

StartmeetingLabelClicked::StartmeetingLabelClicked(QWidget *parent)
    : QWidget(parent)
{
    // Read once here; setLanguageWidth goes on using this value for the life of the widget.
    m_ratio = Lomadex::displayRadio();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StartmeetingLabelClicked"));
    resize(92, 27);
    setWindowTitle(QStringLiteral("StartmeetingLabelClicked"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label_sysclicked"));
    m_label->setText(QStringLiteral("系统设置"));
    column->addWidget(m_label);
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    column->addWidget(m_line);
    // The column had no parent until now; adding it to the outer layout hands over its ownership.
    outer->addLayout(column);
    m_label->adjustSize();
    setCursor(Qt::PointingHandCursor);
}

// The label is resized to its new text, but the width of the whole link comes from
// setLanguageWidth, so a change of language needs both calls.
void StartmeetingLabelClicked::setText(const QString &text)
{
    m_label->setText(text);
    m_label->adjustSize();
}

void StartmeetingLabelClicked::setLanguageWidth(bool isChinese)
{
    // The English link text is wider than the 100 px the skin once gave it.
    const int width = isChinese ? 56 : int(180 * m_ratio);
    // Widget and line get the same width so that the underline spans the link. Chinese takes a
    // flat 56, while other languages scale with the ratio: 180 at 1.0, 270 at 1.5.
    setFixedWidth(width);
    m_line->setFixedWidth(width);
}

// The label and the line leave mouse events unhandled, so a release on either of them travels up
// to this handler.
void StartmeetingLabelClicked::mouseReleaseEvent(QMouseEvent *event)
{
    // Directly connected receivers run before the base call below, so they must not delete this
    // widget on the spot; deleteLater is the way to do that.
    Q_EMIT signal_clicked(false);
    QWidget::mouseReleaseEvent(event);
}

namespace {

// Each call makes a new item without an owner; the layout it is added to takes it over. Two of
// them around a widget share the spare width equally, which centres the widget.
QSpacerItem *sideSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// A row of one widget between two spacers.
QHBoxLayout *centred(const char *name, QWidget *widget, int spacing)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    // A negative spacing leaves the layout's default in place. The row is returned without a
    // parent, so the caller has to add it to a layout.
    if (spacing >= 0)
        row->setSpacing(spacing);
    row->addItem(sideSpacer());
    row->addWidget(widget);
    row->addItem(sideSpacer());
    return row;
}

// A layout of the tree under `root` by its name; child widgets' own layouts
// (the header's, the link's) are not looked into.
QLayout *layoutNamed(QLayout *root, const QString &name)
{
    // Also ends the recursion: the layout() of a widget or spacer item is null, so such items drop
    // out here.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    // Depth first, and the first match wins, so names must be unique within the tree. The link
    // uses "verticalLayout" and "verticalLayout_2" inside itself as well; it hangs in the tree as
    // a widget item, so its layouts are not mistaken for the page's.
    for (int i = 0; i < root->count(); ++i)
        if (QLayout *found = layoutNamed(root->itemAt(i)->layout(), name))
            return found;
    return nullptr;
}

// Works on the current margins, so a second call multiplies the result of the first. The cast
// drops the fraction: a margin of 6 at 1.25 is 7.5 and becomes 7.
void scaleMargins(QLayout *layout, float ratio)
{
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(int(float(m.left()) * ratio), int(float(m.top()) * ratio),
                               int(float(m.right()) * ratio), int(float(m.bottom()) * ratio));
}

// Only box layouts are touched; another kind of layout is left as it is. Like the margins, the
// spacing is scaled in place and cut down to a whole number.
void scaleSpacing(QLayout *layout, float ratio)
{
    if (auto *box = qobject_cast<QBoxLayout *>(layout))
        box->setSpacing(int(float(box->spacing()) * ratio));
}

} // namespace

// Creates the widgets with fixed texts first, then sets the translated ones, the initial
// visibility and the relays. The parts placed in the body are children of the body widget, so they
// are deleted with the page.
StartMeetingPage::StartMeetingPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StartMeetingPage"));
    resize(336, 617);
    setWindowTitle(QStringLiteral("Form"));
    auto *page = new QVBoxLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout_9"));
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    m_header = new MeetingHeader(this);
    page->addWidget(m_header);
    auto *body = new QWidget(this);
    // Kept because setMarginByRatio starts its search at this widget's layout, which leaves the
    // header out.
    m_body = body;
    body->setObjectName(QStringLiteral("widget"));
    page->addWidget(body);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_8"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("verticalLayout_7"));
    content->setSpacing(20);
    // A margin of -1 means "not set" and leaves that side to the layout's default. The 90 above
    // and 228 below are the unscaled values that setMarginByRatio multiplies.
    content->setContentsMargins(-1, 90, -1, 228);
    bodyLayout->addLayout(content);

    // The number area: picture, title and number; under it the no-number
    // notice with its sign and the hint row.
    auto *numberArea = new QVBoxLayout;
    numberArea->setObjectName(QStringLiteral("verticalLayout_5"));
    numberArea->setSpacing(20);
    auto *numberBlock = new QVBoxLayout;
    numberBlock->setObjectName(QStringLiteral("verticalLayout_2"));
    numberBlock->setSpacing(14);
    auto *heading = new QVBoxLayout;
    heading->setObjectName(QStringLiteral("verticalLayout"));
    heading->setSpacing(21);
    m_icon = new QLabel(body);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    heading->addLayout(centred("horizontalLayout_4", m_icon, 0));
    heading->addItem(new QSpacerItem(20, 21, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_numberTitle = new QLabel(body);
    m_numberTitle->setObjectName(QStringLiteral("meetingNumberTitle"));
    m_numberTitle->setAlignment(Qt::AlignCenter);
    // Stands only until the set-up at the end of the constructor puts the translated text in its
    // place; the same goes for the other fixed captions below.
    m_numberTitle->setText(QStringLiteral("我的专属会议号"));
    QHBoxLayout *titleRow = centred("horizontalLayout_2", m_numberTitle, 0);
    titleRow->setContentsMargins(-1, 0, -1, -1);
    heading->addLayout(titleRow);
    numberBlock->addLayout(heading);
    m_number = new QLabel(body);
    m_number->setObjectName(QStringLiteral("meetingNumber"));
    m_number->setAlignment(Qt::AlignCenter);
    // The number comes from the caller; as plain text it is shown literally and markup in it is
    // not interpreted.
    m_number->setTextFormat(Qt::PlainText);
    m_number->setText(QStringLiteral("1234 - 5678 - 5305"));
    numberBlock->addLayout(centred("horizontalLayout_3", m_number, 0));
    numberArea->addLayout(numberBlock);

    auto *noticeRow = new QHBoxLayout;
    noticeRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    noticeRow->addItem(sideSpacer());
    auto *notice = new QHBoxLayout;
    notice->setObjectName(QStringLiteral("horizontalLayout_6"));
    notice->setSpacing(6);
    auto *iconColumn = new QVBoxLayout;
    iconColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    iconColumn->setContentsMargins(-1, 6, -1, -1);
    m_failedIcon = new QLabel(body);
    m_failedIcon->setObjectName(QStringLiteral("failedIcon"));
    iconColumn->addWidget(m_failedIcon);
    iconColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    notice->addLayout(iconColumn);
    m_noticeColumn = new QVBoxLayout;
    m_noticeColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    m_noticeColumn->setSpacing(0);
    m_failedText = new QLabel(body);
    m_failedText->setObjectName(QStringLiteral("failedText"));
    m_failedText->setAlignment(Qt::AlignCenter);
    m_failedText->setText(QStringLiteral("未指定专属会议号，系统将为您随机分配；"));
    m_noticeColumn->addWidget(m_failedText);
    // Head, link and tail are three widgets that read as one sentence, with the quotation marks
    // around the link belonging to its neighbours. Zero spacing keeps them together.
    auto *hint = new QHBoxLayout;
    hint->setObjectName(QStringLiteral("horizontalLayout_5"));
    hint->setSpacing(0);
    hint->setContentsMargins(10, -1, -1, -1);
    m_hintHead = new QLabel(body);
    m_hintHead->setObjectName(QStringLiteral("label_head"));
    m_hintHead->setText(QStringLiteral("(如需指定,请转至\""));
    hint->addWidget(m_hintHead);
    m_link = new StartmeetingLabelClicked(body);
    m_link->setObjectName(QStringLiteral("wgt_systemclicked"));
    m_link->setText(QStringLiteral("系统设置"));
    hint->addWidget(m_link);
    m_hintTail = new QLabel(body);
    m_hintTail->setObjectName(QStringLiteral("label_tail"));
    m_hintTail->setText(QStringLiteral("\"进行指定)"));
    hint->addWidget(m_hintTail);
    m_noticeColumn->addLayout(hint);
    // The layout owns the spacer once it is added; the member is a borrowed pointer that lets
    // setMeetingNumber shrink it.
    m_hintSpacer = new QSpacerItem(225, 13, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_noticeColumn->addItem(m_hintSpacer);
    notice->addLayout(m_noticeColumn);
    noticeRow->addLayout(notice);
    noticeRow->addItem(sideSpacer());
    numberArea->addLayout(noticeRow);
    content->addLayout(numberArea);

    // The start button and the two options under it.
    auto *actions = new QVBoxLayout;
    actions->setObjectName(QStringLiteral("verticalLayout_6"));
    actions->setSpacing(16);
    m_start = new QPushButton(body);
    m_start->setObjectName(QStringLiteral("startMeetingBtn"));
    m_start->setText(QStringLiteral("开始会议"));
    m_start->setCursor(Qt::PointingHandCursor);
    actions->addLayout(centred("horizontalLayout", m_start, 0));
    auto *options = new QHBoxLayout;
    options->setObjectName(QStringLiteral("horizontalLayout_8"));
    options->setSpacing(46);
    options->addItem(sideSpacer());
    m_mute = new QCheckBox(body);
    m_mute->setObjectName(QStringLiteral("muteCheckBox"));
    m_mute->setText(QStringLiteral("入会静音"));
    options->addWidget(m_mute);
    m_camera = new QCheckBox(body);
    m_camera->setObjectName(QStringLiteral("closeCameraCheckBox"));
    m_camera->setText(QStringLiteral("入会关闭摄像头"));
    options->addWidget(m_camera);
    options->addItem(sideSpacer());
    actions->addLayout(options);
    content->addLayout(actions);

    // Set-up: the translatable texts, the number state, the button's name
    // and the relays.
    m_header->setTitle(tr("start meeting"));
    m_numberTitle->setText(tr("My exclusive conference number"));
    m_start->setText(tr("start meeting"));
    m_mute->setText(tr("Mute on joining"));
    m_camera->setText(tr("Membership turns off the camera"));
    m_failedText->setText(
        QStringLiteral("<p>") +
        tr("No dedicated conference number is specified. The system will assign it to you "
           "randomly;") +
        QStringLiteral("</p>"));
    m_failedText->setWordWrap(true);
    // A wrapped label beside the sign would otherwise take the narrow width
    // its height-for-width guess gives, one word a line.
    m_failedText->setMinimumWidth(int(360 * Lomadex::displayRadio()));
    m_hintHead->setText(tr("(If you need to specify, please switch to") + QLatin1Char('"'));
    m_link->setText(tr("Personal Information Settings"));
    m_hintTail->setText(QLatin1Char('"') + tr("Specify)"));
    // Same visibility as setMeetingNumber gives for a non-empty number: number shown, notice and
    // hint hidden. Until that call comes, the label holds its placeholder digits.
    m_number->show();
    m_failedIcon->hide();
    m_failedText->hide();
    hideHintRow();
    // Not translated, so the accessible name stays the same when the caption changes with language
    // or meeting state.
    m_start->setAccessibleName(QStringLiteral("startMeetingBtn"));

    // The string form is resolved at run time: if either signal's name or parameters change, this
    // still compiles and the connection is simply not made. The two connections below are checked
    // by the compiler.
    connect(m_start, SIGNAL(clicked(bool)), this, SIGNAL(signal_startMeetingBtn_clicked(bool)));
    connect(m_header, &MeetingHeader::signal_titleBarButtonClicked, this,
            &StartMeetingPage::signal_titleBarButtonClicked);
    connect(m_link, &StartmeetingLabelClicked::signal_clicked, this,
            &StartMeetingPage::signal_clicked);
}

// Multiplies whatever the layouts hold now, so it is meant for the unscaled page: a second call
// with 1.5 would scale by 2.25 in total.
void StartMeetingPage::setMarginByRatio(const float &ratio)
{
    // Gives null for a name that is not in the body's tree, and the callers below then skip that
    // step without a message.
    const auto layout = [this](const char *name) {
        return layoutNamed(m_body->layout(), QLatin1String(name));
    };
    // At a ratio of 1.5 the top margin goes from 90 to 135, the bottom one from 228 to 342 and the
    // spacing from 20 to 30.
    if (QLayout *l = layout("verticalLayout_7")) {
        scaleMargins(l, ratio);
        scaleSpacing(l, ratio);
    }
    for (const char *name : {"verticalLayout_5", "verticalLayout_2", "verticalLayout",
                             "horizontalLayout_7", "horizontalLayout_6"})
        if (QLayout *l = layout(name))
            scaleSpacing(l, ratio);
    if (QLayout *l = layout("verticalLayout_4")) {
        scaleMargins(l, ratio);
        scaleSpacing(l, ratio);
    }
    // Margins only: this row's spacing is 0 and would stay 0 at any ratio.
    if (QLayout *l = layout("horizontalLayout_5"))
        scaleMargins(l, ratio);
    for (const char *name : {"verticalLayout_6", "horizontalLayout_8"})
        if (QLayout *l = layout(name))
            scaleSpacing(l, ratio);
    m_header->setRatio(ratio);
}

// The texts come from the installed translator, so the new one must be in place before this call.
// The flag does not choose a language; it only sets the link's width.
void StartMeetingPage::translatorUI(bool isChinese)
{
    m_header->setTitle(tr("start meeting"));
    m_numberTitle->setText(tr("My exclusive conference number"));
    // Goes through the shared helper instead of setting a fixed text, because the caption also
    // depends on m_canStart.
    applyButtonText();
    m_mute->setText(tr("Mute on joining"));
    m_camera->setText(tr("Membership turns off the camera"));
    m_hintHead->setText(tr("(If you need to specify, please switch to") + QLatin1Char('"'));
    m_link->setLanguageWidth(isChinese);
    m_link->setText(tr("Personal Information Settings"));
    m_hintTail->setText(QLatin1Char('"') + tr("Specify)"));
}

void StartMeetingPage::hideHintRow()
{
    m_hintHead->hide();
    m_link->hide();
    m_hintTail->hide();
}

void StartMeetingPage::setMeetingNumber(const QString &number)
{
    if (number.isEmpty()) {
        // Overwrites the old number even though the label is hidden next, so code reading it
        // through meetingNumberLabel() does not find a number that no longer applies.
        m_number->setText(QStringLiteral("xxxx-xxxx-xxxx"));
        m_number->hide();
        m_failedIcon->show();
        m_failedText->show();
        // The hint row stays out, and so does the room it would take.
        hideHintRow();
        m_hintSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A layout does not notice that a spacer it holds has changed size; without this call it
        // would keep working with the cached old size.
        m_noticeColumn->invalidate();
        return;
    }
    m_failedIcon->hide();
    m_failedText->hide();
    hideHintRow();
    m_number->show();
    m_number->setText(groupMeetingNumber(number));
}

// False means a meeting is running: the caption becomes "return meeting" and the button stays
// enabled so that the user can go back to it.
void StartMeetingPage::setMeetingStatus(bool canStart)
{
    m_canStart = canStart;
    applyButtonText();
    m_start->setEnabled(true);
}

// Also returns the caption to "start meeting", whatever setMeetingStatus set before. With both
// setters in use, the later call decides caption and enabled state.
void StartMeetingPage::setStartBtnEnable(bool enable)
{
    m_canStart = true;
    applyButtonText();
    m_start->setEnabled(enable);
}

void StartMeetingPage::applyButtonText()
{
    // A language change during a meeting keeps "return meeting".
    m_start->setText(m_canStart ? tr("start meeting") : tr("return meeting"));
}

// Only the value 1 counts as yes; 0, -1 or 2 hide or uncheck the box. The two settings are
// independent: visible 0 with checked 1 gives a hidden box for which isMuteChecked() still returns
// true.
void StartMeetingPage::setMuteState(int visible, int checked)
{
    m_mute->setVisible(visible == 1);
    m_mute->setChecked(checked == 1);
}

// Follows the same rule as setMuteState: only 1 is yes, and a hidden box keeps its check.
void StartMeetingPage::setCloseCameraState(int visible, int checked)
{
    m_camera->setVisible(visible == 1);
    m_camera->setChecked(checked == 1);
}

bool StartMeetingPage::isMuteChecked() const
{
    return m_mute->checkState() == Qt::Checked;
}

bool StartMeetingPage::isCloseCameraChecked() const
{
    return m_camera->checkState() == Qt::Checked;
}

// Clears the checks but leaves visibility alone, so a box hidden by its setter stays hidden.
void StartMeetingPage::resetStartOptions()
{
    m_mute->setCheckState(Qt::Unchecked);
    m_camera->setCheckState(Qt::Unchecked);
}

} // namespace Pelmark
