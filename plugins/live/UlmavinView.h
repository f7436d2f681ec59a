#pragma once

#include "platform/plugincore/VarnostPlugin.h"

#include <QDateTime>
#include <QPointer>

#include <string>

class QTranslator;
class QVBoxLayout;
class RPluginConfig;
class RQtProcess;

namespace Lives {

class UlmavinPage;

// The live and record page host: the one endpoint of the live list on the
// bus. The tab page's signals become requests; the pushes become calls of
// the tab page's operations.
class UlmavinView : public VarnostPluginWidget
{
    Q_OBJECT
public:
    explicit UlmavinView(RPluginConfig *config, QWidget *parent = nullptr);
    ~UlmavinView() override;

    // Subscribes to the bus, connects the tab page and installs the
    // translator; true when the translator was installed. Once per view.
    bool initWidget();
    QWidget *secondLevelWidget();
    QWidget *threeLevelWidget();

    UlmavinPage *page() const { return m_page; }
    float ratio() const { return m_ratio; }
    QVBoxLayout *formLayout() const { return m_layout; }

    // The records cut-off for "/request/recordsday": -1 for fewer than one
    // day, else `now` less that many days in milliseconds since the epoch.
    static qint64 recordsCutOff(int days, const QDateTime &now);

public Q_SLOTS:
    void slot_messageReceived(const std::string &message);
    void slot_getLiveList();
    void slot_getRecordList();
    void slot_getShareRecordList();
    void slot_watchRecordClicked(const std::string &recordId);
    void slot_watchLiveClicked(const std::string &data);
    void slot_startGlobalSearch();

private:
    RQtProcess *process() const;
    void handleRecordList(const std::string &data, int list, std::string &lastText);

    RPluginConfig *m_config = nullptr;
    // The host owns the process; a page whose deletion was deferred may
    // outlive it.
    QPointer<RQtProcess> m_process;
    QVBoxLayout *m_layout = nullptr;
    UlmavinPage *m_page = nullptr;
    float m_ratio = 1.0f;
    QTranslator *m_translator = nullptr;
    // The data text last passed on per list: a push that repeats it only
    // sets the page shown. Cleared when the user logs out, so the next
    // user's first answer always reaches the lists.
    std::string m_lastLiveText;
    std::string m_lastMyRecordText;
    std::string m_lastShareRecordText;
};

} // namespace Lives
