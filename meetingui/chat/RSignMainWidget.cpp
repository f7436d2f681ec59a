#include "meetingui/chat/RSignMainWidget.h"

#include "meetingui/chat/RSignDetailsWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

RSignMainWidget::RSignMainWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_title = new RNomalTitleBar(this);
    m_title->setObjectName(QStringLiteral("titlewidget"));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget_signMain"));
    column->addWidget(m_title);
    column->addWidget(m_stack);
    auto *empty = new QWidget(m_stack);
    empty->setObjectName(QStringLiteral("page_SignEmpty"));
    auto *emptyColumn = new QVBoxLayout(empty);
    auto *emptyText = new QLabel(tr("No sign-ins currently"), empty);
    emptyText->setObjectName(QStringLiteral("label_noSignText"));
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(emptyText);
    emptyColumn->addStretch(1);
    m_panel = new RSignProcessWidget(m_stack);
    m_details = new RSignDetailsWidget(m_stack);
    m_stack->addWidget(empty);
    m_stack->addWidget(m_panel);
    m_stack->addWidget(m_details);
    m_stack->setCurrentIndex(EmptyPage);
    if (parent) {
        m_mainRect = parent->rect();
        m_mainPos = parent->pos();
    }
    setObjectName(QStringLiteral("RSignMainWidget"));
    setWindowTitle(tr("Sign in"));
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    setAttribute(Qt::WA_TranslucentBackground);
    m_ratio = Wendrill::displayRadio();
    // Written for ratio 1.0 and grown with the window on a wider screen. The
    // title bar's own rules: the window is a child of the meeting window,
    // whose sheet would otherwise give it the meeting title's look.
    setStyleSheet(Zq::RDaveVOView::scaledStyleSheet(
        QStringLiteral("QStackedWidget#stackedWidget_signMain{min-width:520px;"
                       "min-height:380px;background:white;}"
                       "QWidget{font-family:\"Microsoft YaHei\";}"
                       "#titlewidget #frameTitleBar{background:#E8E9EB;border:1px solid #DBDBDB;"
                       "border-top-left-radius:4px;border-top-right-radius:4px;}"
                       "#titlewidget QLabel#labelTitle{color:#333333;font-size:14px;"
                       "padding-left:0px;font-weight:normal;}"),
        m_ratio == 1.5f ? 1.5 : 1.0));
    m_title->setFixedHeight(static_cast<int>(32 * (m_ratio == 1.5f ? 1.5 : 1.0)));
    m_title->setWindowIconVisible(false);
    m_details->applyLanguage();
    m_title->setTitleText(tr("Sign in"));
    m_title->setMinButtonVisible(false);

    connect(m_title, &RNomalTitleBar::signal_min, this, &QWidget::showMinimized);
    connect(m_title, &RNomalTitleBar::signal_close, this, &QWidget::close);
    connect(m_details, &RSignDetailsWidget::signal_signReturn, this,
            &RSignMainWidget::slot_signReturn);
    connect(m_panel, &RSignProcessWidget::signal_LaunchSign, this,
            &RSignMainWidget::slot_LaunchSign);
    connect(m_panel, &RSignProcessWidget::signal_SignAddRequest, this,
            &RSignMainWidget::signal_getSignAddRequest);
    connect(m_panel, &RSignProcessWidget::signal_SignStopRequest, this,
            &RSignMainWidget::signal_getSignStopRequest);
    connect(m_panel, &RSignProcessWidget::signal_SignListRequest, this,
            &RSignMainWidget::signal_getSignListRequest);
    connect(m_panel, &RSignProcessWidget::signal_SignDetailRequest, this,
            &RSignMainWidget::slot_SignDetailRequest);
    connect(m_panel, &RSignProcessWidget::signal_SignStateRequest, this,
            &RSignMainWidget::signal_getSignStateRequest);
}

RSignMainWidget::~RSignMainWidget() = default;

int RSignMainWidget::currentPage() const
{
    return m_stack->currentIndex();
}

