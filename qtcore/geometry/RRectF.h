#pragma once

// A rectangle in fractions of the render widget's width and height.
class RRectF
{
public:
    RRectF() = default;
    RRectF(double x_, double y_, double width_, double height_)
        : x(x_)
        , y(y_)
        , width(width_)
        , height(height_)
    {}

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};
