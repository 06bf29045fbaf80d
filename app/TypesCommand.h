// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"

namespace Engine {
class TypeInfo;
}

namespace Perch {

/// One registered type as text: its dotted name and kind, then its fields (type and default), properties,
/// operations (argument type) and events (argument type).
std::string DescribeType(const Engine::TypeInfo& type);

/// `perch types [NAME]`: every registered type, or the one named (by class or dotted name). Answers the exit status.
int RunTypesCommand(const CommandLine& cl);

/// `perch schema`: the content files' JSON Schema on stdout. Answers the exit status.
int RunSchemaCommand();

} // namespace Perch
