#ifndef PREVIEWGEOMETRY_H
#define PREVIEWGEOMETRY_H

#ifdef __cplusplus
extern "C" {
#endif

// Where the preview picture goes in a client rectangle: a square as high as
// the rectangle, centred across it (wider than a tall rectangle, so its sides
// are cut off).
typedef struct QlPreviewSquare {
    int x;
    int y;
    int side;
} QlPreviewSquare;

QlPreviewSquare qlPreviewSquare(int left, int top, int right, int bottom);

#ifdef __cplusplus
}
#endif

#endif
