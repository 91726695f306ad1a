<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>EditSettings</name>
    <message>
        <source>A palette holds from 1 to 1048576 colours.</source>
        <translation>Paleta może mieć od 1 do 1048576 kolorów.</translation>
    </message>
    <message>
        <source>The settings file cannot be changed so that Pinsola reads these values: a value is outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola&apos;s reading of the file before the line to change.</source>
        <translation>Nie można zmienić pliku ustawień tak, aby Pinsola odczytała te wartości: któraś wartość wykracza poza to, co Pinsola przyjmuje, albo wiersz dłuższy niż 1023 znaki przerywa odczyt pliku przed wierszem do zmiany.</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>&amp;Number of colours:</source>
        <translation>&amp;Liczba kolorów:</translation>
    </message>
    <message>
        <source>How many colours the palette holds. New ones are white. Pinsola shows them in rows of two, so an odd last colour stays hidden.</source>
        <extracomment>Explains pocet_barev=.</extracomment>
        <translation>Ile kolorów ma paleta. Nowe kolory są białe. Pinsola pokazuje je w rzędach po dwa, więc przy nieparzystej liczbie ostatni kolor pozostaje ukryty.</translation>
    </message>
    <message>
        <source>Palette colours</source>
        <translation>Kolory palety</translation>
    </message>
    <message>
        <source>The colours in the order of the palette: the first two form the top row, left and right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow moves it.</source>
        <extracomment>Explains the strip of swatches.</extracomment>
        <translation>Kolory w kolejności palety: pierwsze dwa tworzą górny rząd, lewy i prawy. Enter zmienia kolor, Delete go usuwa, Ctrl ze strzałką w lewo lub w prawo go przesuwa.</translation>
    </message>
    <message>
        <source>&amp;Add colour…</source>
        <translation>&amp;Dodaj kolor…</translation>
    </message>
    <message>
        <source>C&amp;hange colour…</source>
        <translation>Zmień &amp;kolor…</translation>
    </message>
    <message>
        <source>&amp;Remove colour</source>
        <translation>&amp;Usuń kolor</translation>
    </message>
    <message>
        <source>Move &amp;earlier</source>
        <translation>Przesuń &amp;wstecz</translation>
    </message>
    <message>
        <source>Move &amp;later</source>
        <translation>Przesuń &amp;naprzód</translation>
    </message>
    <message>
        <source>Use the b&amp;uilt-in colours</source>
        <translation>Użyj &amp;standardowych kolorów</translation>
    </message>
    <message>
        <source>Pinsola&apos;s own 20 colours.</source>
        <extracomment>Explains the built-in palette button.</extracomment>
        <translation>Własne 20 kolorów programu Pinsola.</translation>
    </message>
    <message>
        <source>Use colours for colour-&amp;blind children</source>
        <translation>Użyj kolorów &amp;czytelnych dla dzieci z daltonizmem</translation>
    </message>
    <message>
        <source>Twelve colours that stay apart with every common kind of colour blindness: white, near black, the eight colours of Okabe and Ito, light sky blue, dark green and brown.</source>
        <extracomment>Explains the colour-blind palette button.</extracomment>
        <translation>Dwanaście kolorów, które da się odróżnić przy każdym częstym rodzaju daltonizmu: biały, prawie czarny, osiem kolorów Okabe i Ito, jasny błękit nieba, ciemnozielony i brązowy.</translation>
    </message>
    <message>
        <source>Add a colour</source>
        <extracomment>Title of the colour dialog that adds a colour.</extracomment>
        <translation>Dodaj kolor</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Title of the colour dialog; %1 is the colour&apos;s number.</extracomment>
        <translation>Kolor %1</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>Colour %1: %2</source>
        <extracomment>A swatch of the palette: %1 its number, %2 its colour as #RRGGBB.</extracomment>
        <translation>Kolor %1: %2</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Pinsola Settings</source>
        <translation>Ustawienia programu Pinsola</translation>
    </message>
    <message>
        <source>Sets Pinsola&apos;s options, with a control for each.</source>
        <translation>Ustawia opcje programu Pinsola, każdą osobną kontrolką.</translation>
    </message>
    <message>
        <source>Edit the settings file at PATH instead of the one Pinsola reads.</source>
        <translation>Edytuje plik ustawień w PATH zamiast tego, który odczytuje Pinsola.</translation>
    </message>
