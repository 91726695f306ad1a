// Must not compile: the colouring core has no Qt Widgets.
#include <QWidget>
