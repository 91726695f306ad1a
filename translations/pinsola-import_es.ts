<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Turns pictures (PNG, JPEG, GIF, BMP, WebP, TIFF), SVG drawings and PDF pages into clean
black-and-white templates for Pinsola, one 24-bit bitmap per picture or page, written into
Pinsola&apos;s templates folder. Existing templates are kept unless --force is given.

Inputs above 256 MB, pictures above 64 megapixels and PDFs above 500 pages are refused,
and so are SVG drawings that need more memory or time to draw than a page does.
Exit status: 0 when every input gave its templates, 1 when any failed, 2 for bad usage.</source>
        <extracomment>pinsola-import --help: what the tool does. Keep the option names and the limits as they are.</extracomment>
        <translation>Convierte imágenes (PNG, JPEG, GIF, BMP, WebP, TIFF), dibujos SVG y páginas PDF en plantillas
limpias en blanco y negro para Pinsola, un mapa de bits de 24 bits por imagen o página, en la
carpeta de plantillas de Pinsola. Las plantillas existentes se conservan salvo que se use --force.

Se rechazan las entradas de más de 256 MB, las imágenes de más de 64 megapíxeles, los PDF de más
de 500 páginas y los dibujos SVG que necesitan más memoria o tiempo para dibujarse que una página.
Estado de salida: 0 si cada entrada dio sus plantillas, 1 si alguna falló, 2 por uso incorrecto.</translation>
    </message>
    <message>
        <source>Write the templates into &lt;folder&gt; instead of Pinsola&apos;s.</source>
        <translation>Escribe las plantillas en &lt;folder&gt; en lugar de en la carpeta de Pinsola.</translation>
    </message>
    <message>
        <source>Size the templates for a &lt;W&gt;x&lt;H&gt; drawing area instead of the one Pinsola lays out on this screen.</source>
        <translation>Ajusta las plantillas a un área de dibujo de &lt;W&gt;x&lt;H&gt; en lugar de la que Pinsola muestra en esta pantalla.</translation>
    </message>
    <message>
        <source>Convert only these PDF pages, e.g. 1,3-5.</source>
        <translation>Convierte solo estas páginas del PDF, p. ej. 1,3-5.</translation>
    </message>
    <message>
        <source>Replace existing templates.</source>
        <translation>Reemplaza las plantillas existentes.</translation>
    </message>
    <message>
        <source>Keep the whole page instead of trimming the white around the drawing.</source>
        <translation>Conserva la página entera en lugar de recortar el blanco alrededor del dibujo.</translation>
    </message>
    <message>
        <source>Grey level (0-255) at or below which the page counts as ink, instead of finding it.</source>
        <translation>Nivel de gris (0-255) hasta el cual, incluido, la página cuenta como tinta, en lugar de detectarlo.</translation>
    </message>
    <message>
        <source>Remove specks of ink and enclosed white islands that fit in an &lt;N&gt;-pixel square (default 2).</source>
        <translation>Elimina las motas de tinta y las islas blancas encerradas que caben en un cuadrado de &lt;N&gt; píxeles (predeterminado: 2).</translation>
    </message>
    <message>
        <source>Bridge breaks in outlines up to &lt;N&gt; pixels (default 2).</source>
        <translation>Cierra los cortes de los contornos de hasta &lt;N&gt; píxeles (predeterminado: 2).</translation>
    </message>
    <message>
        <source>Make every line at least &lt;N&gt; pixels wide (default 2).</source>
        <translation>Engrosa cada línea hasta al menos &lt;N&gt; píxeles (predeterminado: 2).</translation>
    </message>
    <message>
        <source>Take a photo as it is instead of finding the sheet of paper in it and straightening it.</source>
        <translation>Toma una foto tal cual en lugar de buscar en ella la hoja de papel y enderezarla.</translation>
    </message>
    <message>
        <source>Show the outcome in a window instead of on the terminal.</source>
        <translation>Muestra el resultado en una ventana en lugar de en la terminal.</translation>
    </message>
    <message>
        <source>--%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 requiere un número entero de %2 a %3, no &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--size wants WxH, each side from %1 to %2 pixels and at most %3 megapixels, not &apos;%4&apos;</source>
        <translation>--size requiere WxH, cada lado de %1 a %2 píxeles y como máximo %3 megapíxeles, no &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--pages wants page numbers and ranges such as 1,3-5, not &apos;%1&apos;</source>
        <translation>--pages requiere números y rangos de páginas como 1,3-5, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Muestra las opciones y sale.</translation>
    </message>
    <message>
        <source>Pictures, SVG drawings or PDF documents.</source>
        <translation>Imágenes, dibujos SVG o documentos PDF.</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>no hay archivos de entrada</translation>
    </message>
