/*
 * Gives a test its own directory on disk with short ways to fill it, read it back and list it,
 * plus repeatable pseudo-random content. The path set by the constructor is the only state; the
 * file helpers resolve plain names against it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace test {

/// An empty folder that is removed, with all it holds, at the end of the test.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "kivworkspace-XXXXXX";
        // mkdtemp overwrites the six X characters in place, so the buffer must be writable, and it
        // holds the real path only after success.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("no scratch folder");
        mPath = name;
    }
    ~ScratchFolder() { std::filesystem::remove_all(mPath); }

    // A copy would remove the same folder a second time, and too early for the other owner.
    ScratchFolder(ScratchFolder const&) = delete;
    ScratchFolder& operator=(ScratchFolder const&) = delete;

    std::filesystem::path const& Path() const { return mPath; }
    std::filesystem::path operator/(std::string const& name) const { return mPath / name; }

    void Write(std::string const& name, std::string const& bytes) const { std::ofstream(mPath / name) << bytes; }

    std::string Read(std::string const& name) const
    {
        std::ostringstream bytes;
        // A file that cannot be opened reads as an empty string, just like an empty file.
        bytes << std::ifstream(mPath / name).rdbuf();
        return std::move(bytes).str();
    }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (auto const& entry : std::filesystem::directory_iterator(mPath))
            names.insert(entry.path().filename());
        return names;
    }

private:
    std::filesystem::path mPath;
};

/// The same bytes for the same seed.
inline std::string RandomBytes(std::size_t count, unsigned seed = 1)
{
    std::minstd_rand random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() >> 8);
    return bytes;
}

} // namespace test
