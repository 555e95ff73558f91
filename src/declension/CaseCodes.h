// The grammatical case codes, in the two numberings the program uses.
#pragma once

// The template language's codes (a command's case, the wording services'
// case argument).
enum GrammaticalCase {
    kCaseNone = 0,
    kCaseNominative = 1,
    kCaseGenitive = 2,
    kCaseDative = 3,
    kCaseAccusative = 4,
    kCaseAccusativeToo = 5,  // never produced; read as the accusative
    kCaseInstrumental = 6,
    kCasePrepositional = 7,
};

// The declension rules' own numbering: the six cases in a row, as
// FoldDeclensionCase (DeclineWord.h) turns the codes above into.
enum DeclensionCase {
    kDeclNominative = 1,
    kDeclGenitive = 2,
    kDeclDative = 3,
    kDeclAccusative = 4,
    kDeclInstrumental = 5,
    kDeclPrepositional = 6,
};
