/*
 * Shows the sources a layout cell can display, members and a few fixed entries, as tiles in a
 * searchable list. Rows live in a QStandardItemModel whose roles hold the data; the delegate draws
 * them by filling one hidden tile widget and painting a picture of it. A selection becomes
 * signal_selectItem, while a click on a tile's camera mark is caught by the event filter and
 * becomes signal_selectMemberCameras. Changes to the model that could move the selection run under
 * m_removing, so that they are not taken for a choice by the user. The row's kind, not its text,
 * decides how it is treated.
 */
#include "meetingui/layout/LayoutDisplayMember.h"

#include "meetingui/settings/BackWgt.h"
#include "meetingui/settings/RPanelMultyCameraWgt.h"
#include "platform/guikit/GIRLineEdit.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QTextCodec>
#include <QVBoxLayout>

namespace {

// Setting the application style again makes Qt evaluate the style sheet afresh. Without it, rules
// such as [CurStyle="1"] would not follow a property changed at run time.
void repolish(QWidget *widget)
{
    widget->setStyle(QApplication::style());
}

// The object name is what style sheet rules like QLabel#label_terminal match, so renaming a label
// here also detaches it from its rules.
QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A member with more than one camera can be shown by any of them.
bool hasCameraChoice(const QStandardItem *item)
{
    // Fixed entries have no RoleVideos data and fail the kind test first. A member with one camera
    // gets no mark, since selecting the row already picks that camera.
    return item &&
           item->data(LayoutDisplayMember::RoleKind).toInt() == LayoutDisplayMember::KindMember &&
           item->data(LayoutDisplayMember::RoleVideos).toList().size() > 1;
}

} // namespace

// Lays out three pages whose order matters: 0 for a member, 1 for a fixed source and 2 for shared
// content. fillTile chooses between 0 and 1 by number. The scale is read once, so the tile keeps
// the size factor it was created with.
DisplayMemberItem::DisplayMemberItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DisplayMemberItem"));
    resize(87, 53);
    setWindowTitle(tr("Form"));
    m_scale = Wendrill::displayRadio();
    const auto s = [this](int v) { return static_cast<int>(v * m_scale); };
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(frame);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    frameLayout->addWidget(m_stack);

    auto *member = new QWidget(m_stack);
    member->setObjectName(QStringLiteral("page_mem"));
    auto *memberRow = new QHBoxLayout(member);
    memberRow->setSpacing(0);
    memberRow->setContentsMargins(s(10), 0, 0, 0);
    memberRow->addWidget(label(member, "label_headicon"));
    auto *memberText = new QVBoxLayout;
    memberText->setSpacing(0);
    memberText->setContentsMargins(s(7), s(11), 0, s(11));
    m_name = label(member, "label_nam");
    // Plain text keeps a name that contains markup from being rendered as rich text.
    m_name->setTextFormat(Qt::PlainText);
    m_terminal = label(member, "label_terminal");
    memberText->addWidget(m_name);
    memberText->addWidget(m_terminal);
    memberRow->addLayout(memberText);
    auto *camColumn = new QVBoxLayout;
    camColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    camColumn->setSpacing(0);
    camColumn->setContentsMargins(s(4), 0, 0, s(5));
    // The expanding spacer above the mark pushes it to the bottom of its column.
    camColumn->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_camIcon = label(member, "label_camicon");
    // Drawn here: the mark has no picture of its own without the skin.
    m_camIcon->setFixedSize(s(14), s(10));
    m_camIcon->setPixmap(
        RPanelMultyCameraWgt::cameraPictogram(m_camIcon->size(), QColor(146, 146, 146)));
    // Hidden until setCameraIconShown says otherwise; cameraIconRect relies on this explicit flag.
    m_camIcon->hide();
    camColumn->addWidget(m_camIcon);
    memberRow->addLayout(camColumn);
    m_stack->addWidget(member);

    auto *action = new QWidget(m_stack);
    action->setObjectName(QStringLiteral("page_action"));
    auto *actionRow = new QHBoxLayout(action);
    actionRow->setSpacing(0);
    actionRow->setContentsMargins(s(10), 0, 0, 0);
    m_standIcon = label(action, "label_standicon");
    actionRow->addWidget(m_standIcon);
    auto *actionText = new QVBoxLayout;
    actionText->setSpacing(0);
    actionText->setContentsMargins(s(7), s(16), 0, s(18));
    m_standName = label(action, "label_standnam");
    m_standName->setTextFormat(Qt::PlainText);
    actionText->addWidget(m_standName);
    actionRow->addLayout(actionText);
    m_stack->addWidget(action);

    auto *share = new QWidget(m_stack);
    share->setObjectName(QStringLiteral("page_share"));
    auto *shareRow = new QHBoxLayout(share);
    shareRow->setSpacing(0);
    shareRow->setContentsMargins(s(10), 0, 0, 0);
    shareRow->addWidget(label(share, "label_shareheadicon"));
    auto *shareText = new QVBoxLayout;
    shareText->setSpacing(0);
    shareText->setContentsMargins(s(7), s(11), 0, s(11));
    m_shareName = label(share, "label_sharenam");
    m_shareName->setText(tr("Share content"));
    m_shareTerminal = label(share, "label_shareterminal");
    shareText->addWidget(m_shareName);
    shareText->addWidget(m_shareTerminal);
    shareRow->addLayout(shareText);
    auto *shareCam = label(share, "label_sharecamicon");
    shareCam->hide();
    shareRow->addWidget(shareCam);
    m_stack->addWidget(share);
    m_stack->setCurrentIndex(2);
}

