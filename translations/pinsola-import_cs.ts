<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
        <translation>Převede obrázky (PNG, JPEG, GIF, BMP, WebP, TIFF), kresby SVG a stránky PDF na čisté
černobílé předlohy pro Pinsolu, jednu 24bitovou bitmapu na obrázek nebo stránku, a zapíše
je do složky předloh Pinsoly. Existující předlohy zůstanou zachovány, pokud nezadáte --force.

Vstupy nad 256 MB, obrázky nad 64 megapixelů a PDF s více než 500 stránkami se odmítnou,
stejně jako kresby SVG, jejichž vykreslení potřebuje více paměti nebo času než stránka.
Návratový kód: 0, když každý vstup dal své předlohy, 1, když některý selhal, 2 při chybném použití.</translation>
    </message>
    <message>
        <source>Write the templates into &lt;folder&gt; instead of Pinsola&apos;s.</source>
        <translation>Zapsat předlohy do složky &lt;folder&gt; místo do složky Pinsoly.</translation>
    </message>
    <message>
        <source>Size the templates for a &lt;W&gt;x&lt;H&gt; drawing area instead of the one Pinsola lays out on this screen.</source>
        <translation>Přizpůsobit velikost předloh kreslicí ploše &lt;W&gt;x&lt;H&gt; místo té, kterou Pinsola rozvrhne na této obrazovce.</translation>
    </message>
    <message>
        <source>Convert only these PDF pages, e.g. 1,3-5.</source>
        <translation>Převést jen tyto stránky PDF, např. 1,3-5.</translation>
    </message>
    <message>
        <source>Replace existing templates.</source>
        <translation>Nahradit existující předlohy.</translation>
    </message>
    <message>
        <source>Keep the whole page instead of trimming the white around the drawing.</source>
        <translation>Ponechat celou stránku místo oříznutí bílého okraje kolem kresby.</translation>
    </message>
    <message>
        <source>Grey level (0-255) at or below which the page counts as ink, instead of finding it.</source>
        <translation>Úroveň šedi (0-255), od které níže se stránka počítá jako inkoust, místo jejího automatického zjištění.</translation>
    </message>
    <message>
        <source>Remove specks of ink and enclosed white islands that fit in an &lt;N&gt;-pixel square (default 2).</source>
        <translation>Odstranit skvrnky inkoustu a uzavřené bílé ostrůvky, které se vejdou do čtverce o straně &lt;N&gt; pixelů (výchozí 2).</translation>
    </message>
    <message>
        <source>Bridge breaks in outlines up to &lt;N&gt; pixels (default 2).</source>
        <translation>Spojit přerušení obrysů až do &lt;N&gt; pixelů (výchozí 2).</translation>
    </message>
    <message>
        <source>Make every line at least &lt;N&gt; pixels wide (default 2).</source>
        <translation>Zesílit každou čáru alespoň na &lt;N&gt; pixelů (výchozí 2).</translation>
    </message>
    <message>
        <source>Take a photo as it is instead of finding the sheet of paper in it and straightening it.</source>
        <translation>Vzít fotografii tak, jak je, místo hledání listu papíru na ní a jeho narovnání.</translation>
    </message>
    <message>
        <source>Show the outcome in a window instead of on the terminal.</source>
        <translation>Zobrazit výsledek v okně místo v terminálu.</translation>
    </message>
    <message>
        <source>--%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 vyžaduje celé číslo od %2 do %3, ne &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--size wants WxH, each side from %1 to %2 pixels and at most %3 megapixels, not &apos;%4&apos;</source>
        <translation>--size vyžaduje WxH, každou stranu od %1 do %2 pixelů a nejvýše %3 megapixelů, ne &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--pages wants page numbers and ranges such as 1,3-5, not &apos;%1&apos;</source>
        <translation>--pages vyžaduje čísla stránek a rozsahy jako 1,3-5, ne &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Zobrazit volby a skončit.</translation>
    </message>
    <message>
        <source>Pictures, SVG drawings or PDF documents.</source>
        <translation>Obrázky, kresby SVG nebo dokumenty PDF.</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>žádné vstupní soubory</translation>
    </message>
