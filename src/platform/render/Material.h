// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace Engine {

template <class T>
class TypeBuilder;

/// A full-screen pass and its parameters, a data asset: {"type": "Material", "shader": "ColorDiscretization",
/// "levels": 4}. The passes are a fixed set: "None" (copies), "Grayscale", "ColorDiscretization" (levels per
/// channel, at least 2).
class Material {
public:
    std::string shader = "None";
    /// Colour levels per channel for "ColorDiscretization".
    int levels = 4;

    static void Describe(TypeBuilder<Material>& t);
};

} // namespace Engine
