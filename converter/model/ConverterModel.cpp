/*
 * Keeps one colour in step across six texts, three sliders, the swatch and the dialog colour. The
 * input paths end in Apply, which stores the colour, tells the observer and refreshes the texts
 * through UpdateColor. Writing a component text leads back into RGBclick and Apply, so the calls
 * recurse; the recursion ends because WriteText and SetSlider ignore a value already held.
 */
#include "model/ConverterModel.h"

#include "model/ParseInteger.h"

#include <algorithm>

namespace {

constexpr std::array<Field, 3> ComponentFields{Field::RE, Field::GE, Field::BE};
constexpr std::array<Slider, 3> Sliders{Slider::TrackBarR, Slider::TrackBarG, Slider::TrackBarB};

bool IsComponent(Field field) {
    return std::find(ComponentFields.begin(), ComponentFields.end(), field) !=
           ComponentFields.end();
}

int ClampComponent(int value) {
    return std::clamp(value, 0, MaxComponent);
}

} // namespace

ConverterModel::ConverterModel(ConverterObserver* observer) : observer_(observer) {
    // Filled directly and not through WriteText, so the observer is not called and no RGBclick
    // runs.
    for (const Field field : AllFields)
        texts_[Index(field)] = ColorForm(field, swatchColor_);
}

void ConverterModel::EditText(Field field, const QString& typed) {
    WriteText(field, EnteredText(field, typed));
}

void ConverterModel::TrackBarChange(Slider slider, int position) {
    const std::size_t i = Index(slider);
    SetSlider(slider, {ClampComponent(position), sliders_[i].SelEnd});
    WriteText(ComponentFields[i], QString::number(sliders_[i].Position));
    // WriteText does nothing when the field already shows this number, so the band's end is
    // brought up to the thumb here.
    SetSlider(slider, {sliders_[i].Position, sliders_[i].Position});
    RGBclick();
}

void ConverterModel::ColorDialogAccepted(TColor color) {
    Apply(color);
}

void ConverterModel::HEXclick() {
    const std::int32_t a = ParseInteger(QStringLiteral("0x") + Text(Field::Edit1));
    // Edit1 has red first, so FF8000 is taken apart and becomes 0x0080FF.
    Apply(MakeColor((a >> 16) & 0xFF, (a >> 8) & 0xFF, a & 0xFF));
}

// Edit2 holds at most six characters, so the value always lies within MaxColor.
void ConverterModel::BGRHexInput() {
    Apply(ParseInteger(QStringLiteral("0x") + Text(Field::Edit2)));
}

void ConverterModel::IndexInput() {
    Apply(std::clamp(ParseInteger(Text(Field::Edit3)), 0, MaxColor));
}

void ConverterModel::RGBclick() {
    std::array<int, 3> components{};
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i] = ReadComponent(ComponentFields[i]);
        SetSlider(Sliders[i], {components[i], components[i]});
    }
    Apply(MakeColor(components[0], components[1], components[2]));
}

// Nested runs may change the swatch meanwhile; this refresh keeps writing the colour it started
// with, which is what makes the cascade settle.
void ConverterModel::UpdateColor() {
    const TColor color = swatchColor_ & MaxColor;
    // Going from black to white, the write of RE applies 0x0000FF, that of GE 0x00FFFF and that of
    // BE 0xFFFFFF, so the observer sees these steps on the way.
    for (const Field field :
         {Field::Edit3, Field::Edit2, Field::RE, Field::GE, Field::BE, Field::Edit1})
        WriteText(field, ColorForm(field, color));
}

void ConverterModel::WriteText(Field field, const QString& text) {
    QString& current = texts_[Index(field)];
    if (current == text)
        return;
    // Stored before the calls below, because RGBclick reads the texts back.
    current = text;
    if (observer_)
        observer_->FieldTextChanged(field, current);
    if (IsComponent(field))
        RGBclick();
}

void ConverterModel::SetSlider(Slider slider, SliderState state) {
    SliderState& current = sliders_[Index(slider)];
    if (current == state)
        return;
    current = state;
    if (observer_)
        observer_->SliderChanged(slider, state);
}

int ConverterModel::ReadComponent(Field field) const {
    return ClampComponent(ParseInteger(Text(field)));
}

void ConverterModel::Apply(TColor color) {
    dialogColor_ = color;
    swatchColor_ = color;
    if (observer_)
        observer_->SwatchColorSet(color);
    UpdateColor();
}
