// What Qt 6.4 (its CLDR data) and glibc 2.36 write dates with in a few locales: the data the
// platform gathers, fixed here so that core reads them with no Qt and no built locales.
#pragma once

#include "core/DateReading.h"

namespace fixtures {

// en_US.UTF-8
const LocaleDateWords enUS = {
    .longForm = "dddd, MMMM d, yyyy",
    .shortForm = "M/d/yy",
    .gregorian =
        {
            .months = {"January", "February", "March", "April", "May", "June", "July", "August",
                       "September", "October", "November", "December"},
            .shortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                            "Nov", "Dec"},
            .standaloneMonths = {"January", "February", "March", "April", "May", "June", "July",
                                 "August", "September", "October", "November", "December"},
            .standaloneShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
                                      "Oct", "Nov", "Dec"},
            .weekdays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                         "Sunday"},
            .shortWeekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
        },
};
// The format is in strftime's notation, the locale table's is in Qt's, and the two write one day
// differently: 2 January 2025 is 01/02/2025 by %m/%d/%Y but 1/2/25 by M/d/yy. A month is a row of
// full name, abbreviation, then such a pair again. No row carries a number, so January must stay
// first and December last. Designated initializers have to follow the order in which the struct
// declares its members. Being const at namespace scope, the object has internal linkage, so
// several test sources can include the header without clashing definitions.
const DesktopDateWords enUSDesktop = {
    .shortFormat = "%m/%d/%Y",
    .months = {{
        {"January", "Jan", "January", "Jan"},
        {"February", "Feb", "February", "Feb"},
        {"March", "Mar", "March", "Mar"},
        {"April", "Apr", "April", "Apr"},
        {"May", "May", "May", "May"},
        {"June", "Jun", "June", "Jun"},
        {"July", "Jul", "July", "Jul"},
        {"August", "Aug", "August", "Aug"},
        {"September", "Sep", "September", "Sep"},
        {"October", "Oct", "October", "Oct"},
        {"November", "Nov", "November", "Nov"},
        {"December", "Dec", "December", "Dec"},
    }},
    .eraOffset = 0,
};

// en_GB.UTF-8
const LocaleDateWords enGB = {
    .longForm = "dddd, d MMMM yyyy",
    .shortForm = "dd/MM/yyyy",
    .gregorian =
        {
            .months = {"January", "February", "March", "April", "May", "June", "July", "August",
                       "September", "October", "November", "December"},
            .shortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct",
                            "Nov", "Dec"},
            .standaloneMonths = {"January", "February", "March", "April", "May", "June", "July",
                                 "August", "September", "October", "November", "December"},
            .standaloneShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                      "Sept", "Oct", "Nov", "Dec"},
            .weekdays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                         "Sunday"},
            .shortWeekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
        },
};
// Here the year widths are the other way round from en_US: %y writes two digits where Qt's
// dd/MM/yyyy writes four, so 2 January 2025 is 02/01/25 on the desktop and 02/01/2025 in Qt. The
// day comes first in both, which makes 02/01 the second of January, while the en_US formats read
// it as the first of February. September is the one month the sources abbreviate differently,
// "Sep" here and "Sept" in the Qt lists. Keep both spellings, since making them agree would lose
// the case where a name is known from one source alone.
const DesktopDateWords enGBDesktop = {
    .shortFormat = "%d/%m/%y",
    .months = {{
        {"January", "Jan", "January", "Jan"},
        {"February", "Feb", "February", "Feb"},
        {"March", "Mar", "March", "Mar"},
        {"April", "Apr", "April", "Apr"},
        {"May", "May", "May", "May"},
        {"June", "Jun", "June", "Jun"},
        {"July", "Jul", "July", "Jul"},
        {"August", "Aug", "August", "Aug"},
        {"September", "Sep", "September", "Sep"},
        {"October", "Oct", "October", "Oct"},
        {"November", "Nov", "November", "Nov"},
        {"December", "Dec", "December", "Dec"},
    }},
    .eraOffset = 0,
};

