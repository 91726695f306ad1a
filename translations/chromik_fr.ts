<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColorText</name>
    <message>
        <source>%1 is not a hex colour: after # come only the digits 0 to 9 and A to F.</source>
        <translation>%1 n&apos;est pas une couleur hexadécimale&#xa0;: après # ne viennent que les chiffres 0 à 9 et A à F.</translation>
    </message>
    <message>
        <source>%1 is not a hex colour: it takes 3, 4, 6 or 8 digits, this one has %2.</source>
        <translation>%1 n&apos;est pas une couleur hexadécimale&#xa0;: il faut 3, 4, 6 ou 8 chiffres, celle-ci en a %2.</translation>
    </message>
    <message>
        <source>%1 is not a COLORREF: it takes one to eight hex digits, 00BBGGRR.</source>
        <translation>%1 n&apos;est pas un COLORREF&#xa0;: il faut de un à huit chiffres hexadécimaux, 00BBGGRR.</translation>
    </message>
    <message>
        <source>%1 is not a colour: the top byte of 00BBGGRR must be 00.</source>
        <translation>%1 n&apos;est pas une couleur&#xa0;: l&apos;octet de poids fort de 00BBGGRR doit valoir 00.</translation>
    </message>
    <message>
        <source>%1 is past the last colour index, %2.</source>
        <translation>%1 dépasse le dernier indice de couleur, %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 is out of range: red, green and blue go from 0 to 255, or 0% to 100%.</source>
        <translation>%1 est hors limites&#xa0;: le rouge, le vert et le bleu vont de 0 à 255, ou de 0&#x202f;% à 100&#x202f;%.</translation>
    </message>
    <message>
        <source>%1 does not end with &quot;)&quot;.</source>
        <translation>%1 ne se termine pas par «&#x202f;)&#x202f;».</translation>
    </message>
    <message>
        <source>%1 does not hold three values, split by commas or blanks, and an optional alpha.</source>
        <translation>%1 ne contient pas trois valeurs, séparées par des virgules ou des espaces, et un alpha facultatif.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value.</source>
        <translation>%1 n&apos;est pas une valeur alpha.</translation>
    </message>
    <message>
        <source>%1 is not a colour function: rgb(), rgba(), hsl(), hsla(), QColor() or RGB().</source>
        <translation>%1 n&apos;est pas une fonction de couleur&#xa0;: rgb(), rgba(), hsl(), hsla(), QColor() ou RGB().</translation>
    </message>
    <message>
        <source>There is no text to read as a colour.</source>
        <translation>Il n&apos;y a aucun texte à lire comme couleur.</translation>
    </message>
    <message>
        <source>A text of %1 characters is too long to be a colour.</source>
        <translation>Un texte de %1 caractères est trop long pour être une couleur.</translation>
    </message>
    <message>
        <source>%1 has no colour of its own: it shows what lies behind.</source>
        <extracomment>&quot;transparent&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 n&apos;a pas de couleur propre&#xa0;: il laisse voir ce qui se trouve derrière.</translation>
    </message>
    <message>
        <source>%1 is the colour of the text around it, which a pasted text does not have.</source>
        <extracomment>&quot;currentcolor&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 est la couleur du texte qui l&apos;entoure, ce qu&apos;un texte collé n&apos;a pas.</translation>
    </message>
    <message>
        <source>%1 is not a colour: neither a colour form nor a CSS colour name.</source>
        <translation>%1 n&apos;est pas une couleur&#xa0;: ni une forme de couleur, ni un nom de couleur CSS.</translation>
    </message>
    <message>
        <source>%1 is out of range: clamped to %2, as browsers do.</source>
        <extracomment>A pasted CSS value outside its range, and the end of the range it became.</extracomment>
        <translation>%1 est hors limites&#xa0;: ramené à %2, comme le font les navigateurs.</translation>
    </message>
    <message>
        <source>%1 is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.</source>
        <extracomment>Units of angle as CSS writes them; keep deg, rad, grad and turn as they are.</extracomment>
        <translation>%1 n&apos;est pas une teinte&#xa0;: un nombre de degrés, ou un angle en deg, rad, grad ou turn.</translation>
    </message>
    <message>
        <source>%1 is not a percentage: hsl() with commas takes the saturation and the lightness in percent.</source>
        <translation>%1 n&apos;est pas un pourcentage&#xa0;: hsl() avec des virgules prend la saturation et la luminosité en pourcentage.</translation>
    </message>
    <message>
        <source>%1 is not a number or a percentage.</source>
        <translation>%1 n&apos;est ni un nombre ni un pourcentage.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value: a number or a percentage.</source>
        <translation>%1 n&apos;est pas une valeur alpha&#xa0;: un nombre ou un pourcentage.</translation>
    </message>
    <message>
        <source>%1 mixes numbers and percentages, which rgb() with commas does not allow.</source>
        <translation>%1 mélange nombres et pourcentages, ce que rgb() avec des virgules n&apos;autorise pas.</translation>
    </message>
    <message>
        <source>%1 has a blank before its “(”, which CSS does not allow.</source>
        <translation>%1 a un espace avant sa «&#x202f;(&#x202f;», ce que CSS n&apos;autorise pas.</translation>
    </message>
    <message>
        <source>%1 is not read: Chromik reads no function, such as calc(), inside a colour.</source>
        <extracomment>calc() is a CSS function; keep its name as it is.</extracomment>
        <translation>%1 n&apos;est pas lu&#xa0;: Chromik ne lit aucune fonction, comme calc(), à l&apos;intérieur d&apos;une couleur.</translation>
    </message>
    <message>
        <source>%1 is not part of a colour.</source>
        <translation>%1 ne fait pas partie d&apos;une couleur.</translation>
    </message>
    <message>
        <source>%1 follows the closing “)”.</source>
        <translation>%1 suit la «&#x202f;)&#x202f;» fermante.</translation>
    </message>
    <message>
        <source>%1 does not hold three values and an optional alpha, split all by commas, or by blanks with the alpha after a slash.</source>
        <translation>%1 ne contient pas trois valeurs et un alpha facultatif, tous séparés par des virgules, ou par des espaces avec l&apos;alpha après une barre oblique.</translation>
    </message>
    <message>
        <source>“none” is a value only where the values are split by blanks.</source>
        <extracomment>&quot;none&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>«&#x202f;none&#x202f;» n&apos;est une valeur que là où les valeurs sont séparées par des espaces.</translation>
    </message>
