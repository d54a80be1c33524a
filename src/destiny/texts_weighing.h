// The verse table of the bone-weight verdict, keyed by the weight in qian
// (plus 100 for a woman).
#pragma once

#include <span>

namespace hx {

struct BoneVerse {
  int key;                  // 21..71 for men, 121..171 for women (22/122 share 21/121)
  const char* verse;        // four spaces and four seven-character phrases
  const char* explanation;  // four spaces and one paragraph, or nullptr
};

// The entry for a weight (22 and 122 find 21 and 121); nullptr when none.
const BoneVerse* FindBoneVerse(int boneWeight);
// Every entry, men's first, each key once.
std::span<const BoneVerse> AllBoneVerses();

}  // namespace hx