</context>
<context>
    <name>EmbeddedPictures</name>
    <message>
        <source>is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 megapixels</source>
        <extracomment>%1 x %2 is the embedded picture&apos;s size, %3 the limit in megapixels.</extracomment>
        <translation>es demasiado grande: contiene una imagen de %1 x %2 píxeles y el límite es de %3 megapíxeles</translation>
    </message>
</context>
<context>
    <name>ImportError</name>
    <message>
        <source>the page is blank: no drawing found</source>
        <translation>la página está en blanco: no se ha encontrado ningún dibujo</translation>
    </message>
    <message>
        <source>has no page %1: it has %2</source>
        <translation>no tiene página %1: tiene %2</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>es demasiado grande para caber en la memoria</translation>
    </message>
    <message>
        <source>%1 page %2</source>
        <translation>%1, página %2</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>página %1: </translation>
    </message>
    <message>
        <source>%1%2 already exists, skipped (--force replaces it)</source>
        <translation>%1%2 ya existe; se omite (--force lo reemplaza)</translation>
    </message>
    <message>
        <source>%1looks like a photo, not a line drawing: the template may be poor</source>
        <translation>%1parece una foto, no un dibujo de líneas: puede que la plantilla no salga bien</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation>no es un archivo normal (es un dispositivo, una tubería o un socket)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is too large: over %1 MB</source>
        <translation>es demasiado grande: más de %1 MB</translation>
    </message>
    <message>
        <source>is encrypted: a PDF with a password cannot be read</source>
        <translation>está cifrado: no se puede leer un PDF con contraseña</translation>
    </message>
    <message>
        <source>cannot be decoded: not a valid PDF document</source>
        <translation>no se puede decodificar: no es un documento PDF válido</translation>
    </message>
    <message>
        <source>is empty: the document has no pages</source>
        <translation>está vacío: el documento no tiene páginas</translation>
    </message>
    <message>
        <source>is too large: %1 pages, the limit is %2</source>
        <translation>es demasiado grande: %1 páginas y el límite es %2</translation>
    </message>
    <message>
        <source>is empty: the page has no size</source>
        <translation>está vacío: la página no tiene tamaño</translation>
    </message>
    <message>
        <source>cannot be decoded: the page could not be drawn</source>
        <translation>no se puede decodificar: no se ha podido dibujar la página</translation>
    </message>
    <message>
        <source>is too large: %1 x %2 pixels, the limit is %3 megapixels</source>
        <translation>es demasiado grande: %1 x %2 píxeles y el límite es de %3 megapíxeles</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>no se puede decodificar: %1</translation>
    </message>
    <message>
        <source>is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</source>
        <translation>no es una imagen, un dibujo SVG ni un PDF que esta herramienta sepa leer (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>the sheet was found in the photo and straightened</source>
        <translation>se ha encontrado la hoja en la foto y se ha enderezado</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Adding pictures to Pinsola…</source>
        <translation>Añadiendo imágenes a Pinsola…</translation>
    </message>
    <message>
        <source>Add to Pinsola</source>
        <translation>Añadir a Pinsola</translation>
    </message>
    <message>
        <source>The straightened page</source>
        <extracomment>The picture of a page that was photographed on a table and straightened.</extracomment>
        <translation>La página enderezada</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Añadiendo %1</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n pictures were added to Pinsola.</source>
        <translation>
            <numerusform>Se ha añadido %n imagen a Pinsola.</numerusform>
            <numerusform>Se han añadido %n imágenes a Pinsola.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1</source>
        <translation>Están en %1</translation>
    </message>
    <message>
        <source>Could not be added:</source>
        <extracomment>A heading; one line per input that failed follows, &quot;file: reason&quot;.</extracomment>
        <translation>No se han podido añadir:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>A heading; one line per skipped input or warning follows.</extracomment>
        <translation>Notas:</translation>
    </message>
</context>
<context>
    <name>RunImport</name>
    <message>
        <source>pinsola-import: %1
Try &apos;pinsola-import --help&apos; for more.</source>
        <translation>pinsola-import: %1
Pruebe &apos;pinsola-import --help&apos; para más información.</translation>
    </message>
</context>
<context>
    <name>SvgDrawError</name>
    <message>
        <source>cannot be decoded: not a valid SVG drawing%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>no se puede decodificar: no es un dibujo SVG válido%1</translation>
    </message>
    <message>
        <source>is empty: the drawing declares no size (no width and height, no viewBox)</source>
        <translation>está vacío: el dibujo no declara ningún tamaño (ni ancho y alto, ni viewBox)</translation>
    </message>
    <message>
        <source>is too large to draw in memory</source>
        <translation>es demasiado grande para dibujarlo en la memoria</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>no se puede decodificar: no se ha podido representar el dibujo%1</translation>
    </message>
</context>
<context>
    <name>SvgRenderChild</name>
    <message>
        <source>needs more than %1 MB to draw</source>
        <extracomment>%1 is the render memory limit in megabytes.</extracomment>
        <translation>necesita más de %1 MB para dibujarse</translation>
    </message>
    <message>
        <source>took longer than %1 s to draw</source>
        <extracomment>%1 is the render time limit in seconds.</extracomment>
        <translation>ha tardado más de %1 s en dibujarse</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn (%1)</source>
        <extracomment>%1 says what went wrong with the process that draws the drawing.</extracomment>
        <translation>no se puede decodificar: no se ha podido representar el dibujo (%1)</translation>
    </message>
    <message>
        <source>its renderer could not be started</source>
        <translation>no se ha podido iniciar su renderizador</translation>
    </message>
    <message>
        <source>its renderer ended with status %1</source>
        <extracomment>%1 is an exit status.</extracomment>
        <translation>su renderizador terminó con el estado %1</translation>
    </message>
    <message>
        <source>its renderer stopped: %1</source>
        <extracomment>%1 is a signal&apos;s name, such as &quot;Segmentation fault&quot;.</extracomment>
        <translation>su renderizador se detuvo: %1</translation>
    </message>
    <message>
        <source>its renderer gave no page</source>
        <translation>su renderizador no devolvió ninguna página</translation>
    </message>
    <message>
        <source>%1, which draws SVG drawings, is missing</source>
        <extracomment>%1 is the name of the program that draws SVG drawings.</extracomment>
        <translation>falta %1, el programa que dibuja los archivos SVG</translation>
    </message>
    <message>
        <source>its renderer could not be started: %1</source>
        <extracomment>%1 says what the system refused, such as &quot;fork: Resource temporarily unavailable&quot;.</extracomment>
        <translation>no se ha podido iniciar su renderizador: %1</translation>
    </message>
</context>
<context>
    <name>SvgUnpack</name>
    <message>
        <source>cannot be decoded: the compressed drawing is damaged or cut short</source>
        <translation>no se puede decodificar: el dibujo comprimido está dañado o incompleto</translation>
    </message>
    <message>
        <source>is too large: it unpacks to more than %1 MB</source>
        <extracomment>%1 is the input size limit in megabytes.</extracomment>
        <translation>es demasiado grande: descomprimido ocupa más de %1 MB</translation>
    </message>
</context>
</TS>
