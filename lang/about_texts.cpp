/*
 * Defines the About box wording in English and Ukrainian as constant string literals, which last
 * for the whole run, so whoever holds a pointer to them never has to free it.
 */
#include "lang/about_texts.h"

namespace quorvel {

const TAboutTexts EnglishAboutTexts{
    .Caption = "About Quorvel",
    .AuthorLine = "by the Quorvel developers",
    .PlaceAndYear = "Made in Ukraine, 2026",
    .SiteHint = nullptr,
    .MailHint = nullptr,
};

const TAboutTexts UkrainianAboutTexts{
    .Caption = "Про програму Quorvel",
    .AuthorLine = "Команда розробників Quorvel",
    .PlaceAndYear = "Зроблено в Україні, 2026",
    .SiteHint = "Тут можна взяти оновлені версії програми, і взагалі побачити багато цікавого...",
    .MailHint = "Надсилайте сюди Ваші побажання та пропозиції",
};

} // namespace quorvel
