/*
 * Builds a tile from an icon label above a text label and restyles both as the mouse enters,
 * leaves, presses and releases it. The handlers call setState(), which selects the pixmap, updates
 * m_selected and passes the state on to setHoverState() for the text. The constructor scales the
 * icon label first, because later pixmaps are requested at that label's size. Press and release go
 * on to the parent once the tile has updated itself.
 */
#include "plugins/home/widgets/CustomWidget.h"

#include "foundation/ui/UiHelpers.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

CustomWidget::CustomWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomWidget"));
    resize(421, 252);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_widget = new QWidget(this);
    m_widget->setObjectName(QStringLiteral("widget"));
    outer->addWidget(m_widget);
    auto *inner = new QVBoxLayout(m_widget);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_layout = new QVBoxLayout;
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    inner->addLayout(m_layout);
    m_layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_iconLabel = new QLabel(m_widget);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setFixedSize(24, 24);
    m_layout->addWidget(m_iconLabel, 0, Qt::AlignHCenter);
    m_textLabel = new QLabel(m_widget);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_layout->addWidget(m_textLabel);
    m_layout->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setWindowTitle(tr("Form"));

    m_ratio = Lomadex::displayRadio();
    // A display ratio of 1.5 gives an icon box of 36 by 36, and int() drops any fraction.
    m_iconLabel->setFixedSize(int(24 * m_ratio), int(24 * m_ratio));
    setRatio(m_ratio);
    // m_icons is still empty here, so this call returns early; the separate setHoverState(0) below
    // is what gives the text label its first property value.
    setState(0);
    setHoverState(0);
    installEventFilter(this);
}

CustomWidget::~CustomWidget() = default;

// Shows the first icon at once but leaves the state alone, so a caller that wants a full reset
// calls setState(0) afterwards. An empty list replaces m_icons while the old pixmap stays on
// display.
void CustomWidget::setIcons(QList<QIcon> icons)
{
    if (!icons.isEmpty())
        m_iconLabel->setPixmap(
            icons.first().pixmap(m_iconLabel->size(), QIcon::Normal, QIcon::Off));
    m_icons = icons;
}

void CustomWidget::setText(QString text)
{
    m_textLabel->setText(text);
}

QString CustomWidget::text() const
{
    return m_textLabel->text();
}

// The index must be valid, as at() does no recovery; setState() ensures this by checking for three
// icons first.
void CustomWidget::showIcon(int index)
{
    m_iconLabel->setPixmap(
        m_icons.at(index).pixmap(m_iconLabel->size(), QIcon::Normal, QIcon::Off));
}

void CustomWidget::setState(int state)
{
    if (m_icons.size() < 3)
        return;
    switch (state) {
    case 0:
        m_selected = false;
        qDebug() << "size=" << m_icons.at(0).actualSize(QSize(width(), height()));
        showIcon(0);
        setHoverState(0);
        break;
    case 1:
        // A selected tile keeps icon 2 under the mouse, although its HoverState still changes to
        // 1.
        if (!m_selected)
            showIcon(1);
        setHoverState(1);
        break;
    case 2:
        m_selected = true;
        showIcon(2);
        setHoverState(2);
        break;
    default:
        break;
    }
}

void CustomWidget::setHoverState(int state)
{
    m_textLabel->setProperty("HoverState", state);
    // A changed dynamic property does not by itself make Qt evaluate style sheet selectors again;
    // setting the style once more makes the label pick up the new value.
    m_textLabel->setStyle(QApplication::style());
}

// The flag is set first because setState(1) reads it: false brings up icon 1, true leaves the icon
// as it is. The explicit setHoverState(1) also covers a tile with fewer than three icons, where
// setState() returns early.
void CustomWidget::setSelected(bool selected)
{
    m_selected = selected;
    setState(1);
    setHoverState(1);
}

bool CustomWidget::isSelected() const
{
    return m_selected;
}

// Scales the current margins and spacing in place, so repeated calls accumulate: a margin of 10 at
// ratio 1.5 becomes 15, and a second call makes it 22.
void CustomWidget::setRatio(const float &ratio)
{
    const QMargins m = m_layout->contentsMargins();
    m_layout->setContentsMargins(int(m.left() * ratio), int(m.top() * ratio),
                                 int(m.right() * ratio), int(m.bottom() * ratio));
    m_layout->setSpacing(int(m_layout->spacing() * ratio));
}

QLabel *CustomWidget::iconLabel() const
{
    return m_iconLabel;
}

QLabel *CustomWidget::textLabel() const
{
    return m_textLabel;
}

bool CustomWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::ToolTip) {
        static const char *const known[] = {QT_TRANSLATE_NOOP("CustomWidget", "Jolvern"),
                                            QT_TRANSLATE_NOOP("CustomWidget", "AddressBook"),
                                            QT_TRANSLATE_NOOP("CustomWidget", "LiveList"),
                                            QT_TRANSLATE_NOOP("CustomWidget", "UmbrastWidget")};
        QString tip = m_name;
        for (const char *word : known) {
            if (m_name == QLatin1String(word) || m_name == tr(word))
                tip = tr(word);
        }
        auto *help = static_cast<QHelpEvent *>(event);
        if (!tip.isEmpty())
            QToolTip::showText(help->globalPos() + QPoint(0, 8), tip, this);
    }
    return QWidget::eventFilter(watched, event);
}

void CustomWidget::enterEvent(QEvent *event)
{
    qDebug() << "CustomWidget::enterEvent" << m_name;
    setState(1);
    Q_EMIT hovered(true);
    QWidget::enterEvent(event);
}

void CustomWidget::leaveEvent(QEvent *event)
{
    qDebug() << "CustomWidget::leaveEvent" << m_name;
    QWidget::leaveEvent(event);
    QToolTip::hideText();
    setCursor(Qt::ArrowCursor);
    if (!m_selected)
        setState(0);
    Q_EMIT hovered(false);
}

void CustomWidget::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "CustomWidget::mousePressEvent" << event->pos();
    // QWidget's handler ignores the event, so it continues to the parent after this function
    // returns.
    QWidget::mousePressEvent(event);
    setState(2);
    Q_EMIT pressed(true);
}

void CustomWidget::mouseReleaseEvent(QMouseEvent *event)
{
    qDebug() << "CustomWidget::mouseReleaseEvent";
    QWidget::mouseReleaseEvent(event);
    // Release drops the selection. When the tile sits in a ListWidgetLabel in mode 0, the list's
    // click handler runs later and sets the selected state again.
    setState(0);
    Q_EMIT released(false);
}

void CustomWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}
