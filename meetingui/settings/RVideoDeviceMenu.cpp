/*
 * Shows a pop-up list of cameras next to a named anchor widget and reports the one that is
 * pressed. updateDeviceList copies the cameras, fills the model that the list view and its
 * delegate share, and fixes the window's size from the names and the row count. m_currentId
 * decides which row is marked, so it has to be set before the list is filled. On showing, the menu
 * places itself by its finished height and takes the focus, because losing the focus is what hides
 * it again.
 */
#include "meetingui/settings/RVideoDeviceMenu.h"

#include "meetingui/settings/RAudioDeviceMenu.h"
#include "meetingui/settings/RDeviceMenuDelegate.h"
#include "meetingui/settings/RDeviceMenuModel.h"
#include "meetingui/settings/SettingsStyle.h"
#include "platform/guikit/RListView.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {
// Fractions are cut off: 24 at ratio 1.5 gives 36, while 43 at 1.25 gives 53.
int scaled(float ratio, int value)
{
    return static_cast<int>(value * ratio);
}
} // namespace

RVideoDeviceMenu::RVideoDeviceMenu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RVideoDeviceMenu"));
    resize(400, 328);
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    auto *v = new QVBoxLayout(body);
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    m_title = new QWidget(body);
    m_title->setObjectName(QStringLiteral("titlewgt"));
    auto *h = new QHBoxLayout(m_title);
    h->setObjectName(QStringLiteral("horizontalLayout"));
    m_titleLabel = new QLabel(m_title);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    h->addWidget(m_titleLabel);
    h->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    v->addWidget(m_title);
    m_list = new RListView(body);
    m_list->setObjectName(QStringLiteral("listView"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows need no scroll bar, because updateDeviceList gives the window height for each of
    // them.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->addWidget(m_list);
    outer->addWidget(body);
    outer->addSpacerItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    // A plain QWidget subclass does not paint a style sheet's background or border unless this
    // attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    m_ratio = Wendrill::displayRadio();
    m_titleLabel->setText(tr("VideoList"));
    m_title->setFixedHeight(scaled(m_ratio, 24));
    h->setContentsMargins(scaled(m_ratio, 12), 0, 0, 0);

    m_model = new RDeviceMenuModel(this);
    m_delegate = new RDeviceMenuDelegate(m_model, this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    connect(m_list, &RListView::currentRowPressed, this, &RVideoDeviceMenu::slot_onItemClicked);
    setFocusPolicy(Qt::StrongFocus);
    // Needs the model and m_ratio from above. With no cameras the list is hidden and the window
    // shrinks to its title row.
    updateDeviceList({});
}

// Takes the model away while view and model both still exist, so the order in which Qt deletes the
// child objects does not matter to the view.
RVideoDeviceMenu::~RVideoDeviceMenu()
{
    m_list->setModel(nullptr);
}

// The name is looked up in showEvent, so a change while the menu is open moves nothing until it is
// shown again.
void RVideoDeviceMenu::setAnchorName(const QString &name)
{
    m_anchorName = name;
}

// Stores the id without touching the rows; the mark moves at the next updateDeviceList.
void RVideoDeviceMenu::setCurrentDeviceId(const std::string &id)
{
    m_currentId = id;
}

void RVideoDeviceMenu::updateDeviceList(const std::list<rudvane::RVideoInfo> &list)
{
    m_devices = list;
    m_model->clearItems();
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(qMax(1, scaled(m_ratio, 12)));
    const QFontMetrics metrics(font);
    for (const rudvane::RVideoInfo &camera : m_devices) {
        slothjson::RDevice_t row;
        row.options.name = camera.videoName;
        row.options.uniqename = camera.videoId;
        // Rows are matched by id and not by name, so two cameras with equal names are still told
        // apart.
        row.options.state = camera.videoId == m_currentId ? 1 : 0;
        m_model->appendItem(row);
        const int width = metrics.horizontalAdvance(QString::fromStdString(camera.videoName));
        // m_widest starts at 43 and grows but never shrinks: after a camera with a long name is
        // gone, the menu keeps the width it needed.
        if (width > m_widest)
            m_widest = width;
    }
    m_list->setVisible(!m_devices.empty());
    // One 24 pixel row per camera plus one for the title: three cameras at ratio 1.5 give 24 * 1.5
    // * 4 = 144 pixels.
    setFixedSize(scaled(m_ratio, RAudioDeviceMenu::menuWidth(m_widest, m_maxWidth)),
                 static_cast<int>(24 * m_ratio * (int(m_devices.size()) + 1)));
}

// The constructor does not call this, so the sheet is applied when the menu's user asks for it.
void RVideoDeviceMenu::loadStyleSheet()
{
    setStyleSheet(deviceMenuStyleSheet(Wendrill::getAppUiStyleMeetQss(), m_ratio));
}

// Closes the menu whatever was pressed. An empty id or the camera already in use ends there,
// without a signal.
void RVideoDeviceMenu::slot_onItemClicked(QModelIndex current)
{
    close();
    const std::string id = m_model->itemAt(current.row()).options.uniqename;
    if (id.empty() || id == m_currentId)
        return;
    // Emitted before m_currentId changes, so a directly connected slot that calls currentDeviceId
    // still gets the previous camera. The mark then moves without waiting for an answer.
    Q_EMIT signal_itemClicked(QString::fromStdString(id));
    m_currentId = id;
    // The argument is a copy because updateDeviceList assigns its parameter to m_devices, the very
    // list it would otherwise refer to.
    updateDeviceList(std::list<rudvane::RVideoInfo>(m_devices));
}

void RVideoDeviceMenu::showEvent(QShowEvent *event)
{
    // Takes the last widget of that name, then the first "RMainWindow"; if neither exists, the
    // menu stays where it was. The position depends on height(), so the list must be updated
    // before the menu is shown.
    QWidget *anchor = findWidgetByName(m_anchorName, true);
    if (!anchor)
        anchor = findWidgetByName(QStringLiteral("RMainWindow"));
    if (anchor) {
        const QPoint p = anchor->mapToGlobal(QPoint(0, 0));
        QScreen *screen = anchor->screen();
        move(RAudioDeviceMenu::placeAt(m_anchorName, p, anchor->height(), height(),
                                       scaled(m_ratio, 6), screen ? screen->geometry() : QRect()));
    }
    // Without activation and focus there would be no focus-out event, and a click elsewhere would
    // leave the menu open.
    activateWindow();
    setFocus();
    QWidget::showEvent(event);
}

void RVideoDeviceMenu::focusOutEvent(QFocusEvent *event)
{
    hide();
    QWidget::focusOutEvent(event);
}

void RVideoDeviceMenu::closeEvent(QCloseEvent *event)
{
    hide();
    QWidget::closeEvent(event);
}

// Moving the pointer off the menu deliberately changes nothing; it stays open until it loses the
// focus, is closed or a row is pressed.
void RVideoDeviceMenu::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

} // namespace Zq::RDaveVOView
