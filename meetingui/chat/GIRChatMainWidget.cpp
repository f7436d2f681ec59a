/*
 * Runs the chat window: a member list and search box on the left, the open conversation with its
 * input box on the right. m_current names the open conversation, 0 being the group; m_pages maps
 * that id to a page, and the stack shows one page at a time, with the group's at index 0. Incoming
 * text goes through receiveMessage and addMsgs to its page and may raise an unread mark; typed
 * text goes through slot_sendClicked, which adds the row itself and emits signal_sendMsg.
 * buildForm must run first, since the rest uses its widgets.
 */
#include "meetingui/chat/GIRChatMainWidget.h"

#include "meetingui/chat/GIRChatListWidget.h"
#include "meetingui/chat/GIRChatTextEdit.h"
#include "meetingui/mainwindow/MeetingPanelPlacement.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "platform/guikit/GIRLineEdit.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RPopupGuard.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipTitleBar.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStackedLayout>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// Truncates to whole pixels: 13 at ratio 1.5 is 19.5 and gives 19.
int scaled(int value, float ratio)
{
    return static_cast<int>(static_cast<float>(value) * ratio);
}

// The chat window's texts and buttons, written for ratio 1.0 and grown with
// the window on a wider screen: the window has no parent, so nothing of the
// meeting window's sheet reaches it. A part's border is outside the lengths
// a rule gives: the sizes held are the parts' whole sizes.
const char kWindowSheet[] = R"(
#GIRChatMainWidget { min-width: 640px; min-height: 556px; max-height: 556px; }
#GIRChatMainWidget QWidget { font-family: "Microsoft YaHei"; }
#GIRChatMainWidget QLabel { color: #303133; font-size: 13px; }
#GIRChatMainWidget #titlewidget { min-height: 35px; max-height: 35px; }
#GIRChatMainWidget #titlewidget QLabel#labelTitle { color: #303133; font-size: 14px; }
#GIRChatMainWidget QFrame#leftframe { min-width: 248px; max-width: 248px; }
#GIRChatMainWidget QListView#chatlistconView { min-width: 249px; max-width: 249px; }
#GIRChatMainWidget QFrame#allPeopleFrame { min-height: 56px; max-height: 56px; }
#GIRChatMainWidget #allPeoLabel { min-width: 40px; max-width: 40px; min-height: 40px;
  max-height: 40px; }
#GIRChatMainWidget QFrame#frame_5, #GIRChatMainWidget QWidget#chatMainWidget,
#GIRChatMainWidget QLabel#label_9 { min-width: 390px; max-width: 390px; }
#GIRChatMainWidget QLabel#nickNameLabel { font-size: 14px; }
#GIRChatMainWidget QLabel#fontLabel { color: #909399; font-size: 12px; }
#GIRChatMainWidget { background: #FFFFFF; border: 1px solid #E5E6E8; }
#GIRChatMainWidget #titlewidget { background: #FFFFFF; border-bottom: 1px solid #E5E6E8; }
#GIRChatMainWidget QFrame#leftframe { background: #FFFFFF; border: none;
  border-right: 1px solid #E5E6E8; }
#GIRChatMainWidget QAbstractScrollArea { background: #FFFFFF; border: none; outline: none; }
#GIRChatMainWidget QAbstractScrollArea > QWidget { background: #FFFFFF; }
#GIRChatMainWidget GIRChatListWidget, #GIRChatMainWidget QScrollArea#ScrollArea,
#GIRChatMainWidget QWidget#MainWidget { background: #FFFFFF; }
#GIRChatMainWidget QScrollArea#ScrollArea QScrollBar:vertical { background: transparent;
  width: 4px; margin: 0px; border: none; }
#GIRChatMainWidget QScrollArea#ScrollArea QScrollBar::handle:vertical { background: #b0bdc8;
  min-height: 30px; border-radius: 2px; }
#GIRChatMainWidget QScrollArea#ScrollArea QScrollBar::add-line:vertical,
#GIRChatMainWidget QScrollArea#ScrollArea QScrollBar::sub-line:vertical { height: 0px;
  border: none; }
#GIRChatMainWidget QScrollArea#ScrollArea QScrollBar::add-page:vertical,
#GIRChatMainWidget QScrollArea#ScrollArea QScrollBar::sub-page:vertical { background: none; }
#GIRChatMainWidget QLabel#allPeopleNameLabel { color: #303133; }
#GIRChatMainWidget QLineEdit#searchLineEdit { background: #FFFFFF; color: #303133;
  font-size: 13px; border: 1px solid #DCDFE6; border-radius: 14px; min-height: 28px;
  max-height: 28px; padding: 0px 4px; }
#GIRChatMainWidget QLineEdit#searchLineEdit:focus { border-color: #2576FF; }
#GIRChatMainWidget QTextEdit#contentTextEdit { background: #FFFFFF; color: #303133;
  font-size: 14px; border: 1px solid #DCDFE6; border-radius: 4px; min-width: 382px;
  max-width: 382px; min-height: 88px; max-height: 88px; }
