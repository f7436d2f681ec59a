/*
 * Lays out one conversation as a scrolling column of message rows and paints each message's
 * bubble. GIRChatListWidget makes a row, picks its side, and hands it the name and then the text;
 * the row passes the text to its bubble, which breaks it into lines and fixes its own height. That
 * height travels back up: the row fixes its size from the bubble, and the list adds the row's
 * height to its content. The change of the scroll range then moves the view to the end. The side
 * must come first, because choosing it builds the row's children.
 */
#include "meetingui/chat/GIRChatListWidget.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextLayout>
#include <QTextOption>

#include <QVBoxLayout>
#include <cmath>

namespace {

// One paragraph of a message in lines at most limit pixels wide: broken
// between words; only a word wider than limit (a link, a run of Chinese
// text) breaks inside itself, never between the halves of a surrogate pair.
QStringList wrappedLines(const QString &part, const QFontMetrics &fm, int limit)
{
    QStringList lines;
    QString line;
    // The split keeps empty pieces, so a double space inside a line survives: "a  b" gives "a", ""
    // and "b", joined again with both spaces.
    for (QString word : part.split(QLatin1Char(' '))) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(joined) <= limit) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        // Cuts an overlong word into pieces. Each pass takes at least one character, even one
        // wider than limit, so the loop ends.
        while (word.size() > 1 && fm.horizontalAdvance(word) > limit) {
            int n = 1;
            while (n < word.size() && fm.horizontalAdvance(word.left(n + 1)) <= limit)
                ++n;
            // If the next piece would begin with a low surrogate, the cut moves back one: with n =
            // 5 and the low half at index 5, it falls at 4 and the pair starts the next piece.
            if (n < word.size() && n > 1 && word.at(n).isLowSurrogate())
                --n;
            lines.append(word.left(n));
            word = word.mid(n);
        }
        // What is left of the word, or the whole word when it fits alone, opens the next line.
        line = word;
    }
    // Added even when empty, so the result holds at least one line.
    lines.append(line);
    return lines;
}

// Truncates toward zero: 14 at ratio 1.25 is 17.5 and gives 17.
int scaled(int value, float ratio)
{
    return static_cast<int>(static_cast<float>(value) * ratio);
}

// Chooses between the two fixed sets of sizes and pictures. A ratio other than exactly 1.0 takes
// the large set, 1.25 as well as 1.5.
bool isUnitRatio(float ratio)
{
    return static_cast<double>(ratio) == 1.0;
}

// The green skin overrides the caller's fallback; under another skin name the fallback stands.
QString skinOr(const QString &fallback)
{
    return Wendrill::getAppUiStyleQss() == QLatin1String("green") ? QStringLiteral("green")
                                                                  : fallback;
}

} // namespace

// ---- GIRChatTextInfo -------------------------------------------------------

