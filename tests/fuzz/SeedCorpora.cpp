// Writes the seed corpus of every fuzz target from the templates that the
// project ships (data/ordvs, packed from their sources) and the tests' data:
//
//   fuzz_seeds ROOT OUTPUT
//
// OUTPUT/<target>/ receives one file per seed, in the input form of that
// target (FuzzInput.h): the template files themselves, snippet lists made of
// their texts, every text that holds an expression (with answers), every
// condition, dates, numbers and sums, and the words of the texts.
#include "FuzzInput.h"

#include "model/Body.h"
#include "model/Trees.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#if __has_include("../lookup/LookupTestSupport.h")
#include "../lookup/LookupTestSupport.h"
#define ORDOVELL_HAS_LOOKUP_ANSWERS 1
#endif
#if __has_include("model/TemplateSource.h")
#include "model/TemplateSource.h"
#define ORDOVELL_HAS_TEMPLATE_SOURCE 1
#endif

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A text in the targets' input form: Windows-1251 where it can be, the wide
// escape for every other character.
std::string Encode(const CString& text) {
    std::string out;
    for (const wchar_t ch : text.str()) {
        const std::wstring one(1, ch);
        const std::string narrow = WideToCp1251(one);
        if (ch != fuzz::kPieceSeparator && ch != fuzz::kWideEscape && narrow.size() == 1 && Cp1251ToWide(narrow) == one) {
            out += narrow;
            continue;
        }
        out += fuzz::kWideEscape;
        for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<std::uint32_t>(ch) >> (8 * i)) & 0xFF);
    }
    return out;
}

class Corpus {
public:
    Corpus(const fs::path& folder) : m_folder(folder) { fs::create_directories(folder); }
    void Add(const std::string& seed) {
        if (seed.empty() || seed.size() > 64 * 1024 || !m_seen.insert(seed).second) return;
        std::ofstream(m_folder / std::to_string(m_seen.size()), std::ios::binary) << seed;
    }
    size_t Size() const { return m_seen.size(); }

private:
    fs::path m_folder;
    std::set<std::string> m_seen;
};

// Every record of a tree, headers included.
void EachRecord(const CShell& shell, const std::function<void(const CPun&)>& visit) {
    visit(shell.m_header);
    for (int s = 0; s < shell.GetRazCount(); ++s) {
        const CRaz* section = shell.GetRaz(s);
        visit(section->m_header);
        for (int e = 0; e < section->GetParCount(); ++e) {
            const CPar* entry = section->GetPar(e);
            visit(entry->m_header);
            for (int i = 0; i < entry->GetPunCount(); ++i) visit(*entry->GetPun(static_cast<WORD>(i)));
            EachRecord(entry->m_shell, visit);
        }
    }
}

const wchar_t* const kAnswers[] = {L"ООО \"Ромашка\"", L"1500,50", L"15.03.2026", L"Иванов Иван Иванович", L"2",
                                   L"один, два, три", L"да",       L"нет",        L"Мужской",              L"Москва"};

const wchar_t* const kExpressions[] = {
    L"2+2*3", L"(1+2)/3", L"x = 5", L"sin(30)+cos(60)", L"2^10 % 7", L"_HOME", L"-(-1)", L"pi*e", L"sqrt(16)",
    L"Сумма * 1,2", L"А = 1 И НЕ (Сумма > 100 ИЛИ Дата < 01.01.2020)", L"\"да\" = А ИЛИ НЕ А"};

const wchar_t* const kValues[] = {
    L"15.03.2026",      L"1 февраля 2021 г.", L"1st day of March 2021", L"Monday, 1 March 2021", L"31.02.2021",
    L"1500,50",         L"1 234 567,89",      L"-0.5",                  L"1000000000000",        L"21",
    L"15 марта 2026 года", L"12:30",          L"2021-02-01",            L"руб.",                 L"0,01"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seeds ROOT OUTPUT\n";
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path output = argv[2];

    // The template files: packed sources of the sample library, and any
    // ".ordv" or ".lst" of the tests' data.
    std::vector<std::string> templates;
    std::vector<std::string> lists;
    for (const fs::path& folder : {root / "data", root / "tests" / "data"}) {
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".ordv")) templates.push_back(ReadFile(entry.path()));
            if (name.ends_with(".lst")) lists.push_back(ReadFile(entry.path()));
#ifdef ORDOVELL_HAS_TEMPLATE_SOURCE
            if (name.ends_with(".ordv.txt")) {
                try {
                    templates.push_back(PackTemplateSource(ReadFile(entry.path())));
                } catch (const std::exception& e) {
                    std::cerr << entry.path() << ": " << e.what() << "\n";
                }
            }
