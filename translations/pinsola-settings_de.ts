<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EditSettings</name>
    <message>
        <source>A palette holds from 1 to 1048576 colours.</source>
        <translation>Eine Palette enthält 1 bis 1048576 Farben.</translation>
    </message>
    <message>
        <source>The settings file cannot be changed so that Pinsola reads these values: a value is outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola&apos;s reading of the file before the line to change.</source>
        <translation>Die Einstellungsdatei lässt sich nicht so ändern, dass Pinsola diese Werte liest: Ein Wert liegt außerhalb dessen, was Pinsola annimmt, oder eine Zeile mit mehr als 1023 Zeichen beendet das Lesen der Datei vor der zu ändernden Zeile.</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>&amp;Number of colours:</source>
        <translation>&amp;Anzahl der Farben:</translation>
    </message>
    <message>
        <source>How many colours the palette holds. New ones are white. Pinsola shows them in rows of two, so an odd last colour stays hidden.</source>
        <extracomment>Explains pocet_barev=.</extracomment>
        <translation>Wie viele Farben die Palette enthält. Neue Farben sind weiß. Pinsola zeigt die Farben in Zweierreihen, daher bleibt eine ungerade letzte Farbe verborgen.</translation>
    </message>
    <message>
        <source>Palette colours</source>
        <translation>Palettenfarben</translation>
    </message>
    <message>
        <source>The colours in the order of the palette: the first two form the top row, left and right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow moves it.</source>
        <extracomment>Explains the strip of swatches.</extracomment>
        <translation>Die Farben in der Reihenfolge der Palette: Die ersten beiden bilden die oberste Reihe, links und rechts. Die Eingabetaste ändert eine Farbe, Entf entfernt sie, Strg mit Pfeil links oder rechts verschiebt sie.</translation>
    </message>
    <message>
        <source>&amp;Add colour…</source>
        <translation>Farbe &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>C&amp;hange colour…</source>
        <translation>Farbe &amp;ändern…</translation>
    </message>
    <message>
        <source>&amp;Remove colour</source>
        <translation>Farbe &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;earlier</source>
        <translation>Nach &amp;links verschieben</translation>
    </message>
    <message>
        <source>Move &amp;later</source>
        <translation>Nach &amp;rechts verschieben</translation>
    </message>
    <message>
        <source>Use the b&amp;uilt-in colours</source>
        <translation>&amp;Mitgelieferte Farben verwenden</translation>
    </message>
    <message>
        <source>Pinsola&apos;s own 20 colours.</source>
        <extracomment>Explains the built-in palette button.</extracomment>
        <translation>Die 20 eigenen Farben von Pinsola.</translation>
    </message>
    <message>
        <source>Use colours for colour-&amp;blind children</source>
        <translation>Farben für &amp;farbenblinde Kinder verwenden</translation>
    </message>
    <message>
        <source>Twelve colours that stay apart with every common kind of colour blindness: white, near black, the eight colours of Okabe and Ito, light sky blue, dark green and brown.</source>
        <extracomment>Explains the colour-blind palette button.</extracomment>
        <translation>Zwölf Farben, die bei jeder häufigen Form von Farbenblindheit unterscheidbar bleiben: Weiß, fast Schwarz, die acht Farben von Okabe und Ito, helles Himmelblau, Dunkelgrün und Braun.</translation>
    </message>
    <message>
        <source>Add a colour</source>
        <extracomment>Title of the colour dialog that adds a colour.</extracomment>
        <translation>Farbe hinzufügen</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Title of the colour dialog; %1 is the colour&apos;s number.</extracomment>
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>Colour %1: %2</source>
        <extracomment>A swatch of the palette: %1 its number, %2 its colour as #RRGGBB.</extracomment>
        <translation>Farbe %1: %2</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Pinsola Settings</source>
        <translation>Pinsola-Einstellungen</translation>
    </message>
    <message>
        <source>Sets Pinsola&apos;s options, with a control for each.</source>
        <translation>Stellt die Optionen von Pinsola ein, mit einem Bedienelement für jede.</translation>
    </message>
    <message>
        <source>Edit the settings file at PATH instead of the one Pinsola reads.</source>
        <translation>Die Einstellungsdatei unter PATH bearbeiten statt der, die Pinsola liest.</translation>
    </message>
