<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ColorText</name>
    <message>
        <source>%1 is not a hex colour: after # come only the digits 0 to 9 and A to F.</source>
        <translation>%1 není hexadecimální barva: za # smějí následovat jen číslice 0 až 9 a písmena A až F.</translation>
    </message>
    <message>
        <source>%1 is not a hex colour: it takes 3, 4, 6 or 8 digits, this one has %2.</source>
        <translation>%1 není hexadecimální barva: má mít 3, 4, 6 nebo 8 číslic, tato jich má %2.</translation>
    </message>
    <message>
        <source>%1 is not a COLORREF: it takes one to eight hex digits, 00BBGGRR.</source>
        <translation>%1 není COLORREF: má jednu až osm hexadecimálních číslic, 00BBGGRR.</translation>
    </message>
    <message>
        <source>%1 is not a colour: the top byte of 00BBGGRR must be 00.</source>
        <translation>%1 není barva: nejvyšší bajt 00BBGGRR musí být 00.</translation>
    </message>
    <message>
        <source>%1 is past the last colour index, %2.</source>
        <translation>%1 je až za posledním indexem barvy, %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 není číslo.</translation>
    </message>
    <message>
        <source>%1 is out of range: red, green and blue go from 0 to 255, or 0% to 100%.</source>
        <translation>%1 je mimo rozsah: červená, zelená a modrá jsou od 0 do 255, nebo od 0 % do 100 %.</translation>
    </message>
    <message>
        <source>%1 does not end with &quot;)&quot;.</source>
        <translation>%1 nekončí znakem „)“.</translation>
    </message>
    <message>
        <source>%1 does not hold three values, split by commas or blanks, and an optional alpha.</source>
        <translation>%1 neobsahuje tři hodnoty oddělené čárkami nebo mezerami a nepovinnou hodnotu alfa.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value.</source>
        <translation>%1 není hodnota alfa.</translation>
    </message>
    <message>
        <source>%1 is not a colour function: rgb(), rgba(), hsl(), hsla(), QColor() or RGB().</source>
        <translation>%1 není funkce barvy: rgb(), rgba(), hsl(), hsla(), QColor() nebo RGB().</translation>
    </message>
    <message>
        <source>There is no text to read as a colour.</source>
        <translation>Chybí text, který by se dal přečíst jako barva.</translation>
    </message>
    <message>
        <source>A text of %1 characters is too long to be a colour.</source>
        <translation>Text o délce %1 znaků je na barvu příliš dlouhý.</translation>
    </message>
    <message>
        <source>%1 has no colour of its own: it shows what lies behind.</source>
        <extracomment>&quot;transparent&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 nemá vlastní barvu: ukazuje to, co leží za ním.</translation>
    </message>
    <message>
        <source>%1 is the colour of the text around it, which a pasted text does not have.</source>
        <extracomment>&quot;currentcolor&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 je barva okolního textu, jenže vložený text žádné okolí nemá.</translation>
    </message>
    <message>
        <source>%1 is not a colour: neither a colour form nor a CSS colour name.</source>
        <translation>%1 není barva: není to zápis barvy ani název barvy v CSS.</translation>
    </message>
    <message>
        <source>%1 is out of range: clamped to %2, as browsers do.</source>
        <extracomment>A pasted CSS value outside its range, and the end of the range it became.</extracomment>
        <translation>%1 je mimo rozsah: omezeno na %2, stejně jako v prohlížečích.</translation>
    </message>
    <message>
        <source>%1 is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.</source>
        <extracomment>Units of angle as CSS writes them; keep deg, rad, grad and turn as they are.</extracomment>
        <translation>%1 není odstín: zadejte počet stupňů nebo úhel v deg, rad, grad nebo turn.</translation>
    </message>
    <message>
        <source>%1 is not a percentage: hsl() with commas takes the saturation and the lightness in percent.</source>
        <translation>%1 není procento: hsl() s čárkami bere sytost a světlost v procentech.</translation>
    </message>
    <message>
        <source>%1 is not a number or a percentage.</source>
        <translation>%1 není číslo ani procento.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value: a number or a percentage.</source>
        <translation>%1 není hodnota alfa: zadejte číslo nebo procento.</translation>
    </message>
    <message>
        <source>%1 mixes numbers and percentages, which rgb() with commas does not allow.</source>
        <translation>%1 míchá čísla a procenta, což rgb() s čárkami nedovoluje.</translation>
    </message>
    <message>
        <source>%1 has a blank before its “(”, which CSS does not allow.</source>
        <translation>%1 má před „(“ mezeru, což CSS nedovoluje.</translation>
    </message>
    <message>
        <source>%1 is not read: Chromik reads no function, such as calc(), inside a colour.</source>
        <extracomment>calc() is a CSS function; keep its name as it is.</extracomment>
        <translation>%1 se nečte: Chromik uvnitř barvy nečte žádné funkce, například calc().</translation>
    </message>
    <message>
        <source>%1 is not part of a colour.</source>
        <translation>%1 není součástí barvy.</translation>
    </message>
    <message>
        <source>%1 follows the closing “)”.</source>
        <translation>%1 následuje až za uzavírací „)“.</translation>
    </message>
    <message>
        <source>%1 does not hold three values and an optional alpha, split all by commas, or by blanks with the alpha after a slash.</source>
        <translation>%1 neobsahuje tři hodnoty a nepovinnou hodnotu alfa, buď všechny oddělené čárkami, nebo mezerami s alfou za lomítkem.</translation>
    </message>
    <message>
        <source>“none” is a value only where the values are split by blanks.</source>
        <extracomment>&quot;none&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>„none“ je hodnotou jen tam, kde jsou hodnoty oddělené mezerami.</translation>
    </message>
