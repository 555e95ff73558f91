#include "model/KveldDoc.h"
#include "model/AnswerJournal.h"
#include "platform/ProductAddresses.h"

#include "ModelTestSupport.h"
#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"
#include "platform/TempCopyWriter.h"
#include "platform/WorkGuard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <random>
#include <optional>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A template as the library holds them: page setup with print header and
// footer, a block section and a section of paragraphs with clauses, and an
// interview with text, check-box and radio questions, conditions and a
// question with sub-questions.
CBody RealisticTemplate() {
    CBody body;
    CPun& doc = body.m_shellPage.m_header;
    doc.m_nType = 3;
    doc.m_nState = 1;
    doc.m_nParam5 = kTemplateMarker;
    doc.m_nParam6 = 1;
    doc.m_dParam1 = 44197.0;  // 1 January 2021
    doc.m_dParam2 = 44561.5;  // 31 December 2021, noon
    CRaz* setup = body.m_shellPage.AddRaz();
    setup->m_header.m_nParam1 = 297;
    setup->m_header.m_nParam3 = 20;
    setup->m_header.m_nParam4 = 15;
    setup->m_header.m_nParam5 = 20;
    setup->m_header.m_nParam6 = 30;
    setup->m_header.m_dParam1 = 210;
    for (int i = 0; i < 6; ++i) {
        CPar* hf = setup->AddPar();
        hf->m_header.m_strName = L"слева {ДАТА}";
        hf->m_header.m_strValue = L"Страница {НОМЕРСТРАНИЦЫ}";
        hf->m_header.m_strCondition = L"справа";
        hf->m_header.m_nSelected = static_cast<WORD>(i % 2);
        hf->m_header.m_strCaption = L"Times New Roman";
        hf->m_header.m_nParam1 = 10;
        hf->m_header.m_nParam5 = 12;
        hf->m_header.m_nState = 1;
    }

    body.m_shellText.m_header.m_strExtra = L"<P>Печатная страница</P>";
    CRaz* block = body.m_shellText.AddRaz();
    block->m_header.m_nType = 2;
    block->m_header.m_nSelected = 1;
    block->m_header.m_strValue = L"<H1>ДОГОВОР ПОСТАВКИ № {номер}</H1>";
    CRaz* text = body.m_shellText.AddRaz();
    text->m_header.m_nType = 1;
    text->m_header.m_strCaption = L"Arial";
    text->m_header.m_nParam1 = 12;
    for (int p = 0; p < 3; ++p) {
        CPar* paragraph = text->AddPar();
        paragraph->m_header.m_strValue = L"{Поставщик:Р} обязуется передать в собственность {Покупатель:Д} товар.";
        paragraph->m_header.m_strCaption = L"Times New Roman";
        paragraph->m_header.m_nParam1 = 14;
        for (int c = 0; c < 2; ++c) {
            CPun* clause = paragraph->AddPun();
            clause->m_nType = static_cast<WORD>(1 + c);
            clause->m_strValue = L"Цена товара — {Цена:ПРОПИСЬЮ} рублей ₽ \U0001F4C4.";
        }
    }

    CRaz* page1 = body.m_shellInterview.AddRaz();
    page1->m_header.m_strName = L"Стороны договора";
    CPar* supplier = page1->AddPar();
    supplier->m_header.m_nType = 0;
    supplier->m_header.m_strName = L"Поставщик";
    supplier->m_header.m_strValue = L"ООО «Ромашка»";
    supplier->m_header.m_strCaption = L"Наименование <B>поставщика</B>";
    supplier->m_header.m_dParam2 = 2;
    CPar* person = supplier->m_shell.AddRaz()->AddPar();
    person->m_header.m_strName = L"директор";
    person->m_header.m_strValue = L"Иванов Иван Иванович";
    person->m_header.m_dParam2 = 3;
    CPar* form = page1->AddPar();
    form->m_header.m_nType = 7;
    form->m_header.m_strName = L"Форма оплаты";
    for (const wchar_t* option : {L"предоплата", L"отсрочка", L"аккредитив"}) {
        CPun* item = form->AddPun();
        item->m_strValue = option;
        item->m_strCondition = L"Поставщик <> \"\"";
    }
    form->GetPun(1)->m_nSelected = 1;
    form->GetPun(2)->m_nState = 1;

    CRaz* page2 = body.m_shellInterview.AddRaz();
    page2->m_header.m_strName = L"Условия";
    CPar* date = page2->AddPar();
    date->m_header.m_nType = 1;
    date->m_header.m_strName = L"Дата договора";
    date->m_header.m_strValue = L"1 февраля 2021 г.";
    CPar* extra = page2->AddPar();
    extra->m_header.m_nType = 6;
    extra->m_header.m_strName = L"Доп условия";
    extra->m_header.m_strCondition = L"Форма оплаты = \"аккредитив\"";
    extra->m_header.m_nState = 1;
    extra->AddPun()->m_strValue = L"неустойка";
    return body;
}

std::string FileBytes(const CString& tag, CBody body) {
    CArchive ar;
    ar << tag;
    body.m_shellPage.Serialize(ar);
    body.m_shellText.Serialize(ar);
    body.m_shellInterview.Serialize(ar);
    return ar.GetBuffer();
}

// The realistic template's file with its first answer given.
std::string FileWithFirstAnswer(const wchar_t* answer) {
    CBody body = RealisticTemplate();
    body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = answer;
    return FileBytes(L"OVT4.0", std::move(body));
}

std::string EmptyShellBytes() {
    CArchive ar;
    CShell().Serialize(ar);
    return ar.GetBuffer();
}

std::string ShellsBytes(CBody body) {
    const std::string all = FileBytes(kFormatTagWritten, std::move(body));
    return all.substr(4 + 2 * 6);
}

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxGetRecentFileList().RemoveAll();
        m_savedFolders = g_appFolders;
        g_appFolders.SetUserFolders(FromFsPath(m_folder.path() / "Документы"), FromFsPath(m_folder.path() / "data"),
                                    FromFsPath(m_folder.path() / "Изображения"));
        std::filesystem::create_directories(ToFsPath(g_appFolders.m_strTempFolder));
    }
    void TearDown() override {
        g_appFolders = m_savedFolders;
        SetWriteFaultForTesting(nullptr);
        SetMaxDocumentFileBytesForTesting(0);
    }

    CString Write(const wchar_t* name, const std::string& bytes) {
        const CString path = m_folder.File(name);
        WriteBytes(path, bytes);
        return path;
    }

    TempFolder m_folder;
    CAppFolders m_savedFolders;
};

TEST_F(DocumentTest, RealisticTemplateRoundTrip) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const CString path = Write(L"Договор поставки.ordv", bytes);

    CKveldDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.m_body.m_strFormat, L"OVT4.0");
    EXPECT_EQ(doc.m_nDocKind, 3);
    EXPECT_EQ(doc.m_bInteractive, 1);
    EXPECT_EQ(doc.m_bNotTemplate, 0);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), L"Договор поставки.ordv");
    EXPECT_EQ(doc.m_strFilePath, path);
    const CPar* supplier = doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0);
    EXPECT_EQ(supplier->m_header.m_strValue, L"ООО «Ромашка»");
    EXPECT_EQ(supplier->m_shell.GetRaz(0)->GetPar(0)->m_header.m_strValue, L"Иванов Иван Иванович");
    EXPECT_EQ(doc.m_body.m_shellText.GetRaz(1)->GetPar(2)->GetPun(1)->m_strValue,
              L"Цена товара — {Цена:ПРОПИСЬЮ} рублей ₽ \U0001F4C4.");
    EXPECT_EQ(doc.m_body.m_shellPage.m_header.m_dParam2, 44561.5);

    // An answer typed in the interview persists when the document closes.
    doc.m_body.m_shellInterview.GetRaz(1)->GetPar(0)->m_header.m_strValue = L"15 марта 2021 г.";
    doc.OnCloseDocument();
    CBody expected = RealisticTemplate();
    expected.m_shellInterview.GetRaz(1)->GetPar(0)->m_header.m_strValue = L"15 марта 2021 г.";
    EXPECT_EQ(ReadBytes(path), FileBytes(L"OVT4.0", expected));

    CKveldDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    again.OnCloseDocument();
    EXPECT_EQ(ReadBytes(path), FileBytes(L"OVT4.0", expected));
}

// The framework never asks whether to save: a document with typed answers
// says it is unmodified and lets itself be closed; closing writes it back.
TEST_F(DocumentTest, NobodyIsAskedWhetherToSave) {
    const CString path = Write(L"Договор.ordv", FileBytes(L"OVT4.0", RealisticTemplate()));
    CKveldDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.m_body.m_shellInterview.GetRaz(1)->GetPar(0)->m_header.m_strValue = L"15 марта 2021 г.";
    EXPECT_EQ(doc.IsModified(), FALSE);
    EXPECT_EQ(doc.SaveModified(), TRUE);
    doc.OnCloseDocument();
    CKveldDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    EXPECT_EQ(again.m_body.m_shellInterview.GetRaz(1)->GetPar(0)->m_header.m_strValue, L"15 марта 2021 г.");
}

// Tags are compared whole and exactly; only "OVT4.0" and "OVT4.5" are read.
struct TagCase {
    const wchar_t* tag;
    const wchar_t* message;  // null: read
};

