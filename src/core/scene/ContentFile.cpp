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

std::string Size(std::size_t bytes) {
    return bytes % (1u << 20) == 0 ? fmt::format("{} MiB", bytes >> 20) : fmt::format("{} bytes", bytes);
}

bool Inside(const std::filesystem::path& root, const std::filesystem::path& p) {
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q)
        if (q == p.end() || *r != *q) return false;
    return true;
}

} // namespace

std::optional<std::filesystem::path> ContentFile::Resolve(const std::filesystem::path& root, const std::string& path,
                                                          std::string& error, std::string_view folder) {
    const std::filesystem::path relative(path);
    if (path.empty()) {
        error = "an empty content path";
        return std::nullopt;
    }
    if (relative.has_root_path()) {
        error = fmt::format("is an absolute path: paths are relative to {}", folder);
        return std::nullopt;
    }
    for (const auto& part : relative)
        if (part == "..") {
            error = fmt::format("leads out of {}: paths stay inside it", folder);
            return std::nullopt;
        }
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
    if (ec) {
        error = fmt::format("{} cannot be resolved: {}", folder, ec.message());
        return std::nullopt;
    }
    const std::filesystem::path target = std::filesystem::weakly_canonical(base / relative, ec);
    if (ec) {
        error = "cannot be resolved: " + ec.message();
        return std::nullopt;
    }
    if (!Inside(base, target)) {
        error = fmt::format("leads out of {} through a symbolic link", folder);
        return std::nullopt;
    }
    return target;
}

std::optional<std::string> ContentFile::ReadIn(const std::filesystem::path& folder, const std::string& path,
                                              std::size_t limit, std::string& error, std::string_view folderName) {
    const std::optional<std::filesystem::path> file = Resolve(folder, path, error, folderName);
    if (!file) return std::nullopt;
    return Read(*file, limit, error);
}

std::optional<std::string> ContentFile::ReadNamed(const std::filesystem::path& file, std::size_t limit,
                                                  std::string& error) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return ReadIn(folder, file.filename().string(), limit, error, "its folder");
}

namespace {

// Opens a file for writing without blocking and without taking a terminal, and keeps it only when it is a regular
// file; -1 with error set otherwise.
int OpenForWriting(const std::filesystem::path& file, int flags, std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags, 0644);
    if (fd < 0) {
        error = fmt::format("cannot be written: {}", std::strerror(errno));
        return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "is not a regular file";
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, std::string_view bytes, std::string& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = fmt::format("cannot be written: {}", std::strerror(n < 0 ? errno : ENOSPC));
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path Beside(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".new";
    return temp;
}

} // namespace

bool ContentFile::WriteIn(const std::filesystem::path& folder, const std::string& path, std::string_view bytes,
                          WriteMode mode, std::string& error, std::string_view folderName) {
    const std::optional<std::filesystem::path> file = Resolve(folder, path, error, folderName);
    if (!file) return false;
    std::error_code ec;
    // What is there already must be a regular file: a FIFO or a device is never opened, even to be replaced.
    if (const auto status = std::filesystem::status(*file, ec); !ec && std::filesystem::exists(status) &&
                                                                !std::filesystem::is_regular_file(status)) {
        error = "is not a regular file";
        return false;
    }
    if (mode == WriteMode::Append) {
        const int fd = OpenForWriting(*file, O_APPEND, error);
        if (fd < 0) return false;
        const bool ok = WriteAll(fd, bytes, error);
        return ::close(fd) == 0 && ok;
    }
    const std::filesystem::path temp = Beside(*file);
    const int fd = OpenForWriting(temp, O_TRUNC, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes, error);
    if (::close(fd) != 0 && ok) {
        error = fmt::format("cannot be written: {}", std::strerror(errno));
        ok = false;
    }
    if (ok) {
        std::filesystem::rename(temp, *file, ec);
        if (ec) {
            error = "cannot be written: " + ec.message();
            ok = false;
        }
    }
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}

bool ContentFile::WriteNamed(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return WriteIn(folder, file.filename().string(), bytes, WriteMode::Replace, error, "its folder");
}

bool ContentFile::CheckWritable(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "cannot be written: its folder " + folder.string() + " does not exist";
        return false;
    }
    const std::optional<std::filesystem::path> target = Resolve(folder, file.filename().string(), error, "its folder");
    if (!target) return false;
    if (const auto status = std::filesystem::status(*target, ec); !ec && std::filesystem::exists(status) &&
                                                                  !std::filesystem::is_regular_file(status)) {
        error = "is not a regular file";
        return false;
    }
    // The file is written beside and renamed: a trial file there proves the folder takes it.
    const std::filesystem::path temp = Beside(*target);
    const int fd = OpenForWriting(temp, O_TRUNC, error);
    if (fd < 0) return false;
    ::close(fd);
    std::filesystem::remove(temp, ec);
    return true;
}

std::optional<std::string> ContentFile::Read(const std::filesystem::path& file, std::size_t limit, std::string& error) {
    // Non-blocking, so that a FIFO is refused below instead of waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errno == ENOENT ? "file not found" : fmt::format("cannot be read: {}", std::strerror(errno));
        return std::nullopt;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "is not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        error = fmt::format("is {} bytes, more than the {} such a file may have", st.st_size, Size(limit));
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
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
    bytes.resize(done);
    return bytes;
}

} // namespace Engine
