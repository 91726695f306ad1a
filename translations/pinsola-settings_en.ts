<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>EditSettings</name>
    <message>
        <source>A palette holds from 1 to 1048576 colours.</source>
        <translation>A palette holds from 1 to 1048576 colours.</translation>
    </message>
    <message>
        <source>The settings file cannot be changed so that Pinsola reads these values: a value is outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola&apos;s reading of the file before the line to change.</source>
        <translation>The settings file cannot be changed so that Pinsola reads these values: a value is outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola&apos;s reading of the file before the line to change.</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>&amp;Number of colours:</source>
        <translation>&amp;Number of colours:</translation>
    </message>
    <message>
        <source>How many colours the palette holds. New ones are white. Pinsola shows them in rows of two, so an odd last colour stays hidden.</source>
        <extracomment>Explains pocet_barev=.</extracomment>
        <translation>How many colours the palette holds. New ones are white. Pinsola shows them in rows of two, so an odd last colour stays hidden.</translation>
    </message>
    <message>
        <source>Palette colours</source>
        <translation>Palette colours</translation>
    </message>
    <message>
        <source>The colours in the order of the palette: the first two form the top row, left and right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow moves it.</source>
        <extracomment>Explains the strip of swatches.</extracomment>
        <translation>The colours in the order of the palette: the first two form the top row, left and right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow moves it.</translation>
    </message>
    <message>
        <source>&amp;Add colour…</source>
        <translation>&amp;Add colour…</translation>
    </message>
    <message>
        <source>C&amp;hange colour…</source>
        <translation>C&amp;hange colour…</translation>
    </message>
    <message>
        <source>&amp;Remove colour</source>
        <translation>&amp;Remove colour</translation>
    </message>
    <message>
        <source>Move &amp;earlier</source>
        <translation>Move &amp;earlier</translation>
    </message>
    <message>
        <source>Move &amp;later</source>
        <translation>Move &amp;later</translation>
    </message>
    <message>
        <source>Use the b&amp;uilt-in colours</source>
        <translation>Use the b&amp;uilt-in colours</translation>
    </message>
    <message>
        <source>Pinsola&apos;s own 20 colours.</source>
        <extracomment>Explains the built-in palette button.</extracomment>
        <translation>Pinsola&apos;s own 20 colours.</translation>
    </message>
    <message>
        <source>Use colours for colour-&amp;blind children</source>
        <translation>Use colours for colour-&amp;blind children</translation>
    </message>
    <message>
        <source>Twelve colours that stay apart with every common kind of colour blindness: white, near black, the eight colours of Okabe and Ito, light sky blue, dark green and brown.</source>
        <extracomment>Explains the colour-blind palette button.</extracomment>
        <translation>Twelve colours that stay apart with every common kind of colour blindness: white, near black, the eight colours of Okabe and Ito, light sky blue, dark green and brown.</translation>
    </message>
    <message>
        <source>Add a colour</source>
        <extracomment>Title of the colour dialog that adds a colour.</extracomment>
        <translation>Add a colour</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Title of the colour dialog; %1 is the colour&apos;s number.</extracomment>
        <translation>Colour %1</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>Colour %1: %2</source>
        <extracomment>A swatch of the palette: %1 its number, %2 its colour as #RRGGBB.</extracomment>
        <translation>Colour %1: %2</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Pinsola Settings</source>
        <translation>Pinsola Settings</translation>
    </message>
    <message>
        <source>Sets Pinsola&apos;s options, with a control for each.</source>
        <translation>Sets Pinsola&apos;s options, with a control for each.</translation>
    </message>
    <message>
        <source>Edit the settings file at PATH instead of the one Pinsola reads.</source>
        <translation>Edit the settings file at PATH instead of the one Pinsola reads.</translation>
    </message>
