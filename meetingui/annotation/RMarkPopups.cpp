/*
 * Builds the four small tool windows of the annotation bar (clearing, colour, shape, width) and
 * the helpers that dress them from the current skin's sheet. A click on a button or row ends in a
 * signal carrying the choice; drawing and clearing are left to whoever listens, here
 * RShareMarkController. The chosen look travels through the `CurStyle` property: a constructor
 * loads the sheet first, then setCurStyle marks each button that shows a state. The setters used
 * by the controller to show a pen type or width change only that look, while clicks also emit. All
 * of it touches widgets and so belongs to the GUI thread.
 */
#include "meetingui/annotation/RMarkPopups.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// Where the meeting's current skin name comes from (GUI thread only); the
// default skin until the meeting says.
std::function<QString()> &skinSource()
{
    // Made on the first call, so setMarkSkinSource can run before or after the first pop-up is
    // built without depending on the order in which static objects are set up.
    static std::function<QString()> source;
    return source;
}

// A ratio of 0 or below, such as the constructors' default of -1, stands for the display's own
// ratio; a positive one is taken as given.
float ratioOr(float ratio)
{
    return ratio > 0 ? ratio : Wendrill::displayRadio();
}

// The cast drops the fraction instead of rounding: 15 at ratio 1.5 is 22.5 and becomes 22, 19
// becomes 28.
int scaled(int value, float ratio)
{
    return static_cast<int>(value * ratio);
}

// The object name is the handle by which a style sheet selects the button, so renaming one here
// cuts it off from its rule. Without a focus policy a click leaves the keyboard focus where it
// was. The parent owns the button.
QPushButton *plainButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// The function is kept and called again for each sheet path, so whatever it captures must live as
// long as pop-ups can load sheets. Pop-ups already built keep their sheet until their
// loadStyleSheet runs.
void setMarkSkinSource(std::function<QString()> source)
{
    skinSource() = std::move(source);
}

QString markSheetPath(float ratio)
{
    // The test comes first because calling an empty std::function throws; an unset source and an
    // empty name both end at the default skin.
    QString skin = skinSource() ? skinSource()() : QString();
    if (skin.isEmpty())
        skin = QStringLiteral("default");
    // Just the exact ratio 1.5 picks the HD sheet; 1.25 or 2 get the normal one. For the skin
    // "default" at 1.5 the result is
    // ":/defaultQssHD/Resources/image/skin/default/qssHD/PelmarkShareHD.qss". The two-argument
    // arg() replaces both places in one pass, so a percent sign inside a skin name is not taken
    // for a place.
    return ratio == 1.5f
               ? QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/PelmarkShareHD.qss")
                     .arg(skin, skin)
               : QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/PelmarkShare.qss")
                     .arg(skin, skin);
}

void applyMarkSheet(QWidget *widget, float ratio)
{
    QFile file(markSheetPath(ratio));
    // A failed open sets an empty sheet, which also removes the sheet of the skin used before.
    widget->setStyleSheet(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                         : QString());
}

void setCurStyle(QWidget *widget, const QVariant &value)
{
    // The property must hold its new value before the style is set, since Qt does not look at
    // property selectors again when a property merely changes. The value may be a number or a
    // string, and a selector has to match it.
    widget->setProperty("CurStyle", value);
    widget->setStyle(QApplication::style());
}

// ---- clear ---------------------------------------------------------------------

RMarkClearWidget::RMarkClearWidget(QWidget *parent)
    : QWidget(parent)
{
    // Its signal's argument, by the name the signal carries, for queued
    // connections and spies.
    qRegisterMetaType<eClearType>("Zq::RDaveVOView::RMarkClearWidget::eClearType");
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    setObjectName(QStringLiteral("MarkClearWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(198, 73);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    // The row order carries the meaning: slot_itemClicked turns rows 0, 1 and 2 into the clear
    // types, and setShowType hides rows 1 and 2. The texts themselves are not looked at.
    m_list->addItem(QString::fromUtf8("全部擦除"));
    m_list->addItem(QString::fromUtf8("清除我所画的"));
    m_list->addItem(QString::fromUtf8("清除其他人画的"));
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &RMarkClearWidget::slot_itemClicked);
}

void RMarkClearWidget::slot_itemClicked(QListWidgetItem *item)
{
    // An item that is not in the list gives row -1, and no signal goes out for it.
    const int row = m_list->row(item);
    if (row < 0)
        return;
    emit signal_clearMark(row == 0 ? ClearAll : row == 1 ? ClearOwn : ClearOthers);
}

void RMarkClearWidget::setShowType(bool show)
{
    rtraceLog(1, "RMarkClearWidget::setShowType:{0}", show);
    // list() hands the list out, so its rows may have been changed elsewhere; with fewer than
    // three, item(2) would be null. Row 0, clearing everything, stays visible either way.
    if (m_list->count() < 3)
        return;
    m_list->item(1)->setHidden(!show);
    m_list->item(2)->setHidden(!show);
}

void RMarkClearWidget::enterEvent(QEvent *event)
{
    // The base class handles the event before the listeners hear of it. The other pop-ups report
    // the pointer coming and going in the same way.
    QWidget::enterEvent(event);
    emit signal_enter();
}

void RMarkClearWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit signal_leave();
}

