<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColorText</name>
    <message>
        <source>%1 is not a hex colour: after # come only the digits 0 to 9 and A to F.</source>
        <translation>%1 no es un color hexadecimal: tras # solo pueden ir los dígitos del 0 al 9 y de la A a la F.</translation>
    </message>
    <message>
        <source>%1 is not a hex colour: it takes 3, 4, 6 or 8 digits, this one has %2.</source>
        <translation>%1 no es un color hexadecimal: lleva 3, 4, 6 u 8 dígitos y este tiene %2.</translation>
    </message>
    <message>
        <source>%1 is not a COLORREF: it takes one to eight hex digits, 00BBGGRR.</source>
        <translation>%1 no es un COLORREF: lleva de uno a ocho dígitos hexadecimales, 00BBGGRR.</translation>
    </message>
    <message>
        <source>%1 is not a colour: the top byte of 00BBGGRR must be 00.</source>
        <translation>%1 no es un color: el byte superior de 00BBGGRR debe ser 00.</translation>
    </message>
    <message>
        <source>%1 is past the last colour index, %2.</source>
        <translation>%1 supera el último índice de color, %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 no es un número.</translation>
    </message>
    <message>
        <source>%1 is out of range: red, green and blue go from 0 to 255, or 0% to 100%.</source>
        <translation>%1 está fuera de rango: el rojo, el verde y el azul van de 0 a 255, o de 0% a 100%.</translation>
    </message>
    <message>
        <source>%1 does not end with &quot;)&quot;.</source>
        <translation>%1 no termina en &quot;)&quot;.</translation>
    </message>
    <message>
        <source>%1 does not hold three values, split by commas or blanks, and an optional alpha.</source>
        <translation>%1 no contiene tres valores, separados por comas o espacios, y un alfa opcional.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value.</source>
        <translation>%1 no es un valor alfa.</translation>
    </message>
    <message>
        <source>%1 is not a colour function: rgb(), rgba(), hsl(), hsla(), QColor() or RGB().</source>
        <translation>%1 no es una función de color: rgb(), rgba(), hsl(), hsla(), QColor() o RGB().</translation>
    </message>
    <message>
        <source>There is no text to read as a colour.</source>
        <translation>No hay ningún texto que leer como color.</translation>
    </message>
    <message>
        <source>A text of %1 characters is too long to be a colour.</source>
        <translation>Un texto de %1 caracteres es demasiado largo para ser un color.</translation>
    </message>
    <message>
        <source>%1 has no colour of its own: it shows what lies behind.</source>
        <extracomment>&quot;transparent&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 no tiene color propio: muestra lo que hay detrás.</translation>
    </message>
    <message>
        <source>%1 is the colour of the text around it, which a pasted text does not have.</source>
        <extracomment>&quot;currentcolor&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 es el color del texto que lo rodea, y un texto pegado no lo tiene.</translation>
    </message>
    <message>
        <source>%1 is not a colour: neither a colour form nor a CSS colour name.</source>
        <translation>%1 no es un color: ni una notación de color ni un nombre de color CSS.</translation>
    </message>
    <message>
        <source>%1 is out of range: clamped to %2, as browsers do.</source>
        <extracomment>A pasted CSS value outside its range, and the end of the range it became.</extracomment>
        <translation>%1 está fuera de rango: se limita a %2, como hacen los navegadores.</translation>
    </message>
    <message>
        <source>%1 is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.</source>
        <extracomment>Units of angle as CSS writes them; keep deg, rad, grad and turn as they are.</extracomment>
        <translation>%1 no es un tono: debe ser un número de grados o un ángulo en deg, rad, grad o turn.</translation>
    </message>
    <message>
        <source>%1 is not a percentage: hsl() with commas takes the saturation and the lightness in percent.</source>
        <translation>%1 no es un porcentaje: hsl() con comas toma la saturación y la luminosidad en porcentaje.</translation>
    </message>
    <message>
        <source>%1 is not a number or a percentage.</source>
        <translation>%1 no es un número ni un porcentaje.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value: a number or a percentage.</source>
        <translation>%1 no es un valor alfa: debe ser un número o un porcentaje.</translation>
    </message>
    <message>
        <source>%1 mixes numbers and percentages, which rgb() with commas does not allow.</source>
        <translation>%1 mezcla números y porcentajes, algo que rgb() con comas no permite.</translation>
    </message>
    <message>
        <source>%1 has a blank before its “(”, which CSS does not allow.</source>
        <translation>%1 tiene un espacio antes de su “(”, algo que CSS no permite.</translation>
    </message>
    <message>
        <source>%1 is not read: Chromik reads no function, such as calc(), inside a colour.</source>
        <extracomment>calc() is a CSS function; keep its name as it is.</extracomment>
        <translation>%1 no se lee: Chromik no lee funciones, como calc(), dentro de un color.</translation>
    </message>
    <message>
        <source>%1 is not part of a colour.</source>
        <translation>%1 no forma parte de un color.</translation>
    </message>
    <message>
        <source>%1 follows the closing “)”.</source>
        <translation>%1 va después del “)” de cierre.</translation>
    </message>
    <message>
        <source>%1 does not hold three values and an optional alpha, split all by commas, or by blanks with the alpha after a slash.</source>
        <translation>%1 no contiene tres valores y un alfa opcional, todos separados por comas, o por espacios con el alfa tras una barra.</translation>
    </message>
    <message>
        <source>“none” is a value only where the values are split by blanks.</source>
        <extracomment>&quot;none&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>“none” solo es un valor cuando los valores se separan con espacios.</translation>
    </message>
