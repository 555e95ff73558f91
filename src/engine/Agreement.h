// Agreement of a word with its referent: the word written once in its
// masculine form (ДОЛЖЕН, ГРАЖДАНИН, СДЕЛАЛ) and produced in the gender and
// number of the party it speaks of. CParser::AgreeWord finds the referent's
// class; the forms come from the tables here.
#pragma once

#include "platform/CString.h"

enum AgreementClass { kAgreeMasculine = 0, kAgreeFeminine, kAgreeNeuter, kAgreePlural, kAgreementClasses };

// The class of a PhraseGender (1 masculine, 0 feminine, 2 neuter, 3 plural;
// any other code masculine).
AgreementClass AgreementClassOf(int nPhraseGender);

// The word (any letter case) in the class, lower-case: a whole word of the
// table, or the word with its ending replaced; empty when the word is
// neither.
CString AgreeWordForm(const CString& word, AgreementClass agreement);
