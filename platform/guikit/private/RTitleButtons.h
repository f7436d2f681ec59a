#pragma once

class QPushButton;

// The minimise and close buttons of the kit's title strips: the icon set's
// pictures in the title grey, blue under the pointer, flat, 16 px pictures
// on 24 px buttons, written for ratio 1.0 and grown by `ratio`.
void dressTitleButtons(QPushButton *minimise, QPushButton *close, float ratio);
