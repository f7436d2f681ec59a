/*
 * Builds a pop-up of action buttons for one participant, decides which of them show, sizes the
 * window to them and reports the click. The buttons come from two sources: a fixed table, turned
 * into buttons once by the constructor, and the dictionary list, rebuilt by setDictionaryInfo.
 * setAttendeeActions has to follow setDictionaryInfo, since new dictionary buttons start hidden
 * and their presence decides whether the fixed invitations show. Visibility and height both rest
 * on fixedEntryShown, so they agree. Showing the menu starts the hide timer, and hiding it passes
 * through hideEvent, which tells the owner.
 */
#include "meetingui/participants/RPanelAttendeeMenu.h"

#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// One row of the table that the constructor turns into a button. The strings are literals, so the
// pointers stay valid for the click handlers that keep them.
struct Entry
{
    // Both the key in m_buttons and the bit tested against the offered flags, so two entries must
    // not share a value.
    eAttendeeAction action;
    const char *name;
    // Looked up by the constructor in the context "RPanelAttendeeMenu". The marks in the table
    // must name the same context, or the lookup misses and the source text shows.
    const char *text;
    // The debug line written after the click.
    const char *label;
    QSizePolicy::Policy vertical;
    // True keeps QPushButton's own size policy, and vertical is then not read.
    bool defaultPolicy;
    // The hidden separator the form puts below the entry (none: empty).
    const char *line;
};

// The form's entries, top to bottom.
const Entry kEntries[] = {
    {eAttendeeAction_SetFocus, "ymenu_btnSetFocus",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "设为焦点"), "setFocus:", QSizePolicy::Preferred,
     false, "line_7"},
    {eAttendeeAction_CancelFocus, "ymenu_btnCancelFocus",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "取消焦点"), "btnCancelFocus:", QSizePolicy::Preferred,
     false, "line_8"},
    {eAttendeeAction_SelectVideo, "ymenu_btnselectvideo",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "选看视频"), "btnselectvideo:", QSizePolicy::Preferred,
     false, "line_10"},
    {eAttendeeAction_CancelSelectVideo, "ymenu_btncancelselectvideo",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "取消选看"),
     "btncancelselectvideo:", QSizePolicy::Preferred, false, "line_12"},
    {eAttendeeAction_CtrCamera, "ymenu_btnCtrCamera",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "控制摄像头"), "btnCtrCamera:", QSizePolicy::Expanding,
     false, ""},
    {eAttendeeAction_StopCtrCamera, "ymenu_btnStopCtrCamera",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "停止控制摄像头"),
     "btnStopCtrCamera:", QSizePolicy::Expanding, false, ""},
    {eAttendeeAction_CancelApplication, "ymenu_btnCancelApplication",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "取消申请"),
     "btnCancelApplication:", QSizePolicy::Expanding, false, ""},
    {eAttendeeAction_SetAsMaster, "ymenu_btnSetAsMaster",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "设为主持人"), "setasMaster:", QSizePolicy::Preferred,
     false, ""},
    {eAttendeeAction_SetCoHost, "ymenu_btnSetCoHost",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "设为联席主持人"),
     "btnSetCoHost:", QSizePolicy::Preferred, true, ""},
    {eAttendeeAction_CancelCoHost, "ymenu_btnCancelCoHost",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "收回联席主持人权限"),
     "btnCancelCoHost:", QSizePolicy::Preferred, true, "line"},
    {eAttendeeAction_CameraControl, "ymenu_btncameracortol",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "镜头控制"),
     "btncameracortol:", QSizePolicy::Preferred, false, "line_11"},
    {eAttendeeAction_Invite, "ymenu_btnInvite", QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "呼叫"),
     "btnInvite:", QSizePolicy::Preferred, false, "line_2"},
    {eAttendeeAction_PhoneInvite, "ymenu_btnPhoneInvite",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "短信邀请"), "btnPhoneInvite:", QSizePolicy::Preferred,
     false, "line_3"},
    {eAttendeeAction_EmailInvite, "ymenu_btnEmailInvite",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "邮件邀请"), "btnEmailInvite:", QSizePolicy::Preferred,
     false, "line_4"},
    {eAttendeeAction_Drop, "ymenu_btnDrop", QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "移除"),
     "btnDrop:", QSizePolicy::Preferred, false, "line_5"},
    {eAttendeeAction_DropAudience, "ymenu_btndropAudient",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "移为观众"), "btndropAudient:", QSizePolicy::Preferred,
     true, "line_13"},
    {eAttendeeAction_ChangeName, "ymenu_btnChangeName",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "改名"), "btnChangeName:", QSizePolicy::Preferred,
     false, "line_6"},
    {eAttendeeAction_AddWait, "ymenu_btnAddWait",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "加入等候区"), "btnAddWait:", QSizePolicy::Preferred,
     false, "line_9"},
    {eAttendeeAction_RefuseApplySpeech, "ymenu_btnRefusApplySpeech",
     QT_TRANSLATE_NOOP("RPanelAttendeeMenu", "拒绝举手发言"),
     "btnRefusApplySpeech:", QSizePolicy::Preferred, false, ""},
};