// de_DE.UTF-8
const LocaleDateWords deDE = {
    .longForm = "dddd, d. MMMM yyyy",
    .shortForm = "dd.MM.yy",
    .gregorian =
        {
            .months = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                       "September", "Oktober", "November", "Dezember"},
            .shortMonths = {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.",
                            "Okt.", "Nov.", "Dez."},
            .standaloneMonths = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                 "August", "September", "Oktober", "November", "Dezember"},
            .standaloneShortMonths = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep",
                                      "Okt", "Nov", "Dez"},
            .weekdays = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag",
                         "Sonntag"},
            .shortWeekdays = {"Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So."},
        },
};
// The abbreviations carry no period and match Qt's standaloneShortMonths, not its shortMonths. The
// gap is more than punctuation: March is "Mär" here and "März" there, June "Jun" and "Juni", July
// "Jul" and "Juli", September "Sep" and "Sept.". Stripping a final period from Qt's short names
// would therefore join January to January but still miss those four. May is "Mai" in all columns,
// so its full name and abbreviation can't be told apart. The format writes four year digits
// against Qt's two: 02.01.2025 and 02.01.25.
const DesktopDateWords deDEDesktop = {
    .shortFormat = "%d.%m.%Y",
    .months = {{
        {"Januar", "Jan", "Januar", "Jan"},
        {"Februar", "Feb", "Februar", "Feb"},
        {"März", "Mär", "März", "Mär"},
        {"April", "Apr", "April", "Apr"},
        {"Mai", "Mai", "Mai", "Mai"},
        {"Juni", "Jun", "Juni", "Jun"},
        {"Juli", "Jul", "Juli", "Jul"},
        {"August", "Aug", "August", "Aug"},
        {"September", "Sep", "September", "Sep"},
        {"Oktober", "Okt", "Oktober", "Okt"},
        {"November", "Nov", "November", "Nov"},
        {"Dezember", "Dez", "Dezember", "Dez"},
    }},
    .eraOffset = 0,
};

