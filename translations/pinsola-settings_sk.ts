<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>EditSettings</name>
    <message>
        <source>A palette holds from 1 to 1048576 colours.</source>
        <translation>Paleta môže mať 1 až 1048576 farieb.</translation>
    </message>
    <message>
        <source>The settings file cannot be changed so that Pinsola reads these values: a value is outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola&apos;s reading of the file before the line to change.</source>
        <translation>Súbor nastavení nemožno zmeniť tak, aby Pinsola tieto hodnoty načítala: niektorá hodnota je mimo rozsahu, ktorý Pinsola prijíma, alebo riadok dlhší ako 1023 znakov ukončí čítanie súboru Pinsolou skôr, než dôjde k riadku, ktorý sa má zmeniť.</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>&amp;Number of colours:</source>
        <translation>Počet &amp;farieb:</translation>
    </message>
    <message>
        <source>How many colours the palette holds. New ones are white. Pinsola shows them in rows of two, so an odd last colour stays hidden.</source>
        <extracomment>Explains pocet_barev=.</extracomment>
        <translation>Koľko farieb má paleta. Nové farby sú biele. Pinsola ich zobrazuje v riadkoch po dvoch, takže nepárna posledná farba zostane skrytá.</translation>
    </message>
    <message>
        <source>Palette colours</source>
        <translation>Farby palety</translation>
    </message>
    <message>
        <source>The colours in the order of the palette: the first two form the top row, left and right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow moves it.</source>
        <extracomment>Explains the strip of swatches.</extracomment>
        <translation>Farby v poradí palety: prvé dve tvoria horný riadok, vľavo a vpravo. Enter farbu zmení, Delete ju odstráni, Ctrl so šípkou doľava alebo doprava ju presunie.</translation>
    </message>
    <message>
        <source>&amp;Add colour…</source>
        <translation>Prid&amp;ať farbu…</translation>
    </message>
    <message>
        <source>C&amp;hange colour…</source>
        <translation>Zmen&amp;iť farbu…</translation>
    </message>
    <message>
        <source>&amp;Remove colour</source>
        <translation>Odst&amp;rániť farbu</translation>
    </message>
    <message>
        <source>Move &amp;earlier</source>
        <translation>Posunúť dopr&amp;edu</translation>
    </message>
    <message>
        <source>Move &amp;later</source>
        <translation>Posunúť &amp;dozadu</translation>
    </message>
    <message>
        <source>Use the b&amp;uilt-in colours</source>
        <translation>Použiť &amp;vstavané farby</translation>
    </message>
    <message>
        <source>Pinsola&apos;s own 20 colours.</source>
        <extracomment>Explains the built-in palette button.</extracomment>
        <translation>Vlastných 20 farieb Pinsoly.</translation>
    </message>
    <message>
        <source>Use colours for colour-&amp;blind children</source>
        <translation>Použiť farby pre farbo&amp;slepé deti</translation>
    </message>
    <message>
        <source>Twelve colours that stay apart with every common kind of colour blindness: white, near black, the eight colours of Okabe and Ito, light sky blue, dark green and brown.</source>
        <extracomment>Explains the colour-blind palette button.</extracomment>
        <translation>Dvanásť farieb, ktoré sa dajú rozlíšiť pri každom bežnom druhu farbosleposti: biela, takmer čierna, osem farieb podľa Okabeho a Itoa, svetlá nebeská modrá, tmavozelená a hnedá.</translation>
    </message>
    <message>
        <source>Add a colour</source>
        <extracomment>Title of the colour dialog that adds a colour.</extracomment>
        <translation>Pridať farbu</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Title of the colour dialog; %1 is the colour&apos;s number.</extracomment>
        <translation>Farba %1</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>Colour %1: %2</source>
        <extracomment>A swatch of the palette: %1 its number, %2 its colour as #RRGGBB.</extracomment>
        <translation>Farba %1: %2</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Pinsola Settings</source>
        <translation>Nastavenia Pinsoly</translation>
    </message>
    <message>
        <source>Sets Pinsola&apos;s options, with a control for each.</source>
        <translation>Nastavuje voľby Pinsoly, každú vlastným ovládacím prvkom.</translation>
    </message>
    <message>
        <source>Edit the settings file at PATH instead of the one Pinsola reads.</source>
        <translation>Upraviť súbor nastavení v umiestnení PATH namiesto toho, ktorý číta Pinsola.</translation>
    </message>
