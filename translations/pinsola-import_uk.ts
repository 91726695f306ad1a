<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Перетворює зображення (PNG, JPEG, GIF, BMP, WebP, TIFF), малюнки SVG і сторінки PDF на чисті
чорно-білі шаблони для Pinsola, по одному 24-бітному растровому зображенню на кожне зображення
чи сторінку, записані в теку шаблонів Pinsola. Наявні шаблони лишаються, якщо не задано --force.

Вхідні файли понад 256 МБ, зображення понад 64 мегапікселі й PDF понад 500 сторінок відхиляються,
як і малюнки SVG, яким для малювання потрібно більше пам’яті чи часу, ніж сторінці.
Код виходу: 0, якщо всі вхідні файли дали шаблони, 1, якщо якийсь не вдався, 2 — неправильний виклик.</translation>
    </message>
    <message>
        <source>Write the templates into &lt;folder&gt; instead of Pinsola&apos;s.</source>
        <translation>Записати шаблони в &lt;folder&gt; замість теки Pinsola.</translation>
    </message>
    <message>
        <source>Size the templates for a &lt;W&gt;x&lt;H&gt; drawing area instead of the one Pinsola lays out on this screen.</source>
        <translation>Підібрати розмір шаблонів під область малювання &lt;W&gt;x&lt;H&gt; замість тієї, яку Pinsola розмічає на цьому екрані.</translation>
    </message>
    <message>
        <source>Convert only these PDF pages, e.g. 1,3-5.</source>
        <translation>Перетворити лише ці сторінки PDF, напр. 1,3-5.</translation>
    </message>
    <message>
        <source>Replace existing templates.</source>
        <translation>Замінити наявні шаблони.</translation>
    </message>
    <message>
        <source>Keep the whole page instead of trimming the white around the drawing.</source>
        <translation>Залишити всю сторінку, а не обрізати біле поле навколо малюнка.</translation>
    </message>
    <message>
        <source>Grey level (0-255) at or below which the page counts as ink, instead of finding it.</source>
        <translation>Рівень сірого (0-255), за якого й нижче сторінка вважається чорнилом, замість автоматичного визначення.</translation>
    </message>
    <message>
        <source>Remove specks of ink and enclosed white islands that fit in an &lt;N&gt;-pixel square (default 2).</source>
        <translation>Прибрати цятки чорнила й замкнені білі острівці, що вміщаються в квадрат зі стороною &lt;N&gt; пікселів (типово 2).</translation>
    </message>
    <message>
        <source>Bridge breaks in outlines up to &lt;N&gt; pixels (default 2).</source>
        <translation>Закрити розриви в контурах завширшки до &lt;N&gt; пікселів (типово 2).</translation>
    </message>
    <message>
        <source>Make every line at least &lt;N&gt; pixels wide (default 2).</source>
        <translation>Зробити кожну лінію завтовшки щонайменше &lt;N&gt; пікселів (типово 2).</translation>
    </message>
    <message>
        <source>Take a photo as it is instead of finding the sheet of paper in it and straightening it.</source>
        <translation>Брати фото як є, не шукаючи на ньому аркуш паперу й не вирівнюючи його.</translation>
    </message>
    <message>
        <source>Show the outcome in a window instead of on the terminal.</source>
        <translation>Показати результат у вікні, а не в терміналі.</translation>
    </message>
    <message>
        <source>--%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 потребує цілого числа від %2 до %3, а не &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--size wants WxH, each side from %1 to %2 pixels and at most %3 megapixels, not &apos;%4&apos;</source>
        <translation>--size потребує WxH, кожна сторона від %1 до %2 пікселів, разом не більше %3 Мп, а не &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--pages wants page numbers and ranges such as 1,3-5, not &apos;%1&apos;</source>
        <translation>--pages потребує номерів сторінок і діапазонів, як-от 1,3-5, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Показати параметри й вийти.</translation>
    </message>
    <message>
        <source>Pictures, SVG drawings or PDF documents.</source>
        <translation>Зображення, малюнки SVG або документи PDF.</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>немає вхідних файлів</translation>
    </message>
