<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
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
        <translation>Prevádza obrázky (PNG, JPEG, GIF, BMP, WebP, TIFF), kresby SVG a strany PDF na čisté
čiernobiele šablóny pre Pinsolu, jednu 24-bitovú bitmapu na obrázok alebo stranu, zapísanú
do priečinka šablón Pinsoly. Existujúce šablóny sa ponechajú, ak nie je zadané --force.

Vstupy nad 256 MB, obrázky nad 64 megapixelov a PDF s viac ako 500 stranami sa odmietnu,
rovnako ako kresby SVG, ktorých vykreslenie potrebuje viac pamäte alebo času než strana.
Návratový kód: 0, keď sa zo všetkých vstupov vytvorili šablóny, 1, keď niektorý zlyhal, 2 pri nesprávnom použití.</translation>
    </message>
    <message>
        <source>Write the templates into &lt;folder&gt; instead of Pinsola&apos;s.</source>
        <translation>Zapísať šablóny do &lt;folder&gt; namiesto priečinka Pinsoly.</translation>
    </message>
    <message>
        <source>Size the templates for a &lt;W&gt;x&lt;H&gt; drawing area instead of the one Pinsola lays out on this screen.</source>
        <translation>Prispôsobiť veľkosť šablón kresliacej ploche &lt;W&gt;x&lt;H&gt; namiesto tej, ktorú Pinsola rozloží na tejto obrazovke.</translation>
    </message>
    <message>
        <source>Convert only these PDF pages, e.g. 1,3-5.</source>
        <translation>Previesť len tieto strany PDF, napr. 1,3-5.</translation>
    </message>
    <message>
        <source>Replace existing templates.</source>
        <translation>Nahradiť existujúce šablóny.</translation>
    </message>
    <message>
        <source>Keep the whole page instead of trimming the white around the drawing.</source>
        <translation>Ponechať celú stranu namiesto orezania bieleho okraja okolo kresby.</translation>
    </message>
    <message>
        <source>Grey level (0-255) at or below which the page counts as ink, instead of finding it.</source>
        <translation>Úroveň sivej (0-255), pri ktorej a pod ktorou sa bod strany považuje za atrament, namiesto jej automatického zistenia.</translation>
    </message>
    <message>
        <source>Remove specks of ink and enclosed white islands that fit in an &lt;N&gt;-pixel square (default 2).</source>
        <translation>Odstrániť škvrnky atramentu a uzavreté biele ostrovčeky, ktoré sa zmestia do štvorca so stranou &lt;N&gt; pixelov (predvolene 2).</translation>
    </message>
    <message>
        <source>Bridge breaks in outlines up to &lt;N&gt; pixels (default 2).</source>
        <translation>Premostiť prerušenia obrysov až do &lt;N&gt; pixelov (predvolene 2).</translation>
    </message>
    <message>
        <source>Make every line at least &lt;N&gt; pixels wide (default 2).</source>
        <translation>Rozšíriť každú čiaru aspoň na &lt;N&gt; pixelov (predvolene 2).</translation>
    </message>
    <message>
        <source>Take a photo as it is instead of finding the sheet of paper in it and straightening it.</source>
        <translation>Vziať fotografiu tak, ako je, namiesto hľadania hárku papiera na nej a jeho vyrovnania.</translation>
    </message>
    <message>
        <source>Show the outcome in a window instead of on the terminal.</source>
        <translation>Zobraziť výsledok v okne namiesto terminálu.</translation>
    </message>
    <message>
        <source>--%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 vyžaduje celé číslo od %2 do %3, nie &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--size wants WxH, each side from %1 to %2 pixels and at most %3 megapixels, not &apos;%4&apos;</source>
        <translation>--size vyžaduje WxH, každú stranu od %1 do %2 pixelov a najviac %3 megapixelov, nie &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--pages wants page numbers and ranges such as 1,3-5, not &apos;%1&apos;</source>
        <translation>--pages vyžaduje čísla strán a rozsahy, napríklad 1,3-5, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Zobraziť voľby a skončiť.</translation>
    </message>
    <message>
        <source>Pictures, SVG drawings or PDF documents.</source>
        <translation>Obrázky, kresby SVG alebo dokumenty PDF.</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>žiadne vstupné súbory</translation>
    </message>
