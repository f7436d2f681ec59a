/*
 * Builds the centre panel in code and steers a stack of three pages. Layout states arrive through
 * setLayoutInfo or setPollingLayout, which put a fresh preview item on page 0 or, when the style
 * is unchanged, just refresh its texts. Member data is passed on to the list on page 1; a member
 * picked there is reported outward by signal, while a member whose cameras are asked for leads to
 * page 2. The camera page relies on m_cameraItem and m_cameraIds, which the press handlers read at
 * the moment a button goes down. The current page index is the one record of where the user is, so
 * the methods test it before switching.
 */
#include "meetingui/layout/CenterLayoutWidget.h"

#include "meetingui/layout/LayoutDisplayMember.h"
#include "meetingui/layout/RItemLayoutWidget.h"
#include "meetingui/settings/RPanelMultyCameraWgt.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

// The order in which pages are added to m_stack fixes their indexes, and the rest of the class
// switches by the bare numbers 0, 1 and 2. A page inserted between them would send those calls to
// the wrong place. The connections come last because they need the child widgets to exist.
CenterLayoutWidget::CenterLayoutWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CenterLayoutWidget"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_stack);

    auto *select = new QWidget(m_stack);
    select->setObjectName(QStringLiteral("selectlayoutpage"));
    auto *selectLayout = new QVBoxLayout(select);
    selectLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    selectLayout->setSpacing(0);
    selectLayout->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(select);
    widget->setObjectName(QStringLiteral("widget"));
    selectLayout->addWidget(widget);
    auto *column = new QVBoxLayout(widget);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_buttonRow->setSpacing(0);
    column->addLayout(m_buttonRow);
    m_buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_change = new QPushButton(widget);
    m_change->setObjectName(QStringLiteral("changepushButton"));
    m_change->setAccessibleName(QStringLiteral("changepushButton"));
    m_buttonRow->addWidget(m_change);
    m_cancel = new QPushButton(widget);
    m_cancel->setObjectName(QStringLiteral("cancelpushButton"));
    m_cancel->setAccessibleName(QStringLiteral("cancelpushButton"));
    // Cancel starts disabled and becomes clickable through setButtonsEnabled or setCancelEnabled.
    m_cancel->setEnabled(false);
    m_buttonRow->addWidget(m_cancel);
    m_filterRow = new QHBoxLayout;
    m_filterRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_filterRow->setSpacing(6);
    m_buttonRow->addLayout(m_filterRow);
    m_filterButton = new QPushButton(widget);
    m_filterButton->setObjectName(QStringLiteral("filterbutton"));
    m_filterButton->setAccessibleName(QStringLiteral("filterbutton"));
    // Starts at 0 to agree with m_filter, which starts false; setFilterState keeps the two in step
    // afterwards.
    m_filterButton->setProperty("HoverState", 0);
    m_filterRow->addWidget(m_filterButton);
    m_filterLabel = new QLabel(widget);
    m_filterLabel->setObjectName(QStringLiteral("filterlabel"));
    m_filterRow->addWidget(m_filterLabel);
    auto *centreColumn = new QVBoxLayout;
    centreColumn->setObjectName(QStringLiteral("centerverticalLayout_3"));
    column->addLayout(centreColumn);
    auto *centre = new QWidget(widget);
    centre->setObjectName(QStringLiteral("centerwidget"));
    centreColumn->addWidget(centre);
    auto *centreLayout = new QVBoxLayout(centre);
    centreLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    centreLayout->setSpacing(0);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    m_centerLayout = new QVBoxLayout;
    m_centerLayout->setObjectName(QStringLiteral("centerverticalLayout"));
    m_centerLayout->setSpacing(0);
    centreLayout->addLayout(m_centerLayout);
    m_previewArea = new QWidget(centre);
    m_previewArea->setObjectName(QStringLiteral("centerlayout_widget"));
    m_centerLayout->addWidget(m_previewArea);
    m_previewRow = new QHBoxLayout(m_previewArea);
    m_previewRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_previewRow->setSpacing(0);
    m_previewRow->setContentsMargins(0, 0, 0, 0);
    m_previewLayout = new QVBoxLayout;
    m_previewLayout->setObjectName(QStringLiteral("centerlayoutverticalLayout"));
    m_previewRow->addLayout(m_previewLayout);
    m_stack->addWidget(select);

    auto *memberPage = new QWidget(m_stack);
    memberPage->setObjectName(QStringLiteral("memberpage"));
    m_memberLayout = new QVBoxLayout(memberPage);
    m_memberLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_memberLayout->setSpacing(0);
    m_memberLayout->setContentsMargins(0, 0, 0, 0);
    m_members = new LayoutDisplayMember(memberPage);
    m_members->setObjectName(QStringLiteral("layoutdisplayMember"));
    m_memberLayout->addWidget(m_members);
    m_stack->addWidget(memberPage);

    auto *cameras = new QWidget(m_stack);
    cameras->setObjectName(QStringLiteral("Multycamerapage"));
    auto *cameraLayout = new QVBoxLayout(cameras);
    cameraLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    cameraLayout->setSpacing(0);
    cameraLayout->setContentsMargins(0, 0, 0, 60);
    m_cameras = new RPanelMultyCameraWgt(cameras);
    m_cameras->setObjectName(QStringLiteral("panelmultycamerawgt"));
    cameraLayout->addWidget(m_cameras);
    m_stack->addWidget(cameras);
    m_stack->setCurrentIndex(0);

    connect(m_change, &QPushButton::clicked, this, &CenterLayoutWidget::signal_change);
    connect(m_cancel, &QPushButton::clicked, this, &CenterLayoutWidget::slot_cancleLayoutFixed);
    connect(m_filterButton, &QPushButton::clicked, this,
            &CenterLayoutWidget::slot_filteButtonClicked);
    connect(m_members, &LayoutDisplayMember::signal_selectItem, this,
            &CenterLayoutWidget::signal_selectItem);
    connect(m_members, &LayoutDisplayMember::signal_returnButtonClick, this,
            &CenterLayoutWidget::slot_returnButtonClick);
    connect(m_cameras, &RPanelMultyCameraWgt::signal_selectCamera, this,
            &CenterLayoutWidget::signal_terminals);
    connect(m_cameras, &RPanelMultyCameraWgt::signal_return, this,
            &CenterLayoutWidget::slot_return);
    // The member page's signal carries just the member, so the lambda supplies the second argument
    // that the slot's signature asks for.
    connect(m_members, &LayoutDisplayMember::signal_selectMemberCameras, this,
            [this](const slothjson::RRazUvodaItemState_t &member) {
                slot_jumptomultycamerapage(member, 1);
            });
    // Covers the buttons the panel has from the start; slot_jumptomultycamerapage calls it again
    // for buttons added later.
    hookCameraButtons();
}

