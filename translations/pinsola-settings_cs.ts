<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>EditSettings</name>
    <message>
        <source>A palette holds from 1 to 1048576 colours.</source>
        <translation>Paleta může mít 1 až 1048576 barev.</translation>
    </message>
    <message>
        <source>The settings file cannot be changed so that Pinsola reads these values: a value is outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola&apos;s reading of the file before the line to change.</source>
        <translation>Soubor nastavení nelze změnit tak, aby z něj Pinsola tyto hodnoty načetla: některá hodnota je mimo rozsah, který Pinsola přijímá, nebo řádek delší než 1023 znaků ukončí čtení souboru Pinsolou dříve, než dojde k měněnému řádku.</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>&amp;Number of colours:</source>
        <translation>Počet &amp;barev:</translation>
    </message>
    <message>
        <source>How many colours the palette holds. New ones are white. Pinsola shows them in rows of two, so an odd last colour stays hidden.</source>
        <extracomment>Explains pocet_barev=.</extracomment>
        <translation>Kolik barev paleta obsahuje. Nové barvy jsou bílé. Pinsola je zobrazuje v řadách po dvou, takže lichá poslední barva zůstane skrytá.</translation>
    </message>
    <message>
        <source>Palette colours</source>
        <translation>Barvy palety</translation>
    </message>
    <message>
        <source>The colours in the order of the palette: the first two form the top row, left and right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow moves it.</source>
        <extracomment>Explains the strip of swatches.</extracomment>
        <translation>Barvy v pořadí palety: první dvě tvoří horní řadu, vlevo a vpravo. Enter barvu změní, Delete ji odebere, Ctrl se šipkou vlevo nebo vpravo ji přesune.</translation>
    </message>
    <message>
        <source>&amp;Add colour…</source>
        <translation>Přid&amp;at barvu…</translation>
    </message>
    <message>
        <source>C&amp;hange colour…</source>
        <translation>Z&amp;měnit barvu…</translation>
    </message>
    <message>
        <source>&amp;Remove colour</source>
        <translation>&amp;Odebrat barvu</translation>
    </message>
    <message>
        <source>Move &amp;earlier</source>
        <translation>Posunout &amp;dřív</translation>
    </message>
    <message>
        <source>Move &amp;later</source>
        <translation>Posunout pozdě&amp;ji</translation>
    </message>
    <message>
        <source>Use the b&amp;uilt-in colours</source>
        <translation>Použít v&amp;estavěné barvy</translation>
    </message>
    <message>
        <source>Pinsola&apos;s own 20 colours.</source>
        <extracomment>Explains the built-in palette button.</extracomment>
        <translation>Vlastních 20 barev Pinsoly.</translation>
    </message>
    <message>
        <source>Use colours for colour-&amp;blind children</source>
        <translation>Použít barvy pro barvos&amp;lepé děti</translation>
    </message>
    <message>
        <source>Twelve colours that stay apart with every common kind of colour blindness: white, near black, the eight colours of Okabe and Ito, light sky blue, dark green and brown.</source>
        <extracomment>Explains the colour-blind palette button.</extracomment>
        <translation>Dvanáct barev, které zůstanou rozlišitelné při každém běžném druhu barvosleposti: bílá, téměř černá, osm barev podle Okabeho a Itóa, světle nebesky modrá, tmavě zelená a hnědá.</translation>
    </message>
    <message>
        <source>Add a colour</source>
        <extracomment>Title of the colour dialog that adds a colour.</extracomment>
        <translation>Přidat barvu</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Title of the colour dialog; %1 is the colour&apos;s number.</extracomment>
        <translation>Barva %1</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>Colour %1: %2</source>
        <extracomment>A swatch of the palette: %1 its number, %2 its colour as #RRGGBB.</extracomment>
        <translation>Barva %1: %2</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Pinsola Settings</source>
        <translation>Nastavení Pinsoly</translation>
    </message>
    <message>
        <source>Sets Pinsola&apos;s options, with a control for each.</source>
        <translation>Nastavuje volby Pinsoly, pro každou jeden ovládací prvek.</translation>
    </message>
    <message>
        <source>Edit the settings file at PATH instead of the one Pinsola reads.</source>
        <translation>Upravit soubor nastavení na cestě PATH místo toho, který čte Pinsola.</translation>
    </message>
