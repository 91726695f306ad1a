<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColorText</name>
    <message>
        <source>%1 is not a hex colour: after # come only the digits 0 to 9 and A to F.</source>
        <translation>%1 ist keine Hex-Farbe: Nach # folgen nur die Ziffern 0 bis 9 und A bis F.</translation>
    </message>
    <message>
        <source>%1 is not a hex colour: it takes 3, 4, 6 or 8 digits, this one has %2.</source>
        <translation>%1 ist keine Hex-Farbe: Erwartet werden 3, 4, 6 oder 8 Ziffern, hier sind es %2.</translation>
    </message>
    <message>
        <source>%1 is not a COLORREF: it takes one to eight hex digits, 00BBGGRR.</source>
        <translation>%1 ist kein COLORREF: Erwartet werden eine bis acht Hex-Ziffern, 00BBGGRR.</translation>
    </message>
    <message>
        <source>%1 is not a colour: the top byte of 00BBGGRR must be 00.</source>
        <translation>%1 ist keine Farbe: Das oberste Byte von 00BBGGRR muss 00 sein.</translation>
    </message>
    <message>
        <source>%1 is past the last colour index, %2.</source>
        <translation>%1 liegt hinter dem letzten Farbindex, %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is out of range: red, green and blue go from 0 to 255, or 0% to 100%.</source>
        <translation>%1 liegt außerhalb des Bereichs: Rot, Grün und Blau reichen von 0 bis 255 oder von 0% bis 100%.</translation>
    </message>
    <message>
        <source>%1 does not end with &quot;)&quot;.</source>
        <translation>%1 endet nicht mit „)“.</translation>
    </message>
    <message>
        <source>%1 does not hold three values, split by commas or blanks, and an optional alpha.</source>
        <translation>%1 enthält nicht drei durch Kommas oder Leerzeichen getrennte Werte und optional einen Alphawert.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value.</source>
        <translation>%1 ist kein Alphawert.</translation>
    </message>
    <message>
        <source>%1 is not a colour function: rgb(), rgba(), hsl(), hsla(), QColor() or RGB().</source>
        <translation>%1 ist keine Farbfunktion: rgb(), rgba(), hsl(), hsla(), QColor() oder RGB().</translation>
    </message>
    <message>
        <source>There is no text to read as a colour.</source>
        <translation>Es gibt keinen Text, der als Farbe gelesen werden kann.</translation>
    </message>
    <message>
        <source>A text of %1 characters is too long to be a colour.</source>
        <translation>Ein Text mit %1 Zeichen ist zu lang für eine Farbe.</translation>
    </message>
    <message>
        <source>%1 has no colour of its own: it shows what lies behind.</source>
        <extracomment>&quot;transparent&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 hat keine eigene Farbe: Es zeigt, was dahinter liegt.</translation>
    </message>
    <message>
        <source>%1 is the colour of the text around it, which a pasted text does not have.</source>
        <extracomment>&quot;currentcolor&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 ist die Farbe des umgebenden Textes, und den hat ein eingefügter Text nicht.</translation>
    </message>
    <message>
        <source>%1 is not a colour: neither a colour form nor a CSS colour name.</source>
        <translation>%1 ist keine Farbe: weder eine Farbschreibweise noch ein CSS-Farbname.</translation>
    </message>
    <message>
        <source>%1 is out of range: clamped to %2, as browsers do.</source>
        <extracomment>A pasted CSS value outside its range, and the end of the range it became.</extracomment>
        <translation>%1 liegt außerhalb des Bereichs: auf %2 begrenzt, wie es Browser tun.</translation>
    </message>
    <message>
        <source>%1 is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.</source>
        <extracomment>Units of angle as CSS writes them; keep deg, rad, grad and turn as they are.</extracomment>
        <translation>%1 ist kein Farbton: Erwartet wird eine Gradzahl oder ein Winkel in deg, rad, grad oder turn.</translation>
    </message>
    <message>
        <source>%1 is not a percentage: hsl() with commas takes the saturation and the lightness in percent.</source>
        <translation>%1 ist kein Prozentwert: hsl() mit Kommas erwartet Sättigung und Helligkeit in Prozent.</translation>
    </message>
    <message>
        <source>%1 is not a number or a percentage.</source>
        <translation>%1 ist weder eine Zahl noch ein Prozentwert.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value: a number or a percentage.</source>
        <translation>%1 ist kein Alphawert: Erwartet wird eine Zahl oder ein Prozentwert.</translation>
    </message>
    <message>
        <source>%1 mixes numbers and percentages, which rgb() with commas does not allow.</source>
        <translation>%1 mischt Zahlen und Prozentwerte, was rgb() mit Kommas nicht erlaubt.</translation>
    </message>
    <message>
        <source>%1 has a blank before its “(”, which CSS does not allow.</source>
        <translation>%1 hat ein Leerzeichen vor der Klammer „(“, was CSS nicht erlaubt.</translation>
    </message>
    <message>
        <source>%1 is not read: Chromik reads no function, such as calc(), inside a colour.</source>
        <extracomment>calc() is a CSS function; keep its name as it is.</extracomment>
        <translation>%1 wird nicht gelesen: Chromik liest keine Funktionen wie calc() innerhalb einer Farbe.</translation>
    </message>
    <message>
        <source>%1 is not part of a colour.</source>
        <translation>%1 gehört nicht zu einer Farbe.</translation>
    </message>
    <message>
        <source>%1 follows the closing “)”.</source>
        <translation>%1 steht hinter der schließenden Klammer „)“.</translation>
    </message>
    <message>
        <source>%1 does not hold three values and an optional alpha, split all by commas, or by blanks with the alpha after a slash.</source>
        <translation>%1 enthält nicht drei Werte und optional einen Alphawert, entweder alle durch Kommas getrennt oder durch Leerzeichen mit dem Alphawert nach einem Schrägstrich.</translation>
    </message>
    <message>
        <source>“none” is a value only where the values are split by blanks.</source>
        <extracomment>&quot;none&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>„none“ ist nur dann ein Wert, wenn die Werte durch Leerzeichen getrennt sind.</translation>
    </message>
