/*
 * Builds and runs a frameless question box whose answer leaves by signals. The constructor creates
 * the widgets and named layouts first and then reads the display ratio, because scaling the
 * layouts and choosing the style sheet both depend on it. Each answer button's slot emits its
 * signal and then calls close(), where closeEvent adds signal_close, so the owner hears the answer
 * before the close. The mouse handlers share a flag and an offset to drag the window.
 */
#include "plugins/live/ZQTipNewWidget.h"

#include "foundation/ui/UiHelpers.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Lives {

namespace {

// With a widget given, the layout is installed on it; without one it has no owner until addLayout
// puts it into another layout.
QVBoxLayout *vbox(const char *name, QWidget *on = nullptr)
{
    auto *layout = on ? new QVBoxLayout(on) : new QVBoxLayout;
    layout->setObjectName(QLatin1String(name));
    return layout;
}

QHBoxLayout *hbox(const char *name)
{
    auto *layout = new QHBoxLayout;
    layout->setObjectName(QLatin1String(name));
    return layout;
}

// -1 keeps the style's default for that side.
void setMargins(QLayout *layout, int left, int top, int right, int bottom)
{
    const QMargins given = layout->contentsMargins();
    layout->setContentsMargins(left < 0 ? given.left() : left, top < 0 ? given.top() : top,
                               right < 0 ? given.right() : right,
                               bottom < 0 ? given.bottom() : bottom);
}

} // namespace

ZQTipNewWidget::ZQTipNewWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    m_displayRadio = Lomadex::displayRadio();
    scaleLayouts(m_displayRadio);
    // Qt::Tool makes this a window of its own even when it has a parent, so pos() is in screen
    // coordinates, which the dragging relies on.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    loadStyleSheet();
    // Only the rounded box is drawn.
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_ok, &QPushButton::clicked, this, &ZQTipNewWidget::slot_onAccept);
    connect(m_cancel, &QPushButton::clicked, this, &ZQTipNewWidget::slot_onReject);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    setType(m_type);
    // Both edits serve as labels: the user cannot type in them, and a text longer than its box
    // shows no scroll bar.
    for (QTextEdit *edit : {m_tip, m_tipTitle}) {
        edit->setReadOnly(true);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

ZQTipNewWidget::~ZQTipNewWidget() = default;

// The layout names set here are the keys scaleLayouts looks up, so a renamed layout silently keeps
// its form values. The margins given here to horizontalLayout, verticalLayout and verticalLayout_2
// are replaced there, while verticalLayout_3 to verticalLayout_6 keep theirs at every ratio.
void ZQTipNewWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZQTipNewWidget"));
    resize(354, 186);
    setMaximumSize(354, 186);
    setWindowTitle(tr("提示窗口"));
    QVBoxLayout *outer = vbox("verticalLayout_4", this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_confirmBox = new QWidget(this);
    m_confirmBox->setObjectName(QStringLiteral("confirmBox"));
    m_confirmBox->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_confirmBox);

    QVBoxLayout *rows = vbox("verticalLayout_3", m_confirmBox);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);

    QHBoxLayout *titleRow = hbox("horizontalLayout");
    setMargins(titleRow, 20, -1, -1, 10);
    QVBoxLayout *titleColumn = vbox("verticalLayout");
    titleColumn->setSpacing(0);
    setMargins(titleColumn, -1, 10, -1, 10);
    m_titleLabel = new QLabel(tr("提示"), m_confirmBox);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // Markup in a title is shown as typed, unlike in the tip text.
    m_titleLabel->setTextFormat(Qt::PlainText);
    titleColumn->addWidget(m_titleLabel);
    titleRow->addLayout(titleColumn);
    // The expanding spacer takes the spare width and so pushes the close button to the right.
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QVBoxLayout *closeColumn = vbox("verticalLayout_5");
    m_closeButton = new QPushButton(m_confirmBox);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    closeColumn->addWidget(m_closeButton);
    closeColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    titleRow->addLayout(closeColumn);
    rows->addLayout(titleRow);

    QVBoxLayout *texts = vbox("verticalLayout_6");
    texts->setSpacing(0);
    setMargins(texts, 15, -1, 15, 10);
    m_tipTitle = new QTextEdit(m_confirmBox);
    m_tipTitle->setObjectName(QStringLiteral("textEdit_tipTitle"));
    m_tip = new QTextEdit(m_confirmBox);
    m_tip->setObjectName(QStringLiteral("textEdit_tip"));
    texts->addWidget(m_tipTitle);
    texts->addWidget(m_tip);
    rows->addLayout(texts);

    QVBoxLayout *buttonRows = vbox("verticalLayout_2");
    buttonRows->setSpacing(20);
    buttonRows->setContentsMargins(20, 10, 20, 15);
    QHBoxLayout *buttons = hbox("horizontalLayout_2");
    buttons->setSpacing(20);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_cancel = new QPushButton(tr("取消"), m_confirmBox);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_ok = new QPushButton(tr("确认"), m_confirmBox);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    buttonRows->addLayout(buttons);
    rows->addLayout(buttonRows);
}

