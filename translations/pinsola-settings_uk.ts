<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>EditSettings</name>
    <message>
        <source>A palette holds from 1 to 1048576 colours.</source>
        <translation>Палітра містить від 1 до 1048576 кольорів.</translation>
    </message>
    <message>
        <source>The settings file cannot be changed so that Pinsola reads these values: a value is outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola&apos;s reading of the file before the line to change.</source>
        <translation>Файл налаштувань не можна змінити так, щоб Pinsola прочитала ці значення: якесь значення виходить за межі того, що приймає Pinsola, або рядок, довший за 1023 символи, зупиняє читання файлу в Pinsola раніше, ніж вона дійде до рядка, який треба змінити.</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>&amp;Number of colours:</source>
        <translation>&amp;Кількість кольорів:</translation>
    </message>
    <message>
        <source>How many colours the palette holds. New ones are white. Pinsola shows them in rows of two, so an odd last colour stays hidden.</source>
        <extracomment>Explains pocet_barev=.</extracomment>
        <translation>Скільки кольорів у палітрі. Нові кольори білі. Pinsola показує їх рядами по два, тож останній непарний колір лишається прихованим.</translation>
    </message>
    <message>
        <source>Palette colours</source>
        <translation>Кольори палітри</translation>
    </message>
    <message>
        <source>The colours in the order of the palette: the first two form the top row, left and right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow moves it.</source>
        <extracomment>Explains the strip of swatches.</extracomment>
        <translation>Кольори в порядку палітри: перші два утворюють верхній ряд, лівий і правий. Enter змінює колір, Delete вилучає його, Ctrl зі стрілкою ліворуч чи праворуч переміщує його.</translation>
    </message>
    <message>
        <source>&amp;Add colour…</source>
        <translation>&amp;Додати колір…</translation>
    </message>
    <message>
        <source>C&amp;hange colour…</source>
        <translation>Змін&amp;ити колір…</translation>
    </message>
    <message>
        <source>&amp;Remove colour</source>
        <translation>Ви&amp;лучити колір</translation>
    </message>
    <message>
        <source>Move &amp;earlier</source>
        <translation>Перемістити &amp;раніше</translation>
    </message>
    <message>
        <source>Move &amp;later</source>
        <translation>Перемістити піз&amp;ніше</translation>
    </message>
    <message>
        <source>Use the b&amp;uilt-in colours</source>
        <translation>&amp;Вбудовані кольори</translation>
    </message>
    <message>
        <source>Pinsola&apos;s own 20 colours.</source>
        <extracomment>Explains the built-in palette button.</extracomment>
        <translation>Власні 20 кольорів Pinsola.</translation>
    </message>
    <message>
        <source>Use colours for colour-&amp;blind children</source>
        <translation>Кольори для &amp;юних дальтоніків</translation>
    </message>
    <message>
        <source>Twelve colours that stay apart with every common kind of colour blindness: white, near black, the eight colours of Okabe and Ito, light sky blue, dark green and brown.</source>
        <extracomment>Explains the colour-blind palette button.</extracomment>
        <translation>Дванадцять кольорів, які можна розрізнити за будь-якого поширеного виду дальтонізму: білий, майже чорний, вісім кольорів Окабе та Іто, світлий небесно-блакитний, темно-зелений і коричневий.</translation>
    </message>
    <message>
        <source>Add a colour</source>
        <extracomment>Title of the colour dialog that adds a colour.</extracomment>
        <translation>Додати колір</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Title of the colour dialog; %1 is the colour&apos;s number.</extracomment>
        <translation>Колір %1</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>Colour %1: %2</source>
        <extracomment>A swatch of the palette: %1 its number, %2 its colour as #RRGGBB.</extracomment>
        <translation>Колір %1: %2</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Pinsola Settings</source>
        <translation>Налаштування Pinsola</translation>
    </message>
    <message>
        <source>Sets Pinsola&apos;s options, with a control for each.</source>
        <translation>Задає параметри Pinsola, для кожного — окремий елемент керування.</translation>
    </message>
    <message>
        <source>Edit the settings file at PATH instead of the one Pinsola reads.</source>
        <translation>Редагувати файл налаштувань за шляхом PATH замість того, який читає Pinsola.</translation>
    </message>
