/*
 * Asks the user for one line of text in a fixed-size dialog whose widgets, layout and style sheet
 * are all built in the constructor. The setters then fill in the texts and limit what may be
 * typed. The two buttons emit their own signal first and end the dialog after it, so listeners run
 * before exec() returns. The entered text stays in the field, where text() reads it afterwards.
 */
#include "platform/guikit/RInputDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

RInputDialog::RInputDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("RInputDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(400, 200);
    setStyleSheet(QStringLiteral(
        "#RInputDialog{background:#FFFFFF;border:1px solid #E2E3E5;border-radius:6px;}"
        "#inputTitle{font-size:16px;color:#2D2F33;font-weight:bold;}"
        "QLineEdit{border:1px solid #D4D5D8;border-radius:4px;padding:0 12px;font-size:14px;"
        "min-height:38px;}"
        "QLineEdit:focus{border-color:#2668FD;}"
        "#inputOk{background:#2668FD;color:#FFFFFF;border:none;border-radius:4px;font-size:14px;"
        "min-width:96px;min-height:34px;}"
        "#inputOk:hover{background:#3674FF;}"
        "#inputClose{border:none;color:#909399;font-size:14px;}"));
    auto *layout = new QVBoxLayout(this);
    // The right margin is narrower so that the close button sits near the edge. The field and OK
    // rows add 10 of their own: 14 + 10 = 24, the same as on the left.
    layout->setContentsMargins(24, 14, 14, 20);
    auto *top = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("inputTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_close = new QPushButton(QStringLiteral("\u2715"), this);
    m_close->setObjectName(QStringLiteral("inputClose"));
    m_close->setFixedSize(24, 24);
    top->addWidget(m_title);
    top->addStretch(1);
    top->addWidget(m_close);
    layout->addLayout(top);
    layout->addSpacing(12);
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("inputTip"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->hide();
    layout->addWidget(m_tip);
    auto *fieldRow = new QHBoxLayout;
    fieldRow->setContentsMargins(0, 0, 10, 0);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("inputEdit"));
    fieldRow->addWidget(m_edit);
    layout->addLayout(fieldRow);
    layout->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 10, 0);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("inputOk"));
    // Return in the field presses this button.
    m_ok->setDefault(true);
    bottom->addStretch(1);
    bottom->addWidget(m_ok);
    layout->addLayout(bottom);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // Read before the signal, since a listener may change the field. With an empty field the
        // signal still goes out, but the dialog stays open.
        const bool typed = !m_edit->text().isEmpty();
        Q_EMIT okButtonClicked();
        if (typed)
            accept();
    });
    connect(m_close, &QPushButton::clicked, this, [this] {
        Q_EMIT closeButtonClicked();
        reject();
    });
}

void RInputDialog::setLineEditEchoMode()
{
    // Only the display changes: text() still returns the characters as typed.
    m_edit->setEchoMode(QLineEdit::Password);
}

void RInputDialog::setTitleText(const QString &text)
{
    m_title->setText(text);
}

void RInputDialog::setPlaceholderText(const QString &text)
{
    m_edit->setPlaceholderText(text);
}

void RInputDialog::setokBtnText(const QString &text)
{
    m_ok->setText(text);
}

QString RInputDialog::text() const
{
    return m_edit->text();
}

void RInputDialog::setText(const QString &text)
{
    m_edit->setText(text);
}

void RInputDialog::setTipText(const QString &text)
{
    m_tip->setText(text);
    // A hidden label takes no room in the layout, and the stretch under the field absorbs the
    // difference.
    m_tip->setVisible(!text.isEmpty());
}

void RInputDialog::setSpaceInputEnable(bool enable)
{
    if (enable) {
        m_edit->setValidator(nullptr);
        return;
    }
    // The pattern must match the whole text, so tabs and other white space are refused as well as
    // spaces.
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\s]*")), m_edit));
}

void RInputDialog::setMaxInputChars(const int &count)
{
    // 32767 is QLineEdit's own default, so 0 or -1 lifts an earlier limit.
    m_edit->setMaxLength(count > 0 ? count : 32767);
}
