// SPDX-License-Identifier: MIT
// Keeps every library buildable while a folder has no sources yet.
