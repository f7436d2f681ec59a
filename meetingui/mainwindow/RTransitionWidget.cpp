/*
 * Shows a waiting page with an animation, a status text and a cancel button while a meeting is
 * being joined. The constructor builds the layout, reads the display ratio and then lets initUI
 * apply the scaled sizes. The animation runs only while the page is shown, driven by the show and
 * hide events. A click on cancel is passed on as a signal, and the page itself changes only its
 * own text and button.
 */
#include "meetingui/mainwindow/RTransitionWidget.h"

#include "platform/guikit/RBoxLook.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

RTransitionWidget::RTransitionWidget(QWidget *)
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("RTransitionWidget"));
    resize(988, 712);
    setWindowTitle(tr("TransitionWidget"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *back = new QFrame(this);
    back->setObjectName(QStringLiteral("backFrame"));
    outer->addWidget(back);
    m_vLayout = new QVBoxLayout(back);
    m_vLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_vLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_hLayout = new QHBoxLayout;
    m_hLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_hLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_gifLabel = new QLabel(back);
    m_gifLabel->setObjectName(QStringLiteral("gifLabel"));
    m_gifLabel->setStyleSheet(QStringLiteral("background-color:rgb(37,43, 48);"));
    m_hLayout->addWidget(m_gifLabel);
    m_hLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_vLayout->addLayout(m_hLayout);
    m_tipLabel = new QLabel(back);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setAlignment(Qt::AlignCenter);
    m_tipLabel->setTextFormat(Qt::PlainText);
    m_vLayout->addWidget(m_tipLabel);
    m_confid = new QLabel(back);
    m_confid->setObjectName(QStringLiteral("confid"));
    m_confid->setAlignment(Qt::AlignCenter);
    m_confid->setTextFormat(Qt::PlainText);
    m_vLayout->addWidget(m_confid);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_cancel = new QPushButton(back);
    // connectSlotsByName below ties this object name to on_pushButton_cannel_clicked. The two
    // spellings must stay the same, or the cancel button does nothing.
    m_cancel->setObjectName(QStringLiteral("pushButton_cannel"));
    // The kit's outlined button, as the boxes' cancels are: its own sheet,
    // so the window's sheet over the page does not reach it.
    RBoxLook::setRole(m_cancel, RBoxLook::Role::Outlined);
    m_cancel->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(m_cancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_vLayout->addLayout(buttons);
    m_vLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // This has to come after the children are created and named, since it searches only those
    // present at the time of the call.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    // initUI multiplies its sizes by m_ratio, so the ratio must be read first.
    m_ratio = displayRadio();
    initUI();
    setTipStyle(false);
}

RTransitionWidget::~RTransitionWidget() = default;

QMovie *RTransitionWidget::makeMovie()
{
    // The skin's waiting animation; without one the label keeps its plain
    // dark background.
    return new QMovie(QStringLiteral(":/default/Resources/image/skin/default/loading.gif"),
                      QByteArray(), this);
}

void RTransitionWidget::initUI()
{
    const float r = m_ratio;
    if (!m_movie)
        m_movie = makeMovie();
    m_gifLabel->setMovie(m_movie);
    // The size is fixed, so the page keeps its arrangement even when no animation loads. At a
    // ratio of 1.5 the square is 270 on a side.
    m_gifLabel->setFixedSize(static_cast<int>(180 * r), static_cast<int>(180 * r));
    m_tipLabel->setFixedHeight(static_cast<int>(22 * r));
    m_vLayout->setContentsMargins(static_cast<int>(1 * r), static_cast<int>(120 * r),
                                  static_cast<int>(1 * r), static_cast<int>(200 * r));
    m_vLayout->setSpacing(static_cast<int>(9 * r));
    m_hLayout->setContentsMargins(static_cast<int>(1 * r), 0, static_cast<int>(1 * r),
                                  static_cast<int>(32 * r));
    m_cancel->setStyleSheet(RBoxLook::styleSheet(r));
    m_cancel->setText(tr("取消"));
    m_cancel->show();
}

void RTransitionWidget::setTipStyle(bool on)
{
    for (QLabel *l : {m_confid, m_tipLabel}) {
        // The property alone does not restyle a label; setting the style again makes the sheet's
        // CurStyle rules apply.
        l->setProperty("CurStyle", on ? 1 : 0);
        l->setStyle(QApplication::style());
    }
}

void RTransitionWidget::setLoadingText(const QString &name)
{
    // An empty name gives the general joining text. With the name Demo the untranslated text
    // reads: Joining the "Demo" meeting... The label's plain text format keeps markup in a name
    // from being rendered.
    if (name.isEmpty())
        m_tipLabel->setText(tr("正在加入会议..."));
    else
        m_tipLabel->setText(tr("Joining the \"") + name + tr("\" meeting..."));
    // Each new loading text hides the cancel button, so a caller that wants it must call
    // setCancelVisible(true) afterwards.
    m_cancel->hide();
}

void RTransitionWidget::setTipText(const QString &text)
{
    m_tipLabel->setText(text);
}

void RTransitionWidget::setCancelVisible(bool visible)
{
    m_cancel->setVisible(visible);
}

void RTransitionWidget::updateSkin()
{
    // The old movie is a child of the page and would otherwise live as long as it does.
    // deleteLater puts off the deletion to the event loop, by which time the label already holds
    // the new movie.
    if (m_movie) {
        m_movie->stop();
        m_movie->deleteLater();
        m_movie = nullptr;
    }
    m_movie = makeMovie();
    m_gifLabel->setMovie(m_movie);
    m_gifLabel->setFixedSize(static_cast<int>(180 * m_ratio), static_cast<int>(180 * m_ratio));
}

QString RTransitionWidget::tipText() const
{
    return m_tipLabel->text();
}

bool RTransitionWidget::cancelVisible() const
{
    // isHidden looks at the button's own state, so the answer is right even while the page itself
    // is not on screen, where isVisible would give false.
    return !m_cancel->isHidden();
}

void RTransitionWidget::on_pushButton_cannel_clicked()
{
    // Directly connected receivers run before the lines below, so a tip text they set is replaced
    // by the cancelling text. Hiding the button prevents a second click.
    Q_EMIT signal_cliekstopwait(true);
    m_cancel->hide();
    m_tipLabel->setText(tr("正在取消入会..."));
}

void RTransitionWidget::showEvent(QShowEvent *event)
{
    // A movie whose file is missing or unreadable is not valid and is not started.
    if (m_animateOnShow && m_gifLabel->movie() && m_gifLabel->movie()->isValid())
        m_gifLabel->movie()->start();
    QWidget::showEvent(event);
}

void RTransitionWidget::hideEvent(QHideEvent *event)
{
    // Stopping here saves decoding frames no one sees; the next show event starts the movie again.
    if (m_animateOnShow && m_gifLabel->movie())
        m_gifLabel->movie()->stop();
    QWidget::hideEvent(event);
}

} // namespace Zq::RDaveVOView
