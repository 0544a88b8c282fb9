/*
 * Names the assets that the game loads as compile-time strings, grouped in one namespace per kind
 * of asset, so that callers share a single spelling. Constants that end in a slash are folders to
 * append a name to; the other paths name one asset, without a file extension. The arrays gather
 * such paths in the order of an enum or an index, so a caller picks an asset by plain indexing, in
 * some cases after subtracting 1. Paths that depend on a continent, a mine or a worker skin come
 * from functions that return strings by value. The constants are immutable and need no set-up, but
 * the order of the array entries is a contract with the enums.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/enums.h"

/// The resource path of everything that the game loads.
namespace vosk::DATA_RESOURCES {

/// The master tables.
namespace DATA {
// `inline` gives the whole program one object per constant, and `constexpr` fixes the pointer as
// well as the text. Comparing two of these with == compares addresses, not letters, so use a
// `std::string_view` to compare the text.
inline constexpr const char* MINE = "Data/Mine";
inline constexpr const char* CORRIDOR = "Data/Corridor";
inline constexpr const char* ELEVATOR = "Data/Elevator";
inline constexpr const char* WAREHOUSE = "Data/Warehouse";
inline constexpr const char* MANAGER = "Data/Manager";
inline constexpr const char* MANAGER_EFFECT = "Data/ManagerEffect";
inline constexpr const char* ITEM = "Data/Item";
inline constexpr const char* ITEM_DAILY_REWARD = "Data/ItemDailyReward";
inline constexpr const char* ITEM_IAP_PACKAGE = "Data/ItemIAPPackage";
inline constexpr const char* SKILL = "Data/Skill";
inline constexpr const char* COLLECTIBLE = "Data/Collectible";
inline constexpr const char* COLLECTIBLE_PRODUCT = "Data/CollectibleProduct";
inline constexpr const char* COLLECTIBLE_CHEST = "Data/CollectibleChest";
inline constexpr const char* COLLECTIBLE_LOOT_TABLE = "Data/CollectibleLootTable";
inline constexpr const char* EXPEDITION = "Data/Expedition";
// The closing slash lets a table name follow directly: "Data/" and "Mine" give "Data/Mine", the
// same text as `MINE`. The paths above are spelled in full and not built from this one, so moving
// the folder means editing them too.
inline constexpr const char* BASE = "Data/";
}  // namespace DATA

/// Template objects.
namespace PREFAB {
// Every asset namespace here has its own `BASE`. Qualify it, as in `PREFAB::BASE`, because
// using-directives for two of these namespaces make the bare name ambiguous.
inline constexpr const char* BASE = "Prefabs/";
// Joining a folder and a name needs a `std::string` or a formatter, since + does not work on two
// `const char*` values.
inline constexpr const char* BUTTON_BASE = "Prefabs/Button/";
inline constexpr const char* MINE_BASE = "Prefabs/Mine/";
inline constexpr const char* MONEY_BASE = "Prefabs/Money/";
inline constexpr const char* EFFECT_BASE = "Prefabs/Effects/";
// `IMAGE` has a `WORLDMAP_BASE` and a `BUTTON_BASE` too, with other folders: here the map is
// "Prefabs/Map/", there it is "Images/UI/Worldmap/".
inline constexpr const char* WORLDMAP_BASE = "Prefabs/Map/";
inline constexpr const char* DIALOG_BASE = "Prefabs/Dialog/";
// Lies inside `DIALOG_BASE`. A part such as "WorkerCard" is found only with this longer prefix,
// while a whole dialog needs the shorter one.
inline constexpr const char* DIALOG_COMPONENT_BASE = "Prefabs/Dialog/Component/";

inline constexpr const char* CORRIDOR_LEVEL = "Prefabs/Mine/CorridorLevel";
inline constexpr const char* CORRIDOR_WORKER = "Prefabs/Mine/CorridorWorker";
inline constexpr const char* GROUND_WORKER = "Prefabs/Mine/GroundWorker";
inline constexpr const char* TIER_BACKGROUND = "Prefabs/Mine/TierBackground";
inline constexpr const char* TIER_MILESTONE = "Prefabs/Mine/TierMileStone";
// The plain and the `_UI` icon are two separate assets whose paths differ only in the ending, so a
// mix-up still compiles and loads the other template.
inline constexpr const char* FRIEND_ICON_MINE = "Prefabs/Mine/FriendFBIcon";
inline constexpr const char* FRIEND_ICON_MINE_UI = "Prefabs/Mine/FriendFBIconUI";

// The two arrows sit directly under "Prefabs/", so `BASE` is the prefix that fits them and none of
// the subfolder constants does.
inline constexpr const char* TUTORIAL_ARROW = "Prefabs/TutorialArrow";
inline constexpr const char* TUTORIAL_ARROW_UI = "Prefabs/TutorialArrowUI";

// Asset names in this group end in "Eff" or in "Effect" without a pattern, so a path cannot be
// worked out from the name of its constant.
inline constexpr const char* CASH_EFFECT = "Prefabs/Effects/CashFlyEff";
inline constexpr const char* FLASH_EFFECT = "Prefabs/Effects/FlashEffect";
inline constexpr const char* FLASH_SPRITE_EFFECT = "Prefabs/Effects/FlashSpriteEff";
inline constexpr const char* STAR_EFFECT = "Prefabs/Effects/StarEffect";
inline constexpr const char* STAR_UI_EFFECT = "Prefabs/Effects/StarUIEffect";
inline constexpr const char* RECEIVE_EFFECT = "Prefabs/Effects/ReceiveEffect";

// Belongs to the "Prefabs/Map/" folder, so it can be reached through `WORLDMAP_BASE` plus
// "SidebarCollectContent". Note the small "b" in "Sidebar", although the constant splits the word.
inline constexpr const char* SIDE_BAR_COLLECT_CONTENT = "Prefabs/Map/SidebarCollectContent";
inline constexpr const char* SIDE_BAR_PRESTIGE_CONTENT = "Prefabs/Map/SidebarPrestigeContent";

// A dialog's path is `DIALOG_BASE` plus the asset name. Most names start with "Dialog", which is
// part of the asset's name and not of the folder: "Prefabs/Dialog/" + "DialogIdleCash".
inline constexpr const char* DIALOG_IDLE_CASH = "Prefabs/Dialog/DialogIdleCash";
inline constexpr const char* DIALOG_MANAGER = "Prefabs/Dialog/DialogManager";
inline constexpr const char* DIALOG_MANAGER_SELL = "Prefabs/Dialog/DialogManagerSell";
inline constexpr const char* DIALOG_UPGRADE = "Prefabs/Dialog/DialogUpgrade";
inline constexpr const char* DIALOG_RATE = "Prefabs/Dialog/DialogRate";
// The small "x" is kept in both the constant and the asset name; the text constants for this
// dialog use the same spelling.
inline constexpr const char* DIALOG_x2_AD_BOOST = "Prefabs/Dialog/Dialogx2AdBoost";
inline constexpr const char* DIALOG_FREE_SUPER_CASH = "Prefabs/Dialog/DialogFreeSuperCash";
inline constexpr const char* DIALOG_DAILY_REWARD = "Prefabs/Dialog/DialogDailyReward";
inline constexpr const char* DIALOG_FRIEND = "Prefabs/Dialog/DialogFriend";
inline constexpr const char* DIALOG_MINE_OVERVIEW = "Prefabs/Dialog/DialogMineOverview";
inline constexpr const char* DIALOG_RANKING = "Prefabs/Dialog/DialogRanking";
inline constexpr const char* DIALOG_SETTING = "Prefabs/Dialog/DialogSetting";
inline constexpr const char* DIALOG_INVITE_FRIEND = "Prefabs/Dialog/DialogInviteFriend";
inline constexpr const char* DIALOG_SETTING_STATISTIC = "Prefabs/Dialog/DialogSettingStatistic";
inline constexpr const char* DIALOG_SHOP = "Prefabs/Dialog/DialogShop";
// The asset name has an extra "All" at its end, so building it from the pattern "Dialog" +
// "SuperShop" would miss it.
inline constexpr const char* DIALOG_SUPER_SHOP = "Prefabs/Dialog/DialogSuperShopAll";
inline constexpr const char* DIALOG_NOT_ENOUGH_SUPER_CASH = "Prefabs/Dialog/DialogNotEnoughSuperCash";
inline constexpr const char* DIALOG_CONFIRM_PURCHASE = "Prefabs/Dialog/DialogConfirmPurchase";
inline constexpr const char* DIALOG_BOOST_OVERVIEW = "Prefabs/Dialog/DialogBoostOverview";
inline constexpr const char* DIALOG_COUPON = "Prefabs/Dialog/DialogCoupon";
inline constexpr const char* DIALOG_PRESTIGE = "Prefabs/Dialog/DialogPrestige";
// Ends in "New", which the constant does not show. The entry `DIALOG_IAP_CONTENT_ITEM` below has
// no such ending.
inline constexpr const char* DIALOG_IAP_CONTENT = "Prefabs/Dialog/DialogIAPContentNew";
inline constexpr const char* DIALOG_RESET_SKILL = "Prefabs/Dialog/DialogResetSkill";
inline constexpr const char* DIALOG_SKILL_SHOP = "Prefabs/Dialog/DialogSkillShop";
inline constexpr const char* DIALOG_CHEST_SHOP = "Prefabs/Dialog/DialogChestShop";
inline constexpr const char* DIALOG_CHEST_CONFIRM = "Prefabs/Dialog/DialogChestConfirm";
inline constexpr const char* DIALOG_CHOOSE_SAVE_GAME = "Prefabs/Dialog/DialogChooseSaveGame";
inline constexpr const char* DIALOG_CONFIRM = "Prefabs/Dialog/DialogConfirm";
inline constexpr const char* DIALOG_NOTICE = "Prefabs/Dialog/DialogNotice";
// From here to `EXPEDITION_DETAIL` the assets share the dialog folder but have no "Dialog" in
// front of their names. Code that adds that word by rule would not find them.
inline constexpr const char* RESEARCH_LABORATORY = "Prefabs/Dialog/ResearchLaboratory";
// Written with a capital "S" here, whereas the image folders spell the same word "workshop" in
// small letters.
inline constexpr const char* WORKSHOP = "Prefabs/Dialog/WorkShop";
inline constexpr const char* OPENCHEST = "Prefabs/Dialog/OpenChest";
// Same identifier as `DATA::EXPEDITION`, but this is a template and that one a table. Only the
// namespace tells them apart, and both are `const char*`, so the compiler cannot notice a swap.
inline constexpr const char* EXPEDITION = "Prefabs/Dialog/Expedition";
inline constexpr const char* EXPEDITION_DETAIL = "Prefabs/Dialog/ExpeditionDetail";
inline constexpr const char* DIALOG_EXPEDITION_BOOST = "Prefabs/Dialog/DialogExpeditionBoost";
inline constexpr const char* DIALOG_WS_INFO = "Prefabs/Dialog/DialogWSInfo";
inline constexpr const char* DIALOG_EXP_INFO = "Prefabs/Dialog/DialogExpInfo";

// The entries from here on are parts in the "Component" subfolder, separate from the dialogs of
// similar name above: `DIALOG_MANAGER` is the dialog, `DIALOG_MANAGER_ITEM` a component.
inline constexpr const char* DIALOG_MANAGER_ITEM = "Prefabs/Dialog/Component/DialogManagerItem";
inline constexpr const char* DIALOG_UPGRADE_ITEM = "Prefabs/Dialog/Component/DialogUpgradeItem";
// Points to "FriendScoreItem" and not to a name with "Rank" in it. `DIALOG_FRIEND_ITEM` on the
// next line is a different asset.
inline constexpr const char* DIALOG_RANK_ITEM = "Prefabs/Dialog/Component/FriendScoreItem";
inline constexpr const char* DIALOG_FRIEND_ITEM = "Prefabs/Dialog/Component/DialogFriendItem";
inline constexpr const char* DIALOG_SHOP_ITEM = "Prefabs/Dialog/Component/DialogShopItem";
inline constexpr const char* DIALOG_SKILL_SHOP_ITEM = "Prefabs/Dialog/Component/DialogSkillShopItem";
inline constexpr const char* DIALOG_SUPER_SHOP_ITEM = "Prefabs/Dialog/Component/DialogSuperShopItem";
inline constexpr const char* DIALOG_IAP_CONTENT_ITEM = "Prefabs/Dialog/Component/DialogIAPContentItem";
inline constexpr const char* WORKER_CARD = "Prefabs/Dialog/Component/WorkerCard";
inline constexpr const char* EXPEDITION_COMPONENT = "Prefabs/Dialog/Component/ExpeditionComponent";
inline constexpr const char* EXPEDITION_ITEM_COMPONENT = "Prefabs/Dialog/Component/ExpeditionItemComponent";
}  // namespace PREFAB

/// Sprites.
namespace IMAGE {
// The folders form a tree with two main branches, "UI" and "Gameplay". Each constant holds the
// full path from "Images/", so never put one folder constant in front of another.
inline constexpr const char* BASE = "Images/";
inline constexpr const char* UI_BASE = "Images/UI/";
inline constexpr const char* GAMEPLAY_BASE = "Images/Gameplay/";
inline constexpr const char* WORLDMAP_BASE = "Images/UI/Worldmap/";
inline constexpr const char* GAMEPLAY_MINE_BASE = "Images/Gameplay/MineLevel/";
inline constexpr const char* GAMEPLAY_ELEVATOR_BASE = "Images/Gameplay/Elevator/";
// This one and `GAMEPLAY_CONTINENT` are folders as well, although their names lack `_BASE`; the
// closing slash shows it.
inline constexpr const char* GAMEPLAY_RESOURCE = "Images/Gameplay/Resource/";
inline constexpr const char* GAMEPLAY_CONTINENT = "Images/Gameplay/Continent/";
// Upper and lower case differ from folder to folder, "avatar" beside "Buttons" and "Managers".
// Copy them exactly, since a resource lookup may tell case apart.
inline constexpr const char* AVATAR_BASE = "Images/UI/avatar/";
inline constexpr const char* BUTTON_BASE = "Images/UI/Buttons/";
inline constexpr const char* DIALOG_MANAGER_BASE = "Images/UI/Managers/";
// The folder names do not follow the dialogs' names: upgrade icons are in "Warehouse", idle cash
// pictures in "Cashgain" and daily reward pictures in "Reward".
inline constexpr const char* DIALOG_UPGRADE_BASE = "Images/UI/Warehouse/";
inline constexpr const char* DIALOG_SETTING_BASE = "Images/UI/Settings/";
inline constexpr const char* DIALOG_DAILY_REWARD_BASE = "Images/UI/Reward/";
inline constexpr const char* DIALOG_IDLE_CASH_BASE = "Images/UI/Cashgain/";
// Shop pictures are spread over two sibling folders, "Shop" and "NewShop", and only "Boost" is
// nested in "Shop". A name such as "starter" therefore needs `DIALOG_SHOP_BASE_NEW`, not this
// prefix.
inline constexpr const char* DIALOG_SHOP_BASE = "Images/UI/Shop/";
inline constexpr const char* DIALOG_SHOP_BOOST_BASE = "Images/UI/Shop/Boost/";
inline constexpr const char* DIALOG_SHOP_BASE_NEW = "Images/UI/NewShop/";
inline constexpr const char* DIALOG_PRESTIGE_BASE = "Images/UI/Prestige/";
inline constexpr const char* PURCHASE_BASE = "Images/UI/Purchase/";
inline constexpr const char* WORKSHOP_BASE = "Images/UI/workshop/";
inline constexpr const char* WORKSHOP_WORKER_BASE = "Images/UI/workshop/worker/";
inline constexpr const char* WORKSHOP_RIBBON_BASE = "Images/UI/workshop/ribbon/";
// Worker pictures are split by station, and two folders use another word than the constant: the
// corridor is "mineshaft" and the ground is "warehouse".
inline constexpr const char* WORKER_CORRIDOR_BASE = "Images/UI/workshop/worker/mineshaft/";
inline constexpr const char* WORKER_ELEVATOR_BASE = "Images/UI/workshop/worker/elevator/";
inline constexpr const char* WORKER_GROUND_BASE = "Images/UI/workshop/worker/warehouse/";
inline constexpr const char* HOT_ITEM_ICON_BASE = "Images/UI/HotItemIcon/";

inline constexpr const char* WORLDMAP_RESEARCH_LAB = "Images/UI/Worldmap/wm_lab";

inline constexpr const char* GAMEPLAY_MINE_BOX = "Images/Gameplay/MineLevel/Box";
// Case and underscores vary within this group, "mine_level" and "light_final" beside "Box" and
// "Light", so keep the literals as they stand.
inline constexpr const char* GAMEPLAY_MINE_LEVEL = "Images/Gameplay/MineLevel/mine_level";
inline constexpr const char* GAMEPLAY_MINE_CANDLE = "Images/Gameplay/MineLevel/Candle";
inline constexpr const char* GAMEPLAY_MINE_TORCH = "Images/Gameplay/MineLevel/Torch";
inline constexpr const char* GAMEPLAY_MINE_LIGHT = "Images/Gameplay/MineLevel/Light";
inline constexpr const char* GAMEPLAY_MINE_LIGHT_FINAL = "Images/Gameplay/MineLevel/light_final";

inline constexpr const char* AVATAR_EMPTY = "Images/UI/avatar/unavailable";

// The file names mislead here: "button_coin" is the coin icon, while "button_cash" stands for
// super cash. The `TEXT_SPRITE` tags `CASH` and `SUPER_CASH` use the same two names in the same
// way.
inline constexpr const char* ICON_COIN = "Images/UI/Buttons/button_coin";
inline constexpr const char* ICON_SUPER_CASH = "Images/UI/Buttons/button_cash";
inline constexpr const char* ICON_IDLE_CASH = "Images/UI/Buttons/icon_idle";
// The five skill constants feed `BUTTON_SKILL` below and must be declared before it. The array's
// order counts, not the order of these lines.
inline constexpr const char* BUTTON_SKILL_CAPACITY = "Images/UI/Buttons/b_storageboost";
inline constexpr const char* BUTTON_SKILL_COST = "Images/UI/Buttons/b_active";
inline constexpr const char* BUTTON_SKILL_LOAD = "Images/UI/Buttons/b_loadingboost";
inline constexpr const char* BUTTON_SKILL_MINE = "Images/UI/Buttons/b_miningboost";
inline constexpr const char* BUTTON_SKILL_SPEED = "Images/UI/Buttons/b_speedboost";

inline constexpr const char* MANAGER_ASSIGN_BAR = "Images/UI/Managers/assignbar";
inline constexpr const char* MANAGER_ASSIGN_BAR_RED = "Images/UI/Managers/assignbar_red";
// The blank in "skill bar" belongs to the asset name. Trimming it or replacing it with an
// underscore would give another path.
inline constexpr const char* MANAGER_SKILL_BAR_ACTIVE = "Images/UI/Managers/skill bar_activated";
inline constexpr const char* MANAGER_SKILL_BAR_COOLDOWN = "Images/UI/Managers/skill bar_cooldown";
// The number in the file name is not the array index: capacity is entry 0 of
// `DIALOG_MANAGER_SKILL` but has 0003 in its file name, and cost is entry 1 with 0002.
inline constexpr const char* DIALOG_MANAGER_SKILL_CAPACITY = "Images/UI/Managers/icon_0003_Layer-2";
inline constexpr const char* DIALOG_MANAGER_SKILL_COST = "Images/UI/Managers/icon_0002_Layer-3";
inline constexpr const char* DIALOG_MANAGER_SKILL_LOAD = "Images/UI/Managers/icon_0004_Layer-1";
inline constexpr const char* DIALOG_MANAGER_SKILL_MINE = "Images/UI/Managers/icon_0004_Layer-1";
inline constexpr const char* DIALOG_MANAGER_SKILL_SPEED = "Images/UI/Managers/icon_0001_Layer-4";
// Numbers in this set run 2, 3, 1, 5, 4 for capacity, cost, load, mine and speed. Entry 0 is thus
// "Icon_na2", and the path cannot be computed as index plus 1.
inline constexpr const char* DIALOG_MANAGER_SKILL_INACTIVE_CAPACITY = "Images/UI/Managers/Icon_na2";
inline constexpr const char* DIALOG_MANAGER_SKILL_INACTIVE_COST = "Images/UI/Managers/Icon_na3";
inline constexpr const char* DIALOG_MANAGER_SKILL_INACTIVE_LOAD = "Images/UI/Managers/Icon_na1";
inline constexpr const char* DIALOG_MANAGER_SKILL_INACTIVE_MINE = "Images/UI/Managers/Icon_na5";
inline constexpr const char* DIALOG_MANAGER_SKILL_INACTIVE_SPEED = "Images/UI/Managers/Icon_na4";
// Uses the same numbers per skill as the inactive set, so cost is 3 in both "Icon_na3" and
// "icon_3". The first letter is small here and capital there.
inline constexpr const char* DIALOG_MANAGER_SKILL_FILTER_CAPACITY = "Images/UI/Managers/icon_2";
inline constexpr const char* DIALOG_MANAGER_SKILL_FILTER_COST = "Images/UI/Managers/icon_3";
inline constexpr const char* DIALOG_MANAGER_SKILL_FILTER_LOAD = "Images/UI/Managers/icon_1";
inline constexpr const char* DIALOG_MANAGER_SKILL_FILTER_MINE = "Images/UI/Managers/icon_5";
inline constexpr const char* DIALOG_MANAGER_SKILL_FILTER_SPEED = "Images/UI/Managers/icon_4";

// The twelve icons serve all upgrade types, not just those of the warehouse whose folder they
// share. `DIALOG_UPGRADE_ICON` puts them into enum order.
inline constexpr const char* DIALOG_UPGRADE_ICON_LOAD = "Images/UI/Warehouse/load";
inline constexpr const char* DIALOG_UPGRADE_ICON_LOADINGSPEED = "Images/UI/Warehouse/loadingSpeed";
inline constexpr const char* DIALOG_UPGRADE_ICON_LOADPERTRANS = "Images/UI/Warehouse/loadpertrans";
inline constexpr const char* DIALOG_UPGRADE_ICON_MINERS = "Images/UI/Warehouse/Miners";
inline constexpr const char* DIALOG_UPGRADE_ICON_MININGSPEED = "Images/UI/Warehouse/miningSpeed";
inline constexpr const char* DIALOG_UPGRADE_ICON_MOVEMENTSPEED = "Images/UI/Warehouse/movementSpeed";
inline constexpr const char* DIALOG_UPGRADE_ICON_TOTALEXTRACTION = "Images/UI/Warehouse/totalExtraction";
inline constexpr const char* DIALOG_UPGRADE_ICON_TOTALTRANSPORTATION = "Images/UI/Warehouse/totalTransportation";
inline constexpr const char* DIALOG_UPGRADE_ICON_TRANSPORTERS = "Images/UI/Warehouse/transporters";
inline constexpr const char* DIALOG_UPGRADE_ICON_WALKINGSPEED = "Images/UI/Warehouse/walkingspeed";
// Has its own picture, although `DATA_TEXT` gives it the same label, "Loading Speed", as the plain
// loading speed. The two entries are told apart by index, 10 against 1.
inline constexpr const char* DIALOG_UPGRADE_ICON_WH_LOADINGSPEED = "Images/UI/Warehouse/wh_loadingspeed";
inline constexpr const char* DIALOG_UPGRADE_ICON_WORKERCAPACITY = "Images/UI/Warehouse/workerCapacity";

// Green is the plain bar and red is the same name with "_off" added, so the colour in the constant
// stands for the state in the file name.
inline constexpr const char* DIALOG_SETTING_BUTTON_GREEN = "Images/UI/Settings/popup_settings_bar";
inline constexpr const char* DIALOG_SETTING_BUTTON_RED = "Images/UI/Settings/popup_settings_bar_off";

// Two yes-or-no choices give four frames. The suffixes come in a fixed order, first "_weekend" and
// then "_active", so an active weekend day is "frame_weekend_active".
inline constexpr const char* DIALOG_DAILY_REWARD_FRAME = "Images/UI/Reward/frame";
inline constexpr const char* DIALOG_DAILY_REWARD_FRAME_WEEKEND = "Images/UI/Reward/frame_weekend";
inline constexpr const char* DIALOG_DAILY_REWARD_FRAME_ACTIVE = "Images/UI/Reward/frame_active";
inline constexpr const char* DIALOG_DAILY_REWARD_FRAME_WEEKEND_ACTIVE = "Images/UI/Reward/frame_weekend_active";

inline constexpr const char* DIALOG_IDLE_CASH_BACKGROUND_NORMAL = "Images/UI/Cashgain/Background";
inline constexpr const char* DIALOG_IDLE_CASH_BACKGROUND_BOOSTED = "Images/UI/Cashgain/boosted";

// The name "multi_icon" also occurs in the `TEXT_SPRITE::MULTI` tag. This is the path of a
// picture, that one a tag for use inside a text.
inline constexpr const char* DIALOG_SHOP_MULTIPLY_ICON = "Images/UI/Shop/multi_icon";
inline constexpr const char* DIALOG_SHOP_CONTENT_IDLE = "Images/UI/Shop/IC";
inline constexpr const char* DIALOG_SHOP_CONTENT_CASH = "Images/UI/Shop/C";
inline constexpr const char* DIALOG_SHOP_CONTENT_EXPEDITION = "Images/UI/Shop/expedition";
inline constexpr const char* DIALOG_SHOP_CONTENT_RUBY = "Images/UI/Shop/ruby";
inline constexpr const char* DIALOG_SHOP_CONTENT_SAND = "Images/UI/Shop/sand";
inline constexpr const char* DIALOG_SHOP_CONTENT_SAKURA = "Images/UI/Shop/sakura";
inline constexpr const char* DIALOG_SHOP_CONTENT_BLACK_MARKET = "Images/UI/Shop/blackmk";
// Not to be confused with `DIALOG_SHOP_CONTENT_SMALL_SKILL` below: this is "Shop/smalloffer", that
// one "NewShop/small_skill". The same holds for the two big ones.
inline constexpr const char* DIALOG_SHOP_CONTENT_SKILL_POINT_SMALL = "Images/UI/Shop/smalloffer";
inline constexpr const char* DIALOG_SHOP_CONTENT_SKILL_POINT_BIG = "Images/UI/Shop/bigoffer";
inline constexpr const char* DIALOG_SHOP_CONTENT_SUNDAY = "Images/UI/Shop/sunday";

// From here the shop pictures come from "NewShop", though their constants carry the same
// `DIALOG_SHOP_CONTENT_` prefix as the group above.
inline constexpr const char* DIALOG_SHOP_CONTENT_STARTER = "Images/UI/NewShop/starter";
inline constexpr const char* DIALOG_SHOP_CONTENT_INVESTMENT = "Images/UI/NewShop/investment";
inline constexpr const char* DIALOG_SHOP_CONTENT_POWER = "Images/UI/NewShop/power";
inline constexpr const char* DIALOG_SHOP_CONTENT_SUPER_POWER = "Images/UI/NewShop/super_power";
inline constexpr const char* DIALOG_SHOP_CONTENT_DAILY_SUPER_CASH = "Images/UI/NewShop/daily_super_cash";
inline constexpr const char* DIALOG_SHOP_CONTENT_PREMIUM_SUPER_CASH = "Images/UI/NewShop/premium_super_cash";
inline constexpr const char* DIALOG_SHOP_CONTENT_SMALL_CHEST = "Images/UI/NewShop/small_chest";
inline constexpr const char* DIALOG_SHOP_CONTENT_BIG_CHEST = "Images/UI/NewShop/big_chest";
inline constexpr const char* DIALOG_SHOP_CONTENT_SMALL_SKILL = "Images/UI/NewShop/small_skill";
inline constexpr const char* DIALOG_SHOP_CONTENT_BIG_SKILL = "Images/UI/NewShop/big_skill";
inline constexpr const char* DIALOG_SHOP_CONTENT_X2_IDLE_CASH = "Images/UI/NewShop/x2idle_cash";

// Lies in the prestige folder despite the shop prefix, so look for it under
// `DIALOG_PRESTIGE_BASE`.
inline constexpr const char* DIALOG_SHOP_PRESTIGE_CONTENT = "Images/UI/Prestige/prestige";

inline constexpr const char* PURCHASE_CASH = "Images/UI/Purchase/cash";
// Contains a blank between the two words, unlike "premium_super_cash" in the shop group.
inline constexpr const char* PURCHASE_SUPER_CASH = "Images/UI/Purchase/super cash";
inline constexpr const char* PURCHASE_MINE_SHAFT = "Images/UI/Purchase/Mine";
inline constexpr const char* PURCHASE_TIER_ROCK = "Images/UI/Purchase/Shaft";

// The four pictures share the folder `HOT_ITEM_ICON_BASE`. No array gathers them, so they are
// picked by name.
inline constexpr const char* HOT_ITEM_EPIC = "Images/UI/HotItemIcon/epic";
inline constexpr const char* HOT_ITEM_LEGEND = "Images/UI/HotItemIcon/legend";
inline constexpr const char* HOT_ITEM_GOLD = "Images/UI/HotItemIcon/gold";
inline constexpr const char* HOT_ITEM_SKILLPOINT = "Images/UI/HotItemIcon/skillpoint";

/// The cage, by worker skin.
inline constexpr std::array GAMEPLAY_ELEVATOR_FRONT{
    "Images/Gameplay/Elevator/common/1",   "Images/Gameplay/Elevator/common/2", "Images/Gameplay/Elevator/common/3",
    "Images/Gameplay/Elevator/common/4",   "Images/Gameplay/Elevator/rare/1",   "Images/Gameplay/Elevator/rare/2",
    "Images/Gameplay/Elevator/rare/3",     "Images/Gameplay/Elevator/epic/1",   "Images/Gameplay/Elevator/epic/1",
    "Images/Gameplay/Elevator/legendary/1"};
// Must keep the length and order of the front list, since one skin index reads both: 0 to 3 are
// common, 4 to 6 rare, 7 and 8 epic, 9 legendary. Common and rare skins share one back per rarity,
// so index 5 pairs "rare/2" with "rare/back". The size is deduced from the entries, so a missing
// one shortens the array without an error.
inline constexpr std::array GAMEPLAY_ELEVATOR_BACK{
    "Images/Gameplay/Elevator/common/back", "Images/Gameplay/Elevator/common/back",
    "Images/Gameplay/Elevator/common/back", "Images/Gameplay/Elevator/common/back",
    "Images/Gameplay/Elevator/rare/back",   "Images/Gameplay/Elevator/rare/back",
    "Images/Gameplay/Elevator/rare/back",   "Images/Gameplay/Elevator/epic/back1",
    "Images/Gameplay/Elevator/epic/back2",  "Images/Gameplay/Elevator/legendary/back"};
/// Folder names, by `ContinentType`.
inline constexpr std::array CONTINENT_NAME{"Grass", "Sand", "Sakura"};
/// Folder names, by continent, then mine index.
inline constexpr std::array<std::array<const char*, 5>, 3> MINES_NAME{{
    {"Coal", "Gold", "Ruby", "Diamond", "Emerald"},
    {"Sunstone", "Amber", "Platinum", "Obsidian", "Amethyst"},
    {"Moonstone", "Crystal", "Jade", "Sapphire", "Sakura"},
}};
/// Manager portraits, by `ManagerRarity` - 1.
inline constexpr std::array AVATAR_CORRIDOR{"Images/UI/avatar/corridor_junior", "Images/UI/avatar/corridor_senior",
                                            "Images/UI/avatar/corridor_executive"};
// Same order as the corridor list, junior, senior, executive, so a rarity of 1 reads entry 0 and 3
// reads entry 2. A rarity of 0 would give an index outside the array, which operator[] does not
// check.
inline constexpr std::array AVATAR_ELEVATOR{"Images/UI/avatar/elevator_junior", "Images/UI/avatar/elevator_senior",
                                            "Images/UI/avatar/elevator_executive"};
// These three lists are declared corridor, elevator, ground, but `AVATAR_AREA` below runs
// corridor, ground, elevator. Take the area order from that array and not from the order of these
// declarations.
inline constexpr std::array AVATAR_GROUND{"Images/UI/avatar/ground_junior", "Images/UI/avatar/ground_senior",
                                          "Images/UI/avatar/ground_executive"};
/// Worker portraits, by `ManagerArea` - 1.
inline constexpr std::array AVATAR_AREA{"Images/UI/avatar/corridor_worker", "Images/UI/avatar/ground_worker",
                                        "Images/UI/avatar/elevator_worker"};
/// Skill icons, by `DataUtils::ManageEffectSprite`.
inline constexpr std::array BUTTON_SKILL{BUTTON_SKILL_CAPACITY, BUTTON_SKILL_COST, BUTTON_SKILL_LOAD, BUTTON_SKILL_MINE,
                                         BUTTON_SKILL_SPEED};
// Shares its index with `BUTTON_SKILL`, the two arrays below and
// `DATA_TEXT::MANAGER_EFFECT_DESCRIPTION`. Index 1 is the cost skill in all of them, so a new
// skill has to be inserted at the same place in each.
inline constexpr std::array DIALOG_MANAGER_SKILL{DIALOG_MANAGER_SKILL_CAPACITY, DIALOG_MANAGER_SKILL_COST,
                                                 DIALOG_MANAGER_SKILL_LOAD, DIALOG_MANAGER_SKILL_MINE,
                                                 DIALOG_MANAGER_SKILL_SPEED};
// The greyed counterpart of the array above: switching between the two at one index keeps the
// skill and changes only its state.
inline constexpr std::array DIALOG_MANAGER_SKILL_INACTIVE{
    DIALOG_MANAGER_SKILL_INACTIVE_CAPACITY, DIALOG_MANAGER_SKILL_INACTIVE_COST, DIALOG_MANAGER_SKILL_INACTIVE_LOAD,
    DIALOG_MANAGER_SKILL_INACTIVE_MINE, DIALOG_MANAGER_SKILL_INACTIVE_SPEED};
// Entry 3 is mining and resolves to "icon_5", entry 4 is speed and resolves to "icon_4". The array
// does the mapping that the file numbers cannot.
inline constexpr std::array DIALOG_MANAGER_SKILL_FILTER{
    DIALOG_MANAGER_SKILL_FILTER_CAPACITY, DIALOG_MANAGER_SKILL_FILTER_COST, DIALOG_MANAGER_SKILL_FILTER_LOAD,
    DIALOG_MANAGER_SKILL_FILTER_MINE, DIALOG_MANAGER_SKILL_FILTER_SPEED};
/// By `UpgradeType`.
inline constexpr std::array DIALOG_UPGRADE_ICON{DIALOG_UPGRADE_ICON_LOAD,
                                                DIALOG_UPGRADE_ICON_LOADINGSPEED,
                                                DIALOG_UPGRADE_ICON_LOADPERTRANS,
                                                DIALOG_UPGRADE_ICON_MINERS,
                                                DIALOG_UPGRADE_ICON_MININGSPEED,
                                                DIALOG_UPGRADE_ICON_MOVEMENTSPEED,
                                                DIALOG_UPGRADE_ICON_TOTALEXTRACTION,
                                                DIALOG_UPGRADE_ICON_TOTALTRANSPORTATION,
                                                DIALOG_UPGRADE_ICON_TRANSPORTERS,
                                                DIALOG_UPGRADE_ICON_WALKINGSPEED,
                                                DIALOG_UPGRADE_ICON_WH_LOADINGSPEED,
                                                DIALOG_UPGRADE_ICON_WORKERCAPACITY};
/// Card frames and ribbons, by `CollectibleRarity`.
inline constexpr std::array WORKER_RARIRY_LIST{"Images/UI/workshop/common", "Images/UI/workshop/rare",
                                               "Images/UI/workshop/epic", "Images/UI/workshop/legendary"};
// File numbers start at 1 and the index at 0, so epic, index 2, gets "ribbon3". It has four
// entries like the frame list above, and one rarity value reads both.
inline constexpr std::array WORKSHOP_RIBBON_LIST{
    "Images/UI/workshop/ribbon/ribbon1", "Images/UI/workshop/ribbon/ribbon2", "Images/UI/workshop/ribbon/ribbon3",
    "Images/UI/workshop/ribbon/ribbon4"};
/// Heaps of growing size.
inline constexpr std::array CASH_ICON_LIST{
    "Images/UI/Reward/Daily Reward_solo", "Images/UI/Reward/Daily Reward06", "Images/UI/Shop/money_1",
    "Images/UI/Reward/Daily Reward09",    "Images/UI/Reward/Daily Reward12", "Images/UI/Shop/money_2"};
// The file number is one above the place in `CHEST_LIST`: `CHEST_RARE` is entry 1 and "chest2".
// `TEXT_SPRITE` has constants of the same names that hold tags, not paths.
inline constexpr const char* CHEST_NORMAL = "Images/UI/workshop/chest1";
inline constexpr const char* CHEST_RARE = "Images/UI/workshop/chest2";
inline constexpr const char* CHEST_EPIC = "Images/UI/workshop/chest3";
inline constexpr const char* CHEST_LEGENDARY = "Images/UI/workshop/chest4";
/// By `ChestType`, without the tutorial chest.
inline constexpr std::array CHEST_LIST{CHEST_NORMAL, CHEST_RARE, CHEST_EPIC, CHEST_LEGENDARY};

// Returns a `std::string` by value, unlike the constants. Keep the string itself while the path is
// in use: a `c_str()` taken from the temporary dangles once the full expression ends.
std::string GAMEPLAY_CONTINENT_BASE(ContinentType continentType);
std::string GAMEPLAY_CONTINENT_BACKGROUND(ContinentType continentType);
// The continent comes from the argument here as well, so "GRASS" in the name does not limit the
// call to the grass continent.
std::string GAMEPLAY_CONTINENT_BACKGROUND_GRASS(ContinentType continentType);
std::string GAMEPLAY_CONTINENT_ELEVATOR_HOUSE(ContinentType continentType);
std::string GAMEPLAY_CONTINENT_WAREHOUSE(ContinentType continentType);
std::string GAMEPLAY_CONTINENT_CLOUD(ContinentType continentType);
std::string GAMEPLAY_CONTINENT_ELEVATOR_DOWN(ContinentType continentType);
std::string GAMEPLAY_CONTINENT_ELEVATOR_END(ContinentType continentType);
std::string GAMEPLAY_CONTINENT_FIRST_ROCK(ContinentType continentType);
std::string GAMEPLAY_CONTINENT_LAYER_ROCK(ContinentType continentType);
// Hands back exactly three paths, held by value in a fixed-size array, so callers can loop over it
// without asking for a count.
std::array<std::string, 3> GAMEPLAY_CONTINENT_RESOURCE_SAND(ContinentType continentType);
// This group is keyed by a text and not by an enum, so the compiler cannot catch a wrong name. A
// `std::string_view` does not own its letters; the caller's text has to live until the call
// returns.
std::string GAMEPLAY_RESOURCE_BASE(std::string_view mine);
std::array<std::string, 3> GAMEPLAY_RESOURCE_LIST(std::string_view mineResource);
// Has the same parameter and result type as `GAMEPLAY_RESOURCE_LIST`, so calling one in place of
// the other compiles without a warning.
std::array<std::string, 3> GAMEPLAY_ELEVATOR_RESOURCE(std::string_view mineResource);
// Gives a single path, whereas the two functions above it give three for one resource.
std::string GAMEPLAY_ELEVATOR_EFFECT_RESOURCE(std::string_view mineResource);
/// Empty for an area that is no station.
std::string WORKER_AVATAR_LIST(ManagerArea area, std::string_view workerSkin);
}  // namespace IMAGE

namespace AUDIO {
// Sounds are split into two folders, "Music" for backgrounds and "Effect" for short sounds. The
// latter is singular here but "Effects" among the prefabs.
inline constexpr const char* BASE = "Audios/";
inline constexpr const char* BACKGROUND_BASE = "Audios/Music/";
inline constexpr const char* EFFECT_BASE = "Audios/Effect/";
// The first track has no number in its file name and the second ends in 2, so "background" plus
// the number works for track 2 but not for track 1.
inline constexpr const char* BACKGROUND_1 = "Audios/Music/background";
inline constexpr const char* BACKGROUND_2 = "Audios/Music/background2";
inline constexpr const char* EFFECT_ALERT = "Audios/Effect/alert";
inline constexpr const char* EFFECT_CLICK = "Audios/Effect/click";
inline constexpr const char* EFFECT_LEVELUP = "Audios/Effect/levelup";
// Constants such as this one repeat the asset's file name in capitals. Renaming the constant alone
// is harmless, but changing the literal needs a matching asset.
inline constexpr const char* EFFECT_MOHAMMO = "Audios/Effect/mohammo";
inline constexpr const char* EFFECT_PHADA = "Audios/Effect/phada";
inline constexpr const char* EFFECT_THUEQUANLYTHANHCONG = "Audios/Effect/thuequanlythanhcong";
inline constexpr const char* EFFECT_TIENBAY = "Audios/Effect/tienbay";
// Written "activeskill" without an underscore, whereas "open_reward" and "score_counter" below
// keep theirs.
inline constexpr const char* EFFECT_ACTIVE_SKILL = "Audios/Effect/activeskill";
inline constexpr const char* EFFECT_XUATHIENPOPUP = "Audios/Effect/xuathienpopup";
inline constexpr const char* EFFECT_OPEN_REWARD = "Audios/Effect/open_reward";
inline constexpr const char* EFFECT_SCORE_COUNTER = "Audios/Effect/score_counter";
}  // namespace AUDIO

namespace SHADER {
inline constexpr const char* BASE = "Shader/";
// Equals `BASE` plus "SkeletonMasked", written out in full so that it is a compile-time constant
// without any joining.
inline constexpr const char* SKELETON_MASKED = "Shader/SkeletonMasked";
}  // namespace SHADER

namespace ANIMATION {
inline constexpr const char* BASE = "Animation/";
// Like the other single assets it is a complete path; do not put `BASE` in front of it again.
inline constexpr const char* BUTTON_UI = "Animation/ButtonUI";
}  // namespace ANIMATION

/// Tags that put an icon into a rich text.
namespace TEXT_SPRITE {
// A pattern and not a finished tag: the "{0}" has to be replaced by a sprite name first. Filling
// in "bolt" gives exactly the text of `BOLT`.
inline constexpr const char* BASE_SPRITE_1 = "<sprite=\"sprites1\" name=\"{0}\">";
// Same pattern for the "resource" sheet. The sprite names are in small letters, so "coal" yields
// the `COAL` tag, while the "Coal" of `IMAGE::MINES_NAME` would give a different one.
inline constexpr const char* BASE_SPRITE_RESOURCE = "<sprite=\"resource\" name=\"{0}\">";

// The constants from here to `CHEST_LEGENDARY` fill `SPRITE` in this same order, fifteen in all:
// `CASH` is entry 0, `SUPER_CASH` entry 3 and `CHEST_NORMAL` entry 11. Inserting one in the middle
// of the array shifts every later coin type.
inline constexpr const char* CASH = "<sprite=\"sprites1\" name=\"button_coin\">";
// Sand and sakura follow the pattern "<continent>_cash" but the grass cash uses "button_coin", so
// the three cannot be built from the continent's name.
inline constexpr const char* SAND_CASH = "<sprite=\"sprites1\" name=\"sand_cash\">";
inline constexpr const char* SAKURA_CASH = "<sprite=\"sprites1\" name=\"sakura_cash\">";
inline constexpr const char* SUPER_CASH = "<sprite=\"sprites1\" name=\"button_cash\">";
inline constexpr const char* BOLT = "<sprite=\"sprites1\" name=\"bolt\">";
inline constexpr const char* CLOCK = "<sprite=\"sprites1\" name=\"clock_icon\">";
inline constexpr const char* MULTI = "<sprite=\"sprites1\" name=\"multi_icon\">";
inline constexpr const char* INFINITY_SIGN = "<sprite=\"sprites1\" name=\"infinity\">";
// The number in the sprite name is the index in `SKILL_POINT` plus 1: grass is entry 0 and
// "skillpoint1", sakura is entry 2 and "skillpoint3".
inline constexpr const char* SKILL_POINT_GRASS = "<sprite=\"sprites1\" name=\"skillpoint1\">";
inline constexpr const char* SKILL_POINT_SAND = "<sprite=\"sprites1\" name=\"skillpoint2\">";
inline constexpr const char* SKILL_POINT_SAKURA = "<sprite=\"sprites1\" name=\"skillpoint3\">";
inline constexpr const char* CHEST_NORMAL = "<sprite=\"sprites1\" name=\"chest1\">";
inline constexpr const char* CHEST_RARE = "<sprite=\"sprites1\" name=\"chest2\">";
inline constexpr const char* CHEST_EPIC = "<sprite=\"sprites1\" name=\"chest3\">";
inline constexpr const char* CHEST_LEGENDARY = "<sprite=\"sprites1\" name=\"chest4\">";

// The fifteen mine resources stand in table order, five per continent. `RESOURCE` below reads them
// as continent, then mine, so `RESOURCE[1][2]` is `PLATINUM`.
inline constexpr const char* COAL = "<sprite=\"resource\" name=\"coal\">";
inline constexpr const char* GOLD = "<sprite=\"resource\" name=\"gold\">";
inline constexpr const char* RUBY = "<sprite=\"resource\" name=\"ruby\">";
inline constexpr const char* DIAMOND = "<sprite=\"resource\" name=\"diamond\">";
inline constexpr const char* EMERALD = "<sprite=\"resource\" name=\"emerald\">";
inline constexpr const char* SUNSTONE = "<sprite=\"resource\" name=\"sunstone\">";
inline constexpr const char* AMBER = "<sprite=\"resource\" name=\"amber\">";
inline constexpr const char* PLATINUM = "<sprite=\"resource\" name=\"platinum\">";
inline constexpr const char* OBSIDIAN = "<sprite=\"resource\" name=\"obsidian\">";
inline constexpr const char* AMETHYST = "<sprite=\"resource\" name=\"amethyst\">";
inline constexpr const char* MOONSTONE = "<sprite=\"resource\" name=\"moonstone\">";
inline constexpr const char* CRYSTAL = "<sprite=\"resource\" name=\"crystal\">";
inline constexpr const char* JADE = "<sprite=\"resource\" name=\"jade\">";
inline constexpr const char* SAPPHIRE = "<sprite=\"resource\" name=\"sapphire\">";
// The resource of the last sakura mine, `RESOURCE[2][4]`. It is neither the continent nor its
// money, which is `SAKURA_CASH` from the other sheet.
inline constexpr const char* SAKURA = "<sprite=\"resource\" name=\"sakura\">";

/// By `CoinType`.
inline constexpr std::array SPRITE{
    CASH,           SAND_CASH,         SAKURA_CASH,      SUPER_CASH,         BOLT,         CLOCK,      MULTI,
    INFINITY_SIGN,  SKILL_POINT_GRASS, SKILL_POINT_SAND, SKILL_POINT_SAKURA, CHEST_NORMAL, CHEST_RARE, CHEST_EPIC,
    CHEST_LEGENDARY};
/// By `ContinentType`.
inline constexpr std::array SKILL_POINT{SKILL_POINT_GRASS, SKILL_POINT_SAND, SKILL_POINT_SAKURA};
/// By `ChestType`, without the tutorial chest.
inline constexpr std::array CHEST{CHEST_NORMAL, CHEST_RARE, CHEST_EPIC, CHEST_LEGENDARY};
/// By continent, then mine index.
inline constexpr std::array<std::array<const char*, 5>, 3> RESOURCE{{
    {COAL, GOLD, RUBY, DIAMOND, EMERALD},
    {SUNSTONE, AMBER, PLATINUM, OBSIDIAN, AMETHYST},
    {MOONSTONE, CRYSTAL, JADE, SAPPHIRE, SAKURA},
}};
}  // namespace TEXT_SPRITE

}  // namespace vosk::DATA_RESOURCES
