<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ColorText</name>
    <message>
        <source>%1 is not a hex colour: after # come only the digits 0 to 9 and A to F.</source>
        <translation>%1 is not a hex colour: after # come only the digits 0 to 9 and A to F.</translation>
    </message>
    <message>
        <source>%1 is not a hex colour: it takes 3, 4, 6 or 8 digits, this one has %2.</source>
        <translation>%1 is not a hex colour: it takes 3, 4, 6 or 8 digits, this one has %2.</translation>
    </message>
    <message>
        <source>%1 is not a COLORREF: it takes one to eight hex digits, 00BBGGRR.</source>
        <translation>%1 is not a COLORREF: it takes one to eight hex digits, 00BBGGRR.</translation>
    </message>
    <message>
        <source>%1 is not a colour: the top byte of 00BBGGRR must be 00.</source>
        <translation>%1 is not a colour: the top byte of 00BBGGRR must be 00.</translation>
    </message>
    <message>
        <source>%1 is past the last colour index, %2.</source>
        <translation>%1 is past the last colour index, %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>%1 is out of range: red, green and blue go from 0 to 255, or 0% to 100%.</source>
        <translation>%1 is out of range: red, green and blue go from 0 to 255, or 0% to 100%.</translation>
    </message>
    <message>
        <source>%1 does not end with &quot;)&quot;.</source>
        <translation>%1 does not end with &quot;)&quot;.</translation>
    </message>
    <message>
        <source>%1 does not hold three values, split by commas or blanks, and an optional alpha.</source>
        <translation>%1 does not hold three values, split by commas or blanks, and an optional alpha.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value.</source>
        <translation>%1 is not an alpha value.</translation>
    </message>
    <message>
        <source>%1 is not a colour function: rgb(), rgba(), hsl(), hsla(), QColor() or RGB().</source>
        <translation>%1 is not a colour function: rgb(), rgba(), hsl(), hsla(), QColor() or RGB().</translation>
    </message>
    <message>
        <source>There is no text to read as a colour.</source>
        <translation>There is no text to read as a colour.</translation>
    </message>
    <message>
        <source>A text of %1 characters is too long to be a colour.</source>
        <translation>A text of %1 characters is too long to be a colour.</translation>
    </message>
    <message>
        <source>%1 has no colour of its own: it shows what lies behind.</source>
        <extracomment>&quot;transparent&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 has no colour of its own: it shows what lies behind.</translation>
    </message>
    <message>
        <source>%1 is the colour of the text around it, which a pasted text does not have.</source>
        <extracomment>&quot;currentcolor&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 is the colour of the text around it, which a pasted text does not have.</translation>
    </message>
    <message>
        <source>%1 is not a colour: neither a colour form nor a CSS colour name.</source>
        <translation>%1 is not a colour: neither a colour form nor a CSS colour name.</translation>
    </message>
    <message>
        <source>%1 is out of range: clamped to %2, as browsers do.</source>
        <extracomment>A pasted CSS value outside its range, and the end of the range it became.</extracomment>
        <translation>%1 is out of range: clamped to %2, as browsers do.</translation>
    </message>
    <message>
        <source>%1 is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.</source>
        <extracomment>Units of angle as CSS writes them; keep deg, rad, grad and turn as they are.</extracomment>
        <translation>%1 is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.</translation>
    </message>
    <message>
        <source>%1 is not a percentage: hsl() with commas takes the saturation and the lightness in percent.</source>
        <translation>%1 is not a percentage: hsl() with commas takes the saturation and the lightness in percent.</translation>
    </message>
    <message>
        <source>%1 is not a number or a percentage.</source>
        <translation>%1 is not a number or a percentage.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value: a number or a percentage.</source>
        <translation>%1 is not an alpha value: a number or a percentage.</translation>
    </message>
    <message>
        <source>%1 mixes numbers and percentages, which rgb() with commas does not allow.</source>
        <translation>%1 mixes numbers and percentages, which rgb() with commas does not allow.</translation>
    </message>
    <message>
        <source>%1 has a blank before its “(”, which CSS does not allow.</source>
        <translation>%1 has a blank before its “(”, which CSS does not allow.</translation>
    </message>
    <message>
        <source>%1 is not read: Chromik reads no function, such as calc(), inside a colour.</source>
        <extracomment>calc() is a CSS function; keep its name as it is.</extracomment>
        <translation>%1 is not read: Chromik reads no function, such as calc(), inside a colour.</translation>
    </message>
    <message>
        <source>%1 is not part of a colour.</source>
        <translation>%1 is not part of a colour.</translation>
    </message>
    <message>
        <source>%1 follows the closing “)”.</source>
        <translation>%1 follows the closing “)”.</translation>
    </message>
    <message>
        <source>%1 does not hold three values and an optional alpha, split all by commas, or by blanks with the alpha after a slash.</source>
        <translation>%1 does not hold three values and an optional alpha, split all by commas, or by blanks with the alpha after a slash.</translation>
    </message>
    <message>
        <source>“none” is a value only where the values are split by blanks.</source>
        <extracomment>&quot;none&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>“none” is a value only where the values are split by blanks.</translation>
    </message>
