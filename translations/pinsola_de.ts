<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BarButton</name>
    <message>
        <source>Zpět</source>
        <extracomment>The Undo button&apos;s caption, drawn on the button under its picture.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>The Print button&apos;s caption.</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Uložit</source>
        <extracomment>The Save button&apos;s caption.</extracomment>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>The label on the bottom-bar button that opens the grid of every picture.</extracomment>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>bílá</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>černá</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>šedá</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>světle šedá</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>tmavě šedá</source>
        <translation>dunkelgrau</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>tmavě červená</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>lososová</source>
        <translation>lachsrosa</translation>
    </message>
    <message>
        <source>růžová</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>žlutá</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>broskvová</source>
        <translation>pfirsichfarben</translation>
    </message>
    <message>
        <source>béžová</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>okrová</source>
        <translation>ocker</translation>
    </message>
    <message>
        <source>hnědá</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>olivová</source>
        <translation>olivgrün</translation>
    </message>
    <message>
        <source>světle zelená</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>tmavě zelená</source>
        <translation>dunkelgrün</translation>
    </message>
    <message>
        <source>tyrkysová</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>azurová</source>
        <translation>himmelblau</translation>
    </message>
    <message>
        <source>světle modrá</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>tmavě modrá</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>levandulová</source>
        <translation>fliederfarben</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Aktuální barva: %1</source>
        <extracomment>Screen readers&apos; name for the disc that shows the current colour; %1 is its name</extracomment>
        <translation>Deine Farbe: %1</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Obrázky</source>
        <extracomment>The full-screen grid of every picture, for screen readers.</extracomment>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>%n ploch</source>
        <extracomment>How many regions a picture has, said by a screen reader: &quot;12 ploch&quot;.</extracomment>
        <translation>
            <numerusform>%n Fläche</numerusform>
            <numerusform>%n Flächen</numerusform>
        </translation>
    </message>
    <message>
        <source>žádný obrázek</source>
        <extracomment>Said by a screen reader when no picture is open.</extracomment>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The picture&apos;s name, then how many regions it has: &quot;domek, 12 ploch&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, vybraná plocha %2 z %3: %4</source>
        <extracomment>The region the focus mark is on: its number in reading order, of how many, and its colour&apos;s name: &quot;domek, 12 ploch, vybraná plocha 3 z 12: bílá&quot;.</extracomment>
        <translation>%1, ausgewählte Fläche %2 von %3: %4</translation>
    </message>
</context>
<context>
    <name>PinsolaError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>RunPinsola</name>
    <message>
        <source>pinsola: already running on the work folder %1; its window was brought to the front</source>
        <translation>pinsola: läuft bereits mit dem Arbeitsordner %1; sein Fenster wurde in den Vordergrund geholt</translation>
    </message>
    <message>
        <source>pinsola: already running on the work folder %1; it did not answer</source>
        <translation>pinsola: läuft bereits mit dem Arbeitsordner %1; es hat nicht geantwortet</translation>
    </message>
    <message>
        <source>pinsola: the work folder %1 cannot be locked; a second Pinsola will not be kept off it</source>
        <translation>pinsola: der Arbeitsordner %1 kann nicht gesperrt werden; ein zweites Pinsola wird nicht daran gehindert, ihn zu benutzen</translation>
    </message>
    <message>
        <source>pinsola: no private folder for the socket (XDG_RUNTIME_DIR is not set); a second start will not bring this window to the front</source>
        <translation>pinsola: kein privater Ordner für den Socket (XDG_RUNTIME_DIR ist nicht gesetzt); ein zweiter Start holt dieses Fenster nicht in den Vordergrund</translation>
    </message>
</context>
<context>
    <name>ScanFrame</name>
    <message>
        <source>Výběr</source>
        <extracomment>Screen readers&apos; name for the frame that scanning moves from item to item</extracomment>
        <translation>Auswahl</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pinsola</source>
        <extracomment>The program&apos;s name, as the window&apos;s title.</extracomment>
        <translation>Pinsola</translation>
    </message>
    <message>
        <source>Barvy</source>
        <extracomment>Screen readers&apos; name for the panel that holds the palette</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Paleta</source>
        <extracomment>Screen readers&apos; name for the palette&apos;s swatches</extracomment>
        <translation>Farbkasten</translation>
    </message>
    <message>
        <source>Kreslicí plocha</source>
        <extracomment>Screen readers&apos; name for the panel that holds the picture and the buttons below it</extracomment>
        <translation>Malbereich</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <extracomment>Screen readers&apos; name for the picture being coloured</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Tlačítka</source>
        <extracomment>Screen readers&apos; name for the bar of buttons below the picture</extracomment>
        <translation>Knöpfe</translation>
    </message>
    <message>
        <source>Předchozí obrázek</source>
        <extracomment>Screen readers&apos; name for the left arrow button</extracomment>
        <translation>Voriges Bild</translation>
    </message>
    <message>
        <source>Další obrázek</source>
        <extracomment>Screen readers&apos; name for the right arrow button</extracomment>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Zpět</source>
        <extracomment>Screen readers&apos; name for the button that undoes the last fill</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>Screen readers&apos; name for the button that prints the picture</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <extracomment>Screen readers&apos; name for the button that keeps a copy of the picture</extracomment>
        <translation>Bild sichern</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>Screen readers&apos; name for the button that opens the grid of every picture</extracomment>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Pinsola, https://pinsola.example/, Verze:%1 ...   %2x%3 pixelů</source>
        <extracomment>The credit line under the palette: the program&apos;s web address, its version, and the drawing area&apos;s width and height in pixels. Keep the spaces: they set the line&apos;s layout.</extracomment>
        <translation>Pinsola, https://pinsola.example/, Version:%1 ...   %2x%3 Pixel</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Drucken auf %1 ist nicht möglich</translation>
    </message>
</context>
</TS>
