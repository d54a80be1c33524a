#include "talisman/catalogue.h"

namespace hx::talisman {

namespace {

// 玉女反闭诀 carries no texts of its own: its picture and sections are those
// of the side panel's main view.
const EntryData kQimen[] = {
    {"真人步斗法", 78,
     {Tag::kUsage, 1, 104, 3, R"(    步斗可以通神，当以夜半居星下，白场画地作九斗，星间相去三尺，天蓬从天罡始，随作次第布（如左图）。人居魁前（天英位），正立歌咏下面斗咒；当咏至......（详细内容见“祝由须知”）。此法为之百日，则与神人相通。
    
    
    )"},
     {Tag::kIncantation, 7, 142, 1, R"(    斗咒：
    斗要妙兮十二神  承光明兮威武陈  气仿佛兮如浮云
    七变动兮上应天  知变化兮有吉凶  入斗宿兮过天关
    合律吕兮治甲荣  履天英兮度天任  清冷渊兮可陵况
    枝天柱兮拥天心  从此度兮登天禽  倚天辅兮望天冲
    入天芮兮出天蓬  斗道咏兮刚柔际  天福禄兮流后世
    出冥明兮千万岁  急急如律令
    )"}},
    {"玉女反闭诀", 77, {}, {}, 1, nullptr, true},
};

}  // namespace

std::span<const EntryData> QimenEntries() { return kQimen; }

}  // namespace hx::talisman
