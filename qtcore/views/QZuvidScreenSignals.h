#pragma once

#include <QObject>

#include "wendrill_export.h"

// The size reports of one render view. Owners hold it by value, so it lives
// exactly as long as the view. Receivers connect by signature text
// ("2signal_sizeChanged(int, int)") as well as by pointer, so the four
// signatures below are part of the contract, letter for letter.
class WENDRILL_EXPORT QZuvidScreenSignals : public QObject
{
    Q_OBJECT
public:
    explicit QZuvidScreenSignals(QObject *parent = nullptr);
    ~QZuvidScreenSignals() override;

signals:
    // Width and height, in pixels, of the view's video area.
    void signal_sizeChanged(int, int);
    // The user asked to close the view's window (which stays open).
    void signal_closeBtnClicked();
    void signal_itemFixedSize(int, int);
    void signal_setWidgetVisble(bool bVisible);
};
