#include "meetingui/participants/RparticipantDelegate.h"

#include "meetingui/participants/RPanelAttendeeItem.h"
#include "meetingui/participants/RParticipantRowLook.h"

#include "platform/guikit/RSkinIcon.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractItemModel>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace Zq::RDaveVOView {

namespace {

int scaled(double length, float ratio)
{
    return int(length * ratio);
}

using RowLook::kButton;
using RowLook::kDimmed;
using RowLook::kHover;
using RowLook::kText;
// The marks: grey while idle, green while speaking, red when muted or off,
// pale when the participant has no such device, amber for a raised hand.
const QColor kIdle(0x63, 0x65, 0x6A);
const QColor kSpeaking(0x32, 0xB5, 0x54);
const QColor kOff(0xE5, 0x48, 0x4D);
const QColor kAbsent(0xC0, 0xC3, 0xC8);
const QColor kHand(0xF5, 0xA6, 0x23);

// The marks' square and the gap between two of them (at ratio 1.0); the
// camera's right edge lines up with the More button's.
constexpr int kMarkSize = 20;
constexpr int kMarkStep = 36;
constexpr int kMarkRight = 22;

} // namespace

RparticipantDelegate::RparticipantDelegate(QAbstractItemModel *model, QObject *parent, float ratio)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_ratio(ratio > 0 ? ratio : Wendrill::displayRadio())
    , m_item(new RPanelAttendeeItem(nullptr, false))
{}

// Deleted at once: the delegate often goes after the event loop that would
// run a later deletion.
RparticipantDelegate::~RparticipantDelegate()
{
    delete m_item;
}

QSize RparticipantDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(scaled(kDesignHeight, m_ratio));
    return size;
}

int RparticipantDelegate::buttonSet(int audioState, bool online, bool master, bool self,
                                    bool special, bool haveFocus, bool haveShare, bool chairMode,
                                    bool rollCall, bool localCoHost)
{
    return RPanelAttendeeItem::buttonSet(audioState, online, master, self, special, haveFocus,
                                         haveShare, chairMode, rollCall, localCoHost);
}

int RparticipantDelegate::audioPicture(int audioState, bool handUp, int voiceLevel)
{
    if (audioState == 0)
        return 2;
    if (audioState == 2 || handUp)
        return 0;
    return RPanelAttendeeItem::volumePicture(voiceLevel);
}

QString RparticipantDelegate::identityText(bool self, bool chair, bool coHost, bool online,
                                           bool special)
{
    return RPanelAttendeeItem::suffixText(self, chair, coHost, online, special ? 1 : 0);
}

QString RparticipantDelegate::onlineText(bool online, int terminalType)
{
    const QString text = RPanelAttendeeItem::terminalText(online, terminalType);
    return text.isEmpty() ? RPanelAttendeeItem::terminalText(true, 0) : text;
}

eAttendeeButton RparticipantDelegate::hitButton(QPoint p, QPoint rowTopLeft, int width, float ratio,
                                                int audioState, bool moreShown)
{
    const int left = rowTopLeft.x();
    const int top = rowTopLeft.y() + scaled(15, ratio);
    const int height = scaled(24, ratio);
    const QRect mute(int(left + width - 128.0 * ratio), top, scaled(45, ratio), height);
    const QRect unmute(int(left + width - 143.0 * ratio), top, scaled(60, ratio), height);
    const QRect more(int(left + width - 62.0 * ratio), top, scaled(40, ratio), height);
    if (mute.contains(p) && audioState == 1)
        return Btn_Mute;
    if (unmute.contains(p))
        return audioState == 2 ? Btn_Unmute : Btn_None;
    if (more.contains(p) && moreShown)
        return Btn_More;
    return Btn_None;
}

void RparticipantDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (index.column() != 0 || !m_model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool online = index.data(OnlineRole).toBool();
    const int audio = index.data(AudioStateRole).toInt();
    const bool special = index.data(SpecialTerminalRole).toInt() != 0;
    const bool self = index.data(SelfRole).toBool();
    const QRect r = option.rect;
    m_paintedWidth = r.width();

    const bool hovered = (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) ||
                         (index.row() == m_menuRow && m_menuShown);
    // The row item decides what the row shows; the picture is drawn from it.
    m_item->setApplyControlState(index.data(VideoControlStateRole).toInt());
    m_item->resize(r.size());
    m_item->updateFromIndex(index, r.width());
    bool master = false, focus = false, share = false, chairMode = false, rollCall = false;
    emit signal_getConfState(master, focus, share, chairMode, rollCall);
    const bool localCoHost = m_localCoHost ? m_localCoHost() : false;
    m_item->setButtonsByConfState(audio, online, master, self, special, focus, share, chairMode,
                                  rollCall, localCoHost);
    m_item->setHoverState(hovered, false, false);
    m_item->setStateIconsVisible(online, hovered, special);
    if (index.model() == m_model)
        m_model->setData(index, m_item->isMoreButtonVisible(), MoreButtonShownRole);
    const auto shown = [this](RPanelAttendeeItem::eButton b) {
        return !m_item->buttonOf(b)->isHidden();
    };
    const bool marksShown = !m_item->stateFrame()->isHidden();
    const bool buttonsShown = shown(RPanelAttendeeItem::eAttendeeButton_Mute) ||
                              shown(RPanelAttendeeItem::eAttendeeButton_Unmute) ||
                              shown(RPanelAttendeeItem::eAttendeeButton_More);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->fillRect(r, hovered ? kHover : option.palette.base().color());

    QFont font = painter->font();
    font.setPixelSize(scaled(14, m_ratio));
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int x = r.left() + scaled(16, m_ratio);
    const int nameWidth = qMax(0, r.width() - scaled(300, m_ratio));
    const QString name =
        metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, nameWidth);
    painter->setPen(online ? kText : kDimmed);
    const QRect nameRect(x, r.top(), metrics.horizontalAdvance(name), r.height());
    painter->drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft, name);
    const QString identity = m_item->suffixLabel()->text();
    int after = nameRect.right() + scaled(6, m_ratio);
    if (!identity.isEmpty()) {
        painter->drawText(QRect(after, r.top(), metrics.horizontalAdvance(identity), r.height()),
                          Qt::AlignVCenter | Qt::AlignLeft, identity);
        after += metrics.horizontalAdvance(identity) + scaled(6, m_ratio);
    }
    QFont small = font;
    small.setPixelSize(scaled(12, m_ratio));
    painter->setFont(small);
    painter->setPen(kDimmed);
    painter->drawText(QRect(after, r.top(), scaled(140, m_ratio), r.height()),
                      Qt::AlignVCenter | Qt::AlignLeft, m_item->terminalLabel()->text());

    const int top = r.top() + scaled(15, m_ratio);
    const int h = scaled(24, m_ratio);
    // The marks, vertically centred in the row, right to left: camera,
    // microphone, then the others.
    const int markSize = scaled(kMarkSize, m_ratio);
    const int markTop = r.top() + (r.height() - markSize) / 2;
    const int cameraLeft = r.left() + r.width() - scaled(kMarkRight, m_ratio) - markSize;
    const int micLeft = cameraLeft - scaled(kMarkStep, m_ratio);
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const auto drawMark = [&](int left, const QString &icon, const QColor &colour) {
        painter->drawPixmap(QRect(left, markTop, markSize, markSize),
                            mark(icon, colour, markSize, pixelRatio));
    };
    // Left of the microphone, right to left, the row's other marks as the
    // item shows them: a camera-control request, the sharing of a special
    // entry, the focus video, the raised hand. They give way to the
    // buttons, which take their place.
    if (!buttonsShown) {
        const struct
        {
            bool shown;
            const char *icon;
            QColor colour;
        } marks[] = {
            {m_item->applyControlShown(), "meeting-camera", kSpeaking},
            {m_item->specialShown(), "meeting-share", kIdle},
            {m_item->focusShown(), "meeting-speaker-view", kIdle},
            {m_item->handShown(), "meeting-hand", kHand},
        };
        int left = micLeft;
        for (const auto &m : marks) {
            if (!m.shown)
                continue;
            left -= scaled(kMarkStep, m_ratio);
            drawMark(left, QLatin1String(m.icon), m.colour);
        }
    }
    if (buttonsShown) {
        painter->setFont(small);
        const auto button = [&](int rightOffset, int width, const QString &text) {
            const QRect b(int(r.left() + r.width() - rightOffset * m_ratio), top,
                          scaled(width, m_ratio), h);
            painter->setPen(kButton);
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(QRectF(b).adjusted(0.5, 0.5, -0.5, -0.5), 4 * m_ratio,
                                     4 * m_ratio);
            painter->drawText(b, Qt::AlignCenter, text);
        };
        if (shown(RPanelAttendeeItem::eAttendeeButton_Mute))
            button(128, 45, tr("Mute"));
        if (shown(RPanelAttendeeItem::eAttendeeButton_Unmute))
            button(143, 60, tr("Unmute"));
        if (shown(RPanelAttendeeItem::eAttendeeButton_More))
            button(62, 40, tr("More"));
    }
    if (marksShown && !m_item->muteState()->isHidden()) {
        // The microphone: struck through in red when muted, green while the
        // participant speaks, pale without one.
        const int picture = m_item->muteState()->property("AudioState").toInt();
        if (picture == 2)
            drawMark(micLeft, QStringLiteral("meeting-mic-off"), kAbsent);
        else if (picture == 0)
            drawMark(micLeft, QStringLiteral("meeting-mic-off"), kOff);
        else
            drawMark(micLeft, QStringLiteral("meeting-mic"), picture > 3 ? kSpeaking : kIdle);
    }
    if (marksShown && !m_item->cameraState()->isHidden()) {
        // The camera beside it: 1 on, 0 off, 2 none.
        const int camera = m_item->cameraState()->property("CameraState").toInt();
        if (camera == 1)
            drawMark(cameraLeft, QStringLiteral("meeting-camera"), kIdle);
        else
            drawMark(cameraLeft, QStringLiteral("meeting-camera-off"),
                     camera == 0 ? kOff : kAbsent);
    }
    painter->restore();
}

