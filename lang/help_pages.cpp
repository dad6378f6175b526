/*
 * Keeps the hot-key help in three languages as constant tables of UTF-8 lines and serves it by
 * page. HelpPageLines picks the table, and HelpPageText builds on it, decoding the lines and
 * joining them into one string. HelpPageHint stands apart and has its own texts. The tables are
 * never modified, so calls may come in any order.
 */
#include "lang/help_pages.h"

#include <QStringList>
#include <array>

namespace quorvel {

namespace {

// The array size must match the number of strings. A string too many does not compile; one too few
// leaves a null pointer at the end, which HelpPageText would turn into an extra empty line.
constexpr std::array<const char*, 43> UkrainianLines{
    "[Ukraine]",
    "",
    "Щоб повернутись до ігрового поля - клацніть мишкою по тексту",
    "",
    "[Hotkeys]",
    "' - '   -  зменшення швидкості розвитку",
    "' + '   -  збільшення швидкості розвитку",
    "' q ' - зменшення верхньої межі життя",
    "' w ' - збільшення верхньої межі життя",
    "' a ' - зменшення нижньої межі життя",
    "' s ' - збільшення нижньої межі життя",
    "' z ' - зменшення кількості клітин, необхідних для народження",
    "' x ' - збільшення кількості клітин, необхідних для народження",
    "' e ' - зміна мови",
    "' d ' - скидання всіх настройок на стандартні",
    "' c ' - вкл./викл. кольорового режиму",
    "' k ' - одне покоління вперед (покроковий режим)",
    "' l ' - старт/стоп",
    "' g ' - сітка вкл./викл.",
    "' o ' - відкрити файл",
    "' r ' - очистити поле",
    "' b ' - виділяти/невиділяти клітини, що народжуються",
    "' i ' - показати інформацію про 'гарячі' клавіши",
    "",
    "Ctrl+S - зберегти поле у файл",
    "Ctrl+O - відкрити файл",
    "F1     - допомога",
    "F10, ESC    - вихід з програми",
    "SPACE  - одне покоління вперед (покроковий режим)",
    "ENTER  - старт/стоп",
    "",
    "Numpad (NumLock ON)",
    "7    8    9",
    "4    5    6",
    "1    2    3    -  вкл./викл. вплив відповідної сусідньої клітини на",
    "                  розвиток життя",
    "",
    "[Mouse]",
    "Ліва кнопка мишки - ставить клітину на поле. Повторне клацання",
    "мишки на вже поставленій клітині стирає її. Рух курсора із",
    "натисненою лівою кнопкою мишки ставить або стирає клітини,",
    "залежно від того, на якій клітині почався рух - на пустій,",
    "чи на вже встановленій.",
};

// Rows do not correspond between the tables, so an index from one cannot be used in another: index
// 16 is 'l' here and in English but 'k' in Ukrainian. This table has 45 rows against 43 in
// Ukrainian because of a second empty line before [Mouse] and one more line of mouse text.
constexpr std::array<const char*, 45> RussianLines{
    "[Russian]",
    "",
    "Чтобы вернуться к игровому полю - щелкните мышкой по тексту",
    "",
    "[Hotkeys]",
    "' - '   -  уменьшение скорости развития ",
    "' + '   -  увеличение скорости развития ",
    "' q ' - уменьшение верхней границы жизни",
    "' w ' - увеличение верхней границы жизни",
    "' a ' - уменьшение нижней границы жизни",
    "' s ' - увеличение нижней границы жизни",
    "' z ' - уменьшение количества клеток, необходимых для рождения",
    "' x ' - увеличение количества клеток, необходимых для рождения",
    "' e ' - изменение языка",
    "' d ' - сброс всех настроек на стандартные",
    "' c ' - вкл./выкл. цветной режим",
    "' l ' - старт/стоп",
    "' k ' - одно поколение вперед (пошаговый режим)",
    "' g ' - сетка вкл./выкл.",
    "' r ' - очистить поле",
    "' b ' - выделять/невыделять рождающиеся клетки",
    "' o ' - открыть файл",
    "' i ' - показать информацию о 'гарячих' клавишах",
    "",
    "Ctrl+S - сохранить игровое поле у файл",
    "Ctrl+O - открыть файл",
    "F1     - помощь",
    "F10, ESC    - выход из программы",
    "SPACE  - одно поколение вперед (пошаговый режим)",
    "ENTER  - старт/стоп",
    "",
    "Numpad  (NumLock ON)",
    "7    8    9  ",
    "4    5    6",
    "1    2    3  -  вкл./выкл. влияние соответствующей",
    "                соседней клетки на развитие жизни",
    "",
    "",
    "[Mouse]",
    "Левая кнопка мышки - ставит клетку на поле. Повторный щелчок",
    "мышки на уже поставленной клетке стирает ее. Движение курсора ",
    "с нажатой левой кнопкой мышки ставит или стирает клетки, в",
    "зависимости от того, на какой клетке началось движение - на ",
    "пустой",
    "или на уже установленной.",
};

// The spaces inside the strings are layout. In the numpad block the digits take 11 characters and
// the dash with its blanks 5, so the continuation line starts with 16 spaces to line up in a
// fixed-width font.
constexpr std::array<const char*, 42> EnglishLines{
    "[English]",
    "",
    "To get back to the game field click left button a mouse on a text",
    "",
    "[Hotkeys]",
    "' - '   -  decreases the speed of development",
    "' + '   -  increases the speed of development",
    "' q ' - decreases the upper bound of life",
    "' w ' - increases the upper bound of life",
    "' a ' - decreases the lower bound of life",
    "' s ' - increases the lower bound of life",
    "' z ' - decreases the amount of cells that are necessary for birth",
    "' x ' - increases the amount of cells that are necessary for birth",
    "' e ' - changes the language",
    "' d ' - resets all options by default",
    "' c ' - on/off colour mode",
    "' l ' - start/stop",
    "' k ' - one generation ahead (step mode)",
    "' g ' - grid on/off",
    "' r ' - cleans the field",
    "' b ' - select/deselect cells, that are born",
    "' o ' - open a file",
    "' i ' - shows information on 'HotKeys'",
    "",
    "Ctrl+S - store the field into a file",
    "Ctrl+O - open a file",
    "F1     - help",
    "F10, ESC    - exit program",
    "SPACE  - one generation ahead (step mode)",
    "ENTER  - start/stop",
    "",
    "Numpad   (NumLock ON)",
    "7    8    9",
    "4    5    6",
    "1    2    3  -  on/off influence of the proper neighbour cell on the",
    "                development of life",
    "",
    "[Mouse]",
    "Left button of mouse puts a cell on the field. Mouse click on",
    "the already existing cell wears her away. Motion of cursor with",
    "the pushed left button of mouse puts or wears away cells,",
    "according to the status of the cell on which this motion started.",
};

} // namespace

// The returned span only points into the tables above, which live as long as the program, so a
// caller may keep it. Its length comes from the array chosen.
std::span<const char* const> HelpPageLines(THelpPage page) {
    switch (page) {
    case THelpPage::Ukrainian:
        return UkrainianLines;
    case THelpPage::Russian:
        return RussianLines;
    case THelpPage::English:
        return EnglishLines;
    }
    // Reached only by a value outside the three enumerators, such as one made by a cast. The empty
    // span then makes HelpPageText return an empty string.
    return {};
}

QString HelpPageText(THelpPage page) {
    QStringList lines;
    for (const char* line : HelpPageLines(page)) lines.append(QString::fromUtf8(line));
    // The separator goes only between lines: the 42 English lines give 41 line breaks and none at
    // the end. Empty strings in the table become blank lines.
    return lines.join(u'\n');
}

// These texts repeat the instruction in the third line of each page in slightly different words,
// so a change to how the page is closed has to be made in both places.
QString HelpPageHint(THelpPage page) {
    switch (page) {
    case THelpPage::Ukrainian:
        return QStringLiteral("Щоб повернутись назад до ігрового поля клацніть мишкою по тексту");
    case THelpPage::Russian:
        return QStringLiteral("Чтобы вернуться обратно к игровому полю щелкните мышкой по тексту");
    case THelpPage::English:
        return QStringLiteral("To get back back to the playing field click by a mouse on a text");
    }
    return {};
}

} // namespace quorvel
