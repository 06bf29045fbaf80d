// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Engine {

/// How a tween of several plays repeats: Restart jumps back to the start, Yoyo plays forward then back.
enum class LoopType : uint8_t { Restart, Yoyo };

/// Which clock drives a tween: Scaled stands still at time scale 0, Real runs on real time.
enum class UpdateMode : uint8_t { Scaled, Real };

/// How a rotation tween turns. Fast: the shortest way to the target; FastBeyond360: through the Euler angles as
/// given, so 720 on z turns twice; WorldAxisAdd / LocalAxisAdd: adds the angles about world / local axes.
enum class RotateMode : uint8_t { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

template <>
struct EnumNames<LoopType> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, LoopType> entries[] = {
        {"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}};
};

template <>
struct EnumNames<UpdateMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, UpdateMode> entries[] = {
        {"Scaled", UpdateMode::Scaled}, {"Real", UpdateMode::Real}};
};

template <>
struct EnumNames<RotateMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, RotateMode> entries[] = {
        {"Fast", RotateMode::Fast}, {"FastBeyond360", RotateMode::FastBeyond360},
        {"WorldAxisAdd", RotateMode::WorldAxisAdd}, {"LocalAxisAdd", RotateMode::LocalAxisAdd}};
};

} // namespace Engine