// The counter m_hookedCameraButtons survives between calls, so a button is connected once however
// often this runs. With three buttons hooked and five now present, the loop connects indexes 3 and
// 4 and stops at 5. A second connection would hand the panel the same data twice per press.
void CenterLayoutWidget::hookCameraButtons()
{
    // The panel keeps one source id for all its buttons; it is handed the id
    // behind the button being pressed before that button reports, so every
    // button chooses its own camera.
    for (; m_hookedCameraButtons < m_cameras->cameraButtonCount(); ++m_hookedCameraButtons) {
        // The index is captured by value, whereas m_cameraIds and m_cameraItem are read through
        // this at press time. One connection therefore serves whichever member is shown later.
        const size_t i = static_cast<size_t>(m_hookedCameraButtons);
        connect(m_cameras->cameraButton(m_hookedCameraButtons), &QPushButton::pressed, this,
                [this, i] {
                    // The list is empty until a member has been shown and may be shorter than the
                    // number of buttons, hence the bounds test before the -1 test.
                    if (i < m_cameraIds.size() && m_cameraIds[i] >= 0)
                        m_cameras->setCameraData(m_cameraItem, 1, m_cameraIds[i]);
                });
    }
}

CenterLayoutWidget::~CenterLayoutWidget() = default;

int CenterLayoutWidget::currentPage() const
{
    return m_stack->currentIndex();
}