</context>
<context>
    <name>EmbeddedPictures</name>
    <message>
        <source>is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 megapixels</source>
        <extracomment>%1 x %2 is the embedded picture&apos;s size, %3 the limit in megapixels.</extracomment>
        <translation>překračuje limit: obsahuje obrázek %1 x %2 pixelů, povoleno je nejvýše %3 megapixelů</translation>
    </message>
</context>
<context>
    <name>ImportError</name>
    <message>
        <source>the page is blank: no drawing found</source>
        <translation>stránka je prázdná: nebyla nalezena žádná kresba</translation>
    </message>
    <message>
        <source>has no page %1: it has %2</source>
        <translation>nemá stránku %1: počet stránek je %2</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>se nevejde do paměti</translation>
    </message>
    <message>
        <source>%1 page %2</source>
        <translation>%1, stránka %2</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>stránka %1: </translation>
    </message>
    <message>
        <source>%1%2 already exists, skipped (--force replaces it)</source>
        <translation>%1%2 už existuje, přeskočeno (--force soubor nahradí)</translation>
    </message>
    <message>
        <source>%1looks like a photo, not a line drawing: the template may be poor</source>
        <translation>%1vypadá jako fotografie, ne jako perokresba: předloha nemusí být kvalitní</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nelze vytvořit složku %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>nelze zapsat %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>takový soubor neexistuje</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nelze přečíst: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>je složka, ne soubor</translation>
    </message>
    <message>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation>není běžný soubor (je to zařízení, roura nebo socket)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>nemá žádný obsah</translation>
    </message>
    <message>
        <source>is too large: over %1 MB</source>
        <translation>překračuje limit: má přes %1 MB</translation>
    </message>
    <message>
        <source>is encrypted: a PDF with a password cannot be read</source>
        <translation>je zašifrovaný: PDF chráněné heslem nelze přečíst</translation>
    </message>
    <message>
        <source>cannot be decoded: not a valid PDF document</source>
        <translation>nelze dekódovat: není to platný dokument PDF</translation>
    </message>
    <message>
        <source>is empty: the document has no pages</source>
        <translation>nemá žádný obsah: dokument nemá žádné stránky</translation>
    </message>
    <message>
        <source>is too large: %1 pages, the limit is %2</source>
        <translation>překračuje limit: má %1 stránek, povoleno je nejvýše %2</translation>
    </message>
    <message>
        <source>is empty: the page has no size</source>
        <translation>nemá žádný obsah: stránka nemá žádnou velikost</translation>
    </message>
    <message>
        <source>cannot be decoded: the page could not be drawn</source>
        <translation>nelze dekódovat: stránku se nepodařilo vykreslit</translation>
    </message>
    <message>
        <source>is too large: %1 x %2 pixels, the limit is %3 megapixels</source>
        <translation>překračuje limit: má %1 x %2 pixelů, povoleno je nejvýše %3 megapixelů</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>nelze dekódovat: %1</translation>
    </message>
    <message>
        <source>is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</source>
        <translation>není obrázek, kresba SVG ani PDF, které tento nástroj umí přečíst (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>the sheet was found in the photo and straightened</source>
        <translation>list papíru byl na fotografii nalezen a narovnán</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Adding pictures to Pinsola…</source>
        <translation>Přidávání obrázků do Pinsoly…</translation>
    </message>
    <message>
        <source>Add to Pinsola</source>
        <translation>Přidat do Pinsoly</translation>
    </message>
    <message>
        <source>The straightened page</source>
        <extracomment>The picture of a page that was photographed on a table and straightened.</extracomment>
        <translation>Narovnaná stránka</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Přidává se %1</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n pictures were added to Pinsola.</source>
        <translation>
            <numerusform>Do Pinsoly byl přidán %n obrázek.</numerusform>
            <numerusform>Do Pinsoly byly přidány %n obrázky.</numerusform>
            <numerusform>Do Pinsoly bylo přidáno %n obrázků.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1</source>
        <translation>Najdete je ve složce %1</translation>
    </message>
    <message>
        <source>Could not be added:</source>
        <extracomment>A heading; one line per input that failed follows, &quot;file: reason&quot;.</extracomment>
        <translation>Nepodařilo se přidat:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>A heading; one line per skipped input or warning follows.</extracomment>
        <translation>Poznámky:</translation>
    </message>
</context>
<context>
    <name>RunImport</name>
    <message>
        <source>pinsola-import: %1
Try &apos;pinsola-import --help&apos; for more.</source>
        <translation>pinsola-import: %1
Více informací zobrazí &apos;pinsola-import --help&apos;.</translation>
    </message>
</context>
<context>
    <name>SvgDrawError</name>
    <message>
        <source>cannot be decoded: not a valid SVG drawing%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>nelze dekódovat: není to platná kresba SVG%1</translation>
    </message>
    <message>
        <source>is empty: the drawing declares no size (no width and height, no viewBox)</source>
        <translation>nemá žádný obsah: kresba neuvádí žádnou velikost (ani šířku a výšku, ani viewBox)</translation>
    </message>
    <message>
        <source>is too large to draw in memory</source>
        <translation>se při vykreslení nevejde do paměti</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>nelze dekódovat: kresbu se nepodařilo vykreslit%1</translation>
    </message>
</context>
<context>
    <name>SvgRenderChild</name>
    <message>
        <source>needs more than %1 MB to draw</source>
        <extracomment>%1 is the render memory limit in megabytes.</extracomment>
        <translation>potřebuje k vykreslení více než %1 MB</translation>
    </message>
    <message>
        <source>took longer than %1 s to draw</source>
        <extracomment>%1 is the render time limit in seconds.</extracomment>
        <translation>vykreslování trvalo déle než %1 s</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn (%1)</source>
        <extracomment>%1 says what went wrong with the process that draws the drawing.</extracomment>
        <translation>nelze dekódovat: kresbu se nepodařilo vykreslit (%1)</translation>
    </message>
    <message>
        <source>its renderer could not be started</source>
        <translation>vykreslovací proces se nepodařilo spustit</translation>
    </message>
    <message>
        <source>its renderer ended with status %1</source>
        <extracomment>%1 is an exit status.</extracomment>
        <translation>vykreslovací proces skončil se stavem %1</translation>
    </message>
    <message>
        <source>its renderer stopped: %1</source>
        <extracomment>%1 is a signal&apos;s name, such as &quot;Segmentation fault&quot;.</extracomment>
        <translation>vykreslovací proces byl ukončen: %1</translation>
    </message>
    <message>
        <source>its renderer gave no page</source>
        <translation>vykreslovací proces nevrátil žádnou stránku</translation>
    </message>
    <message>
        <source>%1, which draws SVG drawings, is missing</source>
        <extracomment>%1 is the name of the program that draws SVG drawings.</extracomment>
        <translation>chybí program %1, který vykresluje kresby SVG</translation>
    </message>
    <message>
        <source>its renderer could not be started: %1</source>
        <extracomment>%1 says what the system refused, such as &quot;fork: Resource temporarily unavailable&quot;.</extracomment>
        <translation>vykreslovací proces se nepodařilo spustit: %1</translation>
    </message>
</context>
<context>
    <name>SvgUnpack</name>
    <message>
        <source>cannot be decoded: the compressed drawing is damaged or cut short</source>
        <translation>nelze dekódovat: komprimovaná kresba je poškozená nebo zkrácená</translation>
    </message>
    <message>
        <source>is too large: it unpacks to more than %1 MB</source>
        <extracomment>%1 is the input size limit in megabytes.</extracomment>
        <translation>překračuje limit: po rozbalení má více než %1 MB</translation>
    </message>
</context>
</TS>
