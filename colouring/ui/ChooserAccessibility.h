#pragma once

class PictureChooser;
class QAccessibleInterface;

// The picture chooser for screen readers: a list of buttons, one per cell, each named by its
// template's file name without the extension, which its press action chooses.
QAccessibleInterface* ChooserAccessible(PictureChooser* chooser);
