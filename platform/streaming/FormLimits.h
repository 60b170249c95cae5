#pragma once

#include <cstddef>

// The resource limits of the form reader, in one place. They bound what a hostile or broken file
// can make the reader allocate or how deep it can make it recurse; real forms stay far below them.
namespace formlimits {

// The whole file, in bytes.
inline constexpr std::size_t kMaxFileSize = 16u * 1024 * 1024;
// Component blocks in the whole file, root's not counted: each one is a component to create, to
// destroy again when the read fails and to tear down with the form.
inline constexpr int kMaxComponents = 10000;
// Property lines of one block, and of the whole file: a short line builds a parse tree node many
// times its size. The file's cap leaves room for forty lines in each of the most components.
inline constexpr std::size_t kMaxBlockProperties = 1000;
inline constexpr std::size_t kMaxProperties = 400000;
// The elements of one set value; a set has at most 32 distinct ones.
inline constexpr std::size_t kMaxSetItems = 64;
// Component blocks inside one another, the root's block counting as the first.
inline constexpr int kMaxNesting = 32;
// Parts of a property path (Font.Name has two), which is also how deep nested objects may go.
inline constexpr int kMaxPathParts = 8;
// One identifier (a class, component, property, set element or method name), in characters. Error
// messages quote even one this long shortened.
inline constexpr std::size_t kMaxIdentLength = 255;
// One string value, or one line of a string list, in bytes after escapes are resolved.
inline constexpr std::size_t kMaxStringLength = 1u * 1024 * 1024;
// The lines of one string list.
inline constexpr std::size_t kMaxListLines = 100000;
// One binary value, in bytes (twice as many hex digits).
inline constexpr std::size_t kMaxBinaryLength = 4u * 1024 * 1024;

}  // namespace formlimits