</context>
<context>
    <name>ContrastDialog</name>
    <message>
        <source>AA, normal text (4.5:1)</source>
        <extracomment>WCAG 2 level AA for normal text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AA, normaler Text (4,5:1)</translation>
    </message>
    <message>
        <source>AA, large text (3:1)</source>
        <extracomment>WCAG 2 level AA for large text, which needs a ratio of 3:1.</extracomment>
        <translation>AA, großer Text (3:1)</translation>
    </message>
    <message>
        <source>AAA, normal text (7:1)</source>
        <extracomment>WCAG 2 level AAA for normal text, which needs a ratio of 7:1.</extracomment>
        <translation>AAA, normaler Text (7:1)</translation>
    </message>
    <message>
        <source>AAA, large text (4.5:1)</source>
        <extracomment>WCAG 2 level AAA for large text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AAA, großer Text (4,5:1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>The title of the dialog that checks the contrast of two colours.</extracomment>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Current colour</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>Second colour</source>
        <translation>Zweite Farbe</translation>
    </message>
    <message>
        <source>Swap</source>
        <extracomment>Exchanges the two colours: the second becomes the current colour.</extracomment>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Takes the second colour from the clipboard.</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Colour dialog…</source>
        <translation>Farbdialog…</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Kontrastverhältnis:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Kontrastverhältnis</translation>
    </message>
    <message>
        <source>Sample text, %1 on %2</source>
        <extracomment>A line of text drawn in the first colour on the second, both as #RRGGBB.</extracomment>
        <translation>Beispieltext, %1 auf %2</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>The two colours pass a WCAG 2 level.</extracomment>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>The two colours fail a WCAG 2 level.</extracomment>
        <translation>nicht erfüllt</translation>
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
        <translation>Aliceblau</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>Antikweiß</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>Azurblau</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>Biskuit</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>Mandelweiß</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>Blauviolett</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>Holzbraun</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>Kadettenblau</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>Chartreuse-Grün</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>Schokoladenbraun</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>Kornblumenblau</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>Maisseide</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>Karmesinrot</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>dunkles Cyan</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>dunkles Goldrutengelb</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>dunkles Khaki</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>dunkles Magenta</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>dunkles Olivgrün</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>dunkle Orchidee</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>dunkles Lachsrot</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>dunkles Seegrün</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>dunkles Schieferblau</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>Dunkeltürkis</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>Tiefrosa</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>tiefes Himmelblau</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>mattes Grau</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>mattes Grau</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>Dodgerblau</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>Ziegelrot</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>Blütenweiß</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>Gainsboro-Grau</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>Geisterweiß</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>Goldrutengelb</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>Grüngelb</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>Honigmelone</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>leuchtendes Pink</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>Indischrot</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>Elfenbein</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>Lavendelrosa</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>Rasengrün</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>Zitronencreme</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>helle Koralle</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>helles Cyan</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>helles Goldrutengelb</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>helles Lachsrot</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>helles Seegrün</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>helles Himmelblau</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>helles Schiefergrau</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>helles Schiefergrau</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>helles Stahlblau</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>mittleres Aquamarin</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>mittlere Orchidee</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>mittleres Purpur</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>mittleres Seegrün</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>mittleres Schieferblau</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>mittleres Frühlingsgrün</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>mittleres Türkis</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>mittleres Violettrot</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>Mitternachtsblau</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>Minzcreme</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>Nebelrosa</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>Mokassin</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>Navajoweiß</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>Spitzenweiß</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>Olivgraugrün</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>blasses Goldrutengelb</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>Blasstürkis</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>blasses Violettrot</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>Papayacreme</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>Perubraun</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>Puderblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>Rebeccapurpur</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>Rosenholz</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>Sattelbraun</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>Lachsrot</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>Sandbraun</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>Seegrün</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>Muschelweiß</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>Schieferblau</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>Schneeweiß</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>Stahlblau</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>Gelbbraun</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>Distel</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>Tomatenrot</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>Weizen</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>Rauchweiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>Gelbgrün</translation>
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
        <translation>Index F.</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <extracomment>Shown as a tooltip when a pick fails, followed by what went wrong.</extracomment>
        <translation>Vom Bildschirm aufnehmen: %1</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>CSS name: %1</source>
        <extracomment>A &quot;Copy as&quot; item: the colour&apos;s own CSS name.</extracomment>
        <translation>CSS-Name: %1</translation>
    </message>
    <message>
        <source>CSS name (nearest): %1</source>
        <extracomment>A &quot;Copy as&quot; item: the CSS name nearest the colour, which has none of its own.</extracomment>
        <translation>CSS-Name (ähnlichster): %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>Paste colour: %1</source>
        <extracomment>Shown as a tooltip after a paste, followed by what was clamped or wrong.</extracomment>
        <translation>Farbe einfügen: %1</translation>
    </message>
</context>
<context>
    <name>Magnifier</name>
    <message>
        <source>Magnifier</source>
        <extracomment>The small window that shows the pixels around the pointer enlarged while picking.</extracomment>
        <translation>Lupe</translation>
    </message>
</context>
<context>
    <name>NearestCssName</name>
    <message>
        <source>nearest: %1</source>
        <extracomment>A CSS colour name near the colour shown, not its own; %1 is the name.</extracomment>
        <translation>ungefähr: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick colours...</source>
        <translation>Das Desktop-Portal wird gefragt, ob es Farben aufnehmen kann...</translation>
    </message>
    <message>
        <source>No desktop portal answers: %1</source>
        <translation>Kein Desktop-Portal antwortet: %1</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its Screenshot version is %1, picking needs %2.</source>
        <translation>Das Desktop-Portal ist zu alt, um Farben aufzunehmen: Seine Screenshot-Version ist %1, nötig ist %2.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Das Desktop-Portal konnte keine Farbe aufnehmen: %1</translation>
    </message>
    <message>
        <source>The desktop portal answered with no colour.</source>
        <translation>Das Desktop-Portal hat keine Farbe geliefert.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>Das Desktop-Portal konnte keine Farbe aufnehmen.</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Recent</source>
        <extracomment>The context menu&apos;s submenu of the colours that were current last.</extracomment>
        <translation>Zuletzt verwendet</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Picking from the screen needs an X11 or a Wayland desktop; this one is &quot;%1&quot;.</source>
        <translation>Zum Aufnehmen vom Bildschirm wird ein X11- oder Wayland-Desktop benötigt; dieser ist „%1“.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Chromik</source>
        <extracomment>Screen readers&apos; name for the framed panel that holds the about box&apos;s texts</extracomment>
        <translation>Über Chromik</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Screen readers&apos; name for the program&apos;s icon in the about box</extracomment>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Product Name: Chromik</source>
        <translation>Produktname: Chromik</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Made by the team</source>
        <translation>Erstellt vom Team</translation>
    </message>
    <message>
        <source>Free to share</source>
        <translation>Weitergabe frei</translation>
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
        <translation>Farbe</translation>
    </message>
    <message>
        <source>for Win32</source>
        <extracomment>The tooltip of the group of Windows forms: BGR hex and the palette index.</extracomment>
        <translation>für Win32</translation>
    </message>
    <message>
        <source>HTML (for internet)</source>
        <extracomment>The tooltip of the group of web forms: RGB hex and the R, G, B sliders.</extracomment>
        <translation>HTML (fürs Internet)</translation>
    </message>
    <message>
        <source>BGR - HEX:</source>
        <translation>BGR - HEX:</translation>
    </message>
    <message>
        <source>Apply BGR - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the BGR hex field</extracomment>
        <translation>BGR - HEX übernehmen</translation>
    </message>
    <message>
        <source>Index c.</source>
        <extracomment>The palette index (&quot;c.&quot; for colour).</extracomment>
        <translation>Index F.</translation>
    </message>
    <message>
        <source>Apply Index c.</source>
        <extracomment>Screen readers&apos; name for the tick button beside the colour index field</extracomment>
        <translation>Farbindex übernehmen</translation>
    </message>
    <message>
        <source>RGB - HEX:</source>
        <translation>RGB - HEX:</translation>
    </message>
    <message>
        <source>Apply RGB - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the RGB hex field</extracomment>
        <translation>RGB - HEX übernehmen</translation>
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
        <translation>G</translation>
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
        <translation>Farbdialog &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Contrast…</source>
        <extracomment>The context menu&apos;s item that opens the dialog checking the colour&apos;s contrast.</extracomment>
        <translation>Kontrast…</translation>
    </message>
</context>
<context>
    <name>X11ScreenPicker</name>
    <message>
        <source>Another program holds the pointer; try again.</source>
        <translation>Ein anderes Programm hält den Mauszeiger fest; bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>There is no screen under the pointer.</source>
        <translation>Unter dem Mauszeiger ist kein Bildschirm.</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Der Bildschirm konnte nicht gelesen werden.</translation>
    </message>
</context>
</TS>