#endif
        }
    }

    Corpus archive(output / "fuzz_archive");
    Corpus document(output / "fuzz_document");
    Corpus expander(output / "fuzz_expander");
    Corpus conditions(output / "fuzz_conditions");
    Corpus wording(output / "fuzz_wording");
    Corpus declension(output / "fuzz_declension");
    Corpus lookup(output / "fuzz_lookup");
    Corpus bridge(output / "fuzz_bridge");
    Corpus growth(output / "fuzz_growth");

    std::string answers;
    for (const wchar_t* answer : kAnswers) answers += fuzz::kPieceSeparator + Encode(answer);

    for (const std::string& bytes : lists) archive.Add(bytes);
    for (const std::string& bytes : templates) {
        archive.Add(bytes);
        document.Add(bytes);
        CBody body;
        CArchive ar{std::string_view(bytes)};
        try {
            body.Serialize(ar);
        } catch (const CException&) {
            continue;
        }
        CShell snippets;
        std::set<std::wstring> words;
        const auto visit = [&](const CPun& record) {
            for (const CString* text : {&record.m_strName, &record.m_strValue, &record.m_strCaption,
                                        &record.m_strExtra, &record.m_strCondition}) {
                if (text->IsEmpty()) continue;
                if (text->Find(L'{') != -1) expander.Add(Encode(*text) + answers);
                if (snippets.GetRazCount() < 20 && text->GetLength() < 200) snippets.AddRaz()->m_header.m_strValue = *text;
                std::wstring word;
                for (const wchar_t ch : text->str() + L" ") {
                    if (ch >= L'А' && ch <= L'я') {
                        word += ch;
                    } else {
                        if (word.size() > 1) words.insert(word);
                        word.clear();
                    }
                }
            }
            if (!record.m_strCondition.IsEmpty()) conditions.Add(Encode(record.m_strCondition) + answers);
            if (!record.m_strValue.IsEmpty() && record.m_strValue.FindOneOf(L"0123456789") != -1)
                wording.Add(std::string(1, '\x02') + Encode(record.m_strValue));
        };
        EachRecord(body.m_shellPage, visit);
        EachRecord(body.m_shellText, visit);
        EachRecord(body.m_shellInterview, visit);
        CArchive list;
        snippets.Serialize(list);
        archive.Add(list.GetBuffer());
        int n = 0;
        for (const std::wstring& word : words) {
            if (n++ >= 400) break;
            declension.Add(std::string(1, static_cast<char>(n % 256)) + Encode(CString(word)));
        }
    }
    for (const wchar_t* expression : kExpressions) {
        conditions.Add(Encode(expression) + answers);
        expander.Add(Encode(CString(L"{") + expression + L"}") + answers);
    }
    // At the bounds of an expansion (a sixteenth of the program's in the
    // fuzz targets): "{Икс}" 3,000 times, each taking six steps through
    // Икс = "{Пол}" and Пол = "x"; and answers naming each other over a leaf
    // of a thousand letters, a text past its bound in fewer steps.
    const auto repeated = [](const wchar_t* text, unsigned count) {
        return std::string{'\x1D', static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)} + Encode(text);
    };
    const std::string separator(1, fuzz::kPieceSeparator);
    expander.Add(repeated(L"{Икс}", 3000) + std::string(5, fuzz::kPieceSeparator) + Encode(L"{Пол}") +
                 std::string(8, fuzz::kPieceSeparator) + "x");
    expander.Add(Encode(L"{Истец}") + separator + repeated(L"{Сумма}", 20) + separator + repeated(L"{Дата}", 100) +
                 separator + repeated(L"x", 1000));
    // Statements, which write no text: Я takes a value of 900,000 letters once
    // and every "{Ю = Я}" after it copies it, a few steps each but for the
    // copy's length; and answers naming each other three times over seven
    // levels down to a leaf of a thousand letters, named in a text.
    std::wstring copies = L"{Я = Истец}";
    for (int i = 0; i < 1000; ++i) copies += L"{Ю = Я}";
    expander.Add(Encode(copies.c_str()) + separator + repeated(L"{Сумма}", 9) + separator + repeated(L"{Дата}", 100) +
                 separator + repeated(L"x", 1000));
    std::string levels = Encode(L"{Истец} и {Истец}, {Истец}");
    for (const wchar_t* next : {L"{Сумма}", L"{Дата}", L"{ФИО}", L"{Икс}", L"{Список}", L"{Пол}"})
        levels += separator + repeated(next, 3);
    // Пол after Флажки and Выбор with their options, all empty; then Город.
    levels += std::string(7, fuzz::kPieceSeparator) + repeated(L"{Город}", 3) + separator + repeated(L"ж", 1000);
    expander.Add(levels);
    // The shapes whose cost once grew faster than their text, each where its
    // fragment stands (GrowthFuzz.cpp): a long sum in a statement, in a
    // caption and in a condition, distinct variables, statements in one
    // brace, sections over questions, copies of a long answer, and names.
    struct Growing {
        char place;
        const wchar_t* fragment;
    };
    for (const Growing& shape : {Growing{2, L"1+"}, Growing{2, L"1 + "}, Growing{2, L"(1+1)+"},
                                 Growing{2, L"\"1\"+"}, Growing{2, L"01.02.2020+"}, Growing{4, L"1+"},
                                 Growing{3, L"Икс = 1 И "}, Growing{0, L"Я\x1C = 1"}, Growing{1, L"Я\x1C = 1"},
                                 Growing{1, L"Я\x1C = Икс"}, Growing{5, L"Пункт {Икс\x1C}"},
                                 Growing{6, L"Икс\x1C = 1"}, Growing{0, L"Ю = Икс"}, Growing{0, L"ИКС"},
                                 Growing{0, L"Икс[1 ПО 2]"}, Growing{0, L"Р:Икс"}})
        growth.Add(std::string(1, shape.place) + Encode(shape.fragment) + separator + Encode(L"один два три"));
    for (const wchar_t* value : kValues)
        for (const char codes : {'\x00', '\x02', '\x1B'}) wording.Add(std::string(1, codes) + Encode(value));
    for (const wchar_t* phrase : {L"Генеральный директор Иванов Иван Иванович", L"ООО \"Ромашка\"", L"двадцать один",
                                  L"Петрова А.Б.", L"город Москва"})
        for (const char codes : {'\x02', '\x2B', '\x46', '\x87'}) declension.Add(std::string(1, codes) + Encode(phrase));

    // Answers of the suggestion service as the lookup's tests hold them, and
    // the shapes around them.
