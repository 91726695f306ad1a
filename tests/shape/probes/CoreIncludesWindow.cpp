// Must not compile: the colouring core cannot see its window layer.
#include "ui/MainForm.h"
