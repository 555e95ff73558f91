// The font list of the formatting dialog.
#include "app/FontList.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FontFamilyNamesTest, EachFamilyOnceUnderItsOwnName) {
    const std::vector<CString> installed = {L"C059 [UKWN]", L"C059 [urw]", L"DejaVu Serif", L"Nimbus Roman [urw]",
                                            L"Nimbus Roman", L"Noto Sans [Symbols]", L"[x]", L"Liberation Serif"};
    // A bracketed ending goes together with the blank before it, and first appearances set the
    // order: both C059 entries give one C059. "[x]" has no name before the bracket and stays
    // whole.
    const std::vector<CString> listed = {L"C059", L"DejaVu Serif", L"Nimbus Roman", L"Noto Sans", L"[x]",
                                         L"Liberation Serif"};
    EXPECT_EQ(FontFamilyNames(installed), listed);
}
