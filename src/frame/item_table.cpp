/*
 * Turns item names into numbers and back through one constant array, in which an item's position
 * is its number. Both directions read the same array, so they cannot disagree, and neither changes
 * any state. Unknown input yields an empty result that the caller has to check.
 */
#include "frame/item_table.h"

#include <array>

namespace slip {

namespace {
// The order is binding: a name put in the middle shifts the number of every later one, so new
// names belong at the end, together with a higher kItemCount. More names than kItemCount do not
// compile; fewer would compile and leave empty names at the end, which an empty search string
// would then match. The rows hold seven names each, so "kakashi", first in the second row, is 7,
// and "t2" is 195.
constexpr std::array<std::string_view, kItemCount> kNames = {
    "bibs",       "shovel",     "sheet",       "banana",       "tabaco",       "buckets",     "tomato",
    "kakashi",    "shoka",      "model2",      "book1",        "uniform",      "book2",       "hair",
    "hurdle",     "bento1",     "banana2",     "paper",        "tank2",        "tank",        "rope",
    "chemical1",  "chemical2",  "flask1",      "cats",         "head",         "foot",        "colors1",
    "chalk",      "kabu1",      "rope3",       "belt1",        "belts",        "100yen",      "butsu",
    "ota",        "chair2",     "cardboard2",  "light",        "buckets2",     "paper2",      "rular",
    "cone1",      "controller", "catcher",     "book_Y",       "book_B",       "refereesuit", "handle",
    "saddle",     "pompon",     "costume",     "parachute",    "poster",       "mask",        "scissors",
    "menu1",      "menu2",      "cheerset",    "bucket4",      "bamboostick",  "bread2",      "afro",
    "hair2",      "socks",      "triangle",    "whitecostume", "ghostcostume", "can",         "can2",
    "money",      "dorayaki",   "pet",         "kendogi",      "kendogi2",     "kendogi3",    "sunglasses",
    "battery",    "cockroach",  "koban",       "makimonoA",    "makimonoB",    "carrot",      "potato",
    "curry",      "helmet",     "wateringcan", "beans",        "tassel",       "fan2",        "takecopter",
    "bucket3",    "model1",     "bear3",       "beans1_L",     "snake",        "poster2",     "mask2",
    "tako",       "camera",     "pipechair",   "banana3",      "Shuriken",     "Katana",      "paper3",
    "paper4",     "mic",        "dumbbell",    "ball",         "kickOutfit",   "defOutfit",   "sportOutfit",
    "redbib",     "greenbib",   "sticklong",   "stickman",     "stickgroup",   "ladder",      "goldPaint",
    "box",        "apple",      "durian",      "basketball",   "medbox",       "basketUni",   "net",
    "gas",        "hoe",        "cut",         "posterYan",    "posterMan",    "karate",      "bread",
    "yanOutfit",  "yanSet",     "spanner",     "pogo",         "pogostick",    "kouhair",     "vacuum",
    "dress",      "man",        "dressset",    "key",          "bandage",      "taba",        "oil",
    "sushi",      "wasabi",     "paper5",      "cape",         "zako",         "herohead",    "herobody",
    "heroset",    "dart",       "ballonRed",   "ballonBlue",   "ballonOrange", "ballonGreen", "ballonPurple",
    "ballonCyan", "ballonGuy",  "cardboard3",  "treething",    "drumstick",    "lighter",     "firebowarrow",
    "gene",       "wire",       "meat",        "bolt",         "string",       "stringlight", "razor",
    "santa",      "beard",      "santaset",    "match",        "saw",          "wood",        "musicbox",
    "guitar",     "bow",        "arrow",       "bowarrow",     "dryer",        "kousuit",     "kouset",
    "slinger",    "switch",     "snowball",    "scissors2",    "Newposter",    "Newbook",     "t2",
};
}  // namespace

// Compares whole names and respects case: "Katana" gives 103, "katana" gives nullopt. The search
// runs from the front, so if a name were entered twice the lower number would win.
std::optional<int> ItemNumber(std::string_view name) {
  for (int i = 0; i < kItemCount; ++i)
    if (kNames[i] == name) return i;
  return std::nullopt;
}

// The view points at a string literal and stays valid for the whole run. ItemName(0) is "bibs"; -1
// and 196 both give an empty view.
std::string_view ItemName(int number) {
  return number >= 0 && number < kItemCount ? kNames[number] : std::string_view{};
}

}  // namespace slip
