#pragma once

#include "meetingui/annotation/RMarkInfo.h"
#include "mivarexannotation_export.h"

#include <QBrush>
#include <QMap>
#include <QObject>
#include <QPen>
#include <QPointer>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class QGraphicsItem;
class QTimer;

namespace Zq::RDaveVOView {

class IShareMarkWindow;
class PelmarkShareMarkControlBar;
class PelmarkShareMarkControlWidget;
class RGraphicsMark;
class RMarkClearWidget;
class RMarkPenColorWidget;
class RMarkPenWidget;
class RMarkPenWidthWidget;

// The annotation side of the share window: it owns the overlay, turns tool
// choices into the overlay's pen and mark type, starts and ends drawing for
// the sharer and for a viewer, and keeps and exchanges the mark records.
//
// Records are kept per drawing terminal and mark number: undo and erase of
// a participant act on that participant's own marks only, and the terminal
// of a received record is the one the transport named. Every item the
// bookkeeping forgets is deleted with it; clearing the canvas empties both
// the own and the others' records.
class MIVAREXANNOTATION_EXPORT RShareMarkController : public QObject
{
    Q_OBJECT
public:
    // Mark tool bar codes.
    enum Button { Pointer = 0, Undo = 1, Eraser = 2, Pen = 3, Colour = 4, Stop = 7, Width = 8 };
    // Pen shape codes.
    enum Shape { ShapeLine = 0, ShapeRect = 1, ShapeArrow = 2, ShapeFree = 3 };
    // Clear codes: everyone's marks for everyone, the user's own marks, the
    // others' marks on this screen only.
    enum Clear { ClearEveryone = 1, ClearOwn = 2, ClearOthers = 3 };
    static constexpr int kHighlighterAlpha = 63;
    static constexpr int kDefaultMarkInterval = 10000;
    // Bounds on the others' marks kept on this screen: a participant past
    // its share loses its oldest mark for each new one, and past the total
    // the participant holding the most does. Enough for any hand-drawn
    // annotation; a flood of records cannot grow the scene without end.
    static constexpr std::size_t kMaxMarksPerSender = 3000;
    static constexpr std::size_t kMaxOtherMarks = 10000;

    explicit RShareMarkController(IShareMarkWindow *window, QObject *parent = nullptr);
    ~RShareMarkController() override;

    // Called with the tools once they are made (on the first annotation):
    // the program gives their buttons its pictures there.
    void setToolsDresser(std::function<void(QWidget *)> dress) { m_dressTools = std::move(dress); }

    // The sharer starts annotating their own screen (free-hand pen).
    void startMark();
    // A viewer starts annotating another participant's share over `rect`
    // (global pixels); markType -1 asks for the default line pen.
    void beginMark(const QRect &rect, quint64 userId, int markType);
    void updateMarkRect(const QRect &rect, bool isStop);
    void onStopMarkClicked();
    void closeMark();
    void stopWatchMark();
    void stopMark();
    void StopOwnerMark();
    void shareStopMark(bool withdrawn);
    bool getMarkState() const { return m_bMarking; }
    void initMarkControlBar(bool changeResolution);
    void setMarkRect(const QRect &rect);
    // The shared application window moved or changed size: the canvas
    // follows it; its marks stay with a move and go with a new size (the
    // shared picture is another).
    void followSharedWindow(const QRect &rect);
    void updateMarkRectData(const QRect &rect);
    void startMarkClearTimer(bool start);
    int getMarkInterval();
    // Empties the canvas and forgets every record.
    void clearMark();
    void setShareUserId(quint64 userId) { m_shareUserId = userId; }
    void setIsProject(bool projector) { m_bProjector = projector; }
    void setChangeResolution(bool changed) { m_bChangeResolution = changed; }
    // While annotation is not allowed, received marks are dropped.
    void setMarkAllowed(bool allowed);
    bool isMarkAllowed() const { return m_bMarkAllowed; }

    // A record another participant sent; `senderTermId` is the terminal the
    // transport named.
    void updateOtherMark(const RMarkInfo &record, int senderTermId);

