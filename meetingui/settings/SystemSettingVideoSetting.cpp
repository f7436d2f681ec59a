/*
 * Builds the camera settings page in the constructor and brings it to life in initVideoSetting,
 * which must run once before the controls react to clicks. Device lists enter through
 * setVideoDevices, which picks the preview or the empty page, merges the rows and then selects a
 * camera. m_currentId is shared by the list's setters and its slot, so an id that is already
 * current is not announced again. The first show with the preview page in front creates the render
 * stream, and later shows reuse it. The renderFrame overloads then pass frames on to that stream.
 */
#include "meetingui/settings/SystemSettingVideoSetting.h"

#include "meetingui/settings/RPanelVideoLabel.h"
#include "platform/guikit/RCombobox.h"
#include "qtcore/helpers/UiHelpers.h"
#include "render/ROpenglRenderWidget.h"
#include "render/RRenderRect.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// These values are also the payload of signal_CameraPtzAuthority and the input of setPtzAuthority,
// so changing one changes what callers on both sides must use.
constexpr int kPtzDeny = 3;
constexpr int kPtzAsk = 2;
constexpr int kPtzAllow = 1;
} // namespace

// Only builds and lays out the widgets. No signal is connected here, and some of the texts and the
// initial permission choice are set later by initVideoSetting.
SystemSettingVideoSetting::SystemSettingVideoSetting(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SystemSettingVideoSetting"));
    resize(493, 553);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *scroll = new QScrollArea(this);
    // Object names are working keys here: enterEvent and leaveEvent find this area by name, and
    // applyDisplayRatio finds three of the layouts the same way. A renamed object is skipped there
    // without any error.
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto *contents = new QWidget(scroll);
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContentsVideo"));
    scroll->setWidget(contents);
    auto *v = new QVBoxLayout(contents);
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setSpacing(16);
    v->setContentsMargins(24, 24, 30, 38);
    auto *h = new QHBoxLayout;
    h->setObjectName(QStringLiteral("horizontalLayout"));
    h->setSpacing(12);
    auto *camera = new QLabel(tr("摄像头"), contents);
    camera->setObjectName(QStringLiteral("label_cemera"));
    camera->setMinimumWidth(45);
    m_cameras = new RCombobox(contents);
    m_cameras->setObjectName(QStringLiteral("comboBox_camera"));
    m_cameras->setMinimumWidth(268);
    h->addWidget(camera);
    h->addWidget(m_cameras);
    v->addLayout(h);
    // The order of addWidget fixes the indexes used elsewhere: 0 is the preview, 1 the empty
    // notice. setVideoDevices switches by these numbers and showEvent tests for 0.
    m_stack = new QStackedWidget(contents);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    auto *page = new QWidget(m_stack);
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setMinimumSize(276, 176);
    auto *groupLayout = new QVBoxLayout(group);
    m_render = new Zq::ROpenglRenderWidget(group);
    m_render->setObjectName(QStringLiteral("widget_local"));
    m_render->setMinimumHeight(166);
    groupLayout->addWidget(m_render);
    pageLayout->addWidget(group);
    m_stack->addWidget(page);
    auto *page2 = new QWidget(m_stack);
    page2->setObjectName(QStringLiteral("page_2"));
    auto *page2Layout = new QVBoxLayout(page2);
    auto *empty = new QWidget(page2);
    empty->setObjectName(QStringLiteral("widget_2"));
    auto *emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch();
    auto *emptyImage = new QLabel(empty);
    emptyImage->setObjectName(QStringLiteral("labelEmptyimage"));
    m_emptyText = new QLabel(empty);
    m_emptyText->setObjectName(QStringLiteral("labelEmptytext"));
    emptyLayout->addWidget(emptyImage, 0, Qt::AlignHCenter);
    emptyLayout->addWidget(m_emptyText, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    page2Layout->addWidget(empty);
    m_stack->addWidget(page2);
    m_stack->setCurrentIndex(0);
    v->addWidget(m_stack);
    m_mirror = new QCheckBox(tr("镜像模式(左右翻转)"), contents);
    m_mirror->setObjectName(QStringLiteral("ckBox_mirflip"));
    m_farMirror = new QCheckBox(tr("发送视频镜像至远端"), contents);
    m_farMirror->setObjectName(QStringLiteral("ckBox_farmirflip"));
    m_ptzLabel = new QLabel(tr("摄像头云台权限"), contents);
    m_ptzLabel->setObjectName(QStringLiteral("label_ptzAuthority"));
    m_noAllow = new QCheckBox(tr("不允许主持人控制"), contents);
    m_noAllow->setObjectName(QStringLiteral("checkBox_noAllowCtr"));
    m_askAllow = new QCheckBox(tr("允许主持人在控制前询问我"), contents);
    m_askAllow->setObjectName(QStringLiteral("checkBox_askAllowCtr"));
    m_allow = new QCheckBox(tr("允许主持人无需询问即可控制"), contents);
    m_allow->setObjectName(QStringLiteral("checkBox_allowCtr"));
    // The casts give the braced list a single element type, since labels and check boxes are
    // mixed. The order of the list is the order on the page, from top to bottom.
    for (QWidget *w : {static_cast<QWidget *>(m_mirror), static_cast<QWidget *>(m_farMirror),
                       static_cast<QWidget *>(m_ptzLabel), static_cast<QWidget *>(m_noAllow),
                       static_cast<QWidget *>(m_askAllow), static_cast<QWidget *>(m_allow)})
        v->addWidget(w);
    v->addSpacerItem(new QSpacerItem(20, 12));
    auto *h2 = new QHBoxLayout;
    h2->setObjectName(QStringLiteral("horizontalLayout_2"));
    h2->setSpacing(8);
    auto *invisible = new QLabel(tr("看不到视频画面?"), contents);
    invisible->setObjectName(QStringLiteral("label_invisible"));
    m_clicked = new RPanelVideoLabel(contents);
    m_clicked->setObjectName(QStringLiteral("label_clicked"));
    m_clicked->setText(tr("点击这里"));
    h2->addWidget(invisible);
    h2->addWidget(m_clicked);
    h2->addStretch();
    v->addLayout(h2);
    v->addStretch();
}

SystemSettingVideoSetting::~SystemSettingVideoSetting()
{
    // No frame may reach the stream while the page goes.
    m_visible.store(false);
    m_stream.store(nullptr);
    // The delegate is created without a parent, so it does not go with the widget tree. It is
    // still null if initVideoSetting never ran, and deleting null does nothing.
    delete m_delegate;
}

QComboBox *SystemSettingVideoSetting::cameraList() const
{
    return m_cameras;
}

// The factory is kept and not called until showEvent needs a stream. Once a stream exists, a new
// factory has no effect.
void SystemSettingVideoSetting::setPreviewTarget(
    std::function<Zq::RAbstractRenderCallback *()> create)
{
    m_createStream = std::move(create);
}

// Scales from the fixed base sizes, never from the current ones, so repeated calls do not add up.
// The cast cuts off fractions: with r = 1.25 the margins 24, 24, 30, 38 become 30, 30, 37, 47, and
// the stack becomes 520 by 292.
void SystemSettingVideoSetting::applyDisplayRatio(float r)
{
    const auto s = [r](int value) { return static_cast<int>(value * r); };
    if (auto *v = findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"))) {
        v->setSpacing(s(16));
        v->setContentsMargins(s(24), s(24), s(30), s(38));
    }
    if (auto *h = findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout")))
        h->setSpacing(s(12));
    if (auto *h2 = findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_2")))
        h2->setSpacing(s(8));
    m_stack->setFixedSize(s(416), s(234));
    // The pages get the same fixed size as the stack, so preview and empty notice take up equal
    // room and switching between them does not move the controls below.
    for (int i = 0; i < m_stack->count(); ++i)
        m_stack->widget(i)->setFixedSize(s(416), s(234));
}

// Call once: a second call would repeat the connections, and one click on a mirror box would then
// emit its signal twice. The boxes use clicked, which setChecked does not emit, so values set by
// the program are not reported as user choices.
void SystemSettingVideoSetting::initVideoSetting()
{
    connect(m_clicked, &RPanelVideoLabel::signal_clicked, this,
            &SystemSettingVideoSetting::slot_videolabelclicked);
    connect(m_cameras, qOverload<int>(&QComboBox::activated), this,
            &SystemSettingVideoSetting::slot_currentIndexChanged);
    connect(m_mirror, &QCheckBox::clicked, this, &SystemSettingVideoSetting::slot_ckbBoxmirFlip);
    connect(m_farMirror, &QCheckBox::clicked, this,
            &SystemSettingVideoSetting::slot_ckbBoxfarmirFlip);
    m_cameras->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint |
                                                Qt::NoDropShadowWindowHint);
    if (!m_delegate) {
        m_delegate = new QStyledItemDelegate;
        m_cameras->setItemDelegate(m_delegate);
    }
    m_emptyText->setText(tr("No camera detected"));
    m_emptyText->hide();
    // This hides the boxes only at this point; a later setFarMirrorVisible(true) shows the far
    // mirror box again.
    if (Wendrill::getSystemVersion() == 1) {
        m_mirror->hide();
        m_farMirror->hide();
    }
    for (QCheckBox *box : {m_noAllow, m_askAllow, m_allow})
        connect(box, &QCheckBox::clicked, this, &SystemSettingVideoSetting::slot_ckbPtzAuthority);
    // These texts replace the ones given in the constructor, so a wording change for these four
    // widgets has to be made here to be seen.
    m_ptzLabel->setText(tr("Camera pan-tilt control"));
    m_noAllow->setText(tr("Deny the host's control"));
    m_askAllow->setText(tr("Allow the host to request control"));
    m_allow->setText(tr("Allow the host to control without asking"));
    // Auto-exclusive buttons with the same parent form one group, so checking one of the three
    // clears the others. The mirror boxes share that parent but are not auto-exclusive and stay
    // independent.
    for (QCheckBox *box : {m_noAllow, m_askAllow, m_allow})
        box->setAutoExclusive(true);
    m_noAllow->setChecked(true);
}

// Changes only the rows that differ, so cameras that remain keep their place and their old name.
// With rows A, B, C and new ids B, D, the first loop removes C and A, the second appends D, and
// the list reads B, D.
void SystemSettingVideoSetting::mergeVideoDevices(const QStringList &names, const QStringList &ids)
{
    const bool popupOpen = m_cameras->getIsShowPopup();
    if (popupOpen)
        m_cameras->hidePopup();
    // Runs from the end because removing a row shifts the ones after it; counting upwards would
    // skip the row that moves into the gap.
    for (int i = m_cameras->count() - 1; i >= 0; --i)
        if (!ids.contains(m_cameras->itemData(i).toString()))
            m_cameras->removeItem(i);
    // An id listed twice is added once, as the second findData already finds it. If names is
    // shorter than ids, value(j) gives an empty text instead of reading past the end.
    for (int j = 0; j < ids.size(); ++j)
        if (m_cameras->findData(ids.at(j)) < 0)
            m_cameras->addItem(names.value(j), ids.at(j));
    // An open popup is closed during the change and opened again afterwards, unless no camera is
    // left to show.
    if (popupOpen && m_cameras->count() > 0)
        m_cameras->showPopup();
}

void SystemSettingVideoSetting::setVideoDevices(const QStringList &names, const QStringList &ids,
                                                const QString &current)
{
    m_stack->setCurrentIndex(names.isEmpty() ? 1 : 0);
    m_emptyText->setVisible(names.isEmpty());
    // The merge has to come before the selection, because selectVideoDevice looks the id up among
    // the rows.
    mergeVideoDevices(names, ids);
    selectVideoDevice(current, false);
}

// Selects a camera for the program and, unlike setCurrentVideoDevice, announces it, but only if
// the id is new, is in the list and the page is visible. needChangeToMeeting is passed on
// unchanged.
void SystemSettingVideoSetting::selectVideoDevice(const QString &id, bool needChangeToMeeting)
{
    // The slot is detached while the index moves, so this selection cannot come back as a user's
    // choice with the flag set to true.
    disconnect(m_cameras, qOverload<int>(&QComboBox::activated), this,
               &SystemSettingVideoSetting::slot_currentIndexChanged);
    if (id != m_currentId) {
        const int found = m_cameras->findData(id);
        if (found >= 0) {
            m_cameras->setCurrentIndex(found);
            // The signal goes out before m_currentId is updated, so a receiver that calls
            // currentCameraId() here still gets the previous id. In slot_currentIndexChanged the
            // order is the other way round.
            if (isVisible())
                Q_EMIT signal_selectCameraChanged(m_cameras->currentData().toString(),
                                                  needChangeToMeeting);
        }
        m_currentId = id;
    }
    connect(m_cameras, qOverload<int>(&QComboBox::activated), this,
            &SystemSettingVideoSetting::slot_currentIndexChanged);
}

// Moves the selection without emitting signal_selectCameraChanged. An id that is not in the list
// leaves the shown row alone but is still remembered as current.
void SystemSettingVideoSetting::setCurrentVideoDevice(const QString &id)
{
    if (id == m_currentId)
        return;
    const int found = m_cameras->findData(id);
    if (found >= 0)
        m_cameras->setCurrentIndex(found);
    m_currentId = id;
}

// Handles a pick by the user. The index argument is ignored and the id is read from the current
// row; picking the same camera again ends at the comparison.
void SystemSettingVideoSetting::slot_currentIndexChanged(int)
{
    const QString id = m_cameras->currentData().toString();
    if (id == m_currentId)
        return;
    // Stored before the signal, so a receiver that answers with setCurrentVideoDevice(id) returns
    // at once.
    m_currentId = id;
    Q_EMIT signal_selectCameraChanged(id, true);
}

// Emits signal_mirrorFlip on each call, even if the box already had this state; setFarMirrorFlip
// changes its box silently.
void SystemSettingVideoSetting::setMirrorFlip(bool on)
{
    m_mirror->setChecked(on);
    Q_EMIT signal_mirrorFlip(on);
}

void SystemSettingVideoSetting::setFarMirrorFlip(bool on)
{
    m_farMirror->setChecked(on);
}

void SystemSettingVideoSetting::setFarMirrorVisible(bool visible)
{
    m_farMirror->setVisible(visible);
}

void SystemSettingVideoSetting::setPtzAuthorityVisible(bool visible)
{
    for (QWidget *w : {static_cast<QWidget *>(m_ptzLabel), static_cast<QWidget *>(m_noAllow),
                       static_cast<QWidget *>(m_askAllow), static_cast<QWidget *>(m_allow)})
        w->setVisible(visible);
}

// A value other than the three constants leaves the present choice as it is.
void SystemSettingVideoSetting::setPtzAuthority(int value)
{
    if (value == kPtzDeny)
        m_noAllow->setChecked(true);
    else if (value == kPtzAsk)
        m_askAllow->setChecked(true);
    else if (value == kPtzAllow)
        m_allow->setChecked(true);
}

// One slot serves three boxes and tells them apart by sender(), so it has to be reached through a
// signal connection; a plain call from outside a slot finds no sender and emits nothing.
void SystemSettingVideoSetting::slot_ckbPtzAuthority(bool)
{
    QObject *from = sender();
    if (from == m_noAllow)
        Q_EMIT signal_CameraPtzAuthority(kPtzDeny);
    else if (from == m_askAllow)
        Q_EMIT signal_CameraPtzAuthority(kPtzAsk);
    else if (from == m_allow)
        Q_EMIT signal_CameraPtzAuthority(kPtzAllow);
}

void SystemSettingVideoSetting::slot_ckbBoxmirFlip(bool checked)
{
    Q_EMIT signal_mirrorFlip(checked);
}

void SystemSettingVideoSetting::slot_ckbBoxfarmirFlip(bool checked)
{
    Q_EMIT signal_farmirrorFlip(checked);
}

void SystemSettingVideoSetting::slot_videolabelclicked(bool)
{
    // The point is the middle of the label's top edge in screen coordinates: a label 80 wide gives
    // the local point (40, 0) before mapping.
    Q_EMIT signal_showTips(m_clicked->mapToGlobal(QPoint(m_clicked->width() / 2, 0)));
    qDebug() << "buzhidao dianji.";
}

void SystemSettingVideoSetting::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With the empty page in front, no stream is created and visibility is not announced.
    if (m_stack->currentIndex() != 0)
        return;
    // The stream first, then the visibility, then the news: the preview
    // that starts on the news finds somewhere to draw.
    if (!m_stream.load()) {
        Zq::RAbstractRenderCallback *stream = nullptr;
        // A factory set by setPreviewTarget takes precedence over the page's own render widget. If
        // it returns null, m_stream stays null and the next show tries again.
        if (m_createStream) {
            stream = m_createStream();
        } else if (m_render) {
            m_render->setRenderItemVisible(kPreviewStreamId, false);
            RRenderRect rect(0, RRectF(0, 0, 1, 1), RRect(0, 0, 384, 216));
            rect.type = 3;
            stream = m_render->addIncomingRenderStream(kPreviewStreamId, 0, rect);
        }
        m_stream.store(stream);
    }
    m_visible.store(true);
    Q_EMIT signal_visibleChanged(true);
}

void SystemSettingVideoSetting::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Cleared before the signal, so planar frames that arrive while receivers react are already
    // dropped. The stream itself is kept for the next show.
    m_visible.store(false);
    Q_EMIT signal_visibleChanged(false);
}

