<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ColorText</name>
    <message>
        <source>%1 is not a hex colour: after # come only the digits 0 to 9 and A to F.</source>
        <translation>%1 nie jest kolorem szesnastkowym: po # mogą wystąpić tylko cyfry od 0 do 9 i litery od A do F.</translation>
    </message>
    <message>
        <source>%1 is not a hex colour: it takes 3, 4, 6 or 8 digits, this one has %2.</source>
        <translation>%1 nie jest kolorem szesnastkowym: potrzeba 3, 4, 6 lub 8 cyfr, a podano %2.</translation>
    </message>
    <message>
        <source>%1 is not a COLORREF: it takes one to eight hex digits, 00BBGGRR.</source>
        <translation>%1 nie jest wartością COLORREF: potrzeba od jednej do ośmiu cyfr szesnastkowych, 00BBGGRR.</translation>
    </message>
    <message>
        <source>%1 is not a colour: the top byte of 00BBGGRR must be 00.</source>
        <translation>%1 nie jest kolorem: najstarszy bajt 00BBGGRR musi wynosić 00.</translation>
    </message>
    <message>
        <source>%1 is past the last colour index, %2.</source>
        <translation>%1 wykracza poza ostatni indeks koloru, %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 nie jest liczbą.</translation>
    </message>
    <message>
        <source>%1 is out of range: red, green and blue go from 0 to 255, or 0% to 100%.</source>
        <translation>%1 jest poza zakresem: czerwony, zielony i niebieski mają wartości od 0 do 255 albo od 0% do 100%.</translation>
    </message>
    <message>
        <source>%1 does not end with &quot;)&quot;.</source>
        <translation>%1 nie kończy się znakiem „)”.</translation>
    </message>
    <message>
        <source>%1 does not hold three values, split by commas or blanks, and an optional alpha.</source>
        <translation>%1 nie zawiera trzech wartości oddzielonych przecinkami lub spacjami i opcjonalnej wartości alfa.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value.</source>
        <translation>%1 nie jest wartością alfa.</translation>
    </message>
    <message>
        <source>%1 is not a colour function: rgb(), rgba(), hsl(), hsla(), QColor() or RGB().</source>
        <translation>%1 nie jest funkcją koloru: rgb(), rgba(), hsl(), hsla(), QColor() lub RGB().</translation>
    </message>
    <message>
        <source>There is no text to read as a colour.</source>
        <translation>Brak tekstu do odczytania jako kolor.</translation>
    </message>
    <message>
        <source>A text of %1 characters is too long to be a colour.</source>
        <translation>Tekst o długości %1 znaków jest za długi jak na kolor.</translation>
    </message>
    <message>
        <source>%1 has no colour of its own: it shows what lies behind.</source>
        <extracomment>&quot;transparent&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 nie ma własnego koloru: pokazuje to, co leży pod spodem.</translation>
    </message>
    <message>
        <source>%1 is the colour of the text around it, which a pasted text does not have.</source>
        <extracomment>&quot;currentcolor&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 to kolor otaczającego tekstu, którego wklejony tekst nie ma.</translation>
    </message>
    <message>
        <source>%1 is not a colour: neither a colour form nor a CSS colour name.</source>
        <translation>%1 nie jest kolorem: ani zapisem koloru, ani nazwą koloru CSS.</translation>
    </message>
    <message>
        <source>%1 is out of range: clamped to %2, as browsers do.</source>
        <extracomment>A pasted CSS value outside its range, and the end of the range it became.</extracomment>
        <translation>%1 jest poza zakresem: przycięto do %2, tak jak robią przeglądarki.</translation>
    </message>
    <message>
        <source>%1 is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.</source>
        <extracomment>Units of angle as CSS writes them; keep deg, rad, grad and turn as they are.</extracomment>
        <translation>%1 nie jest barwą (hue): oczekiwano liczby stopni albo kąta w deg, rad, grad lub turn.</translation>
    </message>
    <message>
        <source>%1 is not a percentage: hsl() with commas takes the saturation and the lightness in percent.</source>
        <translation>%1 nie jest wartością procentową: hsl() z przecinkami przyjmuje nasycenie i jasność w procentach.</translation>
    </message>
    <message>
        <source>%1 is not a number or a percentage.</source>
        <translation>%1 nie jest liczbą ani wartością procentową.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value: a number or a percentage.</source>
        <translation>%1 nie jest wartością alfa: oczekiwano liczby lub wartości procentowej.</translation>
    </message>
    <message>
        <source>%1 mixes numbers and percentages, which rgb() with commas does not allow.</source>
        <translation>%1 łączy liczby i wartości procentowe, na co rgb() z przecinkami nie pozwala.</translation>
    </message>
    <message>
        <source>%1 has a blank before its “(”, which CSS does not allow.</source>
        <translation>%1 ma spację przed „(”, na co CSS nie pozwala.</translation>
    </message>
    <message>
        <source>%1 is not read: Chromik reads no function, such as calc(), inside a colour.</source>
        <extracomment>calc() is a CSS function; keep its name as it is.</extracomment>
        <translation>Pominięto %1: Chromik nie odczytuje wewnątrz koloru funkcji takich jak calc().</translation>
    </message>
    <message>
        <source>%1 is not part of a colour.</source>
        <translation>%1 nie jest częścią koloru.</translation>
    </message>
    <message>
        <source>%1 follows the closing “)”.</source>
        <translation>%1 występuje po zamykającym „)”.</translation>
    </message>
    <message>
        <source>%1 does not hold three values and an optional alpha, split all by commas, or by blanks with the alpha after a slash.</source>
        <translation>%1 nie zawiera trzech wartości i opcjonalnej alfy, oddzielonych wszystkie przecinkami albo spacjami, z alfą po ukośniku.</translation>
    </message>
    <message>
        <source>“none” is a value only where the values are split by blanks.</source>
        <extracomment>&quot;none&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>„none” jest wartością tylko tam, gdzie wartości są oddzielone spacjami.</translation>
    </message>
