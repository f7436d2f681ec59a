/*
 * Paints search results by filling one off-screen SearchItemFrame per delegate and drawing a grab
 * of it into the row. For column 0 with an item, paint() sets the icon, shortens the texts to the
 * width left, marks the matches as rich text, chooses the second line, then sizes and grabs the
 * frame. As the same frame serves row after row, paint() has to set every part that can differ
 * between items.
 */
#include "plugins/home/search/SearchItemDelegate.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/home/HomeStyle.h"
#include "plugins/home/search/SearchItemModel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

SearchItemFrame::SearchItemFrame(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SearchItemFrame"));
    resize(88, 145);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_itemWidget = new QWidget(this);
    m_itemWidget->setObjectName(QStringLiteral("searchItemWidget"));
    // A plain QWidget needs this attribute to paint the background a style sheet gives it.
    m_itemWidget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_itemWidget);
    auto *inner = new QHBoxLayout(m_itemWidget);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_row = new QHBoxLayout;
    m_row->setSpacing(10);
    m_row->setContentsMargins(21, 0, 0, 0);
    inner->addLayout(m_row);
    m_iconWidget = new QWidget(m_itemWidget);
    m_iconWidget->setObjectName(QStringLiteral("iconWidget"));
    auto *iconColumn = new QVBoxLayout(m_iconWidget);
    iconColumn->setSpacing(0);
    iconColumn->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin below the icon expand equally and keep the icon vertically centred;
    // the text column does the same.
    iconColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_icon = new QLabel(m_iconWidget);
    m_icon->setObjectName(QStringLiteral("icon"));
    iconColumn->addWidget(m_icon);
    iconColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_row->addWidget(m_iconWidget);
    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(0);
    textColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_lines = new QVBoxLayout;
    m_lines->setSpacing(3);
    m_firstWidget = new QWidget(m_itemWidget);
    m_firstWidget->setObjectName(QStringLiteral("firstTitleWidget"));
    auto *firstRow = new QHBoxLayout(m_firstWidget);
    firstRow->setSpacing(0);
    firstRow->setContentsMargins(0, 0, 0, 0);
    m_first = new QLabel(m_firstWidget);
    m_first->setObjectName(QStringLiteral("firstTitle"));
    // Fixed to rich text because markMatches escapes its output even when nothing matches. With
    // automatic detection, a text holding just "&amp;" and no tag could show the entity itself.
    m_first->setTextFormat(Qt::RichText);
    firstRow->addWidget(m_first);
    firstRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_lines->addWidget(m_firstWidget);
    auto *secondWidget = new QWidget(m_itemWidget);
    secondWidget->setObjectName(QStringLiteral("secondWidget"));
    auto *secondRow = new QHBoxLayout(secondWidget);
    secondRow->setSpacing(0);
    secondRow->setContentsMargins(0, 0, 0, 0);
    m_secondTitle = new QLabel(secondWidget);
    m_secondTitle->setObjectName(QStringLiteral("secondTitle"));
    m_secondTitle->setTextFormat(Qt::RichText);
    m_secondContext = new QLabel(secondWidget);
    m_secondContext->setObjectName(QStringLiteral("secondContext"));
    m_secondContext->setTextFormat(Qt::RichText);
    secondRow->addWidget(m_secondTitle);
    secondRow->addWidget(m_secondContext);
    secondRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_lines->addWidget(secondWidget);
    textColumn->addLayout(m_lines);
    textColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_row->addLayout(textColumn);
    setWindowTitle(tr("Form"));

    // Style and scaling come last, once the layouts they act on exist. A ratio other than 1.0 or
    // 1.5 leaves the frame without a sheet of its own, though the margins still scale.
    m_ratio = Lomadex::displayRadio();
    const QString file = HomeStyle::styleFileForRatio(
        QStringLiteral(":/search/qss/%1/search").arg(Lomadex::getAppUiStyleQss()), m_ratio);
    setStyleSheet(file.isEmpty() ? QString() : HomeStyle::readStyleSheet(file));
    setRatio(m_ratio);
}

