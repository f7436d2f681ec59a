#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QStackedWidget;

namespace Zq {
class ROpenglRenderWidget;
}

// The wizard's camera page: the camera list with the current camera and its
// picture, or an empty view when there is no camera.
class RCameraDetection : public QWidget
{
    Q_OBJECT
public:
    explicit RCameraDetection(QWidget *parent = nullptr);
    ~RCameraDetection() override;

    // The camera view (true) or the empty view.
    void showCameraView(bool cameras);
    bool cameraViewShown() const;
    // Fills the list; emits signal_selectCamera for the current entry when
    // the list is not empty and the page is on show.
    void updateCameraDevices(const QStringList &names, const QStringList &uniqueNames);
    // Selects the camera of that name; `byUser` says a person chose it.
    void setCurrentCameraDevice(const QString &name, bool byUser);
    QString currentCameraDevice() const;
    QStringList cameraDevices() const;
    // Where the current camera's frames are drawn.
    Zq::ROpenglRenderWidget *picture() const { return m_picture; }

Q_SIGNALS:
    void signal_selectCamera(const QString &uniqueName);

private:
    QStackedWidget *m_stack = nullptr;
    QComboBox *m_cameras = nullptr;
    QLabel *m_empty = nullptr;
    Zq::ROpenglRenderWidget *m_picture = nullptr;
    QStringList m_uniqueNames;
};