DisplayMemberItem::~DisplayMemberItem() = default;

void DisplayMemberItem::setPageIndex(int index)
{
    m_stack->setCurrentIndex(index);
}

// Shortens a long name with an ellipsis at the right. Width is measured with a font built here,
// not with the label's own: at scale 1 that is 12 pixels against a limit of 80, at 1.25 it is 15
// against 100. A name measuring 79 at scale 1 is set as it is; from 80 on it goes through
// elidedText.
void DisplayMemberItem::setMemberName(const QString &name)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(static_cast<int>(12 * m_scale));
    const QFontMetrics metrics(font);
    const int limit = static_cast<int>(80 * m_scale);
    m_name->setText(metrics.horizontalAdvance(name) >= limit
                        ? metrics.elidedText(name, Qt::ElideRight, limit)
                        : name);
}

// Returns what the label shows, which can be the shortened name. The full name stays in the model
// item.
QString DisplayMemberItem::memberName() const
{
    return m_name->text();
}

QString DisplayMemberItem::terminalText() const
{
    return m_terminal->text();
}

QString DisplayMemberItem::standName() const
{
    return m_standName->text();
}

// Several types share a text: 2 and 4 read the same, as do 5 and 6. The text is set on every path
// because the tile is reused from row to row.
void DisplayMemberItem::setTerminalState(int userType)
{
    QString text;
    switch (userType) {
    case 0:
        text = tr("[online]");
        break;
    case 1:
        text = tr("[PConline]");
        break;
    case 2:
    case 4:
        text = tr("[Terminal online]");
        break;
    case 3:
        text = tr("[Standard Terminal online]");
        break;
    case 5:
    case 6:
        text = tr("[Monitor online]");
        break;
    case 7:
        text = tr("[mobile online]");
        break;
    case 8:
        text = tr("[MAC online]");
        break;
    case 9:
        text = tr("[Webside online]");
        break;
    case 10:
        text = tr("[WeChat online]");
        break;
    default:
        // Not one of ours: no terminal text rather than the last row's.
        break;
    }
    m_terminal->setText(text);
}

void DisplayMemberItem::setStandIcon(int kind)
{
    // Re-polishing costs more than the rest of a tile: only on a change.
    if (m_standIcon->property("CurStyle") == QVariant(kind))
        return;
    // The value is the row's kind, so a skin can give each fixed source its own picture through
    // the CurStyle property.
    m_standIcon->setProperty("CurStyle", kind);
    repolish(m_standIcon);
}

void DisplayMemberItem::setStandName(const QString &name)
{
    m_standName->setText(name);
}

// States 0 and 1 are written to the stack and the text labels, where the style sheet picks them
// up. Another value is remembered in m_hover but stamps nothing, and it also stops enterEvent and
// leaveEvent from changing the look.
void DisplayMemberItem::setHoverState(int state)
{
    // Re-polishing costs more than the rest of a tile: only on a change.
    if (m_hover == state && m_stack->property("CurStyle") == QVariant(state))
        return;
    m_hover = state;
    if (state == 0 || state == 1) {
        m_stack->setProperty("CurStyle", state);
        // The labels carry the property themselves because the style sheet selects them by their
        // own CurStyle, not by that of the stack around them.
        for (QLabel *l : {m_name, m_terminal, m_standName, m_shareName, m_shareTerminal}) {
            l->setProperty("CurStyle", state);
            repolish(l);
        }
    }
    repolish(m_stack);
}

