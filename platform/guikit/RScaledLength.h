#pragma once

// A length written for ratio 1.0 at the display's ratio, rounded to the
// nearest pixel: the kit's boxes write their sheets and margins for 1.0.
inline int scaledLength(int pixels, float ratio)
{
    return static_cast<int>(static_cast<float>(pixels) * ratio + 0.5F);
}
