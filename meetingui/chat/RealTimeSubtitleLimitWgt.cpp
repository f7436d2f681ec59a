#include "meetingui/chat/RealTimeSubtitleLimitWgt.h"

#include "platform/guikit/RPopupGuard.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *label(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setStyleSheet(QString());
    return l;
}

void mark(QLabel *l, const char *state)
{
    l->setProperty("CurStyle", QLatin1String(state));
    l->setStyle(QApplication::style());
}

// The menu's look: a dark plate with the caption over two rows, the chosen
// row's text lighter than the other's and marked; sizes by the screen's
// ratio (normal and wide screens).
QString menuSheet(float ratio)
{
    const bool hd = ratio == 1.5f;
    const auto px = [hd](int normal, int wide) { return QString::number(hd ? wide : normal); };
    return QStringLiteral("#RealTimeSubtitleLimitWgt { background: #1D1E1F; border-radius: 4px; }"
                          "#widget_host, #widget_all { background: #1D1E1F; min-height: %1px;"
                          " max-height: %1px; }"
                          "#widget_host:hover, #widget_all:hover { background: #2C2D30; }"
                          "#label_limit { color: #FFFFFF; font-family: \"Microsoft YaHei\";"
                          " font-size: %2px; min-height: %3px; }"
                          "#label_host, #label_all { font-family: \"Microsoft YaHei\";"
                          " font-size: %4px; min-height: %3px; color: #B3B6BC; }"
                          "#label_host[CurStyle=\"selected\"], #label_all[CurStyle=\"selected\"]"
                          " { color: #F5F5F5; }"
                          "#label_host_icon, #label_all_icon { min-width: %5px; max-width: %5px;"
                          " min-height: %5px; max-height: %5px; margin-right: %6px; }"
                          // A locked choice, which nothing sets yet.
                          "#label_host_icon[CurStyle=\"disabled\"],"
                          " #label_all_icon[CurStyle=\"disabled\"] { image: url(%7); }")
        .arg(px(32, 48), px(12, 16), px(20, 30), px(14, 18), px(16, 24), px(8, 12),
             hd ? QStringLiteral(":/defaultImageHD/Resources/image/skin/default/imageHD/subtitle/"
                                 "checkdisabledHD.png")
                : QStringLiteral(":/defaultImage/Resources/image/skin/default/image/subtitle/"
                                 "checkdisabled.png"));
}

} // namespace

RealTimeSubtitleLimitWgt::RealTimeSubtitleLimitWgt(QWidget *parent)
    : QWidget(parent)
{
    resize(357, 268);
    setWindowTitle(QStringLiteral("Form"));
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(0);
    top->setContentsMargins(20, top->contentsMargins().top(), top->contentsMargins().right(),
                            top->contentsMargins().bottom());
    m_limitLabel = label("label_limit", this);
    top->addWidget(m_limitLabel);
    top->addStretch(1);
    column->addLayout(top);

    const auto row = [this, column](const char *name, const char *layout, const char *icon,
                                    const char *text, QLabel **iconOut, QLabel **textOut) {
        auto *w = new QWidget(this);
        w->setObjectName(QLatin1String(name));
        auto *l = new QHBoxLayout(w);
        l->setObjectName(QLatin1String(layout));
        l->setSpacing(0);
        l->setContentsMargins(20, 0, 20, 0);
        *iconOut = label(icon, w);
        *textOut = label(text, w);
        l->addWidget(*iconOut);
        l->addWidget(*textOut);
        l->addStretch(1);
        column->addWidget(w);
        return w;
    };
    m_hostRow = row("widget_host", "horizontalLayout_3", "label_host_icon", "label_host",
                    &m_hostIcon, &m_host);
    m_allRow =
        row("widget_all", "horizontalLayout_2", "label_all_icon", "label_all", &m_allIcon, &m_all);

    // A pop-up of the meeting window: it closes on a choice, Escape or a
    // press elsewhere, and with the window it opened over. A tool window
    // kept on top stayed over every window of the display until the program
    // ended.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    RPopupGuard::guard(this);
    m_ratio = Wendrill::displayRadio();
    setObjectName(QStringLiteral("RealTimeSubtitleLimitWgt"));
    setAttribute(Qt::WA_StyledBackground);
    m_hostRow->setAttribute(Qt::WA_StyledBackground);
    m_allRow->setAttribute(Qt::WA_StyledBackground);
    // The rounded corners where the display blends; square ones elsewhere.
    RWindow::setTranslucentWhenComposited(this);
    const bool hd = m_ratio == 1.5f;
    setFixedSize(hd ? 360 : 300, hd ? 156 : 104);
    // The caption's band takes what the two rows leave of the height.
    top->setContentsMargins(int(20 * m_ratio), int(10 * m_ratio), 0, int(10 * m_ratio));
    for (QWidget *r : {m_hostRow, m_allRow})
        r->layout()->setContentsMargins(int(20 * m_ratio), 0, int(20 * m_ratio), 0);
    setStyleSheet(menuSheet(m_ratio));
    for (QWidget *w : {static_cast<QWidget *>(m_allRow), m_hostRow, static_cast<QWidget *>(m_all),
                       static_cast<QWidget *>(m_allIcon), static_cast<QWidget *>(m_host),
                       static_cast<QWidget *>(m_hostIcon)})
        w->installEventFilter(this);
    // The bar it opens from goes with the meeting's page (the meeting's end
    // shows another one): the menu goes with it.
    if (parent)
        parent->installEventFilter(this);
    initTexts();
}