// Entries that give way to the dictionary's buttons as soon as there is one.
constexpr int kInvitations =
    eAttendeeAction_Invite | eAttendeeAction_PhoneInvite | eAttendeeAction_EmailInvite;
// Entries that need the camera setting from the ini file as well as their bit.
constexpr int kCameraControl =
    eAttendeeAction_CtrCamera | eAttendeeAction_StopCtrCamera | eAttendeeAction_CancelApplication;

// Covers the fields the buttons are built from (name, source type, status, display) and the ids. A
// difference in one of them makes setDictionaryInfo rebuild.
bool sameEntry(const rudvane::RDictionaryInfo &a, const rudvane::RDictionaryInfo &b)
{
    return a.syncName == b.syncName && a.isDefault == b.isDefault && a.sourceType == b.sourceType &&
           a.compId == b.compId && a.id == b.id && a.dataStatus == b.dataStatus &&
           a.isDisplay == b.isDisplay;
}

} // namespace

// Makes the fixed buttons hidden, so nothing shows until setAttendeeActions picks from them. A
// ratio of 0 or less, such as the default -1, takes the display's own.
RPanelAttendeeMenu::RPanelAttendeeMenu(QWidget *parent, float ratio)
    : QWidget(parent)
{
    // A queued connection can carry the action only if its type is registered under the name the
    // signal uses.
    qRegisterMetaType<Zq::RDaveVOView::eAttendeeAction>("Zq::RDaveVOView::eAttendeeAction");
    setObjectName(QStringLiteral("RPanelAttendeeMenu"));
    setWindowTitle(QStringLiteral("Form"));
    setAttribute(Qt::WA_StyledBackground);
    // Just a first size; resizeToEntries replaces it with a fixed one.
    resize(101, 445);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("ymenu_menuframe"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    m_mainLayout = new QVBoxLayout(m_frame);
    m_mainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 2, 2, 2);

    m_ratio = ratio > 0 ? ratio : Wendrill::displayRadio();
    // Qt::Tool makes this a window of its own although it has a parent, so it can stand outside
    // the parent's area while the parent still owns it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);

    // A QTimer repeats unless told otherwise, so the timeout slot and hideEvent stop it.
    m_hideTimer = new QTimer(this);
    m_hideTimer->setInterval(kHideAfterMs);
    connect(m_hideTimer, &QTimer::timeout, this, &RPanelAttendeeMenu::slot_hideTimeout);

    QList<QFrame *> lines;
    for (const Entry &e : kEntries) {
        auto *b =
            new QPushButton(QCoreApplication::translate("RPanelAttendeeMenu", e.text), m_frame);
        const QString name = QString::fromLatin1(e.name);
        b->setObjectName(name);
        b->setAccessibleName(name);
        b->setFlat(true);
        if (!e.defaultPolicy)
            b->setSizePolicy(QSizePolicy::Minimum, e.vertical);
        b->hide();
        m_mainLayout->addWidget(b);
        m_buttons.insert(e.action, b);
        const eAttendeeAction action = e.action;
        const char *label = e.label;
        connect(b, &QPushButton::clicked, this, [this, action, label] {
            // Set before the signal goes out, because the owner reads isDropToAudience while it
            // handles the action. Other actions leave the value as it was.
            if (action == eAttendeeAction_DropAudience)
                m_dropToAudience = true;
            else if (action == eAttendeeAction_Drop)
                m_dropToAudience = false;
            // The owner acts while the menu is still up, so a dialog it opens
            // stands over the menu.
            emit signal_attendeeActionTriggered(action);
            qDebug() << label;
            close();
        });
        // An empty name means no separator. Those made here are hidden after the loop; hidden
        // widgets take no room in the layout, so resizeToEntries leaves them out of the height.
        if (*e.line) {
            auto *line = new QFrame(m_frame);
            line->setObjectName(QString::fromLatin1(e.line));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            m_mainLayout->addWidget(line);
            lines.push_back(line);
        }
    }
    // The entries stand directly on top of each other.
    for (QFrame *line : lines)
        line->hide();

    // One connection on the group serves buttons that come and go with the dictionary, so a
    // rebuild has nothing to connect.
    m_dictionaryGroup = new QButtonGroup;
    connect(m_dictionaryGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton *b) {
                // An invitation of the entry's kind; the object name is the
                // entry's source type.
                const int type = b->objectName().toInt();
                emit signal_attendeeBtnClicked(type);
                qDebug() << "dictionary entry:" << type;
                close();
            });

    const QString ini = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    // Without the file, or without the keys in it, renaming stays allowed and camera control stays
    // off.
    if (QFile::exists(ini)) {
        Wendrill::RIniSettings settings(ini);
        settings.setIniCodec("UTF-8");
        m_renameAllowed =
            settings.value(QStringLiteral("/AllRenameFunction/BtnRename"), true).toBool();
        m_cameraControlAllowed =
            settings.value(QStringLiteral("/video/videoptzctrauthority"), QStringLiteral("false"))
                .toBool();
    }
}