void DisplayMemberItem::setCameraIconShown(bool shown)
{
    m_camIcon->setVisible(shown);
}

// Gives the mark's place in tile coordinates, or an empty rectangle when there is no mark to hit:
// it is hidden or another page is in front.
QRect DisplayMemberItem::cameraIconRect()
{
    // isHidden reports an explicit hide. isVisible would not do here, because it is false for
    // children of a window that has never been shown.
    if (m_camIcon->isHidden() || m_stack->currentIndex() != 0)
        return {};
    // The tile is never shown: its layouts place the mark when asked.
    for (QWidget *w : {static_cast<QWidget *>(this), m_stack->currentWidget()})
        if (w->layout())
            w->layout()->activate();
    if (QWidget *frame = m_stack->parentWidget(); frame && frame->layout())
        frame->layout()->activate();
    return QRect(m_camIcon->mapTo(this, QPoint(0, 0)), m_camIcon->size());
}

// Reacts to the plain state 0 alone, so a state set to something else from outside is not
// overwritten by the pointer; leaveEvent mirrors this for state 1.
void DisplayMemberItem::enterEvent(QEvent *event)
{
    if (m_hover == 0)
        setHoverState(1);
    QWidget::enterEvent(event);
}

void DisplayMemberItem::leaveEvent(QEvent *event)
{
    if (m_hover == 1)
        setHoverState(0);
    QWidget::leaveEvent(event);
}

// One tile serves all rows: it is filled, photographed and filled again for the next one. Whatever
// a row shows must therefore be set anew in fillTile.
DisplaymemberItemDelegate::DisplaymemberItemDelegate(QStandardItemModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_tile(new DisplayMemberItem)
{
    // The tile has no parent to inherit the window's look from: the default
    // skin's tile rules go on it directly.
    const float r = Wendrill::displayRadio();
    const auto px = [r](int v) { return QString::number(static_cast<int>(v * r)); };
    // The fixed size is also the size hint and the size of the painted picture: 152 by 56 at scale
    // 1, 228 by 84 at 1.5.
    m_tile->setFixedSize(static_cast<int>(152 * r), static_cast<int>(56 * r));
    // The four values are filled in together, and %3 is used for all four icon limits. At scale 1
    // they are 4, 12, 32 and 16; the radius of 16 is half of 32, which makes the icon background a
    // circle.
    m_tile->setStyleSheet(
        QStringLiteral(
            "QStackedWidget#stackedWidget{background:rgba(243,245,250,1);border-radius:"
            "%1px;}"
            "QStackedWidget#stackedWidget[CurStyle=\"1\"]{background:rgba(96,144,255,1);}"
            "QLabel{font-size:%2px;color:rgba(88,88,88,1);background:transparent;}"
            "QLabel#label_terminal{color:rgba(146,146,146,1);}"
            "QLabel[CurStyle=\"1\"],QLabel#label_terminal[CurStyle=\"1\"]{color:#FFFFFF;}"
            "QLabel#label_headicon,QLabel#label_standicon{min-width:%3px;max-width:%3px;"
            "min-height:%3px;max-height:%3px;border-radius:%4px;background:rgba(96,144,"
            "255,1);}")
            .arg(px(4), px(12), px(32), px(16)));
}

DisplaymemberItemDelegate::~DisplaymemberItemDelegate()
{
    // The tile was created without a parent, so no widget deletes it and the delegate has to.
    m_tile->deleteLater();
}

// Loads a row into the shared tile. Fields of the page not in use keep old values, which does no
// harm because that page is not in front. The camera mark and the hover state are set for both
// kinds of row, as they would otherwise carry over from the previous one.
void DisplaymemberItemDelegate::fillTile(QStandardItem *item, int hover) const
{
    const int kind = item->data(LayoutDisplayMember::RoleKind).toInt();
    m_tile->setPageIndex(kind == LayoutDisplayMember::KindMember ? 0 : 1);
    if (kind == LayoutDisplayMember::KindMember) {
        m_tile->setMemberName(item->text());
        m_tile->setTerminalState(item->data(LayoutDisplayMember::RoleUserType).toInt());
    } else {
        m_tile->setStandIcon(kind);
        m_tile->setStandName(item->text());
    }
    m_tile->setCameraIconShown(hasCameraChoice(item));
    m_tile->setHoverState(hover);
}

// The tile may still hold another row, so it is filled with this one before the mark is measured.
// Passing the tile's present hover state avoids a costly restyle, as hover is not what is being
// asked for. The result is relative to the tile, not to the list.
QRect DisplaymemberItemDelegate::cameraIconRect(const QModelIndex &index) const
{
    QStandardItem *item = m_model ? m_model->itemFromIndex(index) : nullptr;
    if (!item || !m_tile || !hasCameraChoice(item))
        return {};
    fillTile(item, m_tile->hoverState());
    return m_tile->cameraIconRect();
}

// Column 0 is drawn from the tile, and other columns fall back to the standard painting. Filling
// and grabbing the widget is the expensive part, so it happens when the cache has no picture for
// the key.
void DisplaymemberItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (index.column() != 0 || !m_tile) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStandardItem *item = m_model ? m_model->itemFromIndex(index) : nullptr;
    const int hover = option.state & QStyle::State_MouseOver ? 1 : 0;
    // A tile looks as its row says: the same row paints from the picture of
    // its last stamp until the row or the hover changes.
    QString key;
    // The key must contain everything fillTile puts on the tile; a new visible field left out of
    // it would keep showing an old picture. QPixmapCache is shared by the whole application, so
    // the prefix and the tile's address keep other users' pictures apart. The text goes in last
    // because a name containing something like %2 would otherwise be altered by a later arg call.
    if (item)
        key = QStringLiteral("DisplayMemberTile|%1|%2|%3|%4|%5|%6")
                  .arg(item->data(LayoutDisplayMember::RoleKind).toInt())
                  .arg(item->data(LayoutDisplayMember::RoleUserType).toInt())
                  .arg(hover)
                  .arg(reinterpret_cast<quintptr>(m_tile))
                  .arg(hasCameraChoice(item) ? 1 : 0)
                  .arg(item->text());
    QPixmap picture;
    if (key.isEmpty() || !QPixmapCache::find(key, &picture)) {
        if (item)
            fillTile(item, hover);
        picture = m_tile->grab(QRect(QPoint(0, 0), m_tile->size()));
        if (!key.isEmpty())
            QPixmapCache::insert(key, picture);
    }
    // Drawn at the tile's own size from the cell's top left corner, not stretched to the cell.
    // onCameraIcon counts on the same origin when it locates the mark.
    painter->drawPixmap(QRect(option.rect.topLeft(), m_tile->size()), picture);
}

