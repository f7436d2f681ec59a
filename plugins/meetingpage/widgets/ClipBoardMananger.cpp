/*
 * Builds a frameless modal window in code and lets the user copy a text that the owner hands in.
 * The constructor lays out the form first, then puts the text label into the scroll area, picks
 * sizes and a style sheet by display ratio, and reads the language that decides the window title.
 * setMeetingInfo() stores the raw text and shows it under a caption; the copy button later puts
 * the raw text on the clipboard and announces it by signal. The mouse handlers stand in for the
 * missing title bar by dragging the window.
 */
#include "plugins/meetingpage/widgets/ClipBoardMananger.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/meetingpage/MeetingStyle.h"

#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

// A spacer that takes up spare width. One before a widget pushes it to the right edge, one on each
// side centres it. The layout it is added to owns it.
QSpacerItem *spring()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The object name is what a style sheet's #name selector can match, so renaming a panel can
// silently drop its styling.
QFrame *panel(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// A grid on the frame without spacing or margins, holding one layout.
void fill(QFrame *frame, const char *name, QLayout *content,
          const QMargins &margins = QMargins(0, 0, 0, 0))
{
    // Constructing the grid with the frame installs it as the frame's layout, so a frame can be
    // filled once. The content layout becomes a child of the grid and may still receive widgets
    // afterwards, as the main column does.
    auto *grid = new QGridLayout(frame);
    grid->setObjectName(QLatin1String(name));
    grid->setSpacing(0);
    grid->setContentsMargins(margins);
    grid->addLayout(content, 0, 0);
}

} // namespace

ClipBoardMananger::ClipBoardMananger(QWidget *parent)
    : QWidget(parent)
{
    // Must come first: it creates the scroll area and both buttons that the lines below use.
    buildForm();
    setWindowFlags(Qt::FramelessWindowHint);
    // Modality takes effect when the window is shown, so it is set here, before any show.
    setAttribute(Qt::WA_ShowModal);
    m_ratio = Lomadex::displayRadio();
    m_infoLabel = new QLabel(this);
    m_infoLabel->setAlignment(Qt::AlignTop);
    // The invitation holds other people's names and topics: shown as text.
    m_infoLabel->setTextFormat(Qt::PlainText);
    // The fallback that stays in force when no configuration file is found; it has to be set
    // before readConfigFromFile().
    m_language = QStringLiteral("en");
    // A ratio of exactly 1 takes the small metrics; any other takes metrics one and a half times
    // as large, for example 18px text instead of 12px and a width of 570 instead of 380.
    if (m_ratio == 1.0f) {
        m_infoLabel->setStyleSheet(QStringLiteral(
            "font-size: 12px;font-family:Microsoft YaHei;font-weight:400;color:#333333;"
            "line-height:27px;background: #FBFCFD;border-radius: 4px;border: 1px solid "
            "#E7ECEE;margin-bottom:8px;"));
        m_infoLabel->setFixedWidth(380);
    } else {
        m_infoLabel->setStyleSheet(QStringLiteral(
            "font-size: 18px;font-family:Microsoft YaHei;font-weight:400;color:#333333;"
            "line-height:27px;background: #FBFCFD;border-radius: 6px;border: 1px solid "
            "#E7ECEE;margin-bottom:0px;"));
        m_infoLabel->setFixedWidth(570);
    }
    // With the width fixed, wrapping makes long text grow downwards, which is why a vertical
    // scroll bar is enough and the horizontal one is switched off below.
    m_infoLabel->setWordWrap(true);
    // QScrollArea owns its widget and deletes the previous one, so the placeholder made in
    // buildForm() is gone after this call.
    m_scrollArea->setWidget(m_infoLabel);

    m_ratio = Lomadex::displayRadio();
    const QString skin = Lomadex::getAppUiStyleQss();
    // The skin name fills the %1 folder of the resource path; a ratio of exactly 1.5 selects the
    // HD sheet and any other ratio the plain one.
    MeetingStyle::setStyle(this, m_ratio == 1.5f
                                     ? QStringLiteral(":/qss/%1/clipboardmanangerHD.qss").arg(skin)
                                     : QStringLiteral(":/qss/%1/clipboardmananger.qss").arg(skin));
    // Has to run before the title is chosen, since the title depends on m_language. The result can
    // be ignored because the language keeps its default on failure.
    readConfigFromFile();
    m_close->setAccessibleName(QStringLiteral("pb_closeWdg"));
    m_copy->setAccessibleName(QStringLiteral("pb_copycut"));
    connect(m_close, &QPushButton::clicked, this, &ClipBoardMananger::slot_closeBtn_clicked);
    connect(m_copy, &QPushButton::clicked, this, &ClipBoardMananger::slot_cutBtn_clicked);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Any language other than exactly "en" gets the Cn name. Without a configuration instance the
    // title stays empty, as buildForm() left it.
    if (RAppCustomConfig *custom = RAppCustomConfig::getInstance())
        setWindowTitle(QString::fromStdString(
            m_language == QLatin1String("en") ? custom->getAppNameEn() : custom->getAppNameCn()));
}

// Nothing to release by hand: the widgets and layouts belong to their Qt parents.
ClipBoardMananger::~ClipBoardMananger() = default;

