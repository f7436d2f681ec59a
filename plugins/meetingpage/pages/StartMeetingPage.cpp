#include "plugins/meetingpage/pages/StartMeetingPage.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/widgets/MeetingHeader.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace Pelmark {

QString groupMeetingNumber(const QString &number)
{
    if (number.size() <= 4)
        return number;
    // Groups of four from the right; the shortest group comes first.
    QString grouped;
    const int n = number.size();
    for (int i = 0; i < n; ++i) {
        if (i != 0 && (n - i) % 4 == 0)
            grouped.append(QLatin1Char('-'));
        grouped.append(number.at(i));
    }
    return grouped;
}

StartmeetingLabelClicked::StartmeetingLabelClicked(QWidget *parent)
    : QWidget(parent)
{
    m_ratio = Lomadex::displayRadio();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label_sysclicked"));
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_label);
    layout->addWidget(line);
    setCursor(Qt::PointingHandCursor);
}

void StartmeetingLabelClicked::setText(const QString &text)
{
    m_label->setText(text);
    m_label->adjustSize();
}

void StartmeetingLabelClicked::setLanguageWidth(bool isChinese)
{
    setFixedWidth(int((isChinese ? 56 : 180) * m_ratio));
}

void StartmeetingLabelClicked::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT signal_clicked(false);
    QWidget::mouseReleaseEvent(event);
}

namespace {

// The page's picture: a drawn badge (no picture resources exist yet).
QPixmap numberBadge(float ratio)
{
    const int w = int(124 * ratio);
    const int h = int(74 * ratio);
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE9, 0xF0, 0xFF));
    p.drawRoundedRect(QRectF(0, 0, w, h), 10 * ratio, 10 * ratio);
    p.setBrush(QColor(0x26, 0x68, 0xFD));
    p.drawRoundedRect(QRectF(w * 0.22, h * 0.28, w * 0.40, h * 0.44), 6 * ratio, 6 * ratio);
    QPolygonF lens;
    lens << QPointF(w * 0.64, h * 0.44) << QPointF(w * 0.80, h * 0.30)
         << QPointF(w * 0.80, h * 0.70) << QPointF(w * 0.64, h * 0.56);
    p.drawPolygon(lens);
    return pixmap;
}

} // namespace

StartMeetingPage::StartMeetingPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StartMeetingPage"));
    resize(336, 617);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_9"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_header = new MeetingHeader(this);
    outer->addWidget(m_header);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    outer->addWidget(body, 1);
    auto *column = new QVBoxLayout(body);
    column->setObjectName(QStringLiteral("verticalLayout_7"));
    column->setSpacing(20);
    column->setContentsMargins(0, 90, 0, 0);

    m_icon = new QLabel(body);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    m_icon->setAlignment(Qt::AlignCenter);
    m_numberTitle = new QLabel(body);
    m_numberTitle->setObjectName(QStringLiteral("meetingNumberTitle"));
    m_numberTitle->setAlignment(Qt::AlignCenter);
    m_number = new QLabel(QStringLiteral("xxxx-xxxx-xxxx"), body);
    m_number->setObjectName(QStringLiteral("meetingNumber"));
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setTextFormat(Qt::PlainText);
    m_failedText = new QLabel(body);
    m_failedText->setObjectName(QStringLiteral("failedText"));
    m_failedText->setAlignment(Qt::AlignCenter);
    m_failedText->setWordWrap(true);
    m_link = new StartmeetingLabelClicked(body);
    m_link->setObjectName(QStringLiteral("wgt_systemclicked"));
    m_link->hide();
    m_start = new QPushButton(body);
    m_start->setObjectName(QStringLiteral("startMeetingBtn"));
    m_start->setAccessibleName(QStringLiteral("startMeetingBtn"));
    m_start->setCursor(Qt::PointingHandCursor);
    m_mute = new QCheckBox(body);
    m_mute->setObjectName(QStringLiteral("muteCheckBox"));
    m_camera = new QCheckBox(body);
    m_camera->setObjectName(QStringLiteral("closeCameraCheckBox"));

    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(1);
    column->addWidget(m_numberTitle, 0, Qt::AlignHCenter);
    column->addWidget(m_number, 0, Qt::AlignHCenter);
    column->addWidget(m_failedText, 0, Qt::AlignHCenter);
    column->addSpacing(28);
    column->addWidget(m_start, 0, Qt::AlignHCenter);
    auto *options = new QHBoxLayout;
    options->setObjectName(QStringLiteral("horizontalLayout_8"));
    options->setSpacing(46);
    options->addStretch(1);
    options->addWidget(m_mute);
    options->addWidget(m_camera);
    options->addStretch(1);
    column->addLayout(options);
    column->addStretch(1);

    m_icon->setPixmap(numberBadge(Lomadex::displayRadio()));
    m_header->setTitle(tr("start meeting"));
    m_numberTitle->setText(tr("My exclusive conference number"));
    m_failedText->setText(
        tr("No dedicated conference number is specified. The system will assign it to you "
           "randomly;"));
    m_failedText->setTextFormat(Qt::PlainText);
    m_failedText->hide();
    m_link->setText(tr("Personal Information Settings"));
    translatorUI(Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini")));

    connect(m_start, SIGNAL(clicked(bool)), this, SIGNAL(signal_startMeetingBtn_clicked(bool)));
    connect(m_header, &MeetingHeader::signal_titleBarButtonClicked, this,
            &StartMeetingPage::signal_titleBarButtonClicked);
    connect(m_link, &StartmeetingLabelClicked::signal_clicked, this,
            &StartMeetingPage::signal_clicked);
}