// Rows share one size whatever their content, so long names have to be shortened rather than widen
// the tile.
QSize DisplaymemberItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_tile->size();
}

// Builds the title bar, the search row and the list, then ties them together. The model is set on
// the list before the delegate and the selection handler, as both depend on it.
LayoutDisplayMember::LayoutDisplayMember(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LayoutDisplayMember"));
    resize(784, 552);
    setWindowTitle(tr("LayoutDisplayMember"));
    m_scale = Wendrill::displayRadio();
    const auto s = [this](int v) { return static_cast<int>(v * m_scale); };
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("wgt_content"));
    outer->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QWidget(content);
    title->setObjectName(QStringLiteral("titlebar"));
    column->addWidget(title);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    titleRow->setSpacing(s(12));
    titleRow->setContentsMargins(s(40), 0, 0, 0);
    m_return = new QPushButton(title);
    m_return->setObjectName(QStringLiteral("returnpushButton"));
    m_return->setAccessibleName(QStringLiteral("returnpushButton"));
    // Without the skin's picture: a flat button showing the back arrow.
    m_return->setFlat(true);
    m_return->setFixedSize(s(16), s(20));
    m_return->setIcon(BackWgt::backArrow(QSize(s(8), s(14)), QColor(88, 88, 88)));
    m_return->setIconSize(QSize(s(8), s(14)));
    titleRow->addWidget(m_return);
    auto *returnLabel = label(title, "returnlabel");
    returnLabel->setText(tr("Select display member"));
    titleRow->addWidget(returnLabel);
    titleRow->addItem(new QSpacerItem(420, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *searchFrame = new QFrame(content);
    searchFrame->setObjectName(QStringLiteral("search_frame"));
    searchFrame->setFrameShape(QFrame::StyledPanel);
    searchFrame->setFrameShadow(QFrame::Raised);
    column->addWidget(searchFrame);
    auto *searchRow = new QHBoxLayout(searchFrame);
    searchRow->setObjectName(QStringLiteral("horizontalLayout"));
    searchRow->setSpacing(0);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_search = new GIRLineEdit(searchFrame);
    m_search->setObjectName(QStringLiteral("lineedit_search"));
    m_search->setAccessibleName(QStringLiteral("lineedit_search"));
    m_search->setPlaceholderText(tr("search"));
    m_search->layoutUi(1);
    searchRow->addWidget(m_search);
    searchRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 782, 505);
    auto *listLayout = new QVBoxLayout(contents);
    listLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(s(34), 0, 0, 0);
    // The list does the scrolling; the scroll area around it has both bars switched off and fits
    // its contents to its own size.
    m_list = new QListView(contents);
    m_list->setObjectName(QStringLiteral("listView"));
    m_list->setFrameShadow(QFrame::Plain);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listLayout->addWidget(m_list);
    scroll->setWidget(contents);

    connect(m_search, &QLineEdit::textChanged, this,
            &LayoutDisplayMember::slot_lineeditsearchTextchanged);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_return, &QPushButton::clicked, this, &LayoutDisplayMember::signal_returnButtonClick);
    m_model = new QStandardItemModel(m_list);
    m_list->setModel(m_model);
    m_delegate = new DisplaymemberItemDelegate(m_model, this);
    m_list->setItemDelegate(m_delegate);
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss clicks on the camera mark.
    m_list->viewport()->installEventFilter(this);
    // setModel gives the view a new selection model, so this connection has to follow it. Setting
    // another model later would require connecting again.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LayoutDisplayMember::slot_onItemSelectChanged);
    m_list->setViewMode(QListView::IconMode);
    m_list->setSpacing(s(9));
    // Icon mode lets items be dragged around by default; this and the static movement below keep
    // tiles in their grid.
    m_list->setDragEnabled(false);
    // Without tracking, move events arrive just while a button is held, and the tile under the
    // pointer would not be highlighted as it moves.
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The tile size the skin's item rule gives.
    m_list->setGridSize(QSize(s(152) + s(9), s(56) + s(9)));
}