// ---- colour --------------------------------------------------------------------

RMarkPenColorWidget::RMarkPenColorWidget(QWidget *parent, float ratio)
    : QWidget(parent)
{
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    setObjectName(QStringLiteral("MarkPenColorWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(274, 160);
    // Set before the rows are made and the sheet is loaded, because both read it.
    m_ratio = ratioOr(ratio);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    // The buttons' rule stays when the skin sheet replaces the pop-up's.
    frame->setStyleSheet(QStringLiteral("QPushButton{\n   outline:none;\n}"));
    outer->addWidget(frame);
    auto *rows = new QVBoxLayout(frame);
    // Adds one row of buttons to the frame with its left, top and right margins and its spacing
    // scaled. At ratio 1.5 the first row's 15, 19 and 22 become 22, 28 and 33.
    auto row = [&](const char *name, int left, int top, int right, int spacing) {
        auto *h = new QHBoxLayout;
        h->setObjectName(QString::fromLatin1(name));
        h->setContentsMargins(scaled(left, m_ratio), scaled(top, m_ratio), scaled(right, m_ratio),
                              0);
        h->setSpacing(scaled(spacing, m_ratio));
        rows->addLayout(h);
        return h;
    };
    // Ties a button's name to the slot that sends its colour. The two must be changed together, or
    // a button would be dressed as one colour and send another.
    struct Colour
    {
        const char *name;
        void (RMarkPenColorWidget::*slot)();
    };
    QHBoxLayout *first = row("horizontalLayout", 15, 0, 19, 22);
    // The order in this list is the order of the buttons in the row.
    for (const Colour &c : {Colour{"pushButton_5", &RMarkPenColorWidget::slot_changeToRed},
                            Colour{"pushButton_3", &RMarkPenColorWidget::slot_changeToyellow},
                            Colour{"pushButton_16", &RMarkPenColorWidget::slot_changeToSkyBlue}}) {
        QPushButton *b = plainButton(frame, c.name);
        first->addWidget(b);
        connect(b, &QPushButton::clicked, this, c.slot);
    }
    QHBoxLayout *second = row("horizontalLayout_2", 15, 20, 19, 22);
    for (const Colour &c : {Colour{"pushButtonColor_2", &RMarkPenColorWidget::slot_changeToGreen},
                            Colour{"pushButton_10", &RMarkPenColorWidget::slot_changeToBlact},
                            Colour{"pushButton_14", &RMarkPenColorWidget::slot_changeToWhite}}) {
        QPushButton *b = plainButton(frame, c.name);
        second->addWidget(b);
        connect(b, &QPushButton::clicked, this, c.slot);
    }
    QHBoxLayout *third = row("horizontalLayout_3", 0, 0, 33, 10);
    auto *label = new QLabel(QString::fromUtf8("颜色透明度:"), frame);
    label->setObjectName(QStringLiteral("label"));
    third->addWidget(label);
    m_toggle = new QToolButton(frame);
    m_toggle->setObjectName(QStringLiteral("toolButton"));
    third->addWidget(m_toggle);

    loadStyleSheet();
    setCurStyle(m_toggle, 0);
    connect(m_toggle, &QToolButton::clicked, this, &RMarkPenColorWidget::slot_changeAlpValue);
    loadStyleSheet();
}

// Looks up the skin afresh on each call, so calling it after a skin change is enough to redress
// the pop-up; the ratio stays the one fixed at construction.
void RMarkPenColorWidget::loadStyleSheet()
{
    applyMarkSheet(this, m_ratio);
}

// The colour slots send opaque colours whatever the toggle says.
// RShareMarkController::slot_changeColorType adds the transparency from its own flag, which
// signal_changPenAlpha keeps up to date.
void RMarkPenColorWidget::slot_changeToRed()
{
    emit signal_changPenColor(QColor(255, 0, 0));
}

void RMarkPenColorWidget::slot_changeToyellow()
{
    emit signal_changPenColor(QColor(255, 255, 0));
}

void RMarkPenColorWidget::slot_changeToGreen()
{
    emit signal_changPenColor(QColor(0, 255, 0));
}

void RMarkPenColorWidget::slot_changeToWhite()
{
    emit signal_changPenColor(QColor(255, 255, 255));
}

void RMarkPenColorWidget::slot_changeToBlact()
{
    emit signal_changPenColor(QColor(0, 0, 0));
}

void RMarkPenColorWidget::slot_changeToSkyBlue()
{
    emit signal_changPenColor(QColor(0, 165, 255));
}

// The state lives in m_transparent, not in the button, so the flag `clicked` passes is ignored.
// The signal carries 1 or 0 as on and off, not an alpha value.
void RMarkPenColorWidget::slot_changeAlpValue(bool)
{
    m_transparent = !m_transparent;
    setCurStyle(m_toggle, m_transparent ? 1 : 0);
    emit signal_changPenAlpha(m_transparent ? 1 : 0);
}

void RMarkPenColorWidget::resetAlpha()
{
    // Already opaque, nothing is emitted, so repeated calls do not disturb the listener's pen.
    if (!m_transparent)
        return;
    setCurStyle(m_toggle, 0);
    // Cleared before the signal, so a listener that asks isTransparent() gets the new state.
    m_transparent = false;
    emit signal_changPenAlpha(0);
}

void RMarkPenColorWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    emit signal_enter();
}

void RMarkPenColorWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit signal_leave();
}

