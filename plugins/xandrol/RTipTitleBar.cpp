#include "plugins/xandrol/RTipTitleBar.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleOption>

static void initXandrolResources()
{
    Q_INIT_RESOURCE(xandrol);
}

const char *version()
{
    return "0.0.1";
}

RTipTitleBar::RTipTitleBar(QWidget *parent)
    : QWidget(parent)
{
    initXandrolResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("rtiptitlebar"));
    resize(558, 82);
    setWindowTitle(tr("Form"));
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    auto *titleLayout = new QHBoxLayout(m_frame);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    const QMargins defaults = titleLayout->contentsMargins();
    titleLayout->setContentsMargins(11, defaults.top(), defaults.right(), defaults.bottom());
    m_logo = new QLabel(m_frame);
    m_logo->setObjectName(QStringLiteral("labelLogo"));
    m_logo->setMaximumSize(20, 20);
    m_logo->setStyleSheet(QStringLiteral("border-image: url(:/image/image/gbz.png);"));
    titleLayout->addWidget(m_logo);
    m_title = new QLabel(m_frame);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setMinimumSize(0, 0);
    // Titles may come from remote texts: shown as they are.
    m_title->setTextFormat(Qt::PlainText);
    titleLayout->addWidget(m_title);
    m_layout->addWidget(m_frame);
    m_middle = new QHBoxLayout();
    m_middle->setObjectName(QStringLiteral("middleLayout"));
    const QMargins middle = m_middle->contentsMargins();
    m_middle->setContentsMargins(0, middle.top(), middle.right(), middle.bottom());
    m_layout->addLayout(m_middle);
    m_frame3 = new QFrame(this);
    m_frame3->setObjectName(QStringLiteral("frame3"));
    m_frame3->setMinimumSize(166, 0);
    m_frame3->setMaximumSize(16777215, 16777215);
    auto *buttons = new QHBoxLayout(m_frame3);
    buttons->setObjectName(QStringLiteral("horizontalLayout_5"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 9, 0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_min = new QPushButton(m_frame3);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_min->setFixedSize(26, 26);
    buttons->addWidget(m_min);
    m_close = new QPushButton(m_frame3);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setFixedSize(26, 26);
    buttons->addWidget(m_close);
    m_layout->addWidget(m_frame3);

    setStyle(QStringLiteral(":/qss/xandrol.qss"));
    connect(m_min, &QPushButton::clicked, this, &RTipTitleBar::on_min_button);
    connect(m_close, &QPushButton::clicked, this, &RTipTitleBar::on_close_button);
}

RTipTitleBar::~RTipTitleBar() = default;

QMargins RTipTitleBar::getMargins() const
{
    return m_layout->contentsMargins();
}

void RTipTitleBar::setMargins(QMargins margins)
{
    m_layout->setContentsMargins(margins);
}

void RTipTitleBar::setSpace(int space)
{
    m_layout->setSpacing(space);
}

void RTipTitleBar::setTitleFrameWidth(int width)
{
    m_frame->setFixedWidth(width);
}

void RTipTitleBar::setButtonFrameWidth(int width)
{
    m_frame3->setFixedWidth(width);
}

void RTipTitleBar::setButtonSize(QSize size)
{
    m_min->setFixedSize(size);
    m_close->setFixedSize(size);
}

void RTipTitleBar::setButtonStyleSheet()
{
    m_min->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/share_mini_hover.png);}QPushButton:pressed{"
        "border-image: url(:/images/share_mini_hover.png);}"));
    m_close->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/share_close_normal.png);}QPushButton:hover{"
        "border-image: url(:/images/share_close_hover.png);}QPushButton:pressed{border-image: "
        "url(:/images/share_close_hover.png);}"));
}

void RTipTitleBar::setMinButtonStyleSheet(const QString &style)
{
    m_min->setStyleSheet(style);
}

void RTipTitleBar::setCloseButtonStyleSheet(const QString &style)
{
    m_close->setStyleSheet(style);
}

void RTipTitleBar::setMinButtonVisible(bool visible)
{
    m_min->setVisible(visible);
}

void RTipTitleBar::setTitleVisible(bool visible)
{
    m_title->setVisible(visible);
}

void RTipTitleBar::setWindowIconVisible(bool visible)
{
    m_logo->setVisible(visible);
}

void RTipTitleBar::setTitleText(const QString &text)
{
    m_title->setText(text);
}

void RTipTitleBar::setWindowIcon(const QString &path)
{
    const QPixmap pixmap(path);
    m_logo->setPixmap(pixmap.scaled(20, 20, Qt::KeepAspectRatio, Qt::FastTransformation));
}

void RTipTitleBar::setMiddleWidget(QWidget *widget)
{
    if (widget)
        m_middle->addWidget(widget);
}

void RTipTitleBar::setStyle(const QString &path)
{
    QFile file(path);
    QString sheet;
    if (file.open(QIODevice::ReadOnly)) {
        sheet = tr(file.readAll().constData());
        file.close();
    }
    setStyleSheet(sheet);
}

void RTipTitleBar::on_min_button()
{
    m_dragSuspended = true;
    if (parentWidget())
        parentWidget()->showMinimized();
}

void RTipTitleBar::on_close_button()
{
    m_dragSuspended = true;
    Q_EMIT signal_close();
}

void RTipTitleBar::mousePressEvent(QMouseEvent *event)
{
    m_dragSuspended = false;
    const QPoint at = mapToParent(event->pos());
    m_pressX = at.x();
    m_pressY = at.y();
    QWidget::mousePressEvent(event);
}

void RTipTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragSuspended) {
        if (isHidden())
            return;
        // Without a window to carry, the bar stays where it is.
        if (QWidget *window = parentWidget())
            window->move(event->globalPos() - QPoint(m_pressX, m_pressY));
    }
    QWidget::mouseMoveEvent(event);
}

void RTipTitleBar::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    option.rect = rect();
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void RTipTitleBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}
