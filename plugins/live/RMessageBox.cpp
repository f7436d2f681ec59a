#include "plugins/live/RMessageBox.h"

#include "foundation/ui/UiHelpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Lives {

RMessageBox::RMessageBox(QWidget *parent, const QString &title, const QString &text,
                         const QString &note, const QString &buttonText)
    : QDialog(parent)
    , m_titleText(title)
    , m_text(text)
    , m_noteText(note)
    , m_buttonText(buttonText)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RMessageBox"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    m_ratio = Lomadex::displayRadio();
    const auto s = [this](int v) { return int(v * m_ratio); };

    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("msgbox_titlebar"));
    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("msgbox_bottom"));
    m_title = new QLabel(titleBar);
    m_title->setObjectName(QStringLiteral("window_title"));
    m_close = new QToolButton(titleBar);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_message = new QLabel(bottom);
    m_message->setObjectName(QStringLiteral("msg_label"));
    m_note = new QLabel(bottom);
    m_button = new QPushButton(bottom);
    m_button->setObjectName(QStringLiteral("btn_cancel"));
    connect(m_close, &QToolButton::clicked, this, &RMessageBox::on_close_button);
    connect(m_button, &QPushButton::clicked, this, &RMessageBox::on_left_button);

    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::Popup);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("RMessageBox"));
    setFixedSize(s(480), s(160));

    titleBar->setGeometry(0, 0, s(480), s(30));
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(s(15), 0, 0, 0);
    titleRow->addSpacing(0);
    titleRow->setSpacing(s(12));
    titleRow->addWidget(m_title, 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    titleRow->addWidget(m_close, 0, Qt::AlignVCenter);
    titleRow->addSpacing(0);
    m_title->setText(m_titleText);

    bottom->setGeometry(0, s(30), s(480), s(130));
    auto *column = new QVBoxLayout(bottom);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(0);
    auto *block = new QVBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    m_message->setAlignment(Qt::AlignLeft);
    m_message->setFixedSize(s(440), s(80));
    m_message->setWordWrap(true);
    m_message->setText(m_text);
    if (m_noteText.isEmpty()) {
        block->addSpacing(s(20));
        block->addWidget(m_message, 0, Qt::AlignHCenter);
        m_note->hide();
    } else {
        block->addSpacing(s(10));
        block->addWidget(m_message, 0, Qt::AlignHCenter);
        block->addSpacing(s(2));
        m_note->setObjectName(QStringLiteral("msg_note"));
        m_note->setText(m_noteText);
        m_note->setAlignment(Qt::AlignLeft);
        m_note->setFixedWidth(s(440));
        m_note->setWordWrap(true);
        block->addWidget(m_note, 0, Qt::AlignHCenter);
        block->addSpacing(s(2));
        connect(m_note, &QLabel::linkActivated, this, &RMessageBox::closeWidget);
    }
    column->addLayout(block);
    column->addStretch(1);
    auto *buttonRow = new QHBoxLayout;
    m_button->setFixedSize(s(80), s(28));
    m_button->setText(m_buttonText);
    buttonRow->addWidget(m_button, 0, Qt::AlignHCenter);
    column->addLayout(buttonRow);
    column->addSpacing(s(20));
}

RMessageBox::~RMessageBox() = default;

void RMessageBox::on_close_button()
{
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
    QDesktopServices::openUrl(QUrl(strText));
    close();
}

void RMessageBox::mousePressEvent(QMouseEvent *event)
{
    m_dragging = true;
    m_offset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void RMessageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && event->buttons() != Qt::NoButton) {
        const QPoint target = event->globalPos() - m_offset;
        if (target.manhattanLength() > QApplication::startDragDistance()) {
            move(target);
            m_offset = event->globalPos() - pos();
        }
    }
    QDialog::mouseMoveEvent(event);
}

void RMessageBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace Lives
