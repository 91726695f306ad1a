<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>ColorText</name>
    <message>
        <source>%1 is not a hex colour: after # come only the digits 0 to 9 and A to F.</source>
        <translation>%1 nie je šestnástková farba: za # môžu nasledovať len číslice 0 až 9 a A až F.</translation>
    </message>
    <message>
        <source>%1 is not a hex colour: it takes 3, 4, 6 or 8 digits, this one has %2.</source>
        <translation>%1 nie je šestnástková farba: potrebuje 3, 4, 6 alebo 8 číslic, táto má %2.</translation>
    </message>
    <message>
        <source>%1 is not a COLORREF: it takes one to eight hex digits, 00BBGGRR.</source>
        <translation>%1 nie je COLORREF: potrebuje jednu až osem šestnástkových číslic, 00BBGGRR.</translation>
    </message>
    <message>
        <source>%1 is not a colour: the top byte of 00BBGGRR must be 00.</source>
        <translation>%1 nie je farba: najvyšší bajt 00BBGGRR musí byť 00.</translation>
    </message>
    <message>
        <source>%1 is past the last colour index, %2.</source>
        <translation>%1 je za posledným indexom farby, %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 nie je číslo.</translation>
    </message>
    <message>
        <source>%1 is out of range: red, green and blue go from 0 to 255, or 0% to 100%.</source>
        <translation>%1 je mimo rozsahu: červená, zelená a modrá sú od 0 do 255 alebo od 0 % do 100 %.</translation>
    </message>
    <message>
        <source>%1 does not end with &quot;)&quot;.</source>
        <translation>%1 nekončí znakom „)“.</translation>
    </message>
    <message>
        <source>%1 does not hold three values, split by commas or blanks, and an optional alpha.</source>
        <translation>%1 neobsahuje tri hodnoty oddelené čiarkami alebo medzerami a voliteľnú hodnotu alfa.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value.</source>
        <translation>%1 nie je hodnota alfa.</translation>
    </message>
    <message>
        <source>%1 is not a colour function: rgb(), rgba(), hsl(), hsla(), QColor() or RGB().</source>
        <translation>%1 nie je farebná funkcia: rgb(), rgba(), hsl(), hsla(), QColor() ani RGB().</translation>
    </message>
    <message>
        <source>There is no text to read as a colour.</source>
        <translation>Nie je tu žiadny text, ktorý by sa dal prečítať ako farba.</translation>
    </message>
    <message>
        <source>A text of %1 characters is too long to be a colour.</source>
        <translation>Text s dĺžkou %1 znakov je na farbu príliš dlhý.</translation>
    </message>
    <message>
        <source>%1 has no colour of its own: it shows what lies behind.</source>
        <extracomment>&quot;transparent&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 nemá vlastnú farbu: ukazuje, čo je za ním.</translation>
    </message>
    <message>
        <source>%1 is the colour of the text around it, which a pasted text does not have.</source>
        <extracomment>&quot;currentcolor&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 je farba okolitého textu, ktorú vložený text nemá.</translation>
    </message>
    <message>
        <source>%1 is not a colour: neither a colour form nor a CSS colour name.</source>
        <translation>%1 nie je farba: nie je to zápis farby ani názov farby CSS.</translation>
    </message>
    <message>
        <source>%1 is out of range: clamped to %2, as browsers do.</source>
        <extracomment>A pasted CSS value outside its range, and the end of the range it became.</extracomment>
        <translation>%1 je mimo rozsahu: orezané na %2, ako to robia prehliadače.</translation>
    </message>
    <message>
        <source>%1 is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.</source>
        <extracomment>Units of angle as CSS writes them; keep deg, rad, grad and turn as they are.</extracomment>
        <translation>%1 nie je odtieň: očakáva sa počet stupňov alebo uhol v deg, rad, grad či turn.</translation>
    </message>
    <message>
        <source>%1 is not a percentage: hsl() with commas takes the saturation and the lightness in percent.</source>
        <translation>%1 nie je percento: hsl() s čiarkami berie sýtosť a svetlosť v percentách.</translation>
    </message>
    <message>
        <source>%1 is not a number or a percentage.</source>
        <translation>%1 nie je číslo ani percento.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value: a number or a percentage.</source>
        <translation>%1 nie je hodnota alfa: očakáva sa číslo alebo percento.</translation>
    </message>
    <message>
        <source>%1 mixes numbers and percentages, which rgb() with commas does not allow.</source>
        <translation>%1 mieša čísla a percentá, čo rgb() s čiarkami nepovoľuje.</translation>
    </message>
    <message>
        <source>%1 has a blank before its “(”, which CSS does not allow.</source>
        <translation>%1 má pred „(“ medzeru, čo CSS nepovoľuje.</translation>
    </message>
    <message>
        <source>%1 is not read: Chromik reads no function, such as calc(), inside a colour.</source>
        <extracomment>calc() is a CSS function; keep its name as it is.</extracomment>
        <translation>%1 sa nečíta: Chromik vo farbe nečíta žiadne funkcie, napríklad calc().</translation>
    </message>
    <message>
        <source>%1 is not part of a colour.</source>
        <translation>%1 nie je súčasťou farby.</translation>
    </message>
    <message>
        <source>%1 follows the closing “)”.</source>
        <translation>%1 nasleduje za uzatváracou „)“.</translation>
    </message>
    <message>
        <source>%1 does not hold three values and an optional alpha, split all by commas, or by blanks with the alpha after a slash.</source>
        <translation>%1 neobsahuje tri hodnoty a voliteľnú hodnotu alfa, všetky oddelené čiarkami, alebo medzerami s alfou za lomkou.</translation>
    </message>
    <message>
        <source>“none” is a value only where the values are split by blanks.</source>
        <extracomment>&quot;none&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>„none“ je hodnota len tam, kde sú hodnoty oddelené medzerami.</translation>
    </message>
