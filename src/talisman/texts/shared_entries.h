// The four entries listed in two categories each: stored once, shown the same
// in both windows. The texts are inline arrays so that every category points
// at the one copy.
#pragma once

#include "talisman/catalogue.h"

namespace hx::talisman {

// 驱煞转运 1 and 镇宅兴家 33.
inline constexpr char kZhenZhuXiongXingChenUsage[] = R"(    人若不顺，此符带身，能使逆境转为顺境。
    家如不详，门楣贴立或置厅前上方。)";
// Three content lines, then '\n' and four spaces for the one closing line. The usage text above
// stops on its second content line with no '\n', which is why its section declares closing 0.
inline constexpr char kZhenZhuXiongXingChenSecond[] = R"(    凡人逢喜事或诸事顺利，多因吉星照临；若逢凶星当值，则事事阻滞，出门常遇凶险，居家不宁，甚至疾病官非接踵而来，此乃流年凶星恶煞之鬼乘时作祟所致。
    在我们一生之祸福荣辱中，流年星辰轮转，吉凶交替，谁也难免遇上凶星临照之年；凶星一到，小则破财伤神，口舌不断，大则损及人口，家运从此衰败，不可不防。
    本符之制化主为镇压诸凶星辰之鬼，使其不敢近身入宅；人带此符，家贴此符，凶星既退，吉星自来，运途便可由逆转顺，事业渐兴，合家平安，福禄绵长。
    )";
// An inline constexpr variable has one definition across the program, so every table that includes
// this header reads the same title and text pointers. The first section is headed "[用法]:" and the
// second "[解说]:".
inline constexpr EntryData kZhenZhuXiongXingChen{
    "镇诸凶星辰之鬼法", 19,
    {Tag::kUsage, 2, 35, 0, kZhenZhuXiongXingChenUsage},
    {Tag::kExplanation, 3, 213, 1, kZhenZhuXiongXingChenSecond}};

// 治病驱魔 5 and 镇宅兴家 49.
inline constexpr char kYaChanFuTaiJianUsage[] = R"(    产妇临盆胎坚难下者，以朱砂书此符，焚化和温水服之。
    )";
inline constexpr char kYaChanFuTaiJianSecond[] = R"(    妇人临产，本应瓜熟蒂落，若胎儿久坚不下，产妇力竭气虚，家人束手无策，多是鬼祟从中作梗，阻其胎路，致使胎儿迟迟不得降生。此时急书本符，焚灰调温开水令产妇服下，另书一道贴于产房门上，鬼祟畏符远避，胎路自开，母子平安。凡家中有孕妇者，宜预先备好此符，以防万一。
    )";
inline constexpr EntryData kYaChanFuTaiJian{
    "压产妇胎坚之鬼法", 4,
    {Tag::kUsage, 1, 25, 1, kYaChanFuTaiJianUsage},
    {Tag::kExplanation, 1, 127, 1, kYaChanFuTaiJianSecond}};

// 治病驱魔 23 and 镇宅兴家 51.
inline constexpr char kZhenMengMeiJingRenUsage[] = R"(    夜多噩梦者，书此符贴于床头，或置枕下。
    )";
inline constexpr char kZhenMengMeiJingRenSecond[] = R"(    人于睡梦之中，魂魄游离，心神无主，最易为鬼祟所乘；常见有人夜夜噩梦，或梦见亡人相扰，或梦见猛兽追逐，或梦中被鬼压身，手足不能动弹，惊叫而醒，冷汗淋漓，心跳不止。
    久而久之，精神恍惚，饮食无味，白日昏沉，夜里不敢合眼入睡，身体日渐虚弱，家人亦为之不安，此乃梦寐惊人之鬼作祟所致，不可等闲视之，宜及早施符镇压。
    书妥本符置于枕下，或贴于卧室床头，睡前净手焚香，面向床头默祷片刻，鬼祟自然退避，不敢再来惊扰，从此夜眠安稳，梦境清宁，精神也日渐恢复如常。
    )";
inline constexpr EntryData kZhenMengMeiJingRen{
    "镇梦寐惊人之鬼法", 12,
    {Tag::kUsage, 1, 19, 1, kZhenMengMeiJingRenUsage},
    {Tag::kExplanation, 3, 221, 1, kZhenMengMeiJingRenSecond}};

// 日常琐事 5 and 镇宅兴家 67.
inline constexpr char kZhenBuXiangZhiZhaoUsage[] = R"(    此符贴于宅中怪兆出现之处。
    )";
inline constexpr char kZhenBuXiangZhiZhaoSecond[] = R"(    家中忽见种种怪异之兆，如无故器物自鸣、夜闻异声、禽鸟入室、犬哭鸡啼失时、灯花爆结不散等，都是不祥之兆，预示家中不久将有灾祸临门，或主疾病，或主口舌是非官讼。
    遇此情形，切莫惊慌失措，亦不可置之不理；当先查明缘由，收拾门户，清理宅内污秽杂物，修补破损墙垣，并谨言慎行，出入小心，以免招惹是非，引来祸端。
    再书本符贴于怪兆出现之处，另书一道焚化于宅中，以镇压不祥之气，使凶兆不能应验；怪兆既止，仍须谨言慎行，七日之内不宜远行，不与人争执，方保无事。
    )";
// Picture 13 falls inside the 0..249 range that EntryData's picture field takes.
inline constexpr EntryData kZhenBuXiangZhiZhao{
    "镇不详之兆法", 13,
    {Tag::kUsage, 1, 13, 1, kZhenBuXiangZhiZhaoUsage},
    {Tag::kExplanation, 3, 220, 1, kZhenBuXiangZhiZhaoSecond}};

}  // namespace hx::talisman