void RSignMainWidget::setMainWindowGeometry(int x, int y, const QRect &rect)
{
    m_mainPos = QPoint(x, y);
    m_mainRect = rect;
}

void RSignMainWidget::setIsChair(bool chair)
{
    m_chair = chair;
    m_panel->setIsChair(chair);
}

void RSignMainWidget::requestSignState()
{
    Q_EMIT signal_getSignStateRequest();
}

void RSignMainWidget::showCentred()
{
    if (!isHidden())
        return;
    showNormal();
    move(m_mainPos.x() + (m_mainRect.width() - width()) / 2,
         m_mainPos.y() + (m_mainRect.height() - height()) / 2);
}

void RSignMainWidget::updateSignState(const RSignStateInfo &state, bool show)
{
    if (show) {
        showCentred();
        raise();
        activateWindow();
    }
    m_stack->setCurrentIndex(PanelPage);
    if (state.status != QLatin1String("-1")) {
        m_panel->showPage(RSignProcessWidget::RunningPage);
        m_panel->setSignState(state);
    } else if (m_chair) {
        m_panel->showPage(RSignProcessWidget::LaunchPage);
    } else {
        m_panel->hideTabs();
        m_stack->setCurrentIndex(EmptyPage);
    }
    m_currentSignId = state.signId.toStdString();
}

void RSignMainWidget::showSignStartState(const rudvane::RSignSendStart &start)
{
    if (isHidden()) {
        showCentred();
        raise();
        activateWindow();
    }
    m_stack->setCurrentIndex(PanelPage);
    m_panel->showSignStartState(start);
}

void RSignMainWidget::updateSignStopState(const rudvane::RSignSendStop &)
{
    m_stack->setCurrentIndex(PanelPage);
    m_panel->showSignStopState();
}

void RSignMainWidget::updateSignStart(const rudvane::RResult &)
{
    m_panel->showPage(RSignProcessWidget::RunningPage);
}

void RSignMainWidget::updateSignAdd(const rudvane::RResult &result)
{
    m_panel->updateSignAdd(result);
}

void RSignMainWidget::updateSignStop(const rudvane::RResult &result)
{
    m_panel->setRecordsRequested(false);
    m_panel->slot_signDetails(QString::fromStdString(m_currentSignId));
    m_panel->updateSignStop(result);
}

void RSignMainWidget::updateSignList(const RSignRecordList &list)
{
    if (list.records.isEmpty()) {
        m_panel->showPage(RSignProcessWidget::NoRecordsPage);
        return;
    }
    if (m_panel->recordsRequested())
        m_panel->showPage(RSignProcessWidget::RecordsPage);
    m_panel->setSignList(list);
}

void RSignMainWidget::updateSignDetails(const QVector<RSignMember> &members)
{
    m_panel->stopLoading();
    m_stack->setCurrentIndex(DetailsPage);
    m_details->setSignDetails(members);
}

void RSignMainWidget::updateSignAddState(const rudvane::RSignSendAdd &)
{
    m_panel->refreshRecords();
    if (currentPage() == DetailsPage)
        m_panel->requestCurrentSignDetails();
}

void RSignMainWidget::slot_signReturn()
{
    m_stack->setCurrentIndex(PanelPage);
    m_panel->showPage(m_panel->recordsRequested() ? RSignProcessWidget::RecordsPage
                                                  : RSignProcessWidget::LaunchPage);
    m_panel->requestSignList();
}

void RSignMainWidget::slot_LaunchSign(rudvane::RRSignStartReOptions signStart)
{
    rudvane::RRSignStartReOptions options = signStart;
    Q_EMIT signal_getSignStartRequest(options);
    Q_EMIT signal_getSignStateRequest();
}

void RSignMainWidget::slot_SignDetailRequest(rudvane::RRSignDetailReOptions signDetail_t)
{
    rudvane::RRSignDetailReOptions options;
    options.daveVod = signDetail_t.daveVod;
    options.platformId = signDetail_t.platformId;
    options.signId = signDetail_t.signId;
    Q_EMIT signal_getSignDetailRequest(options);
}