LayoutDisplayMember::~LayoutDisplayMember()
{
    // Clearing the model can change the selection; the flag keeps the handler from emitting a
    // choice while the widget is being destroyed.
    m_removing = true;
    m_model->clear();
}

// Returns the configured words in order, reading the settings on each call and keeping nothing in
// the object. When the key is missing, the default is written back so that it appears in the file.
// By default the result is auto, polling, speaker, share. Empty parts are kept, so "auto,,share"
// gives three words; callers pass over a word they do not recognise.
QStringList LayoutDisplayMember::itemDefaultTexts()
{
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"));
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    const QString key = QStringLiteral("/Layout/itemDefaultText");
    const QString value =
        settings.value(key, QStringLiteral("auto,polling,speaker,share")).toString();
    if (!settings.contains(key))
        settings.setValue(key, value);
    return value.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

int LayoutDisplayMember::defaultType() const
{
    return configuredDefaultType();
}

// The first configured word alone decides: "share" gives 1, "polling" or "polling list" gives 6,
// and other words give 3. With the default list the first word is "auto", hence 3. The method
// needs no instance, so the value can be had without a member page.
int LayoutDisplayMember::configuredDefaultType()
{
    const QStringList words = itemDefaultTexts();
    if (words.isEmpty())
        return 3;
    qDebug() << "text = " << words.first();
    if (words.first() == QLatin1String("share"))
        return 1;
    if (words.first() == QLatin1String("polling") || words.first() == QLatin1String("polling list"))
        return 6;
    return 3;
}

// Used for new rows and for existing ones, so it writes every member role and leaves nothing from
// an earlier record. RoleKind is what makes the row a member for search, lookup and selection.
void LayoutDisplayMember::fillMemberItem(QStandardItem *item,
                                         const rudvane::RUserInfo &member) const
{
    item->setText(QString::fromStdString(member.userName));
    item->setData(member.userId, RoleUserId);
    item->setData(KindMember, RoleKind);
    item->setData(member.isOnLine, RoleOnline);
    item->setData(member.userType, RoleUserType);
    item->setData(static_cast<int>(member.listVideoInfo.size()), RoleVideoCount);
    item->setData(member.isProScreen, RoleProScreen);
    QVariantList videos;
    // The keys id, name and open are an agreement with memberRecord, which turns these maps back
    // into cameras, and with the selection handler, which reads id. Changing one here means
    // changing it there.
    for (const rudvane::RUserVideoItem &video : member.listVideoInfo) {
        QVariantMap entry;
        entry.insert(QStringLiteral("id"), video.videoId);
        entry.insert(QStringLiteral("name"), QString::fromStdString(video.videoName));
        entry.insert(QStringLiteral("open"), video.isOpen);
        videos.append(entry);
    }
    item->setData(videos, RoleVideos);
}

// Finds the first row whose role has the value, or -1. Fixed entries store user id 0, so a lookup
// by user id also demands a member row; otherwise a search for id 0 could return "auto" and a
// caller would rename or remove it.
int LayoutDisplayMember::rowOf(int role, int value) const
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (QStandardItem *item = m_model->item(row))
            if (item->data(role).toInt() == value &&
                (role != RoleUserId || item->data(RoleKind).toInt() == KindMember))
                return row;
    return -1;
}

