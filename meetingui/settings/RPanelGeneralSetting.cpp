/*
 * Builds a scrollable settings page for auto answer, video definition, rotation interval, nickname
 * look and meeting skin, and reports the user's choices as signals. The constructor makes the
 * widgets, initUi gives them their texts, style and palette, and initConnections then starts the
 * reporting, so lists filled before it send nothing. Video levels come from the ini file at m_ini;
 * loadEncodeLevels has to run before loadSettings, which matches the stored frame size against
 * them. Choosing the first definition on a weak machine is held back by a confirmation box, and
 * the confirmed and pending indexes carry the state between the question and its answer. The page
 * itself writes only the definition and a default rotation list to the ini file; the nickname's
 * size and colours go out as signals.
 */
#include "meetingui/settings/RPanelGeneralSetting.h"

#include "meetingui/settings/RSystemSettingGenColorWgt.h"
#include "platform/guikit/RCombobox.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/system/HardwareProbe.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

const char kCallSetting[] = "/meetingcalloption/callsetting";
// These three keys describe one definition: slot_okButtonClicked_confirmBox writes them together,
// and loadSettings needs all three to match a level before it selects that level's item.
const char kFrameWidth[] = "/video/FrameRate_w";
const char kFrameHeight[] = "/video/FrameRate_h";
const char kFrameRate[] = "/video/FrameRate";
const char kPollList[] = "/videooptions/polldurationList";

// The object name is more than a tag: initUi finds the label by it to set the text, so a renamed
// label stays blank unless the table there is changed too.
QLabel *label(QWidget *parent, QGridLayout *grid, int row, int column, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    grid->addWidget(l, row, column);
    return l;
}

// The box goes to column 1, beside the label in column 0 of the same row, which is why callers
// advance the row only on this second call. The object name is what combo() searches for.
QComboBox *selector(QWidget *parent, QGridLayout *grid, int row, const char *name)
{
    auto *c = new RCombobox(parent);
    c->setObjectName(QLatin1String(name));
    c->setAccessibleName(QLatin1String(name));
    grid->addWidget(c, row, 1);
    return c;
}

} // namespace

