// The typography of one block (paragraph, clause or block section): its
// opening style, its font tags, and the block's font published on the
// document for the expander's table commands.
#include "render/DocumentRenderer.h"

#include "model/KveldDoc.h"
#include "render/PageText.h"

#include <bit>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace {

constexpr float kInchesPerMillimetre = 0.03937f;
constexpr WORD kNumberCellCode = 1000;

// Alignment codes of a record and their text; any other code is left.
struct AlignmentText {
    WORD code;
    std::wstring_view text;
};
constexpr AlignmentText kAlignments[] = {
    {1, L"text-align:center;"},
    {2, L"text-align:right;"},
    {3, L"text-align:justify;"},
};
constexpr std::wstring_view kAlignLeft = L"text-align:left;";

std::wstring_view AlignmentOf(WORD code) {
    for (const AlignmentText& row : kAlignments)
        if (row.code == code) return row.text;
    return kAlignLeft;
}

// The weight and slant a block publishes, by whether it is bold or italic.
constexpr std::wstring_view kWeights[] = {L"400", L"700"};
constexpr std::wstring_view kStyles[] = {L"normal", L"italic"};

// A number as "%f" writes it, added to the style between its property name
// and its unit.
template <std::size_t N, std::size_t U>
void AppendStyleLength(CString& html, const wchar_t (&name)[N], double value, const wchar_t (&unit)[U]) {
    AppendPiece(html, name);
    AppendFixed(html, value);
    AppendPiece(html, unit);
}

const CPun kNoRecord;

// Sets a text published on the document, left alone when it already reads so
// (the blocks in a run mostly publish the same font).
void Publish(CString& field, std::wstring_view value) {
    if (std::wstring_view(field.str()) != value) field.str().assign(value);
}

} // namespace

const CPun* CDocumentRenderer::BlockRecord(int nSection, int nParagraph, int nClause) const {
    const CRaz* section = m_doc.m_body.m_shellText.GetRaz(nSection);
    if (!section) return nullptr;
    if (nParagraph < 0) return &section->m_header;
    const CPar* paragraph = section->GetPar(nParagraph);
    if (!paragraph) return nullptr;
    if (nClause < 0) return &paragraph->m_header;
    if (nClause > 0xFFFF) return nullptr;
    return paragraph->GetPun(static_cast<WORD>(nClause));
}

const CPun& CDocumentRenderer::BlockRecordOrNone(int nSection, int nParagraph, int nClause) const {
    const CPun* found = BlockRecord(nSection, nParagraph, nClause);
    return found ? *found : kNoRecord;
}

CString CDocumentRenderer::GetFontTags(int nSection, int nParagraph, int nClause) {
    CString html;
    AppendFontTags(html, BlockRecordOrNone(nSection, nParagraph, nClause));
    return html;
}

void CDocumentRenderer::AppendFontTags(CString& html, const CPun& r) {
    m_doc.m_build.m_strFontFace = r.m_strCaption;
    CString& size = m_doc.m_build.m_strFontSize;
    size.Empty();
    AppendInteger(size, r.m_nParam1);
    AppendPiece(size, L".0");
    m_doc.m_build.m_strFontWeight.str().assign(kWeights[r.m_nParam3 != 0]);
    m_doc.m_build.m_strFontStyle.str().assign(kStyles[r.m_nParam2 != 0]);
    AppendAll(html, L"<font face='", r.m_strCaption, L"'><font style='font-size: ", size, L"pt;'>");
    if (r.m_nParam3) AppendPiece(html, L"<b>");
    if (r.m_nParam2) AppendPiece(html, L"<i>");
}

CString CDocumentRenderer::GetFontEndTags(int nSection, int nParagraph, int nClause) const {
    CString html;
    AppendFontEndTags(html, BlockRecordOrNone(nSection, nParagraph, nClause));
    return html;
}

void CDocumentRenderer::AppendFontEndTags(CString& html, const CPun& r) {
    if (r.m_nParam2) AppendPiece(html, L"</i>");
    if (r.m_nParam3) AppendPiece(html, L"</b>");
    AppendPiece(html, L"</font></font>");
}

CString CDocumentRenderer::GetParagraphStyle(int nSection, int nParagraph, int nClause) {
    CString html;
    AppendParagraphStyle(html, nSection, nParagraph, nClause);
    return html;
}

// What this publishes on the document, ParagraphStyleOf publishes again for
// the blocks that share the style.
void CDocumentRenderer::AppendParagraphStyle(CString& html, int nSection, int nParagraph, int nClause) {
    const CPun& r = BlockRecordOrNone(nSection, nParagraph, nClause);
    const bool clause = nClause >= 0;
    // The font face is published with the font tags at the end.
    AppendAll(html, L"style='font-family:", r.m_strCaption, L';');

    const double lineHeight = r.m_nState * kInchesPerMillimetre;
    m_doc.m_build.m_strLineHeight.Empty();
    AppendFixed(m_doc.m_build.m_strLineHeight, lineHeight);
    if (clause ? r.m_nState != 0 : r.m_nState > 2) AppendAll(html, L"line-height:", m_doc.m_build.m_strLineHeight, L"in;");

    if (m_doc.m_bInteractive == 1)
        AppendPiece(html, L"cursor:hand;");
    else
        AppendPiece(html, L"cursor:default;");
    AppendStyleLength(html, L"margin-top:", r.m_nParam5, L"mm;");

    const float firstLine = static_cast<float>(r.m_dParam2);
    if (r.m_nParam4 != 1 && r.m_nParam4 != 2 && r.m_nType < kNumberCellCode && firstLine > 0) {
        if (clause)
            AppendStyleLength(html, L"text-indent:", firstLine, L"mm; ");
        else
            AppendStyleLength(html, L"text-indent:", firstLine, L"mm;");
    }

    m_doc.m_build.m_strTextAlign.str().assign(AlignmentOf(r.m_nParam4));
    AppendAll(html, m_doc.m_build.m_strTextAlign, L"'>");
    AppendFontTags(html, r);
}

