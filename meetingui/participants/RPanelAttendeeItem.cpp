/*
 * Builds one participant row and refills it from model data, so the same widget can stand for one
 * row after another. updateFromItem and updateFromIndex both lead to fill, which reads the roles
 * and hands them to the small setters. Most of those write a dynamic property and repolish,
 * leaving the picture to the style sheet. The row's buttons take a second path:
 * setButtonsByConfState works out a mask and keeps it in m_buttons, and setHoverState then shows
 * those buttons in place of the state icons. The set therefore has to be given before the hover
 * state. Clicks leave as signal_attendeeButtonClicked.
 */
#include "meetingui/participants/RPanelAttendeeItem.h"

#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QModelIndex>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStandardItem>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>

namespace Zq::RDaveVOView {

namespace {

// The mask of the five row buttons a new set hides.
constexpr int kRowButtons =
    RPanelAttendeeItem::eAttendeeButton_Mute | RPanelAttendeeItem::eAttendeeButton_Unmute |
    RPanelAttendeeItem::eAttendeeButton_Rename | RPanelAttendeeItem::eAttendeeButton_Drop |
    RPanelAttendeeItem::eAttendeeButton_More;

// The sheet is applied anew after a property it selects on changed.
void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// The repolish runs on each call, even when the value is the same as before, so every use adds to
// the cost of refilling a row.
void setLook(QWidget *w, const char *property, const QVariant &value)
{
    w->setProperty(property, value);
    repolish(w);
}

// Given a parent, the layout installs itself on that widget, which must not have a layout yet.
// Callers that need gaps or margins set them afterwards.
QHBoxLayout *row(QWidget *parent, const char *name)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QLabel *plainLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Names and texts from the room are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

RPanelAttendeeItem::RPanelAttendeeItem(QWidget *parent, bool waitingMode)
    : QWidget(parent)
    , m_waitingRow(waitingMode)
{
    rtraceLog(1, "RPanelAttendeesManage::updateAttendeeNew::RPanelAttendeeItem init ui start");
    // This comes first because the calls below use the widgets it creates.
    buildForm(waitingMode);
    m_ratio = Wendrill::displayRadio();

    m_attendeeType->hide();
    // Both pictures are drawn, one over the other.
    if (auto *stack = qobject_cast<QStackedLayout *>(m_picStack->layout()))
        stack->setStackingMode(QStackedLayout::StackAll);
    // With all pages drawn, the current one lies on top. That is the type page, whose label was
    // hidden above, so the participant picture on page 0 shows through.
    m_picStack->setCurrentIndex(1);
    setButtons(0);
    setSpecialState(false);
    setIsFocusVideo(false);
    // setButtons returns early when the set has not changed and may have hidden nothing, so the
    // buttons are hidden here directly.
    for (QPushButton *b : {m_btnMute, m_btnUnmute, m_btnRename, m_btnDrop, m_btnMore})
        b->hide();
    if (waitingMode) {
        m_stackedWidget->setCurrentWidget(m_page2);
    } else {
        m_stackedWidget->setCurrentWidget(m_page);
        m_checkBox->hide();
    }
    // The reports hang on clicked, which only a user's click or click() sends. When fill sets the
    // check box through setChecked, no report goes out.
    const auto report = [this](QAbstractButton *b, eButton value) {
        connect(b, &QAbstractButton::clicked, this,
                [this, value] { emit signal_attendeeButtonClicked(value); });
    };
    report(m_btnMute, eAttendeeButton_Mute);
    report(m_btnUnmute, eAttendeeButton_Unmute);
    report(m_btnRename, eAttendeeButton_Rename);
    report(m_btnDrop, eAttendeeButton_Drop);
    report(m_btnMore, eAttendeeButton_More);
    report(m_btnAllow, eAttendeeButton_Allow);
    report(m_btnReject, eAttendeeButton_Reject);
    report(m_checkBox, eAttendeeButton_Check);
    m_btnSelectVideo->hide();
    m_btnMute->setAccessibleName(QStringLiteral("btnMute"));
    m_btnUnmute->setAccessibleName(QStringLiteral("btnUnmute"));
    m_btnMore->setAccessibleName(QStringLiteral("Btn_More"));
    m_labelApplyCtr->hide();
    rtraceLog(1, "RPanelAttendeesManage::updateAttendeeNew::RPanelAttendeeItem init ui end");
}

RPanelAttendeeItem::~RPanelAttendeeItem() = default;

// Both the ordinary page and the waiting page are built for every row, and the constructor then
// picks the one to show.
void RPanelAttendeeItem::buildForm(bool)
{
    setObjectName(QStringLiteral("RPanelAttendeeItem"));
    setWindowTitle(tr("Form"));
    resize(730, 53);
    QHBoxLayout *mainLayout = row(this, "mainLayout");
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    mainLayout->addWidget(m_frame);
    QHBoxLayout *frameLayout = row(m_frame, "frameLayout");

    m_checkBox = new QCheckBox(m_frame);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    frameLayout->addWidget(m_checkBox);

    m_picStack = new QStackedWidget(m_frame);
    m_picStack->setObjectName(QStringLiteral("attendeePic_stacked"));
    auto *picPage = new QWidget(m_picStack);
    picPage->setObjectName(QStringLiteral("attendeePic_page"));
    auto *picColumn = new QVBoxLayout(picPage);
    picColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    picColumn->setSpacing(0);
    picColumn->setContentsMargins(4, 8, 0, 8);
    m_attendeePic = plainLabel(picPage, "attendeePic");
    m_attendeePic->setScaledContents(true);
    m_attendeePic->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picColumn->addWidget(m_attendeePic);
    auto *typePage = new QWidget(m_picStack);
    typePage->setObjectName(QStringLiteral("attendeeType_page"));
    m_attendeeType = plainLabel(typePage, "attendeeType");
    // The type page has no layout, so the label sits at this fixed place, and the display ratio
    // does not move or scale it.
    m_attendeeType->setGeometry(16, 18, 14, 12);
    m_picStack->addWidget(picPage);
    m_picStack->addWidget(typePage);
    frameLayout->addWidget(m_picStack);

    auto *texts = new QVBoxLayout;
    texts->setObjectName(QStringLiteral("verticalLayout"));
    texts->setSpacing(0);
    texts->setContentsMargins(4, 6, texts->contentsMargins().right(), 6);
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    nameRow->setSpacing(0);
    nameRow->setContentsMargins(0, 0, 0, 0);
    m_attendeeName = plainLabel(m_frame, "attendeeName");
    m_attendeeIdentify = plainLabel(m_frame, "attendeeIdentify");
    nameRow->addWidget(m_attendeeName);
    // The stretch gives the spare width to the suffix, so it follows directly after the name.
    nameRow->addWidget(m_attendeeIdentify, 1);
    texts->addLayout(nameRow);
    m_labelTerminal = plainLabel(m_frame, "label_Terminal");
    texts->addWidget(m_labelTerminal);
    frameLayout->addLayout(texts);
    // The expanding spacer takes up the free width and pushes the buttons and state icons to the
    // right edge.
    frameLayout->addItem(new QSpacerItem(1000, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_stackedWidget = new QStackedWidget(m_frame);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_page = new QWidget(m_stackedWidget);
    m_page->setObjectName(QStringLiteral("page"));
    auto *buttons = row(m_page, "horizontalLayout_2");
    buttons->setSpacing(15);
    buttons->setContentsMargins(0, 0, 6, 0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnMute = button(m_page, "btnMute", tr("静音"));
    m_btnUnmute = button(m_page, "btnUnmute", tr("解除静音"));
    m_btnRename = button(m_page, "Btn_Rename", tr("改名"));
    m_btnSelectVideo = button(m_page, "btn_selectvideo", tr("选中视频"));
    m_btnMore = button(m_page, "Btn_More", QString());
    m_btnMore->setIconSize(QSize(22, 22));
    m_btnDrop = button(m_page, "btnDrop", tr("移除"));
    for (QPushButton *b :
         {m_btnMute, m_btnUnmute, m_btnRename, m_btnSelectVideo, m_btnMore, m_btnDrop})
        buttons->addWidget(b);
    // The state icons share one frame so that showButtons can swap them for the buttons in a
    // single step. An icon shown while the frame is hidden stays out of sight.
    m_avStateFrame = new QFrame(m_page);
    m_avStateFrame->setObjectName(QStringLiteral("avStateFrame"));
    m_avStateFrame->setFrameShape(QFrame::NoFrame);
    m_avStateFrame->setFrameShadow(QFrame::Plain);
    m_avStateFrame->setLineWidth(0);
    auto *marks = row(m_avStateFrame, "horizontalLayout");
    marks->setSpacing(16);
    m_handup = plainLabel(m_avStateFrame, "handup");
    m_focusvideo = plainLabel(m_avStateFrame, "focusvideo");
    m_specialState = plainLabel(m_avStateFrame, "specialState");
    m_labelApplyCtr = plainLabel(m_avStateFrame, "label_applyCtr");
    m_muteState = plainLabel(m_avStateFrame, "muteState");
    m_cameraState = plainLabel(m_avStateFrame, "cameraState");
    for (QLabel *l :
         {m_handup, m_focusvideo, m_specialState, m_labelApplyCtr, m_muteState, m_cameraState})
        marks->addWidget(l);
    buttons->addWidget(m_avStateFrame);

    m_page2 = new QWidget(m_stackedWidget);
    m_page2->setObjectName(QStringLiteral("page_2"));
    auto *answers = row(m_page2, "horizontalLayout_3");
    answers->setSpacing(12);
    answers->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnReject = button(m_page2, "btnReject", tr("拒绝"));
    m_btnAllow = button(m_page2, "btnAllow", tr("接入"));
    answers->addWidget(m_btnReject);
    answers->addWidget(m_btnAllow);
    m_stackedWidget->addWidget(m_page);
    m_stackedWidget->addWidget(m_page2);
    frameLayout->addWidget(m_stackedWidget);
}

void RPanelAttendeeItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    emit signal_mouseEnter();
}

void RPanelAttendeeItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit signal_mouseLeave();
}

void RPanelAttendeeItem::slot_checkbox_clicked(bool isChecked)
{
    m_checkBox->setChecked(isChecked);
}

// The results run from 3 to 12, which leaves 0 and 2 to setAudioState, the other writer of the
// same property. Level 450 gives 4 + 2 = 6 and 1599 gives 11. The upper check is the cap, as 1800
// would otherwise give 13.
int RPanelAttendeeItem::volumePicture(int level)
{
    if (level <= 2)
        return 3;
    if (level >= 1600)
        return 12;
    // 3 to 199 the first speaking picture, then one per 200 levels.
    return 4 + level / 200;
}

// The first match wins, so the order of the checks matters: one's own row comes before the rest,
// and presenter before co-host. Someone who is self, presenter and co-host reads "(Me,
// presenter)". Another person's co-host mark needs them online and not a special terminal, while
// the other marks ignore both.
QString RPanelAttendeeItem::suffixText(bool self, bool presenter, bool coHost, bool online,
                                       int special)
{
    if (self && presenter)
        return tr("(Me, presenter)");
    if (self && coHost)
        return tr("(Me, cohost)");
    if (self)
        return tr("(Me, the participant)");
    if (presenter)
        return tr("(presenter)");
    if (coHost && online && special != 1)
        return tr("(cohost)");
    return {};
}

// Offline wins over any type. An online type without a name here gives an empty text, which
// setTerminalState turns into the plain online one.
QString RPanelAttendeeItem::terminalText(bool online, int terminalType)
{
    if (!online)
        return tr("[offline]");
    switch (terminalType) {
    case 0:
        return tr("[online]");
    case 1:
        return tr("[PC online]");
    case 2:
    case 4:
        return tr("[Terminal online]");
    case 3:
        return tr("[Standard Terminal online]");
    case 5:
    case 6:
        return tr("[Monitor online]");
    case 7:
        return tr("[Mobile Online]");
    case 8:
        return tr("[MAC online]");
    case 9:
        return tr("[Webside online]");
    case 10:
        return tr("[WeChat online]");
    default:
        return {};
    }
}

// Works out the mask without touching the row. With bMaster, a co-host viewer or one's own row,
// More is offered even offline. Mute or Unmute is added online, for audio states 1 and 2 only, and
// on a special terminal only if the row is one's own. So bMaster, online, not special and audio
// state 1 gives More and Mute, and the same on a special terminal gives just More.
int RPanelAttendeeItem::buttonSet(int audioState, bool online, bool bMaster, bool isSelf,
                                  bool isSpecial, bool bHaveFouse, bool bHaveShare, bool bChairMode,
                                  bool bRollaCall, bool selfIsCoHost)
{
    int set = 0;
    if (bMaster || isSelf || selfIsCoHost)
        set = eAttendeeButton_More;
    if (!online)
        return set;
    if ((bMaster && !isSpecial) || isSelf || (selfIsCoHost && !isSpecial)) {
        if (audioState == 1)
            set |= eAttendeeButton_Mute;
        else if (audioState == 2)
            set |= eAttendeeButton_Unmute;
    } else if (!isSpecial && !bHaveFouse && !bHaveShare && !bChairMode && !bRollaCall) {
        // This is another person's row seen without such rights. More is offered as long as none
        // of the four meeting flags is set.
        set |= eAttendeeButton_More;
    }
    return set;
}

// A null item leaves the row as it was. The item is read only during the call and is not kept.
void RPanelAttendeeItem::updateFromItem(const QStandardItem *item, int width)
{
    if (!item)
        return;
    fill([item](int role) { return item->data(role); }, width);
}

// The same refill for callers that hold an index, such as one from a proxy model. An invalid index
// changes nothing.
void RPanelAttendeeItem::updateFromIndex(const QModelIndex &index, int width)
{
    if (!index.isValid())
        return;
    fill([&index](int role) { return index.data(role); }, width);
}

void RPanelAttendeeItem::fill(const std::function<QVariant(int)> &data, int width)
{
    const bool online = data(OnlineRole).toBool();
    const int special = data(SpecialTerminalRole).toInt();
    const bool waiting = data(WaitingRole).toBool();
    // The volume has to come before setAudioState. Both write AudioState, and for an open
    // microphone setAudioState keeps the level picture set here.
    setVolume(data(VoiceLevelRole).toInt());
    // setNameStyle reads this flag further down, so it has to be set first.
    m_waitingRow = waiting;
    if (!waiting) {
        m_attendeeIdentify->setText(suffixText(data(SelfRole).toBool(), data(ChairRole).toBool(),
                                               data(CoHostRole).toBool(), online, special));
    }
    setTerminalState(data(TerminalTypeRole).toInt(), online);
    setAttendeeName(data(Qt::DisplayRole).toString(), online, width);
    setNameStyle(online);
    // Offline rows and special terminals skip the audio and camera pictures. fill does not hide
    // those icons; setStateIconsVisible does that for such rows.
    if (special != 1 && online) {
        setAudioState(data(AudioStateRole).toInt(), data(HandUpRole).toBool());
        setCameraState(data(VideoStateRole).toInt());
    }
    // Only the mark is switched here. setSpecialState would also hide the camera icon and might
    // bring back the state frame.
    m_specialState->setVisible(special == 1);
    m_handup->setVisible(data(HandUpRole).toBool());
    slot_checkbox_clicked(data(CheckedRole).toBool());
    setIsFocusVideo(data(FocusVideoRole).toBool());
}

void RPanelAttendeeItem::setVolume(int level)
{
    setLook(m_muteState, "AudioState", volumePicture(level));
}

void RPanelAttendeeItem::setTerminalState(int terminalType, bool online)
{
    // A type that names no terminal reads as plainly online: left as it
    // was, the row showed the terminal of the row painted before it.
    const QString text = terminalText(online, terminalType);
    m_labelTerminal->setText(text.isEmpty() ? tr("[online]") : text);
}

void RPanelAttendeeItem::setAttendeeName(const QString &name, bool online, int width)
{
    const QFontMetrics metrics(m_attendeeName->font());
    // 300 pixels, scaled by the ratio, are kept free for the rest of the row. A width of 730
    // leaves the name 430 at ratio 1 and 280 at 1.5, and a row too narrow for that gives 0 instead
    // of a negative width. The label holds the shortened text, so read the full name from the
    // model.
    m_attendeeName->setText(
        metrics.elidedText(name, Qt::ElideRight, qMax(0, int(width - 300 * m_ratio))));
    setLook(m_attendeePic, "CurStyle", online ? 0 : 1);
}

void RPanelAttendeeItem::setNameStyle(bool online)
{
    // Waiting rows get the same look as offline ones, even when the person is online.
    const int look = online && !m_waitingRow ? 0 : 1;
    setLook(m_attendeeName, "CurStyle", look);
    setLook(m_attendeeIdentify, "CurStyle", look);
}

void RPanelAttendeeItem::setAudioState(int audioState, bool handUp)
{
    // A raised hand asks for the word: the microphone shows shut.
    if (handUp && audioState == 1)
        audioState = 2;
    // The property does not use the model's numbers: state 0 is written as 2 and state 2 as 0.
    // State 1 writes nothing, so the level from setVolume stays. With level 450 and state 1 the
    // property remains 6, but a raised hand turns the state into 2 and the property into 0.
    if (audioState == 0)
        m_muteState->setProperty("AudioState", 2);
    else if (audioState == 2)
        m_muteState->setProperty("AudioState", 0);
    repolish(m_muteState);
}

void RPanelAttendeeItem::setCameraState(int cameraState)
{
    // The numbers are swapped as for audio: 0 becomes 2, 1 stays 1, and any other value becomes 0.
    setLook(m_cameraState, "CameraState", cameraState == 0 ? 2 : cameraState == 1 ? 1 : 0);
}

// Stores the set but shows no button; that is left to showButtons.
void RPanelAttendeeItem::setButtonsByConfState(int audioState, bool online, bool bMaster,
                                               bool isSelf, bool isSpecial, bool bHaveFouse,
                                               bool bHaveShare, bool bChairMode, bool bRollaCall,
                                               bool selfIsCoHost)
{
    setButtons(buttonSet(audioState, online, bMaster, isSelf, isSpecial, bHaveFouse, bHaveShare,
                         bChairMode, bRollaCall, selfIsCoHost));
}

void RPanelAttendeeItem::setButtons(int buttons)
{
    // An unchanged set leaves the buttons alone, so refilling a row under the mouse does not make
    // them vanish.
    if (buttons == m_buttons)
        return;
    m_buttons = buttons;
    // All row buttons are hidden, not just those of the new set, or a button of the old set could
    // stay on screen. Allow, Reject and the check box are not in this mask and keep their state.
    setButtonsVisible(kRowButtons, false);
}

// Touches only the buttons whose bits are given, and the others stay as they are. A mask of More
// and Mute changes those two alone.
void RPanelAttendeeItem::setButtonsVisible(int buttons, bool visible)
{
    const struct
    {
        int bit;
        QWidget *widget;
    } all[] = {
        {eAttendeeButton_Mute, m_btnMute},     {eAttendeeButton_Unmute, m_btnUnmute},
        {eAttendeeButton_Rename, m_btnRename}, {eAttendeeButton_More, m_btnMore},
        {eAttendeeButton_Allow, m_btnAllow},   {eAttendeeButton_Reject, m_btnReject},
        {eAttendeeButton_Check, m_checkBox},
    };
    for (const auto &b : all) {
        if (buttons & b.bit)
            b.widget->setVisible(visible);
    }
    // No row offers Drop: the bit only ever hides its button.
    if ((buttons & eAttendeeButton_Drop) && !visible)
        m_btnDrop->hide();
}

void RPanelAttendeeItem::showButtons(bool show)
{
    // With an empty set there is nothing to put in place of the state icons, so they stay even
    // under the mouse.
    if (m_buttons != 0) {
        setButtonsVisible(m_buttons, show);
        rtraceLog(1, "RPanelAttendeeItem::showButtons::avStateFrame::visible:{0}", !show);
        m_avStateFrame->setVisible(!show);
    }
    // Kept even for an empty set, because showState uses it to tell whether the buttons hold the
    // place of the icons.
    m_buttonsShown = show;
}

void RPanelAttendeeItem::showState()
{
    // The frame comes back unless buttons really stand in its place, which takes both a shown
    // state and a set that is not empty. isHidden tells whether the frame itself was hidden,
    // whatever the state of its parents.
    if (m_avStateFrame->isHidden() && (!m_buttonsShown || m_buttons == 0)) {
        rtraceLog(1, "RPanelAttendeeItem::showState::avStateFrame::visible:{0}", true);
        m_avStateFrame->show();
    }
}

// An ordinary row swaps its icons for the buttons and ignores batchSelect. A waiting row shows
// Allow and Reject under the mouse, or, in batch selection, the check box instead of both.
void RPanelAttendeeItem::setHoverState(bool highlighted, bool waitingMode, bool batchSelect)
{
    if (!waitingMode) {
        setHoverStyle(highlighted);
        showButtons(highlighted);
        return;
    }
    if (batchSelect) {
        // The hover look is not updated in batch selection, so the row keeps the one it had.
        setAllowRejectVisible(false);
    } else {
        setHoverStyle(highlighted);
        setAllowRejectVisible(highlighted);
    }
    setCheckBoxVisible(batchSelect);
}

void RPanelAttendeeItem::setHoverStyle(bool highlighted)
{
    setLook(m_frame, "CurStyle", highlighted ? 1 : 0);
    setLook(m_page, "CurStyle", highlighted ? 1 : 0);
}

void RPanelAttendeeItem::setAllowRejectVisible(bool visible)
{
    m_btnAllow->setVisible(visible);
    m_btnReject->setVisible(visible);
}

void RPanelAttendeeItem::setCheckBoxVisible(bool visible)
{
    m_checkBox->setVisible(visible);
}

// Offline rows, special terminals and highlighted rows show neither icon. When highlighted, the
// buttons take their place.
void RPanelAttendeeItem::setStateIconsVisible(bool online, bool highlighted, bool isSpecial)
{
    if (!online || highlighted || isSpecial) {
        m_cameraState->hide();
        m_muteState->hide();
        return;
    }
    m_muteState->show();
    m_cameraState->show();
    // The icons lie inside the state frame, so showing them has no visible effect unless the frame
    // is shown too.
    showState();
}

void RPanelAttendeeItem::setApplyControlState(int value)
{
    // Of all values only 2 shows the mark, so any other one clears it.
    m_labelApplyCtr->setVisible(value == 2);
}

bool RPanelAttendeeItem::isMoreButtonVisible() const
{
    return !m_btnMore->isHidden();
}

void RPanelAttendeeItem::setTerminalVisible(const bool &visible)
{
    m_labelTerminal->setVisible(visible);
}

void RPanelAttendeeItem::setIsFocusVideo(bool bIsFouse)
{
    rtraceLog(1, "RPanelAttendeeItem::setIsFocusVideo::bIsFouse:{0}", bIsFouse);
    m_focusvideo->setVisible(bIsFouse);
}

void RPanelAttendeeItem::setSpecialState(bool special)
{
    m_specialState->setVisible(special);
    if (special) {
        // Passing false later does not bring the camera icon back; setStateIconsVisible does.
        m_cameraState->hide();
        showState();
    }
}

// Matches single values, so a mask that joins several buttons gives null, and callers have to
// allow for that.
QWidget *RPanelAttendeeItem::buttonOf(eButton b) const
{
    switch (b) {
    case eAttendeeButton_Mute:
        return m_btnMute;
    case eAttendeeButton_Unmute:
        return m_btnUnmute;
    case eAttendeeButton_Rename:
        return m_btnRename;
    case eAttendeeButton_Drop:
        return m_btnDrop;
    case eAttendeeButton_More:
        return m_btnMore;
    case eAttendeeButton_Allow:
        return m_btnAllow;
    case eAttendeeButton_Reject:
        return m_btnReject;
    case eAttendeeButton_Check:
        return m_checkBox;
    }
    return nullptr;
}

bool RPanelAttendeeItem::handShown() const
{
    // isHidden gives the mark's own state, so the answer holds even while the row or its window is
    // not on screen, where isVisible would be false. The other queries below work the same way.
    return !m_handup->isHidden();
}

bool RPanelAttendeeItem::specialShown() const
{
    return !m_specialState->isHidden();
}

bool RPanelAttendeeItem::focusShown() const
{
    return !m_focusvideo->isHidden();
}

bool RPanelAttendeeItem::applyControlShown() const
{
    return !m_labelApplyCtr->isHidden();
}

} // namespace Zq::RDaveVOView
