#include "meetingui/chat/RealTimeSubtitleLimitWgt.h"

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

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    m_ratio = Wendrill::displayRadio();
    setObjectName(QStringLiteral("RealTimeSubtitleLimitWgt"));
    for (QWidget *w : {static_cast<QWidget *>(m_allRow), m_hostRow, static_cast<QWidget *>(m_all),
                       static_cast<QWidget *>(m_allIcon), static_cast<QWidget *>(m_host),
                       static_cast<QWidget *>(m_hostIcon)})
        w->installEventFilter(this);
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
