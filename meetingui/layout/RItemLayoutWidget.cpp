/*
 * Draws a layout as a set of push buttons and turns clicks on them into signal_Layout. Both create
 * methods store the model and margin, fix the widget's size, drop the old buttons and pass each
 * rectangle to addCellButton. A button carries its rectangle's id in the property "value", by
 * which later relabelling, renaming and click reports find their cell. Hover restyling goes by
 * index instead, so m_buttons has to stay in the order of m_model.rects. Passing the layout's own
 * style as "selected" means highlighted; -1 means plain.
 */
#include "meetingui/layout/RItemLayoutWidget.h"

#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTextCodec>
#include <QVBoxLayout>

namespace {
// The markers are numbered in the order sheet() fills them, not in the order they appear here.
// Equal minimum and maximum sizes pin the button to one size.
const char kTemplate[] =
    "outline: none;font-size:%6px;font-family:Microsoft YaHei;font-weight:400;color:rgba(88,88,88,"
    "1);border-radius:%5px;background:%7;min-width:%1px;min-height:%2px;max-width:%3px;max-"
    "height:%4px;";
const char kOrdinary[] = "rgba(222,225,230,1)";
const char kLight[] = "rgba(243,245,250,1)";
const char kBlue[] = "rgba(96,144,255,1)";
const char kGreen[] = "rgba(52,165,81,1)";
// A button reads "&" as the mark of a shortcut letter: a participant's
// name must show as written and give no key that clicks the cell.
QString buttonText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

RItemLayoutWidget::RItemLayoutWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RItemLayoutWidget"));
    resize(197, 141);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_center = new QWidget(this);
    m_center->setObjectName(QStringLiteral("itemcenterwidget"));
    layout->addWidget(m_center);
    // The ratio scales the fonts and the minimum cell width, so setRatio has to be called before
    // the cells are built to have an effect on their size.
    m_ratio = Wendrill::displayRadio();
    // Read once for each widget: a changed setting reaches only widgets made afterwards.
    m_supportNumber = readSupportNumber();
    // Qt needs the type registered by name to carry signal_Layout's argument through a queued
    // connection.
    qRegisterMetaType<rudvane::RCurrentLayoutInfo>("rudvane::RCurrentLayoutInfo");
    // Every style other than "green" counts as "default", which gives the blue highlight.
    m_styleName = Wendrill::getAppUiStyleQss() == QLatin1String("green")
                      ? QStringLiteral("green")
                      : QStringLiteral("default");
}

RItemLayoutWidget::~RItemLayoutWidget()
{
    clearButtons();
}

// A missing key gives 12. A value that is not a number becomes 0 through toInt, and then no cell
// of layout 30 with an id of 0 or more takes clicks.
int RItemLayoutWidget::readSupportNumber()
{
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"));
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    return settings.value(QStringLiteral("/Layout/supportnumber"), QStringLiteral("12")).toInt();
}

void RItemLayoutWidget::clearButtons()
{
    for (QPushButton *button : m_buttons) {
        // The old button lives on until the event loop deletes it, so it is cut off and hidden
        // first: it can then neither report a click against the new model nor show among the new
        // cells.
        disconnect(button, &QPushButton::clicked, this, &RItemLayoutWidget::slot_ButtonEvent);
        button->hide();
        // Later: a rebuild may run inside a button's own click.
        button->deleteLater();
    }
    m_buttons.clear();
}

QString RItemLayoutWidget::highlight() const
{
    return m_styleName == QLatin1String("green") ? QString::fromLatin1(kGreen)
                                                 : QString::fromLatin1(kBlue);
}

// The margin m is taken off both sides' lengths and serves as the corner radius too. A cell of 94
// by 56 with m = 2 gives a button of 92 by 54 with a radius of 2. The 'g' format writes a whole
// font size without decimals, so 12 * 1.25 comes out as 15.
QString RItemLayoutWidget::sheet(const QString &background, int w, int h, int m, double font) const
{
    return QString::fromLatin1(kTemplate)
        .arg(w - m)
        .arg(h - m)
        .arg(w - m)
        .arg(h - m)
        .arg(m)
        .arg(font, 0, 'g')
        .arg(background);
}

// Cells narrower than 80 get the smaller font unless highlighted. At a ratio of 1.5 a width of 79
// gives 15 pixels and a width of 80 gives 18.
QString RItemLayoutWidget::cellStyleSheet(int w, int h, int m, int type, int selected) const
{
    if (type == selected)
        return sheet(highlight(), w, h, m, 12 * m_ratio);
    return sheet(QString::fromLatin1(kOrdinary), w, h, m, (w < 80 ? 10 : 12) * m_ratio);
}

