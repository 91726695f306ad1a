#pragma once

class QImage;
class QPagedPaintDevice;

// Prints picture on one page of device, in colour, as large as the page's printable area
// allows with its proportions kept, centred. False when the device cannot be painted on.
bool PrintPicture(QPagedPaintDevice& device, const QImage& picture);
