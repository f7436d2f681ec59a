/*
 * Builds a frameless pop-up with a microphone list, a speaker list and a disconnect button, sizes
 * it by hand and places it against an anchor widget when it is shown. Device lists enter through
 * updateMicList and updateSpeakerList, which keep a copy and pass it to rebuild; that fills a
 * model, marks the current id and ends in adjustMenuSize. Choices go the other way: a pressed row
 * closes the menu, and its id is sent out by signal and becomes the marked one. setCurrentMicId
 * and setCurrentSpeakerId just store an id, so an update or refresh must follow before the mark
 * moves.
 */
#include "meetingui/settings/RAudioDeviceMenu.h"

#include "meetingui/settings/RDeviceMenuDelegate.h"
#include "meetingui/settings/RDeviceMenuModel.h"
#include "meetingui/settings/SettingsStyle.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RListView.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QDebug>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// Builds one titled list and returns its container, while the label, title bar and list go out
// through the pointer arguments because rebuild and adjustMenuSize work on them later. The object
// names are passed in so that the two sections stay distinct; the list's own name is chosen by
// comparing the section name with "micwgt".
QWidget *section(QWidget *parent, const char *name, const char *layoutName, const char *title,
                 const char *titleLayout, const char *titleText, QLabel **text, QWidget **bar,
                 RListView **list, int spacerHeight)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    auto *v = new QVBoxLayout(w);
    v->setObjectName(QLatin1String(layoutName));
    v->setSpacing(0);
    v->setContentsMargins(0, 0, 0, 0);
    *bar = new QWidget(w);
    (*bar)->setObjectName(QLatin1String(title));
    auto *h = new QHBoxLayout(*bar);
    h->setObjectName(QLatin1String(titleLayout));
    h->setSpacing(0);
    *text = new QLabel(*bar);
    (*text)->setObjectName(QLatin1String(titleText));
    h->addWidget(*text);
    h->addSpacerItem(new QSpacerItem(368, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    v->addWidget(*bar);
    *list = new RListView(w);
    (*list)->setObjectName(
        QLatin1String(name == QLatin1String("micwgt") ? "listView" : "listView_2"));
    (*list)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    (*list)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->addWidget(*list);
    v->addSpacerItem(new QSpacerItem(20, spacerHeight, QSizePolicy::Minimum, QSizePolicy::Fixed));
    return w;
}

// Truncates rather than rounds: 30 at a ratio of 1.25 gives 37, not 38.
int scaled(float ratio, int value)
{
    return static_cast<int>(value * ratio);
}

} // namespace