GIRChatTextInfo::GIRChatTextInfo(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Wendrill::displayRadio())
{
    m_fontPixel = scaled(14, m_ratio);
    m_skin = skinOr(QStringLiteral("default"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The width chosen here stays and is what setChatText returns. The height is a placeholder
    // until drawItems has measured a text.
    if (isUnitRatio(m_ratio))
        setFixedSize(320, 96);
    else
        setFixedSize(490, 110);
}

GIRChatTextInfo::~GIRChatTextInfo() = default;

// The measuring pass runs at once, without a painter, so the caller can read the new height() as
// soon as this returns. An empty text leaves the previous height and lines as they were.
int GIRChatTextInfo::setChatText(const QString &text)
{
    // Only the size: what participants write stays out of the log.
    qDebug() << "GIRChatTextInfo::setChatText::" << text.size() << "characters";
    m_text = text;
    drawItems(nullptr);
    update();
    return width();
}

void GIRChatTextInfo::setOwnMessage(bool own)
{
    m_own = own;
    repaint();
}

void GIRChatTextInfo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawItems(&painter);
}

// Measuring and painting share this one path, so the painted lines are the ones the height was
// computed for. While painting, the height is set again to the same value for an unchanged text.
void GIRChatTextInfo::drawItems(QPainter *painter)
{
    if (m_text.isEmpty())
        return;
    int w = width();
    qDebug() << "drawItems old nwidth:" << w;
    // Rounded up to an even number, so that half the width is a whole pixel count.
    if (w % 2 == 1)
        ++w;
    qDebug() << "drawItems new nwidth:" << w;
    qDebug() << "drawItems ItemRect:" << QRect(0, 0, w, 50);
    QFont font(QStringLiteral("Microsoft Yahei"));
    // The font's own spacing: widened, the words of a line stood apart as
    // if the text were justified.
    font.setPixelSize(m_fontPixel);
    const QFontMetrics fm(font);

    const QString trimmed = m_text.trimmed();
    const QStringList parts = trimmed.split(QLatin1Char('\n'));
    // Bubbles use at most two thirds of the width: 213 pixels of 320, or 326 of 490.
    const int limit = (2 * w) / 3;
    // Measured and painted by the same lines, broken between words.
    int widest = 0;
    int lines = 0;
    int lineHeight = 0;
    m_lines.clear();
    for (const QString &part : parts) {
        // The sizes of what was written, never its words.
        qDebug() << "MSG ITEM TEXT:" << part.size() << "characters";
        // A blank line in the message counts as a full line and is kept as an empty string, so the
        // count and the joined text agree.
        if (part.isEmpty()) {
            ++lines;
            m_lines.append(QString());
            continue;
        }
        for (const QString &line : wrappedLines(part, fm, limit)) {
            widest = qMax(widest, fm.horizontalAdvance(line));
            m_lines.append(line);
            ++lines;
        }
        lineHeight = fm.height();
        qDebug() << "draw items pixelsWidth:" << widest;
        qDebug() << "draw items pixelsHigh:" << lineHeight;
        qDebug() << "draw items fm.width(textList.at(i)):" << fm.horizontalAdvance(part);
    }
    m_textWidth = widest;
    // The extra line is the padding above and below the text. Two lines of 19 pixels give 57 for
    // the bubble and 63 for the widget.
    const int textHeight = (lines + 1) * lineHeight;
    qDebug() << "pixelsHigh:" << textHeight;
    setFixedHeight(textHeight + 6);
    if (!painter)
        return;

    painter->save();
    // The origin moves to the middle of the width, 25 pixels down. A bubble starting at y = -20
    // therefore has 5 free pixels above it and, with the 6 added to the height, 1 below.
    painter->translate(w / 2, 25);
    painter->setFont(font);
    QPainterPath path;
    QRectF textRect;
    if (m_own) {
        // With w = 320 and a widest line of 100, x0 is 35: the bubble spans 35 to 155, its pointer
        // reaches the right edge at 160, and the text runs from 45 to 145.
        const int x0 = w / 2 - 25 - widest;
        path.addRoundedRect(QRectF(x0, -20, widest + 20, textHeight), 10, 10);
        qDebug() << "draw items textRect:" << QRectF(x0, -20, widest + 20, textHeight);
        path.moveTo(w / 2 - 5, -10);
        path.lineTo(w / 2, -4);
        path.lineTo(w / 2 - 5, -1);
        painter->fillPath(path, m_skin == QLatin1String("green") ? QColor(52, 165, 81)
                                                                 : QColor(96, 144, 255));
        painter->setPen(Qt::white);
        textRect = QRectF(x0 + 10, -20, widest, textHeight);
    } else {
        // The mirrored case: with w = 320 the bubble starts at -155, the pointer tip is at -160
        // and the text starts at -145, again 10 pixels inside.
        path.addRoundedRect(QRectF(-w / 2 + 5, -20, widest + 20, textHeight), 5, 5);
        path.moveTo(-w / 2 + 5, -10);
        path.lineTo(-w / 2, -4);
        path.lineTo(-w / 2 + 5, -1);
        painter->fillPath(path, QColor(QStringLiteral("#ecf4f6")));
        painter->setPen(QColor(QStringLiteral("#383c40")));
        textRect = QRectF(-w / 2 + 15, -20, widest, textHeight);
    }
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    // The lines are already broken. Wrapping them a second time could yield more lines than the
    // height allows for.
    option.setWrapMode(QTextOption::NoWrap);
    painter->drawText(textRect, m_lines.join(QLatin1Char('\n')), option);
    painter->restore();
}

// ---- GIRHeadPortraitLabel --------------------------------------------------

GIRHeadPortraitLabel::GIRHeadPortraitLabel(QWidget *parent)
    : QLabel(parent)
    , m_ratio(Wendrill::displayRadio())
{
    // The skin name becomes a folder of the picture path, "green" or "blue" here.
    m_skin = skinOr(QStringLiteral("blue"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("nickNameLabel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image);
    m_image->setStyleSheet(
        (isUnitRatio(m_ratio)
             ? QStringLiteral("QLabel#nickNameLabel{image: url(:/image/%1/headIcon.png);}")
             : QStringLiteral(
                   "QLabel#nickNameLabel{image: url(:/image/%1/imageHD/headIconHD.png);}"))
            .arg(m_skin));
}

GIRHeadPortraitLabel::~GIRHeadPortraitLabel() = default;

// Replaces the head picture set by the constructor. The unread flag and the ratio together select
// one of four pictures, and the skin fills %1.
void GIRHeadPortraitLabel::setAllPeopleState(bool unread)
{
    m_allPeople = unread;
    const bool unit = isUnitRatio(m_ratio);
    QString sheet;
    if (unread)
        sheet =
            unit ? QStringLiteral("QLabel#nickNameLabel{image: url(:/image/%1/allpeoplered.png);}")
                 : QStringLiteral("QLabel#nickNameLabel{image: "
                                  "url(:/image/%1/imageHD/allpeopleredHD.png);}");
    else
        sheet = unit ? QStringLiteral("QLabel#nickNameLabel{image: url(:/image/%1/allpeople.png);}")
                     : QStringLiteral("QLabel#nickNameLabel{image: "
                                      "url(:/image/%1/imageHD/allpeopleHD.png);}");
    m_image->setStyleSheet(sheet.arg(m_skin));
}

// ---- GIRChatWidget ---------------------------------------------------------

GIRChatWidget::GIRChatWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("GIRChatWidget"));
}

GIRChatWidget::~GIRChatWidget() = default;

// Left to setSelf and setOthers because the layout order depends on m_own. Use one of them, once
// for each row: another call would create a second set of children, and Qt does not install a
// second layout on a widget that has one.
void GIRChatWidget::build()
{
    m_text = new GIRChatTextInfo(this);
    m_head = new GIRHeadPortraitLabel(this);
    m_head->setFixedSize(scaled(36, m_ratio), scaled(36, m_ratio));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("NickNameLabel"));
    // Names are other people's input: never markup.
    m_name->setTextFormat(Qt::PlainText);
    // The participants panel's secondary grey, readable on white.
    m_name->setStyleSheet(
        QStringLiteral("QLabel#NickNameLabel{font: %1px \"Microsoft YaHei\"; color: #63656A;}")
            .arg(scaled(12, m_ratio)));
    m_name->setFixedWidth(isUnitRatio(m_ratio) ? 320 : 490);

    auto *headColumn = new QVBoxLayout;
    headColumn->setContentsMargins(0, 0, 0, 0);
    headColumn->addWidget(m_head);
    headColumn->addStretch();
    auto *textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(0);
    auto *nameLine = new QHBoxLayout;
    nameLine->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Our own row runs text, stretch, head; the other side runs head, text, stretch. The stretch
    // takes the spare width and keeps the head at its edge.
    if (m_own == 1) {
        nameLine->addStretch();
        nameLine->addWidget(m_name);
        nameLine->addSpacing(8);
        m_name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        textColumn->addLayout(nameLine);
        textColumn->addWidget(m_text);
        textColumn->addStretch();
        row->addLayout(textColumn);
        row->addStretch();
        row->addLayout(headColumn);
    } else {
        nameLine->addSpacing(8);
        nameLine->addWidget(m_name);
        nameLine->addStretch();
        textColumn->addLayout(nameLine);
        textColumn->addWidget(m_text);
        textColumn->addStretch();
        row->addLayout(headColumn);
        row->addLayout(textColumn);
        row->addStretch();
    }
}

void GIRChatWidget::setSelf()
{
    m_own = 1;
    build();
    m_text->setOwnMessage(true);
}

void GIRChatWidget::setOthers()
{
    m_own = 0;
    build();
    m_text->setOwnMessage(false);
}

// Has no effect before setSelf or setOthers has created the label. The name is cut 30 pixels short
// of the label's width, at 290 of 320.
void GIRChatWidget::setNickName(const QString &name)
{
    if (!m_name)
        return;
    m_name->setText(m_name->fontMetrics().elidedText(name, Qt::ElideRight, m_name->width() - 30));
}

// The height fixed here holds until setChatText fixes it anew.
void GIRChatWidget::setNameVisible(bool visible)
{
    if (!m_name)
        return;
    m_name->setVisible(visible);
    m_nameVisible = visible;
    setFixedHeight(visible ? m_name->height() + m_text->height() + 2 : m_text->height() + 10);
}

void GIRChatWidget::setChatText(const QString &text)
{
    if (!m_text)
        return;
    const int w = m_text->setChatText(text);
    // Bubble width plus room for the head: 320 + 36 = 356 at ratio 1.0, otherwise 490 + 56 = 546.
    setFixedWidth(w + (isUnitRatio(m_ratio) ? 36 : 56));
    qDebug() << "GIRChatWidget::setChatText:namelbel isvisible:" << !m_name->isHidden();
    setFixedHeight(m_name->height() + m_text->height() + 10);
}

// ---- GIRChatListWidget -----------------------------------------------------

GIRChatListWidget::GIRChatListWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("GIRChatListWidget"));
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    build();
}

