// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

/// Declared for the Describe (and content checks) of a type's header; the source that defines them includes
/// TypeBuilder.h.
template <class T>
class TypeBuilder;
struct ContentProblem;

} // namespace Engine
