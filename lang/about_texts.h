#pragma once

namespace quorvel {

// The texts of one About box, UTF-8.
struct TAboutTexts {
    const char* Caption; // the window's title
    const char* AuthorLine;
    const char* PlaceAndYear;
    const char* SiteHint; // nullptr: the link labels show no hint
    const char* MailHint;
};

// The English box, shown for the English and the Russian interface, and the Ukrainian one.
extern const TAboutTexts EnglishAboutTexts;
extern const TAboutTexts UkrainianAboutTexts;

// What both boxes show. The link labels hold a host name and a mail address, under a domain
// reserved for examples until the program has a site of its own.
inline constexpr const char* AboutTitle = "Quorvel 2.0";
inline constexpr const char* AboutFreeware = "FREEWARE";
inline constexpr const char* AboutOk = "OK";
inline constexpr const char* SiteHost = "quorvel.example.org";
inline constexpr const char* MailAddress = "info@quorvel.example.org";

} // namespace quorvel