// Colours a layout that has one big cell among small ones. Only the big cell takes the highlight;
// the small ones keep their colour under the mouse. Mode 1 lets id 0 be a light small cell, which
// is needed where the big cell is the last one. With mode 0, ids above 0 are light.
QString RItemLayoutWidget::speakerCellStyleSheet(int id, int w, int h, int m, int type,
                                                 int selected, int mode, bool big) const
{
    const bool light = !big && (mode == 1 ? id >= 0 : id > 0);
    QString background = QString::fromLatin1(light ? kLight : kOrdinary);
    if (type == selected && big)
        background = highlight();
    return sheet(background, w, h, m, 12 * m_ratio);
}

// Makes one button from a cell and puts it in m_buttons. m_model and m_margin must already be
// those of the new layout, since the style, the cell count and the offsets are read from them.
void RItemLayoutWidget::addCellButton(const Cell &cell, const QRect &area, int selected)
{
    const int type = m_model.layoutStyle;
    const int m = m_margin;
    int w = cell.rect.width;
    const int h = cell.rect.height;
    if (type == 104) {
        // The margin is added because the button is made w - m wide, so the rectangle's full width
        // is kept in this layout. With minWidth a floor applies: at ratio 1 and m = 2, a rectangle
        // of 50 gives 52, is raised to 66, and ends as a button 64 wide.
        w += m;
        if (cell.minWidth && m_ratio * 66.66 > w)
            w = static_cast<int>(m_ratio * 66.66);
    }
    QString style;
    if (type == 104) {
        // With five cells the big one is the last, id 4, and ids 0 to 3 are light. With any other
        // count the big one is id 0.
        const bool five = cellCount() == 5;
        style = speakerCellStyleSheet(cell.rect.rectId, w, h, m, type, selected, five ? 1 : 0,
                                      five ? cell.rect.rectId == cellCount() - 1
                                           : cell.rect.rectId == 0);
    } else if (type == 1001) {
        style = speakerCellStyleSheet(cell.rect.rectId, w, h, m, type, selected, 0,
                                      cell.rect.rectId == 0);
    } else {
        style = cellStyleSheet(w, h, m, type, selected);
    }
    auto *button = new QPushButton(m_center);
    // This id is the only link from a button back to its rectangle; slot_ButtonEvent, reported,
    // setItemText__V2 and renameMember all read it.
    button->setProperty("value", cell.rect.rectId);
    button->setFixedWidth(w - m);
    button->setText(buttonText(cell.label));
    button->setStyleSheet(style);
    QFont font = button->font();
    // The same size rule as in the style sheet, cut to whole pixels, because the elision below
    // measures the label with this font object.
    int pixels = 0;
    if (type == 104 || type == 1001)
        pixels = static_cast<int>(12 * m_ratio);
    else if (type == selected)
        pixels = static_cast<int>(12 * m_ratio);
    else
        pixels = static_cast<int>((w < 80 ? 10 : 12) * m_ratio);
    font.setPixelSize(pixels);
    button->setFont(font);
    if (cell.prepend)
        m_buttons.prepend(button);
    else
        m_buttons.append(button);
    // The plain label is shortened first and its ampersands doubled afterwards. The other way
    // round, the doubled signs would be measured as extra width and the cut could split a pair.
    if (cell.elide)
        button->setText(buttonText(QFontMetrics(font).elidedText(cell.label, Qt::ElideRight, w)));
    // fx and fy are fractions of the whole widget, whose size the create methods have just fixed;
    // area adds only its origin. Half the margin sets the button into its cell: a width of 94, fx
    // = 0.5 and m = 2 give x = 47 + 1 = 48.
    button->move(static_cast<int>(area.x() + width() * cell.rect.fx + m / 2),
                 static_cast<int>(area.y() + height() * cell.rect.fy + m / 2));
    // In layout 30 only ids below the configured number are connected. With 8, cells 0 to 7 report
    // clicks and cell 8 is shown but reports nothing.
    const bool clickable = type == 30 ? cell.rect.rectId < m_supportNumber : true;
    if (clickable)
        connect(button, &QPushButton::clicked, this, &RItemLayoutWidget::slot_ButtonEvent);
    // A child added to a parent that is already visible stays hidden until it is shown, which is
    // the case when the cells are rebuilt.
    button->show();
}

