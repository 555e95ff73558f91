// The state of one parser's expansions: its counters (how deep it nests, how
// many steps it has taken) and what it has read and keeps while the parser
// lives (the index of the interview's names, the kinds of values, the looks
// of table cells, the plans of the texts given to it). A CParser owns one as
// private state: the parser's routines reach it directly, and the engine's
// plan runners (the plan of a text, the conditional plan, the statements
// plan) through ParserAccess (ParserAccess.h). A parser serves one
// rendering call: a renderer makes one for each text section, interview page
// or printed page it builds, so the state of a whole document build is spread
// over several, none of which sees another's; only their steps count against
// the one bound of the build (BuildBound, below). Two parsers, on one thread
// or on two, never disturb each other otherwise, and a test can run many at
// once.
//
// What else an expansion reads, beyond its parser, the document and the
// arguments, and why each may stay where it is:
// - Per thread, memos of pure functions of a text (a parsed command, the
//   statements of a text, a conditional statement's reading, worded numbers
//   and dates, declined phrases and their genders, word forms, initials,
//   calculated arithmetic, composed names, date readings;
//   platform/TextMemo.h), and the last persons whose sex was read from the
//   name (SexOfPersonName). Each gives what its function would give, so a
//   build may read another's. Each memo is bounded: a text longer than its
//   key bound is not kept (its function runs at each call), and a memo that
//   is full drops all it holds at once; the worded numbers drop all they hold
//   too when the currency's words change, and the persons' sexes replace the
//   oldest one at a time. For measuring, the wording memos can be switched
//   off (SetWordingMemosOn); the parsed commands and the readings of
//   statements and conditional statements stay on. They are per thread so
//   that they need no lock.
// - Per thread, the last clock reading, twice: the local time of the last
//   second read (platform/Clock.cpp) and the date value worked out from the
//   last reading (COleDateTime::GetCurrentTime, platform/OleDate.cpp). The
//   date a build reads is the date of its moment, not a state of the build.
// - Process-wide, read and never written by a build:
//   - the count of structural changes of the document trees
//     (g_treeStructureGeneration, model/Trees.h), by which a parser's index
//     of the interview's names knows that a page or a question was added,
//     removed or replaced since it was made;
//   - the currency record (MoneyWords, wording/MoneyWords.h), filled once
//     before the program starts;
//   - the date locale (platform/DateLocale.h: its names and the pattern
//     lists, which tests may stand in), and the date patterns the program
//     writes with (platform/DatePatterns.h), chosen at the first date of each
//     kind and kept under a lock.
// - Process-wide, the calculator's variables (wording/ExprEval.h), which the
//   calculator window and the arithmetic of every document share under a
//   lock; and the stamps of the block fonts met so far (engine/Tables.cpp),
//   under a lock, each naming one font.
// - Per thread, the spare working commands (CWorkingCommand): memory, not
//   values, as a recycled command takes the next command's parsed fields
//   whole.
// - Per thread, the interrupt check a builder installs and the count of steps
//   between two polls of it (platform/BuildInterrupt.h): they belong to the
//   thread's builder, which runs several parsers one after the other (a page
//   each) and evaluates the interview's conditions without one.
// - Per thread, the steps of the build the thread is making and the bound
//   they count against (BuildBound): a page's builder holds it open over
//   all the parsers of the page, so that one page has one bound; without
//   one, each top-level expansion is a build of its own.
// - With a document block (CPun::m_expansionPlan), the plan of its text
//   (engine/ExpansionPlan.h), kept from build to build while the text stays
//   the same.
// - With a table cell's look (CCellLook::opening), the opening it wrote last
//   and the stamp of the block font it wrote it for: what the look and the
//   stamp give, as a stamp names one font for the whole process. The looks
//   are held by the plans of one document's blocks, which one thread builds
//   at a time.
// - For tests only, whether the expander takes its shortcuts
//   (SetExpansionShortcutsOn); the program never turns them off.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/BuildInterrupt.h"
#include "platform/CString.h"

class CExpansionPlan;
class CKveldDoc;
struct CCellLookTable;
struct CQuestionIndex;
struct CValueKinds;
struct CVariableIndex;
struct CFirstWordIndex;

