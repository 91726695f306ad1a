<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Wandelt Bilder (PNG, JPEG, GIF, BMP, WebP, TIFF), SVG-Zeichnungen und PDF-Seiten in saubere
Schwarz-Weiß-Vorlagen für Pinsola um, eine 24-Bit-Bitmap je Bild oder Seite, gespeichert im
Vorlagenordner von Pinsola. Vorhandene Vorlagen bleiben erhalten, außer mit --force.

Abgelehnt werden Eingaben über 256 MB, Bilder über 64 Megapixel, PDFs über 500 Seiten
und SVG-Zeichnungen, die zum Zeichnen mehr Speicher oder Zeit brauchen als eine Seite.
Exit-Status: 0, wenn jede Eingabe Vorlagen ergab, 1 bei einem Fehler, 2 bei falschem Aufruf.</translation>
    </message>
    <message>
        <source>Write the templates into &lt;folder&gt; instead of Pinsola&apos;s.</source>
        <translation>Die Vorlagen in &lt;folder&gt; statt in den Ordner von Pinsola schreiben.</translation>
    </message>
    <message>
        <source>Size the templates for a &lt;W&gt;x&lt;H&gt; drawing area instead of the one Pinsola lays out on this screen.</source>
        <translation>Die Vorlagen für eine Malfläche von &lt;W&gt;x&lt;H&gt; bemessen statt für die, die Pinsola auf diesem Bildschirm anlegt.</translation>
    </message>
    <message>
        <source>Convert only these PDF pages, e.g. 1,3-5.</source>
        <translation>Nur diese PDF-Seiten umwandeln, z. B. 1,3-5.</translation>
    </message>
    <message>
        <source>Replace existing templates.</source>
        <translation>Vorhandene Vorlagen ersetzen.</translation>
    </message>
    <message>
        <source>Keep the whole page instead of trimming the white around the drawing.</source>
        <translation>Die ganze Seite behalten, statt den weißen Rand um die Zeichnung abzuschneiden.</translation>
    </message>
    <message>
        <source>Grey level (0-255) at or below which the page counts as ink, instead of finding it.</source>
        <translation>Grauwert (0-255), bis zu dem (einschließlich) die Seite als Tinte gilt, statt ihn selbst zu ermitteln.</translation>
    </message>
    <message>
        <source>Remove specks of ink and enclosed white islands that fit in an &lt;N&gt;-pixel square (default 2).</source>
        <translation>Tintenflecken und eingeschlossene weiße Inseln entfernen, die in ein Quadrat mit &lt;N&gt; Pixeln Seitenlänge passen (Standard 2).</translation>
    </message>
    <message>
        <source>Bridge breaks in outlines up to &lt;N&gt; pixels (default 2).</source>
        <translation>Lücken in Umrissen bis zu &lt;N&gt; Pixeln überbrücken (Standard 2).</translation>
    </message>
    <message>
        <source>Make every line at least &lt;N&gt; pixels wide (default 2).</source>
        <translation>Jede Linie mindestens &lt;N&gt; Pixel breit machen (Standard 2).</translation>
    </message>
    <message>
        <source>Take a photo as it is instead of finding the sheet of paper in it and straightening it.</source>
        <translation>Ein Foto so nehmen, wie es ist, statt das Blatt Papier darin zu suchen und gerade auszurichten.</translation>
    </message>
    <message>
        <source>Show the outcome in a window instead of on the terminal.</source>
        <translation>Das Ergebnis in einem Fenster statt im Terminal anzeigen.</translation>
    </message>
    <message>
        <source>--%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 erwartet eine ganze Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>--size wants WxH, each side from %1 to %2 pixels and at most %3 megapixels, not &apos;%4&apos;</source>
        <translation>--size erwartet WxH, Breite und Höhe je %1 bis %2 Pixel und höchstens %3 Megapixel, nicht „%4“</translation>
    </message>
    <message>
        <source>--pages wants page numbers and ranges such as 1,3-5, not &apos;%1&apos;</source>
        <translation>--pages erwartet Seitenzahlen und Bereiche wie 1,3-5, nicht „%1“</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Die Optionen anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Pictures, SVG drawings or PDF documents.</source>
        <translation>Bilder, SVG-Zeichnungen oder PDF-Dokumente.</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>keine Eingabedateien</translation>
    </message>
</context>
<context>
    <name>EmbeddedPictures</name>
    <message>
        <source>is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 megapixels</source>
        <extracomment>%1 x %2 is the embedded picture&apos;s size, %3 the limit in megapixels.</extracomment>
        <translation>ist zu groß: enthält ein Bild mit %1 x %2 Pixeln, die Grenze liegt bei %3 Megapixeln</translation>
    </message>
