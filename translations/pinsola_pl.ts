<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BarButton</name>
    <message>
        <source>Zpět</source>
        <extracomment>The Undo button&apos;s caption, drawn on the button under its picture.</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>The Print button&apos;s caption.</extracomment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Uložit</source>
        <extracomment>The Save button&apos;s caption.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>The label on the bottom-bar button that opens the grid of every picture.</extracomment>
        <translation>Obrazki</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>bílá</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>černá</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>šedá</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>světle šedá</source>
        <translation>jasnoszary</translation>
    </message>
    <message>
        <source>tmavě šedá</source>
        <translation>ciemnoszary</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>tmavě červená</source>
        <translation>ciemnoczerwony</translation>
    </message>
    <message>
        <source>lososová</source>
        <translation>łososiowy</translation>
    </message>
    <message>
        <source>růžová</source>
        <translation>różowy</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>žlutá</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>broskvová</source>
        <translation>brzoskwiniowy</translation>
    </message>
    <message>
        <source>béžová</source>
        <translation>beżowy</translation>
    </message>
    <message>
        <source>okrová</source>
        <translation>ochrowy</translation>
    </message>
    <message>
        <source>hnědá</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>olivová</source>
        <translation>oliwkowy</translation>
    </message>
    <message>
        <source>světle zelená</source>
        <translation>jasnozielony</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>tmavě zelená</source>
        <translation>ciemnozielony</translation>
    </message>
    <message>
        <source>tyrkysová</source>
        <translation>turkusowy</translation>
    </message>
    <message>
        <source>azurová</source>
        <translation>błękitny</translation>
    </message>
    <message>
        <source>světle modrá</source>
        <translation>jasnoniebieski</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>tmavě modrá</source>
        <translation>granatowy</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>levandulová</source>
        <translation>lawendowy</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Aktuální barva: %1</source>
        <extracomment>Screen readers&apos; name for the disc that shows the current colour; %1 is its name</extracomment>
        <translation>Wybrany kolor: %1</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Obrázky</source>
        <extracomment>The full-screen grid of every picture, for screen readers.</extracomment>
        <translation>Obrazki</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>%n ploch</source>
        <extracomment>How many regions a picture has, said by a screen reader: &quot;12 ploch&quot;.</extracomment>
        <translation>
            <numerusform>%n obszar</numerusform>
            <numerusform>%n obszary</numerusform>
            <numerusform>%n obszarów</numerusform>
        </translation>
    </message>
    <message>
        <source>žádný obrázek</source>
        <extracomment>Said by a screen reader when no picture is open.</extracomment>
        <translation>nie ma obrazka</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The picture&apos;s name, then how many regions it has: &quot;domek, 12 ploch&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, vybraná plocha %2 z %3: %4</source>
        <extracomment>The region the focus mark is on: its number in reading order, of how many, and its colour&apos;s name: &quot;domek, 12 ploch, vybraná plocha 3 z 12: bílá&quot;.</extracomment>
        <translation>%1, wybrany obszar %2 z %3: %4</translation>
    </message>
</context>
<context>
    <name>PinsolaError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Nie można otworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>RunPinsola</name>
    <message>
        <source>pinsola: already running on the work folder %1; its window was brought to the front</source>
        <translation>pinsola: program już działa w folderze roboczym %1; jego okno przeniesiono na wierzch</translation>
    </message>
    <message>
        <source>pinsola: already running on the work folder %1; it did not answer</source>
        <translation>pinsola: program już działa w folderze roboczym %1; nie odpowiedział</translation>
    </message>
    <message>
        <source>pinsola: the work folder %1 cannot be locked; a second Pinsola will not be kept off it</source>
        <translation>pinsola: nie można zablokować folderu roboczego %1; nic nie powstrzyma drugiej kopii programu Pinsola przed korzystaniem z niego</translation>
    </message>
    <message>
        <source>pinsola: no private folder for the socket (XDG_RUNTIME_DIR is not set); a second start will not bring this window to the front</source>
        <translation>pinsola: brak prywatnego folderu na gniazdo (zmienna XDG_RUNTIME_DIR nie jest ustawiona); ponowne uruchomienie nie przeniesie tego okna na wierzch</translation>
    </message>
</context>
<context>
    <name>ScanFrame</name>
    <message>
        <source>Výběr</source>
        <extracomment>Screen readers&apos; name for the frame that scanning moves from item to item</extracomment>
        <translation>Wybór</translation>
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
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Paleta</source>
        <extracomment>Screen readers&apos; name for the palette&apos;s swatches</extracomment>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Kreslicí plocha</source>
        <extracomment>Screen readers&apos; name for the panel that holds the picture and the buttons below it</extracomment>
        <translation>Miejsce do malowania</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <extracomment>Screen readers&apos; name for the picture being coloured</extracomment>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Tlačítka</source>
        <extracomment>Screen readers&apos; name for the bar of buttons below the picture</extracomment>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Předchozí obrázek</source>
        <extracomment>Screen readers&apos; name for the left arrow button</extracomment>
        <translation>Poprzedni obrazek</translation>
    </message>
    <message>
        <source>Další obrázek</source>
        <extracomment>Screen readers&apos; name for the right arrow button</extracomment>
        <translation>Następny obrazek</translation>
    </message>
    <message>
        <source>Zpět</source>
        <extracomment>Screen readers&apos; name for the button that undoes the last fill</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>Screen readers&apos; name for the button that prints the picture</extracomment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <extracomment>Screen readers&apos; name for the button that keeps a copy of the picture</extracomment>
        <translation>Zapisz obrazek</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>Screen readers&apos; name for the button that opens the grid of every picture</extracomment>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Pinsola, https://pinsola.example/, Verze:%1 ...   %2x%3 pixelů</source>
        <extracomment>The credit line under the palette: the program&apos;s web address, its version, and the drawing area&apos;s width and height in pixels. Keep the spaces: they set the line&apos;s layout.</extracomment>
        <translation>Pinsola, https://pinsola.example/, Wersja:%1 ...   %2x%3 pikseli</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Nie można drukować na drukarce %1</translation>
    </message>
</context>
</TS>
