#pragma once

#include "foundation/monitors/ZQNetworkMonitor.h"
#include "messages/RRtcLoginUserData_t.h"
#include "messages/RVersionCheckInfo_t.h"
#include "platform/plugincore/RWorkerThread.h"
#include "plugins/update/ZQVersionRestfullManager.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <string>

class QTranslator;
class RConfirmBox;
class RPluginConfig;
class RProgressBar;
class RQtProcess;
class RTipDialog;
class RupdateVersionWidget;
class ZQAppRestfulAddressInfo;

namespace Fanlowe {

class PackageInstaller;
class VersionWidget;

// The version update of the main program, an invisible widget: it asks the
// service for the newest client (at login through initWidget, from the home
// window whenever it is shown), reports each decision to the host as the
// JSON of a version record, shows the offer, forced-update or platform
// prompts, and downloads, verifies and installs the package. The program
// quits only once the installer runs.
class VersionUpdateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VersionUpdateWidget(RPluginConfig *config);
    ~VersionUpdateWidget() override;

    // The service address of the login; starts the login-time check.
    void initWidget(const std::string &serverAddress);

    // What ends the program (QCoreApplication::quit unless a test says).
    static void setQuitHook(std::function<void()> hook);

    // For the plug-in and the tests.
    VersionWidget *updateTip() const { return m_pUpdateTip; }
    VersionWidget *forceTip() const { return m_pForceTip; }
    VersionWidget *homepageTip() const { return m_pHomepageTip; }
    RConfirmBox *installBox() const { return m_pInstallBox; }
    RupdateVersionWidget *failureTip() const { return m_pFailureTip; }
    RProgressBar *progressBar() const { return m_pProgressBar; }
    RTipDialog *tipDialog() const { return m_pTipDialog; }
    PackageInstaller *installer() const { return m_pInstaller; }
    QString versionUrl() const { return m_strVersionUrl; }
    QString serverAddress() const { return m_strServerAddress; }
    bool isOnline() const { return m_isOnline; }

Q_SIGNALS:
    void initWidgetFinished(const std::string &msg);
    void signal_switchPlatform(bool isForce);

public Q_SLOTS:
    void slot_failuer(int error);
    void slot_onCheckVersionSucceed(QVariant value);
    void slot_onhomepageCheckVersionSucceed(QVariant value);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void slot_okButtonClicked_confirmBox();
    void slot_installpackage_confirmBox();
    void slot_cancleButtonClicked_confirmBox();
    void slot_RetyClicked_confirmBox();
    void slot_closeClicked_confirmBox();
    void slot_closeClicked_progressBar();
    void slot_forceButtonClicked_confirmBox();
    void slot_cancleforceButtonClicked_confirmBox();
    void slot_homepageButtonClicked_confirmBox();
    void slot_homecancleButtonClicked_confirmBox();
    void slot_switchPlatform();
    void slot_closewidget();
    void slot_downloadByUrl(const QString &link);
    void slot_onNetworkStatusChange(bool bOnline);

private:
    void checkVersion();
    void checkVersionFromHomepage();
    QString getServerAddress();
    slothjson::RRtcLoginUserData_t getUserLoginOptions();
    QString send(const char *sign, const char *endpoint, const char *from);
    void notifyVersionStatus(const slothjson::RVersionCheckInfo_t &info);
    void showTipDialog(const QString &text);
    // True (and the user told) when the installed version cannot be read.
    bool unknownOwnVersion();
    void centre(QWidget *dialog);
    void initJsonConfig();
    void initUi();
    void styleProgressWindow();
    bool loadTranslator();
    void startDownload(bool isForce);
    void installAndQuit();
    void showUpdateTip(const QString &message, const QString &heading, const QString &buttonText,
                       const QString &versionText);
    // The failure prompt: why (by default, that the download failed), the
    // official download page, and a retry. After a network error the page is
    // the service's own download page and no version is shown.
    void showDownloadFailure(const QString &heading, const QString &why = QString(),
                             bool networkError = false);
    void onVerified();
    void onDownloadFailed(const QString &reason);
    // The package offered is not the publisher's: nothing was downloaded or
    // installed, and the user hears so (with the official download page).
    void onNotAuthentic(const QString &reason);
    void quitApplication();
    QString checkAddress() const;

    QTranslator *m_pTranslator = nullptr;
    RPluginConfig *m_pConfig = nullptr;
    QPointer<QWidget> m_pHomePage;
    RQtProcess *m_pProcess = nullptr;
    RConfirmBox *m_pInstallBox = nullptr;
    RupdateVersionWidget *m_pFailureTip = nullptr;
    VersionWidget *m_pForceTip = nullptr;
    VersionWidget *m_pHomepageTip = nullptr;
    VersionWidget *m_pUpdateTip = nullptr;
    RProgressBar *m_pProgressBar = nullptr;
    ZQAppRestfulAddressInfo *m_pAddressInfo = nullptr;
    ZQVersionRestfullManager *m_pVersionManager = nullptr;
    ZQVersionRestfullManager *m_pHomepageVersionManager = nullptr;
    PackageInstaller *m_pInstaller = nullptr;
    RTipDialog *m_pTipDialog = nullptr;
    QString m_strServerAddress;
    QString m_strVersionUrl;
    ZQVersionInfo m_versionInfo;
    QString m_strCurrentVersion;
    bool m_updateFlag = false;
    bool m_downloadIsForce = false;
    float m_displayRadio = 1.0f;
    bool m_isDownloadCancelled = false;
    bool m_isUpdateNow = false;
    QString m_strClientInd;
    bool m_isClosed = false;
    bool m_isChinese = false;
    // Polls on m_monitorThread, which the widget never waits for: the
    // widget's end stops the poll loop, and the thread ends (and deletes the
    // monitor) once the poll under way returns; the GUI thread only calls
    // the monitor's atomic stop and hears it queued.
    ZQ::ZQNetworkMonitor *const m_pNetworkMonitor;
    RWorkerThread m_monitorThread;
    // The last state the monitor told (GUI thread).
    bool m_isOnline = true;
};

} // namespace Fanlowe