RPanelAttendeeMenu::~RPanelAttendeeMenu()
{
    // The group has no parent; its buttons belong to the frame.
    delete m_dictionaryGroup;
}

// Order counts: the same entries in another order make a different list, because the buttons
// follow the list. Lists of unequal length differ too.
bool RPanelAttendeeMenu::sameDictionary(const rudvane::RDictionaryInfoList &a,
                                        const rudvane::RDictionaryInfoList &b)
{
    return std::equal(a.dictionaryInfos.begin(), a.dictionaryInfos.end(), b.dictionaryInfos.begin(),
                      b.dictionaryInfos.end(), sameEntry);
}

// Walks the layout and not the group: the group was filled from the last entry to the first, while
// the layout holds the order on screen.
QList<QPushButton *> RPanelAttendeeMenu::dictionaryButtons() const
{
    QList<QPushButton *> out;
    for (int i = 0; i < m_mainLayout->count(); ++i) {
        auto *b = qobject_cast<QPushButton *>(m_mainLayout->itemAt(i)->widget());
        if (b && m_dictionaryGroup->buttons().contains(b))
            out.push_back(b);
    }
    return out;
}

// Holds the rules for a fixed entry in one place. setAttendeeActions asks it for the visibility
// and resizeToEntries for the height; a rule put into one of them alone would leave a gap or cut
// off a button.
bool RPanelAttendeeMenu::fixedEntryShown(eAttendeeAction action, int actions) const
{
    if (!(actions & action))
        return false;
    // The dictionary's invitation entries take the place of the fixed ones;
    // when the list builds none, the fixed ones stay, so the participant
    // can still be invited.
    if ((action & kInvitations) && !m_dictionaryGroup->buttons().isEmpty())
        return false;
    if (action == eAttendeeAction_ChangeName && !m_renameAllowed)
        return false;
    if ((action & kCameraControl) && !m_cameraControlAllowed)
        return false;
    return true;
}

void RPanelAttendeeMenu::setAttendeeActions(int actions, int userType, bool online)
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setVisible(fixedEntryShown(eAttendeeAction(it.key()), actions));
    // Has to be stored before resizeToEntries runs, which reads the flags from here.
    m_flags = actions;

    const QList<QPushButton *> dictionary = dictionaryButtons();
    for (QPushButton *b : dictionary)
        b->hide();
    m_shownDictionary = 0;
    // Dictionary invitations are for somebody offline. User types 2, 3 and 6 get just the first
    // entry of source type 0, or none if the list lacks one; the other types get the whole
    // dictionary.
    if (!online) {
        if (userType == 2 || userType == 3 || userType == 6) {
            for (QPushButton *b : dictionary) {
                if (b->objectName() == QLatin1String("0")) {
                    b->show();
                    m_shownDictionary = 1;
                    break;
                }
            }
        } else {
            for (QPushButton *b : dictionary)
                b->show();
            m_shownDictionary = dictionary.size();
        }
    }
    resizeToEntries();
}