TEST_F(DocumentTest, FormatTags) {
    // The newer format's message names the program's home page.
    const std::wstring newer = std::wstring(L"Для работы с этим шаблоном нужно установить последнюю версию программы.\n"
                                            L"Обновление доступно на сайте ") + kHomePageDefault;
    const TagCase cases[] = {
        {L"OVT4.0", nullptr},
        {L"OVT4.5", nullptr},
        {L"OVT3.0", L"Устаревший формат файла шаблона."},
        {L"OVT5.0", newer.c_str()},
        {L"ovt4.0", L"Unknown format"},
        {L"OVT4.0 ", L"Unknown format"},
        {L"OVT4", L"Unknown format"},
        {L"", L"Unknown format"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.tag));
        const std::string bytes = FileBytes(c.tag, RealisticTemplate());
        const CString path = Write(L"tag.ordv", bytes);
        CKveldDoc doc;
        const FileResult opened = doc.OpenDocumentFile(path);
        doc.OnCloseDocument();
        if (!c.message) {
            EXPECT_TRUE(opened);
            EXPECT_TRUE(opened.notice.IsEmpty());
            EXPECT_EQ(doc.m_body.m_strFormat, L"OVT4.0");
            EXPECT_EQ(ReadBytes(path), FileBytes(L"OVT4.0", RealisticTemplate()));
        } else {
            EXPECT_FALSE(opened);
            EXPECT_EQ(opened.notice, c.message);
            EXPECT_EQ(doc.m_body.m_shellInterview.GetRazCount(), 0);
            EXPECT_EQ(ReadBytes(path), bytes);
        }
    }
}

// Older files hold their texts in 8 bits (Windows-1251); they are read as
// such and written back in UTF-16.
TEST_F(DocumentTest, OldFileWithEightBitTextsIsWrittenBackInUtf16) {
    auto text8 = [](const std::string& cp1251) { return std::string(1, static_cast<char>(cp1251.size())) + cp1251; };
    auto record8 = [&](const std::string& name) {
        return std::string("\x03\x00\x00\x00\x00\x00", 6) + text8(name) + text8("") + text8("") +
               std::string("\x00\x00\x00\x00\x00\x00\x00\x00\x56\x00\x00\x00", 12) + std::string(16, '\0') + text8("") +
               text8("");
    };
    const std::string none(4, '\0');
    const std::string one("\x01\x00\x00\x00", 4);
    const std::string old = text8("OVT4.0") + record8("") + none + record8("") + none + record8("") + one +
                            record8("\xD1\xF2\xEE\xF0\xEE\xED\xFB") + none;  // page "Стороны"
    const CString path = Write(L"old.ordv", old);
    CKveldDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.m_body.m_shellInterview.GetRaz(0)->m_header.m_strName, L"Стороны");
    EXPECT_EQ(doc.m_nDocKind, 3);
    EXPECT_EQ(doc.m_bNotTemplate, 0);
    doc.OnCloseDocument();

    CBody expected;
    for (CShell* shell : {&expected.m_shellPage, &expected.m_shellText, &expected.m_shellInterview}) {
        shell->m_header.m_nType = 3;
        shell->m_header.m_nParam5 = kTemplateMarker;
    }
    expected.m_shellInterview.AddRaz()->m_header = expected.m_shellPage.m_header;
    expected.m_shellInterview.GetRaz(0)->m_header.m_strName = L"Стороны";
    EXPECT_EQ(ReadBytes(path), FileBytes(L"OVT4.0", expected));
}

TEST_F(DocumentTest, FileCutAtEveryOffsetIsRefusedAndLeftAsItWas) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    for (size_t size = 0; size < bytes.size(); ++size) {
        // A file of its own for each cut: rewriting one file would cost a
        // block discard per cut on some disks.
        CString name;
        name.Format(L"cut%d.ordv", static_cast<int>(size));
        const CString path = Write(name, bytes.substr(0, size));
        CKveldDoc doc;
        const FileResult opened = doc.OpenDocumentFile(path);
        EXPECT_FALSE(opened) << size;
        // A cut file is damaged or no template: told as a failure, never in a tag's words.
        EXPECT_TRUE(opened.notice.IsEmpty()) << size;
        EXPECT_EQ(doc.m_body.m_shellPage.GetRazCount(), 0) << size;
        doc.OnCloseDocument();
        ASSERT_EQ(ReadBytes(path), bytes.substr(0, size)) << size;
    }
}

// Damaged bytes anywhere in a file: it either reads or is refused as a
// damaged archive; nothing else escapes and nothing crashes.
TEST_F(DocumentTest, DamagedBytesAreReadOrRefused) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = bytes;
        const int changes = 1 + static_cast<int>(next() % 4);
        for (int i = 0; i < changes; ++i) damaged[next() % damaged.size()] = static_cast<char>(next() >> 24);
        CBody body;
        CArchive ar{std::string_view(damaged)};
        try {
            body.Serialize(ar);
        } catch (const CArchiveException&) {
        }
    }
}

// A file is read whole and exactly or refused: a byte behind the last shell,
// or a count with its top bit set (once read as 0, the rest dropped), made
// the document open and then write the shortened file back on close.
TEST_F(DocumentTest, FileWithMoreThanItsShellsIsRefusedAndKept) {
    const std::string whole = FileBytes(L"OVT4.0", CBody());
    std::string negative = whole;
    const size_t textCount = 4 + 2 * 6 + EmptyShellBytes().size() + EmptyShellBytes().size() - 4;
    negative.replace(textCount, 4, std::string("\x00\x00\x00\x80", 4));
    const std::string cases[] = {whole + std::string(1, '\0'), negative};
    for (const std::string& bytes : cases) {
        const CString path = Write(L"лишнее.ordv", bytes);
        CKveldDoc doc;
        const FileResult opened = doc.OpenDocumentFile(path);
        EXPECT_EQ(opened.failure, FileFailure::Damaged);
        EXPECT_TRUE(opened.notice.IsEmpty());
        doc.OnCloseDocument();
        EXPECT_EQ(ReadBytes(path), bytes);
    }
    // The same file without the extra byte opens.
    CKveldDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(Write(L"ровно.ordv", whole)));
}

TEST_F(DocumentTest, FailingSaveKeepsTheOldFile) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const CString path = Write(L"full.ordv", bytes);
    CKveldDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = L"ООО «Василёк»";
    SetWriteFaultForTesting([] { return true; });
    const FileResult written = doc.SaveToOwnPath();
    doc.OnCloseDocument();
    SetWriteFaultForTesting(nullptr);
    EXPECT_FALSE(written);
    EXPECT_NE(written.Message().Find(path), -1);
    EXPECT_EQ(ReadBytes(path), bytes);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left behind";
}

TEST_F(DocumentTest, EntryTooLongForTheFileIsRefusedWithAMessage) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const CString path = Write(L"long.ordv", bytes);
    CKveldDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    CPar* variables = doc.m_body.m_shellInterview.GetRaz(1)->GetPar(1);
    for (int i = 0; i < 70000; ++i) variables->AddPun();
    const CString message = doc.SaveToOwnPath().Message();
    doc.OnCloseDocument();
    EXPECT_NE(message.Find(L"Доп условия"), -1) << WideToUtf8(message.str());
    EXPECT_NE(message.Find(L"65535"), -1);
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(DocumentTest, ReadOnlyFileLoadsAndKeepsItsContent) {
    const std::string bytes = FileBytes(L"OVT4.5", RealisticTemplate());
    const CString path = Write(L"ro.ordv", bytes);
    MakeReadOnly(path);
    CKveldDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = L"другое";
    const CString message = doc.SaveToOwnPath().Message();
    doc.OnCloseDocument();
    EXPECT_NE(message.Find(L"только для чтения"), -1) << WideToUtf8(message.str());
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(DocumentTest, MissingFileIsReported) {
    const CString path = m_folder.File(L"нет.ordv");
    CKveldDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.OpenDocumentFile(path).notice, L"Ссылка на несуществующий файл:\n\n" + path);
    doc.OnCloseDocument();
    EXPECT_FALSE(PathExists(path));
}

TEST_F(DocumentTest, FolderThatCannotBeReadHasNoWordsOfItsOwn) {
    CKveldDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(FromFsPath(m_folder.path())));
    EXPECT_TRUE(doc.OpenDocumentFile(FromFsPath(m_folder.path())).notice.IsEmpty());
}

// Something at the path that is no regular file is refused at once, before
// anything reads it: a pipe opened for reading would wait for a writer.
TEST_F(DocumentTest, WhatIsNoFileIsRefusedWithoutWaiting) {
    const CString pipe = m_folder.File(L"канал.ordv");
    ASSERT_EQ(::mkfifo(ToFsPath(pipe).c_str(), 0600), 0);
    const CString socketPath = m_folder.File(L"гнездо.ordv");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketName = ToFsPath(socketPath).string();
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.c_str(), socketName.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const CString linkToPipe = m_folder.File(L"ссылка.ordv");
    std::filesystem::create_symlink(ToFsPath(pipe), ToFsPath(linkToPipe));
    const struct {
        const char* what;
        CString path;
    } cases[] = {
        {"folder", FromFsPath(m_folder.path())},
        {"pipe", pipe},
        {"link to a pipe", linkToPipe},
        {"device", L"/dev/zero"},
        {"socket", socketPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKveldDoc doc;
        const FileResult opened = doc.OpenDocumentFile(c.path);
        EXPECT_EQ(opened.failure, FileFailure::NotAFile);
        EXPECT_TRUE(opened.notice.IsEmpty());
        EXPECT_EQ(opened.Message(), L"Не удалось открыть файл:\n\n" + c.path + L"\n\nЭто не файл документа.");
        // Read straight, as the crash copy and the lists are read, too.
        try {
            ReadWholeFile(c.path);
            ADD_FAILURE() << "read";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::notAFile);
        }
    }
    ::close(sock);
}