// fa_IR.UTF-8
const LocaleDateWords faIR =
    {
        .longForm = "dddd d MMMM yyyy",
        .shortForm = "yyyy/M/d",
        .gregorian =
            {
                .months = {"ژانویهٔ", "فوریهٔ", "مارس", "آوریل", "مهٔ", "ژوئن", "ژوئیهٔ", "اوت",
                           "سپتامبر", "اکتبر", "نوامبر", "دسامبر"},
                .shortMonths = {"ژانویه", "فوریه", "مارس", "آوریل", "مه", "ژوئن", "ژوئیه", "اوت",
                                "سپتامبر", "اکتبر", "نوامبر", "دسامبر"},
                .standaloneMonths = {"ژانویه", "فوریه", "مارس", "آوریل", "مه", "ژوئن", "ژوئیه",
                                     "اوت", "سپتامبر", "اکتبر", "نوامبر", "دسامبر"},
                .standaloneShortMonths = {"ژانویه", "فوریه", "مارس", "آوریل", "مه", "ژوئن", "ژوئیه",
                                          "اوت", "سپتامبر", "اکتبر", "نوامبر", "دسامبر"},
                .weekdays = {"دوشنبه", "سه‌شنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه",
                             "یکشنبه"},
                .shortWeekdays = {"دوشنبه", "سه‌شنبه", "چهارشنبه", "پنجشنبه", "جمعه",
                                  "شنبه", "یکشنبه"},
            },
        .persian =
            {
                .months = {"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور", "مهر", "آبان",
                           "آذر", "دی", "بهمن", "اسفند"},
                .shortMonths = {"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور", "مهر",
                                "آبان", "آذر", "دی", "بهمن", "اسفند"},
                .standaloneMonths = {"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                                     "مهر", "آبان", "آذر", "دی", "بهمن", "اسفند"},
                .standaloneShortMonths = {"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد",
                                          "شهریور", "مهر", "آبان", "آذر", "دی", "بهمن", "اسفند"},
                .weekdays = {"دوشنبه", "سه‌شنبه", "چهارشنبه", "پنجشنبه",
                             "جمعه", "شنبه", "یکشنبه"},
                .shortWeekdays = {"دوشنبه", "سه‌شنبه", "چهارشنبه", "پنجشنبه",
                                  "جمعه", "شنبه", "یکشنبه"},
            },
};
// The O modifier asks strftime for the locale's alternative digits, so a date written this way
// need not hold the characters 0 to 9. The order is year, month, day with a two-digit year: 2
// January 2025 has the values 25, 01, 02. The names are those of the Gregorian months only, and
// the Persian calendar's come from the Qt table alone. They equal Qt's standalone names, without
// the ending that .months adds to January, February, May and July, except October: it is spelled
// with the Arabic kaf here and the Persian kaf there, two different code points that look alike.
const DesktopDateWords faIRDesktop = {
    .shortFormat = "%Oy/%Om/%Od",
    .months = {{
        {"ژانویه", "ژانویه", "ژانویه", "ژانویه"},
        {"فوریه", "فوریه", "فوریه", "فوریه"},
        {"مارس", "مارس", "مارس", "مارس"},
        {"آوریل", "آوریل", "آوریل", "آوریل"},
        {"مه", "مه", "مه", "مه"},
        {"ژوئن", "ژوئن", "ژوئن", "ژوئن"},
        {"ژوئیه", "ژوئیه", "ژوئیه", "ژوئیه"},
        {"اوت", "اوت", "اوت", "اوت"},
        {"سپتامبر", "سپتامبر", "سپتامبر", "سپتامبر"},
        {"اكتبر", "اكتبر", "اكتبر", "اكتبر"},
        {"نوامبر", "نوامبر", "نوامبر", "نوامبر"},
        {"دسامبر", "دسامبر", "دسامبر", "دسامبر"},
    }},
    .eraOffset = 0,
};

// th_TH.UTF-8
const LocaleDateWords thTH = {
    .longForm = "ddddที่ d MMMM yyyy",
    .shortForm = "d/M/yy",
    .gregorian =
        {
            .months = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน", "กรกฎาคม",
                       "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"},
            .shortMonths = {"ม.ค.", "ก.พ.", "มี.ค.", "เม.ย.", "พ.ค.", "มิ.ย.", "ก.ค.", "ส.ค.", "ก.ย.",
                            "ต.ค.", "พ.ย.", "ธ.ค."},
            .standaloneMonths = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน",
                                 "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"},
            .standaloneShortMonths = {"ม.ค.", "ก.พ.", "มี.ค.", "เม.ย.", "พ.ค.", "มิ.ย.", "ก.ค.",
                                      "ส.ค.", "ก.ย.", "ต.ค.", "พ.ย.", "ธ.ค."},
            .weekdays = {"วันจันทร์", "วันอังคาร", "วันพุธ", "วันพฤหัสบดี", "วันศุกร์", "วันเสาร์", "วันอาทิตย์"},
            .shortWeekdays = {"จ.", "อ.", "พ.", "พฤ.", "ศ.", "ส.", "อา."},
        },
};
// This is the one desktop entry with an era offset other than zero. %Ey writes the year in the
// locale's era, here the Buddhist one, which runs 543 ahead of the Gregorian: 2 January 2025
// becomes 02/01/2568, and 2568 - 543 gives 2025 back. With an offset of 0 the same text would
// stand for a day 543 years too late. The abbreviations have periods inside as well as at the end,
// so text cut at each period, as suits 02.01.2025, would break such a name into pieces. Names and
// abbreviations are the same as in the Qt table.
const DesktopDateWords thTHDesktop = {
    .shortFormat = "%d/%m/%Ey",
    .months = {{
        {"มกราคม", "ม.ค.", "มกราคม", "ม.ค."},
        {"กุมภาพันธ์", "ก.พ.", "กุมภาพันธ์", "ก.พ."},
        {"มีนาคม", "มี.ค.", "มีนาคม", "มี.ค."},
        {"เมษายน", "เม.ย.", "เมษายน", "เม.ย."},
        {"พฤษภาคม", "พ.ค.", "พฤษภาคม", "พ.ค."},
        {"มิถุนายน", "มิ.ย.", "มิถุนายน", "มิ.ย."},
        {"กรกฎาคม", "ก.ค.", "กรกฎาคม", "ก.ค."},
        {"สิงหาคม", "ส.ค.", "สิงหาคม", "ส.ค."},
        {"กันยายน", "ก.ย.", "กันยายน", "ก.ย."},
        {"ตุลาคม", "ต.ค.", "ตุลาคม", "ต.ค."},
        {"พฤศจิกายน", "พ.ย.", "พฤศจิกายน", "พ.ย."},
        {"ธันวาคม", "ธ.ค.", "ธันวาคม", "ธ.ค."},
    }},
    .eraOffset = 543,
};