#GIRChatMainWidget QTextEdit#contentTextEdit:focus { border-color: #2576FF; }
#GIRChatMainWidget QPushButton#clearPBtn { background: #FFFFFF; color: #303133;
  font-size: 13px; border: 1px solid #D9DDE4; border-radius: 4px; min-height: 26px;
  padding: 0px 12px; }
#GIRChatMainWidget QPushButton#clearPBtn:hover { color: #2576FF; border-color: #2576FF; }
#GIRChatMainWidget QPushButton#clearPBtn:pressed { background: #EDF3FF; }
#GIRChatMainWidget QFrame#sendFrame { background: rgba(96,144,255,1); border-radius: 4px;
  min-width: 80px; max-width: 80px; min-height: 28px; max-height: 28px; }
#GIRChatMainWidget QFrame#sendFrame QPushButton { background: transparent; color: #FFFFFF;
  font-size: 13px; border: none; padding: 0px; min-height: 28px; }
#GIRChatMainWidget QFrame#sendFrame QPushButton:hover { background: rgba(255, 255, 255, 40); }
#GIRChatMainWidget QPushButton#sendpushButton::menu-indicator { image: none; width: 0px; }
)";

// On a large screen the sheet's lengths grow by half; these few are the
// large sheet's own rather than the grown ones.
const char kLargeScreenSheet[] = R"(
#GIRChatMainWidget { min-width: 958px; max-width: 958px; min-height: 835px; max-height: 835px; }
#GIRChatMainWidget #titlewidget { min-height: 35px; max-height: 35px; }
#GIRChatMainWidget QFrame#leftframe { min-width: 372px; max-width: 372px; }
#GIRChatMainWidget QListView#chatlistconView { min-width: 375px; max-width: 375px; }
#GIRChatMainWidget QTextEdit#contentTextEdit { min-width: 382px; max-width: 382px;
  min-height: 133px; max-height: 133px; }
)";

// The green skin's send area.
const char kGreenSendSheet[] = R"(
#GIRChatMainWidget QFrame#sendFrame { background: rgba(52,165,81,1); }
)";
} // namespace

GIRChatMainWidget::GIRChatMainWidget(QWidget *parent)
    : QDialog(parent)
{
    // Creates the widgets that every later step of the constructor uses.
    buildForm();
    setWindowTitle(tr("Chats"));
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_ratio = Wendrill::displayRadio();
    // Read before the menu is filled, because the tick's place depends on it.
    m_enterSends = readEnterSend();

    m_title->setTitleText(tr("Chats"));
    m_title->setMinButtonVisible(false);
    // Minimise is handled on its own; any other button of the title bar closes the window.
    connect(m_title, &RTipTitleBar::signal_buttonClicked, this,
            [this](RTipTitleBar::eButtonFlags flag) {
                if (flag == RTipTitleBar::eMin)
                    showMinimized();
                else
                    close();
            });

    m_allPeople->setAllPeopleState(false);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ToolMenu"));
    RPopupGuard::guard(m_menu);
    m_enterAction = m_menu->addAction(QString());
    m_ctrlEnterAction = m_menu->addAction(QString());
    connect(m_enterAction, &QAction::triggered, this, &GIRChatMainWidget::slot_sendItemShotcut);
    connect(m_ctrlEnterAction, &QAction::triggered, this,
            &GIRChatMainWidget::slot_sendItemCShotcut);
    const QIcon check = QIcon::fromTheme(
        QStringLiteral("document-open"),
        QIcon(QStringLiteral(
            ":/defaultImage/Resources/image/skin/default/image/chat/select_icon.png")));
    // The tick is an icon held by one of the two entries at a time. The two menu slots move it
    // from one to the other and depend on one of them having it.
    m_enterAction->setIcon(m_enterSends ? check : QIcon());
    m_ctrlEnterAction->setIcon(m_enterSends ? QIcon() : check);
    m_sendMenuButton->setMenu(m_menu);

    // Key presses in the input box and clicks on the group entry are handled in eventFilter. The
    // entry's two labels are watched as well as its frame, because a press on a label is delivered
    // to the label first.
    m_input->installEventFilter(this);
    m_allPeopleFrame->installEventFilter(this);
    m_allPeople->installEventFilter(this);
    m_allPeopleName->installEventFilter(this);
    m_input->setContextMenuPolicy(Qt::NoContextMenu);
    m_search->setContextMenuPolicy(Qt::NoContextMenu);
    m_search->layoutUi(1);
    // Needs the two menu actions, so it comes after the menu is filled.
    retranslate();

    // The group page must be the first one added: other methods reach it as index 0 of the stack
    // and as key 0 of m_pages.
    m_stack = new QStackedLayout(m_chatMain);
    GIRChatListWidget *group = newPage();
    m_pages.insert(0, group);
    setMaxLength(288);

    // Connected after the setup above, so that filling the widgets does not set off these slots.
    connect(m_search, &QLineEdit::textChanged, this, &GIRChatMainWidget::slot_textChanged);
    connect(m_members, &RRtcChatListView::signal_currentRowChanged, this,
            &GIRChatMainWidget::slot_onItemClicked);
    connect(m_send, &QPushButton::clicked, this, &GIRChatMainWidget::slot_sendClicked);
    connect(m_clear, &QPushButton::clicked, this, &GIRChatMainWidget::slot_clearContent);
    connect(m_input, &QTextEdit::textChanged, this, &GIRChatMainWidget::slot_editTextChanged);
}

