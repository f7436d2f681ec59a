#include "meetingui/mainwindow/MeetingButtonIcons.h"

#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RIconButton.h"
#include "platform/guikit/RSkinIcon.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QVariant>

#include <algorithm>

namespace Zq::RDaveVOView {

namespace {

struct ButtonIconRule
{
    const char *name;
    // Icons by "CurStyle" 0, 1, 2; a null entry repeats the one before.
    const char *styles[3];
};

// Tool-bar buttons first, then the bars' and the title bar's.
const ButtonIconRule kButtonIconRules[] = {
    {"btnMute", {"meeting-mic", "meeting-mic-off", "meeting-mic-off"}},
    {"btnVideo", {"meeting-camera", "meeting-camera-off", "meeting-camera-off"}},
    {"btnHandup", {"meeting-mic-off", "meeting-hand", "meeting-hand-down"}},
    {"btnShare", {"meeting-share", "meeting-share-stop", nullptr}},
    {"btnAttendee", {"meeting-participants", nullptr, nullptr}},
    {"btnLayout", {"meeting-layout", nullptr, nullptr}},
    {"btnchat", {"meeting-chat", nullptr, nullptr}},
    {"btnSign", {"meeting-sign", nullptr, nullptr}},
    {"btnVote", {"meeting-vote", nullptr, nullptr}},
    {"btnSubTitle", {"meeting-subtitle", nullptr, nullptr}},
    {"btnRecord", {"meeting-record", nullptr, nullptr}},
    {"btnModeratorManage", {"meeting-more", nullptr, nullptr}},
    {"btnUpToGuest", {"meeting-guest", nullptr, nullptr}},
    {"btnInvite", {"meeting-invite", nullptr, nullptr}},
    {"btnAudioSwitch", {"meeting-speaker", nullptr, nullptr}},
    {"btnDisconnectAudio", {"meeting-speaker", nullptr, nullptr}},
    {"btnAudioMore", {"meeting-chevron-up", nullptr, nullptr}},
    {"btnVideoMore", {"meeting-chevron-up", nullptr, nullptr}},
    {"btnShareMore", {"meeting-chevron-up", nullptr, nullptr}},
    {"btnHandupMore", {"meeting-chevron-up", nullptr, nullptr}},
    {"btnSubtitleMore", {"meeting-chevron-up", nullptr, nullptr}},
    {"pbtnLeave", {"meeting-leave", nullptr, nullptr}},
    // The layout-mode and thumbnail buttons of the top bars.
    {"btnGreen", {"meeting-gallery", nullptr, nullptr}},
    {"btnLecture", {"meeting-speaker-view", nullptr, nullptr}},
    {"btnShowThumbnail", {"meeting-thumbnails-show", nullptr, nullptr}},
    {"btnHideThumbnail", {"meeting-thumbnails-hide", nullptr, nullptr}},
    {"btnReturn", {"meeting-thumbnails-show", nullptr, nullptr}},
    {"btnAuto", {"meeting-thumbnails-hide", nullptr, nullptr}},
    {"btnExit", {"meeting-fullscreen-exit", nullptr, nullptr}},
    // The title bar: the maximise button is the full-screen switch, 1 while
    // the window is full screen.
    {"btnMin", {"window-minimize", nullptr, nullptr}},
    {"btnMax", {"window-maximize", "window-restore", nullptr}},
    {"btnClose", {"window-close", nullptr, nullptr}},
    {"btnMore", {"meeting-more", nullptr, nullptr}},
    // The moderator's menu.
    {"mmenu_btnCallWait", {"meeting-call-wait", nullptr, nullptr}},
    {"mmenu_btnLock", {"meeting-lock", "meeting-unlock", nullptr}},
    {"mmenu_btnRecord", {"meeting-record", nullptr, nullptr}},
    {"mmenu_btnLive", {"meeting-live", nullptr, nullptr}},
    {"mmenu_btnLiveLink", {"meeting-link", nullptr, nullptr}},
    {"mmenu_btnChariModel", {"meeting-chair-mode", nullptr, nullptr}},
    {"mmenu_btnFreeModel", {"meeting-free-mode", nullptr, nullptr}},
    {"mmenu_btnSubTitle", {"meeting-subtitle", nullptr, nullptr}},
    {"mmenu_btnAllowVisitorApplyToGuest", {"meeting-guest", nullptr, nullptr}},
    {"mmenu_btnCancelVisitorApplyToGuest", {"meeting-guest", nullptr, nullptr}},
    // The share bar over a running share: the microphone's and camera's
    // "CurStyle" as on the tool bar (levels from 3 on: open), the hand's 1
    // while it is up, the pause button's 1 while the share is paused.
    {"muteWidget", {"meeting-mic", "meeting-mic-off", "meeting-mic-off"}},
    {"stopvideoWidget", {"meeting-camera", "meeting-camera-off", "meeting-camera-off"}},
    {"ApplySpeechWidget", {"meeting-hand", "meeting-hand-down", nullptr}},
    {"disconnectAudioWidget", {"meeting-speaker", nullptr, nullptr}},
    {"audioMoreWidget", {"meeting-chevron-up", nullptr, nullptr}},
    {"videoMoreWidget", {"meeting-chevron-up", nullptr, nullptr}},
    {"attendWidget", {"meeting-participants", nullptr, nullptr}},
    {"pauseWidget", {"meeting-pause", "meeting-resume", nullptr}},
    {"markWidget", {"meeting-annotate", nullptr, nullptr}},
    {"whiteboardWidget", {"meeting-whiteboard", nullptr, nullptr}},
    {"chatWidget", {"meeting-chat", nullptr, nullptr}},
    {"signWidget", {"meeting-sign", nullptr, nullptr}},
    {"recordWidget", {"meeting-record", nullptr, nullptr}},
    {"inviteWidget", {"meeting-invite", nullptr, nullptr}},
    {"moreWidget", {"meeting-more", nullptr, nullptr}},
    // The annotation tools over a share.
    {"mouseWidget", {"meeting-mark-pointer", nullptr, nullptr}},
    {"penWidget", {"meeting-mark-pen", nullptr, nullptr}},
    {"eraserWidget", {"meeting-mark-width", nullptr, nullptr}},
    {"colorWidget", {"meeting-mark-colour", nullptr, nullptr}},
    {"gobackWidget", {"meeting-mark-undo", nullptr, nullptr}},
    {"clearWidget", {"meeting-mark-clear", nullptr, nullptr}},
    {"quitWidget", {"meeting-chevron-up", nullptr, nullptr}},
};

const QHash<QString, const ButtonIconRule *> &buttonIconRules()
{
    static const QHash<QString, const ButtonIconRule *> table = [] {
        QHash<QString, const ButtonIconRule *> t;
        for (const ButtonIconRule &rule : kButtonIconRules)
            t.insert(QLatin1String(rule.name), &rule);
        return t;
    }();
    return table;
}

constexpr int kMinimumButtonWidth = 64;
// The icon a button shows now, kept on the button for whoever checks it.
constexpr const char *kIconProperty = "meetingIcon";
// The button's own dresser, held on the button itself: a name could be
// taken by any other child, or renamed.
constexpr const char *kDresserProperty = "meetingButtonDresser";
constexpr int kCaptionPadding = 10;

bool isSmallBarButton(const QString &name)
{
    if (name == QLatin1String("audioMoreWidget") || name == QLatin1String("videoMoreWidget"))
        return true;
    return name.endsWith(QLatin1String("More")) && name != QLatin1String("btnMore");
}

// Follows one button's state and redraws its picture.
class MeetingButtonDresser : public QObject
{
public:
    MeetingButtonDresser(QWidget *button, bool light)
        : QObject(button)
        , m_button(button)
        , m_light(light)
    {
        // Before the filters are installed: no redraw for our own mark.
        button->setProperty(kDresserProperty, QVariant::fromValue(static_cast<QObject *>(this)));
        if (auto *graphic = qobject_cast<RGraphicButton *>(button)) {
            m_picture = graphic->pictureLabel();
            m_caption = graphic->textLabel();
            // A new caption asks its frame for a new layout: the width follows.
            graphic->frame()->installEventFilter(this);
        } else if (auto *iconButton = qobject_cast<RIconButton *>(button))
            m_picture = iconButton->iconLabel();
        button->installEventFilter(this);
        if (m_picture)
            m_picture->installEventFilter(this);
        redraw();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DynamicPropertyChange:
            // Our own mark changes nothing to draw.
            if (static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == kIconProperty)
                break;
            Q_FALLTHROUGH();
        case QEvent::EnabledChange:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::LayoutRequest:
            // After the button's own handling, which sets the parts' state.
            if (!m_pending) {
                m_pending = true;
                QMetaObject::invokeMethod(
                    this, [this] { redraw(); }, Qt::QueuedConnection);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            // An arrow follows its neighbour's picture, wherever the bar's
            // layout puts either of them.
            if ((watched == m_button || watched == m_neighbourPicture) && !m_alignPending &&
                isSmallBarButton(m_button->objectName())) {
                m_alignPending = true;
                QMetaObject::invokeMethod(
                    this, [this] { alignArrow(); }, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

    void redraw()
    {
        m_pending = false;
        if (!m_button)
            return;
        const QString name = m_button->objectName();
        const int style = m_button->property("CurStyle").toInt();
        const QString icon = meetingButtonIcon(name, style);
        if (icon.isEmpty())
            return;
        const QColor colour = colourNow(name, style);
        m_button->setProperty(kIconProperty, icon);
        // Sized for ratio 1.0 and grown with the bar on a wider screen.
        const int base = isSmallBarButton(name) ? 14 : (m_picture ? 24 : 18);
        const int side = static_cast<int>(base * Wendrill::displayRadio());
        const QSize size(side, side);
        // A picture set again, even the same one, lays its label out again,
        // which asks the frame for a layout, which redraws: the picture is
        // set only when something it is drawn from changed, or that request
        // would come back for ever and keep the window painting.
        if (m_picture) {
            const int step = meetingMicLevelStep(name, style);
            const Drawn drawn{icon, colour.rgba(), side, m_button->devicePixelRatioF(), step};
            const bool same = drawn == m_drawn;
            m_drawn = drawn;
            if (!same || m_picture->pixmap(Qt::ReturnByValue).isNull())
                m_picture->setPixmap(step > 0 ? meetingMicPicture(size, colour, step, drawn.ratio)
                                              : RSkinIcon::pixmap(icon, size, colour, drawn.ratio));
            m_picture->setMinimumSize(size);
            fitCaption();
            return;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(m_button.data())) {
            RSkinIcon::Colours colours;
            colours.normal = colour;
            colours.active =
                m_light ? MeetingButtonColours::onDark() : MeetingButtonColours::hover();
            colours.disabled = MeetingButtonColours::disabled();
            button->setIcon(RSkinIcon::icon(icon, size, colours));
            button->setIconSize(size);
        }
    }

private:
    // A tool-bar button is as wide as its caption in its own font (in
    // either language) with room on both sides, and never narrower than
    // its neighbours' common width, so the bar's buttons stand evenly.
    void fitCaption()
    {
        const float ratio = Wendrill::displayRadio();
        if (isSmallBarButton(m_button->objectName())) {
            m_button->setFixedWidth(static_cast<int>(18 * ratio));
            alignArrow();
            return;
        }
        if (!m_caption || m_caption->isHidden() || m_caption->text().isEmpty())
            return;
        const int text = m_caption->fontMetrics().horizontalAdvance(m_caption->text());
        const int width = std::max(static_cast<int>(kMinimumButtonWidth * ratio),
                                   text + static_cast<int>(2 * kCaptionPadding * ratio));
        // A width its component set (More's) stays; the width for a caption
        // goes with it: a shorter caption again (Stop captions back to
        // Captions) gives the button back its narrower width.
        const int current = m_button->minimumWidth();
        if (current != m_fittedWidth)
            m_componentWidth = current;
        const int wanted = std::max(m_componentWidth, width);
        if (current != wanted)
            m_button->setMinimumWidth(wanted);
        m_fittedWidth = wanted;
        if (m_caption->minimumWidth() != text) {
            m_caption->setMinimumWidth(text);
            // A label keeps the size hint it worked out under its former
            // minimum (a longer caption's): setting its indent again, to
            // the same, makes it work the hint out anew.
            m_caption->setIndent(m_caption->indent());
        }
    }

    // The picture of the nearest shown bar button left of this arrow (the
    // microphone's, the camera's): the one the arrow opens a menu for.
    QLabel *neighbourPicture() const
    {
        QWidget *bar = m_button->parentWidget();
        if (!bar)
            return nullptr;
        QLabel *nearest = nullptr;
        int nearestRight = 0;
        for (QObject *child : bar->children()) {
            auto *graphic = qobject_cast<RGraphicButton *>(child);
            if (!graphic || graphic == m_button || graphic->isHidden() ||
                isSmallBarButton(graphic->objectName()) || !graphic->pictureLabel())
                continue;
            const int right = graphic->geometry().right();
            if (right < m_button->x() && (!nearest || right > nearestRight)) {
                nearest = graphic->pictureLabel();
                nearestRight = right;
            }
        }
        return nearest;
    }

    // The arrow centred on its neighbour's picture: its own picture's row
    // is exactly as tall as the arrow and begins where that centre puts it.
    // A bar that stretches its buttons to the row's height (the share bar)
    // would otherwise draw the arrow at the captions' height.
    void alignArrow()
    {
        m_alignPending = false;
        auto *graphic = qobject_cast<RGraphicButton *>(m_button.data());
        if (!graphic || !m_picture)
            return;
        QLabel *neighbour = neighbourPicture();
        if (neighbour != m_neighbourPicture) {
            if (m_neighbourPicture)
                m_neighbourPicture->removeEventFilter(this);
            m_neighbourPicture = neighbour;
            if (neighbour)
                neighbour->installEventFilter(this);
        }
        const int side = m_picture->minimumHeight();
        if (!neighbour || neighbour->height() <= 0 || m_button->height() < side) {
            // Until the neighbour is placed: level with a bar button's
            // picture as the main bar lays its buttons.
            m_arrowMargins = QMargins(0, static_cast<int>(9 * Wendrill::displayRadio()), 0, 0);
            graphic->setLayoutMargins(m_arrowMargins);
            return;
        }
        // The neighbour draws its picture centred in its label.
        const QPixmap drawn = neighbour->pixmap(Qt::ReturnByValue);
        const int drawnSide = drawn.isNull()
                                  ? neighbour->height()
                                  : static_cast<int>(drawn.height() / drawn.devicePixelRatio());
        const int labelTop = neighbour->mapTo(m_button->parentWidget(), QPoint(0, 0)).y();
        const int twiceCentre =
            2 * labelTop + (neighbour->height() - drawnSide) / 2 * 2 + drawnSide;
        const int top =
            std::clamp((twiceCentre - side) / 2 - m_button->y(), 0, m_button->height() - side);
        // The room below is what the picture and whatever else the frame
        // shows under it (an empty caption's row) leave: counting the picture
        // alone made a button whose height follows its contents a row taller
        // at each pass, for ever.
        int rest = 0;
        if (const QLayout *parts = graphic->frame()->layout()) {
            const QMargins held = parts->contentsMargins();
            rest = std::max(0, parts->minimumSize().height() - held.top() - held.bottom() - side);
        }
        const QMargins margins(0, top, 0, std::max(0, m_button->height() - side - top - rest));
        // Only a change: new margins lay the button out again, which moves
        // nothing the second time.
        if (margins == m_arrowMargins)
            return;
        m_arrowMargins = margins;
        graphic->setLayoutMargins(margins);
    }

    QColor colourNow(const QString &name, int style) const
    {
        QString state;
        if (m_picture)
            state = m_picture->property("MouseState").toString();
        if (!m_button->isEnabled() || state == QLatin1String("Disable") ||
            m_button->property("MouseState").toInt() == 3)
            return MeetingButtonColours::disabled();
        if (state == QLatin1String("Select"))
            return MeetingButtonColours::pressed();
        const bool hovered =
            state == QLatin1String("Hover") || (!m_picture && m_button->underMouse());
        if (hovered)
            return m_light ? MeetingButtonColours::onDark() : MeetingButtonColours::hover();
        if (meetingButtonStyleIsOff(name, style))
            return MeetingButtonColours::off();
        return m_light ? QColor(0xE6, 0xE8, 0xEB) : MeetingButtonColours::normal();
    }

    // What the button's picture label was last given.
    struct Drawn
    {
        QString icon;
        QRgb colour = 0;
        int side = 0;
        qreal ratio = 0;
        int level = 0;
        bool operator==(const Drawn &o) const
        {
            return icon == o.icon && colour == o.colour && side == o.side && ratio == o.ratio &&
                   level == o.level;
        }
    };

    QPointer<QWidget> m_button;
    QPointer<QLabel> m_picture;
    QPointer<QLabel> m_caption;
    QPointer<QLabel> m_neighbourPicture;
    bool m_alignPending = false;
    QMargins m_arrowMargins;
    bool m_light = false;
    bool m_pending = false;
    Drawn m_drawn;
    // The minimum width the caption asked for when last fitted, and the one
    // the button had of its own before (none: 0).
    int m_fittedWidth = -1;
    int m_componentWidth = 0;
};

} // namespace

QString meetingButtonIcon(const QString &objectName, int curStyle)
{
    const ButtonIconRule *rule = buttonIconRules().value(objectName);
    if (!rule)
        return QString();
    // The microphone's level styles (3 and up) and the listen-only look (5).
    if (objectName == QLatin1String("btnMute")) {
        if (curStyle == 5)
            return QStringLiteral("meeting-speaker");
        if (curStyle >= 3)
            return QStringLiteral("meeting-mic");
    }
    if (objectName == QLatin1String("muteWidget") && curStyle >= 3)
        return QStringLiteral("meeting-mic");
    const char *icon = nullptr;
    for (int i = 0; i <= qBound(0, curStyle, 2); ++i)
        if (rule->styles[i])
            icon = rule->styles[i];
    return icon ? QLatin1String(icon) : QString();
}

int meetingMicLevelStep(const QString &objectName, int curStyle)
{
    // The tool bar's level styles are 3, 4 and 6 to 12 (5 is listen-only);
    // the share bar's 3 to 11.
    if (objectName == QLatin1String("btnMute")) {
        if (curStyle == 3 || curStyle == 4)
            return curStyle - 2;
        if (curStyle >= 6)
            return std::min(curStyle - 3, kMicLevelSteps);
        return 0;
    }
    if (objectName == QLatin1String("muteWidget") && curStyle >= 3)
        return std::min(curStyle - 2, kMicLevelSteps);
    return 0;
}

QPixmap meetingMicPicture(const QSize &size, const QColor &colour, int step, qreal ratio)
{
    QPixmap picture = RSkinIcon::pixmap(QStringLiteral("meeting-mic"), size, colour, ratio);
    if (step <= 0 || picture.isNull())
        return picture;
    // The microphone's head (a 6 x 11 capsule at 9, 3.5 of the icon's 24 x 24)
    // inside its outline, filled from below: the first step a fifth of it,
    // so that it shows above the outline's bottom, the last one all of it.
    const qreal unit = size.width() / 24.0;
    const QRectF head(9.8 * unit, 4.3 * unit, 4.4 * unit, 9.4 * unit);
    QPainterPath capsule;
    capsule.addRoundedRect(head, 2.2 * unit, 2.2 * unit);
    const qreal filled =
        head.height() * (std::min(step, kMicLevelSteps) + 1) / (kMicLevelSteps + 1);
    QPixmap out(picture.size());
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRectF(head.left(), head.bottom() - filled, head.width(), filled));
    painter.fillPath(capsule, MeetingButtonColours::speaking());
    painter.setClipping(false);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return out;
}

bool meetingButtonStyleIsOff(const QString &objectName, int curStyle)
{
    return curStyle == 1 &&
           (objectName == QLatin1String("btnMute") || objectName == QLatin1String("btnVideo"));
}

void dressMeetingButton(QWidget *button, bool light)
{
    if (!button || meetingButtonIcon(button->objectName(), 0).isEmpty())
        return;
    // The mark is trusted only while the dresser is still the button's child
    // (the pointer is compared, not followed, before that).
    auto *held = button->property(kDresserProperty).value<QObject *>();
    if (held && button->children().contains(held)) {
        if (auto *dresser = dynamic_cast<MeetingButtonDresser *>(held)) {
            dresser->redraw();
            return;
        }
    }
    new MeetingButtonDresser(button, light);
}

void dressMeetingButtons(QWidget *root, bool light)
{
    if (!root)
        return;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (qobject_cast<RGraphicButton *>(w) || qobject_cast<QAbstractButton *>(w))
            dressMeetingButton(w, light);
}

} // namespace Zq::RDaveVOView