void StartMeetingPage::setMarginByRatio(const float &ratio)
{
    auto *column = findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_7"));
    if (column) {
        const QMargins m = column->contentsMargins();
        column->setContentsMargins(int(m.left() * ratio), int(m.top() * ratio),
                                   int(m.right() * ratio), int(m.bottom() * ratio));
        column->setSpacing(int(column->spacing() * ratio));
    }
    auto *options = findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_8"));
    if (options)
        options->setSpacing(int(46 * ratio));
    m_header->setRatio(ratio);
}

void StartMeetingPage::translatorUI(bool isChinese)
{
    m_header->setTitle(tr("start meeting"));
    m_numberTitle->setText(tr("My exclusive conference number"));
    applyButtonText();
    m_mute->setText(tr("Mute on joining"));
    m_camera->setText(tr("Membership turns off the camera"));
    m_link->setLanguageWidth(isChinese);
    m_link->setText(tr("Personal Information Settings"));
}

void StartMeetingPage::setMeetingNumber(const QString &number)
{
    if (number.isEmpty()) {
        m_number->setText(QStringLiteral("xxxx-xxxx-xxxx"));
        m_number->hide();
        m_failedText->show();
        m_link->hide();
        return;
    }
    m_failedText->hide();
    m_number->show();
    m_number->setText(groupMeetingNumber(number));
}

void StartMeetingPage::setMeetingStatus(bool canStart)
{
    m_canStart = canStart;
    applyButtonText();
    m_start->setEnabled(true);
}

void StartMeetingPage::setStartBtnEnable(bool enable)
{
    m_canStart = true;
    applyButtonText();
    m_start->setEnabled(enable);
}

void StartMeetingPage::applyButtonText()
{
    // A language change during a meeting keeps "return meeting".
    m_start->setText(m_canStart ? tr("start meeting") : tr("return meeting"));
}

void StartMeetingPage::setMuteState(int visible, int checked)
{
    m_mute->setVisible(visible == 1);
    m_mute->setChecked(checked == 1);
}

void StartMeetingPage::setCloseCameraState(int visible, int checked)
{
    m_camera->setVisible(visible == 1);
    m_camera->setChecked(checked == 1);
}

bool StartMeetingPage::isMuteChecked() const
{
    return m_mute->checkState() == Qt::Checked;
}

bool StartMeetingPage::isCloseCameraChecked() const
{
    return m_camera->checkState() == Qt::Checked;
}

void StartMeetingPage::resetStartOptions()
{
    m_mute->setCheckState(Qt::Unchecked);
    m_camera->setCheckState(Qt::Unchecked);
}

} // namespace Pelmark
