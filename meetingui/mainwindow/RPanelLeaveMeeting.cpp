/*
 * Builds a frameless, application-modal dialog whose buttons are shown, hidden and captioned
 * according to a numeric face. The constructor creates all the widgets once and leaves the title
 * blank, so setLeaveType has to pick a face before the panel is shown. The buttons, the close
 * cross and Escape all end in signal_leaveResult, after which the panel is hidden. m_type, stored
 * by setLeaveType, decides whether closing or Escape may count as a cancel. The panel has no title
 * bar to hold, so the mouse handlers let the user drag it by its own surface.
 */
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"

#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

// The order matters: named children first, then the by-name connections, then m_scale, which the
// later pixel sizes are multiplied by.
RPanelLeaveMeeting::RPanelLeaveMeeting(QWidget *parent)
    : QDialog(parent)
{
    // Registered under the exact name the signal declares, so that a queued connection, which
    // looks the type up by name, can carry the flag.
    qRegisterMetaType<eResultFlag>("Zq::RDaveVOView::RPanelLeaveMeeting::eResultFlag");
    setObjectName(QStringLiteral("RPanelLeaveMeeting"));
    setWindowTitle(QStringLiteral("Form"));
    resize(642, 500);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    mainLayout->addWidget(frame);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *box = new QWidget(frame);
    box->setObjectName(QStringLiteral("confirmBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    frameLayout->addWidget(box);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(30);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    auto *head = new QHBoxLayout;
    head->setContentsMargins(20, -1, -1, -1);
    m_title = new QLabel(box);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    auto *titleColumn = new QVBoxLayout;
    // The stretch above the title pushes it to the foot of its column; the cross has its stretch
    // below and stays at the top.
    titleColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    titleColumn->addWidget(m_title);
    head->addLayout(titleColumn);
    head->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close = new QPushButton(box);
    m_close->setObjectName(QStringLiteral("closeButton"));
    auto *closeColumn = new QVBoxLayout;
    closeColumn->addWidget(m_close);
    closeColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    head->addLayout(closeColumn);
    boxLayout->addLayout(head);
    auto *body = new QVBoxLayout;
    body->setSpacing(20);
    body->setContentsMargins(20, -1, 21, 23);
    m_tip = new QLabel(box);
    m_tip->setObjectName(QStringLiteral("tipLabel"));
    // The faces' tips are longer than the fixed panel is wide in either
    // language: they wrap rather than lose their ends.
    m_tip->setWordWrap(true);
    // The form's own texts, in the form's context.
    m_tip->setText(QCoreApplication::translate("RPanelLeaveMeeting",
                                               "如果您不想中断会议，请在离开前指定一个主持人"));
    body->addWidget(m_tip);
    m_feedbackTitle = new QLabel(tr("Please feedback information here:"), box);
    m_feedbackTitle->setObjectName(QStringLiteral("feedbackTitle"));
    m_feedbackText = new QTextEdit(box);
    m_feedbackText->setObjectName(QStringLiteral("feedbackTextEdit"));
    m_feedbackText->setAcceptRichText(false);
    m_feedbackText->setPlaceholderText(
        tr("Maybe we can not respond to your feedback immediately ,but the information provided "
           "by you will be very helpful to improve our service"));
    m_feedbackCheckbox = new QCheckBox(tr("I want to give feedback"), box);
    m_feedbackCheckbox->setObjectName(QStringLiteral("feedbackCheckbox"));
    body->addWidget(m_feedbackTitle);
    body->addWidget(m_feedbackText);
    body->addWidget(m_feedbackCheckbox);
    body->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // These captions are looked up in the context "RPanelLeaveMeeting", while tr() in this class
    // uses the namespace-qualified name. Swapping one for the other makes existing translations go
    // unfound.
    auto make = [box, buttons](const char *name, const char *text) {
        auto *b = new QPushButton(QCoreApplication::translate("RPanelLeaveMeeting", text), box);
        b->setObjectName(QLatin1String(name));
        // Push buttons inside a QDialog are auto-default; without this, Enter could press one of
        // the choices.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    // The lambda sees only a variable, so the literal is marked here for the translation tools to
    // collect.
    m_end = make("endmeeting", QT_TRANSLATE_NOOP("RPanelLeaveMeeting", "结束会议"));
    m_leave = make("leavemeeting", QT_TRANSLATE_NOOP("RPanelLeaveMeeting", "离开会议"));
    m_cancel = make("cancelmeet", QT_TRANSLATE_NOOP("RPanelLeaveMeeting", "取消"));
    m_leave2 = make("leavemeeting2", QT_TRANSLATE_NOOP("RPanelLeaveMeeting", "离开会议"));
    m_rejoin = make("rejoinmeeting", QT_TRANSLATE_NOOP("RPanelLeaveMeeting", "重新入会"));
    body->addLayout(buttons);
    boxLayout->addLayout(body);
    // Wires the on_<objectName>_<signal> slots, so the children must already exist and carry their
    // names. Renaming "endmeeting", for instance, silently detaches on_endmeeting_clicked.
    QMetaObject::connectSlotsByName(this);

    m_scale = displayRadio();
    // Modal for the window, top-most and frameless; managed by the window
    // manager like any dialog (never bypassing it).
    setWindowModality(Qt::ApplicationModal);
    RWindow::setWindowStaysOnTopHint(this);
    RWindow::setFramelessWindowHint(this);
    // Needs the feedback widgets built. It also takes 160 off the initial height, 500 to 340,
    // until setLeaveType fixes the face's own size.
    resetFeedback();
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Connected by hand because the button is named "cancelmeet", which on_cancel_clicked does not
    // match by name.
    connect(m_cancel, &QPushButton::clicked, this, &RPanelLeaveMeeting::on_cancel_clicked);
    for (QPushButton *b : {m_close, m_end, m_leave, m_cancel}) {
        b->installEventFilter(this);
        b->setAccessibleName(b->objectName());
    }
    // The close cross is the icon set's, in the title bar's grey and the
    // home window's blue under the pointer; the sheet gives it no picture.
    {
        // Sizes are truncated to whole pixels: at a scale of 1.25 the glyph is 20 by 20 and the
        // button 40 by 35.
        const QSize glyph(static_cast<int>(16 * m_scale), static_cast<int>(16 * m_scale));
        RSkinIcon::Colours colours;
        colours.normal = QColor(0x63, 0x65, 0x6A);
        colours.active = QColor(0x25, 0x76, 0xFF);
        m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), glyph, colours));
        m_close->setIconSize(glyph);
        m_close->setFixedSize(static_cast<int>(32 * m_scale), static_cast<int>(28 * m_scale));
        m_close->setFlat(true);
        m_close->setFocusPolicy(Qt::NoFocus);
    }
    m_tip->setMinimumHeight(static_cast<int>(40 * m_scale));
    m_feedbackCheckbox->hide();
    m_rejoin->hide();
    m_leave2->hide();
}

