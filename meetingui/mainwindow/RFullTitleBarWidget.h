#pragma once

#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

class QHBoxLayout;
class QLabel;
class QTranslator;
class RClickableLabel;
class RHoverLabel;

namespace Zq::RDaveVOView {

// The meeting status strip at the top centre of the full-screen window:
// network state, subject, meeting information and the status icons. Its
// width follows what it shows.
class MIVAREXWINDOW_EXPORT RFullTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RFullTitleBarWidget(QWidget *parent = nullptr);
    ~RFullTitleBarWidget() override;

    void setLockVisible(bool visible);
    void setLiveVisible(bool visible);
    void setRecordVisible(bool visible);
    void setEncryptVisible(bool visible);
    // The meeting subject: plain text.
    void setTitleText(const QString &text);
    void setNetLabelVisible(bool visible);
    void setNetStyle(int style);
    void setMeetingInfoVisible(bool visible);
    void setMeetingInfoStyle(int style);
    void setMeetingInfoText(const QString &text);
    void updateMeetingInfoVisibility(const QString &invitation);
    void setWebsocketErrorVisible(bool visible);
    bool loadTranslator();

    // The width the bar takes for the current labels and icons.
    int computeWidth() const;
    QLabel *label(const char *objectName) const;

Q_SIGNALS:
    void signal_netState_clicked();
    void signal_meetingInfo_clicked();

private:
    void applyWidth();

    float m_ratio = 1.0f;
    bool m_bLockShown = false;
    bool m_bLiveShown = false;
    bool m_bRecordShown = false;
    bool m_bEncryptShown = false;
    QTranslator *m_pTranslator = nullptr;
    RClickableLabel *m_netLabel = nullptr;
    QLabel *m_subjectLabel = nullptr;
    RHoverLabel *m_abLabel = nullptr;
    RClickableLabel *m_meetingInfoLabel = nullptr;
    QLabel *m_recordLabel = nullptr;
    QLabel *m_liveLabel = nullptr;
    QLabel *m_lockLabel = nullptr;
    QLabel *m_encryptLabel = nullptr;
};

} // namespace Zq::RDaveVOView
