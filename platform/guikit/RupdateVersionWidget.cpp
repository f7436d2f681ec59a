#include "platform/guikit/RupdateVersionWidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

RupdateVersionWidget::RupdateVersionWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RupdateVersionWidget"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 16);
    column->setSpacing(10);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("label_heading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("label_version"));
    m_version->setTextFormat(Qt::PlainText);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setTextFormat(Qt::RichText);
    m_title->setWordWrap(true);
    m_title->setOpenExternalLinks(false);
    m_title->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    column->addWidget(m_heading);
    column->addWidget(m_version);
    column->addWidget(m_title, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btn_cancel"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btn_ok"));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &RupdateVersionWidget::closeButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &RupdateVersionWidget::cancleButtonClicked);
    connect(m_title, &QLabel::linkActivated, this, &RupdateVersionWidget::signal_linkActivated);
    resize(420, 220);
}

RupdateVersionWidget::~RupdateVersionWidget() = default;

void RupdateVersionWidget::setTitleText(const QString &richText)
{
    m_title->setText(richText);
}

void RupdateVersionWidget::setHeadingText(const QString &text)
{
    m_heading->setText(text);
    setWindowTitle(text);
}

void RupdateVersionWidget::setVersionText(const QString &text)
{
    m_version->setText(text);
}

void RupdateVersionWidget::setOkButtonText(const QString &text)
{
    m_ok->setText(text);
}

void RupdateVersionWidget::setcancelpushButtonText(const QString &text)
{
    m_cancel->setText(text);
}

void RupdateVersionWidget::setCancelButtonVisable(bool visible)
{
    m_cancel->setVisible(visible);
}

void RupdateVersionWidget::showInScreenCenter()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    showNormal();
    raise();
}

QString RupdateVersionWidget::headingText() const
{
    return m_heading->text();
}

QString RupdateVersionWidget::versionText() const
{
    return m_version->text();
}

void RupdateVersionWidget::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    Q_EMIT signal_close();
}
