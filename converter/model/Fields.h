#pragma once

#include "model/ConverterColor.h"

#include <QString>

#include <array>

// The six text fields of the converter, named as on the window.
enum class Field { Edit1, Edit2, Edit3, RE, GE, BE };

inline constexpr std::array<Field, 6> AllFields{Field::Edit1, Field::Edit2, Field::Edit3,
                                                Field::RE,    Field::GE,    Field::BE};

// The most characters the user can enter into the field.
int MaxLength(Field field);

// Upper-cases letters one UTF-16 unit at a time, so the length never changes.
QString UpperCaseLetters(QString text);

// What a field holds after the user typed or pasted text into it: cut to its limit, upper case.
QString EnteredText(Field field, const QString& typed);

// The text the field shows when the converter has settled on the colour.
QString ColorForm(Field field, TColor color);
