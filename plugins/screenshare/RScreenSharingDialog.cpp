/*
 * Runs a frameless screen-share dialog that talks to its host through JSON messages and keeps a
 * history of shared meetings per login. A share starts from the field's button or a double click
 * on a history row; both reach slot_onShareScreen, which records the pending number, closes the
 * dialog and sends the join request. The outcome comes back through slot_MessageRecved: success
 * asks for the meeting information, whose answer writes the history, and failure shows the dialog
 * again. m_shareRequested and m_pendingSharingId tie these steps together, so they must be set
 * before the request goes out. The rows in the list mirror the database chosen by refreshHistory
 * from the server and account.
 */
#include "plugins/screenshare/RScreenSharingDialog.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RMeetingPageConfSummary_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RInputLineEdit.h"
#include "platform/guikit/RPublicTitleBarWidget.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/screenshare/ScreenShareResources.h"
#include "plugins/screenshare/ShareHistoryDataBase.h"
#include "plugins/screenshare/SharingItem.h"
#include "programkit/messagetool/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegExpValidator>
#include <QScreen>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>

namespace RTopic = Zq::RRtc::RTopic;

namespace Kestiva {

namespace {

QString appFolder()
{
    return QString::fromStdString(Zq::RApp::appDir());
}

// Replaces one character by one, so the length stays the same: "a/b c" becomes "a_b_c". The ranges
// are spelled out in ASCII because QChar's own letter and digit tests also accept other scripts,
// which here turn into "_".
QString safePart(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('.') || c == QLatin1Char('_') ||
                             c == QLatin1Char('-');
        out.append(allowed ? c : QLatin1Char('_'));
    }
    return out;
}

// Keeps ASCII digits and drops everything else, including the "@" that may be typed in the field:
// "Room 123-456" gives "123456". Text without digits gives an empty string.
QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    return digits;
}

} // namespace

QString shareHistoryFileName(const QString &serverAddress, const QString &account)
{
    const QStringList parts = serverAddress.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    QString middle = parts.mid(1).join(QLatin1Char('_'));
    const int slash = middle.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        middle = middle.mid(slash + 1);
    return safePart(middle) + QLatin1Char('_') + safePart(account) + QStringLiteral("share.db");
}

// The order of the steps matters: the translator comes before the first tr(), the widgets before
// anything that fills them, and the final size before initDialog centres the window by it.
// m_config is kept as a plain pointer and read again on each send, so it must stay valid as long
// as the dialog is used; null is allowed and leaves the dialog without a host.
RScreenSharingDialog::RScreenSharingDialog(RPluginConfig *config, QWidget *parent)
    : QDialog(parent)
    , m_config(config)
{
    registerResources();
    m_isChinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    loadTranslator();
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    buildForm();
    // Rounded corners only where the display blends them (black corners
    // without a compositing manager); set before the style sheet, whose
    // rules read the property it sets.
    RWindow::setTranslucentWhenComposited(this);
    // Must be known before refreshHistory, because the rows made there shorten their names by this
    // ratio.
    m_ratio = Lomadex::displayRadio();
    const QString skin = Lomadex::getAppUiStyleQss();
    // 1.5 has an exact float value, so the direct comparison holds. Any other ratio takes the
    // normal sheet and keeps the 561 x 441 size from buildForm.
    if (m_ratio == 1.5f) {
        loadStyleSheet(QStringLiteral(":/qss/%1/screensharingHD.qss").arg(skin));
        resize(840, 660);
    } else {
        loadStyleSheet(QStringLiteral(":/qss/%1/screensharing.qss").arg(skin));
    }
    initDialog();
    initTexts();
    refreshHistory();
    const RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    setWindowIcon(QIcon(appFolder() + QLatin1Char('/') +
                        (custom ? QString::fromStdString(custom->getWindowIcon()) : QString())));
}