SearchItemFrame::~SearchItemFrame() = default;

// Multiplies the values now in the layouts, so a second call scales the result of the first. From
// the constructor's values, 1.5 turns the left margin 21 into 31 and the line spacing 3 into 4, as
// int() drops the fraction.
void SearchItemFrame::setRatio(float ratio)
{
    const QMargins m = m_row->contentsMargins();
    m_row->setContentsMargins(int(m.left() * ratio), int(m.top() * ratio), int(m.right() * ratio),
                              int(m.bottom() * ratio));
    m_lines->setSpacing(int(m_lines->spacing() * ratio));
}

float SearchItemFrame::ratio() const
{
    return m_ratio;
}

// Also decides whether the icon column is hidden, which elidedText reads for its width, so call
// this before eliding a row's texts.
void SearchItemFrame::setIcon(QString path)
{
    if (path.isEmpty()) {
        m_iconWidget->hide();
        // With the column hidden, the gap beside it goes too, so the text starts at the row's left
        // margin.
        m_row->setSpacing(0);
        return;
    }
    m_iconWidget->show();
    QPixmap pixmap(path);
    if (pixmap.isNull()) {
        // No picture file: a round initial badge of the accent colour.
        pixmap = QPixmap(int(32 * m_ratio), int(32 * m_ratio));
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3A, 0x7E, 0xFF));
        p.drawEllipse(pixmap.rect());
    }
    m_icon->setPixmap(pixmap);
    // Restores the gap that an earlier row without an icon may have set to 0.
    m_row->setSpacing(int(10 * m_ratio));
}

void SearchItemFrame::setFirstTitle(QString text)
{
    // An empty text hides the whole first line; the label keeps its old text, unseen, until the
    // next one arrives.
    m_firstWidget->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        m_first->setText(text);
}

void SearchItemFrame::setSecondTitle(QString text)
{
    m_secondTitle->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        m_secondTitle->setText(text);
}

void SearchItemFrame::setSecondContext(QString text)
{
    m_secondContext->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        m_secondContext->setText(text);
}

void SearchItemFrame::setSelected(bool selected)
{
    // Stored as 1 or 0 for style sheet selectors to match. Changing a property does not restyle a
    // widget by itself; setting the style again makes the sheet's rules be evaluated anew.
    m_itemWidget->setProperty("selected", selected ? 1 : 0);
    m_itemWidget->setStyle(QApplication::style());
}

QString SearchItemFrame::elidedText(QString text, int line) const
{
    // Without the icon column there is more room: at ratio 1.5 the limit is 297 instead of 225.
    // isHidden() is asked rather than isVisible(), which would be false for a child of a frame
    // that is not on screen.
    const int available = int((m_iconWidget->isHidden() ? 198 : 150) * m_ratio);
    const QLabel *label = line == 0   ? m_first
                          : line == 1 ? m_secondTitle
                          : line == 2 ? m_secondContext
                                      : nullptr;
    const QFontMetrics metrics(label ? label->font() : QFont());
    if (metrics.horizontalAdvance(text) >= available)
        return metrics.elidedText(text, Qt::ElideRight, available);
    return text;
}

QLabel *SearchItemFrame::firstTitleLabel() const
{
    return m_first;
}

QLabel *SearchItemFrame::secondTitleLabel() const
{
    return m_secondTitle;
}

QLabel *SearchItemFrame::secondContextLabel() const
{
    return m_secondContext;
}

