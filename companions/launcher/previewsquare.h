#ifndef PREVIEWSQUARE_H
#define PREVIEWSQUARE_H

#ifdef __cplusplus
extern "C" {
#endif

/* The square the preview picture is stretched into, for a client rectangle
   (left, top, right, bottom): as high as the rectangle, centred across it
   (integer halves truncated), so a window taller than wide cuts it off at
   both sides. */
void previewSquare(int left, int top, int right, int bottom, int* x, int* y, int* side);

#ifdef __cplusplus
}
#endif

#endif