// The search is recursive, so it also finds layouts nested in other layouts. The result is null
// for an unknown name or one that is not a box layout.
QBoxLayout *ZQTipNewWidget::layoutNamed(const QString &name) const
{
    return findChild<QBoxLayout *>(name);
}

// Works from fixed base values, not from the current margins, so a second call replaces the first
// instead of adding to it. Products are cut to whole pixels: at 1.5 the right margin of 21 gives
// 31.5 and becomes 31. The ratio is not stored, so displayRatio() still answers the screen's.
void ZQTipNewWidget::scaleLayouts(float ratio)
{
    const float r = ratio;
    const auto scaled = [r](int value) { return int(value * r); };
    if (QBoxLayout *l = layoutNamed(QStringLiteral("horizontalLayout"))) {
        l->setContentsMargins(scaled(20), 0, 0, scaled(12));
        l->setSpacing(scaled(6));
    }
    if (QBoxLayout *l = layoutNamed(QStringLiteral("verticalLayout_2"))) {
        l->setContentsMargins(scaled(20), 0, scaled(21), scaled(23));
        l->setSpacing(scaled(20));
    }
    if (QBoxLayout *l = layoutNamed(QStringLiteral("horizontalLayout_2")))
        l->setSpacing(scaled(20));
    if (QBoxLayout *l = layoutNamed(QStringLiteral("verticalLayout"))) {
        // The top margin of 10 and the spacing of 6 are plain pixels at every ratio.
        l->setContentsMargins(0, 10, 0, scaled(16));
        l->setSpacing(6);
    }
}

void ZQTipNewWidget::loadStyleSheet()
{
    // Only a ratio of exactly 1.5 takes the HD sheet; 1.25 or 2.0 gets the normal one.
    QFile file(m_displayRadio == 1.5f ? QStringLiteral(":/zqtipnewwidget/qss/rtipnewwidgetHD.qss")
                                      : QStringLiteral(":/zqtipnewwidget/qss/rtipnewwidget.qss"));
    // A missing sheet leaves the window to the skin's rules.
    if (!file.open(QIODevice::ReadOnly)) {
        setStyleSheet(QString());
        return;
    }
    // Without a matching translation, tr() returns the sheet itself, read as UTF-8.
    setStyleSheet(tr(file.readAll().constData()));
    file.close();
}

void ZQTipNewWidget::setTitle(const QString &text)
{
    m_titleLabel->setText(text);
}

void ZQTipNewWidget::setTipInfo(const QString &text)
{
    m_tip->setText(text);
}

void ZQTipNewWidget::setAcceptText(const QString &text)
{
    m_ok->setText(text);
}

void ZQTipNewWidget::setRejectText(const QString &text)
{
    m_cancel->setText(text);
}

void ZQTipNewWidget::setHideCloseButton()
{
    m_closeButton->hide();
}

// Hiding the tip title leaves its height to the tip text below it.
void ZQTipNewWidget::setHideTitleInfo()
{
    m_tipTitle->hide();
}

void ZQTipNewWidget::setTipTitleHeight(int height)
{
    m_tipTitle->setFixedHeight(height);
}

// The type does not choose the buttons; its one effect is the extra signal that slot_onAccept
// sends for type 1.
void ZQTipNewWidget::setType(int type)
{
    m_type = type;
    m_cancel->setVisible(true);
    m_ok->setVisible(true);
}

void ZQTipNewWidget::slot_onAccept()
{
    Q_EMIT signal_accept(m_acceptType, m_acceptText);
    if (m_type == 1)
        Q_EMIT signal_accepttochangemaster(-1);
    close();
}

void ZQTipNewWidget::slot_onReject()
{
    Q_EMIT signal_reject();
    close();
}

// The buttons, the close button and a close by the system all pass through here, so signal_close
// alone does not tell which answer was given.
void ZQTipNewWidget::closeEvent(QCloseEvent *event)
{
    Q_EMIT signal_close();
    QWidget::closeEvent(event);
}

void ZQTipNewWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        // The offset runs from the pointer to the window's corner: a window at (100, 100) pressed
        // at (130, 110) gives (-30, -10). With the pointer at (200, 150), the move handler then
        // puts the window at (170, 140).
        m_dragOffset = pos() - event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

void ZQTipNewWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        move(event->globalPos() + m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void ZQTipNewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // The release of any button ends the drag, not just the left one.
    m_bDragging = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace Lives