// ---- shape ---------------------------------------------------------------------

RMarkPenWidget::RMarkPenWidget(QWidget *parent, float ratio)
    : QWidget(parent)
{
    qRegisterMetaType<ePenType>("Zq::RDaveVOView::RMarkPenWidget::ePenType");
    m_ratio = ratioOr(ratio);
    setObjectName(QStringLiteral("MarkPenWidget"));
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("penFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // The buttons stand as free curve, line, arrow, rectangle, while ePenType counts line,
    // rectangle, arrow, point. A type can therefore not serve as an index into this row.
    m_qu = plainButton(frame, "quPtn");
    m_line = plainButton(frame, "linePtn");
    m_arrow = plainButton(frame, "arrowPtn");
    m_rect = plainButton(frame, "rectPtn");
    for (QPushButton *b : {m_qu, m_line, m_arrow, m_rect})
        row->addWidget(b);

    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    // The sheet comes before the looks below, so the restyling in setCurStyle already finds its
    // rules. No shape is marked as chosen until setPenType or a click.
    loadStyleSheet();
    for (QPushButton *b : {m_qu, m_line, m_arrow, m_rect})
        setCurStyle(b, 0);
    connect(m_arrow, &QPushButton::clicked, this, &RMarkPenWidget::slot_BtnarrowClicked);
    connect(m_line, &QPushButton::clicked, this, &RMarkPenWidget::slot_BtnLineClicked);
    connect(m_rect, &QPushButton::clicked, this, &RMarkPenWidget::slot_BtnRectClicked);
    connect(m_qu, &QPushButton::clicked, this, &RMarkPenWidget::slot_BtnquClicked);
    fitWidth();
}

void RMarkPenWidget::loadStyleSheet()
{
    applyMarkSheet(this, m_ratio);
}

void RMarkPenWidget::fitWidth()
{
    // The width follows the number of visible buttons: 52 pixels each gives 208 for four and 156
    // for three, and 78 each at ratio 1.5 gives 312 and 234. The ratio test matches the one in
    // markSheetPath, so size and sheet go together.
    const bool hd = m_ratio == 1.5f;
    setFixedWidth(m_freeCurve ? (hd ? 312 : 208) : (hd ? 234 : 156));
}

// Sets the look of all four buttons, which is what keeps one chosen at a time. With the free curve
// hidden the line button becomes the first of the row and takes string values, so a sheet can give
// it a look of its own there.
void RMarkPenWidget::showChosen(int type)
{
    setCurStyle(m_qu, type == eButton_PointPenStyle ? 1 : 0);
    const bool line = type == eButton_LinePenStyle;
    if (m_freeCurve)
        setCurStyle(m_line, line ? 1 : 0);
    else
        setCurStyle(m_line,
                    line ? QStringLiteral("NoBtnqu_lineSelect") : QStringLiteral("NoBtnqu"));
    setCurStyle(m_arrow, type == eButton_ArrowPenStyle ? 1 : 0);
    setCurStyle(m_rect, type == eButton_RectPenStyle ? 1 : 0);
}

// Shows a choice without emitting, so the controller can call it without getting its own change
// back. The range test relies on the types running without a gap from 0 to 3; other values leave
// the look alone.
void RMarkPenWidget::setPenType(int type)
{
    if (type < eButton_LinePenStyle || type > eButton_PointPenStyle)
        return;
    showChosen(type);
}

// The line button's look depends on this flag but is not redone here. startMark and beginMark call
// setPenType right after, which does it; keep that order.
void RMarkPenWidget::setFreeCurveVisible(bool shown)
{
    m_freeCurve = shown;
    m_qu->setVisible(shown);
    fitWidth();
}

void RMarkPenWidget::slot_BtnquClicked()
{
    // The listener runs before the look is set, so the clicked button ends up chosen even if the
    // listener called setPenType meanwhile. The other shape slots keep this order.
    emit signal_buttonClicked(eButton_PointPenStyle);
    showChosen(eButton_PointPenStyle);
}

void RMarkPenWidget::slot_BtnLineClicked()
{
    emit signal_buttonClicked(eButton_LinePenStyle);
    showChosen(eButton_LinePenStyle);
}

void RMarkPenWidget::slot_BtnarrowClicked()
{
    emit signal_buttonClicked(eButton_ArrowPenStyle);
    showChosen(eButton_ArrowPenStyle);
}

void RMarkPenWidget::slot_BtnRectClicked()
{
    emit signal_buttonClicked(eButton_RectPenStyle);
    showChosen(eButton_RectPenStyle);
}

void RMarkPenWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    emit signal_enter();
}

void RMarkPenWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit signal_leave();
}

// ---- width ---------------------------------------------------------------------

RMarkPenWidthWidget::RMarkPenWidthWidget(QWidget *parent, float ratio)
    : QWidget(parent)
{
    m_ratio = ratioOr(ratio);
    setObjectName(QStringLiteral("MarkPenWidthWidget"));
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("penFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *middle = new QHBoxLayout(frame);
    middle->setObjectName(QStringLiteral("horizontalLayout_2"));
    middle->setSpacing(0);
    middle->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    middle->addLayout(row);
    // The index fixes the width: button i stands for width i + 1, in chose and in the connections
    // below.
    const char *names[] = {"oneWidthPtn", "twoWidthPtn", "thireWidthPtn"};
    for (int i = 0; i < 3; ++i) {
        m_widths[i] = plainButton(frame, names[i]);
        row->addWidget(m_widths[i]);
    }
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    loadStyleSheet();
    for (QPushButton *b : m_widths)
        setCurStyle(b, 0);
    connect(m_widths[0], &QPushButton::clicked, this,
            &RMarkPenWidthWidget::slot_changeToLineWidth1);
    connect(m_widths[1], &QPushButton::clicked, this,
            &RMarkPenWidthWidget::slot_changeToLineWidth2);
    connect(m_widths[2], &QPushButton::clicked, this,
            &RMarkPenWidthWidget::slot_changeToLineWidth3);
}

void RMarkPenWidthWidget::loadStyleSheet()
{
    applyMarkSheet(this, m_ratio);
}

// Width 2 gives the three buttons the looks 0, 1, 0. `emitIt` separates a user's choice, which
// must reach the pen, from a display update.
void RMarkPenWidthWidget::chose(int width, bool emitIt)
{
    if (emitIt)
        emit signal_changPenWidth(width);
    for (int i = 0; i < 3; ++i)
        setCurStyle(m_widths[i], i + 1 == width ? 1 : 0);
}

void RMarkPenWidthWidget::setPenWidth(int width)
{
    // A width outside 1 to 3 has no button, so the choice shown before stays.
    if (width >= 1 && width <= 3)
        chose(width, false);
}

// Emits, unlike setPenWidth, so the listener's pen goes back to width 1 together with the look.
void RMarkPenWidthWidget::slot_defaultSetting()
{
    rtraceLog(1, "1111111111111============");
    chose(1, true);
}

void RMarkPenWidthWidget::slot_changeToLineWidth1()
{
    chose(1, true);
}

void RMarkPenWidthWidget::slot_changeToLineWidth2()
{
    chose(2, true);
}

void RMarkPenWidthWidget::slot_changeToLineWidth3()
{
    chose(3, true);
}

void RMarkPenWidthWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    emit signal_enter();
}

void RMarkPenWidthWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit signal_leave();
}

} // namespace Zq::RDaveVOView
