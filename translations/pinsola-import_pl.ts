<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Zamienia obrazy (PNG, JPEG, GIF, BMP, WebP, TIFF), rysunki SVG i strony PDF w czyste
czarno-białe szablony programu Pinsola (jedna 24-bitowa bitmapa na obraz lub stronę)
i zapisuje je w jego folderze szablonów. Istniejące szablony zostają, chyba że podano --force.

Odrzuca pliki powyżej 256 MB, obrazy powyżej 64 megapikseli i pliki PDF powyżej 500 stron,
a także rysunki SVG, których narysowanie wymaga więcej pamięci lub czasu niż strona.
Kod wyjścia: 0 – z każdego pliku powstały szablony, 1 – coś się nie udało, 2 – błędne użycie.</translation>
    </message>
    <message>
        <source>Write the templates into &lt;folder&gt; instead of Pinsola&apos;s.</source>
        <translation>Zapisuje szablony w &lt;folder&gt; zamiast w folderze programu Pinsola.</translation>
    </message>
    <message>
        <source>Size the templates for a &lt;W&gt;x&lt;H&gt; drawing area instead of the one Pinsola lays out on this screen.</source>
        <translation>Dopasowuje szablony do pola rysowania &lt;W&gt;x&lt;H&gt; zamiast do tego, które Pinsola tworzy na tym ekranie.</translation>
    </message>
    <message>
        <source>Convert only these PDF pages, e.g. 1,3-5.</source>
        <translation>Konwertuje tylko podane strony PDF, np. 1,3-5.</translation>
    </message>
    <message>
        <source>Replace existing templates.</source>
        <translation>Zastępuje istniejące szablony.</translation>
    </message>
    <message>
        <source>Keep the whole page instead of trimming the white around the drawing.</source>
        <translation>Zachowuje całą stronę zamiast obcinać białe tło wokół rysunku.</translation>
    </message>
    <message>
        <source>Grey level (0-255) at or below which the page counts as ink, instead of finding it.</source>
        <translation>Poziom szarości (0-255), od którego w dół strona liczy się jako tusz, zamiast wyznaczać go samodzielnie.</translation>
    </message>
    <message>
        <source>Remove specks of ink and enclosed white islands that fit in an &lt;N&gt;-pixel square (default 2).</source>
        <translation>Usuwa plamki tuszu i zamknięte białe wysepki mieszczące się w kwadracie o boku &lt;N&gt; pikseli (domyślnie 2).</translation>
    </message>
    <message>
        <source>Bridge breaks in outlines up to &lt;N&gt; pixels (default 2).</source>
        <translation>Łączy przerwy w konturach do &lt;N&gt; pikseli (domyślnie 2).</translation>
    </message>
    <message>
        <source>Make every line at least &lt;N&gt; pixels wide (default 2).</source>
        <translation>Pogrubia każdą linię do co najmniej &lt;N&gt; pikseli (domyślnie 2).</translation>
    </message>
    <message>
        <source>Take a photo as it is instead of finding the sheet of paper in it and straightening it.</source>
        <translation>Przyjmuje zdjęcie bez zmian, zamiast odnajdywać na nim kartkę papieru i ją prostować.</translation>
    </message>
    <message>
        <source>Show the outcome in a window instead of on the terminal.</source>
        <translation>Pokazuje wynik w oknie zamiast w terminalu.</translation>
    </message>
    <message>
        <source>--%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 wymaga liczby całkowitej od %2 do %3, a nie „%4”</translation>
    </message>
    <message>
        <source>--size wants WxH, each side from %1 to %2 pixels and at most %3 megapixels, not &apos;%4&apos;</source>
        <translation>--size wymaga WxH, każdy bok od %1 do %2 pikseli, łącznie najwyżej %3 Mpx, a nie „%4”</translation>
    </message>
    <message>
        <source>--pages wants page numbers and ranges such as 1,3-5, not &apos;%1&apos;</source>
        <translation>--pages wymaga numerów stron i zakresów, np. 1,3-5, a nie „%1”</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Pokazuje opcje i kończy działanie.</translation>
    </message>
    <message>
        <source>Pictures, SVG drawings or PDF documents.</source>
        <translation>Obrazy, rysunki SVG lub dokumenty PDF.</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>brak plików wejściowych</translation>
    </message>