// Retires the current preview and creates its successor. The returned item has no parent yet: the
// caller must add it to m_previewLayout, give it its cells and connect its signal. The old item's
// connection disappears with the old item, so clicks are not reported twice.
RItemLayoutWidget *CenterLayoutWidget::newItem(float ratio)
{
    // The cast drops the fraction: at ratio 1.25, r(10) is 12 and r(45) is 56.
    const auto r = [ratio](int v) { return static_cast<int>(v * ratio); };
    if (m_item) {
        // deleteLater destroys the item when control is back in the event loop. Until then it
        // would still take up room beside the new one, so it is taken out of the layout and hidden
        // first.
        m_previewLayout->removeWidget(m_item);
        m_item->hide();
        m_item->deleteLater();
    }
    m_previewArea->setStyleSheet(
        QStringLiteral("background:rgba(243,245,250,1);border-radius:8px;"));
    m_previewLayout->setContentsMargins(r(10), r(10), r(10), 10);
    m_filterRow->setContentsMargins(r(45), 0, 0, 0);
    auto *item = new RItemLayoutWidget;
    item->setRatio(ratio);
    item->setHoverEnabled(false);
    item->setClickEmitEnabled(false);
    // m_item is a QPointer and turns null by itself if the item is destroyed, which is why its
    // users test it first.
    m_item = item;
    return item;
}

// Takes one of two paths. If the preview already has the model's layoutStyle, its texts are
// refreshed and the method returns, so ratio has no effect on that path. Otherwise a new item is
// built, filled and connected.
void CenterLayoutWidget::setLayoutInfo(const rudvane::RCurrentLayoutInfo &state, float ratio,
                                       const rudvane::RRtcLayoutInfo &model)
{
    const auto r = [ratio](int v) { return static_cast<int>(v * ratio); };
    // A state with the same layoutType leaves the user on the member or camera page; a changed
    // type brings back page 0. Since m_lastLayoutType starts at -1, a first state with type 0
    // counts as a change.
    if (m_stack->currentIndex() != 0 && state.layoutType != m_lastLayoutType)
        m_stack->setCurrentIndex(0);
    m_lastLayoutType = state.layoutType;
    if (m_item && m_item->layoutModel().layoutStyle == model.layoutStyle) {
        m_item->setItemText__V2(state);
        return;
    }
    RItemLayoutWidget *item = newItem(ratio);
    item->createItemLayoutWithInfo(state, r(4), r(460), r(280), model, -1);
    m_previewLayout->addWidget(item);
    m_centerLayout->setContentsMargins(r(40), r(2), r(40), r(43));
    connect(item, &RItemLayoutWidget::signal_Layout, this, &CenterLayoutWidget::signal_layoutClick);
}

// Leaves the new preview without a createItemLayout call; setPollingLayout makes that call
// straight afterwards. The default cell type is set before the cells are made.
void CenterLayoutWidget::rebuildLayoutItem(float ratio, const rudvane::RRtcLayoutInfo &model)
{
    const auto r = [ratio](int v) { return static_cast<int>(v * ratio); };
    RItemLayoutWidget *item = newItem(ratio);
    // defaultType reads the configured word list, so the value here is 1, 3 or 6.
    item->setDefaultCellType(defaultType());
    m_previewLayout->addWidget(item);
    m_centerLayout->setContentsMargins(r(40), r(2), r(40), r(43));
    connect(item, &RItemLayoutWidget::signal_Layout, this, &CenterLayoutWidget::signal_layoutClick);
    Q_UNUSED(model);
}

