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

// Reads and writes files under two constraints: a path must stay inside its folder and the file
// must be a regular one. Each public method at the end chooses a folder, a relative path and the
// name shown in messages, then hands over to the helpers. ResolveNamed turns the path into a
// resolved file, and ReadFile or WriteFile does the work on it. No state is kept between calls; a
// refusal is appended to the caller's problems and answered as nothing or false.
std::string Size(std::size_t bytes) {
    // Exact multiples of 2^20 read as MiB, so 16777216 gives "16 MiB"; 4096 leaves a remainder and
    // gives "4096 bytes".
    return bytes % (1u << 20) == 0 ? fmt::format("{} MiB", bytes >> 20) : fmt::format("{} bytes", bytes);
}

// Compares component by component, not as text: "/game2/a" starts with the characters of "/game"
// but is not inside it. Both paths must already be resolved, since a link or ".." left in either
// would make the answer meaningless. A path counts as inside itself.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& p) {
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q)
        if (q == p.end() || *r != *q) return false;
    return true;
}

// Checks the path as written first, then again after links are resolved. The problems carry name,
// which may differ from path: for a command line file, path is the bare file name and name the
// whole argument.
std::optional<std::filesystem::path> ResolveNamed(const std::filesystem::path& root, const std::string& path,
                                                  const std::string& name, std::vector<ContentProblem>& problems,
                                                  std::string_view folder) {
    const auto fail = [&](std::string message) {
        problems.push_back({name, "", std::move(message)});
        return std::nullopt;
    };
    const std::filesystem::path relative(path);
    if (path.empty()) return fail("an empty content path");
    if (relative.has_root_path()) return fail(fmt::format("is an absolute path: paths are relative to {}", folder));
    // Any ".." is refused, even one that would stay inside, as in "a/../b".
    for (const auto& part : relative)
        if (part == "..") return fail(fmt::format("leads out of {}: paths stay inside it", folder));
    std::error_code ec;
    // The root is resolved too, because the target is compared with it: a root reached through a
    // link would otherwise never be a prefix of its own files.
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return fail(fmt::format("{} cannot be resolved: {}", folder, ec.message()));
    // The weak form accepts a path whose last parts do not exist yet, which lets a file about to
    // be created resolve.
    const std::filesystem::path target = std::filesystem::weakly_canonical(base / relative, ec);
    if (ec) return fail("cannot be resolved: " + ec.message());
    // With root "/game" and a link "/game/art" to "/srv/art", the path "art/a.png" passes the
    // checks above but resolves to "/srv/art/a.png" and stops here.
    if (!Inside(base, target)) return fail(fmt::format("leads out of {} through a symbolic link", folder));
    return target;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit, const std::string& name,
                                    std::vector<ContentProblem>& problems) {
    const auto fail = [&](std::string message) {
        problems.push_back({name, "", std::move(message)});
        return std::nullopt;
    };
    // Non-blocking, so that a FIFO is refused below instead of waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(errno == ENOENT ? "file not found" : fmt::format("cannot be read: {}", std::strerror(errno)));
    // Closes the descriptor on every return below, failures included.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st{};
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("is not a regular file");
    // A file of exactly limit bytes is still accepted.
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
        return fail(fmt::format("is {} bytes, more than the {} such a file may have", st.st_size, Size(limit)));
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    // A read may return fewer bytes than asked, so it repeats until the size seen at the check is
    // filled. A file that grows meanwhile is cut at that size, which keeps the result within
    // limit.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(fmt::format("cannot be read: {}", std::strerror(errno)));
        if (n == 0) break; // shrank while being read
        done += static_cast<std::size_t>(n);
    }
    // Drops the zero padding of a file that shrank: 100 bytes expected and 60 read leaves 60.
    bytes.resize(done);
    return bytes;
}

// The folder a file named on the command line stays inside.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare "save.json" has an empty parent, which stands for the current folder.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Opens a file for writing without blocking and without taking a terminal, and keeps it only when it is a regular
// file; -1 with a problem naming name otherwise.
int OpenForWriting(const std::filesystem::path& file, int flags, const std::string& name,
                   std::vector<ContentProblem>& problems) {
    // The caller adds O_APPEND or O_TRUNC and owns the descriptor returned. The mode matters when
    // the file is created here; an existing file keeps its own.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags, 0644);
    if (fd < 0) {
        problems.push_back({name, "", fmt::format("cannot be written: {}", std::strerror(errno))});
        return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        problems.push_back({name, "", "is not a regular file"});
        return -1;
    }
    return fd;
}