GIRChatMainWidget::~GIRChatMainWidget()
{
    if (m_confirm)
        m_confirm->deleteLater();
    if (m_tip)
        m_tip->deleteLater();
}

// Creates the widgets and layouts and applies the style sheet at the end. The constructor sets
// m_ratio after this call, so the ratio is read here separately.
void GIRChatMainWidget::buildForm()
{
    setObjectName(QStringLiteral("GIRChatMainWidget"));
    setAttribute(Qt::WA_StyledBackground);
    // Every size below grows with the screen's ratio, as the sheet's do.
    const float r = Wendrill::displayRadio();
    resize(scaled(582, r), scaled(520, r));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The window's title strip: the tool-window bar of the widget kit.
    m_title = new RTipTitleBar(this);
    m_title->setObjectName(QStringLiteral("titlewidget"));
    m_title->setFixedHeight(scaled(32, r));
    m_title->setDisplayRatio(r);
    outer->addWidget(m_title);
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    outer->addLayout(columns);

    auto *left = new QFrame(this);
    left->setObjectName(QStringLiteral("leftframe"));
    left->setFixedWidth(scaled(239, r));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    auto *searchRow = new QHBoxLayout;
    searchRow->setObjectName(QStringLiteral("horizontalLayout_13"));
    searchRow->addStretch();
    m_search = new GIRLineEdit(left);
    m_search->setObjectName(QStringLiteral("searchLineEdit"));
    m_search->setMaximumWidth(scaled(219, r));
    searchRow->addWidget(m_search);
    searchRow->addStretch();
    leftLayout->addLayout(searchRow);
    m_allPeopleFrame = new QFrame(left);
    m_allPeopleFrame->setObjectName(QStringLiteral("allPeopleFrame"));
    m_allPeopleFrame->setMaximumHeight(scaled(48, r));
    // At least its caption's line and margins, in either language's font
    // (the sheet's size): squeezed below that, the caption ran into the
    // member list under it.
    {
        QFont caption(QStringLiteral("Microsoft YaHei"));
        caption.setPixelSize(scaled(13, r));
        // With a font height of 17 at ratio 1.0 this gives 17 + 20 = 37. The qMin keeps the
        // minimum from passing the maximum of 48 set above.
        m_allPeopleFrame->setMinimumHeight(
            qMin(scaled(48, r), QFontMetrics(caption).height() + 2 * scaled(10, r)));
    }
    auto *allRow = new QHBoxLayout(m_allPeopleFrame);
    allRow->setObjectName(QStringLiteral("horizontalLayout_15"));
    allRow->setSpacing(scaled(10, r));
    m_allPeople = new GIRHeadPortraitLabel(m_allPeopleFrame);
    m_allPeople->setObjectName(QStringLiteral("allPeoLabel"));
    m_allPeopleName = new QLabel(m_allPeopleFrame);
    m_allPeopleName->setObjectName(QStringLiteral("allPeopleNameLabel"));
    allRow->addWidget(m_allPeople);
    allRow->addWidget(m_allPeopleName);
    allRow->addStretch();
    leftLayout->addWidget(m_allPeopleFrame);
    m_members = new RRtcChatListView(left);
    m_members->setObjectName(QStringLiteral("chatlistconView"));
    leftLayout->addWidget(m_members);
    columns->addWidget(left);

    auto *right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_6"));
    right->setSpacing(scaled(4, r));
    right->setContentsMargins(0, 0, 0, scaled(18, r));
    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("frame_5"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(scaled(20, r), scaled(20, r), scaled(16, r), scaled(10, r));
    m_nickName = new QLabel(header);
    m_nickName->setObjectName(QStringLiteral("nickNameLabel"));
    m_nickName->setMinimumHeight(scaled(26, r));
    // Member names are other people's input.
    m_nickName->setTextFormat(Qt::PlainText);
    m_clear = new QPushButton(header);
    m_clear->setObjectName(QStringLiteral("clearPBtn"));
    headerRow->addWidget(m_nickName);
    headerRow->addStretch();
    headerRow->addWidget(m_clear);
    right->addWidget(header);
    m_chatMain = new QWidget(this);
    m_chatMain->setObjectName(QStringLiteral("chatMainWidget"));
    // The stretch factor gives this area the column's spare height, while the header and the input
    // rows keep their own.
    right->addWidget(m_chatMain, 1);
    auto *line = new QLabel(this);
    line->setObjectName(QStringLiteral("label_9"));
    // A label one pixel high serves as the dividing line above the input box.
    line->setMaximumHeight(1);
    right->addWidget(line);
    auto *inputRow = new QHBoxLayout;
    // The box's fixed width after this margin fills the column: it stays
    // inside the window's edge and is seen whole.
    inputRow->setContentsMargins(scaled(6, r), 0, 0, 0);
    m_input = new GIRChatTextEdit(this);
    m_input->setObjectName(QStringLiteral("contentTextEdit"));
    m_input->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputRow->addWidget(m_input);
    right->addLayout(inputRow);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(scaled(20, r));
    bottom->setContentsMargins(0, 0, scaled(20, r), 0);
    // The stretch pushes the counter and the send area to the right edge.
    bottom->addStretch();
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("fontLabel"));
    bottom->addWidget(m_counter);
    auto *sendFrame = new QFrame(this);
    sendFrame->setObjectName(QStringLiteral("sendFrame"));
    auto *sendRow = new QHBoxLayout(sendFrame);
    sendRow->setContentsMargins(0, 0, 0, 0);
    sendRow->setSpacing(0);
    m_send = new QPushButton(sendFrame);
    m_send->setObjectName(QStringLiteral("sendPBtn"));
    m_send->setMinimumSize(scaled(58, r), scaled(28, r));
    m_send->setMaximumWidth(scaled(60, r));
    auto *separator = new QLabel(sendFrame);
    separator->setObjectName(QStringLiteral("label_10"));
    separator->setMaximumSize(1, scaled(20, r));
    separator->setStyleSheet(QStringLiteral("background-color: rgba(255,255,255,51);"));
    m_sendMenuButton = new QPushButton(sendFrame);
    m_sendMenuButton->setObjectName(QStringLiteral("sendpushButton"));
    // What the send area's fixed width leaves beside the Send button.
    m_sendMenuButton->setMaximumWidth(scaled(28, r));
    // The send-key menu's arrow, white on the send area's blue.
    {
        const QSize arrow(scaled(14, r), scaled(14, r));
        m_sendMenuButton->setIcon(RSkinIcon::icon(
            QStringLiteral("meeting-chevron-down"), arrow,
            {QColor(Qt::white), QColor(Qt::white), QColor(0xDC, 0xE6, 0xFF), QColor()}));
        m_sendMenuButton->setIconSize(arrow);
    }
    sendRow->addWidget(m_send);
    sendRow->addWidget(separator);
    sendRow->addWidget(m_sendMenuButton);
    bottom->addWidget(sendFrame);
    right->addLayout(bottom);
    columns->addLayout(right, 1);

    allRow->setContentsMargins(scaled(18, r), 0, 0, 0);
    // The spacers on either side centre the search box.
    searchRow->setContentsMargins(0, scaled(10, r), 0, scaled(8, r));
    // 1.5 is exact in a float, so the comparison is reliable. Any other ratio uses the sheet with
    // its lengths as written.
    const bool large = r == 1.5f;
    // The order of the parts matters: between rules of equal weight the later one wins, so the
    // large-screen lengths and the green send area must follow the base sheet to override it.
    QString sheet =
        Zq::RDaveVOView::scaledStyleSheet(QString::fromLatin1(kWindowSheet), large ? 1.5 : 1.0);
    if (large)
        sheet += QString::fromLatin1(kLargeScreenSheet);
    if (Wendrill::getAppUiStyleQss() == QLatin1String("green"))
        sheet += QString::fromLatin1(kGreenSendSheet);
    setStyleSheet(sheet);
}

