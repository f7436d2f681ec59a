/*
 * Builds the caption dialog, turns its controls into a caption record and emits that record, or a
 * stop request, for others to act on. m_info holds the last record taken: showEvent fills the
 * controls from it, and slot_setSubTitle replaces it once the new one is emitted, so edits that
 * were not sent are replaced at the next show. Typing in the text box runs
 * slot_poscurrentTextChanged, which keeps the length within kTextLimit. Permission is asked
 * through m_mayCaption when a button is pressed, not when the dialog opens. The window has no
 * frame, so the mouse handlers move it.
 */
#include "meetingui/chat/SubTitleSetting.h"

#include "meetingui/chat/GIRChatTextEdit.h"
#include "platform/guikit/RPopupGuard.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipTitleBar.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

struct Style
{
    const char *background;
    const char *text;
};
// The order must match the items added to the style combo, because recordOf uses the combo's index
// to pick a row. Backgrounds must stay distinct: showEvent finds the style again by its background
// alone.
const Style kStyles[] = {
    {"#FFFFFF", "#000000"},
    {"#FF0000", "#FFFFFF"},
    {"#0070C0", "#FFF000"},
    {"#73DF00", "#FF0000"},
};

} // namespace

SubTitleSetting::SubTitleSetting(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SubTitleSetting"));
    resize(505, 481);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_5"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("widget_3"));
    outer->addWidget(frame);
    auto *frameColumn = new QVBoxLayout(frame);
    frameColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    frameColumn->setSpacing(0);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    m_title = new RTipTitleBar(frame);
    m_title->setObjectName(QStringLiteral("titlewidget"));
    auto *centre = new QWidget(frame);
    centre->setObjectName(QStringLiteral("centerwidget"));
    frameColumn->addWidget(m_title);
    frameColumn->addWidget(centre);

    auto *column = new QVBoxLayout(centre);
    column->setObjectName(QStringLiteral("verticalLayout"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    // Makes one label and combo pair and puts it in the given grid row. The object names are what
    // style sheets and findChild go by.
    const auto field = [&](int row, const char *labelName, const char *comboName,
                           const QString &text) {
        auto *l = new QLabel(text, centre);
        l->setObjectName(QLatin1String(labelName));
        auto *c = new QComboBox(centre);
        c->setObjectName(QLatin1String(comboName));
        c->setAccessibleName(QLatin1String(comboName));
        c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A widget does not own the style it is given: the dialog does,
        // and deletes it after the rows made before it.
        QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(this);
        c->setStyle(style);
        auto *view = new QListView(c);
        c->setView(view);
        // setView has by now moved the view into the combo's popup, so window() is that popup.
        // Asked before setView it would be the dialog itself, and the dialog's flags would be
        // overwritten.
        view->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint |
                                       Qt::NoDropShadowWindowHint);
        RPopupGuard::guardList(c);
        grid->addWidget(l, row, 0);
        grid->addWidget(c, row, 1);
        return c;
    };
    m_font = field(1, "fontlabel", "fontcomboBox", tr("Font size"));
    m_pos = field(2, "poslabel", "poscomboBox", tr("Subtitle position"));
    m_style = field(3, "stylelabel", "stylecomboBox", tr("Subtitle style"));
    column->addLayout(grid);

    auto *mode = new QHBoxLayout;
    mode->setObjectName(QStringLiteral("modleLayout"));
    auto *modeLabel = new QLabel(tr("Scroll mode"), centre);
    modeLabel->setObjectName(QStringLiteral("modlelabel"));
    m_roll = new QCheckBox(tr("Open"), centre);
    m_roll->setObjectName(QStringLiteral("modlecheckBox"));
    m_roll->setAccessibleName(QStringLiteral("modlecheckBox"));
    mode->addWidget(modeLabel);
    mode->addWidget(m_roll);
    mode->addStretch(1);
    column->addLayout(mode);

    auto *ctx = new QVBoxLayout;
    ctx->setObjectName(QStringLiteral("ctxLayout"));
    auto *textRow = new QHBoxLayout;
    textRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    auto *labelColumn = new QVBoxLayout;
    labelColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    auto *textLabel = new QLabel(tr("Subtitle content"), centre);
    textLabel->setObjectName(QStringLiteral("label"));
    labelColumn->addWidget(textLabel);
    labelColumn->addStretch(1);
    textRow->addLayout(labelColumn);
    m_text = new GIRChatTextEdit(centre);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setAccessibleName(QStringLiteral("textEdit"));
    textRow->addWidget(m_text);
    textRow->addStretch(1);
    ctx->addLayout(textRow);
    auto *counterRow = new QHBoxLayout;
    counterRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    counterRow->addStretch(1);
    m_counter = new QLabel(centre);
    m_counter->setObjectName(QStringLiteral("numlabel"));
    counterRow->addWidget(m_counter);
    ctx->addLayout(counterRow);
    column->addLayout(ctx);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("btnLayout"));
    buttons->addStretch(1);
    m_close = new QPushButton(tr("Close subtitle"), centre);
    m_close->setObjectName(QStringLiteral("close_btn"));
    m_close->setAccessibleName(QStringLiteral("close_btn"));
    m_apply = new QPushButton(tr("Use subtitle"), centre);
    m_apply->setObjectName(QStringLiteral("apply_btn"));
    m_apply->setAccessibleName(QStringLiteral("apply_btn"));
    buttons->addWidget(m_close);
    buttons->addWidget(m_apply);
    buttons->addStretch(1);
    column->addLayout(buttons);

    m_ratio = Wendrill::displayRadio();
    // Scales by the screen ratio and drops the fraction: at 1.5, k(58) is 87.
    const auto k = [this](int v) { return static_cast<int>(v * m_ratio); };
    centre->setContentsMargins(k(58), k(20), k(62), k(30));
    mode->setSpacing(k(16));
    ctx->setSpacing(k(16));
    buttons->setSpacing(k(30));
    labelColumn->setContentsMargins(0, 0, k(16), 0);
    m_text->setPlaceholderText(tr("Please enter subtitle content"));
    m_text->setPasteLimit(kTextLimit);
    m_text->setAcceptRichText(false);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    m_counter->setText(QStringLiteral("0/%1").arg(kTextLimit));
    // The tip has no parent, so the destructor has to delete it. m_tip is a QPointer and turns
    // null if the tip is deleted elsewhere.
    m_tip = new RTipDialog(nullptr, 0);
    // The item data of size and position is the index plus one. recordOf stores the data, and
    // showEvent subtracts one to get the index back, so the numbers and the order must change
    // together.
    m_font->addItem(tr("Big"), 1);
    m_font->addItem(tr("Medium"), 2);
    m_font->addItem(tr("Small"), 3);
    m_pos->addItem(tr("Up"), 1);
    m_pos->addItem(tr("Middle"), 2);
    m_pos->addItem(tr("Down"), 3);
    m_style->addItem(tr("white"), 1);
    m_style->addItem(tr("red"), 2);
    m_style->addItem(tr("blue"), 3);
    m_style->addItem(tr("green"), 4);
    connect(m_apply, &QPushButton::clicked, this, &SubTitleSetting::slot_setSubTitle);
    connect(m_close, &QPushButton::clicked, this, &SubTitleSetting::slot_stopSubTitle);
    connect(m_text, &QTextEdit::textChanged, this, &SubTitleSetting::slot_poscurrentTextChanged);
    // The box and the record must agree from the start, since showEvent sets the box from m_info.
    m_roll->setChecked(true);
    m_info.bEnableMsgRoll = true;

    // Changing the flags hides a window that is already shown, so they are set here, before the
    // first show.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setWindowModality(Qt::ApplicationModal);
    RWindow::setTranslucentWhenComposited(this);
    m_title->setTitleText(tr("Set subtitles"));
    m_title->setMinButtonVisible(false);
    connect(m_title, &RTipTitleBar::signal_buttonClicked, this,
            [this](RTipTitleBar::eButtonFlags flag) { slot_WgtMinClose(flag); });
    // The style sheet and the fixed size know two scales only: 1.5 when the ratio is exactly that,
    // otherwise 1.
    const double s = m_ratio == 1.5f ? 1.5 : 1.0;
    // Adding 0.5 rounds to the nearest pixel: 237 at 1.5 is 355.5 and gives "356px".
    const auto px = [s](int v) { return QString::number(static_cast<int>(v * s + 0.5)) + "px"; };
    setStyleSheet(QStringLiteral("QWidget#centerwidget{background:white;border:1px solid "
                                 "rgba(41,43,49,51);}"
                                 "QComboBox{min-width:%1;min-height:%2;font:%3 \"Microsoft "
                                 "YaHei\";}"
                                 "QPushButton{min-width:%4;min-height:%5;}"
                                 "QPushButton#apply_btn{background:#6090FF;color:white;}")
                      .arg(px(237), px(32), px(14), px(90), px(28)));
    // Replaces the size asked for at the top of the constructor: 440 by 420, or 660 by 630 at
    // scale 1.5.
    setFixedSize(static_cast<int>(440 * s), static_cast<int>(420 * s));
}