</context>
<context>
    <name>EmbeddedPictures</name>
    <message>
        <source>is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 megapixels</source>
        <extracomment>%1 x %2 is the embedded picture&apos;s size, %3 the limit in megapixels.</extracomment>
        <translation>завеликий розмір: усередині є зображення %1 x %2 пікселів, обмеження — %3 Мп</translation>
    </message>
</context>
<context>
    <name>ImportError</name>
    <message>
        <source>the page is blank: no drawing found</source>
        <translation>сторінка порожня: малюнка не знайдено</translation>
    </message>
    <message>
        <source>has no page %1: it has %2</source>
        <translation>немає сторінки %1: усього сторінок — %2</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>не вміщається в пам’ять</translation>
    </message>
    <message>
        <source>%1 page %2</source>
        <translation>%1, сторінка %2</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>сторінка %1: </translation>
    </message>
    <message>
        <source>%1%2 already exists, skipped (--force replaces it)</source>
        <translation>%1%2 вже існує, пропущено (--force замінює його)</translation>
    </message>
    <message>
        <source>%1looks like a photo, not a line drawing: the template may be poor</source>
        <translation>%1схоже на фото, а не на контурний малюнок: шаблон може вийти неякісним</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>не вдалося записати %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>такого файлу немає</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не вдається прочитати: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation>це не звичайний файл (пристрій, канал або сокет)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>порожній файл</translation>
    </message>
    <message>
        <source>is too large: over %1 MB</source>
        <translation>завеликий розмір: понад %1 МБ</translation>
    </message>
    <message>
        <source>is encrypted: a PDF with a password cannot be read</source>
        <translation>зашифровано: PDF із паролем прочитати не можна</translation>
    </message>
    <message>
        <source>cannot be decoded: not a valid PDF document</source>
        <translation>не вдається декодувати: це не коректний документ PDF</translation>
    </message>
    <message>
        <source>is empty: the document has no pages</source>
        <translation>порожній документ: у ньому немає сторінок</translation>
    </message>
    <message>
        <source>is too large: %1 pages, the limit is %2</source>
        <translation>забагато сторінок: %1, обмеження — %2</translation>
    </message>
    <message>
        <source>is empty: the page has no size</source>
        <translation>порожня сторінка: її розмір не задано</translation>
    </message>
    <message>
        <source>cannot be decoded: the page could not be drawn</source>
        <translation>не вдається декодувати: сторінку не вдалося намалювати</translation>
    </message>
    <message>
        <source>is too large: %1 x %2 pixels, the limit is %3 megapixels</source>
        <translation>завеликий розмір: %1 x %2 пікселів, обмеження — %3 Мп</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>не вдається декодувати: %1</translation>
    </message>
    <message>
        <source>is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</source>
        <translation>це не малюнок, рисунок SVG чи PDF, які цей інструмент уміє прочитати (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)</translation>
    </message>
</context>
<context>
    <name>ImportJob</name>
    <message>
        <source>the sheet was found in the photo and straightened</source>
        <translation>на фото знайдено аркуш і вирівняно його</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Adding pictures to Pinsola…</source>
        <translation>Додавання малюнків до Pinsola…</translation>
    </message>
    <message>
        <source>Add to Pinsola</source>
        <translation>Додати до Pinsola</translation>
    </message>
    <message>
        <source>The straightened page</source>
        <extracomment>The picture of a page that was photographed on a table and straightened.</extracomment>
        <translation>Вирівняна сторінка</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Додавання %1</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n pictures were added to Pinsola.</source>
        <translation>
            <numerusform>До Pinsola додано %n малюнок.</numerusform>
            <numerusform>До Pinsola додано %n малюнки.</numerusform>
            <numerusform>До Pinsola додано %n малюнків.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1</source>
        <translation>Збережено в %1</translation>
    </message>
    <message>
        <source>Could not be added:</source>
        <extracomment>A heading; one line per input that failed follows, &quot;file: reason&quot;.</extracomment>
        <translation>Не вдалося додати:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>A heading; one line per skipped input or warning follows.</extracomment>
        <translation>Примітки:</translation>
    </message>