    RGraphicsMark *graphicsMark() const { return m_graphicsMark; }
    // The tool bar's container and, through it, the bar and its pop-ups;
    // null while there is no container.
    PelmarkShareMarkControlWidget *markControlWidget() const;
    PelmarkShareMarkControlBar *markContrlToolBar() const;
    RMarkPenWidget *penWidget() const;
    RMarkPenColorWidget *penColorWidget() const;
    RMarkPenWidthWidget *penWidthWidget() const;
    RMarkClearWidget *clearWidget() const;
    QPen pen() const { return m_pen; }
    int penMode() const { return m_nPenMode; }
    int graphicsMarkType() const { return m_nGraphicsMarkType; }
    bool isHighlighter() const { return m_bHighlighter; }
    QTimer *clearMarkTimer() const { return m_clearMarkTimer; }
    QRect markRect() const { return m_markRect; }
    int ownMarkCount() const { return static_cast<int>(m_ownOrder.size()); }
    int otherMarkCount() const { return static_cast<int>(m_others.size()); }
    // The last number this screen gave a received mark whose own number was
    // taken; the next goes below it (a long meeting's run, set in tests).
    int lastLocalOtherNumber() const { return m_nLocalOtherNum; }
    void setLastLocalOtherNumber(int number) { m_nLocalOtherNum = number; }
    // The terminals whose marks this screen keeps.
    int otherTerminalCount() const { return static_cast<int>(m_othersOrder.size()); }

public slots:
    void slot_onMarkCtrlButtonClicked(int code);
    void slot_onPenStyleChange(int shape);
    void slot_changePenWidth(int width);
    void slot_changeColorType(const QColor &color);
    void slot_changPenAlpha(int alpha);
    void slot_onClearMark(int type);
    void slot_operateMarkItem(int eType, QGraphicsItem *item, int width);
    void slot_graphicsItemClicked();
    void slot_clearMarkTimerout();

private slots:
    void forgetAll();

private:
    std::function<void(QWidget *)> m_dressTools;
    using Key = std::pair<int, int>; // terminal, mark number
    struct KeyHash
    {
        std::size_t operator()(const Key &k) const noexcept
        {
            // Unsigned throughout: a terminal's number comes off the wire and
            // may be negative, and a negative value shifted is undefined.
            const std::uint64_t terminal = static_cast<std::uint32_t>(k.first);
            return std::hash<std::uint64_t>()((terminal << 32) |
                                              static_cast<std::uint32_t>(k.second));
        }
    };

    void createControl();
    void raiseToolBar();
    // The tools and the share bar over the canvas again, none activated:
    // the canvas came to the front (shown, raised, or pressed under a window
    // manager that raises what a press lands on).
    void keepToolsAbove();
    void raiseAfterMarks();
    bool controlMoving() const;
    void startDrawMark(int type);
    void startWatchDrawMark(int type);
    void applyPen();
    void finishedItem(QGraphicsItem *item, int width);
    void erasedItem(QGraphicsItem *item);
    void undoOwn();
    void clearOwn();
    void clearOthers();
    // Drops marks of the others past the bounds above, oldest first.
    void keepOthersWithinBounds(int sender);
    void dropOldestOf(int sender);
    // A terminal left with no marks leaves the bookkeeping too: a flood of
    // terminal numbers holds nothing once their marks are gone.
    void forgetIfNoMarks(int sender);
    void send(RMarkInfo record);
    // The record of a finished item of the local user.
    RMarkInfo recordOf(QGraphicsItem *item, int width) const;
    // Our erasure of one of our marks: its number, and its shape and place
    // (a receiver's way to it when the number is lost on the way).
    RMarkInfo erasureOf(QGraphicsItem *item, int number) const;
    // The number of the sender's latest mark of this shape at this place.
    std::optional<int> markShaped(int sender, const RMarkInfo &shape) const;
    // A peer's points brought from its resolution to this canvas's size.
    void scaleToCanvas(RMarkInfo &r) const;
    QGraphicsItem *itemOf(const RMarkInfo &record) const;
    // The round-capped pen of a received line or rectangle.
    QPen roundPenOf(const RMarkInfo &record) const;
    QSize canvasSize() const;

    IShareMarkWindow *m_window;
    QPointer<RGraphicsMark> m_graphicsMark;
    QPointer<PelmarkShareMarkControlWidget> m_control;
    quint64 m_markUserId = 0;
    quint64 m_shareUserId = 0;
    int m_nPenMode = 0;
    int m_nGraphicsMarkType = -1;
    QPen m_pen{Qt::red, 1, Qt::SolidLine};
    QBrush m_brush;
    int m_nPenWidth = 1;
    bool m_bHighlighter = false;
    bool m_bMarking = false;
    bool m_bProjector = false;
    bool m_bStopByButton = false;
    bool m_bChangeResolution = false;
    bool m_bShareStopMark = false;
    bool m_bMarkAllowed = true;
    bool m_raisePending = false;
    QRect m_markRect;
    int m_nMarkInterval = 5;
    QTimer *m_clearMarkTimer = nullptr;

    int m_nMarkNum = 0;
    // Numbers given here to received marks whose own number was taken.
    int m_nLocalOtherNum = 0;
    struct PenKey
    {
        int colour = 0;
        int size = 0;
        bool translucent = false;
        bool operator!=(const PenKey &o) const
        {
            return colour != o.colour || size != o.size || translucent != o.translucent;
        }
    };
    mutable std::optional<QPen> m_roundPen;
    mutable PenKey m_roundPenKey;
    // The local user's marks by number, and their order for undo.
    std::map<int, QGraphicsItem *> m_own;
    std::vector<int> m_ownOrder;
    // The others' marks by (terminal, number), and each terminal's order.
    // Looked up for every received record: hashed, not ordered.
    std::unordered_map<Key, QGraphicsItem *, KeyHash> m_others;
    std::map<int, std::vector<int>> m_othersOrder;
    // Marks dropped for the bounds, per terminal (for the log).
    std::map<int, int> m_othersDropped;
};

} // namespace Zq::RDaveVOView