// Opening says what failed and where; a refused tag also has the words the
// user is told in place of that.
struct OpenFailureCase {
    const char* what;
    std::string bytes;
    FileFailure failure;
    const wchar_t* notice;  // null: none
    const wchar_t* reason;  // part of the message
};

TEST_F(DocumentTest, OpenSaysWhatFailedAndWhere) {
    const std::string whole = FileBytes(L"OVT4.0", RealisticTemplate());
    const OpenFailureCase cases[] = {
        {"empty file", "", FileFailure::NotTemplate, nullptr, L"Это не файл шаблона."},
        {"short text", "Hello", FileFailure::NotTemplate, nullptr, L"Это не файл шаблона."},
        {"PNG image", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, '\x07'), FileFailure::NotTemplate,
         L"Unknown format", L"Это не файл шаблона."},
        {"cut in the tag", whole.substr(0, 5), FileFailure::NotTemplate, nullptr, L"Это не файл шаблона."},
        {"old format", FileBytes(L"OVT3.0", RealisticTemplate()), FileFailure::UnsupportedFormat,
         L"Устаревший формат файла шаблона.", L"Устаревший формат файла шаблона."},
        {"cut after 100 bytes", whole.substr(0, 100), FileFailure::Damaged, nullptr, L"ошибка в байте "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CString path = Write(L"bad.ordv", c.bytes);
        CKveldDoc doc;
        const FileResult result = doc.OpenDocumentFile(path);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(result.notice, c.notice ? CString(c.notice) : CString());
        EXPECT_EQ(result.path, path);
        const CString message = result.Message();
        EXPECT_EQ(message.Find(L"Не удалось открыть файл:\n\n" + path), 0) << WideToUtf8(message.str());
        EXPECT_NE(message.Find(c.reason), -1) << WideToUtf8(message.str());
        EXPECT_EQ(doc.m_body.m_shellPage.GetRazCount(), 0);
        doc.OnCloseDocument();
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
}

// A truncated file names the byte where its content breaks off: within the
// file, past its format tag.
TEST_F(DocumentTest, TruncatedFileIsDamagedAtAByteWithinIt) {
    const std::string whole = FileBytes(L"OVT4.0", RealisticTemplate());
    const size_t tagBytes = 4 + 2 * 6;  // marker, length and six UTF-16 letters
    for (size_t size : {tagBytes, tagBytes + 1, whole.size() / 2, whole.size() - 1}) {
        const CString path = Write(L"cut.ordv", whole.substr(0, size));
        CKveldDoc doc;
        const FileResult result = doc.LoadDocument(path);
        EXPECT_EQ(result.failure, FileFailure::Damaged) << size;
        EXPECT_GE(result.position, static_cast<long long>(tagBytes)) << size;
        EXPECT_LE(result.position, static_cast<long long>(size)) << size;
        CString where;
        where.Format(L"Файл повреждён: ошибка в байте %lld.", result.position);
        EXPECT_NE(result.Message().Find(where), -1) << size;
        EXPECT_TRUE(result.notice.IsEmpty()) << size;
    }
}

TEST_F(DocumentTest, OpenReportsMissingFileAndFolder) {
    CKveldDoc doc;
    const FileResult missing = doc.OpenDocumentFile(m_folder.File(L"нет.ordv"));
    EXPECT_EQ(missing.failure, FileFailure::NotFound);
    EXPECT_EQ(missing.notice, L"Ссылка на несуществующий файл:\n\n" + m_folder.File(L"нет.ordv"));
    // A folder exists but is no file: said so in the program's words.
    const FileResult folder = doc.OpenDocumentFile(FromFsPath(m_folder.path()));
    EXPECT_EQ(folder.failure, FileFailure::NotAFile);
    EXPECT_TRUE(folder.notice.IsEmpty());
    EXPECT_TRUE(EndsWith(folder.Message(), L"Это не файл документа."));
}

// Saving says why it failed and leaves the old file whole.
TEST_F(DocumentTest, SaveSaysWhatFailed) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    enum class Block { WriteFault, ReadOnlyFile, ReadOnlyFolder };
    const struct {
        Block block;
        FileFailure failure;
        const wchar_t* reason;
    } cases[] = {
        {Block::WriteFault, FileFailure::DiskFull, L"На диске не осталось места."},
        {Block::ReadOnlyFile, FileFailure::ReadOnly, L"Файл доступен только для чтения."},
        {Block::ReadOnlyFolder, FileFailure::NoPermission, L"Нет прав доступа к файлу или его папке."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.block));
        const std::filesystem::path folder = m_folder.path() / ("save" + std::to_string(static_cast<int>(c.block)));
        std::filesystem::create_directory(folder);
        const CString path = FromFsPath(folder / "doc.ordv");
        WriteBytes(path, bytes);
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(path));
        doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = L"ООО «Василёк»";
        switch (c.block) {
        case Block::WriteFault: SetWriteFaultForTesting([] { return true; }); break;
        case Block::ReadOnlyFile: MakeReadOnly(path); break;
        case Block::ReadOnlyFolder: MakeReadOnly(FromFsPath(folder)); break;
        }
        const FileResult result = doc.SaveToOwnPath();
        SetWriteFaultForTesting(nullptr);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_TRUE(result.saving);
        EXPECT_TRUE(result.notice.IsEmpty());
        const CString message = result.Message();
        EXPECT_EQ(message.Find(L"Не удалось сохранить файл:\n\n" + path), 0);
        EXPECT_NE(message.Find(c.reason), -1) << WideToUtf8(message.str());
        EXPECT_EQ(ReadBytes(path), bytes);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
}

TEST_F(DocumentTest, NewDocumentOpensTheLibrary) {
    CKveldDoc missing;
    EXPECT_FALSE(missing.OnNewDocument());
    const FileResult none = missing.NewDocument();
    EXPECT_EQ(none.failure, FileFailure::NotFound);
    EXPECT_EQ(none.notice, L"Некорректная установка программы.");

    const CString library = CKveldDoc::LibraryPath();
    EXPECT_EQ(library, FromFsPath(m_folder.path() / "Документы" / "Ордовелл" / "Библиотека.ordv"));
    std::filesystem::create_directories(ToFsPath(library).parent_path());
    WriteBytes(library, FileBytes(L"OVT4.0", RealisticTemplate()));
    CKveldDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetPathName(), library);
}

TEST_F(DocumentTest, LibraryPathReplacesOnlyTheLastFolder) {
    g_appFolders.m_strDocumentsFolder = L"/home/Ordovell/Документы/Ordovell/";
    EXPECT_EQ(CKveldDoc::LibraryPath(), L"/home/Ordovell/Документы/Ордовелл/Библиотека.ordv");
}

// The header's marker, the interview's pages and the document pane decide
// the start page; the header's display mode is copied as it stands.
struct StartCase {
    WORD marker;
    int pages;
    BYTE showDocPanel;
    WORD displayMode;
    int curPage;
    BYTE notTemplate;
};

TEST_F(DocumentTest, StartPageAndFlagsAfterLoading) {
    const StartCase cases[] = {
        {86, 2, 1, 1, 1, 0}, {86, 2, 0, 1, 0, 0}, {86, 0, 1, 0, 0, 0},
        {0, 1, 1, 2, 1, 1},  {85, 1, 0, 7, 0, 1},
    };
    for (const auto& c : cases) {
        CBody body;
        body.m_shellPage.m_header.m_nParam5 = c.marker;
        body.m_shellPage.m_header.m_nParam6 = c.displayMode;
        for (int i = 0; i < c.pages; ++i) body.m_shellInterview.AddRaz();
        const CString path = Write(L"start.ordv", FileBytes(L"OVT4.0", std::move(body)));
        CKveldDoc doc;
        ASSERT_TRUE(doc.OpenDocumentFile(path, c.showDocPanel != 0));
        EXPECT_EQ(doc.m_nCurPage, c.curPage) << c.marker << " " << c.pages;
        EXPECT_EQ(doc.m_bNotTemplate, c.notTemplate) << c.marker;
        EXPECT_EQ(doc.m_bInteractive, c.displayMode);
    }
}

TEST_F(DocumentTest, OnlyKindThreeEntersTheRecentFiles) {
    for (WORD kind : {2, 3, 4, 5, 6}) {
        CBody body;
        body.m_shellPage.m_header.m_nType = kind;
        CString name;
        name.Format(L"kind%d.ordv", static_cast<int>(kind));
        const CString path = Write(name, FileBytes(L"OVT4.0", std::move(body)));
        CKveldDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path));
        EXPECT_EQ(doc.m_nDocKind, kind);
    }
    ASSERT_EQ(AfxGetRecentFileList().GetFiles().size(), 1u);
    EXPECT_EQ(AfxGetRecentFileList().GetFiles()[0], m_folder.File(L"kind3.ordv"));
}

TEST_F(DocumentTest, DocumentKindIsWrittenIntoTheHeader) {
    const CString path = Write(L"kind.ordv", FileBytes(L"OVT4.0", RealisticTemplate()));
    CKveldDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.m_nDocKind = 5;
    doc.OnCloseDocument();
    CKveldDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    EXPECT_EQ(again.m_nDocKind, 5);
}

