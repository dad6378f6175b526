/*
 * Holds the main window's captions in three languages and the step from one language to the next.
 * Each set is a constant table whose strings are matched to TCaptionRow purely by position, so the
 * enum and all three lists must change together. The sets and CaptionSetAfter are tied by the
 * language code: the current code goes in, the set for the next language comes out, and that set's
 * own Code is the one to pass in next time. Nothing here changes at run time, so callers can keep
 * pointers to the sets.
 */
#include "lang/caption_sets.h"

namespace quorvel {

// Texts has 47 entries, and the names at the line ends are only a reading aid that the compiler
// does not check. "Neighbour", for example, is entry 14 because Label13 is the fifteenth
// enumerator. One string too many fails to compile, but one too few does not: if an entry or the
// comma after it is lost, later captions move up a row and About1 is left null. Several rows share
// a text here, such as "Start" for Start2 and Start1, but differ in the other sets, so they cannot
// be merged. In Qt menu texts an ampersand marks the next letter as the access key.
const TCaptionSet EnglishCaptions{.Code = "en",
                                  .ButtonCaption = "EN",
                                  .IsoCode = "en",
                                  .Label3Left = 117,
                                  .Texts = {
                                      "Main",              // TabSheet1
                                      "Color",             // TabSheet2
                                      "Rules",             // TabSheet3
                                      "Generation",        // Label11
                                      "Time",              // Label12
                                      "Life",              // Label14
                                      "Born",              // Label15
                                      "Fast",              // Label2
                                      "Low",               // Label3
                                      "Statistika",        // Label1
                                      "Color of grid",     // Label4
                                      "Color of blocks",   // Label5
                                      "Bg color",          // Label6
                                      "Color born blocks", // Label7
                                      "Neighbour",         // Label13
                                      "Show born blocks",  // CheckBox1
                                      "Color mode",        // CheckBox8
                                      "EXIT",              // Button1
                                      "Default",           // Button5
                                      "Default",           // Button6
                                      "File",              // File1
                                      "&Open",             // Open1
                                      "Save",              // Save1
                                      "Exit",              // Exit1
                                      "&Life",             // G1
                                      "Start",             // Start2
                                      "Start",             // Start1
                                      "Stop",              // Stop2
                                      "Step",              // Step1
                                      "Stop",              // Stop1
                                      "Clear",             // Clear1
                                      "Clear",             // Clear2
                                      "Options",           // Options1
                                      "&Grid",             // Grid1
                                      "Time",              // imeLow1
                                      "Low",               // Low1
                                      "Normal",            // Normal1
                                      "Fast",              // Fast1
                                      "Default",           // Default1
                                      "Language",          // Languige1
                                      "English",           // English1
                                      "Russian",           // Russian1
                                      "Ukraine",           // Ukraine1
                                      "Help",              // Help1
                                      "Contents",          // Contents1
                                      "HotKeys",           // Help2
                                      "About",             // About1
                                  }};

// The two codes differ only in this set. Code is the program's own "ua", which CaptionSetAfter
// compares against; IsoCode is the standard "uk" that the toolkit needs to recognise Ukrainian. If
// Code became "uk", the next step of the cycle would find no match and the language would stop
// changing. Label3Left goes with the text of Label3: "Повільно" is longer than "Low", so it starts
// at 99 rather than 117, 18 pixels further left, to end near the same place. Whoever rewords
// Label3 has to choose this number again.
const TCaptionSet UkrainianCaptions{.Code = "ua",
                                    .ButtonCaption = "UA",
                                    .IsoCode = "uk",
                                    .Label3Left = 99,
                                    .Texts = {
                                        "Головні",               // TabSheet1
                                        "Колір",                 // TabSheet2
                                        "Правила",               // TabSheet3
                                        "Покоління",             // Label11
                                        "Швидкість",             // Label12
                                        "Живі",                  // Label14
                                        "Нові",                  // Label15
                                        "Швидко",                // Label2
                                        "Повільно",              // Label3
                                        "Статистика",            // Label1
                                        "Колір сітки",           // Label4
                                        "Колір клітин",          // Label5
                                        "Колір фону",            // Label6
                                        "Колір нових клітин",    // Label7
                                        "Сусідні клітини",       // Label13
                                        "Показати нові клітини", // CheckBox1
                                        "Кольоровий режим",      // CheckBox8
                                        "ВИХІД",                 // Button1
                                        "Стандартні",            // Button5
                                        "Стандартні",            // Button6
                                        "Файл",                  // File1
                                        "Відкрити",              // Open1
                                        "Зберегти",              // Save1
                                        "Виxід",  // Exit1: the third letter is the Latin x (0x78)
                                        "Життя",  // G1
                                        "Почати", // Start2
                                        "Старт",  // Start1
                                        "Стоп",   // Stop2
                                        "Одне покоління",       // Step1
                                        "Зупинити",             // Stop1
                                        "Очистити поле",        // Clear1
                                        "Очистити",             // Clear2
                                        "Настройки",            // Options1
                                        "Сітка",                // Grid1
                                        "Швидкість життя",      // imeLow1
                                        "Повільно",             // Low1
                                        "Нормально",            // Normal1
                                        "Швидко",               // Fast1
                                        "Стандартні настройки", // Default1
                                        "Language",             // Languige1
                                        "Англійська",           // English1
                                        "Російська",            // Russian1
                                        "Українська",           // Ukraine1
                                        "Допомога",             // Help1
                                        "Довідка",              // Contents1
                                        "Гарячі клавіші",       // Help2
                                        "Про програму",         // About1
                                    }};

// Label3 has its longest text here, "Медленнее", and so the smallest left edge, 89. Low1 reads
// "Медленно" and Label2 differs from Fast1, although the English and Ukrainian sets use one word
// for each pair; rewording a menu row therefore does not call for a new Label3Left, while
// rewording Label3 does. Languige1 reads "Language" in all three sets, so that caption looks the
// same whichever language is active.
const TCaptionSet RussianCaptions{.Code = "ru",
                                  .ButtonCaption = "RU",
                                  .IsoCode = "ru",
                                  .Label3Left = 89,
                                  .Texts = {
                                      "Главные",             // TabSheet1
                                      "Цвет",                // TabSheet2
                                      "Правила",             // TabSheet3
                                      "Поколение",           // Label11
                                      "Скорость",            // Label12
                                      "Живые",               // Label14
                                      "Новые",               // Label15
                                      "Скорее",              // Label2
                                      "Медленнее",           // Label3
                                      "Статистика",          // Label1
                                      "Цвет сетки",          // Label4
                                      "Цвет клеток",         // Label5
                                      "Цвет фона",           // Label6
                                      "Цвет новых клеток",   // Label7
                                      "Соседние клетки",     // Label13
                                      "Показ. новые клетки", // CheckBox1
                                      "Цветной режим",       // CheckBox8
                                      "ВЫХОД",               // Button1
                                      "Стандартные",         // Button5
                                      "Стандартные",         // Button6
                                      "Файл",                // File1
                                      "Открыть",             // Open1
                                      "Сохранить",           // Save1
                                      "Выxод",  // Exit1: the third letter is the Latin x (0x78)
                                      "Жизнь",  // G1
                                      "Начать", // Start2
                                      "Старт",  // Start1
                                      "Стоп",   // Stop2
                                      "Одно поколение",        // Step1
                                      "Остановить",            // Stop1
                                      "Очистить поле",         // Clear1
                                      "Очистить",              // Clear2
                                      "Настройки",             // Options1
                                      "Сетка",                 // Grid1
                                      "Скорость жизни",        // imeLow1
                                      "Медленно",              // Low1
                                      "Нормально",             // Normal1
                                      "Быстро",                // Fast1
                                      "Стандартные настройки", // Default1
                                      "Language",              // Languige1
                                      "Английский",            // English1
                                      "Руский",                // Russian1
                                      "Украинский",            // Ukraine1
                                      "Помощь",                // Help1
                                      "Справка",               // Contents1
                                      "Гарячие клавиши",       // Help2
                                      "О программе",           // About1
                                  }};

// Takes the code of the language now active and returns the set to apply next. Starting from "en",
// three steps give Ukrainian, Russian and English again. The menu constants in the header depend
// on this order: English1CodeBefore is "ru" because "ru" leads to EnglishCaptions here. If the
// cycle is reordered or gains a language, those constants must change too, or a menu item will
// switch to the wrong language. The returned pointer refers to a constant of this file and must
// not be deleted.
const TCaptionSet* CaptionSetAfter(const std::string& languageCode) {
    // Comparing a std::string with a literal compares the characters, not the addresses, so a code
    // built at run time matches as well.
    if (languageCode == "en") return &UkrainianCaptions;
    // The tested value is the Code of UkrainianCaptions, not its IsoCode; passing "uk" falls
    // through to the null return.
    if (languageCode == "ua") return &RussianCaptions;
    // Closes the circle: without this step the cycle would end at Russian.
    if (languageCode == "ru") return &EnglishCaptions;
    // Reached for an empty string, "uk" or "EN", among others. The caller has to test for null
    // before reading the set, and on null keep the captions it already shows.
    return nullptr;
}

} // namespace quorvel