void ClipBoardMananger::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ClipBoardMananger"));
    resize(846, 656);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    QFrame *frame = panel(this, "frame");
    grid->addWidget(frame, 0, 0);

    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(16);
    // The column joins the frame while still empty; widgets added to it or its nested layouts
    // later are laid out in this frame.
    fill(frame, "gridLayout_4", column);
    auto *body = new QVBoxLayout;
    body->setObjectName(QStringLiteral("verticalLayout_2"));
    body->setSpacing(18);
    column->addLayout(body);
    auto *head = new QVBoxLayout;
    head->setObjectName(QStringLiteral("verticalLayout"));
    head->setSpacing(0);
    body->addLayout(head);

    QFrame *closeRow = panel(frame, "frame_3");
    auto *closeLine = new QHBoxLayout;
    closeLine->setObjectName(QStringLiteral("horizontalLayout_2"));
    // -1: the default of a nested layout.
    closeLine->setContentsMargins(-1, 8, 16, -1);
    closeLine->addItem(spring());
    m_close = new QPushButton(closeRow);
    m_close->setObjectName(QStringLiteral("pb_closeWdg"));
    closeLine->addWidget(m_close);
    fill(closeRow, "gridLayout_3", closeLine);
    head->addWidget(closeRow);

    auto *headingLine = new QHBoxLayout;
    headingLine->setObjectName(QStringLiteral("horizontalLayout_3"));
    headingLine->addItem(spring());
    QFrame *headingFrame = panel(frame, "frame_2");
    auto *heading = new QHBoxLayout;
    heading->setObjectName(QStringLiteral("horizontalLayout"));
    heading->setSpacing(8);
    m_icon = new QLabel(headingFrame);
    m_icon->setObjectName(QStringLiteral("label_2"));
    heading->addWidget(m_icon);
    m_heading = new QLabel(headingFrame);
    m_heading->setObjectName(QStringLiteral("label"));
    m_heading->setText(tr("预约会议成功"));
    heading->addWidget(m_heading);
    fill(headingFrame, "gridLayout_2", heading);
    headingLine->addWidget(headingFrame);
    headingLine->addItem(spring());
    head->addLayout(headingLine);

    QFrame *infoFrame = panel(frame, "frame_4");
    m_scrollArea = new QScrollArea(infoFrame);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setWidgetResizable(true);
    // A placeholder that keeps the scroll area filled until the constructor swaps in the text
    // label.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(QRect(0, 0, 776, 514));
    m_scrollArea->setWidget(contents);
    auto *infoGrid = new QGridLayout(infoFrame);
    infoGrid->setObjectName(QStringLiteral("gridLayout_5"));
    infoGrid->setSpacing(0);
    infoGrid->setContentsMargins(30, 0, 30, 0);
    infoGrid->addWidget(m_scrollArea, 0, 0);
    body->addWidget(infoFrame);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_4"));
    buttons->setContentsMargins(-1, -1, -1, 16);
    buttons->addItem(spring());
    m_copy = new QPushButton(frame);
    m_copy->setObjectName(QStringLiteral("pb_copycut"));
    m_copy->setText(tr("复制到剪切板"));
    buttons->addWidget(m_copy);
    buttons->addItem(spring());
    column->addLayout(buttons);
    setWindowTitle(QString());
}

// Returns false, leaving m_language untouched, when the file does not exist. An existing file
// without the key still yields "en" and returns true.
bool ClipBoardMananger::readConfigFromFile()
{
    // The file name is appended directly, so the returned path has to end with a separator.
    const QString path = Lomadex::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
    if (!QFile::exists(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    // Set before the first value is read, so that non-ASCII text in the file is decoded as UTF-8.
    settings.setIniCodec("UTF-8");
    m_language = settings.value(QStringLiteral("/Language/currentLanguage"), QStringLiteral("en"))
                     .toString();
    return true;
}

void ClipBoardMananger::setMeetingInfo(QString info)
{
    // Kept apart from the label's text, which gains a caption line that must not end up on the
    // clipboard.
    m_info = info;
    m_infoLabel->setText(tr("meeting info") + QLatin1Char('\n') + info);
}

void ClipBoardMananger::slot_closeBtn_clicked()
{
    close();
}

void ClipBoardMananger::slot_cutBtn_clicked()
{
    // Closing merely hides the window, as WA_DeleteOnClose is not set in this class, so m_info is
    // still readable below and the window can be shown again.
    close();
    // Exactly the information given, whatever words it holds.
    QGuiApplication::clipboard()->setText(m_info, QClipboard::Clipboard);
    // Sent after the clipboard is filled, so a connected slot can already read the new content
    // there.
    Q_EMIT sig_cutSuccess();
}

void ClipBoardMananger::mousePressEvent(QMouseEvent *event)
{
    // Remembers where inside the window the press happened. With the window at (100, 50) and a
    // press at (130, 60) the offset is (30, 10); moving the cursor to (200, 90) then puts the
    // window at (170, 80).
    if (event->button() == Qt::LeftButton)
        m_dragPos = event->globalPos() - geometry().topLeft();
    QWidget::mousePressEvent(event);
}

void ClipBoardMananger::mouseMoveEvent(QMouseEvent *event)
{
    // Compares the whole button set, so dragging pauses while a second button is held too.
    if (event->buttons() == Qt::LeftButton)
        move(event->globalPos() - m_dragPos);
    QWidget::mouseMoveEvent(event);
}

// No drag state needs resetting: the move handler checks the held buttons itself, and the next
// left press overwrites the offset.
void ClipBoardMananger::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}

} // namespace Pelmark
