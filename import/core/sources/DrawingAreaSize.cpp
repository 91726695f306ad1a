/*
 * Takes the drawing area's size from the main layout's Image1 rectangle.
 */
#include "sources/DrawingAreaSize.h"

#include "layout/MainLayout.h"

QSize DrawingAreaFor(QSize screen) {
    return ComputeMainLayout(screen.width(), screen.height(), true).Image1.size();
}
