// The later-heaven trigrams of the nine palaces, shared by the pictures.
#pragma once

#include <array>

namespace hx::picgen {

// Trigram lines from the bottom up, true for a whole (yang) line.
using Trigram = std::array<bool, 3>;

// The later-heaven trigram of each outer palace (5 has none; it gives li's).
inline Trigram TrigramOfPalace(int palace) {
  switch (palace) {
    case 1: return {false, true, false};   // kan
    case 2: return {false, false, false};  // kun
    case 3: return {true, false, false};   // zhen
    case 4: return {false, true, true};    // xun
    case 6: return {true, true, true};     // qian
    case 7: return {true, true, false};    // dui
    case 8: return {false, false, true};   // gen
    default: return {true, false, true};   // 9: li
  }
}

// The outer palaces clockwise on the page from the top, south being up: li 9,
// kun 2, dui 7, qian 6, kan 1, gen 8, zhen 3, xun 4.
constexpr int kPalacesClockwise[8] = {9, 2, 7, 6, 1, 8, 3, 4};

}  // namespace hx::picgen