</context>
<context>
    <name>SettingsStorage</name>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Soubor nastavení %1 nelze přečíst: je to složka.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than 64 MB.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Soubor nastavení %1 nelze přečíst: je větší než 64 MB.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: </source>
        <extracomment>%1 is a path; the second part is the system&apos;s reason.</extracomment>
        <translation>Soubor nastavení %1 nelze přečíst: </translation>
    </message>
    <message>
        <source>Cannot save the settings: the folder %1 cannot be made. The settings file is unchanged.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Nastavení nelze uložit: složku %1 nelze vytvořit. Soubor nastavení zůstal beze změny.</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: its folder cannot be written to, or the disk is full. The settings file is unchanged.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Nastavení nelze uložit do %1: do jeho složky nelze zapisovat, nebo je disk plný. Soubor nastavení zůstal beze změny.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1[*] – Pinsola Settings</source>
        <extracomment>The window&apos;s title; %1 is the settings file&apos;s path. [*] marks unsaved changes.</extracomment>
        <translation>%1[*] – Nastavení Pinsoly</translation>
    </message>
    <message>
        <source>Pinsola Settings</source>
        <translation>Nastavení Pinsoly</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <extracomment>A tab: the palette and the palette panel.</extracomment>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A tab: every other option.</extracomment>
        <translation>&amp;Volby</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Writes the settings into the file (Ctrl+S).</source>
        <extracomment>Explains the Save button.</extracomment>
        <translation>Zapíše nastavení do souboru (Ctrl+S).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>Before the settings file&apos;s path.</extracomment>
        <translation>Soubor nastavení:</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Soubor nastavení</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Otevřít &amp;složku</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Shows the settings file&apos;s folder in the file manager.</source>
        <extracomment>Explains the Open folder button.</extracomment>
        <translation>Zobrazí složku se souborem nastavení ve správci souborů.</translation>
    </message>
    <message>
        <source>Palette panel</source>
        <translation>Panel palety</translation>
    </message>
    <message>
        <source>S&amp;tretch the rows</source>
        <extracomment>The control of roztahni_paletu= (a settings key, never translated).</extracomment>
        <translation>&amp;Roztáhnout řady</translation>
    </message>
    <message>
        <source>The rows of swatches share the height of the screen. Off: each row is 50 pixels high, and rows that do not fit are cut off.</source>
        <translation>Řady vzorků barev si rozdělí výšku obrazovky. Vypnuto: každá řada je vysoká 50 pixelů a řady, které se nevejdou, se oříznou.</translation>
    </message>
    <message>
        <source>Large current-colour &amp;disc</source>
        <extracomment>The control of roztahni_barvu= (a settings key, never translated).</extracomment>
        <translation>Velký &amp;kruh aktuální barvy</translation>
    </message>
    <message>
        <source>The disc that shows the current colour fills the room below the swatches. Off: it keeps its size at the bottom of the panel.</source>
        <translation>Kruh, který ukazuje aktuální barvu, vyplní místo pod vzorky. Vypnuto: zůstane ve své velikosti dole v panelu.</translation>
    </message>
    <message>
        <source>Swatch outline &amp;width:</source>
        <extracomment>The control of tloustka_ramecku= (a settings key, never translated).</extracomment>
        <translation>&amp;Tloušťka rámečku vzorku:</translation>
    </message>
    <message>
        <source>The width in pixels of the black line around each swatch; 0 draws the thinnest line.</source>
        <translation>Tloušťka černé čáry kolem každého vzorku v pixelech; 0 nakreslí nejtenčí čáru.</translation>
    </message>
    <message>
        <source>The palette panel on this %1 × %2 screen:</source>
        <extracomment>Above the preview; %1 x %2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Panel palety na této obrazovce %1 × %2:</translation>
    </message>
    <message>
        <source>Preview of the palette panel</source>
        <translation>Náhled panelu palety</translation>
    </message>
    <message>
        <source>Palette notes</source>
        <translation>Poznámky k paletě</translation>
    </message>
    <message>
        <source>Leaving and starting</source>
        <translation>Ukončení a spuštění</translation>
    </message>
    <message>
        <source>&amp;Esc ends Pinsola</source>
        <extracomment>The control of konec_na_esc= (a settings key, never translated).</extracomment>
        <translation>&amp;Esc ukončí Pinsolu</translation>
    </message>
    <message>
        <source>The Esc key closes Pinsola. Turn it off so that a child cannot end it by accident.</source>
        <translation>Klávesa Esc zavře Pinsolu. Vypněte ji, aby dítě nemohlo Pinsolu omylem ukončit.</translation>
    </message>
    <message>
        <source>Forget unfinished pictures at the e&amp;nd</source>
        <extracomment>The control of zavripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Na konci zapomenout &amp;nedokončené obrázky</translation>
    </message>
    <message>
        <source>On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on screen is kept for the next time.</source>
        <translation>Zapnuto: nedokončené vybarvování se při ukončení Pinsoly zahodí. Vypnuto: obrázek na obrazovce se uchová na příště.</translation>
    </message>
    <message>
        <source>Start &amp;with fresh pictures</source>
        <extracomment>The control of otevripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Začínat s č&amp;istými obrázky</translation>
    </message>
    <message>
        <source>On: Pinsola empties its work folder when it starts. Off: unfinished colourings from the last time come back.</source>
        <translation>Zapnuto: Pinsola při spuštění vyprázdní svou pracovní složku. Vypnuto: nedokončené vybarvování z minula se vrátí.</translation>
    </message>
    <message>
        <source>Buttons for families and classrooms</source>
        <translation>Tlačítka pro rodiny a třídy</translation>
    </message>
    <message>
        <source>&amp;Undo button</source>
        <extracomment>The control of tlacitko_zpet= (a settings key, never translated).</extracomment>
        <translation>Tlačítko Zpě&amp;t</translation>
    </message>
    <message>
        <source>An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back.</source>
        <translation>Tlačítko Zpět na spodní liště a Ctrl+Z; Ctrl+Y vybarvení vrátí zpět.</translation>
    </message>
    <message>
        <source>Fills Undo can &amp;take back:</source>
        <extracomment>The control of pocet_zpet= (a settings key, never translated).</extracomment>
        <translation>Kolik vybarvení lze v&amp;rátit:</translation>
    </message>
    <message>
        <source>How many of the latest fills Undo can take back, from 1 to 1000.</source>
        <translation>Kolik posledních vybarvení lze tlačítkem Zpět vrátit, od 1 do 1000.</translation>
    </message>
    <message>
        <source>P&amp;rint button</source>
        <extracomment>The control of tlacitko_tisk= (a settings key, never translated).</extracomment>
        <translation>Tlačítko Tis&amp;k</translation>
    </message>
    <message>
        <source>A Print button on the bottom bar, and Ctrl+P.</source>
        <translation>Tlačítko Tisk na spodní liště a Ctrl+P.</translation>
    </message>
    <message>
        <source>Save-my-picture &amp;button</source>
        <extracomment>The control of tlacitko_ulozit= (a settings key, never translated).</extracomment>
        <translation>Tlačítko Uložit &amp;obrázek</translation>
    </message>
    <message>
        <source>A button that keeps a copy of the picture in the Pictures folder, under Pinsola, and Ctrl+S.</source>
        <translation>Tlačítko, které uloží kopii obrázku do složky Obrázky, do podsložky Pinsola, a Ctrl+S.</translation>
    </message>
    <message>
        <source>P&amp;ictures button</source>
        <extracomment>The control of tlacitko_obrazky= (a settings key, never translated).</extracomment>
        <translation>Tlačítko O&amp;brázky</translation>
    </message>
    <message>
        <source>A Pictures button on the bottom bar, and the Home key: a grid of every picture to pick one from.</source>
        <translation>Tlačítko Obrázky na spodní liště a klávesa Home: mřížka všech obrázků, ze které lze jeden vybrat.</translation>
    </message>
    <message>
        <source>Save after every fi&amp;ll</source>
        <extracomment>The control of ukladat_prubezne= (a settings key, never translated).</extracomment>
        <translation>Ukládat &amp;hned po každém vybarvení</translation>
    </message>
    <message>
        <source>The unfinished picture is saved after each fill, so that it survives a power cut when unfinished pictures are kept.</source>
        <translation>Nedokončený obrázek se uloží po každém vybarvení, takže přečká výpadek proudu, pokud se nedokončené obrázky uchovávají.</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Jeden spínač</translation>
    </message>
    <message>
        <source>One-switch sc&amp;anning</source>
        <extracomment>The control of skenovani= being on (a settings key, never translated).</extracomment>
        <translation>Skenování &amp;jedním spínačem</translation>
    </message>
    <message>
        <source>Pinsola highlights the swatches, the picture&apos;s areas and the buttons in turn; Space, Enter, a mouse press or a touch anywhere acts on the highlighted one.</source>
        <translation>Pinsola postupně zvýrazňuje vzorky barev, plochy obrázku a tlačítka; mezerník, Enter, stisk myši nebo dotyk kdekoli použije zvýrazněnou položku.</translation>
    </message>
    <message>
        <source>Scanning step in &amp;milliseconds:</source>
        <translation>Krok skenování v &amp;milisekundách:</translation>
    </message>
    <message>
        <source>How long each item stays highlighted, from 300 to 10000.</source>
        <extracomment>Explains the value of skenovani=.</extracomment>
        <translation>Jak dlouho zůstane každá položka zvýrazněná, od 300 do 10000.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Volby</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Zatím neuloženo.</translation>
    </message>
    <message numerus="yes">
        <source>On this screen Pinsola shows %1 of the %n colours.</source>
        <extracomment>%1 colours of %n show on the screen.</extracomment>
        <translation>
            <numerusform>Na této obrazovce Pinsola zobrazí %1 z %n barvy.</numerusform>
            <numerusform>Na této obrazovce Pinsola zobrazí %1 z %n barev.</numerusform>
            <numerusform>Na této obrazovce Pinsola zobrazí %1 z %n barev.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last colour stays hidden: Pinsola shows colours in rows of two.</source>
        <translation>Poslední barva zůstane skrytá: Pinsola zobrazuje barvy v řadách po dvou.</translation>
    </message>
    <message>
        <source>Colour %1 is black or grey: an area painted with it becomes an outline and cannot be painted again.</source>
        <extracomment>%1 is a colour&apos;s number.</extracomment>
        <translation>Barva %1 je černá nebo šedá: plocha jí vybarvená se stane obrysem a nepůjde znovu vybarvit.</translation>
    </message>
    <message>
        <source>Saved. The change takes effect the next time Pinsola starts.</source>
        <translation>Uloženo. Změna se projeví při příštím spuštění Pinsoly.</translation>
    </message>
    <message>
        <source>Nothing to save: the file holds these values.</source>
        <translation>Není co ukládat: soubor už tyto hodnoty obsahuje.</translation>
    </message>
    <message>
        <source>Save the changes before closing?</source>
        <translation>Uložit změny před zavřením?</translation>
    </message>
</context>
</TS>