</context>
<context>
    <name>ImportError</name>
    <message>
        <source>the page is blank: no drawing found</source>
        <translation>die Seite ist leer: keine Zeichnung gefunden</translation>
    </message>
    <message>
        <source>has no page %1: it has %2</source>
        <translation>hat keine Seite %1 (Seiten insgesamt: %2)</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>ist zu groß für den Arbeitsspeicher</translation>
    </message>
    <message>
        <source>%1 page %2</source>
        <translation>%1 Seite %2</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>Seite %1: </translation>
    </message>
    <message>
        <source>%1%2 already exists, skipped (--force replaces it)</source>
        <translation>%1%2 existiert bereits, übersprungen (--force ersetzt die Datei)</translation>
    </message>
    <message>
        <source>%1looks like a photo, not a line drawing: the template may be poor</source>
        <translation>%1sieht nach einem Foto aus, nicht nach einer Strichzeichnung: die Vorlage kann schlecht ausfallen</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation>ist keine normale Datei (ein Gerät, eine Pipe oder ein Socket)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is too large: over %1 MB</source>
        <translation>ist zu groß: über %1 MB</translation>
    </message>
    <message>
        <source>is encrypted: a PDF with a password cannot be read</source>
        <translation>ist verschlüsselt: ein PDF mit Passwort kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot be decoded: not a valid PDF document</source>
        <translation>kann nicht dekodiert werden: kein gültiges PDF-Dokument</translation>
    </message>
    <message>
        <source>is empty: the document has no pages</source>
        <translation>ist leer: das Dokument hat keine Seiten</translation>
    </message>
    <message>
        <source>is too large: %1 pages, the limit is %2</source>
        <translation>ist zu groß: %1 Seiten, die Grenze liegt bei %2</translation>
    </message>
    <message>
        <source>is empty: the page has no size</source>
        <translation>ist leer: die Seite hat keine Größe</translation>
    </message>
    <message>
        <source>cannot be decoded: the page could not be drawn</source>
        <translation>kann nicht dekodiert werden: die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>is too large: %1 x %2 pixels, the limit is %3 megapixels</source>
        <translation>ist zu groß: %1 x %2 Pixel, die Grenze liegt bei %3 Megapixeln</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>kann nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</source>
        <translation>ist kein Bild, keine SVG-Zeichnung und kein PDF, das dieses Werkzeug lesen kann (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>the sheet was found in the photo and straightened</source>
        <translation>das Blatt wurde im Foto gefunden und gerade ausgerichtet</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Adding pictures to Pinsola…</source>
        <translation>Bilder werden zu Pinsola hinzugefügt…</translation>
    </message>
    <message>
        <source>Add to Pinsola</source>
        <translation>Zu Pinsola hinzufügen</translation>
    </message>
    <message>
        <source>The straightened page</source>
        <extracomment>The picture of a page that was photographed on a table and straightened.</extracomment>
        <translation>Die gerade ausgerichtete Seite</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>%1 wird hinzugefügt</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n pictures were added to Pinsola.</source>
        <translation>
            <numerusform>%n Bild wurde zu Pinsola hinzugefügt.</numerusform>
            <numerusform>%n Bilder wurden zu Pinsola hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1</source>
        <translation>Speicherort: %1</translation>
    </message>
    <message>
        <source>Could not be added:</source>
        <extracomment>A heading; one line per input that failed follows, &quot;file: reason&quot;.</extracomment>
        <translation>Nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>A heading; one line per skipped input or warning follows.</extracomment>
        <translation>Hinweise:</translation>
    </message>
</context>
<context>
    <name>RunImport</name>
    <message>
        <source>pinsola-import: %1
Try &apos;pinsola-import --help&apos; for more.</source>
        <translation>pinsola-import: %1
„pinsola-import --help“ liefert weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>SvgDrawError</name>
    <message>
        <source>cannot be decoded: not a valid SVG drawing%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>kann nicht dekodiert werden: keine gültige SVG-Zeichnung%1</translation>
    </message>
    <message>
        <source>is empty: the drawing declares no size (no width and height, no viewBox)</source>
        <translation>ist leer: die Zeichnung gibt keine Größe an (weder width und height noch viewBox)</translation>
    </message>
    <message>
        <source>is too large to draw in memory</source>
        <translation>ist zu groß, um im Arbeitsspeicher gezeichnet zu werden</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>kann nicht dekodiert werden: die Zeichnung konnte nicht gezeichnet werden%1</translation>
    </message>
</context>
<context>
    <name>SvgRenderChild</name>
    <message>
        <source>needs more than %1 MB to draw</source>
        <extracomment>%1 is the render memory limit in megabytes.</extracomment>
        <translation>braucht zum Zeichnen mehr als %1 MB</translation>
    </message>
    <message>
        <source>took longer than %1 s to draw</source>
        <extracomment>%1 is the render time limit in seconds.</extracomment>
        <translation>brauchte zum Zeichnen länger als %1 s</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn (%1)</source>
        <extracomment>%1 says what went wrong with the process that draws the drawing.</extracomment>
        <translation>kann nicht dekodiert werden: die Zeichnung konnte nicht gezeichnet werden (%1)</translation>
    </message>
    <message>
        <source>its renderer could not be started</source>
        <translation>der Renderer konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>its renderer ended with status %1</source>
        <extracomment>%1 is an exit status.</extracomment>
        <translation>der Renderer endete mit Status %1</translation>
    </message>
    <message>
        <source>its renderer stopped: %1</source>
        <extracomment>%1 is a signal&apos;s name, such as &quot;Segmentation fault&quot;.</extracomment>
        <translation>der Renderer wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source>its renderer gave no page</source>
        <translation>der Renderer lieferte keine Seite</translation>
    </message>
    <message>
        <source>%1, which draws SVG drawings, is missing</source>
        <extracomment>%1 is the name of the program that draws SVG drawings.</extracomment>
        <translation>das Programm %1, das SVG-Zeichnungen darstellt, fehlt</translation>
    </message>
    <message>
        <source>its renderer could not be started: %1</source>
        <extracomment>%1 says what the system refused, such as &quot;fork: Resource temporarily unavailable&quot;.</extracomment>
        <translation>der Renderer konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>SvgUnpack</name>
    <message>
        <source>cannot be decoded: the compressed drawing is damaged or cut short</source>
        <translation>kann nicht dekodiert werden: die komprimierte Zeichnung ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>is too large: it unpacks to more than %1 MB</source>
        <extracomment>%1 is the input size limit in megabytes.</extracomment>
        <translation>ist zu groß: entpackt mehr als %1 MB</translation>
    </message>
</context>
</TS>