// Leaves fd open in every case; closing it is the caller's part. Empty bytes succeed without a
// write.
bool WriteAll(int fd, std::string_view bytes, const std::string& name, std::vector<ContentProblem>& problems) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so it is reported as a full disk; treating it as
        // progress would loop forever.
        if (n <= 0) {
            problems.push_back({name, "", fmt::format("cannot be written: {}", std::strerror(n < 0 ? errno : ENOSPC))});
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// "save.json" becomes "save.json.new" in the same folder, so the later rename does not cross file
// systems.
std::filesystem::path Beside(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".new";
    return temp;
}

// Whether what is at file, when anything is, is a regular file: a FIFO or a device is never opened, even to be
// replaced.
bool RegularOrMissing(const std::filesystem::path& file, const std::string& name, std::vector<ContentProblem>& problems) {
    std::error_code ec;
    // When the status cannot be told the answer is true, and the open that follows reports the
    // reason.
    if (const auto status = std::filesystem::status(file, ec); !ec && std::filesystem::exists(status) &&
                                                               !std::filesystem::is_regular_file(status)) {
        problems.push_back({name, "", "is not a regular file"});
        return false;
    }
    return true;
}

bool WriteFile(const std::filesystem::path& folder, const std::string& path, const std::string& name,
               std::string_view bytes, ContentFile::WriteMode mode, std::vector<ContentProblem>& problems,
               std::string_view folderName) {
    const std::optional<std::filesystem::path> file = ResolveNamed(folder, path, name, problems, folderName);
    if (!file || !RegularOrMissing(*file, name, problems)) return false;
    if (mode == ContentFile::WriteMode::Append) {
        const int fd = OpenForWriting(*file, O_APPEND, name, problems);
        if (fd < 0) return false;
        const bool ok = WriteAll(fd, bytes, name, problems);
        return ::close(fd) == 0 && ok;
    }
    const std::filesystem::path temp = Beside(*file);
    // Truncation clears whatever an interrupted earlier write left under this name.
    const int fd = OpenForWriting(temp, O_TRUNC, name, problems);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes, name, problems);
    // Closing can report a write error that came late, so it is checked before the rename puts the
    // new file in place. A failure already reported by WriteAll is not reported twice.
    if (::close(fd) != 0 && ok) {
        problems.push_back({name, "", fmt::format("cannot be written: {}", std::strerror(errno))});
        ok = false;
    }
    std::error_code ec;
    if (ok) {
        // Until this step the old file is untouched; the rename swaps in the complete new one.
        std::filesystem::rename(temp, *file, ec);
        if (ec) {
            problems.push_back({name, "", "cannot be written: " + ec.message()});
            ok = false;
        }
    }
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}

} // namespace

std::optional<std::filesystem::path> ContentFile::Resolve(const std::filesystem::path& root, const std::string& path,
                                                          std::vector<ContentProblem>& problems,
                                                          std::string_view folder) {
    return ResolveNamed(root, path, path, problems, folder);
}

// Does not check which folder the file is in; a caller that needs that resolves the path first.
std::optional<std::string> ContentFile::Read(const std::filesystem::path& file, std::size_t limit,
                                             std::vector<ContentProblem>& problems) {
    return ReadFile(file, limit, file.string(), problems);
}

std::optional<std::string> ContentFile::ReadIn(const std::filesystem::path& folder, const std::string& path,
                                               std::size_t limit, std::vector<ContentProblem>& problems,
                                               std::string_view folderName) {
    const std::optional<std::filesystem::path> file = ResolveNamed(folder, path, path, problems, folderName);
    if (!file) return std::nullopt;
    return ReadFile(*file, limit, path, problems);
}

std::optional<std::string> ContentFile::ReadNamed(const std::filesystem::path& file, std::size_t limit,
                                                  std::vector<ContentProblem>& problems) {
    // "saves/a.txt" is resolved as "a.txt" inside "saves", so a link there to another folder is
    // refused. "saves/" has an empty file name and is refused too.
    const std::optional<std::filesystem::path> resolved =
        ResolveNamed(FolderOf(file), file.filename().string(), file.string(), problems, "its folder");
    if (!resolved) return std::nullopt;
    return ReadFile(*resolved, limit, file.string(), problems);
}

bool ContentFile::WriteIn(const std::filesystem::path& folder, const std::string& path, std::string_view bytes,
                          WriteMode mode, std::vector<ContentProblem>& problems, std::string_view folderName) {
    return WriteFile(folder, path, path, bytes, mode, problems, folderName);
}

bool ContentFile::WriteNamed(const std::filesystem::path& file, std::string_view bytes,
                             std::vector<ContentProblem>& problems) {
    return WriteFile(FolderOf(file), file.filename().string(), file.string(), bytes, WriteMode::Replace, problems,
                     "its folder");
}

bool ContentFile::CheckWritable(const std::filesystem::path& file, std::vector<ContentProblem>& problems) {
    const std::filesystem::path folder = FolderOf(file);
    const std::string name = file.string();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        problems.push_back({name, "", "cannot be written: its folder " + folder.string() + " does not exist"});
        return false;
    }
    const std::optional<std::filesystem::path> target =
        ResolveNamed(folder, file.filename().string(), name, problems, "its folder");
    if (!target || !RegularOrMissing(*target, name, problems)) return false;
    // The file is written beside and renamed: a trial file there proves the folder takes it.
    const std::filesystem::path temp = Beside(*target);
    // Opens the same temporary file WriteNamed would, and leaves the target itself untouched.
    const int fd = OpenForWriting(temp, O_TRUNC, name, problems);
    if (fd < 0) return false;
    ::close(fd);
    std::filesystem::remove(temp, ec);
    return true;
}

} // namespace Engine
