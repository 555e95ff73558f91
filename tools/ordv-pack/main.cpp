// ordv-pack: packs a template source into its ".ordv" file, byte for byte as
// the program saves it, and unpacks any ".ordv" file into that source.
//
//   ordv-pack pack SOURCE OUTPUT.ordv
//   ordv-pack unpack INPUT.ordv [OUTPUT]     (the source goes to standard output without OUTPUT)
#include "model/TemplateSource.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

bool ReadFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Written beside the target first, then renamed over it, so that a build
// never sees half a file.
bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) return false;
    }
    fs::rename(temporary, path, error);
    return !error;
}

int Usage() {
    std::cerr << "usage: ordv-pack pack SOURCE OUTPUT.ordv\n"
                 "       ordv-pack unpack INPUT.ordv [OUTPUT]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    const fs::path input = argv[2];
    std::string bytes;
    if ((command != "pack" || argc != 4) && (command != "unpack" || argc > 4)) return Usage();
    if (!ReadFile(input, bytes)) {
        std::cerr << input.string() << ": cannot be read\n";
        return 1;
    }
    try {
        if (command == "pack") {
            if (!WriteFile(argv[3], PackTemplateSource(bytes))) {
                std::cerr << argv[3] << ": cannot be written\n";
                return 1;
            }
            return 0;
        }
        std::string note;
        const std::string source = UnpackTemplateFile(bytes, &note);
        if (!note.empty()) std::cerr << input.string() << ": note: " << note << "\n";
        if (argc == 4) {
            if (!WriteFile(argv[3], source)) {
                std::cerr << argv[3] << ": cannot be written\n";
                return 1;
            }
        } else {
            std::cout << source;
        }
        return 0;
    } catch (const TemplateSourceError& e) {
        std::cerr << input.string() << ": " << e.what() << "\n";
        return 1;
    }
}