</context>
<context>
    <name>SettingsStorage</name>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Cannot read the settings file %1: it is a folder.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than 64 MB.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Cannot read the settings file %1: it is larger than 64 MB.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: </source>
        <extracomment>%1 is a path; the second part is the system&apos;s reason.</extracomment>
        <translation>Cannot read the settings file %1: </translation>
    </message>
    <message>
        <source>Cannot save the settings: the folder %1 cannot be made. The settings file is unchanged.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Cannot save the settings: the folder %1 cannot be made. The settings file is unchanged.</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: its folder cannot be written to, or the disk is full. The settings file is unchanged.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Cannot save the settings to %1: its folder cannot be written to, or the disk is full. The settings file is unchanged.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1[*] – Pinsola Settings</source>
        <extracomment>The window&apos;s title; %1 is the settings file&apos;s path. [*] marks unsaved changes.</extracomment>
        <translation>%1[*] – Pinsola Settings</translation>
    </message>
    <message>
        <source>Pinsola Settings</source>
        <translation>Pinsola Settings</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <extracomment>A tab: the palette and the palette panel.</extracomment>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A tab: every other option.</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Writes the settings into the file (Ctrl+S).</source>
        <extracomment>Explains the Save button.</extracomment>
        <translation>Writes the settings into the file (Ctrl+S).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>Before the settings file&apos;s path.</extracomment>
        <translation>Settings file:</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Open &amp;folder</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Shows the settings file&apos;s folder in the file manager.</source>
        <extracomment>Explains the Open folder button.</extracomment>
        <translation>Shows the settings file&apos;s folder in the file manager.</translation>
    </message>
    <message>
        <source>Palette panel</source>
        <translation>Palette panel</translation>
    </message>
    <message>
        <source>S&amp;tretch the rows</source>
        <extracomment>The control of roztahni_paletu= (a settings key, never translated).</extracomment>
        <translation>S&amp;tretch the rows</translation>
    </message>
    <message>
        <source>The rows of swatches share the height of the screen. Off: each row is 50 pixels high, and rows that do not fit are cut off.</source>
        <translation>The rows of swatches share the height of the screen. Off: each row is 50 pixels high, and rows that do not fit are cut off.</translation>
    </message>
    <message>
        <source>Large current-colour &amp;disc</source>
        <extracomment>The control of roztahni_barvu= (a settings key, never translated).</extracomment>
        <translation>Large current-colour &amp;disc</translation>
    </message>
    <message>
        <source>The disc that shows the current colour fills the room below the swatches. Off: it keeps its size at the bottom of the panel.</source>
        <translation>The disc that shows the current colour fills the room below the swatches. Off: it keeps its size at the bottom of the panel.</translation>
    </message>
    <message>
        <source>Swatch outline &amp;width:</source>
        <extracomment>The control of tloustka_ramecku= (a settings key, never translated).</extracomment>
        <translation>Swatch &amp;outline width:</translation>
    </message>
    <message>
        <source>The width in pixels of the black line around each swatch; 0 draws the thinnest line.</source>
        <translation>The width in pixels of the black line around each swatch; 0 draws the thinnest line.</translation>
    </message>
    <message>
        <source>The palette panel on this %1 × %2 screen:</source>
        <extracomment>Above the preview; %1 x %2 is the screen&apos;s size in pixels.</extracomment>
        <translation>The palette panel on this %1 × %2 screen:</translation>
    </message>
    <message>
        <source>Preview of the palette panel</source>
        <translation>Preview of the palette panel</translation>
    </message>
    <message>
        <source>Palette notes</source>
        <translation>Palette notes</translation>
    </message>
    <message>
        <source>Leaving and starting</source>
        <translation>Leaving and starting</translation>
    </message>
    <message>
        <source>&amp;Esc ends Pinsola</source>
        <extracomment>The control of konec_na_esc= (a settings key, never translated).</extracomment>
        <translation>&amp;Esc ends Pinsola</translation>
    </message>
    <message>
        <source>The Esc key closes Pinsola. Turn it off so that a child cannot end it by accident.</source>
        <translation>The Esc key closes Pinsola. Turn it off so that a child cannot end it by accident.</translation>
    </message>
    <message>
        <source>Forget unfinished pictures at the e&amp;nd</source>
        <extracomment>The control of zavripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Forget unfinished pictures at the e&amp;nd</translation>
    </message>
    <message>
        <source>On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on screen is kept for the next time.</source>
        <translation>On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on screen is kept for the next time.</translation>
    </message>
    <message>
        <source>Start &amp;with fresh pictures</source>
        <extracomment>The control of otevripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Start with &amp;fresh pictures</translation>
    </message>
    <message>
        <source>On: Pinsola empties its work folder when it starts. Off: unfinished colourings from the last time come back.</source>
        <translation>On: Pinsola empties its work folder when it starts. Off: unfinished colourings from the last time come back.</translation>
    </message>
    <message>
        <source>Buttons for families and classrooms</source>
        <translation>Buttons for families and classrooms</translation>
    </message>
    <message>
        <source>&amp;Undo button</source>
        <extracomment>The control of tlacitko_zpet= (a settings key, never translated).</extracomment>
        <translation>&amp;Undo button</translation>
    </message>
    <message>
        <source>An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back.</source>
        <translation>An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back.</translation>
    </message>
    <message>
        <source>Fills Undo can &amp;take back:</source>
        <extracomment>The control of pocet_zpet= (a settings key, never translated).</extracomment>
        <translation>Fills Undo can &amp;take back:</translation>
    </message>
    <message>
        <source>How many of the latest fills Undo can take back, from 1 to 1000.</source>
        <translation>How many of the latest fills Undo can take back, from 1 to 1000.</translation>
    </message>
    <message>
        <source>P&amp;rint button</source>
        <extracomment>The control of tlacitko_tisk= (a settings key, never translated).</extracomment>
        <translation>&amp;Print button</translation>
    </message>
    <message>
        <source>A Print button on the bottom bar, and Ctrl+P.</source>
        <translation>A Print button on the bottom bar, and Ctrl+P.</translation>
    </message>
    <message>
        <source>Save-my-picture &amp;button</source>
        <extracomment>The control of tlacitko_ulozit= (a settings key, never translated).</extracomment>
        <translation>Save-my-picture &amp;button</translation>
    </message>
    <message>
        <source>A button that keeps a copy of the picture in the Pictures folder, under Pinsola, and Ctrl+S.</source>
        <translation>A button that keeps a copy of the picture in the Pictures folder, under Pinsola, and Ctrl+S.</translation>
    </message>
    <message>
        <source>P&amp;ictures button</source>
        <extracomment>The control of tlacitko_obrazky= (a settings key, never translated).</extracomment>
        <translation>P&amp;ictures button</translation>
    </message>
    <message>
        <source>A Pictures button on the bottom bar, and the Home key: a grid of every picture to pick one from.</source>
        <translation>A Pictures button on the bottom bar, and the Home key: a grid of every picture to pick one from.</translation>
    </message>
    <message>
        <source>Save after every fi&amp;ll</source>
        <extracomment>The control of ukladat_prubezne= (a settings key, never translated).</extracomment>
        <translation>Save after every &amp;fill</translation>
    </message>
    <message>
        <source>The unfinished picture is saved after each fill, so that it survives a power cut when unfinished pictures are kept.</source>
        <translation>The unfinished picture is saved after each fill, so that it survives a power cut when unfinished pictures are kept.</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>One switch</translation>
    </message>
    <message>
        <source>One-switch sc&amp;anning</source>
        <extracomment>The control of skenovani= being on (a settings key, never translated).</extracomment>
        <translation>One-switch &amp;scanning</translation>
    </message>
    <message>
        <source>Pinsola highlights the swatches, the picture&apos;s areas and the buttons in turn; Space, Enter, a mouse press or a touch anywhere acts on the highlighted one.</source>
        <translation>Pinsola highlights the swatches, the picture&apos;s areas and the buttons in turn; Space, Enter, a mouse press or a touch anywhere acts on the highlighted one.</translation>
    </message>
    <message>
        <source>Scanning step in &amp;milliseconds:</source>
        <translation>Scanning step in &amp;milliseconds:</translation>
    </message>
    <message>
        <source>How long each item stays highlighted, from 300 to 10000.</source>
        <extracomment>Explains the value of skenovani=.</extracomment>
        <translation>How long each item stays highlighted, from 300 to 10000.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Not saved yet.</translation>
    </message>
    <message numerus="yes">
        <source>On this screen Pinsola shows %1 of the %n colours.</source>
        <extracomment>%1 colours of %n show on the screen.</extracomment>
        <translation>
            <numerusform>On this screen Pinsola shows %1 of the %n colour.</numerusform>
            <numerusform>On this screen Pinsola shows %1 of the %n colours.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last colour stays hidden: Pinsola shows colours in rows of two.</source>
        <translation>The last colour stays hidden: Pinsola shows colours in rows of two.</translation>
    </message>
    <message>
        <source>Colour %1 is black or grey: an area painted with it becomes an outline and cannot be painted again.</source>
        <extracomment>%1 is a colour&apos;s number.</extracomment>
        <translation>Colour %1 is black or grey: an area painted with it becomes an outline and cannot be painted again.</translation>
    </message>
    <message>
        <source>Saved. The change takes effect the next time Pinsola starts.</source>
        <translation>Saved. The change takes effect the next time Pinsola starts.</translation>
    </message>
    <message>
        <source>Nothing to save: the file holds these values.</source>
        <translation>Nothing to save: the file holds these values.</translation>
    </message>
    <message>
        <source>Save the changes before closing?</source>
        <translation>Save the changes before closing?</translation>
    </message>
</context>
</TS>