SubTitleSetting::~SubTitleSetting()
{
    if (m_tip)
        m_tip->deleteLater();
}

RTipDialog *SubTitleSetting::tipDialog() const
{
    return m_tip.data();
}

rudvane::RSubtitleInfo SubTitleSetting::recordOf(const QString &text, int fontData, int posData,
                                                 int styleIndex, bool roll)
{
    rudvane::RSubtitleInfo info;
    QString line = text;
    // Line breaks are removed, not turned into spaces: "one", a break and "two" become "onetwo".
    line.remove(QRegularExpression(QStringLiteral("[\\r\\n]")));
    info.strSubtitleMsg = line.toStdString();
    // An index outside the table, such as the -1 of a combo with no selection, falls back to the
    // first style.
    const int style = styleIndex >= 0 && styleIndex < 4 ? styleIndex : 0;
    info.strMsgBgColor = kStyles[style].background;
    info.strColor = kStyles[style].text;
    info.iFontSize = fontData;
    info.iPos = posData;
    info.bEnableMsgRoll = roll;
    // The dialog has no control for these three, so each record carries the same values.
    info.bEnableMsgBg = true;
    info.iRollSpeed = 1;
    info.iDisplayTime = 0;
    return info;
}

void SubTitleSetting::slot_poscurrentTextChanged()
{
    // Counts UTF-16 units, line breaks included, although recordOf drops the breaks later.
    int n = m_text->toPlainText().size();
    if (n > kTextLimit) {
        // Setting the text would emit textChanged and enter this slot again; the blocker holds
        // that back until the block ends. With 160 characters the text is cut to 150 and the
        // counter reads "150/150".
        const QSignalBlocker quiet(m_text);
        m_text->setPlainText(m_text->toPlainText().left(kTextLimit));
        // setPlainText puts the cursor at the start, so it is moved back to the end for typing to
        // go on there.
        QTextCursor cursor = m_text->textCursor();
        cursor.movePosition(QTextCursor::End);
        m_text->setTextCursor(cursor);
        n = kTextLimit;
    }
    m_counter->setText(QStringLiteral("%1/%2").arg(n).arg(kTextLimit));
}