TEST_F(DocumentTest, NewObjectState) {
    CKveldDoc doc;
    EXPECT_EQ(doc.m_nCurPage, 0);
    EXPECT_EQ(doc.m_build.m_strFontFace, L"");
    EXPECT_EQ(doc.m_dateDocument.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(doc.m_date.m_date, doc.m_dateDocument);
    EXPECT_EQ(doc.m_pDocumentPane, nullptr);
}

struct FirstSectionCase {
    std::vector<WORD> kinds;
    int first;
};

TEST(BodyTest, GetFirstTextSection) {
    const FirstSectionCase cases[] = {
        {{}, 0}, {{1, 2}, 0}, {{2, 3}, 0}, {{2, 1, 1}, 1}, {{0, 2, 2, 1}, 3},
    };
    for (const auto& c : cases) {
        CBody body;
        for (WORD kind : c.kinds) body.m_shellText.AddRaz()->m_header.m_nType = kind;
        EXPECT_EQ(body.GetFirstTextSection(), c.first);
    }
}

TEST(BodyTest, StoresTheWrittenTagAndTheThreeShells) {
    CBody body = RealisticTemplate();
    body.m_strFormat = L"OVT4.5";
    body.m_parVariables.AddPun()->m_strName = L"НЕ|ХРАНИТСЯ";
    body.m_shellParties.AddRaz();
    CArchive ar;
    body.Serialize(ar);
    EXPECT_EQ(body.m_strFormat, L"OVT4.0");
    EXPECT_EQ(ar.GetBuffer(), FileBytes(L"OVT4.0", RealisticTemplate()));
    EXPECT_EQ(ar.GetBuffer().substr(4 + 12), ShellsBytes(RealisticTemplate()));
}

}  // namespace

TEST_F(DocumentTest, ANewerCrashCopyThatCannotGoOverItsFileIsReadInstead) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const CString path = Write(L"readonly.ordv", bytes);
    CBody answered = RealisticTemplate();
    answered.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = L"ООО «Василёк»";
    const CString copy = g_appFolders.m_strTempFolder + TempCopyName(path);
    WriteBytes(copy, FileBytes(L"OVT4.0", std::move(answered)));
    std::filesystem::last_write_time(ToFsPath(path), std::filesystem::last_write_time(ToFsPath(copy)) -
                                                         std::chrono::seconds(60));
    MakeReadOnly(path);
    CKveldDoc doc;
    ASSERT_TRUE(doc.LoadDocument(path));
    EXPECT_EQ(doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue, L"ООО «Василёк»");
    EXPECT_GT(doc.m_restoredCopyTime, 0);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_TRUE(FileExists(copy));
    // A file that takes the copy is read as it then is.
    CKveldDoc plain;
    ASSERT_TRUE(plain.LoadDocument(Write(L"plain.ordv", bytes)));
    EXPECT_EQ(plain.m_restoredCopyTime, 0);
}

// The answer of the first question of a document read from the bytes.
CString FirstAnswerIn(const CString& path) {
    CKveldDoc doc;
    try {
        CArchive ar(ReadBytes(path));
        doc.Serialize(ar);
    } catch (const CException&) {
        return L"<unreadable>";
    }
    return doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue;
}

// Writing back never replaces what another program wrote since the document
// read or last wrote its file; a file written again with the same bytes
// still holds what was read. Replacing on purpose writes it.
TEST_F(DocumentTest, WritingBackLeavesAFileAnotherProgramChanged) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const std::string changed = FileWithFirstAnswer(L"ООО «Другая программа»");
    const struct {
        const char* name;
        std::optional<std::string> written;  // what the other program leaves there meanwhile
        FileFailure failure;
        const wchar_t* reason;
    } cases[] = {
        {"changed", changed, FileFailure::ChangedByOther, L"Файл изменён другой программой после открытия."},
        {"same length, other bytes", std::string(bytes).replace(bytes.size() - 1, 1, "\x01"),
         FileFailure::ChangedByOther, L"Файл изменён другой программой после открытия."},
        {"deleted or moved away", std::nullopt, FileFailure::Removed, L"Файл удалён или перемещён после открытия."},
        {"the same bytes again", bytes, FileFailure::None, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CString path = Write(L"общий.ordv", bytes);
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(path));
        doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = L"ООО «Василёк»";
        if (c.written)
            WriteBytes(path, *c.written);
        else
            std::filesystem::remove(ToFsPath(path));
        const FileResult result = doc.SaveToOwnPath();
        if (c.failure == FileFailure::None) {
            EXPECT_TRUE(result);
            EXPECT_EQ(FirstAnswerIn(path), L"ООО «Василёк»");
            continue;
        }
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_NE(result.Message().Find(c.reason), -1);
        // Left as the other program left it.
        EXPECT_EQ(FileExists(path), c.written.has_value());
        if (c.written) {
            EXPECT_EQ(ReadBytes(path), *c.written);
        }
        CKveldDoc::WriteBackOptions replace;
        replace.replaceChanged = true;
        ASSERT_TRUE(doc.WriteBack(replace));
        EXPECT_EQ(FirstAnswerIn(path), L"ООО «Василёк»");
        // Its own write is what the document knows of the file now.
        doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = L"ООО «Ландыш»";
        ASSERT_TRUE(doc.SaveToOwnPath());
        EXPECT_EQ(FirstAnswerIn(path), L"ООО «Ландыш»");
    }
}

// A writable file in a folder that refuses new files is written in place,
// only once the same bytes are on disk elsewhere; without that copy it is
// not tried and the file stays as it was.
TEST_F(DocumentTest, AWritableFileInAClosedFolderIsWrittenInPlaceAfterItsCopy) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const std::filesystem::path folder = m_folder.path() / "закрытая";
    std::filesystem::create_directory(folder);
    const CString path = FromFsPath(folder / "doc.ordv");
    WriteBytes(path, bytes);
    MakeReadOnly(FromFsPath(folder));
    EXPECT_FALSE(CanReplaceFile(path));
    EXPECT_TRUE(CanWriteFile(path));
    EXPECT_TRUE(NeedsWriteInPlace(path));
    const auto inode = [&] {
        struct stat st{};
        ::stat(ToFsPath(path).c_str(), &st);
        return st.st_ino;
    };
    const auto before = inode();

    CKveldDoc doc;
    ASSERT_TRUE(doc.LoadDocument(path));
    doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = L"ООО «Василёк»";
    std::string copied;
    CKveldDoc::WriteBackOptions noCopy;
    noCopy.keepCopy = [&](const std::string&) { return false; };
    const FileResult refused = doc.WriteBack(noCopy);
    EXPECT_EQ(refused.failure, FileFailure::NoPermission);
    EXPECT_EQ(ReadBytes(path), bytes);

    std::string held = bytes;
    CKveldDoc::WriteBackOptions withCopy;
    withCopy.keepCopy = [&](const std::string& b) {
        copied = b;
        // The file is untouched while its copy is made.
        EXPECT_EQ(ReadBytes(path), held);
        return true;
    };
    ASSERT_TRUE(doc.WriteBack(withCopy));
    EXPECT_EQ(ReadBytes(path), copied);
    EXPECT_EQ(FirstAnswerIn(path), L"ООО «Василёк»");
    EXPECT_EQ(inode(), before);
    // A shorter content cuts the file to its length.
    held = copied;
    doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = L"А";
    ASSERT_TRUE(doc.WriteBack(withCopy));
    EXPECT_EQ(ReadBytes(path), copied);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// A crash copy records the file it was made from: over an unchanged file it
// is restored, over a file that already holds it it just goes, and over a
// file another program changed since it is left alone for the user, who
// may put it over the file or save it as a document of its own.
TEST_F(DocumentTest, ACrashCopyIsNotRestoredOverAFileChangedSinceIt) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const std::string copyBytes = FileWithFirstAnswer(L"ООО «Василёк»");
    const std::string changed = FileWithFirstAnswer(L"ООО «Другая программа»");
    enum class Then { Unchanged, AlreadyWritten, Changed };
    const struct {
        Then then;
        TempCopyRestore::Kind kind;
        const wchar_t* read;
    } cases[] = {
        {Then::Unchanged, TempCopyRestore::Kind::Restored, L"ООО «Василёк»"},
        {Then::AlreadyWritten, TempCopyRestore::Kind::None, L"ООО «Василёк»"},
        {Then::Changed, TempCopyRestore::Kind::FileChanged, L"ООО «Другая программа»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.then));
        const CString path = Write(L"копия.ordv", bytes);
        CKveldDoc base;
        ASSERT_TRUE(base.LoadDocument(path));
        WriteTempCopyFile(path, copyBytes, base.m_fileIdentity);
        if (c.then == Then::AlreadyWritten) WriteBytes(path, copyBytes);
        if (c.then == Then::Changed) WriteBytes(path, changed);
        // The copy is older than the file: its record decides, not the time.
        std::filesystem::last_write_time(ToFsPath(TempCopyPath(path)),
                                         std::filesystem::last_write_time(ToFsPath(path)) - std::chrono::seconds(60));
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(path));
        EXPECT_EQ(doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue, c.read);
        EXPECT_EQ(doc.m_changedCopyTime != 0, c.then == Then::Changed);
        EXPECT_EQ(FileExists(TempCopyPath(path)), c.then == Then::Changed);
        if (c.then != Then::Changed) continue;
        EXPECT_EQ(ReadBytes(path), changed);
        EXPECT_EQ(RestoreFromTempCopy(path).kind, c.kind);
        // Saved as a document of its own, the copy goes; the file stays.
        const CString own = m_folder.File(L"своя.ordv");
        ResolveChangedTempCopy(path, ChangedCopyChoice::SaveAs, own);
        EXPECT_EQ(ReadBytes(own), copyBytes);
        EXPECT_EQ(ReadBytes(path), changed);
        EXPECT_FALSE(FileExists(TempCopyPath(path)));
        EXPECT_FALSE(FileExists(TempCopyRecordPath(path)));
        // Or put over the file.
        WriteTempCopyFile(path, copyBytes, base.m_fileIdentity);
        ResolveChangedTempCopy(path, ChangedCopyChoice::Replace);
        EXPECT_EQ(ReadBytes(path), copyBytes);
        EXPECT_FALSE(FileExists(TempCopyPath(path)));
    }
}