// Unlike setLayoutInfo, this builds a new preview on each call, even for an unchanged style. It
// leaves m_lastLayoutType alone, so the next setLayoutInfo still compares with the last state that
// method received.
void CenterLayoutWidget::setPollingLayout(float ratio, const rudvane::RRtcLayoutInfo &model)
{
    const auto r = [ratio](int v) { return static_cast<int>(v * ratio); };
    if (m_stack->currentIndex() != 0)
        m_stack->setCurrentIndex(0);
    rebuildLayoutItem(ratio, model);
    if (m_item)
        m_item->createItemLayout(tr("Polling"), r(4), r(460), r(280), model, -1, true);
}

// Refreshes the preview texts without rebuilding it. Away from page 0 the search box is emptied
// even when keepPage holds the page, so the full member list is visible again; on page 0 the
// search is not touched.
void CenterLayoutWidget::updateLayoutTexts(const rudvane::RCurrentLayoutInfo &state, bool keepPage)
{
    if (m_stack->currentIndex() != 0) {
        if (!keepPage)
            m_stack->setCurrentIndex(0);
        clearSearchText();
    }
    if (m_item)
        m_item->setItemText__V2(state);
}

// Changes the page and nothing else: a search text typed on the member page stays, in contrast to
// slot_returnButtonClick.
void CenterLayoutWidget::showLayoutPage()
{
    if (m_stack->currentIndex() != 0)
        m_stack->setCurrentIndex(0);
}

// Sets the state without emitting signal_filte, so a caller can apply a state it received without
// having it reported back. The signal belongs to the click handler.
void CenterLayoutWidget::setFilterState(bool filter)
{
    m_filter = filter;
    m_filterButton->setProperty("HoverState", static_cast<int>(filter));
    // A changed dynamic property does not restyle a widget by itself; setting the style again
    // makes style sheet rules on HoverState take effect.
    m_filterButton->setStyle(QApplication::style());
}

void CenterLayoutWidget::setTexts(const QString &change, const QString &cancel,
                                  const QString &filter)
{
    m_change->setText(change);
    m_cancel->setText(cancel);
    m_filterLabel->setText(filter);
}

void CenterLayoutWidget::setButtonsEnabled(bool enabled)
{
    m_change->setEnabled(enabled);
    m_cancel->setEnabled(enabled);
}

void CenterLayoutWidget::setCancelEnabled(bool enabled)
{
    m_cancel->setEnabled(enabled);
}

// These margins last until the next preview is built: setLayoutInfo, on its rebuilding path, and
// rebuildLayoutItem set the same layout's margins from their ratio.
void CenterLayoutWidget::setCenterMargins(int left, int top, int right, int bottom)
{
    m_centerLayout->setContentsMargins(left, top, right, bottom);
}

void CenterLayoutWidget::setButtonRowMargins(int left, int top, int right, int bottom)
{
    m_buttonRow->setContentsMargins(left, top, right, bottom);
}

void CenterLayoutWidget::setButtonRowSpacing(int spacing)
{
    m_buttonRow->setSpacing(spacing);
}

// newItem writes this row's margins too, so values set here are replaced when a new preview is
// created.
void CenterLayoutWidget::setFilterRowMargins(int left, int top, int right, int bottom)
{
    m_filterRow->setContentsMargins(left, top, right, bottom);
}

// Shows the member page first and then replaces its rows. The margins use m_ratio, so setRatio has
// to come before this call to have an effect on them; at 1.5 the values 1 and 10 become 1 and 15.
void CenterLayoutWidget::setMemberList(const std::list<rudvane::RUserInfo> &members,
                                       const std::vector<rudvane::RPollInfo> &polls)
{
    m_stack->setCurrentIndex(1);
    m_members->setMemberList(members, polls);
    const auto r = [this](int v) { return static_cast<int>(v * m_ratio); };
    m_memberLayout->setContentsMargins(r(1), r(10), r(1), r(10));
}

