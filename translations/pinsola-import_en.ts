<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation>Turns pictures (PNG, JPEG, GIF, BMP, WebP, TIFF), SVG drawings and PDF pages into clean
black-and-white templates for Pinsola, one 24-bit bitmap per picture or page, written into
Pinsola&apos;s templates folder. Existing templates are kept unless --force is given.

Inputs above 256 MB, pictures above 64 megapixels and PDFs above 500 pages are refused,
and so are SVG drawings that need more memory or time to draw than a page does.
Exit status: 0 when every input gave its templates, 1 when any failed, 2 for bad usage.</translation>
    </message>
    <message>
        <source>Write the templates into &lt;folder&gt; instead of Pinsola&apos;s.</source>
        <translation>Write the templates into &lt;folder&gt; instead of Pinsola&apos;s.</translation>
    </message>
    <message>
        <source>Size the templates for a &lt;W&gt;x&lt;H&gt; drawing area instead of the one Pinsola lays out on this screen.</source>
        <translation>Size the templates for a &lt;W&gt;x&lt;H&gt; drawing area instead of the one Pinsola lays out on this screen.</translation>
    </message>
    <message>
        <source>Convert only these PDF pages, e.g. 1,3-5.</source>
        <translation>Convert only these PDF pages, e.g. 1,3-5.</translation>
    </message>
    <message>
        <source>Replace existing templates.</source>
        <translation>Replace existing templates.</translation>
    </message>
    <message>
        <source>Keep the whole page instead of trimming the white around the drawing.</source>
        <translation>Keep the whole page instead of trimming the white around the drawing.</translation>
    </message>
    <message>
        <source>Grey level (0-255) at or below which the page counts as ink, instead of finding it.</source>
        <translation>Grey level (0-255) at or below which the page counts as ink, instead of finding it.</translation>
    </message>
    <message>
        <source>Remove specks of ink and enclosed white islands that fit in an &lt;N&gt;-pixel square (default 2).</source>
        <translation>Remove specks of ink and enclosed white islands that fit in an &lt;N&gt;-pixel square (default 2).</translation>
    </message>
    <message>
        <source>Bridge breaks in outlines up to &lt;N&gt; pixels (default 2).</source>
        <translation>Bridge breaks in outlines up to &lt;N&gt; pixels (default 2).</translation>
    </message>
    <message>
        <source>Make every line at least &lt;N&gt; pixels wide (default 2).</source>
        <translation>Make every line at least &lt;N&gt; pixels wide (default 2).</translation>
    </message>
    <message>
        <source>Take a photo as it is instead of finding the sheet of paper in it and straightening it.</source>
        <translation>Take a photo as it is instead of finding the sheet of paper in it and straightening it.</translation>
    </message>
    <message>
        <source>Show the outcome in a window instead of on the terminal.</source>
        <translation>Show the outcome in a window instead of on the terminal.</translation>
    </message>
    <message>
        <source>--%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 wants a whole number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--size wants WxH, each side from %1 to %2 pixels and at most %3 megapixels, not &apos;%4&apos;</source>
        <translation>--size wants WxH, each side from %1 to %2 pixels and at most %3 megapixels, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--pages wants page numbers and ranges such as 1,3-5, not &apos;%1&apos;</source>
        <translation>--pages wants page numbers and ranges such as 1,3-5, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Show the options and exit.</translation>
    </message>
    <message>
        <source>Pictures, SVG drawings or PDF documents.</source>
        <translation>Pictures, SVG drawings or PDF documents.</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>no input files</translation>
    </message>
</context>
<context>
    <name>EmbeddedPictures</name>
    <message>
        <source>is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 megapixels</source>
        <extracomment>%1 x %2 is the embedded picture&apos;s size, %3 the limit in megapixels.</extracomment>
        <translation>is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 megapixels</translation>
    </message>
