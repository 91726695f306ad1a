#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

#include <map>

class QWidget;

// What a screen reader must find for one control, by its designer name.
struct ExpectedAccessible {
    QAccessible::Role Role;
    QString Name; // empty: any name but none
};
using ExpectedControls = std::map<QString, ExpectedAccessible>;

// A walk through a window's accessibility tree, in-process through QAccessible.
struct AccessibleWalk {
    QStringList Problems;      // what is wrong with each visible control met
    QStringList MetControls;   // the designer names of the controls met, sorted
    QStringList Parts;         // the names of the parts of controls (items without a widget)
    QStringList ShownControls; // the designer names of the window and its visible children, sorted
};

// Walks the tree below window: every visible control must be expected, with its role and a name
// (the expected one where one is given), and every part of a control must have a name. The walk
// is whole when it meets exactly the controls shown.
AccessibleWalk WalkAccessibleTree(QWidget* window, const ExpectedControls& expected);