</context>
<context>
    <name>ContrastDialog</name>
    <message>
        <source>AA, normal text (4.5:1)</source>
        <extracomment>WCAG 2 level AA for normal text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AA, běžný text (4,5:1)</translation>
    </message>
    <message>
        <source>AA, large text (3:1)</source>
        <extracomment>WCAG 2 level AA for large text, which needs a ratio of 3:1.</extracomment>
        <translation>AA, velký text (3:1)</translation>
    </message>
    <message>
        <source>AAA, normal text (7:1)</source>
        <extracomment>WCAG 2 level AAA for normal text, which needs a ratio of 7:1.</extracomment>
        <translation>AAA, běžný text (7:1)</translation>
    </message>
    <message>
        <source>AAA, large text (4.5:1)</source>
        <extracomment>WCAG 2 level AAA for large text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AAA, velký text (4,5:1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>The title of the dialog that checks the contrast of two colours.</extracomment>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Current colour</source>
        <translation>Aktuální barva</translation>
    </message>
    <message>
        <source>Second colour</source>
        <translation>Druhá barva</translation>
    </message>
    <message>
        <source>Swap</source>
        <extracomment>Exchanges the two colours: the second becomes the current colour.</extracomment>
        <translation>Prohodit</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Takes the second colour from the clipboard.</extracomment>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Vybrat z obrazovky</translation>
    </message>
    <message>
        <source>Colour dialog…</source>
        <translation>Výběr barvy…</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Kontrastní poměr:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Kontrastní poměr</translation>
    </message>
    <message>
        <source>Sample text, %1 on %2</source>
        <extracomment>A line of text drawn in the first colour on the second, both as #RRGGBB.</extracomment>
        <translation>Ukázkový text, %1 na %2</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>The two colours pass a WCAG 2 level.</extracomment>
        <translation>vyhovuje</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>The two colours fail a WCAG 2 level.</extracomment>
        <translation>nevyhovuje</translation>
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
        <translation>Alicina modrá</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>antická bílá</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>vodní modrá</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>akvamarínová</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>blankytná</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>béžová</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>biskvitová</translation>
    </message>
    <message>
        <source>black</source>
        <translation>černá</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>bledě mandlová</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>modrofialová</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>hnědá</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>dřevěná hnědá</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>kadetní modrá</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>šartrézová</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>čokoládová</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>korálová</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>chrpově modrá</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>kukuřičné hedvábí</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>karmínová</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>azurová</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>tmavě modrá</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>tmavě azurová</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>tmavě zlatobýlová</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>tmavě šedá</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>tmavě zelená</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>tmavě šedá</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>tmavá khaki</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>tmavě purpurová</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>tmavě olivově zelená</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>tmavě oranžová</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>tmavě orchidejová</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>tmavě červená</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>tmavě lososová</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>tmavě mořsky zelená</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>tmavě břidlicově modrá</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>tmavě břidlicově šedá</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>tmavě břidlicově šedá</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>tmavě tyrkysová</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>tmavě fialková</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>sytě růžová</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>sytě nebesky modrá</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>tlumeně šedá</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>tlumeně šedá</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>dodgerská modrá</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>cihlově červená</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>květinově bílá</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>lesní zelená</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsiová</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gainsboroughská šedá</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>přízračně bílá</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>zlatá</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>zlatobýlová</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>šedá</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>zelenožlutá</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>šedá</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>medová rosa</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>zářivě růžová</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>indiánská červená</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigová</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>slonovinová</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>khaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>levandulová</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>levandulově růžová</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>trávově zelená</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>citronový šifon</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>světle modrá</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>světle korálová</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>světle azurová</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>světle zlatobýlově žlutá</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>světle šedá</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>světle zelená</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>světle šedá</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>světle růžová</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>světle lososová</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>světle mořsky zelená</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>světle nebesky modrá</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>světle břidlicově šedá</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>světle břidlicově šedá</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>světle ocelově modrá</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>světle žlutá</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limetková</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>limetkově zelená</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lněná</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>purpurová</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kaštanová</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>středně akvamarínová</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>středně modrá</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>středně orchidejová</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>středně fialová</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>středně mořsky zelená</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>středně břidlicově modrá</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>středně jarně zelená</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>středně tyrkysová</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>středně fialově červená</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>půlnoční modrá</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>mátově krémová</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>mlžně růžová</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mokasínová</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>navažská bílá</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>námořnická modrá</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>stará krajka</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olivová</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>vojenská olivová</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>oranžovočervená</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidejová</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>bledě zlatobýlová</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>bledě zelená</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>bledě tyrkysová</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>bledě fialově červená</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>papájový krém</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>broskvová pěna</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>peruánská hnědá</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>růžová</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>švestková</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>pudrově modrá</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>Rebečina fialová</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>růžovohnědá</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>královská modrá</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>sedlově hnědá</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>lososová</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>pískově hnědá</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>mořsky zelená</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>mušlová</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>stříbrná</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>nebesky modrá</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>břidlicově modrá</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>břidlicově šedá</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>břidlicově šedá</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>sněhově bílá</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>jarně zelená</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>ocelově modrá</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tříslová</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>petrolejová</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>bodláková</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>rajčatová</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>tyrkysová</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fialková</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>pšeničná</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bílá</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>kouřově bílá</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žlutá</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>žlutozelená</translation>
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
        <translation>Vybrat z obrazovky</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <extracomment>Shown as a tooltip when a pick fails, followed by what went wrong.</extracomment>
        <translation>Vybrat z obrazovky: %1</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopírovat jako</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>CSS name: %1</source>
        <extracomment>A &quot;Copy as&quot; item: the colour&apos;s own CSS name.</extracomment>
        <translation>Název v CSS: %1</translation>
    </message>
    <message>
        <source>CSS name (nearest): %1</source>
        <extracomment>A &quot;Copy as&quot; item: the CSS name nearest the colour, which has none of its own.</extracomment>
        <translation>Název v CSS (nejbližší): %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Vložit barvu</translation>
    </message>
    <message>
        <source>Paste colour: %1</source>
        <extracomment>Shown as a tooltip after a paste, followed by what was clamped or wrong.</extracomment>
        <translation>Vložit barvu: %1</translation>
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
        <translation>nejbližší: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick colours...</source>
        <translation>Zjišťuji, zda portál pracovního prostředí umí vybírat barvy...</translation>
    </message>
    <message>
        <source>No desktop portal answers: %1</source>
        <translation>Žádný portál pracovního prostředí neodpovídá: %1</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its Screenshot version is %1, picking needs %2.</source>
        <translation>Portál pracovního prostředí je na výběr barev příliš starý: jeho rozhraní Screenshot má verzi %1, výběr potřebuje %2.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Portál pracovního prostředí nedokázal vybrat barvu: %1</translation>
    </message>
    <message>
        <source>The desktop portal answered with no colour.</source>
        <translation>Portál pracovního prostředí nevrátil žádnou barvu.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>Portál pracovního prostředí nedokázal vybrat barvu.</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Recent</source>
        <extracomment>The context menu&apos;s submenu of the colours that were current last.</extracomment>
        <translation>Nedávné</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Picking from the screen needs an X11 or a Wayland desktop; this one is &quot;%1&quot;.</source>
        <translation>Výběr z obrazovky potřebuje pracovní prostředí X11 nebo Wayland; toto je „%1“.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>About Chromik</source>
        <extracomment>Screen readers&apos; name for the framed panel that holds the about box&apos;s texts</extracomment>
        <translation>O programu Chromik</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Screen readers&apos; name for the program&apos;s icon in the about box</extracomment>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Product Name: Chromik</source>
        <translation>Product Name: Chromik</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Made by the team</source>
        <translation>Made by the team</translation>
    </message>
    <message>
        <source>Free to share</source>
        <translation>Free to share</translation>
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
        <translation>Barva</translation>
    </message>
    <message>
        <source>for Win32</source>
        <extracomment>The tooltip of the group of Windows forms: BGR hex and the palette index.</extracomment>
        <translation>for Win32</translation>
    </message>
    <message>
        <source>HTML (for internet)</source>
        <extracomment>The tooltip of the group of web forms: RGB hex and the R, G, B sliders.</extracomment>
        <translation>HTML (for internet)</translation>
    </message>
    <message>
        <source>BGR - HEX:</source>
        <translation>BGR - HEX:</translation>
    </message>
    <message>
        <source>Apply BGR - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the BGR hex field</extracomment>
        <translation>Použít BGR - HEX</translation>
    </message>
    <message>
        <source>Index c.</source>
        <extracomment>The palette index (&quot;c.&quot; for colour).</extracomment>
        <translation>Index c.</translation>
    </message>
    <message>
        <source>Apply Index c.</source>
        <extracomment>Screen readers&apos; name for the tick button beside the colour index field</extracomment>
        <translation>Použít Index c.</translation>
    </message>
    <message>
        <source>RGB - HEX:</source>
        <translation>RGB - HEX:</translation>
    </message>
    <message>
        <source>Apply RGB - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the RGB hex field</extracomment>
        <translation>Použít RGB - HEX</translation>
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
        <translation>Color dialog &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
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
        <translation>Ukazatel drží jiný program; zkuste to znovu.</translation>
    </message>
    <message>
        <source>There is no screen under the pointer.</source>
        <translation>Pod ukazatelem není žádná obrazovka.</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Obrazovku se nepodařilo přečíst.</translation>
    </message>
</context>
</TS>