RealTimeSubtitleLimitWgt::~RealTimeSubtitleLimitWgt() = default;

void RealTimeSubtitleLimitWgt::setLimit(int limit)
{
    m_limit = limit;
    updateLimitStyle(limit);
}

void RealTimeSubtitleLimitWgt::updateLimitStyle(int limit)
{
    if (limit != 1 && limit != 2)
        return;
    const bool host = limit == 1;
    mark(m_hostIcon, host ? "selected" : "Normal");
    mark(m_host, host ? "selected" : "Normal");
    mark(m_allIcon, host ? "Normal" : "selected");
    mark(m_all, host ? "Normal" : "selected");
    // The check mark of the chosen row, the default skin's picture for the
    // screen; none on the other.
    const QPixmap check(
        m_ratio == 1.5f
            ? QStringLiteral(":/defaultImageHD/Resources/image/skin/default/imageHD/subtitle/"
                             "checkHD.png")
            : QStringLiteral(
                  ":/defaultImage/Resources/image/skin/default/image/subtitle/check.png"));
    m_hostIcon->setPixmap(host ? check : QPixmap());
    m_allIcon->setPixmap(host ? QPixmap() : check);
}

void RealTimeSubtitleLimitWgt::initTexts()
{
    m_limitLabel->setText(tr("subtitle limit"));
    m_host->setText(tr("only host can use subtitle"));
    m_host->setAccessibleName(QStringLiteral("Host can use"));
    m_all->setText(tr("everyone can use subtitle"));
    m_all->setAccessibleName(QStringLiteral("everyone can use"));
    updateLimitStyle(m_limit);
}

bool RealTimeSubtitleLimitWgt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Hide && isVisible()) {
        RPopupGuard::closeAsOwner(this);
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    int value = 0;
    if (watched == m_allRow || watched == m_all || watched == m_allIcon)
        value = 2;
    else if (watched == m_hostRow || watched == m_host || watched == m_hostIcon)
        value = 1;
    else
        return QWidget::eventFilter(watched, event);
    if (value != m_limit) {
        setLimit(value);
        Q_EMIT sign_setSubtitleLimit(value);
    }
    // A choice made, the menu has done its work (the row already chosen
    // too).
    RPopupGuard::closeAsOwner(this);
    return QWidget::eventFilter(watched, event);
}

void RealTimeSubtitleLimitWgt::showEvent(QShowEvent *event)
{
    QWidget *button = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("btnSubtitleMore"))
            button = w;
    if (button) {
        const QPoint p = button->mapToGlobal(QPoint(0, 0));
        move(p.x(), static_cast<int>(static_cast<float>(p.y() - height()) - 6 * m_ratio));
    }
    activateWindow();
    setFocus();
    QWidget::showEvent(event);
}

void RealTimeSubtitleLimitWgt::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}
