/*
 * Builds a frameless message box in one of two forms: a question with two buttons, or a notice
 * with one button and a note that may carry a link. Both constructors only pick a Form and hand it
 * to build(), which creates the widgets, connects them and lays them out at the display ratio.
 * Each button's slot ends in close(), as does a click on the note's link, and closing deletes the
 * box. The mouse handlers move the box, as it has no system title bar to drag.
 */
#include "platform/guikit/RMessageBox.h"

#include "platform/guikit/RWindow.h"
#include "platform/system/RDisplayScale.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// What tells the two forms apart; sizes before the display ratio.
struct RMessageBox::Form
{
    int width;
    // Centred in the box, the text keeps 20 on either side in both forms: (400 - 360) / 2 and (480
    // - 440) / 2.
    int textWidth;
    int messageHeight; // 0: as tall as the text needs
    bool twoButtons;
    // Makes the note rich text and connects its link; otherwise markup in the note appears as
    // typed.
    bool linkInNote;
};

RMessageBox::RMessageBox(QWidget *parent, const QString &title, const QString &message,
                         const QString &note, const QString &cancelText, const QString &okText)
    : QDialog(parent)
    , m_ratio(Zq::displayRadio())
{
    build(Form{400, 360, 0, true, false}, title, message, note, cancelText, okText);
}

RMessageBox::RMessageBox(QWidget *parent, const QString &title, const QString &message,
                         const QString &note, const QString &buttonText)
    : QDialog(parent)
    , m_ratio(Zq::displayRadio())
{
    // The single button takes the place of the cancel button, so its text goes in as cancelText.
    // The empty okText is not used, as this form makes no second button.
    build(Form{480, 440, 80, false, true}, title, message, note, buttonText, QString());
}

RMessageBox::~RMessageBox() = default;

