<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>EditSettings</name>
    <message>
        <source>A palette holds from 1 to 1048576 colours.</source>
        <translation>Una paleta tiene de 1 a 1048576 colores.</translation>
    </message>
    <message>
        <source>The settings file cannot be changed so that Pinsola reads these values: a value is outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola&apos;s reading of the file before the line to change.</source>
        <translation>No se puede cambiar el archivo de configuración de forma que Pinsola lea estos valores: un valor está fuera de lo que Pinsola acepta, o una línea de más de 1023 caracteres hace que Pinsola deje de leer el archivo antes de la línea que hay que cambiar.</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>&amp;Number of colours:</source>
        <translation>&amp;Número de colores:</translation>
    </message>
    <message>
        <source>How many colours the palette holds. New ones are white. Pinsola shows them in rows of two, so an odd last colour stays hidden.</source>
        <extracomment>Explains pocet_barev=.</extracomment>
        <translation>Cuántos colores tiene la paleta. Los nuevos son blancos. Pinsola los muestra en filas de dos, así que, si el número es impar, el último color queda oculto.</translation>
    </message>
    <message>
        <source>Palette colours</source>
        <translation>Colores de la paleta</translation>
    </message>
    <message>
        <source>The colours in the order of the palette: the first two form the top row, left and right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow moves it.</source>
        <extracomment>Explains the strip of swatches.</extracomment>
        <translation>Los colores en el orden de la paleta: los dos primeros forman la fila de arriba, a la izquierda y a la derecha. Intro cambia un color, Supr lo quita y Ctrl con la flecha izquierda o derecha lo mueve.</translation>
    </message>
    <message>
        <source>&amp;Add colour…</source>
        <translation>&amp;Añadir color…</translation>
    </message>
    <message>
        <source>C&amp;hange colour…</source>
        <translation>Ca&amp;mbiar color…</translation>
    </message>
    <message>
        <source>&amp;Remove colour</source>
        <translation>&amp;Quitar color</translation>
    </message>
    <message>
        <source>Move &amp;earlier</source>
        <translation>Mover an&amp;tes</translation>
    </message>
    <message>
        <source>Move &amp;later</source>
        <translation>Mover de&amp;spués</translation>
    </message>
    <message>
        <source>Use the b&amp;uilt-in colours</source>
        <translation>Usar los colores &amp;integrados</translation>
    </message>
    <message>
        <source>Pinsola&apos;s own 20 colours.</source>
        <extracomment>Explains the built-in palette button.</extracomment>
        <translation>Los 20 colores propios de Pinsola.</translation>
    </message>
    <message>
        <source>Use colours for colour-&amp;blind children</source>
        <translation>&amp;Usar colores para niños daltónicos</translation>
    </message>
    <message>
        <source>Twelve colours that stay apart with every common kind of colour blindness: white, near black, the eight colours of Okabe and Ito, light sky blue, dark green and brown.</source>
        <extracomment>Explains the colour-blind palette button.</extracomment>
        <translation>Doce colores que se siguen distinguiendo con todos los tipos comunes de daltonismo: blanco, casi negro, los ocho colores de Okabe e Ito, azul cielo claro, verde oscuro y marrón.</translation>
    </message>
    <message>
        <source>Add a colour</source>
        <extracomment>Title of the colour dialog that adds a colour.</extracomment>
        <translation>Añadir un color</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Title of the colour dialog; %1 is the colour&apos;s number.</extracomment>
        <translation>Color %1</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>Colour %1: %2</source>
        <extracomment>A swatch of the palette: %1 its number, %2 its colour as #RRGGBB.</extracomment>
        <translation>Color %1: %2</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Pinsola Settings</source>
        <translation>Configuración de Pinsola</translation>
    </message>
    <message>
        <source>Sets Pinsola&apos;s options, with a control for each.</source>
        <translation>Configura las opciones de Pinsola, con un control para cada una.</translation>
    </message>
    <message>
        <source>Edit the settings file at PATH instead of the one Pinsola reads.</source>
        <translation>Edita el archivo de configuración situado en PATH en lugar del que lee Pinsola.</translation>
    </message>