// The bounds of an expansion.
struct ExpansionBounds {
    // The fuzz targets' engine stops at a sixteenth of the output and step
    // bounds (each shifted right by this), so that their inputs reach them
    // within the fuzzer's time for one input; every other build keeps them whole.
#ifndef ORDOVELL_FUZZ_BOUNDS
    static constexpr int kFuzzShift = 0;
#else
    static constexpr int kFuzzShift = 4;
#endif
    // How deep expansions may nest (answers holding expressions, names
    // evaluated inside names, brace groups inside brace groups) before the
    // text is given up as self-referring or too deep. Every brace group nested
    // in another takes a level, so a text whose braces nest more than about
    // 45 deep comes back in red.
    static constexpr int kMaxDepth = 48;
    // How long the text of one expansion, and the text of a document build,
    // may grow: 64 MiB of text (16 Mi characters), a hundred times the
    // largest real document. Every text an expansion builds is checked before
    // it grows, so a text that would pass the bound is never allocated.
    static constexpr size_t kMaxOutput = (size_t{16} << 20) >> kFuzzShift;
    // How many steps one build may take: 262,144, some 87,000 names, far
    // beyond a real document page (the longest text of the tests takes
    // 15,000 steps). A build is a page (the document page with all its
    // sections, an interview page with its captions, a printed page) when its
    // builder holds a BuildBound, else each top-level expansion (a paragraph,
    // a caption given to Parse alone). Answers whose expansions are short,
    // each naming others many times, would take millions before their text
    // reached kMaxOutput.
    static constexpr size_t kMaxSteps = (size_t{1} << 18) >> kFuzzShift;
    // A step is an expansion or a command evaluation, and also every
    // kCharsPerStep characters of one text an expansion copies (appends to a
    // text it builds, reads from an answer or a variable, stores in a
    // variable): 256, so that a whole build copies at most four times the
    // text one expansion may hold (64 Mi characters), and its work stays
    // within a fixed multiple of its steps however long its texts are. An
    // answer of a million letters named in a paragraph takes some 8,200
    // steps (read, then written into the page); each level of answers naming
    // answers copies the text of the levels below it again.
    static constexpr size_t kCharsPerStep = 4 * kMaxOutput / kMaxSteps;
    // A page's build (BuildBound of a document) takes at most
    // kStepsPerChar steps for each character of the document's texts (its
    // template, its answers, captions and options, its page setup), never
    // fewer than kLeastSteps and never more than kMaxSteps: a small template
    // whose answers name each other ends in a few milliseconds, and the
    // sample library's documents take less than a fiftieth of theirs.
    static constexpr size_t kStepsPerChar = 4;
    static constexpr size_t kLeastSteps = (size_t{1} << 14) >> kFuzzShift;
};

// Throws CExpansionSizeException: the text an expansion builds would grow
// past ExpansionBounds::kMaxOutput.
[[noreturn]] void ThrowPastTheOutputBound();

// What an evaluation takes of the bounds of an expansion, named once for each
// kind of evaluation: a step at the level where it begins, and a level below
// it for what it evaluates in turn. An evaluation takes its charge as an
// ExpansionLevel while it runs. A shortcut, which gives what an evaluation
// would give without running it (a reading kept with a plan, a value read
// before), pays the same charge at once (CExpansionState::Pay): the level
// taken and given back, with nothing below it.
enum class ExpansionCharge {
    Expansion, // the expansion of a text: its brace groups found and evaluated
    Command,   // the evaluation of a parsed command, a construct or a name
};

// For tests only: with the shortcuts off, a parser made afterwards evaluates
// in full what its shortcuts would give (no value kept from an earlier
// evaluation, no charge paid in place of an evaluation; readings of texts
// kept by a plan or per thread, which are pure, may still serve), so that a test
// can check that both give the same text and end at the same bounds. The
// program never turns them off.
inline std::atomic<bool> g_expansionShortcutsOn{true};
inline void SetExpansionShortcutsOn(bool on) { g_expansionShortcutsOn.store(on, std::memory_order_relaxed); }

class CExpansionState {
public:
    CExpansionState();
    ~CExpansionState();
    CExpansionState(const CExpansionState&) = delete;
    CExpansionState& operator=(const CExpansionState&) = delete;

    // --- Counters --------------------------------------------------------------
    // Pays the charge of an evaluation that a shortcut stands for: one step
    // at the current level, as the evaluation's level would take it, and the
    // text of `textChars` characters the evaluation would have copied.
    void Pay(ExpansionCharge, size_t textChars = 0) {
        Step();
        ChargeText(textChars);
    }
    // Whether this parser takes its shortcuts (g_expansionShortcutsOn when it
    // was made).
    bool Shortcuts() const { return m_shortcuts; }
    // The steps taken by the last expansion of this parser that began at
    // depth 0, its text not charged (for tests).
    size_t StepsTaken() const { return m_steps; }
    // Refuses a brace group nested `nesting` deep before any of it is copied,
    // when it would go deeper than the bound from here (each level would copy
    // and scan the rest again).
    void RefuseDeeperThanTheBound(int nesting) const {
        if (m_depth + nesting > ExpansionBounds::kMaxDepth) ThrowBracesTooDeep();
    }

