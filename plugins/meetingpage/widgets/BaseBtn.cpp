/*
 * Hands the parent to QLabel and adds no behaviour beyond it.
 */
#include "plugins/meetingpage/widgets/BaseBtn.h"

namespace Pelmark {

BaseBtn::BaseBtn(QWidget *parent)
    : QLabel(parent)
{}

} // namespace Pelmark