// When the selected row goes, the view in single-selection mode can select a neighbour. The flag
// marks that change as a side effect, so slot_onItemSelectChanged does not report it.
void LayoutDisplayMember::removeRow(int row)
{
    m_removing = true;
    m_model->removeRow(row);
    m_removing = false;
}

// Creates an item that belongs to the caller until it is inserted in the model, or returns null
// for a kind that is not a fixed entry. The visible text is translated; the kind stored beside it
// is what the code goes by.
QStandardItem *LayoutDisplayMember::fixedItem(int kind) const
{
    QString text;
    switch (kind) {
    case KindShare:
        text = tr("shareContent");
        break;
    case KindAuto:
        text = tr("auto");
        break;
    case KindSpeaker:
        text = tr("speaker");
        break;
    case KindPolling:
        text = tr("polling");
        break;
    default:
        return nullptr;
    }
    auto *item = new QStandardItem(text);
    item->setData(0, RoleUserId);
    item->setData(kind, RoleKind);
    return item;
}

// Works in three steps whose order counts: old fixed entries out, members sorted by id, fixed
// entries in again at the top. Sorting after the insertion would place them by their id 0 instead
// of the configured order. With "share,foo,auto" and sharing active, share takes row 0, auto row
// 1, and members start at row 2.
void LayoutDisplayMember::addFixedItems()
{
    for (int kind : {KindShare, KindSpeaker, KindAuto, KindPolling}) {
        const int row = rowOf(RoleKind, kind);
        if (row >= 0)
            removeRow(row);
    }
    // The sort happens once, here. Rows that updateMember appends later stay at the end until the
    // list is next set.
    m_model->setSortRole(RoleUserId);
    m_model->sort(0, Qt::AscendingOrder);
    // The fixed entries go first, in the configured order, one after the
    // other: a word the page does not know takes no place.
    int next = 0;
    for (const QString &word : itemDefaultTexts()) {
        int kind = -1;
        // Share is listed just while sharing is active; setShareState adds or removes it when that
        // changes.
        if (word == QLatin1String("share")) {
            if (m_shareActive)
                kind = KindShare;
        } else if (word == QLatin1String("auto")) {
            kind = KindAuto;
        } else if (word == QLatin1String("speaker")) {
            kind = KindSpeaker;
        } else if (word == QLatin1String("polling")) {
            kind = KindPolling;
        }
        // The model takes ownership of the inserted item, and next moves on after a real insertion
        // alone, so skipped words leave no gap.
        if (QStandardItem *item = kind >= 0 ? fixedItem(kind) : nullptr)
            m_model->insertRow(next++, item);
    }
}

// Replaces the whole list, so an earlier selection is lost, without being reported. Members that
// are offline get no row. The fixed entries are added after the members because addFixedItems
// sorts what is already there.
void LayoutDisplayMember::setMemberList(const std::list<rudvane::RUserInfo> &members,
                                        const std::vector<rudvane::RPollInfo> &)
{
    m_removing = true;
    m_model->clear();
    m_removing = false;
    for (const rudvane::RUserInfo &member : members) {
        if (!member.isOnLine)
            continue;
        auto *item = new QStandardItem;
        fillMemberItem(item, member);
        m_model->appendRow(item);
    }
    addFixedItems();
    // Hidden rows are remembered by the view, not by the items, so a search text still in the box
    // has to be applied to the new rows.
    for (int row = 0; row < m_model->rowCount(); ++row)
        applySearch(row);
}

bool LayoutDisplayMember::matches(const QString &name) const
{
    // One rule for the search box and for updated rows.
    return name.contains(m_search->text(), Qt::CaseInsensitive);
}

// Decides a single row's visibility from the present search text and can be repeated freely. With
// "an" in the box, Anna and Jan stay, Bob is hidden, and the entry for the speaker stays because
// it is not a member. A row without an item is ignored.
void LayoutDisplayMember::applySearch(int row)
{
    QStandardItem *item = m_model->item(row);
    if (!item)
        return;
    // Only members are searched; the fixed sources always stay.
    const bool member = item->data(RoleKind).toInt() == KindMember;
    m_list->setRowHidden(row, member && !m_search->text().isEmpty() && !matches(item->text()));
}

