#include "plugins/meetingpage/widgets/ClipBoardMananger.h"

#include "foundation/ui/UiHelpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Pelmark {

ClipBoardMananger::ClipBoardMananger(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ClipBoardMananger"));
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_StyledBackground);
    m_ratio = Lomadex::displayRadio();
    const float r = m_ratio;
    setFixedSize(int(440 * r), int(348 * r));
    setStyleSheet(QStringLiteral("#ClipBoardMananger{background:#FFFFFF;border:1px solid #E9E9E9;"
                                 "border-radius:%1px;}"
                                 "#clipHeading{font-size:%2px;color:#333333;}"
                                 "#pb_copycut{background:#2668FD;color:#FFFFFF;border:none;"
                                 "border-radius:4px;font-size:%3px;}"
                                 "#pb_copycut:hover{background:#3674FF;}"
                                 "#pb_closeWdg{border:none;background:transparent;color:#909399;}"
                                 "QScrollArea{background:#FBFCFD;border:1px solid #E7ECEE;"
                                 "border-radius:4px;}")
                      .arg(int(8 * r))
                      .arg(int(16 * r))
                      .arg(int(13 * r)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(30 * r), int(8 * r), int(30 * r), int(16 * r));
    layout->setSpacing(int(14 * r));
    auto *top = new QHBoxLayout;
    m_close = new QPushButton(QStringLiteral("\u2715"), this);
    m_close->setObjectName(QStringLiteral("pb_closeWdg"));
    m_close->setAccessibleName(QStringLiteral("pb_closeWdg"));
    m_close->setFixedSize(int(20 * r), int(20 * r));
    top->addStretch(1);
    top->addWidget(m_close);
    layout->addLayout(top);
    m_heading = new QLabel(tr("Meeting scheduled"), this);
    m_heading->setObjectName(QStringLiteral("clipHeading"));
    m_heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_heading);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_infoLabel = new QLabel(this);
    m_infoLabel->setAlignment(Qt::AlignTop);
    m_infoLabel->setWordWrap(true);
    m_infoLabel->setTextFormat(Qt::PlainText);
    m_infoLabel->setStyleSheet(
        QStringLiteral("font-size:%1px;color:#333333;background:#FBFCFD;padding:8px;")
            .arg(int(12 * r)));
    scroll->setWidget(m_infoLabel);
    layout->addWidget(scroll, 1);
    auto *bottom = new QHBoxLayout;
    m_copy = new QPushButton(tr("Copy to clipboard"), this);
    m_copy->setObjectName(QStringLiteral("pb_copycut"));
    m_copy->setAccessibleName(QStringLiteral("pb_copycut"));
    m_copy->setFixedSize(int(140 * r), int(32 * r));
    bottom->addStretch(1);
    bottom->addWidget(m_copy);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    connect(m_close, &QPushButton::clicked, this, &ClipBoardMananger::slot_closeBtn_clicked);
    connect(m_copy, &QPushButton::clicked, this, &ClipBoardMananger::slot_cutBtn_clicked);
}

ClipBoardMananger::~ClipBoardMananger() = default;

void ClipBoardMananger::setMeetingInfo(QString info)
{
    m_info = info;
    m_infoLabel->setText(tr("meeting info") + QLatin1Char('\n') + info);
}

void ClipBoardMananger::slot_closeBtn_clicked()
{
    close();
}

void ClipBoardMananger::slot_cutBtn_clicked()
{
    close();
    // Exactly the information given, whatever words it holds.
    QGuiApplication::clipboard()->setText(m_info, QClipboard::Clipboard);
    Q_EMIT sig_cutSuccess();
}

void ClipBoardMananger::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragPos = event->globalPos() - geometry().topLeft();
    QWidget::mousePressEvent(event);
}

void ClipBoardMananger::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton)
        move(event->globalPos() - m_dragPos);
    QWidget::mouseMoveEvent(event);
}

void ClipBoardMananger::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}

} // namespace Pelmark
