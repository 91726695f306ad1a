<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BarButton</name>
    <message>
        <source>Zpět</source>
        <extracomment>The Undo button&apos;s caption, drawn on the button under its picture.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>The Print button&apos;s caption.</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Uložit</source>
        <extracomment>The Save button&apos;s caption.</extracomment>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>The label on the bottom-bar button that opens the grid of every picture.</extracomment>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>bílá</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>černá</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>šedá</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>světle šedá</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>tmavě šedá</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>tmavě červená</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>lososová</source>
        <translation>saumon</translation>
    </message>
    <message>
        <source>růžová</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>žlutá</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>broskvová</source>
        <translation>pêche</translation>
    </message>
    <message>
        <source>béžová</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>okrová</source>
        <translation>ocre</translation>
    </message>
    <message>
        <source>hnědá</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>olivová</source>
        <translation>vert olive</translation>
    </message>
    <message>
        <source>světle zelená</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>tmavě zelená</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>tyrkysová</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>azurová</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>světle modrá</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>tmavě modrá</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>levandulová</source>
        <translation>mauve</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Aktuální barva: %1</source>
        <extracomment>Screen readers&apos; name for the disc that shows the current colour; %1 is its name</extracomment>
        <translation>Couleur choisie&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Obrázky</source>
        <extracomment>The full-screen grid of every picture, for screen readers.</extracomment>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>%n ploch</source>
        <extracomment>How many regions a picture has, said by a screen reader: &quot;12 ploch&quot;.</extracomment>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>žádný obrázek</source>
        <extracomment>Said by a screen reader when no picture is open.</extracomment>
        <translation>pas d&apos;image</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The picture&apos;s name, then how many regions it has: &quot;domek, 12 ploch&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, vybraná plocha %2 z %3: %4</source>
        <extracomment>The region the focus mark is on: its number in reading order, of how many, and its colour&apos;s name: &quot;domek, 12 ploch, vybraná plocha 3 z 12: bílá&quot;.</extracomment>
        <translation>%1, zone choisie %2 sur %3&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>PinsolaError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Impossible d&apos;ouvrir le dossier %1</translation>
    </message>
</context>
<context>
    <name>RunPinsola</name>
    <message>
        <source>pinsola: already running on the work folder %1; its window was brought to the front</source>
        <translation>pinsola: déjà lancé sur le dossier de travail %1&#x202f;; sa fenêtre a été mise au premier plan</translation>
    </message>
    <message>
        <source>pinsola: already running on the work folder %1; it did not answer</source>
        <translation>pinsola: déjà lancé sur le dossier de travail %1&#x202f;; il n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>pinsola: the work folder %1 cannot be locked; a second Pinsola will not be kept off it</source>
        <translation>pinsola: le dossier de travail %1 ne peut pas être verrouillé&#x202f;; rien n&apos;empêchera un second Pinsola de l&apos;utiliser</translation>
    </message>
    <message>
        <source>pinsola: no private folder for the socket (XDG_RUNTIME_DIR is not set); a second start will not bring this window to the front</source>
        <translation>pinsola: aucun dossier privé pour le socket (XDG_RUNTIME_DIR n&apos;est pas défini)&#x202f;; un second lancement ne mettra pas cette fenêtre au premier plan</translation>
    </message>
</context>
<context>
    <name>ScanFrame</name>
    <message>
        <source>Výběr</source>
        <extracomment>Screen readers&apos; name for the frame that scanning moves from item to item</extracomment>
        <translation>Choix</translation>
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
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Paleta</source>
        <extracomment>Screen readers&apos; name for the palette&apos;s swatches</extracomment>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Kreslicí plocha</source>
        <extracomment>Screen readers&apos; name for the panel that holds the picture and the buttons below it</extracomment>
        <translation>Espace de dessin</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <extracomment>Screen readers&apos; name for the picture being coloured</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Tlačítka</source>
        <extracomment>Screen readers&apos; name for the bar of buttons below the picture</extracomment>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Předchozí obrázek</source>
        <extracomment>Screen readers&apos; name for the left arrow button</extracomment>
        <translation>Image d&apos;avant</translation>
    </message>
    <message>
        <source>Další obrázek</source>
        <extracomment>Screen readers&apos; name for the right arrow button</extracomment>
        <translation>Image d&apos;après</translation>
    </message>
    <message>
        <source>Zpět</source>
        <extracomment>Screen readers&apos; name for the button that undoes the last fill</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>Screen readers&apos; name for the button that prints the picture</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <extracomment>Screen readers&apos; name for the button that keeps a copy of the picture</extracomment>
        <translation>Sauver l&apos;image</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>Screen readers&apos; name for the button that opens the grid of every picture</extracomment>
        <translation>Images</translation>
    </message>
    <message>
        <source>Pinsola, https://pinsola.example/, Verze:%1 ...   %2x%3 pixelů</source>
        <extracomment>The credit line under the palette: the program&apos;s web address, its version, and the drawing area&apos;s width and height in pixels. Keep the spaces: they set the line&apos;s layout.</extracomment>
        <translation>Pinsola, https://pinsola.example/, Version:%1 ...   %2x%3 pixels</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Impossible d&apos;imprimer sur %1</translation>
    </message>
</context>
</TS>
