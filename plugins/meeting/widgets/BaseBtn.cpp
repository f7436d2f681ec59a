/*
 * Passes the parent on to QLabel, which supplies the remaining behaviour.
 */
#include "plugins/meeting/widgets/BaseBtn.h"

namespace Pelmark {

BaseBtn::BaseBtn(QWidget *parent)
    : QLabel(parent)
{}

} // namespace Pelmark