</context>
<context>
    <name>SettingsStorage</name>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Súbor nastavení %1 nemožno prečítať: je to priečinok.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than 64 MB.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Súbor nastavení %1 nemožno prečítať: je väčší ako 64 MB.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: </source>
        <extracomment>%1 is a path; the second part is the system&apos;s reason.</extracomment>
        <translation>Súbor nastavení %1 nemožno prečítať: </translation>
    </message>
    <message>
        <source>Cannot save the settings: the folder %1 cannot be made. The settings file is unchanged.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Nastavenia nemožno uložiť: priečinok %1 nemožno vytvoriť. Súbor nastavení sa nezmenil.</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: its folder cannot be written to, or the disk is full. The settings file is unchanged.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Nastavenia nemožno uložiť do %1: do jeho priečinka nemožno zapisovať alebo je disk plný. Súbor nastavení sa nezmenil.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1[*] – Pinsola Settings</source>
        <extracomment>The window&apos;s title; %1 is the settings file&apos;s path. [*] marks unsaved changes.</extracomment>
        <translation>%1[*] – Nastavenia Pinsoly</translation>
    </message>
    <message>
        <source>Pinsola Settings</source>
        <translation>Nastavenia Pinsoly</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <extracomment>A tab: the palette and the palette panel.</extracomment>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A tab: every other option.</extracomment>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Writes the settings into the file (Ctrl+S).</source>
        <extracomment>Explains the Save button.</extracomment>
        <translation>Zapíše nastavenia do súboru (Ctrl+S).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>Before the settings file&apos;s path.</extracomment>
        <translation>Súbor nastavení:</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Súbor nastavení</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>&amp;Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Shows the settings file&apos;s folder in the file manager.</source>
        <extracomment>Explains the Open folder button.</extracomment>
        <translation>Zobrazí priečinok so súborom nastavení v správcovi súborov.</translation>
    </message>
    <message>
        <source>Palette panel</source>
        <translation>Panel palety</translation>
    </message>
    <message>
        <source>S&amp;tretch the rows</source>
        <extracomment>The control of roztahni_paletu= (a settings key, never translated).</extracomment>
        <translation>Roz&amp;tiahnuť riadky</translation>
    </message>
    <message>
        <source>The rows of swatches share the height of the screen. Off: each row is 50 pixels high, and rows that do not fit are cut off.</source>
        <translation>Riadky farebných políčok si rozdelia výšku obrazovky. Vypnuté: každý riadok je vysoký 50 pixelov a riadky, ktoré sa nezmestia, sa orežú.</translation>
    </message>
    <message>
        <source>Large current-colour &amp;disc</source>
        <extracomment>The control of roztahni_barvu= (a settings key, never translated).</extracomment>
        <translation>Veľký &amp;kruh aktuálnej farby</translation>
    </message>
    <message>
        <source>The disc that shows the current colour fills the room below the swatches. Off: it keeps its size at the bottom of the panel.</source>
        <translation>Kruh s aktuálnou farbou vyplní miesto pod farebnými políčkami. Vypnuté: ostane v pôvodnej veľkosti v dolnej časti panela.</translation>
    </message>
    <message>
        <source>Swatch outline &amp;width:</source>
        <extracomment>The control of tloustka_ramecku= (a settings key, never translated).</extracomment>
        <translation>&amp;Hrúbka rámčeka políčok:</translation>
    </message>
    <message>
        <source>The width in pixels of the black line around each swatch; 0 draws the thinnest line.</source>
        <translation>Hrúbka čiernej čiary okolo každého políčka v pixeloch; 0 nakreslí najtenšiu čiaru.</translation>
    </message>
    <message>
        <source>The palette panel on this %1 × %2 screen:</source>
        <extracomment>Above the preview; %1 x %2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Panel palety na tejto obrazovke %1 × %2:</translation>
    </message>
    <message>
        <source>Preview of the palette panel</source>
        <translation>Ukážka panela palety</translation>
    </message>
    <message>
        <source>Palette notes</source>
        <translation>Poznámky k palete</translation>
    </message>
    <message>
        <source>Leaving and starting</source>
        <translation>Ukončenie a spustenie</translation>
    </message>
    <message>
        <source>&amp;Esc ends Pinsola</source>
        <extracomment>The control of konec_na_esc= (a settings key, never translated).</extracomment>
        <translation>&amp;Esc ukončí Pinsolu</translation>
    </message>
    <message>
        <source>The Esc key closes Pinsola. Turn it off so that a child cannot end it by accident.</source>
        <translation>Kláves Esc zatvorí Pinsolu. Vypnite ho, aby ju dieťa nemohlo nechtiac ukončiť.</translation>
    </message>
    <message>
        <source>Forget unfinished pictures at the e&amp;nd</source>
        <extracomment>The control of zavripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Pri ukončení za&amp;hodiť nedokončené obrázky</translation>
    </message>
    <message>
        <source>On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on screen is kept for the next time.</source>
        <translation>Zapnuté: nedokončené vyfarbovanie sa pri ukončení Pinsoly zahodí. Vypnuté: obrázok na obrazovke sa ponechá na budúce.</translation>
    </message>
    <message>
        <source>Start &amp;with fresh pictures</source>
        <extracomment>The control of otevripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Začať s č&amp;istými obrázkami</translation>
    </message>
    <message>
        <source>On: Pinsola empties its work folder when it starts. Off: unfinished colourings from the last time come back.</source>
        <translation>Zapnuté: Pinsola pri spustení vyprázdni svoj pracovný priečinok. Vypnuté: nedokončené vyfarbovanie z minula sa vráti.</translation>
    </message>
    <message>
        <source>Buttons for families and classrooms</source>
        <translation>Tlačidlá pre rodiny a triedy</translation>
    </message>
    <message>
        <source>&amp;Undo button</source>
        <extracomment>The control of tlacitko_zpet= (a settings key, never translated).</extracomment>
        <translation>Tlačidlo &amp;Späť</translation>
    </message>
    <message>
        <source>An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back.</source>
        <translation>Tlačidlo Späť na dolnej lište a Ctrl+Z; Ctrl+Y vyplnenie obnoví.</translation>
    </message>
    <message>
        <source>Fills Undo can &amp;take back:</source>
        <extracomment>The control of pocet_zpet= (a settings key, never translated).</extracomment>
        <translation>Počet k&amp;rokov Späť:</translation>
    </message>
    <message>
        <source>How many of the latest fills Undo can take back, from 1 to 1000.</source>
        <translation>Koľko posledných vyplnení môže Späť vrátiť, od 1 do 1000.</translation>
    </message>
    <message>
        <source>P&amp;rint button</source>
        <extracomment>The control of tlacitko_tisk= (a settings key, never translated).</extracomment>
        <translation>Tlačidlo &amp;Tlač</translation>
    </message>
    <message>
        <source>A Print button on the bottom bar, and Ctrl+P.</source>
        <translation>Tlačidlo Tlač na dolnej lište a Ctrl+P.</translation>
    </message>
    <message>
        <source>Save-my-picture &amp;button</source>
        <extracomment>The control of tlacitko_ulozit= (a settings key, never translated).</extracomment>
        <translation>Tlačidlo U&amp;ložiť obrázok</translation>
    </message>
    <message>
        <source>A button that keeps a copy of the picture in the Pictures folder, under Pinsola, and Ctrl+S.</source>
        <translation>Tlačidlo, ktoré uloží kópiu obrázka do priečinka Obrázky, do podpriečinka Pinsola, a Ctrl+S.</translation>
    </message>
    <message>
        <source>P&amp;ictures button</source>
        <extracomment>The control of tlacitko_obrazky= (a settings key, never translated).</extracomment>
        <translation>Tlačidlo O&amp;brázky</translation>
    </message>
    <message>
        <source>A Pictures button on the bottom bar, and the Home key: a grid of every picture to pick one from.</source>
        <translation>Tlačidlo Obrázky na dolnej lište a kláves Home: mriežka všetkých obrázkov na výber.</translation>
    </message>
    <message>
        <source>Save after every fi&amp;ll</source>
        <extracomment>The control of ukladat_prubezne= (a settings key, never translated).</extracomment>
        <translation>Ukladať po každom &amp;vyplnení</translation>
    </message>
    <message>
        <source>The unfinished picture is saved after each fill, so that it survives a power cut when unfinished pictures are kept.</source>
        <translation>Nedokončený obrázok sa uloží po každom vyplnení, aby prežil výpadok prúdu, keď sa nedokončené obrázky ponechávajú.</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Jeden spínač</translation>
    </message>
    <message>
        <source>One-switch sc&amp;anning</source>
        <extracomment>The control of skenovani= being on (a settings key, never translated).</extracomment>
        <translation>Ske&amp;novanie jedným spínačom</translation>
    </message>
    <message>
        <source>Pinsola highlights the swatches, the picture&apos;s areas and the buttons in turn; Space, Enter, a mouse press or a touch anywhere acts on the highlighted one.</source>
        <translation>Pinsola postupne zvýrazňuje farebné políčka, plochy obrázka a tlačidlá; medzerník, Enter, stlačenie myši alebo dotyk kdekoľvek vyberie zvýraznenú položku.</translation>
    </message>
    <message>
        <source>Scanning step in &amp;milliseconds:</source>
        <translation>&amp;Krok skenovania v milisekundách:</translation>
    </message>
    <message>
        <source>How long each item stays highlighted, from 300 to 10000.</source>
        <extracomment>Explains the value of skenovani=.</extracomment>
        <translation>Ako dlho zostane každá položka zvýraznená, od 300 do 10000.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Zatiaľ neuložené.</translation>
    </message>
    <message numerus="yes">
        <source>On this screen Pinsola shows %1 of the %n colours.</source>
        <extracomment>%1 colours of %n show on the screen.</extracomment>
        <translation>
            <numerusform>Na tejto obrazovke Pinsola zobrazí %1 z %n farby.</numerusform>
            <numerusform>Na tejto obrazovke Pinsola zobrazí %1 z %n farieb.</numerusform>
            <numerusform>Na tejto obrazovke Pinsola zobrazí %1 z %n farieb.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last colour stays hidden: Pinsola shows colours in rows of two.</source>
        <translation>Posledná farba zostane skrytá: Pinsola zobrazuje farby v riadkoch po dvoch.</translation>
    </message>
    <message>
        <source>Colour %1 is black or grey: an area painted with it becomes an outline and cannot be painted again.</source>
        <extracomment>%1 is a colour&apos;s number.</extracomment>
        <translation>Farba %1 je čierna alebo sivá: plocha vyfarbená touto farbou sa stane obrysom a už sa nedá prefarbiť.</translation>
    </message>
    <message>
        <source>Saved. The change takes effect the next time Pinsola starts.</source>
        <translation>Uložené. Zmena sa prejaví pri najbližšom spustení Pinsoly.</translation>
    </message>
    <message>
        <source>Nothing to save: the file holds these values.</source>
        <translation>Nie je čo uložiť: súbor už obsahuje tieto hodnoty.</translation>
    </message>
    <message>
        <source>Save the changes before closing?</source>
        <translation>Uložiť zmeny pred zatvorením?</translation>
    </message>
</context>
</TS>