void CenterLayoutWidget::updateMember(const rudvane::RUserInfo &member)
{
    m_members->updateMember(member);
}

void CenterLayoutWidget::removeMember(int userId)
{
    m_members->removeMember(userId);
}

void CenterLayoutWidget::setShareState(bool sharing, const QString &name)
{
    m_members->setShareState(sharing, name);
}

// The name appears in two places, the member row and the preview cells. There is no preview before
// the first layout has been set, hence the test.
void CenterLayoutWidget::renameMember(int userId, const std::string &name)
{
    m_members->renameMember(userId, name);
    if (m_item)
        m_item->renameMember(userId, name);
}

void CenterLayoutWidget::clearSearchText()
{
    m_members->clearSearchText();
}

int CenterLayoutWidget::defaultType() const
{
    return m_members->defaultType();
}

// The new state is stored before the signal goes out, so a receiver that asks filterState() gets
// the same value as the argument. It travels as an int, 0 or 1.
void CenterLayoutWidget::slot_filteButtonClicked()
{
    const bool next = !m_filter;
    setFilterState(next);
    emit signal_filte(next);
}

void CenterLayoutWidget::slot_cancleLayoutFixed()
{
    emit signal_cancleLayoutFiexd(defaultType());
}

// The signal is emitted before the page changes: a directly connected receiver still finds
// currentPage() at 1, and page 0 is shown at the end whatever page the receiver chose.
void CenterLayoutWidget::slot_returnButtonClick()
{
    clearSearchText();
    emit signal_returnButtonClick();
    m_stack->setCurrentIndex(0);
}

// Leads from the cameras back to the member list one step earlier. The search text is kept, so the
// user finds the same rows as before.
void CenterLayoutWidget::slot_return()
{
    m_stack->setCurrentIndex(1);
}

// Button positions equal positions in item.videos, gaps included. With cameras of pri 0, 5 and 1,
// the second is passed over: its id stays -1, used ends at 3, and buttons 0 and 2 get state 0
// while button 1 gets state 2.
void CenterLayoutWidget::slot_jumptomultycamerapage(const slothjson::RRazUvodaItemState_t &item,
                                                    int videomodel)
{
    Q_UNUSED(videomodel);
    // Kept as a copy because the press handlers need the member long after this call has returned.
    m_cameraItem = item;
    // Each camera that can be chosen has the button of its place in the
    // list; a place after the form's three gets a button of its own.
    m_cameraIds.assign(item.videos.size(), -1);
    std::vector<QString> names(item.videos.size());
    int used = 0;
    for (size_t i = 0; i < item.videos.size(); ++i) {
        const auto &options = item.videos[i].options;
        // A camera outside 0 to 2 keeps its slot with an empty name, so the ones after it do not
        // move to another button.
        if (options.pri < 0 || options.pri > 2)
            continue;
        m_cameras->setCameraData(item, 1, options.id);
        m_cameraIds[i] = options.id;
        names[i] =
            QString::fromStdString(options.showname.empty() ? options.name : options.showname);
        // This is the last usable position plus one, not a count, so that gaps before it are
        // covered.
        used = static_cast<int>(i) + 1;
    }
    // Sets the number of buttons first; the hooking and the state loop below both go by
    // cameraButtonCount() and have to see the new ones.
    m_cameras->setCameraCount(used, names);
    hookCameraButtons();
    // A button with a camera behind it can be chosen; the others are
    // disabled, also when an earlier member had a camera there.
    for (int i = 0; i < m_cameras->cameraButtonCount(); ++i)
        m_cameras->setCameraButtonState(
            i, "CamState", i < used && m_cameraIds[static_cast<size_t>(i)] >= 0 ? 0 : 2);
    m_stack->setCurrentIndex(2);
}