</context>
<context>
    <name>ContrastDialog</name>
    <message>
        <source>AA, normal text (4.5:1)</source>
        <extracomment>WCAG 2 level AA for normal text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AA, texte normal (4,5:1)</translation>
    </message>
    <message>
        <source>AA, large text (3:1)</source>
        <extracomment>WCAG 2 level AA for large text, which needs a ratio of 3:1.</extracomment>
        <translation>AA, grand texte (3:1)</translation>
    </message>
    <message>
        <source>AAA, normal text (7:1)</source>
        <extracomment>WCAG 2 level AAA for normal text, which needs a ratio of 7:1.</extracomment>
        <translation>AAA, texte normal (7:1)</translation>
    </message>
    <message>
        <source>AAA, large text (4.5:1)</source>
        <extracomment>WCAG 2 level AAA for large text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AAA, grand texte (4,5:1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>The title of the dialog that checks the contrast of two colours.</extracomment>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Current colour</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Second colour</source>
        <translation>Seconde couleur</translation>
    </message>
    <message>
        <source>Swap</source>
        <extracomment>Exchanges the two colours: the second becomes the current colour.</extracomment>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Takes the second colour from the clipboard.</extracomment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>Colour dialog…</source>
        <translation>Choix de couleur…</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Rapport de contraste&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Rapport de contraste</translation>
    </message>
    <message>
        <source>Sample text, %1 on %2</source>
        <extracomment>A line of text drawn in the first colour on the second, both as #RRGGBB.</extracomment>
        <translation>Texte d&apos;exemple, %1 sur %2</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>The two colours pass a WCAG 2 level.</extracomment>
        <translation>conforme</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>The two colours fail a WCAG 2 level.</extracomment>
        <translation>non conforme</translation>
    </message>
</context>
<context>
    <name>CssColorNames</name>
    <message>
        <source></source>
        <comment>A CSS colour name as a screen reader says it, in words of your language: &quot;dark slate blue&quot; for darkslateblue. What is shown and copied keeps the CSS spelling.</comment>
        <translation></translation>
    </message>
    <message>
        <source>aliceblue</source>
        <translation>bleu Alice</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>blanc antique</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>aqua</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aigue-marine</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azur</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>bisque</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>amande blanchie</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>bleu violet</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>bois brut</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>bleu cadet</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>chocolat</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>corail</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>bleuet</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>soie de maïs</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>cramoisi</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>cyan foncé</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>verge d&apos;or foncé</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>kaki foncé</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>magenta foncé</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>vert olive foncé</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>orchidée foncé</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>saumon foncé</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>vert marin foncé</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>bleu ardoise foncé</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>gris ardoise foncé</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>gris ardoise foncé</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>turquoise foncé</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>violet foncé</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>rose profond</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>bleu ciel profond</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>gris terne</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>gris terne</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>bleu Dodger</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>rouge brique</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>blanc floral</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>vert forêt</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gris Gainsboro</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>blanc fantôme</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>doré</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>verge d&apos;or</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>vert-jaune</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>melon miel</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>rouge indien</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>ivoire</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>kaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>lavande rosée</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>vert pelouse</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>mousseline citron</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>corail clair</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>jaune verge d&apos;or clair</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>saumon clair</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>vert marin clair</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>bleu ciel clair</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>gris ardoise clair</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>gris ardoise clair</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>bleu acier clair</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>citron vert</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lin</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>aigue-marine moyen</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>bleu moyen</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>orchidée moyen</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>pourpre moyen</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>vert marin moyen</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>bleu ardoise moyen</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>vert printemps moyen</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>turquoise moyen</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>rouge violet moyen</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>bleu nuit</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>crème de menthe</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rose brumeux</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mocassin</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>blanc navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>dentelle ancienne</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>olive terne</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rouge orangé</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidée</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>verge d&apos;or pâle</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>turquoise pâle</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>rouge violet pâle</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>crème de papaye</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>pêche</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>brun Pérou</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>prune</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>bleu poudre</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>pourpre Rebecca</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>brun rosé</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>bleu roi</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>brun cuir</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>saumon</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>brun sable</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>vert marin</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>coquillage</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>terre de Sienne</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argenté</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>bleu ardoise</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>gris ardoise</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>gris ardoise</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>neige</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>vert printemps</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>bleu acier</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>brun clair</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>chardon</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>blé</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>fumée blanche</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>jaune-vert</translation>
    </message>
</context>
<context>
    <name>DeveloperActions</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt</translation>
    </message>
    <message>
        <source>Win32</source>
        <translation>Win32</translation>
    </message>
    <message>
        <source>COLORREF</source>
        <translation>COLORREF</translation>
    </message>
    <message>
        <source>Delphi</source>
        <translation>Delphi</translation>
    </message>
    <message>
        <source>Index c.</source>
        <extracomment>The colour as a palette index (&quot;Index c.&quot; as in the window).</extracomment>
        <translation>Index c.</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <extracomment>Shown as a tooltip when a pick fails, followed by what went wrong.</extracomment>
        <translation>Prélever à l&apos;écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copier en</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>CSS name: %1</source>
        <extracomment>A &quot;Copy as&quot; item: the colour&apos;s own CSS name.</extracomment>
        <translation>Nom CSS&#xa0;: %1</translation>
    </message>
    <message>
        <source>CSS name (nearest): %1</source>
        <extracomment>A &quot;Copy as&quot; item: the CSS name nearest the colour, which has none of its own.</extracomment>
        <translation>Nom CSS (le plus proche)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Coller la couleur</translation>
    </message>
    <message>
        <source>Paste colour: %1</source>
        <extracomment>Shown as a tooltip after a paste, followed by what was clamped or wrong.</extracomment>
        <translation>Coller la couleur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Magnifier</name>
    <message>
        <source>Magnifier</source>
        <extracomment>The small window that shows the pixels around the pointer enlarged while picking.</extracomment>
        <translation>Loupe</translation>
    </message>
</context>
<context>
    <name>NearestCssName</name>
    <message>
        <source>nearest: %1</source>
        <extracomment>A CSS colour name near the colour shown, not its own; %1 is the name.</extracomment>
        <translation>le plus proche&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick colours...</source>
        <translation>Demande au portail du bureau s&apos;il peut prélever des couleurs...</translation>
    </message>
    <message>
        <source>No desktop portal answers: %1</source>
        <translation>Aucun portail du bureau ne répond&#xa0;: %1</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its Screenshot version is %1, picking needs %2.</source>
        <translation>Le portail du bureau est trop ancien pour prélever des couleurs&#xa0;: sa version de Screenshot est %1, il faut la %2.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Le portail du bureau n&apos;a pas pu prélever de couleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The desktop portal answered with no colour.</source>
        <translation>Le portail du bureau a répondu sans couleur.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>Le portail du bureau n&apos;a pas pu prélever de couleur.</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Recent</source>
        <extracomment>The context menu&apos;s submenu of the colours that were current last.</extracomment>
        <translation>Récentes</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Picking from the screen needs an X11 or a Wayland desktop; this one is &quot;%1&quot;.</source>
        <translation>Le prélèvement à l&apos;écran demande un bureau X11 ou Wayland&#x202f;; celui-ci est «&#x202f;%1&#x202f;».</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Chromik</source>
        <extracomment>Screen readers&apos; name for the framed panel that holds the about box&apos;s texts</extracomment>
        <translation>À propos de Chromik</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Screen readers&apos; name for the program&apos;s icon in the about box</extracomment>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Product Name: Chromik</source>
        <translation>Produit&#xa0;: Chromik</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Made by the team</source>
        <translation>Créé par l&apos;équipe</translation>
    </message>
    <message>
        <source>Free to share</source>
        <translation>Partage libre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The swatch&apos;s tooltip and description: its colour as #RRGGBB, then its CSS name or &quot;nearest: &quot; and the nearest one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Chromik</source>
        <extracomment>The program&apos;s name, as the window&apos;s title.</extracomment>
        <translation>Chromik</translation>
    </message>
    <message>
        <source>Colour</source>
        <extracomment>Screen readers&apos; name for the swatch that shows the colour</extracomment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>for Win32</source>
        <extracomment>The tooltip of the group of Windows forms: BGR hex and the palette index.</extracomment>
        <translation>pour Win32</translation>
    </message>
    <message>
        <source>HTML (for internet)</source>
        <extracomment>The tooltip of the group of web forms: RGB hex and the R, G, B sliders.</extracomment>
        <translation>HTML (pour Internet)</translation>
    </message>
    <message>
        <source>BGR - HEX:</source>
        <translation>BGR - HEX:</translation>
    </message>
    <message>
        <source>Apply BGR - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the BGR hex field</extracomment>
        <translation>Appliquer BGR - HEX</translation>
    </message>
    <message>
        <source>Index c.</source>
        <extracomment>The palette index (&quot;c.&quot; for colour).</extracomment>
        <translation>Index c.</translation>
    </message>
    <message>
        <source>Apply Index c.</source>
        <extracomment>Screen readers&apos; name for the tick button beside the colour index field</extracomment>
        <translation>Appliquer l&apos;index de couleur</translation>
    </message>
    <message>
        <source>RGB - HEX:</source>
        <translation>RGB - HEX:</translation>
    </message>
    <message>
        <source>Apply RGB - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the RGB hex field</extracomment>
        <translation>Appliquer RGB - HEX</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>Red, beside its field and slider.
----------
Screen readers&apos; name for the red slider, as the label of the red field</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>Green.
----------
Screen readers&apos; name for the green slider, as the label of the green field</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Blue.
----------
Screen readers&apos; name for the blue slider, as the label of the blue field</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Color dialog &gt;&gt;&gt;</source>
        <translation>Choix de couleur &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Contrast…</source>
        <extracomment>The context menu&apos;s item that opens the dialog checking the colour&apos;s contrast.</extracomment>
        <translation>Contraste…</translation>
    </message>
</context>
<context>
    <name>X11ScreenPicker</name>
    <message>
        <source>Another program holds the pointer; try again.</source>
        <translation>Un autre programme retient le pointeur&#x202f;; réessayez.</translation>
    </message>
    <message>
        <source>There is no screen under the pointer.</source>
        <translation>Il n&apos;y a aucun écran sous le pointeur.</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>L&apos;écran n&apos;a pas pu être lu.</translation>
    </message>
</context>
</TS>