</context>
<context>
    <name>ContrastDialog</name>
    <message>
        <source>AA, normal text (4.5:1)</source>
        <extracomment>WCAG 2 level AA for normal text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AA, bežný text (4,5:1)</translation>
    </message>
    <message>
        <source>AA, large text (3:1)</source>
        <extracomment>WCAG 2 level AA for large text, which needs a ratio of 3:1.</extracomment>
        <translation>AA, veľký text (3:1)</translation>
    </message>
    <message>
        <source>AAA, normal text (7:1)</source>
        <extracomment>WCAG 2 level AAA for normal text, which needs a ratio of 7:1.</extracomment>
        <translation>AAA, bežný text (7:1)</translation>
    </message>
    <message>
        <source>AAA, large text (4.5:1)</source>
        <extracomment>WCAG 2 level AAA for large text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AAA, veľký text (4,5:1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>The title of the dialog that checks the contrast of two colours.</extracomment>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Current colour</source>
        <translation>Aktuálna farba</translation>
    </message>
    <message>
        <source>Second colour</source>
        <translation>Druhá farba</translation>
    </message>
    <message>
        <source>Swap</source>
        <extracomment>Exchanges the two colours: the second becomes the current colour.</extracomment>
        <translation>Vymeniť</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Takes the second colour from the clipboard.</extracomment>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Vybrať z obrazovky</translation>
    </message>
    <message>
        <source>Colour dialog…</source>
        <translation>Výber farby…</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Pomer kontrastu:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Pomer kontrastu</translation>
    </message>
    <message>
        <source>Sample text, %1 on %2</source>
        <extracomment>A line of text drawn in the first colour on the second, both as #RRGGBB.</extracomment>
        <translation>Ukážkový text, %1 na %2</translation>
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
        <translation>alicina modrá</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>antická biela</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>vodová</translation>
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
        <translation>čierna</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>bledá mandľová</translation>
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
        <translation>hnedá</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>svetlá drevená</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>kadetská modrá</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>šartrézová zelená</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>čokoládová</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>koralová</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>nevädzová modrá</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>kukuričná hodvábna</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>karmínová</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>azúrová</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>tmavomodrá</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>tmavá azúrová</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>tmavá zlatobyľová</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>tmavosivá</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>tmavozelená</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>tmavosivá</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>tmavá khaki</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>tmavá purpurová</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>tmavá olivovozelená</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>tmavooranžová</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>tmavá orchideová</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>tmavočervená</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>tmavá lososová</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>tmavá morská zelená</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>tmavá bridlicová modrá</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>tmavá bridlicová sivá</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>tmavá bridlicová sivá</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>tmavotyrkysová</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>tmavá fialková</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>sýtoružová</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>sýta nebeská modrá</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>tlmená sivá</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>tlmená sivá</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>dodgerská modrá</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>tehlovočervená</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>kvetinová biela</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>lesná zelená</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuksiová</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gainsborská sivá</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>prízračná biela</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>zlatá</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>zlatobyľová</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>sivá</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>zelenožltá</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>sivá</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>medová rosa</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>žiarivoružová</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>indiánska červená</translation>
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
        <translation>levanduľová</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>levanduľový rumenec</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>trávová zelená</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>citrónový šifón</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>svetlomodrá</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>svetlá koralová</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>svetlá azúrová</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>svetlá zlatobyľová žltá</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>svetlosivá</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>svetlozelená</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>svetlosivá</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>svetloružová</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>svetlá lososová</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>svetlá morská zelená</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>svetlá nebeská modrá</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>svetlá bridlicová sivá</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>svetlá bridlicová sivá</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>svetlá oceľová modrá</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>svetložltá</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limetková</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>limetková zelená</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>ľanová</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>purpurová</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordová</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>stredná akvamarínová</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>stredná modrá</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>stredná orchideová</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>stredná fialová</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>stredná morská zelená</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>stredná bridlicová modrá</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>stredná jarná zelená</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>stredná tyrkysová</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>stredná fialovočervená</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>polnočná modrá</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>mätová krémová</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>hmlistá ružová</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mokasínová</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>navajská biela</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>námornícka modrá</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>stará čipka</translation>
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
        <translation>orchideová</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>bledá zlatobyľová</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>bledozelená</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>bledotyrkysová</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>bledá fialovočervená</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>papájová krémová</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>broskyňová</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>peruánska hnedá</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>ružová</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>slivková</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>púdrová modrá</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>Rebeccina fialová</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>ružovohnedá</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>kráľovská modrá</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>sedlová hnedá</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>lososová</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>piesková hnedá</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>morská zelená</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>mušľová biela</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>sienská hnedá</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>strieborná</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>nebeská modrá</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>bridlicová modrá</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>bridlicová sivá</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>bridlicová sivá</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>snehobiela</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>jarná zelená</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>oceľová modrá</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>trieslová</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>petrolejová</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>bodliaková</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>paradajková</translation>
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
        <translation>biela</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>dymová biela</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žltá</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>žltozelená</translation>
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
        <translation>Index f.</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Vybrať z obrazovky</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <extracomment>Shown as a tooltip when a pick fails, followed by what went wrong.</extracomment>
        <translation>Vybrať z obrazovky: %1</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopírovať ako</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>CSS name: %1</source>
        <extracomment>A &quot;Copy as&quot; item: the colour&apos;s own CSS name.</extracomment>
        <translation>Názov CSS: %1</translation>
    </message>
    <message>
        <source>CSS name (nearest): %1</source>
        <extracomment>A &quot;Copy as&quot; item: the CSS name nearest the colour, which has none of its own.</extracomment>
        <translation>Názov CSS (najbližší): %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Vložiť farbu</translation>
    </message>
    <message>
        <source>Paste colour: %1</source>
        <extracomment>Shown as a tooltip after a paste, followed by what was clamped or wrong.</extracomment>
        <translation>Vložiť farbu: %1</translation>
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
        <translation>najbližšia: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick colours...</source>
        <translation>Zisťuje sa, či portál pracovného prostredia dokáže vyberať farby...</translation>
    </message>
    <message>
        <source>No desktop portal answers: %1</source>
        <translation>Žiadny portál pracovného prostredia neodpovedá: %1</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its Screenshot version is %1, picking needs %2.</source>
        <translation>Portál pracovného prostredia je na výber farieb príliš starý: jeho verzia Screenshot je %1, výber vyžaduje %2.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Portál pracovného prostredia nedokázal vybrať farbu: %1</translation>
    </message>
    <message>
        <source>The desktop portal answered with no colour.</source>
        <translation>Portál pracovného prostredia nevrátil žiadnu farbu.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>Portál pracovného prostredia nedokázal vybrať farbu.</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Recent</source>
        <extracomment>The context menu&apos;s submenu of the colours that were current last.</extracomment>
        <translation>Nedávne</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Picking from the screen needs an X11 or a Wayland desktop; this one is &quot;%1&quot;.</source>
        <translation>Výber z obrazovky vyžaduje prostredie X11 alebo Wayland; toto je „%1“.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>About Chromik</source>
        <extracomment>Screen readers&apos; name for the framed panel that holds the about box&apos;s texts</extracomment>
        <translation>O programe Chromik</translation>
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
        <translation>Verzia: %1</translation>
    </message>
    <message>
        <source>Made by the team</source>
        <translation>Vytvoril tím</translation>
    </message>
    <message>
        <source>Free to share</source>
        <translation>Voľne šíriteľný</translation>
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
        <translation>Farba</translation>
    </message>
    <message>
        <source>for Win32</source>
        <extracomment>The tooltip of the group of Windows forms: BGR hex and the palette index.</extracomment>
        <translation>pre Win32</translation>
    </message>
    <message>
        <source>HTML (for internet)</source>
        <extracomment>The tooltip of the group of web forms: RGB hex and the R, G, B sliders.</extracomment>
        <translation>HTML (pre internet)</translation>
    </message>
    <message>
        <source>BGR - HEX:</source>
        <translation>BGR - HEX:</translation>
    </message>
    <message>
        <source>Apply BGR - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the BGR hex field</extracomment>
        <translation>Použiť BGR - HEX</translation>
    </message>
    <message>
        <source>Index c.</source>
        <extracomment>The palette index (&quot;c.&quot; for colour).</extracomment>
        <translation>Index f.</translation>
    </message>
    <message>
        <source>Apply Index c.</source>
        <extracomment>Screen readers&apos; name for the tick button beside the colour index field</extracomment>
        <translation>Použiť index farby</translation>
    </message>
    <message>
        <source>RGB - HEX:</source>
        <translation>RGB - HEX:</translation>
    </message>
    <message>
        <source>Apply RGB - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the RGB hex field</extracomment>
        <translation>Použiť RGB - HEX</translation>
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
        <translation>Výber farby &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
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
        <translation>Ukazovateľ drží iný program; skúste to znova.</translation>
    </message>
    <message>
        <source>There is no screen under the pointer.</source>
        <translation>Pod ukazovateľom nie je žiadna obrazovka.</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Obrazovku sa nepodarilo prečítať.</translation>
    </message>
</context>
</TS>