const CString& CDocumentRenderer::ParagraphStyleOf(BlockBuffers& buffers, const CPun& r, int nSection,
                                                   int nParagraph, int nClause) {
    StyleSettings settings;
    settings.lineSpacing = r.m_nState;
    settings.topMargin = r.m_nParam5;
    settings.alignment = r.m_nParam4;
    settings.size = r.m_nParam1;
    settings.firstLine = std::bit_cast<std::uint32_t>(static_cast<float>(r.m_dParam2));
    settings.textBlock = r.m_nType < kNumberCellCode;
    settings.bold = r.m_nParam3 != 0;
    settings.italic = r.m_nParam2 != 0;
    settings.clause = nClause >= 0;
    settings.interactive = m_doc.m_bInteractive == 1;
    const auto matches = [&](const BuiltStyle& built) {
        return built.settings == settings && built.face == r.m_strCaption;
    };
    for (int n = 0; n < buffers.builtStyles; ++n) {
        // The style of the block before first, then the others in turn.
        const int i = n == 0 ? buffers.lastStyle : (n <= buffers.lastStyle ? n - 1 : n);
        const BuiltStyle& built = buffers.styles[i];
        if (!matches(built)) continue;
        buffers.lastStyle = i;
        // What building the style would have published, unless the document
        // shows it still.
        const int shown = buffers.publishedStyle;
        if (shown == i) return built.style;
        buffers.publishedStyle = i;
        if (shown < 0) {
            Publish(m_doc.m_build.m_strFontFace, built.face.str());
            Publish(m_doc.m_build.m_strLineHeight, built.lineHeight.str());
            Publish(m_doc.m_build.m_strFontSize, built.fontSize.str());
            Publish(m_doc.m_build.m_strFontWeight, kWeights[settings.bold]);
            Publish(m_doc.m_build.m_strFontStyle, kStyles[settings.italic]);
            Publish(m_doc.m_build.m_strTextAlign, AlignmentOf(settings.alignment));
            return built.style;
        }
        // The document shows the texts of another style: only those that
        // its settings make differently change (the line height follows the
        // line spacing, the size the font size, and so on).
        const BuiltStyle& before = buffers.styles[shown];
        if (before.face != built.face) m_doc.m_build.m_strFontFace.str().assign(built.face.str());
        if (before.settings.lineSpacing != settings.lineSpacing)
            m_doc.m_build.m_strLineHeight.str().assign(built.lineHeight.str());
        if (before.settings.size != settings.size) m_doc.m_build.m_strFontSize.str().assign(built.fontSize.str());
        if (before.settings.bold != settings.bold) m_doc.m_build.m_strFontWeight.str().assign(kWeights[settings.bold]);
        if (before.settings.italic != settings.italic)
            m_doc.m_build.m_strFontStyle.str().assign(kStyles[settings.italic]);
        if (before.settings.alignment != settings.alignment)
            m_doc.m_build.m_strTextAlign.str().assign(AlignmentOf(settings.alignment));
        return built.style;
    }
    const int slot = buffers.nextStyle;
    buffers.nextStyle = (slot + 1) % static_cast<int>(std::size(buffers.styles));
    if (buffers.builtStyles <= slot) buffers.builtStyles = slot + 1;
    BuiltStyle& built = buffers.styles[slot];
    built.style.Empty();
    AppendParagraphStyle(built.style, nSection, nParagraph, nClause);
    built.settings = settings;
    built.face = r.m_strCaption;
    built.lineHeight = m_doc.m_build.m_strLineHeight;
    built.fontSize = m_doc.m_build.m_strFontSize;
    buffers.lastStyle = slot;
    buffers.publishedStyle = slot;
    return built.style;
}

CString CDocumentRenderer::GetSectionStyle(int nSection) {
    const CPun& r = BlockRecordOrNone(nSection, -1, -1);
    // The font face is published with the font tags at the end.
    CString html;
    AppendAll(html, L"style='font-family:", r.m_strCaption, L';');

    const double lineHeight = r.m_nState * kInchesPerMillimetre;
    m_doc.m_build.m_strLineHeight.Empty();
    AppendFixed(m_doc.m_build.m_strLineHeight, lineHeight);
    if (r.m_nState != 0) AppendStyleLength(html, L"line-height:", lineHeight, L"in");

    html += m_doc.m_bInteractive == 1 ? L";cursor:hand;" : L";cursor:default;";
    AppendStyleLength(html, L"margin-top:", r.m_nParam5, L"mm;");
    const float firstLine = static_cast<float>(r.m_dParam2);
    if (r.m_nType < kNumberCellCode && firstLine > 0) AppendStyleLength(html, L"text-indent:", firstLine, L"mm; ");

    m_doc.m_build.m_strTextAlign.str().assign(AlignmentOf(r.m_nParam4));
    html += m_doc.m_build.m_strTextAlign;
    AppendPiece(html, L"'>");
    AppendFontTags(html, r);
    return html;
}