RAudioDeviceMenu::RAudioDeviceMenu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RAudioDeviceMenu"));
    resize(362, 511);
    setWindowTitle(tr("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_micWgt = section(this, "micwgt", "verticalLayout", "mictitle", "horizontalLayout",
                       "mictitletext", &m_micTitleText, &m_micTitle, &m_micList, 0);
    m_speakerWgt = section(this, "speakerwgt", "verticalLayout_2", "spktitle", "horizontalLayout_2",
                           "spktitletext", &m_speakerTitleText, &m_speakerTitle, &m_speakerList, 5);
    m_audioSetWgt = new QWidget(this);
    m_audioSetWgt->setObjectName(QStringLiteral("audiosetwgt"));
    auto *setGrid = new QGridLayout(m_audioSetWgt);
    setGrid->setObjectName(QStringLiteral("gridLayout"));
    setGrid->setContentsMargins(0, 0, 0, 0);
    m_audioSet = new QPushButton(m_audioSetWgt);
    m_audioSet->setObjectName(QStringLiteral("Btn_AudioDenoisingSet"));
    m_audioSet->setMinimumSize(100, 30);
    setGrid->addWidget(m_audioSet, 0, 0);
    m_connectAudioWgt = new QWidget(this);
    m_connectAudioWgt->setObjectName(QStringLiteral("connectaudiowgt"));
    auto *cv = new QVBoxLayout(m_connectAudioWgt);
    cv->setObjectName(QStringLiteral("verticalLayout_3"));
    cv->setSpacing(0);
    cv->setContentsMargins(0, 0, 0, 0);
    auto *line = new QWidget(m_connectAudioWgt);
    line->setObjectName(QStringLiteral("lineWidget"));
    line->setFixedHeight(1);
    cv->addWidget(line);
    m_disconnect = new QPushButton(m_connectAudioWgt);
    m_disconnect->setObjectName(QStringLiteral("btnDisconnectAudio"));
    cv->addWidget(m_disconnect, 1);
    grid->addWidget(m_micWgt, 0, 0);
    grid->addWidget(m_speakerWgt, 1, 0);
    grid->addWidget(m_audioSetWgt, 2, 0);
    grid->addWidget(m_connectAudioWgt, 3, 0);

    // Qt::Tool makes this a window of its own even when a parent is given, so move() in showEvent
    // takes global coordinates.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_StyledBackground);
    m_ratio = Wendrill::displayRadio();
    m_baseWidth = 280;

    // Writes a default only into a settings file that already exists, and only when the key has no
    // value. A stored "false" reads as non-empty text and is kept.
    const QString ini = Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
    if (QFileInfo::exists(ini)) {
        Wendrill::RIniSettings settings(ini);
        settings.setIniCodec("UTF-8");
        if (settings.value(QStringLiteral("/Audio/audioDenoisingVisible")).toString().isEmpty())
            settings.setValue(QStringLiteral("/Audio/audioDenoisingVisible"), true);
    }

    const float r = m_ratio;
    m_micTitleText->setText(tr("MicList"));
    m_micTitle->setFixedHeight(scaled(r, 30));
    m_micTitle->layout()->setContentsMargins(scaled(r, 12), 0, 0, 0);
    m_speakerTitleText->setText(tr("SpeakerList"));
    m_speakerTitle->setFixedHeight(scaled(r, 30));
    m_speakerTitle->layout()->setContentsMargins(scaled(r, 12), 0, 0, 0);
    m_audioSet->setText(tr("AudioSet"));
    m_audioSet->setFixedSize(scaled(r, 285), scaled(r, 34));
    m_audioSet->setProperty("CurStyle", 0);
    m_audioSet->hide();
    m_connectAudioWgt->setFixedSize(scaled(r, 280), scaled(r, 32));
    m_disconnect->setText(tr("Disconnect Audio"));
    // Within its row under the separator line (the row cut a taller one).
    m_disconnect->setFixedSize(scaled(r, 285), scaled(r, 32) - 1);

    // The models are created without a parent, so the destructor has to release them; the
    // delegates belong to the menu and go with it.
    m_micModel = new RDeviceMenuModel;
    m_micDelegate = new RDeviceMenuDelegate(m_micModel, this);
    m_micList->setModel(m_micModel);
    m_micList->setItemDelegate(m_micDelegate);
    m_speakerModel = new RDeviceMenuModel;
    m_speakerDelegate = new RDeviceMenuDelegate(m_speakerModel, this);
    m_speakerList->setModel(m_speakerModel);
    m_speakerList->setItemDelegate(m_speakerDelegate);
    connect(m_micList, &RListView::currentRowPressed, this,
            &RAudioDeviceMenu::slot_onMicItemClicked);
    connect(m_speakerList, &RListView::currentRowPressed, this,
            &RAudioDeviceMenu::slot_onSpeakerItemClicked);
    connect(m_audioSet, &QPushButton::clicked, this, &RAudioDeviceMenu::slot_onAudioSetClicked);
    // Reacts to the press, as the two lists do, whereas the settings button waits for the full
    // click.
    connect(m_disconnect, &QPushButton::pressed, this,
            &RAudioDeviceMenu::slot_DisconnectAudioClicked);

    m_audioSetWgt->setVisible(m_denoisingVisible);
    // The menu itself must be able to take the focus: showEvent gives it the focus, and
    // focusOutEvent hides the menu when that is lost.
    setFocusPolicy(Qt::StrongFocus);
    // Comes last because it reads the heights of the title bars and measures the texts set above.
    adjustMenuSize();
}