// Builds the cells without knowing who is in them: one text serves for all, save where autoLabel
// or layout 30 decides otherwise.
void RItemLayoutWidget::createItemLayout(const QString &text, int margin, int width, int height,
                                         const rudvane::RRtcLayoutInfo &model, int selected,
                                         bool minWidth)
{
    rtraceLog(2, "RItemLayoutWidget::createItemLayout::layouttype:{0}", model.layoutStyle);
    m_margin = margin;
    m_model = model;
    // Fixed, so that the layout it sits in keeps the size the cells are
    // placed for.
    setFixedSize(width, height);
    const QRect area = m_center->geometry();
    clearButtons();
    const int type = model.layoutStyle;
    // Layout 0 reads "auto" in every cell. Elsewhere a rectangle of type 3 reads "auto" only if a
    // text was given, so an empty text leaves all the cells blank.
    const auto autoLabel = [&](const rudvane::RRtcLayoutRect &rect) {
        if (type == 0)
            return tr("auto");
        return rect.rectType == 3 && !text.isEmpty() ? tr("auto") : text;
    };
    if (type == 104 && model.rects.size() == 5) {
        // From the last to the first: the list stays in cell order and the
        // first cell's button, made last, lies on top.
        for (auto it = model.rects.rbegin(); it != model.rects.rend(); ++it)
            addCellButton({autoLabel(*it), *it, true, true, false}, area, selected);
        return;
    }
    for (const rudvane::RRtcLayoutRect &rect : model.rects) {
        if (type == 30)
            addCellButton({rect.rectId < 12 ? text : QString(), rect, false, true, false}, area,
                          selected);
        else
            addCellButton({autoLabel(rect), rect, false, type != 0, minWidth}, area, selected);
    }
}

// Builds the cells with the names of the members they show. Each rectangle of the model looks up
// the entry with its id in the state; the model decides which cells exist, and entries without a
// rectangle are passed over.
void RItemLayoutWidget::createItemLayoutWithInfo(const rudvane::RCurrentLayoutInfo &state,
                                                 int margin, int width, int height,
                                                 const rudvane::RRtcLayoutInfo &model, int selected)
{
    m_margin = margin;
    m_model = model;
    // Kept so that a rename finds its member's cell.
    m_state = state;
    // Fixed, so that the layout it sits in keeps the size the cells are
    // placed for.
    setFixedSize(width, height);
    const QRect area = m_center->geometry();
    clearButtons();
    for (const rudvane::RRtcLayoutRect &rect : model.rects) {
        // The label by rectangle type stands when the state has no entry for this id or the
        // entry's name is empty.
        QString label = rect.rectType == 3   ? tr("auto")
                        : rect.rectType == 2 ? tr("speaking")
                                             : tr("polling1");
        bool found = false;
        // Layout 0 shows no names, whatever the state holds.
        if (model.layoutStyle != 0) {
            for (const rudvane::RCurrentLayoutRect &entry : state.rectList) {
                if (entry.rectId != rect.rectId)
                    continue;
                if (!entry.nickName.empty()) {
                    label = QString::fromStdString(entry.nickName);
                    found = true;
                    // A share keeps the name and adds a suffix, while content type 2 replaces the
                    // name altogether.
                    if (entry.contentType == 3)
                        label += tr("(share rect)");
                    else if (entry.contentType == 2)
                        label = tr("speaking");
                }
                break;
            }
        } else {
            label = tr("auto");
        }
        // Only labels taken from a named entry are shortened to fit; the fixed words are set
        // whole.
        addCellButton({label, rect, false, found, false}, area, selected);
    }
}

// Relabels the existing buttons from a new state without rebuilding them. The state is kept so
// that renameMember searches the current members.
void RItemLayoutWidget::setItemText__V2(const rudvane::RCurrentLayoutInfo &state)
{
    m_state = state;
    for (QPushButton *button : m_buttons) {
        if (state.layoutType == 0) {
            rtraceLog(2, "RItemLayoutWidget::setItemText__V2::disconnect::layouttype:{0}",
                      state.layoutType);
            // In layout type 0 the cells stop reporting clicks. Nothing here connects them again;
            // that happens when the cells are next built.
            disconnect(button, &QPushButton::clicked, this, &RItemLayoutWidget::slot_ButtonEvent);
        }
        const int id = button->property("value").toInt();
        const rudvane::RCurrentLayoutRect *entry = nullptr;
        for (const rudvane::RCurrentLayoutRect &r : state.rectList)
            if (r.rectId == id) {
                entry = &r;
                break;
            }
        if (!entry) {
            // A cell the state does not mention falls back on the default cell type: 3 reads
            // "auto", any other value "polling".
            button->setText(m_defaultCellType == 3 ? tr("auto") : tr("polling"));
            continue;
        }
        QString text = QString::fromStdString(entry->nickName);
        if (entry->contentType == 3) {
            rtraceLog(2, "RItemLayoutWidget::setItemText__V2::nickname:{0}", entry->nickName);
            text += QStringLiteral(" ") + tr("(share rect)");
        }
        text = buttonText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width()));
        // A rotating cell that shows someone now names them: five cells all
        // reading "polling" told the user nothing of the screen.
        const bool rotatingWithSomeone = entry->rectType == 6 && !entry->nickName.empty();
        // The order of the tests matters: type 3 hides even a known name, and type 6 shows one
        // before falling back on "polling". An entry of type 6 with the name "Ann" and content
        // type 3 reads "Ann (share rect)" where it fits; with an empty name it reads "polling".
        button->setText(entry->rectType == 3   ? tr("auto")
                        : rotatingWithSomeone  ? text
                        : entry->rectType == 6 ? tr("polling")
                        : entry->rectType == 2 ? tr("speaking")
                                               : text);
    }
}