void RPanelAttendeeMenu::resizeToEntries()
{
    const QSize item(int(kItemWidth * m_ratio), int(kItemHeight * m_ratio));
    int count = 0;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (fixedEntryShown(eAttendeeAction(it.key()), m_flags)) {
            it.value()->setFixedSize(item);
            ++count;
        }
    }
    // Dictionary buttons got their size when they were made, so here they only add to the count.
    count += m_shownDictionary;
    // Three entries at ratio 1.0 give 3 * 41 + 5 = 128 high and 184 wide. At 1.5 the window is 276
    // x 192, while one item is int(61.5) = 61 high.
    setFixedSize(int(kItemWidth * m_ratio), int((count * kItemHeight + 5) * m_ratio));
}

// Calling this before every pop-up is cheap, as an equal list returns at once. After a rebuild the
// new buttons stay hidden until the next setAttendeeActions.
void RPanelAttendeeMenu::setDictionaryInfo(const rudvane::RDictionaryInfoList &dictionaryInfo)
{
    if (sameDictionary(dictionaryInfo, m_dictionary))
        return;
    m_dictionary = dictionaryInfo;
    m_shownDictionary = 0;
    // buttons() returns a copy of the list, so taking buttons out of the group does not disturb
    // the loop.
    for (QAbstractButton *b : m_dictionaryGroup->buttons()) {
        m_mainLayout->removeWidget(b);
        m_dictionaryGroup->removeButton(b);
        b->setParent(nullptr);
        delete b;
    }
    const QSize item(int(kItemWidth * m_ratio), int(kItemHeight * m_ratio));
    // Goes from last to first because each button is inserted at position 0: A, B, C grows as C,
    // then B C, then A B C, and ends up above the fixed entries.
    for (auto it = m_dictionary.dictionaryInfos.rbegin(); it != m_dictionary.dictionaryInfos.rend();
         ++it) {
        // If no entry has both values at 1, the group stays empty and fixedEntryShown lets the
        // fixed invitations back in.
        if (it->dataStatus != 1 || it->isDisplay != 1)
            continue;
        QString text = QString::fromStdString(it->syncName);
        // A nameless entry of source type 0 borrows the text of the fixed Invite entry instead of
        // showing a blank button.
        if (it->sourceType == 0 && text.isEmpty())
            text = QCoreApplication::translate("RPanelAttendeeMenu", "呼叫");
        // The service's name is shown as it is: an "&" in it is no shortcut.
        auto *b =
            new QPushButton(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")), m_frame);
        b->setObjectName(QString::number(it->sourceType));
        b->setFixedSize(item);
        b->hide();
        m_mainLayout->insertWidget(0, b);
        m_dictionaryGroup->addButton(b);
    }
}

void RPanelAttendeeMenu::slot_hideTimeout()
{
    hide();
    m_hideTimer->stop();
}

// Starting the timer again restarts its count, so each show gets the full 3000 ms for the pointer
// to arrive.
void RPanelAttendeeMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_hideTimer->start();
}

// A click, the pointer leaving, the timeout and the owner's own hide all come through here, so
// signal_wgthide covers them with one connection.
void RPanelAttendeeMenu::hideEvent(QHideEvent *event)
{
    m_hideTimer->stop();
    emit signal_wgthide();
    QWidget::hideEvent(event);
}

void RPanelAttendeeMenu::enterEvent(QEvent *event)
{
    m_hideTimer->stop();
    QWidget::enterEvent(event);
}

// A move over the menu counts like an entry and cancels the automatic hiding.
void RPanelAttendeeMenu::mouseMoveEvent(QMouseEvent *event)
{
    m_hideTimer->stop();
    QWidget::mouseMoveEvent(event);
}

// The timer is not started again on leaving; the menu goes at once.
void RPanelAttendeeMenu::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    hide();
}

} // namespace Zq::RDaveVOView
