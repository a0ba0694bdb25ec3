#include "previewgeometry.h"

QlPreviewSquare qlPreviewSquare(int left, int top, int right, int bottom)
{
    QlPreviewSquare square;
    square.side = bottom - top;
    // C division truncates toward zero, as the picture's placement expects.
    square.x = left + (right - left) / 2 - square.side / 2;
    square.y = top;
    return square;
}
