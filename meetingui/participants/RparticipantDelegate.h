#pragma once

#include "meetingui/participants/RParticipantRoles.h"

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>

#include "mivarexwindow_export.h"

class QAbstractItemModel;

namespace Zq::RDaveVOView {
class RPanelAttendeeItem;

// Paints each participant row (name, identity, online text, hand and state
// marks; the row's buttons while it is hovered or its menu is open) and
// turns presses on a row's mute, unmute and More areas into button events.
// What a row shows is decided by the one row item the delegate owns, filled
// from each row before it is painted; the buttons are areas of the picture.
// GUI thread only.
class MIVAREXWINDOW_EXPORT RparticipantDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 438;
    static constexpr int kDesignHeight = 56;

    RparticipantDelegate(QAbstractItemModel *model, QObject *parent = nullptr, float ratio = -1.0f);
    ~RparticipantDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void setMenuShown(bool shown) { m_menuShown = shown; }
    bool menuShown() const { return m_menuShown; }
    int menuRow() const { return m_menuRow; }
    float ratio() const { return m_ratio; }
    // Whether the local user is a co-host (the room's answer; false until
    // set).
    void setLocalCoHost(std::function<bool()> coHost) { m_localCoHost = std::move(coHost); }

    // The row item the rows are filled into.
    RPanelAttendeeItem *rowItem() const { return m_item; }
    // The buttons a row offers, as a set of eAttendeeButton bits.
    static int buttonSet(int audioState, bool online, bool master, bool self, bool special,
                         bool haveFocus, bool haveShare, bool chairMode, bool rollCall,
                         bool localCoHost);
    // The microphone picture ("AudioState"): 2 no microphone; 0 muted, or
    // unmuted with a raised hand; unmuted by voice level 3 to 12.
    static int audioPicture(int audioState, bool handUp, int voiceLevel);
    static QString identityText(bool self, bool chair, bool coHost, bool online, bool special);
    static QString onlineText(bool online, int terminalType);
    // The button a press at p hits in a row at rowTopLeft whose painted
    // width is width: the mute area for an unmuted row, the unmute area for
    // a muted one (wider, to the left), then More when it was shown.
    static eAttendeeButton hitButton(QPoint p, QPoint rowTopLeft, int width, float ratio,
                                     int audioState, bool moreShown);

Q_SIGNALS:
    void signal_attendeeButtonClicked(Zq::RDaveVOView::eAttendeeButton button, QModelIndex index);
    void signal_getConfState(bool &bMaster, bool &bHaveFouse, bool &bHaveShare, bool &bChairMode,
                             bool &bRollaCall) const;

private:
    QAbstractItemModel *m_model = nullptr;
    float m_ratio = 1.0f;
    int m_menuRow = -1;
    bool m_menuShown = false;
    // The width of the row painted last, which the hit test measures from.
    mutable int m_paintedWidth = 0;
    // The state marks as drawn from the icon set, by icon and colour: a
    // speaking room repaints its rows many times a second.
    mutable QHash<QString, QPixmap> m_marks;
    QPixmap mark(const QString &icon, const QColor &colour, int size, qreal pixelRatio) const;
    std::function<bool()> m_localCoHost;
    RPanelAttendeeItem *m_item = nullptr;
};

} // namespace Zq::RDaveVOView
