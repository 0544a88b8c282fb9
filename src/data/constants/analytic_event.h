/*
 * Holds the event names as plain text constants, so that code which reports an event shares one
 * spelling with code elsewhere. The text is what identifies an event: changing it starts a new
 * series wherever events are grouped by name, while renaming a constant changes nothing outside
 * the program.
 */
#pragma once

/// Names of the analytics events.
namespace vosk::ANALYTIC_EVENT {

// These are pointers to characters, so `==` between two of them compares addresses; wrap one in a
// `std::string_view` to compare the text.
inline constexpr const char* WATCH_AD = "watch_ad";
inline constexpr const char* START_TUTORIAL_SCREEN = "start_tutorial_screen";
inline constexpr const char* BUY_NEW_SHAFT = "buy_new_shaft";
// Numbered names exist for 1, 2 and 5 only. A name built by appending a number to "buy_new_shaft_"
// matches no constant for 3 or 4.
inline constexpr const char* BUY_NEW_SHAFT_1 = "buy_new_shaft_1";
inline constexpr const char* BUY_NEW_SHAFT_2 = "buy_new_shaft_2";
inline constexpr const char* BUY_NEW_SHAFT_5 = "buy_new_shaft_5";
// The text writes "cut_scene" where the constant has CUTSCENE. It also begins with the whole of
// "buy_new_shaft_1", so a filter by prefix would count both events.
inline constexpr const char* BUY_NEW_SHAFT_1_NO_CUTSCENE = "buy_new_shaft_1_no_cut_scene";
inline constexpr const char* BUY_NEW_SHAFT_2_NO_CUTSCENE = "buy_new_shaft_2_no_cut_scene";
inline constexpr const char* BUY_NEW_SHAFT_5_NO_CUTSCENE = "buy_new_shaft_5_no_cut_scene";
inline constexpr const char* BUY_NEW_SHAFT_1_CUTSCENE = "buy_new_shaft_1_cut_scene";
inline constexpr const char* BUY_NEW_SHAFT_2_CUTSCENE = "buy_new_shaft_2_cut_scene";
inline constexpr const char* BUY_NEW_SHAFT_5_CUTSCENE = "buy_new_shaft_5_cut_scene";
inline constexpr const char* PRESTIGE_MINE = "prestige_mine";
inline constexpr const char* DAILY_REWARD_RECEIVE = "daily_reward_receive";
inline constexpr const char* CLICK_OPEN_SUPER_CASH_SHOP = "click_open_super_cash_shop";
// The capitals belong to the text, here and in the next name; an exact comparison takes
// "charge_iap" for another event.
inline constexpr const char* CHARGE_IAP = "charge_IAP";
inline constexpr const char* VIEW_IAP_PACKAGE = "view_IAP_package";
inline constexpr const char* LOGIN_FACEBOOK = "login_facebook";
inline constexpr const char* LIKE_FANPAGE_FACEBOOK = "like_fanpage_facebook";
inline constexpr const char* USE_COUPON_SUCCESS = "use_coupon_success";
// Sound and music have separate names, and only for switching off.
inline constexpr const char* TURN_OFF_SOUND = "turn_off_sound";
inline constexpr const char* TURN_OFF_MUSIC = "turn_off_music";
inline constexpr const char* UNLOCK_RESEARCH_LABORATORY = "unlock_research_laboratory";
inline constexpr const char* UNLOCK_WORKSHOP = "unlock_workshop";
inline constexpr const char* UNLOCK_EXPEDITION = "unlock_expedition";
inline constexpr const char* CLICK_EVENT_MINE = "click_event_mine";
inline constexpr const char* USE_SUPER_CASH_TO_BUY_SHAFT = "use_super_cash_to_buy_shaft";
inline constexpr const char* ACTIVE_MANAGER_SKILL = "active_manager_skill";
inline constexpr const char* HIRE_MANAGER = "hire_manager";
inline constexpr const char* OPEN_CHEST = "open_chest";
inline constexpr const char* ACTIVATE_WORKER_CARD = "activate_worker_card";
inline constexpr const char* UNLOCK_SKILL = "unlock_skill";
inline constexpr const char* LEVEL_UP_SKILL = "level_up_skill";
inline constexpr const char* EXPEDITION_START = "expedition_start";
inline constexpr const char* EXPEDITION_COMPLETE = "expedition_complete";
inline constexpr const char* EXPEDITION_REFRESH = "expedition_refresh";
inline constexpr const char* EXPEDITION_BOOST = "expedition_boost";
inline constexpr const char* CLICK_WORKER_START_WORK = "click_worker_start_work";
// Each kind of station has its own event, so the name alone tells which one was levelled up.
inline constexpr const char* LEVEL_UP_MINE_SHAFT = "level_up_mine_shaft";
inline constexpr const char* LEVEL_UP_ELEVATOR = "level_up_elevator";
inline constexpr const char* LEVEL_UP_WAREHOUSE = "level_up_warehouse";
inline constexpr const char* NOTIFY_EVENT = "notify_event";
inline constexpr const char* NOTIFY_TYPE = "notify_type";
inline constexpr const char* NOTIFY_ENTER_APP = "notify_enter_app";

}  // namespace vosk::ANALYTIC_EVENT
