<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>QLineEdit</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmo</name>
    <message>
        <source>Не удалось произвести запись в реестр</source>
        <translation>Could not save the setting</translation>
    </message>
    <message>
        <source>Ошибка синтаксиса в элементе MathParser<byte value="xd"/>
Обнаружена в позиции </source>
        <translation>Syntax error in MathParser<byte value="xd"/>
Found at position </translation>
    </message>
    <message>
        <source>Ошибка вычисления в элементе MathParser<byte value="xd"/>
Обнаружена в позиции </source>
        <translation>Calculation error in MathParser<byte value="xd"/>
Found at position </translation>
    </message>
    <message>
        <source>левую часть(без знака &quot;=&quot;)</source>
        <translation>left side (without &quot;=&quot;)</translation>
    </message>
    <message>
        <source>правую часть(без знака &quot;=&quot;)</source>
        <translation>right side (without &quot;=&quot;)</translation>
    </message>
    <message>
        <source>левую часть</source>
        <translation>left side</translation>
    </message>
    <message>
        <source>правую часть</source>
        <translation>right side</translation>
    </message>
    <message>
        <source>всё равенство</source>
        <translation>whole equality</translation>
    </message>
    <message>
        <source>Очистить архив</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Хранить архив</source>
        <translation>Keep history</translation>
    </message>
    <message>
        <source>Сохранить архив…</source>
        <translation>Save history…</translation>
    </message>
    <message>
        <source>Сохранить архив</source>
        <translation>Save history</translation>
    </message>
    <message>
        <source>архив.txt</source>
        <translation>history.txt</translation>
    </message>
    <message>
        <source>Хранимый архив был повреждён и отложен как %1.</source>
        <translation>The kept history was damaged and has been set aside as %1.</translation>
    </message>
    <message>
        <source>Хранимый архив %1 не читается, поэтому не показан.</source>
        <translation>The kept history %1 cannot be read, so it is not shown.</translation>
    </message>
    <message>
        <source>Архив не удалось сохранить в %1: новые равенства сохранятся только до выхода.</source>
        <translation>The history could not be kept in %1: new equalities last only until exit.</translation>
    </message>
    <message>
        <source>Не удалось сохранить архив в %1.</source>
        <translation>Could not save the history to %1.</translation>
    </message>
    <message>
        <source>Вставить в строку примера</source>
        <translation>Insert into the line</translation>
    </message>
    <message>
        <source>Копировать в буфер обмена</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Архив</source>
        <translation>History</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Перевести!</source>
        <translation>Convert!</translation>
    </message>
    <message>
        <source>Двоичная</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>Восьмиричная</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Десятичная</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Шестнадцатиричная</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Перевод чисел в другие системы</source>
        <translation>Number systems</translation>
    </message>
    <message>
        <source>Битовые операции</source>
        <translation>Bit operations</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отмена(Esc)</source>
        <translation>Cancel (Esc)</translation>
    </message>
    <message>
        <source>Доп. действия</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Расшифровка обозначений</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>Число которое нужно возветси в степень</source>
        <translation>Number to raise to a power</translation>
    </message>
    <message>
        <source>Степень в которое нужно возвести число</source>
        <translation>Power to raise the number to</translation>
    </message>
    <message>
        <source>ОК(Enter)</source>
        <translation>OK (Enter)</translation>
    </message>
    <message>
        <source>корень</source>
        <translation>root</translation>
    </message>
    <message>
        <source>Число для извлечения корня</source>
        <translation>Number to take the square root of</translation>
    </message>
    <message>
        <source>один</source>
        <translation>one</translation>
    </message>
    <message>
        <source>два</source>
        <translation>two</translation>
    </message>
    <message>
        <source>три</source>
        <translation>three</translation>
    </message>
    <message>
        <source>четыре</source>
        <translation>four</translation>
    </message>
    <message>
        <source>пять</source>
        <translation>five</translation>
    </message>
    <message>
        <source>шесть</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семь</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восемь</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девять</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>ноль</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>минус</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>разделить</source>
        <translation>divide</translation>
    </message>
    <message>
        <source>умножить</source>
        <translation>multiply</translation>
    </message>
    <message>
        <source>открывающая скобка</source>
        <translation>opening bracket</translation>
    </message>
    <message>
        <source>Открывающая скобка(Shift+9)</source>
        <translation>Opening bracket (Shift+9)</translation>
    </message>
    <message>
        <source>закрывающая скобка</source>
        <translation>closing bracket</translation>
    </message>
    <message>
        <source>Закрывающая скобка</source>
        <translation>Closing bracket</translation>
    </message>
    <message>
        <source>сброс</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>степень</source>
        <translation>power</translation>
    </message>
    <message>
        <source>Возведение числа в степень</source>
        <translation>Raise a number to a power</translation>
    </message>
    <message>
        <source>корень из числа</source>
        <translation>Square root of a number</translation>
    </message>
    <message>
        <source>доп. функции</source>
        <translation>functions</translation>
    </message>
    <message>
        <source>Дополнительные действия</source>
        <translation>More functions</translation>
    </message>
    <message>
        <source>расшифровка обозначений</source>
        <translation>notation</translation>
    </message>
    <message>
        <source>удалить последний символ</source>
        <translation>delete the last character</translation>
    </message>
    <message>
        <source>Удалить последний символ(Bakspace или Delete)</source>
        <translation>Delete the last character (Backspace or Delete)</translation>
    </message>
    <message>
        <source>равно</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>найти результат(Enter)</source>
        <translation>Calculate (Enter)</translation>
    </message>
    <message>
        <source>доп. возможности</source>
        <translation>more</translation>
    </message>
    <message>
        <source>остаток от деления</source>
        <translation>remainder</translation>
    </message>
    <message>
        <source>Остаток от деления(m)</source>
        <translation>Remainder (m)</translation>
    </message>
    <message>
        <source>целочисленное деление</source>
        <translation>integer division</translation>
    </message>
    <message>
        <source>Целочисленное деление(d)</source>
        <translation>Integer division (d)</translation>
    </message>
    <message>
        <source>битовые операции</source>
        <translation>bit operations</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Язык окна на этот запуск: ru или en.</source>
        <translation>The window&apos;s language for this run: ru or en.</translation>
    </message>
    <message>
        <source>Velmo калькулятор+, настольный калькулятор для набранных выражений.</source>
        <translation>Velmo Calculator+, a desktop calculator for typed expressions.</translation>
    </message>
    <message>
        <source>Первым аргументом: показать окно с именем создателя вместо калькулятора.</source>
        <translation>As the first argument: show a box naming the maker instead of the calculator.</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>нормальный</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Перевод между система счисления</source>
        <translation>Convert number systems</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Velmo калькулятор+ v 1.0</source>
        <translation>Velmo Calculator+ v 1.0</translation>
    </message>
    <message>
        <source>Сделано в Velmo Studio.</source>
        <translation>Made by Velmo Studio.</translation>
    </message>
    <message>
        <source>свернуть</source>
        <translation>minimize</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>поплавок: включить</source>
        <translation>pin: on</translation>
    </message>
    <message>
        <source>Включить режим &quot;поплавок&quot;</source>
        <translation>Keep the window above others</translation>
    </message>
    <message>
        <source>поплавок: выключить</source>
        <translation>pin: off</translation>
    </message>
    <message>
        <source>Выключить режим &quot;поплавок&quot;</source>
        <translation>Stop keeping the window above others</translation>
    </message>
    <message>
        <source>закрыть</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Выражение</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Число:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Степень:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Число</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Функция</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Операция</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Исх. система:</source>
        <translation>From system:</translation>
    </message>
    <message>
        <source>Нужн. система:</source>
        <translation>To system:</translation>
    </message>
    <message>
        <source>Число в нужной системе</source>
        <translation>Number in the target system</translation>
    </message>
    <message>
        <source>Перевести</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Выбрать исходную систему</source>
        <translation>Choose the source system</translation>
    </message>
    <message>
        <source>Выбрать нужную систему</source>
        <translation>Choose the target system</translation>
    </message>
    <message>
        <source>Наш сайт</source>
        <translation>Our website</translation>
    </message>
    <message>
        <source>Калькулятор выражений с архивом примеров,</source>
        <translation>A calculator for typed expressions,</translation>
    </message>
    <message>
        <source>функциями и переводом систем счисления.</source>
        <translation>with a history, functions and number systems.</translation>
    </message>
    <message>
        <source>Свободная программа по лицензии GNU GPL 3.</source>
        <translation>Free software under the GNU GPL 3.</translation>
    </message>
    <message>
        <source>Подробности — по кнопке «Наш сайт».</source>
        <translation>More behind the “Our website” button.</translation>
    </message>
    <message>
        <source>бит</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>+     - плюс</source>
        <translation>+     - plus</translation>
    </message>
    <message>
        <source>-     - минус</source>
        <translation>-     - minus</translation>
    </message>
    <message>
        <source>/     - разделить</source>
        <translation>/     - divide</translation>
    </message>
    <message>
        <source>*     - умножить</source>
        <translation>*     - multiply</translation>
    </message>
    <message>
        <source>sin   - синус</source>
        <translation>sin   - sine</translation>
    </message>
    <message>
        <source>cos   - косинус</source>
        <translation>cos   - cosine</translation>
    </message>
    <message>
        <source>tg    - тангенс</source>
        <translation>tg    - tangent</translation>
    </message>
    <message>
        <source>ctg   - котангенс</source>
        <translation>ctg   - cotangent</translation>
    </message>
    <message>
        <source>asin  - арксинус</source>
        <translation>asin  - arcsine</translation>
    </message>
    <message>
        <source>acos  - арккосинус</source>
        <translation>acos  - arccosine</translation>
    </message>
    <message>
        <source>x^y   - число х в степени y</source>
        <translation>x^y   - x to the power of y</translation>
    </message>
    <message>
        <source>Sqrt  - извлечение кв. корня</source>
        <translation>Sqrt  - square root</translation>
    </message>
    <message>
        <source>Sqr   - возведение в квадрат</source>
        <translation>Sqr   - square</translation>
    </message>
    <message>
        <source>mod   - остаток от деления</source>
        <translation>mod   - remainder</translation>
    </message>
    <message>
        <source>div   - целочисл. деление</source>
        <translation>div   - integer division</translation>
    </message>
    <message>
        <source>and   - битовая опер. &quot;и&quot;</source>
        <translation>and   - bitwise &quot;and&quot;</translation>
    </message>
    <message>
        <source>or    - битовая опер. &quot;или&quot;</source>
        <translation>or    - bitwise &quot;or&quot;</translation>
    </message>
    <message>
        <source>xor   - битовая опер. xor</source>
        <translation>xor   - bitwise xor</translation>
    </message>
    <message>
        <source>pi    - число pi(~3.14)</source>
        <translation>pi    - number pi (~3.14)</translation>
    </message>
    <message>
        <source>=     - равно</source>
        <translation>=     - equal</translation>
    </message>
    <message>
        <source>&gt;     - больше</source>
        <translation>&gt;     - greater</translation>
    </message>
    <message>
        <source>&lt;     - меньше</source>
        <translation>&lt;     - less</translation>
    </message>
    <message>
        <source>&gt;=    - больше или ранво</source>
        <translation>&gt;=    - greater or equal</translation>
    </message>
    <message>
        <source>&lt;=    - меншье или равно</source>
        <translation>&lt;=    - less or equal</translation>
    </message>
    <message>
        <source> калькулятор+</source>
        <translation> Calculator+</translation>
    </message>
    <message>
        <source>о программе</source>
        <translation>about</translation>
    </message>
    <message>
        <source>Velmo калькулятор+</source>
        <translation>Velmo Calculator+</translation>
    </message>
    <message>
        <source>версия 1.0</source>
        <translation>version 1.0</translation>
    </message>
</context>
</TS>
