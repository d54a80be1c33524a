// Tables of tests kept as tuples: each row's condition stays a lambda of its
// own type, so a walk over the table calls no condition through a pointer
// and the compiler sees every test in place.
#pragma once

#include <cstddef>
#include <tuple>

namespace hx {

// Calls f(row) for every row, in table order.
template <typename Table, typename F>
constexpr void ForEachRow(const Table& table, F&& f) {
  std::apply([&f](const auto&... row) { (f(row), ...); }, table);
}

template <typename Table>
inline constexpr std::size_t kRowCount = std::tuple_size_v<Table>;

}  // namespace hx