// Adds the page to the stack but neither shows it nor records it. The caller must put it into
// m_pages under the conversation's id, or it can't be found again.
GIRChatListWidget *GIRChatMainWidget::newPage()
{
    auto *page = new GIRChatListWidget(this);
    m_stack->addWidget(page);
    return page;
}

// Null while there is no stack or the stack is empty, so callers test the result.
GIRChatListWidget *GIRChatMainWidget::shownPage() const
{
    return m_stack ? qobject_cast<GIRChatListWidget *>(m_stack->currentWidget()) : nullptr;
}

QString GIRChatMainWidget::settingsFile()
{
    return Wendrill::getAppPath() + QDir::separator() + QStringLiteral("config/zqapp.ini");
}

bool GIRChatMainWidget::readEnterSend()
{
    Wendrill::RIniSettings settings(settingsFile());
    settings.setIniCodec("UTF-8");
    // Without a stored choice Enter sends, as a user of any chat expects;
    // Ctrl+Enter only is the other entry of the send-key menu.
    return settings.value(QStringLiteral("/chat/entersend"), true).toBool();
}

// Writes the choice out at once with sync, so the next readEnterSend finds it in the file.
void GIRChatMainWidget::writeEnterSend(bool enterSends)
{
    Wendrill::RIniSettings settings(settingsFile());
    settings.setIniCodec("UTF-8");
    settings.setValue(QStringLiteral("/chat/entersend"), enterSends);
    settings.sync();
}

