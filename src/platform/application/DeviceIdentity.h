// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"

#include <filesystem>
#include <string>

namespace Engine {

/// The device's identifier: a random one made once and kept in the run's data directory (file "device-id");
/// nothing is read from the machine. A service of the runtime, made with the data directory; the same for the
/// whole run, even if the file cannot be written.
class DeviceIdentity : public RuntimeService {
public:
    explicit DeviceIdentity(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {}
    /// Read from the data directory, or made and kept there, at the first call.
    const std::string& id();
    /// A new random identifier (a version 4 UUID).
    static std::string Make();

private:
    std::filesystem::path dir_;
    std::string id_;
};

} // namespace Engine
