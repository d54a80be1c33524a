// Tables of tests kept as tuples: each row's condition stays a lambda of its
// own type, so a walk over the table calls no condition through a pointer
// and the compiler sees every test in place.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>

namespace hx {

// Calls f(row) for every row, in table order.
template <typename Table, typename F>
constexpr void ForEachRow(const Table& table, F&& f) {
  std::apply([&f](const auto&... row) { (f(row), ...); }, table);
}

// The sum of f(row) over every row (kept in a register, not in memory).
template <typename Table, typename F>
constexpr int SumRows(const Table& table, F&& f) {
  return std::apply([&f](const auto&... row) { return (0 + ... + f(row)); }, table);
}

// The row of every key 0..Keys-1 in a table whose rows each name one key
// (key(row)); -1 for a key no row names.
template <std::size_t Keys, typename Rows, typename Key>
constexpr std::array<int, Keys> RowsByKey(const Rows& rows, Key key) {
  std::array<int, Keys> at{};
  at.fill(-1);
  int i = 0;
  for (const auto& row : rows) at[key(row)] = i++;
  return at;
}

template <typename Table>
inline constexpr std::size_t kRowCount = std::tuple_size_v<Table>;

}  // namespace hx