// Sets the fixed captions again; switchToGroupChat calls it too, so they are refreshed whenever
// the group view opens.
void GIRChatMainWidget::retranslate()
{
    m_allPeopleName->setText(tr("All participants"));
    m_clear->setText(tr("Clear chats"));
    m_send->setText(tr("Send"));
    m_search->setToolTip(tr("search"));
    m_search->setPlaceholderText(tr("search"));
    m_enterAction->setText(tr("Press Enter to send the message"));
    m_ctrlEnterAction->setText(tr("Press Ctrl+Enter to send the message"));
}

// Called with 1 for the group view and 0 for a member's conversation. Changing a dynamic property
// does not restyle a widget by itself, so the style is set again for rules on that property to be
// applied.
void GIRChatMainWidget::setOfflineState(int state)
{
    m_allPeopleFrame->setProperty("offlineState", state);
    m_allPeopleFrame->setStyle(QApplication::style());
}

// Returns to the group page and drops the draft and the search. It neither emits
// signal_itemChanged nor touches the group's unread picture; callers that need those do them
// themselves.
void GIRChatMainWidget::switchToGroupChat()
{
    setOfflineState(1);
    m_nickName->setText(tr("All participants"));
    m_title->setTitleText(tr("Chats"));
    retranslate();
    if (m_stack)
        m_stack->setCurrentIndex(0);
    m_current = 0;
    m_input->clear();
    // Clearing a non-empty search emits textChanged, so slot_textChanged filters the list again
    // with an empty text.
    m_search->clear();
    // No member row stays current. slot_onItemClicked ignores an invalid index, so this does not
    // open a conversation.
    m_members->setCurrentIndex(QModelIndex());
}

// Returns whether the message reached a page. A group message that did is also remembered in
// m_groupPending, which showEvent reads.
bool GIRChatMainWidget::receiveMessage(int userId, const QString &text, bool isGroup)
{
    const bool shown = addMsgs(userId, text, isGroup);
    if (isGroup && shown)
        m_groupPending = true;
    return shown;
}

// Finds the sender's row, picks the page and appends the message to it. An empty text or a sender
// who is not in the member list adds nothing and returns false.
bool GIRChatMainWidget::addMsgs(int userId, const QString &text, bool isGroup)
{
    qDebug() << "GIRChatMainWidget::addMsgs::" << text.size() << "characters";
    // A hidden window counts as having the group open, so a private message is marked unread even
    // if its conversation was the last one shown.
    if (!isVisible())
        m_current = 0;
    // Nothing to show, so nothing to mark unread.
    if (!m_stack || text.isEmpty())
        return false;
    RChatMemberModel *model = m_members->model();
    GIRChatListWidget *target = nullptr;
    QString name;
    int sender = userId;
    if (isGroup) {
        // The two lookups use different ids of a member. A group sender is tried by the first and
        // then by the second.
        QModelIndex row = m_members->indexBySuid(userId);
        if (!row.isValid())
            row = m_members->indexById(userId);
        if (!row.isValid())
            return false;
        name = row.data(Qt::DisplayRole).toString();
        target = m_pages.value(0);
        // The red picture is raised while a member's conversation is open; with the group page
        // open the message is in view already.
        if (m_current != 0 && !isHidden())
            m_allPeople->setAllPeopleState(true);
    } else {
        const QModelIndex row = m_members->indexById(userId);
        if (!row.isValid())
            return false;
        name = row.data(Qt::DisplayRole).toString();
        // Pages are keyed by this role's value, not by the id that came in. If id 7 finds a row
        // whose value is 42, the message belongs to page 42.
        sender = row.data(MemberSuidRole).toInt();
        // The conversation is open, so its page is used directly and no unread mark is set.
        if (sender == m_current) {
            target = shownPage();
        } else {
            // A page is made on the first message or the first click, whichever comes first, and
            // reused from then on.
            if (!m_pages.contains(sender))
                m_pages.insert(sender, newPage());
            model->setData(row, 1, MemberUnreadRole);
            target = m_pages.value(sender);
            update();
        }
    }
    // Reached when no page is recorded for the conversation; the message then counts as not shown.
    if (!target)
        return false;
    target->insertWidget(sender, name, QString(), false, text.trimmed(), false);
    return true;
}

// Goes back to the group and reports it as conversation 0. Pass true to keep the red unread
// picture through the reset.
void GIRChatMainWidget::resetChat(bool keepGroupMark)
{
    switchToGroupChat();
    emit signal_itemChanged(0);
    if (!keepGroupMark)
        m_allPeople->setAllPeopleState(false);
}