// hu_HU.UTF-8
const LocaleDateWords huHU = {
    .longForm = "yyyy. MMMM d., dddd",
    .shortForm = "yyyy. MM. dd.",
    .gregorian =
        {
            .months = {"január", "február", "március", "április", "május", "június", "július",
                       "augusztus", "szeptember", "október", "november", "december"},
            .shortMonths = {"jan.", "febr.", "márc.", "ápr.", "máj.", "jún.", "júl.", "aug.",
                            "szept.", "okt.", "nov.", "dec."},
            .standaloneMonths = {"január", "február", "március", "április", "május", "június",
                                 "július", "augusztus", "szeptember", "október", "november",
                                 "december"},
            .standaloneShortMonths = {"jan.", "febr.", "márc.", "ápr.", "máj.", "jún.", "júl.",
                                      "aug.", "szept.", "okt.", "nov.", "dec."},
            .weekdays = {"hétfő", "kedd", "szerda", "csütörtök", "péntek", "szombat", "vasárnap"},
            .shortWeekdays = {"H", "K", "Sze", "Cs", "P", "Szo", "V"},
        },
};
// The two sources share the order year, month, day but no separator: 2 January 2025 is 2025-01-02
// here and "2025. 01. 02." in Qt's short form, with blanks and a closing period. The abbreviations
// are Qt's short names without their final period, "febr" for "febr." and "szept" for "szept.", so
// their lengths run from three to five letters. Two letters don't identify a month, as "márc" and
// "máj" begin alike, and "jún" and "júl" differ only in the third. The names are in lower case,
// unlike the English and German ones.
const DesktopDateWords huHUDesktop = {
    .shortFormat = "%Y-%m-%d",
    .months = {{
        {"január", "jan", "január", "jan"},
        {"február", "febr", "február", "febr"},
        {"március", "márc", "március", "márc"},
        {"április", "ápr", "április", "ápr"},
        {"május", "máj", "május", "máj"},
        {"június", "jún", "június", "jún"},
        {"július", "júl", "július", "júl"},
        {"augusztus", "aug", "augusztus", "aug"},
        {"szeptember", "szept", "szeptember", "szept"},
        {"október", "okt", "október", "okt"},
        {"november", "nov", "november", "nov"},
        {"december", "dec", "december", "dec"},
    }},
    .eraOffset = 0,
};