</context>
<context>
    <name>ContrastDialog</name>
    <message>
        <source>AA, normal text (4.5:1)</source>
        <extracomment>WCAG 2 level AA for normal text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AA, zwykły tekst (4.5:1)</translation>
    </message>
    <message>
        <source>AA, large text (3:1)</source>
        <extracomment>WCAG 2 level AA for large text, which needs a ratio of 3:1.</extracomment>
        <translation>AA, duży tekst (3:1)</translation>
    </message>
    <message>
        <source>AAA, normal text (7:1)</source>
        <extracomment>WCAG 2 level AAA for normal text, which needs a ratio of 7:1.</extracomment>
        <translation>AAA, zwykły tekst (7:1)</translation>
    </message>
    <message>
        <source>AAA, large text (4.5:1)</source>
        <extracomment>WCAG 2 level AAA for large text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AAA, duży tekst (4.5:1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>The title of the dialog that checks the contrast of two colours.</extracomment>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Current colour</source>
        <translation>Bieżący kolor</translation>
    </message>
    <message>
        <source>Second colour</source>
        <translation>Drugi kolor</translation>
    </message>
    <message>
        <source>Swap</source>
        <extracomment>Exchanges the two colours: the second becomes the current colour.</extracomment>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Takes the second colour from the clipboard.</extracomment>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Pobierz z ekranu</translation>
    </message>
    <message>
        <source>Colour dialog…</source>
        <translation>Wybierz kolor…</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Współczynnik kontrastu:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Współczynnik kontrastu</translation>
    </message>
    <message>
        <source>Sample text, %1 on %2</source>
        <extracomment>A line of text drawn in the first colour on the second, both as #RRGGBB.</extracomment>
        <translation>Przykładowy tekst, %1 na %2</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>The two colours pass a WCAG 2 level.</extracomment>
        <translation>spełnia</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>The two colours fail a WCAG 2 level.</extracomment>
        <translation>nie spełnia</translation>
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
        <translation>błękit Alicji</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>antyczna biel</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>akwamaryna</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>lazurowy</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beżowy</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>biszkoptowy</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>blady migdałowy</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>niebieskofioletowy</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>jasne drewno</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>kadetowy niebieski</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>szartreza</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>czekoladowy</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>koralowy</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>chabrowy</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>jedwab kukurydzy</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>karmazynowy</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>ciemnoniebieski</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>ciemny cyjan</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>ciemna złota nawłoć</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>ciemnoszary</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>ciemnozielony</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>ciemnoszary</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>ciemne khaki</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>ciemna magenta</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>ciemnooliwkowy</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>ciemnopomarańczowy</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>ciemna orchidea</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>ciemnoczerwony</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>ciemnołososiowy</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>ciemna zieleń morska</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>ciemny łupkowy niebieski</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>ciemny łupkowy szary</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>ciemny łupkowy szary</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>ciemnoturkusowy</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>ciemnofioletowy</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>głęboki róż</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>głęboki błękit nieba</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>przygaszony szary</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>przygaszony szary</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>błękit Dodgersów</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>ceglastoczerwony</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>kwiatowa biel</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>leśna zieleń</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuksja</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>szarość Gainsborough</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>widmowa biel</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>złoty</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>złota nawłoć</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>zielonożółty</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>melon miodowy</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>gorący róż</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>czerwień indyjska</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indygo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>kość słoniowa</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>khaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lawendowy</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>lawendowy rumieniec</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>trawiasta zieleń</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>cytrynowy szyfon</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>jasnoniebieski</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>jasnokoralowy</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>jasny cyjan</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>jasnożółta nawłoć</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>jasnoszary</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>jasnozielony</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>jasnoszary</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>jasnoróżowy</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>jasnołososiowy</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>jasna zieleń morska</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>jasny błękit nieba</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>jasny łupkowy szary</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>jasny łupkowy szary</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>jasny stalowoniebieski</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>jasnożółty</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limonkowy</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>limonkowa zieleń</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lniany</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordowy</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>średnia akwamaryna</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>średni niebieski</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>średnia orchidea</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>średni purpurowy</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>średnia zieleń morska</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>średni łupkowy niebieski</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>średnia wiosenna zieleń</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>średni turkusowy</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>średni fioletowoczerwony</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>nocny granat</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>miętowy krem</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>mglista róża</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mokasynowy</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>biel Navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>granatowy</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>stara koronka</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliwkowy</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>oliwkowa zieleń</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>pomarańczowoczerwony</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidea</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>blada złota nawłoć</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>bladozielony</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>bladoturkusowy</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>blady fioletowoczerwony</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>krem papajowy</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>brzoskwiniowy</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>peruwiański brąz</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>różowy</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>śliwkowy</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>pudrowy błękit</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>purpurowy</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>purpura Rebeki</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>różowobrązowy</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>królewski błękit</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>siodłowy brąz</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>łososiowy</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>piaskowy brąz</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>zieleń morska</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>muszla morska</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>sjena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>srebrny</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>błękit nieba</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>łupkowy niebieski</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>łupkowy szary</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>łupkowy szary</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>śnieżnobiały</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>wiosenna zieleń</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>stalowoniebieski</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>jasny brąz</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>morski</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>ostowy</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>pomidorowy</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turkusowy</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>pszeniczny</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>dymna biel</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>żółtozielony</translation>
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
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Pobierz z ekranu</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <extracomment>Shown as a tooltip when a pick fails, followed by what went wrong.</extracomment>
        <translation>Pobierz z ekranu: %1</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopiuj jako</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>CSS name: %1</source>
        <extracomment>A &quot;Copy as&quot; item: the colour&apos;s own CSS name.</extracomment>
        <translation>Nazwa CSS: %1</translation>
    </message>
    <message>
        <source>CSS name (nearest): %1</source>
        <extracomment>A &quot;Copy as&quot; item: the CSS name nearest the colour, which has none of its own.</extracomment>
        <translation>Nazwa CSS (najbliższa): %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Wklej kolor</translation>
    </message>
    <message>
        <source>Paste colour: %1</source>
        <extracomment>Shown as a tooltip after a paste, followed by what was clamped or wrong.</extracomment>
        <translation>Wklej kolor: %1</translation>
    </message>
</context>
<context>
    <name>Magnifier</name>
    <message>
        <source>Magnifier</source>
        <extracomment>The small window that shows the pixels around the pointer enlarged while picking.</extracomment>
        <translation>Lupa</translation>
    </message>
</context>
<context>
    <name>NearestCssName</name>
    <message>
        <source>nearest: %1</source>
        <extracomment>A CSS colour name near the colour shown, not its own; %1 is the name.</extracomment>
        <translation>najbliższy: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick colours...</source>
        <translation>Sprawdzanie, czy portal pulpitu potrafi pobierać kolory...</translation>
    </message>
    <message>
        <source>No desktop portal answers: %1</source>
        <translation>Żaden portal pulpitu nie odpowiada: %1</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its Screenshot version is %1, picking needs %2.</source>
        <translation>Portal pulpitu jest za stary, by pobierać kolory: jego wersja Screenshot to %1, a pobieranie wymaga %2.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Portal pulpitu nie mógł pobrać koloru: %1</translation>
    </message>
    <message>
        <source>The desktop portal answered with no colour.</source>
        <translation>Portal pulpitu nie zwrócił koloru.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>Portal pulpitu nie mógł pobrać koloru.</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Recent</source>
        <extracomment>The context menu&apos;s submenu of the colours that were current last.</extracomment>
        <translation>Ostatnie</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Picking from the screen needs an X11 or a Wayland desktop; this one is &quot;%1&quot;.</source>
        <translation>Pobieranie koloru z ekranu wymaga pulpitu X11 lub Wayland; bieżący pulpit to „%1”.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>About Chromik</source>
        <extracomment>Screen readers&apos; name for the framed panel that holds the about box&apos;s texts</extracomment>
        <translation>O programie Chromik</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Screen readers&apos; name for the program&apos;s icon in the about box</extracomment>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Product Name: Chromik</source>
        <translation>Produkt: Chromik</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Made by the team</source>
        <translation>Stworzył zespół</translation>
    </message>
    <message>
        <source>Free to share</source>
        <translation>Wolno kopiować</translation>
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
        <translation>Kolor</translation>
    </message>
    <message>
        <source>for Win32</source>
        <extracomment>The tooltip of the group of Windows forms: BGR hex and the palette index.</extracomment>
        <translation>dla Win32</translation>
    </message>
    <message>
        <source>HTML (for internet)</source>
        <extracomment>The tooltip of the group of web forms: RGB hex and the R, G, B sliders.</extracomment>
        <translation>HTML (dla internetu)</translation>
    </message>
    <message>
        <source>BGR - HEX:</source>
        <translation>BGR - HEX:</translation>
    </message>
    <message>
        <source>Apply BGR - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the BGR hex field</extracomment>
        <translation>Zastosuj BGR - HEX</translation>
    </message>
    <message>
        <source>Index c.</source>
        <extracomment>The palette index (&quot;c.&quot; for colour).</extracomment>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Apply Index c.</source>
        <extracomment>Screen readers&apos; name for the tick button beside the colour index field</extracomment>
        <translation>Zastosuj indeks koloru</translation>
    </message>
    <message>
        <source>RGB - HEX:</source>
        <translation>RGB - HEX:</translation>
    </message>
    <message>
        <source>Apply RGB - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the RGB hex field</extracomment>
        <translation>Zastosuj RGB - HEX</translation>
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
        <translation>Wybierz kolor &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>Inny program przechwycił wskaźnik; spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There is no screen under the pointer.</source>
        <translation>Pod wskaźnikiem nie ma ekranu.</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Nie udało się odczytać ekranu.</translation>
    </message>
</context>
</TS>