    // --- The bound of a build --------------------------------------------------------
    // Each copy of a text an expansion makes is charged to the build the
    // calling thread is making, where the copy is made: a step for each
    // kCharsPerStep characters; past the build's bound it throws
    // CExpansionSizeException (outside any build nothing is charged). A text
    // appended to one being built is charged by Append and CheckRoom, below;
    // any other copy is made by Copy, and a stage that reads a text whole
    // and writes it anew runs through Rewrite.
    static CString Copy(std::wstring_view text) {
        ChargeText(text.size());
        return CString(text);
    }
    static CString Copy(const CString& text) {
        ChargeText(text.str().size());
        return text;
    }
    // (`stage` is given the text to change in place.)
    template <class Stage> static void Rewrite(CString& text, Stage&& stage) {
        ChargeText(text.str().size());
        stage(text);
    }
    // The steps the calling thread's build has taken so far, its text charged
    // by its length (for tests and benchmarks).
    static size_t BuildStepsTaken() { return t_build.spent; }
    // Whether the calling thread's last build (or the one it is making) was
    // ended by its bound of steps (for tests).
    static bool BuildPassedItsBound() { return t_build.spent > t_build.limit; }

    // --- Output bound ------------------------------------------------------------
    // Throws as Append would for `count` more characters on a text of `length`
    // characters, appending nothing: for a text put together from pieces. The
    // characters are charged to the build as copied.
    static void CheckRoom(size_t length, size_t count) {
        if (count > ExpansionBounds::kMaxOutput || length > ExpansionBounds::kMaxOutput - count)
            ThrowPastTheOutputBound();
        ChargeText(count);
    }
    static void CheckRoom(const CString& out, size_t count) { CheckRoom(out.str().size(), count); }
    // Appends to a text that an expansion builds; a text that would grow past
    // the bound throws CExpansionSizeException instead.
    static void Append(CString& out, const wchar_t* text, size_t count) {
        CheckRoom(out, count);
        out.str().append(text, count);
    }
    static void Append(CString& out, const CString& text) { Append(out, text.GetString(), text.str().size()); }
    // Throws as Append would when the text were appended to an empty one: for
    // a text taken as it is instead (not copied, so not charged).
    static void CheckWithin(const CString& text) {
        if (text.str().size() > ExpansionBounds::kMaxOutput) ThrowPastTheOutputBound();
    }

    // --- What the build has read ---------------------------------------------------
    // The interview's questions by their names, and the names looked up
    // (NameResolution.cpp); made at the first lookup, or taken from the
    // build's (BuildReads).
    std::shared_ptr<CQuestionIndex> questions;
    // What every parser of the calling thread's build reads alike, made by
    // the first that needs it and dropped when the build ends, so that the
    // parsers of a page's sections read the document once between them: the
    // index of the interview's questions, that of the document variables and
    // that of the first words of the answers (NameResolution.cpp). Null
    // outside a build.
    struct SharedReads {
        std::shared_ptr<CQuestionIndex> questions;
        std::shared_ptr<CVariableIndex> variables;
        std::shared_ptr<CFirstWordIndex> firstWords;
    };
    static SharedReads* BuildReads() { return t_build.holders != 0 ? &t_reads : nullptr; }
    // The kinds of the values read (CParser::KindOfValue).
    std::shared_ptr<CValueKinds> valueKinds;
    // The looks of the table cells planned, by the texts of their commands:
    // cells written alike share one look.
    std::shared_ptr<CCellLookTable> cellLooks;
    // The plans of the texts expanded by Parse and ExpandBraces (captions,
    // page templates, answers that hold braces), by their texts; emptied when
    // it would hold more than kMaxTextPlans or, in all, kMaxTextPlanChars
    // characters of text. Keyed by views of the plans' own texts.
    static constexpr size_t kMaxTextPlans = 1024;
    static constexpr size_t kMaxTextPlanChars = size_t{1} << 20;
    std::unordered_map<std::wstring_view, std::shared_ptr<const CExpansionPlan>> textPlans;
    size_t textPlanChars = 0;

private:
    friend class ExpansionLevel;
    friend class BuildBound;