// Updates the member's row in place or appends one for an unknown id. A record that is offline
// changes nothing, even if the member has a row; taking the row away is the job of removeMember.
void LayoutDisplayMember::updateMember(const rudvane::RUserInfo &member)
{
    if (!member.isOnLine)
        return;
    int row = rowOf(RoleUserId, member.userId);
    if (row >= 0) {
        fillMemberItem(m_model->item(row), member);
    } else {
        auto *item = new QStandardItem;
        fillMemberItem(item, member);
        m_model->appendRow(item);
        row = m_model->rowCount() - 1;
    }
    // The update may have changed the name, so the row can start or stop matching the search.
    applySearch(row);
}

// An id without a row is ignored, so a repeated removal is harmless.
void LayoutDisplayMember::removeMember(int userId)
{
    const int row = rowOf(RoleUserId, userId);
    if (row >= 0)
        removeRow(row);
}

// Changes the text alone and leaves the cameras and other roles as they were. The search is
// applied again because the new name may match differently.
void LayoutDisplayMember::renameMember(int userId, const std::string &name)
{
    const int row = rowOf(RoleUserId, userId);
    if (row < 0)
        return;
    m_model->item(row)->setText(QString::fromStdString(name));
    applySearch(row);
}

// Brings the share row in line with the state. An existing row is shown or removed; a missing one
// is inserted when sharing starts. The name is stored in each case, because the selection handler
// sends it instead of the row's text.
void LayoutDisplayMember::setShareState(bool active, const QString &name)
{
    m_shareActive = active;
    m_shareName = name;
    const int row = rowOf(RoleKind, KindShare);
    if (row >= 0) {
        if (active)
            m_list->setRowHidden(row, false);
        else
            removeRow(row);
        return;
    }
    if (!active)
        return;
    // Its place among the fixed entries: after those configured before it
    // (after all of them when it is not configured).
    int place = 0;
    // Counts the fixed entries configured before "share" that have a row now. With the default
    // list and the other three present the result is 3, which puts share right before the members;
    // with "auto,share,polling" it is 1.
    for (const QString &word : itemDefaultTexts()) {
        if (word == QLatin1String("share"))
            break;
        for (int kind : {KindAuto, KindSpeaker, KindPolling})
            if (word == (kind == KindAuto      ? QLatin1String("auto")
                         : kind == KindSpeaker ? QLatin1String("speaker")
                                               : QLatin1String("polling")) &&
                rowOf(RoleKind, kind) >= 0)
                ++place;
    }
    auto *item = new QStandardItem(tr("The Shared area"));
    item->setData(0, RoleUserId);
    item->setData(KindShare, RoleKind);
    // A word configured twice is counted twice though its row exists once, so the place is capped
    // at the end of the list.
    m_model->insertRow(qMin(place, m_model->rowCount()), item);
}

// Emptying a filled box emits textChanged, which runs the search over the rows and shows hidden
// ones again.
void LayoutDisplayMember::clearSearchText()
{
    m_search->clear();
}

// Flag 2 minimises the window and 4 closes it; other values do nothing.
void LayoutDisplayMember::slot_WgtMinClose(int flag)
{
    if (flag == 2)
        showMinimized();
    else if (flag == 4)
        close();
}

// The argument is not needed, since matching reads the text from the search box itself.
void LayoutDisplayMember::slot_lineeditsearchTextchanged(const QString &)
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        applySearch(row);
    update();
}

// Translates the selected row into id, camera, name, rectangle type and content type. A member
// with id 7 and cameras 3 and 5 gives 7, 3, its name, 1, 0. Members and shared content both use
// type 1 and differ in the content type, 0 against 3. The default branch serves the "auto" entry.
void LayoutDisplayMember::slot_onItemSelectChanged(const QItemSelection &selected,
                                                   const QItemSelection &)
{
    // A mere deselection arrives with an empty selection and is not a choice.
    if (m_removing || selected.indexes().isEmpty())
        return;
    QStandardItem *item = m_model->itemFromIndex(selected.indexes().first());
    if (!item)
        return;
    const QString text = item->text();
    const int suid = item->data(RoleUserId).toInt();
    const QVariantList videos = item->data(RoleVideos).toList();
    // Selecting the row means the member's first camera, or -1 when there is none. The others are
    // reached through the camera mark.
    const int videoId =
        videos.isEmpty() ? -1 : videos.first().toMap().value(QStringLiteral("id")).toInt();
    switch (item->data(RoleKind).toInt()) {
    case KindMember:
        emit signal_selectItem(suid, videoId, text, 1, 0);
        break;
    case KindShare:
        emit signal_selectItem(suid, -1, m_shareName, 1, 3);
        break;
    case KindPolling:
    case KindPollList:
        emit signal_selectItem(0, -1, text, 6, 0);
        break;
    case KindSpeaker:
        emit signal_selectItem(0, -1, text, 2, 0);
        break;
    default:
        emit signal_selectItem(0, -1, text, 3, 0);
        break;
    }
}