// ps_AF.UTF-8
const LocaleDateWords psAF =
    {
        .longForm = "dddd د yyyy د MMMM d",
        .shortForm = "yyyy/M/d",
        .gregorian =
            {
                .months = {"جنوري", "فبروري", "مارچ", "اپریل", "مۍ", "جون", "جولای", "اګست",
                           "سېپتمبر", "اکتوبر", "نومبر", "دسمبر"},
                .shortMonths = {"جنوري", "فبروري", "مارچ", "اپریل", "مۍ", "جون", "جولای", "اګست",
                                "سېپتمبر", "اکتوبر", "نومبر", "دسمبر"},
                .standaloneMonths = {"جنوري", "فېبروري", "مارچ", "اپریل", "مۍ", "جون", "جولای",
                                     "اګست", "سپتمبر", "اکتوبر", "نومبر", "دسمبر"},
                .standaloneShortMonths = {"جنوري", "فبروري", "مارچ", "اپریل", "مۍ", "جون", "جولای",
                                          "اګست", "سپتمبر", "اکتوبر", "نومبر", "دسمبر"},
                .weekdays = {"دونۍ", "درېنۍ", "څلرنۍ", "پينځنۍ", "جمعه", "اونۍ", "يونۍ"},
                .shortWeekdays = {"دونۍ", "درېنۍ", "څلرنۍ", "پينځنۍ", "جمعه", "اونۍ", "يونۍ"},
            },
        .persian =
            {
                .months = {"وری", "غویی", "غبرگولی", "چنگاښ", "زمری", "وږی", "تله", "لړم", "لیندۍ",
                           "مرغومی", "سلواغه", "کب"},
                .shortMonths = {"وری", "غویی", "غبرگولی", "چنگاښ", "زمری", "وږی", "تله", "لړم",
                                "لیندۍ", "مرغومی", "سلواغه", "کب"},
                .standaloneMonths = {"وری", "غویی", "غبرگولی", "چنگاښ", "زمری", "وږی", "تله", "لړم",
                                     "لیندۍ", "مرغومی", "سلواغه", "کب"},
                .standaloneShortMonths = {"وری", "غویی", "غبرگولی", "چنگاښ", "زمری", "وږی", "تله",
                                          "لړم", "لیندۍ", "مرغومی", "سلواغه", "کب"},
                .weekdays = {"دونۍ", "درېنۍ", "څلرنۍ", "پينځنۍ", "جمعه", "اونۍ", "يونۍ"},
                .shortWeekdays = {"دونۍ", "درېنۍ", "څلرنۍ", "پينځنۍ", "جمعه", "اونۍ", "يونۍ"},
            },
};
// Unlike the other desktop formats, this short one spells the month out with %B, so the names
// below are needed even to read a short date. The single letter before the year and again before
// the month is literal text, and it is also the first letter of December's name, so it can be
// skipped only as a word of its own. %e pads the day with a blank, not a zero: the 2nd follows the
// month after two blanks, the 12th after one. The spellings of February and September together
// match Qt's standaloneShortMonths, while each of its other three Gregorian month lists differs in
// one of them.
const DesktopDateWords psAFDesktop = {
    .shortFormat = "د %Y د %B %e",
    .months = {{
        {"جنوري", "جنوري", "جنوري", "جنوري"},
        {"فبروري", "فبروري", "فبروري", "فبروري"},
        {"مارچ", "مارچ", "مارچ", "مارچ"},
        {"اپریل", "اپریل", "اپریل", "اپریل"},
        {"مۍ", "مۍ", "مۍ", "مۍ"},
        {"جون", "جون", "جون", "جون"},
        {"جولای", "جولای", "جولای", "جولای"},
        {"اګست", "اګست", "اګست", "اګست"},
        {"سپتمبر", "سپتمبر", "سپتمبر", "سپتمبر"},
        {"اکتوبر", "اکتوبر", "اکتوبر", "اکتوبر"},
        {"نومبر", "نومبر", "نومبر", "نومبر"},
        {"دسمبر", "دسمبر", "دسمبر", "دسمبر"},
    }},
    .eraOffset = 0,
};

} // namespace fixtures