</context>
<context>
    <name>SettingsStorage</name>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Не вдалося прочитати файл налаштувань %1: це тека.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than 64 MB.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Не вдалося прочитати файл налаштувань %1: він більший за 64 МБ.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: </source>
        <extracomment>%1 is a path; the second part is the system&apos;s reason.</extracomment>
        <translation>Не вдалося прочитати файл налаштувань %1: </translation>
    </message>
    <message>
        <source>Cannot save the settings: the folder %1 cannot be made. The settings file is unchanged.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Не вдалося зберегти налаштування: не вдалося створити теку %1. Файл налаштувань не змінено.</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: its folder cannot be written to, or the disk is full. The settings file is unchanged.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Не вдалося зберегти налаштування в %1: до його теки не можна записувати або диск заповнено. Файл налаштувань не змінено.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1[*] – Pinsola Settings</source>
        <extracomment>The window&apos;s title; %1 is the settings file&apos;s path. [*] marks unsaved changes.</extracomment>
        <translation>%1[*] – Налаштування Pinsola</translation>
    </message>
    <message>
        <source>Pinsola Settings</source>
        <translation>Налаштування Pinsola</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <extracomment>A tab: the palette and the palette panel.</extracomment>
        <translation>&amp;Палітра</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A tab: every other option.</extracomment>
        <translation>&amp;Інші параметри</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>З&amp;берегти</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Writes the settings into the file (Ctrl+S).</source>
        <extracomment>Explains the Save button.</extracomment>
        <translation>Записує налаштування у файл (Ctrl+S).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>Before the settings file&apos;s path.</extracomment>
        <translation>Файл налаштувань:</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Файл налаштувань</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Відкрити &amp;теку</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Shows the settings file&apos;s folder in the file manager.</source>
        <extracomment>Explains the Open folder button.</extracomment>
        <translation>Показує теку файлу налаштувань у файловому менеджері.</translation>
    </message>
    <message>
        <source>Palette panel</source>
        <translation>Панель палітри</translation>
    </message>
    <message>
        <source>S&amp;tretch the rows</source>
        <extracomment>The control of roztahni_paletu= (a settings key, never translated).</extracomment>
        <translation>Ряди на &amp;увесь екран</translation>
    </message>
    <message>
        <source>The rows of swatches share the height of the screen. Off: each row is 50 pixels high, and rows that do not fit are cut off.</source>
        <translation>Ряди зразків ділять між собою висоту екрана. Вимкнено: кожен ряд має висоту 50 пікселів, а ряди, що не вміщаються, обрізаються.</translation>
    </message>
    <message>
        <source>Large current-colour &amp;disc</source>
        <extracomment>The control of roztahni_barvu= (a settings key, never translated).</extracomment>
        <translation>Великий кружок &amp;обраного кольору</translation>
    </message>
    <message>
        <source>The disc that shows the current colour fills the room below the swatches. Off: it keeps its size at the bottom of the panel.</source>
        <translation>Кружок, що показує обраний колір, заповнює місце під зразками. Вимкнено: він зберігає свій розмір унизу панелі.</translation>
    </message>
    <message>
        <source>Swatch outline &amp;width:</source>
        <extracomment>The control of tloustka_ramecku= (a settings key, never translated).</extracomment>
        <translation>&amp;Ширина рамки зразка:</translation>
    </message>
    <message>
        <source>The width in pixels of the black line around each swatch; 0 draws the thinnest line.</source>
        <translation>Ширина в пікселях чорної лінії навколо кожного зразка; 0 — найтонша лінія.</translation>
    </message>
    <message>
        <source>The palette panel on this %1 × %2 screen:</source>
        <extracomment>Above the preview; %1 x %2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Панель палітри на цьому екрані %1 × %2:</translation>
    </message>
    <message>
        <source>Preview of the palette panel</source>
        <translation>Попередній перегляд панелі палітри</translation>
    </message>
    <message>
        <source>Palette notes</source>
        <translation>Примітки до палітри</translation>
    </message>
    <message>
        <source>Leaving and starting</source>
        <translation>Вихід і запуск</translation>
    </message>
    <message>
        <source>&amp;Esc ends Pinsola</source>
        <extracomment>The control of konec_na_esc= (a settings key, never translated).</extracomment>
        <translation>&amp;Esc закриває Pinsola</translation>
    </message>
    <message>
        <source>The Esc key closes Pinsola. Turn it off so that a child cannot end it by accident.</source>
        <translation>Клавіша Esc закриває Pinsola. Вимкніть це, щоб дитина не закрила програму випадково.</translation>
    </message>
    <message>
        <source>Forget unfinished pictures at the e&amp;nd</source>
        <extracomment>The control of zavripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Забувати незавершені малюнки після &amp;виходу</translation>
    </message>
    <message>
        <source>On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on screen is kept for the next time.</source>
        <translation>Увімкнено: незавершені розмальовки відкидаються, коли Pinsola закривається. Вимкнено: малюнок на екрані зберігається до наступного разу.</translation>
    </message>
    <message>
        <source>Start &amp;with fresh pictures</source>
        <extracomment>The control of otevripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Починати з &amp;чистих малюнків</translation>
    </message>
    <message>
        <source>On: Pinsola empties its work folder when it starts. Off: unfinished colourings from the last time come back.</source>
        <translation>Увімкнено: під час запуску Pinsola очищає свою робочу теку. Вимкнено: незавершені розмальовки з минулого разу повертаються.</translation>
    </message>
    <message>
        <source>Buttons for families and classrooms</source>
        <translation>Кнопки для родин і класів</translation>
    </message>
    <message>
        <source>&amp;Undo button</source>
        <extracomment>The control of tlacitko_zpet= (a settings key, never translated).</extracomment>
        <translation>Кнопка «&amp;Назад»</translation>
    </message>
    <message>
        <source>An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back.</source>
        <translation>Кнопка «Назад» на нижній панелі та Ctrl+Z; Ctrl+Y повертає заливку.</translation>
    </message>
    <message>
        <source>Fills Undo can &amp;take back:</source>
        <extracomment>The control of pocet_zpet= (a settings key, never translated).</extracomment>
        <translation>Скільки заливок можна &amp;скасувати:</translation>
    </message>
    <message>
        <source>How many of the latest fills Undo can take back, from 1 to 1000.</source>
        <translation>Скільки останніх заливок можна скасувати кнопкою «Назад», від 1 до 1000.</translation>
    </message>
    <message>
        <source>P&amp;rint button</source>
        <extracomment>The control of tlacitko_tisk= (a settings key, never translated).</extracomment>
        <translation>Кнопка «&amp;Друк»</translation>
    </message>
    <message>
        <source>A Print button on the bottom bar, and Ctrl+P.</source>
        <translation>Кнопка «Друк» на нижній панелі та Ctrl+P.</translation>
    </message>
    <message>
        <source>Save-my-picture &amp;button</source>
        <extracomment>The control of tlacitko_ulozit= (a settings key, never translated).</extracomment>
        <translation>&amp;Кнопка «Зберегти малюнок»</translation>
    </message>
    <message>
        <source>A button that keeps a copy of the picture in the Pictures folder, under Pinsola, and Ctrl+S.</source>
        <translation>Кнопка, що зберігає копію малюнка в теці «Зображення», у підтеці Pinsola, та Ctrl+S.</translation>
    </message>
    <message>
        <source>P&amp;ictures button</source>
        <extracomment>The control of tlacitko_obrazky= (a settings key, never translated).</extracomment>
        <translation>Кнопка «&amp;Малюнки»</translation>
    </message>
    <message>
        <source>A Pictures button on the bottom bar, and the Home key: a grid of every picture to pick one from.</source>
        <translation>Кнопка «Малюнки» на нижній панелі та клавіша Home: сітка з усіма малюнками, щоб вибрати один.</translation>
    </message>
    <message>
        <source>Save after every fi&amp;ll</source>
        <extracomment>The control of ukladat_prubezne= (a settings key, never translated).</extracomment>
        <translation>Зберігати після кожної за&amp;ливки</translation>
    </message>
    <message>
        <source>The unfinished picture is saved after each fill, so that it survives a power cut when unfinished pictures are kept.</source>
        <translation>Незавершений малюнок зберігається після кожної заливки, тож не пропаде, якщо вимкнеться живлення (коли незавершені малюнки зберігаються).</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Керування однією кнопкою</translation>
    </message>
    <message>
        <source>One-switch sc&amp;anning</source>
        <extracomment>The control of skenovani= being on (a settings key, never translated).</extracomment>
        <translation>Сканування &amp;однією кнопкою</translation>
    </message>
    <message>
        <source>Pinsola highlights the swatches, the picture&apos;s areas and the buttons in turn; Space, Enter, a mouse press or a touch anywhere acts on the highlighted one.</source>
        <translation>Pinsola по черзі підсвічує зразки, ділянки малюнка й кнопки; Пробіл, Enter, натискання кнопки миші чи дотик будь-де діють на підсвічений елемент.</translation>
    </message>
    <message>
        <source>Scanning step in &amp;milliseconds:</source>
        <translation>Крок сканування (&amp;у мілісекундах):</translation>
    </message>
    <message>
        <source>How long each item stays highlighted, from 300 to 10000.</source>
        <extracomment>Explains the value of skenovani=.</extracomment>
        <translation>Скільки часу кожен елемент лишається підсвіченим, від 300 до 10000.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Інші параметри</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Ще не збережено.</translation>
    </message>
    <message numerus="yes">
        <source>On this screen Pinsola shows %1 of the %n colours.</source>
        <extracomment>%1 colours of %n show on the screen.</extracomment>
        <translation>
            <numerusform>На цьому екрані Pinsola показує %1 з %n кольору.</numerusform>
            <numerusform>На цьому екрані Pinsola показує %1 з %n кольорів.</numerusform>
            <numerusform>На цьому екрані Pinsola показує %1 з %n кольорів.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last colour stays hidden: Pinsola shows colours in rows of two.</source>
        <translation>Останній колір лишається прихованим: Pinsola показує кольори рядами по два.</translation>
    </message>
    <message>
        <source>Colour %1 is black or grey: an area painted with it becomes an outline and cannot be painted again.</source>
        <extracomment>%1 is a colour&apos;s number.</extracomment>
        <translation>Колір %1 чорний або сірий: ділянка, зафарбована ним, стає контуром, і її вже не можна перефарбувати.</translation>
    </message>
    <message>
        <source>Saved. The change takes effect the next time Pinsola starts.</source>
        <translation>Збережено. Зміни наберуть чинності під час наступного запуску Pinsola.</translation>
    </message>
    <message>
        <source>Nothing to save: the file holds these values.</source>
        <translation>Нічого зберігати: у файлі вже ці значення.</translation>
    </message>
    <message>
        <source>Save the changes before closing?</source>
        <translation>Зберегти зміни перед закриттям?</translation>
    </message>
</context>
</TS>
