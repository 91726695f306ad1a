/*
 * Gives the size of Image1 in the main layout for this screen.
 */
#include "DrawingAreaSize.h"

#include "MainLayout.h"

QSize DrawingAreaFor(QSize screen) {
    return ComputeMainLayout(screen.width(), screen.height(), true).Image1.size();
}
