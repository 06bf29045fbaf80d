// SPDX-License-Identifier: MIT
#include <cstdio>

int main() {
    std::puts("perch: the runtime is being built");
    return 0;
}
