// SPDX-License-Identifier: MIT
#include "core/scene/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace Engine {

namespace {

// Whole multiples of 1 MiB read as such: 16777216 gives "16 MiB", 1500000 gives "1500000 bytes".
std::string Size(std::size_t bytes) {
    return bytes % (1u << 20) == 0 ? fmt::format("{} MiB", bytes >> 20) : fmt::format("{} bytes", bytes);
}

// Compares whole path components, so "/a/game2/x" is not inside "/a/game" although the text begins
// alike. The root itself counts as inside.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& p) {
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q)
        if (q == p.end() || *r != *q) return false;
    return true;
}

} // namespace

std::optional<std::filesystem::path> ContentFile::Resolve(const std::filesystem::path& root, const std::string& path,
                                                          std::string& error) {
    const std::filesystem::path relative(path);
    if (path.empty()) {
        error = "an empty content path";
        return std::nullopt;
    }
    // Joining an absolute path to the base below would replace the base altogether.
    if (relative.has_root_path()) {
        error = "is an absolute path: content paths are relative to the game folder";
        return std::nullopt;
    }
    // Refuses every "..", even in "a/../b", which would end up inside.
    for (const auto& part : relative)
        if (part == "..") {
            error = "leads out of the game folder: content paths stay inside it";
            return std::nullopt;
        }
    std::error_code ec;
    // The root may itself be reached through a link, so both sides are resolved before they are
    // compared.
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
    if (ec) {
        error = "the game folder cannot be resolved: " + ec.message();
        return std::nullopt;
    }
    // The weak form accepts a path whose last parts do not exist; a missing file is then reported
    // by Read.
    const std::filesystem::path target = std::filesystem::weakly_canonical(base / relative, ec);
    if (ec) {
        error = "cannot be resolved: " + ec.message();
        return std::nullopt;
    }
    if (!Inside(base, target)) {
        error = "leads out of the game folder through a symbolic link";
        return std::nullopt;
    }
    return target;
}

std::optional<std::string> ContentFile::Read(const std::filesystem::path& file, std::size_t limit, std::string& error) {
    // Non-blocking, so that a FIFO is refused below instead of waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errno == ENOENT ? "file not found" : fmt::format("cannot be read: {}", std::strerror(errno));
        return std::nullopt;
    }
    // Closes the descriptor on every return below.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st{};
    // Asks the open descriptor, not the path, so the answer concerns the very file that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "is not a regular file";
        return std::nullopt;
    }
    // Checked before the buffer is allocated at the file's size.
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        error = fmt::format("is {} bytes, more than the {} such a file may have", st.st_size, Size(limit));
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    // A read may deliver less than asked or be interrupted by a signal, so it repeats until the
    // buffer is full or the file ends.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = fmt::format("cannot be read: {}", std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0) break; // shrank while being read
        done += static_cast<std::size_t>(n);
    }
    // Drops the zero bytes left over when the file ended early.
    bytes.resize(done);
    return bytes;
}

} // namespace Engine
