// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <string_view>
#include <utility>

namespace Engine {

template <class T>
class TypeBuilder;

/// The full-screen passes a material can name.
enum class MaterialShader { None, Grayscale, ColorDiscretization };

template <>
struct EnumNames<MaterialShader> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, MaterialShader> entries[] = {
        {"None", MaterialShader::None},
        {"Grayscale", MaterialShader::Grayscale},
        {"ColorDiscretization", MaterialShader::ColorDiscretization}};
};

/// A full-screen pass and its parameters, a data asset: {"type": "Material", "shader": "ColorDiscretization",
/// "levels": 4}. "None" copies; "ColorDiscretization" keeps `levels` (at least 2) values per channel. A shader
/// name outside the set, or fewer than 2 levels, is an error of the material's file when it loads.
class Material {
public:
    static constexpr int kMinLevels = 2;

    MaterialShader shader = MaterialShader::None;
    /// Colour levels per channel for "ColorDiscretization".
    int levels = 4;

    static void Describe(TypeBuilder<Material>& t);
};

} // namespace Engine
