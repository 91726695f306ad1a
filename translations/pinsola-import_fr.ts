<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Transforme des images (PNG, JPEG, GIF, BMP, WebP, TIFF), des dessins SVG et des pages PDF
en modèles noir et blanc nets pour Pinsola, un bitmap 24 bits par image ou par page, écrit
dans le dossier des modèles de Pinsola. Les modèles existants sont gardés, sauf avec --force.

Sont refusés les fichiers de plus de 256 Mo, les images de plus de 64 mégapixels, les PDF de
plus de 500 pages et les dessins SVG qui demandent plus de mémoire ou de temps qu&apos;une page.
Code de sortie&#xa0;: 0 si chaque entrée a donné ses modèles, 1 sinon, 2 en cas d&apos;usage incorrect.</translation>
    </message>
    <message>
        <source>Write the templates into &lt;folder&gt; instead of Pinsola&apos;s.</source>
        <translation>Écrire les modèles dans &lt;folder&gt; au lieu du dossier de Pinsola.</translation>
    </message>
    <message>
        <source>Size the templates for a &lt;W&gt;x&lt;H&gt; drawing area instead of the one Pinsola lays out on this screen.</source>
        <translation>Dimensionner les modèles pour une zone de dessin de &lt;W&gt;x&lt;H&gt; au lieu de celle que Pinsola dispose sur cet écran.</translation>
    </message>
    <message>
        <source>Convert only these PDF pages, e.g. 1,3-5.</source>
        <translation>Convertir seulement ces pages PDF, par exemple 1,3-5.</translation>
    </message>
    <message>
        <source>Replace existing templates.</source>
        <translation>Remplacer les modèles existants.</translation>
    </message>
    <message>
        <source>Keep the whole page instead of trimming the white around the drawing.</source>
        <translation>Garder toute la page au lieu de rogner le blanc autour du dessin.</translation>
    </message>
    <message>
        <source>Grey level (0-255) at or below which the page counts as ink, instead of finding it.</source>
        <translation>Seuil de gris (0-255)&#xa0;: ce niveau et les plus sombres comptent comme encre, au lieu de le déterminer.</translation>
    </message>
    <message>
        <source>Remove specks of ink and enclosed white islands that fit in an &lt;N&gt;-pixel square (default 2).</source>
        <translation>Supprimer les points d&apos;encre et les îlots blancs enclos qui tiennent dans un carré de &lt;N&gt; pixels (2 par défaut).</translation>
    </message>
    <message>
        <source>Bridge breaks in outlines up to &lt;N&gt; pixels (default 2).</source>
        <translation>Combler les coupures des contours jusqu&apos;à &lt;N&gt; pixels (2 par défaut).</translation>
    </message>
    <message>
        <source>Make every line at least &lt;N&gt; pixels wide (default 2).</source>
        <translation>Donner à chaque trait au moins &lt;N&gt; pixels de large (2 par défaut).</translation>
    </message>
    <message>
        <source>Take a photo as it is instead of finding the sheet of paper in it and straightening it.</source>
        <translation>Prendre une photo telle quelle au lieu d&apos;y chercher la feuille de papier et de la redresser.</translation>
    </message>
    <message>
        <source>Show the outcome in a window instead of on the terminal.</source>
        <translation>Afficher le résultat dans une fenêtre au lieu du terminal.</translation>
    </message>
    <message>
        <source>--%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 attend un nombre entier de %2 à %3, et non «&#x202f;%4&#x202f;»</translation>
    </message>
    <message>
        <source>--size wants WxH, each side from %1 to %2 pixels and at most %3 megapixels, not &apos;%4&apos;</source>
        <translation>--size attend WxH, chaque côté de %1 à %2 pixels et au plus %3 mégapixels, et non «&#x202f;%4&#x202f;»</translation>
    </message>
    <message>
        <source>--pages wants page numbers and ranges such as 1,3-5, not &apos;%1&apos;</source>
        <translation>--pages attend des numéros et des plages de pages comme 1,3-5, et non «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Afficher les options et quitter.</translation>
    </message>
    <message>
        <source>Pictures, SVG drawings or PDF documents.</source>
        <translation>Images, dessins SVG ou documents PDF.</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>aucun fichier en entrée</translation>
    </message>
</context>
<context>
    <name>EmbeddedPictures</name>
    <message>
        <source>is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 megapixels</source>
        <extracomment>%1 x %2 is the embedded picture&apos;s size, %3 the limit in megapixels.</extracomment>
        <translation>est trop grand&#xa0;: il contient une image de %1 x %2 pixels, la limite est de %3 mégapixels</translation>
    </message>