// Goes from the user id to a rectangle id through the stored state, then to the button. The search
// ends at the first entry of that user, and an id that is not in the state changes nothing.
void RItemLayoutWidget::renameMember(int userId, const std::string &name)
{
    for (const rudvane::RCurrentLayoutRect &entry : m_state.rectList) {
        if (entry.terSuid != userId)
            continue;
        // The cell is the button showing that rectangle, found by its id.
        for (QPushButton *button : m_buttons)
            if (button->property("value").toInt() == entry.rectId)
                button->setText(buttonText(button->fontMetrics().elidedText(
                    QString::fromStdString(name), Qt::ElideRight, button->width())));
        return;
    }
}

// Restyles the buttons in place, with no rebuild, so the mouse can enter and leave without
// disturbing labels or connections. Button i is paired with rectangle i, and the loop stops at the
// shorter of the two lists.
void RItemLayoutWidget::updateHoverStyle(int type, int selected)
{
    const int count = cellCount();
    for (int i = 0; i < m_buttons.size() && i < count; ++i) {
        const rudvane::RRtcLayoutRect &rect = m_model.rects[static_cast<size_t>(i)];
        const int w = rect.width;
        const int h = rect.height;
        QString style;
        if (type == 104)
            style = count == 5 ? speakerCellStyleSheet(rect.rectId, w, h, m_margin, type, selected,
                                                       1, rect.rectId == count - 1)
                               : speakerCellStyleSheet(rect.rectId, w, h, m_margin, type, selected,
                                                       0, rect.rectId == 0);
        else if (type == 1001)
            style = speakerCellStyleSheet(rect.rectId, w, h, m_margin, type, selected, 0,
                                          rect.rectId == 0);
        else
            style = cellStyleSheet(w, h, m_margin, type, selected);
        m_buttons[i]->setStyleSheet(style);
    }
}

// Lists the cells for a click report in button order, from the model and not from the stored
// state. Only the id and type of each rectangle are filled in, so a receiver finds no member names
// here.
rudvane::RCurrentLayoutInfo RItemLayoutWidget::reported() const
{
    rudvane::RCurrentLayoutInfo info;
    for (QPushButton *button : m_buttons) {
        const int id = button->property("value").toInt();
        for (const rudvane::RRtcLayoutRect &rect : m_model.rects)
            if (rect.rectId == id) {
                rudvane::RCurrentLayoutRect entry;
                entry.rectId = rect.rectId;
                entry.rectType = rect.rectType;
                info.rectList.push_back(entry);
                break;
            }
    }
    return info;
}

void RItemLayoutWidget::slot_ButtonEvent()
{
    rtraceLog(2, "RItemLayoutWidget::slot_ButtonEvent:1");
    // Copied before the signal goes out: a receiver may rebuild the cells, and after the emit
    // nothing here reads the buttons or the model.
    const rudvane::RCurrentLayoutInfo info = reported();
    rtraceLog(2, "RItemLayoutWidget::slot_ButtonEvent:2");
    QObject *button = sender();
    // The id is -1 when there is no sender, the same value a click on the background reports.
    emit signal_Layout(button ? button->property("value").toInt() : -1, m_model.layoutStyle, info);
    rtraceLog(2, "RItemLayoutWidget::slot_ButtonEvent:3");
}

void RItemLayoutWidget::enterEvent(QEvent *event)
{
    // The widget's own style as the selected one makes the two equal, which the style methods take
    // as highlighted.
    if (m_hoverEnabled)
        updateHoverStyle(m_model.layoutStyle, m_model.layoutStyle);
    QWidget::enterEvent(event);
}

void RItemLayoutWidget::leaveEvent(QEvent *event)
{
    // -1 stands for no selected layout, so the cells go back to their plain colours.
    if (m_hoverEnabled)
        updateHoverStyle(m_model.layoutStyle, -1);
    QWidget::leaveEvent(event);
}

void RItemLayoutWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const rudvane::RCurrentLayoutInfo info = reported();
        // The background belongs to no cell, hence -1; the receiver still learns the layout from
        // the style argument.
        if (m_clickReports)
            emit signal_Layout(-1, m_model.layoutStyle, info);
    }
    // The base class ignores the press, so it travels on to the parent widget as well.
    QWidget::mousePressEvent(event);
}