</context>
<context>
    <name>SettingsStorage</name>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Es handelt sich um einen Ordner.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than 64 MB.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Sie ist größer als 64 MB.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: </source>
        <extracomment>%1 is a path; the second part is the system&apos;s reason.</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Cannot save the settings: the folder %1 cannot be made. The settings file is unchanged.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Die Einstellungen können nicht gespeichert werden: Der Ordner %1 kann nicht angelegt werden. Die Einstellungsdatei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: its folder cannot be written to, or the disk is full. The settings file is unchanged.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden: In den Ordner kann nicht geschrieben werden, oder der Datenträger ist voll. Die Einstellungsdatei bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1[*] – Pinsola Settings</source>
        <extracomment>The window&apos;s title; %1 is the settings file&apos;s path. [*] marks unsaved changes.</extracomment>
        <translation>%1[*] – Pinsola-Einstellungen</translation>
    </message>
    <message>
        <source>Pinsola Settings</source>
        <translation>Pinsola-Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <extracomment>A tab: the palette and the palette panel.</extracomment>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A tab: every other option.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Writes the settings into the file (Ctrl+S).</source>
        <extracomment>Explains the Save button.</extracomment>
        <translation>Schreibt die Einstellungen in die Datei (Strg+S).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>Before the settings file&apos;s path.</extracomment>
        <translation>Einstellungsdatei:</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Ordner &amp;öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Shows the settings file&apos;s folder in the file manager.</source>
        <extracomment>Explains the Open folder button.</extracomment>
        <translation>Zeigt den Ordner der Einstellungsdatei im Dateimanager.</translation>
    </message>
    <message>
        <source>Palette panel</source>
        <translation>Palettenleiste</translation>
    </message>
    <message>
        <source>S&amp;tretch the rows</source>
        <extracomment>The control of roztahni_paletu= (a settings key, never translated).</extracomment>
        <translation>Reihen &amp;dehnen</translation>
    </message>
    <message>
        <source>The rows of swatches share the height of the screen. Off: each row is 50 pixels high, and rows that do not fit are cut off.</source>
        <translation>Die Reihen der Farbfelder teilen sich die Bildschirmhöhe. Aus: Jede Reihe ist 50 Pixel hoch, und Reihen, die nicht passen, werden abgeschnitten.</translation>
    </message>
    <message>
        <source>Large current-colour &amp;disc</source>
        <extracomment>The control of roztahni_barvu= (a settings key, never translated).</extracomment>
        <translation>Großer &amp;Kreis für die aktuelle Farbe</translation>
    </message>
    <message>
        <source>The disc that shows the current colour fills the room below the swatches. Off: it keeps its size at the bottom of the panel.</source>
        <translation>Der Kreis mit der aktuellen Farbe füllt den Platz unter den Farbfeldern. Aus: Er behält seine Größe am unteren Rand der Leiste.</translation>
    </message>
    <message>
        <source>Swatch outline &amp;width:</source>
        <extracomment>The control of tloustka_ramecku= (a settings key, never translated).</extracomment>
        <translation>&amp;Umrissbreite der Farbfelder:</translation>
    </message>
    <message>
        <source>The width in pixels of the black line around each swatch; 0 draws the thinnest line.</source>
        <translation>Die Breite der schwarzen Linie um jedes Farbfeld in Pixeln; 0 zeichnet die dünnste Linie.</translation>
    </message>
    <message>
        <source>The palette panel on this %1 × %2 screen:</source>
        <extracomment>Above the preview; %1 x %2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Die Palettenleiste auf diesem Bildschirm mit %1 × %2 Pixeln:</translation>
    </message>
    <message>
        <source>Preview of the palette panel</source>
        <translation>Vorschau der Palettenleiste</translation>
    </message>
    <message>
        <source>Palette notes</source>
        <translation>Hinweise zur Palette</translation>
    </message>
    <message>
        <source>Leaving and starting</source>
        <translation>Beenden und Starten</translation>
    </message>
    <message>
        <source>&amp;Esc ends Pinsola</source>
        <extracomment>The control of konec_na_esc= (a settings key, never translated).</extracomment>
        <translation>&amp;Esc beendet Pinsola</translation>
    </message>
    <message>
        <source>The Esc key closes Pinsola. Turn it off so that a child cannot end it by accident.</source>
        <translation>Die Esc-Taste schließt Pinsola. Schalten Sie dies aus, damit ein Kind das Programm nicht versehentlich beendet.</translation>
    </message>
    <message>
        <source>Forget unfinished pictures at the e&amp;nd</source>
        <extracomment>The control of zavripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Unfertige Bilder beim Beenden &amp;verwerfen</translation>
    </message>
    <message>
        <source>On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on screen is kept for the next time.</source>
        <translation>Ein: Unfertige Ausmalbilder werden verworfen, wenn Pinsola beendet wird. Aus: Das Bild auf dem Bildschirm bleibt für das nächste Mal erhalten.</translation>
    </message>
    <message>
        <source>Start &amp;with fresh pictures</source>
        <extracomment>The control of otevripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Mit &amp;leeren Bildern starten</translation>
    </message>
    <message>
        <source>On: Pinsola empties its work folder when it starts. Off: unfinished colourings from the last time come back.</source>
        <translation>Ein: Pinsola leert beim Start seinen Arbeitsordner. Aus: Unfertige Ausmalbilder vom letzten Mal kommen zurück.</translation>
    </message>
    <message>
        <source>Buttons for families and classrooms</source>
        <translation>Schaltflächen für Familien und Klassenzimmer</translation>
    </message>
    <message>
        <source>&amp;Undo button</source>
        <extracomment>The control of tlacitko_zpet= (a settings key, never translated).</extracomment>
        <translation>Schaltfläche „&amp;Zurück“</translation>
    </message>
    <message>
        <source>An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back.</source>
        <translation>Eine Schaltfläche „Zurück“ in der unteren Leiste sowie Strg+Z; Strg+Y stellt eine Füllung wieder her.</translation>
    </message>
    <message>
        <source>Fills Undo can &amp;take back:</source>
        <extracomment>The control of pocet_zpet= (a settings key, never translated).</extracomment>
        <translation>&amp;Rücknehmbare Füllungen:</translation>
    </message>
    <message>
        <source>How many of the latest fills Undo can take back, from 1 to 1000.</source>
        <translation>Wie viele der letzten Füllungen „Zurück“ zurücknehmen kann, von 1 bis 1000.</translation>
    </message>
    <message>
        <source>P&amp;rint button</source>
        <extracomment>The control of tlacitko_tisk= (a settings key, never translated).</extracomment>
        <translation>Schaltfläche „&amp;Drucken“</translation>
    </message>
    <message>
        <source>A Print button on the bottom bar, and Ctrl+P.</source>
        <translation>Eine Schaltfläche „Drucken“ in der unteren Leiste sowie Strg+P.</translation>
    </message>
    <message>
        <source>Save-my-picture &amp;button</source>
        <extracomment>The control of tlacitko_ulozit= (a settings key, never translated).</extracomment>
        <translation>Schaltfläche „Sic&amp;hern“</translation>
    </message>
    <message>
        <source>A button that keeps a copy of the picture in the Pictures folder, under Pinsola, and Ctrl+S.</source>
        <translation>Eine Schaltfläche, die eine Kopie des Bildes im Ordner „Bilder“ unter „Pinsola“ ablegt, sowie Strg+S.</translation>
    </message>
    <message>
        <source>P&amp;ictures button</source>
        <extracomment>The control of tlacitko_obrazky= (a settings key, never translated).</extracomment>
        <translation>Schaltfläche „&amp;Bilder“</translation>
    </message>
    <message>
        <source>A Pictures button on the bottom bar, and the Home key: a grid of every picture to pick one from.</source>
        <translation>Eine Schaltfläche „Bilder“ in der unteren Leiste sowie die Pos1-Taste: eine Übersicht aller Bilder zum Auswählen.</translation>
    </message>
    <message>
        <source>Save after every fi&amp;ll</source>
        <extracomment>The control of ukladat_prubezne= (a settings key, never translated).</extracomment>
        <translation>Nach jeder &amp;Füllung speichern</translation>
    </message>
    <message>
        <source>The unfinished picture is saved after each fill, so that it survives a power cut when unfinished pictures are kept.</source>
        <translation>Das unfertige Bild wird nach jeder Füllung gespeichert, damit es einen Stromausfall übersteht, wenn unfertige Bilder behalten werden.</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Bedienung mit einem Taster</translation>
    </message>
    <message>
        <source>One-switch sc&amp;anning</source>
        <extracomment>The control of skenovani= being on (a settings key, never translated).</extracomment>
        <translation>Scanning mit einem &amp;Taster</translation>
    </message>
    <message>
        <source>Pinsola highlights the swatches, the picture&apos;s areas and the buttons in turn; Space, Enter, a mouse press or a touch anywhere acts on the highlighted one.</source>
        <translation>Pinsola hebt nacheinander die Farbfelder, die Flächen des Bildes und die Schaltflächen hervor; Leertaste, Eingabetaste, ein Mausklick oder eine Berührung an beliebiger Stelle wählt das hervorgehobene Element.</translation>
    </message>
    <message>
        <source>Scanning step in &amp;milliseconds:</source>
        <translation>Scanning-&amp;Intervall in Millisekunden:</translation>
    </message>
    <message>
        <source>How long each item stays highlighted, from 300 to 10000.</source>
        <extracomment>Explains the value of skenovani=.</extracomment>
        <translation>Wie lange jedes Element hervorgehoben bleibt, von 300 bis 10000.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Noch nicht gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>On this screen Pinsola shows %1 of the %n colours.</source>
        <extracomment>%1 colours of %n show on the screen.</extracomment>
        <translation>
            <numerusform>Auf diesem Bildschirm zeigt Pinsola %1 von %n Farbe.</numerusform>
            <numerusform>Auf diesem Bildschirm zeigt Pinsola %1 von %n Farben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last colour stays hidden: Pinsola shows colours in rows of two.</source>
        <translation>Die letzte Farbe bleibt verborgen: Pinsola zeigt die Farben in Zweierreihen.</translation>
    </message>
    <message>
        <source>Colour %1 is black or grey: an area painted with it becomes an outline and cannot be painted again.</source>
        <extracomment>%1 is a colour&apos;s number.</extracomment>
        <translation>Farbe %1 ist schwarz oder grau: Eine damit bemalte Fläche wird zum Umriss und kann nicht mehr übermalt werden.</translation>
    </message>
    <message>
        <source>Saved. The change takes effect the next time Pinsola starts.</source>
        <translation>Gespeichert. Die Änderung wird beim nächsten Start von Pinsola wirksam.</translation>
    </message>
    <message>
        <source>Nothing to save: the file holds these values.</source>
        <translation>Nichts zu speichern: Die Datei enthält bereits diese Werte.</translation>
    </message>
    <message>
        <source>Save the changes before closing?</source>
        <translation>Änderungen vor dem Schließen speichern?</translation>
    </message>
</context>
</TS>
