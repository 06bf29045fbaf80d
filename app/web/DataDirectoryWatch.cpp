// SPDX-License-Identifier: MIT
#include "DataDirectoryWatch.h"

#include <system_error>

namespace Perch {

bool DataDirectoryWatch::Changed() {
    std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> now;
    std::error_code ec;
    // With ec, a folder that cannot be opened lists as empty instead of throwing.
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        std::error_code fileEc;
        const auto size = e.file_size(fileEc);
        const auto time = e.last_write_time(fileEc);
        now[e.path().filename().string()] = {fileEc ? 0 : size, fileEc ? 0 : int64_t(time.time_since_epoch().count())};
    }
    // Each look replaces the last, so a change is reported once; the constructor's look makes
    // files already there the baseline.
    const bool changed = now != seen_;
    seen_ = std::move(now);
    return changed;
}

} // namespace Perch