</context>
<context>
    <name>ImportError</name>
    <message>
        <source>the page is blank: no drawing found</source>
        <translation>the page is blank: no drawing found</translation>
    </message>
    <message>
        <source>has no page %1: it has %2</source>
        <translation>has no page %1: it has %2</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>is too large to hold in memory</translation>
    </message>
    <message>
        <source>%1 page %2</source>
        <translation>%1 page %2</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>page %1: </translation>
    </message>
    <message>
        <source>%1%2 already exists, skipped (--force replaces it)</source>
        <translation>%1%2 already exists, skipped (--force replaces it)</translation>
    </message>
    <message>
        <source>%1looks like a photo, not a line drawing: the template may be poor</source>
        <translation>%1looks like a photo, not a line drawing: the template may be poor</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation>is not a regular file (a device, pipe or socket)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>is too large: over %1 MB</source>
        <translation>is too large: over %1 MB</translation>
    </message>
    <message>
        <source>is encrypted: a PDF with a password cannot be read</source>
        <translation>is encrypted: a PDF with a password cannot be read</translation>
    </message>
    <message>
        <source>cannot be decoded: not a valid PDF document</source>
        <translation>cannot be decoded: not a valid PDF document</translation>
    </message>
    <message>
        <source>is empty: the document has no pages</source>
        <translation>is empty: the document has no pages</translation>
    </message>
    <message>
        <source>is too large: %1 pages, the limit is %2</source>
        <translation>is too large: %1 pages, the limit is %2</translation>
    </message>
    <message>
        <source>is empty: the page has no size</source>
        <translation>is empty: the page has no size</translation>
    </message>
    <message>
        <source>cannot be decoded: the page could not be drawn</source>
        <translation>cannot be decoded: the page could not be drawn</translation>
    </message>
    <message>
        <source>is too large: %1 x %2 pixels, the limit is %3 megapixels</source>
        <translation>is too large: %1 x %2 pixels, the limit is %3 megapixels</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>cannot be decoded: %1</translation>
    </message>
    <message>
        <source>is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</source>
        <translation>is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>the sheet was found in the photo and straightened</source>
        <translation>the sheet was found in the photo and straightened</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Adding pictures to Pinsola…</source>
        <translation>Adding pictures to Pinsola…</translation>
    </message>
    <message>
        <source>Add to Pinsola</source>
        <translation>Add to Pinsola</translation>
    </message>
    <message>
        <source>The straightened page</source>
        <extracomment>The picture of a page that was photographed on a table and straightened.</extracomment>
        <translation>The straightened page</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Adding %1</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n pictures were added to Pinsola.</source>
        <translation>
            <numerusform>%n picture was added to Pinsola.</numerusform>
            <numerusform>%n pictures were added to Pinsola.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1</source>
        <translation>They are in %1</translation>
    </message>
    <message>
        <source>Could not be added:</source>
        <extracomment>A heading; one line per input that failed follows, &quot;file: reason&quot;.</extracomment>
        <translation>Could not be added:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>A heading; one line per skipped input or warning follows.</extracomment>
        <translation>Notes:</translation>
    </message>
</context>
<context>
    <name>RunImport</name>
    <message>
        <source>pinsola-import: %1
Try &apos;pinsola-import --help&apos; for more.</source>
        <translation>pinsola-import: %1
Try &apos;pinsola-import --help&apos; for more.</translation>
    </message>
</context>
<context>
    <name>SvgDrawError</name>
    <message>
        <source>cannot be decoded: not a valid SVG drawing%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>cannot be decoded: not a valid SVG drawing%1</translation>
    </message>
    <message>
        <source>is empty: the drawing declares no size (no width and height, no viewBox)</source>
        <translation>is empty: the drawing declares no size (no width and height, no viewBox)</translation>
    </message>
    <message>
        <source>is too large to draw in memory</source>
        <translation>is too large to draw in memory</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>cannot be decoded: the drawing could not be drawn%1</translation>
    </message>
</context>
<context>
    <name>SvgRenderChild</name>
    <message>
        <source>needs more than %1 MB to draw</source>
        <extracomment>%1 is the render memory limit in megabytes.</extracomment>
        <translation>needs more than %1 MB to draw</translation>
    </message>
    <message>
        <source>took longer than %1 s to draw</source>
        <extracomment>%1 is the render time limit in seconds.</extracomment>
        <translation>took longer than %1 s to draw</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn (%1)</source>
        <extracomment>%1 says what went wrong with the process that draws the drawing.</extracomment>
        <translation>cannot be decoded: the drawing could not be drawn (%1)</translation>
    </message>
    <message>
        <source>its renderer could not be started</source>
        <translation>its renderer could not be started</translation>
    </message>
    <message>
        <source>its renderer ended with status %1</source>
        <extracomment>%1 is an exit status.</extracomment>
        <translation>its renderer ended with status %1</translation>
    </message>
    <message>
        <source>its renderer stopped: %1</source>
        <extracomment>%1 is a signal&apos;s name, such as &quot;Segmentation fault&quot;.</extracomment>
        <translation>its renderer stopped: %1</translation>
    </message>
    <message>
        <source>its renderer gave no page</source>
        <translation>its renderer gave no page</translation>
    </message>
    <message>
        <source>%1, which draws SVG drawings, is missing</source>
        <extracomment>%1 is the name of the program that draws SVG drawings.</extracomment>
        <translation>%1, which draws SVG drawings, is missing</translation>
    </message>
    <message>
        <source>its renderer could not be started: %1</source>
        <extracomment>%1 says what the system refused, such as &quot;fork: Resource temporarily unavailable&quot;.</extracomment>
        <translation>its renderer could not be started: %1</translation>
    </message>
</context>
<context>
    <name>SvgUnpack</name>
    <message>
        <source>cannot be decoded: the compressed drawing is damaged or cut short</source>
        <translation>cannot be decoded: the compressed drawing is damaged or cut short</translation>
    </message>
    <message>
        <source>is too large: it unpacks to more than %1 MB</source>
        <extracomment>%1 is the input size limit in megabytes.</extracomment>
        <translation>is too large: it unpacks to more than %1 MB</translation>
    </message>
</context>
</TS>