</context>
<context>
    <name>RunImport</name>
    <message>
        <source>pinsola-import: %1
Try &apos;pinsola-import --help&apos; for more.</source>
        <translation>pinsola-import: %1
Докладніше: &apos;pinsola-import --help&apos;.</translation>
    </message>
</context>
<context>
    <name>SvgDrawError</name>
    <message>
        <source>cannot be decoded: not a valid SVG drawing%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>не вдається декодувати: це не коректний малюнок SVG%1</translation>
    </message>
    <message>
        <source>is empty: the drawing declares no size (no width and height, no viewBox)</source>
        <translation>порожній малюнок: розмір не задано (немає width і height, немає viewBox)</translation>
    </message>
    <message>
        <source>is too large to draw in memory</source>
        <translation>не вміщається в пам’ять для малювання</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn%1</source>
        <extracomment>%1 is librsvg&apos;s own reason in brackets, or nothing.</extracomment>
        <translation>не вдається декодувати: малюнок не вдалося намалювати%1</translation>
    </message>
</context>
<context>
    <name>SvgRenderChild</name>
    <message>
        <source>needs more than %1 MB to draw</source>
        <extracomment>%1 is the render memory limit in megabytes.</extracomment>
        <translation>для малювання потрібно понад %1 МБ</translation>
    </message>
    <message>
        <source>took longer than %1 s to draw</source>
        <extracomment>%1 is the render time limit in seconds.</extracomment>
        <translation>малювання тривало довше за %1 с</translation>
    </message>
    <message>
        <source>cannot be decoded: the drawing could not be drawn (%1)</source>
        <extracomment>%1 says what went wrong with the process that draws the drawing.</extracomment>
        <translation>не вдається декодувати: малюнок не вдалося намалювати (%1)</translation>
    </message>
    <message>
        <source>its renderer could not be started</source>
        <translation>не вдалося запустити рендерер</translation>
    </message>
    <message>
        <source>its renderer ended with status %1</source>
        <extracomment>%1 is an exit status.</extracomment>
        <translation>рендерер завершився зі статусом %1</translation>
    </message>
    <message>
        <source>its renderer stopped: %1</source>
        <extracomment>%1 is a signal&apos;s name, such as &quot;Segmentation fault&quot;.</extracomment>
        <translation>рендерер зупинився: %1</translation>
    </message>
    <message>
        <source>its renderer gave no page</source>
        <translation>рендерер не повернув сторінки</translation>
    </message>
    <message>
        <source>%1, which draws SVG drawings, is missing</source>
        <extracomment>%1 is the name of the program that draws SVG drawings.</extracomment>
        <translation>не знайдено %1, програми для малювання SVG</translation>
    </message>
    <message>
        <source>its renderer could not be started: %1</source>
        <extracomment>%1 says what the system refused, such as &quot;fork: Resource temporarily unavailable&quot;.</extracomment>
        <translation>не вдалося запустити рендерер: %1</translation>
    </message>
</context>
<context>
    <name>SvgUnpack</name>
    <message>
        <source>cannot be decoded: the compressed drawing is damaged or cut short</source>
        <translation>не вдається декодувати: стиснений малюнок пошкоджено або обрізано</translation>
    </message>
    <message>
        <source>is too large: it unpacks to more than %1 MB</source>
        <extracomment>%1 is the input size limit in megabytes.</extracomment>
        <translation>завеликий розмір: після розпакування понад %1 МБ</translation>
    </message>
</context>
</TS>