GIRChatListWidget::~GIRChatListWidget() = default;

// Makes an empty scroll area with its column; both the constructor and clearList rely on it. The
// old pointers must already be dropped, since they are overwritten here.
void GIRChatListWidget::build()
{
    if (!m_mainLayout)
        return;
    m_rows = new QVBoxLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("ScrollArea"));
    m_scroll->setContentsMargins(0, 0, 0, 0);
    m_content = new QWidget(m_scroll);
    m_content->setObjectName(QStringLiteral("MainWidget"));
    m_content->setFixedWidth(scaled(390, m_ratio));
    // Starts at 0 and grows by one row height with each insertWidget. The scroll area does not
    // resize its widget by default, so this height alone sets the scroll range.
    m_content->setFixedHeight(0);
    m_content->setLayout(m_rows);
    m_scroll->setWidget(m_content);
    if (isUnitRatio(m_ratio))
        m_scroll->setFixedSize(388, 330);
    else
        m_scroll->setFixedSize(580, 530);
    m_mainLayout->addWidget(m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This spacer stays the last item of the column; insertWidget and rowCount both subtract one
    // for it.
    m_rows->addItem(new QSpacerItem(scaled(20, m_ratio), scaled(550, m_ratio), QSizePolicy::Minimum,
                                    QSizePolicy::Expanding));
    // Scrolling waits for the range to change, because the new maximum is not known while a row is
    // still being inserted.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &GIRChatListWidget::slider);
}

