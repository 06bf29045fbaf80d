// SPDX-License-Identifier: MIT
#pragma once

#include <cstring>

namespace Engine::detail {

/// Room for any member or free function pointer (a member one is two words on the Itanium ABI), kept as bytes so
/// that one type can store any signature; compared bytewise for identity.
struct MemberFnBytes {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    template <class M>
    static MemberFnBytes From(M m) {
        static_assert(sizeof(M) <= sizeof(bytes));
        MemberFnBytes b;
        std::memcpy(b.bytes, &m, sizeof(M));
        return b;
    }
    template <class M>
    M As() const {
        M m;
        std::memcpy(&m, bytes, sizeof(M));
        return m;
    }
    bool operator==(const MemberFnBytes& o) const { return std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0; }
};

} // namespace Engine::detail