// A copy whose file changed, kept by the user for later, is moved aside: the
// window's own crash copies and its writing back do not replace or remove
// it, and the next open asks about it again. Kept twice, the copies come
// back one open at a time, the first kept first; a crash copy the window
// left meanwhile is restored first and the kept copy asked about then.
TEST_F(DocumentTest, AKeptCrashCopyOutlivesTheWindowsOwnCopies) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const std::string kept = FileWithFirstAnswer(L"ООО «Василёк»");
    const std::string changed = FileWithFirstAnswer(L"ООО «Другая программа»");
    const std::string typed = FileWithFirstAnswer(L"ООО «Ёлка»");
    const CString path = Write(L"оставленная.ordv", bytes);
    // A copy whose file another program changed since, left, then kept by
    // the window that opens the file.
    auto leaveChangedCopy = [&](const std::string& copyBytes, CKveldDoc& window) {
        WriteTempCopyFile(path, copyBytes, ReadFileIdentity(path));
        WriteBytes(path, changed);
        ASSERT_TRUE(window.LoadDocument(path));
        ASSERT_NE(window.m_changedCopyTime, 0);
        KeepChangedTempCopy(path);
        EXPECT_FALSE(FileExists(TempCopyPath(path)));
    };
    auto savedApart = [&](const wchar_t* name) {
        CKveldDoc doc;
        EXPECT_TRUE(doc.LoadDocument(path));
        EXPECT_NE(doc.m_changedCopyTime, 0);
        const CString own = m_folder.File(name);
        ResolveChangedTempCopy(path, ChangedCopyChoice::SaveAs, own);
        return ReadBytes(own);
    };

    // The window opened from the changed file types, copies and writes back.
    CKveldDoc window;
    leaveChangedCopy(kept, window);
    WriteTempCopyFile(path, typed, window.m_fileIdentity);
    WriteBytes(path, typed);
    RemoveTempCopyFile(path);
    EXPECT_TRUE(savedApart(L"первая.ordv") == kept);
    EXPECT_TRUE(ReadBytes(path) == typed);

    // Two kept copies: the first kept comes back first, the other next time.
    const std::string keptLater = FileWithFirstAnswer(L"ООО «Сирень»");
    CKveldDoc first, second;
    leaveChangedCopy(kept, first);
    WriteBytes(path, bytes);
    leaveChangedCopy(keptLater, second);
    EXPECT_TRUE(savedApart(L"вторая.ordv") == kept);
    EXPECT_TRUE(savedApart(L"третья.ordv") == keptLater);
    CKveldDoc none;
    ASSERT_TRUE(none.LoadDocument(path));
    EXPECT_EQ(none.m_changedCopyTime, 0);

    // The window crashed after typing: its own copy is restored, then the
    // kept one is asked about.
    WriteBytes(path, bytes);
    CKveldDoc crashed;
    leaveChangedCopy(kept, crashed);
    WriteTempCopyFile(path, typed, crashed.m_fileIdentity);
    CKveldDoc next;
    ASSERT_TRUE(next.LoadDocument(path));
    EXPECT_EQ(next.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue, L"ООО «Ёлка»");
    EXPECT_NE(next.m_changedCopyTime, 0);
    EXPECT_TRUE(ReadBytes(TempCopyPath(path)) == kept);
}

// A crash copy's record says whether the copy was left by a program told to
// end (a signal) rather than by a crash: a copy written once the program is
// told to end, or one on disk then that the program notes, is told so; a
// record that cannot say (an older program's) tells a crash.
TEST_F(DocumentTest, ACrashCopyLeftOnASignalIsToldFromACrash) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const std::string copyBytes = FileWithFirstAnswer(L"ООО «Василёк»");
    const std::string changed = FileWithFirstAnswer(L"ООО «Другая программа»");
    enum class Left { Crash, WrittenAtTheEnd, NotedAtTheEnd, NotedWithoutARecord };
    const struct {
        Left left;
        bool toldAsSignal;
    } cases[] = {
        {Left::Crash, false},
        {Left::WrittenAtTheEnd, true},
        {Left::NotedAtTheEnd, true},
        {Left::NotedWithoutARecord, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.left));
        const CString path = Write(L"сигнал.ordv", bytes);
        CKveldDoc base;
        ASSERT_TRUE(base.LoadDocument(path));
        if (c.left == Left::WrittenAtTheEnd) RequestProgramEnd();
        WriteTempCopyFile(path, copyBytes, base.m_fileIdentity);
        CancelProgramEnd();
        if (c.left == Left::NotedWithoutARecord) std::filesystem::remove(ToFsPath(TempCopyRecordPath(path)));
        if (c.left == Left::NotedAtTheEnd || c.left == Left::NotedWithoutARecord) NoteTempCopyLeftOnSignal(path);
        EXPECT_EQ(FileExists(TempCopyRecordPath(path)), c.left != Left::NotedWithoutARecord);
        if (c.left == Left::NotedWithoutARecord) {
            // A copy of unknown origin stays one: no record is made up for it.
            RemoveTempCopyFile(path);
            continue;
        }
        WriteBytes(path, changed);  // another program changed the file since
        const TempCopyRestore found = RestoreFromTempCopy(path);
        EXPECT_EQ(found.kind, TempCopyRestore::Kind::FileChanged);
        EXPECT_EQ(found.endedOnSignal, c.toldAsSignal);
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(path));
        EXPECT_NE(doc.m_changedCopyTime, 0);
        EXPECT_EQ(doc.m_changedCopyEndedOnSignal, c.toldAsSignal);
        RemoveTempCopyFile(path);
    }
}

// A record left from an earlier copy does not speak for a later copy made
// without one: that copy counts as one of unknown origin, restored only
// over an older file.
TEST_F(DocumentTest, ACrashCopyRecordSpeaksOnlyForItsOwnCopy) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const CString path = Write(L"запись.ordv", bytes);
    CKveldDoc base;
    ASSERT_TRUE(base.LoadDocument(path));
    WriteTempCopyFile(path, bytes + "x", base.m_fileIdentity);
    WriteBytes(TempCopyPath(path), bytes);  // a later copy, its record not written
    WriteBytes(path, bytes + "y");           // changed since the record's base
    std::filesystem::last_write_time(ToFsPath(TempCopyPath(path)),
                                     std::filesystem::last_write_time(ToFsPath(path)) - std::chrono::seconds(60));
    EXPECT_EQ(RestoreFromTempCopy(path).kind, TempCopyRestore::Kind::None);
    EXPECT_TRUE(FileExists(TempCopyPath(path)));
}

