#include "plugins/live/RMoreWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/live/LiveStyle.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Lives {

RMoreWidget::RMoreWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RMoreWidget"));
    resize(127, 169);
    setWindowTitle(tr("Form"));
    setAttribute(Qt::WA_StyledBackground);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 4, 0, 4);
    QPushButton *create = addButton("btnCreateRecord", QT_TR_NOOP("create file"));
    QPushButton *download = addButton("btnDownload", QT_TR_NOOP("download file"));
    QPushButton *recreate = addButton("btnRecreate", QT_TR_NOOP("recreate file"));
    QPushButton *creating = addButton("btnCreating", QT_TR_NOOP("is creating"));
    m_details = addButton("btnDetails", QT_TR_NOOP("live details"));
    m_share = addButton("btnShareRecord", QT_TR_NOOP("share record"));
    m_cancelShare = addButton("btnCancelShareRecord", QT_TR_NOOP("cancel share"));
    m_ratio = Lomadex::displayRadio();
    setFocusPolicy(Qt::StrongFocus);

    m_buttons = {{CreateFile, create},
                 {DownloadFile, download},
                 {RecreateFile, recreate},
                 {IsCreating, creating},
                 {LiveDetails, m_details}};
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    setStyleSheet(LiveStyle::sheet(m_ratio, QStringLiteral("rmorewidget")));

    // Measured only: the buttons' own font comes from the style sheet.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(int(14 * m_ratio));
    const QFontMetrics metrics(font);
    int widest = 0;
    for (QPushButton *b : findChildren<QPushButton *>())
        widest = std::max(widest, metrics.horizontalAdvance(b->text()));
    setFixedWidth(int(widest + 40 * m_ratio));

    // The choice is made: the pop-up closes before its owner acts, so it
    // does not stay over the page the action opens.
    const auto relay = [this](QPushButton *b, void (RMoreWidget::*signal)(int)) {
        connect(b, &QPushButton::clicked, this, [this, signal] {
            hide();
            Q_EMIT(this->*signal)(m_row);
        });
    };
    relay(create, &RMoreWidget::signal_CreateTxt);
    relay(recreate, &RMoreWidget::signal_CreateTxt);
    relay(download, &RMoreWidget::signal_Download);
    relay(m_details, &RMoreWidget::signal_Detail);
    relay(m_share, &RMoreWidget::signal_ShareRecord);
    relay(m_cancelShare, &RMoreWidget::signal_CancelShare);

    setButtonsVisible(false);
    creating->setEnabled(false);
    m_layout->setContentsMargins(0, int(4 * m_ratio), 0, int(4 * m_ratio));
    fitHeight();
}

QPushButton *RMoreWidget::addButton(const char *name, const char *text)
{
    auto *b = new QPushButton(tr(text), this);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(b);
    return b;
}

void RMoreWidget::setButtonsVisible(bool visible)
{
    for (QPushButton *b : qAsConst(m_buttons))
        b->setVisible(visible);
}

void RMoreWidget::setButtonVisible(int key, bool visible)
{
    if (QPushButton *b = m_buttons.value(key))
        b->setVisible(visible);
}

void RMoreWidget::showOnlyButton(int key, bool visible)
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setVisible(it.key() == key ? visible : !visible);
}

void RMoreWidget::setShareRecordVisible(bool visible)
{
    m_share->setVisible(visible);
}

void RMoreWidget::setCancelShareVisible(bool visible)
{
    m_cancelShare->setVisible(visible);
}

void RMoreWidget::fitHeight()
{
    int shown = 0;
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget *w = m_layout->itemAt(i)->widget();
        if (w && w->isVisible())
            ++shown;
    }
    const float height = std::trunc(8 * m_ratio) + 40.0f * float(shown) * m_ratio;
    setFixedHeight(int(height));
}

void RMoreWidget::showEvent(QShowEvent *event)
{
    setFocus();
    activateWindow();
    QWidget::showEvent(event);
}

void RMoreWidget::focusOutEvent(QFocusEvent *event)
{
    hide();
    QWidget::focusOutEvent(event);
}

} // namespace Lives
