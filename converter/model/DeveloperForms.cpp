/*
 * Writes a colour as the text a developer would put into code, one switch case for each form. The
 * hexadecimal forms go through Hex, the calls with three numbers through Components, and hsl()
 * takes its whole numbers from RoundedHsl.
 */
#include "model/DeveloperForms.h"

#include "model/Hsl.h"

namespace {

// Prefixes are added by the caller, since the upper-casing here would turn "0x" into "0X".
QString Hex(int value, int digits) {
    return QString::number(value, 16).rightJustified(digits, QLatin1Char('0')).toUpper();
}

QString Components(const char* function, TColor color) {
    return QStringLiteral("%1(%2, %3, %4)")
        .arg(QLatin1String(function))
        .arg(RedOf(color))
        .arg(GreenOf(color))
        .arg(BlueOf(color));
}

} // namespace

QString FormatColor(DeveloperForm form, TColor color) {
    switch (form) {
    case DeveloperForm::Html:
        // Red and blue change places because a TColor keeps red in its lowest byte: red 255, green
        // 128, blue 0 gives #FF8000 here but 0x000080FF as ColorRef.
        return QLatin1Char('#') + Hex(MakeColor(BlueOf(color), GreenOf(color), RedOf(color)), 6);
    case DeveloperForm::CssRgb:
        return Components("rgb", color);
    case DeveloperForm::CssHsl: {
        const WholeHsl hsl = RoundedHsl(color);
        return QStringLiteral("hsl(%1, %2%, %3%)")
            .arg(hsl.Hue)
            .arg(hsl.Saturation)
            .arg(hsl.Lightness);
    }
    case DeveloperForm::QtColor:
        return Components("QColor", color);
    case DeveloperForm::Win32Rgb:
        return Components("RGB", color);
    case DeveloperForm::ColorRef:
        return QStringLiteral("0x") + Hex(color, 8);
    case DeveloperForm::Delphi:
        return QLatin1Char('$') + Hex(color, 8);
    case DeveloperForm::Index:
        return QString::number(color);
    }
    return {};
}