RAudioDeviceMenu::~RAudioDeviceMenu()
{
    // The views go with the form; the models are theirs to outlive.
    m_micList->setModel(nullptr);
    m_speakerList->setModel(nullptr);
    // Deletion waits for the event loop, by which time the views no longer refer to the models.
    m_micModel->deleteLater();
    m_speakerModel->deleteLater();
    if (m_tip)
        m_tip->deleteLater();
}

// Replaces all rows of one section. A row's name field carries the device id, not the display
// name, and the click slots read it back from there. The row whose id equals the current one gets
// state 1 and the others 0; if no id matches, nothing is marked.
void RAudioDeviceMenu::rebuild(RDeviceMenuModel *model, const std::list<rudvane::RAudioInfo> &list,
                               const std::string &current, QWidget *title, RListView *view,
                               bool log)
{
    model->clearItems();
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(qMax(1, scaled(m_ratio, 12)));
    const QFontMetrics metrics(font);
    for (const rudvane::RAudioInfo &entry : list) {
        slothjson::RDevice_t row;
        row.options.name = entry.audioId;
        row.options.state = entry.audioId == current ? 1 : 0;
        model->appendItem(row);
        if (log)
            qDebug().noquote() << "=============RAudioDeviceMenu::updateMicList: "
                               << QString::fromStdString(entry.audioName);
        // The widest text is shared by both sections and only grows, so the menu does not become
        // narrower when a long entry disappears or the other list is filled.
        const int width = metrics.horizontalAdvance(QString::fromStdString(entry.audioId));
        if (width > m_widest)
            m_widest = width;
    }
    view->setVisible(!list.empty());
    title->setVisible(!list.empty());
    // An empty section gives up its title height too. adjustMenuSize adds that height to the rows,
    // so with no devices the section comes to 0.
    title->setFixedHeight(list.empty() ? 0 : scaled(m_ratio, 30));
    adjustMenuSize();
}

void RAudioDeviceMenu::updateMicList(const std::list<rudvane::RAudioInfo> &list)
{
    m_micList_ = list;
    rebuild(m_micModel, m_micList_, m_currentMic, m_micTitle, m_micList, true);
}

void RAudioDeviceMenu::updateSpeakerList(const std::list<rudvane::RAudioInfo> &list)
{
    m_speakerList_ = list;
    rebuild(m_speakerModel, m_speakerList_, m_currentSpeaker, m_speakerTitle, m_speakerList, false);
}

// Runs the stored list through rebuild again, which moves the mark to the present m_currentMic
// without new device data.
void RAudioDeviceMenu::refreshMicList()
{
    updateMicList(std::list<rudvane::RAudioInfo>(m_micList_));
}

void RAudioDeviceMenu::refreshSpeakerList()
{
    updateSpeakerList(std::list<rudvane::RAudioInfo>(m_speakerList_));
}

void RAudioDeviceMenu::setCurrentMicId(const std::string &id)
{
    m_currentMic = id;
}

void RAudioDeviceMenu::setCurrentSpeakerId(const std::string &id)
{
    m_currentSpeaker = id;
}