RPanelLeaveMeeting::~RPanelLeaveMeeting() = default;

// Showing a child here does not open the panel; it only decides what appears once the panel itself
// is shown. Sizes are absolute, so they replace any height the feedback box had added.
void RPanelLeaveMeeting::setLeaveType(const int &type)
{
    const float s = m_scale;
    switch (type) {
    case 2:
        for (QWidget *w : {m_cancel, m_close, m_leave})
            w->show();
        for (QWidget *w : {m_end, m_rejoin, m_leave2})
            w->hide();
        setFixedSize(static_cast<int>(400 * s), static_cast<int>(180 * s));
        m_title->setText(tr("Leave the meeting"));
        m_tip->setText(tr("Do you want to leave the meeting?"));
        break;
    case 3:
        for (QWidget *w : {m_cancel, m_close, m_leave, m_end})
            w->show();
        for (QWidget *w : {m_rejoin, m_leave2})
            w->hide();
        setFixedSize(static_cast<int>(400 * s), static_cast<int>(180 * s));
        m_title->setText(tr("Leave or end the meeting?"));
        m_tip->setText(tr("If you do not want to interrupt the meeting, please designate a "
                          "moderator before you leave"));
        m_tip->adjustSize();
        break;
    case 4:
        for (QWidget *w : {m_rejoin, m_leave2})
            w->show();
        // With cancel and the cross hidden, reject() and closeEvent() must refuse as well, or the
        // face could still be dismissed.
        for (QWidget *w : {m_close, m_leave, m_end, m_cancel})
            w->hide();
        // At a scale of 1.25 this gives 450 by 217, the half pixel being dropped.
        setFixedSize(static_cast<int>(360 * s), static_cast<int>(174 * s));
        m_title->setText(tr("Tips"));
        m_tip->setText(tr("The connection service is abnormal. Please try to join again or try "
                          "again later"));
        m_tip->adjustSize();
        break;
    default:
        // Returns before m_type is stored, so an unknown value keeps the current face and its
        // closing rules.
        return;
    }
    m_type = type;
}