// Opens a member's conversation: records and reports its id, clears its unread mark, shows its
// name and brings its page to the front.
void GIRChatMainWidget::slot_onItemClicked(const QModelIndex &current, const QModelIndex &)
{
    RChatMemberModel *model = m_members->model();
    // An invalid index arrives when the list's selection is cleared, as switchToGroupChat and
    // removeMember do. The current conversation must not change then.
    if (!model || !current.isValid() || current.model() != model)
        return;
    const int id = current.data(MemberSuidRole).toInt();
    // m_selected and m_current start out equal here. Going back to the group resets m_current to 0
    // and leaves m_selected, which addMember and renameMember compare with.
    m_selected = id;
    emit signal_itemChanged(id);
    m_current = id;
    model->setData(current, 0, MemberUnreadRole);
    // The name is cut to 196 pixels, 294 at ratio 1.5, which leaves room for the clear button
    // beside it.
    m_nickName->setText(m_nickName->fontMetrics().elidedText(
        current.data(Qt::DisplayRole).toString(), Qt::ElideRight, scaled(196, m_ratio)));
    setOfflineState(0);
    if (!m_pages.contains(id))
        m_pages.insert(id, newPage());
    m_stack->setCurrentWidget(m_pages.value(id));
    // A draft belongs to the conversation it was typed in and is dropped on a change, so it can't
    // go to another member by mistake.
    m_input->clear();
}

// Handles the send key in the input box and clicks on the group entry, and passes the other events
// on to QDialog.
bool GIRChatMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        qDebug() << "Ate key press" << key->key();
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // With m_enterSends set, Enter sends whatever modifiers are held; otherwise Ctrl must be
        // down. Both the main Enter key and the keypad's count.
        if (enter && (m_enterSends || (key->modifiers() & Qt::ControlModifier))) {
            slot_sendClicked();
            // The key is consumed, so no line break is left in the box that was just emptied.
            return true;
        }
        // Other keys go on to the input box, including a plain Enter while Ctrl+Enter is the send
        // key.
        return false;
    }
    if ((watched == m_allPeopleFrame || watched == m_allPeople || watched == m_allPeopleName) &&
        event->type() == QEvent::MouseButtonPress) {
        switchToGroupChat();
        // Opening the group means its messages are seen, so the red picture goes back to the
        // normal one. The press itself is not consumed.
        m_allPeople->setAllPeopleState(false);
        m_current = 0;
        emit signal_itemChanged(0);
    }
    return QDialog::eventFilter(watched, event);
}

// Sends the typed text to the open conversation. A member must still be in the list and online,
// and the text must hold more than white space; the group needs just the text.
void GIRChatMainWidget::slot_sendClicked()
{
    bool maySend = true;
    bool group = true;
    QString name;
    if (m_current != 0) {
        const QModelIndex row = m_members->indexBySuid(m_current);
        // The member's row is gone: nothing is sent and the typed text stays in the box.
        if (!row.isValid())
            return;
        name = row.data(Qt::DisplayRole).toString();
        maySend = row.data(MemberOnlineRole).toBool();
        group = false;
    }
    if (!maySend) {
        m_input->clear();
        showTip(name + tr("has left the meeting"));
        return;
    }
    // Read before the box is cleared. Clearing also runs slot_editTextChanged, which sets the
    // counter back to 0.
    const QString text = m_input->toPlainText();
    m_input->clear();
    if (text.trimmed().isEmpty()) {
        showTip(tr("Blank messages cannot be send"));
        return;
    }
    // Our own message is shown at once, before it is handed on for sending, and no result is
    // awaited. The row gets the trimmed text, while the text that leaves keeps its outer spaces
    // and line breaks.
    if (GIRChatListWidget *page = shownPage())
        page->insertWidget(m_localId, m_localName, QString(), true, text.trimmed(), group);
    // The id is 0 with type 1 for the group, or the member's id with type 0 for a private message.
    escapeAndSend(m_current, group ? 1 : 0, text);
}

void GIRChatMainWidget::escapeAndSend(int conversation, int type, const QString &text)
{
    // The chat component writes the message JSON from the raw text; quoting
    // here would double it, so the text leaves as typed.
    QString message = text;
    emit signal_sendMsg(conversation, type, message);
}

// One tip dialog is created on first use and then reused with a new text, so a second tip replaces
// the first.
void GIRChatMainWidget::showTip(const QString &text)
{
    if (!m_tip) {
        m_tip = new RTipDialog(this, 0);
        m_tip->setLevel(3);
    }
    m_tip->setTipMessage(text);
    m_tip->show();
    // Emitted on each showing, with the window id of the tip and true.
    emit signal_appendExcludedWin(m_tip->winId(), true);
}

void GIRChatMainWidget::slot_sendItemShotcut(bool)
{
    // Takes the tick from whichever entry holds it. If Enter is chosen while already ticked, the
    // Ctrl+Enter entry has no icon and the tick is taken from the Enter entry itself, so it isn't
    // lost.
    const QIcon check =
        m_ctrlEnterAction->icon().isNull() ? m_enterAction->icon() : m_ctrlEnterAction->icon();
    m_enterAction->setIcon(check);
    m_ctrlEnterAction->setIcon(QIcon());
    // The flag changes the behaviour of the next key press; the call below keeps the choice for
    // the next start.
    m_enterSends = true;
    writeEnterSend(true);
}

void GIRChatMainWidget::slot_sendItemCShotcut(bool)
{
    // The same move in the other direction: the tick is read before either icon is changed,
    // because setting an empty icon first would lose it.
    const QIcon check =
        m_enterAction->icon().isNull() ? m_ctrlEnterAction->icon() : m_enterAction->icon();
    m_ctrlEnterAction->setIcon(check);
    m_enterAction->setIcon(QIcon());
    m_enterSends = false;
    writeEnterSend(false);
}

