// What the panes mend in the generated pages before Chromium shows them.
#include "render/PageCompat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PageCompat, TheOldDoctypeGivesWayToStandardsModeAndTheRestStays) {
    const std::string page =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML><HEAD></HEAD><BODY>Текст</BODY></HTML>";
    const std::string mended = MendPageForChromium(page);
    EXPECT_EQ(mended.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_EQ(mended.find("Transitional"), std::string::npos);
    EXPECT_NE(mended.find("<HTML><HEAD></HEAD><BODY>Текст</BODY></HTML>"), std::string::npos);
    // A page without a doctype (the interview page) gets one too.
    EXPECT_EQ(MendPageForChromium("  <html><body>x</body></html>").rfind("<!DOCTYPE html>\n", 0), 0u);
}

TEST(PageCompat, SheetBordersGetTheirUnitAndTheShadowFilterBecomesAGradient) {
    std::string body =
        "<td STYLE='border-top:1 solid #646464;border-left:1 solid #646464;'></td>"
        "<td style='text-indent:-3px;border-top:4 solid #A4C3EB;filter:progid:DXImageTransform.Microsoft."
        "Gradient(startColorStr=#83858B, endColorStr=#A4C3EB, gradientType=1);'></td>"
        "<td style='filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr=#A8AAB2, "
        "endColorStr=#A4C3EB, gradientType=0);'></td>";
    MendBodyForChromium(body);
    EXPECT_EQ(body,
              "<td STYLE='border-top:1px solid #646464;border-left:1px solid #646464;'></td>"
              "<td style='text-indent:-3px;border-top:4px solid #A4C3EB;"
              "background:linear-gradient(to right,#83858B,#A4C3EB);'></td>"
              "<td style='background:linear-gradient(to bottom,#A8AAB2,#A4C3EB);'></td>");
    std::string button = "<span style='font-size:20.5pt;font-weight:100;'>&#186;</span>";
    MendBodyForChromium(button);
    EXPECT_EQ(button, "<span style='font-size:20.5pt;font-weight:100;'>&#8801;</span>");
    // Text that only looks alike is left alone.
    std::string text = "<p>1 solid вещь; border:10 solid</p>";
    MendBodyForChromium(text);
    EXPECT_EQ(text, "<p>1 solid вещь; border:10 solid</p>");
}

TEST(PageCompat, TheOldScrollbarColoursBecomeScrollbarStyles) {
    const std::string mended = MendPageForChromium(
        "<html><body style=\"scrollbar-face-color:#5997CA;\t\t\tscrollbar-track-color:#F6F6F6;\">x</body></html>");
    EXPECT_NE(mended.find("::-webkit-scrollbar{width:14px;height:14px;background:#F6F6F6}"
                          "::-webkit-scrollbar-thumb{background:#5997CA;border:2px solid #F6F6F6}"),
              std::string::npos);
    EXPECT_EQ(MendPageForChromium("<html><body>x</body></html>").find("webkit-scrollbar"), std::string::npos);
}

// A word longer than kLongWord characters gets "<wbr>" after every
// kLongWordPiece of its characters (a character reference counts as one and
// is never cut); shorter words, tags, attribute values, comments and the
// text of script, style and textarea stay as they are. A textarea whose
// text holds such a word is marked instead (its text counted as the
// field shows it: "<" is a letter there).
TEST(PageCompat, AVeryLongWordGetsBreakOpportunities) {
    auto repeat = [](const std::string& piece, size_t times) {
        std::string out;
        for (size_t i = 0; i < times; ++i) out += piece;
        return out;
    };
    const std::string ya = "я";  // two bytes
    const std::string longWord = repeat(ya, 300);
    const std::string broken = repeat(repeat(ya, 64) + "<wbr>", 4) + repeat(ya, 44);
    const std::string atLimit = repeat("a", kLongWord);
    const std::string withReferences = repeat("&amp;", 130) + repeat("b", 130);
    const std::string referencesBroken =
        repeat("&amp;", 64) + "<wbr>" + repeat("&amp;", 64) + "<wbr>" + repeat("&amp;", 2) + repeat("b", 62) + "<wbr>" +
        repeat("b", 64) + "<wbr>" + repeat("b", 4);
    const struct {
        std::string html;
        std::string expected;
    } cases[] = {
        {"<p>" + longWord + "</p>", "<p>" + broken + "</p>"},
        {"<td>Город: " + longWord + " и далее</td>", "<td>Город: " + broken + " и далее</td>"},
        {longWord, broken},
        {"<p>" + atLimit + "</p>", "<p>" + atLimit + "</p>"},
        {"<b>" + repeat("x", 200) + "</b>" + repeat("y", 200), "<b>" + repeat("x", 200) + "</b>" + repeat("y", 200)},
        {"<p>" + withReferences + "</p>", "<p>" + referencesBroken + "</p>"},
        {"<input value='" + longWord + "' title=\"a>" + longWord + "\">",
         "<input value='" + longWord + "' title=\"a>" + longWord + "\">"},
        {"<!-- " + longWord + " -->", "<!-- " + longWord + " -->"},
        {"<textarea id=0>" + longWord + "</textarea>" + longWord,
         "<textarea data-ordovell-long-word id=0>" + longWord + "</textarea>" + broken},
        {"<TEXTAREA rows='5'>Поставка в два этапа\n" + repeat("<b>", 86) + "</TEXTAREA>",
         "<TEXTAREA data-ordovell-long-word rows='5'>Поставка в два этапа\n" + repeat("<b>", 86) + "</TEXTAREA>"},
        {"<textarea>" + repeat("&amp;", 257) + "</textarea>",
         "<textarea data-ordovell-long-word>" + repeat("&amp;", 257) + "</textarea>"},
        {"<textarea>" + atLimit + " " + atLimit + "</textarea><textarea>" + longWord,
         "<textarea>" + atLimit + " " + atLimit + "</textarea><textarea data-ordovell-long-word>" + longWord},
        {"<textarea>" + repeat("&amp;", 256) + "</textarea><title>" + longWord + "</title>",
         "<textarea>" + repeat("&amp;", 256) + "</textarea><title>" + longWord + "</title>"},
        {"<SCRIPT>var s='" + longWord + "';</SCRIPT>", "<SCRIPT>var s='" + longWord + "';</SCRIPT>"},
        {"<style>" + longWord + "</style>", "<style>" + longWord + "</style>"},
    };
    for (const auto& c : cases) {
        std::string html = c.html;
        BreakLongWords(html);
        EXPECT_EQ(html, c.expected) << c.html.substr(0, 40);
    }
    // Whole pages of the panes get it, with the style of a marked field;
    // the body HTML of other pages does not.
    const std::string page = MendPageForChromium("<html><body>" + longWord + "</body></html>");
    EXPECT_NE(page.find(broken), std::string::npos);
    EXPECT_NE(page.find("textarea[data-ordovell-long-word]{word-break:break-all}"), std::string::npos);
    std::string body = longWord;
    MendBodyForChromium(body);
    EXPECT_EQ(body, longWord);
}

} // namespace
