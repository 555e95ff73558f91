// The forms a corpus test writes, compared line by line with the forms kept
// in the source tree, so that any change of any form shows in that file's
// diff. The forms are also written into the build tree; with
// ORDOVELL_UPDATE_FORMS=1 they replace the kept ones.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> KeptFormLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline void ExpectKeptForms(const std::string& written, const std::filesystem::path& keptFile) {
    const std::filesystem::path output = std::filesystem::path(ORDOVELL_TEST_OUTPUT_DIR) / keptFile.filename();
    std::filesystem::create_directories(output.parent_path());
    std::ofstream(output) << written;
    if (std::getenv("ORDOVELL_UPDATE_FORMS")) std::ofstream(keptFile) << written;

    // The kept forms, line by line: a changed line names itself.
    std::istringstream now(written);
    const std::vector<std::string> kept = KeptFormLines(keptFile);
    size_t row = 0;
    for (std::string line; std::getline(now, line); ++row) {
        if (row >= kept.size()) {
            ADD_FAILURE() << "new forms, not kept in " << keptFile << ": " << line;
            continue;
        }
        EXPECT_EQ(line, kept[row]) << "forms changed (all now in " << output << ")";
    }
    EXPECT_EQ(row, kept.size()) << keptFile << " keeps forms of lines no longer in the corpus";
}