void SubTitleSetting::slot_setSubTitle()
{
    // The tip may have been deleted since the last use, which leaves m_tip null.
    if (!m_tip)
        m_tip = new RTipDialog(nullptr, 0);
    // The function must hold a callable, as calling an empty std::function throws. A refusal
    // closes the dialog and leaves m_info as it was.
    if (!m_mayCaption()) {
        m_tip->setLevel(2);
        m_tip->setTipMessage(tr("Only the host can set subtitles"));
        Wendrill::moveWidgetCenter(m_tip, this);
        m_tip->show();
        close();
        return;
    }
    const QString text = m_text->toPlainText();
    // Text of spaces or line breaks alone counts as empty. The dialog stays open here so that the
    // user can type. Trimming serves this check only: the text that is sent keeps its outer
    // spaces.
    if (text.trimmed().isEmpty()) {
        m_tip->setLevel(2);
        m_tip->setTipMessage(tr("The subtitle cannot be empty"));
        Wendrill::moveWidgetCenter(m_tip, this);
        m_tip->setWindowFlags(Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                              Qt::WindowStaysOnTopHint | Qt::Tool);
        m_tip->show();
        return;
    }
    const rudvane::RSubtitleInfo info =
        recordOf(text, m_font->currentData().toInt(), m_pos->currentData().toInt(),
                 m_style->currentIndex(), m_roll->isChecked());
    // Emitted before m_info is replaced, so a directly connected slot that calls subtitleInfo()
    // still gets the previous record.
    Q_EMIT signal_showsubtitle(info);
    m_info = info;
    close();
}

void SubTitleSetting::slot_stopSubTitle()
{
    // Without permission the dialog closes and no stop is reported. In either case m_info stays,
    // so the next show offers the same text again.
    if (!m_mayCaption()) {
        close();
        return;
    }
    Q_EMIT signal_stopsubtitle();
    close();
}

void SubTitleSetting::slot_WgtMinClose(int flag)
{
    if (flag == RTipTitleBar::eMin)
        showMinimized();
    else if (flag == RTipTitleBar::eClose)
        close();
}

void SubTitleSetting::resetSettings()
{
    m_text->clear();
    m_font->setCurrentIndex(0);
    m_pos->setCurrentIndex(0);
    m_style->setCurrentIndex(0);
    m_roll->setChecked(true);
    // The stored record is reset along with the controls; otherwise the next showEvent would bring
    // the old caption back. Scrolling is then switched on again to match the box.
    m_info = rudvane::RSubtitleInfo();
    m_info.bEnableMsgRoll = true;
}

void SubTitleSetting::showEvent(QShowEvent *event)
{
    // Turns a stored 1 to 3 into index 0 to 2; other values, such as an unset 0, select the first
    // item.
    const auto index = [](int v) { return v >= 1 && v <= 3 ? v - 1 : 0; };
    m_font->setCurrentIndex(index(m_info.iFontSize));
    m_pos->setCurrentIndex(index(m_info.iPos));
    // A background that matches no row leaves the first style selected.
    int style = 0;
    for (int i = 0; i < 4; ++i)
        if (m_info.strMsgBgColor == kStyles[i].background)
            style = i;
    m_style->setCurrentIndex(style);
    m_roll->setChecked(m_info.bEnableMsgRoll);
    // This emits textChanged, so the counter is refreshed and a stored text over the limit is cut
    // as typed text would be.
    m_text->setPlainText(QString::fromStdString(m_info.strSubtitleMsg));
    QDialog::showEvent(event);
}

void SubTitleSetting::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Keeps the cursor's offset from the window's corner. A press at (500, 300) on a dialog at
        // (400, 250) stores (100, 50); moving to (520, 310) then puts the dialog at (420, 260).
        m_pressAt = event->globalPos() - pos();
    }
    QDialog::mousePressEvent(event);
}

void SubTitleSetting::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() - m_pressAt);
    QDialog::mouseMoveEvent(event);
}

void SubTitleSetting::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing any button ends the drag, not just the left one.
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
