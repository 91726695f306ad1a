<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BarButton</name>
    <message>
        <source>Zpět</source>
        <extracomment>The Undo button&apos;s caption, drawn on the button under its picture.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>The Print button&apos;s caption.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Uložit</source>
        <extracomment>The Save button&apos;s caption.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>The label on the bottom-bar button that opens the grid of every picture.</extracomment>
        <translation>Dibujos</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>bílá</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>černá</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>šedá</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>světle šedá</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>tmavě šedá</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>tmavě červená</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>lososová</source>
        <translation>salmón</translation>
    </message>
    <message>
        <source>růžová</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>žlutá</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>broskvová</source>
        <translation>melocotón</translation>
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
        <translation>marrón</translation>
    </message>
    <message>
        <source>olivová</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>světle zelená</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>tmavě zelená</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>tyrkysová</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>azurová</source>
        <translation>celeste</translation>
    </message>
    <message>
        <source>světle modrá</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>tmavě modrá</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>levandulová</source>
        <translation>lila</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Aktuální barva: %1</source>
        <extracomment>Screen readers&apos; name for the disc that shows the current colour; %1 is its name</extracomment>
        <translation>Color elegido: %1</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Obrázky</source>
        <extracomment>The full-screen grid of every picture, for screen readers.</extracomment>
        <translation>Dibujos</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>%n ploch</source>
        <extracomment>How many regions a picture has, said by a screen reader: &quot;12 ploch&quot;.</extracomment>
        <translation>
            <numerusform>%n zona</numerusform>
            <numerusform>%n zonas</numerusform>
        </translation>
    </message>
    <message>
        <source>žádný obrázek</source>
        <extracomment>Said by a screen reader when no picture is open.</extracomment>
        <translation>sin dibujo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The picture&apos;s name, then how many regions it has: &quot;domek, 12 ploch&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, vybraná plocha %2 z %3: %4</source>
        <extracomment>The region the focus mark is on: its number in reading order, of how many, and its colour&apos;s name: &quot;domek, 12 ploch, vybraná plocha 3 z 12: bílá&quot;.</extracomment>
        <translation>%1, zona elegida %2 de %3: %4</translation>
    </message>
</context>
<context>
    <name>PinsolaError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>No se puede abrir la carpeta %1</translation>
    </message>
</context>
<context>
    <name>RunPinsola</name>
    <message>
        <source>pinsola: already running on the work folder %1; its window was brought to the front</source>
        <translation>pinsola: ya se está ejecutando con la carpeta de trabajo %1; su ventana se ha puesto en primer plano</translation>
    </message>
    <message>
        <source>pinsola: already running on the work folder %1; it did not answer</source>
        <translation>pinsola: ya se está ejecutando con la carpeta de trabajo %1; no ha respondido</translation>
    </message>
    <message>
        <source>pinsola: the work folder %1 cannot be locked; a second Pinsola will not be kept off it</source>
        <translation>pinsola: no se puede bloquear la carpeta de trabajo %1; no se impedirá que otro Pinsola la use</translation>
    </message>
    <message>
        <source>pinsola: no private folder for the socket (XDG_RUNTIME_DIR is not set); a second start will not bring this window to the front</source>
        <translation>pinsola: no hay una carpeta privada para el socket (XDG_RUNTIME_DIR no está definida); si se vuelve a iniciar, esta ventana no pasará a primer plano</translation>
    </message>
</context>
<context>
    <name>ScanFrame</name>
    <message>
        <source>Výběr</source>
        <extracomment>Screen readers&apos; name for the frame that scanning moves from item to item</extracomment>
        <translation>Selección</translation>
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
        <translation>Colores</translation>
    </message>
    <message>
        <source>Paleta</source>
        <extracomment>Screen readers&apos; name for the palette&apos;s swatches</extracomment>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Kreslicí plocha</source>
        <extracomment>Screen readers&apos; name for the panel that holds the picture and the buttons below it</extracomment>
        <translation>Área de dibujo</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <extracomment>Screen readers&apos; name for the picture being coloured</extracomment>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Tlačítka</source>
        <extracomment>Screen readers&apos; name for the bar of buttons below the picture</extracomment>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Předchozí obrázek</source>
        <extracomment>Screen readers&apos; name for the left arrow button</extracomment>
        <translation>Dibujo anterior</translation>
    </message>
    <message>
        <source>Další obrázek</source>
        <extracomment>Screen readers&apos; name for the right arrow button</extracomment>
        <translation>Dibujo siguiente</translation>
    </message>
    <message>
        <source>Zpět</source>
        <extracomment>Screen readers&apos; name for the button that undoes the last fill</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>Screen readers&apos; name for the button that prints the picture</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <extracomment>Screen readers&apos; name for the button that keeps a copy of the picture</extracomment>
        <translation>Guardar dibujo</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>Screen readers&apos; name for the button that opens the grid of every picture</extracomment>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Pinsola, https://pinsola.example/, Verze:%1 ...   %2x%3 pixelů</source>
        <extracomment>The credit line under the palette: the program&apos;s web address, its version, and the drawing area&apos;s width and height in pixels. Keep the spaces: they set the line&apos;s layout.</extracomment>
        <translation>Pinsola, https://pinsola.example/, Versión:%1 ...   %2x%3 píxeles</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>No se puede imprimir en %1</translation>
    </message>
</context>
</TS>
