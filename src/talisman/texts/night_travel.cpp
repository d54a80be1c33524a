/*
 * Holds the eight night-travel entries in display order, as a file-local table whose span
 * NightTravelEntries returns.
 */
#include "talisman/catalogue.h"

namespace hx::talisman {

namespace {

// Each text ends in '\n' plus four spaces, which gives one closing line of exactly four spaces,
// matching closing 1. A bare {} second section keeps tag kNone, so SectionText gives an empty
// Text2.
const EntryData kNightTravel[] = {
    {"压鬼怪祟人法", 23,
     {Tag::kUsage, 1, 30, 1, R"(    人不可昧心，一昧心则会遇其不测。灵符带身，不昧心，自然不惧。
    )"},
     {Tag::kExplanation, 1, 64, 1, R"(    凡是出远门，或需要途径听说不干净（曾出人命或车祸频繁）的地方和坟场、丧事所在等鬼煞出没频繁的地方，随身携带本道灵符，以镇压鬼祟。
    )"}},
    {"夜行护身灵符", 225,
     {Tag::kUsage, 1, 30, 1, R"(    凡夜中行走，最怕鬼魅作祟，佩带此符再诵多心经则鬼祟退避三舍。
    )"},
     {}},
    {"镇出门凶煞灵符", 153,
     {Tag::kUsage, 1, 20, 1, R"(    出门之前朱书此符佩带，路上凶煞自然回避。
    )"},
     {}},
    {"禳狐祟迷人灵符", 180,
     {Tag::kUsage, 1, 31, 1, R"(    如夜行或在山野之中遇狐祟迷人，速诵咒并将此符焚化，其迷即自解。
    )"},
     {Tag::kIncantation, 1, 29, 1, R"(    天清地明  狐妖速退  敢有迷人  斩首不留  急急如律令
    )"}},
    {"禳鬼祟迷人灵符", 179,
     {Tag::kUsage, 1, 23, 1, R"(    如夜行忽遇鬼祟迷人，速诵咒并以指向空画符立解。
    )"},
     {Tag::kIncantation, 1, 27, 1, R"(    速住速住 住则仍为鬼 来则为聻(jian) 聻 聻 聻
    )"}},
    {"防渡江恐惶灵符", 198,
     {Tag::kUsage, 1, 15, 1, R"(    渡江过河时佩带此符，可免惊惶。
    )"},
     {}},
    {"防恶犬吠啮灵符", 202,
     {Tag::kUsage, 1, 28, 1, R"(    凡出入乡间常遇恶犬，朱书此符藏于袖中，犬见自然不吠不咬。
    )"},
     {}},
    {"压谋害之鬼法", 41,
     {Tag::kUsage, 1, 17, 1, R"(    此符带身，可防小人在暗中设计谋害。
    )"},
     {Tag::kExplanation, 1, 19, 1, R"(    奸人起害人之心，多是谋害之鬼从旁唆使。
    )"}},
};

}  // namespace

// The array has namespace scope, so the returned span never outlives it.
std::span<const EntryData> NightTravelEntries() { return kNightTravel; }

}  // namespace hx::talisman