</context>
<context>
    <name>EmbeddedPictures</name>
    <message>
        <source>is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 megapixels</source>
        <extracomment>%1 x %2 is the embedded picture&apos;s size, %3 the limit in megapixels.</extracomment>
        <translation>je príliš veľký: obsahuje vložený obrázok s rozmermi %1 x %2 pixelov, limit je %3 megapixelov</translation>
    </message>
</context>
<context>
    <name>ImportError</name>
    <message>
        <source>the page is blank: no drawing found</source>
        <translation>strana je prázdna: nenašla sa žiadna kresba</translation>
    </message>
    <message>
        <source>has no page %1: it has %2</source>
        <translation>nemá stranu %1: má ich %2</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>je príliš veľký na to, aby sa zmestil do pamäte</translation>
    </message>
    <message>
        <source>%1 page %2</source>
        <translation>%1 strana %2</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>strana %1: </translation>
    </message>
    <message>
        <source>%1%2 already exists, skipped (--force replaces it)</source>
        <translation>%1%2 už existuje, preskakuje sa (--force ho nahradí)</translation>
    </message>
    <message>
        <source>%1looks like a photo, not a line drawing: the template may be poor</source>
        <translation>%1vyzerá ako fotografia, nie ako čiarová kresba: šablóna môže byť nekvalitná</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nemožno vytvoriť priečinok %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>nemožno zapísať %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>taký súbor neexistuje</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nemožno prečítať: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>je priečinok, nie súbor</translation>
    </message>
    <message>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation>nie je bežný súbor (je to zariadenie, rúra alebo socket)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>je prázdny</translation>
    </message>
    <message>
        <source>is too large: over %1 MB</source>
        <translation>je príliš veľký: viac ako %1 MB</translation>
    </message>
    <message>
        <source>is encrypted: a PDF with a password cannot be read</source>
        <translation>je zašifrovaný: PDF s heslom nemožno prečítať</translation>
    </message>
    <message>
        <source>cannot be decoded: not a valid PDF document</source>
        <translation>nemožno dekódovať: nie je to platný dokument PDF</translation>
    </message>
    <message>
        <source>is empty: the document has no pages</source>
        <translation>je prázdny: dokument nemá žiadne strany</translation>
    </message>
    <message>
        <source>is too large: %1 pages, the limit is %2</source>
        <translation>je príliš veľký: %1 strán, limit je %2</translation>
    </message>
    <message>
        <source>is empty: the page has no size</source>
        <translation>je prázdny: strana nemá žiadnu veľkosť</translation>
    </message>
    <message>
        <source>cannot be decoded: the page could not be drawn</source>
        <translation>nemožno dekódovať: stranu sa nepodarilo vykresliť</translation>
    </message>
    <message>
        <source>is too large: %1 x %2 pixels, the limit is %3 megapixels</source>
        <translation>je príliš veľký: %1 x %2 pixelov, limit je %3 megapixelov</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>nemožno dekódovať: %1</translation>
    </message>
    <message>
        <source>is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</source>
        <translation>nie je obrázok, kresba SVG ani PDF, ktoré tento nástroj vie prečítať (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>the sheet was found in the photo and straightened</source>
        <translation>hárok sa našiel na fotografii a bol vyrovnaný</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Adding pictures to Pinsola…</source>
        <translation>Pridávanie obrázkov do Pinsoly…</translation>
    </message>
    <message>
        <source>Add to Pinsola</source>
        <translation>Pridať do Pinsoly</translation>
    </message>
    <message>
        <source>The straightened page</source>
        <extracomment>The picture of a page that was photographed on a table and straightened.</extracomment>
        <translation>Vyrovnaná strana</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Pridáva sa %1</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n pictures were added to Pinsola.</source>
        <translation>
            <numerusform>Do Pinsoly bol pridaný %n obrázok.</numerusform>
            <numerusform>Do Pinsoly boli pridané %n obrázky.</numerusform>
            <numerusform>Do Pinsoly bolo pridaných %n obrázkov.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1</source>
        <translation>Nájdete ich v priečinku %1</translation>
    </message>
    <message>
        <source>Could not be added:</source>
        <extracomment>A heading; one line per input that failed follows, &quot;file: reason&quot;.</extracomment>
        <translation>Nepodarilo sa pridať:</translation>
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
Viac informácií zobrazí &apos;pinsola-import --help&apos;.</translation>
    </message>
</context>
<context>
    <name>SvgDrawError</name>
    <message>
        <source>cannot be decoded: not a valid SVG drawing%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>nemožno dekódovať: nie je to platná kresba SVG%1</translation>
    </message>
    <message>
        <source>is empty: the drawing declares no size (no width and height, no viewBox)</source>
        <translation>je prázdny: kresba neudáva žiadnu veľkosť (chýba šírka a výška aj viewBox)</translation>
    </message>
    <message>
        <source>is too large to draw in memory</source>
        <translation>je príliš veľký na vykreslenie v pamäti</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>nemožno dekódovať: kresbu sa nepodarilo vykresliť%1</translation>
    </message>
</context>
<context>
    <name>SvgRenderChild</name>
    <message>
        <source>needs more than %1 MB to draw</source>
        <extracomment>%1 is the render memory limit in megabytes.</extracomment>
        <translation>na vykreslenie potrebuje viac ako %1 MB</translation>
    </message>
    <message>
        <source>took longer than %1 s to draw</source>
        <extracomment>%1 is the render time limit in seconds.</extracomment>
        <translation>vykresľovanie trvalo dlhšie ako %1 s</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn (%1)</source>
        <extracomment>%1 says what went wrong with the process that draws the drawing.</extracomment>
        <translation>nemožno dekódovať: kresbu sa nepodarilo vykresliť (%1)</translation>
    </message>
    <message>
        <source>its renderer could not be started</source>
        <translation>jeho vykresľovací program sa nepodarilo spustiť</translation>
    </message>
    <message>
        <source>its renderer ended with status %1</source>
        <extracomment>%1 is an exit status.</extracomment>
        <translation>jeho vykresľovací program skončil so stavom %1</translation>
    </message>
    <message>
        <source>its renderer stopped: %1</source>
        <extracomment>%1 is a signal&apos;s name, such as &quot;Segmentation fault&quot;.</extracomment>
        <translation>jeho vykresľovací program sa zastavil: %1</translation>
    </message>
    <message>
        <source>its renderer gave no page</source>
        <translation>jeho vykresľovací program nevrátil žiadnu stranu</translation>
    </message>
    <message>
        <source>%1, which draws SVG drawings, is missing</source>
        <extracomment>%1 is the name of the program that draws SVG drawings.</extracomment>
        <translation>chýba program %1, ktorý vykresľuje kresby SVG</translation>
    </message>
    <message>
        <source>its renderer could not be started: %1</source>
        <extracomment>%1 says what the system refused, such as &quot;fork: Resource temporarily unavailable&quot;.</extracomment>
        <translation>jeho vykresľovací program sa nepodarilo spustiť: %1</translation>
    </message>
</context>
<context>
    <name>SvgUnpack</name>
    <message>
        <source>cannot be decoded: the compressed drawing is damaged or cut short</source>
        <translation>nemožno dekódovať: komprimovaná kresba je poškodená alebo neúplná</translation>
    </message>
    <message>
        <source>is too large: it unpacks to more than %1 MB</source>
        <extracomment>%1 is the input size limit in megabytes.</extracomment>
        <translation>je príliš veľký: po rozbalení má viac ako %1 MB</translation>
    </message>
</context>
</TS>