// Defined here, where ShareHistoryDataBase is a complete type, because the header only declares it
// and the unique_ptr needs the full type to delete it. The rows go first, while m_list still
// exists; the child widgets are destroyed later by the base class.
RScreenSharingDialog::~RScreenSharingDialog()
{
    clearShareItems();
    m_historyStore.reset();
    // The application does not own an installed translator and this one has no parent, so it is
    // taken out and deleted by hand. The pointer is null when no translation file could be loaded.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
}

// Builds the widget tree in code. Qt style sheets can select widgets by object name, so changing a
// name here can detach a rule written for it. The order in which the two pages join m_stack is
// relied on elsewhere: index 0 is the history list, index 1 the empty notice.
void RScreenSharingDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RScreenSharingDialog"));
    resize(561, 441);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *dialogWidget = new QWidget(this);
    dialogWidget->setObjectName(QStringLiteral("dialogwidget"));
    outer->addWidget(dialogWidget);
    auto *column = new QVBoxLayout(dialogWidget);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(20);
    column->setContentsMargins(0, 0, 0, 2);
    m_titleBar = new RPublicTitleBarWidget(dialogWidget);
    m_titleBar->setObjectName(QStringLiteral("title_widget"));
    column->addWidget(m_titleBar);
    auto *mid = new QWidget(dialogWidget);
    mid->setObjectName(QStringLiteral("screenMidWidget"));
    column->addWidget(mid);
    auto *midColumn = new QVBoxLayout(mid);
    midColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    midColumn->setSpacing(0);
    midColumn->setContentsMargins(2, 0, 2, 0);
    auto *inputRow = new QHBoxLayout;
    inputRow->setObjectName(QStringLiteral("horizontalLayout"));
    inputRow->setSpacing(6);
    m_lineEdit = new RInputLineEdit(mid);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setCursor(Qt::IBeamCursor);
    m_lineEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    inputRow->addWidget(m_lineEdit);
    midColumn->addLayout(inputRow);
    // Why the last share did not start; hidden until a join fails.
    m_error = new QLabel(mid);
    m_error->setObjectName(QStringLiteral("label_error"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->hide();
    midColumn->addWidget(m_error);
    auto *captionRow = new QHBoxLayout;
    captionRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    captionRow->setSpacing(6);
    captionRow->setContentsMargins(21, 10, 0, 0);
    m_caption = new QLabel(mid);
    m_caption->setObjectName(QStringLiteral("sharinglabel"));
    captionRow->addWidget(m_caption);
    midColumn->addLayout(captionRow);
    m_stack = new QStackedWidget(mid);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    midColumn->addWidget(m_stack);
    // Made without a parent, as is the empty page below; addWidget hands both to the stack, which
    // then owns them.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setObjectName(QStringLiteral("verticalLayout"));
    pageColumn->setSpacing(0);
    pageColumn->setContentsMargins(0, 10, 0, 0);
    m_list = new QListWidget(page);
    m_list->setObjectName(QStringLiteral("sharelistWidget"));
    pageColumn->addWidget(m_list);
    m_stack->addWidget(page);
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("page_empty"));
    auto *grid = new QGridLayout(empty);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The four expanding spacers fill the cells above, left, right and below the middle cell,
    // which keeps the icon and text near the centre at any window size.
    grid->addItem(new QSpacerItem(78, 139, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(226, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto *emptyColumn = new QVBoxLayout;
    emptyColumn->setObjectName(QStringLiteral("verticalLayout_5"));
    emptyColumn->setSpacing(6);
    m_emptyIcon = new QLabel(empty);
    m_emptyIcon->setObjectName(QStringLiteral("label_icon"));
    m_emptyText = new QLabel(empty);
    m_emptyText->setObjectName(QStringLiteral("label_text"));
    m_emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(m_emptyIcon);
    emptyColumn->addWidget(m_emptyText);
    grid->addLayout(emptyColumn, 1, 1);
    grid->addItem(new QSpacerItem(227, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(20, 190, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    m_stack->addWidget(empty);
    setWindowTitle(tr("sharemeeting"));
    m_caption->setText(tr("shareRecorder"));
    m_emptyText->setText(tr("No Share Recorders"));
    // Starts on the empty page; loadShareHistory turns to the list once there are records.
    m_stack->setCurrentIndex(1);
}

// Without a loadable file the translator is dropped and tr() falls back to the source texts, so
// the dialog still opens with readable labels.
void RScreenSharingDialog::loadTranslator()
{
    if (!m_translator)
        m_translator = new QTranslator;
    const QString file =
        appFolder() + (m_isChinese ? QStringLiteral("/translations/kestiva.zh_CN.qm")
                                   : QStringLiteral("/translations/kestiva.en_CN.qm"));
    if (m_translator->load(file)) {
        QCoreApplication::installTranslator(m_translator);
    } else {
        delete m_translator;
        m_translator = nullptr;
    }
}

// A sheet that cannot be opened counts as empty, and the logo rule is still applied.
void RScreenSharingDialog::loadStyleSheet(const QString &resource)
{
    QString sheet;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(file.readAll());
    const RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    const QString logo = custom ? QString::fromStdString(custom->getTitleIcon()) : QString();
    // The folder and the logo are joined with nothing between them, so the configured title icon
    // has to bring its own leading slash. Both go into one arg() call, so a "%1" or "%2" inside
    // the folder name is not taken for a placeholder.
    sheet += QStringLiteral("\nRPublicTitleBarWidget  QLabel#icoLabel{image: url(%1%2);}")
                 .arg(appFolder(), logo);
    setStyleSheet(sheet);
}

void RScreenSharingDialog::initDialog()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        move((g.width() - width()) / 2, (g.height() - height()) / 2);
    }
    // Accepts 1 to 12 characters, digits or "@". The dialog owns it as parent, and pasteDigits
    // uses the same object to judge a paste as a whole.
    m_validator =
        new QRegExpValidator(QRegExp(QStringLiteral("[0-9@]{1,12}"), Qt::CaseSensitive), this);
    m_lineEdit->setValidator(m_validator);
    // Lets eventFilter see the field's events first, which is how pastes are reduced to digits.
    m_lineEdit->installEventFilter(this);
    m_lineEdit->setAccessibleName(QStringLiteral("ScreenSharingLineEdit"));
    m_list->setAccessibleName(QStringLiteral("sharelistWidget"));
    // The lambda is there because the signal carries an enum while the slot takes an int.
    connect(m_titleBar, &RPublicTitleBarWidget::signal_buttonClicked, this,
            [this](RPublicTitleBarWidget::eButtonFlags flag) { slot_buttonClicked(int(flag)); });
    connect(m_lineEdit, &RInputLineEdit::signal_okBtnClicked, this,
            &RScreenSharingDialog::slot_onShareScreen);
    connect(m_list, &QListWidget::itemClicked, this, &RScreenSharingDialog::slot_itemClicked);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            &RScreenSharingDialog::slot_itemDoublieClicked);
    // Without a configuration or a message process nothing is connected, so no join result or
    // meeting information arrives and the dialog works only as a form.
    m_messageProcess = m_config ? m_config->messageProcess() : nullptr;
    if (m_messageProcess)
        connect(m_messageProcess, &RQtProcess::messageReceived, this,
                &RScreenSharingDialog::slot_MessageRecved);
}

void RScreenSharingDialog::initTexts()
{
    m_caption->setText(tr("shareRecorder"));
    m_emptyText->setText(tr("No Share Recorders"));
    m_titleBar->setTitle(tr("Screen Share"));
    m_lineEdit->setOkBtnText(tr("start sharing"));
    m_lineEdit->setplaceholderText(tr("Please enter the meeting ID"));
}

// The widget is not owned and not watched for deletion: it must outlive its use in showEvent, or
// be replaced by null, which turns the centring off.
void RScreenSharingDialog::setCenterWidget(QWidget *widget)
{
    m_centerWidget = widget;
}

QString RScreenSharingDialog::errorText() const
{
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // whole dialog is closed, and the text would then seem to be missing.
    return m_error->isHidden() ? QString() : m_error->text();
}

QString RScreenSharingDialog::emptyText() const
{
    return m_emptyText->text();
}

// Returns the host's direct reply, or an empty string when there is no message process. The data
// is already serialised text and travels as a string inside the message, so a structured payload
// takes two parses on the way back, as in getUserLoginOptions.
QString RScreenSharingDialog::send(const char *sign, const char *endpoint, const char *to,
                                   const char *from, int action, const std::string &data)
{
    RQtProcess *process = m_config ? m_config->messageProcess() : nullptr;
    if (!process)
        return QString();
    using Zq::RMessage::RMessageTool;
    const slothjson::RMessage_t message = RMessageTool::make_msg(
        RMessageTool::make_msg_header(sign, endpoint, to, from, Zq::RMessage::eMessageSchemaPlain,
                                      action),
        data);
    std::string text;
    slothjson::dump_to_string(message, text);
    return process->sendMessage(text);
}

slothjson::RRtcLoginUserData_t RScreenSharingDialog::getUserLoginOptions()
{
    slothjson::RRtcLoginUserData_t options;
    const QString reply = send("meetingplugin", RTopic::kRrazuvodaRappLoginOptions, "razuvoda",
                               "meetingplugin", 0, std::string());
    slothjson::RMessageResponse_t response;
    // The order of the two loads matters: the inner text exists only once the outer response has
    // been read. When the first load fails the options keep their initial values, and the caller
    // gets those instead of an error.
    if (slothjson::load_from_string(reply.toStdString(), response) &&
        slothjson::load_from_string(response.data, options))
        qDebug() << "RScreenSharingDialog::getUserLoginOptions()----server, account---"
                 << QString::fromStdString(options.serveraddress)
                 << QString::fromStdString(options.account);
    return options;
}

// The direct reply is not used. The information is taken from the message that reaches
// slot_MessageRecved under the same topic.
void RScreenSharingDialog::getMeetingInfo()
{
    send("meetingplugin", RTopic::kMeetingMeetinginfo, "app", "meetingplugin", 1, std::string());
}

// Clears the field on each call, but reopens the history only when the login leads to a different
// file. Call it after a change of account or server, so that new records go to the right database.
void RScreenSharingDialog::refreshHistory()
{
    m_lineEdit->clear();
    const slothjson::RRtcLoginUserData_t options = getUserLoginOptions();
    const QString folder = appFolder() + QDir::separator() + QStringLiteral("db");
    const QString path = folder + QDir::separator() +
                         shareHistoryFileName(QString::fromStdString(options.serveraddress),
                                              QString::fromStdString(options.account));
    // The same path with a store already made means the same login, so the rows and the open
    // database are kept.
    if (path == m_historyDbPath && m_historyStore)
        return;
    m_historyDbPath = path;
    clearShareItems();
    // Releases the old store before the new one is made; assigning alone would construct the
    // second while the first still existed.
    m_historyStore.reset();
    m_historyStore = std::make_unique<ShareHistoryDataBase>(path);
    m_historyBroken = !m_historyStore->createDb();
    if (m_historyBroken) {
        qDebug() << "RScreenSharingDialog: the share history cannot be kept:"
                 << m_historyStore->lastError();
        // The empty page doubles as the place for the failure: a broken store yields no records,
        // so loadShareHistory shows this text with its reason.
        m_emptyText->setText(
            tr("The share history cannot be kept: %1").arg(m_historyStore->lastError()));
    } else {
        m_emptyText->setText(tr("No Share Recorders"));
    }
    loadShareHistory();
}

// Adds to the rows already there, so the list has to be cleared beforehand, as refreshHistory
// does; otherwise rows would appear twice.
void RScreenSharingDialog::loadShareHistory()
{
    QList<ShareHistoryRecord> records;
    if (m_historyStore && !m_historyBroken)
        m_historyStore->queryAll(records);
    if (records.isEmpty()) {
        m_stack->setCurrentIndex(1);
        return;
    }
    // addShareItem inserts at the top, so the record read last ends up first in the list. Records
    // without a number are skipped, since such a row could not start a share.
    for (const ShareHistoryRecord &record : qAsConst(records))
        if (!record.sharingId.isEmpty())
            addShareItem(record.sharingGroup, record.sharingId, record.time);
    m_stack->setCurrentIndex(0);
}

// Gives null for a null item and for a row whose widget is not a SharingItem, so callers test the
// result before using it.
SharingItem *RScreenSharingDialog::rowWidget(QListWidgetItem *item) const
{
    return item ? qobject_cast<SharingItem *>(m_list->itemWidget(item)) : nullptr;
}

void RScreenSharingDialog::clearShareItems()
{
    // Goes from the last row to the first, so taking one out does not shift the rows still to be
    // visited. takeItem passes ownership to the caller, hence the delete; the row's widget is
    // deleted later, from the event loop.
    for (int row = m_list->count() - 1; row >= 0; --row) {
        QListWidgetItem *item = m_list->item(row);
        if (SharingItem *widget = rowWidget(item))
            widget->deleteLater();
        delete m_list->takeItem(row);
    }
    m_list->clear();
}

QString RScreenSharingDialog::elideText(const QString &text, int maxWidth) const
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(int(14 * m_ratio));
    const QFontMetrics metrics(font);
    const double limit = double(maxWidth) * double(m_ratio);
    if (double(metrics.horizontalAdvance(text)) >= limit)
        return metrics.elidedText(text, Qt::ElideRight, int(limit));
    return text;
}

void RScreenSharingDialog::addShareItem(const QString &name, const QString &number,
                                        const QString &time)
{
    auto *item = new QListWidgetItem;
    auto *widget = new SharingItem;
    widget->setItemTexts(elideText(name, 246), number, time);
    // The item has to be in the list before setItemWidget, which finds the row through it. The
    // list then owns both the item and the widget. The size hint is taken after the texts are set,
    // so the row fits its content.
    m_list->insertItem(0, item);
    item->setSizeHint(widget->sizeHint());
    m_list->setItemWidget(item, widget);
}

// Changes the first row with this number where it stands; it does not move to the top. A number
// that is not in the list changes nothing.
void RScreenSharingDialog::updateShareItem(const QString &name, const QString &number,
                                           const QString &time)
{
    for (int row = 0; row < m_list->count(); ++row) {
        SharingItem *widget = rowWidget(m_list->item(row));
        if (widget && widget->sharingId() == number) {
            widget->setItemTexts(elideText(name, 246), number, time);
            return;
        }
    }
}

// Keeps one record per number: sharing "123456" again renews its name and time, while a new number
// gets a record and a row. The row is added only when the insert succeeded, so the list does not
// show an entry the database refused.
void RScreenSharingDialog::addShareRecord(const QString &number, const QString &name)
{
    if (number.isEmpty() || !m_historyStore)
        return;
    // Local time on the 24-hour clock, year first and zero-padded, so comparing these texts also
    // orders them by time.
    const ShareHistoryRecord record{
        number, name, QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))};
    if (m_historyStore->searchId(number)) {
        m_historyStore->updateById(record);
        updateShareItem(name, number, record.time);
    } else if (m_historyStore->insert(record)) {
        addShareItem(name, number, record.time);
    }
}

