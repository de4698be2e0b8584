/*
 * Gives a test its own scratch directory: the constructor creates it, paths are built from it, and
 * the destructor deletes the tree. The static helpers move whole files as bytes and take a full
 * path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh directory under the system's temporary folder, removed with everything in it at the end of the test.
class TempDataDirectory {
public:
    TempDataDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarrow-store-XXXXXX").string();
        // mkdtemp fills in the six X characters in place, so m_path is set only afterwards.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDataDirectory() {
        std::error_code ec;
        // A directory left without write permission would refuse removal of its entries. The error
        // code keeps the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the same directory a second time.
    TempDataDirectory(const TempDataDirectory&) = delete;
    TempDataDirectory& operator=(const TempDataDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    static std::vector<uint8_t> read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static void write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path m_path;
};