// An empty iniPath selects config/davevo.ini under the application's directory. Most labels are
// still blank after this and no palette exists yet, so initUi has to run before the page is shown
// and its colour rows can be clicked.
RPanelGeneralSetting::RPanelGeneralSetting(QWidget *parent, const QString &iniPath)
    : QWidget(parent)
    , m_ini(iniPath.isEmpty()
                ? QDir(Wendrill::getAppPath()).filePath(QStringLiteral("config/davevo.ini"))
                : iniPath)
{
    setObjectName(QStringLiteral("RPanelGeneralSetting"));
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto *body = new QWidget(scroll);
    auto *grid = new QGridLayout(body);
    scroll->setWidget(body);
    int row = 0;
    for (const char *name : {"label_callingset"})
        m_texts << label(body, grid, row++, 0, name);
    m_texts << label(body, grid, row, 0, "label_autoanswer");
    m_autoAnswer = selector(body, grid, row++, "comboBox_autoanswer");
    m_texts << label(body, grid, row++, 0, "label_codeability");
    m_texts << label(body, grid, row, 0, "label_articulation");
    m_articulation = selector(body, grid, row++, "comboBox_articulation");
    m_texts << label(body, grid, row++, 0, "label_pollset");
    m_texts << label(body, grid, row, 0, "label_timeinterval");
    m_interval = selector(body, grid, row++, "comboBox_timeinterval");
    label(body, grid, row++, 0, "label_line");
    m_texts << label(body, grid, row++, 0, "label_meetingnikename");
    m_texts << label(body, grid, row, 0, "label_nikename");
    m_fontSizes = selector(body, grid, row++, "comboBox_fontsize");
    // The font colour's row is labelled like the background colour's below
    // it: a bare swatch beside "Background Color" read as a second
    // background.
    m_texts << label(body, grid, row, 0, "label_fontcolor");
    m_fontFrame = new QFrame(body);
    m_fontFrame->setObjectName(QStringLiteral("frame"));
    m_fontFrame->setAccessibleName(QStringLiteral("frame_nicknamecolor"));
    auto *fontRow = new QHBoxLayout(m_fontFrame);
    m_fontSwatch = new QLabel(m_fontFrame);
    m_fontSwatch->setObjectName(QStringLiteral("labelFontColor"));
    m_fontSwatch->setAccessibleName(QStringLiteral("labelFontColor"));
    m_fontButton = new QPushButton(m_fontFrame);
    m_fontButton->setObjectName(QStringLiteral("pushButton_nikenamecolor"));
    fontRow->addWidget(m_fontSwatch);
    fontRow->addWidget(m_fontButton);
    grid->addWidget(m_fontFrame, row++, 1);
    m_texts << label(body, grid, row, 0, "label_backgroundcolor");
    m_backFrame = new QFrame(body);
    m_backFrame->setObjectName(QStringLiteral("frame_2"));
    m_backFrame->setAccessibleName(QStringLiteral("frame_backgroundcolor"));
    auto *backRow = new QHBoxLayout(m_backFrame);
    m_backSwatch = new QLabel(m_backFrame);
    m_backSwatch->setObjectName(QStringLiteral("labelBackgroundCloor"));
    m_backSwatch->setAccessibleName(QStringLiteral("labelBackgroundCloor"));
    m_backButton = new QPushButton(m_backFrame);
    m_backButton->setObjectName(QStringLiteral("pushButton_backgroundcolor"));
    m_backButton->setAccessibleName(QStringLiteral("pushButton_backgroundcolor"));
    backRow->addWidget(m_backSwatch);
    backRow->addWidget(m_backButton);
    grid->addWidget(m_backFrame, row++, 1);
    m_texts << label(body, grid, row, 0, "label_preview");
    auto *previewFrame = new QFrame(body);
    previewFrame->setObjectName(QStringLiteral("frame_6"));
    auto *previewRow = new QHBoxLayout(previewFrame);
    previewRow->addStretch();
    m_preview = new QLabel(previewFrame);
    m_preview->setObjectName(QStringLiteral("label_previewshow"));
    previewRow->addWidget(m_preview);
    previewRow->addStretch();
    grid->addWidget(previewFrame, row++, 1);
    label(body, grid, row++, 0, "label_line2");
    label(body, grid, row++, 0, "label_persondress")->setText(tr("个性装扮"));
    label(body, grid, row, 0, "label_meetskin")->setText(tr("会议皮肤"));
    auto *skinFrame = new QFrame(body);
    skinFrame->setObjectName(QStringLiteral("frame_3"));
    auto *skinRow = new QHBoxLayout(skinFrame);
    m_skin = new RCombobox(skinFrame);
    m_skin->setObjectName(QStringLiteral("comboBox_meetskin"));
    m_skin->setAccessibleName(QStringLiteral("comboBox_meetskin"));
    m_skin->addItem(QCoreApplication::translate("RPanelGeneralSetting", "幻影黑"));
    m_skin->addItem(QCoreApplication::translate("RPanelGeneralSetting", "珍珠白"));
    skinRow->addWidget(m_skin);
    grid->addWidget(skinFrame, row++, 1);

    // Read once and kept: the sizes below and the fonts in updatePreview use this same ratio, so a
    // later change of the screen's ratio does not reach the page.
    m_ratio = Wendrill::displayRadio();
    // Each colour's picker looks like the page's selectors: its colour in a
    // square at the left, the icon set's drop-down arrow at the right, both
    // grown with the screen's ratio.
    {
        // Fractions are cut off, not rounded. At a ratio of 1.5 the 16 pixel arrow becomes 24 and
        // the 20 pixel button 30; at 1.25 they become 20 and 25.
        const auto scaled = [this](int v) { return static_cast<int>(v * m_ratio); };
        const QSize arrow(scaled(16), scaled(16));
        const RSkinIcon::Colours colours{QColor(0x8C, 0x90, 0x99), QColor(0x25, 0x76, 0xFF),
                                         QColor(0xC0, 0xC3, 0xC8), QColor()};
        for (QHBoxLayout *pickerRow : {fontRow, backRow}) {
            pickerRow->setContentsMargins(scaled(8), scaled(4), scaled(4), scaled(4));
            pickerRow->setSpacing(scaled(8));
            // Position 1 lies between the swatch and the button already in the row, so the stretch
            // takes the spare width and pushes the arrow to the right edge.
            pickerRow->insertStretch(1, 1);
        }
        // A styled panel: the sheet's box is drawn as its frame.
        for (QFrame *picker : {m_fontFrame, m_backFrame})
            picker->setFrameShape(QFrame::StyledPanel);
        // With a fixed policy the swatch leaves the spare width to the stretch; its side comes
        // from the min-width and min-height that updatePreview puts in its style sheet.
        for (QLabel *swatch : {m_fontSwatch, m_backSwatch})
            swatch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        for (QPushButton *button : {m_fontButton, m_backButton}) {
            button->setIcon(
                RSkinIcon::icon(QStringLiteral("meeting-dropdown-arrow"), arrow, colours));
            button->setIconSize(arrow);
            button->setFixedSize(scaled(20), scaled(20));
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
    // Frames and labels have no clicked signal, so their mouse presses are caught in eventFilter;
    // the two arrow buttons use their own clicked signal instead.
    installEventFilter(this);
    m_fontFrame->installEventFilter(this);
    m_backFrame->installEventFilter(this);
    m_fontSwatch->installEventFilter(this);
    m_backSwatch->installEventFilter(this);
    // Done while m_skin has no listener, so showing the current skin does not apply it again or
    // announce a change.
    initMeetSkin();
}

// The confirmation box is made without a parent, so Qt does not delete it with the page. Once it
// has been answered the pointer is null and the delete does nothing.
RPanelGeneralSetting::~RPanelGeneralSetting()
{
    delete m_confirmBox.data();
}

// Null except while a warning is waiting for its answer.
RConfirmBox *RPanelGeneralSetting::confirmBox() const
{
    return m_confirmBox.data();
}

QComboBox *RPanelGeneralSetting::combo(const char *name) const
{
    return findChild<QComboBox *>(QLatin1String(name));
}

// Can be repeated without piling up objects: the palette, delegate and style are made once, and
// the answer and interval lists are cleared before they are refilled. It belongs before
// initConnections, both because that connects the palette made here and because index changes made
// after it would be reported as the user's choices.
void RPanelGeneralSetting::initUi()
{
    const std::pair<const char *, QString> texts[] = {
        {"label_callingset", tr("Call Settings")},
        {"label_autoanswer", tr("Auto answer")},
        {"label_codeability", tr("Coding ability")},
        {"label_articulation", tr("definition")},
        {"label_pollset", tr("Rotation Settings")},
        {"label_timeinterval", tr("Time Interval")},
        {"label_meetingnikename", tr("Nickname Settings")},
        {"label_nikename", tr("Nickname")},
        {"label_fontcolor", tr("Font Color")},
        {"label_backgroundcolor", tr("Background Color")},
        {"label_preview", tr("Preview Area")},
    };
    for (const auto &t : texts)
        if (auto *l = findChild<QLabel *>(QLatin1String(t.first)))
            l->setText(t.second);
    m_preview->setText(tr("Preview"));
    if (!m_palette) {
        m_palette = new Zq::RDaveVOView::RSystemSettingGenColorWgt(this);
        m_palette->hide();
    }
    if (!m_delegate)
        m_delegate = new QStyledItemDelegate(this);
    for (QComboBox *c : {m_autoAnswer, m_articulation, m_interval, m_fontSizes, m_skin}) {
        // A widget does not own the style it is given: the page keeps one
        // for its boxes, made after them so it goes after them.
        if (!m_comboStyle) {
            m_comboStyle = QStyleFactory::create(QStringLiteral("windows"));
            m_comboStyle->setParent(this);
        }
        c->setStyle(m_comboStyle);
        // The list drops down in a window of its own around the view, so the frame and the shadow
        // have to be turned off on that window and not on the box.
        c->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint |
                                            Qt::NoDropShadowWindowHint);
        // The delegate a combo box has by default does not draw its items from a style sheet; a
        // QStyledItemDelegate does. One instance serves all five boxes, since a view does not take
        // ownership of its delegate.
        c->setItemDelegate(m_delegate);
    }
    m_autoAnswer->clear();
    m_autoAnswer->addItem(tr("Close"));
    m_autoAnswer->addItem(tr("Enable"));
    if (m_autoAnswer->count() > 0)
        m_autoAnswer->setCurrentIndex(0);
    // The second definition is the default, and the first, which may need a warning, is never
    // preselected here. With fewer than two items the selection stays as it is; loadSettings later
    // replaces it with what is stored.
    if (m_articulation->count() > 1)
        m_articulation->setCurrentIndex(1);
    initPollDurationList();
}

// The right margin stays 0 so that the scroll bar, which is always on, sits at the page's edge. A
// ratio of 1.25 gives 25 left, 30 top and 25 bottom.
void RPanelGeneralSetting::setScaledMargins(float ratio)
{
    layout()->setContentsMargins(int(20 * ratio), int(24 * ratio), 0, int(20 * ratio));
}

void RPanelGeneralSetting::detectHardware()
{
    setHardware(Zq::HardwareProbe::physicalMemoryGiB(), Zq::HardwareProbe::cpuName());
}

// These two values decide whether the first definition needs a warning, so they have to be set,
// here or through detectHardware, before the user can choose. Runs of spaces in the processor name
// are collapsed to one.
void RPanelGeneralSetting::setHardware(int memoryGiB, const QString &cpuName)
{
    m_memoryGiB = memoryGiB;
    m_cpuName = cpuName.simplified();
}

// Either condition is enough: 16 GiB with a name containing "i5" is weak, and so is 4 GiB with any
// processor, while 8 GiB with neither "i3" nor "i5" in the name is not. The search is case
// sensitive and ignores the processor's generation.
bool RPanelGeneralSetting::isWeakMachine(int memoryGiB, const QString &cpuName)
{
    return memoryGiB <= 4 || cpuName.contains(QLatin1String("i3")) ||
           cpuName.contains(QLatin1String("i5"));
}

// Expects exactly six fields parted by single spaces: name, width, height, frame rate, highest and
// lowest bitrate. "UltraHD 1920 1080 30 4000 1000" passes; "Ultra HD 1920 1080 30 4000 1000" has
// seven parts and is refused, as is a line with a doubled space. On refusal the outputs are
// untouched. A field that is not a number is accepted as 0.
bool RPanelGeneralSetting::parseLevel(const QString &line, VideoEncodeLeve &level, QString &rawName)
{
    const QStringList parts = line.split(QLatin1Char(' '));
    if (parts.size() != 6)
        return false;
    rawName = parts.at(0);
    level.width = parts.at(1).toUInt();
    level.height = parts.at(2).toUInt();
    level.frameRate = parts.at(3).toUInt();
    level.maxBitrate = parts.at(4).toUInt();
    level.minBitrate = parts.at(5).toUInt();
    return true;
}

// Fills the definition list and m_levels together. A level's name is kept equal to its item's
// text, because loadSettings, emitLevelsNamed and the confirmation slot find levels by that text.
// Elsewhere indexes 0, 1 and 2 stand for 1920x1080, 1280x720 and 960x540, so the keys have to
// arrive in that order. Run it before initConnections: the first item added to an empty box
// becomes current, which would count as a choice.
void RPanelGeneralSetting::loadEncodeLevels(bool chinese)
{
    // This destroys the levels, so pointers sent earlier through signal_changeVideoEncode are
    // dangling from here on.
    m_levels.clear();
    Wendrill::RIniSettings s(m_ini);
    s.setIniCodec("UTF-8");
    s.beginGroup(chinese ? QStringLiteral("videoencodelevel")
                         : QStringLiteral("videoencodelevelEn"));
    const QStringList keys = s.childKeys();
    for (const QString &key : keys) {
        // A value with commas reads back as a list: join it as it was written.
        const QVariant value = s.value(key);
        const QString line = value.type() == QVariant::StringList
                                 ? value.toStringList().join(QLatin1Char(','))
                                 : value.toString();
        auto level = std::make_unique<VideoEncodeLeve>();
        QString raw;
        // A malformed line is skipped on its own; the remaining keys are still read.
        if (!parseLevel(line, *level, raw))
            continue;
        if (!chinese) {
            // The file's names are keywords without spaces (a space splits
            // the line): compared as written, not with their translations
            // ("UltraHD" reads "Ultra HD" in English).
            QString item;
            if (raw == QLatin1String("UltraHD"))
                item = tr("Ultra HD");
            else if (raw == QLatin1String("HighDefinition"))
                item = tr("High Definition");
            else if (raw == QLatin1String("StandardDefinition"))
                item = tr("Standard Definition");
            if (!item.isEmpty())
                m_articulation->addItem(item);
            level->name = item;
        } else {
            if (raw == tr("Ultra HD") || raw == tr("HighDefinition") ||
                raw == tr("StandardDefinition"))
                m_articulation->addItem(raw);
            level->name = raw;
        }
        m_levels.push_back(std::move(level));
    }
    s.endGroup();
}

// Needs the lists filled by initUi and loadEncodeLevels, since it only selects among existing
// items.
void RPanelGeneralSetting::loadSettings()
{
    // What is stored is shown, not reported back as a choice.
    const QSignalBlocker quietAnswer(m_autoAnswer);
    const QSignalBlocker quietLevels(m_articulation);
    Wendrill::RIniSettings s(m_ini);
    s.setIniCodec("UTF-8");
    // The stored value is the item's index: 0 is Close, 1 is Enable. A missing or unreadable entry
    // converts to 0 and so shows Close.
    m_autoAnswer->setCurrentIndex(int(s.value(kCallSetting).toString().toUInt()));
    const QString w = s.value(kFrameWidth).toString();
    const QString h = s.value(kFrameHeight).toString();
    const QString f = s.value(kFrameRate).toString();
    // One matching dimension is enough here, and a later match overrides an earlier one. A stored
    // 1280x720 gives index 1, the item a cancelled warning goes back to. Selecting the visible
    // item below is stricter and also compares the frame rate.
    if (w == QLatin1String("1920") || h == QLatin1String("1080"))
        m_confirmedIndex = 0;
    if (w == QLatin1String("1280") || h == QLatin1String("720"))
        m_confirmedIndex = 1;
    if (w == QLatin1String("960") || h == QLatin1String("540"))
        m_confirmedIndex = 2;
    // Nothing stored yet: what the list shows is what is in force, so a
    // cancelled warning returns there and not to the unconfirmed item 0.
    if (w.isEmpty() && h.isEmpty()) {
        if (m_articulation->count() > 1)
            m_articulation->setCurrentIndex(1);
        // An empty list has a current index of -1, which is raised to 0 so that the confirmed
        // index is never negative.
        m_confirmedIndex = qMax(0, m_articulation->currentIndex());
        return;
    }
    if (m_levels.empty()) {
        m_articulation->setCurrentIndex(0);
        return;
    }
    for (const auto &level : m_levels) {
        if (level->width != w.toUInt() || level->height != h.toUInt() ||
            level->frameRate != f.toUInt())
            continue;
        for (int i = 0; i < m_articulation->count(); ++i) {
            if (m_articulation->itemText(i) != level->name)
                continue;
            m_articulation->setCurrentIndex(i);
            // A stored 1920x1080 counts as already accepted. The flag lasts only until the next
            // choice, where slot_onChangeVideoEncode clears it.
            if (w == QLatin1String("1920") && h == QLatin1String("1080"))
                m_hdAccepted = true;
        }
    }
}

// Sends one signal for each level bearing the item's name, so two levels with the same name are
// both reported. The pointer still belongs to m_levels: a receiver that needs the values after the
// next loadEncodeLevels has to copy them.
void RPanelGeneralSetting::emitLevelsNamed(int index)
{
    const QString text = m_articulation->itemText(index);
    for (const auto &level : m_levels)
        if (level->name == text)
            Q_EMIT signal_changeVideoEncode(index, level.get());
}

// Only the first item can raise the warning, and only on a weak machine without a standing
// acceptance. Otherwise the choice is stored and reported at once.
void RPanelGeneralSetting::slot_onChangeVideoEncode(int index)
{
    if (index != 0 || m_hdAccepted || !isWeakMachine(m_memoryGiB, m_cpuName)) {
        // Set before the call below, which looks up the level to store by the text of the
        // confirmed item. No box is open on this path, so that call only stores, and the report is
        // made once, by emitLevelsNamed here.
        m_confirmedIndex = index;
        slot_okButtonClicked_confirmBox();
        // The call above sets the flag whenever it meets a level with a matching name. Clearing it
        // makes a weak machine ask again the next time the first item is chosen.
        m_hdAccepted = false;
        emitLevelsNamed(index);
        return;
    }
    // A weak machine asks first; nothing is reported until the answer.
    if (!m_confirmBox) {
        // Made without a parent, so the page has to delete it: after an answer in the slots below,
        // or in the destructor if none came.
        m_confirmBox = new RConfirmBox;
        connect(m_confirmBox, &RConfirmBox::okButtonClicked, this,
                &RPanelGeneralSetting::slot_okButtonClicked_confirmBox);
        connect(m_confirmBox, &RConfirmBox::cancleButtonClicked, this,
                &RPanelGeneralSetting::slot_cancleButtonClicked_confirmBox);
        connect(m_confirmBox, &RConfirmBox::closeButtonClicked, this,
                &RPanelGeneralSetting::slot_closeClicked_confirmBox);
    }
    m_confirmBox->setMessageText(tr("Poor equipment performance,Not recommended HD"));
    m_confirmBox->setTitleText(tr("Tips"));
    m_confirmBox->setCancleButtonVisible(true);
    m_confirmBox->setCancleButtonText(tr("Cancel"));
    m_confirmBox->setOkButtonText(tr("Still use"));
    // show() returns at once and the answer arrives later through the slots. Being modal, the box
    // keeps the user from changing the list in the meantime.
    m_confirmBox->setWindowModality(Qt::ApplicationModal);
    m_confirmBox->raise();
    m_confirmBox->show();
    // The list already shows item 0, while m_confirmedIndex still holds the previous choice;
    // cancelling relies on that difference.
    m_pendingIndex = 0;
    m_hdAccepted = false;
}

// Serves two callers: the box's OK button, and slot_onChangeVideoEncode when no question is
// needed. Whether a box existed tells them apart, so that is noted before the pointer is cleared.
void RPanelGeneralSetting::slot_okButtonClicked_confirmBox()
{
    const bool answered = m_confirmBox;
    if (m_confirmBox) {
        // The box is still emitting its signal when this slot runs, so it may only be deleted once
        // control is back in the event loop.
        m_confirmBox->deleteLater();
        m_confirmBox = nullptr;
    }
    const int selected = m_articulation->currentIndex();
    const QString confirmed = m_articulation->itemText(m_confirmedIndex);
    const QString pending = m_articulation->itemText(m_pendingIndex);
    VideoEncodeLeve *taken = nullptr;
    for (const auto &level : m_levels) {
        if (level->name != confirmed && level->name != pending)
            continue;
        m_hdAccepted = true;
        // Both the old and the pending name pass the test above, so the size decides. Going from
        // item 1 to item 0, the 1280x720 level is passed over and the 1920x1080 one is taken,
        // whichever comes first in the file. From index 3 on, the name alone is enough.
        const bool fits = selected == 0   ? level->width == 1920 && level->height == 1080
                          : selected == 1 ? level->width == 1280 && level->height == 720
                          : selected == 2 ? level->width == 960 && level->height == 540
                                          : true;
        if (fits) {
            taken = level.get();
            break;
        }
    }
    if (answered) {
        // The answer to the warning commits the pending choice: report it now.
        m_confirmedIndex = selected;
        emitLevelsNamed(selected);
    }
    // Without a fitting level nothing is written and no tip is shown, though an answered warning
    // has already been reported above.
    if (!taken)
        return;
    Wendrill::RIniSettings s(m_ini);
    s.setIniCodec("UTF-8");
    s.setValue(kFrameWidth, taken->width);
    s.setValue(kFrameHeight, taken->height);
    s.setValue(kFrameRate, taken->frameRate);
    // Writes the file now; without it a failed write might not yet show in the status checked
    // next.
    s.sync();
    // A settings file that cannot be written is said, not taken for done.
    if (s.status() != QSettings::NoError) {
        qDebug() << "RPanelGeneralSetting: the definition could not be stored in" << m_ini;
        Q_EMIT signal_showTip(tr("The setting could not be saved"));
        return;
    }
    Q_EMIT signal_showTip(tr("New meeting takes effect"));
}

void RPanelGeneralSetting::slot_cancleButtonClicked_confirmBox()
{
    if (m_confirmBox) {
        m_confirmBox->deleteLater();
        m_confirmBox = nullptr;
    }
    // When this moves the list, it runs slot_onChangeVideoEncode again, which stores and reports
    // the earlier choice anew. The box pointer has to be null by then, or that run would take
    // itself for an answered warning and report the level twice.
    m_articulation->setCurrentIndex(m_confirmedIndex);
}

// Closing the box without an answer counts as a refusal.
void RPanelGeneralSetting::slot_closeClicked_confirmBox()
{
    slot_cancleButtonClicked_confirmBox();
}

// Qt reads an unquoted ini value with commas as a string list, so it is joined back before being
// split here. A missing list is replaced by the default, which is also written to the file.
void RPanelGeneralSetting::initPollDurationList()
{
    Wendrill::RIniSettings s(m_ini);
    s.setIniCodec("UTF-8");
    const QVariant stored = s.value(kPollList);
    QString list = stored.type() == QVariant::StringList
                       ? stored.toStringList().join(QLatin1Char(','))
                       : stored.toString();
    if (list.isEmpty()) {
        list = QStringLiteral("60,90,120,300,600");
        s.setValue(kPollList, list);
    }
    m_interval->clear();
    // An empty or non-positive part would send a zero interval to the room.
    for (const QString &part : list.split(QLatin1Char(','))) {
        // Bad parts are dropped one by one: "60, 0,abc,90" leaves the items for 60 and 90.
        bool ok = false;
        const int seconds = part.trimmed().toInt(&ok);
        if (!ok || seconds <= 0)
            continue;
        // Shown in the user's words; the seconds ride along as the item's
        // data, which is what a choice sends.
        m_interval->addItem(intervalText(seconds), seconds);
    }
}

// Only whole minutes are shown as minutes: 60 gives "1 minute", 90 "90 seconds", 120 "2 minutes"
// and 3600 "60 minutes".
QString RPanelGeneralSetting::intervalText(int seconds)
{
    if (seconds % 60 != 0)
        return tr("%1 seconds").arg(seconds);
    return seconds == 60 ? tr("1 minute") : tr("%1 minutes").arg(seconds / 60);
}

QString RPanelGeneralSetting::fontSizeText(int pixels)
{
    return tr("%1 px").arg(pixels);
}

// Shows a duration given by the program. If it is already selected nothing is sent; if it is in
// the list, the index change reports it through slot_onChangeVideoPollduration. A duration not in
// the list falls back to the first item.
void RPanelGeneralSetting::selectPollDuration(int seconds)
{
    if (m_interval->currentData().toInt() == seconds && m_interval->currentIndex() >= 0)
        return;
    const int found = m_interval->findData(seconds);
    if (found >= 0) {
        m_interval->setCurrentIndex(found);
        return;
    }
    // Setting the index a box already has emits nothing, so the fallback is reported by hand. With
    // 60 as the first item and 45 asked for, 60000 is sent from here if item 0 is current, and
    // otherwise by the index change below.
    if (m_interval->currentIndex() == 0)
        slot_onChangeVideoPollduration(0);
    m_interval->setCurrentIndex(0);
}

// The index argument is ignored and the current item's data is read. An empty list yields 0 and
// sends nothing; otherwise seconds become milliseconds, 90 being sent as 90000.
void RPanelGeneralSetting::slot_onChangeVideoPollduration(int)
{
    const int seconds = m_interval->currentData().toInt();
    if (seconds <= 0)
        return;
    Q_EMIT signal_changeVideoPollduration(seconds * 1000);
}

void RPanelGeneralSetting::addFontSizeItems(const QStringList &items)
{
    // Each entry ("14px") stays the item's data, which the frame names and
    // stores; the item shows the size in the user's words.
    for (const QString &item : items) {
        // "14px" is cut before "px" and gives 14. Without "px" the search returns -1, for which
        // left() keeps the whole string, so "14" works too. An entry that is not a positive number
        // is shown as it stands.
        const int pixels = item.left(item.indexOf(QLatin1String("px"))).trimmed().toInt();
        m_fontSizes->addItem(pixels > 0 ? fontSizeText(pixels) : item, item);
    }
}

int RPanelGeneralSetting::currentFontSize() const
{
    const QString item = m_fontSizes->currentData().toString();
    return item.left(item.indexOf(QLatin1String("px"))).trimmed().toInt();
}

// Takes the item's data form, such as "14px", not the text on show. An unknown size leaves the
// selection alone.
void RPanelGeneralSetting::setFontSizeText(const QString &text)
{
    const int found = m_fontSizes->findData(text);
    if (found >= 0)
        m_fontSizes->setCurrentIndex(found);
    // Read back from the selection, because the slot that would update it does not run when the
    // index stays the same or nothing is connected yet.
    m_fontSize = currentFontSize();
}

void RPanelGeneralSetting::slot_onChangeVideoFontSize(int)
{
    m_fontSize = currentFontSize();
    Q_EMIT signal_changeVideoFontSize(m_fontSize);
    updatePreview();
}

// For colours that come from the program: it updates the page without a signal, unlike a pick from
// the palette, which goes through slot_changeVideoFontColor.
void RPanelGeneralSetting::setFontColor(int red, int green, int blue)
{
    m_fontColor = QColor(red, green, blue);
    m_fontSwatch->setStyleSheet(
        QStringLiteral("background-color:rgb(%1,%2,%3);").arg(red).arg(green).arg(blue));
    updatePreview();
}

void RPanelGeneralSetting::setBackgroundColor(int red, int green, int blue, int alpha)
{
    m_backgroundColor = QColor(red, green, blue, alpha);
    m_backSwatch->setStyleSheet(QStringLiteral("background-color:rgba(%1,%2,%3,%4);")
                                    .arg(red)
                                    .arg(green)
                                    .arg(blue)
                                    .arg(alpha));
    updatePreview();
}

// Redraws the sample name and both swatches from the current size and colours, so callers have to
// update those members first. Each sheet names its label by object name, which ties the rule to
// that name.
void RPanelGeneralSetting::updatePreview()
{
    const QString font = QStringLiteral("rgb(%1,%2,%3)")
                             .arg(m_fontColor.red())
                             .arg(m_fontColor.green())
                             .arg(m_fontColor.blue());
    const QString back = QStringLiteral("rgba(%1,%2,%3,%4)")
                             .arg(m_backgroundColor.red())
                             .arg(m_backgroundColor.green())
                             .arg(m_backgroundColor.blue())
                             .arg(m_backgroundColor.alpha());
    // The tiles draw the name at its size times the screen's ratio: so does
    // its preview.
    m_preview->setStyleSheet(
        QStringLiteral(
            "QLabel#label_previewshow{color:%1;font: %2px Microsoft YaHei;background-color:%3;}")
            .arg(font)
            .arg(static_cast<int>(m_fontSize * m_ratio))
            .arg(back));
    // Only a ratio of exactly 1.5 gives 24; others, such as 1.25 or 2, give 16. The comparison is
    // exact because a float holds 1.5 without rounding.
    const int side = m_ratio == 1.5f ? 24 : 16;
    m_fontSwatch->setStyleSheet(
        QStringLiteral(
            "QLabel#labelFontColor{background-color:%1;min-width: %2px;min-height:%2px;}")
            .arg(font)
            .arg(side));
    m_backSwatch->setStyleSheet(
        QStringLiteral(
            "QLabel#labelBackgroundCloor{background-color:%1;min-width: %2px;min-height:%2px;}")
            .arg(back)
            .arg(side));
}

void RPanelGeneralSetting::slot_onChangeVideoColor()
{
    if (m_palette->isVisible()) {
        m_palette->hide();
        // Both flags are dropped before one is set, since the palette serves both colours.
        // slot_changeVideoFontColor tests the background first, so a background flag left set
        // would take the font's pick.
        m_pickingFont = m_pickingBackground = false;
    }
    m_pickingFont = true;
    // Lines up the right edges, just below the frame: a frame at x 200 that is 150 wide and a
    // palette 250 wide give x 100, and both end at 350. The position is relative to the frame's
    // parent, so it is the parent that maps it to the screen.
    const QPoint at(m_fontFrame->x() + m_fontFrame->width() - m_palette->width(),
                    m_fontFrame->y() + m_fontFrame->height());
    m_palette->move(m_fontFrame->parentWidget()->mapToGlobal(at));
    m_palette->raise();
    m_palette->show();
}

void RPanelGeneralSetting::slot_onChangeVideoBackColor()
{
    if (m_palette->isVisible()) {
        m_palette->hide();
        m_pickingFont = m_pickingBackground = false;
    }
    m_pickingBackground = true;
    // Here the left edges line up instead.
    const QPoint at(m_backFrame->x(), m_backFrame->y() + m_backFrame->height());
    m_palette->move(m_backFrame->parentWidget()->mapToGlobal(at));
    m_palette->raise();
    m_palette->show();
}

// The palette does not know which colour it is choosing; the flag set when it was opened decides.
// With neither flag set, no colour changes and nothing is sent.
void RPanelGeneralSetting::slot_changeVideoFontColor(QColor color)
{
    m_palette->hide();
    if (m_pickingBackground) {
        m_backgroundColor = color;
        // The background is kept partly see-through whatever is picked: 204 of 255 is 80 percent
        // opacity. The signal carries the colour with this alpha.
        m_backgroundColor.setAlpha(204);
        Q_EMIT signal_changeVideoFontBackgroundColor(m_backgroundColor);
    } else if (m_pickingFont) {
        m_fontColor = color;
        Q_EMIT signal_changeVideoFontColor(color);
    }
    m_pickingFont = m_pickingBackground = false;
    updatePreview();
}

// Passes the choice on, 0 for Close and 1 for Enable, without storing it; loadSettings reads the
// stored value back as the same index.
void RPanelGeneralSetting::slot_onChangeCallSetting(int index)
{
    Q_EMIT signal_changeCallSetting(index);
}

// Any style name other than "white" shows the first item, which includes the "blue" that
// slot_onChangeMeetSkin sets for it.
void RPanelGeneralSetting::initMeetSkin()
{
    const QString skin = Wendrill::getAppUiStyleMeetQss();
    if (skin == QLatin1String("white"))
        m_skin->setCurrentIndex(1);
    else
        m_skin->setCurrentIndex(0);
}

void RPanelGeneralSetting::slot_onChangeMeetSkin(int index)
{
    if (index == 0)
        Wendrill::setAppUiStyleQss(QStringLiteral("blue"));
    else if (index == 1)
        Wendrill::setAppUiStyleQss(QStringLiteral("white"));
    // Sent after the style is set, so that listeners which look it up find the new one.
    Q_EMIT signal_changeMeetSkin();
}

// Call it once, after initUi: the palette has to exist to be connected, and a second call would
// double the connections and report each change twice.
void RPanelGeneralSetting::initConnections()
{
    connect(m_interval, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RPanelGeneralSetting::slot_onChangeVideoPollduration);
    connect(m_fontSizes, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RPanelGeneralSetting::slot_onChangeVideoFontSize);
    connect(m_palette, &Zq::RDaveVOView::RSystemSettingGenColorWgt::signal_changPenColor, this,
            &RPanelGeneralSetting::slot_changeVideoFontColor);
    connect(m_fontButton, &QPushButton::clicked, this,
            &RPanelGeneralSetting::slot_onChangeVideoColor);
    connect(m_backButton, &QPushButton::clicked, this,
            &RPanelGeneralSetting::slot_onChangeVideoBackColor);
    connect(m_autoAnswer, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RPanelGeneralSetting::slot_onChangeCallSetting);
    connect(m_articulation, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RPanelGeneralSetting::slot_onChangeVideoEncode);
    connect(m_skin, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RPanelGeneralSetting::slot_onChangeMeetSkin);
}

// Makes the whole colour row clickable, not just its arrow. Returning true ends the press here;
// otherwise a press on a swatch would pass on to its frame, which is watched too, and open the
// palette a second time.
bool RPanelGeneralSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_fontSwatch || watched == m_fontFrame) {
            slot_onChangeVideoColor();
            return true;
        }
        if (watched == m_backSwatch || watched == m_backFrame) {
            slot_onChangeVideoBackColor();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The palette is placed once in screen coordinates and does not follow its frame, so a wheel turn
// that reaches the page hides it. The null test covers the time before initUi.
void RPanelGeneralSetting::wheelEvent(QWheelEvent *)
{
    if (m_palette && m_palette->isVisible())
        m_palette->hide();
}
