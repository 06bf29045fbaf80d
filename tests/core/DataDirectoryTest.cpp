// SPDX-License-Identifier: MIT
#include "core/prefs/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Resolves the data directory from an explicit path and the environment, once per table row. The
// rows fix the order: explicit path, PERCH_DATA, XDG_DATA_HOME, then HOME, where an empty or
// relative value falls through to the next source. The environment belongs to the whole process,
// so the fixture saves it before each case and puts it back afterwards.
struct DirectoryCase {
    const char* name;
    std::optional<std::filesystem::path> explicitDir;
    const char* perchData; // null: unset
    const char* xdgDataHome;
    std::filesystem::path expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes.
void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }

class DataDirectoryTest : public ::testing::TestWithParam<DirectoryCase> {
protected:
    void SetUp() override {
        // Variables that were unset are not saved; TearDown clears all three first, so those end
        // up unset again.
        for (const char* name : kVariables)
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        SetOrUnset("HOME", "/home/player");
        SetOrUnset("PERCH_DATA", GetParam().perchData);
        SetOrUnset("XDG_DATA_HOME", GetParam().xdgDataHome);
    }
    void TearDown() override {
        for (const char* name : kVariables) unsetenv(name);
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    static void SetOrUnset(const char* name, const char* value) {
        // Null and "" differ here: "" leaves the variable set but empty, which
        // EmptyPerchDataIsIgnored needs.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }

    // A variable changed in SetUp but not listed here would leak into later tests.
    static constexpr const char* kVariables[] = {"HOME", "PERCH_DATA", "XDG_DATA_HOME"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(DataDirectoryTest, PicksTheFirstUsableSource) {
    EXPECT_EQ(DataDirectory::Resolve(GetParam().explicitDir), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirectoryTest,
    ::testing::Values(
        DirectoryCase{"ExplicitWins", "/opt/saves", "/env/perch", "/xdg", "/opt/saves"},
        DirectoryCase{"EmptyExplicitIsIgnored", std::filesystem::path(), "/env/perch", "/xdg", "/env/perch"},
        DirectoryCase{"PerchData", std::nullopt, "/env/perch", "/xdg", "/env/perch"},
        DirectoryCase{"EmptyPerchDataIsIgnored", std::nullopt, "", "/xdg", "/xdg/perch"},
        DirectoryCase{"XdgDataHome", std::nullopt, nullptr, "/xdg", "/xdg/perch"},
        DirectoryCase{"RelativeXdgDataHomeIsIgnored", std::nullopt, nullptr, "xdg", "/home/player/.local/share/perch"},
        DirectoryCase{"Home", std::nullopt, nullptr, nullptr, "/home/player/.local/share/perch"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Engine
