/*
 * Builds a frameless dialog with a title, a message, an optional note and two buttons, and lets
 * the user drag it with the mouse. The constructor places two fixed panes, one above the other,
 * and fills each through layouts, with sizes scaled by the display ratio read once at the start.
 * The buttons lead to slots that close the dialog, and closing also deletes it. The mouse handlers
 * share m_dragging and m_dragOffset, which the press sets up and the release ends.
 */
#include "meetingui/mainwindow/RMessageBox.h"

#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {
int scaled(int value, float ratio)
{
    return static_cast<int>(value * ratio);
}
} // namespace

RMessageBox::RMessageBox(QWidget *parent, const QString &title, const QString &message,
                         const QString &note, const QString &cancelText, const QString &okText)
    : QDialog(parent)
    , m_ratio(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("RMessageBox"));
    setWindowTitle(tr("Dialog"));
    const float r = m_ratio;

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("msgbox_titlebar"));
    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("msgbox_bottom"));
    m_title = new QLabel(title, m_titleBar);
    m_title->setObjectName(QStringLiteral("window_title"));
    // Plain text keeps QLabel from detecting rich text: a title or message holding "<b>" is shown
    // as typed, not rendered.
    m_title->setTextFormat(Qt::PlainText);
    m_close = new QToolButton(m_titleBar);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_message = new QLabel(message, m_bottom);
    m_message->setObjectName(QStringLiteral("msg_label"));
    m_message->setTextFormat(Qt::PlainText);
    m_note = new QLabel(note, m_bottom);
    m_note->setObjectName(QStringLiteral("msg_note"));
    m_note->setTextFormat(Qt::PlainText);
    m_cancel = new QPushButton(cancelText, m_bottom);
    m_cancel->setObjectName(QStringLiteral("btn_cancel"));
    m_ok = new QPushButton(okText, m_bottom);
    m_ok->setObjectName(QStringLiteral("btn_ok"));
    connect(m_close, &QToolButton::clicked, this, &RMessageBox::on_close_button);
    connect(m_cancel, &QPushButton::clicked, this, &RMessageBox::on_left_button);
    connect(m_ok, &QPushButton::clicked, this, &RMessageBox::on_right_button);

    RWindow::setFramelessWindowHint(this);
    RWindow::setPopupFlag(this);
    // Closing deletes the object, so it must be made with new, and a caller must not touch its
    // pointer once the dialog has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    // The panes split the height as 30 + 130 = 160. Each product is cut to an int on its own: at
    // ratio 1.25 the dialog is 200 high, the title pane 37 and the bottom pane 162, so one pixel
    // row stays uncovered.
    setFixedSize(scaled(400, r), scaled(160, r));

    m_titleBar->setGeometry(0, 0, scaled(400, r), scaled(30, r));
    m_titleLayout = new QHBoxLayout(m_titleBar);
    m_titleLayout->setContentsMargins(scaled(15, r), 0, 0, 0);
    m_titleLayout->setSpacing(scaled(12, r));
    m_titleLayout->addSpacing(0);
    m_titleLayout->addWidget(m_title, 0, Qt::AlignVCenter);
    m_titleLayout->addStretch();
    m_titleLayout->addWidget(m_close, 0, Qt::AlignVCenter);
    m_titleLayout->addSpacing(0);

    m_bottom->setGeometry(0, scaled(30, r), scaled(400, r), scaled(130, r));
    m_cancel->setFixedSize(scaled(80, r), scaled(28, r));
    m_ok->setFixedSize(scaled(80, r), scaled(28, r));
    // Made without a parent; addLayout further down hands it to m_bottomLayout, which then owns
    // it.
    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->addStretch();
    m_buttonLayout->addWidget(m_cancel);
    m_buttonLayout->addSpacing(scaled(20, r));
    m_buttonLayout->addWidget(m_ok);
    m_buttonLayout->addSpacing(scaled(21, r));

    for (QLabel *label : {m_message, m_note}) {
        label->setAlignment(Qt::AlignLeft);
        label->setFixedWidth(scaled(360, r));
        label->setWordWrap(true);
    }
    m_textLayout = new QVBoxLayout;
    m_textLayout->setContentsMargins(0, 0, 0, 0);
    if (note.isEmpty()) {
        // Without a note the label is hidden and not laid out, and the message starts 20 units
        // down instead of 10.
        m_note->hide();
        m_textLayout->addSpacing(scaled(20, r));
        m_textLayout->addWidget(m_message, 0, Qt::AlignHCenter);
    } else {
        m_textLayout->addSpacing(scaled(10, r));
        m_textLayout->addWidget(m_message, 0, Qt::AlignHCenter);
        m_textLayout->addSpacing(scaled(2, r));
        m_textLayout->addWidget(m_note, 0, Qt::AlignHCenter);
    }
    m_bottomLayout = new QVBoxLayout(m_bottom);
    m_bottomLayout->setSpacing(0);
    m_bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_bottomLayout->addLayout(m_textLayout);
    m_bottomLayout->addStretch();
    m_bottomLayout->addLayout(m_buttonLayout);
    m_bottomLayout->addSpacing(scaled(20, r));
}

RMessageBox::~RMessageBox() = default;

void RMessageBox::on_close_button()
{
    // done sets the result to 3 and hides the dialog. The close after it finds the dialog hidden,
    // so it does not reject and the 3 stands.
    done(3);
    close();
}

void RMessageBox::on_left_button()
{
    close();
}

void RMessageBox::on_right_button()
{
    close();
}

void RMessageBox::mousePressEvent(QMouseEvent *event)
{
    m_dragging = true;
    // The offset runs from the dialog's corner to the cursor: a press at (500, 300) on a dialog at
    // (400, 250) stores (100, 50), and a move to (520, 310) then asks for (420, 260).
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void RMessageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && event->buttons() != Qt::NoButton) {
        const QPoint to = event->globalPos() - m_dragOffset;
        if (to.manhattanLength() > QApplication::startDragDistance()) {
            move(to);
            // Taken again from the real position, in case the window system did not place the
            // dialog exactly where asked.
            m_dragOffset = event->globalPos() - pos();
        }
    }
    QDialog::mouseMoveEvent(event);
}

void RMessageBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace Zq::RDaveVOView
