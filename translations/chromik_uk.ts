<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ColorText</name>
    <message>
        <source>%1 is not a hex colour: after # come only the digits 0 to 9 and A to F.</source>
        <translation>%1 — не шістнадцятковий колір: після # можуть стояти лише цифри від 0 до 9 і літери від A до F.</translation>
    </message>
    <message>
        <source>%1 is not a hex colour: it takes 3, 4, 6 or 8 digits, this one has %2.</source>
        <translation>%1 — не шістнадцятковий колір: потрібно 3, 4, 6 або 8 цифр, а тут їх %2.</translation>
    </message>
    <message>
        <source>%1 is not a COLORREF: it takes one to eight hex digits, 00BBGGRR.</source>
        <translation>%1 — не COLORREF: потрібно від однієї до восьми шістнадцяткових цифр, 00BBGGRR.</translation>
    </message>
    <message>
        <source>%1 is not a colour: the top byte of 00BBGGRR must be 00.</source>
        <translation>%1 — не колір: старший байт 00BBGGRR має бути 00.</translation>
    </message>
    <message>
        <source>%1 is past the last colour index, %2.</source>
        <translation>%1 перевищує останній індекс кольору, %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 — не число.</translation>
    </message>
    <message>
        <source>%1 is out of range: red, green and blue go from 0 to 255, or 0% to 100%.</source>
        <translation>%1 поза діапазоном: червоний, зелений і синій — від 0 до 255 або від 0% до 100%.</translation>
    </message>
    <message>
        <source>%1 does not end with &quot;)&quot;.</source>
        <translation>%1 не закінчується на «)».</translation>
    </message>
    <message>
        <source>%1 does not hold three values, split by commas or blanks, and an optional alpha.</source>
        <translation>%1 не містить трьох значень, розділених комами або пробілами, і необов’язкового альфа-каналу.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value.</source>
        <translation>%1 — не значення альфа-каналу.</translation>
    </message>
    <message>
        <source>%1 is not a colour function: rgb(), rgba(), hsl(), hsla(), QColor() or RGB().</source>
        <translation>%1 — не функція кольору: rgb(), rgba(), hsl(), hsla(), QColor() або RGB().</translation>
    </message>
    <message>
        <source>There is no text to read as a colour.</source>
        <translation>Немає тексту, який можна прочитати як колір.</translation>
    </message>
    <message>
        <source>A text of %1 characters is too long to be a colour.</source>
        <translation>Текст задовгий для кольору (символів: %1).</translation>
    </message>
    <message>
        <source>%1 has no colour of its own: it shows what lies behind.</source>
        <extracomment>&quot;transparent&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 не має власного кольору: крізь нього видно те, що позаду.</translation>
    </message>
    <message>
        <source>%1 is the colour of the text around it, which a pasted text does not have.</source>
        <extracomment>&quot;currentcolor&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>%1 — це колір навколишнього тексту, а вставлений текст його не має.</translation>
    </message>
    <message>
        <source>%1 is not a colour: neither a colour form nor a CSS colour name.</source>
        <translation>%1 — не колір: ні запис кольору, ні назва кольору CSS.</translation>
    </message>
    <message>
        <source>%1 is out of range: clamped to %2, as browsers do.</source>
        <extracomment>A pasted CSS value outside its range, and the end of the range it became.</extracomment>
        <translation>%1 поза діапазоном: обмежено до %2, як це роблять браузери.</translation>
    </message>
    <message>
        <source>%1 is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.</source>
        <extracomment>Units of angle as CSS writes them; keep deg, rad, grad and turn as they are.</extracomment>
        <translation>%1 — не тон: потрібне число градусів або кут у deg, rad, grad чи turn.</translation>
    </message>
    <message>
        <source>%1 is not a percentage: hsl() with commas takes the saturation and the lightness in percent.</source>
        <translation>%1 — не відсоток: hsl() із комами приймає насиченість і світлість у відсотках.</translation>
    </message>
    <message>
        <source>%1 is not a number or a percentage.</source>
        <translation>%1 — не число і не відсоток.</translation>
    </message>
    <message>
        <source>%1 is not an alpha value: a number or a percentage.</source>
        <translation>%1 — не значення альфа-каналу: потрібне число або відсоток.</translation>
    </message>
    <message>
        <source>%1 mixes numbers and percentages, which rgb() with commas does not allow.</source>
        <translation>%1 поєднує числа й відсотки, чого rgb() із комами не дозволяє.</translation>
    </message>
    <message>
        <source>%1 has a blank before its “(”, which CSS does not allow.</source>
        <translation>%1 має пробіл перед «(», чого CSS не дозволяє.</translation>
    </message>
    <message>
        <source>%1 is not read: Chromik reads no function, such as calc(), inside a colour.</source>
        <extracomment>calc() is a CSS function; keep its name as it is.</extracomment>
        <translation>%1 не прочитано: Chromik не читає функцій, як-от calc(), усередині кольору.</translation>
    </message>
    <message>
        <source>%1 is not part of a colour.</source>
        <translation>%1 не є частиною кольору.</translation>
    </message>
    <message>
        <source>%1 follows the closing “)”.</source>
        <translation>%1 стоїть після закривної дужки «)».</translation>
    </message>
    <message>
        <source>%1 does not hold three values and an optional alpha, split all by commas, or by blanks with the alpha after a slash.</source>
        <translation>%1 не містить трьох значень і необов’язкового альфа-каналу, розділених або всі комами, або пробілами, з альфа-каналом після скісної риски.</translation>
    </message>
    <message>
        <source>“none” is a value only where the values are split by blanks.</source>
        <extracomment>&quot;none&quot; is a CSS keyword; keep it as it is.</extracomment>
        <translation>«none» може бути значенням, лише коли значення розділено пробілами.</translation>
    </message>
