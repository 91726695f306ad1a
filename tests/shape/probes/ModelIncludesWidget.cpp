// Must not compile: the converter's model has no Qt Widgets.
#include <QWidget>