// A crash copy is read under the bounds and checks of a document: one
// larger than a document may be (refused by its size, unread), one cut
// short, one of a format the program does not read and something that is
// no file at all are not restored. The document is read from its own file,
// the copy goes into the temp folder's "refused" folder, where the next
// crash copy cannot replace it, and the result says where and why. A
// refused copy of that name already there is kept beside it.
TEST_F(DocumentTest, ACrashCopyThatIsNoReadableDocumentIsRefusedAndKept) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    CBody answered = RealisticTemplate();
    answered.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = L"ООО «Василёк»";
    const std::string whole = FileBytes(L"OVT4.0", std::move(answered));
    enum class Copy { Oversized, CutShort, OldFormat, NotATemplate, Folder, Pipe };
    const struct {
        Copy copy;
        FileFailure failure;
        bool withRecord;
    } cases[] = {
        {Copy::Oversized, FileFailure::TooLarge, false},
        {Copy::Oversized, FileFailure::TooLarge, true},
        {Copy::CutShort, FileFailure::Damaged, false},
        {Copy::CutShort, FileFailure::Damaged, true},
        {Copy::OldFormat, FileFailure::UnsupportedFormat, false},
        {Copy::NotATemplate, FileFailure::NotTemplate, true},
        {Copy::Folder, FileFailure::NotAFile, false},
        {Copy::Pipe, FileFailure::NotAFile, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.copy) * 10 + c.withRecord);
        const CString path = Write((L"копия" + std::to_wstring(++n) + L".ordv").c_str(), bytes);
        CKveldDoc base;
        ASSERT_TRUE(base.LoadDocument(path));
        if (c.withRecord) WriteTempCopyFile(path, whole, base.m_fileIdentity);
        const CString copy = TempCopyPath(path);
        const std::filesystem::path copyFile = ToFsPath(copy);
        std::filesystem::remove(copyFile);
        switch (c.copy) {
        case Copy::Oversized: {
            // A sparse file: its size is past the bound, its content the
            // whole copy (were it read, it would restore).
            WriteBytes(copy, whole);
            std::filesystem::resize_file(copyFile, kMaxDocumentFileBytes + 1);
            break;
        }
        case Copy::CutShort: WriteBytes(copy, whole.substr(0, whole.size() / 2)); break;
        case Copy::OldFormat: WriteBytes(copy, FileBytes(L"OVT3.0", RealisticTemplate())); break;
        case Copy::NotATemplate: WriteBytes(copy, "<html>это не документ</html>"); break;
        case Copy::Folder: std::filesystem::create_directories(copyFile / "inside"); break;
        case Copy::Pipe: ASSERT_EQ(::mkfifo(copyFile.c_str(), 0600), 0); break;
        }
        if (c.withRecord && c.copy != Copy::Oversized) {
            // The record speaks for these bytes, so only the check refuses.
            WriteTempCopyFile(path, ReadBytes(copy), base.m_fileIdentity);
        }
        // The copy is newer than the file.
        std::filesystem::last_write_time(ToFsPath(path), std::filesystem::last_write_time(copyFile) -
                                                             std::chrono::seconds(60));
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(path));
        EXPECT_EQ(doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue, L"ООО «Ромашка»");
        EXPECT_EQ(ReadBytes(path), bytes);
        EXPECT_EQ(doc.m_restoredCopyTime, 0);
        const TempCopyRestore& refused = doc.m_refusedCopy;
        EXPECT_EQ(refused.kind, TempCopyRestore::Kind::Refused);
        EXPECT_EQ(refused.refusal.failure, c.failure);
        EXPECT_EQ(refused.copyPath, g_appFolders.m_strTempFolder + L"refused/" + TempCopyName(path));
        EXPECT_EQ(refused.refusal.path, refused.copyPath);
        EXPECT_NE(refused.refusal.Message().Find(refused.copyPath), -1);
        EXPECT_TRUE(PathExists(refused.copyPath));
        EXPECT_FALSE(PathExists(copy));
        EXPECT_FALSE(PathExists(TempCopyRecordPath(path)));
        // The next copy of the document goes to its place; a second refusal
        // keeps the first beside it.
        if (c.copy != Copy::CutShort || c.withRecord) continue;
        WriteBytes(copy, "повреждена");
        std::filesystem::last_write_time(ToFsPath(path), std::filesystem::last_write_time(copyFile) -
                                                             std::chrono::seconds(60));
        CKveldDoc again;
        ASSERT_TRUE(again.LoadDocument(path));
        EXPECT_EQ(again.m_refusedCopy.copyPath, refused.copyPath + L".2");
        EXPECT_EQ(ReadBytes(again.m_refusedCopy.copyPath), "повреждена");
        EXPECT_EQ(ReadBytes(refused.copyPath), whole.substr(0, whole.size() / 2));
    }
}

// A document file past the bound is refused by its size, unread.
TEST_F(DocumentTest, ADocumentFilePastTheBoundIsRefused) {
    const CString path = Write(L"большой.ordv", FileBytes(L"OVT4.0", RealisticTemplate()));
    std::filesystem::resize_file(ToFsPath(path), kMaxDocumentFileBytes + 1);
    CKveldDoc doc;
    const FileResult read = doc.LoadDocument(path);
    EXPECT_EQ(read.failure, FileFailure::TooLarge);
    EXPECT_FALSE(doc.m_bLoadedWhole);
    EXPECT_EQ(read.Message(), L"Не удалось открыть файл:\n\n" + path +
                                  L"\n\nФайл слишком велик: документ может занимать не больше 256 МБ.");
}

// A document grown past the largest file the program reads (here a bound
// just below its new size) is not written, in place or as a copy: the file
// keeps its content, nothing is made at the copy's place, and the user is
// told why.
TEST_F(DocumentTest, ADocumentPastTheBoundIsNotWritten) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    const CString path = Write(L"растущий.ordv", bytes);
    CKveldDoc doc;
    ASSERT_TRUE(doc.LoadDocument(path));
    doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue = CString(std::wstring(300, L'ё'));
    CKveldDoc::WriteBackOptions options;
    options.maxBytes = bytes.size() + 300;
    const FileResult refused = doc.WriteBack(options);
    EXPECT_EQ(refused.failure, FileFailure::TooLarge);
    EXPECT_EQ(refused.Message(), L"Не удалось сохранить файл:\n\n" + path +
                                     L"\n\nФайл слишком велик: документ может занимать не больше 256 МБ.");
    EXPECT_EQ(ReadBytes(path), bytes);
    const CString copy = FromFsPath(m_folder.path() / "копия.ordv");
    EXPECT_EQ(doc.SaveDocumentFile(copy, bytes.size() + 300).failure, FileFailure::TooLarge);
    EXPECT_FALSE(FileExists(copy));
    // Under the bound both are written.
    options.maxBytes = kMaxDocumentFileBytes;
    EXPECT_TRUE(doc.WriteBack(options));
    EXPECT_EQ(FirstAnswerIn(path), CString(std::wstring(300, L'ё')));
    EXPECT_TRUE(doc.SaveDocumentFile(copy));
}

// A save killed on its way leaves its partial file; the next save in that
// folder removes it when its writer (a process of this host) has ended, and
// leaves a save in progress and another host's alone.
TEST_F(DocumentTest, PartialSavesOfEndedWritersAreRemoved) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string ours = PartialSavePrefix();  // ".ordovell-save-<pid>@<host>-"
    const std::string host = ours.substr(ours.find('@'));
    const std::string ended = ".ordovell-save-" + std::to_string(child) + host + "a1B2c3";
    const std::string live = ".ordovell-save-" + std::to_string(::getppid()) + host + "d4E5f6";
    const std::string elsewhere = ".ordovell-save-" + std::to_string(child) + "@another-host-g7H8i9";
    const std::string older = ".ordovell-save-Xy12Zw";
    for (const std::string& name : {ended, live, elsewhere, older}) WriteBytes(m_folder.File(Utf8ToWide(name).c_str()), "part");
    const CString path = Write(L"doc.ordv", FileBytes(L"OVT4.0", RealisticTemplate()));
    CKveldDoc doc;
    ASSERT_TRUE(doc.LoadDocument(path));
    ASSERT_TRUE(doc.SaveToOwnPath());
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / ended));
    for (const std::string& name : {live, elsewhere, older})
        EXPECT_TRUE(std::filesystem::exists(m_folder.path() / name)) << name;
}

namespace {

// The realistic template with paragraphs of text added until its file
// holds `bytes` or more: a large document whose interview is that of the
// template.
std::string LargeDocumentBytes(size_t bytes) {
    CBody body = RealisticTemplate();
    CRaz* text = body.m_shellText.GetRaz(1);
    CString paragraph;
    for (int i = 0; i < 40; ++i) paragraph += L"Поставщик обязуется передать товар в срок, установленный договором. ";
    const size_t perParagraph = FileBytes(L"OVT4.0", CBody()).size() + 2 * static_cast<size_t>(paragraph.GetLength());
    for (size_t made = 0; made < bytes + bytes / 10; made += perParagraph) text->AddPar()->m_header.m_strValue = paragraph;
    std::string file = FileBytes(L"OVT4.0", std::move(body));
    EXPECT_GE(file.size(), bytes);
    return file;
}

std::string StoredBytes(CKveldDoc& doc) {
    CArchive ar;
    doc.Serialize(ar);
    return ar.TakeBuffer();
}

// What a user does in one burst of keys, made from a fixed seed: an answer
// typed on (Cyrillic with ё, digit groups with blanks), replaced, emptied or
// pasted long, an option chosen or switched off, the page setup changed.
class BurstMaker {
public:
    explicit BurstMaker(unsigned seed) : m_random(seed) {}
    void Apply(CKveldDoc& doc) {
        CShell& interview = doc.m_body.m_shellInterview;
        CPar* supplier = interview.GetRaz(0)->GetPar(0);
        CPar* questions[] = {supplier, supplier->m_shell.GetRaz(0)->GetPar(0), interview.GetRaz(1)->GetPar(0)};
        CPar* options = interview.GetRaz(0)->GetPar(1);
        static const wchar_t* const pieces[] = {L"ё", L"Ёлка", L" ", L"1 000 000", L"руб.", L"«", L"»", L"\r\n"};
        switch (m_random() % 6) {
        case 0:
        case 1: {
            CString& answer = questions[m_random() % 3]->m_header.m_strValue;
            for (int n = 1 + static_cast<int>(m_random() % 5); n > 0; --n) answer += pieces[m_random() % 8];
            break;
        }
        case 2: questions[m_random() % 3]->m_header.m_strValue = pieces[m_random() % 8]; break;
        case 3: {
            CString pasted;
            for (int n = 0; n < 5000; ++n) pasted += pieces[m_random() % 8];
            questions[m_random() % 3]->m_header.m_strValue = pasted;
            break;
        }
        case 4: {
            CPun* option = options->GetPun(static_cast<WORD>(m_random() % 3));
            if (m_random() % 2)
                option->m_nSelected ^= 1;
            else
                option->m_nState ^= 1;
            break;
        }
        default: doc.m_body.m_shellPage.GetRaz(0)->m_header.m_nParam3 = static_cast<WORD>(m_random() % 40); break;
        }
    }

private:
    std::mt19937 m_random;
};

} // namespace