</context>
<context>
    <name>ContrastDialog</name>
    <message>
        <source>AA, normal text (4.5:1)</source>
        <extracomment>WCAG 2 level AA for normal text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AA, texto normal (4.5:1)</translation>
    </message>
    <message>
        <source>AA, large text (3:1)</source>
        <extracomment>WCAG 2 level AA for large text, which needs a ratio of 3:1.</extracomment>
        <translation>AA, texto grande (3:1)</translation>
    </message>
    <message>
        <source>AAA, normal text (7:1)</source>
        <extracomment>WCAG 2 level AAA for normal text, which needs a ratio of 7:1.</extracomment>
        <translation>AAA, texto normal (7:1)</translation>
    </message>
    <message>
        <source>AAA, large text (4.5:1)</source>
        <extracomment>WCAG 2 level AAA for large text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AAA, texto grande (4.5:1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>The title of the dialog that checks the contrast of two colours.</extracomment>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Current colour</source>
        <translation>Color actual</translation>
    </message>
    <message>
        <source>Second colour</source>
        <translation>Segundo color</translation>
    </message>
    <message>
        <source>Swap</source>
        <extracomment>Exchanges the two colours: the second becomes the current colour.</extracomment>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Takes the second colour from the clipboard.</extracomment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Colour dialog…</source>
        <translation>Diálogo de color…</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Relación de contraste:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Relación de contraste</translation>
    </message>
    <message>
        <source>Sample text, %1 on %2</source>
        <extracomment>A line of text drawn in the first colour on the second, both as #RRGGBB.</extracomment>
        <translation>Texto de muestra, %1 sobre %2</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>The two colours pass a WCAG 2 level.</extracomment>
        <translation>cumple</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>The two colours fail a WCAG 2 level.</extracomment>
        <translation>no cumple</translation>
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
        <translation>azul Alicia</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>blanco antiguo</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>agua</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aguamarina</translation>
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
        <translation>bizcocho</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>almendra blanqueada</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>violeta azulado</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>madera rústica</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>azul cadete</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>verde chartreuse</translation>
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
        <translation>azul aciano</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>seda de maíz</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>carmesí</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>cian oscuro</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>vara de oro oscuro</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>caqui oscuro</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>magenta oscuro</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>verde oliva oscuro</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>naranja oscuro</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>orquídea oscuro</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>salmón oscuro</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>verde mar oscuro</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>azul pizarra oscuro</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>gris pizarra oscuro</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>gris pizarra oscuro</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>turquesa oscuro</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>violeta oscuro</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>azul cielo intenso</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>gris tenue</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>gris tenue</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>azul Dodger</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>rojo ladrillo</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>blanco floral</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>verde bosque</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gris Gainsboro</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>blanco fantasma</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dorado</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>vara de oro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>amarillo verdoso</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>rocío de miel</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rosa fuerte</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>rojo indio</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>índigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>marfil</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>caqui</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>lavanda rosado</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>verde césped</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>crema de limón</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>coral claro</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>amarillo vara de oro claro</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>salmón claro</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>verde mar claro</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>azul cielo claro</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>gris pizarra claro</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>gris pizarra claro</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>azul acero claro</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>lima</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lino</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>aguamarina medio</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>azul medio</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>orquídea medio</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>púrpura medio</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>verde mar medio</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>azul pizarra medio</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>verde primavera medio</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>turquesa medio</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>rojo violeta medio</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>azul medianoche</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>crema de menta</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rosa brumoso</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mocasín</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>blanco navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>encaje antiguo</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>verde oliva pardo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rojo anaranjado</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orquídea</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>vara de oro pálido</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>turquesa pálido</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>rojo violeta pálido</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>crema de papaya</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>melocotón</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>Perú</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>ciruela</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>azul empolvado</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>púrpura Rebecca</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>marrón rosado</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>azul real</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>marrón cuero</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmón</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>marrón arena</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>verde mar</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>concha marina</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>azul pizarra</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>gris pizarra</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>gris pizarra</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>nieve</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>azul acero</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tostado</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>cardo</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>trigo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>humo blanco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>verde amarillento</translation>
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
        <translation>Índice</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <extracomment>Shown as a tooltip when a pick fails, followed by what went wrong.</extracomment>
        <translation>Tomar de la pantalla: %1</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>CSS name: %1</source>
        <extracomment>A &quot;Copy as&quot; item: the colour&apos;s own CSS name.</extracomment>
        <translation>Nombre CSS: %1</translation>
    </message>
    <message>
        <source>CSS name (nearest): %1</source>
        <extracomment>A &quot;Copy as&quot; item: the CSS name nearest the colour, which has none of its own.</extracomment>
        <translation>Nombre CSS (más cercano): %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Pegar color</translation>
    </message>
    <message>
        <source>Paste colour: %1</source>
        <extracomment>Shown as a tooltip after a paste, followed by what was clamped or wrong.</extracomment>
        <translation>Pegar color: %1</translation>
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
        <translation>más cercano: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick colours...</source>
        <translation>Preguntando al portal del escritorio si puede tomar colores...</translation>
    </message>
    <message>
        <source>No desktop portal answers: %1</source>
        <translation>Ningún portal del escritorio responde: %1</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its Screenshot version is %1, picking needs %2.</source>
        <translation>El portal del escritorio es demasiado antiguo para tomar colores: su versión de Screenshot es %1 y se necesita la %2.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>El portal del escritorio no pudo tomar un color: %1</translation>
    </message>
    <message>
        <source>The desktop portal answered with no colour.</source>
        <translation>El portal del escritorio respondió sin ningún color.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>El portal del escritorio no pudo tomar un color.</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Recent</source>
        <extracomment>The context menu&apos;s submenu of the colours that were current last.</extracomment>
        <translation>Recientes</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Picking from the screen needs an X11 or a Wayland desktop; this one is &quot;%1&quot;.</source>
        <translation>Para tomar colores de la pantalla se necesita un escritorio X11 o Wayland; este es &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Chromik</source>
        <extracomment>Screen readers&apos; name for the framed panel that holds the about box&apos;s texts</extracomment>
        <translation>Acerca de Chromik</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Screen readers&apos; name for the program&apos;s icon in the about box</extracomment>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Product Name: Chromik</source>
        <translation>Producto: Chromik</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Made by the team</source>
        <translation>Hecho por el equipo</translation>
    </message>
    <message>
        <source>Free to share</source>
        <translation>Distribución libre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Color</translation>
    </message>
    <message>
        <source>for Win32</source>
        <extracomment>The tooltip of the group of Windows forms: BGR hex and the palette index.</extracomment>
        <translation>para Win32</translation>
    </message>
    <message>
        <source>HTML (for internet)</source>
        <extracomment>The tooltip of the group of web forms: RGB hex and the R, G, B sliders.</extracomment>
        <translation>HTML (para internet)</translation>
    </message>
    <message>
        <source>BGR - HEX:</source>
        <translation>BGR - HEX:</translation>
    </message>
    <message>
        <source>Apply BGR - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the BGR hex field</extracomment>
        <translation>Aplicar BGR - HEX</translation>
    </message>
    <message>
        <source>Index c.</source>
        <extracomment>The palette index (&quot;c.&quot; for colour).</extracomment>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Apply Index c.</source>
        <extracomment>Screen readers&apos; name for the tick button beside the colour index field</extracomment>
        <translation>Aplicar índice de color</translation>
    </message>
    <message>
        <source>RGB - HEX:</source>
        <translation>RGB - HEX:</translation>
    </message>
    <message>
        <source>Apply RGB - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the RGB hex field</extracomment>
        <translation>Aplicar RGB - HEX</translation>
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
        <translation>Diálogo de color &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Otro programa tiene capturado el puntero; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There is no screen under the pointer.</source>
        <translation>No hay ninguna pantalla bajo el puntero.</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>No se pudo leer la pantalla.</translation>
    </message>
</context>
</TS>
