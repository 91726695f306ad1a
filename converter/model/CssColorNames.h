#pragma once

#include "model/ConverterColor.h"

#include <QStringView>

#include <optional>

// The colour that CSS names so ("DodgerBlue", "rebeccapurple"), in any letter case.
std::optional<TColor> CssColorNamed(QStringView name);