QPixmap RparticipantDelegate::mark(const QString &icon, const QColor &colour, int size,
                                   qreal pixelRatio) const
{
    const QString key =
        QStringLiteral("%1/%2/%3/%4").arg(icon, colour.name()).arg(size).arg(pixelRatio);
    auto it = m_marks.constFind(key);
    if (it != m_marks.constEnd())
        return *it;
    const QPixmap drawn = RSkinIcon::pixmap(icon, QSize(size, size), colour, pixelRatio);
    m_marks.insert(key, drawn);
    return drawn;
}

bool RparticipantDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                       const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!m_model || !index.isValid() || index.model() != m_model)
        return false;
    // A move goes on to the view, which keeps the row under the pointer (its
    // hover) from it: taken here, no row ever showed its buttons under the
    // pointer, and the More button, hit only where it is shown, was out of
    // reach.
    if (event->type() == QEvent::MouseMove)
        return false;
    if (event->type() != QEvent::MouseButtonPress)
        return true;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const int width = m_paintedWidth > 0 ? m_paintedWidth : option.rect.width();
    const eAttendeeButton hit =
        hitButton(mouse->pos(), option.rect.topLeft(), width, m_ratio,
                  index.data(AudioStateRole).toInt(), index.data(MoreButtonShownRole).toBool());
    if (hit == Btn_More) {
        m_menuRow = index.row();
        m_menuShown = true;
    }
    if (hit != Btn_None)
        emit signal_attendeeButtonClicked(hit, index);
    return true;
}

} // namespace Zq::RDaveVOView
