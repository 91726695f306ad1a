<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>BarButton</name>
    <message>
        <source>Zpět</source>
        <extracomment>The Undo button&apos;s caption, drawn on the button under its picture.</extracomment>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>The Print button&apos;s caption.</extracomment>
        <translation>Tlač</translation>
    </message>
    <message>
        <source>Uložit</source>
        <extracomment>The Save button&apos;s caption.</extracomment>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>The label on the bottom-bar button that opens the grid of every picture.</extracomment>
        <translation>Obrázky</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>bílá</source>
        <translation>biela</translation>
    </message>
    <message>
        <source>černá</source>
        <translation>čierna</translation>
    </message>
    <message>
        <source>šedá</source>
        <translation>sivá</translation>
    </message>
    <message>
        <source>světle šedá</source>
        <translation>svetlosivá</translation>
    </message>
    <message>
        <source>tmavě šedá</source>
        <translation>tmavosivá</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>tmavě červená</source>
        <translation>tmavočervená</translation>
    </message>
    <message>
        <source>lososová</source>
        <translation>lososová</translation>
    </message>
    <message>
        <source>růžová</source>
        <translation>ružová</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>žlutá</source>
        <translation>žltá</translation>
    </message>
    <message>
        <source>broskvová</source>
        <translation>broskyňová</translation>
    </message>
    <message>
        <source>béžová</source>
        <translation>béžová</translation>
    </message>
    <message>
        <source>okrová</source>
        <translation>okrová</translation>
    </message>
    <message>
        <source>hnědá</source>
        <translation>hnedá</translation>
    </message>
    <message>
        <source>olivová</source>
        <translation>olivová</translation>
    </message>
    <message>
        <source>světle zelená</source>
        <translation>svetlozelená</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>tmavě zelená</source>
        <translation>tmavozelená</translation>
    </message>
    <message>
        <source>tyrkysová</source>
        <translation>tyrkysová</translation>
    </message>
    <message>
        <source>azurová</source>
        <translation>azúrová</translation>
    </message>
    <message>
        <source>světle modrá</source>
        <translation>svetlomodrá</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>tmavě modrá</source>
        <translation>tmavomodrá</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>levandulová</source>
        <translation>levanduľová</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Aktuální barva: %1</source>
        <extracomment>Screen readers&apos; name for the disc that shows the current colour; %1 is its name</extracomment>
        <translation>Aktuálna farba: %1</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Obrázky</source>
        <extracomment>The full-screen grid of every picture, for screen readers.</extracomment>
        <translation>Obrázky</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>%n ploch</source>
        <extracomment>How many regions a picture has, said by a screen reader: &quot;12 ploch&quot;.</extracomment>
        <translation>
            <numerusform>%n plocha</numerusform>
            <numerusform>%n plochy</numerusform>
            <numerusform>%n plôch</numerusform>
        </translation>
    </message>
    <message>
        <source>žádný obrázek</source>
        <extracomment>Said by a screen reader when no picture is open.</extracomment>
        <translation>žiadny obrázok</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The picture&apos;s name, then how many regions it has: &quot;domek, 12 ploch&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, vybraná plocha %2 z %3: %4</source>
        <extracomment>The region the focus mark is on: its number in reading order, of how many, and its colour&apos;s name: &quot;domek, 12 ploch, vybraná plocha 3 z 12: bílá&quot;.</extracomment>
        <translation>%1, vybraná plocha %2 z %3: %4</translation>
    </message>
</context>
<context>
    <name>PinsolaError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nemožno vytvoriť súbor %1</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Nemožno otvoriť priečinok %1</translation>
    </message>
</context>
<context>
    <name>RunPinsola</name>
    <message>
        <source>pinsola: already running on the work folder %1; its window was brought to the front</source>
        <translation>pinsola: už beží s pracovným priečinkom %1; jej okno sa presunulo do popredia</translation>
    </message>
    <message>
        <source>pinsola: already running on the work folder %1; it did not answer</source>
        <translation>pinsola: už beží s pracovným priečinkom %1; neodpovedá</translation>
    </message>
    <message>
        <source>pinsola: the work folder %1 cannot be locked; a second Pinsola will not be kept off it</source>
        <translation>pinsola: pracovný priečinok %1 nemožno zamknúť; druhej Pinsole sa v jeho použití nezabráni</translation>
    </message>
    <message>
        <source>pinsola: no private folder for the socket (XDG_RUNTIME_DIR is not set); a second start will not bring this window to the front</source>
        <translation>pinsola: chýba súkromný priečinok pre socket (XDG_RUNTIME_DIR nie je nastavená); druhé spustenie neprenesie toto okno do popredia</translation>
    </message>
</context>
<context>
    <name>ScanFrame</name>
    <message>
        <source>Výběr</source>
        <extracomment>Screen readers&apos; name for the frame that scanning moves from item to item</extracomment>
        <translation>Výber</translation>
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
        <translation>Farby</translation>
    </message>
    <message>
        <source>Paleta</source>
        <extracomment>Screen readers&apos; name for the palette&apos;s swatches</extracomment>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Kreslicí plocha</source>
        <extracomment>Screen readers&apos; name for the panel that holds the picture and the buttons below it</extracomment>
        <translation>Kresliaca plocha</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <extracomment>Screen readers&apos; name for the picture being coloured</extracomment>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Tlačítka</source>
        <extracomment>Screen readers&apos; name for the bar of buttons below the picture</extracomment>
        <translation>Tlačidlá</translation>
    </message>
    <message>
        <source>Předchozí obrázek</source>
        <extracomment>Screen readers&apos; name for the left arrow button</extracomment>
        <translation>Predchádzajúci obrázok</translation>
    </message>
    <message>
        <source>Další obrázek</source>
        <extracomment>Screen readers&apos; name for the right arrow button</extracomment>
        <translation>Ďalší obrázok</translation>
    </message>
    <message>
        <source>Zpět</source>
        <extracomment>Screen readers&apos; name for the button that undoes the last fill</extracomment>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>Screen readers&apos; name for the button that prints the picture</extracomment>
        <translation>Tlač</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <extracomment>Screen readers&apos; name for the button that keeps a copy of the picture</extracomment>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>Screen readers&apos; name for the button that opens the grid of every picture</extracomment>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Pinsola, https://pinsola.example/, Verze:%1 ...   %2x%3 pixelů</source>
        <extracomment>The credit line under the palette: the program&apos;s web address, its version, and the drawing area&apos;s width and height in pixels. Keep the spaces: they set the line&apos;s layout.</extracomment>
        <translation>Pinsola, https://pinsola.example/, Verzia:%1 ...   %2x%3 pixelov</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Na tlačiarni %1 nemožno tlačiť</translation>
    </message>
</context>
</TS>