// What each burst of keys adds to the crash copy follows the change alone:
// the same bursts give entries of the same bytes in a document of 4.3 MB and
// in one of 64 MB, and a typed key takes less than a kilobyte.
TEST_F(DocumentTest, EachBurstAddsToTheCrashCopyOnlyWhatItChanged) {
    std::vector<std::vector<size_t>> sizes;
    for (const size_t bytes : {size_t{4300} << 10, size_t{64} << 20}) {
        const CString path = Write(L"большой.ordv", LargeDocumentBytes(bytes));
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(path));
        CAnswerJournal journal;
        journal.Reset(doc, bytes);
        BurstMaker bursts(4);
        std::vector<size_t>& entries = sizes.emplace_back();
        for (int burst = 0; burst < 40; ++burst) {
            bursts.Apply(doc);
            const std::optional<std::string> entry = journal.TakeChanges(doc);
            ASSERT_TRUE(entry);
            entries.push_back(entry->size());
        }
        // A key typed into an answer.
        doc.m_body.m_shellInterview.GetRaz(1)->GetPar(0)->m_header.m_strValue += L"ё";
        const std::optional<std::string> key = journal.TakeChanges(doc);
        ASSERT_TRUE(key);
        EXPECT_LT(key->size(), 1024u);
    }
    EXPECT_EQ(sizes[0], sizes[1]);
}

// The entries laid over the full copy give the document as typed, burst by
// burst, over generated bursts; a burst that changes nothing adds nothing,
// one that changes the trees' shape asks for a full copy.
TEST_F(DocumentTest, TheJournalOverItsCopyGivesTheDocumentAsTyped) {
    const CString path = Write(L"журнал.ordv", FileBytes(L"OVT4.0", RealisticTemplate()));
    for (const unsigned seed : {1u, 2u, 3u, 71u}) {
        SCOPED_TRACE(seed);
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(path));
        const std::string copy = StoredBytes(doc);
        CAnswerJournal journal;
        journal.Reset(doc, copy.size());
        EXPECT_EQ(journal.TakeChanges(doc), std::string());
        BurstMaker bursts(seed);
        std::vector<std::string> entries;
        for (int burst = 0; burst < 30; ++burst) {
            for (int change = static_cast<int>(seed % 3); change >= 0; --change) bursts.Apply(doc);
            std::optional<std::string> entry = journal.TakeChanges(doc);
            ASSERT_TRUE(entry);
            if (!entry->empty()) entries.push_back(std::move(*entry));
            const std::optional<std::string> merged = ApplyAnswerJournal(copy, entries);
            ASSERT_TRUE(merged);
            ASSERT_TRUE(*merged == StoredBytes(doc)) << burst;
            EXPECT_EQ(journal.DocumentBytes(), merged->size());
        }
        doc.m_body.m_shellInterview.GetRaz(1)->AddPar();
        EXPECT_FALSE(journal.TakeChanges(doc));
        // An entry of other trees (a question more, an option more) does
        // not fit.
        ASSERT_FALSE(entries.empty());
        for (const bool question : {true, false}) {
            CKveldDoc other;
            ASSERT_TRUE(other.LoadDocument(path));
            if (question)
                other.m_body.m_shellInterview.GetRaz(0)->AddPar();
            else
                other.m_body.m_shellInterview.GetRaz(0)->GetPar(1)->AddPun();
            EXPECT_FALSE(ApplyAnswerJournal(StoredBytes(other), entries)) << question;
        }
    }
}

// Each entry laid over a document in memory holding the records the
// journal was last given makes its records those of the document as typed,
// over generated bursts; a question renamed in place advances the count
// that an index of names is kept by; an entry that does not fit the trees,
// or is cut short, leaves the document as it was.
TEST_F(DocumentTest, AnEntryLaidInMemoryGivesTheDocumentAsTyped) {
    const CString path = Write(L"в памяти.ordv", FileBytes(L"OVT4.0", RealisticTemplate()));
    for (const unsigned seed : {4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(path));
        CKveldDoc laid;
        ASSERT_TRUE(laid.LoadDocument(path));
        CAnswerJournal journal;
        journal.Reset(doc, 0);
        BurstMaker bursts(seed);
        std::mt19937 random(seed);
        for (int burst = 0; burst < 30; ++burst) {
            bursts.Apply(doc);
            const bool rename = random() % 3 == 0;
            if (rename) doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strName += L"ё";
            const std::optional<std::string> entry = journal.TakeChanges(doc);
            ASSERT_TRUE(entry);
            if (entry->empty()) continue;  // nothing changed
            const std::uint64_t before = TreeStructureGeneration();
            ASSERT_TRUE(LayAnswerEntry(laid, *entry));
            EXPECT_EQ(TreeStructureGeneration() != before, rename) << burst;
            ASSERT_TRUE(StoredBytes(laid) == StoredBytes(doc)) << burst;
        }
        // The next entry, cut short or laid over other trees.
        bursts.Apply(doc);
        doc.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue += L"ё";
        const std::optional<std::string> entry = journal.TakeChanges(doc);
        ASSERT_TRUE(entry);
        const std::string was = StoredBytes(laid);
        for (size_t cut = 0; cut < entry->size(); cut += 1 + entry->size() / 40) {
            EXPECT_FALSE(LayAnswerEntry(laid, entry->substr(0, cut))) << cut;
            ASSERT_TRUE(StoredBytes(laid) == was) << cut;
        }
        laid.m_body.m_shellInterview.GetRaz(0)->GetPar(1)->AddPun();
        const std::string other = StoredBytes(laid);
        EXPECT_FALSE(LayAnswerEntry(laid, *entry));
        EXPECT_TRUE(StoredBytes(laid) == other);
    }
}

// A crash copy that starts from the bytes a document was read from, with
// what changed since as its first entry, gives the document as typed: for
// every template of the library, a large document, and a file of the old
// eight-bit texts, over generated answers typed, emptied, pasted and options
// switched in every interview record; a change of the trees' shape asks for
// a full copy instead.
TEST_F(DocumentTest, TheBytesReadWithTheFirstEntryGiveTheDocumentAsTyped) {
    std::vector<std::pair<std::wstring, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ORDOVELL_LIBRARY_DIR))
        if (entry.path().extension() == ".ordv") files.emplace_back(L"библиотека.ordv", ReadBytes(CString(Utf8ToWide(entry.path().string()).c_str())));
    ASSERT_GE(files.size(), 10u);
    files.emplace_back(L"большой.ordv", LargeDocumentBytes(size_t{2} << 20));
    auto text8 = [](const std::string& cp1251) { return std::string(1, static_cast<char>(cp1251.size())) + cp1251; };
    auto record8 = [&](const std::string& name) {
        return std::string("\x03\x00\x00\x00\x00\x00", 6) + text8(name) + text8("") + text8("") +
               std::string("\x00\x00\x00\x00\x00\x00\x00\x00\x56\x00\x00\x00", 12) + std::string(16, '\0') + text8("") +
               text8("");
    };
    files.emplace_back(L"old.ordv", text8("OVT4.0") + record8("") + std::string(4, '\0') + record8("") +
                                        std::string(4, '\0') + record8("") + std::string("\x01\x00\x00\x00", 4) +
                                        record8("\xD1\xF2\xEE\xF0\xEE\xED\xFB") + std::string(4, '\0'));
    static const wchar_t* const pieces[] = {L"ё", L"Ёлка", L" ", L"1 000 000", L"руб.", L"«", L"»", L"\r\n", L"{x}"};
    std::mt19937 random(71);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(bytes.size());
        const CString path = Write(name.c_str(), bytes);
        CKveldDoc doc;
        ASSERT_TRUE(doc.LoadDocument(path));
        ASSERT_TRUE(doc.m_readCopy);
        EXPECT_EQ(doc.m_readCopy->bytes, bytes);
        CShell& interview = doc.m_body.m_shellInterview;
        int records = 0;
        for (int r = 0; r < interview.GetRazCount(); ++r)
            for (int p = 0; p < interview.GetRaz(r)->GetParCount(); ++p) {
                CPar* question = interview.GetRaz(r)->GetPar(p);
                ++records;
                switch (random() % 4) {
                case 0: question->m_header.m_strValue.Empty(); break;
                case 1:
                    for (int n = 1 + static_cast<int>(random() % 6); n > 0; --n) question->m_header.m_strValue += pieces[random() % 9];
                    break;
                case 2: {
                    CString pasted;
                    for (int n = 0; n < 3000; ++n) pasted += pieces[random() % 9];
                    question->m_header.m_strValue = pasted;
                    break;
                }
                default:
                    for (int k = 0; k < question->GetPunCount(); ++k)
                        question->GetPun(static_cast<WORD>(k))->m_nSelected ^= 1;
                    break;
                }
            }
        CReadCopy read = *doc.m_readCopy;
        const std::optional<std::string> entry = read.journal.TakeChanges(doc);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->empty(), records == 0);
        const std::optional<std::string> merged =
            ApplyAnswerJournal(read.bytes, entry->empty() ? std::vector<std::string>{} : std::vector<std::string>{*entry});
        ASSERT_TRUE(merged);
        EXPECT_TRUE(*merged == StoredBytes(doc));
        if (interview.GetRazCount() > 0) {
            interview.GetRaz(0)->AddPar();
            EXPECT_FALSE(doc.m_readCopy->journal.TakeChanges(doc));
        }
    }
}

