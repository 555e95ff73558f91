// The codes of the template language that more than one layer reads: the
// kinds of commands and the format codes the modifier keywords set. Every
// routine names them from here.
#pragma once

// Command kinds (CMyCommand::m_nKind).
enum CommandKind {
    kKindName = 0,
    kKindDate = 51,
    kKindLegalEntity = 52,
    kKindPerson = 53,
    kKindSurname = 54,
    kKindGivenName = 55,
    kKindPosition = 56,
    kKindNumber = 57,
    kKindAssignment = 58,
    kKindBlock = 59,
    kKindImage = 60,
    kKindJournalTable = 62,
    kKindRecordCount = 63,
    kKindPeriod = 64,
    kKindLiteral = 65,
    kKindConditional = 66,
    kKindQuoted = 69,
    kKindCell = 71,
    kKindRow = 72,
    kKindTable = 73,
    kKindEndOfTable = 74,
    kKindPageNumber = 77,
    kKindControlTable = 78,
    kKindLinkRow = 84,
    kKindHeadingRow = 85,
};

// Format codes (CMyCommand::m_nFormat), with the modifier keywords that set them.
enum FormatCode {
    kFormatNone = 0,
    kFormatInWords = 1,            // ПРОПИСЬЮ:, INWORDS:
    kFormatShortDate = 2,          // КОРОТКАЯ:, КРАТКАЯ:, SHORT:
    kFormatLongDate = 3,           // ДЛИННАЯ:, LONG:
    kFormatFraction = 4,           // ДРОБНАЯЧАСТЬ:, ДРОБЬ:, FRACTION:
    kFormatFractionInWords = 5,    // ДРОБЬПРОПИСЬЮ:
    kFormatFullName = 8,           // ПОЛНОЕНАЗВАНИЕ:
    kFormatInteger = 9,            // ЦЕЛАЯЧАСТЬ:, ЦЕЛОЕ:, ALIQUOT:
    kFormatFractionWords = 10,     // the fraction part in words
    kFormatIntegerWords = 11,      // the integer part in words
    kFormatCurrency = 12,          // ВАЛЮТА:, CURRENCY:
    kFormatDollars = 13,           // DOLLARS:
    kFormatCurrencyInWords = 14,   // ВАЛЮТАПРОПИСЬЮ:, CURRENCYINWORDS:, DOLLARSINWORDS:
    kFormatOrdinal = 17,           // ORDINAL:
    kFormatOrdinalInWords = 18,    // ORDINALINWORDS:
    kFormatDay = 25,               // ДЕНЬ:, DAY:
    kFormatDayInWords = 26,        // ДЕНЬПРОПИСЬЮ:, DAYINWORDS:
    kFormatDayOfWeek = 27,         // ДЕНЬНЕДЕЛИ:, DAYOFWEEK:
    kFormatDayTh = 28,             // DAYTH:
    kFormatMonth = 29,             // МЕСЯЦ:, MONTH:
    kFormatMonthInWords = 30,      // МЕСЯЦПРОПИСЬЮ:, MONTHINWORDS:
    kFormatYear = 31,              // ГОД:, YEAR:
    kFormatYearInWords = 32,       // ГОДПРОПИСЬЮ:, YEARINWORDS:
    kFormatCustomDate = 33,        // CUSTOMDATE:
    kFormatSurname = 34,           // ФАМИЛИЯ:, FIRST: (the first word of a name)
    kFormatGivenName = 35,         // ИМЯ:, MIDDLE: (the second word)
    kFormatPatronymic = 36,        // ОТЧЕСТВО:, LAST: (the third word)
    kFormatCustom = 37,            // ФОРМАТ:
    kFormatHe = 79,                // HE:
    kFormatHis = 80,               // HIS:
    kFormatHim = 81,               // HIM:
    kFormatHimself = 82,           // HIMSELF:
};