// Asks before clearing. The box is made and connected once, so repeated use does not stack up
// connections and run slot_clear several times for one click.
void GIRChatMainWidget::slot_clearContent()
{
    if (!m_confirm) {
        m_confirm = new RConfirmBox(this);
        m_confirm->setWindowModality(Qt::ApplicationModal);
        m_confirm->setCancleButtonText(tr("Cancel"));
        m_confirm->setOkButtonText(tr("Confirm"));
        connect(m_confirm, &RConfirmBox::okButtonClicked, this, &GIRChatMainWidget::slot_clear);
        connect(m_confirm, &RConfirmBox::cancleButtonClicked, this,
                &GIRChatMainWidget::slot_notclear);
    }
    // Set on each call, unlike the button captions, which are set when the box is made.
    m_confirm->setTitleText(tr("Hint"));
    m_confirm->setMessageText(tr("Confirm clearance?"));
    // Over the meeting window, centred on it, like the meeting's other
    // boxes, and brought forward with it.
    Zq::RDaveVOView::showBoxOver(m_confirm, m_meetingWindow);
    emit signal_appendExcludedWin(m_confirm->winId(), true);
}

// Clears the page that is in front when the user confirms. Other conversations and the member list
// are left alone.
void GIRChatMainWidget::slot_clear()
{
    if (GIRChatListWidget *page = shownPage())
        page->clearList();
}

// Nothing was changed before the question, so there is nothing to undo on a refusal.
void GIRChatMainWidget::slot_notclear() {}

// Empties the whole window: members, private pages and the group's messages. The group page object
// itself is kept, because it must remain index 0 of the stack.
void GIRChatMainWidget::clearAllChats()
{
    m_members->clearMembers();
    GIRChatListWidget *group = m_pages.value(0);
    // The map is emptied before the pages are deleted, so no entry is left pointing to a deleted
    // page.
    m_pages.clear();
    m_pages.insert(0, group);
    m_groupPending = false;
    // Removing index 1 moves the next page into its place, so the index stays the same: a stack of
    // four takes three passes. Walking the stack and not the map also catches pages that
    // clearCache has dropped from the map.
    while (m_stack->count() > 1) {
        QWidget *page = m_stack->widget(1);
        m_stack->removeWidget(page);
        // removeWidget takes the page out of the layout without deleting it, so it is deleted
        // separately.
        page->deleteLater();
    }
    if (group)
        group->clearList();
    m_stack->setCurrentIndex(0);
    switchToGroupChat();
}

// A visible confirmation box is reported again with false, the counterpart of the true sent by
// slot_clearContent. Popups that were never created are skipped.
void GIRChatMainWidget::hidePopups()
{
    if (m_confirm && m_confirm->isVisible()) {
        m_confirm->hide();
        emit signal_appendExcludedWin(m_confirm->winId(), false);
    }
    if (m_tip && m_tip->isVisible())
        m_tip->hide();
}

// Forgets the private pages by id but leaves them in the stack. The next message or click for such
// a member finds no entry and gets a new, empty page.
void GIRChatMainWidget::clearCache()
{
    // The group page stays: it is page 0 of the stack for good.
    GIRChatListWidget *group = m_pages.value(0);
    m_pages.clear();
    if (group)
        m_pages.insert(0, group);
    m_groupPending = false;
}

// The id and name are used for our own rows in slot_sendClicked; the id also lets renameMember
// recognise us.
void GIRChatMainWidget::setLocalUser(int userId, const QString &name)
{
    m_localId = userId;
    m_localName = name;
}

void GIRChatMainWidget::setMemberList(const QList<RChatUserInfo> &members)
{
    m_members->setMembers(members);
    update();
}

// Measures with the pixel size the sheet gives the name label, 14 before scaling. A width of 196
// becomes a limit of 294 at ratio 1.5; a shorter text is returned unchanged.
QString GIRChatMainWidget::elideName(const QString &text, int width) const
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(scaled(14, m_ratio));
    const QFontMetrics fm(font);
    const int limit = scaled(width, m_ratio);
    return fm.horizontalAdvance(text) >= limit ? fm.elidedText(text, Qt::ElideRight, limit) : text;
}

// Adds the member or updates the existing row, then brings the header name and the search result
// into line with it.
void GIRChatMainWidget::addMember(const RChatUserInfo &member)
{
    m_members->addOrUpdateMember(member);
    // The name is read again only where it shows: a large room's joins come
    // by the thousand, with neither a search nor the member's conversation.
    const QString search = m_search->text();
    if (member.userId == m_selected || !search.isEmpty()) {
        const QString name = QString::fromStdString(member.name);
        if (member.userId == m_selected)
            m_nickName->setText(elideName(name, 196));
        // The same case-insensitive match as the list's own filter.
        if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive))
            m_members->setMemberHidden(member.userId, true);
    }
    update();
}