</context>
<context>
    <name>EmbeddedPictures</name>
    <message>
        <source>is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 megapixels</source>
        <extracomment>%1 x %2 is the embedded picture&apos;s size, %3 the limit in megapixels.</extracomment>
        <translation>jest za duży: zawiera obraz %1 x %2 px, limit to %3 Mpx</translation>
    </message>
</context>
<context>
    <name>ImportError</name>
    <message>
        <source>the page is blank: no drawing found</source>
        <translation>strona jest pusta: nie znaleziono rysunku</translation>
    </message>
    <message>
        <source>has no page %1: it has %2</source>
        <translation>nie ma strony %1: liczba stron to %2</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>nie mieści się w pamięci</translation>
    </message>
    <message>
        <source>%1 page %2</source>
        <translation>%1, strona %2</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>strona %1: </translation>
    </message>
    <message>
        <source>%1%2 already exists, skipped (--force replaces it)</source>
        <translation>%1%2 już istnieje, pominięto (--force go zastępuje)</translation>
    </message>
    <message>
        <source>%1looks like a photo, not a line drawing: the template may be poor</source>
        <translation>%1wygląda na zdjęcie, a nie na rysunek konturowy: szablon może być słabej jakości</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>nie można zapisać %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation>nie jest zwykłym plikiem (to urządzenie, potok lub gniazdo)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>is too large: over %1 MB</source>
        <translation>jest za duży: ponad %1 MB</translation>
    </message>
    <message>
        <source>is encrypted: a PDF with a password cannot be read</source>
        <translation>jest zaszyfrowany: nie można odczytać pliku PDF chronionego hasłem</translation>
    </message>
    <message>
        <source>cannot be decoded: not a valid PDF document</source>
        <translation>nie można zdekodować: to nie jest poprawny dokument PDF</translation>
    </message>
    <message>
        <source>is empty: the document has no pages</source>
        <translation>jest pusty: dokument nie ma stron</translation>
    </message>
    <message>
        <source>is too large: %1 pages, the limit is %2</source>
        <translation>jest za duży: %1 str., limit to %2</translation>
    </message>
    <message>
        <source>is empty: the page has no size</source>
        <translation>jest pusta: strona nie ma rozmiaru</translation>
    </message>
    <message>
        <source>cannot be decoded: the page could not be drawn</source>
        <translation>nie można zdekodować: nie udało się narysować strony</translation>
    </message>
    <message>
        <source>is too large: %1 x %2 pixels, the limit is %3 megapixels</source>
        <translation>jest za duży: %1 x %2 px, limit to %3 Mpx</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>nie można zdekodować: %1</translation>
    </message>
    <message>
        <source>is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</source>
        <translation>to nie obraz, rysunek SVG ani PDF, który to narzędzie potrafi odczytać (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>the sheet was found in the photo and straightened</source>
        <translation>na zdjęciu znaleziono kartkę i ją wyprostowano</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Adding pictures to Pinsola…</source>
        <translation>Dodawanie obrazów do programu Pinsola…</translation>
    </message>
    <message>
        <source>Add to Pinsola</source>
        <translation>Dodaj do programu Pinsola</translation>
    </message>
    <message>
        <source>The straightened page</source>
        <extracomment>The picture of a page that was photographed on a table and straightened.</extracomment>
        <translation>Wyprostowana strona</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Dodawanie %1</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n pictures were added to Pinsola.</source>
        <translation>
            <numerusform>Dodano %n obraz do programu Pinsola.</numerusform>
            <numerusform>Dodano %n obrazy do programu Pinsola.</numerusform>
            <numerusform>Dodano %n obrazów do programu Pinsola.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1</source>
        <translation>Znajdują się w folderze %1</translation>
    </message>
    <message>
        <source>Could not be added:</source>
        <extracomment>A heading; one line per input that failed follows, &quot;file: reason&quot;.</extracomment>
        <translation>Nie udało się dodać:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>A heading; one line per skipped input or warning follows.</extracomment>
        <translation>Uwagi:</translation>
    </message>
</context>
<context>
    <name>RunImport</name>
    <message>
        <source>pinsola-import: %1
Try &apos;pinsola-import --help&apos; for more.</source>
        <translation>pinsola-import: %1
Więcej informacji: „pinsola-import --help”.</translation>
    </message>
</context>
<context>
    <name>SvgDrawError</name>
    <message>
        <source>cannot be decoded: not a valid SVG drawing%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>nie można zdekodować: to nie jest poprawny rysunek SVG%1</translation>
    </message>
    <message>
        <source>is empty: the drawing declares no size (no width and height, no viewBox)</source>
        <translation>jest pusty: rysunek nie określa rozmiaru (brak width i height, brak viewBox)</translation>
    </message>
    <message>
        <source>is too large to draw in memory</source>
        <translation>jest za duży, by narysować go w pamięci</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>nie można zdekodować: nie udało się narysować rysunku%1</translation>
    </message>
</context>
<context>
    <name>SvgRenderChild</name>
    <message>
        <source>needs more than %1 MB to draw</source>
        <extracomment>%1 is the render memory limit in megabytes.</extracomment>
        <translation>do narysowania potrzebuje ponad %1 MB</translation>
    </message>
    <message>
        <source>took longer than %1 s to draw</source>
        <extracomment>%1 is the render time limit in seconds.</extracomment>
        <translation>rysowanie trwało dłużej niż %1 s</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn (%1)</source>
        <extracomment>%1 says what went wrong with the process that draws the drawing.</extracomment>
        <translation>nie można zdekodować: nie udało się narysować rysunku (%1)</translation>
    </message>
    <message>
        <source>its renderer could not be started</source>
        <translation>nie udało się uruchomić programu rysującego</translation>
    </message>
    <message>
        <source>its renderer ended with status %1</source>
        <extracomment>%1 is an exit status.</extracomment>
        <translation>program rysujący zakończył się kodem %1</translation>
    </message>
    <message>
        <source>its renderer stopped: %1</source>
        <extracomment>%1 is a signal&apos;s name, such as &quot;Segmentation fault&quot;.</extracomment>
        <translation>program rysujący został przerwany: %1</translation>
    </message>
    <message>
        <source>its renderer gave no page</source>
        <translation>program rysujący nie zwrócił strony</translation>
    </message>
    <message>
        <source>%1, which draws SVG drawings, is missing</source>
        <extracomment>%1 is the name of the program that draws SVG drawings.</extracomment>
        <translation>brak programu %1, który rysuje pliki SVG</translation>
    </message>
    <message>
        <source>its renderer could not be started: %1</source>
        <extracomment>%1 says what the system refused, such as &quot;fork: Resource temporarily unavailable&quot;.</extracomment>
        <translation>nie udało się uruchomić programu rysującego: %1</translation>
    </message>
</context>
<context>
    <name>SvgUnpack</name>
    <message>
        <source>cannot be decoded: the compressed drawing is damaged or cut short</source>
        <translation>nie można zdekodować: skompresowany rysunek jest uszkodzony lub niekompletny</translation>
    </message>
    <message>
        <source>is too large: it unpacks to more than %1 MB</source>
        <extracomment>%1 is the input size limit in megabytes.</extracomment>
        <translation>jest za duży: po rozpakowaniu ma ponad %1 MB</translation>
    </message>
</context>
</TS>