#ifdef ORDOVELL_HAS_LOOKUP_ANSWERS
    for (const std::string* answer : {&lookup_test::kLegalEntityAnswer, &lookup_test::kEntrepreneurAnswer,
                                      &lookup_test::kBankAnswer})
        lookup.Add(*answer);
#endif
    for (const char* answer : {R"({"suggestions": []})", R"({"suggestions": null})", "Error: 404",
                               R"({"suggestions": [{"value": "А", "data": {"management": null, "address": {"value": "г Москва, ул Мира, д 1", "data": {"street_with_type": "ул Мира"}}}}]})"})
        lookup.Add(answer);

    // Calls of the page scripts: typing, clicks, the menu, the pickers, the
    // print template, a property read and names the bridge does not know.
    const std::string field =
        R"({"tag":"INPUT","type":"text","id":"0","name":"id0","class":"","checked":false,"value":"ООО \"Ромашка\""})";
    const std::string radio =
        R"({"tag":"INPUT","type":"radio","id":"1","name":"id1","class":"","checked":true,"value":"да"})";
    const std::string page = R"({"elements":[)" + field + "," + radio + R"(],"active":0})";
    for (const std::string& call : {
             R"({"method":"OnChangeEditControl","args":[1],"page":)" + page + "}",
             R"({"method":"OnChangeControl","args":[1],"page":)" + page + "}",
             R"({"method":"LoadInterviewPage","args":[2],"page":null,"dataEntryPage":)" + page + "}",
             R"({"method":"LoadInterviewPageFromLeft","args":[0]})"s,
             R"({"method":"PutZoomNumber","args":[150]})"s,
             R"({"method":"OnClickCalendar","args":["Дата"],"page":null})"s,
             R"({"method":"OnClickFindData","args":["юрлицо"]})"s,
             R"({"method":"GetMyHeader","get":true})"s,
             R"({"method":"GetPageParam","args":[3]})"s,
             R"({"method":"Bing","args":[1,2.5,"x",true,null]})"s,
             R"({"method":"NoSuchMethod"})"s,
         })
        bridge.Add(call);

    std::cout << "seeds from " << templates.size() << " templates and " << lists.size() << " lists: archive "
              << archive.Size() << ", document " << document.Size() << ", expander " << expander.Size()
              << ", conditions " << conditions.Size() << ", wording " << wording.Size() << ", declension "
              << declension.Size() << ", lookup " << lookup.Size() << ", bridge " << bridge.Size() << ", growth " << growth.Size()
              << "\n";
    return 0;
}
