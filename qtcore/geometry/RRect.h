#pragma once

// A pixel rectangle; valid when width and height are at least 1.
class RRect
{
public:
    RRect() = default;
    RRect(int x_, int y_, int width_, int height_)
        : x(x_)
        , y(y_)
        , width(width_)
        , height(height_)
    {}
    bool isValid() const { return width >= 1 && height >= 1; }
    bool operator==(const RRect &o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
