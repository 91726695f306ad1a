#pragma once

#include "model/ConverterColor.h"

#include <QString>

#include <array>

// The forms in which developers write a colour into their code.
enum class DeveloperForm { Html, CssRgb, CssHsl, QtColor, Win32Rgb, ColorRef, Delphi, Index };

inline constexpr std::array<DeveloperForm, 8> AllDeveloperForms{
    DeveloperForm::Html,     DeveloperForm::CssRgb,   DeveloperForm::CssHsl, DeveloperForm::QtColor,
    DeveloperForm::Win32Rgb, DeveloperForm::ColorRef, DeveloperForm::Delphi, DeveloperForm::Index};

// The colour, a plain colour within MaxColor, as #RRGGBB, rgb(R, G, B), hsl(H, S%, L%) in whole
// numbers, QColor(R, G, B), RGB(R, G, B), 0x00BBGGRR, $00BBGGRR or the decimal index. Hex digits
// are upper case, as the converter's fields show them.
QString FormatColor(DeveloperForm form, TColor color);