void GIRChatListWidget::insertWidget(int, const QString &name, const QString &, bool own,
                                     const QString &message, bool showName)
{
    if (!m_scroll || !m_content || !m_rows)
        return;
    qDebug() << "GIRChatListWidget::insertWidget::" << message.size() << "characters";
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    auto *row = new GIRChatWidget;
    // The side comes before the name and text: without the children it builds, setNickName and
    // setChatText return without doing anything.
    if (own) {
        row->setSelf();
        line->addSpacing(6);
        line->addWidget(row);
    } else {
        row->setOthers();
        line->addWidget(row);
        line->addSpacing(6);
    }
    row->setNickName(name);
    if (showName) {
        row->setNameVisible(true);
        row->setMinimumHeight(scaled(80, m_ratio));
    } else {
        row->setMinimumHeight(scaled(40, m_ratio));
    }
    // Comes last, since it fixes the row's final height, replacing the minimum set above, and the
    // content grows by that height below.
    row->setChatText(message);
    // Goes in just before the spacer: with two rows the count is 3 and the new row gets index 2.
    m_rows->insertLayout(m_rows->count() - 1, line);
    m_content->setFixedHeight(m_content->height() + row->height());
}

// Drops the whole scroll area instead of emptying it; the content and its rows are its children
// and go with it. Deletion waits for the event loop, so the pointers are reset before build makes
// new ones.
void GIRChatListWidget::clearList()
{
    if (m_scroll) {
        m_mainLayout->removeWidget(m_scroll);
        m_scroll->hide();
        m_scroll->deleteLater();
    }
    m_scroll = nullptr;
    m_content = nullptr;
    m_rows = nullptr;
    build();
}

int GIRChatListWidget::rowCount() const
{
    return m_rows ? m_rows->count() - 1 : 0;
}

// Returns null for an index out of range. A line also holds a spacing item, before or after the
// row, so its items are searched for the row widget.
GIRChatWidget *GIRChatListWidget::row(int index) const
{
    if (!m_rows || index < 0 || index >= rowCount())
        return nullptr;
    QLayout *line = m_rows->itemAt(index)->layout();
    if (!line)
        return nullptr;
    for (int i = 0; i < line->count(); ++i)
        if (auto *w = qobject_cast<GIRChatWidget *>(line->itemAt(i)->widget()))
            return w;
    return nullptr;
}

// Runs on each range change, so a new row brings the view to the end even if the user had scrolled
// up.
void GIRChatListWidget::slider()
{
    if (m_scroll)
        m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->maximum());
}
