#pragma once

#include "messages/RRazUvodaItemState_t.h"

#include <QVariant>
#include <QWidget>

#include "mivarexwindow_export.h"

class BackWgt;
class QBoxLayout;
class QLabel;
class QPushButton;

// The "Select camera" page of the layout panel: three camera buttons for a
// member with several cameras. The panel fills it before it switches to it;
// every button hands back the record, video model and id it was given.
class MIVAREXWINDOW_EXPORT RPanelMultyCameraWgt : public QWidget
{
    Q_OBJECT
public:
    explicit RPanelMultyCameraWgt(QWidget *parent = nullptr);
    ~RPanelMultyCameraWgt() override;

    void setCameraData(const slothjson::RRazUvodaItemState_t &item, int videomodel, int id);
    // Index 0, 1 or 2: that button's dynamic property `name` becomes value,
    // its look follows, and it is enabled unless the value is 2.
    void setCameraButtonState(int index, const char *name, const QVariant &value);
    void applyDisplayRatio(float ratio);

    BackWgt *backHeader() const { return m_back; }
    QPushButton *cameraButton(int index) const;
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

    float m_ratio = 1.0f;
    // Handed back unchanged; a press before any data carries an empty
    // record and zeros.
    slothjson::RRazUvodaItemState_t m_item{};
    int m_videoModel = 0;
    int m_id = 0;

    BackWgt *m_back = nullptr;
    QPushButton *m_buttons[3] = {};
    QLabel *m_labels[3] = {};
    QBoxLayout *m_outer = nullptr;
    QBoxLayout *m_headRow = nullptr;
    QBoxLayout *m_columnsRow = nullptr;
    QBoxLayout *m_buttonRows[3] = {};
};
