/*
 * Keeps a fuzz run's files in one temporary folder per process, made at the first request for a
 * path.
 */
#include "FuzzSupport.h"

#include <filesystem>
#include <fstream>

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pinsola-fuzz-XXXXXX");
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
        path_ = pattern;
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports failure instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

std::string ScratchPath(const std::string& name) {
    static const ScratchFolder folder;
    return folder.Path() / name;
}

void WriteScratchFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(file.good());
}