</context>
<context>
    <name>ContrastDialog</name>
    <message>
        <source>AA, normal text (4.5:1)</source>
        <extracomment>WCAG 2 level AA for normal text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AA, звичайний текст (4.5:1)</translation>
    </message>
    <message>
        <source>AA, large text (3:1)</source>
        <extracomment>WCAG 2 level AA for large text, which needs a ratio of 3:1.</extracomment>
        <translation>AA, великий текст (3:1)</translation>
    </message>
    <message>
        <source>AAA, normal text (7:1)</source>
        <extracomment>WCAG 2 level AAA for normal text, which needs a ratio of 7:1.</extracomment>
        <translation>AAA, звичайний текст (7:1)</translation>
    </message>
    <message>
        <source>AAA, large text (4.5:1)</source>
        <extracomment>WCAG 2 level AAA for large text, which needs a ratio of 4.5:1.</extracomment>
        <translation>AAA, великий текст (4.5:1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>The title of the dialog that checks the contrast of two colours.</extracomment>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Current colour</source>
        <translation>Поточний колір</translation>
    </message>
    <message>
        <source>Second colour</source>
        <translation>Другий колір</translation>
    </message>
    <message>
        <source>Swap</source>
        <extracomment>Exchanges the two colours: the second becomes the current colour.</extracomment>
        <translation>Поміняти</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Takes the second colour from the clipboard.</extracomment>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Вибрати з екрана</translation>
    </message>
    <message>
        <source>Colour dialog…</source>
        <translation>Вибір кольору…</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Коефіцієнт контрастності:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Коефіцієнт контрастності</translation>
    </message>
    <message>
        <source>Sample text, %1 on %2</source>
        <extracomment>A line of text drawn in the first colour on the second, both as #RRGGBB.</extracomment>
        <translation>Зразок тексту, %1 на %2</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>The two colours pass a WCAG 2 level.</extracomment>
        <translation>пройдено</translation>
    </message>
    <message>
        <source>fail</source>
        <extracomment>The two colours fail a WCAG 2 level.</extracomment>
        <translation>не пройдено</translation>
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
        <translation>блакитний Аліси</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>антикварний білий</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>аква</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>аквамариновий</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>лазуровий</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>бежевий</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>бісквітний</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чорний</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>світло-мигдалевий</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синій</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>синьо-фіалковий</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневий</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>колір деревини</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>кадетський синій</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>шартрез</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>шоколадний</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>кораловий</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>волошковий</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>кукурудзяний шовк</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>багряний</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ціан</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>темно-синій</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>темний ціан</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>темний золотарник</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>темно-сірий</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>темно-зелений</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>темно-сірий</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>темний хакі</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>темна маджента</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>темно-оливковий</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>темно-помаранчевий</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>темна орхідея</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>темно-червоний</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>темно-лососевий</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>темна морська зелень</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>темний сланцево-синій</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>темний сланцево-сірий</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>темний сланцево-сірий</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>темно-бірюзовий</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>темно-фіалковий</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>насичений рожевий</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>насичений небесно-блакитний</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>тьмяний сірий</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>тьмяний сірий</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>доджерський синій</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>цегляно-червоний</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>квітковий білий</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>лісовий зелений</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>фуксія</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>гейнсборо</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>примарний білий</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>золотий</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>золотарник</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>сірий</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>зеленувато-жовтий</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>сірий</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>медова роса</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>яскраво-рожевий</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>індійський червоний</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>індиго</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>слонова кістка</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>хакі</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>лавандовий</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>лавандовий рум’янець</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>трав’яний зелений</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>лимонний шифон</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>світло-блакитний</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>світло-кораловий</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>світлий ціан</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>світлий золотарниково-жовтий</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>світло-сірий</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>світло-зелений</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>світло-сірий</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>світло-рожевий</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>світло-лососевий</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>світла морська зелень</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>світлий небесно-блакитний</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>світлий сланцево-сірий</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>світлий сланцево-сірий</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>світлий сталево-синій</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>світло-жовтий</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>лайм</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>лаймово-зелений</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>лляний</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>маджента</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>бордовий</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>середній аквамариновий</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>середній синій</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>середня орхідея</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>середній пурпуровий</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>середня морська зелень</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>середній сланцево-синій</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>середній весняний зелений</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>середній бірюзовий</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>середній фіалково-червоний</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>опівнічний синій</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>м’ятний крем</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>туманна троянда</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>мокасиновий</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>білий навахо</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>морський синій</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>старе мереживо</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>оливковий</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>тьмяно-оливковий</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>помаранчевий</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>помаранчево-червоний</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>орхідея</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>блідий золотарник</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>блідо-зелений</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>блідо-бірюзовий</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>блідий фіалково-червоний</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>збита папая</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>персиковий</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>перу</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>рожевий</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>сливовий</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>пудрово-блакитний</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>пурпуровий</translation>
    </message>
    <message>
        <source>rebeccapurple</source>
        <translation>пурпуровий Ребекки</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червоний</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>рожево-коричневий</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>королівський синій</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>сідельно-коричневий</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>лососевий</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>пісочно-коричневий</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>морська зелень</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>морська мушля</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>сієна</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>сріблястий</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>небесно-блакитний</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>сланцево-синій</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>сланцево-сірий</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>сланцево-сірий</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>сніжний</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>весняний зелений</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>сталево-синій</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>жовтувато-коричневий</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>синьо-зелений</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>будяковий</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>томатний</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>бірюзовий</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фіалковий</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>пшеничний</translation>
    </message>
    <message>
        <source>white</source>
        <translation>білий</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>димчасто-білий</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>жовто-зелений</translation>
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
        <translation>Індекс кольору</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Вибрати з екрана</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <extracomment>Shown as a tooltip when a pick fails, followed by what went wrong.</extracomment>
        <translation>Вибрати з екрана: %1</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Копіювати як</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>CSS name: %1</source>
        <extracomment>A &quot;Copy as&quot; item: the colour&apos;s own CSS name.</extracomment>
        <translation>Назва CSS: %1</translation>
    </message>
    <message>
        <source>CSS name (nearest): %1</source>
        <extracomment>A &quot;Copy as&quot; item: the CSS name nearest the colour, which has none of its own.</extracomment>
        <translation>Назва CSS (найближча): %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Вставити колір</translation>
    </message>
    <message>
        <source>Paste colour: %1</source>
        <extracomment>Shown as a tooltip after a paste, followed by what was clamped or wrong.</extracomment>
        <translation>Вставити колір: %1</translation>
    </message>
</context>
<context>
    <name>Magnifier</name>
    <message>
        <source>Magnifier</source>
        <extracomment>The small window that shows the pixels around the pointer enlarged while picking.</extracomment>
        <translation>Лупа</translation>
    </message>
</context>
<context>
    <name>NearestCssName</name>
    <message>
        <source>nearest: %1</source>
        <extracomment>A CSS colour name near the colour shown, not its own; %1 is the name.</extracomment>
        <translation>найближчий: %1</translation>
    </message>
</context>
<context>
    <name>PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick colours...</source>
        <translation>Запит до порталу робочого столу, чи може він вибирати кольори...</translation>
    </message>
    <message>
        <source>No desktop portal answers: %1</source>
        <translation>Портал робочого столу не відповідає: %1</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its Screenshot version is %1, picking needs %2.</source>
        <translation>Портал робочого столу застарий для вибору кольорів: його версія Screenshot — %1, а потрібна %2.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1</source>
        <translation>Порталу робочого столу не вдалося вибрати колір: %1</translation>
    </message>
    <message>
        <source>The desktop portal answered with no colour.</source>
        <translation>Портал робочого столу не повернув кольору.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>Порталу робочого столу не вдалося вибрати колір.</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Recent</source>
        <extracomment>The context menu&apos;s submenu of the colours that were current last.</extracomment>
        <translation>Недавні</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Picking from the screen needs an X11 or a Wayland desktop; this one is &quot;%1&quot;.</source>
        <translation>Для вибору кольору з екрана потрібен робочий стіл X11 або Wayland; цей — «%1».</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>About Chromik</source>
        <extracomment>Screen readers&apos; name for the framed panel that holds the about box&apos;s texts</extracomment>
        <translation>Про Chromik</translation>
    </message>
    <message>
        <source>Program icon</source>
        <extracomment>Screen readers&apos; name for the program&apos;s icon in the about box</extracomment>
        <translation>Значок програми</translation>
    </message>
    <message>
        <source>Product Name: Chromik</source>
        <translation>Програма: Chromik</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версія: %1</translation>
    </message>
    <message>
        <source>Made by the team</source>
        <translation>Зробила команда</translation>
    </message>
    <message>
        <source>Free to share</source>
        <translation>Можна ділитися</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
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
        <translation>Колір</translation>
    </message>
    <message>
        <source>for Win32</source>
        <extracomment>The tooltip of the group of Windows forms: BGR hex and the palette index.</extracomment>
        <translation>для Win32</translation>
    </message>
    <message>
        <source>HTML (for internet)</source>
        <extracomment>The tooltip of the group of web forms: RGB hex and the R, G, B sliders.</extracomment>
        <translation>HTML (для інтернету)</translation>
    </message>
    <message>
        <source>BGR - HEX:</source>
        <translation>BGR - HEX:</translation>
    </message>
    <message>
        <source>Apply BGR - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the BGR hex field</extracomment>
        <translation>Застосувати BGR - HEX</translation>
    </message>
    <message>
        <source>Index c.</source>
        <extracomment>The palette index (&quot;c.&quot; for colour).</extracomment>
        <translation>Індекс</translation>
    </message>
    <message>
        <source>Apply Index c.</source>
        <extracomment>Screen readers&apos; name for the tick button beside the colour index field</extracomment>
        <translation>Застосувати індекс кольору</translation>
    </message>
    <message>
        <source>RGB - HEX:</source>
        <translation>RGB - HEX:</translation>
    </message>
    <message>
        <source>Apply RGB - HEX</source>
        <extracomment>Screen readers&apos; name for the tick button beside the RGB hex field</extracomment>
        <translation>Застосувати RGB - HEX</translation>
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
        <translation>Вибір кольору &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Contrast…</source>
        <extracomment>The context menu&apos;s item that opens the dialog checking the colour&apos;s contrast.</extracomment>
        <translation>Контраст…</translation>
    </message>
</context>
<context>
    <name>X11ScreenPicker</name>
    <message>
        <source>Another program holds the pointer; try again.</source>
        <translation>Вказівник захопила інша програма; спробуйте ще раз.</translation>
    </message>
    <message>
        <source>There is no screen under the pointer.</source>
        <translation>Під вказівником немає екрана.</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Не вдалося прочитати екран.</translation>
    </message>
</context>
</TS>