// Recomputes every fixed size from the stored lists, so it must run after a change to the lists,
// title heights, fonts or widest text. At ratio 1 a widest text of 200 gives 247, while 300 would
// give 347 and is capped at 280; the menu's own texts may still push it beyond the cap. Two
// microphones and three speakers give 2 * 30 + 30 = 90 and 3 * 30 + 30 = 120, and with the 32 of
// the disconnect row the height is 242.
void RAudioDeviceMenu::adjustMenuSize()
{
    // Never narrower than the menu's own texts (the section titles and
    // "Disconnect audio" with their margins): the device names alone made a
    // menu too narrow for the button below them, which it then cut.
    const int width = qMax(scaled(m_ratio, menuWidth(m_widest, m_baseWidth)), ownTextsWidth());
    const int row = scaled(m_ratio, 30);
    m_connectAudioWgt->setFixedWidth(width);
    m_disconnect->setFixedWidth(width);
    m_micWgt->setFixedSize(width, row * int(m_micList_.size()) + m_micTitle->height());
    m_speakerWgt->setFixedSize(width, row * int(m_speakerList_.size()) + m_speakerTitle->height());
    if (m_denoisingVisible)
        m_audioSetWgt->setFixedSize(width, m_audioSet->height());
    int height = m_micWgt->height() + m_speakerWgt->height() + m_connectAudioWgt->height();
    if (m_denoisingVisible)
        height += m_audioSetWgt->height();
    setFixedSize(width, height);
}

int RAudioDeviceMenu::ownTextsWidth() const
{
    // Each in the font it is drawn in, with the titles' and the button's
    // 12 px left margin on both sides.
    int widest = 0;
    for (const QWidget *w : {static_cast<const QWidget *>(m_micTitleText),
                             static_cast<const QWidget *>(m_speakerTitleText),
                             static_cast<const QWidget *>(m_disconnect)}) {
        // The cast to QLabel holds because the button is the only entry in the loop that is not a
        // label; another kind of widget would need its own case.
        const QString text =
            w == m_disconnect ? m_disconnect->text() : static_cast<const QLabel *>(w)->text();
        widest = qMax(widest, QFontMetrics(w->font()).horizontalAdvance(text));
    }
    return widest + 2 * scaled(m_ratio, 12);
}

// Uses the section heights left by the last adjustMenuSize and keeps the width. A later
// adjustMenuSize counts the microphone section again, so call this after the lists have been
// updated.
void RAudioDeviceMenu::setMicSectionVisible(bool visible)
{
    m_micWgt->setVisible(visible);
    const int height =
        (visible ? m_micWgt->height() : 0) + m_speakerWgt->height() + m_connectAudioWgt->height();
    setFixedSize(width(), height);
}

void RAudioDeviceMenu::setDisconnectVisible(bool visible)
{
    m_connectAudioWgt->setVisible(visible);
}

void RAudioDeviceMenu::setAnchorName(const QString &name)
{
    m_anchorName = name;
}

// The menu closes whatever was pressed, but an empty id or the one already current ends there
// without a signal. The id is copied out of the model first, since refreshMicList clears the rows.
// Directly connected slots run while m_currentMic still holds the previous id; the mark moves
// afterwards, without waiting for an answer.
void RAudioDeviceMenu::slot_onMicItemClicked(QModelIndex current)
{
    close();
    const std::string name = m_micModel->itemAt(current.row()).options.name;
    if (name.empty() || name == m_currentMic)
        return;
    Q_EMIT signal_micItemClicked(QString::fromStdString(name));
    m_currentMic = name;
    refreshMicList();
}

// Same order as for the microphone: close, copy the id, signal, then store it and redraw the mark.
void RAudioDeviceMenu::slot_onSpeakerItemClicked(QModelIndex current)
{
    close();
    const std::string name = m_speakerModel->itemAt(current.row()).options.name;
    if (name.empty() || name == m_currentSpeaker)
        return;
    Q_EMIT signal_speakerItemClicked(QString::fromStdString(name));
    m_currentSpeaker = name;
    refreshSpeakerList();
}

void RAudioDeviceMenu::slot_onAudioSetClicked()
{
    close();
    Q_EMIT signal_audioDenoisingShow();
}

void RAudioDeviceMenu::slot_DisconnectAudioClicked()
{
    rtraceLog(2, "RAudioDeviceMenu::slot_DisconnectAudioClicked");
    Q_EMIT signal_disconnectAudio();
    close();
}