SearchItemDelegate::SearchItemDelegate(SearchItemCommonModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_frame(new SearchItemFrame)
{}

SearchItemDelegate::~SearchItemDelegate()
{
    m_frame->deleteLater();
}

SearchItemFrame *SearchItemDelegate::frame() const
{
    return m_frame;
}

// Turns plain text into HTML with each match wrapped in tag, whose %1 takes the matched part.
// Searching runs on the raw text and each piece is escaped separately, so a needle such as "amp"
// cannot match inside an entity. Matches do not overlap: "aa" in "aaa" marks the first two letters
// and leaves the last plain.
QString SearchItemDelegate::markMatches(const QString &text, const QString &needle,
                                        const QString &tag)
{
    // An empty needle would be found at every position without moving from forward, and the loop
    // would not end.
    if (needle.isEmpty())
        return text.toHtmlEscaped();
    QString out;
    int from = 0;
    for (;;) {
        const int at = text.indexOf(needle, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        out += text.mid(from, at - from).toHtmlEscaped();
        out += tag.arg(text.mid(at, needle.size()).toHtmlEscaped());
        from = at + needle.size();
    }
    out += text.mid(from).toHtmlEscaped();
    return out;
}

void SearchItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const QString skin = Lomadex::getAppUiStyleQss();
    SearchItem *item = m_model ? m_model->itemAt(index.row()) : nullptr;
    // Other columns, and rows the model has no item for, get the standard painting.
    if (index.column() != 0 || !item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Comes before the elidedText calls, which depend on whether this row shows an icon.
    m_frame->setIcon(item->icon());
    const QString colour = HomeStyle::accentColour(skin);
    const bool hd = m_frame->ratio() == 1.5f;
    // Filled in two steps: the size replaces %1, then the two-argument arg() replaces %2 and %3 in
    // one pass, so the "%1" put in for %3 survives as the place for the match. With the green skin
    // at 1.5 the result is "<font style='font-size:21px; color:#34B554;'>%1</font>".
    const QString firstTag = QStringLiteral("<font style='font-size:%1px; color:%2;'>%3</font>")
                                 .arg(hd ? 21 : 14)
                                 .arg(colour, QStringLiteral("%1"));
    const QString secondTag = QStringLiteral("<font style='font-size:%1px; color:%2;'>%3</font>")
                                  .arg(hd ? 18 : 12)
                                  .arg(colour, QStringLiteral("%1"));
    const QString text = m_model->searchText();
    // Elided first and marked afterwards, so the cut cannot fall inside a tag and the markup does
    // not count towards the width. A match in the part cut off is therefore not highlighted.
    m_frame->setFirstTitle(markMatches(m_frame->elidedText(item->firsttitle(), 0), text, firstTag));
    const QString context =
        markMatches(m_frame->elidedText(item->secondcontext(), 2), text, secondTag);
    const QString title = markMatches(m_frame->elidedText(item->secondtitle(), 1), text, secondTag);
    // The choice looks at the full texts, not the elided ones, and is case-sensitive like the
    // marking. The context wins when both contain the search text; the title is shown when it
    // alone does. With context "Room 5" and title "Ann", searching "Ann" shows the title, while
    // "xyz" or an empty search shows the context.
    if (!text.isEmpty() && item->secondcontext().indexOf(text, 0, Qt::CaseSensitive) >= 0) {
        m_frame->setSecondContext(context);
        m_frame->setSecondTitle(QString());
    } else if (!text.isEmpty() && item->secondtitle().indexOf(text, 0, Qt::CaseSensitive) >= 0) {
        m_frame->setSecondTitle(title);
        m_frame->setSecondContext(QString());
    } else {
        m_frame->setSecondContext(context);
        m_frame->setSecondTitle(QString());
    }
    // The frame takes the row's size before the grab, so the picture matches the rectangle it is
    // drawn into.
    m_frame->resize(option.rect.width(), option.rect.height());
    // The "selected" look follows the mouse pointer here, not the view's selection.
    m_frame->setSelected(option.state & QStyle::State_MouseOver);
    // A size of -1 by -1 grabs the whole frame, which need not be on screen for this.
    const QPixmap pixmap = m_frame->grab(QRect(QPoint(0, 0), QSize(-1, -1)));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(option.rect, pixmap);
    painter->restore();
}
