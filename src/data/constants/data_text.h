/*
 * Holds the English wording of the game as compile-time strings, from dialog titles and labels to
 * notifications, tips and skill descriptions. Texts with numbered places are patterns: the caller
 * picks one, passes the values in the order of the numbers and shows the result. Arrays at the end
 * of the groups turn an enum value into its wording, and several run parallel to arrays in
 * `DATA_RESOURCES`, so that one index yields both the icon and the label. Nothing here changes at
 * run time, but a new place in a pattern, or a new order in an array, has to be matched by the
 * code that uses it.
 */
#pragma once

#include <array>

/// Every text that the player reads. `Format` fills the "{0}" places.
namespace vosk::DATA_TEXT {

inline constexpr const char* NOT_ENOUGH = "Not Enough";
inline constexpr const char* SUPER_CASH = "Super Cash";
// Written out as a whole and not joined from the two constants above, so a new name for super cash
// must be entered here as well as in the other texts that contain it.
inline constexpr const char* NOT_ENOUGH_SUPER_CASH = "Not Enough Super Cash";
inline constexpr const char* MAX_PRESTIGE_REACH = "More Prestige Level Coming Soon!";
inline constexpr const char* WAITING_FOR_UNLOCK = "Waiting for unlock";
// Needs one value before it is shown; displayed as it stands, the player would see the braces.
inline constexpr const char* SKILL_POINT_MAX = "Skill Point {0} Maxed";
inline constexpr const char* SKILL_RESET_TOAST = "Skill Tree have been reset!";
// Takes the bare continent name, since the word "Continent" is already in the text. "Sand" from
// `CONTINENT::LIST` fits as it is.
inline constexpr const char* UNLOCK_ALL_CONTINENT_FIRST = "Unlock All Mines In {0} Continent First!";
inline constexpr const char* SELL_MANAGER_FOR = "Sell Manager For {0}";
inline constexpr const char* WATCH_AD_RECEIVE_CHEST = "You receive a chest from watching Ad!";
// The shaft number is plain wording and not filled in. If the unlock rule changes, this text has
// to be edited by hand, and so does the mine named in the next one.
inline constexpr const char* UNLOCK_WORKSHOP_REQUIRE = "Buy Mine Shaft 10 to unlock Workshop!";
inline constexpr const char* UNLOCK_EXPEDITION_REQUIRE = "Buy Gold Mine to unlock Expedition!";
inline constexpr const char* SKILL_POINT = "Skill Points";
// Breaks the line inside the text, so the number stands below the word and the label needs room
// for two lines.
inline constexpr const char* LEVEL = "Level\n{0}";
inline constexpr const char* NEW_SHAFT = "New shaft";
// Has no place for the amount, unlike `UNLOCK_TIME_TEXT` below; formatting it with a value would
// not make that value appear.
inline constexpr const char* UNLOCK_COST_TEXT = "Cost:";
inline constexpr const char* UNLOCK_TIME_TEXT = "Time: {0}";
inline constexpr const char* UNLOCK_FINISH_TEXT = "Unlock Finished";
// The code's station names differ from what the player reads: corridor is "Mine Shaft" and ground
// is "Warehouse". `AREA` lists them as corridor, ground, elevator, not in the order of these
// lines, so area 2 reads entry 1, "Warehouse".
inline constexpr const char* CORRIDOR = "Mine Shaft";
inline constexpr const char* ELEVATOR = "Elevator";
inline constexpr const char* GROUND = "Warehouse";
inline constexpr const char* DIALOG_IDLE_TITLE = "Idle Cash Gain";
inline constexpr const char* DIALOG_CORRIDOR_MANAGER = "Mine Shaft Manager";
inline constexpr const char* DIALOG_ELEVATOR_MANAGER = "Elevator Manager";
inline constexpr const char* DIALOG_GROUND_MANAGER = "Warehouse Manager";
inline constexpr const char* DIALOG_SELL_MANAGER_TITLE = "Sell Manager?";
// Same wording as `NOT_ENOUGH_SUPER_CASH` but a constant of its own, so the title can change
// without the message, and an edit meant for both must be made twice.
inline constexpr const char* DIALOG_NOT_ENOUGH_SUPER_CASH_TITLE = "Not Enough Super Cash";
inline constexpr const char* DIALOG_COUPON = "Coupon";
inline constexpr const char* DIALOG_CONFIRM_PURCHASE_TITLE = "Confirm Purchase";
inline constexpr const char* DIALOG_BOOST_OVERVIEW_TITLE = "Boost Overview";
inline constexpr const char* DIALOG_SETTING_STATISTIC_TITLE = "Statistics";
// Takes two values, first the shaft and then its level: 3 and 25 give "Mine Shaft 3 Level 25". The
// elevator and warehouse titles take only the level, so the three cannot share one call with the
// same arguments.
inline constexpr const char* DIALOG_CORRIDOR_UPGRADE_TITLE = "Mine Shaft {0} Level {1}";
inline constexpr const char* DIALOG_ELEVATOR_UPGRADE_TITLE = "Elevator Level {0}";
inline constexpr const char* DIALOG_GROUND_UPGRADE_TITLE = "Warehouse Level {0}";
// The "x" is in the text already; pass the bare count, so that 10 gives "Level up x10".
inline constexpr const char* DIALOG_UPGRADE_LEVEL_BUTTON = "Level up x{0}";
inline constexpr const char* DIALOG_UPGRADE_NEXT_BOOST = "Next boost at level {0}.";
inline constexpr const char* DIALOG_UPGRADE_MAX_LEVEL_REACH = "Max level reached!";
inline constexpr const char* DIALOG_UPGRADE_TEXT = "Upgrade";
inline constexpr const char* DIALOG_UPGRADE_MAX_LEVEL = "MAX";
inline constexpr const char* DIALOG_RATE = "Give Us {0} Stars";
inline constexpr const char* CONGRATULATION_TILE = "CONGRATULATION";
// The "\n" splits the message into two lines, with a blank left on both sides of the break.
inline constexpr const char* FIRST_TASK_COMPLETE =
    "You have just been completed the first team \n Tap to claim reward!";
inline constexpr const char* TAP_TO_START = "Tap to start now";
inline constexpr const char* TAP_TO_SKIP = "Tap to skip";
inline constexpr const char* DIALOG_x2_AD_BOOST_TITLE = "x2 Ad Boost";
inline constexpr const char* DIALOG_FREE_SUPER_CASH = "Free Super Cash";
inline constexpr const char* DIALOG_DAILY_REWARD_TITLE = "Daily Reward";
inline constexpr const char* DIALOG_FRIEND_TITLE = "Friends";
inline constexpr const char* DIALOG_MINE_OVERVIEW_TITLE = "Mine Shaft Overview";
inline constexpr const char* DIALOG_RANKING_TITLE = "Best Vosks";
inline constexpr const char* DIALOG_PRESTIGE_TITLE = "{0} Prestige";
inline constexpr const char* DIALOG_SETTING_TITLE = "Settings";
inline constexpr const char* DIALOG_SHOP_TITLE = "Boosts";
inline constexpr const char* DIALOG_SUPER_SHOP_TITLE = "Super Shop";
inline constexpr const char* DIALOG_SKILL_SHOP_TITLE = "Skill Shop";
inline constexpr const char* DIALOG_CHEST_SHOP_TITLE = "Chest Shop";
// Repeats the wording of `DIALOG_CONFIRM_PURCHASE_TITLE` for the chest dialog, which has its own
// prefab, `DIALOG_CHEST_CONFIRM`.
inline constexpr const char* DIALOG_CHEST_CONFIRM_TITLE = "Confirm Purchase";
inline constexpr const char* DIALOG_RESET_SKILL_TITLE = "Reset Skill";
inline constexpr const char* DIALOG_WS_INFO = "Workshop Information";
inline constexpr const char* DIALOG_EXP_INFO = "Expedition Information";
inline constexpr const char* DIALOG_BOOST_EXPEDITION_TITLE = "Boost Expedition";
inline constexpr const char* DIALOG_INVITE_FRIEND_TITLE = "Invite Friends";
inline constexpr const char* DIALOG_MANAGER_ASSIGN = "Assign";
// Reads "Unassign" although the name says assigned: it names the action open for a manager who
// already has a place, while `DIALOG_MANAGER_ASSIGN` is the action for one who has none.
inline constexpr const char* DIALOG_MANAGER_ASSIGNED = "Unassign";
inline constexpr const char* DIALOG_MANAGER_NONE = "No manager assigned.";
inline constexpr const char* DIALOG_MANAGER_HIRE = "Hire Manager";
inline constexpr const char* DIALOG_OVERVIEW_ACTIVATE = "Activate";
inline constexpr const char* DIALOG_RESET_SKILL_CONTENT = "Reset Skill Tree for {0} and regain all spent Skill Points?";
inline constexpr const char* DIALOG_MANAGER_ITEM_EFFECT = "Effect: {0}";
inline constexpr const char* DIALOG_MANAGER_ITEM_READY_IN = "Ready in {0}";
// The twelve labels from here are gathered by `DIALOG_UPGRADE_PARAM` in the same order as
// `IMAGE::DIALOG_UPGRADE_ICON`. One upgrade type thus gives a matching pair: index 3 is "Miners"
// with the miners icon.
inline constexpr const char* DIALOG_UPGRADE_LOAD = "Load";
inline constexpr const char* DIALOG_UPGRADE_LOADINGSPEED = "Loading Speed";
inline constexpr const char* DIALOG_UPGRADE_LOADPERTRANS = "Load per Transporter";
inline constexpr const char* DIALOG_UPGRADE_MINERS = "Miners";
inline constexpr const char* DIALOG_UPGRADE_MININGSPEED = "Mining Speed";
inline constexpr const char* DIALOG_UPGRADE_MOVEMENTSPEED = "Movement Speed";
inline constexpr const char* DIALOG_UPGRADE_TOTALEXTRACTION = "Total Extraction";
inline constexpr const char* DIALOG_UPGRADE_TOTALTRANSPORTATION = "Total Transportation";
inline constexpr const char* DIALOG_UPGRADE_TRANSPORTERS = "Transporters";
inline constexpr const char* DIALOG_UPGRADE_WALKINGSPEED = "Walking Speed";
// Deliberately equal in wording to `DIALOG_UPGRADE_LOADINGSPEED`; the entries stay separate
// because their icons differ. Do not look up an upgrade type by its label.
inline constexpr const char* DIALOG_UPGRADE_WH_LOADINGSPEED = "Loading Speed";
inline constexpr const char* DIALOG_UPGRADE_WORKERCAPACITY = "Worker Capacity";
inline constexpr const char* STRING_ON = "On";
inline constexpr const char* STRING_OFF = "Off";
inline constexpr const char* STRING_LIKE = "Like";
inline constexpr const char* STRING_OPEN = "Open";
inline constexpr const char* COMING_SOON = "Coming Soon";
inline constexpr const char* NO_VIDEO_AVAIABLE = "No video available";
inline constexpr const char* BUTTON_BOOST = "Boost";
inline constexpr const char* LIKE_FANPAGE = "Like Fanpage";
inline constexpr const char* DAILY_REWARD = "Daily Reward";
inline constexpr const char* YOU_BOUGHT = "You bought";
inline constexpr const char* YOU_BOUGHT_TOTAL = "You bought {0} Super Cash total";
// The number in the constant's name is not part of the text; the amount shown is the value that
// the caller passes.
inline constexpr const char* YOU_RECIVE_EVERYDAY_15 = "You recived {0} Super Cash";
inline constexpr const char* LEFT_TEXT = "{0} Left";
inline constexpr const char* ADD_ITEM = "You Receive";
inline constexpr const char* USE_ITEM = "You Activate";
// Title and content of a notification are picked with the same `LocalNotificationType`, so the two
// arrays below must keep one order: new shaft, tier rock, daily.
inline constexpr const char* NOTIFICATION_OPEN_NEW_SHAFT_TITLE = "New Mine Shaft Ready";
inline constexpr const char* NOTIFICATION_OPEN_NEW_SHAFT_CONTENT = "You are now able to unlock a new Mine Shaft!";
inline constexpr const char* NOTIFICATION_BREAK_TIER_ROCK_TITLE = "Barrier Removed";
inline constexpr const char* NOTIFICATION_BREAK_TIER_ROCK_CONTENT = "The Barrier to a new Mine Shaft is now removed!";
inline constexpr const char* NOTIFICATION_DAILY_TITLE = "Your Rewards Await";
// The only one of the three contents with a place to fill. Code that reads `NOTIFICATION_CONTENT`
// by index has to supply a value for entry 2, while entries 0 and 1 need none.
inline constexpr const char* NOTIFICATION_DAILY_CONTENT = "Receive your rewards today: {0}!";
// The numbers do not follow the reading order. Value 0 is the place, value 1 the factor and value
// 2 the time, so the factor is shown first even though it is passed second.
inline constexpr const char* AD_BOOST_X2_CONTENT = "x{1} income in the {0} for an addition {2}!";
inline constexpr const char* FREE_SUPER_CASH_CONTENT = "Watch ad and receive {0} Super Cash for FREE!";
inline constexpr const char* SKILL_NEXT_LEVEL = "Next Level";
inline constexpr const char* DIALOG_IAP_INSTANT_CASH_ITEM = "{0} Instant Cash item";
inline constexpr const char* DIALOG_IAP_CHEST_ITEM = "{0} Chest";
inline constexpr const char* DIALOG_IAP_SKILL_POINT_ITEM = "{0} Skill Point";
inline constexpr const char* DIALOG_IAP_BOOST_FACTOR_ITEM = "{0}x income for {1} in all mines";
inline constexpr const char* DIALOG_IAP_SUPER_CASH_ITEM = "{0} Super Cash";
// Only the daily amount is filled in; the 15 days are fixed wording. A package with another length
// would need another text.
inline constexpr const char* DIALOG_IAP_SUPER_CASH_ITEM_EACH_FOR_15DAY = "{0} Super Cash every day for 15 days";
// Starts with a small "and" because it carries on the sentence of the daily line above; it does
// not read well alone.
inline constexpr const char* DIALOG_IAP_SUPER_CASH_ITEM_NOW = "and {0} Super Cash now";
inline constexpr const char* UNLOCK_SKILL_CONTINENT = "Unlock {0} Continent First";
// The percent sign is in the text, so pass 5 for five percent and not 0.05.
inline constexpr const char* CHEST_LEGENDARY_CHANCE = "{0}% chance to get a Legendary Card";
// Count first, then rarity: 2 and "Epic" from `COLLECTIBLES::LIST` give "2 Epic Card". The word
// stays singular for every count.
inline constexpr const char* CHEST_MIN_AMOUNT = "{0} {1} Card";
inline constexpr const char* CHEST_COMMON_TEXT = "{0} random cards";
inline constexpr const char* TUTORIAL_TEXT_WELCOME = "Hello tycoon, we mining vosks are coming to work for you!";
inline constexpr const char* TUTORIAL_TEXT_FIRST_MINE = "Let's start with your first mine now!";
inline constexpr const char* TUTORIAL_TEXT_WORKER_MINE_SHAFT = "Click on your miner to start digging!";
inline constexpr const char* TUTORIAL_TEXT_WORKER_ELEVATOR =
    "Click on the Elevator to tranfer Resources to the ground!";
inline constexpr const char* TUTORIAL_TEXT_WORKER_WAREHOUSE =
    "Click on the Transporter to finally move the resources to your warehouse!";
inline constexpr const char* TUTORIAL_TEXT_CONTINUE_CLICK = "Now continue clicking on us to make even more money!";
inline constexpr const char* TUTORIAL_TEXT_CONTINUE_CLICK_2 =
    "It won't be too long until you can automate the workflow.";
inline constexpr const char* TUTORIAL_TEXT_UPGRADE_MINE = "Upgrade your mine to produce more resources!";
inline constexpr const char* TUTORIAL_TEXT_HIRE_MANAGER =
    "Wow, you have the money now. Hire a Manager to automate the work for you!";
inline constexpr const char* TUTORIAL_TEXT_UPGRADE_MINE_DIALOG = "Upgrade your mine is success";
inline constexpr const char* TUTORIAL_TEXT_HIRE_MANAGER_DIALOG = "Hire manager is success";

// The sprite tag is typed out and equals `TEXT_SPRITE::SUPER_CASH`. Renaming the sprite or its
// sheet means changing this text and the ones below too, and a label without rich text would show
// the raw tag.
inline constexpr const char* CONFIRM_BUY_SHAFT =
    "You want to spend <sprite=\"sprites1\" name=\"button_cash\">{0} to unlock this mine shaft?";
// Takes the goods first and the price second; the icon stands right before the price, so the value
// needs no currency name.
inline constexpr const char* CONFIRM_BUY_SKILL_POINT =
    "Are you sure you want to buy {0} with <sprite=\"sprites1\" name=\"button_cash\">{1}?";
inline constexpr const char* CONFIRM_BREAK_TIER_ROCK =
    "Remove this barrier instantly with <sprite=\"sprites1\" name=\"button_cash\">{0}?";
// The compiler joins the two literals into one text, and the blank after "all" keeps the words
// apart. Value 0 is the factor and value 1 the duration, each with its own icon in front.
inline constexpr const char* CONFIRM_BUY_BOOST_ITEM_DETAIL =
    "<sprite=\"sprites1\" name=\"multi_icon\">{0}x income for <sprite=\"sprites1\" name=\"clock_icon\">{1} in all "
    "mines";
inline constexpr const char* CONFIRM_BUY_INSTANT_CASH_DETAIL = "Get {0}";
// Here value 1 is the price, whereas in the detail text above value 1 is the duration. Both take
// two values, so swapped arguments would go unnoticed.
inline constexpr const char* CONFIRM_BUY_BOOST_ITEM =
    "Buy <sprite=\"sprites1\" name=\"multi_icon\">{0}x Income Boost for <sprite=\"sprites1\" name=\"button_cash\">{1}.";
inline constexpr const char* CONFIRM_BUY_INSTANT_CASH =
    "Buy Instant Cash with <sprite=\"sprites1\" name=\"button_cash\">{0}.";

// The five effect texts feed the array below, whose index also reads the skill icons in `IMAGE`.
// This one wants a factor: 2 gives "2x Loading Expansion".
inline constexpr const char* MANAGER_EFFECT_LOAD_CAPACITY = "{0}x Loading Expansion";
// The odd one out: it wants a percentage, not a factor, and already has the minus sign. Pass 20
// for a fifth off, giving "-20% Upgrade Cost"; passing -20 would show two signs.
inline constexpr const char* MANAGER_EFFECT_UPGRADE_COST = "-{0}% Upgrade Cost";
inline constexpr const char* MANAGER_EFFECT_LOAD_SPEED = "{0}x Loading Speed Boost";
inline constexpr const char* MANAGER_EFFECT_MINE_SPEED = "{0}x Mining Speed Boost";
inline constexpr const char* MANAGER_EFFECT_WALK_SPEED = "{0}x Walking Speed Boost";
/// By `DataUtils::ManageEffectSprite`.
inline constexpr std::array MANAGER_EFFECT_DESCRIPTION{MANAGER_EFFECT_LOAD_CAPACITY, MANAGER_EFFECT_UPGRADE_COST,
                                                       MANAGER_EFFECT_LOAD_SPEED, MANAGER_EFFECT_MINE_SPEED,
                                                       MANAGER_EFFECT_WALK_SPEED};

/// By `ManagerArea` - 1.
inline constexpr std::array AREA{CORRIDOR, GROUND, ELEVATOR};
/// By `ManagerArea` - 1.
inline constexpr std::array MANAGER_AREA{DIALOG_CORRIDOR_MANAGER, DIALOG_GROUND_MANAGER, DIALOG_ELEVATOR_MANAGER};
/// By `ManagerRarity` - 1.
inline constexpr std::array MANAGER_RARITY{"Junior", "Senior", "Executive"};
/// By `UpgradeType`.
inline constexpr std::array DIALOG_UPGRADE_PARAM{DIALOG_UPGRADE_LOAD,
                                                 DIALOG_UPGRADE_LOADINGSPEED,
                                                 DIALOG_UPGRADE_LOADPERTRANS,
                                                 DIALOG_UPGRADE_MINERS,
                                                 DIALOG_UPGRADE_MININGSPEED,
                                                 DIALOG_UPGRADE_MOVEMENTSPEED,
                                                 DIALOG_UPGRADE_TOTALEXTRACTION,
                                                 DIALOG_UPGRADE_TOTALTRANSPORTATION,
                                                 DIALOG_UPGRADE_TRANSPORTERS,
                                                 DIALOG_UPGRADE_WALKINGSPEED,
                                                 DIALOG_UPGRADE_WH_LOADINGSPEED,
                                                 DIALOG_UPGRADE_WORKERCAPACITY};
/// By `LocalNotificationType`.
inline constexpr std::array NOTIFICATION_TITLE{NOTIFICATION_OPEN_NEW_SHAFT_TITLE, NOTIFICATION_BREAK_TIER_ROCK_TITLE,
                                               NOTIFICATION_DAILY_TITLE};
/// By `LocalNotificationType`.
inline constexpr std::array NOTIFICATION_CONTENT{NOTIFICATION_OPEN_NEW_SHAFT_CONTENT,
                                                 NOTIFICATION_BREAK_TIER_ROCK_CONTENT, NOTIFICATION_DAILY_CONTENT};

/// Shown on the loading screen.
inline constexpr std::array TIPS_TEXT{
    "Managers can be assigned as soon as your first mine reaches level 5!",
    "Visit your mine frequently for daily rewards!",
    "Upgrading elevators and warehouses as well is the key to success!",
    "Have you checked out all the cool boosts you can get for super cash?",
    "$1aa equals $1000T. aa is followed by ab and so on.",
    "Did you know that you can upgrade your warehouse and elevator up to 2400?",
    "Want an extra Idle Cash all the time in all mines? Check out the store!",
    "Have you already reached the maximum shaft level? Try getting it to 800.",
    "Have you gathered $76.8ab already? Go ahead and buy the Gold Mine!",
    "You can receive Treasure Chest after watching an ad!",
};

/// What the laboratory's skills do.
namespace SKILL {
// Value 0 is the name of the mine and value 1 the percentage. The text for all mines below has the
// percentage as value 0, so the two need different calls.
inline constexpr const char* BOOST_SINGLE_MINE = "Your {0} generates {1}% more income";
inline constexpr const char* BOOST_ALL_MINE = "All your Mines generate {0}% more income";
inline constexpr const char* UNLOCK_ROCK_FASTER = "Rock Barriers are removed {0}% faster";
inline constexpr const char* AD_BOOST_LONGER = "Ad Boosts last {0}% longer";
inline constexpr const char* UNLOCK_ROCK_COST_REDUCE = "Unlocking Rock Barriers costs {0}% less";
inline constexpr const char* MAX_AD_BOOST_DURATION = "Maximum Ad Boost duration is inreased by {0}%";
inline constexpr const char* PRESTIGE_PRICE_REDUCE = "Increasing the Prestige Level of Mines cost {0}% less";
inline constexpr const char* AD_BOOST_INCOME = "Ad Boost generate {0}% more income";
inline constexpr const char* AD_BOOST_IDLE_CASH = "You collect {0}% more Idle Cash after watching an Ad";
// Needs three values in reading order: the effect, whose effect it is, and the percentage. It is
// the only skill text with that many.
inline constexpr const char* MANAGER_BOOST_EFFECT = "The {0} of your {1} is {2}% stronger";
inline constexpr const char* MANAGER_COST_REDUCE = "Hiring new Mangers costs {0}% less";
// Here and in the next text the subject is value 0 and the percentage value 1, while the hiring
// cost above takes the percentage alone.
inline constexpr const char* MANAGER_EFFECT_DURATION = "The Effects of your {0} last {1}% longer";
inline constexpr const char* MANAGER_COOLDOWN = "Your {0} regenerate {1}% faster after activations";
}  // namespace SKILL

namespace CASH {
// Equal to `GRASS_CASH` today, yet `LIST` uses only the latter, so changing this one leaves the
// lookup by continent as it was.
inline constexpr const char* DEFAULT_CASH = "Cash";
inline constexpr const char* GRASS_CASH = "Cash";
inline constexpr const char* SAND_CASH = "Sand Cash";
inline constexpr const char* SAKURA_CASH = "Sakura Cash";
/// By `ContinentType`.
inline constexpr std::array LIST{GRASS_CASH, SAND_CASH, SAKURA_CASH};
}  // namespace CASH

namespace CONTINENT {
// The same words as `IMAGE::CONTINENT_NAME`, but those are folder names. Keeping them apart lets
// this wording be translated without breaking a path.
inline constexpr const char* GRASS = "Grass";
inline constexpr const char* SAND = "Sand";
inline constexpr const char* SAKURA = "Sakura";
/// By `ContinentType`.
inline constexpr std::array LIST{GRASS, SAND, SAKURA};
}  // namespace CONTINENT

namespace COLLECTIBLES {
// The order common, rare, epic, legendary is also that of the card frames and ribbons in `IMAGE`,
// so rarity 2 gives "Epic" together with "ribbon3".
inline constexpr const char* COMMON = "Common";
inline constexpr const char* RARE = "Rare";
inline constexpr const char* EPIC = "Epic";
inline constexpr const char* LEGENDARY = "Legendary";
/// By `CollectibleRarity`.
inline constexpr std::array LIST{COMMON, RARE, EPIC, LEGENDARY};
}  // namespace COLLECTIBLES

namespace MINES {
// The general word, which stands outside the table below; only the fifteen names after it are
// entries there.
inline constexpr const char* MINE = "Mine";
// `CONTINENT_MINES` arranges these names in the same grid as `IMAGE::MINES_NAME` and
// `TEXT_SPRITE::RESOURCE`. Cell [0][1] is gold in all three, so moving a mine means moving it in
// each table.
inline constexpr const char* COAL = "Coal";
inline constexpr const char* GOLD = "Gold";
inline constexpr const char* RUBY = "Ruby";
inline constexpr const char* DIAMOND = "Diamond";
inline constexpr const char* EMERALD = "Emerald";
inline constexpr const char* SUNSTONE = "Sunstone";
inline constexpr const char* AMBER = "Amber";
inline constexpr const char* PLATINUM = "Platinum";
inline constexpr const char* OBSIDIAN = "Obsidian";
inline constexpr const char* AMETHYST = "Amethyst";
inline constexpr const char* MOONSTONE = "Moonstone";
inline constexpr const char* CRYSTAL = "Crystal";
inline constexpr const char* JADE = "Jade";
inline constexpr const char* SAPPHIRE = "Sapphire";
// A mine with the same wording as its continent, `CONTINENT::SAKURA`. A comparison by text could
// not tell the two apart, so use the indices: continent 2, mine 4.
inline constexpr const char* SAKURA = "Sakura";
/// By continent, then mine index.
inline constexpr std::array<std::array<const char*, 5>, 3> CONTINENT_MINES{{
    {COAL, GOLD, RUBY, DIAMOND, EMERALD},
    {SUNSTONE, AMBER, PLATINUM, OBSIDIAN, AMETHYST},
    {MOONSTONE, CRYSTAL, JADE, SAPPHIRE, SAKURA},
}};
}  // namespace MINES

}  // namespace vosk::DATA_TEXT
