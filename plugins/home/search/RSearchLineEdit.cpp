/*
 * A line edit with two buttons laid over it by its own layout. setRatio scales the button margins
 * and the text insets together, and the clear button runs clearEditText, which empties the field
 * and then emits clearText.
 */
#include "plugins/home/search/RSearchLineEdit.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace {

QPixmap magnifier()
{
    // Drawn at 28 and shown at 14 through setIconSize, so the 3 wide pen appears about 1.5 wide.
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x90, 0x93, 0x99), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QRectF(3, 3, 16, 16));
    p.drawLine(QPointF(17, 17), QPointF(25, 25));
    return pixmap;
}

} // namespace

RSearchLineEdit::RSearchLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_layout = new QHBoxLayout;
    auto *search = new QPushButton;
    search->setObjectName(QStringLiteral("searchBtn"));
    search->setCursor(Qt::ArrowCursor);
    m_clear = new QPushButton;
    m_clear->setObjectName(QStringLiteral("clearBtn"));
    m_clear->setCursor(Qt::ArrowCursor);
    m_clear->setText(QStringLiteral("\u00D7"));
    search->setIcon(QIcon(magnifier()));
    search->setIconSize(QSize(14, 14));
    m_layout->addWidget(search);
    m_layout->addStretch();
    m_layout->addWidget(m_clear);
    setLayout(m_layout);
    setPlaceholderText(tr("search"));
    connect(m_clear, &QPushButton::clicked, this, &RSearchLineEdit::clearEditText);
}

RSearchLineEdit::~RSearchLineEdit() = default;

void RSearchLineEdit::setRatio(float ratio)
{
    m_layout->setContentsMargins(int(10 * ratio), int(7 * ratio), int(10 * ratio), int(7 * ratio));
    // Keeps typed text clear of the buttons: at ratio 1.5 the insets are 54 on the left and 42 on
    // the right.
    setTextMargins(int(36 * ratio), 0, int(28 * ratio), 0);
}

QPushButton *RSearchLineEdit::clearButton() const
{
    return m_clear;
}

void RSearchLineEdit::clearEditText()
{
    clear();
    // clear() can run textChanged handlers that put text back; clearText is then not sent.
    if (text().isEmpty())
        Q_EMIT clearText();
}