// Rebuilds a member record from the roles fillMemberItem stored, so the camera page can be opened
// without keeping the original. A null item gives a record with no fields filled in here. The one
// stored user id goes into both termid and suid.
slothjson::RRazUvodaItemState_t LayoutDisplayMember::memberRecord(const QStandardItem *item)
{
    slothjson::RRazUvodaItemState_t record;
    if (!item)
        return record;
    record.termid = item->data(RoleUserId).toInt();
    record.suid = record.termid;
    record.nickName = item->text().toStdString();
    record.isonline = item->data(RoleOnline).toBool();
    record.usertype = item->data(RoleUserType).toInt();
    for (const QVariant &entry : item->data(RoleVideos).toList()) {
        const QVariantMap video = entry.toMap();
        slothjson::RDevice_t camera;
        camera.options.id = video.value(QStringLiteral("id")).toInt();
        // The camera page accepts values from 0 to 2 and passes over the rest, so with 0 each
        // listed camera gets a usable button.
        camera.options.pri = 0;
        camera.options.name = video.value(QStringLiteral("name")).toString().toStdString();
        camera.options.showname = camera.options.name;
        camera.options.state = video.value(QStringLiteral("open")).toBool() ? 1 : 0;
        record.videos.push_back(camera);
    }
    return record;
}

// Tells whether a point in the viewport hits a row's camera mark, and writes the row to index on a
// hit alone. The mark comes back in tile coordinates and is moved by the row's top left corner to
// match the point. At scale 1 the mark of 14 by 10 grows by 4 on each side to a target of 22 by
// 18.
bool LayoutDisplayMember::onCameraIcon(const QPoint &viewportPos, QModelIndex *index) const
{
    const QModelIndex at = m_list->indexAt(viewportPos);
    if (!at.isValid())
        return false;
    const QRect mark = m_delegate->cameraIconRect(at);
    // Rows without a choice of cameras yield an empty rectangle. It must be turned away here,
    // because the widening below would make it a target of its own.
    if (mark.isEmpty())
        return false;
    // A little room around the small mark.
    const int slack = static_cast<int>(4 * m_scale);
    if (!mark.translated(m_list->visualRect(at).topLeft())
             .adjusted(-slack, -slack, slack, slack)
             .contains(viewportPos))
        return false;
    if (index)
        *index = at;
    return true;
}

// Takes left clicks on a camera mark away from the list. Returning true on the press means the
// view does not see it and selects nothing; the release then decides whether the click counts. A
// double click is handled like a press, since its second press arrives as that event type. Other
// events and buttons go on to the list as usual.
bool LayoutDisplayMember::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport())
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    QModelIndex at;
    const bool onMark = onCameraIcon(mouse->pos(), &at);
    if (type == QEvent::MouseButtonRelease) {
        // A click on the mark chooses among the member's cameras rather
        // than the member: neither its press nor its release selects.
        const bool pressedHere = m_cameraPress.isValid();
        // Press and release must meet on the same row's mark. A press that slides off to another
        // tile is dropped without a signal.
        const bool same = onMark && QModelIndex(m_cameraPress) == at;
        // Reset before the signal is emitted, so receivers run with the click already finished.
        m_cameraPress = QPersistentModelIndex();
        if (same)
            emit signal_selectMemberCameras(memberRecord(m_model->itemFromIndex(at)));
        // A release whose press was withheld is withheld too, as the view would otherwise get half
        // a click. A release with no such press goes through, even on the mark.
        return pressedHere || QWidget::eventFilter(watched, event);
    }
    if (!onMark)
        return QWidget::eventFilter(watched, event);
    // Stored as a persistent index, which follows its row when others are inserted or removed
    // before the release and becomes invalid if the row itself goes.
    m_cameraPress = at;
    return true;
}

void LayoutDisplayMember::showEvent(QShowEvent *event)
{
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    QWidget::showEvent(event);
}
