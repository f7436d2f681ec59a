/*
 * Builds a small form by hand and lets its buttons drive the player window and the message
 * handling. Button clicks reach their slots by object name, so names and slots must agree. The
 * list box is the working copy of a playlist: adding a file edits its text, and the reset button
 * sends the text to the window and plays it. The window pointer is set after construction and may
 * be null; this class does not own it.
 */
#include "programs/player/MediaPlayerTestWidget.h"

#include "programs/player/MediaPlayerWidget.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Local addresses only: the dialog never reaches out to the internet.
const char *const kSamples[] = {
    "http://127.0.0.1:8080/sample1.mp4",  "http://127.0.0.1:8080/sample2.mp4",
    "http://127.0.0.1:8080/sample3.mp4",  "https://127.0.0.1:8443/sample4.mp4",
    "https://127.0.0.1:8443/sample5.mp4", "https://127.0.0.1:8443/sample6.mp4",
};

} // namespace

MediaPlayerTestWidget::MediaPlayerTestWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("MediaPlayerTestWidget");
    resize(551, 408);
    setWindowTitle("Form");
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    auto *row1 = new QHBoxLayout();
    m_name = new QLineEdit(this);
    m_name->setObjectName("lineEdit");
    auto *btnName = new QPushButton(QString::fromUtf8("设置名字"), this);
    btnName->setObjectName("btnName");
    row1->addWidget(m_name);
    row1->addWidget(btnName);
    outer->addLayout(row1);
    auto *row2 = new QHBoxLayout();
    m_send = new QLineEdit(this);
    m_send->setObjectName("lineEditSend");
    auto *btnSend = new QPushButton("send", this);
    btnSend->setObjectName("btnSend");
    row2->addWidget(m_send);
    row2->addWidget(btnSend);
    outer->addLayout(row2);
    m_ipc = new QTextEdit(this);
    m_ipc->setObjectName("textEditIPC");
    m_ipc->setReadOnly(true);
    outer->addWidget(m_ipc);
    auto *column = new QVBoxLayout();
    m_count = new QLabel(this);
    m_count->setObjectName("label");
    m_list = new QTextEdit(this);
    m_list->setObjectName("textEdit");
    m_list->setReadOnly(false);
    for (const char *sample : kSamples)
        m_list->append(QString::fromLatin1(sample));
    auto *row3 = new QHBoxLayout();
    row3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *btnReset = new QPushButton(QString::fromUtf8("重新列表"), this);
    btnReset->setObjectName("btnReset");
    auto *btnAdd = new QPushButton(QString::fromUtf8("添加文件"), this);
    btnAdd->setObjectName("btnAddFile");
    row3->addWidget(btnReset);
    row3->addWidget(btnAdd);
    row3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(m_count);
    column->addWidget(m_list);
    column->addLayout(row3);
    outer->addLayout(column);
    // Finds the children by object name and connects the slots named after them, for example
    // btnAddFile to on_btnAddFile_clicked. It must come last, when the buttons exist and are
    // named; a renamed button would lose its slot.
    QMetaObject::connectSlotsByName(this);
}

void MediaPlayerTestWidget::appendIpcText(const QString &text)
{
    m_ipc->append(text);
}

void MediaPlayerTestWidget::on_btnReset_clicked()
{
    if (!m_playerWidget)
        return;
    m_playerWidget->stop();
    // Each line is one entry. Blank lines stay in parts and in the count shown, while setPlayList
    // leaves them out of the playlist.
    const QStringList parts = m_list->toPlainText().split('\n', Qt::KeepEmptyParts);
    m_playerWidget->setPlayList(parts.toVector());
    m_playerWidget->play();
    m_count->setText(QString("list count: %1").arg(parts.size()));
}

void MediaPlayerTestWidget::on_btnAddFile_clicked()
{
    // A cancelled dialog returns an empty path, which adds nothing. The playlist itself changes at
    // the next reset.
    const QString path = QFileDialog::getOpenFileName(nullptr, QString(), QString(), QString());
    if (!path.isEmpty() && path.contains(".mp4"))
        m_list->append(path);
}

void MediaPlayerTestWidget::on_btnName_clicked()
{
    if (m_playerWidget)
        m_playerWidget->setListName(m_name->text());
}

void MediaPlayerTestWidget::on_btnSend_clicked()
{
    // Sent as typed: the receiver decodes it like channel text.
    emit signal_sendMessage(m_send->text());
}