void RScreenSharingDialog::setShareBtnEnable(bool enable)
{
    // The field's second flag is the button's visibility: a hidden button
    // would leave no way to start a share after a failed one.
    m_lineEdit->setOkBtnEnable(enable, true);
}

// An empty text hides the label, so the same call also clears the last error.
void RScreenSharingDialog::showError(const QString &text)
{
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

void RScreenSharingDialog::slot_buttonClicked(int flag)
{
    qDebug() << "RScreenSharingDialog slot_buttonClicked=" << flag;
    if (flag == RPublicTitleBarWidget::eButtonClose)
        close();
    else if (flag == RPublicTitleBarWidget::eButtonMin)
        showMinimized();
}

// The button's state guards every way in: while it is disabled, a double click on a history row is
// ignored as well. The number comes from the caller, not from the field.
void RScreenSharingDialog::slot_onShareScreen(const QString &sharingId)
{
    if (!m_lineEdit->getEnableOkBtn())
        return;
    // This flag and the pending number are set before the request is sent, since
    // slot_MessageRecved uses them to tell the answer to this share from messages about other
    // joins.
    m_shareRequested = true;
    showError(QString());
    close();
    m_pendingSharingId = sharingId;
    slothjson::RJoinMeetingInfo_t param;
    param.appid.clear();
    param.uid.clear();
    param.nickname.clear();
    param.pwd.clear();
    param.conferenceId = sharingId.toStdString();
    param.bstartvideo = false;
    param.bstartaudio = false;
    param.speicalType = 1;
    std::string data;
    slothjson::dump_to_string(param, data);
    const QString reply = send("davevo", RTopic::kMeetingJoinmeeting, "app", "client", 1, data);
    slothjson::RMessageResponse_t response;
    slothjson::load_from_string(reply.toStdString(), response);
}

// Handles the host messages that follow a share. For "123456" the path is: an enter message with
// code 100 asks for the meeting information; the information with the same number writes the
// history and ends the request. Messages that cannot be parsed are dropped, and other topics pass
// through without effect.
void RScreenSharingDialog::slot_MessageRecved(const std::string &msg)
{
    slothjson::RMessage_t message;
    if (!slothjson::load_from_string(msg, message))
        return;
    const std::string &endpoint = message.header.endpoint;
    // Two topics carry a join result, each with its own condition: the first counts only when sent
    // by "davevo", the second only with action 1.
    if ((endpoint == RTopic::kActionConferenceEnter && message.header.from == "davevo") ||
        (endpoint == RTopic::kActionConferenceEnterwait && message.header.action == 1)) {
        slothjson::RMessageResult_t result;
        slothjson::load_from_string(message.data, result);
        // Code 100 is the one treated as success. The button and the field react to any join
        // reported here, even one started elsewhere, but the meeting information is requested only
        // for a share begun in this dialog.
        if (result.code == 100) {
            setShareBtnEnable(false);
            m_lineEdit->clear();
            if (m_shareRequested)
                getMeetingInfo();
        } else {
            setShareBtnEnable(true);
            if (m_shareRequested) {
                // The dialog closed when the share started: bring it back
                // with the reason and the number, so the user can try again.
                m_shareRequested = false;
                const QString des = QString::fromStdString(result.des);
                // An empty description and the text "rinvaliddes" both count as no reason, and the
                // numeric code is shown instead: code 7 without a description reads "(code 7)".
                showError(des.isEmpty() || des == QLatin1String("rinvaliddes")
                              ? tr("The meeting could not be joined (code %1).").arg(result.code)
                              : tr("The meeting could not be joined: %1").arg(des));
                // The number goes back into the field before it is cleared, and both happen before
                // show(), so the dialog appears ready for another try.
                m_lineEdit->setText(m_pendingSharingId);
                m_pendingSharingId.clear();
                show();
            }
        }
    } else if (endpoint == RTopic::kConferencesId && message.header.action == 2) {
        // Makes sharing possible again after a successful join had disabled the button.
        setShareBtnEnable(true);
    }
    if (endpoint == RTopic::kMeetingMeetinginfo) {
        // Other pages ask for the meeting information too: only the answer
        // to this dialog's own share counts, and only it clears the field.
        if (!m_shareRequested)
            return;
        slothjson::RMeetingPageConfSummary_t info;
        slothjson::load_from_string(message.data, info);
        // The answer must name the meeting that was asked for. With "123456" pending and "654321"
        // in the answer nothing is recorded; the request still ends, so a later answer is ignored
        // until the next share.
        if (m_pendingSharingId == QString::fromStdString(info.confid)) {
            addShareRecord(m_pendingSharingId, QString::fromStdString(info.confname));
            // The first record of an empty history arrives while the notice page is current, so
            // the list has to be brought forward.
            m_stack->setCurrentIndex(0);
        } else {
            m_pendingSharingId.clear();
        }
        m_shareRequested = false;
        m_lineEdit->setText(QString());
    }
}

// A single click only fills in the number, so the user can still change it before starting.
void RScreenSharingDialog::slot_itemClicked(QListWidgetItem *item)
{
    if (SharingItem *widget = rowWidget(item))
        m_lineEdit->setText(widget->sharingId());
}

void RScreenSharingDialog::slot_itemDoublieClicked(QListWidgetItem *item)
{
    if (SharingItem *widget = rowWidget(item))
        slot_onShareScreen(widget->sharingId());
}

// Builds the text the field would hold after the paste and checks that before touching the field.
// With "12345678" in it, pasting "98765" would make 13 characters, so the field stays as it is.
void RScreenSharingDialog::pasteDigits(const QString &source)
{
    const QString digits = digitsOf(source);
    qDebug() << "numstr:" << digits;
    if (digits.isEmpty())
        return;
    // Inserted as typing would be: the whole paste is refused when the
    // field would break its rule (at most 12 digits or "@").
    QString text = m_lineEdit->text();
    int cursor = m_lineEdit->cursorPosition();
    // The paste replaces a selection, as typing does: with "34" selected in "123456", pasting "99"
    // removes two characters at index 2 and gives "129956", with the cursor at 4.
    if (m_lineEdit->hasSelectedText()) {
        const int start = m_lineEdit->selectionStart();
        text.remove(start, m_lineEdit->selectedText().size());
        cursor = start;
    }
    text.insert(cursor, digits);
    // validate takes the text and the position by reference and may change them, so the position
    // is a separate variable and the final cursor is worked out anew.
    int position = cursor + digits.size();
    if (m_validator->validate(text, position) == QValidator::Invalid)
        return;
    m_lineEdit->setText(text);
    m_lineEdit->setCursorPosition(cursor + digits.size());
}

// Returning true keeps the event from the field, whose own paste would otherwise insert the raw
// text as well. All other events go on to the base class.
bool RScreenSharingDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lineEdit) {
        // matches() covers each key combination the platform binds to paste, not just Ctrl+V.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            pasteDigits(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            qDebug() << "Ctrl + V";
            return true;
        }
        // The release is caught, not the press, because that is when a line edit pastes on a
        // middle click. Where the platform has a separate mouse selection, as X11 does, that is
        // the source; elsewhere it is the normal clipboard.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
            const QClipboard *clipboard = QGuiApplication::clipboard();
            pasteDigits(clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection)
                                                       : clipboard->text(QClipboard::Clipboard));
            qDebug() << "Mouse MidButton Release";
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RScreenSharingDialog::showEvent(QShowEvent *event)
{
    // Chosen afresh at each showing, because rows may have been added or cleared while the dialog
    // was closed.
    m_stack->setCurrentIndex(m_list->count() == 0 ? 1 : 0);
    m_lineEdit->setFocus();
    if (m_centerWidget) {
        // geometry() is relative to the parent, so the result is a screen position only for a
        // top-level widget. For one at (100, 100) sized 800 x 600 and a dialog of 561 x 441, the
        // dialog moves to (220, 180).
        const QRect g = m_centerWidget->geometry();
        move(g.x() + g.width() / 2 - width() / 2, g.y() + g.height() / 2 - height() / 2);
    }
    QDialog::showEvent(event);
    // Brings the window back to its normal state, since the title bar's button can leave it
    // minimised.
    showNormal();
}

void RScreenSharingDialog::changeEvent(QEvent *event)
{
    // The texts stay in the language they were made in: a change of
    // language takes effect with the next start.
    if (event->type() == QEvent::LanguageChange)
        qDebug() << "case QEvent::LanguageChange";
    QDialog::changeEvent(event);
}

// The frameless window has no system title bar to drag, so the dialog moves itself. The offset is
// the window position minus the mouse position: a window at (300, 200) pressed at (350, 220) gives
// (-50, -20).
void RScreenSharingDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = pos() - event->globalPos();
    }
}

void RScreenSharingDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Adding the stored offset keeps the grabbed point under the pointer: with (-50, -20) and the
    // mouse at (400, 260) the window goes to (350, 240).
    if (m_dragging)
        move(event->globalPos() + m_dragOffset);
}

void RScreenSharingDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button does not end a drag made with the left one.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

} // namespace Kestiva
