#pragma once

#include <QWidget>

#include <array>

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {

class PelmarkShareLimitSelectItem;

// The share duration pop-up: "Not limit", 10, 15 and 30 minutes and
// "User-defined"; a click chooses one, reports it and closes the pop-up.
// The limits themselves are applied by the share limit panel.
class MIVAREXWINDOW_EXPORT PelmarkShareLimitTimeSelectWgt : public QWidget
{
    Q_OBJECT
public:
    enum eSelectTimeItem {
        eNoLimit = 0,
        eTenMinutes = 1,
        eFifteenMinutes = 2,
        eThirtyMinutes = 3,
        eCustom = 4,
    };
    Q_ENUM(eSelectTimeItem)

    explicit PelmarkShareLimitTimeSelectWgt(QWidget *parent = nullptr);
    ~PelmarkShareLimitTimeSelectWgt() override;

    void setSelectItem(eSelectTimeItem item);
    eSelectTimeItem selectItem() const { return m_current; }
    PelmarkShareLimitSelectItem *item(int index) const { return m_items[size_t(index)]; }

Q_SIGNALS:
    void signal_selectTimeItem(
        Zq::RDaveVOView::PelmarkShareLimitTimeSelectWgt::eSelectTimeItem m_selecttimeitem);

private Q_SLOTS:
    void slot_selecttimeitemclicked(
        Zq::RDaveVOView::PelmarkShareLimitTimeSelectWgt::eSelectTimeItem m_eselectitem);

private:
    float m_ratio = 1.0f;
    eSelectTimeItem m_current = eNoLimit;
    std::array<PelmarkShareLimitSelectItem *, 5> m_items{};
};

} // namespace Zq::RDaveVOView
