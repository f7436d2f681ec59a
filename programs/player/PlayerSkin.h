#pragma once

// Appends the player's style sheet (the high-density one on a display ratio
// other than 1.0) to the application's. The resources live in a static
// library, so they are registered here first.
void applyPlayerSkin();
