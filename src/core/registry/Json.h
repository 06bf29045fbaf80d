// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"

#include <nlohmann/json.hpp>