// Updates the name in the list, in the header if that member was opened last, and for ourselves in
// later rows. Rows already in a page keep the name they were made with.
void GIRChatMainWidget::renameMember(int userId, const std::string &name)
{
    const QString text = QString::fromStdString(name);
    if (userId == m_localId)
        m_localName = text;
    m_members->updateMemberName(userId, text);
    if (userId == m_selected)
        m_nickName->setText(
            m_nickName->fontMetrics().elidedText(text, Qt::ElideRight, scaled(196, m_ratio)));
    update();
}

// The row and the page stay, unlike in removeMember, so the conversation can still be read.
void GIRChatMainWidget::setMemberOffline(int userId)
{
    m_members->setMemberOnline(userId, false);
    update();
}

// Deletes the member's page and row and puts the window back on the group. Returns false, with
// nothing changed, when the member is not in the list.
bool GIRChatMainWidget::removeMember(int userId)
{
    if (!m_members->model() || !m_members->indexBySuid(userId).isValid())
        return false;
    // Id 0 is excluded because it is the group's key, and that page must survive. A member without
    // a conversation has no page and just loses the row.
    if (GIRChatListWidget *page = m_pages.value(userId); page && userId != 0) {
        m_stack->removeWidget(page);
        page->deleteLater();
        m_pages.remove(userId);
    }
    m_stack->setCurrentIndex(0);
    // No row current while the row goes, or its neighbour would be opened.
    m_members->setCurrentIndex(QModelIndex());
    setOfflineState(1);
    m_nickName->setText(tr("All participants"));
    m_allPeople->setAllPeopleState(false);
    // Set before the signal, so a listener that calls back finds the group as the open
    // conversation.
    m_current = 0;
    // Carries the removed member's id, not the 0 sent when the user goes to the group.
    emit signal_itemChanged(userId);
    return m_members->removeMemberRow(userId);
}

void GIRChatMainWidget::focusInput()
{
    m_input->setFocus();
}

// The path is taken relative to the application's folder; an empty one leaves the logo as it is.
void GIRChatMainWidget::setTitleLogo(const QString &iconPath)
{
    if (iconPath.isEmpty())
        return;
    const QString file = Wendrill::getAppPath() + QLatin1Char('/') + iconPath;
    const QString size =
        m_ratio == 1.0f
            ? QStringLiteral(
                  "min-width: 14px; max-width: 14px; min-height: 15px; max-height: 15px;")
            : QStringLiteral(
                  "min-width: 21px; min-height: 21px; max-width: 22px; max-height: 22px;");
    // Appended to the current sheet, because setStyleSheet replaces the whole text and the
    // window's other rules would be lost. After a second call the later rule wins.
    setStyleSheet(
        styleSheet() +
        QStringLiteral("\nQDialog#GIRChatMainWidget QWidget#titlewidget  QLabel#labelLogo "
                       "{ image: url(%1); %2 }")
            .arg(file, size));
}

// The limit counts QString units, in which a character outside the basic plane takes two. The
// counter is written with 0 typed, which matches the empty box at construction.
void GIRChatMainWidget::setMaxLength(int n)
{
    m_limit = n;
    // "typed/limit"; the Chinese adds its counter word.
    m_counter->setText(tr("%1/%2").arg(0).arg(n));
    m_input->setPasteLimit(n);
}

// Runs on each change of the input: cuts a text over the limit and then updates the counter.
void GIRChatMainWidget::slot_editTextChanged()
{
    QString text = m_input->toPlainText();
    int count = text.size();
    if (count > m_limit) {
        // Never between the two halves of a surrogate pair: a lone half
        // would leave as a replacement character.
        int keep = m_limit;
        // With a limit of 288 and a pair at indexes 287 and 288, the cut falls at 287 and the
        // whole character goes. Reading index keep is in range because the text is longer than the
        // limit.
        if (keep > 0 && text.at(keep - 1).isHighSurrogate() && text.at(keep).isLowSurrogate())
            --keep;
        text.truncate(keep);
        // Without the blocker, setPlainText would emit textChanged and enter this slot again.
        const QSignalBlocker block(m_input);
        m_input->setPlainText(text);
        // setPlainText puts the cursor at the start; it is moved to the end so that typing goes on
        // after the kept text.
        QTextCursor cursor = m_input->textCursor();
        cursor.movePosition(QTextCursor::End);
        m_input->setTextCursor(cursor);
        count = keep;
    }
    m_counter->setText(tr("%1/%2").arg(count).arg(m_limit));
}

void GIRChatMainWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Must be tested before switchToGroupChat below, which sets m_current to 0.
    if (m_groupPending && m_current != 0 && !isHidden())
        m_allPeople->setAllPeopleState(true);
    update();
    // Each showing starts in the group view, with the draft and the search cleared.
    switchToGroupChat();
}

// Narrows the member list on each change of the search box; the open conversation is not affected.
void GIRChatMainWidget::slot_textChanged(const QString &text)
{
    m_members->filterMembers(text);
}
