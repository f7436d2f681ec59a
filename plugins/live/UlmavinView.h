#pragma once

#include "foundation/rest/RDownCallBack.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <string>

class QTranslator;
class RDownLoader;
class QVBoxLayout;
class RPluginConfig;
class RQtProcess;

namespace Lives {

class UlmavinPage;

// The live and record page host: the one endpoint of the live list on the
// bus. The tab page's signals become requests; the pushes become calls of
// the tab page's operations.
class UlmavinView : public VarnostPluginWidget, public RDownCallBack
{
    Q_OBJECT
public:
    explicit UlmavinView(RPluginConfig *config, QWidget *parent = nullptr);
    ~UlmavinView() override;

    // Subscribes to the bus, connects the tab page and installs the
    // translator (the constructor has done so already when the catalogue
    // loads); true when the translator is installed. Once per view.
    bool initWidget();
    QWidget *secondLevelWidget();
    QWidget *threeLevelWidget();

    UlmavinPage *page() const { return m_page; }
    float ratio() const { return m_ratio; }
    QVBoxLayout *formLayout() const { return m_layout; }

    // The records cut-off for "/request/recordsday": -1 for fewer than one
    // day, else `now` less that many days in milliseconds since the epoch.
    static qint64 recordsCutOff(int days, const QDateTime &now);
    // "<confName><yyyyMMddhhmm>.txt" from "yyyy-MM-dd hh:mm:ss", reduced to a
    // plain file name (no folders, no control or reserved characters).
    static QString transcriptFileName(const std::string &confName, const std::string &startTime);
    static QString safeFileName(const QString &name);
    // A record id of decimal digits only; false for anything else.
    static bool parseRecordId(const std::string &text, qint64 &id);

    // Where a transcript is saved: the user's choice in a save dialog, empty
    // when cancelled. Tests put their own chooser here.
    using FileChooser = std::function<QString(QWidget *parent, const QString &suggested)>;
    static void setFileChooser(FileChooser chooser);
    std::string pendingShareRecord() const { return m_pendingShareRecord; }
    RDownLoader *downloader() const { return m_downloader; }

public Q_SLOTS:
    void slot_messageReceived(const std::string &message);
    void slot_getLiveList();
    void slot_getRecordList();
    void slot_getShareRecordList();
    void slot_watchRecordClicked(const std::string &recordId);
    void slot_watchLiveClicked(const std::string &data);
    void slot_startGlobalSearch();
    void slot_createRecorder(const std::string &recordId);
    void slot_downloadRecord(const std::string &taskId, const std::string &confName,
                             const std::string &startTime);
    void slot_ShareRecord(const std::string &recordId);
    void slot_CancelShare(const std::string &recordId);

Q_SIGNALS:
    // The end of a transcript download: saved, or why not.
    void signal_downloadFinished(bool ok, const QString &message);

protected:
    void downLoadFinished(bool ok, QString message) override;

private:
    RQtProcess *process() const;
    void handleRecordList(const std::string &data, int list, std::string &lastText);
    bool installTranslator();

    RPluginConfig *m_config = nullptr;
    // The host owns the process; a page whose deletion was deferred may
    // outlive it.
    QPointer<RQtProcess> m_process;
    QVBoxLayout *m_layout = nullptr;
    UlmavinPage *m_page = nullptr;
    float m_ratio = 1.0f;
    QTranslator *m_translator = nullptr;
    bool m_translatorInstalled = false;
    // The data text last passed on per list: a push that repeats it only
    // sets the page shown. Cleared when the user logs out, so the next
    // user's first answer always reaches the lists.
    std::string m_lastLiveText;
    std::string m_lastMyRecordText;
    std::string m_lastShareRecordText;
    RDownLoader *m_downloader = nullptr;
    // The record whose sharing the chooser is open for; empty when none.
    std::string m_pendingShareRecord;
};

} // namespace Lives