void RMessageBox::build(const Form &form, const QString &title, const QString &message,
                        const QString &note, const QString &cancelText, const QString &okText)
{
    setObjectName(QStringLiteral("RMessageBox"));
    setWindowTitle(tr("Dialog"));
    // Scales a base length and drops the fraction: at ratio 1.25 the title bar's 30 becomes 37.
    const auto s = [this](int value) { return static_cast<int>(value * m_ratio); };

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("msgbox_titlebar"));
    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("msgbox_bottom"));
    m_title = new QLabel(title, m_titleBar);
    m_title->setObjectName(QStringLiteral("window_title"));
    m_title->setTextFormat(Qt::PlainText);
    m_close = new QToolButton(m_titleBar);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_message = new QLabel(message, m_bottom);
    m_message->setObjectName(QStringLiteral("msg_label"));
    m_message->setTextFormat(Qt::PlainText);
    m_note = new QLabel(note, m_bottom);
    m_note->setObjectName(QStringLiteral("msg_note"));
    // Only the notice's note is written by us to carry a link.
    m_note->setTextFormat(form.linkInNote ? Qt::RichText : Qt::PlainText);
    m_cancel = new QPushButton(cancelText, m_bottom);
    m_cancel->setObjectName(QStringLiteral("btn_cancel"));
    connect(m_close, &QToolButton::clicked, this, &RMessageBox::on_close_button);
    connect(m_cancel, &QPushButton::clicked, this, &RMessageBox::on_left_button);
    if (form.twoButtons) {
        m_ok = new QPushButton(okText, m_bottom);
        m_ok->setObjectName(QStringLiteral("btn_ok"));
        connect(m_ok, &QPushButton::clicked, this, &RMessageBox::on_right_button);
    }
    // QLabel does not open links by itself unless told to, so a click only reaches closeWidget().
    if (form.linkInNote)
        connect(m_note, &QLabel::linkActivated, this, &RMessageBox::closeWidget);

    RWindow::setFramelessWindowHint(this);
    RWindow::setPopupFlag(this);
    // The box must be created with new, and its pointer must not be used once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    RWindow::setTranslucentWhenComposited(this);
    setFixedSize(s(form.width), s(160));

    // The title bar and the area below it are placed by hand and share the height: 30 + 130 = 160
    // before scaling. Layouts work only inside each of them.
    m_titleBar->setGeometry(0, 0, s(form.width), s(30));
    m_titleLayout = new QHBoxLayout(m_titleBar);
    m_titleLayout->setContentsMargins(s(15), 0, 0, 0);
    m_titleLayout->setSpacing(s(12));
    m_titleLayout->addSpacing(0);
    m_titleLayout->addWidget(m_title, 0, Qt::AlignVCenter);
    m_titleLayout->addStretch();
    m_titleLayout->addWidget(m_close, 0, Qt::AlignVCenter);
    m_titleLayout->addSpacing(0);

    m_bottom->setGeometry(0, s(30), s(form.width), s(130));
    m_buttonLayout = new QHBoxLayout;
    m_cancel->setFixedSize(s(80), s(28));
    if (m_ok) {
        m_ok->setFixedSize(s(80), s(28));
        // The stretch pushes the pair to the right. At ratio 1 the buttons and gaps take 80 + 20 +
        // 80 + 21 = 201 of 400, so the left one starts at 199.
        m_buttonLayout->addStretch();
        m_buttonLayout->addWidget(m_cancel);
        m_buttonLayout->addSpacing(s(20));
        m_buttonLayout->addWidget(m_ok);
        m_buttonLayout->addSpacing(s(21));
    } else {
        m_buttonLayout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    }

    for (QLabel *label : {m_message, m_note}) {
        label->setAlignment(Qt::AlignLeft);
        label->setFixedWidth(s(form.textWidth));
        label->setWordWrap(true);
    }
    // A height of 0 leaves the label to its word-wrapped text.
    if (form.messageHeight > 0)
        m_message->setFixedHeight(s(form.messageHeight));
    m_textLayout = new QVBoxLayout;
    m_textLayout->setContentsMargins(0, 0, 0, 0);
    // Without a note the message starts lower, at 20 instead of 10, and the hidden label never
    // enters the layout.
    if (note.isEmpty()) {
        m_note->hide();
        m_textLayout->addSpacing(s(20));
        m_textLayout->addWidget(m_message, 0, Qt::AlignHCenter);
    } else {
        m_textLayout->addSpacing(s(10));
        m_textLayout->addWidget(m_message, 0, Qt::AlignHCenter);
        m_textLayout->addSpacing(s(2));
        m_textLayout->addWidget(m_note, 0, Qt::AlignHCenter);
        if (form.linkInNote)
            m_textLayout->addSpacing(s(2));
    }
    m_bottomLayout = new QVBoxLayout(m_bottom);
    m_bottomLayout->setSpacing(0);
    m_bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_bottomLayout->addLayout(m_textLayout);
    m_bottomLayout->addStretch();
    m_bottomLayout->addLayout(m_buttonLayout);
    m_bottomLayout->addSpacing(s(20));
}

void RMessageBox::on_close_button()
{
    // Sets the result to 3 and hides the box. The order matters: close() on a box still visible
    // would reject it with result 0, but on a hidden one it leaves the 3 alone.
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

void RMessageBox::closeWidget(QString strText)
{
    // The note's text may come from elsewhere (a server's message, a translation): only a web
    // page goes to the browser, never a file, a program or another handler's scheme.
    const QUrl url(strText, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host is checked as well, because a text such as "http:page" has an accepted scheme but
    // names no site. A refused link is only logged.
    if (url.isValid() && !url.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        QDesktopServices::openUrl(url);
    else
        qWarning() << "RMessageBox: not opening a link that is not a web address:" << strText;
    // The box closes whether or not the link was opened.
    close();
}

void RMessageBox::mousePressEvent(QMouseEvent *event)
{
    m_dragging = true;
    // Where the pointer is within the box. With the box at (400, 250) and a press at (500, 300)
    // this is (100, 50); a pointer at (520, 310) then asks for the box at (420, 260). Presses on
    // the title bar's ground arrive here too, as plain widgets pass them on to their parent, while
    // the buttons keep theirs.
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void RMessageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && event->buttons() != Qt::NoButton) {
        const QPoint to = event->globalPos() - m_dragOffset;
        if (to.manhattanLength() > QApplication::startDragDistance()) {
            move(to);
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