</context>
<context>
    <name>SettingsStorage</name>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>No se puede leer el archivo de configuración %1: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than 64 MB.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>No se puede leer el archivo de configuración %1: ocupa más de 64 MB.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: </source>
        <extracomment>%1 is a path; the second part is the system&apos;s reason.</extracomment>
        <translation>No se puede leer el archivo de configuración %1: </translation>
    </message>
    <message>
        <source>Cannot save the settings: the folder %1 cannot be made. The settings file is unchanged.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>No se puede guardar la configuración: no se puede crear la carpeta %1. El archivo de configuración no se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: its folder cannot be written to, or the disk is full. The settings file is unchanged.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>No se puede guardar la configuración en %1: no se puede escribir en su carpeta o el disco está lleno. El archivo de configuración no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1[*] – Pinsola Settings</source>
        <extracomment>The window&apos;s title; %1 is the settings file&apos;s path. [*] marks unsaved changes.</extracomment>
        <translation>%1[*] – Configuración de Pinsola</translation>
    </message>
    <message>
        <source>Pinsola Settings</source>
        <translation>Configuración de Pinsola</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <extracomment>A tab: the palette and the palette panel.</extracomment>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A tab: every other option.</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Writes the settings into the file (Ctrl+S).</source>
        <extracomment>Explains the Save button.</extracomment>
        <translation>Escribe la configuración en el archivo (Ctrl+S).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>Before the settings file&apos;s path.</extracomment>
        <translation>Archivo de configuración:</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Archivo de configuración</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Abrir ca&amp;rpeta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Shows the settings file&apos;s folder in the file manager.</source>
        <extracomment>Explains the Open folder button.</extracomment>
        <translation>Muestra la carpeta del archivo de configuración en el gestor de archivos.</translation>
    </message>
    <message>
        <source>Palette panel</source>
        <translation>Panel de la paleta</translation>
    </message>
    <message>
        <source>S&amp;tretch the rows</source>
        <extracomment>The control of roztahni_paletu= (a settings key, never translated).</extracomment>
        <translation>&amp;Estirar las filas</translation>
    </message>
    <message>
        <source>The rows of swatches share the height of the screen. Off: each row is 50 pixels high, and rows that do not fit are cut off.</source>
        <translation>Las filas de muestras se reparten la altura de la pantalla. Desactivado: cada fila mide 50 píxeles de alto y las filas que no caben quedan cortadas.</translation>
    </message>
    <message>
        <source>Large current-colour &amp;disc</source>
        <extracomment>The control of roztahni_barvu= (a settings key, never translated).</extracomment>
        <translation>&amp;Disco grande del color actual</translation>
    </message>
    <message>
        <source>The disc that shows the current colour fills the room below the swatches. Off: it keeps its size at the bottom of the panel.</source>
        <translation>El disco que muestra el color actual ocupa el espacio bajo las muestras. Desactivado: conserva su tamaño en la parte inferior del panel.</translation>
    </message>
    <message>
        <source>Swatch outline &amp;width:</source>
        <extracomment>The control of tloustka_ramecku= (a settings key, never translated).</extracomment>
        <translation>Grosor del &amp;borde de las muestras:</translation>
    </message>
    <message>
        <source>The width in pixels of the black line around each swatch; 0 draws the thinnest line.</source>
        <translation>El grosor en píxeles de la línea negra que rodea cada muestra; 0 dibuja la línea más fina.</translation>
    </message>
    <message>
        <source>The palette panel on this %1 × %2 screen:</source>
        <extracomment>Above the preview; %1 x %2 is the screen&apos;s size in pixels.</extracomment>
        <translation>El panel de la paleta en esta pantalla de %1 × %2:</translation>
    </message>
    <message>
        <source>Preview of the palette panel</source>
        <translation>Vista previa del panel de la paleta</translation>
    </message>
    <message>
        <source>Palette notes</source>
        <translation>Notas sobre la paleta</translation>
    </message>
    <message>
        <source>Leaving and starting</source>
        <translation>Salida e inicio</translation>
    </message>
    <message>
        <source>&amp;Esc ends Pinsola</source>
        <extracomment>The control of konec_na_esc= (a settings key, never translated).</extracomment>
        <translation>&amp;Esc cierra Pinsola</translation>
    </message>
    <message>
        <source>The Esc key closes Pinsola. Turn it off so that a child cannot end it by accident.</source>
        <translation>La tecla Esc cierra Pinsola. Desactive esta opción para que un niño no pueda cerrarlo sin querer.</translation>
    </message>
    <message>
        <source>Forget unfinished pictures at the e&amp;nd</source>
        <extracomment>The control of zavripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Olvidar los dibujos sin terminar al &amp;salir</translation>
    </message>
    <message>
        <source>On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on screen is kept for the next time.</source>
        <translation>Activado: los dibujos sin terminar se descartan al cerrar Pinsola. Desactivado: el dibujo de la pantalla se conserva para la próxima vez.</translation>
    </message>
    <message>
        <source>Start &amp;with fresh pictures</source>
        <extracomment>The control of otevripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Empezar con dibujos &amp;nuevos</translation>
    </message>
    <message>
        <source>On: Pinsola empties its work folder when it starts. Off: unfinished colourings from the last time come back.</source>
        <translation>Activado: Pinsola vacía su carpeta de trabajo al iniciarse. Desactivado: vuelven los dibujos sin terminar de la última vez.</translation>
    </message>
    <message>
        <source>Buttons for families and classrooms</source>
        <translation>Botones para familias y aulas</translation>
    </message>
    <message>
        <source>&amp;Undo button</source>
        <extracomment>The control of tlacitko_zpet= (a settings key, never translated).</extracomment>
        <translation>Botón &amp;Deshacer</translation>
    </message>
    <message>
        <source>An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back.</source>
        <translation>Un botón Deshacer en la barra inferior, y Ctrl+Z; Ctrl+Y vuelve a aplicar un relleno.</translation>
    </message>
    <message>
        <source>Fills Undo can &amp;take back:</source>
        <extracomment>The control of pocet_zpet= (a settings key, never translated).</extracomment>
        <translation>Rellenos que se pueden des&amp;hacer:</translation>
    </message>
    <message>
        <source>How many of the latest fills Undo can take back, from 1 to 1000.</source>
        <translation>Cuántos de los últimos rellenos se pueden deshacer, de 1 a 1000.</translation>
    </message>
    <message>
        <source>P&amp;rint button</source>
        <extracomment>The control of tlacitko_tisk= (a settings key, never translated).</extracomment>
        <translation>Botón &amp;Imprimir</translation>
    </message>
    <message>
        <source>A Print button on the bottom bar, and Ctrl+P.</source>
        <translation>Un botón Imprimir en la barra inferior, y Ctrl+P.</translation>
    </message>
    <message>
        <source>Save-my-picture &amp;button</source>
        <extracomment>The control of tlacitko_ulozit= (a settings key, never translated).</extracomment>
        <translation>Botón Guardar di&amp;bujo</translation>
    </message>
    <message>
        <source>A button that keeps a copy of the picture in the Pictures folder, under Pinsola, and Ctrl+S.</source>
        <translation>Un botón que guarda una copia del dibujo en la carpeta Imágenes, dentro de Pinsola, y Ctrl+S.</translation>
    </message>
    <message>
        <source>P&amp;ictures button</source>
        <extracomment>The control of tlacitko_obrazky= (a settings key, never translated).</extracomment>
        <translation>Botón Dib&amp;ujos</translation>
    </message>
    <message>
        <source>A Pictures button on the bottom bar, and the Home key: a grid of every picture to pick one from.</source>
        <translation>Un botón Dibujos en la barra inferior, y la tecla Inicio: una cuadrícula con todos los dibujos para elegir uno.</translation>
    </message>
    <message>
        <source>Save after every fi&amp;ll</source>
        <extracomment>The control of ukladat_prubezne= (a settings key, never translated).</extracomment>
        <translation>Guardar tras cada re&amp;lleno</translation>
    </message>
    <message>
        <source>The unfinished picture is saved after each fill, so that it survives a power cut when unfinished pictures are kept.</source>
        <translation>El dibujo sin terminar se guarda tras cada relleno, para que no se pierda en un corte de luz cuando se conservan los dibujos sin terminar.</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Un solo pulsador</translation>
    </message>
    <message>
        <source>One-switch sc&amp;anning</source>
        <extracomment>The control of skenovani= being on (a settings key, never translated).</extracomment>
        <translation>&amp;Modo de barrido con un pulsador</translation>
    </message>
    <message>
        <source>Pinsola highlights the swatches, the picture&apos;s areas and the buttons in turn; Space, Enter, a mouse press or a touch anywhere acts on the highlighted one.</source>
        <translation>Pinsola resalta por turnos las muestras, las zonas del dibujo y los botones; Espacio, Intro, un clic del ratón o un toque en cualquier lugar actúa sobre el elemento resaltado.</translation>
    </message>
    <message>
        <source>Scanning step in &amp;milliseconds:</source>
        <translation>&amp;Tiempo de cada paso, en milisegundos:</translation>
    </message>
    <message>
        <source>How long each item stays highlighted, from 300 to 10000.</source>
        <extracomment>Explains the value of skenovani=.</extracomment>
        <translation>Cuánto tiempo queda resaltado cada elemento, de 300 a 10000.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Aún no se ha guardado.</translation>
    </message>
    <message numerus="yes">
        <source>On this screen Pinsola shows %1 of the %n colours.</source>
        <extracomment>%1 colours of %n show on the screen.</extracomment>
        <translation>
            <numerusform>En esta pantalla Pinsola muestra %1 de %n color.</numerusform>
            <numerusform>En esta pantalla Pinsola muestra %1 de los %n colores.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last colour stays hidden: Pinsola shows colours in rows of two.</source>
        <translation>El último color queda oculto: Pinsola muestra los colores en filas de dos.</translation>
    </message>
    <message>
        <source>Colour %1 is black or grey: an area painted with it becomes an outline and cannot be painted again.</source>
        <extracomment>%1 is a colour&apos;s number.</extracomment>
        <translation>El color %1 es negro o gris: una zona pintada con él se convierte en contorno y ya no se puede volver a pintar.</translation>
    </message>
    <message>
        <source>Saved. The change takes effect the next time Pinsola starts.</source>
        <translation>Guardado. El cambio se aplicará la próxima vez que se inicie Pinsola.</translation>
    </message>
    <message>
        <source>Nothing to save: the file holds these values.</source>
        <translation>No hay nada que guardar: el archivo ya contiene estos valores.</translation>
    </message>
    <message>
        <source>Save the changes before closing?</source>
        <translation>¿Desea guardar los cambios antes de cerrar?</translation>
    </message>
</context>
</TS>
