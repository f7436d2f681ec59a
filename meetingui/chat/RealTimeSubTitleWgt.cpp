#include "meetingui/chat/RealTimeSubTitleWgt.h"

#include "meetingui/chat/realtimeItem.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QWidget *meetingWindow()
{
    QWidget *found = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("RMainWindow"))
            found = w;
    return found;
}

} // namespace

RealTimeSubTitleWgt::RealTimeSubTitleWgt(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("RealTimeSubTitleWgt"));
    setWindowTitle(QStringLiteral("Form"));
    if (m_ratio == 1.5f)
        m_lineHeight = 24;
    // The plate of two text rows, as wide as a line and its close cross,
    // grown with the screen as the rest of the window.
    resize(int(580 * m_ratio), int(62 * m_ratio));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    grid->addWidget(frame, 0, 0);
    auto *row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_lines = new QVBoxLayout;
    m_lines->setObjectName(QStringLiteral("verticalLayout_Msg"));
    m_lines->setSpacing(0);
    // The two rows in the middle of the plate, at either ratio.
    const int rows = (height() - 2 * m_lineHeight) / 2;
    m_lines->setContentsMargins(int(20 * m_ratio), rows, m_lines->contentsMargins().right(), rows);
    row->addLayout(m_lines);
    auto *closeFrame = new QFrame(frame);
    closeFrame->setObjectName(QStringLiteral("frame_close"));
    closeFrame->setFrameShape(QFrame::StyledPanel);
    closeFrame->setFrameShadow(QFrame::Raised);
    row->addWidget(closeFrame);
    auto *closeGrid = new QGridLayout(closeFrame);
    closeGrid->setObjectName(QStringLiteral("gridLayout_2"));
    closeGrid->setSpacing(0);
    closeGrid->setContentsMargins(0, 10, 10, 10);
    m_close = new QPushButton(closeFrame);
    m_close->setObjectName(QStringLiteral("pushButton"));
    closeGrid->addWidget(m_close, 0, 1);
    closeGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    closeGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);
    m_lines->addItem(new QSpacerItem(2, 50, QSizePolicy::Minimum, QSizePolicy::Preferred));
    m_close->setToolTip(tr("CloseRealTimeSubTitle"));
    m_close->setAccessibleName(QStringLiteral("CloseRealTimeSubTitle"));
    connect(m_close, &QPushButton::clicked, this, &RealTimeSubTitleWgt::on_pushButton_clicked);
    // See-through only where a compositing manager blends it over the
    // video; without one a translucent window shows black where it is not
    // drawn, and its lines may never show: then an opaque plate.
    const bool blended = RWindow::setTranslucentWhenComposited(this);
    if (!blended)
        setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowFlags(Qt::FramelessWindowHint);
    // Without a skin sheet of its own: white lines on a dark, slightly
    // see-through plate over the video, and a white close cross.
    const auto px = [this](int v) { return QString::number(int(v * m_ratio)); };
    setStyleSheet(
        QStringLiteral("QWidget#RealTimeSubTitleWgt{background:%3;}"
                       "QFrame#frame{background:rgba(30,34,38,210);border:none;border-radius:%1px;}"
                       "QFrame#frame_close{background:transparent;border:none;}"
                       "QLabel,QTextEdit{color:#FFFFFF;background:transparent;border:none;}"
                       "QLabel#label_name,QLabel#label_mh{color:#609DFF;}"
                       "QPushButton#pushButton{background:transparent;border:none;min-width:%2px;"
                       "max-width:%2px;min-height:%2px;max-height:%2px;}")
            .arg(px(6), px(16),
                 blended ? QStringLiteral("transparent") : QStringLiteral("rgb(30,34,38)")));
    RSkinIcon::Colours cross;
    cross.normal = QColor(0xFF, 0xFF, 0xFF);
    cross.active = QColor(0xE5, 0x48, 0x4D);
    const int side = int(12 * m_ratio);
    m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), QSize(side, side), cross));
    m_close->setIconSize(QSize(side, side));
}

RealTimeSubTitleWgt::~RealTimeSubTitleWgt() = default;

QList<realtimeItem *> RealTimeSubTitleWgt::lines() const
{
    QList<realtimeItem *> out;
    for (int i = 0; i < m_lines->count(); ++i)
        if (auto *line = qobject_cast<realtimeItem *>(m_lines->itemAt(i)->widget()))
            out << line;
    return out;
}

void RealTimeSubTitleWgt::dropLine(realtimeItem *&line)
{
    if (!line)
        return;
    m_lines->removeWidget(line);
    line->hide();
    line->deleteLater();
    line = nullptr;
}

void RealTimeSubTitleWgt::insertLine(const QString &name, const QString &text, bool newLine)
{
    if (!newLine) {
        if (m_current)
            m_current->setMsg(text);
        return;
    }
    auto *line = new realtimeItem;
    line->setFixedHeight(m_lineHeight);
    connect(line, &realtimeItem::signal_multLine, this, &RealTimeSubTitleWgt::slot_multLine);
    if (m_current) {
        m_current->setFixedHeight(m_lineHeight);
        m_current->moveCursorToEnd();
        dropLine(m_previous);
        m_previous = m_current;
        disconnect(m_previous, &realtimeItem::signal_multLine, this,
                   &RealTimeSubTitleWgt::slot_multLine);
    }
    m_current = line;
    line->setName(name);
    line->setMsg(text);
    m_lines->insertWidget(m_lines->count() - 1, line);
}

void RealTimeSubTitleWgt::slot_insertMsg(QString qstrName, QString _qstrMsg, bool bl)
{
    insertLine(qstrName, _qstrMsg, bl);
    Q_EMIT signal_insertMsg();
}

void RealTimeSubTitleWgt::slot_multLine()
{
    dropLine(m_previous);
    if (m_current) {
        m_current->setFixedHeight(2 * m_lineHeight);
        m_current->refreshMsg();
    }
}

void RealTimeSubTitleWgt::clearLines()
{
    dropLine(m_previous);
    dropLine(m_current);
}

void RealTimeSubTitleWgt::on_pushButton_clicked()
{
    Q_EMIT sign_closeSubTitleWgt();
}

QPoint RealTimeSubTitleWgt::placeFor(int x, int y, const QRect &main) const
{
    const int top = static_cast<int>(static_cast<float>(y + main.height()) - 170 * m_ratio);
    // Over the video, never over the control bar: a panel taller than the
    // room left there would hide the bar's buttons.
    const int clear =
        static_cast<int>((Zq::RDaveVOView::RMainWindow::kControlBarHeight + 8) * m_ratio);
    return QPoint(x + main.width() / 2 - width() / 2,
                  std::min(top, y + main.height() - clear - height()));
}

void RealTimeSubTitleWgt::showEvent(QShowEvent *event)
{
    m_shown = true;
    // Without a meeting window the panel stays where it is.
    if (QWidget *main = meetingWindow()) {
        const QRect r = main->geometry();
        move(placeFor(r.x(), r.y(), r));
    }
    activateWindow();
    setFocus();
    QWidget::showEvent(event);
}

void RealTimeSubTitleWgt::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Lines wider than the plate widen it after it was placed: it stays
    // centred over the meeting window's video.
    if (!isVisible())
        return;
    if (QWidget *main = meetingWindow()) {
        const QRect r = main->geometry();
        move(placeFor(r.x(), r.y(), r));
    }
}

void RealTimeSubTitleWgt::followMainWindow(int x, int y)
{
    if (QWidget *main = meetingWindow())
        move(placeFor(x, y, main->geometry()));
}