</context>
<context>
    <name>ContrastDialog</name>
    <message>
        <source>AA, normal text (4.5:1)</source>
        <extracomment>WCAG 2 level AA for normal text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AA, normal text (4.5:1)</translation>
    </message>
    <message>
        <source>AA, large text (3:1)</source>
        <extracomment>WCAG 2 level AA for large text, which needs a ratio of 3:1.</extracomment>
        <translation>AA, large text (3:1)</translation>
    </message>
    <message>
        <source>AAA, normal text (7:1)</source>
        <extracomment>WCAG 2 level AAA for normal text, which needs a ratio of 7:1.</extracomment>
        <translation>AAA, normal text (7:1)</translation>
    </message>
    <message>
        <source>AAA, large text (4.5:1)</source>
        <extracomment>WCAG 2 level AAA for large text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AAA, large text (4.5:1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>The title of the dialog that checks the contrast of two colours.</extracomment>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Current colour</source>
        <translation>Current colour</translation>
    </message>
    <message>
        <source>Second colour</source>
        <translation>Second colour</translation>
    </message>
    <message>
        <source>Swap</source>
        <extracomment>Exchanges the two colours: the second becomes the current colour.</extracomment>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Takes the second colour from the clipboard.</extracomment>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Pick from screen</translation>
    </message>
    <message>
        <source>Colour dialog…</source>
        <translation>Colour dialog…</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Contrast ratio:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Contrast ratio</translation>
    </message>
    <message>
        <source>Sample text, %1 on %2</source>
        <extracomment>A line of text drawn in the first colour on the second, both as #RRGGBB.</extracomment>
        <translation>Sample text, %1 on %2</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>The two colours pass a WCAG 2 level.</extracomment>
        <translation>pass</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>The two colours fail a WCAG 2 level.</extracomment>
        <translation>fail</translation>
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
        <translation>alice blue</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>antique white</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>aqua</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aquamarine</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azure</translation>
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
        <translation>black</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>blanched almond</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>blue violet</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>burly wood</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>cadet blue</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>chocolate</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>coral</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>cornflower blue</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>corn silk</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>crimson</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>dark blue</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>dark cyan</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>dark goldenrod</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>dark gray</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>dark khaki</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>dark magenta</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>dark olive green</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>dark orange</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>dark orchid</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>dark red</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>dark salmon</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>dark sea green</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>dark slate blue</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>dark slate gray</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>dark slate grey</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>dark turquoise</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>dark violet</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>deep pink</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>deep sky blue</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>dim gray</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>dim grey</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>dodger blue</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>fire brick</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>floral white</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>forest green</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gainsboro</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>ghost white</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>gold</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>goldenrod</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>green yellow</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>honeydew</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>hot pink</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>indian red</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>ivory</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>khaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavender</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>lavender blush</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>lawn green</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>lemon chiffon</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>light coral</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>light cyan</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>light goldenrod yellow</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>light gray</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>light pink</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>light salmon</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>light sea green</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>light sky blue</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>light slate gray</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>light slate grey</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>light steel blue</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>light yellow</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>lime</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>lime green</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>linen</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>medium aquamarine</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>medium blue</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>medium orchid</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>medium purple</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>medium sea green</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>medium slate blue</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>medium spring green</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>medium turquoise</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>medium violet red</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>midnight blue</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>mint cream</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>misty rose</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>moccasin</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>navajo white</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>navy</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>old lace</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>olive drab</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>orange red</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchid</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>pale goldenrod</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>pale green</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>pale turquoise</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>pale violet red</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>papaya whip</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>peach puff</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>peru</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>plum</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>powder blue</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>rebecca purple</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>rosy brown</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>royal blue</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>saddle brown</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmon</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>sandy brown</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>sea green</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>seashell</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>sienna</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>sky blue</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>slate blue</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>slate gray</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>slate grey</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>snow</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>spring green</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>steel blue</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>thistle</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomato</translation>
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
        <translation>wheat</translation>
    </message>
    <message>
        <source>white</source>
        <translation>white</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>white smoke</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>yellow green</translation>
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
        <translation>Pick from screen</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <extracomment>Shown as a tooltip when a pick fails, followed by what went wrong.</extracomment>
        <translation>Pick from screen: %1</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copy as</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>CSS name: %1</source>
        <extracomment>A &quot;Copy as&quot; item: the colour&apos;s own CSS name.</extracomment>
        <translation>CSS name: %1</translation>
    </message>
    <message>
        <source>CSS name (nearest): %1</source>
        <extracomment>A &quot;Copy as&quot; item: the CSS name nearest the colour, which has none of its own.</extracomment>
        <translation>CSS name (nearest): %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Paste colour</translation>
    </message>
    <message>
        <source>Paste colour: %1</source>
        <extracomment>Shown as a tooltip after a paste, followed by what was clamped or wrong.</extracomment>
        <translation>Paste colour: %1</translation>
    </message>
</context>
<context>
    <name>Magnifier</name>
    <message>
        <source>Magnifier</source>
        <extracomment>The small window that shows the pixels around the pointer enlarged while picking.</extracomment>
        <translation>Magnifier</translation>
    </message>
</context>
<context>
    <name>NearestCssName</name>
    <message>
        <source>nearest: %1</source>
        <extracomment>A CSS colour name near the colour shown, not its own; %1 is the name.</extracomment>
        <translation>nearest: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick colours...</source>
        <translation>Asking the desktop portal whether it can pick colours...</translation>
    </message>
    <message>
        <source>No desktop portal answers: %1</source>
        <translation>No desktop portal answers: %1</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its Screenshot version is %1, picking needs %2.</source>
        <translation>The desktop portal is too old to pick colours: its Screenshot version is %1, picking needs %2.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>The desktop portal could not pick a colour: %1</translation>
    </message>
    <message>
        <source>The desktop portal answered with no colour.</source>
        <translation>The desktop portal answered with no colour.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>The desktop portal could not pick a colour.</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Recent</source>
        <extracomment>The context menu&apos;s submenu of the colours that were current last.</extracomment>
        <translation>Recent</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Picking from the screen needs an X11 or a Wayland desktop; this one is &quot;%1&quot;.</source>
        <translation>Picking from the screen needs an X11 or a Wayland desktop; this one is &quot;%1&quot;.</translation>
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
        <translation>About Chromik</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Screen readers&apos; name for the program&apos;s icon in the about box</extracomment>
        <translation>Program icon</translation>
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
        <translation>Colour</translation>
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
        <translation>Apply BGR - HEX</translation>
    </message>
    <message>
        <source>Index c.</source>
        <extracomment>The palette index (&quot;c.&quot; for colour).</extracomment>
        <translation>Index c.</translation>
    </message>
    <message>
        <source>Apply Index c.</source>
        <extracomment>Screen readers&apos; name for the tick button beside the colour index field</extracomment>
        <translation>Apply Index c.</translation>
    </message>
    <message>
        <source>RGB - HEX:</source>
        <translation>RGB - HEX:</translation>
    </message>
    <message>
        <source>Apply RGB - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the RGB hex field</extracomment>
        <translation>Apply RGB - HEX</translation>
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
        <translation>Contrast…</translation>
    </message>
</context>
<context>
    <name>X11ScreenPicker</name>
    <message>
        <source>Another program holds the pointer; try again.</source>
        <translation>Another program holds the pointer; try again.</translation>
    </message>
    <message>
        <source>There is no screen under the pointer.</source>
        <translation>There is no screen under the pointer.</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>The screen could not be read.</translation>
    </message>
</context>
</TS>