void RPanelLeaveMeeting::resetFeedback()
{
    // Matches the 160 that the checkbox slot adds to or takes from the panel's height; change them
    // together.
    m_feedbackText->setFixedHeight(160);
    m_feedbackCheckbox->setChecked(false);
    // Clearing a box that is already clear emits no stateChanged, so the slot is called directly
    // to hide the editor.
    on_feedbackCheckbox_stateChanged(0);
}

// Searches by object name, so "cancelmeet" finds the cancel button and "cancel" returns null.
QPushButton *RPanelLeaveMeeting::button(const char *objectName) const
{
    return findChild<QPushButton *>(QLatin1String(objectName));
}

QString RPanelLeaveMeeting::titleText() const
{
    return m_title->text();
}

QString RPanelLeaveMeeting::tipText() const
{
    return m_tip->text();
}

void RPanelLeaveMeeting::on_endmeeting_clicked()
{
    // Hidden before the signal, so directly connected slots run with the panel already off the
    // screen.
    hide();
    Q_EMIT signal_leaveResult(eEnd);
}

void RPanelLeaveMeeting::on_leavemeeting_clicked()
{
    hide();
    Q_EMIT signal_leaveResult(eLeave);
}

void RPanelLeaveMeeting::on_leavemeeting2_clicked()
{
    // Here the signal goes first and hide() still runs on this object afterwards, so a directly
    // connected slot must not delete the panel.
    Q_EMIT signal_leaveResult(eLeave);
    hide();
}

void RPanelLeaveMeeting::on_rejoinmeeting_clicked()
{
    Q_EMIT signal_leaveResult(eRejoin);
    hide();
}

void RPanelLeaveMeeting::on_cancel_clicked()
{
    Q_EMIT signal_leaveResult(eCancel);
    hide();
}

// The height change is relative to the current one: a 180-pixel face grows to 340 when ticked and
// returns to 180 when cleared. The lower bound of 0 keeps a short panel from being given a
// negative height.
void RPanelLeaveMeeting::on_feedbackCheckbox_stateChanged(int state)
{
    if (state == Qt::Checked) {
        m_feedbackText->show();
        m_feedbackTitle->show();
        setFixedSize(width(), height() + 160);
    } else if (state == Qt::Unchecked) {
        m_feedbackText->hide();
        m_feedbackTitle->hide();
        setFixedSize(width(), qMax(0, height() - 160));
    }
}

// QDialog::reject() is not called, so rejected() and finished() are not emitted; listeners have
// only signal_leaveResult. A hidden panel reports nothing.
void RPanelLeaveMeeting::reject()
{
    if (m_type == 4)
        return;
    if (!isVisible())
        return;
    Q_EMIT signal_leaveResult(eCancel);
    hide();
}

// Reached from the cross, through close(), and from the window manager.
void RPanelLeaveMeeting::closeEvent(QCloseEvent *event)
{
    // The connection-lost face offers leave or rejoin only.
    if (m_type == 4) {
        event->ignore();
        return;
    }
    // One cancel result: QDialog's own close handling would reject, and
    // rejecting reports a cancel of its own.
    Q_EMIT signal_leaveResult(eCancel);
    // Acceptance lets close() hide the panel, so no hide() is needed here.
    event->accept();
}

// Returning true ends the move at the button, so it is not passed up to the panel's
// mouseMoveEvent.
bool RPanelLeaveMeeting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const QString name = watched->objectName();
        if (name == QLatin1String("closeButton") || name == QLatin1String("endmeeting") ||
            name == QLatin1String("leavemeeting") || name == QLatin1String("cancelmeet"))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RPanelLeaveMeeting::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Keeps the vector from pointer to window corner: a corner at (300, 200) pressed at (350,
        // 210) gives (-50, -10), and moving the pointer to (400, 260) puts the corner at (350,
        // 250). Global positions are used because local ones shift as the window moves.
        m_dragOffset = pos() - event->globalPos();
    }
    QDialog::mousePressEvent(event);
}

void RPanelLeaveMeeting::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() + m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void RPanelLeaveMeeting::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the left button ends the drag, as only it starts one.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace Zq::RDaveVOView
