#include "meetingui/participants/RparticipantDelegate.h"

#include "meetingui/participants/RParticipantRowLook.h"

#include "platform/guikit/RSkinIcon.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractItemModel>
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
{}

RparticipantDelegate::~RparticipantDelegate() = default;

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
    int set = 0;
    if (master || localCoHost || self)
        set |= Btn_More;
    if (!online)
        return set;
    if ((master && !special) || self || (localCoHost && !special)) {
        if (audioState == 1)
            set |= Btn_Mute;
        else if (audioState == 2)
            set |= Btn_Unmute;
    } else if (!special && !haveFocus && !haveShare && !chairMode && !rollCall) {
        set |= Btn_More;
    }
    return set;
}

int RparticipantDelegate::audioPicture(int audioState, bool handUp, int voiceLevel)
{
    if (audioState == 0)
        return 2;
    if (audioState == 2 || handUp)
        return 0;
    if (voiceLevel <= 2)
        return 3;
    if (voiceLevel >= 1600)
        return 12;
    // 3-199 -> 4, then one picture per 200 levels.
    return 4 + voiceLevel / 200;
}

QString RparticipantDelegate::identityText(bool self, bool chair, bool coHost, bool online,
                                           bool special)
{
    if (self && chair)
        return tr("(Me, presenter)");
    if (self && coHost)
        return tr("(Me, cohost)");
    if (self)
        return tr("(Me, the participant)");
    if (chair)
        return tr("(presenter)");
    if (coHost && online && !special)
        return tr("(cohost)");
    return {};
}

QString RparticipantDelegate::onlineText(bool online, int terminalType)
{
    if (!online)
        return tr("[offline]");
    switch (terminalType) {
    case 1:
        return tr("[PC online]");
    case 2:
    case 4:
        return tr("[Terminal online]");
    case 3:
        return tr("[Standard Terminal online]");
    case 5:
    case 6:
        return tr("[Monitor online]");
    case 7:
        return tr("[Mobile Online]");
    case 8:
        return tr("[MAC online]");
    case 9:
        return tr("[Webside online]");
    case 10:
        return tr("[WeChat online]");
    default:
        return tr("[online]");
    }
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
    const bool chair = index.data(ChairRole).toBool();
    const bool coHost = index.data(CoHostRole).toBool();
    const bool handUp = index.data(HandUpRole).toBool();
    const QRect r = option.rect;
    m_paintedWidth = r.width();

    bool master = false, focus = false, share = false, chairMode = false, rollCall = false;
    emit signal_getConfState(master, focus, share, chairMode, rollCall);
    const bool localCoHost = m_localCoHost ? m_localCoHost() : false;
    const int buttons = buttonSet(audio, online, master, self, special, focus, share, chairMode,
                                  rollCall, localCoHost);
    const bool hovered = (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) ||
                         (index.row() == m_menuRow && m_menuShown);
    if (index.model() == m_model)
        m_model->setData(index, hovered && (buttons & Btn_More), MoreButtonShownRole);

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
    const QString identity = identityText(self, chair, coHost, online, special);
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
                      Qt::AlignVCenter | Qt::AlignLeft,
                      onlineText(online, index.data(TerminalTypeRole).toInt()));

    const int top = r.top() + scaled(15, m_ratio);
    const int h = scaled(24, m_ratio);
    // The marks, vertically centred in the row, right to left: camera,
    // microphone, hand.
    const int markSize = scaled(kMarkSize, m_ratio);
    const int markTop = r.top() + (r.height() - markSize) / 2;
    const int cameraLeft = r.left() + r.width() - scaled(kMarkRight, m_ratio) - markSize;
    const int micLeft = cameraLeft - scaled(kMarkStep, m_ratio);
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const auto drawMark = [&](int left, const QString &icon, const QColor &colour) {
        painter->drawPixmap(QRect(left, markTop, markSize, markSize),
                            mark(icon, colour, markSize, pixelRatio));
    };
    if (handUp)
        drawMark(micLeft - scaled(kMarkStep, m_ratio), QStringLiteral("meeting-hand"), kHand);
    if (hovered && buttons) {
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
        if (buttons & Btn_Mute)
            button(128, 45, tr("Mute"));
        if (buttons & Btn_Unmute)
            button(143, 60, tr("Unmute"));
        if (buttons & Btn_More)
            button(62, 40, tr("More"));
    } else if (online && !special) {
        // The microphone: struck through in red when muted, green while the
        // participant speaks, pale without one; the camera beside it.
        const int picture = audioPicture(audio, handUp, index.data(VoiceLevelRole).toInt());
        if (picture == 2)
            drawMark(micLeft, QStringLiteral("meeting-mic-off"), kAbsent);
        else if (picture == 0)
            drawMark(micLeft, QStringLiteral("meeting-mic-off"), kOff);
        else
            drawMark(micLeft, QStringLiteral("meeting-mic"), picture > 3 ? kSpeaking : kIdle);
        // The row's video state: 1 on, 2 off, 0 no camera.
        const int camera = index.data(VideoStateRole).toInt();
        if (camera == 1)
            drawMark(cameraLeft, QStringLiteral("meeting-camera"), kIdle);
        else
            drawMark(cameraLeft, QStringLiteral("meeting-camera-off"),
                     camera == 2 ? kOff : kAbsent);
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
