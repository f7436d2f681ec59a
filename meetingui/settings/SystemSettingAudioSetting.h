#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "mivarexwindow_export.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QStyledItemDelegate;
class QToolButton;
class RCombobox;

// The settings dialog's audio page: speaker and microphone, their volumes,
// a test of each (at most one at a time) and noise suppression. It holds no
// device logic: it shows what it is given and reports what the user does.
// Levels and volumes run 0..255.
class MIVAREXWINDOW_EXPORT SystemSettingAudioSetting : public QWidget
{
    Q_OBJECT
public:
    explicit SystemSettingAudioSetting(QWidget *parent = nullptr);
    ~SystemSettingAudioSetting() override;

    void initAudioSetting();
    void applyDisplayRatio(float ratio);
    void resetDetectButtonStyle();
    void setAudioOutputDevices(const QStringList &devices);
    void setAudioInputDevices(const QStringList &devices);
    void setCurrentAudioOutputDevice(const QString &device);
    void setCurrentAudioInputDevice(const QString &device);
    void setOutputVolume(int volume);
    void setInputVolume(int volume);
    // A volume changed elsewhere (the desktop's mixer): the slider follows,
    // unless the user holds it.
    void followOutputVolume(int volume);
    void followInputVolume(int volume);
    void setAudioNsState(int index);
    void setOutputTestState(bool running);
    void setInputTestState(bool running);
    void showOutputTestLevel(int raw);
    void showInputLevel(int raw);

    static int percentOf(int value) { return static_cast<int>(value / 2.55f); }
    static int barOf(int raw, int maximum) { return qMin(maximum, raw * 255 / 18000); }
    // The speaker test's sound, put in the configuration folder from the
    // program's resources: its path.
    static QString testSoundFile();
    bool outputTestRunning() const { return m_speakerTest; }
    bool inputTestRunning() const { return m_micTest; }
    template <typename T> T *part(const char *name) const
    {
        return findChild<T *>(QLatin1String(name));
    }

Q_SIGNALS:
    void signal_setAudioOutputDeviceLevel(int level);
    void signal_setAudioInputDeviceLevel(int level);
    void signal_audioCaptureDeviceSelected(QString dev);
    void signal_audioOutputDeviceSelected(QString dev);
    void signal_testAudioOutputDevice(QString device, QString filePath, bool start);
    void signal_testAudioInputDevice(QString device, int &interval, bool start);
    void signal_getSPKVolume(bool bStart);
    void signal_audioNsState(int nIndex);
    void signal_tipBtnClicked(QPoint pos);

private Q_SLOTS:
    void slot_TBtnDetSpeakerClicked(bool checked);
    void slot_TBtnDetMicroPhoneClicked(bool checked);
    void slot_onComboBoxSpeakerCurrentTextChanged(QString text);
    void slot_onComboBoxMicrophoneCurrentTextChanged(QString text);
    void slot_onAudioOutputDeviceLevelChanged(int value);
    void slot_onAudioInputDeviceLevelChanged(int value);
    void slot_onComboBoxDenoiseCurrentTextChanged(QString text);
    void slot_tipBtnClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void fitDetectButtons();
    void hideEvent(QHideEvent *event) override;

private:
    void mergeDevices(RCombobox *box, QToolButton *button, const QStringList &devices,
                      const QString &current, bool testRunning, bool microphone);
    void setButtonStyle(QToolButton *button, int style);

    QString m_speaker;
    QString m_microphone;
    bool m_speakerTest = false;
    bool m_micTest = false;
    QStyledItemDelegate *m_delegate = nullptr;
    int m_nsIndex = 1;
    float m_ratio = 1.0f;

    RCombobox *m_speakerBox = nullptr;
    RCombobox *m_micBox = nullptr;
    QComboBox *m_denoise = nullptr;
    QProgressBar *m_speakerBar = nullptr;
    QProgressBar *m_micBar = nullptr;
    QToolButton *m_speakerButton = nullptr;
    QToolButton *m_micButton = nullptr;
    QSlider *m_speakerVolume = nullptr;
    QSlider *m_micVolume = nullptr;
    QLabel *m_speakerPercent = nullptr;
    QLabel *m_micPercent = nullptr;
    QPushButton *m_tip = nullptr;
};