// A window killed after its last key left a full copy and the entries of
// its later bursts: the next open lays them over the copy and the file gets
// every key; an entry cut short by the kill is left out with what follows,
// a journal of an earlier copy is never laid over a later one.
TEST_F(DocumentTest, AKilledWindowsJournalReachesTheFile) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    enum class End { Whole, CutShort, Zeroed, EarlierCopy, FileChanged };
    for (const End end : {End::Whole, End::CutShort, End::Zeroed, End::EarlierCopy, End::FileChanged}) {
        SCOPED_TRACE(static_cast<int>(end));
        const CString path = Write(L"убитый.ordv", bytes);
        CKveldDoc window;
        ASSERT_TRUE(window.LoadDocument(path));
        CString& answer = window.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue;
        answer = L"ООО «Ё»";
        const std::string copy = StoredBytes(window);
        WriteTempCopyFile(path, copy, window.m_fileIdentity);
        CAnswerJournal journal;
        journal.Reset(window, copy.size());
        std::string expected;
        for (const wchar_t* key : {L" ", L"1", L" ", L"000", L" руб."}) {
            answer += key;
            AppendTempCopyJournal(path, {*journal.TakeChanges(window)});
            if (end == End::Whole || end == End::FileChanged) expected = StoredBytes(window);
        }
        if (end == End::CutShort || end == End::Zeroed) {
            // The last entry, cut off by the kill in its middle, or of its
            // full length with its bytes never written (zeros).
            expected = StoredBytes(window);
            answer += L"ёж";
            std::string entry = *journal.TakeChanges(window);
            std::string framed = "entry " + std::to_string(entry.size()) + " " + std::to_string(HashOfBytes(entry)) +
                                 "\n" +
                                 (end == End::CutShort ? entry.substr(0, entry.size() / 2)
                                                       : std::string(entry.size(), '\0'));
            std::ofstream(ToFsPath(TempCopyJournalPath(path)), std::ios::app | std::ios::binary) << framed;
        }
        if (end == End::EarlierCopy) {
            // A later full copy, and the journal of the earlier one left
            // beside it (the kill came between the two).
            const std::string journalBytes = ReadBytes(TempCopyJournalPath(path));
            answer = L"ООО «Сирень»";
            expected = StoredBytes(window);
            WriteTempCopyFile(path, expected, window.m_fileIdentity);
            EXPECT_FALSE(FileExists(TempCopyJournalPath(path)));
            WriteBytes(TempCopyJournalPath(path), journalBytes);
        }
        if (end == End::FileChanged) {
            // Another program wrote the file meanwhile: the user is asked,
            // and the copy saved apart holds every key.
            const std::string theirs = FileWithFirstAnswer(L"ООО «Другая программа»");
            WriteBytes(path, theirs);
            CKveldDoc asked;
            ASSERT_TRUE(asked.LoadDocument(path));
            EXPECT_NE(asked.m_changedCopyTime, 0);
            const CString own = m_folder.File(L"свои ответы.ordv");
            ResolveChangedTempCopy(path, ChangedCopyChoice::SaveAs, own);
            EXPECT_TRUE(ReadBytes(own) == expected);
            EXPECT_TRUE(ReadBytes(path) == theirs);
            continue;
        }
        CKveldDoc next;
        ASSERT_TRUE(next.LoadDocument(path));
        EXPECT_TRUE(ReadBytes(path) == expected);
        EXPECT_FALSE(FileExists(TempCopyPath(path)));
        EXPECT_FALSE(FileExists(TempCopyJournalPath(path)));
    }
}

// A crash copy whose entries take the document past the bound the program
// reads: at the next start it is refused by its size, moved aside whole
// (every key in it) where the user is told it lies, and the document opens
// from its file untouched; at the bound itself it is restored. Over
// generated bursts, with the bound set just below and at the merged size.
TEST_F(DocumentTest, ACrashCopyItsEntriesTakePastTheBoundIsRefusedAtTheNextStart) {
    const std::string bytes = FileBytes(L"OVT4.0", RealisticTemplate());
    int n = 0;
    for (const unsigned seed : {1u, 2u, 5u}) {
        for (const bool past : {false, true}) {
            SCOPED_TRACE(seed * 10 + past);
            const CString path = Write((L"граница" + std::to_wstring(++n) + L".ordv").c_str(), bytes);
            CKveldDoc window;
            ASSERT_TRUE(window.LoadDocument(path));
            const std::string copy = StoredBytes(window);
            WriteTempCopyFile(path, copy, window.m_fileIdentity);
            CAnswerJournal journal;
            journal.Reset(window, copy.size());
            BurstMaker bursts(seed);
            for (int burst = 0; burst < 4; ++burst) {
                bursts.Apply(window);
                // A pasted line in the last burst: the entries outgrow the copy.
                if (burst == 3)
                    window.m_body.m_shellInterview.GetRaz(1)->GetPar(0)->m_header.m_strValue +=
                        CString(std::wstring(2000, L'ё'));
                const std::optional<std::string> entry = journal.TakeChanges(window);
                ASSERT_TRUE(entry);
                if (!entry->empty()) AppendTempCopyJournal(path, {*entry});
            }
            const std::string typed = StoredBytes(window);
            ASSERT_GT(typed.size(), copy.size());
            // The journal is read under twice the bound.
            ASSERT_LT(std::filesystem::file_size(ToFsPath(TempCopyJournalPath(path))), 2 * (typed.size() - 1));
            SetMaxDocumentFileBytesForTesting(past ? typed.size() - 1 : typed.size());
            std::filesystem::last_write_time(ToFsPath(path), std::filesystem::last_write_time(ToFsPath(TempCopyPath(path))) -
                                                                 std::chrono::seconds(60));
            CKveldDoc next;
            ASSERT_TRUE(next.LoadDocument(path));
            EXPECT_FALSE(FileExists(TempCopyPath(path)));
            if (!past) {
                EXPECT_EQ(next.m_refusedCopy.kind, TempCopyRestore::Kind::None);
                EXPECT_TRUE(ReadBytes(path) == typed);
                continue;
            }
            EXPECT_TRUE(ReadBytes(path) == bytes);
            EXPECT_EQ(next.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue, L"ООО «Ромашка»");
            const TempCopyRestore& refused = next.m_refusedCopy;
            EXPECT_EQ(refused.kind, TempCopyRestore::Kind::Refused);
            EXPECT_EQ(refused.refusal.failure, FileFailure::TooLarge);
            EXPECT_EQ(refused.copyPath, g_appFolders.m_strTempFolder + L"refused/" + TempCopyName(path));
            EXPECT_NE(refused.refusal.Message().Find(refused.copyPath), -1);
            EXPECT_TRUE(ReadBytes(refused.copyPath) == typed);
        }
    }
}

// An entry of the crash copy's journal that cannot be written (a full disk)
// takes the entries queued behind it along: the copy with its journal on
// disk is always a state the user had, never later keys without the ones
// that failed, and the full copy that follows the failure, as the window
// makes it, holds every key. The write is held while the later bursts
// queue, then fails; over generated bursts and queues.
TEST_F(DocumentTest, AFailedJournalEntryTakesTheEntriesQueuedBehindItAlong) {
    const CString path = Write(L"сбой.ordv", FileBytes(L"OVT4.0", RealisticTemplate()));
    for (const unsigned seed : {1u, 2u, 3u, 71u}) {
        SCOPED_TRACE(seed);
        CKveldDoc window;
        ASSERT_TRUE(window.LoadDocument(path));
        CShell& interview = window.m_body.m_shellInterview;
        CString& failing = interview.GetRaz(1)->GetPar(0)->m_header.m_strValue;
        CString& queued = interview.GetRaz(0)->GetPar(0)->m_header.m_strValue;
        std::atomic<int> failures{0};
        CTempCopyWriter writer(path, [&](const CString&) { ++failures; });
        CAnswerJournal journal;
        const auto fullCopy = [&] {
            std::string copy = StoredBytes(window);
            journal.Reset(window, copy.size());
            writer.Post(std::move(copy), window.m_fileIdentity);
        };
        const auto burst = [&](BurstMaker& bursts, CString& answer, const wchar_t* key) {
            bursts.Apply(window);
            answer += key;
            const std::optional<std::string> entry = journal.TakeChanges(window);
            ASSERT_TRUE(entry);
            ASSERT_FALSE(entry->empty());
            writer.PostEntry(*entry);
        };
        const auto onDisk = [&] { return ReadTempCopyBytes(path, &ApplyAnswerJournal); };
        fullCopy();
        BurstMaker bursts(seed);
        std::mt19937 random(seed);
        for (int round = 0; round < 5; ++round) {
            burst(bursts, queued, L" 1 000");
            writer.Wait();
            const std::string written = StoredBytes(window);
            ASSERT_TRUE(onDisk() == written);
            // The next entry's write is held until more bursts queue behind it.
            std::promise<void> entered, release;
            std::shared_future<void> released = release.get_future().share();
            std::atomic<bool> armed{true};
            SetWriteFaultForTesting([&, released] {
                if (!armed.exchange(false)) return false;
                entered.set_value();
                released.wait();
                return true;
            });
            burst(bursts, failing, L"ё");
            entered.get_future().wait();
            for (int more = 1 + static_cast<int>(random() % 3); more > 0; --more) burst(bursts, queued, L"Ё");
            release.set_value();
            writer.Wait();
            SetWriteFaultForTesting(nullptr);
            EXPECT_EQ(failures.load(), round + 1);
            EXPECT_TRUE(onDisk() == written) << round;
            // A burst after the failure is not laid over the copy either.
            burst(bursts, queued, L"»");
            writer.Wait();
            EXPECT_TRUE(onDisk() == written) << round;
            // The window answers the failure with a full copy.
            journal.Clear();
            fullCopy();
            writer.Wait();
            EXPECT_TRUE(onDisk() == StoredBytes(window)) << round;
        }
    }
}