// With p at (100, 50), an anchor 40 high, a menu 242 high, a gap of 6 and a 1920 x 1080 screen, a
// sharing bar anchor tests the point (100, 338), which is inside, and yields (100, 96). With p at
// (100, 900) the tested y is 1188, so the menu goes above, to (100, 652). Other anchors go above
// without the test.
QPoint RAudioDeviceMenu::placeAt(const QString &anchorName, const QPoint &p, int anchorHeight,
                                 int menuHeight, int gap, const QRect &screen)
{
    const bool fromShareBar = anchorName == QLatin1String("audioMoreWidget") ||
                              anchorName == QLatin1String("videoMoreWidget");
    if (fromShareBar && screen.contains(QPoint(p.x(), p.y() + anchorHeight + menuHeight + gap)))
        return QPoint(p.x(), p.y() + anchorHeight + gap);
    return QPoint(p.x(), p.y() - menuHeight - gap);
}

void RAudioDeviceMenu::showEvent(QShowEvent *event)
{
    // Without the named anchor (a tool bar rebuilt, a name not there) the
    // menu goes against the meeting window rather than nowhere.
    QWidget *anchor = findWidgetByName(m_anchorName);
    if (!anchor)
        anchor = findWidgetByName(QStringLiteral("RMainWindow"));
    if (anchor) {
        const QPoint p = anchor->mapToGlobal(QPoint(0, 0));
        QScreen *screen = anchor->screen();
        // An empty rectangle contains no point, so without a screen placeAt chooses the position
        // above.
        const QRect area = screen ? screen->geometry() : QRect();
        move(placeAt(m_anchorName, p, anchor->height(), height(), scaled(m_ratio, 6), area));
    }
    // Without the focus here, a click elsewhere would bring no focusOutEvent and the menu would
    // stay open.
    activateWindow();
    setFocus();
    QWidget::showEvent(event);
}

void RAudioDeviceMenu::focusOutEvent(QFocusEvent *event)
{
    hide();
    QWidget::focusOutEvent(event);
}

void RAudioDeviceMenu::closeEvent(QCloseEvent *event)
{
    hide();
    QWidget::closeEvent(event);
}

// Moving the pointer off the menu does not hide it; losing the focus does.
void RAudioDeviceMenu::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void RAudioDeviceMenu::updateStyle()
{
    setStyleSheet(deviceMenuStyleSheet(Wendrill::getAppUiStyleMeetQss(), m_ratio));
    // The sheet's fonts measured at once: the width follows them.
    ensurePolished();
    adjustMenuSize();
}

RTipDialog *RAudioDeviceMenu::tipDialog() const
{
    return m_tip.data();
}

// A tip still on screen is reused and just gets the new text, while a hidden one is deleted and
// built afresh. m_tip is a QPointer, so a dialog destroyed elsewhere reads as null and is
// recreated too.
void RAudioDeviceMenu::showDeviceTip(const QString &text)
{
    if (text.isEmpty())
        return;
    if (m_tip && !m_tip->isVisible()) {
        delete m_tip;
        m_tip = nullptr;
    }
    if (!m_tip) {
        m_tip = new RTipDialog(this, 0);
        m_tip->setLevel(3);
        m_tip->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    }
    m_tip->setTipMessage(text);
    // The size must fit the new text before it is used for centring. A 300 x 100 tip over a 1000 x
    // 700 main window at (100, 100) lands at (450, 400); without that window no position is set
    // here.
    m_tip->adjustSize();
    if (QWidget *main = findWidgetByName(QStringLiteral("RMainWindow"))) {
        const QPoint g = main->mapToGlobal(QPoint(0, 0));
        m_tip->move(g.x() + (main->width() - m_tip->width()) / 2,
                    g.y() + (main->height() - m_tip->height()) / 2);
    }
    m_tip->show();
}

} // namespace Zq::RDaveVOView
