/*
 * Computes a square as high as the rectangle, centred across it.
 */
#include "previewsquare.h"

void previewSquare(int left, int top, int right, int bottom, int* x, int* y, int* side)
{
    *side = bottom - top;
    *x = left + (right - left) / 2 - *side / 2;
    *y = top;
}
