#pragma once

#include <QColor>

namespace Zq::RDaveVOView::RowLook {

// The home window's list colours, which every tab of the participants panel
// draws its rows with: dark grey names, lighter grey for what is secondary
// or offline, a pale hover, the blue of its buttons.
inline const QColor kText(0x30, 0x31, 0x33);
inline const QColor kDimmed(0x90, 0x93, 0x99);
inline const QColor kHover(0xF2, 0xF3, 0xF5);
inline const QColor kButton(0x25, 0x76, 0xFF);

} // namespace Zq::RDaveVOView::RowLook
