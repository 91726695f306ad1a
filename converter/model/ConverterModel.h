#pragma once

#include "model/ConverterColor.h"
#include "model/Fields.h"

#include <QString>

#include <array>
#include <cstddef>

// The three sliders, each showing one component of the colour.
enum class Slider { TrackBarR, TrackBarG, TrackBarB };

// A slider's thumb position and the end of its selection band, which always starts at 0.
struct SliderState {
    int Position = 0;
    int SelEnd = 0;
    friend bool operator==(SliderState, SliderState) = default;
};

// Told about every change of the converter's state, so that a window can mirror it.
class ConverterObserver {
public:
    // A field's text was replaced, by the program or by the user's edit.
    virtual void FieldTextChanged(Field field, const QString& text) = 0;
    virtual void SliderChanged(Slider slider, SliderState state) = 0;
    // The swatch colour was assigned, even when it already had that value.
    virtual void SwatchColorSet(TColor color) = 0;

protected:
    ~ConverterObserver() = default;
};

// The converter's whole state and its operations: one colour shown in six text forms, on three
// sliders, as the swatch and as the colour dialog's starting colour. A replaced text of RE, GE or
// BE runs RGBclick before the write returns; the refresh that follows may nest once more, and
// every operation returns with all forms describing one colour.
class ConverterModel {
public:
    explicit ConverterModel(ConverterObserver* observer = nullptr);

    const QString& Text(Field field) const { return texts_[Index(field)]; }
    SliderState SliderOf(Slider slider) const { return sliders_[Index(slider)]; }
    TColor SwatchColor() const { return swatchColor_; }
    TColor DialogColor() const { return dialogColor_; }

    // The user typed or pasted text into the field. Texts of Edit1 to Edit3 wait for their input
    // path; a changed component text is applied at once.
    void EditText(Field field, const QString& typed);
    // The user moved the slider to position, or ended a movement there.
    void TrackBarChange(Slider slider, int position);
    // The user confirmed color, a plain colour within MaxColor, in the colour dialog.
    void ColorDialogAccepted(TColor color);
    // A colour picked from the screen or pasted: taken exactly as a confirmed dialog colour.
    void ColorTaken(TColor color) { ColorDialogAccepted(color); }

    // The input paths of Edit1, Edit2, Edit3 and of the component fields, and the refresh.
    void HEXclick();
    void BGRHexInput();
    void IndexInput();
    void RGBclick();
    void UpdateColor();

private:
    template <class E> static std::size_t Index(E e) { return static_cast<std::size_t>(e); }

    // Replaces the text only when it differs; a replaced component text runs RGBclick.
    void WriteText(Field field, const QString& text);
    void SetSlider(Slider slider, SliderState state);
    int ReadComponent(Field field) const;
    void Apply(TColor color);

    ConverterObserver* observer_;
    std::array<QString, AllFields.size()> texts_;
    std::array<SliderState, 3> sliders_{};
    TColor swatchColor_ = 0;
    TColor dialogColor_ = 0;
};
