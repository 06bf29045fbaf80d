// SPDX-License-Identifier: MIT
#include "platform/application/DeviceIdentity.h"

#include "core/log/Log.h"
#include "core/scene/ContentFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <random>
#include <system_error>

namespace Engine {

namespace {
bool LooksLikeIdentifier(const std::string& s) {
    return s.size() == 36 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) || c == '-'; });
}
} // namespace

std::string DeviceIdentity::Make() {
    std::random_device device;
    std::array<uint32_t, 4> words{device(), device(), device(), device()};
    // A version 4 (random) UUID.
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFFF,
                       words[2] >> 16, words[2] & 0xFFFF, words[3]);
}

const std::string& DeviceIdentity::id() {
    if (!id_.empty()) return id_;
    const std::filesystem::path file = dir_ / "device-id";
    // A missing or unreadable identifier is made anew; only failing to keep it is worth a word.
    std::vector<ContentProblem> unread;
    if (const std::optional<std::string> stored =
            ContentFile::ReadIn(dir_, "device-id", ContentFile::kMaxDataBytes, unread, "the data directory")) {
        const std::string id = stored->substr(0, stored->find_first_of(" \t\r\n"));
        if (LooksLikeIdentifier(id)) return id_ = id;
    }
    id_ = Make();
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // Written aside and renamed, so a crash never leaves half an identifier.
    std::vector<ContentProblem> problems;
    if (!ContentFile::WriteIn(dir_, "device-id", id_ + "\n", ContentFile::WriteMode::Replace, problems, "the data directory"))
        Log::Errorf("perch: cannot keep the device identifier in {} ({}); it lasts this run only", file.string(),
                    problems.front().message);
    return id_;
}

} // namespace Engine
