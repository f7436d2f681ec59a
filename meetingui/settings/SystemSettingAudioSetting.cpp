/*
 * Lays out the audio page of the settings and passes values between its controls and their owner,
 * without opening a device itself. State comes in through the setters, which block the controls'
 * signals, while the user's actions go out as signals, so a value that is set is not reported back
 * as a choice. After construction initAudioSetting must run to set the ranges and connect the
 * controls; applyDisplayRatio then sizes the page. m_speaker, m_microphone and m_nsIndex hold the
 * last known choices and filter repeats. Starting either device test by its button first stops the
 * other, and hiding the page ends a running test.
 */
#include "meetingui/settings/SystemSettingAudioSetting.h"

#include "meetingui/settings/SettingsStyle.h"
#include "platform/guikit/RCombobox.h"
#include "platform/guikit/RPopupGuard.h"
#include "platform/guikit/RSkinIcon.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using Zq::RDaveVOView::repolish;

namespace {
QLabel *caption(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

// Creates the widgets and layouts with their unscaled sizes. The layouts' object names matter:
// applyDisplayRatio finds most of them by name, and one that is renamed here simply keeps its
// unscaled spacing.
SystemSettingAudioSetting::SystemSettingAudioSetting(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SystemSettingAudioSetting"));
    resize(533, 406);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(24, 24, 30, 61);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto *grid2 = new QGridLayout(frame);
    grid2->setObjectName(QStringLiteral("gridLayout_2"));
    grid2->setSpacing(0);
    grid2->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(10);
    // The grid has no vertical spacing of its own; the gaps between the rows come from spacer
    // items in rows 1, 3, 7 and 9 and from the margins around the line in row 5.
    grid->setVerticalSpacing(0);
    grid2->addLayout(grid, 0, 0);

    grid->addWidget(caption(frame, "label_speaker", tr("扬声器")), 0, 0);
    m_speakerBox = new RCombobox(frame);
    m_speakerBox->setObjectName(QStringLiteral("comboBox_speaker"));
    m_speakerBox->setMinimumWidth(268);
    grid->addWidget(m_speakerBox, 0, 1);
    grid->addItem(new QSpacerItem(13, 10), 1, 0);
    grid->addWidget(caption(frame, "label", tr("输出")), 2, 0);
    auto *h = new QHBoxLayout;
    h->setObjectName(QStringLiteral("horizontalLayout"));
    h->setSpacing(12);
    m_speakerBar = new QProgressBar(frame);
    m_speakerBar->setObjectName(QStringLiteral("progressBar_detspeaker"));
    m_speakerBar->setValue(0);
    m_speakerBar->setTextVisible(false);
    m_speakerButton = new QToolButton(frame);
    m_speakerButton->setObjectName(QStringLiteral("toolButton_detspeaker"));
    m_speakerButton->setMinimumSize(48, 28);
    h->addWidget(m_speakerBar);
    h->addWidget(m_speakerButton);
    grid->addLayout(h, 2, 1);
    grid->addItem(new QSpacerItem(18, 10), 3, 1);
    grid->addWidget(caption(frame, "label_volume", tr("音量")), 4, 0);
    auto *h3 = new QHBoxLayout;
    h3->setObjectName(QStringLiteral("horizontalLayout_3"));
    h3->setSpacing(5);
    m_speakerVolume = new QSlider(Qt::Horizontal, frame);
    m_speakerVolume->setObjectName(QStringLiteral("horizontalSlider_volume"));
    m_speakerVolume->setValue(50);
    m_speakerPercent = caption(frame, "labelSpeakerVolume", QStringLiteral("100"));
    h3->addWidget(m_speakerVolume);
    h3->addWidget(m_speakerPercent);
    grid->addLayout(h3, 4, 1);
    auto *v2 = new QVBoxLayout;
    v2->setObjectName(QStringLiteral("verticalLayout_2"));
    v2->setContentsMargins(0, 24, 0, 24);
    auto *line = new QWidget(frame);
    line->setObjectName(QStringLiteral("wgtLine"));
    v2->addWidget(line);
    grid->addLayout(v2, 5, 0, 1, 2);
    grid->addWidget(caption(frame, "label_microphone", tr("麦克风")), 6, 0);
    m_micBox = new RCombobox(frame);
    m_micBox->setObjectName(QStringLiteral("comboBox_microphone"));
    m_micBox->setMinimumWidth(268);
    grid->addWidget(m_micBox, 6, 1);
    grid->addItem(new QSpacerItem(13, 10), 7, 1);
    // The microphone's level row is its input.
    grid->addWidget(caption(frame, "label_2", tr("输入")), 8, 0);
    auto *h5 = new QHBoxLayout;
    h5->setObjectName(QStringLiteral("horizontalLayout_5"));
    h5->setSpacing(12);
    m_micBar = new QProgressBar(frame);
    m_micBar->setObjectName(QStringLiteral("progressBar_microphone"));
    m_micBar->setValue(0);
    m_micBar->setTextVisible(false);
    m_micButton = new QToolButton(frame);
    m_micButton->setObjectName(QStringLiteral("toolButton_detmicrophone"));
    m_micButton->setMinimumSize(48, 28);
    h5->addWidget(m_micBar);
    h5->addWidget(m_micButton);
    grid->addLayout(h5, 8, 1);
    grid->addItem(new QSpacerItem(13, 4), 9, 1);
    grid->addWidget(caption(frame, "label_volumeMic", tr("音量")), 10, 0);
    auto *h4 = new QHBoxLayout;
    h4->setObjectName(QStringLiteral("horizontalLayout_4"));
    h4->setSpacing(5);
    m_micVolume = new QSlider(Qt::Horizontal, frame);
    m_micVolume->setObjectName(QStringLiteral("horizontalSlider_volumeMic"));
    m_micPercent = caption(frame, "labelMicVolume", QStringLiteral("100"));
    h4->addWidget(m_micVolume);
    h4->addWidget(m_micPercent);
    grid->addLayout(h4, 10, 1);
    outer->addWidget(frame);
    // The stretching spacer takes up spare height and so keeps the noise-reduction row at the
    // bottom of the page.
    outer->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *frame3 = new QFrame(this);
    frame3->setObjectName(QStringLiteral("frame_3"));
    auto *h7 = new QHBoxLayout(frame3);
    h7->setObjectName(QStringLiteral("horizontalLayout_7"));
    h7->setSpacing(10);
    h7->setContentsMargins(0, 0, 0, 0);
    auto *h6 = new QHBoxLayout;
    h6->setObjectName(QStringLiteral("horizontalLayout_6"));
    h6->setSpacing(12);
    h6->addWidget(caption(frame3, "label_denoise", tr("音频降噪")));
    m_denoise = new QComboBox(frame3);
    m_denoise->setObjectName(QStringLiteral("comboBox_denoise"));
    h6->addWidget(m_denoise);
    m_tip = new QPushButton(frame3);
    m_tip->setObjectName(QStringLiteral("btn_tip"));
    h6->addWidget(m_tip);
    h6->addStretch();
    h7->addLayout(h6);
    outer->addWidget(frame3);
}

// The delegate has no parent and a combo box does not own its delegate, so it is released here.
// Deferring the deletion lets the boxes, which are destroyed as children after this body, go
// first.
SystemSettingAudioSetting::~SystemSettingAudioSetting()
{
    if (m_delegate)
        m_delegate->deleteLater();
}

// To be called once. A second call would connect the slots again, so each click would toggle a
// test twice, and it would append the three noise modes a second time.
void SystemSettingAudioSetting::initAudioSetting()
{
    // The casts bring the two RCombobox pointers and the plain QComboBox to one type for the list.
    for (QComboBox *box :
         {static_cast<QComboBox *>(m_speakerBox), static_cast<QComboBox *>(m_micBox), m_denoise}) {
        // view()->window() is the drop-down's own top-level window and not the settings dialog, so
        // these flags affect just the opened list.
        box->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint |
                                              Qt::NoDropShadowWindowHint);
        RPopupGuard::guardList(box);
    }
    if (!m_delegate) {
        m_delegate = new QStyledItemDelegate;
        m_speakerBox->setItemDelegate(m_delegate);
        m_micBox->setItemDelegate(m_delegate);
        m_denoise->setItemDelegate(m_delegate);
    }
    for (QProgressBar *bar : {m_micBar, m_speakerBar})
        bar->setRange(0, 255);
    // Volumes travel in this 0 to 255 range in both directions; percentages appear in the labels
    // alone. The ranges are set before the slots are connected, so a value adjusted to fit is not
    // reported.
    for (QSlider *slider : {m_speakerVolume, m_micVolume})
        slider->setRange(0, 255);
    connect(m_speakerButton, &QToolButton::clicked, this,
            &SystemSettingAudioSetting::slot_TBtnDetSpeakerClicked);
    connect(m_micButton, &QToolButton::clicked, this,
            &SystemSettingAudioSetting::slot_TBtnDetMicroPhoneClicked);
    // One report per step: value changes only (a drag moves the value too).
    connect(m_speakerVolume, &QSlider::valueChanged, this,
            &SystemSettingAudioSetting::slot_onAudioOutputDeviceLevelChanged);
    connect(m_micVolume, &QSlider::valueChanged, this,
            &SystemSettingAudioSetting::slot_onAudioInputDeviceLevelChanged);
    connect(m_tip, &QPushButton::clicked, this, &SystemSettingAudioSetting::slot_tipBtnClicked);
    connect(m_speakerBox, &QComboBox::currentTextChanged, this,
            &SystemSettingAudioSetting::slot_onComboBoxSpeakerCurrentTextChanged);
    connect(m_micBox, &QComboBox::currentTextChanged, this,
            &SystemSettingAudioSetting::slot_onComboBoxMicrophoneCurrentTextChanged);
    m_speakerButton->setText(tr("Detection"));
    m_micButton->setText(tr("Detection"));
    m_denoise->addItems({tr("Closure"), tr("Standard Mode"), tr("Intelligent Mode")});
    // Selected before the connect below, so the default mode does not go out as if the user had
    // picked it.
    m_denoise->setCurrentIndex(1);
    connect(m_denoise, &QComboBox::currentTextChanged, this,
            &SystemSettingAudioSetting::slot_onComboBoxDenoiseCurrentTextChanged);
}

// Each size is computed from its unscaled value and not from the present one, so calling this
// again with another ratio does not add up. Fractions are cut off: at 1.5 the margin of 24 becomes
// 36 and the one of 61 becomes 91.
void SystemSettingAudioSetting::applyDisplayRatio(float r)
{
    const auto s = [r](int v) { return static_cast<int>(v * r); };
    layout()->setContentsMargins(s(24), s(24), s(30), s(61));
    if (auto *grid = findChild<QGridLayout *>(QStringLiteral("gridLayout")))
        grid->setHorizontalSpacing(s(10));
    if (auto *v2 = findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_2")))
        v2->setContentsMargins(0, s(24), 0, s(24));
    for (const char *name : {"horizontalLayout_4", "horizontalLayout_3"})
        if (auto *l = findChild<QHBoxLayout *>(QLatin1String(name)))
            l->setSpacing(s(5));
    for (const char *name : {"horizontalLayout_5", "horizontalLayout"})
        if (auto *l = findChild<QHBoxLayout *>(QLatin1String(name)))
            l->setSpacing(s(12));
    if (auto *l = findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_7")))
        l->setSpacing(s(10));
    // Has to be stored before fitDetectButtons, which reads the ratio from this field.
    m_ratio = r;
    fitDetectButtons();
    // The noise-reduction tip: the icon set's information mark, grey, blue
    // under the pointer.
    const QSize glyph(s(16), s(16));
    m_tip->setIcon(RSkinIcon::icon(
        QStringLiteral("meeting-info"), glyph,
        {QColor(0x8C, 0x90, 0x99), QColor(0x25, 0x76, 0xFF), QColor(0xC0, 0xC3, 0xC8), QColor()}));
    m_tip->setIconSize(glyph);
    m_tip->setFixedSize(s(24), s(24));
    m_tip->setCursor(Qt::PointingHandCursor);
}

// The style is 0 for idle, 1 for a running test and 2 for no device. Changing a dynamic property
// does not restyle a widget by itself, hence the repolish.
void SystemSettingAudioSetting::setButtonStyle(QToolButton *button, int style)
{
    button->setProperty("CurStyle", style);
    repolish(button);
}

// Resets the look alone; the captions and the two test flags stay as they are.
void SystemSettingAudioSetting::resetDetectButtonStyle()
{
    setButtonStyle(m_speakerButton, 0);
    setButtonStyle(m_micButton, 0);
}

// Brings a device box in line with a new list without rebuilding it, so entries that stay keep
// their order. With A, B, C in the box and C, D as devices, A and B are removed and D is appended.
// Two devices of the same name share one entry, because names already found are not added again.
void SystemSettingAudioSetting::mergeDevices(RCombobox *box, QToolButton *button,
                                             const QStringList &devices, const QString &current,
                                             bool testRunning, bool microphone)
{
    setButtonStyle(button, devices.isEmpty() ? 2 : testRunning ? 1 : 0);
    // An open list is closed while its entries change and opened again at the end, provided that
    // entries are left.
    const bool popupOpen = box->getIsShowPopup();
    if (popupOpen)
        box->hidePopup();
    {
        // Merging is not a choice of the user.
        const QSignalBlocker quiet(box);
        // Runs from the end so that a removal does not shift the entries still to be checked.
        for (int i = box->count() - 1; i >= 0; --i)
            if (!devices.contains(box->itemText(i)))
                box->removeItem(i);
        for (const QString &name : devices)
            if (box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                box->addItem(name, QVariant());
        // A name that is not in the box leaves the selection as it is, so the box may then show a
        // device other than the one the page has stored.
        box->setCurrentText(current);
    }
    box->setEnabled(!devices.isEmpty());
    button->setEnabled(!devices.isEmpty());
    if (microphone)
        qDebug() << "SystemSettingAudioSetting::setAudioInputDevices popup" << popupOpen << "count"
                 << box->count();
    if (popupOpen && box->count() > 0)
        box->showPopup();
}

void SystemSettingAudioSetting::setAudioOutputDevices(const QStringList &devices)
{
    mergeDevices(m_speakerBox, m_speakerButton, devices, m_speaker, m_speakerTest, false);
    if (devices.isEmpty()) {
        m_speakerButton->setEnabled(false);
        // The test stops with its device: a flag cleared without a stop
        // would leave the sound and its level poll running.
        if (m_speakerTest) {
            m_speakerTest = false;
            // Uses m_speaker because the merge above has just emptied the box, so its current text
            // no longer names the device. The flag is already false when the signal goes out.
            Q_EMIT signal_testAudioOutputDevice(m_speaker, QString(), false);
        }
        m_speakerButton->setText(tr("Detection"));
    }
}

void SystemSettingAudioSetting::setAudioInputDevices(const QStringList &devices)
{
    mergeDevices(m_micBox, m_micButton, devices, m_microphone, m_micTest, true);
}

// The blocker covers the whole method, so the new selection does not come back as
// signal_audioOutputDeviceSelected. A device that is not in the box yet is still stored, and the
// next setAudioOutputDevices selects it once it is listed.
void SystemSettingAudioSetting::setCurrentAudioOutputDevice(const QString &device)
{
    const QSignalBlocker quiet(m_speakerBox);
    if (device != m_speaker) {
        m_speakerBox->setCurrentText(device);
        m_speaker = device;
    }
}

// Works like the speaker's setter: the name already stored changes nothing, and a new one is kept
// for the next merge of the microphone list.
void SystemSettingAudioSetting::setCurrentAudioInputDevice(const QString &device)
{
    const QSignalBlocker quiet(m_micBox);
    if (device != m_microphone) {
        m_micBox->setCurrentText(device);
        m_microphone = device;
    }
}

void SystemSettingAudioSetting::setOutputVolume(int volume)
{
    {
        const QSignalBlocker quiet(m_speakerVolume);
        m_speakerVolume->setValue(volume);
    }
    // With its signals blocked the slider does not reach the slot that writes the label, so the
    // label is set here. It reads the slider back instead of using the argument, because the
    // slider limits the value: 300 is shown as 255 would be.
    m_speakerPercent->setText(QString::number(percentOf(m_speakerVolume->value())));
}

void SystemSettingAudioSetting::setInputVolume(int volume)
{
    {
        // The inner block ends the silence right after the value is set, so later moves by the
        // user are reported again.
        const QSignalBlocker quiet(m_micVolume);
        m_micVolume->setValue(volume);
    }
    m_micPercent->setText(QString::number(percentOf(m_micVolume->value())));
}

void SystemSettingAudioSetting::followOutputVolume(int volume)
{
    // The user's own drag goes on: its own changes come back late.
    if (!m_speakerVolume->isSliderDown())
        setOutputVolume(volume);
}

void SystemSettingAudioSetting::followInputVolume(int volume)
{
    // A value arriving during a drag is dropped and not kept for later; the slider takes up the
    // next one that comes after the release.
    if (!m_micVolume->isSliderDown())
        setInputVolume(volume);
}

// The index is the row in the box: 0 for "Closure", 1 for "Standard Mode", 2 for "Intelligent
// Mode". Storing it also keeps the slot from reporting that same row later.
void SystemSettingAudioSetting::setAudioNsState(int index)
{
    const QSignalBlocker quiet(m_denoise);
    if (index != m_nsIndex) {
        m_denoise->setCurrentIndex(index);
        m_nsIndex = index;
    }
}

// Shows a test state decided elsewhere. It emits nothing and leaves the microphone test alone,
// unlike a click on the button.
void SystemSettingAudioSetting::setOutputTestState(bool running)
{
    m_speakerTest = running;
    m_speakerButton->setText(running ? tr("Stop") : tr("Detection"));
    setButtonStyle(m_speakerButton, running ? 1 : 0);
}

// The microphone's counterpart, equally silent; the next click on the button toggles from the
// state set here.
void SystemSettingAudioSetting::setInputTestState(bool running)
{
    m_micTest = running;
    m_micButton->setText(running ? tr("Stop") : tr("Detection"));
    setButtonStyle(m_micButton, running ? 1 : 0);
}

void SystemSettingAudioSetting::showOutputTestLevel(int raw)
{
    // The bar's own maximum is passed along, so the level follows the range given in
    // initAudioSetting.
    m_speakerBar->setValue(barOf(raw, m_speakerBar->maximum()));
}

void SystemSettingAudioSetting::showInputLevel(int raw)
{
    m_micBar->setValue(barOf(raw, m_micBar->maximum()));
}

// A path starting with ":/" can be opened through Qt alone, so the built-in sound is copied to the
// configuration folder and handed on as an ordinary file path. The destination is the first
// argument of copyFile; the copy is called "text.wav", the resource "test.wav".
QString SystemSettingAudioSetting::testSoundFile()
{
    const QString path = Wendrill::getAppConfigPath(QString()) + QStringLiteral("text.wav");
    Wendrill::copyFile(path, QStringLiteral(":/config/rmainwindow/test.wav"));
    return path;
}

// Toggles the speaker test. The signal carries the box's current text, the sound file's path and
// the new state, for a stop as well as for a start.
void SystemSettingAudioSetting::slot_TBtnDetSpeakerClicked(bool)
{
    m_speakerTest = !m_speakerTest;
    if (m_speakerTest) {
        // The other slot toggles, so its flag is first forced to true to make the call a sure
        // stop. An idle microphone would otherwise be started and would call back here. Its stop
        // signal therefore goes out before the speaker's start, even when no microphone test was
        // running.
        m_micTest = true;
        slot_TBtnDetMicroPhoneClicked(false);
        m_speakerButton->setText(tr("Stop"));
    } else {
        m_speakerButton->setText(tr("Detection"));
    }
    setButtonStyle(m_speakerButton, m_speakerTest ? 1 : 0);
    const QString path = testSoundFile();
    qDebug() << "SystemSettingAudioSetting::slot_TBtnDetSpeakerClicked--strFilePath:" << path;
    Q_EMIT signal_testAudioOutputDevice(m_speakerBox->currentText(), path, m_speakerTest);
}

// Mirrors the speaker's slot. With the speaker test running, a click sets m_micTest, sends the
// speaker's stop and then the microphone's start.
void SystemSettingAudioSetting::slot_TBtnDetMicroPhoneClicked(bool)
{
    m_micTest = !m_micTest;
    if (m_micTest) {
        // Forced to true for the same reason as in the speaker's slot: the call then takes the
        // stopping branch and does not return here.
        m_speakerTest = true;
        slot_TBtnDetSpeakerClicked(false);
        m_micButton->setText(tr("Stop"));
    } else {
        m_micButton->setText(tr("Detection"));
    }
    setButtonStyle(m_micButton, m_micTest ? 1 : 0);
    int interval = 0;
    Q_EMIT signal_testAudioInputDevice(m_micBox->currentText(), interval, m_micTest);
}

void SystemSettingAudioSetting::slot_onComboBoxSpeakerCurrentTextChanged(QString text)
{
    // An empty text is no device, and the stored name is no change. With "A" stored, picking "A"
    // is silent, while picking "B" stores it and reports it.
    if (text.isEmpty() || text == m_speaker)
        return;
    m_speaker = text;
    Q_EMIT signal_audioOutputDeviceSelected(text);
}

void SystemSettingAudioSetting::slot_onComboBoxMicrophoneCurrentTextChanged(QString text)
{
    if (text.isEmpty() || text == m_microphone)
        return;
    // Stored before the signal, so an owner that answers at once with setCurrentAudioInputDevice
    // and the same name changes nothing.
    m_microphone = text;
    Q_EMIT signal_audioCaptureDeviceSelected(text);
}

// Reached by user moves and not by setOutputVolume, which blocks the slider. The label changes at
// once, without waiting for the owner to confirm, and the signal carries the raw slider value, not
// the percentage.
void SystemSettingAudioSetting::slot_onAudioOutputDeviceLevelChanged(int value)
{
    m_speakerPercent->setText(QString::number(percentOf(value)));
    Q_EMIT signal_setAudioOutputDeviceLevel(value);
}

void SystemSettingAudioSetting::slot_onAudioInputDeviceLevelChanged(int value)
{
    m_micPercent->setText(QString::number(percentOf(value)));
    Q_EMIT signal_setAudioInputDeviceLevel(value);
}

void SystemSettingAudioSetting::slot_onComboBoxDenoiseCurrentTextChanged(QString text)
{
    qDebug() << "SystemSettingAudioSetting::slot_onComboBoxDenoiseCurrentTextChanged " << text;
    // Compares rows and not texts, since the texts are translated; the text is used for the log
    // alone.
    if (m_denoise->currentIndex() == m_nsIndex)
        return;
    m_nsIndex = m_denoise->currentIndex();
    Q_EMIT signal_audioNsState(m_nsIndex);
}

void SystemSettingAudioSetting::slot_tipBtnClicked()
{
    // Sends the middle of the button's top edge in screen coordinates. A button 24 wide at (300,
    // 200) gives (312, 200).
    Q_EMIT signal_tipBtnClicked(m_tip->mapToGlobal(QPoint(m_tip->width() / 2, 0)));
}

void SystemSettingAudioSetting::fitDetectButtons()
{
    // Both buttons as wide as the widest of their two captions in their own
    // font (the dialog's style sheet gives it once the page is in the
    // dialog), never narrower than 48: "Detection" does not fit in 48.
    const auto s = [this](int v) { return static_cast<int>(v * m_ratio); };
    // The minimum grows with the ratio, 72 at 1.5. At ratio 1.0 a caption 60 pixels wide needs 60
    // + 12 + 6 = 78, which replaces the 48. Measuring both captions keeps the button from changing
    // its width when a test starts or stops.
    int width = s(48);
    for (QToolButton *button : {m_speakerButton, m_micButton}) {
        // Applies the style sheet's font now; before that, the metrics could still be those of the
        // default font.
        button->ensurePolished();
        for (const QString &caption : {tr("Detection"), tr("Stop")})
            width =
                std::max(width, button->fontMetrics().horizontalAdvance(caption) + s(12) + 2 * 3);
    }
    m_speakerButton->setFixedSize(width, s(30));
    m_micButton->setFixedSize(width, s(30));
}

void SystemSettingAudioSetting::showEvent(QShowEvent *event)
{
    // Measured again here because the page may have entered its dialog, and so received another
    // font, after applyDisplayRatio ran.
    fitDetectButtons();
    QWidget::showEvent(event);
    // Paired with the false sent in hideEvent, so the request lasts as long as the page is
    // visible.
    Q_EMIT signal_getSPKVolume(true);
}

// Ends whatever test is running, since its stop button goes out of sight with the page. Each flag
// is cleared before its signal, so hiding the page again sends no second stop.
void SystemSettingAudioSetting::hideEvent(QHideEvent *event)
{
    if (m_micTest) {
        m_micTest = false;
        int interval = 0;
        Q_EMIT signal_testAudioInputDevice(m_micBox->currentText(), interval, false);
    }
    if (m_speakerTest) {
        m_speakerTest = false;
        // The sound file's path stays empty, as a stop has nothing to play; the click slot's stop
        // does pass one.
        Q_EMIT signal_testAudioOutputDevice(m_speakerBox->currentText(), QString(), false);
    }
    Q_EMIT signal_getSPKVolume(false);
    QWidget::hideEvent(event);
}
