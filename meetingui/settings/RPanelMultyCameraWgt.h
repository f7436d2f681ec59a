#pragma once

#include "messages/RRazUvodaItemState_t.h"

#include <QVariant>
#include <QWidget>

#include <vector>

#include "mivarexwindow_export.h"

class BackWgt;
class QColor;
class QPixmap;
class QSize;
class QBoxLayout;
class QLabel;
class QPushButton;

// The "Select camera" page of the layout panel: three camera buttons for a
// member with several cameras, and one more for each further camera the
// panel asks for. The panel fills it before it switches to it; every button
// hands back the record, video model and id it was given.
class MIVAREXWINDOW_EXPORT RPanelMultyCameraWgt : public QWidget
{
    Q_OBJECT
public:
    explicit RPanelMultyCameraWgt(QWidget *parent = nullptr);
    ~RPanelMultyCameraWgt() override;

    void setCameraData(const slothjson::RRazUvodaItemState_t &item, int videomodel, int id);
    // A camera button's dynamic property `name` becomes value, its look
    // follows, and it is enabled unless the value is 2.
    void setCameraButtonState(int index, const char *name, const QVariant &value);
    // Buttons for `count` cameras: the three of the form always, further
    // ones (each labelled with its camera's name, or "Camera N") shown only
    // while that many are asked for.
    void setCameraCount(int count, const std::vector<QString> &names = {});
    int cameraButtonCount() const { return static_cast<int>(m_buttons.size()); }
    void applyDisplayRatio(float ratio);

    BackWgt *backHeader() const { return m_back; }
    QPushButton *cameraButton(int index) const;
    // A camera drawn in `colour` (a body and its lens), for the buttons and
    // the member tiles' camera mark, which have no image of their own.
    static QPixmap cameraPictogram(const QSize &size, const QColor &colour);
    QLabel *cameraLabel(int index) const;

Q_SIGNALS:
    void signal_return();
    void signal_selectCamera(const slothjson::RRazUvodaItemState_t &item, int videomodel, int id);

public Q_SLOTS:
    void slot_BtnCamera1Clicked();
    void slot_BtnCamera2Clicked();
    void slot_BtnCamera3Clicked();

private:
    void initMultiCamera();
    void emitSelected();
    void addCameraColumn(const char *columnName, const char *rowName);
    void fitLabel(QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    float m_ratio = 1.0f;
    // Handed back unchanged; a press before any data carries an empty
    // record and zeros.
    slothjson::RRazUvodaItemState_t m_item{};
    int m_videoModel = 0;
    int m_id = 0;

    BackWgt *m_back = nullptr;
    QWidget *m_content = nullptr;
    std::vector<QPushButton *> m_buttons;
    std::vector<QLabel *> m_labels;
    QBoxLayout *m_outer = nullptr;
    QBoxLayout *m_headRow = nullptr;
    QBoxLayout *m_columnsRow = nullptr;
    std::vector<QBoxLayout *> m_buttonRows;
};
