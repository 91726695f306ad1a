#pragma once

#include "document/SettingsSession.h"

#include <QWidget>

#include <map>
#include <memory>

class PaletteEditor;
class PalettePreview;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// Every option of Pinsola's settings file with a control of its own, a preview of the palette
// panel and saving into the file.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    // screen is the size of the screen Pinsola fills.
    SettingsWindow(std::unique_ptr<SettingsSession> session, QSize screen,
                   QWidget* parent = nullptr);
    ~SettingsWindow() override;

    const SettingsState& Wanted() const { return wanted_; }
    bool HasChanges() const;
    // Saves what the controls show; false, after the error box, when it could not.
    bool Save();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* FileRow();
    QWidget* PaletteTab(QSize screen);
    QWidget* ProgramTab();
    QCheckBox* Switch(QVBoxLayout* layout, SettingsKey key, const QString& text,
                      const QString& explanation);
    QSpinBox* Number(QVBoxLayout* layout, SettingsKey key, const QString& label,
                     const QString& explanation, int minimum, int maximum);
    void ShowValues();
    void Changed();
    void ShowPaletteNotes();
    void OpenFolder();

    std::unique_ptr<SettingsSession> session_;
    SettingsState wanted_;
    QSize screen_;
    std::map<SettingsKey, QCheckBox*> switches_;
    std::map<SettingsKey, QSpinBox*> numbers_;
    QCheckBox* scanning_ = nullptr;
    PaletteEditor* palette_ = nullptr;
    PalettePreview* preview_ = nullptr;
    QLabel* paletteNotes_ = nullptr;
    QLabel* status_ = nullptr;
};
