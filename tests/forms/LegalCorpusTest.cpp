// The corpus of legal phrases and persons' names (legal-phrases.txt) in the
// six cases, checked two ways that need no reference of ours: every declined
// word that is not a name, a place or an abbreviation is a word of the
// Russian dictionary (hunspell-ru), and every form is the one kept in
// legal-phrases.forms, so that any change of any form shows in that file's
// diff. To take the new forms after a change has been read through, run the
// test with ORDOVELL_UPDATE_FORMS=1: it writes them into the source tree.
#include "../engine/ExpanderTestSupport.h"
#include "../wording/RussianWordList.h"
#include "KeptForms.h"

#include "platform/Convert.h"
#include "wording/PhraseDeclension.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(ORDOVELL_TEST_SOURCE_DIR) / "forms" / "legal-phrases.txt";
const fs::path kForms = fs::path(ORDOVELL_TEST_SOURCE_DIR) / "forms" / "legal-phrases.forms";

// Legal words that the dictionary lacks, reviewed: each is a form of a word
// of the Civil Code or of court practice, written as the Code writes it; and
// the words of persons' names that stay as written.
constexpr std::wstring_view kLegalWordsTheDictionaryLacks[] = {
    L"займодавец", L"займодавца", L"займодавцу", L"займодавцем", L"займодавце",
    L"цедент",     L"цедента",    L"цеденту",    L"цедентом",    L"цеденте",
    L"цессионарий", L"цессионария", L"цессионарию", L"цессионарием", L"цессионарии",
    // the particles and the father's name markers of persons' names
    L"дель", L"аль", L"ибн", L"дер", L"оглы", L"кызы",
};

// A line of the corpus that names a person.
constexpr std::string_view kPersonMark = "имя: ";

// The expander's case commands, И Р Д В Т П.
constexpr const wchar_t* kNameCommands[6] = {L"{фио}",    L"{Р:фио}", L"{Д:фио}",
                                             L"{В:фио}", L"{Т:фио}", L"{П:фио}"};
// The case codes of DeclinePhrase, И Р Д В Т П.
constexpr int kCaseCodes[6] = {1, 2, 3, 4, 6, 7};


std::wstring Readable(CString text) {
    text.Replace(L"&nbsp;", L" ");
    return text.str();
}

class LegalCorpus : public ExpanderFixture {
protected:
    // The six forms of a corpus line, parted by " | ".
    std::string FormsOf(const std::string& line) {
        std::wstring forms;
        const bool person = line.starts_with(kPersonMark);
        const std::wstring text = Utf8ToWide(person ? line.substr(kPersonMark.size()) : line);
        if (person) m_person->m_header.m_strValue = text.c_str();
        for (int i = 0; i < 6; ++i) {
            if (i > 0) forms += L" | ";
            forms += Readable(person ? Expand(kNameCommands[i]) : DeclinePhrase(text, 0, 1, kCaseCodes[i], 0));
        }
        return WideToUtf8(forms);
    }

    CPar* m_person = Answer(L"ФИО", L"");
};

TEST_F(LegalCorpus, EveryFormIsAWordAndTheKeptOne) {
    const RussianWordList list;
    ASSERT_TRUE(list.Knows("договора")) << "the Russian word list " ORDOVELL_HUNSPELL_RU " is missing";
    const std::vector<std::string> corpus = KeptFormLines(kCorpus);
    ASSERT_FALSE(corpus.empty()) << kCorpus;
    std::ostringstream written;
    for (const std::string& line : corpus) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::string forms = FormsOf(line);
        written << forms << '\n';
        if (line.starts_with(kPersonMark)) continue;
        for (const std::wstring& word : list.Unknown(Utf8ToWide(forms), kLegalWordsTheDictionaryLacks))
            ADD_FAILURE() << "no word: " << WideToUtf8(word) << " in " << forms;
    }
    ExpectKeptForms(written.str(), kForms);
}

} // namespace