</context>
<context>
    <name>ImportError</name>
    <message>
        <source>the page is blank: no drawing found</source>
        <translation>la page est blanche&#xa0;: aucun dessin trouvé</translation>
    </message>
    <message>
        <source>has no page %1: it has %2</source>
        <translation>n&apos;a pas de page %1&#xa0;: il en a %2</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>est trop grand pour tenir en mémoire</translation>
    </message>
    <message>
        <source>%1 page %2</source>
        <translation>%1 page %2</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>page %1&#xa0;: </translation>
    </message>
    <message>
        <source>%1%2 already exists, skipped (--force replaces it)</source>
        <translation>%1%2 existe déjà, ignoré (--force le remplace)</translation>
    </message>
    <message>
        <source>%1looks like a photo, not a line drawing: the template may be poor</source>
        <translation>%1ressemble à une photo, pas à un dessin au trait&#xa0;: le modèle risque d&apos;être médiocre</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation>n&apos;est pas un fichier ordinaire (périphérique, tube ou socket)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is too large: over %1 MB</source>
        <translation>est trop grand&#xa0;: plus de %1 Mo</translation>
    </message>
    <message>
        <source>is encrypted: a PDF with a password cannot be read</source>
        <translation>est chiffré&#xa0;: un PDF protégé par mot de passe ne peut pas être lu</translation>
    </message>
    <message>
        <source>cannot be decoded: not a valid PDF document</source>
        <translation>décodage impossible&#xa0;: ce n&apos;est pas un document PDF valide</translation>
    </message>
    <message>
        <source>is empty: the document has no pages</source>
        <translation>est vide&#xa0;: le document n&apos;a aucune page</translation>
    </message>
    <message>
        <source>is too large: %1 pages, the limit is %2</source>
        <translation>est trop grand&#xa0;: %1 pages, la limite est de %2</translation>
    </message>
    <message>
        <source>is empty: the page has no size</source>
        <translation>est vide&#xa0;: la page n&apos;a pas de taille</translation>
    </message>
    <message>
        <source>cannot be decoded: the page could not be drawn</source>
        <translation>décodage impossible&#xa0;: la page n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>is too large: %1 x %2 pixels, the limit is %3 megapixels</source>
        <translation>est trop grand&#xa0;: %1 x %2 pixels, la limite est de %3 mégapixels</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>décodage impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</source>
        <translation>n’est ni une image, ni un dessin SVG, ni un PDF que cet outil sait lire (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>the sheet was found in the photo and straightened</source>
        <translation>la feuille a été trouvée dans la photo et redressée</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Adding pictures to Pinsola…</source>
        <translation>Ajout des images à Pinsola…</translation>
    </message>
    <message>
        <source>Add to Pinsola</source>
        <translation>Ajouter à Pinsola</translation>
    </message>
    <message>
        <source>The straightened page</source>
        <extracomment>The picture of a page that was photographed on a table and straightened.</extracomment>
        <translation>La page redressée</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Ajout de %1</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n pictures were added to Pinsola.</source>
        <translation>
            <numerusform>%n image a été ajoutée à Pinsola.</numerusform>
            <numerusform>%n images ont été ajoutées à Pinsola.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1</source>
        <translation>Emplacement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not be added:</source>
        <extracomment>A heading; one line per input that failed follows, &quot;file: reason&quot;.</extracomment>
        <translation>N&apos;ont pas pu être ajoutés&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>A heading; one line per skipped input or warning follows.</extracomment>
        <translation>Remarques&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RunImport</name>
    <message>
        <source>pinsola-import: %1
Try &apos;pinsola-import --help&apos; for more.</source>
        <translation>pinsola-import: %1
Essayez «&#x202f;pinsola-import --help&#x202f;» pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>SvgDrawError</name>
    <message>
        <source>cannot be decoded: not a valid SVG drawing%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>décodage impossible&#xa0;: ce n&apos;est pas un dessin SVG valide%1</translation>
    </message>
    <message>
        <source>is empty: the drawing declares no size (no width and height, no viewBox)</source>
        <translation>est vide&#xa0;: le dessin ne déclare aucune taille (ni width et height, ni viewBox)</translation>
    </message>
    <message>
        <source>is too large to draw in memory</source>
        <translation>est trop grand pour être dessiné en mémoire</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>décodage impossible&#xa0;: le dessin n&apos;a pas pu être rendu%1</translation>
    </message>
</context>
<context>
    <name>SvgRenderChild</name>
    <message>
        <source>needs more than %1 MB to draw</source>
        <extracomment>%1 is the render memory limit in megabytes.</extracomment>
        <translation>demande plus de %1 Mo pour être dessiné</translation>
    </message>
    <message>
        <source>took longer than %1 s to draw</source>
        <extracomment>%1 is the render time limit in seconds.</extracomment>
        <translation>a demandé plus de %1 s de rendu</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn (%1)</source>
        <extracomment>%1 says what went wrong with the process that draws the drawing.</extracomment>
        <translation>décodage impossible&#xa0;: le dessin n&apos;a pas pu être rendu (%1)</translation>
    </message>
    <message>
        <source>its renderer could not be started</source>
        <translation>son moteur de rendu n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>its renderer ended with status %1</source>
        <extracomment>%1 is an exit status.</extracomment>
        <translation>son moteur de rendu s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>its renderer stopped: %1</source>
        <extracomment>%1 is a signal&apos;s name, such as &quot;Segmentation fault&quot;.</extracomment>
        <translation>son moteur de rendu s&apos;est arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>its renderer gave no page</source>
        <translation>son moteur de rendu n&apos;a fourni aucune page</translation>
    </message>
    <message>
        <source>%1, which draws SVG drawings, is missing</source>
        <extracomment>%1 is the name of the program that draws SVG drawings.</extracomment>
        <translation>%1, le programme qui dessine les SVG, est introuvable</translation>
    </message>
    <message>
        <source>its renderer could not be started: %1</source>
        <extracomment>%1 says what the system refused, such as &quot;fork: Resource temporarily unavailable&quot;.</extracomment>
        <translation>son moteur de rendu n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SvgUnpack</name>
    <message>
        <source>cannot be decoded: the compressed drawing is damaged or cut short</source>
        <translation>décodage impossible&#xa0;: le dessin compressé est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>is too large: it unpacks to more than %1 MB</source>
        <extracomment>%1 is the input size limit in megabytes.</extracomment>
        <translation>est trop grand&#xa0;: une fois décompressé, il dépasse %1 Mo</translation>
    </message>
</context>
</TS>
