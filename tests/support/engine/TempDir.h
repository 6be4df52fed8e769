/*
 * Creates a uniquely named folder on construction and deletes the tree on destruction, so each
 * object owns one folder for its lifetime.
 */
#pragma once
// A fresh folder under the system's temp folder, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stridemix-test-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string's own buffer and creates the
        // folder, so the pattern must be writable.
        if (char* made = mkdtemp(pattern.data()))
            _path = made;
    }
    ~TempDir() {
        std::error_code ec;
        // The error-code overload reports a failed removal through ec, not by throwing out of the
        // destructor.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the folder while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

    static void Write(const std::string& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