</context>
<context>
    <name>SettingsStorage</name>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Nie można odczytać pliku ustawień %1: to jest folder.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than 64 MB.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Nie można odczytać pliku ustawień %1: jest większy niż 64 MB.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: </source>
        <extracomment>%1 is a path; the second part is the system&apos;s reason.</extracomment>
        <translation>Nie można odczytać pliku ustawień %1: </translation>
    </message>
    <message>
        <source>Cannot save the settings: the folder %1 cannot be made. The settings file is unchanged.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Nie można zapisać ustawień: nie można utworzyć folderu %1. Plik ustawień pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: its folder cannot be written to, or the disk is full. The settings file is unchanged.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Nie można zapisać ustawień w %1: brak prawa zapisu w jego folderze albo dysk jest pełny. Plik ustawień pozostał bez zmian.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1[*] – Pinsola Settings</source>
        <extracomment>The window&apos;s title; %1 is the settings file&apos;s path. [*] marks unsaved changes.</extracomment>
        <translation>%1[*] – Ustawienia programu Pinsola</translation>
    </message>
    <message>
        <source>Pinsola Settings</source>
        <translation>Ustawienia programu Pinsola</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <extracomment>A tab: the palette and the palette panel.</extracomment>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A tab: every other option.</extracomment>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Writes the settings into the file (Ctrl+S).</source>
        <extracomment>Explains the Save button.</extracomment>
        <translation>Zapisuje ustawienia w pliku (Ctrl+S).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>Before the settings file&apos;s path.</extracomment>
        <translation>Plik ustawień:</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Plik ustawień</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Otwórz &amp;folder</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Shows the settings file&apos;s folder in the file manager.</source>
        <extracomment>Explains the Open folder button.</extracomment>
        <translation>Pokazuje folder pliku ustawień w menedżerze plików.</translation>
    </message>
    <message>
        <source>Palette panel</source>
        <translation>Panel palety</translation>
    </message>
    <message>
        <source>S&amp;tretch the rows</source>
        <extracomment>The control of roztahni_paletu= (a settings key, never translated).</extracomment>
        <translation>&amp;Rozciągnij rzędy</translation>
    </message>
    <message>
        <source>The rows of swatches share the height of the screen. Off: each row is 50 pixels high, and rows that do not fit are cut off.</source>
        <translation>Rzędy próbek dzielą między siebie wysokość ekranu. Wyłączone: każdy rząd ma 50 pikseli wysokości, a rzędy, które się nie mieszczą, są ucinane.</translation>
    </message>
    <message>
        <source>Large current-colour &amp;disc</source>
        <extracomment>The control of roztahni_barvu= (a settings key, never translated).</extracomment>
        <translation>Duże kółko &amp;bieżącego koloru</translation>
    </message>
    <message>
        <source>The disc that shows the current colour fills the room below the swatches. Off: it keeps its size at the bottom of the panel.</source>
        <translation>Kółko z bieżącym kolorem wypełnia miejsce pod próbkami. Wyłączone: zachowuje swój rozmiar na dole panelu.</translation>
    </message>
    <message>
        <source>Swatch outline &amp;width:</source>
        <extracomment>The control of tloustka_ramecku= (a settings key, never translated).</extracomment>
        <translation>&amp;Grubość obramowania próbek:</translation>
    </message>
    <message>
        <source>The width in pixels of the black line around each swatch; 0 draws the thinnest line.</source>
        <translation>Grubość czarnej linii wokół każdej próbki w pikselach; 0 rysuje najcieńszą linię.</translation>
    </message>
    <message>
        <source>The palette panel on this %1 × %2 screen:</source>
        <extracomment>Above the preview; %1 x %2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Panel palety na tym ekranie %1 × %2:</translation>
    </message>
    <message>
        <source>Preview of the palette panel</source>
        <translation>Podgląd panelu palety</translation>
    </message>
    <message>
        <source>Palette notes</source>
        <translation>Uwagi o palecie</translation>
    </message>
    <message>
        <source>Leaving and starting</source>
        <translation>Zamykanie i uruchamianie</translation>
    </message>
    <message>
        <source>&amp;Esc ends Pinsola</source>
        <extracomment>The control of konec_na_esc= (a settings key, never translated).</extracomment>
        <translation>&amp;Esc zamyka program Pinsola</translation>
    </message>
    <message>
        <source>The Esc key closes Pinsola. Turn it off so that a child cannot end it by accident.</source>
        <translation>Klawisz Esc zamyka program Pinsola. Wyłącz tę opcję, aby dziecko nie zamknęło go przez przypadek.</translation>
    </message>
    <message>
        <source>Forget unfinished pictures at the e&amp;nd</source>
        <extracomment>The control of zavripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>&amp;Usuwaj niedokończone obrazki przy wyjściu</translation>
    </message>
    <message>
        <source>On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on screen is kept for the next time.</source>
        <translation>Włączone: niedokończone kolorowanki są usuwane po zamknięciu programu Pinsola. Wyłączone: obrazek z ekranu zostaje zachowany na następny raz.</translation>
    </message>
    <message>
        <source>Start &amp;with fresh pictures</source>
        <extracomment>The control of otevripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Zaczynaj zawsze od &amp;nowa</translation>
    </message>
    <message>
        <source>On: Pinsola empties its work folder when it starts. Off: unfinished colourings from the last time come back.</source>
        <translation>Włączone: Pinsola opróżnia swój folder roboczy przy uruchomieniu. Wyłączone: wracają niedokończone kolorowanki z poprzedniego razu.</translation>
    </message>
    <message>
        <source>Buttons for families and classrooms</source>
        <translation>Przyciski dla rodzin i klas</translation>
    </message>
    <message>
        <source>&amp;Undo button</source>
        <extracomment>The control of tlacitko_zpet= (a settings key, never translated).</extracomment>
        <translation>Przycisk &amp;Cofnij</translation>
    </message>
    <message>
        <source>An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back.</source>
        <translation>Przycisk Cofnij na dolnym pasku oraz Ctrl+Z; Ctrl+Y przywraca cofnięte wypełnienie.</translation>
    </message>
    <message>
        <source>Fills Undo can &amp;take back:</source>
        <extracomment>The control of pocet_zpet= (a settings key, never translated).</extracomment>
        <translation>&amp;Ile wypełnień można cofnąć:</translation>
    </message>
    <message>
        <source>How many of the latest fills Undo can take back, from 1 to 1000.</source>
        <translation>Ile ostatnich wypełnień można cofnąć, od 1 do 1000.</translation>
    </message>
    <message>
        <source>P&amp;rint button</source>
        <extracomment>The control of tlacitko_tisk= (a settings key, never translated).</extracomment>
        <translation>Przycisk &amp;Drukuj</translation>
    </message>
    <message>
        <source>A Print button on the bottom bar, and Ctrl+P.</source>
        <translation>Przycisk Drukuj na dolnym pasku oraz Ctrl+P.</translation>
    </message>
    <message>
        <source>Save-my-picture &amp;button</source>
        <extracomment>The control of tlacitko_ulozit= (a settings key, never translated).</extracomment>
        <translation>Przycisk zapisu obr&amp;azka</translation>
    </message>
    <message>
        <source>A button that keeps a copy of the picture in the Pictures folder, under Pinsola, and Ctrl+S.</source>
        <translation>Przycisk, który zapisuje kopię obrazka w folderze Obrazy, w podfolderze Pinsola, oraz Ctrl+S.</translation>
    </message>
    <message>
        <source>P&amp;ictures button</source>
        <extracomment>The control of tlacitko_obrazky= (a settings key, never translated).</extracomment>
        <translation>Przycisk O&amp;brazki</translation>
    </message>
    <message>
        <source>A Pictures button on the bottom bar, and the Home key: a grid of every picture to pick one from.</source>
        <translation>Przycisk Obrazki na dolnym pasku oraz klawisz Home: siatka wszystkich obrazków do wyboru.</translation>
    </message>
    <message>
        <source>Save after every fi&amp;ll</source>
        <extracomment>The control of ukladat_prubezne= (a settings key, never translated).</extracomment>
        <translation>Zapisuj po każdym &amp;wypełnieniu</translation>
    </message>
    <message>
        <source>The unfinished picture is saved after each fill, so that it survives a power cut when unfinished pictures are kept.</source>
        <translation>Niedokończony obrazek jest zapisywany po każdym wypełnieniu, więc przetrwa zanik zasilania, jeśli niedokończone obrazki są zachowywane.</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Jeden przełącznik</translation>
    </message>
    <message>
        <source>One-switch sc&amp;anning</source>
        <extracomment>The control of skenovani= being on (a settings key, never translated).</extracomment>
        <translation>&amp;Skanowanie jednym przełącznikiem</translation>
    </message>
    <message>
        <source>Pinsola highlights the swatches, the picture&apos;s areas and the buttons in turn; Space, Enter, a mouse press or a touch anywhere acts on the highlighted one.</source>
        <translation>Pinsola po kolei podświetla próbki, obszary obrazka i przyciski; Spacja, Enter, kliknięcie myszą lub dotknięcie w dowolnym miejscu wybiera podświetlony element.</translation>
    </message>
    <message>
        <source>Scanning step in &amp;milliseconds:</source>
        <translation>&amp;Krok skanowania w milisekundach:</translation>
    </message>
    <message>
        <source>How long each item stays highlighted, from 300 to 10000.</source>
        <extracomment>Explains the value of skenovani=.</extracomment>
        <translation>Jak długo każdy element pozostaje podświetlony, od 300 do 10000.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Jeszcze nie zapisano.</translation>
    </message>
    <message numerus="yes">
        <source>On this screen Pinsola shows %1 of the %n colours.</source>
        <extracomment>%1 colours of %n show on the screen.</extracomment>
        <translation>
            <numerusform>Na tym ekranie Pinsola pokazuje %1 z %n koloru.</numerusform>
            <numerusform>Na tym ekranie Pinsola pokazuje %1 z %n kolorów.</numerusform>
            <numerusform>Na tym ekranie Pinsola pokazuje %1 z %n kolorów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last colour stays hidden: Pinsola shows colours in rows of two.</source>
        <translation>Ostatni kolor pozostaje ukryty: Pinsola pokazuje kolory w rzędach po dwa.</translation>
    </message>
    <message>
        <source>Colour %1 is black or grey: an area painted with it becomes an outline and cannot be painted again.</source>
        <extracomment>%1 is a colour&apos;s number.</extracomment>
        <translation>Kolor %1 jest czarny lub szary: pomalowany nim obszar staje się konturem i nie da się go ponownie pomalować.</translation>
    </message>
    <message>
        <source>Saved. The change takes effect the next time Pinsola starts.</source>
        <translation>Zapisano. Zmiana zacznie działać przy następnym uruchomieniu programu Pinsola.</translation>
    </message>
    <message>
        <source>Nothing to save: the file holds these values.</source>
        <translation>Nie ma nic do zapisania: plik zawiera już te wartości.</translation>
    </message>
    <message>
        <source>Save the changes before closing?</source>
        <translation>Zapisać zmiany przed zamknięciem?</translation>
    </message>
</context>
</TS>
