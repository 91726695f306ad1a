<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>BarButton</name>
    <message>
        <source>Zpět</source>
        <extracomment>The Undo button&apos;s caption, drawn on the button under its picture.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>The Print button&apos;s caption.</extracomment>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Uložit</source>
        <extracomment>The Save button&apos;s caption.</extracomment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>The label on the bottom-bar button that opens the grid of every picture.</extracomment>
        <translation>Малюнки</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>bílá</source>
        <translation>білий</translation>
    </message>
    <message>
        <source>černá</source>
        <translation>чорний</translation>
    </message>
    <message>
        <source>šedá</source>
        <translation>сірий</translation>
    </message>
    <message>
        <source>světle šedá</source>
        <translation>світло-сірий</translation>
    </message>
    <message>
        <source>tmavě šedá</source>
        <translation>темно-сірий</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>червоний</translation>
    </message>
    <message>
        <source>tmavě červená</source>
        <translation>темно-червоний</translation>
    </message>
    <message>
        <source>lososová</source>
        <translation>лососевий</translation>
    </message>
    <message>
        <source>růžová</source>
        <translation>рожевий</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>помаранчевий</translation>
    </message>
    <message>
        <source>žlutá</source>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>broskvová</source>
        <translation>персиковий</translation>
    </message>
    <message>
        <source>béžová</source>
        <translation>бежевий</translation>
    </message>
    <message>
        <source>okrová</source>
        <translation>охристий</translation>
    </message>
    <message>
        <source>hnědá</source>
        <translation>коричневий</translation>
    </message>
    <message>
        <source>olivová</source>
        <translation>оливковий</translation>
    </message>
    <message>
        <source>světle zelená</source>
        <translation>світло-зелений</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>tmavě zelená</source>
        <translation>темно-зелений</translation>
    </message>
    <message>
        <source>tyrkysová</source>
        <translation>бірюзовий</translation>
    </message>
    <message>
        <source>azurová</source>
        <translation>блакитний</translation>
    </message>
    <message>
        <source>světle modrá</source>
        <translation>світло-синій</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>синій</translation>
    </message>
    <message>
        <source>tmavě modrá</source>
        <translation>темно-синій</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>фіолетовий</translation>
    </message>
    <message>
        <source>levandulová</source>
        <translation>лавандовий</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Aktuální barva: %1</source>
        <extracomment>Screen readers&apos; name for the disc that shows the current colour; %1 is its name</extracomment>
        <translation>Обраний колір: %1</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Obrázky</source>
        <extracomment>The full-screen grid of every picture, for screen readers.</extracomment>
        <translation>Малюнки</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>%n ploch</source>
        <extracomment>How many regions a picture has, said by a screen reader: &quot;12 ploch&quot;.</extracomment>
        <translation>
            <numerusform>%n ділянка</numerusform>
            <numerusform>%n ділянки</numerusform>
            <numerusform>%n ділянок</numerusform>
        </translation>
    </message>
    <message>
        <source>žádný obrázek</source>
        <extracomment>Said by a screen reader when no picture is open.</extracomment>
        <translation>немає малюнка</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The picture&apos;s name, then how many regions it has: &quot;domek, 12 ploch&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, vybraná plocha %2 z %3: %4</source>
        <extracomment>The region the focus mark is on: its number in reading order, of how many, and its colour&apos;s name: &quot;domek, 12 ploch, vybraná plocha 3 z 12: bílá&quot;.</extracomment>
        <translation>%1, вибрана ділянка %2 з %3: %4</translation>
    </message>
</context>
<context>
    <name>PinsolaError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не вдалося створити файл %1</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Не вдалося відкрити теку %1</translation>
    </message>
</context>
<context>
    <name>RunPinsola</name>
    <message>
        <source>pinsola: already running on the work folder %1; its window was brought to the front</source>
        <translation>pinsola: програма вже працює з робочою текою %1; її вікно виведено на передній план</translation>
    </message>
    <message>
        <source>pinsola: already running on the work folder %1; it did not answer</source>
        <translation>pinsola: програма вже працює з робочою текою %1; вона не відповіла</translation>
    </message>
    <message>
        <source>pinsola: the work folder %1 cannot be locked; a second Pinsola will not be kept off it</source>
        <translation>pinsola: не вдалося заблокувати робочу теку %1; друга копія Pinsola зможе працювати з нею одночасно</translation>
    </message>
    <message>
        <source>pinsola: no private folder for the socket (XDG_RUNTIME_DIR is not set); a second start will not bring this window to the front</source>
        <translation>pinsola: немає приватної теки для сокета (XDG_RUNTIME_DIR не задано); повторний запуск не виведе це вікно на передній план</translation>
    </message>
</context>
<context>
    <name>ScanFrame</name>
    <message>
        <source>Výběr</source>
        <extracomment>Screen readers&apos; name for the frame that scanning moves from item to item</extracomment>
        <translation>Вибір</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pinsola</source>
        <extracomment>The program&apos;s name, as the window&apos;s title.</extracomment>
        <translation>Pinsola</translation>
    </message>
    <message>
        <source>Barvy</source>
        <extracomment>Screen readers&apos; name for the panel that holds the palette</extracomment>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Paleta</source>
        <extracomment>Screen readers&apos; name for the palette&apos;s swatches</extracomment>
        <translation>Палітра</translation>
    </message>
    <message>
        <source>Kreslicí plocha</source>
        <extracomment>Screen readers&apos; name for the panel that holds the picture and the buttons below it</extracomment>
        <translation>Місце для малювання</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <extracomment>Screen readers&apos; name for the picture being coloured</extracomment>
        <translation>Малюнок</translation>
    </message>
    <message>
        <source>Tlačítka</source>
        <extracomment>Screen readers&apos; name for the bar of buttons below the picture</extracomment>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Předchozí obrázek</source>
        <extracomment>Screen readers&apos; name for the left arrow button</extracomment>
        <translation>Попередній малюнок</translation>
    </message>
    <message>
        <source>Další obrázek</source>
        <extracomment>Screen readers&apos; name for the right arrow button</extracomment>
        <translation>Наступний малюнок</translation>
    </message>
    <message>
        <source>Zpět</source>
        <extracomment>Screen readers&apos; name for the button that undoes the last fill</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Tisk</source>
        <extracomment>Screen readers&apos; name for the button that prints the picture</extracomment>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <extracomment>Screen readers&apos; name for the button that keeps a copy of the picture</extracomment>
        <translation>Зберегти малюнок</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <extracomment>Screen readers&apos; name for the button that opens the grid of every picture</extracomment>
        <translation>Малюнки</translation>
    </message>
    <message>
        <source>Pinsola, https://pinsola.example/, Verze:%1 ...   %2x%3 pixelů</source>
        <extracomment>The credit line under the palette: the program&apos;s web address, its version, and the drawing area&apos;s width and height in pixels. Keep the spaces: they set the line&apos;s layout.</extracomment>
        <translation>Pinsola, https://pinsola.example/, Версія:%1 ...   %2x%3 пікселів</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Не вдалося надрукувати на %1</translation>
    </message>
</context>
</TS>