// Together with leaveEvent this shows the vertical scroll bar while the pointer is over the page
// and hides it when the pointer leaves.
void SystemSettingVideoSetting::enterEvent(QEvent *event)
{
    if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("scrollArea")))
        scroll->verticalScrollBar()->setVisible(true);
    QWidget::enterEvent(event);
}

void SystemSettingVideoSetting::leaveEvent(QEvent *event)
{
    if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("scrollArea")))
        scroll->verticalScrollBar()->setVisible(false);
    QWidget::leaveEvent(event);
}

bool SystemSettingVideoSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cameras && event->type() == QEvent::MouseButtonPress)
        Q_EMIT signal_hideTips();
    return QWidget::eventFilter(watched, event);
}

int SystemSettingVideoSetting::renderFrame(Zq::RRenderFrame *frame)
{
    // Loaded once into a local, so the null test and the call use the same pointer even if
    // m_stream changes in between. Without a stream the result is -1; m_visible is not consulted
    // here.
    Zq::RAbstractRenderCallback *stream = m_stream.load();
    return stream ? stream->renderFrame(frame) : -1;
}

int SystemSettingVideoSetting::renderFrame(Zq::RRenderFrame &frame)
{
    Zq::RAbstractRenderCallback *stream = m_stream.load();
    return stream ? stream->renderFrame(frame) : -1;
}

int SystemSettingVideoSetting::renderFrame(const unsigned char *y, const unsigned char *u,
                                           const unsigned char *v, int width, int height)
{
    Zq::RAbstractRenderCallback *stream = m_stream.load();
    // Unlike the two overloads above, this one also drops frames while the page is hidden, and it
    // returns 0 whether the frame was drawn or dropped.
    if (stream && m_visible.load())
        stream->renderFrame(y, u, v, width, height);
    return 0;
}