    // The steps of the build the thread is making, and how many hold it
    // open: a page builder's BuildBound and the outermost level of each
    // parser's expansion. The first to hold it starts it from nothing, so
    // that the parsers of one page (one for each text section, say), and a
    // parser made inside another's expansion, share one bound.
    // (Zero at the start of each thread, as every thread_local of its kind.)
    struct BuildSteps {
        size_t spent;
        size_t limit;
        int holders;
    };
    static inline thread_local BuildSteps t_build{};
    static inline thread_local SharedReads t_reads;

    // Charges the build for `chars` characters copied at once.
    static void ChargeText(size_t chars) {
        if (chars >= ExpansionBounds::kCharsPerStep) ChargeBuild(chars / ExpansionBounds::kCharsPerStep);
    }
    static void HoldBuild(size_t limit = ExpansionBounds::kMaxSteps) {
        if (t_build.holders++ != 0) return;
        t_build.spent = 0;
        t_build.limit = limit;
    }
    // HoldBuild with the bound of a text of `chars` characters, worked out
    // only when the build begins here.
    static void HoldBuildOfChars(size_t chars);
    static void ReleaseBuild() {
        if (--t_build.holders == 0) DropBuildReads();
    }
    static void DropBuildReads();
    static void ChargeBuild(size_t steps) {
        if (t_build.holders == 0) return;
        t_build.spent += steps;
        if (t_build.spent > t_build.limit) ThrowTooManySteps();
    }

    // One step of the expansion. A step at the deepest level is refused
    // (CExpansionDepthException), one step past the build's bound ends it
    // (CExpansionSizeException), and each step counts towards the poll of the
    // thread's interrupt check (which the condition evaluator's atoms share).
    void Step() {
        PollBuildInterrupt();
        if (m_depth >= ExpansionBounds::kMaxDepth) ThrowTooDeep();
        if (m_depth == 0) m_steps = 0;
        ++m_steps;
        ChargeBuild(1);
    }
    // A step that goes one level deeper, until Leave. The outermost level
    // holds the thread's build open.
    void Enter() {
        if (m_depth == 0) HoldBuild();
        try {
            Step();
        } catch (...) {
            if (m_depth == 0) ReleaseBuild();
            throw;
        }
        ++m_depth;
    }
    void Leave() {
        if (--m_depth == 0) ReleaseBuild();
    }

    [[noreturn]] static void ThrowTooDeep();
    [[noreturn]] static void ThrowTooManySteps();
    [[noreturn]] static void ThrowBracesTooDeep();

    int m_depth = 0;
    size_t m_steps = 0; // of the expansion that began at depth 0
    bool m_shortcuts = g_expansionShortcutsOn.load(std::memory_order_relaxed);
};

// One build of a page, for the life of a scope: the steps of every expansion
// the thread makes meanwhile, by any parser, count against one bound. A bound
// made inside another joins it.
class BuildBound {
public:
    // The bound of a build of the document's pages, by the length of its
    // texts (ExpansionBounds::kStepsPerChar).
    explicit BuildBound(const CKveldDoc& doc) { CExpansionState::HoldBuild(StepsFor(doc)); }
    // The bound of a build of one text outside a page (a text given to Parse
    // alone: a printed sheet's header or footer, a dialog's or a picker's
    // text), by its own length as a page's by its document's.
    explicit BuildBound(std::wstring_view text) { CExpansionState::HoldBuildOfChars(text.size()); }
    static size_t StepsFor(const CKveldDoc& doc);
    // kStepsPerChar steps for each of `chars`, within kLeastSteps and kMaxSteps.
    static size_t StepsForChars(size_t chars);
    // The characters of the document's texts that StepsFor counts, up to
    // `enough`.
    static size_t TextCharsOf(const CKveldDoc& doc, size_t enough = SIZE_MAX);
    ~BuildBound() { CExpansionState::ReleaseBuild(); }
    BuildBound(const BuildBound&) = delete;
    BuildBound& operator=(const BuildBound&) = delete;
};

inline void CExpansionState::HoldBuildOfChars(size_t chars) {
    if (t_build.holders != 0) {
        ++t_build.holders;
        return;
    }
    HoldBuild(BuildBound::StepsForChars(chars));
}

// The charge of an evaluation, taken as a level of the expansion for the
// scope of the evaluation and given back at its end.
class ExpansionLevel {
public:
    ExpansionLevel(CExpansionState& state, ExpansionCharge) : m_state(state) { state.Enter(); }
    ~ExpansionLevel() { m_state.Leave(); }
    ExpansionLevel(const ExpansionLevel&) = delete;
    ExpansionLevel& operator=(const ExpansionLevel&) = delete;

private:
    CExpansionState& m_state;
};
